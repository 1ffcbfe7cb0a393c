#!/usr/bin/env python3
"""Tron addresses and transactions, encoded by hand from the protocol.

Independent of the library: the protobuf bytes are put together field by
field from the message definitions of Tron's public protocol (core/Tron.proto
and core/contract/*.proto of github.com/tronprotocol/protocol):

  Transaction        raw_data = 1 (raw), signature = 2 (bytes)
  Transaction.raw    ref_block_bytes = 1, ref_block_hash = 4, expiration = 8,
                     contract = 11 (Contract), timestamp = 14, fee_limit = 18
  Transaction.Contract  type = 1 (ContractType), parameter = 2 (Any)
  google.protobuf.Any   type_url = 1, value = 2
  ContractType       TransferContract = 1, TransferAssetContract = 2,
                     FreezeBalanceContract = 11, TriggerSmartContract = 31
  TransferContract       owner_address = 1, to_address = 2, amount = 3
  TransferAssetContract  asset_name = 1, owner_address = 2, to_address = 3,
                         amount = 4
  TriggerSmartContract   owner_address = 1, contract_address = 2,
                         call_value = 3, data = 4
  FreezeBalanceContract  owner_address = 1, frozen_balance = 2,
                         frozen_duration = 3

Fields are written in field-number order with the standard wire format
(key = number << 3 | wire type; varints; length-delimited bytes). The
transaction id is SHA-256 of the raw_data bytes. TRC-20 call data is the
Solidity ABI: the first 4 bytes of Keccak-256 of the signature text, then
32-byte words (pycryptodome's Keccak, not SHA3).

Addresses are 0x41 followed by 20 bytes, written as Base58Check (Bitcoin
alphabet; checksum: first 4 bytes of double SHA-256). Two public anchors are
checked before anything is written: the all-zero address
T9yD14Nj9j7xAB4dbGeiX9h8unkKHxuWwb, and the USDT TRC-20 contract
TR7NHqjeKQxGTCi8q8ZY4pL8otSzgjLj6t = 41a614f803b6fd780986a42c78ec9c7f77e6ded13c
as shown by Tron's block explorers.

The signed form uses a fixed stand-in signature of 65 bytes, byte i being
(7 * i + 1) mod 256: our code never checks Tron signatures, it only carries
them, so their shape is what matters.

Run once from this folder:  /usr/bin/python3 tron_transactions.py
It writes tron_addresses.txt (hex and Base58Check per line),
tron_transactions.txt (one case per line, blank-separated key=value fields,
"-" for none) and tron_refused.txt (raw data whose amount or fee limit is out
of the int64 range).
"""

import hashlib

from Cryptodome.Hash import keccak

ALPHABET = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz"


def b58encode(data):
    n = int.from_bytes(data, "big")
    out = ""
    while n:
        n, r = divmod(n, 58)
        out = ALPHABET[r] + out
    pad = len(data) - len(data.lstrip(b"\0"))
    return "1" * pad + out


def address_text(raw21):
    check = hashlib.sha256(hashlib.sha256(raw21).digest()).digest()[:4]
    return b58encode(raw21 + check)


def varint(n):
    out = b""
    while True:
        b = n & 0x7F
        n >>= 7
        if n:
            out += bytes([b | 0x80])
        else:
            return out + bytes([b])


def f_varint(number, value):
    return varint(number << 3 | 0) + varint(value)


def f_bytes(number, value):
    return varint(number << 3 | 2) + varint(len(value)) + value


def selector(signature):
    return keccak.new(digest_bits=256, data=signature.encode()).digest()[:4]


def word_address(raw21):
    return bytes(12) + raw21[1:]


def word_number(n):
    return n.to_bytes(32, "big")


URL = "type.googleapis.com/protocol."


def contract(type_number, name, value):
    any_msg = f_bytes(1, (URL + name).encode()) + f_bytes(2, value)
    return f_varint(1, type_number) + f_bytes(2, any_msg)


def raw_data(ref_bytes, ref_hash, expiration, contract_msg, timestamp, fee_limit=None):
    out = f_bytes(1, ref_bytes) + f_bytes(4, ref_hash) + f_varint(8, expiration)
    out += f_bytes(11, contract_msg) + f_varint(14, timestamp)
    if fee_limit is not None:
        out += f_varint(18, fee_limit)
    return out


SIGNATURE = bytes((7 * i + 1) % 256 for i in range(65))

