"""Exists for the end-to-end tests only: session buses and bus programs that
never answer, spoken in the D-Bus wire protocol itself (no D-Bus library),
so that nothing on this side answers on its own.

    busstub.py silent <socket>
        listens on <socket> as a session bus would, takes every connection
        and never answers anything; prints "planted" once it listens, and
        runs until it is killed, two minutes at most
    busstub.py hold <socket> <name>
        connects to the bus listening on <socket>, takes <name> there and
        never answers a call to it; prints "planted" once the name is its
        own, and runs until it is killed, two minutes at most
"""

import os
import select
import socket
import struct
import sys
import time


def pad(data, to):
    return data + b"\0" * (-len(data) % to)


def string(data, value):
    data = pad(data, 4)
    encoded = value.encode()
    return data + struct.pack("<I", len(encoded)) + encoded + b"\0"


def field(data, code, kind, value):
    data = pad(data, 8) + bytes([code, 1]) + kind.encode() + b"\0"
    if kind == "g":
        return data + bytes([len(value)]) + value.encode() + b"\0"
    return string(data, value)


def call(serial, destination, path, interface, member, signature="", body=b""):
    # The fields are laid out from the message's start, where their array
    # begins at 16.
    fields = b"\0" * 16
    fields = field(fields, 1, "o", path)
    fields = field(fields, 2, "s", interface)
    fields = field(fields, 3, "s", member)
    fields = field(fields, 6, "s", destination)
    if signature:
        fields = field(fields, 8, "g", signature)
    head = b"l\1\0\1" + struct.pack("<III", len(body), serial, len(fields) - 16) + fields[16:]
    return pad(head, 8) + body


def messages(connection, buffer):
    """Reads whole messages: (type, reply serial, bytes) each."""
    while True:
        while len(buffer) >= 16:
            endian = "<" if buffer[:1] == b"l" else ">"
            body, _, fields = struct.unpack(endian + "III", buffer[4:16])
            total = 16 + fields + (-(16 + fields) % 8) + body
            if len(buffer) < total:
                break
            message, buffer[:] = bytes(buffer[:total]), buffer[total:]
            reply_serial = None
            at = 16
            while at < 16 + fields:
                at += -at % 8
                code, kind = message[at], chr(message[at + 2])
                at += 4
                if kind == "u":
                    at += -at % 4
                    if code == 5:
                        reply_serial = struct.unpack(endian + "I", message[at:at + 4])[0]
                    at += 4
                elif kind in "so":
                    at += -at % 4
                    at += 4 + struct.unpack(endian + "I", message[at:at + 4])[0] + 1
                elif kind == "g":
                    at += 1 + message[at] + 1
                else:
                    break
            yield message[1], reply_serial, message
        chunk = connection.recv(65536)
        if not chunk:
            return
        buffer += chunk


def answer_to(connection, buffer, serial):
    for kind, reply_serial, message in messages(connection, buffer):
        if reply_serial == serial:
            if kind == 3:
                sys.exit("the bus refused: %r" % message)
            return message
    sys.exit("the bus went")


def hold(path, name):
    connection = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    connection.connect(path)
    connection.sendall(b"\0AUTH EXTERNAL " + str(os.getuid()).encode().hex().encode() + b"\r\n")
    buffer = bytearray()
    while b"\r\n" not in buffer:
        chunk = connection.recv(4096)
        if not chunk:
            sys.exit("the bus went")
        buffer += chunk
    line, _, rest = bytes(buffer).partition(b"\r\n")
    if not line.startswith(b"OK "):
        sys.exit("the bus refused: %r" % line)
    buffer = bytearray(rest)
    connection.sendall(b"BEGIN\r\n")
    bus = ("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus")
    connection.sendall(call(1, *bus, "Hello"))
    answer_to(connection, buffer, 1)
    # Not queued: the name is this program's, or the test fails.
    connection.sendall(call(2, *bus, "RequestName", "su", pad(string(b"", name), 4) + struct.pack("<I", 4)))
    reply = answer_to(connection, buffer, 2)
    if struct.unpack("<I", reply[-4:])[0] != 1:
        sys.exit("%s is not this program's" % name)
    print("planted", flush=True)
    deadline = time.monotonic() + 120
    # Everything that comes is read and left unanswered.
    while time.monotonic() < deadline:
        ready, _, _ = select.select([connection], [], [], 1)
        if ready and not connection.recv(65536):
            return


def silent(path):
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    server.bind(path)
    server.listen(8)
    print("planted", flush=True)
    taken = []
    deadline = time.monotonic() + 120
    while time.monotonic() < deadline:
        ready, _, _ = select.select([server] + taken, [], [], 1)
        for one in ready:
            if one is server:
                client, _ = server.accept()
                taken.append(client)
            elif not one.recv(65536):
                taken.remove(one)
                one.close()


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "silent":
        silent(sys.argv[2])
    elif len(sys.argv) == 4 and sys.argv[1] == "hold":
        hold(sys.argv[2], sys.argv[3])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
