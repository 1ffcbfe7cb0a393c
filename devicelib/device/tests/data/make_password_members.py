#!/usr/bin/env python3
"""Reference values of the password members of device requests.

Made once with `python3 make_password_members.py > password_members.txt`
(Python 3.11, hashlib). Base58 is computed here from its definition (the
bytes as one big-endian number written in base 58 with the Bitcoin
alphabet, one '1' per leading zero byte), not with any library, and the
digest with hashlib's SHA-256 (FIPS 180-4).

Each line: <label> <bytes as hex or -> <Base58 of the bytes or -> <Base58 of SHA-256 of that Base58 text>
A '-' stands for an empty field.
"""
import hashlib

ALPHABET = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz"


def base58(data: bytes) -> str:
    number = int.from_bytes(data, "big")
    digits = ""
    while number > 0:
        number, rest = divmod(number, 58)
        digits = ALPHABET[rest] + digits
    zeros = len(data) - len(data.lstrip(b"\0"))
    return "1" * zeros + digits


CASES = [
    ("empty", b""),
    ("ascii", b"correct horse battery staple"),
    ("leading_zeros", b"\0\0\x01\x02\xff"),
    ("single_zero", b"\0"),
    ("utf8", "P\u00e4ssw\u00f6rt-\u20ac".encode("utf-8")),
    ("high_bytes", bytes(range(0xF0, 0x100))),
    ("private_key", bytes.fromhex("0c28fca386c7a227600b2fe50b7cae11ec86d3bf1fbe471be89827e19d72aa1d")),
]

for label, data in CASES:
    text = base58(data)
    digest = hashlib.sha256(text.encode("ascii")).digest()
    print(label, data.hex() or "-", text or "-", base58(digest))
