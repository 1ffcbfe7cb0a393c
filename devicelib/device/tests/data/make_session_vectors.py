#!/usr/bin/env python3
"""Generates session_vectors.txt, the independent reference for the session
key agreement and the session cipher.

Made once with python3-cryptography (secp256k1 ECDH, AES-256-CBC) and hashlib
(SHA-256); nothing of the project's own code is used:

    python3 make_session_vectors.py > session_vectors.txt

The agreement: host = secret x G (compressed); the shared point P = secret x D
is computed as (secret * d mod n) x G from the device's private key d and
checked against cryptography's ECDH x coordinate; shared = SHA-256(0x02|0x03
by the parity of P.y || P.x) (libsecp256k1's default ECDH hash);
key = SHA-256(SHA-256(shared)).

The cipher: space padding (0x20) to a multiple of 16, AES-256-CBC under the
key with an all-zero IV.

Private keys are SHA-256 of fixed labels: test material, public knowledge.
"""

import hashlib

from cryptography.hazmat.primitives import serialization
from cryptography.hazmat.primitives.asymmetric import ec
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes

N = 0xFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFEBAAEDCE6AF48A03BBFD25E8CD0364141


def sha256(b):
    return hashlib.sha256(b).digest()


def compressed(scalar):
    key = ec.derive_private_key(scalar, ec.SECP256K1())
    return key.public_key().public_bytes(serialization.Encoding.X962,
                                         serialization.PublicFormat.CompressedPoint)


def agree(secret, device_private):
    shared_point = compressed(secret * device_private % N)
    # Cross-check the x coordinate with cryptography's own ECDH.
    mine = ec.derive_private_key(secret, ec.SECP256K1())
    theirs = ec.derive_private_key(device_private, ec.SECP256K1()).public_key()
    assert mine.exchange(ec.ECDH(), theirs) == shared_point[1:]
    shared = sha256(shared_point)
    return compressed(secret), shared, sha256(sha256(shared))


def encrypt(key, data):
    if len(data) % 16:
        data = data + b" " * (16 - len(data) % 16)
    enc = Cipher(algorithms.AES(key), modes.CBC(bytes(16))).encryptor()
    return enc.update(data) + enc.finalize()


def main():
    # The family key of the test build (config/test-maker.cmake) and a second,
    # unrelated device key.
    family = int.from_bytes(sha256(b"Tessaro device-family test key"), "big")
    other = int.from_bytes(sha256(b"Tessaro wrong device key"), "big")
    cases = [
        ("family", family, int.from_bytes(sha256(b"Tessaro session secret 1"), "big")),
        ("other", other, int.from_bytes(sha256(b"Tessaro session secret 2"), "big")),
        ("secret-one", family, 1),          # host key is G itself
        ("secret-n-1", family, N - 1),      # largest valid scalar
    ]
    challenge = b"TessaroChallenge"
    answer = b"TessaroResponse!"
    for name, device, secret in cases:
        host, shared, key = agree(secret, device)
        print("case", name)
        print("device_private", "%064x" % device)
        print("device_pubkey", compressed(device).hex())
        print("secret", "%064x" % secret)
        print("host_pubkey", host.hex())
        print("shared", shared.hex())
        print("session_key", key.hex())
        print("challenge_encrypted", encrypt(key, challenge).hex())
        print("answer_encrypted", encrypt(key, answer).hex())
        for plain in (b"{", b"0123456789abcdef", b"0123456789abcdefX",
                      b'{"date":"2026-01-31", "time":"09:05:07"}'):
            print("cipher", plain.hex(), encrypt(key, plain).hex())
        print()


if __name__ == "__main__":
    main()
