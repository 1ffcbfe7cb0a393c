import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// A scene on the real back end (tests/README.md lists the fixture): a
// filled XRP send on the fixture device passes the real checks of the
// form and of the transaction model, and its Send button opens the
// program's password prompt, titled "Send", for the wallet's address;
// cancelled, it gives the form back. The Cardano form offers the time to
// live among its advanced options.
Item {
    id: top
    width: 800
    height: 1000

    readonly property string xrpAddress: "rHb9CJAWyB4rj91VRWn96DkukG4bwdtyTh"
    readonly property string xrpDestination: "rPT1Sjq2YGrBMTttX4GZHjKu9dyfzbpAYe"

    PopupFrame {
        id: frame
        width: 800
        height: 1000
    }

    TransactionGenerator {
        id: generator
    }

    TSValue {
        id: scratch
    }

    HarnessCase {
        id: testCase
        name: "SendFooterReal"
        when: windowShown

        property var form: null

        function digits(amount) {
            scratch.number = amount
            return scratch.stringMultiplied
        }

        function typeOf(ticker) {
            const row = TSCurrencies.indexOf("shortName", ticker)
            return row < 0 ? -1 : TSCurrencies.dataFromRow(row, "type")
        }

        // The wallet of `type` as the wallet view selects it, listed with
        // its balance; `address` empty: the device's first of that type.
        function selectWallet(type, address) {
            Globals.selectedDevice = realScene.walletsDevice
            TSDevices.selectDevice(realScene.walletsDevice)
            let row = -1
            tryVerify(function () {
                row = address ? TSWallets.findAddress(type, address) : TSWallets.indexOf("walletType", type)
                return row >= 0 && TSApplication.compare256(TSWallets.dataFromRow(row, "availableAmount"), 0) > 0
            }, 90000, "the wallet listed with its balance")
            Globals.selectWallet(type, true)
            return row
        }

        // As the wallet data view opens it.
        function openFor(type, address) {
            const row = selectWallet(type, address)
            Globals.popupGeneric("send2", {
                query: {reason: "Send", walletName: TSWallets.dataFromRow(row, "userData"), sendAll: false},
                queryAddress: TSWallets.dataFromRow(row, "publicAddress"),
                queryAmount: digits(TSWallets.dataFromRow(row, "availableAmount"))
            })
            form = frame.host.sendForm
            verify(form !== null)
            tryVerify(() => form.isFullyShown && form.isWindowInitialized && form.state === "Shown"
                      && Globals.allowAnyTSButtons, 90000, "the form shown")
            return row
        }

        function close() {
            form.forceVisible = true
            form.hide()
            tryCompare(form, "visible", false, 90000)
            tryVerify(() => !Globals.popupActive, 90000)
        }

        function initTestCase() {
            compare(realScene.problem, "")
            Globals.transactionGenerator = generator
            TSDevices.selectDevice(realScene.walletsDevice)
            Globals.selectedDevice = realScene.walletsDevice
            tryVerify(() => typeOf("XRP") !== -1, 90000, "the currencies listed")
            frame.reset()
            frame.activate()
            frame.host.realSendForm = true
            frame.host.realSendFormProperties = {transitionDelayMs: 20}
            frame.host.realPasswordPrompt = true
            frame.host.realPasswordPromptProperties = {transitionDelayMs: 20}
            AppSettings.addressDomainLookup = false
            // The scene's fees warn of nothing: the sends go straight to
            // the password.
            AppSettings.feeWarningAmt.stringMultiplied = "1000000000000"
        }

        function cleanupTestCase() {
            if (form)
                form.destroy()
            if (frame.host.passwordPrompt)
                frame.host.passwordPrompt.destroy()
            frame.clear()
        }

        function test_a_rippleSend() {
            openFor(TSInfo.WT_ripple, xrpAddress)
            verify(TSApplication.isInputValid(TSInfo.WT_ripple, TSInfo.IT_address, xrpDestination))
            form.parts.toField.changeValueTo(xrpDestination)
            form.parts.amtField.changeValueTo("1")
            tryVerify(() => !form.parts.sendButton.btnDisabled, 90000, "Send enabled")
            click(findChild(form.parts.sendButton, "actionButton"))
            verify(form.parts.sendButton.checkingTX || form.state === "Hidden")
            tryVerify(() => frame.host.passwordPrompt !== null && frame.host.passwordPrompt.visible
                      && frame.host.passwordPrompt.state === "Shown", 90000, "the password asked for")
            const prompt = frame.host.passwordPrompt
            compare(findChild(prompt, "title").titleText, "Send")
            compare(findChild(findChild(prompt, "continueButton"), "actionButton").btnText, "Send")
            compare(prompt.publicAddress, xrpAddress)
            verify(findChild(prompt, "passwordLabel").text.indexOf(xrpAddress) >= 0,
                   findChild(prompt, "passwordLabel").text)
            compare(form.parts.sendButton.checkingTX, true)
            // Cancelled, the form comes back as it was, Send usable.
            tryVerify(() => Globals.allowAnyTSButtons, 90000)
            prompt.forceActiveFocus()
            keyClick(Qt.Key_Escape)
            tryVerify(() => form.state === "Shown" && form.forceVisible && Globals.allowAnyTSButtons, 90000,
                      "the form back")
            compare(form.parts.toField.value, xrpDestination)
            compare(form.parts.sendButton.trx_a8_password, "")
            compare(form.parts.sendButton.checkingTX, false)
            compare(form.parts.sendButton.btnDisabled, false)
            close()
        }

        function test_b_cardanoTimeToLive() {
            openFor(TSInfo.WT_cardano, "")
            compare(form.parts.speText.visible, true)
            compare(form.parts.ttlRow.visible, true)
            compare(form.parts.ttlRow.deployed, true)
            compare(form.parts.changeReturnAddress.visible, true)
            compare(form.parts.manualMode.visible, Globals.selectedWalletFeeType !== TSInfo.FT_Fixed)
            compare(form.init.ttl, 120)
            close()
        }
    }
}
