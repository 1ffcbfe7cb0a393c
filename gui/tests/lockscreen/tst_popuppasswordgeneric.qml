import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The generic password prompt, registered under "password" beside the real
// alert on the harness's main window and opened through
// Globals.popupPassword as the wallet menu opens it: what it answers and
// with what, the hint, the buttons of closable and button-less requests,
// the keys, the stored password on scripted Handlers answers and on this
// platform's real password manager, the queue, names from outside, and
// what it keeps of the password.
Item {
    id: top
    width: 200
    height: 100

    PopupFrame {
        id: frame
    }

    Component {
        id: promptComponent
        PopupPasswordGeneric {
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
        name: "PopupPasswordGeneric"
        when: windowShown

        readonly property real delayMs: 40
        readonly property int device: 5
        readonly property int walletType: TSInfo.WT_bitCoin
        readonly property string address: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH"
        readonly property string modeKey: "AppSettings.storePasswordsMode"
        property var prompt: null
        property var alert: null
        property var events: []

        function initTestCase() {
            frame.activate()
            tryVerify(function () { return frame.active }, 90000)
        }

        function init() {
            frame.reset()
            prompt = frame.host.add(promptComponent, "password")
            alert = frame.host.add(alertComponent, "alert")
            frame.made = [prompt, alert]
            Globals.selectedDevice = device
            Globals.selectedWalletType = walletType
            TSSettings.writeSetting(modeKey, 0)
            Handlers.availabilityBio = false
            TSPassMan.clearCalls()
            TSApplication.clearCalls()
            TestSupport.clearNetworkRequests()
            TestSupport.clearOpenedUrls()
            events = []
        }

        function cleanup() {
            const popups = [prompt, alert]
            for (let i = 0; i < popups.length; ++i) {
                if (popups[i].state === "Shown")
                    popups[i].hide(null, true)
            }
            tryVerify(function () {
                return !testCase.prompt.visible && !testCase.alert.visible && Globals.allowAnyTSButtons
                        && !Globals.popupActive
            }, 90000)
            frame.clear()
            prompt = null
            alert = null
            Globals.selectedDevice = -1
            Globals.selectedWalletType = -1
            TSSettings.writeSetting(modeKey, 0)
            TSPassMan.useReal(false)
            Handlers.sourceWindow = ""
        }

        // --- helpers ---

        function field() {
            return part(part(prompt, "passwordField"), "inputArea")
        }

        function input() {
            return part(field(), "searchField")
        }

        function shownPrompt() {
            return part(part(prompt, "passwordField"), "prompt").text
        }

        // As the wallet menu's "Sign message" asks; the callbacks note what
        // they got, the query by identity.
        function menuConfig(extra) {
            const config = {
                titleText: "Sign message",
                bodyText: "Enter the wallet password to sign the message.",
                sequenced: true,
                query: {type: walletType, address: address, hint: "Wallet password:"}
            }
            Object.assign(config, extra || {})
            config.confirmCallback = function (password, query) {
                testCase.events = testCase.events.concat([
                    "confirm:" + JSON.stringify(password) + (query === config.query ? ":same query" : ":other query")])
            }
            config.closeCallback = function () { testCase.events = testCase.events.concat(["close"]) }
            config.anyCallback = function () { testCase.events = testCase.events.concat(["any"]) }
            return config
        }

        function openUp(config) {
            const before = prompt.shownCount
            compare(Globals.popupPassword(config), prompt)
            tryCompare(prompt, "shownCount", before + 1, 90000)
            verify(prompt.visible)
            verify(Globals.allowAnyTSButtons)
            return prompt
        }

        function type(text) {
            tryVerify(function () { return testCase.input().activeFocus }, 90000)
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i])
            compare(field().value, text)
        }

        function clickConfirm() {
            click(part(part(prompt, "confirm"), "actionButton"))
        }

        function clickCancel() {
            clickCancelOf(part(prompt, "confirm"))
        }

        function closed(count) {
            tryCompare(prompt, "hiddenCount", count === undefined ? 1 : count, 90000)
            verify(!prompt.visible)
        }

        // --- answers ---

        function test_answers_data() {
            const clickIt = function (t) { t.clickConfirm() }
            const enterInField = function (t) { t.keyClick(Qt.Key_Enter) }
            const returnInField = function (t) { t.keyClick(Qt.Key_Return) }
            const returnOnPopup = function (t) { t.prompt.forceActiveFocus(); t.keyClick(Qt.Key_Return) }
            const escapeOnPopup = function (t) { t.prompt.forceActiveFocus(); t.keyClick(Qt.Key_Escape) }
            const cancelIt = function (t) { t.clickCancel() }
            const backdrop = function (t) { t.click(t.part(t.prompt, "bgBlack"), 5, 5) }
            const twice = function (t) {
                t.clickConfirm()
                t.clickAtOnce(t.part(t.part(t.prompt, "confirm"), "actionButton"))
                t.keyClick(Qt.Key_Return)
            }
            const confirmed = ["confirm:\"pw1\":same query", "any"]
            return [
                {tag: "Confirm", act: clickIt, events: confirmed},
                {tag: "Enter in the field", act: enterInField, events: confirmed},
                {tag: "Return in the field", act: returnInField, events: confirmed},
                {tag: "Return on the popup", act: returnOnPopup, events: confirmed},
                {tag: "Confirm twice and Return", act: twice, events: confirmed},
                {tag: "Cancel", act: cancelIt, events: ["close", "any"]},
                {tag: "Escape on the popup", act: escapeOnPopup, events: ["close", "any"]},
                {tag: "background", act: backdrop, events: ["close", "any"]},
                {tag: "empty password", act: clickIt, typed: "", events: ["confirm:\"\":same query", "any"]},
            ]
        }

        function test_answers(data) {
            openUp(menuConfig())
            type(data.typed === undefined ? "pw1" : data.typed)
            data.act(testCase)
            closed()
            // Emptied as the prompt goes.
            compare(field().value, "")
            wait(3 * delayMs)
            compare(events, data.events)
            // The prompt neither wipes nor stores: the opener does.
            compare(TSApplication.callsOf("wipe"), [])
            compare(TSPassMan.callsOf("storePassword"), [])
        }

        // Escape in the field empties it and keeps the prompt.
        function test_escapeInField() {
            openUp(menuConfig())
            type("pw1")
            keyClick(Qt.Key_Escape)
            compare(field().value, "")
            wait(3 * delayMs)
            compare(prompt.state, "Shown")
            compare(events, [])
        }

        function test_buttons_data() {
            return [
                {tag: "closable", closable: true, buttons: true, popupReturn: true, escape: true},
                {tag: "not closable", closable: false, buttons: false, popupReturn: false, escape: false},
                {tag: "not closable, buttons asked for", closable: false, noButtons: false, buttons: true,
                 popupReturn: false, escape: false},
                {tag: "no buttons, closable", closable: true, noButtons: true, buttons: false, popupReturn: true,
                 escape: true},
            ]
        }

        function test_buttons(data) {
            const extra = {closable: data.closable}
            if (data.noButtons !== undefined)
                extra.noButtons = data.noButtons
            openUp(menuConfig(extra))
            compare(part(prompt, "confirm").visible, data.buttons)
            type("pw1")
            prompt.forceActiveFocus()
            keyClick(Qt.Key_Escape)
            wait(3 * delayMs)
            if (data.escape) {
                closed()
                compare(events, ["close", "any"])
                return
            }
            compare(prompt.state, "Shown")
            keyClick(Qt.Key_Return)
            wait(3 * delayMs)
            if (data.popupReturn) {
                closed()
                compare(events, ["confirm:\"pw1\":same query", "any"])
                return
            }
            compare(prompt.state, "Shown")
            compare(events, [])
            // Enter in the field still confirms.
            click(input(), 10, input().height / 2)
            keyClick(Qt.Key_Enter)
            closed()
            compare(events, ["confirm:\"pw1\":same query", "any"])
        }

        // --- the hint and the address ---

        function test_hint_data() {
            return [
                {tag: "a text", hint: "Wallet password: ", shown: "Wallet password: ", written: "Wallet password: "},
                {tag: "an empty text", hint: "", shown: "", written: ""},
                {tag: "missing", shown: "Earlier hint", written: ""},
                {tag: "a number", hint: 5, shown: "Earlier hint", written: ""},
                {tag: "markup", hint: "<b>x</b>", shown: "<b>x</b>", written: "<b>x</b>"},
            ]
        }

        function test_hint(data) {
            openUp(menuConfig({query: {hint: "Earlier hint"}}))
            compare(shownPrompt(), "Earlier hint")
            clickCancel()
            closed()
            const query = {address: address}
            if ("hint" in data)
                query.hint = data.hint
            openUp(menuConfig({query: query}))
            compare(shownPrompt(), data.shown)
            compare(part(part(prompt, "passwordField"), "prompt").textFormat, Text.PlainText)
            compare(query.hint, data.written)
        }

        function test_noQuery() {
            const config = menuConfig()
            delete config.query
            openUp(config)
            compare(prompt.publicAddress, "")
            type("pw1")
            clickConfirm()
            closed()
            compare(events, ["confirm:\"pw1\":other query", "any"])
        }

        // --- the field ---

        function test_fieldEachShowing() {
            openUp(menuConfig())
            compare(part(prompt, "passwordField").width, part(prompt, "passwordLabel").width)
            compare(field().width, part(prompt, "passwordField").width)
            type("pw1")
            clickCancel()
            closed()
            compare(field().value, "")
            openUp(menuConfig())
            compare(field().value, "")
            tryVerify(function () { return testCase.input().activeFocus }, 90000)
        }

        // --- stored passwords ---

        function test_storedPassword_data() {
            return [
                {tag: "available, stored", mode: 1, answer: true, window: "genericPassword", asked: true},
                {tag: "available, none stored: asked all the same", mode: 1, answer: false,
                 window: "genericPassword", asked: true},
                {tag: "for the current session", mode: 2, answer: true, window: "genericPassword", asked: true},
                {tag: "answer for the lock screen", mode: 1, answer: true, window: "lockWindow", asked: false},
                {tag: "answer for the wallet popup", mode: 1, answer: true, window: "newPassword", asked: false},
            ]
        }

        function test_storedPassword(data) {
            TSSettings.writeSetting(modeKey, data.mode)
            openUp(menuConfig())
            // Asked once fully shown, for this wallet.
            compare(TSPassMan.callsOf("biometricsAvailability").length, 1)
            compare(Handlers.sourceWindow, "genericPassword")
            compare(Handlers.device, device)
            compare(Handlers.wt, walletType)
            compare(Handlers.addr, address)
            type("typed")
            Handlers.bioPassIsAvailable(data.window, data.answer)
            if (!data.asked) {
                compare(TSPassMan.callsOf("requestPassword"), [])
                return
            }
            compare(TSPassMan.callsOf("requestPassword"), [[device, walletType, address]])
            // Made at run time, as the password manager's answer is.
            TSPassMan.passAvailable(walletType, address, ["stored", "1"].join(""))
            // It replaces what was typed and confirms nothing.
            compare(field().value, "stored1")
            verify(input().displayText !== "stored1")
            wait(3 * delayMs)
            compare(prompt.state, "Shown")
            compare(events, [])
            keyClick(Qt.Key_Enter)
            closed()
            compare(events, ["confirm:\"stored1\":same query", "any"])
        }

        function test_storedPasswordsOff() {
            openUp(menuConfig())
            compare(TSPassMan.callsOf("biometricsAvailability"), [])
            compare(Handlers.sourceWindow, "")
        }

        // The answer's wallet is not compared; a refused one fills nothing.
        function test_storedAnswers_data() {
            return [
                {tag: "another window", window: "newGlobalPIN", filled: false},
                {tag: "this window, another wallet", window: "genericPassword", filled: true},
            ]
        }

        function test_storedAnswers(data) {
            openUp(menuConfig())
            type("typed")
            Handlers.bioQueryComplete(data.window, TSInfo.WT_ethereum, "other", "stored1")
            compare(field().value, data.filled ? "stored1" : "typed")
            Handlers.bioQueryFailed("genericPassword", "1", walletType, address)
            compare(field().value, data.filled ? "stored1" : "typed")
        }

        function test_lateStoredPassword() {
            openUp(menuConfig())
            clickCancel()
            closed()
            Handlers.bioQueryComplete("genericPassword", walletType, address, "stored1")
            compare(field().value, "")
        }

        // No biometric sensor on this platform: nothing is asked for and
        // the user types.
        function test_linuxBiometryUnavailable() {
            TSPassMan.useReal(true)
            TSSettings.writeSetting(modeKey, 1)
            openUp(menuConfig())
            compare(TSPassMan.callsOf("biometricsAvailability").length, 1)
            wait(3 * delayMs)
            compare(Handlers.availabilityBio, false)
            compare(TSPassMan.callsOf("requestPassword"), [])
            compare(TSPassMan.callsOf("isPassAvailable"), [])
            type("pw1")
            clickConfirm()
            closed()
            compare(events, ["confirm:\"pw1\":same query", "any"])
        }

        // --- the queue ---

        function test_queued() {
            Globals.popupAlert({titleText: "Before"})
            tryCompare(alert, "shownCount", 1, 90000)
            compare(Globals.popupPassword(menuConfig()), prompt)
            wait(3 * delayMs)
            compare(prompt.visible, false)
            click(part(alert, "confirmButton"))
            tryCompare(prompt, "shownCount", 1, 90000)
            compare(part(part(prompt, "title"), "title").text, "Sign message")
        }

        // A sequenced prompt leaves the queue to its callback's popup.
        function test_sequenced_data() {
            return [
                {tag: "sequenced", sequenced: true, next: false},
                {tag: "not sequenced", sequenced: false, next: true},
            ]
        }

        function test_sequenced(data) {
            openUp(menuConfig({sequenced: data.sequenced}))
            Globals.popupAlert({titleText: "Waiting"})
            type("pw1")
            clickConfirm()
            closed()
            wait(3 * delayMs)
            compare(alert.shownCount, data.next ? 1 : 0)
            compare(Globals.popupQueue.length, data.next ? 0 : 1)
        }

        // Hidden on removal and on killPopups without any callback.
        function test_hiddenWithoutAnswer_data() {
            return [
                {tag: "device removed", act: function () { TSDevices.currentRemoved() }},
                {tag: "killPopups", act: function () { Globals.killPopups() }},
            ]
        }

        function test_hiddenWithoutAnswer(data) {
            openUp(menuConfig())
            type("pw1")
            data.act()
            closed()
            compare(field().value, "")
            wait(3 * delayMs)
            compare(events, [])
        }

        // --- outside text and secrets ---

        function test_hostileNames_data() {
            return [
                {tag: "picture", name: "<img src=x>"},
                {tag: "link", name: "<a href=\"https://example.com\">x</a>"},
                {tag: "picture from the network", name: "<img src=\"https://e.test/i.png\">"},
                {tag: "markdown", name: "[x](http://example.com)"},
            ]
        }

        function test_hostileNames(data) {
            openUp(menuConfig({bodyText: "Verify wallet " + Globals.filterHTMLUserInput(data.name),
                               query: {address: address, hint: data.name}}))
            const body = part(prompt, "passwordLabel")
            compare(plainOf(body.text), "Verify wallet " + data.name)
            compare(linksIn(body), [])
            compare(shownPrompt(), data.name)
            click(body)
            compare(TestSupport.openedUrls(), [])
            compare(TestSupport.networkRequests(), [])
            compare(prompt.state, "Shown")
        }

        function test_secrets() {
            openUp(menuConfig())
            type("secretpw")
            verify(input().displayText.indexOf("secret") < 0)
            click(part(field(), "showPasswordButton"))
            compare(input().displayText, "secretpw")
            click(part(field(), "showPasswordButton"))
            verify(input().displayText.indexOf("secret") < 0)
            clickConfirm()
            closed()
            const logged = TSApplication.callsOf("debugLog").map(function (args) { return String(args[1]) })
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
            return edit.getText(0, edit.length)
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
