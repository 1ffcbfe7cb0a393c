#!/usr/bin/env python3
"""RIPEMD-256 written from Dobbertin, Bosselaers and Preneel, "RIPEMD-160:
A Strengthened Version of RIPEMD" (1996) and the authors' RIPEMD page, which
defines RIPEMD-256 as RIPEMD-128 with two separate chaining halves and one
swapped register between the lines after each round.

The word-selection and shift tables are shared with RIPEMD-160, so before
printing anything the script rebuilds RIPEMD-160 from the same tables (plus
its fifth round) and checks it against hashlib's RIPEMD-160; the RIPEMD-256
digests of "" and "abc" are then checked against the values on the
authors' page.

Run once:  python3 ripemd256_reference.py > ripemd256_vectors.txt
Each output line is "<message hex or -> <digest hex>", apart from the
marked lines at the end (see main()).
"""
import hashlib
import struct

M = 0xFFFFFFFF

R_L = [list(range(16)),
       [7, 4, 13, 1, 10, 6, 15, 3, 12, 0, 9, 5, 2, 14, 11, 8],
       [3, 10, 14, 4, 9, 15, 8, 1, 2, 7, 0, 6, 13, 11, 5, 12],
       [1, 9, 11, 10, 0, 8, 12, 4, 13, 3, 7, 15, 14, 5, 6, 2],
       [4, 0, 5, 9, 7, 12, 2, 10, 14, 1, 3, 8, 11, 6, 15, 13]]
R_R = [[5, 14, 7, 0, 9, 2, 11, 4, 13, 6, 15, 8, 1, 10, 3, 12],
       [6, 11, 3, 7, 0, 13, 5, 10, 14, 15, 8, 12, 4, 9, 1, 2],
       [15, 5, 1, 3, 7, 14, 6, 9, 11, 8, 12, 2, 10, 0, 4, 13],
       [8, 6, 4, 1, 3, 11, 15, 0, 5, 12, 2, 13, 9, 7, 10, 14],
       [12, 15, 10, 4, 1, 5, 8, 7, 6, 2, 13, 14, 0, 3, 9, 11]]
S_L = [[11, 14, 15, 12, 5, 8, 7, 9, 11, 13, 14, 15, 6, 7, 9, 8],
       [7, 6, 8, 13, 11, 9, 7, 15, 7, 12, 15, 9, 11, 7, 13, 12],
       [11, 13, 6, 7, 14, 9, 13, 15, 14, 8, 13, 6, 5, 12, 7, 5],
       [11, 12, 14, 15, 14, 15, 9, 8, 9, 14, 5, 6, 8, 6, 5, 12],
       [9, 15, 5, 11, 6, 8, 13, 12, 5, 12, 13, 14, 11, 8, 5, 6]]
S_R = [[8, 9, 9, 11, 13, 15, 15, 5, 7, 7, 8, 11, 14, 14, 12, 6],
       [9, 13, 15, 7, 12, 8, 9, 11, 7, 7, 12, 7, 6, 15, 13, 11],
       [9, 7, 15, 11, 8, 6, 6, 14, 12, 13, 5, 14, 13, 13, 7, 5],
       [15, 5, 8, 11, 14, 14, 6, 14, 6, 9, 12, 9, 12, 5, 15, 8],
       [8, 5, 12, 9, 12, 5, 14, 6, 8, 13, 6, 5, 15, 13, 11, 11]]

F = [lambda x, y, z: x ^ y ^ z,
     lambda x, y, z: (x & y) | (~x & z),
     lambda x, y, z: (x | ~y) ^ z,
     lambda x, y, z: (x & z) | (y & ~z),
     lambda x, y, z: x ^ (y | ~z)]


def rol(x, n):
    x &= M
    return ((x << n) | (x >> (32 - n))) & M


def pad(msg, counted=None):
    # counted: the byte count the length field claims, when it differs from
    # len(msg) (to reach the high word of the field without gigabytes).
    n = len(msg)
    total = n if counted is None else counted
    return msg + b"\x80" + bytes((55 - n) % 64) + struct.pack("<Q", (8 * total) % 2**64)


