import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The token detection as the currency double plays it: the test sets what a
// detection found, adding answers with the supported tokens unless the test
// scripted an answer, and clearing empties the list once.
Item {
    SignalSpy { id: changes; target: TSCurrencies; signalName: "missingTokensChanged" }

    TestCase {
        name: "HarnessCurrencies"

        function init() {
            TSCurrencies.clearCalls()
            TSCurrencies.addMissingTokensAnswer = undefined
            TSCurrencies.missingTokens = [{ name: "One", supported: true }, { name: "Two", supported: false }]
            changes.clear()
        }

        function test_detectAddClear() {
            TSCurrencies.findMissingTokens(60, ["0xab"])
            compare(TSCurrencies.callsOf("findMissingTokens"), [[60, ["0xab"]]])
            compare(TSCurrencies.addMissingTokens(), { err: TSInfo.EC_NO_ERROR, added: ["One"] })
            TSCurrencies.addMissingTokensAnswer = { err: 3, added: [] }
            compare(TSCurrencies.addMissingTokens([]), { err: 3, added: [] })
            TSCurrencies.clearMissingTokens()
            TSCurrencies.clearMissingTokens()
            compare(TSCurrencies.missingTokens, [])
            compare(changes.count, 1)
            compare(TSCurrencies.callsOf("clearMissingTokens").length, 2)
        }
    }
}
