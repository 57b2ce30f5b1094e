#!/usr/bin/env python3
"""Writes the calendar's own pictures into calendar/: so far the busy
pattern of tentative events (9007_tentative.bmp, 8 x 8, 24 bits per
pixel: blue with white diagonal bands two pixels wide; row r from the
top is white at columns (1 - r) mod 8 and (2 - r) mod 8), drawn by rule.
Each picture is one entry of outputs(). The outputs are kept in the
tree; --check compares them with what the script writes."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import bmpfile  # noqa: E402


def tentative_pattern():
    blue, white = (0, 0, 255), (255, 255, 255)

    def pixel(x, y):
        return white if x in ((1 - y) % 8, (2 - y) % 8) else blue
    return bmpfile.encode([[pixel(x, y) for x in range(8)] for y in range(8)])


def outputs():
    return {
        "9007_tentative.bmp": tentative_pattern(),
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
