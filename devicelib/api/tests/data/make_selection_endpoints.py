#!/usr/bin/python3
"""Signed endpoint-list items for web_service_selection_test.cpp.

Made once with
    /usr/bin/python3 make_selection_endpoints.py > selection_endpoints.json
(python3-cryptography for ECDSA over secp256k1, python3-pycryptodome for
Keccak-256), independently of the library, in the same way as the node
service's own fixtures (devicelib/webservice/tests/data/make_endpoints.py).

Signing key: the test builds' node-service key, private half
SHA-256("Tessaro node-service test key"), public
03e1501ab84f9768f87fb926a001547967a57d35bbc6a0fe06ee2ccc79034b012f.

Signed text of an item: currency, endpointType in decimal, then the explorer
url, providerName, apiKey and the rpc url, providerName, apiKey, each its
text or "null" for a null member; no separators. Digest: Keccak-256
(padding 0x01). Signature: r || s (low s), 64 bytes, hexadecimal.
"""

import hashlib
import json
import sys

from Cryptodome.Hash import keccak
from cryptography.hazmat.primitives import hashes, serialization
from cryptography.hazmat.primitives.asymmetric import ec, utils

N = 0xFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFEBAAEDCE6AF48A03BBFD25E8CD0364141

KEY = ec.derive_private_key(
    int.from_bytes(hashlib.sha256(b"Tessaro node-service test key").digest(), "big"), ec.SECP256K1())
PUB = KEY.public_key().public_bytes(serialization.Encoding.X962, serialization.PublicFormat.CompressedPoint).hex()
assert PUB == "03e1501ab84f9768f87fb926a001547967a57d35bbc6a0fe06ee2ccc79034b012f", PUB


def keccak256(data: bytes) -> bytes:
    h = keccak.new(digest_bits=256)
    h.update(data)
    return h.digest()


assert keccak256(b"").hex() == "c5d2460186f7233c927e7db2dcc703c0e500b653ca82273b7bfad8045d85a470"


def signed_text(currency, endpoint_type, explorer, rpc):
    parts = [currency, str(endpoint_type)]
    for info in (explorer, rpc):
        for name in ("url", "providerName", "apiKey"):
            v = info[name]
            parts.append("null" if v is None else v)
    return "".join(parts).encode("utf-8")


def sign(message: bytes) -> str:
    digest = keccak256(message)
    der = KEY.sign(digest, ec.ECDSA(utils.Prehashed(hashes.SHA256())))
    r, s = utils.decode_dss_signature(der)
    if s > N // 2:
        s = N - s
    KEY.public_key().verify(utils.encode_dss_signature(r, s), digest, ec.ECDSA(utils.Prehashed(hashes.SHA256())))
    return (r.to_bytes(32, "big") + s.to_bytes(32, "big")).hex()


def ep(url, provider, key):
    return {"url": url, "providerName": provider, "apiKey": key}


def item(currency, explorer, rpc, endpoint_type=1):
    return {"currency": currency, "endpointType": endpoint_type, "explorerInfo": explorer, "rpcInfo": rpc,
            "signature": sign(signed_text(currency, endpoint_type, explorer, rpc))}


items = [
    # HECO: only the explorer's API key changes; the RPC change carries a
    # plain-http URL (refused, the row keeps its URL) and a new provider name.
    item("HT", ep(None, None, "HECO-NEW-KEY"), ep("http://heco-rpc.example", "HecoRpcNew", None)),
    # Fantom: a new explorer URL and provider name; the host customised this
    # type's explorer, so only the built-in row takes them.
    item("FTM", ep("https://ftm-new.example/api", "FtmNew", None), ep(None, None, None)),
    # EOS has no built-in endpoint of either kind: nothing changes.
    item("EOS", ep("https://eos-explorer.example", "EosX", "eoskey"), ep("https://eos-rpc.example", "EosRpc", None)),
]

# BNB Smart Chain: signed with one URL, sent with another; the node service
# drops it.
tampered = item("BSC", ep("https://bsc-new.example/api", "BscNew", None), ep(None, None, None))
tampered["explorerInfo"] = dict(tampered["explorerInfo"], url="https://bsc-evil.example/api")
items.append(tampered)

json.dump({"note": "made by make_selection_endpoints.py; do not edit by hand", "publicKey": PUB, "items": items},
          sys.stdout, indent=1)
sys.stdout.write("\n")
