#!/usr/bin/python3
"""Writes utxo_fees.json: the fee table a UTXO wallet's send form must show
for a set of unspent outputs, with the transaction size scripted in the
test's fake library as 10 + 148 * inputs + 34 * outputs units.

The rule, as the fee values of these chains are meant: a fee value is per
1024 size units, and the fee of a transaction is
    baseFee + perUnit * size // 1024        (integer arithmetic)
Outputs are spent in the order given (the outputs sorted by their key text)
until they cover the amount plus the fee of the transaction that spends
them; with "spendAll" (Cardano's DT_FixByron) every output is spent.
Every transaction has two outputs (recipient and change).

Run once from this folder with python3; the output is committed and the
tests never run this script.
"""

import json


def size(inputs, outputs):
    return 10 + 148 * inputs + 34 * outputs


def fee(base, per_unit, inputs):
    return base + per_unit * size(inputs, 2) // 1024


def level(outputs, amount, base, per_unit, spend_all):
    if spend_all:
        return fee(base, per_unit, len(outputs)), len(outputs)
    for n in range(len(outputs) + 1):
        f = fee(base, per_unit, n)
        if sum(outputs[:n]) >= amount + f or n == len(outputs):
            return f, n


CASES = [
    # Bitcoin: 0.3, 0.5 and 0.4 BTC in key order, 0.6 BTC to send. The low
    # and recommended rates need two outputs; the high rate makes two
    # outputs too little for amount and fee, so the third is spent too.
    {"name": "bitcoin three outputs", "family": "bitcoin",
     "outputs": [30000000, 50000000, 40000000], "amount": 60000000,
     "baseFee": 1000, "minFee": 10000, "avgFee": 40000, "maxFee": 60000000,
     "spendAll": False},
    # Cardano ADA with DT_FixByron: every output, although the first covers it.
    {"name": "cardano fix byron", "family": "cardano",
     "outputs": [5000000, 3000000, 4000000], "amount": 1000000,
     "baseFee": 155381, "minFee": 45056, "avgFee": 45056, "maxFee": 90112,
     "spendAll": True},
    # The same outputs without it: the first suffices.
    {"name": "cardano first suffices", "family": "cardano",
     "outputs": [5000000, 3000000, 4000000], "amount": 1000000,
     "baseFee": 155381, "minFee": 45056, "avgFee": 45056, "maxFee": 90112,
     "spendAll": False},
]

for case in CASES:
    for key in ("minFee", "avgFee", "maxFee"):
        f, n = level(case["outputs"], case["amount"], case["baseFee"], case[key], case["spendAll"])
        case[key + "Expected"] = str(f)
        case[key + "Inputs"] = n

with open("utxo_fees.json", "w") as out:
    json.dump(CASES, out, indent=1)
    out.write("\n")
