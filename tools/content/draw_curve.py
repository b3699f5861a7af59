#!/usr/bin/env python3
"""Draws the difficulty curve from an autoplay report: the margin (reached / target) of every
sub-level, in play order, one colour per restaurant, with the bare-win line at 1.0.

    build/sizzle --headless --autoplay --levels 1-200 --data-dir /tmp/fresh --report run.csv
    python3 tools/content/draw_curve.py run.csv content/curve.png

Plain Python (zlib only), so it runs wherever the content tools run.
"""
import csv
import struct
import sys
import zlib

COLOURS = {"Burger": (230, 80, 60), "BBQ": (60, 150, 90), "Bakery": (240, 110, 160),
           "IceCream": (60, 190, 210), "Sandwich": (214, 160, 40), "SeaFood": (40, 90, 200)}
W, H, PAD = 1200, 420, 30
TOP = 3.5  # margins above this are drawn at the top edge


def png(path, pixels):
    raw = b"".join(b"\x00" + bytes(row) for row in pixels)

    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main(src, dst):
    rows = list(csv.DictReader(open(src)))
    if not rows:
        raise SystemExit("draw_curve: %s holds no sub-levels" % src)
    img = [[255, 255, 255] * W for _ in range(H)]

    def put(x, y, c):
        if 0 <= x < W and 0 <= y < H:
            img[y][3 * x:3 * x + 3] = c

    def y_of(m):
        return int(H - PAD - (min(m, TOP) / TOP) * (H - 2 * PAD))

    for x in range(PAD, W - PAD):  # margin gridlines at 1, 2, 3; the bare-win line darker
        for m, c in ((1.0, (120, 120, 120)), (2.0, (220, 220, 220)), (3.0, (220, 220, 220))):
            put(x, y_of(m), c)
    n = len(rows)
    for i, r in enumerate(rows):
        x = PAD + int(i * (W - 2 * PAD) / max(1, n - 1))
        y = y_of(float(r["margin"]))
        c = COLOURS.get(r["restaurant"], (0, 0, 0))
        for dx in (-2, -1, 0, 1, 2):
            for dy in (-2, -1, 0, 1, 2):
                put(x + dx, y + dy, c)
    png(dst, img)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    main(sys.argv[1], sys.argv[2])
