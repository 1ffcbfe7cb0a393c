import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The wallet-password prompt "sendPassword" on the harness's main window,
// opened through the registry as the send form and the WalletConnect popup
// open it: its title and button for each kind of request, what it hands
// back and when, the data of a signing request, the stored password, the
// keys, the device's removal, and text from outside.
Item {
    id: top
    width: 200
    height: 100

    PopupFrame {
        id: frame
    }

    Component {
        id: promptComponent
        PopupSendPasswordPrompt {
            property int shownCount: 0
            transitionDelayMs: 40
            onFullyShown: ++shownCount
        }
    }

    HarnessCase {
        id: testCase
        name: "SendPasswordPrompt"
        when: windowShown

        readonly property int device: 4
        readonly property string address: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH"
        readonly property string modeKey: "AppSettings.storePasswordsMode"
        property var prompt: null
        property var events: []

        function initTestCase() {
            frame.activate()
            tryVerify(function () { return frame.active }, 90000)
        }

        function init() {
            frame.reset()
            prompt = frame.host.add(promptComponent, "sendPassword")
            frame.made = [prompt]
            Globals.selectedDevice = device
            Globals.selectedWalletType = TSInfo.WT_bitCoin
            TSSettings.writeSetting(modeKey, 0)
            TSPassMan.clearCalls()
            TestSupport.clearNetworkRequests()
            TestSupport.clearOpenedUrls()
            TSApplication.clipboard = ""
            events = []
        }

        function cleanup() {
            if (prompt.state === "Shown")
                prompt.hide(null, true)
            tryVerify(function () { return !testCase.prompt.visible && Globals.allowAnyTSButtons }, 90000)
            frame.clear()
            prompt = null
            Globals.selectedDevice = -1
            Globals.selectedWalletType = -1
            TSSettings.writeSetting(modeKey, 0)
            TSPassMan.useReal(false)
            Handlers.sourceWindow = ""
        }

        function part(name, item) {
            const found = findChild(item || prompt, name)
            verify(found, "no " + name)
            return found
        }

        function input() {
            return part("searchField", part("inputArea", part("passwordField")))
        }

        // As the send form asks (keys of its password step), or with the
        // query given.
        function config(query, extra) {
            const shown = {
                query: query === undefined ? {delegatingAction: "None", transfering: false, isNFT: false,
                                              publicAddress: address} : query,
                queryAddress: address,
                queryDisplayAddress: address,
                confirmCallback: function (password, bioPassword) {
                    testCase.events = testCase.events.concat(["confirm " + JSON.stringify([password, bioPassword])])
                },
                closeCallback: function () { testCase.events = testCase.events.concat(["close"]) }
            }
            return Object.assign(shown, extra || {})
        }

        function openUp(shown) {
            const before = prompt.shownCount
            compare(Globals.popupGeneric("sendPassword", shown), prompt)
            tryCompare(prompt, "shownCount", before + 1, 90000)
            verify(Globals.allowAnyTSButtons)
        }

        function type(text) {
            click(input())
            for (let i = 0; i < text.length; ++i)
                keyClick(text[i])
        }

        // --- title and button ---

        function test_titles_data() {
            return [
                {tag: "send", query: {delegatingAction: "None", transfering: false, isNFT: false}, title: "Send"},
                {tag: "no keys", query: {}, title: "Send"},
                {tag: "NFT approval", query: {isNFT: true, transfering: "APPROVE"}, title: "Send NFT"},
                {tag: "NFT over an action", query: {isNFT: true, delegatingAction: "sign"}, title: "Send NFT"},
                {tag: "approve", query: {transfering: "APPROVE", delegatingAction: "withdraw"}, title: "Approve"},
                {tag: "transfer", query: {transfering: "TRANSFER"}, title: "Transfer"},
                {tag: "delegating", query: {delegatingAction: "delegating"}, title: "Delegate"},
                {tag: "unregister", query: {delegatingAction: "unregister"}, title: "Unregister"},
                {tag: "register", query: {delegatingAction: "register"}, title: "Register"},
                {tag: "withdraw", query: {delegatingAction: "withdraw"}, title: "Withdraw"},
                {tag: "sign", query: {delegatingAction: "sign", msg: "hello", warning: ""}, title: "Sign"},
                {tag: "abstain", query: {delegatingAction: "abstain"}, title: "Send"},
                {tag: "noConfidenceVote", query: {delegatingAction: "noConfidenceVote"}, title: "Send"},
                {tag: "dRep", query: {delegatingAction: "dRep"}, title: "Send"},
                {tag: "fixByron", query: {delegatingAction: "fixByron"}, title: "Send"},
                {tag: "transfering false", query: {transfering: false, delegatingAction: "Delegating"}, title: "Send"},
                // A site's transaction handed back signed is no send.
                {tag: "signed only", query: {signOnly: true}, title: "Sign transaction"},
                {tag: "approval signed only", query: {signOnly: true, transfering: "APPROVE"}, title: "Approve"}
            ]
        }

        function test_titles(data) {
            openUp(config(data.query))
            compare(part("title").titleText, data.title)
            compare(part("actionButton", part("continueButton")).btnText, data.title)
        }

        // --- what goes back ---

        // Return in the field, Return elsewhere in the popup, Enter and the
        // button all confirm, once, after the prompt has gone.
        function test_confirmWays_data() {
            return [
                {tag: "button", how: "button"},
                {tag: "Return in the field", how: "field", key: Qt.Key_Return},
                {tag: "Enter in the field", how: "field", key: Qt.Key_Enter},
                {tag: "Return in the popup", how: "popup", key: Qt.Key_Return},
                {tag: "Enter in the popup", how: "popup", key: Qt.Key_Enter},
                {tag: "empty password", how: "button", typed: ""}
            ]
        }

        function test_confirmWays(data) {
            openUp(config())
            const typed = data.typed === undefined ? "pass word" : data.typed
            type(typed)
            compare(prompt.p, typed)
            if (data.how === "button") {
                click(part("actionButton", part("continueButton")))
            } else {
                if (data.how === "popup")
                    prompt.forceActiveFocus()
                keyClick(data.key)
                keyClick(data.key)
            }
            compare(events, [])
            tryCompare(testCase, "events", ["confirm " + JSON.stringify([typed, ""])], 90000)
            verify(!prompt.visible)
            compare(input().text, "")
            compare(prompt.p, "")
            wait(100)
            compare(events.length, 1)
        }

        function test_cancel_data() {
            return [
                {tag: "Cancel", how: function () { click(part("cancelButton", part("continueButton"))) }},
                {tag: "Escape on the popup", how: function () { prompt.forceActiveFocus(); keyClick(Qt.Key_Escape) }},
                {tag: "backdrop", how: function () { click(part("bgBlack"), 5, 5) }}
            ]
        }

        function test_cancel(data) {
            openUp(config())
            type("secret")
            data.how()
            tryCompare(testCase, "events", ["close"], 90000)
            compare(input().text, "")
        }

        // Pulled out, the device takes its prompt with it; nobody is told.
        function test_deviceRemoved() {
            openUp(config())
            type("secret")
            TSDevices.currentRemoved()
            tryCompare(prompt, "visible", false, 90000)
            wait(100)
            compare(events, [])
            compare(input().text, "")
        }

        // A message for another site than the one asking goes back only
        // once the user has accepted the locked confirmation; declining it
        // cancels the request.
        function test_mismatchedDomain_data() {
            return [
                {tag: "accepted", accept: true, events: ["confirm " + JSON.stringify(["pw", ""])]},
                {tag: "declined", accept: false, events: ["close"]}
            ]
        }

        function test_mismatchedDomain(data) {
            openUp(config({delegatingAction: "sign", msg: "Sign in to other.example", warning: "other domain",
                           warningType: TSInfo.WCMS_MismatchedDomain}))
            type("pw")
            keyClick(Qt.Key_Return)
            tryVerify(function () {
                const confirm = Globals.popups["confirm"]
                return confirm && confirm.callsOf("show").length === 1 && confirm.shown
            }, 90000)
            const asked = Globals.popups["confirm"].callsOf("show")[0].args[0]
            compare(asked.titleText, "Confirm")
            compare(asked.bodyText, "ARE YOU ABSOLUTELY SURE YOU WANT TO CONTINUE?")
            compare(asked.timedConfirm, true)
            compare(JSON.stringify(asked.query), "{}")
            verify(!prompt.visible)
            wait(100)
            compare(events, [])
            Globals.popups["confirm"].hide()
            if (data.accept)
                asked.confirmCallback()
            else
                asked.closeCallback()
            tryCompare(testCase, "events", data.events, 90000)
        }

        // --- the data of a signing request ---

        // Binary data shows under its note as the bytes the device signs,
        // without the text's label.
        function test_dataRows_data() {
            return [
                {tag: "send", query: {delegatingAction: "None"}, note: false, data: false, view: false,
                 warning: true, warningText: ""},
                {tag: "plain text", query: {delegatingAction: "sign", msg: "hello", warning: ""}, note: false,
                 data: true, view: true, shown: "hello", warning: false},
                {tag: "with a warning", query: {delegatingAction: "sign", msg: "hello", warning: "Non standard login!"},
                 note: false, data: true, view: true, shown: "hello", warning: true,
                 warningText: "Non standard login!"},
                {tag: "binary", query: {delegatingAction: "sign", msg: "0102", warning: "BINARY"}, note: true,
                 data: false, view: true, shown: "0x0102", warning: true, warningText: "BINARY"},
                // A site's empty message: a line says so where the data
                // would be.
                {tag: "empty message", query: {delegatingAction: "sign", site: "Example dapp (https://dapp.example)",
                                               msg: "", warning: ""},
                 note: false, data: false, view: false, warning: false, empty: true},
                // A site's transaction handed back signed: a line says who
                // broadcasts it.
                {tag: "signed only", query: {delegatingAction: "None", signOnly: true}, note: false, data: false,
                 view: false, warning: true, warningText: "", signOnly: true}
            ]
        }

        function test_dataRows(data) {
            openUp(config(data.query))
            compare(part("binTextNote").visible, data.note)
            compare(part("emptyNote").visible, data.empty === true)
            compare(part("signOnlyNote").visible, data.signOnly === true)
            compare(part("dataLabel").visible, data.data)
            compare(part("sv").visible, data.view)
            compare(part("warning").visible, data.warning)
            if (data.warning) {
                compare(part("warning").text, data.warningText)
                verify(part("warning").height > 0)
            }
            if (data.view)
                compare(part("message").text, data.shown)
            else
                compare(part("sv").height, 0)
        }

        // The data view grows with the text up to 200 and scrolls beyond.
        function test_dataViewHeight() {
            openUp(config({delegatingAction: "sign", msg: "short", warning: ""}))
            const small = part("sv").height
            compare(small, part("message").height + 40)
            prompt.hide(null, true)
            tryCompare(prompt, "visible", false, 90000)
            openUp(config({delegatingAction: "sign", msg: new Array(80).join("line\n"), warning: ""}))
            verify(part("message").height > 200)
            compare(part("sv").height, 240)
        }

        function test_copies_data() {
            return [
                {tag: "text data", msg: "Sign in to <b>dapp</b>\nnonce 7", warning: "", item: "message",
                 copied: "Sign in to <b>dapp</b>\nnonce 7"},
                {tag: "binary as text", msg: "\u0001AB", warning: "BINARY", item: "binTextNote", copied: "0x014142"},
                {tag: "binary hex", msg: "0xDEADbeef", warning: "BINARY", item: "binTextNote", copied: "0xdeadbeef"},
                {tag: "binary digits", msg: "00ff", warning: "BINARY", item: "binTextNote", copied: "0x00ff"},
                {tag: "binary odd digits", msg: "abc", warning: "BINARY", item: "binTextNote", copied: "0x616263"}
            ]
        }

        function test_copies(data) {
            openUp(config({delegatingAction: "sign", msg: data.msg, warning: data.warning}))
            const item = part(data.item)
            mouseMove(item, 5, 5)
            const tip = part(data.item === "message" ? "messageTip" : "binTextTip")
            tryVerify(function () { return tip.showCondition }, 90000)
            compare(tip.context, "Click here to copy data to the clipboard!")
            click(item, 5, 5)
            compare(TSApplication.clipboard, data.copied)
            verify(prompt.visible)
            compare(events, [])
        }

        // Markup in the data and in the wallet's address (a connected
        // application names it) is shown as written, and nothing loads.
        function test_hostileText() {
            const hostile = "<img src=x><a href=\"http://evil.example/\">x</a>[y](http://evil.example/)"
            openUp(config({delegatingAction: "sign", msg: hostile, warning: ""},
                          {queryDisplayAddress: "0x" + hostile}))
            compare(part("message").textFormat, Text.PlainText)
            compare(part("message").text, hostile)
            const label = part("passwordLabel")
            verify(label.text.indexOf("&lt;img src=x&gt;") >= 0, label.text)
            verify(label.text.indexOf("<img") < 0, label.text)
            verify(label.text.indexOf("<a href") < 0, label.text)
            click(label, label.width / 2, label.height - 3)
            wait(50)
            compare(TestSupport.networkRequests(), [])
            compare(TestSupport.openedUrls(), [])
        }

        // --- the stored password ---

        function test_storedPassword_data() {
            return [
                {tag: "mode off", mode: 0, asks: false},
                {tag: "always", mode: 1, asks: true},
                {tag: "this session", mode: 2, asks: true}
            ]
        }

        function test_storedPassword(data) {
            TSSettings.writeSetting(modeKey, data.mode)
            openUp(config())
            compare(TSPassMan.callsOf("biometricsAvailability").length, data.asks ? 1 : 0)
            if (!data.asks)
                return
            compare(Handlers.sourceWindow, "sendScreen")
            compare(Handlers.addr, address)
            TSPassMan.bioAvailability(TSInfo.BA_Available)
            compare(TSPassMan.callsOf("requestPassword"), [[device, TSInfo.WT_bitCoin, address]])
            TSPassMan.passAvailable(TSInfo.WT_bitCoin, address, "kept1")
            compare(input().text, "kept1")
            compare(prompt.bioPassword, "kept1")
            // Filled, it waits for the user; an edit goes back as edited.
            wait(50)
            compare(events, [])
            keyClick(Qt.Key_End)
            keyClick("x")
            keyClick(Qt.Key_Return)
            tryCompare(testCase, "events", ["confirm " + JSON.stringify(["kept1x", "kept1"])], 90000)
            // Shown again, the field is empty and the stored one is kept.
            events = []
            TSSettings.writeSetting(modeKey, 0)
            openUp(config())
            compare(input().text, "")
            compare(prompt.bioPassword, "kept1")
            keyClick(Qt.Key_Return)
            tryCompare(testCase, "events", ["confirm " + JSON.stringify(["", "kept1"])], 90000)
        }

        // No biometric sensor on this platform: the real password store
        // answers that none is there, nothing is asked for, the user types.
        function test_linuxBiometryUnavailable() {
            TSPassMan.useReal(true)
            TSSettings.writeSetting(modeKey, 1)
            openUp(config())
            compare(TSPassMan.callsOf("biometricsAvailability").length, 1)
            wait(150)
            compare(Handlers.availabilityBio, false)
            compare(TSPassMan.callsOf("requestPassword"), [])
            compare(input().text, "")
            type("pw1")
            keyClick(Qt.Key_Return)
            tryCompare(testCase, "events", ["confirm " + JSON.stringify(["pw1", ""])], 90000)
        }

        // Answers for another window are another screen's.
        function test_otherWindow_data() {
            return [
                {tag: "availability", act: function () { Handlers.bioPassIsAvailable("genericPassword", true) }},
                {tag: "password", act: function () { Handlers.bioQueryComplete("genericPassword", TSInfo.WT_bitCoin,
                                                                                 testCase.address, "other") }}
            ]
        }

        function test_otherWindow(data) {
            openUp(config())
            data.act()
            compare(TSPassMan.callsOf("requestPassword").length, 0)
            compare(input().text, "")
            compare(prompt.bioPassword, "")
        }
    }
}
