#!/usr/bin/env python3
"""Writes ed25519_verify_vectors.txt: public key, message and signature made
by python3-cryptography's Ed25519PrivateKey (48.0 was used) from random
seeds, for the verification tests. Run once from this folder; the output is
committed and the tests never run this script.

Line format: public message signature, in hexadecimal ("-" for an empty
message).
"""
import os

from cryptography.hazmat.primitives import serialization
from cryptography.hazmat.primitives.asymmetric.ed25519 import Ed25519PrivateKey

RAW = dict(encoding=serialization.Encoding.Raw, format=serialization.PublicFormat.Raw)

with open("ed25519_verify_vectors.txt", "w") as f:
    f.write("# python3-cryptography Ed25519PrivateKey: public message signature\n")
    for length in (0, 1, 32, 64, 127, 128, 200, 1500):
        key = Ed25519PrivateKey.generate()
        msg = os.urandom(length)
        f.write("%s %s %s\n" % (key.public_key().public_bytes(**RAW).hex(), msg.hex() or "-", key.sign(msg).hex()))
