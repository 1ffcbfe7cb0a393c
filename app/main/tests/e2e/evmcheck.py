"""Exists for the end-to-end tests only: what a site, or the chain, checks of
an EVM signature, written out here independently of the program, in
Python's standard library only: Keccak-256 (the Keccak padding rule, which
hashlib's sha3_256 does not use), the signer recovered from a signature over
secp256k1, EIP-191 personal messages, EIP-712 typed data (structs of atomic
fields and of other structs, as the walk's requests use them) and signed
transactions (legacy with or without EIP-155, EIP-2930 and EIP-1559).

    signer = personal_signer(b"message", "0x" + 130 hex digits)
    digest = typed_data_digest(typed)            # the dict a site signs
    tx = read_transaction(raw_bytes)             # fields, chain id, signer, hash
"""

# --- Keccak-256 (FIPS 202's permutation, Keccak's own padding) ---

_ROUNDS = [
    0x0000000000000001, 0x0000000000008082, 0x800000000000808A, 0x8000000080008000,
    0x000000000000808B, 0x0000000080000001, 0x8000000080008081, 0x8000000000008009,
    0x000000000000008A, 0x0000000000000088, 0x0000000080008009, 0x000000008000000A,
    0x000000008000808B, 0x800000000000008B, 0x8000000000008089, 0x8000000000008003,
    0x8000000000008002, 0x8000000000000080, 0x000000000000800A, 0x800000008000000A,
    0x8000000080008081, 0x8000000000008080, 0x0000000080000001, 0x8000000080008008,
]
_ROTATIONS = [[0, 36, 3, 41, 18], [1, 44, 10, 45, 2], [62, 6, 43, 15, 61], [28, 55, 25, 21, 56],
              [27, 20, 39, 8, 14]]
_MASK = (1 << 64) - 1


def _rotl(value, shift):
    return ((value << shift) | (value >> (64 - shift))) & _MASK if shift else value


def _permute(lanes):
    for constant in _ROUNDS:
        c = [lanes[x][0] ^ lanes[x][1] ^ lanes[x][2] ^ lanes[x][3] ^ lanes[x][4] for x in range(5)]
        d = [c[(x - 1) % 5] ^ _rotl(c[(x + 1) % 5], 1) for x in range(5)]
        lanes = [[lanes[x][y] ^ d[x] for y in range(5)] for x in range(5)]
        b = [[0] * 5 for _ in range(5)]
        for x in range(5):
            for y in range(5):
                b[y][(2 * x + 3 * y) % 5] = _rotl(lanes[x][y], _ROTATIONS[x][y])
        lanes = [[b[x][y] ^ ((~b[(x + 1) % 5][y]) & b[(x + 2) % 5][y]) for y in range(5)] for x in range(5)]
        lanes[0][0] ^= constant
    return lanes


