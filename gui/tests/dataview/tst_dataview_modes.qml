import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// Which delegate a cell or row gets, the icon grid's geometry, mode
// switches re-creating delegates, and the portfolio's change column.
DataViewCase {
    name: "DataViewModes"

    function init() {
        TSCurrencies.setRows(portfolioRows())
        Globals.pixelScaleFactor = 1
    }

    function test_choice_data() {
        const V = TSDataView.DisplayWindowType, D = TSDataView.UseDelegateType
        return [
            {tag: "icon portfolio", w: V.TSIconView, d: D.PortfolioIconView, expect: "portfolioIconItem"},
            {tag: "icon portfolio list type", w: V.TSIconView, d: D.PortfolioListView, expect: ""},
            {tag: "icon none", w: V.TSIconView, d: D.None, expect: ""},
            {tag: "icon wallet list type", w: V.TSIconView, d: D.WalletsListView, expect: ""},
            {tag: "icon test", w: V.TSIconView, d: D.Test, expect: "test"},
            {tag: "list portfolio", w: V.TSListView, d: D.PortfolioListView, expect: "portfolioListView"},
            {tag: "list portfolio tile type", w: V.TSListView, d: D.PortfolioIconView, expect: "defaultDelegateListView"},
            {tag: "list test", w: V.TSListView, d: D.Test, expect: "test"},
            {tag: "none portfolio list", w: V.NoneView, d: D.PortfolioListView, expect: null}
        ]
    }

    function test_choice(data) {
        make(TSCurrencies, data.w, data.d)
        tryVerify(function () { return delegates().length === 3 }, 90000)
        const items = delegates()
        for (const item of items) {
            if (data.expect === null) {
                compare(item, null, "an inactive loader shows nothing")
            } else if (data.expect === "") {
                verify(item, "an empty cell keeps its place")
                compare(item.objectName, "")
                compare(item.children.length, 0)
            } else if (data.expect === "test") {
                compare(findChild(item, "testTitle").text, "")
                compare(findChild(item, "testBar").color, Colors.red)
            } else {
                compare(item.objectName, data.expect)
            }
        }
        const listPane = findChild(view, "tsListView"), iconPane = findChild(view, "tsIconView")
        compare(iconPane.visible, data.w === TSDataView.DisplayWindowType.TSIconView)
        compare(listPane.visible, data.w !== TSDataView.DisplayWindowType.TSIconView)
        if (data.w !== TSDataView.DisplayWindowType.TSIconView) {
            const list = findChild(view, "tsList")
            compare(list.itemAtIndex(0).height, 31)
            compare(list.itemAtIndex(1).y - list.itemAtIndex(0).y, 36)
        }
    }

    function test_gridGeometry_data() {
        return [
            {tag: "1000 at 1", width: 1000, scale: 1, svWidth: 762, columns: 3},
            {tag: "1016 at 1", width: 1016, scale: 1, svWidth: 1016, columns: 4},
            {tag: "1000 at 1.5", width: 1000, scale: 1.5, svWidth: 742, columns: 2}
        ]
    }

    function test_gridGeometry(data) {
        Globals.pixelScaleFactor = data.scale
        make(TSCurrencies, TSDataView.DisplayWindowType.TSIconView, TSDataView.UseDelegateType.PortfolioIconView,
             {width: data.width})
        const sv = findChild(view, "sv"), grid = findChild(view, "gridview")
        compare(sv.width, data.svWidth)
        compare(grid.cellWidth, 234 * data.scale + 20)
        compare(grid.cellHeight, 112 * data.scale + 20)
        tryVerify(function () { return delegates()[0] }, 90000)
        const tile = delegates()[0]
        compare(tile.width, 234 * data.scale)
        compare(tile.height, 112 * data.scale)
        compare(grid.height, Math.min(3 * grid.cellHeight, sv.height))
        // Cells stand at their places from the start (while they fade in);
        // the third starts a new row once the columns are used up.
        tryVerify(function () { return grid.itemAtIndex(2) !== null }, 90000)
        compare(grid.itemAtIndex(1).x, data.columns > 1 ? grid.cellWidth : 0)
        compare(grid.itemAtIndex(2).y > 0, data.columns < 3)
    }

    function test_elementSizeAliases() {
        make(TSCurrencies, TSDataView.DisplayWindowType.TSIconView, TSDataView.UseDelegateType.PortfolioIconView,
             {elementWidth: 265, elementHight: 145})
        compare(findChild(view, "gridview").cellWidth, 285)
        tryVerify(function () { return delegates()[0] }, 90000)
        compare(delegates()[0].width, 265)
        compare(delegates()[0].height, 145)
        compare(view.cellPadding, 20)
    }

    function test_switchRecreates() {
        const V = TSDataView.DisplayWindowType, D = TSDataView.UseDelegateType
        make(TSCurrencies, V.TSListView, D.PortfolioListView, {tableHeaders: portfolioHeaders})
        tryVerify(function () { return delegates().every(function (d) { return !!d }) }, 90000)
        const first = delegates()
        view.windowType = V.TSIconView
        view.delegateType = D.PortfolioIconView
        tryVerify(function () { return delegates().length === 3 && delegates().every(function (d) { return !!d }) }, 90000)
        compare(delegates()[0].objectName, "portfolioIconItem")
        verify(!findChild(view, "tsListView").visible)
        view.windowType = V.NoneView
        view.windowType = V.TSListView
        view.delegateType = D.None
        view.delegateType = D.PortfolioListView
        tryVerify(function () { return delegates().every(function (d) { return !!d }) }, 90000)
        const again = delegates()
        for (let i = 0; i < 3; ++i) {
            compare(again[i].objectName, "portfolioListView")
            verify(again[i] !== first[i], "row " + i + " was made anew")
        }
    }

    function test_change_data() {
        return [
            {tag: "rise", value: 1.26, text: "+1.3%", icon: "down", color: "green"},
            {tag: "fall", value: -0.44, text: "-0.4%", icon: "up", color: "red"},
            {tag: "rounds to zero", value: -0.04, text: "-0.0%", icon: "minus", color: "disabled"},
            {tag: "small rise", value: 0.04, text: "0.0%", icon: "minus", color: "disabled"},
            {tag: "zero", value: 0, text: "N/A", icon: "minus", color: "disabled"},
            {tag: "empty", value: "", text: "N/A", icon: "minus", color: "disabled"}
        ]
    }

    // In the decimal separator of the amounts beside it (a German system's
    // comma), as every figure of the row.
    function test_changeInTheAmountsSeparator() {
        withDecimalSeparator(",", function () {
            for (const c of [{value: 3.74, text: "+3,7%"}, {value: -0.44, text: "-0,4%"}, {value: 0.04, text: "0,0%"}]) {
                TSCurrencies.setRows([currencyRow(TSInfo.WT_bitCoin, "Bitcoin", "BTC", {changePercent24h: c.value})])
                make(TSCurrencies, TSDataView.DisplayWindowType.TSIconView, TSDataView.UseDelegateType.PortfolioIconView)
                tryVerify(function () { return delegates()[0] }, 90000)
                compare(delegates()[0].change, c.text, String(c.value))
            }
        })
    }

    function test_change(data) {
        TSCurrencies.setRows([currencyRow(TSInfo.WT_bitCoin, "Bitcoin", "BTC", {changePercent24h: data.value})])
        for (const mode of ["tile", "row"]) {
            if (mode === "tile")
                make(TSCurrencies, TSDataView.DisplayWindowType.TSIconView, TSDataView.UseDelegateType.PortfolioIconView)
            else
                make(TSCurrencies, TSDataView.DisplayWindowType.TSListView, TSDataView.UseDelegateType.PortfolioListView,
                     {tableHeaders: portfolioHeaders})
            tryVerify(function () { return delegates()[0] }, 90000)
            const item = delegates()[0]
            compare(item.change, data.text, mode)
            compare(item.changeIcon, data.icon, mode)
            compare(item.changeColor, Colors[data.color], mode)
            compare(findChild(item, "change").text, data.text, mode)
            compare(findChild(item, "cngIcon").source,
                    "image://icons/" + data.icon + "#" + String(Colors[data.color]), mode)
        }
    }

    // Values of the tile and the row from a currency row; no row keeps
    // the fallbacks.
    function test_portfolioValues() {
        TSCurrencies.selectFiat(0)
        for (const mode of ["tile", "row"]) {
            if (mode === "tile")
                make(TSCurrencies, TSDataView.DisplayWindowType.TSIconView, TSDataView.UseDelegateType.PortfolioIconView)
            else
                make(TSCurrencies, TSDataView.DisplayWindowType.TSListView, TSDataView.UseDelegateType.PortfolioListView,
                     {tableHeaders: portfolioHeaders})
            tryVerify(function () { return delegates()[0] }, 90000)
            const item = delegates()[0]
            compare(item.currencyName, "Bitcoin", mode)
            compare(item.ticker, "BTC", mode)
            compare(item.icon, "btc", mode)
            compare(item.currencyType, TSInfo.WT_bitCoin, mode)
            compare(item.network, Globals.parentNetwork(TSInfo.WT_bitCoin), mode)
            verify(Qt.colorEqual(item.textColor, Globals.getCurrencyColor("btc")), mode)
            compare(item.totalAmount, "1.5 BTC", mode)
            compare(item.showFiat, true, mode)
            compare(item.isIconView, mode === "tile")
        }
    }

    // The screen's fiat switch, found by name, chooses the amount line.
    QtObject { id: g6; property bool showFiat: true }

    function test_fiatSwitch() {
        make(TSCurrencies, TSDataView.DisplayWindowType.TSIconView, TSDataView.UseDelegateType.PortfolioIconView)
        tryVerify(function () { return delegates()[0] }, 90000)
        const tile = delegates()[0]
        g6.showFiat = false
        compare(findChild(tile, "amt").text, "1.5 BTC")
        g6.showFiat = true
        compare(findChild(tile, "amt").text, tile.amountFiat)
    }
}
