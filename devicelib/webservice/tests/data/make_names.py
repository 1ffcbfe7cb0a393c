#!/usr/bin/python3
"""Writes names_signed.json: signed event and banner replies of the node
service, and what the readers must make of them.

Run once from this folder with Debian's python3 (python3-cryptography for
ECDSA, python3-pycryptodome for Keccak-256):
    /usr/bin/python3 make_names.py > names_signed.json

The signatures are made here, independently of the code under test, with the
test build's node-service signing key: the private half is
SHA-256("Tessaro node-service test key") (public knowledge, held only by the
tests); config/test-maker.cmake carries the public half. ECDSA over secp256k1
(SEC 1, section 4.1) of the Keccak-256 digest (the original Keccak padding
0x01, as Ethereum uses it, not SHA3-256); the signature text is hexadecimal
r || s, 32 bytes each, big-endian. The nonces are random, so a new run gives
other signatures with the same meaning.

Signed messages (texts concatenated without separators):
  event element: qmlId, marginLeft, marginRight, marginTop, marginBottom,
                 rotation (signed decimal texts), image
  banner:        name, description, link, image (description and link empty
                 when they are not texts)
  bundle:        the "signature" texts of the well-formed banners, in order

Each case: "name", "reader" ("events" or "banners"), "reply" (the reply
document), "status" (the completion status) and "expected" (events: a list of
{"name", "description", "elements": [{the eight texts}]}; banners:
{"banners": [{name, description, image, link}], "id": text}).
"""

import hashlib
import json
import sys

from Cryptodome.Hash import keccak
from cryptography.hazmat.primitives import hashes
from cryptography.hazmat.primitives.asymmetric import ec, utils
from cryptography.hazmat.primitives.serialization import Encoding, PublicFormat

# secp256k1 group order (SEC 2, section 2.4.1).
N = 0xFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFEBAAEDCE6AF48A03BBFD25E8CD0364141

SECRET = int.from_bytes(hashlib.sha256(b"Tessaro node-service test key").digest(), "big")
KEY = ec.derive_private_key(SECRET, ec.SECP256K1())
# Any other key: its signatures must not be accepted.
OTHER = ec.derive_private_key(
    int.from_bytes(hashlib.sha256(b"someone else").digest(), "big"), ec.SECP256K1())

PUBLIC = KEY.public_key().public_bytes(Encoding.X962, PublicFormat.CompressedPoint).hex()
assert PUBLIC == "03e1501ab84f9768f87fb926a001547967a57d35bbc6a0fe06ee2ccc79034b012f"


def keccak256(data):
    k = keccak.new(digest_bits=256)
    k.update(data)
    return k.digest()


assert keccak256(b"").hex() == "c5d2460186f7233c927e7db2dcc703c0e500b653ca82273b7bfad8045d85a470"


def sign_rs(message, key=KEY):
    """(r, low s) of the Keccak-256 digest of the message text."""
    der = key.sign(keccak256(message.encode("utf-8")), ec.ECDSA(utils.Prehashed(hashes.SHA256())))
    r, s = utils.decode_dss_signature(der)
    if s > N // 2:
        s = N - s
    return r, s


def hex64(r, s):
    return r.to_bytes(32, "big").hex() + s.to_bytes(32, "big").hex()


def sig(message, form="low", key=KEY):
    r, s = sign_rs(message, key)
    if form == "low":
        return hex64(r, s)
    if form == "high":
        return hex64(r, N - s)
    if form == "65":
        return hex64(r, s) + "1b"  # a recovery byte behind r and s
    if form == "63":
        return hex64(r, s)[:126]
    if form == "0x":
        return "0x" + hex64(r, s)
    raise ValueError(form)


def envelope(body):
    return {"errorCode": None, "responseBody": body}


# ---------------------------------------------------------------------------
# Events


def element_message(qml_id, margins, rotation, image):
    return qml_id + "".join(str(m) for m in margins) + str(rotation) + image


def element(qml_id, base_theme, margins, rotation, image, form="low", signed_over=None, key=KEY):
    message = element_message(*(signed_over or (qml_id, margins, rotation, image)))
    return {"qmlId": qml_id, "baseTheme": base_theme, "marginLeft": margins[0], "marginRight": margins[1],
            "marginTop": margins[2], "marginBottom": margins[3], "rotation": rotation, "image": image,
            "signature": sig(message, form, key)}


