"""Exists for the end-to-end tests only: the program walked through its main
roads as a user walks them, on the real tessaro under the virtual display
(program-walk.sh starts this inside it, with the local services running).

    program-walk.py <tessaro> <libtse2edevice.so> <tswcsite> <picture folder>

The scene device is plugged through the preloaded device's control channel
once the program runs; the walk then unlocks it with its global password,
shows a receive address on the device, sends Bitcoin (the device signs, the
node service logs the broadcast), changes a preference and exports the
settings to a file, pulls the device out while it shows a transaction (one
note names the removal, nothing else is told and nothing is sent) and,
plugged in again, unlocks and sends; a second start on a fresh profile imports that file
(the preference reads back), pairs with the WalletConnect tests' site through
their relay and answers the site's requests: a personal_sign, an EIP-2612
permit sent while the popup is behind the previous result (it waits and
comes once the result is closed), two requests the wallet does not serve
(each answered with an error within a second) and two eth_sendTransaction (a
transfer and an ERC-20 call, sent from the form, signed by the device and
broadcast), a personal_sign the user refuses at the prompt (the site hears
the refusal, the device is asked nothing, the session stays) and one that
comes while the popup is closed and the user is on the portfolio (the popup
comes back by itself with its prompt); every signature and broadcast
recovers to the approved account as evmcheck.py, written apart from the
program, recovers it, and every request is answered once. It then takes the
firmware update the update server offers, which ends in "Firmware updated".
Each screen is kept as a PNG in the picture folder.
"""

import json
import os
import subprocess
import time
import urllib.parse

import evmcheck
from simcontrol import post_script, server_log
from tsdriver import DriverError
from walking import (ETHER, FIRMWARE_OFFER, SAVINGS, WALLET_PASSWORD, ZRX, Walk, WalkFailed, check, walk_main)
from wcsite import WcSite


# The Open calls of hand_link_burst, sent at once on the session bus; then
# the last link, once all are answered. The program's bus name must be held
# by the walk's program (its process id the second argument): links sent to
# another holder would never reach it.
BURST = """
import sys
from gi.repository import Gio, GLib
bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
holder = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                       "GetConnectionUnixProcessID", GLib.Variant("(s)", ("com.quennic.Tessaro",)),
                       GLib.VariantType("(u)"), Gio.DBusCallFlags.NONE, 60000, None).unpack()[0]
if holder != int(sys.argv[2]):
    sys.exit("com.quennic.Tessaro is held by process %d, not by the walk's program %s" % (holder, sys.argv[2]))
loop = GLib.MainLoop()
calls = [[sys.argv[1]]] * 19 + [[sys.argv[1]] * 50]
left = [len(calls)]
failed = []
def answered(connection, result):
    try:
        connection.call_finish(result)
    except GLib.Error as error:
        failed.append(error.message)
    left[0] -= 1
    if left[0] == 0:
        loop.quit()
def call(uris, done=None):
    args = ("com.quennic.Tessaro", "/com/quennic/Tessaro", "org.freedesktop.Application", "Open",
            GLib.Variant("(asa{sv})", (uris, {})), None, Gio.DBusCallFlags.NONE, 60000, None)
    return bus.call(*args, done) if done else bus.call_sync(*args)
for uris in calls:
    call(uris, answered)
loop.run()
if failed:
    sys.exit("Open failed: %s" % failed)
call(["tessaro://burst-end"])
"""