# Public anchors.
ZERO = bytes([0x41]) + bytes(20)
assert address_text(ZERO) == "T9yD14Nj9j7xAB4dbGeiX9h8unkKHxuWwb"
USDT = bytes.fromhex("41a614f803b6fd780986a42c78ec9c7f77e6ded13c")
assert address_text(USDT) == "TR7NHqjeKQxGTCi8q8ZY4pL8otSzgjLj6t"
assert selector("transfer(address,uint256)").hex() == "a9059cbb"
assert selector("approve(address,uint256)").hex() == "095ea7b3"


def account(seed):
    return bytes([0x41]) + hashlib.sha256(seed.encode()).digest()[:20]


OWNER = account("tron owner")
RECIPIENT = account("tron recipient")
SPENDER = account("tron spender")

addresses = [ZERO, USDT, OWNER, RECIPIENT, SPENDER, bytes([0x41]) + bytes([0xFF] * 20),
             bytes([0x41]) + hashlib.sha256(b"tron 1").digest()[:20]]
with open("tron_addresses.txt", "w") as f:
    for a in addresses:
        f.write(f"{a.hex()} {address_text(a)}\n")

cases = []


def add(name, kind, call, to, token, amount, ref_bytes, ref_hash, expiration, timestamp, fee_limit,
        contract_msg, data=None, call_data=None):
    raw = raw_data(ref_bytes, ref_hash, expiration, contract_msg, timestamp,
                   fee_limit if kind in (1,) or (kind == 240 and fee_limit is not None) else None)
    signed = f_bytes(1, raw) + f_bytes(2, SIGNATURE)
    fields = {
        "case": name, "kind": kind, "call": call,
        "owner": address_text(OWNER), "to": address_text(to) if to else "-", "token": token or "-",
        "amount": amount, "refbits": ref_bytes.hex(), "refhash": ref_hash.hex(),
        "expiration": expiration, "timestamp": timestamp,
        "feelimit": fee_limit if fee_limit is not None else "-",
        "data": data.hex() if data else "-",
        "calldata": call_data.hex() if call_data else "-",
        "raw": raw.hex(), "signed": signed.hex(), "id": hashlib.sha256(raw).hexdigest().upper(),
    }
    cases.append(" ".join(f"{k}={v}" for k, v in fields.items()))


# 1 TRX (1 000 000 sun).
add("trx", 0, "0", RECIPIENT, None, 1000000, bytes.fromhex("3c1a"), bytes.fromhex("0011223344556677"),
    1700000600000, 1700000000000, None,
    contract(1, "TransferContract", f_bytes(1, OWNER) + f_bytes(2, RECIPIENT) + f_varint(3, 1000000)))

# A larger amount and other reference bytes.
amount = 123456789012345
add("trx_large", 0, "0", SPENDER, None, amount, bytes.fromhex("ff00"), bytes.fromhex("a1b2c3d4e5f60718"),
    1710000060000, 1710000000000, None,
    contract(1, "TransferContract", f_bytes(1, OWNER) + f_bytes(2, SPENDER) + f_varint(3, amount)))

# The largest amount the chain's int64 field holds (2^63 - 1 sun): nine
# varint bytes. One more is a ten-byte varint the chain reads as negative
# (tron_refused.txt).
amount = 2 ** 63 - 1
add("trx_max", 0, "0", RECIPIENT, None, amount, bytes.fromhex("3c1b"), bytes.fromhex("0011223344556678"),
    1700000600000, 1700000000000, None,
    contract(1, "TransferContract", f_bytes(1, OWNER) + f_bytes(2, RECIPIENT) + f_varint(3, amount)))

# TRC-10: token 1002000, 250 units.
add("trc10", 3, "0", RECIPIENT, "1002000", 250, bytes.fromhex("0102"), bytes.fromhex("8899aabbccddeeff"),
    1700000600000, 1700000000000, None,
    contract(2, "TransferAssetContract",
             f_bytes(1, b"1002000") + f_bytes(2, OWNER) + f_bytes(3, RECIPIENT) + f_varint(4, 250)))

# TRC-10 with the largest int64 amount.
amount = 2 ** 63 - 1
add("trc10_max", 3, "0", SPENDER, "1002000", amount, bytes.fromhex("0103"), bytes.fromhex("8899aabbccddeef0"),
    1700000600000, 1700000000000, None,
    contract(2, "TransferAssetContract",
             f_bytes(1, b"1002000") + f_bytes(2, OWNER) + f_bytes(3, SPENDER) + f_varint(4, amount)))

