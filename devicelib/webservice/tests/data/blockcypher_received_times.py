#!/usr/bin/python3
"""Expected Unix seconds of BlockCypher "received" texts.

BlockCypher writes "received" as an RFC 3339 UTC date and time, with or
without fractions ("2014-03-29T01:29:19Z", "2016-08-26T19:45:52.633Z"). The
client reads the leading "YYYY-MM-DDTHH:MM:SS" (fixed widths, the rest
ignored) as UTC; a text that does not start so reads as -1.

The values come from Python's own calendar (datetime.strptime and
calendar.timegm), independent of the client's date arithmetic.
Run once: python3 blockcypher_received_times.py > blockcypher_received_times.txt
Output lines: <text>\t<seconds>
"""

import calendar
import datetime
import re

TEXTS = [
    "1970-01-01T00:00:00Z",
    "2014-03-29T01:29:19Z",
    "2016-08-26T19:45:52.633Z",
    "2000-02-29T23:59:59Z",
    "2100-03-01T00:00:00Z",
    "1969-12-31T23:59:59Z",
    "2038-01-19T03:14:08Z",
    "9999-12-31T23:59:59Z",
    "2024-12-31T12:00:00+05:00",
    "2023-02-29T00:00:00Z",
    "2100-02-29T00:00:00Z",
    "2014-13-01T00:00:00Z",
    "2014-00-10T00:00:00Z",
    "2014-04-31T00:00:00Z",
    "2014-03-29T24:00:00Z",
    "2014-03-29T01:60:00Z",
    "2014-3-29T01:29:19Z",
    "2014-03-29 01:29:19Z",
    "2014-03-29T01:29",
    "2014-03-29",
    "",
    "not a date at all!!",
    "+014-03-29T01:29:19Z",
]

FIXED = re.compile(r"^\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}")


def seconds(text):
    if not FIXED.match(text):
        return -1
    try:
        moment = datetime.datetime.strptime(text[:19], "%Y-%m-%dT%H:%M:%S")
    except ValueError:
        return -1
    return calendar.timegm(moment.timetuple())


for text in TEXTS:
    print(f"{text}\t{seconds(text)}")
