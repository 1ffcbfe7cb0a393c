#!/usr/bin/env python3
"""Expected values of commands_test.cpp and device_data_test.cpp.

Run once with `python3 make_command_vectors.py`; the printed values were copied
into the tests. Base58 follows the Bitcoin alphabet from its definition
(big-endian base 58, one '1' per leading zero byte); SHA-256 is hashlib's.
"""
import hashlib

ALPHABET = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz"


def b58encode(data: bytes) -> str:
    n = int.from_bytes(data, "big")
    out = ""
    while n:
        n, r = divmod(n, 58)
        out = ALPHABET[r] + out
    zeros = len(data) - len(data.lstrip(b"\0"))
    return "1" * zeros + out


def b58decode(text: str) -> bytes:
    n = 0
    for c in text:
        n = n * 58 + ALPHABET.index(c)
    zeros = len(text) - len(text.lstrip("1"))
    body = n.to_bytes((n.bit_length() + 7) // 8, "big") if n else b""
    return b"\0" * zeros + body


def password_forms(secret: bytes):
    text = b58encode(secret)
    return text, b58encode(hashlib.sha256(text.encode()).digest())


for label, secret in (("PIN 2580", b"2580"), ("password hunter2", b"hunter2")):
    plain, hashed = password_forms(secret)
    print(f"{label}: password {plain}  passwordHash {hashed}")

cert = bytes([0x00, 0x30, 0x82, 0x01, 0x0A, 0xFF])
print("device data 00 30 82 01 0A FF:", b58encode(cert))

device_id = "1113yKA7LqT"
print(f"deviceID {device_id}:", b58decode(device_id).hex())

print("2^200:", 2**200)
print("exchange id 'chnow':", hex(int.from_bytes(b"chnow\0\0\0", "little")))
