import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The export of the full screen's rows: the file as Python's csv module
// reads it back (an independent reader), field by field, in the order and
// selection shown; the cells are plain text, quotes and line breaks stay
// inside their fields, and formulas are not left for a spreadsheet to run.
Item {
    id: root
    width: 1400
    height: 800

    HistoryRows { id: fixture }

    PopupHost { id: host }

    Component {
        id: screenComponent
        BigTransactionsList {
            width: 1400
            height: 800
            visible: false
        }
    }

    property var screen

    HarnessCase {
        name: "TransactionsExport"
        when: windowShown

        property var dialog
        readonly property var header: ["Type", "From", "To", "Amount BTC", "Fee BTC", "Time", "Transaction ID",
                                       "Memo", "Status", "Exchange From Type", "Exchange To Type",
                                       "Exchange From Address", "Exchange To Address", "Exchange Amount From",
                                       "Exchange Amount To", "Exchange ID", "Tag"]

        function initTestCase() {
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("light"))
            host.loadAll()
            fixture.setHistory([{}])
            root.screen = screenComponent.createObject(root)
            dialog = findChild(screen, "exportDialog")
            verify(dialog)
        }

        function init() {
            fixture.select(fixture.btc)
            TSCurrencies.setRows(fixture.currencies())
            fixture.select(fixture.btc)
            screen.visible = false
            screen.visible = true
            for (const id in Globals.popups) {
                Globals.popups[id].hide(undefined, true)
                Globals.popups[id].calls = []
            }
            Globals.popupQueue = []
            TSApplication.clearCalls()
        }

        function shown(id) {
            return Globals.popups[id].callsOf("show").map(function (call) { return call.args[0] })
        }

        // Runs the export into a fresh file as the dialog would and reads
        // the records back.
        function exportRows(name) {
            const path = TestSupport.scratchFile(name || "export.csv")
            dialog.selectedFile = "file://" + path
            dialog.accepted()
            compare(shown("alert").slice(-1)[0].titleText, "Success")
            const records = TestSupport.csvRecords(path)
            verify(Array.isArray(records), "python's reader: " + records)
            return {records: records, bytes: TestSupport.fileBytes(path)}
        }

        function test_emptyListWritesTheHeaderOnly() {
            fixture.setHistory([{walletType: fixture.eth}])
            const out = exportRows()
            compare(out.records, [header])
            // UTF-8 without a byte-order mark; one line feed per line.
            compare(out.bytes, header.map(function (n) { return "\"" + n + "\"" }).join(",") + "\n")
        }

        function test_fieldsInOrder() {
            const time = new Date(2026, 4, 1, 10, 30)
            fixture.setHistory([
                {hash: "h-old", from: "1From", to: "1To", amount: fixture.amount("50000000"),
                 totalFee: fixture.amount("250"), memo: "café", time: new Date(2026, 4, 1, 9, 0)},
                {hash: "h-new", transactionDirection: TSInfo.TD_Sent, status: TSInfo.TS_Pending, time: time,
                 tag: "ok", exchangeInfo: fixture.exchange({fromType: fixture.btc, fromTicker: "BTC", toType: fixture.eth,
                 toTicker: "ETH", fromMultiplier: fixture.amount("100000000"), amountFrom: fixture.amount("50000000"),
                 toMultiplier: fixture.amount("1000000000000000000"), amountTo: fixture.amount("7500000000000000000"),
                 fromAddress: "1From", toAddress: "5aAeb", exchangeTxId: "ex-9"})},
                {hash: "h-spam", tag: "spam", time: new Date(2026, 4, 1, 11, 0)},
                {hash: "h-rejected", status: TSInfo.TS_Rejected, time: new Date(2026, 4, 1, 8, 0)}
            ])
            const out = exportRows()
            compare(out.records.length, 4, "header and three rows: the spam row is not listed")
            for (let i = 0; i < out.records.length; ++i)
                compare(out.records[i].length, 17)
            compare(out.records[1], [
                "EXCHANGED 0.5 TO ETH", "1From", "1To", "0.5", "0.0000025",
                time.toLocaleString(Qt.locale(), Locale.ShortFormat), "h-new", "", "Pending", "BTC", "ETH", "1From",
                "5aAeb", "0.5", "7.5", "ex-9", "ok"])
            compare(out.records[2], [
                "RECEIVED", "1From", "1To", "0.5", "0.0000025",
                new Date(2026, 4, 1, 9, 0).toLocaleString(Qt.locale(), Locale.ShortFormat), "h-old", "café",
                "Finished", "", "", "", "", "", "", "", ""])
            compare(out.records[3][8], "Rejected")
        }

        // The export follows the screen: order and the rows let through.
        function test_followsSortAndFilter() {
            fixture.setHistory([{hash: "a", time: new Date(2026, 1, 1)}, {hash: "b", time: new Date(2026, 1, 2)},
                                {hash: "s", tag: "spam", time: new Date(2026, 1, 3)}])
            findChild(screen, "spamCheckbox").checked = true
            screen.sortAsc = true
            const ids = exportRows().records.slice(1).map(function (r) { return r[6] })
            findChild(screen, "spamCheckbox").checked = false
            screen.sortAsc = false
            compare(ids, ["a", "b", "s"])
        }

        function test_tokenHeaderAndFee() {
            fixture.select(fixture.zrx)
            fixture.setHistory([{walletType: fixture.zrx, amount: fixture.amount("42000000"),
                                 totalFee: fixture.amount("21000000000000")}])
            screen.visible = false
            screen.visible = true
            const out = exportRows()
            compare(out.records[0][3], "Amount ZRX")
            compare(out.records[0][4], "Fee ETH")
            compare(out.records[1][3], "42")
            compare(out.records[1][4], "0.000021")
        }

        // The screen's own texts as cells: plain, no markup or entities.
        function test_plainCells_data() {
            return [
                {tag: "an amount too small to show", row: {walletType: fixture.eth, amount: fixture.amount("1")},
                 select: "eth", field: 3, text: "<0" + Globals.localizedDecimal + "00000001"},
                {tag: "held exchange", row: {exchangeInfo: fixture.exchange({status: TSInfo.ETS_Hold})},
                 field: 0, text: "CLICK HERE - EXCHANGE VERIFICATION REQUIRED"},
                {tag: "tiny exchanged amount in the type", select: "eth",
                 row: {walletType: fixture.eth, transactionDirection: TSInfo.TD_Sent, amount: fixture.amount("1"),
                       exchangeInfo: fixture.exchange({toTicker: "<b>X</b>"})},
                 field: 0, text: "EXCHANGED <0" + Globals.localizedDecimal + "00000001 TO <b>X</b>"},
                {tag: "missing target definition",
                 row: {exchangeInfo: fixture.exchange({toType: TSInfo.WT_err_walletType, toTicker: "QQQ"})},
                 field: 14, text: "Missing custom token definition"},
                {tag: "target ticker as given", row: {exchangeInfo: fixture.exchange({toType: TSInfo.WT_err_walletType,
                 toTicker: "QQQ"})}, field: 10, text: "QQQ"},
                {tag: "unknown exchange status", row: {exchangeInfo: fixture.exchange({status: 42})}, field: 0,
                 text: ""},
                {tag: "cardano token reads as a plain transfer", select: "ada",
                 row: {walletType: fixture.ada, extraInfo: {tokenAddress: "asset1"}}, field: 0, text: "RECEIVED"},
                {tag: "nft: the token id as an amount", select: "eth",
                 row: {walletType: fixture.eth, transactionType: TSInfo.TT_TransferFunction,
                       amount: fixture.amount("2500000000000000000")}, field: 3, text: "2.5"},
                {tag: "unlisted type", row: {transactionType: 99}, field: 0, text: "INVALID TT: 99"}
            ]
        }

        function test_plainCells(data) {
            if (data.select) {
                fixture.select(fixture[data.select])
                screen.visible = false
                screen.visible = true
            }
            fixture.setHistory([data.row])
            const out = exportRows()
            compare(out.records.length, 2)
            compare(out.records[1][data.field], data.text)
        }

        // Outside values come back exactly: quotes doubled and line breaks
        // kept inside their quotes, markup written as is; a cell a
        // spreadsheet would compute starts with an apostrophe.
        function test_outsideValues_data() {
            return [
                {tag: "quotes", memo: "say \"hi\", then go", back: "say \"hi\", then go"},
                {tag: "line breaks", memo: "one\ntwo\r\nthree", back: "one\ntwo\r\nthree"},
                {tag: "markup", memo: "<img src=x> <a href=x>n</a> [x](http://x)",
                 back: "<img src=x> <a href=x>n</a> [x](http://x)"},
                {tag: "formula", memo: "=HYPERLINK(\"http://x\")", back: "'=HYPERLINK(\"http://x\")"},
                {tag: "plus", memo: "+1+1", back: "'+1+1"},
                {tag: "minus", memo: "-1+1", back: "'-1+1"},
                {tag: "at", memo: "@SUM(A1)", back: "'@SUM(A1)"},
                {tag: "tab", memo: "\t=1", back: "'\t=1"},
                {tag: "carriage return", memo: "\r=1", back: "'\r=1"},
                {tag: "formula not at the start", memo: "a=1", back: "a=1"}
            ]
        }

        function test_outsideValues(data) {
            fixture.setHistory([{memo: data.memo, from: data.memo, tag: data.memo === "a=1" ? "" : ""}])
            const out = exportRows()
            compare(out.records[1][7], data.back, "memo")
            compare(out.records[1][1], data.back, "sender")
        }

        function test_exchangeIdFromOutside() {
            fixture.setHistory([{exchangeInfo: fixture.exchange({exchangeTxId: "=cmd|' /C calc'!A0",
                                                                 fromAddress: "-x"})}])
            const out = exportRows()
            compare(out.records[1][15], "'=cmd|' /C calc'!A0")
            compare(out.records[1][11], "'-x")
        }

        function test_cancelled() {
            dialog.rejected()
            compare(shown("alert")[0].titleText, "Cancelled")
            compare(shown("alert")[0].bodyText, "Export of transaction data was cancelled.")
            compare(TSApplication.callsOf("writeToFile").length, 0)
        }

        function test_writeError() {
            fixture.setHistory([{}])
            const target = "file://" + TestSupport.scratchFile("no-such-folder/<b>x</b>.csv")
            dialog.selectedFile = target
            const held = String(dialog.selectedFile)
            dialog.accepted()
            const alert = shown("alert")[0]
            compare(alert.titleText, "Error")
            // The chosen name enters the alert's rich text with no markup.
            compare(alert.bodyText, "There was an error writing to " + Globals.filterHTMLUserInput(held))
            verify(alert.bodyText.indexOf("<") < 0, alert.bodyText)
            compare(TSApplication.callsOf("writeToFile").length, 1)
        }

        // The dialog drawn in QML needs the folder model, which the set-up
        // installs: without it the button would open nothing.
        function test_exportButtonOpensTheDialog() {
            compare(dialog.visible, false)
            // The save dialog is a window of Qt Widgets' (the test's
            // platform has no dialog of its own), and the platform says so
            // of every widget window it shows.
            ignoreWarning("This plugin does not support propagateSizeHints()")
            click(findChild(screen, "exportButton"))
            tryCompare(dialog, "visible", true, 90000)
            dialog.close()
        }
    }
}
