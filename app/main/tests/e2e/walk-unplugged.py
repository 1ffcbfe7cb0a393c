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
unlock, where a wallet is then created. A microSD backup: the device goes as
it is asked to back up, right after the name. A settings import and an
export of the view-only device's data: the user's click lands as the
program hears of the removal, the lock screen still sliding in; nothing is
imported (the preference the file would bring back stays as it was) and no
file saved. A firmware update: the device goes at the update's opening
request, and receives no firmware. The device's own commands, pulled out as
each reaches it: a format of the card, a restore from it, a wallet's
verification and its erasure (the wallet stays listed), a message's
signing, a change of the global password and PIN; each note says whether the work was done, not done,
or cannot be known, and what to check. A settings import of a file with the
view-only device: the device goes as the new password's popup goes, and
nothing is imported, no view-only device made; or once the import has
finished, and the note tells that the settings were imported and the
view-only device, listed, was made. Each screen is kept as a PNG in the
picture folder.
"""

import importlib
import json
import os

from simcontrol import post_script
from walking import GLOBAL_PASSWORD, WALLET_PASSWORD, check, walk_main

ProgramWalk = importlib.import_module("program-walk").ProgramWalk

BITCOIN_TYPE = 0
DISCONNECTED = "Device disconnected"
CREATE_TOLD = ("Your Tessaro was disconnected before it confirmed the new wallet. Once it is unlocked again, your "
               "wallet list shows whether the wallet was created.")
BACKUP_TOLD = ("Your Tessaro was disconnected during the backup. The backup was not completed; back up again once "
               "your Tessaro is connected and unlocked.")
EXPORT_TOLD = "Your Tessaro was disconnected during the export. No settings file was saved."
IMPORT_TOLD = "Your Tessaro was disconnected during the import. Nothing was imported."
NO_COPY_TOLD = "No view-only device was created."
IMPORTED_TOLD = "Your Tessaro was disconnected once the import had finished: your settings were imported."
COPY_TOLD = "The view-only device was created; the lock screen lists it."
VIEW_ONLY_PASSWORD = "pulled view only"
PIN_TOLD = ("Your Tessaro was disconnected during the change of its global password and PIN, so whether they changed "
            "cannot be known. Plug it in and unlock it with the old password and PIN; if they are refused, with the new "
            "ones. If wallets are missing once it is unlocked, restore them from your backup.")
RESTORE_TOLD = ("Your Tessaro was disconnected during the restore, so how much of the backup was restored cannot be "
                "known. Connect and unlock your Tessaro, check your wallet list, and restore again if wallets are "
                "missing.")
FORMAT_TOLD = ("Your Tessaro was disconnected while it formatted the SD card, so whether the card was formatted cannot "
               "be known. Connect and unlock your Tessaro, then format the card again before you back up to it.")
ERASE_TOLD = ("Your Tessaro was disconnected while it erased the wallet, so whether the wallet was erased cannot be "
              "known. Once your Tessaro is unlocked again, your wallet list shows whether the wallet is still there.")
VERIFY_TOLD = ("Your Tessaro was disconnected during the verification, so the wallet password and PIN were not "
               "checked. Nothing on the device was changed; verify the wallet again once your Tessaro is connected "
               "and unlocked.")
RENAME_TOLD = ("Your Tessaro was disconnected as it was being renamed, so whether it took the new name cannot be "
               "known. Once it is connected and unlocked, the device list shows its name; rename it again if it shows "
               "the old one.")
UNLOCK_TOLD = ("Your Tessaro was disconnected before it was unlocked. Plug it in again and enter your global "
               "password.")
EMPTY_TOLD = "Type your global password, then unlock: nothing was sent to your Tessaro."
CHANGED_TOLD = "The device changed: type the password again"
SIGN_TOLD = ("Your Tessaro was disconnected while it signed the message. Nothing was signed; sign the message again "
             "once your Tessaro is connected and unlocked.")
FIRMWARE_TOLD = ("Your Tessaro was disconnected during the firmware update, so the update did not finish. Connect "
                 "and unlock your Tessaro, then start the update again.")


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

    def told(self, body, picture, zooms=None, raw=False):
        """The one note of the removal, over the lock screen, its picture
        kept (at the text zooms given, the walk's when None); closed with
        OK, after which no popup is up. `raw`: the body as shown, already
        translated."""
        self.d.wait(lambda: self.ev("Globals.isLocaked") is True and self.ev("Globals.selectedDevice") == -1,
                    timeout=60, what="the lock screen")
        h = self.wait_popup("PopupAlertGeneric", title=DISCONNECTED, timeout=60)
        shown = self.ev("Globals.currentPopup.thisObj.bodyText")
        check(shown == (body if raw else self.tr(body)), f"the note reads {shown!r}")
        check(self.d.get(self.d.find("lockScreen", visibleOnly=False), "visible"), "the lock screen is not shown")
        self.shot(picture, zooms=zooms)
        self.press("confirmButton", within=h)
        self.wait_no_popup()

    def only_told(self, record, body, raw=False):
        """What the road's record shows: the note once, no failure the
        vanished device answered, and no new-wallet form."""
        recorded = self.end_record(record)
        shown = recorded["shown"]
        note = self.tr(DISCONNECTED) + ": " + (body if raw else self.tr(body))
        check([line for line in shown if line.startswith(self.tr(DISCONNECTED))] == [note],
              f"the note is not told once: {shown}")
        failures = [self.tr(t) + ":" for t in ("ERROR", "Backup Failed", "Update failed")]
        wrong = [line for line in shown if any(line.startswith(t) for t in failures) or "0x" in line]
        check(not wrong, f"a failure was shown: {wrong}")
        check("PopupNewWallet" not in recorded["kinds"], f"the new-wallet form came back: {recorded['kinds']}")

    def plug_and_unlock(self, profile):
        self.p.device = self.p.sim.plug(name="Walk device", uniqueId=self.p.unique_id, locked=True)["path"]
        self.unlock(profile, shots=False)

    def click_as_removal_heard(self, button):
        """The button's click arrives as the program hears of the device's
        removal: once the device's row has gone, the lock screen still
        sliding in over the page."""
        self.ev("""(function () {
            const button = target
            const heard = function (change) {
                if (change !== TSInfo.DCC_Removed)
                    return
                TSDevices.deviceConnectionChange.disconnect(heard)
                button.forceClick()
            }
            TSDevices.deviceConnectionChange.connect(heard)
            return true })()""", handle=button)

    def confirm_when_ready(self, h):
        """Confirms a question whose button counts down first."""
        button = self.d.wait_find("confirmButton", within=h)
        blocker = self.d.find("disabledBlocker", within=button, visibleOnly=False)
        self.d.wait(lambda: not self.d.get(blocker, "enabled"), timeout=60, what="the confirm's count-down")
        self.press(button)

    def pulled_at(self, ins, begin, body, picture, zooms=None):
        """The device pulled out as command `ins` reaches it, the work
        `begin` starts asking it: one note of what became of the work, then
        the device plugged in again unlocks."""
        record = self.start_record()
        self.p.sim.unplugAtCommand(self.p.device, ins)
        with self.fault(f"the device pulled out at 0x{ins:02X}"):
            begin()
            self.told(body, picture, zooms=zooms)
            self.plug_and_unlock(picture + "-again")
        self.only_told(record, body)

    def change_pin(self):
        self.open_settings("setingsMenu2", "entryChangeGlobalPin")
        h = self.wait_popup("PopupConfirmGeneric", title="WARNING")
        self.press("confirmButton", within=h)
        h = self.wait_popup("PopupNewGlobalPin")
        for field, text in (("passwordField", GLOBAL_PASSWORD), ("newPasswordField", "pulled password"),
                            ("passwordConfirmField", "pulled password")):
            self.d.click(self.d.wait_find(field, within=h))
            self.d.type(text)
        self.press("confirm", within=h)

    def format_card(self):
        self.open_settings("backupMenu", "entryFormatSDCard")
        self.confirm_when_ready(self.wait_popup("PopupConfirmGeneric", title="Confirm", timeout=60))

    def card_backup(self):
        """A backup on the card for the restore to pull the device out of."""
        self.open_settings("backupMenu", "entryBackupDevice")
        self.click_shown("sdTile")
        self.name_prompt("Kept", picture=None)
        self.press("confirmButton", within=self.wait_popup("PopupAlertGeneric", title="Backup Successful", timeout=60))
        self.wait_no_popup()

    def restore_card(self):
        self.open_settings("backupMenu", "entryRestoreDevice")
        self.click_shown("leftButton")
        popup = self.wait_popup("PopupRestoreSD")
        self.d.click(self.d.wait_find("restoreBox", within=popup, timeout=60))
        entries = self.d.wait(lambda: [e for e in self.d.find_all("entryText") if self.d.get(e, "text") == "Kept"],
                              what="the card's backup")
        self.d.click(entries[0])
        self.press("restoreButton", within=popup)
        self.press("confirmButton", within=self.wait_popup("PopupConfirmGeneric", title="WARNING"))

    def wallet_entry(self, entry):
        """The Bitcoin wallets' view, the first wallet's menu open at
        `entry`."""
        self.wait_settled()
        self.d.click(self.d.wait_find("tile %d" % BITCOIN_TYPE))
        self.d.wait(lambda: self.ev("Globals.activeView") == "wallets"
                    and self.ev("Globals.selectedWalletType") == BITCOIN_TYPE, what="the Bitcoin wallets")

        def back_in_menu():
            menu = self.d.find("walletMenu")
            return menu and self.d.find("backMa", within=menu)
        self.click_found(back_in_menu, "the wallet menu")
        self.click_shown(entry)

    def wallet_password(self, title):
        prompt = self.wait_popup("PopupPasswordGeneric", title=title, timeout=60)
        self.d.click(self.d.wait_find("passwordField", within=prompt))
        self.d.type(WALLET_PASSWORD)
        self.press("confirm", within=prompt)

    def verify_wallet(self):
        self.wallet_entry("verifyWallet")
        self.wallet_password("Verify wallet")

    def erase_wallet(self):
        self.wallet_entry("eraseWallet")
        self.confirm_when_ready(self.wait_popup("PopupConfirmGeneric", title="Confirm"))
        self.wallet_password("ERASE WALLET")

    def sign_message(self):
        self.wallet_entry("signMessage")
        h = self.wait_popup("PopupSignMessage")
        self.d.click(self.d.wait_find("messageField", within=h))
        self.d.type("Pulled message")
        self.d.wait(lambda: self.d.get(self.d.find("messageField", within=h), "text") == "Pulled message",
                    what="the message typed")
        self.press("signButton", within=h)
        self.wallet_password("Sign message")

    def rename_device(self):
        self.open_settings("setingsMenu2", "entryRenameDevice")
        self.name_prompt("Pulled name", picture=None)

    def field_note(self):
        note = self.d.find("fieldNote", visibleOnly=False)
        return self.d.get(note, "text") if self.d.get(note, "visible") else ""

    def lock_screen_field(self):
        self.log_out()
        field = self.d.wait_find("passField")
        self.d.wait(lambda: self.d.get(field, "enabled"), what="the password field to take input")
        self.wait_settled()
        # The lock screen slides in after a log-out.
        self.wait_still(self.d.wait_find("unlockButton"))
        return field

    def empty_field(self):
        """Unlock with the field empty sends the device nothing, and says
        what is missing; the chooser's device pulled out with a password
        typed for it says why the field is empty."""
        self.lock_screen_field()
        asked = len(self.p.sim.requests(self.p.device, 0x51))
        self.d.click(self.d.wait_find("unlockButton"))
        self.d.wait(lambda: self.field_note() == self.tr(EMPTY_TOLD), what="the note of the empty field")
        self.shot("empty-field")
        check(len(self.p.sim.requests(self.p.device, 0x51)) == asked, "the empty field went to the device")
        check(self.popup() is None, f"a popup came for the empty field: {self.popup()}")
        other = self.p.sim.plug(name="Other device", locked=True)["path"]
        combo = self.d.wait_find("deviceList")
        chosen = []

        def listed():
            self.chooser_entries()
            chosen[:] = [e for e in self.d.find_all("entryText") if self.d.get(e, "text") == "Tessaro 2"]
            return bool(chosen)
        self.d.wait(listed, what="the second device in the chooser")
        self.d.click(chosen[0])
        self.d.wait(lambda: self.d.get(self.d.wait_find("displayText", within=combo), "text") == "Tessaro 2",
                    what="the second device chosen")
        field = self.d.wait_find("passField")
        self.d.click(field)
        self.d.type(GLOBAL_PASSWORD)
        self.d.wait(lambda: self.d.get(field, "value") == GLOBAL_PASSWORD, what="the password typed")
        self.p.sim.unplug(other)
        self.d.wait(lambda: self.field_note() == self.tr(CHANGED_TOLD), timeout=60,
                    what="the note of the emptied field")
        check(self.d.get(field, "value") == "", "the field kept the password")
        self.shot("chosen-unplugged")
        self.unlock("empty-again", shots=False)

    def unlock_pulled_sliding(self):
        """The device accepts the password and is pulled out as the halves
        part, after a click on the side menu's Send there: nothing opens,
        the lock screen closes whole and the note comes at once. The halves
        are held apart once they start, so that the click and the removal
        both land while they part, however busy the machine."""
        field = self.lock_screen_field()
        record = self.start_record()
        self.d.click(field)
        self.d.type(GLOBAL_PASSWORD)
        lock = self.d.find("lockScreen", visibleOnly=False)
        self.ev("""(function () {
            const screen = target
            let finishing = null
            for (let i = 0; i < screen.data.length; ++i) {
                if (screen.data[i].objectName === "totallyHiddenTimed")
                    finishing = screen.data[i]
            }
            const parting = function () {
                if (screen.locked)
                    return
                screen.lockedChanged.disconnect(parting)
                Qt.callLater(function () { finishing.stop() })
            }
            screen.lockedChanged.connect(parting)
            return true })()""", handle=lock)
        with self.fault("the device pulled out as the halves part"):
            self.d.click(self.d.wait_find("unlockButton"))
            self.d.wait(lambda: self.d.get(lock, "locked") is False, timeout=60, what="the halves to part")
            self.d.wait(lambda: self.d.get(lock, "winPosition") > 600, timeout=60, what="the halves apart")
            self.d.click(self.d.find("second", visibleOnly=False))
            self.p.sim.unplug(self.p.device)
            self.told(UNLOCK_TOLD, "unlock-unplugged")
            check(self.d.get(lock, "winPosition") == 0, "the lock screen is not whole")
            self.plug_and_unlock("unlock-again")
        recorded = self.end_record(record)
        check("PopupCurrencySelect" not in recorded["kinds"], f"the unlocked program opened {recorded['kinds']}")

    def keys_at_the_lock(self):
        """Tab Tab Return pressed at the X server the moment the program
        locks for the device pulled out: nothing of the unlocked program
        opens while the halves close over it."""
        self.wait_settled()
        record = self.start_record()
        lock = self.d.find("lockScreen", visibleOnly=False)
        with self.fault("Tab Tab Return as the program locks"):
            self.p.sim.unplug(self.p.device)
            self.d.wait(lambda: self.d.get(lock, "locked") is True, timeout=60, what="the lock")
            for key in ("Tab", "Tab", "Return"):
                self.d.key(key)
            self.d.wait(lambda: self.d.get(lock, "winPosition") == 0, timeout=60, what="the halves closed")
            self.wait_still(self.d.wait_find("unlockButton"))
            self.shot("keys-at-the-lock")
            check(self.popup() is None, f"a popup came over the lock screen: {self.popup()}")
            self.plug_and_unlock("keys-again")
        recorded = self.end_record(record)
        check("PopupCurrencySelect" not in recorded["kinds"], f"the unlocked program opened {recorded['kinds']}")

    def device_commands_unplugged(self):
        self.empty_field()
        self.unlock_pulled_sliding()
        self.pulled_at(0x0C, self.rename_device, RENAME_TOLD, "rename-unplugged")
        self.pulled_at(0x24, self.format_card, FORMAT_TOLD, "format-unplugged")
        self.card_backup()
        self.pulled_at(0x22, self.restore_card, RESTORE_TOLD, "restore-unplugged")
        self.pulled_at(0x35, self.verify_wallet, VERIFY_TOLD, "verify-unplugged")
        self.pulled_at(0x11, self.sign_message, SIGN_TOLD, "sign-unplugged")
        wallets = self.ev("TSWallets.rowCount()")
        self.pulled_at(0x09, self.erase_wallet, ERASE_TOLD, "erase-unplugged")
        check(self.ev("TSWallets.rowCount()") == wallets, "a wallet went that the device did not erase")
        # Last, and its note kept at the user's zoom only: the change's
        # popup, loaded from then on, redoes its title's wrap at every other
        # zoom in a binding loop of its own.
        self.pulled_at(0x0A, self.change_pin, PIN_TOLD, "pin-unplugged", zooms=[])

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

    def backup_unplugged(self):
        record = self.start_record()
        self.open_settings("backupMenu", "entryBackupDevice")
        self.click_shown("sdTile")
        self.p.sim.unplugAtCommand(self.p.device, 0x21)
        with self.fault("the device pulled out as it is asked to back up"):
            self.name_prompt("Pulled", picture=None)
            self.told(BACKUP_TOLD, "backup-unplugged")
            self.plug_and_unlock("backup-again")
        self.only_told(record, BACKUP_TOLD)
        check(self.p.sim.card() == [], f"the card holds {self.p.sim.card()}")

    def settings_file(self):
        """A settings file of the preferences, made by the program; the
        preference whether currencies without funds show is switched after
        it, so that an import would bring it back."""
        path = os.path.join(self.root, "unplugged.tsrSettings")
        made = self.ev("""(function () {
            const record = Qt.createQmlObject('import QtQml; QtObject { property bool done: false }',
                                              Globals.mainWindow, "madeRecord")
            const finished = function (err, data) {
                TSApplication.deviceDataFinished.disconnect(finished)
                record.done = err === TSInfo.EC_NO_ERROR && TSApplication.writeToFile(%s, data)
            }
            TSApplication.deviceDataFinished.connect(finished)
            TSApplication.generateDeviceData(TSInfo.MDDT_PreferencesData)
            return record })()""" % repr("file://" + path))
        self.d.wait(lambda: self.d.get(made, "done"), timeout=60, what="the settings file")
        self.preference = not self.ev('TSSettings.readSetting("AppSettings.ShowEmptyCurrencies")')
        check(self.ev('TSSettings.writeSetting("AppSettings.ShowEmptyCurrencies", %s)'
                      % json.dumps(self.preference)) is not False, "the preference could not be switched")
        return path

    def import_unplugged(self, path):
        record = self.start_record()
        self.open_settings("backupMenu", "entryImport")
        self.d.click(self.d.wait_find("leftButton"))
        dialog = self.d.find("fileDialogOpenFile", visibleOnly=False)
        self.d.wait_find("fileDialogListView")
        self.pick_in_dialog(dialog, path, "selectedFile")
        self.d.call(dialog, "accept")
        self.d.wait(lambda: self.d.find_all("pref"), what="the kinds the file holds")
        self.click_as_removal_heard(self.d.wait_find("toFile"))
        with self.fault("the device pulled out as the import starts"):
            self.p.sim.unplug(self.p.device)
            self.told(IMPORT_TOLD, "import-unplugged")
            self.plug_and_unlock("import-again")
        self.only_told(record, IMPORT_TOLD)
        check(self.ev('TSSettings.readSetting("AppSettings.ShowEmptyCurrencies")') is self.preference,
              "the file's preference was imported")

    def view_only_rows(self):
        """The names of the view-only devices listed."""
        return self.ev("""(function () {
            const names = []
            for (let i = 0; i < TSDevices.rowCount(); ++i)
                if (TSDevices.dataFromRow(i, "viewOnly") === true)
                    names.push(String(TSDevices.dataFromRow(i, "userData")))
            return names })()""")

    def device_file(self):
        """A settings file of the preferences and the view-only device, made
        by the program; the preference is switched after it, as
        settings_file does."""
        path = os.path.join(self.root, "unplugged-device.tsrSettings")
        made = self.ev("""(function () {
            const record = Qt.createQmlObject('import QtQml; QtObject { property bool done: false }',
                                              Globals.mainWindow, "madeRecord")
            const finished = function (err, data) {
                TSApplication.deviceDataFinished.disconnect(finished)
                record.done = err === TSInfo.EC_NO_ERROR && TSApplication.writeToFile(%s, data)
            }
            TSApplication.deviceDataFinished.connect(finished)
            TSApplication.generateDeviceData(TSInfo.MDDT_PreferencesData | TSInfo.MDDT_WalletData)
            return record })()""" % repr("file://" + path))
        self.d.wait(lambda: self.d.get(made, "done"), timeout=60, what="the settings file")
        self.preference = not self.ev('TSSettings.readSetting("AppSettings.ShowEmptyCurrencies")')
        check(self.ev('TSSettings.writeSetting("AppSettings.ShowEmptyCurrencies", %s)'
                      % json.dumps(self.preference)) is not False, "the preference could not be switched")
        return path

    def hold_hide_until_removal(self, popup):
        """The popup, once confirmed, goes on to its confirm's callback only
        after the program has heard of the device's removal: the removal
        lands while the popup goes, however busy the machine."""
        self.ev("""(function () {
            const popup = target
            let going = null
            for (let i = 0; i < popup.data.length; ++i) {
                if (popup.data[i].hasOwnProperty("action") && popup.data[i].hasOwnProperty("interval"))
                    going = popup.data[i]
            }
            const hidden = function () {
                if (popup.state !== "Hidden")
                    return
                popup.stateChanged.disconnect(hidden)
                // The hide starts its timer once its state is set.
                Qt.callLater(function () { going.stop() })
                const heard = function (change) {
                    if (change !== TSInfo.DCC_Removed)
                        return
                    TSDevices.deviceConnectionChange.disconnect(heard)
                    going.start()
                }
                TSDevices.deviceConnectionChange.connect(heard)
            }
            popup.stateChanged.connect(hidden)
            return true })()""", handle=popup)

    def import_password(self, path):
        """The import of the file with the view-only device, its new
        password typed twice: the password popup."""
        self.open_settings("backupMenu", "entryImport")
        self.d.click(self.d.wait_find("leftButton"))
        dialog = self.d.find("fileDialogOpenFile", visibleOnly=False)
        self.d.wait_find("fileDialogListView")
        self.pick_in_dialog(dialog, path, "selectedFile")
        self.d.call(dialog, "accept")
        self.d.wait(lambda: self.d.find_all("pref"), what="the kinds the file holds")
        check(self.d.get(self.d.wait_find("wallets"), "checked"), "the view-only device is not chosen")
        self.d.click(self.d.wait_find("toFile"))
        h = self.wait_popup("PopupNewGlobalPin", title="New password")
        for name in ("newPasswordField", "passwordConfirmField"):
            self.d.click(self.d.wait_find("searchField", within=self.d.wait_find(name, within=h)))
            self.d.type(VIEW_ONLY_PASSWORD)
        return h

    def import_device_unplugged(self, path):
        """The import of a file with the view-only device, the device pulled
        out after the new password's confirm: as the confirm lands with the
        removal, nothing is imported and no view-only device made; once the
        import has finished, the note tells it finished and that the
        view-only device, listed, was made."""
        record = self.start_record()
        h = self.import_password(path)
        self.hold_hide_until_removal(h)
        self.press("confirm", within=h)
        with self.fault("the device pulled out as the new password is confirmed"):
            self.p.sim.unplug(self.p.device)
            self.told(self.tr(IMPORT_TOLD) + " " + self.tr(NO_COPY_TOLD), "import-device-unplugged", raw=True)
            check(self.view_only_rows() == [], f"a view-only device was made: {self.view_only_rows()}")
            self.plug_and_unlock("import-device-again")
        self.only_told(record, self.tr(IMPORT_TOLD) + " " + self.tr(NO_COPY_TOLD), raw=True)
        check(self.ev('TSSettings.readSetting("AppSettings.ShowEmptyCurrencies")') is self.preference,
              "the file's preference was imported")
        name = self.selected_name()
        record = self.start_record()
        h = self.import_password(path)
        self.press("confirm", within=h)
        done = self.tr("Your settings were imported successfully!")
        self.d.wait(lambda: [t for t in self.d.find_all("page3Text") if self.d.get(t, "text") == done],
                    timeout=60, what="the import's end")
        with self.fault("the device pulled out once the import has finished"):
            self.p.sim.unplug(self.p.device)
            self.told(self.tr(IMPORTED_TOLD) + " " + self.tr(COPY_TOLD), "import-device-finished", raw=True)
            check(self.view_only_rows() == [name], f"the view-only devices listed: {self.view_only_rows()}")
        self.only_told(record, self.tr(IMPORTED_TOLD) + " " + self.tr(COPY_TOLD), raw=True)
        check(self.ev('TSSettings.readSetting("AppSettings.ShowEmptyCurrencies")') is not self.preference,
              "the file's preference was not imported")

    def export_unplugged(self):
        record = self.start_record()
        self.open_settings("backupMenu", "entryExport")
        check(self.d.get(self.d.wait_find("wallets"), "checked"), "the view-only device is not chosen")
        self.click_as_removal_heard(self.d.wait_find("toFile"))
        with self.fault("the device pulled out as the export starts"):
            self.p.sim.unplug(self.p.device)
            self.told(EXPORT_TOLD, "export-unplugged")
            check(not [h for h in self.d.find_all("fileDialogSaveToFile", visibleOnly=False) if self.d.get(h, "visible")],
                  "the save dialog came up")
            self.plug_and_unlock("export-again")
        self.only_told(record, EXPORT_TOLD)

    def firmware_unplugged(self):
        record = self.start_record()
        post_script(self.control, self.full_services)
        self.open_settings("setingsMenu2", "entryUpdateFirmware")
        self.d.click(self.d.wait_find("checkButton"))
        h = self.wait_popup("PopupUpdateAvailable", timeout=60)
        self.press("buttons", within=h)
        h = self.wait_popup("PopupConfirmGeneric", title="Backed up?")
        self.p.sim.unplugAtCommand(self.p.device, 0x20)
        with self.fault("the device pulled out as the firmware update starts"):
            self.press("confirmButton", within=h)
            self.told(FIRMWARE_TOLD, "firmware-unplugged")
            check(self.p.sim.firmwareReceived(self.p.device)["chunks"] == 0, "the device received firmware")
            self.serve_first([])
            self.plug_and_unlock("firmware-again")
        self.only_told(record, FIRMWARE_TOLD)

    def run_roads(self):
        self.start("unplugged")
        self.unlock("unplugged")
        self.create_unplugged()
        self.backup_unplugged()
        self.import_unplugged(self.settings_file())
        self.export_unplugged()
        self.firmware_unplugged()
        # Before the PIN change, whose popup's title redoes its wrap at
        # every other zoom once it is loaded.
        self.keys_at_the_lock()
        self.device_commands_unplugged()
        # Last: the view-only device it makes is listed from then on.
        self.import_device_unplugged(self.device_file())
        self.p.end()


if __name__ == "__main__":
    walk_main(UnpluggedWalk)
