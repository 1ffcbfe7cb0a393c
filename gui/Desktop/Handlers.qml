pragma Singleton
import QtQuick
import com.quennic.tessaro.backend
import "../Common"

// The back end comes through a module of its own: importing
// com.quennic.tessaro here would make each of the module's singletons and
// this one depend on each other. Sibling singletons come through their
// folder.

// Interaction logic several screens share: the stored-password flow behind
// the biometric prompt (each request names its window; answers go back
// under that name), the three slots holding the device-action alert while
// the device waits for the user, and the result of signing a message.
Item {
    id: handlers

    // Device-action alerts: set by the screen that starts the operation,
    // hidden and set back to null by whoever handles its result.
    property var unclosableSetDataPopup: null
    property var internalUnclosablePopup: null
    property var unclosablePopup: null

    property bool bioPassAvailable: false
    property bool availabilityBio: false
    property string sourceWindow: ""
    property int device: 0
    property int wt: TSInfo.WT_bitCoin
    property var addr
    property bool handleDataSignHere: false

    // The password fetch and the password store that wait for the password
    // manager: {window, walletType, address}, null when none. An answer is
    // delivered only for the request it answers, under that request's
    // window: a late answer must never reach a window that asked for
    // another wallet, which would submit it to the device.
    property var _pendingFetch: null
    property var _pendingStore: null
    property bool _lastAnswerAvailable: false

    signal disableBio()
    signal bioPassIsAvailable(string window, bool a)
    signal bioQueryComplete(string window, int walletType, string walletAddress, string pass)
    signal bioQueryFailed(string window, string errCode, int walletType, string walletAddress)
    signal bioPassStored(string window, string walletType, string walletAddress)

    // 0 "Don't use", 1 "Always use", 2 "Use for current session".
    function _mode() {
        return Number(AppSettings.loadSettingOrDefault("AppSettings.storePasswordsMode", 0))
    }

    function _address(a) {
        return a === undefined || a === null ? "" : String(a)
    }

    function biometryStatus(fromWindow, forDevice, forWT, forAddr) {
        bioPassAvailable = false
        sourceWindow = fromWindow
        device = forDevice
        wt = forWT
        addr = forAddr
        if (_mode() !== 0) {
            TSPassMan.biometricsAvailability()
            return
        }
        availabilityBio = false
        disableBio()
    }

    function proccessBiomery() {
        if (_mode() === 0) {
            availabilityBio = false
            return
        }
        availabilityBio = _lastAnswerAvailable
        if (sourceWindow === "" || !availabilityBio)
            return
        const answer = TSPassMan.isPassAvailable(device, wt, _address(addr))
        bioPassAvailable = answer
        bioPassIsAvailable(sourceWindow, answer)
    }

    function getPass(window, device, wt, addr) {
        sourceWindow = window
        _pendingFetch = {window: window, walletType: Number(wt), address: _address(addr)}
        TSPassMan.requestPassword(device, wt, _address(addr))
    }

    function biometrySavePassword(device, wt, addr, pass, presist) {
        _pendingStore = {window: sourceWindow, walletType: Number(wt), address: _address(addr)}
        TSPassMan.storePassword(device, wt, _address(addr), pass, presist)
    }

    function _matches(request, walletType, walletAddress) {
        return request !== null && request.walletType === Number(walletType)
                && request.address === _address(walletAddress)
    }

    function _dropped(what, walletType) {
        // Never the password itself: only which answer went nowhere.
        TSApplication.debugLog(TSInfo.DL_Warning, "Handlers: dropped a stored-password " + what
                               + " that no pending request asked for (wallet type " + walletType + ")")
    }

    Connections {
        target: TSPassMan

        function onBioAvailability(availability) {
            handlers.bioPassAvailable = false
            handlers._lastAnswerAvailable = availability === TSInfo.BA_Available
            handlers.proccessBiomery()
        }

        function onPassAvailable(walletType, walletAddress, password) {
            const request = handlers._pendingFetch
            if (!handlers._matches(request, walletType, walletAddress)) {
                handlers._dropped("answer", walletType)
                return
            }
            handlers._pendingFetch = null
            handlers.bioQueryComplete(request.window, walletType, walletAddress, password)
        }

        function onPassCancelled(errorCode, walletType, walletAddress) {
            let request = null
            if (handlers._matches(handlers._pendingFetch, walletType, walletAddress)) {
                request = handlers._pendingFetch
                handlers._pendingFetch = null
            } else if (handlers._matches(handlers._pendingStore, walletType, walletAddress)) {
                request = handlers._pendingStore
                handlers._pendingStore = null
            } else {
                handlers._dropped("refusal", walletType)
                return
            }
            handlers.bioQueryFailed(request.window, String(errorCode), walletType, walletAddress)
        }

        function onPassStored(walletType, walletAddress) {
            const request = handlers._pendingStore
            if (!handlers._matches(request, walletType, walletAddress)) {
                handlers._dropped("store confirmation", walletType)
                return
            }
            handlers._pendingStore = null
            handlers.bioPassStored(request.window, String(walletType), walletAddress)
        }
    }

    Connections {
        target: TSWallets

        function onDataSigned(err, device, walletType, signedData, sourcePubKey, sourcePublicID, dataType) {
            if (!handlers.handleDataSignHere)
                return
            const encoding = Globals.isSolana || Globals.isBitcoin ? TSInfo.TET_Base64 : TSInfo.TET_Hex
            const signature = TSApplication.arrayToString(signedData, encoding)
            const pubKey = Globals.isCardano ? TSApplication.arrayToString(sourcePubKey, TSInfo.TET_Hex) : undefined
            const alert = handlers.unclosableSetDataPopup
            handlers.unclosableSetDataPopup = null
            handlers.handleDataSignHere = false
            // Its removal is heard before the failure it leaves: no
            // signature came, and the user took no time over anything.
            const gone = Globals.endedByRemoval(err, device)
            const showResult = function () {
                if (gone) {
                    Globals.tellDeviceDisconnected(qsTr("Your Tessaro was disconnected while it signed the message. Nothing was signed; sign the message again once your Tessaro is connected and unlocked."))
                    return
                }
                if (err !== TSInfo.EC_NO_ERROR) {
                    Globals.popupAlert({titleText: qsTr("ERROR"), bodyText: Globals.parseError(err, 'onDataSign')})
                    return
                }
                Globals.popupGeneric("signMessageResult", {query: {signature: signature, pubKey: pubKey}})
            }
            // Another screen may have closed the alert already; the result
            // is shown all the same.
            if (alert)
                alert.hide(showResult, true)
            else
                showResult()
        }
    }
}
