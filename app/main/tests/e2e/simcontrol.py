"""For the end-to-end tests only: the client of the preloaded scene device's
control channel (libtse2edevice.so, tests/e2e/device/E2eDevice.cpp).

The program started with TESSARO_SIM_CONTROL=<socket path> serves one JSON
object per line each way on that Unix-domain socket. Each method below is
one operation; an operation the device refuses raises SimControlError with
its text.

    from simcontrol import SimControl, post_script
    sim = SimControl(path)               # waits for the socket (timeout)
    post_script(control_port, sim.servicesScript())
    plugged = sim.plug("Second", locked=True)   # {"path", "uniqueId"}
    sim.displayed(plugged["path"])       # addresses shown on the device
"""

import contextlib
import json
import socket
import subprocess
import time
import urllib.request


class SimControlError(Exception):
    """An operation the device refused; the message is its reason."""


class SimControl:
    def __init__(self, path, timeout=30.0):
        """Connects to the socket, waiting up to `timeout` seconds for the
        program to make it."""
        deadline = time.monotonic() + timeout
        while True:
            sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            try:
                sock.connect(path)
                break
            except OSError:
                sock.close()
                if time.monotonic() >= deadline:
                    raise
                time.sleep(0.05)
        sock.settimeout(timeout)
        self._sock = sock
        self._file = sock.makefile("rwb")
        self._next = 0

    def close(self):
        self._file.close()
        self._sock.close()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def call(self, op, **args):
        """One request; answers its result or raises SimControlError."""
        self._next += 1
        request = dict(args, id=self._next, op=op)
        self._file.write(json.dumps(request).encode() + b"\n")
        self._file.flush()
        line = self._file.readline()
        if not line:
            raise SimControlError("the control channel closed")
        reply = json.loads(line)
        if reply.get("id") != self._next:
            raise SimControlError("a reply to another request: %r" % reply)
        if not reply.get("ok"):
            raise SimControlError(reply.get("error", "refused"))
        return reply.get("result")

    # Devices.
    def plug(self, name=None, uniqueId=None, locked=False, profile="scene", wallets=None):
        """Plugs a scene device; {"path", "uniqueId"}. A locked one opens
        for the global password "scene password"; every wallet's password
        is "scene wallet password". wallets: the names of the scene wallets
        it keeps (all when None, none for [])."""
        args = {"profile": profile, "locked": locked}
        if wallets is not None:
            args["wallets"] = list(wallets)
        if name is not None:
            args["name"] = name
        if uniqueId is not None:
            args["uniqueId"] = uniqueId
        return self.call("plug", **args)

    def unplug(self, path):
        return self.call("unplug", path=path)

    def unplugAfter(self, path, ins):
        """The device answers the next request of command `ins` whole, and
        is gone at the host's next read (the answer read, not yet acted
        on)."""
        return self.call("unplugAfter", path=path, ins=ins)

    def devices(self):
        """[{"path", "name", "plugged", "openHandles"}] of every simulated
        device (openHandles: the handles the program holds open)."""
        return self.call("devices")

    # What a scene device was asked.
    def displayed(self, path):
        """The addresses the device was asked to show (0x32), in order."""
        return self.call("displayed", path=path)

    def signRequests(self, path):
        return self.call("signRequests", path=path)

    def setSigningHeld(self, path, on):
        return self.call("setSigningHeld", path=path, on=on)

    def setSigningRefused(self, path, on):
        return self.call("setSigningRefused", path=path, on=on)

    def heldSignatures(self, path):
        return self.call("heldSignatures", path=path)

    def release(self, path):
        return self.call("release", path=path)

    def requests(self, path, ins):
        """[{"text", "hex"}] of the device's requests of command `ins`."""
        return self.call("requests", path=path, ins=ins)

    def reply(self, path, ins, status, data=None, hex=None):
        """The answer to every later request of command `ins`: the status
        word and the data as text (data) or as hexadecimal bytes (hex)."""
        args = {"path": path, "ins": ins, "status": status}
        if hex is not None:
            args["hex"] = hex
        else:
            args["data"] = data if data is not None else ""
        return self.call("reply", **args)

    def replyOnce(self, path, ins, status, data=None, hex=None):
        """The answer to the next request of command `ins` only, as
        reply gives it; the device's own answers come after it."""
        args = {"path": path, "ins": ins, "status": status}
        if hex is not None:
            args["hex"] = hex
        else:
            args["data"] = data if data is not None else ""
        return self.call("replyOnce", **args)

    def unplugAtCommand(self, path, ins):
        """The device goes away as the next request of command `ins`
        reaches it, having done nothing of it and answered nothing: a user
        who pulls it out right as the program asks it."""
        return self.call("unplugAtCommand", path=path, ins=ins)

    def firmwareReceived(self, path):
        """{"chunks", "hex"}: the firmware upload's requests after the
        opening one and their data joined (the session's padding kept)."""
        return self.call("firmwareReceived", path=path)

    def personalSignature(self, message):
        """The scene Ethereum key's EIP-191 signature of `message`, r || s
        || v in hexadecimal, as the device answers a site's personal_sign."""
        return self.call("personalSignature", message=message)

    def digestSignature(self, digest_hex):
        """The same key's signature of a 32-byte digest (hexadecimal), r ||
        s || v, as the device answers a site's typed data."""
        return self.call("digestSignature", hex=digest_hex)

    def card(self):
        """[{"name", "wallets"}]: the backups on the microSD card the scene
        devices share, oldest first, with the names of the wallets each
        holds."""
        return self.call("card")

    def servicesScript(self):
        """The routes for the test server (testserver.py's script format):
        node service, explorers and prices for the scene wallets, and the
        update server offering a firmware build."""
        return self.call("servicesScript")

    def tryOutRoutes(self, serviceUrl, sent=()):
        """The routes that go before servicesScript's for a person trying the
        program: price histories, a pending send, stake pools and DReps,
        NFTs (pictures at serviceUrl) and an exchange offer; the Bitcoin
        transactions in `sent` (raw, hex), broadcast since, taken into the
        wallet's history, coins and balance."""
        return self.call("tryOutRoutes", serviceUrl=serviceUrl, sent=list(sent))

    def passwords(self):
        """{"global", "wallet"}: what a locked scene device opens for and
        what its wallets sign with."""
        return self.call("passwords")


