import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// What the wallet-action tables share: the copy, name, import-choice and
// signing popups and the real alert on the harness's main window, with
// short transitions (the name popup keeps the program's 250 ms, whose
// guard its table checks); networks and wallets on the doubles.
HarnessCase {
    id: actionsCase
    when: windowShown
    visible: true
    width: 200
    height: 100

    readonly property real delayMs: 40
    readonly property int device: 4
    readonly property int ercToken: 0x23000001
    property var copyPopup: null
    property var editPopup: null
    property var choicePopup: null
    property var signPopup: null
    property var resultPopup: null
    property var alert: null
    property var events: []
    readonly property var popupFrame: frame

    PopupFrame {
        id: frame
        width: 1000
        height: 760
    }

    Component {
        id: copyComponent
        PopupCopyToType {
            property int shownCount: 0
            transitionDelayMs: actionsCase.delayMs
            onFullyShown: ++shownCount
        }
    }
    Component {
        id: editComponent
        PopupEditWalletUserData {
            property int shownCount: 0
            onFullyShown: ++shownCount
        }
    }
    Component {
        id: choiceComponent
        PopupImportChoice {
            property int shownCount: 0
            transitionDelayMs: actionsCase.delayMs
            onFullyShown: ++shownCount
        }
    }
    Component {
        id: signComponent
        PopupSignMessage {
            property int shownCount: 0
            transitionDelayMs: actionsCase.delayMs
            onFullyShown: ++shownCount
        }
    }
    Component {
        id: resultComponent
        PopupSignMessageResult {
            property int shownCount: 0
            transitionDelayMs: actionsCase.delayMs
            onFullyShown: ++shownCount
        }
    }
    Component {
        id: alertComponent
        PopupAlertGeneric {
            property int shownCount: 0
            property var shownTitles: []
            property var shownBodies: []
            transitionDelayMs: actionsCase.delayMs
            onFullyShown: {
                ++shownCount
                shownTitles = shownTitles.concat([titleText])
                shownBodies = shownBodies.concat([bodyText])
            }
        }
    }

    Component {
        id: valueComponent
        TSValue {}
    }

    function amount(text) {
        return valueComponent.createObject(actionsCase, {stringMultiplied: text}).number
    }

    function currencies() {
        const row = function (type, parent, name, ticker, enabled) {
            return {type: type, parentType: parent, name: name, shortName: ticker, fontTicker: ticker.toLowerCase(),
                    multiplier: actionsCase.amount("100000000"),
                    baseType: TSApplication.baseType(type), hasParent: type !== parent,
                    isEnabled: enabled !== false, favorite: false, availableCustomTypes: []}
        }
        return [row(TSInfo.WT_bitCoin, TSInfo.WT_bitCoin, "Bitcoin", "BTC"),
                row(TSInfo.WT_liteCoin, TSInfo.WT_liteCoin, "Litecoin", "LTC"),
                row(TSInfo.WT_dogeCoin, TSInfo.WT_dogeCoin, "Dogecoin", "DOGE", false),
                row(TSInfo.WT_ethereum, TSInfo.WT_ethereum, "Ethereum", "ETH"),
                row(TSInfo.WT_polygon, TSInfo.WT_polygon, "Polygon", "POL"),
                row(TSInfo.WT_bsc, TSInfo.WT_bsc, "BNB Smart Chain", "BSC"),
                row(TSInfo.WT_ethCustom, TSInfo.WT_ethCustom, "My EVM", "MEVM"),
                row(ercToken, TSInfo.WT_ethereum, "Tether", "USDT"),
                row(TSInfo.WT_cardano, TSInfo.WT_cardano, "Cardano", "ADA"),
                row(TSInfo.WT_solana, TSInfo.WT_solana, "Solana", "SOL")]
    }

    function initTestCase() {
        TSThemes.setStyleObject(Colors)
        verify(TSThemes.selectKey("dark"))
        frame.activate()
        tryVerify(function () { return frame.active }, 90000)
    }

    function init() {
        frame.reset()
        copyPopup = frame.host.add(copyComponent, "copyToType")
        editPopup = frame.host.add(editComponent, "editWalletUserData")
        choicePopup = frame.host.add(choiceComponent, "importChoice")
        signPopup = frame.host.add(signComponent, "signMessage")
        resultPopup = frame.host.add(resultComponent, "signMessageResult")
        alert = frame.host.add(alertComponent, "alert")
        frame.made = [copyPopup, editPopup, choicePopup, signPopup, resultPopup, alert]
        TSCurrencies.setRows(currencies())
        TSWallets.setRows([])
        Globals.selectedDevice = device
        Globals.isViewOnlyMode = false
        Globals.resetWallet(true, true)
        TSSettings.writeSetting("AppSettings.storePasswordsMode", 0)
        TSWallets.clearCalls()
        TSApplication.clearCalls()
        TestSupport.clearNetworkRequests()
        Handlers.unclosableSetDataPopup = null
        events = []
    }

    function allPopups() {
        return [copyPopup, editPopup, choicePopup, signPopup, resultPopup, alert]
    }

    function cleanup() {
        const popups = allPopups()
        for (let i = 0; i < popups.length; ++i) {
            popups[i].closable = true
            if (popups[i].state === "Shown")
                popups[i].hide(null, true)
        }
        tryVerify(function () {
            return actionsCase.allPopups().every(function (p) { return p.state === "Hidden" })
                    && Globals.allowAnyTSButtons && !Globals.popupActive
        }, 90000)
        frame.clear()
        copyPopup = editPopup = choicePopup = signPopup = resultPopup = alert = null
        Handlers.unclosableSetDataPopup = null
        Globals.selectedDevice = -1
        Globals.resetWallet(true, true)
        TSSettings.writeSetting("AppSettings.storePasswordsMode", 0)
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

    function record(name) {
        return function () {
            actionsCase.events = actionsCase.events.concat([[name].concat(Array.prototype.slice.call(arguments))])
        }
    }

    // The entries of a combo box as it lists them.
    function entries(combo) {
        const out = []
        for (let i = 0; i < combo.numberOfItems(); ++i)
            out.push(combo.__elementAt(i)[combo.textRole])
        return out
    }
}
