import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The fee set behind the send form: complete answers fill its four amounts
// exactly and in their own states, a missing base is a known zero, an empty
// or incomplete map keeps the last fees, and the same fees again move
// nothing bound to them.
Item {
    id: root

    // Turns decimal texts of base units into amounts.
    TSValue {
        id: amounts
        multiplier: Globals.one.number
    }

    Component {
        id: setComponent
        FeeTSValue {}
    }

    // Every change signal of the four amounts, as "name signal", in order.
    property var heard: []

    Component {
        id: listenerComponent
        Connections {
            property string name
            function onNumberChanged() { root.heard = root.heard.concat([name + " number"]) }
            function onStringChanged() { root.heard = root.heard.concat([name + " string"]) }
            function onIsValidChanged() { root.heard = root.heard.concat([name + " isValid"]) }
            function onIsPartialChanged() { root.heard = root.heard.concat([name + " isPartial"]) }
        }
    }

    TestCase {
        name: "FeeTSValue"

        readonly property var names: ["low", "recommended", "high", "base"]
        property var walletMultiplier

        function initTestCase() {
            walletMultiplier = Globals.selectedWalletMultiplier
        }

        function init() {
            Globals.selectedWalletMultiplier = amount("100000000")
            root.heard = []
        }

        function cleanup() {
            Globals.selectedWalletMultiplier = walletMultiplier
        }

        // A copy: the property itself would be read again at each use.
        function amount(text) {
            amounts.stringMultiplied = text
            return amounts.add64(0)
        }

        // Computed from a known and an unknown operand.
        function partial(text) {
            amounts.stringMultiplied = text
            return amounts.add(Globals.undefzero.number)
        }

        function make(properties) {
            const set = createTemporaryObject(setComponent, root, properties || {})
            for (const name of names)
                createTemporaryObject(listenerComponent, root, {target: set[name], name: name})
            return set
        }

        function full(low, recommended, high, base) {
            const map = {low: amount(low), recommended: amount(recommended), high: amount(high), valid: true}
            if (base !== undefined)
                map.base = amount(base)
            return map
        }

        // What each amount holds: [state, base units], state one of normal,
        // partial, unset.
        function holdings(set) {
            const result = {}
            for (const name of names) {
                const value = set[name]
                const state = value.isValid ? "normal" : value.isPartial ? "partial" : "unset"
                result[name] = [state, value.stringMultiplied]
            }
            return result
        }

        function test_startsUnset() {
            const set = make()
            compare(set.feeMap, {})
            compare(set.feeHasError, false)
            for (const name of names) {
                compare(set[name].number, Globals.undefzero.number, name)
                compare(set[name].string, "0", name)
                // The presets of the selected currency.
                compare(set[name].decimals, 8, name)
                compare(set[name].stringMinFormatted, "0", name)
            }
            set.feeMap = {}
            compare(holdings(set), {low: ["unset", "0"], recommended: ["unset", "0"], high: ["unset", "0"],
                                    base: ["unset", "0"]})
            compare(root.heard, [])
        }

        function test_completeMap_data() {
            return [
                { tag: "low, recommended, high and base", map: function () { return full("1000", "1500", "2000", "0") },
                  holds: {low: ["normal", "1000"], recommended: ["normal", "1500"], high: ["normal", "2000"],
                          base: ["normal", "0"]} },
                { tag: "no base: a known zero", map: function () { return full("1000", "1500", "2000") },
                  holds: {low: ["normal", "1000"], recommended: ["normal", "1500"], high: ["normal", "2000"],
                          base: ["normal", "0"]} },
                { tag: "an unset base stays unset", map: function () {
                    const map = full("1000", "1500", "2000")
                    map.base = Globals.undefzero.number
                    return map },
                  holds: {low: ["normal", "1000"], recommended: ["normal", "1500"], high: ["normal", "2000"],
                          base: ["unset", "0"]} },
                { tag: "unset fees stay unset", map: function () {
                    return {low: Globals.undefzero.number, recommended: Globals.undefzero.number,
                            high: Globals.undefzero.number, base: Globals.undefzero.number, valid: false} },
                  holds: {low: ["unset", "0"], recommended: ["unset", "0"], high: ["unset", "0"],
                          base: ["unset", "0"]} },
                { tag: "partial fees keep their state", map: function () {
                    return {low: partial("7"), recommended: partial("8"), high: amount("9"), base: partial("3")} },
                  holds: {low: ["partial", "7"], recommended: ["partial", "8"], high: ["normal", "9"],
                          base: ["partial", "3"]} },
                { tag: "fees past 64 bits", map: function () {
                    return full("1", "340282366920938463463374607431768211456", "115792089237316195423570985008687907853269984665640564039457584007913129639935", "18446744073709551616") },
                  holds: {low: ["normal", "1"], recommended: ["normal", "340282366920938463463374607431768211456"],
                          high: ["normal", "115792089237316195423570985008687907853269984665640564039457584007913129639935"],
                          base: ["normal", "18446744073709551616"]} },
            ]
        }

        function test_completeMap(data) {
            const set = make()
            set.feeMap = data.map()
            compare(holdings(set), data.holds)
        }

        // Written in this order: the slider sees the recommended fee before
        // the range moves around it.
        function test_writesInOrder() {
            const set = make()
            set.feeMap = full("1000", "1500", "2000")
            compare(root.heard.filter(function (line) { return line.endsWith(" number") }),
                    ["recommended number", "high number", "low number", "base number"])
            // The texts follow the selected currency's eight places.
            compare(set.recommended.string, "0.000015")
            compare(set.high.stringMinFormatted, "0.00002")
        }

        function test_mapGivenAtCreation() {
            const set = make({feeMap: full("1000", "1500", "2000", "250")})
            compare(holdings(set), {low: ["normal", "1000"], recommended: ["normal", "1500"],
                                    high: ["normal", "2000"], base: ["normal", "250"]})
        }

        function test_incompleteMapKeepsTheLastFees_data() {
            return [
                { tag: "without recommended", map: function () {
                    const map = full("5", "6", "7", "1")
                    delete map.recommended
                    return map } },
                { tag: "without low", map: function () {
                    const map = full("5", "6", "7", "1")
                    delete map.low
                    return map } },
                { tag: "without high", map: function () {
                    const map = full("5", "6", "7", "1")
                    delete map.high
                    return map } },
                { tag: "a recommended of null", map: function () {
                    const map = full("5", "6", "7", "1")
                    map.recommended = null
                    return map } },
                { tag: "the empty map", map: function () { return {} } },
                { tag: "null", map: function () { return null } },
                { tag: "undefined", map: function () { return undefined } },
            ]
        }

        function test_incompleteMapKeepsTheLastFees(data) {
            const set = make()
            set.feeMap = full("1000", "1500", "2000")
            root.heard = []
            set.feeMap = data.map()
            compare(holdings(set), {low: ["normal", "1000"], recommended: ["normal", "1500"],
                                    high: ["normal", "2000"], base: ["normal", "0"]})
            compare(root.heard, [])
        }

        function test_sameFeesAgainChangeNothing() {
            const set = make()
            set.feeMap = full("1000", "1500", "2000", "100")
            root.heard = []
            set.feeMap = full("1000", "1500", "2000", "100")
            compare(root.heard, [])
            // A map without base after one whose base was a known zero.
            set.feeMap = full("1000", "1500", "2000", "0")
            root.heard = []
            set.feeMap = full("1000", "1500", "2000")
            compare(root.heard, [])
            // One fee changed: that amount alone speaks.
            set.feeMap = full("1000", "1600", "2000")
            compare(root.heard, ["recommended number", "recommended string", "recommended isPartial",
                                 "recommended isValid"])
        }

        function test_refreshReadsTheMapAgain() {
            const set = make()
            const map = full("1000", "1500", "2000")
            set.feeMap = map
            // The same object changed in place raises no change of feeMap.
            map.low = amount("900")
            compare(set.low.stringMultiplied, "1000")
            set.refresh()
            compare(set.low.stringMultiplied, "900")
        }

        function test_errorFlagIsTheUsersOwn() {
            const set = make()
            set.feeHasError = true
            set.feeMap = full("1000", "1500", "2000")
            compare(set.feeHasError, true)
            compare(set.low.stringMultiplied, "1000")
            set.feeHasError = false
            set.feeMap = {}
            compare(set.feeHasError, false)
            compare(set.low.stringMultiplied, "1000")
        }
    }
}
