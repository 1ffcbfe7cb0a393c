#!/usr/bin/python3
"""Solana fixtures for the Solana currency tests, made once from the public
documentation and independent of the library:

- compact-u16 ("shortvec"): 7 value bits per byte, least significant group
  first, the high bit set on every byte but the last (Solana transaction
  format documentation; its examples 0 -> 00, 127 -> 7f, 128 -> 80 01,
  16383 -> ff 7f, 16384 -> 80 80 01, 65535 -> ff ff 03).
- messages, hand-encoded after the documented wire format: legacy message =
  header (3 bytes), compact-u16 count and 32-byte account keys, recent
  blockhash, compact-u16 instruction count and compiled instructions
  (program index byte, compact-u16 count of account index bytes, compact-u16
  data length and data); a version-0 message is prefixed by 0x80 and followed
  by the address-table lookups (key, writable indexes, read-only indexes).
  A signed transaction is the compact-u16 signature count, the 64-byte
  Ed25519 signatures and the message.
- program-derived addresses: SHA-256 of the seeds, the bump byte, the program
  id and "ProgramDerivedAddress", bump from 255 down, the first hash that is
  NOT an Ed25519 point wins; the point test is the decompression of RFC 8032,
  section 5.1.3, written out below. Associated token account seeds: wallet,
  SPL Token program id, mint; program: the Associated Token Account program.
- Ed25519 signatures (RFC 8032) with python3-cryptography.
- token-information blobs: CBOR map {0: payload, 1: 65-byte signature}, the
  payload a CBOR map {8: token id, 9: name, 10: decimals}, signed with ECDSA
  over secp256k1 of Keccak-256(payload) (pycryptodome) with the test key of
  shared/tools/tests/TestKeys.h (SHA-256 of "Tessaro blob-signing test key").
  ECDSA here draws a random nonce, so a rerun gives other (equally valid)
  blob bytes.

Behind each message follow the wallet's tagged records (32-bit little-endian
tag and length): 0xFEED0001 token-information blob, 0xFEED0002 mint,
0xFEED0003 destination, 0xFEED0004 signature list (a compact-size count, then
each signature as a compact-size length and its bytes), and 65 zero bytes of
room for the signature.

Run once: /usr/bin/python3 solana_vectors.py > solana_vectors.txt
Output lines:
  shortvec <value> <hex>
  curve <hex> <1 when the 32 bytes decompress to a point, else 0>
  key <name> <base58>
  ata <wallet base58> <mint base58> <token account base58> <bump>
  tx <name> <hex>
"""
import hashlib
import struct

from cryptography.hazmat.primitives.asymmetric import ec, ed25519, utils
from cryptography.hazmat.primitives import hashes, serialization
from Cryptodome.Hash import keccak

B58 = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz"


def b58encode(data):
    n = int.from_bytes(data, "big")
    out = ""
    while n:
        n, r = divmod(n, 58)
        out = B58[r] + out
    return "1" * (len(data) - len(data.lstrip(b"\0"))) + out


