"""Exists for the end-to-end tests only: the roads of what a user keeps and
looks at, walked on the real tessaro under the virtual display
(program-walk.sh starts this inside it, with the local services running).

    walk-portfolio.py <tessaro> <libtse2edevice.so> <tswcsite> <picture folder>

The Bitcoin wallet's full transaction list, whose history the walk's
services extend by a receipt from a sender whose text is a spreadsheet
formula, by a payment still pending and by a receipt whose amount the
service writes oddly, which is left out and told under the list, the
others listed: a search narrows the rows to the
one that matches, the AMOUNT header sorts them one way and the other, and
the export writes them through the file dialog to a typed file name; read
back with Python's csv module it holds the program's header and one line
per listed transaction in the order shown, and the formula comes back as
text that no spreadsheet computes. An EVM network added in the custom
networks form (its RPC node on the local services answers the probe's
eth_chainId), the Ether wallet copied to it on the device and an ERC-20
token of it defined: both show in the portfolio with the balances the node
gives. Started again on the same profile, the program still holds both,
and the network saved again unchanged through its form. Keys stand in
every URL field of the network (an access token in the RPC node's path, an
API key in its query, a password and an Authorization parameter in the
explorer's URL) and in its API-key field: the first start logs at the
verbose level (4) with the C library in Turkish (tr_TR, whose case folding
is not ASCII's), the second at the extended one (5) in the walk's own
locale, and neither start's log holds any of them.
Then a view-only copy of the device is made, the device pulled out, the
copy unlocked with its own password: its wallets and balances, no Send, the
pending payment's speed-up refused; the device is plugged back in.
Each screen is kept as a PNG in the picture folder.
"""

import copy
import csv
import json
import os
import sys
import time

from simcontrol import post_script, server_log
from tsdriver import DriverError
from walking import DESTINATION, FIRMWARE_OFFER, SAVINGS, WALLET_PASSWORD, Walk, WalkFailed, check, walk_main

# A sender's text as a hostile service could hand it: a spreadsheet that
# opens the export would run it.
FORMULA = '=HYPERLINK("https://walk.example/pay","Open")'
FORMULA_ID = "ab" * 32
PENDING_ID = "cd" * 32
ODD_ID = "ef" * 32
SCENE_TIME = 1767225600  # the scene history's first day, 2026-01-01
HISTORY_PATH = "/api-live/blockChain/BTC/getTransactions"
VIEW_ONLY_PASSWORD = "walk copy password"
CHAIN_ID = 31337
SCENE_TYPES = ["BitCoin1", "Ethereum", "Cardano1", "Ripple01", "Solana_1"]
# The scene's Ethereum address as EIP-55 writes it.
ETHER_MIXED = "9d8A62f656a8d1615C1294fd71e9CFb3E4855A4F"
NETWORK_NAME = "Walk chain"
NETWORK_TICKER = "WLK"
# A name as pasted from elsewhere, its right-to-left override never closed.
OVERRIDE_NAME = "\U0001F680 \u0634\u0628\u0643\u0629 \u202eKROWTEN"
TOKEN_CONTRACT = "5a" * 20
TOKEN_NAME = "Walk token"
TOKEN_TICKER = "WTK"
# The network's keys: an access token after the API version in the RPC
# node's path, an API key in its query, a password and an Authorization
# parameter in the explorer's URL, and the explorer's API key of its own
# field. None may reach the log.
RPC_TOKEN = "walkRpcPathToken7f3a9c1e"
RPC_PATH = "/walk-rpc/v3/" + RPC_TOKEN
RPC_KEY = "walkRpcQueryKey9b2d"
EXPLORER_PASSWORD = "walkExplorerPass5e"
EXPLORER_KEY = "walkExplorerQueryKey4c8f"
EXPLORER_PATH = "/walk-scan/api"
API_KEY = "walkExplorerFieldKey2a6d"
NETWORK_SECRETS = [RPC_TOKEN, RPC_KEY, EXPLORER_PASSWORD, EXPLORER_KEY, API_KEY]


def node_list(elements):
    return {"json": {"errorCode": None, "responseBody": elements, "metadata": {"providedBy": "scene"}}}


def utxo_element(tx_id, time_, confirmations, inputs, outputs):
    """One transaction of the node service's Bitcoin history."""
    return {"id": tx_id, "time": str(time_), "size": 225, "confirmations": confirmations,
            "inputs": [{"address": a, "amount": str(n), "vOut": 1, "type": 16} for a, n in inputs],
            "outputs": [{"address": a, "amount": str(n), "type": 16} for a, n in outputs]}


