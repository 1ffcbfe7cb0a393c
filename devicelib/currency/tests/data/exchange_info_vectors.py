#!/usr/bin/env python3
"""Writes exchange_info_vectors.txt: exchange partners' signed deposit
instructions made independently of the library, with the texts each must
give or the refusal it must meet.

Signatures come from python3-cryptography (48.0 was used): ECDSA over
secp256k1 with SHA-256 for Changelly and ChangeNow, Ed25519 for ChangeHero,
with the test keys of ExchangeTestKeys.h (derived below from fixed seeds).
ECDSA nonces are random, so a new run gives other signatures with the same
meaning; the committed file is the one the tests read. Expected texts are
computed here from the definitions (int.from_bytes for the raw big-endian
amounts, exact decimal arithmetic for the whole-coin amounts), not by the
library. Run once from this folder; the tests never run this script.

Line formats (hexadecimal, "-" for nothing):
  decode <name> <sigType> <sourceMultiplier> <destinationMultiplier> ok|refuse
         <signed info> <13 texts, comma-separated, each in hexadecimal>
  zerokey <name> <sigType> <public key> <signature> <payload>
The signed info is the compact-size length-prefixed list; the test pads it
with zeros to the record's 512 bytes. "zerokey" rows are signatures that
verify under an all-zero public key without any private key: an Ed25519
forgery (the all-zero encoding is a point of order 4) the library must
refuse.
"""
import hashlib
import os

from cryptography.hazmat.primitives import hashes, serialization
from cryptography.hazmat.primitives.asymmetric import ec, ed25519
from cryptography.hazmat.primitives.asymmetric.utils import decode_dss_signature

N = 0xFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFEBAAEDCE6AF48A03BBFD25E8CD0364141  # secp256k1 order
L = 2**252 + 27742317777372353535851937790883648493  # Ed25519 group order

CHANGELLY, CHANGENOW, CHANGEHERO, URL_REF1, NONE = 0, 1, 2, 3, 4
DOMAIN = {CHANGELLY: b"changelly.com", CHANGENOW: b"changenow.io", CHANGEHERO: b"changehero.io"}


def seed(name):
    return hashlib.sha256(("Tessaro %s test key" % name).encode()).digest()


SECP_KEYS = {
    CHANGELLY: ec.derive_private_key(int.from_bytes(seed("Changelly"), "big"), ec.SECP256K1()),
    CHANGENOW: ec.derive_private_key(int.from_bytes(seed("ChangeNow"), "big"), ec.SECP256K1()),
}
HERO_KEY = ed25519.Ed25519PrivateKey.from_private_bytes(seed("ChangeHero"))
# A key no partner holds.
STRANGER_SECP = ec.derive_private_key(int.from_bytes(seed("stranger"), "big"), ec.SECP256K1())
STRANGER_ED = ed25519.Ed25519PrivateKey.from_private_bytes(seed("stranger"))


def ecdsa(key, payload, high_s=False):
    r, s = decode_dss_signature(key.sign(payload, ec.ECDSA(hashes.SHA256())))
    s = max(s, N - s) if high_s else min(s, N - s)
    return r.to_bytes(32, "big") + s.to_bytes(32, "big")


def sign(sig_type, payload, **kw):
    if sig_type == CHANGEHERO:
        return HERO_KEY.sign(payload)
    return ecdsa(SECP_KEYS[sig_type], payload, **kw)


# --- protobuf (field number, wire type) and the compact-size list

def varint(v):
    out = b""
    while True:
        b = v & 0x7F
        v >>= 7
        if v:
            out += bytes([b | 0x80])
        else:
            return out + bytes([b])


def ld(field, data):
    return varint(field << 3 | 2) + varint(len(data)) + data


def vi(field, value):
    return varint(field << 3 | 0) + varint(value)


def f32(field, value):
    return varint(field << 3 | 5) + value.to_bytes(4, "little")


def compact_size(n):
    if n < 0xFD:
        return bytes([n])
    if n <= 0xFFFF:
        return b"\xfd" + n.to_bytes(2, "little")
    return b"\xfe" + n.to_bytes(4, "little")


def signed_list(*items):
    out = compact_size(len(items))
    for item in items:
        out += compact_size(len(item)) + item
    assert len(out) <= 512
    return out


# --- expected texts

def big_endian_decimal(raw):
    return str(int.from_bytes(raw, "big")).encode()


def whole_coins(text, multiplier):
    """Base units of a whole-coin decimal text; extra fraction digits are cut."""
    places = len(str(multiplier)) - 1
    assert multiplier == 10**places
    whole, _, fraction = text.partition(".")
    fraction = (fraction + "0" * places)[:places]
    return str(int((whole + fraction) or "0")).encode()


rows = []


