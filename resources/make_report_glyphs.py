#!/usr/bin/env python3
"""Writes the report's glyph strip (report/ReportGlyphs.bmp): eleven 12 x 12
pictures side by side, 132 x 12, 24 bits per pixel, on magenta (the
transparent colour): minus, plus, check box unchecked, checked, disabled
unchecked, disabled checked, arrow right, arrow left, third state, closed
padlock, open padlock. Run it again only to change the pictures; the BMP is
kept in the tree."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bmpfile  # noqa: E402

W, H, COUNT = 12, 12, 11
MAGENTA = (255, 0, 255)
BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
GREY = (128, 128, 128)
LIGHT = (192, 192, 192)
DARK = (64, 64, 64)
GOLD = (200, 160, 40)


def blank():
    return [[MAGENTA] * W for _ in range(H)]


def box(p, x0, y0, x1, y1, rim, face):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            p[y][x] = rim if x in (x0, x1) or y in (y0, y1) else face


def button(sign):
    p = blank()
    box(p, 1, 1, 9, 9, GREY, WHITE)
    for x in range(3, 8):
        p[5][x] = BLACK
    if sign == "+":
        for y in range(3, 8):
            p[y][5] = BLACK
    return p


def check(checked, enabled, third=False):
    p = blank()
    box(p, 0, 0, 10, 10, GREY if enabled else LIGHT, WHITE if enabled else LIGHT)
    mark = BLACK if enabled else GREY
    if third:
        for y in range(3, 8):
            for x in range(3, 8):
                p[y][x] = GREY
    elif checked:
        for i, (x, y) in enumerate([(2, 5), (3, 6), (4, 7), (5, 6), (6, 5), (7, 4), (8, 3)]):
            p[y][x] = mark
            p[y - 1][x] = mark
    return p


def arrow(right):
    p = blank()
    for i in range(4):
        for y in range(5 - i, 6 + i + 1):
            x = 7 - i if right else 4 + i
            p[y][x] = BLACK
    return p


def padlock(closed):
    p = blank()
    box(p, 2, 5, 9, 11, DARK, GOLD)
    for y in range(1, 5):
        p[y][3] = DARK
        p[y][8 if closed else 10 if y > 1 else 9] = DARK if closed or y < 3 else MAGENTA
    for x in range(4, 8):
        p[0][x] = DARK
    if not closed:
        p[0][8] = DARK
        p[1][9] = DARK
    p[8][5] = p[8][6] = BLACK
    return p


def strip():
    pics = [button("-"), button("+"), check(False, True), check(True, True),
            check(False, False), check(True, False), arrow(True), arrow(False),
            check(False, True, third=True), padlock(True), padlock(False)]
    return [sum((pic[y] for pic in pics), []) for y in range(H)]


def main():
    out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "report")
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "ReportGlyphs.bmp"), "wb") as f:
        f.write(bmpfile.encode(strip()))
    return 0


if __name__ == "__main__":
    sys.exit(main())
