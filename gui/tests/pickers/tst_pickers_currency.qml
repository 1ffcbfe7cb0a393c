import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The currency picker: which currencies each action offers (normal and
// view-only), the empty list, the preselected currency (a token under Add
// wallet hands over its network), and the callbacks of a choice, Continue,
// Cancel and Escape.
PickersCase {
    id: currencyCase
    name: "PickersCurrency"

    function openPicker(from, extra) {
        const query = {delegating: false, returnAfterSelection: true}
        if (from !== undefined)
            query.from = from
        for (const key in extra || {})
            query[key] = extra[key]
        open(currencyPopup, "currencySelect", {query: query, confirmCallback: record("confirm"),
                                               closeCallback: record("close")})
    }

    function listed() {
        const combo = part("currencyList", currencyPopup)
        return entries(combo)
    }

    function test_filter_data() {
        const spendable = ["Bitcoin", "Ethereum", "Tether"]
        const everything = ["Bitcoin", "Cardano", "Ethereum", "Tether", "XRP"]
        const held = ["Bitcoin", "Cardano", "Ethereum", "Tether"]
        return [
            {tag: "menuSend", from: "menuSend", viewOnly: false, expected: spendable},
            {tag: "menuExchange", from: "menuExchange", viewOnly: false, expected: spendable},
            {tag: "no action given", from: undefined, viewOnly: false, expected: spendable},
            {tag: "menuReceive", from: "menuReceive", viewOnly: false, expected: everything},
            {tag: "menuBuy", from: "menuBuy", viewOnly: false, expected: everything},
            {tag: "menuAddWallet", from: "menuAddWallet", viewOnly: false, expected: everything},
            {tag: "portfolio's add button", from: "menuAddWallet", useParent: true, viewOnly: false,
             expected: everything},
            {tag: "view-only menuSend", from: "menuSend", viewOnly: true, expected: spendable},
            {tag: "view-only menuReceive", from: "menuReceive", viewOnly: true, expected: held},
            {tag: "view-only menuBuy", from: "menuBuy", viewOnly: true, expected: held},
            {tag: "view-only menuAddWallet", from: "menuAddWallet", viewOnly: true, expected: held},
        ]
    }

    // Switched-off (Litecoin) and withdrawn (EOS) currencies never show;
    // empty ones (Cardano, XRP) only where nothing is spent.
    function test_filter(data) {
        Globals.isViewOnlyMode = data.viewOnly
        openPicker(data.from, data.useParent ? {useParentWallet: true} : {})
        tryVerify(function () { return JSON.stringify(currencyCase.listed()) === JSON.stringify(data.expected) }, 90000,
                  JSON.stringify(listed()))
        const combo = part("currencyList", currencyPopup)
        compare(combo.displayText, "Choose currency")
        compare(part("warning", currencyPopup).visible, false)
        compare(part("listHolder", currencyPopup).visible, true)
        const next = part("continueButton", currencyPopup)
        compare(next.btnDisabled, true)
        compare(next.disabledTooltip, "Select currency first to continue.")
        // The network beside each entry.
        const tether = entries(combo).indexOf("Tether")
        compare(combo.decoratedString2(combo.__elementAt(tether)[combo.secondTextRole]), "ETHEREUM NETWORK")
        // A chain names no network of its own.
        const bitcoin = entries(combo).indexOf("Bitcoin")
        compare(combo.decoratedString2(combo.__elementAt(bitcoin)[combo.secondTextRole]), "")
    }

    function test_choice_data() {
        return [
            {tag: "a chain", name: "Bitcoin", useParent: false, expected: TSInfo.WT_bitCoin},
            {tag: "a token", name: "Tether", useParent: false, expected: ercToken},
            {tag: "a token, for its network", name: "Tether", useParent: true, expected: TSInfo.WT_ethereum},
        ]
    }

    // A choice confirms at once, and only once.
    function test_choice(data) {
        openPicker("menuReceive", {useParentWallet: data.useParent})
        const combo = part("currencyList", currencyPopup)
        choose(combo, data.name)
        waitHidden(currencyPopup)
        compare(events, [["confirm", data.expected]])
        // A second choice while it fades, or after, hands over nothing more.
        combo.activated(entries(combo).indexOf("Bitcoin"))
        wait(0)
        compare(eventsNamed("confirm").length, 1)
    }

    function test_emptyList_data() {
        return [
            {tag: "Send, wallets with zero balances", from: "menuSend", viewOnly: false},
            {tag: "Exchange, wallets with zero balances", from: "menuExchange", viewOnly: false},
            {tag: "view-only Receive, no wallets", from: "menuReceive", viewOnly: true},
        ]
    }

    // Only Cancel leaves; the next opening with entries is back to normal.
    function test_emptyList(data) {
        const none = {}
        for (const type of [TSInfo.WT_bitCoin, TSInfo.WT_ethereum, ercToken, TSInfo.WT_cardano])
            none[type] = data.viewOnly ? {used: false} : {totalAvailableAmount: amount("0")}
        TSCurrencies.setRows(currencies(none))
        Globals.isViewOnlyMode = data.viewOnly
        openPicker(data.from)
        const warning = part("warning", currencyPopup)
        const text = "You do not have any wallets at the moment.\nPlease create a wallet first."
        compare(warning.visible, true)
        compare(warning.text, text)
        compare(warning.color, Colors.yellow)
        compare(part("listHolder", currencyPopup).visible, false)
        const next = part("continueButton", currencyPopup)
        compare(next.btnDisabled, true)
        compare(next.disabledTooltip, text)
        click(part("cancelButton", currencyPopup))
        waitHidden(currencyPopup)
        compare(events, [["close", false]])

        TSCurrencies.setRows(currencies())
        Globals.isViewOnlyMode = false
        openPicker(data.from)
        compare(warning.visible, false)
        compare(part("listHolder", currencyPopup).visible, true)
        compare(next.btnDisabled, true)
        compare(next.disabledTooltip, "Select currency first to continue.")
        tryVerify(function () { return currencyCase.listed().length > 0 }, 90000)
    }

    function test_preselected_data() {
        return [
            {tag: "Send on Bitcoin's view", from: "menuSend", type: TSInfo.WT_bitCoin, useParent: false,
             hint: "Bitcoin", expected: TSInfo.WT_bitCoin},
            {tag: "Add wallet on a token's view: its network", from: "menuAddWallet", type: ercToken,
             useParent: true, hint: "Ethereum", expected: TSInfo.WT_ethereum},
            {tag: "Send on an empty currency's view, not listed", from: "menuSend", type: TSInfo.WT_cardano,
             useParent: false, hint: "Cardano", expected: TSInfo.WT_cardano},
        ]
    }

    // Continue hands over the currency the user was looking at.
    function test_preselected(data) {
        Globals.activeView = "transactions"
        select(data.type)
        openPicker(data.from, {useParentWallet: data.useParent})
        const combo = part("currencyList", currencyPopup)
        compare(combo.displayText, data.hint)
        compare(currencyPopup.wasCurrencyAlreadySelected, true)
        const next = part("continueButton", currencyPopup)
        compare(next.btnDisabled, false)
        compare(events, [])
        click(next)
        waitHidden(currencyPopup)
        compare(events, [["confirm", data.expected]])
    }

    // Choosing the preselected currency confirms as Continue would.
    function test_choosingThePreselected() {
        Globals.activeView = "wallets"
        select(TSInfo.WT_bitCoin)
        openPicker("menuSend")
        choose(part("currencyList", currencyPopup), "Bitcoin")
        waitHidden(currencyPopup)
        compare(events, [["confirm", TSInfo.WT_bitCoin]])
    }

    function test_notPreselected_data() {
        return [
            {tag: "portfolio view", view: "portfolio", removed: false},
            {tag: "withdrawn currency", view: "wallets", removed: true},
        ]
    }

    function test_notPreselected(data) {
        Globals.activeView = data.view
        select(TSInfo.WT_bitCoin)
        Globals.currencyIsRemoved = data.removed
        openPicker("menuSend")
        compare(part("currencyList", currencyPopup).displayText, "Choose currency")
        compare(currencyPopup.wasCurrencyAlreadySelected, false)
        compare(currencyPopup.selectedParentType, -1)
        const next = part("continueButton", currencyPopup)
        compare(next.btnDisabled, true)
        compare(next.disabledTooltip, "Select currency first to continue.")
        Globals.currencyIsRemoved = false
    }

    function test_cancel_data() {
        return [
            {tag: "Cancel, nothing preselected", how: "cancel", view: "portfolio", expected: [["close", false]]},
            {tag: "Cancel, preselected", how: "cancel", view: "wallets", expected: [["close", true]]},
            {tag: "Escape", how: "escape", view: "wallets", expected: [["close"]]},
            {tag: "beside the panel", how: "backdrop", view: "wallets", expected: [["close"]]},
        ]
    }

    function test_cancel(data) {
        Globals.activeView = data.view
        select(TSInfo.WT_bitCoin)
        openPicker("menuSend")
        if (data.how === "cancel") {
            click(part("cancelButton", currencyPopup))
        } else if (data.how === "escape") {
            keyClick(Qt.Key_Escape)
        } else {
            const backdrop = part("backdropArea", currencyPopup)
            click(backdrop, 5, 5)
        }
        waitHidden(currencyPopup)
        compare(events, data.expected)
        compare(Globals.selectedWalletType, TSInfo.WT_bitCoin)
    }

    // Names from outside stay text in the list.
    function test_hostileNames() {
        const hostile = "<img src=x>[x](http://example.com/a)<a href=\"https://example.com\">y</a>"
        const extra = {}
        extra[TSInfo.WT_bitCoin] = {name: hostile, parentName: hostile}
        TSCurrencies.setRows(currencies(extra))
        openPicker("menuSend")
        const combo = part("currencyList", currencyPopup)
        tryVerify(function () { return currencyCase.listed().indexOf(hostile) >= 0 }, 90000)
        compare(combo.richText, false)
        choose(combo, hostile)
        waitHidden(currencyPopup)
        compare(events, [["confirm", TSInfo.WT_bitCoin]])
        compare(TestSupport.networkRequests(), [])
    }
}
