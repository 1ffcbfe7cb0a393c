#!/usr/bin/python3
"""Reference values for the BNB Beacon Chain client's readers, computed
independently of the client: Python's decimal module for the amounts (exact
decimal arithmetic), calendar.timegm for the UTC times.

Made once with `python3 bnb_fixtures.py` in this folder; it writes
bnb_amounts.json and bnb_times.json beside itself. Re-running it gives the
same files (fixed seed).

Amounts: the service writes whole coins with 8 decimals. Expected units are
floor(value * 10^8) of the exact decimal value, null where the text is no
plain decimal number or the units do not fit 64 bits. The "lossy" rows are
texts that an 80-bit long double reading (value * 1e8, truncated) turns into
one unit less: the fault the exact reader exists to avoid.
"""

import calendar
import decimal
import json
import os
import random
import re

decimal.getcontext().prec = 100
HERE = os.path.dirname(os.path.abspath(__file__))
UINT64_MAX = 2**64 - 1
PLAIN = re.compile(r"^([0-9]+\.?[0-9]*|\.[0-9]+)$")


def units(text):
    if not PLAIN.match(text):
        return None
    value = decimal.Decimal(text) * 100000000
    whole = int(value.to_integral_value(rounding=decimal.ROUND_FLOOR))
    return whole if whole <= UINT64_MAX else None


# Found with a small C++ program reading each text into a long double
# (x86-64, 64-bit mantissa) and truncating value * 100000000.0L.
LOSSY = ["0.00000007", "0.00000014", "0.00000027", "0.00000055", "0.00000111", "0.0005", "0.001",
         "0.0083", "0.0166"]
# Texts a 64-bit double reading gets wrong, as the issue named them.
DOUBLE_LOSSY = ["0.00000003", "1.1", "12345.6789"]
EDGES = ["0", "0.00000000", "0.00000001", "1", "1.5", "0.25", "1.25", ".5", "7.", "000123.40",
         "1.123456789", "0.999999999999", "184467440737.09551615", "184467440737.09551616",
         "184467440737.095516159", "99999999999999999999", "200000000.00000000"]
INVALID = ["", ".", "-1", "+1", "1e8", "1.2.3", " 1", "1 ", "0x10", "1,5", "NaN", "inf", "1.5abc"]

rng = random.Random(20240517)
rows = []
for text in LOSSY:
    rows.append({"text": text, "units": units(text), "source": "80-bit long double loses a unit"})
for text in DOUBLE_LOSSY:
    rows.append({"text": text, "units": units(text), "source": "64-bit double loses a unit"})
for text in EDGES:
    rows.append({"text": text, "units": units(text), "source": "edge"})
for text in INVALID:
    rows.append({"text": text, "units": None, "source": "not a plain decimal"})
for _ in range(300):
    whole = rng.randrange(0, 10**rng.randrange(1, 12))
    places = rng.randrange(0, 9)
    frac = "".join(rng.choice("0123456789") for _ in range(places))
    text = str(whole) + ("." + frac if places else "")
    rows.append({"text": text, "units": units(text), "source": "random"})

with open(os.path.join(HERE, "bnb_amounts.json"), "w") as f:
    json.dump(rows, f, indent=1)
    f.write("\n")

# UTC times: (text, requireZone, Unix seconds or null).
TIMES = [
    ("2019-01-21T10:30:00Z", True),
    ("1970-01-01T00:00:00Z", True),
    ("2000-02-29T23:59:59Z", True),
    ("2024-12-31T12:00:00Z", True),
    ("2100-03-01T00:00:00Z", True),
    ("2019-05-23T07:57:12.016Z", False),
    ("2021-06-30T18:03:04.5Z", False),
    ("2021-06-30T18:03:04", False),
    ("2021-06-30T18:03:04", True),
    ("2021-06-30 18:03:04Z", True),
    ("2021-13-01T00:00:00Z", True),
    ("2021-06-30T24:00:00Z", True),
    ("21-06-30T18:03:04Z", True),
    ("", False),
]
times = []
for text, zone in TIMES:
    m = re.match(r"^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})", text)
    seconds = None
    if m and (not zone or text[19:20] == "Z"):
        y, mo, d, h, mi, s = map(int, m.groups())
        if 1 <= mo <= 12 and 1 <= d <= 31 and h <= 23 and mi <= 59 and s <= 60:
            seconds = calendar.timegm((y, mo, d, h, mi, s, 0, 0, 0))
    times.append({"text": text, "requireZone": zone, "seconds": seconds})

with open(os.path.join(HERE, "bnb_times.json"), "w") as f:
    json.dump(times, f, indent=1)
    f.write("\n")
