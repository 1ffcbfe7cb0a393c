import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import com.quennic.tessaro.tscharts 1.0

// The portfolio's ring chart and total: the 5 % rule and the "OTHER"
// slice, its colour, the highlight between slices and list entries, clicks
// on slices, the rebuild after a burst of model changes, and the total.
PortfolioCase {
    id: chartTest
    name: "PortfolioChart"

    SignalSpy {
        id: covered
        signalName: "sliceCovered"
    }

    SignalSpy {
        id: rebuilt
        signalName: "sliceInfoChanged"
    }

    // `count` currencies of the values given (millionths), one per chain.
    function valued(values) {
        const types = [TSInfo.WT_bitCoin, TSInfo.WT_ethereum, TSInfo.WT_cardano, TSInfo.WT_ripple, TSInfo.WT_solana,
                       TSInfo.WT_tron, TSInfo.WT_stellar, TSInfo.WT_liteCoin, TSInfo.WT_dogeCoin, TSInfo.WT_eos]
        const rows = []
        for (let i = 0; i < values.length; ++i) {
            // Past the chains above, more of the same chain under other names.
            const type = i < types.length ? types[i] : TSInfo.WT_bitCoin
            const name = "C" + String(i).padStart(2, "0")
            rows.push(currency(type, name, "T" + i, values[i]))
        }
        return rows
    }

    function repeat(value, count) {
        const list = []
        for (let i = 0; i < count; ++i)
            list.push(value)
        return list
    }

    function sliceAt(i) {
        return pie().at(i)
    }

    function otherSlice() {
        for (let i = 0; i < pie().count; ++i) {
            if (sliceAt(i).objectName === "OTHER")
                return sliceAt(i)
        }
        return null
    }

    function test_slices_data() {
        return [
            {tag: "one currency", values: ["5000000"], labels: ["T0: 100%"]},
            {tag: "exactly 5 % goes into OTHER", values: ["95000000", "5000000"],
             labels: ["T0: 95%", "<center>OTHER 5%</center>"]},
            {tag: "a little more gets a slice", values: ["94999999", "5000001"], labels: ["T0: 95%", "T1: 5%"]},
            {tag: "twenty equal currencies", values: repeat("1000000", 20), labels: ["<center>OTHER 100%</center>"]},
            {tag: "percentages need not add up", values: ["1000000", "1000000", "1000000"],
             labels: ["T0: 33%", "T1: 33%", "T2: 33%"]}
        ]
    }

    function test_slices(data) {
        make(valued(data.values))
        compare(slices().map(function (s) { return s.label }), data.labels)
        for (let i = 0; i < pie().count; ++i) {
            const slice = sliceAt(i)
            if (slice.objectName === "OTHER") {
                compare(String(slice.color), String(Qt.color(Colors.portfolioColors[data.values.length % 29])))
            } else {
                compare(String(slice.color), String(Qt.color(Globals.getCurrencyColor(proxy().dataFromRow(i, "fontTicker")))))
                compare(slice.objectName, proxy().dataFromRow(i, "name"))
            }
            compare(String(slice.borderColor), String(Colors.bg))
            compare(slice.borderWidth, 1)
            verify(slice.labelVisible)
            compare(slice.labelPosition, TSChartInfo.LabelOutside)
        }
        compare(screen.totalRowsinPieaChart, data.values.length)
    }

    function test_otherColour_data() {
        return [{tag: "30 rows: entry 1", rows: 30, entry: 1}, {tag: "29 rows: entry 0", rows: 29, entry: 0}]
    }

    function test_otherColour(data) {
        make(valued(repeat("1000000", data.rows)))
        compare(pie().count, 1)
        compare(String(otherSlice().color), String(Qt.color(Colors.portfolioColors[data.entry])))
        compare(screen.getColor(data.rows), Colors.portfolioColors[data.entry])
    }

    // The list's rows under the pointer of the chart: the active ones.
    function activeRows() {
        return listed().filter(function (r) { return r.active }).map(function (r) { return r.currencyName })
    }

    function test_hoverOther() {
        make(valued(["50000000", "40000000", "1000000", "1000000"]))
        covered.target = pie()
        covered.clear()
        const first = sliceAt(0)
        pie().hovered(first, true)
        compare(covered.signalArguments[0][0], TSInfo.WT_bitCoin)
        compare(activeRows(), ["C00"])
        compare(String(first.color), String(Qt.darker(Globals.getCurrencyColor("btc"), 1.8)))
        pie().hovered(first, false)
        compare(String(first.color), String(Qt.color(Globals.getCurrencyColor("btc"))))
        pie().hovered(first, true)
        // Over "OTHER": no list entry stays lit, and the slice darkens.
        const other = otherSlice()
        pie().hovered(other, true)
        compare(covered.signalArguments[covered.count - 1][0], -1)
        compare(activeRows(), [])
        compare(String(other.color), String(Qt.darker(Globals.getCurrencyColor(""), 1.8)))
    }

    function test_listHighlight() {
        make(valued(["50000000", "40000000", "30000000"]))
        covered.target = pie()
        covered.clear()
        dataView().selectGraph(TSInfo.WT_ethereum)
        compare(String(sliceAt(1).color), String(Qt.darker(Globals.getCurrencyColor("eth"), 1.8)))
        compare(String(sliceAt(0).color), String(Qt.color(Globals.getCurrencyColor("btc"))))
        dataView().deSelectGraph()
        compare(String(sliceAt(1).color), String(Qt.color(Globals.getCurrencyColor("eth"))))
        // Neither direction raises the other's signal.
        compare(covered.count, 0)
        // Hiding and showing rebuilds the slices in their first colours.
        dataView().selectGraph(TSInfo.WT_bitCoin)
        screen.visible = false
        screen.visible = true
        compare(String(sliceAt(0).color), String(Qt.color(Globals.getCurrencyColor("btc"))))
    }

    function test_click_data() {
        return [{tag: "a currency slice", other: false}, {tag: "OTHER", other: true}]
    }

    function test_click(data) {
        make(valued(["90000000", "1000000", "1000000"]))
        Globals.resetWallet(true, true)
        switches = []
        pie().clicked(data.other ? otherSlice() : sliceAt(0))
        if (data.other) {
            compare(Globals.selectedWalletType, -1)
            compare(switches, [])
        } else {
            compare(Globals.selectedWalletType, TSInfo.WT_bitCoin)
            compare(switches, ["wallets"])
        }
    }

    function test_rebuildAfterBurst() {
        make(valued(["50000000", "50000000"]))
        compare(slices().map(function (s) { return s.label }), ["T0: 50%", "T1: 50%"])
        rebuilt.target = pie()
        rebuilt.clear()
        // A sort alone rebuilds nothing.
        findChild(screen, "sortByValue").clicked()
        findChild(screen, "sortByValue").clicked()
        compare(rebuilt.count, 0)
        const rows = valued(["50000000", "50000000"])
        rows[1].fiatFullAmount = amount("150000000")
        TSCurrencies.setRow(1, rows[1])
        rows[0].fiatFullAmount = amount("100000000")
        TSCurrencies.setRow(0, rows[0])
        const last = Date.now()
        rows[0].fiatFullAmount = amount("50000000")
        TSCurrencies.setRow(0, rows[0])
        compare(rebuilt.count, 0)
        tryVerify(function () { return rebuilt.count > 0 }, 90000, "the chart rebuilt")
        // A QML Timer runs on the animation clock, which counts from its
        // last tick: on a loaded machine it may end a frame or two before a
        // second of the wall clock has passed.
        verify(Date.now() - last >= 950, "rebuilt " + (Date.now() - last) + " ms after the last change")
        // One rebuild for the burst: the list emptied, then filled.
        compare(rebuilt.count, 2)
        const labels = slices().map(function (s) { return s.label }).sort()
        compare(labels, ["T0: 25%", "T1: 75%"])
        compare(findChild(screen, "totalValueNumber").text, TSFiatCurrencies.valueWithSymbol(200))
    }

    // The total and its title stand inside the ring's hole, clear of the
    // ring, at every text zoom and on screens whose chart is wider than
    // high (the hole follows the shorter side) or as wide as high: every
    // corner of each text as drawn lies inside the hole.
    function test_totalInTheHole_data() {
        const rows = []
        for (const zoom of [1, 1.25, 1.5]) {
            for (const size of [[1400, 800], [1100, 700], [1900, 900]])
                rows.push({tag: "zoom " + zoom + ", " + size[0] + " x " + size[1], zoom: zoom, width: size[0],
                           height: size[1]})
        }
        return rows
    }

    function test_totalInTheHole(data) {
        make(valued(["5000000000000", "3000000000000", "2000000000000"]))
        screen.width = data.width
        screen.height = data.height
        Globals.pixelScaleFactor = data.zoom
        const chart = findChild(screen, "chart")
        waitForRendering(screen)
        const area = chart.plotArea
        const radius = 0.5 * pie().holeSize * Math.min(area.width, area.height)
        verify(radius > 0)
        const centre = chart.mapToItem(screen, area.x + area.width / 2, area.y + area.height / 2)
        for (const name of ["totalValueLabel", "totalValueNumber"]) {
            const text = findChild(screen, name)
            verify(text.text !== "", name)
            const left = (text.width - text.contentWidth) / 2
            const top = (text.height - text.contentHeight) / 2
            for (const [x, y] of [[left, top], [left + text.contentWidth, top], [left, top + text.contentHeight],
                                  [left + text.contentWidth, top + text.contentHeight]]) {
                const at = text.mapToItem(screen, x, y)
                const off = Math.hypot(at.x - centre.x, at.y - centre.y)
                verify(off <= radius, name + " reaches " + off.toFixed(1) + " from the centre, the hole "
                       + radius.toFixed(1) + " (" + text.contentWidth.toFixed(1) + " x "
                       + text.contentHeight.toFixed(1) + " at " + text.font.pixelSize + " px)")
            }
        }
        Globals.pixelScaleFactor = 1
    }

    // The total beside the tiles: "N/A" with nothing to add up, as every
    // tile reads while no price of its currency is known; otherwise the sum
    // of the holdings whose worth is known.
    function test_total_data() {
        return [{tag: "no rows", values: [], slices: 0, total: "N/A"},
                {tag: "all zero", values: ["0", "0"], slices: 0, total: 0},
                {tag: "no price for any holding", values: [null, null], slices: 0, total: "N/A"},
                {tag: "a price for one holding", values: [null, "5000000", null], slices: 1, total: 5},
                {tag: "prices for all", values: ["1000000", "5000000"], slices: 2, total: 6}]
    }

    function test_total(data) {
        const rows = valued(data.values.map(function (v) { return v === null ? "0" : v }))
        for (let i = 0; i < rows.length; ++i) {
            if (data.values[i] === null)
                rows[i].fiatFullAmount = Globals.undefzero.number
        }
        make(rows)
        compare(pie().count, data.slices)
        const tiles = listed()
        compare(tiles.length, data.values.length)
        compare(tiles.filter(function (t) { return t.amountFiat === "N/A" }).length,
                data.values.filter(function (v) { return v === null }).length)
        compare(findChild(screen, "totalValueNumber").text,
                data.total === "N/A" ? "N/A" : TSFiatCurrencies.valueWithSymbol(data.total))
    }
}
