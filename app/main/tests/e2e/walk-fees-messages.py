"""Exists for the end-to-end tests only: tokens, fees and messages walked
on the real tessaro under the virtual display (program-walk.sh starts this
inside it, with the local services running), in one start.

    walk-fees-messages.py <tessaro> <libtse2edevice.so> <tswcsite> <picture folder>

The user switches the 0X token on (Settings, Show/Hide currencies) and sends
1.5 of it from the send form: the broadcast goes to the token's contract and
calls transfer(recipient, 1.5 in the token's 18 decimals), signed by the
scene's Ethereum key. While it is pending, its transaction details offer
SPEED UP: the replacement keeps its nonce and its call and pays a higher gas
price. A Bitcoin send, pending too, is sped up from its details as well:
the replacement spends the inputs it spent, pays a higher fee and signals
replaceability as the original did (BIP 125). XRP without a fee from the
service is refused on its fee, the device handed nothing; once the fee is
served, XRP goes to a destination tag typed with a full-width digit, and to
an X-address pasted after a tag was typed (the address's own tag takes the
field): the review and the device are handed the tag meant. The Bitcoin send's recipient is first typed with a
look-alike letter (named on the field) and then pasted as a payment link
(its address alone taken). Then a message is signed
with the Bitcoin wallet and one with the Ethereum wallet from the wallets'
menu; each signature, read off the result popup, recovers to its wallet's
address as a verifier outside the program recovers it: Bitcoin's signed
message (its prefix, the double SHA-256, the compact signature whose header
byte gives the recovery id and the address kind), Ethereum's personal_sign
(EIP-191, evmcheck.py). Each is decoded here, apart from the program, from
the public standards. Each screen is kept as a PNG in the picture folder.
"""

import base64
import hashlib
import json
import time

import evmcheck
from simcontrol import server_log
from walking import (DESTINATION, DESTINATION_HASH, ETHER, SAVINGS, WALLET_PASSWORD, ZRX, Walk, check, walk_main)

ZRX_TYPE = 587202562
ETHEREUM_TYPE = 16777216
BITCOIN_TYPE = 0
# The token's recipient: an address of nobody's.
RECIPIENT = "35" * 20
NODE = "/api-live/blockChain/"
# The XRP Ledger's classic address of the account ID of twenty 0x35 bytes
# (version byte 0, double SHA-256 check, the Ledger's base58 alphabet):
# nobody's, as RECIPIENT.
XRP_RECIPIENT = "rniLZfYLiGFCYN1McaW5bjTE57gxLVtups"
# An X-address of the main network that carries destination tag 12345
# (XLS-5d's own example account).
XRP_X_RECIPIENT = "X7xAr3rRUJpA9ZTTc9SJEWH4aD9YaKBA4ySb8dks1YRgavD"
FEE_UNKNOWN = ("The network fee could not be determined, so no transaction can be made yet. "
               "Please try again in a moment.")


def node_reply(body):
    return {"json": {"errorCode": None, "responseBody": body, "metadata": {"providedBy": "walk"}}}


# Fee rates per 1024 bytes of the size the library estimates, as a node
# recommends them for Bitcoin (2, 5 and 20 satoshi a byte); Ethereum's as
# the scene has them.
FEE_RATES = [{"tag": "BTC", "fees": {"min": "2048", "avg": "5120", "max": "20480"}},
             {"tag": "ETH", "fees": {"min": "1000000000", "avg": "2000000000", "max": "5000000000"}}]
FEES = {"method": "*", "path": "/api-live/rates/feeRecommendation", "replies": [node_reply(FEE_RATES)]}
# XRP's, in drops, served once the walk has seen the send without them.
XRP_FEES = {"method": "*", "path": "/api-live/rates/feeRecommendation", "replies": [node_reply(
    FEE_RATES + [{"tag": "XRP", "fees": {"min": "10", "avg": "12", "max": "20"}}])]}


# --- Bitcoin, read apart from the program ---

