#!/usr/bin/env python3
"""Writes the Schedule's own pictures into schedule/: the blend scratch
bitmap (102_blend.bmp, 8 x 9, 4 bits per pixel: its pixels are overwritten
before every use, so they only need to exist), the padlock of locked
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
        "102_blend.bmp": blend_bitmap(),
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
