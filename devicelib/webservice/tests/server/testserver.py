#!/usr/bin/python3
"""Local HTTPS test double for the web-service clients.

One process serves:
  * a trusted HTTPS listener whose leaf certificate (127.0.0.1 and localhost)
    is signed by a certificate authority made fresh for this run;
  * an untrusted twin: the same replies behind a certificate from a second,
    unrelated authority, so peer verification against the first one fails;
  * a plain-HTTP control listener to script replies and read the request log;
  * a closed port: bound but never listening, so connections are refused.

Everything binds 127.0.0.1 only. When ready, one JSON line goes to stdout:
  {"host": "127.0.0.1", "port": N, "untrustedPort": M, "controlPort": C,
   "closedPort": P, "caFile": "...", "untrustedCaFile": "...", "pid": ...}
Nothing else is written to stdout afterwards.

The process stops by itself when its stdin reaches end of file (the parent
went away), when its lifetime runs out (--lifetime, seconds), after
--max-requests requests, or on POST /stop to the control port.

Script (JSON, from --script FILE or POST /script):
  {"routes": [
     {"method": "GET", "path": "/v1/status",
      "replies": [{"status": 500, "body": "busy"},
                  {"status": 200, "json": {"ok": true}}]}],
   "default": {"status": 404, "body": "no route"}}
A route matches the method ("*" or absent: any) and the path without its
query, and, when it has bodyContains, only a request whose body (as UTF-8)
holds that text, when it has queryContains, only a request whose query (as
sent, without the "?") holds that text; the first route that matches answers. Attempt n of a route
gets replies[n-1]; later attempts get the last reply (attempts are counted
per method and path, whichever route answers). A reply holds:
  status (default 200), headers (object of name to text), one of body (text),
  json (any JSON value, sent compact with Content-Type application/json unless
  headers set one) or bodyBase64; delayMs (wait before answering, for client
  time-outs); close (true: drop the connection without an answer);
  retryAfterDateSeconds (adds Retry-After as an HTTP date that many seconds
  from the moment of the answer, RFC 9110 section 10.2.3); chunkBytes (send
  the body with chunked transfer coding in chunks of that many bytes, RFC 9112
  section 7.1, so the client learns its length only at the end);
  chunkDelayMs (with chunkBytes: a pause after each chunk, so that a slow
  client still reads the body in several parts).

Control endpoints (plain HTTP on controlPort):
  GET  /info                       the ready line again
  POST /script                     replace the routes, reset attempt counters
  POST /reset                      clear the log and the attempt counters; a
                                   request that arrived before the reset and
                                   is still being answered (a delayed reply)
                                   belongs to the log that was cleared, so it
                                   is not recorded in the new one
  GET  /log[?atLeast=N&inFlightAtLeast=M&waitMs=T&since=S]
                                   {"requests": [...], "inFlight": K}: the
                                   request log (with since, only the entries
                                   whose seq is above S, which atLeast then
                                   counts) and the number of requests
                                   received since the last reset but not yet
                                   recorded (waiting for their delay); with
                                   atLeast or inFlightAtLeast, waits up to
                                   T ms (default 5000) for N entries and M
                                   such requests
  POST /stop                       stop the server
Each log entry: seq, timeMs (monotonic milliseconds since the server started,
taken when the request head has been read), listener ("trusted" or
"untrusted"), method, path, query, headers (list of [name, value] in arrival
order), body (UTF-8, invalid bytes replaced), bodyBase64, attempt (per route
key), status (answered; 0 when the connection was dropped).
"""

import argparse
import base64
import datetime
import email.utils
import http.server
import json
import os
import shutil
import socket
import socketserver
import ssl
import sys
import tempfile
import threading
import time
import urllib.parse

from cryptography import x509
from cryptography.hazmat.primitives import hashes, serialization
from cryptography.hazmat.primitives.asymmetric import ec
from cryptography.x509.oid import ExtendedKeyUsageOID, NameOID
import ipaddress

HOST = "127.0.0.1"
MAX_BODY = 16 * 1024 * 1024
# A script may carry replies of tens of megabytes (a long history).
MAX_SCRIPT = 128 * 1024 * 1024
SOCKET_TIMEOUT = 30.0


# ---------------------------------------------------------------------------
# Certificates


def _name(common_name):
    return x509.Name([x509.NameAttribute(NameOID.COMMON_NAME, common_name)])


