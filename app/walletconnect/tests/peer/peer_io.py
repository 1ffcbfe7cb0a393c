"""The JSON-lines loop both test sites share: commands come one per line on
stdin, each answer goes out through the peer's `out` with the command's "op"
added, and an exception becomes an "error" answer that fails the test."""

import asyncio
import json
import sys
import threading


def serve(make_peer):
    """Runs `make_peer(loop)`'s `handle` for every line until stdin closes."""
    loop = asyncio.new_event_loop()
    asyncio.set_event_loop(loop)
    peer = make_peer(loop)
    lines = asyncio.Queue()

    def read_stdin():
        for line in sys.stdin:
            loop.call_soon_threadsafe(lines.put_nowait, line)
        loop.call_soon_threadsafe(lines.put_nowait, None)

    threading.Thread(target=read_stdin, daemon=True).start()

    async def run():
        while True:
            line = await lines.get()
            if line is None:
                return
            if not line.strip():
                continue
            cmd = json.loads(line)
            try:
                answer = await peer.handle(cmd)
            except Exception as e:  # reported to the test, which fails on it
                answer = {"error": repr(e)}
            answer["op"] = cmd["op"]
            peer.out(answer)

    loop.run_until_complete(run())
