#!/usr/bin/env python3
"""Starts a test build of the program with the simulated device, for a person
who has no device (scripts/run.sh --simulated):

    run-simulated.py <tessaro> <libtse2edevice.so> [program arguments]

The local services play the node service, the explorers, the price and the
update services (devicelib/webservice/tests/server/testserver.py); the
preloaded libtse2edevice.so plays the device with the scene's wallets
(app/main/tests/e2e/device/E2eDevice.cpp), plugged in locked. The program
runs on a profile of its own (settings, data, cache, runtime and temporary
folders in a folder that goes when it ends), so that neither a real profile nor a
running Tessaro meets the simulated device. The device's global password
and the wallet password are printed once the device is plugged in. A
Bitcoin transaction the program broadcasts is taken into the services'
answers (history, unspent outputs, balance) as a node service takes it. The
services stop when the program ends, also on Ctrl-C, and so does the
session bus the program is given where none runs.
"""

import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import threading

here = os.path.dirname(os.path.abspath(__file__))
repo = os.path.dirname(here)
sys.path.insert(0, os.path.join(repo, "app", "main", "tests", "e2e"))
from simcontrol import SimControl, post_script, scene_library, server_log  # noqa: E402

SERVER = os.path.join(repo, "devicelib", "webservice", "tests", "server", "testserver.py")
# The update server's firmware offer: the simulated device runs the build it
# offers anyway, and a try-out should not open on an update.
FIRMWARE_OFFER = "tarvo_fmwr_"
# The services otherwise stop by themselves after five minutes.
LIFETIME = 30 * 86400
# The profile's settings at the first start: the Ethereum wallet's token 0X
# (42 ZRX in the scene) switched on, as its holder switches it on; a token
# shows only then. QSettings' own form: the store's dotted key
# "programSettings.availableCurrencies.<expanded name>" in groups, "~" as
# %7E.
FIRST_SETTINGS = """[programSettings]
availableCurrencies\\ETH%7EERC20%7EE41D2489571D322189246DAFA5EBDE1F4699F498=true
"""


BROADCAST = "/api-live/blockChain/BTC/sendTransaction"


def follow_sends(control_port, sim, service_url, script, base_routes):
    """Takes each Bitcoin transaction the program broadcasts into the
    wallet's history, coins and balance as the services answer them (the
    scene device's routes for what was sent), as a node service does; ends
    with the services."""
    seen, sent = 0, []
    while True:
        try:
            entries = server_log(control_port, at_least=1, wait_ms=30000, since=seen)
        except OSError:
            return
        for entry in entries:
            seen = max(seen, entry["seq"])
            if entry["path"] != BROADCAST or entry["status"] != 200:
                continue
            try:
                sent.append(json.loads(entry["body"])["hexStr"])
            except (ValueError, KeyError, TypeError):
                continue
            script["routes"] = sim.tryOutRoutes(service_url, sent) + base_routes
            try:
                post_script(control_port, script)
            except OSError:
                return


class Stopped(Exception):
    """SIGTERM or SIGHUP: ends the try-out as Ctrl-C does."""

    def __init__(self, signum):
        super().__init__(signum)
        self.signum = signum


