import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness
import "../txdetails"

// A gallery of the transaction details on the dark theme: a pending sent
// Bitcoin transaction offering SPEED UP, an exchange with its id and both
// sides' transaction ids, a received NFT, and a transaction tagged as spam
// with its mark. Probed for the rocket's colour, the red mark, the green
// button and the panel; with TS_SHOT_DIR set the pictures are kept.
Item {
    id: top
    width: 200
    height: 100

    DetailsHost {
        id: host
        delayMs: 250
        keepPopups: false
    }

    GalleryCase {
        id: gallery
        name: "TransactionDetailsGallery"

        function initTestCase() {
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("dark"))
            AppSettings.animationSpeedMultiplier = 0
            host.frame.activate()
        }

        function init() {
            host.setUp()
        }

        function cleanup() {
            parkMouse(host.frame.contentItem)
            host.hideAll()
            tryVerify(function () { return host.settled() }, 90000)
            host.tearDown()
            tryVerify(function () { return !Globals.popupActive }, 90000)
            host.frame.width = 1200
            host.frame.height = 900
        }

        function cleanupTestCase() {
            AppSettings.animationSpeedMultiplier = 1
            host.frame.visible = false
        }

        function part(name) {
            const found = findChild(host.details, name)
            verify(found, "no " + name)
            return found
        }

        function shown(query, name) {
            host.open(query)
            tryCompare(host.details, "shownCount", 1, 90000)
            tryCompare(host.details, "opacity", 1, 90000)
            tryCompare(part("trxTypeIconIndicator"), "status", Image.Ready, 90000)
            wait(300)
            TestSupport.waitForFrame(host.frame.contentItem)
            const image = grabImage(host.frame.contentItem)
            keep(image, name)
            // The panel in the popup colour, left of the title.
            const panel = host.details.contentRect
            const corner = panel.mapToItem(host.frame.contentItem, 40, 40)
            probe(image, corner.x, corner.y, Colors.popup)
            return image
        }

        function test_a_pendingSentWithSpeedup() {
            const query = host.queryOf([host.btcRow({memo: "rent for March", description: "Flat 4B"})], 0)
            const image = shown(query, "txdetails-speedup")
            verify(part("fulltransactionStatus").visible)
            verify(areaHas(image, host.frame.contentItem, part("transactionSpeedup"), Colors.speedupIconColor, 0.1),
                   "SPEED UP in its colour")
            verify(areaHas(image, host.frame.contentItem, part("speedupAvailable2"), Colors.speedupIconColor, 0.1),
                   "the rocket in its colour")
            verify(areaHas(image, host.frame.contentItem, part("trxTypeIconIndicator"), Colors.yellowAlert, 0.1),
                   "the sent arrow")
            verify(areaHas(image, host.frame.contentItem, part("spamButton"), Colors.red, 0.05), "the red spam button")
        }

        function exchangeQuery() {
            return host.queryOf([host.btcRow({transactionType: TSInfo.TT_Exchange, status: TSInfo.TS_Finished,
                canSpeedup: false, exchangeInfo: {
                    status: TSInfo.ETS_Finished, fromType: TSInfo.WT_bitCoin, toType: TSInfo.WT_ethereum,
                    fromTicker: "BTC", toTicker: "ETH", fromMultiplier: host.queries.amount("100000000"),
                    toMultiplier: host.queries.amount("1000000000000000000"),
                    amountFrom: host.queries.amount("2500000"), amountTo: host.queries.amount("412000000000000000"),
                    fromAddress: host.btcAddress, toAddress: host.ethAddress, exchangeTxId: "gx7k2m9q4p",
                    exchangeId: "", offerType: TSInfo.EOT_Floating,
                    payinTxId: "f4c1" + "0".repeat(56) + "9a2e", payoutTxId: "0x77ab" + "1".repeat(56) + "c3d0"}})],
                0)
        }

        function test_b_exchange() {
            host.select(TSInfo.WT_bitCoin)
            shown(exchangeQuery(), "txdetails-exchange")
            compare(part("txidLabel").text, "Exchange ID")
            compare(part("exchangeToAmountTitle").text, "To approx. amount (ETH)")
            verify(findChild(part("leftPerson"), "txHash").visible)
            verify(findChild(part("rightPerson"), "txHash").visible)
        }

        function test_c_receivedNft() {
            host.select(TSInfo.WT_ethereum)
            const query = host.queryOf([host.btcRow({walletType: TSInfo.WT_ethereum,
                transactionType: TSInfo.TT_TransferFunction, transactionDirection: TSInfo.TD_Received,
                status: TSInfo.TS_Finished, canSpeedup: false, from: host.outsideEth, to: host.ethAddress,
                amount: host.queries.amount("4711"), totalFee: host.queries.amount("52000000000000"),
                extraInfo: {contract: host.tokenContract, "function": 1},
                hash: "5c504ed432cb51138bcf09aa5e8a410dd4a1e204ef84bfed1be16dfba1b22060"})], 0)
            const image = shown(query, "txdetails-nft")
            compare(part("tokenID").text, "0x1267")
            verify(areaHas(image, host.frame.contentItem, part("trxTypeIconIndicator"), Colors.neoBlue, 0.1),
                   "the received arrow")
        }

        // The smallest window a laptop gives (1366 x 768) scales the popups
        // to 0.71: every digit and letter of the amounts, the ids and the
        // addresses still reads as written (thin strokes dropped out, an 8
        // read 0, a digit of the fee went).
        function test_e_smallWindow() {
            // The software renderer, which the program does not draw with,
            // sets the scaled text closer than OpenGL does (a "11" touches);
            // the run on a display reads what users see.
            if (GraphicsInfo.api === GraphicsInfo.Software)
                skip("the software renderer scales text its own way")
            host.frame.width = 1366
            host.frame.height = 768
            host.frame.host.scaler.scale = Math.min(1, 768 / 900, 1366 / 1920)
            host.select(TSInfo.WT_bitCoin)
            const image = shown(exchangeQuery(), "txdetails-exchange-1366")
            const grabbed = host.frame.contentItem
            // A point and a comma differ by a pixel or two that the reader
            // weighs by its own measure: both are read as a point.
            const amount = function (name) {
                return readText(image, grabbed, part(name), "0123456789.,()$").map(function (line) {
                    return line.replace(/,/g, ".")
                })
            }
            compare(amount("trxAmount"), ["0.025", "(1.500.00$)"])
            compare(amount("toAmountValue"), ["0.412"])
            compare(amount("feeAmount"), ["0.0000113", "(0.67$)"])
            compare(readText(image, grabbed, part("txIDText"), "abcdefghijklmnopqrstuvwxyz0123456789"), ["gx7k2m9q4p"])
            // An address is cut in its middle; its start, where a user checks
            // it, reads as written (12 grey pixels read "teN4" for "tcN4").
            // The font's zero is round: the reader may take it for an O,
            // which no hexadecimal address holds.
            const eth = readText(image, grabbed, findChild(part("rightPerson"), "addressText"),
                                 "0123456789abcdefxO.").join("").replace(/O/g, "0")
            compare(eth.split(".")[0], "0x5aaeb605")
            // The parties' addresses and transaction ids stand out from the
            // panel as its values do (they were grey, 3.9 to 1).
            const texts = [findChild(part("leftPerson"), "addressText"), findChild(part("leftPerson"), "hashValue")]
            for (let i = 0; i < texts.length; ++i)
                verify(contrast(texts[i].color, Colors.popup) >= 4.5, texts[i].objectName)
        }

        // With the keyboard: the exchange's own address and the pay-in id
        // each in its ring with the copy offered above it, and SPEED UP in
        // its ring.
        function keyboardShot(name, stop) {
            host.frame.requestActivate()
            tryVerify(function () { return host.frame.active }, 90000)
            stop.forceActiveFocus(Qt.TabFocusReason)
            tryVerify(function () { return findChild(stop, "focusRing").visible }, 90000)
            wait(300)
            TestSupport.waitForFrame(host.frame.contentItem)
            const image = grabImage(host.frame.contentItem)
            keep(image, name)
            verify(areaHas(image, host.frame.contentItem, findChild(stop, "focusRing"), Colors.white, 0.1), "the ring")
            stop.focus = false
            return image
        }

        function test_f_keyboard() {
            host.select(TSInfo.WT_bitCoin)
            shown(exchangeQuery(), "txdetails-exchange")
            keyboardShot("txdetails-exchange-keyboard-address",
                         findChild(part("leftPerson"), "addressTextArea"))
            keyboardShot("txdetails-exchange-keyboard-id", findChild(part("rightPerson"), "hashValueMouse"))
            keyboardShot("txdetails-exchange-keyboard-exchangeid", part("trxHashMouse"))
        }

        function test_g_speedupKeyboard() {
            const query = host.queryOf([host.btcRow({})], 0)
            shown(query, "txdetails-speedup")
            keyboardShot("txdetails-speedup-keyboard", part("speedupMouse"))
        }

        function test_d_spamTagged() {
            const query = host.queryOf([host.btcRow({tag: "spam", status: TSInfo.TS_Finished, canSpeedup: false,
                transactionDirection: TSInfo.TD_Received, from: host.outsideBtc, to: host.btcAddress,
                amount: host.queries.amount("546")})], 0)
            const image = shown(query, "txdetails-spam")
            verify(part("spamMark").visible)
            verify(areaHas(image, host.frame.contentItem, part("spamMark"), Colors.red, 0.1), "the red SPAM mark")
            verify(areaHas(image, host.frame.contentItem, part("spamButton"), Colors.green, 0.05), "the green button")
        }
    }
}
