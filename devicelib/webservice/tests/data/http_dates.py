#!/usr/bin/python3
"""Seconds since 1970 of the IMF-fixdate texts used by http_client_test.cpp
(HttpRetryRulesTest.HttpDates), read by Python's own parser as an independent
reference. Run once: python3 http_dates.py; the output was pasted into the
test's table."""
import email.utils

DATES = [
    "Sun, 06 Nov 1994 08:49:37 GMT",   # RFC 9110, section 5.6.7
    "Thu, 01 Jan 1970 00:00:00 GMT",
    "Thu, 29 Feb 2024 23:59:59 GMT",
    "Wed, 01 Mar 2100 12:00:00 GMT",
    "Fri, 31 Dec 1999 23:59:59 GMT",
]

for d in DATES:
    print('{"%s", %d},' % (d, int(email.utils.parsedate_to_datetime(d).timestamp())))
