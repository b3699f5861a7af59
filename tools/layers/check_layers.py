#!/usr/bin/env python3
"""Checks that every #include in src/ goes down the game's layers, never up or across.

    python3 tools/layers/check_layers.py [--src DIR]

Each source file belongs to one layer (below). A layer may include its own files and the layers it is
allowed to use, and through them everything those may use. An include that resolves to another layer
outside that set fails with file:line, the two layers and the header. Outside the engine's front end
(engine/audio, engine/render, engine/ui) no file includes SDL, FFmpeg, libpng, libjpeg or zlib, nor
names an SDL type or call: the game reaches the screen, the speakers and the picture codecs through the
engine's own types, so a port swaps the front end and nothing else.

Known exceptions (EXCEPTIONS) are today's crossings that need more than a small change to undo; each
says why it is there and what removes it. An exception that no longer matches anything is reported so
it can be deleted, without failing the run.
"""
import argparse
import os
import re
import sys
from fnmatch import fnmatch

# (layer, path patterns relative to src/). The first pattern that matches a file decides its layer, so
# the narrower patterns come first.
LAYERS = [
    # The players that drive the real game through its input: autoplayer, losing player, explorer, the
    # menu script and the session recording. They sit on top of the scenes they play.
    ("players", ["scenes/Autoplay*", "scenes/LosingPlayer.*", "scenes/Explorer.*", "scenes/MenuScript.*",
                 "scenes/SessionTape.*", "scenes/FindNamed.*"]),
    ("engine/audio", ["engine/audio/*"]),
    ("engine/render", ["engine/render/*"]),
    ("engine/ui", ["engine/ui/*"]),
    ("engine", ["engine/*"]),
    ("platform", ["platform/*"]),
    ("game/data", ["game/data/*"]),
    ("game/presentation", ["game/presentation/*"]),
    ("game/level", ["game/level/*"]),
    ("game/ui", ["game/ui/*"]),
    ("services", ["services/*"]),
    ("social", ["social/*"]),
    ("telemetry", ["telemetry/*"]),
    ("scenes", ["scenes/*"]),
    ("app", ["app/*"]),
]

# The layers each layer may include directly; what those may include is allowed too.
USES = {
    "engine": [],
    "engine/audio": ["engine"],
    "engine/render": ["engine/audio"],
    "engine/ui": ["engine/render"],
    "platform": ["engine"],
    "game/data": ["platform"],
    "game/presentation": ["game/data", "engine/ui"],
    "game/level": ["game/presentation"],
    "game/ui": ["game/level"],
    "services": ["game/ui"],
    "social": ["services"],
    "telemetry": ["services"],
    "scenes": ["social", "telemetry"],
    "players": ["scenes"],
    "app": ["players"],
}

# The front end: the only layers that talk to SDL and the media libraries.
FRONT_END = {"engine/audio", "engine/render", "engine/ui"}
MEDIA_HEADER = re.compile(r"^(SDL2?/|SDL[_.]|png\.h|jpeglib\.h|zlib\.h|libav|libsw)")
SDL_NAME = re.compile(r"\bSDL_[A-Za-z]\w*")

# Today's crossings, as (file pattern, the layer it reaches, why / what removes it). Remove an entry
# when its crossing is gone; do not add one where a forward declaration or a moved helper does.
EXCEPTIONS = [
    # The renderer draws the canvas and hands pointer and text input to the widgets; the widgets draw
    # through the renderer. Undone by a small drawing interface in engine/render that the canvas
    # implements.
    ("engine/render/SceneRenderer.cpp", "engine/ui", "the renderer walks the canvas and its clips"),
    ("engine/render/FrontEnd.cpp", "engine/ui", "typed text and pointer go to the focused widget"),
    # The decode worker hands the front end's picture decoder its limits (and its stop flag). Undone by
    # a limits record in platform that the decoder takes.
    ("platform/DecodeWorker.h", "engine/render", "the worker's limits are the front end decoder's type"),
    # The level session opens the level's pages and reports to the result pages. Undone by a small
    # interface in game/level that UIManagerMain implements.
    ("game/level/GameManager.cpp", "game/ui", "the level session shows its pages"),
    ("game/level/stations/PayAddingController.cpp", "game/ui", "the coins fly to the HUD"),
    # The service hub creates and calls the social and telemetry handlers, which in turn read the hub's
    # configuration and call it back. Undone by hooks in services that social and telemetry fill.
    ("services/bridge/ServiceLayer.cpp", "social", "the service layer creates the social handlers"),
    ("services/bridge/ServiceLayer.cpp", "telemetry", "the service layer creates the telemetry handlers"),
    ("services/bridge/PluginManager.h", "telemetry", "the hub's page reports name analytics pages"),
    ("services/bridge/PluginManager.cpp", "social", "start-up initialises the social login"),
    ("services/bridge/PluginManager.cpp", "telemetry", "start-up checks the connection, counts the install"),
    ("services/bridge/PluginManagerAccounts.cpp", "social", "account calls go to the social handlers"),
    ("services/bridge/TorvaneLibHandler_Torvane.cpp", "telemetry", "native calls schedule reminders"),
]


