#!/usr/bin/python3
"""Makes the Solana JSON-RPC reply fixtures of solscan_test.cpp.

Run once from this folder: python3 solscan_make_fixtures.py > solscan_fixtures.json
The output is committed; the tests do not run this script.

The instruction data are encoded here, independently of the code under test:
Base58 with the Bitcoin alphabet written from its definition, the System
Program's Transfer as a little-endian u32 index 2 and a u64 of lamports, the
SPL Token Program's Transfer as the tag byte 3 and a u64 amount. The reply
shapes and member names are those of the Solana JSON-RPC documentation
(getSignaturesForAddress, getTransaction with "encoding": "json",
getLatestBlockhash).
"""
import hashlib
import json
import struct

ALPHABET = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz"


def b58(data: bytes) -> str:
    n = int.from_bytes(data, "big")
    out = ""
    while n:
        n, r = divmod(n, 58)
        out = ALPHABET[r] + out
    return "1" * (len(data) - len(data.lstrip(b"\0"))) + out


def key(label: str) -> str:
    """A 32-byte public key made from a label: fixed and readable in tests."""
    return b58(hashlib.sha256(label.encode()).digest())


def signature(label: str) -> str:
    return b58(hashlib.sha512(label.encode()).digest())


SYSTEM = "11111111111111111111111111111111"
TOKEN = "TokenkegQfeZyiNwAJbNbGKPFXCWuBvf9Ss623VQ5DA"
ALICE, BOB, CAROL = key("alice"), key("bob"), key("carol")
ALICE_TOKEN, BOB_TOKEN = key("alice token account"), key("bob token account")
MINT, OTHER_MINT = key("mint"), key("other mint")


def system_transfer(lamports):
    return b58(struct.pack("<IQ", 2, lamports))


def token_transfer(amount):
    return b58(struct.pack("<BQ", 3, amount))


def transaction(sig, keys, instructions, fee=5000, block_time=1700000000, err=None, mints=()):
    return {
        "blockTime": block_time,
        "meta": {
            "err": err, "fee": fee, "innerInstructions": [], "logMessages": [],
            "postBalances": [0] * len(keys), "preBalances": [0] * len(keys),
            "postTokenBalances": [], "rewards": [],
            "preTokenBalances": [{"accountIndex": 1, "mint": m, "owner": ALICE,
                                  "uiTokenAmount": {"amount": "10", "decimals": 0}} for m in mints],
            "status": {"Ok": None} if err is None else {"Err": err},
        },
        "slot": 250000000,
        "transaction": {
            "message": {
                "accountKeys": keys,
                "header": {"numReadonlySignedAccounts": 0, "numReadonlyUnsignedAccounts": 1,
                           "numRequiredSignatures": 1},
                "instructions": instructions,
                "recentBlockhash": key("recent"),
            },
            "signatures": [sig],
        },
    }


sig_pay, sig_fail, sig_call, sig_token, sig_both = (signature(s) for s in
                                                    ("pay", "fail", "call", "token", "both"))

fixtures = {
    "note": "made by solscan_make_fixtures.py",
    "keys": {"alice": ALICE, "bob": BOB, "carol": CAROL, "aliceToken": ALICE_TOKEN,
             "bobToken": BOB_TOKEN, "mint": MINT, "otherMint": OTHER_MINT},
    "signatures": {"pay": sig_pay, "fail": sig_fail, "call": sig_call, "token": sig_token,
                   "both": sig_both},
    # Alice pays Bob 1.5 SOL.
    "pay": transaction(sig_pay, [ALICE, BOB, SYSTEM],
                       [{"programIdIndex": 2, "accounts": [0, 1], "data": system_transfer(1500000000)}]),
    # A failed transfer of 42 lamports, still listed.
    "fail": transaction(sig_fail, [ALICE, CAROL, SYSTEM],
                        [{"programIdIndex": 2, "accounts": [0, 1], "data": system_transfer(42)}],
                        err={"InstructionError": [0, {"Custom": 1}]}),
    # A program call with no transfer: a System CreateAccount (index 0) and
    # a Token InitializeAccount (tag 1).
    "call": transaction(sig_call, [ALICE, BOB, SYSTEM, TOKEN],
                        [{"programIdIndex": 2, "accounts": [0, 1], "data": b58(struct.pack("<IQQ", 0, 1, 165) + bytes(32))},
                         {"programIdIndex": 3, "accounts": [1, 0], "data": b58(b"\x01")}]),
    # Alice's token account sends 777 units of the mint to Bob's.
    "token": transaction(sig_token, [ALICE, ALICE_TOKEN, BOB_TOKEN, TOKEN],
                         [{"programIdIndex": 3, "accounts": [1, 2, 0], "data": token_transfer(777)}],
                         mints=[MINT]),
    # One transaction with a SOL transfer and a token transfer.
    "both": transaction(sig_both, [ALICE, BOB, ALICE_TOKEN, BOB_TOKEN, SYSTEM, TOKEN],
                        [{"programIdIndex": 4, "accounts": [0, 1], "data": system_transfer(5)},
                         {"programIdIndex": 5, "accounts": [2, 3, 0], "data": token_transfer(9)}],
                        mints=[MINT]),
    # The same token transfer, but the first token balance names another mint.
    "otherMint": transaction(sig_token, [ALICE, ALICE_TOKEN, BOB_TOKEN, TOKEN],
                             [{"programIdIndex": 3, "accounts": [1, 2, 0], "data": token_transfer(777)}],
                             mints=[OTHER_MINT, MINT]),
    # getLatestBlockhash: a 32-byte hash, and one of 31 bytes.
    "blockhashBytes": hashlib.sha256(b"blockhash").hexdigest(),
    "blockhash": b58(hashlib.sha256(b"blockhash").digest()),
    "shortBlockhash": b58(hashlib.sha256(b"blockhash").digest()[:31]),
}
print(json.dumps(fixtures, indent=1, sort_keys=True))
