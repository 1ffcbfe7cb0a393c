#!/usr/bin/env python3
"""BLAKE2b fixture values from Python's hashlib.blake2b (the BLAKE2
reference code bundled with CPython), independent of our own module.

Run once:  python3 blake2b_vectors.py > blake2b_vectors.txt
Each line: <outlen> <key hex or -> <personalisation hex or -> <message hex or -> <digest hex>

The keyed rows with the 64-byte key 00 01 .. 3f and the messages 00 01 ..
(n-1) are the shape of blake2b-kat.txt in the BLAKE2 package; the first
is checked against that file's first entry before anything is printed.
"""
import hashlib


def row(outlen, key, person, msg):
    d = hashlib.blake2b(msg, digest_size=outlen, key=key, person=person).digest()
    return "%d %s %s %s %s" % (outlen, key.hex() or "-", person.hex() or "-", msg.hex() or "-", d.hex())


def main():
    kat_key = bytes(range(64))
    assert hashlib.blake2b(b"", key=kat_key).hexdigest() == (
        "10ebb67700b1868efb4417987acf4690ae9d972fb7a590c2f02871799aaa4786"
        "b5e996e8f0f4eb981fc214b005f42d2ff4233499391653df7aefcbc13fc51568")
    rows = []
    # Unkeyed: the digest lengths the callers use (28, 32, 64), the edges
    # 1 and 63, and messages around the 128-byte block boundary.
    for outlen in (1, 20, 28, 32, 48, 63, 64):
        for msg in (b"", b"abc"):
            rows.append(row(outlen, b"", b"", msg))
    for n in (1, 111, 127, 128, 129, 255, 256, 257, 1000):
        msg = bytes((i * 31 + n) & 0xFF for i in range(n))
        for outlen in (28, 32, 64):
            rows.append(row(outlen, b"", b"", msg))
    # Keyed: the BLAKE2 package's KAT shape, plus short keys and short outputs.
    for n in (0, 1, 2, 3, 127, 128, 129, 255):
        rows.append(row(64, kat_key, b"", bytes(range(n & 0xFF)) if n < 256 else b""))
    for keylen in (1, 16, 32, 63):
        for n in (0, 3, 128, 200):
            rows.append(row(32, bytes(range(keylen)), b"", bytes((i * 5) & 0xFF for i in range(n))))
    # Personalised (16 bytes, as the module requires), salt zero.
    for person in (b"ZcashPrevoutHash", bytes(range(16)), b"\xff" * 16):
        for outlen in (32, 64):
            for n in (0, 3, 128, 300):
                rows.append(row(outlen, b"", person, bytes((i * 3 + 1) & 0xFF for i in range(n))))
    print("\n".join(rows))


if __name__ == "__main__":
    main()
