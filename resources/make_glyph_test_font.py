#!/usr/bin/env python3
"""Writes fonts/GlyphTestFont.ttf: a tiny TrueType font of our own whose
face name is "Segoe MDL2 Assets", so that a test can install it privately
and see the Windows 10 frame take its caption-button glyphs from the real
font query. It has two glyphs: an empty .notdef and a square filling the
whole em box, which every caption-button character (U+E8BB, U+E921 to
U+E923, U+EF2C to U+EF2F) maps to. The bytes are fixed (no time stamps),
so a second run writes the same file; --check compares the kept file with
what this script writes and fails when they differ."""
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "fonts", "GlyphTestFont.ttf")

FAMILY = "Segoe MDL2 Assets"
EM, ASCENT, DESCENT = 1000, 800, 200
# Caption-button characters, as runs of consecutive code points.
RUNS = [(0xE8BB, 0xE8BB), (0xE921, 0xE923), (0xEF2C, 0xEF2F)]


def glyf_and_loca():
    # Glyph 1: one clockwise contour round the em box, four on-curve points.
    points = [(0, -DESCENT), (0, ASCENT), (EM, ASCENT), (EM, -DESCENT)]
    square = struct.pack(">hhhhh", 1, 0, -DESCENT, EM, ASCENT)
    square += struct.pack(">HH", len(points) - 1, 0)  # end point, no instructions
    square += bytes([0x01] * len(points))  # on curve, 16-bit deltas
    last = (0, 0)
    xs, ys = b"", b""
    for x, y in points:
        xs += struct.pack(">h", x - last[0])
        ys += struct.pack(">h", y - last[1])
        last = (x, y)
    square += xs + ys
    square += b"\0" * (-len(square) % 4)
    # .notdef has no outline: its offset equals the next glyph's.
    return square, struct.pack(">III", 0, 0, len(square))


def cmap():
    # One segment per character: a delta maps a run to consecutive glyphs,
    # and here every character takes the same one.
    segments = [(c, c) for first, last in RUNS for c in range(first, last + 1)] + [(0xFFFF, 0xFFFF)]
    n = len(segments)
    search = 2 * (1 << (n.bit_length() - 1))
    ends = b"".join(struct.pack(">H", e) for _, e in segments)
    starts = b"".join(struct.pack(">H", s) for s, _ in segments)
    # Every run to glyph 1; the closing segment maps 0xFFFF to glyph 0.
    deltas = b"".join(struct.pack(">H", (1 - s) & 0xFFFF) for s, _ in segments[:-1]) + struct.pack(">H", 1)
    offsets = b"\0\0" * n
    body = ends + b"\0\0" + starts + deltas + offsets
    sub = struct.pack(">HHHHHHH", 4, 14 + len(body), 0, 2 * n, search, (search // 2).bit_length() - 1, 2 * n - search)
    return struct.pack(">HHHHI", 0, 1, 3, 1, 12) + sub + body


def name():
    texts = {1: FAMILY, 2: "Regular", 3: "ZEL glyph test: " + FAMILY, 4: FAMILY, 5: "Version 1.0",
             6: FAMILY.replace(" ", "")}
    records, strings = b"", b""
    for name_id in sorted(texts):
        data = texts[name_id].encode("utf-16-be")
        records += struct.pack(">HHHHHH", 3, 1, 0x0409, name_id, len(data), len(strings))
        strings += data
    return struct.pack(">HHH", 0, len(texts), 6 + len(records)) + records + strings


def os2():
    first, last = RUNS[0][0], RUNS[-1][1]
    return (struct.pack(">HhHHH", 3, EM, 400, 5, 0)
            + struct.pack(">hhhhhhhhhhh", 650, 700, 0, 140, 650, 700, 0, 480, 50, 250, 0)
            + bytes(10)  # panose
            + struct.pack(">IIII", 0, 1 << 28, 0, 0)  # private use area
            + b"ZEL "
            + struct.pack(">HHH", 0x0040, first, last)
            + struct.pack(">hhhHH", ASCENT, -DESCENT, 0, ASCENT, DESCENT)
            + struct.pack(">II", 1, 0)  # Latin 1, so that ANSI requests match it
            + struct.pack(">hhHHH", 500, 700, 0, 0x20, 1))


def tables(glyf, loca):
    head = struct.pack(">IIIIHHqqhhhhHHhhh", 0x00010000, 0x00010000, 0, 0x5F0F3CF5, 0x000B, EM, 0, 0,
                       0, -DESCENT, EM, ASCENT, 0, 8, 2, 1, 0)
    hhea = struct.pack(">Ihhh" + "H" + "hhh" + "hhh" + "hhhh" + "hH", 0x00010000, ASCENT, -DESCENT, 0, EM,
                       0, 0, EM, 1, 0, 0, 0, 0, 0, 0, 0, 2)
    hmtx = struct.pack(">HhHh", EM, 0, EM, 0)
    maxp = struct.pack(">IHHHHHHHHHHHHHH", 0x00010000, 2, 4, 1, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0)
    post = struct.pack(">IIhhIIIII", 0x00030000, 0, -100, 50, 0, 0, 0, 0, 0)
    return {b"OS/2": os2(), b"cmap": cmap(), b"glyf": glyf, b"head": head, b"hhea": hhea,
            b"hmtx": hmtx, b"loca": loca, b"maxp": maxp, b"name": name(), b"post": post}


def checksum(data):
    data += b"\0" * (-len(data) % 4)
    return sum(struct.unpack(">%dI" % (len(data) // 4), data)) & 0xFFFFFFFF


def font():
    glyf, loca = glyf_and_loca()
    parts = tables(glyf, loca)
    tags = sorted(parts)
    n = len(tags)
    search = 16 * (1 << (n.bit_length() - 1))
    directory = struct.pack(">IHHHH", 0x00010000, n, search, (search // 16).bit_length() - 1, 16 * n - search)
    offset = 12 + 16 * n
    body = b""
    for tag in tags:
        data = parts[tag]
        directory += tag + struct.pack(">III", checksum(data), offset + len(body), len(data))
        body += data + b"\0" * (-len(data) % 4)
    whole = bytearray(directory + body)
    # head's checkSumAdjustment makes the whole file sum to 0xB1B0AFBA.
    head_at = offset + sum(len(parts[t]) + (-len(parts[t]) % 4) for t in tags[:tags.index(b"head")])
    struct.pack_into(">I", whole, head_at + 8, (0xB1B0AFBA - checksum(bytes(whole))) & 0xFFFFFFFF)
    return bytes(whole)


def main():
    data = font()
    if "--check" in sys.argv[1:]:
        with open(OUT, "rb") as f:
            if f.read() != data:
                sys.exit("fonts/GlyphTestFont.ttf differs from what make_glyph_test_font.py writes")
        return
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main()
