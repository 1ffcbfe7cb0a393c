#!/usr/bin/python3
"""Writes settings_vectors.txt, the golden vectors of the settings store's
per-device entries, with an AES and a SHA-256 that are not the program's.

Run once from this folder with Debian's python3 and python3-pycryptodome
(3.11 was used; the module is Cryptodome there, Crypto elsewhere); the output
is committed and the tests never run this script.

The encoding, as stored files hold it:
- blob(data, key): AES-256-CBC, zero IV, key = the first 32 bytes of the
  device key (zero-padded when shorter), of the padded plaintext
  [len(data) as 32-bit little-endian][data][zeros to a multiple of 16],
  followed by the first 4 bytes of SHA-256(SHA-256(padded plaintext)).
- stored text: RFC 4648 Base32 (upper case, "=" padding) of the blob; the
  earlier form was the Base58 text (Bitcoin alphabet) of the same blob.
- device group: "device_" + Base32 of SHA-256 over the whole device key
  (the identity, zero-padded to 32 bytes when shorter); earlier "device_" +
  Base58 of the same digest.
- values: a QVariant in QDataStream form at stream version 20 (Qt 6.0):
  the type id (32-bit big-endian), a null flag byte, then the type's own
  encoding (Qt's "Serializing Qt Data Types"): QString as a 32-bit byte
  length and UTF-16BE, int as 32-bit big-endian, bool as one byte, double as
  IEEE 754 big-endian.

Line formats (space-separated, "-" for an empty field, hex in lower case):
  blob <case> <key> <data> <blob> <base32> <base58>
  group <case> <identity> <identity base58> <device key> <group> <old group>
  entry <case> <identity> <name utf-8> <variant> <stored name> <stored value>
        <old stored name> <old stored value>
  badblob <case> <key> <blob>: a blob whose check holds but whose length
        word does not fit its plaintext; it must decrypt to nothing.
"""
import base64
import hashlib
import os
import struct

try:
    from Cryptodome.Cipher import AES
except ImportError:
    from Crypto.Cipher import AES

B58 = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz"


def base58(data):
    number = int.from_bytes(data, "big")
    text = ""
    while number:
        number, digit = divmod(number, 58)
        text = B58[digit] + text
    zeros = len(data) - len(data.lstrip(b"\0"))
    return "1" * zeros + text


def device_key(identity):
    return identity + b"\0" * max(0, 32 - len(identity))


def blob(data, key):
    aes_key = device_key(key)[:32]
    plain = struct.pack("<I", len(data)) + data
    plain += b"\0" * (-len(plain) % 16)
    check = hashlib.sha256(hashlib.sha256(plain).digest()).digest()[:4]
    return AES.new(aes_key, AES.MODE_CBC, iv=b"\0" * 16).encrypt(plain) + check


def checked_blob(plain, key):
    """A blob of an already padded plaintext, whatever its length word says."""
    check = hashlib.sha256(hashlib.sha256(plain).digest()).digest()[:4]
    return AES.new(device_key(key)[:32], AES.MODE_CBC, iv=b"\0" * 16).encrypt(plain) + check


def b32(data):
    return base64.b32encode(data).decode()


def qstring(text):
    utf16 = text.encode("utf-16-be")
    return struct.pack(">I", len(utf16)) + utf16


def variant(type_id, payload):
    return struct.pack(">IB", type_id, 0) + payload


def hx(data):
    return data.hex() if data else "-"


# Identities as devices report them: short ones are padded, long ones are
# used whole for the group and cut to 32 bytes for the cipher.
IDENTITIES = [
    ("hello-world", b"Hello World!"),
    ("thirty-two", bytes(range(0x20, 0x40))),
    ("forty", bytes((7 * i + 3) & 0xFF for i in range(40))),
    ("leading-zero", b"\0\0" + bytes(range(1, 15))),
]

# The block boundaries: 12 bytes of data fill one block with the length word
# exactly, 13 need a second; 0 is one block of length word and zeros.
DATA = [
    ("empty", b""),
    ("one-byte", b"\x01"),
    ("twelve", b"0123456789ab"),
    ("thirteen", b"0123456789abc"),
    ("twenty-eight", bytes(range(28))),
    ("twenty-nine", bytes(range(29))),
    ("utf8-name", "größe €".encode()),
    ("long", bytes((i * 37) & 0xFF for i in range(100))),
]

# (case, entry name, variant bytes)
ENTRIES = [
    ("text", "fiat", variant(10, qstring("Zürich €"))),
    ("empty-text", "memo", variant(10, qstring(""))),
    ("int", "count", variant(2, struct.pack(">i", -42))),
    ("bool", "validated", variant(1, b"\x01")),
    ("double", "ratio", variant(6, struct.pack(">d", 0.125))),
    ("long-name", "transactions_" + "x" * 40, variant(10, qstring("a" * 50))),
]


def main():
    lines = []
    for key_case, identity in IDENTITIES:
        for data_case, data in DATA:
            b = blob(data, identity)
            lines.append(" ".join(["blob", f"{key_case}/{data_case}", hx(identity), hx(data), hx(b),
                                   b32(b), base58(b)]))
    for key_case, identity in IDENTITIES:
        digest = hashlib.sha256(device_key(identity)).digest()
        lines.append(" ".join(["group", key_case, hx(identity), base58(identity), hx(device_key(identity)),
                               "device_" + b32(digest), "device_" + base58(digest)]))
    for key_case, identity in IDENTITIES[:2]:
        for entry_case, name, value in ENTRIES:
            n, v = blob(name.encode(), identity), blob(value, identity)
            lines.append(" ".join(["entry", f"{key_case}/{entry_case}", hx(identity), hx(name.encode()),
                                   hx(value), b32(n), b32(v), base58(n), base58(v)]))
    key = IDENTITIES[1][1]
    for case, word in [("negative-length", 0xFFFFFFFF), ("lowest-length", 0x80000000),
                       ("length-past-end", 13), ("length-of-two-blocks", 28)]:
        plain = struct.pack("<I", word) + bytes(range(1, 13))
        lines.append(" ".join(["badblob", case, hx(key), hx(checked_blob(plain, key))]))
    here = os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(here, "settings_vectors.txt"), "w") as out:
        out.write("# Made by make_settings_vectors.py; see its header for the formats.\n")
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