# TRC-20 transfer of 12.345678 USDT to the recipient, fee limit 30 TRX.
amount = 12345678
call = selector("transfer(address,uint256)") + word_address(RECIPIENT) + word_number(amount)
add("trc20_transfer", 1, "a9059cbb", RECIPIENT, address_text(USDT), amount, bytes.fromhex("4e5f"),
    bytes.fromhex("1020304050607080"), 1700000600000, 1700000000000, 30000000,
    contract(31, "TriggerSmartContract", f_bytes(1, OWNER) + f_bytes(2, USDT) + f_bytes(4, call)),
    call_data=call)

# TRC-20 approve with the default fee limit of 1000 TRX.
amount = 2 ** 70 + 3
call = selector("approve(address,uint256)") + word_address(SPENDER) + word_number(amount)
add("trc20_approve", 1, "095ea7b3", SPENDER, address_text(USDT), amount, bytes.fromhex("0000"),
    bytes.fromhex("0000000000000001"), 1700000600000, 1700000000000, 1000000000,
    contract(31, "TriggerSmartContract", f_bytes(1, OWNER) + f_bytes(2, USDT) + f_bytes(4, call)),
    call_data=call)

# A TriggerSmartContract that also sends 5 TRX: read as a contract the
# library carries unchanged (kind 240); it keeps its fee limit.
call = selector("transfer(address,uint256)") + word_address(RECIPIENT) + word_number(1)
msg = contract(31, "TriggerSmartContract",
               f_bytes(1, OWNER) + f_bytes(2, USDT) + f_varint(3, 5000000) + f_bytes(4, call))
add("trigger_call_value", 240, "1", None, None, 0, bytes.fromhex("7777"), bytes.fromhex("0102030405060708"),
    1700000600000, 1700000000000, 50000000, msg, data=msg)

# Some other contract (FreezeBalanceContract, type 11): carried unchanged,
# no fee limit.
msg = contract(11, "FreezeBalanceContract", f_bytes(1, OWNER) + f_varint(2, 10000000) + f_varint(3, 3))
add("freeze", 240, "1", None, None, 0, bytes.fromhex("1234"), bytes.fromhex("a0a1a2a3a4a5a6a7"),
    1700000600000, 1700000000000, None, msg, data=msg)

with open("tron_transactions.txt", "w") as f:
    f.write("\n".join(cases) + "\n")

# Raw data the chain cannot take as it would be shown: amounts and fee limits
# are int64 fields, so a varint of 2^63 or more is a negative number there
# (ten bytes; -1 is nine 0xFF and 0x01), and a varint past 64 bits is cut to
# its low bits by protobuf readers (2^64 + 5 reads as 5). One case per line:
# case=<name> raw=<hex>.
INT64 = 2 ** 64


def int64(n):
    return n % INT64


refused = []


def refuse(name, contract_msg, fee_limit=None):
    raw = raw_data(bytes.fromhex("3c1a"), bytes.fromhex("0011223344556677"), 1700000600000, contract_msg,
                   1700000000000, fee_limit)
    refused.append(f"case={name} raw={raw.hex()}")


def trx(amount):
    return contract(1, "TransferContract", f_bytes(1, OWNER) + f_bytes(2, RECIPIENT) + f_varint(3, amount))


def trc10(amount):
    return contract(2, "TransferAssetContract",
                    f_bytes(1, b"1002000") + f_bytes(2, OWNER) + f_bytes(3, RECIPIENT) + f_varint(4, amount))


call = selector("transfer(address,uint256)") + word_address(RECIPIENT) + word_number(1)
trc20 = contract(31, "TriggerSmartContract", f_bytes(1, OWNER) + f_bytes(2, USDT) + f_bytes(4, call))
trigger_value = contract(31, "TriggerSmartContract",
                         f_bytes(1, OWNER) + f_bytes(2, USDT) + f_varint(3, 5000000) + f_bytes(4, call))

refuse("trx_amount_2p63", trx(2 ** 63))
refuse("trx_amount_minus_1", trx(int64(-1)))
refuse("trx_amount_2p64_plus_5", trx(INT64 + 5))
refuse("trx_amount_2p70", trx(2 ** 70))
refuse("trc10_amount_2p63", trc10(2 ** 63))
refuse("trc10_amount_minus_250", trc10(int64(-250)))
refuse("trc20_fee_limit_2p63", trc20, 2 ** 63)
refuse("trc20_fee_limit_minus_1", trc20, int64(-1))
refuse("trc20_fee_limit_2p64_plus_5", trc20, INT64 + 5)
refuse("trigger_call_value_fee_limit_minus_1", trigger_value, int64(-1))

with open("tron_refused.txt", "w") as f:
    f.write("\n".join(refused) + "\n")
