import QtQuick
import QtQuick.Window
import QtTest
import com.quennic.tessaro 1.0
import harness

// A gallery of the custom tokens and show/hide pages on the dark theme, on
// the doubles: an ERC-20 token being added after its lookup (the fields
// filled and locked, the status line), the warning on a deprecated token
// (the registry's real confirmation), and the show/hide page with a
// search. With TS_SHOT_DIR set the pictures are kept.
Item {
    id: top
    width: 200
    height: 100

    // The main window: the page on the popup host's screen, so that the
    // real confirmation draws over it and blurs it.
    PopupFrame {
        id: window
        width: 1100
        height: 860
        color: Colors.settingsRightPanelBG
    }

    Component {
        id: groundComponent
        Rectangle {
            anchors.fill: parent
            color: Colors.settingsRightPanelBG
            radius: 20
        }
    }

    Component {
        id: confirmComponent
        PopupConfirmGeneric {}
    }

    Component {
        id: pageComponent
        TSCustomTokens {}
    }

    Component {
        id: showHideComponent
        TSShowHideCurrency { anchors.fill: parent }
    }

    GalleryCase {
        id: testCase
        name: "CustomTokensGallery"

        property var page: null
        property var holder: null

        function currency(type, parentType, name, group, extra) {
            const row = {type: type, parentType: parentType, name: name, shortName: name.substring(0, 3).toUpperCase(),
                         parentName: "Ethereum", group: group, customType: 0, currencyAddress: "",
                         decimalPlaces: 18, availableCustomTypes: [], isEnabled: true, used: true, newEnabled: true,
                         childrenNewEnabled: false}
            for (const key in extra || {})
                row[key] = extra[key]
            row.groupName = "A" + String.fromCharCode(row.group) + row.name
            return row
        }

        function part(name, within) {
            const found = findChild(within || page, name)
            verify(found, "no " + name)
            return found
        }

        function at(item) {
            return item.mapToItem(window.contentItem, 0, 0)
        }

        function initTestCase() {
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("dark"))
            TSCurrencies.numericRoles = ["type", "parentType", "customType", "group"]
            TSCurrencies.setRows([
                currency(TSInfo.WT_bitCoin, TSInfo.WT_bitCoin, "Bitcoin", TSInfo.WG_Base, {parentName: "Bitcoin"}),
                currency(TSInfo.WT_ethereum, TSInfo.WT_ethereum, "Ethereum", TSInfo.WG_Base,
                         {availableCustomTypes: [TSInfo.CCT_Erc20], childrenNewEnabled: true}),
                currency(TSInfo.WT_polygon, TSInfo.WT_polygon, "Polygon", TSInfo.WG_Base,
                         {parentName: "Polygon", availableCustomTypes: [TSInfo.CCT_Erc20], isEnabled: false,
                          newEnabled: false}),
                currency(0x21000001, TSInfo.WT_ethereum, "Tether USD", TSInfo.WG_Token,
                         {customType: TSInfo.CCT_Erc20}),
                currency(0x23000011, TSInfo.WT_ethereum, "Dai Stablecoin", TSInfo.WG_EthCustom,
                         {customType: TSInfo.CCT_Erc20, currencyAddress: "6b175474e89094c44da98b954eedeac495271d0f"}),
                currency(0x23000012, TSInfo.WT_ethereum, "Uniswap", TSInfo.WG_EthCustom,
                         {customType: TSInfo.CCT_Erc20, isEnabled: false, newEnabled: false}),
                currency(0x23002001, TSInfo.WT_polygon, "Pol token", TSInfo.WG_PolygonCustom,
                         {parentName: "Polygon", customType: TSInfo.CCT_Erc20, isEnabled: false, newEnabled: false})
            ])
            window.reset()
            holder = groundComponent.createObject(window.host.screen)
            window.made = [window.host.add(confirmComponent, "confirm")]
            page = pageComponent.createObject(holder)
            verify(page)
            // Past the late reset.
            tryVerify(function () {
                const timers = part("lateNetworks").data
                for (let i = 0; i < timers.length; ++i)
                    if (timers[i].running === true)
                        return false
                return true
            }, 90000)
        }

        function cleanupTestCase() {
            parkMouse(window.contentItem)
            if (page)
                page.destroy()
            window.clear()
            window.visible = false
        }

        function shot(name, item) {
            const target = item || window.contentItem
            parkMouse(target)
            TestSupport.waitForFrame(target)
            const image = grabImage(target)
            keep(image, name)
            return image
        }

        function pickEthereum() {
            const model = part("customNetworksList")
            for (let i = 0; i < model.count; ++i) {
                if (model.get(i).name === "Ethereum")
                    part("TYPEOFNETWORK").activated(part("TYPEOFNETWORK").__positionOfRow(i))
            }
        }

        function lookUp(record) {
            const before = TSCurrencies.callsOf("tokenSearch").length
            part("contractAddressField").value = "0x6b175474e89094c44da98b954eedeac495271d0f"
            tryVerify(function () { return TSCurrencies.callsOf("tokenSearch").length === before + 1 }, 90000)
            TSCurrencies.answerTokenSearch(TSInfo.EC_NO_ERROR, TSInfo.WT_ethereum, TSInfo.CCT_Erc20, [record])
        }

        // An ERC-20 token after its lookup: filled, locked, Save on.
        function test_a_adding() {
            pickEthereum()
            part("CURRENTTOKEN").activated(0)
            tryCompare(part("animatedDrawer"), "opacity", 1, 90000)
            lookUp({supported: true, name: "Maker", shortName: "MKR", decimals: 18, isDeprecated: false})
            compare(part("contractInfoLabel").text, "The following information was auto-obtained from the blockchain:")
            const image = shot("customtokens-adding")
            const save = part("saveToken")
            const s = at(save)
            probe(image, s.x + 20, s.y + 12, Colors.menuMouseHover, 0.08)
            verify(areaHas(image, window.contentItem, part("editingNote"), Colors.highlightText, 0.15))
            verify(areaHas(image, window.contentItem, part("contractInfoLabel"), Colors.white, 0.2))
            verify(!part("fullNameField").enabled)
        }

        // The warning on a deprecated token, over the filled form.
        function test_b_deprecated() {
            part("resetBotton").clicked()
            pickEthereum()
            part("CURRENTTOKEN").activated(0)
            tryCompare(part("animatedDrawer"), "opacity", 1, 90000)
            lookUp({supported: true, name: "Old token", shortName: "OLD", decimals: 8, isDeprecated: true})
            const popup = Globals.popups["confirm"]
            tryVerify(function () { return popup.visible && popup.state === "Shown" }, 90000)
            // Past the confirmation's fade-in.
            tryVerify(function () { return popup.opacity === 1 }, 90000)
            const image = shot("customtokens-deprecated")
            const title = findChild(popup, "title")
            verify(areaHas(image, window.contentItem, title, Colors.white, 0.1) || title.text === "Token deprecated!")
            compare(popup.titleText, "Token deprecated!")
            popup.hide(null, true)
            tryVerify(function () { return !popup.visible }, 90000)
        }

        // The show/hide page with a search for tokens.
        function test_c_showHide() {
            page.destroy()
            page = showHideComponent.createObject(holder)
            const field = findChild(page, "searchField")
            field.value = "o"
            field.searchQuery("o")
            const list = findChild(page, "list")
            tryVerify(function () { return list.count === 4 }, 90000)
            const image = shot("customtokens-showhide")
            verify(areaHas(image, window.contentItem, findChild(page, "delegateText"), Colors.network, 0.15))
        }
    }
}
