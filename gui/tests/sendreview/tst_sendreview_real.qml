import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// A scene on the real back end (tests/README.md lists the fixture): whole
// sends from the program's send form through the password prompt, the
// build, the transaction review while the simulated device holds the
// transaction on its screen, its signature and the broadcast to the local
// services. The review names the recipient, the amount and the fee as they
// were typed; it closes when the device has answered. A transaction refused
// on the device ends in the error alert; an exchange offer that runs out
// while the device shows the transaction closes the review and the library
// lets go of the device's pending operation. A device pulled out while it
// shows the transaction is told in one note, with nothing sent.
Item {
    id: top
    width: 800
    height: 1000

    readonly property string btcAddress: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH"
    readonly property string ethAddress: "9d8A62f656a8d1615C1294fd71e9CFb3E4855A4F"
    // The genesis reward address and EIP-55's second example.
    readonly property string otherBtc: "1A1zP1eP5QGefi2DMPTfTL5SLmv7DivfNa"
    readonly property string otherEth: "0xfB6916095ca1df60bB79Ce92cE3Ea74c37c5d359"
    readonly property string walletPassword: "scene wallet password"

    PopupFrame {
        id: frame
        width: 800
        height: 1000
    }

    Component {
        id: reviewComponent
        PopupSendTransactionDetails {
            transitionDelayMs: 20
        }
    }

    TransactionGenerator {
        id: generator
    }

    TSValue {
        id: scratch
    }

    // The library's answers to signing requests.
    SignalSpy {
        id: signed
        target: TSTransactions
        signalName: "transactionGenerated"
    }

    SignalSpy {
        id: removals
        target: TSDevices
        signalName: "currentRemoved"
    }

    HarnessCase {
        id: testCase
        name: "SendReviewReal"
        when: windowShown

        property var form: null
        property var review: null

        function typeOf(ticker) {
            const row = TSCurrencies.indexOf("shortName", ticker)
            return row < 0 ? -1 : TSCurrencies.dataFromRow(row, "type")
        }

        function digits(amount) {
            scratch.number = amount
            return scratch.stringMultiplied
        }

        function shows(id) {
            const popup = Globals.popups[id]
            return popup && popup.calls ? popup.callsOf("show").map(c => c.args[0]) : []
        }

        function alerts() {
            return shows("alert").map(a => a.titleText + ": " + a.bodyText)
        }

        function lastAlert() {
            const all = shows("alert")
            return all.length > 0 ? all[all.length - 1] : null
        }

        // The broadcasts the local services received for a chain.
        function broadcasts(chain) {
            return realScene.serviceRequests().filter(
                        r => r.path === "/api-live/blockChain/" + chain + "/sendTransaction")
        }

        function initTestCase() {
            compare(realScene.problem, "")
            TSDevices.selectDevice(realScene.walletsDevice)
            Globals.selectedDevice = realScene.walletsDevice
            Globals.transactionGenerator = generator
            tryVerify(() => typeOf("BTC") !== -1 && TSWallets.findAddress(TSInfo.WT_bitCoin, btcAddress) >= 0, 90000,
                      "the Bitcoin wallet listed")
            tryVerify(() => typeOf("ZRX") !== -1 && TSWallets.findAddress(typeOf("ZRX"), ethAddress) >= 0, 90000,
                      "the token wallet listed")
            frame.reset()
            frame.activate()
            tryVerify(() => frame.active, 90000, "the window active: keys reach it")
            frame.host.realSendForm = true
            frame.host.realSendFormProperties = {transitionDelayMs: 20}
            frame.host.realPasswordPrompt = true
            frame.host.realPasswordPromptProperties = {transitionDelayMs: 20}
            review = frame.host.add(reviewComponent, "sendDetails")
            frame.made = [review]
        }

        function cleanupTestCase() {
            realScene.setSigningHeld(realScene.walletsDevice, false)
            if (form)
                form.destroy()
            if (frame.host.passwordPrompt)
                frame.host.passwordPrompt.destroy()
            frame.clear()
        }

        function cleanup() {
            // The user closes the ending's alert.
            const alert = Globals.popups["alert"]
            if (alert && alert.shown)
                alert.hide()
            realScene.setSigningRefused(realScene.walletsDevice, false)
            realScene.setSigningHeld(realScene.walletsDevice, false)
            tryVerify(() => !review.visible && !Globals.popupActive, 90000, "nothing left on screen")
        }

        // Opens the form for a wallet as the wallet view does, types the
        // recipient and the amount and waits for the model's fees; the fee
        // warning amount is put above any fee, so that no warning asks.
        function fill(type, address, destination, amountText) {
            let row = -1
            tryVerify(function () {
                row = TSWallets.findAddress(type, address)
                return row >= 0 && TSApplication.compare256(TSWallets.dataFromRow(row, "availableAmount"), 0) > 0
            }, 90000, "the wallet listed with its balance")
            Globals.selectWallet(type, true)
            Globals.popupGeneric("send2", {
                query: {reason: "Send", walletName: TSWallets.dataFromRow(row, "userData"), sendAll: false},
                queryAddress: TSWallets.dataFromRow(row, "publicAddress"),
                queryAmount: digits(TSWallets.dataFromRow(row, "availableAmount"))
            })
            form = frame.host.sendForm
            verify(form !== null)
            tryVerify(() => form.visible && form.isFullyShown && form.isWindowInitialized, 90000, "the form shown")
            if (type === TSInfo.WT_bitCoin)
                tryVerify(() => form.fees.hasUnspent, 90000, "the unspent outputs in")
            form.parts.toField.changeValueTo(destination)
            form.parts.amtField.changeValueTo(amountText)
            tryVerify(() => TSApplication.compare256(form.fees.high.number, 0) > 0, 90000, "the fees in")
            form.vars.transactionCost.number = form.fees.recommended.number
            // The fee's fiat figure follows the price, which may come after the
            // fees: the warning amount is set above the figure once it is in.
            tryVerify(() => TSApplication.compare256(form.vars.totalFeeAmountActualFiatTSValue.number, 0) > 0,
                      90000, "the fee's fiat figure in")
            AppSettings.feeWarningAmt.number = TSApplication.mul256(form.vars.totalFeeAmountActualFiatTSValue.number,
                                                                   1000)
            tryCompare(form.parts.sendButton, "btnDisabled", false, 90000)
        }

        // The user presses Send (as Enter in a field does: the button's own
        // press, whatever of the form the window shows).
        function pressSend() {
            tryVerify(() => Globals.allowAnyTSButtons, 90000, "the buttons answer; popup active: " + Globals.popupActive
                      + ", current: " + (Globals.currentPopup ? Globals.currentPopup.thisObj.popupId : "none"))
            form.parts.sendButton.forceClick()
            verify(form.parts.sendButton.checkingTX || form.scripts.send().attemptHeld(), "the attempt started")
        }

        // The user types the wallet's password into the prompt and presses
        // Return.
        function givePassword() {
            tryVerify(() => frame.host.passwordPrompt && frame.host.passwordPrompt.visible
                      && frame.host.passwordPrompt.state === "Shown" && Globals.allowAnyTSButtons, 90000,
                      "the password asked for; alerts: " + JSON.stringify(alerts()))
            const prompt = frame.host.passwordPrompt
            const input = findChild(findChild(findChild(prompt, "passwordField"), "inputArea"), "searchField")
            verify(input)
            click(input)
            for (let i = 0; i < walletPassword.length; ++i)
                keyClick(walletPassword[i])
            keyClick(Qt.Key_Return)
            tryVerify(() => !prompt.visible, 90000, "the prompt gone")
        }

        // The review up while the device holds the transaction.
        function reviewWhileHeld() {
            tryVerify(() => review.visible && review.state === "Shown", 90000, "the review")
            tryVerify(() => realScene.heldSignatures(realScene.walletsDevice) === 1, 90000, "the device asks")
            compare(review.closable, false)
            compare(review.noButtons, true)
            verify(!findChild(review, "formButtons").visible)
        }

        function row(n) {
            return findChild(review, "row" + n)
        }

        function waitForEnding(alertCount) {
            tryVerify(() => shows("alert").length >= alertCount
                      && ["Success", "Error"].indexOf(lastAlert().titleText) >= 0,
                      90000, "the ending; alerts: " + JSON.stringify(alerts()) + ", signatures asked: "
                      + realScene.signRequests(realScene.walletsDevice))
            return lastAlert()
        }

        function test_a_bitcoinSend() {
            const signs = realScene.signRequests(realScene.walletsDevice)
            const alertsBefore = shows("alert").length
            fill(TSInfo.WT_bitCoin, btcAddress, otherBtc, "0.1")
            const fee = form.vars.totalTransactionFee.stringMinFormatted
            verify(realScene.setSigningHeld(realScene.walletsDevice, true))
            pressSend()
            givePassword()
            reviewWhileHeld()
            // What the user typed, and the fee the form showed.
            compare(row(4).value, btcAddress)
            compare(row(4).subtext, "(Savings)")
            compare(row(11).value, otherBtc)
            compare(row(20).value, "0.1 BTC")
            verify(row(27).visible)
            compare(row(27).value, fee + " BTC")
            verify(fee !== "" && fee !== "0", fee)
            compare(broadcasts("BTC").length, 0)
            verify(realScene.setSigningHeld(realScene.walletsDevice, false))
            const ending = waitForEnding(alertsBefore + 2)
            compare(ending.titleText, "Success", ending.bodyText)
            verify(!review.visible, "the review closed")
            compare(realScene.signRequests(realScene.walletsDevice), signs + 1)
            const sent = broadcasts("BTC")
            compare(sent.length, 1, JSON.stringify(alerts()))
            compare(sent[0].status, 200)
            // The signed transaction pays 10000000 sat to the recipient's key
            // hash and carries the device's signature scripts.
            const body = JSON.parse(sent[0].body).hexStr.toUpperCase()
            verify(body.indexOf("8096980000000000" + "1976A914" + "62E907B15CBF27D5425399EBF6F0FB50EBB88F18" + "88AC") > 0,
                   body)
        }

        // 1.5 of the Ethereum wallet's 0X tokens to another address.
        function test_b_tokenSend() {
            const token = typeOf("ZRX")
            const signs = realScene.signRequests(realScene.walletsDevice)
            const alertsBefore = shows("alert").length
            fill(token, ethAddress, otherEth, "1.5")
            verify(realScene.setSigningHeld(realScene.walletsDevice, true))
            pressSend()
            givePassword()
            reviewWhileHeld()
            compare(row(11).value.toLowerCase(), otherEth.toLowerCase())
            compare(row(20).value, "1.5 ZRX")
            verify(row(25).visible && row(26).visible, "the gas rows")
            compare(row(25).value, form.vars.transactionFeeCount.stringMultiplied)
            compare(row(26).value, form.vars.gweiCost.string + " Gwei")
            compare(findChild(row(26), "titleText").text, "Gas price:")
            verify(!row(27).visible)
            verify(realScene.setSigningHeld(realScene.walletsDevice, false))
            const ending = waitForEnding(alertsBefore + 2)
            compare(ending.titleText, "Success", ending.bodyText)
            verify(!review.visible, "the review closed")
            compare(realScene.signRequests(realScene.walletsDevice), signs + 1)
            const sent = broadcasts("ETH")
            compare(sent.length, 1, JSON.stringify(alerts()))
            compare(sent[0].status, 200)
            // The signed transaction calls transfer(recipient, 1.5e18).
            const body = JSON.parse(sent[0].body)
            const text = JSON.stringify(body).toLowerCase()
            verify(text.indexOf("a9059cbb" + "000000000000000000000000" + otherEth.substring(2).toLowerCase()) >= 0, text)
            verify(text.indexOf("14d1120d7b160000") >= 0, text)
        }

        // The user rejects the transaction on the device: the review gives
        // way to the error alert, nothing is broadcast, and the form takes
        // the next attempt.
        function test_c_refusedOnTheDevice() {
            const alertsBefore = shows("alert").length
            const sentBefore = broadcasts("BTC").length
            fill(TSInfo.WT_bitCoin, btcAddress, otherBtc, "0.2")
            verify(realScene.setSigningRefused(realScene.walletsDevice, true))
            pressSend()
            givePassword()
            const ending = waitForEnding(alertsBefore + 1)
            compare(ending.titleText, "Error")
            compare(ending.bodyText, "You cancelled the action on your device.")
            tryVerify(() => !review.visible, 90000, "the review closed")
            compare(broadcasts("BTC").length, sentBefore)
            verify(!form.scripts.send().attemptHeld())
            // The user closes the alert: the form is back as it was left and
            // takes the next press.
            const alert = Globals.popups["alert"]
            alert.hide()
            ending.confirmCallback()
            tryVerify(() => form.visible && form.state === "Shown" && Globals.allowAnyTSButtons, 90000, "the form back")
            compare(form.parts.toField.value, otherBtc)
            compare(form.parts.amtField.value, "0.2")
            compare(form.parts.sendButton.btnDisabled, false)
            verify(realScene.setSigningRefused(realScene.walletsDevice, false))
            pressSend()
            tryVerify(() => frame.host.passwordPrompt.visible && frame.host.passwordPrompt.state === "Shown", 90000,
                      "the password asked for again")
            frame.host.passwordPrompt.actionCancel()
            tryVerify(() => !frame.host.passwordPrompt.visible && !form.scripts.send().attemptHeld(), 90000,
                      "the attempt given up")
            if (form.visible) {
                form.forceVisible = true
                form.hide()
            }
            tryVerify(() => !form.visible && !Globals.popupActive, 90000, "the form closed")
        }

        // An exchange's offer runs out while the device shows the
        // transaction: the review closes, the user is told, the library lets
        // go of the operation the device still holds, and nothing is sent.
        // The fixture's services make no exchange offers, so the send is
        // marked as an exchange with an offer while its password is asked
        // for, and the offer's end comes on the review's clock.
        function test_d_offerRunsOutOnTheDevice() {
            const alertsBefore = shows("alert").length
            const sentBefore = broadcasts("BTC").length
            const signs = realScene.signRequests(realScene.walletsDevice)
            fill(TSInfo.WT_bitCoin, btcAddress, otherBtc, "0.05")
            verify(realScene.setSigningHeld(realScene.walletsDevice, true))
            pressSend()
            form.init.isExchange = true
            form.parts.sendButton.trx_5_exchangeValidUntil = new Date(Date.now() + 600000)
            givePassword()
            reviewWhileHeld()
            verify(row(34).visible, "the countdown")
            verify(/^(9|10):[0-5][0-9] left$/.test(row(34).value), row(34).value)
            compare(row(0).value, "Unknown exchange")
            signed.clear()
            // Ten minutes later, for the review and the send steps alike.
            form.parts.sendButton.trx_5_exchangeValidUntil = new Date(Date.now() - 1000)
            review.clock = function () { return Date.now() + 601000 }
            tryVerify(() => !review.visible, 90000, "the review closed")
            tryVerify(() => shows("alert").length > alertsBefore && lastAlert().bodyText === "Transaction timed out.",
                      90000, "the user told; alerts: " + JSON.stringify(alerts()))
            compare(lastAlert().titleText, "Error")
            // The library gave up the operation the device still holds.
            tryCompare(signed, "count", 1, 90000)
            verify(signed.signalArguments[0][0] !== TSInfo.EC_NO_ERROR, "status " + signed.signalArguments[0][0])
            compare(realScene.heldSignatures(realScene.walletsDevice), 1)
            compare(realScene.signRequests(realScene.walletsDevice), signs + 1)
            compare(broadcasts("BTC").length, sentBefore)
            // The late answer changed nothing: the timed-out alert is the last.
            compare(lastAlert().bodyText, "Transaction timed out.")
            verify(!form.scripts.send().attemptHeld())
            review.clock = function () { return Date.now() }
        }

        // The device in use is pulled out while it shows the transaction.
        // The removal is heard before the failure the vanished device
        // causes, which reads as the user's time-out: one note says that
        // the device was disconnected and nothing was sent, and it stays
        // through the removal; the time-out is not told, the form does not
        // come back (it would find the funds of no device and abort), and
        // nothing is broadcast. The last case: the device is gone after it.
        function test_e_deviceUnpluggedWhileItSigns() {
            const alertsBefore = shows("alert").length
            const sentBefore = broadcasts("BTC").length
            // The case before left its device holding a transaction.
            const held = realScene.heldSignatures(realScene.walletsDevice)
            fill(TSInfo.WT_bitCoin, btcAddress, otherBtc, "0.05")
            verify(realScene.setSigningHeld(realScene.walletsDevice, true))
            pressSend()
            givePassword()
            tryVerify(() => review.visible && review.state === "Shown", 90000, "the review")
            tryVerify(() => realScene.heldSignatures(realScene.walletsDevice) === held + 1, 90000, "the device asks")
            signed.clear()
            removals.clear()
            verify(realScene.unplug(realScene.walletsDevice))
            tryCompare(signed, "count", 1, 90000)
            compare(signed.signalArguments[0][0], TSInfo.EC_COMMAND_TIMEOUT)
            compare(removals.count, 1)
            tryVerify(() => !review.visible && shows("alert").length > alertsBefore && Globals.popupQueue.length === 0
                      && Globals.allowAnyTSButtons, 90000, "the note; alerts: " + JSON.stringify(alerts()))
            // A request that waited in the queue is recorded again when it
            // is shown: each request counts once.
            const requests = () => shows("alert").slice(alertsBefore).filter((c, i, all) => all.indexOf(c) === i)
            const told = requests()
            compare(told.length, 1, JSON.stringify(alerts()))
            compare(Globals.popups["alert"].config, told[0], "the note on screen")
            compare(told[0].titleText, "Device disconnected")
            compare(told[0].bodyText, "Your Tessaro was disconnected during the transaction. Nothing was sent.")
            compare(told[0].surviveDisconnect, true)
            verify(!form.scripts.send().attemptHeld())
            verify(!form.visible)
            // The user closes the note: nothing follows it.
            Globals.popups["alert"].hide()
            if (typeof told[0].confirmCallback === "function")
                told[0].confirmCallback()
            tryVerify(() => Globals.allowAnyTSButtons && !Globals.popupActive, 90000, "nothing on screen")
            compare(requests().length, 1, JSON.stringify(alerts()))
            verify(!form.visible)
            compare(broadcasts("BTC").length, sentBefore)
        }
    }
}