def _write_key(path, key):
    with open(path, "wb") as f:
        f.write(key.private_bytes(serialization.Encoding.PEM,
                                  serialization.PrivateFormat.PKCS8,
                                  serialization.NoEncryption()))


def _write_cert(path, cert):
    with open(path, "wb") as f:
        f.write(cert.public_bytes(serialization.Encoding.PEM))


def make_authority(directory, label):
    """A fresh CA and a leaf for 127.0.0.1/localhost signed by it.

    Returns (ca_file, leaf_cert_file, leaf_key_file)."""
    now = datetime.datetime.now(datetime.timezone.utc)
    not_before = now - datetime.timedelta(hours=1)
    not_after = now + datetime.timedelta(days=2)

    ca_key = ec.generate_private_key(ec.SECP256R1())
    ca_name = _name("Tessaro test CA " + label)
    ca_cert = (x509.CertificateBuilder()
               .subject_name(ca_name).issuer_name(ca_name)
               .public_key(ca_key.public_key())
               .serial_number(x509.random_serial_number())
               .not_valid_before(not_before).not_valid_after(not_after)
               .add_extension(x509.BasicConstraints(ca=True, path_length=0), critical=True)
               .add_extension(x509.KeyUsage(digital_signature=True, content_commitment=False,
                                            key_encipherment=False, data_encipherment=False,
                                            key_agreement=False, key_cert_sign=True,
                                            crl_sign=True, encipher_only=False,
                                            decipher_only=False), critical=True)
               .add_extension(x509.SubjectKeyIdentifier.from_public_key(ca_key.public_key()),
                              critical=False)
               .sign(ca_key, hashes.SHA256()))

    leaf_key = ec.generate_private_key(ec.SECP256R1())
    leaf_cert = (x509.CertificateBuilder()
                 .subject_name(_name("localhost")).issuer_name(ca_name)
                 .public_key(leaf_key.public_key())
                 .serial_number(x509.random_serial_number())
                 .not_valid_before(not_before).not_valid_after(not_after)
                 .add_extension(x509.BasicConstraints(ca=False, path_length=None), critical=True)
                 .add_extension(x509.SubjectAlternativeName([
                     x509.DNSName("localhost"),
                     x509.IPAddress(ipaddress.ip_address(HOST))]), critical=False)
                 .add_extension(x509.ExtendedKeyUsage([ExtendedKeyUsageOID.SERVER_AUTH]),
                                critical=False)
                 .add_extension(x509.AuthorityKeyIdentifier.from_issuer_public_key(
                     ca_key.public_key()), critical=False)
                 .sign(ca_key, hashes.SHA256()))

    ca_file = os.path.join(directory, label + "-ca.pem")
    cert_file = os.path.join(directory, label + "-leaf.pem")
    key_file = os.path.join(directory, label + "-leaf-key.pem")
    _write_cert(ca_file, ca_cert)
    _write_cert(cert_file, leaf_cert)
    _write_key(key_file, leaf_key)
    return ca_file, cert_file, key_file


# ---------------------------------------------------------------------------
# Shared state: script, attempt counters, log


