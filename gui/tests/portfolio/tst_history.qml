import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import com.quennic.tessaro.tscharts 1.0
import harness

// The price history screen on the doubles: the stored period, the price
// axis and its labels, the change texts and marks, the bitcoin line, the
// supplies, the range bar, the hover read-out, the no-data panel, live
// prices between refreshes, the information link and the customised
// network's settings.
HarnessCase {
    id: historyCase
    name: "History"
    when: windowShown
    visible: true
    width: 900
    height: 1100

    property var screen: null
    property var switches: []
    readonly property int t0: 1767225600   // 2026-01-01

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

    SignalSpy {
        id: settingsShown
        target: Globals
        signalName: "showSettings"
    }

    function amount(text) {
        return valueComponent.createObject(historyCase, {stringMultiplied: text}).number
    }

    // Prices (fiat units) an hour apart from t0.
    function points(prices) {
        return prices.map(function (p, i) { return Qt.point(t0 + 3600 * i, p) })
    }

    // A currency with market data; `extra` replaces what it names.
    function currency(type, name, ticker, extra) {
        const row = {type: type, name: name, shortName: ticker, fontTicker: "eth", parentType: type,
                     multiplier: amount("1000000000000000000"), isEnabled: true,
                     historyDay: points([100, 200, 150]), historyWeek: points([10, 20, 30, 40]),
                     historyMonth: points([1, 2, 3, 4, 5]), historyYear: points([7, 8, 9, 10, 11, 12]),
                     lastUpdate: new Date((t0 + 7200) * 1000),
                     currentValue: amount("150000000"), min24h: amount("100000000"), max24h: amount("200000000"),
                     marketCap: amount("1500000000000000"), dilutedValuation: amount("3000000000000000"),
                     tradingVol24h: amount("25000000000000"), totalSupply: 20000000, circulatingSupply: 10000000,
                     btcValue: 0.0025, changePercent24h: 1.26, changePercentBtc24h: -0.5}
        for (const key in extra || {})
            row[key] = extra[key]
        return row
    }

    function setRows(rows) {
        const hasBitcoin = rows.some(function (r) { return r.type === TSInfo.WT_bitCoin })
        TSCurrencies.setRows(hasBitcoin ? rows : rows.concat([currency(TSInfo.WT_bitCoin, "Bitcoin", "BTC")]))
    }

    function initTestCase() {
        TSThemes.setStyleObject(Colors)
        verify(TSThemes.selectKey("dark"))
        TSFiatCurrencies.setRows([{type: 1, name: "US dollar", shortName: "USD", symbol: "$"}])
        TSFiatCurrencies.selectFiat(1)
        AppSettings.selectedFiatMultiplier = amount("1000000")
        AppSettings.selectedFiatSymbol = "$"
        AppSettings.selectedFiatTicker = "USD"
        Globals.switchView = function (view, query) { historyCase.switches = historyCase.switches.concat([view]) }
    }

    // A new screen, then the currency of `type` selected as the wallet list
    // selects it; `stored` is the stored period (undefined: none).
    function open(rows, type, stored) {
        if (stored === undefined)
            TSSettings.removeSetting("AppSettings.graphDuration")
        else
            TSSettings.writeSetting("AppSettings.graphDuration", stored)
        setRows(rows)
        Globals.resetWallet(true, true)
        screen = createTemporaryObject(historyComponent, historyCase)
        verify(screen)
        switches = []
        Globals.selectWallet(type === undefined ? TSInfo.WT_ethereum : type)
        return screen
    }

    function item(name) {
        return findChild(screen, name)
    }

    function series() {
        return screen.priceSeries
    }

    function seriesPoints() {
        const list = []
        for (let i = 0; i < series().count; ++i)
            list.push(series().at(i))
        return list
    }

    function button(period) {
        return findChild(screen, "period_" + period)
    }

    function localNumber(value, decimals) {
        return Number(value).toLocaleString(Qt.locale(), "f", decimals)
    }

    function test_storedPeriod_data() {
        return [
            {tag: "3: the month", stored: "3", list: [1, 2, 3, 4, 5], button: "historyMonth", period: "3"},
            {tag: "empty: the day", stored: "", list: [100, 200, 150], button: "historyDay", period: "1"},
            {tag: "9: the day", stored: "9", list: [100, 200, 150], button: "historyDay", period: "1"},
            {tag: "none: the day", stored: undefined, list: [100, 200, 150], button: "historyDay", period: "1"}
        ]
    }

    function test_storedPeriod(data) {
        open([currency(TSInfo.WT_ethereum, "Ethereum", "ETH")], TSInfo.WT_ethereum, data.stored)
        compare(seriesPoints().map(function (p) { return p.y }), data.list)
        compare(screen.selectedButton, data.button)
        compare(TSSettings.readSetting("AppSettings.graphDuration", TSInfo.ST_String), data.period)
        compare(screen.active, data.period)
        for (const period of ["1", "2", "3", "4"])
            compare(button(period).selected, period === data.period, "button " + period)
    }

    function test_periodButtons() {
        open([currency(TSInfo.WT_ethereum, "Ethereum", "ETH")])
        click(button("2"))
        compare(seriesPoints().map(function (p) { return p.y }), [10, 20, 30, 40])
        compare(screen.selectedButton, "historyWeek")
        compare(TSSettings.readSetting("AppSettings.graphDuration", TSInfo.ST_String), "2")
        click(button("4"))
        compare(seriesPoints().length, 6)
        compare(button("4").selected, true)
        compare(button("2").selected, false)
        // The one already chosen refreshes again and stores the same.
        click(button("4"))
        compare(TSSettings.readSetting("AppSettings.graphDuration", TSInfo.ST_String), "4")
    }

    function test_axis_data() {
        return [
            {tag: "100 to 200", prices: [100, 200, 150], min: 90, max: 210,
             labels: [90, 110, 130, 150, 170, 190, 210]},
            {tag: "one point", prices: [120], min: 120, max: 120, labels: []},
            {tag: "one price", prices: [5, 5, 5], min: 5, max: 5, labels: []}
        ]
    }

    function test_axis(data) {
        open([currency(TSInfo.WT_ethereum, "Ethereum", "ETH", {historyDay: points(data.prices)})])
        const axisY = screen.priceAxisY, axisX = screen.priceAxisX
        compare(axisY.min, data.min)
        compare(axisY.max, data.max)
        compare(axisX.min, t0)
        compare(axisX.max, t0 + 3600 * (data.prices.length - 1))
        compare(axisY.tickCount, 7)
        compare(axisY.labelFormat, "%.2f $")
        const chart = item("myChart")
        const expected = data.labels.map(function (v) { return localNumber(v, 2) + " $" })
        tryVerify(function () {
            return JSON.stringify(TestSupport.chartAxisLabels(chart, axisY)) === JSON.stringify(expected)
        }, 90000, "the labels drawn: " + JSON.stringify(TestSupport.chartAxisLabels(chart, axisY)))
    }

    // Cardano's prices: the axis's seven ticks lie 0.005 apart, closer than
    // two places tell (0.34, 0.34, 0.35, 0.35, ...); each label takes a
    // third place and names its tick.
    function test_axisLabelsDistinct() {
        open([currency(TSInfo.WT_cardano, "Cardano", "ADA", {historyDay: points([0.3425, 0.36, 0.3675])})],
             TSInfo.WT_cardano)
        const axisY = screen.priceAxisY
        verify(Math.abs(axisY.min - 0.34) < 1e-9, axisY.min)
        verify(Math.abs(axisY.max - 0.37) < 1e-9, axisY.max)
        const expected = [0.34, 0.345, 0.35, 0.355, 0.36, 0.365, 0.37].map(function (v) {
            return localNumber(v, 3) + " $"
        })
        const chart = item("myChart")
        tryVerify(function () {
            return JSON.stringify(TestSupport.chartAxisLabels(chart, axisY)) === JSON.stringify(expected)
        }, 90000, "the labels drawn: " + JSON.stringify(TestSupport.chartAxisLabels(chart, axisY)))
    }

    function test_change_data() {
        const disabled = Colors.disabled
        return [
            {tag: "0.04", value: 0.04, text: "+0.0%", icon: "minus", color: disabled},
            {tag: "-0.04", value: -0.04, text: "+0.0%", icon: "minus", color: disabled},
            {tag: "1.26", value: 1.26, text: "+1.3%", icon: "down", color: Colors.green},
            {tag: "-3.0", value: -3.0, text: "-3.0%", icon: "up", color: Colors.red},
            {tag: "0", value: 0, text: "", icon: "minus", color: disabled},
            {tag: "NaN", value: NaN, text: "", icon: "minus", color: disabled}
        ]
    }

    function test_change(data) {
        open([currency(TSInfo.WT_ethereum, "Ethereum", "ETH",
                       {changePercent24h: data.value, changePercentBtc24h: data.value})])
        compare(item("changeText").text, data.text)
        compare(item("ikona").changeIcon, data.icon)
        compare(String(item("ikona").changeColor), String(Qt.color(data.color)))
        compare(item("ikona").source, "image://icons/" + data.icon + "#" + String(Qt.color(data.color)))
        compare(item("changeTextBTC").text, data.text)
        compare(item("ikonaBTC").changeIcon, data.icon)
        compare(String(item("ikonaBTC").changeColor), String(Qt.color(data.color)))
        if (data.text !== "")
            compare(String(item("changeText").color), String(Qt.color(data.color)))
    }

    // In the decimal separator of the amounts beside it (a German system's
    // comma).
    function test_changeInTheAmountsSeparator() {
        withDecimalSeparator(",", function () {
            open([currency(TSInfo.WT_ethereum, "Ethereum", "ETH", {changePercent24h: 3.74, changePercentBtc24h: -0.04})])
            compare(item("changeText").text, "+3,7%")
            compare(item("changeTextBTC").text, "+0,0%")
        })
    }

    // The market-data credit in the interface's language, the provider's
    // name as configured.
    function test_creditTranslated_data() {
        return [
            {tag: "English", locale: "", text: "Provided By %1"},
            {tag: "German", locale: "de", text: "Bereitgestellt von %1"}
        ]
    }

    function test_creditTranslated(data) {
        let path = "default"
        for (let row = 0; row < TSLanguages.rowCount(); ++row) {
            if (data.locale !== ""
                    && TSLanguages.data(TSLanguages.index(row, 0), TSLanguages.roleForName("locale")) === data.locale)
                path = TSLanguages.data(TSLanguages.index(row, 0), TSLanguages.roleForName("path"))
        }
        verify(data.locale === "" || path !== "default")
        TSLanguages.selectLanguage(path)
        open([currency(TSInfo.WT_ethereum, "Ethereum", "ETH")])
        const shown = item("credit").text
        TSLanguages.selectLanguage("default")
        verify(MakerConfig.marketDataProvider !== "")
        compare(shown, data.text.arg(MakerConfig.marketDataProvider))
    }

    function test_bitcoinLine_data() {
        return [
            {tag: "0.000123", extra: {btcValue: 0.000123}, text: "0.000123 BTC", shown: true},
            {tag: "12.5", extra: {btcValue: 12.5}, text: "12.5 BTC", shown: true},
            {tag: "0", extra: {btcValue: 0}, text: "? BTC", shown: true},
            {tag: "NaN", extra: {btcValue: NaN}, text: "? BTC", shown: true},
            {tag: "missing", extra: {btcValue: undefined}, text: "? BTC", shown: true}
        ]
    }

    function test_bitcoinLine(data) {
        const row = currency(TSInfo.WT_ethereum, "Ethereum", "ETH", data.extra)
        if (data.extra.btcValue === undefined)
            delete row.btcValue
        open([row])
        compare(item("btcValue").text, data.text)
        compare(item("bitcoinData").visible, data.shown)
        compare(item("credit").text, "Provided By " + MakerConfig.marketDataProvider)
    }

    function test_noBitcoinLineForBitcoin() {
        open([currency(TSInfo.WT_ethereum, "Ethereum", "ETH")], TSInfo.WT_bitCoin)
        compare(Globals.selectedWalletParentWalletName, "Bitcoin")
        verify(!item("bitcoinData").visible)
        // The range bar stays where it was.
        verify(item("progressBarContainer").visible)
        compare(item("progressBarContainer").y, item("bitcoinData").y + item("bitcoinData").height + 15)
    }

    function grouped(digits) {
        let out = ""
        for (let i = 0; i < digits.length; ++i) {
            if (i > 0 && (digits.length - i) % 3 === 0)
                out += Qt.locale().groupSeparator
            out += digits[i]
        }
        return out
    }

    // The market figures as the service's market data gives them; a
    // record without market data holds 0 for the counts and the volume,
    // which are unknown then, not 0.
    function test_supplies_data() {
        const cap = TSFiatCurrencies.valueWithSymbol(1500000000)
        const diluted = TSFiatCurrencies.valueWithSymbol(3000000000)
        // The volume is read in millionths whatever the fiat's multiplier.
        const volume = TSFiatCurrencies.valueWithSymbol(25000000)
        return [
            {tag: "all bits set", total: 18446744073709551615, circulating: 18446744073709551615,
             totalText: "∞", diluted: "∞", circulatingText: grouped("18446744073709551615") + " ETH",
             cap: cap, volume: volume},
            {tag: "ordinary", total: 21000000, circulating: 19600000,
             totalText: grouped("21000000") + " ETH", diluted: diluted,
             circulatingText: grouped("19600000") + " ETH", cap: cap, volume: volume},
            {tag: "no market data", total: 0, circulating: 0, extra: {marketCap: amount("0"), dilutedValuation: amount("0"),
                                                                     tradingVol24h: amount("0")},
             totalText: "N/A", diluted: "N/A", circulatingText: "N/A", cap: "N/A", volume: "N/A"}
        ]
    }

    function test_supplies(data) {
        const extra = Object.assign({totalSupply: data.total, circulatingSupply: data.circulating}, data.extra || {})
        open([currency(TSInfo.WT_ethereum, "Ethereum", "ETH", extra)])
        compare(item("totalSupplyRow").tableValue, data.totalText)
        compare(item("circulatingSupplyRow").tableValue, data.circulatingText)
        compare(item("dilutedValuationRow").tableValue, data.diluted)
        compare(item("marketCapRow").tableValue, data.cap)
        compare(item("tradingVolumeRow").tableValue, data.volume)
    }

    function test_rangeBar_data() {
        // Prices in whole fiat units; W = 800, H = 6.
        const full = 800 - 0.2 * 6
        return [
            {tag: "at the low: hidden", lo: 100, hi: 200, c: 100, shown: false},
            {tag: "just above the low: its height", lo: 100, hi: 200, c: 100.000001, shown: true, width: 6},
            {tag: "half way", lo: 100, hi: 200, c: 150, shown: true, width: full / 2},
            {tag: "above the high: full", lo: 100, hi: 200, c: 300, shown: true, width: full},
            {tag: "high equal to low, price above: full", lo: 100, hi: 100, c: 120, shown: true, width: full},
            {tag: "high equal to low and price: hidden", lo: 100, hi: 100, c: 100, shown: false},
            {tag: "reversed, price above the low: its height", lo: 200, hi: 100, c: 250, shown: true, width: 6}
        ]
    }

    function millionths(units) {
        return amount(String(Math.round(units * 1000000)))
    }

    function test_rangeBar(data) {
        open([currency(TSInfo.WT_ethereum, "Ethereum", "ETH",
                       {min24h: millionths(data.lo), max24h: millionths(data.hi), currentValue: millionths(data.c)})])
        const bar = item("progressColor")
        compare(bar.visible, data.shown)
        if (data.shown) {
            compare(bar.targetWidth, data.width)
            // The bar moves there over a second.
            if (data.tag === "half way")
                tryCompare(bar, "width", data.width, 90000)
        }
        compare(item("minLabel").text, TSFiatCurrencies.valueWithSymbol(data.lo))
        compare(item("maxLabel").text, TSFiatCurrencies.valueWithSymbol(data.hi))
    }

    function test_hoverReadout() {
        open([currency(TSInfo.WT_ethereum, "Ethereum", "ETH")])
        const tt = item("tt"), box = item("tooltip")
        verify(!tt.visible && !box.visible)
        const when = t0 + 1800
        series().hoveredVLine(Qt.point(3, 40), Qt.point(when, 1234.56789), true)
        verify(tt.visible && box.visible)
        const time = new Date(when * 1000).toLocaleString(Qt.locale(), Locale.ShortFormat)
        compare(box.context, time + "<br>" + localNumber(1234.56789, 4) + " $")
        compare(tt.x, 3 - tt.radius)
        compare(tt.y, 40 - tt.radius)
        // Near the left edge the box is held at 0.
        compare(box.x, 0)
        series().hoveredVLine(Qt.point(400, 60), Qt.point(when, 150), true)
        compare(box.x, 400 - box.width / 2)
        // Its bottom edge 10 below the chart's.
        compare(box.y + box.height, item("myChart").height + 10)
        series().hoveredVLine(Qt.point(900, 60), Qt.point(0, 0), false)
        verify(!tt.visible && !box.visible)
        compare(box.context, "")
    }

    function test_noData() {
        open([currency(TSInfo.WT_ethereum, "Ethereum", "ETH", {historyDay: [], lastUpdate: undefined}),
              currency(TSInfo.WT_solana, "Solana", "SOL")])
        compare(screen.updateTime, "N/A")
        verify(item("noData").visible)
        compare(item("noDataText").text, "Details not available.")
        compare(item("img").source, "qrc:/Common/Images/astro.png")
        for (const name of ["bitcoinData", "progressBarContainer", "markjetCap", "gradientItem"])
            verify(!item(name).visible, name)
        verify(!screen.priceAxisY.visible)
        compare(series().count, 0)
        // A currency with a day history brings the panels back.
        Globals.selectWallet(TSInfo.WT_solana)
        verify(screen.updateTime !== "N/A")
        verify(!item("noData").visible)
        for (const name of ["bitcoinData", "progressBarContainer", "markjetCap", "gradientItem"])
            verify(item(name).visible, name)
    }

    function test_livePrices() {
        open([currency(TSInfo.WT_ethereum, "Ethereum", "ETH")])
        const before = {count: series().count, min: screen.priceAxisY.min, time: screen.updateTime,
                        bar: item("progressBarBackground").curvalue}
        const details = Globals.currentCurrency
        details.currentValue = amount("170000000")
        details.max24h = amount("300000000")
        details.changePercent24h = -5
        details.historyDay = points([1, 2])
        details.lastUpdate = new Date((t0 + 99999) * 1000)
        details.totalSupply = 18446744073709551615
        // The bound texts follow at once...
        compare(item("curValue").text, TSFiatCurrencies.valueWithSymbol(170))
        compare(item("maxLabel").text, TSFiatCurrencies.valueWithSymbol(300))
        compare(item("changeText").text, "-5.0%")
        compare(item("ikona").changeIcon, "up")
        compare(item("totalSupplyRow").tableValue, "∞")
        // ...the chart, the bar and the update time wait for a refresh.
        compare(series().count, before.count)
        compare(screen.priceAxisY.min, before.min)
        compare(screen.updateTime, before.time)
        compare(item("progressBarBackground").curvalue, before.bar)
    }

    function test_infoLink_data() {
        return [
            {tag: "German", language: "/usr/share/tessaro/translations/Tessaro_de.qm", ticker: "ETH", lang: "de"},
            {tag: "no code", language: "English.qm", ticker: "ETH", lang: "en"},
            {tag: "an underscore without a point", language: "a/b_c", ticker: "ETH", lang: "en"},
            {tag: "a ticker with query characters", language: "x_fr.qm", ticker: "A&B=C#", lang: "fr"},
            // The code comes from a file's path: it cannot add keys of its own.
            {tag: "a code with query characters", language: "/t/x_de&theme=light#.qm", ticker: "ETH",
             lang: "de&theme=light#"}
        ]
    }

    // The link as Python's urllib reads it: [scheme, host, path, query pairs].
    function parsed(url) {
        const script = "import json, sys, urllib.parse as u\n"
                       + "p = u.urlsplit(sys.stdin.read())\n"
                       + "print(json.dumps([p.scheme, p.netloc, p.path, u.parse_qsl(p.query, keep_blank_values=True)]))"
        const result = TestSupport.run("python3", ["-c", script], url)
        compare(result.exitCode, 0, result.output)
        return JSON.parse(result.output)
    }

    function test_infoLink(data) {
        const language = AppSettings.selectedLanguage
        AppSettings.selectedLanguage = data.language
        TSSettings.writeSetting("AppSettings.theme", "classic")
        open([currency(TSInfo.WT_ethereum, "Ethereum", data.ticker)])
        TestSupport.clearOpenedUrls()
        click(item("moreInfoLabel"))
        AppSettings.selectedLanguage = language
        const opened = TestSupport.openedUrls()
        compare(opened.length, 1)
        const url = parsed(opened[0])
        compare(url[0], "https")
        compare(url[1], MakerConfig.nodeService.replace(/^https:\/\//, ""))
        compare(url[2], "/thirdParty/itbvalues")
        compare(url[3], [["currency", data.ticker], ["theme", "classic"], ["bgColor", String(Colors.sideMenuBG)],
                         ["lang", data.lang]])
        verify(opened[0].indexOf("bgColor=%23") > 0, opened[0])
    }

    // The network's title stands whole beside the currency's name, on the
    // name's baseline, where the row holds both, and on a line under it
    // where it does not, as on a laptop's window (the root at 1366 / 1920)
    // at a large zoom with the history narrow; the price line follows it.
    function test_networkTitleWhole_data() {
        return [
            {tag: "beside at 1", zoom: 1, width: 800, name: "Bitcoin", type: TSInfo.WT_bitCoin, under: false},
            {tag: "bitcoin at 1.5, narrow", zoom: 1.5, width: 436, name: "Bitcoin", type: TSInfo.WT_bitCoin, under: true},
            {tag: "ethereum at 1.5, narrower", zoom: 1.5, width: 330, name: "Ethereum", type: TSInfo.WT_ethereum,
             under: true},
            {tag: "customized at 1.25, narrow", zoom: 1.25, width: 380, name: "Ethereum", type: TSInfo.WT_ethereum,
             under: true, customized: true},
        ]
    }

    function test_networkTitleWhole(data) {
        Globals.scaleRatio = 1366 / 1920
        Globals.pixelScaleFactor = data.zoom
        if (data.customized)
            TSCustomNetworks.setRows([{type: TSInfo.WT_ethereum, rpcUrl: "https://rpc.example", explorerUrl: "",
                                       explorerApiKey: ""}])
        open([currency(data.type, data.name, data.type === TSInfo.WT_bitCoin ? "BTC" : "ETH")], data.type)
        screen.width = data.width
        // The row places its items at its next polish, before a frame.
        TestSupport.waitForFrame(screen)
        const title = item("netTextTitle")
        const name = item("currencyWallet")
        compare(title.text, data.name + " network")
        verify(!title.truncated, title.text + " elided in " + title.width)
        verify(title.contentWidth <= title.width, title.contentWidth + " wide in " + title.width)
        const row = item("nameRow")
        const at = title.mapToItem(row, 0, 0)
        verify(at.x >= 0 && at.x + title.width <= row.width, "the title from " + at.x + " in " + row.width)
        if (data.under) {
            verify(at.y >= name.height, "the title at " + at.y + " under a name " + name.height + " high")
        } else {
            fuzzyCompare(at.y + title.baselineOffset, name.baselineOffset, 1)
            verify(at.x >= name.width, "beside the name")
        }
        const price = item("curValue").mapToItem(row, 0, 0).y
        verify(price >= at.y + title.height, "the price at " + price + " over the title ending at " + (at.y + title.height))
        if (data.customized) {
            const icon = item("networkChanged")
            verify(icon.visible)
            const iconAt = icon.mapToItem(row, 0, 0)
            verify(iconAt.x >= at.x + title.width && iconAt.x + icon.width <= row.width, "the mark at " + iconAt.x)
        }
    }

    function test_customNetwork_data() {
        return [
            {tag: "the network itself", type: TSInfo.WT_ethereum, opens: true},
            {tag: "a token opens its network", type: TSInfo.WT_ethErc20Custom, opens: true}
        ]
    }

    function test_customNetwork(data) {
        TSCustomNetworks.setRows([{type: TSInfo.WT_ethereum, rpcUrl: "https://rpc.example", explorerUrl: "",
                                   explorerApiKey: ""}])
        open([currency(TSInfo.WT_ethereum, "Ethereum", "ETH"),
              currency(TSInfo.WT_ethErc20Custom, "Token", "TKN", {parentType: TSInfo.WT_ethereum})], data.type)
        const icon = item("networkChanged")
        verify(icon.visible)
        settingsShown.clear()
        Globals.editNetwork = -1
        switches = []
        click(icon)
        compare(Globals.editNetwork, TSInfo.WT_ethereum)
        compare(switches, ["settings"])
        compare(settingsShown.count, 1)
        compare(settingsShown.signalArguments[0][0], 5)
        Globals.editNetwork = -1
        TSCustomNetworks.setRows([])
    }

    function test_customNetworkUnknownType() {
        TSCustomNetworks.setRows([{type: TSInfo.WT_ethereum, rpcUrl: "https://rpc.example"}])
        open([currency(TSInfo.WT_ethereum, "Ethereum", "ETH")])
        // The currency leaves the list while it stays selected.
        TSCurrencies.setRows([currency(TSInfo.WT_solana, "Solana", "SOL")])
        settingsShown.clear()
        switches = []
        screen.openNetworkSettings()
        compare(Globals.editNetwork, -1)
        compare(switches, [])
        compare(settingsShown.count, 0)
        TSCustomNetworks.setRows([])
    }

    function cleanup() {
        Globals.scaleRatio = 1
        Globals.pixelScaleFactor = 1
        TSCustomNetworks.setRows([])
        mouseMove(historyCase, width - 2, height - 2)
        screen = null
        Globals.resetWallet(true, true)
    }
}
