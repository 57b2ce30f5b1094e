#!/usr/bin/env python3
"""Writes the controls' cursors (cursors/<Name>.cur, 32 x 32, monochrome)
from the pictures below. Run it again only to change a picture; the CURs are
kept in the tree. Letters: '.' transparent, 'k' black, 'w' white, 'x' the
hot spot (black), 'o' the hot spot (transparent). Pictures are up to
32 x 32, placed at the top-left."""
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


# The XTP kit's cursors (xtp/common/XTPCommon.rc), composed from parts.
ARROW = [
    "x...........",
    "kk..........",
    "kwk.........",
    "kwwk........",
    "kwwwk.......",
    "kwwwwk......",
    "kwwwwwk.....",
    "kwwwwwwk....",
    "kwwwwwwwk...",
    "kwwwwwwwwk..",
    "kwwwwwkkkkk.",
    "kwwkwwk.....",
    "kwk.kwwk....",
    "kk..kwwk....",
    "k....kwwk...",
    ".....kwwk...",
    "......kk....",
]
DOCUMENT = [
    "kkkkkk...",
    "kwwwwkk..",
    "kwwwwkwk.",
    "kwwwwkkkk",
    "kwwwwwwwk",
    "kwkkkkkwk",
    "kwwwwwwwk",
    "kwkkkkkwk",
    "kwwwwwwwk",
    "kwwwwwwwk",
    "kkkkkkkkk",
]
PLUS_BOX = [
    "kkkkkkkkk",
    "kwwwwwwwk",
    "kwwwkwwwk",
    "kwwwkwwwk",
    "kwkkkkkwk",
    "kwwwkwwwk",
    "kwwwkwwwk",
    "kwwwwwwwk",
    "kkkkkkkkk",
]
CROSSED_BOX = [
    "kkkkkkkkk",
    "kwwwwwwwk",
    "kwkwwwkwk",
    "kwwkwkwwk",
    "kwwwkwwwk",
    "kwwkwkwwk",
    "kwkwwwkwk",
    "kwwwwwwwk",
    "kkkkkkkkk",
]
# Two bars with an arrow out of each; 'o' is the hot spot between the bars.
SPLIT_LEFT_RIGHT = [".......kwk.kwk......."] * 4 + [
    "...k...kwk.kwk...k...",
    "..kk...kwk.kwk...kk..",
    ".kwkkkkkwk.kwkkkkkwk.",
    "kwwwwwwwwkokwwwwwwwwk",
    ".kwkkkkkwk.kwkkkkkwk.",
    "..kk...kwk.kwk...kk..",
    "...k...kwk.kwk...k...",
] + [".......kwk.kwk......."] * 4
# The hot spot is the tip of the index finger.
HAND = [
    "....xk..........",
    "...kwwk.........",
    "...kwwk.........",
    "...kwwk.........",
    "...kwwkkk.......",
    "...kwwkwwkkk....",
    "...kwwkwwkwwkk..",
    ".kkkwwkwwkwwkwk.",
    "kwwkwwwwwwwwkwwk",
    "kwwkwwwwwwwwwwwk",
    ".kwwwwwwwwwwwwwk",
    "..kwwwwwwwwwwwk.",
    "..kwwwwwwwwwwwk.",
    "...kwwwwwwwwwk..",
    "....kwwwwwwwwk..",
    "....kwwwwwwwwk..",
    "....kkkkkkkkkk..",
]


def overlay(*parts):
    """Rows of the parts (rows, x, y) drawn in order; '.' leaves what is under."""
    width = max(x + len(rows[0]) for rows, x, y in parts)
    height = max(y + len(rows) for rows, x, y in parts)
    grid = [["."] * width for _ in range(height)]
    for rows, x0, y0 in parts:
        for y, row in enumerate(rows):
            for x, c in enumerate(row):
                if c != ".":
                    grid[y0 + y][x0 + x] = c
    return ["".join(row) for row in grid]


def transpose(rows):
    return ["".join(row[x] for row in rows) for x in range(len(rows[0]))]


