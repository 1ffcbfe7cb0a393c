#!/usr/bin/env python3
"""For the end-to-end tests: the checks of sim-control.sh on the running
program, through the preloaded scene device's control channel
(simcontrol.py) and the test server's control port. Ends with 0 once the
program's window was asked to close (the caller waits for the program),
otherwise with 1 and what failed.

    sim-control-check.py <socket> <server control port> <debug log> <program pid>
"""

import os
import shutil
import subprocess
import sys
import time


here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, here)
from simcontrol import SimControl, SimControlError, post_script, server_log  # noqa: E402
from tsdriver import Driver  # noqa: E402

socket_path, control_port, debug_log, pid = sys.argv[1], int(sys.argv[2]), sys.argv[3], int(sys.argv[4])
shots = os.environ.get("TS_SHOT_DIR", "")


def fail(text):
    print("FAIL: " + text)
    sys.exit(1)


def until(condition, seconds, what):
    """Polls `condition` until it answers something true; fails after
    `seconds` with `what` (or what it answers when it is a function)."""
    deadline = time.monotonic() + seconds
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() >= deadline:
            fail(what() if callable(what) else what)
        time.sleep(0.1)


def device(sim, path):
    for listed in sim.devices():
        if listed["path"] == path:
            return listed
    fail("%s is not listed: %r" % (path, sim.devices()))


