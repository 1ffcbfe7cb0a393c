#!/usr/bin/python3
"""Addresses of the coin-selection tests, computed from the definitions.

The wallet's key hash is that of the Bitcoin wiki's "Technical background of
version 1 Bitcoin addresses" example (1PMycacnJaSqwwJqjawXBErnLsZ7RkXUAs).
Base58Check: the Bitcoin wiki's definition (double SHA-256 checksum).
Nested segwit (BIP 141, P2WPKH nested in BIP 16 P2SH): HASH160 of 0x00 0x14
<key hash>. Native segwit: BIP 173 Bech32, witness version 0.
Run once: python3 coin_selection_addresses.py; the test holds its output.
"""
import hashlib

KEY_HASH = bytes.fromhex("f54a5851e9372b87810a8e60cdd2e7cfd80b6e31")
B58 = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz"


def b58check(version, payload):
    data = bytes([version]) + payload
    data += hashlib.sha256(hashlib.sha256(data).digest()).digest()[:4]
    n = int.from_bytes(data, "big")
    text = ""
    while n:
        n, r = divmod(n, 58)
        text = B58[r] + text
    return "1" * (len(data) - len(data.lstrip(b"\0"))) + text


def hash160(data):
    return hashlib.new("ripemd160", hashlib.sha256(data).digest()).digest()


CHARSET = "qpzry9x8gf2tvdw0s3jn54khce6mua7l"


def polymod(values):
    gen = [0x3B6A57B2, 0x26508E6D, 0x1EA119FA, 0x3D4233DD, 0x2A1462B3]
    chk = 1
    for v in values:
        b = chk >> 25
        chk = (chk & 0x1FFFFFF) << 5 ^ v
        for i in range(5):
            chk ^= gen[i] if ((b >> i) & 1) else 0
    return chk


def bech32(hrp, version, program):
    acc, bits, data = 0, 0, [version]
    for byte in program:
        acc = (acc << 8) | byte
        bits += 8
        while bits >= 5:
            bits -= 5
            data.append((acc >> bits) & 31)
    if bits:
        data.append((acc << (5 - bits)) & 31)
    expanded = [ord(c) >> 5 for c in hrp] + [0] + [ord(c) & 31 for c in hrp]
    mod = polymod(expanded + data + [0] * 6) ^ 1
    checksum = [(mod >> 5 * (5 - i)) & 31 for i in range(6)]
    return hrp + "1" + "".join(CHARSET[d] for d in data + checksum)


print("BTC P2PKH  ", b58check(0, KEY_HASH))
print("BTC P2SH   ", b58check(5, hash160(b"\x00\x14" + KEY_HASH)))
print("BTC P2WPKH ", bech32("bc", 0, KEY_HASH))
print("LTC P2PKH  ", b58check(0x30, KEY_HASH))
print("LTC P2WPKH ", bech32("ltc", 0, KEY_HASH))
print("DOGE P2PKH ", b58check(0x1E, KEY_HASH))
# A recipient: the key hash with every byte inverted.
other = bytes(b ^ 0xFF for b in KEY_HASH)
print("BTC other  ", b58check(0, other))
