import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The unlocked screen's view switch, its width rules and the transaction
// panel's stored state.
ShellCase {
    name: "UnlockedViews"

    readonly property var views: ["bigtrxList", "bigadrList", "mainView", "portfolio", "settingsView", "stakeList",
                                  "nftList", "stakedRepsList"]

    function shownViews() {
        return views.filter(function (name) { return item(name).visible })
    }

    function test_switch_data() {
        return [
            {tag: "wallets", view: "wallets", shown: ["mainView"], keeps: true},
            {tag: "transactions", view: "transactions", shown: ["bigtrxList"], keeps: true},
            {tag: "addresses", view: "addresses", shown: ["bigadrList"], keeps: true},
            {tag: "portfolio", view: "portfolio", shown: ["portfolio"], keeps: false},
            {tag: "settings", view: "settings", shown: ["settingsView"], keeps: false},
            {tag: "stakingPools", view: "stakingPools", shown: ["stakeList"], keeps: true},
            {tag: "stakedRepsList", view: "stakedRepsList", shown: ["stakedRepsList"], keeps: true},
            {tag: "NTFs", view: "NTFs", shown: ["nftList"], keeps: true},
            {tag: "NFTs is no view", view: "NFTs", shown: [], keeps: true},
            {tag: "none", view: "none", shown: [], keeps: true}
        ]
    }

    function test_switch(data) {
        start()
        screen.lock.disconnect(innerSwitch)
        compare(Globals.switchView, screen.switchView)
        // At start the lock screen counts as the view and nothing shows.
        compare(Globals.activeView, "locked")
        compare(shownViews(), [])
        Globals.switchView("wallets")
        if (data.view === "wallets")
            Globals.switchView("transactions")
        Globals.selectedWalletType = TSInfo.WT_bitCoin
        Globals.switchView(data.view)
        compare(Globals.activeView, data.view)
        compare(shownViews(), data.shown)
        compare(Globals.selectedWalletType, data.keeps ? TSInfo.WT_bitCoin : -1)
        // The same view again changes nothing: the selection made since
        // stays.
        Globals.selectedWalletType = TSInfo.WT_ethereum
        Globals.switchView(data.view)
        compare(Globals.selectedWalletType, TSInfo.WT_ethereum)
        compare(shownViews(), data.shown)
        // The right panel and its tab show in the wallets view only.
        compare(item("rightSideWindow").visible, data.view === "wallets")
        compare(item("rightArrowRect").visible, data.view === "wallets")
        if (data.view !== "wallets")
            tryCompare(item("rightSideWindow"), "width", 0, 90000)
    }

    property string inner: ""
    function innerSwitch() {
        Globals.switchView("none")
        inner = Globals.activeView
    }

    function test_locked() {
        start()
        screen.lock.connect(innerSwitch)
        Globals.isLocaked = false
        Globals.switchView("wallets")
        Globals.switchView("locked")
        compare(locks, 1)
        compare(inner, "none")
        verify(Globals.isLocaked)
        compare(Globals.activeView, "none")
        compare(shownViews(), [])
    }

    function test_widths_data() {
        return [
            {tag: "expanded, wallets", expanded: true, view: "wallets", width: 1162.8, offset: -44},
            {tag: "expanded, portfolio", expanded: true, view: "portfolio", width: 1458, offset: 120},
            {tag: "expanded, settings", expanded: true, view: "settings", width: 1458, offset: 120},
            {tag: "collapsed, wallets", expanded: false, view: "wallets", width: 1512.9, offset: 1}
        ]
    }

    function test_widths(data) {
        start()
        screen.expanded = data.expanded
        screen.expandedRight = data.expanded
        Globals.switchView(data.view)
        tryVerify(function () { return Math.abs(screen.allowedWidth - data.width) < 1e-6 }, 90000,
                  "allowedWidth " + screen.allowedWidth)
        compare(screen.horizontalPositionOffset, data.offset)
        compare(item(data.view === "wallets" ? "mainView" : data.view === "portfolio" ? "portfolio" : "settingsView").width,
                screen.allowedWidth)
    }

    // The wallets stand in two columns where they leave the history beside
    // them its share, and in one where the zoom's wider panels would leave
    // it too little: the history then keeps at least as much room.
    function test_walletColumns_data() {
        return [{tag: "zoom 1", zoom: 1, columns: 2}, {tag: "zoom 1.5", zoom: 1.5, columns: 1}]
    }

    function test_walletColumns(data) {
        start()
        Globals.pixelScaleFactor = data.zoom
        try {
            screen.expanded = true
            screen.expandedRight = true
            Globals.switchView("wallets")
            tryVerify(function () { return item("mainView").item !== null && findChild(item("mainView").item, "addressList") }, 90000)
            const list = findChild(item("mainView").item, "addressList")
            const history = findChild(item("mainView").item, "history")
            tryCompare(list, "columns", data.columns, 90000)
            verify(history.width >= screen.allowedWidth * 0.45 - 1, history.width + " of " + screen.allowedWidth)
        } finally {
            Globals.pixelScaleFactor = 1
        }
    }

    // The panel's toggles by keys: its arrow and, collapsed, its dots are
    // Tab stops read by what they do; Return and Space do what a click does.
    function test_rightPanelByKeys() {
        start()
        Globals.switchView("wallets")
        Globals.selectedWalletShowsTransactionHistory = true
        tryCompare(item("rightSideWindow"), "width", 328, 90000)
        const arrow = item("rightArrowClick")
        verify(arrow.activeFocusOnTab)
        compare(arrow.Accessible.name, "Hide transaction list")
        arrow.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Return)
        compare(screen.expandedRight, false)
        compare(arrow.Accessible.name, "Show transaction list")
        tryCompare(item("rightSideWindow"), "width", 89, 90000)
        const dots = item("pikiceClick")
        verify(dots.visible && dots.activeFocusOnTab)
        compare(dots.Accessible.name, "Click here to view all transactions")
        dots.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        compare(Globals.activeView, "transactions")
        Globals.switchView("wallets")
        arrow.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Space)
        compare(screen.expandedRight, true)
    }

    // The transaction panel's state is stored and comes back at the next
    // start; collapsed, its dots lead to the transactions view.
    function test_rightPanelStored() {
        start()
        compare(TSSettings.readSetting("AppSettings.extendRightMenu", TSInfo.ST_Bool), true)
        verify(References.expandedRight)
        Globals.switchView("wallets")
        tryCompare(item("rightSideWindow"), "width", 328, 90000)
        compare(item("rightArrow").rotation, 180)
        verify(!item("pikice").visible)
        click(item("rightArrowRect"))
        compare(screen.expandedRight, false)
        compare(TSSettings.readSetting("AppSettings.extendRightMenu", TSInfo.ST_Bool), false)
        verify(!References.expandedRight)
        start({fresh: true, keepPanels: true})
        compare(screen.expandedRight, false)
        Globals.switchView("wallets")
        tryCompare(item("rightSideWindow"), "width", 89, 90000)
        compare(item("rightArrow").rotation, 0)
        verify(item("pikice").visible)
        click(item("pikice"))
        compare(Globals.activeView, "transactions")
    }
}
