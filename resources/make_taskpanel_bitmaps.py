#!/usr/bin/env python3
"""Writes the task panel's expand-button glyphs (taskpanel/ExpandNormal.bmp
and taskpanel/ExpandSpecial.bmp): 19 x 19 pictures, 24 bits per pixel, of a
round button on a flat ground. The panel takes the top-left pixel as the
ground and recolours the rest towards a caption colour, so the ground must
be one colour the button never uses. Run it again only to change the
pictures; the BMPs are kept in the tree."""
import os
import struct
import sys

SIZE = 19
# Ground, rim, face and the face's lighter top, per picture.
LOOKS = {
    "ExpandNormal.bmp": ((214, 223, 247), (150, 160, 190), (255, 255, 255), (255, 255, 255)),
    "ExpandSpecial.bmp": ((33, 93, 198), (120, 150, 210), (200, 215, 245), (235, 240, 252)),
}


def picture(ground, rim, face, top):
    rows = []
    c = (SIZE - 1) / 2.0
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            d = ((x - c) ** 2 + (y - c) ** 2) ** 0.5
            if d > 8.5:
                row.append(ground)
            elif d > 7.5:
                row.append(rim)
            else:
                row.append(top if y < c else face)
        rows.append(row)
    return rows


def bmp(rows):
    stride = (SIZE * 3 + 3) & ~3
    body = b""
    for row in reversed(rows):  # bottom-up
        line = b"".join(bytes((b, g, r)) for (r, g, b) in row)
        body += line + b"\0" * (stride - len(line))
    header = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE, 1, 24, 0, len(body), 2835, 2835, 0, 0)
    offset = 14 + len(header)
    return b"BM" + struct.pack("<IHHI", offset + len(body), 0, 0, offset) + header + body


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "taskpanel")
    os.makedirs(out, exist_ok=True)
    for name, look in LOOKS.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(bmp(picture(*look)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
