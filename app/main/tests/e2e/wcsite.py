"""This module exists for the end-to-end tests only: the client of tswcsite
(app/walletconnect/tests/tswcsite.cpp), the WalletConnect relay and site a
walk pairs the real program with.

    with WcSite(tool_path) as site:            # or ca_file=..., verify_url=...
        # the driver: trustCa {file: site.ca_file}, then
        # wcSettings site.settings ({relayUrl, projectId, verifyUrl})
        link = site.pairing_link()
        ...paste the link into the program...
        site.propose(1, "Walk site", "https://walk.example", "")
        answer = site.settle()                 # {"reply": ..., "settle": ...}

Keyword arguments become the tool's options (ca_file -> --ca-file FILE). A
request the tool refuses raises WcSiteError with its text; so does a tool
that ends or stays silent. Python's standard library only.
"""

import json
import queue
import subprocess
import threading


class WcSiteError(Exception):
    """What the tool answered instead of a result, or why it gave none."""


class WcSite:
    def __init__(self, tool_path, ready_timeout=30, **args):
        command = [str(tool_path)]
        for name, value in args.items():
            command += ["--" + name.replace("_", "-"), str(value)]
        ready = self._start(command, ready_timeout)
        self.relay_url = ready["relayUrl"]
        self.project_id = ready["projectId"]
        self.verify_url = ready["verifyUrl"]
        # The authority the relay's certificate chains to.
        self.ca_file = ready.get("caFile")
        # What the program's WalletConnect is to be given (the driver's
        # wcSettings).
        self.settings = {"relayUrl": self.relay_url, "projectId": self.project_id, "verifyUrl": self.verify_url}

    def _start(self, command, ready_timeout, env=None):
        """Starts a site speaking the tool's lines; its ready line."""
        # stderr stays the caller's: the tool's and the site's complaints
        # land in the test's log.
        self._process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                         text=True, encoding="utf-8", bufsize=1, env=env)
        self._lines = queue.Queue()
        self._next_id = 0
        threading.Thread(target=self._read, daemon=True).start()
        try:
            return self._line(ready_timeout, "its ready line")
        except WcSiteError:
            self._end()
            raise

    def _read(self):
        for line in self._process.stdout:
            self._lines.put(line)
        self._lines.put(None)

    def _line(self, timeout, what):
        try:
            line = self._lines.get(timeout=timeout)
        except queue.Empty:
            raise WcSiteError("tswcsite sent no %s within %s s" % (what, timeout)) from None
        if line is None:
            # Its stdout closes as it ends; the exit code follows at once.
            try:
                code = self._process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                code = None
            raise WcSiteError("tswcsite ended (exit code %s) before %s" % (code, what))
        return json.loads(line)

    def call(self, op, timeout=60, **fields):
        """One request; its result, or WcSiteError with the tool's text."""
        if self._process.poll() is not None:
            raise WcSiteError("tswcsite has ended (exit code %s)" % self._process.returncode)
        self._next_id += 1
        request = dict(fields, id=self._next_id, op=op)
        self._process.stdin.write(json.dumps(request, separators=(",", ":")) + "\n")
        self._process.stdin.flush()
        answer = self._line(timeout, "an answer to " + op)
        if answer.get("id") != self._next_id:
            raise WcSiteError("tswcsite answered %r to request %d" % (answer, self._next_id))
        if not answer.get("ok"):
            raise WcSiteError(answer.get("error", "no error text"))
        return answer.get("result")

    # One method per op of the tool; the JSON-RPC ids are the site's own.

    def pairing_link(self):
        """A fresh pairing the site listens on, as the link a user pastes."""
        return self.call("pairingLink")

    def propose(self, rpc_id, name, url, icon=""):
        """The site asks for a session on Ethereum's main network."""
        return self.call("propose", rpcId=rpc_id, name=name, url=url, icon=icon)

    def settle(self):
        """{reply, settle} as the site read them once the wallet answered;
        no settle after a refusal; {} when no answer came."""
        return self.call("settle", timeout=90)

    def request(self, rpc_id, method, params):
        """A session request; params as JSON text or as the list or dict."""
        if not isinstance(params, str):
            params = json.dumps(params)
        return self.call("request", rpcId=rpc_id, method=method, params=params)

    def next_answer(self, timeout_ms=60000):
        """The next message the site heard, {tag, topic, message}; {} when
        none came in time."""
        return self.call("nextAnswer", timeout=timeout_ms / 1000 + 30, timeoutMs=timeout_ms)

    def session_topic(self):
        return self.call("sessionTopic")

    def site_events(self, event, count=1, timeout_ms=60000):
        """The site's events of a kind ("session_deleted"), after waiting
        for `count` of them."""
        return self.call("siteEvents", timeout=timeout_ms / 1000 + 30, event=event, count=count,
                         timeoutMs=timeout_ms)

    def published_tags(self, topic):
        """The tags of every message published on `topic`, client by client."""
        return self.call("publishedTags", topic=topic)

    def complaints(self):
        """Deletes the site could not match, each told once."""
        return self.call("complaints")

    def deliver_again(self, topic, tag):
        """The relay delivers the last message with `tag` on `topic` once
        more; the number of clients it went to."""
        return self.call("deliverAgain", topic=topic, tag=tag)

    def drop_wallet(self):
        """The relay stops taking connections and drops the wallet's
        without a close; the sites stay connected. The number dropped."""
        return self.call("dropWallet")

    def refuse_wallet(self, ms, how):
        """For `ms` milliseconds the relay refuses the wallet, as one that
        restarts or sheds load does: it drops the wallet's connection and
        closes each new one before answering anything there, with 1013 at
        once (how "1013") or by a drop once its first request came (how
        "drop"). The number of connections dropped."""
        return self.call("refuseWallet", ms=ms, how=how)

    def listen_again(self):
        """The relay takes connections again, on the same port."""
        return self.call("listenAgain")

    def keccak(self, hex_bytes):
        return self.call("keccak", hex=hex_bytes)

    def recover_personal_signer(self, message, signature):
        """The 40 lower-case hex digits of an EIP-191 message's signer."""
        return self.call("recoverPersonalSigner", message=message, signature=signature)

    def stop(self):
        """Ends the tool; its exit code."""
        if self._process.poll() is None:
            try:
                self.call("stop", timeout=20)
            except (WcSiteError, OSError):
                pass
        return self._end()

    def _end(self):
        try:
            if self._process.stdin:
                self._process.stdin.close()
        except OSError:
            pass
        try:
            self._process.wait(timeout=20)
        except subprocess.TimeoutExpired:
            self._process.kill()
            self._process.wait()
        return self._process.returncode

    close = stop

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()
        return False
