#!/usr/bin/env python3
"""Writes the task panel's expand-button glyphs (taskpanel/ExpandNormal.bmp
and taskpanel/ExpandSpecial.bmp): 19 x 19 pictures, 24 bits per pixel, of a
round button on a flat ground. The panel takes the top-left pixel as the
ground and recolours the rest towards a caption colour, so the ground must
be one colour the button never uses. Run it again only to change the
pictures; the BMPs are kept in the tree."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bmpfile  # noqa: E402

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


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "taskpanel")
    os.makedirs(out, exist_ok=True)
    for name, look in LOOKS.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(bmpfile.encode(picture(*look)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