def keccak256(data):
    rate = 136
    padded = bytearray(data) + b"\x01" + b"\x00" * ((rate - (len(data) + 1) % rate) % rate)
    padded[-1] |= 0x80
    lanes = [[0] * 5 for _ in range(5)]
    for block in range(0, len(padded), rate):
        for i in range(rate // 8):
            lanes[i % 5][i // 5] ^= int.from_bytes(padded[block + 8 * i:block + 8 * i + 8], "little")
        lanes = _permute(lanes)
    out = b"".join(lanes[i % 5][i // 5].to_bytes(8, "little") for i in range(25))
    return out[:32]


# --- secp256k1: the key behind a recoverable signature ---

_P = 2**256 - 2**32 - 977
N = 0xFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFEBAAEDCE6AF48A03BBFD25E8CD0364141
G = (0x79BE667EF9DCBBAC55A06295CE870B07029BFCDB2DCE28D959F2815B16F81798,
      0x483ADA7726A3C4655DA4FBFC0E1108A8FD17B448A68554199C47D08FFB10D4B8)


def _add(a, b):
    if a is None:
        return b
    if b is None:
        return a
    if a[0] == b[0] and (a[1] + b[1]) % _P == 0:
        return None
    if a == b:
        slope = 3 * a[0] * a[0] * pow(2 * a[1], -1, _P) % _P
    else:
        slope = (b[1] - a[1]) * pow(b[0] - a[0], -1, _P) % _P
    x = (slope * slope - a[0] - b[0]) % _P
    return x, (slope * (a[0] - x) - a[1]) % _P


def multiply(k, point):
    result = None
    while k:
        if k & 1:
            result = _add(result, point)
        point = _add(point, point)
        k >>= 1
    return result


def recover_point(digest, r, s, parity):
    """The public key (x, y) that signed the 32-byte digest as r, s with
    that y parity of the point r names (SEC 1, 4.1.6); None when no key
    did. Any chain's signatures over secp256k1 recover with it."""
    if not (0 < r < N and 0 < s < N) or parity not in (0, 1):
        return None
    y = pow((r * r * r + 7) % _P, (_P + 1) // 4, _P)
    if (y * y - (r * r * r + 7)) % _P:
        return None
    if y % 2 != parity:
        y = _P - y
    z = int.from_bytes(digest, "big")
    return multiply(pow(r, -1, N), _add(multiply(s, (r, y)), multiply((-z) % N, G)))


def recover(digest, r, s, parity):
    """The 40 lower-case hex digits of the account whose key signed the
    32-byte digest as r, s with that y parity; None when no key did."""
    point = recover_point(digest, r, s, parity)
    if point is None:
        return None
    return keccak256(point[0].to_bytes(32, "big") + point[1].to_bytes(32, "big"))[12:].hex()


def signature_signer(digest, signature_hex):
    """The signer of r || s || v (v 0, 1, 27 or 28) over the digest."""
    raw = bytes.fromhex(signature_hex[2:] if signature_hex.startswith("0x") else signature_hex)
    if len(raw) != 65:
        return None
    v = raw[64] - 27 if raw[64] >= 27 else raw[64]
    return recover(digest, int.from_bytes(raw[:32], "big"), int.from_bytes(raw[32:64], "big"), v)


# --- what is signed ---

def personal_digest(message):
    return keccak256(b"\x19Ethereum Signed Message:\n" + str(len(message)).encode() + message)


def personal_signer(message, signature_hex):
    return signature_signer(personal_digest(message), signature_hex)


def _dependencies(name, types, found):
    if name in found or name not in types:
        return found
    found.append(name)
    for field in types[name]:
        _dependencies(field["type"], types, found)
    return found


def _type_string(name, types):
    deps = _dependencies(name, types, [])
    deps.remove(name)
    return "".join(n + "(" + ",".join(f["type"] + " " + f["name"] for f in types[n]) + ")"
                   for n in [name] + sorted(deps))


def _word(kind, value, types):
    if kind in types:
        return keccak256(_encode(kind, value, types))
    if kind == "string":
        return keccak256(value.encode("utf-8"))
    if kind == "bytes":
        return keccak256(bytes.fromhex(value[2:]))
    if kind.endswith("]"):
        raise ValueError("arrays are not encoded here")
    if kind == "address":
        return bytes(12) + bytes.fromhex(value[2:])
    if kind.startswith("bytes"):
        raw = bytes.fromhex(value[2:])
        return raw + bytes(32 - len(raw))
    if kind == "bool":
        return int(bool(value)).to_bytes(32, "big")
    number = int(value, 0) if isinstance(value, str) else int(value)
    return number.to_bytes(32, "big")


def _encode(name, value, types):
    out = keccak256(_type_string(name, types).encode())
    for field in types[name]:
        out += _word(field["type"], value[field["name"]], types)
    return out


def typed_data_hashes(typed):
    """(domain separator, message hash) of EIP-712 typed data."""
    types = typed["types"]
    return (keccak256(_encode("EIP712Domain", typed["domain"], types)),
            keccak256(_encode(typed["primaryType"], typed["message"], types)))


def typed_data_digest(typed):
    separator, message = typed_data_hashes(typed)
    return keccak256(b"\x19\x01" + separator + message)


# --- signed transactions ---

def _rlp_item(data, at):
    """(item, end): bytes for a string, a list of items for a list."""
    head = data[at]
    if head < 0x80:
        return data[at:at + 1], at + 1
    if head < 0xB8:
        return data[at + 1:at + 1 + head - 0x80], at + 1 + head - 0x80
    if head < 0xC0:
        n = head - 0xB7
        length = int.from_bytes(data[at + 1:at + 1 + n], "big")
        return data[at + 1 + n:at + 1 + n + length], at + 1 + n + length
    if head < 0xF8:
        start, end = at + 1, at + 1 + head - 0xC0
    else:
        n = head - 0xF7
        start = at + 1 + n
        end = start + int.from_bytes(data[at + 1:start], "big")
    items, p = [], start
    while p < end:
        item, p = _rlp_item(data, p)
        items.append(item)
    return items, end


def _rlp(item):
    if isinstance(item, list):
        payload = b"".join(_rlp(i) for i in item)
        base = 0xC0
    else:
        if len(item) == 1 and item[0] < 0x80:
            return bytes(item)
        payload = bytes(item)
        base = 0x80
    if len(payload) <= 55:
        return bytes([base + len(payload)]) + payload
    length = len(payload).to_bytes((len(payload).bit_length() + 7) // 8, "big")
    return bytes([base + 55 + len(length)]) + length + payload


def _number(raw):
    return int.from_bytes(raw, "big") if raw else 0


def read_transaction(raw):
    """{type, nonce, gas, gasPrice, priorityFee, to, value, data, chainId,
    signer, hash} of a signed transaction's bytes; to and data in
    lower-case hex without "0x". gasPrice is what a unit of gas may cost at
    most: the legacy and EIP-2930 price, EIP-1559's maximum fee;
    priorityFee is EIP-1559's priority fee, None for the others."""
    typed = raw[0] in (1, 2)
    items, end = _rlp_item(raw, 1 if typed else 0)
    if end != len(raw):
        raise ValueError("%d bytes after the transaction" % (len(raw) - end))
    priority = None
    if typed:
        fields = 9 if raw[0] == 2 else 8
        if raw[0] == 2:
            priority = _number(items[2])
        body, (parity, r, s) = items[:fields], items[fields:fields + 3]
        digest = keccak256(bytes([raw[0]]) + _rlp(body))
        chain, nonce = _number(body[0]), _number(body[1])
        price, gas = _number(body[fields - 6]), _number(body[fields - 5])
        to, value, data = body[fields - 4], body[fields - 3], body[fields - 2]
        parity = _number(parity)
    else:
        nonce, price, gas, to, value, data, v, r, s = items
        price, gas = _number(price), _number(gas)
        v = _number(v)
        if v in (27, 28):
            chain, parity = None, v - 27
            digest = keccak256(_rlp(items[:6]))
        else:
            chain, parity = (v - 35) // 2, (v - 35) % 2
            digest = keccak256(_rlp(items[:6] + [chain.to_bytes((chain.bit_length() + 7) // 8, "big"), b"", b""]))
        nonce = _number(nonce)
    return {"type": raw[0] if typed else 0, "nonce": nonce, "gas": gas, "gasPrice": price, "priorityFee": priority, "to": bytes(to).hex(), "value": _number(value),
            "data": bytes(data).hex(), "chainId": chain, "signer": recover(digest, _number(r), _number(s), parity),
            "hash": keccak256(raw).hex()}
