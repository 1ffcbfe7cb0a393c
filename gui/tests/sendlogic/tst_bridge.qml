import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The transaction generator: what each request asks of the transaction
// model, and which callback each answer reaches.
Item {
    id: top

    TransactionGenerator {
        id: generator
    }

    Component {
        id: valueComponent
        TSValue {}
    }

    TestCase {
        id: testCase
        name: "TransactionGenerator"

        property var heard: []

        function amount(digits) {
            return valueComponent.createObject(top, {stringMultiplied: String(digits)}).number
        }

        function digits(value) {
            return valueComponent.createObject(top, {number: value}).stringMultiplied
        }

        function note(name) {
            return function () {
                testCase.heard = testCase.heard.concat([{name: name, args: Array.prototype.slice.call(arguments)}])
            }
        }

        function init() {
            TSTransactions.clearCalls()
            TSTransactions.immediateCheckStatus = -1
            TSTransactions.immediateUnsignedError = -1
            heard = []
        }

        // Drains every slot a test left waiting, so that the next starts idle.
        function cleanup() {
            TSTransactions.unsignedTransactionGenerated(TSInfo.EC_NO_ERROR, 1, 0, "", "")
            TSTransactions.transactionGenerated(TSInfo.EC_NO_ERROR, 1, 0, "", "")
            TSTransactions.transactionSent(TSInfo.EC_NO_ERROR, 0, "", false)
            TSTransactions.addressExistsFilled(TSInfo.EC_NO_ERROR, 0, "", false)
            TSTransactions.transactionCheckStatus(0)
        }

        function test_published() {
            // The stand-in main window of the module publishes its one bridge.
            const main = Qt.createComponent("qrc:/com/quennic/tessaro/gui/Desktop/Main.qml")
            compare(main.status, Component.Ready, main.errorString())
            const saved = Globals.transactionGenerator
            const window = main.createObject(top)
            verify(Globals.transactionGenerator !== null && Globals.transactionGenerator !== saved)
            verify(typeof Globals.transactionGenerator.transactionCheck === "function")
            window.destroy()
            Globals.transactionGenerator = saved
        }

        function test_newOrSpeedup_data() {
            return [
                {tag: "empty hash: a new transaction", hash: "", call: "generateUnsignedTransaction",
                 args: [1, TSInfo.WT_bitCoin, "src", true]},
                {tag: "a hash: its speed-up", hash: "abcd", call: "generateUnsignedSpeedupTransaction",
                 args: [1, TSInfo.WT_bitCoin, "abcd", true]},
                {tag: "a hash of one blank: a speed-up", hash: " ", call: "generateUnsignedSpeedupTransaction",
                 args: [1, TSInfo.WT_bitCoin, " ", true]}
            ]
        }

        function test_newOrSpeedup(data) {
            generator.generateUnsignedTransaction(1, TSInfo.WT_bitCoin, "src", data.hash, note("built"), true)
            compare(TSTransactions.callsOf(data.call), [data.args])
            const other = data.call === "generateUnsignedTransaction" ? "generateUnsignedSpeedupTransaction"
                                                                       : "generateUnsignedTransaction"
            compare(TSTransactions.callsOf(other).length, 0)
            TSTransactions.unsignedTransactionGenerated(TSInfo.EC_NO_ERROR, 1, TSInfo.WT_bitCoin, "raw", "src")
            compare(heard.length, 1)
            compare(heard[0].args[0], TSInfo.EC_NO_ERROR)
            compare(heard[0].args[4], "src")
        }

        // An absent hash is not an empty one.
        function test_absentHashAsksForSpeedup() {
            generator.generateUnsignedTransaction(1, TSInfo.WT_ethereum, "src", undefined, note("built"), false)
            compare(TSTransactions.callsOf("generateUnsignedTransaction").length, 0)
            compare(TSTransactions.callsOf("generateUnsignedSpeedupTransaction").length, 1)
        }

        // The model may answer inside the call: the callback is there by then.
        function test_answerInsideTheCall() {
            TSTransactions.immediateUnsignedError = 0x6A83
            generator.generateUnsignedTransaction(1, TSInfo.WT_bitCoin, "src", "feed", note("built"), false)
            compare(heard.length, 1)
            compare(heard[0].args[0], 0x6A83)
            TSTransactions.immediateCheckStatus = TSInfo.TE_unknownCurrency
            generator.transactionCheck(1, 12345, "src", amount(5), "dst", amount(1), amount(0), "", note("checked"))
            compare(heard.length, 2)
            compare(heard[1].args, [TSInfo.TE_unknownCurrency])
            // Both slots are free again.
            TSTransactions.immediateCheckStatus = -1
            generator.transactionCheck(1, 12345, "src", amount(5), "dst", amount(1), amount(0), "", note("again"))
        }

        function test_zeroExchangeId_data() {
            return [{tag: "absent", id: undefined}, {tag: "null", id: null}, {tag: "0", id: 0}, {tag: "empty", id: ""}]
        }

        function test_zeroExchangeId(data) {
            generator.generateTransaction(2, TSInfo.WT_bitCoin, "src", "pw", data.id, note("signed"), false)
            const call = TSTransactions.callsOf("generateTransaction")[0]
            compare(call.slice(0, 4), [2, TSInfo.WT_bitCoin, "src", "pw"])
            compare(digits(call[4]), "0")
        }

        function test_passesArgumentsUnchanged() {
            generator.signTransaction(3, TSInfo.WT_ethereum, "unsigned", "0xabc", "secret", amount("77"), note("s"))
            const signed = TSTransactions.callsOf("signTransactionData")[0]
            compare(signed.slice(0, 5), [3, TSInfo.WT_ethereum, "unsigned", "0xabc", "secret"])
            compare(digits(signed[5]), "77")
            generator.sendTransaction(TSInfo.WT_ethereum, "signed", amount("77"), true, "0xold", note("sent"))
            const sent = TSTransactions.callsOf("sendTransaction")[0]
            compare([sent[0], sent[1], sent[3], sent[4]], [TSInfo.WT_ethereum, "signed", true, "0xold"])
            generator.addressExists(TSInfo.WT_solana, "dst", note("exists"))
            compare(TSTransactions.callsOf("addressExists"), [[TSInfo.WT_solana, "dst"]])
            generator.transactionCheck(1, TSInfo.WT_bitCoin, "src", amount(5), "dst", amount(2), amount(3), "chg",
                                       note("checked"))
            const checked = TSTransactions.callsOf("checkTransaction")[0]
            compare([checked[0], checked[1], checked[2], checked[4], checked[7]], [1, TSInfo.WT_bitCoin, "src", "dst", "chg"])
            compare([digits(checked[3]), digits(checked[5]), digits(checked[6])], ["5", "2", "3"])
            TSTransactions.transactionSent(TSInfo.EC_NO_ERROR, TSInfo.WT_ethereum, "signed", true)
            TSTransactions.addressExistsFilled(TSInfo.EC_NO_ERROR, TSInfo.WT_solana, "dst", true)
            TSTransactions.transactionGenerated(0x9E01, 3, TSInfo.WT_ethereum, "", "0xabc")
            compare(heard.map(h => h.name), ["sent", "exists", "s"])
            compare(heard[0].args, [TSInfo.EC_NO_ERROR, TSInfo.WT_ethereum, "signed", true])
            compare(heard[1].args, [TSInfo.EC_NO_ERROR, TSInfo.WT_solana, "dst", true])
            compare(heard[2].args[0], 0x9E01)
        }

        function exchangeAnswer(id) {
            TSTransactions.exchangeDetailsFilled(TSInfo.EC_NO_ERROR, id, TSInfo.WT_bitCoin, "btc", "src",
                                                 TSInfo.WT_ethereum, "eth", "dst", "refund", amount(10), true,
                                                 "deposit", "memo", amount(20), amount(30), "order-" + id,
                                                 new Date(2030, 0, 1), true, "kyc@example.com")
        }

        // Of two requests only the second callback runs, with the first
        // answer after it; later answers wait for another request.
        function test_exchangeDropsTheEarlierCallback() {
            generator.getExchangeDetails(1, "x1", TSInfo.WT_bitCoin, "src", TSInfo.WT_ethereum, "dst", amount(10), 1,
                                         false, "refund", note("first"))
            generator.getExchangeDetails(1, "x2", TSInfo.WT_bitCoin, "src", TSInfo.WT_ethereum, "dst", amount(10), 1,
                                         true, "refund", note("second"))
            compare(TSTransactions.callsOf("getExchangeDetails").length, 2)
            exchangeAnswer("x1")
            exchangeAnswer("x2")
            compare(heard.length, 1)
            compare(heard[0].name, "second")
            const a = heard[0].args
            compare(a.length, 19)
            compare(a[1], "x1")
            compare([a[3], a[5], a[6]], ["src", "dst", "refund"])
            compare([a[8], a[9], a[10]], [true, "deposit", "memo"])
            compare([digits(a[7]), digits(a[11]), digits(a[12])], ["10", "20", "30"])
            compare([a[13], a[15], a[16], a[17], a[18]], ["order-x1", true, "btc", "eth", "kyc@example.com"])
            compare(a[14].getFullYear(), 2030)
        }

        function test_answerWithoutPendingChangesNothing() {
            exchangeAnswer("nobody")
            generator.getExchangeDetails(1, "x3", TSInfo.WT_bitCoin, "src", TSInfo.WT_ethereum, "dst", amount(1), 1,
                                         false, "", undefined)
            exchangeAnswer("x3")
            compare(heard.length, 0)
            generator.getExchangeDetails(1, "x4", TSInfo.WT_bitCoin, "src", TSInfo.WT_ethereum, "dst", amount(1), 1,
                                         false, "", note("fourth"))
            exchangeAnswer("x4")
            compare(heard.length, 1)
            compare(heard[0].args[1], "x4")
        }

        // A newer sign request drops the older callback; other slots stay.
        function test_signDropsTheOlderCallback() {
            generator.sendTransaction(TSInfo.WT_bitCoin, "a", amount(0), false, "", note("sent"))
            generator.generateTransaction(1, TSInfo.WT_bitCoin, "src", "pw", 0, note("oneStep"), false)
            generator.signTransaction(1, TSInfo.WT_bitCoin, "u", "src", "pw", amount(0), note("signed"))
            TSTransactions.transactionGenerated(TSInfo.EC_NO_ERROR, 1, TSInfo.WT_bitCoin, "s", "src")
            TSTransactions.transactionSent(TSInfo.EC_NO_ERROR, TSInfo.WT_bitCoin, "s", false)
            compare(heard.map(h => h.name), ["signed", "sent"])
        }

        function test_refusingKinds_data() {
            const a = function () { return testCase.amount(1) }
            return [
                {tag: "build", message: "GenerateUnsignedTransaction already in progress, wait!", call: "generateUnsignedTransaction",
                 request: function (cb) { generator.generateUnsignedTransaction(1, 0, "src", "", cb, false) }},
                {tag: "one-step", message: "GenerateTransaction already in progress, wait!", call: "generateTransaction",
                 request: function (cb) { generator.generateTransaction(1, 0, "src", "pw", 0, cb, false) }},
                {tag: "broadcast", message: "SendTransaction already in progress, wait!", call: "sendTransaction",
                 request: function (cb) { generator.sendTransaction(0, "d", a(), false, "", cb) }},
                {tag: "address", message: "AddressExists already in progress, wait!", call: "addressExists",
                 request: function (cb) { generator.addressExists(0, "dst", cb) }},
                {tag: "check", message: "TransactionCheck already in progress, wait!", call: "checkTransaction",
                 request: function (cb) { generator.transactionCheck(1, 0, "src", a(), "dst", a(), a(), "", cb) }}
            ]
        }

        // A second request while one waits is refused; the first keeps its
        // callback, and a callback that asks again from inside itself finds
        // its slot still waiting.
        function test_refusingKinds(data) {
            let inside = ""
            data.request(function () {
                testCase.heard = testCase.heard.concat(["first"])
                try {
                    data.request(note("nested"))
                } catch (error) {
                    inside = error.message
                }
            })
            let refused = ""
            try {
                data.request(note("second"))
            } catch (error) {
                refused = error.message
            }
            compare(refused, data.message)
            compare(TSTransactions.callsOf(data.call).length, 1)
            cleanup()
            compare(heard, ["first"])
            compare(inside, data.message)
            // Free again once the callback has returned.
            data.request(note("third"))
            compare(TSTransactions.callsOf(data.call).length, 2)
        }

        // A dropping kind asked again from inside its callback keeps the new
        // callback for the next answer.
        function test_nestedSignKeepsTheNewCallback() {
            generator.signTransaction(1, 0, "u", "src", "pw", amount(0), function () {
                generator.signTransaction(1, 0, "u2", "src", "pw", amount(0), note("retry"))
            })
            TSTransactions.transactionGenerated(0x6401, 1, 0, "", "src")
            compare(heard.length, 0)
            TSTransactions.transactionGenerated(TSInfo.EC_NO_ERROR, 1, 0, "s", "src")
            compare(heard.map(h => h.name), ["retry"])
        }

        // A callback that raises keeps its slot waiting; the error ends the
        // signal's handler.
        function test_raisingCallbackKeepsTheSlot() {
            generator.addressExists(0, "dst", function () { throw new Error("callback broke") })
            ignoreWarning(/callback broke/)
            TSTransactions.addressExistsFilled(TSInfo.EC_NO_ERROR, 0, "dst", true)
            let refused = ""
            try {
                generator.addressExists(0, "dst", note("later"))
            } catch (error) {
                refused = error.message
            }
            compare(refused, "AddressExists already in progress, wait!")
            generator.listener.addressExistsCallback = function () {}
        }
    }
}
