import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// Currency and network names with markup, as a token list or a custom
// network may bring them: shown as written in the portfolio's rows and
// tiles, in the slices' labels, in the price history's titles and in its
// tooltips, and never fetched.
PortfolioCase {
    id: hostileCase
    name: "PortfolioHostile"

    readonly property var hostile: ["<img src=x>", "<a href=x>n</a>", "[x](http://x)"]

    Component {
        id: historyComponent
        History {
            width: 800
            height: 1050
        }
    }

    // Three chains named and ticked with markup, the first one worth most,
    // and a token of the second whose network's name is the second's.
    function hostileRows() {
        const types = [TSInfo.WT_ethereum, TSInfo.WT_solana, TSInfo.WT_cardano]
        const values = ["90000000000", "50000000000", "40000000000"]
        const rows = []
        for (let i = 0; i < hostile.length; ++i) {
            rows.push(currency(types[i], hostile[i], hostile[i], values[i],
                               {parentName: hostile[i], historyDay: [Qt.point(1767225600, 1), Qt.point(1767229200, 2)],
                                lastUpdate: new Date(1767229200000), multiplier: amount("1000000000")}))
        }
        rows.push(currency(TSInfo.WT_ethErc20Custom, "Token", "TKN", "1000000",
                           {parentType: TSInfo.WT_ethereum, parentName: hostile[0]}))
        return rows
    }

    function init() {
        TestSupport.clearNetworkRequests()
    }

    function texts(items, name) {
        return items.map(function (item) { return findChild(item, name) })
    }

    function test_rowsAndTiles_data() {
        return [{tag: "tiles", list: false}, {tag: "rows", list: true}]
    }

    function test_rowsAndTiles(data) {
        make(hostileRows())
        if (data.list)
            Globals.moveSliderToPosition(1, "listViewSlider")
        tryVerify(function () { return listed().length === 4 }, 90000)
        const shown = listed()
        for (let i = 0; i < shown.length; ++i) {
            const name = findChild(shown[i], data.list ? "cur" : "name")
            const network = findChild(shown[i], data.list ? "net" : "network")
            verify(hostile.indexOf(name.text) >= 0 || name.text === "Token", name.text)
            compare(name.textFormat, Text.PlainText)
            compare(network.textFormat, Text.PlainText)
            verify(hostile.some(function (h) { return network.text.indexOf(h) === 0 }), network.text)
        }
        compare(TestSupport.networkRequests(), [])
    }

    function test_slices() {
        make(hostileRows())
        const labels = slices().filter(function (s) { return s.name !== "OTHER" }).map(function (s) { return s.label })
        // Each label is rich text: the markup of the ticker arrives as text.
        compare(labels.length, 3)
        for (const label of labels) {
            verify(label.indexOf("<") < 0, label)
            const ticker = label.replace(/: [0-9]+%$/, "")
            verify(hostile.indexOf(Globals.unfilterHTMLUserInput(ticker)) >= 0, label)
        }
        verify(slices().map(function (s) { return s.name }).indexOf(hostile[0]) >= 0)
        compare(TestSupport.networkRequests(), [])
    }

    function test_historyTitlesAndTooltips_data() {
        return hostile.map(function (h, i) { return {tag: h, index: i} })
    }

    function test_historyTitlesAndTooltips(data) {
        const rows = hostileRows()
        setCurrencies(rows)
        TSCustomNetworks.setRows([{type: rows[data.index].type, rpcUrl: "https://rpc.example"}])
        const history = createTemporaryObject(historyComponent, hostileCase)
        Globals.selectWallet(rows[data.index].type)
        const raw = hostile[data.index]
        const name = findChild(history, "currencyWallet")
        compare(name.text, raw)
        compare(name.textFormat, Text.PlainText)
        compare(findChild(history, "netTextTitle").text, raw + " network")
        compare(findChild(history, "s2").text, raw + " price chart (" + raw + ")")
        compare(findChild(history, "circulatingSupplyRow").tableValue.indexOf(raw) > 0, true)
        // Tooltips are Markdown: the name goes in escaped and reads as written.
        const escaped = Globals.filterMarkdownUserInput(raw)
        const info = findChild(history, "infoTooltip")
        mouseMove(findChild(history, "moreInfoLabel"), 4, 4)
        tryVerify(function () { return info.visible }, 90000)
        compare(info.context, "Click here for more info about " + escaped)
        const custom = findChild(history, "customizedTooltip")
        mouseMove(findChild(history, "networkChanged"), 4, 4)
        tryVerify(function () { return custom.visible }, 90000)
        compare(custom.context, "Customized " + escaped + " network settings!")
        compare(findChild(history, "networkTooltip").context, escaped + " network")
        mouseMove(hostileCase, width - 2, height - 2)
        TSCustomNetworks.setRows([])
        compare(TestSupport.networkRequests(), [])
    }
}
