#!/usr/bin/env python3
"""Base58Check payload of the XRP Ledger genesis account, for codecs_test.cpp.

The account id is the one the XRP Ledger documentation gives for the genesis
account rHb9CJAWyB4rj91VRWn96DkukG4bwdtyTh; the checksum is the first four
bytes of SHA-256(SHA-256(version + account id)). The script also encodes the
payload with the XRP alphabet from the definition, to show that the bytes and
the documented address agree.
"""
import hashlib

XRP = "rpshnaf39wBUDNEGHJKLM4PQRST7VWXYZ2bcdeCg65jkm8oFqi1tuvAxyz"

payload = bytes.fromhex("00" "B5F762798A53D543A014CAF8B297CFF8F2F937E8")
checksum = hashlib.sha256(hashlib.sha256(payload).digest()).digest()[:4]
data = payload + checksum

n = int.from_bytes(data, "big")
text = ""
while n:
    n, r = divmod(n, 58)
    text = XRP[r] + text
text = XRP[0] * (len(data) - len(data.lstrip(b"\0"))) + text

print("bytes:", data.hex())
print("text: ", text)
assert text == "rHb9CJAWyB4rj91VRWn96DkukG4bwdtyTh"
