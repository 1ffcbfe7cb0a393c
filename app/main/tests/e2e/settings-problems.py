"""Exists for the end-to-end tests only: settings-problems.sh's checks of
one start, on the real program through its test driver.

    settings-problems.py <socket> <mode> <settings folder> <picture folder>
    settings-problems.py --damage <random|random-large|oversized> <settings file>

Modes: damaged, random, random-large, oversized, unwritable, first,
fulldisk, and later-<mode> for the start after one. first is the start on a
disk with room that lays down the profile the fulldisk start finds.
--damage writes the file a mode starts on.
"""

import glob
import os
import random
import sys
import time

from tsdriver import Driver, DriverError

DAMAGED = "Settings file damaged"
UNWRITABLE = "Settings cannot be saved"
LOST_NOTHING_NAMED = ("Your settings file could not be read whole. What could not be read back was left out; "
                      "every setting that could be read was kept.")

# The largest settings file the store reads (TSSettings::kLargestFile).
LARGEST = 64 << 20
# Lines of the written form at the start of the oversized file: were it
# read, the licence would count as accepted.
OVERSIZED_HEAD = b"[AppSettings]\nIsEULAAccepted=true\n"
# The live file after a start on damage: the program's own keys, a few
# hundred bytes, nothing near the damage's size.
LIVE_AT_MOST = 16 << 10


def random_bytes(mode):
    """The random file of a mode, the same on every run."""
    seeded = random.Random(mode)
    return seeded.randbytes(4096 if mode == "random" else 50 << 20)


def write_damage(mode, path):
    with open(path, "wb") as f:
        if mode == "oversized":
            # Sparse: no room is needed for its size.
            f.write(OVERSIZED_HEAD)
            f.truncate(LARGEST + 1)
        else:
            f.write(random_bytes(mode))


