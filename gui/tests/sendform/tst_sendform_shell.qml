import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The send form's life: the kind of form and its title and header rows for
// each reason a caller gives, the refusal on a view-only device, the
// description built at each opening, the wallet's fee and unspent-output
// reports, and how a failed or aborted form closes.
Item {
    id: top
    width: 800
    height: 1000

    FormFixture {
        id: fx
    }

    TestCase {
        id: testCase
        name: "SendFormShell"
        when: windowShown

        readonly property var types: ({None: 0, Send: 1, Exchange: 2, Speedup: 3, Delegating: 4, WalletConnect: 5,
                                       NFT: 6, Transfer: 7, Approve: 8, Unregister: 9, Withdraw: 10})

        function init() {
            fx.reset()
            Globals.isViewOnlyMode = false
            TSTransactionParameters.ethereum.currencyTicker = "ETH"
        }

        function cleanup() {
            Globals.isViewOnlyMode = false
            fx.clear()
        }

        function part(name) {
            return fx.part(name)
        }

        // The kinds of form agree with the send scripts' table.
        function test_dialogTypes() {
            const names = ["None", "Send", "Exchange", "Speedup", "Delegating", "WalletConnect", "NFT", "Transfer",
                           "Approve", "Unregister", "Withdraw"]
            for (let i = 0; i < names.length; ++i) {
                compare(PopupSend3.DialogType[names[i]], i, names[i])
                compare(fx.form.scripts.setUp().DialogType[names[i]], i, names[i])
            }
            // Completed, the form holds a description of the selected wallet's
            // family before its first opening.
            compare(fx.form.isWindowInitialized, true)
            compare(fx.form.dialogType, types.Send)
        }

        function test_kinds_data() {
            return [
                {tag: "Send", wallet: TSInfo.WT_bitCoin, query: {reason: "Send"}, type: types.Send, title: "Send",
                 rows: ["warning", "addressFrom"]},
                {tag: "speedup", wallet: TSInfo.WT_bitCoin, query: {reason: "speedup", txHash: "abc123"},
                 type: types.Speedup, title: "Speed Up", rows: ["warning", "addressFrom"]},
                {tag: "exchange", wallet: TSInfo.WT_bitCoin,
                 query: {reason: "exchange", titleText: "Exchange BTC", toCurrency: TSInfo.WT_ethereum, currencyIndex: 1},
                 config: {titleText: "Exchange BTC"}, type: types.Exchange, title: "Exchange BTC", rows: ["delegateRoot"]},
                {tag: "NFT", wallet: TSInfo.WT_ethereum, query: {reason: "NFT", tokenId: "1f"}, type: types.NFT,
                 title: "Send NFT", rows: ["warning", "addressFrom", "nftTokenAddress"]},
                {tag: "Delegating", wallet: TSInfo.WT_cardano, query: {reason: "Delegating", poolID: "pool1"},
                 type: types.Delegating, title: "Delegate", rows: ["addressFrom", "addressPool"]},
                {tag: "WalletConnect", wallet: TSInfo.WT_ethereum, query: {reason: "WalletConnect", wc_name: "Dapp"},
                 type: types.WalletConnect, title: "Send", rows: ["warning", "addressFrom"]},
                {tag: "WalletConnect approval", wallet: TSInfo.WT_ethereum,
                 query: {reason: "WalletConnect", transfering: "APPROVE"}, type: types.Approve, title: "Approve",
                 rows: ["warning", "addressFrom"]},
                {tag: "Transfer", wallet: fx.ercToken, query: {reason: "Transfer"}, type: types.Transfer,
                 title: "Transfer", rows: ["warning", "addressFrom"]},
                {tag: "Approve", wallet: fx.ercToken, query: {reason: "Approve"}, type: types.Approve,
                 title: "Approve", rows: ["warning", "addressFrom"]},
                {tag: "Unregister", wallet: TSInfo.WT_cardano, query: {reason: "Unregister", poolID: "pool9"},
                 type: types.Unregister, title: "Unregister", rows: ["addressFrom", "addressPool"]},
                {tag: "Withdraw", wallet: TSInfo.WT_cardano, query: {reason: "Withdraw", poolID: "pool9"},
                 type: types.Withdraw, title: "Send", rows: ["addressFrom", "addressPool"]},
                {tag: "FixByron", wallet: TSInfo.WT_cardano, query: {reason: "FixByron"}, type: types.Send,
                 title: "Send", rows: ["warning", "addressFrom"]}
            ]
        }

        // One title row and the header rows of that kind, in the column below
        // the title that shows.
        function test_kinds(data) {
            fx.openShown(testCase, data.wallet, data.query, undefined, undefined, data.config)
            compare(fx.form.dialogType, data.type)
            const exchange = data.type === types.Exchange
            compare(part("title").visible, exchange)
            compare(part("titleNew").visible, !exchange)
            const grid = part("fieldsArea")
            if (exchange) {
                compare(part("title").titleText, data.title)
                compare(part("titleNew").height, 0)
                compare(grid.y, part("title").y + part("title").height + 20)
            } else {
                compare(part("titleNew").titleText, data.title)
                compare(part("titleNew").titleUpperText, Globals.unfilterHTMLUserInput(fx.form.init.ticker))
                compare(part("titleNew").titleBottomText, fx.form.init.networkName)
                compare(part("title").height, 0)
                compare(grid.y, part("titleNew").y + part("titleNew").height - 20)
            }
            const rows = ["warning", "delegateRoot", "addressFrom", "nftTokenAddress", "addressPool"]
            for (const row of rows)
                compare(part(row).visible, data.rows.indexOf(row) >= 0, row)
        }

        // A caller's title for an exchange, none, and a "Withdraw" title that
        // must not stay for the next exchange.
        function test_exchangeTitle() {
            const exchange = {reason: "exchange", toCurrency: TSInfo.WT_ethereum, currencyIndex: 1}
            fx.openShown(testCase, TSInfo.WT_bitCoin, exchange, undefined, undefined, {titleText: "Withdraw"})
            compare(part("title").titleText, "Withdraw")
            fx.close(testCase)
            fx.openShown(testCase, TSInfo.WT_bitCoin, exchange)
            compare(fx.form.titleText, "")
            compare(part("title").titleText, "Send BTC")
        }

        // Each opening from hidden builds the description twice, and the
        // state object is reset after each build.
        function test_descriptionBuiltTwice() {
            let built = []
            const watch = function () {
                built.push({init: fx.form.init, leftOver: fx.form.vars.solanaTokenAddress})
                // resetAll empties it; the next build sees whether it ran.
                fx.form.vars.solanaTokenAddress = "left over"
            }
            fx.form.initChanged.connect(watch)
            fx.openShown(testCase, TSInfo.WT_bitCoin, {reason: "Send"})
            fx.form.initChanged.disconnect(watch)
            compare(built.length, 2)
            verify(built[0].init !== built[1].init)
            compare(built[1].leftOver, "")
            compare(fx.form.vars.solanaTokenAddress, "")
            compare(fx.form.init, built[1].init)
            compare(fx.form.vars.initialInit, true)
        }

        // A view-only device: the description is built, the form closes and
        // the alert follows, before any popup that waited.
        function test_viewOnly() {
            Globals.isViewOnlyMode = true
            const waiting = fx.frame.host.load("waiting")
            Globals.popupQueue.unshift({thisObj: waiting, paramObject: {titleText: "waiting"}})
            let built = 0
            const watch = function () { ++built }
            fx.form.initChanged.connect(watch)
            fx.open(TSInfo.WT_bitCoin, {reason: "Send"})
            fx.form.initChanged.disconnect(watch)
            compare(built, 2)
            compare(fx.form.dialogType, types.Send)
            tryCompare(fx.form, "visible", false, 90000)
            tryVerify(() => fx.shows("alert").length === 1, 90000)
            compare(fx.lastShow("alert").titleText, "ERROR")
            compare(fx.lastShow("alert").bodyText, "This function is not available in View only mode!")
            compare(waiting.callsOf("show").length, 0)
            compare(fx.form.isFullyShown, false)
        }

        function test_feeReports_data() {
            return [
                {tag: "the form's wallet among others", err: TSInfo.EC_NO_ERROR,
                 types: [TSInfo.WT_ethereum, TSInfo.WT_bitCoin], raised: 1, error: false},
                {tag: "only other wallets", err: TSInfo.EC_NO_ERROR, types: [TSInfo.WT_ethereum], raised: 0,
                 error: true},
                {tag: "a failure for the form's wallet", err: TSInfo.EC_BAD_CURRENCY, types: [TSInfo.WT_bitCoin],
                 raised: 0, error: true},
                {tag: "while hidden", err: TSInfo.EC_NO_ERROR, types: [TSInfo.WT_bitCoin], raised: 0, error: true,
                 hidden: true}
            ]
        }

        // Fee reports: one accepted success raises the counter by one and
        // clears the error; the rest change nothing.
        function test_feeReports(data) {
            fx.openShown(testCase, TSInfo.WT_bitCoin, {reason: "Send"})
            fx.form.fees.feeHasError = true
            if (data.hidden)
                fx.close(testCase)
            const before = fx.form.vars.refreshParam
            TSCurrencies.minMaxFeesFilled(data.err, data.types)
            compare(fx.form.vars.refreshParam, before + data.raised)
            compare(fx.form.fees.feeHasError, data.error)
        }

        // A fee whose rates never came reads as not known on the fee's lines
        // before Send, where it read "0 XRP (N/A)"; a rate once in, as
        // the fee.
        function test_feeUnknown_data() {
            return [
                {tag: "XRP", wallet: TSInfo.WT_ripple, ticker: "XRP"},
                {tag: "Bitcoin", wallet: TSInfo.WT_bitCoin, ticker: "BTC"}
            ]
        }

        function test_feeUnknown(data) {
            fx.openShown(testCase, data.wallet, {reason: "Send"})
            fx.form.vars.transactionCost.stringMultiplied = "0"
            const slider = fx.part("transactionFeeSliderElement")
            const summary = fx.part("totalAmountContainer")
            const lines = () => [findChild(slider, "higher").text, findChild(slider, "lower").text,
                                 findChild(summary, "feeAmount").text,
                                 findChild(summary, "feeFiat").visible]
            compare(fx.form.vars.feeUnknown, true)
            compare(lines(), ["N/A", "", "N/A", false])
            fx.form.vars.transactionCost.stringMultiplied = "12"
            compare(fx.form.vars.feeUnknown, false)
            const shown = lines()
            // (The slider's own figure follows the slider, not set here.)
            verify(shown[0].endsWith(" " + data.ticker), shown[0])
            compare(shown[2], fx.form.vars.totalTransactionFee.string + " " + data.ticker)
            compare(shown[3], true)
        }

        // The description read before the first opening has no wallet
        // address yet and asks for no outputs; an opening asks for its
        // wallet's, with its address.
        function test_unspentAskedForTheWallet() {
            compare(TSTransactions.callsOf("fillUnspentTransactions"), [])
            fx.openShown(testCase, TSInfo.WT_bitCoin, {reason: "Send"})
            const asked = TSTransactions.callsOf("fillUnspentTransactions")
            verify(asked.length > 0)
            for (const call of asked)
                compare(call, [TSInfo.WT_bitCoin, fx.btcAddress, false])
        }

        function test_unspentReports_data() {
            return [
                {tag: "the form's wallet", type: TSInfo.WT_bitCoin, address: fx.btcAddress, accepted: true},
                {tag: "a list holding the form's address", type: TSInfo.WT_bitCoin,
                 address: "bc1other," + fx.btcAddress, accepted: true},
                {tag: "another wallet type", type: TSInfo.WT_ethereum, address: fx.btcAddress, accepted: false},
                {tag: "an address not holding the source", type: TSInfo.WT_bitCoin, address: "1Other",
                 accepted: false},
                {tag: "while hidden", type: TSInfo.WT_bitCoin, address: fx.btcAddress, accepted: false, hidden: true},
                {tag: "an empty source address takes any", type: TSInfo.WT_bitCoin, address: "1Other",
                 accepted: true, source: ""}
            ]
        }

        function test_unspentReports(data) {
            fx.openShown(testCase, TSInfo.WT_bitCoin, {reason: "Send"}, undefined, data.source)
            compare(fx.form.queryAddress, data.source === undefined ? fx.btcAddress : data.source)
            compare(fx.form.fees.hasUnspent, false)
            if (data.hidden)
                fx.close(testCase)
            const before = fx.form.vars.refreshParam
            TSTransactions.unspentTransactionsFilled(TSInfo.EC_NO_ERROR, data.type, data.address, 2, "")
            compare(fx.form.fees.hasUnspent, data.accepted)
            compare(fx.form.vars.refreshParam, before + (data.accepted ? 1 : 0))
        }

        // A failed unspent report cancels the form: the warning, then the
        // caller's close callback.
        function test_unspentFailure() {
            let closed = []
            fx.openShown(testCase, TSInfo.WT_bitCoin, {reason: "Send"}, undefined, undefined, {
                closeCallback: function () { closed.push(fx.shows("alert").length) }
            })
            TSTransactions.unspentTransactionsFilled(TSInfo.EC_BAD_CURRENCY, TSInfo.WT_bitCoin, fx.btcAddress, 0, "")
            tryCompare(fx.form, "visible", false, 90000)
            tryVerify(() => fx.shows("alert").length === 1, 90000)
            compare(fx.lastShow("alert").titleText, "Warning")
            compare(fx.lastShow("alert").bodyText,
                    "Failed to obtain unspent transactions from the server, are you connected to the internet?")
            compare(closed, [1])
        }

        // A description that fails when the form comes back marks the
        // attempt stopped and closes with the prepared alert; the next opening
        // is a new attempt.
        function test_stopHoldsForOneOpening() {
            testCase.alerts = 0
            fx.openShown(testCase, TSInfo.WT_cardano, {reason: "Delegating", poolID: "pool1"})
            fx.form.hideFunction = function () { ++testCase.alerts }
            fx.form.forceVisible = true
            fx.form.hide()
            tryCompare(fx.form, "visible", false, 90000)
            // The wallet is gone from the model: its staking set-up fails.
            TSWallets.setRows(fx.walletRows().filter(row => row.walletType !== TSInfo.WT_cardano))
            fx.form.show(false)
            tryCompare(fx.form, "stop", true, 90000)
            tryCompare(fx.form, "visible", false, 90000)
            tryCompare(testCase, "alerts", 1, 90000)
            TSWallets.setRows(fx.walletRows())
            fx.openShown(testCase, TSInfo.WT_cardano, {reason: "Delegating", poolID: "pool1"})
            compare(fx.form.stop, false)
        }
        property int alerts: 0

        // An aborted form is closed as the popup base closes it: the registry
        // lets the next popup up and opens the form again at once.
        function test_abortClosesThroughTheBase() {
            fx.openShown(testCase, TSInfo.WT_bitCoin, {reason: "Send"})
            fx.form.scripts.functions().abortTransaction()
            compare(fx.form.visible, false)
            compare(fx.form.state, "Hidden")
            tryVerify(() => !Globals.popupActive, 90000)
            Globals.popupAlert({titleText: "after"})
            compare(fx.lastShow("alert").titleText, "after")
            fx.popup("alert").hide()
            fx.openShown(testCase, TSInfo.WT_bitCoin, {reason: "Send"})
            compare(Globals.popupQueue.length, 0)
        }

        // A build that wrote skipAutoParameters over its binding: the next
        // description takes it back.
        function test_skipAutoParametersTakenBack() {
            fx.openShown(testCase, TSInfo.WT_bitCoin, {reason: "Send"})
            part("sendButton").skipAutoParameters = true
            fx.close(testCase)
            fx.openShown(testCase, TSInfo.WT_bitCoin, {reason: "Send"})
            compare(part("sendButton").skipAutoParameters, false)
            fx.form.init.skipAutoParameters = true
            fx.form.initChanged()
            compare(part("sendButton").skipAutoParameters, true)
        }

        // The mid-transaction flag: every false written ends the button's
        // busy state, an equal one too; true leaves it.
        function test_midTransactionFlag() {
            fx.openShown(testCase, TSInfo.WT_bitCoin, {reason: "Send"})
            part("sendButton").checkingTX = true
            fx.form.inTheMidleOfTransaction = true
            compare(part("sendButton").checkingTX, true)
            fx.form.inTheMidleOfTransaction = false
            compare(part("sendButton").checkingTX, false)
            part("sendButton").checkingTX = true
            fx.form.inTheMidleOfTransaction = false
            compare(part("sendButton").checkingTX, false)
        }

        // Coming back inside a transaction keeps the description.
        function test_backInsideATransaction() {
            fx.openShown(testCase, TSInfo.WT_bitCoin, {reason: "Send"})
            const kept = fx.form.init
            fx.form.inTheMidleOfTransaction = true
            fx.form.forceVisible = true
            fx.form.hide()
            tryCompare(fx.form, "visible", false, 90000)
            fx.form.show(false)
            tryCompare(fx.form, "visible", true, 90000)
            compare(fx.form.init, kept)
            compare(fx.form.isWindowInitialized, false)
            compare(fx.form.isFullyShown, false)
        }

        // No transaction possible: the form closes once shown and runs the
        // prepared alert, once.
        function test_hideAsSoonAsVisible() {
            TSTransactions.feeAnswer = {valid: 0}
            fx.open(TSInfo.WT_bitCoin, {reason: "Send"}, "0")
            fx.unspentArrived()
            compare(fx.form.hideAsSoonAsVisible, true)
            tryCompare(fx.form, "visible", false, 90000)
            compare(fx.form.hideAsSoonAsVisible, false)
            tryVerify(() => fx.shows("alert").length === 1, 90000)
            compare(fx.lastShow("alert").titleText, "Transaction Aborted")
        }

        // The form as the main window loads it: asked for by the registry,
        // made by the popup host, and shown with the request that asked.
        function test_loadedOnDemand() {
            fx.clear()
            fx.frame.reset()
            fx.frame.host.holdGrabs = true
            fx.frame.host.realSendForm = true
            fx.frame.host.realSendFormProperties = {transitionDelayMs: 20}
            TSCurrencies.setRows(fx.currencyRows())
            TSWallets.setRows(fx.walletRows())
            Globals.selectWallet(TSInfo.WT_bitCoin, true, true)
            Globals.popupGeneric("send2", {query: {reason: "Send"}, queryAddress: fx.btcAddress, queryAmount: "1"})
            const form = fx.frame.host.sendForm
            verify(form !== null)
            compare(Globals.popups["send2"], form)
            tryVerify(() => form.isFullyShown && form.isWindowInitialized, 90000)
            compare(form.parts.addressFrom.text, "From: " + fx.btcAddress)
            form.forceVisible = true
            form.hide()
            tryCompare(form, "visible", false, 90000)
            form.destroy()
            fx.frame.host.realSendForm = false
            fx.frame.host.sendForm = null
        }
    }
}
