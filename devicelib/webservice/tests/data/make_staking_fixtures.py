#!/usr/bin/python3
"""Expected DRep ids for the staking-state reader, made once with this script.

    python3 make_staking_fixtures.py > staking_drep_ids.json

The Bech32 encoder below is the reference algorithm of BIP 173 ("Bech32",
checksum constant 1, never Bech32m), written out here from the document so
that the expected ids do not come from the library's own encoder. Before it
writes anything the script checks itself against two published values:

  * BIP 173, "Test vectors": "a12uel5l" (empty data) and
    "abcdef1qpzry9x8gf2tvdw0s3jn54khce6mua7lmqqqxw" (values 0..31);
  * CIP-129 (governance identifiers): the DRep key hash
    0655f3a1c76788d839212adc459b188b84e680f30ae944c593fa18ae behind its header
    byte 0x22 is "drep1ygr9tuapcanc3kpeyy4dc3vmrz9cfe5q7v9wj3x9j0ap3tswtre9j".

The reader encodes the bare hash with the prefix "drep" (the CIP-105 form),
so every case's expected id is the Bech32 text of the hash bytes alone.
"""

import json
import sys

CHARSET = "qpzry9x8gf2tvdw0s3jn54khce6mua7l"


def polymod(values):
    generator = [0x3B6A57B2, 0x26508E6D, 0x1EA119FA, 0x3D4233DD, 0x2A1462B3]
    chk = 1
    for v in values:
        top = chk >> 25
        chk = (chk & 0x1FFFFFF) << 5 ^ v
        for i in range(5):
            chk ^= generator[i] if ((top >> i) & 1) else 0
    return chk


def hrp_expand(hrp):
    return [ord(x) >> 5 for x in hrp] + [0] + [ord(x) & 31 for x in hrp]


def create_checksum(hrp, data):
    values = hrp_expand(hrp) + data
    mod = polymod(values + [0, 0, 0, 0, 0, 0]) ^ 1
    return [(mod >> 5 * (5 - i)) & 31 for i in range(6)]


def bech32_encode(hrp, data):
    return hrp + "1" + "".join(CHARSET[d] for d in data + create_checksum(hrp, data))


def convertbits(data, frombits, tobits):
    acc, bits, out = 0, 0, []
    maxv = (1 << tobits) - 1
    for value in data:
        acc = (acc << frombits) | value
        bits += frombits
        while bits >= tobits:
            bits -= tobits
            out.append((acc >> bits) & maxv)
    if bits:
        out.append((acc << (tobits - bits)) & maxv)
    return out


def encode_bytes(hrp, raw):
    return bech32_encode(hrp, convertbits(list(raw), 8, 5))


assert bech32_encode("a", []) == "a12uel5l"
assert bech32_encode("abcdef", list(range(32))) == "abcdef1qpzry9x8gf2tvdw0s3jn54khce6mua7lmqqqxw"
YOROI_HASH = "0655f3a1c76788d839212adc459b188b84e680f30ae944c593fa18ae"
assert (encode_bytes("drep", bytes([0x22]) + bytes.fromhex(YOROI_HASH))
        == "drep1ygr9tuapcanc3kpeyy4dc3vmrz9cfe5q7v9wj3x9j0ap3tswtre9j")

# name, "type" of delegatedRepresentative, "hash" as the service sends it.
CASES = [
    ("key hash (CIP-129 example's hash)", 0, YOROI_HASH),
    ("script hash", 1, "a33c54a7429f472d812e604810dddbe7edc390dd1be8d4c0f8aecb20"),
    ("0x prefix", 0, "0x" + "00" * 27 + "01"),
    ("upper-case digits", 0, "ABCDEF0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF01"),
    ("32-byte hash", 1, "ff" * 32),
    ("one byte", 0, "7f"),
]

out = []
for name, kind, text in CASES:
    raw = bytes.fromhex(text[2:] if text.startswith("0x") else text)
    out.append({
        "name": name,
        "type": kind,
        "hash": text,
        "credential": (bytes([kind & 0xFF]) + raw).hex(),
        "dRepId": encode_bytes("drep", raw),
    })
json.dump({"cases": out}, sys.stdout, indent=1)
sys.stdout.write("\n")
