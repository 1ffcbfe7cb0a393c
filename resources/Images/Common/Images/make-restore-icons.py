#!/usr/bin/env python3
# Draws micro-sd.png and qrcode.png, the two pictures of the backup and
# restore pages' tiles: a microSD card with its contacts cut out, and a QR
# code. Square, 1600 x 1600, white on a transparent ground: the pages show
# only their alpha channel, as a silhouette in the theme's text colour. Tessaro's own
# drawings; run from this folder to make the files again.
import struct
import zlib

SIZE = 1600


def write_png(name, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = bytearray()
    for row in rows:
        raw.append(0)
        raw.extend(row)
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    with open(name, "wb") as out:
        out.write(png)


def blank_rows():
    return [bytearray(4 * SIZE) for _ in range(SIZE)]


def fill_span(row, x0, x1, on):
    x0 = max(0, min(SIZE, int(round(x0))))
    x1 = max(0, min(SIZE, int(round(x1))))
    if x1 > x0:
        row[4 * x0:4 * x1] = (b"\xff\xff\xff\xff" if on else b"\x00\x00\x00\x00") * (x1 - x0)


def polygon_spans(points, y):
    # The x ranges inside the polygon on the line y (even-odd rule).
    xs = []
    for i in range(len(points)):
        (ax, ay), (bx, by) = points[i], points[(i + 1) % len(points)]
        if (ay <= y < by) or (by <= y < ay):
            xs.append(ax + (y - ay) * (bx - ax) / (by - ay))
    xs.sort()
    return list(zip(xs[0::2], xs[1::2]))


def micro_sd():
    # The card in units, 11 wide and 15 high: the corner cut at the top
    # left, the step in its left side, eight contacts at the top.
    outline = [(1.2, 0), (11, 0), (11, 15), (0, 15), (0, 6.2), (0.6, 5.6), (0.6, 3.6), (0, 3.0), (0, 1.2)]
    scale = 1400 / 15.0
    left = (SIZE - 11 * scale) / 2
    top = 100
    points = [(left + x * scale, top + y * scale) for x, y in outline]
    contacts = [(2.0 + i * 1.05, 0.9, 2.0 + i * 1.05 + 0.65, 3.9) for i in range(8)]
    rows = blank_rows()
    for y in range(SIZE):
        cy = y + 0.5
        for x0, x1 in polygon_spans(points, cy):
            fill_span(rows[y], x0, x1, True)
        for cx0, cy0, cx1, cy1 in contacts:
            if top + cy0 * scale <= cy < top + cy1 * scale:
                fill_span(rows[y], left + cx0 * scale, left + cx1 * scale, False)
    write_png("micro-sd.png", rows)


def qr_code():
    # A 21-module code: the three finder squares and a fixed scatter of
    # data modules.
    n = 21
    module = 1400 / n
    origin = 100
    on = [[False] * n for _ in range(n)]

    def finder(cx, cy):
        for dy in range(7):
            for dx in range(7):
                ring = dx in (0, 6) or dy in (0, 6)
                core = 2 <= dx <= 4 and 2 <= dy <= 4
                on[cy + dy][cx + dx] = ring or core

    reserved = set()
    for fx, fy in ((0, 0), (n - 7, 0), (0, n - 7)):
        finder(fx, fy)
        for dy in range(-1, 8):
            for dx in range(-1, 8):
                reserved.add((fx + dx, fy + dy))
    seed = 20260719
    for y in range(n):
        for x in range(n):
            seed = (seed * 1103515245 + 12345) & 0x7FFFFFFF
            if (x, y) not in reserved:
                on[y][x] = (seed >> 16) % 2 == 1
    rows = blank_rows()
    for y in range(SIZE):
        my = int((y - origin) // module)
        if not 0 <= my < n:
            continue
        for mx in range(n):
            if on[my][mx]:
                fill_span(rows[y], origin + mx * module, origin + (mx + 1) * module, True)
    write_png("qrcode.png", rows)


micro_sd()
qr_code()
