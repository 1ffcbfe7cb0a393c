import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import "data/cut_reference.js" as Reference

// The crypto and fiat presets of the amount object on the real TSValue: the
// texts cut and never rounded, the less-than texts of amounts too small for
// the places shown, the cut flag, the fiat currency text and its "N/A", the
// multipliers taken from the selection and the settings, and a generated
// table checked against Python's decimal arithmetic (data/make_cut_reference.py).
Item {
    id: root

    // Turns decimal texts of base units into amounts, 256 bits wide.
    TSValue {
        id: amounts
        multiplier: Globals.one.number
    }

    Component {
        id: cryptoComponent
        TSValueCrypto {}
    }

    Component {
        id: fiatComponent
        TSValueFiat {}
    }

    TestCase {
        name: "TSValuePresets"

        property var walletMultiplier
        property var fiatMultiplier

        function initTestCase() {
            walletMultiplier = Globals.selectedWalletMultiplier
            fiatMultiplier = AppSettings.selectedFiatMultiplier
            TSFiatCurrencies.setRows([{type: 1, name: "US dollar", shortName: "USD", symbol: "$"}])
            TSFiatCurrencies.selectFiat(1)
        }

        function cleanupTestCase() {
            TSFiatCurrencies.setRows([])
        }

        function cleanup() {
            Globals.selectedWalletMultiplier = walletMultiplier
            AppSettings.selectedFiatMultiplier = fiatMultiplier
            TSFiatCurrencies.setRows([{type: 1, name: "US dollar", shortName: "USD", symbol: "$"}])
            TSFiatCurrencies.selectFiat(1)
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

        function stated(text, state) {
            if (state === "unset")
                return Globals.undefzero.number
            return state === "partial" ? partial(text) : amount(text)
        }

        function multiplierOf(places) {
            return places < 0 ? Globals.zero.number : amount("1" + "0".repeat(places))
        }

        // Expected texts are written with a point and commas, the separators
        // of the runner's locale; written here with the locale's own, so a
        // run under another locale checks the same rule.
        function local(text) {
            return text.replace(/[.,]/g, function (c) {
                return c === "." ? Globals.localizedDecimal : Globals.localizedGroupSeperator
            })
        }

        function crypto(places, decimals) {
            Globals.selectedWalletMultiplier = multiplierOf(places)
            const value = createTemporaryObject(cryptoComponent, root)
            if (decimals !== undefined && decimals !== null)
                value.decimals = decimals
            return value
        }

        function fiat(places, multiplier) {
            AppSettings.selectedFiatMultiplier = multiplier ? amount(multiplier) : multiplierOf(places)
            return createTemporaryObject(fiatComponent, root)
        }

        function test_crypto_data() {
            return [
                { tag: "8 places, zero is cut and reads 0", places: 8, amount: "0", string: "0", min: "0", cut: true },
                { tag: "8 places, one base unit", places: 8, amount: "1", string: "0.00000001", min: "0.00000001",
                  cut: false },
                { tag: "8 places, a whole amount has no separator", places: 8, amount: "200000000", string: "2",
                  min: "2", cut: false },
                { tag: "8 places, groups of three", places: 8, amount: "123456789000000", string: "1,234,567.89",
                  min: "1,234,567.89", cut: false },
                { tag: "18 places, below the 8-place step", places: 18, amount: "5000000000", string: "0.0",
                  min: "&lt;0.00000001", cut: true },
                { tag: "18 places, the 8-place step itself", places: 18, amount: "10000000000", string: "0.00000001",
                  min: "0.00000001", cut: false },
                { tag: "18 places, one and a half", places: 18, amount: "1500000000000000000", string: "1.5",
                  min: "1.5", cut: false },
                { tag: "18 places, cut and not rounded up", places: 18, amount: "123456789000000000",
                  string: "0.12345678", min: "0.12345678", cut: false },
                { tag: "18 places, the caller's 2 decimals cut yet the minimum keeps 8 places", places: 18,
                  decimals: 2, amount: "1000000000000000", string: "0.0", min: "&lt;0.00000001", cut: true },
                { tag: "9 places, one base unit is below the step", places: 9, amount: "1", string: "0.0",
                  min: "&lt;0.00000001", cut: true },
                { tag: "6 places, one base unit shows all six", places: 6, amount: "1", string: "0.000001",
                  min: "0.000001", cut: false },
                { tag: "3 places, the caller's 1 decimal: the minimum has three places", places: 3, decimals: 1,
                  amount: "5", string: "0.0", min: "&lt;0.001", cut: true },
                { tag: "unset amount reads 0", places: 8, state: "unset", string: "0", min: "0", cut: true },
                { tag: "partial amount, text as a known one", places: 18, state: "partial", amount: "5000000000",
                  string: "0.0", min: "&lt;0.00000001", cut: true },
                { tag: "no wallet selected: illegal multiplier", places: -1, amount: "5",
                  string: "Illegal multiplier", min: "Illegal multiplier", cut: false },
            ]
        }

        function test_crypto(data) {
            const value = crypto(data.places, data.decimals)
            value.number = stated(data.amount, data.state || "normal")
            compare(value.multPlaces, Math.max(data.places, 0))
            compare(value.decimals, data.decimals !== undefined ? data.decimals : Math.min(8, Math.max(data.places, 0)))
            compare(value.trim, true)
            compare(value.string, local(data.string))
            compare(value.stringMinFormatted, local(data.min))
            compare(value.isCutMsd, data.cut)
            compare(value.isValid, (data.state || "normal") === "normal")
            compare(value.isPartial, data.state === "partial")
        }

        function test_fiat_data() {
            return [
                { tag: "zero", amount: "0", string: "0", min: "0", cut: true, currency: 0 },
                { tag: "5000 base units: less than a cent", amount: "5000", string: "0.0", min: "&lt;0.01", cut: true,
                  currency: 0.005 },
                { tag: "9999 base units: less than a cent", amount: "9999", string: "0.0", min: "&lt;0.01", cut: true,
                  currency: 0.009999 },
                { tag: "9999 base units, plain less-than", html: false, amount: "9999", string: "0.0", min: "<0.01",
                  cut: true, currency: 0.009999 },
                { tag: "one cent", amount: "10000", string: "0.01", min: "0.01", cut: false, currency: 0.01 },
                { tag: "1.23", amount: "1230000", string: "1.23", min: "1.23", cut: false, currency: 1.23 },
                { tag: "1.2 trimmed", amount: "1200000", string: "1.2", min: "1.2", cut: false, currency: 1.2 },
                { tag: "1 whole", amount: "1000000", string: "1", min: "1", cut: false, currency: 1 },
                { tag: "1.001 cut to 1.0", amount: "1001000", string: "1.0", min: "1.0", cut: false, currency: 1.001 },
                { tag: "groups of three", amount: "1234567890000", string: "1,234,567.89", min: "1,234,567.89",
                  cut: false, currency: 1234567.89 },
                { tag: "unset: N/A", state: "unset", string: "0", min: "0", cut: true, currency: "N/A" },
                { tag: "partial: the currency text of its value", state: "partial", amount: "1230000",
                  string: "1.23", min: "1.23", cut: false, currency: 1.23 },
                { tag: "multiplier 1: nothing cut", places: 0, amount: "5", string: "5", min: "5", cut: false,
                  currency: 5 },
                { tag: "multiplier 1: no separator, grouped", places: 0, amount: "12345", string: "12,345",
                  min: "12,345", cut: false, currency: 12345 },
                { tag: "multiplier 1, zero is not cut", places: 0, amount: "0", string: "0", min: "0", cut: false,
                  currency: 0 },
                // 20000 / 3000000 = 0.0066...: at or above the cut-off unit of
                // six places, and still no cent.
                { tag: "a multiplier off the powers of ten: reads 0.0 uncut, less than a cent",
                  multiplier: "3000000", amount: "20000", string: "0.0", min: "&lt;0.01", cut: false,
                  currency: 20000 / 3000000 },
            ]
        }

        function test_fiat(data) {
            const value = fiat(data.places !== undefined ? data.places : 6, data.multiplier)
            if (data.html === false)
                value.stringMinFormattedHTML = false
            value.number = stated(data.amount, data.state || "normal")
            compare(value.decimals, 2)
            compare(value.trim, true)
            compare(value.lessThanSymbol, data.html === false ? "<" : "&lt;")
            compare(value.string, local(data.string))
            compare(value.stringMinFormatted, local(data.min))
            compare(value.isCutMsd, data.cut)
            if (data.currency === "N/A") {
                compare(value.stringNullFiatFormatted, "N/A")
            } else {
                const text = TSFiatCurrencies.valueWithSymbol(data.currency)
                verify(text.indexOf("$") >= 0, text)
                compare(value.stringNullFiatFormatted, text)
            }
        }

        // Before the settings have chosen a fiat there is no multiplier.
        function test_fiatWithoutMultiplier() {
            AppSettings.selectedFiatMultiplier = undefined
            const value = createTemporaryObject(fiatComponent, root)
            compare(value.multiplier, Globals.undefzero.number)
            value.number = amount("5000")
            compare(value.string, "Illegal multiplier")
            compare(value.stringMinFormatted, "Illegal multiplier")
            verify(isNaN(value.numberDouble))
            compare(value.stringNullFiatFormatted, TSFiatCurrencies.valueWithSymbol(NaN))
        }

        // Whatever the selection holds that is no amount gives no multiplier,
        // without a refused assignment.
        function test_cryptoMultiplierNotAnAmount_data() {
            return [
                { tag: "undefined", multiplier: undefined },
                { tag: "empty text (an unknown currency's role)", multiplier: "" },
                { tag: "a number", multiplier: 100000000 },
                { tag: "an object", multiplier: {value: 100000000} },
            ]
        }

        function test_cryptoMultiplierNotAnAmount(data) {
            Globals.selectedWalletMultiplier = data.multiplier
            const value = createTemporaryObject(cryptoComponent, root)
            value.number = amount("5")
            compare(value.multiplier, Globals.undefzero.number)
            compare(value.string, "Illegal multiplier")
            compare(value.stringMinFormatted, "Illegal multiplier")
        }

        function test_reference_data() {
            return Reference.rows.map(function (row) {
                const decimals = row.decimals === null || row.decimals === undefined ? "" : ", decimals " + row.decimals
                const html = row.html === false ? ", plain" : ""
                return Object.assign({tag: row.kind + " " + row.places + " places" + decimals + html + ": " + row.amount},
                                     row)
            })
        }

        function test_reference(data) {
            const value = data.kind === "crypto" ? crypto(data.places, data.decimals) : fiat(data.places)
            if (data.html === false)
                value.stringMinFormattedHTML = false
            value.number = amount(data.amount)
            compare(value.stringMultiplied, data.amount)
            compare(value.string, local(data.string))
            compare(value.stringMinFormatted, local(data.min))
            compare(value.isCutMsd, data.cut)
        }

        // The texts are bindings: a new selection, a caller's decimals and
        // the plain less-than reach them without a new amount.
        function test_textsFollowTheirInputs() {
            const value = crypto(8)
            value.number = amount("5000000000")
            compare(value.string, local("50"))
            compare(value.stringMinFormatted, local("50"))

            Globals.selectedWalletMultiplier = multiplierOf(18)
            compare(value.decimals, 8)
            compare(value.isCutMsd, true)
            compare(value.stringMinFormatted, local("&lt;0.00000001"))

            value.decimals = 9
            compare(value.isCutMsd, false)
            compare(value.stringMinFormatted, local("0.000000005"))

            Globals.selectedWalletMultiplier = Globals.zero.number
            compare(value.stringMinFormatted, "Illegal multiplier")

            const money = fiat(6)
            money.number = amount("5000")
            compare(money.stringMinFormatted, local("&lt;0.01"))
            money.stringMinFormattedHTML = false
            compare(money.stringMinFormatted, local("<0.01"))
            AppSettings.selectedFiatMultiplier = multiplierOf(0)
            compare(money.stringMinFormatted, local("5,000"))
        }

        // The currency text is a plain call: another fiat alone leaves it;
        // the next change of the value brings the new symbol.
        function test_currencyTextFollowsTheValueOnly() {
            TSFiatCurrencies.setRows([{type: 1, name: "US dollar", shortName: "USD", symbol: "$"},
                                      {type: 0, name: "Euro", shortName: "EUR", symbol: "€"}])
            TSFiatCurrencies.selectFiat(1)
            const money = fiat(6)
            money.number = amount("1230000")
            const dollars = money.stringNullFiatFormatted
            verify(dollars.indexOf("$") >= 0, dollars)
            TSFiatCurrencies.selectFiat(0)
            compare(money.stringNullFiatFormatted, dollars)
            money.number = amount("1240000")
            compare(money.stringNullFiatFormatted, TSFiatCurrencies.valueWithSymbol(1.24))
            verify(money.stringNullFiatFormatted.indexOf("€") >= 0, money.stringNullFiatFormatted)
            money.number = Globals.undefzero.number
            compare(money.stringNullFiatFormatted, "N/A")
        }

        // Everything else is TSValue's own.
        function test_declaredMembers() {
            compare(Object.keys(TestSupport.declaredProperties(crypto(8))).sort(), ["stringMinFormatted"])
            compare(Object.keys(TestSupport.declaredProperties(fiat(6))).sort(),
                    ["lessThanSymbol", "stringMinFormatted", "stringMinFormattedHTML", "stringNullFiatFormatted"])
        }

        function test_repeatZeroes_data() {
            return [
                { tag: "none", times: 0, text: "" },
                { tag: "negative", times: -3, text: "" },
                { tag: "seven", times: 7, text: "0000000" },
            ]
        }

        function test_repeatZeroes(data) {
            compare(crypto(8).repeatZeroes(data.times), data.text)
        }
    }
}
