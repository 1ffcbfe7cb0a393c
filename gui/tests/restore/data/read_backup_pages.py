#!/usr/bin/env python3
# Reads paper backup pages as a stranger to the program would: every QR code
# of every picture given, decoded by zbarimg, checked against the part
# layout (28-byte header: "TESSARO", a zero byte, then little-endian type,
# part number, part count, set check and part check, the checks being the
# first four bytes of SHA-256 twice over the whole data and the payload), and
# joined in part order. Prints one JSON object: {"ok": true, "parts": n,
# "data": hex of the joined payloads} or {"ok": false, "error": text}.
import hashlib
import json
import struct
import subprocess
import sys


def check(data):
    return hashlib.sha256(hashlib.sha256(data).digest()).digest()[:4]


def codes(picture):
    # zbarimg writes each code's bytes followed by a newline; a code's own
    # bytes may hold newlines, so each is found by its magic and length.
    out = subprocess.run(["zbarimg", "--raw", "-q", "-Sbinary", picture], capture_output=True, check=False).stdout
    found = []
    at = out.find(b"TESSARO\0")
    while at >= 0:
        nxt = out.find(b"TESSARO\0", at + 1)
        chunk = out[at:nxt if nxt >= 0 else len(out)]
        found.append(chunk[:-1] if chunk.endswith(b"\n") else chunk)
        at = nxt
    return found


def main(pictures):
    parts = {}
    count = None
    set_check = None
    for picture in pictures:
        for code in codes(picture):
            if len(code) < 28 or code[:8] != b"TESSARO\0":
                return {"ok": False, "error": "not a part in " + picture}
            kind, number, total = struct.unpack("<III", code[8:20])
            payload = code[28:]
            if kind != 1 or not 1 <= number <= total:
                return {"ok": False, "error": "bad numbering in " + picture}
            if check(payload) != code[24:28]:
                return {"ok": False, "error": "part check of part %d" % number}
            if count is None:
                count, set_check = total, code[20:24]
            elif total != count or code[20:24] != set_check:
                return {"ok": False, "error": "parts of two backups"}
            parts[number] = payload
    if count is None or sorted(parts) != list(range(1, count + 1)):
        return {"ok": False, "error": "parts missing: %s of %s" % (sorted(parts), count)}
    data = b"".join(parts[n] for n in range(1, count + 1))
    if check(data) != set_check:
        return {"ok": False, "error": "set check"}
    return {"ok": True, "parts": count, "data": data.hex()}


print(json.dumps(main(sys.argv[1:])))
