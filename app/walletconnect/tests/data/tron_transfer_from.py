#!/usr/bin/env python3
"""TRC-20/TRC-721 transferFrom and safeTransferFrom calls for the Tron
request tests, encoded by hand from Tron's public protocol as
devicelib/currency/tests/data/tron_transactions.py does (same field numbers,
wire format and accounts; see there):

  Transaction.raw    ref_block_bytes = 1, ref_block_hash = 4, expiration = 8,
                     contract = 11, timestamp = 14, fee_limit = 18
  TriggerSmartContract   owner_address = 1, contract_address = 2, data = 4

The call data is the Solidity ABI: the selector, then 32-byte words. The
selectors are the standards' own (EIP-20 transferFrom(address,address,uint256)
= 23b872dd, EIP-721 safeTransferFrom(address,address,uint256) = 42842e0e), so
no Keccak implementation is needed here.

Run once from this folder:  python3 tron_transfer_from.py
It writes tron_transfer_from.txt, one case per line in the key=value form of
tron_transactions.txt.
"""

import hashlib

ALPHABET = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz"


def b58encode(data):
    n = int.from_bytes(data, "big")
    out = ""
    while n:
        n, r = divmod(n, 58)
        out = ALPHABET[r] + out
    return "1" * (len(data) - len(data.lstrip(b"\0"))) + out


def address_text(raw21):
    return b58encode(raw21 + hashlib.sha256(hashlib.sha256(raw21).digest()).digest()[:4])


def varint(n):
    out = b""
    while True:
        b = n & 0x7F
        n >>= 7
        if not n:
            return out + bytes([b])
        out += bytes([b | 0x80])


def f_varint(number, value):
    return varint(number << 3) + varint(value)


def f_bytes(number, value):
    return varint(number << 3 | 2) + varint(len(value)) + value


def account(seed):
    return bytes([0x41]) + hashlib.sha256(seed.encode()).digest()[:20]


ZERO = bytes([0x41]) + bytes(20)
assert address_text(ZERO) == "T9yD14Nj9j7xAB4dbGeiX9h8unkKHxuWwb"
USDT = bytes.fromhex("41a614f803b6fd780986a42c78ec9c7f77e6ded13c")
assert address_text(USDT) == "TR7NHqjeKQxGTCi8q8ZY4pL8otSzgjLj6t"
OWNER = account("tron owner")
RECIPIENT = account("tron recipient")
SPENDER = account("tron spender")

URL = b"type.googleapis.com/protocol.TriggerSmartContract"


def word_address(raw21):
    return bytes(12) + raw21[1:]


cases = []
for name, selector, amount in (("trc20_transfer_from", "23b872dd", 777),
                               ("trc721_safe_transfer_from", "42842e0e", 42)):
    call = bytes.fromhex(selector) + word_address(SPENDER) + word_address(RECIPIENT) + amount.to_bytes(32, "big")
    trigger = f_bytes(1, OWNER) + f_bytes(2, USDT) + f_bytes(4, call)
    contract = f_varint(1, 31) + f_bytes(2, f_bytes(1, URL) + f_bytes(2, trigger))
    raw = (f_bytes(1, bytes.fromhex("4e60")) + f_bytes(4, bytes.fromhex("1020304050607081"))
           + f_varint(8, 1700000600000) + f_bytes(11, contract) + f_varint(14, 1700000000000)
           + f_varint(18, 40000000))
    cases.append(f"case={name} call={selector} from={address_text(SPENDER)} to={address_text(RECIPIENT)} "
                 f"token={address_text(USDT)} amount={amount} raw={raw.hex()}")

with open("tron_transfer_from.txt", "w") as f:
    f.write("\n".join(cases) + "\n")
