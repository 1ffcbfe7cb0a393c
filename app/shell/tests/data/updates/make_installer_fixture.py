#!/usr/bin/python3
"""Writes installer_fixture.json for the application object's installer tests
(tst_tsapplication_updates.cpp).

Run once from this folder with Debian's python3 (python3-cryptography):
    /usr/bin/python3 make_installer_fixture.py > installer_fixture.json

Made here independently of the code under test:
  * the installer: a small Debian package as dpkg-deb lays it out (an ar
    archive of debian-binary, control.tar.gz and data.tar.gz), its members
    written with Python's tarfile and gzip;
  * its detached signature, as the update server publishes it beside the
    installer under the installer's address followed by ".sig": the 64 bytes
    r || s (big-endian, low s) of ECDSA over secp256k1 of the SHA-256 digest
    of the installer's bytes, made with the test build's update signing key.
    The private half is SHA-256("Tessaro update test key"), public knowledge
    held only by this script; its public half is TS_UPDATE_PUBKEY of
    config/test-maker.cmake, written here as "publicKey" to compare. The
    nonce is random: a new run gives another signature, same meaning;
  * a signature of the same form by another key (SHA-256("Tessaro other
    key")), which the update key must not accept.
"""

import base64
import gzip
import hashlib
import io
import json
import tarfile

from cryptography.hazmat.primitives import hashes, serialization
from cryptography.hazmat.primitives.asymmetric import ec, utils

N = 0xFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFEBAAEDCE6AF48A03BBFD25E8CD0364141


def key(phrase):
    return ec.derive_private_key(int.from_bytes(hashlib.sha256(phrase).digest(), "big"), ec.SECP256K1())


def sign(private, data):
    r, s = utils.decode_dss_signature(private.sign(data, ec.ECDSA(hashes.SHA256())))
    if s > N // 2:
        s = N - s
    return r.to_bytes(32, "big") + s.to_bytes(32, "big")


def tar_gz(files):
    raw = io.BytesIO()
    with tarfile.open(fileobj=raw, mode="w", format=tarfile.USTAR_FORMAT) as tar:
        for name, content in files:
            info = tarfile.TarInfo(name)
            info.size = len(content)
            info.mtime = 1700000000
            tar.addfile(info, io.BytesIO(content))
    return gzip.compress(raw.getvalue(), mtime=0)


def ar(members):
    out = b"!<arch>\n"
    for name, content in members:
        header = b"%-16s%-12d%-6d%-6d%-8s%-10d`\n" % (name.encode(), 1700000000, 0, 0, b"100644", len(content))
        out += header + content + (b"\n" if len(content) % 2 else b"")
    return out


control = (b"Package: tessaro-test\nVersion: 3.4.0\nArchitecture: amd64\n"
           b"Maintainer: Tessaro tests <tests@invalid>\nDescription: installer fixture\n")
package = ar([
    ("debian-binary", b"2.0\n"),
    ("control.tar.gz", tar_gz([("./control", control)])),
    ("data.tar.gz", tar_gz([("./usr/share/doc/tessaro-test/README", b"fixture\n")])),
])

update = key(b"Tessaro update test key")
other = key(b"Tessaro other key")
public = update.public_key().public_bytes(serialization.Encoding.X962, serialization.PublicFormat.CompressedPoint)

print(json.dumps({
    "installer": base64.b64encode(package).decode(),
    "signature": base64.b64encode(sign(update, package)).decode(),
    "otherKeySignature": base64.b64encode(sign(other, package)).decode(),
    "publicKey": public.hex(),
}, indent=1))