def ripemd160(msg):
    kl = [0, 0x5A827999, 0x6ED9EBA1, 0x8F1BBCDC, 0xA953FD4E]
    kr = [0x50A28BE6, 0x5C4DD124, 0x6D703EF3, 0x7A6D76E9, 0]
    h = [0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0]
    p = pad(msg)
    for off in range(0, len(p), 64):
        x = struct.unpack("<16I", p[off:off + 64])
        al, bl, cl, dl, el = h
        ar, br, cr, dr, er = h
        for rnd in range(5):
            for j in range(16):
                t = (rol(al + F[rnd](bl, cl, dl) + x[R_L[rnd][j]] + kl[rnd], S_L[rnd][j]) + el) & M
                al, el, dl, cl, bl = el, dl, rol(cl, 10), bl, t
                t = (rol(ar + F[4 - rnd](br, cr, dr) + x[R_R[rnd][j]] + kr[rnd], S_R[rnd][j]) + er) & M
                ar, er, dr, cr, br = er, dr, rol(cr, 10), br, t
        t = (h[1] + cl + dr) & M
        h[1] = (h[2] + dl + er) & M
        h[2] = (h[3] + el + ar) & M
        h[3] = (h[4] + al + br) & M
        h[4] = (h[0] + bl + cr) & M
        h[0] = t
    return struct.pack("<5I", *h)


def ripemd256(msg, counted=None):
    kl = [0, 0x5A827999, 0x6ED9EBA1, 0x8F1BBCDC]
    kr = [0x50A28BE6, 0x5C4DD124, 0x6D703EF3, 0]
    h = [0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476,
         0x76543210, 0xFEDCBA98, 0x89ABCDEF, 0x01234567]
    p = pad(msg, counted)
    for off in range(0, len(p), 64):
        x = struct.unpack("<16I", p[off:off + 64])
        left = h[0:4]
        right = h[4:8]
        for rnd in range(4):
            for j in range(16):
                a, b, c, d = left
                t = rol(a + F[rnd](b, c, d) + x[R_L[rnd][j]] + kl[rnd], S_L[rnd][j])
                left = [d, t, b, c]
                a, b, c, d = right
                t = rol(a + F[3 - rnd](b, c, d) + x[R_R[rnd][j]] + kr[rnd], S_R[rnd][j])
                right = [d, t, b, c]
            # After round rnd+1 register rnd (A, B, C, D) changes lines.
            left[rnd], right[rnd] = right[rnd], left[rnd]
        h = [(h[i] + left[i]) & M for i in range(4)] + [(h[4 + i] + right[i]) & M for i in range(4)]
    return struct.pack("<8I", *h)


def self_check():
    for n in range(0, 300, 7):
        m = bytes(range(256)) * 2
        m = m[:n]
        assert ripemd160(m) == hashlib.new("ripemd160", m).digest(), n
    assert ripemd256(b"").hex() == "02ba4c4e5f8ecd1877fc52d64d30e37a2d9774fb1e5d026380ae0168e3c5522d"
    assert ripemd256(b"abc").hex() == "afbd6e228b9d8cbbcef5ca2d03e6dba10ac0bc7dcbe4680e1e42d2e975459b65"


def main():
    self_check()
    messages = [b"", b"a", b"abc", b"message digest", b"abcdefghijklmnopqrstuvwxyz",
                b"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
                b"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
                b"1234567890" * 8]
    for n in (55, 56, 63, 64, 65, 119, 120, 127, 128, 129, 1000):
        messages.append(bytes((i * 13 + n) & 0xFF for i in range(n)))
    for m in messages:
        print((m.hex() or "-"), ripemd256(m).hex())
    print("a*1000000", ripemd256(b"a" * 1000000).hex())
    # "counted:<bytes>:<message hex>": the chaining values still at their
    # start, but the byte counter already at <bytes> minus the message
    # length (a multiple of 64), so the length field carries bits into its
    # high word: 2^29 bytes and more, and past 2^32 bytes.
    for counted in (0x20000003, 0x1FFFFFFC3, 0x123456789A):
        msg = b"abc" if counted % 64 == 3 else bytes(range(counted % 64))
        print("counted:%x:%s" % (counted, msg.hex() or "-"), ripemd256(msg, counted).hex())


if __name__ == "__main__":
    main()
