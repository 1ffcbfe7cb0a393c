import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The portfolio and NFT tiles and rows inside the data view: hover reports
// and their timing, the pie chart's highlight, the tile's change group fit,
// the NFT fallbacks and clicks.
DataViewCase {
    id: itemsCase
    name: "DataViewItems"

    // Plays the portfolio's pie series: the tiles find it in
    // References.graf, the rows by the name pieSeries.
    QtObject {
        id: pieSeries
        signal sliceCovered(int type)
    }

    property ListModel nftHeaders: ListModel {
        ListElement { name: "Icon"; translation: ""; tableSize: 20; sort: "" }
        ListElement { name: "Name"; translation: "Name"; tableSize: 500; sort: "sortByName" }
        ListElement { name: "Network"; translation: "Network"; tableSize: 170; sort: "sortByNetwork"; cellAlign: "right" }
    }

    function init() {
        Globals.pixelScaleFactor = 1
        TSCurrencies.setRows(portfolioRows())
    }

    function portfolio(asRow) {
        const V = TSDataView.DisplayWindowType, D = TSDataView.UseDelegateType
        if (asRow)
            make(TSCurrencies, V.TSListView, D.PortfolioListView, {tableHeaders: portfolioHeaders})
        else
            make(TSCurrencies, V.TSIconView, D.PortfolioIconView)
        tryVerify(function () { return delegates().length === 3 && delegates().every(function (d) { return !!d }) }, 90000)
        References.graf = pieSeries
        return delegates()
    }

    function away() {
        mouseMove(itemsCase, itemsCase.width - 2, itemsCase.height - 2)
    }

    function background(item, asRow) {
        return asRow ? findChild(item, "background").color : item.color
    }

    function test_portfolioHover_data() {
        return [{tag: "tile", asRow: false}, {tag: "row", asRow: true}]
    }

    function test_portfolioHover(data) {
        const items = portfolio(data.asRow)
        const plain = data.asRow ? Colors.listViewBG : Colors.portfolioBG
        away()
        signals = []
        mouseMove(items[1], 30, 15)
        mouseMove(items[1], 40, 16)
        compare(signals, [["selectGraph", TSInfo.WT_ethereum]])
        compare(background(items[1], data.asRow), Colors.portfolioItemHovered)
        away()
        compare(signals, [["selectGraph", TSInfo.WT_ethereum], ["deSelectGraph"]])
        compare(background(items[1], data.asRow), plain)
        // A click selects the currency.
        click(items[1], 30, 15)
        compare(Globals.selectedWalletType, TSInfo.WT_ethereum)
    }

    function test_sliceCovered_data() {
        return [{tag: "tile", asRow: false}, {tag: "row", asRow: true}]
    }

    function test_sliceCovered(data) {
        const items = portfolio(data.asRow)
        away()
        pieSeries.sliceCovered(TSInfo.WT_cardano)
        compare(items.map(function (i) { return i.active }), [false, false, true])
        compare(background(items[2], data.asRow), Colors.portfolioItemHovered)
        // Passing over the highlighted one keeps it lit until another report.
        mouseMove(items[2], 30, 15)
        away()
        verify(items[2].active)
        pieSeries.sliceCovered(TSInfo.WT_bitCoin)
        compare(items.map(function (i) { return i.active }), [true, false, false])
        pieSeries.sliceCovered(-1)
        compare(items.map(function (i) { return i.active }), [false, false, false])
        compare(signalsNamed("selectGraph").length, 1, "a report from the chart is not sent back to it")
    }

    // The tile's change group shows only while it fits beside the amount.
    function test_changeFit() {
        const tile = portfolio(false)[0]
        const group = findChild(tile, "vrstica2"), amt = findChild(tile, "amt")
        tile.amountFiat = "$1"
        verify(group.visible)
        tile.amountFiat = "$123,456,789,012,345.00"
        verify(amt.implicitWidth + group.width > tile.width - 30)
        verify(!group.visible)
        compare(amt.width, amt.implicitWidth, "the amount keeps its whole width")
        tile.amountFiat = "$1"
        verify(group.visible)
    }

    function nftRow(extra) {
        const row = {itemTokenId: "77", itemName: "Ape 77", itemImageUrl: "", collectionHash: "0xabc",
                     collectionName: "Apes", walletType: TSInfo.WT_ethereum, itemOwner: "0xowner",
                     collectionSourceInfo: ""}
        for (const key in extra || {})
            row[key] = extra[key]
        return row
    }

    function nfts(rows, asRow) {
        TSNFTs.setRows(rows)
        const V = TSDataView.DisplayWindowType, D = TSDataView.UseDelegateType
        if (asRow)
            make(TSNFTs, V.TSListView, D.NFTListView, {tableHeaders: nftHeaders})
        else
            make(TSNFTs, V.TSIconView, D.NFTGridView)
        tryVerify(function () { return delegates().length === rows.length && delegates().every(function (d) { return !!d }) }, 90000)
        return delegates()
    }

    function test_nftFallbacks_data() {
        return [{tag: "tile", asRow: false}, {tag: "row", asRow: true}]
    }

    function test_nftFallbacks(data) {
        const items = nfts([nftRow(), nftRow({itemTokenId: "", itemName: "", itemImageUrl: ""}),
                            nftRow({itemName: ""}), nftRow({itemTokenId: "Mint11Ab", walletType: TSInfo.WT_solana})],
                           data.asRow)
        compare(items[0].icon, "qrc:/Common/Images/Pelko2.png")
        compare(findChild(items[0], "img").imageURL, "qrc:/Common/Images/Pelko2.png")
        compare(items[1].nftID, "N/A")
        if (data.asRow) {
            compare(findChild(items[0], "nftNameLabel").text, "Ape 77")
            compare(findChild(items[2], "nftNameLabel").text, "77", "the id stands in for a missing name")
            compare(findChild(items[0], "nftNameLabel").width, 500)
            compare(findChild(items[0], "net").horizontalAlignment, Text.AlignRight)
            compare(findChild(items[0], "net").text, Globals.parentNetwork(TSInfo.WT_ethereum))
        } else {
            compare(findChild(items[2], "name").visible, false)
            compare(findChild(items[2], "name").height, 0)
            // The id in the form of the NFT's details: "0x" on Ethereum's
            // family, as it is elsewhere; no stand-in gets one.
            compare(findChild(items[0], "nid").text, "0x77")
            compare(findChild(items[1], "nid").text, "N/A")
            compare(findChild(items[3], "nid").text, "Mint11Ab")
            compare(findChild(items[0], "net").text, Globals.parentNetwork(TSInfo.WT_ethereum) + " network")
        }
    }

    function test_nftHover_data() {
        return [
            {tag: "tile", asRow: false},
            {tag: "row", asRow: true}
        ]
    }

    function test_nftHover(data) {
        const items = nfts([nftRow()], data.asRow)
        const full = ["selectNFT", "77", "Ape 77", "qrc:/Common/Images/Pelko2.png", "Collection: Apes", false]
        const empty = ["selectNFT", "", "", "", "Collection: Apes", false]
        away()
        signals = []
        mouseMove(items[0], 40, 20)
        // Not at once. How long the rest lasts is not measured here: QML
        // timers run on the animation clock, which on a busy machine starts
        // a timer from a frame that was drawn a while before.
        compare(signals, [], "announced before its rest")
        tryCompare(itemsCase, "signals", [full], 90000)
        signals = []
        away()
        tryCompare(itemsCase, "signals", [empty], 90000)
        // Leaving early: the empty report comes first, the NFT after its rest.
        signals = []
        mouseMove(items[0], 40, 20)
        away()
        tryCompare(itemsCase, "signals", [empty, full], 90000)
    }

    function test_nftClick_data() {
        return [{tag: "tile", asRow: false}, {tag: "row", asRow: true}]
    }

    function test_nftClick(data) {
        TSCurrencies.setRows(portfolioRows())
        const items = nfts([nftRow()], data.asRow)
        click(items[0], 40, 15)
        const config = shownConfigs("nft")[0]
        compare(config.query, {categoryHash: "77", categoryShow: false, currencyName: "Ethereum", ticker: "ETH"})
        compare(config.contextualHelpUrl, MakerConfig.nftSupportPage)
    }

    // A tile and a row are Tab stops read by the NFT's name, and Return
    // opens the details as a click does.
    function test_nftByKeyboard(data) {
        TSCurrencies.setRows(portfolioRows())
        const items = nfts([nftRow()], data.asRow)
        const area = findChild(items[0], "ma")
        verify(area.activeFocusOnTab)
        compare(area.Accessible.role, Accessible.ListItem)
        compare(area.Accessible.name, "Ape 77")
        area.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Return)
        const config = shownConfigs("nft")[0]
        compare(config.query, {categoryHash: "77", categoryShow: false, currencyName: "Ethereum", ticker: "ETH"})
    }

    function test_nftByKeyboard_data() {
        return [{tag: "tile", asRow: false}, {tag: "row", asRow: true}]
    }

    // Delegates made without a row: the wallet type -1 in clicks.
    Component { id: bareTile; NFTItem {} }
    Component { id: bareRow; NFTListView {} }

    function test_unsetWalletType_data() {
        return [{tag: "tile", component: bareTile}, {tag: "row", component: bareRow}]
    }

    function test_unsetWalletType(data) {
        const item = createTemporaryObject(data.component, itemsCase, {x: 10, y: 10})
        const clicks = []
        item.nftClicked.connect(function (id, wt) { clicks.push([id, wt]) })
        click(item, 30, 15)
        compare(clicks, [["", -1]])
        compare(findChild(item, "img").imageURL, "qrc:/Common/Images/Pelko2.png")
    }
}