def layer_of(rel):
    for name, patterns in LAYERS:
        if any(fnmatch(rel, p) for p in patterns):
            return name
    return None


def allowed_from(layer):
    seen, todo = set(), [layer]
    while todo:
        for used in USES.get(todo.pop(), []):
            if used not in seen:
                seen.add(used)
                todo.append(used)
    return seen


INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def strip_comments(text):
    """The code of a file with its comments and string literals blanked, line breaks kept."""
    out = re.sub(r"/\*.*?\*/", lambda m: re.sub(r"[^\n]", " ", m.group(0)), text, flags=re.S)
    out = re.sub(r'"(?:\\.|[^"\\\n])*"', '""', out)
    return re.sub(r"//[^\n]*", "", out)


def check(src):
    """Returns (violations, exceptions that matched nothing); a violation is one line of text."""
    problems, used = [], set()
    for dirpath, dirs, files in os.walk(src):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith((".h", ".hpp", ".cpp", ".cc")):
                continue
            path = os.path.join(dirpath, name)
            rel = os.path.relpath(path, src).replace(os.sep, "/")
            here = layer_of(rel)
            if here is None:
                problems.append("%s:1: the file lies in no layer (add its folder to the layer list)" % rel)
                continue
            may = allowed_from(here)
            with open(path, encoding="utf-8", errors="replace") as f:
                text = f.read()
            for no, line in enumerate(text.splitlines(), 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                quote, header = m.groups()
                if quote == "<":
                    if here not in FRONT_END and MEDIA_HEADER.match(header):
                        problems.append("%s:%d: <%s> outside the engine's front end (layer %s)" % (rel, no, header, here))
                    continue
                target = resolve(src, os.path.dirname(rel), header)
                if target is None:
                    continue
                there = layer_of(target)
                if there is None or there == here or there in may:
                    continue
                if excepted(rel, there, used):
                    continue
                problems.append("%s:%d: %s includes %s (layer %s), which it may not use" % (rel, no, here, header, there))
            if here not in FRONT_END:
                code = strip_comments(text)
                for no, line in enumerate(code.splitlines(), 1):
                    m = None if INCLUDE.match(line) else SDL_NAME.search(line)
                    if m:
                        problems.append("%s:%d: %s named outside the engine's front end (layer %s)" % (rel, no, m.group(0), here))
    stale = [e for i, e in enumerate(EXCEPTIONS) if i not in used]
    return problems, stale


def resolve(src, folder, header):
    """The include as a path under src, or None for a header that is not ours (a library's)."""
    for candidate in (header, os.path.join(folder, header)):
        candidate = os.path.normpath(candidate).replace(os.sep, "/")
        if not candidate.startswith("../") and os.path.isfile(os.path.join(src, candidate)):
            return candidate
    return None


def excepted(rel, there, used):
    for i, (pattern, layer, _why) in enumerate(EXCEPTIONS):
        if layer == there and fnmatch(rel, pattern):
            used.add(i)
            return True
    return False


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--src", default=os.path.join(here, "..", "..", "src"))
    args = parser.parse_args(argv)
    problems, stale = check(os.path.abspath(args.src))
    for p in problems:
        print(p)
    for pattern, layer, why in stale:
        print("note: the known exception %s -> %s (%s) matches nothing any more: delete it" % (pattern, layer, why))
    if problems:
        print("%d include(s) cross the layers; see tools/layers/check_layers.py for the allowed edges" % len(problems))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
