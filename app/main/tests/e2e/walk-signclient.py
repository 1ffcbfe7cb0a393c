"""Exists for the end-to-end tests only: the real tessaro paired with a site
made of the real @walletconnect/sign-client (signclient/site.js, the version
package-lock.json pins), over the WalletConnect tests' relay (tswcsite),
under the virtual display (program-walk.sh starts this inside it).

    walk-signclient.py <tessaro> <libtse2edevice.so> <tswcsite> <picture folder>

NODE_PATH names the folder holding the site's node_modules. Each case is
checked from the site's side, on what the sign client itself read:
a proposal naming only chains the wallet lacks is refused with 5100 and no
session; one past its expiryTimestamp on arrival is refused with 8000, and
one that expires on screen closes with a line that says so, nothing
settled (its site's name and address, which would reorder and hide what is
read, show their controls); a request whose expiryTimestamp has passed is
never shown and request() rejects with the wallet's 8000; one that expires
on screen closes, the device is not asked and the site hears 8000; a
proposal naming Tron beside Ethereum and Solana, the device holding no
Tron wallet, settles without a tron namespace, and on it a Solana
transaction whose instruction data holds 300 is refused with -32000 naming
it, nothing shown; a
request delivered twice by the relay is shown and answered once; extend()
resolves and update() is refused with 3003; the ids the site chose (its
own payloadId, and the largest a JavaScript number holds) come back digit
for digit; a method outside the session and one nobody knows are refused;
a transaction the site asks signed only (eth_signTransaction) is signed,
handed back and not broadcast, its form, prompt and alert saying that the
site broadcasts it; a contract's creation is refused at once with 5101 and
its reason on screen; an empty message is prompted as one;
a transaction and typed data for another chain than the request's are
refused with 5100, nothing shown or signed; a signature given while the
relay is away reaches the site once it is back, and one whose request
expired meanwhile never goes, the user told so; a request while the wallet
is locked is refused with -32000 "The wallet is locked.", the user told at
the unlock; a second site's link while the first is connected is told at
once: declined, its site hears 5000; let wait, it waits, and the first
site's next request is shown and signed, also one that came over the
question, and once the first site leaves the waiting link is offered once,
nothing left to bring the ended session's popup back; two requests sent
back to back while the popup is put aside are prompted in the order they
came; the site's disconnect() closes the request on screen, the
device is not asked and nothing is sent; the waiting link then comes; the
relay refuses the wallet's reconnections for a while (closed with 1013 at
once while the user signs, then dropped once the wallet's requests came),
and the signature reaches the site once, and the session's next request is
delivered and refused once after it; closing the program then ends its
session at the site (wc_sessionDelete, 6000 "User disconnected").
"""

import importlib
import json
import os
import re
import time

import evmcheck
from walking import ETHER, ZRX, check, walk_main
from wcsite import WcSite

ProgramWalk = importlib.import_module("program-walk").ProgramWalk

HERE = os.path.dirname(os.path.abspath(__file__))
# The sign client takes no request() expiry under five minutes: the site's
# clock is shifted while it makes one instead.
MIN_EXPIRY = 300
# The tags of a session request and of its reply, and of a proposal's
# answer.
REQUEST_TAG, REPLY_TAG, PROPOSAL_REPLY_TAG = 1108, 1109, 1101
# The wallet's own lines, in English: the popup shows them in the program's
# language (Walk.tr).
NO_CURRENCY = "Connection request names no currency this wallet holds"
PROPOSAL_EXPIRED = "The connection request has expired. Open a new link from the site."
ANSWER_LOST = "The site did not receive the answer: the relay could not be reached in time."
SECOND_SITE = ("Another site asks to connect. One site is connected at a time: decline it, or let its link wait "
               "until the session with the connected site ends.")
LOCKED_REQUEST = ("While the wallet was locked it asked for %1, which was refused: the site was told that the "
                  "wallet is locked.")
LINK_QUESTION = ("You are trying to open WalletConnect link from a web page, but you have unfinished work open. "
                 "Do you want to close active windows and start WalletConnect?")
CONTRACT_REFUSED = ("It asked to create a contract (a transaction with no recipient), which this wallet does not do. "
                    "The site was told so.")
