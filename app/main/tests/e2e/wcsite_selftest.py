#!/usr/bin/python3
"""This test exists for the end-to-end tests only: tswcsite, run as the walk
runs it, serves a wallet from outside its process. A wallet of this script's
own (the websockets package, pycryptodome's ChaCha20-Poly1305) connects to
the relay the ready line names, trusting the authority it names, listens on
the topic of the pairing link the tool gives, and hears the site's proposal
there, sealed with the link's key; the relay drops that wallet and takes
no connection until it listens again, then refuses it a while (a close
with 1013, a drop) and takes it again. The tool's other answers are checked
against references of their own: Keccak-256's published digest of nothing,
and the address of the secp256k1 key 1, which signs a message here.

    wcsite_selftest.py <tswcsite> <testserver.py>

It runs twice: on the tool's own local services, and on another run of the
local services whose authority and address the tool is given, as the walk
gives it its own.

Exit code 77 (skipped) when a Python package is missing, except under
CI=true, where that fails the test.
"""

import asyncio
import base64
import hashlib
import json
import os
import re
import secrets
import ssl
import subprocess
import sys
import time
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import evmcheck  # noqa: E402
from evmcheck import G, N  # noqa: E402
from wcsite import WcSite, WcSiteError  # noqa: E402

try:
    import websockets
    from Cryptodome.Cipher import ChaCha20_Poly1305
    from cryptography.hazmat.primitives import hashes, serialization
    from cryptography.hazmat.primitives.asymmetric.x25519 import X25519PrivateKey, X25519PublicKey
    from cryptography.hazmat.primitives.kdf.hkdf import HKDF
except ImportError as missing:
    if os.environ.get("CI") == "true":
        print("%s: failed (under CI=true no test may be skipped)" % missing)
        sys.exit(1)
    print("%s: skipped" % missing)
    sys.exit(77)

PROPOSAL_ID = 1700000000000123
# The address of the secp256k1 key 1.
SIGNER = "0x7e5f4552091a69125d5dfcb7b8c2659029395bdf"


def check(condition, what):
    if not condition:
        raise AssertionError(what)


def open_envelope(key, envelope):
    """A type 0 envelope: 0x00, a 12-byte nonce, the sealed text and its tag."""
    raw = base64.b64decode(envelope)
    check(len(raw) > 29 and raw[0] == 0, "an envelope of type 0")
    box = ChaCha20_Poly1305.new(key=key, nonce=raw[1:13])
    return box.decrypt_and_verify(raw[13:-16], raw[-16:]).decode("utf-8")


class Wallet:
    """A wallet's side of the relay, as little as the check needs."""

    def __init__(self, ws):
        self.ws = ws
        self.next_id = 1
        self.heard = []

    async def call(self, method, params):
        rid = self.next_id
        self.next_id += 1
        await self.ws.send(json.dumps({"id": rid, "jsonrpc": "2.0", "method": method, "params": params}))
        while True:
            message = await self.receive()
            if message.get("id") == rid:
                check("result" in message, "the relay took %s: %s" % (method, message))
                return message["result"]

    async def receive(self):
        message = json.loads(await asyncio.wait_for(self.ws.recv(), 10))
        if message.get("method") == "irn_subscription":
            await self.ws.send(json.dumps({"id": message["id"], "jsonrpc": "2.0", "result": True}))
            self.heard.append(message["params"]["data"])
        return message

    async def delivery(self, topic, key):
        """The next delivery on a topic: (tag, opened text)."""
        while True:
            for data in self.heard:
                if data["topic"] == topic:
                    self.heard.remove(data)
                    return data["tag"], open_envelope(key, data["message"])
            await self.receive()

    async def publish(self, topic, key, message, tag):
        nonce = os.urandom(12)
        box = ChaCha20_Poly1305.new(key=key, nonce=nonce)
        sealed, mac = box.encrypt_and_digest(json.dumps(message).encode("utf-8"))
        envelope = base64.b64encode(b"\0" + nonce + sealed + mac).decode("ascii")
        await self.call("irn_publish", {"topic": topic, "message": envelope, "tag": tag, "ttl": 300,
                                        "prompt": False})


def session_key(private, site_public):
    """The session's key and topic the wallet agrees from the proposal."""
    shared = private.exchange(X25519PublicKey.from_public_bytes(site_public))
    sym = HKDF(algorithm=hashes.SHA256(), length=32, salt=b"", info=b"").derive(shared)
    return sym, hashlib.sha256(sym).hexdigest()


