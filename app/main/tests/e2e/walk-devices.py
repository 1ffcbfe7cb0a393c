"""Exists for the end-to-end tests only: two devices on one computer, and the
local services lost while the program runs, walked on the real tessaro
under the virtual display (program-walk.sh starts this inside it, with the
local services running).

    walk-devices.py <tessaro> <libtse2edevice.so> <tswcsite> <picture folder>

Two scene devices are plugged, each keeping wallets the other does not (the
walk's device the scene's Bitcoin and Cardano wallets, the second one its
Solana wallet). The lock screen's chooser numbers both (a device's name is
read once it is unlocked); the first is chosen and unlocked. The services
then drop every connection: a refresh (Alt and a click on the network entry,
as the program offers it) leaves the balances as they were, and the program
says so in its words: the network entry no longer reads "Connected" and
names Bitcoin among the networks with issues. The services then hang (they
take each connection and never answer): once a refresh's requests have
waited past the services' time-out the network entry's refresh icon rests,
and while the next refresh's requests wait the window draws no more than at
rest, where the icon redrew it three times a second for as long as they
waited. The services come back with a higher balance, and the next refresh
shows it. Logged out, the second device is chosen and unlocked: only its own
wallet shows, as the device listed it. Logged out again, the chooser names
both; the walk's device unlocks with its own wallets only and shows the
returned balance, and once the failures are a minute old the network entry
reads "Connected" again and names no network, with no outcome since to push
them out. While the walk's device then holds a Bitcoin signature on its
screen, the second device is pulled out: the window answers the test
driver at once throughout (it waited for the signature before), and the
send ends once the signature is given. Logged out, the walk's device answers
the global PIN and is pulled out before the program has handled the answer:
the lock screen stays, locked, and says that the device was disconnected
(the window went black before); plugged in again, it unlocks with its own
wallets. Each screen is kept as a PNG in the picture folder.
"""

import copy
import json
import threading
import time

from simcontrol import SimControl, post_script, server_log
from walking import GLOBAL_PASSWORD, Walk, check, walk_main

FIRST_NAME = "Walk device"
SECOND_NAME = "Second device"
FIRST_WALLETS = ["Savings", "Stake"]
SECOND_WALLETS = ["Sol"]
BALANCE_PATH = "/api-live/blockChain/BTC/getBalances"
# The balance the services give once they are back.
LATE_BALANCE = 175000000
# The program counts the services' outcomes over the last minute
# (app/shell/TSApplicationNetwork.cpp).
OUTCOME_WINDOW_S = 60
# The library gives each attempt at a service 15 seconds.
ATTEMPT_TIMEOUT_S = 15
# How long the window's frames are counted, at rest and while the services
# hang: the refresh icon drew one every 300 ms.
HANG_COUNT_S = 4
# The device's command that takes the global password.
ENTER_GLOBAL_PIN = 0x51
# Longest round trip of the test driver while a device works: the window
# answers within a frame or so, a wait on the working device lasts as long as
# its work.
ANSWER_S = 1.0
# How long the chooser is watched once the list has lost the device: its
# debounces (a rebuild, a refresh, the automatic choice) are over well
# within it.
CHOOSER_S = 2.0
# A window still waiting on the held signature then: the signature is given,
# so that the walk ends with the figure rather than the driver's time-out.
FROZEN_S = 10.0


