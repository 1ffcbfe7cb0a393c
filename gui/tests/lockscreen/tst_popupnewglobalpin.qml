import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The global password and PIN popup, registered under "newGlobalPin" beside
// the real alert on the harness's main window and opened as the program
// opens it: its three modes, the mismatch caption, the device call and the
// alerts around it, the outcome of a global change (and only of one), the
// stored-password button on scripted Handlers answers and on this
// platform's real password manager, the keys, and what it keeps of the
// passwords.
Item {
    id: top
    width: 200
    height: 100

    PopupFrame {
        id: frame
    }

    Component {
        id: pinComponent
        PopupNewGlobalPin {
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
        name: "PopupNewGlobalPin"
        when: windowShown

        // The popup base's 275 ms are tested there; the order is what counts.
        readonly property real delayMs: 40
        readonly property int device: 7
        readonly property string modeKey: "AppSettings.storePasswordsMode"
        property var pin: null
        property var alert: null
        property var events: []

        function initTestCase() {
            frame.activate()
            tryVerify(function () { return frame.active }, 90000)
        }

        function init() {
            frame.reset()
            pin = frame.host.add(pinComponent, "newGlobalPin")
            alert = frame.host.add(alertComponent, "alert")
            frame.made = [pin, alert]
            Globals.selectedDevice = device
            TSDevices.setRows([{id: device}])
            TSSettings.writeSetting(modeKey, 0)
            Handlers.availabilityBio = false
            TSPassMan.stored = false
            TSDevices.clearCalls()
            TSWallets.clearCalls()
            TSPassMan.clearCalls()
            TSApplication.clearCalls()
            TestSupport.clearNetworkRequests()
            events = []
        }

        function cleanup() {
            const popups = [pin, alert]
            for (let i = 0; i < popups.length; ++i) {
                if (popups[i].state === "Shown")
                    popups[i].hide(null, true)
            }
            tryVerify(function () {
                return !testCase.pin.visible && !testCase.alert.visible && Globals.allowAnyTSButtons
                        && !Globals.popupActive
            }, 90000)
            frame.clear()
            TSDevices.setRows([])
            pin = null
            alert = null
            Globals.selectedDevice = -1
            TSSettings.writeSetting(modeKey, 0)
            TSPassMan.useReal(false)
            Handlers.availabilityBio = false
            Handlers.sourceWindow = ""
        }

        // --- helpers ---

        function input(field) {
            return part(field, "searchField")
        }

        function note(name) {
            return function () { testCase.events = testCase.events.concat([name]) }
        }

        function recorded(config) {
            const all = {
                confirmCallback: function (password, query) {
                    testCase.events = testCase.events.concat([
                        "confirm:" + (password === undefined ? "none" : JSON.stringify(password))
                        + (query === undefined ? "" : ":" + JSON.stringify(query))])
                },
                closeCallback: note("close"),
                anyCallback: note("any")
            }
            const keys = Object.keys(config || {})
            for (let i = 0; i < keys.length; ++i)
                all[keys[i]] = config[keys[i]]
            return all
        }

        function changeConfig(extra) {
            return recorded(Object.assign({titleText: "Change global password/PIN", sequenced: true,
                                           query: {deviceId: device}}, extra || {}))
        }

        function firstConfig(extra) {
            return recorded(Object.assign({titleText: "Set global password and PIN", closable: true, sequenced: true,
                                           query: {oldPasswordEmpty: true, deviceId: device}}, extra || {}))
        }

        function viewOnlyConfig(extra) {
            return recorded(Object.assign({titleText: "New password", closable: true, sequenced: false,
                                           bodyText: "Enter your new password for View only device.",
                                           query: {oldPasswordEmpty: true, isForReadOnly: true, deviceId: device}},
                                          extra || {}))
        }

        function openUp(config) {
            const before = pin.shownCount
            compare(Globals.popupGeneric("newGlobalPin", config), pin)
            tryCompare(pin, "shownCount", before + 1, 90000)
            verify(pin.visible)
            verify(Globals.allowAnyTSButtons)
            return pin
        }

        function typeInto(field, text) {
            click(input(field), 10, input(field).height / 2)
            tryVerify(function () { return testCase.input(field).activeFocus }, 90000)
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i])
            compare(field.value, text)
        }

        function fill(oldText, newText, confirmText) {
            if (oldText !== undefined)
                typeInto(part(pin, "passwordField"), oldText)
            typeInto(part(pin, "newPasswordField"), newText)
            typeInto(part(pin, "passwordConfirmField"), confirmText === undefined ? newText : confirmText)
        }

        function confirmButton() {
            return part(part(pin, "confirm"), "actionButton")
        }

        function clickConfirm() {
            click(confirmButton())
        }

        function clickCancel() {
            clickCancelOf(part(pin, "confirm"))
        }

        function prompt(label) {
            return part(pin, label).inputPrompt
        }

        function caption(label) {
            const text = part(part(pin, label), "caption")
            return text.visible ? text.text : ""
        }

        // The device-action alert is up and the change went to the device.
        function awaitDeviceAlert(count) {
            tryCompare(alert, "shownCount", count === undefined ? 1 : count, 90000)
            verify(!pin.visible)
            compare(alert.inverted, true)
            compare(alert.closable, false)
            compare(alert.noButtons, true)
        }

        function answer(err, address) {
            TSWallets.passwordChanged(err, device, 0, address === undefined ? "" : address, "")
        }

        function fieldsEmpty() {
            return part(pin, "passwordField").value === "" && part(pin, "newPasswordField").value === ""
                    && part(pin, "passwordConfirmField").value === ""
        }

        // --- the three modes ---

        function test_modes_data() {
            return [
                {tag: "change mode", config: changeConfig(), oldRow: true, label2: "New global password:",
                 label3: "Confirm new global password:", focus: "passwordField", device: true,
                 alertTitle: "Changing global PIN",
                 alertBody: "Please enter the old and new global Pins on your Tessaro."},
                {tag: "change mode: oldPasswordEmpty false",
                 config: changeConfig({query: {oldPasswordEmpty: false, deviceId: device}}), oldRow: true,
                 label2: "New global password:", label3: "Confirm new global password:", focus: "passwordField",
                 device: true, alertTitle: "Changing global PIN",
                 alertBody: "Please enter the old and new global Pins on your Tessaro."},
                {tag: "change mode: oldPasswordEmpty the text true",
                 config: changeConfig({query: {oldPasswordEmpty: "true", deviceId: device}}), oldRow: true,
                 label2: "New global password:", label3: "Confirm new global password:", focus: "passwordField",
                 device: true, alertTitle: "Changing global PIN",
                 alertBody: "Please enter the old and new global Pins on your Tessaro."},
                {tag: "first-setting mode", config: firstConfig(), oldRow: false, label2: "Global password:",
                 label3: "Confirm global password:", focus: "newPasswordField", device: true,
                 alertTitle: "Setting global PIN/Password", alertBody: "Please enter the global PIN on your Tessaro."},
                {tag: "view-only password mode", config: viewOnlyConfig(), oldRow: false, label2: "Password",
                 label3: "Confirm password:", focus: "newPasswordField", device: false},
                {tag: "view-only flag with the old-password row",
                 config: viewOnlyConfig({query: {isForReadOnly: true, deviceId: device}}), oldRow: true,
                 label2: "New global password:", label3: "Confirm new global password:", focus: "passwordField",
                 device: false},
            ]
        }

        function test_modes(data) {
            openUp(data.config)
            compare(part(part(pin, "title"), "title").text, data.config.titleText)
            compare(part(pin, "label1a").visible, data.oldRow)
            compare(part(pin, "passwordField").visible, data.oldRow)
            compare(part(pin, "btn").visible, false)
            compare(part(pin, "btnPlaceholder").visible, data.oldRow)
            compare(prompt("label1a"), "Old global password:")
            compare(prompt("label1b"), data.label2)
            compare(prompt("label1c"), data.label3)
            // Hidden cells take no place: without the old row the new
            // password starts the grid.
            const newField = part(pin, "newPasswordField")
            if (data.oldRow)
                compare(newField.y, part(pin, "passwordField").y + 33 + 5)
            else
                compare(newField.y, 0)
            compare(part(pin, "passwordConfirmField").y, newField.y + 33 + 5)
            compare(part(pin, "label1b").x, 0)
            tryVerify(function () { return testCase.input(testCase.part(testCase.pin, data.focus)).activeFocus },
                      90000, "focus on " + data.focus)
            fill(data.oldRow ? "old1" : undefined, "new22")
            clickConfirm()
            tryCompare(pin, "hiddenCount", 1, 90000)
            verify(fieldsEmpty())
            if (!data.device) {
                // The opener gets the password and its own query.
                compare(events, ["confirm:\"new22\":" + JSON.stringify(data.config.query), "any"])
                compare(TSDevices.callsOf("changeGlobalPin"), [])
                compare(TSApplication.callsOf("wipe"), [])
                compare(alert.shownCount, 0)
                return
            }
            awaitDeviceAlert()
            compare(alert.titleText, data.alertTitle)
            compare(alert.bodyText, data.alertBody)
            compare(TSDevices.callsOf("changeGlobalPin"), [[device, data.oldRow ? "old1" : "", "new22"]])
            // The old password is overwritten once the device has it.
            compare(TSApplication.callsOf("wipe"), [[data.oldRow ? 4 : 0]])
            compare(pin.pass, "new22")
            compare(events, [])
            // Nothing while the device waits: the alert cannot be dismissed.
            keyClick(Qt.Key_Escape)
            keyClick(Qt.Key_Return)
            click(part(alert, "bgBlack"), 5, 5)
            compare(alert.state, "Shown")
        }

        // A password of a realistic length (a view-only device's of the
        // program's walk) shows every dot in each field at
        // every text zoom, the labels in English and in French, the longest
        // language's words: at 1.5 the dots scrolled past the fields' start.
        function test_passwordsWholeAtZoom_data() {
            const french = {label1a: "Ancien mot de passe global\u00a0:",
                            label1b: "Nouveau mot de passe global\u00a0:",
                            label1c: "Confirmer le nouveau mot de passe global\u00a0:"}
            const frenchViewOnly = {label1b: "Mot de passe", label1c: "Confirmer le mot de passe\u00a0:"}
            const rows = []
            for (const zoom of [1, 1.25, 1.5]) {
                rows.push({tag: "view-only, zoom " + zoom, zoom: zoom, config: viewOnlyConfig(), labels: {},
                           fields: ["newPasswordField", "passwordConfirmField"]})
                rows.push({tag: "view-only in French, zoom " + zoom, zoom: zoom, config: viewOnlyConfig(),
                           labels: frenchViewOnly, fields: ["newPasswordField", "passwordConfirmField"]})
                rows.push({tag: "change, zoom " + zoom, zoom: zoom, config: changeConfig(), labels: {},
                           fields: ["passwordField", "newPasswordField", "passwordConfirmField"]})
                rows.push({tag: "change in French, zoom " + zoom, zoom: zoom, config: changeConfig(), labels: french,
                           fields: ["passwordField", "newPasswordField", "passwordConfirmField"]})
            }
            return rows
        }

        function test_passwordsWholeAtZoom(data) {
            Globals.pixelScaleFactor = data.zoom
            try {
                openUp(data.config)
                for (const label in data.labels)
                    part(pin, label).inputPrompt = data.labels[label]
                // The grid gives the labels their room at its next polish.
                const grid = part(pin, "grid")
                tryVerify(function () { return !testCase.isPolishScheduled(grid) }, 90000)
                for (const name of data.fields) {
                    const field = part(pin, name)
                    const text = input(field)
                    text.forceActiveFocus()
                    field.value = "walk copy password"
                    text.cursorPosition = text.length
                    const first = text.positionToRectangle(0)
                    verify(first.x >= 0, name + ": the first dot " + -first.x + " px past its start")
                }
            } finally {
                Globals.pixelScaleFactor = 1
            }
        }

        // --- the outcome ---

        function test_outcome_data() {
            return [
                {tag: "success", err: TSInfo.EC_NO_ERROR, success: true},
                {tag: "success, first setting", err: TSInfo.EC_NO_ERROR, success: true, first: true},
                {tag: "success with biometry available", err: TSInfo.EC_NO_ERROR, success: true, bio: true},
                {tag: "wrong password or PIN", err: TSInfo.EC_SECURITY_CONDITION_NOT_SATISFIED,
                 text: "Wrong password or PIN. Please try again."},
                {tag: "cancelled on the device", err: TSInfo.EC_USER_CANCELLED_AUTH,
                 text: "You cancelled the action on your device."},
                {tag: "disconnected during the change", err: TSInfo.EC_UNKNOWN,
                 text: "Your Tessaro was disconnected during a sensitive operation, please immediately restore it from a backup! Wallets may be missing or corrupt."},
                {tag: "error with biometry available", err: TSInfo.EC_UNKNOWN, bio: true,
                 text: "Your Tessaro was disconnected during a sensitive operation, please immediately restore it from a backup! Wallets may be missing or corrupt."},
            ]
        }

        function test_outcome(data) {
            const config = data.first ? firstConfig() : changeConfig()
            openUp(config)
            fill(data.first ? undefined : "old1", "new22")
            clickConfirm()
            awaitDeviceAlert()
            Handlers.availabilityBio = !!data.bio
            TSApplication.clearCalls()
            // Shares the popup's storage: the overwrite in place shows here.
            const held = pin.pass
            answer(data.err)
            // Once the outcome is known the popup keeps no password, and the
            // new one is overwritten after its last use.
            compare(pin.pass, "")
            if (data.success) {
                // The opener hears of it at once, with no arguments.
                compare(events, ["confirm:none", "any"])
                tryCompare(alert, "shownCount", 2, 90000)
                compare(TSApplication.callsOf("wipe"), [[5]])
                compare(held, "\u0000\u0000\u0000\u0000\u0000")
                compare(alert.titleText, "Success")
                compare(alert.bodyText, "Global PIN and password changed successfully.")
                compare(alert.surviveDisconnect, true)
                compare(alert.inverted, false)
                compare(TSPassMan.callsOf("storePassword"), data.bio ? [[device, 0, "", true, true]] : [])
                click(part(alert, "confirmButton"))
                tryCompare(alert, "hiddenCount", 2, 90000)
                wait(3 * delayMs)
                compare(pin.visible, false)
                compare(events, ["confirm:none", "any"])
                return
            }
            tryCompare(alert, "shownCount", 2, 90000)
            compare(TSApplication.callsOf("wipe"), [[5]])
            compare(held, "\u0000\u0000\u0000\u0000\u0000")
            compare(alert.titleText, "Error")
            compare(alert.bodyText, data.text)
            compare(events, [])
            compare(TSPassMan.callsOf("storePassword"), [])
            // The request comes back as it was, empty, to retry or cancel.
            click(part(alert, "confirmButton"))
            tryCompare(pin, "shownCount", 2, 90000)
            compare(part(part(pin, "title"), "title").text, config.titleText)
            verify(fieldsEmpty())
            compare(events, [])
            clickCancel()
            tryCompare(pin, "hiddenCount", 2, 90000)
            compare(events, ["close", "any"])
            compare(TSDevices.callsOf("changeGlobalPin").length, 1)
        }

        // Escape on the error alert brings the request back as its button
        // does; a second failure repeats the cycle and a retry can succeed.
        function test_failureCycle() {
            openUp(changeConfig())
            fill("old1", "new22")
            clickConfirm()
            awaitDeviceAlert()
            answer(TSInfo.EC_SECURITY_CONDITION_NOT_SATISFIED)
            tryCompare(alert, "shownCount", 2, 90000)
            alert.forceActiveFocus()
            keyClick(Qt.Key_Escape)
            tryCompare(pin, "shownCount", 2, 90000)
            verify(fieldsEmpty())
            fill("old2", "new33")
            clickConfirm()
            awaitDeviceAlert(3)
            compare(TSDevices.callsOf("changeGlobalPin"), [[device, "old1", "new22"], [device, "old2", "new33"]])
            answer(TSInfo.EC_USER_CANCELLED_AUTH)
            tryCompare(alert, "shownCount", 4, 90000)
            click(part(alert, "confirmButton"))
            tryCompare(pin, "shownCount", 3, 90000)
            fill("old3", "new44")
            clickConfirm()
            awaitDeviceAlert(5)
            answer(TSInfo.EC_NO_ERROR)
            tryCompare(alert, "shownCount", 6, 90000)
            compare(alert.titleText, "Success")
            compare(events, ["confirm:none", "any"])
        }

        // Only the outcome of its own global change: wallet results and
        // results nobody here asked for leave it and its alert alone.
        function test_onlyItsOwnResult_data() {
            return [
                {tag: "a wallet's result", address: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH", pending: true},
                {tag: "a wallet's failure", address: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH", pending: true,
                 err: TSInfo.EC_SECURITY_CONDITION_NOT_SATISFIED},
                {tag: "a global result before any request", address: "", pending: false},
            ]
        }

        function test_onlyItsOwnResult(data) {
            openUp(changeConfig())
            fill("old1", "new22")
            if (data.pending) {
                clickConfirm()
                awaitDeviceAlert()
            }
            answer(data.err === undefined ? TSInfo.EC_NO_ERROR : data.err, data.address)
            wait(3 * delayMs)
            compare(events, [])
            if (data.pending) {
                compare(alert.state, "Shown")
                compare(alert.titleText, "Changing global PIN")
                compare(pin.pass, "new22")
                // Its own result still comes through.
                answer(TSInfo.EC_NO_ERROR)
                tryCompare(alert, "shownCount", 2, 90000)
                compare(alert.titleText, "Success")
            } else {
                compare(pin.state, "Shown")
                compare(alert.shownCount, 0)
                compare(part(pin, "passwordField").value, "old1")
            }
        }

        // The device goes while it waits: the alert goes with it, and the
        // outcome that follows is still shown.
        function test_deviceRemovedWhileWaiting() {
            openUp(changeConfig())
            fill("old1", "new22")
            clickConfirm()
            awaitDeviceAlert()
            TSDevices.currentRemoved()
            tryCompare(alert, "hiddenCount", 1, 90000)
            answer(TSInfo.EC_NO_ERROR)
            compare(events, ["confirm:none", "any"])
            tryCompare(alert, "shownCount", 2, 90000)
            compare(alert.titleText, "Success")
            // The success message survives a removal.
            TSDevices.currentRemoved()
            wait(3 * delayMs)
            compare(alert.state, "Shown")
        }

        // The device pulled out during the change, its failure on screen:
        // closing it does not bring the request back for a device that is
        // gone (it would stand over the lock screen).
        function test_failureOfDeviceGone() {
            openUp(changeConfig())
            fill("old1", "new22")
            clickConfirm()
            awaitDeviceAlert()
            answer(TSInfo.EC_UNKNOWN)
            tryCompare(alert, "shownCount", 2, 90000)
            TSDevices.setRows([])
            click(part(alert, "confirmButton"))
            tryCompare(alert, "hiddenCount", 2, 90000)
            wait(5 * delayMs)
            compare(pin.shownCount, 1)
            verify(!pin.visible)
            compare(events, [])
        }

        // The device pulled out during the change or the first setting: its
        // removal is heard before the failure it leaves. The user reads
        // that it went and how to find out whether the password changed,
        // not a time-out, and the request does not come back.
        function test_endedByRemoval_data() {
            return [
                {tag: "change", first: false,
                 text: "Your Tessaro was disconnected during the change of its global password and PIN, so whether they changed cannot be known. Plug it in and unlock it with the old password and PIN; if they are refused, with the new ones. If wallets are missing once it is unlocked, restore them from your backup."},
                {tag: "first setting", first: true,
                 text: "Your Tessaro was disconnected while its global password and PIN were being set, so whether they were set cannot be known. Plug it in again: if it asks to be set up, set them again; otherwise unlock it with the new password and PIN."}
            ]
        }

        function test_endedByRemoval(data) {
            openUp(data.first ? firstConfig() : changeConfig())
            fill(data.first ? undefined : "old1", "new22")
            clickConfirm()
            awaitDeviceAlert()
            Handlers.availabilityBio = true
            TSApplication.clearCalls()
            const held = pin.pass
            TSDevices.setRows([])
            TSDevices.currentRemoved()
            answer(TSInfo.EC_COMMAND_TIMEOUT)
            tryCompare(alert, "shownCount", 2, 90000)
            compare(alert.titleText, "Device disconnected")
            compare(alert.bodyText, data.text)
            compare(alert.surviveDisconnect, true)
            compare(held, "\u0000\u0000\u0000\u0000\u0000", "the new password is kept")
            compare(TSPassMan.callsOf("storePassword"), [])
            wait(5 * delayMs)
            compare(pin.shownCount, 1, "the request came back for a device that is gone")
            compare(events, [])
        }

        // The popup shown is hidden on removal without any callback.
        function test_removedWhileShown() {
            openUp(changeConfig())
            fill("old1", "new22")
            TSDevices.currentRemoved()
            tryCompare(pin, "hiddenCount", 1, 90000)
            verify(fieldsEmpty())
            compare(events, [])
            compare(TSDevices.callsOf("changeGlobalPin"), [])
        }

        // --- entries ---

        function test_mismatch_data() {
            return [
                {tag: "different texts", first: "abc1", second: "abd1"},
                {tag: "confirmation empty", first: "abc1", second: ""},
                {tag: "new empty", first: "", second: "abc1"},
                {tag: "case differs", first: "abc", second: "ABC"},
            ]
        }

        function test_mismatch(data) {
            openUp(changeConfig())
            fill("old1", data.first, data.second)
            clickConfirm()
            compare(caption("label1c"), "Passwords don't match!")
            compare(part(pin, "passwordConfirmField").err, true)
            compare(part(pin, "newPasswordField").err, false)
            compare(caption("label1b"), "")
            wait(3 * delayMs)
            compare(pin.state, "Shown")
            compare(TSDevices.callsOf("changeGlobalPin"), [])
            // The caption stays while the entry is corrected; equal entries
            // then go through.
            part(pin, "passwordConfirmField").changeValueTo(data.first)
            compare(caption("label1c"), "Passwords don't match!")
            clickConfirm()
            awaitDeviceAlert()
            compare(TSDevices.callsOf("changeGlobalPin"), [[device, "old1", data.first]])
        }

        // Reopened, in any mode, the popup has empty fields and no red.
        function test_reopenedClean_data() {
            return [
                {tag: "change mode", config: changeConfig()},
                {tag: "first-setting mode", config: firstConfig()},
                {tag: "view-only password mode", config: viewOnlyConfig()},
            ]
        }

        function test_reopenedClean(data) {
            openUp(data.config)
            const oldShown = part(pin, "passwordField").visible
            fill(oldShown ? "old1" : undefined, "abc", "abd")
            clickConfirm()
            compare(caption("label1c"), "Passwords don't match!")
            clickCancel()
            tryCompare(pin, "hiddenCount", 1, 90000)
            // Emptied as soon as the popup has gone, not only when it comes
            // back.
            verify(fieldsEmpty())
            compare(events, ["close", "any"])
            openUp(data.config)
            verify(fieldsEmpty())
            compare(caption("label1c"), "")
            compare(part(pin, "passwordConfirmField").err, false)
        }

        // Empty entries match; no length or content check, and an empty old
        // password is sent too.
        function test_emptyPasswords() {
            openUp(changeConfig())
            clickConfirm()
            awaitDeviceAlert()
            compare(TSDevices.callsOf("changeGlobalPin"), [[device, "", ""]])
            compare(caption("label1c"), "")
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
                {tag: "Escape on a popup not closable", key: Qt.Key_Escape, closable: false, shown: true,
                 fieldValue: "abc"},
                {tag: "Return on a popup not closable", key: Qt.Key_Return, closable: false, shown: true,
                 fieldValue: "abc"},
            ]
        }

        function test_keys(data) {
            openUp(changeConfig(data.closable === false ? {closable: false} : {}))
            fill("old1", "abc")
            if (!data.inField)
                pin.forceActiveFocus()
            keyClick(data.key)
            wait(3 * delayMs)
            if (data.shown) {
                compare(pin.state, "Shown")
                compare(part(pin, "passwordConfirmField").value, data.fieldValue)
                compare(TSDevices.callsOf("changeGlobalPin"), [])
                compare(events, [])
                return
            }
            tryCompare(pin, "hiddenCount", 1, 90000)
            if (data.confirmed) {
                awaitDeviceAlert()
                compare(TSDevices.callsOf("changeGlobalPin"), [[device, "old1", "abc"]])
                compare(events, [])
            } else {
                compare(events, data.events)
                compare(TSDevices.callsOf("changeGlobalPin"), [])
            }
        }

        // A second Confirm while the popup goes is not taken.
        function test_doubleConfirm() {
            openUp(changeConfig())
            fill("old1", "abc")
            clickConfirm()
            clickAtOnce(confirmButton())
            pin.forceActiveFocus()
            keyClick(Qt.Key_Return)
            awaitDeviceAlert()
            wait(3 * delayMs)
            compare(TSDevices.callsOf("changeGlobalPin").length, 1)
            compare(alert.shownCount, 1)
        }

        // A request made while another popup is up waits for it.
        function test_queued() {
            Globals.popupAlert({titleText: "Before"})
            tryCompare(alert, "shownCount", 1, 90000)
            compare(Globals.popupGeneric("newGlobalPin", changeConfig()), pin)
            wait(3 * delayMs)
            compare(pin.visible, false)
            click(part(alert, "confirmButton"))
            tryCompare(pin, "shownCount", 1, 90000)
            compare(part(part(pin, "title"), "title").text, "Change global password/PIN")
        }

        // --- stored passwords ---

        function test_biometryAnswers_data() {
            return [
                {tag: "available, change mode", window: "newGlobalPIN", a: true, config: changeConfig(), btn: true},
                {tag: "available, first setting", window: "newGlobalPIN", a: true, config: firstConfig(),
                 btn: false},
                {tag: "available, view-only", window: "newGlobalPIN", a: true, config: viewOnlyConfig(), btn: false},
                {tag: "none stored", window: "newGlobalPIN", a: false, config: changeConfig(), btn: false},
                {tag: "for the lock screen", window: "lockWindow", a: true, config: changeConfig(), btn: false},
                {tag: "for the wallet popup", window: "newPassword", a: true, config: changeConfig(), btn: false},
            ]
        }

        function test_biometryAnswers(data) {
            openUp(data.config)
            Handlers.bioPassIsAvailable(data.window, data.a)
            compare(part(pin, "btn").visible, data.btn)
            compare(part(pin, "btnPlaceholder").visible, !data.btn && part(pin, "passwordField").visible)
            if (!data.btn)
                return
            compare(part(pin, "unlockImg").source, "image://icons/finger#white")
            tryCompare(part(pin, "unlockImg"), "status", Image.Ready, 90000)
            compare(part(pin, "btn").width, 33)
            compare(part(pin, "btn").height, 33)
            // The row keeps three cells: the new password starts row two.
            compare(part(pin, "label1b").x, part(pin, "label1a").x)
        }

        // The button asks the password manager; the stored password fills
        // the old-password field only, over what was typed, and confirms
        // nothing.
        function test_storedPasswordFills() {
            TSSettings.writeSetting(modeKey, 1)
            openUp(changeConfig())
            // Asked for before the popup showed.
            compare(TSPassMan.callsOf("biometricsAvailability").length, 1)
            compare(Handlers.sourceWindow, "newGlobalPIN")
            compare(Handlers.device, device)
            Handlers.bioPassIsAvailable("newGlobalPIN", true)
            fill("typed", "new22")
            click(part(pin, "btn"))
            compare(TSPassMan.callsOf("requestPassword"), [[device, 0, ""]])
            // Made at run time, as the password manager's answer is: the
            // popup overwrites the old password in place once it is sent,
            // and a literal of this file would be overwritten with it.
            TSPassMan.passAvailable(0, "", ["stored", "1"].join(""))
            compare(part(pin, "passwordField").value, "stored1")
            compare(part(pin, "newPasswordField").value, "new22")
            compare(part(pin, "passwordConfirmField").value, "new22")
            compare(pin.state, "Shown")
            compare(events, [])
            // Masked, like a typed one.
            verify(input(part(pin, "passwordField")).displayText !== "stored1")
            clickConfirm()
            awaitDeviceAlert()
            compare(TSDevices.callsOf("changeGlobalPin"), [[device, "stored1", "new22"]])
        }

        function test_storedPasswordOtherWindow_data() {
            return [
                {tag: "lock screen", window: "lockWindow"},
                {tag: "wallet popup", window: "newPassword"},
                {tag: "generic prompt", window: "genericPassword"},
            ]
        }

        function test_storedPasswordOtherWindow(data) {
            openUp(changeConfig())
            typeInto(part(pin, "passwordField"), "typed")
            Handlers.bioQueryComplete(data.window, 0, "", "stored1")
            compare(part(pin, "passwordField").value, "typed")
        }

        // An answer that arrives after the popup has gone leaves no password
        // in a hidden field.
        function test_lateStoredPassword() {
            openUp(changeConfig())
            clickCancel()
            tryCompare(pin, "hiddenCount", 1, 90000)
            Handlers.bioQueryComplete("newGlobalPIN", 0, "", "stored1")
            compare(part(pin, "passwordField").value, "")
        }

        // A click on a button that no answer made available asks nothing.
        function test_buttonWithoutAnswer() {
            openUp(changeConfig())
            Handlers.bioPassIsAvailable("newGlobalPIN", true)
            Handlers.bioPassIsAvailable("newGlobalPIN", false)
            verify(!part(pin, "btn").visible)
            part(pin, "ma2").doClick()
            compare(TSPassMan.callsOf("requestPassword"), [])
        }

        // The answer is kept across requests until the next one comes.
        function test_answerKeptAcrossRequests() {
            openUp(changeConfig())
            Handlers.bioPassIsAvailable("newGlobalPIN", true)
            clickCancel()
            tryCompare(pin, "hiddenCount", 1, 90000)
            openUp(changeConfig())
            verify(part(pin, "btn").visible)
        }

        // Stored passwords switched off: no question to the password manager.
        function test_storedPasswordsOff() {
            openUp(changeConfig())
            compare(TSPassMan.callsOf("biometricsAvailability"), [])
            compare(Handlers.availabilityBio, false)
            verify(!part(pin, "btn").visible)
        }

        // This platform has no biometric sensor: biometry answers
        // unavailable, the button is never offered, and a success stores
        // nothing.
        function test_linuxBiometryUnavailable() {
            TSPassMan.useReal(true)
            TSSettings.writeSetting(modeKey, 1)
            openUp(changeConfig())
            compare(TSPassMan.callsOf("biometricsAvailability").length, 1)
            compare(Handlers.availabilityBio, false)
            verify(!part(pin, "btn").visible)
            fill("old1", "new22")
            clickConfirm()
            awaitDeviceAlert()
            answer(TSInfo.EC_NO_ERROR)
            tryCompare(alert, "shownCount", 2, 90000)
            compare(alert.titleText, "Success")
            compare(TSPassMan.callsOf("storePassword"), [])
        }

        // --- secrets ---

        // Masked unless the user asks with the eye, and never in the log.
        function test_secrets() {
            openUp(changeConfig())
            fill("secretold", "secretnew")
            const fields = ["passwordField", "newPasswordField", "passwordConfirmField"]
            for (let i = 0; i < fields.length; ++i) {
                const shown = input(part(pin, fields[i])).displayText
                verify(shown.indexOf("secret") < 0, fields[i] + " shows " + shown)
            }
            click(part(part(pin, "newPasswordField"), "showPasswordButton"))
            compare(input(part(pin, "newPasswordField")).displayText, "secretnew")
            verify(input(part(pin, "passwordField")).displayText.indexOf("secret") < 0)
            click(part(part(pin, "newPasswordField"), "showPasswordButton"))
            verify(input(part(pin, "newPasswordField")).displayText.indexOf("secret") < 0)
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
            compare(alert.bodyText.indexOf("secret"), -1)
            compare(TestSupport.networkRequests(), [])
        }
    }
}
