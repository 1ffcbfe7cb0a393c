#!/usr/bin/env python3
"""Transaction ids of the signed transactions tst_tstransactions_send.cpp
broadcasts, computed here without the library, into send_ids.json.

Bitcoin: double SHA-256 of the serialisation without witness data, byte
order reversed (BIP 141: the txid leaves the marker, flag and witnesses out).
Ethereum: Keccak-256 of the signed bytes (pycryptodome).
Cardano: BLAKE2b-256 of the transaction body (the first element of the
signed array).

The signed bytes are what the simulated device returned for the test's
build (Ethereum: EIP-155's example); they are kept here as hex.
Run: /usr/bin/python3 make_send_ids.py
"""
import hashlib
import json
import os

try:  # pycryptodome, as Debian's python3-pycryptodome names it or as pip does
    from Cryptodome.Hash import keccak
except ImportError:
    from Crypto.Hash import keccak

HERE = os.path.dirname(os.path.abspath(__file__))

BITCOIN_SIGNED = (
    "0100000002c3700e7524e4781596bb0273f57004b07af5c1f8114ca41857cf636d20e936"
    "46000000006b483045022100818181818181818181818181818181818181818181818181"
    "818181818181818102202222222222222222222222222222222222222222222222222222"
    "22222222222201210250863ad64a87ae8a2fe83c1af1a8403cb53f53e486d8511dad8a04"
    "887e5b2352fdffffff049ce81511345c7a3ecba5e03b5be17ecaaa09b69265d63860ce2b"
    "f6b5ba0d8f010000006b4830450221008181818181818181818181818181818181818181"
    "818181818181818181818181022022222222222222222222222222222222222222222222"
    "2222222222222222222201210250863ad64a87ae8a2fe83c1af1a8403cb53f53e486d851"
    "1dad8a04887e5b2352fdffffff0270110100000000001976a9140ab5a7ae16c8d4787ef5"
    "719f322d183027f491ce88ac709400000000000017a91470b4065d87d8ba1bbf82e82227"
    "a0d04a36a57c808700000000"
)


# EIP-155's example ("Example": nonce 9, gas price 20 gwei, gas limit 21000,
# 1 ether to 0x3535...35, chain id 1) as EIP-155 gives it signed.
ETHEREUM_SIGNED = (
    "f86c098504a817c800825208943535353535353535353535353535353535353535880de0"
    "b6b3a76400008025a028ef61340bd939bc2195fe537567866003e1a15d3c71ff63e15906"
    "20aa636276a067cbe9d8997f761aecb703304b3800ccf555c9f3dc64214b297fb1966a3b6d83"
)


# 1.5 ADA to the CIP-19 base address example from coin A (3 ADA) with a fee
# of 0.2 ADA and the change back to the wallet, with the test device's
# placeholder witness.
CARDANO_SIGNED = (
    "84a40081825820aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
    "aaaaaa000182825839019493315cd92eb5d8c4304e67b7e16ae36d61d34502694657811a"
    "2c8e337b62cfff6403a06a3acbc34f8c46003c69fe79a3628cefa9c472511a0016e36082"
    "583901491112dd01155c07dab485f71b572e0cae759e2cd38b1c0e975542970a2ad68f30"
    "de9f3f66b8081c9d073eec7a09c331a5e2a8a3262d08eb1a0013d620021a00030d40031a"
    "02fafe90a100818258205c5c5c5c5c5c5c5c5c5c5c5c5c5c5c5c5c5c5c5c5c5c5c5c5c5c"
    "5c5c5c5c5c5c5840a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7"
    "a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7"
    "f5f6"
)


# A stake key registration with a delegation to a pool, paid from coin A.
CARDANO_DELEGATION_SIGNED = (
    "84a50081825820aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
    "aaaaaa000180021a000f4240031a02fafe90048282008200581c0a2ad68f30de9f3f66b8"
    "081c9d073eec7a09c331a5e2a8a3262d08eb83028200581c0a2ad68f30de9f3f66b8081c"
    "9d073eec7a09c331a5e2a8a3262d08eb581c0f292fcaa02b8b2f9b3c8f9fd8e0bb21abed"
    "b692a6d5058df3ef2735a100818258205c5c5c5c5c5c5c5c5c5c5c5c5c5c5c5c5c5c5c5c"
    "5c5c5c5c5c5c5c5c5c5c5c5c5840a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7"
    "a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7a7"
    "a7a7a7a7a7a7f5f6"
)


