#!/usr/bin/env python3
"""Writes the controls' cursors (cursors/<Name>.cur, 32 x 32, monochrome)
from the pictures below. Run it again only to change a picture; the CURs are
kept in the tree. Letters: '.' transparent, 'k' black, 'w' white, 'x' the
hot spot (black). Pictures are up to 32 x 32, placed at the top-left."""
import os
import struct
import sys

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
}

SIZE = 32


def cursor(rows):
    hot = (0, 0)
    for y, row in enumerate(rows):
        if "x" in row:
            hot = (row.index("x"), y)
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 1, 0, 0, 0, 0, 2, 0)
    colours = bytes((0, 0, 0, 0, 255, 255, 255, 0))
    xor_rows, and_rows = [], []
    for y in reversed(range(SIZE)):  # bottom-up
        row = rows[y] if y < len(rows) else ""
        xor_bits, and_bits = 0, 0xFFFFFFFF
        for x, c in enumerate(row):
            if c in "kwx":
                and_bits &= ~(1 << (31 - x))
                if c == "w":
                    xor_bits |= 1 << (31 - x)
        xor_rows.append(struct.pack(">I", xor_bits))
        and_rows.append(struct.pack(">I", and_bits))
    image = header + colours + b"".join(xor_rows) + b"".join(and_rows)
    directory = struct.pack("<HHH", 0, 2, 1) + struct.pack(
        "<BBBBHHII", SIZE, SIZE, 2, 0, hot[0], hot[1], len(image), 6 + 16)
    return directory + image


def main(folder):
    os.makedirs(folder, exist_ok=True)
    for name, rows in PICTURES.items():
        with open(os.path.join(folder, name + ".cur"), "wb") as out:
            out.write(cursor(rows))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "cursors"))
