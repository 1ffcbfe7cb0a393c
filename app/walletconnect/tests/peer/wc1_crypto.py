"""WalletConnect version 1 payloads as a site computes them, written
independently of the program with python3-cryptography: the UTF-8 JSON-RPC
text padded as PKCS#7 and encrypted with AES-256-CBC under the 32-byte
session key; "hmac" is HMAC-SHA256 under the same key of the ciphertext
followed by the 16-byte vector; "data", "hmac" and "iv" in lower-case
hexadecimal.
"""

import hmac as hmac_module
import json
import os

from cryptography.hazmat.primitives import hashes, padding
from cryptography.hazmat.primitives import hmac as crypto_hmac
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes


def mac(key, data, iv):
    h = crypto_hmac.HMAC(key, hashes.SHA256())
    h.update(data + iv)
    return h.finalize()


def seal(key, message, iv=None):
    """The payload object for a text; a fresh random vector unless given."""
    iv = os.urandom(16) if iv is None else iv
    padder = padding.PKCS7(128).padder()
    padded = padder.update(message.encode("utf-8")) + padder.finalize()
    encryptor = Cipher(algorithms.AES(key), modes.CBC(iv)).encryptor()
    data = encryptor.update(padded) + encryptor.finalize()
    return {"data": data.hex(), "hmac": mac(key, data, iv).hex(), "iv": iv.hex()}


def open_payload(key, payload):
    """(text or None, padded plaintext hex or None): None when the sizes or
    the code are wrong or the padding is not PKCS#7."""
    try:
        data = bytes.fromhex(payload["data"])
        code = bytes.fromhex(payload["hmac"])
        iv = bytes.fromhex(payload["iv"])
    except (KeyError, TypeError, ValueError):
        return None, None
    if len(iv) != 16 or len(data) == 0 or len(data) % 16 != 0:
        return None, None
    if not hmac_module.compare_digest(mac(key, data, iv), code):
        return None, None
    decryptor = Cipher(algorithms.AES(key), modes.CBC(iv)).decryptor()
    padded = decryptor.update(data) + decryptor.finalize()
    unpadder = padding.PKCS7(128).unpadder()
    try:
        plain = unpadder.update(padded) + unpadder.finalize()
    except ValueError:
        return None, padded.hex()
    return plain.decode("utf-8"), padded.hex()


def frame(topic, kind, payload):
    return json.dumps({"topic": topic, "type": kind, "payload": payload}, separators=(",", ":"))
