#!/usr/bin/python3
"""Writes contract_calls.json: EVM call inputs and what the history reader
should make of them.

Run once from this folder with Debian's python3 (pycryptodomex provides
Keccak-256): /usr/bin/python3 make_contract_calls.py > contract_calls.json

The selectors are computed here from the function signatures (the first four
bytes of the Keccak-256 digest of the canonical signature, the Solidity
contract ABI documentation, "Function Selector"), and the arguments are encoded as ABI
words (32 bytes each, big-endian, addresses left-padded with zeros), so the
expectations do not come from the code under test.

Each case: "input" (the call data as text), then what the first output entry
and the first input entry hold afterwards. Entries start as
  output: address "OUT0", amount 7, operation "", memo ""
  input:  address "IN0",  amount 3, operation "", memo ""
"unchanged": true means neither entry changes. "inputAmount": "previous"
means the input takes the output's amount from before the call (7).
"""

import json
import sys

from Cryptodome.Hash import keccak


def selector(signature):
    k = keccak.new(digest_bits=256)
    k.update(signature.encode("ascii"))
    return k.hexdigest()[:8]


def word_uint(value):
    return value.to_bytes(32, "big").hex()


def word_address(hex40):
    assert len(hex40) == 40
    return "0" * 24 + hex40


RECIPIENT = "5aaeb6053f3e94c9b9a09f33669435e7ef1beaed"
SENDER = "fb6916095ca1df60bb79ce92ce3ea74c37c5d359"
CONTRACT = "dbf03b407c01e7cd3cbea99509d93f8dddc8c6fb"

cases = []


def call(name, sig, words, **expect):
    data = selector(sig) + "".join(words)
    case = {"name": name, "input": "0x" + data}
    case.update(expect)
    cases.append(case)


call("transfer of 1000", "transfer(address,uint256)", [word_address(RECIPIENT), word_uint(1000)],
     outputOperation="TRANSFER", outputAddress=RECIPIENT, outputAmount="1000",
     inputAddress="IN0", inputMemo="", inputAmount="previous")
call("approve of the largest amount", "approve(address,uint256)", [word_address(RECIPIENT), word_uint(2**256 - 1)],
     outputOperation="APPROVE", outputAddress=RECIPIENT, outputAmount=str(2**256 - 1),
     inputAddress="IN0", inputMemo="", inputAmount="previous")
call("transferFrom", "transferFrom(address,address,uint256)",
     [word_address(SENDER), word_address(RECIPIENT), word_uint(5)],
     outputOperation="TRANSFERFROM", outputAddress=RECIPIENT, outputAmount="5",
     inputAddress=SENDER, inputMemo="", inputAmount="previous")
call("safeTransferFrom of a large token id", "safeTransferFrom(address,address,uint256)",
     [word_address(SENDER), word_address(RECIPIENT), word_uint(2**200 + 12345)],
     outputOperation="SAFETRANSFERFROM", outputAddress=RECIPIENT, outputAmount=str(2**200 + 12345),
     inputAddress=SENDER, inputMemo="", inputAmount="previous")
call("transferOut to the paired chain", "transferOut(address,address,uint256,uint64)",
     [word_address(CONTRACT), word_address(RECIPIENT), word_uint(10**18), word_uint(1700000000)],
     outputOperation="TRANSFEROUT", outputAddress=RECIPIENT, outputAmount=str(10**18),
     inputAddress="IN0", inputMemo=CONTRACT, inputAmount="previous")

# Digits stand as they are in the input: upper-case input, upper-case address.
upper = "0x" + (selector("transfer(address,uint256)") + word_address(RECIPIENT) + word_uint(1000)).upper()
cases.append({"name": "upper-case digits", "input": upper,
              "outputOperation": "TRANSFER", "outputAddress": RECIPIENT.upper(), "outputAmount": "1000",
              "inputAddress": "IN0", "inputMemo": "", "inputAmount": "previous"})

# Without "0x" the text reads the same.
plain = selector("transfer(address,uint256)") + word_address(RECIPIENT) + word_uint(1000)
cases.append({"name": "no 0x prefix", "input": plain,
              "outputOperation": "TRANSFER", "outputAddress": RECIPIENT, "outputAmount": "1000",
              "inputAddress": "IN0", "inputMemo": "", "inputAmount": "previous"})

# Short arguments: the address is what stands from its digit on, the amount
# the bytes that are there, read big-endian.
short_amount = bytes.fromhex(word_uint(2**255 + 2**248 + 1000))[:10]
cases.append({"name": "amount cut after ten bytes",
              "input": "0x" + selector("transfer(address,uint256)") + word_address(RECIPIENT) + short_amount.hex(),
              "outputOperation": "TRANSFER", "outputAddress": RECIPIENT,
              "outputAmount": str(int.from_bytes(short_amount, "big")),
              "inputAddress": "IN0", "inputMemo": "", "inputAmount": "previous"})
cases.append({"name": "address cut after six digits",
              "input": "0x" + selector("transfer(address,uint256)") + "0" * 24 + RECIPIENT[:6],
              "outputOperation": "TRANSFER", "outputAddress": RECIPIENT[:6], "outputAmount": "0",
              "inputAddress": "IN0", "inputMemo": "", "inputAmount": "previous"})
cases.append({"name": "selector alone",
              "input": "0x" + selector("transferFrom(address,address,uint256)"),
              "outputOperation": "TRANSFERFROM", "outputAddress": "", "outputAmount": "0",
              "inputAddress": "", "inputMemo": "", "inputAmount": "previous"})

# Anything else is named UNKNOWN and keeps its input in the memo.
cases.append({"name": "four bytes of no known selector", "input": "0xdeadbeef",
              "outputOperation": "UNKNOWN", "outputAddress": "OUT0", "outputAmount": "7",
              "inputAddress": "IN0", "inputMemo": "deadbeef", "inputAmount": "3"})
unknown = selector("mint(address,uint256)") + word_address(RECIPIENT) + word_uint(9)
cases.append({"name": "a call of another function", "input": "0x" + unknown,
              "outputOperation": "UNKNOWN", "outputAddress": "OUT0", "outputAmount": "7",
              "inputAddress": "IN0", "inputMemo": unknown, "inputAmount": "3"})

# Inputs that do not read change nothing.
for name, text in [("one byte", "0xa9"), ("three bytes", "0xa9059c"), ("just 0x", "0x"), ("empty", ""),
                   ("odd digit count", "0x" + plain[:-1]), ("a letter that is no digit", "0x" + plain[:-2] + "zz")]:
    cases.append({"name": name, "input": text, "unchanged": True})

json.dump({"note": "generated by make_contract_calls.py", "cases": cases}, sys.stdout, indent=1)
sys.stdout.write("\n")
