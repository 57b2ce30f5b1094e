"""A BMP writer for the resource scripts: 24, 4 or 1 bits per pixel,
bottom-up (standard library only)."""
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


def encode4(rows, palette):
    """rows: the picture's rows from the top, each a list of indexes into
    palette (at most 16 (r, g, b) entries); 4 bits per pixel, bottom-up."""
    assert len(palette) <= 16
    width = len(rows[0])
    stride = ((width + 1) // 2 + 3) & ~3
    body = b""
    for row in reversed(rows):  # bottom-up
        line = bytearray()
        for x in range(0, width, 2):
            high = row[x]
            low = row[x + 1] if x + 1 < width else 0
            line.append((high << 4) | low)
        body += bytes(line) + b"\0" * (stride - len(line))
    colours = b"".join(bytes((b, g, r, 0)) for (r, g, b) in palette)
    colours += b"\0" * (4 * (16 - len(palette)))
    header = struct.pack("<IiiHHIIiiII", 40, width, len(rows), 1, 4, 0, len(body), 2835, 2835, 16, 0)
    offset = 14 + len(header) + len(colours)
    return b"BM" + struct.pack("<IHHI", offset + len(body), 0, 0, offset) + header + colours + body


def encode1(rows, palette):
    """rows: the picture's rows from the top, each a list of 0 and 1
    (indexes into palette, two (r, g, b) entries); 1 bit per pixel, the
    leftmost pixel in the highest bit, bottom-up."""
    assert len(palette) == 2
    width = len(rows[0])
    stride = ((width + 7) // 8 + 3) & ~3
    body = b""
    for row in reversed(rows):  # bottom-up
        line = bytearray((width + 7) // 8)
        for x, bit in enumerate(row):
            if bit:
                line[x // 8] |= 0x80 >> (x % 8)
        body += bytes(line) + b"\0" * (stride - len(line))
    colours = b"".join(bytes((b, g, r, 0)) for (r, g, b) in palette)
    header = struct.pack("<IiiHHIIiiII", 40, width, len(rows), 1, 1, 0, len(body), 2835, 2835, 2, 0)
    offset = 14 + len(header) + len(colours)
    return b"BM" + struct.pack("<IHHI", offset + len(body), 0, 0, offset) + header + colours + body
