import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The receive popup's checks on the device: the addresses shown for
// comparison with the popup held until the answer, the wallet password and
// PIN through the password prompt and the alerts, view-only mode, and the
// Cardano wallet's row address.
Item {
    id: top
    width: 200
    height: 100

    PopupFrame {
        id: frame
    }

    Component {
        id: receiveComponent
        PopupReceive {
            property int fullyShownCount: 0
            onFullyShown: ++fullyShownCount
        }
    }

    Component {
        id: alertComponent
        PopupAlertGeneric {
            property int fullyShownCount: 0
            onFullyShown: ++fullyShownCount
        }
    }

    Component {
        id: passwordComponent
        PopupPasswordGeneric {}
    }

    ReceiveCase {
        id: testCase
        name: "ReceiveVerification"
        frame: frame
        receiveComponent: receiveComponent
        alertComponent: alertComponent
        passwordComponent: passwordComponent

        function init() {
            setUpPopups()
            frame.activate()
        }

        function cleanup() { tearDownPopups() }

        function link() {
            return part(receive, "verifyAddress")
        }

        function test_viewOnly() {
            Globals.isViewOnlyMode = true
            openFor(TSInfo.WT_bitCoin, bitcoinForms())
            verify(!link().visible)
            const button = part(receive, "verifyButton")
            verify(button.btnDisabled)
            compare(button.disabledTooltip, "Not available in View only mode")
            // The names title takes the link's place.
            compare(part(receive, "names").y, part(receive, "addressFrom").y + part(receive, "addressFrom").height + 5)
            click(button)
            wait(0)
            verify(receive.visible)
            compare(TSWallets.callsOf("checkWalletPassword").length, 0)
        }

        // Until the device answers, nothing closes the popup; any answer
        // ends the wait without a message.
        function test_addressesOnDevice_data() {
            return [{tag: "shown, closed by Escape", err: TSInfo.EC_NO_ERROR, key: Qt.Key_Escape},
                    {tag: "refused, closed by Return", err: TSInfo.EC_USER_CANCELLED_AUTH, key: Qt.Key_Return}]
        }

        function test_addressesOnDevice(data) {
            openFor(TSInfo.WT_bitCoin, bitcoinForms(), "public-btc")
            click(link())
            compare(TSWallets.callsOf("displayAddress"), [[TSInfo.WT_bitCoin, "public-btc"]])
            compare(link().text, "Confirm addresses on your Tessaro")
            verify(!link().enabled)
            const close = part(receive, "cancel")
            verify(close.btnDisabled)
            compare(close.disabledTooltip, "Confirm addresses on your Tessaro")
            click(close)
            receive.forceActiveFocus()
            keyClick(Qt.Key_Escape)
            keyClick(Qt.Key_Return)
            click(frame.content, 5, 5)
            wait(0)
            compare(receive.state, "Shown")
            // A second click on the disabled link asks nothing more.
            clickAtOnce(link())
            compare(TSWallets.callsOf("displayAddress").length, 1)
            TSWallets.answerAddressDisplayed(data.err, 1, TSInfo.WT_bitCoin, "public-btc")
            compare(link().text, "Click here to verify addresses on your Tessaro")
            verify(link().enabled)
            verify(!close.btnDisabled)
            verify(receive.closable)
            verify(!alert.visible)
            receive.forceActiveFocus()
            keyClick(data.key)
            tryVerify(function () { return !receive.visible }, 90000)
        }

        // The device that did not show the addresses says why, the popup
        // back once that is read: silence was taken for addresses verified.
        function test_addressesNotShown_data() {
            return [
                {tag: "an unreadable answer", err: TSInfo.EC_WRONG_LENGTH},
                {tag: "0x6A80", err: TSInfo.EC_WRONG_DATA},
                {tag: "timed out, the device still there", err: TSInfo.EC_COMMAND_TIMEOUT,
                 says: "You took too long to confirm the action on your device."},
            ]
        }

        function test_addressesNotShown(data) {
            Globals.selectedDevice = 1
            Globals.isLocaked = false
            TSDevices.setRows([{id: 1}])
            openFor(TSInfo.WT_bitCoin, bitcoinForms(), "public-btc")
            click(link())
            TSWallets.answerAddressDisplayed(data.err, 1, TSInfo.WT_bitCoin, "public-btc")
            tryVerify(function () { return alert.visible && alert.state === "Shown" }, 90000)
            compare(alert.titleText, "ERROR")
            compare(alert.bodyText, "Your Tessaro did not show the addresses, so they were not verified: "
                    + (data.says !== undefined ? data.says : Globals.parseError(data.err, "onAddressDisplayed")))
            verify(!receive.visible)
            alert.actionConfirm()
            tryVerify(function () { return receive.visible && receive.state === "Shown" }, 90000)
            compare(link().text, "Click here to verify addresses on your Tessaro")
            verify(link().enabled)
            // Another device's answer, or one nobody here asked for, tells nothing.
            TSWallets.answerAddressDisplayed(data.err, 1, TSInfo.WT_bitCoin, "public-btc")
            wait(50)
            verify(receive.visible)
            Globals.selectedDevice = -1
            Globals.isLocaked = true
            TSDevices.setRows([])
        }

        // The device pulled out as it is asked to show the addresses, while
        // it shows them or right after it answered (its answer heard after
        // the removal): the popup goes with the lock, and one note over the
        // lock screen says whether the addresses were shown.
        function test_addressesPulledOut_data() {
            const notVerified = "Your Tessaro was disconnected while it was to show the addresses, so they were not verified. Before you share an address, verify it on your Tessaro once it is connected and unlocked."
            return [
                {tag: "at its command", err: TSInfo.EC_WRITE_ERROR, body: notVerified},
                {tag: "while it showed them", err: TSInfo.EC_COMMAND_TIMEOUT, body: notVerified},
                {tag: "right after it showed them", err: TSInfo.EC_NO_ERROR,
                 body: "Your Tessaro was disconnected right after it showed the addresses and you confirmed them there."},
                {tag: "right after an answer that they were not shown", err: 0x6A80,
                 body: "Your Tessaro was disconnected after it answered that the addresses were not shown, so they were not verified: "
                       + Globals.parseError(0x6A80, "onAddressDisplayed")},
            ]
        }

        function test_addressesPulledOut(data) {
            Globals.selectedDevice = 1
            Globals.isLocaked = false
            TSDevices.setRows([{id: 1}])
            openFor(TSInfo.WT_bitCoin, bitcoinForms(), "public-btc")
            click(link())
            // As the main window does on the removal.
            TSDevices.setRows([])
            Globals.selectedDevice = -1
            Globals.isLocaked = true
            TSDevices.currentRemoved()
            tryVerify(function () { return !receive.visible }, 90000)
            TSWallets.answerAddressDisplayed(data.err, 1, TSInfo.WT_bitCoin, "public-btc")
            tryVerify(function () { return alert.visible && alert.state === "Shown" }, 90000)
            compare(alert.titleText, "Device disconnected")
            compare(alert.bodyText, data.body)
            verify(alert.surviveDisconnect)
            verify(!receive.visible)
            alert.actionConfirm()
            tryVerify(function () { return !alert.visible }, 90000)
            wait(50)
            verify(!receive.visible, "the popup came back over the lock screen")
        }

        // Opens the password prompt through "Verify wallet".
        function askPassword() {
            click(part(receive, "verifyButton"))
            tryVerify(function () { return password.visible && password.state === "Shown" && Globals.allowAnyTSButtons }, 90000)
            verify(!receive.visible)
            compare(password.titleText, "Verify wallet")
            compare(password.bodyText, "Enter the password to verify that the wallet password and pin are correct.")
        }

        function typePassword(text) {
            const field = part(part(password, "passwordField"), "inputArea")
            field.forceFocus()
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i])
            part(password, "confirm").forceClick()
        }

        function test_passwordCancelled() {
            openFor(TSInfo.WT_bitCoin, bitcoinForms())
            part(receive, "currencyList").activated(2)
            askPassword()
            password.actionCancel()
            tryVerify(function () { return receive.visible && receive.state === "Shown" }, 90000)
            compare(TSWallets.callsOf("checkWalletPassword").length, 0)
            compare(Handlers.unclosableSetDataPopup, null)
            verify(!part(receive, "verifyButton").active)
            compare(receive.queryAddressFormatted, btcBech)
        }

        // The device's answer, shown in an alert; the popup comes back once
        // it is dismissed.
        function test_passwordChecked_data() {
            return [
                {tag: "correct", err: TSInfo.EC_NO_ERROR, title: "SUCCESS",
                 body: "Both the wallet PIN and wallet Password are correct."},
                {tag: "wrong password or PIN", err: TSInfo.EC_SECURITY_CONDITION_NOT_SATISFIED, title: "ERROR",
                 body: "The wallet password or PIN was incorrect."},
                {tag: "cancelled on the device", err: TSInfo.EC_USER_CANCELLED_AUTH, title: "ERROR",
                 body: "You cancelled the action on your device."}
            ]
        }

        function test_passwordChecked(data) {
            openFor(TSInfo.WT_bitCoin, bitcoinForms())
            askPassword()
            typePassword("pw 1")
            tryVerify(function () { return alert.visible && alert.fullyShownCount > 0 }, 90000)
            compare(alert.titleText, "Device action required")
            verify(!alert.closable)
            verify(alert.inverted)
            compare(Handlers.unclosableSetDataPopup, alert)
            compare(TSWallets.callsOf("checkWalletPassword"), [[TSInfo.WT_bitCoin, btc1, "pw 1"]])
            // The prompt's copy of the password is wiped.
            verify(TSApplication.callsOf("wipe").length > 0)
            // The notice ignores Escape.
            alert.forceActiveFocus()
            keyClick(Qt.Key_Escape)
            wait(0)
            verify(alert.visible)
            const shown = alert.fullyShownCount
            TSWallets.passwordChecked(data.err, 1, TSInfo.WT_bitCoin, btc1, btc1)
            compare(Handlers.unclosableSetDataPopup, null)
            tryCompare(alert, "fullyShownCount", shown + 1, 90000)
            compare(alert.titleText, data.title)
            compare(alert.bodyText, data.body)
            verify(!receive.visible)
            // A late second answer changes nothing.
            TSWallets.passwordChecked(TSInfo.EC_NO_ERROR, 1, TSInfo.WT_bitCoin, btc1, btc1)
            compare(alert.titleText, data.title)
            part(alert, "confirmButton").forceClick()
            tryVerify(function () { return receive.visible && receive.state === "Shown" && Globals.allowAnyTSButtons }, 90000)
            compare(receive.queryAddressFormatted, btc1)
            compare(Handlers.unclosableSetDataPopup, null)
            verify(!part(receive, "verifyButton").active)
        }

        // A Cardano check names the wallet row's address; a first address
        // no row holds asks the device nothing.
        function test_cardano_data() {
            return [
                {tag: "row found", forms: cardanoForms(), sent: adaKey},
                {tag: "no row", forms: [form("Ae2unknown", TSInfo.AT_CardanoByron), form("addr1unknown", TSInfo.AT_CardanoShelley)]}
            ]
        }

        function test_cardano(data) {
            openFor(TSInfo.WT_cardano, data.forms)
            askPassword()
            typePassword("ada")
            tryVerify(function () { return alert.visible && alert.fullyShownCount > 0 }, 90000)
            if (data.sent) {
                compare(TSWallets.callsOf("checkWalletPassword"), [[TSInfo.WT_cardano, data.sent, "ada"]])
                compare(receive.addressUsedForWalletCheck, data.sent)
                TSWallets.passwordChecked(TSInfo.EC_NO_ERROR, 1, TSInfo.WT_cardano, data.sent, data.sent)
                tryCompare(alert, "titleText", "SUCCESS", 90000)
            } else {
                compare(TSWallets.callsOf("checkWalletPassword").length, 0)
                compare(alert.titleText, "ERROR")
                compare(alert.bodyText, "This wallet was not found on the device.")
                verify(alert.closable)
                compare(Handlers.unclosableSetDataPopup, null)
            }
            tryVerify(function () { return alert.state === "Shown" && Globals.allowAnyTSButtons }, 90000)
            part(alert, "confirmButton").forceClick()
            tryVerify(function () { return receive.visible && receive.state === "Shown" }, 90000)
            compare(receive.queryAddressFormatted, data.forms[1].address)
            compare(Handlers.unclosableSetDataPopup, null)
        }
    }
}
