"""Exists for the end-to-end tests only: the try-out for a person without the
device as that person meets it (try-out.sh starts this inside the virtual
display):

    try-out.py <run.sh> <build folder> <run folder> <picture folder>

run.sh --simulated starts on the build folder without building (--built);
the walk reads the passwords it prints, accepts the licence and unlocks with
the global password through the test driver, finds the portfolio's worth and
its chart, opens Bitcoin from the portfolio and finds its history's rows (a
send not yet in a block among them) beside its price chart, finds the NFTs
with their pictures loaded from the local services, and closes the window:
run.sh ends with 0 and its local services with it. Nothing warns of an
unsupported configuration on the way: the simulated device's firmware is
one the program supports, and the network entry reads "Connected"
throughout. Each screen is kept as a PNG in the picture folder.
"""

import os
import queue
import re
import signal
import subprocess
import sys
import threading
import time

from tsdriver import Driver
from walking import Walk, WalkFailed, check, walk_main

# What the scene's wallets are worth at the scene's prices: 1.4499 BTC (1.5
# less the send of 0.05 BTC with its fee of 0.0001 that no block holds yet),
# 2.5 ETH, 42 ZRX, 12.345678 ADA, 250 XRP and 3.5 SOL, in dollars and in
# euros (0.85 a dollar).
WORTH = {"USD": 1.4499 * 60000 + 2.5 * 3000 + 42 * 0.5 + 12.345678 * 0.4 + 250 * 2 + 3.5 * 150,
         "EUR": 1.4499 * 51000 + 2.5 * 2550 + 42 * 0.425 + 12.345678 * 0.34 + 250 * 1.7 + 3.5 * 127.5}


