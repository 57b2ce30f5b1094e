#!/usr/bin/env python3
"""Writes the calendar's own pictures into calendar/: the busy pattern of
tentative events (9007_tentative.bmp, 8 x 8, 24 bits per pixel: blue
with white diagonal bands two pixels wide; row r from the top is white at
columns (1 - r) mod 8 and (2 - r) mod 8), drawn by rule; the tentative
hatch of the Office 2007 theme (9008_tentative_hatch.bmp, 8 x 8, 1 bit per
pixel: diagonal bands three pixels wide, its rows the bytes of HATCH_ROWS,
the highest bit the leftmost pixel; 0 black, 1 white); the expand signs
of the classic painter (down and up, 20 x 8: 16 colours on a magenta
mask, and 24 bits on a black mask); and the five event icons (bell,
recurrence, exception, meeting, key; 16 x 11 each, side by side, 16
colours on magenta), drawn from the small pictures below; and the
timeline's event picture (tlv_event.png, 12 x 12 RGBA: a small page with
a blue top band and two text lines, drawn by rule).
Each picture is one entry of outputs(). The outputs are kept in the
tree; --check compares them with what the script writes."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bmpfile  # noqa: E402
import pngfile  # noqa: E402


def tentative_pattern():
    blue, white = (0, 0, 255), (255, 255, 255)

    def pixel(x, y):
        return white if x in ((1 - y) % 8, (2 - y) % 8) else blue
    return bmpfile.encode([[pixel(x, y) for x in range(8)] for y in range(8)])


# The Office 2007 hatch: the brush paints its 0 bits in the DC's text
# colour and its 1 bits in its background colour, whatever the palette.
HATCH_ROWS = (0xF8, 0xF1, 0xE3, 0xC7, 0x8F, 0x1F, 0x3E, 0x7C)


def tentative_hatch():
    rows = [[(byte >> (7 - x)) & 1 for x in range(8)] for byte in HATCH_ROWS]
    return bmpfile.encode1(rows, [(0, 0, 0), (255, 255, 255)])


# The 16-colour palette of the kit pictures; index 13 is the magenta mask.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
    (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
    (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
MAGENTA = 13

# Picture letters: '.' the mask, then the palette entry each letter means.
LETTERS = {"k": 0, "g": 8, "l": 7, "w": 15, "y": 11, "o": 3, "b": 4, "r": 9, "n": 1}

# The down sign, 20 x 8, drawn by rule: a light-grey plate framed in dark
# grey over columns 2-17 and rows 1-6, and a black arrow head in rows 2-5,
# 8 pixels wide at the top and 2 at its tip (columns 6 + i to 13 - i).
def sign_down_picture():
    rows = []
    for y in range(8):
        row = ""
        for x in range(20):
            if not (1 <= y <= 6 and 2 <= x <= 17):
                row += "."
            elif y in (1, 6) or x in (2, 17):
                row += "g"
            elif 2 <= y <= 5 and 4 + y <= x <= 15 - y:
                row += "k"
            else:
                row += "l"
        rows.append(row)
    return rows


SIGN_DOWN = sign_down_picture()

ICONS = {
    "bell": [
        "................",
        ".......kk.......",
        "......kyyk......",
        ".....kyyyyk.....",
        ".....kyyyyk.....",
        ".....kyyyyk.....",
        "....kyyyyyyk....",
        "...kyyyyyyyyk...",
        "...kkkkkkkkkk...",
        "......kkk.......",
        "................",
    ],
    "recurrence": [
        "................",
        "....kkkkk.k.....",
        "...k.....kk.....",
        "..k.....kkk.....",
        "..k.............",
        "..k.........k...",
        ".............k..",
        ".....kkk.....k..",
        ".....kk.....k...",
        ".....k.kkkkk....",
        "................",
    ],
    "exception": [
        "................",
        "....kkkkk.k..rr.",
        "...k.....kk.rr..",
        "..k.....kkkrr...",
        "..k.......rr....",
        "..k......rr.k...",
        "........rr...k..",
        ".....kkrr....k..",
        ".....krr....k...",
        ".....rr.kkkkk...",
        "................",
    ],
    "meeting": [
        "................",
        "...kkk....kkk...",
        "..koook..kbbbk..",
        "..koook..kbbbk..",
        "...kkk....kkk...",
        "..kooook.kbbbbk.",
        ".koooooookbbbbbk",
        ".koooooookbbbbbk",
        ".kkkkkkkkkkkkkkk",
        "................",
        "................",
    ],
    "key": [
        "................",
        "................",
        "..kkkk..........",
        ".kyyyyk.........",
        "kyy..yykkkkkkkk.",
        "kyy..yyyyyyyyyyk",
        ".kyyyykkkkykkyk.",
        "..kkkk....k..k..",
        "................",
        "................",
        "................",
    ],
}


def indexes(picture):
    return [[MAGENTA if c == "." else LETTERS[c] for c in row] for row in picture]


def expand_sign(down):
    rows = indexes(SIGN_DOWN)
    return rows if down else list(reversed(rows))


def expand_sign_24(down):
    # Black is the mask of the 24-bit signs: its plate is a dark grey.
    def colour(i):
        return (0, 0, 0) if i == MAGENTA else (1, 1, 1) if i == 0 else PALETTE[i]
    return bmpfile.encode([[colour(i) for i in row] for row in expand_sign(down)])


def event_icons():
    strip = [[] for _ in range(11)]
    for name in ("bell", "recurrence", "exception", "meeting", "key"):
        picture = ICONS[name]
        assert len(picture) == 11 and all(len(row) == 16 for row in picture), name
        for y, row in enumerate(indexes(picture)):
            strip[y] += row
    return bmpfile.encode4(strip, PALETTE)


# The timeline's event picture: a white page framed in dark blue over
# columns 1-10 and rows 0-11, its rows 1-3 a blue band, and two grey text
# lines in rows 6 and 9 (columns 3-8 and 3-6); outside the page it is
# transparent.
def timeline_event():
    frame, band = (0, 51, 153, 255), (51, 102, 204, 255)
    paper, text = (255, 255, 255, 255), (128, 128, 128, 255)

    def pixel(x, y):
        if not 1 <= x <= 10:
            return (0, 0, 0, 0)
        if x in (1, 10) or y in (0, 11):
            return frame
        if 1 <= y <= 3:
            return band
        if (y == 6 and 3 <= x <= 8) or (y == 9 and 3 <= x <= 6):
            return text
        return paper
    return pngfile.encode(12, 12, pixel)


def outputs():
    return {
        "9004_expand_down.bmp": bmpfile.encode4(expand_sign(True), PALETTE),
        "9005_expand_up.bmp": bmpfile.encode4(expand_sign(False), PALETTE),
        "9006_event_icons.bmp": event_icons(),
        "9007_tentative.bmp": tentative_pattern(),
        "9008_tentative_hatch.bmp": tentative_hatch(),
        "9094_expand_down_24.bmp": expand_sign_24(True),
        "9095_expand_up_24.bmp": expand_sign_24(False),
        "tlv_event.png": timeline_event(),
    }


def main(argv):
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "calendar")
    check = "--check" in argv
    stale = []
    os.makedirs(folder, exist_ok=True)
    for name, data in outputs().items():
        path = os.path.join(folder, name)
        if check:
            try:
                with open(path, "rb") as kept:
                    if kept.read() != data:
                        stale.append(name)
            except OSError:
                stale.append(name)
        else:
            with open(path, "wb") as out:
                out.write(data)
    if stale:
        print("not what make_calendar_images.py writes: " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
