#!/usr/bin/python3
"""Writes update_fixtures.json for the gateway's tests of the node service's
events and banners and of the debug-log packing (tst_tslib_updates*.cpp).

Run once from this folder with Debian's python3 (python3-cryptography for
ECDSA, python3-pycryptodome for Keccak-256):
    /usr/bin/python3 make_update_fixtures.py > update_fixtures.json

Made here independently of the code under test:
  * the pictures: PNG files written from the PNG standard (W3C, ISO/IEC 15948) (signature,
    IHDR, IDAT with zlib, IEND, CRC-32 of each chunk), RGBA, 8 bits;
  * the signatures, with the test build's node-service signing key (the
    private half is SHA-256("Tessaro node-service test key"), public
    knowledge held only by the tests): ECDSA over secp256k1 of the
    Keccak-256 digest of the message text, hexadecimal r || s with low s.
    Event element message: qmlId, marginLeft, marginRight, marginTop,
    marginBottom, rotation (decimal texts), image. Banner message: name,
    description, link, image. Bundle: the banners' signature texts in order;
    its id is the Keccak-256 digest of that text in upper-case hexadecimal.
    The nonces are random: a new run gives other signatures, same meaning;
  * the gzip reference: Python's zlib with the gateway's parameters (level
    9, window bits 31 = gzip wrapper, memory level 8, default strategy).
"""

import base64
import hashlib
import json
import struct
import sys
import zlib

from Cryptodome.Hash import keccak
from cryptography.hazmat.primitives import hashes
from cryptography.hazmat.primitives.asymmetric import ec, utils

N = 0xFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFEBAAEDCE6AF48A03BBFD25E8CD0364141
KEY = ec.derive_private_key(
    int.from_bytes(hashlib.sha256(b"Tessaro node-service test key").digest(), "big"), ec.SECP256K1())


def keccak256(data):
    k = keccak.new(digest_bits=256)
    k.update(data)
    return k.digest()


def sig(message):
    der = KEY.sign(keccak256(message.encode("utf-8")), ec.ECDSA(utils.Prehashed(hashes.SHA256())))
    r, s = utils.decode_dss_signature(der)
    if s > N // 2:
        s = N - s
    return r.to_bytes(32, "big").hex() + s.to_bytes(32, "big").hex()


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png(rows):
    """rows: lists of (r, g, b, a)."""
    height, width = len(rows), len(rows[0])
    raw = b"".join(b"\x00" + b"".join(bytes(p) for p in row) for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def argb(p):
    r, g, b, a = p
    return "%02x%02x%02x%02x" % (a, r, g, b)


RED_BLUE = [[(255, 0, 0, 255), (0, 0, 255, 255)]]
GREEN = [[(0, 128, 0, 255)], [(0, 128, 0, 255)], [(255, 255, 255, 255)]]


def url(rows, format_name="png"):
    return "data:image/" + format_name + ";base64," + base64.b64encode(png(rows)).decode("ascii")


def picture(rows):
    return {"width": len(rows[0]), "height": len(rows), "pixels": [argb(p) for row in rows for p in row]}


def envelope(body):
    return {"errorCode": None, "responseBody": body}


# ---------------------------------------------------------------------------
# Events

def element(qml_id, theme, margins, rotation, image):
    message = qml_id + "".join(str(m) for m in margins) + str(rotation) + image
    return {"qmlId": qml_id, "baseTheme": theme, "marginLeft": margins[0], "marginRight": margins[1],
            "marginTop": margins[2], "marginBottom": margins[3], "rotation": rotation, "image": image,
            "signature": sig(message)}


def kept(qml_id, theme, margins, rotation, rows):
    return {"qmlId": qml_id, "baseTheme": theme, "margins": margins, "rotation": rotation, "picture": picture(rows)}


winter = [
    element("snowflake", "dark", [10, -5, 0, 3], 15, url(RED_BLUE)),
    # No "base64" after the ";": no picture, the decoration goes.
    element("nobase64", "dark", [1, 1, 1, 1], 0, "data:image/png," + base64.b64encode(png(GREEN)).decode()),
    # Base64 of bytes that are no picture.
    element("notapicture", "dark", [2, 2, 2, 2], 0, "data:image/png;base64,QUJD"),
    # Not Base64 at all.
    element("notbase64", "dark", [3, 3, 3, 3], 0, "data:image/png;base64,@@@@"),
    # Not a data URL.
    element("plainurl", "dark", [4, 4, 4, 4], 0, "https://example.com/tree.png"),
    # The format in any letter case; margins beyond 32 bits read as 0.
    element("tree", "light", [4294967296, -2147483648, 2147483647, 0], 359, url(GREEN, "PnG")),
]
events_reply = envelope([
    {"name": "Winter", "description": "Snow everywhere", "elements": winter},
    {"name": "Frühling", "description": None, "elements": []},
])
events_expected = [
    {"name": "Winter", "description": "Snow everywhere", "items": [
        kept("snowflake", "dark", [10, -5, 0, 3], 15, RED_BLUE),
        kept("tree", "light", [0, -2147483648, 2147483647, 0], 359, GREEN),
    ]},
    {"name": "Frühling", "description": "", "items": []},
]

# ---------------------------------------------------------------------------
# Banners

def banner(name, description, link, image):
    return {"name": name, "description": description, "link": link, "image": image,
            "signature": sig(name + description + link + image)}


banner_list = [
    banner("Sale", "Ten percent off", "https://example.com/sale", url(RED_BLUE)),
    banner("NoPicture", "Its picture does not decode", "https://example.com/none", "data:image/png;base64,QUJD"),
    banner("News", "Firmware 3.3 für alle", "https://example.com/news", url(GREEN)),
]
bundle_text = "".join(b["signature"] for b in banner_list)
banners_reply = envelope({"signature": sig(bundle_text), "banners": banner_list})
banners_bad_bundle = envelope({"signature": sig(bundle_text + "x"), "banners": banner_list})
banners_expected = {
    "id": keccak256(bundle_text.encode("ascii")).hex().upper(),
    "banners": [
        {"name": "Sale", "description": "Ten percent off", "link": "https://example.com/sale",
         "picture": picture(RED_BLUE)},
        {"name": "News", "description": "Firmware 3.3 für alle", "link": "https://example.com/news",
         "picture": picture(GREEN)},
    ],
}

# ---------------------------------------------------------------------------
# gzip

log = "".join("2024-05-17 10:00:%02d [info] balance refresh of wallet %d took %d ms\n" % (i % 60, i % 7, 40 + i)
              for i in range(200)).encode("utf-8")
packer = zlib.compressobj(9, zlib.DEFLATED, 31, 8, zlib.Z_DEFAULT_STRATEGY)
packed = packer.compress(log) + packer.flush(zlib.Z_FINISH)
assert zlib.decompress(packed, 31) == log

json.dump({
    "events": {"reply": events_reply, "expected": events_expected},
    "banners": {"reply": banners_reply, "badBundleReply": banners_bad_bundle, "expected": banners_expected},
    "gzip": {"inputBase64": base64.b64encode(log).decode(), "packedBase64": base64.b64encode(packed).decode()},
}, sys.stdout, indent=1, ensure_ascii=False)
sys.stdout.write("\n")
