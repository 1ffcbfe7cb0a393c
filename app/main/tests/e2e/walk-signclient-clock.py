"""Exists for the end-to-end tests only: the real tessaro, its computer's
clock ten minutes fast (libtsclockahead.so, named by TS_CLOCK_AHEAD_SHIM),
paired with walk-signclient.py's site (the real @walletconnect/sign-client)
over the WalletConnect tests' relay, whose clocks are right.

    walk-signclient-clock.py <tessaro> <libtse2edevice.so> <tswcsite> <picture folder>

A proposal for chains 1, 10, 137, 42161, 8453 and Solana says on screen
which of them the session leaves out. A request with the site's five
minutes is shown, not refused as past by the fast clock, and answered; one
that expires on screen closes with a line that says so, the site hearing
8000 once.
"""

import importlib
import os

from walking import check, walk_main

signclient = importlib.import_module("walk-signclient")
SignClientSite, MIN_EXPIRY, USER_REJECTED = signclient.SignClientSite, signclient.MIN_EXPIRY, signclient.USER_REJECTED

AHEAD_S = 600
UNSERVED = "Not served by this wallet, left out: %1"
REQUEST_EXPIRED = "Its request expired before it was answered. The site was told so."
SOLANA = "solana:5eykt4UsFv8P8NJdTREpY1vzqKqZKvdp"
ASKED = ["eip155:1", "eip155:10", "eip155:137", "eip155:42161", "eip155:8453", SOLANA]


class ClockWalk(signclient.SignClientWalk):
    def unserved_chains(self, site):
        """The proposal names the asked chains the wallet does not serve;
        closed, the site hears the user's refusal and holds no session."""
        wide = {"eip155": {"chains": ASKED[:-1], "methods": ["personal_sign"], "events": []},
                "solana": {"chains": [SOLANA], "methods": ["solana_signMessage"], "events": []}}
        popup = self.take_link(site.call("connect", site="wide", optionalNamespaces=wide))
        self.d.wait(lambda: self.d.get(popup, "connectionStatus") == "Approving", timeout=60, what="the proposal")
        self.d.wait_find("unservedChains", within=popup)
        shown = self.text_of("unservedChains", within=popup)
        head = self.tr(UNSERVED).split("%1")[0]
        check(shown.startswith(head), f"the line reads {shown!r}")
        named = shown[len(head):].split(", ")
        check("eip155:1" not in named and named and all(c in ASKED for c in named),
              f"the line names {named} of {ASKED}")
        self.shot("signclient-clock-unserved-chains")
        self.press("cancelButton", within=popup)
        self.wait_no_popup()
        outcome = site.call("proposalOutcome", site="wide", timeoutMs=60000, timeout=90)
        check("error" in outcome and outcome["sessions"] == 0, f"the closed proposal settled as {outcome}")

    def requests_on_a_fast_clock(self, site):
        # The site's five minutes, which the program's clock reads as
        # five minutes past: shown and answered.
        rpc_id = site.personal_sign("Five minutes on a fast clock", expiry=MIN_EXPIRY)
        prompt = self.prompt_of("Five minutes on a fast clock")
        self.shot("signclient-clock-request")
        self.press(self.d.wait_find("cancelButton", within=prompt))
        self.refused_once(site, rpc_id, *USER_REJECTED)
        popup = self.wait_popup("PopupWalletConnect2", timeout=60)

        # Expiring on screen: the prompt closes, the line says why.
        left = 12
        rpc_id = site.personal_sign("Expiring soon", expiry=MIN_EXPIRY, clockShiftMs=-(MIN_EXPIRY - left) * 1000)
        self.prompt_of("Expiring soon")
        popup = self.wait_popup("PopupWalletConnect2", timeout=left + 30)
        expected = self.tr(REQUEST_EXPIRED)
        self.d.wait(lambda: str(self.d.get(popup, "globalError")).endswith(": " + expected), timeout=60,
                    what=f"the line {expected!r} (shown: {self.d.get(popup, 'globalError')!r})")
        # The line comes with the popup the prompt gave way to; no second
        # one waits to come over whatever is shown next (the lock screen).
        queued = self.ev("(Globals.popupQueue || []).length")
        check(queued == 0, f"{queued} popups wait after the expired prompt")
        self.shot("signclient-clock-request-expired")
        self.refused_once(site, rpc_id, 8000)

    def run_roads(self):
        self.start_env = {"LD_PRELOAD": self.preload + ":" + os.environ["TS_CLOCK_AHEAD_SHIM"],
                          "TS_CLOCK_AHEAD_S": str(AHEAD_S)}
        self.start("signclient-clock")
        self.unlock("signclient-clock")
        self.enable_walletconnect()
        relay = self.local_relay()
        try:
            site = SignClientSite(relay.relay_url, relay.project_id, self.services["caFile"])
            try:
                self.unserved_chains(site)
                self.pair(site, relay, "a")
                self.requests_on_a_fast_clock(site)
            finally:
                site.close()
            check(relay.complaints() == [], "the relay's site's complaints")
        finally:
            relay.close()
        self.p.end()


if __name__ == "__main__":
    walk_main(ClockWalk)