async def pair_and_sign(site, topic, key):
    """Connects as a wallet does, hears the proposal on the pairing, settles
    the session the site then reads, and answers the site's request; then
    the relay drops the wallet and takes it back."""
    context = ssl.create_default_context(cafile=site.ca_file)
    url = "%s/?auth=selftest&projectId=%s" % (site.relay_url, site.project_id)
    async with websockets.connect(url, ssl=context) as ws:
        wallet = Wallet(ws)
        check(isinstance(await wallet.call("irn_subscribe", {"topic": topic}), str), "a subscription id")
        tag, text = await wallet.delivery(topic, key)
        proposal = json.loads(text)
        check(tag == 1100, "the proposal's tag: %s" % tag)
        check(proposal.get("method") == "wc_sessionPropose" and proposal.get("id") == PROPOSAL_ID,
              "the site's proposal: " + text)
        params = proposal["params"]
        check(params["proposer"]["metadata"]["name"] == "Walk site"
              and params["proposer"]["metadata"]["icons"] == ["https://walk.example/icon.png"],
              "the site's name and icon: " + text)
        check(params["requiredNamespaces"]["eip155"]["chains"] == ["eip155:1"], "Ethereum's main network: " + text)
        # Nothing was answered yet: the site has heard nothing.
        check(site.next_answer(300) == {}, "no answer heard before the wallet's")

        private = X25519PrivateKey.generate()
        public = private.public_key().public_bytes(serialization.Encoding.Raw, serialization.PublicFormat.Raw)
        sym, session = session_key(private, bytes.fromhex(params["proposer"]["publicKey"]))
        await wallet.publish(topic, key, {"id": PROPOSAL_ID, "jsonrpc": "2.0",
                                          "result": {"relay": {"protocol": "irn"},
                                                     "responderPublicKey": public.hex()}}, 1101)
        accounts = ["eip155:1:" + SIGNER]
        await wallet.publish(session, sym, {"id": 1700000000000456, "jsonrpc": "2.0", "method": "wc_sessionSettle",
                                            "params": {"relay": {"protocol": "irn"},
                                                       "namespaces": {"eip155": {"accounts": accounts}}}}, 1102)
        settled = site.settle()
        check(settled["reply"]["result"]["responderPublicKey"] == public.hex(), "the site read the answer: %s"
              % settled)
        check(settled["settle"]["method"] == "wc_sessionSettle"
              and settled["settle"]["params"]["namespaces"]["eip155"]["accounts"] == accounts,
              "the site read the settlement: %s" % settled)
        check(site.session_topic() == session, "the site's session topic is the agreed one")

        check(isinstance(await wallet.call("irn_subscribe", {"topic": session}), str), "a session subscription")
        site.request(PROPOSAL_ID + 1, "personal_sign", ["0x48656c6c6f", SIGNER])
        tag, text = await wallet.delivery(session, sym)
        request = json.loads(text)
        check(tag == 1108 and request.get("method") == "wc_sessionRequest"
              and request["params"]["chainId"] == "eip155:1"
              and request["params"]["request"] == {"method": "personal_sign", "params": ["0x48656c6c6f", SIGNER]},
              "the site's request: " + text)
        await wallet.publish(session, sym, {"id": request["id"], "jsonrpc": "2.0", "result": "0x" + "ab" * 65}, 1109)
        answer = site.next_answer()
        check(answer.get("tag") == 1109 and answer.get("topic") == session
              and answer["message"] == {"id": PROPOSAL_ID + 1, "jsonrpc": "2.0", "result": "0x" + "ab" * 65},
              "the site heard the wallet's answer: %s" % answer)

        # The relay goes away from the wallet: its connection ends and no
        # new one is taken until the relay listens again.
        check(site.drop_wallet() == 1, "the relay dropped the wallet's one connection")
        try:
            while True:
                await asyncio.wait_for(ws.recv(), 60)
        except websockets.ConnectionClosed:
            pass
    try:
        async with websockets.connect(url, ssl=context, open_timeout=60):
            raise AssertionError("the relay took a connection while away")
    except OSError:
        pass
    site.listen_again()
    async with websockets.connect(url, ssl=context) as ws:
        check(isinstance(await Wallet(ws).call("irn_subscribe", {"topic": session}), str),
              "a subscription on the relay that is back")
        # The relay refuses the wallet a while: this connection is dropped,
        # and each new one closed before anything on it is answered.
        check(site.refuse_wallet(600000, "1013") == 1, "the relay dropped the wallet's one connection")
        await refused(ws)
    async with websockets.connect(url, ssl=context) as ws:
        check(await refused(ws, subscribe=session) == 1013, "a close with 1013 (Try Again Later)")
    check(site.refuse_wallet(2000, "drop") == 0, "no connection of the wallet was open")
    async with websockets.connect(url, ssl=context) as ws:
        check(await refused(ws, subscribe=session) == 1006, "a drop without a close")
    # Once the time is over, a connection is taken again.
    deadline = time.monotonic() + 60
    while True:
        async with websockets.connect(url, ssl=context) as ws:
            if await refused(ws, subscribe=session, answered=True) is None:
                break
        check(time.monotonic() < deadline, "the relay refuses the wallet past its time")


