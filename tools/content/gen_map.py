#!/usr/bin/env python3
"""Writes content/map.json: the level map's six environments, the 200 level nodes along a winding
path, the lockers, the kitchen-upgrade buttons and the items each restaurant's upgrade page offers.

Positions are world units local to an environment (19.2 x 10.8, origin at its centre, y up); the
environment of restaurant r lies at map x = 19.2 * r. Run from the repository root:
    python3 tools/content/gen_map.py [--content DIR]
The generated file is committed; the game does not need Python.
"""
import argparse
import json
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(__file__))
from gen_items import ITEMS  # noqa: E402

COUNTS = [15, 25, 40, 40, 40, 40]
PREFIX = ["BurgerShop", "BBQ", "Bakery", "IceCream", "Sandwich", "Seafood"]
NAMES = ["Burger", "BBQ", "Bakery", "IceCream", "Sandwich", "SeaFood"]

THEMES = [
    dict(mSkyTop="#8fd3ff", mSkyBottom="#d8f1ff", mGroundTop="#8fd45c", mGroundBottom="#5fae3e",
         mPath="#f6d9a4", mAccent="#ff8a3d", mSign="🍔",
         props=[("🌳", -8.6, 1.6, 1.5), ("🌳", 8.0, 1.7, 1.3), ("🏠", -5.6, 1.8, 1.3), ("🎈", 5.4, 3.7, 0.8),
                ("☁️", -3.0, 4.3, 1.4), ("☁️", 6.4, 4.5, 1.1), ("🌼", -7.4, -4.6, 0.6), ("🌼", 3.2, -4.8, 0.5),
                ("🌷", 8.6, -4.4, 0.6), ("🚗", 3.9, 1.0, 0.9)]),
    dict(mSkyTop="#ffb46b", mSkyBottom="#ffe3b0", mGroundTop="#e8b878", mGroundBottom="#c98d4f",
         mPath="#fff0cf", mAccent="#c8432b", mSign="🍖",
         props=[("🌵", -8.4, 1.8, 1.4), ("🌵", 7.2, 1.6, 1.1), ("🐄", -5.4, 1.3, 1.0), ("🔥", 4.8, 1.3, 0.8),
                ("☀️", 7.8, 4.2, 1.3), ("🏜️", -3.9, 1.5, 1.0), ("🌵", 8.8, -4.5, 0.8), ("🪨", -7.6, -4.6, 0.7),
                ("🤠", 2.9, 1.2, 0.8)]),
    dict(mSkyTop="#ffc4dd", mSkyBottom="#fff0f6", mGroundTop="#f7e0b5", mGroundBottom="#e4bf8a",
         mPath="#fffaf0", mAccent="#e0679b", mSign="🧁",
         props=[("🌸", -8.5, 1.7, 1.3), ("🌸", 7.6, 1.8, 1.2), ("🥐", -5.2, 1.4, 0.9), ("🎂", 5.0, 1.5, 1.0),
                ("☁️", -2.6, 4.4, 1.3), ("🍩", 3.0, 1.2, 0.7), ("🍭", -7.8, -4.5, 0.7), ("🍬", 8.4, -4.6, 0.6)]),
    dict(mSkyTop="#5ccfff", mSkyBottom="#c8f3ff", mGroundTop="#ffe7a8", mGroundBottom="#f2c872",
         mPath="#fffdf3", mAccent="#3fa9f5", mSign="🍦",
         props=[("🌴", -8.5, 1.9, 1.6), ("🌴", 7.8, 1.9, 1.5), ("⛱️", -5.2, 1.5, 1.1), ("🐚", 4.6, 1.1, 0.6),
                ("☀️", 5.6, 4.3, 1.3), ("🏖️", -3.7, 1.3, 1.0), ("🦀", -7.6, -4.6, 0.6), ("🐚", 8.5, -4.6, 0.5),
                ("🌊", 2.6, 1.4, 1.0)]),
    dict(mSkyTop="#a6c8ff", mSkyBottom="#e6efff", mGroundTop="#9ccc7a", mGroundBottom="#6ea453",
         mPath="#e9e2d6", mAccent="#6a8d3c", mSign="🥪",
         props=[("🌲", -8.6, 1.8, 1.5), ("🌲", 7.9, 1.8, 1.4), ("🏙️", -5.2, 1.9, 1.5), ("☕", 4.8, 1.3, 0.8),
                ("☁️", 2.6, 4.4, 1.3), ("🚲", -2.6, 1.1, 0.9), ("🌻", -7.8, -4.6, 0.6), ("🍄", 8.5, -4.6, 0.5)]),
    dict(mSkyTop="#66b8ff", mSkyBottom="#d4ecff", mGroundTop="#7fd0e6", mGroundBottom="#3f9fc6",
         mPath="#fff4dc", mAccent="#1f6fb5", mSign="🦐",
         props=[("⛵", -8.2, 1.7, 1.4), ("⚓", 7.8, 1.4, 1.0), ("🐙", -5.2, 1.3, 1.0), ("🐟", 4.9, 1.2, 0.8),
                ("☁️", -2.4, 4.4, 1.3), ("🦞", 2.9, 1.1, 0.8), ("🐠", -7.6, -4.6, 0.6), ("🐚", 8.5, -4.7, 0.5),
                ("🏝️", 8.3, 3.9, 0.9)]),
]


