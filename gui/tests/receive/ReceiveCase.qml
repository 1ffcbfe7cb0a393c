import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// What the receive tables share: the main window with the real receive,
// password and alert popups registered, the currencies and wallets of the
// tables, and opening the popup as the wallet list opens it.
HarnessCase {
    id: testCase
    when: windowShown

    property var frame
    property var receive: null
    property var alert: null
    property var password: null
    property Component receiveComponent
    property Component alertComponent
    property Component passwordComponent
    readonly property real delayMs: 40
    readonly property int ercToken: 0x23000001

    readonly property string btc1: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH"
    readonly property string btc3: "3J98t1WpEZ73CNmQviecrnyiWrnqRhWNLy"
    readonly property string btcBech: "bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq"
    readonly property string eth: "5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed"
    readonly property string velasLegacy: "V5dCyq9JxPNy8RDE9eBkKSYrHgKn6BcBfK"
    readonly property string byron: "Ae2tdPwUPEZ4YjgvykNpoFeYUxoyhNj2kg8KfKWN2FizsSpLUPv68MpTVDo"
    readonly property string shelley: "addr1q9d6sgc9rrlswjsxzl2f4qazhz38jeeqkzj6x0jrfu3m56tgsu2ta2q8uqt6z6w9lhgqxhh5ay7a7a8x6fq2x7s2ykgqm7jgxa"
    readonly property string adaKey: "cardano-wallet-key"
    readonly property string xrp: "rHb9CJAWyB4rj91VRWn96DkukG4bwdtyTh"
    readonly property string xrpX: "X7AcgcsBL6XDcUb289X4mJ8djcdyKaB5hJDWMArnXr61cqZ"

    function currencyRow(type, name, ticker, parent) {
        return {type: type, name: name, shortName: ticker, parentType: parent, multiplier: Globals.one.number}
    }

    function currencyRows() {
        return [
            currencyRow(TSInfo.WT_bitCoin, "Bitcoin", "BTC", TSInfo.WT_bitCoin),
            currencyRow(TSInfo.WT_ethereum, "Ethereum", "ETH", TSInfo.WT_ethereum),
            currencyRow(ercToken, "Tether", "USDT", TSInfo.WT_ethereum),
            currencyRow(TSInfo.WT_velas, "Velas", "VLX", TSInfo.WT_velas),
            currencyRow(TSInfo.WT_cardano, "Cardano", "ADA", TSInfo.WT_cardano),
            currencyRow(TSInfo.WT_ripple, "XRP", "XRP", TSInfo.WT_ripple)
        ]
    }

    function form(address, type) {
        return {address: address, type: type}
    }

    function bitcoinForms() {
        return [form(btc1, TSInfo.AT_PKH), form(btc3, TSInfo.AT_PSH), form(btcBech, TSInfo.AT_P2WPKH)]
    }

    function cardanoForms() {
        return [form(byron, TSInfo.AT_CardanoByron), form(shelley, TSInfo.AT_CardanoShelley)]
    }

    function wallet(type, address, name, forms, names) {
        return {walletType: type, publicAddress: address, displayName: address, userData: name,
                allAddressesRole: forms, domainNames: names || [], availableAmount: 0, fullAmount: 0,
                extraBalances: null}
    }

    function walletRows() {
        return [
            wallet(TSInfo.WT_bitCoin, btc1, "Savings", bitcoinForms()),
            wallet(TSInfo.WT_ethereum, eth, "Ether", [form(eth, TSInfo.AT_PKH)]),
            wallet(ercToken, eth, "Ether", [form(eth, TSInfo.AT_PKH)]),
            wallet(TSInfo.WT_velas, eth, "Velas", [form(eth, TSInfo.AT_PKH), form(velasLegacy, TSInfo.AT_VelasLegacy)]),
            wallet(TSInfo.WT_cardano, adaKey, "Stake", cardanoForms()),
            wallet(TSInfo.WT_ripple, xrp, "Ripple", [form(xrp, 0), form(xrpX, TSInfo.AT_XRipple)])
        ]
    }

    function setUpPopups() {
        frame.reset()
        receive = frame.host.add(receiveComponent, "receive", {transitionDelayMs: delayMs})
        alert = frame.host.add(alertComponent, "alert", {transitionDelayMs: delayMs})
        password = frame.host.add(passwordComponent, "password", {transitionDelayMs: delayMs})
        frame.made = [receive, alert, password]
        TSCurrencies.setRows(currencyRows())
        TSWallets.setRows(walletRows())
        TSApplication.setAddressType(velasLegacy, TSInfo.AT_VelasLegacy)
        TSWallets.clearCalls()
        TSApplication.clearCalls()
        TestSupport.clearOpenedUrls()
        TestSupport.clearNetworkRequests()
        Handlers.unclosableSetDataPopup = null
        AppSettings.addressDomainLookup = true
        Globals.isViewOnlyMode = false
    }

    function tearDownPopups() {
        const popups = [receive, alert, password]
        for (let i = 0; i < popups.length; ++i) {
            if (popups[i] && popups[i].state === "Shown")
                popups[i].hide(null, true)
        }
        tryVerify(function () {
            return !testCase.receive.visible && !testCase.alert.visible && !testCase.password.visible
                    && !Globals.popupActive && Globals.allowAnyTSButtons
        }, 90000)
        frame.clear()
        receive = null
        alert = null
        password = null
        Globals.selectedWalletType = -1
        Globals.isViewOnlyMode = false
        Handlers.unclosableSetDataPopup = null
    }

    // Opens the popup for a wallet of `type` as the wallet list does, and
    // waits until it is fully shown.
    function openFor(type, forms, original) {
        Globals.selectWallet(type, true, true)
        const shown = receive.fullyShownCount
        Globals.popupGeneric("receive", {query: {originalAddress: original === undefined ? forms[0].address : original,
                                                 allAddresses: forms}})
        tryCompare(receive, "fullyShownCount", shown + 1, 90000)
        verify(receive.visible)
        return receive
    }

    // The picture of an item (the grab result lives only in its callback).
    function grabOf(item) {
        let image = null
        verify(item.grabToImage(function (result) { image = result.image }))
        tryVerify(function () { return image !== null }, 90000)
        return image
    }
}
