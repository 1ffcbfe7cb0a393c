"""Exists for the end-to-end tests only: what the walks of the real program
share (program-walk.sh starts a walk inside the virtual display, with the
local services running). One start of the program on a profile of its own,
scripted through its test driver and the scene device's control channel;
the screen as a user sees it (popups, buttons, lists, pictures); the steps
every walk takes (the licence, the unlock, a Bitcoin send up to its
broadcast, a settings page); and what every walk holds to: the network
entry reads "Connected" throughout, but for the faults a walk injects.
The program speaks the system's language (LANG, LANGUAGE): a walk names
the texts it looks for in English, and tr() reads them in the program's
catalogue.
"""

import contextlib
import re
import json
import os
import subprocess
import sys
import time
import traceback
import xml.etree.ElementTree as ElementTree

from simcontrol import SimControl, post_script, scene_library, server_log
from textcheck import faults as text_faults
from tsdriver import Driver, DriverError

GLOBAL_PASSWORD = "scene password"
WALLET_PASSWORD = "scene wallet password"
SAVINGS = "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH"
# The genesis block's address: its key hash is public.
DESTINATION = "1A1zP1eP5QGefi2DMPTfTL5SLmv7DivfNa"
DESTINATION_HASH = "62e907b15cbf27d5425399ebf6f0fb50ebb88f18"
# The scene's Ethereum wallet: the address of the key its device signs with.
ETHER = "9d8a62f656a8d1615c1294fd71e9cfb3e4855a4f"
# The 0X token's contract, which the scene's services know.
ZRX = "e41d2489571d322189246dafa5ebde1f4699f498"
FIRMWARE_OFFER = "tarvo_fmwr_"
# The sources of the catalogues the program carries.
CATALOGUES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "..", "resources",
                          "translations")
# WCAG's contrast ratio as the tests' harness writes it: the driver reads
# each text's contrast on its ground in a screen's picture with it.
CONTRAST = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "..", "gui", "tests",
                        "harness", "Contrast.js")


class WalkFailed(Exception):
    pass


def check(condition, what):
    if not condition:
        raise WalkFailed(what)


