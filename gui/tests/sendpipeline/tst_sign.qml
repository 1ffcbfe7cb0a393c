import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// Step 12 and the endings: the review while the device shows the
// transaction, the signature, the broadcast, WalletConnect's road, and the
// broadcast answer taken for the pending wallet type only.
Item {
    id: top
    width: 800
    height: 1000

    PipelineFixture {
        id: fx
        testCase: testCase
    }

    property var events: []

    Connections {
        target: Globals
        function onFinnishWCTransaction(cur, data) { top.events = top.events.concat(["finnish " + cur + " " + data]) }
        function onCancelWalletConnectAction(tip) { top.events = top.events.concat(["cancel " + tip]) }
        function onShowWalletConnectWindow(show) { top.events = top.events.concat(["window " + show]) }
    }

    TestCase {
        id: testCase
        name: "SendSign"
        when: windowShown

        function init() {
            fx.reset()
            AppSettings.addressDomainLookup = false
            Handlers.availabilityBio = false
            TSPassMan.clearCalls()
            TSDevices.clearCalls()
            top.events = []
        }

        function cleanup() {
            Handlers.availabilityBio = false
            fx.clear()
        }

        // Runs an attempt up to the device's signature request.
        function toTheDevice(type, query, to, amountText, typed, stored, config) {
            fx.openShown(testCase, type, query, undefined, undefined, config)
            fx.part("manualMode").checked = true
            fx.part("toField").changeValueTo(to)
            fx.part("amtField").changeValueTo(amountText)
            if (fx.part("feeCountField").visible)
                fx.part("feeCountField").changeValueTo("21000")
            fx.setFeeRange("0", "100", "10")
            fx.press()
            if (fx.calls("checkTransaction").length === 1)
                TSTransactions.transactionCheckStatus(TSInfo.TE_noError)
            fx.waitShow("sendPassword")
            fx.confirm("sendPassword", [typed === undefined ? "pw" : typed, stored === undefined ? "" : stored])
            compare(fx.calls("generateUnsignedTransaction").length + fx.calls("generateUnsignedSpeedupTransaction").length, 1)
            TSTransactions.unsignedTransactionGenerated(TSInfo.EC_NO_ERROR, 1, type, "unsigned", fx.form.queryAddress)
            const review = fx.waitShow("sendDetails")
            compare(review.noButtons, true)
            compare(review.closable, false)
            compare(review.titleText, undefined)
            compare(fx.part("formButtons").unclosablePopup, Globals.popups["sendDetails"])
            compare(fx.calls("signTransactionData").length, 1)
            return review
        }

        function signed(type) {
            TSTransactions.transactionGenerated(TSInfo.EC_NO_ERROR, 1, type, "signed", fx.form.queryAddress)
        }

        // An X-address's own tag goes to the device and shows in the review
        // as a typed one does, also when Send comes before the address
        // settled.
        function test_xAddressTagReviewed() {
            const to = "X7xAr3rRUJpA9ZTTc9SJEWH4aD9YaKBA4ySb8dks1YRgavD"
            TSApplication.setAddressType(to, TSInfo.AT_XRipple)
            const review = toTheDevice(TSInfo.WT_ripple, {reason: "Send"}, to, "1")
            compare(TSTransactionParameters.ripple.destinationTag, "12345")
            compare(review.query.hasDestinationTag, true)
            compare(review.query.destinationTag, "12345")
            compare(fx.part("destinationTagField").value, "12345")
        }

        // A plain send: one signature, one broadcast, the success ending;
        // the next Send starts anew.
        function test_sendToSuccess() {
            toTheDevice(TSInfo.WT_bitCoin, {reason: "Send"}, "bc1dest", "0.1")
            const sign = fx.calls("signTransactionData")[0]
            compare(sign[2], "unsigned")
            compare(sign[4], "pw")
            signed(TSInfo.WT_bitCoin)
            const sending = fx.waitShow("alert")
            compare(sending.titleText, "Sending")
            compare(sending.closable, false)
            compare(fx.calls("sendTransaction").length, 1)
            compare(fx.calls("sendTransaction")[0][1], "signed")
            TSTransactions.transactionSent(TSInfo.EC_NO_ERROR, TSInfo.WT_bitCoin, "signed", false)
            tryVerify(() => fx.shows("alert").length === 2, 90000)
            compare(fx.lastShow("alert").titleText, "Success")
            compare(fx.form.visible, false)
            compare(fx.part("sendButton").trx_a8_password, "")
            verify(!fx.send().attemptHeld())
        }

        // A send from a wallet picked for it (as the stake pool list
        // delegates from the wallet the menu chose) ends on the wallets of
        // the same currency, the pick dropped.
        function test_sendFromAPickedWallet() {
            const switched = []
            const switchView = Globals.switchView
            Globals.switchView = function (view) { switched.push(view) }
            try {
                toTheDevice(TSInfo.WT_bitCoin, {reason: "Send"}, "bc1dest", "0.1")
                Globals.isWalletSelected = true
                signed(TSInfo.WT_bitCoin)
                fx.waitShow("alert")
                TSTransactions.transactionSent(TSInfo.EC_NO_ERROR, TSInfo.WT_bitCoin, "signed", false)
                tryVerify(() => fx.shows("alert").length === 2, 90000)
                compare(fx.lastShow("alert").titleText, "Success")
                compare(Globals.isWalletSelected, false)
                compare(Globals.selectedWalletType, TSInfo.WT_bitCoin)
                compare(switched, ["wallets"])
            } finally {
                Globals.switchView = switchView
                Globals.isWalletSelected = false
            }
        }

        // Only the pending wallet type's broadcast answer is this one's.
        function test_broadcastAnswerOfAnotherWalletType() {
            toTheDevice(TSInfo.WT_bitCoin, {reason: "Send"}, "bc1dest", "0.1")
            signed(TSInfo.WT_bitCoin)
            fx.waitShow("alert")
            TSTransactions.transactionSent(TSInfo.EC_FILE_ALREADY_EXISTS, TSInfo.WT_ethereum, "other", false)
            TSTransactions.transactionSent(TSInfo.EC_NO_ERROR, TSInfo.WT_ethereum, "other", false)
            compare(fx.shows("alert").length, 1, "still sending")
            verify(fx.send().attemptHeld())
            TSTransactions.transactionSent(TSInfo.EC_NO_ERROR, TSInfo.WT_bitCoin, "signed", false)
            tryVerify(() => fx.shows("alert").length === 2, 90000)
            compare(fx.lastShow("alert").titleText, "Success")
        }

        // Broadcast refusals, a speed-up's own two first.
        function test_broadcastErrors_data() {
            return [
                {tag: "speed-up of a confirmed transaction", speedup: true, err: TSInfo.EC_FILE_ALREADY_EXISTS,
                 title: "Info", body: "Original transaction already confirmed, speedup not possible!"},
                {tag: "speed-up fee too low", speedup: true, err: TSInfo.EC_CANDIDATE_S2_INVALID, title: "Error",
                 body: "Speedup fee too low!"},
                {tag: "a double spend", speedup: false, err: TSInfo.EC_FILE_ALREADY_EXISTS, title: "Error",
                 body: "The transaction was rejected for double-spend. You will have to wait for the previous transaction to complete."}
            ]
        }

        function test_broadcastErrors(data) {
            const query = data.speedup ? {reason: "speedup", txHash: "abc123", minFeeCount: 1} : {reason: "Send"}
            toTheDevice(TSInfo.WT_bitCoin, query, "bc1dest", "0.1")
            if (data.speedup)
                compare(fx.calls("generateUnsignedSpeedupTransaction")[0][2], "abc123")
            signed(TSInfo.WT_bitCoin)
            fx.waitShow("alert")
            compare(fx.calls("sendTransaction")[0][4], data.speedup ? "abc123" : "")
            TSTransactions.transactionSent(data.err, TSInfo.WT_bitCoin, "", false)
            tryVerify(() => fx.shows("alert").length === 2, 90000)
            compare(fx.lastShow("alert").titleText, data.title)
            compare(fx.lastShow("alert").bodyText, data.body)
            verify(!fx.send().attemptHeld())
        }

        // Signing errors, the invalid signature as the critical alert.
        function test_signErrors_data() {
            return [
                {tag: "rejected on the device", err: TSInfo.EC_USER_CANCELLED_AUTH,
                 body: "You cancelled the action on your device.", critical: false},
                {tag: "wrong password", err: TSInfo.EC_SECURITY_CONDITION_NOT_SATISFIED,
                 body: "Wrong password or PIN. Please try again.", critical: false},
                {tag: "an invalid signature", err: TSInfo.EC_INVALID_SIGNATURE, critical: true}
            ]
        }

        function test_signErrors(data) {
            Handlers.availabilityBio = true
            toTheDevice(TSInfo.WT_bitCoin, {reason: "Send"}, "bc1dest", "0.1", "typed", "stored")
            TSTransactions.transactionGenerated(data.err, 1, TSInfo.WT_bitCoin, "", fx.btcAddress)
            const alert = fx.waitShow("alert")
            compare(alert.titleText, "Error")
            compare(alert.bodyText, Globals.parseError(data.err, "onTransactionGenerated"))
            if (data.body)
                compare(alert.bodyText, data.body)
            compare(alert.closable === false, data.critical)
            compare(!!alert.noButtons, data.critical)
            compare(fx.calls("sendTransaction").length, 0)
            compare(TSPassMan.callsOf("storePassword").length, 0, "nothing stored without success")
            compare(fx.part("formButtons").unclosablePopup, null)
            verify(!fx.send().attemptHeld())
            if (data.critical)
                return
            // Closing the alert brings the form back as it was typed, ready
            // for the next press.
            fx.confirm("alert")
            tryVerify(function () { return fx.form.visible && fx.form.state === "Shown" && Globals.allowAnyTSButtons }, 90000)
            compare(fx.part("toField").value, "bc1dest")
            compare(fx.part("amtField").value, "0.1")
            compare(fx.part("sendButton").btnDisabled, false)
            compare(fx.part("sendButton").checkingTX, false)
        }

        // The stored password is renewed after a signature, and only for a
        // password that differs from it.
        function test_biometryAfterSuccess_data() {
            return [
                {tag: "changed", typed: "new", stored: "old", stores: true},
                {tag: "unchanged", typed: "same", stored: "same", stores: false}
            ]
        }

        function test_biometryAfterSuccess(data) {
            Handlers.availabilityBio = true
            toTheDevice(TSInfo.WT_bitCoin, {reason: "Send"}, "bc1dest", "0.1", data.typed, data.stored)
            compare(TSPassMan.callsOf("storePassword").length, 0)
            signed(TSInfo.WT_bitCoin)
            const stored = TSPassMan.callsOf("storePassword")
            compare(stored.length, data.stores ? 1 : 0)
            if (data.stores) {
                compare(stored[0][2], fx.btcAddress)
                compare(stored[0][3], true, "a password given")
                compare(stored[0][4], true, "kept")
            }
        }

        // WalletConnect: the signed data go back before the form confirms;
        // nothing is broadcast here.
        function test_walletConnectEndsAfterSigning() {
            const config = {confirmCallback: function () { top.events = top.events.concat(["confirmed"]) }}
            toTheDevice(TSInfo.WT_ethereum, {reason: "WalletConnect", wc_name: "Dapp", wc_url: "https://dapp.example"},
                        "0xabc", "0.1", "pw", "", config)
            compare(fx.calls("checkTransaction").length, 0)
            signed(TSInfo.WT_ethereum)
            compare(top.events, ["finnish " + TSInfo.WT_ethereum + " signed", "confirmed"])
            compare(fx.calls("sendTransaction").length, 0)
            compare(fx.shows("alert").length, 0)
            verify(!fx.send().attemptHeld())
        }

        function test_walletConnectRejected() {
            toTheDevice(TSInfo.WT_ethereum, {reason: "WalletConnect", wc_name: "Dapp", wc_url: "https://dapp.example"},
                        "0xabc", "0.1")
            TSTransactions.transactionGenerated(TSInfo.EC_USER_CANCELLED_AUTH, 1, TSInfo.WT_ethereum, "", fx.ethAddress)
            compare(top.events, ["cancel send"])
            const alert = fx.waitShow("alert")
            compare(alert.bodyText, "You cancelled the action on your device.")
            fx.confirm("alert")
            compare(top.events, ["cancel send", "window true"])
            compare(fx.calls("sendTransaction").length, 0)
        }

        // The offer expires while the device asks: the action ends, the
        // user is told, and a late signature is ignored.
        function test_offerExpiresDuringTheReview() {
            const review = toTheDevice(TSInfo.WT_bitCoin, {reason: "Send"}, "bc1dest", "0.1")
            fx.part("sendButton").trx_5_exchangeValidUntil = new Date(Date.now() - 1000)
            fx.cancel("sendDetails")
            compare(TSDevices.callsOf("terminateCurrentAction"), [[1]])
            const alert = fx.waitShow("alert")
            compare(alert.titleText, "Error")
            compare(alert.bodyText, "Transaction timed out.")
            signed(TSInfo.WT_bitCoin)
            compare(fx.calls("sendTransaction").length, 0)
            compare(fx.shows("alert").length, 1)
        }
    }
}
