#!/usr/bin/env python3
"""Draws the difficulty curve from an autoplay report: the margin (reached / target) of every
sub-level, in play order, one colour per restaurant, with the bare-win line at 1.0, axis titles,
level ticks and a legend of the restaurants.

    build/sizzle --headless --autoplay --levels 1-200 --data-dir /tmp/fresh --report run.csv
    python3 tools/content/draw_curve.py run.csv content/curve.png

A report from --retry-lost holds a row per try; only first tries are drawn, since a replay says how
a sub-level went once the player knew it. Plain Python (zlib only, with its own small pixel font),
so it runs wherever the content tools run.
"""
import csv
import struct
import sys
import zlib

COLOURS = {"Burger": (230, 80, 60), "BBQ": (60, 150, 90), "Bakery": (240, 110, 160),
           "IceCream": (60, 190, 210), "Sandwich": (214, 160, 40), "SeaFood": (40, 90, 200)}
NAMES = {"Burger": "BURGER", "BBQ": "BARBECUE", "Bakery": "BAKERY", "IceCream": "ICE CREAM",
         "Sandwich": "SANDWICH", "SeaFood": "SEAFOOD"}
W, H = 1200, 480
LEFT, RIGHT, TOP_PAD, BOTTOM = 80, 20, 60, 70  # the plot's margins: axis labels left and below, legend above
TOP = 3.5  # margins above this are drawn at the top edge
INK, GRID, BARE = (60, 60, 60), (225, 225, 225), (120, 120, 120)

# A 5x7 pixel font: each glyph is seven rows of five bits, the top row first.
FONT = {
    " ": [0, 0, 0, 0, 0, 0, 0],
    "0": [14, 17, 19, 21, 25, 17, 14], "1": [4, 12, 4, 4, 4, 4, 14], "2": [14, 17, 1, 2, 4, 8, 31],
    "3": [31, 2, 4, 2, 1, 17, 14], "4": [2, 6, 10, 18, 31, 2, 2], "5": [31, 16, 30, 1, 1, 17, 14],
    "6": [6, 8, 16, 30, 17, 17, 14], "7": [31, 1, 2, 4, 8, 8, 8], "8": [14, 17, 17, 14, 17, 17, 14],
    "9": [14, 17, 17, 15, 1, 2, 12],
    "A": [14, 17, 17, 31, 17, 17, 17], "B": [30, 17, 17, 30, 17, 17, 30], "C": [14, 17, 16, 16, 16, 17, 14],
    "D": [30, 17, 17, 17, 17, 17, 30], "E": [31, 16, 16, 30, 16, 16, 31], "F": [31, 16, 16, 30, 16, 16, 16],
    "G": [14, 17, 16, 23, 17, 17, 15], "H": [17, 17, 17, 31, 17, 17, 17], "I": [14, 4, 4, 4, 4, 4, 14],
    "J": [7, 2, 2, 2, 2, 18, 12], "K": [17, 18, 20, 24, 20, 18, 17], "L": [16, 16, 16, 16, 16, 16, 31],
    "M": [17, 27, 21, 21, 17, 17, 17], "N": [17, 17, 25, 21, 19, 17, 17], "O": [14, 17, 17, 17, 17, 17, 14],
    "P": [30, 17, 17, 30, 16, 16, 16], "Q": [14, 17, 17, 17, 21, 18, 13], "R": [30, 17, 17, 30, 20, 18, 17],
    "S": [15, 16, 16, 14, 1, 1, 30], "T": [31, 4, 4, 4, 4, 4, 4], "U": [17, 17, 17, 17, 17, 17, 14],
    "V": [17, 17, 17, 17, 17, 10, 4], "W": [17, 17, 17, 21, 21, 21, 10], "X": [17, 17, 10, 4, 10, 17, 17],
    "Y": [17, 17, 10, 4, 4, 4, 4], "Z": [31, 1, 2, 4, 8, 16, 31],
    "x": [0, 0, 17, 10, 4, 10, 17], "(": [2, 4, 8, 8, 8, 4, 2], ")": [8, 4, 2, 2, 2, 4, 8],
    "/": [1, 1, 2, 4, 8, 16, 16], ".": [0, 0, 0, 0, 0, 12, 12], "-": [0, 0, 0, 31, 0, 0, 0],
    ",": [0, 0, 0, 0, 12, 4, 8], ":": [0, 12, 12, 0, 12, 12, 0],
}


def png(path, pixels):
    raw = b"".join(b"\x00" + bytes(row) for row in pixels)

    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def first_tries(rows):
    return [r for r in rows if r.get("try", "1") in ("", "1")]


