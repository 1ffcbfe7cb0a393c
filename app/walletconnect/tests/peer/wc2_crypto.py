"""WalletConnect version 2 cryptography as a site computes it, written
independently of the program with python3-cryptography:

  * envelope type 0: 0x00, 12-byte nonce, ChaCha20-Poly1305 ciphertext and
    tag (no additional data), as standard Base64;
  * key agreement: X25519, then HKDF-SHA-256 with empty salt and info to
    32 bytes; the topic is the hexadecimal SHA-256 of the key;
  * relay token: a JSON Web Token signed with Ed25519, whose issuer is
    did:key:z + Base58btc(0xED 0x01 || public key).
"""

import base64
import hashlib
import json

from cryptography.exceptions import InvalidSignature, InvalidTag
from cryptography.hazmat.primitives import hashes, serialization
from cryptography.hazmat.primitives.asymmetric.ed25519 import Ed25519PrivateKey, Ed25519PublicKey
from cryptography.hazmat.primitives.asymmetric.x25519 import X25519PrivateKey, X25519PublicKey
from cryptography.hazmat.primitives.ciphers.aead import ChaCha20Poly1305
from cryptography.hazmat.primitives.kdf.hkdf import HKDF

B58 = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz"


def b58encode(data):
    number = int.from_bytes(data, "big")
    text = ""
    while number:
        number, rest = divmod(number, 58)
        text = B58[rest] + text
    return "1" * (len(data) - len(data.lstrip(b"\0"))) + text


def b58decode(text):
    number = 0
    for ch in text:
        number = number * 58 + B58.index(ch)
    body = number.to_bytes((number.bit_length() + 7) // 8, "big")
    return b"\0" * (len(text) - len(text.lstrip("1"))) + body


def seal(key, message, nonce):
    box = ChaCha20Poly1305(key).encrypt(nonce, message.encode("utf-8"), None)
    return base64.b64encode(b"\0" + nonce + box).decode("ascii")


def open_envelope(key, envelope):
    """The message text, or None when it does not open."""
    raw = base64.b64decode(envelope)
    if len(raw) < 29 or raw[0] != 0:
        return None
    try:
        return ChaCha20Poly1305(key).decrypt(raw[1:13], raw[13:], None).decode("utf-8")
    except InvalidTag:
        return None


def x25519_public(private):
    key = X25519PrivateKey.from_private_bytes(private)
    return key.public_key().public_bytes(serialization.Encoding.Raw, serialization.PublicFormat.Raw)


def derive(private, peer_public):
    """(symKey, topic) from our private key and the other side's public key."""
    shared = X25519PrivateKey.from_private_bytes(private).exchange(X25519PublicKey.from_public_bytes(peer_public))
    sym = HKDF(algorithm=hashes.SHA256(), length=32, salt=b"", info=b"").derive(shared)
    return sym, hashlib.sha256(sym).hexdigest()


def b64url(data):
    return base64.urlsafe_b64encode(data).rstrip(b"=").decode("ascii")


def unb64url(text):
    return base64.urlsafe_b64decode(text + "=" * (-len(text) % 4))


def make_token(seed, sub, aud, iat):
    key = Ed25519PrivateKey.from_private_bytes(seed)
    public = key.public_key().public_bytes(serialization.Encoding.Raw, serialization.PublicFormat.Raw)
    iss = "did:key:z" + b58encode(b"\xed\x01" + public)
    header = b64url(b'{"alg":"EdDSA","typ":"JWT"}')
    claims = b64url(('{"iss":"%s","sub":"%s","aud":"%s","iat":%d,"exp":%d}'
                     % (iss, sub, aud, iat, iat + 86400)).encode("utf-8"))
    signing_input = header + "." + claims
    return signing_input + "." + b64url(key.sign(signing_input.encode("ascii")))


def verify_token(token):
    """{"valid": bool, "header": text, "claims": text}: the signature checked
    against the key the issuer names."""
    parts = token.split(".")
    if len(parts) != 3:
        return {"valid": False}
    header, claims = unb64url(parts[0]).decode("utf-8"), unb64url(parts[1]).decode("utf-8")
    iss = json.loads(claims).get("iss", "")
    if not iss.startswith("did:key:z"):
        return {"valid": False, "header": header, "claims": claims}
    multikey = b58decode(iss[len("did:key:z"):])
    if len(multikey) != 34 or multikey[:2] != b"\xed\x01":
        return {"valid": False, "header": header, "claims": claims}
    try:
        Ed25519PublicKey.from_public_bytes(multikey[2:]).verify(
            unb64url(parts[2]), (parts[0] + "." + parts[1]).encode("ascii"))
        valid = True
    except InvalidSignature:
        valid = False
    return {"valid": valid, "header": header, "claims": claims}
