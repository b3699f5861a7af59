#!/usr/bin/env python3
"""Checks that the content generators make the committed content files byte for byte.

    python3 tools/content/check_generated.py [--content DIR]

Runs gen_items.py, gen_map.py and gen_levels.py into a temporary folder (gen_levels reads the items
that gen_items just wrote, and the hand-authored Burger shop levels from the committed levels.json),
then compares each output with the committed file. A difference means someone edited a generated file
by hand or changed a generator without running it: either way the next run of the generator would
silently undo or redo the change. Fix the generator (or run it and commit the result), never the file.
"""
import argparse
import difflib
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
# Each generator and the files it writes, in the order they must run.
GENERATORS = [("gen_items.py", ["items.json"]), ("gen_map.py", ["map.json"]), ("gen_levels.py", ["levels.json"])]
# Read by a generator, not written from scratch: copied in before the run.
INPUTS = ["levels.json"]


def first_difference(committed, made, name):
    a = committed.decode("utf-8", "replace").replace("\r\n", "\n")
    b = made.decode("utf-8", "replace").replace("\r\n", "\n")
    if a.rstrip("\n") == b.rstrip("\n"):
        return "  (the same lines: line endings or the final newline differ)\n"
    diff = list(difflib.unified_diff(a.splitlines(), b.splitlines(), "committed/" + name, "generated/" + name,
                                     n=1, lineterm=""))
    return "\n".join(diff[:40]) + ("\n  ..." if len(diff) > 40 else "") + "\n"


def check(content, tools=HERE):
    """The problems found, one text each; empty when every file is reproduced."""
    problems = []
    work = tempfile.mkdtemp(prefix="sizzle-content-")
    try:
        for name in INPUTS:
            shutil.copyfile(os.path.join(content, name), os.path.join(work, name))
        for script, outputs in GENERATORS:
            run = subprocess.run([sys.executable, os.path.join(tools, script), "--content", work],
                                 capture_output=True, text=True, env=dict(os.environ, PYTHONHASHSEED="random"))
            if run.returncode != 0:
                problems.append("%s failed (exit %d):\n%s" % (script, run.returncode, run.stderr.strip()))
                break
            for name in outputs:
                with open(os.path.join(content, name), "rb") as f:
                    committed = f.read()
                with open(os.path.join(work, name), "rb") as f:
                    made = f.read()
                if committed != made:
                    problems.append("content/%s is not what %s makes:\n%s" % (name, script, first_difference(committed, made, name)))
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return problems


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--content", default=os.path.join(HERE, "..", "..", "content"))
    args = parser.parse_args(argv)
    problems = check(os.path.abspath(args.content))
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
