"""A BMP writer for the resource scripts: 24 bits per pixel, bottom-up
(standard library only)."""
import struct


def encode(rows):
    """rows: the picture's rows from the top, each a list of (r, g, b)."""
    width = len(rows[0])
    stride = (width * 3 + 3) & ~3
    body = b""
    for row in reversed(rows):  # bottom-up
        line = b"".join(bytes((b, g, r)) for (r, g, b) in row)
        body += line + b"\0" * (stride - len(line))
    header = struct.pack("<IiiHHIIiiII", 40, width, len(rows), 1, 24, 0, len(body), 2835, 2835, 0, 0)
    offset = 14 + len(header)
    return b"BM" + struct.pack("<IHHI", offset + len(body), 0, 0, offset) + header + body
