"""Exists for the end-to-end tests only: the client of the driver a test
build of tessaro opens when TESSARO_TEST_DRIVER names a socket path
(app/main/TSTestDriver.h). One JSON object per line each way; every request
is answered at once, and waiting for the program is done here (wait,
wait_find).

    from tsdriver import Driver
    d = Driver(path)
    d.wait_find("passField")
    d.click_name("passField")
    d.type("secret")
    d.key("Return")

Handles are the driver's ids ("h1", …); every method taking one also takes
the dictionary find answers. Python's standard library only.
"""

import json
import os
import socket
import time


class DriverError(Exception):
    """The driver's answer to a request it could not carry out; str() is
    its error text ("not found", "gone", …)."""


def _handle(value):
    if isinstance(value, dict):
        return value["handle"]
    return value


class Driver:
    def __init__(self, path, timeout=30):
        """Connects to the driver's socket, trying again until it exists
        and listens (the program may still be starting)."""
        self.path = path
        self._next = 1
        deadline = time.monotonic() + timeout
        last = None
        while True:
            sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            try:
                sock.connect(path)
                break
            except OSError as error:
                sock.close()
                last = error
                if time.monotonic() > deadline:
                    raise DriverError(f"no driver at {path}: {last}") from None
                time.sleep(0.1)
        self._sock = sock
        self._file = sock.makefile("rwb")

    def close(self):
        try:
            self._file.close()
        finally:
            self._sock.close()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def request(self, op, **fields):
        """Sends one request and answers its result; raises DriverError
        with the driver's text when it fails. Fields of None are left out."""
        return self._exchange(op, {k: v for k, v in fields.items() if v is not None})

    def _exchange(self, op, fields):
        ident = self._next
        self._next += 1
        message = dict(fields, id=ident, op=op)
        self._file.write(json.dumps(message).encode() + b"\n")
        self._file.flush()
        while True:
            line = self._file.readline()
            if not line:
                raise DriverError(f"the driver closed the connection during {op}")
            reply = json.loads(line)
            if reply.get("id") == ident:
                break
        if not reply.get("ok"):
            raise DriverError(reply.get("error", "failed"))
        return reply.get("result")

    # --- One method per operation ---

    def windows(self):
        return self.request("windows")

    def application(self):
        """The program's name, desktop file name and platform."""
        return self.request("application")

    def find(self, objectName, within=None, visibleOnly=True, index=0):
        return self.request("find", objectName=objectName, within=_handle(within) if within else None,
                            visibleOnly=visibleOnly, index=index)

    def findAll(self, objectName, within=None, visibleOnly=True):
        return self.request("findAll", objectName=objectName, within=_handle(within) if within else None,
                            visibleOnly=visibleOnly)

    find_all = findAll

    def get(self, handle, property):
        return self.request("get", handle=_handle(handle), property=property)

    def set(self, handle, property, value):
        # A value of None is sent as null, not left out.
        return self._exchange("set", {"handle": _handle(handle), "property": property, "value": value})

    def call(self, handle, method, *args):
        return self.request("call", handle=_handle(handle), method=method, args=list(args))

    def eval(self, expression, handle=None):
        return self.request("eval", expression=expression, handle=_handle(handle) if handle else None)

    def click(self, handle, x=None, y=None, button="left", modifiers=()):
        return self.request("click", handle=_handle(handle), x=x, y=y, button=button, modifiers=list(modifiers))

    def type(self, text):
        return self.request("type", text=text)

    def key(self, key, modifiers=()):
        return self.request("key", key=key, modifiers=list(modifiers))

    def focus(self, handle):
        return self.request("focus", handle=_handle(handle))

    def grab(self, path, handle=None):
        return self.request("grab", path=os.path.abspath(path), handle=_handle(handle) if handle else None)

    def texts(self, within=None, picture=None, contrast=None, covered=False):
        """Every visible text as drawn (textcheck.py reads them); with the
        path of a picture of the window just grabbed, each text's ground in
        it, and with that of a contrast script (the tests' harness's
        Contrast.js) its contrast on that ground; with covered, what is
        drawn over each too ("coveredBy")."""
        return self.request("texts", within=_handle(within) if within else None,
                            picture=os.path.abspath(picture) if picture else None,
                            contrast=os.path.abspath(contrast) if contrast else None,
                            covered=covered or None)

    def controls(self):
        """Every control a user can reach, with what cuts it off and, for a
        field, what covers its text's room (textcheck.py reads them)."""
        return self.request("controls")

    def trustCa(self, file):
        return self.request("trustCa", file=os.path.abspath(file))

    trust_ca = trustCa

    def wcSettings(self, relayUrl, projectId=None, verifyUrl=None):
        return self.request("wcSettings", relayUrl=relayUrl, projectId=projectId, verifyUrl=verifyUrl)

    wc_settings = wcSettings

    def quit(self):
        return self.request("quit")

    # --- Waiting ---

    def wait(self, fn, timeout=60, what="the condition"):
        """Calls fn every 0.1 s until it answers something true, and answers
        that; a DriverError from fn counts as not yet. Raises DriverError
        naming `what` (and the last error) after `timeout` seconds; a
        callable `what` is asked then, so that it tells the state at the
        timeout rather than at the start."""
        deadline = time.monotonic() + timeout
        last = None
        while True:
            try:
                value = fn()
                if value:
                    return value
            except DriverError as error:
                last = error
            if time.monotonic() > deadline:
                detail = f" (last: {last})" if last else ""
                named = what() if callable(what) else what
                raise DriverError(f"timed out after {timeout} s waiting for {named}{detail}")
            time.sleep(0.1)

    def wait_find(self, objectName, timeout=60, **kw):
        """The object of that name once it exists and is visible."""
        kw.setdefault("visibleOnly", True)

        def found():
            result = self.find(objectName, **kw)
            return result if result["visible"] else None

        return self.wait(found, timeout=timeout, what=f"{objectName} to show")

    def click_name(self, objectName, timeout=60, **kw):
        """Waits for the object of that name to show and clicks its centre."""
        return self.click(self.wait_find(objectName, timeout=timeout), **kw)

    def text_of(self, objectName, **kw):
        """The text property of the visible object of that name."""
        return self.get(self.find(objectName, **kw), "text")