def bitcoin_transaction(raw):
    """{inputs: [(txid, vout, sequence)], outputs: [(value, script hex)]} of
    a serialised transaction (with or without a witness)."""
    at = 0

    def take(n):
        nonlocal at
        at += n
        check(at <= len(raw), "the transaction ends early")
        return raw[at - n:at]

    def count():
        first = take(1)[0]
        return first if first < 0xFD else int.from_bytes(take({0xFD: 2, 0xFE: 4, 0xFF: 8}[first]), "little")

    take(4)
    witness = raw[at:at + 2] == b"\x00\x01"
    if witness:
        take(2)
    inputs = []
    for _ in range(count()):
        txid, vout = take(32)[::-1].hex(), int.from_bytes(take(4), "little")
        take(count())
        inputs.append((txid, vout, int.from_bytes(take(4), "little")))
    outputs = []
    for _ in range(count()):
        value = int.from_bytes(take(8), "little")
        outputs.append((value, take(count()).hex()))
    if witness:
        for _ in inputs:
            for _ in range(count()):
                take(count())
    take(4)
    check(at == len(raw), f"{len(raw) - at} bytes after the transaction")
    return {"inputs": inputs, "outputs": outputs, "id": hashlib.sha256(hashlib.sha256(raw).digest()).digest()[::-1].hex()}


def base58check(payload):
    data = payload + hashlib.sha256(hashlib.sha256(payload).digest()).digest()[:4]
    alphabet = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz"
    number, text = int.from_bytes(data, "big"), ""
    while number:
        number, digit = divmod(number, 58)
        text = alphabet[digit] + text
    return "1" * (len(data) - len(data.lstrip(b"\0"))) + text


def compact_size(n):
    return bytes([n]) if n < 0xFD else b"\xfd" + n.to_bytes(2, "little")


