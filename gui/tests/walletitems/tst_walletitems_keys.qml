import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The wallet tile by keyboard alone: the tile and then its actions in the
// round of Tab, each with its ring and name; Shift+F10 and the Menu key
// open the wallet's menu with the keyboard on its first entry, Up and Down
// go round its entries, Return chooses one, and Escape closes the menu with
// the keyboard back where it was.
WalletItemsCase {
    name: "WalletItemsKeys"

    function focused() {
        return host.Window.window.activeFocusItem
    }

    function ringOf(stop) {
        for (let i = 0; i < stop.children.length; ++i) {
            if (stop.children[i].objectName === "focusRing")
                return stop.children[i]
        }
        return null
    }

    function bitcoinTile(asRow) {
        return start(TSInfo.WT_bitCoin, walletRow(TSInfo.WT_bitCoin, btcAddress, btcAddress, "Savings", "1000"), !!asRow)
    }

    // The ring of a stop: its own or, for a list row, the one drawn over
    // its background.
    function ringOfStop(stop) {
        return ringOf(stop) || (stop === item ? ringOf(part("background")) : null)
    }

    // The stops in reading order. The tile: itself, the menu's icon at its
    // top right, the address's copy, then SEND, TRADE and RECEIVE; a list
    // row: itself, the copy, SEND, TRADE, RECEIVE and the menu at its end.
    // Shift+Tab walks them back.
    function test_tabOrder_data() {
        return [
            {tag: "tile", asRow: false, stops: ["", "backMa", "addressCopyToClipboardMouseArea", "sendMA",
                                                "exchangeButtonMA", "receiveMA"],
             names: ["Savings", "Wallet menu", "Copy address", "SEND", "TRADE", "RECEIVE"]},
            {tag: "row", asRow: true, stops: ["", "addressCopyToClipboardMouseArea", "sendMA", "exchangeButtonMA",
                                              "receiveMA", "backMa"],
             names: ["Savings", "Copy address", "SEND", "TRADE", "RECEIVE", "Wallet menu"]}
        ]
    }

    function test_tabOrder(data) {
        const tile = bitcoinTile(data.asRow)
        const stops = data.stops.map(function (name) {
            return name === "" ? tile : name === "backMa" ? findChild(part("walletMenu"), "backMa") : part(name)
        })
        const names = data.names
        tile.forceActiveFocus(Qt.TabFocusReason)
        for (let i = 0; i < stops.length; ++i) {
            if (i > 0)
                keyClick(Qt.Key_Tab)
            compare(focused(), stops[i], "stop " + i)
            compare(stops[i].Accessible.name, names[i])
            verify(ringOfStop(stops[i]) && ringOfStop(stops[i]).visible, "no ring on " + names[i])
        }
        compare(tile.Accessible.role, Accessible.ListItem)
        compare(tile.Accessible.description, btcAddress)
        for (let i = stops.length - 2; i >= 0; --i) {
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            compare(focused(), stops[i], "back to stop " + i)
        }
    }

    // Space or Return on an action does what a click does.
    function test_actionByKey_data() {
        return [
            {tag: "receive by Return", area: "receiveMA", key: Qt.Key_Return, what: "receive"},
            {tag: "send by Space", area: "sendMA", key: Qt.Key_Space, what: "send"},
            {tag: "row: receive by Return", area: "receiveMA", key: Qt.Key_Return, what: "receive", asRow: true},
            {tag: "row: send by Space", area: "sendMA", key: Qt.Key_Space, what: "send", asRow: true},
            {tag: "row: trade by Return", area: "exchangeButtonMA", key: Qt.Key_Return, what: "exchange", asRow: true}
        ]
    }

    function test_actionByKey(data) {
        bitcoinTile(data.asRow)
        part(data.area).forceActiveFocus(Qt.TabFocusReason)
        keyClick(data.key)
        compare(host.clicks, [data.what])
    }

    // From the tile, from an action inside it and from the menu's icon the
    // menu opens with the keyboard on its first entry; Down and Up go
    // round the entries; Escape gives the keyboard back, which the
    // pointer's opening then leaves where it is.
    function test_menuByKeys_data() {
        return [
            {tag: "Shift+F10 on the tile", from: "", key: Qt.Key_F10, modifiers: Qt.ShiftModifier},
            {tag: "Menu key on the tile", from: "", key: Qt.Key_Menu, modifiers: Qt.NoModifier},
            {tag: "Shift+F10 on SEND", from: "sendMA", key: Qt.Key_F10, modifiers: Qt.ShiftModifier},
            {tag: "Return on the icon", from: "backMa", key: Qt.Key_Return, modifiers: Qt.NoModifier},
            {tag: "row: Shift+F10 on the row", from: "", key: Qt.Key_F10, modifiers: Qt.ShiftModifier, asRow: true},
            {tag: "row: Menu key on RECEIVE", from: "receiveMA", key: Qt.Key_Menu, modifiers: Qt.NoModifier,
             asRow: true},
            {tag: "row: Space on the icon", from: "backMa", key: Qt.Key_Space, modifiers: Qt.NoModifier, asRow: true}
        ]
    }

    function test_menuByKeys(data) {
        const tile = bitcoinTile(data.asRow)
        const walletMenu = part("walletMenu")
        const origin = data.from === "" ? tile : data.from === "backMa" ? findChild(walletMenu, "backMa")
                                                                         : part(data.from)
        origin.forceActiveFocus(Qt.TabFocusReason)
        keyClick(data.key, data.modifiers)
        const popup = findChild(walletMenu, "moreMenu")
        tryCompare(popup, "opened", true, 90000)
        const entries = popup._entries()
        verify(entries.length > 2, "entries " + entries.length)
        tryCompare(host.Window.window, "activeFocusItem", entries[0])
        compare(entries[0].Accessible.role, Accessible.MenuItem)
        compare(entries[0].Accessible.name, entries[0].text.replace(/<[^>]*>/g, ""))
        verify(ringOf(entries[0]).visible)
        keyClick(Qt.Key_Down)
        compare(focused(), entries[1])
        keyClick(Qt.Key_Up)
        keyClick(Qt.Key_Up)
        compare(focused(), entries[entries.length - 1], "Up from the first goes round to the last")
        keyClick(Qt.Key_Down)
        compare(focused(), entries[0], "Down from the last goes round to the first")
        keyClick(Qt.Key_Escape)
        tryCompare(popup, "visible", false)
        compare(focused(), origin, "the keyboard came back")
        // The pointer's opening leaves the keyboard where it is.
        tryCompare(findChild(walletMenu, "backMa"), "enabled", true)
        click(walletMenu)
        tryCompare(popup, "opened", true)
        compare(focused(), origin, "the pointer's opening took the keyboard")
    }

    // Return on an entry chooses it: the reduced menu's reveal asks its
    // confirmation, the menu closed.
    function test_entryByReturn_data() {
        return [{tag: "tile", asRow: false}, {tag: "row", asRow: true}]
    }

    function test_entryByReturn(data) {
        const tile = start(TSInfo.WT_bitCoin, walletRow(TSInfo.WT_bitCoin, "pubkey1", "display1", "Savings", "1000"),
                           data.asRow, {isRemoved: true})
        tile.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_F10, Qt.ShiftModifier)
        const reduced = part("reducedMenu")
        const popup = findChild(reduced, "moreMenu")
        tryCompare(popup, "opened", true, 90000)
        tryCompare(host.Window.window, "activeFocusItem", findChild(reduced, "revealPrivateKey"))
        keyClick(Qt.Key_Return)
        verify(!popup.visible, "the menu closes first")
        compare(lastShown("confirm").titleText, "Confirm")
    }
}
