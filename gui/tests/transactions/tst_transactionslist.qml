import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The transaction side panel over the history double, through the real
// filtering proxy: which rows it lists and in which order, expanding one row
// at a time, the details and the notice of a held exchange, the fee of a
// token, the header, and the speed-up request it hands the send form.
Item {
    id: root
    width: 500
    height: 700

    HistoryRows { id: fixture }

    PopupHost { id: host }

    // Made once the history double has its roles: the panel sorts by the
    // role number of "time", which the real model has from the start.
    Component {
        id: panelComponent
        TransactionsList {
            width: 420
            height: 600
            property int opened: 0
            onViewTransactionsClicked: ++opened
        }
    }

    property var panel

    HarnessCase {
        name: "TransactionsList"
        when: windowShown

        property var view

        function initTestCase() {
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("light"))
            host.loadAll()
            fixture.setHistory([{}])
            root.panel = panelComponent.createObject(root)
            view = findChild(panel, "transactionView")
        }

        function init() {
            Globals.scaleRatio = 1
            Globals.pixelScaleFactor = 1
            panel.width = 420
            References.expandedRight = true
            Globals.selectedWalletShowsTransactionHistory = true
            panel.exchangeEmail = "kyc@exchange.test"
            panel.opened = 0
            TSTransactions.sourceInfo = {}
            TSWallets.setRows([
                {walletType: fixture.btc, publicAddress: "1Mine", userData: "Savings",
                 availableAmount: fixture.amount("90000"), balance: fixture.amount("150000")},
                {walletType: fixture.eth, publicAddress: "5aAeb6053F3E94C9b9A0", userData: "Ether",
                 availableAmount: fixture.amount("2000000000000000000"), balance: fixture.amount("2500000000000000000")}
            ])
            fixture.select(fixture.btc)
            view.currentIndex = -1
            for (const id in Globals.popups) {
                Globals.popups[id].hide(undefined, true)
                Globals.popups[id].calls = []
            }
            Globals.popupQueue = []
            TestSupport.clearOpenedUrls()
            TestSupport.clearNetworkRequests()
        }

        function at(minutes) {
            return new Date(2026, 4, 1, 10, minutes)
        }

        // The loaded row of list row `i` (collapsed or expanded).
        function rowAt(i) {
            const holder = view.itemAtIndex(i)
            return holder ? holder.children[0].item : null
        }

        function hashes() {
            const out = []
            for (let i = 0; i < view.count; ++i)
                out.push(view.model.dataFromRow(i, "hash"))
            return out
        }

        function shown(id) {
            return Globals.popups[id].callsOf("show").map(function (call) { return call.args[0] })
        }

        function test_newestFirstOfTheSelectedType() {
            fixture.setHistory([
                {hash: "old", time: at(1)}, {hash: "new", time: at(30)}, {hash: "mid", time: at(10)},
                {hash: "eth", walletType: fixture.eth, time: at(40)}
            ])
            tryCompare(view, "count", 3, 90000)
            compare(hashes(), ["new", "mid", "old"])
            fixture.select(fixture.eth)
            tryCompare(view, "count", 1, 90000)
            compare(hashes(), ["eth"])
            Globals.selectedWalletType = -1
            verify(!view.visible)
            compare(findChild(panel, "providerLine").text, "")
        }

        function test_spamIsNotListed_data() {
            return [
                {tag: "spam", listed: false}, {tag: "SPAM", listed: false}, {tag: "Spam", listed: false},
                {tag: "ok", listed: true}, {tag: "", listed: true}
            ]
        }

        function test_spamIsNotListed(data) {
            fixture.setHistory([{hash: "a", time: at(1)}, {hash: "tagged", tag: data.tag, time: at(2)}])
            tryCompare(view, "count", data.listed ? 2 : 1, 90000)
        }

        // Taking the mark away lists the row again, at its place by time.
        function test_unmarkedSpamReturnsInPlace() {
            fixture.setHistory([{hash: "a", time: at(1)}, {hash: "b", tag: "spam", time: at(2)},
                                {hash: "c", time: at(3)}])
            tryCompare(view, "count", 2, 90000)
            TSTransactions.setData(1, "tag", "")
            tryCompare(view, "count", 3, 90000)
            compare(hashes(), ["c", "b", "a"])
        }

        // A hidden panel takes no updates; shown again it lists what came.
        function test_hiddenPanelCatchesUpWhenShown() {
            fixture.setHistory([{hash: "a", time: at(1)}, {hash: "b", time: at(5)}])
            tryCompare(view, "count", 2, 90000)
            References.expandedRight = false
            TSTransactions.insertRow(0, fixture.row({hash: "late", time: at(3)}))
            compare(view.count, 2)
            References.expandedRight = true
            tryCompare(view, "count", 3, 90000)
            compare(hashes(), ["b", "late", "a"])
        }

        // A row makes only the marks it shows; a mark's hint is made under
        // the pointer and goes with it.
        function test_statusHintUnderThePointer() {
            mouseMove(root, 2, 2)
            fixture.setHistory([{hash: "a", time: at(2), status: TSInfo.TS_Pending},
                                {hash: "b", time: at(1)}, {hash: "c", time: at(0), canSpeedup: true}])
            tryCompare(view, "count", 3, 90000)
            TestSupport.waitForFrame(view)
            compare(findChild(rowAt(0), "speedupArea"), null)
            compare(findChild(rowAt(1), "statusGlyph"), null)
            compare(findChild(rowAt(1), "speedupArea"), null)
            compare(findChild(rowAt(2), "statusGlyph"), null)
            verify(findChild(rowAt(2), "speedupArea").visible)
            const glyph = findChild(rowAt(0), "statusGlyph")
            verify(glyph.visible)
            compare(findChild(rowAt(0), "statusTooltip"), null)
            mouseMove(glyph, glyph.width / 2, glyph.height / 2)
            let tip = null
            tryVerify(function () {
                tip = findChild(glyph, "statusTooltip")
                return tip !== null && tip.visible
            }, 90000, "the hint shown")
            compare(tip.context, "Transaction is pending")
            mouseMove(root, 2, 2)
            tryVerify(function () { return findChild(glyph, "statusTooltip") === null }, 90000, "the hint gone")
        }

        function test_oneExpandedRowAtATime() {
            fixture.setHistory([{hash: "a", time: at(2), status: TSInfo.TS_Pending}, {hash: "b", time: at(1)}])
            tryCompare(view, "count", 2, 90000)
            TestSupport.waitForFrame(view)
            // A click on the status glyph reaches the row.
            const glyph = findChild(rowAt(0), "statusGlyph")
            verify(glyph.visible)
            click(glyph)
            compare(view.currentIndex, 0)
            tryCompare(rowAt(0), "height", 128, 90000)
            compare(view.itemAtIndex(1).height, 33)
            click(rowAt(1), 40, 10)
            compare(view.currentIndex, 1)
            tryCompare(rowAt(0), "height", 33, 90000)
            tryCompare(view.itemAtIndex(1), "height", 128, 90000)
            // The expanded row collapses on a left click off its buttons.
            click(rowAt(1), 60, 100)
            compare(view.currentIndex, -1)
            tryCompare(view.itemAtIndex(1), "height", 33, 90000)
        }

        // By keys: the header and each row are Tab stops read by their
        // texts; Return expands a row and Space collapses it, the keyboard
        // staying on the row made in its stead; in the expanded row Tab
        // reaches its details, and Shift+F10 or the Menu key opens them as
        // a right click does.
        function test_rowsByKeys() {
            fixture.setHistory([{hash: "a", time: at(2)}, {hash: "b", time: at(1)}])
            tryCompare(view, "count", 2, 90000)
            TestSupport.waitForFrame(view)
            const focused = function () { return root.Window.window.activeFocusItem }
            const header = findChild(panel, "headerArea")
            compare(header.Accessible.name, "Transaction List")
            header.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab)
            const first = findChild(rowAt(0), "rowArea")
            compare(focused(), first)
            verify(first.Accessible.name.indexOf(findChild(rowAt(0), "dateText").text) > 0, first.Accessible.name)
            verify(first.Accessible.name.indexOf("<") < 0, first.Accessible.name)
            keyClick(Qt.Key_Tab)
            compare(focused(), findChild(rowAt(1), "rowArea"))
            keyClick(Qt.Key_Return)
            compare(view.currentIndex, 1)
            tryCompare(root.Window.window, "activeFocusItem", findChild(rowAt(1), "collapseArea"))
            keyClick(Qt.Key_Tab)
            compare(focused(), findChild(rowAt(1), "detailsArea"))
            compare(focused().Accessible.name, "Show Details")
            keyClick(Qt.Key_Return)
            compare(shown("transactionDetails").length, 1)
            keyClick(Qt.Key_F10, Qt.ShiftModifier)
            compare(shown("transactionDetails").length, 2)
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            keyClick(Qt.Key_Menu)
            compare(shown("transactionDetails").length, 3)
            keyClick(Qt.Key_Space)
            compare(view.currentIndex, -1)
            tryCompare(root.Window.window, "activeFocusItem", findChild(rowAt(1), "rowArea"))
        }

        function test_rightClickOpensDetails() {
            fixture.setHistory([{hash: "abc", time: at(2), from: "1Mine", to: "1Other", description: "note",
                                 memo: "m", canSpeedup: true, fee: fixture.amount("300"),
                                 totalFee: fixture.amount("300"), feePrice: fixture.amount("2"),
                                 confirmations: fixture.amount("12")}])
            tryCompare(view, "count", 1, 90000)
            view.currentIndex = 0
            tryCompare(rowAt(0), "height", 128, 90000)
            click(rowAt(0), 100, 90, Qt.RightButton)
            compare(view.currentIndex, 0, "stays expanded")
            const configs = shown("transactionDetails")
            compare(configs.length, 1)
            compare(Object.keys(configs[0]), ["query"])
            const q = configs[0].query
            compare(q.from, "1Mine")
            compare(q.to, "1Other")
            compare(q.fromUserData, "Savings")
            compare(q.toUserData, "")
            compare(q.fee, "300")
            compare(q.feePrice, "2")
            compare(q.totalFee, "300")
            compare(q.amount, "50000000")
            compare(q.confirmations, "12")
            compare(q.hash, "abc")
            compare(q.description, "note")
            compare(q.fromType, fixture.btc)
            compare(q.hasContract, false)
            compare(q.contract, "")
            compare(q.tokenAddress, "")
            compare(q.extraInfo, null)
            compare(q.poolInfo, "")
            // The details icon opens the same.
            const dots = findChild(rowAt(0), "detailsArea")
            click(dots)
            compare(shown("transactionDetails").length, 2)
            compare(view.currentIndex, 0)
        }

        // On Cardano the pool is the first of the delegation's targets given.
        function test_poolInfo_data() {
            return [
                {tag: "pool wins", type: "ada", extra: {delegatedTo: "pool1", delegatedRepresentativeId: "drep1",
                 registrationAddress: "stake1", tokenAddress: ""}, pool: "pool1"},
                {tag: "representative next", type: "ada", extra: {delegatedTo: "", delegatedRepresentativeId: "drep1",
                 registrationAddress: "stake1", tokenAddress: ""}, pool: "drep1"},
                {tag: "registration last", type: "ada", extra: {registrationAddress: "stake1", tokenAddress: ""},
                 pool: "stake1"},
                {tag: "not on other chains", type: "btc", extra: {delegatedTo: "pool1"}, pool: ""}
            ]
        }

        function test_poolInfo(data) {
            fixture.select(fixture[data.type])
            fixture.setHistory([{walletType: fixture[data.type], transactionType: TSInfo.TT_Delegate,
                                 extraInfo: data.extra}])
            tryCompare(view, "count", 1, 90000)
            view.currentIndex = 0
            tryVerify(function () { return rowAt(0) && rowAt(0).height === 128 }, 90000)
            rowAt(0).showDetails()
            compare(shown("transactionDetails")[0].query.poolInfo, data.pool)
            compare(shown("transactionDetails")[0].query.delegating, true)
        }

        function test_heldExchangeOpensTheNotice_data() {
            return [
                {tag: "with a mailbox", mailbox: "kyc@exchange.test", popup: "confirm"},
                {tag: "without one", mailbox: "", popup: "alert"}
            ]
        }

        function test_heldExchangeOpensTheNotice(data) {
            panel.exchangeEmail = data.mailbox
            fixture.setHistory([{hash: "held", exchangeInfo: fixture.exchange({status: TSInfo.ETS_Hold,
                                                                               exchangeTxId: "ex 1/2"})}])
            tryCompare(view, "count", 1, 90000)
            compare(findChild(rowAt(0), "dateText").visible, false)
            compare(findChild(rowAt(0), "fiatText").visible, false)
            view.currentIndex = 0
            tryCompare(rowAt(0), "height", 128, 90000)
            click(rowAt(0), 100, 90, Qt.RightButton)
            compare(shown("transactionDetails").length, 0)
            const config = shown(data.popup)[0]
            compare(config.titleText, "KYC Required")
            verify(config.bodyText.indexOf("<b>Transaction ID</b>: ex 1/2") >= 0, config.bodyText)
            if (!data.mailbox) {
                verify(config.bodyText.indexOf("To</b>") < 0)
                return
            }
            compare(config.okButtonText, "Email")
            verify(config.bodyText.indexOf("<b>To</b>: kyc@exchange.test") >= 0)
            config.confirmCallback()
            // As the system's handler reads it (blanks decoded).
            compare(TestSupport.openedUrls(), [
                "mailto:kyc@exchange.test?subject=Transaction ID: ex 1%2F2&body=Hello,%0A%0AI would like"
                + " to verify my identity for the transaction: ex 1%2F2"])
        }

        // The mail link leaves through the program's one way out, which
        // refuses a link with a blank in it.
        function test_mailLinkLeavesThroughOpenLink() {
            panel.exchangeEmail = "kyc desk@exchange.test"
            TSApplication.clearCalls()
            panel.showDetails(fixture.row({exchangeInfo: fixture.exchange({status: TSInfo.ETS_Hold})}))
            shown("confirm")[0].confirmCallback()
            compare(TestSupport.openedUrls(), [])
            const logged = TSApplication.callsOf("debugLog").map(function (args) { return args[1] })
            verify(logged.indexOf("openLink: refused a link of scheme mailto") >= 0, JSON.stringify(logged))
        }

        // A token pays its fee in its chain's coin: the chain's ticker and
        // multiplier.
        function test_tokenFeeInTheChainsCoin() {
            fixture.select(fixture.zrx)
            compare(TSApplication.parentType(fixture.zrx), fixture.eth)
            fixture.setHistory([{walletType: fixture.zrx, totalFee: fixture.amount("21000000000000"),
                                 amount: fixture.amount("42000000")}])
            tryCompare(view, "count", 1, 90000)
            view.currentIndex = 0
            tryCompare(rowAt(0), "height", 128, 90000)
            compare(findChild(rowAt(0), "feeText").text, "0.000021 ETH")
            compare(findChild(rowAt(0), "amountText").text, "42 ZRX")
        }

        function test_headerOnlyWhileHistoryShows() {
            const header = findChild(panel, "header")
            click(header)
            compare(panel.opened, 1)
            Globals.selectedWalletShowsTransactionHistory = false
            verify(findChild(panel, "noTransactionsBox").visible)
            click(header)
            compare(panel.opened, 1)
        }

        function test_providerLine() {
            compare(findChild(panel, "providerLine").text, "")
            TSTransactions.sourceInfo = {"0": "blockcypher.com"}
            compare(findChild(panel, "providerLine").text, "Transactions list provided by blockcypher.com")
        }

        // An expanded row's type stays in its line when the zoom changes
        // with the row shown: from 1.5 back to 1 on a laptop's window, and
        // from 1 up, the panel narrowing and widening with the zoom.
        function test_expandedTypeAfterZoom_data() {
            return [
                {tag: "1.5 to 1", from: 1.5, to: 1},
                {tag: "1.25 to 1", from: 1.25, to: 1},
                {tag: "1 to 1.5", from: 1, to: 1.5},
            ]
        }

        function test_expandedTypeAfterZoom(data) {
            Globals.scaleRatio = 1366 / 1920
            Globals.pixelScaleFactor = data.from
            panel.width = 328 * data.from
            fixture.setHistory([fixture.row({hash: "a", time: at(1)})])
            tryCompare(view, "count", 1, 90000)
            view.currentIndex = 0
            tryCompare(rowAt(0), "height", 128 * data.from, 90000)
            TestSupport.waitForFrame(view)
            Globals.pixelScaleFactor = data.to
            panel.width = 328 * data.to
            tryCompare(rowAt(0), "height", 128 * data.to, 90000)
            TestSupport.waitForFrame(view)
            const type = findChild(rowAt(0), "typeText")
            compare(type.text, "RECEIVED")
            verify(type.contentWidth <= type.width + 0.5, type.contentWidth + " wide in " + type.width)
            const right = type.mapToItem(panel, type.contentWidth, 0).x
            verify(right <= panel.width, "ends at " + right + " in " + panel.width)
        }

        // The line under the list stands whole at every zoom on a laptop's
        // window, the panel as wide as the zoom makes it, however long the
        // service's words (the German for records left out, the rate
        // limit's note after them).
        function test_providerLineWhole_data() {
            const rows = []
            const words = "scene, aber einige Einträge konnten nicht gelesen werden - Ratenlimit erreicht!"
            for (const zoom of [1, 1.25, 1.5])
                rows.push({tag: "at " + zoom, zoom: zoom, source: words})
            return rows
        }

        function test_providerLineWhole(data) {
            Globals.scaleRatio = 1366 / 1920
            Globals.pixelScaleFactor = data.zoom
            panel.width = 328 * data.zoom
            const info = {}
            info[String(Globals.selectedWalletType)] = data.source
            TSTransactions.sourceInfo = info
            const line = findChild(panel, "providerLine")
            verify(!line.truncated, line.text + " elided in " + line.width)
            verify(line.contentWidth <= line.width, line.contentWidth + " wide in " + line.width)
            verify(line.mapToItem(panel, 0, 0).y >= 0, "the line above the panel's top")
            compare(line.mapToItem(panel, 0, line.height).y, panel.height - 5)
        }

        // Outside texts of a row show as written, and nothing is fetched.
        function test_hostileTextsShownLiterally() {
            const hostile = "<img src=x>"
            fixture.setHistory([{from: hostile, to: "<a href=x>n</a>", hash: "[x](http://x)", memo: hostile,
                                 description: hostile}])
            tryCompare(view, "count", 1, 90000)
            view.currentIndex = 0
            tryCompare(rowAt(0), "height", 128, 90000)
            TestSupport.waitForFrame(view)
            compare(findChild(findChild(rowAt(0), "fromLine"), "value").text, hostile)
            compare(findChild(findChild(rowAt(0), "fromLine"), "value").textFormat, Text.PlainText)
            compare(findChild(findChild(rowAt(0), "toLine"), "value").text, "<a href=x>n</a>")
            compare(findChild(findChild(rowAt(0), "hashLine"), "value").text, "[x](http://x)")
            // The exchange's id in the notice's rich text.
            panel.showDetails(fixture.row({exchangeInfo: fixture.exchange({status: TSInfo.ETS_Hold,
                                                                           exchangeTxId: hostile})}))
            const body = shown("confirm")[0].bodyText
            verify(body.indexOf("&lt;img src=x&gt;") >= 0, body)
            verify(body.indexOf(hostile) < 0, body)
            compare(TestSupport.networkRequests(), [])
        }

        // --- The speed-up request -----------------------------------------

        function speedUp(values) {
            fixture.setHistory([fixture.row(values)].map(function (r) { return r }))
            tryCompare(view, "count", 1, 90000)
            TestSupport.waitForFrame(view)
            const area = findChild(rowAt(0), "speedupArea")
            verify(area && area.parent.visible, "rocket shown")
            click(area)
            return shown("send2")
        }

        function test_speedUpConfig_data() {
            return [
                {tag: "bitcoin", type: "btc", from: "1Mine", swapped: false, available: "90000", label: "Savings"},
                {tag: "ethereum", type: "eth", from: "0x5aAeb6053F3E94C9b9A0", swapped: true,
                 available: "2000000000000000000", label: "Ether"}
            ]
        }

        function test_speedUpConfig(data) {
            fixture.select(fixture[data.type])
            const configs = speedUp({walletType: fixture[data.type], from: data.from, to: "dest", canSpeedup: true,
                                     status: TSInfo.TS_Pending, fee: fixture.amount("21000"),
                                     feePrice: fixture.amount("7"), amount: fixture.amount("255"), hash: "h1"})
            compare(configs.length, 1)
            const config = configs[0]
            compare(view.currentIndex, -1, "the row stays collapsed")
            compare(config.queryAmount, data.available)
            compare(config.query.userData, data.label)
            compare(config.query.reason, "speedup")
            compare(config.query.destination, "dest")
            compare(config.query.txHash, "h1")
            compare(config.query.tokenId, "ff")
            compare(config.query.transfering, false)
            compare(config.query.delegating, false)
            compare(config.query.sliderPos, 0)
            compare(config.query.nft, false)
            compare(TSApplication.amountToString(config.query.speedUpFee, 10), "21000")
            compare(TSApplication.amountToString(config.query.minFee, 10), data.swapped ? "7" : "21000")
            compare(TSApplication.amountToString(config.query.minFeeCount, 10), data.swapped ? "21000" : "7")
            compare(config.okButtonText, "Speed up")
            verify(/^https:\/\/.+\/tsapplink\/speedup\.html$/.test(config.contextualHelpUrl), config.contextualHelpUrl)
        }

        function test_speedUpTransferKind_data() {
            return [
                {tag: "approval", type: TSInfo.TT_Approve, kind: "APPROVE"},
                {tag: "transfer out", type: TSInfo.TT_TransferOut, kind: "TRANSFER"},
                {tag: "plain transfer", type: TSInfo.TT_Transfer, kind: false}
            ]
        }

        function test_speedUpTransferKind(data) {
            const configs = speedUp({from: "1Mine", canSpeedup: true, transactionType: data.type})
            compare(configs[0].query.transfering, data.kind)
        }

        // The amount as the value object writes it; one wei is below what
        // eight places show.
        function test_speedUpAmountText() {
            const configs = speedUp({from: "1Mine", canSpeedup: true, amount: fixture.amount("123456789")})
            compare(configs[0].query.sendAmount, "1.23456789")
            Globals.popups["send2"].hide(undefined, true)
            fixture.select(fixture.eth)
            const tiny = speedUp({walletType: fixture.eth, from: "5aAeb6053F3E94C9b9A0", canSpeedup: true,
                                  amount: fixture.amount("1")})
            compare(tiny[1].query.sendAmount, "&lt;0" + Globals.localizedDecimal + "00000001")
        }

        function test_outsideSenderDoesNothing() {
            const configs = speedUp({from: "1SomeoneElse", canSpeedup: true})
            compare(configs.length, 0)
            compare(Globals.popups["send2"].calls.length, 0)
        }

        function test_expandedRowSpeedsUpToo() {
            fixture.setHistory([{from: "1Mine", canSpeedup: true}])
            tryCompare(view, "count", 1, 90000)
            view.currentIndex = 0
            tryCompare(rowAt(0), "height", 128, 90000)
            const area = findChild(rowAt(0), "speedupArea")
            click(area)
            compare(shown("send2").length, 1)
            compare(view.currentIndex, 0)
        }
    }
}
