#!/usr/bin/python3
"""Fixtures of the node service's signed endpoint list and of debug-log uploads.

Made once with
    /usr/bin/python3 make_endpoints.py > endpoints_fixtures.json
(python3-cryptography for ECDSA over secp256k1, python3-pycryptodome for
Keccak-256, zlib/gzip/base64 of the standard library). The expected values are
written here by hand or computed here, never by the library under test.

Signing key: the test builds' node-service key, private half
SHA-256("Tessaro node-service test key"), public
03e1501ab84f9768f87fb926a001547967a57d35bbc6a0fe06ee2ccc79034b012f.

Signed text of an endpoint item: currency, endpointType in decimal, then the
explorer url, providerName, apiKey and the rpc url, providerName, apiKey, each
its text, or "null" when the member is null; no separators. Digest:
Keccak-256 (Ethereum's, padding 0x01). Signature: r || s, 64 bytes, hex.
"""

import base64
import gzip
import hashlib
import io
import json
import sys

from Cryptodome.Hash import keccak
from cryptography.hazmat.primitives import hashes, serialization
from cryptography.hazmat.primitives.asymmetric import ec, utils

N = 0xFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFEBAAEDCE6AF48A03BBFD25E8CD0364141

KEY = ec.derive_private_key(
    int.from_bytes(hashlib.sha256(b"Tessaro node-service test key").digest(), "big"), ec.SECP256K1())
OTHER_KEY = ec.derive_private_key(
    int.from_bytes(hashlib.sha256(b"some other key").digest(), "big"), ec.SECP256K1())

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


