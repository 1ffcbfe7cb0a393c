#!/usr/bin/env python3
"""Polkadot and Kusama vectors made from the definitions, for the Polkadot
tests. Independent of the library: SS58 as the Substrate SS58 registry's
format describes it (Base58 with the Bitcoin alphabet of prefix || key ||
the first two bytes of BLAKE2b-512("SS58PRE" || prefix || key)), SCALE compact
integers as the SCALE codec documentation defines their four modes, the
extrinsic fields written out by hand, hashlib's BLAKE2b for ids.

The development key d43593c7...da27d ("Alice" of the Substrate development
accounts) has the published addresses asserted below at prefixes 0, 2 and 42.
The chain-info payloads are CBOR (RFC 8949) written out here; the test signs
them with the test blob-signing key.

Run once: /usr/bin/python3 polkadot_vectors.py > polkadot_vectors.txt
Output lines (fields separated by spaces, "-" for empty):
  ss58 prefix key-hex address
  compact value encoding-hex
  build name prefix txver spec genesis block nonce tip period blocknumber
        function source-address destination-address amount chaininfo-payload
        unsigned-payload signed-extrinsic signed-id
    where signed-extrinsic is the signed form the device returns, cut in
    front of the blob marker, for the source key and the dummy signature
    01 followed by 64 bytes 5a; signed-id is BLAKE2b-256 of it.
"""
import hashlib

B58 = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz"

ALICE = bytes.fromhex("d43593c715fdd31c61141abd04a99fd6822c8558854ccde39a5684e7a56da27d")
BOB = bytes.fromhex("8eaf04151687736326c9fea17e25fc5287613693c912909cb226aa4794f26a48")
POLKADOT_GENESIS = bytes.fromhex("91b171bb158e2d3848fa23a9f1c25182fb8e20313b2c1eb49219da7a70ce90c3")
KUSAMA_GENESIS = bytes.fromhex("b0a8d493285c2df73290dfb7e61f870f17b41801197a149ca93654499ea3dafe")
SIGNATURE = bytes([0x01]) + bytes([0x5A]) * 64


def b58encode(data):
    n = int.from_bytes(data, "big")
    out = ""
    while n:
        n, r = divmod(n, 58)
        out = B58[r] + out
    pad = len(data) - len(data.lstrip(b"\0"))
    return "1" * pad + out


def ss58(prefix, key):
    body = bytes([prefix]) + key
    check = hashlib.blake2b(b"SS58PRE" + body, digest_size=64).digest()[:2]
    return b58encode(body + check)


