#!/usr/bin/env python3
"""Crypto.org vectors made from the definitions, for the Crypto.org tests.
Independent of the library: account addresses as Bech32 (BIP 173, the
reference encoder written out below) of RIPEMD-160(SHA-256(compressed key))
(pycryptodome's RIPEMD-160, hashlib's SHA-256); transactions as the Cosmos SDK
protobuf messages SignDoc, TxRaw, TxBody, AuthInfo, SignerInfo, ModeInfo, Fee,
Coin, MsgSend and secp256k1 PubKey, hand-encoded field by field in the wire
format of the Protocol Buffers encoding guide, with every scalar written also
when it is zero or empty; ids as hashlib's SHA-256 of the TxRaw.

Keys: the compressed secp256k1 generator G (SEC 2) and 2G.
Run once: /usr/bin/python3 cryptoorg_vectors.py > cryptoorg_vectors.txt
Output lines (fields separated by spaces, "-" for empty):
  address hrp key-hex address
  tx name net key-base64 destination denomination amount account sequence gas
     fee memo-hex chain-id timeout signdoc-hex txraw-hex txid
    where txraw is the signed form for the signature of 64 bytes 0x11.
"""
import base64
import hashlib

from Cryptodome.Hash import RIPEMD160

CHARSET = "qpzry9x8gf2tvdw0s3jn54khce6mua7l"
G = bytes.fromhex("0279be667ef9dcbbac55a06295ce870b07029bfcdb2dce28d959f2815b16f81798")
G2 = bytes.fromhex("02c6047f9441ed7d6d3045406e95c07cd85c778e4b8cef3ca7abac09b95c709ee5")
SIGNATURE = bytes([0x11]) * 64


def polymod(values):
    gen = [0x3b6a57b2, 0x26508e6d, 0x1ea119fa, 0x3d4233dd, 0x2a1462b3]
    chk = 1
    for v in values:
        b = chk >> 25
        chk = (chk & 0x1ffffff) << 5 ^ v
        for i in range(5):
            chk ^= gen[i] if (b >> i) & 1 else 0
    return chk


def bech32_encode(hrp, data):
    expanded = [ord(x) >> 5 for x in hrp] + [0] + [ord(x) & 31 for x in hrp]
    pm = polymod(expanded + data + [0] * 6) ^ 1
    checksum = [(pm >> 5 * (5 - i)) & 31 for i in range(6)]
    return hrp + "1" + "".join(CHARSET[d] for d in data + checksum)


def to_five_bits(data):
    acc, bits, out = 0, 0, []
    for b in data:
        acc = acc << 8 | b
        bits += 8
        while bits >= 5:
            bits -= 5
            out.append(acc >> bits & 31)
    if bits:
        out.append(acc << (5 - bits) & 31)
    return out


def address(hrp, key):
    h = RIPEMD160.new(hashlib.sha256(key).digest()).digest()
    return bech32_encode(hrp, to_five_bits(h))


def varint(v):
    out = b""
    while v >= 0x80:
        out += bytes([v & 0x7f | 0x80])
        v >>= 7
    return out + bytes([v])


def ld(field, payload):
    if isinstance(payload, str):
        payload = payload.encode()
    return varint(field << 3 | 2) + varint(len(payload)) + payload


def vi(field, value):
    return varint(field << 3) + varint(value)


def coin(denom, amount):
    return ld(1, denom) + ld(2, str(amount))


def body_and_auth(t):
    msg_send = ld(1, address(t["hrp"], t["key"])) + ld(2, t["to"]) + ld(3, coin(t["denom"], t["amount"]))
    any_msg = ld(1, "/cosmos.bank.v1beta1.MsgSend") + ld(2, msg_send)
    body = ld(1, any_msg) + ld(2, t["memo"]) + vi(3, t["timeout"])
    pub_any = ld(1, "/cosmos.crypto.secp256k1.PubKey") + ld(2, ld(1, t["key"]))
    mode_info = ld(1, vi(1, 1))                    # single { mode: SIGN_MODE_DIRECT (1) }
    signer_info = ld(1, pub_any) + ld(2, mode_info) + vi(3, t["sequence"])
    fee = ld(1, coin(t["chain_denom"], t["fee"])) + vi(2, t["gas"])
    auth = ld(1, signer_info) + ld(2, fee)
    return ld(1, body), ld(2, auth)


def tx(name, net, key, to, denom, amount, account, sequence, gas, fee, memo, chain_id, timeout):
    hrp, chain_denom = ("cro", "basecro") if net == "main" else ("tcro", "basetcro")
    t = dict(hrp=hrp, key=key, to=to, denom=denom or chain_denom, amount=amount, sequence=sequence, gas=gas,
             fee=fee, memo=memo, timeout=timeout, chain_denom=chain_denom)
    body, auth = body_and_auth(t)
    sign_doc = body + auth + ld(3, chain_id) + vi(4, account)
    tx_raw = body + auth + ld(3, SIGNATURE)
    print("tx", name, net, base64.b64encode(key).decode(), to, denom or "-", amount, account, sequence, gas, fee,
          memo.encode().hex() or "-", chain_id, timeout, sign_doc.hex(), tx_raw.hex(),
          hashlib.sha256(tx_raw).hexdigest().upper())


def main():
    for hrp in ("cro", "tcro"):
        for key in (G, G2):
            print("address", hrp, key.hex(), address(hrp, key))
    to = address("cro", G2)
    tx("plain", "main", G, to, "", 123456789, 12, 3, 200000, 5000, "", "crypto-org-chain-mainnet-1", 0)
    tx("memo_timeout_other_denom", "main", G, to, "ibc/ABC", 10 ** 30, 0, 0, 300000, 20000,
       "invoice 42", "crypto-org-chain-mainnet-1", 1234567)
    # A memo of 300 bytes: its length takes two varint bytes, and so do the
    # lengths of the messages around it.
    tx("long_memo", "main", G, to, "", 1, 1 << 40, 1 << 33, 1, 0, "m" * 300, "crypto-org-chain-mainnet-1", 1 << 35)
    tx("testnet", "test", G2, address("tcro", G), "", 42, 7, 8, 100000, 1, "t", "testnet-croeseid-4", 0)


main()
