"""Exists for the end-to-end tests only: two devices on one computer, and the
local services lost while the program runs, walked on the real tessaro
under the virtual display (program-walk.sh starts this inside it, with the
local services running).

    walk-devices.py <tessaro> <libtse2edevice.so> <tswcsite> <picture folder>

Two scene devices are plugged, each keeping wallets the other does not (the
walk's device the scene's Bitcoin and Cardano wallets, the second one
its Solana wallet). The lock screen's chooser numbers both (a device's
name is read once it is unlocked); the first is chosen and unlocked. The
services then drop every connection: a refresh (Alt and a click on the
network entry, as the program offers it) leaves the balances as they were,
and the program says so in its words: the network entry no longer reads
"Connected" and names Bitcoin among the networks with issues. The services
come back with a higher balance, and the next refresh shows it. Logged out, the second device is chosen and
unlocked: only its own wallet shows, as the device listed it. Logged out
again, the chooser names both; the walk's device unlocks with its own
wallets only, and once the program's minute of network outcomes holds no
failure of Bitcoin's a refresh no longer names it among the networks with
issues. Each screen is kept as a
PNG in the picture folder.
"""

import copy
import json
import time

from simcontrol import post_script, server_log
from walking import Walk, check, walk_main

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

    def services_gone_and_back(self):
        # The portfolio in the currencies' own units: the scene's prices
        # name no euro, the program's first fiat currency.
        slider = self.d.wait_find("g6")
        self.d.click(slider, x=self.d.get(slider, "width") * 0.75, y=self.d.get(slider, "height") / 2)
        kept_balance = self.savings_balance()
        check(kept_balance == "150000000", f"the Savings balance reads {kept_balance}")
        self.d.wait(self.bitcoin_reached, timeout=60,
                    what=lambda: f"Bitcoin's services reached (network entry: {self.nets()})")

        with self.fault("every connection to the services dropped"):
            # Every connection is dropped unanswered, as a server gone
            # mid-way.
            post_script(self.control, {"routes": [], "default": {"close": True}})
            asked = len(server_log(self.control))
            self.refresh()
            self.d.wait(lambda: [r for r in server_log(self.control)[asked:] if r["path"] == BALANCE_PATH],
                        timeout=60, what="the refresh to ask for the Bitcoin balance")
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

            post_script(self.control, self.returned_services())
            self.gone_at = time.monotonic()
        self.refresh()
        self.d.wait(lambda: self.savings_balance() == str(LATE_BALANCE), timeout=60,
                    what=lambda: f"the returned balance (shows {self.savings_balance()})")
        self.shot("services-back")

    def services_mended(self):
        """Once the minute of outcomes holds no failure of Bitcoin's, the
        next refresh leaves it out of the networks with issues."""
        left = OUTCOME_WINDOW_S + 1 - (time.monotonic() - self.gone_at)
        if left > 0:
            time.sleep(left)
        self.refresh()
        self.d.wait(self.bitcoin_reached, timeout=60,
                    what=lambda: f"Bitcoin's services told as reached again (network entry: {self.nets()})")
        check(self.savings_balance() == str(LATE_BALANCE), "the returned balance is gone")
        self.shot("services-mended")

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
        self.p.end()


if __name__ == "__main__":
    walk_main(DevicesWalk)