def main(src, dst):
    rows = first_tries(list(csv.DictReader(open(src))))
    if not rows:
        raise SystemExit("draw_curve: %s holds no sub-levels" % src)
    img = [[255, 255, 255] * W for _ in range(H)]

    def put(x, y, c):
        if 0 <= x < W and 0 <= y < H:
            img[y][3 * x:3 * x + 3] = c

    def box(x0, y0, x1, y1, c):
        for y in range(y0, y1):
            for x in range(x0, x1):
                put(x, y, c)

    def text_size(s, scale):
        return (6 * len(s) - 1) * scale, 7 * scale

    def text(s, x, y, c=INK, scale=2, upright=True):
        """Writes s with its top left at (x, y); upright=False turns it a quarter left (for the y axis)."""
        for n, ch in enumerate(s):
            glyph = FONT.get(ch, FONT.get(ch.upper(), FONT[" "]))
            for row, bits in enumerate(glyph):
                for col in range(5):
                    if bits & (16 >> col):
                        gx, gy = (6 * n + col) * scale, row * scale
                        if upright:
                            box(x + gx, y + gy, x + gx + scale, y + gy + scale, c)
                        else:  # reading bottom to top
                            box(x + gy, y - gx - scale, x + gy + scale, y - gx, c)

    x0, x1, y_top, y_bottom = LEFT, W - RIGHT, TOP_PAD, H - BOTTOM
    n = len(rows)

    def x_of(i):
        return x0 + int(i * (x1 - x0) / max(1, n - 1))

    def y_of(m):
        return int(y_bottom - (min(m, TOP) / TOP) * (y_bottom - y_top))

    # Where each restaurant starts: a faint line across the plot.
    starts = [i for i, r in enumerate(rows) if i == 0 or r["restaurant"] != rows[i - 1]["restaurant"]]
    for i in starts[1:]:
        for y in range(y_top, y_bottom):
            put(x_of(i) - 3, y, GRID)
    # Margin gridlines at 1, 2, 3 with their labels; the bare-win line darker.
    for m in (0.0, 1.0, 2.0, 3.0):
        for x in range(x0, x1):
            put(x, y_of(m), BARE if m == 1.0 else (INK if m == 0.0 else GRID))
        label = "%dx" % m if m else "0"
        w, h = text_size(label, 2)
        text(label, x0 - 10 - w, y_of(m) - h // 2)
    for y in range(y_top, y_bottom + 1):
        put(x0, y, INK)
    # Level ticks: the first sub-level of level 1 and of every 20th level.
    first_row = {}
    for i, r in enumerate(rows):
        first_row.setdefault(int(r["level"]), i)
    levels = sorted(first_row)
    ticks = [lv for lv in levels if lv == levels[0] or lv % 20 == 0]
    if levels[-1] not in ticks:
        ticks.append(levels[-1])
    last_x = -100
    for lv in ticks:
        x = x_of(first_row[lv])
        label = str(lv)
        w, h = text_size(label, 2)
        if x - w // 2 < last_x + 8:
            continue  # too close to the tick before it
        box(x, y_bottom, x + 1, y_bottom + 6, INK)
        text(label, x - w // 2, y_bottom + 10)
        last_x = x + w // 2
    # Axis titles.
    title = "LEVEL (THREE SUB-LEVELS EACH, IN PLAY ORDER)"
    w, h = text_size(title, 2)
    text(title, (x0 + x1 - w) // 2, H - 24)
    title = "MARGIN (REACHED / TARGET)"
    w, h = text_size(title, 2)
    text(title, 12, (y_top + y_bottom + w) // 2, upright=False)
    # The points.
    for i, r in enumerate(rows):
        x, y = x_of(i), y_of(float(r["margin"]))
        c = COLOURS.get(r["restaurant"], (0, 0, 0))
        if r["result"] == "lost":
            for d in range(-3, 4):  # a loss is a cross
                put(x + d, y + d, c)
                put(x + d, y - d, c)
        else:
            box(x - 2, y - 2, x + 3, y + 3, c)
    # The legend: each restaurant's colour and name, in play order, along the top.
    seen = []
    for r in rows:
        if r["restaurant"] not in seen:
            seen.append(r["restaurant"])
    x = x0
    for name in seen:
        box(x, 22, x + 14, 36, COLOURS.get(name, (0, 0, 0)))
        label = NAMES.get(name, name.upper())
        text(label, x + 20, 22)
        x += 20 + text_size(label, 2)[0] + 28
    pace = {r.get("pace", "") for r in rows} - {""}
    note = "FULL SPEED" if not pace or pace == {"0.00"} else "PACE " + "/".join(sorted(pace)) + " S"
    w, h = text_size(note, 2)
    text(note, x1 - w, 22)
    png(dst, img)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    main(sys.argv[1], sys.argv[2])
