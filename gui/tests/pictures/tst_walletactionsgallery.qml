import QtQuick
import QtQuick.Window
import QtTest
import com.quennic.tessaro 1.0
import harness

// The wallet actions' popups as the user sees them: a copy refused for a
// network that holds the address, the name popup, the import question, and
// signing with a Bitcoin and a Cardano wallet with the Cardano result.
Item {
    id: top
    width: 200
    height: 100

    PopupFrame {
        id: frame
        width: 1000
        height: 760
    }

    Component {
        id: copyComponent
        PopupCopyToType { property int shownCount: 0; transitionDelayMs: 40; onFullyShown: ++shownCount }
    }
    Component {
        id: editComponent
        PopupEditWalletUserData { property int shownCount: 0; transitionDelayMs: 40; onFullyShown: ++shownCount }
    }
    Component {
        id: choiceComponent
        PopupImportChoice { property int shownCount: 0; transitionDelayMs: 40; onFullyShown: ++shownCount }
    }
    Component {
        id: signComponent
        PopupSignMessage { property int shownCount: 0; transitionDelayMs: 40; onFullyShown: ++shownCount }
    }
    Component {
        id: resultComponent
        PopupSignMessageResult { property int shownCount: 0; transitionDelayMs: 40; onFullyShown: ++shownCount }
    }
    Component {
        id: valueComponent
        TSValue {}
    }

    GalleryCase {
        id: gallery
        name: "WalletActionsGallery"

        function amount(text) {
            return valueComponent.createObject(gallery, {stringMultiplied: text}).number
        }

        function currency(type, name, ticker) {
            return {type: type, parentType: type, name: name, shortName: ticker, fontTicker: ticker.toLowerCase(),
                    multiplier: amount("100000000"), baseType: TSApplication.baseType(type), hasParent: false,
                    isEnabled: true, favorite: false, availableCustomTypes: []}
        }

        function initTestCase() {
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("dark"))
            TSCurrencies.setRows([currency(TSInfo.WT_bitCoin, "Bitcoin", "BTC"),
                                  currency(TSInfo.WT_ethereum, "Ethereum", "ETH"),
                                  currency(TSInfo.WT_polygon, "Polygon", "POL"),
                                  currency(TSInfo.WT_cardano, "Cardano", "ADA")])
            TSWallets.setRows([{walletType: TSInfo.WT_polygon, publicAddress: "5aaeb6053f3e94c9b9a09f33669435e7ef1beaed",
                                allAddressesRole: [{address: "5aaeb6053f3e94c9b9a09f33669435e7ef1beaed", type: 0}]}])
            TSWallets.setAddressForm(TSInfo.AT_PKH, "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH")
            TSWallets.setAddressForm(TSInfo.AT_PSH, "3J98t1WpEZ73CNmQviecrnyiWrnqRhWNLy")
            TSWallets.setAddressForm(TSInfo.AT_P2WPKH, "bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq")
            TSWallets.setAddressForm(TSInfo.AT_CardanoShelley,
                                     "addr1qx2fxv2umyhttkxyxp8x0dlpdt3k6cwng5pxj3jhsydzer3n0d3vllmyqwsx5wktcd8cc3sq835lu7drv2xwl2wywfgse35a3x")
            TSWallets.setAddressForm(TSInfo.AT_CardanoShelleyJustStake,
                                     "stake1uyehkck0lajq8gr28t9uxnuvgcqrc6070x3k9r8048z8y5gh6ffgw")
            Globals.selectedDevice = 4
            frame.reset()
            frame.activate()
            frame.made = [frame.host.add(copyComponent, "copyToType"), frame.host.add(editComponent, "editWalletUserData"),
                          frame.host.add(choiceComponent, "importChoice"), frame.host.add(signComponent, "signMessage"),
                          frame.host.add(resultComponent, "signMessageResult")]
        }

        function cleanupTestCase() {
            parkMouse(frame.contentItem)
            frame.clear()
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

        function test_a_copyRefused() {
            Globals.selectWallet(TSInfo.WT_ethereum, true, true)
            const popup = open(0, "copyToType", {query: {publicAddress: "5aaeb6053f3e94c9b9a09f33669435e7ef1beaed",
                                                         walletName: "Ether"}})
            const combo = findChild(popup, "walletsList")
            tryVerify(function () { return combo.numberOfItems() === 1 }, 90000)
            combo.activated(0)
            const image = shoot("walletactions-copy-refused")
            verify(areaHas(image, frame.contentItem, findChild(popup, "note"), Colors.yellow, 0.15), "the yellow refusal")
            close(popup)
        }

        // A custom network's name whose override is never closed: the note
        // reads forwards after the name.
        function test_a_copyOverride() {
            const override = "\ud83d\ude80 \u0634\u0628\u0643\u0629 \u202eKROWTEN"
            TSCurrencies.setRows([currency(TSInfo.WT_bitCoin, "Bitcoin", "BTC"),
                                  currency(TSInfo.WT_ethereum, "Ethereum", "ETH"),
                                  currency(TSInfo.WT_ethCustom, override, "RKT"),
                                  currency(TSInfo.WT_cardano, "Cardano", "ADA")])
            try {
                Globals.selectWallet(TSInfo.WT_ethereum, true, true)
                const popup = open(0, "copyToType", {query: {publicAddress: "5aaeb6053f3e94c9b9a09f33669435e7ef1beaed",
                                                             walletName: "Ether"}})
                const combo = findChild(popup, "walletsList")
                tryVerify(function () { return combo.numberOfItems() === 1 }, 90000)
                combo.activated(0)
                compare(findChild(popup, "note").text, "New \u2068" + override
                        + "\u2069 wallet will be created with the same password, pin and private key.")
                shoot("walletactions-copy-override")
                close(popup)
            } finally {
                TSCurrencies.setRows([currency(TSInfo.WT_bitCoin, "Bitcoin", "BTC"),
                                      currency(TSInfo.WT_ethereum, "Ethereum", "ETH"),
                                      currency(TSInfo.WT_polygon, "Polygon", "POL"),
                                      currency(TSInfo.WT_cardano, "Cardano", "ADA")])
            }
        }

        // A pasted name with a bell: the line names the control in red.
        function test_b_renameControl() {
            const popup = open(1, "editWalletUserData", {queryAddress: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH",
                                                         queryString: ""})
            const field = findChild(findChild(popup, "nameField"), "searchField")
            field.forceActiveFocus()
            TSApplication.clipboard = "a\u0007b\u0001c"
            field.paste()
            const line = findChild(popup, "nameRoom")
            compare(line.text, "A name cannot hold the control character U+0007.")
            const image = shoot("walletactions-rename-control")
            verify(areaHas(image, frame.contentItem, findChild(line, "line"), Colors.red, 0.05), "the red line")
            close(popup)
        }

        function test_b_rename() {
            const popup = open(1, "editWalletUserData", {queryAddress: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH",
                                                         queryString: "Savings"})
            const image = shoot("walletactions-rename")
            verify(areaHas(image, frame.contentItem, findChild(popup, "addressLine"), Colors.textlowkey, 0.15),
                   "the address line")
            close(popup)
        }

        // A paste beyond the device's 32 bytes: the field keeps nothing, the
        // line under it says why in red and Update is off.
        function test_b_renameRefused() {
            const popup = open(1, "editWalletUserData", {queryAddress: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH",
                                                         queryString: ""})
            const field = findChild(findChild(popup, "nameField"), "searchField")
            field.forceActiveFocus()
            TSApplication.clipboard = "\u0421\u0431\u0435\u0440\u0435\u0436\u0435\u043d\u0438\u044f \u0441\u0435\u043c\u044c\u0438 2026"
            field.paste()
            const line = findChild(popup, "nameRoom")
            verify(line.visible)
            const image = shoot("walletactions-rename-refused")
            verify(areaHas(image, frame.contentItem, findChild(line, "line"), Colors.red, 0.05), "the red line")
            verify(findChild(findChild(popup, "updateButton"), "actionButton").btnDisabled)
            close(popup)
        }

        function test_c_importChoice() {
            const popup = open(2, "importChoice", {})
            const image = shoot("walletactions-import-choice")
            verify(areaHas(image, frame.contentItem, findChild(popup, "rawIndicator"), Colors.red, 0.15), "the red badge")
            verify(areaHas(image, frame.contentItem, findChild(popup, "transferIndicator"), Colors.green, 0.15),
                   "the green badge")
            close(popup)
        }

        function test_d_signBitcoin() {
            Globals.selectWallet(TSInfo.WT_bitCoin, true, true)
            const popup = open(3, "signMessage", {queryAddress: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH"})
            findChild(popup, "messageField").text = "I own this wallet."
            const image = shoot("walletactions-sign-bitcoin")
            verify(areaHas(image, frame.contentItem, findChild(popup, "messageBox"), Colors.darkInputBG, 0.05),
                   "the message box")
            close(popup)
        }

        // The keyboard on the icons of a form: the help at the popup's top
        // right, the paste over the empty message, then the rename's paste
        // in its field, each with its ring.
        function test_d_signIconsByKeys() {
            Globals.selectWallet(TSInfo.WT_bitCoin, true, true)
            TSApplication.clipboard = "I own this wallet."
            tryCompare(TSApplication, "clipboard", "I own this wallet.", 90000)
            const popup = open(3, "signMessage", {queryAddress: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH",
                                                  contextualHelpUrl: "https://example.com/help"})
            frame.requestActivate()
            tryVerify(function () { return frame.active }, 90000)
            const shots = [[findChild(popup, "helpArea"), "walletactions-sign-help-keyboard"],
                           [findChild(popup, "pasteClick"), "walletactions-sign-paste-keyboard"]]
            for (const [area, name] of shots) {
                verify(area.visible, name)
                area.forceActiveFocus(Qt.TabFocusReason)
                const ring = findChild(area, "focusRing")
                tryVerify(function () { return ring.visible }, 90000)
                const image = shoot(name)
                verify(areaHas(image, frame.contentItem, ring, Colors.white, 0.1), "the ring of " + name)
            }
            close(popup)
            const rename = open(1, "editWalletUserData", {queryAddress: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH",
                                                          queryString: "Savings"})
            const paste = findChild(findChild(rename, "nameField"), "pasteMouse")
            paste.forceActiveFocus(Qt.TabFocusReason)
            const ring = findChild(paste, "focusRing")
            tryVerify(function () { return ring.visible }, 90000)
            const image = shoot("walletactions-rename-paste-keyboard")
            verify(areaHas(image, frame.contentItem, ring, Colors.white, 0.1), "the ring of the rename's paste")
            close(rename)
            TSApplication.clipboard = ""
        }

        function test_e_signCardano() {
            Globals.selectWallet(TSInfo.WT_cardano, true, true)
            const popup = open(3, "signMessage", {queryAddress: "addr1"})
            const combo = findChild(popup, "typeSelector")
            tryCompare(combo, "displayText", "Cardano Shelly", 90000)
            combo.popup.open()
            const image = shoot("walletactions-sign-cardano")
            // Each type whole beside its address, which is 13 pixels (at
            // 14 it cut "Cardano Shelly" short).
            for (let i = 0; i < 2; ++i) {
                const entry = combo.popup.contentItem.itemAtIndex(i)
                const second = findChild(entry, "entryText2")
                compare(second.font.pixelSize, 13)
                verify(second.text !== "" && !findChild(entry, "entryText").truncated,
                       findChild(entry, "entryText").text + " whole")
            }
            combo.popup.close()
            close(popup)
            const result = open(4, "signMessageResult", {query: {
                signature: "84a4012703e1f12bd3c0a1b2c3d4e5f60718293a4b5c6d7e8f90a1b2c3d4e5f60718293a4b5c6d7e8f90a1b2c3d4e5f607182",
                pubKey: "d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a"}})
            const shot = shoot("walletactions-sign-result")
            verify(areaHas(shot, frame.contentItem, findChild(result, "signatureText"), Colors.disabled, 0.15),
                   "the signature text")
            close(result)
        }
    }
}