def cbor_skip(data, at):
    """The offset after the CBOR item at `at` (definite lengths only)."""
    first = data[at]
    major, info = first >> 5, first & 31
    at += 1
    if info < 24:
        value = info
    else:
        width = {24: 1, 25: 2, 26: 4, 27: 8}[info]
        value = int.from_bytes(data[at:at + width], "big")
        at += width
    if major in (2, 3):
        return at + value
    if major == 4:
        for _ in range(value):
            at = cbor_skip(data, at)
    elif major == 5:
        for _ in range(2 * value):
            at = cbor_skip(data, at)
    elif major == 6:
        at = cbor_skip(data, at)
    return at


# The replacement of the EIP-155 example (same nonce 9, gas price raised from
# 20 to 30 gwei, the rest unchanged): the EIP-155 signing payload the device
# is given, and a signed form with a placeholder signature (v = 37 for chain
# id 1; r and s are not checked by anyone here).
SPEEDUP_FIELDS = [9, 30000000000, 21000, bytes.fromhex("35" * 20), 10 ** 18, b""]
SPEEDUP_R = bytes.fromhex("5a" * 32)
SPEEDUP_S = bytes.fromhex("3c" * 32)


def rlp_length(length, offset):
    if length < 56:
        return bytes([offset + length])
    width = (length.bit_length() + 7) // 8
    return bytes([offset + 55 + width]) + length.to_bytes(width, "big")


def rlp(item):
    """Recursive length prefix (the Ethereum yellow paper, appendix B)."""
    if isinstance(item, int):
        item = item.to_bytes((item.bit_length() + 7) // 8, "big") if item else b""
    if isinstance(item, bytes):
        if len(item) == 1 and item[0] < 0x80:
            return item
        return rlp_length(len(item), 0x80) + item
    body = b"".join(rlp(x) for x in item)
    return rlp_length(len(body), 0xC0) + body


def cardano_id(raw):
    """BLAKE2b-256 of the body, the first item of the signed array."""
    assert raw[0] >> 5 == 4
    body = raw[1:cbor_skip(raw, 1)]
    return hashlib.blake2b(body, digest_size=32).hexdigest().upper()


def ethereum_id(raw):
    return keccak.new(digest_bits=256, data=raw).hexdigest().upper()


def compact(data, at):
    first = data[at]
    if first < 0xFD:
        return first, at + 1
    width = {0xFD: 2, 0xFE: 4, 0xFF: 8}[first]
    return int.from_bytes(data[at + 1:at + 1 + width], "little"), at + 1 + width


def bitcoin_id(raw):
    """txid of a serialised transaction, witness data left out."""
    version = raw[:4]
    at = 4
    segwit = raw[4] == 0 and raw[5] == 1
    if segwit:
        at += 2
    start = at
    count, at = compact(raw, at)
    for _ in range(count):
        at += 36
        length, at = compact(raw, at)
        at += length + 4
    count, at = compact(raw, at)
    for _ in range(count):
        at += 8
        length, at = compact(raw, at)
        at += length
    body = raw[start:at]
    if segwit:
        for _ in range(compact(raw, start)[0]):
            items, at = compact(raw, at)
            for _ in range(items):
                length, at = compact(raw, at)
                at += length
    lock_time = raw[at:at + 4]
    stripped = version + body + lock_time
    return hashlib.sha256(hashlib.sha256(stripped).digest()).digest()[::-1].hex().upper()


def main():
    ids = {
        "bitcoin": {"signed": BITCOIN_SIGNED, "id": bitcoin_id(bytes.fromhex(BITCOIN_SIGNED))},
        "ethereum": {"signed": ETHEREUM_SIGNED, "id": ethereum_id(bytes.fromhex(ETHEREUM_SIGNED))},
        "cardano": {"signed": CARDANO_SIGNED, "id": cardano_id(bytes.fromhex(CARDANO_SIGNED))},
        "cardanoDelegation": {
            "signed": CARDANO_DELEGATION_SIGNED,
            "id": cardano_id(bytes.fromhex(CARDANO_DELEGATION_SIGNED)),
        },
    }
    speedup_unsigned = rlp(SPEEDUP_FIELDS + [1, 0, 0])
    speedup_signed = rlp(SPEEDUP_FIELDS + [37, SPEEDUP_R, SPEEDUP_S])
    ids["ethereumSpeedup"] = {
        "unsigned": speedup_unsigned.hex(),
        "signed": speedup_signed.hex(),
        "id": ethereum_id(speedup_signed),
    }
    with open(os.path.join(HERE, "send_ids.json"), "w") as out:
        json.dump(ids, out, indent=2)
        out.write("\n")


if __name__ == "__main__":
    main()
