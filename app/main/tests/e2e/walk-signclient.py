"""Exists for the end-to-end tests only: the real tessaro paired with a site
made of the real @walletconnect/sign-client (signclient/site.js, the version
package-lock.json pins), over the WalletConnect tests' relay (tswcsite),
under the virtual display (program-walk.sh starts this inside it).

    walk-signclient.py <tessaro> <libtse2edevice.so> <tswcsite> <picture folder>

NODE_PATH names the folder holding the site's node_modules. Each case is
checked from the site's side, on what the sign client itself read:
a request whose expiryTimestamp has passed is never shown and request()
rejects with the wallet's 8000; one that expires on screen closes, the
device is not asked and the site hears 8000; a request delivered twice by
the relay is shown and answered once; extend() resolves and update() is
refused with 3003; the ids the site chose (its own payloadId, and the
largest a JavaScript number holds) come back digit for digit; a method
outside the session and one nobody knows are refused; a second site's link
while the first is connected waits, and the first site's next request is
shown and signed; the site's disconnect() closes the request on screen, the
device is not asked and nothing is sent; the waiting link then comes.
"""

import importlib
import json
import os
import re
import time

import evmcheck
from walking import ETHER, check, walk_main
from wcsite import WcSite

ProgramWalk = importlib.import_module("program-walk").ProgramWalk

HERE = os.path.dirname(os.path.abspath(__file__))
# The sign client takes no request() expiry under five minutes: the site's
# clock is shifted while it makes one instead.
MIN_EXPIRY = 300
# The tags of a session request and of its reply.
REQUEST_TAG, REPLY_TAG = 1108, 1109


class SignClientSite(WcSite):
    """signclient/site.js, driven as tswcsite is (wcsite.py's lines)."""

    def __init__(self, relay_url, project_id, ca_file):
        env = dict(os.environ, NODE_EXTRA_CA_CERTS=ca_file)
        self._start(["node", os.path.join(HERE, "signclient", "site.js"), relay_url, project_id], 60, env=env)

    def personal_sign(self, message, **fields):
        return self.call("request", method="personal_sign",
                         params=["0x" + message.encode().hex(), "0x" + ETHER], **fields)

    def outcome(self, rpc_id, seconds=60):
        return self.call("outcome", timeout=seconds + 30, rpcId=rpc_id, timeoutMs=int(seconds * 1000))

    def replies(self, rpc_id):
        return self.call("replies", rpcId=rpc_id)