class Started:
    """run.sh --simulated on the build folder, with the test driver's socket
    handed to the program it starts; what it prints is read as it comes."""

    def __init__(self, run, build, root):
        self.root = root
        self.driver_path = os.path.join(root, "driver.sock")
        env = dict(os.environ, TESSARO_TEST_DRIVER=self.driver_path)
        self.output = open(os.path.join(root, "run.log"), "w")
        self.process = subprocess.Popen(["bash", run, "--simulated", "--built", build, "-debugLevel=5"], env=env,
                                        stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                                        start_new_session=True)
        self.lines = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()
        self.printed = []
        self.profile = None
        self.d = None

    def _read(self):
        for line in self.process.stdout:
            self.output.write(line)
            self.output.flush()
            self.lines.put(line)
        self.lines.put(None)

    def wait_line(self, pattern, timeout=90):
        """The match of the first line run.sh prints from here on that
        matches."""
        deadline = time.monotonic() + timeout
        while True:
            try:
                line = self.lines.get(timeout=max(0.1, deadline - time.monotonic()))
            except queue.Empty:
                raise WalkFailed(f"run.sh printed no line like {pattern!r} within {timeout} s")
            if line is None:
                raise WalkFailed(f"run.sh ended ({self.process.wait()}) before it printed {pattern!r}")
            self.printed.append(line)
            found = re.search(pattern, line)
            if found:
                return found

    def debug_log(self):
        if self.profile is None:
            return "".join(self.printed)
        path = os.path.join(self.profile, "cache", "QUENNIC", "Tessaro", "TS_DebugLog.txt")
        try:
            with open(path, encoding="utf-8", errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    def kill(self):
        """Ends run.sh as a terminal's closing does, so that it stops its
        program and services and removes its profile; what of its session
        still runs after that is killed."""
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(60)
            except subprocess.TimeoutExpired:
                pass
        try:
            os.killpg(self.process.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        self.process.wait()


class TryOut(Walk):
    def __init__(self, run, build, root, shots):
        self.run_sh, self.build, self.root, self.shots = run, build, root, shots
        self.p = None
        self.shot_count = 0

    def run_roads(self):
        self.p = Started(self.run_sh, self.build, self.root)
        global_password = self.p.wait_line(r"^\s*Global password: (.+)$").group(1)
        self.p.wait_line(r"^\s*Wallet password: (.+)$")
        self.p.profile = self.p.wait_line(r"^Settings are kept in (\S+) until").group(1)
        self.p.d = Driver(self.p.driver_path, timeout=60)
        accept = self.d.wait_find("acceptButton", timeout=60)
        self.watch_network()
        self.wait_settled()
        self.shot("licence")
        self.d.click(accept)
        self.d.wait(lambda: not self.d.find_all("acceptButton"), what="the licence to close")
        # Every popup from the unlock on, heard in the program: unlock()
        # closes the notes it meets, and a note may come and go between two
        # looks.
        shown = self.ev("""(function () {
            const record = Qt.createQmlObject('import QtQml; QtObject { property var texts: []; property var onPopup }',
                                              mainWindow, "tryOutRecord")
            record.onPopup = function () {
                const p = Globals.currentPopup
                if (p && p.thisObj)
                    record.texts = record.texts.concat([String(p.thisObj.titleText) + ": " + String(p.thisObj.bodyText)])
            }
            Globals.currentPopupChanged.connect(record.onPopup)
            return record })()""")
        self.unlock("try-out", password=global_password)

        # The portfolio: every wallet's worth at its price, and the ring of
        # the holdings.
        fiat = self.ev("AppSettings.selectedFiatTicker")
        check(fiat in WORTH, f"the portfolio is shown in {fiat}")
        worth = self.ev(f"TSFiatCurrencies.valueWithSymbol({WORTH[fiat]})")
        total = self.d.wait_find("totalValueNumber")
        self.d.wait(lambda: self.d.get(total, "text") == worth, timeout=60,
                    what=f"the portfolio's worth {worth} (shown: {self.d.get(total, 'text')})")
        names = [self.d.get(n, "text") for n in self.d.find_all("name", within=self.d.find("dw"))]
        check(sorted(names) == ["0X", "Bitcoin", "Cardano", "Ethereum", "Ripple", "Solana"],
              f"the portfolio lists {names}")
        # Bitcoin, Ethereum and the rest together: a slice each.
        slices = self.ev("target.series(0).count", handle=self.d.find("chart"))
        check(slices == 3, f"{slices} slices in the portfolio's chart")
        self.shot("portfolio-worth")

        # Bitcoin from the portfolio: its price chart and its history, the
        # send not yet in a block first.
        bitcoin = [n for n in self.d.find_all("name", within=self.d.find("dw")) if self.d.get(n, "text") == "Bitcoin"]
        check(len(bitcoin) == 1, "no Bitcoin row in the portfolio")
        self.d.click(bitcoin[0])
        self.d.wait(lambda: self.ev("Globals.activeView") == "wallets", what="the wallet view")
        check(self.ev("Globals.selectedWalletType === TSInfo.WT_bitCoin"), "another currency opened")
        rows = self.d.wait_find("transactionView")
        self.d.wait(lambda: self.d.get(rows, "count") == 4, timeout=60,
                    what=f"the four rows of the history (shown: {self.d.get(rows, 'count')})")
        # Newest first: the send no block holds yet, then a receipt, a send
        # and the first receipt.
        listed = self.ev("""(function () {
            const out = []
            for (let i = 0; i < target.model.rowCount(); ++i) {
                const sent = target.model.dataFromRow(i, "transactionDirection") === TSInfo.TD_Sent
                const pending = target.model.dataFromRow(i, "status") === TSInfo.TS_Pending
                out.push((sent ? "sent" : "received") + (pending ? " pending" : ""))
            }
            return out })()""", handle=rows)
        check(listed == ["sent pending", "received", "sent", "received"], f"the history lists {listed}")
        history = self.d.wait_find("history")
        check(not self.d.get(self.d.find("noData", within=history, visibleOnly=False), "visible"),
              "the price chart has no data")
        self.shot("history")

        # The NFTs of the Ethereum and the Solana wallet, each tile with its
        # picture from the local services, not the placeholder of a failed
        # one.
        self.d.click(self.d.wait_find("sixth"))
        self.d.wait(lambda: self.ev("Globals.activeView") == "NTFs" and self.ev("TSNFTs.rowCount()") == 2,
                    timeout=60, what="the NFTs")
        screen = self.ev("References.nftScreen")
        names = self.d.wait(lambda: sorted(self.d.get(n, "text") for n in self.d.find_all("name", within=screen))
                            or None, what="the NFT tiles")
        check(names == ["Cat 7", "Sun 1"], f"the NFTs shown are {names}")
        tiles = self.d.find_all("img", within=screen)
        check(len(tiles) == 2, f"{len(tiles)} NFT pictures")
        self.d.wait(lambda: all(self.picture_shown(t) for t in tiles), timeout=60,
                    what=lambda: "the NFT pictures (shown: %s)" % [
                        self.d.get(self.d.find("inner", within=t, visibleOnly=False), "source") for t in tiles])
        self.wait_settled()
        self.shot("nfts")

        notes = self.d.get(shown, "texts")
        check(not any("unsupported configuration" in n for n in notes), f"the try-out warned: {notes}")

        # Closing the window ends the program, and run.sh with it.
        self.check_network()
        self.d.quit()
        try:
            code = self.p.process.wait(60)
        except subprocess.TimeoutExpired:
            raise WalkFailed("run.sh runs on after the window closed")
        check(code == 0, f"run.sh ended with {code}")
        check(not os.path.exists(self.p.profile), "the try-out's profile stays after the end")
        # The local services went with it. (The session bus that the
        # program started for itself on the display, which has none, stays
        # until the display goes.)
        left = subprocess.run(["ps", "-o", "pid=,args=", "-g", str(self.p.process.pid)], capture_output=True,
                              text=True).stdout
        check("testserver.py" not in left, f"the local services run on after run.sh ended:\n{left}")


if __name__ == "__main__":
    walk_main(TryOut)
