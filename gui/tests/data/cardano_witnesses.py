"""Reads a signed Cardano transaction (hexadecimal on standard input) with a
CBOR reader of its own and checks every vkey witness with the cryptography
package's Ed25519 (RFC 8032) over the BLAKE2b-256 of the body's bytes.
Prints one JSON record: the witnesses with their verdicts, the certificates,
the body's fee, inputs and outputs and the transaction's size, or the
reason the bytes were refused."""
import hashlib
import json
import sys

from cryptography.exceptions import InvalidSignature
from cryptography.hazmat.primitives.asymmetric.ed25519 import Ed25519PublicKey


def item(data, at):
    first = data[at]
    at += 1
    major, info = first >> 5, first & 31
    if info < 24:
        value = info
    elif info in (24, 25, 26, 27):
        size = 1 << (info - 24)
        value = int.from_bytes(data[at:at + size], "big")
        at += size
    else:
        raise ValueError("indefinite or reserved length")
    if major == 0:
        return value, at
    if major == 2:
        return bytes(data[at:at + value]), at + value
    if major == 3:
        return data[at:at + value].decode(), at + value
    if major == 4:
        out = []
        for _ in range(value):
            element, at = item(data, at)
            out.append(element)
        return out, at
    if major == 5:
        out = {}
        for _ in range(value):
            key, at = item(data, at)
            out[key], at = item(data, at)
        return out, at
    if major == 7:
        return {20: False, 21: True, 22: None}.get(info), at
    raise ValueError("unexpected major type %d" % major)


def main():
    text = sys.stdin.read().strip()
    data = bytes.fromhex(text)
    if data[0] != 0x84:
        print(json.dumps({"error": "not a four-element transaction"}))
        return
    body, body_end = item(data, 1)
    witnesses, at = item(data, body_end)
    valid, at = item(data, at)
    auxiliary, at = item(data, at)
    digest = hashlib.blake2b(data[1:body_end], digest_size=32).digest()
    checked = []
    for key, signature in witnesses.get(0, []):
        try:
            Ed25519PublicKey.from_public_bytes(key).verify(signature, digest)
            verdict = True
        except InvalidSignature:
            verdict = False
        checked.append({"key": key.hex(), "verified": verdict})
    certificates = []
    for cert in body.get(4, []):
        certificates.append([c.hex() if isinstance(c, bytes) else
                             [x.hex() if isinstance(x, bytes) else x for x in c] if isinstance(c, list) else c
                             for c in cert])
    print(json.dumps({"witnesses": checked, "certificates": certificates, "fee": body.get(2),
                      "inputs": [[i[0].hex(), i[1]] for i in body.get(0, [])],
                      "outputs": [[o[0].hex(), o[1]] for o in body.get(1, [])],
                      "valid": valid, "auxiliary": auxiliary, "trailing": len(data) - at, "size": at}))


main()
