#!/usr/bin/python3
"""Writes the firmware image fixtures of firmware_update_exports_test.cpp.

Run once from this folder: python3 make_firmware_images.py
Made with Python's hashlib alone, independently of the library's code.

An image is a sequence of records: a 32-bit little-endian tag, a 32-bit
little-endian length and that many bytes. The first record (tag 0, length
4) holds the whole image's length; the checksum record (tag 0xF001, length
4) holds the first four bytes of SHA-256(SHA-256(every byte before it)).

firmware_image.bin           length record, a 20000-byte payload record
                             (byte i is (i * 7 + 3) mod 256), the checksum
                             record as the last 12 bytes: three upload parts.
firmware_image_trailing.bin  length record, a 5-byte record, the checksum
                             record, then one more record that the checksum
                             does not cover.
"""

import hashlib
import struct


def record(tag, value):
    return struct.pack("<II", tag, len(value)) + value


def image(middle, trailing=b""):
    # The length record's value is the total, which includes itself.
    total = 12 + len(middle) + 12 + len(trailing)
    body = record(0, struct.pack("<I", total)) + middle
    check = hashlib.sha256(hashlib.sha256(body).digest()).digest()[:4]
    out = body + record(0xF001, check) + trailing
    assert len(out) == total
    return out


payload = bytes((i * 7 + 3) % 256 for i in range(20000))
with open("firmware_image.bin", "wb") as f:
    f.write(image(record(0x0101, payload)))
with open("firmware_image_trailing.bin", "wb") as f:
    f.write(image(record(0x0102, b"hello"), record(0x0103, b"end")))
