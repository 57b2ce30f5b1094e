#!/usr/bin/env python3
"""Writes the controls' toolbox bitmaps (toolbox/<Name>.bmp, 16 x 15, 24 bits)
from the pictures below. Run it again only to change a picture; the BMPs are
kept in the tree. Letters: '.' background (light grey, the toolbox's own
colour), 'k' black, 'w' white, 'b' blue, 'd' dark grey, 'g' grey, 'r' red,
'y' yellow."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bmpfile  # noqa: E402

COLOURS = {
    ".": (192, 192, 192),
    "k": (0, 0, 0),
    "w": (255, 255, 255),
    "b": (0, 0, 255),
    "d": (64, 64, 64),
    "g": (128, 128, 128),
    "r": (192, 0, 0),
    "y": (255, 224, 0),
}

PICTURES = {
    # A raised push button with a caption line and the pointer on it.
    "Button": [
        "................",
        "................",
        ".wwwwwwwwwwwwwk.",
        ".w............dk",
        ".w............dk",
        ".w..kkkkkkkk..dk",
        ".w............dk",
        ".w........k...dk",
        ".wddddddddkkdddk",
        "..kkkkkkkkkwkkkk",
        "..........kwwk..",
        "..........kwwwk.",
        "..........kwkk..",
        "...........k....",
        "................",
    ],
    # A grid: a header row and column around white cells, one selected.
    "EditTable": [
        "................",
        "kkkkkkkkkkkkkkkk",
        "kgggkggggkggggkk",
        "kgggkggggkggggkk",
        "kkkkkkkkkkkkkkkk",
        "kgggkwwwwkwwwwkk",
        "kgggkwwwwkwwwwkk",
        "kkkkkkkkkkkkkkkk",
        "kgggkwwwwkbbbbkk",
        "kgggkwwwwkbbbbkk",
        "kkkkkkkkkkkkkkkk",
        "kgggkwwwwkwwwwkk",
        "kgggkwwwwkwwwwkk",
        "kkkkkkkkkkkkkkkk",
        "................",
    ],
    # A month page: a blue title band over a grid of days, one day red.
    "DatePicker": [
        "................",
        ".kkkkkkkkkkkkkk.",
        ".kbbbbbbbbbbbbk.",
        ".kbwbbbbbbbbwbk.",
        ".kbbbbbbbbbbbbk.",
        ".kwwwwwwwwwwwwk.",
        ".kwgwgwgwgwgwwk.",
        ".kwwwwwwwwwwwwk.",
        ".kwgwgwrrwgwgwk.",
        ".kwwwwwrrwwwwwk.",
        ".kwgwgwgwgwgwwk.",
        ".kwwwwwwwwwwwwk.",
        ".kwgwgwgwwwwwwk.",
        ".kkkkkkkkkkkkkk.",
        "................",
    ],
    # A bar of three group captions, the first open on two links.
    "ShortcutBar": [
        "................",
        ".kkkkkkkkkkkkkk.",
        ".kbbbbbbbbbbbbk.",
        ".kbwwwwwbbbbbbk.",
        ".kwwwwwwwwwwwwk.",
        ".kwbbbbbbwwwwwk.",
        ".kwwwwwwwwwwwwk.",
        ".kwbbbbbwwwwwwk.",
        ".kwwwwwwwwwwwwk.",
        ".kbbbbbbbbbbbbk.",
        ".kbwwwwbbbbbbbk.",
        ".kbbbbbbbbbbbbk.",
        ".kbwwwwwwbbbbbk.",
        ".kkkkkkkkkkkkkk.",
        "................",
    ],
    # An alert window over the task bar: a blue caption, two text lines.
    "Popup": [
        "................",
        "................",
        "....kkkkkkkkkkk.",
        "....kbbbbbbbbbk.",
        "....kwwwwwwwwwk.",
        "....kwggggggwwk.",
        "....kwwwwwwwwwk.",
        "....kwggggwwwwk.",
        "....kwwwwwwwwwk.",
        "....kkkkkkkkkkk.",
        "................",
        "dddddddddddddddd",
        "dbbddggggggddddd",
        "dddddddddddddddd",
        "................",
    ],
    # Underlined link text and a pointing hand.
    "HyperLink": [
        "................",
        "................",
        "b..b.b.bb..b..b.",
        "b..b.b.b.b.b.b..",
        "b..b.b.b.b.bb...",
        "b..b.b.b.b.b.b..",
        "bb.b.b.b.b.b..b.",
        "bbbbbbbbbbbbbbb.",
        "..........kk....",
        ".........kwwk...",
        ".........kwwkkk.",
        "......kk.kwwwwwk",
        "......kwkkwwwwwk",
        ".......kwwwwwwk.",
        "........kkkkkk..",
    ],
    # A framed window with an arrow leaving it: the hand-over.
    "Launcher": [
        "................",
        ".gggggggg.......",
        ".gbbbbbbg.......",
        ".gwwwwwwg..rrrr.",
        ".gwwwwwwg...rrr.",
        ".gwwwwwwg..rrrr.",
        ".gwwwwwwg.rrr.r.",
        ".gwwwwwwgrrr....",
        ".gwwwwwwrrr.....",
        ".gwwwwwrrr......",
        ".gwwwwwwg.......",
        ".gwwwwwwg.......",
        ".gggggggg.......",
        "................",
        "................",
    ],
    # A framed landscape: a sun over hills.
    "Picture": [
        "................",
        "kkkkkkkkkkkkkkk.",
        "kwwwwwwwwwwwwwk.",
        "kwwwwwwwwwyywwk.",
        "kwwwwwwwwyyyywk.",
        "kwwwwwwwwwyywwk.",
        "kwwwwbwwwwwwwwk.",
        "kwwwbbbwwwwwwwk.",
        "kwwbbbbbwwbwwwk.",
        "kwbbbbbbbbbbwwk.",
        "kbbbbbbbbbbbbbk.",
        "kbbbbbbbbbbbbbk.",
        "kkkkkkkkkkkkkkk.",
        "................",
        "................",
    ],
    # A page beside an eye: a file shown without opening it.
    "Preview": [
        "................",
        ".gggggg.........",
        ".gwwwwgg........",
        ".gwdddwgg.......",
        ".gwwwwwwg.......",
        ".gwddddwg.......",
        ".gwwwwwwg.......",
        ".gwddddwg.kkkk..",
        ".gwwwwwwgkwwwwk.",
        ".gwddddwkwwbbwwk",
        ".gwwwwwwkwbkkbwk",
        ".gggggggkwwbbwwk",
        ".........kwwwwk.",
        "..........kkkk..",
        "................",
    ],
    # A handwritten stroke above the signature line with its X.
    "Signature": [
        "................",
        "................",
        "..........b.....",
        ".........b.b....",
        "....bb...b.b....",
        "...b..b.b..b....",
        "...b...bb...b..b",
        "....b..b.....bb.",
        ".....bb.........",
        "................",
        ".r.r............",
        "..r.............",
        ".r.r............",
        ".....kkkkkkkkkk.",
        "................",
    ],
    # Two panes and the bar between them with its arrows.
    "Splitter": [
        "................",
        ".ggggg.dd.ggggg.",
        ".gwwwg.dd.gwwwg.",
        ".gwwwg.dd.gwwwg.",
        ".gwwwg.dd.gwwwg.",
        ".gwwk..dd..kwwg.",
        ".gwkk..dd..kkwg.",
        ".gkkkkkddkkkkkg.",
        ".gwkk..dd..kkwg.",
        ".gwwk..dd..kwwg.",
        ".gwwwg.dd.gwwwg.",
        ".gwwwg.dd.gwwwg.",
        ".gwwwg.dd.gwwwg.",
        ".ggggg.dd.ggggg.",
        "................",
    ],
    # A page of code: a numbered margin and coloured lines.
    "Editor": [
        "................",
        ".gggggggggggggg.",
        ".gddwwwwwwwwwwg.",
        ".gddwbbbwkkkkwg.",
        ".gddwwwwwwwwwwg.",
        ".gddwwkkkwrrrwg.",
        ".gddwwwwwwwwwwg.",
        ".gddwwkkkkkwwwg.",
        ".gddwwwwwwwwwwg.",
        ".gddwbbbwwkkwwg.",
        ".gddwwwwwwwwwwg.",
        ".gddwwwyyyyywwg.",
        ".gddwwwwwwwwwwg.",
        ".gggggggggggggg.",
        "................",
    ],
    # A sheet of paper with a drawn curve, its points and a pencil.
    "Sketch": [
        "................",
        ".gggggggggggg...",
        ".gwwwwwwwwwwg...",
        ".gwwwwwwwwwwg.y.",
        ".gwbbwwwwwwwgyyk",
        ".gwbbkwwwwwwyyk.",
        ".gwwwwkwwwwyyk..",
        ".gwwwwwkwwyyk...",
        ".gwwwwwwkkbk....",
        ".gwwwwwwwwbbg...",
        ".gwwwwwwwwwwg...",
        ".gwwwwwwwwwwg...",
        ".gwwwwwwwwwwg...",
        ".gggggggggggg...",
        "................",
    ],
    # A form's bottom edge: a row of sunken panes, one a progress bar, and
    # the size gripper's dots in the corner.
    "StatusBar": [
        "................",
        "kkkkkkkkkkkkkkkk",
        "kwwwwwwwwwwwwwwk",
        "kwwwwwwwwwwwwwwk",
        "kwwwwwwwwwwwwwwk",
        "kwwwwwwwwwwwwwwk",
        "kwwwwwwwwwwwwwwk",
        "k..............k",
        "k.gggggg.ggggg.k",
        "k.gkkkkw.gbbb.wk",
        "k.g....w.gbbb.wk",
        "k.gkk..w.g....wk",
        "k.wwwwww.wwwwwgk",
        "k...........g.gk",
        "kkkkkkkkkkkkkkkk",
    ],
    # A strip of three tabs, the middle one raised and joined to its page.
    "Tab": [
        "................",
        "................",
        "......wwwww.....",
        ".wwww.w...dk....",
        ".w..dkw...dkwww.",
        ".w..dkw...dkw..d",
        "wwwwwww...wwwwwk",
        "w..............k",
        "w..............k",
        "w..............k",
        "w..............k",
        "w..............k",
        "w..............k",
        "wddddddddddddddk",
        "kkkkkkkkkkkkkkkk",
    ],
    # An edit box with a hook over its corner: a window taken over.
    "Subclass": [
        "................",
        "..........bbb...",
        ".........b...b..",
        ".........b...b..",
        "dddddddddddd.b..",
        "dwwwwwwwwwwk.b..",
        "dwkwwwwwwwwkbbb.",
        "dwkwwwwwwwwk.b..",
        "dwkwwwwwwwwk....",
        "dwwwwwwwwwwk....",
        "dkkkkkkkkkkk....",
        "................",
        "................",
        "................",
        "................",
    ],
    # A tree: a root box with a minus, dotted lines to two children, one of
    # them a box with a plus.
    "Tree": [
        "................",
        ".kkkkk..........",
        ".kwwwk.bbbbbbb..",
        ".kdddkg.........",
        ".kwwwk..........",
        ".kkkkk..........",
        "...g............",
        "...g.kkkkk......",
        "...g.kwdwk......",
        "...ggkdddkgbbbbb",
        "...g.kwdwk......",
        "...g.kkkkk......",
        "...g............",
        "...ggg.bbbbbbb..",
        "................",
    ],
}

WIDTH, HEIGHT = 16, 15


def bmp(rows):
    assert len(rows) == HEIGHT and all(len(r) == WIDTH for r in rows)
    return bmpfile.encode([[COLOURS[c] for c in row] for row in rows])


def main(folder):
    os.makedirs(folder, exist_ok=True)
    for name, rows in PICTURES.items():
        with open(os.path.join(folder, name + ".bmp"), "wb") as out:
            out.write(bmp(rows))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "toolbox"))
