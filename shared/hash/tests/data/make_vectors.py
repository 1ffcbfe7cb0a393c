#!/usr/bin/python3
# Generates the expected digests of hashes_test.cpp with independent
# implementations: pycryptodome's Keccak (digest_bits=256, original padding)
# and Python's hashlib. Run once with the system Python: /usr/bin/python3 make_vectors.py; the output was
# pasted into the test's tables.
#
# Message of length n: byte i is (i * 7 + 3) mod 256.
import hashlib
from Cryptodome.Hash import keccak  # Debian names pycryptodome "Cryptodome"


def message(n):
    return bytes((i * 7 + 3) % 256 for i in range(n))


for n in (0, 1, 135, 136, 137, 272, 1000):
    k = keccak.new(digest_bits=256)
    k.update(message(n))
    print(f'{{{n}, "{k.hexdigest()}"}},')

print()
for n in (0, 1, 111, 112, 127, 128, 129, 1000):
    m = message(n)
    print(f'{{{n}, "{hashlib.sha256(m).hexdigest()}", "{hashlib.sha512(m).hexdigest()}",')
    print(f' "{hashlib.sha3_256(m).hexdigest()}", "{hashlib.new("ripemd160", m).hexdigest()}"}},')