def sign(message: bytes, key=KEY, high_s=False) -> bytes:
    digest = keccak256(message)
    der = key.sign(digest, ec.ECDSA(utils.Prehashed(hashes.SHA256())))
    r, s = utils.decode_dss_signature(der)
    if s > N // 2:
        s = N - s
    if high_s:
        s = N - s
    # The library checks the signature itself, so make sure it is one.
    key.public_key().verify(utils.encode_dss_signature(r, s if s <= N // 2 else N - s), digest,
                            ec.ECDSA(utils.Prehashed(hashes.SHA256())))
    return r.to_bytes(32, "big") + s.to_bytes(32, "big")


def item(currency, endpoint_type, explorer, rpc, **kw):
    sig = sign(signed_text(currency, endpoint_type, explorer, rpc), kw.get("key", KEY), kw.get("high_s", False))
    text = sig.hex()
    if kw.get("suffix"):
        text += kw["suffix"]
    if kw.get("prefix"):
        text = kw["prefix"] + text
    return {"currency": currency, "endpointType": endpoint_type, "explorerInfo": dict(explorer),
            "rpcInfo": dict(rpc), "signature": text}


def ep(url, provider, key):
    return {"url": url, "providerName": provider, "apiKey": key}


items = []
expected = {}  # wallet type -> [explorer, rpc]
left_out = []

# Null API key: "null" is hashed and the key is absent; the empty API key is
# hashed as nothing and delivered present and empty.
btc = item("BTC", 1, ep("https://btc.example/api", "BtcExplorer", None), ep("https://btc-rpc.example", "BtcRpc", ""))
items.append(btc)
expected[0x00000000] = [btc["explorerInfo"], btc["rpcInfo"]]

# Null provider name and URL on the RPC side.
dash = item("DASH", 1, ep("https://dash.example", "Dash", "k1"), ep(None, None, None), prefix="0x")
items.append(dash)
expected[0x00000004] = [dash["explorerInfo"], dash["rpcInfo"]]

# High S: verifies once normalised to the lower half.
ltc = item("LTC", 1, ep("https://ltc.example", "Ltc", "ltckey"), ep("https://ltc-rpc.example", "LtcRpc", None),
           high_s=True)
assert int(ltc["signature"][64:], 16) > N // 2
items.append(ltc)
expected[0x00000003] = [ltc["explorerInfo"], ltc["rpcInfo"]]

# A 65-byte form (recovery byte behind r and s): this list takes exactly 64.
doge = item("DOGE", 1, ep("https://doge.example", "Doge", None), ep("https://doge-rpc.example", "DogeRpc", None),
            suffix="1b")
items.append(doge)
left_out.append("DOGE: 65-byte signature")

# Tampered copies of a valid item.
tampered_type = item("XRP", 1, ep("https://xrp.example", "Xrp", None), ep("https://xrp-rpc.example", "XrpRpc", None))
tampered_type["endpointType"] = 2
items.append(tampered_type)
left_out.append("XRP: endpointType changed after signing")

tampered_field = item("XLM", 1, ep("https://xlm.example", "Xlm", "xlmkey"), ep("https://xlm-rpc.example", "XlmRpc", None))
tampered_field["explorerInfo"]["apiKey"] = "attackerkey"
items.append(tampered_field)
left_out.append("XLM: explorer apiKey changed after signing")

# Signed over "" but sent as null, and the other way round.
null_for_empty = item("EOS", 1, ep("https://eos.example", "Eos", ""), ep("https://eos-rpc.example", "EosRpc", ""))
null_for_empty["explorerInfo"]["apiKey"] = None
items.append(null_for_empty)
left_out.append("EOS: signed with an empty apiKey, sent with null")
empty_for_null = item("VLX", 1, ep("https://vlx.example", "Vlx", None), ep("https://vlx-rpc.example", "VlxRpc", None))
empty_for_null["rpcInfo"]["apiKey"] = ""
items.append(empty_for_null)
left_out.append("VLX: signed with a null apiKey, sent empty")

# Signed by another key.
items.append(item("ADA", 1, ep("https://ada.example", "Ada", None), ep("https://ada-rpc.example", "AdaRpc", None),
                  key=OTHER_KEY))
left_out.append("ADA: another key")

# Well signed but incomplete or unknown: left out.
no_rpc = item("DOT", 1, ep("https://dot.example", "Dot", None), ep("https://dot-rpc.example", "DotRpc", None))
del no_rpc["rpcInfo"]
items.append(no_rpc)
left_out.append("DOT: no rpcInfo")
no_provider = item("KSM", 1, ep("https://ksm.example", "Ksm", None), ep("https://ksm-rpc.example", "KsmRpc", None))
del no_provider["explorerInfo"]["providerName"]
items.append(no_provider)
left_out.append("KSM: explorerInfo without providerName")
items.append(item("NOPE", 1, ep("https://nope.example", "Nope", None), ep("https://nope-rpc.example", "Nope", None)))
left_out.append("NOPE: unknown currency")
type_text = item("SOL", 1, ep("https://sol.example", "Sol", None), ep("https://sol-rpc.example", "SolRpc", None))
type_text["endpointType"] = "1"
items.append(type_text)
left_out.append("SOL: endpointType as text")

# Two verified items of one currency: the second one counts.
eth = item("ETH", 1, ep("https://eth.example", "EthScan", "ethkey"), ep("https://eth-rpc.example", "EthRpc", "rpckey"))
first_eth = item("ETH", 7, ep("https://eth-old.example", "Old", "old"), ep("https://eth-old-rpc.example", "OldRpc", None))
items.append(first_eth)
items.append(eth)
expected[0x01000000] = [eth["explorerInfo"], eth["rpcInfo"]]

# ---------------------------------------------------------------------------
# Debug logs: Base64 of gzip, as the program sends them. "redacted" is the
# plain log the node service must receive (null: the caller's text unchanged).

CLEAN = ("2026-07-20 10:00:01 [info] Library started\n"
         "2026-07-20 10:00:02 [info] GET https://node.example/api-live/blockChain/BTC/getBalances?address=bc1q\n"
         "2026-07-20 10:00:03 [debug] reply {\"errorCode\":null,\"responseBody\":[]}\n")

SECRET_IN = ("2026-07-20 10:00:01 [info] Library started\n"
             "2026-07-20 10:00:02 [info] GET https://api.example/v1/balance?module=account&apikey=K3YV4LU3&chainid=1\n"
             "2026-07-20 10:00:03 [debug] settings {\"url\":\"https://x.example\",\"apiKey\":\"SECRETKEY1\",\"pin\":1234}\n"
             "2026-07-20 10:00:04 [debug] request header Authorization: Bearer eyJhbGciOi.J9\n"
             "2026-07-20 10:00:05 [debug] X-API-Key: abcdef123\n"
             "2026-07-20 10:00:06 [debug] wallet {\"Mnemonic\" : \"abandon abandon about\", \"name\":\"main\"}\n"
             "2026-07-20 10:00:07 [debug] nested \"{\\\"privateKey\\\":\\\"5KQw\\\\\\\"x\\\",\\\"label\\\":\\\"ok\\\"}\"\n"
             "2026-07-20 10:00:08 [debug] https://user:hunter2@rpc.example/path?access_token=tok123#frag\n")
SECRET_OUT = ("2026-07-20 10:00:01 [info] Library started\n"
              "2026-07-20 10:00:02 [info] GET https://api.example/v1/balance?module=account&apikey=***&chainid=1\n"
              "2026-07-20 10:00:03 [debug] settings {\"url\":\"https://x.example\",\"apiKey\":\"***\",\"pin\":\"***\"}\n"
              "2026-07-20 10:00:04 [debug] request header Authorization: ***\n"
              "2026-07-20 10:00:05 [debug] X-API-Key: ***\n"
              "2026-07-20 10:00:06 [debug] wallet {\"Mnemonic\" : \"***\", \"name\":\"main\"}\n"
              "2026-07-20 10:00:07 [debug] nested \"{\\\"privateKey\\\":\\\"***\\\",\\\"label\\\":\\\"ok\\\"}\"\n"
              "2026-07-20 10:00:08 [debug] https://user:***@rpc.example/path?access_token=***#frag\n")
SECRETS = ["K3YV4LU3", "SECRETKEY1", "1234", "eyJhbGciOi", "abcdef123", "abandon", "5KQw", "hunter2", "tok123"]
for s in SECRETS:
    assert s not in SECRET_OUT, s


def gz(text: str, mtime=0) -> bytes:
    buf = io.BytesIO()
    with gzip.GzipFile(fileobj=buf, mode="wb", mtime=mtime) as f:
        f.write(text.encode("utf-8"))
    return buf.getvalue()


def b64(data: bytes) -> str:
    return base64.b64encode(data).decode("ascii")


secret_gz = gz(SECRET_IN)
half = len(SECRET_IN) // 2
debug_logs = [
    {"name": "clean gzip log goes unchanged", "log": b64(gz(CLEAN)), "ok": True, "redacted": None},
    {"name": "gzip log with secrets", "log": b64(secret_gz), "ok": True, "redacted": SECRET_OUT},
    {"name": "two gzip members", "log": b64(gz(SECRET_IN[:half]) + gz(SECRET_IN[half:])), "ok": True,
     "redacted": SECRET_OUT},
    {"name": "Base64 with line breaks (RFC 2045 style)", "log": base64.encodebytes(secret_gz).decode("ascii"),
     "ok": True, "redacted": SECRET_OUT},
    {"name": "plain text log with secrets", "log": SECRET_IN, "ok": True, "redacted": SECRET_OUT, "plain": True},
    {"name": "plain text log without secrets", "log": CLEAN, "ok": True, "redacted": None, "plain": True},
    {"name": "truncated gzip is refused", "log": b64(secret_gz[:len(secret_gz) // 2]), "ok": False},
    {"name": "gzip followed by other bytes is refused", "log": b64(secret_gz + b"trailing"), "ok": False},
]

json.dump({
    "note": "made by make_endpoints.py; do not edit by hand",
    "publicKey": PUB,
    "endpointItems": items,
    "endpointExpected": [{"walletType": t, "explorer": v[0], "rpc": v[1]} for t, v in expected.items()],
    "endpointLeftOut": left_out,
    "debugLogs": debug_logs,
    "secrets": SECRETS,
}, sys.stdout, indent=1)
sys.stdout.write("\n")
