#!/usr/bin/env python3
"""Writes the EditTable's drop-down arrow (edittable/DropDownArrow.png): a
16 x 16 picture of a black down-pointing triangle on a transparent ground,
32-bit RGBA. Run it again only to change the picture; the PNG is kept in the
tree."""
import os
import struct
import sys
import zlib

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
    assert len(rows) == SIZE and all(len(r) == SIZE for r in rows)
    raw = b""
    for row in rows:
        raw += b"\0" + b"".join(b"\0\0\0\xff" if c == "k" else b"\0\0\0\0" for c in row)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
            chunk(b"IEND", b""))


def main(path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(png(PICTURE))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else
         os.path.join(os.path.dirname(__file__), "edittable", "DropDownArrow.png"))