def path_nodes(n):
    """n points at equal arc length along a sine that winds over the ground of one environment."""
    x0, x1 = -8.2, 7.9
    periods = max(2.0, n / 7.5)
    amp, mid = 2.35, -1.95
    samples = 4000
    pts = []
    for i in range(samples + 1):
        t = i / samples
        pts.append((x0 + (x1 - x0) * t, mid + amp * math.sin(2 * math.pi * periods * t + 0.5 * math.pi)))
    length = [0.0]
    for a, b in zip(pts, pts[1:]):
        length.append(length[-1] + math.dist(a, b))
    out, j = [], 0
    for k in range(n):
        want = length[-1] * k / (n - 1)
        while j < len(length) - 1 and length[j] < want:
            j += 1
        out.append([round(pts[j][0], 3), round(pts[j][1], 3)])
    return out


def upgrade_dishes(r):
    first = sum(COUNTS[:r]) + 1  # 1-based first level of the restaurant
    items = [(name, kind) for name, kind, _ in ITEMS if name.startswith(PREFIX[r]) and kind != "B"]
    if r == 0:
        # The burger shop's items open as its levels bring them in.
        unlock = {"BurgerShopBurgers": 1, "BurgerShopCutlets": 1, "BurgerShopBurgerPans": 1,
                  "BurgerShopBurgerTrays": 1, "BurgerShopCheese": 2, "BurgerShopCokes": 3,
                  "BurgerShopCokeMachine": 3, "BurgerShopTomatoes": 4, "BurgerShopLettuce": 4,
                  "BurgerShopFries": 5, "BurgerShopFriesPackets": 5, "BurgerShopKetchup": 6,
                  "BurgerShopHotdogs": 7, "BurgerShopSausages": 7, "BurgerShopHotdogPlates": 7,
                  "BurgerShopHotdogHeaters": 7, "BurgerShopMustard": 8}
    else:
        # Later kitchens open a few items at a time across their first levels.
        unlock = {name: first + (i // 3) * 2 for i, (name, _) in enumerate(items)}
    return [{"mTableDish": name, "mUpgradeType": "KitchenWare" if kind == "D" else "FoodItem",
             "mUnlockLevel": unlock[name]} for name, kind in items]


CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")


def main(content=CONTENT):
    envs = []
    for r, theme in enumerate(THEMES):
        env = {k: v for k, v in theme.items() if k != "props"}
        env = {"mRestaurant": NAMES[r], **env}
        env["mLandmark"] = [0.0, 1.9]
        env["mProps"] = [{"mGlyph": g, "mPos": [x, y], "mSize": s} for g, x, y, s in theme["props"]]
        env["mNodes"] = path_nodes(COUNTS[r])
        env["mUpgradeButton"] = [-7.0, 3.15]
        if r < len(THEMES) - 1:
            env["mLocker"] = [9.05, -1.6]
        env["mUpgradeDishes"] = upgrade_dishes(r)
        envs.append(env)
    doc = {"_note": "generated by tools/content/gen_map.py; see content/README.md", "mLength": 19.2,
           "mEnvironments": envs}
    with open(os.path.join(content, "map.json"), "w", encoding="utf-8") as f:
        text = json.dumps(doc, ensure_ascii=False, indent=1)
        # Number pairs on one line each, so a position reads as one value.
        text = re.sub(r"\[\s*(-?[\d.]+),\s*(-?[\d.]+)\s*\]", r"[\1, \2]", text)
        f.write(text + "\n")


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--content", default=CONTENT, help="the folder to write map.json into (default: the repository's)")
    main(parser.parse_args().content)
