#!/usr/bin/env python3
# Draws imagePlaceholder.png, the picture shown in place of an image that
# cannot be loaded: a framed landscape (sun and hills) on a slate ground.
# Tessaro's own drawing; run from this folder to make the file again.
import struct
import zlib

W = H = 128
BG = (0x3A, 0x41, 0x50)
FG = (0xA9, 0xB1, 0xC2)


def pixel(x, y):
    cx, cy = x + 0.5, y + 0.5
    # The frame: 6 px wide around (20, 28)-(108, 100).
    inside_outer = 20 <= cx <= 108 and 28 <= cy <= 100
    inside_inner = 26 <= cx <= 102 and 34 <= cy <= 94
    if inside_outer and not inside_inner:
        return FG
    # The sun.
    if (cx - 48) ** 2 + (cy - 52) ** 2 <= 81:
        return FG
    # Two hills on the frame's floor.
    if inside_inner and cy >= 94 - max(0, 30 - abs(cx - 56)) * 1.0:
        return FG
    if inside_inner and cy >= 94 - max(0, 20 - abs(cx - 84)) * 1.0:
        return FG
    return BG


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


rows = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(W)) for y in range(H))
png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 2, 0, 0, 0))
       + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
with open("imagePlaceholder.png", "wb") as f:
    f.write(png)