def b58decode(text):
    n = 0
    for c in text:
        n = n * 58 + B58.index(c)
    body = n.to_bytes((n.bit_length() + 7) // 8, "big") if n else b""
    return b"\0" * (len(text) - len(text.lstrip("1"))) + body


# --- RFC 8032, section 5.1.3: decoding a point
P = 2**255 - 19
D = (-121665 * pow(121666, P - 2, P)) % P
SQRT_M1 = pow(2, (P - 1) // 4, P)


def on_curve(b):
    y = int.from_bytes(b, "little")
    sign = y >> 255
    y &= (1 << 255) - 1
    if y >= P:
        return False
    u = (y * y - 1) % P
    v = (D * y * y + 1) % P
    x = (u * pow(v, 3, P) * pow(u * pow(v, 7, P), (P - 5) // 8, P)) % P
    vx2 = (v * x * x) % P
    if vx2 == u:
        pass
    elif vx2 == (-u) % P:
        x = (x * SQRT_M1) % P
    else:
        return False
    if x == 0 and sign == 1:
        return False
    return True


SYSTEM = b58decode("11111111111111111111111111111111")
TOKEN = b58decode("TokenkegQfeZyiNwAJbNbGKPFXCWuBvf9Ss623VQ5DA")
ATOKEN = b58decode("ATokenGPvbdGVxr1b2hvZbsiqW5xWH25efTNsLJA8knL")
assert SYSTEM == bytes(32) and len(TOKEN) == 32 and len(ATOKEN) == 32


def find_program_address(seeds, program):
    for bump in range(255, -1, -1):
        h = hashlib.sha256(b"".join(seeds) + bytes([bump]) + program + b"ProgramDerivedAddress").digest()
        if not on_curve(h):
            return h, bump
    raise ValueError("no bump")


def ata(wallet, mint):
    return find_program_address([wallet, TOKEN, mint], ATOKEN)


def shortvec(n):
    out = bytearray()
    while True:
        b = n & 0x7F
        n >>= 7
        if n:
            out.append(b | 0x80)
        else:
            out.append(b)
            return bytes(out)


def seed(label):
    return hashlib.sha256(label.encode()).digest()


def keypair(label):
    priv = ed25519.Ed25519PrivateKey.from_private_bytes(seed(label))
    pub = priv.public_key().public_bytes(serialization.Encoding.Raw, serialization.PublicFormat.Raw)
    return priv, pub


def record(tag, data):
    return struct.pack("<II", tag, len(data)) + data if data else b""


def compact_size(n):
    assert n < 0xFD
    return bytes([n])


# --- CBOR heads (RFC 8949) and the signed blob
def cbor_head(major, value):
    if value < 24:
        return bytes([major | value])
    if value < 256:
        return bytes([major | 24, value])
    return bytes([major | 25]) + struct.pack(">H", value)


def cbor_bytes(b):
    return cbor_head(0x40, len(b)) + b


BLOB_KEY = ec.derive_private_key(int.from_bytes(seed("Tessaro blob-signing test key"), "big"), ec.SECP256K1())


def signed_blob(fields, corrupt=False):
    payload = cbor_head(0xA0, len(fields))
    for key, value in fields:
        payload += cbor_head(0x00, key)
        payload += cbor_head(0x00, value) if isinstance(value, int) else cbor_bytes(value)
    k = keccak.new(digest_bits=256)
    k.update(payload)
    der = BLOB_KEY.sign(k.digest(), ec.ECDSA(utils.Prehashed(hashes.SHA256())))
    r, s = utils.decode_dss_signature(der)
    sig = r.to_bytes(32, "big") + s.to_bytes(32, "big") + b"\0"
    if corrupt:
        sig = sig[:10] + bytes([sig[10] ^ 1]) + sig[11:]
    return cbor_head(0xA0, 2) + b"\x00" + cbor_bytes(payload) + b"\x01" + cbor_bytes(sig)


def legacy_message(header, keys, blockhash, instructions):
    out = bytes(header) + shortvec(len(keys)) + b"".join(keys) + blockhash + shortvec(len(instructions))
    for program, accounts, data in instructions:
        out += bytes([program]) + shortvec(len(accounts)) + bytes(accounts) + shortvec(len(data)) + data
    return out


def v0_message(header, keys, blockhash, instructions, lookups):
    return b"\x80" + legacy_message(header, keys, blockhash, instructions) + lookups


def emit(name, data):
    print("tx", name, data.hex())


def main():
    for value in (0, 1, 127, 128, 255, 256, 16383, 16384, 65535):
        print("shortvec", value, shortvec(value).hex())

    source_priv, S = keypair("tessaro solana source")
    _, D = keypair("tessaro solana destination")
    blockhash = seed("tessaro solana blockhash")

    # A mint whose associated token account for D needs a bump below 255,
    # so the builder's search is exercised on the destination side.
    i = 0
    while True:
        M = seed("tessaro solana mint %d" % i)
        if ata(D, M)[1] < 255 and ata(S, M)[1] == 255:
            break
        i += 1
    SA, _ = ata(S, M)
    DA, _ = ata(D, M)
    print("key source", b58encode(S))
    print("key destination", b58encode(D))
    print("key mint", b58encode(M))
    print("key sourceToken", b58encode(SA))
    print("key destinationToken", b58encode(DA))
    print("key blockhash", b58encode(blockhash))
    print("key sourceSeed", seed("tessaro solana source").hex())

    # Associated token accounts: the pair above, the public USDC and wrapped
    # SOL mints, and further wallets; at least one bump below 254.
    usdc = b58decode("EPjFWdd5AufqSSqeM2qN1xzybapC8G4wEGGkZwyTDt1v")
    wsol = b58decode("So11111111111111111111111111111111111111112")
    pairs = [(S, M), (D, M), (S, usdc), (D, wsol)]
    low = 0
    j = 0
    while low < 2:
        _, w = keypair("tessaro solana wallet %d" % j)
        m = seed("tessaro solana other mint %d" % j)
        if ata(w, m)[1] < 254:
            pairs.append((w, m))
            low += 1
        elif j < 4:
            pairs.append((w, m))
        j += 1
    for w, m in pairs:
        a, bump = ata(w, m)
        assert on_curve(w) and not on_curve(a)
        print("ata", b58encode(w), b58encode(m), b58encode(a), bump)

    # Points and non-points after RFC 8032: public keys, derived addresses,
    # plain hashes of either kind.
    shown = {True: 0, False: 0}
    k = 0
    while min(shown.values()) < 4:
        h = seed("tessaro curve %d" % k)
        c = on_curve(h)
        if shown[c] < 4:
            print("curve", h.hex(), 1 if c else 0)
            shown[c] += 1
        k += 1

    token_id = b58encode(M).encode()
    name = b"Tessaro Test Token"
    blob6 = signed_blob([(8, token_id), (9, name), (10, 6)])
    print("blob decimals6", blob6.hex())
    print("blob nodecimals", signed_blob([(8, token_id), (9, name)]).hex())
    print("blob decimals21", signed_blob([(8, token_id), (9, name), (10, 21)]).hex())
    print("blob noname", signed_blob([(8, token_id), (10, 6)]).hex())
    print("blob badsignature", signed_blob([(8, token_id), (9, name), (10, 6)], corrupt=True).hex())

    def finish(name, message, trailers, signers=(source_priv,)):
        unsigned = message + trailers + bytes(65)
        emit(name + "_message", message)
        emit(name + "_unsigned", unsigned)
        sigs = b"".join(p.sign(message) for p in signers)
        emit(name + "_signed", shortvec(len(signers)) + sigs + message + trailers)

    # Native transfer of 1,234,567,890 lamports: System Program Transfer
    # (instruction 2, then the lamports as u64).
    native_data = struct.pack("<IQ", 2, 1234567890)
    msg = legacy_message((1, 0, 1), [S, D, SYSTEM], blockhash, [(2, [0, 1], native_data)])
    finish("native", msg, record(0xFEED0002, bytes(32)) + record(0xFEED0003, D))

    # SPL Token Transfer (instruction 3) of 5,000,000 base units.
    token_data = b"\x03" + struct.pack("<Q", 5000000)
    trailers = record(0xFEED0001, blob6) + record(0xFEED0002, M) + record(0xFEED0003, D)
    msg = legacy_message((1, 0, 1), [S, SA, DA, TOKEN], blockhash, [(3, [1, 2, 0], token_data)])
    finish("token", msg, trailers)

    # The same with the creation of D's associated token account first.
    keys = [S, DA, SA, D, M, SYSTEM, TOKEN, ATOKEN]
    msg = legacy_message((1, 0, 1), keys, blockhash, [(7, [0, 1, 3, 4, 5, 6], b""), (6, [2, 1, 0], token_data)])
    finish("create", msg, trailers)

    # Custom instructions: a Memo program note of 200 bytes (its length is
    # the two-byte compact-u16 c8 01) and a Compute Budget unit price.
    memo = b58decode("MemoSq4gqABAXKb96qnH8TysNcWxMyWCqXgDLGmfcHr")
    budget = b58decode("ComputeBudget111111111111111111111111111111")
    note = bytes(range(200))
    price = b"\x03" + struct.pack("<Q", 1000)
    print("key memo", b58encode(memo))
    print("key budget", b58encode(budget))
    msg = legacy_message((1, 0, 1), [S, memo, budget], blockhash, [(1, [0], note), (2, [], price)])
    finish("custom", msg, record(0xFEED0002, bytes(32)))

    # A version-0 message with an explicit account list, header 2 0 1, one
    # compiled instruction whose accounts come partly from a lookup table,
    # and a lookup section; a signature list travels with it.
    _, X = keypair("tessaro solana second signer")
    table = seed("tessaro solana lookup table")
    program = seed("tessaro solana program")
    print("key second", b58encode(X))
    print("key table", b58encode(table))
    print("key program", b58encode(program))
    lookups = shortvec(1) + table + shortvec(1) + bytes([5]) + shortvec(2) + bytes([1, 2])
    emit("v0_lookups", lookups)
    msg = v0_message((2, 0, 1), [S, X, program], blockhash, [(2, [0, 1, 3, 4], b"\x01\x02\x03")], lookups)
    prior = bytes([0xAB]) * 64
    emit("v0_prior_signature", prior)
    sig_list = compact_size(1) + compact_size(64) + prior
    finish("v0", msg, record(0xFEED0002, bytes(32)) + record(0xFEED0004, sig_list))


if __name__ == "__main__":
    main()
