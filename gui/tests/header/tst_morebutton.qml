import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The header's drawer over currency rows of the harness's model, through
// the real proxies: which currencies it lists and in which order, its
// height and scroll bar, the arrow, the press that closes it from the
// button, a row click, and names with markup.
Item {
    id: root
    width: 800
    height: 800

    // The header's strip: the button at its right end.
    Item {
        id: strip
        width: 600
        height: 83
    }

    Component {
        id: buttonComponent
        MoreButton {
            anchors.right: parent.right
        }
    }

    Component {
        id: plainComponent
        MonteText {
            pixelSize: 12
            textFormat: Text.PlainText
        }
    }

    // One whole coin: the amount Globals.selectWallet takes from a row.
    TSValue {
        id: coin
        stringMultiplied: "100000000"
    }

    HarnessCase {
        name: "MoreButton"
        when: windowShown

        readonly property var base: new Date(2026, 0, 1, 12, 0, 0)

        // Used currencies, the first the latest used.
        function rows(count, changes) {
            const out = []
            for (let i = 0; i < count; ++i) {
                const row = {type: 100 + i, name: "Coin " + i, shortName: "C" + i, customType: TSInfo.CCT_None,
                             parentType: 100 + i, fontTicker: "btc",
                             lastUsed: new Date(base.getTime() - i * 60000), used: true, isEnabled: true,
                             multiplier: coin.number}
                const change = (changes || {})[i] || {}
                for (const key in change)
                    row[key] = change[key]
                out.push(row)
            }
            return out
        }

        function make(rowList, props) {
            TSCurrencies.setRows(rowList)
            return createTemporaryObject(buttonComponent, strip, props || {})
        }

        function part(button, name) {
            const found = findChild(button, name)
            verify(found !== null, name)
            return found
        }

        function popup(button) { return part(button, "curPopup") }
        function drawer(button) { return part(button, "drawer") }
        function listView(button) { return part(button, "listView") }

        // The listed wallet types, top to bottom.
        function listed(button) {
            const model = listView(button).model
            const out = []
            for (let i = 0; i < model.rowCount(); ++i)
                out.push(model.dataFromRow(i, "type"))
            return out
        }

        function openDrawer(button) {
            click(button)
            tryCompare(popup(button), "opened", true, 90000)
            compare(button.state, "DrawerOpen")
        }

        function closeAndSettle(button) {
            if (popup(button).opened)
                popup(button).close()
            tryCompare(part(button, "mouseArea"), "enabled", true, 90000)
        }

        function initTestCase() {
            Globals.switchView = function () {}
        }

        function cleanup() {
            Globals.selectedWalletType = -1
            Globals.pixelScaleFactor = 1
        }

        // Positions 3 and 4 of the five, the latest used first; the drawer
        // grows to two rows over half a second.
        function test_startPos() {
            const button = make(rows(5))
            compare(button.startPos, 3)
            compare(button.width, 50)
            compare(button.height, 83)
            compare(listed(button), [103, 104])
            const heights = []
            drawer(button).heightChanged.connect(function () { heights.push(drawer(button).height) })
            openDrawer(button)
            tryCompare(drawer(button), "height", 100, 90000)
            verify(heights.some(function (h) { return h > 0 && h < 100 }), "grew through " + heights)
            compare(popup(button).height, 100)
            compare(drawer(button).width, 240)
            // Hanging from the button's bottom, right edges level.
            const panel = popup(button).contentItem
            const topRight = panel.mapToItem(button, panel.width, 0)
            compare(topRight.x, button.width)
            compare(topRight.y, 83)
            closeAndSettle(button)
        }

        function test_rowsFollowTheOrder() {
            const button = make(rows(5, {4: {lastUsed: new Date(base.getTime() + 60000)}}))
            // The fifth is now the latest: first of all, out of the drawer.
            compare(listed(button), [102, 103])
            button.startPos = 1
            compare(listed(button), [100, 101, 102, 103])
        }

        // A used currency the settings switch off still has its row.
        function test_listsUsedOnly() {
            const button = make(rows(6, {3: {isEnabled: false}, 4: {used: false}}), {startPos: 2})
            compare(listed(button), [102, 103, 105])
        }

        function test_height_data() {
            return [
                {tag: "twelve rows: ten shown, scroll bar", count: 12, height: 500, bar: true},
                {tag: "ten rows: no scroll bar", count: 10, height: 500, bar: false},
                {tag: "one row", count: 1, height: 50, bar: false},
                {tag: "none: the popup opens empty", count: 0, height: 0, bar: false},
            ]
        }

        function test_height(data) {
            const button = make(rows(data.count), {startPos: 0})
            openDrawer(button)
            tryCompare(drawer(button), "height", data.height, 90000)
            compare(listView(button).count, data.count)
            compare(part(button, "scrollBar").visible, data.bar)
            if (data.bar) {
                listView(button).positionViewAtEnd()
                tryVerify(function () { return listView(button).contentY > 0 }, 90000)
            }
            closeAndSettle(button)
        }

        function test_heightFollowsTheRowsWhileOpen() {
            const button = make(rows(4), {startPos: 0})
            openDrawer(button)
            tryCompare(drawer(button), "height", 200, 90000)
            const heights = []
            drawer(button).heightChanged.connect(function () { heights.push(drawer(button).height) })
            TSCurrencies.insertRow(4, rows(5)[4])
            tryCompare(drawer(button), "height", 250, 90000)
            // At once, not animated.
            compare(heights, [250])
            closeAndSettle(button)
        }

        // Closed: a chevron pointing down ("up" draws it); open: "down".
        function test_arrow() {
            const button = make(rows(5))
            const arrow = part(button, "dirImage")
            compare(String(arrow.source).toLowerCase(), "image://icons/up#" + String(Colors.white))
            compare(arrow.sourceSize.width, 32)
            openDrawer(button)
            compare(String(arrow.source).toLowerCase(), "image://icons/down#" + String(Colors.white))
            closeAndSettle(button)
            compare(String(arrow.source).toLowerCase(), "image://icons/up#" + String(Colors.white))
        }

        // The press on the button while the drawer is open closes it and
        // does not open it again; a click once the button listens opens it.
        function test_pressOnTheOpenButton() {
            const button = make(rows(5))
            openDrawer(button)
            const area = part(button, "mouseArea")
            compare(area.enabled, false)
            mousePress(button)
            tryCompare(popup(button), "opened", false, 90000)
            compare(button.state, "DrawerClosed")
            mouseRelease(button)
            compare(popup(button).visible, false)
            compare(button.state, "DrawerClosed")
            compare(area.enabled, false)
            // Listens again 100 ms after the popup began to hide.
            tryCompare(area, "enabled", true, 90000)
            click(button)
            tryCompare(popup(button), "opened", true, 90000)
            tryCompare(drawer(button), "height", 100, 90000)
            closeAndSettle(button)
        }

        // Closing mid-way and reopening grows on from the height reached.
        function test_reopenWhileShrinking() {
            const button = make(rows(13), {startPos: 0})
            openDrawer(button)
            tryCompare(drawer(button), "height", 500, 90000)
            popup(button).close()
            tryVerify(function () { return drawer(button).height < 450 && drawer(button).height > 50 }, 90000)
            tryCompare(part(button, "mouseArea"), "enabled", true, 90000)
            const from = drawer(button).height
            verify(from > 0)
            const heights = []
            drawer(button).heightChanged.connect(function () { heights.push(drawer(button).height) })
            click(button)
            tryCompare(drawer(button), "height", 500, 90000)
            verify(heights.length > 0 && heights[0] >= from - 60, "from " + from + ": " + heights.slice(0, 3))
            closeAndSettle(button)
        }

        // A row click selects its currency; the change closes the drawer.
        function test_rowClick() {
            const button = make(rows(5))
            openDrawer(button)
            tryCompare(drawer(button), "height", 100, 90000)
            const row = listView(button).itemAtIndex(1)
            compare(row.type, 104)
            click(row)
            compare(Globals.selectedWalletType, 104)
            compare(TSCurrencies.callsOf("selectCurrency").slice(-1), [[104]])
            tryCompare(popup(button), "opened", false, 90000)
            compare(button.state, "DrawerClosed")
            // Now the latest: out of the drawer, whose first place the
            // currency at position 3 takes.
            compare(listed(button), [102, 103])
            closeAndSettle(button)
        }

        // The selected currency again: selected anew, the drawer stays.
        function test_rowClickOnTheSelected() {
            const button = make(rows(5))
            Globals.selectWallet(103)
            Globals.selectedWalletType = 103
            button.startPos = 0
            openDrawer(button)
            tryCompare(drawer(button), "height", 250, 90000)
            const calls = TSCurrencies.callsOf("selectCurrency").length
            click(listView(button).itemAtIndex(0))
            compare(TSCurrencies.callsOf("selectCurrency").length, calls + 1)
            verify(popup(button).opened)
            compare(button.state, "DrawerOpen")
            closeAndSettle(button)
        }

        function test_selectionElsewhereCloses() {
            const button = make(rows(5))
            openDrawer(button)
            Globals.selectedWalletType = 100
            tryCompare(popup(button), "opened", false, 90000)
            compare(button.state, "DrawerClosed")
            closeAndSettle(button)
        }

        function test_rowLook() {
            const button = make(rows(5, {3: {type: 0x23000001, parentType: 100, customType: TSInfo.CCT_Erc20,
                                             fontTicker: "eth_token"}}))
            openDrawer(button)
            tryCompare(drawer(button), "height", 100, 90000)
            const token = listView(button).itemAtIndex(0)
            const coin = listView(button).itemAtIndex(1)
            compare(token.type, 0x23000001)
            compare(part(token, "erc20Icon").visible, true)
            compare(part(token, "erc20Icon").color, Colors.accent)
            compare(part(coin, "erc20Icon").visible, false)
            compare(token.height, 50)
            compare(token.width, 240)
            compare(String(part(coin, "currencyLogo").source).toLowerCase(), "image://cryptoicons/btc##f7931a")
            compare(part(coin, "currencyLogo").sourceSize.width, 32)
            compare(part(coin, "currencyName").text, "Coin 4")
            // The hover bar at the left edge.
            const indicator = part(coin, "indicator")
            compare(indicator.color, Colors.transparent)
            mouseMove(coin, 100, 25)
            tryCompare(indicator, "color", Colors.menuMouseHover, 90000)
            mouseMove(token, 100, 25)
            tryCompare(indicator, "color", Colors.transparent, 90000)
            closeAndSettle(button)
        }

        function test_longNameElided() {
            const button = make(rows(4, {3: {name: "A currency with a name far longer than its row"}}))
            openDrawer(button)
            tryCompare(drawer(button), "height", 50, 90000)
            verify(part(listView(button).itemAtIndex(0), "currencyName").truncated)
            closeAndSettle(button)
        }

        // A name with markup shows as written; nothing is fetched.
        function test_hostileName_data() {
            const server = "http://127.0.0.1:9/"
            return [
                {tag: "bold and picture", name: "<b>x</b><img src=" + server + "row.png>"},
                {tag: "link", name: "<a href=\"" + server + "a\">x</a>"},
            ]
        }

        function test_hostileName(data) {
            TestSupport.clearNetworkRequests()
            const button = make(rows(4, {3: {name: data.name}}))
            openDrawer(button)
            tryCompare(drawer(button), "height", 50, 90000)
            const shown = part(listView(button).itemAtIndex(0), "currencyName")
            compare(shown.text, data.name)
            const plain = createTemporaryObject(plainComponent, root, {text: data.name})
            verify(Math.abs(shown.implicitWidth - plain.implicitWidth) < 1,
                   shown.implicitWidth + " drawn for " + plain.implicitWidth)
            wait(50)
            compare(TestSupport.networkRequests(), [])
            closeAndSettle(button)
        }
    }
}
