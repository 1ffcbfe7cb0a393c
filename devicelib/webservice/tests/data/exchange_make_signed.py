#!/usr/bin/env python3
"""Writes exchange_signed_replies.json: the partners' signatures that the
node service passes on in "providedSignature" of a created exchange, made
independently of the library, with the signed data the device must get
(or the refusal the creation must meet), and the exchange transaction ids
of a few bundles.

Signatures come from python3-cryptography: compact ECDSA (r then s, low S)
over SHA-256 of the payload for Changelly and ChangeNow, Ed25519 for
ChangeHero, with the partners' test keys (the private halves of
devicelib/currency/tests/ExchangeTestKeys.h, derived here from the same
seeds). ECDSA nonces are random, so a new run gives other signatures of the
same meaning; the committed file is the one the tests read.

The expected signed data is the compact-size length-prefixed list of the
two byte strings (Bitcoin's CompactSize: one byte below 0xFD, else 0xFD and
two little-endian bytes), written out here from that definition. An
exchange transaction id is the first 8 bytes of SHA-256 of the bundle text,
read little-endian (hashlib).

Run once from this folder: python3 exchange_make_signed.py
"""
import hashlib
import json

from cryptography.hazmat.primitives import hashes
from cryptography.hazmat.primitives.asymmetric import ec, ed25519
from cryptography.hazmat.primitives.asymmetric.utils import decode_dss_signature

N = 0xFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFEBAAEDCE6AF48A03BBFD25E8CD0364141  # secp256k1 order
CHANGELLY, CHANGENOW, CHANGEHERO = 0, 1, 2
NAMES = {CHANGELLY: "CHANGE01", CHANGENOW: "CHGNOW01", CHANGEHERO: "CHGHER01"}


def seed(name):
    return hashlib.sha256(("Tessaro %s test key" % name).encode()).digest()


SECP = {
    CHANGELLY: ec.derive_private_key(int.from_bytes(seed("Changelly"), "big"), ec.SECP256K1()),
    CHANGENOW: ec.derive_private_key(int.from_bytes(seed("ChangeNow"), "big"), ec.SECP256K1()),
}
HERO = ed25519.Ed25519PrivateKey.from_private_bytes(seed("ChangeHero"))
STRANGER = ec.derive_private_key(int.from_bytes(seed("stranger"), "big"), ec.SECP256K1())


def ecdsa(key, payload):
    r, s = decode_dss_signature(key.sign(payload, ec.ECDSA(hashes.SHA256())))
    s = min(s, N - s)
    return r.to_bytes(32, "big") + s.to_bytes(32, "big")


def sign(sig_type, payload):
    return HERO.sign(payload) if sig_type == CHANGEHERO else ecdsa(SECP[sig_type], payload)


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


def payload(address, memo=b"", filler=0):
    # Deposit address (field 1), memo (field 2), amount sent as big-endian
    # bytes (field 9), and a further partner text to make the payload long.
    out = ld(1, address)
    if memo:
        out += ld(2, memo)
    out += ld(9, (1500000).to_bytes(3, "big"))
    if filler:
        out += ld(3, b"x" * filler)
    return out


cases = []


def case(name, sig_type, signature, data, ok):
    cases.append({
        "name": name,
        "signatureType": NAMES[sig_type],
        "signature": signature.hex(),
        "binaryPayload": data.hex(),
        "sigData": signed_list(signature, data).hex() if ok else None,
    })


p0 = payload(b"0x1111111111111111111111111111111111111111")
case("Changelly signs its instructions", CHANGELLY, sign(CHANGELLY, p0), p0, True)
p1 = payload(b"bc1qdeposit0000000000000000000000000000000", b"memo-7")
case("ChangeNow signs its instructions", CHANGENOW, sign(CHANGENOW, p1), p1, True)
# A payload past 252 bytes: its length takes the three-byte form.
p2 = payload(b"GDEPOSITSTELLARADDRESS", b"12345", filler=280)
assert 0xFD <= len(p2) and len(signed_list(b"\0" * 64, p2)) <= 512
case("ChangeHero signs a long payload", CHANGEHERO, sign(CHANGEHERO, p2), p2, True)

bad = bytearray(sign(CHANGENOW, p1))
bad[40] ^= 0x01
case("ChangeNow signature with one bit flipped", CHANGENOW, bytes(bad), p1, False)
case("Changelly instructions signed by a stranger", CHANGELLY, ecdsa(STRANGER, p0), p0, False)
case("ChangeNow's signature under the Changelly name", CHANGELLY, sign(CHANGENOW, p0), p0, False)
# Signed, but the list does not fit the 512 bytes the device takes.
p3 = payload(b"GDEPOSITSTELLARADDRESS", filler=430)
assert len(signed_list(b"\0" * 64, p3)) > 512
case("ChangeHero list past 512 bytes", CHANGEHERO, sign(CHANGEHERO, p3), p3, False)

bundles = {}
for text in ["bundle-one", "bundle-two", "fiat-bundle", "", "bundle-\u00e9\"quoted\""]:
    digest = hashlib.sha256(text.encode()).digest()
    bundles[text] = str(int.from_bytes(digest[:8], "little"))

exchange_ids = {n: str(int.from_bytes(n.encode().ljust(8, b"\0")[:8], "little"))
                for n in ["CHANGE01", "CHGNOW01", "CHGHER01", "URL_REF1", "SWAPZONE", "ab"]}

with open("exchange_signed_replies.json", "w") as f:
    json.dump({"signatures": cases, "bundleIds": bundles, "exchangeIds": exchange_ids}, f, indent=1,
              ensure_ascii=False)
    f.write("\n")