class SignClientWalk(ProgramWalk):
    def pair(self, site, relay, name):
        link = site.call("connect", site=name)
        self.hand_link(link)
        popup = self.wait_popup("PopupWalletConnect2", timeout=60)
        self.d.wait(lambda: self.d.get(popup, "connectionStatus") == "Approving", timeout=60, what="the proposal")
        row = self.d.wait_find("cb", within=popup)
        if not self.d.get(row, "checked"):
            self.d.click(row)
        self.press(self.ev("target.connectButton", handle=popup))
        session = site.call("approval", timeout=90, site=name)
        check([a.lower() for a in session["accounts"]] == ["eip155:1:0x" + ETHER], f"the session {session}")
        self.d.wait(lambda: self.d.get(popup, "connectionStatus") == "Connected", timeout=60, what="the session")
        return session["topic"]

    def prompt_of(self, message):
        prompt = self.wait_popup("PopupSendPasswordPrompt", timeout=60)
        check(self.text_of("message", within=prompt) == message, "the prompt shows another message")
        return prompt

    def refused_once(self, site, rpc_id, code):
        """The site's request settled with the wallet's error `code`, read
        from the one reply the site heard for it, its id digit for digit."""
        outcome = site.outcome(rpc_id)
        check("error" in outcome, f"request {rpc_id} settled as {outcome}")
        replies = site.replies(rpc_id)
        check(len(replies) == 1, f"the site heard {len(replies)} replies to {rpc_id}: {replies}")
        reply = json.loads(replies[0])
        check(reply.get("error", {}).get("code") == code, f"the reply to {rpc_id} is {replies[0]}")
        check(re.search(r'"id"\s*:\s*%d[,}]' % rpc_id, replies[0]), f"the id changed form: {replies[0]}")

    def cases(self, site, relay, topic):
        asked = self.device_asked()

        # The site's own id (payloadId, 16 digits) and the largest a
        # JavaScript number holds exactly, each refused at the prompt: the
        # reply's id reads as the site wrote it. The second is then
        # delivered again by the relay: not shown, not answered again
        # (extend() is answered after it, so the wallet has read it by then).
        for wanted in (None, 2**53 - 1):
            message = "Sign in with the id %s" % (wanted or "the site chose")
            rpc_id = site.personal_sign(message, **({"rpcId": wanted} if wanted else {}))
            check(wanted is None or rpc_id == wanted, f"the site sent {rpc_id}, not {wanted}")
            check(len(str(rpc_id)) == 16, f"the id {rpc_id}")
            prompt = self.prompt_of(message)
            if wanted is None:
                self.shot("signclient-request")
            self.press(self.d.wait_find("cancelButton", within=prompt))
            self.refused_once(site, rpc_id, 5002)
            self.wait_popup("PopupWalletConnect2", timeout=60)
        record = self.start_record()
        check(relay.deliver_again(topic, REQUEST_TAG) == 1, "the relay delivered nothing again")
        extended = site.call("extend", timeoutMs=10000)
        check(extended.get("resolved") is True, f"extend() settled as {extended}")
        updated = site.call("update", timeoutMs=10000)
        check(updated.get("error", {}).get("code") == 3003, f"update() settled as {updated}")
        check(len(site.replies(rpc_id)) == 1, f"a request delivered again was answered again: {site.replies(rpc_id)}")
        check(self.end_record(record)["kinds"] == [], "a request delivered again was shown again")

        # Past its expiry on arrival: never shown, the site hears 8000.
        record = self.start_record()
        rpc_id = site.personal_sign("Expired already", expiry=MIN_EXPIRY, clockShiftMs=-(MIN_EXPIRY + 5) * 1000)
        self.refused_once(site, rpc_id, 8000)
        check(self.end_record(record)["kinds"] == [], "an expired request was shown")

        # Expiring on screen: the prompt closes by itself, the device is
        # not asked, the site hears 8000.
        left = 12
        rpc_id = site.personal_sign("Expiring soon", expiry=MIN_EXPIRY, clockShiftMs=-(MIN_EXPIRY - left) * 1000)
        self.prompt_of("Expiring soon")
        self.wait_popup("PopupWalletConnect2", timeout=left + 30)
        self.refused_once(site, rpc_id, 8000)

        # Methods the wallet does not serve for this session.
        for method, params in (("eth_sign", ["0x" + ETHER, "0x00"]), ("tessaro_unknown", [])):
            rpc_id = site.call("unservedRequest", method=method, params=params)
            outcome = site.outcome(rpc_id, 10)
            check(outcome.get("error", {}).get("code") in (5101, -32601), f"{method} settled as {outcome}")
        check(self.device_asked() == asked, f"the device was asked {self.device_asked()}, before {asked}")

        # A second site's link while this one is connected waits; this
        # site's next request is shown and signed.
        other = site.call("connect", site="b")
        self.hand_link(other)
        message = "Sign in to Sign Client Site"
        self.script_data_signature(self.p.sim.personalSignature(message))
        rpc_id = site.personal_sign(message)
        prompt = self.prompt_of(message)
        self.sign_at_prompt(prompt, "signclient-sign")
        outcome = site.outcome(rpc_id, 30)
        signature = outcome.get("result")
        check(isinstance(signature, str), f"the signing settled as {outcome}")
        check(evmcheck.personal_signer(message.encode(), signature) == ETHER, "the signature's signer")
        h = self.wait_popup("PopupAlertGeneric", timeout=60)
        self.press("confirmButton", within=h)
        popup = self.wait_popup("PopupWalletConnect2", timeout=60)
        check(self.d.get(popup, "connectionStatus") == "Connected", "the first session did not stay")

        # The site ends its session while its request is on screen.
        asked = self.device_asked()
        rpc_id = site.personal_sign("Left on screen")
        self.prompt_of("Left on screen")
        replies_before = relay.published_tags(topic).count(REPLY_TAG)
        site.call("disconnect")
        # The second site's link comes once the first session has ended:
        # the program asks whether the ended session's popup may go for it.
        h = self.wait_popup("PopupConfirmGeneric", timeout=60)
        check("WalletConnect link" in self.ev("Globals.currentPopup.thisObj.bodyText"), f"asked {self.popup()}")
        check(self.device_asked() == asked, f"the device was asked {self.device_asked()}, before {asked}")
        self.press("confirmButton", within=h)
        popup = self.wait_popup("PopupWalletConnect2", timeout=60)
        self.d.wait(lambda: self.d.get(popup, "connectionStatus") == "Approving", timeout=60,
                    what="the second site's proposal")
        self.shot("signclient-second-site")
        check(self.device_asked() == asked, f"the device was asked {self.device_asked()}, before {asked}")
        check(relay.published_tags(topic).count(REPLY_TAG) == replies_before, "a reply was sent after the end")
        check(site.replies(rpc_id) == [], f"the site heard {site.replies(rpc_id)}")

    def run_roads(self):
        self.start("signclient")
        self.unlock("signclient")
        self.enable_walletconnect()
        relay = self.local_relay()
        try:
            site = SignClientSite(relay.relay_url, relay.project_id, self.services["caFile"])
            try:
                topic = self.pair(site, relay, "a")
                self.cases(site, relay, topic)
            finally:
                site.close()
            check(relay.complaints() == [], "the relay's site's complaints")
        finally:
            relay.close()
        self.p.end()


if __name__ == "__main__":
    walk_main(SignClientWalk)
