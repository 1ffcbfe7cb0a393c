import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// A scene on the real back end: the fixture device's histories from the
// local explorer services in the transaction side panel, and one of its
// rows opened in the transaction details as the user opens it, from the
// expanded row's dots or a right click on it, so that the popup gets the
// query the panel builds from the real model's row. The Bitcoin
// transaction fills the popup from the real models, the ERC-20 transfer
// shows its fee in ether, and "Mark as spam" confirmed tags the
// transaction through the real model: the panel drops it, and the tag is
// read again with the device's saved transactions.
Item {
    id: top
    width: 460
    height: 700

    PopupFrame {
        id: frame
        width: 1200
        height: 900
    }

    TransactionsList {
        id: panel
        height: 600
    }

    Component {
        id: detailsComponent
        PopupTransactionDetails {
            property int shownCount: 0
            property int hiddenCount: 0
            onFullyShown: ++shownCount
            onFullyHidden: ++hiddenCount
        }
    }

    Component {
        id: confirmComponent
        PopupConfirmGeneric {
            property int shownCount: 0
            onFullyShown: ++shownCount
        }
    }

    HarnessCase {
        id: testCase
        name: "TransactionDetailsReal"
        when: windowShown

        readonly property string btcAddress: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH"
        readonly property int zrxType: 587202562
        readonly property var view: findChild(panel, "transactionView")
        property var details: null
        property var confirm: null

        function part(name) {
            const found = findChild(details, name)
            verify(found, "no " + name)
            return found
        }

        function historyOf(type) {
            let count = 0
            for (let row = 0; row < TSTransactions.rowCount(); ++row) {
                if (Number(TSTransactions.dataFromRow(row, "walletType")) === type)
                    ++count
            }
            return count
        }

        function listedHashes() {
            const out = []
            for (let row = 0; row < view.count; ++row)
                out.push(view.model.dataFromRow(row, "hash"))
            return out
        }

        // The whole units of a base-unit digit text with `places` decimals,
        // at most eight shown, cut and trimmed.
        function wholeUnits(digits, places) {
            const padded = "0".repeat(Math.max(0, places + 1 - digits.length)) + digits
            const whole = padded.substring(0, padded.length - places)
            const fraction = padded.substring(padded.length - places).substring(0, 8).replace(/0+$/, "")
            return fraction === "" ? whole : whole + Globals.localizedDecimal + fraction
        }

        // The loaded row of panel row `i`, collapsed or expanded.
        function rowAt(i) {
            const holder = view.itemAtIndex(i)
            return holder ? holder.children[0].item : null
        }

        // Expands panel row `i` with a click on it and opens its details the
        // way given: the dots of the expanded row, or a right click on it.
        // Gives the query the popup was opened with.
        function openFromPanel(i, how) {
            tryVerify(function () { return testCase.rowAt(i) !== null && findChild(testCase.rowAt(i), "rowArea") }, 90000)
            click(findChild(rowAt(i), "rowArea"))
            tryVerify(function () {
                const row = testCase.rowAt(i)
                return row && findChild(row, "detailsArea") !== null && view.itemAtIndex(i).height === row.height
            }, 90000, "row " + i + " expanded")
            compare(findChild(rowAt(i), "hashLine").value, Globals.decorateAddress(view.model.dataFromRow(i, "hash")))
            const before = details.shownCount
            if (how === "dots") {
                click(findChild(rowAt(i), "detailsArea"))
            } else {
                const row = rowAt(i)
                click(row, row.width / 2, row.height - 10, Qt.RightButton)
            }
            tryCompare(details, "shownCount", before + 1, 90000)
            compare(view.currentIndex, i, "the row stays expanded")
            return details.query
        }

        function closeDetails() {
            const before = details.hiddenCount
            click(part("closeButton"))
            tryCompare(details, "hiddenCount", before + 1, 90000)
            tryVerify(function () { return Globals.allowAnyTSButtons && !Globals.popupActive }, 90000)
        }

        function initTestCase() {
            compare(realScene.problem, "")
            verify(realScene.walletsDevice > 0)
            frame.activate()
            tryVerify(function () { return frame.active }, 90000)
            frame.reset()
            details = frame.host.add(detailsComponent, "transactionDetails")
            confirm = frame.host.add(confirmComponent, "confirm")
            frame.made = [details, confirm]
            References.expandedRight = true
            TSDevices.selectDevice(realScene.walletsDevice)
            Globals.selectedDevice = realScene.walletsDevice
            tryVerify(function () { return Globals.indexOfWallet(TSInfo.WT_bitCoin, testCase.btcAddress) >= 0 }, 90000,
                      "the device's Bitcoin wallet listed")
            TSTransactions.selectWallets(TSWallets)
            tryVerify(function () { return testCase.historyOf(TSInfo.WT_bitCoin) === 3 }, 90000, "the Bitcoin history")
            tryVerify(function () { return testCase.historyOf(testCase.zrxType) === 1 }, 90000, "the token history")
        }

        // Every test starts from a panel with no row expanded.
        function init() {
            view.currentIndex = -1
        }

        function cleanupTestCase() {
            frame.clear()
            Globals.selectedDevice = -1
        }

        function test_a_bitcoinRowFillsThePopup() {
            Globals.selectWallet(TSInfo.WT_bitCoin, true, false)
            compare(Globals.selectedWalletTicker, "BTC")
            tryCompare(view, "count", 3, 90000, "3 rows listed")
            const query = openFromPanel(0, "dots")
            const hash = view.model.dataFromRow(0, "hash")
            verify(hash.length > 0)
            compare(query.hash, hash)
            compare(part("txIDText").text, hash)
            compare(part("amountTitle").text, "Amount (BTC)")
            const amount = TSApplication.amountToString(view.model.dataFromRow(0, "amount"), 10)
            verify(part("trxAmount").text.startsWith(wholeUnits(amount, 8) + "<br>("), part("trxAmount").text)
            compare(part("feeAmountTitle").text, "Transaction fee (BTC)")
            compare(part("timeText").text, view.model.dataFromRow(0, "time").toLocaleString(Qt.locale(), Locale.ShortFormat))
            // The wallet's own side carries its name from the wallet model.
            compare(part("leftPerson").address, testCase.btcAddress)
            compare(part("leftPerson").userData, "Savings")
            compare(part("leftPerson").isOutside, false)
            compare(part("rightPerson").isOutside, true)
            compare(details.trxSent, query.transactionDirection === TSInfo.TD_Sent
                                     || query.transactionDirection === TSInfo.TD_Network)
            tryCompare(part("trxTypeIconIndicator"), "status", Image.Ready, 90000)
            verify(!part("spamButton").isSpam)
            closeDetails()
        }

        function test_b_tokenFeeInEther() {
            Globals.selectWallet(testCase.zrxType, true, false)
            compare(Globals.selectedWalletTicker, "ZRX")
            verify(Globals.isToken)
            tryCompare(view, "count", 1, 90000, "1 row listed")
            const query = openFromPanel(0, "right click")
            compare(query.hash, view.model.dataFromRow(0, "hash"))
            compare(part("feeAmountTitle").text, "Transaction fee (ETH)")
            const fee = TSApplication.amountToString(view.model.dataFromRow(0, "totalFee"), 10)
            verify(fee !== "0")
            compare(query.totalFee, fee)
            verify(part("feeAmount").text.startsWith(wholeUnits(fee, 18) + "<br>("), part("feeAmount").text)
            closeDetails()
        }

        function test_c_markAsSpamTagsTheTransaction() {
            Globals.selectWallet(TSInfo.WT_bitCoin, true, false)
            tryCompare(view, "count", 3, 90000, "3 rows listed")
            const query = openFromPanel(1, "right click")
            const hash = view.model.dataFromRow(1, "hash")
            compare(query.hash, hash)
            click(part("spamButton"))
            tryCompare(confirm, "shownCount", 1, 90000)
            click(findChild(findChild(confirm, "confirmButton"), "actionButton"))
            // The real model tags the row and the panel no longer lists it.
            tryVerify(function () {
                return TSTransactions.dataFromRow(TSTransactions.indexOf("hash", hash), "tag") === "spam"
            }, 90000, "the row tagged")
            tryCompare(view, "count", 2, 90000, "2 rows listed")
            verify(listedHashes().indexOf(hash) < 0, listedHashes())
            tryVerify(function () { return Globals.allowAnyTSButtons && !Globals.popupActive }, 90000)
            // The device goes and comes back: its saved transactions are read
            // again and the history, fetched anew, carries the tag.
            TSDevices.selectDevice(255)
            tryVerify(function () { return TSTransactions.rowCount() === 0 }, 90000, "the history gone with the device")
            TSDevices.selectDevice(realScene.walletsDevice)
            tryVerify(function () { return testCase.historyOf(TSInfo.WT_bitCoin) === 3 }, 90000, "the history again")
            compare(TSTransactions.dataFromRow(TSTransactions.indexOf("hash", hash), "tag"), "spam")
            tryCompare(view, "count", 2, 90000, "2 rows listed")
            verify(listedHashes().indexOf(hash) < 0, listedHashes())
        }
    }
}
