import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness
import "../sendlogic"

// A scene on the real back end: whole send attempts from the test form
// against the fixture's wallets device and the local services
// (tests/README.md lists the fixture). A Bitcoin send and a token transfer
// go from Send to the success ending with one signature by the selected
// device and one broadcast; presses while the device shows the
// transaction start nothing; a transaction rejected on the device ends in
// its message with nothing broadcast.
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
        id: formComponent
        SendTestForm {
            transitionDelayMs: 20
        }
    }

    TransactionGenerator {
        id: generator
    }

    // The model's answers to transaction checks: one per attempt.
    SignalSpy {
        id: checks
        target: TSTransactions
        signalName: "transactionCheckStatus"
    }

    TestCase {
        id: testCase
        name: "SendPipelineReal"
        when: windowShown

        property var form: null

        function typeOf(ticker) {
            const row = TSCurrencies.indexOf("shortName", ticker)
            return row < 0 ? -1 : TSCurrencies.dataFromRow(row, "type")
        }

        function shows(id) {
            const popup = Globals.popups[id]
            return popup && popup.calls ? popup.callsOf("show").map(c => c.args[0]) : []
        }

        function alerts() {
            return shows("alert").map(a => a.titleText + ": " + a.bodyText)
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
            form = frame.host.add(formComponent, "send2")
            frame.made = [form]
        }

        function cleanupTestCase() {
            realScene.setSigningHeld(realScene.walletsDevice, false)
            frame.clear()
        }

        function cleanup() {
            // The user closes the ending's alert.
            const alert = Globals.popups["alert"]
            if (alert && alert.shown)
                alert.hide()
            realScene.setSigningRefused(realScene.walletsDevice, false)
            realScene.setSigningHeld(realScene.walletsDevice, false)
        }

        // Opens the form for a wallet as the wallet view does, fills it and
        // waits for the model's fees; the fee warning amount is put above
        // any fee, so that no warning asks.
        function fill(type, address, available, destination, amountText) {
            Globals.selectWallet(type, true)
            // As the wallet view opens it: the wallet's own form of its address.
            const wallet = TSWallets.dataFromRow(TSWallets.findAddress(type, address), "publicAddress")
            Globals.popupGeneric("send2", {query: {reason: "Send"}, queryAddress: wallet, queryAmount: available})
            tryVerify(() => form.isFullyShown && form.isWindowInitialized, 90000, "the form shown")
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
            compare(form.parts.sendButton.btnDisabled, false, form.parts.sendButton.btnDisabledTooltip)
        }

        // The user types the wallet's password into the prompt.
        function givePassword(count) {
            tryVerify(() => shows("sendPassword").length === count, 90000, "the password asked for")
            const config = shows("sendPassword")[count - 1]
            Globals.popups["sendPassword"].hide()
            config.confirmCallback(walletPassword, "")
        }

        function waitForEnding(alertCount) {
            tryVerify(() => shows("alert").length >= alertCount
                      && ["Success", "Error"].indexOf(shows("alert")[shows("alert").length - 1].titleText) >= 0,
                      90000, "the ending; alerts: " + JSON.stringify(alerts()) + ", reviews: "
                      + shows("sendDetails").length + ", signatures asked: "
                      + realScene.signRequests(realScene.walletsDevice))
            return shows("alert")[shows("alert").length - 1]
        }

        function test_a_bitcoinSend() {
            const signs = realScene.signRequests(realScene.walletsDevice)
            const alertsBefore = shows("alert").length
            fill(TSInfo.WT_bitCoin, btcAddress, "150000000", otherBtc, "0.1")
            // The device keeps the transaction on its screen until the user
            // confirms it there.
            verify(realScene.setSigningHeld(realScene.walletsDevice, true))
            // The keys go to the form, as after a click beside its fields
            // (a field takes Return for itself).
            form.forceActiveFocus()
            checks.clear()
            keyClick(Qt.Key_Enter)
            verify(form.scripts.send().attemptHeld(), "Enter started the attempt")
            tryCompare(checks, "count", 1, 90000)
            givePassword(1)
            tryVerify(() => shows("sendDetails").length === 1, 90000, "the review")
            tryVerify(() => realScene.heldSignatures(realScene.walletsDevice) === 1, 90000, "the device asks")
            // Enter again, Return and the button while the review is up:
            // the review holds the registry, so the form takes no keys, and
            // the button's press finds the attempt's token taken.
            keyClick(Qt.Key_Enter)
            keyClick(Qt.Key_Return)
            form.pressSend()
            compare(checks.count, 1, "no second attempt")
            compare(shows("sendPassword").length, 1)
            compare(shows("sendDetails").length, 1)
            verify(realScene.setSigningHeld(realScene.walletsDevice, false))
            const ending = waitForEnding(alertsBefore + 2)
            compare(ending.titleText, "Success", ending.bodyText)
            compare(checks.count, 1)
            compare(shows("sendPassword").length, 1)
            compare(realScene.signRequests(realScene.walletsDevice), signs + 1)
            compare(realScene.signRequests(realScene.lockedDevice), 0, "the other device asked nothing")
            const sent = broadcasts("BTC")
            compare(sent.length, 1, JSON.stringify(alerts()))
            compare(sent[0].status, 200)
            // The signed transaction spends the coin whose previous
            // transaction the build fetched (its id in the byte order of an
            // input) and pays 10000000 sat to the destination's key hash.
            const body = JSON.parse(sent[0].body).hexStr.toUpperCase()
            const fetched = realScene.serviceRequests().filter(
                        r => r.path === "/api-live/blockChain/BTC/getRawTransaction")
            compare(fetched.length, 1)
            const coin = JSON.parse(fetched[0].body).txHash.toUpperCase()
            verify(/^[0-9A-F]{64}$/.test(coin), coin)
            verify(body.indexOf(coin.match(/../g).reverse().join("")) > 0, body)
            verify(body.indexOf("8096980000000000" + "1976A914" + "62E907B15CBF27D5425399EBF6F0FB50EBB88F18" + "88AC") > 0,
                   body)
            verify(!form.scripts.send().attemptHeld())
        }

        // A transfer of the Ethereum wallet's 0X tokens: the nonce from
        // the node service, the device's signature, one broadcast.
        function test_b_tokenTransfer() {
            const token = typeOf("ZRX")
            const signs = realScene.signRequests(realScene.walletsDevice)
            const passwords = shows("sendPassword").length
            const alertsBefore = shows("alert").length
            fill(token, ethAddress, "42000000000000000000", otherEth, "1.5")
            form.pressSend()
            givePassword(passwords + 1)
            const ending = waitForEnding(alertsBefore + 2)
            compare(ending.titleText, "Success", ending.bodyText)
            compare(realScene.signRequests(realScene.walletsDevice), signs + 1)
            compare(realScene.signRequests(realScene.lockedDevice), 0)
            const sent = broadcasts("ETH")
            compare(sent.length, 1, JSON.stringify(alerts()))
            compare(broadcasts("BTC").length, 1, "nothing more on Bitcoin")
            // The broadcast carries the transfer call to the token's
            // contract: transfer(the destination, 1.5 x 10^18).
            const body = JSON.parse(sent[0].body).hexStr.toLowerCase()
            verify(body.indexOf("94e41d2489571d322189246dafa5ebde1f4699f498") > 0, body)
            verify(body.indexOf("a9059cbb000000000000000000000000" + otherEth.slice(2).toLowerCase()
                                + "00000000000000000000000000000000000000000000000014d1120d7b160000") > 0, body)
        }

        // The user rejects the transaction on the device: its message, and
        // nothing broadcast; the next Send starts anew.
        function test_c_rejectedOnTheDevice() {
            const signs = realScene.signRequests(realScene.walletsDevice)
            const passwords = shows("sendPassword").length
            const alertsBefore = shows("alert").length
            const sentBefore = realScene.serviceRequests().filter(r => r.path.endsWith("/sendTransaction")).length
            verify(realScene.setSigningRefused(realScene.walletsDevice, true))
            fill(TSInfo.WT_bitCoin, btcAddress, "150000000", otherBtc, "0.2")
            form.pressSend()
            givePassword(passwords + 1)
            tryVerify(() => shows("alert").length === alertsBefore + 1, 90000, "the refusal told")
            const alert = shows("alert")[alertsBefore]
            compare(alert.titleText, "Error")
            compare(alert.bodyText, "You cancelled the action on your device.")
            compare(realScene.signRequests(realScene.walletsDevice), signs + 1)
            compare(realScene.serviceRequests().filter(r => r.path.endsWith("/sendTransaction")).length, sentBefore)
            verify(!form.scripts.send().attemptHeld())
        }
    }
}
