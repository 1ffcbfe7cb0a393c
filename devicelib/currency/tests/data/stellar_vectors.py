#!/usr/bin/env python3
"""Writes stellar_vectors.txt: Stellar account ids, network ids and
transactions made from the public definitions, independently of the library.

Account ids: SEP-0023 StrKey (version byte 6 << 3 = 0x30, the 32-byte Ed25519
key, CRC-16/XMODEM little-endian, RFC 4648 Base32 without padding); the SEP's
valid account example (GA7QYNF7...VSGZ = 3f0c34bf...e89a) must come out of the
encoder below, and every invalid case the SEP lists is copied as a refusal
(the muxed M... form is not an account id here, so its valid examples are
refusals too).

Network ids: SHA-256 of the two network passphrases.

Transactions: hand-written XDR after Stellar's Stellar-transaction.x and
Stellar-ledger-entries.x: the signature base is networkId, ENVELOPE_TYPE_TX (2)
and the Transaction (MuxedAccount source KEY_TYPE_ED25519, fee uint32, seqNum
int64, Preconditions PRECOND_NONE, Memo, Operation<100>, ext 0); an Operation
is sourceAccount (absent), then CREATE_ACCOUNT (AccountID, startingBalance)
or PAYMENT (MuxedAccount, Asset ASSET_TYPE_NATIVE, amount); MEMO_TEXT is a
string<28> padded to four bytes, MEMO_ID a uint64. The signed form is the
TransactionV1Envelope body: the Transaction and DecoratedSignature<20>
(hint = the last four key bytes, opaque<64> signature). The signature is a
real Ed25519 signature (python3-cryptography) over SHA-256 of the signature
base, which is also the transaction hash. Each row states the memo the
wallet must make of the memo text; the XDR here is written from that
statement, not from the wallet's rule.

Run once from this folder:  /usr/bin/python3 stellar_vectors.py > stellar_vectors.txt

Line formats (hexadecimal; "-" for nothing):
  network <main|test> <network id>
  strkey <text> <key or "-" when the text must be refused>
  tx <name> <main|test> <source> <destination> <amount> <fee> <sequence> <create 0|1>
     <memo text as hex, "-" for none> <memo type> <memo value: id in decimal or text as hex>
     <signature base> <signed> <hash>
"""
import base64
import hashlib
import struct

from cryptography.hazmat.primitives import serialization
from cryptography.hazmat.primitives.asymmetric import ed25519

PASSPHRASE = {"main": b"Public Global Stellar Network ; September 2015",
              "test": b"Test SDF Network ; September 2015"}
NETWORK = {k: hashlib.sha256(v).digest() for k, v in PASSPHRASE.items()}
assert NETWORK["main"][:4] == bytes.fromhex("7AC33997") and NETWORK["test"][:4] == bytes.fromhex("CEE0302D")


def crc16_xmodem(data):
    crc = 0
    for byte in data:
        crc ^= byte << 8
        for _ in range(8):
            crc = ((crc << 1) ^ 0x1021) if crc & 0x8000 else crc << 1
            crc &= 0xFFFF
    return crc


def strkey(key):
    body = bytes([6 << 3]) + key
    return base64.b32encode(body + crc16_xmodem(body).to_bytes(2, "little")).decode()


SEP23_KEY = bytes.fromhex("3f0c34bf93ad0d9971d04ccc90f705511c838aad9734a4a2fb0d7a03fc7fe89a")
assert strkey(SEP23_KEY) == "GA7QYNF7SOWQ3GLR2BGMZEHXAVIRZA4KVWLTJJFC7MGXUA74P7UJVSGZ"
assert crc16_xmodem(b"123456789") == 0x31C3  # the CRC catalogue's check value

lines = []
for net in ("main", "test"):
    lines.append("network %s %s" % (net, NETWORK[net].hex().upper()))

SEED = hashlib.sha256(b"Tessaro XLM test key").digest()
KEY = ed25519.Ed25519PrivateKey.from_private_bytes(SEED)
PUB = KEY.public_key().public_bytes(serialization.Encoding.Raw, serialization.PublicFormat.Raw)
SOURCE = strkey(PUB)
DEST = "GA7QYNF7SOWQ3GLR2BGMZEHXAVIRZA4KVWLTJJFC7MGXUA74P7UJVSGZ"