class State:
    def __init__(self, max_requests):
        self.lock = threading.Lock()
        self.log_changed = threading.Condition(self.lock)
        self.routes = []
        self.default = {"status": 404, "body": "no route"}
        self.bodies = {}
        self.attempts = {}
        self.log = []
        self.seq = 0
        # Counts resets: a request records its entry only into the log of
        # the generation it arrived in, and is in flight only in that one.
        self.generation = 0
        self.in_flight = 0
        self.total = 0
        self.max_requests = max_requests
        self.start = time.monotonic_ns()
        self.stopping = threading.Event()

    def now_ms(self):
        return (time.monotonic_ns() - self.start) / 1e6

    def load_script(self, script):
        routes = script.get("routes", [])
        if not isinstance(routes, list):
            raise ValueError("routes must be a list")
        for r in routes:
            if not isinstance(r, dict) or not isinstance(r.get("path"), str):
                raise ValueError("each route needs a path")
            for text in ("bodyContains", "queryContains"):
                if not isinstance(r.get(text, ""), str):
                    raise ValueError(text + " must be text")
            replies = r.get("replies")
            if not isinstance(replies, list) or not replies:
                raise ValueError("each route needs a non-empty replies list")
            for reply in replies:
                _check_reply(reply)
        default = script.get("default", {"status": 404, "body": "no route"})
        _check_reply(default)
        # Each body is made once, here: a long history's JSON takes the
        # encoder more than half a second, which every request for it would
        # otherwise wait before its first byte, and the client under test
        # would be timed with it.
        bodies = {id(reply): _reply_bytes(reply) for r in routes for reply in r["replies"]}
        bodies[id(default)] = _reply_bytes(default)
        with self.lock:
            self.routes = routes
            self.default = default
            self.bodies = bodies
            self.attempts = {}

    def body(self, reply):
        """The bytes of a reply take() gave, and whether they are JSON."""
        # A reply of a script loaded since is still alive, so no reply of
        # the new one shares its id.
        with self.lock:
            made = self.bodies.get(id(reply))
        return made if made is not None else _reply_bytes(reply)

    def reset(self):
        with self.lock:
            self.log = []
            self.attempts = {}
            self.generation += 1
            self.in_flight = 0
            self.log_changed.notify_all()

    def take(self, method, path, body=b"", query=""):
        """Pick the reply for this request and count the attempt; the
        request is in flight until record() is called for it.

        Returns (reply, attempt, over_cap, generation)."""
        with self.lock:
            self.total += 1
            over_cap = self.total > self.max_requests
            self.in_flight += 1
            self.log_changed.notify_all()
            generation = self.generation
            text = body.decode("utf-8", errors="replace")
            for r in self.routes:
                m = r.get("method", "*")
                if r.get("bodyContains", "") not in text or r.get("queryContains", "") not in query:
                    continue
                if r["path"] == path and (m == "*" or m.upper() == method):
                    key = (m.upper(), path)
                    n = self.attempts.get(key, 0) + 1
                    self.attempts[key] = n
                    replies = r["replies"]
                    return replies[min(n, len(replies)) - 1], n, over_cap, generation
            key = (method, path)
            n = self.attempts.get(key, 0) + 1
            self.attempts[key] = n
            return self.default, n, over_cap, generation

    def record(self, entry, generation):
        with self.lock:
            if generation == self.generation:
                self.in_flight -= 1
                self.seq += 1
                entry["seq"] = self.seq
                self.log.append(entry)
            self.log_changed.notify_all()

    def snapshot(self, at_least, wait_ms, in_flight_at_least=0, since=0):
        deadline = time.monotonic() + wait_ms / 1000.0

        def after():
            # The log is in sequence order: its tail past `since`.
            first = len(self.log)
            while first > 0 and self.log[first - 1]["seq"] > since:
                first -= 1
            return self.log[first:]
        with self.lock:
            while ((len(after()) < at_least or self.in_flight < in_flight_at_least)
                   and not self.stopping.is_set()):
                left = deadline - time.monotonic()
                if left <= 0:
                    break
                self.log_changed.wait(min(left, 0.25))
            return list(after()), self.in_flight


def _check_reply(reply):
    if not isinstance(reply, dict):
        raise ValueError("a reply must be an object")
    status = reply.get("status", 200)
    if not isinstance(status, int) or not 100 <= status <= 999:
        raise ValueError("status must be an integer from 100 to 999")
    headers = reply.get("headers", {})
    if not isinstance(headers, dict) or not all(isinstance(v, str) for v in headers.values()):
        raise ValueError("headers must map names to text")
    if "bodyBase64" in reply:
        base64.b64decode(reply["bodyBase64"], validate=True)
    chunk = reply.get("chunkBytes", 1)
    if not isinstance(chunk, int) or chunk < 1:
        raise ValueError("chunkBytes must be a positive integer")


def _reply_bytes(reply):
    if "json" in reply:
        return json.dumps(reply["json"], separators=(",", ":")).encode("utf-8"), True
    if "bodyBase64" in reply:
        return base64.b64decode(reply["bodyBase64"]), False
    return reply.get("body", "").encode("utf-8"), False


# ---------------------------------------------------------------------------
# Servers


