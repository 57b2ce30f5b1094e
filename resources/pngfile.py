"""A PNG writer for the resource scripts: 8-bit RGBA, no filtering (standard
library only)."""
import struct
import zlib


def _chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def encode(width, height, pixel):
    """pixel(x, y) answers (r, g, b, a)."""
    raw = bytearray()
    for y in range(height):
        raw.append(0)
        for x in range(width):
            raw.extend(pixel(x, y))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header) + _chunk(b"IDAT", zlib.compress(bytes(raw), 9)) +
            _chunk(b"IEND", b""))


def from_rows(rows, colours):
    """(width, height, pixel) of a picture drawn in characters: each one a
    key of colours, '.' transparent."""
    width, height = len(rows[0]), len(rows)
    assert all(len(row) == width for row in rows), rows

    def pixel(x, y):
        c = rows[y][x]
        return (0, 0, 0, 0) if c == "." else colours[c]
    return width, height, pixel
