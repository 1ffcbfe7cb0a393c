#!/usr/bin/env python3
"""Writes ripple_vectors.txt: XRP Ledger addresses and Payments made from the
public definitions, independently of the library.

Addresses: Base58Check with the XRP Ledger alphabet ("rpshnaf39w...") and the
first four bytes of double SHA-256 as checksum; classic addresses are 0x00 and
the 20-byte account id; X-addresses follow XLS-5d (prefix 05 44 on the main
network, 04 93 on test networks, the account id, a flag byte and the tag as a
little-endian 64-bit number). Every published XLS-5d example (the "Encoding
for Main Net" and "Encoding for Testnet" tables) and the genesis account
(rHb9CJAWyB4rj91VRWn96DkukG4bwdtyTh, account id B5F7...37E8, as the XRP
Ledger's "Special Addresses" list gives it) is re-encoded here and must agree,
so the committed rows are checked against the standard and the encoder at once.

Payments: serialised after the XRP Ledger's "Binary Format" documentation:
each field is (type code, field code); the field id is one byte when both are
below 16; fields are sorted by type code, then field code; UInt16/UInt32 are
big-endian; a native amount is 8 bytes with bit 63 clear (XRP) and bit 62 set
(positive); Blob and AccountID carry a one-byte length below 193. The signed
form adds SigningPubKey and TxnSignature in that order. The signature is a
real secp256k1 ECDSA signature (python3-cryptography, lower S as the fully
canonical flag asks) over SHA-512Half of "STX\\0" and the fields without
TxnSignature; the source account is the test key's own account
(RIPEMD-160 of SHA-256 of the compressed key). The transaction id is
SHA-512Half of "TXN\\0" (54 58 4E 00) and the signed fields. Bit 0 of Flags is
the wallet's own marker of an X-address destination: the id and the signature
are taken with it clear. ECDSA nonces are random, so a new run gives other
signatures; the committed file is the one the tests read.

Run once from this folder with the system python (pycryptodome for
RIPEMD-160):  /usr/bin/python3 ripple_vectors.py > ripple_vectors.txt

Line formats (hexadecimal; "-" for nothing):
  address <main|test> <text> <type 2|20|24> <account id> <has tag 0|1> <tag> <canonical 0|1>
          (canonical: the encoder writes this very text back; a reserved 64-bit
          flag with a 32-bit tag reads, but is written with the 32-bit flag)
  payment <name> <source> <destination> <amount> <fee> <sequence> <tag text>
          <unsigned> <public key> <signature> <signed> <id>
"""
import hashlib

from Cryptodome.Hash import RIPEMD160
from cryptography.hazmat.primitives import hashes, serialization
from cryptography.hazmat.primitives.asymmetric import ec, utils
from cryptography.hazmat.primitives.asymmetric.utils import decode_dss_signature, encode_dss_signature

ALPHABET = "rpshnaf39wBUDNEGHJKLM4PQRST7VWXYZ2bcdeCg65jkm8oFqi1tuvAxyz"
N = 0xFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFEBAAEDCE6AF48A03BBFD25E8CD0364141
MAIN_PREFIX, TEST_PREFIX = b"\x05\x44", b"\x04\x93"


def sha256d(data):
    return hashlib.sha256(hashlib.sha256(data).digest()).digest()


def b58encode(data):
    n = int.from_bytes(data, "big")
    out = ""
    while n:
        n, r = divmod(n, 58)
        out = ALPHABET[r] + out
    return ALPHABET[0] * (len(data) - len(data.lstrip(b"\0"))) + out


