import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// What the picker tables share: the currency picker, the wallet picker and
// the offers popup, real, on the harness's main window with short
// transitions; the popups they hand on to ("send2", "receive", "newWallet",
// "alert", "confirm") are the host's stand-ins, which record their configs.
// Currencies, wallets and offers on the doubles; the offers are the real
// offer list (TestSupport.exchangeData).
HarnessCase {
    id: pickersCase
    when: windowShown
    visible: true
    width: 200
    height: 100

    readonly property real delayMs: 40
    readonly property int device: 4
    readonly property int ercToken: 0x23000001
    readonly property string btcAddress: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH"
    property var currencyPopup: null
    property var walletPopup: null
    property var offersPopup: null
    property var events: []
    readonly property var popupFrame: frame

    PopupFrame {
        id: frame
        width: 1000
        height: 800
    }

    Component {
        id: currencyComponent
        PopupCurrencySelect {
            property int shownCount: 0
            transitionDelayMs: pickersCase.delayMs
            onFullyShown: ++shownCount
        }
    }
    Component {
        id: walletComponent
        PopupWalletSelect {
            property int shownCount: 0
            transitionDelayMs: pickersCase.delayMs
            onFullyShown: ++shownCount
        }
    }
    Component {
        id: offersComponent
        PopupExchangeSelect {
            property int shownCount: 0
            transitionDelayMs: pickersCase.delayMs
            onFullyShown: ++shownCount
        }
    }
    Component {
        id: generatorComponent
        TransactionGenerator {}
    }
    Component {
        id: valueComponent
        TSValue {}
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

    function amount(text) {
        return valueComponent.createObject(pickersCase, {stringMultiplied: text}).number
    }

    // Six currencies and a token: Send and Exchange may use Bitcoin,
    // Ethereum and Tether (the others are empty, switched off or
    // withdrawn); XRP holds back a minimum balance of 10 XRP.
    function currencies(extra) {
        const row = function (type, parent, name, parentName, ticker, multiplier, values) {
            const r = {type: type, parentType: parent, name: name, parentName: type === parent ? "" : parentName,
                       shortName: ticker,
                       fontTicker: ticker.toLowerCase(), multiplier: pickersCase.amount(multiplier),
                       isEnabled: true, isRemoved: false, used: false, totalAvailableAmount: pickersCase.amount("0"),
                       minAccountBalance: pickersCase.amount("0"), availableCustomTypes: [], exchangeData: null}
            for (const key in values)
                r[key] = values[key]
            return r
        }
        const rows = [
            row(TSInfo.WT_bitCoin, TSInfo.WT_bitCoin, "Bitcoin", "Bitcoin", "BTC", "100000000",
                {used: true, totalAvailableAmount: amount("150000000")}),
            row(TSInfo.WT_ethereum, TSInfo.WT_ethereum, "Ethereum", "Ethereum", "ETH", "1000000000000000000",
                {used: true, totalAvailableAmount: amount("2500000000000000000")}),
            row(ercToken, TSInfo.WT_ethereum, "Tether", "Ethereum", "USDT", "1000000",
                {used: true, totalAvailableAmount: amount("42000000")}),
            row(TSInfo.WT_cardano, TSInfo.WT_cardano, "Cardano", "Cardano", "ADA", "1000000", {used: true}),
            row(TSInfo.WT_ripple, TSInfo.WT_ripple, "XRP", "XRP", "XRP", "1000000",
                {minAccountBalance: amount("10000000")}),
            row(TSInfo.WT_liteCoin, TSInfo.WT_liteCoin, "Litecoin", "Litecoin", "LTC", "100000000",
                {isEnabled: false, used: true, totalAvailableAmount: amount("5")}),
            row(TSInfo.WT_eos, TSInfo.WT_eos, "EOS", "EOS", "EOS", "10000",
                {isRemoved: true, used: true, totalAvailableAmount: amount("5")})
        ]
        for (const r of rows) {
            const more = extra && extra[r.type]
            for (const key in more || {})
                r[key] = more[key]
        }
        return rows
    }

    // A wallet row as the wallet model gives it.
    function wallet(type, address, name, available, full, more) {
        const r = {walletType: type, publicAddress: address, displayName: address, userData: name,
                   availableAmount: amount(available), fullAmount: amount(full === undefined ? available : full),
                   hidden: false, allAddressesRole: [{address: address, type: 0}]}
        for (const key in more || {})
            r[key] = more[key]
        return r
    }

    // An offer of the selected currency: an exchange into `toType`, or with
    // direction ED_Buy a purchase paid in the fiat `toType`.
    // Offers are told apart by their target, provider and type: each gets a
    // target address of its own, so that offers without a provider id
    // stay apart.
    property int offerCount: 0

    function offer(values) {
        ++offerCount
        const r = {toAddress: "target" + offerCount, toType: TSInfo.WT_ethereum, toName: "Ethereum", value: "1000000000000000000",
                   minAmount: "100000", maxAmount: "100000000", exchangeId: "", exchangeName: "Swapper",
                   offerType: TSInfo.EOT_Floating, direction: TSInfo.ED_Sell, exchangeSigType: 0}
        for (const key in values)
            r[key] = values[key]
        return r
    }

    function offers(list) {
        return TestSupport.exchangeData(list, pickersCase)
    }

    function initTestCase() {
        TSThemes.setStyleObject(Colors)
        verify(TSThemes.selectKey("dark"))
        frame.activate()
        tryVerify(function () { return frame.active }, 90000)
    }

    function init() {
        frame.reset()
        currencyPopup = frame.host.add(currencyComponent, "currencySelect")
        walletPopup = frame.host.add(walletComponent, "walletSelect")
        offersPopup = frame.host.add(offersComponent, "exchangeSelect")
        frame.made = [currencyPopup, walletPopup, offersPopup]
        TSCurrencies.numericRoles = ["totalAvailableAmount", "type", "parentType"]
        TSCurrencies.setRows(currencies())
        TSWallets.setRows([])
        Globals.transactionGenerator = generatorComponent.createObject(pickersCase)
        Globals.selectedDevice = device
        Globals.isViewOnlyMode = false
        Globals.activeView = "portfolio"
        Globals.resetWallet(true, true)
        AppSettings.animationSpeedMultiplier = 0
        TSWallets.clearCalls()
        TSCurrencies.clearCalls()
        TSTransactions.clearCalls()
        TSApplication.clearCalls()
        TestSupport.clearNetworkRequests()
        TestSupport.clearOpenedUrls()
        events = []
        prepare()
    }

    // A table's own start, after the common one.
    function prepare() {
    }

    function allPopups() {
        return [currencyPopup, walletPopup, offersPopup]
    }

    function standIns() {
        const out = []
        for (const id in Globals.popups) {
            const p = Globals.popups[id]
            if (p && p.popupId !== undefined && p.calls !== undefined && allPopups().indexOf(p) < 0)
                out.push(p)
        }
        return out
    }

    function cleanup() {
        const popups = allPopups()
        for (let i = 0; i < popups.length; ++i) {
            if (popups[i].state === "Shown")
                popups[i].hide(null, true)
        }
        tryVerify(function () {
            return pickersCase.allPopups().every(function (p) { return p.state === "Hidden" })
                    && Globals.allowAnyTSButtons
        }, 90000)
        const others = standIns()
        for (let i = 0; i < others.length; ++i)
            others[i].destroy()
        frame.clear()
        currencyPopup = walletPopup = offersPopup = null
        if (Globals.transactionGenerator)
            Globals.transactionGenerator.destroy()
        Globals.transactionGenerator = null
        Globals.selectedDevice = -1
        Globals.isViewOnlyMode = false
        Globals.activeView = ""
        Globals.resetWallet(true, true)
    }

    // --- helpers ---

    function part(name, item) {
        const found = findChild(item, name)
        verify(found, "no " + name)
        return found
    }

    function select(type) {
        Globals.selectWallet(type, true, true)
        compare(Globals.selectedWalletType, type)
    }

    function waitShown(which, count) {
        tryCompare(which, "shownCount", count, 90000)
        tryVerify(function () { return Globals.allowAnyTSButtons }, 90000)
    }

    function waitHidden(which) {
        tryCompare(which, "state", "Hidden", 90000)
        tryVerify(function () { return Globals.allowAnyTSButtons && !which.visible }, 90000)
    }

    function open(which, id, config) {
        const before = which.shownCount
        Globals.popupGeneric(id, config)
        waitShown(which, before + 1)
    }

    function record(name) {
        // Trailing undefined arguments are dropped: a popup passes its
        // confirm arguments in a fixed number of slots.
        return function () {
            const args = Array.prototype.slice.call(arguments)
            while (args.length > 0 && args[args.length - 1] === undefined)
                args.pop()
            pickersCase.events = pickersCase.events.concat([[name].concat(args)])
        }
    }

    function eventsNamed(name) {
        return events.filter(function (e) { return e[0] === name })
    }

    // The entries of a combo box as it lists them.
    function entries(combo) {
        const out = []
        for (let i = 0; i < combo.numberOfItems(); ++i)
            out.push(combo.__elementAt(i)[combo.textRole])
        return out
    }

    // The entry texts as the open list shows them (decorated), with their
    // second texts.
    function shownEntries(combo) {
        const out = []
        for (let i = 0; i < combo.numberOfItems(); ++i) {
            const e = combo.__elementAt(i)
            const second = combo.secondTextRole !== "" ? " | " + combo.decoratedString2(e[combo.secondTextRole]) : ""
            out.push(combo.decoratedString(e[combo.textRole], e.originalIndex) + second)
        }
        return out
    }

    function choose(combo, text) {
        tryVerify(function () { return pickersCase.entries(combo).indexOf(text) >= 0 }, 90000,
                  "no entry " + text + " in " + JSON.stringify(entries(combo)))
        combo.activated(entries(combo).indexOf(text))
    }

    // The stand-in registered under id, and the configs it was shown with.
    function standIn(id) {
        return Globals.popups[id]
    }

    function shownConfigs(id) {
        const p = standIn(id)
        if (!p || p.calls === undefined)
            return []
        return p.callsOf("show").map(function (c) { return c.args[0] })
    }

    function hideStandIn(id) {
        const p = standIn(id)
        if (p && p.shown)
            p.hide(null, true)
    }
}