@contextlib.contextmanager
def scene_library(preload, path, env):
    """The scene device's library loaded into a process of its own, which
    does nothing else, with its control channel at `path`: the channel of
    what the library knows before the program starts (the services' script,
    the passwords), so that the services answer the program's very first
    requests, which would otherwise fail and show the network as delayed
    for a minute."""
    source = subprocess.Popen(["sleep", "infinity"], env=dict(env, LD_PRELOAD=preload, TESSARO_SIM_CONTROL=path))
    try:
        with SimControl(path, timeout=60) as sim:
            yield sim
    finally:
        source.kill()
        source.wait()


def post_script(control_port, script, host="127.0.0.1"):
    """Hands a script to the test server's control port (POST /script)."""
    request = urllib.request.Request(
        "http://%s:%d/script" % (host, control_port),
        data=json.dumps(script).encode(),
        headers={"Content-Type": "application/json"},
        method="POST")
    with urllib.request.urlopen(request, timeout=10) as answer:
        return answer.read()


def server_log(control_port, at_least=0, wait_ms=60000, host="127.0.0.1", since=0):
    """The test server's request log (GET /log), waiting up to `wait_ms`
    for at least `at_least` entries; with `since`, only the entries logged
    after the one of that sequence number."""
    url = "http://%s:%d/log?atLeast=%d&waitMs=%d&since=%d" % (host, control_port, at_least, wait_ms, since)
    with urllib.request.urlopen(url, timeout=wait_ms / 1000 + 10) as answer:
        return json.loads(answer.read())["requests"]



def server_in_flight(control_port, at_least=1, wait_ms=60000, host="127.0.0.1"):
    """Whether `at_least` requests have reached the test server and wait
    there for their answer (a reply's delayMs), waiting up to `wait_ms` for
    them: a request under way, which the log names only once it is
    answered."""
    url = "http://%s:%d/log?inFlightAtLeast=%d&waitMs=%d" % (host, control_port, at_least, wait_ms)
    with urllib.request.urlopen(url, timeout=wait_ms / 1000 + 10) as answer:
        return json.loads(answer.read())["inFlight"] >= at_least
