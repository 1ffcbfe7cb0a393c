import QtQuick
import QtQuick.Window
import QtTest
import com.quennic.tessaro 1.0
import harness
import "../transactions"

// A gallery of the transaction lists on the dark theme: the side panel with
// collapsed rows, one expanded and pending ones (one that can be sped up),
// and the full table with the Status menu open, a struck-through spam row
// and a failed one, and the panel of a history too large to list. With
// TS_SHOT_DIR set the pictures are kept. The menu places itself against the
// main window, which the gallery's window plays.
Item {
    id: top
    width: 200
    height: 100

    HistoryRows { id: fixture }

    Window {
        id: window
        width: 1920
        height: 900
        visible: true
        color: Colors.portfolioBG

        Item {
            id: page
            anchors.fill: parent
        }
    }

    Component {
        id: screenComponent
        BigTransactionsList {
            x: 20
            width: 1420
            height: 860
            visible: false
        }
    }

    // The smallest window a laptop gives, its content scaled as the main
    // window scales it.
    Window {
        id: small
        width: 1366
        height: 768
        visible: false
        color: Colors.portfolioBG

        WindowScaler {
            id: smallScaler
            ratio: Math.min(1, small.height / 900, small.width / 1920)
        }
    }

    Component {
        id: panelComponent
        Rectangle {
            x: 1480
            width: 440
            height: 860
            color: Colors.sideMenuBG
            property alias panel: inner
            TransactionsList {
                id: inner
                height: 860
            }
        }
    }

    GalleryCase {
        name: "TransactionsGallery"

        property var screen
        property var side

        // The rows every case but the empty history's shows.
        property var galleryRows: []

        function initTestCase() {
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("dark"))
            Globals.mainWindow = window
            References.expandedRight = true
            fixture.select(fixture.btc)
            const t = function (m) { return new Date(2026, 4, 1, 10, m) }
            galleryRows = [
                {hash: "4a5e1e4baab89f3a32518a88c31bc87f618f76673e2cc77ab2127b7afdeda33b", from: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH",
                 to: "1A1zP1eP5QGefi2DMPTfTL5SLmv7DivfNa", time: t(50)},
                {hash: "pending-1", transactionDirection: TSInfo.TD_Sent, status: TSInfo.TS_Pending, canSpeedup: true,
                 from: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH", to: "3J98t1WpEZ73CNmQviecrnyiWrnqRhWNLy",
                 amount: fixture.amount("12500000"), time: t(45)},
                {hash: "pending-2", status: TSInfo.TS_NonExistant, amount: fixture.amount("1"), time: t(40)},
                {hash: "failed-1", transactionDirection: TSInfo.TD_Sent, status: TSInfo.TS_Rejected,
                 amount: fixture.amount("300000000"), time: t(35)},
                {hash: "spam-1", tag: "spam", amount: fixture.amount("546"), from: "1Dust", time: t(30)},
                {hash: "exchange-1", transactionDirection: TSInfo.TD_Sent, exchangeInfo: fixture.exchange({
                 fromType: fixture.btc, fromTicker: "BTC", toType: fixture.eth, toTicker: "ETH"}), time: t(25)},
                {hash: "held-1", transactionDirection: TSInfo.TD_Sent, exchangeInfo: fixture.exchange({
                 status: TSInfo.ETS_Hold}), time: t(20)},
                {hash: "received-2", amount: fixture.amount("2100000000"), time: t(15)}
            ]
            fixture.setHistory(galleryRows)
            screen = screenComponent.createObject(page)
            side = panelComponent.createObject(page)
            screen.visible = true
            findChild(screen, "spamCheckbox").checked = true
        }

        function cleanupTestCase() {
            parkMouse(window.contentItem)
            window.visible = false
            Globals.mainWindow = null
        }

        function test_a_gallery() {
            const view = findChild(side.panel, "transactionView")
            tryCompare(view, "count", 7, 90000)
            view.currentIndex = 0
            const table = findChild(screen, "transactionView")
            // The combined filter lists no transaction the chain does not know.
            tryCompare(table, "count", 7, 90000)
            findChild(findChild(screen, "statusMenu"), "moreMenu").open()
            tryCompare(findChild(findChild(screen, "statusMenu"), "moreMenu"), "visible", true, 90000)
            tryVerify(function () { return view.itemAtIndex(0).height === 128 }, 90000)
            TestSupport.waitForFrame(window.contentItem)
            const image = grabImage(window.contentItem)
            keep(image, "transactions-gallery")
            // The panel and the table alone, to look at closer.
            keep(grabImage(side), "transactions-panel")
            keep(grabImage(table), "transactions-table")

            // The expanded row's background, and a collapsed row's.
            const expanded = view.itemAtIndex(0)
            const e = expanded.mapToItem(window.contentItem, 0, 0)
            probe(image, e.x + 4, e.y + expanded.height - 4, Colors.transactionBGExtended)
            const collapsed = view.itemAtIndex(1)
            const c = collapsed.mapToItem(window.contentItem, 0, 0)
            probe(image, c.x + 8, c.y + 4, Colors.transactionBG)
            // The spam row struck through, the failed row's red mark.
            let spam = null, failed = null
            for (let i = 0; i < table.count; ++i) {
                const row = table.itemAtIndex(i)
                if (row && row.hash === "spam-1")
                    spam = row
                if (row && row.hash === "failed-1")
                    failed = row
            }
            verify(spam && failed)
            const s = findChild(spam, "spamStrike").mapToItem(window.contentItem, 0, 0)
            probe(image, s.x + 300, s.y, Colors.portfolioItemHovered, 0.05)
            verify(areaHas(image, window.contentItem, findChild(failed, "typeIcon"), Colors.red, 0.1),
                   "the failed mark in red")
            compare(String(findChild(failed, "fiatText").color), String(Colors.disabled), "a failed row's fiat value")
            verify(TSThemes.selectKey("light"))
            TestSupport.waitForFrame(table)
            keep(grabImage(table), "transactions-table-light")
            verify(TSThemes.selectKey("dark"))
            // The Status menu's panel over the table.
            const menu = findChild(findChild(screen, "statusMenu"), "rectangleMoreButtonBg")
            const m = menu.mapToItem(window.contentItem, 0, 0)
            verify(menu.visible && m.y > findChild(screen, "statusMenu").mapToItem(window.contentItem, 0, 0).y)
            findChild(findChild(screen, "statusMenu"), "moreMenu").close()
        }

        // At 1366 x 768 the table is scaled to 0.71 with the window: a row's
        // amount and fee, with their fiat values, still read as written.
        function test_b_smallWindow() {
            // The software renderer, which the program does not draw with,
            // scales text its own way; the run on a display reads what users
            // see.
            if (GraphicsInfo.api === GraphicsInfo.Software)
                skip("the software renderer scales text its own way")
            small.visible = true
            const list = screenComponent.createObject(smallScaler, {visible: true})
            const table = findChild(list, "transactionView")
            let row = null
            let sent = null
            tryVerify(function () {
                for (let i = 0; i < table.count; ++i) {
                    const r = table.itemAtIndex(i)
                    if (r && r.hash === "received-2")
                        row = r
                    if (r && r.hash.startsWith("4a5e1e4b"))
                        sent = r
                }
                return row !== null && sent !== null
            }, 90000)
            TestSupport.waitForFrame(small.contentItem)
            const image = grabImage(small.contentItem)
            keep(image, "transactions-table-1366")
            // Each text as the reader reads it and as the row holds it; a
            // point and a comma, which differ by a pixel the reader weighs by
            // its own measure, both as a point.
            const read = function (name) {
                const item = findChild(row, name)
                const point = function (text) { return text.replace(/,/g, ".") }
                return [readText(image, small.contentItem, item, "0123456789.,$BTC").map(point),
                        [point(item.text.replace(/\s/g, ""))]]
            }
            const names = ["amountText", "fiatText", "feeText", "feeFiatText"]
            for (let i = 0; i < names.length; ++i) {
                const got = read(names[i])
                compare(got[0], got[1], names[i])
            }
            // The addresses and the hash, which the reader does not read
            // reliably at this size (a 9 as an S, a 1 dropped, where a person
            // reads them), the amount's and the fee's fiat values and the
            // time stand out from a row, lit or not, in every built-in theme
            // (grey, they were 3.5 to 1 on the dark row).
            const cells = ["fromText", "toText", "hashText", "fiatText", "feeFiatText", "timeText"]
            for (const theme of ["dark", "light", "classic"]) {
                verify(TSThemes.selectKey(theme))
                for (const cell of cells) {
                    for (const ground of [Colors.listViewBG, Colors.portfolioItemHovered]) {
                        const ratio = contrast(findChild(sent, cell).color, ground)
                        verify(ratio >= 4.5, theme + ", " + cell + ": " + ratio.toFixed(2) + " to 1")
                    }
                }
            }
            verify(TSThemes.selectKey("light"))
            TestSupport.waitForFrame(small.contentItem)
            keep(grabImage(small.contentItem), "transactions-table-1366-light")
            verify(TSThemes.selectKey("dark"))
            list.destroy()
            small.visible = false
        }

        // At 1366 x 768 the side panel is scaled to 0.71 with the window: the
        // collapsed rows' fiat values and the expanded row's fee and its fiat
        // value read as written, and they and the row's parties stand out
        // from either row in every built-in theme (10 grey pixels, 3.2 to 1,
        // were drawn 7 high).
        function test_b_smallPanel() {
            if (GraphicsInfo.api === GraphicsInfo.Software)
                skip("the software renderer scales text its own way")
            small.visible = true
            const panel = panelComponent.createObject(smallScaler)
            const view = findChild(panel.panel, "transactionView")
            tryCompare(view, "count", 7, 90000)
            view.currentIndex = 0
            tryVerify(function () { return view.itemAtIndex(0).height === 128 && view.itemAtIndex(6) !== null }, 90000)
            TestSupport.waitForFrame(small.contentItem)
            const image = grabImage(small.contentItem)
            keep(image, "transactions-panel-1366")
            const point = function (text) { return text.replace(/,/g, ".").replace(/\s/g, "") }
            const money = "0123456789.,$BTC"
            const expanded = view.itemAtIndex(0)
            const texts = [findChild(expanded, "feeText"), findChild(expanded, "feeFiatText")]
            for (let i = 1; i < view.count; ++i) {
                const fiat = findChild(view.itemAtIndex(i), "fiatText")
                if (fiat.visible && fiat.text !== "")
                    texts.push(fiat)
            }
            verify(texts.length > 3, "collapsed rows with a fiat value")
            // Read four times larger, and three times where that read fails:
            // a text moved by a fraction of the scaled window's pixel is
            // smoothed differently, and at four times the reader now and
            // then takes the "$" of "30,000.00$" for a 4.
            for (const item of texts) {
                let read = readText(image, small.contentItem, item, money).map(point)
                if (JSON.stringify(read) !== JSON.stringify([point(item.text)]))
                    read = readText(image, small.contentItem, item, money, 3).map(point)
                compare(read, [point(item.text)], item.objectName)
            }
            // The parties' lines, which the reader does not read reliably
            // at this size, by their colour alone.
            const from = findChild(findChild(expanded, "fromLine"), "value")
            texts.push(from)
            for (const theme of ["dark", "light", "classic"]) {
                verify(TSThemes.selectKey(theme))
                for (const item of texts) {
                    for (const ground of [Colors.transactionBG, Colors.transactionBGExtended]) {
                        const ratio = contrast(item.color, ground)
                        verify(ratio >= 4.5, theme + ", " + item.objectName + ": " + ratio.toFixed(2) + " to 1")
                    }
                }
            }
            verify(TSThemes.selectKey("dark"))
            panel.destroy()
            small.visible = false
        }

        // The columns the full table has in the program's window with both
        // side panels open: the window's 1920 less the panels (240 and
        // 328), their tabs (25 each) and the spacer (10), of which the
        // screen takes nine tenths.
        readonly property real programTableWidth: (1920 - 240 - 328 - 25 - 25 - 10) * 0.9

        // How many columns of the picture, between two neighbouring texts
        // of `grabbed`'s picture, hold nothing but the ground: the run of
        // such columns through the middle of the two cells' gap, over the
        // lines the two share; 0 where ink crosses that middle.
        function inkGap(image, grabbed, left, right, ground) {
            const a = left.mapToItem(grabbed, 0, 0)
            const a1 = left.mapToItem(grabbed, left.width, left.height)
            const b = right.mapToItem(grabbed, 0, 0)
            const b1 = right.mapToItem(grabbed, right.width, right.height)
            const y0 = Math.ceil(Math.max(a.y, b.y))
            const y1 = Math.floor(Math.min(a1.y, b1.y))
            const x0 = Math.ceil(a.x)
            const x1 = Math.floor(b1.x)
            const g = Qt.color(ground)
            const blank = function (x) {
                for (let y = y0; y < y1; ++y) {
                    const c = image.pixel(x, y)
                    if (Math.abs(c.r - g.r) + Math.abs(c.g - g.g) + Math.abs(c.b - g.b) > 0.25)
                        return false
                }
                return true
            }
            const middle = Math.round((a1.x + b.x) / 2)
            if (!blank(middle))
                return 0
            let from = middle
            while (from > x0 && blank(from - 1))
                --from
            let to = middle
            while (to < x1 && blank(to + 1))
                ++to
            return to - from + 1
        }

        // Neighbouring texts of the full table, its header's and a row's,
        // keep a gap of at least 14 of the design's pixels between their
        // ink, in the program's window at 1920 x 900 and scaled to 1366 x
        // 768 (a right-aligned fee ended some 3 pixels before the address
        // after it, which read "BTC1BgGZ9", and two cut addresses touched);
        // a row's amount and fee stand whole. In the side panel at the
        // program's width a pending row's amount, with its status glyph and
        // rocket, stands whole where the row holds it (it was cut to
        // "0.05 B..." beside a blank of the glyph's).
        function test_d_neighbours_data() {
            return [{tag: "1920", small: false}, {tag: "1366", small: true}]
        }

        function test_d_neighbours(data) {
            if (data.small && GraphicsInfo.api === GraphicsInfo.Software)
                skip("the software renderer scales text its own way")
            const rows = [
                {hash: "9f2c4e7a1b3d5f60718293a4b5c6d7e8f9012345678abcdef0123456789abcd", transactionDirection: TSInfo.TD_Sent,
                 status: TSInfo.TS_Pending, canSpeedup: true, amount: fixture.amount("5000000"),
                 amountFiat: fixture.fiat(3000000000), from: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH",
                 to: "3J98t1WpEZ73CNmQviecrnyiWrnqRhWNLy", time: new Date(2026, 4, 1, 10, 50)},
                {hash: "4a5e1e4baab89f3a32518a88c31bc87f618f76673e2cc77ab2127b7afdeda33b",
                 from: "1A1zP1eP5QGefi2DMPTfTL5SLmv7DivfNa", to: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH",
                 amount: fixture.amount("1"), time: new Date(2026, 4, 1, 10, 40)}
            ]
            fixture.setHistory(rows)
            screen.visible = false
            const holder = data.small ? small : window
            holder.visible = true
            const grabbed = holder.contentItem
            const list = screenComponent.createObject(data.small ? smallScaler : page,
                                                      {visible: true, width: programTableWidth})
            const panel = data.small ? panelComponent.createObject(smallScaler, {width: 328}) : null
            const table = findChild(list, "transactionView")
            tryVerify(function () { return table.count === 2 && table.itemAtIndex(1) !== null }, 90000)
            if (panel) {
                const view = findChild(panel.panel, "transactionView")
                view.currentIndex = -1
                tryVerify(function () { return view.count === 2 && view.itemAtIndex(1) !== null }, 90000)
            }
            parkMouse(grabbed)
            TestSupport.waitForFrame(grabbed)
            const image = grabImage(grabbed)
            keep(image, "transactions-neighbours-" + data.tag)
            const scale = data.small ? smallScaler.ratio : 1
            const least = Math.floor(14 * scale)
            const narrow = []
            const weigh = function (where, left, right, ground) {
                const gap = inkGap(image, grabbed, left, right, ground)
                if (gap < least)
                    narrow.push(where + ": " + left.objectName + " to " + right.objectName + " " + gap + " pixels")
            }
            const header = findChild(list, "headerArea")
            const h = header.mapToItem(grabbed, 2, 2)
            const headings = ["typeItem", "amountItem", "feeItem", "fromItem", "toItem", "hashItem", "dateItem"]
            const titles = headings.map(function (name) { return findChild(findChild(header, name), "title") })
            for (let i = 0; i + 1 < titles.length; ++i)
                weigh("header's " + headings[i], titles[i], titles[i + 1], image.pixel(h.x, h.y))
            const cells = ["typeText", "amountText", "feeText", "fromText", "toText", "hashText", "dateText"]
            for (let r = 0; r < 2; ++r) {
                const row = table.itemAtIndex(r)
                const texts = cells.map(function (name) { return findChild(row, name) })
                for (let i = 0; i + 1 < texts.length; ++i)
                    weigh("row " + r, texts[i], texts[i + 1], Colors.listViewBG)
                weigh("row " + r, findChild(row, "fiatText"), findChild(row, "feeFiatText"), Colors.listViewBG)
                weigh("row " + r, findChild(row, "feeFiatText"), findChild(row, "fromText"), Colors.listViewBG)
                for (const name of ["amountText", "feeText"]) {
                    const text = findChild(row, name)
                    if (text.truncated)
                        narrow.push("row " + r + ": " + name + " " + text.text + " cut, " + text.implicitWidth
                                    + " pixels in " + text.width)
                }
            }
            if (panel) {
                const pending = findChild(findChild(panel.panel, "transactionView").itemAtIndex(0), "amountText")
                verify(findChild(pending.parent, "speedupIcon").visible, "the rocket shown")
                const read = readContent(image, grabbed, pending, "0123456789.BTC")
                if (pending.truncated || read.join("") !== "0.05BTC")
                    narrow.push("the panel's pending amount read " + read + ", " + pending.implicitWidth
                                + " pixels in " + pending.width)
                panel.destroy()
            }
            verify(narrow.length === 0, narrow.join("; "))
            list.destroy()
            holder.visible = data.small ? false : true
            screen.visible = true
            fixture.setHistory(galleryRows)
        }

        // A history longer than a reply may be lists nothing; the line under
        // the list says why, whole, in the panel's width.
        function test_b_historyTooLarge() {
            findChild(findChild(screen, "statusMenu"), "moreMenu").close()
            fixture.setHistory([])
            const info = {}
            info[String(fixture.btc)] = "the service, but it is too large to show"
            TSTransactions.sourceInfo = info
            const view = findChild(side.panel, "transactionView")
            tryCompare(view, "count", 0, 90000)
            const line = findChild(side.panel, "providerLine")
            compare(line.text, "Transactions list provided by the service, but it is too large to show")
            verify(line.visible && !line.truncated, "the whole sentence shown")
            TestSupport.waitForFrame(window.contentItem)
            const image = grabImage(side)
            keep(image, "transactions-panel-too-large")
            verify(areaHas(image, side, line, Colors.transactionFeeText, 0.15), "the words drawn")
            TSTransactions.sourceInfo = {}
            fixture.setHistory(galleryRows)
        }

        // At 1366 x 768 the lists are scaled to 0.71 with the window: the
        // line naming the lists' provider, under the table and in the side
        // panel, reads as written and stands out from the screen and the
        // panel in every built-in theme (10 pixels of a grey at half its
        // strength, some 1.9 to 1, were drawn 7 high); the panel's longer
        // sentence of a history too large to show takes two lines, whole.
        function test_c_providerSmallWindow() {
            if (GraphicsInfo.api === GraphicsInfo.Software)
                skip("the software renderer scales text its own way")
            small.visible = true
            const list = screenComponent.createObject(smallScaler, {visible: true})
            const panel = panelComponent.createObject(smallScaler)
            const info = {}
            info[String(fixture.btc)] = "blockcypher.com"
            TSTransactions.sourceInfo = info
            tryCompare(findChild(panel.panel, "transactionView"), "count", 7, 90000)
            const lines = [findChild(list, "providerLine"), findChild(panel.panel, "providerLine")]
            TestSupport.waitForFrame(small.contentItem)
            let image = grabImage(small.contentItem)
            keep(image, "transactions-provider-1366")
            // At the table's size under the table, at the panel's in it.
            compare(lines[0].font.pixelSize, 13)
            compare(lines[1].font.pixelSize, 12)
            for (const line of lines) {
                compare(line.text, "Transactions list provided by blockcypher.com")
                compare(line.opacity, 1)
                verify(!line.truncated && line.lineCount === 1, "whole on one line")
                compare(readText(image, small.contentItem, line, "abcdefghijklmnopqrstuvwxyzT."),
                        ["Transactionslistprovidedbyblockcypher.com"])
            }
            for (const theme of ["dark", "light", "classic"]) {
                verify(TSThemes.selectKey(theme))
                for (const [line, ground] of [[lines[0], Colors.portfolioBG], [lines[1], panel.color]]) {
                    const ratio = contrast(line.color, ground)
                    verify(ratio >= 4.5, theme + ", " + line.parent.objectName + ": " + ratio.toFixed(2) + " to 1")
                }
                TestSupport.waitForFrame(small.contentItem)
                keep(grabImage(small.contentItem), "transactions-provider-1366-" + theme)
            }
            verify(TSThemes.selectKey("dark"))
            info[String(fixture.btc)] = "the service, but it is too large to show"
            TSTransactions.sourceInfo = info
            const line = lines[1]
            compare(line.text, "Transactions list provided by the service, but it is too large to show")
            verify(!line.truncated && line.lineCount === 2, "whole on two lines: " + line.lineCount)
            verify(line.mapToItem(panel, 0, 0).y > 0, "inside the panel")
            TestSupport.waitForFrame(small.contentItem)
            keep(grabImage(small.contentItem), "transactions-provider-too-large-1366")
            TSTransactions.sourceInfo = {}
            list.destroy()
            panel.destroy()
            small.visible = false
        }
    }
}
