#!/usr/bin/env python3
"""Groestl-512 written straight from the final-round submission document
(Gauravaram, Knudsen, Matusiewicz, Mendel, Rechberger, Schlaeffer, Thomsen:
"Groestl - a SHA-3 candidate", version 2.0.1, the tweaked "Groestl", not
"Groestl-0"), byte matrix by byte matrix, with the AES S-box computed from
its definition (inverse in GF(2^8) followed by the affine map).

Before printing, the script checks itself against the submission
package's ShortMsgKAT_512 entries for Len = 0 and Len = 24 (Msg = 1F877C).

Run once:  python3 groestl512_reference.py > groestl512_vectors.txt
Each output line is "<message hex or -> <digest hex>"; "-" is the empty
message. The last line, "double:616263", is Groestl-512 applied twice to
"abc" (the shape of GroestlCoin's checksum hash).
"""

ROWS, COLS, ROUNDS = 8, 16, 14
SHIFT_P = (0, 1, 2, 3, 4, 5, 6, 11)
SHIFT_Q = (1, 3, 5, 11, 0, 2, 4, 6)
MIX = (2, 2, 3, 4, 5, 3, 5, 7)  # first row of the circulant MixBytes matrix


def gmul(a, b):
    r = 0
    while b:
        if b & 1:
            r ^= a
        a <<= 1
        if a & 0x100:
            a ^= 0x11B
        b >>= 1
    return r


def sbox_entry(x):
    inv = 0
    if x:
        inv = 1
        for _ in range(254):  # x^254 = x^-1
            inv = gmul(inv, x)
    s = inv
    for k in range(1, 5):
        s ^= ((inv << k) | (inv >> (8 - k))) & 0xFF
    return s ^ 0x63


SBOX = [sbox_entry(x) for x in range(256)]


def to_matrix(data):
    return [[data[8 * j + i] for j in range(COLS)] for i in range(ROWS)]


def from_matrix(m):
    return bytes(m[i][j] for j in range(COLS) for i in range(ROWS))


def permute(data, q):
    a = to_matrix(data)
    for r in range(ROUNDS):
        if q:
            for i in range(ROWS):
                for j in range(COLS):
                    a[i][j] ^= 0xFF
            for j in range(COLS):
                a[ROWS - 1][j] ^= (j << 4) ^ r
        else:
            for j in range(COLS):
                a[0][j] ^= (j << 4) ^ r
        a = [[SBOX[v] for v in row] for row in a]
        shift = SHIFT_Q if q else SHIFT_P
        a = [[a[i][(j + shift[i]) % COLS] for j in range(COLS)] for i in range(ROWS)]
        b = [[0] * COLS for _ in range(ROWS)]
        for j in range(COLS):
            for i in range(ROWS):
                v = 0
                for k in range(ROWS):
                    v ^= gmul(MIX[(k - i) % ROWS], a[k][j])
                b[i][j] = v
        a = b
    return from_matrix(a)


def xor(x, y):
    return bytes(p ^ q for p, q in zip(x, y))


def groestl512(msg):
    # Padding: one 1 bit, zeros, the 64-bit block count (1024-bit blocks).
    pad_zero = (-len(msg) * 8 - 65) % 1024
    blocks = (len(msg) * 8 + 65 + pad_zero) // 1024
    padded = msg + b"\x80" + bytes((pad_zero - 7) // 8) + blocks.to_bytes(8, "big")
    assert len(padded) % 128 == 0
    h = bytearray(128)
    h[-2:] = (512).to_bytes(2, "big")
    h = bytes(h)
    for off in range(0, len(padded), 128):
        m = padded[off:off + 128]
        h = xor(xor(permute(xor(h, m), False), permute(m, True)), h)
    return xor(permute(h, False), h)[64:]


def main():
    assert groestl512(b"").hex() == (
        "6d3ad29d279110eef3adbd66de2a0345a77baede1557f5d099fce0c03d6dc2ba"
        "8e6d4a6633dfbd66053c20faa87d1a11f39a7fbe4a6c2f009801370308fc4ad8")
    assert groestl512(bytes.fromhex("1f877c")).hex().startswith(
        "413907c17d8ca9e5477de5491914dc4eb621f35c96267f8e807affc0335dd8f6"
        "781c053ced249ff3c8c5a4d4ac62fe3d9e6660b3")
    messages = [b"", b"abc", bytes.fromhex("1f877c"),
                b"The quick brown fox jumps over the lazy dog"]
    # Lengths around the padding edges: 119 (one padding block), 120..127
    # (two), 128 (a full block absorbed, then one padding block), and longer.
    for n in (1, 63, 64, 118, 119, 120, 121, 127, 128, 129, 200, 247, 248, 255, 256, 257, 1000):
        messages.append(bytes((i * 7 + n) & 0xFF for i in range(n)))
    for m in messages:
        print((m.hex() or "-"), groestl512(m).hex())
    # The double hash of a GroestlCoin Base58Check checksum.
    d = groestl512(groestl512(b"abc"))
    print("double:616263", d.hex())


if __name__ == "__main__":
    main()
