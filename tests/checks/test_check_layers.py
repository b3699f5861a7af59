#!/usr/bin/env python3
"""The layer check on tiny source trees: it must fail, naming file:line, on an include that goes up or
across, and pass the includes the layers allow."""
import io
import os
import shutil
import sys
import tempfile
import unittest
from contextlib import redirect_stdout

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "layers"))
import check_layers  # noqa: E402


class LayerCheckTest(unittest.TestCase):
    def tree(self, files):
        """A src/ folder holding files (path -> text); returns its path."""
        root = tempfile.mkdtemp(prefix="layers-")
        self.addCleanup(shutil.rmtree, root)
        for rel, text in files.items():
            path = os.path.join(root, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as f:
                f.write(text)
        return root

    def run_check(self, files):
        out = io.StringIO()
        with redirect_stdout(out):
            code = check_layers.main(["--src", self.tree(files)])
        return code, out.getvalue()

    # A small stack of real layers: engine under the game's data, under the level, under the UI.
    BASE = {
        "engine/Thing.h": "#pragma once\n",
        "game/data/Record.h": '#pragma once\n#include "engine/Thing.h"\n',
        "game/level/Session.h": '#pragma once\n#include "game/data/Record.h"\n',
        "game/ui/widgets/Panel.h": '#pragma once\n#include "game/level/Session.h"\n',
    }

    def test_includes_down_the_layers_pass(self):
        files = dict(self.BASE)
        # Reaching past the layer right below (ui -> engine) and a same-folder include both count as down.
        files["game/ui/widgets/Panel.cpp"] = '#include "Panel.h"\n#include "engine/Thing.h"\n#include <vector>\n'
        code, out = self.run_check(files)
        self.assertEqual(code, 0, out)
        self.assertNotIn("cross", out)

    def test_an_upward_or_sideways_include_fails_naming_its_line(self):
        cases = [
            # (file planted, its text, the line the report must name)
            ("game/level/Session.cpp", '#include "game/level/Session.h"\n\n#include "game/ui/widgets/Panel.h"\n',
             "game/level/Session.cpp:3: game/level includes game/ui/widgets/Panel.h (layer game/ui)"),
            # A relative include is resolved from the file's folder before it is judged.
            ("game/data/Bad.cpp", '#include "../ui/widgets/Panel.h"\n',
             "game/data/Bad.cpp:1: game/data includes ../ui/widgets/Panel.h (layer game/ui)"),
            # The core engine knows nothing of the game.
            ("engine/Core.cpp", '// the core\n#include "game/data/Record.h"\n',
             "engine/Core.cpp:2: engine includes game/data/Record.h (layer game/data)"),
            # Across: the renderer and the outside world are siblings above the engine.
            ("platform/Files.cpp", '#include "engine/render/Sprite.h"\n',
             "platform/Files.cpp:1: platform includes engine/render/Sprite.h (layer engine/render)"),
            # The players sit above the scenes they drive; a scene may not reach up into them.
            ("scenes/MenuBuilder.cpp", '#include "scenes/Autoplayer.h"\n',
             "scenes/MenuBuilder.cpp:1: scenes includes scenes/Autoplayer.h (layer players)"),
        ]
        for planted, text, expected in cases:
            with self.subTest(planted):
                files = dict(self.BASE)
                files["engine/render/Sprite.h"] = "#pragma once\n"
                files["scenes/Autoplayer.h"] = "#pragma once\n"
                files[planted] = text
                code, out = self.run_check(files)
                self.assertEqual(code, 1, out)
                self.assertIn(expected, out)
                reported = [l for l in out.splitlines() if not l.startswith("note:") and "cross the layers" not in l]
                self.assertEqual(reported, [l for l in reported if l.startswith(planted + ":")], out)

    def test_media_libraries_stay_in_the_front_end(self):
        cases = [
            ("scenes/Art.cpp", "#include <SDL.h>\n", "scenes/Art.cpp:1: <SDL.h> outside the engine's front end"),
            ("app/Shot.cpp", "#include <png.h>\n", "app/Shot.cpp:1: <png.h> outside the engine's front end"),
            ("scenes/Art.cpp", "void* p;\nint f() { return (SDL_Texture*)p != 0; }\n",
             "scenes/Art.cpp:2: SDL_Texture named outside the engine's front end"),
        ]
        for planted, text, expected in cases:
            with self.subTest(planted + " " + text.splitlines()[-1]):
                code, out = self.run_check({planted: text})
                self.assertEqual(code, 1, out)
                self.assertIn(expected, out)
        # The front end itself may, and a name in a comment or a string is no use of SDL.
        code, out = self.run_check({
            "engine/render/Device.cpp": "#include <SDL.h>\nSDL_Texture* t;\n",
            "scenes/Art.cpp": '// drawn into an SDL_Texture by the device\nconst char* k = "SDL_Texture";\n',
        })
        self.assertEqual(code, 0, out)

    def test_a_file_outside_every_layer_is_reported(self):
        code, out = self.run_check({"gadgets/Thing.cpp": "int x;\n"})
        self.assertEqual(code, 1, out)
        self.assertIn("gadgets/Thing.cpp:1: the file lies in no layer", out)

    def test_a_known_exception_passes_and_an_unused_one_is_noted(self):
        # The real list names real files; in a tree without them every entry is unused, which is
        # noted but does not fail.
        code, out = self.run_check(dict(self.BASE))
        self.assertEqual(code, 0, out)
        self.assertIn("note: the known exception", out)
        files = dict(self.BASE)
        files["game/level/GameManager.cpp"] = '#include "game/ui/widgets/Panel.h"\n'
        code, out = self.run_check(files)
        self.assertEqual(code, 0, out)
        self.assertNotIn("game/level/GameManager.cpp -> game/ui", out)
        # An exception covers the layer it names only.
        files["game/level/GameManager.cpp"] += '#include "services/Hub.h"\n'
        files["services/Hub.h"] = "#pragma once\n"
        code, out = self.run_check(files)
        self.assertEqual(code, 1, out)
        self.assertIn("game/level/GameManager.cpp:2: game/level includes services/Hub.h (layer services)", out)


if __name__ == "__main__":
    unittest.main()
