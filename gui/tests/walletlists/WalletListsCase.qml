import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// What the wallet list tables share: the wallet list panel and the full
// wallet list made as the unlocked window makes them (the panel's id is
// the one the data view reaches, the list given the panel), currencies and
// wallets on the doubles, the registry's popups as stand-ins, and a record
// of the view switches.
HarnessCase {
    id: listsCase
    when: windowShown
    visible: true
    width: 1400
    height: 900

    readonly property int device: 4
    readonly property int ercToken: 0x23000001
    property var host: null
    property var panel: host ? host.panel : null
    property var fullList: host ? host.fullList : null
    property var switched: []

    PopupHost {
        id: popupHost
    }

    // The unlocked window's two views; only one shows at a time. A table
    // that needs one view alone leaves the other unmade (each wallet row
    // builds a whole wallet menu).
    Component {
        id: hostComponent
        Item {
            property bool panelShown: true
            property bool withPanel: true
            property bool withList: true
            readonly property var panel: addressList
            readonly property var fullList: listLoader.item
            width: 1350
            height: 850

            AddressList {
                id: addressList
                height: 700
                visible: panelShown && withPanel
            }

            Loader {
                id: listLoader
                active: withList
                width: 1340
                height: 700
                sourceComponent: BigAddressList {
                    id: bigAddressList
                    width: 1340
                    height: 700
                    visible: false
                    parentList: addressList
                }
            }
        }
    }

    Component {
        id: valueComponent
        TSValue {}
    }

    function amount(text) {
        return valueComponent.createObject(listsCase, {stringMultiplied: text}).number
    }

    function currencies(extra) {
        const rows = [
            {type: TSInfo.WT_bitCoin, parentType: TSInfo.WT_bitCoin, name: "Bitcoin", shortName: "BTC",
             fontTicker: "btc", multiplier: amount("100000000"), isEnabled: true, favorite: false,
             availableCustomTypes: []},
            {type: TSInfo.WT_ethereum, parentType: TSInfo.WT_ethereum, name: "Ethereum", shortName: "ETH",
             fontTicker: "eth", multiplier: amount("1000000000000000000"), isEnabled: true, favorite: false,
             availableCustomTypes: []},
            {type: ercToken, parentType: TSInfo.WT_ethereum, name: "Tether", shortName: "USDT", fontTicker: "usdt",
             multiplier: amount("1000000"), isEnabled: true, favorite: false, availableCustomTypes: []},
            {type: TSInfo.WT_cardano, parentType: TSInfo.WT_cardano, name: "Cardano", shortName: "ADA",
             fontTicker: "ada", multiplier: amount("1000000"), isEnabled: true, favorite: false,
             availableCustomTypes: [], extraInfo: {curEpoch: 450}},
            {type: TSInfo.WT_eos, parentType: TSInfo.WT_eos, name: "EOS", shortName: "EOS", fontTicker: "eos",
             multiplier: amount("10000"), isEnabled: true, favorite: false, availableCustomTypes: []}
        ]
        for (const row of rows) {
            for (const key in (extra || {})[row.type] || {})
                row[key] = extra[row.type][key]
        }
        return rows
    }

    function walletRow(type, publicAddress, name, available, extra) {
        const row = {walletType: type, publicAddress: publicAddress, displayName: publicAddress, userData: name,
                     hidden: false, secure: true, valid: true, exists: true, availableAmount: amount(available),
                     fullAmount: amount(available), fullFiat: amount(available), extraBalances: null,
                     allAddressesRole: [{address: publicAddress, type: 0}], domainNames: []}
        for (const key in extra || {})
            row[key] = extra[key]
        return row
    }

    function initTestCase() {
        TSThemes.setStyleObject(Colors)
        verify(TSThemes.selectKey("dark"))
        popupHost.loadAll()
    }

    function resetPopups() {
        for (const id of popupHost.ids) {
            const popup = Globals.popups[id]
            if (!popup)
                continue
            popup.hide(undefined, true)
            popup.calls = []
        }
        Globals.popupQueue = []
        Globals.currentPopup = null
        Globals.popupActive = false
        Globals.allowAnyTSButtons = true
        Handlers.unclosableSetDataPopup = null
    }

    // Selects `type` with these wallets and makes both views; the panel
    // shows.
    // `views`: "panel" or "list" makes that view alone; both otherwise.
    // `silently`: the wallets arrive once the views are made and hidden, so
    // that the silent proxies take them and no view makes their delegates
    // (for the tables that read the proxies alone).
    function make(type, wallets, currencyExtra, listFirst, views, silently) {
        resetPopups()
        Globals.isViewOnlyMode = false
        Globals.pixelScaleFactor = 1
        Globals.selectedDevice = device
        switched = []
        Globals.switchView = function (view) { listsCase.switched = listsCase.switched.concat([view]) }
        TSCurrencies.setRows(currencies(currencyExtra))
        Globals.resetWallet(true, true)
        Globals.selectWallet(type, true, true)
        // As the real wallet model compares them.
        TSWallets.numericRoles = ["walletType", "fullAmount", "availableAmount", "fullFiat", "availableFiat"]
        TSWallets.setRows(silently ? [] : wallets)
        TSTransactions.clearCalls()
        host = createTemporaryObject(hostComponent, listsCase, {panelShown: !listFirst, withPanel: views !== "list",
                                                                withList: views !== "panel"})
        verify(host)
        if (silently)
            TSWallets.setRows(wallets)
        TSWallets.clearCalls()
        TSCurrencies.clearCalls()
        TSNFTs.clearCalls()
        TSApplication.clearCalls()
        TestSupport.clearNetworkRequests()
        return host
    }

    // The delegates of a data view, in its model's order, once all are made.
    function delegates(view, count) {
        const icon = view.windowType === TSDataView.DisplayWindowType.TSIconView
        const list = findChild(view, icon ? "gridview" : "tsList")
        let found = []
        tryVerify(function () {
            found = []
            for (let i = 0; i < list.count; ++i) {
                const cell = list.itemAtIndex(i)
                const loader = cell ? findChild(cell, icon ? "delegateLoader" : "delegateLoaderListView") : null
                found.push(loader ? loader.item : undefined)
            }
            return found.length === count && found.every(function (d) { return !!d })
        }, 90000, "the delegates made")
        return found
    }

    function tiles(count) {
        return delegates(findChild(panel, "dataArea"), count)
    }

    function rows(count) {
        return delegates(findChild(fullList, "dataView"), count)
    }

    // The configurations the registry handed to popup `id`, oldest first.
    function shownConfigs(id) {
        const popup = Globals.popups[id]
        return popup ? popup.callsOf("show").map(function (call) { return call.args[0] }) : []
    }

    function lastShown(id) {
        const configs = shownConfigs(id)
        return configs.length ? configs[configs.length - 1] : undefined
    }

    // A proxy's values of one role, in its order.
    function column(proxy, role) {
        const values = []
        for (let i = 0; i < proxy.rowCount(); ++i)
            values.push(proxy.dataFromRow(i, role))
        return values
    }

    function showList() {
        panel.visible = false
        fullList.visible = true
    }

    function showPanel() {
        fullList.visible = false
        panel.visible = true
    }

    function cleanup() {
        mouseMove(listsCase, width - 2, height - 2)
        host = null
        Handlers.unclosableSetDataPopup = null
        Globals.isViewOnlyMode = false
        References.nftScreen = undefined
    }
}
