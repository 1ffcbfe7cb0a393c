import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The full transaction screen over the history double, through the real
// layered filter proxy: the filter the boxes and the search text build,
// the later search filter, sorting from the header, the rows' cells and
// what a click on a row opens.
Item {
    id: root
    width: 1400
    height: 800

    HistoryRows { id: fixture }

    PopupHost { id: host }

    // Made once the history double has its roles (the screen sorts by the
    // role number of "time", which the real model has from the start).
    Component {
        id: screenComponent
        BigTransactionsList {
            width: 1400
            height: 800
            visible: false
        }
    }

    property var screen

    // The search field's query, 200 ms after the text changed.
    SignalSpy {
        id: queries
        signalName: "searchQuery"
    }

    HarnessCase {
        name: "BigTransactionsList"
        when: windowShown

        property var view
        property var search

        function initTestCase() {
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("light"))
            host.loadAll()
            fixture.setHistory([{}])
            root.screen = screenComponent.createObject(root)
            view = findChild(screen, "transactionView")
            search = findChild(screen, "search")
            queries.target = search
        }

        function init() {
            Globals.selectedWalletShowsTransactionHistory = true
            screen.exchangeEmail = "kyc@exchange.test"
            fixture.select(fixture.btc)
            TSWallets.setRows([{walletType: fixture.btc, publicAddress: "1Mine", userData: "Savings",
                                availableAmount: fixture.amount("1"), balance: fixture.amount("1")}])
            setBoxes({})
            for (const id in Globals.popups) {
                Globals.popups[id].hide(undefined, true)
                Globals.popups[id].calls = []
            }
            Globals.popupQueue = []
            TestSupport.clearOpenedUrls()
            TestSupport.clearNetworkRequests()
        }

        function cleanup() {
            Globals.scaleRatio = 1
            Globals.pixelScaleFactor = 1
            screen.width = 1400
            screen.visible = false
            screen.sortBy = "null"
            screen.sortAsc = false
            screen.sortRole = TSTransactions.roleForName("time")
        }

        // The boxes by name, the defaults for those not given.
        function setBoxes(values) {
            const defaults = {finishedCheckbox: true, pendingCheckbox: true, rejectedCheckbox: true,
                              spamCheckbox: false, sentCheckbox: true, receivedCheckbox: true,
                              networkActionCheckbox: true}
            for (const name in defaults)
                findChild(screen, name).checked = values[name] !== undefined ? values[name] : defaults[name]
        }

        function at(minutes) {
            return new Date(2026, 4, 1, 10, minutes)
        }

        function listed() {
            const out = []
            const model = view.model
            for (let i = 0; i < model.rowCount(); ++i)
                out.push(model.dataFromRow(i, "hash"))
            return out
        }

        function sorted(list) {
            return list.slice().sort()
        }

        function shown(id) {
            return Globals.popups[id].callsOf("show").map(function (call) { return call.args[0] })
        }

        // One row of each kind the boxes choose between.
        function kinds() {
            fixture.setHistory([
                {hash: "sent", transactionDirection: TSInfo.TD_Sent, time: at(1)},
                {hash: "received", transactionDirection: TSInfo.TD_Received, time: at(2)},
                {hash: "network", transactionDirection: TSInfo.TD_Network, time: at(3)},
                {hash: "nodirection", transactionDirection: TSInfo.TD_None, time: at(4)},
                {hash: "pending", status: TSInfo.TS_Pending, time: at(5)},
                {hash: "rejected", status: TSInfo.TS_Rejected, time: at(6)},
                {hash: "nonexistent", status: TSInfo.TS_NonExistant, time: at(7)},
                {hash: "spam", tag: "spam", time: at(8)},
                {hash: "SPAMMY", tag: "Spammy", time: at(9)},
                {hash: "ok", tag: "ok", time: at(10)},
                {hash: "eth", walletType: fixture.eth, time: at(11)}
            ])
        }

        function test_combinedFilter_data() {
            const usual = ["sent", "received", "network", "pending", "rejected", "ok"]
            return [
                {tag: "defaults", boxes: {}, rows: usual},
                {tag: "spam ticked lets every tag through", boxes: {spamCheckbox: true},
                 rows: usual.concat(["spam", "SPAMMY"])},
                {tag: "only sent", boxes: {receivedCheckbox: false, networkActionCheckbox: false}, rows: ["sent"]},
                {tag: "no type", boxes: {sentCheckbox: false, receivedCheckbox: false, networkActionCheckbox: false},
                 rows: []},
                {tag: "no status", boxes: {finishedCheckbox: false, pendingCheckbox: false, rejectedCheckbox: false},
                 rows: []},
                {tag: "only pending", boxes: {finishedCheckbox: false, rejectedCheckbox: false}, rows: ["pending"]}
            ]
        }

        function test_combinedFilter(data) {
            kinds()
            screen.visible = true
            setBoxes(data.boxes)
            compare(sorted(listed()), sorted(data.rows))
        }

        function test_tickingOneBackRestores() {
            kinds()
            screen.visible = true
            setBoxes({sentCheckbox: false, receivedCheckbox: false, networkActionCheckbox: false})
            compare(listed(), [])
            findChild(screen, "receivedCheckbox").checked = true
            compare(sorted(listed()), sorted(["received", "pending", "rejected", "ok"]))
        }

        // No filter is set before the screen first shows.
        function test_noFilterBeforeFirstShowing() {
            kinds()
            const fresh = createTemporaryObject(screenComponent, root)
            compare(findChild(fresh, "filteredTransactions").rowCount(), 11)
            fresh.visible = true
            compare(findChild(fresh, "filteredTransactions").rowCount(), 6)
        }

        // Typing filters at once within the boxes (to, from, description),
        // and 200 ms later by sender, recipient and hash whatever the boxes.
        function test_typingThenSearching() {
            fixture.setHistory([
                {hash: "h-desc", description: "ABC note", time: at(1)},
                {hash: "h-to", to: "1xabcx", time: at(2)},
                {hash: "h-abc", time: at(3)},
                {hash: "h-spam", from: "1ABC", tag: "spam", time: at(4)},
                {hash: "h-none", transactionDirection: TSInfo.TD_None, from: "abc", time: at(5)},
                {hash: "h-other", time: at(6)}
            ])
            screen.visible = true
            search.changeValueTo("abc")
            compare(sorted(listed()), ["h-desc", "h-to"])
            tryVerify(function () { return sorted(listed()).join(",") === "h-abc,h-none,h-spam,h-to" }, 90000)
            // A box toggled brings the combined filter back.
            findChild(screen, "pendingCheckbox").checked = false
            compare(sorted(listed()), ["h-desc", "h-to"])
        }

        function test_leadingZeroXDroppedBySearch() {
            fixture.setHistory([{hash: "h1", from: "abc1", time: at(1)}, {hash: "h2", to: "0xabc2", time: at(2)}])
            screen.visible = true
            search.changeValueTo("0xabc")
            compare(listed(), ["h2"])
            tryVerify(function () { return sorted(listed()).join() === "h1,h2" }, 90000)
        }

        // The wallet menu's " | "-joined addresses find the wallet's rows in
        // both filters.
        function test_walletAddressesJoined() {
            fixture.setHistory([{hash: "h1", from: "1Aaa", time: at(1)}, {hash: "h2", to: "1Bbb", time: at(2)},
                                {hash: "h3", time: at(3)}])
            screen.visible = true
            queries.clear()
            Globals.showTransactions("1Aaa | 1Bbb")
            compare(search.value, "1Aaa | 1Bbb")
            compare(sorted(listed()), ["h1", "h2"])
            // Still both, once the search filter took over.
            queries.wait(90000)
            compare(sorted(listed()), ["h1", "h2"])
        }

        function test_patterns_data() {
            return [
                {tag: "an invalid pattern matches literally", text: "(", rows: ["paren"]},
                {tag: "a dot is any character", text: "x.z", rows: ["xyz"]},
                {tag: "letter case does not count", text: "XYZ", rows: ["xyz"]},
                {tag: "an empty last part takes every row", text: "xyz|", rows: ["paren", "plain", "xyz"]}
            ]
        }

        function test_patterns(data) {
            fixture.setHistory([{hash: "paren", from: "a(b", time: at(1)}, {hash: "xyz", to: "1xyz", time: at(2)},
                                {hash: "plain", time: at(3)}])
            screen.visible = true
            queries.clear()
            search.changeValueTo(data.text)
            compare(sorted(listed()), data.rows, "combined")
            queries.wait(90000)
            compare(sorted(listed()), data.rows, "search")
        }

        // A text left from before is cleared when the screen shows; 200 ms
        // later every row of the wallet type is listed, spam included.
        function test_fieldEmptyOnShow() {
            kinds()
            search.changeValueTo("nothing matches")
            screen.visible = true
            compare(search.value, "")
            tryVerify(function () { return listed().length === 10 }, 90000)
        }

        function test_sortFromTheHeader() {
            fixture.setHistory([
                {hash: "t13", transactionType: TSInfo.TT_Approve, time: at(1)},
                {hash: "t128", transactionType: TSInfo.TT_Exchange, time: at(3)},
                {hash: "t12", transactionType: TSInfo.TT_DelegateDrep, time: at(2)},
                {hash: "t0", transactionType: TSInfo.TT_Transfer, time: at(4)}
            ])
            screen.visible = true
            TestSupport.waitForFrame(screen)
            compare(listed(), ["t0", "t128", "t12", "t13"], "newest first")
            const type = findChild(screen, "typeItem")
            const date = findChild(screen, "dateItem")
            verify(!type.active && !date.active)
            click(findChild(type, "titleArea"))
            verify(type.active)
            compare(type.icon, "down")
            // Type codes compare as texts: 128 between 12 and 13.
            compare(listed(), ["t0", "t12", "t128", "t13"])
            click(findChild(type, "titleArea"))
            compare(type.icon, "up")
            compare(listed(), ["t13", "t128", "t12", "t0"])
            click(findChild(date, "titleArea"))
            verify(date.active && !type.active)
            compare(date.icon, "down")
            // The cell's own first flip, the list's third: oldest first.
            compare(listed(), ["t13", "t12", "t128", "t0"], "by time, ascending")
        }

        function rowOf(hash) {
            for (let i = 0; i < view.count; ++i) {
                const item = view.itemAtIndex(i)
                if (item && item.hash === hash)
                    return item
            }
            return null
        }

        // The popups a row's click opens, all calls so far.
        function opened() {
            return shown("transactionDetails").length + shown("confirm").length + shown("alert").length
        }

        // A click on the row of `hash`. The list may build its rows again
        // after they were first found (the history or a box's filter applied
        // late on a loaded machine), and a row held across that never takes
        // a click: each try takes the row there now and clicks it only while
        // it takes one. The row opens its popup as the click lands, so one
        // try that lands is the only one.
        function clickRow(hash) {
            const before = opened()
            const until = Date.now() + 90000
            while (opened() === before && Date.now() < until) {
                const row = rowOf(hash)
                if (row && unclickable(row) === "")
                    clickAtOnce(row)
                if (opened() === before)
                    wait(50)
            }
            verify(opened() > before, "the row " + hash + " took no click")
        }

        function test_cells_data() {
            return [
                {tag: "hash on bitcoin", select: "btc", row: {hash: "abcd"}, cell: "hashText", text: "abcd"},
                {tag: "hash on ethereum gets 0x", select: "eth", row: {walletType: fixture.eth, hash: "abcd"},
                 cell: "hashText", text: "0xabcd"},
                {tag: "exchange source decorated for its chain", select: "btc",
                 row: {exchangeInfo: fixture.exchange({})}, cell: "fromText", text: "0x5aAeb6053F3E94C9b9A0"},
                {tag: "exchange target left as a bitcoin address", select: "btc",
                 row: {exchangeInfo: fixture.exchange({})}, cell: "toText", text: "1BgGZ9tcN4rm9KBzDn7K"},
                {tag: "plain sender", select: "btc", row: {from: "1Mine"}, cell: "fromText", text: "1Mine"},
                {tag: "token fee in the chain's coin", select: "zrx",
                 row: {walletType: fixture.zrx, totalFee: fixture.amount("21000000000000")}, cell: "feeText",
                 text: "0.000021 ETH"},
                {tag: "token amount in the token", select: "zrx",
                 row: {walletType: fixture.zrx, amount: fixture.amount("42000000")}, cell: "amountText",
                 text: "42 ZRX"},
                {tag: "a fee too small to show", select: "eth", row: {walletType: fixture.eth,
                 totalFee: fixture.amount("1")}, cell: "feeText", text: "&lt;0" + Globals.localizedDecimal + "00000001 ETH"},
                {tag: "held exchange notice", select: "btc", row: {exchangeInfo: fixture.exchange({status: TSInfo.ETS_Hold})},
                 cell: "typeText", text: "<b>CLICK HERE - EXCHANGE VERIFICATION REQUIRED</b>"}
            ]
        }

        function test_cells(data) {
            fixture.select(fixture[data.select])
            fixture.setHistory([data.row])
            screen.visible = true
            tryVerify(function () { return view.count === 1 && view.itemAtIndex(0) }, 90000)
            compare(findChild(view.itemAtIndex(0), data.cell).text, data.text)
        }

        // On a laptop's screen (the root at 0.71) the row's type, amount,
        // fee and date stand whole at every zoom a user takes there: their
        // cells and the row grow with the text, the addresses and the hash,
        // cut in their middle anyway, give them the room. At 1 the columns
        // are as they were.
        function test_cellsAtZoom_data() {
            // The list's width beside the wallets' panel as the zoom widens
            // it, and the screen's whole width.
            return [{tag: "zoom 1", zoom: 1, width: 1400}, {tag: "zoom 1.25", zoom: 1.25, width: 1400},
                    {tag: "zoom 1.25 beside the wallets", zoom: 1.25, width: 1180},
                    {tag: "zoom 1.5", zoom: 1.5, width: 1400}]
        }

        function test_cellsAtZoom(data) {
            Globals.scaleRatio = 1366 / 1920
            try {
                fixture.select(fixture.btc)
                // The widest date and time of the year (two-digit month, day
                // and hour, the afternoon) and a fiat value the services
                // could not give.
                fixture.setHistory([{amount: fixture.amount("123456789"), totalFee: fixture.amount("2500"),
                                     transactionDirection: TSInfo.TD_Received, time: new Date(2026, 11, 28, 12, 58)}])
                screen.visible = true
                tryVerify(function () { return view.count === 1 && view.itemAtIndex(0) }, 90000)
                // The user takes the zoom with the rows on screen, and the
                // wallets' panel beside the list widens with it.
                Globals.pixelScaleFactor = data.zoom
                screen.width = data.width
                const row = view.itemAtIndex(0)
                if (data.zoom === 1)
                    compare(screen.cellWidth(0), 0.09 * (screen.width - 15 - 50 - 6 * screen.cellGap))
                for (const name of ["typeText", "amountText", "fiatText", "feeText", "feeFiatText", "dateText",
                                    "timeText"]) {
                    const cell = findChild(row, name)
                    verify(!cell.truncated, name + " elided")
                    verify(cell.contentWidth <= cell.width + 1, name + ": " + cell.contentWidth + " in " + cell.width)
                    verify(cell.lineCount <= 1, name + " on " + cell.lineCount + " lines")
                    const bottom = cell.mapToItem(row, 0, cell.height).y
                    verify(bottom <= row.height + 1, name + " ends at " + bottom + " in a row of " + row.height)
                }
            } finally {
                Globals.pixelScaleFactor = 1
                Globals.scaleRatio = 1
                screen.width = 1400
            }
        }

        function test_failedAndHeldRows() {
            fixture.setHistory([{hash: "failed", status: TSInfo.TS_Rejected, time: at(1)},
                                {hash: "held", exchangeInfo: fixture.exchange({status: TSInfo.ETS_Hold}), time: at(2)},
                                {hash: "delegation", transactionType: TSInfo.TT_Delegate, time: at(3)}])
            screen.visible = true
            tryVerify(function () { return rowOf("failed") && rowOf("held") && rowOf("delegation") }, 90000)
            const failed = rowOf("failed")
            compare(String(findChild(failed, "typeIcon").source), "image://icons/failed#" + String(Colors.red))
            compare(findChild(failed, "typeText").color, Colors.disabled)
            compare(findChild(failed, "amountText").color, Colors.disabled)
            compare(findChild(failed, "fiatText").color, Colors.disabled)
            compare(findChild(failed, "dateText").color, Colors.scrollBar)
            const held = rowOf("held")
            verify(!findChild(held, "dateCell").visible)
            verify(!findChild(held, "fiatText").visible)
            verify(!findChild(rowOf("delegation"), "fiatText").visible)
            verify(findChild(failed, "fiatText").visible)
        }

        function test_spamRowMarkedAndClickable() {
            fixture.setHistory([{hash: "spam", tag: "spam"}, {hash: "Spam", tag: "Spam", time: at(2)}])
            screen.visible = true
            findChild(screen, "spamCheckbox").checked = true
            tryVerify(function () { return rowOf("spam") && rowOf("Spam") }, 90000)
            verify(findChild(rowOf("spam"), "spamStrike").visible)
            verify(findChild(rowOf("spam"), "spamDim").visible)
            // Only the exact tag marks.
            verify(!findChild(rowOf("Spam"), "spamStrike").visible)
            clickRow("spam")
            compare(shown("transactionDetails")[0].query.hash, "spam")
        }

        function test_rowClickOpensDetails() {
            fixture.setHistory([{hash: "h", from: "1Mine", to: "1Other", fee: fixture.amount("300"),
                                 totalFee: fixture.amount("600"), feePrice: fixture.amount("2"),
                                 confirmations: fixture.amount("3"), transactionType: TSInfo.TT_Delegate,
                                 extraInfo: {delegatedTo: "", registrationAddress: "stake1"}}])
            screen.visible = true
            tryVerify(function () { return rowOf("h") }, 90000)
            clickRow("h")
            const q = shown("transactionDetails")[0].query
            compare(q.fromUserData, "Savings")
            compare(q.fee, "300")
            compare(q.totalFee, "600")
            compare(q.confirmations, "3")
            compare(q.delegating, true)
            compare(q.unregister, false)
            // A delegation target that is there but empty counts, on every chain.
            compare(q.poolInfo, "")
            compare(q.extraInfo.registrationAddress, "stake1")
        }

        function test_poolInfoOnEveryChain() {
            fixture.setHistory([{hash: "h", transactionType: TSInfo.TT_Register,
                                 extraInfo: {registrationAddress: "stake1"}}])
            screen.visible = true
            tryVerify(function () { return rowOf("h") }, 90000)
            clickRow("h")
            compare(shown("transactionDetails")[0].query.poolInfo, "stake1")
        }

        function test_heldExchangeNotice() {
            fixture.setHistory([{hash: "held", exchangeInfo: fixture.exchange({status: TSInfo.ETS_Hold,
                                                                               exchangeTxId: "<a href=x>n</a>"})}])
            screen.visible = true
            tryVerify(function () { return rowOf("held") }, 90000)
            clickRow("held")
            compare(shown("transactionDetails").length, 0)
            const config = shown("confirm")[0]
            compare(config.titleText, "KYC Required")
            compare(config.okButtonText, "Email")
            verify(config.bodyText.indexOf("&lt;a href=x&gt;n&lt;/a&gt;") >= 0, config.bodyText)
            verify(config.bodyText.indexOf("<a href") < 0)
            config.confirmCallback()
            compare(TestSupport.openedUrls().length, 1)
            verify(TestSupport.openedUrls()[0].indexOf("mailto:kyc@exchange.test?subject=Transaction ID: %3Ca href%3Dx%3E")
                   === 0, TestSupport.openedUrls()[0])
            screen.exchangeEmail = ""
            clickRow("held")
            compare(shown("alert")[0].titleText, "KYC Required")
        }

        // Outside texts in the cells show as written; nothing is fetched.
        function test_hostileTextsShownLiterally_data() {
            return [{tag: "img", text: "<img src=x>"}, {tag: "link", text: "<a href=x>n</a>"},
                    {tag: "markdown", text: "[x](http://x)"}]
        }

        function test_hostileTextsShownLiterally(data) {
            fixture.setHistory([{hash: data.text, from: data.text, to: data.text, memo: data.text,
                                 description: data.text}])
            screen.visible = true
            tryVerify(function () { return view.count === 1 && view.itemAtIndex(0) }, 90000)
            TestSupport.waitForFrame(view)
            const row = view.itemAtIndex(0)
            for (const cell of ["fromText", "toText", "hashText"]) {
                compare(findChild(row, cell).text, data.text)
                compare(findChild(row, cell).textFormat, Text.PlainText)
            }
            compare(TestSupport.networkRequests(), [])
        }

        // A sender's text that is no address (a hostile service's formula)
        // stands whole over the row's lines at every zoom on a laptop's
        // window; an address too wide for its cell is shortened in its
        // middle, on one line.
        function test_cellTextWhole_data() {
            const rows = []
            for (const zoom of [1, 1.25, 1.5]) {
                rows.push({tag: "formula at " + zoom, zoom: zoom, from: '=HYPERLINK("https://walk.example/pay","Open")',
                           whole: true})
                rows.push({tag: "address at " + zoom, zoom: zoom, from: "bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq",
                           whole: false})
            }
            return rows
        }

        function test_cellTextWhole(data) {
            Globals.scaleRatio = 1366 / 1920
            Globals.pixelScaleFactor = data.zoom
            // As wide as the unlocked frame leaves the table beside the
            // navigation.
            screen.width = (1920 - 240 * data.zoom - 60) * 0.9
            fixture.setHistory([{hash: "ab".repeat(32), from: data.from, to: "1To"}])
            screen.visible = true
            tryVerify(function () { return view.count === 1 && view.itemAtIndex(0) }, 90000)
            TestSupport.waitForFrame(view)
            const row = view.itemAtIndex(0)
            const cell = findChild(row, "fromText")
            compare(cell.text, data.from)
            if (data.whole) {
                verify(!cell.truncated, cell.text + " elided in " + cell.width)
                verify(cell.contentWidth <= cell.width, cell.contentWidth + " wide in " + cell.width)
                verify(cell.contentHeight <= row.height, cell.contentHeight + " high in a row " + row.height + " high")
            } else {
                compare(cell.lineCount, 1)
                compare(cell.elide, Text.ElideMiddle)
            }
        }

        function test_providerLineAndNotice() {
            screen.visible = true
            compare(findChild(screen, "providerLine").text, "")
            TSTransactions.sourceInfo = {"0": "blockcypher.com"}
            compare(findChild(screen, "providerLine").text, "Transactions list provided by blockcypher.com")
            TSTransactions.sourceInfo = {}
            verify(!findChild(screen, "noTransactionsBox").visible)
            Globals.selectedWalletShowsTransactionHistory = false
            verify(findChild(screen, "noTransactionsBox").visible)
        }
    }
}
