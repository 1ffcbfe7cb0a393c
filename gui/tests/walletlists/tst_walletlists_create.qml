import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The creation behind Create: the form's last checks, the device call and
// what it is given, the overwritten texts, the device's answer under the
// request's ui id, the success with its hand-back to the opener (once
// each), the error with the form back, the device pulled out meanwhile
// (told once, the form not back), the verification of the new wallet's
// password and PIN, and the biometric save.
NewWalletCase {
    id: createCase
    name: "WalletListsCreate"

    readonly property string btcAddress: "1JwSSubhmg6iPtRjtyqhUYYH7bZg3Lfy1T"
    readonly property string ethAddress: "fB6916095ca1df60bB79Ce92cE3Ea74c37c5d359"

    // Create, up to the device-action alert.
    function create(type, description, pass, extra) {
        open(type, extra)
        fill(description, pass)
        clickCreate()
        waitShown(alert, 1)
        compare(alert.titleText, "Device action required")
        compare(alert.bodyText, "Enter a Wallet PIN on the device that will be used for this new wallet.")
        compare(alert.closable, false)
        compare(alert.inverted, true)
        compare(createdCalls().length, 1)
        return createdCalls()[0]
    }

    // Passwords that differ, even by a trailing space, stop Create; two
    // empty ones are equal and the device decides.
    function test_passwordChecks_data() {
        return [
            {tag: "trailing space", pass: "secret", repeat: "secret ", refused: true},
            {tag: "different", pass: "secret", repeat: "Secret", refused: true},
            {tag: "both empty", pass: "", repeat: "", refused: false}
        ]
    }

    function test_passwordChecks(data) {
        open(TSInfo.WT_bitCoin)
        fill("Mine", data.pass, data.repeat)
        clickCreate()
        if (data.refused) {
            compare(caption("label4"), "Passwords don't match!")
            compare(createdCalls(), [])
            verify(popup.visible)
            return
        }
        waitShown(alert, 1)
        compare(createdCalls().length, 1)
        compare(createdCalls()[0][1], "")
        compare(popup.pass, "")
    }

    // An import whose key the debounced check has not seen yet is checked
    // by Create itself.
    function test_keyCheckedOnCreate() {
        open(TSInfo.WT_bitCoin)
        importMode()
        TSApplication.setInvalidInputs(["5Hbad"])
        fill("Imported", "pw")
        part("privateKeyField").changeValueTo("5Hbad")
        clickCreate()
        compare(caption("label1"), "Please enter a valid private key")
        compare(createdCalls(), [])
    }

    // The device is given the type, the password, the description, no extra
    // fields, the ui id and (importing) the key; the texts are overwritten
    // and every field emptied once the call has taken them.
    function test_deviceCall_data() {
        return [
            {tag: "new", importing: false},
            {tag: "import", importing: true}
        ]
    }

    function test_deviceCall(data) {
        open(TSInfo.WT_bitCoin)
        if (data.importing) {
            importMode()
            part("privateKeyField").changeValueTo("5HueCGU8rMjxEXxiPuD5BDku4MkFqeZyd4dZ1jvhTVqvbTLvyTJ")
        }
        const before = Date.now()
        fill("Travel", "pa55word")
        clickCreate()
        waitShown(alert, 1)
        const call = createdCalls()[0]
        compare(call.slice(0, 4), [TSInfo.WT_bitCoin, "pa55word", "Travel", {}])
        const id = call[4].split(":")
        compare(id.slice(0, 3), ["0", String(TSInfo.WT_bitCoin), "Travel"])
        verify(Number(id[3]) >= before && Number(id[3]) <= Date.now())
        if (data.importing)
            compare(call[5], "5HueCGU8rMjxEXxiPuD5BDku4MkFqeZyd4dZ1jvhTVqvbTLvyTJ")
        else
            compare(call.length, 5)
        // The password, then the key (empty unless importing).
        compare(TSApplication.callsOf("wipe"), [[8], [data.importing ? 51 : 0]])
        for (const name of ["descriptionField", "passwordField", "passwordConfirmField", "privateKeyField"])
            compare(part(name).value, "", name)
        compare(popup.pass, "pa55word")
    }

    // After a success: "Finish" (or Escape) ends it; the new wallet is
    // selected unless the opener keeps its own, the biometric check for the
    // new wallet starts only then, and the opener's callbacks run once each,
    // in order. "Verify wallet" shows the password prompt, which asks once
    // more, for itself, when it is fully shown.
    function test_success_data() {
        return [
            {tag: "finish", answer: "finish", noSwitch: false},
            {tag: "escape", answer: "escape", noSwitch: false},
            {tag: "finish, noSwitchWallet", answer: "finish", noSwitch: true},
            {tag: "verify", answer: "verify", noSwitch: false}
        ]
    }

    function test_success(data) {
        TSSettings.writeSetting("AppSettings.storePasswordsMode", 1)
        Globals.selectWallet(ercToken, true, true)
        create(ercToken, "Tokens", "pw", data.noSwitch ? {query: {noSwitchWallet: true}} : {})
        answerCreated(TSInfo.EC_NO_ERROR, TSInfo.WT_ethereum, ethAddress, "Tokens")
        waitShown(confirm, 1)
        compare(confirm.titleText, "SUCCESS")
        compare(confirm.bodyText, "Wallet created!<br><br><font color=\"" + Colors.yellow + "\">Keep your wallet password and PIN secure and memorable! Losing them means losing access to your assets permanently!</font><br><br>We advise you to verify your wallet password/PIN before proceeding.")
        compare(confirm.okButtonText, "Verify wallet")
        compare(confirm.cancelButtonText, "Finish")
        compare(events, [])
        compare(TSPassMan.callsOf("biometricsAvailability"), [])
        if (data.answer === "finish")
            confirm.actionCancel()
        else if (data.answer === "escape")
            keyClick(Qt.Key_Escape)
        else
            confirm.actionConfirm()
        tryVerify(function () { return createCase.events.length === 2 }, 90000)
        compare(events, [["confirm", ethAddress], ["any"]])
        if (data.noSwitch) {
            compare(Globals.selectedWalletType, ercToken)
            compare(switched, [])
            compare(TSPassMan.callsOf("biometricsAvailability"), [])
        } else {
            compare(Globals.selectedWalletType, ercToken, "the type asked for, not the device's")
            compare(switched, ["wallets"])
            compare(bioAtHandBack.asks, 1, "asks at the hand-back")
            compare(bioAtHandBack.window, "addWallet")
            compare(bioAtHandBack.address, ethAddress)
        }
        verify(!popup.visible)
        compare(popup.forceVisible, true)
        if (data.answer === "verify") {
            waitShown(password, 1)
            compare(password.titleText, "Verify wallet")
            compare(TSPassMan.callsOf("biometricsAvailability").length, 2)
            compare(Handlers.sourceWindow, "genericPassword")
        } else if (!data.noSwitch) {
            compare(TSPassMan.callsOf("biometricsAvailability").length, 1)
        }
    }

    // A wallet type no currency row has (no opener passes one): nothing is
    // selected and no biometric check starts; the opener still hears.
    function test_typeNotListed() {
        TSSettings.writeSetting("AppSettings.storePasswordsMode", 1)
        create(TSInfo.WT_ripple, "Ripple", "pw")
        compare(part("title").titleText, "Create new wallet")
        answerCreated(TSInfo.EC_NO_ERROR, TSInfo.WT_ripple, "rHb9CJAWyB4rj91VRWn96DkukG4bwdtyTh", "Ripple")
        waitShown(confirm, 1)
        confirm.actionCancel()
        tryVerify(function () { return createCase.events.length === 2 }, 90000)
        compare(events, [["confirm", "rHb9CJAWyB4rj91VRWn96DkukG4bwdtyTh"], ["any"]])
        compare(Globals.selectedWalletType, TSInfo.WT_bitCoin)
        compare(switched, [])
        compare(TSPassMan.callsOf("biometricsAvailability"), [])
        compare(TSCurrencies.callsOf("selectCurrency"), [])
    }

    // A failure closes the device-action alert and tells why; closed any
    // way, the form is back with its currency and empty fields, and Create
    // works again.
    function test_failure_data() {
        return [
            {tag: "key already there", err: TSInfo.EC_DF_NAME_ALREADY_EXISTS,
             body: "A wallet with that private key already exists!", close: "ok"},
            {tag: "refused, escape", err: TSInfo.EC_SECURITY_CONDITION_NOT_SATISFIED, close: "escape"},
            {tag: "cancelled on the device", err: TSInfo.EC_USER_CANCELLED_AUTH, close: "ok"}
        ]
    }

    function test_failure(data) {
        create(TSInfo.WT_bitCoin, "Again", "pw")
        answerCreated(data.err, TSInfo.WT_bitCoin, "", "")
        tryVerify(function () { return createCase.alert.shownTitles.length === 2 }, 90000)
        tryVerify(function () { return Globals.allowAnyTSButtons }, 90000)
        compare(alert.titleText, "ERROR")
        compare(alert.bodyText, data.body !== undefined ? data.body : Globals.parseError(data.err, "onWalletCreated"))
        if (data.close === "ok")
            alert.actionConfirm()
        else
            keyClick(Qt.Key_Escape)
        waitShown(popup, 2)
        verify(popup.visible)
        compare(popup.selectedCurrency, TSInfo.WT_bitCoin)
        compare(part("title").titleText, "Create new Bitcoin wallet")
        compare(part("descriptionField").value, "")
        compare(events, [])
        fill("Again", "pw")
        clickCreate()
        tryVerify(function () { return createCase.createdCalls().length === 2 }, 90000)
    }

    // The device pulled out while it asks for the new wallet's PIN, its
    // removal heard before or after the failure the vanished device
    // answers: one note says it was disconnected, the form stays away
    // (over the lock screen and after it), and nothing reaches the opener.
    function test_deviceRemoved_data() {
        return [
            {tag: "removal heard first", failureFirst: false},
            {tag: "failure answered first", failureFirst: true}
        ]
    }

    function test_deviceRemoved(data) {
        create(TSInfo.WT_bitCoin, "Pulled", "pw")
        if (data.failureFirst) {
            answerCreated(TSInfo.EC_WRITE_ERROR, TSInfo.WT_bitCoin, "", "")
            tryVerify(function () { return createCase.alert.shownTitles.length === 2 }, 90000)
            compare(alert.titleText, "ERROR")
        }
        // As the main window answers the removal: locked, no device.
        Globals.isLocaked = true
        Globals.selectedDevice = -1
        TSDevices.currentRemoved()
        if (!data.failureFirst)
            answerCreated(TSInfo.EC_COMMAND_TIMEOUT, TSInfo.WT_bitCoin, "", "")
        tryVerify(function () {
            return createCase.alert.state === "Shown" && createCase.alert.titleText === "Device disconnected"
        }, 90000)
        compare(alert.bodyText, "Your Tessaro was disconnected before it confirmed the new wallet. Once it is unlocked again, your wallet list shows whether the wallet was created.")
        compare(alert.shownTitles.filter(function (t) { return t === "ERROR" }).length, data.failureFirst ? 1 : 0)
        verify(!popup.visible)
        alert.actionConfirm()
        tryVerify(function () { return createCase.alert.state === "Hidden" && Globals.allowAnyTSButtons }, 90000)
        wait(5 * delayMs)
        verify(!popup.visible)
        compare(popup.shownCount, 1)
        compare(createdCalls().length, 1)
        compare(events, [])
    }

    // An answer under another ui id closes the alert and ends the wait, with
    // nothing to say; so does any answer while nothing of ours waits.
    function test_otherUiId() {
        create(TSInfo.WT_bitCoin, "Mine", "pw")
        answerCreated(TSInfo.EC_NO_ERROR, TSInfo.WT_bitCoin, btcAddress, "Mine", "0:0:Other:1")
        tryCompare(alert, "state", "Hidden", 90000)
        tryVerify(function () { return Globals.allowAnyTSButtons }, 90000)
        compare(confirm.shownCount, 0)
        compare(alert.shownCount, 1)
        answerCreated(TSInfo.EC_NO_ERROR, TSInfo.WT_bitCoin, btcAddress, "Mine")
        wait(5 * delayMs)
        compare(confirm.shownCount, 0)
        compare(events, [])
    }

    // "Verify wallet": the prompt names the wallet ("0x" shown for EVM
    // wallets only), the device checks the password; a wrong password or
    // PIN offers the same prompt again, a cancel on the device does not.
    function test_verify_data() {
        return [
            {tag: "bitcoin, right", type: TSInfo.WT_bitCoin, address: btcAddress, shown: btcAddress,
             err: TSInfo.EC_NO_ERROR},
            {tag: "ethereum, right", type: TSInfo.WT_ethereum, address: ethAddress, shown: "0x" + ethAddress,
             err: TSInfo.EC_NO_ERROR},
            {tag: "ethereum, wrong", type: TSInfo.WT_ethereum, address: ethAddress, shown: "0x" + ethAddress,
             err: TSInfo.EC_SECURITY_CONDITION_NOT_SATISFIED},
            {tag: "cancelled on the device", type: TSInfo.WT_bitCoin, address: btcAddress, shown: btcAddress,
             err: TSInfo.EC_USER_CANCELLED_AUTH}
        ]
    }

    function test_verify(data) {
        create(data.type, "Checked", "pw")
        answerCreated(TSInfo.EC_NO_ERROR, data.type, data.address, "Checked")
        waitShown(confirm, 1)
        confirm.actionConfirm()
        waitShown(password, 1)
        const body = "Enter the password to verify that the wallet password and pin are correct.<br>\nWallet address: "
                     + data.shown + "<br>\nWallet name: \u2068Checked\u2069"
        compare(password.bodyText, body)
        compare(password.query.address, data.address)
        compare(password.query.type, data.type)
        password.actionConfirm("typed password", password.query)
        waitShown(alert, 2)
        compare(alert.titleText, "Device action required")
        compare(alert.bodyText, "Please enter the Wallet PIN on your Tessaro to verify the password and pin of the wallet.")
        compare(TSWallets.callsOf("checkWalletPassword"), [[data.type, data.address, "typed password"]])
        compare(TSApplication.callsOf("wipe").slice(-1), [["typed password".length]])
        TSWallets.passwordChecked(data.err, device, data.type, data.address, data.address)
        waitShown(alert, 3)
        if (data.err === TSInfo.EC_NO_ERROR) {
            compare(alert.titleText, "SUCCESS")
            compare(alert.bodyText, "Both the wallet PIN and wallet password are correct.")
        } else {
            compare(alert.titleText, "ERROR")
            compare(alert.bodyText, data.err === TSInfo.EC_SECURITY_CONDITION_NOT_SATISFIED
                                    ? "The wallet password or PIN was incorrect."
                                    : Globals.parseError(data.err, "onPasswordChecked"))
            alert.actionConfirm()
            if (data.err === TSInfo.EC_USER_CANCELLED_AUTH) {
                wait(5 * delayMs)
                compare(password.shownCount, 1)
            } else {
                waitShown(password, 2)
                compare(password.bodyText, body)
                compare(password.query.address, data.address)
            }
        }
        // A check started elsewhere is not this popup's.
        const shown = alert.shownCount
        TSWallets.passwordChecked(TSInfo.EC_NO_ERROR, device, data.type, data.address, data.address)
        wait(5 * delayMs)
        compare(alert.shownCount, shown)
    }

    // The new wallet's password is stored for biometric unlock when the
    // user stores passwords and the password manager reports biometry; on
    // this platform's real manager it never does.
    function test_biometricSave_data() {
        return [
            {tag: "stored", mode: 1, available: true, stored: true},
            {tag: "not asked for", mode: 0, available: true, stored: false},
            {tag: "no biometry", mode: 1, available: false, stored: false},
            {tag: "real manager", mode: 1, real: true, stored: false}
        ]
    }

    function test_biometricSave(data) {
        TSSettings.writeSetting("AppSettings.storePasswordsMode", data.mode)
        TSPassMan.useReal(!!data.real)
        create(TSInfo.WT_bitCoin, "Bio", "bio pass")
        answerCreated(TSInfo.EC_NO_ERROR, TSInfo.WT_bitCoin, btcAddress, "Bio")
        waitShown(confirm, 1)
        confirm.actionCancel()
        tryVerify(function () { return createCase.events.length === 2 }, 90000)
        if (data.mode !== 0 && !data.real) {
            compare(TSPassMan.callsOf("biometricsAvailability").length, 1)
            TSPassMan.bioAvailability(data.available ? TSInfo.BA_Available : TSInfo.BA_Unavailable)
        }
        if (data.real)
            tryVerify(function () { return !Handlers.availabilityBio && Handlers.sourceWindow === "addWallet" }, 90000)
        const stores = TSPassMan.callsOf("storePassword")
        if (data.stored) {
            compare(stores.length, 1)
            compare(stores[0], [device, TSInfo.WT_bitCoin, btcAddress, true, true])
            compare(popup.pass, "")
        } else {
            compare(stores, [])
        }
        TSPassMan.useReal(false)
    }

    // Names from outside: a network named by the user in the title (plain
    // text), the device's name of the wallet in the prompt (rich text,
    // escaped).
    function test_hostileNames() {
        const hostile = "<img src=\"https://example.com/p.png\"><a href=\"https://example.com\">n</a>"
        const rows = currencies()
        rows[1].name = hostile
        TSCurrencies.setRows(rows)
        create(ercToken, "Mine", "pw")
        compare(part("title").titleText, "Create new " + hostile + " wallet")
        compare(part("title", part("title")).textFormat, Text.PlainText)
        answerCreated(TSInfo.EC_NO_ERROR, TSInfo.WT_ethereum, ethAddress, hostile)
        waitShown(confirm, 1)
        confirm.actionConfirm()
        waitShown(password, 1)
        verify(password.bodyText.indexOf("Wallet name: " + Globals.isolatedName(Globals.filterHTMLUserInput(hostile))) >= 0)
        verify(password.bodyText.indexOf("<img") < 0)
        wait(50)
        compare(TestSupport.networkRequests(), [])
    }
}
