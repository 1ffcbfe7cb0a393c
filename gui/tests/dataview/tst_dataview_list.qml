import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// List mode: the header's sort marks and requests, the section titles by
// network and by NFT collection, their hover reports and clicks.
DataViewCase {
    id: listCase
    name: "DataViewList"

    function init() {
        TSCurrencies.setRows(portfolioRows())
    }

    function listView(props) {
        const settings = {tableHeaders: portfolioHeaders}
        for (const key in props || {})
            settings[key] = props[key]
        return make(TSCurrencies, TSDataView.DisplayWindowType.TSListView, TSDataView.UseDelegateType.PortfolioListView,
                    settings)
    }

    function header(i) {
        return findChild(view, "header_" + i)
    }

    function activeColumns() {
        const active = []
        for (let i = 0; i < portfolioHeaders.count; ++i) {
            if (header(i).active)
                active.push(i)
        }
        return active
    }

    function test_headerLayout() {
        listView()
        const buca = findChild(view, "buca")
        compare(buca.height, 23)
        compare(buca.y, 12)
        compare(buca.width, 960)
        compare(header(1).title, "Currency")
        compare(header(1).width, 200)
        compare(header(4).textAlign, Text.AlignRight)
        compare(header(1).textAlign, Text.AlignLeft)
        compare(findChild(view, "svLv").height, 600 - 23)
        // Each row's cells stand under the header's columns.
        tryVerify(function () { return delegates()[0] }, 90000)
        const row = delegates()[0]
        const value = findChild(row, "value")
        compare(row.width, 750, "the row keeps its own size")
        tryVerify(function () { return value.x > 0 }, 90000)
        compare(value.mapToItem(view, 0, 0).x, header(4).mapToItem(view, 0, 0).x)
        compare(value.width, 200)
        compare(value.horizontalAlignment, Text.AlignRight)
        compare(findChild(row, "cur").horizontalAlignment, Text.AlignLeft)
    }

    function test_noHeaders() {
        listView({tableHeaders: undefined})
        compare(findChild(view, "buca").height, 0)
        compare(findChild(view, "buca").y, 0)
        compare(findChild(view, "svLv").height, 600)
    }

    function test_sortMarks() {
        listView()
        compare(view.sortBy, "null")
        compare(activeColumns(), [], "no column is marked before a sort is announced")
        Globals.setSortOrder("sortByValue")
        compare(activeColumns(), [4])
        Globals.setSortOrder("sortByNobody")
        compare(activeColumns(), [])
    }

    function test_sortClicks_data() {
        return [
            {tag: "same column twice", clicks: [1, 1], expect: [["sortSignal", "sortByCurrency", true]], marked: [1]},
            {tag: "one click", clicks: [2], expect: [["sortSignal", "sortByNetwork", false]], marked: [2]},
            {tag: "A then B", clicks: [1, 4],
             expect: [["sortSignal", "sortByCurrency", false], ["sortSignal", "sortByValue", false]], marked: [4]},
            {tag: "empty key", clicks: [0], expect: [["sortSignal", "", false]], marked: [0]}
        ]
    }

    function test_sortClicks(data) {
        listView()
        for (const i of data.clicks)
            click(findChild(header(i), "titleArea"))
        compare(activeColumns(), data.marked, "the clicked column is marked at once")
        compare(signalsNamed("sortSignal"), [], "the request waits for the clicks to end")
        tryCompare(listCase, "signals", data.expect, 90000)
        wait(250)
        compare(signalsNamed("sortSignal"), data.expect)
    }

    // The columns that sort are Tab stops in the header's order, read as
    // column headers by their titles, each with its ring; Return and Space
    // sort as a click does. The icon's column, without a title, is none.
    function test_sortByKeys() {
        listView()
        const window = view.Window.window
        header(1).forceActiveFocus(Qt.TabFocusReason)
        for (let i = 1; i <= 4; ++i) {
            if (i > 1)
                keyClick(Qt.Key_Tab)
            compare(window.activeFocusItem, header(i), "stop " + i)
            compare(header(i).Accessible.role, Accessible.ColumnHeader)
            compare(header(i).Accessible.name, portfolioHeaders.get(i).translation)
            verify(findChild(header(i), "focusRing").visible, "no ring on " + header(i).title)
        }
        keyClick(Qt.Key_Tab, Qt.ShiftModifier)
        keyClick(Qt.Key_Tab, Qt.ShiftModifier)
        compare(window.activeFocusItem, header(2))
        keyClick(Qt.Key_Return)
        compare(activeColumns(), [2])
        tryCompare(listCase, "signals", [["sortSignal", "sortByNetwork", false]], 90000)
        keyClick(Qt.Key_Tab, Qt.ShiftModifier)
        compare(window.activeFocusItem, header(1))
        keyClick(Qt.Key_Tab, Qt.ShiftModifier)
        verify(window.activeFocusItem !== header(0), "the icon's column took the keyboard")
        header(4).forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        compare(activeColumns(), [4])
        tryCompare(listCase, "signals", [["sortSignal", "sortByNetwork", false], ["sortSignal", "sortByValue", false]],
                   90000)
        verify(!header(0).activeFocusOnTab)
    }

    // The hosting screen's direction, by the name of its data view.
    Component {
        id: dwComponent
        Item {
            property bool sortAsc: false
            property alias inner: dw
            TSDataView {
                id: dw
                width: 1000
                height: 600
                inputModel: TSCurrencies
                tableHeaders: listCase.portfolioHeaders
                windowType: TSDataView.DisplayWindowType.TSListView
                delegateType: TSDataView.UseDelegateType.PortfolioListView
                property bool sortAsc: false
            }
        }
    }

    function test_screenDirection() {
        const screen = createTemporaryObject(dwComponent, listCase)
        const h = findChild(screen.inner, "header_1")
        compare(h.asc, false)
        listView()
        compare(header(1).asc, true, "without the screen's direction a column starts ascending")
    }

    function test_networkSections() {
        TSCurrencies.setRows([currencyRow(TSInfo.WT_ethereum, "Ethereum", "ETH"),
                              currencyRow(0x23000001, "Tether", "USDT", {parentType: TSInfo.WT_ethereum, fontTicker: "eth"}),
                              currencyRow(TSInfo.WT_bitCoin, "Bitcoin", "BTC")])
        listView({sectionVisible: true, sectionField: "parentType"})
        tryVerify(function () { return allNamed(view, "seperator").length === 2 }, 90000)
        const titles = allNamed(view, "seperator").map(function (s) { return findChild(s, "delegateText").text })
        compare(titles.sort(), [Globals.parentNetwork(TSInfo.WT_bitCoin) + " network",
                                Globals.parentNetwork(TSInfo.WT_ethereum) + " network"].sort())
        // A network title opens nothing.
        click(allNamed(view, "seperator")[0])
        compare(allShown(), [])
    }

    function nftRows(name) {
        return [{itemTokenId: "t1", itemName: "Ape 1", collectionHash: "0xabc", collectionName: name,
                 collectionImageUrl: "https://pictures.invalid/c.png", collectionSourceInfo: "src",
                 walletType: TSInfo.WT_ethereum, itemImageUrl: "", itemOwner: "o"}]
    }

    function nftView(name, visible) {
        TSNFTs.setRows(nftRows(name))
        return make(TSNFTs, TSDataView.DisplayWindowType.TSListView, TSDataView.UseDelegateType.NFTListView,
                    {sectionVisible: visible, sectionField: "collectionHash"})
    }

    function test_collectionSections_data() {
        return [
            {tag: "named", name: "Apes", title: "Collection name: Apes"},
            {tag: "unnamed", name: "", title: "Collection ID: 0xabc"}
        ]
    }

    function test_collectionSections(data) {
        nftView(data.name, true)
        tryVerify(function () { return allNamed(view, "seperator").length === 1 }, 90000)
        const title = allNamed(view, "seperator")[0]
        compare(findChild(title, "delegateText").text, data.title)
        compare(title.height, 40)
        click(title)
        compare(shownConfigs("nft").length, 1)
        const config = shownConfigs("nft")[0]
        compare(config.query, {categoryHash: "0xabc", categoryShow: true, collectionSourceInfo: "src"})
        compare(config.contextualHelpUrl, MakerConfig.nftSupportPage)
    }

    function test_sectionsOff() {
        nftView("Apes", false)
        tryVerify(function () { return delegates()[0] !== undefined }, 90000)
        compare(allNamed(view, "seperator").filter(function (s) { return s.visible }).length, 0)
    }

    function test_sectionHover() {
        nftView("Apes", true)
        tryVerify(function () { return allNamed(view, "seperator").length === 1 }, 90000)
        const title = allNamed(view, "seperator")[0]
        mouseMove(title, 10, 10)
        tryCompare(listCase, "signals", [["selectNFT", "0xabc", "Apes", "https://pictures.invalid/c.png", "", false]], 90000)
        // Leaving before the report is due gives the empty report first.
        signals = []
        mouseMove(listCase, width - 2, height - 2)
        mouseMove(title, 10, 10)
        mouseMove(listCase, width - 2, height - 2)
        tryCompare(listCase, "signals", [["selectNFT", "", "", "", "", false], ["selectNFT", "", "", "", "", false],
                                         ["selectNFT", "0xabc", "Apes", "https://pictures.invalid/c.png", "", false]], 90000)
    }
}
