#!/usr/bin/env python3
"""Writes the system menu's pin strip (pins/XTPPins.png): three 16 x 16
pictures side by side, 48 x 16, 8-bit RGBA on a transparent ground: the
pinned pin (seen from the front, standing), the unpinned pin (lying, its
point to the left) and a spare pinned pin in grey. Run it again only to
change the pictures; the PNG is kept in the tree."""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import pngfile  # noqa: E402

SIZE, COUNT = 16, 3
# k rim, h head, s shine, n needle; "." is transparent.
PINNED = [
    "................",
    ".....kkkkkk.....",
    ".....khhshk.....",
    ".....khhshk.....",
    ".....khhshk.....",
    ".....khhshk.....",
    ".....khhshk.....",
    "....kkkkkkkk....",
    "...khhhhhhhhk...",
    "...kkkkkkkkkk...",
    ".......nn.......",
    ".......nn.......",
    ".......nn.......",
    ".......nn.......",
    "................",
    "................",
]
UNPINNED = [
    "................",
    "................",
    "................",
    "..........k.....",
    "..........kk....",
    "..........khk...",
    "...kkkkkkkkhkkkk",
    "...sssssskhhhhhk",
    "nnnhhhhhhkhhhhhk",
    "nnnhhhhhhkhhhhhk",
    "...kkkkkkkkhkkkk",
    "..........khk...",
    "..........kk....",
    "..........k.....",
    "................",
    "................",
]
BLUE = {"k": (40, 60, 100, 255), "h": (120, 160, 220, 255), "s": (220, 235, 255, 255), "n": (90, 90, 90, 255)}
GREY = {"k": (80, 80, 80, 255), "h": (170, 170, 170, 255), "s": (235, 235, 235, 255), "n": (110, 110, 110, 255)}
PICTURES = [pngfile.from_rows(PINNED, BLUE), pngfile.from_rows(UNPINNED, BLUE), pngfile.from_rows(PINNED, GREY)]


def pixel(x, y):
    index, column = divmod(x, SIZE)
    return PICTURES[index][2](column, y)


def main(path):
    assert all(picture[:2] == (SIZE, SIZE) for picture in PICTURES)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(pngfile.encode(SIZE * COUNT, SIZE, pixel))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "pins", "XTPPins.png"))
