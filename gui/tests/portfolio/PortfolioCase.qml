import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// What the portfolio tables share: a fresh portfolio screen over currency
// rows on the doubles (its fiat and amount roles compared as numbers, as
// the real model lists them), no stored choices, the registry's popups as
// stand-ins and the view switches recorded.
HarnessCase {
    id: portfolioCase
    when: windowShown
    visible: true
    width: 1500
    height: 900

    property var screen: null
    property var popups: popupHost
    property var switches: []
    // The keys the screen stores its choices under.
    readonly property var keys: ["AppSettings.showOnlyFavoritesPortfolio", "AppSettings.showListView",
        "AppSettings.showFiatValues", "AppSettings.sortCurrencyBy", "AppSettings.portfolioSortASC",
        "AppSettings.groupNetworks"]

    PopupHost {
        id: popupHost
    }

    Component {
        id: screenComponent
        Portfolio {
            width: 1400
            height: 800
        }
    }

    Component {
        id: valueComponent
        TSValue {}
    }

    // Draws a text as a tooltip draws it (Markdown) and reads back what it
    // shows.
    TextEdit {
        id: drawn
        width: 900
        readOnly: true
        textFormat: TextEdit.MarkdownText
    }

    function shownMarkdown(text) {
        drawn.text = text
        const shown = drawn.getText(0, drawn.length)
        drawn.text = ""
        return shown
    }

    function amount(text) {
        return valueComponent.createObject(portfolioCase, {stringMultiplied: text}).number
    }

    // The icon of each wallet type the tables use, so that any name and
    // ticker can go with it.
    readonly property var icons: {
        const map = {}
        map[TSInfo.WT_bitCoin] = "btc"
        map[TSInfo.WT_ethereum] = "eth"
        map[TSInfo.WT_ethErc20Custom] = "zrx"
        map[TSInfo.WT_cardano] = "ada"
        map[TSInfo.WT_ripple] = "xrp"
        map[TSInfo.WT_solana] = "sol"
        map[TSInfo.WT_tron] = "trx"
        map[TSInfo.WT_eos] = "eos"
        map[TSInfo.WT_stellar] = "xlm"
        map[TSInfo.WT_liteCoin] = "ltc"
        map[TSInfo.WT_dogeCoin] = "doge"
        return map
    }

    // A currency the device uses, worth `fiat` millionths of the fiat unit.
    function currency(type, name, ticker, fiat, extra) {
        const row = {type: type, name: name, shortName: ticker, fontTicker: icons[type] || "btc",
                     parentType: type, parentName: name, used: true, isEnabled: true, favorite: false,
                     multiplier: amount("100000000"), totalFullAmount: amount("100000000"),
                     fiatFullAmount: amount(fiat), changePercent24h: 1.5}
        for (const key in extra || {})
            row[key] = extra[key]
        return row
    }

    // Six chains with distinct names and values, a token among them.
    function sixRows() {
        return [currency(TSInfo.WT_bitCoin, "Bitcoin", "BTC", "90000000000"),
                currency(TSInfo.WT_ethereum, "Ethereum", "ETH", "7500000000", {changePercent24h: -2}),
                currency(TSInfo.WT_ethErc20Custom, "0X", "ZRX", "21000000",
                         {parentType: TSInfo.WT_ethereum, parentName: "Ethereum", changePercent24h: 4}),
                currency(TSInfo.WT_cardano, "Cardano", "ADA", "4938271", {changePercent24h: 0}),
                currency(TSInfo.WT_ripple, "Ripple", "XRP", "500000000"),
                currency(TSInfo.WT_solana, "Solana", "SOL", "525000000", {changePercent24h: 3.1})]
    }

    function setCurrencies(rows) {
        TSCurrencies.setRows(rows)
        TSCurrencies.numericRoles = ["fiatFullAmount", "totalFullAmount", "changePercent24h"]
    }

    function clearChoices() {
        for (const key of keys)
            TSSettings.removeSetting(key)
    }

    function initTestCase() {
        TSThemes.setStyleObject(Colors)
        verify(TSThemes.selectKey("dark"))
        popupHost.loadAll()
        TSFiatCurrencies.setRows([{type: 1, name: "US dollar", shortName: "USD", symbol: "$"}])
        TSFiatCurrencies.selectFiat(1)
        AppSettings.selectedFiatMultiplier = amount("1000000")
        Globals.switchView = function (view, query) {
            portfolioCase.switches = portfolioCase.switches.concat([view])
        }
    }

    function resetPopups() {
        for (const id of popupHost.ids) {
            const popup = Globals.popups[id]
            if (!popup)
                continue
            popup.hide(undefined, true)
            popup.calls = []
        }
        Globals.popupQueue = []
        Globals.currentPopup = null
        Globals.popupActive = false
    }

    // A new screen on the rows given (six by default), shown unless
    // `hidden`; it waits until the view lists every row the filter passes.
    function make(rows, hidden) {
        resetPopups()
        switches = []
        Globals.pixelScaleFactor = 1
        setCurrencies(rows === undefined ? sixRows() : rows)
        screen = createTemporaryObject(screenComponent, portfolioCase)
        verify(screen)
        if (!hidden)
            show()
        return screen
    }

    function show() {
        screen.visible = true
        // The grid makes the cells it shows; six fit in every mode.
        tryVerify(function () { return listed().length >= Math.min(proxy().rowCount(), 6) }, 90000,
                  "the view lists the rows")
    }

    function proxy() {
        return findChild(screen, "activeCurrencies")
    }

    // The screen's pie series, as the tiles find it.
    function pie() {
        return References.graf
    }

    function dataView() {
        return findChild(screen, "dw")
    }

    // The names the proxy holds, in its order.
    function names() {
        const p = proxy()
        const found = []
        for (let i = 0; i < p.rowCount(); ++i)
            found.push(p.dataFromRow(i, "name"))
        return found
    }

    // The delegates the data view shows now, in model order.
    function listed() {
        const view = dataView()
        const icons = view.windowType === TSDataView.DisplayWindowType.TSIconView
        const list = findChild(view, icons ? "gridview" : "tsList")
        const found = []
        for (let i = 0; list && i < list.count; ++i) {
            const cell = list.itemAtIndex(i)
            const loader = cell ? findChild(cell, icons ? "delegateLoader" : "delegateLoaderListView") : null
            if (loader && loader.item)
                found.push(loader.item)
        }
        return found
    }

    // [label, value, colour, percentage] of every slice, in order.
    function slices() {
        const series = pie()
        const found = []
        for (let i = 0; i < series.count; ++i) {
            const slice = series.at(i)
            found.push({label: slice.label, value: slice.value, color: String(slice.color),
                        percentage: slice.percentage, name: slice.objectName})
        }
        return found
    }

    function totalText() {
        return findChild(screen, "totalValueNumber").text
    }

    function shownConfigs(id) {
        const popup = Globals.popups[id]
        return popup ? popup.callsOf("show").map(function (call) { return call.args[0] }) : []
    }

    function cleanup() {
        mouseMove(portfolioCase, width - 2, height - 2)
        if (screen) {
            screen.visible = false
            screen.destroy()
        }
        screen = null
        References.graf = undefined
        clearChoices()
        Globals.isViewOnlyMode = false
        AppSettings.showEmptyCurrenciesInPortfolio = true
    }
}
