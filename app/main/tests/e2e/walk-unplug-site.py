"""Exists for the end-to-end tests only: the device pulled out during a
site's request, on the real tessaro paired with the WalletConnect tests'
site (tswcsite) over their relay, under the virtual display
(program-walk.sh starts this inside it, with the local services running).

    walk-unplug-site.py <tessaro> <libtse2edevice.so> <tswcsite> <picture folder>

While the device shows a site's personal_sign the device is pulled out: the
site hears the device's failure (-32000), not the user's refusal, and then
the session's end; the program locks, and the lock screen stands alone,
the WalletConnect popup never coming back over it. Plugged in and
unlocked again, the site pairs anew and sends eth_sendTransaction; the
user sends it from the form, the device signs, and while the node is slow
to take the broadcast the device is pulled out: the node gets the
transaction once, the site hears its hash and only then the session's end,
and nothing of the unlocked program comes over the lock screen.
"""

import importlib
import json
import time

import evmcheck
from simcontrol import server_log, server_in_flight
from walking import ETHER, check, walk_main

ProgramWalk = importlib.import_module("program-walk").ProgramWalk

NODE_SEND = "/api-live/blockChain/ETH/sendTransaction"
# Slow enough that the device is gone well before the node answers.
NODE_DELAY_MS = 8000
# How long the lock screen is watched for a popup coming back over it.
WATCH_SECONDS = 6

# The one note of a site's message signing whose device went.
SITE_SIGN_TOLD = "Your Tessaro was disconnected while it signed the site's message. Nothing was signed."


