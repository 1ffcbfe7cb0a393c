#!/usr/bin/env python3
# Draws the lock screen's logo, the word TESSARO in square block letters:
# logoVazi.png in white for dark themes and logoVazi_inverted.png in near
# black for the light theme, both on a transparent ground. Tessaro's own
# drawing; run from this folder to make the files again.
import struct
import zlib

GLYPHS = {
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
}
WORD = "TESSARO"
CELL = 8   # pixels per glyph dot
GAP = 2    # dots between letters


def png(width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)
    raw = b"".join(b"\x00" + bytes(row) for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def draw(colour):
    dots_w = len(WORD) * 5 + (len(WORD) - 1) * GAP
    width, height = dots_w * CELL, 7 * CELL
    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            dx, dy = x // CELL, y // CELL
            letter, col = divmod(dx, 5 + GAP)
            on = col < 5 and GLYPHS[WORD[letter]][dy][col] == "1"
            row.extend(colour + (255,) if on else (0, 0, 0, 0))
        rows.append(row)
    return png(width, height, rows)


with open("logoVazi.png", "wb") as f:
    f.write(draw((0xFF, 0xFF, 0xFF)))
with open("logoVazi_inverted.png", "wb") as f:
    f.write(draw((0x0F, 0x17, 0x2A)))
