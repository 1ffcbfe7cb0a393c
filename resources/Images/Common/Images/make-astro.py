#!/usr/bin/env python3
# Draws astro.png, the price history's picture for a currency without
# market data: an astronaut seen from behind, looking into a swirling
# purple and orange portal, on a transparent ground. Tessaro's own drawing;
# run from this folder to make the file again.
import math
import struct
import zlib

W, H = 426, 559
PURPLE = (0x8D, 0x63, 0xED)
ORANGE = (0xFF, 0x9B, 0x25)
SUIT = (0xE8, 0xEA, 0xF0)
SHADE = (0xA9, 0xAE, 0xC2)
VISOR = (0x2A, 0x2D, 0x45)

PCX, PCY, PR = 213.0, 230.0, 170.0   # the portal
HCX, HCY, HR = 213.0, 392.0, 42.0    # the helmet


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def in_ellipse(x, y, cx, cy, rx, ry):
    return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def astronaut(x, y):
    # Backpack and body, then the helmet over them; arms at the sides.
    if in_ellipse(x, y, HCX, HCY, HR, HR):
        if in_ellipse(x, y, HCX + 10, HCY - 12, 14, 9):
            return SUIT
        return SHADE if x > HCX + 22 else SUIT
    if in_ellipse(x, y, HCX, 480, 62, 78) and y < 552:
        if abs(x - HCX) < 34 and 438 < y < 505:
            return SHADE
        return SUIT
    for side in (-1, 1):
        if in_ellipse(x, y, HCX + side * 70, 470, 17, 52) and y < 540:
            return SHADE
    return None


def portal(x, y):
    dx, dy = x - PCX, y - PCY
    r = math.hypot(dx, dy)
    if r > PR:
        return None
    # Spiral bands: the angle turns with the distance from the centre.
    a = math.atan2(dy, dx) + r / 28.0
    band = 0.5 + 0.5 * math.sin(3 * a)
    colour = mix(PURPLE, ORANGE, band)
    # Darker towards the eye of the portal, a soft rim outside.
    depth = min(1.0, r / PR)
    colour = mix(VISOR, colour, 0.35 + 0.65 * depth)
    alpha = 255 if r < PR - 6 else int(255 * (PR - r) / 6)
    return colour + (alpha,)


def pixel(x, y):
    cx, cy = x + 0.5, y + 0.5
    suit = astronaut(cx, cy)
    if suit is not None:
        return suit + (255,)
    ring = portal(cx, cy)
    if ring is not None:
        return ring
    return (0, 0, 0, 0)


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


rows = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(W)) for y in range(H))
png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 6, 0, 0, 0))
       + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
with open("astro.png", "wb") as f:
    f.write(png)
