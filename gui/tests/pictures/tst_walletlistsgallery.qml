import QtQuick
import QtQuick.Window
import QtTest
import com.quennic.tessaro 1.0
import harness

// A gallery of the wallet screens on the dark theme: the wallet list panel
// with its shortcuts (the star lit) over three tiles, the full wallet list
// sorted by name and searched, and the new-wallet popup importing a key
// the check refused. With TS_SHOT_DIR set the pictures are kept.
Item {
    id: top
    width: 200
    height: 100

    Window {
        id: window
        width: 1380
        height: 560
        visible: true
        color: "#1b1e2b"

        Item {
            id: views
            anchors.fill: parent
            anchors.margins: 20

            AddressList {
                id: addressList
                height: parent.height
            }

            BigAddressList {
                id: bigAddressList
                width: parent.width
                height: parent.height - 200
                visible: false
                parentList: addressList
            }
        }
    }

    PopupFrame {
        id: frame
        width: 900
        height: 720
    }

    Component {
        id: newWalletComponent
        PopupNewWallet {
            property int shownCount: 0
            transitionDelayMs: 40
            onFullyShown: ++shownCount
        }
    }

    Component {
        id: valueComponent
        TSValue {}
    }

    GalleryCase {
        id: gallery
        name: "WalletListsGallery"

        function amount(text) {
            return valueComponent.createObject(gallery, {stringMultiplied: text}).number
        }

        function wallet(address, name, sat, secure, hidden) {
            return {walletType: TSInfo.WT_bitCoin, publicAddress: address, displayName: address, userData: name,
                    hidden: !!hidden, secure: secure, availableAmount: amount(sat), fullAmount: amount(sat),
                    fullFiat: amount(sat), allAddressesRole: [{address: address, type: 0}], extraBalances: null,
                    domainNames: []}
        }

        function initTestCase() {
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("dark"))
            TSCurrencies.setRows([
                {type: TSInfo.WT_bitCoin, parentType: TSInfo.WT_bitCoin, name: "Bitcoin", shortName: "BTC",
                 fontTicker: "btc", multiplier: amount("100000000"), isEnabled: true, favorite: true,
                 availableCustomTypes: []}
            ])
            TSWallets.numericRoles = ["walletType", "fullAmount", "availableAmount", "fullFiat", "availableFiat"]
            TSWallets.setRows([
                wallet("1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH", "Savings", "150000000", true),
                wallet("1JwSSubhmg6iPtRjtyqhUYYH7bZg3Lfy1T", "Cold storage", "2500000000", true),
                wallet("1BoatSLRHtKNngkdXEeobR76b53LETtpyT", "Daily", "1200000", false),
                wallet("3J98t1WpEZ73CNmQviecrnyiWrnqRhWNLy", "Archive", "0", true, true)
            ])
            Globals.selectedDevice = 4
            Globals.selectWallet(TSInfo.WT_bitCoin, true, true)
            Globals.switchView = function (view) {}
        }

        function cleanupTestCase() {
            parkMouse(window.contentItem)
            window.visible = false
            frame.clear()
        }

        function shoot(item, name) {
            parkMouse(item)
            TestSupport.waitForFrame(item)
            const image = grabImage(item)
            keep(image, name)
            return image
        }

        function made(view, count) {
            const icon = view.windowType === TSDataView.DisplayWindowType.TSIconView
            const list = findChild(view, icon ? "gridview" : "tsList")
            const found = []
            tryVerify(function () {
                found.length = 0
                for (let i = 0; i < count; ++i) {
                    const cell = list.itemAtIndex(i)
                    const loader = cell ? findChild(cell, icon ? "delegateLoader" : "delegateLoaderListView") : null
                    if (!loader || !loader.item)
                        return false
                    found.push(loader.item)
                }
                return true
            }, 90000)
            if (icon)
                tryVerify(function () { return list.itemAtIndex(0).opacity === 1 }, 90000)
            return found
        }

        function test_a_panel() {
            const tiles = made(findChild(addressList, "dataArea"), 3)
            const image = shoot(window.contentItem, "walletlists-panel")
            verify(areaHas(image, window.contentItem, findChild(addressList, "favButton"), Colors.yellowBright, 0.15),
                   "the lit star")
            const add = findChild(addressList, "addButton")
            const inside = add.mapToItem(window.contentItem, 6, add.height / 2)
            probe(image, inside.x, inside.y, Colors.buttonBG, 0.05)
            const name = findChild(tiles[0], "name")
            verify(areaHas(image, window.contentItem, name, name.color, 0.15), "a tile's name")
        }

        function test_b_fullList() {
            addressList.visible = false
            bigAddressList.visible = true
            bigAddressList.sortDataBy("sortByDescription")
            const rows = made(findChild(bigAddressList, "dataView"), 4)
            compare(rows.map(function (r) { return r.walletDescription }), ["Archive", "Cold storage", "Daily", "Savings"])
            let image = shoot(window.contentItem, "walletlists-fulllist-sorted")
            verify(areaHas(image, window.contentItem, findChild(bigAddressList, "typeName"), Colors.highlightText, 0.15),
                   "the currency's name")
            // The name's column, sorted by, with the keyboard: its ring about
            // the title and the arrow.
            const nameHeader = findChild(findChild(bigAddressList, "dataView"), "header_2")
            click(findChild(nameHeader, "titleArea"))
            verify(nameHeader.active)
            window.requestActivate()
            tryVerify(function () { return window.active }, 90000)
            nameHeader.forceActiveFocus(Qt.TabFocusReason)
            const headerRing = findChild(nameHeader, "focusRing")
            tryVerify(function () { return headerRing.visible && findChild(nameHeader, "arrow").status === Image.Ready },
                      90000)
            image = shoot(window.contentItem, "walletlists-fulllist-header-keyboard")
            verify(areaHas(image, window.contentItem, headerRing, Colors.white, 0.1), "the header's ring")
            nameHeader.focus = false
            // A pattern: the names that begin with C or D.
            const field = findChild(bigAddressList, "search")
            field.changeValueTo("^[cd]")
            tryVerify(function () { return bigAddressList.filteredWallets.rowCount() === 2 }, 90000)
            const found = made(findChild(bigAddressList, "dataView"), 2)
            // A search sorts by address, then name.
            compare(found.map(function (r) { return r.walletDescription }), ["Daily", "Cold storage"])
            image = shoot(window.contentItem, "walletlists-fulllist-searched")
            verify(areaHas(image, window.contentItem, field, Colors.darkInputBG, 0.05), "the search field")
            // Then the search's clear icon with the keyboard.
            const clear = findChild(field, "xCharMouse")
            clear.forceActiveFocus(Qt.TabFocusReason)
            const clearRing = findChild(clear, "focusRing")
            tryVerify(function () { return clearRing.visible }, 90000)
            image = shoot(window.contentItem, "walletlists-fulllist-search-clear-keyboard")
            verify(areaHas(image, window.contentItem, clearRing, Colors.white, 0.1), "the clear icon's ring")
            clear.focus = false
        }

        function test_c_importPopup() {
            frame.reset()
            frame.activate()
            const popup = frame.host.add(newWalletComponent, "newWallet")
            frame.made = [popup]
            AppSettings.advancedMode = true
            TSApplication.setInvalidInputs(["5Hnot-a-key"])
            Globals.popupNewWallet(false, false, {query: {walletType: TSInfo.WT_bitCoin},
                                                  contextualHelpUrl: MakerConfig.passwordLengthPage})
            tryCompare(popup, "shownCount", 1, 90000)
            tryVerify(function () { return Globals.allowAnyTSButtons }, 90000)
            const advanced = findChild(popup, "advancedText")
            click(advanced)
            findChild(popup, "manualMode").checked = true
            findChild(popup, "descriptionField").changeValueTo("Paper wallet")
            findChild(popup, "privateKeyField").changeValueTo("5Hnot-a-key")
            tryCompare(findChild(popup, "addNewQuorle"), "btnDisabled", true, 90000)
            const image = shoot(frame.contentItem, "walletlists-import-popup")
            compare(findChild(popup, "title").titleText, "Import Bitcoin private key")
            verify(areaHas(image, frame.contentItem, findChild(findChild(popup, "label1"), "caption"), Colors.red, 0.2),
                   "the key's error")
            verify(areaHas(image, frame.contentItem, findChild(popup, "notice"), Colors.yellow, 0.15), "the notice")
            // A description of 36 bytes for the device's 32: told under the
            // row, across the form.
            findChild(popup, "descriptionField").changeValueTo(
                "\u0421\u0431\u0435\u0440\u0435\u0436\u0435\u043d\u0438\u044f \u0441\u0435\u043c\u044c\u0438 2026")
            const room = findChild(popup, "descriptionRoom")
            tryVerify(function () { return room.visible && room.width > 0 }, 90000)
            const longName = shoot(frame.contentItem, "walletlists-import-popup-long-name")
            verify(areaHas(longName, frame.contentItem, findChild(room, "line"), Colors.red, 0.05), "the name's line")
            AppSettings.advancedMode = false
        }
    }
}
