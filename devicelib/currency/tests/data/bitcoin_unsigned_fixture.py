#!/usr/bin/env python3
"""A hand-made unsigned Bitcoin transaction in the layout the device signs,
written from the layout's definition and independent of the library:

  prefix  0xFEED0001, length (prefix + body, padding excluded), N,
          N x (4-byte output index, previous transaction)
  body    version 1, inputs (txid in internal order, index, script of the
          coin's kind, sequence 0xFFFFFFFD), outputs, lock time 0
  then    signature-hash type 1, 0xFEED0002, one 4-byte kind per output,
          zero bytes up to the budget = previous lengths + estimate + 48 per input.

Three coins of the key of the Bitcoin wiki's address example: a P2PKH output
(kind 2), a P2WPKH output of a segwit-form transaction (kind 4) and a
nested-segwit P2SH output (kind 3); five destinations of kinds 4, 3, 2, 6, 5
from bitcoin_addresses.txt. Run once:
  python3 bitcoin_unsigned_fixture.py > bitcoin_unsigned_fixture.txt
"""
import hashlib
import struct

from bitcoin_addresses import KEYHASH, SCRIPTHASH, PROGRAM32, NESTED, hash160

SOURCE = "16UwLL9Risc3QfPqBUvKofHmBQ7wMtjvM"
DESTINATIONS = [  # address, amount, kind, script
    ("bc1qqyykvamqq62n64t8gw09uw0cdgxjwwlw7mypam", 150000, 4, b"\x00\x14" + KEYHASH),
    ("3MaB7QVq3k4pQx3BhsvEADgzQonLSBwMdj", 100000, 3, b"\xa9\x14" + SCRIPTHASH + b"\x87"),
    ("16UwLL9Risc3QfPqBUvKofHmBQ7wMtjvM", 50000, 2, b"\x76\xa9\x14" + KEYHASH + b"\x88\xac"),
    ("bc1pft5p2uhsdcdc3l2ua4ap5qqfg4pjaqlp250x7us7a8qqhrxrxfsqqlpcsa", 20000, 6, b"\x51\x20" + PROGRAM32),
    ("bc1qft5p2uhsdcdc3l2ua4ap5qqfg4pjaqlp250x7us7a8qqhrxrxfsq2gp3gp", 10000, 5, b"\x00\x20" + PROGRAM32),
]


def cs(n):
    if n < 0xfd:
        return bytes([n])
    if n <= 0xffff:
        return b"\xfd" + struct.pack("<H", n)
    return b"\xfe" + struct.pack("<I", n)


def tx(version, inputs, outputs, witness=None):
    """inputs: (txid internal, index, script, sequence); outputs: (amount, script)."""
    ins = cs(len(inputs)) + b"".join(t + struct.pack("<I", i) + cs(len(s)) + s + struct.pack("<I", q)
                                      for t, i, s, q in inputs)
    outs = cs(len(outputs)) + b"".join(struct.pack("<Q", a) + cs(len(s)) + s for a, s in outputs)
    stripped = struct.pack("<I", version) + ins + outs + b"\0\0\0\0"
    if witness is None:
        full = stripped
    else:
        wit = b"".join(cs(len(items)) + b"".join(cs(len(x)) + x for x in items) for items in witness)
        full = struct.pack("<I", version) + b"\x00\x01" + ins + outs + wit + b"\0\0\0\0"
    txid = hashlib.sha256(hashlib.sha256(stripped).digest()).digest()
    return full, txid


P2PKH = b"\x76\xa9\x14" + KEYHASH + b"\x88\xac"
OTHER = b"\x76\xa9\x14" + bytes(range(20)) + b"\x88\xac"
prev_a = tx(1, [(b"\x11" * 32, 0, b"", 0xffffffff)], [(100000, P2PKH)])
prev_b = tx(2, [(b"\x22" * 32, 3, b"", 0xfffffffe)], [(7000, OTHER), (200000, b"\x00\x14" + KEYHASH)],
            witness=[[b"\x30\x01", b"\x02" * 33]])
prev_c = tx(1, [(b"\x33" * 32, 1, b"\x51", 0xffffffff)], [(300000, b"\xa9\x14" + NESTED + b"\x87")])
COINS = [  # previous transaction, index, kind, amount, input script
    (prev_a, 0, 2, 100000, P2PKH),
    (prev_b, 1, 4, 200000, b"\x00\x00\x14" + KEYHASH),
    (prev_c, 0, 3, 300000, b"\x00\x14" + KEYHASH),
]

n_in, n_out = len(COINS), len(DESTINATIONS)
estimate = 5 + 1 + 66 * n_in + 34 * n_out + 8 + 97 * n_in + 105 * n_in
budget = sum(len(c[0][0]) for c in COINS) + estimate + 48 * n_in

body = struct.pack("<I", 1) + cs(n_in)
for (raw, txid), index, kind, amount, script in COINS:
    body += txid + struct.pack("<I", index) + cs(len(script)) + script + struct.pack("<I", 0xFFFFFFFD)
body += cs(n_out)
for address, amount, kind, script in DESTINATIONS:
    body += struct.pack("<Q", amount) + cs(len(script)) + script
body += struct.pack("<I", 0) + struct.pack("<I", 1) + struct.pack("<I", 0xFEED0002)
body += b"".join(struct.pack("<I", d[2]) for d in DESTINATIONS)

records = b"".join(struct.pack("<I", c[1]) + c[0][0] for c in COINS)
length = 12 + len(records) + len(body)
unsigned = struct.pack("<III", 0xFEED0001, length, n_in) + records + body
unsigned += bytes(budget - len(unsigned))

print("source", SOURCE)
for (raw, txid), index, kind, amount, script in COINS:
    print("coin", txid[::-1].hex(), index, kind, amount, raw.hex())
for address, amount, kind, script in DESTINATIONS:
    print("destination", address, amount, kind)
print("estimate", estimate)
print("length", length)
print("fee", sum(c[3] for c in COINS) - sum(d[1] for d in DESTINATIONS))
print("unsigned", unsigned.hex())