class ProgramWalk(Walk):
    def receive(self):
        self.wallet_popup_for("third", "Bitcoin", "Savings")
        h = self.wait_popup("PopupReceive")
        check(self.text_of("addressFrom", within=h) == SAVINGS, "the receive address")
        self.shot("receive")
        before = len(self.p.sim.displayed(self.p.device))
        self.d.click(self.d.wait_find("verifyAddress", within=h))
        self.d.wait(lambda: len(self.p.sim.displayed(self.p.device)) == before + 1, timeout=60,
                    what="the device to show the address")
        check(self.p.sim.displayed(self.p.device)[-1] == SAVINGS, "the device showed another address")
        self.d.wait(lambda: self.d.get(h, "closable"), timeout=60, what="the device's answer")
        # The receive sheet saved as a picture under a new name.
        self.d.click(self.d.wait_find("downloadButton", within=h))
        dialog = self.d.find("exportDialog", within=h, visibleOnly=False)
        self.save_in_dialog(dialog, self.root, "walk-receive", "receive-save-dialog")
        path = os.path.join(self.root, "walk-receive.png")
        self.d.wait(lambda: os.path.exists(path) and os.path.getsize(path) > 8, what=f"the saved sheet {path}")
        with open(path, "rb") as f:
            check(f.read(8) == b"\x89PNG\r\n\x1a\n", "the saved sheet is no PNG picture")
        self.press("cancel", within=h)
        self.wait_no_popup()

    def unplug_while_signing(self):
        """The device pulled out while it shows the transaction: the program
        locks and says once that the device was disconnected and nothing was
        sent. The vanished device's failure, which reads as the user's
        time-out, is not told, no alert of busy funds follows, and nothing is
        broadcast. Plugged in again, the device unlocks and sends."""
        record = self.start_record()
        before = len(self.broadcasts())
        self.sign_held(False)
        with self.fault("the device pulled out while it signs"):
            self.p.sim.unplug(self.p.device)
            h = self.wait_popup("PopupAlertGeneric", title="Device disconnected", timeout=60)
            check(self.ev("Globals.currentPopup.thisObj.bodyText")
                  == self.tr("Your Tessaro was disconnected during the transaction. Nothing was sent."),
                  f"the note reads {self.ev('Globals.currentPopup.thisObj.bodyText')!r}")
            check(self.ev("Globals.isLocaked") is True and self.ev("Globals.selectedDevice") == -1, "not locked")
            self.d.wait(lambda: self.d.get(record, "signed"), timeout=60, what="the vanished device's failure")
            self.wait_settled()
            self.shot("unplugged-while-signing")
            self.press("confirmButton", within=h)
            self.wait_no_popup()
            shown = self.end_record(record)["shown"]
            told = [line for line in shown if line.startswith(self.tr("Device disconnected") + ":")]
            check(len(told) == 1, f"the note told {len(told)} times: {shown}")
            for wrong in ("You took too long", "Transaction Aborted", "funds are currently busy"):
                check(not [line for line in shown if wrong in line], f"{wrong!r} was shown: {shown}")
            check(len(self.broadcasts()) == before, "a broadcast went out")
            self.p.device = self.p.sim.plug(name="Walk device", uniqueId=self.p.unique_id, locked=True)["path"]
        self.unlock("first-again")
        self.send(shots=False)

    def start_record(self):
        """Every popup shown from here on, as its kind and as "title: body",
        and the answers of signing requests, heard in the program itself: a
        popup that comes and goes between two looks is recorded all the
        same. end_record answers what was recorded."""
        return self.ev("""(function () {
            const record = Qt.createQmlObject(
                'import QtQml; QtObject { property var kinds: []; property var shown: []; '
                + 'property var signed: []; property var onPopup; property var onSigned }', mainWindow, "walkRecord")
            record.onPopup = function () {
                const p = Globals.currentPopup
                if (!p || !p.thisObj)
                    return
                record.kinds = record.kinds.concat([String(p.thisObj).replace(/_QMLTYPE.*$/, "")])
                record.shown = record.shown.concat([String(p.thisObj.titleText) + ": " + String(p.thisObj.bodyText)])
            }
            record.onSigned = function (err) { record.signed = record.signed.concat([err]) }
            Globals.currentPopupChanged.connect(record.onPopup)
            TSTransactions.transactionGenerated.connect(record.onSigned)
            return record })()""")

    def end_record(self, record):
        """{kinds, shown, signed} of a record start_record began; it ends."""
        recorded = {name: self.d.get(record, name) for name in ("kinds", "shown", "signed")}
        self.ev("""(function () {
            Globals.currentPopupChanged.disconnect(target.onPopup)
            TSTransactions.transactionGenerated.disconnect(target.onSigned)
            target.destroy()
            return true })()""", handle=record)
        return recorded

    def export_settings(self, file_name):
        # The preference the import brings back: whether currencies without
        # funds show in the portfolio, switched from what the first start
        # has.
        self.open_settings("setingsMenu", "entryPreferences")
        switch = self.d.wait_find("emptyCurrenciesSwitch")
        before = self.d.get(switch, "checked")
        self.click_shown("emptyCurrenciesSwitch")
        self.d.wait(lambda: self.d.get(switch, "checked") is (not before), what="the switch to turn")
        self.d.wait(lambda: self.ev('TSSettings.readSetting("AppSettings.ShowEmptyCurrencies")') is (not before),
                    what="the preference stored")
        self.preference = not before
        self.open_settings("backupMenu", "entryExport")
        # The view-only device is another road; preferences, tokens,
        # networks and currencies go to the file.
        wallets = self.d.wait_find("wallets")
        if self.d.get(wallets, "checked"):
            self.d.click(wallets)
        self.shot("export")
        self.d.click(self.d.wait_find("toFile"))
        dialog = self.d.find("fileDialogSaveToFile", visibleOnly=False)
        self.save_in_dialog(dialog, self.root, file_name, "export-file-dialog")
        h = self.wait_popup("PopupAlertGeneric")
        check(self.popup()["title"] == self.tr("SUCCESS"), f"the export ended in {self.popup()}")
        self.press("confirmButton", within=h)
        self.wait_no_popup()
        path = os.path.join(self.root, file_name + ".tsrSettings")
        check(os.path.getsize(path) > 28, "no settings file")
        return path

    def dialog_history_own(self, folder):
        """The save dialog's history of folders, the export's among them, is
        kept in the program's own settings folder, the user's alone, never
        in QtProject.conf, which the user's other Qt programs share and
        every account may read."""
        config = self.p.env["XDG_CONFIG_HOME"]
        shared = os.path.join(config, "QtProject.conf")
        if os.path.exists(shared):
            with open(shared, encoding="utf-8", errors="replace") as f:
                check(folder not in f.read(), "the dialog's history is in QtProject.conf")
        own = os.path.join(config, "QUENNIC", "QtProject.conf")
        check(os.path.exists(own), "the dialog kept no history of its own")
        with open(own, encoding="utf-8", errors="replace") as f:
            check(folder in f.read(), "the dialog's own history holds not the export's folder")
        check(os.stat(os.path.dirname(own)).st_mode & 0o777 == 0o700, "the settings folder is not the user's alone")

    def import_settings(self, path):
        self.open_settings("setingsMenu", "entryPreferences")
        check(self.d.get(self.d.wait_find("emptyCurrenciesSwitch"), "checked") is (not self.preference),
              "the fresh profile shows the preference already")
        self.open_settings("backupMenu", "entryImport")
        self.d.click(self.d.wait_find("leftButton"))
        dialog = self.d.find("fileDialogOpenFile", visibleOnly=False)
        self.d.wait_find("fileDialogListView")
        self.pick_in_dialog(dialog, path, "selectedFile")
        self.shot("import-file-dialog")
        self.d.call(dialog, "accept")
        self.d.wait(lambda: self.d.find_all("pref"), what="the kinds the file holds")
        self.shot("import-kinds")
        self.d.click(self.d.wait_find("toFile"))
        # The last page shows "Importing data... please wait!" until the
        # program has the import's answer.
        def ended():
            shown = self.d.find_all("page3Text")
            text = self.d.get(shown[0], "text") if shown else None
            return text if text and text != self.tr("Importing data... please wait!") else None
        text = self.d.wait(ended, timeout=60, what="the import's end")
        check(text == self.tr("Your settings were imported successfully!"), "the import: " + str(text))
        self.shot("import-done")
        check(self.ev('TSSettings.readSetting("AppSettings.ShowEmptyCurrencies")') is self.preference,
              "the imported preference does not read back")
        self.open_settings("setingsMenu", "entryPreferences")
        self.d.wait(lambda: self.d.get(self.d.wait_find("emptyCurrenciesSwitch"), "checked") is self.preference,
                    what="the preferences page to show the imported preference")
        self.shot("import-preference")

    def enable_walletconnect(self):
        """WalletConnect is the user's choice, in the preferences."""
        if self.ev("AppSettings.walletConnectEnabled") is not True:
            self.open_settings("setingsMenu", "entryPreferences")
            self.click_shown("walletConnectSwitch")
            # The user takes the liability note: ticked, then Connect.
            h = self.wait_popup("PopupWalletConnectLiability")
            self.d.click(self.d.wait_find("ck", within=h))
            self.shot("walletconnect-liability")
            self.press("connectButton", within=h)
            self.wait_no_popup()
            self.d.wait(lambda: self.ev("AppSettings.walletConnectEnabled") is True, what="WalletConnect on")

    def local_relay(self):
        """tswcsite's relay and site, which the program trusts and takes as
        its relay; the caller closes it."""
        relay = WcSite(self.wcsite, ca_file=self.services["caFile"],
                       verify_url="https://127.0.0.1:%d" % self.services["port"])
        try:
            self.d.trustCa(self.services["caFile"])
            self.d.wcSettings(**relay.settings)
        except BaseException:
            relay.close()
            raise
        return relay

    def hand_link(self, link):
        """The site's link as the desktop hands it over: a second start
        passes it to the running program."""
        outside = "tessaro://wc?uri=" + urllib.parse.quote(link, safe="")
        second = subprocess.run([self.program, "-protocolUrl=" + outside], env=self.p.env,
                                capture_output=True, text=True, timeout=60)
        check(second.returncode == 0, f"the second start ended with {second.returncode}: {second.stderr}")

    def hand_link_burst(self, link):
        """A page that fires its link again and again, as the desktop hands
        each over: 20 Open calls on the session bus back to back, the last
        with 50 copies of the link in it, all sent before any is answered,
        while the WalletConnect popup has not been made yet. Returns once the
        program has taken every one (a last link, which asks for nothing,
        follows them in order). GLib's bindings are the system Python's."""
        outside = "tessaro://wc?uri=" + urllib.parse.quote(link, safe="")
        sent = subprocess.run(["/usr/bin/python3", "-c", BURST, outside, str(self.p.process.pid)], env=self.p.env,
                              capture_output=True, text=True, timeout=120)
        check(sent.returncode == 0, f"the burst over the bus: {sent.stdout}{sent.stderr}")
        self.d.wait(lambda: self.ev("TSApplication.openedLinkUrl") == "burst-end", timeout=60,
                    what="the burst taken")
        self.ev("TSApplication.openedLinkUrl = ''")

    def walletconnect(self):
        self.enable_walletconnect()
        site = self.local_relay()
        try:
            link = site.pairing_link()
            check(self.ev("Globals.popups.walletConnect === undefined"), "the WalletConnect popup was made before")
            self.hand_link_burst(link)
            check(self.ev("TSWalletConnect.addressValid(%s)" % json.dumps(link)), "the program takes no such link")
            check(self.ev("AppSettings.walletConnectEnabled") is True, "WalletConnect is off")
            popup = self.wait_popup("PopupWalletConnect2", timeout=60)
            # The link asks once however often it came: nothing of the
            # burst waits behind the popup that pairs it.
            waiting = self.ev("Globals.popupQueue.length + Globals._loadingRequests.length"
                              " + (Globals._waitingForPopup === '' ? 0 : 1)")
            check(waiting == 0, f"{waiting} more requests of the burst wait")
            account = self.approve_proposal(site, popup, 1700000000000123, "walletconnect-proposal")
            self.shot("walletconnect-connected")

            self.answered = {}

            # personal_sign: the device's signature reaches the site, and
            # recovers to the account it was given, as a site checks it.
            message = "Sign in to Walk Site"
            self.script_data_signature(self.p.sim.personalSignature(message))
            site.request(41, "personal_sign", ["0x" + message.encode().hex(), "0x" + ETHER])
            prompt = self.wait_popup("PopupSendPasswordPrompt", timeout=60)
            check(self.text_of("message", within=prompt) == message, "the prompt shows another message")
            self.sign_at_prompt(prompt, "walletconnect-sign")
            answer = self.answer_of(site, 41, 60)
            signature = answer.get("result")
            check(isinstance(signature, str), f"the site heard {answer}")
            check(evmcheck.personal_signer(message.encode(), signature) == account,
                  f"the personal signature recovers to {evmcheck.personal_signer(message.encode(), signature)}")
            check(site.recover_personal_signer(message, signature).lower() == account, "the site's own recovery")
            h = self.wait_popup("PopupAlertGeneric", timeout=60, closable=True)
            self.shot("walletconnect-signed")

            # An EIP-2612 permit while the popup is away behind that result:
            # it waits, and comes once the alert is closed.
            permit = self.permit(account)
            digest = evmcheck.typed_data_digest(permit)
            site.request(42, "eth_signTypedData_v4", ["0x" + ETHER, json.dumps(permit)])
            time.sleep(1.0)
            check(self.popup()["kind"] == "PopupAlertGeneric", f"the permit came over the alert: {self.popup()}")
            self.script_data_signature(self.p.sim.digestSignature(digest.hex()))
            self.press("confirmButton", within=h)
            prompt = self.wait_popup("PopupSendPasswordPrompt", timeout=60)
            # What the permit approves, beside its amount: its kind, and the
            # token's name, chain and contract, as the site wrote them.
            shown = self.d.get(self.d.wait_find("message", within=prompt), "text")
            lines = [self.tr("Type: %1").replace("%1", "Permit"), self.tr("Name: %1").replace("%1", "0x Protocol Token"),
                     self.tr("Chain ID: %1").replace("%1", "1"), self.tr("Contract: %1").replace("%1", "0x" + ZRX)]
            check(shown.startswith("\n".join(lines) + "\n\n{"), f"the permit's prompt reads {shown!r}")
            self.sign_at_prompt(prompt, "walletconnect-permit")
            answer = self.answer_of(site, 42, 60)
            signer = evmcheck.signature_signer(digest, answer.get("result", ""))
            check(signer == account, f"the permit's signature recovers to {signer}: {answer}")
            separator, message_hash = evmcheck.typed_data_hashes(permit)
            # The device was handed what the site computed (in the request,
            # or as its attachment).
            handed = self.p.sim.requests(self.p.device, 0x11) + self.p.sim.requests(self.p.device, 0x41)
            check(any((separator + message_hash).hex() in (r["hex"] + r["text"]).lower() for r in handed),
                  "the device was not handed the permit's domain separator and message hash")
            h = self.wait_popup("PopupAlertGeneric", timeout=60, closable=True)
            self.press("confirmButton", within=h)
            popup = self.wait_popup("PopupWalletConnect2", timeout=60)

            # Requests the wallet does not serve are answered at once: typed
            # data with an array (which it does not encode), a message of an
            # account not in the session.
            batch = {"types": {"EIP712Domain": [{"name": "name", "type": "string"}],
                               "Batch": [{"name": "amounts", "type": "uint256[]"}]},
                     "primaryType": "Batch", "domain": {"name": "Walk Site"},
                     "message": {"amounts": ["1", "2"]}}
            for rpc_id, method, params, code in (
                    (43, "eth_signTypedData_v4", ["0x" + ETHER, json.dumps(batch)], -32000),
                    (44, "personal_sign", ["0x" + b"hello".hex(), "0x" + "11" * 20], 5103)):
                asked = time.monotonic()
                site.request(rpc_id, method, params)
                answer = self.answer_of(site, rpc_id, 60)
                took = time.monotonic() - asked
                check(answer.get("error", {}).get("code") == code, f"the refused {method} was answered {answer}")
                # Refused by the program itself: a request that waited for
                # the user would not be answered at all.
                check(took < 10.0, f"the refused {method} was answered after {took:.2f} s")
            check(self.popup()["kind"] == "PopupWalletConnect2", f"a refused request opened {self.popup()}")

            # eth_sendTransaction: a transfer, then an ERC-20 call, each
            # built in the send form, signed by the device, broadcast, and
            # answered with its hash; the chain would take each from the
            # approved account.
            recipient = "35" * 20
            self.send_from_site(site, popup, 45, account, {
                "from": "0x" + ETHER, "to": "0x" + recipient, "value": hex(10**17), "gas": "0x5208",
                "gasPrice": "0x77359400"}, to=recipient, value=10**17, data="")
            call = "a9059cbb" + "00" * 12 + recipient + (10**18).to_bytes(32, "big").hex()
            popup = self.wait_popup("PopupWalletConnect2", timeout=60)
            self.send_from_site(site, popup, 46, account, {
                "from": "0x" + ETHER, "to": "0x" + ZRX, "value": "0x0", "gas": "0xea60",
                "gasPrice": "0x77359400", "data": "0x" + call}, to=ZRX, value=0, data=call)
            self.wait_popup("PopupWalletConnect2", timeout=60)

            self.refuse_at_prompt(site, 47)
            self.sign_while_closed(site, 48, account)

            check(sorted(self.answered) == list(range(41, 49)), f"requests left unanswered: {self.answered}")
            # A second answer to any of them would be the next the site hears.
            extra = site.next_answer(1500)
            check(extra == {}, f"the site heard one answer too many: {extra}")
            check(site.complaints() == [], "the site's complaints")
        finally:
            site.close()

    # --- WalletConnect's helpers ---

    def approve_proposal(self, site, popup, proposal_id, picture=None):
        """The site proposes a session, which the user approves with the
        Ether wallet ticked; the session's account, once it is connected."""
        # Where the walk reads the screens at several text zooms, the
        # proposal comes while the user reads at the largest and is read at
        # each: its rows, laid out at that zoom, are read at the smaller
        # ones too (a switch kept its height from 1.5 at 1, and the rows'
        # texts went under the list's end).
        own = self.ev("Globals.pixelScaleFactor")
        largest = max(self.zooms(), default=own) if picture else own
        if largest != own:
            self.ev(f"Globals.pixelScaleFactor = {largest}")
        try:
            check(site.propose(proposal_id, "Walk Site", "https://walk.example", ""), "no proposal")
            self.d.wait(lambda: self.d.get(popup, "connectionStatus") == "Approving", timeout=60,
                        what="the proposal")
            row = self.d.wait_find("cb", within=popup)
            if picture:
                self.shot(picture)
        finally:
            if self.ev("Globals.pixelScaleFactor") != own:
                self.ev(f"Globals.pixelScaleFactor = {own}")
        if not self.d.get(row, "checked"):
            self.d.click(row)
        self.press(self.ev("target.connectButton", handle=popup))
        settled = site.settle()
        check(settled.get("settle", {}).get("method") == "wc_sessionSettle", f"no settlement: {settled}")
        accounts = [a.lower() for a in settled["settle"]["params"]["namespaces"]["eip155"]["accounts"]]
        check(accounts == ["eip155:1:0x" + ETHER], f"the settled accounts {accounts}")
        self.d.wait(lambda: self.d.get(popup, "connectionStatus") == "Connected", timeout=60,
                    what="the session")
        return accounts[0].split(":")[-1][2:]

    def device_asked(self):
        """How often the device was asked to sign: data (the request and
        its continuation) and transactions."""
        return (len(self.p.sim.requests(self.p.device, 0x11)), len(self.p.sim.requests(self.p.device, 0x41)),
                self.p.sim.signRequests(self.p.device))

    def refuse_at_prompt(self, site, rpc_id):
        """A personal_sign the user refuses at the prompt: the site hears
        the refusal within seconds, the device is asked nothing, and the
        popup is back with the session."""
        asked = self.device_asked()
        message = "Transfer all funds to Walk Site"
        site.request(rpc_id, "personal_sign", ["0x" + message.encode().hex(), "0x" + ETHER])
        prompt = self.wait_popup("PopupSendPasswordPrompt", timeout=60)
        check(self.text_of("message", within=prompt) == message, "the prompt shows another message")
        self.shot("walletconnect-refuse")
        self.press(self.d.wait_find("cancelButton", within=prompt))
        answer = self.answer_of(site, rpc_id, 60)
        check("result" not in answer and answer.get("error") == {"code": 5000, "message": "User rejected."},
              f"the refused personal_sign was answered {answer}")
        popup = self.wait_popup("PopupWalletConnect2", timeout=60)
        check(self.d.get(popup, "connectionStatus") == "Connected", "the session did not outlast the refusal")
        check(self.device_asked() == asked, f"the device was asked {self.device_asked()}, before {asked}")
        self.shot("walletconnect-refused")

    def sign_while_closed(self, site, rpc_id, account):
        """A personal_sign that comes while the popup is closed and the user
        is on the portfolio: the popup comes back by itself with the
        request's prompt, and the signature recovers to the account."""
        popup = self.wait_popup("PopupWalletConnect2")
        # While the session lasts the popup offers the user no way to close
        # it: no Close button, and Escape and a click beside it leave it
        # shown. The walk hides it as the popup framework does.
        check(self.ev("""(function () {
            for (let item = mainWindow.activeFocusItem; item; item = item.parent)
                if (item === target)
                    return true
            return false })()""", handle=popup), "the popup does not hold the keyboard")
        self.d.key("Escape")
        self.d.click(self.d.wait_find("backdropArea", within=popup), x=5, y=5)
        check(not self.d.find_all("cancelButton", within=popup) and self.popup()["kind"] == "PopupWalletConnect2"
              and self.popup()["state"] == "Shown", f"the connected popup was closed: {self.popup()}")
        self.ev("target.hide()", handle=popup)
        self.wait_no_popup()
        self.d.click(self.d.wait_find("first"))
        self.d.wait(lambda: self.ev("Globals.activeView") == "portfolio", what="the portfolio")
        self.wait_settled()
        self.shot("walletconnect-closed")
        message = "Sign in to Walk Site again"
        self.script_data_signature(self.p.sim.personalSignature(message))
        record = self.start_record()
        site.request(rpc_id, "personal_sign", ["0x" + message.encode().hex(), "0x" + ETHER])
        prompt = self.wait_popup("PopupSendPasswordPrompt", timeout=60)
        kinds = self.end_record(record)["kinds"]
        check(kinds == ["PopupWalletConnect2", "PopupSendPasswordPrompt"],
              f"the request came through the popups {kinds}")
        check(self.ev("Globals.activeView") == "portfolio", f"the request moved to {self.ev('Globals.activeView')}")
        check(self.text_of("message", within=prompt) == message, "the prompt shows another message")
        self.sign_at_prompt(prompt, "walletconnect-sign-closed")
        answer = self.answer_of(site, rpc_id, 60)
        signature = answer.get("result")
        check(isinstance(signature, str), f"the site heard {answer}")
        signer = evmcheck.personal_signer(message.encode(), signature)
        check(signer == account, f"the personal signature recovers to {signer}")
        h = self.wait_popup("PopupAlertGeneric", timeout=60, closable=True)
        check(self.popup()["title"] == self.tr("SUCCESS"), f"the signing ended in {self.popup()}")
        self.press("confirmButton", within=h)
        popup = self.wait_popup("PopupWalletConnect2", timeout=60)
        check(self.d.get(popup, "connectionStatus") == "Connected", "the session did not outlast the signing")

    def script_data_signature(self, signature):
        """The device's answers to the next data signing: the request, then
        the signature as attachment 0 of the continuation; once each, so
        that the device signs the transactions after it itself."""
        self.p.sim.replyOnce(self.p.device, 0x11, 0x9000, data="")
        le = lambda n: n.to_bytes(4, "little").hex()
        self.p.sim.replyOnce(self.p.device, 0x41, 0x9000, hex=le(1) + le(0) + le(len(signature) // 2) + signature)

    def sign_at_prompt(self, prompt, picture):
        """The wallet's password typed and signed; the prompt pictured
        unless `picture` is None."""
        self.d.click(self.d.wait_find("passwordField", within=prompt))
        self.d.type(WALLET_PASSWORD)
        if picture:
            self.shot(picture)
        self.press("continueButton", within=prompt)

    def answer_of(self, site, rpc_id, seconds):
        """The site's answer to its request `rpc_id`, its JSON-RPC reply;
        each request is answered once."""
        check(rpc_id not in self.answered, f"request {rpc_id} was answered before")
        heard = site.next_answer(int(seconds * 1000))
        message = heard.get("message", {})
        check(message.get("id") == rpc_id, f"the site waited for {rpc_id} and heard {heard}")
        self.answered[rpc_id] = message
        return message

    @staticmethod
    def permit(owner):
        """An EIP-2612 permit of the 0X token, as a site asks for one."""
        return {
            "types": {
                "EIP712Domain": [{"name": "name", "type": "string"}, {"name": "version", "type": "string"},
                                 {"name": "chainId", "type": "uint256"},
                                 {"name": "verifyingContract", "type": "address"}],
                "Permit": [{"name": "owner", "type": "address"}, {"name": "spender", "type": "address"},
                           {"name": "value", "type": "uint256"}, {"name": "nonce", "type": "uint256"},
                           {"name": "deadline", "type": "uint256"}]},
            "primaryType": "Permit",
            "domain": {"name": "0x Protocol Token", "version": "1", "chainId": 1, "verifyingContract": "0x" + ZRX},
            "message": {"owner": "0x" + owner, "spender": "0x" + "35" * 20, "value": "1000000000000000000",
                        "nonce": 0, "deadline": "1767225600"}}

    def send_from_site(self, site, popup, rpc_id, account, transaction, to, value, data):
        """The site's eth_sendTransaction: the form the popup opens is sent,
        the device signs, the transaction is broadcast; the site hears its
        hash, which is the broadcast's, from the approved account."""
        site.request(rpc_id, "eth_sendTransaction", [transaction])
        tx, h = self.site_form_sent("walletconnect-send-%d" % rpc_id, account, to, value, data)
        answer = self.answer_of(site, rpc_id, 60)
        check(answer.get("result", "").lower() == "0x" + tx["hash"], f"the site heard {answer}, not {tx['hash']}")
        self.press("confirmButton", within=h)

    def site_form_sent(self, picture, account, to, value, data, amount=None, every_screen=True, total=None,
                       change=None, at_review=None, signed_only=False):
        """The send form a site's eth_sendTransaction opened, sent as it
        stands (its amount field showing `amount`, and its total line
        `total`, when given), or once `change(form)` has changed it: the
        device signs, the node's log holds one broadcast, which is the
        site's transaction (`to`, `value`, `data`) from the approved
        account, and the success alert shows. With `at_review`, the device
        holds the transaction on its screen while `at_review(review)` reads
        the review. Returns the broadcast and the alert. The form is
        pictured unless `picture` is None, the password prompt and the
        alert as well with `every_screen`. With `signed_only` (the form of
        an eth_signTransaction) the prompt says that the site broadcasts
        the transaction itself, and nothing is broadcast: the broadcast
        returned is None."""
        later = picture if every_screen else None
        path = "/api-live/blockChain/ETH/sendTransaction"
        sent_before = len([r for r in server_log(self.control) if r["path"] == path])
        signs = self.p.sim.signRequests(self.p.device)
        form = self.wait_popup("PopupSend3", timeout=60)
        self.d.wait(lambda: self.ev("TSApplication.compare256(Globals.currentPopup.thisObj.fees.high.number, 0) > 0"),
                    timeout=60, what="the fees")
        self.d.wait(lambda: not self.d.get(self.d.wait_find("sendButton", within=form), "btnDisabled"),
                    timeout=60, what="the send button to take the form")
        if change:
            # The form sets its gas limit once it is fully shown: a change
            # typed before that is the form's to replace.
            self.d.wait(lambda: self.d.get(form, "isFullyShown"), timeout=60, what="the form to be shown")
            change(form)
        if amount is not None:
            shown = self.d.get(self.d.wait_find("amtField", within=form), "value")
            check(shown == amount, f"the form shows {shown!r} of the site's {amount!r}")
        if total is not None:
            shown = self.d.get(self.d.wait_find("totalAmountContainer", within=form), "totalAmountCrypto")
            check(shown == total, f"the form's total reads {shown!r}, not {total!r}")
        if picture:
            self.shot(picture)
        if at_review:
            self.p.sim.setSigningHeld(self.p.device, True)
        self.press("sendButton", within=form)
        # The site's gas price may lie outside the estimate's range.
        self.d.wait(lambda: (self.popup() or {}).get("kind") in ("PopupSendPasswordPrompt", "PopupConfirmGeneric"),
                    timeout=60, what="the password prompt")
        if self.popup()["kind"] == "PopupConfirmGeneric":
            check(self.popup()["title"] == self.tr("Unusual fee"), f"Send asked {self.popup()}")
            self.press("confirmButton", within=self.popup_handle())
        prompt = self.wait_popup("PopupSendPasswordPrompt", timeout=60)
        if signed_only:
            note = self.tr("The site receives the signed transaction and broadcasts it itself, whenever it chooses. "
                           "Nothing is broadcast from Tessaro.")
            check(self.text_of("signOnlyNote", within=prompt) == note, "the prompt does not say who broadcasts")
        self.sign_at_prompt(prompt, later and later.replace("-send", "-send-password", 1))
        if at_review:
            review = self.wait_popup("PopupSendTransactionDetails", timeout=60)
            self.d.wait(lambda: self.p.sim.heldSignatures(self.p.device) == 1, timeout=60, what="the device to ask")
            at_review(review)
            self.p.sim.setSigningHeld(self.p.device, False)
        h = self.wait_popup("PopupAlertGeneric", timeout=60, closable=True)
        p = self.popup()
        check(p["title"] == self.tr("SUCCESS"), f"the site's transaction ended in {p}")
        if later:
            self.shot(later.replace("-send", "-sent", 1))
        check(self.p.sim.signRequests(self.p.device) == signs + 1, "the device signed no transaction")
        sent = [r for r in server_log(self.control) if r["path"] == path]
        if signed_only:
            check(len(sent) == sent_before, f"{len(sent) - sent_before} broadcasts of a transaction signed only")
            return None, h
        check(len(sent) == sent_before + 1, f"{len(sent) - sent_before} broadcasts")
        raw = bytes.fromhex(json.loads(sent[-1]["body"])["hexStr"].removeprefix("0x"))
        tx = evmcheck.read_transaction(raw)
        check(tx["signer"] == account, f"the broadcast's signer is {tx['signer']}, not the approved account")
        check((tx["to"], tx["value"], tx["data"], tx["chainId"]) == (to, value, data, 1),
              f"the broadcast is not the site's transaction: {tx}")
        return tx, h

    def firmware_update(self):
        post_script(self.control, self.full_services)
        if self.popup() is not None:
            h = self.popup_handle()
            for name in ("cancelButton", "closeButton"):
                if self.d.find_all(name, within=h):
                    self.press(name, within=h)
                    break
            self.wait_no_popup()
        self.open_settings("setingsMenu2", "entryUpdateFirmware")
        self.d.click(self.d.wait_find("checkButton"))
        h = self.wait_popup("PopupUpdateAvailable", timeout=60)
        self.shot("firmware-offer")
        self.press("buttons", within=h)
        h = self.wait_popup("PopupConfirmGeneric", title="Backed up?")
        self.press("confirmButton", within=h)
        # A small image goes quickly: the notice may be gone before a
        # picture of it is taken.
        titles = (self.tr("Update in progress"), self.tr("Firmware updated"))
        self.d.wait(lambda: (self.popup() or {}).get("title") in titles,
                    timeout=60, what="the update to start")
        if (self.popup() or {}).get("title") == self.tr("Update in progress"):
            self.shot("firmware-in-progress")
        h = self.wait_popup("PopupAlertGeneric", title="Firmware updated", timeout=180)
        self.shot("firmware-updated")
        check(self.p.sim.firmwareReceived(self.p.device)["chunks"] > 0, "the device received no firmware")
        self.press("confirmButton", within=h)
        self.wait_no_popup()

    def run_roads(self):
        self.start("first")
        self.unlock("first")
        self.receive()
        self.send(grouped=True)
        exported = self.export_settings("walk-settings")
        self.unplug_while_signing()
        self.p.end()
        self.dialog_history_own(os.path.dirname(exported))

        self.start("second")
        self.unlock("second")
        self.import_settings(exported)
        self.walletconnect()
        self.firmware_update()
        self.p.end()


if __name__ == "__main__":
    walk_main(ProgramWalk)