def bitcoin_message_signer(message, signature_base64):
    """The P2PKH address whose key made the signed-message signature of
    the message (UTF-8 bytes), and the header's address kind."""
    raw = base64.b64decode(signature_base64, validate=True)
    check(len(raw) == 65, f"a signature of {len(raw)} bytes")
    header = raw[0]
    check(27 <= header <= 42, f"the header byte {header}")
    # 27 to 30 an uncompressed key, then compressed P2PKH, P2SH-P2WPKH and
    # P2WPKH (BIP 137), four recovery ids each.
    kind = ("uncompressed", "p2pkh", "p2sh-p2wpkh", "p2wpkh")[(header - 27) // 4]
    prefix = b"Bitcoin Signed Message:\n"
    digest = hashlib.sha256(hashlib.sha256(compact_size(len(prefix)) + prefix + compact_size(len(message))
                                           + message).digest()).digest()
    recid = (header - 27) % 4
    check(recid < 2, f"the recovery id {recid}: an r beyond the group order")
    point = evmcheck.recover_point(digest, int.from_bytes(raw[1:33], "big"), int.from_bytes(raw[33:], "big"), recid)
    check(point is not None, "the signature recovers to no key")
    key = (bytes([2 + point[1] % 2]) + point[0].to_bytes(32, "big") if kind != "uncompressed"
           else b"\x04" + point[0].to_bytes(32, "big") + point[1].to_bytes(32, "big"))
    key_hash = hashlib.new("ripemd160", hashlib.sha256(key).digest()).digest()
    return base58check(b"\x00" + key_hash), kind


def first_attachment(hex_text):
    """The bytes of the first attachment of a continuation's data (count,
    then key, length and bytes each, little-endian)."""
    raw = bytes.fromhex(hex_text)
    check(len(raw) >= 12 and int.from_bytes(raw[:4], "little") >= 1, "no attachment")
    length = int.from_bytes(raw[8:12], "little")
    return raw[12:12 + length]


class FeesMessagesWalk(Walk):
    # --- Helpers of these roads ---

    def node_log(self, path):
        return [r for r in server_log(self.control) if r["path"] == NODE + path]

    def wallet_view(self, wallet_type):
        """The wallets view of a currency, chosen by its icon in the
        header."""
        self.wait_settled()
        self.d.click(self.d.wait_find("tile %d" % wallet_type))
        self.d.wait(lambda: self.ev("Globals.activeView") == "wallets"
                    and self.ev("Globals.selectedWalletType") == wallet_type, what=f"the wallets of {wallet_type}")

    def transaction_details(self, tx_hash):
        """Opens the details of the transaction listed beside the wallets:
        its row expanded, then its details button."""
        of_row = """(function () { for (let p = target.parent; p; p = p.parent)
            if (p.modelData) return String(p.modelData.hash); return "" })()"""

        def item(name):
            for found in self.d.find_all(name):
                if self.ev(of_row, handle=found) == tx_hash:
                    return found
            return None
        self.d.wait(lambda: self.ev("TSTransactions.indexOf('hash', %s)" % json.dumps(tx_hash)) >= 0, timeout=60,
                    what=f"{tx_hash} listed")
        if item("detailsArea") is None:
            self.d.click(self.d.wait(lambda: item("rowArea"), what=f"the row of {tx_hash}"))
        self.d.click(self.d.wait(lambda: item("detailsArea"), what=f"the details button of {tx_hash}"))
        h = self.wait_popup("PopupTransactionDetails")
        check(self.ev("Globals.currentPopup.thisObj.query.hash") == tx_hash, "the details of another transaction")
        return h

    def sign_form(self, form, shots, pictures=("form", "password", "device", "sent")):
        """Sends the open form up to its end: the wallet password, the
        review while the device holds the transaction, the success; a
        picture of each screen named in `pictures`."""
        def shot(name):
            if name in pictures:
                self.shot(shots + "-" + name)
        self.d.wait(lambda: self.ev("TSApplication.compare256(Globals.currentPopup.thisObj.fees.high.number, 0) > 0"),
                    timeout=60, what="the fees")
        self.d.wait(lambda: not self.d.get(self.d.wait_find("sendButton", within=form), "btnDisabled"),
                    timeout=60, what="the send button to take the form")
        shot("form")
        signs = self.p.sim.signRequests(self.p.device)
        self.p.sim.setSigningHeld(self.p.device, True)
        self.press("sendButton", within=form)
        prompt = self.wait_popup("PopupSendPasswordPrompt", timeout=60)
        self.d.click(self.d.wait_find("passwordField", within=prompt))
        self.d.type(WALLET_PASSWORD)
        shot("password")
        self.press("continueButton", within=prompt)
        self.d.wait(lambda: self.p.sim.heldSignatures(self.p.device) == 1, timeout=60, what="the device to ask")
        self.wait_settled()
        shot("device")
        self.p.sim.setSigningHeld(self.p.device, False)
        h = self.wait_popup("PopupAlertGeneric", timeout=60, closable=True)
        check(self.popup()["title"] in (self.tr("Success"), self.tr("SUCCESS")), f"the send ended in {self.popup()}: "
              + str(self.ev("Globals.currentPopup.thisObj.bodyText")))
        shot("sent")
        check(self.p.sim.signRequests(self.p.device) == signs + 1, "the device signed no transaction")
        self.press("confirmButton", within=h)
        self.wait_no_popup()

    def speed_up(self, tx_hash, shots):
        """SPEED UP in the details of the pending transaction, then the
        send form in its speed-up mode to its end."""
        self.transaction_details(tx_hash)
        self.shot(shots + "-details")
        self.d.click(self.d.wait_find("transactionSpeedup"))
        form = self.wait_popup("PopupSend3", timeout=60)
        check(self.ev("Globals.currentPopup.thisObj.query.reason") == "speedup"
              and self.ev("Globals.currentPopup.thisObj.query.txHash") == tx_hash, "the form replaces nothing")
        # The password prompt and the end are those of every send.
        self.sign_form(form, shots, pictures=("form", "device"))

    def replacement_listed(self, replaced, replacement):
        """The list holds the replacement with the ids of both, and the
        replaced transaction no longer on its own."""
        def listed():
            row = self.ev("TSTransactions.indexOf('hash', %s)" % json.dumps(replacement.upper()))
            if row < 0:
                return False
            ids = [str(h).upper() for h in self.ev("TSTransactions.dataFromRow(%d, 'allHashes')" % row)]
            return replaced.upper() in ids and self.ev("TSTransactions.indexOf('hash', %s)"
                                                       % json.dumps(replaced.upper())) < 0
        self.d.wait(listed, timeout=60, what=f"{replacement} listed as the replacement of {replaced}")

    # --- Tokens and fees ---

    def switch_token_on(self):
        self.open_settings("setingsMenu", "entryShowCurrencies")
        self.d.click(self.d.wait_find("searchField"))
        self.d.type("0X")

        def row():
            for found in self.d.find_all("del"):
                if self.d.get(found, "name") == "0X":
                    return found
            return None
        token = self.d.wait(row, what="the 0X switch")
        check(self.d.get(token, "newEnabled") is False, "the token is on already")
        self.d.click(self.d.find("ma", within=token))
        self.d.wait(lambda: self.d.get(token, "newEnabled") is True, what="the switch to turn")
        self.d.wait(lambda: self.ev("TSWallets.findAddress(%d, %s)" % (ZRX_TYPE, json.dumps(ETHER))) >= 0,
                    timeout=60, what="the token's wallet")
        self.wait_settled()
        self.shot("token-switched-on")

    def token_send(self):
        """1.5 ZRX to RECIPIENT; answers the broadcast, read here."""
        sent_before = len(self.node_log("ETH/sendTransaction"))
        self.wallet_popup_for("second", "0X", "Ether")
        form = self.wait_popup("PopupSend3")
        self.d.click(self.d.wait_find("toField", within=form))
        self.d.type("0x" + RECIPIENT)
        self.d.click(self.d.wait_find("amtField", within=form))
        self.d.type("1.5")
        self.sign_form(form, "token-send")
        sent = self.node_log("ETH/sendTransaction")[sent_before:]
        check(len(sent) == 1, f"{len(sent)} broadcasts")
        tx = evmcheck.read_transaction(bytes.fromhex(json.loads(sent[0]["body"])["hexStr"].removeprefix("0x")))
        # transfer(address,uint256): the recipient and 1.5 in 18 decimals.
        call = "a9059cbb" + "00" * 12 + RECIPIENT + (15 * 10**17).to_bytes(32, "big").hex()
        check((tx["to"], tx["value"], tx["data"], tx["chainId"], tx["signer"]) == (ZRX, 0, call, 1, ETHER),
              f"the broadcast is no transfer of 1.5 ZRX to the recipient from the wallet: {tx}")
        # The device saw the token's contract in what it signed.
        handed = self.p.sim.requests(self.p.device, 0x41)[-1]["hex"].lower()
        check(ZRX in handed and RECIPIENT in handed, "the device was not handed the transfer")
        return tx

    def serve_pending_details(self, tx):
        """The node's details of the pending transaction, as it answers
        for one it took but has not yet put in a block: the speed-up reads
        its nonce and call from them."""
        element = {"txHash": "0x" + tx["hash"], "from": tx["signer"], "to": "0x" + tx["to"], "gas": str(tx["gas"]),
                   "gasPrice": str(tx["gasPrice"]), "nonce": str(tx["nonce"]), "confirmations": "0",
                   "time": str(int(time.time())), "value": str(tx["value"])}
        if tx["data"]:
            element.update(contractAddress="0x" + tx["to"], input="0x" + tx["data"])
        self.serve_first([{"method": "*", "path": NODE + "ETH/getTransactionDetails",
                           "bodyContains": tx["hash"].upper(), "replies": [node_reply([element])]}])

    def ethereum_speed_up(self, original):
        self.serve_pending_details(original)
        self.wallet_view(ZRX_TYPE)
        sent_before = len(self.node_log("ETH/sendTransaction"))
        self.speed_up(original["hash"].upper(), "token-speedup")
        check(len(self.node_log("ETH/getTransactionDetails")) >= 1, "the node was not asked for the details")
        sent = self.node_log("ETH/sendTransaction")[sent_before:]
        check(len(sent) == 1, f"{len(sent)} broadcasts")
        tx = evmcheck.read_transaction(bytes.fromhex(json.loads(sent[0]["body"])["hexStr"].removeprefix("0x")))
        same = ("nonce", "to", "value", "data", "chainId", "signer")
        check(all(tx[k] == original[k] for k in same),
              f"the replacement is another transaction: {tx} replacing {original}")
        check(tx["gasPrice"] > original["gasPrice"] and tx["gas"] >= original["gas"],
              f"the replacement pays {tx['gasPrice']} a unit of gas for {tx['gas']}, the original "
              f"{original['gasPrice']} for {original['gas']}")
        self.replacement_listed(original["hash"], tx["hash"])

    def coins(self):
        """The amounts of the scene wallet's unspent outputs, by (id, index)."""
        route = next(r for r in self.full_services["routes"] if r["path"] == NODE + "BTC/getUnspent")
        return {(u["txHash"].lower(), u["vOut"]): int(u["amount"])
                for u in route["replies"][0]["json"]["responseBody"]}

    def bitcoin_fee(self, tx):
        coins = self.coins()
        check(all((i[0], i[1]) in coins for i in tx["inputs"]), f"the transaction spends unknown coins: {tx}")
        return sum(coins[(i[0], i[1])] for i in tx["inputs"]) - sum(value for value, _ in tx["outputs"])

    def pasted_recipient(self, form):
        """DESTINATION with a Cyrillic а (U+0430) for its last letter, typed:
        the field names the character; then a payment link for it pasted
        over it (Ctrl+A, Ctrl+V), its amount and label beside: the field
        takes the address alone and says what it left. The broadcast then
        pays the amount typed to DESTINATION."""
        field = self.d.wait_find("toField", within=form)
        self.d.type(DESTINATION[:-1] + "\u0430")
        line = self.tr("This address holds the character %1, which no address has.").replace("%1", "U+0430")
        self.d.wait(lambda: line in self.d.get(self.d.find("errorField", within=field), "text"),
                    what="the look-alike letter named")
        self.shot("btc-look-alike")
        link = "bitcoin:" + DESTINATION + "?amount=0.001&label=" + "Rent%20for%20the%20flat%20" * 4
        check(len(link) > 110, "the link is no longer than the field's old room")
        self.ev("TSApplication.clipboard = " + json.dumps(link))
        self.d.key("A", ["ctrl"])
        self.d.key("V", ["ctrl"])
        self.d.wait(lambda: self.d.get(self.d.find("toField", within=form), "value") == DESTINATION,
                    what="the link's address alone in the field")
        note = self.tr("The address was taken from the payment link; its other parts were not: %1.")
        shown = self.d.get(self.d.find("linkNote", within=field), "text")
        check(shown == note.replace("%1", "amount, label"), f"the field says {shown!r}")
        self.shot("btc-payment-link")

    def bitcoin_speed_up(self):
        self.send(enter_recipient=self.pasted_recipient)
        original = bitcoin_transaction(bytes.fromhex(json.loads(self.broadcasts()[-1]["body"])["hexStr"]))
        check(all(seq < 0xFFFFFFFE for _, _, seq in original["inputs"]), f"the send signals no replacement: {original}")
        self.wallet_view(BITCOIN_TYPE)
        before = len(self.broadcasts())
        self.speed_up(original["id"].upper(), "btc-speedup")
        sent = self.broadcasts()[before:]
        check(len(sent) == 1, f"{len(sent)} broadcasts")
        tx = bitcoin_transaction(bytes.fromhex(json.loads(sent[0]["body"])["hexStr"]))
        spent = {(i[0], i[1]) for i in original["inputs"]}
        check(spent <= {(i[0], i[1]) for i in tx["inputs"]},
              f"the replacement spends {tx['inputs']}, not every input of {original['inputs']}")
        check(all(seq < 0xFFFFFFFE for _, _, seq in tx["inputs"]), f"the replacement signals no replacement: {tx}")
        pays = (10000000, "76a914" + DESTINATION_HASH + "88ac")
        check(pays in tx["outputs"], f"the replacement does not pay 0.1 BTC to {DESTINATION}: {tx['outputs']}")
        old_fee, new_fee = self.bitcoin_fee(original), self.bitcoin_fee(tx)
        check(new_fee > old_fee, f"the replacement pays {new_fee} sat, the original {old_fee}")
        self.replacement_listed(original["id"], tx["id"])

    # --- A destination tag in another script ---

    def ripple_tag(self):
        """XRP to a destination tag typed with one full-width digit, as a
        Japanese input method gives it: the review shows the tag meant and
        the device is handed a Payment whose DestinationTag (UInt32 field 14,
        header byte 0x2E in the XRP Ledger's binary format) is 12345. The
        simulated device signs no XRP: released, it refuses it."""
        with self.fault("the XRP wallet's history: the scene serves no XRP Ledger server"):
            self.ripple_send(XRP_RECIPIENT, "12\uff1345", "xrp-tag")
            # A tag typed before an X-address: the address decides it.
            self.ripple_send(XRP_X_RECIPIENT, "999", "xrp-x-address", shown="12345")

    def ripple_form(self, recipient, tag, shown=None):
        self.wallet_popup_for("second", "Ripple", "Ripple")
        form = self.wait_popup("PopupSend3")
        self.d.click(self.d.wait_find("destinationTagField", within=form))
        self.d.type(tag)
        self.d.wait(lambda: self.d.get(self.d.find("destinationTagField", within=form), "value") == tag,
                    what="the tag typed whole")
        self.d.click(self.d.wait_find("toField", within=form))
        self.d.type(recipient)
        if shown is not None:
            self.d.wait(lambda: self.d.get(self.d.find("destinationTagField", within=form), "value") == shown,
                        what=f"the tag field to show the address's own tag {shown}")
        self.d.click(self.d.wait_find("amtField", within=form))
        self.d.type("1.5")
        self.d.wait(lambda: not self.d.get(self.d.wait_find("sendButton", within=form), "btnDisabled"),
                    timeout=60, what="the send button to take the form")
        return form

    def ripple_fee_unknown(self):
        """No XRP fee from the service: Send says so on the fee and waits;
        the device is handed nothing. Then the program starts again with
        XRP's fee served, as it asks for the fees at a start."""
        with self.fault("the XRP wallet's history: the scene serves no XRP Ledger server"):
            self.ripple_fee_unknown_send()
        self.serve_first([XRP_FEES])
        self.p.end()
        self.restart("walk")
        self.unlock("walk")

    def ripple_fee_unknown_send(self):
        form = self.ripple_form(XRP_RECIPIENT, "7")
        asked = len(self.p.sim.requests(self.p.device, 0x41))
        self.press("sendButton", within=form)
        text = self.tr(FEE_UNKNOWN)
        self.d.wait(lambda: self.d.get(self.d.find("sendButton", within=form), "btnDisabledTooltip") == text,
                    what="the fee told as unknown")
        self.shot("xrp-fee-unknown")
        check((self.popup() or {}).get("kind") == "PopupSend3", f"the send went on to {self.popup()}")
        check(len(self.p.sim.requests(self.p.device, 0x41)) == asked, "the device was handed a payment")
        self.d.click(self.d.wait_find("cancelButton", within=self.d.wait_find("sendButton", within=form)))
        self.wait_no_popup()

    def ripple_send(self, recipient, tag, shots, shown=None):
        form = self.ripple_form(recipient, tag, shown)
        check(self.ev("TSApplication.compare256(target.vars.totalTransactionFee.number, 0) > 0", handle=form),
              "the form has no XRP fee once the service answered one")
        self.shot(shots + "-form")
        asked = len(self.p.sim.requests(self.p.device, 0x41))
        self.p.sim.setSigningHeld(self.p.device, True)
        self.press("sendButton", within=form)
        prompt = self.wait_popup("PopupSendPasswordPrompt", timeout=60)
        self.d.click(self.d.wait_find("passwordField", within=prompt))
        self.d.type(WALLET_PASSWORD)
        self.press("continueButton", within=prompt)
        self.d.wait(lambda: self.p.sim.heldSignatures(self.p.device) == 1, timeout=60, what="the device to ask")
        self.wait_settled()
        review = self.ev("Globals.currentPopup.thisObj.destinationTag")
        check(review == "12345", f"the review shows the tag {review!r}")
        self.shot(shots + "-device")
        handed = [r["hex"].lower() for r in self.p.sim.requests(self.p.device, 0x41)[asked:]]
        check(any("2e00003039" in h for h in handed), f"the device was handed no DestinationTag 12345: {handed}")
        self.p.sim.setSigningHeld(self.p.device, False)
        h = self.wait_popup("PopupAlertGeneric", timeout=60, closable=True)
        self.press("confirmButton", within=h)
        # The form comes back as it was, the tag as typed.
        form = self.wait_popup("PopupSend3", timeout=60)
        back = tag if shown is None else shown
        self.d.wait(lambda: self.d.get(self.d.find("destinationTagField", within=form), "value") == back,
                    what="the form back with the tag as it was")
        self.d.click(self.d.wait_find("cancelButton", within=self.d.wait_find("sendButton", within=form)))
        self.wait_no_popup()

    # --- Messages ---

    def sign_message(self, wallet_type, message, shots, device_picture=True):
        """Sign message in the wallet's menu up to the result; answers the
        signature as the popup shows it and the device's request."""
        self.wallet_view(wallet_type)

        def back_in_menu():
            menu = self.d.find("walletMenu")
            return menu and self.d.find("backMa", within=menu)
        # The wallets view fades in: on a busy machine its first frames
        # still draw the menu fully transparent, which takes no click.
        self.click_found(back_in_menu, "the wallet menu's way back")
        self.click_shown("signMessage")
        h = self.wait_popup("PopupSignMessage")
        self.d.click(self.d.wait_find("messageField", within=h))
        self.d.type(message)
        self.d.wait(lambda: self.d.get(self.d.find("messageField", within=h), "text") == message,
                    what="the message typed")
        self.shot(shots + "-message")
        asked = len(self.p.sim.requests(self.p.device, 0x11))
        self.press("signButton", within=h)
        prompt = self.wait_popup("PopupPasswordGeneric", title="Sign message", timeout=60)
        self.d.click(self.d.wait_find("passwordField", within=prompt))
        self.d.type(WALLET_PASSWORD)
        self.p.sim.setSigningHeld(self.p.device, True)
        self.press("confirm", within=prompt)
        self.d.wait(lambda: self.p.sim.heldSignatures(self.p.device) == 1, timeout=60, what="the device to ask")
        self.wait_popup("PopupAlertGeneric", title="Device action required", closable=False)
        if device_picture:
            self.shot(shots + "-device")
        self.p.sim.setSigningHeld(self.p.device, False)
        result = self.wait_popup("PopupSignMessageResult", timeout=60)
        self.shot(shots + "-signature")
        signature = self.d.get(self.d.wait_find("signatureText", within=result), "text")
        requests = self.p.sim.requests(self.p.device, 0x11)
        check(len(requests) == asked + 1, f"the device was asked {len(requests) - asked} times")
        request = json.loads(requests[-1]["text"])
        # The message's bytes follow as the continuation's attachment.
        data = first_attachment(self.p.sim.requests(self.p.device, 0x41)[-1]["hex"])
        check(data == message.encode(), f"the device was handed {data!r}")
        self.press("okButton", within=result)
        self.wait_no_popup()
        return signature, request

    def messages(self):
        message = "Grüße from the walk ✓"
        signature, request = self.sign_message(BITCOIN_TYPE, message, "btc-sign")
        check((request.get("type"), request.get("signatureType"), request.get("wallet"))
              == ("BitCoin1", "SDTBTPKH", SAVINGS), f"the device was asked {request}")
        signer, kind = bitcoin_message_signer(message.encode(), signature)
        check((signer, kind) == (SAVINGS, "p2pkh"), f"the signature recovers to {signer} ({kind})")

        message = "Sign in to the walk, nonce 7"
        signature, request = self.sign_message(ETHEREUM_TYPE, message, "eth-sign", device_picture=False)
        check((request.get("type"), request.get("signatureType"), str(request.get("wallet")).lower())
              == ("Ethereum", "SDTDefau", ETHER), f"the device was asked {request}")
        signer = evmcheck.personal_signer(message.encode(), signature)
        check(signer == ETHER, f"the personal signature {signature} recovers to {signer}")

    def run_roads(self):
        self.first_routes = [FEES]
        self.start("walk")
        self.unlock("walk")
        self.ripple_fee_unknown()
        self.switch_token_on()
        self.ethereum_speed_up(self.token_send())
        self.bitcoin_speed_up()
        self.ripple_tag()
        self.messages()
        self.p.end()


if __name__ == "__main__":
    walk_main(FeesMessagesWalk)
