#!/usr/bin/env python3
"""Writes the Editor's marker images (editor/<id>_<name>.png, 16 x 16, 8-bit
RGBA) from the pictures below. Run it again only to change a picture; the
PNGs are kept in the tree. Letters: '.' transparent, 'k' black, 'w' white,
'b' blue, 'B' dark blue, 'r' red, 'R' dark red, 'y' yellow, 'g' grey,
'd' dark grey."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pngfile  # noqa: E402

COLOURS = {
    "k": (0, 0, 0, 255),
    "w": (255, 255, 255, 255),
    "b": (48, 96, 220, 255),
    "B": (16, 40, 140, 255),
    "r": (220, 32, 32, 255),
    "R": (140, 0, 0, 255),
    "y": (255, 208, 0, 255),
    "g": (128, 128, 128, 255),
    "d": (64, 64, 64, 255),
}

PICTURES = {
    # A bookmark ribbon with a notch at its foot.
    (5301, "bookmark"): [
        "................",
        "....BBBBBBBB....",
        "....BbbbbbbB....",
        "....BbbbbbbB....",
        "....BbbbbbbB....",
        "....BbbbbbbB....",
        "....BbbbbbbB....",
        "....BbbbbbbB....",
        "....BbbbbbbB....",
        "....BbbbbbbB....",
        "....BbbbbbbB....",
        "....BbbBBbbB....",
        "....BbB..BbB....",
        "....BB....BB....",
        "....B......B....",
        "................",
    ],
    # A red disc: a debug statement.
    (5302, "debug"): [
        "................",
        "................",
        ".....RRRRRR.....",
        "....RrrrrrrR....",
        "...RrrrrrrrrR...",
        "..RrrrrrrrrrrR..",
        "..RrrrrrrrrrrR..",
        "..RrrrrrrrrrrR..",
        "..RrrrrrrrrrrR..",
        "..RrrrrrrrrrrR..",
        "..RrrrrrrrrrrR..",
        "...RrrrrrrrrR...",
        "....RrrrrrrR....",
        ".....RRRRRR.....",
        "................",
        "................",
    ],
    # A red disc with a white cross: an error line.
    (5303, "error"): [
        "................",
        "................",
        ".....RRRRRR.....",
        "....RrrrrrrR....",
        "...RrwrrrrwrR...",
        "..RrrwwrrwwrrR..",
        "..RrrrwwwwrrrR..",
        "..RrrrrwwrrrrR..",
        "..RrrrrwwrrrrR..",
        "..RrrrwwwwrrrR..",
        "..RrrwwrrwwrrR..",
        "...RrwrrrrwrR...",
        "....RrrrrrrR....",
        ".....RRRRRR.....",
        "................",
        "................",
    ],
    # A box with a minus sign: an expanded header.
    (5304, "expanded"): [
        "................",
        "................",
        "................",
        "...ggggggggggg..",
        "...gwwwwwwwwwg..",
        "...gwwwwwwwwwg..",
        "...gwwwwwwwwwg..",
        "...gwwwwwwwwwg..",
        "...gwwkkkkkwwg..",
        "...gwwwwwwwwwg..",
        "...gwwwwwwwwwg..",
        "...gwwwwwwwwwg..",
        "...gwwwwwwwwwg..",
        "...ggggggggggg..",
        "................",
        "................",
    ],
    # A box with a plus sign: a collapsed header.
    (5305, "collapsed"): [
        "................",
        "................",
        "................",
        "...ggggggggggg..",
        "...gwwwwwwwwwg..",
        "...gwwwwwwwwwg..",
        "...gwwwwkwwwwg..",
        "...gwwwwkwwwwg..",
        "...gwwkkkkkwwg..",
        "...gwwwwkwwwwg..",
        "...gwwwwkwwwwg..",
        "...gwwwwwwwwwg..",
        "...gwwwwwwwwwg..",
        "...ggggggggggg..",
        "................",
        "................",
    ],
    # A warning triangle: a variable used before it has a value.
    (5307, "warning"): [
        "................",
        ".......kk.......",
        "......kyyk......",
        "......kyyk......",
        ".....kyyyyk.....",
        ".....kykkyk.....",
        "....kyykkyyk....",
        "....kyykkyyk....",
        "...kyyykkyyyk...",
        "...kyyykkyyyk...",
        "..kyyyyyyyyyyk..",
        "..kyyyykkyyyyk..",
        ".kyyyyykkyyyyyk.",
        ".kyyyyyyyyyyyyk.",
        ".kkkkkkkkkkkkkk.",
        "................",
    ],
    # A cross (the Tree's close button).
    (5308, "cross"): [
        "................",
        "................",
        "................",
        "...dd......dd...",
        "...ddd....ddd...",
        "....ddd..ddd....",
        ".....dddddd.....",
        "......dddd......",
        "......dddd......",
        ".....dddddd.....",
        "....ddd..ddd....",
        "...ddd....ddd...",
        "...dd......dd...",
        "................",
        "................",
        "................",
    ],
}

SIZE = 16


def png(rows):
    width, height, pixel = pngfile.from_rows(rows, COLOURS)
    assert (width, height) == (SIZE, SIZE), rows
    return pngfile.encode(width, height, pixel)


def main(folder):
    os.makedirs(folder, exist_ok=True)
    for (number, name), rows in PICTURES.items():
        with open(os.path.join(folder, "%d_%s.png" % (number, name)), "wb") as out:
            out.write(png(rows))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "editor"))
