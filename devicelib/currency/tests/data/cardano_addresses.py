#!/usr/bin/python3
"""Cardano address fixtures, made once from the public definitions.

Run: /usr/bin/python3 cardano_addresses.py > cardano_addresses.txt

Everything is written here from the documents, not taken from a wallet:
  - Bech32: BIP 173 (polymod, checksum constant 1, 8-to-5 bit regrouping).
  - Shelley addresses: CIP-19 (header nibble and network id, BLAKE2b-224 key
    hashes via hashlib.blake2b(digest_size=28)).
  - Byron (Icarus-style) addresses: CIP-19's Byron annex, with a small CBOR
    writer (RFC 8949), CRC-32 written from its definition (reflected
    0xEDB88320, checked against zlib) and Base58 (Bitcoin alphabet).

CIP-19's own test vectors (section "Test vectors", the key-hash forms:
type-00 base, type-06 enterprise, type-14 stake, on mainnet and testnet) are
rebuilt from CIP-19's keys and asserted equal before anything is written.

Output rows, one per line, space separated:
  key <name> <base64 key material>
  addr <name> <net main|test> <type> <text>      derived from key material
  check <net> <type> <text> <what it shows>       the kind an address must read as
"""
import base64
import hashlib
import zlib

# --- BIP 173 -----------------------------------------------------------------
CHARSET = "qpzry9x8gf2tvdw0s3jn54khce6mua7l"


def polymod(values):
    gen = [0x3B6A57B2, 0x26508E6D, 0x1EA119FA, 0x3D4233DD, 0x2A1462B3]
    chk = 1
    for v in values:
        b = chk >> 25
        chk = (chk & 0x1FFFFFF) << 5 ^ v
        for i in range(5):
            chk ^= gen[i] if ((b >> i) & 1) else 0
    return chk


def hrp_expand(hrp):
    return [ord(x) >> 5 for x in hrp] + [0] + [ord(x) & 31 for x in hrp]


def convertbits(data, frombits, tobits, pad):
    acc, bits, ret = 0, 0, []
    maxv = (1 << tobits) - 1
    for value in data:
        acc = (acc << frombits) | value
        bits += frombits
        while bits >= tobits:
            bits -= tobits
            ret.append((acc >> bits) & maxv)
    if pad and bits:
        ret.append((acc << (tobits - bits)) & maxv)
    elif not pad:
        assert bits < frombits and not ((acc << (tobits - bits)) & maxv)
    return ret


def bech32_encode(hrp, data8):
    data = convertbits(data8, 8, 5, True)
    pm = polymod(hrp_expand(hrp) + data + [0] * 6) ^ 1
    checksum = [(pm >> 5 * (5 - i)) & 31 for i in range(6)]
    return hrp + "1" + "".join(CHARSET[d] for d in data + checksum)


def bech32_decode(text):
    pos = text.rfind("1")
    hrp, data = text[:pos], [CHARSET.find(c) for c in text[pos + 1:]]
    assert polymod(hrp_expand(hrp) + data) == 1
    return hrp, bytes(convertbits(data[:-6], 5, 8, False))


# --- CBOR (RFC 8949, definite lengths, shortest heads) ------------------------
def head(major, n):
    if n < 24:
        return bytes([major << 5 | n])
    for info, size in ((24, 1), (25, 2), (26, 4), (27, 8)):
        if n < 1 << (8 * size):
            return bytes([major << 5 | info]) + n.to_bytes(size, "big")
    raise ValueError(n)


def cbor(x):
    if isinstance(x, bool):
        return b"\xf5" if x else b"\xf4"
    if x is None:
        return b"\xf6"
    if isinstance(x, int):
        return head(0, x)
    if isinstance(x, bytes):
        return head(2, len(x)) + x
    if isinstance(x, list):
        return head(4, len(x)) + b"".join(cbor(i) for i in x)
    if isinstance(x, dict):
        return head(5, len(x)) + b"".join(cbor(k) + cbor(v) for k, v in x.items())
    if isinstance(x, Tag):
        return head(6, x.tag) + cbor(x.value)
    raise TypeError(x)


class Tag:
    def __init__(self, tag, value):
        self.tag, self.value = tag, value


# --- CRC-32 (ISO 3309 / ITU-T V.42: reflected 0xEDB88320, all-ones in and out)
def crc32(data):
    crc = 0xFFFFFFFF
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ (0xEDB88320 if crc & 1 else 0)
    crc ^= 0xFFFFFFFF
    assert crc == zlib.crc32(data)
    return crc


# --- Base58 (Bitcoin alphabet) -------------------------------------------------
B58 = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz"


def base58(data):
    n = int.from_bytes(data, "big")
    out = ""
    while n:
        n, r = divmod(n, 58)
        out = B58[r] + out
    return "1" * (len(data) - len(data.lstrip(b"\0"))) + out