def b58decode(text):
    n = 0
    for c in text:
        n = n * 58 + ALPHABET.index(c)
    body = n.to_bytes((n.bit_length() + 7) // 8, "big") if n else b""
    return b"\0" * (len(text) - len(text.lstrip(ALPHABET[0]))) + body


def check(payload):
    return b58encode(payload + sha256d(payload)[:4])


def classic(account):
    return check(b"\0" + account)


def xaddress(account, flag, tag, test=False):
    return check((TEST_PREFIX if test else MAIN_PREFIX) + account + bytes([flag]) + tag.to_bytes(8, "little"))


def account_of(address):
    raw = b58decode(address)
    assert len(raw) == 25 and raw[0] == 0 and sha256d(raw[:21])[:4] == raw[21:], address
    return raw[1:21]


lines = []


def address(net, text, kind, account=None, has_tag=0, tag=0, canonical=1):
    lines.append("address %s %s %d %s %d %d %d" % (net, text, kind, account.hex().upper() if account else "-",
                                                   has_tag, tag, canonical if kind != 24 else 0))


# --- the genesis account
GENESIS = bytes.fromhex("B5F762798A53D543A014CAF8B297CFF8F2F937E8")
assert classic(GENESIS) == "rHb9CJAWyB4rj91VRWn96DkukG4bwdtyTh"
assert account_of("rHb9CJAWyB4rj91VRWn96DkukG4bwdtyTh") == GENESIS
for net in ("main", "test"):
    address(net, "rHb9CJAWyB4rj91VRWn96DkukG4bwdtyTh", 2, GENESIS)

# --- XLS-5d, "Encoding Example": rGWrZyQqhTp9Xu7G5Pkayo7bXjH4k4QYpf with tags
XLS = bytes.fromhex("AA066C988C712815CC37AF71472B7CBBBD4E2A0A")
assert account_of("rGWrZyQqhTp9Xu7G5Pkayo7bXjH4k4QYpf") == XLS
XLS_MAIN = [
    (None, "XVLhHMPHU98es4dbozjVtdWzVrDjtV5fdx1mHp98tDMoQXb"),
    (0, "XVLhHMPHU98es4dbozjVtdWzVrDjtV8AqEL4xcZj5whKbmc"),
    (1, "XVLhHMPHU98es4dbozjVtdWzVrDjtV8xvjGQTYPiAx6gwDC"),
    (2, "XVLhHMPHU98es4dbozjVtdWzVrDjtV8zpDURx7DzBCkrQE7"),
    (32, "XVLhHMPHU98es4dbozjVtdWzVrDjtVoYiC9UvKfjKar4LJe"),
    (276, "XVLhHMPHU98es4dbozjVtdWzVrDjtVoKj3MnFGMXEFMnvJV"),
    (65591, "XVLhHMPHU98es4dbozjVtdWzVrDjtVozpjdhPQVdt3ghaWw"),
    (16781933, "XVLhHMPHU98es4dbozjVtdWzVrDjtVqrDUk2vDpkTjPsY73"),
    (4294967294, "XVLhHMPHU98es4dbozjVtdWzVrDjtV1kAsixQTdMjbWi39u"),
    (4294967295, "XVLhHMPHU98es4dbozjVtdWzVrDjtV18pX8yuPT7y4xaEHi"),
]
XLS_TEST = [
    (None, "TVE26TYGhfLC7tQDno7G8dGtxSkYQn49b3qD26PK7FcGSKE"),
    (0, "TVE26TYGhfLC7tQDno7G8dGtxSkYQnSy8RHqGHoGJ59spi2"),
    (1, "TVE26TYGhfLC7tQDno7G8dGtxSkYQnSz1uDimDdPYXzSpyw"),
    (2, "TVE26TYGhfLC7tQDno7G8dGtxSkYQnTryP9tG9TW8GeMBmd"),
    (32, "TVE26TYGhfLC7tQDno7G8dGtxSkYQnT2oqaCDzMEuCDAj1j"),
    (276, "TVE26TYGhfLC7tQDno7G8dGtxSkYQnTMgJJYfAbsiPsc6Zg"),
    (65591, "TVE26TYGhfLC7tQDno7G8dGtxSkYQn7ryu2W6njw7mT1jmS"),
    (16781933, "TVE26TYGhfLC7tQDno7G8dGtxSkYQnVsw45sDtGHhLi27Qa"),
    (4294967294, "TVE26TYGhfLC7tQDno7G8dGtxSkYQnX8tDFQ53itLNqs6vU"),
    (4294967295, "TVE26TYGhfLC7tQDno7G8dGtxSkYQnXoy6kSDh6rZzApc69"),
]
address("main", "rGWrZyQqhTp9Xu7G5Pkayo7bXjH4k4QYpf", 2, XLS)
for test, table in ((False, XLS_MAIN), (True, XLS_TEST)):
    own, other = ("test", "main") if test else ("main", "test")
    for tag, text in table:
        flag = 0 if tag is None else 1
        assert xaddress(XLS, flag, tag or 0, test) == text, (tag, text)
        address(own, text, 20, XLS, flag, tag or 0)
        address(other, text, 24)  # the other network's prefix

# --- X-addresses made here for the flag rules (valid checksums throughout)
address("main", xaddress(XLS, 0, 5), 24)              # no tag flag, yet a tag
address("main", xaddress(XLS, 1, 2**32), 24)          # 32-bit flag, 33-bit tag
address("main", xaddress(XLS, 3, 0), 24)              # flag above 2
address("main", xaddress(XLS, 0x80, 0), 24)           # an unknown flag bit
address("main", xaddress(XLS, 2, 2**40), 20, XLS, 1, 2**40)  # 64-bit flag
address("test", xaddress(XLS, 2, 7, True), 20, XLS, 1, 7, canonical=0)
# Shapes that are no address: a bad checksum, a wrong version byte, a short
# payload, an account of 19 bytes, a character outside the alphabet.
bad_sum = b"\0" + GENESIS
address("main", b58encode(bad_sum + bytes(a ^ 1 for a in sha256d(bad_sum)[:4])), 24)
address("main", check(b"\x01" + GENESIS), 24)
address("main", check(b"\0" + GENESIS[:19]), 24)
address("main", check(MAIN_PREFIX + XLS + b"\1" + (5).to_bytes(7, "little")), 24)
address("main", "rHb9CJAWyB4rj91VRWn96DkukG4bwdtyT0", 24)

# --- Payments

KEY = ec.derive_private_key(int.from_bytes(hashlib.sha256(b"Tessaro XRP test key").digest(), "big"),
                            ec.SECP256K1())
PUB = KEY.public_key().public_bytes(serialization.Encoding.X962, serialization.PublicFormat.CompressedPoint)
SOURCE = classic(RIPEMD160.new(hashlib.sha256(PUB).digest()).digest())

# Binary Format: type codes and field codes.
UINT16, UINT32, AMOUNT, BLOB, ACCOUNT = 1, 2, 6, 7, 8
FIELDS = {
    "TransactionType": (UINT16, 2), "Flags": (UINT32, 2), "Sequence": (UINT32, 4),
    "DestinationTag": (UINT32, 14), "LastLedgerSequence": (UINT32, 27),
    "Amount": (AMOUNT, 1), "Fee": (AMOUNT, 8), "SigningPubKey": (BLOB, 3), "TxnSignature": (BLOB, 4),
    "Account": (ACCOUNT, 1), "Destination": (ACCOUNT, 3),
}


def field_id(type_code, nth):
    if type_code < 16 and nth < 16:
        return bytes([type_code << 4 | nth])
    if type_code < 16:
        return bytes([type_code << 4, nth])
    if nth < 16:
        return bytes([nth, type_code])
    return bytes([0, type_code, nth])


def vl(data):
    assert len(data) <= 192
    return bytes([len(data)]) + data


def value(type_code, v):
    if type_code == UINT16:
        return v.to_bytes(2, "big")
    if type_code == UINT32:
        return v.to_bytes(4, "big")
    if type_code == AMOUNT:
        assert 0 <= v < 2**62
        return (0x4000000000000000 | v).to_bytes(8, "big")
    return vl(v)


def serialise(tx):
    out = b""
    for name in sorted(tx, key=lambda n: FIELDS[n]):
        t, nth = FIELDS[name]
        out += field_id(t, nth) + value(t, tx[name])
    return out


def sha512half(data):
    return hashlib.sha512(data).digest()[:32]


def sign(tx):
    digest = sha512half(b"STX\0" + serialise(tx))
    r, s = decode_dss_signature(KEY.sign(digest, ec.ECDSA(utils.Prehashed(hashes.SHA256()))))
    return encode_dss_signature(r, min(s, N - s))


def payment(name, source, destination, amount, fee, sequence, tag_text, tag=None, x_destination=False):
    dest_account = account_of(destination) if destination.startswith("r") else XLS
    tx = {"TransactionType": 0, "Flags": 0x80000000 | (1 if x_destination else 0), "Sequence": sequence,
          "Amount": amount, "Fee": fee, "SigningPubKey": bytes(33), "Account": account_of(source),
          "Destination": dest_account}
    if tag is not None:
        tx["DestinationTag"] = tag
    unsigned = serialise(tx)
    tx["SigningPubKey"] = PUB
    clear = dict(tx, Flags=tx["Flags"] & ~1)
    signature = sign(clear)
    signed = serialise(dict(tx, TxnSignature=signature))
    txid = sha512half(bytes.fromhex("54584E00") + serialise(dict(clear, TxnSignature=signature)))
    lines.append("payment %s %s %s %d %d %d %s %s %s %s %s %s" % (
        name, source, destination, amount, fee, sequence, tag_text or "-", unsigned.hex().upper(),
        PUB.hex().upper(), signature.hex().upper(), signed.hex().upper(), txid.hex().upper()))


payment("classic_no_tag", SOURCE, "rHb9CJAWyB4rj91VRWn96DkukG4bwdtyTh", 1000000, 12, 1, None)
payment("classic_largest_tag", SOURCE, "rHb9CJAWyB4rj91VRWn96DkukG4bwdtyTh", 25000000, 10, 77,
        "4294967295", tag=4294967295)
payment("tag_zero", SOURCE, "rGWrZyQqhTp9Xu7G5Pkayo7bXjH4k4QYpf", 1, 15, 0xFFFFFFFE, "0", tag=0)
payment("x_address_tag_2", SOURCE, "XVLhHMPHU98es4dbozjVtdWzVrDjtV8zpDURx7DzBCkrQE7", 200000000, 12, 5, None,
        tag=2, x_destination=True)
payment("x_address_no_tag", SOURCE, "XVLhHMPHU98es4dbozjVtdWzVrDjtV5fdx1mHp98tDMoQXb", 99999999999, 5000, 123456,
        None, x_destination=True)
payment("x_address_and_same_tag", SOURCE, "XVLhHMPHU98es4dbozjVtdWzVrDjtVoKj3MnFGMXEFMnvJV", 10**17, 2**40, 9,
        "276", tag=276, x_destination=True)

print("# XRP Ledger vectors; made by ripple_vectors.py (see its notes). Do not edit.")
print("# test key account: %s" % SOURCE)
print("\n".join(lines))