def ok(name, sig_type, src, dst, signed_info, fields, amounts):
    """fields: field number -> raw payload text; amounts: field -> converted."""
    texts = [b""] * 13
    for f, v in fields.items():
        if 1 <= f <= 11:
            texts[f - 1] = v
    for f, v in amounts.items():
        texts[f - 1] = v
    texts[11] = DOMAIN[sig_type]
    texts[12] = str(dst).encode()
    rows.append("decode %s %d %d %d ok %s %s" % (name, sig_type, src, dst, signed_info.hex(),
                                                ",".join(t.hex() for t in texts)))


def refuse(name, sig_type, src, dst, signed_info):
    rows.append("decode %s %d %d %d refuse %s -" % (name, sig_type, src, dst, signed_info.hex() or "-"))


def payload_of(fields, extra=b""):
    return b"".join(ld(f, v) for f, v in fields.items()) + extra


# Changelly, every field, low-S signature. Field 7 is a varint and field 8 a
# fixed32 (the reader gives their decimal text); fields 12 and 15 are not
# texts.
full = {1: b"bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq", 2: b"memo-4711", 3: b"btc", 4: b"eth",
        5: b"bc1qrefund0000000000000000000000000000000", 6: b"0x52908400098527886E0F7030069857D2E4169EE7",
        9: b"\x01\x00", 10: (10**18).to_bytes(8, "big"), 11: b"https://changelly.com/track/k1"}
payload = payload_of(full) + vi(7, 1700000000) + f32(8, 0x01020304) + ld(12, b"ignored") + vi(15, 3)
texts = {**full, 7: b"1700000000", 8: str(0x01020304).encode()}
changelly_full = signed_list(sign(CHANGELLY, payload), payload)
ok("changelly_every_field", CHANGELLY, 10**8, 10**18, changelly_full, texts,
   {9: b"256", 10: b"1000000000000000000"})

# ChangeNow: no memo, high-S signature with a 65th (recovery) byte that is not
# read, amounts of the full 256 bits with and without a leading zero byte.
fields = {1: b"0x52908400098527886E0F7030069857D2E4169EE7", 9: b"\xff" * 32, 10: b"\x00" + b"\xff" * 32}
payload = payload_of(fields)
changenow_high_s = signed_list(sign(CHANGENOW, payload, high_s=True) + b"\x1b", payload)
ok("changenow_no_memo_high_s", CHANGENOW, 10**18, 10**6, changenow_high_s, fields,
   {9: big_endian_decimal(b"\xff" * 32), 10: big_endian_decimal(b"\xff" * 32)})

# ChangeHero, every field: "1.5" coins at 10^8 and "0.25" at 10^18.
fields = {1: b"rEb8TK3gBgk5auZkwc6sHnwrGVJH8DuaLh", 2: b"2045101", 3: b"xrp", 4: b"btc", 5: b"r9cZA1mLK5R5Am25ArfXFmqgNwjZgnfk59",
          6: b"bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq", 7: b"hero-id-77", 8: b"float",
          9: b"1.5", 10: b"0.25", 11: b"https://changehero.io/status/77"}
payload = payload_of(fields)
changehero_full = signed_list(sign(CHANGEHERO, payload), payload)
ok("changehero_every_field", CHANGEHERO, 10**8, 10**18, changehero_full, fields,
   {9: whole_coins("1.5", 10**8), 10: whole_coins("0.25", 10**18)})

# Missing fields give empty texts; without amounts no multiplier is needed.
fields = {1: b"addr-only"}
payload = payload_of(fields)
ok("changehero_address_only_no_multipliers", CHANGEHERO, 0, 0, signed_list(sign(CHANGEHERO, payload), payload),
   fields, {})
ok("changelly_address_only", CHANGELLY, 0, 10**8, signed_list(sign(CHANGELLY, payload), payload), fields, {})
ok("changelly_empty_payload", CHANGELLY, 10**8, 10**8, signed_list(sign(CHANGELLY, b""), b""), {}, {})
ok("changehero_empty_payload", CHANGEHERO, 10**8, 10**8, signed_list(sign(CHANGEHERO, b""), b""), {}, {})

# An Ed25519 signature item longer than 64 bytes: only its first 64 count.
payload = payload_of({1: b"addr"})
ok("changehero_long_signature_item", CHANGEHERO, 1, 1,
   signed_list(sign(CHANGEHERO, payload) + b"\x00" * 8, payload), {1: b"addr"}, {})

# Raw big-endian amounts of the secp256k1 partners.
for name, raw in [("empty", b""), ("one_zero_byte", b"\x00"), ("two_five_six", b"\x01\x00"),
                  ("leading_zeros", b"\x00\x00\x00\x2a"), ("max", b"\xff" * 32),
                  ("max_after_zero_byte", b"\x00" + b"\xff" * 32)]:
    fields = {1: b"a", 9: raw}
    payload = payload_of(fields)
    ok("changelly_amount_" + name, CHANGELLY, 10**8, 10**8, signed_list(sign(CHANGELLY, payload), payload), fields,
       {9: big_endian_decimal(raw)})
