#!/usr/bin/env python3
"""Prints the signed deposit instructions of the pickers scene's exchange:
Changelly's answer to the creation of a 0.01 BTC to 25 ETH exchange, with a
deposit address every Bitcoin build takes (the genesis reward address).

The key is Changelly's test key, derived from the same seed as in
devicelib/webservice/tests/data/exchange_make_signed.py (the private half
of the key the test build holds Changelly to); the signature is compact
ECDSA (r then s, low S) over SHA-256 of the protobuf payload: deposit
address (field 1), amount sent and amount received as big-endian bytes
(fields 9 and 10). ECDSA nonces are random, so a new run gives another
signature of the same meaning; the scene holds the one printed once.

Run: python3 make_exchange_creation.py
"""
import hashlib
import json

from cryptography.hazmat.primitives import hashes
from cryptography.hazmat.primitives.asymmetric import ec
from cryptography.hazmat.primitives.asymmetric.utils import decode_dss_signature

N = 0xFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFEBAAEDCE6AF48A03BBFD25E8CD0364141  # secp256k1 order
DEPOSIT = b"1A1zP1eP5QGefi2DMPTfTL5SLmv7DivfNa"
SENT = 1000000                      # 0.01 BTC in satoshi
RECEIVED = 25 * 10 ** 18            # 25 ETH in wei


def seed(name):
    return hashlib.sha256(("Tessaro %s test key" % name).encode()).digest()


def varint(v):
    out = b""
    while True:
        b = v & 0x7F
        v >>= 7
        if not v:
            return out + bytes([b])
        out += bytes([b | 0x80])


def ld(field, data):
    return varint(field << 3 | 2) + varint(len(data)) + data


def big_endian(n):
    return n.to_bytes((n.bit_length() + 7) // 8, "big")


key = ec.derive_private_key(int.from_bytes(seed("Changelly"), "big"), ec.SECP256K1())
payload = ld(1, DEPOSIT) + ld(9, big_endian(SENT)) + ld(10, big_endian(RECEIVED))
r, s = decode_dss_signature(key.sign(payload, ec.ECDSA(hashes.SHA256())))
s = min(s, N - s)
signature = r.to_bytes(32, "big") + s.to_bytes(32, "big")
print(json.dumps({"signature": signature.hex(), "binaryPayload": payload.hex()}, indent=1))
