import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The rows of the transaction details' middle column: the id to copy, the
// amounts in their units (bytes, token ids, tokens, what an exchange gives),
// the missing-token link, the contract, the fee in the coin that pays it,
// memo and description with their overlays, the unknown-content warning and
// the time; and text from outside in all of them shown as written.
Item {
    id: top
    width: 200
    height: 100

    DetailsHost {
        id: host
    }

    Component {
        id: overlayComponent
        GlobalOverlay {}
    }

    // The same words as plain text: what a row that shows them literally draws.
    MonteText {
        id: plainProbe
        visible: false
    }

    HarnessCase {
        id: testCase
        name: "TransactionDetailsRows"
        when: windowShown

        property var overlay: null

        function initTestCase() {
            host.frame.activate()
            tryVerify(function () { return host.frame.active }, 90000)
        }

        function init() {
            host.setUp()
            overlay = overlayComponent.createObject(host.frame.host.scaler)
            TestSupport.clearNetworkRequests()
            TSApplication.clipboard = "before"
        }

        function cleanup() {
            mouseMove(host.frame.content, 2, 2)
            host.hideAll()
            tryVerify(function () { return host.settled() }, 90000)
            host.tearDown()
            overlay.destroy()
            overlay = null
            Globals.globalOverlay = null
            tryVerify(function () { return !Globals.popupActive }, 90000)
        }

        function part(name) {
            const found = findChild(host.details, name)
            verify(found, "no " + name)
            return found
        }

        function shown(name) {
            return part(name).visible
        }

        function openQuery(query) {
            const before = host.open(query)
            tryCompare(host.details, "shownCount", before + 1, 90000)
        }

        function openRow(values, flavour) {
            const query = host.queryOf([host.btcRow(values)], 0, flavour)
            openQuery(query)
            return query
        }

        function exchange(values) {
            const record = {
                status: TSInfo.ETS_Finished, fromType: TSInfo.WT_bitCoin, toType: TSInfo.WT_ethereum,
                fromTicker: "BTC", toTicker: "ETH", fromMultiplier: host.queries.amount("100000000"),
                toMultiplier: host.queries.amount("1000000000000000000"), amountFrom: host.queries.amount("12345678"),
                amountTo: host.queries.amount("2000000000000000000"), fromAddress: host.btcAddress,
                toAddress: host.ethAddress, exchangeTxId: "ex-7f3a", exchangeId: "", offerType: TSInfo.EOT_Fixed,
                payinTxId: "in-1", payoutTxId: "out-2", toTypeFull: {type: TSInfo.WT_ethereum, address: ""}
            }
            const given = values || {}
            for (const key in given)
                record[key] = given[key]
            return record
        }

        // The width the words take as plain text at the row's font.
        function plainWidth(row, text) {
            plainProbe.font = row.font
            plainProbe.text = text
            return plainProbe.implicitWidth
        }

        // --- the identifier ---

        function test_exchangeIdCopied() {
            openRow({transactionType: TSInfo.TT_Exchange, exchangeInfo: exchange()})
            compare(part("txidLabel").text, "Exchange ID")
            const id = part("txIDText")
            compare(id.text, "ex-7f3a")
            const tip = findChild(host.details, "txidTooltip")
            mouseMove(id, id.width / 2, id.height / 2)
            tryVerify(function () { return tip.visible }, 90000)
            compare(tip.context, "Click here to copy the Exchange ID")
            click(id)
            compare(TSApplication.clipboard, "ex-7f3a")
            compare(tip.context, "Copied!")
            // Away and back: the copy is offered again.
            mouseMove(host.frame.content, 2, 2)
            tryVerify(function () { return !tip.visible }, 90000)
            mouseMove(id, id.width / 2, id.height / 2)
            tryVerify(function () { return tip.visible }, 90000)
            compare(tip.context, "Click here to copy the Exchange ID")
        }

        // An Ethereum hash gets its "0x"; the row cuts it in the middle and
        // the copy is whole.
        function test_evmHashCopiedWhole() {
            host.select(TSInfo.WT_ethereum)
            const hash = "9fc76417374aa880d4449a1f7f31ec597f00b1f6f3dd2d66f4c9c6c445836d8b"
            openRow({walletType: TSInfo.WT_ethereum, from: host.ethAddress, to: host.outsideEth, hash: hash})
            compare(part("txidLabel").text, "Transaction ID")
            const id = part("txIDText")
            compare(id.text, "0x" + hash)
            verify(id.truncated, "the hash is wider than the column")
            const tip = findChild(host.details, "txidTooltip")
            mouseMove(id, id.width / 2, id.height / 2)
            tryVerify(function () { return tip.visible }, 90000)
            compare(tip.context, "Click here to copy the Transaction ID")
            click(id)
            compare(TSApplication.clipboard, "0x" + hash)
        }

        // --- amounts ---

        function test_amountRows_data() {
            return [
                {tag: "bitcoin transfer", values: {}, title: "Amount (BTC)", amount: "0.025<br>(", hidden: []},
                {tag: "ram bought in bytes", values: {transactionType: TSInfo.TT_BuyRamBytes, amount: "512"},
                 title: "Amount (BTC)", amount: "512 BYTES", hidden: []},
                {tag: "ram sold", values: {transactionType: TSInfo.TT_SellRam, amount: "512"}, title: "Amount (BTC)",
                 amount: "512 BYTES", hidden: []},
                {tag: "account creation", values: {transactionType: TSInfo.TT_CreateAccount}, title: null,
                 hidden: ["amountTitle", "trxAmount"]},
                {tag: "delegation", values: {transactionType: TSInfo.TT_Delegate}, title: null,
                 hidden: ["amountTitle", "trxAmount"]},
            ]
        }

        function test_amountRows(data) {
            const values = data.values
            if (values.amount)
                values.amount = host.queries.amount(values.amount)
            openRow(values)
            compare(shown("amountTitle"), data.title !== null)
            for (let i = 0; i < data.hidden.length; ++i)
                verify(!shown(data.hidden[i]), data.hidden[i] + " hidden")
            if (data.title === null) {
                // The spacer below goes with them: the fee follows the id's spacer.
                const gap = part("feeAmountTitle").mapToItem(host.details, 0, 0).y
                            - part("txIDText").mapToItem(host.details, 0, 0).y - part("txIDText").height
                compare(gap, 10)
                return
            }
            compare(part("amountTitle").text, data.title)
            verify(part("trxAmount").text.startsWith(data.amount), part("trxAmount").text)
            verify(!shown("tokenID"))
            verify(!shown("tokenAddressTitle"))
        }

        function test_nftTokenId_data() {
            return [
                {tag: "id 1", id: "1", shown: "0x01"},
                {tag: "long id", id: "123456789012345678901234567890123456789012", shown: "0x016ace90adff5...99556e890a03a14"},
            ]
        }

        function test_nftTokenId(data) {
            host.select(TSInfo.WT_ethereum)
            openRow({walletType: TSInfo.WT_ethereum, from: host.ethAddress, to: host.outsideEth,
                     transactionType: TSInfo.TT_TransferFunction, amount: host.queries.amount(data.id),
                     extraInfo: {contract: host.tokenContract, "function": 1}})
            compare(part("amountTitle").text, "Token ID")
            compare(part("tokenID").text, data.shown)
            verify(!shown("trxAmount"))
            // The contract it came from, with its "0x".
            compare(part("contractTitle").text, "Contract address")
            compare(part("contractVal").text, "0x" + host.tokenContract)
        }

        function test_noContractRows() {
            openRow({})
            verify(!shown("contractTitle"))
            verify(!shown("contractVal"))
        }

        // A token moved by a transaction of its chain's coin: its address and
        // its amount in whole tokens, titled with its ticker when listed.
        function test_tokenAmount_data() {
            return [
                {tag: "listed token", address: host.tokenContract.toUpperCase(), title: "Amount (ZRX)", amount: "2.5"},
                {tag: "unlisted token", address: "ab" + "0".repeat(38), title: "Amount",
                 amount: ["2", "500", "000", "000", "000", "000", "000"].join(Globals.localizedGroupSeperator)},
            ]
        }

        function test_tokenAmount(data) {
            host.select(TSInfo.WT_ethereum)
            openRow({walletType: TSInfo.WT_ethereum, from: host.ethAddress, to: host.outsideEth,
                     amount: host.queries.amount("2500000000000000000"), extraInfo: {tokenAddress: data.address}})
            compare(part("amountTitle").text, "Tokren Address")
            compare(part("tokenAddressTitle").text, Globals.limitLength(data.address, 32, "middle"))
            compare(part("tokenAddressTitle").text.length, 35)
            compare(part("tokenAmountTitle").text, data.title)
            compare(part("tokenAmount").text, data.amount)
            verify(!shown("trxAmount"))
        }

        // The screen gives no token address: no token rows.
        function test_screenHasNoTokenRows() {
            host.select(TSInfo.WT_ethereum)
            openRow({walletType: TSInfo.WT_ethereum, from: host.ethAddress, to: host.outsideEth,
                     extraInfo: {tokenAddress: host.tokenContract}}, "screen")
            compare(host.details.tokenAddress, "")
            verify(!shown("tokenAddressTitle"))
            verify(!shown("tokenAmountTitle"))
            verify(shown("trxAmount"))
        }

        function test_exchangeRows_data() {
            return [
                {tag: "fixed", record: {offerType: TSInfo.EOT_Fixed}, title: "To amount (ETH)", value: "2", link: false},
                {tag: "floating", record: {offerType: TSInfo.EOT_Floating}, title: "To approx. amount (ETH)", value: "2",
                 link: false},
                {tag: "unknown target, fixed", record: {offerType: TSInfo.EOT_Fixed, toType: -1, toTicker: "",
                 toMultiplier: host.queries.amount("0")}, title: "To amount",
                 value: "Click to add missing token definition", link: true},
                {tag: "unknown target, floating", record: {offerType: TSInfo.EOT_Floating, toType: -1},
                 title: "To approx. amount", value: "Click to add missing token definition", link: true},
            ]
        }

        function test_exchangeRows(data) {
            openRow({transactionType: TSInfo.TT_Exchange, exchangeInfo: exchange(data.record)})
            compare(part("amountTitle").text, "From amount (BTC)")
            verify(part("trxAmount").text.startsWith("0.12345678<br>("))
            verify(shown("eImage"))
            compare(String(part("eImage").source), "")
            compare(part("exchangeToAmountTitle").text, data.title)
            const value = part("toAmountValue")
            compare(value.text, data.value)
            compare(value.font.underline, data.link)
            compare(part("missingTokenArea").enabled, data.link)
            // A known currency's amount is no link.
            click(value, 5, value.height / 2)
            wait(0)
            compare(host.details.state, data.link ? "Hidden" : "Shown")
        }

        // The link closes the details first, then starts the search for the
        // received currency's contract.
        function test_missingTokenSearch() {
            const wanted = {type: 587202600, address: "c0ffee" + "0".repeat(34)}
            openRow({transactionType: TSInfo.TT_Exchange, exchangeInfo: exchange({toType: -1, toTypeFull: wanted})})
            click(part("toAmountValue"), 5, part("toAmountValue").height / 2)
            compare(TSCurrencies.callsOf("tokenSearch2").length, 0)
            verify(host.details.visible, "still fading out")
            tryCompare(host.details, "hiddenCount", 1, 90000)
            tryVerify(function () { return TSCurrencies.callsOf("tokenSearch2").length === 1 }, 90000)
            compare(TSCurrencies.callsOf("tokenSearch2")[0][0].type, wanted.type)
            compare(TSCurrencies.callsOf("tokenSearch2")[0][0].address, wanted.address)
        }

        // The exchange's logo comes from the node service, in the theme's
        // variant.
        function test_exchangeLogo() {
            ignoreWarning(/: QML (Image|QQuickImage): .+$/)
            openRow({transactionType: TSInfo.TT_Exchange, exchangeInfo: exchange({exchangeId: "changelly"})})
            compare(String(part("eImage").source),
                    Globals.getExchangeIconURL("changelly", false, Colors.invertedExchangeLogo))
            verify(String(part("eImage").source).startsWith(MakerConfig.nodeService + "/assets/exchange/changelly"))
            tryVerify(function () { return testCase.part("eImage").status === Image.Error }, 90000)
        }

        // --- fee ---

        function test_fee_data() {
            return [
                {tag: "bitcoin", type: TSInfo.WT_bitCoin, fee: "1130", fiat: "N/A", title: "Transaction fee (BTC)",
                 shown: "0.0000113<br>(N/A)"},
                {tag: "ethereum token", type: host.tokenType, fee: "21000000000000", fiat: "N/A",
                 title: "Transaction fee (ETH)", shown: "0.000021<br>(N/A)"},
                {tag: "one unit of ether", type: TSInfo.WT_ethereum, fee: "1", fiat: "N/A",
                 title: "Transaction fee (ETH)", shown: "&lt;0" + Globals.localizedDecimal + "00000001<br>(N/A)"},
            ]
        }

        function test_fee(data) {
            host.select(data.type)
            const query = host.queryOf([host.btcRow({walletType: data.type, totalFee: host.queries.amount(data.fee),
                                                     totalFeeFiat: undefined})], 0)
            compare(query.totalFeeFiat, data.fiat)
            openQuery(query)
            compare(part("feeAmountTitle").text, data.title)
            compare(part("feeAmount").text, data.shown)
            compare(part("feeAmount").textFormat, Text.RichText)
        }

        function test_noFeeCurrency() {
            const rows = host.currencies("0")
            rows[0].feeType = TSInfo.FT_None
            TSCurrencies.setRows(rows)
            host.select(TSInfo.WT_bitCoin)
            openRow({})
            verify(!shown("feeAmountTitle"))
            verify(!shown("feeAmount"))
        }

        // --- memo, description, warning, time ---

        function test_memoAndDescriptionOverlays_data() {
            const longMemo = "A memo far longer than the middle column could ever show on its single line"
            return [
                {tag: "short memo", memo: "rent", description: "", memoOverlay: false},
                {tag: "long memo", memo: longMemo, description: "", memoOverlay: true},
                {tag: "short description", memo: "", description: "lunch", descriptionOverlay: true},
            ]
        }

        function test_memoAndDescriptionOverlays(data) {
            openRow({memo: data.memo, description: data.description})
            compare(shown("memoLabel"), data.memo !== "")
            compare(shown("memoText"), data.memo !== "")
            compare(shown("descriptionLabel"), data.description !== "")
            compare(shown("descriptionText"), data.description !== "")
            const row = data.memo !== "" ? part("memoText") : part("descriptionText")
            mouseMove(row, row.width / 2, row.height / 2)
            const wanted = data.memo !== "" ? data.memoOverlay : data.descriptionOverlay
            if (wanted) {
                tryVerify(function () { return testCase.overlay.shown }, 90000)
                compare(overlay.text, data.memo !== "" ? data.memo : data.description)
            } else {
                wait(20)
                verify(!overlay.shown)
            }
            mouseMove(host.frame.content, 2, 2)
            tryVerify(function () { return !testCase.overlay.shown }, 90000)
        }

        function test_unknownWarning_data() {
            return [
                {tag: "unknown", type: TSInfo.TT_Unknown, shown: true},
                {tag: "transfer", type: TSInfo.TT_Transfer, shown: false},
            ]
        }

        function test_unknownWarning(data) {
            openRow({transactionType: data.type})
            compare(shown("unknownDataWarning"), data.shown)
            if (data.shown) {
                compare(part("unknownDataWarning").text, "Contains unknown data!")
                compare(String(part("unknownDataWarning").color), String(Colors.yellow))
            }
        }

        // The chain's time 0 is an instant like any other, written in the
        // system's short form.
        function test_timeZeroShown() {
            openRow({time: new Date(0)})
            compare(part("timeLabel").text, "Time")
            const text = part("timeText").text
            verify(text !== "")
            compare(text, Qt.formatDateTime(new Date(0), Qt.locale().dateTimeFormat(Locale.ShortFormat)))
        }

        function test_titlesExtraBold() {
            openRow({memo: "m", description: "d"})
            const titles = ["txidLabel", "amountTitle", "feeAmountTitle", "memoLabel", "descriptionLabel", "timeLabel"]
            for (let i = 0; i < titles.length; ++i) {
                compare(part(titles[i]).font.weight, Font.ExtraBold, titles[i])
                compare(String(part(titles[i]).color), String(Colors.menuTextWhiteDark), titles[i])
            }
            compare(part("tokenAmountTitle").font.weight, Font.Normal)
        }

        // --- text from outside ---

        // Entities stay for the plain rows: the filter of the rich rows
        // escapes the angle brackets that make markup.
        function test_hostileText_data() {
            return [
                {tag: "picture", text: "<img src=x>", rich: true},
                {tag: "link", text: "<a href=x>n</a>", rich: true},
                {tag: "markdown link", text: "[x](http://x)", rich: true},
                {tag: "tag and entity", text: "<b>&amp;", rich: false},
            ]
        }

        function test_hostileText(data) {
            host.select(TSInfo.WT_ethereum)
            const rows = host.currencies("0")
            rows.push({type: 587202600, shortName: data.text, name: "evil", multiplier: host.queries.amount("1"),
                       feeType: TSInfo.FT_Normal, minAccountBalance: host.queries.amount("0"), currencyAddress: data.text})
            TSCurrencies.setRows(rows)
            // The memo long enough for its overlay, the description short.
            const memo = data.text + " and a memo far longer than the middle column shows on its single line"
            openRow({walletType: TSInfo.WT_ethereum, from: host.ethAddress, to: host.outsideEth, memo: memo,
                     description: data.text, extraInfo: {tokenAddress: data.text}})
            // Plain rows carry the words as they are.
            compare(part("memoText").text, memo)
            compare(part("descriptionText").text, data.text)
            compare(part("memoText").textFormat, Text.PlainText)
            compare(part("descriptionText").textFormat, Text.PlainText)
            // The overlays show them as written too.
            const overlays = [["memoText", memo], ["descriptionText", data.text]]
            for (let i = 0; i < overlays.length; ++i) {
                const row = part(overlays[i][0])
                mouseMove(row, row.width / 2, row.height / 2)
                tryVerify(function () { return testCase.overlay.shown }, 90000)
                compare(overlay.text, overlays[i][1])
                mouseMove(host.frame.content, 2, 2)
                tryVerify(function () { return !testCase.overlay.shown }, 90000)
            }
            if (data.rich) {
                // Rich rows draw them as plain text would: no picture, no link.
                const address = part("tokenAddressTitle")
                compare(address.implicitWidth, plainWidth(address, data.text))
                compare(address.linkAt(address.width / 2, address.height / 2), "")
                const ticker = part("tokenAmountTitle")
                compare(ticker.implicitWidth, plainWidth(ticker, "Amount (" + data.text + ")"))
                compare(ticker.linkAt(ticker.width / 2, ticker.height / 2), "")
            }
            compare(TestSupport.networkRequests(), [])
        }

        function test_hostileExchangeIds_data() {
            return test_hostileText_data()
        }

        function test_hostileExchangeIds(data) {
            openRow({transactionType: TSInfo.TT_Exchange, exchangeInfo: exchange({exchangeTxId: data.text,
                     payinTxId: data.text, payoutTxId: data.text, fromTicker: data.text, toTicker: data.text})})
            compare(part("txIDText").text, data.text)
            compare(part("txIDText").textFormat, Text.PlainText)
            compare(part("amountTitle").text, "From amount (" + data.text + ")")
            compare(part("amountTitle").textFormat, Text.PlainText)
            compare(part("exchangeToAmountTitle").text, "To amount (" + data.text + ")")
            compare(part("exchangeToAmountTitle").textFormat, Text.PlainText)
            // Both sides' transaction ids on the cards.
            for (const card of ["leftPerson", "rightPerson"]) {
                const value = findChild(findChild(part(card), "txHash"), "hashValue")
                compare(value.text, data.text)
                compare(value.textFormat, Text.PlainText)
            }
            click(part("txIDText"))
            compare(TSApplication.clipboard, data.text)
            compare(TestSupport.networkRequests(), [])
        }
    }
}
