import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// A scene on the real back end (tests/README.md lists the fixture): the
// Ethereum wallet's fee slider carries the services' estimate in Gwei and
// moving it changes the fee, under "Max fee:"; the ERC-20 token pays its
// fee in ETH; the XRP form offers a destination tag; send-all on the
// Bitcoin wallet fills the balance less the fee.
Item {
    id: top
    width: 800
    height: 1000

    readonly property string btcAddress: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH"
    readonly property string ethAddress: "9d8A62f656a8d1615C1294fd71e9CFb3E4855A4F"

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

    TestCase {
        id: testCase
        name: "SendFeesReal"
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

        // The device selected as the lock screen leaves it, and the wallet
        // of `type` as the wallet view selects it.
        function selectWallet(device, type, address) {
            Globals.selectedDevice = device
            TSDevices.selectDevice(device)
            let row = -1
            tryVerify(function () {
                row = TSWallets.findAddress(type, address)
                return row >= 0 && TSApplication.compare256(TSWallets.dataFromRow(row, "availableAmount"), 0) > 0
            }, 90000, "the wallet listed with its balance")
            Globals.selectWallet(type, true)
            return row
        }

        // As the wallet data view opens it.
        function openFor(type, address) {
            const row = selectWallet(realScene.walletsDevice, type, address)
            Globals.popupGeneric("send2", {
                query: {reason: "Send", walletName: TSWallets.dataFromRow(row, "userData"), sendAll: false},
                queryAddress: TSWallets.dataFromRow(row, "publicAddress"),
                queryAmount: digits(TSWallets.dataFromRow(row, "availableAmount"))
            })
            form = frame.host.sendForm
            verify(form !== null)
            tryVerify(() => form.isFullyShown && form.isWindowInitialized, 90000, "the form shown")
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
            tryVerify(() => typeOf("BTC") !== -1, 90000, "the currencies listed")
            frame.reset()
            frame.host.realSendForm = true
            frame.host.realSendFormProperties = {transitionDelayMs: 20}
        }

        function cleanupTestCase() {
            Globals.isViewOnlyMode = false
            if (form)
                form.destroy()
            frame.clear()
        }

        function test_a_ethereum() {
            openFor(TSInfo.WT_ethereum, ethAddress)
            form.parts.amtField.changeValueTo("0.1")
            const slider = form.parts.transactionFeeSliderElement
            tryVerify(() => slider.isAvailable && TSApplication.compare256(form.fees.high.number, 0) > 0, 90000,
                      "the services' estimate in")
            const higher = findChild(slider, "higher")
            verify(higher.text.endsWith(" Gwei"), higher.text)
            Globals.moveSliderToPosition(0, "sendScreen")
            tryVerify(() => digits(form.vars.transactionCost.number) === digits(form.fees.low.number), 90000)
            const low = digits(form.vars.transactionCost.number)
            Globals.moveSliderToPosition(2, "sendScreen")
            tryVerify(() => digits(form.vars.transactionCost.number) === digits(form.fees.high.number), 90000)
            verify(digits(form.vars.transactionCost.number) !== low, "moving the slider changes the fee")
            // The services' highest price, 5 Gwei.
            compare(higher.text, "5 Gwei")
            compare(findChild(form.parts.totalAmountContainer, "text2").text, "Max fee:")
            close()
        }

        function test_b_token() {
            tryVerify(() => typeOf("ZRX") !== -1, 90000, "the token listed")
            openFor(typeOf("ZRX"), ethAddress)
            form.parts.amtField.changeValueTo("1")
            tryVerify(() => form.parts.totalAmountContainer.feeAmountCrypto.endsWith(" ETH"), 90000,
                      "the fee in ETH")
            close()
        }

        function test_c_rippleTag() {
            openFor(TSInfo.WT_ripple, "rHb9CJAWyB4rj91VRWn96DkukG4bwdtyTh")
            const tag = form.parts.destinationTagField
            compare(tag.visible, true)
            compare(tag.inputPrompt, "Destination tag")
            close()
        }

        function test_d_bitcoinSendAll() {
            openFor(TSInfo.WT_bitCoin, btcAddress)
            tryVerify(() => form.fees.hasUnspent, 90000, "the unspent outputs in")
            form.parts.amtField.checkboxValue = true
            tryVerify(() => TSApplication.compare256(form.fees.high.number, 0) > 0, 90000, "the fees in")
            tryVerify(() => form.vars.sendAmtTSValue.stringMultiplied !== "0"
                      && TSApplication.compare256(form.vars.sendAmtTSValue.number, form.vars.queryAmountConvert.number) < 0,
                      90000, "the balance less the fee")
            // The amount and the fee make up the balance.
            scratch.number = form.vars.sendAmtTSValue.number
            compare(digits(scratch.add(form.vars.totalTransactionFee.number)),
                    digits(form.vars.queryAmountConvert.number))
            close()
        }
    }
}