class _Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = False
    request_queue_size = 64

    def __init__(self, handler, state, listener, tls_context=None):
        self.state = state
        self.listener = listener
        self.tls_context = tls_context
        super().__init__((HOST, 0), handler)

    def server_bind(self):
        # The base class resolves the host name; nothing here needs it.
        self.socket.bind(self.server_address)
        self.server_address = self.socket.getsockname()
        self.server_name = HOST
        self.server_port = self.server_address[1]

    def verify_request(self, request, client_address):
        # Bound to loopback already; refuse anything else all the same.
        return ipaddress.ip_address(client_address[0]).is_loopback

    def finish_request(self, request, client_address):
        # The TLS handshake runs in the connection's own thread, so a client
        # that connects and stalls cannot hold up the accepting loop.
        request.settimeout(SOCKET_TIMEOUT)
        if self.tls_context is not None:
            try:
                request = self.tls_context.wrap_socket(request, server_side=True)
            except (ssl.SSLError, OSError):
                return
        try:
            self.RequestHandlerClass(request, client_address, self)
        finally:
            if request is not None and self.tls_context is not None:
                try:
                    request.close()
                except OSError:
                    pass

    def handle_error(self, request, client_address):
        # Clients that drop connections on purpose are part of the tests.
        pass


class ServiceHandler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    server_version = "TessaroTestServer"
    sys_version = ""

    def log_message(self, fmt, *args):
        pass

    def _read_body(self):
        if "chunked" in self.headers.get("Transfer-Encoding", "").lower():
            data = bytearray()
            while True:
                line = self.rfile.readline(1024)
                size = int(line.split(b";")[0].strip() or b"0", 16)
                if size == 0:
                    while self.rfile.readline(1024) not in (b"\r\n", b"\n", b""):
                        pass
                    return bytes(data)
                if len(data) + size > MAX_BODY:
                    raise ValueError("body too large")
                data += self.rfile.read(size)
                self.rfile.readline(1024)
        length = int(self.headers.get("Content-Length", "0") or "0")
        if length < 0 or length > MAX_BODY:
            raise ValueError("bad body length")
        return self.rfile.read(length) if length else b""

    def _serve(self):
        state = self.server.state
        arrival = state.now_ms()
        try:
            body = self._read_body()
        except (ValueError, OSError):
            self.close_connection = True
            self.send_error(400)
            return
        split = urllib.parse.urlsplit(self.path)
        method = self.command.upper()
        reply, attempt, over_cap, generation = state.take(method, split.path, body, split.query)
        entry = {
            "timeMs": round(arrival, 3),
            "listener": self.server.listener,
            "method": method,
            "path": split.path,
            "query": split.query,
            "headers": [[k, v] for k, v in self.headers.items()],
            "body": body.decode("utf-8", errors="replace"),
            "bodyBase64": base64.b64encode(body).decode("ascii"),
            "attempt": attempt,
            "status": 0,
        }
        if over_cap:
            state.record(entry, generation)
            self.close_connection = True
            state.stopping.set()
            return
        delay = reply.get("delayMs", 0)
        if delay and state.stopping.wait(delay / 1000.0):
            state.record(entry, generation)
            self.close_connection = True
            return
        if reply.get("close"):
            state.record(entry, generation)
            self.close_connection = True
            try:
                self.connection.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass
            return
        status = reply.get("status", 200)
        entry["status"] = status
        state.record(entry, generation)
        data, is_json = state.body(reply)
        headers = dict(reply.get("headers", {}))
        if "retryAfterDateSeconds" in reply:
            headers["Retry-After"] = email.utils.formatdate(
                time.time() + reply["retryAfterDateSeconds"], usegmt=True)
        names = {k.lower() for k in headers}
        if is_json and "content-type" not in names:
            headers["Content-Type"] = "application/json"
        chunk = reply.get("chunkBytes", 0)
        self.send_response_only(status)
        self.send_header("Date", self.date_time_string())
        for k, v in headers.items():
            self.send_header(k, v)
        if chunk:
            self.send_header("Transfer-Encoding", "chunked")
        elif "content-length" not in names:
            self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        if method != "HEAD":
            if chunk:
                pause = reply.get("chunkDelayMs", 0) / 1000.0
                for at in range(0, len(data), chunk):
                    part = data[at:at + chunk]
                    self.wfile.write(b"%x\r\n" % len(part) + part + b"\r\n")
                    if pause:
                        self.wfile.flush()
                        time.sleep(pause)
                self.wfile.write(b"0\r\n\r\n")
            else:
                self.wfile.write(data)
        self.wfile.flush()

    do_GET = do_POST = do_PUT = do_DELETE = do_PATCH = do_HEAD = do_OPTIONS = _serve


