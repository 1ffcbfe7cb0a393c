import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// A scene on the real back end: the selected currency's header over the
// composition root's currency model and the details object Globals takes
// from it, showing the fixture device's Bitcoin and then the ERC-20 token of
// its Ethereum wallet with the totals and worth the local services answer
// (tests/README.md lists the fixture).
Item {
    id: root
    width: 900
    height: 300

    CurrencyAmount {
        id: header
        x: 40
        y: 20
        width: 600
    }

    TestCase {
        name: "AmountsReal"
        when: windowShown

        function part(name) {
            const found = findChild(header, name)
            verify(found !== null, "no " + name)
            return found
        }

        function typeOf(ticker) {
            const row = TSCurrencies.indexOf("shortName", ticker)
            return row < 0 ? -1 : TSCurrencies.dataFromRow(row, "type")
        }

        // The fiat worth as the fiat model writes it: the locale's currency
        // format with the dollar's symbol.
        function dollars(value) {
            return Number(value).toLocaleCurrencyString(Qt.locale(), "$")
        }

        function initTestCase() {
            compare(realScene.problem, "")
            verify(realScene.walletsDevice > 0)
            TSDevices.selectDevice(realScene.walletsDevice)
            tryVerify(() => typeOf("BTC") !== -1 && typeOf("ZRX") !== -1, 90000, "Bitcoin and 0X listed")
            // The fiat the settings chose, as AppSettings takes it when they
            // are loaded: the US dollar a new settings store has.
            const fiatRow = TSFiatCurrencies.indexOf("shortName", "USD")
            verify(fiatRow >= 0)
            TSFiatCurrencies.selectFiat(TSFiatCurrencies.dataFromRow(fiatRow, "type"))
            AppSettings.selectedFiatMultiplier = TSFiatCurrencies.dataFromRow(fiatRow, "multiplier")
        }

        // The worth once the balance and the price are both in: neither
        // unknown nor nothing.
        function worthOnceKnown() {
            const fiat = part("fiat")
            tryVerify(() => fiat.text !== "N/A" && fiat.text !== dollars(0), 90000, "the worth known")
            return fiat.text
        }

        function test_a_bitcoin() {
            Globals.selectWallet(TSInfo.WT_bitCoin)
            compare(part("name").text, "Bitcoin")
            compare(part("network").text, "Bitcoin network")
            // 150000000 sat at $60000.
            tryCompare(part("total"), "text", "1.5 BTC ", 90000)
            verify(!part("partialGlyph").visible)
            tryCompare(part("currencyIcon"), "status", Image.Ready, 90000)
            const worth = worthOnceKnown()
            compare(worth, dollars(90000))
        }

        // A token shows its own total and ticker, not its chain's.
        function test_b_erc20Token() {
            Globals.selectWallet(typeOf("ZRX"))
            compare(Globals.selectedWalletParentWalletType, TSInfo.WT_ethereum)
            compare(part("network").text, "Ethereum network")
            tryCompare(part("total"), "text", "42 ZRX ", 90000)
            verify(!part("partialGlyph").visible)
            tryCompare(part("currencyIcon"), "status", Image.Ready, 90000)
            // 42 ZRX at $0.5.
            const worth = worthOnceKnown()
            compare(worth, dollars(21))
        }

        // A currency whose services failed (the Cardano balance's, made to
        // answer what cannot be read, and asked again): the indicator and its
        // hint, built from the currency model's error list, with a line per
        // error.
        function test_c_networkIssues() {
            verify(realScene.addRoutes(JSON.stringify([{method: "*", path: "/api-live/blockChain/ADA/getBalances",
                                                        replies: [{status: 503, body: "busy"}]}])))
            TSWallets.updateAllBalances()
            const failing = "ADA"
            tryVerify(function() {
                const details = TSCurrencies.currencyObject(typeOf(failing))
                return details.networkStatus !== TSInfo.NS_OK && details.networkError.length > 0
            }, 90000, "the Cardano services failed")
            Globals.selectWallet(typeOf(failing))
            const issues = part("networkIssues")
            verify(issues.visible)
            const errors = Globals.findCurrency(typeOf(failing)).networkError
            mouseMove(issues, issues.width / 2, issues.height / 2)
            const tip = part("networkIssuesTip")
            tryCompare(tip, "visible", true, 90000)
            const status = Globals.currentCurrency.networkStatus === TSInfo.NS_Limited ? "limited" : "not available"
            verify(tip.context.indexOf("Connection issues, data is " + status + " \n\nError(s):\n\n") === 0,
                   tip.context)
            verify(tip.context.indexOf(errors.length + " - ") > 0, tip.context)
            verify(tip.context.indexOf((errors.length + 1) + " - ") < 0, tip.context)
            // No custom network: no closing hint.
            verify(tip.context.indexOf("Click to edit") < 0, tip.context)
            mouseMove(root, 1, 1)
            Globals.selectWallet(TSInfo.WT_ethereum)
            tryCompare(issues, "visible", Globals.currentCurrency.networkStatus !== TSInfo.NS_OK, 90000)
        }
    }
}
