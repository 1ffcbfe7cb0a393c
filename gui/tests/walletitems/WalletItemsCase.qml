import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// What the wallet tile and row tables share: currency and wallet rows on
// the doubles, a fresh host delegate per call holding a tile or a row of
// the wallet the test gives, the registry's popups as stand-ins, and the
// steps a user takes over the icons.
HarnessCase {
    id: itemsCase
    when: windowShown
    visible: true
    width: 1400
    height: 700

    readonly property int ercToken: 0x23000001
    readonly property string btcAddress: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH"
    readonly property string ethAddress: "5aaeb6053f3e94c9b9a09f33669435e7ef1beaed"
    readonly property string adaAddress: "addr1qxwalletshelleyaddress"

    property var host: null
    property var item: null
    property var popups: popupHost
    // Makes a host delegate, for scenes that bind it themselves.
    readonly property Component hostMaker: hostComponent

    PopupHost {
        id: popupHost
    }

    // Draws a text as a tooltip draws it (Markdown) and reads back what it
    // shows.
    TextEdit {
        id: drawn
        width: 900
        readOnly: true
        textFormat: TextEdit.MarkdownText
    }

    function shownMarkdown(text) {
        drawn.text = text
        const shown = drawn.getText(0, drawn.length)
        drawn.text = ""
        return shown
    }

    Component {
        id: hostComponent
        WalletItemHost {}
    }

    Component {
        id: valueComponent
        TSValue {}
    }

    // The exchange details of a currency, as TSExchangeData offers them.
    Component {
        id: exchangeComponent
        QtObject {
            property bool canBuy: false
            property bool isEmpty: false
        }
    }

    function amount(text) {
        return valueComponent.createObject(itemsCase, {stringMultiplied: text}).number
    }

    function exchangeData(canBuy, isEmpty) {
        return exchangeComponent.createObject(itemsCase, {canBuy: canBuy, isEmpty: isEmpty})
    }

    // The currencies of the tables; `extra` overrides roles of the row of
    // type `type`.
    function currencies(type, extra) {
        const rows = [
            {type: TSInfo.WT_bitCoin, name: "Bitcoin", shortName: "BTC", multiplier: amount("100000000"),
             isEnabled: true, availableCustomTypes: []},
            {type: TSInfo.WT_ethereum, name: "Ethereum", shortName: "ETH", multiplier: amount("1000000000000000000"),
             isEnabled: true, availableCustomTypes: [0x23000000]},
            {type: ercToken, name: "Tether", shortName: "USDT", multiplier: amount("1000000"), isEnabled: true,
             availableCustomTypes: []},
            {type: TSInfo.WT_cardano, name: "Cardano", shortName: "ADA", multiplier: amount("1000000"),
             isEnabled: true, availableCustomTypes: [], extraInfo: {curEpoch: 450}},
            {type: TSInfo.WT_eos, name: "EOS", shortName: "EOS", multiplier: amount("10000"), isEnabled: true,
             availableCustomTypes: []},
            {type: TSInfo.WT_ripple, name: "XRP", shortName: "XRP", multiplier: amount("1000000"), isEnabled: true,
             availableCustomTypes: [], minAccountBalance: amount("10000000")}
        ]
        for (const row of rows) {
            if (row.type === type) {
                for (const key in extra || {})
                    row[key] = extra[key]
            }
        }
        return rows
    }

    // One wallet row of TSWallets; `extra` overrides roles.
    function walletRow(type, publicAddress, displayName, name, available, extra) {
        const row = {walletType: type, publicAddress: publicAddress, displayName: displayName, userData: name,
                     hidden: false, secure: true, availableAmount: amount(available), fullAmount: amount(available),
                     fullFiat: amount("0"), allAddressesRole: [{address: displayName, type: 0}],
                     extraBalances: null, domainNames: []}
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
        Globals.selectedDeviceExchangeSignatureTypes = [1]
        Globals.isWalletSelected = false
        Globals.pixelScaleFactor = 1
        AppSettings.advancedMode = false
        AppSettings.addressDomainLookup = true
        Handlers.unclosableSetDataPopup = null
        TSCurrencies.refreshingExchangeDetails = false
    }

    function initTestCase() {
        TSThemes.setStyleObject(Colors)
        verify(TSThemes.selectKey("dark"))
        popupHost.loadAll()
        Globals.switchView = function (view, query) {}
    }

    // Selects the currency of `type` (its row overridden by `currencyExtra`)
    // and makes a fresh host delegate with a tile (or a row, `asRow`) of
    // the wallet `model`; gives the tile or row. `before` runs before the
    // tile or row is made.
    function start(type, model, asRow, currencyExtra, before) {
        resetGlobals()
        TSCurrencies.setRows(currencies(type, currencyExtra))
        Globals.resetWallet(true, true)
        Globals.selectWallet(type, true, true)
        if (popupHost.ids.some(function (id) { return !Globals.popups[id] }))
            popupHost.loadAll()
        for (const id of popupHost.ids) {
            const popup = Globals.popups[id]
            popup.hide(undefined, true)
            popup.calls = []
        }
        Globals.popupQueue = []
        TSWallets.setRows([model])
        TSWallets.clearCalls()
        TSApplication.clearCalls()
        TestSupport.clearNetworkRequests()
        if (host) {
            closeMenus()
            host.destroy()
        }
        if (before)
            before()
        host = createTemporaryObject(hostComponent, itemsCase, {model: model, asRow: !!asRow, x: asRow ? 0 : 450, y: 300})
        item = host.item
        verify(item)
        return item
    }

    function closeMenus() {
        if (!item)
            return
        const menu = findChild(item, "walletMenu")
        if (menu)
            menu.closeMenu()
        const reduced = findChild(item, "reducedMenu")
        if (reduced)
            reduced.closeMenu()
    }

    function cleanup() {
        closeMenus()
        host = null
        item = null
        resetGlobals()
        mouseMove(itemsCase, width - 2, height - 2)
    }

    function part(name) {
        const found = findChild(item, name)
        verify(found, "no " + name)
        return found
    }

    // The click area and the tooltip of a status icon (or of any item
    // holding a "ma" and a "tooltip").
    function areaOf(name) {
        return findChild(part(name), "ma")
    }

    function tooltipOf(name) {
        return findChild(part(name), "tooltip")
    }

    // Moves the pointer onto the item's middle (away first, so that it
    // enters) and gives the text its tooltip then shows, "" when none shows.
    function hover(target, tooltip) {
        mouseMove(itemsCase, width - 2, height - 2)
        mouseMove(target, target.width / 2, target.height / 2)
        if (!tooltip)
            return ""
        // A tooltip with text shows as the pointer comes in; one that is
        // to stay hidden is given a moment to show all the same.
        for (let i = 0; i < 10 && !tooltip.visible; ++i)
            wait(20)
        return tooltip.visible ? tooltip.context : ""
    }

    // The pointer leaves for the window's corner.
    function away() {
        mouseMove(itemsCase, width - 2, height - 2)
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

    // The icon source's colour part, "#rrggbb".
    function colourOf(image) {
        const source = String(image.source)
        return source.substring(source.lastIndexOf("#"))
    }
}
