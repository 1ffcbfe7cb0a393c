"""Exists for the end-to-end tests only: other-account.sh's plants, played
by another local account (the uid given, through setpriv) where the test
runs as root.

    other-account.py plant <folder> <log>
        makes <folder>/tessaro (mode 0777), serves "tsrevent" in it, holds
        the lock on "TESSARO.event" and writes to <log> whatever reaches the
        socket; prints "planted" once all is in place, and keeps them until
        it is killed, two minutes at most
    other-account.py serve <socket> <log>
        serves <socket> alone, the same way
    other-account.py note <socket> <log>
        listens on <socket>, answers nothing and writes to <log> one line
        "connection" for every connection made to it, then what that
        connection sent, if anything; prints "planted" once it listens,
        and runs until it is killed, two minutes at most
    other-account.py connect <socket>
        prints what connecting to <socket> gives: "connected" or the error
    other-account.py send <socket> <text>
        writes <text> to <socket>: a mark after which a server's log holds
        everything sent before it
    other-account.py hold <folder> <log> <go>
        played by the program's own user in the place of a running program:
        holds the lock on <folder>/TESSARO.event and serves
        <folder>/tsrevent with no room for one more connection (one of its
        own takes the only place), so that a second start waits to connect;
        prints "planted", and once the file <go> is there takes the
        connections and writes to <log> what reaches it
    other-account.py semaphore <key file>
        makes <key file> where it is missing and, under the key the system
        derives from it (ftok, "Q"), a semaphore every account may use, of
        value 0, with a thread of its own waiting on it; prints "planted",
        and keeps them until it is killed, two minutes at most, removing
        both then (the semaphore outlives its maker otherwise)
    other-account.py keyfile <key file>
        played by the program's own user: makes <key file> anew, as often
        as it takes for no semaphore to be under the key the system derives
        from it (ftok, "Q": 16 bits of its inode), so that another one's can
        be made there
    other-account.py watch <needle> <log> <stop>
        reads every process's command line (/proc/<pid>/cmdline) over and
        over and writes to <log> each one that holds the bytes of the file
        <needle>, with its pid first (the needle itself is on no command
        line); prints "planted" once the first round is done, and ends once
        the file <stop> is there
"""

import ctypes
import errno
import fcntl
import os
import select
import signal
import socket
import sys
import threading
import time


def serve(path, log):
    server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    server.bind(path)
    os.chmod(path, 0o777)
    server.listen(8)
    return server


def run(server, log):
    print("planted", flush=True)
    deadline = time.monotonic() + 120
    while time.monotonic() < deadline:
        ready, _, _ = select.select([server], [], [], 1)
        if not ready:
            continue
        client, _ = server.accept()
        client.settimeout(5)
        data = b""
        try:
            while chunk := client.recv(4096):
                data += chunk
        except OSError:
            pass
        client.close()
        if data:
            with open(log, "ab") as f:
                f.write(data + b"\n")


class SemBuf(ctypes.Structure):
    _fields_ = [("sem_num", ctypes.c_ushort), ("sem_op", ctypes.c_short), ("sem_flg", ctypes.c_short)]


def plant_semaphore(path):
    libc = ctypes.CDLL(None, use_errno=True)
    libc.ftok.argtypes = [ctypes.c_char_p, ctypes.c_int]
    made = not os.path.lexists(path)
    ipc_creat, ipc_excl, ipc_rmid = 0o1000, 0o2000, 0
    for _ in range(50):
        if made:
            # A file of a new inode: the one just freed would be taken
            # again, and its key with it.
            fresh = path + ".fresh"
            os.close(os.open(fresh, os.O_RDWR | os.O_CREAT | os.O_EXCL, 0o644))
            os.rename(fresh, path)
        key = libc.ftok(os.fsencode(path), ord("Q"))
        if key == -1:
            sys.exit("ftok: " + os.strerror(ctypes.get_errno()))
        semaphore = libc.semget(key, 1, 0o666 | ipc_creat | ipc_excl)
        if semaphore != -1:
            break
        error = ctypes.get_errno()
        # The key of a file the system derives from 16 bits of its inode:
        # one made here may name another semaphore left in the system, and a
        # new file is made until one does not.
        if error != errno.EEXIST or not made:
            sys.exit("semget: " + os.strerror(error))
    else:
        sys.exit("semget: no free key")
    # Ended by the test's kill as by the time: what it made goes.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    try:
        # A new semaphore's value is 0: whoever asks for it waits, after
        # this thread.
        wait = SemBuf(0, -1, 0)
        threading.Thread(target=lambda: libc.semop(semaphore, ctypes.byref(wait), 1), daemon=True).start()
        print("planted", flush=True)
        time.sleep(120)
    finally:
        libc.semctl(semaphore, 0, ipc_rmid)
        if made:
            os.unlink(path)