def blake224(data):
    return hashlib.blake2b(data, digest_size=28).digest()


TEST_MAGIC = 1097911063


def network_attributes(test):
    return {2: cbor(TEST_MAGIC)} if test else {}


def byron_bytes(xpub, attributes, crc_fix=None, tail=b""):
    """[tag 24 (bytes [root, attributes, 0]), crc32] of CIP-19's annex."""
    root = blake224(hashlib.sha3_256(cbor([0, [0, xpub], attributes])).digest())
    payload = cbor([root, attributes, 0]) + tail
    crc = crc32(payload) if crc_fix is None else crc_fix
    return cbor([Tag(24, payload), crc])


def shelley(header, *hashes):
    return bytes([header]) + b"".join(hashes)


# --- CIP-19 test vectors --------------------------------------------------------
CIP19_PAYMENT_VK = "addr_vk1w0l2sr2zgfm26ztc6nl9xy8ghsk5sh6ldwemlpmp9xylzy4dtf7st80zhd"
CIP19_STAKE_VK = "stake_vk1px4j0r2fk7ux5p23shz8f3y5y2qam7s954rgf3lg5merqcj6aetsft99wu"
CIP19 = {
    ("main", 16): "addr1qx2fxv2umyhttkxyxp8x0dlpdt3k6cwng5pxj3jhsydzer3n0d3vllmyqwsx5wktcd8cc3sq835lu7drv2xwl2wywfgse35a3x",
    ("main", 17): "addr1vx2fxv2umyhttkxyxp8x0dlpdt3k6cwng5pxj3jhsydzers66hrl8",
    ("main", 18): "stake1uyehkck0lajq8gr28t9uxnuvgcqrc6070x3k9r8048z8y5gh6ffgw",
    ("test", 16): "addr_test1qz2fxv2umyhttkxyxp8x0dlpdt3k6cwng5pxj3jhsydzer3n0d3vllmyqwsx5wktcd8cc3sq835lu7drv2xwl2wywfgs68faae",
    ("test", 17): "addr_test1vz2fxv2umyhttkxyxp8x0dlpdt3k6cwng5pxj3jhsydzerspjrlsz",
    ("test", 18): "stake_test1uqehkck0lajq8gr28t9uxnuvgcqrc6070x3k9r8048z8y5gssrtvn",
}


def derive(key_material):
    pay, chain, stake = key_material[:32], key_material[32:64], key_material[64:]
    rows = {}
    for net, nid in (("main", 1), ("test", 0)):
        hrp = "addr" if nid else "addr_test"
        shrp = "stake" if nid else "stake_test"
        rows[(net, 16)] = bech32_encode(hrp, shelley(0x00 | nid, blake224(pay), blake224(stake)))
        rows[(net, 17)] = bech32_encode(hrp, shelley(0x60 | nid, blake224(pay)))
        rows[(net, 18)] = bech32_encode(shrp, shelley(0xE0 | nid, blake224(stake)))
        rows[(net, 15)] = base58(byron_bytes(pay + chain, network_attributes(net == "test")))
    return rows


