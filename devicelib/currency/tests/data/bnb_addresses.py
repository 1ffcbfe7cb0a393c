#!/usr/bin/env python3
"""BNB Beacon Chain addresses, computed from the definitions.

A Beacon Chain address is the 20-byte account regrouped from 8 to 5 bits
(with padding) and written as Bech32 (BIP 173, final constant 1) under the
prefix "bnb" (main network) or "tbnb" (test network). The account of a
public key is RIPEMD-160(SHA-256(key)).

The first key is the secp256k1 generator G (private key 1), whose HASH160
751e76e8199196d454941c45d1b3a323f1433bd6 is the program of BIP 173's
example address bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4; the script
checks that value before writing anything. The other accounts are SHA-256
of fixed seed texts, cut to 20 bytes.

Run once from this folder:  /usr/bin/python3 bnb_addresses.py
It writes bnb_addresses.txt, one line per case:
  key <compressed public key hex> <account hex> <main address> <test address>
  account <account hex> <main address> <test address>
"""

import hashlib

CHARSET = "qpzry9x8gf2tvdw0s3jn54khce6mua7l"
GEN = [0x3B6A57B2, 0x26508E6D, 0x1EA119FA, 0x3D4233DD, 0x2A1462B3]


def polymod(values):
    chk = 1
    for v in values:
        top = chk >> 25
        chk = ((chk & 0x1FFFFFF) << 5) ^ v
        for i in range(5):
            if (top >> i) & 1:
                chk ^= GEN[i]
    return chk


def hrp_expand(hrp):
    return [ord(c) >> 5 for c in hrp] + [0] + [ord(c) & 31 for c in hrp]


def convertbits(data, frombits, tobits):
    acc, bits, out = 0, 0, []
    for b in data:
        acc = (acc << frombits) | b
        bits += frombits
        while bits >= tobits:
            bits -= tobits
            out.append((acc >> bits) & ((1 << tobits) - 1))
    if bits:
        out.append((acc << (tobits - bits)) & ((1 << tobits) - 1))
    return out


def bech32_encode(hrp, data8):
    values = convertbits(data8, 8, 5)
    pm = polymod(hrp_expand(hrp) + values + [0] * 6) ^ 1
    checksum = [(pm >> 5 * (5 - i)) & 31 for i in range(6)]
    return hrp + "1" + "".join(CHARSET[v] for v in values + checksum)


def hash160(data):
    return hashlib.new("ripemd160", hashlib.sha256(data).digest()).digest()


G = bytes.fromhex("0279be667ef9dcbbac55a06295ce870b07029bfcdb2dce28d959f2815b16f81798")
assert hash160(G).hex() == "751e76e8199196d454941c45d1b3a323f1433bd6"
# BIP 173's example address for the same program, through the same encoder
# (witness version 0 in front), so the encoder itself is checked too.
v0 = [0] + convertbits(hash160(G), 8, 5)
pm = polymod(hrp_expand("bc") + v0 + [0] * 6) ^ 1
assert "bc1" + "".join(CHARSET[v] for v in v0 + [(pm >> 5 * (5 - i)) & 31 for i in range(6)]) \
    == "bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4"

lines = []
acc = hash160(G)
lines.append(f"key {G.hex()} {acc.hex()} {bech32_encode('bnb', acc)} {bech32_encode('tbnb', acc)}")
for seed in ["bnb account 1", "bnb account 2", "bnb account 3"]:
    acc = hashlib.sha256(seed.encode()).digest()[:20]
    lines.append(f"account {acc.hex()} {bech32_encode('bnb', acc)} {bech32_encode('tbnb', acc)}")
acc = bytes(20)
lines.append(f"account {acc.hex()} {bech32_encode('bnb', acc)} {bech32_encode('tbnb', acc)}")

with open("bnb_addresses.txt", "w") as f:
    f.write("\n".join(lines) + "\n")
