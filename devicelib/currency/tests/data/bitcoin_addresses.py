#!/usr/bin/env python3
"""Addresses of the Bitcoin-family coins made from their definitions, for the
address tests. Independent of the library: Base58Check with hashlib's double
SHA-256 (Groestlcoin: Groestl-512 twice, from the from-the-definition
Groestl-512 of ../../primitives/tests/data/groestl512_reference.py), Bech32 /
Bech32m as BIP 173 and BIP 350 define them, CashAddr as the
Bitcoin Cash "cashaddr.md" address format defines it (40-bit BCH checksum).

Version bytes and prefixes are those each coin's chain parameters publish.
Run once: python3 bitcoin_addresses.py > bitcoin_addresses.txt
Output lines: coin net kind address payload-hex
  kind 2/3 Base58Check key hash / script hash, 4/5 segwit v0 20/32 bytes,
  6 segwit v1 (Bech32m), 8/9 CashAddr key hash / script hash,
  n3 the nested-segwit (P2SH of 0x00 0x14 keyhash) address of the key hash,
  n9 the same as CashAddr; m0 a version-0 address with the Bech32m checksum
  and b1 a version-1 address with the Bech32 checksum (both invalid, BIP 350);
  wif a private key (version 0x80) of the Bitcoin wiki's "Wallet import
  format" key, payload the key.
"""
import hashlib
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "..", "primitives", "tests", "data"))
from groestl512_reference import groestl512  # noqa: E402

B58 = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz"
CHARSET = "qpzry9x8gf2tvdw0s3jn54khce6mua7l"


def sha256d(b):
    return hashlib.sha256(hashlib.sha256(b).digest()).digest()


def groestl2(b):
    return groestl512(groestl512(b))


def hash160(b):
    return hashlib.new("ripemd160", hashlib.sha256(b).digest()).digest()


def b58encode(b):
    n = int.from_bytes(b, "big")
    s = ""
    while n:
        n, r = divmod(n, 58)
        s = B58[r] + s
    return "1" * (len(b) - len(b.lstrip(b"\0"))) + s


def b58check(version, payload, checksum=sha256d):
    body = bytes([version]) + payload
    return b58encode(body + checksum(body)[:4])


def bech32_polymod(values):
    gen = [0x3b6a57b2, 0x26508e6d, 0x1ea119fa, 0x3d4233dd, 0x2a1462b3]
    chk = 1
    for v in values:
        top = chk >> 25
        chk = (chk & 0x1ffffff) << 5 ^ v
        for i in range(5):
            chk ^= gen[i] if (top >> i) & 1 else 0
    return chk


def convertbits(data, frombits, tobits, pad=True):
    acc = bits = 0
    out = []
    for v in data:
        acc = (acc << frombits) | v
        bits += frombits
        while bits >= tobits:
            bits -= tobits
            out.append((acc >> bits) & ((1 << tobits) - 1))
    if pad and bits:
        out.append((acc << (tobits - bits)) & ((1 << tobits) - 1))
    return out


def segwit(hrp, version, program, const=None):
    if const is None:
        const = 1 if version == 0 else 0x2BC830A3
    data = [version] + convertbits(program, 8, 5)
    hrp_exp = [ord(c) >> 5 for c in hrp] + [0] + [ord(c) & 31 for c in hrp]
    pm = bech32_polymod(hrp_exp + data + [0] * 6) ^ const
    chk = [(pm >> 5 * (5 - i)) & 31 for i in range(6)]
    return hrp + "1" + "".join(CHARSET[d] for d in data + chk)


def cashaddr_polymod(values):
    gen = [0x98f2bc8e61, 0x79b76d99e2, 0xf33e5fb3c4, 0xae2eabe2a8, 0x1e4f43e470]
    c = 1
    for d in values:
        c0 = c >> 35
        c = ((c & 0x07ffffffff) << 5) ^ d
        for i in range(5):
            if (c0 >> i) & 1:
                c ^= gen[i]
    return c ^ 1


