#!/usr/bin/env python3
"""Writes the Schedule's own pictures into schedule/: the blend scratch
bitmap (102_blend.bmp, 8 x 9, 4 bits per pixel: its pixels are overwritten
before every use, so they only need to exist), the tree's two check-box
frames (101_checkbox.bmp, 22 x 11: unchecked, checked), the tree's three
item images on magenta (104_tree.bmp, 48 x 15: group, entity, appointment),
the padlock of locked
appointments (13202_lock.png, 32 x 38) and the diagonal COPY banner of an
appointment dragged as a copy (13201_copy.png, 64 x 64), all drawn by rule.
The outputs are kept in the tree; --check compares them with what the
script writes."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bmpfile  # noqa: E402
import pngfile  # noqa: E402


def blend_bitmap():
    palette = [(0, 0, 0), (255, 255, 255)]
    return bmpfile.encode4([[(x + y) % 2 for x in range(8)] for y in range(9)], palette)


def check_boxes():
    """Two 11 x 11 boxes side by side: a dark frame on white, the second
    with a check mark."""
    frame, fill, mark = (64, 64, 64), (255, 255, 255), (20, 90, 20)
    ticks = {(2, 5), (3, 6), (4, 7), (5, 6), (6, 5), (7, 4), (8, 3),
             (2, 6), (3, 7), (4, 8), (5, 7), (6, 6), (7, 5), (8, 4)}

    def pixel(x, y):
        u = x % 11
        if u in (0, 10) or y in (0, 10):
            return frame
        if x >= 11 and (u, y) in ticks:
            return mark
        return fill
    return bmpfile.encode([[pixel(x, y) for x in range(22)] for y in range(11)])


def tree_images():
    """Three 16 x 15 cells on magenta: a folder (group), a person (entity)
    and a page with lines (appointment)."""
    magenta = (255, 0, 255)
    folder, folder_dark = (236, 196, 80), (150, 110, 20)
    skin, shirt, outline = (240, 200, 160), (60, 110, 190), (40, 40, 60)
    page, line = (255, 255, 255), (90, 120, 170)

    def group(x, y):
        if 2 <= y <= 3 and 1 <= x <= 6:
            return folder_dark
        if 4 <= y <= 12 and 1 <= x <= 14:
            return folder_dark if y in (4, 12) or x in (1, 14) else folder
        return magenta

    def entity(x, y):
        if (x - 7.5) ** 2 + (y - 4) ** 2 <= 7:
            return outline if (x - 7.5) ** 2 + (y - 4) ** 2 > 4 else skin
        if 8 <= y <= 13 and abs(x - 7.5) <= 1 + (y - 8):
            return shirt
        return magenta

    def appointment(x, y):
        if 3 <= x <= 12 and 1 <= y <= 13:
            if x in (3, 12) or y in (1, 13):
                return outline
            if y in (4, 7, 10) and 5 <= x <= 10:
                return line
            return page
        return magenta
    cells = (group, entity, appointment)
    return bmpfile.encode([[cells[x // 16](x % 16, y) for x in range(48)] for y in range(15)])


def padlock():
    """A brass body with a dark outline and keyhole under a grey shackle."""
    outline, brass, shine = (70, 50, 10, 255), (214, 168, 52, 255), (246, 214, 120, 255)
    steel, steel_dark, hole = (150, 150, 158, 255), (80, 80, 88, 255), (40, 28, 6, 255)

    def in_body(x, y, inset=0):
        left, top, right, bottom, r = 2 + inset, 16 + inset, 29 - inset, 37 - inset, 3
        if not (left <= x <= right and top <= y <= bottom):
            return False
        cx = min(max(x, left + r), right - r)
        cy = min(max(y, top + r), bottom - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r

    def pixel(x, y):
        if in_body(x, y):
            if not in_body(x, y, 1):
                return outline
            if math.hypot(x - 15.5, y - 24.5) <= 3 or (14.5 <= x <= 16.5 and 24 <= y <= 32):
                return hole
            return shine if y < 20 else brass
        # The shackle: a half ring over the body with two legs into it.
        d = math.hypot(x - 15.5, y - 13.5)
        ring = 7.5 <= d <= 12 and y <= 13.5
        legs = (3.5 <= x <= 8 or 23 <= x <= 27.5) and 13.5 < y < 17
        if ring or legs:
            edge = d < 8.5 or d > 11 if ring else x < 4.5 or 7 < x < 24 or x > 26.5
            return steel_dark if edge else steel
        return (0, 0, 0, 0)
    return 32, 38, pixel


FONT = {  # 5 x 7 letters
    "C": [".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "P": ["####.", "#...#", "#...#", "####.", "#....", "#....", "#...."],
    "Y": ["#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."],
}


def copy_banner():
    """A red band from the bottom-left to the top-right corner with the
    word COPY in white letters along it."""
    word, scale = "COPY", 2.4
    text_length = (len(word) * 6 - 1) * scale
    diagonal = 63 * math.sqrt(2)
    u0 = (diagonal - text_length) / 2
    band, rim, letter = (200, 16, 16, 210), (120, 0, 0, 230), (255, 255, 255, 255)

    def is_letter(u, v):
        col, row = int((u - u0) // scale), int((v + 8.4) // scale)
        if not (0 <= row < 7 and u >= u0):
            return False
        index, within = divmod(col, 6)
        return index < len(word) and within < 5 and FONT[word[index]][row][within] == "#"

    def pixel(x, y):
        # u runs along the band, v across it (negative towards the top left);
        # a letter pixel is one that the rotated glyphs cover by a third.
        u = (x + (63 - y)) / math.sqrt(2)
        v = (x - (63 - y)) / math.sqrt(2)
        if abs(v) > 10:
            return (0, 0, 0, 0)
        if abs(v) > 8.5:
            return rim
        covered = 0
        for i in range(4):
            for j in range(4):
                sx, sy = x + (i + 0.5) / 4 - 0.5, y + (j + 0.5) / 4 - 0.5
                covered += is_letter((sx + (63 - sy)) / math.sqrt(2), (sx - (63 - sy)) / math.sqrt(2))
        return letter if covered >= 6 else band
    return 64, 64, pixel


def outputs():
    return {
        "101_checkbox.bmp": check_boxes(),
        "102_blend.bmp": blend_bitmap(),
        "104_tree.bmp": tree_images(),
        "13202_lock.png": pngfile.encode(*padlock()),
        "13201_copy.png": pngfile.encode(*copy_banner()),
    }


def main(argv):
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "schedule")
    check = "--check" in argv
    stale = []
    os.makedirs(folder, exist_ok=True)
    for name, data in outputs().items():
        path = os.path.join(folder, name)
        if check:
            with open(path, "rb") as kept:
                if kept.read() != data:
                    stale.append(name)
        else:
            with open(path, "wb") as out:
                out.write(data)
    if stale:
        print("not what make_schedule_images.py writes: " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
