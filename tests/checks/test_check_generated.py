#!/usr/bin/env python3
"""The generator check on copies of the content folder: a hand edit of a generated file is caught,
naming the file; an edit of what is authored by hand is not a difference."""
import io
import json
import os
import shutil
import sys
import tempfile
import unittest
from contextlib import redirect_stdout

REPO = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
sys.path.insert(0, os.path.join(REPO, "tools", "content"))
import check_generated  # noqa: E402


def edit_json(path, change):
    with open(path) as f:
        data = json.load(f)
    change(data)
    with open(path, "w") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


def level(data, number):
    return next(l for l in data["mLevelData"] if l["mLevelNo"] == str(number))


class GeneratedContentTest(unittest.TestCase):
    def copy_of_content(self):
        work = tempfile.mkdtemp(prefix="content-copy-")
        self.addCleanup(shutil.rmtree, work)
        for name in ("items.json", "map.json", "levels.json"):
            shutil.copyfile(os.path.join(REPO, "content", name), os.path.join(work, name))
        return work

    def run_check(self, content):
        out = io.StringIO()
        with redirect_stdout(out):
            code = check_generated.main(["--content", content])
        return code, out.getvalue()

    def test_a_hand_edit_of_generated_content_is_caught(self):
        def raise_pay(path):
            with open(path) as f:
                text = f.read()
            with open(path, "w") as f:  # one number in one entry, the rest of the file untouched
                f.write(text.replace('"mPayment": [2, 3, 4]', '"mPayment": [2, 3, 5]', 1))

        def move_a_node(path):
            edit_json(path, lambda d: d["mEnvironments"][2]["mNodes"].__setitem__(0, [0.0, 0.0]))

        def raise_a_generated_target(path):
            edit_json(path, lambda d: level(d, 100)["mSubLevelData"][0].__setitem__("mTarget", 999))

        def drop_the_final_newline(path):
            with open(path, "rb") as f:
                data = f.read()
            with open(path, "wb") as f:
                f.write(data.rstrip(b"\n"))

        cases = [
            ("items.json", raise_pay, "content/items.json is not what gen_items.py makes"),
            ("map.json", move_a_node, "content/map.json is not what gen_map.py makes"),
            ("levels.json", raise_a_generated_target, "content/levels.json is not what gen_levels.py makes"),
            ("map.json", drop_the_final_newline, "line endings or the final newline differ"),
        ]
        for name, change, expected in cases:
            with self.subTest(change.__name__):
                content = self.copy_of_content()
                change(os.path.join(content, name))
                code, out = self.run_check(content)
                self.assertEqual(code, 1, out)
                self.assertIn(expected, out)

    def test_hand_authored_levels_are_kept_as_they_stand(self):
        # The Burger shop's levels are the generator's input: changing one is no difference.
        content = self.copy_of_content()
        edit_json(os.path.join(content, "levels.json"), lambda d: level(d, 3)["mSubLevelData"][0].__setitem__("mTarget", 999))
        code, out = self.run_check(content)
        self.assertEqual(code, 0, out)

    def test_a_failing_generator_is_reported(self):
        content = self.copy_of_content()
        with open(os.path.join(content, "levels.json"), "w") as f:
            f.write("{ not json")
        code, out = self.run_check(content)
        self.assertEqual(code, 1, out)
        self.assertIn("gen_levels.py failed", out)


if __name__ == "__main__":
    unittest.main()
