#!/usr/bin/env python3
"""Writes the controls' cursors (cursors/<Name>.cur, 32 x 32, monochrome)
from the pictures below. Run it again only to change a picture; the CURs are
kept in the tree. Letters: '.' transparent, 'k' black, 'w' white, 'x' the
hot spot (black). Pictures are up to 32 x 32, placed at the top-left."""
import os
import sys

import curfile

PICTURES = {
    # An open hand: shown over an image that can be dragged.
    "HandOpen": [
        "......kk........",
        "...kk.kwk.kk....",
        "..kwwkkwkkwwk...",
        "..kwwkkwkkwwk.k.",
        "...kwwkwkkwwkkwk",
        "...kwwkwxkwwkwwk",
        ".kk.kwwwwwwwkwwk",
        "kwwkkwwwwwwwwwk.",
        "kwwwkwwwwwwwwwk.",
        ".kwwwwwwwwwwwwk.",
        "..kwwwwwwwwwwwk.",
        "..kwwwwwwwwwwk..",
        "...kwwwwwwwwwk..",
        "....kwwwwwwwk...",
        ".....kwwwwwwk...",
        ".....kwwwwwwk...",
    ],
    # A closed hand: shown while the image is dragged.
    "HandClosed": [
        "................",
        "................",
        "................",
        "....kk.kk.kk....",
        "...kwwkwwkwwkk..",
        "...kwwkwxkwwkwk.",
        "....kwwwwwwwwwk.",
        "...kkwwwwwwwwwk.",
        "..kwwwwwwwwwwwk.",
        "..kwwwwwwwwwwwk.",
        "...kwwwwwwwwwk..",
        "...kwwwwwwwwwk..",
        "....kwwwwwwwk...",
        ".....kwwwwwwk...",
        ".....kwwwwwwk...",
        "................",
    ],
    # An arrow with a magnifier: shown for the zoom rectangle.
    "Zoom": [
        "x...............",
        "kk..............",
        "kwk.............",
        "kwwk............",
        "kwwwk...........",
        "kwwwwk..........",
        "kwwwwwk.........",
        "kwwwwkkk........",
        "kwwkwk....kkk...",
        "kwk.kwk..kwwwk..",
        "kk..kwk.kwwwwwk.",
        "k....kk.kwwwwwk.",
        "........kwwwwwk.",
        ".........kwwwk..",
        "..........kkkkk.",
        "..............kk",
    ],
    # A small dot: the pen of the signature, hot spot in the middle.
    "Dot": [
        ".kkk.",
        "kkkkk",
        "kkxkk",
        "kkkkk",
        ".kkk.",
    ],
    # A pencil writing at its bottom-left tip.
    "Pencil": [
        "............kk..",
        "...........kwwk.",
        "..........kwwwwk",
        ".........kwkwwk.",
        "........kwwwkk..",
        ".......kwwwwk...",
        "......kwwwwk....",
        ".....kwwwwk.....",
        "....kwwwwk......",
        "...kwwwwk.......",
        "..kkwwwk........",
        "..kkkwk.........",
        ".kkkkk..........",
        ".kkkk...........",
        "kkk.............",
        "x...............",
    ],
    # A drag of tree items over a tree that takes them: an arrow over a
    # dotted rectangle.
    "TreeDropAllowed": [
        "................",
        "................",
        "....x...........",
        "....kk..........",
        "....kwk.........",
        "....kwwk........",
        "....kwwwk.......",
        "....kwwwwk......",
        "....kwwwwwk.....",
        "....kwwwwwwk....",
        "....kwwwwwwwk...",
        "....kwwwwwwwwk..",
        "....kwwwwwkkkkk.",
        "....kwwkwwk.....",
        "....kwk.kwwk....",
        "....kk..kwwk....",
        "....k....kwwk...",
        ".........kwwk...",
        "..........kk....",
        "......k.k.k.k.k.k.k.k",
        "....................k",
        "......k..............",
        "....................k",
        "......k..............",
        "....................k",
        "......k..............",
        "....................k",
        "......k.k.k.k.k.k.k.k",
    ],
    # A drag of tree items over a place that refuses them: an arrow with a
    # prohibition circle.
    "TreeDropRefused": [
        "x...............................",
        "kk..............................",
        "kwk.............................",
        "kwwk............................",
        "kwwwk...........................",
        "kwwwwk..........................",
        "kwwwwwk.........................",
        "kwwwwwwk........................",
        "kwwwwwwwk.......................",
        "kwwwwwwwwk......................",
        "kwwwwwkkkk......................",
        "kwwkwwk.........................",
        "kwk.kwwk........................",
        "kk..kwwk........................",
        "k....kwwk.......................",
        ".....kwwk........kkkkkkkk.......",
        "......kk........kwwwwwwwwk......",
        "...............kwwwkkkkwwwk.....",
        "..............kwwkk....kkwwk....",
        ".............kwwkwk......kwwk...",
        ".............kwwkkwk.....kwwk...",
        ".............kwk..kwk.....kwk...",
        ".............kwk...kwk....kwk...",
        ".............kwk....kwk...kwk...",
        ".............kwk.....kwk..kwk...",
        ".............kwwk.....kwkkwwk...",
        ".............kwwk......kwkwwk...",
        "..............kwwkk....kkwwk....",
        "...............kwwwkkkkwwwk.....",
        "................kwwwwwwwwk......",
        ".................kkkkkkkk.......",
    ],
    # The Sketch's eraser over the paper: a tilted rubber, erasing at its
    # left corner.
    "SketchEraser": [
        ".........kkkk...",
        "........kwwwwk..",
        ".......kwwwwwwk.",
        "......kwwwwwwwwk",
        ".....kwwwwwwwwk.",
        "....kkwwwwwwwk..",
        "...kwwkwwwwwk...",
        "..kwwwwkwwwk....",
        ".kwwwwwwkwk.....",
        "kwwwwwwwwk......",
        "xwwwwwwwk.......",
        ".kwwwwwk........",
        "..kwwwk.........",
        "...kkk..........",
    ],
    # The Sketch's text box tool over the paper: a thin I-beam, hot spot at
    # its middle.
    "SketchText": [
        "kkk.kkk",
        "...k...",
        "...k...",
        "...k...",
        "...k...",
        "...k...",
        "...k...",
        "...x...",
        "...k...",
        "...k...",
        "...k...",
        "...k...",
        "...k...",
        "...k...",
        "kkk.kkk",
    ],
}


def cursor(rows):
    hot = (0, 0)
    black, white = set(), set()
    for y, row in enumerate(rows):
        for x, c in enumerate(row):
            if c in "kx":
                black.add((x, y))
            elif c == "w":
                white.add((x, y))
            if c == "x":
                hot = (x, y)
    return curfile.encode(black, white, hot)


def main(folder):
    os.makedirs(folder, exist_ok=True)
    for name, rows in PICTURES.items():
        with open(os.path.join(folder, name + ".cur"), "wb") as out:
            out.write(cursor(rows))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "cursors"))
