"""Exists for the end-to-end tests only: the device pulled out at the moment
the program has asked it something, or has started work of the device's,
walked on the real tessaro under the virtual display (program-walk.sh
starts this inside it, with the local services running).

    walk-unplugged.py <tessaro> <libtse2edevice.so> <tswcsite> <picture folder>

Each road ends with the program locked and one note that the device was
disconnected and what became of the work, over the lock screen and nothing
of the unlocked program with it; the device plugged in again unlocks. A new
wallet's creation: the device goes as it is asked to create the wallet, and
the form does not come back, neither over the lock screen nor after the
unlock, where a wallet is then created. Each screen is kept as a PNG in the
picture folder.
"""

import importlib

from walking import check, walk_main

ProgramWalk = importlib.import_module("program-walk").ProgramWalk

DISCONNECTED = "Device disconnected"
CREATE_TOLD = ("Your Tessaro was disconnected before it confirmed the new wallet. Once it is unlocked again, your "
               "wallet list shows whether the wallet was created.")


class UnpluggedWalk(ProgramWalk):
    def new_wallet_form(self):
        """Add wallet, Bitcoin: the new-wallet form, a description typed."""
        self.wait_settled()
        self.d.click(self.d.wait_find("seventh"))
        h = self.wait_popup("PopupCurrencySelect")
        self.choose(self.d.wait_find("currencyList", within=h), "Bitcoin")
        form = self.wait_popup("PopupNewWallet")
        self.d.click(self.d.wait_find("descriptionField", within=form))
        self.d.type("Pulled")
        return form

    def form_shown(self):
        return self.ev("Globals.popups['newWallet'].visible")

    def told(self, body, picture):
        """The one note of the removal, over the lock screen, its picture
        kept; closed with OK, after which no popup is up."""
        self.d.wait(lambda: self.ev("Globals.isLocaked") is True and self.ev("Globals.selectedDevice") == -1,
                    timeout=60, what="the lock screen")
        h = self.wait_popup("PopupAlertGeneric", title=DISCONNECTED, timeout=60)
        shown = self.ev("Globals.currentPopup.thisObj.bodyText")
        check(shown == self.tr(body), f"the note reads {shown!r}")
        check(self.d.get(self.d.find("lockScreen", visibleOnly=False), "visible"), "the lock screen is not shown")
        self.shot(picture)
        self.press("confirmButton", within=h)
        self.wait_no_popup()

    def only_told(self, record, body):
        """What the road's record shows: the note once, no failure the
        vanished device answered, and no new-wallet form."""
        recorded = self.end_record(record)
        shown = recorded["shown"]
        note = self.tr(DISCONNECTED) + ": " + self.tr(body)
        check([line for line in shown if line.startswith(self.tr(DISCONNECTED))] == [note],
              f"the note is not told once: {shown}")
        failures = [self.tr(t) + ":" for t in ("ERROR", "Backup Failed", "Update failed")]
        wrong = [line for line in shown if any(line.startswith(t) for t in failures) or "0x" in line]
        check(not wrong, f"a failure was shown: {wrong}")
        check("PopupNewWallet" not in recorded["kinds"], f"the new-wallet form came back: {recorded['kinds']}")

    def plug_and_unlock(self, profile):
        self.p.device = self.p.sim.plug(name="Walk device", uniqueId=self.p.unique_id, locked=True)["path"]
        self.unlock(profile, shots=False)

    # --- Roads ---

    def create_unplugged(self):
        form = self.new_wallet_form()
        self.shot("create-form")
        record = self.start_record()
        self.p.sim.unplugAtCommand(self.p.device, 0x08)
        with self.fault("the device pulled out as it is asked to create a wallet"):
            self.press("addNewQuorle", within=form)
            self.told(CREATE_TOLD, "create-unplugged")
            check(not self.form_shown(), "the new-wallet form is back over the lock screen")
            self.plug_and_unlock("create-again")
        check(not self.form_shown(), "the new-wallet form is back after the unlock")
        self.only_told(record, CREATE_TOLD)
        # The form opens afresh and creates a wallet on the device.
        wallets = self.ev("TSWallets.rowCount()")
        form = self.new_wallet_form()
        self.press("addNewQuorle", within=form)
        h = self.wait_popup("PopupConfirmGeneric", title="SUCCESS", timeout=60)
        self.press("cancelButton", within=h)
        self.d.wait(lambda: self.ev("TSWallets.rowCount()") == wallets + 1, timeout=60, what="the new wallet")
        self.wait_no_popup()

    def run_roads(self):
        self.start("unplugged")
        self.unlock("unplugged")
        self.create_unplugged()
        self.p.end()


if __name__ == "__main__":
    walk_main(UnpluggedWalk)
