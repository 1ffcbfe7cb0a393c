#!/usr/bin/env python3
"""Base58Check private-key fixtures of currency_base_test.cpp.

Run once with `python3 currency_base_keys.py`; the printed texts were pasted
into the test. Base58 is written out here from its definition (Bitcoin
alphabet, one '1' per leading zero byte); the checksum is the first four bytes
of SHA-256(SHA-256(body)) from hashlib, except for the "single" rows, whose
checksum is one SHA-256 (a chain that replaces the checksum hash).
The key is the one of the Bitcoin wiki's "Wallet import format" page, whose
uncompressed main-network form is 5HueCGU8rMjxEXxiPuD5BDku4MkFqeZyd4dZ1jvhTVqvbTLvyTJ.
"""
import hashlib

ALPHABET = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz"


def b58(data: bytes) -> str:
    n = int.from_bytes(data, "big")
    out = ""
    while n:
        n, r = divmod(n, 58)
        out = ALPHABET[r] + out
    return "1" * (len(data) - len(data.lstrip(b"\0"))) + out


def sha256d(b: bytes) -> bytes:
    return hashlib.sha256(hashlib.sha256(b).digest()).digest()


def check(body: bytes, single=False) -> str:
    digest = hashlib.sha256(body).digest() if single else sha256d(body)
    return b58(body + digest[:4])


KEY = bytes.fromhex("0C28FCA386C7A227600B2FE50B7CAE11EC86D3BF1FBE471BE89827E19D72AA1D")

rows = {
    "main uncompressed (37 bytes)": check(b"\x80" + KEY),
    "main compressed (38 bytes)": check(b"\x80" + KEY + b"\x01"),
    "test compressed (38 bytes)": check(b"\xef" + KEY + b"\x01"),
    "main, 34-byte body ending 0x02": check(b"\x80" + KEY + b"\x02"),
    "main, version and checksum only (5 bytes)": check(b"\x80"),
    "main, version and 0x01 only": check(b"\x80\x01"),
    "four bytes": b58(b"\x80\x01\x02\x03"),
    "main compressed, single SHA-256 checksum": check(b"\x80" + KEY + b"\x01", single=True),
    "version 0xb0 compressed": check(b"\xb0" + KEY + b"\x01"),
    "main uncompressed, key ending in 0x01 (33-byte body)": check(b"\x80" + KEY[:31] + b"\x01"),
    # Four bytes that are their own checksum behind version 0x5d: only the
    # length rule refuses them.
    "bytes 5df6e0e2": b58(sha256d(b"")[:4]),
    "double SHA-256 of empty": sha256d(b"").hex(),
    "double SHA-256 of 'hello'": sha256d(b"hello").hex(),
}
for name, value in rows.items():
    print(f"{name}: {value}")
