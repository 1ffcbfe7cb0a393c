#!/usr/bin/python3
"""Self-test of the local HTTPS test double (testserver.py).

Run: /usr/bin/python3 -m unittest discover -s devicelib/webservice/tests/server -p 'test_*.py'
(or /usr/bin/python3 devicelib/webservice/tests/server/test_testserver.py).
"""

import base64
import email.utils
import http.client
import json
import os
import socket
import ssl
import subprocess
import sys
import tempfile
import threading
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SERVER = os.path.join(HERE, "testserver.py")


class Server:
    """The server as a child process, the way the C++ helper runs it."""

    def __init__(self, *args):
        self.proc = subprocess.Popen([sys.executable, SERVER, *args],
                                     stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        line = self.proc.stdout.readline()
        if not line:
            self.proc.wait(5)
            raise RuntimeError("server did not start")
        self.info = json.loads(line)

    def control(self, method, path, body=None, timeout=10):
        conn = http.client.HTTPConnection("127.0.0.1", self.info["controlPort"], timeout=timeout)
        try:
            data = json.dumps(body).encode() if body is not None else None
            conn.request(method, path, body=data)
            resp = conn.getresponse()
            return resp.status, json.loads(resp.read())
        finally:
            conn.close()

    def script(self, script):
        status, _ = self.control("POST", "/script", script)
        assert status == 200, status

    # The default bound is one only a hang reaches.
    def log(self, at_least=0, wait_ms=60000):
        _, obj = self.control("GET", "/log?atLeast=%d&waitMs=%d" % (at_least, wait_ms),
                              timeout=wait_ms / 1000 + 10)
        return obj["requests"]

    def tls_context(self, ca_file=None):
        return ssl.create_default_context(cafile=ca_file or self.info["caFile"])

    def request(self, method, path, body=None, headers=None, port=None, host="127.0.0.1",
                ctx=None, timeout=10):
        conn = http.client.HTTPSConnection(host, port or self.info["port"], timeout=timeout,
                                           context=ctx or self.tls_context())
        try:
            conn.request(method, path, body=body, headers=headers or {})
            resp = conn.getresponse()
            return resp.status, dict(resp.getheaders()), resp.read()
        finally:
            conn.close()

    def close(self):
        self.proc.stdin.close()
        if self.proc.poll() is None:
            try:
                self.proc.wait(5)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        self.proc.stdout.close()


class SharedServerTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = Server()

    @classmethod
    def tearDownClass(cls):
        cls.server.close()

    def setUp(self):
        self.server.control("POST", "/reset")
        self.server.script({"routes": []})

    def test_ready_line_names_loopback_ports_and_ca(self):
        info = self.server.info
        self.assertEqual(info["host"], "127.0.0.1")
        ports = {info["port"], info["untrustedPort"], info["controlPort"], info["closedPort"]}
        self.assertEqual(len(ports), 4)
        self.assertTrue(os.path.isfile(info["caFile"]))
        self.assertTrue(os.path.isfile(info["untrustedCaFile"]))
        status, obj = self.server.control("GET", "/info")
        self.assertEqual((status, obj), (200, info))

    def test_replies_follow_attempts_then_repeat_the_last(self):
        self.server.script({"routes": [{"method": "GET", "path": "/v1/status", "replies": [
            {"status": 500, "body": "busy"},
            {"status": 200, "json": {"ok": True}}]}]})
        got = [self.server.request("GET", "/v1/status?x=1") for _ in range(3)]
        self.assertEqual([g[0] for g in got], [500, 200, 200])
        self.assertEqual(got[0][2], b"busy")
        self.assertEqual(json.loads(got[1][2]), {"ok": True})
        self.assertEqual(got[1][1]["Content-Type"], "application/json")
        # Another method on the same path is a different route: the default.
        self.assertEqual(self.server.request("POST", "/v1/status", body=b"{}")[0], 404)
        log = self.server.log()
        self.assertEqual([(e["attempt"], e["status"]) for e in log],
                         [(1, 500), (2, 200), (3, 200), (1, 404)])

    def test_body_contains_picks_among_routes_of_one_path(self):
        self.server.script({"routes": [
            {"path": "/b", "bodyContains": "\"token\"", "replies": [{"status": 200, "body": "token"}]},
            {"path": "/b", "replies": [{"status": 200, "body": "chain"}]}]})
        answers = [self.server.request("POST", "/b", body=body)[2]
                   for body in (b'{"token":1}', b'{"chain":1}', b"", '{"token":"\u00e9"}'.encode())]
        self.assertEqual(answers, [b"token", b"chain", b"chain", b"token"])
        # Not text: the script is refused.
        status, _ = self.server.control("POST", "/script", {"routes": [
            {"path": "/b", "bodyContains": 1, "replies": [{"status": 200}]}]})
        self.assertEqual(status, 400)

    def test_query_contains_picks_among_routes_of_one_path(self):
        # An explorer's API puts the question in the query of one path.
        self.server.script({"routes": [
            {"method": "GET", "path": "/api", "queryContains": "action=tokennfttx",
             "replies": [{"status": 200, "body": "nft"}]},
            {"method": "GET", "path": "/api", "replies": [{"status": 200, "body": "other"}]}]})
        answers = [self.server.request("GET", path)[2]
                   for path in ("/api?module=account&action=tokennfttx&page=1", "/api?action=txlist", "/api")]
        self.assertEqual(answers, [b"nft", b"other", b"other"])
        status, _ = self.server.control("POST", "/script", {"routes": [
            {"path": "/api", "queryContains": ["x"], "replies": [{"status": 200}]}]})
        self.assertEqual(status, 400)

    def test_script_replaced_resets_attempts(self):
        script = {"routes": [{"path": "/a", "replies": [{"status": 503}, {"status": 201}]}]}
        self.server.script(script)
        self.assertEqual(self.server.request("GET", "/a")[0], 503)
        self.server.script(script)
        self.assertEqual(self.server.request("POST", "/a", body=b"1")[0], 503)

    def test_429_with_retry_after_seconds_and_http_date(self):
        self.server.script({"routes": [
            {"path": "/limited", "replies": [{"status": 429, "headers": {"Retry-After": "2"}}]},
            {"path": "/dated", "replies": [{"status": 429, "retryAfterDateSeconds": 3}]}]})
        status, headers, _ = self.server.request("GET", "/limited")
        self.assertEqual((status, headers["Retry-After"]), (429, "2"))
        status, headers, _ = self.server.request("GET", "/dated")
        self.assertEqual(status, 429)
        when = email.utils.parsedate_to_datetime(headers["Retry-After"]).timestamp()
        # HTTP dates carry whole seconds, so the value lands 2 to 3 s ahead.
        self.assertTrue(1.5 <= when - time.time() <= 3.5, headers["Retry-After"])
        self.assertTrue(headers["Retry-After"].endswith(" GMT"))

    def test_trusted_listener_verifies_by_ip_and_by_name(self):
        self.server.script({"routes": [{"path": "/", "replies": [{"body": "hello"}]}]})
        self.assertEqual(self.server.request("GET", "/")[2], b"hello")
        self.assertEqual(self.server.request("GET", "/", host="localhost")[2], b"hello")

    def test_untrusted_twin_fails_verification_with_the_run_ca(self):
        self.server.script({"routes": [{"path": "/", "replies": [{"body": "twin"}]}]})
        with self.assertRaises(ssl.SSLCertVerificationError):
            self.server.request("GET", "/", port=self.server.info["untrustedPort"])
        # Also not trusted by the system store.
        with self.assertRaises(ssl.SSLCertVerificationError):
            self.server.request("GET", "/", port=self.server.info["untrustedPort"],
                                ctx=ssl.create_default_context())
        # The twin does serve: its own CA reaches it, and the log says which listener.
        ctx = self.server.tls_context(self.server.info["untrustedCaFile"])
        self.assertEqual(self.server.request("GET", "/", port=self.server.info["untrustedPort"],
                                             ctx=ctx)[2], b"twin")
        self.assertEqual([e["listener"] for e in self.server.log()], ["untrusted"])

    def test_closed_port_refuses(self):
        with self.assertRaises(ConnectionRefusedError):
            socket.create_connection(("127.0.0.1", self.server.info["closedPort"]), timeout=5)

    def test_log_records_arrival_time_query_headers_and_body(self):
        self.server.script({"routes": [{"method": "POST", "path": "/rpc",
                                        "replies": [{"status": 200, "body": "{}"}]}]})
        body = b'{"id":1}\n\xff'
        before = self.server.log()
        self.assertEqual(before, [])
        self.server.request("POST", "/rpc?key=abc&b=2", body=body,
                            headers={"Content-Type": "application/json", "X-Token": "t"})
        self.server.request("POST", "/rpc", body=b"second")
        log = self.server.log(at_least=2)
        self.assertEqual(len(log), 2)
        first = log[0]
        self.assertEqual((first["method"], first["path"], first["query"]),
                         ("POST", "/rpc", "key=abc&b=2"))
        headers = {k.lower(): v for k, v in first["headers"]}
        self.assertEqual(headers["content-type"], "application/json")
        self.assertEqual(headers["x-token"], "t")
        self.assertEqual(headers["content-length"], str(len(body)))
        self.assertEqual(base64.b64decode(first["bodyBase64"]), body)
        self.assertEqual(first["body"], '{"id":1}\n\ufffd')
        self.assertEqual(log[1]["body"], "second")
        self.assertGreater(first["timeMs"], 0)
        self.assertLessEqual(first["timeMs"], log[1]["timeMs"])
        self.assertLess(first["seq"], log[1]["seq"])

    def test_log_wait_returns_when_entries_arrive_or_times_out(self):
        start = time.monotonic()
        self.assertEqual(self.server.log(at_least=1, wait_ms=200), [])
        self.assertGreaterEqual(time.monotonic() - start, 0.15)

    def test_delay_and_dropped_connection(self):
        self.server.script({"routes": [
            {"path": "/slow", "replies": [{"delayMs": 800, "body": "late"}]},
            {"path": "/drop", "replies": [{"close": True}]}]})
        with self.assertRaises((socket.timeout, TimeoutError)):
            self.server.request("GET", "/slow", timeout=0.3)
        with self.assertRaises(http.client.RemoteDisconnected):
            self.server.request("GET", "/drop")
        log = self.server.log(at_least=2)
        self.assertEqual(sorted((e["path"], e["status"]) for e in log),
                         [("/drop", 0), ("/slow", 200)])

    def test_reset_leaves_out_requests_still_being_answered(self):
        # A delayed reply of an earlier test must not land in the next
        # test's log once its delay is over.
        self.server.script({"routes": [
            {"path": "/slow", "replies": [{"delayMs": 800, "body": "late"}]},
            {"path": "/quick", "replies": [{"body": "now"}]}]})
        answered = {}
        client = threading.Thread(
            target=lambda: answered.update(slow=self.server.request("GET", "/slow")))
        client.start()
        try:
            _, obj = self.server.control("GET", "/log?inFlightAtLeast=1&waitMs=5000")
            self.assertEqual((obj["requests"], obj["inFlight"]), ([], 1))
            self.server.control("POST", "/reset")
            # The new log counts only what arrives after the reset.
            _, obj = self.server.control("GET", "/log")
            self.assertEqual(obj["inFlight"], 0)
            self.assertEqual(self.server.request("GET", "/quick")[2], b"now")
        finally:
            client.join()
        # Still answered; the entry was dropped before the answer went out.
        self.assertEqual(answered["slow"][2], b"late")
        _, obj = self.server.control("GET", "/log")
        self.assertEqual([e["path"] for e in obj["requests"]], ["/quick"])
        self.assertEqual(obj["inFlight"], 0)

    def test_binary_body_and_chunked_upload(self):
        self.server.script({"routes": [{"path": "/bin", "replies": [
            {"bodyBase64": "AAEC/w==", "headers": {"Content-Type": "application/octet-stream"}}]}]})
        conn = http.client.HTTPSConnection("127.0.0.1", self.server.info["port"], timeout=10,
                                           context=self.server.tls_context())
        conn.request("POST", "/bin", body=iter([b"ab", b"cd"]),
                     headers={"Transfer-Encoding": "chunked"}, encode_chunked=True)
        resp = conn.getresponse()
        self.assertEqual(resp.read(), b"\x00\x01\x02\xff")
        conn.close()
        self.assertEqual(self.server.log(at_least=1)[0]["body"], "abcd")

    def test_chunked_reply(self):
        self.server.script({"routes": [{"path": "/stream", "replies": [
            {"body": "abcdefg", "chunkBytes": 3}]}]})
        conn = http.client.HTTPSConnection("127.0.0.1", self.server.info["port"], timeout=10,
                                           context=self.server.tls_context())
        try:
            conn.request("GET", "/stream")
            resp = conn.getresponse()
            self.assertEqual(resp.getheader("Transfer-Encoding"), "chunked")
            self.assertIsNone(resp.getheader("Content-Length"))
            self.assertEqual(resp.read(), b"abcdefg")
        finally:
            conn.close()
        status, _ = self.server.control("POST", "/script", {"routes": [
            {"path": "/x", "replies": [{"chunkBytes": 0}]}]})
        self.assertEqual(status, 400)

    def test_bad_script_is_refused_and_keeps_the_old_one(self):
        self.server.script({"routes": [{"path": "/k", "replies": [{"status": 202}]}]})
        for bad in ({"routes": [{"path": "/k"}]},
                    {"routes": [{"path": "/k", "replies": [{"status": "x"}]}]},
                    {"routes": "no"}):
            status, obj = self.server.control("POST", "/script", bad)
            self.assertEqual(status, 400, bad)
        self.assertEqual(self.server.request("GET", "/k")[0], 202)


class LifetimeTest(unittest.TestCase):
    def test_exits_when_stdin_closes(self):
        server = Server()
        server.proc.stdin.close()
        self.assertEqual(server.proc.wait(5), 0)
        server.close()
        with self.assertRaises(ConnectionRefusedError):
            socket.create_connection(("127.0.0.1", server.info["port"]), timeout=5)
        self.assertFalse(os.path.exists(server.info["caFile"]))

    def test_exits_after_lifetime(self):
        server = Server("--lifetime", "0.3")
        self.assertEqual(server.proc.wait(5), 0)
        server.close()

    def test_stop_over_control(self):
        server = Server()
        self.assertEqual(server.control("POST", "/stop")[0], 200)
        self.assertEqual(server.proc.wait(5), 0)
        server.close()

    def test_request_cap_stops_the_server(self):
        server = Server("--max-requests", "1")
        try:
            self.assertEqual(server.request("GET", "/")[0], 404)
            with self.assertRaises((http.client.RemoteDisconnected, ConnectionError)):
                server.request("GET", "/")
            self.assertEqual(server.proc.wait(5), 0)
        finally:
            server.close()

    def test_script_file_loaded_at_start(self):
        with tempfile.NamedTemporaryFile("w", suffix=".json", delete=False) as f:
            json.dump({"routes": [], "default": {"status": 418, "body": "teapot"}}, f)
        try:
            server = Server("--script", f.name)
            try:
                self.assertEqual(server.request("GET", "/any")[:1], (418,))
            finally:
                server.close()
        finally:
            os.unlink(f.name)


if __name__ == "__main__":
    unittest.main()
