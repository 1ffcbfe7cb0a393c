#!/usr/bin/env python3
"""Writes qrparts_fixture.txt: the QR parts of a few data sets, built here
with hashlib and struct alone, as the reference the writer and the readers
are checked against.

Data set "pattern N" is bytes((i * 7 + 3) & 0xFF for i in range(N)).
Each line is "<name> <hex>":
  sha256d-empty            first 4 bytes of SHA-256(SHA-256(b""))
  qr-T-N-K                 part K (1-based) of pattern N, type T, QR form
  file-T-N                 the one-part file form of pattern N, type T
  file-header-T-N          its first 28 bytes only (for large N)

Run: python3 make_qrparts_fixture.py > qrparts_fixture.txt
"""
import hashlib
import struct


def check(data: bytes) -> bytes:
    return hashlib.sha256(hashlib.sha256(data).digest()).digest()[:4]


def pattern(n: int) -> bytes:
    return bytes((i * 7 + 3) & 0xFF for i in range(n))


def parts(data: bytes, kind: int, size: int):
    count = (len(data) + size - 1) // size
    out = []
    for i in range(count):
        payload = data[i * size:(i + 1) * size]
        header = b"TESSARO\0" + struct.pack("<III", kind, i + 1, count) + check(data) + check(payload)
        out.append(header + payload)
    return out


def main():
    print("# made by make_qrparts_fixture.py; do not edit")
    print("sha256d-empty", check(b"").hex())
    for kind, n in ((1, 256), (1, 257), (1, 300), (2, 300), (1, 512)):
        for k, part in enumerate(parts(pattern(n), kind, 256), start=1):
            print(f"qr-{kind}-{n}-{k}", part.hex())
    print("file-2-300", parts(pattern(300), 2, 300)[0].hex())
    data = pattern(10000)
    print("file-header-1-10000", parts(data, 1, len(data))[0][:28].hex())


main()