async def refused(ws, subscribe=None, answered=False):
    """The close code of a connection the relay ends without answering
    the subscription sent on it; None when, allowed by `answered`, the
    subscription is answered instead."""
    try:
        if subscribe:
            await ws.send(json.dumps({"id": 1, "jsonrpc": "2.0", "method": "irn_subscribe",
                                      "params": {"topic": subscribe}}))
        while True:
            message = json.loads(await asyncio.wait_for(ws.recv(), 60))
            check(answered and message.get("id") == 1, "the relay answered a refused connection: %s" % message)
            return None
    except websockets.ConnectionClosed:
        return ws.close_code


def personal_sign(private, message):
    """r || s || v (27 or 28) of an EIP-191 personal message, hex."""
    z = int.from_bytes(evmcheck.personal_digest(message.encode()), "big")
    while True:
        k = secrets.randbelow(N - 1) + 1
        point = evmcheck.multiply(k, G)
        r = point[0] % N
        s = pow(k, -1, N) * (z + r * private) % N
        if r and s and point[0] < N:
            return "%064x%064x%02x" % (r, s, 27 + (point[1] & 1))


def serve_a_wallet(site):
    check(re.fullmatch(r"wss://127\.0\.0\.1:\d+", site.relay_url), "the relay's address: " + site.relay_url)
    check(re.fullmatch(r"[0-9a-f]{32}", site.project_id), "a project id: " + site.project_id)
    check(site.ca_file and os.path.isfile(site.ca_file), "the relay's authority: %s" % site.ca_file)

    # No session yet: a request is refused, not lost in silence.
    try:
        site.request(5, "personal_sign", ["0x00", "0x00"])
        raise AssertionError("a request without a session was taken")
    except WcSiteError as e:
        check("no session" in str(e), "the refusal says why: %s" % e)
    try:
        site.call("fly")
        raise AssertionError("an unknown op was taken")
    except WcSiteError as e:
        check("unknown op: fly" in str(e), "the refusal names the op: %s" % e)

    link = site.pairing_link()
    parts = urllib.parse.urlsplit(link)
    check(parts.scheme == "wc", "a wc: link: " + link)
    topic, _, version = parts.path.partition("@")
    query = urllib.parse.parse_qs(parts.query)
    check(version == "2" and query.get("relay-protocol") == ["irn"], "a version 2 link: " + link)
    key = bytes.fromhex(query["symKey"][0])

    check(site.session_topic() == "", "no session topic before settling")
    site.propose(PROPOSAL_ID, "Walk site", "https://walk.example", "https://walk.example/icon.png")
    asyncio.run(pair_and_sign(site, topic, key))
    check(site.complaints() == [], "no complaints")


def main():
    tool, server_script = sys.argv[1], sys.argv[2]
    started = time.monotonic()

    # The tool's own local services sign the relay and stand as the
    # attestation service.
    with WcSite(tool) as site:
        check(site.verify_url.startswith("https://127.0.0.1:"), "the attestation service: " + site.verify_url)
        serve_a_wallet(site)
        check(site.keccak("") == "c5d2460186f7233c927e7db2dcc703c0e500b653ca82273b7bfad8045d85a470",
              "Keccak-256 of nothing")
        signature = personal_sign(1, "Sign in to the walk")
        check(site.recover_personal_signer("Sign in to the walk", signature) == SIGNER[2:], "the signer of key 1")
        try:
            site.recover_personal_signer("Sign in to the walk", "0x1234")
            raise AssertionError("a short signature gave a signer")
        except WcSiteError as e:
            check("signature of 2 bytes" in str(e), "the refusal says why: %s" % e)
        code = site.stop()
    check(code == 0, "tswcsite ended with %s" % code)

    # The walk's local services: the relay presents their leaf, and the
    # attestation service is theirs; without that address the tool refuses.
    services = subprocess.Popen([sys.executable, server_script, "--lifetime", "60"], stdin=subprocess.PIPE,
                                stdout=subprocess.PIPE, text=True)
    try:
        ready = json.loads(services.stdout.readline())
        try:
            WcSite(tool, ca_file=ready["caFile"])
            raise AssertionError("the tool started without an attestation service")
        except WcSiteError as e:
            check("exit code 2" in str(e), "the tool ended at once: %s" % e)
        verify = "https://127.0.0.1:%d" % ready["port"]
        with WcSite(tool, ca_file=ready["caFile"], verify_url=verify) as site:
            check(site.ca_file == ready["caFile"] and site.verify_url == verify,
                  "the ready line names the given services: %s %s" % (site.ca_file, site.verify_url))
            serve_a_wallet(site)
            code = site.stop()
        check(code == 0, "tswcsite ended with %s" % code)
    finally:
        services.stdin.close()
        services.wait(timeout=20)
    print("tswcsite served a wallet out of process in %.1f s" % (time.monotonic() - started))


if __name__ == "__main__":
    main()
