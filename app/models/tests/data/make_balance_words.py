#!/usr/bin/python3
"""Writes balance_words.json: for each chain family the wallet model folds
balances of, the ten 64-bit words the gateway hands over per address and the
whole and available amounts a row must show after that reply, as decimal
text. Python's own integers make the 256-bit sums, not the program's.

Run once from this folder with python3; the output is committed and the
tests never run this script.

How the words read, by family:
- 64-bit families: word 0 is the whole balance; word 1 the available one for
  Bitcoin-like chains, XRP, EOS and BNB Beacon Chain (whose word 2 is the
  account number, no amount); the available balance of Cardano, Stellar and
  Solana is word 0.
- 256-bit families (Ethereum and its networks, Polkadot, Crypto.org): words 0
  to 3 are the whole balance, words 4 to 7 the available one, least
  significant word first. Tron's available balance is its whole balance.
A row sums the amounts of its addresses; sums wrap at 2**256.
"""

import json

M64 = 2**64 - 1
MOD = 2**256


def wide(words, first):
    return sum(words[first + i] << (64 * i) for i in range(4))


def amounts(family, replies):
    full = avail = 0
    for w in replies:
        if family in ("bitcoin", "ripple", "eos", "bnb"):
            full += w[0]
            avail += w[1]
        elif family in ("cardano", "stellar", "solana"):
            full += w[0]
            avail += w[0]
        elif family == "tron":
            full += wide(w, 0)
            avail += wide(w, 0)
        else:
            full += wide(w, 0)
            avail += wide(w, 4)
    return full % MOD, avail % MOD


def words(*head):
    w = list(head) + [0] * (10 - len(head))
    return w


CASES = {
    "bitcoin": [
        [words(0, 0)],
        [words(5000000000, 4999000000), words(148000, 0)],
        [words(M64, M64), words(M64, 1)],
    ],
    "ripple": [
        [words(25000000, 15000000)],
        [words(M64, M64 - 20000000)],
    ],
    "eos": [
        [words(123456, 120000, 1, 2, 3, 4, 5, 6, 7, 8)],
        [words(M64, M64 - 1, M64, M64, M64, M64, M64, M64, M64, M64)],
    ],
    "cardano": [
        [words(1000000), words(2500000)],
        [words(M64), words(M64)],
    ],
    "ethereum": [
        [words(10**18 % 2**64, 0, 0, 0, 10**18 % 2**64)],
        # 123456789 * 10**30: more than 64 bits, and the available part less.
        [words(*[(123456789 * 10**30 >> (64 * i)) & M64 for i in range(4)],
               *[(10**30 >> (64 * i)) & M64 for i in range(4)])],
        [words(M64, M64, M64, M64, M64, M64, M64, M64)],
        [words(0, 0, 0, 1, 0, 0, 1, 0)],
    ],
    "cryptoOrg": [
        # Word 8, the account number, is no amount.
        [words(7, 0, 0, 0, 3, 0, 0, 0, 99)],
        [words(M64, M64, M64, M64, 0, 0, 0, M64, 100)],
    ],
    "stellar": [
        # Word 1 is no amount for Stellar.
        [words(12345678901, 5)],
        [words(M64, 0)],
    ],
    "solana": [
        [words(2500000000, 7)],
        [words(M64, M64)],
    ],
    "bnb": [
        # Word 2, the account number, is no amount.
        [words(100000000, 99000000, 28)],
        [words(M64, M64 - 1, M64)],
    ],
    "tron": [
        # Words 4 to 7 are no amount for Tron.
        [words(35000000, 0, 0, 0, 9)],
        [words(0, 1, 0, 0, 5, 5, 5, 5)],
        [words(M64, M64, M64, M64)],
    ],
    "polkadot": [
        [words(12 * 10**10, 0, 0, 0, 11 * 10**10)],
        # 2**128 + 1 whole, 2**64 available.
        [words(1, 0, 1, 0, 0, 1, 0, 0)],
        [words(M64, M64, M64, M64, M64, M64, M64, M64 - 1)],
    ],
}

out = {}
for family, cases in CASES.items():
    rows = []
    for replies in cases:
        full, avail = amounts(family, replies)
        rows.append({"words": [[str(x) for x in w] for w in replies],
                     "full": str(full), "available": str(avail)})
    out[family] = rows

with open("balance_words.json", "w") as f:
    f.write("{\n")
    families = list(out)
    for i, family in enumerate(families):
        f.write(' "%s": [\n' % family)
        f.write(",\n".join("  " + json.dumps(row) for row in out[family]))
        f.write("\n ]%s\n" % ("," if i + 1 < len(families) else ""))
    f.write("}\n")
