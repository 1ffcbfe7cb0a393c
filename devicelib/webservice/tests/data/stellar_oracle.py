#!/usr/bin/python3
"""Expected values of the Stellar client's amount and time readers.

Run once; its output was pasted into the kAmounts and kTimes tables of
stellar_test.cpp. Independent of the C++ code: amounts through Python's exact
Decimal (lumen text times 10^7, truncated toward zero, as Horizon's seven
decimals are stroops), times through calendar.timegm (UTC, no time zone).

    python3 tests/data/stellar_oracle.py
"""

import calendar
import decimal
import time

decimal.getcontext().prec = 60
U64_MAX = 2**64 - 1

AMOUNTS = [
    "0", "1.5", "0.0000001", "1.1", "0.0000015", "1.0000003", "4.35",
    "922337203685.4775807", "1844674407370.9551615", "100", "100.",
    ".5", "0.00000019", "007.0000000", "1844674407370.95516159",
]

TIMES = [
    "1970-01-01T00:00:00Z", "2019-03-14T17:29:25Z", "2000-02-29T23:59:59Z",
    "2038-01-19T03:14:08Z", "2024-12-31T12:00:00.123Z",
]

for text in AMOUNTS:
    stroops = int((decimal.Decimal(text) * 10**7).to_integral_value(rounding=decimal.ROUND_DOWN))
    assert 0 <= stroops <= U64_MAX
    print('    {"%s", %dull},' % (text, stroops))

for text in TIMES:
    seconds = calendar.timegm(time.strptime(text[:19], "%Y-%m-%dT%H:%M:%S"))
    print('    {"%s", %d},' % (text, seconds))
