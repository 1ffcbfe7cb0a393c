#!/usr/bin/env python3
"""EVM reference values, computed from the public definitions, not from our code.

  - Keccak-256: pycryptodome's keccak (original padding 0x01); checked against
    Keccak-256("") = c5d24601...a470.
  - RLP: the Ethereum Yellow Paper, appendix B, written out below.
  - EIP-155: the example of the EIP ("Example" section): nonce 9, gas price
    20 gwei, gas 21000, to 0x3535...35, value 1 ether, chain id 1, private key
    0x4646...46. The script checks the unsigned payload and signing hash the
    EIP prints, and takes the EIP's signed transaction as printed.
  - EIP-1559 / EIP-2718: 0x02 || rlp([chain_id, nonce, max_priority_fee_per_gas,
    max_fee_per_gas, gas_limit, destination, amount, data, access_list]); the
    signing hash is keccak256 of that; the signed form appends
    signature_y_parity, signature_r, signature_s to the list.
  - Solidity ABI: a selector is the first 4 bytes of Keccak-256 of the
    signature text; address words are left-padded with zeros, uint words are
    32-byte big-endian.
  - EIP-55: the algorithm of the EIP; the EIP's own example addresses are
    checked first.
  - Public key to address: secp256k1 point from python3-cryptography, the last
    20 bytes of Keccak-256 of X || Y; private key 1 must give the well-known
    0x7E5F4552091A69125d5DfCb7b8C2659029395Bdf.
  - Velas legacy address: "V" + Base58 (Bitcoin alphabet) of address || first 4
    bytes of SHA-256(hex(SHA-256(hex(address)))), hex in lower case.
  - BNB Beacon Chain address: Bech32 (BIP 173, constant 1), prefix "bnb"/"tbnb".
  - Tron contract address: Base58Check of 0x41 || 20 bytes (double SHA-256).
  - Trailer records: 32-bit tag and 32-bit length, least significant byte
    first, then the bytes.

Run once from this folder:  /usr/bin/python3 evm_vectors.py > evm_vectors.txt
Each output line is "<name> <value>"; byte values are lower-case hexadecimal.
"""

import hashlib

from Cryptodome.Hash import keccak
from cryptography.hazmat.primitives.asymmetric import ec


def k256(data):
    h = keccak.new(digest_bits=256)
    h.update(data)
    return h.digest()


assert k256(b"").hex() == "c5d2460186f7233c927e7db2dcc703c0e500b653ca82273b7bfad8045d85a470"


# --- RLP ----------------------------------------------------------------------

