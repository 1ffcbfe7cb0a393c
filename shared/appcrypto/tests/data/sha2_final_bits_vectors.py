#!/usr/bin/env python3
# Generates the SHA-224/SHA-256 digests of messages whose length is not a whole
# number of bytes (SHA256FinalBits / SHA224FinalBits), for
# sha2_hmac_hkdf_test.cpp. hashlib only hashes whole bytes, so the digests come
# from a from-the-definition SHA-2 (FIPS 180-4, sections 5.1.1 and 6.2) that is
# first checked against hashlib on whole-byte messages.
# Run once: python3 sha2_final_bits_vectors.py; the output was pasted into the
# test's table.
import hashlib

K = [
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2]
H224 = [0xc1059ed8, 0x367cd507, 0x3070dd17, 0xf70e5939, 0xffc00b31, 0x68581511, 0x64f98fa7, 0xbefa4fa4]
H256 = [0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19]
M32 = 0xffffffff


def rotr(x, n):
    return ((x >> n) | (x << (32 - n))) & M32


def sha2(bits, h0, words):
    """bits: the message as a string of '0'/'1'."""
    length = len(bits)
    bits += '1'
    bits += '0' * ((448 - len(bits)) % 512)
    bits += format(length, '064b')
    h = list(h0)
    for start in range(0, len(bits), 512):
        w = [int(bits[start + 32 * t:start + 32 * t + 32], 2) for t in range(16)]
        for t in range(16, 64):
            s0 = rotr(w[t - 15], 7) ^ rotr(w[t - 15], 18) ^ (w[t - 15] >> 3)
            s1 = rotr(w[t - 2], 17) ^ rotr(w[t - 2], 19) ^ (w[t - 2] >> 10)
            w.append((w[t - 16] + s0 + w[t - 7] + s1) & M32)
        a, b, c, d, e, f, g, hh = h
        for t in range(64):
            t1 = (hh + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + ((e & f) ^ (~e & g)) + K[t] + w[t]) & M32
            t2 = ((rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c))) & M32
            a, b, c, d, e, f, g, hh = (t1 + t2) & M32, a, b, c, (d + t1) & M32, e, f, g
        h = [(x + y) & M32 for x, y in zip(h, [a, b, c, d, e, f, g, hh])]
    return ''.join(format(x, '08x') for x in h[:words])


def tobits(data):
    return ''.join(format(b, '08b') for b in data)


for m in [b'', b'abc', b'a' * 55, b'a' * 56, b'a' * 64, bytes(range(200))]:
    assert sha2(tobits(m), H256, 8) == hashlib.sha256(m).hexdigest()
    assert sha2(tobits(m), H224, 7) == hashlib.sha224(m).hexdigest()

# (whole bytes, final byte, bit count): the last bits are the high-order ones.
cases = [(b'', 0x68, 5), (b'abc', 0xFE, 7), (b'a' * 55, 0xA0, 3), (b'a' * 56, 0x80, 1),
         (b'a' * 63, 0x55, 6)]
for data, byte, count in cases:
    bits = tobits(data) + format(byte, '08b')[:count]
    unit, repeat = (data[:1].decode(), len(data)) if data[:1] * len(data) == data and data else (data.decode(), 1)
    print(f'{{"{unit}", {repeat}, 0x{byte:02X}, {count}, "{sha2(bits, H224, 7)}",\n "{sha2(bits, H256, 8)}"}},')