def accepted(item):
    theme = item["baseTheme"] if isinstance(item["baseTheme"], str) else ""
    return {"qmlId": item["qmlId"], "baseTheme": theme, "marginLeft": str(item["marginLeft"]),
            "marginRight": str(item["marginRight"]), "marginTop": str(item["marginTop"]),
            "marginBottom": str(item["marginBottom"]), "rotation": str(item["rotation"]), "image": item["image"]}


# The message of the logo element is logo10-50015X.
assert element_message("logo", [10, -5, 0, 0], 15, "X") == "logo10-50015X"

logo = element("logo", "dark", [10, -5, 0, 0], 15, "X")
high = element("snowflake", "dark", [1, 2, 3, 4], -90, "data:image/png;base64,AAAA", form="high")
long65 = element("header", "light", [0, 0, 7, 0], 0, "img", form="65")
prefixed = element("footer", "light", [3, 3, 3, 3], 359, "img2", form="0x")
restyled = element("tree", "dark", [5, 6, 7, 8], 45, "T")
restyled["baseTheme"] = "light"          # not signed: still verifies
theme_number = element("star", 7, [0, 0, 0, 0], 0, "S")
big = element("huge", "dark", [9223372036854775807, -9223372036854775808, 0, 0], 0, "H")

short63 = element("cut", "dark", [1, 1, 1, 1], 1, "C", form="63")
moved = element("bell", "dark", [10, 10, 10, 10], 0, "B")
moved["marginTop"] = 11                  # signed: fails
fraction = element("half", "dark", [0, 0, 0, 0], 15, "F")
fraction["rotation"] = 15.0              # not an integer: malformed
text_margin = element("txt", "dark", [0, 0, 0, 0], 0, "M")
text_margin["marginLeft"] = "0"          # a text, not an integer: malformed
unsigned = element("bare", "dark", [0, 0, 0, 0], 0, "U")
del unsigned["signature"]
no_theme = element("notheme", "dark", [0, 0, 0, 0], 0, "N")
del no_theme["baseTheme"]                # the member must be there
foreign = element("foreign", "dark", [0, 0, 0, 0], 0, "Z", key=OTHER)
odd = element("odd", "dark", [0, 0, 0, 0], 0, "O")
odd["signature"] = odd["signature"] + "0"  # 129 digits: no hexadecimal bytes
high_bad = element("highbad", "dark", [2, 2, 2, 2], 2, "HB", form="high")
high_bad["image"] = "HC"                 # high-s twin of a changed message

winter_elements = [logo, short63, high, moved, long65, fraction, prefixed, restyled, text_margin, unsigned,
                   theme_number, no_theme, foreign, odd, big, high_bad, "not an object", 5]
winter_accepted = [accepted(e) for e in (logo, high, long65, prefixed, restyled, theme_number, big)]

events_reply = envelope([
    {"name": "Winter", "description": "Snow everywhere", "elements": winter_elements},
    {"name": "Spring", "description": 42, "elements": [moved, short63, foreign]},
    {"name": "Empty", "description": None, "elements": []},
    {"name": "NoElements", "description": "x"},
    {"name": "ElementsObject", "description": "x", "elements": {"0": logo}},
    {"name": 5, "description": "x", "elements": [logo]},
    {"description": "x", "elements": [logo]},
    {"name": "NoDescription", "elements": [logo]},
    "not an event",
])
events_expected = [
    {"name": "Winter", "description": "Snow everywhere", "elements": winter_accepted},
    {"name": "Spring", "description": "", "elements": []},
    {"name": "Empty", "description": "", "elements": []},
]

# ---------------------------------------------------------------------------
# Banners


def banner(name, description, link, image, form="low", key=KEY):
    text = lambda v: v if isinstance(v, str) else ""
    message = name + text(description) + text(link) + image
    return {"name": name, "description": description, "link": link, "image": image,
            "signature": sig(message, form, key)}


def record(b):
    text = lambda v: v if isinstance(v, str) else ""
    return {"name": b["name"], "description": text(b["description"]), "image": b["image"], "link": text(b["link"])}


