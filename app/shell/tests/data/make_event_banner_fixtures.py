#!/usr/bin/python3
"""Writes event_banner_fixtures.json: recorded node-service replies for the
tests of the theme model's event decorations and of the banner model
(tst_tsthemes.cpp, tst_tsbanners.cpp).

Run once from this folder with Debian's python3 (python3-cryptography for
ECDSA, python3-pycryptodome for Keccak-256):
    /usr/bin/python3 make_event_banner_fixtures.py > event_banner_fixtures.json

Made as the gateway's own fixtures are (app/core/tests/data/
make_update_fixtures.py), independently of the code under test:
  * the pictures: 1x1 PNG files written from the PNG standard (W3C,
    ISO/IEC 15948), RGBA, 8 bits; each names its colour in "colors" so a
    test can tell which picture it was served;
  * the signatures, with the test build's node-service signing key (the
    private half is SHA-256("Tessaro node-service test key"), public
    knowledge held only by the tests): ECDSA over secp256k1 of the
    Keccak-256 digest of the message text, hexadecimal r || s with low s.
    Event element message: qmlId, marginLeft, marginRight, marginTop,
    marginBottom, rotation (decimal texts), image; the element's baseTheme
    is not signed. Banner message: name, description, link, image. Bundle:
    the banners' signature texts in order; its id is the Keccak-256 digest
    of that text in upper-case hexadecimal.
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


def png(rgba):
    raw = b"\x00" + bytes(rgba)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 1, 1, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


COLORS = {
    "red": (255, 0, 0, 255), "green": (0, 128, 0, 255), "blue": (0, 0, 255, 255),
    "yellow": (255, 255, 0, 255), "cyan": (0, 255, 255, 255), "magenta": (255, 0, 255, 255),
    "gray": (128, 128, 128, 255), "white": (255, 255, 255, 255),
}


def url(color):
    return "data:image/png;base64," + base64.b64encode(png(COLORS[color])).decode("ascii")


def envelope(body):
    return {"errorCode": None, "responseBody": body}


def element(qml_id, theme, margins, rotation, color):
    image = url(color)
    message = qml_id + "".join(str(m) for m in margins) + str(rotation) + image
    return {"qmlId": qml_id, "baseTheme": theme, "marginLeft": margins[0], "marginRight": margins[1],
            "marginTop": margins[2], "marginBottom": margins[3], "rotation": rotation, "image": image,
            "signature": sig(message)}


def event(name, description, elements):
    return {"name": name, "description": description, "elements": elements}


def banner(name, description, link, color):
    image = url(color)
    return {"name": name, "description": description, "link": link, "image": image,
            "signature": sig(name + description + link + image)}


def bundle(banners):
    text = "".join(b["signature"] for b in banners)
    return {"reply": envelope({"signature": sig(text), "banners": banners}),
            "id": keccak256(text.encode("ascii")).hex().upper()}


events = {
    # One event: a generic "header" (red), the dark theme's own "header"
    # (blue), a generic "logo" (green).
    "headers": envelope([event("Winter", "Snow everywhere", [
        element("header", "", [1, 2, 3, 4], 5, "red"),
        element("header", "dark", [6, 7, 8, 9], 10, "blue"),
        element("logo", "", [0, 0, 0, 0], 0, "green"),
    ])]),
    # The dark theme's "header" with no generic one.
    "darkOnly": envelope([event("Winter", "Snow everywhere", [
        element("header", "dark", [6, 7, 8, 9], 10, "blue"),
    ])]),
    # Two events; the second has a "badge" twice for one theme (yellow, then
    # cyan) after its generic one (magenta).
    "twoEvents": envelope([
        event("Winter", "Snow everywhere", [element("snow", "", [1, 1, 1, 1], 0, "white")]),
        event("Carnival", "Masks", [
            element("badge", "", [2, 2, 2, 2], 0, "magenta"),
            element("badge", "light", [3, 3, 3, 3], 0, "yellow"),
            element("badge", "light", [4, 4, 4, 4], 0, "cyan"),
        ]),
    ]),
    "none": envelope([]),
}

five = [banner("B%d" % i, "Banner %d" % i, "https://example.com/%d" % i, c)
        for i, c in enumerate(["red", "green", "blue", "yellow", "cyan"], 1)]
three = [banner("C%d" % i, "Other %d" % i, "https://example.com/c%d" % i, c)
         for i, c in enumerate(["magenta", "gray", "white"], 1)]
banners = {"five": bundle(five), "three": bundle(three), "empty": bundle([])}

json.dump({"colors": {k: "%02x%02x%02x%02x" % (v[3], v[0], v[1], v[2]) for k, v in COLORS.items()},
           "events": events, "banners": banners}, sys.stdout, indent=1)
sys.stdout.write("\n")
