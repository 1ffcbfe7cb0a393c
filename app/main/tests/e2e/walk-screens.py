"""Exists for the end-to-end tests only: the program on a small screen and
as the desktop knows it, walked on the real tessaro under the virtual display
(program-walk.sh starts this inside it, with the local services running).

    walk-screens.py <tessaro> <libtse2edevice.so> <tswcsite> <picture folder>

The screen is 1280 x 720, as a 2560 x 1440 one is at a scale of 2. The
program names itself after the desktop entry it ships (resources/linux):
that name is the application id by which a desktop (Wayland's app_id) finds
the window's launcher and icon. In the dark theme, the first start's, the
receive popup's QR code is read from the window's picture by zbarimg, as a
phone's scanner reads it, as the address shown. A window left larger than
the screen (1300 x 850, as it was on a larger one) opens at the next start
within the screen, its close button and its bottom edge on it.
Each screen is kept as a PNG in the picture folder.
"""

import glob
import os
import subprocess

from walking import SAVINGS, Walk, check, walk_main

ENTRIES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "..", "resources", "linux")


class ScreensWalk(Walk):
    def desktop_name(self):
        entries = glob.glob(os.path.join(ENTRIES, "*.desktop"))
        check(len(entries) == 1, f"the tree ships the desktop entries {entries}")
        shipped = os.path.basename(entries[0])[:-len(".desktop")]
        named = self.d.application()["desktopFileName"]
        check(named == shipped, f"the program names itself {named!r}, its desktop entry is {shipped!r}")

    def receive_code_reads(self):
        check(self.ev("TSThemes.selectedKey()") == "dark", "the first start is not in the dark theme")
        self.wallet_popup_for("third", "Bitcoin", "Savings")
        h = self.wait_popup("PopupReceive")
        qr = self.d.wait_find("qrcode", within=h)
        self.d.wait(lambda: self.d.get(qr, "status") == 1, what="the QR code to load")
        picture = self.shot("receive", zooms=[])[0]
        # One OpenMP thread: ImageMagick's, one per core, spin against each
        # other on a loaded machine.
        read = subprocess.run(["zbarimg", "--raw", "--quiet", "-Sdisable", "-Sqrcode.enable", picture],
                              capture_output=True, text=True, timeout=60,
                              env={**os.environ, "OMP_THREAD_LIMIT": "1"}).stdout.split()
        check(read == [SAVINGS], f"zbarimg reads {read} from the receive popup's code in {picture}")
        self.press("cancel", within=h)
        self.wait_no_popup()

    def main_window(self):
        """The program's window as the display has it: its largest shown."""
        shown = [w for w in self.d.windows() if w["visible"]]
        return max(shown, key=lambda w: w["width"] * w["height"]) if shown else None

    def larger_window_restored(self):
        screen = self.ev("[Globals.mainWindow.screen.width, Globals.mainWindow.screen.height]")
        check(screen == [1280, 720], f"the screen is {screen}")
        # As the window was left on a larger screen: the virtual display has
        # no window manager to hold it to this one.
        self.ev("(function (w) { w.showNormal(); w.x = 0; w.y = 0; w.width = 1300; w.height = 850 })(Globals.mainWindow)")
        self.d.wait(lambda: (self.main_window() or {}).get("height") == 850, what="the window to grow")
        self.p.end()
        self.restart("small")
        self.d.wait(lambda: self.main_window() is not None and self.main_window()["width"] > 460,
                    what="the window at the second start")
        self.d.wait_find("passField")
        self.d.wait(lambda: self.ev("TSDevices.rowCount()") >= 1, what="the device at the second start")
        w = self.main_window()
        check(w["x"] >= 0 and w["y"] >= 0 and w["x"] + w["width"] <= 1280 and w["y"] + w["height"] <= 720,
              f"the window restored at {w['width']} x {w['height']} at {w['x']}, {w['y']} on the 1280 x 720 screen")
        self.shot("restored", zooms=[])

    def run_roads(self):
        self.start("small")
        self.desktop_name()
        self.unlock("small")
        self.receive_code_reads()
        self.larger_window_restored()
        self.p.end()


if __name__ == "__main__":
    walk_main(ScreensWalk)
