"""Exists for the end-to-end tests only: the real tessaro paired with
walk-signclient.py's site (the real @walletconnect/sign-client) over the
WalletConnect tests' relay, whose sites leave while their sends wait.

    walk-signclient-leaves.py <tessaro> <libtse2edevice.so> <tswcsite> <picture folder>

A site that ends its session while its eth_sendTransaction waits at the
wallet password: the prompt goes, the user reads that the session ended
before the request was answered, and the device is asked nothing; the next
site's proposal and its personal_sign are prompted, never the old prompt.
A site that ends its session while the device holds its send's signature:
the device's answer goes nowhere, nothing is broadcast, the user reads that
nothing was sent, and the next site's link brings its proposal. A site
that leaves after its send was cancelled at the form: the next site's link
brings its proposal. A site that leaves a moment after the user pressed
Send on the wallet password: the form never comes back, no prompt stays,
nothing is broadcast and the site hears nothing; the device is asked
nothing, unless the session's end came once the device held the
transaction, whose answer then goes nowhere.
"""

import importlib
import time

from simcontrol import server_log
from walking import ETHER, check, walk_main

signclient = importlib.import_module("walk-signclient")
SignClientSite, USER_REJECTED = signclient.SignClientSite, signclient.USER_REJECTED

SESSION_ENDED = "Its session ended before its request was answered. Nothing was signed."
NOT_WAITING = "The site no longer waits for this answer. Nothing was sent."
SEND_PATH = "/api-live/blockChain/ETH/sendTransaction"


