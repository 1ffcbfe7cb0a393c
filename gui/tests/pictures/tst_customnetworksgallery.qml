import QtQuick
import QtQuick.Window
import QtTest
import com.quennic.tessaro 1.0
import harness

// A gallery of the custom networks page on the dark theme, on the doubles:
// adding a network with the EVM search open (test networks included, a
// deprecated and an incubating chain), the RPC picker open on a chain's
// endpoints (up to date, behind, unresponsive), and a predefined network
// the user changed, open with a mark under its RPC URL. The drop-downs
// place themselves against the main window, which the gallery's own window
// plays. With TS_SHOT_DIR set the pictures are kept.
Item {
    id: top
    width: 200
    height: 100

    PopupHost {
        id: host
    }

    Window {
        id: window
        width: 1100
        height: 860
        visible: true
        color: Colors.settingsRightPanelBG

        Rectangle {
            id: ground
            anchors.fill: parent
            color: Colors.settingsRightPanelBG
            radius: 20

            Item {
                id: holder
                anchors.fill: parent
            }
        }
    }

    Component {
        id: pageComponent
        TSCustomNetworksSettings {}
    }

    GalleryCase {
        id: testCase
        name: "CustomNetworksGallery"

        property var page: null

        function endpoint(url, latency, status) {
            return {url: url, latency: latency, blockHeight: 100, status: status}
        }

        function chain(name, symbol, chainId, extra) {
            const row = {name: name, shortName: symbol, chainId: chainId, chainIdString: String(chainId), decimals: 18,
                         testnet: false, status: TSInfo.ECS_Active, rpc: [],
                         explorer: [{name: "scan", url: "https://scan.example"}]}
            for (const key in extra || {})
                row[key] = extra[key]
            return row
        }

        function network(type, name, ticker, chainId, extra) {
            const row = {type: type, baseType: type, name: name, ticker: ticker, chainId: chainId, decimalPlaces: 18,
                         rpcUrl: "", explorerUrl: "", explorerApiKey: "", isInternal: true, isCustomized: false}
            for (const key in extra || {})
                row[key] = extra[key]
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
            Globals.mainWindow = window
            host.loadAll()
            TSCustomNetworks.setRows([
                network(TSInfo.WT_ethereum, "Ethereum", "ETH", 1),
                network(TSInfo.WT_polygon, "Polygon", "POL", 137,
                        {rpcUrl: "https://polygon-rpc.example/v1/0123456789abcdef", isCustomized: true,
                         explorerUrl: "https://polygonscan.example/api", explorerApiKey: "POLYKEY"}),
                network(0x1020001, "My chain", "MYC", 31337,
                        {baseType: TSInfo.WT_ethereum, isInternal: false, rpcUrl: "https://my.example/rpc"})
            ])
            TSChainList.setRows([
                chain("Polygon Mainnet", "POL", 137, {rpc: [
                    endpoint("https://polygon-rpc.example", 87, TSInfo.ERS_OK),
                    endpoint("https://polygon-bor.example/a-rather-long-path/with/segments/0123456789", 143, TSInfo.ERS_OK),
                    endpoint("https://rpc-behind.example", 212, TSInfo.ERS_Behind),
                    endpoint("https://rpc-silent.example", -1, TSInfo.ERS_Unresponsive)]}),
                chain("OP Mainnet", "ETH", 10),
                chain("BNB Smart Chain", "BNB", 56),
                chain("Ethereum Mainnet", "ETH", 1),
                chain("Old chain", "OLD", 61, {status: TSInfo.ECS_Deprecated}),
                chain("New chain", "NEW", 8453, {status: TSInfo.ECS_Incubating}),
                chain("Sepolia", "SEP", 11155111, {testnet: true})
            ])
            page = pageComponent.createObject(holder)
            verify(page)
        }

        function cleanupTestCase() {
            parkMouse(window.contentItem)
            if (page)
                page.destroy()
            window.visible = false
            Globals.mainWindow = null
        }

        // The drawer's height follows the form only once its transition
        // has ended, a moment after it is opaque: until then it may keep the
        // height the form had when it started (none, when the window had
        // not laid the form out yet), and clip the form away.
        function settled() {
            const drawer = part("animatedDrawer")
            tryCompare(drawer, "opacity", 1, 90000)
            tryVerify(function () { return drawer.height === part("col1").height + 10 }, 90000)
        }

        function shot(name) {
            parkMouse(window.contentItem)
            TestSupport.waitForFrame(window.contentItem)
            const image = grabImage(window.contentItem)
            keep(image, name)
            return image
        }

        // Adding, with the search open and test networks included.
        function test_a_searchOpen() {
            part("currencyList").activated(0)
            settled()
            const button = part("popupEVM")
            // The search takes no click while the chain list is refreshed,
            // which a loaded machine may still be doing when the page shows.
            tryVerify(function () { return button.enabled && part("backMa", button).enabled }, 90000)
            click(button)
            tryCompare(part("moreMenu", button), "opened", true, 90000)
            click(part("testNetCheckBox"))
            const list = part("evmList")
            tryCompare(list, "count", 7, 90000)
            let last = null
            tryVerify(function () { last = list.itemAtIndex(6); return last !== null && last.index === 6 }, 90000)
            const box = part("testNetCheckBox")
            tryVerify(function () { return part("handle", box).x === part("handle", box).rightPos }, 90000,
                      "the switch's knob on the right: " + part("handle", box).x)
            const image = shot("customnetworks-search")

            const panel = at(part("rectangleMoreButtonBg", button))
            probe(image, panel.x + 6, panel.y + 6, Colors.inputMobile, 0.05)
            const first = list.itemAtIndex(0)
            const f = at(first)
            probe(image, f.x + first.width - 3, f.y + first.height / 2, Colors.listViewBG, 0.05)
            // Numeric order: 1 first, the test network last with its "T".
            compare(part("chainIdText", first).text, "1")
            const t = part("testIndicator", last)
            verify(areaHas(image, window.contentItem, t, Colors.yellow, 0.15), "no yellow T")
            const deprecated = part("partialIndicator", list.itemAtIndex(3))
            compare(part("chainIdText", list.itemAtIndex(3)).text, "61")
            verify(areaHas(image, window.contentItem, deprecated, Colors.red, 0.15), "no red sign")
            const incubating = part("partialIndicator", list.itemAtIndex(5))
            verify(areaHas(image, window.contentItem, incubating, Colors.capslockWarningIndicator, 0.2),
                   "no incubating sign")
            // The note above the form, in the accent colour.
            verify(areaHas(image, window.contentItem, part("editingNote"), Colors.highlightText, 0.15))
            button.closeMenu()
        }

        // A chain with four endpoints chosen: the picker opens on them.
        function test_b_rpcPicker() {
            const button = part("popupEVM")
            // The button takes clicks again a moment after its panel closed.
            tryVerify(function () { return button.enabled && part("backMa", button).enabled }, 90000)
            click(button)
            tryCompare(part("moreMenu", button), "opened", true, 90000)
            const list = part("evmList")
            let polygon = null
            tryVerify(function () {
                for (let i = 0; i < list.count; ++i) {
                    const row = list.itemAtIndex(i)
                    if (row && row.index === i && part("chainIdText", row).text === "137")
                        polygon = row
                }
                return polygon !== null
            }, 90000)
            click(polygon)
            const picker = part("evmRPCList")
            tryCompare(picker, "count", 4, 90000)
            let last = null
            tryVerify(function () { last = picker.itemAtIndex(3); return last !== null && last.index === 3 }, 90000)
            const image = shot("customnetworks-rpcpicker")

            const colours = [Colors.green, Colors.green, Colors.yellow, Colors.red]
            for (let i = 0; i < 4; ++i) {
                const dot = part("statusIcon", picker.itemAtIndex(i))
                const d = at(dot)
                probe(image, d.x + dot.width / 2, d.y + dot.height / 2, colours[i], 0.05)
            }
            compare(part("rpcPing", last).text, "Unreachable")
            verify(part("rpcLine", picker.itemAtIndex(1)).truncated)
            part("popupRPC").closeMenu()
            compare(part("networkNameField").value, "Polygon Mainnet")
            part("cancelButton").clicked()
        }

        // A predefined network the user changed, with a mark on its RPC URL.
        function test_c_predefinedOpen() {
            const box = part("currencyList")
            tryVerify(function () { return box.enabled }, 90000)
            let position = -1
            tryVerify(function () {
                for (let i = 0; i < box.itemCount; ++i) {
                    if (box.model.get(i).name === "Polygon")
                        position = i
                }
                return position >= 0
            }, 90000)
            box.activated(position)
            settled()
            part("rpcUrlField").showBadInput("RPC URL is invalid!")
            const image = shot("customnetworks-predefined")
            compare(part("editingNote").text, "Editing \u2068Polygon (modified)\u2069")
            const save = part("saveToken")
            const s = at(save)
            probe(image, s.x + 20, s.y + 12, Colors.menuMouseHover, 0.08)
            const reset = part("removeCustomNetwork")
            const r = at(reset)
            probe(image, r.x + reset.width - 30, r.y + 12, Colors.menuMouseHover, 0.08)
            // The mark's caption in red, under the prompt.
            verify(areaHas(image, window.contentItem, part("caption", part("rpcUrlField")), Colors.red, 0.15))
            // The locked name field is drawn faded.
            verify(part("networkNameField").readOnly)
        }
    }
}