def cashaddr(prefix, version, payload):
    data = convertbits(bytes([version]) + payload, 8, 5)
    pm = cashaddr_polymod([ord(c) & 31 for c in prefix] + [0] + data + [0] * 8)
    chk = [(pm >> 5 * (7 - i)) & 31 for i in range(8)]
    return prefix + ":" + "".join(CHARSET[d] for d in data + chk)


# coin, net, key-hash version, script-hash version, segwit hrp, cashaddr prefix, checksum
COINS = [
    ("BTC", "main", 0, 5, "bc", None, sha256d),
    ("BTC", "test", 111, 196, "tb", None, sha256d),
    ("BCH", "main", 0, 5, None, "bitcoincash", sha256d),
    ("BCH", "test", 111, 196, None, "bchtest", sha256d),
    ("LTC", "main", 48, 50, "ltc", None, sha256d),
    ("LTC", "test", 111, 58, "tltc", None, sha256d),
    ("DASH", "main", 76, 16, None, None, sha256d),
    ("DASH", "test", 140, 19, None, None, sha256d),
    ("DOGE", "main", 30, 22, None, None, sha256d),
    ("DOGE", "test", 113, 196, None, None, sha256d),
    ("GRS", "main", 36, 5, "grs", None, groestl2),
    ("GRS", "test", 111, 196, "tgrs", None, groestl2),
]

# The key of the Bitcoin wiki's "Technical background of version 1 Bitcoin
# addresses" example; its hash160 is the 20-byte payload.
PUBKEY = bytes.fromhex(
    "0450863AD64A87AE8A2FE83C1AF1A8403CB53F53E486D8511DAD8A04887E5B2352"
    "2CD470243453A299FA9E77237716103ABC11A1DF38855ED6F2EE187E9C582BA6")
KEYHASH = hash160(PUBKEY)
SCRIPTHASH = hash160(b"\x51")  # any 20 bytes; the hash of OP_TRUE
PROGRAM32 = hashlib.sha256(b"\x51").digest()
NESTED = hash160(b"\x00\x14" + KEYHASH)
WIFKEY = bytes.fromhex("0C28FCA386C7A227600B2FE50B7CAE11EC86D3BF1FBE471BE89827E19D72AA1D")

def main():
    for coin, net, pkh, psh, hrp, cash, chk in COINS:
        print(coin, net, "2", b58check(pkh, KEYHASH, chk), KEYHASH.hex())
        print(coin, net, "3", b58check(psh, SCRIPTHASH, chk), SCRIPTHASH.hex())
        print(coin, net, "n3", b58check(psh, NESTED, chk), NESTED.hex())
        if hrp:
            print(coin, net, "4", segwit(hrp, 0, KEYHASH), KEYHASH.hex())
            print(coin, net, "5", segwit(hrp, 0, PROGRAM32), PROGRAM32.hex())
            print(coin, net, "6", segwit(hrp, 1, PROGRAM32), PROGRAM32.hex())
            print(coin, net, "m0", segwit(hrp, 0, KEYHASH, 0x2BC830A3), KEYHASH.hex())
            print(coin, net, "b1", segwit(hrp, 1, PROGRAM32, 1), PROGRAM32.hex())
        if net == "main":
            print(coin, net, "wif", b58encode(bytes([0x80]) + WIFKEY + chk(bytes([0x80]) + WIFKEY)[:4]), WIFKEY.hex())
        if cash:
            print(coin, net, "8", cashaddr(cash, 0, KEYHASH), KEYHASH.hex())
            print(coin, net, "9", cashaddr(cash, 8, SCRIPTHASH), SCRIPTHASH.hex())
            print(coin, net, "n9", cashaddr(cash, 8, NESTED), NESTED.hex())


if __name__ == "__main__":
    main()
