import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness
import "data/signature_fixture.js" as Fixture

// Handlers with a scripted password manager: the three modes of biometric
// unlock, availability answers, the fetch and store answers delivered under
// the window of the request they answer (a late answer for another request
// is dropped), and the message-signing result against Base64 and hex texts
// made by Python (data/make_signature_fixture.py).
TestCase {
    id: testCase
    name: "Handlers"

    PopupHost {
        id: host
    }

    property var events: []

    Connections {
        target: Handlers
        function onDisableBio() { testCase.events.push(["disableBio"]) }
        function onBioPassIsAvailable(window, a) { testCase.events.push(["bioPassIsAvailable", window, a]) }
        function onBioQueryComplete(window, walletType, walletAddress, pass) {
            testCase.events.push(["bioQueryComplete", window, walletType, walletAddress, pass])
        }
        function onBioQueryFailed(window, errCode, walletType, walletAddress) {
            testCase.events.push(["bioQueryFailed", window, errCode, walletType, walletAddress])
        }
        function onBioPassStored(window, walletType, walletAddress) {
            testCase.events.push(["bioPassStored", window, walletType, walletAddress])
        }
    }

    function setMode(mode) {
        TSSettings.writeSetting("AppSettings.storePasswordsMode", mode)
    }

    function init() {
        host.loadAll()
        Globals.currentPopup = null
        Globals.popupActive = false
        Globals.popupQueue = []
        Globals.selectedWalletType = -1
        Globals.popups["alert"].calls = []
        Globals.popups["signMessageResult"].calls = []
        TSPassMan.clearCalls()
        TSPassMan.stored = false
        TSApplication.clearCalls()
        Handlers.sourceWindow = ""
        Handlers._pendingFetch = null
        Handlers._pendingStore = null
        Handlers.handleDataSignHere = false
        Handlers.unclosableSetDataPopup = null
        events = []
    }

    function cleanup() {
        TSSettings.removeSetting("AppSettings.storePasswordsMode")
        Globals.selectedWalletType = -1
    }

    function test_modes_data() {
        return [
            {tag: "don't use", mode: 0},
            {tag: "always", mode: 1},
            {tag: "current session", mode: 2},
        ]
    }

    function test_modes(data) {
        setMode(data.mode)
        TSPassMan.stored = true
        Handlers.biometryStatus("lockWindow", 3, TSInfo.WT_bitCoin, "")
        compare(Handlers.sourceWindow, "lockWindow")
        compare(Handlers.device, 3)
        if (data.mode === 0) {
            compare(events, [["disableBio"]])
            compare(Handlers.availabilityBio, false)
            compare(TSPassMan.calls.length, 0)
            return
        }
        compare(events, [])
        compare(TSPassMan.callsOf("biometricsAvailability").length, 1)
        TSPassMan.bioAvailability(TSInfo.BA_Available)
        compare(Handlers.availabilityBio, true)
        compare(Handlers.bioPassAvailable, true)
        compare(TSPassMan.callsOf("isPassAvailable"), [[3, TSInfo.WT_bitCoin, ""]])
        compare(events, [["bioPassIsAvailable", "lockWindow", true]])
    }

    function test_unavailableAnswers_data() {
        return [
            {tag: "unavailable", answer: TSInfo.BA_Unavailable},
            {tag: "currently unavailable", answer: TSInfo.BA_CurrentlyUnavailable},
            {tag: "not set up", answer: TSInfo.BA_NotSetUp},
        ]
    }

    function test_unavailableAnswers(data) {
        setMode(1)
        TSPassMan.stored = true
        Handlers.biometryStatus("sendScreen", 1, TSInfo.WT_ethereum, "ab12")
        TSPassMan.bioAvailability(data.answer)
        compare(Handlers.availabilityBio, false)
        compare(Handlers.bioPassAvailable, false)
        compare(TSPassMan.callsOf("isPassAvailable").length, 0)
        compare(events, [])
    }

    SignalSpy {
        id: availabilitySpy
        target: TSPassMan
        signalName: "bioAvailability"
    }

    // This platform has no biometric back end: the real password manager
    // answers unavailable, and nothing is offered or shown.
    function test_realPasswordManager() {
        TSPassMan.useReal(true)
        setMode(1)
        availabilitySpy.clear()
        Handlers.biometryStatus("lockWindow", 1, TSInfo.WT_bitCoin, "")
        availabilitySpy.wait(90000)
        compare(availabilitySpy.signalArguments[0][0], TSInfo.BA_Unavailable)
        compare(Handlers.availabilityBio, false)
        compare(Handlers.bioPassAvailable, false)
        compare(events, [])
        compare(Globals.popups["alert"].callsOf("show").length, 0)
        TSPassMan.useReal(false)
    }

    function test_lateAvailabilityGoesToLastWindow() {
        setMode(1)
        Handlers.biometryStatus("newPassword", 1, TSInfo.WT_ethereum, "ab12")
        TSPassMan.bioAvailability(TSInfo.BA_Available)
        // The preferences page asks on its own; the answer is evaluated for
        // the last window that asked.
        TSPassMan.bioAvailability(TSInfo.BA_Available)
        compare(events, [["bioPassIsAvailable", "newPassword", false], ["bioPassIsAvailable", "newPassword", false]])
    }

    function test_getPassUnderAskingWindow() {
        setMode(1)
        Handlers.biometryStatus("lockWindow", 1, TSInfo.WT_bitCoin, "")
        Handlers.getPass("genericPassword", 1, TSInfo.WT_ethereum, "ab12")
        compare(TSPassMan.callsOf("requestPassword"), [[1, TSInfo.WT_ethereum, "ab12"]])
        // The availability request's parameters stay.
        compare(Handlers.wt, TSInfo.WT_bitCoin)
        TSPassMan.passAvailable(TSInfo.WT_ethereum, "ab12", "secret")
        compare(events, [["bioQueryComplete", "genericPassword", TSInfo.WT_ethereum, "ab12", "secret"]])
    }

    function test_globalPasswordWithoutAddress() {
        Handlers.getPass("lockWindow", 1, TSInfo.WT_bitCoin, undefined)
        compare(TSPassMan.callsOf("requestPassword"), [[1, TSInfo.WT_bitCoin, ""]])
        TSPassMan.passAvailable(TSInfo.WT_bitCoin, "", "pin")
        compare(events, [["bioQueryComplete", "lockWindow", TSInfo.WT_bitCoin, "", "pin"]])
    }

    function test_refusalUnderAskingWindow() {
        Handlers.getPass("sendScreen", 1, TSInfo.WT_ethereum, "ab12")
        TSPassMan.passCancelled(TSInfo.BE_Lockout, TSInfo.WT_ethereum, "ab12")
        compare(events, [["bioQueryFailed", "sendScreen", String(TSInfo.BE_Lockout), TSInfo.WT_ethereum, "ab12"]])
    }

    // A password fetched for one wallet never reaches a window that asked
    // for another one since.
    function test_lateAnswerForOtherRequestDropped() {
        Handlers.getPass("sendScreen", 1, TSInfo.WT_ethereum, "ab12")
        Handlers.getPass("copyToType", 1, TSInfo.WT_ethereum, "cd34")
        TSPassMan.passAvailable(TSInfo.WT_ethereum, "ab12", "secret-of-ab12")
        compare(events, [])
        // Nothing of the password reaches the log.
        const logs = TSApplication.callsOf("debugLog")
        compare(logs.length, 1)
        verify(logs[0][1].indexOf("secret") < 0)
        // The pending request's own answer still arrives.
        TSPassMan.passAvailable(TSInfo.WT_ethereum, "cd34", "secret-of-cd34")
        compare(events, [["bioQueryComplete", "copyToType", TSInfo.WT_ethereum, "cd34", "secret-of-cd34"]])
        // Answered once: a repeat goes nowhere.
        TSPassMan.passAvailable(TSInfo.WT_ethereum, "cd34", "again")
        compare(events.length, 1)
    }

    function test_unaskedAnswersDropped_data() {
        return [
            {tag: "password", raise: function () { TSPassMan.passAvailable(TSInfo.WT_ethereum, "ab12", "x") }},
            {tag: "refusal", raise: function () { TSPassMan.passCancelled(TSInfo.BE_Cancelled, TSInfo.WT_ethereum, "ab12") }},
            {tag: "stored", raise: function () { TSPassMan.passStored(TSInfo.WT_ethereum, "ab12") }},
        ]
    }

    function test_unaskedAnswersDropped(data) {
        data.raise()
        compare(events, [])
    }

    function test_store() {
        Handlers.biometryStatus("addWallet", 1, TSInfo.WT_ethereum, "ab12")
        events = []
        Handlers.biometrySavePassword(1, TSInfo.WT_ethereum, "ab12", "pw", true)
        compare(TSPassMan.callsOf("storePassword"), [[1, TSInfo.WT_ethereum, "ab12", true, true]])
        TSPassMan.passStored(TSInfo.WT_ethereum, "ab12")
        compare(events, [["bioPassStored", "addWallet", String(TSInfo.WT_ethereum), "ab12"]])
        // A store that fails arrives as a refusal under the storing window.
        events = []
        Handlers.biometrySavePassword(1, TSInfo.WT_ethereum, "ab12", "pw", true)
        TSPassMan.passCancelled(TSInfo.BE_UnknownError, TSInfo.WT_ethereum, "ab12")
        compare(events, [["bioQueryFailed", "addWallet", String(TSInfo.BE_UnknownError), TSInfo.WT_ethereum, "ab12"]])
    }

    function test_signingResult_data() {
        return [
            {tag: "Bitcoin: Base64", type: TSInfo.WT_bitCoin, signature: Fixture.fixture.signatureBase64},
            {tag: "Solana: Base64", type: TSInfo.WT_solana, signature: Fixture.fixture.signatureBase64},
            {tag: "Ethereum: hex", type: TSInfo.WT_ethereum, signature: Fixture.fixture.signatureHex},
            {tag: "Cardano: hex and key", type: TSInfo.WT_cardano, signature: Fixture.fixture.signatureHex,
             pubKey: Fixture.fixture.publicKeyHex},
        ]
    }

    function signed(err, type) {
        TSWallets.dataSigned(err, 1, type, new Uint8Array(Fixture.fixture.signature).buffer,
                             new Uint8Array(Fixture.fixture.publicKey).buffer, "addr", 0)
    }

    function startSigning() {
        const alert = Globals.popups["alert"]
        Globals.popupAlert({titleText: "Device action required", closable: false, inverted: true})
        alert.calls = []
        Handlers.unclosableSetDataPopup = alert
        Handlers.handleDataSignHere = true
        return alert
    }

    function test_signingResult(data) {
        Globals.selectedWalletType = data.type
        const alert = startSigning()
        signed(TSInfo.EC_NO_ERROR, data.type)
        compare(alert.callsOf("hide").length, 1)
        compare(alert.callsOf("hide")[0].args[1], true)
        compare(Handlers.unclosableSetDataPopup, null)
        compare(Handlers.handleDataSignHere, false)
        const result = Globals.popups["signMessageResult"].callsOf("show")
        compare(result.length, 1)
        compare(result[0].args[0].query.signature, data.signature)
        compare(result[0].args[0].query.pubKey, data.pubKey)
    }

    function test_signingError() {
        Globals.selectedWalletType = TSInfo.WT_ethereum
        const alert = startSigning()
        signed(0x6985, TSInfo.WT_ethereum)
        compare(alert.callsOf("hide").length, 1)
        const shows = alert.callsOf("show")
        compare(shows.length, 1)
        compare(shows[0].args[0].titleText, "ERROR")
        compare(shows[0].args[0].bodyText, Globals.parseError(0x6985, "onDataSign"))
        verify(shows[0].args[0].bodyText.indexOf("onDataSign 0x6985") >= 0)
        compare(Globals.popups["signMessageResult"].callsOf("show").length, 0)
        compare(Handlers.handleDataSignHere, false)
    }

    // A time-out is the user's only while the device is still listed; its
    // removal is heard before the failure it leaves.
    function test_signingEnded_data() {
        return [
            {tag: "timed out, the device still there", err: TSInfo.EC_COMMAND_TIMEOUT, listed: true, title: "ERROR",
             body: "You took too long to confirm the action on your device."},
            {tag: "pulled out at the command", err: TSInfo.EC_WRITE_ERROR, listed: false, title: "Device disconnected",
             body: "Your Tessaro was disconnected while it signed the message. Nothing was signed; sign the message again once your Tessaro is connected and unlocked."},
            {tag: "pulled out while the device held it", err: TSInfo.EC_COMMAND_TIMEOUT, listed: false,
             title: "Device disconnected",
             body: "Your Tessaro was disconnected while it signed the message. Nothing was signed; sign the message again once your Tessaro is connected and unlocked."},
        ]
    }

    function test_signingEnded(data) {
        Globals.selectedWalletType = TSInfo.WT_bitCoin
        const alert = startSigning()
        TSDevices.setRows(data.listed ? [{id: 1}] : [{id: 4}])
        signed(data.err, TSInfo.WT_bitCoin)
        tryVerify(function () { return alert.callsOf("show").length === 1 }, 90000)
        const shown = alert.callsOf("show")[0].args[0]
        compare(shown.titleText, data.title)
        compare(shown.bodyText, data.body)
        compare(shown.surviveDisconnect === true, !data.listed)
        compare(Globals.popups["signMessageResult"].callsOf("show").length, 0)
        TSDevices.setRows([])
    }

    function test_signingWithoutAlert() {
        Globals.selectedWalletType = TSInfo.WT_ethereum
        Handlers.handleDataSignHere = true
        signed(TSInfo.EC_NO_ERROR, TSInfo.WT_ethereum)
        compare(Handlers.handleDataSignHere, false)
        compare(Globals.popups["signMessageResult"].callsOf("show").length, 1)
    }

    function test_signingNotHandledHere() {
        Globals.selectedWalletType = TSInfo.WT_ethereum
        signed(TSInfo.EC_NO_ERROR, TSInfo.WT_ethereum)
        compare(Globals.popups["signMessageResult"].callsOf("show").length, 0)
        compare(Globals.popups["alert"].callsOf("show").length, 0)
    }
}
