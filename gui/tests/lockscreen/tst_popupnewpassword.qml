import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The wallet password change popup, registered under "newPassword" beside
// the real alert on the harness's main window and opened as the wallet menu
// opens it: the form, the mismatch caption, the device call and the alerts
// around it, the outcome for its own wallet only, the stored-password
// button on scripted Handlers answers and on this platform's real password
// manager, the keys, names from outside in its texts, and what it keeps of
// the passwords.
Item {
    id: top
    width: 200
    height: 100

    PopupFrame {
        id: frame
    }

    Component {
        id: popupComponent
        PopupNewPassword {
            property int shownCount: 0
            property int hiddenCount: 0
            transitionDelayMs: testCase.delayMs
            onFullyShown: ++shownCount
            onFullyHidden: ++hiddenCount
        }
    }

    Component {
        id: alertComponent
        PopupAlertGeneric {
            property int shownCount: 0
            property int hiddenCount: 0
            transitionDelayMs: testCase.delayMs
            onFullyShown: ++shownCount
            onFullyHidden: ++hiddenCount
        }
    }

    HarnessCase {
        id: testCase
        name: "PopupNewPassword"
        when: windowShown

        readonly property real delayMs: 40
        readonly property int device: 4
        readonly property int walletType: TSInfo.WT_ethereum
        readonly property string address: "5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed"
        readonly property string otherAddress: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH"
        readonly property string modeKey: "AppSettings.storePasswordsMode"
        property var popup: null
        property var alert: null
        property var events: []

        function initTestCase() {
            frame.activate()
            tryVerify(function () { return frame.active }, 90000)
        }

        function init() {
            frame.reset()
            popup = frame.host.add(popupComponent, "newPassword")
            alert = frame.host.add(alertComponent, "alert")
            frame.made = [popup, alert]
            TSWallets.setRows([
                {walletType: walletType, publicAddress: address, displayName: "0x" + address, userData: "Ether"},
                {walletType: TSInfo.WT_bitCoin, publicAddress: otherAddress, displayName: otherAddress,
                 userData: "Savings"}
            ])
            Globals.selectedDevice = device
            Globals.selectedWalletType = walletType
            TSSettings.writeSetting(modeKey, 0)
            Handlers.availabilityBio = false
            TSDevices.clearCalls()
            TSWallets.clearCalls()
            TSPassMan.clearCalls()
            TSApplication.clearCalls()
            TestSupport.clearNetworkRequests()
            TestSupport.clearOpenedUrls()
            events = []
        }

        function cleanup() {
            const popups = [popup, alert]
            for (let i = 0; i < popups.length; ++i) {
                if (popups[i].state === "Shown")
                    popups[i].hide(null, true)
            }
            tryVerify(function () {
                return !testCase.popup.visible && !testCase.alert.visible && Globals.allowAnyTSButtons
                        && !Globals.popupActive
            }, 90000)
            frame.clear()
            popup = null
            alert = null
            TSWallets.setRows([])
            Globals.selectedDevice = -1
            Globals.selectedWalletType = -1
            TSSettings.writeSetting(modeKey, 0)
            TSPassMan.useReal(false)
            Handlers.availabilityBio = false
            Handlers.sourceWindow = ""
        }

        // --- helpers ---

        function input(field) {
            return part(field, "searchField")
        }

        // As the wallet menu's "Change password" asks.
        function menuConfig(extra) {
            const config = {
                titleText: "Wallet password",
                bodyText: "Changing Wallet Password for " + Globals.filterHTMLUserInput("0x" + address) + "\n"
                          + Globals.filterHTMLUserInput("Ether"),
                sequenced: true,
                query: {address: address},
                confirmCallback: function () { testCase.events = testCase.events.concat(["confirm"]) },
                closeCallback: function () { testCase.events = testCase.events.concat(["close"]) },
                anyCallback: function () { testCase.events = testCase.events.concat(["any"]) }
            }
            return Object.assign(config, extra || {})
        }

        function openUp(config) {
            const before = popup.shownCount
            compare(Globals.popupGeneric("newPassword", config), popup)
            tryCompare(popup, "shownCount", before + 1, 90000)
            verify(popup.visible)
            verify(Globals.allowAnyTSButtons)
            return popup
        }

        function typeInto(field, text) {
            click(input(field), 10, input(field).height / 2)
            tryVerify(function () { return testCase.input(field).activeFocus }, 90000)
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i])
            compare(field.value, text)
        }

        function fill(oldText, newText, confirmText) {
            typeInto(part(popup, "passwordField"), oldText)
            typeInto(part(popup, "newPasswordField"), newText)
            typeInto(part(popup, "passwordConfirmField"), confirmText === undefined ? newText : confirmText)
        }

        function clickConfirm() {
            click(part(part(popup, "confirmFooter"), "actionButton"))
        }

        function clickCancel() {
            clickCancelOf(part(popup, "confirmFooter"))
        }

        function caption(label) {
            const text = part(part(popup, label), "caption")
            return text.visible ? text.text : ""
        }

        function fieldsEmpty() {
            return part(popup, "passwordField").value === "" && part(popup, "newPasswordField").value === ""
                    && part(popup, "passwordConfirmField").value === ""
        }

        function awaitDeviceAlert(count) {
            tryCompare(alert, "shownCount", count === undefined ? 1 : count, 90000)
            verify(!popup.visible)
            compare(alert.titleText, "Device action required")
            compare(alert.bodyText, "Please enter the old and new Wallet PINs on your Tessaro.")
            compare(alert.inverted, true)
            compare(alert.closable, false)
            compare(alert.noButtons, true)
        }

        function answer(err, forAddress, forType) {
            TSWallets.passwordChanged(err, device, forType === undefined ? walletType : forType,
                                      forAddress === undefined ? address : forAddress,
                                      forAddress === undefined ? "0x" + address : forAddress)
        }

        // --- the form ---

        function test_form() {
            openUp(menuConfig())
            compare(part(part(popup, "title"), "title").text, "Wallet password")
            compare(part(popup, "warn").text,
                    "Wallet password and PIN are optional but strongly recommended for added security!")
            compare(part(popup, "label1a").inputPrompt, "Old wallet password:")
            compare(part(popup, "label1b").inputPrompt, "New wallet password:")
            compare(part(popup, "label1c").inputPrompt, "Confirm new wallet password:")
            compare(part(popup, "passwordLabel").textFormat, Text.RichText)
            verify(!part(popup, "btn").visible)
            verify(part(popup, "btnPlaceholder").visible)
            compare(part(popup, "label1b").x, part(popup, "label1a").x)
            verify(part(popup, "label1b").y > part(popup, "label1a").y)
            verify(part(popup, "label1c").y > part(popup, "label1b").y)
            // The old password takes the keyboard.
            tryVerify(function () { return testCase.input(testCase.part(testCase.popup, "passwordField")).activeFocus }, 90000)
            compare(popup.publicAddress, address)
            // Asked before showing, for this wallet.
            compare(Handlers.sourceWindow, "newPassword")
            compare(Handlers.device, device)
            compare(Handlers.wt, walletType)
            compare(Handlers.addr, address)
        }

        function test_publicAddress_data() {
            return [
                {tag: "given", query: {address: "abc"}, expected: "abc"},
                {tag: "empty", query: {address: ""}, expected: ""},
                {tag: "missing", query: {}, expected: ""},
                {tag: "no query", expected: ""},
            ]
        }

        function test_publicAddress(data) {
            const config = menuConfig()
            if (data.query === undefined)
                delete config.query
            else
                config.query = data.query
            openUp(config)
            compare(popup.publicAddress, data.expected)
        }

        // --- the change ---

        function test_change_data() {
            return [
                {tag: "success", err: TSInfo.EC_NO_ERROR, title: "SUCCESS",
                 body: "Wallet password changed successfully for:<br><br>" + address},
                {tag: "success, biometry available", err: TSInfo.EC_NO_ERROR, bio: true, title: "SUCCESS",
                 body: "Wallet password changed successfully for:<br><br>" + address},
                {tag: "wrong password or PIN", err: TSInfo.EC_SECURITY_CONDITION_NOT_SATISFIED, title: "ERROR",
                 body: "Wrong password or PIN. Please try again."},
                {tag: "failure, biometry available", err: TSInfo.EC_USER_CANCELLED_AUTH, bio: true, title: "ERROR",
                 body: "You cancelled the action on your device."},
                {tag: "no status text of its own", err: TSInfo.EC_UNKNOWN, title: "ERROR",
                 body: "Internal Error. Please contact support and tell them what you were doing and give them this information: onPasswordChanged 0x6f00"},
            ]
        }

        function test_change(data) {
            openUp(menuConfig())
            fill("old1", "new22")
            clickConfirm()
            tryCompare(popup, "hiddenCount", 1, 90000)
            verify(fieldsEmpty())
            awaitDeviceAlert()
            compare(TSWallets.callsOf("changeWalletPassword"), [[walletType, address, "old1", "new22"]])
            // The old password is overwritten once the device has it.
            compare(TSApplication.callsOf("wipe"), [[4]])
            compare(popup.pass, "new22")
            Handlers.availabilityBio = !!data.bio
            TSApplication.clearCalls()
            // Shares the popup's storage: the overwrite in place shows here.
            const held = popup.pass
            answer(data.err)
            compare(popup.pass, "")
            tryCompare(alert, "shownCount", 2, 90000)
            compare(alert.titleText, data.title)
            compare(alert.bodyText, data.body)
            compare(alert.inverted, false)
            compare(TSApplication.callsOf("wipe"), [[5]])
            compare(held, "\u0000\u0000\u0000\u0000\u0000")
            const stored = data.bio && data.err === TSInfo.EC_NO_ERROR
            compare(TSPassMan.callsOf("storePassword"), stored ? [[device, walletType, address, true, true]] : [])
            // The opener's callbacks never run: the popup did not confirm.
            click(part(alert, "confirmButton"))
            tryCompare(alert, "hiddenCount", 2, 90000)
            wait(3 * delayMs)
            compare(popup.visible, false)
            compare(events, [])
        }

        // A wallet the list does not hold is refused during the call: the
        // device alert that has just opened goes again.
        function test_walletNotInList() {
            openUp(menuConfig({query: {address: "notinthelist"}}))
            fill("old1", "new22")
            clickConfirm()
            tryCompare(alert, "hiddenCount", 1, 90000)
            tryCompare(alert, "shownCount", 1, 90000)
            compare(alert.titleText, "ERROR")
            compare(alert.bodyText,
                    "Internal Error. Please contact support and tell them what you were doing and give them this information: onPasswordChanged 0x6af0")
            compare(popup.pass, "")
        }

        // Only the outcome for its own wallet, and only once it asked.
        function test_onlyItsOwnResult_data() {
            return [
                {tag: "another wallet", address: otherAddress, type: TSInfo.WT_bitCoin, pending: true},
                {tag: "the global password", address: "", type: 0, pending: true},
                {tag: "its wallet before any request", pending: false},
            ]
        }

        function test_onlyItsOwnResult(data) {
            openUp(menuConfig())
            fill("old1", "new22")
            if (data.pending) {
                clickConfirm()
                awaitDeviceAlert()
            }
            answer(TSInfo.EC_NO_ERROR, data.address, data.type)
            wait(3 * delayMs)
            if (!data.pending) {
                compare(popup.state, "Shown")
                compare(alert.shownCount, 0)
                compare(part(popup, "passwordField").value, "old1")
                return
            }
            compare(alert.state, "Shown")
            compare(alert.titleText, "Device action required")
            compare(popup.pass, "new22")
            compare(TSApplication.callsOf("wipe"), [[4]])
            answer(TSInfo.EC_NO_ERROR)
            tryCompare(alert, "shownCount", 2, 90000)
            compare(alert.titleText, "SUCCESS")
            // A second result for the same wallet finds nothing pending.
            answer(TSInfo.EC_SECURITY_CONDITION_NOT_SATISFIED)
            wait(3 * delayMs)
            compare(alert.state, "Shown")
            compare(alert.titleText, "SUCCESS")
        }

        function test_deviceRemovedWhileWaiting() {
            openUp(menuConfig())
            fill("old1", "new22")
            clickConfirm()
            awaitDeviceAlert()
            TSDevices.currentRemoved()
            tryCompare(alert, "hiddenCount", 1, 90000)
            answer(TSInfo.EC_NO_ERROR)
            tryCompare(alert, "shownCount", 2, 90000)
            compare(alert.titleText, "SUCCESS")
        }

        // --- entries ---

        function test_mismatch_data() {
            return [
                {tag: "different texts", first: "abc1", second: "abd1"},
                {tag: "confirmation empty", first: "abc1", second: ""},
                {tag: "new empty", first: "", second: "abc1"},
            ]
        }

        function test_mismatch(data) {
            openUp(menuConfig())
            fill("old1", data.first, data.second)
            clickConfirm()
            compare(caption("label1c"), "Passwords don't match!")
            compare(part(popup, "passwordConfirmField").err, true)
            compare(part(popup, "newPasswordField").err, false)
            wait(3 * delayMs)
            compare(popup.state, "Shown")
            compare(TSWallets.callsOf("changeWalletPassword"), [])
            // Corrected, it goes through; the caption stayed meanwhile.
            part(popup, "passwordConfirmField").changeValueTo(part(popup, "newPasswordField").value)
            compare(caption("label1c"), "Passwords don't match!")
            clickConfirm()
            awaitDeviceAlert()
            compare(TSWallets.callsOf("changeWalletPassword"), [[walletType, address, "old1", data.first]])
        }

        function test_reopenedClean() {
            openUp(menuConfig())
            fill("old1", "abc", "abd")
            clickConfirm()
            compare(caption("label1c"), "Passwords don't match!")
            clickCancel()
            tryCompare(popup, "hiddenCount", 1, 90000)
            verify(fieldsEmpty())
            compare(events, ["close", "any"])
            openUp(menuConfig({query: {address: otherAddress}}))
            verify(fieldsEmpty())
            compare(caption("label1c"), "")
            compare(part(popup, "passwordConfirmField").err, false)
            compare(popup.publicAddress, otherAddress)
        }

        function test_emptyPasswords() {
            openUp(menuConfig())
            clickConfirm()
            awaitDeviceAlert()
            compare(TSWallets.callsOf("changeWalletPassword"), [[walletType, address, "", ""]])
        }

        // --- keys ---

        function test_keys_data() {
            return [
                {tag: "Return in a field", inField: true, key: Qt.Key_Return, shown: true, fieldValue: "abc"},
                {tag: "Enter in a field", inField: true, key: Qt.Key_Enter, shown: true, fieldValue: "abc"},
                {tag: "Escape in a field", inField: true, key: Qt.Key_Escape, shown: true, fieldValue: ""},
                {tag: "Return on the popup", key: Qt.Key_Return, confirmed: true},
                {tag: "Enter on the popup", key: Qt.Key_Enter, confirmed: true},
                {tag: "Escape on the popup", key: Qt.Key_Escape, events: ["close", "any"]},
            ]
        }

        function test_keys(data) {
            openUp(menuConfig())
            fill("old1", "abc")
            if (!data.inField)
                popup.forceActiveFocus()
            keyClick(data.key)
            wait(3 * delayMs)
            if (data.shown) {
                compare(popup.state, "Shown")
                compare(part(popup, "passwordConfirmField").value, data.fieldValue)
                compare(TSWallets.callsOf("changeWalletPassword"), [])
                compare(events, [])
                return
            }
            tryCompare(popup, "hiddenCount", 1, 90000)
            if (data.confirmed) {
                awaitDeviceAlert()
                compare(TSWallets.callsOf("changeWalletPassword"), [[walletType, address, "old1", "abc"]])
                compare(events, [])
            } else {
                compare(events, data.events)
                compare(TSWallets.callsOf("changeWalletPassword"), [])
            }
        }

        function test_doubleConfirm() {
            openUp(menuConfig())
            fill("old1", "abc")
            clickConfirm()
            clickAtOnce(part(part(popup, "confirmFooter"), "actionButton"))
            popup.forceActiveFocus()
            keyClick(Qt.Key_Return)
            awaitDeviceAlert()
            wait(3 * delayMs)
            compare(TSWallets.callsOf("changeWalletPassword").length, 1)
            compare(alert.shownCount, 1)
        }

        // --- stored passwords ---

        function test_biometryAnswers_data() {
            return [
                {tag: "stored for this popup", window: "newPassword", a: true, btn: true},
                {tag: "none stored", window: "newPassword", a: false, btn: false},
                {tag: "for the global popup", window: "newGlobalPIN", a: true, btn: false},
                {tag: "for the generic prompt", window: "genericPassword", a: true, btn: false},
            ]
        }

        function test_biometryAnswers(data) {
            openUp(menuConfig())
            Handlers.bioPassIsAvailable(data.window, data.a)
            compare(part(popup, "btn").visible, data.btn)
            compare(part(popup, "btnPlaceholder").visible, !data.btn)
            compare(part(popup, "label1b").x, part(popup, "label1a").x)
            if (data.btn)
                tryCompare(part(popup, "unlockImg"), "status", Image.Ready, 90000)
        }

        function test_storedPasswordFills() {
            TSSettings.writeSetting(modeKey, 1)
            openUp(menuConfig())
            compare(TSPassMan.callsOf("biometricsAvailability").length, 1)
            Handlers.bioPassIsAvailable("newPassword", true)
            fill("typed", "new22")
            click(part(popup, "btn"))
            compare(TSPassMan.callsOf("requestPassword"), [[device, walletType, address]])
            // Made at run time, as the password manager's answer is: a
            // literal of this file would be overwritten with the password.
            TSPassMan.passAvailable(walletType, address, ["stored", "1"].join(""))
            compare(part(popup, "passwordField").value, "stored1")
            compare(part(popup, "newPasswordField").value, "new22")
            compare(popup.state, "Shown")
            verify(input(part(popup, "passwordField")).displayText !== "stored1")
            // Answers for other windows fill nothing.
            Handlers.bioQueryComplete("newGlobalPIN", walletType, address, "other")
            compare(part(popup, "passwordField").value, "stored1")
            clickConfirm()
            awaitDeviceAlert()
            compare(TSWallets.callsOf("changeWalletPassword"), [[walletType, address, "stored1", "new22"]])
        }

        function test_lateStoredPassword() {
            openUp(menuConfig())
            clickCancel()
            tryCompare(popup, "hiddenCount", 1, 90000)
            Handlers.bioQueryComplete("newPassword", walletType, address, "stored1")
            compare(part(popup, "passwordField").value, "")
        }

        function test_buttonWithoutAnswer() {
            openUp(menuConfig())
            part(popup, "ma2").doClick()
            compare(TSPassMan.callsOf("requestPassword"), [])
        }

        function test_linuxBiometryUnavailable() {
            TSPassMan.useReal(true)
            TSSettings.writeSetting(modeKey, 1)
            openUp(menuConfig())
            compare(TSPassMan.callsOf("biometricsAvailability").length, 1)
            compare(Handlers.availabilityBio, false)
            verify(!part(popup, "btn").visible)
            fill("old1", "new22")
            clickConfirm()
            awaitDeviceAlert()
            answer(TSInfo.EC_NO_ERROR)
            tryCompare(alert, "shownCount", 2, 90000)
            compare(alert.titleText, "SUCCESS")
            compare(TSPassMan.callsOf("storePassword"), [])
        }

        // --- outside text and secrets ---

        // A hostile wallet name or address shows as written, in the body
        // (as the menu filters it) and in the success message, and nothing
        // is fetched or opened.
        function test_hostileNames_data() {
            return [
                {tag: "picture", name: "<img src=x>"},
                {tag: "link", name: "<a href=\"https://example.com\">x</a>"},
                {tag: "picture from the network", name: "<img src=\"https://e.test/i.png\">"},
                {tag: "markdown", name: "[x](http://example.com)"},
            ]
        }

        function test_hostileNames(data) {
            TSWallets.setRows([{walletType: walletType, publicAddress: data.name, displayName: data.name,
                                userData: data.name}])
            openUp(menuConfig({
                bodyText: "Changing Wallet Password for " + Globals.filterHTMLUserInput(data.name) + "\n"
                          + Globals.filterHTMLUserInput(data.name),
                query: {address: data.name}
            }))
            const body = part(popup, "passwordLabel")
            compare(plainOf(body.text), "Changing Wallet Password for " + data.name + " " + data.name)
            compare(linksIn(body), [])
            fill("old1", "new22")
            clickConfirm()
            awaitDeviceAlert()
            answer(TSInfo.EC_NO_ERROR, data.name)
            tryCompare(alert, "shownCount", 2, 90000)
            const shown = part(alert, "body")
            compare(plainOf(shown.text), "Wallet password changed successfully for:\n\n" + data.name)
            compare(linksIn(shown), [])
            click(shown)
            compare(TestSupport.openedUrls(), [])
            compare(TestSupport.networkRequests(), [])
        }

        function test_secrets() {
            openUp(menuConfig())
            fill("secretold", "secretnew")
            const fields = ["passwordField", "newPasswordField", "passwordConfirmField"]
            for (let i = 0; i < fields.length; ++i)
                verify(input(part(popup, fields[i])).displayText.indexOf("secret") < 0, fields[i])
            click(part(part(popup, "passwordField"), "showPasswordButton"))
            compare(input(part(popup, "passwordField")).displayText, "secretold")
            verify(input(part(popup, "newPasswordField")).displayText.indexOf("secret") < 0)
            clickConfirm()
            awaitDeviceAlert()
            answer(TSInfo.EC_SECURITY_CONDITION_NOT_SATISFIED)
            tryCompare(alert, "shownCount", 2, 90000)
            const logged = TSApplication.callsOf("debugLog").map(function (args) { return String(args[1]) })
            verify(logged.length > 0)
            for (let i = 0; i < logged.length; ++i)
                verify(logged[i].indexOf("secret") < 0, logged[i])
            const warned = TestSupport.warnings()
            for (let i = 0; i < warned.length; ++i)
                verify(warned[i].indexOf("secret") < 0, warned[i])
        }

        // --- rich text helpers ---

        function plainOf(richText) {
            const edit = createTemporaryQmlObject("import QtQuick; TextEdit { textFormat: TextEdit.RichText }", top)
            edit.text = richText
            return edit.getText(0, edit.length).replace(/\u2028|\u2029/g, "\n")
        }

        function linksIn(text) {
            const found = []
            for (let y = 2; y < text.height; y += 4) {
                for (let x = 0; x < text.width; x += 2) {
                    const link = text.linkAt(x, y)
                    if (link !== "" && found.indexOf(link) < 0)
                        found.push(link)
                }
            }
            return found
        }
    }
}
