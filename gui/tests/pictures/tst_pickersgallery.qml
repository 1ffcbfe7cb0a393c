import QtQuick
import QtQuick.Window
import QtTest
import com.quennic.tessaro 1.0
import harness

// The pickers as the user sees them: the currency picker open on its list,
// the wallet picker with a refused empty wallet, and the offers on the
// Exchange tab (a target, an offer chosen, the agreement) and on Buy.
Item {
    id: top
    width: 200
    height: 100

    PopupFrame {
        id: frame
        width: 1000
        height: 800
    }

    Component {
        id: currencyComponent
        PopupCurrencySelect { property int shownCount: 0; transitionDelayMs: 40; onFullyShown: ++shownCount }
    }
    Component {
        id: walletComponent
        PopupWalletSelect { property int shownCount: 0; transitionDelayMs: 40; onFullyShown: ++shownCount }
    }
    Component {
        id: offersComponent
        PopupExchangeSelect { property int shownCount: 0; transitionDelayMs: 40; onFullyShown: ++shownCount }
    }
    Component {
        id: valueComponent
        TSValue {}
    }

    GalleryCase {
        id: gallery
        name: "PickersGallery"

        property var offers: null

        function amount(text) {
            return valueComponent.createObject(gallery, {stringMultiplied: text}).number
        }

        function currency(type, parent, name, parentName, ticker, multiplier, total) {
            return {type: type, parentType: parent, name: name, parentName: type === parent ? "" : parentName,
                    shortName: ticker,
                    fontTicker: ticker.toLowerCase(), multiplier: amount(multiplier), isEnabled: true,
                    isRemoved: false, used: true, totalAvailableAmount: amount(total),
                    minAccountBalance: amount("0"), availableCustomTypes: [], exchangeData: gallery.offers}
        }

        function offer(i, values) {
            const r = {toAddress: "t" + i, toType: TSInfo.WT_ethereum, toName: "Ethereum", value: "1000000000000000000",
                       minAmount: "100000", maxAmount: "100000000", exchangeId: "", exchangeName: "Provider",
                       offerType: TSInfo.EOT_Floating, direction: TSInfo.ED_Sell, exchangeSigType: 0}
            for (const key in values)
                r[key] = values[key]
            return r
        }

        function initTestCase() {
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("dark"))
            AppSettings.animationSpeedMultiplier = 0
            offers = TestSupport.exchangeData([
                offer(1, {exchangeName: "Swift Swap", value: "25100000000000000000", offerType: TSInfo.EOT_Fixed}),
                offer(2, {exchangeName: "Coin Bridge", value: "24870000000000000000"}),
                offer(3, {exchangeName: "Rate House", value: "24500000000000000000"}),
                offer(4, {toType: TSInfo.WT_cardano, toName: "Cardano", value: "160000000000"}),
                offer(5, {direction: TSInfo.ED_Buy, toType: 0x1FE0000, toName: "EUR", value: "1650",
                          exchangeName: "Card Shop", offerType: TSInfo.EOT_Fixed, valueFiatType: TSInfo.FT_Euro}),
                offer(6, {direction: TSInfo.ED_Buy, toType: 0x1FE0001, toName: "USD", value: "1600",
                          exchangeName: "Dollar Desk", valueFiatType: TSInfo.FT_Euro})
            ], gallery)
            TSCurrencies.numericRoles = ["totalAvailableAmount", "type", "parentType"]
            TSCurrencies.setRows([
                currency(TSInfo.WT_bitCoin, TSInfo.WT_bitCoin, "Bitcoin", "Bitcoin", "BTC", "100000000", "150000000"),
                currency(TSInfo.WT_ethereum, TSInfo.WT_ethereum, "Ethereum", "Ethereum", "ETH", "1000000000000000000", "2"),
                currency(0x23000001, TSInfo.WT_ethereum, "Tether", "Ethereum", "USDT", "1000000", "42000000"),
                currency(TSInfo.WT_cardano, TSInfo.WT_cardano, "Cardano", "Cardano", "ADA", "1000000", "0"),
                currency(TSInfo.WT_solana, TSInfo.WT_solana, "Solana", "Solana", "SOL", "1000000000", "3500000000")
            ])
            TSWallets.setRows(wallets("Savings"))
            Globals.selectedDevice = 4
            Globals.activeView = "portfolio"
            frame.reset()
            frame.activate()
            frame.made = [frame.host.add(currencyComponent, "currencySelect"),
                          frame.host.add(walletComponent, "walletSelect"),
                          frame.host.add(offersComponent, "exchangeSelect")]
            Globals.selectWallet(TSInfo.WT_bitCoin, true, true)
        }

        // Two Bitcoin wallets, the first named `name`, the second unnamed
        // and empty.
        function wallets(name) {
            return [
                {walletType: TSInfo.WT_bitCoin, publicAddress: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH",
                 displayName: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH", userData: name,
                 availableAmount: amount("150000000"), fullAmount: amount("150000000"), hidden: false,
                 allAddressesRole: []},
                {walletType: TSInfo.WT_bitCoin, publicAddress: "bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq",
                 displayName: "bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq", userData: "",
                 availableAmount: amount("0"), fullAmount: amount("0"), hidden: false, allAddressesRole: []}
            ]
        }

        function cleanupTestCase() {
            parkMouse(frame.contentItem)
            frame.clear()
            Globals.activeView = ""
        }

        function shoot(name) {
            parkMouse(frame.contentItem)
            TestSupport.waitForFrame(frame.contentItem)
            const image = grabImage(frame.contentItem)
            keep(image, name)
            return image
        }

        function open(index, id, config) {
            const popup = frame.made[index]
            const before = popup.shownCount
            Globals.popupGeneric(id, config)
            tryCompare(popup, "shownCount", before + 1, 90000)
            tryVerify(function () { return Globals.allowAnyTSButtons }, 90000)
            return popup
        }

        function close(popup) {
            popup.hide(null, true)
            tryCompare(popup, "state", "Hidden", 90000)
            tryVerify(function () { return !Globals.popupActive && Globals.allowAnyTSButtons }, 90000)
        }

        function entryIndex(combo, text) {
            for (let i = 0; i < combo.numberOfItems(); ++i) {
                if (combo.__elementAt(i)[combo.textRole] === text)
                    return i
            }
            return -1
        }

        function test_a_currencies() {
            const popup = open(0, "currencySelect", {query: {from: "menuSend"}})
            const combo = findChild(popup, "currencyList")
            tryVerify(function () { return combo.numberOfItems() === 4 }, 90000)
            const closed = shoot("pickers-currency")
            verify(areaHas(closed, frame.contentItem, findChild(popup, "popupTitle"), Colors.highlightText, 0.05),
                   "the title")
            verify(areaHas(closed, frame.contentItem, combo, Colors.darkInputBG, 0.3), "the dark field")
            combo.popup.open()
            tryVerify(function () { return combo.popup.opened }, 90000)
            const opened = shoot("pickers-currency-open")
            combo.popup.close()
            tryVerify(function () { return !combo.popup.visible }, 90000)
            close(popup)
        }

        function test_c_walletRefused() {
            const popup = open(1, "walletSelect", {query: {from: "menuSend"}})
            const combo = findChild(popup, "walletsList")
            tryVerify(function () { return combo.numberOfItems() === 2 }, 90000)
            combo.activated(entryIndex(combo, "bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq"))
            const image = shoot("pickers-wallet-refused")
            verify(areaHas(image, frame.contentItem, findChild(popup, "warn"), Colors.red, 0.1), "the red warning")
            close(popup)
        }

        function test_d_offersExchange() {
            // Offscreen, the software renderer's grab can keep the offers as
            // they were before the choice; the run on a display checks it.
            if (GraphicsInfo.api === GraphicsInfo.Software)
                skip("the chosen offer can grab stale on the software renderer")
            const popup = open(2, "exchangeSelect", {queryAddress: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH",
                                                     queryAmount: "150000000", query: {userData: "Savings"}})
            const combo = findChild(popup, "currencyList")
            tryVerify(function () { return combo.numberOfItems() === 2 }, 90000)
            combo.activated(entryIndex(combo, "Ethereum"))
            const list = findChild(popup, "repeater")
            tryVerify(function () { return list.count === 3 && list.itemAtIndex(0) !== null }, 90000)
            list.currentIndex = 0
            findChild(popup, "agreed").checked = true
            // The list grows to its rows' height in an animation: grabbed
            // again until the chosen row is drawn in full.
            let image = null
            tryVerify(function () {
                image = shoot("pickers-offers-exchange")
                return areaHas(image, frame.contentItem, list.itemAtIndex(0), Colors.exchangeRowBGSelected, 0.01)
            }, 90000, "the chosen offer's border")
            verify(areaHas(image, frame.contentItem, findChild(popup, "exchangeTabButton"), Colors.menuMouseHover, 0.1),
                   "the selected tab")
            close(popup)
        }

        function test_e_offersBuy() {
            // Offscreen, the software renderer's grab of a popup shown a second
            // time still holds its first showing; the run on a display draws
            // and checks this picture.
            if (GraphicsInfo.api === GraphicsInfo.Software)
                skip("a popup shown again grabs stale on the software renderer")
            const popup = open(2, "exchangeSelect", {queryAddress: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH",
                                                     queryAmount: "150000000",
                                                     query: {userData: "Savings", forceBuy: true}})
            const list = findChild(popup, "repeater")
            tryVerify(function () { return list.count === 2 && list.itemAtIndex(1) !== null }, 90000)
            const image = shoot("pickers-offers-buy")
            verify(areaHas(image, frame.contentItem, findChild(popup, "buyTab"), Colors.menuMouseHover, 0.1),
                   "the Buy tab")
            verify(areaHas(image, frame.contentItem, list.itemAtIndex(0), Colors.searchBarBorder, 0.01),
                   "an offer's border")
            // The Exchange tab with the keyboard, its ring inside the pill.
            frame.requestActivate()
            tryVerify(function () { return frame.active }, 90000)
            const exchangeTab = findChild(popup, "exchangeTabButton")
            exchangeTab.forceActiveFocus(Qt.TabFocusReason)
            tryVerify(function () { return findChild(exchangeTab, "focusRing").visible }, 90000)
            shoot("pickers-offers-buy-keyboard")
            exchangeTab.focus = false
            close(popup)
        }

        // At 1366 x 768 the popups and their lists are scaled to 0.71: an
        // offer's rate and kind and a listed wallet's address still read as
        // written (thin strokes dropped out, an 8 read 0).
        function test_g_smallWindow() {
            if (GraphicsInfo.api === GraphicsInfo.Software)
                skip("a popup shown again grabs stale on the software renderer")
            frame.width = 1366
            frame.height = 768
            frame.host.scaler.scale = Math.min(1, 768 / 900, 1366 / 1920)
            const popup = open(2, "exchangeSelect", {queryAddress: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH",
                                                     queryAmount: "150000000", query: {userData: "Savings"}})
            const combo = findChild(popup, "currencyList")
            tryVerify(function () { return combo.numberOfItems() === 2 }, 90000)
            combo.activated(entryIndex(combo, "Ethereum"))
            const list = findChild(popup, "repeater")
            tryVerify(function () { return list.count === 3 && list.itemAtIndex(0) !== null }, 90000)
            const rate = findChild(list.itemAtIndex(0), "rateText")
            let image = shoot("pickers-offers-1366")
            compare(readText(image, frame.contentItem, rate, "0123456789.=ABCDEFGHIJKLMNOPQRSTUVWXYZ"),
                    [rate.text.replace(/\s/g, "")])
            // And the offer's kind beside it, the word alone.
            for (let i = 0; i < 2; ++i) {
                const kind = findChild(list.itemAtIndex(i), "offerTypeLabel")
                compare(readContent(image, frame.contentItem, kind, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"), [kind.text])
            }
            close(popup)
            const wallets = open(1, "walletSelect", {query: {from: "menuSend"}})
            const walletList = findChild(wallets, "walletsList")
            tryVerify(function () { return walletList.numberOfItems() === 2 }, 90000)
            walletList.popup.open()
            tryVerify(function () { return walletList.popup.opened }, 90000)
            let entry = null
            tryVerify(function () { return (entry = walletList.popup.contentItem.itemAtIndex(0)) !== null }, 90000)
            image = shoot("pickers-wallets-1366")
            compare(readText(image, frame.contentItem, findChild(entry, "entryText"),
                             "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"), ["Savings"])
            // The entry's second line, the wallet's amount, at 13 pixels
            // beside the name's 14, whole, the name not cut for it, and on
            // the list's ground in every theme (11 pixels were drawn 8 high).
            const second = findChild(entry, "entryText2")
            compare(second.font.pixelSize, 13)
            verify(!findChild(entry, "entryText").truncated, "the name whole")
            verify(second.text !== "" && second.mapToItem(entry, second.width, 0).x <= entry.width, second.text)
            // Its digits: the reader runs the point of "1.5" into the 1's
            // foot, as Montserrat draws them, at 13 and 14 pixels alike.
            compare(readText(image, frame.contentItem, second, "0123456789.,BTC")
                    .map(function (l) { return l.replace(/[.,]/g, "") }),
                    [second.text.replace(/[\s.,]/g, "")])
            const ground = walletList.popup.background.children[0]
            for (const theme of ["dark", "light", "classic"]) {
                verify(TSThemes.selectKey(theme))
                const ratio = contrast(second.color, ground.color)
                verify(ratio >= 4.5, theme + ": " + ratio.toFixed(2) + " to 1")
            }
            verify(TSThemes.selectKey("dark"))
            walletList.popup.close()
            tryVerify(function () { return !walletList.popup.visible }, 90000)
            close(wallets)
            frame.host.scaler.scale = 1
            frame.width = 1000
            frame.height = 800
        }

        // A wallet whose name is longer than the picker's rows: cut short of
        // its amount in the open list, whole in the tooltip over its row.
        function test_f_walletLongName() {
            TSWallets.setRows(wallets("Savings for the house by the lake, the boat beside it and the garden behind it"))
            const popup = open(1, "walletSelect", {query: {from: "menuSend"}})
            const combo = findChild(popup, "walletsList")
            tryVerify(function () { return combo.numberOfItems() === 2 }, 90000)
            combo.popup.open()
            tryVerify(function () { return combo.popup.opened }, 90000)
            const list = combo.popup.contentItem
            const at = entryIndex(combo, "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH")
            let entry = null
            tryVerify(function () { return (entry = list.itemAtIndex(at)) !== null }, 90000)
            verify(findChild(entry, "entryText").truncated)
            mouseMove(entry, entry.width / 2, entry.height / 2)
            const tip = findChild(entry, "entryTooltip")
            tryCompare(tip, "visible", true, 90000)
            TestSupport.waitForFrame(frame.contentItem)
            const image = grabImage(frame.contentItem)
            keep(image, "pickers-wallet-longname")
            verify(areaHas(image, frame.contentItem, tip.background, Colors.toolTipBG, 0.05), "the tooltip drawn")
            const amountText = findChild(entry, "entryText2")
            verify(areaHas(image, frame.contentItem, amountText, amountText.color, 0.15), "the amount beside the cut name")
            combo.popup.close()
            tryVerify(function () { return !combo.popup.visible }, 90000)
            close(popup)
            TSWallets.setRows(wallets("Savings"))
        }
    }
}
