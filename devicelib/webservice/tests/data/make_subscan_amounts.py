#!/usr/bin/python3
"""Expected base units of Subscan amount texts, from Python's decimal module.

Subscan lists "amount" in whole coins as decimal text. The client turns it
into base units with the wallet type's decimal places, exactly, and refuses
a text that is no plain decimal number, carries more fraction digits than the
type has places, or needs more than 256 bits. This script is the independent
reference: decimal.Decimal with a context wide enough to stay exact.

Made once with:  python3 make_subscan_amounts.py > subscan_amounts.json
"""

import decimal
import json
import re

decimal.getcontext().prec = 400
PLAIN = re.compile(r"^(\d*)(?:\.(\d*))?$")

CASES = [
    # (text, decimal places)
    ("1.5", 10),            # a Polkadot transfer of 1.5 DOT
    ("1.5", 12),            # the same text on Kusama
    ("2", 10),
    ("0", 10),
    ("0.0000000001", 10),   # one planck
    ("0.00000000001", 10),  # finer than a planck: refused
    ("1.23456789012", 10),  # eleven fraction digits: refused, not cut
    ("1.2345678901", 10),
    ("123456789.987654321", 12),
    ("007.50", 10),
    (".5", 10),
    ("5.", 10),
    ("1.50000000000", 10),  # trailing zeros still count as digits: refused
    ("", 10),
    (".", 10),
    ("1.2.3", 10),
    ("-1", 10),
    ("+1", 10),
    ("1e3", 10),
    (" 1", 10),
    ("1,5", 10),
    ("0x10", 10),
    ("12", 0),
    ("1.2", 0),
    # 2^256 - 1 and 2^256 in base units (no fraction, 0 places).
    (str(2**256 - 1), 0),
    (str(2**256), 0),
    # The largest whole coin count that still fits with 10 places.
    (str((2**256 - 1) // 10**10), 10),
    (str((2**256 - 1) // 10**10 + 1), 10),
]


def expected(text, places):
    m = PLAIN.match(text)
    if not m or (m.group(1) == "" and (m.group(2) or "") == ""):
        return None
    fraction = m.group(2) or ""
    if len(fraction) > places:
        return None
    value = decimal.Decimal(text if text != "." else "0") * (decimal.Decimal(10) ** places)
    if value != value.to_integral_value():
        return None
    units = int(value)
    if units >= 2**256:
        return None
    return str(units)


print(json.dumps({"cases": [{"text": t, "decimals": d, "units": expected(t, d)} for t, d in CASES]},
                 indent=1))