class PortfolioWalk(Walk):
    # --- The services ---

    def with_history(self, script):
        """The scene's services with the Bitcoin history extended: a receipt
        from the formula (finished) and a payment of the wallet's own that
        no block holds yet (pending, so that it can be sped up)."""
        script = copy.deepcopy(script)
        route = next(r for r in script["routes"] if r["path"] == HISTORY_PATH)
        body = route["replies"][0]["json"]["responseBody"]
        body.append(utxo_element(FORMULA_ID, SCENE_TIME + 3 * 86400, 6, [(FORMULA, 2510000)], [(SAVINGS, 2500000)]))
        body.append(utxo_element(PENDING_ID, SCENE_TIME + 4 * 86400, 0, [(SAVINGS, 5000000)],
                                 [(DESTINATION, 4000000), (SAVINGS, 990000)]))
        self.history_ids = [e["id"].lower() for e in body]
        # An amount that is no number: the record is left out, the others
        # stay listed.
        odd = utxo_element(ODD_ID, SCENE_TIME + 5 * 86400, 6, [(DESTINATION, 3000000)], [(SAVINGS, 2990000)])
        odd["outputs"][0]["amount"] = "29.9e5"
        body.append(odd)
        return script

    def announce_custom_networks(self):
        """The device names the user networks' type among the wallet types
        it keeps (as the firmware that takes them does), so that a network
        of the user's is among its currencies at every unlock."""
        self.p.sim.reply(self.p.device, 0x05, 0x9000, data=json.dumps({"walletTypes": SCENE_TYPES + ["EthCusto"]}))

    def start(self, profile):
        super().start(profile)
        self.announce_custom_networks()
        # Before the unlock, which fetches the histories.
        self.full_services = self.with_history(self.full_services)
        quiet = self.with_history(self.p.sim.servicesScript())
        quiet["routes"] = [r for r in quiet["routes"] if FIRMWARE_OFFER not in r.get("bodyContains", "")]
        # The price service knows no price of the user's network or of its
        # token, asked for alone.
        unknown = {"method": "*", "path": "/api-live/rates/CryptoFiatValueBatch",
                   "bodyContains": '{"fromCrypto":"ETHCUSTOM_%d' % CHAIN_ID, "replies": [{"json": []}]}
        quiet["routes"] = [unknown] + quiet["routes"] + self.network_routes()
        post_script(self.control, quiet)

    # --- The screen ---

    def rows_shown(self):
        """The rows the full transaction list shows, in order: [(hash,
        amount in satoshi)]."""
        return self.ev("""(function () {
            const proxy = target
            const rows = []
            for (let i = 0; i < proxy.rowCount(); ++i)
                rows.push([String(proxy.dataFromRow(i, "hash")).toLowerCase(),
                           TSApplication.amountToString(proxy.dataFromRow(i, "amount"), 10)])
            return rows })()""", handle=self.proxy)

    def wait_rows(self, fits, what, timeout=60):
        """Waits until the rows shown fit; a timeout names the rows."""
        seen = [None]

        def shown():
            seen[0] = self.rows_shown()
            return fits(seen[0])
        try:
            self.d.wait(shown, timeout=timeout, what=what)
        except DriverError as error:
            raise WalkFailed(f"{error}; the list shows {seen[0]}") from None
        return seen[0]

    def open_portfolio_currency(self, name):
        """A click on the currency's row in the portfolio: its wallets."""
        def row():
            # A tile's name, or a line's in the list view.
            for item in self.d.find_all("name") + self.d.find_all("cur"):
                if self.d.get(item, "text") == name:
                    return item
            return None
        self.wait_settled()
        if self.ev("Globals.activeView") != "portfolio":
            self.d.click(self.d.wait_find("first"))
            self.d.wait(lambda: self.ev("Globals.activeView") == "portfolio", what="the portfolio")
        self.click_found(row, f"{name} in the portfolio to take the click")
        self.d.wait(lambda: self.ev("Globals.activeView") == "wallets", what=f"the wallets of {name}")

    # --- Road: history and CSV ---

    def history(self):
        self.open_portfolio_currency("Bitcoin")
        # The side panel's header leads to the full list; the panel may
        # still be sliding in.
        self.d.wait(lambda: self.ev("TSTransactions.rowCount()") > 0, timeout=60, what="the history")
        self.click_found(lambda: self.d.find("headerArea"), "the side panel's header to take the click")
        self.d.wait(lambda: self.ev("Globals.activeView") == "transactions", what="the full transaction list")
        self.screen = self.d.wait_find("bigtrxList")
        self.proxy = self.d.find("filteredTransactions", within=self.screen, visibleOnly=False)
        self.d.wait(lambda: sorted(h for h, _ in self.rows_shown()) == sorted(self.history_ids), timeout=60,
                    what=f"the list to hold the wallet's {len(self.history_ids)} transactions")
        rows = self.rows_shown()
        # Newest first until a header is clicked.
        check([h for h, _ in rows] == list(reversed(self.history_ids)), f"the first order {rows}")
        line = self.d.wait_find("providerLine", within=self.screen)
        told = self.tr("Transactions list provided by %1").replace(
            "%1", "scene" + self.tr(", but some records could not be read"))
        self.d.wait(lambda: self.d.get(line, "text") == told,
                    what=lambda: f"the line under the list to tell of the record left out: {self.d.get(line, 'text')!r}")
        self.wait_settled()
        self.shot("history-list")

        # A search narrows the list to the rows whose sender, recipient or
        # hash matches.
        search = self.d.wait_find("searchField", within=self.d.wait_find("search", within=self.screen))
        self.d.click(search)
        self.d.type("HYPERLINK")
        self.wait_rows(lambda rows: [h for h, _ in rows] == [FORMULA_ID], "the search to narrow the list")
        self.shot("history-search")
        self.d.click(self.d.wait_find("xChar", within=self.screen))
        self.d.wait(lambda: len(self.rows_shown()) == len(self.history_ids), what="the cleared search's rows")

        # The AMOUNT header sorts by amount, up, then down: a click on its
        # word, which is what takes it (the rest of the column's heading is
        # room the word is aligned in).
        # Looked for at each click: a picture that finds a text cut, in
        # another language than English, looks at the screen once more in
        # English, and the heading is made anew.
        amount = lambda: self.d.wait_find("title", within=self.d.wait_find("amountItem", within=self.screen))
        self.click_found(amount, "the AMOUNT header")
        up = lambda rows: [int(a) for _, a in rows] == sorted(int(a) for _, a in rows)
        self.d.wait(lambda: up(self.rows_shown()), what="the rows ascending by amount")
        self.shot("history-sorted-up")
        self.click_found(amount, "the AMOUNT header")
        self.d.wait(lambda: [int(a) for _, a in self.rows_shown()]
                    == sorted((int(a) for _, a in self.rows_shown()), reverse=True),
                    what="the rows descending by amount")
        shown = self.rows_shown()
        check(len(shown) == len(self.history_ids), f"the sorted list holds {len(shown)} rows")
        self.shot("history-sorted-down")

        # The export through the file dialog, to a typed file name.
        self.d.click(self.d.wait_find("exportButton", within=self.screen))
        dialog = self.d.find("exportDialog", within=self.screen, visibleOnly=False)
        self.save_in_dialog(dialog, self.root, "walk-history", "history-export-dialog")
        h = self.wait_popup("PopupAlertGeneric")
        p = self.popup()
        check((p["title"], self.ev("Globals.currentPopup.thisObj.bodyText"))
              == (self.tr("Success"), self.tr("Transaction data was exported succesfully.")),
              f"the export ended in {p}")
        self.shot("history-exported")
        self.press("confirmButton", within=h)
        self.wait_no_popup()
        self.read_export(os.path.join(self.root, "walk-history.csv"), shown)

    def read_export(self, path, shown):
        check(os.path.exists(path), f"no {path}: the folder holds {sorted(os.listdir(self.root))}")
        with open(path, newline="", encoding="utf-8") as f:
            records = list(csv.reader(f))
        header = records[0]
        check(header == ["Type", "From", "To", "Amount BTC", "Fee BTC", "Time", "Transaction ID", "Memo", "Status",
                         "Exchange From Type", "Exchange To Type", "Exchange From Address", "Exchange To Address",
                         "Exchange Amount From", "Exchange Amount To", "Exchange ID", "Tag"], f"the header {header}")
        lines = [dict(zip(header, r)) for r in records[1:]]
        check(all(len(r) == len(header) for r in records), "a line of another length")
        # One line per listed transaction, in the order shown.
        check([l["Transaction ID"].lower() for l in lines] == [h for h, _ in shown],
              f"the lines' ids {[l['Transaction ID'] for l in lines]}")
        by_id = {l["Transaction ID"].lower(): l for l in lines}
        # The formula comes back as text: the apostrophe in front keeps a
        # spreadsheet from computing it.
        check(by_id[FORMULA_ID]["From"] == "'" + FORMULA, f"the formula's cell reads {by_id[FORMULA_ID]['From']!r}")
        # The header is the file's own and stays English; the cells read as
        # the screen shows them: a status in the program's language, an
        # amount with its locale's decimal separator.
        amount = self.number("0.025")
        check(by_id[FORMULA_ID]["To"] == SAVINGS and by_id[FORMULA_ID]["Amount BTC"] == amount,
              f"the receipt's line {by_id[FORMULA_ID]}")
        check(by_id[PENDING_ID]["Status"] == self.tr("Pending") and by_id[PENDING_ID]["To"] == DESTINATION,
              f"the pending payment's line {by_id[PENDING_ID]}")
        check(all(l["Status"] == self.tr("Finished") for i, l in by_id.items() if i != PENDING_ID), "a status")
        for l in lines:
            for name, cell in l.items():
                check(not cell.startswith(("=", "+", "-", "@")), f"the cell {name} of {l['Transaction ID']}: {cell!r}")

    # --- Road: custom network and token ---

    def network_routes(self):
        """The custom network's RPC node and explorer on the local services:
        its chain ID, the copied wallet's balance of 1 WLK and of 5 of the
        custom token."""
        rpc = lambda result: {"json": {"jsonrpc": "2.0", "id": 1, "result": result}}
        # Balances are asked for in batches, one request per address, each
        # named by its address.
        batch = lambda result: {"json": [{"jsonrpc": "2.0", "id": ETHER_MIXED, "result": result}]}
        return [
            {"method": "POST", "path": RPC_PATH, "bodyContains": "eth_chainId", "replies": [rpc(hex(CHAIN_ID))]},
            {"method": "POST", "path": RPC_PATH, "bodyContains": "eth_getBalance", "replies": [batch(hex(10**18))]},
            {"method": "POST", "path": RPC_PATH, "bodyContains": "eth_gasPrice", "replies": [rpc(hex(10**9))]},
            {"method": "POST", "path": RPC_PATH, "bodyContains": "eth_call",
             "replies": [batch("0x" + (5 * 10**18).to_bytes(32, "big").hex())]},
            {"method": "GET", "path": EXPLORER_PATH,
             "replies": [{"json": {"status": "1", "message": "OK",
                                   "result": [{"account": "0x" + "00" * 20, "balance": "0"}]}}]},
        ]

    def choose_ending(self, combo, text):
        """Opens a combo box and clicks its entry whose text ends so (the
        sticky entry leads with an icon's markup). The box rebuilds its
        entries a moment after its list changed: an entry gone before the
        click is looked for again in the box opened again."""
        def entry():
            for e in self.d.find_all("entryText"):
                if str(self.d.get(e, "text")).endswith(text):
                    return e
            return None
        for _ in range(3):
            # A box whose list follows another choice on its page hides
            # while that list is made anew.
            self.d.wait(lambda: self.d.get(combo, "visible"), what="the box to show")
            self.wait_still(combo)
            try:
                if not self.d.find_all("entryText"):
                    self.d.click(combo)
                self.d.click(self.d.wait(entry, what=f"the entry {text}"))
                return
            except DriverError as error:
                if str(error) not in ("gone", "the item is not visible", "the item is fully transparent"):
                    raise
                time.sleep(0.3)
        raise WalkFailed(f"the entry {text} goes whenever it is clicked")

    def fill(self, name, text, within=None, paste=False):
        """Types into a text field, scrolled into view first, or with
        `paste` pastes into it as a user does, Ctrl+V over what it held; the
        field then holds the text."""
        field = self.d.wait_find(name, within=within)
        inner = self.d.find_all("searchField", within=field)
        target = inner[0] if inner else field
        self.into_view(target)
        self.wait_still(target)
        self.d.click(target)
        if paste:
            self.ev("TSApplication.clipboard = %s" % json.dumps(text))
            self.d.key("a", modifiers=["ctrl"])
            self.d.key("v", modifiers=["ctrl"])
        else:
            self.d.type(text)
        self.d.wait(lambda: self.d.get(field, "value") == text, what=f"{name} to hold {text!r}")

    def advanced_mode(self):
        self.open_settings("setingsMenu", "entryPreferences")
        switch = self.d.wait_find("advancedSwitch")
        if not self.d.get(switch, "checked"):
            self.click_shown("advancedSwitch")
        self.d.wait(lambda: self.ev("AppSettings.advancedMode") is True, what="the advanced mode")

    def custom_network(self):
        before = len(server_log(self.control))
        self.advanced_mode()
        self.open_settings("setingsMenu", "entryCustomNetworks")
        page = self.d.wait_find("customNetworksPage")
        self.choose_ending(self.d.wait_find("currencyList", within=page), self.tr("Add new custom network"))
        self.d.wait(lambda: self.d.get(self.d.wait_find("animatedDrawer", within=page), "opacity") == 1,
                    what="the network form")
        self.fill("chainID", str(CHAIN_ID), within=page)
        self.fill("networkNameField", OVERRIDE_NAME, within=page, paste=True)
        self.fill("rpcUrlField", self.rpc_url(), within=page)
        self.fill("symbolField", NETWORK_TICKER, within=page)
        self.fill("explorerField", self.explorer_url(), within=page)
        self.fill("apiKeyField", API_KEY, within=page)
        # A name holding an override is refused on its field, before the
        # node is asked anything.
        self.d.click(self.d.wait_find("saveToken", within=page))
        refusal = self.tr("A name cannot hold the control character %1.").replace("%1", "U+202E")
        name_row = self.d.wait_find("networkNameField", within=page)
        self.d.wait(lambda: self.d.get(name_row, "badInputString") == refusal,
                    what=f"the name refused ({self.d.get(name_row, 'badInputString')!r})")
        self.shot("network-name-refused")
        check(not [r for r in server_log(self.control)[before:] if r["path"] == RPC_PATH],
              "the RPC node was probed for a refused name")
        self.fill("networkNameField", NETWORK_NAME, within=page, paste=True)
        self.shot("network-form")
        self.d.click(self.d.wait_find("saveToken", within=page))
        h = self.wait_popup("PopupAlertGeneric", timeout=60)
        check(self.alert_text() == (self.tr("SUCCESS"), self.tr("Network successfully added.") + "<br><br>"),
              f"the network ended in {self.alert_text()}")
        self.shot("network-added")
        self.press("confirmButton", within=h)
        self.wait_no_popup()
        probes = [r for r in server_log(self.control)[before:] if r["path"] == RPC_PATH]
        check(any("eth_chainId" in r["body"] for r in probes), f"the RPC node was not probed: {probes}")
        self.network_type = self.ev("TSCustomNetworks.dataFromRow(TSCustomNetworks.indexOf('chainId', %d), 'type')"
                                    % CHAIN_ID)
        check(isinstance(self.network_type, int), "the network is not listed")

        self.copy_to_network("network-copy-wallet")

        # A custom token on the network.
        self.open_settings("setingsMenu", "entryCustomTokens")
        page = self.d.wait_find("customTokensPage")
        # The page resets itself once more half a second after it opened,
        # later on a loaded machine: a network picked before then is dropped.
        late = self.d.find("lateNetworks", within=page, visibleOnly=False)
        self.d.wait(lambda: self.ev("""(function () { for (let i = 0; i < target.data.length; ++i)
                if (target.data[i].running === true) return false
                return true })()""", handle=late), what="the page's late reset")
        self.choose(self.d.wait_find("TYPEOFNETWORK", within=page), NETWORK_NAME)
        self.choose_ending(self.d.wait_find("CURRENTTOKEN", within=page),
                           self.tr("Add new custom %1 token").split("%1")[-1])
        self.d.wait(lambda: self.d.get(self.d.wait_find("animatedDrawer", within=page), "opacity") == 1,
                    what="the token form")
        self.fill("contractAddressField", "0x" + TOKEN_CONTRACT, within=page)
        self.d.wait(lambda: self.d.get(self.d.wait_find("contractLoader", within=page), "searching") not in (0, 1),
                    timeout=60, what="the contract lookup")
        for name, text in (("decimalPlacesField", "18"), ("fullNameField", TOKEN_NAME),
                           ("shortNameField", TOKEN_TICKER)):
            if self.d.get(self.d.wait_find(name, within=page), "value") != text:
                self.fill(name, text, within=page)
        self.shot("token-form")
        self.d.click(self.d.wait_find("saveToken", within=page))
        h = self.wait_popup("PopupAlertGeneric", timeout=60)
        check(self.alert_text()[1] == self.tr("Custom token created successfully."), f"the token ended in {self.alert_text()}")
        self.press("confirmButton", within=h)
        self.wait_no_popup()
        self.check_portfolio("network-token-portfolio")

    def copy_to_network(self, picture=None):
        """The Ether wallet copied to the network, as its wallet there."""
        asked = len(self.p.sim.requests(self.p.device, 0x31))
        self.open_portfolio_currency("Ethereum")
        self.d.click(self.d.wait_find("walletMenu"))
        # The menu opens with an animation: its entry is clicked where it
        # stays.
        entry = self.d.wait_find("copyToNetwork")
        self.wait_still(entry)
        self.d.click(entry)
        h = self.wait_popup("PopupCopyToType")
        self.choose(self.d.wait_find("walletsList", within=h), NETWORK_NAME)
        # The network's name stands isolated in the note.
        note = self.tr("New %1 wallet will be created with the same password, pin and private key.")
        note = note.replace("%1", "\u2068" + NETWORK_NAME + "\u2069")
        self.d.wait(lambda: self.d.get(self.d.wait_find("note", within=h), "text") == note,
                    what=f"the note {note!r}")
        self.fill("passwordField", WALLET_PASSWORD, within=h)
        if picture:
            self.shot(picture)
        self.press("continueButton", within=h)
        self.d.wait(lambda: (self.popup() or {}).get("title") == self.tr("SUCCESS"), timeout=60, what="the wallet copied")
        h = self.wait_popup("PopupAlertGeneric")
        self.press("confirmButton", within=h)
        self.wait_no_popup()
        # The device was asked to copy the Ethereum wallet.
        copies = self.p.sim.requests(self.p.device, 0x31)[asked:]
        check(len(copies) == 1 and json.loads(copies[0]["text"]).get("type") == "Ethereum",
              f"the device was asked {copies}")

    def check_portfolio(self, picture):
        """The network and the token in the portfolio, each with the balance
        its RPC node gives."""
        if self.ev("Globals.activeView") != "portfolio":
            self.d.click(self.d.wait_find("first"))
            self.d.wait(lambda: self.ev("Globals.activeView") == "portfolio", what="the portfolio")
        def names():
            return [self.d.get(i, "text") for i in self.d.find_all("name") + self.d.find_all("cur")]
        self.d.wait(lambda: NETWORK_NAME in names() and TOKEN_NAME in names(), timeout=60,
                    what=f"the network and the token in the portfolio (it shows {names()})")
        # The copied wallet's balances, as the network's RPC node gives them.
        amounts = lambda: self.ev("""(function () {
            const out = {}
            for (const name of %s) {
                const type = TSCurrencies.dataFromRow(TSCurrencies.indexOf("name", name), "type")
                for (let i = 0; i < TSWallets.rowCount(); ++i)
                    if (TSWallets.dataFromRow(i, "walletType") === type)
                        out[name] = TSApplication.amountToString(TSWallets.dataFromRow(i, "fullAmount"), 10)
            }
            return out })()""" % json.dumps([NETWORK_NAME, TOKEN_NAME]))
        expected = {NETWORK_NAME: str(10**18), TOKEN_NAME: str(5 * 10**18)}
        try:
            self.d.wait(lambda: amounts() == expected, timeout=60, what="the network's and the token's balances")
        except DriverError as error:
            asked = [r["body"] for r in server_log(self.control) if r["path"] == RPC_PATH]
            raise WalkFailed(f"{error}: {amounts()}; the node was asked {asked}") from None
        self.wait_settled()
        self.shot(picture)

    def service_url(self, path):
        return "https://127.0.0.1:%d%s" % (self.services["port"], path)

    def rpc_url(self):
        return self.service_url(RPC_PATH) + "?APIKEY=" + RPC_KEY

    def explorer_url(self):
        return "https://walker:%s@127.0.0.1:%d%s?module=walk&Authorization=%s" % (
            EXPLORER_PASSWORD, self.services["port"], EXPLORER_PATH, EXPLORER_KEY)

    def resave_network(self):
        """The network opened in its form and saved again as it stands: it
        is stored once more."""
        self.open_settings("setingsMenu", "entryCustomNetworks")
        page = self.d.wait_find("customNetworksPage")
        self.choose_ending(self.d.wait_find("currencyList", within=page), NETWORK_NAME)
        self.d.wait(lambda: self.d.get(self.d.wait_find("animatedDrawer", within=page), "opacity") == 1,
                    what="the network form")
        self.d.wait(lambda: self.d.get(self.d.wait_find("apiKeyField", within=page), "value") == API_KEY,
                    what="the network's API key in its form")
        self.d.click(self.d.wait_find("saveToken", within=page))
        h = self.wait_popup("PopupAlertGeneric", timeout=60)
        check(self.alert_text() == (self.tr("SUCCESS"), self.tr("Network successfully updated.") + "<br><br>"),
              f"the network's save ended in {self.alert_text()}")
        self.press("confirmButton", within=h)
        self.wait_no_popup()

    def check_log_keeps_keys(self, start, lines):
        """The start's log holds none of the network's keys, though it holds
        the `lines` (texts) that carried them, masked."""
        log = self.p.debug_log()
        for secret in NETWORK_SECRETS:
            check(secret not in log, f"the {start} start's log holds the key {secret!r}: "
                                     + "; ".join(l for l in log.splitlines() if secret in l)[:2000])
        for line in lines:
            check(line in log, f"the {start} start's log has no {line!r}")

    # --- Road: view-only ---

    def alert_text(self):
        return (self.popup() or {}).get("title"), self.ev("Globals.currentPopup.thisObj.bodyText")

    def view_only(self):
        """A view-only copy made from the unlocked device, the device
        pulled out, the copy unlocked with its own password: its wallets and
        balances, no way to send, the device plugged back in."""
        self.open_settings("setingsMenu2", "entryViewOnly")
        create = self.d.wait_find("crateSnapshot")
        check(self.d.get(create, "btnText") == self.tr("Create View only device"), "the page offers no copy to create")
        self.shot("viewonly-page")
        self.d.click(create)
        h = self.wait_popup("PopupNewGlobalPin", title="New password")
        for name in ("newPasswordField", "passwordConfirmField"):
            self.d.click(self.d.wait_find("searchField", within=self.d.wait_find(name, within=h)))
            self.d.type(VIEW_ONLY_PASSWORD)
        self.shot("viewonly-password")
        self.press("confirm", within=h)
        h = self.wait_popup("PopupAlertGeneric", timeout=60)
        check(self.alert_text() == (self.tr("Success"), self.tr("View only device successfully recreated.")),
              f"the copy ended in {self.alert_text()}")
        self.press("confirmButton", within=h)
        self.wait_no_popup()
        copy_id = self.ev("Globals.viewOnlyDeviceID")
        check(copy_id != -1, "no view-only device")
        self.d.wait(lambda: self.d.get(self.d.wait_find("crateSnapshot"), "btnText") == self.tr("Update View only device"),
                    what="the page to offer an update")
        self.shot("viewonly-made")

        # The device pulled out: the program locks, and the copy is what
        # the lock screen offers.
        with self.fault("the device pulled out"):
            self.p.sim.unplug(self.p.device)
            self.d.wait(lambda: self.ev("Globals.isLocaked") is True, timeout=60, what="the lock")
        self.answer_notes(keep=())
        self.d.wait(lambda: self.ev("TSDevices.rowCount()") == 1, timeout=60, what="the copy alone listed")
        before = len(server_log(self.control))
        self.unlock("viewonly", password=VIEW_ONLY_PASSWORD)
        check(self.ev("Globals.isViewOnlyMode") is True, "the unlocked device is not the view-only copy")
        # The copy's wallets, each with the balance the services give for
        # its address, fetched for the copy.
        balances = {"WT_bitCoin": "150000000", "WT_ethereum": "2500000000000000000", "WT_cardano": "12345678",
                    "WT_ripple": "250000000", "WT_solana": "3500000000"}

        def wallets():
            return self.ev("""(function () {
                const names = %s
                const out = {}
                for (let i = 0; i < TSWallets.rowCount(); ++i) {
                    const type = TSWallets.dataFromRow(i, "walletType")
                    const name = names.find(function (n) { return TSInfo[n] === type }) || String(type)
                    out[name] = TSApplication.amountToString(TSWallets.dataFromRow(i, "fullAmount"), 10)
                }
                return out })()""" % json.dumps(list(balances)))
        seen = [None]

        def fetched():
            seen[0] = wallets()
            return all(seen[0].get(k) == v for k, v in balances.items())
        try:
            self.d.wait(fetched, timeout=60, what="the copy's balances")
        except DriverError as error:
            raise WalkFailed(f"{error}: {seen[0]}") from None
        asked = [r for r in server_log(self.control)[before:] if r["path"].endswith("/getBalances")]
        check(any(SAVINGS in r["body"] for r in asked), "the copy's Bitcoin balance was not asked for")
        self.open_portfolio_currency("Bitcoin")
        self.shot("viewonly-wallets")

        # Sending: the menu has no Send, and the pending payment's speed-up,
        # which opens the send form, is refused.
        check(not self.d.find_all("second"), "the menu offers Send in view-only mode")
        rocket = self.d.wait(lambda: self.d.find_all("speedupArea"), what="the pending payment's speed-up")[0]
        self.d.click(rocket)
        h = self.wait_popup("PopupAlertGeneric", timeout=60)
        check(self.alert_text() == (self.tr("ERROR"), self.tr("This function is not available in View only mode!")),
              f"the speed-up ended in {self.alert_text()}")
        self.shot("viewonly-send-refused")
        self.press("confirmButton", within=h)
        self.wait_no_popup()

        # The device plugged back in is listed beside the copy, which stays
        # unlocked (the screen does not change: no picture).
        self.p.device = self.p.sim.plug(name="Walk device", uniqueId=self.p.unique_id, locked=True)["path"]
        self.d.wait(lambda: self.ev("""(function () {
            for (let i = 0; i < TSDevices.rowCount(); ++i)
                if (TSDevices.dataFromRow(i, "viewOnly") !== true)
                    return TSDevices.rowCount() === 2
            return false })()"""), timeout=60, what="the device listed again beside the copy")
        check(self.ev("Globals.isViewOnlyMode") is True and self.popup() is None, "plugging the device in left the copy")

    def restart(self, profile):
        """Walk.restart, and the custom network heard of again."""
        super().restart(profile)
        self.announce_custom_networks()

    def run_roads(self):
        # The verbose level, where the network's stored line is written and
        # no OPEN URL line is, and the C library folding as Turkish does
        # (the build's own tr_TR, scripts/install-deps.sh's locales).
        self.debug_level = 4
        folding = os.environ.get("TS_E2E_FOLDING_LOCALES", "")
        if folding:
            self.start_env = {"LOCPATH": folding, "LC_ALL": "", "LC_CTYPE": "tr_TR.UTF-8"}
        else:
            print("walk-portfolio: no tr_TR locale; the first start runs in the walk's locale", file=sys.stderr)
        self.start("own")
        self.unlock("own")
        self.history()
        self.custom_network()
        self.check_log_keeps_keys("first", ['stored: "%s"' % NETWORK_NAME, "POST DATA", "APIKEY=***",
                                            "Authorization=***", "/v3/***"])
        self.p.end()

        # The network and the token kept on the profile.
        self.debug_level = 5
        self.start_env = {}
        self.restart("own")
        self.unlock("own-again")
        self.d.wait(lambda: self.ev("TSCustomNetworks.indexOf('chainId', %d)" % CHAIN_ID) >= 0, timeout=60,
                    what="the network after the restart")
        self.resave_network()
        self.d.wait(lambda: self.ev("TSCustomNetworks.indexOf('chainId', %d)" % CHAIN_ID) >= 0, timeout=60,
                    what="the network after its save")
        # The simulated device forgets the wallets it was given when its
        # program ends: the wallet is copied to the network again, and the
        # token, not added again, shows with it.
        self.copy_to_network()
        kept = self.ev("""(function () {
            const n = TSCustomNetworks.indexOf("chainId", %d)
            const t = TSCurrencies.indexOf("name", %s)
            return [TSCustomNetworks.dataFromRow(n, "name"), TSCustomNetworks.dataFromRow(n, "ticker"),
                    TSCustomNetworks.dataFromRow(n, "rpcUrl"), TSCustomNetworks.dataFromRow(n, "explorerUrl"),
                    t >= 0 ? TSCurrencies.dataFromRow(t, "shortName") : null,
                    t >= 0 ? String(TSCurrencies.dataFromRow(t, "currencyAddress")).toLowerCase() : null,
                    t >= 0 ? TSCurrencies.dataFromRow(t, "parentType") === TSCustomNetworks.dataFromRow(n, "type")
                           : null] })()""" % (CHAIN_ID, json.dumps(TOKEN_NAME)))
        check(kept == [NETWORK_NAME, NETWORK_TICKER, self.rpc_url(), self.explorer_url(),
                       TOKEN_TICKER, TOKEN_CONTRACT, True], f"after the restart the program holds {kept}")
        self.check_portfolio("restart-portfolio")
        self.view_only()
        self.check_log_keeps_keys("second", ['stored: "%s"' % NETWORK_NAME, "OPEN URL", "POST DATA",
                                             "APIKEY=***", "Authorization=***", "/v3/***"])
        self.p.end()


if __name__ == "__main__":
    walk_main(PortfolioWalk)
