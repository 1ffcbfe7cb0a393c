import QtQuick
import QtQuick.Window
import QtTest
import com.quennic.tessaro 1.0
import harness

// A gallery of the data view on the dark theme: the portfolio as a grid and
// as a list with one currency lit by the pie chart, the full wallet list,
// and NFTs as a grid and a list with the placeholder picture. With
// TS_SHOT_DIR set the pictures are kept.
Item {
    id: top
    width: 200
    height: 100

    // The portfolio's pie series: the tiles find it in References.graf, the
    // rows by this name.
    QtObject {
        id: pieSeries
        signal sliceCovered(int type)
    }

    // The portfolio's fiat switch: crypto amounts here (the doubles hold no
    // fiat rows to write fiat amounts with).
    QtObject {
        id: g6
        property bool showFiat: false
    }

    Window {
        id: window
        width: 1340
        height: 420
        visible: true
        color: "#1b1e2b"

        TSDataView {
            id: dw
            x: 20
            y: 20
            width: 1300
            height: 380
        }
    }

    // The smallest window a laptop gives, its content scaled as the main
    // window scales it.
    Window {
        id: small
        width: 1366
        height: 768
        visible: false
        color: "#1b1e2b"

        WindowScaler {
            id: smallScaler
            ratio: Math.min(1, small.height / 900, small.width / 1920)
        }
    }

    Component {
        id: valueComponent
        TSValue {}
    }

    ListModel {
        id: portfolioHeaders
        ListElement { name: "Icon"; translation: ""; tableSize: 20; sort: "" }
        ListElement { name: "Currency"; translation: "Currency"; tableSize: 200; sort: "sortByCurrency" }
        ListElement { name: "Network"; translation: "Network"; tableSize: 200; sort: "sortByNetwork" }
        ListElement { name: "Change"; translation: "Change"; tableSize: 50; sort: "sortByChange" }
        ListElement { name: "Value"; translation: "Value"; tableSize: 200; sort: "sortByValue"; cellAlign: "right" }
    }

    ListModel {
        id: walletHeaders
        ListElement { name: "Icon"; translation: ""; tableSize: 20; sort: "sortBySecured" }
        ListElement { name: "Address"; translation: "Address"; tableSize: 310; sort: "sortByAddress" }
        ListElement { name: "Description"; translation: "Wallet name"; tableSize: 200; sort: "sortByDescription" }
        ListElement { name: "Staked"; translation: "More"; tableSize: 100; sort: "sortByStake" }
        ListElement { name: "Amount"; translation: "Amount"; tableSize: 100; sort: "sortByAmount"; cellAlign: "right" }
        ListElement { name: "AmountFiat"; translation: "Amount fiat"; tableSize: 90; sort: "sortByAmountFiat"; cellAlign: "right" }
        ListElement { name: "additional"; translation: "Actions"; tableSize: 150; sort: "" }
    }

    ListModel {
        id: nftHeaders
        ListElement { name: "Icon"; translation: ""; tableSize: 20; sort: "" }
        ListElement { name: "Name"; translation: "Name"; tableSize: 500; sort: "sortByName" }
        ListElement { name: "Network"; translation: "Network"; tableSize: 170; sort: ""; cellAlign: "right" }
    }

    GalleryCase {
        id: gallery
        name: "DataViewGallery"

        function amount(text) {
            return valueComponent.createObject(gallery, {stringMultiplied: text}).number
        }

        function currency(type, name, ticker, total, fiat, change) {
            return {type: type, name: name, shortName: ticker, fontTicker: ticker.toLowerCase(),
                    multiplier: amount("100000000"), totalFullAmount: amount(total), fiatFullAmount: amount(fiat),
                    changePercent24h: change, isEnabled: true, parentType: type, availableCustomTypes: []}
        }

        function initTestCase() {
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("dark"))
            Globals.mainWindow = window
            TSCurrencies.setRows([
                currency(TSInfo.WT_bitCoin, "Bitcoin", "BTC", "150000000", "90000000000", 1.26),
                currency(TSInfo.WT_ethereum, "Ethereum", "ETH", "250000000", "7500000000", -0.44),
                currency(TSInfo.WT_cardano, "Cardano", "ADA", "1234567800", "4938271", 0),
                currency(TSInfo.WT_solana, "Solana", "SOL", "350000000", "525000000", 3.1)
            ])
            TSFiatCurrencies.selectFiat(0)
            References.graf = pieSeries
        }

        function cleanupTestCase() {
            parkMouse(window.contentItem)
            window.visible = false
            Globals.mainWindow = null
            References.graf = undefined
        }

        function shoot(name) {
            parkMouse(window.contentItem)
            TestSupport.waitForFrame(window.contentItem)
            const image = grabImage(window.contentItem)
            keep(image, name)
            return image
        }

        function show(model, windowType, delegateType, headers, count) {
            dw.inputModel = null
            dw.tableHeaders = headers
            dw.windowType = TSDataView.DisplayWindowType.NoneView
            dw.delegateType = TSDataView.UseDelegateType.None
            dw.inputModel = model
            dw.windowType = windowType
            dw.delegateType = delegateType
            const list = findChild(dw, windowType === TSDataView.DisplayWindowType.TSIconView ? "gridview" : "tsList")
            const loaderName = windowType === TSDataView.DisplayWindowType.TSIconView ? "delegateLoader" : "delegateLoaderListView"
            const items = []
            tryVerify(function () {
                items.length = 0
                for (let i = 0; i < count; ++i) {
                    const cell = list.itemAtIndex(i)
                    const loader = cell ? findChild(cell, loaderName) : null
                    if (!loader || !loader.item)
                        return false
                    items.push(loader.item)
                }
                return true
            }, 90000)
            // The grid's cells fade in.
            tryVerify(function () { return list.itemAtIndex(0).opacity === 1 }, 90000)
            return items
        }

        function test_a_portfolioGrid() {
            const tiles = show(TSCurrencies, TSDataView.DisplayWindowType.TSIconView,
                               TSDataView.UseDelegateType.PortfolioIconView, undefined, 4)
            pieSeries.sliceCovered(TSInfo.WT_ethereum)
            const image = shoot("dataview-portfolio-grid")
            verify(areaHas(image, window.contentItem, tiles[1], Colors.portfolioItemHovered, 0.03), "the lit tile")
            const plain = tiles[0].mapToItem(window.contentItem, tiles[0].width / 2, tiles[0].height - 4)
            probe(image, plain.x, plain.y, Colors.portfolioBG, 0.05)
            const lit = tiles[1].mapToItem(window.contentItem, tiles[1].width / 2, tiles[1].height - 4)
            probe(image, lit.x, lit.y, Colors.portfolioItemHovered, 0.05)
            verify(areaHas(image, window.contentItem, findChild(tiles[0], "change"), Colors.green, 0.15), "rise in green")
            verify(areaHas(image, window.contentItem, findChild(tiles[1], "change"), Colors.red, 0.15), "fall in red")
        }

        function test_b_portfolioList() {
            const rows = show(TSCurrencies, TSDataView.DisplayWindowType.TSListView,
                              TSDataView.UseDelegateType.PortfolioListView, portfolioHeaders, 4)
            Globals.setSortOrder("sortByValue")
            pieSeries.sliceCovered(TSInfo.WT_cardano)
            const image = shoot("dataview-portfolio-list")
            const lit = rows[2].mapToItem(window.contentItem, 8, 4)
            probe(image, lit.x, lit.y, Colors.portfolioItemHovered, 0.05)
            const plain = rows[0].mapToItem(window.contentItem, 8, 4)
            probe(image, plain.x, plain.y, Colors.listViewBG, 0.05)
            verify(areaHas(image, window.contentItem, findChild(dw, "header_4"), Colors.amount, 0.15), "sorted column")
        }

        function test_c_wallets() {
            Globals.selectWallet(TSInfo.WT_bitCoin, true, true)
            TSWallets.setRows([
                {walletType: TSInfo.WT_bitCoin, publicAddress: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH",
                 displayName: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH", userData: "Savings", hidden: false, secure: true,
                 availableAmount: amount("150000000"), fullAmount: amount("150000000"), fullFiat: amount("90000000000"),
                 allAddressesRole: [], extraBalances: null, domainNames: []},
                {walletType: TSInfo.WT_bitCoin, publicAddress: "1Cold5xkzNvTh3rCRkKQPuk2HUuAQ3hF7k",
                 displayName: "1Cold5xkzNvTh3rCRkKQPuk2HUuAQ3hF7k", userData: "Cold", hidden: false, secure: false,
                 availableAmount: amount("0"), fullAmount: amount("0"), fullFiat: amount("0"),
                 allAddressesRole: [], extraBalances: null, domainNames: []}
            ])
            const rows = show(TSWallets, TSDataView.DisplayWindowType.TSListView,
                              TSDataView.UseDelegateType.WalletsListView, walletHeaders, 2)
            const image = shoot("dataview-wallets")
            verify(areaHas(image, window.contentItem, rows[0], Colors.green, 0.1), "secured mark")
            verify(areaHas(image, window.contentItem, rows[1], Colors.red, 0.1), "not secured mark")
        }

        function nftRows() {
            return [{itemTokenId: "7", itemName: "Ape 7", itemImageUrl: "", collectionHash: "0xabc",
                     collectionName: "Apes", walletType: TSInfo.WT_ethereum, itemOwner: ""},
                    {itemTokenId: "0x000000000000000000000000000000000000000000000000000000000000abcd", itemName: "",
                     itemImageUrl: "", collectionHash: "0xabc", collectionName: "Apes",
                     walletType: TSInfo.WT_ethereum, itemOwner: ""}]
        }

        function test_d_nftGrid() {
            TSNFTs.setRows(nftRows())
            const tiles = show(TSNFTs, TSDataView.DisplayWindowType.TSIconView, TSDataView.UseDelegateType.NFTGridView,
                               undefined, 2)
            tryVerify(function () { return findChild(findChild(tiles[0], "img"), "inner").status === Image.Ready }, 90000)
            const image = shoot("dataview-nft-grid")
            // Each id once with its "0x", as the NFT's details write it.
            compare(findChild(tiles[0], "nid").text, "0x7")
            compare(findChild(tiles[1], "nid").text, "0x000000000000000000000000000000000000000000000000000000000000abcd")
            // The placeholder's violet ground inside the circle.
            verify(areaHas(image, window.contentItem, findChild(tiles[0], "img"), "#2E2645", 0.04), "placeholder drawn")
            probe(image, tiles[0].mapToItem(window.contentItem, tiles[0].width - 8, tiles[0].height / 2).x,
                  tiles[0].mapToItem(window.contentItem, tiles[0].width - 8, tiles[0].height / 2).y, Colors.sideMenuBG, 0.05)
        }

        function test_e_nftList() {
            TSNFTs.setRows(nftRows())
            dw.sectionVisible = true
            dw.sectionField = "collectionHash"
            const rows = show(TSNFTs, TSDataView.DisplayWindowType.TSListView, TSDataView.UseDelegateType.NFTListView,
                              nftHeaders, 2)
            const image = shoot("dataview-nft-list")
            verify(areaHas(image, window.contentItem, findChild(rows[1], "nftNameLabel"), Colors.amount, 0.15), "token id drawn")
            dw.sectionVisible = false
        }

        // At 1366 x 768 the view is scaled to 0.71 with the window: an NFT
        // tile's name, id and network and a list row's name and network are
        // whole and read as written, and stand out from the tile and the
        // row in every built-in theme (11 pixels were drawn 8 high); the
        // outside reader checks the names and the id.
        function test_f_nftSmallWindow() {
            // The software renderer, which the program does not draw with,
            // scales text its own way; the run on a display reads what users
            // see.
            if (GraphicsInfo.api === GraphicsInfo.Software)
                skip("the software renderer scales text its own way")
            parkMouse(window.contentItem)
            small.visible = true
            dw.parent = smallScaler
            const rows = nftRows()
            rows[0].itemName = "Walk Punk #4242"
            rows[0].itemTokenId = "4242"
            TSNFTs.setRows(rows)
            const letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789#"
            const read = function (image, item, name, alphabet, ground) {
                const text = findChild(item, name)
                verify(!text.truncated, name + " whole: " + text.text)
                verify(text.font.pixelSize >= 13, name + " at " + text.font.pixelSize)
                if (alphabet !== "")
                    compare(readText(image, small.contentItem, text, alphabet), [text.text.replace(/\s/g, "")], name)
                for (const theme of ["dark", "light", "classic"]) {
                    verify(TSThemes.selectKey(theme))
                    const ratio = contrast(text.color, ground.color)
                    verify(ratio >= 4.5, theme + ": " + name + " " + ratio.toFixed(2) + " to 1")
                }
                verify(TSThemes.selectKey("dark"))
            }
            const keepLight = function (name) {
                verify(TSThemes.selectKey("light"))
                TestSupport.waitForFrame(small.contentItem)
                keep(grabImage(small.contentItem), name)
                verify(TSThemes.selectKey("dark"))
            }
            const tiles = show(TSNFTs, TSDataView.DisplayWindowType.TSIconView, TSDataView.UseDelegateType.NFTGridView,
                               undefined, 2)
            TestSupport.waitForFrame(small.contentItem)
            let image = grabImage(small.contentItem)
            keep(image, "dataview-nft-grid-1366")
            compare(findChild(tiles[0], "nid").text, "0x4242")
            read(image, tiles[0], "name", letters, tiles[0])
            read(image, tiles[0], "nid", "0123456789abcdefx", tiles[0])
            // The reader takes the grey "m" of "Ethereum" there for "rm".
            read(image, tiles[0], "net", "", tiles[0])
            keepLight("dataview-nft-grid-1366-light")
            // Lit under the pointer, the tile's texts stand out from its
            // lit ground too (the network was 3.8 to 1 on the dark theme's,
            // 4.2 to 1 on the light theme's).
            const lit = function (item, ground, name) {
                mouseMove(findChild(item, "ma"))
                tryVerify(function () { return Qt.colorEqual(ground.color, Colors.portfolioItemHovered) }, 90000, "lit")
                TestSupport.waitForFrame(small.contentItem)
                const picture = grabImage(small.contentItem)
                keep(picture, name)
                keepLight(name + "-light")
                return picture
            }
            image = lit(tiles[0], tiles[0], "dataview-nft-grid-1366-lit")
            read(image, tiles[0], "name", letters, tiles[0])
            read(image, tiles[0], "nid", "0123456789abcdefx", tiles[0])
            read(image, tiles[0], "net", "", tiles[0])
            parkMouse(small.contentItem)
            const list = show(TSNFTs, TSDataView.DisplayWindowType.TSListView, TSDataView.UseDelegateType.NFTListView,
                              nftHeaders, 2)
            TestSupport.waitForFrame(small.contentItem)
            image = grabImage(small.contentItem)
            keep(image, "dataview-nft-list-1366")
            for (const name of ["nftNameLabel", "net"])
                read(image, list[0], name, letters, findChild(list[0], "background"))
            keepLight("dataview-nft-list-1366-light")
            image = lit(list[0], findChild(list[0], "background"), "dataview-nft-list-1366-lit")
            for (const name of ["nftNameLabel", "net"])
                read(image, list[0], name, letters, findChild(list[0], "background"))
            parkMouse(small.contentItem)
            dw.parent = window.contentItem
            small.visible = false
        }
    }
}
