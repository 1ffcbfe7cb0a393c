import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// Globals' selected currency over fake currency rows: what selectWallet
// copies and derives for each kind of currency, what it tells the currency
// model and the view switch and in which order, what it leaves alone; the
// reset, the device selection, the view-only alerts, the unlocked device's
// copy as the device model links it, and the HTML filter.
TestCase {
    id: testCase
    name: "GlobalsSelection"

    readonly property int ercToken: 0x23000001
    readonly property int unknownType: TSInfo.WT_cryptoOrg

    // Each event of a selection, in order: "selectedWallet" with the
    // properties as they stood then, "switchView" with its arguments.
    property var events: []

    PopupHost {
        id: host
    }

    Component {
        id: valueComponent
        TSValue {}
    }

    Connections {
        target: Globals
        function onSelectedWallet() {
            testCase.events = testCase.events.concat([{name: "selectedWallet", state: testCase.snapshot()}])
        }
    }

    // A fresh value each time: an amount read from a value object stays
    // tied to that object.
    function amount(text) {
        return valueComponent.createObject(testCase, {stringMultiplied: text}).number
    }

    // An amount as its integer text.
    function digits(amount) {
        return valueComponent.createObject(testCase, {number: amount}).stringMultiplied
    }

    function rows() {
        return [
            {type: TSInfo.WT_bitCoin, name: "Bitcoin", shortName: "BTC", multiplier: amount("100000000"),
             feeType: TSInfo.FT_Normal, fontTicker: "btc", isEnabled: true, favorite: true, isRemoved: false,
             minSendAmount: amount("546"), minAccountBalance: amount("0"), hasGasLimit: false, customType: 0,
             currencyAddress: "", extraInfo: {}, historyDay: [1, 2, 3], changePercent24h: 1.5, networkId: 0,
             btcValue: 1},
            {type: TSInfo.WT_bitCoinCash, name: "Bitcoin Cash", shortName: "BCH", multiplier: amount("100000000"),
             feeType: TSInfo.FT_Normal, fontTicker: "bch", isEnabled: true, favorite: false, isRemoved: false,
             historyDay: [4]},
            {type: TSInfo.WT_dogeCoin, name: "Dogecoin", shortName: "DOGE", multiplier: amount("100000000"),
             feeType: TSInfo.FT_Normal, fontTicker: "doge", isEnabled: true, favorite: false, isRemoved: false},
            {type: TSInfo.WT_ethereum, name: "Ethereum", shortName: "ETH", multiplier: amount("1000000000000000000"),
             feeType: TSInfo.FT_Normal, fontTicker: "eth", isEnabled: true, favorite: false, isRemoved: false,
             hasGasLimit: true},
            {type: ercToken, name: "Tether <USD>", shortName: "USDT", multiplier: amount("1000000"),
             feeType: TSInfo.FT_Normal, fontTicker: "usdt", isEnabled: true, favorite: false, isRemoved: false,
             currencyAddress: "0xdac17f958d2ee523a2206206994597c13d831ec7", hasGasLimit: true},
            {type: TSInfo.WT_cardano, name: "Cardano", shortName: "ADA", multiplier: amount("1000000"),
             feeType: TSInfo.FT_Fixed, fontTicker: "ada", isEnabled: true, favorite: false, isRemoved: false,
             extraInfo: {curEpoch: 450, keyDeposit: "2000000"}},
            {type: TSInfo.WT_ripple, name: "XRP", shortName: "XRP", multiplier: amount("1000000"),
             feeType: TSInfo.FT_None, fontTicker: "xrp", isEnabled: false, favorite: false, isRemoved: false,
             extraInfo: {canTransferTo: [7], transferRelayFee: amount("10")}},
            {type: TSInfo.WT_eos, name: "EOS", shortName: "EOS", multiplier: amount("10000"),
             feeType: TSInfo.FT_Normal, fontTicker: "eos", isEnabled: true, favorite: false, isRemoved: true}
        ]
    }

    function snapshot() {
        return {
            type: Globals.selectedWalletType, name: Globals.selectedWalletName, ticker: Globals.selectedWalletTicker,
            multiplier: digits(Globals.selectedWalletMultiplier), fee: Globals.selectedWalletHasFee,
            feeType: Globals.selectedWalletFeeType, fontTicker: Globals.fontTicker, favorite: Globals.favorite,
            historyDay: JSON.stringify(Globals.historyDay), staking: Globals.stakingEnabled,
            epoch: Globals.selectedCurencyStakePoolEpoch, removed: Globals.currencyIsRemoved,
            parentMultiplier: digits(Globals.selectedWalletParentMultiplier), isToken: Globals.isToken,
            currency: Globals.currentCurrency ? Globals.currentCurrency.shortName : null
        }
    }

    function initTestCase() {
        host.loadAll()
        Globals.switchView = function (view, query, goingBack) {
            testCase.events = testCase.events.concat([{name: "switchView", args: [view, query, goingBack]}])
        }
    }

    function init() {
        TSCurrencies.setRows(rows())
        Globals.resetWallet(true, true)
        Globals.currentCurrency = TSCurrencies.currencyObject(TSInfo.WT_err_walletType)
        TSCurrencies.clearCalls()
        TSApplication.clearCalls()
        events = []
        const alert = Globals.popups["alert"]
        alert.hide(undefined, true)
        alert.calls = []
        Globals.popupQueue = []
    }

    function test_select_data() {
        return [
            {tag: "BTC", type: TSInfo.WT_bitCoin, ticker: "BTC", name: "Bitcoin", isBitcoin: true, isDoge: false,
             isToken: false, isEthereumLike: false, parent: TSInfo.WT_bitCoin, fee: true, staking: false,
             parentMultiplier: "100000000", parentName: "Bitcoin"},
            {tag: "BCH", type: TSInfo.WT_bitCoinCash, ticker: "BCH", name: "Bitcoin Cash", isBitcoin: true,
             isDoge: false, isToken: false, isEthereumLike: false, parent: TSInfo.WT_bitCoinCash, fee: true,
             staking: false, parentMultiplier: "100000000", parentName: "Bitcoin Cash"},
            {tag: "DOGE", type: TSInfo.WT_dogeCoin, ticker: "DOGE", name: "Dogecoin", isBitcoin: true, isDoge: true,
             isToken: false, isEthereumLike: false, parent: TSInfo.WT_dogeCoin, fee: true, staking: false,
             parentMultiplier: "100000000", parentName: "Dogecoin"},
            {tag: "ERC-20 token", type: ercToken, ticker: "USDT", name: "Tether &lt;USD&gt;", isBitcoin: false,
             isDoge: false, isToken: true, isEthereumLike: true, parent: TSInfo.WT_ethereum, fee: true,
             staking: false, parentMultiplier: "1000000000000000000", parentName: "Ethereum"},
            {tag: "Cardano", type: TSInfo.WT_cardano, ticker: "ADA", name: "Cardano", isBitcoin: false,
             isDoge: false, isToken: false, isEthereumLike: false, parent: TSInfo.WT_cardano, fee: true,
             staking: true, epoch: 450, keyDeposit: "2000000", parentMultiplier: "1000000", parentName: "Cardano"},
            {tag: "no fee", type: TSInfo.WT_ripple, ticker: "XRP", name: "XRP", isBitcoin: false, isDoge: false,
             isToken: false, isEthereumLike: false, parent: TSInfo.WT_ripple, fee: false, staking: false,
             parentMultiplier: "1000000", parentName: "XRP"},
        ]
    }

    function test_select(data) {
        Globals.selectWallet(data.type, false, false)
        compare(Globals.selectedWalletType, data.type)
        compare(Globals.selectedWalletTicker, data.ticker)
        compare(Globals.selectedWalletName, data.name)
        compare(Globals.isBitcoin, data.isBitcoin)
        compare(Globals.isDoge, data.isDoge)
        compare(Globals.isToken, data.isToken)
        compare(Globals.isEthereumLike, data.isEthereumLike)
        compare(Globals.selectedWalletParentWalletType, data.parent)
        compare(Globals.selectedWalletParentWalletName, data.parentName)
        compare(Globals.selectedWalletHasFee, data.fee)
        compare(Globals.stakingEnabled, data.staking)
        compare(Globals.isCardano, data.staking)
        compare(Globals.isRipple, data.type === TSInfo.WT_ripple)
        compare(digits(Globals.selectedWalletParentMultiplier), data.parentMultiplier)
        compare(Globals.currentCurrency, TSCurrencies.currencyObject(data.type))
        compare(Globals.currentCurrency.shortName, data.ticker)
        if (data.staking) {
            compare(Globals.selectedCurencyStakePoolEpoch, data.epoch)
            compare(String(Globals.selectedWalletKeyDeposit), data.keyDeposit)
        } else {
            compare(Globals.selectedCurencyStakePoolEpoch, null)
            compare(Globals.selectedWalletKeyDeposit, 0)
        }
        // One whole coin, whatever the currency's multiplier.
        compare(Globals.oneCurrency.stringMultiplied, digits(Globals.selectedWalletMultiplier))
        compare(TSCurrencies.callsOf("selectCurrency"), [[data.type]])
        compare(events.map(function (e) { return e.name }), ["selectedWallet", "switchView"])
        compare(events[1].args[0], "wallets")
        compare(JSON.stringify(events[1].args[1]), JSON.stringify({currency: data.type, viewIndex: 0}))
        compare(events[1].args[2], false)
        // The signal comes once every property holds its new value.
        compare(JSON.stringify(events[0].state), JSON.stringify(snapshot()))
        compare(TSApplication.callsOf("debugLog").length, 0)
    }

    function test_selectCopiesRow() {
        Globals.selectWallet(TSInfo.WT_bitCoin, true, true)
        compare(Globals.favorite, true)
        compare(Globals.historyDay, [1, 2, 3])
        compare(Globals.changePercent24h, 1.5)
        compare(Globals.networkID, 0)
        compare(Globals.fontTicker, "btc")
        compare(Globals.selectedWalletMimimumSendTSValue.stringMultiplied, "546")
        compare(Globals.canTransferTo, null)
        compare(digits(Globals.transferRelayFee), "0")
        compare(Globals.selectedWalletParentWalletEnabled, true)
        Globals.selectWallet(TSInfo.WT_ripple, true, true)
        compare(Globals.canTransferTo, [7])
        compare(digits(Globals.transferRelayFee), "10")
        compare(Globals.selectedWalletParentWalletEnabled, false)
        // Roles the row lacks read as missing.
        compare(Globals.historyDay, undefined)
    }

    function test_selectNothing() {
        Globals.selectWallet(TSInfo.WT_bitCoin, true, true)
        const before = JSON.stringify(snapshot())
        const currency = Globals.currentCurrency
        Globals.selectWallet(-1, false, false)
        compare(JSON.stringify(snapshot()), before)
        compare(Globals.currentCurrency, currency)
        compare(events.length, 0)
        compare(TSCurrencies.calls.length, 0)
    }

    // A type the currency model does not hold keeps the selection and its
    // details object: bindings on currentCurrency's members stay valid.
    function test_selectUnknownType() {
        Globals.selectWallet(TSInfo.WT_bitCoin, true, true)
        const before = JSON.stringify(snapshot())
        const currency = Globals.currentCurrency
        verify(currency !== null)
        Globals.selectWallet(unknownType, true, true)
        compare(JSON.stringify(snapshot()), before)
        compare(Globals.currentCurrency, currency)
        compare(Globals.currentCurrency.shortName, "BTC")
        const logged = TSApplication.callsOf("debugLog")
        compare(logged.length, 1)
        compare(logged[0][0], TSInfo.DL_Warning)
        verify(logged[0][1].indexOf(String(unknownType)) >= 0)
    }

    function test_suppressions_data() {
        return [
            {tag: "noSwitchView", noSwitchView: true, noSelect: false, events: [], select: [[TSInfo.WT_dogeCoin]]},
            {tag: "noSelectCurrenciesTSC", noSwitchView: false, noSelect: true,
             events: ["selectedWallet", "switchView"], select: []},
            {tag: "both", noSwitchView: true, noSelect: true, events: [], select: []},
        ]
    }

    function test_suppressions(data) {
        Globals.selectWallet(TSInfo.WT_dogeCoin, data.noSwitchView, data.noSelect, true)
        compare(Globals.selectedWalletType, TSInfo.WT_dogeCoin)
        compare(events.map(function (e) { return e.name }), data.events)
        compare(TSCurrencies.callsOf("selectCurrency"), data.select)
        if (data.events.length > 0)
            compare(events[1].args[2], true)
    }

    function test_withdrawnCurrencyAlerts() {
        const alert = Globals.popups["alert"]
        Globals.selectWallet(TSInfo.WT_eos, true, true)
        compare(Globals.currencyIsRemoved, true)
        compare(alert.callsOf("show").length, 1)
        const config = alert.callsOf("show")[0].args[0]
        compare(config.popupId, "removedCurEOS")
        compare(config.titleText, "Warning")
        compare(config.okButtonText, "OK")
        verify(MakerConfig.removedCurrencyArticle.indexOf("https://") === 0)
        compare(config.bodyText, "Tessaro removed support for EOS. You can still export your private keys to be used "
                + "with other wallets.<br><br>More details available <a href=\"" + MakerConfig.removedCurrencyArticle
                + "\">here</a>")
        // On every selection, not only the first.
        Globals.selectWallet(TSInfo.WT_eos, true, true)
        compare(alert.callsOf("show").length, 2)
        Globals.selectWallet(TSInfo.WT_bitCoin, true, true)
        compare(alert.callsOf("show").length, 2)
        compare(Globals.currencyIsRemoved, false)
    }

    function test_resetWallet() {
        Globals.selectWallet(TSInfo.WT_bitCoin, true, true)
        const currency = Globals.currentCurrency
        Globals.resetWallet(true, true)
        compare(Globals.selectedWalletName, "NULLCOIN")
        compare(Globals.selectedWalletType, -1)
        compare(Globals.selectedWalletTicker, "")
        compare(Globals.selectedWalletKeyDeposit, null)
        compare(Globals.changePercent24h, undefined)
        compare(Globals.selectedWalletMinimumBalanceTSValue.stringMultiplied, "0")
        // Left as they were.
        compare(Globals.historyDay, [1, 2, 3])
        compare(Globals.favorite, true)
        compare(Globals.currentCurrency, currency)
        compare(Globals.selectedWalletMimimumSendTSValue.stringMultiplied, "546")
        // Nothing selected: no flag holds.
        compare(Globals.isToken, false)
        compare(Globals.isEthereumLike, false)
        compare(Globals.isBitcoin, false)
        compare(Globals.isCardano, false)
        compare(Globals.isRipple, false)
        compare(Globals.isStellar, false)
        compare(Globals.isDoge, false)
        compare(events.length, 0)
        compare(TSCurrencies.calls.length, 0)

        Globals.resetWallet(false, false)
        compare(TSCurrencies.callsOf("selectCurrency"), [[-1]])
        compare(events.length, 1)
        compare(events[0].args[0], "wallets")
    }

    function test_selectedDevice() {
        TSDevices.clearCalls()
        Globals.selectedDevice = 3
        compare(TSDevices.callsOf("selectDevice"), [[3]])
        Globals.selectedDevice = 3
        compare(TSDevices.callsOf("selectDevice"), [[3]])
        Globals.selectedDevice = -1
        compare(TSDevices.callsOf("selectDevice"), [[3], [-1]])
    }

    function test_viewOnlyDeviceAlerts_data() {
        return [
            {tag: "error", err: 0x6985, title: "Error", body: "Error creating View only device. Error code: 6985",
             id: -1},
            {tag: "error with letters", err: 0x6A82, title: "Error",
             body: "Error creating View only device. Error code: 6a82", id: -1},
            {tag: "success", err: TSInfo.EC_NO_ERROR, title: "Success", body: "View only device successfully recreated.",
             id: 7},
            {tag: "error of a copy whose device is still there", err: 0x6A80, copied: true, title: "Error",
             body: "Error creating View only device. Error code: 6a80", id: -1},
            // Its removal, heard first, has locked and taken the selection.
            {tag: "the device pulled out during the copy", err: 0x6A80, copied: true, gone: true,
             title: "Device disconnected", id: -1,
             body: "Your Tessaro was disconnected while its view-only copy was being made. The copy was not updated, and the one made before is kept; update it again once your Tessaro is connected and unlocked."},
        ]
    }

    function test_viewOnlyDeviceAlerts(data) {
        Globals.viewOnlyDeviceID = -1
        const alert = Globals.popups["alert"]
        if (data.copied) {
            TSDevices.setRows([{id: 3, viewOnly: false, viewOnlyId: -1}])
            Globals.selectedDevice = 3
            TSDevices.clearCalls()
            Globals.createViewOnlyCopy("view.bin", "copy password")
            compare(TSDevices.callsOf("createViewOnly"), [["view.bin", "copy password"]])
            if (data.gone) {
                TSDevices.setRows([])
                Globals.selectedDevice = -1
            }
        }
        TSDevices.viewOnlyDeviceCreated(data.err, "view.bin", 7)
        compare(Globals.viewOnlyDeviceID, data.id)
        tryVerify(function () { return alert.callsOf("show").length > 0 }, 90000)
        TSDevices.setRows([])
        Globals.selectedDevice = -1
        const config = alert.callsOf("show")[0].args[0]
        compare(config.titleText, data.title)
        compare(config.bodyText, data.body)
        if (data.gone) {
            compare(config.surviveDisconnect, true)
            return
        }
        compare(config.inverted, false)
        compare(config.closable, true)
    }

    // The copy of the unlocked device follows the device model's link, as
    // when an import has made one (it reports through the import alone);
    // another device's row, or no device unlocked, leaves it.
    function test_viewOnlyDeviceFollowsRow_data() {
        return [
            {tag: "the unlocked device's copy linked", selected: 3, row: 0, before: -1, link: 9, id: 9},
            {tag: "its copy gone", selected: 3, row: 0, before: 9, link: -1, id: -1},
            {tag: "another device's copy", selected: 3, row: 1, before: -1, link: 9, id: -1},
            {tag: "no device unlocked", selected: -1, row: 0, before: -1, link: 9, id: -1},
        ]
    }

    function test_viewOnlyDeviceFollowsRow(data) {
        const devices = [{id: 3, viewOnly: false, viewOnlyId: data.before}, {id: 4, viewOnly: false, viewOnlyId: -1}]
        TSDevices.setRows(devices)
        Globals.selectedDevice = data.selected
        Globals.viewOnlyDeviceID = data.before
        const changed = devices[data.row]
        changed.viewOnlyId = data.link
        TSDevices.setRow(data.row, changed)
        compare(Globals.viewOnlyDeviceID, data.id)
        Globals.selectedDevice = -1
        TSDevices.setRows([])
    }

    function test_filterHTMLUserInput_data() {
        return [
            {tag: "tags", input: "a<b>", output: "a&lt;b&gt;"},
            {tag: "empty", input: "", output: ""},
            {tag: "missing", input: undefined, output: undefined},
            {tag: "ampersand stays", input: "a&b", output: "a&b"},
            {tag: "every one", input: "<<x>>", output: "&lt;&lt;x&gt;&gt;"},
        ]
    }

    function test_filterHTMLUserInput(data) {
        compare(Globals.filterHTMLUserInput(data.input), data.output)
    }

    function test_findCurrency() {
        const found = Globals.findCurrency(ercToken)
        compare(found.ticker, "USDT")
        compare(found.index, 4)
        const missing = Globals.findCurrency(unknownType)
        compare(missing.type, -1)
        compare(missing.shortName, "NON")
        compare(missing.name, "Unknown currency¸ (-1)")
    }

    function test_isPreselectedCurrency() {
        const views = {wallets: true, transactions: true, stakingPools: true, addresses: true, NTFs: true,
                       portfolio: false, settings: false, locked: false, "": false}
        for (const view in views) {
            Globals.activeView = view
            compare(Globals.isPreselectedCurrency(), views[view], view)
        }
        Globals.activeView = ""
    }
}
