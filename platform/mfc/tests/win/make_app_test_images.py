#!/usr/bin/env python3
"""Writes the small icon, cursor and bitmap of app_test.rc (run by hand; the
files are kept in the tree)."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def write(name, data):
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)


def icon_16x16_32bpp():
    # Blue square with a one-pixel red frame; fully opaque.
    w = h = 16
    header = struct.pack("<IiiHHIIiiII", 40, w, 2 * h, 1, 32, 0, 0, 0, 0, 0, 0)
    pixels = bytearray()
    for y in range(h):  # bottom-up
        for x in range(w):
            edge = x in (0, w - 1) or y in (0, h - 1)
            b, g, r = (0, 0, 255) if edge else (255, 0, 0)
            pixels += bytes((b, g, r, 255))
    mask = bytes(4 * h)  # 16 bits + padding per row, all opaque
    image = header + bytes(pixels) + mask
    directory = struct.pack("<HHH", 0, 1, 1) + struct.pack(
        "<BBBBHHII", w, h, 0, 0, 1, 32, len(image), 6 + 16)
    return directory + image


def cursor_32x32_mono(hot_x, hot_y):
    # A black arrow-like triangle on a transparent ground.
    w = h = 32
    header = struct.pack("<IiiHHIIiiII", 40, w, 2 * h, 1, 1, 0, 0, 0, 0, 2, 0)
    colors = bytes((0, 0, 0, 0, 255, 255, 255, 0))
    xor_rows, and_rows = [], []
    for y in range(h):
        top = h - 1 - y  # rows are stored bottom-up
        xor_bits = 0
        and_bits = 0xFFFFFFFF
        for x in range(w):
            if x <= top and top < 20:
                and_bits &= ~(1 << (31 - x))  # opaque, XOR bit 0: black
        xor_rows.append(struct.pack(">I", xor_bits))
        and_rows.append(struct.pack(">I", and_bits))
    image = header + colors + b"".join(xor_rows) + b"".join(and_rows)
    directory = struct.pack("<HHH", 0, 2, 1) + struct.pack(
        "<BBBBHHII", w, h, 2, 0, hot_x, hot_y, len(image), 6 + 16)
    return directory + image


def bitmap_5x3_24bpp():
    # Row 0 (top): red green blue white black; rows 1 and 2 grey.
    w, h = 5, 3
    top = [(255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 255), (0, 0, 0)]
    grey = [(128, 128, 128)] * w
    rows = [grey, grey, top]  # bottom-up
    stride = (w * 3 + 3) & ~3
    data = bytearray()
    for row in rows:
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        line += bytes(stride - len(line))
        data += line
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    file_header = struct.pack("<2sIHHI", b"BM", 14 + 40 + len(data), 0, 0, 14 + 40)
    return file_header + info + bytes(data)


write("app_test.ico", icon_16x16_32bpp())
write("app_test.cur", cursor_32x32_mono(5, 7))
write("app_test.bmp", bitmap_5x3_24bpp())
