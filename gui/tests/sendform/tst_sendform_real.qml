import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// A scene on the real back end (tests/README.md lists the fixture): the
// send form, loaded by the popup registry as the main window loads it, for
// the fixture's Bitcoin wallet names the coin and its network, shows the
// wallet's address and name, and fills its fees once the real transaction
// model has the unspent outputs; the ERC-20 token's form names the token on
// Ethereum; the view-only copy of the device is refused.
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

    TSValueFiat {
        id: fiatScratch
    }

    SignalSpy {
        id: resolved
        target: TSWallets
        signalName: "nameResolved"
    }

    TestCase {
        id: testCase
        name: "SendFormReal"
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

        function test_a_bitcoin() {
            openFor(TSInfo.WT_bitCoin, btcAddress)
            compare(Globals.popups["send2"], form)
            compare(form.parts.titleNew.titleText, "Send")
            compare(form.parts.titleNew.titleUpperText, "BTC")
            compare(form.parts.titleNew.titleBottomText, Globals.parentNetwork(TSInfo.WT_bitCoin))
            verify(form.parts.titleNew.titleBottomText !== "")
            compare(form.parts.addressFrom.text, "From: " + btcAddress + "\n(Savings)")
            compare(form.parts.warning.text, "Please only send to BTC addresses!<br>")
            // The unspent outputs come from the services, and with them the
            // fees of the model's table.
            tryVerify(() => form.fees.hasUnspent, 90000, "the unspent outputs in")
            form.parts.amtField.changeValueTo("0.5")
            tryVerify(() => TSApplication.compare256(form.fees.high.number, 0) > 0, 90000, "the fees in")
            verify(TSApplication.compare256(form.fees.low.number, form.fees.high.number) < 0)
            compare(form.fees.feeHasError, false)
            // The fee's fiat value, at the scene's price (in dollars), is
            // one figure in one format in the fee box and in the summary
            // under it. It follows the prices while the form is open: a
            // currency the scene has no price for reads "N/A", and the
            // dollars chosen again their figure. Before, the fee's figure
            // kept what it read first, so "N/A" stayed when the price came
            // after the fee.
            const summary = findChild(form, "totalAmountContainer")
            const choose = function (code) {
                const fiatRow = TSFiatCurrencies.indexOf("shortName", code)
                verify(fiatRow >= 0, code)
                TSFiatCurrencies.selectFiat(TSFiatCurrencies.dataFromRow(fiatRow, "type"))
                AppSettings.selectedFiatMultiplier = TSFiatCurrencies.dataFromRow(fiatRow, "multiplier")
                AppSettings.selectedFiatSymbol = TSFiatCurrencies.dataFromRow(fiatRow, "symbol")
                AppSettings.selectedFiatTicker = code
            }
            choose("GBP")
            tryCompare(summary, "feeAmountFiat", "N/A", 90000)
            choose("USD")
            tryVerify(function () {
                fiatScratch.number = TSFiatCurrencies.fiatValue(TSInfo.WT_bitCoin, form.vars.totalTransactionFee.number)
                return fiatScratch.stringNullFiatFormatted !== "N/A"
            }, 90000, "the dollar price of bitcoin")
            tryCompare(summary, "feeAmountFiat", fiatScratch.stringNullFiatFormatted, 90000)
            compare(findChild(form, "lower").text, "(" + summary.feeAmountFiat + ")")
            close()
        }

        function test_b_token() {
            tryVerify(() => typeOf("ZRX") !== -1, 90000, "the token listed")
            const zrx = typeOf("ZRX")
            const row = openFor(zrx, ethAddress)
            compare(form.parts.titleNew.titleUpperText, "ZRX")
            compare(form.parts.titleNew.titleBottomText, "Ethereum")
            compare(form.init.isToken, true)
            compare(form.parts.addressFrom.text,
                    "From: " + Globals.decorateAddress(TSWallets.dataFromRow(row, "displayName")) + "\n(Ether)")
            close()
        }

        // A name the name service does not know is not found, in the
        // service's own shape: the network is not told as failing.
        function test_d_unknownName() {
            resolved.clear()
            const failedEthereum = () => TSApplication.failedCurrencies.filter(
                                       f => f.walletType === TSInfo.WT_ethereum)
            compare(failedEthereum().length, 0)
            TSWallets.resolveName(TSInfo.WT_ethereum, "nobody-known.eth")
            tryCompare(resolved, "count", 1, 90000)
            compare(resolved.signalArguments[0][0], TSInfo.EC_REFERENCED_DATA_NOT_FOUND)
            compare(resolved.signalArguments[0][2], "nobody-known.eth")
            // The gateway tells the network's state right after the reply;
            // a second lookup's reply comes after that report.
            TSWallets.resolveName(TSInfo.WT_ethereum, "nobody-else.eth")
            tryCompare(resolved, "count", 2, 90000)
            compare(failedEthereum().length, 0)
        }

        function test_c_viewOnlyCopy() {
            Globals.isViewOnlyMode = true
            const row = selectWallet(realScene.viewOnlyDevice, TSInfo.WT_bitCoin, btcAddress)
            Globals.popupGeneric("send2", {query: {reason: "Send"}, queryAddress: btcAddress, queryAmount: "150000000"})
            tryCompare(form, "visible", false, 90000)
            const alert = Globals.popups["alert"]
            tryVerify(() => alert && alert.callsOf("show").length === 1, 90000, "the alert shown")
            compare(alert.callsOf("show")[0].args[0].titleText, "ERROR")
            compare(alert.callsOf("show")[0].args[0].bodyText, "This function is not available in View only mode!")
            Globals.isViewOnlyMode = false
        }
    }
}
