#!/usr/bin/env python3
# Draws Pelko2.png, the picture of an NFT that has none or whose picture
# does not load: a hexagonal token with a diamond inside, on a dark violet
# ground. Tessaro's own drawing; run from this folder to make the file again.
import math
import struct
import zlib

W = H = 128
BG = (0x2E, 0x26, 0x45)
FG = (0x9D, 0x8C, 0xD6)


def in_hexagon(cx, cy, r):
    x, y = abs(cx - 64), abs(cy - 64)
    return y <= r * math.sqrt(3) / 2 and x * math.sqrt(3) / 2 + y / 2 <= r * math.sqrt(3) / 2


def pixel(x, y):
    cx, cy = x + 0.5, y + 0.5
    # The token's rim: a hexagon ring 6 px wide.
    if in_hexagon(cx, cy, 46) and not in_hexagon(cx, cy, 40):
        return FG
    # The diamond in its middle.
    if abs(cx - 64) + abs(cy - 64) <= 18:
        return FG
    return BG


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


rows = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(W)) for y in range(H))
png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 2, 0, 0, 0))
       + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
with open("Pelko2.png", "wb") as f:
    f.write(png)
