#!/usr/bin/env python3
"""Writes link_cases.txt: links as they may be handed to the program (bytes
0x09 to 0x7F, with percent escapes, some of them malformed, some giving
bytes beyond ASCII or below the tab) and the text Python's
urllib.parse.unquote_to_bytes makes of each, where all its bytes lie from
0x09 to 0x7F as well; the program refuses the others.

Each line: the link's bytes in hexadecimal, a space, the decoded text in
hexadecimal ("-" for an empty text, "refused" for a link refused).

Run once: python3 make_link_cases.py > link_cases.txt
"""
import random
import urllib.parse

rng = random.Random(33)

PIECES = [
    lambda: chr(rng.randrange(0x09, 0x80)),
    lambda: "%%%02X" % rng.randrange(256),
    lambda: "%%%02x" % rng.randrange(256),
    lambda: "%" + rng.choice("0123456789abcdefABCDEFgG%z "),
    lambda: "%",
    lambda: urllib.parse.quote(chr(rng.choice((0xE9, 0x20AC, 0x1F600, 0x4E2D)))),
    lambda: "".join("%%%02X" % b for b in rng.choice((b"\xe2\x82", b"\xf0\x80\x80", b"\xed\xa0\x80",
                                                        b"\xc0\xaf", b"\xf4\x90\x80\x80", b"\xff"))),
    lambda: "tessaro://",
    lambda: "+",
]

# Escapes of the bytes the program takes, so that most of these decode.
TAKEN = [
    lambda: chr(rng.randrange(0x09, 0x80)),
    lambda: "%%%02X" % rng.randrange(0x09, 0x80),
    lambda: "%%%02x" % rng.randrange(0x09, 0x80),
    lambda: "%" + rng.choice("0123456789abcdefABCDEFgG%z "),
    lambda: "tessaro://",
    lambda: "%0A",
]

fixed = ["tessaro://wc%3Furi%3Dx", "%41%42%43", "abc%", "abc%4", "%%41", "%zz", "a%2Fb"]
links = fixed + ["".join(rng.choice(PIECES)() for _ in range(rng.randrange(1, 24))) for _ in range(600)]
links += ["".join(rng.choice(TAKEN)() for _ in range(rng.randrange(1, 24))) for _ in range(300)]
for link in links:
    raw = link.encode("ascii")
    assert all(0x09 <= b <= 0x7F for b in raw)
    decoded = urllib.parse.unquote_to_bytes(link)
    if not all(0x09 <= b <= 0x7F for b in decoded):
        print(raw.hex(), "refused")
    else:
        print(raw.hex(), decoded.hex() or "-")
