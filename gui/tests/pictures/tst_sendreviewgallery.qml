import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness
import "../sendreview"

// The transaction review on the dark theme as its two openers show it: the
// device review of a Bitcoin send (inverted, no buttons) and the exchange
// review with its terms agreement, Confirm and Cancel, and the offer's
// countdown. With TS_SHOT_DIR set the pictures are kept.
Item {
    id: top
    width: 800
    height: 1000

    ReviewFixture {
        id: fx
        pictures: true
    }

    GalleryCase {
        id: testCase
        name: "SendReviewGallery"

        function initTestCase() {
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("dark"))
            TestSupport.clearNetworkRequests()
        }

        function init() {
            fx.reset()
        }

        function cleanup() {
            fx.clear(testCase)
        }

        function cleanupTestCase() {
            parkMouse(fx.frame.contentItem)
            fx.frame.visible = false
            compare(TestSupport.networkRequests(), [])
        }

        function shot(name, config) {
            const review = fx.openShown(testCase, config)
            tryCompare(review, "opacity", 1, 90000)
            wait(300)
            TestSupport.waitForFrame(fx.frame.contentItem)
            const image = grabImage(fx.frame.contentItem)
            keep(image, "sendreview_" + name)
            return image
        }

        function has(image, item, colour, tolerance) {
            return item.visible && areaHas(image, fx.frame.contentItem, item, colour,
                                           tolerance === undefined ? 0.12 : tolerance)
        }

        function test_a_deviceReview() {
            const address = "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH"
            const image = shot("device", fx.deviceConfig({
                queryDisplayAddress: address, fromUserData: "Savings", destinationAddress: "1A1zP1eP5QGefi2DMPTfTL5SLmv7DivfNa",
                sendAmtSubtractedMinFormattted: "0.1", totalTransactionFee: "0.0000452", targetWalletTicker: "BTC",
                gweiCostString: "5"}))
            const panel = fx.part("bgWhiteRect")
            verify(has(image, panel, Colors.popupinvertedbg, 0.03), "the inverted panel")
            verify(has(image, fx.find(fx.row(4), "titleText"), Colors.white, 0.2), "the source's title")
            verify(has(image, fx.find(fx.row(11), "valueText"), Colors.white, 0.2), "the recipient")
            verify(has(image, fx.find(fx.row(27), "valueText"), Colors.white, 0.2), "the fee")
            verify(has(image, fx.part("title"), Colors.highlightText, 0.15), "the title")
            compare(fx.shownRows(), [4, 11, 20, 27])
            verify(!fx.part("formButtons").visible)
        }

        // A site's Solana transaction that pays two recipients: each with
        // its amount a line of the To row, the memo its own row, the sum
        // the amount.
        function test_a_solanaSitePayments() {
            fx.select(TSInfo.WT_solana, "SOL")
            TSTransactionParameters.solana.type = TSInfo.SF_CustomInstructions
            TSTransactionParameters.solana.siteTransfer = true
            const image = shot("solana-site-payments", fx.deviceConfig({
                queryDisplayAddress: "6x5SYnLroiN7WYq8NQYU9KHcH4YjpBbwpUfVu3EB7ieH", destinationAddress: "",
                siteTransfers: [{recipient: "9xQeWvG816bUx9EPjHmaT23yvVM2ZWbrrpZb9PusVFin", amount: "1.234567891"},
                                {recipient: "A8BSuJzX84cxEuL8tsY5dPe9eCEhvhjrj8qk2Cu42ue8", amount: "0.1"}],
                hasMemo: true, destinationTag: "order 7", sendAmtSubtractedMinFormattted: "1.334567891",
                totalTransactionFee: "0.000005", targetWalletTicker: "SOL", walletConnect: true}))
            compare(fx.shownRows(), [4, 11, 19, 20, 27])
            verify(has(image, fx.find(fx.row(11), "valueText"), Colors.white, 0.2), "the transfers")
            verify(has(image, fx.find(fx.row(19), "valueText"), Colors.white, 0.2), "the memo")
            TSTransactionParameters.resetAll()
        }

        // A delegation that registers its stake key names the deposit it
        // pays beside the fee.
        function test_a_delegationReview() {
            Globals.selectWallet(TSInfo.WT_cardano, true, true)
            TSTransactionParameters.cardano.delegation = TSInfo.DT_Register | TSInfo.DT_Delegate
            TSTransactionParameters.cardano.fee = fx.amount("191109")
            const image = shot("delegation", fx.deviceConfig({
                queryDisplayAddress: "addr1qxy", destinationAddress: "addr1qxy", sendAmtSubtractedMinFormattted: "0",
                delegating: "delegating", delegatingAction: "delegating", registerAddress: "stake1u9",
                poolInfo: "pool1abc", targetWalletTicker: "ADA", keyDeposit: "2"}))
            compare(fx.shownRows(), [4, 14, 16, 27, 30])
            compare(fx.row(30).value, "2 ADA")
            compare(fx.row(27).value, "0.191109 ADA")
            verify(has(image, fx.find(fx.row(30), "valueText"), Colors.white, 0.2), "the deposit")
            TSTransactionParameters.cardano.delegation = 0
        }

        function test_b_exchangeReview() {
            // Offscreen, the software renderer's grab of a popup shown a second
            // time still holds its first showing; the run on a display draws
            // and checks this picture.
            if (GraphicsInfo.api === GraphicsInfo.Software)
                skip("a popup shown again grabs stale on the software renderer")
            const image = shot("exchange", fx.exchangeConfig({
                exchangeFeeTotal: "0.0000452 BTC", exchangeFeeTotalFiat: "2.71 USD", exchangeKYCRequired: true,
                exchangeIsFixed: false, exchangeExpirationTime: new Date(fx.now + 754000),
                destinationUserData: "Ether"}))
            const panel = fx.part("bgWhiteRect")
            verify(has(image, panel, Colors.popup, 0.03), "the panel")
            compare(fx.row(34).value, "12:34 left")
            verify(has(image, fx.find(fx.row(34), "valueText"), Colors.white, 0.2), "the countdown")
            verify(has(image, fx.find(fx.row(18), "valueText"), Colors.white, 0.2), "the amount received")
            verify(has(image, fx.part("agreeText"), Colors.highlightText, 0.2), "the terms link")
            verify(has(image, fx.part("agreeText"), Colors.white, 0.2), "the agreement's words")
            verify(has(image, fx.find(fx.part("confirmButton"), "cancelButton"), Colors.buttonGray, 0.1), "Cancel")
            verify(fx.part("agreed").visible)
        }

        // At 1366 x 768 the review is scaled to 0.71 with the window: the
        // exchange's titles name each side by its ticker, and by the
        // exchange's own name of the currency where it gave one, never by an
        // address or by empty brackets; its amounts and the offer's time
        // read as written.
        function test_c_exchangeSmallWindow_data() {
            return [
                {tag: "no names from the exchange", fromName: "", toName: "",
                 titles: {4: "FromBTC:", 5: "FromamountBTC:", 11: "ToETH:", 18: "ToamountETH:"}},
                {tag: "the exchange's name of the bought currency", fromName: "", toName: "eth",
                 titles: {4: "FromBTC:", 11: "ToETH(eth):", 18: "ToamountETH(eth):"}}
            ]
        }

        function test_c_exchangeSmallWindow(data) {
            if (GraphicsInfo.api === GraphicsInfo.Software)
                skip("the software renderer scales text its own way")
            fx.frame.width = 1366
            fx.frame.height = 768
            fx.frame.host.scaler.scale = Math.min(1, 768 / 900, 1366 / 1920)
            const image = shot("exchange-1366-" + data.tag.replace(/[' ]+/g, "-"), fx.exchangeConfig({
                fromTypeExchange: data.fromName, toTypeExchange: data.toName, exchangeFeeTotal: "0.0000452 BTC",
                exchangeFeeTotalFiat: "2.71 USD", exchangeIsFixed: true, sendAmtSubtractedMinFormattted: "0.191109",
                exchangeToAmountStringFormatted: "2.191109", exchangeExpirationTime: new Date(fx.now + 754000)}))
            const letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ():"
            for (const n in data.titles)
                compare(readText(image, fx.frame.contentItem, fx.find(fx.row(n), "titleText"), letters).join(""),
                        data.titles[n], "the title of row " + n)
            const money = "0123456789.:()BTCUSDleft"
            const values = {5: "0.191109", 18: "2.191109", 33: "0.0000452BTC(2.71USD)", 34: "12:34left"}
            for (const n in values) {
                const text = fx.find(fx.row(n), "valueText")
                compare(readText(image, fx.frame.contentItem, text, money).join(""), values[n], "the value of row " + n)
            }
            compare(readText(image, fx.frame.contentItem, fx.find(fx.row(34), "titleText"), letters).join(""),
                    "Offervaliduntil:")
            fx.frame.host.scaler.scale = 1
            fx.frame.width = 800
            fx.frame.height = 1000
        }
    }
}
