#!/usr/bin/env python3
"""Writes the About dialog's picture (AboutDlg.png): a 48 x 48 blue tile with
a white "Z". Run it again only to change the picture; the PNG is kept in the tree."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pngfile  # noqa: E402

SIZE = 48


def pixel(x, y):
    # The letter: top bar, bottom bar and the diagonal between them.
    inside = 10 <= x < 38 and 10 <= y < 38
    bar = inside and (y < 15 or y >= 33)
    diagonal = inside and abs((37 - y) - (x - 10)) <= 3
    if bar or diagonal:
        return (255, 255, 255, 255)
    # A vertical gradient from mid to dark blue.
    shade = 200 - (y * 120) // SIZE
    return (24, 64 + shade // 3, shade + 40, 255)


def main(path):
    with open(path, "wb") as out:
        out.write(pngfile.encode(SIZE, SIZE, pixel))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "AboutDlg.png")
