#!/usr/bin/python3
"""EIP-712 typed data and their hashes, worked out independently of the program.

A small encoder written straight from EIP-712 ("Definition of encodeType",
"Definition of encodeData", "Definition of domainSeparator") with
pycryptodome's Keccak-256 (the original Keccak padding, not SHA3). For each
case it writes the typed data as the JSON text a site sends, the domain
separator and the hash of the message struct, which the program must hand to
the device as its 64 bytes to sign.

The first case is EIP-712's own example ("Mail"); the script checks it
against the values the EIP prints before writing anything.

Run: /usr/bin/python3 eip712_vectors.py > eip712_vectors.json
"""

import json

from Cryptodome.Hash import keccak


def keccak256(data):
    return keccak.new(digest_bits=256, data=data).digest()


def dependencies(primary, types, found):
    if primary in found or primary not in types:
        return found
    found.append(primary)
    for field in types[primary]:
        dependencies(field["type"], types, found)
    return found


def encode_type(primary, types):
    deps = dependencies(primary, types, [])
    deps.remove(primary)
    deps = [primary] + sorted(deps)
    return "".join(
        name + "(" + ",".join(f["type"] + " " + f["name"] for f in types[name]) + ")" for name in deps
    )


def type_hash(primary, types):
    return keccak256(encode_type(primary, types).encode("utf-8"))


def hex_bytes(text):
    if text.startswith("0x"):
        text = text[2:]
    return bytes.fromhex(text)


def encode_value(kind, value, types):
    if kind == "string":
        return keccak256(value.encode("utf-8"))
    if kind == "bytes":
        return keccak256(hex_bytes(value))
    if kind in types:
        return keccak256(encode_data(kind, value, types))
    if kind == "address":
        return hex_bytes(value).rjust(32, b"\0")
    if kind.startswith("bytes"):
        return hex_bytes(value).ljust(32, b"\0")
    if kind == "bool":
        return (1 if value else 0).to_bytes(32, "big")
    if kind.startswith("uint") or kind.startswith("int"):
        number = int(value, 0) if isinstance(value, str) else value
        # Signed integers are sign-extended to 256 bits (two's complement).
        return (number % (1 << 256)).to_bytes(32, "big")
    raise ValueError(kind)


def encode_data(primary, data, types):
    out = type_hash(primary, types)
    for field in types[primary]:
        out += encode_value(field["type"], data[field["name"]], types)
    return out


def hash_struct(primary, data, types):
    return keccak256(encode_data(primary, data, types))


def vector(name, typed):
    types = dict(typed["types"])
    # eth_signTypedData_v4 clients hash a missing domain type as the struct
    # "EIP712Domain()" without fields.
    types.setdefault("EIP712Domain", [])
    return {
        "name": name,
        "typedData": json.dumps(typed, separators=(",", ":"), ensure_ascii=False),
        "encodeType": encode_type(typed["primaryType"], types),
        "domainSeparator": hash_struct("EIP712Domain", typed["domain"], types).hex(),
        "messageHash": hash_struct(typed["primaryType"], typed["message"], types).hex(),
    }


DOMAIN_TYPE = [
    {"name": "name", "type": "string"},
    {"name": "version", "type": "string"},
    {"name": "chainId", "type": "uint256"},
    {"name": "verifyingContract", "type": "address"},
]

# EIP-712, "Example" (its Example.js).
MAIL = {
    "types": {
        "EIP712Domain": DOMAIN_TYPE,
        "Person": [{"name": "name", "type": "string"}, {"name": "wallet", "type": "address"}],
        "Mail": [
            {"name": "from", "type": "Person"},
            {"name": "to", "type": "Person"},
            {"name": "contents", "type": "string"},
        ],
    },
    "primaryType": "Mail",
    "domain": {
        "name": "Ether Mail",
        "version": "1",
        "chainId": 1,
        "verifyingContract": "0xCcCCccccCCCCcCCCCCCcCcCccCcCCCcCcccccccC",
    },
    "message": {
        "from": {"name": "Cow", "wallet": "0xCD2a3d9F938E13CD947Ec05AbC7FE734Df8DD826"},
        "to": {"name": "Bob", "wallet": "0xbBbBBBBbbBBBbbbBbbBbbbbBBbBbbbbBbBbbBBbB"},
        "contents": "Hello, Bob!",
    },
}

