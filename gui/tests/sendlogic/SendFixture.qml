import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The send form on the harness's main window, registered as "send2" and
// opened through the popup registry as the program opens it, over currency
// and wallet rows of the kinds the send scripts tell apart.
Item {
    id: fixture
    width: 800
    height: 1000

    readonly property int ercToken: 0x23000001
    readonly property string btcAddress: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH"
    readonly property string ethAddress: "5aaeb6053f3e94c9b9a09f33669435e7ef1beaed"
    readonly property string adaAddress: "addr1qxy"
    readonly property string xrpAddress: "rHb9CJAWyB4rj91VRWn96DkukG4bwdtyTh"
    readonly property string trxAddress: "TLa2f6VPqDgRE67v1736s7bJ8Ray5wYjU7"
    readonly property string solAddress: "6x5SYnLroiN7WYq8NQYU9KHcH4YjpBbwpUfVu3EB7ieH"
    readonly property string dotAddress: "15oF4uVJwmo4TdGW7VfQxNLavjCXviqxT9S1MgbjMNHr6Sp5"
    property var form: null
    // How often the form has said it is fully shown: its set-up steps run
    // then, after its show transition, and a test that typed before would
    // see those steps clear what its keys raised.
    property int fullyShownCount: 0
    // The logic tables need no picture behind the form; a gallery does.
    property bool pictures: false
    property alias frame: frame
    // The form the fixture opens: this folder's test form unless a user of
    // the fixture brings the program's own.
    property Component formMaker: formComponent

    PopupFrame {
        id: frame
        width: 800
        height: 1000
    }

    Connections {
        target: fixture.form
        function onFullyShown() { ++fixture.fullyShownCount }
    }

    Component {
        id: formComponent
        SendTestForm {
            transitionDelayMs: 20
        }
    }

    Component {
        id: valueComponent
        TSValue {}
    }

    // A fresh value object each time: an amount read from one stays tied
    // to it.
    function amount(digits) {
        return valueComponent.createObject(fixture, {stringMultiplied: String(digits)}).number
    }

    function digits(value) {
        return valueComponent.createObject(fixture, {number: value}).stringMultiplied
    }

    function currencyRows() {
        return [
            {type: TSInfo.WT_bitCoin, name: "Bitcoin", shortName: "BTC", multiplier: amount("100000000"),
             feeType: TSInfo.FT_Normal, isEnabled: true, minSendAmount: amount("546"), minAccountBalance: amount("0"),
             hasGasLimit: false, customType: TSInfo.CCT_None, extraInfo: {}},
            {type: TSInfo.WT_ethereum, name: "Ethereum", shortName: "ETH", multiplier: amount("1000000000000000000"),
             feeType: TSInfo.FT_Normal, isEnabled: true, minSendAmount: amount("0"), minAccountBalance: amount("0"),
             hasGasLimit: true, customType: TSInfo.CCT_None, extraInfo: {}},
            {type: ercToken, name: "Tether", shortName: "USDT", multiplier: amount("1000000"), parentType: TSInfo.WT_ethereum,
             feeType: TSInfo.FT_Normal, isEnabled: true, minSendAmount: amount("0"), minAccountBalance: amount("0"),
             hasGasLimit: true, customType: TSInfo.CCT_None, currencyAddress: "dac17f958d2ee523a2206206994597c13d831ec7",
             extraInfo: {}},
            {type: TSInfo.WT_cardano, name: "Cardano", shortName: "ADA", multiplier: amount("1000000"),
             feeType: TSInfo.FT_Fixed, isEnabled: true, minSendAmount: amount("1000000"), minAccountBalance: amount("0"),
             hasGasLimit: false, customType: TSInfo.CCT_None,
             extraInfo: {curEpoch: 450, keyDeposit: amount("2000000")}},
            {type: TSInfo.WT_ripple, name: "XRP", shortName: "XRP", multiplier: amount("1000000"),
             feeType: TSInfo.FT_Normal, isEnabled: true, minSendAmount: amount("0"),
             minAccountBalance: amount("10000000"), hasGasLimit: false, customType: TSInfo.CCT_None, extraInfo: {}},
            {type: TSInfo.WT_tron, name: "Tron", shortName: "TRX", multiplier: amount("1000000"),
             feeType: TSInfo.FT_Normal, isEnabled: true, minSendAmount: amount("0"), minAccountBalance: amount("0"),
             hasGasLimit: false, customType: TSInfo.CCT_None, extraInfo: {}},
            {type: TSInfo.WT_solana, name: "Solana", shortName: "SOL", multiplier: amount("1000000000"),
             feeType: TSInfo.FT_Normal, isEnabled: true, minSendAmount: amount("0"), minAccountBalance: amount("0"),
             hasGasLimit: false, customType: TSInfo.CCT_None, extraInfo: {}},
            {type: TSInfo.WT_polkadot, name: "Polkadot", shortName: "DOT", multiplier: amount("10000000000"),
             feeType: TSInfo.FT_Normal, isEnabled: true, minSendAmount: amount("0"), minAccountBalance: amount("0"),
             hasGasLimit: false, customType: TSInfo.CCT_None, extraInfo: {}}
        ]
    }

    function walletRows() {
        return [
            {walletType: TSInfo.WT_bitCoin, publicAddress: btcAddress, displayName: btcAddress, userData: "Savings",
             availableAmount: amount("150000000"), extraBalances: {}},
            {walletType: TSInfo.WT_ethereum, publicAddress: ethAddress, displayName: "0x" + ethAddress, userData: "Ether",
             availableAmount: amount("2500000000000000000"), extraBalances: {}},
            {walletType: ercToken, publicAddress: ethAddress, displayName: "0x" + ethAddress, userData: "Ether",
             availableAmount: amount("42000000"), extraBalances: {}},
            {walletType: TSInfo.WT_cardano, publicAddress: adaAddress, displayName: "Stake display", userData: "Stake",
             availableAmount: amount("20000000"),
             extraBalances: {stakeReward: amount("5000000"), registered: false, registeredID: "stake1u9"}},
            {walletType: TSInfo.WT_ripple, publicAddress: xrpAddress, displayName: xrpAddress, userData: "Ripple",
             availableAmount: amount("50000000"), extraBalances: {}},
            {walletType: TSInfo.WT_tron, publicAddress: trxAddress, displayName: trxAddress, userData: "Tron",
             availableAmount: amount("100000000"), extraBalances: {}},
            {walletType: TSInfo.WT_solana, publicAddress: solAddress, displayName: solAddress, userData: "Sol",
             availableAmount: amount("3500000000"), extraBalances: {}},
            {walletType: TSInfo.WT_polkadot, publicAddress: dotAddress, displayName: dotAddress, userData: "Dot",
             availableAmount: amount("100000000000"), extraBalances: {}}
        ]
    }

    function addressOf(type) {
        switch (type) {
        case TSInfo.WT_bitCoin: return btcAddress
        case TSInfo.WT_ethereum: return ethAddress
        case ercToken: return ethAddress
        case TSInfo.WT_cardano: return adaAddress
        case TSInfo.WT_ripple: return xrpAddress
        case TSInfo.WT_tron: return trxAddress
        case TSInfo.WT_solana: return solAddress
        case TSInfo.WT_polkadot: return dotAddress
        }
        return ""
    }

    // The back end and the window as a fresh start has them.
    function reset() {
        resetForm()
    }

    function resetForm() {
        frame.reset()
        frame.host.holdGrabs = !pictures
        // Nothing is drawn for the logic tables.
        frame.visible = pictures
        TSCurrencies.setRows(currencyRows())
        TSWallets.setRows(walletRows())
        TSTransactions.clearCalls()
        TSTransactions.feeAnswer = {}
        TSTransactions.immediateCheckStatus = -1
        TSTransactions.immediateUnsignedError = -1
        TSTransactionParameters.resetAll()
        Globals.selectedDeviceVersion = {major: 1, minor: 6, revision: 0}
        Globals.selectedDevice = 1
        if (form === null) {
            form = frame.host.add(formMaker, "send2")
            frame.made = [form]
        } else {
            Globals.popupAvailable("send2", form)
        }
    }

    function clear() {
        if (form && form.visible)
            form.visible = false
        frame.clear()
        form = null
        Globals.resetWallet(true, true)
    }

    // Opens the form for a wallet of `type` as its openers do; `available`
    // (smallest units) defaults to the wallet's row.
    function open(type, query, available, address, config) {
        Globals.selectWallet(type, true, true)
        const wallet = address === undefined ? addressOf(type) : address
        let amountText = available
        if (amountText === undefined) {
            const row = TSWallets.findAddress(type, wallet)
            amountText = row < 0 ? "0" : digits(TSWallets.dataFromRow(row, "availableAmount"))
        }
        const shown = Globals.objectAssignPolyfill({}, config || {},
                                                   {query: query, queryAddress: wallet, queryAmount: String(amountText)})
        Globals.popupGeneric("send2", shown)
    }

    function openShown(testCase, type, query, available, address, config) {
        const shown = fullyShownCount
        open(type, query, available, address, config)
        testCase.tryVerify(function () {
            return fullyShownCount > shown && form.isFullyShown && form.isWindowInitialized
        }, 90000, "the form shown and set up")
    }

    // Hides the form as its own steps do, and waits until it is gone.
    function close(testCase) {
        form.forceVisible = true
        form.hide()
        testCase.tryCompare(form, "visible", false)
    }

    // Answers the unspent-outputs request as the transaction model does.
    function unspentArrived() {
        TSTransactions.unspentTransactionsFilled(TSInfo.EC_NO_ERROR, Globals.selectedWalletType, form.queryAddress, 2, "")
    }

}
