#!/usr/bin/env python3
"""A picture server for gallery pages: serves one PNG drawn here at
/picture.png on 127.0.0.1, on a port the system picks, written to the file
named by the first argument once it listens. It ends on GET /quit, or by
itself after the seconds of the second argument (default 120), so that a
page that fails never leaves it behind."""

import http.server
import struct
import sys
import threading
import zlib


def png(size=192):
    # A teal disc with an orange ring on a dark ground: easy to tell apart
    # from anything the interface draws itself.
    rows = []
    c = size / 2
    for y in range(size):
        row = bytearray([0])
        for x in range(size):
            d = ((x - c) ** 2 + (y - c) ** 2) ** 0.5
            if d < size * 0.30:
                px = (0x1f, 0xb5, 0xa8)
            elif d < size * 0.42:
                px = (0xf2, 0x8c, 0x28)
            else:
                px = (0x20, 0x24, 0x30)
            row += bytes(px)
        rows.append(bytes(row))
    raw = b"".join(rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xffffffff)

    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")


PICTURE = png()


class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        if self.path == "/picture.png":
            self.send_response(200)
            self.send_header("Content-Type", "image/png")
            self.send_header("Content-Length", str(len(PICTURE)))
            self.end_headers()
            self.wfile.write(PICTURE)
            return
        if self.path == "/quit":
            self.send_response(200)
            self.send_header("Content-Length", "0")
            self.end_headers()
            threading.Thread(target=self.server.shutdown, daemon=True).start()
            return
        self.send_error(404)

    def log_message(self, *args):
        pass


def main():
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    lifetime = float(sys.argv[2]) if len(sys.argv) > 2 else 120.0
    timer = threading.Timer(lifetime, server.shutdown)
    timer.daemon = True
    timer.start()
    with open(sys.argv[1], "w") as out:
        out.write(str(server.server_address[1]))
    server.serve_forever()


if __name__ == "__main__":
    main()