class DevicesWalk(Walk):
    # --- The screen ---

    def nets(self):
        entry = self.d.wait_find("nets")
        return self.d.get(entry, "title"), self.d.get(entry, "toolTip")

    def bitcoin_reached(self):
        """Whether the network entry leaves Bitcoin out of the networks with
        issues. While the services are gone the entry names every chain
        asked meanwhile, and its title depends on the minute's count alone:
        "Delay" while the answers before outnumber the failures,
        "Disconnected" once they do not; the title tells nothing of
        Bitcoin."""
        _, tip = self.nets()
        return "Bitcoin" not in tip

    def savings_balance(self):
        return self.ev("""(function () {
            for (let i = 0; i < TSWallets.rowCount(); ++i)
                if (TSWallets.dataFromRow(i, "userData") === "Savings")
                    return TSApplication.amountToString(TSWallets.dataFromRow(i, "fullAmount"), 10)
            return null })()""")

    # --- Road: the services gone and back ---

    def returned_services(self):
        """The scene's services with a higher Bitcoin balance."""
        script = copy.deepcopy(self.full_services)
        script["routes"] = [r for r in script["routes"] if "tarvo_fmwr_" not in r.get("bodyContains", "")]
        balance = next(r for r in script["routes"] if r["path"] == BALANCE_PATH)
        balance["replies"][0]["json"]["responseBody"][0]["totalBalance"] = str(LATE_BALANCE)
        return script

    def connected(self):
        """Whether the network entry reads "Connected" and names no network."""
        title, tip = self.nets()
        return title == self.tr("Connected") and not tip

    def busy(self):
        """Whether the program has balance requests on their way."""
        return bool(self.ev("TSWallets.refreshingBalance"))

    def balance_requests(self, since):
        return [r for r in server_log(self.control)[since:] if r["path"] == BALANCE_PATH]

    def services_gone_and_back(self):
        # The portfolio in the currencies' own units: the scene's prices
        # name no euro, the program's first fiat currency.
        slider = self.d.wait_find("g6")
        self.d.click(slider, x=self.d.get(slider, "width") * 0.75, y=self.d.get(slider, "height") / 2)
        kept_balance = self.savings_balance()
        check(kept_balance == "150000000", f"the Savings balance reads {kept_balance}")
        self.d.wait(self.bitcoin_reached, timeout=60,
                    what=lambda: f"Bitcoin's services reached (network entry: {self.nets()})")

        with self.fault("every connection to the services dropped, then held unanswered"):
            # Every connection is dropped unanswered, as a server gone
            # mid-way.
            post_script(self.control, {"routes": [], "default": {"close": True}})
            asked = len(server_log(self.control))
            self.refresh()
            self.d.wait(lambda: self.balance_requests(asked), timeout=60,
                        what="the refresh to ask for the Bitcoin balance")
            self.d.wait(lambda: not self.bitcoin_reached(), timeout=60,
                        what=lambda: f"the program to tell of the lost services (network entry: {self.nets()})")
            title, tip = self.nets()
            check(title in (self.tr("Delay"), self.tr("Disconnected")), f"the network entry reads {title!r}")
            check(self.tr("### Networks with issues:") in tip and "Bitcoin" in tip,
                  f"the network entry's tip reads {tip!r}")
            # A connection closed unanswered is no refused certificate.
            check("Bitcoin - " + self.tr("Connection error") in tip and self.tr("Certificate error") not in tip,
                  f"the network entry's tip reads {tip!r}")
            # Nothing is lost: what the services said before stays shown.
            check(self.savings_balance() == kept_balance, f"the balance became {self.savings_balance()}")
            self.shot("services-gone")
            print("while the services were gone the network entry read", repr(title), flush=True)
            self.d.wait(lambda: not self.busy(), timeout=60, what="the failed requests answered")
            self.wait_window_rest()
            resting, rest_s = self.frames_over(HANG_COUNT_S)

            # The services take each connection and never answer: a
            # refresh's requests wait for them. Past the time-out of one
            # attempt the refresh icon rests, and the window with it; the
            # next refresh's requests wait as long, and the icon rests on.
            post_script(self.control, {"routes": [], "default": {"delayMs": 600000}})
            self.refresh()
            self.d.wait(self.busy, timeout=60, what="the refresh to send its requests")
            sent = time.monotonic()
            drawn = self.frames_drawn()
            # The icon's timer runs until the cycle in progress is played out.
            cycle = self.d.wait_find("ani", within=self.d.wait_find("nets"), visibleOnly=False)
            self.d.wait(lambda: not self.d.get(cycle, "running"), timeout=ATTEMPT_TIMEOUT_S + 5,
                        what=lambda: "the refresh icon to rest once the requests waited past the services' "
                                     f"time-out (still turning after {time.monotonic() - sent:.0f} s, the window "
                                     f"drawing {self.frames_drawn() - drawn} frames meanwhile)")
            waited = time.monotonic() - sent
            check(waited >= ATTEMPT_TIMEOUT_S - 1, f"the refresh icon rested after {waited:.1f} s")
            check(self.busy(), f"the requests ended before the refresh icon rested ({waited:.1f} s)")
            self.d.wait(lambda: not self.busy(), timeout=60, what="the held requests to fail")
            self.refresh()
            self.d.wait(self.busy, timeout=60, what="the refresh to send its requests")
            hung, hung_s = self.frames_over(HANG_COUNT_S, still=self.busy)
            print(f"frames drawn: {resting} in {rest_s:.1f} s at rest, {hung} in {hung_s:.1f} s while the "
                  f"services hung", flush=True)
            check(hung <= resting + 2, f"while the services hung the window drew {hung} frames in {hung_s:.1f} s, "
                  f"at rest {resting} in {rest_s:.1f} s")
            self.shot("services-hung")

            post_script(self.control, self.returned_services())
        # A request that waits is the one of its wallet type: a refresh while
        # the held ones wait out their time-out would send nothing, and what
        # failed is asked again only at the next recheck. Once they have
        # ended (anything asked again meanwhile reaches the services back),
        # the refresh asks anew.
        self.d.wait(lambda: not self.busy(), timeout=ATTEMPT_TIMEOUT_S + 30,
                    what="the requests the services held to end")
        self.refresh()
        self.d.wait(lambda: self.savings_balance() == str(LATE_BALANCE), timeout=60,
                    what=lambda: f"the returned balance (shows {self.savings_balance()})")
        self.shot("services-back")
        # Once all are answered, no failure is to come.
        self.d.wait(lambda: not self.busy(), timeout=60, what="the requests answered")
        self.answered = time.monotonic()

    def services_mended(self):
        """A minute after the last failures, and with no outcome since to
        push them out (the unlock's requests came within it), the network
        entry reads "Connected" again and names no network; the balance the
        services gave once they were back shows."""
        self.d.wait(self.connected, timeout=max(5, OUTCOME_WINDOW_S + 15 - (time.monotonic() - self.answered)),
                    what=lambda: f"the network entry to tell the services back a minute after their failures, "
                                 f"{time.monotonic() - self.answered:.0f} s after the last answer "
                                 f"(network entry: {self.nets()})")
        print(f"the network entry read \"Connected\" {time.monotonic() - self.answered:.1f} s after the last "
              "answer", flush=True)
        check(self.savings_balance() == str(LATE_BALANCE), f"the Savings balance reads {self.savings_balance()}")
        self.shot("services-mended")

    # --- Road: one device leaves while the other works ---

    def round_trip(self, ask):
        """What ask() answers (a request to the driver) and how long it
        took."""
        asked = time.monotonic()
        value = ask()
        return value, time.monotonic() - asked

    def release_signature(self):
        with SimControl(self.p.sim_path) as sim:
            sim.setSigningHeld(self.p.device, False)

    def second_leaves_while_first_signs(self, second):
        signs = self.p.sim.signRequests(self.p.device)
        before = len(self.broadcasts())
        self.sign_held(shots=False)
        watchdog = threading.Timer(FROZEN_S, self.release_signature)
        watchdog.start()
        try:
            self.p.sim.unplug(second)
            chooser = self.d.find("deviceList", visibleOnly=False)
            worst = 0.0
            left_at = None
            while left_at is None or time.monotonic() - left_at < CHOOSER_S:
                listed, took = self.round_trip(lambda: self.ev("TSDevices.rowCount()"))
                worst = max(worst, took)
                entries, took = self.round_trip(lambda: self.d.get(chooser, "itemCount"))
                worst = max(worst, took)
                if left_at is None and listed == 1 and entries == 1:
                    left_at = time.monotonic()
                check(worst < FROZEN_S, "the window waits for the held signature")
        finally:
            watchdog.cancel()
        check(worst < ANSWER_S, f"the window took {worst:.2f} s to answer while the device signed")
        print(f"while the device signed and the other left the window answered within {worst:.3f} s", flush=True)
        check(self.p.sim.heldSignatures(self.p.device) == 1, "the signature was no longer held")
        self.shot("second-left-while-signing")
        self.p.sim.setSigningHeld(self.p.device, False)
        h = self.wait_popup("PopupAlertGeneric", timeout=60, closable=True)
        check(self.popup()["title"] == self.tr("Success"), f"the send ended in {self.popup()}")
        check(self.p.sim.signRequests(self.p.device) == signs + 1, "the device signed no transaction")
        check(len(self.broadcasts()) == before + 1, "the send was not broadcast once")
        self.press("confirmButton", within=h)
        self.wait_no_popup()

    # --- Road: the device leaves right after its unlock ---

    def unplugged_after_unlock(self):
        self.log_out()
        field = self.d.wait_find("passField")
        self.d.wait(lambda: self.d.get(field, "enabled"), what="the password field to take input")
        self.wait_settled()
        # The lock screen slides in after a log-out.
        self.wait_still(field)
        self.p.sim.unplugAfter(self.p.device, ENTER_GLOBAL_PIN)
        self.d.click(field)
        self.d.type(GLOBAL_PASSWORD)
        self.d.click(self.d.wait_find("unlockButton"))
        lock = self.d.find("lockScreen", visibleOnly=False)
        told = self.tr("Device disconnected")

        def ended():
            if not self.d.get(lock, "visible"):
                return "the lock screen went"
            shown = self.popup()
            return shown and shown["title"] == told and self.settled() and "told"
        outcome = self.d.wait(ended, timeout=60, what=lambda: f"the unlock's end (on screen: {self.popup()})")
        check(outcome == "told", f"after the unplug {outcome}, with {self.popup()} on screen")
        check(self.d.get(lock, "locked") and self.d.get(lock, "visible"), "the lock screen opened")
        check(self.ev("Globals.isLocaked") is True, "the program holds itself unlocked")
        check(self.ev("TSDevices.rowCount()") == 0, "the device is still listed")
        self.shot("unplugged-after-unlock")
        self.press("confirmButton", within=self.popup_handle())
        self.wait_no_popup()
        check(self.d.get(lock, "visible") and self.ev("Globals.isLocaked") is True, "the lock screen went")

        plugged = self.p.sim.plug(name=FIRST_NAME, uniqueId=self.p.unique_id, locked=True, wallets=FIRST_WALLETS)
        self.p.device = plugged["path"]
        self.unlock("replugged", wallets=FIRST_WALLETS)
        check(self.selected_name() == FIRST_NAME, f"{self.selected_name()} is unlocked, not {FIRST_NAME}")

    # --- Road: two devices ---

    def run_roads(self):
        self.start("devices", wallets=FIRST_WALLETS)
        second = self.p.sim.plug(name=SECOND_NAME, locked=True, wallets=SECOND_WALLETS)["path"]
        self.d.wait(lambda: self.ev("TSDevices.rowCount()") == 2, timeout=60, what="both devices listed")
        # A locked device's name is the device's own data, read once it is
        # unlocked: until then the chooser numbers the devices.
        self.wait_entries(["Tessaro 1", "Tessaro 2"])
        self.shot("chooser")

        self.unlock_chosen("Tessaro 1", FIRST_NAME, FIRST_WALLETS, "first")
        self.services_gone_and_back()

        second_lists = len(self.p.sim.requests(second, 0x07))
        self.log_out()
        self.wait_entries(sorted([FIRST_NAME, "Tessaro 2"]))
        self.unlock_chosen("Tessaro 2", SECOND_NAME, SECOND_WALLETS, "second")
        check(len(self.p.sim.requests(second, 0x07)) > second_lists, "the second device was not asked its wallets")

        self.log_out()
        self.wait_entries(sorted([FIRST_NAME, SECOND_NAME]))
        self.shot("chooser-named")
        self.unlock_chosen(FIRST_NAME, FIRST_NAME, FIRST_WALLETS, "first-again")
        self.services_mended()
        self.second_leaves_while_first_signs(second)
        self.unplugged_after_unlock()
        self.p.end()


if __name__ == "__main__":
    walk_main(DevicesWalk)
