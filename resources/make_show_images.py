#!/usr/bin/env python3
"""Writes the pictures that tools/show-controls gives the controls (show/):
a landscape for the Picture, an icon for the Button and the item images of
the Tree, 32-bit RGBA. Run it again only to change a picture; the PNGs are
kept in the tree."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pngfile  # noqa: E402

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "show")


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def landscape(x, y, w=180, h=110):
    """Sky, sun, two hills and a lake."""
    sky = mix((90, 150, 230), (200, 225, 250), y / (h * 0.6))
    if math.hypot(x - 140, y - 26) < 13:
        return (255, 215, 60, 255)
    far = h * 0.55 - 14 * math.sin(x / 23.0)
    near = h * 0.68 - 10 * math.cos(x / 17.0 + 1)
    if y > h * 0.82:
        return mix((40, 90, 170), (20, 50, 120), (y - h * 0.82) / (h * 0.18)) + (255,)
    if y > near:
        return (60, 140, 50, 255)
    if y > far:
        return (110, 160, 90, 255)
    return sky + (255,)


# A green tick: the Button's icon.
TICK = [
    "................",
    "................",
    "..............g.",
    ".............gg.",
    "............ggg.",
    "...........ggg..",
    "..g.......ggg...",
    "..gg.....ggg....",
    "..ggg...ggg.....",
    "...ggg.ggg......",
    "....ggggg.......",
    ".....ggg........",
    "......g.........",
    "................",
    "................",
    "................",
]

# The Tree's item images: a folder and a page.
FOLDER = [
    "................",
    "................",
    ".kkkkk..........",
    "kyyyyyk.........",
    "kyyyyyykkkkkkkk.",
    "kyyyyyyyyyyyyyk.",
    "kyyyyyyyyyyyyyk.",
    "kyyyyyyyyyyyyyk.",
    "kyyyyyyyyyyyyyk.",
    "kyyyyyyyyyyyyyk.",
    "kyyyyyyyyyyyyyk.",
    "kyyyyyyyyyyyyyk.",
    "kyyyyyyyyyyyyyk.",
    "kkkkkkkkkkkkkkk.",
    "................",
    "................",
]
PAGE = [
    "................",
    "..kkkkkkkkk.....",
    "..kwwwwwwwkk....",
    "..kwwwwwwwkwk...",
    "..kwbbbbwwkkkk..",
    "..kwwwwwwwwwwk..",
    "..kwbbbbbbbbwk..",
    "..kwwwwwwwwwwk..",
    "..kwbbbbbbbbwk..",
    "..kwwwwwwwwwwk..",
    "..kwbbbbbbwwwk..",
    "..kwwwwwwwwwwk..",
    "..kwwwwwwwwwwk..",
    "..kkkkkkkkkkkk..",
    "................",
    "................",
]
COLOURS = {
    "g": (30, 150, 40, 255),
    "k": (60, 60, 60, 255),
    "y": (240, 200, 80, 255),
    "w": (255, 255, 255, 255),
    "b": (80, 110, 200, 255),
}


def write(name, width, height, pixel):
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(pngfile.encode(width, height, pixel))


def main():
    os.makedirs(OUT, exist_ok=True)
    write("Landscape.png", 180, 110, landscape)
    write("Tick.png", *pngfile.from_rows(TICK, COLOURS))
    write("Folder.png", *pngfile.from_rows(FOLDER, COLOURS))
    write("Page.png", *pngfile.from_rows(PAGE, COLOURS))


if __name__ == "__main__":
    main()
