#!/usr/bin/env python3
"""Writes the About dialog's picture (AboutDlg.png): a 48 x 48 blue tile with
a white "Z". Run it again only to change the picture; the PNG is kept in the tree."""
import struct
import sys
import zlib

SIZE = 48


def pixel(x, y):
    # The letter: top bar, bottom bar and the diagonal between them.
    inside = 10 <= x < 38 and 10 <= y < 38
    bar = inside and (y < 15 or y >= 33)
    diagonal = inside and abs((37 - y) - (x - 10)) <= 3
    if bar or diagonal:
        return (255, 255, 255, 255)
    # A vertical gradient from mid to dark blue.
    shade = 200 - (y * 120) // SIZE
    return (24, 64 + shade // 3, shade + 40, 255)


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def main(path):
    rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(SIZE)) for y in range(SIZE))
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", header))
        out.write(chunk(b"IDAT", zlib.compress(rows, 9)))
        out.write(chunk(b"IEND", b""))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "AboutDlg.png")
