import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness
import "../sendform"

// The send form's fee slider and summary as each family shows them: an
// Ethereum send in Gwei, a Polkadot tip, Cardano's fixed fee with the
// additional funds a token needs, and an exchange with its quote. With
// TS_SHOT_DIR set the pictures are kept.
Item {
    id: top
    width: 800
    height: 1000

    FormFixture {
        id: fx
        pictures: true
    }

    // What the summary reads: the send form's `init`.
    property var init: ({walletConnect: false, isToken: false})

    // Two summaries as a laptop's 1366 x 768 draws the form: the program's
    // layout scaled to 0.71, in the form's column.
    Rectangle {
        id: laptop
        visible: false
        width: 360
        height: 300
        color: Colors.popup

        Column {
            x: 14
            y: 14
            width: 460
            spacing: 30
            scale: Math.min(1, 768 / 900, 1366 / 1920)
            transformOrigin: Item.TopLeft

            TotalAmountContainer {
                id: laptopSend
                width: parent.width
            }
            TotalAmountContainer {
                id: laptopExchange
                width: parent.width
                isExchange: true
                totalString: "From"
                exchangeString: "To"
            }
        }
    }

    GalleryCase {
        id: testCase
        name: "SendFeesGallery"

        function initTestCase() {
            // The themes write into the colours the form reads, so that a
            // theme's texts are weighed on its own grounds.
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("dark"))
            TestSupport.clearNetworkRequests()
            fx.reset()
            TSTransactionParameters.ethereum.currencyTicker = "ETH"
            TSWallets.setRows(fx.walletRows().map(row => Object.assign({hidden: false}, row)))
        }

        function cleanupTestCase() {
            parkMouse(fx.frame.contentItem)
            fx.clear()
            fx.frame.visible = false
        }

        function cleanup() {
            laptop.visible = false
            Globals.pixelScaleFactor = 1
            Globals.scaleRatio = 1
        }

        function setFees(low, recommended, high) {
            fx.form.fees.feeMap = {low: fx.amount(low), recommended: fx.amount(recommended), high: fx.amount(high),
                                   base: fx.amount("0"), valid: 1}
        }

        function shot(name, wallet, query, before) {
            fx.openShown(testCase, wallet, query)
            if (before)
                before()
            tryCompare(fx.form, "opacity", 1, 90000)
            wait(300)
            TestSupport.waitForFrame(fx.frame.contentItem)
            const image = grabImage(fx.frame.contentItem)
            keep(image, "sendfees_" + name)
            return image
        }

        function child(name) {
            return findChild(fx.form, name)
        }

        function has(image, item, colour, tolerance) {
            return item.visible && areaHas(image, fx.frame.contentItem, item, colour, tolerance === undefined ? 0.12
                                                                                                           : tolerance)
        }

        function test_a_evm() {
            const image = shot("evm", TSInfo.WT_ethereum, {reason: "Send"}, function () {
                setFees("1000000000", "2000000000", "5000000000")
                fx.part("amtField").changeValueTo("0" + Globals.localizedDecimal + "5")
                tryCompare(fx.part("transactionFeeSliderElement"), "isAvailable", true, 90000)
            })
            verify(has(image, child("feeSliderFrame"), Colors.searchBarBorder, 0.1), "the slider's frame")
            verify(has(image, child("higher"), Colors.transactionFeeText, 0.2), "the price in Gwei")
            verify(has(image, findChild(child("totalAmountContainer"), "amt"), Colors.white, 0.2), "the total")
            compare(child("higher").text, "2 Gwei")
            compare(child("feeSliderLabel").text, "Gas price")
            verify(has(image, child("feeSliderLabel"), Colors.transactionFeeText, 0.2), "the slider's label")
            // The chosen speed keeps its colour.
            compare(findChild(child("trxCostSlider"), "centerLabel").color, Colors.green)
            verify(has(image, findChild(child("trxCostSlider"), "centerLabel"), Colors.green, 0.2), "Normal")
            fx.close(testCase)
        }

        // At 1366 x 768 the form is scaled to 0.71 with the window: the gas
        // price reads with its point ("2.2 Gwei" read "22 Gwei").
        function test_e_smallWindow() {
            if (GraphicsInfo.api === GraphicsInfo.Software)
                skip("the software renderer scales text its own way")
            fx.frame.width = 1366
            fx.frame.height = 768
            const image = shot("evm-1366", TSInfo.WT_ethereum, {reason: "Send"}, function () {
                fx.frame.host.scaler.scale = Math.min(1, 768 / 900, 1366 / 1920)
                setFees("1000000000", "2200000000", "5000000000")
                fx.part("amtField").changeValueTo("0" + Globals.localizedDecimal + "5")
                tryCompare(fx.part("transactionFeeSliderElement"), "isAvailable", true, 90000)
            })
            compare(child("higher").text, "2.2 Gwei")
            compare(readText(image, fx.frame.contentItem, child("higher"), "0123456789.,Gwei"), ["2.2Gwei"])
            // Under the pointer the price gives way to the way to manual
            // fees, at its size, inside the form, on the form's ground in
            // every theme (10 pixels were drawn 7 high).
            const manual = child("manualTextTitile")
            mouseMove(child("manualModeMouse"))
            tryCompare(child("manualModeOverlay"), "opacity", 1, 90000)
            TestSupport.waitForFrame(fx.frame.contentItem)
            const hovered = grabImage(fx.frame.contentItem)
            keep(hovered, "sendfees_evm-1366-manual")
            compare(manual.font.pixelSize, 14)
            compare(manual.lineCount, 1)
            const form = child("transactionFeeSliderElement")
            verify(manual.mapToItem(form, 0, 0).x >= 0 && manual.mapToItem(form, manual.width, 0).x <= form.width,
                   "inside the form")
            compare(readText(hovered, fx.frame.contentItem, manual, "abcdefghijklmnopqrstuvwxyzS"),
                    ["Switchtomanualfees"])
            for (const theme of ["dark", "light", "classic"]) {
                verify(TSThemes.selectKey(theme))
                const ratio = contrast(manual.color, Colors.popup)
                verify(ratio >= 4.5, theme + ": " + ratio.toFixed(2) + " to 1")
            }
            verify(TSThemes.selectKey("dark"))
            parkMouse(fx.frame.contentItem)
            tryCompare(child("valueTitle"), "opacity", 1, 90000)
            // The fee, its fiat value and the slider's label read on the
            // slider's frame and on the form around it in every theme (the
            // network grey was 4.2 to 1 on the dark form).
            for (const theme of ["dark", "light", "classic"]) {
                verify(TSThemes.selectKey(theme))
                if (theme === "light") {
                    TestSupport.waitForFrame(fx.frame.contentItem)
                    keep(grabImage(fx.frame.contentItem), "sendfees_evm-1366-light")
                }
                for (const name of ["higher", "lower", "feeSliderLabel"]) {
                    for (const ground of [Colors.transactionBG, Colors.popup]) {
                        const ratio = contrast(child(name).color, ground)
                        verify(ratio >= 4.5, theme + ", " + name + ": " + ratio.toFixed(2) + " to 1")
                    }
                }
            }
            verify(TSThemes.selectKey("dark"))
            fx.close(testCase)
            fx.frame.host.scaler.scale = 1
            fx.frame.width = 800
            fx.frame.height = 1000
        }

        // On a laptop's screen the summary's totals read with their points
        // at every text zoom, where "2.191109 ADA" read "2191109 ADA", "1.5
        // ZRX" "15 ZRX" and "0.1000127 BTC" "0,1000127 BTC"; the fee lines too
        // once the zoom has made them 14 pixels. Each figure is read at both
        // of the reader's enlargements, whole at one at least, as the form's
        // figures are read, and with its point at both: one at which a point
        // happens to survive passes no figure that the other loses it in.
        function test_f_laptopFigures_data() {
            const rows = []
            for (const zoom of [1, 1.25, 1.5]) {
                for (const amount of ["2.191109 ADA", "11.46786 ADA", "1.5 ZRX", "0.1000127 BTC"])
                    rows.push({tag: amount + " at " + zoom, zoom: zoom, amount: amount})
            }
            return rows
        }

        function test_f_laptopFigures(data) {
            if (GraphicsInfo.api === GraphicsInfo.Software)
                skip("the software renderer scales text its own way")
            Globals.scaleRatio = Math.min(1, 768 / 900, 1366 / 1920)
            Globals.pixelScaleFactor = data.zoom
            for (const summary of [laptopSend, laptopExchange]) {
                summary.totalAmountCrypto = data.amount
                summary.totalAmountFiat = "$2.71"
                summary.feeAmountCrypto = data.amount
                summary.feeAmountFiat = "$2.71"
            }
            laptopExchange.exchangeAmountCrypto = data.amount
            laptop.visible = true
            TestSupport.waitForFrame(laptop)
            const image = grabImage(laptop)
            keep(image, "sendfees_laptop-figures-" + data.amount.replace(/[ .]/g, "-") + "-" + data.zoom)
            const letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.,()$"
            const misread = []
            const figures = [[laptopSend, "amt"], [laptopSend, "totalFiat"], [laptopExchange, "amt"],
                             [laptopExchange, "exchangeAmount"]]
            if (data.zoom === 1.5)
                figures.push([laptopSend, "feeAmount"], [laptopExchange, "exchangeFeeAmount"])
            // The points and commas of a text, in order: what a reader
            // must not lose or change.
            const marks = function (text) { return text.replace(/[^.,]/g, "") }
            for (const [summary, name] of figures) {
                const figure = findChild(summary, name)
                verify(figure.visible, name + " shown")
                const written = figure.text.replace(/\s/g, "")
                const reads = [3, 4].map(function (times) {
                    return readContent(image, laptop, figure, letters, times).join("")
                })
                if (reads.indexOf(written) < 0 || reads.some(function (read) { return marks(read) !== marks(written) }))
                    misread.push((summary === laptopSend ? "send's " : "exchange's ") + name + " ("
                                 + figure.font.pixelSize + " pixels) read " + reads.join(" and "))
            }
            verify(misread.length === 0, misread.join("; "))
        }

        function test_b_polkadot() {
            const image = shot("polkadot", TSInfo.WT_polkadot, {reason: "Send"}, function () {
                setFees("10000000", "20000000", "30000000")
                fx.part("amtField").changeValueTo("1")
                tryCompare(fx.part("transactionFeeSliderElement"), "isAvailable", true, 90000)
            })
            verify(has(image, child("higher"), Colors.transactionFeeText, 0.2), "the tip")
            verify(has(image, child("lower"), Colors.transactionFeeText, 0.2), "the tip's fiat value")
            verify(TSThemes.selectKey("light"))
            TestSupport.waitForFrame(fx.frame.contentItem)
            const light = grabImage(fx.frame.contentItem)
            keep(light, "sendfees_polkadot-light")
            verify(has(light, child("higher"), Colors.transactionFeeText, 0.2), "the tip, light")
            verify(has(light, child("feeSliderLabel"), Colors.transactionFeeText, 0.2), "the slider's label, light")
            verify(TSThemes.selectKey("dark"))
            compare(child("feeSliderLabel").text, "Transaction tip")
            verify(has(image, findChild(child("totalAmountContainer"), "text2"), Colors.transactionFeeText, 0.2),
                   "Approximate fee")
            fx.close(testCase)
        }

        function test_c_cardanoFixed() {
            const image = shot("cardano", TSInfo.WT_cardano, {reason: "Send"}, function () {
                setFees("170000", "170000", "170000")
                fx.part("amtField").changeValueTo("2")
                fx.part("totalAmountContainer").cardanoAdditional = "1" + Globals.localizedDecimal + "2"
                tryCompare(fx.part("transactionFeeSliderElement"), "isAvailable", true, 90000)
            })
            compare(child("trxCostSlider").frozen, true)
            verify(has(image, findChild(child("totalAmountContainer"), "adaText"), Colors.white, 0.2),
                   "Additional funds needed")
            verify(has(image, child("trxCostSlider"), Colors.green, 0.2), "Fixed fee")
            fx.close(testCase)
        }

        function test_d_exchange() {
            const image = shot("exchange", TSInfo.WT_bitCoin,
                               {reason: "exchange", toCurrency: TSInfo.WT_ethereum, currencyIndex: 1,
                                minAmountStringMultiplied: "1000000", maxAmountStringMultiplied: "500000000",
                                exchangeOfferType: TSInfo.EOT_Fixed, exchangeRateStringMultiplied: "25000000000000000000"},
                               function () {
                setFees("1000", "2000", "5000")
                fx.part("amtField").changeValueTo("1")
            })
            const summary = child("totalAmountContainerExchange")
            compare(summary.exchangeAmountCrypto, "Loading live rate...")
            verify(has(image, findChild(summary, "text3"), Colors.white, 0.2), "To")
            verify(has(image, findChild(summary, "exchangeFeeAmount"), Colors.white, 0.2), "the fee")
            fx.close(testCase)
        }
    }
}
