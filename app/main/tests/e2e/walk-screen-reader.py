#!/usr/bin/env python3
"""Exists for the end-to-end tests only: the program as a screen reader reads
it, on the real tessaro under the virtual display (program-walk.sh starts
this inside it, with the local services running), through at-spi
(python3-pyatspi, at-spi2-core), every key pressed at the X server.

    walk-screen-reader.py <tessaro> <libtse2edevice.so> <tswcsite> <picture folder>

The walk runs the accessibility bus (at-spi-bus-launcher) in a session bus
of its own and starts the program with its accessibility on, as a desktop
does while a screen reader runs. At each Tab stop of the licence, the
portfolio, Select currency, Select wallet and the send form, and at the lock
screen's password field, it reads the object at-spi tells as focused, the
one of the item that has the keyboard: each has a control's role and a name,
the text it shows or the label by it (a selector's, its cells' texts; a
password field's, its hint). The licence reads as a dialog named by its
title, and each popup by its own: while one is up nothing behind it is in
the tree (the lock screen's password field is not), and once it has gone
the screens are back. A Bitcoin send is heard to its end: the password
prompt's field named by the label that says whose password it is; the
review, while the device asks, with its message as its description and
From, To, Amount and Fee each followed by its value; the Success alert
with the alert's role, its message its description and a text in it.
Receive reads as a dialog named "Receive BTC", its address type
drop-down by its label, the type shown its value; the preferences'
switches, sliders and drop-downs by their rows' prompts; the device pulled
out as it is renamed: the note an alert read with its message, and after
its OK the keyboard on a control shown, read as focused; WalletConnect's
popup by its name, a proposal's wallet switch by the wallet's name and
address, a site's sign request with the site that asks and its message,
its password field named, and the signature's alert with its message.
"""

import html
import importlib
import importlib.util
import os
import re
import subprocess
import sys
import time

# python3-pyatspi is the system's Python's: a walk started by another
# Python (a version manager's first on the path) is run by the system's.
SYSTEM_PYTHON = "/usr/bin/python3"
if importlib.util.find_spec("pyatspi") is None and os.path.realpath(sys.executable) != os.path.realpath(
        SYSTEM_PYTHON) and os.access(SYSTEM_PYTHON, os.X_OK):
    os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON] + sys.argv)

from walking import DESTINATION, ETHER, SAVINGS, check, walk_main  # noqa: E402

# The main walk's roads with a site (its relay, the proposal, the device's
# scripted data signature) are walked here as a reader hears them.
ProgramWalk = importlib.import_module("program-walk").ProgramWalk

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
# What a control that takes the keyboard reads as.
CONTROL_ROLES = {"push button", "toggle button", "text", "password text", "entry", "check box", "radio button",
                 "slider", "combo box", "menu item", "link", "page tab", "spin button", "list item"}
# How far from a field a label that names it stands, in the window's pixels.
LABEL_REACH = 60
# What a popup reads as: a dialog, or an alert, which a reader tells as it
# comes.
DIALOG_ROLES = ("dialog", "alert")
# What a text the user reads reads as.
TEXT_ROLES = ("static", "label")


def skip(reason):
    """As scripts/skip.sh: skipped, but failed under CI=true, where every
    tool the test needs is installed."""
    if os.environ.get("CI") == "true":
        print(f"{reason}: failed (under CI=true no test may be skipped)")
        sys.exit(1)
    print(f"{reason}: skipped")
    sys.exit(77)


def plain(text):
    return " ".join(str(text).split())


def shown_words(markup):
    """A rich text's words as the user reads them: a line break as a
    space, no tags, entities as their characters."""
    text = re.sub(r"<br\s*/?>", " ", str(markup), flags=re.I)
    return plain(html.unescape(re.sub(r"<[^>]*>", "", text)))


