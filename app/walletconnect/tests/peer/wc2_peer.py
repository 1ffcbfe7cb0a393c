#!/usr/bin/python3
"""A WalletConnect version 2 site (the dApp side) for the program's tests: a
second client of the test relay, driven by JSON lines on stdin; one JSON line
per answer or event on stdout.

Commands ("op"), each answered with {"op": ..., ...}:
  connect   {"url", "ca"}               open the relay WebSocket (TLS, CA file)
  subscribe {"topic"}                   irn_subscribe; answers "subscription"
  key       {"topic", "key"}            remember a topic's symmetric key (hex)
  keypair   {}                          a fresh X25519 key pair; answers "public"
  agree     {"responder"}               the session key from our private key
                                        and the wallet's "responderPublicKey";
                                        remembers it; answers "symKey", "topic"
  publish   {"topic", "message", "tag"} seals the text with the topic's key
                                        and publishes it; answers "id"
  verify    {"token"}                   checks a relay token's signature
  seal      {"key", "message"}          an envelope, without the relay
  open      {"key", "envelope"}         the opened text, or null
  keccak    {"hex"}                     Keccak-256 of the bytes (pycryptodome),
                                        as "digest" in lower-case hex
Deliveries of the relay are acknowledged at once and reported as
{"event": "delivery", "topic", "tag", "message": the opened text or null}.

The site holds its sessions and pairings as a site's client library does:
a topic whose key came from "key" is a pairing, one from "agree" a session.
A "wc_sessionDelete" or "wc_pairingDelete" it hears ends that session or
pairing ({"event": "session_deleted" or "pairing_deleted", "topic"}); one on
a topic holding no such session or pairing (never one, already ended, or of
the other kind) is what such a library throws on ("No matching key"), and is
reported as {"event": "error", "error"}, which fails the test. A delete the
site publishes itself ends its own session or pairing the same way. Each of
these events comes before the delivery's own event.
The process ends when stdin closes.
"""

import asyncio
import json
import os
import ssl
import sys
import time

import websockets
from Cryptodome.Hash import keccak

import peer_io
import wc2_crypto as c


def method_of(text):
    """The "method" of a JSON-RPC request's text; None for anything else."""
    try:
        message = json.loads(text) if text else None
    except ValueError:
        return None
    return message.get("method") if isinstance(message, dict) else None


class Peer:
    def __init__(self, loop):
        self.loop = loop
        self.ws = None
        self.keys = {}
        self.sessions = set()
        self.pairings = set()
        self.private = None
        self.pending = {}
        self.last_id = 0

    def out(self, obj):
        sys.stdout.write(json.dumps(obj, separators=(",", ":")) + "\n")
        sys.stdout.flush()

    def next_id(self):
        self.last_id = max(int(time.time() * 1000) * 1000, self.last_id + 1)
        return self.last_id

    async def request(self, method, params):
        rid = self.next_id()
        fut = self.loop.create_future()
        self.pending[rid] = fut
        await self.ws.send(json.dumps({"id": rid, "jsonrpc": "2.0", "method": method, "params": params}))
        return rid, await asyncio.wait_for(fut, 20)

    async def receive(self):
        try:
            async for text in self.ws:
                msg = json.loads(text)
                if msg.get("method") == "irn_subscription":
                    await self.ws.send(json.dumps({"id": msg["id"], "jsonrpc": "2.0", "result": True}))
                    data = msg["params"]["data"]
                    key = self.keys.get(data["topic"])
                    opened = c.open_envelope(key, data["message"]) if key else None
                    self.heard(data["topic"], opened)
                    self.out({"event": "delivery", "topic": data["topic"], "tag": data.get("tag"),
                              "message": opened})
                elif msg.get("id") in self.pending:
                    self.pending.pop(msg["id"]).set_result(msg)
        except websockets.ConnectionClosed:
            pass
        self.out({"event": "closed"})

    def ended(self, topic, method):
        """Ends the session or pairing a delete names; False when the topic
        holds none of that kind."""
        held = self.sessions if method == "wc_sessionDelete" else self.pairings
        if topic not in held:
            return False
        held.remove(topic)
        return True

    def heard(self, topic, opened):
        method = method_of(opened)
        if method not in ("wc_sessionDelete", "wc_pairingDelete"):
            return
        if self.ended(topic, method):
            self.out({"event": "session_deleted" if method == "wc_sessionDelete" else "pairing_deleted",
                      "topic": topic})
        else:
            kind = "session" if method == "wc_sessionDelete" else "pairing"
            self.out({"event": "error", "error": "%s on %s, which holds no %s" % (method, topic, kind)})

    async def handle(self, cmd):
        op = cmd["op"]
        if op == "connect":
            ctx = ssl.create_default_context(cafile=cmd["ca"])
            self.ws = await websockets.connect(cmd["url"], ssl=ctx)
            asyncio.ensure_future(self.receive())
            return {}
        if op == "subscribe":
            _, answer = await self.request("irn_subscribe", {"topic": cmd["topic"]})
            return {"subscription": answer.get("result")}
        if op == "key":
            self.keys[cmd["topic"]] = bytes.fromhex(cmd["key"])
            self.pairings.add(cmd["topic"])
            return {}
        if op == "keypair":
            self.private = os.urandom(32)
            return {"public": c.x25519_public(self.private).hex()}
        if op == "agree":
            sym, topic = c.derive(self.private, bytes.fromhex(cmd["responder"]))
            self.keys[topic] = sym
            self.sessions.add(topic)
            return {"symKey": sym.hex(), "topic": topic}
        if op == "publish":
            method = method_of(cmd["message"])
            if method in ("wc_sessionDelete", "wc_pairingDelete"):
                self.ended(cmd["topic"], method)
            envelope = c.seal(self.keys[cmd["topic"]], cmd["message"], os.urandom(12))
            rid, _ = await self.request("irn_publish", {"topic": cmd["topic"], "message": envelope,
                                                        "tag": cmd["tag"], "ttl": 300, "prompt": False})
            return {"id": rid}
        if op == "verify":
            return c.verify_token(cmd["token"])
        if op == "seal":
            return {"envelope": c.seal(bytes.fromhex(cmd["key"]), cmd["message"], os.urandom(12))}
        if op == "open":
            return {"message": c.open_envelope(bytes.fromhex(cmd["key"]), cmd["envelope"])}
        if op == "keccak":
            return {"digest": keccak.new(digest_bits=256, data=bytes.fromhex(cmd["hex"])).hexdigest()}
        return {"error": "unknown op"}


def main():
    peer_io.serve(Peer)


if __name__ == "__main__":
    main()
