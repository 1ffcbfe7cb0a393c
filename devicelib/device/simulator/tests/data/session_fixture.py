#!/usr/bin/env python3
# Generates session_fixture.txt: the session set-up of the simulated device
# computed independently with python3-cryptography (secp256k1 ECDH, AES-CBC)
# and hashlib (SHA-256). Run once from this folder:
#   python3 session_fixture.py > session_fixture.txt
# The keys are test keys: SHA-256 of fixed texts, public knowledge.
import hashlib

from cryptography.hazmat.primitives import serialization
from cryptography.hazmat.primitives.asymmetric import ec
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes

N = 0xFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFEBAAEDCE6AF48A03BBFD25E8CD0364141


def compressed(public_key):
    return public_key.public_bytes(serialization.Encoding.X962, serialization.PublicFormat.CompressedPoint)


def private(secret):
    return ec.derive_private_key(int.from_bytes(secret, "big"), ec.SECP256K1())


def cbc_zero_iv(key, plain):
    # The session pads with spaces to whole blocks; every message starts from a zero IV.
    if len(plain) % 16:
        plain += b" " * (16 - len(plain) % 16)
    enc = Cipher(algorithms.AES(key), modes.CBC(bytes(16))).encryptor()
    return enc.update(plain) + enc.finalize()


sha = lambda b: hashlib.sha256(b).digest()

device_secret = sha(b"Tessaro device-family test key")
host_secret = sha(b"Tessaro simulated host ephemeral key")
device = private(device_secret)
host = private(host_secret)

# ECDH gives the x coordinate; libsecp256k1's default ECDH hash covers the
# compressed shared point, whose parity byte comes from the same point
# computed as (a * b) G.
shared_x = host.exchange(ec.ECDH(), device.public_key())
shared_point = compressed(private(((int.from_bytes(host_secret, "big") * int.from_bytes(device_secret, "big")) % N).to_bytes(32, "big")).public_key())
assert shared_point[1:] == shared_x
ecdh_secret = sha(shared_point)
session_key = sha(sha(ecdh_secret))

challenge = b"TessaroChallenge"
answer = b"TessaroResponse!"
request_plain = b'{"date":"2026-01-31", "time":"09:05:07"}'
reply_plain = b'{"free":1048576,"complete":4194304}'

values = {
    "device_private": device_secret,
    "device_public": compressed(device.public_key()),
    "host_secret": host_secret,
    "host_public": compressed(host.public_key()),
    "shared_point": shared_point,
    "ecdh_secret": ecdh_secret,
    "session_key": session_key,
    "challenge": challenge,
    "answer": answer,
    "challenge_encrypted": cbc_zero_iv(session_key, challenge),
    "answer_encrypted": cbc_zero_iv(session_key, answer),
    "request_plain": request_plain,
    "request_encrypted": cbc_zero_iv(session_key, request_plain),
    "reply_plain": reply_plain,
    "reply_encrypted": cbc_zero_iv(session_key, reply_plain),
}
values["setup_request"] = b"\x01" + values["host_public"] + values["challenge_encrypted"]
for name, value in values.items():
    print(f"{name}={value.hex()}")