def stop(signum, frame):
    raise Stopped(signum)


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    program, preload, arguments = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), sys.argv[3:]
    for signum in (signal.SIGTERM, signal.SIGHUP):
        signal.signal(signum, stop)
    root = tempfile.mkdtemp(prefix="tessaro-simulated-")
    server = process = session_bus = None
    code = 1
    try:
        for sub in ("data", "config/QUENNIC", "cache", "tmp"):
            os.makedirs(os.path.join(root, sub))
        os.makedirs(os.path.join(root, "run"), mode=0o700)
        with open(os.path.join(root, "config", "QUENNIC", "Tessaro.conf"), "w") as f:
            f.write(FIRST_SETTINGS)
        # The services live as long as this end of their input.
        server = subprocess.Popen([sys.executable, SERVER, "--lifetime", str(LIFETIME)],
                                  stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        ready = server.stdout.readline()
        if not ready:
            raise SystemExit("run.sh: the local services did not start")
        services = json.loads(ready)
        # The home and the display stay the user's. The runtime folder is
        # the try-out's own, since the one-instance guard and the program's
        # event socket live there; the session's Wayland socket, bus and
        # sound server, which live in the user's, are named where they are.
        env = dict(os.environ)
        session = os.environ.get("XDG_RUNTIME_DIR", "")
        env["XDG_RUNTIME_DIR"] = os.path.join(root, "run")
        if session:
            wayland = env.get("WAYLAND_DISPLAY", "")
            if wayland and not os.path.isabs(wayland):
                env["WAYLAND_DISPLAY"] = os.path.join(session, wayland)
            bus = os.path.join(session, "bus")
            if "DBUS_SESSION_BUS_ADDRESS" not in env and os.path.exists(bus):
                env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + bus
            sound = os.path.join(session, "pulse", "native")
            if "PULSE_SERVER" not in env and os.path.exists(sound):
                env["PULSE_SERVER"] = "unix:" + sound
        # Without a session bus (a bare X server, a virtual display) Qt
        # would start one through dbus-launch that outlives the try-out:
        # the program gets one of the try-out's own, which ends with it.
        if not env.get("DBUS_SESSION_BUS_ADDRESS"):
            # Ctrl-C reaches the bus too: it is ended after the program.
            session_bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address"],
                                           stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                           stderr=subprocess.DEVNULL, text=True, preexec_fn=lambda: signal.signal(signal.SIGINT, signal.SIG_IGN))
            address = session_bus.stdout.readline().strip()
            if not address:
                raise SystemExit("run.sh: the session bus (dbus-daemon --session) did not start")
            env["DBUS_SESSION_BUS_ADDRESS"] = address
        env.update(XDG_DATA_HOME=os.path.join(root, "data"), XDG_CONFIG_HOME=os.path.join(root, "config"),
                   XDG_CACHE_HOME=os.path.join(root, "cache"), TMPDIR=os.path.join(root, "tmp"),
                   TESSARO_TEST_CA_FILE=services["caFile"], TESSARO_TEST_LOOPBACK_PORT=str(services["port"]),
                   TESSARO_TEST_USB_RESCAN="1", TESSARO_SIM_CONTROL=os.path.join(root, "device.sock"),
                   LD_PRELOAD=preload)
        for plain in ("TESSARO_SIM_DEVICES", "TESSARO_SIM_SCENE"):
            env.pop(plain, None)
        # The services' answers are the scene device's (its library holds
        # them beside the wallets).
        service_url = "https://%s:%d" % (services["host"], services["port"])
        with scene_library(preload, os.path.join(root, "script.sock"), env) as sim:
            script = sim.servicesScript()
            routes = [r for r in script["routes"] if FIRMWARE_OFFER not in r.get("bodyContains", "")]
            script["routes"] = sim.tryOutRoutes(service_url) + routes
            passwords = sim.passwords()
        post_script(services["controlPort"], script)
        process = subprocess.Popen([program] + arguments, env=env)
        device = SimControl(env["TESSARO_SIM_CONTROL"], timeout=60)
        device.plug(name="Simulated device", uniqueId="TS-simulated-device", locked=True)
        # The device's library in the program knows the scene's routes too.
        threading.Thread(target=follow_sends, args=(services["controlPort"], device, service_url, script, routes),
                         daemon=True).start()
        print("\nTessaro runs with a simulated device, plugged in and locked; the local services answer for "
              "its wallets.\n"
              "  Global password: %s\n"
              "  Wallet password: %s\n"
              "Settings are kept in %s until the program ends, and so is a debug log when one is asked for\n"
              "(-debugLevel=1 keeps the errors, up to 5 every request: bash scripts/run.sh --simulated -debugLevel=5).\n"
              % (passwords["global"], passwords["wallet"], root), flush=True)
        code = process.wait()
    except KeyboardInterrupt:
        code = 128 + signal.SIGINT
    except Stopped as stopped:
        code = 128 + stopped.signum
    finally:
        if process is not None and process.poll() is None:
            process.terminate()
            try:
                process.wait(30)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        if server is not None:
            server.stdin.close()
            try:
                server.wait(10)
            except subprocess.TimeoutExpired:
                server.kill()
                server.wait()
        if session_bus is not None:
            session_bus.terminate()
            session_bus.wait()
        shutil.rmtree(root, ignore_errors=True)
    sys.exit(code if code >= 0 else 128 - code)


if __name__ == "__main__":
    main()