lines.append("strkey %s %s" % (DEST, SEP23_KEY.hex().upper()))
lines.append("strkey %s %s" % (SOURCE, PUB.hex().upper()))
lines.append("strkey %s %s" % (strkey(bytes(32)), bytes(32).hex().upper()))
SEP23_INVALID = [
    "GAAAAAAAACGC6",
    "MA7QYNF7SOWQ3GLR2BGMZEHXAVIRZA4KVWLTJJFC7MGXUA74P7UJUAAAAAAAAAAAACJUR",
    "GA7QYNF7SOWQ3GLR2BGMZEHXAVIRZA4KVWLTJJFC7MGXUA74P7UJVSGZA",
    "GA7QYNF7SOWQ3GLR2BGMZEHXAVIRZA4KVWLTJJFC7MGXUA74P7UJUACUSI",
    "G47QYNF7SOWQ3GLR2BGMZEHXAVIRZA4KVWLTJJFC7MGXUA74P7UJVP2I",
    "MA7QYNF7SOWQ3GLR2BGMZEHXAVIRZA4KVWLTJJFC7MGXUA74P7UJVAAAAAAAAAAAAAJLKA",
    "MA7QYNF7SOWQ3GLR2BGMZEHXAVIRZA4KVWLTJJFC7MGXUA74P7UJVAAAAAAAAAAAAAAV75I",
    "M47QYNF7SOWQ3GLR2BGMZEHXAVIRZA4KVWLTJJFC7MGXUA74P7UJUAAAAAAAAAAAACJUQ",
    "MA7QYNF7SOWQ3GLR2BGMZEHXAVIRZA4KVWLTJJFC7MGXUA74P7UJUAAAAAAAAAAAACJUK===",
    "MA7QYNF7SOWQ3GLR2BGMZEHXAVIRZA4KVWLTJJFC7MGXUA74P7UJUAAAAAAAAAAAACJUO",
    # valid in the SEP, but muxed accounts, not account ids
    "MA7QYNF7SOWQ3GLR2BGMZEHXAVIRZA4KVWLTJJFC7MGXUA74P7UJUAAAAAAAAAAAACJUQ",
    "CA7QYNF7SOWQ3GLR2BGMZEHXAVIRZA4KVWLTJJFC7MGXUA74P7UJUWDA",
]
for text in SEP23_INVALID:
    lines.append("strkey %s -" % text)
# Made here: a seed (S..., version 18 << 3) of the same bytes, a CRC off by
# one, the key one character short, lower case, and '=' in place of a letter.
seed_body = bytes([18 << 3]) + SEP23_KEY
lines.append("strkey %s -" % base64.b32encode(seed_body + crc16_xmodem(seed_body).to_bytes(2, "little")).decode())
body = bytes([6 << 3]) + SEP23_KEY
lines.append("strkey %s -" % base64.b32encode(body + ((crc16_xmodem(body) + 1) & 0xFFFF).to_bytes(2, "little")).decode())
lines.append("strkey %s -" % DEST[:55])
lines.append("strkey %s -" % DEST.lower())
lines.append("strkey %s -" % (DEST[:20] + "=" + DEST[21:]))


# --- XDR
def u32(v):
    return struct.pack(">I", v)


def u64(v):
    return struct.pack(">Q", v)


def i64(v):
    return struct.pack(">q", v)


def xdr_string(data):
    return u32(len(data)) + data + bytes(-len(data) % 4)


def transaction(source, fee, seq, memo_type, memo_value, ops):
    out = u32(0) + source + u32(fee) + i64(seq) + u32(0)  # PRECOND_NONE
    out += u32(memo_type)
    if memo_type == 1:
        out += xdr_string(memo_value)
    elif memo_type == 2:
        out += u64(memo_value)
    out += u32(len(ops))
    for create, dest, amount in ops:
        out += u32(0)  # no operation source
        if create:
            out += u32(0) + u32(0) + dest + i64(amount)  # CREATE_ACCOUNT, PUBLIC_KEY_TYPE_ED25519
        else:
            out += u32(1) + u32(0) + dest + u32(0) + i64(amount)  # PAYMENT, KEY_TYPE_ED25519, native
    return out + u32(0)  # ext v0


def tx(name, net, dest, amount, fee, seq, create, memo_text, memo_type, memo_value):
    body = transaction(PUB, fee, seq, memo_type, memo_value, [(create, base64.b32decode(dest)[1:33], amount)])
    base = NETWORK[net] + u32(2) + body
    digest = hashlib.sha256(base).digest()
    signed = body + u32(1) + PUB[-4:] + xdr_string(KEY.sign(digest))
    value = "-" if memo_type == 0 else (str(memo_value) if memo_type == 2 else memo_value.hex().upper())
    lines.append("tx %s %s %s %s %d %d %d %d %s %d %s %s %s %s" % (
        name, net, SOURCE, dest, amount, fee, seq, create, memo_text.hex().upper() if memo_text is not None else "-",
        memo_type, value, base.hex().upper(), signed.hex().upper(), digest.hex().upper()))


tx("payment_no_memo", "main", DEST, 10000000, 100, 1, 0, None, 0, None)
tx("create_account_text_memo", "main", DEST, 20000000, 100, 4294967296 * 12 + 7, 1, b"hello", 1, b"hello")
tx("payment_memo_id", "main", DEST, 1, 200, 99, 0, b"12345", 2, 12345)
tx("payment_memo_hex_id", "main", DEST, 5, 100, 100, 0, b"0x10", 2, 16)
tx("payment_memo_28_bytes", "test", DEST, 2**63 - 1, 2**32 - 1, 2**63 - 1, 0, b"a" * 28, 1, b"a" * 28)
tx("payment_memo_octal_looking_text", "main", DEST, 70, 100, 3, 0, b"010", 1, b"010")
tx("payment_memo_all_ones_text", "main", DEST, 70, 100, 3, 0, b"18446744073709551615", 1, b"18446744073709551615")
tx("create_account_memo_zero_id", "test", SOURCE, 12345678, 100, 0, 1, b"0", 2, 0)

print("# Stellar vectors; made by stellar_vectors.py (see its notes). Do not edit.")
print("\n".join(lines))
