#!/usr/bin/env python3
"""Host backup blobs and card backup names, computed here independently of
the library: the blob check is the first 4 bytes of SHA-256(SHA-256(data))
(hashlib), as Bitcoin's Base58Check computes its checksum; Base58 (Bitcoin
alphabet) is written from its definition.

Run once from this folder:  python3 make_backup_blobs.py
It writes backup_blobs.txt: one "name<TAB>value" per line, bytes as
lower-case hexadecimal.

Blob layout: N (4 bytes, little-endian), the N data bytes, the check.
"""

import hashlib

B58 = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz"


def b58(data: bytes) -> str:
    n = int.from_bytes(data, "big")
    out = ""
    while n:
        n, r = divmod(n, 58)
        out = B58[r] + out
    zeros = len(data) - len(data.lstrip(b"\0"))
    return "1" * zeros + out


def check(data: bytes) -> bytes:
    return hashlib.sha256(hashlib.sha256(data).digest()).digest()[:4]


def blob(data: bytes) -> bytes:
    return len(data).to_bytes(4, "little") + data + check(data)


def pattern(n: int, a: int, b: int) -> bytes:
    return bytes((i * a + b) & 0xFF for i in range(n))


rows = [
    # SHA-256d of the empty string begins 5d f6 e0 e2.
    ("check_empty", check(b"").hex()),
    ("blob_empty", blob(b"").hex()),
    ("blob_300", blob(pattern(300, 7, 3)).hex()),
    ("blob_40", blob(pattern(40, 13, 5)).hex()),
    # More than one device message (7424 bytes): the reply comes in parts.
    ("blob_10000", blob(pattern(10000, 31, 11)).hex()),
    ("name_a", b58(b"a")),
    ("name_backup", b58("Backup März".encode("utf-8"))),
    ("name_zeros", b58(b"\0\0x")),
]

with open("backup_blobs.txt", "w") as f:
    for name, value in rows:
        f.write(f"{name}\t{value}\n")
