#!/usr/bin/env python3
"""Reads a ".tsrSettings" file as an outside reader would.

The 28-byte header of the QR part format is checked with hashlib (magic,
type 2, part 1 of 1, set check and part check both the first 4 bytes of
SHA-256(SHA-256(payload))), then the payload is read with Python's json
module. Prints the object on one line (keys sorted, ASCII escapes), then
"compact" when the payload is exactly the compact UTF-8 serialisation of that
object with its keys in order, "not compact" otherwise. Any fault in the
header or the JSON ends with status 1 and says what it was.

Usage: check_settings_file.py FILE
"""
import hashlib
import json
import struct
import sys


def check(data):
    return hashlib.sha256(hashlib.sha256(data).digest()).digest()[:4]


def main(path):
    with open(path, "rb") as f:
        data = f.read()
    if len(data) < 28:
        sys.exit("shorter than a header")
    magic, kind, number, count, set_check, part_check = struct.unpack("<8sIII4s4s", data[:28])
    payload = data[28:]
    faults = []
    if magic != b"TESSARO\0":
        faults.append("magic %r" % magic)
    if kind != 2:
        faults.append("type %d" % kind)
    if (number, count) != (1, 1):
        faults.append("part %d of %d" % (number, count))
    if set_check != check(payload):
        faults.append("set check")
    if part_check != check(payload):
        faults.append("part check")
    if faults:
        sys.exit("header: " + ", ".join(faults))
    value = json.loads(payload.decode("utf-8"))
    if not isinstance(value, dict):
        sys.exit("not a JSON object")
    print(json.dumps(value, sort_keys=True))
    compact = json.dumps(value, sort_keys=True, separators=(",", ":"), ensure_ascii=False).encode("utf-8")
    print("compact" if compact == payload else "not compact")


if __name__ == "__main__":
    main(sys.argv[1])