# The answers a site reads: the user's refusal as the sign client's error
# table has it, a failure here as JSON-RPC's server error.
USER_REJECTED = (5000, "User rejected.")
SOLANA = "solana:5eykt4UsFv8P8NJdTREpY1vzqKqZKvdp"
DEVICE_FAILED = (-32000, "Signing failed on the hardware wallet.")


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
    def take_link(self, link):
        """The site's link handed over; with a popup on screen the program
        asks first whether it may go for the link, and the user agrees."""
        asks = self.ev("Globals.popupActive") is True
        self.hand_link(link)
        if asks:
            h = self.wait_popup("PopupConfirmGeneric", timeout=60)
            self.asked_for_link()
            self.press("confirmButton", within=h)
        return self.wait_popup("PopupWalletConnect2", timeout=60)

    def asked_for_link(self):
        """The popup on screen asks whether the program may leave the work
        open for a WalletConnect link."""
        asked = self.ev("Globals.currentPopup.thisObj.bodyText")
        check(asked == self.tr(LINK_QUESTION), f"asked {self.popup()}: {asked!r}")

    def reason_shown(self, popup, reason):
        """The popup's line reads `reason`, as the program shows it."""
        self.d.wait(lambda: self.d.get(popup, "globalError") == reason, timeout=90,
                    what=f"the line {reason!r} (shown: {self.d.get(popup, 'globalError')!r})")

    def refused_proposals(self, site, relay):
        """Proposals the wallet cannot serve, or that the site gave up."""
        asked = self.device_asked()

        # Only chains the wallet lacks, none of them required: refused as
        # an unsupported chain is, its reason on screen, no session.
        lacked = {"eip155": {"chains": ["eip155:999999"], "methods": ["personal_sign"], "events": []},
                  "cosmos": {"chains": ["cosmos:cosmoshub-4"], "methods": ["cosmos_signDirect"], "events": []}}
        popup = self.take_link(site.call("connect", site="lacked", optionalNamespaces=lacked))
        outcome = site.call("proposalOutcome", site="lacked", timeoutMs=60000, timeout=90)
        check(outcome.get("error", {}).get("code") == 5100, f"the proposal settled as {outcome}")
        check(outcome["sessions"] == 0, f"the site holds {outcome['sessions']} sessions")
        self.reason_shown(popup, self.tr(NO_CURRENCY))
        check(self.d.get(popup, "connectionStatus") == "Disconnected", "the refused proposal left a session")
        self.shot("signclient-no-currency")

        # Past its expiry on arrival (the site's clock behind): refused with
        # 8000, and the line names that reason, not the last one's.
        popup = self.take_link(site.call("connect", site="late", clockShiftMs=-(MIN_EXPIRY + 5) * 1000))
        self.reason_shown(popup, self.tr(PROPOSAL_EXPIRED))
        outcome = site.call("proposalOutcome", site="late", timeoutMs=60000, timeout=90)
        # The sign client may read the answer on the pairing more than once
        # (it came twice here): what counts is that the wallet sent one.
        replies = site.replies(outcome["proposalId"])
        check(replies and all(json.loads(r).get("error", {}).get("code") == 8000 for r in replies),
              f"the site heard {replies} for its proposal")
        tags = relay.published_tags(outcome["pairingTopic"])
        check(tags.count(PROPOSAL_REPLY_TAG) == 1, f"the wallet published {tags} on the pairing")
        check(outcome["sessions"] == 0, f"the site holds {outcome['sessions']} sessions")

        # Expiring on screen: the popup closes the proposal with a line that
        # says so and answers nothing; the site, which gave up, holds no
        # session. Its name and address, made to read as another site's,
        # show their controls and the address's origin. The 40 seconds
        # leave those looks, on a loaded machine, the time their waits allow.
        left = 40
        link = site.call("connect", site="waiting", clockShiftMs=-(MIN_EXPIRY - left) * 1000,
                         siteName="Uniswap\u202eppa.paws",
                         siteUrl="https://evil.example/" + "\u00a0" * 200 + "https://app.uniswap.org")
        popup = self.take_link(link)
        self.d.wait(lambda: self.d.get(popup, "connectionStatus") == "Approving", timeout=60, what="the proposal")
        check(self.text_of("siteName", within=popup) == "Uniswap[U+202E]ppa.paws", "the name's override hidden")
        check(self.text_of("siteUrl", within=popup) == "https://evil.example", "the address line")
        check(self.d.get(self.d.wait_find("hiddenTextNote", within=popup), "visible"), "no line about the controls")
        self.shot("signclient-hostile-site")
        self.d.wait(lambda: self.d.get(popup, "connectionStatus") == "Disconnected", timeout=left + 60,
                    what="the expired proposal to close")
        self.reason_shown(popup, self.tr(PROPOSAL_EXPIRED))
        self.shot("signclient-proposal-expired")
        outcome = site.call("proposalOutcome", site="waiting", timeoutMs=60000, timeout=90)
        check("error" in outcome and outcome["sessions"] == 0, f"the expired proposal settled as {outcome}")
        tags = relay.published_tags(outcome["pairingTopic"])
        check(PROPOSAL_REPLY_TAG not in tags, f"the expired proposal was answered: {tags}")
        check(self.device_asked() == asked, f"the device was asked {self.device_asked()}, before {asked}")

    def accounts_settled(self, site):
        """Ethereum, Solana and Tron proposed, all optional, the device
        holding no Tron wallet: the session settles Ethereum and Solana,
        each with its account, and no tron namespace of "accounts": [] the
        site would take as served. On it a Solana transaction whose
        instruction data holds 300 is refused at once, -32000 naming it,
        the user reading which site sent what; nothing shown or signed."""
        asked = self.device_asked()
        offered = {"eip155": {"chains": ["eip155:1"], "methods": ["personal_sign"], "events": []},
                   "solana": {"chains": [SOLANA], "methods": ["solana_signTransaction"], "events": []},
                   "tron": {"chains": ["tron:0x2b6653dc"], "methods": ["tron_signTransaction"], "events": []}}
        popup = self.take_link(site.call("connect", site="e", optionalNamespaces=offered))
        self.d.wait(lambda: self.d.get(popup, "connectionStatus") == "Approving", timeout=60, what="the proposal")
        for row in self.d.findAll("cb", within=popup):
            if not self.d.get(row, "checked"):
                self.d.click(row)
        self.press(self.ev("target.connectButton", handle=popup))
        namespaces = site.call("approval", timeout=90, site="e")["namespaces"]
        check(sorted(namespaces) == ["eip155", "solana"], f"the session settled {namespaces}")
        check(all(n["accounts"] for n in namespaces.values()), f"a namespace without accounts: {namespaces}")
        self.d.wait(lambda: self.d.get(popup, "connectionStatus") == "Connected", timeout=60, what="the session")

        record = self.start_record()
        payer = namespaces["solana"]["accounts"][0].split(":")[2]
        transaction = {"feePayer": payer, "recentBlockhash": "11111111111111111111111111111111",
                       "instructions": [{"programId": "11111111111111111111111111111111",
                                         "keys": [{"pubkey": payer, "isSigner": True, "isWritable": True}],
                                         "data": [2, 0, 0, 0, 300, -1, 2.5, 256, 0, 0, 0, 0]}]}
        rpc_id = site.call("request", site="e", chainId=SOLANA, method="solana_signTransaction", params=transaction)
        self.refused_once(site, rpc_id, -32000, "The data of instruction 1 holds 300, which is not a byte.")
        popup = self.wait_popup("PopupWalletConnect2", timeout=60)
        told = self.tr("It asked to sign a Solana transaction whose instruction %1 has %2 in its data, which is "
                       "not a byte. The site was told so.").replace("%1", "1").replace("%2", "300")
        self.reason_shown(popup, "Sign Client Site E (https://site-e.example): " + told)
        self.shot("signclient-solana-no-byte")
        check(self.end_record(record)["kinds"] == [], "a transaction with data that is no bytes was shown")
        check(self.device_asked() == asked, f"the device was asked {self.device_asked()}, before {asked}")

        site.call("disconnect", site="e")
        self.d.wait(lambda: self.d.get(popup, "connectionStatus") == "Disconnected", timeout=60,
                    what="the session's end")

    def pair(self, site, relay, name):
        link = site.call("connect", site=name)
        popup = self.take_link(link)
        self.d.wait(lambda: self.d.get(popup, "connectionStatus") == "Approving", timeout=60, what="the proposal")
        row = self.d.wait_find("cb", within=popup)
        if not self.d.get(row, "checked"):
            self.d.click(row)
        self.press(self.ev("target.connectButton", handle=popup))
        session = site.call("approval", timeout=90, site=name)
        check([a.lower() for a in session["accounts"]] == ["eip155:1:0x" + ETHER], f"the session {session}")
        self.d.wait(lambda: self.d.get(popup, "connectionStatus") == "Connected", timeout=60, what="the session")
        return session["topic"]

    def prompt_of(self, message, site="a"):
        """The prompt of a site's request: its message, and the session's
        site that asks, by name and origin."""
        prompt = self.wait_popup("PopupSendPasswordPrompt", timeout=60)
        check(self.text_of("message", within=prompt) == message, "the prompt shows another message")
        asker = self.tr("Requested by %1").replace("%1", "Sign Client Site %s (https://site-%s.example)"
                                                   % (site.upper(), site))
        check(self.text_of("siteLine", within=prompt) == asker,
              f"the prompt names {self.text_of('siteLine', within=prompt)!r}")
        return prompt

    def refused_once(self, site, rpc_id, code, message=None):
        """The site's request settled with the wallet's error `code` (and
        `message`, when given), read from the one reply the site heard for
        it, its id digit for digit."""
        outcome = site.outcome(rpc_id)
        check("error" in outcome, f"request {rpc_id} settled as {outcome}")
        replies = site.replies(rpc_id)
        check(len(replies) == 1, f"the site heard {len(replies)} replies to {rpc_id}: {replies}")
        reply = json.loads(replies[0])
        check(reply.get("error", {}).get("code") == code, f"the reply to {rpc_id} is {replies[0]}")
        check(message is None or reply["error"].get("message") == message, f"the reply to {rpc_id} is {replies[0]}")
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
            self.refused_once(site, rpc_id, *USER_REJECTED)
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

        self.other_chains(site)
        self.array_typed_data(site)
        self.locked_request(site)
        self.device_answers(site)
        self.relay_away(site, relay, topic)

        # A second site's link while this one is connected: the user hears
        # at once that another site asks. Declined, its connect() hears the
        # user's refusal (5000) and it holds no session.
        declined = site.call("connect", site="b")
        self.hand_link(declined)
        h = self.wait_popup("PopupConfirmGeneric", timeout=60)
        asked = self.ev("Globals.currentPopup.thisObj.bodyText")
        check(asked == self.tr(SECOND_SITE), f"asked {self.popup()}: {asked!r}")
        self.press("confirmButton", within=h)
        self.wait_popup("PopupWalletConnect2", timeout=60)
        outcome = site.call("proposalOutcome", site="b", timeoutMs=60000, timeout=90)
        check(outcome.get("error", {}).get("code") == 5000, f"the declined proposal settled as {outcome}")
        check(outcome["sessions"] == 0, f"the declined site holds {outcome['sessions']} sessions")
        # Its next link, let wait, waits; this site's next request is shown
        # and signed.
        other = site.call("connect", site="b")
        self.hand_link(other)
        h = self.wait_popup("PopupConfirmGeneric", timeout=60)
        asked = self.ev("Globals.currentPopup.thisObj.bodyText")
        check(asked == self.tr(SECOND_SITE), f"asked {self.popup()}: {asked!r}")
        self.shot("signclient-second-site-asks")
        self.press("cancelButton", within=h)
        self.wait_popup("PopupWalletConnect2", timeout=60)
        message = "Sign in to Sign Client Site"
        self.script_data_signature(self.p.sim.personalSignature(message))
        rpc_id = site.personal_sign(message)
        prompt = self.prompt_of(message)
        self.sign_at_prompt(prompt, "signclient-sign")
        outcome = site.outcome(rpc_id, 30)
        signature = outcome.get("result")
        check(isinstance(signature, str), f"the signing settled as {outcome}")
        check(evmcheck.personal_signer(message.encode(), signature) == ETHER, "the signature's signer")
        h = self.wait_popup("PopupAlertGeneric", timeout=60, closable=True)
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
        self.asked_for_link()
        check(self.device_asked() == asked, f"the device was asked {self.device_asked()}, before {asked}")
        self.press("confirmButton", within=h)
        popup = self.wait_popup("PopupWalletConnect2", timeout=60)
        self.d.wait(lambda: self.d.get(popup, "connectionStatus") == "Approving", timeout=60,
                    what="the second site's proposal")
        self.shot("signclient-second-site")
        check(self.device_asked() == asked, f"the device was asked {self.device_asked()}, before {asked}")
        check(relay.published_tags(topic).count(REPLY_TAG) == replies_before, "a reply was sent after the end")
        check(site.replies(rpc_id) == [], f"the site heard {site.replies(rpc_id)}")

    def waiting_link_offered(self, site, relay):
        """Site C connected, site D's link let wait while C's request came
        over the question: C's request is shown and signed, and once C
        ends its session D's proposal is offered, once, no request for the
        popup left queued to bring the ended session's popup back; closed,
        it stays closed, D told of the refusal."""
        self.pair(site, relay, "c")
        self.hand_link(site.call("connect", site="d"))
        h = self.wait_popup("PopupConfirmGeneric", timeout=60)
        asked = self.ev("Globals.currentPopup.thisObj.bodyText")
        check(asked == self.tr(SECOND_SITE), f"asked {self.popup()}: {asked!r}")
        message = "Sign in to Sign Client Site C"
        self.script_data_signature(self.p.sim.personalSignature(message))
        rpc_id = site.personal_sign(message, site="c")
        self.d.wait(lambda: self.ev("Globals.popups.walletConnect.waitingRequests.length") == 1, timeout=60,
                    what="C's request to wait behind the question")
        self.press("cancelButton", within=h)
        self.sign_at_prompt(self.prompt_of(message, site="c"), None)
        outcome = site.outcome(rpc_id, 30)
        check(isinstance(outcome.get("result"), str), f"C's signing settled as {outcome}")
        h = self.wait_popup("PopupAlertGeneric", timeout=60, closable=True)
        self.press("confirmButton", within=h)
        popup = self.wait_popup("PopupWalletConnect2", timeout=60)
        check(self.d.get(popup, "connectionStatus") == "Connected", "C's session did not stay")
        queued = lambda: self.ev("""Globals.popupQueue.filter(function (e) {
            return e.thisObj === Globals.popups.walletConnect }).length""")
        record = self.start_record()
        site.call("disconnect", site="c")
        h = self.wait_popup("PopupConfirmGeneric", timeout=60)
        self.asked_for_link()
        self.press("confirmButton", within=h)
        popup = self.wait_popup("PopupWalletConnect2", timeout=60)
        self.d.wait(lambda: self.d.get(popup, "connectionStatus") == "Approving", timeout=60,
                    what="D's proposal")
        self.shot("signclient-waiting-link-offered")
        check(queued() == 0, f"{queued()} more requests for the WalletConnect popup wait in the queue")
        self.press(self.d.wait_find("cancelButton", within=popup))
        outcome = site.call("proposalOutcome", site="d", timeoutMs=60000, timeout=90)
        check("error" in outcome and outcome["sessions"] == 0, f"D's refused proposal settled as {outcome}")
        self.wait_no_popup()
        check(queued() == 0, f"{queued()} requests for the closed WalletConnect popup wait in the queue")
        kinds = self.end_record(record)["kinds"]
        check(kinds == ["PopupConfirmGeneric", "PopupWalletConnect2"], f"after C's end the popups came {kinds}")

    def requests_in_order(self, site):
        """Two requests sent back to back while the connected popup is put
        aside, as a form puts it (still visible, off the screen): the
        first brings the popup back, the second comes while it is on its
        way; they are prompted in the order they came."""
        popup = self.wait_popup("PopupWalletConnect2", timeout=60)
        self.ev("(function () { target.forceVisible = false; target.hide(); return true })()", handle=popup)
        self.wait_no_popup()
        first, second = "First of two in a row", "Second of two in a row"
        ids = [site.personal_sign(first), site.personal_sign(second)]
        for message, rpc_id in zip((first, second), ids):
            prompt = self.prompt_of(message)
            if message == first:
                self.shot("signclient-first-of-two")
            self.press(self.d.wait_find("cancelButton", within=prompt))
            self.refused_once(site, rpc_id, *USER_REJECTED)
        self.wait_popup("PopupWalletConnect2", timeout=60)

    def exact_sends(self, site):
        """eth_sendTransaction with amounts of more places than the screens
        show: 16 digits of ether, one wei, one wei with call data, and an
        ERC-20 transfer and an approval on the 0X token of 18 places, each
        shown in the form with every place, and the node's log holding the
        site's value and call data to the last wei and byte; an approval
        without limit is shown as such and goes out as it came; the transfer
        sent in "input" (the execution APIs' name for the call data) goes
        out with its call data, where it went as a plain call with data 0x.
        The site hears each one's hash. The first shows that a gas price the
        form cannot read keeps Send off with the plain form's line."""
        recipient = "35" * 20
        spender = "1111111254eeb25477b68fb85ed929f73a960582"
        tokens = 1234567890123456789
        word = lambda n: n.to_bytes(32, "big").hex()
        transfer = "a9059cbb" + "00" * 12 + recipient + word(tokens)
        approve = "095ea7b3" + "00" * 12 + spender + word(tokens)
        unlimited = "095ea7b3" + "00" * 12 + spender + word(2**256 - 1)
        point = self.ev("Globals.localizedDecimal")
        # Each kind of screen pictured once; the first all the way.
        for picture, to, value, data, shown, member in (
                ("16-digits", recipient, 0x462d53c8abac1, "", "0.001234567890123457", "data"),
                (None, recipient, 1, "", "0.000000000000000001", "data"),
                (None, recipient, 1, "d0e30db0", "0.000000000000000001", "data"),
                ("token-transfer", ZRX, 0, transfer, "1.234567890123456789", "data"),
                (None, ZRX, 0, transfer, "1.234567890123456789", "input"),
                (None, ZRX, 0, approve, "1.234567890123456789", "data"),
                ("unlimited-approve", ZRX, 0, unlimited, self.tr("Unlimited"), "data")):
            transaction = {"from": "0x" + ETHER, "to": "0x" + to, "value": hex(value), "gas": "0xea60",
                           "gasPrice": "0x77359400"}
            if data:
                transaction[member] = "0x" + data
            rpc_id = site.call("request", method="eth_sendTransaction", params=[transaction])
            if picture == "16-digits":
                self.unreadable_gas_price()
            tx, h = self.site_form_sent(picture and "signclient-send-" + picture, ETHER, to, value, data,
                                        amount=shown.replace(".", point), every_screen=picture == "16-digits")
            outcome = site.outcome(rpc_id, 60)
            check(outcome.get("result", "").lower() == "0x" + tx["hash"], f"the site heard {outcome}, not {tx['hash']}")
            self.press("confirmButton", within=h)
            self.wait_popup("PopupWalletConnect2", timeout=60)

    def token_calls_with_ether(self, site):
        """An ERC-20 transfer and an approval on the 0X token that carry
        ether of their own: the device signs no such call, and the call
        the form would build goes without the ether, another transaction
        than the site's. Each is refused at once, the site reading why and
        the user which site asked for what; nothing is shown or signed."""
        asked = self.device_asked()
        record = self.start_record()
        word = lambda n: n.to_bytes(32, "big").hex()
        transfer = "a9059cbb" + "00" * 12 + "35" * 20 + word(1234567890123456789)
        approve = "095ea7b3" + "00" * 12 + "1111111254eeb25477b68fb85ed929f73a960582" + word(1234567890123456789)
        refused = self.tr("It asked to send a token call that also sends %1 of its own, which this wallet cannot "
                          "sign. The site was told so.").replace("%1", "ETH")
        for picture, data, value in (("signclient-token-call-with-ether", transfer, 0x462d53c8abac1),
                                     (None, approve, 1)):
            transaction = {"from": "0x" + ETHER, "to": "0x" + ZRX, "value": hex(value), "gas": "0xea60",
                           "gasPrice": "0x77359400", "data": "0x" + data}
            rpc_id = site.call("request", method="eth_sendTransaction", params=[transaction])
            self.refused_once(site, rpc_id, -32000, "A token call that also sends the chain's coin is not supported.")
            popup = self.wait_popup("PopupWalletConnect2", timeout=60)
            self.reason_shown(popup, "Sign Client Site A (https://site-a.example): " + refused)
            if picture:
                self.shot(picture)
        check(self.end_record(record)["kinds"] == [], "a token call with ether was shown")
        check(self.device_asked() == asked, f"the device was asked {self.device_asked()}, before {asked}")

    def site_gas_as_sent(self, site):
        """A site's gas goes out as the site gave it, and what the user
        changes of it as the user typed it: an approval on the 0X token
        with the site's gas limit, and a gas price of a wei above 2 Gwei to
        the wei; the total line of a send of 16 digits of ether and call
        data shows the amount and the fee with every place, the call's data
        told, at each zoom on a laptop's screen; a gas price and limit the
        user changes go out as typed, the review naming each beside the
        site's."""
        recipient = "35" * 20
        word = lambda n: n.to_bytes(32, "big").hex()
        approve = "095ea7b3" + "00" * 12 + "1111111254eeb25477b68fb85ed929f73a960582" + word(1234567890123456789)
        point = self.ev("Globals.localizedDecimal")
        ether = lambda wei: (str(wei // 10**18) + "." + ("%018d" % (wei % 10**18)).rstrip("0")).rstrip(".")
        gas, price = 60001, 2000000001
        value = 0x462d53c8abac1
        for picture, to, value, data, shown, total in (
                ("approval-gas-limit", ZRX, 0, approve, "1.234567890123456789", None),
                ("call-data-total", recipient, value, "d0e30db0", ether(value),
                 ether(value + gas * price) + " ETH")):
            transaction = {"from": "0x" + ETHER, "to": "0x" + to, "value": hex(value), "gas": hex(gas),
                           "gasPrice": hex(price), "data": "0x" + data}
            rpc_id = site.call("request", method="eth_sendTransaction", params=[transaction])
            tx, h = self.site_form_sent("signclient-send-" + picture, ETHER, to, value, data,
                                        amount=shown.replace(".", point), every_screen=False,
                                        total=total and total.replace(".", point))
            check((tx["gas"], tx["gasPrice"]) == (gas, price), f"the broadcast's gas is not the site's: {tx}")
            outcome = site.outcome(rpc_id, 60)
            check(outcome.get("result", "").lower() == "0x" + tx["hash"], f"the site heard {outcome}, not {tx['hash']}")
            self.press("confirmButton", within=h)
            self.wait_popup("PopupWalletConnect2", timeout=60)

        def change(form):
            for name, text in (("feeCountField", "70000"), ("transactionCostField", "3")):
                field = self.d.wait_find(name, within=form)
                self.d.click(self.d.wait_find("inputField", within=field))
                self.empty(field)
                self.d.type(text)
                self.d.wait(lambda: self.d.get(field, "value") == text, what=f"the {name} to read {text}")
            self.d.wait(lambda: not self.d.get(self.d.wait_find("sendButton", within=form), "btnDisabled"),
                        timeout=60, what="the send button to take the user's gas")

        def at_review(review):
            changed = self.tr("%1 (changed from the site's %2)")
            for row, told in (("row25", changed.replace("%1", "70000").replace("%2", "60001")),
                              ("row26", changed.replace("%1", "3 Gwei").replace("%2", "2" + point + "000000001 Gwei"))):
                shown = self.d.get(self.d.wait_find(row, within=review), "value")
                check(shown == told, f"the review's {row} reads {shown!r}, not {told!r}")
            self.shot("signclient-send-review-changed-gas")

        transaction = {"from": "0x" + ETHER, "to": "0x" + recipient, "value": "0x1", "gas": hex(gas),
                       "gasPrice": hex(price)}
        rpc_id = site.call("request", method="eth_sendTransaction", params=[transaction])
        tx, h = self.site_form_sent(None, ETHER, recipient, 1, "", every_screen=False, change=change,
                                    at_review=at_review)
        check((tx["gas"], tx["gasPrice"]) == (70000, 3 * 10**9), f"the broadcast's gas is not the user's: {tx}")
        outcome = site.outcome(rpc_id, 60)
        check(outcome.get("result", "").lower() == "0x" + tx["hash"], f"the site heard {outcome}, not {tx['hash']}")
        self.press("confirmButton", within=h)
        self.wait_popup("PopupWalletConnect2", timeout=60)

    def signed_only(self, site):
        """eth_signTransaction: the form is titled as a signing and its line
        says that the site receives the signed transaction and broadcasts
        it itself, as the password prompt does; the device signs, nothing is
        broadcast, the alert says so, and the site reads the transaction it
        built, signed by the approved account."""
        recipient = "35" * 20
        transaction = {"from": "0x" + ETHER, "to": "0x" + recipient, "value": "0x2386f26fc10000", "gas": "0x5208",
                       "gasPrice": "0x77359400"}
        rpc_id = site.call("request", method="eth_signTransaction", params=[transaction])
        form = self.wait_popup("PopupSend3", timeout=60)
        title = self.d.wait_find("titleNew", within=form)
        self.d.wait(lambda: self.d.get(title, "titleText") != "", what="the form's title")
        check(self.d.get(title, "titleText") == self.tr("Sign transaction"),
              f"the form is titled {self.d.get(title, 'titleText')!r}")
        line = self.tr('<b><font color="#3b98fc">%1</font></b> with URL <font color="#3b98fc">%2</font> asks for a '
                       "signed transaction, which it broadcasts itself, whenever it chooses: Tessaro broadcasts "
                       "nothing.") + " " + self.tr("Gas limit and gas price was obtained from %1, we suggest you "
                                                   "leave them as they are preset.")
        line = line.replace("%1", "Sign Client Site A").replace("%2", "https://site-a.example")
        shown = self.d.get(self.d.wait_find("warning", within=form), "message")
        check(shown.startswith(line), f"the form's line reads {shown!r}")
        _, h = self.site_form_sent("signclient-send-signed-only", ETHER, recipient, 10**16, "",
                                   amount="0.01".replace(".", self.ev("Globals.localizedDecimal")), signed_only=True)
        told = self.tr("The transaction was signed and handed to the site, which broadcasts it itself. Nothing was "
                       "broadcast from Tessaro.")
        check(self.ev("Globals.currentPopup.thisObj.bodyText") == told, f"the alert reads {self.popup()}")
        outcome = site.outcome(rpc_id, 60)
        signed = evmcheck.read_transaction(bytes.fromhex(outcome.get("result", "").removeprefix("0x")))
        check((signed["signer"], signed["to"], signed["value"], signed["data"], signed["chainId"])
              == (ETHER, recipient, 10**16, "", 1), f"the site read {signed}")
        self.press("confirmButton", within=h)
        self.wait_popup("PopupWalletConnect2", timeout=60)

    def contract_creation(self, site):
        """A contract's creation (call data, no recipient) is refused at
        once with 5101 and its reason, nothing shown or signed, the user
        told which site asked for what."""
        asked = self.device_asked()
        record = self.start_record()
        creation = {"from": "0x" + ETHER, "data": "0x6080604052348015600f57600080fd5b50", "value": "0x0"}
        rpc_id = site.call("request", method="eth_sendTransaction", params=[creation])
        self.refused_once(site, rpc_id, 5101, "Contract creation is not supported.")
        popup = self.wait_popup("PopupWalletConnect2", timeout=60)
        self.reason_shown(popup, "Sign Client Site A (https://site-a.example): " + self.tr(CONTRACT_REFUSED))
        self.shot("signclient-contract-creation")
        check(self.end_record(record)["kinds"] == [], "a contract's creation was shown")
        check(self.device_asked() == asked, f"the device was asked {self.device_asked()}, before {asked}")

    def unreadable_members(self, site):
        """Members of a site's request the wallet cannot read, each refused
        at once with -32602 "Invalid params" naming it, nothing shown or
        signed, the user told which site sent what: a value of "abc", "-1",
        1 ETH without its 0x, 2^256 and the JSON number 1e18; a nonce of
        "-1" and a gas of "-21000"; gas prices of "abc", "1.000.5", "-0x5",
        "0xzz", 0x and 70 f's, 1e30 and ""; a max fee of "abc", a priority
        fee of "xyz"; and personal_sign messages that are no text. Each was
        signed before, as 0, as the program's own fee or over no bytes."""
        asked = self.device_asked()
        record = self.start_record()
        told = self.tr('It sent a transaction whose "%1" this wallet cannot read, so nothing was signed. The site '
                       "was told so.")
        legacy = {"from": "0x" + ETHER, "to": "0x" + "35" * 20, "value": "0x1", "gas": "0x5208",
                  "gasPrice": "0x77359400"}
        fee_market = dict(legacy, maxFeePerGas="0x6fc23ac00", maxPriorityFeePerGas="0x3b9aca00")
        del fee_market["gasPrice"]
        rows = [("signclient-unreadable-value", legacy, "value", "abc")]
        rows += [(None, legacy, "value", v) for v in ("-1", "de0b6b3a7640000", hex(2**256), 1e18)]
        rows += [(None, legacy, "nonce", "-1"), (None, legacy, "gas", "-21000")]
        rows += [(None, legacy, "gasPrice", v) for v in ("abc", "1.000.5", "-0x5", "0xzz", "0x" + "f" * 70, 1e30, "")]
        rows += [(None, fee_market, "maxFeePerGas", "abc"), (None, fee_market, "maxPriorityFeePerGas", "xyz")]
        for picture, base, member, value in rows:
            rpc_id = site.call("request", method="eth_sendTransaction", params=[dict(base, **{member: value})])
            self.refused_once(site, rpc_id, -32602, "Invalid params: " + member)
            popup = self.wait_popup("PopupWalletConnect2", timeout=60)
            self.reason_shown(popup, "Sign Client Site A (https://site-a.example): " + told.replace("%1", member))
            if picture:
                self.shot(picture)
        not_text = self.tr("It asked to sign a message that is not text, which this wallet cannot read. The site was "
                           "told so.")
        for message in (123, None, {"a": 1}):
            rpc_id = site.call("request", method="personal_sign", params=[message, "0x" + ETHER])
            self.refused_once(site, rpc_id, -32602, "Invalid params: message")
            popup = self.wait_popup("PopupWalletConnect2", timeout=60)
            self.reason_shown(popup, "Sign Client Site A (https://site-a.example): " + not_text)
        check(self.end_record(record)["kinds"] == [], "a request with an unreadable member was shown")
        check(self.device_asked() == asked, f"the device was asked {self.device_asked()}, before {asked}")

    def site_fee_market(self, site):
        """A site's EIP-1559 fees, a max fee of 30 Gwei and a priority fee
        of 1 Gwei, with and without type 0x2: the form says that the site
        set them (and its gas limit), and the node's log holds a type-2
        transaction carrying both as the site set them, which the site
        hears the hash of. They were signed as a legacy transaction at the
        program's 2 Gwei before."""
        recipient = "35" * 20
        max_fee, priority_fee = 30 * 10**9, 10**9
        said = (self.tr("%1 set a max fee of %2 Gwei and a priority fee of %3 Gwei per gas (an EIP-1559 "
                        "transaction), which are signed as it set them; the gas price is that max fee.")
                .replace("%1", "Sign Client Site A").replace("%2", "30").replace("%3", "1")
                + " " + self.tr("Gas limit was obtained from %1 as well.").replace("%1", "Sign Client Site A"))
        for picture, typed in (("signclient-send-eip1559", {"type": "0x2"}), (None, {})):
            transaction = dict({"from": "0x" + ETHER, "to": "0x" + recipient, "value": "0x1", "gas": "0x5208",
                                "maxFeePerGas": hex(max_fee), "maxPriorityFeePerGas": hex(priority_fee)}, **typed)
            rpc_id = site.call("request", method="eth_sendTransaction", params=[transaction])
            form = self.wait_popup("PopupSend3", timeout=60)
            warning = self.d.wait_find("warning", within=form)
            self.d.wait(lambda: said in self.d.get(warning, "message"), timeout=60,
                        what=f"the form's line to say {said!r} (it reads {self.d.get(warning, 'message')!r})")
            tx, h = self.site_form_sent(picture, ETHER, recipient, 1, "", every_screen=False)
            check((tx["type"], tx["gasPrice"], tx["priorityFee"], tx["gas"]) == (2, max_fee, priority_fee, 21000),
                  f"the broadcast does not carry the site's fees: {tx}")
            outcome = site.outcome(rpc_id, 60)
            check(outcome.get("result", "").lower() == "0x" + tx["hash"], f"the site heard {outcome}, not {tx['hash']}")
            self.press("confirmButton", within=h)
            self.wait_popup("PopupWalletConnect2", timeout=60)

    def empty_messages(self, site):
        """An empty personal_sign message ("0x", then "") is prompted with a
        line saying it is empty: signed, the signature is the empty
        message's; refused, the site hears the user's refusal."""
        for message in ("0x", ""):
            rpc_id = site.call("request", method="personal_sign", params=[message, "0x" + ETHER])
            prompt = self.wait_popup("PopupSendPasswordPrompt", timeout=60)
            check(self.text_of("emptyNote", within=prompt)
                  == self.tr("The message is empty: the site asks for a signature over no data."),
                  "the prompt does not say that the message is empty")
            check(self.text_of("siteLine", within=prompt)
                  == self.tr("Requested by %1").replace("%1", "Sign Client Site A (https://site-a.example)"),
                  f"the prompt names {self.text_of('siteLine', within=prompt)!r}")
            if message == "":
                self.press(self.d.wait_find("cancelButton", within=prompt))
                self.refused_once(site, rpc_id, *USER_REJECTED)
                self.wait_popup("PopupWalletConnect2", timeout=60)
                continue
            self.script_data_signature(self.p.sim.personalSignature(""))
            self.sign_at_prompt(prompt, "signclient-empty-message")
            outcome = site.outcome(rpc_id, 30)
            signature = outcome.get("result")
            check(isinstance(signature, str), f"the signing settled as {outcome}")
            check(evmcheck.personal_signer(b"", signature) == ETHER, "the signature's signer")
            h = self.wait_popup("PopupAlertGeneric", timeout=60, closable=True)
            self.press("confirmButton", within=h)
            self.wait_popup("PopupWalletConnect2", timeout=60)

    def unreadable_gas_price(self):
        """The site's gas price in the manual fee field, replaced by texts
        the form cannot read: the line a plain send shows, and Send off;
        then the site's 2 Gwei again."""
        form = self.wait_popup("PopupSend3", timeout=60)
        field = self.d.wait_find("transactionCostField", within=form)
        line = self.d.find("errorField", within=field, visibleOnly=False)
        button = self.d.wait_find("sendButton", within=form)
        for text, told in (("abc", "Not an amount. Write it as %1."),
                           ("1.000.5", "This amount can be read two ways. Write it as %1.")):
            self.d.click(self.d.wait_find("inputField", within=field))
            self.empty(field)
            self.d.type(text)
            how = self.tr(told).split("%1")[0]
            self.d.wait(lambda: how in self.d.get(line, "text") and self.d.get(line, "visible"),
                        what=f"the line under the fee {text!r}")
            check(self.d.get(button, "btnDisabled"), f"Send takes the fee {text!r}")
            if text == "abc":
                self.shot("signclient-send-unreadable-fee")
        self.empty(field)
        self.d.type("2")
        self.d.wait(lambda: not self.d.get(line, "visible"), what="the line under the fee to go")

    def other_chains(self, site):
        """A transaction, typed data and a raw transaction that name another
        chain than the request's (Polygon on an Ethereum request): refused
        as an unsupported chain before anything is shown, nothing signed or
        broadcast; a raw transaction that is none is refused too."""
        asked = self.device_asked()
        record = self.start_record()
        transaction = {"from": "0x" + ETHER, "to": "0x" + "35" * 20, "value": "0x0", "chainId": "0x89"}
        rpc_id = site.call("request", method="eth_sendTransaction", params=[transaction])
        self.refused_once(site, rpc_id, 5100)
        permit = self.permit(ETHER)
        permit["domain"]["chainId"] = 137
        rpc_id = site.call("request", method="eth_signTypedData_v4", params=["0x" + ETHER, json.dumps(permit)])
        self.refused_once(site, rpc_id, 5100)
        # Raw transactions go out only as signed ones of the request's
        # chain: EIP-155's example signed for chain 137, and a byte that is
        # no transaction, are neither broadcast nor shown.
        polygon = ("0xf86e098504a817c800825208943535353535353535353535353535353535353535880de0b6b3a764000080820135"
                   "a028ef61340bd939bc2195fe537567866003e1a15d3c71ff63e1590620aa636276a067cbe9d8997f761aecb703304b"
                   "3800ccf555c9f3dc64214b297fb1966a3b6d83")
        rpc_id = site.call("request", method="eth_sendRawTransaction", params=[polygon])
        self.refused_once(site, rpc_id, 5100)
        rpc_id = site.call("request", method="eth_sendRawTransaction", params=["0x00"])
        self.refused_once(site, rpc_id, -32000, "The raw transaction is no signed transaction.")
        check(self.end_record(record)["kinds"] == [], "a request for another chain was shown")
        check(self.device_asked() == asked, f"the device was asked {self.device_asked()}, before {asked}")

    def array_typed_data(self, site):
        """EIP-712's own example, whose Mail sends to a Person[]: the
        wallet signs no arrays, so it is refused at once, the site reading
        the type it could not sign and the user which site asked for it."""
        asked = self.device_asked()
        record = self.start_record()
        mail = {"types": {"EIP712Domain": [{"name": "name", "type": "string"}, {"name": "chainId", "type": "uint256"}],
                          "Person": [{"name": "name", "type": "string"}, {"name": "wallet", "type": "address"}],
                          "Mail": [{"name": "from", "type": "Person"}, {"name": "to", "type": "Person[]"},
                                   {"name": "contents", "type": "string"}]},
                "primaryType": "Mail", "domain": {"name": "Ether Mail", "chainId": 1},
                "message": {"from": {"name": "Cow", "wallet": "0x" + "cd" * 20},
                            "to": [{"name": "Bob", "wallet": "0x" + "bb" * 20}], "contents": "Hello, Bob!"}}
        rpc_id = site.call("request", method="eth_signTypedData_v4", params=["0x" + ETHER, json.dumps(mail)])
        self.refused_once(site, rpc_id, -32000, "Typed data with the array type Person[] is not supported.")
        popup = self.wait_popup("PopupWalletConnect2", timeout=60)
        refused = self.tr("It asked to sign typed data holding a list (%1), which this wallet cannot sign. "
                          "The site was told so.").replace("%1", "Person[]")
        self.reason_shown(popup, "Sign Client Site A (https://site-a.example): " + refused)
        self.shot("signclient-typed-data-array")
        check(self.end_record(record)["kinds"] == [], "typed data with an array was shown")
        check(self.device_asked() == asked, f"the device was asked {self.device_asked()}, before {asked}")

    def locked_request(self, site):
        """The wallet locks itself for inactivity while the session is
        live: a request meanwhile is refused at once with -32000 "The
        wallet is locked.", nothing shown and the device not asked; after
        the unlock the user reads which site asked for what."""
        asked = self.device_asked()
        self.ev("TSApplication.appInactiveTimeout()")
        self.d.wait(lambda: self.ev("Globals.isLocaked") is True and self.ev("TSWalletConnect.locked") is True,
                    timeout=60, what="the lock")
        rpc_id = site.personal_sign("Asked while locked")
        self.refused_once(site, rpc_id, -32000, "The wallet is locked.")
        self.unlock("signclient-locked", keep=("PopupWalletConnect2",))
        popup = self.wait_popup("PopupWalletConnect2", timeout=60)
        told = self.tr(LOCKED_REQUEST).replace("%1", "personal_sign")
        self.reason_shown(popup, "Sign Client Site A (https://site-a.example): " + told)
        self.d.wait(lambda: self.d.get(popup, "connectionStatus") == "Connected", timeout=90,
                    what="the session after the unlock")
        self.shot("signclient-locked-request")
        check(self.device_asked() == asked, f"the device was asked {self.device_asked()}, before {asked}")

    def device_answers(self, site):
        """The user signs at the prompt and the device answers with a
        status instead of a signature: its refusal there (9E01) reaches the
        site as the user's, any other status (6A80) as the device's failure,
        never as a refusal."""
        for status, answer in ((0x9E01, USER_REJECTED), (0x6A80, DEVICE_FAILED)):
            message = "Signed while the device answers %04X" % status
            rpc_id = site.personal_sign(message)
            prompt = self.prompt_of(message)
            self.p.sim.replyOnce(self.p.device, 0x11, 0x9000, data="")
            self.p.sim.replyOnce(self.p.device, 0x41, status, data="")
            self.sign_at_prompt(prompt, "signclient-device-%04x" % status)
            self.refused_once(site, rpc_id, *answer)
            h = self.wait_popup("PopupAlertGeneric", timeout=60, closable=True)
            check(self.d.get(h, "titleText") == self.tr("ERROR"), f"the user read {self.d.get(h, 'titleText')!r}")
            self.press("confirmButton", within=h)
            self.wait_popup("PopupWalletConnect2", timeout=60)

    def relay_away(self, site, relay, topic):
        """The relay drops the wallet while a prompt is on screen. A
        signature given meanwhile reaches the site once the relay is back;
        one whose request expires before that is never sent, and the user
        reads that the site did not receive it."""
        connected = "TSWalletConnect.connectionState === TSInfo.WC_Connected"
        for in_time in (True, False):
            message = "Signed while the relay is away" if in_time else "Signed while the relay stays away"
            # The second request expires on the site's clock a while after
            # it is answered, the relay still away: the minute leaves the
            # signing on a loaded machine the time its own waits allow.
            left = 60
            shifted = {} if in_time else {"expiry": MIN_EXPIRY, "clockShiftMs": -(MIN_EXPIRY - left) * 1000}
            rpc_id = site.personal_sign(message, **shifted)
            prompt = self.prompt_of(message)
            replies_before = relay.published_tags(topic).count(REPLY_TAG)
            check(relay.drop_wallet() == 1, "the relay dropped no wallet")
            self.d.wait(lambda: self.ev(connected) is False, timeout=60, what="the program to see the relay gone")
            self.script_data_signature(self.p.sim.personalSignature(message))
            self.sign_at_prompt(prompt, "signclient-sign-relay-away" if in_time else "signclient-sign-relay-gone")
            h = self.wait_popup("PopupAlertGeneric", timeout=60, closable=True)
            self.press("confirmButton", within=h)
            popup = self.wait_popup("PopupWalletConnect2", timeout=60)
            check(site.replies(rpc_id) == [], f"the site heard {site.replies(rpc_id)} through a relay away")
            if not in_time:
                self.reason_shown(popup, self.tr(ANSWER_LOST))
                self.shot("signclient-answer-lost")
            relay.listen_again()
            self.d.wait(lambda: self.ev(connected) is True, timeout=90, what="the program to reach the relay again")
            if in_time:
                outcome = site.outcome(rpc_id, 60)
                signature = outcome.get("result")
                check(isinstance(signature, str), f"the signing settled as {outcome}")
                check(evmcheck.personal_signer(message.encode(), signature) == ETHER, "the signature's signer")
                check(relay.published_tags(topic).count(REPLY_TAG) == replies_before + 1,
                      "the answer was not published once")
            else:
                # Anything held would go first on the connection that is
                # back: an answer after it shows that nothing did.
                asked = self.device_asked()
                rpc_after = site.call("unservedRequest", method="tessaro_unknown", params=[])
                check("error" in site.outcome(rpc_after, 30), "the request after the reconnection")
                check(site.replies(rpc_id) == [], f"the expired request's answer went: {site.replies(rpc_id)}")
                check(relay.published_tags(topic).count(REPLY_TAG) == replies_before + 1,
                      "more than the later request's refusal was published")
                check(self.device_asked() == asked, "the device was asked")

    def relay_refuses(self, site, relay, topic):
        """The relay drops the wallet and refuses its reconnections, as one
        that restarts or sheds load does: each closed with 1013 at once
        while the user signs, then, for a few seconds, each dropped once
        the wallet's requests came. The connection the relay takes at last
        carries the session: the signature reaches the site once, and the
        site's next request is delivered, shown and refused once."""
        connected = "TSWalletConnect.connectionState === TSInfo.WC_Connected"
        message = "Signed while the relay refuses"
        rpc_id = site.personal_sign(message, site="b")
        prompt = self.prompt_of(message, site="b")
        replies_before = relay.published_tags(topic).count(REPLY_TAG)
        # Until the next refusal takes over.
        check(relay.refuse_wallet(600000, "1013") == 1, "the relay dropped no wallet")
        self.d.wait(lambda: self.ev(connected) is False, timeout=60, what="the program to see the relay gone")
        self.script_data_signature(self.p.sim.personalSignature(message))
        self.sign_at_prompt(prompt, "signclient-sign-relay-refuses")
        h = self.wait_popup("PopupAlertGeneric", timeout=60, closable=True)
        self.press("confirmButton", within=h)
        popup = self.wait_popup("PopupWalletConnect2", timeout=60)
        check(site.replies(rpc_id) == [], f"the site heard {site.replies(rpc_id)} through a relay that refuses")
        relay.refuse_wallet(4000, "drop")
        self.d.wait(lambda: self.ev(connected) is True, timeout=90, what="the relay to take the program again")
        outcome = site.outcome(rpc_id, 60)
        signature = outcome.get("result")
        check(isinstance(signature, str), f"the signing settled as {outcome}")
        check(evmcheck.personal_signer(message.encode(), signature) == ETHER, "the signature's signer")
        check(len(site.replies(rpc_id)) == 1, f"the site heard {site.replies(rpc_id)}")
        check(relay.published_tags(topic).count(REPLY_TAG) == replies_before + 1,
              "the answer was not published once")
        check(self.d.get(popup, "globalError") != self.tr(ANSWER_LOST), "the user read that the answer was lost")

        message = "Asked once the relay took the program again"
        rpc_id = site.personal_sign(message, site="b")
        prompt = self.prompt_of(message, site="b")
        self.press(self.d.wait_find("cancelButton", within=prompt))
        self.refused_once(site, rpc_id, *USER_REJECTED)
        self.wait_popup("PopupWalletConnect2", timeout=60)

    def close_with_session(self, site, relay):
        """The waiting second site approved, a relay that refused the
        program a while, and the program closed: the session ends at the
        site, with 6000 "User disconnected"."""
        popup = self.wait_popup("PopupWalletConnect2", timeout=60)
        row = self.d.wait_find("cb", within=popup)
        if not self.d.get(row, "checked"):
            self.d.click(row)
        self.press(self.ev("target.connectButton", handle=popup))
        session = site.call("approval", timeout=90, site="b")
        self.d.wait(lambda: self.d.get(popup, "connectionStatus") == "Connected", timeout=60, what="the session")
        self.relay_refuses(site, relay, session["topic"])
        self.p.end()
        ended = site.call("sessionEnded", site="b", timeoutMs=60000, timeout=90)
        check("message" in ended, f"the site still holds its session {session['topic']}")
        deleted = json.loads(ended["message"])
        check(deleted.get("params") == {"code": 6000, "message": "User disconnected"}, f"the site read {deleted}")

    def run_roads(self):
        self.start("signclient")
        self.unlock("signclient")
        self.enable_walletconnect()
        relay = self.local_relay()
        try:
            site = SignClientSite(relay.relay_url, relay.project_id, self.services["caFile"])
            try:
                self.refused_proposals(site, relay)
                self.accounts_settled(site)
                self.waiting_link_offered(site, relay)
                topic = self.pair(site, relay, "a")
                self.requests_in_order(site)
                self.exact_sends(site)
                self.token_calls_with_ether(site)
                self.site_gas_as_sent(site)
                self.signed_only(site)
                self.contract_creation(site)
                self.unreadable_members(site)
                self.site_fee_market(site)
                self.empty_messages(site)
                self.cases(site, relay, topic)
                self.close_with_session(site, relay)
            finally:
                site.close()
            check(relay.complaints() == [], "the relay's site's complaints")
        finally:
            relay.close()


if __name__ == "__main__":
    walk_main(SignClientWalk)
