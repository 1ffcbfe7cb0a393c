import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// Outside text in the data view: NFT, collection and currency names with
// markup are shown as written, and picture addresses that would read local
// or inline data show the placeholder without a request.
DataViewCase {
    id: hostileCase
    name: "DataViewHostile"

    property ListModel nftHeaders: ListModel {
        ListElement { name: "Icon"; translation: ""; tableSize: 20; sort: "" }
        ListElement { name: "Name"; translation: "Name"; tableSize: 500; sort: "sortByName" }
        ListElement { name: "Network"; translation: "Network"; tableSize: 170; sort: "" }
    }

    function test_names_data() {
        return [
            {tag: "image", text: "<img src=x>"},
            {tag: "link", text: "<a href=x>n</a>"},
            {tag: "markdown link", text: "[x](http://x)"},
            {tag: "remote image", text: "<img src=\"https://pictures.invalid/p.png\">"}
        ]
    }

    function test_names(data) {
        TestSupport.clearNetworkRequests()
        const V = TSDataView.DisplayWindowType, D = TSDataView.UseDelegateType
        TSCurrencies.setRows([currencyRow(TSInfo.WT_bitCoin, data.text, "BTC")])
        TSNFTs.setRows([{itemTokenId: data.text, itemName: data.text, itemImageUrl: "", collectionHash: "0xabc",
                         collectionName: data.text, walletType: TSInfo.WT_bitCoin, itemOwner: ""}])
        for (const mode of [[TSCurrencies, V.TSIconView, D.PortfolioIconView, {}, "name"],
                            [TSCurrencies, V.TSListView, D.PortfolioListView, {tableHeaders: portfolioHeaders}, "cur"],
                            [TSNFTs, V.TSIconView, D.NFTGridView, {}, "name"],
                            [TSNFTs, V.TSListView, D.NFTListView,
                             {tableHeaders: nftHeaders, sectionVisible: true, sectionField: "collectionHash"}, "nftNameLabel"]]) {
            make(mode[0], mode[1], mode[2], mode[3])
            tryVerify(function () { return delegates()[0] }, 90000)
            const label = findChild(delegates()[0], mode[4])
            compare(label.textFormat, Text.PlainText)
            compare(label.text, data.text)
            compare(label.linkAt(label.width / 2, label.height / 2), "")
        }
        // The section title names the collection as written too.
        const title = allNamed(view, "delegateText")[0]
        compare(title.textFormat, Text.PlainText)
        compare(title.text, "Collection name: " + data.text)
        compare(TestSupport.networkRequests(), [])
    }

    function test_pictureSchemes_data() {
        return [
            {tag: "file", url: "file:///etc/passwd"},
            {tag: "data", url: "data:image/png;base64,iVBORw0KGgo="},
            {tag: "upper case file", url: "FILE:///etc/hostname"}
        ]
    }

    function test_pictureSchemes(data) {
        TestSupport.clearNetworkRequests()
        const V = TSDataView.DisplayWindowType, D = TSDataView.UseDelegateType
        TSNFTs.setRows([{itemTokenId: "1", itemName: "n", itemImageUrl: data.url, collectionHash: "0xabc",
                         collectionName: "c", walletType: TSInfo.WT_bitCoin, itemOwner: ""}])
        for (const mode of [[V.TSIconView, D.NFTGridView, {}], [V.TSListView, D.NFTListView, {tableHeaders: nftHeaders}]]) {
            make(TSNFTs, mode[0], mode[1], mode[2])
            tryVerify(function () { return delegates()[0] }, 90000)
            const img = findChild(delegates()[0], "img")
            compare(findChild(img, "inner").source, "qrc:/Common/Images/Pelko2.png")
        }
        compare(TestSupport.networkRequests(), [])
    }
}
