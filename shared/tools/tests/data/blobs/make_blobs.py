#!/usr/bin/python3
# Signed-blob fixtures of blob_test.cpp, made by a signer that shares no code
# with ours: pycryptodome's Keccak-256 for the digest and python3-cryptography's
# ECDSA (over the prehashed digest) with the blob-signing test key of
# ../../TestKeys.h. ECDSA nonces are random, so a new run gives other
# signatures; the committed files come from one run of
#     /usr/bin/python3 make_blobs.py
# (Debian names pycryptodome "Cryptodome"; the system Python has both.)
#
# Files written, hexadecimal on one line:
#   token_payload.hex   the payload: CBOR map {8: 20-byte contract,
#                       9: "Tether USD", 10: 6, 12: 1}
#   token_low_s.hex     blob {0: payload, 1: r || s || 1b} with s <= n/2
#   token_high_s.hex    the same signature with s replaced by n - s
import hashlib

from Cryptodome.Hash import keccak
from cryptography.hazmat.primitives import hashes
from cryptography.hazmat.primitives.asymmetric import ec, utils

N = 0xFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFEBAAEDCE6AF48A03BBFD25E8CD0364141


def head(major, arg):
    # RFC 8949, section 3: shortest form of the argument.
    if arg < 24:
        return bytes([major << 5 | arg])
    for info, size in ((24, 1), (25, 2), (26, 4), (27, 8)):
        if arg < 1 << (8 * size):
            return bytes([major << 5 | info]) + arg.to_bytes(size, "big")
    raise ValueError(arg)


def bstr(b):
    return head(2, len(b)) + b


def tstr(s):
    b = s.encode()
    return head(3, len(b)) + b


d = int.from_bytes(hashlib.sha256(b"Tessaro blob-signing test key").digest(), "big")
key = ec.derive_private_key(d, ec.SECP256K1())

payload = (head(5, 4)
           + head(0, 8) + bstr(bytes.fromhex("dac17f958d2ee523a2206206994597c13d831ec7"))
           + head(0, 9) + tstr("Tether USD")
           + head(0, 10) + head(0, 6)
           + head(0, 12) + head(0, 1))

digest = keccak.new(digest_bits=256, data=payload).digest()
der = key.sign(digest, ec.ECDSA(utils.Prehashed(hashes.SHA256())))
key.public_key().verify(der, digest, ec.ECDSA(utils.Prehashed(hashes.SHA256())))
r, s = utils.decode_dss_signature(der)
low = min(s, N - s)
high = N - low


def blob(s_value):
    sig = r.to_bytes(32, "big") + s_value.to_bytes(32, "big") + b"\x1b"
    return head(5, 2) + head(0, 0) + bstr(payload) + head(0, 1) + bstr(sig)


for name, data in (("token_payload", payload), ("token_low_s", blob(low)), ("token_high_s", blob(high))):
    with open(name + ".hex", "w") as f:
        f.write(data.hex() + "\n")
