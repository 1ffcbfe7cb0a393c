import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// A scene on the real back end: the fixture device's histories from the
// local explorer services, listed as the transaction side panel lists them
// (the selected currency, nothing tagged spam), and one row opened in the
// transaction details with the query the side panel builds from it. The
// Bitcoin transaction fills the popup from the real models, the ERC-20
// transfer shows its fee in ether, and "Mark as spam" confirmed tags the
// transaction through the real model: the list drops it, and the tag is
// read again with the device's saved transactions.
Item {
    id: top
    width: 200
    height: 100

    PopupFrame {
        id: frame
        width: 1200
        height: 900
    }

    DetailsQuery {
        id: queries
    }

    // The side panel's list: the selected currency's transactions, spam left out.
    TSSortMultiFilterProxyModel {
        id: sidePanel
        sourceModel: TSTransactions
        multiFilter: ({"walletType": Globals.selectedWalletType, "tag": "!=spam"})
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

    TestCase {
        id: testCase
        name: "TransactionDetailsReal"
        when: windowShown

        readonly property string btcAddress: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH"
        readonly property int zrxType: 587202562
        property var details: null
        property var confirm: null

        function part(name) {
            const found = findChild(details, name)
            verify(found, "no " + name)
            return found
        }

        function click(item) {
            mouseMove(item, item.width / 2, item.height / 2)
            mouseClick(item, item.width / 2, item.height / 2)
        }

        function historyOf(type) {
            let count = 0
            for (let row = 0; row < TSTransactions.rowCount(); ++row) {
                if (Number(TSTransactions.dataFromRow(row, "walletType")) === type)
                    ++count
            }
            return count
        }

        // The whole units of a base-unit digit text with `places` decimals,
        // at most eight shown, cut and trimmed.
        function wholeUnits(digits, places) {
            const padded = "0".repeat(Math.max(0, places + 1 - digits.length)) + digits
            const whole = padded.substring(0, padded.length - places)
            const fraction = padded.substring(padded.length - places).substring(0, 8).replace(/0+$/, "")
            return fraction === "" ? whole : whole + Globals.localizedDecimal + fraction
        }

        function openFromList(row) {
            const query = queries.fromRow(row, "sidePanel", sidePanel)
            const before = details.shownCount
            Globals.popupGeneric("transactionDetails", {query: query})
            tryCompare(details, "shownCount", before + 1)
            return query
        }

        function closeDetails() {
            const before = details.hiddenCount
            click(part("closeButton"))
            tryCompare(details, "hiddenCount", before + 1)
            tryVerify(function () { return Globals.allowAnyTSButtons && !Globals.popupActive })
        }

        function initTestCase() {
            compare(realScene.problem, "")
            verify(realScene.walletsDevice > 0)
            frame.activate()
            tryVerify(function () { return frame.active })
            frame.reset()
            details = frame.host.add(detailsComponent, "transactionDetails")
            confirm = frame.host.add(confirmComponent, "confirm")
            frame.made = [details, confirm]
            TSDevices.selectDevice(realScene.walletsDevice)
            Globals.selectedDevice = realScene.walletsDevice
            tryVerify(function () { return Globals.indexOfWallet(TSInfo.WT_bitCoin, testCase.btcAddress) >= 0 }, 20000,
                      "the device's Bitcoin wallet listed")
            TSTransactions.selectWallets(TSWallets)
            tryVerify(function () { return testCase.historyOf(TSInfo.WT_bitCoin) === 3 }, 20000, "the Bitcoin history")
            tryVerify(function () { return testCase.historyOf(testCase.zrxType) === 1 }, 20000, "the token history")
        }

        function cleanupTestCase() {
            frame.clear()
            Globals.selectedDevice = -1
        }

        function test_a_bitcoinRowFillsThePopup() {
            Globals.selectWallet(TSInfo.WT_bitCoin, true, false)
            compare(Globals.selectedWalletTicker, "BTC")
            tryVerify(function () { return sidePanel.rowCount() === 3 }, 20000, "3 rows listed")
            const query = openFromList(0)
            const hash = sidePanel.dataFromRow(0, "hash")
            verify(hash.length > 0)
            compare(part("txIDText").text, hash)
            compare(part("amountTitle").text, "Amount (BTC)")
            const amount = TSApplication.amountToString(sidePanel.dataFromRow(0, "amount"), 10)
            verify(part("trxAmount").text.startsWith(wholeUnits(amount, 8) + "<br>("), part("trxAmount").text)
            compare(part("feeAmountTitle").text, "Transaction fee (BTC)")
            compare(part("timeText").text, sidePanel.dataFromRow(0, "time").toLocaleString(Qt.locale(), Locale.ShortFormat))
            // The wallet's own side carries its name from the wallet model.
            compare(part("leftPerson").address, testCase.btcAddress)
            compare(part("leftPerson").userData, "Savings")
            compare(part("leftPerson").isOutside, false)
            compare(part("rightPerson").isOutside, true)
            compare(details.trxSent, query.transactionDirection === TSInfo.TD_Sent
                                     || query.transactionDirection === TSInfo.TD_Network)
            tryCompare(part("trxTypeIconIndicator"), "status", Image.Ready)
            verify(!part("spamButton").isSpam)
            closeDetails()
        }

        function test_b_tokenFeeInEther() {
            Globals.selectWallet(testCase.zrxType, true, false)
            compare(Globals.selectedWalletTicker, "ZRX")
            verify(Globals.isToken)
            tryVerify(function () { return sidePanel.rowCount() === 1 }, 20000, "1 rows listed")
            const query = openFromList(0)
            compare(part("feeAmountTitle").text, "Transaction fee (ETH)")
            const fee = TSApplication.amountToString(sidePanel.dataFromRow(0, "totalFee"), 10)
            verify(fee !== "0")
            compare(query.totalFee, fee)
            verify(part("feeAmount").text.startsWith(wholeUnits(fee, 18) + "<br>("), part("feeAmount").text)
            closeDetails()
        }

        function test_c_markAsSpamTagsTheTransaction() {
            Globals.selectWallet(TSInfo.WT_bitCoin, true, false)
            tryVerify(function () { return sidePanel.rowCount() === 3 }, 20000, "3 rows listed")
            const query = openFromList(1)
            const hash = query.hash
            click(part("spamButton"))
            tryCompare(confirm, "shownCount", 1)
            click(findChild(findChild(confirm, "confirmButton"), "actionButton"))
            // The real model tags the row and the list no longer holds it.
            tryVerify(function () {
                return TSTransactions.dataFromRow(TSTransactions.indexOf("hash", hash), "tag") === "spam"
            }, 5000, "the row tagged")
            tryVerify(function () { return sidePanel.rowCount() === 2 }, 20000, "2 rows listed")
            for (let row = 0; row < sidePanel.rowCount(); ++row)
                verify(sidePanel.dataFromRow(row, "hash") !== hash)
            tryVerify(function () { return Globals.allowAnyTSButtons && !Globals.popupActive })
            // The device goes and comes back: its saved transactions are read
            // again and the history, fetched anew, carries the tag.
            TSDevices.selectDevice(255)
            tryVerify(function () { return TSTransactions.rowCount() === 0 }, 20000, "the history gone with the device")
            TSDevices.selectDevice(realScene.walletsDevice)
            tryVerify(function () { return testCase.historyOf(TSInfo.WT_bitCoin) === 3 }, 20000, "the history again")
            compare(TSTransactions.dataFromRow(TSTransactions.indexOf("hash", hash), "tag"), "spam")
            tryVerify(function () { return sidePanel.rowCount() === 2 }, 20000, "2 rows listed")
        }
    }
}
