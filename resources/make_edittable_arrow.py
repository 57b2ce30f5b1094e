#!/usr/bin/env python3
"""Writes the EditTable's drop-down arrow (edittable/DropDownArrow.png): a
16 x 16 picture of a black down-pointing triangle on a transparent ground,
32-bit RGBA. Run it again only to change the picture; the PNG is kept in the
tree."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pngfile  # noqa: E402

SIZE = 16
# Rows of the triangle: its first row is 9 pixels wide, centred.
PICTURE = [
    "................",
    "................",
    "................",
    "................",
    "................",
    "................",
    "...kkkkkkkkk....",
    "....kkkkkkk.....",
    ".....kkkkk......",
    "......kkk.......",
    ".......k........",
    "................",
    "................",
    "................",
    "................",
    "................",
]


def png(rows):
    width, height, pixel = pngfile.from_rows(rows, {"k": (0, 0, 0, 255)})
    assert (width, height) == (SIZE, SIZE)
    return pngfile.encode(width, height, pixel)


def main(path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(png(PICTURE))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else
         os.path.join(os.path.dirname(__file__), "edittable", "DropDownArrow.png"))
