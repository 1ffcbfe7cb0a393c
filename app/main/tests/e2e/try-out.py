"""Exists for the end-to-end tests only: the try-out for a person without the
device as that person meets it (try-out.sh starts this inside the virtual
display):

    try-out.py <run.sh> <build folder> <run folder> <picture folder>

run.sh --simulated starts on the build folder without building (--built);
the walk reads the passwords it prints, accepts the licence and unlocks with
the global password through the test driver, finds the portfolio's worth,
its chart and every coin's 24-hour change, opens Bitcoin from the portfolio
and finds its history's rows (a send not yet in a block among them) beside
its price chart, the wallet's balance what the history leaves. It sends
0.02 BTC, its review showing a fee a node relays, asks for a refresh and
finds the send in the history and the balance lowered by it and its fee;
finds the NFTs with their pictures loaded from the local services; waits
for the program's refresh of the prices (its timer set to 60 s), which asks
for every coin at once, and finds each coin's 24-hour change as before; and
closes the window:
run.sh ends with 0 and its local services and session bus with it. Nothing warns of an
unsupported configuration on the way: the simulated device's firmware is
one the program supports, and the network entry reads "Connected"
throughout, the states the program asks of the send among what the
services answer. Each screen is kept as a PNG in the picture folder.
"""

import os
import queue
import re
import signal
import subprocess
import sys
import threading
import time

from simcontrol import SimControl
from tsdriver import Driver, DriverError
from walking import Walk, WalkFailed, check, walk_main

# What the scene's wallets are worth at the scene's prices: 1.4499 BTC (1.5
# less the send of 0.05 BTC with its fee of 0.0001 that no block holds yet),
# 2.5 ETH, 42 ZRX, 12.345678 ADA, 250 XRP and 3.5 SOL, in dollars and in
# euros (0.85 a dollar).
WORTH = {"USD": 1.4499 * 60000 + 2.5 * 3000 + 42 * 0.5 + 12.345678 * 0.4 + 250 * 2 + 3.5 * 150,
         "EUR": 1.4499 * 51000 + 2.5 * 2550 + 42 * 0.425 + 12.345678 * 0.34 + 250 * 1.7 + 3.5 * 127.5}
# The scene's Bitcoin wallet holds 1.4499 BTC, in satoshis.
BITCOIN_BALANCE = 144990000
# What the try-out sends: 0.02 BTC.
SENT = 2000000
# The price service's names of the five coins and the 0X token.
TICKERS = {"BTC", "ETH", "ADA", "XRP", "SOL", "ETH~ERC20~E41D2489571D322189246DAFA5EBDE1F4699F498"}
# The one refresh of the prices that asks for every coin at once is the
# timer's (programSettings.fiatUpdateInterval) once the library's cache of
# the first prices has run out: at the second or third round of a 60-second
# timer, waited for with a ceiling that only a hang reaches.
PRICE_REFRESH_CEILING_S = 3 * 60 + 90