def compact(v):
    if v < 64:
        return bytes([v << 2])
    if v < 1 << 14:
        return ((v << 2) | 1).to_bytes(2, "little")
    if v < 1 << 30:
        return ((v << 2) | 2).to_bytes(4, "little")
    raw = v.to_bytes((v.bit_length() + 7) // 8, "little")
    return bytes([((len(raw) - 4) << 2) | 3]) + raw


def cbor_head(major, arg):
    if arg < 24:
        return bytes([major << 5 | arg])
    for size, info in ((1, 24), (2, 25), (4, 26), (8, 27)):
        if arg < 1 << (8 * size):
            return bytes([major << 5 | info]) + arg.to_bytes(size, "big")
    raise ValueError


def cbor_byte_list(values):
    # An array of one-byte unsigned integers, each below 24.
    assert all(v < 24 for v in values)
    return cbor_head(4, len(values)) + bytes(values)


def chain_info_payload(txver, calls, extra):
    out = cbor_head(5, 3)
    out += cbor_head(0, 0) + cbor_head(5, 2) + cbor_head(0, 0) + cbor_head(0, txver) + cbor_head(0, 1) + cbor_head(0, 0)
    out += cbor_head(0, 1) + cbor_head(5, len(calls))
    for function, (prefix, kinds) in sorted(calls.items()):
        out += cbor_head(0, function) + cbor_head(5, 2)
        out += cbor_head(0, 0) + cbor_byte_list(prefix) + cbor_head(0, 1) + cbor_byte_list(kinds)
    out += cbor_head(0, 2) + cbor_byte_list(extra)
    return out


def era(period, block):
    if period == 0:
        return b"\0"
    k = period.bit_length() - 1        # largest power of two not above the period
    value = (k - 1) + 16 * (block % (1 << k))
    return value.to_bytes(2, "little")


def build(name, prefix, txver, spec, genesis, block_hash, nonce, tip, period, block_number,
          function, calls, extra, amount):
    call_prefix, kinds = calls[function]
    call = bytes(call_prefix)
    for kind in kinds:
        call += b"\0" + BOB if kind == 0 else compact(amount)
    metadata = txver > 14
    extensions = era(period, block_number) + compact(nonce) + compact(tip) + bytes(extra)
    if metadata:
        extensions += b"\0"                       # CheckMetadataHash mode: disabled
    unsigned = compact(len(call)) + call + extensions
    unsigned += spec.to_bytes(4, "little") + txver.to_bytes(4, "little") + genesis + block_hash
    if metadata:
        unsigned += b"\0"                         # no metadata hash
    body = bytes([0x84, 0x00]) + ALICE + SIGNATURE + extensions + call
    signed = compact(len(body)) + body
    payload = chain_info_payload(txver, calls, extra)
    ident = hashlib.blake2b(signed, digest_size=32).hexdigest()
    print("build", name, prefix, txver, spec, genesis.hex(), block_hash.hex(), nonce, tip, period,
          block_number, function, ss58(prefix, ALICE), ss58(prefix, BOB), amount, payload.hex(),
          unsigned.hex(), signed.hex(), ident)


def main():
    published = {
        0: "15oF4uVJwmo4TdGW7VfQxNLavjCXviqxT9S1MgbjMNHr6Sp5",
        2: "HNZata7iMYWmk5RvZRTiAsSDhV8366zq2YGb3tLH5Upf74F",
        42: "5GrwvaEF5zXb26Fz9rcQpDWS57CtERHpNehXCPcNoHGKutQY",
    }
    for prefix, address in published.items():
        assert ss58(prefix, ALICE) == address, (prefix, ss58(prefix, ALICE))
        print("ss58", prefix, ALICE.hex(), address)
    for prefix in (0, 2, 42):
        print("ss58", prefix, BOB.hex(), ss58(prefix, BOB))

    # SCALE codec documentation, "Compact/general integers" examples.
    documented = {0: "00", 1: "04", 42: "a8", 69: "1501", 65535: "feff0300", 100000000000000: "0b00407a10f35a"}
    for value, encoding in documented.items():
        assert compact(value).hex() == encoding, value
    for value in [0, 1, 42, 63, 64, 69, 16383, 16384, 65535, (1 << 30) - 1, 1 << 30, (1 << 32) - 1, 1 << 32,
                  100000000000000, (1 << 64) - 1, (1 << 128) - 1, (1 << 256) - 1]:
        print("compact", value, compact(value).hex())

    block_hash = hashlib.blake2b(b"block 1000", digest_size=32).digest()
    dot_calls = {0: ([5, 0], [0, 1]), 1: ([5, 3], [0, 1])}
    build("dot_mortal_metadata", 0, 26, 1003000, POLKADOT_GENESIS, block_hash, 7, 0, 64, 1000,
          1, dot_calls, [], 12345678900)
    ksm_calls = {0: ([4, 0], [0, 1]), 1: ([4, 3], [0, 1])}
    build("ksm_immortal_v14", 2, 14, 9430, KUSAMA_GENESIS, bytes(32), 1 << 32, 1, 0, 77,
          0, ksm_calls, [0], (1 << 64) - 1)
    build("dot_period_100_extra", 0, 15, 1003000, POLKADOT_GENESIS, block_hash, 0, 1000000, 100, 1000,
          1, dot_calls, [1, 2], 1)


main()