def header(base, n):
    if n <= 55:
        return bytes([base + n])
    length = n.to_bytes((n.bit_length() + 7) // 8, "big")
    return bytes([base + 55 + len(length)]) + length


def rlp_bytes(b):
    if len(b) == 1 and b[0] < 0x80:
        return b
    return header(0x80, len(b)) + b


def rlp_num(x):
    return rlp_bytes(x.to_bytes((x.bit_length() + 7) // 8, "big") if x else b"")


def rlp_list(items):
    payload = b"".join(items)
    return header(0xC0, len(payload)) + payload


def tagged(tag, data):
    if not data:
        return b""
    return tag.to_bytes(4, "little") + len(data).to_bytes(4, "little") + data


def trailer(address_type, name, blob=b""):
    return tagged(0xFEED0001, blob) + tagged(0xFEED0003, bytes([address_type])) + tagged(0xFEED0004, name.encode())


out = []


def emit(name, value):
    if isinstance(value, (bytes, bytearray)):
        value = value.hex()
    out.append(f"{name} {value}")


emit("keccak_empty", k256(b""))

# --- selectors ------------------------------------------------------------------
for name, sig in [("transfer", "transfer(address,uint256)"), ("approve", "approve(address,uint256)"),
                  ("transferFrom", "transferFrom(address,address,uint256)"),
                  ("safeTransferFrom", "safeTransferFrom(address,address,uint256)"),
                  ("transferOut", "transferOut(address,address,uint256,uint64)")]:
    emit("selector_" + name, k256(sig.encode())[:4])

# --- EIP-155 example ---------------------------------------------------------------
TO = bytes.fromhex("35" * 20)
eip155 = rlp_list([rlp_num(9), rlp_num(20 * 10**9), rlp_num(21000), rlp_bytes(TO), rlp_num(10**18),
                   rlp_bytes(b""), rlp_num(1), rlp_num(0), rlp_num(0)])
assert eip155.hex() == ("ec098504a817c800825208943535353535353535353535353535353535353535880de0b6b3a764000080018080")
assert k256(eip155).hex() == "daf5a779ae972f972197303d7b574746c7ef83eadac0f2791ad23db92e4c8e53"
EIP155_SIGNED = bytes.fromhex(
    "f86c098504a817c800825208943535353535353535353535353535353535353535880de0b6b3a76400008025a028ef61340bd939bc2195"
    "fe537567866003e1a15d3c71ff63e1590620aa636276a067cbe9d8997f761aecb703304b3800ccf555c9f3dc64214b297fb1966a3b6d83")
emit("eip155_unsigned", eip155)
emit("eip155_hash", k256(eip155))
emit("eip155_signed", EIP155_SIGNED)
emit("eip155_txid", k256(EIP155_SIGNED).hex().upper())
emit("eip155_unsigned_buffer", eip155 + trailer(2, "ETH") + bytes(72))

# --- the plain transfer of the edge cases ----------------------------------------------
plain = rlp_list([rlp_num(0), rlp_num(10**9), rlp_num(0x5208), rlp_bytes(TO), rlp_num(0), rlp_bytes(b""),
                  rlp_num(1), rlp_num(0), rlp_num(0)])
emit("plain_legacy", plain)
plain_type2 = b"\x02" + rlp_list([rlp_num(1), rlp_num(0), rlp_num(0), rlp_num(10**9), rlp_num(0x5208),
                                   rlp_bytes(TO), rlp_num(0), rlp_bytes(b""), rlp_list([])])
emit("plain_type2", plain_type2)

# --- an EIP-1559 transfer ------------------------------------------------------------------
type2 = b"\x02" + rlp_list([rlp_num(1), rlp_num(7), rlp_num(1_500_000_000), rlp_num(30 * 10**9), rlp_num(21000),
                             rlp_bytes(TO), rlp_num(10**17), rlp_bytes(b""), rlp_list([])])
emit("type2_unsigned", type2)
emit("type2_hash", k256(type2))
emit("type2_unsigned_buffer", type2 + trailer(2, "ETH") + bytes(72))

# --- the 55/56-byte list boundary (legacy, chain 1, data of 24 and 25 bytes) -------------------
for size, data_len in [(55, 24), (56, 25)]:
    body = [rlp_num(0), rlp_num(1), rlp_num(0x5208), rlp_bytes(TO), rlp_num(0), rlp_bytes(b"\xab" * data_len),
            rlp_num(1), rlp_num(0), rlp_num(0)]
    encoded = rlp_list(body)
    assert len(b"".join(body)) == size
    emit(f"boundary{size}", encoded)

# --- ABI call data ------------------------------------------------------------------------------
DEST = bytes.fromhex("5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed")
SOURCE = bytes.fromhex("fB6916095ca1df60bB79Ce92cE3Ea74c37c5d359")
CONTRACT = bytes.fromhex("dAC17F958D2ee523a2206206994597C13D831ec7")


def word_address(a):
    return bytes(12) + a


def word_uint(x):
    return x.to_bytes(32, "big")


big_amount = (0xAB << 248) | 0x0102
sel = {n: k256(s.encode())[:4] for n, s in [("transfer", "transfer(address,uint256)"),
                                            ("approve", "approve(address,uint256)"),
                                            ("safeTransferFrom", "safeTransferFrom(address,address,uint256)"),
                                            ("transferFrom", "transferFrom(address,address,uint256)"),
                                            ("transferOut", "transferOut(address,address,uint256,uint64)")]}
emit("abi_transfer", sel["transfer"] + word_address(DEST) + word_uint(big_amount))
emit("abi_approve", sel["approve"] + word_address(DEST) + word_uint(big_amount))
emit("abi_safeTransferFrom", sel["safeTransferFrom"] + word_address(SOURCE) + word_address(DEST) + word_uint(42))
emit("abi_transferFrom", sel["transferFrom"] + word_address(SOURCE) + word_address(DEST) + word_uint(42))
RECIPIENT = bytes.fromhex("751e76e8199196d454941c45d1b3a323f1433bd6")
emit("abi_transferOut_coin", sel["transferOut"] + word_address(bytes(20)) + word_address(RECIPIENT)
     + word_uint(10**18) + word_uint(1_700_000_000 + 3600))
emit("abi_transferOut_token", sel["transferOut"] + word_address(CONTRACT) + word_address(RECIPIENT)
     + word_uint(5 * 10**18) + word_uint(1_700_000_000 + 3600))

# A legacy ERC-20 transfer as the builder hands it to the device (no token blob).
token_tx = rlp_list([rlp_num(3), rlp_num(10**9), rlp_num(60000), rlp_bytes(CONTRACT), rlp_num(0),
                     rlp_bytes(sel["transfer"] + word_address(DEST) + word_uint(big_amount)),
                     rlp_num(1), rlp_num(0), rlp_num(0)])
emit("token_unsigned_buffer", token_tx + trailer(2, "ETH") + bytes(72))

# --- EIP-55 ---------------------------------------------------------------------------------------


def eip55(addr_bytes):
    h = addr_bytes.hex()
    d = k256(h.encode()).hex()
    return "".join(c.upper() if int(d[i], 16) >= 8 else c for i, c in enumerate(h))


for a in ["5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed", "fB6916095ca1df60bB79Ce92cE3Ea74c37c5d359",
          "dbF03B407c01E7cD3CBea99509d93f8DDDC8C6FB", "D1220A0cf47c7B9Be7A2E6BA89F429762e7b9aDb"]:
    assert eip55(bytes.fromhex(a)) == a

# --- public keys ----------------------------------------------------------------------------------
for label, secret in [("one", 1), ("eip155", int("46" * 32, 16))]:
    pub = ec.derive_private_key(secret, ec.SECP256K1()).public_key().public_numbers()
    raw = pub.x.to_bytes(32, "big") + pub.y.to_bytes(32, "big")
    address = k256(raw)[-20:]
    emit(f"pubkey_{label}", raw)
    emit(f"pubkey_{label}_address", eip55(address))
assert out[-3].endswith("7E5F4552091A69125d5DfCb7b8C2659029395Bdf")

# --- Velas legacy addresses -----------------------------------------------------------------------
B58 = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz"


def base58(data):
    n = int.from_bytes(data, "big")
    text = ""
    while n:
        n, r = divmod(n, 58)
        text = B58[r] + text
    return "1" * (len(data) - len(data.lstrip(b"\0"))) + text


def velas(addr_bytes):
    d1 = hashlib.sha256(addr_bytes.hex().encode()).digest()
    d2 = hashlib.sha256(d1.hex().encode()).digest()
    return "V" + base58(addr_bytes + d2[:4])


emit("velas_zero", velas(bytes(20)))
emit("velas_dest", velas(DEST))
emit("velas_pubkey_one", velas(bytes.fromhex("7E5F4552091A69125d5DfCb7b8C2659029395Bdf")))

# --- a Tron contract (Base58Check: version 0x41, double SHA-256 checksum) --------------------------------
tron = b"\x41" + CONTRACT
tron_check = hashlib.sha256(hashlib.sha256(tron).digest()).digest()[:4]
emit("tron_contract_base58", base58(tron + tron_check))

# --- BNB Beacon Chain (Bech32) ----------------------------------------------------------------------
CHARSET = "qpzry9x8gf2tvdw0s3jn54khce6mua7l"


def polymod(values):
    gen = [0x3B6A57B2, 0x26508E6D, 0x1EA119FA, 0x3D4233DD, 0x2A1462B3]
    chk = 1
    for v in values:
        top = chk >> 25
        chk = (chk & 0x1FFFFFF) << 5 ^ v
        for i in range(5):
            chk ^= gen[i] if ((top >> i) & 1) else 0
    return chk


def bech32(hrp, data8):
    acc, bits, data = 0, 0, []
    for b in data8:
        acc = (acc << 8) | b
        bits += 8
        while bits >= 5:
            bits -= 5
            data.append((acc >> bits) & 31)
    if bits:
        data.append((acc << (5 - bits)) & 31)
    values = [ord(c) >> 5 for c in hrp] + [0] + [ord(c) & 31 for c in hrp] + data
    pm = polymod(values + [0] * 6) ^ 1
    checksum = [(pm >> 5 * (5 - i)) & 31 for i in range(6)]
    return hrp + "1" + "".join(CHARSET[d] for d in data + checksum)


emit("bnb_recipient", bech32("bnb", RECIPIENT))
emit("tbnb_recipient", bech32("tbnb", RECIPIENT))

print("\n".join(out))