def main():
    what = sys.argv[1]
    if what == "plant":
        folder, log = sys.argv[2], sys.argv[3]
        own = os.path.join(folder, "tessaro")
        os.mkdir(own)
        os.chmod(own, 0o777)
        lock = os.open(os.path.join(own, "TESSARO.event"), os.O_RDWR | os.O_CREAT, 0o666)
        fcntl.flock(lock, fcntl.LOCK_EX)
        run(serve(os.path.join(own, "tsrevent"), log), log)
    elif what == "hold":
        folder, log, go = sys.argv[2], sys.argv[3], sys.argv[4]
        lock = os.open(os.path.join(folder, "TESSARO.event"), os.O_RDWR | os.O_CREAT, 0o600)
        fcntl.flock(lock, fcntl.LOCK_EX)
        path = os.path.join(folder, "tsrevent")
        if os.path.lexists(path):
            os.unlink(path)
        server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        server.bind(path)
        server.listen(0)
        filler = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        filler.connect(path)
        deadline = time.monotonic() + 120
        print("planted", flush=True)
        while not os.path.exists(go) and time.monotonic() < deadline:
            time.sleep(0.05)
        waiting, _ = server.accept()
        waiting.close()
        filler.close()
        run(server, log)
    elif what == "watch":
        with open(sys.argv[2], "rb") as f:
            needle = f.read().strip()
        log, stop = sys.argv[3], sys.argv[4]
        rounds = 0
        deadline = time.monotonic() + 240
        while not os.path.exists(stop) and time.monotonic() < deadline:
            for entry in os.listdir("/proc"):
                if not entry.isdigit():
                    continue
                try:
                    with open("/proc/" + entry + "/cmdline", "rb") as f:
                        line = f.read()
                except OSError:
                    continue
                if needle in line:
                    with open(log, "ab") as f:
                        f.write(entry.encode() + b" " + line.replace(b"\0", b" ") + b"\n")
            rounds += 1
            if rounds == 1:
                print("planted", flush=True)
    elif what == "keyfile":
        path = sys.argv[2]
        libc = ctypes.CDLL(None, use_errno=True)
        libc.ftok.argtypes = [ctypes.c_char_p, ctypes.c_int]
        for _ in range(50):
            fresh = path + ".fresh"
            os.close(os.open(fresh, os.O_RDWR | os.O_CREAT | os.O_EXCL, 0o600))
            os.rename(fresh, path)
            if libc.semget(libc.ftok(os.fsencode(path), ord("Q")), 0, 0) == -1:
                return
        sys.exit("no free key for " + path)
    elif what == "semaphore":
        plant_semaphore(sys.argv[2])
    elif what == "note":
        path, log = sys.argv[2], sys.argv[3]
        server = serve(path, log)
        print("planted", flush=True)
        deadline = time.monotonic() + 120
        while time.monotonic() < deadline:
            ready, _, _ = select.select([server], [], [], 1)
            if not ready:
                continue
            client, _ = server.accept()
            with open(log, "a") as f:
                f.write("connection\n")
            client.settimeout(5)
            data = b""
            try:
                while chunk := client.recv(4096):
                    data += chunk
            except OSError:
                pass
            client.close()
            if data:
                with open(log, "ab") as f:
                    f.write(data + b"\n")
    elif what == "serve":
        run(serve(sys.argv[2], sys.argv[3]), sys.argv[3])
    elif what == "connect":
        client = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        try:
            client.connect(sys.argv[2])
            print("connected")
        except OSError as error:
            print(error.strerror)
    elif what == "send":
        client = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        client.connect(sys.argv[2])
        client.sendall(sys.argv[3].encode())
        client.close()
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
