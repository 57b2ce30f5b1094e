#!/usr/bin/env python3
"""Writes the Sketch's images (sketch/<id>_<name>.png, 8-bit RGBA): the two
paper sheets, drawn by rule, and the toolbar, tool and text-editor glyphs
from the character pictures below. Run it again only to change a picture;
the PNGs are kept in the tree. Letters: '.' transparent, 'k' black, 'g' grey,
'b' blue, 'B' dark blue, 'l' light blue, 'r' red, 'R' dark red, 'w' white,
'p' pink."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pngfile  # noqa: E402

COLOURS = {
    "k": (0, 0, 0, 255),
    "g": (128, 128, 128, 255),
    "b": (0, 64, 224, 255),
    "B": (0, 32, 128, 255),
    "l": (128, 176, 255, 255),
    "r": (224, 32, 32, 255),
    "R": (128, 0, 0, 255),
    "w": (255, 255, 255, 255),
    "p": (255, 160, 176, 255),
}


def sheet(width, height, paper_right, paper_bottom):
    """Transparent, with a 3-pixel dark shadow beyond the paper's right and
    bottom edges (the paper itself is painted by the control from (7, 7))."""
    def pixel(x, y):
        right = paper_right < x <= paper_right + 3 and 10 <= y <= paper_bottom + 3
        bottom = paper_bottom < y <= paper_bottom + 3 and 10 <= x <= paper_right + 3
        return (64, 64, 64, 160) if right or bottom else (0, 0, 0, 0)
    return width, height, pixel


INSERT_POINTS = [
    "kkk............",
    "kkkk...........",
    "kkk.k..........",
    "..k..k.........",
    "......k........",
    ".......k.......",
    "......rrr......",
    "......rrr......",
    "......rrr......",
    ".........k.....",
    "..........k....",
    "...........k...",
    "............kkk",
    "............kkk",
    "............kkk",
]
ARROW = [
    "k...............",
    "kk..............",
    "kwk.............",
    "kwwk............",
    "kwwwk...........",
    "kwwwwk..........",
    "kwwwwwk.........",
    "kwwwwwwk........",
    "kwwwwwwwk.......",
    "kwwwwwkkkk......",
    "kwwkwwk.........",
    "kwk.kwwk........",
    "kk..kwwk........",
    "k....kwwk.......",
    ".....kwwk.......",
    "......kk........",
]
ARROW_POINT = [r[:10] + s for r, s in zip(ARROW, [
    "......", "......", "......", "......", "......", "......", "......", "......",
    "......", "......", ".bbbb.", ".bwwb.", ".bwwb.", ".bbbb.", "......", "......"])]
CURVE = [
    "..............k",
    ".............k.",
    "............k..",
    "............k..",
    "...........k...",
    "...........k...",
    "..........k....",
    "..........k....",
    ".........k.....",
    "........k......",
    ".......k.......",
    ".....kk........",
    "...kk..........",
    "kkk............",
    "...............",
]
INVERSE_CURVE = [
    "...............",
    "............kkk",
    "..........kk...",
    "........kk.....",
    ".......k.......",
    "......k........",
    ".....k.........",
    "....k..........",
    "....k..........",
    "...k...........",
    "...k...........",
    "..k............",
    "..k............",
    ".k.............",
    "k..............",
]
ERASER = [
    "................",
    "................",
    ".........kkkk...",
    "........krrrrk..",
    ".......krrrrrrk.",
    "......krrrrrrRk.",
    ".....krrrrrrRk..",
    "....kwkrrrrRk...",
    "...kwwwkrrRk....",
    "..kwwwwwkRk.....",
    ".kwwwwwwwk......",
    ".kwwwwwwk.......",
    "..kwwwwk........",
    "...kkkk.........",
    "................",
    "................",
]
GRID = [
    "b..b..b..b..b.",
    "bbbbbbbbbbbbbb",
    "b..b..b..b..b.",
    "b..b..b..b..b.",
    "bbbbbbbbbbbbbb",
    "b..b..b..b..b.",
    "b..b..b..b..b.",
    "bbbbbbbbbbbbbb",
    "b..b..b..b..b.",
    "b..b..b..b..b.",
    "bbbbbbbbbbbbbb",
    "b..b..b..b..b.",
    "b..b..b..b..b.",
    "bbbbbbbbbbbbbb",
]
LINE = [
    "..............k",
    ".............k.",
    "............k..",
    "...........k...",
    "..........k....",
    ".........k.....",
    "........k......",
    ".......k.......",
    "......k........",
    ".....k.........",
    "....k..........",
    "...k...........",
    "..k............",
    ".k.............",
    "k..............",
]
SHAPE = [
    "................",
    "....kkkkkk......",
    "...k......kk....",
    "..k.........k...",
    ".k...........k..",
    ".k............k.",
    ".k............k.",
    ".k...........k..",
    ".k..........k...",
    ".k.........k....",
    ".k........k.....",
    ".k.......k......",
    ".k......k.......",
    ".kkkkkkkk.......",
    "................",
    "................",
]
OVAL = [
    "................",
    "................",
    ".....kkkkkk.....",
    "...kk......kk...",
    "..k..........k..",
    ".k............k.",
    ".k............k.",
    "k..............k",
    "k..............k",
    ".k............k.",
    ".k............k.",
    "..k..........k..",
    "...kk......kk...",
    ".....kkkkkk.....",
    "................",
    "................",
]
RECTANGLE = [
    "................",
    "................",
    "................",
    ".kkkkkkkkkkkkkk.",
    ".k............k.",
    ".k............k.",
    ".k............k.",
    ".k............k.",
    ".k............k.",
    ".k............k.",
    ".k............k.",
    ".k............k.",
    ".kkkkkkkkkkkkkk.",
    "................",
    "................",
    "................",
]
LETTER_A = [
    "................",
    ".......bb.......",
    ".......bb.......",
    "......bbbb......",
    "......b..b......",
    ".....bb..bb.....",
    ".....b....b.....",
    "....bb....bb....",
    "....b......b....",
    "...bbbbbbbbbb...",
    "...b........b...",
    "..bb........bb..",
    "..b..........b..",
    ".bb..........bb.",
    "bbb..........bbb",
    "................",
]
CENTRE = ["kkkkkkkk", "........", ".kkkkkk.", "........", "kkkkkkkk", "........", ".kkkkkk.", "........"]
SMALL_A = ["...kk...", "..k..k..", "..k..k..", ".k....k.", ".kkkkkk.", ".k....k.", "k......k", "........"]
LEFT = ["kkkkkkkk", "........", "kkkkkk..", "........", "kkkkkkkk", "........", "kkkkkk..", "........"]
RIGHT = ["kkkkkkkk", "........", "..kkkkkk", "........", "kkkkkkkk", "........", "..kkkkkk", "........"]

IMAGES = {
    (15301, "half_page"): sheet(590, 350, 583, 343),
    (15302, "full_page"): sheet(590, 750, 583, 743),
    (15303, "insert_points"): pngfile.from_rows(INSERT_POINTS, COLOURS),
    (15304, "select"): pngfile.from_rows(ARROW, COLOURS),
    (15305, "edit_points"): pngfile.from_rows(ARROW_POINT, COLOURS),
    (15306, "curve"): pngfile.from_rows(CURVE, COLOURS),
    (15307, "inverse_curve"): pngfile.from_rows(INVERSE_CURVE, COLOURS),
    (15308, "eraser"): pngfile.from_rows(ERASER, COLOURS),
    (15309, "grid"): pngfile.from_rows(GRID, COLOURS),
    (15310, "line"): pngfile.from_rows(LINE, COLOURS),
    (15311, "shape"): pngfile.from_rows(SHAPE, COLOURS),
    (15312, "oval"): pngfile.from_rows(OVAL, COLOURS),
    (15313, "rectangle"): pngfile.from_rows(RECTANGLE, COLOURS),
    (15314, "text_box"): pngfile.from_rows(LETTER_A, COLOURS),
    (15315, "align_centre"): pngfile.from_rows(CENTRE, COLOURS),
    (15316, "font"): pngfile.from_rows(SMALL_A, COLOURS),
    (15317, "align_left"): pngfile.from_rows(LEFT, COLOURS),
    (15318, "align_right"): pngfile.from_rows(RIGHT, COLOURS),
}


def main(folder):
    os.makedirs(folder, exist_ok=True)
    for (number, name), (width, height, pixel) in IMAGES.items():
        with open(os.path.join(folder, "%d_%s.png" % (number, name)), "wb") as out:
            out.write(pngfile.encode(width, height, pixel))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "sketch"))
