#!/usr/bin/env python3
"""Expected texts of the signing requests, computed here independently of
the library: Base58 (Bitcoin alphabet) from its definition, Base32 with
Python's base64.b32encode (RFC 4648, section 6), SHA-256 with hashlib.

Run once from this folder:  python3 make_signing_requests.py
It writes signing_requests.txt: one "name<TAB>value" per line; values that
are bytes are lower-case hexadecimal.

The inputs below are the ones signing_test.cpp passes to the module.
"""

import base64
import hashlib

B58 = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz"


def b58(data: bytes) -> str:
    n = int.from_bytes(data, "big")
    out = ""
    while n:
        n, r = divmod(n, 58)
        out = B58[r] + out
    zeros = len(data) - len(data.lstrip(b"\0"))
    return "1" * zeros + out


def b58_decode(text: str) -> bytes:
    n = 0
    for c in text:
        n = n * 58 + B58.index(c)
    zeros = len(text) - len(text.lstrip("1"))
    body = n.to_bytes((n.bit_length() + 7) // 8, "big") if n else b""
    return b"\0" * zeros + body


def password_member(password: bytes, protocol: int) -> str:
    text = b58(password)
    if protocol <= 100:
        return '"password":"%s"' % text
    return '"passwordHash":"%s"' % b58(hashlib.sha256(text.encode("ascii")).digest())


def data_member(data: bytes, protocol: int) -> str:
    if protocol <= 100:
        return '"data":"%s"' % b58(data)
    return '"dataBinaryID":0'


def attachment_block(data: bytes) -> bytes:
    # count 1, key 0, length, bytes; little-endian
    return (1).to_bytes(4, "little") + (0).to_bytes(4, "little") + len(data).to_bytes(4, "little") + data


# --- inputs shared with signing_test.cpp --------------------------------
WALLET = "1BoatSLRHtKNngkdXEeobR76b53LETtpyT"
PASSWORD = b"correct horse 7"
TX = bytes([0x00, 0x00]) + bytes((3 * i + 1) & 0xFF for i in range(46))  # leading zero bytes
TICKER = b"BTC"
SIG_DATA = bytes((7 * i + 3) & 0xFF for i in range(512))
MESSAGE = b"Sign in to example.org\n"
SIGNED = bytes([0x00]) + bytes((11 * i + 5) & 0xFF for i in range(70))

out = []

sig_data_b32 = base64.b32encode(SIG_DATA).decode()
assert len(sig_data_b32) == 824
assert b58_decode(b58(TX)) == TX and b58_decode(b58(SIGNED)) == SIGNED
out.append(("sigdata_base32", sig_data_b32))

exchange = ('{"sigType":"CHGNOW01","sigData":"%s","sigDestType":"Ethereum",'
            '"sigDestMultiplier":1000000000000000000}' % sig_data_b32)
for protocol in (100, 101):
    out.append(("sign_tx_%d" % protocol,
                '{"type":"BitCoin1","wallet":"%s",%s,%s,"multiplier":100000000,"ticker":"%s","exchangeSigInfo":%s}'
                % (WALLET, password_member(PASSWORD, protocol), data_member(TX, protocol), b58(TICKER), exchange)))
    out.append(("sign_data_%d" % protocol,
                '{"type":"Ethereum","signatureType":"SDTEi712","wallet":"%s",%s,%s}'
                % (WALLET, password_member(PASSWORD, protocol), data_member(MESSAGE, protocol))))

out.append(("attachments_tx", attachment_block(TX).hex()))
out.append(("attachments_data", attachment_block(MESSAGE).hex()))
out.append(("signed_bytes", SIGNED.hex()))
out.append(("signed_base58", b58(SIGNED)))
out.append(("password_base58", b58(PASSWORD)))
out.append(("ticker_cut", b58(b"ABCDEFGH")))

with open("signing_requests.txt", "w") as f:
    for name, value in out:
        f.write("%s\t%s\n" % (name, value))