def main_window():
    """The program's main window: not the splash (460 x 180), which may
    still be mapped."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "tessaro"], capture_output=True,
                           text=True).stdout.split()
    for window in found:
        name = subprocess.run(["xdotool", "getwindowname", window], capture_output=True, text=True).stdout.strip()
        geometry = subprocess.run(["xdotool", "getwindowgeometry", window], capture_output=True, text=True).stdout
        if name == "Tessaro" and "Geometry: 460x180" not in geometry:
            return window
    return None


sim = SimControl(socket_path, timeout=30)
# The script comes from the program's own preload, so the program may ask
# the services before it is there: its first requests (the application's
# alerts at the window's making) can meet the services without a route.
script = sim.servicesScript()
if not isinstance(script, dict) or not script.get("routes"):
    fail("the services script holds no routes")
post_script(control_port, script)

# The scene device is there from the start, whole, and the program reads it.
listed = sim.devices()
if [(d["path"], d["name"], d["plugged"]) for d in listed] != [("sim:1", "Scene wallets", True)]:
    fail("devices at start: %r" % listed)
until(lambda: sim.requests("sim:1", 0x05), 60, "the program did not ask the scene device for its wallet types")
if sim.displayed("sim:1") != [] or sim.signRequests("sim:1") != 0 or sim.heldSignatures("sim:1") != 0:
    fail("the scene device was asked to show or sign something")

# The scene device unlocked from the lock screen, whose password field has
# the keyboard (the unlocked device takes any global password): the
# program lists the wallets and asks the node service for their balances,
# which the script answers.
window = until(main_window, 60, "no main window")
driver = Driver(os.environ["TESSARO_TEST_DRIVER"], timeout=30)
# Once the program has read the device through (its exchange signature
# types come last), the lock screen lists it. Return is pressed again,
# the window given the keyboard each time (the splash's going takes it
# away), until the device is asked for its global password.
until(lambda: sim.requests("sim:1", 0x13), 60, "the program did not read the scene device through")


lock = driver.find("lockScreen", visibleOnly=False)


def unlocked():
    if sim.requests("sim:1", 0x51):
        return True
    # Through the test driver, which gives the window the keyboard itself: a
    # virtual display has no window manager to hand it over. A Return the
    # field took sends the password at once, and the lock screen is
    # unlocking from then on: pressed again before the device was asked, a
    # second password would go beside the first.
    if not driver.get(lock, "_unlocking"):
        driver.key("Return")
    time.sleep(0.5)
    return False


def lock_screen_state():
    """What the lock screen stood at when Return sent nothing: the keyboard's
    item, the field's state, the chooser and the debug log's last lines."""
    try:
        field = driver.find("passField", visibleOnly=False)
        chooser = driver.find("deviceList", visibleOnly=False)
        state = {name: driver.get(field, name) for name in ("activeFocus", "enabled", "enterDisabled")}
        state["itemCount"] = driver.get(chooser, "itemCount")
        state["unlocking"] = driver.get(lock, "_unlocking")
        state["focusItem"] = driver.eval("String(Window.activeFocusItem ? Window.activeFocusItem.objectName : null)",
                                         handle=field)
    except Exception as error:  # noqa: BLE001 - a report, not a check
        state = {"error": str(error)}
    try:
        with open(debug_log, encoding="utf-8", errors="replace") as log:
            tail = log.readlines()[-15:]
    except OSError:
        tail = []
    return "Return on the lock screen did not send the global password; lock screen %r; log:\n%s" % (
        state, "".join(tail))


until(unlocked, 60, lock_screen_state)
until(lambda: sim.requests("sim:1", 0x07), 60, "the program did not list the scene device's wallets")


# The program's wallet list holds the five scene wallets, each with its
# address: a wallet the device listed without one gets no balance.
def addresses():
    return driver.eval("Array.from({length: TSWallets.rowCount()}, (_, r) => TSWallets.dataFromRow(r, 'publicAddress'))")


listedAddresses = until(lambda: len(addresses()) >= 5 and addresses(), 60,
                        lambda: "the program lists the wallets %r" % addresses())
if not all(listedAddresses):
    fail("wallets listed without their addresses: %r" % listedAddresses)
balances = {"/api-live/blockChain/%s/getBalances" % chain for chain in ("BTC", "ETH", "ADA", "XRP", "SOL")}
until(lambda: {r["path"] for r in server_log(control_port) if r["status"] == 200} >= balances and balances,
      40, lambda: "the program did not fetch the scene wallets' balances: %r"
      % sorted({r["path"] for r in server_log(control_port)}))
# The program asks the scripted services: the update server's alerts for
# the firmware, asked once the device is unlocked, are answered by the
# script's route.
until(lambda: [r for r in server_log(control_port) if r["path"] == "/alerts" and r["status"] == 200], 60,
      lambda: "the script's route answered no alerts request: %r"
      % [(r["path"], r["status"]) for r in server_log(control_port) if r["path"] == "/alerts"])
# Kept for a developer to look at, where ImageMagick's import is at hand.
if shots and shutil.which("import"):
    os.makedirs(shots, exist_ok=True)
    time.sleep(1)
    subprocess.run(["import", "-window", "root", os.path.join(shots, "sim-control-unlocked.png")], check=True)

# A device plugged while the program runs is opened and read by it; once
# unplugged, the program lets go of it.
plugged = sim.plug("Scene second", uniqueId="TS-e2e-second", locked=True)
if plugged["uniqueId"] != "TS-e2e-second" or not plugged["path"].startswith("sim:"):
    fail("plug answered %r" % plugged)
second = plugged["path"]
until(lambda: sim.requests(second, 0x05) and device(sim, second)["openHandles"] > 0, 60,
      "the program did not open the plugged device")
facts = [r["text"] for r in sim.requests(second, 0x00)]
if not facts:
    fail("the program did not ask the plugged device for its firmware")
sim.unplug(second)
until(lambda: device(sim, second)["openHandles"] == 0, 60, "the program kept the unplugged device open")
if device(sim, second)["plugged"] or not device(sim, "sim:1")["plugged"]:
    fail("after the unplug: %r" % sim.devices())

# Scripted answers and held signatures on the device's side.
if not sim.reply("sim:1", 0x23, 0x9000, hex="00ff") or not sim.setSigningHeld("sim:1", True):
    fail("a reply or the hold was not taken")
if not sim.setSigningHeld("sim:1", False) or not sim.release("sim:1"):
    fail("the release was not taken")
if sim.firmwareReceived("sim:1") != {"chunks": 0, "hex": ""}:
    fail("firmware arrived unasked")

# Requests the device cannot serve come back as errors; the channel stays.
refusals = [
    (lambda: sim.call("nothing"), 'unknown op "nothing"'),
    (lambda: sim.displayed("sim:9"), "no scene device at sim:9"),
    (lambda: sim.unplug("sim:9"), "no simulated device at sim:9"),
    (lambda: sim.unplugAfter("sim:9", 0x51), "no simulated device at sim:9"),
    (lambda: sim.unplugAfter("sim:1", 256), '"ins" is no whole number from 0 to 255'),
    (lambda: sim.plug(profile="other"), 'unknown profile "other"'),
    (lambda: sim.requests("sim:1", 256), '"ins" is no whole number from 0 to 255'),
    (lambda: sim.reply("sim:1", 0x23, 0x9000, hex="abc"), '"hex" has an odd number of digits'),
]
for call, expected in refusals:
    try:
        call()
        fail("no error where %s was expected" % expected)
    except SimControlError as e:
        if str(e) != expected:
            fail("error %r where %r was expected" % (str(e), expected))
# A line that is no JSON is answered too.
sim._file.write(b"not json\n")
sim._file.flush()
if b'"ok":false' not in sim._file.readline():
    fail("a line that is no JSON got no error")
if len(sim.devices()) != 2:
    fail("the channel did not keep serving")

# Whatever the device saw of the wallets' texts is well-formed JSON text.
for ins in range(0, 0x62):
    sim.requests("sim:1", ins)


# The window closes as a window manager's close button closes it, once the
# program has settled: closed while the interface is still making items for
# what came in, the engine says so on stderr ("items in the process of
# being created at engine destruction").
def activity():
    return len(server_log(control_port)), sum(len(sim.requests("sim:1", ins)) for ins in (0x07, 0x12, 0x40))


last = [activity(), time.monotonic()]


def settled():
    now = activity()
    if now != last[0]:
        last[0], last[1] = now, time.monotonic()
    return time.monotonic() - last[1] >= 2


until(settled, 60, "the program did not settle")
sim.close()
subprocess.run([sys.executable, os.path.join(here, "close-window.py"), until(main_window, 30, "no main window")],
               check=True)
print("checks passed")