class AccessibilityBus:
    """A session bus of the walk's own with the accessibility bus on it, so
    that neither the program nor the reader meets a desktop's."""

    def __init__(self, folder):
        os.makedirs(folder, exist_ok=True)
        socket = os.path.join(folder, "session")
        self.address = "unix:path=" + socket
        self.daemon = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                        "--address=" + self.address],
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.address
        self.launcher = None
        self._until(lambda: os.path.exists(socket), "the session bus")
        self.launcher = subprocess.Popen([LAUNCHER, "--launch-immediately"],
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self._until(lambda: subprocess.run(["gdbus", "call", "--session", "--dest", "org.a11y.Bus",
                                            "--object-path", "/org/a11y/bus", "--method",
                                            "org.a11y.Bus.GetAddress"], capture_output=True).returncode == 0,
                    "the accessibility bus")

    def _until(self, ready, what, timeout=30):
        end = time.monotonic() + timeout
        while not ready():
            if time.monotonic() > end:
                self.stop()
                raise RuntimeError(f"{what} did not start")
            time.sleep(0.05)

    def stop(self):
        for process in (self.launcher, self.daemon):
            if process is not None and process.poll() is None:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()


class ScreenReaderWalk(ProgramWalk):
    extra_env = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}

    # --- What at-spi tells ---

    def application(self):
        """The program's object on the accessibility bus, once it is there."""
        def found():
            desktop = self.atspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                if app is not None and app.get_process_id() == self.p.process.pid:
                    return app
            return None
        app = self.d.wait(found, what="the program on the accessibility bus")
        # Read afresh: what a reader kept of the tree before is not the test.
        app.clear_cache()
        return app

    def objects(self, showing_only=True):
        """Every object a reader reaches from the program's, with its
        ancestors' (role, name), depth first; with showing_only, only down
        through objects that show, as a reader goes."""
        found = []

        def visit(obj, above):
            if obj is None or len(above) > 60:
                return
            if showing_only and above and not obj.getState().contains(self.atspi.STATE_SHOWING):
                return
            found.append((obj, above))
            here = above + [(obj.getRoleName(), obj.name)]
            for i in range(obj.childCount):
                visit(obj.getChildAtIndex(i), here)
        visit(self.application(), [])
        return found

    def focused(self):
        """The object at-spi tells as focused, and its ancestors: the
        innermost of those that say so (a list or scope that holds the
        keyboard says it too)."""
        held = [(obj, above) for obj, above in self.objects()
                if obj.getState().contains(self.atspi.STATE_FOCUSED)]
        check(held, "no object reads as focused")
        return held[-1]

    def dialogs(self):
        return [(obj.name, obj) for obj, _ in self.objects() if obj.getRoleName() in DIALOG_ROLES]

    def dialog(self, title, what, role=None):
        """The dialog (or alert) of that title, once a reader finds it."""
        def found():
            for obj, _ in self.objects():
                if obj.getRoleName() in ((role,) if role else DIALOG_ROLES) and plain(obj.name) == title:
                    return obj
            return None
        return self.d.wait(found, what=f"{what} read as a {role or 'dialog'} named {title!r} (read: "
                                       f"{[(o.getRoleName(), o.name) for _, o in self.dialogs()]})")

    def texts_read(self):
        """The texts a reader reads inside the popup on screen, in order."""
        return [plain(obj.name) for obj, above in self.objects()
                if obj.getRoleName() in TEXT_ROLES and any(role in DIALOG_ROLES for role, _ in above)]

    def controls_read(self, role):
        """Every control of that role that shows, with its name and
        description."""
        return [(plain(obj.name), plain(obj.description)) for obj, _ in self.objects() if obj.getRoleName() == role]

    def nothing_behind(self, title, what):
        """The dialog of that title shows, and nothing beside it: no object
        that shows outside it but the program's, its window's and the empty
        layer of the screens."""
        shown = self.dialogs()
        check([name for name, _ in shown] == [title], f"{what}: the dialogs read are {[n for n, _ in shown]}")
        beside = [f"{obj.getRoleName()} {obj.name!r}" for obj, above in self.objects()
                  if obj.getRoleName() not in ("application", "frame") + DIALOG_ROLES
                  and not any(role in DIALOG_ROLES for role, _ in above)]
        check(not beside, f"{what}: read beside the dialog: {beside}")
        # (A popup that has gone keeps its emptied fields, hidden, in its
        # own dialog: a screen's field is what must not be there.)
        hidden = [obj for obj, above in self.objects(showing_only=False) if obj.getRoleName() == "password text"
                  and not any(role in DIALOG_ROLES for role, _ in above)]
        check(not hidden, f"{what}: a password field behind it is in the tree")

    # --- The program ---

    def keys(self, *keys):
        subprocess.run(["xdotool", "key", "--delay", "40", *keys], check=True)
        subprocess.run(["xdotool", "sync"], check=False, capture_output=True)
        self.d.wait(lambda: self.ev("true"), what="the program")

    def window(self):
        def shown():
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "tessaro"],
                                   capture_output=True, text=True).stdout.split()
            return found[0] if found else None
        window = self.d.wait(shown, what="the program's window")
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)

    def holder(self):
        return self.ev("Globals.mainWindow.activeFocusItem")

    def shown_texts(self, handle):
        """The texts drawn in the control and around it, with their boxes in
        the window, each once."""
        seen = {}
        item = handle
        for _ in range(6):
            for text in self.d.texts(within=item):
                seen.setdefault(text["handle"], text)
            item = self.ev("target.parent", handle=item)
            if not item:
                break
        return list(seen.values())

    def read_stop(self, where):
        """Reads the Tab stop that has the keyboard as a reader does, and
        holds it to a control's role and a name the user sees; answers
        (objectName, role, name)."""
        handle = self.holder()
        check(handle, f"{where}: no item has the keyboard")
        # Its place on the screen, as at-spi tells it, and its box in the
        # window, where the texts are told.
        item = self.ev("""(function () {
            const global = target.mapToGlobal(0, 0)
            const from = target.mapToItem(null, 0, 0)
            const to = target.mapToItem(null, target.width, target.height)
            return [target.objectName, String(target).replace(/_QML.*$/, ""), global.x, global.y,
                    from.x, from.y, to.x - from.x, to.y - from.y] })()""", handle=handle)
        name_of, kind, gx, gy, x, y, width, height = item
        obj, above = self.focused()
        role, name = obj.getRoleName(), plain(obj.name)
        stop = f"{where}: {name_of or kind} ({role} {name!r})"
        extents = obj.queryComponent().getExtents(self.atspi.DESKTOP_COORDS)
        check(abs(extents.x - gx) <= 2 and abs(extents.y - gy) <= 2,
              f"{stop}: the focused object stands at {extents.x},{extents.y}, the item with the keyboard at "
              f"{gx:.0f},{gy:.0f}")
        check(role in CONTROL_ROLES, f"{stop}: no control's role")
        check(name != "", f"{stop}: no name")
        texts = self.shown_texts(handle)
        own, near = [], []
        for text in texts:
            words = plain(text.get("drawnText", text["text"]))
            tx, ty, tw, th = text["x"], text["y"], text["contentWidth"], text["contentHeight"]
            if x <= tx + tw / 2 <= x + width and y <= ty + th / 2 <= y + height:
                own.append((tx, words))
            gap_x = max(x - (tx + tw), tx - (x + width), 0)
            gap_y = max(y - (ty + th), ty - (y + height), 0)
            if gap_x <= LABEL_REACH and gap_y <= LABEL_REACH:
                near.append(words)
        cells = " / ".join(words for _, words in sorted(own))
        check(name in [words for _, words in own] or name in near or name == cells,
              f"{stop}: the name is neither a text it shows ({[w for _, w in own]}) nor a label by it ({near})")
        print(f"read {stop}", flush=True)
        return name_of, role, name

    def tab_round(self, where, limit=60):
        """Tab from the stop that has the keyboard until it comes back to the
        first one read, each stop read; answers the stops in order."""
        stops = []
        first = None
        for _ in range(limit):
            self.keys("Tab")
            here = self.holder()
            if first is not None and self.ev("target === Globals.mainWindow.activeFocusItem", handle=first):
                return stops
            if first is None:
                first = here
            stops.append(self.read_stop(where))
        check(False, f"{where}: Tab never came round in {limit} stops: {stops}")

    def tab_to(self, name, where, limit=40):
        for _ in range(limit):
            self.keys("Tab")
            if self.ev("Globals.mainWindow.activeFocusItem.objectName") == name:
                return
        check(False, f"{where}: Tab never reached {name}")

    # --- The roads ---

    def licence_read(self, accept):
        """The licence as the first start shows it: a dialog named by its
        title, nothing behind it read; its answers read as buttons named by
        their texts, inside it; Space on I ACCEPT."""
        self.window()
        self.nothing_behind(self.tr("EULA"), "the licence")
        stops = []
        for _ in range(2):
            self.keys("Tab")
            stops.append(self.read_stop("the licence"))
            obj, above = self.focused()
            check(("dialog", self.tr("EULA")) in above, f"the licence's {stops[-1]} reads outside its dialog")
        names = [(role, name) for _, role, name in stops]
        check(sorted(names) == sorted([("push button", self.tr("I DECLINE")), ("push button", self.tr("I ACCEPT"))]),
              f"the licence's answers read as {names}")
        self.shot("reader-licence", zooms=[])
        if self.ev("Globals.mainWindow.activeFocusItem.objectName") != "acceptButton":
            self.keys("Tab")
        self.keys("space")

    def run_roads(self):
        if not os.access(LAUNCHER, os.X_OK):
            skip(f"no {LAUNCHER} (at-spi2-core)")
        if importlib.util.find_spec("pyatspi") is None:
            skip("no pyatspi (python3-pyatspi)")
        bus = AccessibilityBus(os.path.join(self.root, "a11y"))
        try:
            import pyatspi
            self.atspi = pyatspi
            self.roads()
        finally:
            bus.stop()

    def roads(self):
        self.start("reader", licence=self.licence_read)
        self.wait_no_popup()
        # The lock screen is back in the tree once the licence has gone.
        self.d.wait(lambda: any(obj.getRoleName() == "password text" for obj, _ in self.objects()),
                    what="the lock screen's password field back in the tree")
        self.check_dialogs_gone("the licence")
        # The lock screen's password field, which has the keyboard, reads
        # as one, named by its hint.
        self.d.wait(lambda: self.ev("""(function () {
            for (let item = Globals.mainWindow.activeFocusItem; item; item = item.parent) {
                if (item.objectName === "passField")
                    return true
            }
            return false })()"""), what="the password field to have the keyboard")
        _, role, name = self.read_stop("the lock screen")
        check(role == "password text" and name == self.tr("Enter your global password"),
              f"the lock screen's field reads as {role} {name!r}")
        self.unlock("reader", shots=False)
        self.wait_settled()
        self.window()
        portfolio = self.tab_round("the portfolio")
        names = [name for _, _, name in portfolio]
        for wanted in ("Portfolio", "Send", "Receive", "Settings", "Log out", "Favorites only", "Sort By",
                       "Add New Wallet"):
            check(self.tr(wanted) in names, f"the portfolio's round read no {wanted}: {names}")
        # Bitcoin's wallets by its header tile, then the send form by keys.
        self.tab_to("tile 0", "the portfolio")
        self.keys("Return")
        self.d.wait(lambda: self.ev("Globals.activeView") == "wallets" and self.ev("Globals.selectedWalletType") == 0,
                    what="Bitcoin's wallets")
        self.wait_settled()
        self.tab_to("second", "Bitcoin's wallets")
        self.keys("Return")
        self.wait_popup("PopupCurrencySelect")
        self.nothing_behind(self.tr("Select currency"), "Select currency")
        self.tab_round("Select currency")
        self.tab_to("continueButton", "Select currency")
        self.keys("Return")
        picker = self.wait_popup("PopupWalletSelect")
        self.nothing_behind(self.tr("Select wallet"), "Select wallet")
        self.read_stop("Select wallet")
        self.keys("Down")
        combo = self.d.wait_find("walletsList", within=picker)
        self.d.wait(lambda: self.ev("target.popup.opened", handle=combo) is True, what="the wallet list to open")
        subprocess.run(["xdotool", "type", "--delay", "20", "Sav"], check=True)
        self.keys("Return")
        self.wait_popup("PopupSend3")
        self.d.wait(lambda: self.ev("Globals.currentPopup.thisObj.fees.hasUnspent"), timeout=60,
                    what="the unspent outputs")
        title = self.ev("Globals.currentPopup.thisObj.Accessible.name")
        self.nothing_behind(title, "the send form")
        form = [self.read_stop("the send form")] + self.tab_round("the send form")
        roles = {role for _, role, _ in form}
        for wanted in ("text", "check box", "slider", "push button"):
            check(wanted in roles, f"the send form's round read no {wanted}: {form}")
        self.shot("reader-send-form", zooms=[])
        self.keys("Escape")
        self.wait_no_popup()
        self.check_dialogs_gone("the send form")
        self.send_read()
        self.receive_read()
        self.preferences_read()
        self.disconnected_read()
        self.walletconnect_read()
        self.p.end()

    def password_read(self, prompt, what):
        """The wallet's password field, which has the keyboard, reads as a
        password field named by the label above it, which says whose."""
        label = shown_words(self.d.get(self.d.wait_find("passwordLabel", within=prompt), "text"))
        obj, _ = self.focused()
        role, name = obj.getRoleName(), plain(obj.name)
        check(role == "password text" and name == label, f"{what}: the password field reads as {role} {name!r}, "
              f"its label {label!r}")
        print(f"read {what}: {role} {name!r}", flush=True)

    def send_read(self):
        """A Bitcoin send as a reader hears it: the password prompt's field
        named; the review, while the device asks, read as a dialog with its
        message and its rows' labels, each followed by its value; the
        Success alert read as an alert with its message."""
        review = self.sign_held(False, at_password=lambda prompt: self.password_read(prompt, "the send's password"))
        title = self.tr("Device action required")
        dialog = self.dialog(title, "the review")
        self.nothing_behind(title, "the review")
        check(plain(dialog.description) != "", "the review reads with no description")
        texts = self.texts_read()
        for label, value in (("From", SAVINGS), ("To", DESTINATION), ("Amount", self.number("0.1")), ("Fee", "")):
            label = self.tr(label) + ":"
            check(label in texts[:-1], f"the review reads no {label!r}: {texts}")
            after = texts[texts.index(label) + 1]
            check(after != "" and after not in (l + ":" for l in ("From", "To", "Amount", "Fee")) and value in after,
                  f"the review reads {label!r} followed by {after!r}: {texts}")
        print(f"read the review: {texts}", flush=True)
        self.shot("reader-review", zooms=[])
        self.p.sim.setSigningHeld(self.p.device, False)
        alert = self.wait_popup("PopupAlertGeneric", timeout=60, closable=True)
        self.alert_read(alert, self.tr("Success"), "the send's end")
        self.press("confirmButton", within=alert)
        self.wait_no_popup()
        self.check_dialogs_gone("the send's end")

    def alert_read(self, alert, title, what):
        """An alert reads with the alert's role, named by its title, its
        message as its description and as a text in it."""
        obj = self.dialog(title, what, role="alert")
        body = shown_words(self.d.get(self.d.wait_find("body", within=alert), "text"))
        check(body != "", f"{what}: the alert shows no message")
        check(plain(obj.description) == body, f"{what}: the alert's description {obj.description!r}, its message "
              f"{body!r}")
        check(body in self.texts_read(), f"{what}: the message is not among the texts read: {self.texts_read()}")
        print(f"read {what}: alert {title!r}: {body!r}", flush=True)

    def receive_read(self):
        """Receive reads as a dialog named by its heading, the title word
        and the currency's ticker; its address type drop-down by its
        label, the type shown being its value."""
        self.wallet_popup_for("third", "Bitcoin", "Savings")
        h = self.wait_popup("PopupReceive")
        title = self.tr("Receive") + " BTC"
        self.dialog(title, "Receive")
        self.nothing_behind(title, "Receive")
        combo = self.d.wait_find("currencyList", within=h, visibleOnly=False)
        if self.d.get(combo, "visible"):
            shown = plain(self.d.get(combo, "displayText"))
            boxes = self.controls_read("combo box")
            check((self.tr("Address type:"), shown) in boxes, f"Receive's drop-downs read as {boxes}")
            print(f"read Receive's drop-downs: {boxes}", flush=True)
        self.press("cancel", within=h)
        self.wait_no_popup()
        self.check_dialogs_gone("Receive")

    def preferences_read(self):
        """The preferences' switches, sliders and drop-downs read by the
        prompts of their rows, a drop-down's entry being its value."""
        self.open_settings("setingsMenu", "entryPreferences")
        self.wait_settled()
        wanted = {
            "check box": ["Advanced mode:", "Show currencies with no funds in portfolio:",
                          "Count in the balance of hidden wallets:", "Automatic update check:",
                          "Enable WalletConnect:", "Enable wallet name lookups:", "Show banners on main screen:"],
            "slider": ["Text zoom factor:", "Confirmations until accepted:", "Warn me if fee exceeds:",
                       "Inactivity auto log out after:"],
            "combo box": ["Select theme:", "Comparison fiat:", "Language:"],
        }
        # A reader reads the rows in the view: the page is read at its top
        # and once more scrolled to its last slider.
        top = {role: self.d.wait(lambda: self.controls_read(role) or None, what=f"the preferences' {role} controls")
               for role in wanted}
        self.into_view(self.d.wait_find("sliderInactivity"))
        self.wait_settled()
        for role, names in wanted.items():
            read = top[role] + [control for control in self.controls_read(role) if control not in top[role]]
            for name in names:
                check(self.tr(name) in [n for n, _ in read], f"the preferences read no {role} {name!r}: {read}")
            check(all(n != "" for n, _ in read), f"the preferences read an unnamed {role}: {read}")
            print(f"read the preferences' {role} controls: {read}", flush=True)
        for name, value in self.controls_read("combo box"):
            check(value != "", f"the preferences' drop-down {name!r} reads with no entry")

    def disconnected_read(self):
        """The device pulled out as it is renamed: the name prompt's field
        reads named by the prompt's message or its hint; the note comes as an alert
        named "Device disconnected" with its message, and Return on its OK
        leaves the keyboard on a control the lock screen shows, read as
        focused, not on the window. The device plugged in again unlocks."""
        self.p.sim.unplugAtCommand(self.p.device, 0x0C)
        self.open_settings("setingsMenu2", "entryRenameDevice")
        prompt = self.wait_popup("PopupInputGeneric")
        field = self.d.wait_find("inputArea", within=prompt)
        self.d.click(field)
        # Named by the prompt's message, or without one by its hint.
        asked = shown_words(self.d.get(self.d.wait_find("body", within=prompt), "text")) or plain(
            self.d.get(field, "placeholder"))
        obj, _ = self.focused()
        check(obj.getRoleName() == "text" and asked != "" and plain(obj.name) == asked,
              f"the name prompt's field reads as {obj.getRoleName()} {obj.name!r}, its message or hint {asked!r}")
        print(f"read the name prompt: text {obj.name!r}", flush=True)
        self.d.type("Pulled name")
        self.press("confirmButton", within=prompt)
        self.d.wait(lambda: self.ev("Globals.isLocaked") is True and self.ev("Globals.selectedDevice") == -1,
                    timeout=60, what="the lock screen")
        title = self.tr("Device disconnected")
        alert = self.wait_popup("PopupAlertGeneric", title=title, timeout=60)
        self.alert_read(alert, title, "the removal's note")
        self.window()
        self.keys("Return")
        self.wait_no_popup()
        self.check_dialogs_gone("the removal's note")
        holder = self.holder()
        check(holder and self.ev("target !== Globals.mainWindow.contentItem && target.visible", handle=holder),
              f"after the note the keyboard is on {self.ev('String(target)', handle=holder) if holder else None}")
        obj, _ = self.focused()
        check(obj.getRoleName() in CONTROL_ROLES and plain(obj.name) != "",
              f"after the note the focused object reads as {obj.getRoleName()} {obj.name!r}")
        print(f"read after the note: {obj.getRoleName()} {obj.name!r}", flush=True)
        self.shot("reader-after-note", zooms=[])
        self.p.device = self.p.sim.plug(name="Walk device", uniqueId=self.p.unique_id, locked=True)["path"]
        self.unlock("reader-again", shots=False)
        self.wait_settled()

    def walletconnect_read(self):
        """WalletConnect's popup reads as a dialog named WalletConnect; a
        proposal's wallet switch by its wallet; a site's sign request says
        which site asks and its message, its password field named, and the
        result is read as an alert."""
        self.enable_walletconnect()
        site = self.local_relay()
        try:
            self.hand_link(site.pairing_link())
            popup = self.wait_popup("PopupWalletConnect2", timeout=60)
            name = self.tr("WalletConnect")
            self.dialog(name, "WalletConnect")
            self.nothing_behind(name, "WalletConnect")
            check(site.propose(1700000000000321, "Walk Site", "https://walk.example", ""), "no proposal")
            self.d.wait(lambda: self.d.get(popup, "connectionStatus") == "Approving", timeout=60,
                        what="the proposal")
            row = self.d.wait_find("cb", within=popup)
            switches = self.d.wait(lambda: [n for n, _ in self.controls_read("check box") if ETHER in n.lower()]
                                   or None, what=f"the wallet's switch read by its address (read: "
                                                 f"{self.controls_read('check box')})")
            print(f"read the proposal's switches: {switches}", flush=True)
            self.shot("reader-walletconnect-proposal", zooms=[])
            if not self.d.get(row, "checked"):
                self.d.click(row)
            self.press(self.ev("target.connectButton", handle=popup))
            settled = site.settle()
            check(settled.get("settle", {}).get("method") == "wc_sessionSettle", f"no settlement: {settled}")
            self.d.wait(lambda: self.d.get(popup, "connectionStatus") == "Connected", timeout=60,
                        what="the session")
            self.answered = {}
            message = "Sign in to Walk Site"
            self.script_data_signature(self.p.sim.personalSignature(message))
            site.request(41, "personal_sign", ["0x" + message.encode().hex(), "0x" + ETHER])
            prompt = self.wait_popup("PopupSendPasswordPrompt", timeout=60)
            self.d.wait(lambda: message in self.texts_read() or None,
                        what=f"the site's message read (read: {self.texts_read()})")
            texts = self.texts_read()
            check(any("Walk Site" in text and text != message for text in texts),
                  f"the request does not say which site asks: {texts}")
            print(f"read the site's request: {texts}", flush=True)
            self.d.click(self.d.wait_find("passwordField", within=prompt))
            self.password_read(prompt, "the site's request's password")
            self.sign_at_prompt(prompt, None)
            answer = self.answer_of(site, 41, 60)
            check(isinstance(answer.get("result"), str), f"the site heard {answer}")
            alert = self.wait_popup("PopupAlertGeneric", timeout=60, closable=True)
            self.alert_read(alert, self.ev("Globals.currentPopup.thisObj.Accessible.name"), "the signature's end")
            self.press("confirmButton", within=alert)
            self.wait_popup("PopupWalletConnect2", timeout=60)
        finally:
            site.close()

    def check_dialogs_gone(self, what):
        """After a popup: no dialog shows, and the screens are read again."""
        self.d.wait(lambda: not self.dialogs(), what=f"no dialog read after {what}")
        shown = [obj for obj, above in self.objects() if obj.getRoleName() not in ("application", "frame")]
        check(shown, f"nothing is read after {what}")


if __name__ == "__main__":
    walk_main(ScreenReaderWalk)