def buses_of(root):
    """The D-Bus daemons and launchers that run with the try-out's folder in
    their environment (its home, its temporary folder): started for the
    program, by whatever started them."""
    found = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/comm") as f:
                name = f.read().strip()
            if name not in ("dbus-daemon", "dbus-launch"):
                continue
            with open(f"/proc/{pid}/environ", "rb") as f:
                environment = f.read().split(b"\0")
        except OSError:
            continue
        if any(root.encode() in entry for entry in environment):
            found.append(f"{pid} {name}")
    return found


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
        self.sim = None
        self.device = None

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
        self.text_faults = []

    def run_roads(self):
        self.p = Started(self.run_sh, self.build, self.root)
        global_password = self.p.wait_line(r"^\s*Global password: (.+)$").group(1)
        self.p.wait_line(r"^\s*Wallet password: (.+)$")
        self.p.profile = self.p.wait_line(r"^Settings are kept in (\S+) until").group(1)
        self.p.d = Driver(self.p.driver_path, timeout=60)
        # The scene device's control channel, which run-simulated.py keeps
        # beside the profile.
        self.p.sim = SimControl(os.path.join(self.p.profile, "device.sock"), timeout=60)
        self.p.device = self.d.wait(lambda: next((d["path"] for d in self.p.sim.devices() if d["plugged"]), None),
                                    what="the simulated device")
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
        # The prices' timer at its shortest (60 s, what a profile may hold)
        # from here, after the first prices came: the refresh that asks for
        # every coin at once then comes once the library's cache of those
        # prices (120 s) runs out, rather than at the default 180 s from
        # the start.
        self.ev('TSSettings.writeSetting("programSettings.fiatUpdateInterval", 60)')
        names = [self.d.get(n, "text") for n in self.d.find_all("name", within=self.d.find("dw"))]
        check(sorted(names) == ["0X", "Bitcoin", "Cardano", "Ethereum", "Ripple", "Solana"],
              f"the portfolio lists {names}")
        # Bitcoin, Ethereum and the rest together: a slice each.
        slices = self.ev("target.series(0).count", handle=self.d.find("chart"))
        check(slices == 3, f"{slices} slices in the portfolio's chart")
        # Each coin's 24-hour change, as the prices' first answers give it.
        self.d.wait(lambda: all(c != "N/A" for c in self.changes().values()) and len(self.changes()) == 6,
                    timeout=60, what=lambda: f"the 24-hour changes (shown: {self.changes()})")
        changes = self.changes()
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
        self.check_balance(rows, BITCOIN_BALANCE)
        self.shot("history")

        # A send of 0.02 BTC: its review shows the fee it pays, which the
        # history shows beside the send at once, and the balance once the
        # program has asked for it after the broadcast (no refresh asked).
        fee = self.send_bitcoin()
        self.d.wait(lambda: self.d.get(rows, "count") == 5, timeout=60,
                    what=f"the send in the history (shown: {self.d.get(rows, 'count')} rows)")
        self.check_balance(rows, BITCOIN_BALANCE - SENT - fee)
        # The program follows the send's state at the node service.
        self.d.wait(lambda: "getTransactionStatus" in self.p.debug_log(), timeout=60,
                    what="the program to ask for the send's state")
        self.shot("history-sent")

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

        # The prices' refresh asks for every coin at once, and every coin
        # keeps its 24-hour change.
        self.d.click(self.d.wait_find("first"))
        self.d.wait(lambda: self.ev("Globals.activeView") == "portfolio", what="the portfolio")
        self.d.wait(self.prices_refreshed, timeout=PRICE_REFRESH_CEILING_S, what="the prices' refresh")
        self.d.wait(lambda: not self.ev("TSFiatCurrencies.refreshingFiats"), what="the refresh's answer")
        after = self.changes()
        check(after == changes, f"the 24-hour changes after the prices' refresh are {after}, before {changes}")
        self.shot("portfolio-refreshed")

        # Closing the window ends the program, and run.sh with it.
        self.check_network()
        self.d.quit()
        try:
            code = self.p.process.wait(60)
        except subprocess.TimeoutExpired:
            raise WalkFailed("run.sh runs on after the window closed")
        check(code == 0, f"run.sh ended with {code}")
        check(not os.path.exists(self.p.profile), "the try-out's profile stays after the end")
        # The local services went with it, and so did the session bus the
        # program was given: the display has none, and one that Qt starts
        # itself (dbus-launch) would run on without a parent, in no group.
        left = subprocess.run(["ps", "-o", "pid=,args=", "-g", str(self.p.process.pid)], capture_output=True,
                              text=True).stdout
        check("testserver.py" not in left, f"the local services run on after run.sh ended:\n{left}")
        buses = buses_of(self.root)
        check(not buses, f"D-Bus runs on after run.sh ended: {buses}")

    def changes(self):
        """The 24-hour change of each coin the portfolio's tiles show, by
        ticker."""
        return {self.d.get(r, "ticker"): self.d.get(r, "change")
                for r in self.d.find_all("portfolioIconItem", within=self.d.find("dw"))}

    def check_balance(self, rows, expected):
        """The Bitcoin wallet's balance is `expected` (satoshis), and what
        its history leaves: the receipts less the sends and their fees.
        After a send the program asks for the balance itself, once the
        broadcast is answered and again at the send's first status check
        (the services take a broadcast a moment after they answer it)."""
        seen = [None, None, None]

        def held():
            balance = int(self.ev("""(function () {
                for (let i = 0; i < TSWallets.rowCount(); ++i)
                    if (TSWallets.dataFromRow(i, "userData") === "Savings")
                        return TSApplication.amountToString(TSWallets.dataFromRow(i, "fullAmount"), 10)
                return "-1" })()"""))
            moves = self.ev("""(function () {
                const out = []
                for (let i = 0; i < target.model.rowCount(); ++i)
                    out.push([target.model.dataFromRow(i, "transactionDirection") === TSInfo.TD_Sent,
                              TSApplication.amountToString(target.model.dataFromRow(i, "amount"), 10),
                              TSApplication.amountToString(target.model.dataFromRow(i, "totalFee"), 10)])
                return out })()""", handle=rows)
            left = sum(-(int(amount) + int(fee)) if sent else int(amount) for sent, amount, fee in moves)
            seen[:] = [balance, left, moves]
            if balance == expected and left == expected:
                return True
            return False
        try:
            self.d.wait(held, timeout=90, what="the balance")
        except DriverError:
            raise WalkFailed("the Bitcoin balance is %s sat and its history leaves %s sat, not %d: %s"
                             % (seen[0], seen[1], expected, seen[2])) from None

    def send_bitcoin(self):
        """Sends 0.02 BTC to the genesis address; answers the fee the review
        shows (satoshis), which must be one a node relays."""
        signs = self.p.sim.signRequests(self.p.device)
        # A fee above half a euro, as the scene's rates and price make it,
        # asks to be confirmed.
        review = self.sign_held(False, amount="0.02", fee_warning=True)
        shown = self.d.get(self.d.wait_find("row27", within=review), "value")
        found = re.fullmatch(r"([0-9.]+) BTC", shown)
        check(found is not None, f"the review shows the fee {shown!r}")
        fee = round(float(found.group(1)) * 1e8)
        self.shot("send-review")
        self.p.sim.setSigningHeld(self.p.device, False)
        done = self.wait_popup("PopupAlertGeneric", timeout=60, closable=True)
        p = self.popup()
        check(p["title"] == "Success", f"the send ended in {p}")
        check(self.p.sim.signRequests(self.p.device) == signs + 1, "the device signed no transaction")
        # A fee a node relays: at least a satoshi a byte of the transaction
        # broadcast (Bitcoin Core's default minimum relay fee, 1000 satoshis
        # a kilobyte; its inputs pay to key hashes, whose bytes are virtual
        # bytes too).
        sent = re.findall(r'POST DATA - Data: \{[^\n]*"hexStr" *: *"([0-9a-fA-F]+)"', self.p.debug_log())
        check(sent, "the debug log shows no broadcast")
        size = len(sent[-1]) // 2
        check(fee >= size, f"the review shows the fee {shown!r} for a transaction of {size} bytes")
        self.press("confirmButton", within=done)
        self.wait_no_popup()
        return fee

    def prices_refreshed(self):
        """Whether the program asked for the prices of every coin in one
        request and had its answer, as its debug log tells: each request's
        body and reply under the request's number."""
        log = self.p.debug_log()
        for tickers, number in re.findall(r'POST DATA - Data: \{"fromCrypto":"([^"]*)",[^\n]*\((\d+)\)$', log, re.M):
            if set(tickers.split(",")) == TICKERS and re.search(r"REPLY - Data: .*\(%s\) - \d+$" % number, log, re.M):
                return True
        return False


if __name__ == "__main__":
    walk_main(TryOut)
