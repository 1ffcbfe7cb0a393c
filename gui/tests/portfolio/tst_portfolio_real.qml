import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import com.quennic.tessaro.tscharts 1.0

// A scene on the real back end (tests/README.md lists the fixture): the
// portfolio lists the wallets device's six currencies with their fiat
// values, charts them and adds them up; the price history of Bitcoin shows
// the price, market figures and day chart the local price service gives.
TestCase {
    id: sceneCase
    name: "PortfolioReal"
    when: windowShown
    visible: true
    width: 1500
    height: 1100

    // What the fixture's services give: name to fiat millionths.
    readonly property var fiat: ({"Bitcoin": 90000000000, "Ethereum": 7500000000, "0X": 21000000,
                                  "Cardano": 4938271, "Ripple": 500000000, "Solana": 525000000})
    readonly property int t0: 1767225600   // 2026-01-01

    property int usd: -1

    Component {
        id: portfolioComponent
        Portfolio {
            width: 1400
            height: 800
        }
    }

    Component {
        id: historyComponent
        History {
            width: 800
            height: 1050
        }
    }

    Component {
        id: valueComponent
        TSValue {}
    }

    function initTestCase() {
        compare(realScene.problem, "")
        priceRoutes()
        TSDevices.selectDevice(realScene.walletsDevice)
        Globals.selectedDevice = realScene.walletsDevice
        tryVerify(function () { return TSFiatCurrencies.indexOf("shortName", "USD") >= 0 }, 90000, "the fiat listed")
        const fiatRow = TSFiatCurrencies.indexOf("shortName", "USD")
        usd = TSFiatCurrencies.dataFromRow(fiatRow, "type")
        TSFiatCurrencies.selectFiat(usd)
        AppSettings.selectedFiatMultiplier = TSFiatCurrencies.dataFromRow(fiatRow, "multiplier")
        AppSettings.selectedFiatSymbol = TSFiatCurrencies.dataFromRow(fiatRow, "symbol")
        AppSettings.selectedFiatTicker = "USD"
        Globals.switchView = function (view, query) {}
    }

    // The Bitcoin price with its day history (the service stamps points in
    // milliseconds), 24-hour range and market figures; the other prices as
    // the fixture gives them. In place before the device's wallets are
    // priced.
    function priceRoutes() {
        const price = function (ticker, mils, extra) {
            const to = {toFiat: "USD", fiatMilUnits: mils}
            for (const key in extra || {})
                to[key] = extra[key]
            return {from: ticker, to: [to], changes: {milPercent1h: 0}, extraInfo: {}}
        }
        const bitcoin = price("BTC", 60000000, {
            min24hMilUnits: 58000000, max24hMilUnits: 62000000,
            history: {day: [{fiatMilUnits: 59000000, updated: t0 * 1000}, {fiatMilUnits: 61000000, updated: (t0 + 3600) * 1000},
                            {fiatMilUnits: 60000000, updated: (t0 + 7200) * 1000}]}
        })
        bitcoin.changes = {milPercent1h: 0, milPercent24h: 1260}
        bitcoin.extraInfo = {milTradingVol24h: 25000000, totalSupply: 21000000, circulatingSupply: 19600000,
                             milBtcValue: 1000}
        const reply = [bitcoin, price("ETH", 3000000), price("ADA", 400), price("XRP", 2000), price("SOL", 150000)]
        verify(realScene.addRoutes(JSON.stringify([{method: "*", path: "/api-live/rates/CryptoFiatValueBatch",
                                                    bodyContains: "BTC", replies: [{json: reply}]}])))
    }

    // The fiat value of proxy row `row` in millionths, read as the real
    // model gives it.
    function fiatOf(proxy, row) {
        const value = valueComponent.createObject(sceneCase, {number: proxy.dataFromRow(row, "fiatFullAmount")})
        const digits = value.stringMultiplied
        value.destroy()
        return Number(digits)
    }

    function test_1_portfolio() {
        const screen = createTemporaryObject(portfolioComponent, sceneCase)
        screen.visible = true
        const proxy = findChild(screen, "activeCurrencies")
        const names = Object.keys(fiat).sort()
        tryVerify(function () {
            if (proxy.rowCount() !== names.length)
                return false
            for (let i = 0; i < proxy.rowCount(); ++i) {
                const name = proxy.dataFromRow(i, "name")
                if (fiat[name] === undefined || fiatOf(proxy, i) !== fiat[name])
                    return false
            }
            return true
        }, 90000, "the six currencies with their fiat values")
        // Sorted by name, by character code: the token's "0X" first.
        const listed = []
        for (let i = 0; i < proxy.rowCount(); ++i)
            listed.push(proxy.dataFromRow(i, "name"))
        compare(listed, names)
        // The total: the sum of the six, once the last change has settled.
        const sum = names.reduce(function (s, name) { return s + fiat[name] }, 0)
        compare(sum, 98550938271)
        const total = findChild(screen, "totalValueNumber")
        tryCompare(total, "text", TSFiatCurrencies.valueWithSymbol(sum / 1000000), 90000)
        const series = References.graf
        tryVerify(function () { return series.count === 3 }, 90000)
        compare([series.at(0).label, series.at(1).label, series.at(2).label].sort(),
                ["<center>OTHER 1%</center>", "BTC: 91%", "ETH: 8%"])
    }

    function test_2_bitcoinHistory() {
        const row = function () { return TSCurrencies.indexOf("type", TSInfo.WT_bitCoin) }
        tryVerify(function () {
            const day = TSCurrencies.dataFromRow(row(), "historyDay")
            return day && day.length === 3
        }, 90000, "the day history arrived")

        const history = createTemporaryObject(historyComponent, sceneCase)
        Globals.selectWallet(TSInfo.WT_bitCoin)
        compare(findChild(history, "currencyWallet").text, "Bitcoin")
        compare(findChild(history, "curValue").text, TSFiatCurrencies.valueWithSymbol(60000))
        compare(findChild(history, "changeText").text, "+1.3%")
        compare(findChild(history, "minLabel").text, TSFiatCurrencies.valueWithSymbol(58000))
        compare(findChild(history, "maxLabel").text, TSFiatCurrencies.valueWithSymbol(62000))
        // No bitcoin line for Bitcoin itself.
        verify(!findChild(history, "bitcoinData").visible)
        compare(findChild(history, "marketCapRow").tableValue, TSFiatCurrencies.valueWithSymbol(60000 * 19600000))
        compare(findChild(history, "dilutedValuationRow").tableValue,
                TSFiatCurrencies.valueWithSymbol(60000 * 21000000))
        // 25,000 bitcoins traded at the price.
        compare(findChild(history, "tradingVolumeRow").tableValue, TSFiatCurrencies.valueWithSymbol(60000 * 25000))
        const group = Qt.locale().groupSeparator
        compare(findChild(history, "totalSupplyRow").tableValue, "21" + group + "000" + group + "000 BTC")
        compare(findChild(history, "circulatingSupplyRow").tableValue, "19" + group + "600" + group + "000 BTC")
        // The day chart from the service's points.
        const series = history.priceSeries
        compare(series.count, 3)
        compare([series.at(0).y, series.at(1).y, series.at(2).y], [59000, 61000, 60000])
        compare(history.priceAxisX.min, t0)
        compare(history.priceAxisX.max, t0 + 7200)
        compare(history.priceAxisY.min, 58800)
        compare(history.priceAxisY.max, 61200)
        compare(history.updateTime, new Date((t0 + 7200) * 1000).toLocaleString(Qt.locale(), Locale.ShortFormat))
        verify(findChild(history, "gradientItem").visible)
        verify(!findChild(history, "noData").visible)
    }
}
