import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// A scene on the real back end: the fixture device's histories from the
// local explorer service in the side panel and the full screen, and the
// full screen's export read back by Python's csv module.
Item {
    id: root
    width: 1600
    height: 900

    TransactionsList {
        id: panel
        x: 1150
        width: 420
        height: 800
    }

    BigTransactionsList {
        id: screen
        width: 1100
        height: 800
        visible: false
    }

    // The 0X token of the fixture's Ethereum wallet.
    readonly property int zrx: 587202562

    TestCase {
        name: "TransactionsReal"
        when: windowShown

        property var panelView: findChild(panel, "transactionView")
        property var screenView: findChild(screen, "transactionView")

        function initTestCase() {
            compare(realScene.problem, "")
            TSDevices.selectDevice(realScene.walletsDevice)
            tryVerify(function () { return TSWallets.rowCount() >= 6 }, 90000, "the device's wallets")
            References.expandedRight = true
            TSTransactions.selectWallets(TSWallets)
            // Bitcoin 3, the token 1.
            tryVerify(function () {
                let btc = 0, token = 0
                for (let i = 0; i < TSTransactions.rowCount(); ++i) {
                    const type = Number(TSTransactions.dataFromRow(i, "walletType"))
                    btc += type === TSInfo.WT_bitCoin ? 1 : 0
                    token += type === root.zrx ? 1 : 0
                }
                return btc === 3 && token === 1
            }, 90000, "the histories")
        }

        function rowsOf(view) {
            const out = []
            for (let i = 0; i < view.count; ++i)
                out.push(view.itemAtIndex(i))
            return out
        }

        function test_a_bitcoinHistoryListed() {
            Globals.selectWallet(TSInfo.WT_bitCoin, true, false)
            compare(Globals.selectedWalletTicker, "BTC")
            tryCompare(panelView, "count", 3, 90000)
            screen.visible = true
            tryCompare(screenView, "count", 3, 90000)
            TestSupport.waitForFrame(screen)
            // Newest first in both, with an amount and a date on every row.
            let last = null
            for (let i = 0; i < 3; ++i) {
                const time = panelView.model.dataFromRow(i, "time")
                verify(last === null || time <= last, "newest first")
                last = time
                compare(screenView.model.dataFromRow(i, "hash"), panelView.model.dataFromRow(i, "hash"))
                const row = panelView.itemAtIndex(i).children[0].item
                verify(/^[0-9.,]+ BTC$/.test(findChild(row, "amountText").text), findChild(row, "amountText").text)
                compare(findChild(row, "dateText").text, time.toLocaleDateString(Qt.locale(), Locale.ShortFormat))
                const cell = screenView.itemAtIndex(i)
                verify(/^[0-9.,]+ BTC$/.test(findChild(cell, "amountText").text))
                verify(findChild(cell, "dateText").text.indexOf(time.toLocaleDateString(Qt.locale(),
                                                                                         Locale.ShortFormat)) > 0)
            }
            verify(TSTransactions.sourceInfo[String(TSInfo.WT_bitCoin)] !== undefined)
            verify(findChild(panel, "providerLine").text.indexOf("Transactions list provided by ") === 0)
        }

        function test_b_tokenFeesInEther() {
            Globals.selectWallet(root.zrx, true, false)
            compare(Globals.selectedWalletTicker, "ZRX")
            tryCompare(panelView, "count", 1, 90000)
            panelView.currentIndex = 0
            tryVerify(function () {
                const row = panelView.itemAtIndex(0).children[0].item
                return row && findChild(row, "feeText") !== null
            }, 90000)
            const row = panelView.itemAtIndex(0).children[0].item
            verify(/ ETH$/.test(findChild(row, "feeText").text), findChild(row, "feeText").text)
            verify(/ ZRX$/.test(findChild(row, "amountText").text), findChild(row, "amountText").text)
            panelView.currentIndex = -1
            screen.visible = false
            screen.visible = true
            tryCompare(screenView, "count", 1, 90000)
            verify(/ ETH$/.test(findChild(screenView.itemAtIndex(0), "feeText").text))
        }

        // The user's own texts written through the model come back from the
        // file exactly, the one a spreadsheet would compute made text.
        function test_c_exportReadBack() {
            Globals.selectWallet(TSInfo.WT_bitCoin, true, false)
            screen.visible = false
            screen.visible = true
            tryCompare(screenView, "count", 3, 90000)
            const hostile = "=HYPERLINK(\"http://x\") \"quoted\"\nnext line"
            const hash = screenView.model.dataFromRow(1, "hash")
            const row = TSTransactions.indexOf("hash", hash)
            verify(row >= 0)
            TSTransactions.setData(row, "description", hostile)
            TSTransactions.setData(row, "tag", hostile)
            compare(TSTransactions.dataFromRow(row, "description"), hostile)
            // The combined filter searches descriptions: typed, the row shows.
            findChild(screen, "search").changeValueTo("HYPERLINK")
            tryCompare(screenView, "count", 1, 90000)
            findChild(screen, "search").changeValueTo("")
            tryCompare(screenView, "count", 3, 90000)
            TestSupport.waitForFrame(screen)

            const path = TestSupport.scratchFile("transactions.csv")
            const dialog = findChild(screen, "exportDialog")
            dialog.selectedFile = "file://" + path
            dialog.accepted()
            const records = TestSupport.csvRecords(path)
            verify(Array.isArray(records), "python's reader: " + records)
            compare(records.length, 4)
            compare(records[0][3], "Amount BTC")
            for (let i = 0; i < 3; ++i) {
                const fields = records[i + 1]
                compare(fields.length, 17)
                const cell = screenView.itemAtIndex(i)
                compare(fields[6], findChild(cell, "hashText").text)
                compare(fields[1], findChild(cell, "fromText").text)
                compare(fields[2], findChild(cell, "toText").text)
                compare(fields[3] + " BTC", findChild(cell, "amountText").text)
                compare(fields[0], findChild(cell, "typeText").text)
                compare(fields[16], screenView.model.dataFromRow(i, "tag") === hostile ? "'" + hostile
                                                                                        : screenView.model.dataFromRow(i, "tag"))
            }
            compare(records[2][16], "'" + hostile)
            // Every line ends with a line feed alone, but the one kept inside
            // the quoted cell.
            const bytes = TestSupport.fileBytes(path)
            compare(bytes.split("\n").length, 6)
            verify(bytes.indexOf("\r") < 0)
            TSTransactions.setData(row, "tag", "")
            TSTransactions.setData(row, "description", "")
        }
    }
}