b_plain = banner("Sale", "Ten percent off", "https://example.com/sale", "data:image/png;base64,QUJD")
b_high = banner("News", "Firmware 3.3", "https://example.com/news", "img-news", form="high")
b_tampered = banner("Scam", "Send coins", "https://example.com/x", "img-x")
b_tampered["link"] = "https://evil.example/x"   # its own signature fails; it still counts in the bundle
b_number = banner("Numbered", 12, "https://example.com/n", "img-n")  # description 12 signs as ""
b_long = banner("Long", "65-byte signature", None, "img-l", form="65")  # link null signs as ""
b_foreign = banner("Foreign", "wrong key", "l", "i", key=OTHER)
b_no_image = banner("NoImage", "d", "l", "i")
del b_no_image["image"]                          # malformed: adds nothing to the bundle
b_no_link = banner("NoLink", "d", "l", "i")
del b_no_link["link"]                            # malformed: the member must be there
b_short = banner("Short", "d", "l", "i", form="63")

banner_list = [b_plain, b_no_image, b_high, "not a banner", b_tampered, b_number, b_no_link, b_long, b_foreign,
               b_short]
well_formed = [b_plain, b_high, b_tampered, b_number, b_long, b_foreign, b_short]
bundle_text = "".join(b["signature"] for b in well_formed)
bundle_digest = keccak256(bundle_text.encode("ascii"))
banners_accepted = [record(b) for b in (b_plain, b_high, b_number, b_long)]
bundle_id = bundle_digest.hex().upper()


def bundle_sig(text, form="low", key=KEY):
    return sig(text, form, key)


# A bundle signed over every banner but the malformed ones must not verify
# if the malformed one were (wrongly) counted: sign also the wrong text once.
with_malformed = "".join(b["signature"] for b in [b_plain, b_no_image, b_high, b_tampered, b_number, b_long,
                                                  b_foreign, b_short])
without_tampered = "".join(b["signature"] for b in [b_plain, b_high, b_number, b_long, b_foreign, b_short])

cases = []


def add(name, reader, reply, status, expected):
    cases.append({"name": name, "reader": reader, "reply": reply, "status": status, "expected": expected})


add("events: signed, tampered, high-s, 65-byte, 63-byte and malformed elements", "events", events_reply, 0x9000,
    events_expected)
add("events: responseBody an object", "events", envelope({"name": "x", "elements": [logo]}), 0x9000, [])

for form in ("low", "high", "65", "0x"):
    add("banners: bundle signature " + form, "banners",
        envelope({"signature": bundle_sig(bundle_text, form), "banners": banner_list}), 0x9000,
        {"banners": banners_accepted, "id": bundle_id})
add("banners: bundle signature of 63 bytes", "banners",
    envelope({"signature": bundle_sig(bundle_text, "63"), "banners": banner_list}), 0x9301,
    {"banners": banners_accepted, "id": ""})
add("banners: bundle counting a malformed banner", "banners",
    envelope({"signature": bundle_sig(with_malformed), "banners": banner_list}), 0x9301,
    {"banners": banners_accepted, "id": ""})
add("banners: bundle leaving out the banner whose own signature fails", "banners",
    envelope({"signature": bundle_sig(without_tampered), "banners": banner_list}), 0x9301,
    {"banners": banners_accepted, "id": ""})
add("banners: bundle signed by another key", "banners",
    envelope({"signature": bundle_sig(bundle_text, key=OTHER), "banners": banner_list}), 0x9301,
    {"banners": banners_accepted, "id": ""})
add("banners: empty array, bundle over no bytes", "banners",
    envelope({"signature": bundle_sig(""), "banners": []}), 0x9000,
    {"banners": [], "id": keccak256(b"").hex().upper()})
add("banners: empty array, bad bundle signature", "banners",
    envelope({"signature": bundle_sig("x"), "banners": []}), 0x9301, {"banners": [], "id": ""})
add("banners: banners an object", "banners",
    envelope({"signature": bundle_sig(""), "banners": {"0": b_plain}}), 0x9000, {"banners": [], "id": ""})
add("banners: no bundle signature", "banners", envelope({"banners": [b_plain]}), 0x6602, {"banners": [], "id": ""})
add("banners: bundle signature not a text", "banners", envelope({"signature": 1, "banners": [b_plain]}), 0x6602,
    {"banners": [], "id": ""})
add("banners: no banners member", "banners", envelope({"signature": bundle_sig("")}), 0x6602,
    {"banners": [], "id": ""})
add("banners: responseBody an array", "banners", envelope([b_plain]), 0x6602, {"banners": [], "id": ""})

json.dump({"publicKey": PUBLIC, "logoMessage": "logo10-50015X", "cases": cases}, sys.stdout, indent=1)
sys.stdout.write("\n")
