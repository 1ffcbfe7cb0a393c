#!/usr/bin/python3
"""A WalletConnect version 1 site (the dApp side) for the program's tests: a
second client of the test relay in its bridge mode, driven by JSON lines on
stdin; one JSON line per answer or event on stdout.

Commands ("op"), each answered with {"op": ..., ...}:
  connect {"url", "ca"}            open the bridge WebSocket (TLS, CA file)
  key     {"key"}                  the session key (hex) of the link
  sub     {"topic"}                a "sub" frame for the topic
  publish {"topic", "message"}     seals the text under the key and sends it
                                   in a "pub" frame; answers "payload"
  frame   {"topic", "type", "payload"}  sends a frame of any content
  raw     {"text"}                 sends the text as it is
  seal    {"message", "iv"?}       a payload object, without the bridge
  open    {"payload"}              "message" (or null) and "padded" (hex)
Every frame from the bridge is reported as {"event": "frame", "topic",
"type", "payload", "message": the opened text or null, "padded"}; text that
is not a frame as {"event": "text", "text"}. The process ends when stdin
closes.
"""

import asyncio
import json
import ssl
import sys

import websockets

import peer_io
import wc1_crypto as c


class Peer:
    def __init__(self):
        self.ws = None
        self.key = None

    def out(self, obj):
        sys.stdout.write(json.dumps(obj, separators=(",", ":")) + "\n")
        sys.stdout.flush()

    def opened(self, payload_text):
        try:
            payload = json.loads(payload_text)
        except ValueError:
            return None, None
        if not isinstance(payload, dict) or self.key is None:
            return None, None
        return c.open_payload(self.key, payload)

    async def receive(self):
        try:
            async for text in self.ws:
                try:
                    msg = json.loads(text)
                except ValueError:
                    msg = None
                if not isinstance(msg, dict):
                    self.out({"event": "text", "text": text})
                    continue
                message, padded = self.opened(msg.get("payload", ""))
                self.out({"event": "frame", "topic": msg.get("topic"), "type": msg.get("type"),
                          "payload": msg.get("payload"), "message": message, "padded": padded})
        except websockets.ConnectionClosed:
            pass
        self.out({"event": "closed"})

    async def handle(self, cmd):
        op = cmd["op"]
        if op == "connect":
            ctx = ssl.create_default_context(cafile=cmd["ca"])
            self.ws = await websockets.connect(cmd["url"], ssl=ctx)
            asyncio.ensure_future(self.receive())
            return {}
        if op == "key":
            self.key = bytes.fromhex(cmd["key"])
            return {}
        if op == "sub":
            await self.ws.send(c.frame(cmd["topic"], "sub", ""))
            return {}
        if op == "publish":
            payload = json.dumps(c.seal(self.key, cmd["message"]), separators=(",", ":"))
            await self.ws.send(c.frame(cmd["topic"], "pub", payload))
            return {"payload": payload}
        if op == "frame":
            await self.ws.send(c.frame(cmd["topic"], cmd["type"], cmd["payload"]))
            return {}
        if op == "raw":
            await self.ws.send(cmd["text"])
            return {}
        if op == "seal":
            iv = bytes.fromhex(cmd["iv"]) if "iv" in cmd else None
            return {"payload": c.seal(self.key, cmd["message"], iv)}
        if op == "open":
            message, padded = c.open_payload(self.key, cmd["payload"])
            return {"message": message, "padded": padded}
        return {"error": "unknown op"}


def main():
    peer_io.serve(lambda loop: Peer())


if __name__ == "__main__":
    main()
