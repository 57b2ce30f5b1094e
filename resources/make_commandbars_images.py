#!/usr/bin/env python3
"""Writes the command bars' system-command glyphs (commandbars/SysCommands.bmp):
a 64 x 16 strip, 24 bits per pixel, of four 16 x 16 glyphs in the order
restore, minimise, maximise, close, drawn in black on magenta. The image
manager takes the top-left pixel as the transparent colour, so the ground
must stay one colour no glyph uses. Run it again only to change the
pictures; the BMP is kept in the tree."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bmpfile  # noqa: E402

CELL = 16
GROUND = (255, 0, 255)
INK = (0, 0, 0)


def frame(cells, left, top, right, bottom, thick_top=2):
    """A window outline with a caption bar thick_top pixels high."""
    for x in range(left, right + 1):
        for y in range(top, top + thick_top):
            cells.add((x, y))
        cells.add((x, bottom))
    for y in range(top, bottom + 1):
        cells.add((left, y))
        cells.add((right, y))


def restore():
    cells = set()
    frame(cells, 5, 2, 13, 9)       # the window behind
    front = set()
    frame(front, 2, 6, 10, 13)      # the window in front hides what it covers
    cells = {(x, y) for (x, y) in cells if not (2 <= x <= 10 and 6 <= y <= 13)}
    return cells | front


def minimise():
    return {(x, y) for x in range(4, 12) for y in range(11, 13)}


def maximise():
    cells = set()
    frame(cells, 2, 2, 13, 13)
    return cells


def close():
    cells = set()
    for i in range(8):
        for x in (4 + i, 11 - i):
            cells.add((x, 4 + i))
            cells.add((x + (1 if x < 8 else -1), 4 + i))
    return cells


GLYPHS = (restore, minimise, maximise, close)


def strip():
    width = CELL * len(GLYPHS)
    rows = [[GROUND] * width for _ in range(CELL)]
    for n, glyph in enumerate(GLYPHS):
        for (x, y) in glyph():
            rows[y][n * CELL + x] = INK
    return rows


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "commandbars")
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "SysCommands.bmp"), "wb") as f:
        f.write(bmpfile.encode(strip()))
    return 0


if __name__ == "__main__":
    sys.exit(main())
