import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The WalletConnect popup's phases and buttons on the recording back end:
// what each phase shows and lets close, Close in each phase, the site
// warning, an unknown phase, the view-only refusal, and the pairing links
// from the field, the opener and the clipboard.
WcFixture {
    id: fx

    HarnessCase {
        id: testCase
        name: "WalletConnectStages"
        when: windowShown

        property var closes: []

        function init() {
            fx.setUp()
            closes = []
        }

        function cleanup() {
            fx.tearDown()
        }

        function openShown() {
            fx.open({
                closable: true,
                closeCallback: function () { testCase.closes = testCase.closes.concat(["close"]) },
                anyCallback: function () { testCase.closes = testCase.closes.concat(["any"]) }
            })
            tryCompare(fx.popup, "state", "Shown", 90000)
            tryVerify(function () { return Globals.allowAnyTSButtons && fx.popup.camLoader.item !== null }, 90000)
        }

        function clickButton(button) {
            const inner = findChild(button, "button")
            verify(inner, "no button in " + button.objectName)
            click(inner)
        }

        function toPhase(phase) {
            if (phase === "Disconnected")
                return
            TSWalletConnect.connectionStateChanged(TSInfo.WC_StartConnecting)
            TSWalletConnect.connectionStateChanged(TSInfo.WC_ConnectionHadshake)
            if (phase === "Connecting")
                return
            fx.propose(fx.ns([fx.eth]), {})
            if (phase === "Approving")
                return
            TSWalletConnect.connectionStateChanged(TSInfo.WC_Connected)
        }

        // What each phase shows and allows; the field is offered only while
        // disconnected, Close while not connected.
        function test_phases_data() {
            return [
                {tag: "Disconnected", closable: true, field: true, close: true, list: false, camera: true,
                 button: "Connect", disabled: true},
                {tag: "Connecting", closable: false, field: false, close: true, list: false, camera: false,
                 button: "Disconnect", disabled: false},
                {tag: "Approving", closable: false, field: false, close: true, list: true, camera: false,
                 button: "Continue", disabled: false},
                {tag: "Connected", closable: false, field: false, close: false, list: false, camera: false,
                 button: "Continue", disabled: false},
            ]
        }

        function test_phases(data) {
            openShown()
            toPhase(data.tag)
            const popup = fx.popup
            compare(popup.connectionStatus, data.tag)
            compare(popup.closable, data.closable)
            compare(popup.walletconnectInput.visible, data.field)
            compare(popup.cancelButton.visible, data.close)
            compare(popup.permitWalletSelectArea.visible, data.list)
            compare(popup.camLoader.active, data.camera)
            compare(popup.connectButton.btnText, data.button)
            compare(popup.connectButton.btnDisabled, data.disabled)
            compare(Globals.wcConnected, data.tag === "Connected")
        }

        // The link's field holds its hint whole at every text zoom on a
        // laptop's screen, over two lines where one does not hold it, the
        // row as high as the field; at 1 it is the one line it was.
        function test_hintWholeAtZoom_data() {
            return [{tag: "zoom 1", zoom: 1, lines: 1}, {tag: "zoom 1.25", zoom: 1.25},
                    {tag: "zoom 1.5", zoom: 1.5}]
        }

        function test_hintWholeAtZoom(data) {
            Globals.scaleRatio = 1366 / 1920
            Globals.pixelScaleFactor = data.zoom
            try {
                openShown()
                const row = fx.popup.walletconnectInput
                const hint = findChild(row, "placeholder")
                verify(hint.visible)
                tryVerify(function () { return !hint.truncated }, 90000, "the hint is elided in " + hint.width)
                if (data.lines)
                    compare(hint.lineCount, data.lines)
                const field = findChild(row, "inputArea")
                tryVerify(function () { return field.y + field.height <= row.height + 0.5 }, 90000,
                          "the field ends at " + (field.y + field.height) + " in a row of " + row.height)
                if (data.zoom === 1)
                    compare(row.height, 33)
            } finally {
                Globals.pixelScaleFactor = 1
                Globals.scaleRatio = 1
            }
        }

        // Shown again in a phase (as after each request of a session): the
        // camera area, and the room it takes, only while disconnected.
        function test_shownAgain_data() {
            return [
                {tag: "Disconnected", camera: true},
                {tag: "Connecting", camera: false},
                {tag: "Approving", camera: false},
                {tag: "Connected", camera: false},
            ]
        }

        function test_shownAgain(data) {
            openShown()
            toPhase(data.tag)
            const footer = findChild(fx.popup, "footerContainer")
            const settled = function () {
                waitForItemPolished(findChild(fx.popup, "col1"), 90000)
                waitForItemPolished(fx.popup.permitWalletSelectArea, 90000)
                return footer.y
            }
            const before = settled()
            fx.popup.hide(null, true)
            tryCompare(fx.popup, "visible", false, 90000)
            shownSpy.clear()
            fx.popup.showAgain()
            shownSpy.wait(90000)
            compare(fx.popup.camLoader.active, data.camera)
            if (!data.camera) {
                compare(fx.popup.camLoader.item, null)
                compare(settled(), before)
            }
        }

        SignalSpy {
            id: shownSpy
            target: fx.popup
            signalName: "fullyShown"
        }

        // Approve, then Disconnect: the session ends, the popup stays open
        // with the field and Close back, and the disconnected state sets
        // "A" once it arrives.
        function test_approveThenDisconnect() {
            openShown()
            toPhase("Approving")
            const row = findChild(fx.popup, "cb")
            verify(row)
            row.checked = true
            clickButton(fx.popup.connectButton)
            compare(fx.calls("sessionProposeReply").length, 1)
            compare(fx.popup.connectButton.faze, "D")
            compare(fx.popup.connectButton.btnText, "Disconnect")
            TSWalletConnect.connectionStateChanged(TSInfo.WC_Connected)
            verify(!fx.popup.cancelButton.visible)
            clickButton(fx.popup.connectButton)
            compare(fx.calls("endSession").length, 1)
            compare(fx.popup.connectionStatus, "Disconnected")
            verify(fx.popup.closable)
            verify(fx.popup.cancelButton.visible)
            verify(fx.popup.walletconnectInput.visible)
            compare(fx.popup.state, "Shown")
            TSWalletConnect.connectionStateChanged(TSInfo.WC_Disconnected)
            compare(fx.popup.connectButton.faze, "A")
            tryCompare(fx.popup.camLoader, "active", true, 90000)
        }

        // Close in each phase: a pending proposal is rejected first; the
        // opener hears of it only while the popup was closable.
        function test_close_data() {
            return [
                {tag: "Disconnected", rejects: 0, callbacks: ["close", "any"]},
                {tag: "Connecting", rejects: 0, callbacks: []},
                {tag: "Approving", rejects: 1, callbacks: []},
            ]
        }

        function test_close(data) {
            openShown()
            toPhase(data.tag)
            clickButton(fx.popup.cancelButton)
            const rejects = fx.calls("sessionProposeReply")
            compare(rejects.length, data.rejects)
            if (data.rejects) {
                compare(rejects[0][0], 17)
                compare(rejects[0][1], "topic-1")
                compare(rejects[0][2], false)
            }
            compare(fx.calls("endSession").length, 1)
            tryCompare(fx.popup, "visible", false, 90000)
            compare(testCase.closes, data.callbacks)
        }

        // A mismatched or malicious site: Continue asks first; Cancel
        // rejects the proposal and leaves the popup disconnected with the
        // field, Confirm approves.
        function test_siteWarning_data() {
            return [
                {tag: "mismatch, cancel", state: TSInfo.WCSS_DomainMismatched, text: "WARNING - Domain mismatch!!!",
                 confirm: false},
                {tag: "malicious, cancel", state: TSInfo.WCSS_KnownMalicious, text: "WARNING - Known malicious!!!",
                 confirm: false},
                {tag: "mismatch, confirm", state: TSInfo.WCSS_DomainMismatched, text: "WARNING - Domain mismatch!!!",
                 confirm: true},
            ]
        }

        function test_siteWarning(data) {
            openShown()
            toPhase("Approving")
            TSWalletConnect.siteCheckState(data.state, "https://dapp.example")
            compare(fx.popup.siteStatus, data.text)
            findChild(fx.popup, "cb").checked = true
            clickButton(fx.popup.connectButton)
            tryVerify(function () { return fx.shows("confirm").length === 1 }, 90000)
            const ask = fx.lastShow("confirm")
            compare(ask.titleText, "Warning")
            verify(ask.timedConfirm)
            compare(ask.bodyText, "Site check returned " + data.text + "<br>Are you sure you want to proceed?")
            compare(fx.calls("sessionProposeReply").length, 0)
            fx.standIn("confirm").hide(null, true)
            if (data.confirm)
                ask.confirmCallback()
            else
                ask.closeCallback()
            tryCompare(fx.popup, "state", "Shown", 90000)
            const replies = fx.calls("sessionProposeReply")
            compare(replies.length, 1)
            compare(replies[0][2], data.confirm)
            if (data.confirm) {
                compare(fx.popup.connectButton.faze, "D")
                compare(fx.calls("endSession").length, 0)
            } else {
                compare(fx.calls("endSession").length, 1)
                compare(fx.popup.connectionStatus, "Disconnected")
                tryVerify(function () { return fx.popup.walletconnectInput.visible }, 90000)
            }
        }

        // A phase the popup does not know reads "Unknown" and leaves
        // closable as it was.
        function test_unknownPhase() {
            openShown()
            TSWalletConnect.connectionStateChanged(TSInfo.WC_StartConnecting)
            verify(!fx.popup.closable)
            TSWalletConnect.connectionStateChanged(42)
            compare(fx.popup.connectionStatus, "Unknown")
            compare(fx.popup.connectionStatusTranslated, "Unknown")
            verify(!fx.popup.closable)
            verify(findChild(fx.popup, "connStatus").text.indexOf("Unknown") >= 0)
        }

        function test_viewOnlyRefuses() {
            Globals.isViewOnlyMode = true
            fx.open({closable: true, query: {url: fx.link}})
            tryVerify(function () { return fx.shows("alert").length === 1 }, 90000)
            compare(fx.lastShow("alert").titleText, "ERROR")
            compare(fx.lastShow("alert").bodyText, "This function is not available in View only mode!")
            tryCompare(fx.popup, "visible", false, 90000)
            wait(0)
            compare(fx.calls("connectTo").length, 0)
        }

        // What typing or pasting into the field does.
        function test_urls_data() {
            return [
                {tag: "pairing link", text: fx.link, answer: true, connects: 1, error: "", kept: fx.link},
                {tag: "version 1 link", text: fx.link1, answer: true, connects: 1, error: "", kept: fx.link1},
                {tag: "partial link", text: "wc:7f6e504b@2", answer: true, connects: 0, error: "",
                 kept: "wc:7f6e504b@2"},
                {tag: "other text", text: "hello", answer: true, connects: 0, error: "", kept: "hello"},
                {tag: "failed link", text: fx.link, answer: false, connects: 1,
                 error: "Can't connect to WalletConnect, wrong or expired URL!", kept: ""},
            ]
        }

        function test_urls(data) {
            openShown()
            TSWalletConnect.connectAnswer = data.answer
            fx.popup.walletconnectInput.value = data.text
            compare(fx.calls("connectTo").length, data.connects)
            compare(fx.popup.globalError, data.error)
            compare(fx.popup.walletconnectInput.value, data.kept)
            if (!data.answer) {
                compare(Globals.wcURL, data.text)
                // The failed link again: the expired message, in two lines.
                fx.popup.walletconnectInput.value = data.text
                compare(fx.calls("connectTo").length, 1)
                compare(fx.popup.globalError, "ERROR: This URL is expired or invalid! \n"
                        + "Refresh your client app, to get new URL (QR code)!")
                compare(fx.popup.walletconnectInput.value, "")
                const warning = findChild(fx.popup, "warning")
                verify(warning.visible)
                verify(warning.lineCount >= 2)
            }
        }

        // A refused proposal's reason stays on screen until the next link,
        // which starts with none and shows its own refusal's alone.
        function test_refusalReasonIsTheLinks() {
            openShown()
            const chains = "Connection request contains an unknown currency"
            const methods = "Connection request asks for a method this wallet does not support"
            TSWalletConnect.connectionStateChanged(TSInfo.WC_StartConnecting)
            TSWalletConnect.sessionError(chains)
            TSWalletConnect.connectionStateChanged(TSInfo.WC_Disconnected)
            compare(fx.popup.globalError, chains)
            verify(findChild(fx.popup, "warning").visible)
            fx.popup.walletconnectInput.value = fx.link
            compare(fx.calls("connectTo").length, 1)
            compare(fx.popup.globalError, "")
            verify(!findChild(fx.popup, "warning").visible)
            TSWalletConnect.connectionStateChanged(TSInfo.WC_StartConnecting)
            TSWalletConnect.sessionError(methods)
            TSWalletConnect.connectionStateChanged(TSInfo.WC_Disconnected)
            compare(fx.popup.globalError, methods)
        }

        // The opener's link reaches the field a second after the showing,
        // once.
        function test_queryUrlOnce() {
            const shownAt = Date.now()
            fx.open({closable: true, query: {url: fx.link}})
            tryVerify(function () { return fx.calls("connectTo").length === 1 }, 90000)
            verify(Date.now() - shownAt >= 950, "after " + (Date.now() - shownAt) + " ms")
            compare(fx.calls("connectTo")[0][0], fx.link)
            verify(fx.popup.query.url === undefined)
            fx.popup.hide(null, true)
            tryCompare(fx.popup, "visible", false, 90000)
            fx.popup.show(false)
            tryCompare(fx.popup, "state", "Shown", 90000)
            wait(1200)
            compare(fx.calls("connectTo").length, 1)
        }

        // Outside "Disconnected" a link written by anyone starts nothing.
        function test_writesOutsideDisconnected_data() {
            return [{tag: "Connecting"}, {tag: "Approving"}, {tag: "Connected"}]
        }

        function test_writesOutsideDisconnected(data) {
            openShown()
            toPhase(data.tag)
            fx.popup.walletconnectInput.value = fx.link
            TSApplication.clipboard = fx.link1
            compare(fx.calls("connectTo").length, 0)
        }

        // A link copied while the popup is shown pairs and is remembered;
        // one copied while hidden, or other text, does nothing.
        function test_clipboard() {
            TSApplication.clipboard = fx.link
            compare(fx.calls("connectTo").length, 0)
            openShown()
            TSApplication.clipboard = "just text"
            compare(fx.calls("connectTo").length, 0)
            TSApplication.clipboard = fx.link1
            compare(fx.calls("connectTo").length, 1)
            compare(fx.calls("connectTo")[0][0], fx.link1)
            compare(Globals.wcURL, fx.link1)
        }
    }
}