def read_bytes(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except FileNotFoundError:
        return b""


def check(condition, what):
    if not condition:
        raise AssertionError(what)


def check_live(settings):
    """The live settings file holds only groups the program writes, and
    is small."""
    data = read_bytes(settings)
    check(0 < len(data) <= LIVE_AT_MOST, f"the live settings file holds {len(data)} bytes")
    try:
        lines = data.decode("utf-8").splitlines()
    except UnicodeDecodeError:
        raise AssertionError(f"the live settings file is not text: {data[:200]!r}") from None
    group = None
    for line in lines:
        if not line:
            continue
        if line.startswith("["):
            check(line in ("[AppSettings]", "[programSettings]") or line.startswith("[device_"),
                  f"the live settings file holds the group {line!r}")
            group = line
        else:
            check(group is not None and not line.startswith("="), f"the live settings file holds {line!r}")


def damaged_copies(settings):
    return glob.glob(settings + ".damaged-*")


class Screen:
    def __init__(self, driver):
        self.d = driver

    def popup(self):
        """The popup on screen: {kind, title, body, state, opacity}, or None."""
        return self.d.eval("""Globals.currentPopup && Globals.currentPopup.thisObj
            ? {kind: String(Globals.currentPopup.thisObj).replace(/_QMLTYPE.*$/, ""),
               title: Globals.currentPopup.thisObj.titleText, body: Globals.currentPopup.thisObj.bodyText,
               state: Globals.currentPopup.thisObj.state, opacity: Globals.currentPopup.thisObj.opacity}
            : null""")

    def settled_popup(self):
        """The popup on screen once it is shown whole and takes clicks."""
        shown = self.popup()
        if shown is None or shown["state"] != "Shown" or shown["opacity"] != 1:
            return None
        return shown if self.d.eval("Globals.allowAnyTSButtons") else None

    def press(self, name):
        """Clicks a button of the popup on screen: a two-part button's action
        half, else the button itself."""
        within = self.d.eval("Globals.currentPopup.thisObj")
        target = self.d.wait_find(name, within=within)
        inner = self.d.find_all("actionButton", within=target)
        self.d.click(inner[0] if inner else target)

    def told(self, title, timeout=60):
        """Answers the popups of the start (the licence accepted, a note
        acknowledged) until the alert of that title shows; answers it and
        the titles seen before it."""
        seen = []
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            shown = self.settled_popup()
            if shown is None:
                time.sleep(0.1)
                continue
            if shown["title"] == title:
                return shown, seen
            seen.append(shown["title"])
            if shown["kind"] == "PopupShowLicenses":
                self.d.click(self.d.wait_find("acceptButton"))
            elif shown["kind"] == "PopupAlertGeneric":
                self.press("confirmButton")
            else:
                raise AssertionError(f"an unexpected popup: {shown}")
            self.d.wait(lambda: self.popup() != shown, what=f"the popup {shown['title']} to go")
        raise AssertionError(f"no alert {title!r} within {timeout} s; seen: {seen}")


def main(path, mode, folder, shots):
    d = Driver(path, timeout=60)
    d.wait(lambda: [w for w in d.windows() if w["visible"] and w["title"] == "Tessaro"], timeout=60,
           what="the main window")
    with open(os.environ["TS_WINDOW_MS_FILE"], "w") as f:
        f.write(str(int(time.time() * 1000) - int(os.environ["TS_STARTED_MS"])))
    screen = Screen(d)
    settings = os.path.join(folder, "Tessaro.conf")
    if mode in ("random", "random-large", "oversized"):
        alert, seen = screen.told(DAMAGED)
        copies = damaged_copies(settings)
        check(len(copies) == 1, f"copies set aside: {copies}")
        check(alert["body"].endswith(f"<br><br>The damaged file is kept unchanged at {copies[0]}."),
              f"the alert reads {alert['body']!r}")
        if mode == "oversized":
            check(alert["body"].startswith(LOST_NOTHING_NAMED + "<br><br>"), f"the alert reads {alert['body']!r}")
            check(os.path.getsize(copies[0]) == LARGEST + 1, "the copy is not the whole file")
            with open(copies[0], "rb") as f:
                check(f.read(len(OVERSIZED_HEAD)) == OVERSIZED_HEAD, "the copy is not the file")
        else:
            check(alert["body"].startswith("Your settings file could not be read whole. "),
                  f"the alert reads {alert['body']!r}")
            with open(copies[0], "rb") as f:
                check(f.read() == random_bytes(mode), "the copy is not the file")
        check_live(settings)
    elif mode.startswith("later-"):
        # A problem of the store is queued before the window shows; this
        # answer of the program comes after it.
        d.eval("true")
        titles = d.eval("""[Globals.currentPopup && Globals.currentPopup.thisObj
            ? Globals.currentPopup.thisObj.titleText : ""].concat(Globals.popupQueue.map(function (p) {
                return p.paramObject ? p.paramObject.titleText : "" }))""")
        check(DAMAGED not in titles, f"the file the damaged start left was told damaged: {titles}")
        copies = damaged_copies(settings)
        check(len(copies) == 1, f"copies set aside: {copies}")
        check_live(settings)
        d.quit()
        print(f"{mode}: nothing told, nothing set aside")
        return
    elif mode == "damaged":
        alert, seen = screen.told(DAMAGED)
        check("EULA" not in seen, "the accepted licence was asked again")
        copies = damaged_copies(settings)
        check(len(copies) == 1, f"copies set aside: {copies}")
        with open(copies[0], "rb") as f:
            copied = f.read()
        check(copied == b'[AppSettings]\nIsEULAAccepted=true\nShowHiddenWallets="true\nShowEmptyCurrencies=false\n',
              f"the copy holds {copied!r}")
        check(alert["body"] == "Your settings file could not be read whole. These settings could not be read "
              "back and may be missing or wrong: Show hidden wallets.<br><br>The damaged file is kept "
              f"unchanged at {copies[0]}.", f"the alert reads {alert['body']!r}")
        check(d.eval('TSSettings.readSetting("AppSettings.ShowEmptyCurrencies", TSInfo.ST_Bool)') is False,
              "the setting after the damaged line did not read back")
    elif mode == "first":
        d.wait(lambda: (screen.settled_popup() or {}).get("kind") == "PopupShowLicenses", what="the licence")
        d.click(d.wait_find("acceptButton"))
        d.wait(lambda: b"IsEULAAccepted=true" in read_bytes(settings), what="the licence kept")
        d.quit()
        return
    elif mode == "fulldisk":
        before = read_bytes(settings)
        d.wait_find("passField")
        # The start, on the profile the earlier one left, writes nothing:
        # no write of its settings met the full disk and nothing is told.
        # The store writes once the event loop comes round after a change;
        # this second answer comes after that for every change made before
        # the lock screen was found.
        d.eval("true")
        real_folder = os.path.realpath(folder) + os.sep
        refused = [p for p in read_bytes(os.environ["TS_FULL_DISK_LOG"]).decode().splitlines()
                   if p.startswith(real_folder)]
        check(refused == [], f"the start wrote its settings: {refused}")
        titles = d.eval("""[Globals.currentPopup && Globals.currentPopup.thisObj
            ? Globals.currentPopup.thisObj.titleText : ""].concat(Globals.popupQueue.map(function (p) {
                return p.paramObject ? p.paramObject.titleText : "" }))""")
        check(UNWRITABLE not in titles, f"told before any change: {titles}")
        # The user picks another theme, shown at once; the store cannot
        # keep it, and says so.
        d.eval("""(function () {
            const key = AppSettings.selectedTheme === "light" ? "dark" : "light"
            TSThemes.selectKey(key)
            AppSettings.selectedTheme = key
            return TSSettings.writeSetting("AppSettings.theme", key)
        })()""")
        alert, seen = screen.told(UNWRITABLE)
        check(seen == [], f"before the alert: {seen}")
        check(alert["body"] == f"Tessaro cannot write its settings file {settings}. Nothing you change will be "
              f"saved until the folder {folder} is writable.", f"the alert reads {alert['body']!r}")
        check(read_bytes(settings) == before, "the settings file changed on a full disk")
    else:
        alert, seen = screen.told(UNWRITABLE)
        check(alert["body"] == f"Tessaro cannot write its settings file {settings}. Nothing you change will be "
              f"saved until the folder {folder} is writable.", f"the alert reads {alert['body']!r}")
    d.grab(os.path.join(shots, f"settings-{mode}.png"))
    screen.press("confirmButton")
    d.wait(lambda: (screen.popup() or {}).get("title") != alert["title"], what="the alert to go")
    if mode == "oversized" and "EULA" not in seen:
        # The licence the unread file accepted is asked again.
        d.wait(lambda: (screen.settled_popup() or {}).get("kind") == "PopupShowLicenses",
               what="the licence to be asked again")
    # Told once: a later write of this run, which fails again when the
    # store cannot write, brings no second alert.
    d.eval('TSSettings.writeSetting("AppSettings.extendLeftMenu", true)')
    queued = d.eval("Globals.popupQueue.map(function (p) { return p.paramObject ? p.paramObject.titleText : '' })")
    check(alert["title"] not in queued, f"told again: the queue holds {queued}")
    d.quit()
    print(f"{mode}: the settings store's problem was told")


if __name__ == "__main__":
    if sys.argv[1] == "--damage":
        write_damage(sys.argv[2], sys.argv[3])
        sys.exit(0)
    try:
        main(*sys.argv[1:5])
    except (AssertionError, DriverError) as error:
        print(f"FAIL: {error}")
        sys.exit(1)
