import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import "../sendform"
import harness

// The fee slider and the summary on their own, in a scope that offers
// what the send form offers them: `init`, `vars` and the manual-fee box.
Item {
    id: top
    width: 800
    height: 600

    property var init: ({walletConnect: false, isToken: false})

    FormFixture {
        id: fx
    }

    Item {
        id: manualMode
        property bool checked: false
    }

    Item {
        id: vars
        property TSValue totalTransactionFee: TSValue {}
    }

    QtObject {
        id: feeMap
        property bool feeHasError: false
        property TSValue low: TSValueCrypto { stringMultiplied: "1000" }
        property TSValue recommended: TSValueCrypto { stringMultiplied: "2000" }
        property TSValue high: TSValueCrypto { stringMultiplied: "5000" }
    }

    TransactionFeeSlider {
        id: slider
        y: 40
        width: 550
        height: 33
        feeMap: feeMap
    }

    TotalAmountContainer {
        id: summary
        y: 200
        width: 550
    }

    SignalSpy { id: valueSpy; target: slider; signalName: "valueChanged" }
    SignalSpy { id: deploySpy; target: slider; signalName: "manualModeDeploy" }
    SignalSpy { id: shownSpy; target: slider; signalName: "badInputShown" }
    SignalSpy { id: hiddenSpy; target: slider; signalName: "badInputHidden" }

    HarnessCase {
        id: testCase
        name: "SendFeesParts"
        when: windowShown

        function init() {
            fx.reset()
            Globals.selectWallet(TSInfo.WT_bitCoin, true, true)
            AppSettings.advancedMode = false
            manualMode.checked = false
            slider.readOnly = false
            top.init = {walletConnect: false, isToken: false}
            for (const spy of [valueSpy, deploySpy, shownSpy, hiddenSpy])
                spy.clear()
            summary.totalAmountCrypto = ""
            summary.totalAmountFiat = ""
            summary.feeAmountCrypto = ""
            summary.feeAmountFiat = ""
            summary.isExchange = false
            summary.exchangeAmountCrypto = ""
            summary.cardanoAdditional = ""
            summary.cardanoAdditionalFiat = ""
            summary.isTransfering = false
            summary.hideTotalString = false
        }

        function cleanup() {
            mouseMove(top, 790, 590)
            fx.clear()
            Globals.pixelScaleFactor = 1
            Globals.scaleRatio = 1
            slider.sendScreen3 = false
            slider.width = 550
            slider.height = 33
            const speeds = part("trxCostSlider")
            speeds.lowText = "Low"
            speeds.normalText = "Normal"
            speeds.highText = "High"
        }

        function part(name) {
            return findChild(slider, name)
        }

        // Every call announces itself, shown already or not.
        function test_badInputSignals() {
            slider.hideBadInput()
            slider.hideBadInput()
            compare(hiddenSpy.count, 2)
            slider.showBadInput("too low")
            slider.showBadInput("too low")
            compare(shownSpy.count, 2)
            compare(part("errorField").visible, true)
            compare(part("errorField").text, "Error: too low")
            slider.hideTooltip()
            compare(part("errorField").text, "Error: ")
            slider.hideBadInput()
            compare(part("errorField").visible, false)
            compare(slider.isInputBad(), false)
        }

        function test_manualLink_data() {
            return [
                {tag: "advanced mode off", advanced: false, readOnly: false, deploys: 0, tip: true},
                {tag: "advanced mode on", advanced: true, readOnly: false, deploys: 1, tip: false},
                {tag: "read-only", advanced: true, readOnly: true, deploys: 0, tip: false}
            ]
        }

        function test_manualLink(data) {
            AppSettings.advancedMode = data.advanced
            slider.readOnly = data.readOnly
            const label = part("rightLabel")
            mouseMove(label, label.width / 2, label.height / 2)
            tryCompare(part("manualModeOverlay"), "opacity", data.readOnly ? 0 : 1, 90000)
            click(label)
            compare(deploySpy.count, data.deploys)
            compare(findChild(slider, "advancedModeTooltip").showCondition, data.tip)
            compare(part("trxCostSlider").frozen, data.readOnly)
            compare(findChild(slider, "fixedFeeTooltip").showCondition, false)
        }

        // Manual mode hides the slider; its moves announce nothing then.
        function test_manualModeStopsValueChanged() {
            compare(slider.isAvailable, true)
            valueSpy.clear()
            Globals.moveSliderToPosition(2, "sendScreen")
            tryCompare(slider.trxSliderValue, "stringMultiplied", "5000", 90000)
            verify(valueSpy.count > 0)
            manualMode.checked = true
            compare(slider.visible, false)
            valueSpy.clear()
            slider.trxSliderValue.stringMultiplied = "1234"
            compare(valueSpy.count, 0)
            manualMode.checked = false
            compare(slider.visible, true)
            verify(valueSpy.count > 0, "shown again, the price counts again")
        }

        function test_captions() {
            compare(part("descItem").text, "Transaction fee")
            slider.hasGas = true
            compare(part("descItem").text, "Gas price")
            slider.hasGas = false
            slider.transactionCostGwei.stringMultiplied = "2000"
            compare(part("higher").text, "0.00002 BTC")
            verify(part("lower").text.startsWith("("))
        }

        // In the form's column on a laptop's screen each speed's name fits
        // its cell at every text zoom, in English and in a language whose
        // names run longer ("Normal" and "Niedrig" were drawn 53 pixels wide
        // in cells of 47 at 1.5), the slider clear of the fee beside it and
        // of the area that leads to manual fees; at 1 it keeps its 200.
        function test_speedNamesFitTheirCells_data() {
            const rows = []
            for (const zoom of [1, 1.25, 1.5]) {
                rows.push({tag: "English at " + zoom, zoom: zoom, names: ["Low", "Normal", "High"]})
                rows.push({tag: "German at " + zoom, zoom: zoom, names: ["Niedrig", "Normal", "Hoch"]})
            }
            return rows
        }

        function test_speedNamesFitTheirCells(data) {
            Globals.scaleRatio = 1366 / 1920
            Globals.pixelScaleFactor = data.zoom
            slider.sendScreen3 = true
            slider.width = 458
            slider.height = 33 * data.zoom
            slider.transactionCostGwei.stringMultiplied = "1"
            compare(part("higher").text, "0.00000001 BTC")
            const speeds = part("trxCostSlider")
            speeds.lowText = data.names[0]
            speeds.normalText = data.names[1]
            speeds.highText = data.names[2]
            for (const name of ["leftLabel", "centerLabel", "rightLabel"]) {
                const label = findChild(speeds, name)
                verify(label.contentWidth <= label.width + 0.5,
                       label.text + " is " + label.contentWidth + " wide in a cell of " + label.width)
            }
            const end = speeds.x + speeds.width
            const fee = part("valueTitle")
            verify(end + 10 <= fee.mapToItem(slider, 0, 0).x, "the slider ends at " + end + ", the fee begins at "
                   + fee.mapToItem(slider, 0, 0).x)
            verify(end <= fee.parent.x, "the way to manual fees begins at " + fee.parent.x + ", in the slider")
            verify(fee.parent.x + fee.parent.width <= slider.width, "the fee inside the form")
            if (data.zoom === 1)
                compare(speeds.width, 200)
        }

        function test_fontSizes_data() {
            return [
                {tag: "22 characters", amount: "1".repeat(16), big: 19, small: 14},
                {tag: "23 characters", amount: "1".repeat(17), big: 20, small: 18},
                {tag: "30 characters", amount: "1".repeat(24), big: 16, small: 14},
                // Never smaller than the smallest window reads.
                {tag: "48 characters", amount: "1".repeat(42), big: 15, small: 14},
                {tag: "an entity counts as written", amount: "&lt;" + "1".repeat(13), big: 20, small: 18}
            ]
        }

        function test_fontSizes(data) {
            summary.totalAmountCrypto = data.amount
            compare(findChild(summary, "text1").text, "Total:")
            compare(summary.fontSizeCalculated, data.big)
            compare(summary.fontSizeCalculatedSmall, data.small)
            summary.hideTotalString = true
            compare(summary.fontSizeCalculated, data.big, "counted while hidden")
            compare(findChild(summary, "row1").height, 0)
        }

        function test_rows() {
            // Nothing set: the total alone, no "()" and no fee row.
            compare(findChild(summary, "row1").visible, true)
            compare(findChild(summary, "totalFiat").visible, false)
            compare(findChild(summary, "row4").visible, false)
            summary.feeAmountCrypto = "0.0001 BTC"
            compare(findChild(summary, "row4").visible, true)
            compare(findChild(summary, "feeFiat").visible, false)
            compare(findChild(summary, "text2").text, "Fee:")
            summary.isExchange = true
            compare(findChild(summary, "row4").visible, false)
            compare(findChild(summary, "row5").visible, true)
            compare(findChild(summary, "exchangeFeeRow").visible, true)
            compare(findChild(summary, "exchangeFeeAmount").bold, true)
            // The relay fee shows for a transfer outside WalletConnect.
            summary.isTransfering = true
            compare(findChild(summary, "row2relayFee").visible, true)
            top.init = {walletConnect: true}
            compare(findChild(summary, "row2relayFee").visible, false)
            summary.hideRelayFee = false
            top.init = {walletConnect: false}
            compare(findChild(summary, "row2relayFee").visible, false)
            summary.hideRelayFee = true
        }

        // A figure that becomes shorter is as wide as its row lays it out:
        // "Loading live rate..." turning into "0.99 ETH" kept the longer
        // text's width as its own, wider than the box the row gave it.
        function test_shorterFigureFitsItsBox_data() {
            return [
                {tag: "total", property: "totalAmountCrypto", figure: "amt"},
                {tag: "total's fiat value", property: "totalAmountFiat", figure: "totalFiat"},
                {tag: "fee", property: "feeAmountCrypto", figure: "feeAmount"},
                {tag: "fee's fiat value", property: "feeAmountFiat", figure: "feeFiat"},
                {tag: "exchange's return", property: "exchangeAmountCrypto", figure: "exchangeAmount", exchange: true},
                {tag: "exchange's fee", property: "feeAmountCrypto", figure: "exchangeFeeAmount", exchange: true},
                {tag: "exchange fee's fiat value", property: "feeAmountFiat", figure: "exchangeFeeFiat",
                 exchange: true},
                {tag: "additional funds", property: "cardanoAdditional", figure: "amtADA", cardano: true}
            ]
        }

        function test_shorterFigureFitsItsBox(data) {
            if (data.cardano)
                Globals.selectWallet(TSInfo.WT_cardano, true, true)
            summary.isExchange = !!data.exchange
            const figure = findChild(summary, data.figure)
            summary[data.property] = "Loading live rate..."
            tryVerify(function () { return figure.visible && figure.width > 100 }, 90000, "the long text laid out")
            const wide = figure.width
            summary[data.property] = "0.99 ETH"
            tryVerify(function () { return figure.width < wide }, 90000, "the row gives the short text less room")
            verify(figure.contentWidth <= figure.width + 0.5, figure.contentWidth + " wide in a box of " + figure.width)
        }

        function test_cardanoAdditional() {
            Globals.selectWallet(TSInfo.WT_cardano, true, true)
            summary.cardanoAdditional = "0"
            compare(findChild(summary, "cardanoRow").visible, false)
            summary.cardanoAdditional = "1.2"
            compare(findChild(summary, "cardanoRow").visible, true)
            compare(findChild(summary, "amtADA").text, "1.2 ADA")
            compare(findChild(summary, "cardanoTooltip").context,
                    "Sending Cardano (tokens) currently requires 1.2 to be included in the transaction. This is required by Cardano protocol.")
            Globals.selectWallet(TSInfo.WT_bitCoin, true, true)
            compare(findChild(summary, "cardanoRow").visible, false)
        }
    }
}
