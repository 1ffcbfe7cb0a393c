#!/usr/bin/env python3
"""Reference gradients for tst_gradient, written from the gradient's integer
arithmetic alone (exact Python integers, division truncated toward zero as
in C), independent of the C++ filler.

Each case is written as <name>.bin (row by row, each pixel as the bytes
alpha, red, green, blue) and listed in gradients.txt with its size, colours,
dithering flag and the SHA-256 of those bytes. Cases too large to commit are
listed with "-" in place of the file name and checked by their hash alone.

Run from this folder: python3 make_gradients.py
"""
import hashlib

CASES = [
    # name, width, height, from ARGB, to ARGB, dithered, keep bytes
    ("black_white_3rows", 4, 3, 0xFF000000, 0xFFFFFFFF, False, True),
    ("plain_7x5", 7, 5, 0xFF102030, 0x80F0E0D0, False, True),
    ("dithered_37x23", 37, 23, 0x80FF7F00, 0x20003CFF, True, True),
    ("dithered_long_16x300", 16, 300, 0xFF000000, 0xFFFFFFFF, True, True),
    # The fill behind a 40x20 rectangle turned by 90 degrees.
    ("dithered_20x40", 20, 40, 0xFF102030, 0xC0F0E0D0, True, True),
    ("dithered_one_row", 9, 1, 0x7F336699, 0xFFFFFFFF, True, True),
    ("dithered_one_column", 1, 50, 0x00000000, 0xFF0A0B0C, True, True),
    # Taller than a 32-bit product y * 65280 can hold.
    ("plain_tall_3x70000", 3, 70000, 0xFF000000, 0x00FFFFFF, False, False),
    ("dithered_tall_2x40000", 2, 40000, 0x10FF0000, 0xF000FF80, True, False),
]


def tdiv(a, b):
    """Integer division truncated toward zero, as C does it."""
    q = abs(a) // abs(b)
    return q if (a >= 0) == (b > 0) else -q


def channels(argb):
    return [(argb >> 24) & 0xFF, (argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF]


def target(s, e, y, h):
    if h == 1:
        return s * 256
    return s * 256 + tdiv(y * (e * 256 - s * 256), h - 1)


def fill(w, h, frm, to, dithered):
    s, e = channels(frm), channels(to)
    out = bytearray(w * h * 4)
    err = [[[0] * 4 for _ in range(w)] for _ in range(2)]
    for y in range(h):
        t = [target(s[c], e[c], y, h) for c in range(4)]
        cur, nxt = err[0], [[0] * 4 for _ in range(w)]
        for x in range(w):
            for c in range(4):
                if not dithered:
                    o = t[c] // 256
                else:
                    a = cur[x][c]
                    assert -128 <= a <= 127
                    v = t[c] + a
                    o = (v + 128) // 256
                    r = v - 256 * o
                    assert 0 <= o <= 255 and -128 <= r <= 127
                    if x + 1 < w:
                        cur[x + 1][c] += tdiv(7 * r, 16)
                    if y + 1 < h:
                        if x > 0:
                            nxt[x - 1][c] += tdiv(3 * r, 16)
                        nxt[x][c] += tdiv(5 * r, 16)
                        if x + 1 < w:
                            nxt[x + 1][c] += tdiv(r, 16)
                out[(y * w + x) * 4 + c] = o
        err[0] = nxt
    return bytes(out)


def main():
    lines = ["# name width height from to dithered sha256 (made by make_gradients.py)"]
    for name, w, h, frm, to, dithered, keep in CASES:
        data = fill(w, h, frm, to, dithered)
        digest = hashlib.sha256(data).hexdigest()
        file = name + ".bin" if keep else "-"
        if keep:
            with open(file, "wb") as f:
                f.write(data)
        lines.append(f"{file} {w} {h} {frm:08x} {to:08x} {int(dithered)} {digest}")
    with open("gradients.txt", "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