for name, raw in [("33_bytes", b"\x01" + b"\x00" * 32), ("40_bytes", b"\x80" * 40)]:
    payload = payload_of({1: b"a", 10: raw})
    refuse("changenow_amount_past_256_bits_" + name, CHANGENOW, 1, 1, signed_list(sign(CHANGENOW, payload), payload))

# Whole-coin amounts of ChangeHero, field 9 with the source multiplier and
# field 10 with the destination multiplier.
for name, text, src, dst in [("one_base_unit", "0.00000001", 10**8, 1), ("whole_number", "2", 10**6, 1),
                             ("no_whole_part", ".5", 10, 1), ("extra_digits_cut", "1.123456789", 10**8, 1),
                             ("trailing_dot", "5.", 100, 1), ("empty_text", "", 10**8, 1),
                             ("max", str(2**256 - 1), 1, 1)]:
    fields = {1: b"a", 9: text.encode()}
    payload = payload_of(fields)
    ok("changehero_sent_" + name, CHANGEHERO, src, dst, signed_list(sign(CHANGEHERO, payload), payload), fields,
       {9: whole_coins(text, src)})
fields = {1: b"a", 10: b"3.75"}
payload = payload_of(fields)
ok("changehero_received_uses_destination_multiplier", CHANGEHERO, 10**18, 100,
   signed_list(sign(CHANGEHERO, payload), payload), fields, {10: whole_coins("3.75", 100)})

for name, field, text, src, dst in [("comma", 9, "1,5", 10**8, 1), ("letters", 9, "abc", 10**8, 1),
                                    ("minus", 10, "-1", 1, 10**8), ("two_dots", 9, "1.2.3", 10**8, 1),
                                    ("space", 9, " 1", 10**8, 1), ("exponent", 10, "1e8", 1, 10**8),
                                    ("past_256_bits", 9, str(2**256), 1, 1),
                                    ("past_256_bits_after_scaling", 10, "1" + "0" * 70, 1, 10**8),
                                    ("no_source_multiplier", 9, "1.5", 0, 10**8),
                                    ("no_destination_multiplier", 10, "1.5", 10**8, 0)]:
    payload = payload_of({1: b"a", field: text.encode()})
    refuse("changehero_amount_" + name, CHANGEHERO, src, dst, signed_list(sign(CHANGEHERO, payload), payload))

# Signed payloads that are not protobuf messages.
for name, payload in [("length_past_end", b"\x0a\x05ab"), ("group_wire_type", b"\x0b\x0c"),
                      ("key_without_value", payload_of({1: b"a"}) + b"\x10")]:
    refuse("changelly_payload_" + name, CHANGELLY, 1, 1, signed_list(sign(CHANGELLY, payload), payload))

# Well signed, but refused by the signature type.
for sig_type in (URL_REF1, 5, 0xFFFFFFFF):
    refuse("changelly_record_as_type_%d" % sig_type, sig_type, 1, 1, changelly_full)

# Not exactly two items, or a signature item under 64 bytes.
payload = payload_of({1: b"a"})
sig = sign(CHANGELLY, payload)
refuse("three_items", CHANGELLY, 1, 1, signed_list(sig, payload, b"extra"))
refuse("one_item", CHANGELLY, 1, 1, signed_list(sig + payload))
refuse("no_items", CHANGELLY, 1, 1, signed_list())
refuse("all_zero_signed_info", CHANGELLY, 1, 1, b"")
refuse("items_swapped", CHANGELLY, 1, 1, signed_list(payload, sig))
refuse("signature_63_bytes", CHANGELLY, 1, 1, signed_list(sig[:63], payload))
hero_sig = sign(CHANGEHERO, payload)
refuse("changehero_signature_63_bytes", CHANGEHERO, 1, 1, signed_list(hero_sig[:63], payload))
refuse("item_length_past_end", CHANGELLY, 1, 1, b"\x02\x40" + sig + b"\xfd\x00\x02" + payload)

# Bad signatures.
def flip(data, i):
    return data[:i] + bytes([data[i] ^ 1]) + data[i + 1:]

