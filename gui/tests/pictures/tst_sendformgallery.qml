import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness
import "../sendform"

// The send form as its kinds open it: a Bitcoin send with the wallet's
// name, an exchange with its offer and target-wallet list, a Cardano
// delegation with its pool, and an NFT with its token id; a recipient with
// a blank in it shows its warning sign, one with an invisible character its
// line, and a long recipient reads whole.
// With TS_SHOT_DIR set the pictures are kept.
Item {
    id: top
    width: 800
    height: 1000

    FormFixture {
        id: fx
        pictures: true
    }

    GalleryCase {
        id: testCase
        name: "SendFormGallery"

        function initTestCase() {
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

        // What a failed test left behind: its form open, a small window.
        function cleanup() {
            if (fx.form && fx.form.visible)
                fx.close(testCase)
            TSApplication.clipboard = ""
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("dark"))
            Globals.pixelScaleFactor = 1
            fx.frame.host.scaler.scale = 1
            fx.frame.width = 800
            fx.frame.height = 1000
        }

        function shot(name, wallet, query, config, before) {
            fx.openShown(testCase, wallet, query, undefined, undefined, config)
            if (before)
                before()
            tryCompare(fx.form, "opacity", 1, 90000)
            wait(300)
            TestSupport.waitForFrame(fx.frame.contentItem)
            const image = grabImage(fx.frame.contentItem)
            keep(image, "sendform_" + name)
            return image
        }

        function has(image, item, colour, tolerance) {
            return item.visible && areaHas(image, fx.frame.contentItem, item, colour, tolerance === undefined ? 0.12
                                                                                                           : tolerance)
        }

        function test_a_send() {
            const image = shot("send", TSInfo.WT_bitCoin, {reason: "Send", walletName: "Savings"}, {}, function () {
                fx.part("toField").changeValueTo("1A1zP1eP5QGe fi2DMPTfTL5SLmv7DivfNa")
            })
            verify(has(image, fx.part("warning"), Colors.yellow), "the warning line in yellow")
            verify(has(image, fx.part("titleNew"), Colors.highlightText), "the title word")
            verify(has(image, fx.part("addressFrom"), Colors.transactionFeeText, 0.2), "the source line")
            verify(has(image, findChild(fx.part("toField"), "warningItem"), Colors.yellow), "the white-space sign")
            verify(has(image, findChild(fx.part("toField"), "errorField"), Colors.red), "the white-space error")
            fx.close(testCase)
        }

        // A recipient holding a mark that draws nothing says so in red under
        // the field, without the white-space sign.
        function test_a_invisibleMark() {
            const image = shot("invisible", TSInfo.WT_bitCoin, {reason: "Send", walletName: "Savings"}, {}, function () {
                fx.part("toField").changeValueTo("1A1zP1eP5QGefi2\u200bDMPTfTL5SLmv7DivfNa")
            })
            const error = findChild(fx.part("toField"), "errorField")
            verify(has(image, error, Colors.red), "the invisible-character error")
            verify(!findChild(fx.part("toField"), "warningItem").visible, "no white-space sign")
            compare(readText(image, fx.frame.contentItem, error,
                             "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz:."),
                    ["Error:Thisaddressholdsaninvisiblecharacter."])
            fx.close(testCase)
        }

        // A speed-up names its recipient from the address's start.
        function test_a_speedup() {
            const eth = "0x9d8A62f656a8d1615C1294fd71e9CFb3E4855A4F"
            shot("speedup", TSInfo.WT_ethereum, {reason: "speedup", txHash: "ab", destination: eth})
            const field = findChild(fx.part("toField"), "searchField")
            compare(field.text, eth)
            compare(field.positionToRectangle(0).x, 0)
            fx.close(testCase)
        }

        // An address reads whole in "Send To", from its start to its end,
        // left of the icons the field shows and of no others, at both window
        // sizes and in both themes, editable and read-only (a speed-up, a
        // WalletConnect request): at the field's own size on one line where
        // it fits there, as every 42-character hex one does (the digits, its
        // widest characters, too), else in two even halves (a Solana address
        // of 44 with its wide capitals, a P2WSH one of 62). The
        // reader reads it back at the smallest window (a bech32 address
        // holds g and 9, which it takes for one another in this face).
        function test_f_wholeAddress_data() {
            const eth = "0x9d8A62f656a8d1615C1294fd71e9CFb3E4855A4F"
            const wide = "0x3535353535353535353535353535353535353535"
            // BIP 173, test vectors: a P2WSH address.
            const p2wsh = "bc1qrp33g0q5c5txsp9arysrx4k6zdkfs4nce4xj0gdcccefvpysxf3qccfmv3"
            const sol = "9xQeWvG816bUx9EPjHmaT23yvVM2ZWbrrpZb9PusVFin"
            const send = function (to) { return {reason: "Send", sendToAddress: to} }
            const speedup = function (to) { return {reason: "speedup", txHash: "ab", destination: to} }
            const dapp = function (to) { return {reason: "WalletConnect", walletConnect: true, sendToAddress: to} }
            return [
                {tag: "send, 0x, 1366, dark", wallet: TSInfo.WT_ethereum, query: send(eth), small: true,
                 theme: "dark", lines: 1, read: true},
                {tag: "speed-up, 0x, 1366, light", wallet: TSInfo.WT_ethereum, query: speedup(eth), small: true,
                 theme: "light", lines: 1, read: true},
                {tag: "send, 0x35, 1366, dark", wallet: TSInfo.WT_ethereum, query: send(wide), small: true,
                 theme: "dark", lines: 1, read: true},
                {tag: "token, 0x35, 1366, light", wallet: fx.ercToken, query: send(wide), small: true,
                 theme: "light", lines: 1, read: true},
                {tag: "WalletConnect, 0x35, 1366, dark", wallet: TSInfo.WT_ethereum, query: dapp(wide), small: true,
                 theme: "dark", lines: 1, read: true},
                {tag: "send, P2WSH, 1366, light", wallet: TSInfo.WT_bitCoin, query: send(p2wsh), small: true,
                 theme: "light", lines: 2, read: true},
                {tag: "speed-up, P2WSH, 1920, dark", wallet: TSInfo.WT_bitCoin, query: speedup(p2wsh), small: false,
                 theme: "dark", lines: 2},
                {tag: "send, Solana, 1920, light", wallet: TSInfo.WT_solana, query: send(sol), small: false,
                 theme: "light", lines: 2},
                {tag: "WalletConnect, 0x35, 1920, light", wallet: TSInfo.WT_ethereum, query: dapp(wide), small: false,
                 theme: "light", lines: 1},
                {tag: "token, 0x35, 1920, dark", wallet: fx.ercToken, query: send(wide), small: false,
                 theme: "dark", lines: 1},
                {tag: "speed-up, 0x, 1920, dark", wallet: TSInfo.WT_ethereum, query: speedup(eth), small: false,
                 theme: "dark", lines: 1}
            ]
        }

        function test_f_wholeAddress(data) {
            if (data.small && GraphicsInfo.api === GraphicsInfo.Software)
                skip("the software renderer scales text its own way")
            fx.frame.width = data.small ? 1366 : 1920
            fx.frame.height = data.small ? 768 : 900
            fx.frame.host.scaler.scale = data.small ? Math.min(1, 768 / 900, 1366 / 1920) : 1
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey(data.theme))
            // The paste sign shows where the field takes input.
            TSApplication.clipboard = "x"
            const address = data.query.sendToAddress || data.query.destination
            const image = shot("address-" + data.tag.replace(/[, ]+/g, "-"), data.wallet, data.query)
            const frame = findChild(fx.part("toField"), "inputField")
            const field = findChild(frame, "searchField")
            compare(field.text, address)
            compare(field.font.pixelSize, Math.floor(frame.textSize), "the field's own size")
            // Each line's first character, by the caret's place before it.
            const starts = [0]
            for (let i = 1; i < address.length; ++i) {
                if (field.positionToRectangle(i).y > field.positionToRectangle(i - 1).y)
                    starts.push(i)
            }
            compare(starts.length, data.lines, "lines starting at " + JSON.stringify(starts))
            if (data.lines === 2)
                compare(starts[1], Math.ceil(address.length / 2), "the halves")
            // The text from its first character to its last inside the room
            // left of the icons shown and inside the frame's height.
            const first = field.positionToRectangle(0)
            verify(first.x >= 0, "scrolled by " + first.x)
            verify(field.leftPadding + field.contentWidth <= field.width - field.rightPadding,
                   field.contentWidth + " wide")
            const paste = findChild(frame, "xpaste")
            compare(paste.visible, frame.enabled)
            if (paste.visible)
                verify(field.mapToItem(frame, field.leftPadding + field.contentWidth, 0).x
                       < paste.mapToItem(frame, 0, 0).x, "the text runs under the icons")
            verify(field.contentHeight + field.topPadding + field.bottomPadding <= frame.height,
                   "the lines " + field.contentHeight + " high in " + frame.height)
            if (data.read) {
                // Read four times larger, and three times when that read
                // fails: the glyphs' top edges are smoothed a little
                // differently from run to run (two runs' pictures differ in
                // some 30 pixels of that row), and at four times the reader
                // now and then took "62f6" for "626".
                // Each line by its start and its end. Bech32 holds no i, o
                // or l (this address), and the reader takes q, g and 9 for
                // one another in this face.
                const alphabet = address.startsWith("0x") ? "0123456789abcdefABCDEFx"
                                                          : "0123456789abcdefghjkmnpqrstuvwxyz"
                const same = function (text) { return text.replace(/[qg]/g, "9") }
                const halves = data.lines === 1 ? [address]
                                                : [address.slice(0, starts[1]), address.slice(starts[1])]
                const read = function (times) {
                    return readText(image, fx.frame.contentItem, field, alphabet, times)
                }
                const whole = function (lines) {
                    return lines.length === halves.length && lines.every(function (line, i) {
                        const want = same(halves[i])
                        const got = same(line)
                        return got.slice(0, 8) === want.slice(0, 8) && got.slice(-8) === want.slice(-8)
                    })
                }
                let lines = read(4)
                if (!whole(lines))
                    lines = read(3)
                verify(whole(lines), "the address read back as " + JSON.stringify(lines))
            }
        }

        function test_b_exchange() {
            const image = shot("exchange", TSInfo.WT_bitCoin,
                               {reason: "exchange", titleText: "Exchange", toCurrency: TSInfo.WT_ethereum,
                                currencyIndex: 1, exchangeOfferType: TSInfo.EOT_Fixed,
                                exchangeRateStringMultiplied: "25000000000000000000"},
                               {titleText: "Exchange"})
            const offer = fx.part("delegateRoot")
            verify(offer.visible)
            verify(has(image, offer, Colors.exchangeRowBGSelected, 0.1), "the offer's border")
            verify(has(image, fx.part("fixedLabel"), Colors.white, 0.2), "FIXED")
            verify(fx.part("targetWalletCombo").visible)
            verify(!fx.part("toField").visible)
            compare(fx.part("fixedLabel").text, "FIXED")
            fx.close(testCase)
        }

        function fees(amount) {
            const fee = fx.amount(amount)
            fx.form.fees.feeMap = {low: fee, recommended: fee, high: fee, base: fx.amount("0"), valid: 1}
        }

        // The wallet's stake key is not registered: the delegation registers
        // it, and its total holds the deposit beside the fee.
        function test_c_delegating() {
            const image = shot("delegating", TSInfo.WT_cardano,
                               {reason: "Delegating", poolName: "Tessaro Pool", poolID: "pool1xyz"}, {},
                               function () { fees("191109") })
            verify(fx.part("depositField").visible)
            compare(findChild(fx.form, "totalDelegatingAmountContainer").totalAmountCrypto, "2.191109 ADA")
            verify(!fx.part("warning").visible)
            verify(has(image, fx.part("addressPool"), Colors.transactionFeeText, 0.2), "the pool line")
            compare(fx.part("addressPool").text, "To pool name:\nTessaro Pool")
            fx.close(testCase)
        }

        function test_d_nft() {
            const image = shot("nft", TSInfo.WT_ethereum, {reason: "NFT", tokenId: "1f", nftname: "Ape #31"}, {},
                               function () { fees("2000000000") })
            // What leaves the wallet is the fee.
            const fee = fx.form.vars.totalTransactionFee
            tryVerify(function () { return !fee.isZero }, 90000)
            compare(findChild(fx.form, "totalAmountContainer").totalAmountCrypto, fee.string + " ETH")
            verify(has(image, fx.part("nftTokenAddress"), Colors.transactionFeeText, 0.2), "the token line")
            compare(fx.part("nftTokenAddress").text, "Token ID: 0x1f (Ape #31)")
            compare(TestSupport.networkRequests(), [])
            fx.close(testCase)
        }

        // At 1366 x 768 the form is scaled to 0.71 with the window: the
        // source's line reads as written, and it, the token's and the pool's
        // lines and the fee lines stand out from the form in every built-in
        // theme (their grey was 2.7 to 1 on the light theme).
        // The text zooms at both ends of a laptop's: at the largest the
        // address no longer fits its line and stands in two even halves
        // under its label.
        function test_e_smallWindow_data() {
            return [{tag: "zoom 1", zoom: 1, lines: 2}, {tag: "zoom 1.5", zoom: 1.5, lines: 4}]
        }

        function test_e_smallWindow(data) {
            if (GraphicsInfo.api === GraphicsInfo.Software)
                skip("the software renderer scales text its own way")
            fx.frame.width = 1366
            fx.frame.height = 768
            fx.frame.host.scaler.scale = Math.min(1, 768 / 900, 1366 / 1920)
            Globals.pixelScaleFactor = data.zoom
            const image = shot("send-1366-zoom" + data.zoom, TSInfo.WT_bitCoin, {reason: "Send", walletName: "Savings"})
            const from = fx.part("addressFrom")
            const shown = from.text.split("\n")
            compare(shown.length, data.lines, from.text)
            if (data.lines === 4)
                verify(Math.abs(shown[1].length - shown[2].length) <= 1, shown[1] + " / " + shown[2])
            // Base58 holds no 0, O, I or l, which the reader may take for
            // one another.
            compare(readText(image, fx.frame.contentItem, from,
                             "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz:()"),
                    from.text.split("\n").map(function (l) { return l.replace(/\s/g, "") }))
            // The summary's fee lines, the network's and a transfer's relay
            // fee, each its label, amount and fiat value.
            const summary = findChild(fx.form, "totalAmountContainer")
            const lines = ["addressFrom", "nftTokenAddress", "addressPool"]
                    .map(function (name) { return fx.part(name) })
                    .concat(["text2", "feeAmount", "feeFiat", "text56", "relayFeeAmount", "relayFeeTicker",
                             "relayFeeFiat"].map(function (name) { return findChild(summary, name) }))
            TSThemes.setStyleObject(Colors)
            for (const theme of ["dark", "light", "classic"]) {
                verify(TSThemes.selectKey(theme))
                for (const line of lines) {
                    const ratio = contrast(line.color, Colors.popup)
                    verify(ratio >= 4.5, theme + ", " + line.objectName + ": " + ratio.toFixed(2) + " to 1")
                }
            }
            verify(TSThemes.selectKey("dark"))
            fx.close(testCase)
            fx.frame.host.scaler.scale = 1
            fx.frame.width = 800
            fx.frame.height = 1000
        }

        // At 1366 x 768 every figure and label of the form reads as written:
        // the offer's rate and kind, the speed names, the fee beside them, the
        // summary's amounts, fees and fiat values with their labels, in a
        // Cardano delegation, an exchange with its live quote and a Bitcoin
        // send; at 1920 x 900 the same form is kept to look at.
        function test_g_figures_data() {
            const exchange = {reason: "exchange", titleText: "Exchange", toCurrency: TSInfo.WT_ethereum, currencyIndex: 1,
                              exchangeOfferType: TSInfo.EOT_Fixed, textToShow: "1 BTC =  25 ETH\n",
                              exchangeRateStringMultiplied: "25000000000000000000",
                              multiplier: fx.amount("1000000000000000000"), minAmountStringMultiplied: "1000000",
                              maxAmountStringMultiplied: "500000000"}
            return [
                {tag: "delegation, 1366", small: true, wallet: TSInfo.WT_cardano, fees: ["191109", "191109", "191109"],
                 query: {reason: "Delegating", poolName: "Tessaro Pool", poolID: "pool1xyz"},
                 summary: "totalDelegatingAmountContainer", fields: ["depositField"],
                 parts: ["text1", "amt", "totalFiat", "text2", "feeAmount", "feeFiat"],
                 slider: ["centerLabel"]},
                {tag: "exchange, 1366", small: true, wallet: TSInfo.WT_bitCoin, fees: ["1000", "2000", "5000"],
                 query: exchange, amount: "1", quote: ["100000000", "25000000000000000000"],
                 summary: "totalAmountContainerExchange", fields: ["amtField"],
                 parts: ["text1", "amt", "totalFiat", "text3", "exchangeAmount", "text4", "exchangeFeeAmount",
                         "exchangeFeeFiat"],
                 slider: ["leftLabel", "centerLabel", "rightLabel"], offer: true},
                {tag: "send, 1366", small: true, wallet: TSInfo.WT_bitCoin, fees: ["1000", "2000", "5000"],
                 query: {reason: "Send"}, amount: "0.5", summary: "totalAmountContainer",
                 fields: ["toField", "amtField"],
                 parts: ["text1", "amt", "totalFiat", "text2", "feeAmount", "feeFiat"],
                 slider: ["leftLabel", "centerLabel", "rightLabel"]},
                {tag: "exchange, 1920", small: false, wallet: TSInfo.WT_bitCoin, fees: ["1000", "2000", "5000"],
                 query: exchange, amount: "1", quote: ["100000000", "25000000000000000000"],
                 summary: "totalAmountContainerExchange", parts: [], slider: []},
                {tag: "delegation, 1920", small: false, wallet: TSInfo.WT_cardano, fees: ["191109", "191109", "191109"],
                 query: {reason: "Delegating", poolName: "Tessaro Pool", poolID: "pool1xyz"},
                 summary: "totalDelegatingAmountContainer", parts: [], slider: []}
            ]
        }

        function test_g_figures(data) {
            if (data.small && GraphicsInfo.api === GraphicsInfo.Software)
                skip("the software renderer scales text its own way")
            fx.frame.width = data.small ? 1366 : 1920
            fx.frame.height = data.small ? 768 : 900
            fx.frame.host.scaler.scale = data.small ? Math.min(1, 768 / 900, 1366 / 1920) : 1
            TSTransactions.clearCalls()
            const image = shot("figures-" + data.tag.replace(/[, ]+/g, "-"), data.wallet, data.query, {}, function () {
                fx.form.fees.feeMap = {low: fx.amount(data.fees[0]), recommended: fx.amount(data.fees[1]),
                                       high: fx.amount(data.fees[2]), base: fx.amount("0"), valid: 1}
                if (data.amount)
                    fx.part("amtField").changeValueTo(data.amount.replace(".", Globals.localizedDecimal))
                if (data.quote) {
                    tryVerify(function () { return TSTransactions.callsOf("getExchangeDetails").length > 0 }, 90000,
                              "the live quote asked for")
                    TSTransactions.exchangeDetailsFilled(TSInfo.EC_NO_ERROR, "", Globals.selectedWalletType, "btc",
                                                         fx.form.queryAddress, TSInfo.WT_ethereum, "eth", "", "",
                                                         fx.amount(data.quote[0]), false, "", "",
                                                         fx.amount(data.quote[1]), fx.amount("0"), "", new Date(),
                                                         false, "")
                }
            })
            const grabbed = fx.frame.contentItem
            // A text as the row holds it: its markup and blanks gone, a comma
            // as a point (the two differ by a pixel the reader weighs by its
            // own measure).
            const plain = function (text) {
                return text.replace(/<[^>]*>/g, "").replace(/&nbsp;/g, "").replace(/\s/g, "").replace(/,/g, ".")
            }
            const letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.,:()$=/-"
            // Every text misread, to name them all at once.
            const misread = []
            const reads = function (item) {
                verify(item.visible && item.text !== "", item.objectName + " shown")
                // Four times larger, and three times where that read fails:
                // at four the reader now and then takes an m for "rn".
                let read = readContent(image, grabbed, item, letters).join("").replace(/,/g, ".")
                if (read !== plain(item.text))
                    read = readContent(image, grabbed, item, letters, 3).join("").replace(/,/g, ".")
                if (read !== plain(item.text))
                    misread.push(item.objectName + " (" + item.font.pixelSize + " pixels) read " + read)
            }
            const summary = findChild(fx.form, data.summary)
            if (data.quote)
                tryCompare(summary, "exchangeAmountCrypto", "25 ETH", 90000)
            for (const name of data.parts)
                reads(findChild(summary, name))
            const slider = findChild(fx.form, "trxCostSlider")
            for (const name of data.slider)
                reads(findChild(slider, name))
            if (data.slider.length > 0) {
                reads(findChild(fx.form, "feeSliderLabel"))
                reads(findChild(fx.part("transactionFeeSliderElement"), "higher"))
                reads(findChild(fx.part("transactionFeeSliderElement"), "lower"))
            }
            if (data.offer) {
                reads(fx.part("leftText"))
                reads(fx.part("fixedLabel"))
            }
            // The fields: each one's name, its unit, what it holds and its
            // switch's label; and the line to the options.
            for (const name of data.fields || []) {
                for (const inner of ["desc", "aux", "searchField", "chkBoxLabel"]) {
                    const part = findChild(fx.part(name), inner)
                    if (part.visible && part.text !== "")
                        reads(part)
                }
            }
            if (data.small)
                reads(fx.part("speText"))
            verify(misread.length === 0, misread.join("; "))
            fx.close(testCase)
        }

        // A site's Solana transaction that pays two recipients and carries
        // a memo: each transfer and the memo a line of the warning in
        // yellow, no To field, the amount their sum; one beyond the
        // balance is told under the amount in red.
        function test_h_solanaSitePayments_data() {
            return [{tag: "two recipients and a memo", lamports: "1334567891"},
                    {tag: "beyond the balance", lamports: "4000000000", above: true}]
        }

        function test_h_solanaSitePayments(data) {
            // The fee comes from the site's request alone: a fresh form,
            // where an earlier picture set the fee rates on the form itself.
            fx.clear()
            fx.reset()
            TSWallets.setRows(fx.walletRows().map(row => Object.assign({hidden: false}, row)))
            const rows = fx.currencyRows()
            for (const row of rows) {
                if (row.type === TSInfo.WT_solana)
                    row.feeType = TSInfo.FT_Fixed
            }
            TSCurrencies.setRows(rows)
            TSTransactions.feeAnswer = {low: fx.amount("0"), recommended: fx.amount("0"), high: fx.amount("0"),
                                        base: fx.amount("0"), valid: 1}
            const p = TSTransactionParameters.solana
            p.type = TSInfo.SF_CustomInstructions
            p.multiplier = fx.amount("1000000000")
            p.currencyTicker = ""
            p.fee = fx.amount("5000")
            p.destination = ""
            p.amount = fx.amount(data.lamports)
            const half = data.above ? "2000000000" : "100000000"
            p.siteTransfers = [{recipient: "9xQeWvG816bUx9EPjHmaT23yvVM2ZWbrrpZb9PusVFin",
                                amount: fx.amount(data.above ? half : "1234567891")},
                               {recipient: "A8BSuJzX84cxEuL8tsY5dPe9eCEhvhjrj8qk2Cu42ue8", amount: fx.amount(half)}]
            p.siteMemo = "order 7"
            p.siteTransfer = true
            const image = shot("solana-site-" + data.tag.replace(/ /g, "-"), TSInfo.WT_solana, {
                reason: "WalletConnect", walletConnect: true, sendToAddress: "", WC_amount: p.amount,
                currentMultiplier: p.multiplier, transfering: false, sendToNwtworkName: "", wc_name: "Dapp",
                wc_url: "https://dapp.example"
            }, {}, function () {
                fx.unspentArrived()
                tryCompare(fx.form.vars.totalTransactionFee, "stringMultiplied", "5000", 90000)
                if (data.above)
                    tryCompare(fx.part("sendButton"), "btnDisabled", true, 90000)
            })
            verify(!fx.part("toField").visible)
            verify(has(image, fx.part("warning"), Colors.yellow), "the transfers' lines in yellow")
            if (data.above)
                verify(has(image, findChild(fx.part("amtField"), "errorField"), Colors.red), "the balance's line")
            fx.close(testCase)
            TSTransactionParameters.resetAll()
        }
    }
}