class Program:
    """One start of the program on a profile of its own."""

    def __init__(self, walk, profile):
        self.walk = walk
        base = os.path.join(walk.root, profile)
        for sub in ("home", "data", "config", "cache"):
            os.makedirs(os.path.join(base, sub), exist_ok=True)
        self.run = os.path.join(walk.root, "run")
        self.driver_path = os.path.join(self.run, profile + "-driver.sock")
        self.sim_path = os.path.join(self.run, profile + "-sim.sock")
        env = dict(os.environ)
        env.update(HOME=os.path.join(base, "home"), XDG_DATA_HOME=os.path.join(base, "data"),
                   XDG_CONFIG_HOME=os.path.join(base, "config"), XDG_CACHE_HOME=os.path.join(base, "cache"),
                   TESSARO_TEST_DRIVER=self.driver_path, TESSARO_SIM_CONTROL=self.sim_path,
                   LD_PRELOAD=walk.preload)
        # What a walk sets of the user's system (its language, say), and of
        # this start alone.
        env.update(getattr(walk, "extra_env", {}))
        env.update(getattr(walk, "start_env", {}))
        env.pop("TESSARO_SIM_DEVICES", None)
        env.pop("TESSARO_SIM_SCENE", None)
        self.env = env
        self.profile = profile
        self.log = open(os.path.join(walk.root, profile + ".log"), "w")
        self.err_path = os.path.join(walk.root, profile + ".err")
        self.err = open(self.err_path, "w")
        # Started in its own home, as a desktop starts it: what the program
        # does with its working folder (a dialog that opens there) depends
        # on the walk alone, not on where the walk was started.
        self.home = os.path.join(base, "home")
        # The fullest log unless the walk asks for another level.
        level = getattr(walk, "debug_level", 5)
        self.process = subprocess.Popen([walk.program, f"-debugLevel={level}"], env=env, stdout=self.log, stderr=self.err,
                                        cwd=self.home)
        self.d = Driver(self.driver_path, timeout=60)
        self.sim = SimControl(self.sim_path, timeout=60)
        self.device = None
        self.unique_id = None
        # What the walk hears of the network entry (Walk.watch_network).
        self.network = None
        self.frame_counter = None

    def debug_log(self):
        path = os.path.join(self.env["XDG_CACHE_HOME"], "QUENNIC", "Tessaro", "TS_DebugLog.txt")
        try:
            with open(path, encoding="utf-8", errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    def end(self, expected_err=()):
        """Closes the window as the user does; the program ends by itself,
        with 0 and nothing on stderr but lines of the walk's
        `expected_err` (regular expressions a whole line matches)."""
        self.walk.check_network()
        self.d.quit()
        try:
            code = self.process.wait(60)
        except subprocess.TimeoutExpired:
            self.process.kill()
            raise WalkFailed(f"the {self.profile} start runs on after its window closed")
        self.d.close()
        self.sim.close()
        self.log.close()
        self.err.close()
        check(code == 0, f"the {self.profile} start ended with {code}")
        with open(self.err_path, encoding="utf-8", errors="replace") as f:
            err = f.read()
        # The camera's sound side finds no sound server on the virtual
        # display; that line is the machine's, not the program's.
        err = "".join(l for l in err.splitlines(True) if l.strip() != "PulseAudioService: pa_context_connect() failed")
        # The scanner's capture session lets go of its video output before
        # the output goes (gui/Common/Components/CameraCapture.qml), which
        # keeps Qt 6.4's video item from writing to freed memory; its
        # GStreamer sink is then disposed before it reaches the NULL state,
        # and GStreamer says so in one block. Only that block is let through.
        err = re.sub(r"\n?\(tessaro:\d+\): GStreamer-CRITICAL \*\*: [0-9:.]+: \n"
                     r"Trying to dispose element qgstvideorenderersink\d+, but it is in READY instead of the NULL state\.\n"
                     r"You need to explicitly set elements to the NULL state before\n"
                     r"dropping the final reference, to allow them to clean up\.\n"
                     r"This problem may also be caused by a refcounting bug in the\n"
                     r"application or some element\.\n\n?", "", err)
        err = "".join(l for l in err.splitlines(True)
                      if not any(re.fullmatch(pattern, l.rstrip("\n")) for pattern in expected_err))
        check(err == "", f"the {self.profile} start wrote to stderr:\n{err}")

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


class Walk:
    # The translations of the language the program chose, by source, and its
    # code: read once, at the first look (walks of their own start, as the
    # try-out, set up no more than these).
    catalogue = None
    language = None

    def __init__(self, program, preload, wcsite, shots):
        self.program = program
        self.preload = preload
        self.wcsite = wcsite
        self.shots = shots
        self.root = os.environ["TS_E2E_ROOT"]
        self.services = json.loads(os.environ["TS_E2E_SERVICES"])
        self.control = self.services["controlPort"]
        self.p = None
        self.shot_count = 0
        # Routes the walk's services answer before the scene's (the first
        # route that matches answers): what a road needs them to know.
        self.first_routes = []
        # What the text check found, kept in text-faults.txt beside the
        # pictures: the walk goes on to its end, so that one run names
        # every screen's faults, and fails there.
        self.text_faults = []

    # --- The screen ---

    @property
    def d(self):
        return self.p.d

    def tr(self, source):
        """The interface's text `source` (its English) as the program shows
        it in the language it chose at its start, the system's (LANG,
        LANGUAGE): the walks name the texts they look for in English and run
        in any language the program carries. Read from the source of the
        program's catalogue in the tree; a text no catalogue holds (a name,
        a ticker) is shown as it is."""
        shown = self.read_language().get(source, {source})
        check(len(shown) == 1, f"{source!r} is translated in several ways: {sorted(shown)}")
        return next(iter(shown))

    def qt_tr(self, context, source):
        """A message of Qt's own (a network error Qt writes, say) as the
        running program tells it: the catalogues Qt's translations bring for
        the system's language, where they are installed and the program has
        loaded them, else `source` itself. Asked of the program, which
        translates as Qt does (its `context` and all)."""
        return self.ev(f"qsTranslate({json.dumps(context)}, {json.dumps(source)})")

    def number(self, text):
        """A figure written with a "." as the program writes it in its
        locale: its decimal separator (the walks' figures are below a
        thousand, ungrouped)."""
        return text.replace(".", self.ev("Globals.localizedDecimal"))

    def ev(self, expression, handle=None):
        return self.d.eval(expression, handle=handle)

    def read_language(self):
        """The translations of the catalogue the program chose, by source,
        read once; sets `language` to its code."""
        if self.catalogue is None:
            chosen = os.path.basename(self.ev("TSLanguages.selectedLanguage()"))
            self.language = chosen.rsplit("_", 1)[-1].split(".")[0] if chosen else "en"
            self.catalogue = {}
            if chosen:
                path = os.path.join(CATALOGUES, os.path.splitext(chosen)[0] + ".ts")
                for message in ElementTree.parse(path).getroot().iter("message"):
                    translation = message.find("translation")
                    if message.get("numerus") == "yes" or translation is None or not translation.text \
                            or translation.get("type") in ("unfinished", "obsolete", "vanished"):
                        continue
                    self.catalogue.setdefault(message.findtext("source"), set()).add(translation.text)
        return self.catalogue

    def popup(self):
        """The popup on screen: {kind, title, state, opacity, closable}, or
        None."""
        return self.ev("""Globals.currentPopup && Globals.currentPopup.thisObj
            ? {kind: String(Globals.currentPopup.thisObj).replace(/_QMLTYPE.*$/, ""),
               title: Globals.currentPopup.thisObj.titleText, state: Globals.currentPopup.thisObj.state,
               opacity: Globals.currentPopup.thisObj.opacity,
               closable: Globals.currentPopup.thisObj.closable} : null""")

    def popup_handle(self):
        return self.ev("Globals.currentPopup.thisObj")

    def settled(self):
        """No popup coming or going, and the buttons take clicks."""
        if not self.ev("Globals.allowAnyTSButtons"):
            return False
        shown = self.popup()
        return shown is None or (shown["state"] == "Shown" and shown["opacity"] == 1)

    def wait_settled(self, timeout=60):
        self.d.wait(self.settled, timeout=timeout, what="the screen to settle")

    def wait_popup(self, kind=None, title=None, timeout=60, closable=None):
        """Waits until that popup is fully shown; answers its handle."""
        def shown():
            p = self.popup()
            if p is None or (kind and p["kind"] != kind) or (title and p["title"] != self.tr(title)):
                return False
            if closable is not None and p["closable"] != closable:
                return False
            if not self.settled():
                return False
            # Taken in the same round as the checks: a popup that closes in
            # between (a device prompt giving way to the result) is waited
            # past, not answered as a handle of nothing.
            handle = self.ev("Globals.currentPopup ? Globals.currentPopup.thisObj : null")
            return handle if handle and self.popup() == p else None
        return self.d.wait(shown, timeout=timeout,
                           what=lambda: f"the popup {kind or ''} {title or ''} (on screen: {self.popup()})")

    def wait_no_popup(self, timeout=60):
        self.d.wait(lambda: self.popup() is None and self.ev("Globals.allowAnyTSButtons"), timeout=timeout,
                    what=f"no popup (on screen: {self.popup()})")

    def press(self, button, within=None):
        """Clicks a popup button: a two-part button's action half, else the
        button itself."""
        target = self.d.wait_find(button, within=within) if isinstance(button, str) else button
        inner = self.d.find_all("actionButton", within=target)
        self.d.click(inner[0] if inner else target)

    def answer_notes(self, keep=()):
        """Answers what the program tells on its own after a start or an
        unlock: a configuration note (OK), a new device to initialise or an
        update offered (not now). Stops at a popup of a kind in `keep`."""
        for _ in range(8):
            time.sleep(1.0)
            self.wait_settled()
            p = self.popup()
            if p is None or p["kind"] in keep:
                return
            h = self.popup_handle()
            if p["kind"] == "PopupAlertGeneric":
                self.press("confirmButton", within=h)
            elif p["kind"] in ("PopupConfirmGeneric", "PopupUpdateAvailable"):
                self.press("cancelButton", within=h)
            else:
                raise WalkFailed(f"an unexpected popup: {p}")
            self.d.wait(lambda: self.popup() != p, what=f"the popup {p} to go")

    def picture_shown(self, image):
        """Whether a TSImage shows the network picture of its address:
        loaded, and not the placeholder that takes a failed one's place
        (which shows loaded too)."""
        inner = self.d.find("inner", within=image, visibleOnly=False)
        return self.d.get(inner, "status") == 1 and str(self.d.get(inner, "source")).startswith("https:")

    def text_of(self, name, **kw):
        """The text of the item of that name once it shows."""
        return self.d.get(self.d.wait_find(name, **kw), "text")

    def into_view(self, handle):
        """Scrolls the list or page that holds the item until it shows
        whole, as the user scrolls to it; answers whether it now does, in
        each list and page it lies in (an item taller than its list, or one
        a list cannot scroll to, does not)."""
        return self.ev("""(function () {
            let whole = true
            for (let f = target.parent; f; f = f.parent) {
                if (f.contentItem === undefined || f.contentY === undefined || f.contentHeight === undefined
                        || f.height <= 0)
                    continue
                const origin = f.originY === undefined ? 0 : f.originY
                const top = target.mapToItem(f.contentItem, 0, 0).y
                if (top < f.contentY)
                    f.contentY = Math.max(origin, top)
                else if (top + target.height > f.contentY + f.height)
                    f.contentY = Math.min(top + target.height - f.height,
                                          Math.max(origin, origin + f.contentHeight - f.height))
                const shown = target.mapToItem(f, 0, 0).y
                if (shown < -0.5 || shown + target.height > f.height + 0.5)
                    whole = false
            }
            return whole })()""", handle=handle)

    def wait_still(self, handle):
        """Waits until the item's place and size in the window stay the same
        from one look to the next."""
        last = [None]

        def still():
            now = self.ev("""(function () { const p = target.mapToItem(null, 0, 0)
                return [p.x, p.y, target.width, target.height] })()""", handle=handle)
            same = now == last[0]
            last[0] = now
            return same
        self.d.wait(still, what="the item to stand still")

    def click_found(self, find, what):
        """Clicks what `find` answers once it takes the click: a list made
        anew (a model that changed, a view fading or sliding in) may answer
        an item that goes, one not drawn yet, or one still outside the
        window, and is asked again."""
        def clicked():
            item = find()
            if item is None:
                return False
            try:
                self.d.click(item)
            except DriverError as error:
                if str(error) in ("gone", "the item is not visible", "the item is fully transparent") \
                        or str(error).endswith("lies outside the window"):
                    return False
                raise
            return True
        self.d.wait(clicked, what=what)

    def click_shown(self, name, **kw):
        """Waits for the item, brings it into view and clicks it."""
        item = self.d.wait_find(name, **kw)
        self.into_view(item)
        time.sleep(0.2)
        self.d.click(item)
        return item

    def choose(self, combo, text):
        """Opens a combo box and clicks its entry of that text."""
        self.d.click(combo)
        def entry():
            for e in self.d.find_all("entryText"):
                if self.d.get(e, "text") == text:
                    return e
            return None
        found = self.d.wait(entry, what=f"the entry {text}")
        self.d.click(found)

    def dialog_entry(self, name, delegate="fileDialogDelegate"):
        """Waits for the entry of that name in the file or folder dialog on
        screen, whose rows are <delegate>0, 1, ...; answers its handle."""
        def listed():
            for index in range(50):
                found = self.d.find_all("%s%d" % (delegate, index))
                if not found:
                    return None
                if self.d.get(found[0], "fileName") == name:
                    return found[0]
            return None
        return self.d.wait(listed, what=f"{name} in the dialog")

    def pick_in_dialog(self, dialog, path, chosen, delegate="fileDialogDelegate"):
        """Shows the folder that holds `path` in the file or folder dialog
        and clicks its entry, as the user does; waits until the dialog's
        `chosen` property (a URL or a list of them) names it. Answers the
        entry."""
        self.d.wait(lambda: self.d.get(dialog, "visible"), what="the dialog to open")
        self.d.set(dialog, "currentFolder", "file://" + os.path.dirname(path))
        name = os.path.basename(path)
        entry = self.dialog_entry(name, delegate)
        self.into_view(entry)
        time.sleep(0.3)
        self.d.click(entry)

        def picked():
            value = self.d.get(dialog, chosen)
            return any(str(v).endswith("/" + name) for v in (value if isinstance(value, list) else [value]))
        self.d.wait(picked, what=f"{name} chosen in the dialog")
        return entry

    def save_in_dialog(self, dialog, folder, name, picture):
        """Saves through the save dialog on screen as a user does. Where the
        desktop has no file dialog of its own, as on the test display, it
        is Qt Widgets' dialog, a window of its own: the walk shows it the
        folder, gives its window the keyboard, types the new name over what
        its name field holds and presses Return, at the X server as a
        keyboard would; a picture of the dialog with the name is kept."""
        self.d.wait(lambda: self.d.get(dialog, "visible"), what="the save dialog to open")
        self.d.set(dialog, "currentFolder", "file://" + folder)
        title = self.d.get(dialog, "title")
        # xdotool matches names as extended regular expressions, and finds
        # no name by its letters beyond ASCII (a translated title's): each
        # run of them is matched as any run.
        pattern = "^%s$" % re.sub(r"[^\x00-\x7f]+", ".*", re.sub(r"([.^$*+?()\[\]{}|\\])", r"\\\1", title))

        def window():
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", pattern],
                                   capture_output=True, text=True).stdout.split()
            return found[0] if found else None
        shown = self.d.wait(window, what=f"the window of the dialog {title!r}")
        subprocess.run(["xdotool", "windowfocus", "--sync", shown], check=True)
        subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+a"], check=True)
        subprocess.run(["xdotool", "type", "--delay", "20", name], check=True)
        time.sleep(0.6)
        self.shot_count += 1
        path = os.path.join(self.shots, "%02d-%s.png" % (self.shot_count, picture))
        subprocess.run(["import", "-window", shown, path], check=True)
        print("picture:", path, flush=True)
        subprocess.run(["xdotool", "key", "Return"], check=True)
        self.d.wait(lambda: not self.d.get(dialog, "visible"), what=f"the dialog to take the name {name!r}")

    def dialog_accept_button(self, inside):
        """The accept (Open) button of the dialog that holds the item: its
        button box lies in the dialog's popup."""
        button = self.ev("""(function () {
            let top = target
            while (top.parent && String(top).indexOf("QQuickPopupItem") !== 0)
                top = top.parent
            let found = null
            function look(item) {
                if (found || !item)
                    return
                if (typeof item.standardButton === "function")
                    found = item.standardButton(0x00002000 /* DialogButtonBox.Open */)
                const kids = item.children || []
                for (let i = 0; i < kids.length; ++i)
                    look(kids[i])
            }
            look(top)
            return found })()""", handle=inside)
        check(button is not None, "the dialog has no accept button")
        return button

    def shot(self, name, zooms=None):
        """Keeps the window as a picture once what was asked for is drawn,
        and holds its texts to what a user reads (textcheck.py): at each of
        the walk's text zooms on a screen smaller than the program's
        layout, each kept as a picture too, and at the user's own zoom
        otherwise. The zoom is the user's again after. Answers the
        pictures' paths, the user's zoom's first."""
        if zooms is None:
            zooms = self.zooms()
        time.sleep(0.6)
        self.shot_count += 1
        found = []
        pictures = []
        self.read_language()
        own = self.ev("Globals.pixelScaleFactor")
        try:
            for zoom in zooms or [own]:
                if zoom != self.ev("Globals.pixelScaleFactor"):
                    self.ev(f"Globals.pixelScaleFactor = {zoom}")
                suffix = "" if zoom == own else "-zoom%g" % zoom
                path = os.path.join(self.shots, "%02d-%s%s.png" % (self.shot_count, name, suffix))
                # A carousel turns its page every few seconds: its clock is
                # held while the screen is read, and the reading waits for a
                # turn under way to end; one begun all the same (the window
                # shown again restarts the clock) reads it again.
                with self.carousels_held():
                    for _ in range(5):
                        pages = self.wait_carousels_rest()
                        # At the user's own zoom too: a screen that slides in
                        # (the lock screen after a restore) is read once it has
                        # come to rest, which a busy machine makes later.
                        self.wait_texts_still()
                        # The picture is drawn from the laid-out scene: the
                        # texts are read after it.
                        self.d.grab(path)
                        texts = self.d.texts(picture=path, contrast=CONTRAST, covered=True)
                        controls = self.d.controls()
                        if self.carousel_pages() == pages:
                            break
                    else:
                        raise WalkFailed(f"{name}: a carousel turned its page each time its texts were read")
                print("picture:", path, flush=True)
                if zoom == own:
                    pictures.insert(0, path)
                else:
                    pictures.append(path)
                found += ["zoom %g, %s: %s" % (zoom, name, fault)
                          for fault in text_faults(texts, zoom=zoom, controls=controls)]
        finally:
            if self.ev("Globals.pixelScaleFactor") != own:
                self.ev(f"Globals.pixelScaleFactor = {own}")
        if found:
            self.text_faults += found
            print("\n".join(found), file=sys.stderr, flush=True)
            with open(os.path.join(self.shots, "text-faults.txt"), "a", encoding="utf-8") as kept:
                kept.write("".join(line + "\n" for line in found))
        return pictures

    def carousel_pages(self):
        """The page each carousel shown stands at, None for one that is
        turning (TSImageSlider: its turn is drawn in steps by its timer
        "turning", whose parent is the carousel)."""
        pages = []
        for timer in self.d.find_all("turning", visibleOnly=False):
            try:
                pages.append(self.ev("""(function () {
                    const carousel = target.parent
                    if (!carousel || !carousel.visible)
                        return "hidden"
                    if (target.running)
                        return null
                    for (let i = 0; i < carousel.children.length; ++i)
                        if (carousel.children[i].objectName === "slider")
                            return carousel.children[i].currentIndex
                    return "no pager" })()""", handle=timer))
            except DriverError as error:
                if str(error) != "gone":
                    raise
                pages.append("gone")
        return pages

    @contextlib.contextmanager
    def carousels_held(self):
        """Holds the clock of each carousel shown (the timer "stevec" of the
        lock screen's slider and of the banners, which turns a page every
        five seconds) while the block runs, and starts it again after; a
        turn under way goes on to its end."""
        held = []
        for timer in self.d.find_all("stevec", visibleOnly=False):
            try:
                if self.ev("""(function () {
                        if (!target.running || !target.parent || !target.parent.visible)
                            return false
                        target.stop()
                        return true })()""", handle=timer):
                    held.append(timer)
            except DriverError as error:
                if str(error) != "gone":
                    raise
        try:
            yield
        finally:
            for timer in held:
                try:
                    self.ev("(function () { if (!target.running) target.start(); return true })()", handle=timer)
                except DriverError as error:
                    if str(error) != "gone":
                        raise

    def wait_carousels_rest(self):
        """Waits until no carousel shown is turning its page; answers the
        pages they stand at."""
        pages = [None]

        def resting():
            pages[0] = self.carousel_pages()
            return None not in pages[0]
        self.d.wait(resting, timeout=30, what="the carousels to rest between their turns")
        return pages[0]

    def wait_texts_still(self):
        """Waits for the texts to stay where they are between two frames:
        a new zoom lays the screen out again, some of it (a row's capacity,
        a slide) a moment later, and a screen fades in."""
        def places():
            return [(t["text"], round(t["x"]), round(t["y"]), round(t["width"]), round(t["px"], 1),
                     round(t["opacity"], 2)) for t in self.d.texts()]
        last = [None]

        def still():
            now = places()
            same, last[0] = now == last[0], now
            return same
        self.d.wait(still, timeout=30, what="the texts to come to rest")

    def zooms(self):
        """The text zooms a screen's texts are checked at: from the
        smallest to the largest a user of a laptop's screen takes, where
        the window is smaller than the program's layout; TS_E2E_ZOOMS
        (comma-separated) names others. The two zooms more cost the six
        walks on a laptop's screen some 80 s together on a busy 15-core
        machine; the middle one finds texts elided that the largest puts
        beyond the window's edge or into another line."""
        named = os.environ.get("TS_E2E_ZOOMS")
        if named:
            return [float(z) for z in named.split(",") if z]
        if self.ev("Globals.scaleRatio") < 1:
            return [1.0, 1.25, 1.5]
        return []

    def wallet_popup_for(self, menu_entry, currency, wallet):
        """A main-menu entry that asks for a currency and a wallet."""
        self.wait_settled()
        self.d.click(self.d.wait_find(menu_entry))
        h = self.wait_popup("PopupCurrencySelect")
        self.choose(self.d.wait_find("currencyList", within=h), currency)
        h = self.wait_popup("PopupWalletSelect")
        self.choose(self.d.wait_find("walletsList", within=h), wallet)

    # --- The network entry ---

    def watch_network(self):
        """Hears every change of the network entry ("Connected", "Delay",
        "Disconnected") and of the currencies its tooltip names, in the
        program, from here on: one between two looks of the walk's is not
        missed. A change away from "Connected", or a currency named, is an
        alarm, unless the walk injects the fault itself (fault()); the walk
        fails on alarms when the program ends (check_network)."""
        self.p.network = self.ev("""(function () {
            const record = Qt.createQmlObject('import QtQml; QtObject { property var alarms: []; '
                                              + 'property int faults: 0; property bool lingering: false; '
                                              + 'property var heard; property var begins; property var ends }',
                                              Globals.mainWindow, "networkRecord")
            const clean = function () {
                return TSApplication.networkStatus === TSInfo.NS_OK && TSApplication.failedCurrencies.length === 0
            }
            record.heard = function () {
                if (clean()) {
                    if (record.faults === 0)
                        record.lingering = false
                    return
                }
                if (record.faults > 0 || record.lingering)
                    return
                const failed = TSApplication.failedCurrencies.map(function (f) {
                    return "0x" + Number(f.walletType).toString(16) + " 0x" + Number(f.errorCode).toString(16) })
                const state = ["Connected", "Delay", "Disconnected"][TSApplication.networkStatus]
                              + " [" + failed.join(", ") + "]"
                // Each state once: a minute of failures repeats it.
                if (record.alarms.length === 0 || !record.alarms[record.alarms.length - 1].endsWith(" " + state))
                    record.alarms = record.alarms.concat([new Date().toISOString().substring(11, 23) + " " + state])
            }
            // A fault's failures stay counted for the minute of outcomes
            // after it: they are the fault's until the entry reads
            // "Connected" again.
            record.begins = function () { record.faults += 1 }
            record.ends = function () {
                record.faults -= 1
                record.lingering = record.lingering || !clean()
            }
            TSApplication.networkStatusChanged.connect(record.heard)
            TSApplication.failedCurrenciesChanged.connect(record.heard)
            record.heard()
            return record })()""")

    @contextlib.contextmanager
    def fault(self, what):
        """A step that injects a fault (a device pulled out, services made to
        fail): the network entry may leave "Connected" during it and until
        it reads "Connected" again."""
        print("injected fault:", what, flush=True)
        check(self.p.network is not None, "the walk does not watch the network entry")
        self.ev("target.begins()", handle=self.p.network)
        try:
            yield
        finally:
            self.ev("target.ends()", handle=self.p.network)

    def check_network(self):
        """Fails on any alarm heard since watch_network()."""
        if self.p is None or getattr(self.p, "network", None) is None:
            return
        alarms = self.d.get(self.p.network, "alarms")
        check(not alarms, "the network entry left \"Connected\" without a fault the walk injected: "
              + "; ".join(alarms) + " (network entry: %s)" % self.nets_shown())

    def refresh(self):
        """Alt and a click on the network entry: the program fetches every
        balance anew, and the open wallet's history. The program reads the
        modifier off the display, so the key is held there."""
        self.wait_settled()
        entry = self.d.wait_find("nets")
        subprocess.run(["xdotool", "keydown", "alt"], check=True)
        try:
            self.d.click(entry)
        finally:
            subprocess.run(["xdotool", "keyup", "alt"], check=True)

    def nets_shown(self):
        try:
            entry = self.d.find("nets", visibleOnly=False)
            return "%r, %r" % (self.d.get(entry, "title"), self.d.get(entry, "toolTip"))
        except DriverError as error:
            return f"({error})"

    # --- What the window draws ---

    def frames_drawn(self):
        """The frames the main window has drawn since the walk first asked,
        as the program hears the window swap them."""
        if self.p.frame_counter is None:
            # Its target is its parent, the window; the window's signal comes
            # from the render thread and is counted on the interface thread.
            self.p.frame_counter = self.ev("""Qt.createQmlObject('import QtQml; Connections { '
                + 'property int frames: 0; function onFrameSwapped() { frames += 1 } }',
                Globals.mainWindow, "frameCounter")""")
        return self.d.get(self.p.frame_counter, "frames")

    def wait_window_rest(self, timeout=60):
        """Waits for a second in which the main window draws no frame: a
        screen just shown, or laid out again at another zoom, settles over
        a few frames."""
        last = [self.frames_drawn(), time.monotonic()]

        def resting():
            drawn = self.frames_drawn()
            if drawn != last[0]:
                last[:] = [drawn, time.monotonic()]
            return time.monotonic() - last[1] >= 1
        with self.carousels_held():
            self.d.wait(resting, timeout=timeout, what="the window to draw no frame for a second")

    def frames_over(self, seconds, still=None):
        """The frames the main window draws over the next `seconds` with the
        carousels held, and the seconds measured; `still` (a function), when
        given, is asked at the end: the state counted in must still hold."""
        with self.carousels_held():
            before = self.frames_drawn()
            begun = time.monotonic()
            self.d.wait(lambda: time.monotonic() - begun >= seconds, timeout=seconds + 30,
                        what=f"{seconds} s of drawing to count")
            drawn = self.frames_drawn() - before
            took = time.monotonic() - begun
        if still is not None:
            check(still(), f"the state counted in ended before its {seconds} s were counted")
        return drawn, took

    # --- Steps every walk takes ---

    def start(self, profile, wallets=None, licence=None):
        """Starts the program on the profile and plugs the walk's device
        (with only the scene wallets named in `wallets`, when given), past
        the licence: `licence`, given, answers it (with the handle of its I
        ACCEPT), else a click on I ACCEPT."""
        # The scene's routes come from the device's library, and are served
        # before the program starts; the firmware offer waits for its own
        # road, or the first unlock would be asked to update.
        with scene_library(self.preload, os.path.join(self.root, "run", profile + "-script.sock"), os.environ) as sim:
            self.full_services = sim.servicesScript()
        quiet = dict(self.full_services)
        quiet["routes"] = [r for r in self.full_services["routes"] if FIRMWARE_OFFER not in r.get("bodyContains", "")]
        check(len(quiet["routes"]) < len(self.full_services["routes"]), "the services offer no firmware")
        self.quiet_services = quiet
        self.serve_first([])
        self.p = Program(self, profile)
        self.fit_screen()
        self.take_theme()
        self.watch_network()
        plugged = self.p.sim.plug(name="Walk device", locked=True, wallets=wallets)
        self.p.device, self.p.unique_id = plugged["path"], plugged["uniqueId"]
        # The licence at the first start.
        accept = self.d.wait_find("acceptButton", timeout=60)
        self.wait_settled()
        self.shot(profile + "-licence")
        if licence:
            licence(accept)
        else:
            self.d.click(accept)
        self.d.wait(lambda: not self.d.find_all("acceptButton"), what="the licence to close")
        check(self.ev('TSSettings.readSetting("AppSettings.IsEULAAccepted")') is True, "the licence is not stored")

    def restart(self, profile):
        """The program started again on the same profile, the device plugged
        in again (the licence was taken at the first start)."""
        unique_id = self.p.unique_id
        self.p = Program(self, profile)
        self.watch_network()
        plugged = self.p.sim.plug(name="Walk device", uniqueId=unique_id, locked=True)
        self.p.device, self.p.unique_id = plugged["path"], plugged["uniqueId"]

    def fit_screen(self):
        """Gives the window the screen where the screen is smaller than
        the window, as a window manager does with the maximised window the
        program asks for at a first start: Xvfb has none, and there the
        window would keep its 1920 x 900 default beyond the screen's edges.
        Later starts of the profile restore the geometry saved at the
        close, as they do for a user.

        On Wayland the compositor is that window manager: the maximised
        size comes with its configure, which on a busy machine arrives
        after the walk first looks, and then replaces any size the walk
        had set meanwhile. There the walk waits for the compositor's
        answer and sets nothing. On X the size set comes back once the
        server has taken it."""
        screen = self.ev("[Globals.mainWindow.screen.width, Globals.mainWindow.screen.height]")
        size = lambda: self.ev("[Globals.mainWindow.width, Globals.mainWindow.height]")
        shown = lambda: "%dx%d" % tuple(size())
        if self.ev("Qt.platform.pluginName") == "wayland":
            self.d.wait(lambda: 0 < size()[0] <= screen[0] and 0 < size()[1] <= screen[1],
                        what=lambda: "the compositor to fit the window within the screen %dx%d (it is %s)" % (
                            screen[0], screen[1], shown()))
            return
        window = size()
        if window[0] <= screen[0] and window[1] <= screen[1]:
            return
        self.ev("""(function (w) {
            w.x = 0; w.y = 0; w.width = w.screen.width; w.height = w.screen.height })(Globals.mainWindow)""")
        self.d.wait(lambda: size() == screen,
                    what=lambda: "the window to take the screen %dx%d (it is %s)" % (screen[0], screen[1], shown()))

    def take_theme(self):
        """Picks the colour theme TS_E2E_THEME names, as a user does in the
        preferences (shown at once and kept): the walks hold every theme's
        texts to their contrast."""
        theme = os.environ.get("TS_E2E_THEME")
        if not theme:
            return
        check(self.ev(f"""(function () {{
            AppSettings.selectedTheme = "{theme}"
            if (!TSThemes.selectKey("{theme}") || !TSSettings.writeSetting("AppSettings.theme", "{theme}"))
                return false
            Globals.themeChanged()
            return true }})()"""),
              f"the theme {theme} could not be chosen")

    def serve_first(self, routes):
        """Adds routes to those the services answer before the scene's
        (without the firmware offer)."""
        self.first_routes = routes + self.first_routes
        script = dict(self.quiet_services)
        script["routes"] = self.first_routes + self.quiet_services["routes"]
        post_script(self.control, script)

    def unlock(self, profile, password=GLOBAL_PASSWORD, keep=(), wallets=None, shots=True):
        """Unlocks with the password; what the program tells on its own
        then is answered, up to a popup of a kind in `keep`. With `wallets`,
        the names of the device's wallets, those and no others are the
        program's (else the scene's five at least). With `shots` false no
        picture is kept (an unlock a walk has pictured before)."""
        field = self.d.wait_find("passField")
        self.d.wait(lambda: self.d.get(field, "enabled"), what="the password field to take input")
        self.wait_settled()
        if shots:
            self.shot(profile + "-lock-screen")
        self.d.click(field)
        self.d.type(password)
        self.d.click(self.d.wait_find("unlockButton"))
        self.d.wait(lambda: not self.ev("Globals.isLocaked"), timeout=60, what="the unlock")
        # The lock screen fades out over the unlocked one and takes clicks
        # until it has gone.
        lock = self.d.find("lockScreen", visibleOnly=False)
        self.d.wait(lambda: not self.d.get(lock, "visible"), timeout=60, what="the lock screen to go")
        self.answer_notes(keep)
        if wallets is None:
            self.d.wait(lambda: self.ev("TSWallets.rowCount()") >= 5, timeout=60, what="the wallets")
        else:
            self.d.wait(lambda: self.wallets_shown() == sorted(wallets), timeout=60,
                        what=lambda: f"the wallets {sorted(wallets)} (shown: {self.wallets_shown()})")
        if shots:
            self.shot(profile + "-portfolio")

    def name_prompt(self, name, picture="backup-name"):
        """The program's name prompt: the name typed, confirmed; a picture
        of it unless `picture` is None."""
        h = self.wait_popup("PopupInputGeneric")
        field = self.d.wait_find("inputArea", within=h)
        self.d.click(field)
        self.d.key("a", modifiers=["ctrl"])
        self.d.type(name)
        if picture:
            self.shot(picture)
        self.press("confirmButton", within=h)

    # --- Several devices ---

    def wallets_shown(self):
        """The names of the wallets the program holds for the unlocked
        device, sorted."""
        return sorted(self.ev("""(function () {
            const names = []
            for (let i = 0; i < TSWallets.rowCount(); ++i)
                names.push(String(TSWallets.dataFromRow(i, "userData")))
            return names })()"""))

    def selected_name(self):
        return self.ev("""(function () {
            for (let i = 0; i < TSDevices.rowCount(); ++i)
                if (Number(TSDevices.dataFromRow(i, "id")) === Number(Globals.selectedDevice))
                    return String(TSDevices.dataFromRow(i, "userData"))
            return null })()""")

    def chooser_entries(self):
        """Opens the lock screen's chooser: the entries it lists, sorted; it
        stays open."""
        if not self.d.find_all("entryText"):
            combo = self.d.wait_find("deviceList", timeout=60)
            self.wait_settled()
            # The lock screen slides in after a log-out.
            self.wait_still(combo)
            self.d.click(combo)
        return sorted(self.d.get(e, "text") for e in self.d.find_all("entryText"))

    def wait_entries(self, entries):
        seen = [None]

        def listed():
            seen[0] = self.chooser_entries()
            return seen[0] == entries
        try:
            self.d.wait(listed, what="the chooser's entries")
        except Exception:
            raise WalkFailed(f"the chooser lists {seen[0]}, not {entries}") from None

    def unlock_chosen(self, entry, name, wallets, picture):
        """Chooses the entry on the lock screen and unlocks that device: it
        is the device of that name, and its wallets, and no other, are the
        program's."""
        combo = self.d.wait_find("deviceList")
        # The chooser's list fills once its popup has opened.
        chosen = []

        def listed():
            self.chooser_entries()
            chosen[:] = [e for e in self.d.find_all("entryText") if self.d.get(e, "text") == entry]
            return bool(chosen)
        try:
            self.d.wait(listed, what=f"{entry} in the chooser")
        except DriverError:
            raise WalkFailed(f"the chooser has no entry {entry}: it lists {self.chooser_entries()}") from None
        self.d.click(chosen[0])
        self.d.wait(lambda: self.d.get(self.d.wait_find("displayText", within=combo), "text") == entry,
                    what=f"{entry} chosen")
        # The password is taken once a device is chosen.
        field = self.d.wait_find("passField")
        self.d.wait(lambda: self.d.get(field, "enabled"), what="the password field to take input")
        self.wait_settled()
        self.shot(picture + "-chosen")
        self.d.click(field)
        self.d.type(GLOBAL_PASSWORD)
        self.d.click(self.d.wait_find("unlockButton"))
        self.d.wait(lambda: not self.ev("Globals.isLocaked"), timeout=60, what=f"the unlock of {name}")
        lock = self.d.find("lockScreen", visibleOnly=False)
        self.d.wait(lambda: not self.d.get(lock, "visible"), timeout=60, what="the lock screen to go")
        self.answer_notes()
        check(self.selected_name() == name, f"{self.selected_name()} is unlocked, not {name}")
        seen = [None]

        def listed():
            seen[0] = self.wallets_shown()
            return seen[0] == sorted(wallets)
        try:
            self.d.wait(listed, timeout=60, what=f"the wallets of {name}")
        except Exception:
            raise WalkFailed(f"{name} shows the wallets {seen[0]}, not {sorted(wallets)}") from None
        self.shot(picture + "-portfolio")

    def log_out(self):
        self.wait_settled()
        self.d.click(self.d.wait_find("logout"))
        self.d.wait(lambda: self.ev("Globals.isLocaked") is True and self.ev("Globals.selectedDevice") == -1,
                    what="the lock screen")

    def broadcasts(self):
        return [r for r in server_log(self.control) if r["path"] == "/api-live/blockChain/BTC/sendTransaction"]

    def sign_held(self, shots, grouped=False, amount="0.1", fee_warning=False, enter_recipient=None,
                  at_password=None):
        """Sends `amount` BTC from the savings wallet up to the review, while
        the device keeps the transaction on its screen (until released);
        with `grouped`, where the program groups thousands with a comma,
        "1,000" and then "0x1" are typed first, read as a thousand and as no
        amount, and the amount is typed with the Arabic
        decimal separator as "0\u066b1"; with
        `fee_warning`, the warning of a fee above the user's limit is
        confirmed where it comes; `enter_recipient(form)`, when given, puts
        DESTINATION in the recipient's field in place of typing it;
        `at_password(prompt)`, when given, runs once the password field has
        the keyboard, before the password is typed. Answers the review's
        handle."""
        # The scene serves some currencies only: what failed before the form
        # opened is the scene's.
        failed = "TSApplication.failedCurrencies.map(function (f) { return f.walletType })"
        before = self.ev(failed)
        self.wallet_popup_for("second", "Bitcoin", "Savings")
        form = self.wait_popup("PopupSend3")
        self.d.wait(lambda: self.ev("Globals.currentPopup.thisObj.fees.hasUnspent"), timeout=60,
                    what="the unspent outputs")
        # The form asks for the wallet's outputs once it knows the wallet:
        # a request refused before that is no network failure to report.
        check("Unspent transactions failed" not in self.p.debug_log(), "the form asked for outputs of no address")
        new = [t for t in self.ev(failed) if t not in before]
        check(not new, f"opening the form reported a network failure of {new}")
        self.d.click(self.d.wait_find("toField", within=form))
        if enter_recipient is None:
            self.d.type(DESTINATION)
        else:
            enter_recipient(form)
        self.d.click(self.d.wait_find("amtField", within=form))
        # A comma groups thousands where the program's locale groups with
        # it; elsewhere the amount is typed as its locale writes it.
        grouped = grouped and self.ev("Globals.localizedGroupSeperator") == ","
        if grouped:
            self.grouped_amount(form)
            amount = amount.replace(".", "\u066b")
        else:
            amount = self.number(amount)
        self.d.type(amount)
        self.d.wait(lambda: self.ev("TSApplication.compare256(Globals.currentPopup.thisObj.fees.high.number, 0) > 0"),
                    timeout=60, what="the fees")
        self.d.wait(lambda: not self.d.get(self.d.wait_find("sendButton", within=form), "btnDisabled"),
                    what="the send button to take the form")
        if shots:
            self.shot("send-form")
        self.p.sim.setSigningHeld(self.p.device, True)
        self.press("sendButton", within=form)
        if fee_warning:
            self.d.wait(lambda: self.settled() and (self.popup() or {}).get("kind") in
                        ("PopupConfirmGeneric", "PopupSendPasswordPrompt"), timeout=60,
                        what=f"the fee warning or the password prompt (on screen: {self.popup()})")
            if self.popup()["kind"] == "PopupConfirmGeneric":
                check(self.popup()["title"] == self.tr("High Transaction Fee!"), f"the send asks {self.popup()}")
                self.press("confirmButton", within=self.popup_handle())
        prompt = self.wait_popup("PopupSendPasswordPrompt")
        field = self.d.wait_find("passwordField", within=prompt)
        self.d.click(field)
        if at_password is not None:
            at_password(prompt)
        self.d.type(WALLET_PASSWORD)
        if shots:
            self.shot("send-password")
        self.press("continueButton", within=prompt)
        review = self.wait_popup("PopupSendTransactionDetails", timeout=60)
        self.d.wait(lambda: self.p.sim.heldSignatures(self.p.device) == 1, timeout=60, what="the device to ask")
        if grouped:
            shown = self.d.get(self.d.wait_find("row20", within=review), "value")
            check(shown == "0.1 BTC", f"the review shows {shown!r} as the amount")
        return review

    def grouped_amount(self, form):
        """Where the program's locale groups thousands with a comma, a comma
        typed between them groups them: "1,000" is a thousand bitcoin, more
        than the wallet holds, and Send stays off with the balance told under
        the field, in the program's language; then the field is emptied as a
        user empties it."""
        amount = "Globals.currentPopup.thisObj.vars.sendAmtTSValue.stringMultiplied"
        self.d.type("1,000")
        self.d.wait(lambda: self.ev(amount) == "100000000000", what="1,000 read as a thousand bitcoin")
        field = self.d.wait_find("amtField", within=form)
        line = self.d.find("errorField", within=field, visibleOnly=False)
        # The sentence's words before the balance it tells.
        told = self.tr("You currently only have %1 %2 available to send from this wallet.").split("%1")[0]
        self.d.wait(lambda: told in self.d.get(line, "text") and self.d.get(line, "visible"),
                    what="the balance told under the amount")
        check(self.d.get(self.d.wait_find("sendButton", within=form), "btnDisabled"),
              "Send takes a thousand bitcoin")
        self.shot("send-grouped-amount")
        self.empty(field)
        # A key that makes no number stays as typed, and the field takes no
        # amount: the "x" dropped would have left 01, one bitcoin.
        self.d.type("0x1")
        self.d.wait(lambda: self.d.get(field, "value") == "0x1", what="0x1 kept as typed")
        how = self.tr("Not an amount. Write it as %1.").split("%1")[0]
        self.d.wait(lambda: how in self.d.get(line, "text") and self.d.get(line, "visible"),
                    what="the line saying how to write the amount")
        check(self.ev(amount) == "0", f"0x1 taken as {self.ev(amount)} satoshi")
        check(self.d.get(self.d.wait_find("sendButton", within=form), "btnDisabled"), "Send takes 0x1")
        self.empty(field)

    def empty(self, field):
        self.d.key("A", ["ctrl"])
        self.d.key("Backspace")
        self.d.wait(lambda: self.d.get(field, "value") == "", what="the field to empty")

    def send(self, shots=True, grouped=False, enter_recipient=None):
        signs = self.p.sim.signRequests(self.p.device)
        before = len(self.broadcasts())
        # The device keeps the transaction on its screen until released, so
        # that the review is seen while it asks.
        self.sign_held(shots, grouped, enter_recipient=enter_recipient)
        if shots:
            self.shot("send-review")
        self.p.sim.setSigningHeld(self.p.device, False)
        # The same alert first says "Sending" while the broadcast runs, with
        # no buttons and closable by nobody, and goes when the node answers:
        # the send's end is the alert the user closes.
        h = self.wait_popup("PopupAlertGeneric", timeout=60, closable=True)
        p = self.popup()
        check(p["title"] == self.tr("Success"), f"the send ended in {p}")
        if shots:
            self.shot("send-success")
        check(self.p.sim.signRequests(self.p.device) == signs + 1, "the device signed no transaction")
        sent = self.broadcasts()[before:]
        check(len(sent) == 1, f"{len(sent)} broadcasts")
        body = json.loads(sent[0]["body"])["hexStr"].lower()
        # 0.1 BTC (10000000 sat, little-endian) to the destination's key hash.
        check("8096980000000000" + "1976a914" + DESTINATION_HASH + "88ac" in body, "the broadcast pays no 0.1 BTC "
              "to the destination: " + body)
        self.press("confirmButton", within=h)
        self.wait_no_popup()

    def open_settings(self, menu, entry):
        # A note the program raises late (after an unlock) takes the click
        # meant for the menu: it is answered and the click made again.
        for _ in range(3):
            self.wait_settled()
            if self.popup() is not None:
                self.answer_notes()
            self.d.click(self.d.wait_find("s1"))
            try:
                self.d.wait(lambda: self.ev('Globals.activeView') == "settings" and self.d.find_all(menu),
                            timeout=60, what="the settings screen")
                break
            except DriverError:
                continue
        group = self.d.wait_find(menu)
        # A group opens with an animation of its height, during which its
        # entries show but may lie outside it, and the group that closes
        # meanwhile moves them: the entry is brought into view once it
        # stands still (scrolled earlier, it may have moved out again), is
        # clicked, and again while its page has not come. A group that has
        # closed again meanwhile (the screen settles its groups as it
        # shows) is opened once more.
        for _ in range(4):
            if not self.d.find_all(entry):
                self.click_shown("gumb", within=group)
            item = self.d.wait_find(entry)
            try:
                self.wait_still(item)
                self.into_view(item)
                self.wait_still(item)
                self.d.click(item)
                self.d.wait(lambda: self.d.get(item, "isActive"), timeout=60, what=f"the page of {entry}")
                return
            except DriverError:
                continue
        raise WalkFailed(f"a click on {entry} does not open its page")

    def run(self):
        """Walks the roads of run_roads() and fails on the network entry's
        alarms of a program still running; on a failure keeps a picture, the
        popup on screen, the alarms and the end of the debug log."""
        try:
            self.run_roads()
            if self.p is not None and self.p.process.poll() is None:
                self.check_network()
            check(not self.text_faults, f"{len(self.text_faults)} texts cannot be read whole: "
                  + "; ".join(self.text_faults))
        except BaseException:
            if self.p is not None:
                try:
                    self.shot("failed", zooms=[])
                except Exception:
                    pass
                print("popup on screen:", self.safe_popup(), file=sys.stderr)
                print("network entry's alarms:", self.safe_alarms(), file=sys.stderr)
                print(self.p.debug_log()[-4000:], file=sys.stderr)
                self.p.kill()
            raise
        print("PASS")

    def safe_popup(self):
        try:
            return self.popup()
        except Exception as error:
            return f"({error})"

    def safe_alarms(self):
        try:
            return self.d.get(self.p.network, "alarms") if getattr(self.p, "network", None) else None
        except Exception as error:
            return f"({error})"


def walk_main(walk_class):
    """Runs a walk: <tessaro> <libtse2edevice.so> <tswcsite> <picture folder>."""
    program, preload, wcsite, shots = sys.argv[1:5]
    os.makedirs(shots, exist_ok=True)
    try:
        walk_class(program, preload, wcsite, shots).run()
    except (WalkFailed, DriverError) as error:
        traceback.print_exc()
        print("FAIL:", error, file=sys.stderr)
        sys.exit(1)