refuse("changelly_payload_changed", CHANGELLY, 1, 1, signed_list(sig, payload + b"\x10\x01"))
refuse("changelly_r_changed", CHANGELLY, 1, 1, signed_list(flip(sig, 5), payload))
refuse("changelly_s_changed", CHANGELLY, 1, 1, signed_list(flip(sig, 40), payload))
refuse("changelly_r_zero", CHANGELLY, 1, 1, signed_list(b"\x00" * 32 + sig[32:], payload))
refuse("changelly_r_is_group_order", CHANGELLY, 1, 1, signed_list(N.to_bytes(32, "big") + sig[32:], payload))
refuse("changelly_s_all_ones", CHANGELLY, 1, 1, signed_list(sig[:32] + b"\xff" * 32, payload))
refuse("changehero_payload_changed", CHANGEHERO, 1, 1, signed_list(hero_sig, payload + b"\x10\x01"))
refuse("changehero_r_changed", CHANGEHERO, 1, 1, signed_list(flip(hero_sig, 3), payload))
refuse("changehero_s_changed", CHANGEHERO, 1, 1, signed_list(flip(hero_sig, 50), payload))

# Wrong keys: each partner's signature under another partner's type, and
# signatures by a key no partner holds.
now_sig = sign(CHANGENOW, payload)
refuse("changelly_signature_as_changenow", CHANGENOW, 1, 1, signed_list(sig, payload))
refuse("changenow_signature_as_changelly", CHANGELLY, 1, 1, signed_list(now_sig, payload))
refuse("changehero_signature_as_changelly", CHANGELLY, 1, 1, signed_list(hero_sig, payload))
refuse("changelly_signature_as_changehero", CHANGEHERO, 1, 1, signed_list(sig, payload))
refuse("stranger_secp256k1_as_changelly", CHANGELLY, 1, 1, signed_list(ecdsa(STRANGER_SECP, payload), payload))
refuse("stranger_ed25519_as_changehero", CHANGEHERO, 1, 1, signed_list(STRANGER_ED.sign(payload), payload))


# --- an Ed25519 forgery under the all-zero key (RFC 8032, section 5.1)

P = 2**255 - 19
D = -121665 * pow(121666, P - 2, P) % P
SQRT_M1 = pow(2, (P - 1) // 4, P)


def add(a, b):
    (x1, y1, z1, t1), (x2, y2, z2, t2) = a, b
    A = (y1 - x1) * (y2 - x2) % P
    B = (y1 + x1) * (y2 + x2) % P
    C = 2 * t1 * t2 * D % P
    Dd = 2 * z1 * z2 % P
    E, F, G, H = B - A, Dd - C, Dd + C, B + A
    return (E * F % P, G * H % P, F * G % P, E * H % P)


def mul(s, p):
    q = (0, 1, 1, 0)
    while s:
        if s & 1:
            q = add(q, p)
        p = add(p, p)
        s >>= 1
    return q


def encode(p):
    x, y, z, _ = p
    zi = pow(z, P - 2, P)
    x, y = x * zi % P, y * zi % P
    return (y | (x & 1) << 255).to_bytes(32, "little")


GY = 4 * pow(5, P - 2, P) % P
GX2 = (GY * GY - 1) * pow(D * GY * GY + 1, P - 2, P) % P
GX = pow(GX2, (P + 3) // 8, P)
if (GX * GX - GX2) % P:
    GX = GX * SQRT_M1 % P
if GX & 1:
    GX = P - GX
BASE = (GX, GY, 1, GX * GY % P)

# A = (sqrt(-1), 0) encodes as 32 zero bytes and has order 4: whenever
# k = H(R || A || M) mod L is a multiple of 4, k*A is the identity and
# (R = r*B, S = r) verifies with no private key.
zero_key = bytes(32)
message = payload_of({1: b"attacker-address", 9: b"1"})
r = int.from_bytes(hashlib.sha256(b"forgery nonce").digest(), "big") % L
R = encode(mul(r, BASE))
counter = 0
while True:
    msg = message + ld(11, str(counter).encode())
    k = int.from_bytes(hashlib.sha512(R + zero_key + msg).digest(), "little") % L
    if k % 4 == 0:
        break
    counter += 1
forged = R + r.to_bytes(32, "little")
# The verification equation, from the definition: S*B == R + k*A.
AX = SQRT_M1 if SQRT_M1 % 2 == 0 else P - SQRT_M1
A_POINT = (AX, 0, 1, 0)
assert encode(A_POINT) == zero_key and encode(mul(4, A_POINT)) == encode((0, 1, 1, 0))
assert encode(mul(r, BASE)) == encode(add(mul(r, BASE), mul(k, A_POINT)))
rows.append("zerokey changehero_forgery %d %s %s %s" % (CHANGEHERO, zero_key.hex(), forged.hex(), msg.hex()))
rows.append("decode changehero_forgery_under_test_key %d 1 1 refuse %s -" % (CHANGEHERO, signed_list(forged, msg).hex()))

with open("exchange_info_vectors.txt", "w") as f:
    f.write("# Written by exchange_info_vectors.py (python3-cryptography); see its notes.\n")
    f.write("\n".join(rows) + "\n")
