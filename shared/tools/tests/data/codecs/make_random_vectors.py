#!/usr/bin/env python3
"""Writes random_vectors.json: random byte strings with their Base58 (Bitcoin
and XRP Ledger alphabets), Base32, Base64 and hexadecimal texts, for
codecs_test.cpp.

The texts come from Python only, never from the code under test: Base32,
Base64 and hexadecimal from the standard library's RFC 4648 codecs (base64
module), Base58 from the definition with Python integers (big-endian base-58
digits of the number, one alphabet[0] per leading zero byte).

Run once, from this folder:  python3 make_random_vectors.py
The seed is fixed, so a rerun writes the same file.
"""
import base64
import json
import random

BITCOIN = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz"
XRP = "rpshnaf39wBUDNEGHJKLM4PQRST7VWXYZ2bcdeCg65jkm8oFqi1tuvAxyz"


def base58(data: bytes, alphabet: str) -> str:
    n = int.from_bytes(data, "big")
    digits = ""
    while n:
        n, r = divmod(n, 58)
        digits = alphabet[r] + digits
    zeroes = len(data) - len(data.lstrip(b"\0"))
    return alphabet[0] * zeroes + digits


def main() -> None:
    rng = random.Random(20240601)
    cases = []
    for i in range(64):
        length = rng.randrange(0, 70)
        data = bytearray(rng.randrange(256) for _ in range(length))
        # Every fourth case starts with zero bytes, which Base58 treats apart.
        if i % 4 == 0 and length:
            for j in range(min(length, rng.randrange(1, 4))):
                data[j] = 0
        data = bytes(data)
        cases.append({
            "hex": data.hex(),
            "base58": base58(data, BITCOIN),
            "ripple58": base58(data, XRP),
            "base32": base64.b32encode(data).decode(),
            "base64": base64.b64encode(data).decode(),
        })
    with open("random_vectors.json", "w") as f:
        json.dump(cases, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
