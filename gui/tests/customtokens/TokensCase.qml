import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// What the custom token tables share: the page on the currency double over
// a device with wallets of several networks (Ethereum with built-in and
// custom tokens, Tron with both token types, Solana, BNB Beacon Chain and a
// network without custom tokens), the registry's popups as stand-ins, and
// the steps a user takes: pick a network, a type and a token, type an
// address, answer the lookup.
TestCase {
    id: tokensCase
    when: windowShown
    visible: true
    width: 1100
    height: 1000

    property var page: null
    property alias stage: holder

    readonly property int ethTokenA: 0x23000011
    readonly property int ethTokenB: 0x23000012
    readonly property int ethTokenC: 0x23000013
    readonly property int builtInToken: 0x21000001
    readonly property int tronTrc20: 0x220A0001
    readonly property int tronTrc10: 0x2E0A0001
    readonly property string knownAddress: "dac17f958d2ee523a2206206994597c13d831ec7"
    readonly property string newAddress: "0x6b175474e89094c44da98b954eedeac495271d0f"

    PopupHost {
        id: popupHost
    }

    Item {
        id: holder
        objectName: "holder"
        width: 1000
        height: 900
    }

    Component {
        id: pageComponent
        TSCustomTokens {}
    }

    function currency(type, parentType, name, extra) {
        const row = {type: type, parentType: parentType, name: name, shortName: name.substring(0, 3).toUpperCase(),
                     parentName: "", group: TSInfo.WG_Base, customType: 0, currencyAddress: "", decimalPlaces: 18,
                     availableCustomTypes: [], isEnabled: true, used: true, newEnabled: true,
                     childrenNewEnabled: false}
        for (const key in extra || {})
            row[key] = extra[key]
        row.groupName = "A" + String.fromCharCode(row.group) + row.name
        return row
    }

    function ethToken(type, name, address, extra) {
        const row = {parentName: "Ethereum", group: TSInfo.WG_EthCustom, customType: TSInfo.CCT_Erc20,
                     currencyAddress: address, availableCustomTypes: []}
        for (const key in extra || {})
            row[key] = extra[key]
        return currency(type, TSInfo.WT_ethereum, name, row)
    }

    function currencyRows() {
        return [
            currency(TSInfo.WT_bitCoin, TSInfo.WT_bitCoin, "Bitcoin", {parentName: "Bitcoin"}),
            currency(TSInfo.WT_ethereum, TSInfo.WT_ethereum, "Ethereum",
                     {parentName: "Ethereum", availableCustomTypes: [TSInfo.CCT_Erc20], childrenNewEnabled: true}),
            currency(TSInfo.WT_tron, TSInfo.WT_tron, "Tron",
                     {parentName: "Tron", availableCustomTypes: [TSInfo.CCT_Trc10, TSInfo.CCT_Erc20]}),
            currency(TSInfo.WT_solana, TSInfo.WT_solana, "Solana",
                     {parentName: "Solana", availableCustomTypes: [TSInfo.CCT_Spl]}),
            currency(TSInfo.WT_bnb, TSInfo.WT_bnb, "BNB Beacon Chain",
                     {parentName: "BNB Beacon Chain", availableCustomTypes: [TSInfo.CCT_Bep2]}),
            // Offers custom tokens, but the device holds no wallet of it.
            currency(TSInfo.WT_polygon, TSInfo.WT_polygon, "Polygon",
                     {parentName: "Polygon", availableCustomTypes: [TSInfo.CCT_Erc20], used: false}),
            currency(builtInToken, TSInfo.WT_ethereum, "Tether",
                     {parentName: "Ethereum", group: TSInfo.WG_Token, customType: TSInfo.CCT_Erc20,
                      currencyAddress: knownAddress}),
            ethToken(ethTokenA, "zeta token", "1111111111111111111111111111111111111111"),
            ethToken(ethTokenB, "Alpha", "0x2222222222222222222222222222222222222222", {decimalPlaces: 6}),
            ethToken(ethTokenC, "Beta", "3333333333333333333333333333333333333333"),
            currency(tronTrc20, TSInfo.WT_tron, "Tron Dollar",
                     {parentName: "Tron", group: TSInfo.WG_TronCustom, customType: TSInfo.CCT_Erc20,
                      currencyAddress: "TXYZ"}),
            currency(tronTrc10, TSInfo.WT_tron, "Tron Ten",
                     {parentName: "Tron", group: TSInfo.WG_TronCustom, customType: TSInfo.CCT_Trc10,
                      currencyAddress: "1000001"})
        ]
    }

    // A page on `rows` (the rows above unless given), past its late reset.
    function build(rows) {
        if (page)
            page.destroy()
        TSCurrencies.numericRoles = ["type", "parentType", "customType", "group"]
        TSCurrencies.setRows(rows === undefined ? currencyRows() : rows)
        TSCurrencies.answers = {}
        TSCurrencies.clearCalls()
        TSCurrencies.clearMissingTokens()
        TSApplication.setInvalidInputs(["bad address"])
        page = pageComponent.createObject(holder)
        verify(page, "no page")
        // The late reset 500 ms after opening.
        wait(0)
        tryVerify(function () { return !lateTimerRunning() }, 90000)
        return page
    }

    function lateTimerRunning() {
        const timers = part("lateNetworks").data
        for (let i = 0; i < timers.length; ++i) {
            if (timers[i].running === true)
                return true
        }
        return false
    }

    function initTestCase() {
        popupHost.loadAll()
    }

    function init() {
        Globals.popupQueue = []
        Globals.currentPopup = null
        Globals.popupActive = false
        Handlers.internalUnclosablePopup = null
        AppSettings.settingsNeverShowAgainConfirmPopups = []
        for (const id of ["confirm", "alert", "addMissingTokens"]) {
            if (Globals.popups[id])
                Globals.popups[id].calls = []
        }
    }

    function cleanupTestCase() {
        if (page)
            page.destroy()
        page = null
    }

    function part(name, within) {
        const found = findChild(within || page, name)
        verify(found, "no " + name)
        return found
    }

    function value(name) { return part(name).value }

    function entries(boxName) {
        const box = part(boxName)
        const list = []
        for (let i = 0; i < box.numberOfItems(); ++i)
            list.push(box.__elementAt(i).name)
        return list
    }

    // The text of the selector's first (sticky) entry, its icon left out.
    function stickyEntry() {
        const text = part("CURRENTTOKEN").__elementAt(0).name
        return text.substring(text.indexOf("</span> ") + 8)
    }

    function makePage() {
        if (page)
            page.destroy()
        TSCurrencies.numericRoles = ["type", "parentType", "customType", "group"]
        TSCurrencies.setRows(currencyRows())
        page = pageComponent.createObject(holder)
        return page
    }

    // Picks the network named `name` in the network selector.
    function pickNetwork(name) {
        const model = part("customNetworksList")
        let row = -1
        for (let i = 0; i < model.count; ++i) {
            if (model.get(i).name === name)
                row = i
        }
        verify(row >= 0, "no network " + name)
        part("TYPEOFNETWORK").activated(part("TYPEOFNETWORK").__positionOfRow(row))
    }

    function pickType(label) {
        const model = part("customTokenTypeList")
        let row = -1
        for (let i = 0; i < model.count; ++i) {
            if (model.get(i).name === label)
                row = i
        }
        verify(row >= 0, "no type " + label)
        part("TYPEOFTOKEN").activated(part("TYPEOFTOKEN").__positionOfRow(row))
    }

    function pickAdding() {
        part("CURRENTTOKEN").activated(0)
    }

    function pickToken(name) {
        const proxy = part("filteredCurrencies")
        let row = -1
        for (let i = 0; i < proxy.rowCount(); ++i) {
            if (proxy.dataFromRow(i, "name") === name)
                row = i
        }
        verify(row >= 0, "no token " + name)
        const box = part("CURRENTTOKEN")
        box.activated(box.__positionOfRow(row))
    }

    function tokenNames() {
        const proxy = part("filteredCurrencies")
        const names = []
        for (let i = 0; i < proxy.rowCount(); ++i)
            names.push(proxy.dataFromRow(i, "name"))
        return names
    }

    function lookups() { return TSCurrencies.callsOf("tokenSearch") }

    // Types an address as the user types it.
    function typeAddress(text) {
        const input = part("searchField", part("contractAddressField"))
        input.forceActiveFocus()
        for (let i = 0; i < text.length; ++i)
            keyClick(text[i])
    }

    // An address set in the field and its lookup started.
    function lookUp(address) {
        part("contractAddressField").value = address
        const before = lookups().length
        tryVerify(function () { return lookups().length === before + 1 }, 90000)
    }

    function record(name, shortName, decimals, extra) {
        const r = {supported: true, name: name, shortName: shortName, decimals: decimals, isDeprecated: false}
        for (const key in extra || {})
            r[key] = extra[key]
        return r
    }

    function answer(err, records, parentType, customType) {
        const last = lookups()[lookups().length - 1]
        TSCurrencies.answerTokenSearch(err, parentType === undefined ? last[0] : parentType,
                                       customType === undefined ? last[1] : customType, records)
    }

    function lastShow(id) {
        const shows = Globals.popups[id].callsOf("show")
        return shows.length ? shows[shows.length - 1].args[0] : null
    }

    function shows(id) {
        return Globals.popups[id] ? Globals.popups[id].callsOf("show").length : 0
    }

    function mark(name) {
        const item = part(name)
        return item.badInput ? item.badInputString : ""
    }

    function status() { return part("contractLoader").searching }
    function label() { return part("contractInfoLabel").text }
}
