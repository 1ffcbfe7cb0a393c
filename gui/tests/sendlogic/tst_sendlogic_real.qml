import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// A scene on the real back end: the test form for the fixture's Bitcoin
// wallet asks the real transaction model for the wallet's unspent outputs,
// fills its fee map from the model's fee table once they are in, and the
// model's check of a transaction answers through the bridge's waiting
// callback (tests/README.md lists the fixture).
Item {
    id: top
    width: 800
    height: 1000

    readonly property string btcAddress: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH"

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

    TestCase {
        id: testCase
        name: "SendLogicReal"
        when: windowShown

        property var form: null
        property var status: []

        function typeOf(ticker) {
            const row = TSCurrencies.indexOf("shortName", ticker)
            return row < 0 ? -1 : TSCurrencies.dataFromRow(row, "type")
        }

        function initTestCase() {
            compare(realScene.problem, "")
            TSDevices.selectDevice(realScene.walletsDevice)
            Globals.selectedDevice = realScene.walletsDevice
            tryVerify(() => typeOf("BTC") !== -1 && TSWallets.findAddress(TSInfo.WT_bitCoin, btcAddress) >= 0, 90000,
                      "the Bitcoin wallet listed")
            frame.reset()
            form = frame.host.add(formComponent, "send2")
            frame.made = [form]
        }

        function cleanupTestCase() {
            frame.clear()
        }

        // The fees the model computes from the outputs and the fee rates.
        function test_a_feeMapFromTheModel() {
            // As the wallet view selects it: the currency model fetches its
            // fee ranges.
            Globals.selectWallet(TSInfo.WT_bitCoin, true)
            Globals.popupGeneric("send2", {query: {reason: "Send"}, queryAddress: btcAddress, queryAmount: "150000000"})
            tryVerify(() => form.isFullyShown && form.isWindowInitialized, 90000)
            compare(form.init.showTitle(), "Send")
            compare(form.queryDisplayAddress, btcAddress)
            // The unspent outputs arrive, and with them the fees.
            tryVerify(() => form.fees.hasUnspent, 90000, "the unspent outputs in")
            // Fees for an amount that needs an input.
            form.parts.amtField.changeValueTo("0.5")
            tryVerify(() => TSApplication.compare256(form.fees.high.number, 0) > 0, 90000, "the fees in")
            const low = form.fees.low.number, recommended = form.fees.recommended.number, high = form.fees.high.number
            verify(TSApplication.compare256(low, recommended) <= 0)
            verify(TSApplication.compare256(recommended, high) <= 0)
            verify(TSApplication.compare256(low, high) < 0)
            // The model's own table for the same request.
            const asked = TSTransactions.feeForAmount(Globals.selectedDevice, TSInfo.WT_bitCoin, btcAddress,
                                                      form.vars.sendAmtTSValue.number, TSInfo.DT_None)
            compare(asked.valid, 1)
            compare(TSApplication.compare256(asked.low, low), 0)
            compare(TSApplication.compare256(asked.recommended, recommended), 0)
            compare(TSApplication.compare256(asked.high, high), 0)
            compare(form.fees.feeHasError, false)
            compare(form.hideAsSoonAsVisible, false)
        }

        // The model checks no balance: an amount above the wallet's is
        // passed on as the model answers it, and the form's amount check
        // marks it; a currency the model does not know is its error status.
        function test_b_checkThroughTheBridge() {
            const amount = form.vars.sendAmtTSValue
            form.parts.amtField.changeValueTo("2")
            compare(form.vars.totalAmountWithFee.tooMuch, true)
            compare(findChild(form.parts.amtField, "errorField").text,
                    "Error: You currently only have 1.5 BTC available to send from this wallet.")
            status = []
            generator.transactionCheck(Globals.selectedDevice, TSInfo.WT_bitCoin, btcAddress, amount.number,
                                       "1A1zP1eP5QGefi2DMPTfTL5SLmv7DivfNa", form.vars.transactionCost.number,
                                       form.vars.feeCount128.number, "",
                                       function (answer) { testCase.status = testCase.status.concat([answer]) })
            tryCompare(testCase, "status", [TSInfo.TE_noError], 90000)
            generator.transactionCheck(Globals.selectedDevice, 0x7fffff00, btcAddress, amount.number,
                                       "1A1zP1eP5QGefi2DMPTfTL5SLmv7DivfNa", form.vars.transactionCost.number,
                                       form.vars.feeCount128.number, "",
                                       function (answer) { testCase.status = testCase.status.concat([answer]) })
            tryCompare(testCase, "status", [TSInfo.TE_noError, TSInfo.TE_unknownCurrency], 90000)
        }
    }
}
