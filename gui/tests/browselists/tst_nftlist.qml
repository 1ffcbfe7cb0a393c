import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The NFT collection screen over the NFT model's double (its network role
// declared numeric, as the real model declares it), through the real
// layered filter proxy (under Qt's model tester): the filter of network,
// wallet and phrase, the sort menu and its stored key and direction, list
// mode grouped by collection, the preview and the count.
Item {
    id: root
    width: 1400
    height: 900

    PopupHost { id: host }

    BigNFTlist {
        id: screen
        width: 1400
        height: 900
        visible: false
    }

    SignalSpy {
        id: queries
        signalName: "searchQuery"
    }

    SignalSpy {
        id: refreshes
        signalName: "output"
    }

    HarnessCase {
        name: "BigNFTlist"
        when: windowShown

        readonly property int eth: TSInfo.WT_ethereum
        readonly property int sol: TSInfo.WT_solana
        property var proxy
        property var field
        property var dw
        // The screen's items by name, found once: the search through the
        // tiles is slow.
        property var items: ({})

        function rows() {
            return [
                {walletType: eth, collectionHash: "c0ffee", collectionName: "Cats", itemOwner: "0xAAAA1111",
                 itemTokenId: "01", itemName: "Cat 1", itemImageUrl: ""},
                {walletType: eth, collectionHash: "d0d0", collectionName: "Dogs", itemOwner: "0xBBBB2222",
                 itemTokenId: "02", itemName: "Dog 2", itemImageUrl: ""},
                {walletType: sol, collectionHash: "5050", collectionName: "Suns", itemOwner: "SoLOwner9",
                 itemTokenId: "sun3", itemName: "Sun 3", itemImageUrl: ""},
                {walletType: eth, collectionHash: "c0ffee", collectionName: "Cats", itemOwner: "0xAAAA1111",
                 itemTokenId: "04", itemName: "Arrow 4", itemImageUrl: ""}
            ]
        }

        function initTestCase() {
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("dark"))
            host.loadAll()
            TSNFTs.numericRoles = ["walletType"]
            TSNFTs.setRows(rows())
            proxy = findChild(screen, "nfts")
            field = findChild(screen, "search")
            dw = findChild(screen, "dataView")
            for (const name of ["line1", "line2", "countText", "walletText", "groupButton", "viewSwitch", "sortMenu", "sortByCurrency", "sortByName", "previewImage", "previewHint", "previewId", "previewName", "previewCollection"])
                items[name] = findChild(screen, name)
            queries.target = field
            refreshes.target = findChild(screen, "searchDebouncer")
            verify(TestSupport.watchModel(proxy))
            compare(References.nftScreen, screen)
            Globals.switchView = function () {}
        }

        function init() {
            TSNFTs.setRows(rows())
            TSWallets.setRows([{walletType: eth, publicAddress: "0xAAAA1111", displayName: "0xAAAA1111",
                                userData: "Ether wallet"}])
            Globals.selectedWalletType = eth
            for (const key of ["AppSettings.sortNFTBy", "AppSettings.NFTSortASC", "AppSettings.showListViewNFTs",
                               "AppSettings.groupNFTCollections"])
                TSSettings.removeSetting(key)
            screen.initDisplay(-1, "")
            TestSupport.clearNetworkRequests()
        }

        function cleanup() {
            Globals.scaleRatio = 1
            Globals.pixelScaleFactor = 1
            screen.width = 1400
            if (field.value !== "")
                searchFor("")
            screen.visible = false
            screen.sortRole = "itemName"
            screen.sortAsc = true
            items.groupButton.isSelected = false
            screen.applyGrouping(false)
            items.viewSwitch.setView(0)
        }

        function listed() {
            const out = []
            for (let i = 0; i < proxy.rowCount(); ++i)
                out.push(proxy.dataFromRow(i, "itemTokenId"))
            return out
        }

        // The field's 200 ms, then the screen's own pause of 500 ms.
        function searchFor(phrase) {
            queries.clear()
            refreshes.clear()
            field.changeValueTo(phrase)
            tryCompare(queries, "count", 1, 90000)
            tryCompare(refreshes, "count", 1, 90000)
        }

        // The filter of a network (-1: all), a wallet text and a phrase; a
        // phrase without a wallet searches every network.
        function test_filter_data() {
            return [
                {tag: "everything", network: -1, wallet: "", phrase: "", rows: ["01", "02", "sun3", "04"]},
                {tag: "one network", network: eth, wallet: "", phrase: "", rows: ["01", "02", "04"]},
                {tag: "a wallet, every network", network: -1, wallet: "aaaa1111", phrase: "", rows: ["01", "04"]},
                {tag: "a wallet of the network", network: eth, wallet: "0xAAAA1111", phrase: "", rows: ["01", "04"]},
                {tag: "a wallet of another network", network: sol, wallet: "0xAAAA1111", phrase: "", rows: []},
                {tag: "a phrase leaves the network", network: eth, wallet: "", phrase: "SUN", rows: ["sun3"]},
                {tag: "a phrase in the collection name", network: -1, wallet: "", phrase: "cats",
                 rows: ["01", "04"]},
                {tag: "a phrase in the collection hash", network: -1, wallet: "", phrase: "d0d", rows: ["02"]},
                {tag: "a phrase and a wallet", network: -1, wallet: "aaaa", phrase: "arrow", rows: ["04"]},
                {tag: "phrase, wallet and network", network: eth, wallet: "aaaa", phrase: "cat", rows: ["01", "04"]},
                {tag: "phrase, wallet and another network", network: sol, wallet: "aaaa", phrase: "cat", rows: []},
                {tag: "a dot", network: -1, wallet: "", phrase: "d.g", rows: ["02"]},
                {tag: "an open bracket", network: -1, wallet: "", phrase: "[", rows: []},
                {tag: "negation", network: -1, wallet: "", phrase: "!=cat", rows: ["01", "02", "sun3", "04"]}
            ]
        }

        // Hidden, as a caller limits the screen before showing it: the
        // proxy filters and counts without telling the tiles.
        function test_filter(data) {
            screen.initDisplay(data.network, data.wallet)
            // What the search field's phrase calls once typing pauses.
            if (data.phrase !== "")
                screen.refreshNFTs(data.phrase, screen.currency, screen.wallet)
            compare(listed().sort(), data.rows.slice().sort())
            compare(screen.itemsFound, data.rows.length)
            compare(items.countText.text, String(data.rows.length))
        }

        // Shown for every network, then, after the screen was put back as
        // every test leaves it, for one: the tiles are made anew, each
        // laying its texts out once.
        function test_tilesShownAgain_data() {
            return [{tag: "every network", network: -1, count: 4}, {tag: "one network", network: eth, count: 3}]
        }

        function test_tilesShownAgain(data) {
            screen.visible = true
            screen.initDisplay(data.network, "")
            compare(screen.itemsFound, data.count)
        }

        // Typed: the phrase after both pauses, with the screen's limits of
        // that moment; emptied, the limits alone again.
        function test_searchTyped() {
            screen.visible = true
            screen.initDisplay(eth, "")
            searchFor("sun")
            compare(listed(), ["sun3"])
            compare(screen.itemsFound, 1)
            searchFor("")
            compare(listed().sort(), ["01", "02", "04"])
            compare(screen.itemsFound, 3)
        }

        // The wallet line: the decorated address and the wallet's name, or
        // the wallet text itself for a wallet the list does not hold.
        function test_walletLine_data() {
            return [
                {tag: "everything", network: -1, wallet: "", text: ""},
                {tag: "a network", network: eth, wallet: "", text: ""},
                {tag: "known wallet", network: eth, wallet: "0xAAAA1111", text: "0xAAAA1111 Ether wallet"},
                {tag: "unknown wallet", network: eth, wallet: "0xCCCC3333", text: "0xCCCC3333 0xCCCC3333"}
            ]
        }

        function test_walletLine(data) {
            screen.visible = true
            screen.initDisplay(data.network, data.wallet)
            compare(items.line1.visible, data.network !== -1)
            compare(items.line2.visible, data.wallet !== "")
            if (data.wallet !== "")
                compare(items.walletText.text, data.text)
        }

        // Limited while hidden: the count is right before and after the
        // screen shows; an NFT arriving meanwhile is counted once shown.
        function test_initDisplayWhileHidden() {
            verify(!screen.visible)
            screen.initDisplay(eth, "")
            compare(screen.itemsFound, 3)
            TSNFTs.insertRow(0, {walletType: eth, collectionHash: "e0e0", collectionName: "Elks",
                                 itemOwner: "0xAAAA1111", itemTokenId: "05", itemName: "Elk 5", itemImageUrl: ""})
            screen.visible = true
            compare(screen.itemsFound, 4)
            compare(items.countText.text, "4")
        }

        function entry(name) {
            return items[name]
        }

        // The sort menu: the stored key marks its entry at the show; the
        // marked entry flips the direction, the other changes the key.
        function test_sortMenu() {
            screen.visible = true
            compare(TSSettings.readSetting("AppSettings.sortNFTBy", TSInfo.ST_String), "sortByCurrency")
            compare(entry("sortByCurrency").active, true)
            compare(entry("sortByName").active, false)
            compare(proxy.sortRole, TSNFTs.roleForName("walletType"))
            compare(proxy.sortRoles, ["walletType"])
            compare(listed().slice(0, 1), ["sun3"])

            entry("sortByCurrency").clicked()
            compare(screen.sortAsc, false)
            compare(TSSettings.readSetting("AppSettings.NFTSortASC", TSInfo.ST_Bool), false)
            compare(proxy.sortOrders, [Qt.DescendingOrder])
            compare(listed()[3], "sun3")
            compare(entry("sortByCurrency").asc, false)

            entry("sortByName").clicked()
            compare(screen.sortAsc, false)
            compare(screen.sortRole, "itemName")
            compare(entry("sortByName").active, true)
            compare(entry("sortByCurrency").active, false)
            compare(TSSettings.readSetting("AppSettings.sortNFTBy", TSInfo.ST_String), "sortByName")
            compare(listed(), ["sun3", "02", "01", "04"])

            // The icon column's empty key: no mark, the key stored, the
            // order kept, also after the next show.
            dw.sortSignal("", true)
            compare(entry("sortByName").active, false)
            compare(entry("sortByCurrency").active, false)
            compare(TSSettings.readSetting("AppSettings.sortNFTBy", TSInfo.ST_String), "")
            compare(listed(), ["sun3", "02", "01", "04"])
            screen.visible = false
            screen.visible = true
            compare(entry("sortByName").active, false)
            compare(entry("sortByCurrency").active, false)
            compare(screen.sortAsc, false)
            compare(listed(), ["sun3", "02", "01", "04"])
        }

        // List mode, stored; grouped by collection, stored: rows by
        // collection hash then name under headings, whatever the key.
        function test_listModeGrouped() {
            screen.visible = true
            const slider = items.viewSwitch
            slider.setView(1)
            compare(dw.windowType, TSDataView.DisplayWindowType.TSListView)
            compare(dw.delegateType, TSDataView.UseDelegateType.NFTListView)
            compare(TSSettings.readSetting("AppSettings.showListViewNFTs", TSInfo.ST_Bool), true)
            const group = items.groupButton
            tryCompare(group, "visible", true, 90000)
            compare(items.sortMenu.visible, false)
            click(group)
            compare(group.isSelected, true)
            compare(proxy.sortRoles, ["collectionHash", "itemName"])
            compare(dw.sectionVisible, true)
            compare(dw.sectionField, "collectionHash")
            compare(TSSettings.readSetting("AppSettings.groupNFTCollections", TSInfo.ST_Bool), true)
            compare(listed(), ["sun3", "04", "01", "02"])
            // A sort choice keeps the grouping's keys.
            dw.sortSignal("sortByCurrency", true)
            compare(proxy.sortRoles, ["collectionHash", "itemName"])
            // Shown again: the stored mode and grouping.
            screen.visible = false
            screen.visible = true
            compare(dw.windowType, TSDataView.DisplayWindowType.TSListView)
            compare(dw.sectionVisible, true)
            click(group)
            compare(group.isSelected, false)
            compare(dw.sectionVisible, false)
            compare(proxy.sortRoles, [screen.sortRole])
            compare(TSSettings.readSetting("AppSettings.groupNFTCollections", TSInfo.ST_Bool), false)
            slider.setView(0)
            compare(dw.windowType, TSDataView.DisplayWindowType.TSIconView)
            compare(TSSettings.readSetting("AppSettings.showListViewNFTs", TSInfo.ST_Bool), false)
        }

        // The preview of the NFT under the pointer, and its emptying.
        function test_preview() {
            screen.visible = true
            const image = items.previewImage
            const hint = items.previewHint
            compare(hint.visible, true)
            dw.selectNFT("07", "Cat 7", "qrc:/Common/Images/Pelko2.png", "Collection: Cats", true)
            compare(image.busy, true)
            compare(String(image.imageURL), "qrc:/Common/Images/Pelko2.png")
            compare(items.previewId.text, "07")
            compare(items.previewName.text, "Cat 7")
            compare(items.previewCollection.text, "Collection: Cats")
            compare(items.previewCollection.visible, true)
            compare(hint.visible, false)
            dw.selectNFT("", "", "", "Collection: Cats", false)
            compare(image.busy, false)
            compare(String(image.imageURL), "")
            compare(items.previewId.text, "")
            compare(items.previewName.text, "")
            compare(items.previewCollection.visible, false)
            compare(hint.visible, true)
            // A new filter empties the preview too.
            dw.selectNFT("07", "Cat 7", "qrc:/Common/Images/Pelko2.png", "Collection: Cats", false)
            screen.initDisplay(eth, "")
            compare(String(image.imageURL), "")
            compare(items.previewName.text, "")
        }

        // On a laptop's window (the root at 1366 / 1920, the screen as wide
        // as the unlocked frame leaves it beside the navigation) the NFTs'
        // area gives way to the preview at a larger zoom: the preview's
        // title, an NFT's name and its collection stand whole. At 1 the
        // area keeps its width.
        function test_previewAtZoom_data() {
            return [
                {tag: "1", zoom: 1, area: 762},
                {tag: "1.25", zoom: 1.25},
                {tag: "1.5", zoom: 1.5},
            ]
        }

        function test_previewAtZoom(data) {
            Globals.scaleRatio = 1366 / 1920
            Globals.pixelScaleFactor = data.zoom
            screen.width = (1920 - 240 * data.zoom - 60) * 0.9
            screen.visible = true
            dw.selectNFT("07", "Walk Punk #7", "qrc:/Common/Images/Pelko2.png", "Collection: Walk Punks", false)
            const area = findChild(screen, "dataArea")
            if (data.area !== undefined)
                fuzzyCompare(area.width, data.area, 0.001)
            const preview = findChild(screen, "preview")
            verify(preview.width >= 400 * data.zoom - 1, "the preview " + preview.width + " wide")
            for (const name of ["previewTitle", "previewName", "previewCollection"]) {
                const text = findChild(screen, name)
                verify(!text.truncated, name + " elided: " + text.text)
                verify(text.contentWidth <= text.width, name + " " + text.contentWidth + " wide in " + text.width)
            }
            verify(area.x + area.width <= preview.mapToItem(screen, 0, 0).x, "the NFTs' area under the preview")
        }

        // NFT and collection names from outside show as written in the
        // preview, and nothing in them is fetched.
        function test_hostileNames_data() {
            return [
                {tag: "image", text: "<img src=\"https://evil.test/x.png\">"},
                {tag: "link", text: "<a href=\"https://evil.test/\">click</a>"},
                {tag: "markdown link", text: "[x](https://evil.test/)"}
            ]
        }

        function test_hostileNames(data) {
            screen.visible = true
            TSNFTs.setRows([{walletType: eth, collectionHash: "c0ffee", collectionName: data.text,
                             itemOwner: "0xAAAA1111", itemTokenId: data.text, itemName: data.text, itemImageUrl: ""}])
            screen.initDisplay(-1, "")
            dw.selectNFT(data.text, data.text, "qrc:/Common/Images/Pelko2.png", "Collection: " + data.text, false)
            for (const name of ["previewName", "previewId", "previewCollection"]) {
                const cell = findChild(screen, name)
                compare(cell.textFormat, Text.PlainText, name)
                verify(cell.text.indexOf(data.text) >= 0, name)
            }
            TestSupport.waitForFrame(screen)
            compare(TestSupport.networkRequests().filter(function (r) { return r.indexOf("evil.test") >= 0 }), [])
        }
    }
}