class LeavesWalk(signclient.SignClientWalk):
    def eth_sent(self):
        return len([r for r in server_log(self.control) if r["path"] == SEND_PATH])

    def to_password(self, site, name, value):
        """The site's eth_sendTransaction, its form sent up to the wallet
        password's prompt; answers the request's id and the prompt."""
        transaction = {"from": "0x" + ETHER, "to": "0x" + "35" * 20, "value": hex(value), "gas": "0x5208",
                       "gasPrice": "0x77359400"}
        rpc_id = site.call("request", site=name, method="eth_sendTransaction", params=[transaction])
        form = self.wait_popup("PopupSend3", timeout=60)
        self.d.wait(lambda: not self.d.get(self.d.wait_find("sendButton", within=form), "btnDisabled"),
                    timeout=60, what="the send button to take the form")
        self.press("sendButton", within=form)
        self.d.wait(lambda: (self.popup() or {}).get("kind") in ("PopupSendPasswordPrompt", "PopupConfirmGeneric"),
                    timeout=60, what="the password prompt")
        if self.popup()["kind"] == "PopupConfirmGeneric":
            self.press("confirmButton", within=self.popup_handle())
        return rpc_id, self.wait_popup("PopupSendPasswordPrompt", timeout=60)

    def next_site_served(self, site, relay, name):
        """The next site pairs, and its personal_sign is prompted (its own
        prompt, naming it); refused there, the site hears the refusal."""
        self.pair(site, relay, name)
        message = "Sign in to the site after the one that left"
        rpc_id = site.personal_sign(message, site=name)
        prompt = self.prompt_of(message, site=name)
        self.press(self.d.wait_find("cancelButton", within=prompt))
        self.refused_once(site, rpc_id, *USER_REJECTED)
        self.wait_popup("PopupWalletConnect2", timeout=60)

    def leaves_at_password(self, site, relay):
        self.pair(site, relay, "e")
        asked, sent = self.device_asked(), self.eth_sent()
        rpc_id, _ = self.to_password(site, "e", 777)
        self.shot("signclient-leaves-password")
        site.call("disconnect", site="e")
        popup = self.wait_popup("PopupWalletConnect2", timeout=60)
        self.d.wait(lambda: self.d.get(popup, "connectionStatus") == "Disconnected", timeout=60,
                    what="the session to end")
        self.reason_shown(popup, "Sign Client Site E (https://site-e.example): " + self.tr(SESSION_ENDED))
        self.shot("signclient-left-at-password")
        check(self.ev("Globals.popupQueue.length") == 0, f"popups wait in the queue: {self.ev('Globals.popupQueue')}")
        check(site.replies(rpc_id) == [], f"the site that left heard {site.replies(rpc_id)}")
        self.next_site_served(site, relay, "f")
        check(self.device_asked() == asked, f"the device was asked {self.device_asked()}, before {asked}")
        check(self.eth_sent() == sent, "a transaction was broadcast")

    def leaves_at_device(self, site, relay):
        """Site F, connected, sends; the device holds the signature while F
        leaves; then the device signs."""
        signs, sent = self.p.sim.signRequests(self.p.device), self.eth_sent()
        self.p.sim.setSigningHeld(self.p.device, True)
        try:
            rpc_id, prompt = self.to_password(site, "f", 778)
            self.sign_at_prompt(prompt, None)
            self.wait_popup("PopupSendTransactionDetails", timeout=60)
            self.d.wait(lambda: self.p.sim.heldSignatures(self.p.device) == 1, timeout=60, what="the device to ask")
            site.call("disconnect", site="f")
            self.d.wait(lambda: self.ev("TSWalletConnect.connectionState") == 0, timeout=60,
                        what="the session to end")
        finally:
            self.p.sim.setSigningHeld(self.p.device, False)
        h = self.wait_popup("PopupAlertGeneric", timeout=60, closable=True)
        body = self.ev("Globals.currentPopup.thisObj.bodyText")
        check(body == self.tr(NOT_WAITING), f"the device's answer ended in {self.popup()}: {body!r}")
        self.shot("signclient-left-at-device")
        check(self.p.sim.signRequests(self.p.device) == signs + 1, "the device signed no transaction")
        self.press("confirmButton", within=h)
        self.d.wait(lambda: self.popup() is None or self.popup()["kind"] == "PopupWalletConnect2", timeout=60,
                    what=f"the alert to go (on screen: {self.popup()})")
        check(self.ev("Globals.popupQueue.length") == 0, f"popups wait in the queue: {self.ev('Globals.popupQueue')}")
        check(site.replies(rpc_id) == [], f"the site that left heard {site.replies(rpc_id)}")
        check(self.eth_sent() == sent, "the signature of the site that left was broadcast")
        # The next site's link brings its proposal, which the user declines:
        # into the popup where it is back on screen, else through the
        # program's question.
        self.wait_settled()
        link = site.call("connect", site="g")
        if (self.popup() or {}).get("kind") == "PopupWalletConnect2":
            self.hand_link(link)
            popup = self.wait_popup("PopupWalletConnect2", timeout=60)
        else:
            popup = self.take_link(link)
        self.d.wait(lambda: self.d.get(popup, "connectionStatus") == "Approving", timeout=60,
                    what="the next site's proposal")
        self.press(self.d.wait_find("cancelButton", within=popup))
        outcome = site.call("proposalOutcome", site="g", timeoutMs=60000, timeout=90)
        check("error" in outcome and outcome["sessions"] == 0, f"G's declined proposal settled as {outcome}")
        self.wait_no_popup()

    def leaves_after_cancel(self, site, relay):
        """Site H's send cancelled at its form, then H leaves with the popup
        back on screen: the next site's link, let in over the question,
        brings its proposal."""
        self.pair(site, relay, "h")
        transaction = {"from": "0x" + ETHER, "to": "0x" + "35" * 20, "value": "0x1", "gas": "0x5208",
                       "gasPrice": "0x77359400"}
        rpc_id = site.call("request", site="h", method="eth_sendTransaction", params=[transaction])
        form = self.wait_popup("PopupSend3", timeout=60)
        self.press(self.d.wait_find("cancelButton", within=form))
        self.refused_once(site, rpc_id, *USER_REJECTED)
        self.wait_popup("PopupWalletConnect2", timeout=60)
        site.call("disconnect", site="h")
        self.d.wait(lambda: self.ev("TSWalletConnect.connectionState") == 0, timeout=60, what="the session to end")
        self.wait_settled()
        popup = self.take_link(site.call("connect", site="i"))
        self.d.wait(lambda: self.d.get(popup, "connectionStatus") == "Approving", timeout=60,
                    what="the next site's proposal")
        self.shot("signclient-next-after-cancel")
        self.press(self.d.wait_find("cancelButton", within=popup))
        outcome = site.call("proposalOutcome", site="i", timeoutMs=60000, timeout=90)
        check("error" in outcome and outcome["sessions"] == 0, f"I's declined proposal settled as {outcome}")
        self.wait_no_popup()

    def leaves_just_after_send(self, site, relay):
        """Site J's send, its password typed and Send pressed on the prompt,
        then J's disconnect() at once: it lands while the prompt goes, or,
        on a slow run, while the transaction is built or at the device."""
        self.pair(site, relay, "j")
        asked, signs, sent = self.device_asked(), self.p.sim.signRequests(self.p.device), self.eth_sent()
        self.p.sim.setSigningHeld(self.p.device, True)
        try:
            rpc_id, prompt = self.to_password(site, "j", 779)
            self.sign_at_prompt(prompt, None)
            site.call("disconnect", site="j")
            self.d.wait(lambda: self.ev("TSWalletConnect.connectionState") == 0, timeout=60,
                        what="the session to end")
        finally:
            self.p.sim.setSigningHeld(self.p.device, False)
        ended = "Sign Client Site J (https://site-j.example): " + self.tr(SESSION_ENDED)

        def told():
            p = self.popup() or {}
            if p.get("kind") == "PopupWalletConnect2":
                return self.ev("Globals.currentPopup.thisObj.globalError") == ended
            return p.get("kind") == "PopupAlertGeneric" and p.get("closable") and \
                self.ev("Globals.currentPopup.thisObj.bodyText") == self.tr(NOT_WAITING)
        self.d.wait(told, timeout=60, what=f"the site's end told (on screen: {self.popup()})")
        at_device = self.popup()["kind"] == "PopupAlertGeneric"
        self.shot("signclient-left-just-after-send")
        # Nothing of the send comes back while the user reads the line.
        until = time.monotonic() + 3
        while time.monotonic() < until:
            kind = (self.popup() or {}).get("kind")
            check(kind not in ("PopupSend3", "PopupSendPasswordPrompt", "PopupSendTransactionDetails"),
                  f"the send of the site that left came back: {self.popup()}")
            time.sleep(0.2)
        check(self.ev("Globals.popupQueue.length") == 0, f"popups wait in the queue: {self.ev('Globals.popupQueue')}")
        if at_device:
            check(self.p.sim.signRequests(self.p.device) == signs + 1, "the device held no transaction")
            self.press("confirmButton", within=self.popup_handle())
        else:
            check(self.device_asked() == asked, f"the device was asked {self.device_asked()}, before {asked}")
        check(site.replies(rpc_id) == [], f"the site that left heard {site.replies(rpc_id)}")
        check(self.eth_sent() == sent, "the send of the site that left was broadcast")

    def run_roads(self):
        self.start("signclient-leaves")
        self.unlock("signclient-leaves")
        self.enable_walletconnect()
        relay = self.local_relay()
        try:
            site = SignClientSite(relay.relay_url, relay.project_id, self.services["caFile"])
            try:
                self.leaves_at_password(site, relay)
                self.leaves_at_device(site, relay)
                self.leaves_after_cancel(site, relay)
                self.leaves_just_after_send(site, relay)
            finally:
                site.close()
            check(relay.complaints() == [], "the relay's site's complaints")
        finally:
            relay.close()
        self.p.end()


if __name__ == "__main__":
    walk_main(LeavesWalk)
