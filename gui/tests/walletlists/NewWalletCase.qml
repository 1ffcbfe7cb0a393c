import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// What the new-wallet tables share: the popup registered under
// "newWallet" beside the real alert, confirm and password popups on the
// harness's main window, with short transitions; currencies on the
// doubles; the opener's callbacks recorded; and the form's parts.
HarnessCase {
    id: newCase
    when: windowShown
    visible: true
    width: 200
    height: 100

    readonly property real delayMs: 40
    readonly property int device: 4
    readonly property int ercToken: 0x23000001
    property var popup: null
    property var alert: null
    property var confirm: null
    property var password: null
    property var events: []
    property var switched: []
    // The biometric question as the opener's confirm callback finds it: the
    // hand-back asks just before, and a prompt shown next asks for itself.
    property var bioAtHandBack: null
    readonly property var popupFrame: frame

    PopupFrame {
        id: frame
        width: 1000
        height: 760
    }

    Component {
        id: newWalletComponent
        PopupNewWallet {
            property int shownCount: 0
            transitionDelayMs: newCase.delayMs
            onFullyShown: ++shownCount
        }
    }

    Component {
        id: alertComponent
        PopupAlertGeneric {
            property int shownCount: 0
            property var shownTitles: []
            transitionDelayMs: newCase.delayMs
            onFullyShown: {
                ++shownCount
                shownTitles = shownTitles.concat([titleText])
            }
        }
    }

    Component {
        id: confirmComponent
        PopupConfirmGeneric {
            property int shownCount: 0
            transitionDelayMs: newCase.delayMs
            onFullyShown: ++shownCount
        }
    }

    Component {
        id: passwordComponent
        PopupPasswordGeneric {
            property int shownCount: 0
            transitionDelayMs: newCase.delayMs
            onFullyShown: ++shownCount
        }
    }

    Component {
        id: valueComponent
        TSValue {}
    }

    function amount(text) {
        return valueComponent.createObject(newCase, {stringMultiplied: text}).number
    }

    function currencies() {
        const row = function (type, parent, name, ticker) {
            return {type: type, parentType: parent, name: name, shortName: ticker, fontTicker: ticker.toLowerCase(),
                    multiplier: amount("100000000"), isEnabled: true, favorite: false, availableCustomTypes: []}
        }
        return [row(TSInfo.WT_bitCoin, TSInfo.WT_bitCoin, "Bitcoin", "BTC"),
                row(TSInfo.WT_ethereum, TSInfo.WT_ethereum, "Ethereum", "ETH"),
                row(ercToken, TSInfo.WT_ethereum, "Tether", "USDT"),
                row(TSInfo.WT_cardano, TSInfo.WT_cardano, "Cardano", "ADA"),
                row(TSInfo.WT_eos, TSInfo.WT_eos, "EOS", "EOS")]
    }

    function initTestCase() {
        TSThemes.setStyleObject(Colors)
        verify(TSThemes.selectKey("dark"))
        frame.activate()
        tryVerify(function () { return frame.active }, 90000)
    }

    function init() {
        frame.reset()
        popup = frame.host.add(newWalletComponent, "newWallet")
        alert = frame.host.add(alertComponent, "alert")
        confirm = frame.host.add(confirmComponent, "confirm")
        password = frame.host.add(passwordComponent, "password")
        frame.made = [popup, alert, confirm, password]
        TSCurrencies.setRows(currencies())
        TSWallets.setRows([])
        Globals.selectedDevice = device
        // The form is the unlocked program's.
        Globals.isLocaked = false
        Globals.isViewOnlyMode = false
        Globals.resetWallet(true, true)
        Globals.selectWallet(TSInfo.WT_bitCoin, true, true)
        AppSettings.advancedMode = false
        TSSettings.writeSetting("AppSettings.storePasswordsMode", 0)
        Handlers.availabilityBio = false
        switched = []
        Globals.switchView = function (view) { newCase.switched = newCase.switched.concat([view]) }
        TSWallets.clearCalls()
        TSApplication.clearCalls()
        TSApplication.setInvalidInputs([])
        TSPassMan.clearCalls()
        TSCurrencies.clearCalls()
        TestSupport.clearNetworkRequests()
        events = []
        bioAtHandBack = null
    }

    function cleanup() {
        const popups = [popup, alert, confirm, password]
        for (let i = 0; i < popups.length; ++i) {
            popups[i].forceVisible = true
            if (popups[i].state === "Shown")
                popups[i].hide(null, true)
        }
        tryVerify(function () {
            return [newCase.popup, newCase.alert, newCase.confirm, newCase.password].every(function (p) {
                return p.state === "Hidden"
            }) && Globals.allowAnyTSButtons && !Globals.popupActive
        }, 90000)
        frame.clear()
        popup = alert = confirm = password = null
        Globals.selectedDevice = -1
        Globals.isLocaked = true
        Globals.resetWallet(true, true)
        AppSettings.advancedMode = false
        TSSettings.writeSetting("AppSettings.storePasswordsMode", 0)
        Handlers.availabilityBio = false
        Handlers.sourceWindow = ""
    }

    // --- helpers ---

    function part(name, item) {
        const found = findChild(item || popup, name)
        verify(found, "no " + name)
        return found
    }

    // As the wallet list's "Add new wallet" asks, with recording callbacks
    // and what `extra` adds.
    function openerConfig(walletType, extra) {
        const config = {
            query: {walletType: walletType},
            contextualHelpUrl: MakerConfig.passwordLengthPage,
            confirmCallback: function (address) {
                newCase.bioAtHandBack = {asks: TSPassMan.callsOf("biometricsAvailability").length,
                                         window: Handlers.sourceWindow, address: Handlers.addr}
                newCase.events = newCase.events.concat([["confirm", address]])
            },
            closeCallback: function () { newCase.events = newCase.events.concat([["close"]]) },
            anyCallback: function () { newCase.events = newCase.events.concat([["any"]]) }
        }
        for (const key in extra || {}) {
            if (key === "query") {
                for (const q in extra.query)
                    config.query[q] = extra.query[q]
            } else {
                config[key] = extra[key]
            }
        }
        return config
    }

    function open(walletType, extra) {
        const before = popup.shownCount
        Globals.popupNewWallet(false, false, openerConfig(walletType, extra))
        tryCompare(popup, "shownCount", before + 1, 90000)
        tryVerify(function () { return Globals.allowAnyTSButtons }, 90000)
        return popup
    }

    function waitShown(which, count) {
        tryCompare(which, "shownCount", count, 90000)
        tryVerify(function () { return Globals.allowAnyTSButtons }, 90000)
    }

    function fill(description, pass, repeat) {
        part("descriptionField").changeValueTo(description)
        part("passwordField").changeValueTo(pass)
        part("passwordConfirmField").changeValueTo(repeat === undefined ? pass : repeat)
    }

    function clickCreate() {
        click(part("actionButton", part("addNewQuorle")))
    }

    function caption(label) {
        const text = part("caption", part(label))
        return text.visible ? text.text : ""
    }

    // Advanced mode on, the drawer open and "Import wallet" on.
    function importMode() {
        AppSettings.advancedMode = true
        click(part("advancedText"))
        verify(part("advancedStuff").deployed)
        part("manualMode").checked = true
        verify(popup.privateKeyImport)
    }

    function createdCalls() {
        return TSWallets.callsOf("createWallet")
    }

    // The device's answer to the last creation.
    function answerCreated(err, walletType, address, name, uiId) {
        const calls = createdCalls()
        const id = uiId !== undefined ? uiId : calls[calls.length - 1][4]
        TSWallets.walletCreated(err, device, walletType, address, address, name, id)
    }
}