def main():
    hrp, payment_vk = bech32_decode(CIP19_PAYMENT_VK)
    assert hrp == "addr_vk" and len(payment_vk) == 32
    hrp, stake_vk = bech32_decode(CIP19_STAKE_VK)
    assert hrp == "stake_vk" and len(stake_vk) == 32

    # CIP-19 gives no chain code; Byron forms use one of our own.
    cip19_chain = hashlib.sha256(b"Tessaro Cardano CIP-19 chain code").digest()
    cip19_key = payment_vk + cip19_chain + stake_vk
    cip19_rows = derive(cip19_key)
    for where, text in CIP19.items():
        assert cip19_rows[where] == text, (where, cip19_rows[where], text)

    print("key cip19 " + base64.b64encode(cip19_key).decode())
    for (net, kind), text in sorted(cip19_rows.items()):
        print(f"addr cip19 {net} {kind} {text}")

    # The wallet of the transaction tests (cardano_transactions.py): Ed25519
    # public keys of SHA-256 seeds.
    from cryptography.hazmat.primitives.asymmetric.ed25519 import Ed25519PrivateKey
    from cryptography.hazmat.primitives import serialization

    def public(seed_text):
        seed = hashlib.sha256(seed_text).digest()
        return Ed25519PrivateKey.from_private_bytes(seed).public_key().public_bytes(
            serialization.Encoding.Raw, serialization.PublicFormat.Raw)

    wallet_key = (public(b"Tessaro Cardano payment test key")
                  + hashlib.sha256(b"Tessaro Cardano chain code").digest()
                  + public(b"Tessaro Cardano stake test key"))
    print("key wallet " + base64.b64encode(wallet_key).decode())
    for (net, kind), text in sorted(derive(wallet_key).items()):
        print(f"addr wallet {net} {kind} {text}")

    # Kinds that given texts must read as, on each network.
    pay_hash, stake_hash = blake224(payment_vk), blake224(stake_vk)
    xpub = payment_vk + cip19_chain
    checks = [
        ("main", 18, bech32_encode("stake", shelley(0xE1, stake_hash)), "reward_under_stake"),
        ("main", 24, bech32_encode("addr", shelley(0xE1, stake_hash)), "reward_header_under_addr"),
        ("main", 24, bech32_encode("stake", shelley(0x01, pay_hash, stake_hash)), "base_under_stake"),
        ("main", 24, bech32_encode("addr_test", shelley(0x01, pay_hash, stake_hash)), "main_base_under_test_prefix"),
        ("test", 24, CIP19[("main", 16)], "main_base_on_test"),
        ("main", 24, CIP19[("test", 17)], "test_enterprise_on_main"),
        ("main", 24, bech32_encode("addr", shelley(0x11, pay_hash, stake_hash)), "script_base_header"),
        ("main", 24, bech32_encode("addr", shelley(0x71, pay_hash)), "script_enterprise_header"),
        ("main", 24, bech32_encode("addr", shelley(0x01, pay_hash)), "base_header_29_bytes"),
        ("main", 24, bech32_encode("addr", shelley(0x61, pay_hash, stake_hash)), "enterprise_header_57_bytes"),
        # A 57-byte string whose header is not the base header of the
        # network is judged as a Byron envelope, and fails its checks.
        ("test", 24, bech32_encode("addr_test", shelley(0x01, pay_hash, stake_hash)), "main_base_bytes_on_test"),
        # Byron envelopes.
        ("main", 15, base58(byron_bytes(xpub, {})), "byron_main"),
        ("test", 24, base58(byron_bytes(xpub, {})), "byron_main_on_test"),
        ("test", 15, base58(byron_bytes(xpub, {2: cbor(TEST_MAGIC)})), "byron_test"),
        ("main", 24, base58(byron_bytes(xpub, {2: cbor(TEST_MAGIC)})), "byron_test_on_main"),
        ("test", 24, base58(byron_bytes(xpub, {2: cbor(764824073)})), "byron_other_magic"),
        ("test", 24, base58(byron_bytes(xpub, {2: cbor(TEST_MAGIC) + b"\0"})), "byron_magic_longer"),
        # A legacy derivation-path attribute (key 1) is accepted and ignored.
        ("main", 15, base58(byron_bytes(xpub, {1: bytes(range(30))})), "byron_derivation_path"),
        ("test", 15, base58(byron_bytes(xpub, {1: bytes(range(30)), 2: cbor(TEST_MAGIC)})), "byron_test_path"),
        ("main", 24, base58(byron_bytes(xpub, {}, crc_fix=crc32(cbor([blake224(b"x"), {}, 0])))), "byron_bad_crc"),
    ]
    good = byron_bytes(xpub, {})
    # Flip one root byte: the stored checksum no longer matches.
    flipped = bytearray(good)
    flipped[10] ^= 1
    checks.append(("main", 24, base58(bytes(flipped)), "byron_root_changed"))
    # No address type after the attributes: the sixth byte from the end is
    # the map, not 00.
    short = bytes(good[:36]) + b"\xa0" + b"\x1a" + good[-4:]
    checks.append(("main", 24, base58(short), "byron_no_type_byte"))
    # An attribute value that ends in 00 1A passes the byte checks at the
    # end, but only four bytes follow the map.
    body = bytes(good[5:36]) + b"\xa1\x01\x42\x00\x1a"
    tail = bytes(good[:4]) + bytes([len(body)]) + body + crc32(body).to_bytes(4, "big")
    checks.append(("main", 24, base58(tail), "byron_four_bytes_after_map"))
    # Attributes whose value is not a byte string.
    root = blake224(hashlib.sha3_256(cbor([0, [0, xpub], {}])).digest())
    payload = head(4, 3) + cbor(root) + b"\xa1\x01\x01" + b"\x00"
    checks.append(("main", 24, base58(cbor([Tag(24, payload), crc32(payload)])), "byron_attribute_not_bytes"))
    # Attributes value that runs past the end.
    payload = head(4, 3) + cbor(root) + b"\xa1\x01\x58\xff" + b"\x00"
    checks.append(("main", 24, base58(cbor([Tag(24, payload), crc32(payload)])), "byron_attribute_past_end"))
    for net, kind, text, what in checks:
        print(f"check {net} {kind} {text} {what}")


if __name__ == "__main__":
    main()
