#!/usr/bin/python3
"""Expected view-only device documents, built independently of the library.

Run once from this folder with Debian's python3 (python3-pycryptodome):

    /usr/bin/python3 make_view_only_vectors.py > view_only_vectors.txt

AES-256-CBC comes from pycryptodome, SHA-256 from hashlib, Base32 from the
standard library's base64 module (RFC 4648) and the JSON text from the json
module; nothing here calls the library. The inputs below are repeated in
view_only_file_test.cpp, which compares its own output with these lines byte
for byte. Each line is name=value; binary values are upper-case hexadecimal.
"""

import base64
import hashlib
import json

from Cryptodome.Cipher import AES


def sha256d(data: bytes) -> bytes:
    return hashlib.sha256(hashlib.sha256(data).digest()).digest()


def b32(data: bytes) -> str:
    return base64.b32encode(data).decode("ascii")


def compact(value) -> str:
    return json.dumps(value, separators=(",", ":"), ensure_ascii=False)


def encrypt_list(text: str, key: bytes) -> bytes:
    padded = text.encode("utf-8")
    while len(padded) % 16:
        padded += b" "
    check = sha256d(padded)[:4]
    cipher = AES.new(key, AES.MODE_CBC, iv=bytes(16))
    return cipher.encrypt(padded) + check


def wallet_element(pub_key, user_data, type_name, extra):
    return {
        "pubKey": pub_key,
        "userData": b32(user_data),
        "type": type_name,
        # Members in byte order of their names, as the device's ordered map keeps them.
        "extraFields": dict(sorted(extra.items(), key=lambda item: item[0].encode("utf-8"))),
    }


def document(label, pass_id, encrypted, device_id, device_data):
    return compact({
        "general": {"userData": b32(label)},
        "passId": pass_id,
        "quorles": b32(encrypted),
        "uniqueID": device_id.hex().upper(),
        "deviceData": device_data,
    })


lines = []

# --- The creation flow's device -------------------------------------------
password = b"correct horse battery staple"
key = sha256d(password)
device_id = bytes(range(32))
label = b"Tessaro \xe2\x82\xac vault"
long_user_data = bytes(range(0x41, 0x41 + 40))  # 40 bytes; the device keeps 32

wallets = [
    # Bitcoin, wallet type 0x0, row "BitCoin1"
    wallet_element("1BvBMSEYstWetqTFn5Au4m4GFg7xJaNVN2", b"savings", "BitCoin1", {}),
    # Ethereum, wallet type 0x1000000, row "Ethereum"
    wallet_element("0x52908400098527886E0F7030069857D2E4169EE7", b"",
                   "Ethereum", {"note": 'a "quoted" \\ value', "chainId": "1", "Zeta": "z"}),
    # An ERC-20 token of type 0x23000000, stored under Ethereum's 0x1000000
    wallet_element("0xde709f2102306220921060314715629080e2fb77", long_user_data[:32],
                   "Ethereum", {"decimals": "6"}),
]
wallet_text = compact(wallets)
encrypted = encrypt_list(wallet_text, key)
lines.append(("flow_password", password.hex().upper()))
lines.append(("flow_key", key.hex().upper()))
lines.append(("flow_wallet_text", wallet_text))
lines.append(("flow_encrypted", encrypted.hex().upper()))
lines.append(("flow_document", document(label, 1, encrypted, device_id, [])))

# --- The empty list under the key of the empty password --------------------
empty_key = sha256d(b"")
empty_encrypted = encrypt_list("[]", empty_key)
lines.append(("empty_document", document(b"", 0, empty_encrypted, device_id, [])))

# --- Padding: 32 bytes of text get none, 33 get 15 spaces ------------------
text32 = "[" + '"' + "x" * 28 + '"' + "]"
text33 = "[" + '"' + "x" * 29 + '"' + "]"
assert len(text32) == 32 and len(text33) == 33
lines.append(("text32", text32))
lines.append(("text32_encrypted", encrypt_list(text32, key).hex().upper()))
lines.append(("text33", text33))
lines.append(("text33_encrypted", encrypt_list(text33, key).hex().upper()))

# --- A document with device data and a seed, loaded then saved -------------
# Loading keeps the "CERT0000" entry, drops the one of another type, and the
# id of "uniqueID" wins over the seed's; saving writes the wallet list again
# under the same key (the same text, so the same bytes).
cert = bytes.fromhex("3082010a0282010100c0ffee")
stored_data = [
    {"type": "CERT0000", "ID": -7, "data": b32(cert)},
    {"type": "CERT0001", "ID": 8, "data": b32(b"dropped")},
    {"type": "CERT0000", "ID": 9},
]
loaded = compact({
    "general": {"userData": b32(b"kept"), "randSeed": b32(bytes(range(10)))},
    "passId": 200,
    "quorles": b32(encrypted),
    "uniqueID": ("ab" * 32),
    "deviceData": stored_data,
})
lines.append(("loaded_input", loaded))
lines.append(("loaded_saved", document(b"kept", 200, encrypted, bytes([0xAB] * 32),
                                       [{"type": "CERT0000", "ID": -7, "data": b32(cert)}])))

# --- Seeds: whole 4-byte words, at most 1024 bytes --------------------------
seed10 = bytes(range(10))
lines.append(("seed10_text", b32(seed10)))
lines.append(("seed10_id", sha256d(seed10[:8] + bytes(1016)).hex().upper()))
seed1100 = bytes((i * 7) & 0xFF for i in range(1100))
lines.append(("seed1100_text", b32(seed1100)))
lines.append(("seed1100_id", sha256d(seed1100[:1024]).hex().upper()))

for name, value in lines:
    assert "\n" not in value
    print(f"{name}={value}")
