#!/usr/bin/env python3
"""Writes the icon (16, 32 and 48 pixels), cursor and 32-bit bitmap of the
resource manager's stand-in modules (run by hand; the files are kept in the
tree)."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def write(name, data):
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)


def dib_32(w, h, colour, icon):
    # Bottom-up 32-bit pixels; an icon's height counts the mask too.
    header = struct.pack("<IiiHHIIiiII", 40, w, 2 * h if icon else h, 1, 32, 0, 0, 0, 0, 0, 0)
    b, g, r = colour
    pixels = bytes((b, g, r, 255)) * (w * h)
    mask = bytes(((w + 31) // 32) * 4 * h) if icon else b""
    return header + pixels + mask


def icon_file(sizes):
    # One member per size, each a square of its own colour.
    colours = {16: (255, 0, 0), 32: (0, 255, 0), 48: (0, 0, 255)}
    images = [dib_32(s, s, colours[s], True) for s in sizes]
    offset = 6 + 16 * len(sizes)
    directory = struct.pack("<HHH", 0, 1, len(sizes))
    for s, image in zip(sizes, images):
        directory += struct.pack("<BBBBHHII", s, s, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    return directory + b"".join(images)


def cursor_file():
    w = h = 32
    header = struct.pack("<IiiHHIIiiII", 40, w, 2 * h, 1, 1, 0, 0, 0, 0, 0, 0)
    palette = bytes((0, 0, 0, 0, 255, 255, 255, 0))
    xor = bytes(4 * h)
    andmask = bytes([0xFF]) * (4 * h)
    image = header + palette + xor + andmask
    directory = struct.pack("<HHH", 0, 2, 1) + struct.pack(
        "<BBBBHHII", w, h, 2, 0, 3, 5, len(image), 6 + 16)
    return directory + image


def bitmap_file(w, h):
    # Top row red, the rest grey, alpha 0x80.
    rows = []
    for y in range(h):  # bottom-up: the last row written is the top one
        top = y == h - 1
        rows.append((bytes((0, 0, 255, 0x80)) if top else bytes((128, 128, 128, 0x80))) * w)
    pixels = b"".join(rows)
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 32, 0, len(pixels), 0, 0, 0, 0)
    header = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    return header + info + pixels


write("standin.ico", icon_file([16, 32, 48]))
write("standin.cur", cursor_file())
write("standin32.bmp", bitmap_file(48, 15))
