import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// What the wallet menu's tables share: currency and wallet rows on the
// doubles, a fresh host per test with the wallet the test gives, the
// registry's popups as stand-ins, and the steps a user takes in the menu.
HarnessCase {
    id: menuCase
    when: windowShown
    visible: true
    width: 900
    height: 700

    readonly property int ercToken: 0x23000001
    readonly property string btcAddress: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH"
    readonly property string ethAddress: "5aaeb6053f3e94c9b9a09f33669435e7ef1beaed"
    readonly property string adaKey: "stake-key-of-the-wallet"
    readonly property string adaAddress: "addr1qxwalletshelleyaddress"
    readonly property string solAddress: "6x5SYnLroiN7WYq8NQYU9KHcH4YjpBbwpUfVu3EB7ieH"

    property var host: null
    property var menu: null
    property var views: []
    property var transactionFilters: []
    property var popups: popupHost
    // Makes a further host, for tables of several wallets.
    readonly property Component hostMaker: hostComponent

    PopupHost {
        id: popupHost
    }

    Component {
        id: hostComponent
        WalletMenuHost {}
    }

    Component {
        id: valueComponent
        TSValue {}
    }

    // The stake pool model of Cardano: a row model with isEmpty.
    Component {
        id: poolsComponent
        ListModel {
            property bool isEmpty: count === 0
        }
    }

    Connections {
        target: Globals
        function onShowTransactions(list) {
            menuCase.transactionFilters = menuCase.transactionFilters.concat([list])
        }
    }

    function amount(text) {
        return valueComponent.createObject(menuCase, {stringMultiplied: text}).number
    }

    function digits(value) {
        return valueComponent.createObject(menuCase, {number: value}).stringMultiplied
    }

    // A stake pool model holding `count` pools.
    function pools(count) {
        const model = poolsComponent.createObject(menuCase)
        for (let i = 0; i < count; ++i)
            model.append({poolId: "pool" + i})
        return model
    }

    function currencies(stakePools, dReps) {
        return [
            {type: TSInfo.WT_bitCoin, name: "Bitcoin", shortName: "BTC", multiplier: amount("100000000"),
             isEnabled: true, availableCustomTypes: []},
            {type: TSInfo.WT_ethereum, name: "Ethereum", shortName: "ETH", multiplier: amount("1000000000000000000"),
             isEnabled: true, availableCustomTypes: [0x23000000]},
            {type: ercToken, name: "Tether", shortName: "USDT", multiplier: amount("1000000"), isEnabled: true,
             availableCustomTypes: []},
            {type: TSInfo.WT_cardano, name: "Cardano", shortName: "ADA", multiplier: amount("1000000"),
             isEnabled: true, availableCustomTypes: [], stakePoolData: stakePools === undefined ? pools(2) : stakePools,
             delegatedRepData: dReps === undefined ? null : dReps, extraInfo: {curEpoch: 450}},
            {type: TSInfo.WT_solana, name: "Solana", shortName: "SOL", multiplier: amount("1000000000"),
             isEnabled: true, availableCustomTypes: []},
            {type: TSInfo.WT_tron, name: "Tron", shortName: "TRX", multiplier: amount("1000000"), isEnabled: true,
             availableCustomTypes: []},
            {type: TSInfo.WT_ripple, name: "XRP", shortName: "XRP", multiplier: amount("1000000"), isEnabled: true,
             availableCustomTypes: [], extraInfo: {canTransferTo: [{type: 1, parentType: 1, customType: 0,
                                                                     address: ""}]}},
            {type: TSInfo.WT_avalanche, name: "Avalanche", shortName: "AVAX", multiplier: amount("1000000000000000000"),
             isEnabled: true, availableCustomTypes: []}
        ]
    }

    // One wallet row of TSWallets; `extra` overrides roles.
    function walletRow(type, publicAddress, displayName, name, available, extra) {
        const row = {walletType: type, publicAddress: publicAddress, displayName: displayName, userData: name,
                     hidden: false, secure: true, availableAmount: amount(available),
                     allAddressesRole: [{address: displayName, type: 0}], extraBalances: null}
        for (const key in extra || {})
            row[key] = extra[key]
        return row
    }

    function resetGlobals() {
        Globals.popupQueue = []
        Globals.currentPopup = null
        Globals.popupActive = false
        Globals.allowAnyTSButtons = true
        Globals.isViewOnlyMode = false
        Globals.selectedDeviceVersion = {major: 3, minor: 1, revision: 0}
        Globals.isWalletSelected = false
        Globals.selectedWalletShowsTransactionHistory = true
        AppSettings.advancedMode = false
        AppSettings.walletConnectEnabled = false
        AppSettings.settingsNeverShowAgainConfirmPopups = []
        Handlers.unclosableSetDataPopup = null
        Handlers.handleDataSignHere = false
        References.nftScreen = undefined
    }

    function initTestCase() {
        TSThemes.setStyleObject(Colors)
        verify(TSThemes.selectKey("dark"))
        popupHost.loadAll()
        Globals.switchView = function (view, query) {
            menuCase.views = menuCase.views.concat([{view: view, query: query}])
        }
    }

    // Selects the currency of `type` (no view switch recorded) with a fresh
    // host whose members are `members`; gives the menu.
    function start(type, members, currencyRows) {
        resetGlobals()
        TSCurrencies.setRows(currencyRows || currencies())
        // Away and back: what Globals derives from the currency rows is
        // read again.
        Globals.resetWallet(true, true)
        Globals.selectWallet(type, true, true)
        // A test that staged real popups may have left the registry empty.
        if (popupHost.ids.some(function (id) { return !Globals.popups[id] }))
            popupHost.loadAll()
        for (const id of popupHost.ids) {
            const popup = Globals.popups[id]
            popup.hide(undefined, true)
            popup.calls = []
        }
        Globals.popupQueue = []
        TSWallets.clearCalls()
        TSCurrencies.clearCalls()
        TSApplication.clearCalls()
        TestSupport.clearNetworkRequests()
        TestSupport.clearOpenedUrls()
        views = []
        transactionFilters = []
        // One host at a time: an earlier one would lie over this one.
        if (host) {
            host.menu.closeMenu()
            host.destroy()
        }
        // Without a main window the menu opens above its icon: the host
        // sits low enough for the whole menu to fit above.
        const properties = {y: 470}
        for (const key in members || {})
            properties[key] = members[key]
        host = createTemporaryObject(hostComponent, menuCase, properties)
        menu = host.menu
        return menu
    }

    function cleanup() {
        if (menu)
            menu.closeMenu()
        host = null
        menu = null
        resetGlobals()
        mouseMove(menuCase, width - 2, height - 2)
    }

    function entry(name) {
        const found = findChild(menu, name)
        verify(found, "no entry " + name)
        return found
    }

    // Opens the menu and the sub-menus that hold the entry, the disabled
    // ones too (a click would not), so that the entry's rules can be read.
    function reveal(name) {
        openMenu()
        for (const sub of pathOf(name)) {
            const popup = findChild(entry(sub), "popup")
            if (!popup.visible)
                popup.open()
            tryCompare(popup, "opened", true, 90000)
        waitForItemPolished(findChild(popup.contentItem, "columnLayout"), 90000)
        }
        return entry(name)
    }

    // Whether the entry shows in its opened menu.
    function shown(name) {
        return reveal(name).visible
    }

    // What the user sees of an entry: whether it is there, takes input,
    // and its label.
    function state(name) {
        const e = reveal(name)
        return {visible: e.visible, enabled: e.enabled && !e.btnDisabled, text: e.text}
    }

    function openMenu() {
        if (!findChild(menu, "moreMenu").visible) {
            // The icon takes clicks again a moment after the menu closed.
            tryCompare(findChild(menu, "backMa"), "enabled", true, 90000)
            click(menu)
        }
        // Placed and laid out before the pointer goes to an entry.
        const moreMenu = findChild(menu, "moreMenu")
        tryCompare(moreMenu, "opened", true, 90000)
        waitForItemPolished(findChild(moreMenu.contentItem, "columnLayout"), 90000)
    }

    function openSub(name) {
        const sub = entry(name)
        verify(sub.visible, name + " not shown")
        const popup = findChild(sub, "popup")
        if (!popup.visible)
            click(sub, 20, sub.height / 2)
        tryCompare(popup, "opened", true, 90000)
        waitForItemPolished(findChild(popup.contentItem, "columnLayout"), 90000)
    }

    // Clicks the entry as a user does: opens the menu and the sub-menus on
    // the way; the entry must then show.
    function clickEntry(name, path) {
        openMenu()
        for (const sub of path || [])
            openSub(sub)
        const e = entry(name)
        verify(e.visible, name + " not shown")
        click(e, 20, e.height / 2)
    }

    // The entries under the sub-menus, for clickEntry's path.
    readonly property var stakingPath: ["staking"]
    readonly property var governancePath: ["staking", "governance"]

    function pathOf(name) {
        if (["poolDetails", "delegate", "unregister", "withdrawRewards", "governance"].indexOf(name) >= 0)
            return stakingPath
        if (["abstain", "noConfidence", "delegateToDRep", "dRepDetails"].indexOf(name) >= 0)
            return governancePath
        return []
    }

    function activate(name) {
        clickEntry(name, pathOf(name))
        verify(!findChild(menu, "moreMenu").visible, "the menu closes first")
    }

    function popup(id) {
        return Globals.popups[id]
    }

    function shows(id) {
        return popup(id).callsOf("show").map(function (call) { return call.args[0] })
    }

    function lastShown(id) {
        const all = shows(id)
        return all.length ? all[all.length - 1] : undefined
    }

    // Every popup shown since the test began, as ids in order of showing.
    function allShown() {
        const found = []
        for (const id of popupHost.ids) {
            for (const call of popup(id).calls) {
                if (call.name === "show")
                    found.push(id)
            }
        }
        return found
    }

    // The user confirms the popup `id` shows: it hides as the popup base
    // hides it, and its confirm callback runs with `args`.
    function userConfirms(id, args) {
        const p = popup(id)
        verify(p.shown, id + " not shown")
        const config = p.config
        p.hide(undefined, config.sequenced === true)
        if (typeof config.confirmCallback === "function")
            config.confirmCallback.apply(null, args || [config.query])
    }

    function userCancels(id) {
        const p = popup(id)
        verify(p.shown, id + " not shown")
        p.actionCancel()
        verify(!p.shown)
    }
}
