#!/usr/bin/env python3
"""Writes node_service_exports.json for node_service_exports_test.cpp: an
exchange partner's signed deposit instructions as the node service passes
them on when an exchange is created, and signed instructions for the check
that tl_DecodeExchangeInfo makes, each with the text that check must give.

Made independently of the library with python3-cryptography: compact ECDSA
(r then s, low S) over SHA-256 of the payload for ChangeNow and Changelly,
Ed25519 for ChangeHero, with the partners' test keys (the private halves of
devicelib/currency/tests/ExchangeTestKeys.h, derived here from the same
seeds as devicelib/webservice/tests/data/exchange_make_signed.py, whose
public halves config/test-maker.cmake holds). ECDSA nonces are random, so a
new run gives other signatures of the same meaning; the committed file is
the one the test reads.

Expected texts follow the partners' payload: protobuf length-delimited
fields, field n giving display line n-1; field 9 (amount sent) is raw
big-endian bytes for Changelly and ChangeNow (int.from_bytes) and a decimal
number of whole coins for ChangeHero (exact decimal arithmetic, times the
sold currency's base units per coin); line 11 is the partner's domain name
(config/maker.cmake), line 12 the bought currency's base units per coin in
decimal. The lines are joined with ";;". The signed data is the compact-size
length-prefixed list of the signature and the payload (Bitcoin's
CompactSize). An exchange transaction id is the first 8 bytes of SHA-256 of
the bundle text, read little-endian (hashlib).

Run once from this folder: python3 make_node_service_exports.py
"""
import hashlib
import json
from decimal import Decimal

from cryptography.hazmat.primitives import hashes
from cryptography.hazmat.primitives.asymmetric import ec, ed25519
from cryptography.hazmat.primitives.asymmetric.utils import decode_dss_signature

N = 0xFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFEBAAEDCE6AF48A03BBFD25E8CD0364141  # secp256k1 order
DOMAIN = {0: "changelly.com", 1: "changenow.io", 2: "changehero.io"}


def seed(name):
    return hashlib.sha256(("Tessaro %s test key" % name).encode()).digest()


CHANGELLY = ec.derive_private_key(int.from_bytes(seed("Changelly"), "big"), ec.SECP256K1())
CHANGENOW = ec.derive_private_key(int.from_bytes(seed("ChangeNow"), "big"), ec.SECP256K1())
STRANGER = ec.derive_private_key(int.from_bytes(seed("stranger"), "big"), ec.SECP256K1())
HERO = ed25519.Ed25519PrivateKey.from_private_bytes(seed("ChangeHero"))


def ecdsa(key, payload):
    r, s = decode_dss_signature(key.sign(payload, ec.ECDSA(hashes.SHA256())))
    s = min(s, N - s)
    return r.to_bytes(32, "big") + s.to_bytes(32, "big")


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


def compact_size(n):
    return bytes([n]) if n < 0xFD else b"\xfd" + n.to_bytes(2, "little")


def signed_list(*items):
    return compact_size(len(items)) + b"".join(compact_size(len(i)) + i for i in items)


def words(value):
    return [str((value >> (64 * i)) & 0xFFFFFFFFFFFFFFFF) for i in range(4)]


def lines(sig_type, address, memo, sent, destination_multiplier):
    out = [""] * 13
    out[0] = address
    out[1] = memo
    out[8] = sent
    out[11] = DOMAIN[sig_type]
    out[12] = str(destination_multiplier)
    return ";;".join(out)


# --- The creation: ChangeNow's instructions for a purchase of ether ---------
# The bought currency's base units per coin as four words whose every word
# matters, so that a word order mistake shows.
dest_multiplier = (4 << 192) | (3 << 128) | (2 << 64) | 1
source_multiplier = 100000000
address, memo = b"bc1qdeposit-node-exports", b"memo-7"
payload = ld(1, address) + ld(2, memo) + ld(9, (1500000).to_bytes(3, "big"))
signature = ecdsa(CHANGENOW, payload)
bundle = "bundle-node-exports"
creation = {
    "exchangeId": "CHGNOW01",
    "signature": signature.hex(),
    "binaryPayload": payload.hex(),
    "sigData": signed_list(signature, payload).hex(),
    "bundle": bundle,
    "bundleId": str(int.from_bytes(hashlib.sha256(bundle.encode()).digest()[:8], "little")),
    "multiplierWords": words(dest_multiplier),
    "multiplier": str(dest_multiplier),
    "sourceWords": words(source_multiplier),
    "decoded": lines(1, address.decode(), memo.decode(), "1500000", dest_multiplier),
}

# --- Instructions for the check alone ----------------------------------------
decode = []
# ChangeHero gives whole coins: the sold currency's multiplier (10^20, past
# one word) turns 1.5 into base units.
hero_source = 10**20
hero_dest = 10**18
hero_payload = ld(1, b"GHERODEPOSIT") + ld(2, b"12345") + ld(9, b"1.5")
hero_sig = HERO.sign(hero_payload)
decode.append({
    "name": "ChangeHero, 1.5 coins of a currency with 20 decimal places",
    "sigType": 2,
    "sigData": signed_list(hero_sig, hero_payload).hex(),
    "sourceWords": words(hero_source),
    "destinationMultiplier": str(hero_dest),
    "text": lines(2, "GHERODEPOSIT", "12345", str(int(Decimal("1.5") * hero_source)), hero_dest),
})
tampered = bytearray(hero_payload)
tampered[3] ^= 0x01
decode.append({
    "name": "ChangeHero, payload changed after signing",
    "sigType": 2,
    "sigData": signed_list(hero_sig, bytes(tampered)).hex(),
    "sourceWords": words(hero_source),
    "destinationMultiplier": str(hero_dest),
    "text": "",
})
lly_payload = ld(1, b"0xdeposit") + ld(9, (256).to_bytes(2, "big"))
decode.append({
    "name": "Changelly instructions signed by a stranger",
    "sigType": 0,
    "sigData": signed_list(ecdsa(STRANGER, lly_payload), lly_payload).hex(),
    "sourceWords": words(source_multiplier),
    "destinationMultiplier": "1000",
    "text": "",
})
decode.append({
    "name": "Changelly instructions",
    "sigType": 0,
    "sigData": signed_list(ecdsa(CHANGELLY, lly_payload), lly_payload).hex(),
    "sourceWords": words(source_multiplier),
    "destinationMultiplier": "1000",
    "text": lines(0, "0xdeposit", "", "256", 1000),
})

with open("node_service_exports.json", "w") as out:
    json.dump({"creation": creation, "decode": decode}, out, indent=1)
    out.write("\n")