# An arrow with a document and a plus box: a drag that copies.
PICTURES["XTPDragCopy"] = overlay((ARROW, 0, 0), (DOCUMENT, 7, 13), (PLUS_BOX, 13, 20))
# The same without the box: a drag that moves.
PICTURES["XTPDragMove"] = overlay((ARROW, 0, 0), (DOCUMENT, 7, 13))
# With a crossed box: nothing can be dropped here.
PICTURES["XTPDragNone"] = overlay((ARROW, 0, 0), (DOCUMENT, 7, 13), (CROSSED_BOX, 13, 20))
# A toolbar button: what the command bars' customize drag carries.
BUTTON = [
    "kkkkkkkkkkk",
    "kwwwwwwwwwk",
    "kwwwkkkwwwk",
    "kwwkwwwkwwk",
    "kwwkwwwkwwk",
    "kwwwkkkwwwk",
    "kwwwwwwwwwk",
    "kkkkkkkkkkk",
]
# The command bars' customize drag (ids 9105 to 9107): the button moves,
# is copied (a plus box), or has nowhere to go (a crossed box).
PICTURES["CommandBarsDragMove"] = overlay((ARROW, 0, 0), (BUTTON, 6, 14))
PICTURES["CommandBarsDragCopy"] = overlay((ARROW, 0, 0), (BUTTON, 6, 14), (PLUS_BOX, 15, 21))
PICTURES["CommandBarsDragNone"] = overlay((ARROW, 0, 0), (BUTTON, 6, 14), (CROSSED_BOX, 15, 21))
PICTURES["XTPSplitLeftRight"] = SPLIT_LEFT_RIGHT
PICTURES["XTPSplitUpDown"] = transpose(SPLIT_LEFT_RIGHT)
PICTURES["XTPHand"] = HAND


# One bar with an arrow out of each side: a column divider dragged left or
# right (the kit's 9972, shared by the report header and the command bars).
RESIZE_LEFT_RIGHT = [".......kwk......."] * 4 + [
    "...k...kwk...k...",
    "..kk...kwk...kk..",
    ".kwkkkkkwkkkkkwk.",
    "kwwwwwwwxwwwwwwwk",
    ".kwkkkkkwkkkkkwk.",
    "..kk...kwk...kk..",
    "...k...kwk...k...",
] + [".......kwk......."] * 4
PICTURES["XTPResizeLeftRight"] = RESIZE_LEFT_RIGHT

# A heavy cross: what is dropped here goes away.
REMOVE_CROSS = [
    "kk.....kk",
    "kwk...kwk",
    ".kwk.kwk.",
    "..kwkwk..",
    "...kwk...",
    "..kwkwk..",
    ".kwk.kwk.",
    "kwk...kwk",
    "kk.....kk",
]
# The arrow with the cross below right: a dragged report column is removed
# from the header when released here.
PICTURES["ReportColumnRemove"] = overlay((ARROW, 0, 0), (REMOVE_CROSS, 10, 15))

# An appointment bar: what the calendar's event drag carries.
APPOINTMENT = [
    "kkkkkkkkkkkk",
    "kkwwwwwwwwwk",
    "kkwkkkkkwwwk",
    "kkwwwwwwwwwk",
    "kkwkkkkwwwwk",
    "kkwwwwwwwwwk",
    "kkkkkkkkkkkk",
]
# The calendar's event drag (ids 9009 and 9010): the event moves, or a
# copy of it is made (a plus box).
PICTURES["CalendarDragMove"] = overlay((ARROW, 0, 0), (APPOINTMENT, 6, 14))
PICTURES["CalendarDragCopy"] = overlay((ARROW, 0, 0), (APPOINTMENT, 6, 14), (PLUS_BOX, 15, 21))


def mirror(rows):
    return [row[::-1] for row in rows]


# The arrow turned to point up and to the right: shown over the date
# picker's week numbers, where a press selects the week's row.
PICTURES["XTPWeekNumber"] = mirror(ARROW)


def cursor(rows):
    hot = (0, 0)
    black, white = set(), set()
    for y, row in enumerate(rows):
        for x, c in enumerate(row):
            if c in "kx":
                black.add((x, y))
            elif c == "w":
                white.add((x, y))
            if c in "xo":
                hot = (x, y)
    return curfile.encode(black, white, hot)


def main(folder):
    os.makedirs(folder, exist_ok=True)
    for name, rows in PICTURES.items():
        with open(os.path.join(folder, name + ".cur"), "wb") as out:
            out.write(cursor(rows))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "cursors"))