class UnplugSiteWalk(ProgramWalk):
    def connect_site(self, relay, proposal_id, picture):
        """A fresh pairing of the site, approved with the Ether wallet; the
        popup, connected."""
        self.hand_link(relay.pairing_link())
        popup = self.wait_popup("PopupWalletConnect2", timeout=60)
        self.approve_proposal(relay, popup, proposal_id)
        self.shot(picture)
        return popup

    def heard_to_the_end(self, relay, seconds):
        """What the site hears from here until its session has been
        deleted, in order (the pairing's delete after it included), each
        message's JSON-RPC body; the site, which pairs anew after, has
        heard all of it."""
        heard = []
        deadline = time.monotonic() + seconds
        while not any(m.get("method") == "wc_sessionDelete" for m in heard):
            left = deadline - time.monotonic()
            got = relay.next_answer(int(left * 1000)) if left > 0 else {}
            check(got, f"the site's session did not end: it heard {heard}")
            heard.append(got["message"])
        while True:
            got = relay.next_answer(1500)
            if not got:
                return heard
            heard.append(got["message"])

    def locked_alone(self, record, picture):
        """The program locked on the device's removal and the lock screen
        stands alone: no popup of the unlocked program comes over it while
        it is watched, and none was shown since the removal but what
        `record` allows."""
        lock = self.d.find("lockScreen", visibleOnly=False)
        self.d.wait(lambda: self.ev("Globals.isLocaked") is True and self.d.get(lock, "visible"), timeout=60,
                    what="the lock screen")
        deadline = time.monotonic() + WATCH_SECONDS
        while time.monotonic() < deadline:
            shown = self.popup()
            check(shown is None or shown["kind"] != "PopupWalletConnect2",
                  f"the WalletConnect popup came back over the lock screen: {shown}")
            time.sleep(0.2)
        kinds = self.end_record(record)["kinds"]
        print("popups shown after the removal:", kinds, flush=True)
        check("PopupWalletConnect2" not in kinds, f"the popups shown after the removal: {kinds}")
        check(self.ev("Globals.popupQueue.length") == 0,
              f"popups wait to come over the lock screen: {self.ev('Globals.popupQueue.map(function (q) { return String(q.thisObj) })')}")
        self.wait_settled()
        self.shot(picture)
        return kinds

    def replug(self, picture):
        self.p.device = self.p.sim.plug(name="Walk device", uniqueId=self.p.unique_id, locked=True)["path"]
        self.unlock(picture)

    def unplug_while_device_shows(self, relay):
        """A personal_sign the user signs at the prompt, pulled out while
        the device shows it."""
        message = "Sign in to Walk Site"
        relay.request(51, "personal_sign", ["0x" + message.encode().hex(), "0x" + ETHER])
        prompt = self.wait_popup("PopupSendPasswordPrompt", timeout=60)
        self.p.sim.setSigningHeld(self.p.device, True)
        self.sign_at_prompt(prompt, "unplug-site-sign")
        self.d.wait(lambda: self.p.sim.heldSignatures(self.p.device) == 1, timeout=60,
                    what="the device to show the message")
        self.wait_settled()
        self.shot("unplug-site-device-shows")
        record = self.start_record()
        with self.fault("the device pulled out while it shows a site's message"):
            self.p.sim.unplug(self.p.device)
            heard = self.heard_to_the_end(relay, 60)
            # The device's failure, not the user's refusal (5000), and then
            # the session's end.
            check([m.get("id") for m in heard[:1]] == [51] and heard[0].get("error", {}).get("code") == -32000
                  and heard[1].get("method") == "wc_sessionDelete",
                  f"the site heard {heard} for a device that went while it showed the message")
            kinds = self.locked_alone(record, "unplug-site-locked")
            # The user reads that the device went and nothing was signed,
            # once, over the lock screen, and closes it before the device
            # comes back.
            check(kinds.count("PopupAlertGeneric") == 1, f"the popups shown after the removal: {kinds}")
            note = self.popup()
            check(note is not None and note["kind"] == "PopupAlertGeneric",
                  f"the removal's note is not on screen: {note}")
            shown = self.ev("Globals.currentPopup.thisObj.bodyText")
            check(shown == self.tr(SITE_SIGN_TOLD), f"the note reads {shown!r}")
            self.press("confirmButton", within=self.popup_handle())
            self.wait_no_popup()
            self.p.sim.setSigningHeld(self.p.device, False)
            self.replug("unplug-site-again")

    def unplug_while_broadcast(self, relay):
        """An eth_sendTransaction sent from the form and signed, the device
        pulled out while the node takes the broadcast."""
        self.serve_first([{"method": "*", "path": NODE_SEND, "replies": [{
            "json": {"errorCode": None, "responseBody": "accepted", "metadata": {"providedBy": "scene"}},
            "delayMs": NODE_DELAY_MS}]}])
        log = server_log(self.control)
        log_before = log[-1]["seq"] if log else 0
        transaction = {"from": "0x" + ETHER, "to": "0x" + "35" * 20, "value": hex(10**17), "gas": "0x5208",
                       "gasPrice": "0x77359400"}
        relay.request(52, "eth_sendTransaction", [transaction])
        form = self.wait_popup("PopupSend3", timeout=60)
        self.d.wait(lambda: self.ev("TSApplication.compare256(Globals.currentPopup.thisObj.fees.high.number, 0) > 0"),
                    timeout=60, what="the fees")
        self.d.wait(lambda: not self.d.get(self.d.wait_find("sendButton", within=form), "btnDisabled"),
                    timeout=60, what="the send button to take the form")
        self.press("sendButton", within=form)
        prompt = self.wait_popup("PopupSendPasswordPrompt", timeout=60)
        self.sign_at_prompt(prompt, "unplug-site-send-password")
        # The popup took the signed transaction and the broadcast is on its
        # way: the node holds it, unanswered.
        popup = self.ev("Globals.popups.walletConnect")
        self.d.wait(lambda: self.ev("target.activeRequest !== null && target.activeRequest.replied === true",
                                    handle=popup), timeout=60, what="the signed transaction to go out")
        check(server_in_flight(self.control, 1, 60000), "the broadcast never reached the node")
        record = self.start_record()
        with self.fault("the device pulled out while the site's transaction is broadcast"):
            self.p.sim.unplug(self.p.device)
            heard = self.heard_to_the_end(relay, NODE_DELAY_MS / 1000 + 60)
            sends = lambda: [r for r in server_log(self.control, since=log_before) if r["path"] == NODE_SEND]
            sent = self.d.wait(sends, timeout=NODE_DELAY_MS / 1000 + 60, what="the node to take the broadcast")
            check(len(sent) == 1, f"the node got {len(sent)} broadcasts")
            tx = evmcheck.read_transaction(bytes.fromhex(json.loads(sent[0]["body"])["hexStr"].removeprefix("0x")))
            check(tx["signer"] == ETHER, f"the broadcast's signer is {tx['signer']}")
            # The transaction's hash once the node took it, then the
            # session's end: a refusal would have the site ask again.
            check([m.get("id") for m in heard[:1]] == [52] and heard[0].get("result", "").lower() == "0x" + tx["hash"]
                  and heard[1].get("method") == "wc_sessionDelete",
                  f"the site heard {heard} for the transaction {tx['hash']} that went out")
            # The user reads that the transaction went out, over the lock
            # screen; what comes after it is the lock screen alone.
            h = self.wait_popup("PopupAlertGeneric", title="SUCCESS", timeout=60, closable=True)
            check(self.d.get(h, "bodyText") == self.tr("Transaction generated successfully!"),
                  f"the user read {self.d.get(h, 'bodyText')!r}")
            self.shot("unplug-site-broadcast-told")
            self.press("confirmButton", within=h)
            self.locked_alone(record, "unplug-site-broadcast-locked")
            check(len(sends()) == 1, "the transaction went out again")

    def run_roads(self):
        self.start("unplugsite")
        self.unlock("unplugsite")
        self.enable_walletconnect()
        relay = self.local_relay()
        try:
            self.connect_site(relay, 1700000000000201, "unplug-site-connected")
            self.unplug_while_device_shows(relay)
            self.connect_site(relay, 1700000000000202, "unplug-site-connected-again")
            self.unplug_while_broadcast(relay)
            check(relay.complaints() == [], "the site's complaints")
        finally:
            relay.close()
        self.p.end()


if __name__ == "__main__":
    walk_main(UnplugSiteWalk)
