#!/usr/bin/env python3
"""Writes the EditTable's cursors (edittable/*.cur, 32 x 32, black with a
white rim on a transparent ground): sizing a column (a bar with arrows left
and right), sizing a row (the same turned), selecting a column (an arrow
down) and selecting a row (an arrow right). Run it again only to change a
picture; the cursors are kept in the tree."""
import os
import sys

import curfile
from curfile import SIZE


def size_columns():
    black = set()
    for y in range(8, 24):
        black |= {(15, y), (16, y)}
    for x in range(4, 28):
        black.add((x, 15))
    for d in range(5):  # arrow heads
        for y in range(15 - d, 16 + d):
            black.add((4 + d, y))
            black.add((27 - d, y))
    return black, (15, 15)


def turned(picture):
    black, (hx, hy) = picture
    return {(y, x) for (x, y) in black}, (hy, hx)


def arrow_down():
    black = set()
    for y in range(4, 20):
        black |= {(15, y), (16, y), (14, y), (17, y)}
    for d in range(9):
        for x in range(15 - 8 + d, 17 + 8 - d):
            black.add((x, 19 + d))
    return black, (15, 27)


def arrow_right():
    black, _ = turned(arrow_down())
    return black, (27, 15)


def cursor(picture):
    black, (hx, hy) = picture
    white = set()
    for (x, y) in black:
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                p = (x + dx, y + dy)
                if p not in black and 0 <= p[0] < SIZE and 0 <= p[1] < SIZE:
                    white.add(p)
    return curfile.encode(black, white, (hx, hy))


CURSORS = {
    "SizeColumn": size_columns(),
    "SizeRow": turned(size_columns()),
    "SelectColumn": arrow_down(),
    "SelectRow": arrow_right(),
}


def main(folder):
    os.makedirs(folder, exist_ok=True)
    for name, picture in CURSORS.items():
        with open(os.path.join(folder, name + ".cur"), "wb") as out:
            out.write(cursor(picture))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "edittable"))