# Every atomic kind in one struct: signed integers below zero (two's
# complement), the lowest int8, the widest uint, hex and decimal texts, fixed
# and dynamic bytes, booleans, non-ASCII text, and a salt in the domain.
ATOMS = {
    "types": {
        "EIP712Domain": [
            {"name": "name", "type": "string"},
            {"name": "chainId", "type": "uint256"},
            {"name": "salt", "type": "bytes32"},
        ],
        "Atoms": [
            {"name": "small", "type": "int8"},
            {"name": "lowest", "type": "int8"},
            {"name": "debt", "type": "int256"},
            {"name": "widest", "type": "uint256"},
            {"name": "hexAmount", "type": "uint64"},
            {"name": "big", "type": "uint128"},
            {"name": "flag", "type": "bool"},
            {"name": "off", "type": "bool"},
            {"name": "tag", "type": "bytes4"},
            {"name": "short", "type": "bytes32"},
            {"name": "blob", "type": "bytes"},
            {"name": "empty", "type": "bytes"},
            {"name": "owner", "type": "address"},
            {"name": "note", "type": "string"},
        ],
    },
    "primaryType": "Atoms",
    "domain": {
        "name": "Atoms",
        "chainId": "0x89",
        "salt": "0x" + "f2" * 32,
    },
    "message": {
        "small": -1,
        "lowest": "-128",
        "debt": "-1000000000000000000000",
        "widest": "115792089237316195423570985008687907853269984665640564039457584007913129639935",
        "hexAmount": "0xDEADbeef",
        "big": 9007199254740991,
        "flag": True,
        "off": False,
        "tag": "0x01020304",
        "short": "0xabcd",
        "blob": "0x000102ff",
        "empty": "0x",
        "owner": "0x5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed",
        "note": "Grüße, 東京 ✓",
    },
}

# Two referenced types written in reverse name order, one of them reached
# only through the other, and a domain without a domain type.
ORDER = {
    "types": {
        "Zoo": [{"name": "keeper", "type": "Animal"}, {"name": "name", "type": "string"}],
        "Animal": [{"name": "name", "type": "string"}, {"name": "home", "type": "Cage"}],
        "Cage": [{"name": "number", "type": "uint16"}],
        "Order": [
            {"name": "zoo", "type": "Zoo"},
            {"name": "buyer", "type": "Animal"},
            {"name": "id", "type": "uint32"},
        ],
    },
    "primaryType": "Order",
    "domain": {},
    "message": {
        "zoo": {"keeper": {"name": "Ann", "home": {"number": 7}}, "name": "City zoo"},
        "buyer": {"name": "Bea", "home": {"number": "65535"}},
        "id": 4294967295,
    },
}


def main():
    mail = vector("EIP-712 example (Mail)", MAIL)
    # The values EIP-712's Example.js prints.
    assert type_hash("Mail", MAIL["types"]).hex().startswith("a0cedeb2")
    assert mail["domainSeparator"] == "f2cee375fa42b42143804025fc449deafd50cc031ca257e0b194a650a912090f"
    assert mail["messageHash"] == "c52c0ee5d84264471806290a3f2c4cecfc5490626bf912d01f240d7a274b371e"
    vectors = [mail, vector("every atomic kind", ATOMS), vector("referenced types in name order", ORDER)]
    print(json.dumps(vectors, indent=1, ensure_ascii=False))


if __name__ == "__main__":
    main()
