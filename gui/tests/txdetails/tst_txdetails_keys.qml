import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The transaction details by keyboard: the parties' addresses, the
// transaction or exchange id, an exchange's own ids, SPEED UP and the
// missing token's link are Tab stops in reading order before the footer,
// each with its ring, read by what it copies or says; Space or Return do
// what a click does.
Item {
    id: top
    width: 200
    height: 100

    DetailsHost {
        id: host
    }

    HarnessCase {
        id: testCase
        name: "TransactionDetailsKeys"
        when: windowShown

        readonly property string hash: "b1" + "0".repeat(62)

        function initTestCase() {
            host.frame.activate()
            tryVerify(function () { return host.frame.active }, 90000)
        }

        function init() {
            host.setUp()
            TSApplication.clipboard = "before"
        }

        function cleanup() {
            host.hideAll()
            tryVerify(function () { return host.settled() }, 90000)
            host.tearDown()
            tryVerify(function () { return !Globals.popupActive }, 90000)
        }

        function part(name, within) {
            const found = findChild(within || host.details, name)
            verify(found, "no " + name)
            return found
        }

        function focused() {
            return host.details.Window.window.activeFocusItem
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

        function openRow(values) {
            const query = host.queryOf([host.btcRow(values)], 0)
            const before = host.open(query)
            tryCompare(host.details, "shownCount", before + 1, 90000)
            tryVerify(function () { return Globals.allowAnyTSButtons }, 90000)
            return query
        }

        // A stop by where it is: "card/area" inside a party's card, or an
        // area of the popup.
        function stop(path) {
            const at = path.split("/")
            return at.length === 2 ? part(at[1], part(at[0])) : part(at[0])
        }

        function ringOf(item) {
            return findChild(item, "focusRing")
        }

        // The stops from the first party's address round to the footer, the
        // ring on each and on no other; Shift+Tab walks them back.
        function test_tabOrder_data() {
            const pending = {}
            const finished = {status: TSInfo.TS_Finished, canSpeedup: false}
            const exchanged = {transactionType: TSInfo.TT_Exchange, status: TSInfo.TS_Finished, canSpeedup: false,
                               exchangeInfo: exchange({toType: -1})}
            return [
                {tag: "pending, speed-up offered", values: pending,
                 stops: ["leftPerson/addressTextArea", "speedupMouse", "trxHashMouse", "rightPerson/addressTextArea",
                         "closeButton", "spamButton"],
                 names: [host.btcAddress, "SPEED UP", hash, host.outsideBtc, "Close", "Mark as spam"],
                 roles: [Accessible.Button, Accessible.Button, Accessible.Button, Accessible.Button]},
                {tag: "finished", values: finished,
                 stops: ["leftPerson/addressTextArea", "trxHashMouse", "rightPerson/addressTextArea", "closeButton"],
                 names: [host.btcAddress, hash, host.outsideBtc, "Close"],
                 roles: [Accessible.Button, Accessible.Button, Accessible.Button]},
                {tag: "exchange to a currency without its definition", values: exchanged,
                 stops: ["leftPerson/addressTextArea", "leftPerson/hashValueMouse", "trxHashMouse",
                         "missingTokenArea", "rightPerson/addressTextArea", "rightPerson/hashValueMouse",
                         "closeButton"],
                 names: [host.btcAddress, "out-2", "ex-7f3a", "Click to add missing token definition", host.ethAddress,
                         "in-1", "Close"],
                 roles: [Accessible.Button, Accessible.Button, Accessible.Button, Accessible.Link, Accessible.Button,
                         Accessible.Button]},
                // A known currency offers no link: nothing to stop at there.
                {tag: "exchange", values: {transactionType: TSInfo.TT_Exchange, status: TSInfo.TS_Finished,
                                           canSpeedup: false, exchangeInfo: exchange()},
                 stops: ["leftPerson/addressTextArea", "leftPerson/hashValueMouse", "trxHashMouse",
                         "rightPerson/addressTextArea", "rightPerson/hashValueMouse", "closeButton"],
                 names: [host.btcAddress, "out-2", "ex-7f3a", "0x" + host.ethAddress, "in-1", "Close"],
                 roles: [Accessible.Button, Accessible.Button, Accessible.Button, Accessible.Button, Accessible.Button]}
            ]
        }

        function test_tabOrder(data) {
            openRow(data.values)
            const stops = data.stops.map(stop)
            stops[0].forceActiveFocus(Qt.TabFocusReason)
            for (let i = 0; i < stops.length; ++i) {
                if (i > 0)
                    keyClick(Qt.Key_Tab)
                compare(focused(), stops[i], "stop " + i + " (" + data.stops[i] + ")")
                compare(stops[i].Accessible.name, data.names[i])
                if (i < data.roles.length) {
                    compare(stops[i].Accessible.role, data.roles[i])
                    verify(ringOf(stops[i]) && ringOf(stops[i]).visible, "no ring on " + data.stops[i])
                }
                for (let j = 0; j < data.roles.length; ++j) {
                    if (j !== i)
                        verify(!ringOf(stops[j]).visible, "a ring left on " + data.stops[j])
                }
            }
            for (let i = stops.length - 2; i >= 0; --i) {
                keyClick(Qt.Key_Tab, Qt.ShiftModifier)
                compare(focused(), stops[i], "back to stop " + i + " (" + data.stops[i] + ")")
            }
        }

        // Space or Return on a stop copy what it is read as, and its tooltip,
        // shown while it has the keyboard, says so.
        function test_copyByKeys_data() {
            const exchanged = {transactionType: TSInfo.TT_Exchange, status: TSInfo.TS_Finished, canSpeedup: false,
                               exchangeInfo: exchange()}
            return [
                {tag: "own address by Space", values: {}, stop: "leftPerson/addressTextArea", key: Qt.Key_Space,
                 copied: host.btcAddress, tip: "leftPerson/addressTooltip", offer: "COPY ADDRESS", told: "COPIED!"},
                {tag: "other address by Return", values: {}, stop: "rightPerson/addressTextArea", key: Qt.Key_Return,
                 copied: host.outsideBtc, tip: "rightPerson/addressTooltip", offer: "COPY ADDRESS", told: "COPIED!"},
                {tag: "transaction id by Return", values: {}, stop: "trxHashMouse", key: Qt.Key_Return, copied: hash,
                 tip: "txidTooltip", offer: "Click here to copy the Transaction ID", told: "Copied!"},
                {tag: "exchange id by Space", values: exchanged, stop: "trxHashMouse", key: Qt.Key_Space,
                 copied: "ex-7f3a", tip: "txidTooltip", offer: "Click here to copy the Exchange ID", told: "Copied!"},
                {tag: "pay-out id by Return", values: exchanged, stop: "leftPerson/hashValueMouse",
                 key: Qt.Key_Return, copied: "out-2", tip: "leftPerson/hashValueTooltip",
                 offer: "Click here to copy the Transaction ID", told: "Copied!"},
                {tag: "pay-in id by Space", values: exchanged, stop: "rightPerson/hashValueMouse",
                 key: Qt.Key_Space, copied: "in-1", tip: "rightPerson/hashValueTooltip",
                 offer: "Click here to copy the Transaction ID", told: "Copied!"}
            ]
        }

        function test_copyByKeys(data) {
            openRow(data.values)
            const area = stop(data.stop)
            const tip = stop(data.tip)
            area.forceActiveFocus(Qt.TabFocusReason)
            compare(area.Accessible.description, data.offer)
            tryVerify(function () { return tip.visible }, 90000)
            compare(tip.context, data.offer)
            keyClick(data.key)
            compare(TSApplication.clipboard, data.copied)
            compare(tip.context, data.told)
            verify(host.details.visible, "the details closed")
        }

        // Return on SPEED UP hands the transaction to the send form as a
        // click does; Space on the missing token's link starts its search.
        function test_speedupByReturn() {
            openRow({})
            const area = part("speedupMouse")
            area.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Return)
            tryCompare(host.details, "hiddenCount", 1, 90000)
            const send2 = function () { return Globals.popups["send2"] }
            tryVerify(function () { return send2() && send2().callsOf("show").length === 1 }, 90000)
            compare(send2().callsOf("show")[0].args[0].query.reason, "speedup")
            compare(send2().callsOf("show")[0].args[0].query.txHash, hash)
        }

        function test_missingTokenBySpace() {
            const wanted = {type: 587202600, address: "c0ffee" + "0".repeat(34)}
            openRow({transactionType: TSInfo.TT_Exchange, exchangeInfo: exchange({toType: -1, toTypeFull: wanted})})
            part("missingTokenArea").forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            tryCompare(host.details, "hiddenCount", 1, 90000)
            tryVerify(function () { return TSCurrencies.callsOf("tokenSearch2").length === 1 }, 90000)
            compare(TSCurrencies.callsOf("tokenSearch2")[0][0].address, wanted.address)
        }
    }
}
