import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The transaction details popup as the lists open it: what it takes from
// the query and keeps while shown (the sending side, the delegation, the
// exchange amount, the sender's balance), waiting behind another popup,
// the three ways to close it, and the spam mark with its question, which
// tags the transaction's row as it stands when the user answers.
Item {
    id: top
    width: 200
    height: 100

    DetailsHost {
        id: host
    }

    HarnessCase {
        id: testCase
        name: "TransactionDetailsPopup"
        when: windowShown

        function initTestCase() {
            host.frame.activate()
            tryVerify(function () { return host.frame.active }, 90000)
        }

        function init() {
            host.setUp()
        }

        function cleanup() {
            host.hideAll()
            tryVerify(function () { return host.settled() }, 90000)
            host.tearDown()
            tryVerify(function () { return !Globals.popupActive }, 90000)
        }

        function part(name) {
            const found = findChild(host.details, name)
            verify(found, "no " + name)
            return found
        }

        function openRow(values, flavour) {
            const query = host.queryOf([host.btcRow(values)], 0, flavour)
            const before = host.open(query)
            tryCompare(host.details, "shownCount", before + 1, 90000)
            return query
        }

        function closeDetails() {
            const before = host.details.hiddenCount
            click(part("closeButton"))
            tryCompare(host.details, "hiddenCount", before + 1, 90000)
        }

        // --- the query ---

        function test_sendingSide_data() {
            return [
                {tag: "sent", direction: TSInfo.TD_Sent, sent: true},
                {tag: "network", direction: TSInfo.TD_Network, sent: true},
                {tag: "received", direction: TSInfo.TD_Received, sent: false},
                {tag: "none", direction: TSInfo.TD_None, sent: false},
            ]
        }

        function test_sendingSide(data) {
            openRow({transactionDirection: data.direction, transactionType: TSInfo.TT_TransferFunction,
                     extraInfo: {contract: host.tokenContract}})
            compare(host.details.trxSent, data.sent)
            verify(host.details.hasContract)
            compare(part("leftPerson").isOrangeBox, data.sent)
            compare(part("rightPerson").isOrangeBox, !data.sent)
            closeDetails()
            // Hidden, the popup no longer claims a sending side or a contract.
            compare(host.details.trxSent, false)
            compare(host.details.hasContract, false)
        }

        // The lists pass the delegation flag, but the type alone decides it
        // while the popup is up.
        function test_delegatingFromTheType_data() {
            return [
                {tag: "register", type: TSInfo.TT_Register, passed: false, delegating: true},
                {tag: "unregister", type: TSInfo.TT_Unregister, passed: false, delegating: true},
                {tag: "delegate", type: TSInfo.TT_Delegate, passed: false, delegating: true},
                {tag: "drep", type: TSInfo.TT_DelegateDrep, passed: false, delegating: true},
                {tag: "transfer passed as delegating", type: TSInfo.TT_Transfer, passed: true, delegating: false},
                {tag: "approve passed as delegating", type: TSInfo.TT_Approve, passed: true, delegating: false},
            ]
        }

        function test_delegatingFromTheType(data) {
            const query = host.queryOf([host.btcRow({transactionType: data.type})], 0, "screen")
            query.delegating = data.passed
            const before = host.open(query)
            tryCompare(host.details, "shownCount", before + 1, 90000)
            compare(host.details.delegating, data.delegating)
        }

        // An exchange shows what left the wallet, in the sent currency's
        // units, whatever the row's own amount says.
        function test_exchangeAmount() {
            const exchange = {
                status: TSInfo.ETS_Finished, fromType: TSInfo.WT_bitCoin, toType: TSInfo.WT_ethereum,
                fromTicker: "BTC", toTicker: "ETH", fromMultiplier: host.queries.amount("100000000"),
                toMultiplier: host.queries.amount("1000000000000000000"), amountFrom: host.queries.amount("12345678"),
                amountTo: host.queries.amount("2000000000000000000"), fromAddress: host.btcAddress,
                toAddress: host.ethAddress, exchangeTxId: "x1", exchangeId: "", offerType: TSInfo.EOT_Fixed
            }
            openRow({transactionType: TSInfo.TT_Exchange, amount: host.queries.amount("999"), exchangeInfo: exchange})
            verify(host.details.isExchange)
            verify(host.details.knownToType)
            compare(host.details.amountTSValue.stringMultiplied, "12345678")
            compare(host.details.amountTSValue.string, "0.12345678")
            compare(part("trxAmount").text, "0.12345678<br>(" + host.details.query.amountFiat + ")")
            // The next, plain transaction takes its own amount again.
            closeDetails()
            openRow({amount: host.queries.amount("999")})
            verify(!host.details.isExchange)
            compare(host.details.amountTSValue.stringMultiplied, "999")
        }

        function test_unknownTargetCurrency() {
            openRow({transactionType: TSInfo.TT_Exchange, exchangeInfo: {
                status: TSInfo.ETS_Finished, fromType: TSInfo.WT_bitCoin, toType: -1, fromTicker: "BTC",
                toTicker: "", fromMultiplier: host.queries.amount("100000000"), toMultiplier: host.queries.amount("0"),
                amountFrom: host.queries.amount("1"), amountTo: host.queries.amount("1"), fromAddress: host.btcAddress,
                toAddress: "t0", exchangeTxId: "x2", exchangeId: "", offerType: TSInfo.EOT_Floating}})
            verify(host.details.isExchange)
            verify(!host.details.knownToType)
        }

        // The sender's balance is what the speed-up may spend: an outside
        // sender has none.
        function test_availableAmount_data() {
            return [
                {tag: "own sender", values: {}, available: "150000000"},
                {tag: "outside sender", values: {transactionDirection: TSInfo.TD_Received, from: "1Other",
                                                 to: host.btcAddress}, available: "0"},
            ]
        }

        function test_availableAmount(data) {
            openRow(data.values)
            compare(host.details.availableAmountTSValue.stringMultiplied, data.available)
        }

        // --- opening and closing ---

        function test_waitsForTheOpenPopup() {
            const other = host.frame.make("other")
            Globals.popupGeneric("other", {})
            tryVerify(function () { return other.visible && Globals.allowAnyTSButtons }, 90000)
            const query = host.queryOf([host.btcRow()], 0)
            host.open(query)
            // Queued, not shown over the other one.
            compare(host.details.visible, false)
            compare(Globals.popupQueue.length, 1)
            other.actionConfirm()
            tryCompare(host.details, "shownCount", 1, 90000)
            compare(host.details.query.hash, query.hash)
        }

        function test_closes_data() {
            return [
                {tag: "close button", how: "button"},
                {tag: "escape", how: "escape"},
                {tag: "backdrop", how: "backdrop"},
            ]
        }

        function test_closes(data) {
            openRow({})
            tryVerify(function () { return Globals.allowAnyTSButtons }, 90000)
            if (data.how === "button") {
                click(part("closeButton"))
            } else if (data.how === "escape") {
                keyClick(Qt.Key_Escape)
            } else {
                const backdrop = findChild(host.details, "backdropArea")
                click(backdrop, 5, 5)
            }
            tryCompare(host.details, "hiddenCount", 1, 90000)
            verify(!host.details.visible)
            // Nothing else opened, and nothing reached the screens beneath.
            compare(host.confirm.shownCount, 0)
            compare(host.frame.host.screenClicks, 0)
            compare(TSTransactions.callsOf("setData").length, 0)
        }

        // --- the spam mark ---

        function test_spamTaggedOffersNotSpam() {
            openRow({tag: "spam"})
            const button = part("spamButton")
            compare(button.btnText, "Mark as not spam")
            compare(String(button.bgColor), String(Colors.green))
            verify(part("spamMark").visible)
            click(button)
            // Stored at once, without a question, and the details stay.
            compare(TSTransactions.callsOf("setData"), [[0, "tag", "ok"]])
            compare(button.btnText, "Mark as spam")
            compare(String(button.bgColor), String(Colors.red))
            verify(!part("spamMark").visible)
            verify(host.details.visible)
            compare(host.details.hiddenCount, 0)
            compare(host.confirm.shownCount, 0)
        }

        function test_markAsSpamAsks_data() {
            return [
                {tag: "untagged, cancelled", tagBefore: "", answer: "cancel"},
                {tag: "ok, cancelled", tagBefore: "ok", answer: "cancel"},
                {tag: "untagged, confirmed", tagBefore: "", answer: "confirm"},
                {tag: "ok, confirmed", tagBefore: "ok", answer: "confirm"},
            ]
        }

        function test_markAsSpamAsks(data) {
            openRow({tag: data.tagBefore})
            const button = part("spamButton")
            compare(button.btnText, "Mark as spam")
            compare(String(button.bgColor), String(Colors.red))
            verify(!part("spamMark").visible)
            click(button)
            // The details go first, then the question comes.
            tryCompare(host.confirm, "shownCount", 1, 90000)
            verify(!host.details.visible)
            compare(host.confirm.titleText, "Confirm")
            compare(host.confirm.bodyText,
                    "This action will mark this transaction as spam and will be hidden from transaction list! Are you sure?")
            compare(host.confirm.popupId, "confirmMarkAsSpam")
            compare(TSTransactions.callsOf("setData").length, 0)
            if (data.answer === "cancel") {
                clickCancelOf(findChild(host.confirm, "confirmButton"))
                tryVerify(function () { return !host.confirm.visible && Globals.allowAnyTSButtons }, 90000)
                compare(TSTransactions.callsOf("setData").length, 0)
                compare(TSTransactions.dataFromRow(0, "tag"), data.tagBefore)
            } else {
                click(findChild(findChild(host.confirm, "confirmButton"), "actionButton"))
                tryVerify(function () { return TSTransactions.callsOf("setData").length === 1 }, 90000)
                compare(TSTransactions.callsOf("setData")[0], [0, "tag", "spam"])
                verify(part("spamButton").isSpam)
            }
            // Either way the details stay closed.
            verify(!host.details.visible)
            compare(host.details.shownCount, 1)
        }

        // Rows that move while the question is open: the tag goes to the
        // transaction's row as it stands when the user confirms.
        function test_tagFollowsMovedRows() {
            const shown = host.btcRow({hash: "aa" + "1".repeat(62)})
            const other = host.btcRow({hash: "bb" + "2".repeat(62)})
            TSTransactions.setRows([shown, other])
            host.open(host.queries.fromRow(0))
            tryCompare(host.details, "shownCount", 1, 90000)
            click(part("spamButton"))
            tryCompare(host.confirm, "shownCount", 1, 90000)
            // A history refresh puts a newer transaction first.
            TSTransactions.setRows([host.btcRow({hash: "cc" + "3".repeat(62)}), other, shown])
            click(findChild(findChild(host.confirm, "confirmButton"), "actionButton"))
            tryVerify(function () { return TSTransactions.callsOf("setData").length === 1 }, 90000)
            compare(TSTransactions.callsOf("setData")[0], [2, "tag", "spam"])
            compare(TSTransactions.dataFromRow(2, "hash"), shown.hash)
            compare(TSTransactions.dataFromRow(0, "tag"), "")
            compare(TSTransactions.dataFromRow(1, "tag"), "")
        }

        function test_neverShowAgainTagsWithoutAsking() {
            openRow({})
            click(part("spamButton"))
            tryCompare(host.confirm, "shownCount", 1, 90000)
            click(findChild(host.confirm, "neverShowAgain"))
            verify(findChild(host.confirm, "neverShowAgain").checked)
            click(findChild(findChild(host.confirm, "confirmButton"), "actionButton"))
            tryVerify(function () { return TSTransactions.callsOf("setData").length === 1 }, 90000)
            tryVerify(function () { return !host.confirm.visible && Globals.allowAnyTSButtons }, 90000)
            // The user marks the next transaction: no question any more.
            TSTransactions.clearCalls()
            openRow({hash: "dd" + "4".repeat(62)})
            compare(part("spamButton").btnText, "Mark as spam")
            click(part("spamButton"))
            tryVerify(function () { return TSTransactions.callsOf("setData").length === 1 }, 90000)
            compare(TSTransactions.callsOf("setData")[0], [0, "tag", "spam"])
            compare(host.confirm.shownCount, 1)
            verify(!host.details.visible)
        }

        // A transaction the model no longer holds: shown as not spam (not
        // as the previous one was), and the button changes nothing.
        function test_missingFromTheModel() {
            openRow({tag: "spam"})
            verify(part("spamButton").isSpam)
            closeDetails()
            const query = host.queryOf([host.btcRow({tag: "spam"})], 0)
            query.hash = "ff" + "9".repeat(62)
            const before = host.open(query)
            tryCompare(host.details, "shownCount", before + 1, 90000)
            verify(!part("spamButton").isSpam)
            verify(!part("spamMark").visible)
            click(part("spamButton"))
            wait(0)
            compare(TSTransactions.callsOf("setData").length, 0)
            verify(host.details.visible)
            compare(host.confirm.shownCount, 0)
        }
    }
}