class ControlHandler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.0"

    def log_message(self, fmt, *args):
        pass

    def _answer(self, status, obj):
        data = json.dumps(obj).encode("utf-8")
        self.send_response(status)
        self.send_header("Content-Type", "application/json")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def do_GET(self):
        split = urllib.parse.urlsplit(self.path)
        if split.path == "/info":
            self._answer(200, self.server.info)
        elif split.path == "/log":
            q = urllib.parse.parse_qs(split.query)
            try:
                at_least = int(q.get("atLeast", ["0"])[0])
                in_flight_at_least = int(q.get("inFlightAtLeast", ["0"])[0])
                wait_ms = int(q.get("waitMs", ["5000"])[0])
                since = int(q.get("since", ["0"])[0])
            except ValueError:
                self._answer(400, {"error": "bad query"})
                return
            log, in_flight = self.server.state.snapshot(at_least, wait_ms, in_flight_at_least, since)
            self._answer(200, {"requests": log, "inFlight": in_flight})
        else:
            self._answer(404, {"error": "unknown"})

    def do_POST(self):
        state = self.server.state
        path = urllib.parse.urlsplit(self.path).path
        length = int(self.headers.get("Content-Length", "0") or "0")
        if length < 0 or length > (MAX_SCRIPT if path == "/script" else MAX_BODY):
            self._answer(400, {"error": "bad length"})
            return
        body = self.rfile.read(length) if length else b""
        if path == "/script":
            try:
                state.load_script(json.loads(body.decode("utf-8")))
            except (ValueError, TypeError, AttributeError) as e:
                self._answer(400, {"error": str(e)})
                return
            self._answer(200, {"ok": True})
        elif path == "/reset":
            state.reset()
            self._answer(200, {"ok": True})
        elif path == "/stop":
            self._answer(200, {"ok": True})
            state.stopping.set()
        else:
            self._answer(404, {"error": "unknown"})


def _tls_context(cert_file, key_file):
    ctx = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    ctx.minimum_version = ssl.TLSVersion.TLSv1_2
    ctx.load_cert_chain(cert_file, key_file)
    return ctx


def _watch_stdin(state):
    try:
        while True:
            chunk = os.read(sys.stdin.fileno(), 4096)
            if not chunk:
                break
    except OSError:
        pass
    state.stopping.set()


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--script", help="JSON script file loaded at start")
    parser.add_argument("--lifetime", type=float, default=300.0,
                        help="seconds before the server stops by itself (default 300)")
    parser.add_argument("--max-requests", type=int, default=10000,
                        help="stop after this many service requests (default 10000)")
    args = parser.parse_args(argv)

    state = State(args.max_requests)
    if args.script:
        with open(args.script, "rb") as f:
            state.load_script(json.loads(f.read().decode("utf-8")))

    workdir = tempfile.mkdtemp(prefix="tessaro-testserver-")
    servers = []
    closed = None
    try:
        ca_file, cert, key = make_authority(workdir, "trusted")
        other_ca_file, other_cert, other_key = make_authority(workdir, "untrusted")

        trusted = _Server(ServiceHandler, state, "trusted", _tls_context(cert, key))
        untrusted = _Server(ServiceHandler, state, "untrusted",
                            _tls_context(other_cert, other_key))
        control = _Server(ControlHandler, state, "control")
        servers = [trusted, untrusted, control]

        # Bound but never listening: Linux answers a SYN with a reset, and the
        # port stays ours, so no other process can take it during the run.
        closed = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        closed.bind((HOST, 0))

        info = {
            "host": HOST,
            "port": trusted.server_port,
            "untrustedPort": untrusted.server_port,
            "controlPort": control.server_port,
            "closedPort": closed.getsockname()[1],
            "caFile": ca_file,
            "untrustedCaFile": other_ca_file,
            "pid": os.getpid(),
        }
        control.info = info

        for s in servers:
            threading.Thread(target=s.serve_forever, kwargs={"poll_interval": 0.1},
                             daemon=True).start()
        threading.Thread(target=_watch_stdin, args=(state,), daemon=True).start()

        sys.stdout.write(json.dumps(info) + "\n")
        sys.stdout.flush()

        state.stopping.wait(args.lifetime)
        state.stopping.set()
    finally:
        with state.lock:
            state.log_changed.notify_all()
        for s in servers:
            s.shutdown()
            s.server_close()
        if closed is not None:
            closed.close()
        shutil.rmtree(workdir, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
