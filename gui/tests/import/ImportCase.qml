import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// What the import tables share: the main window with the real "alert",
// "confirm" and "newGlobalPin" registered (the other ids are the host's
// stand-ins), the page under test on the window's screen beneath the
// popups, a scripted camera list and a stand-in camera (no camera back end
// starts), settings data written as files, and the steps a user takes.
HarnessCase {
    id: importCase
    when: windowShown

    // The popup base's 250 ms are tested there; these tables need the order
    // of events only.
    property real delayMs: 40

    property var page: null
    property var alert: null
    property var confirm: null
    property var pin: null
    property var devices: null
    property var dialogsOpened: []
    // The component of the page under test.
    property Component pageComponent: importPageComponent

    readonly property alias frame: mainFrame

    PopupFrame {
        id: mainFrame
    }

    Component {
        id: alertComponent
        PopupAlertGeneric {}
    }

    Component {
        id: confirmComponent
        PopupConfirmGeneric {}
    }

    Component {
        id: pinComponent
        PopupNewGlobalPin {}
    }

    Component {
        id: importPageComponent
        TSImportSettings {}
    }

    Component {
        id: devicesComponent
        QtObject {
            property var videoInputs: []
            // What the platform gives when there is no camera.
            property var defaultVideoInput: ({id: "", description: "", videoFormats: []})
        }
    }

    // The camera, capture session and video output, recording what the
    // page does with them; the picture is drawn 480 x 270.
    Component {
        id: captureStandIn
        Item {
            id: capture
            property var log: []
            property QtObject camera: QtObject {
                property var cameraDevice: null
                property var cameraFormat: null
                property bool active: false
                function start() { active = true; capture.note("start") }
                function stop() { active = false; capture.note("stop") }
            }
            property QtObject session: QtObject {
                property var camera: null
            }
            property Item output: Item {
                property var videoSink: null
                property rect contentRect: Qt.rect(0, 0, 480, 270)
            }
            function note(what) {
                capture.log = capture.log.concat([what])
            }
        }
    }

    function initTestCase() {
        frame.activate()
        tryVerify(function () { return frame.active }, 90000)
        initCaseMore()
    }

    function initCaseMore() {}
    function initMore() {}
    function cleanupMore() {}

    function init() {
        frame.reset()
        devices = devicesComponent.createObject(importCase)
        alert = frame.host.add(alertComponent, "alert", {transitionDelayMs: delayMs})
        confirm = frame.host.add(confirmComponent, "confirm", {transitionDelayMs: delayMs})
        pin = frame.host.add(pinComponent, "newGlobalPin", {transitionDelayMs: delayMs})
        frame.made = [alert, confirm, pin]
        dialogsOpened = []
        TSApplication.clearCalls()
        TSDevices.clearCalls()
        TestSupport.clearNetworkRequests()
        page = createTemporaryObject(pageComponent, frame.host.screen, pageProperties())
        verify(page)
        initMore()
    }

    function pageProperties() {
        return {mediaDevices: devices, captureComponent: captureStandIn,
                showFileDialog: function (dialog) { importCase.dialogsOpened = importCase.dialogsOpened.concat(["file"]) },
                showImageDialog: function (dialog) { importCase.dialogsOpened = importCase.dialogsOpened.concat(["image"]) }}
    }

    function cleanup() {
        cleanupMore()
        for (const popup of [alert, confirm, pin]) {
            if (popup && popup.state === "Shown")
                popup.hide(null, true)
        }
        tryVerify(function () {
            return [importCase.alert, importCase.confirm, importCase.pin]
                    .every(function (popup) { return !popup.visible }) && Globals.allowAnyTSButtons
        }, 90000)
        if (page)
            page.destroy()
        page = null
        frame.clear()
        devices.destroy()
        devices = null
    }

    function isUp(popup) {
        return popup.visible && popup.state === "Shown" && Globals.allowAnyTSButtons
    }

    function waitUp(popup, what) {
        tryVerify(function () { return importCase.isUp(popup) }, 90000, what)
    }

    function waitGone(popup, what) {
        tryVerify(function () { return !popup.visible && Globals.allowAnyTSButtons }, 90000, what)
    }

    // A settings file holding `json` (an object), at `name` in the run's
    // scratch folder: its path.
    function writeJsonFile(name, json) {
        const path = TestSupport.scratchFile(name)
        verify(TSApplication.writeToFile(TestSupport.fileUrl(path),
                                         TSApplication.stringToArray(JSON.stringify(json), TSInfo.TET_Utf8)), path)
        return path
    }

    // The data of every kind: each member holds something.
    function allKinds() {
        return {
            id: "0011aabb", userData: "Scene wallets",
            walletData: [{walletType: 1, address: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH"}],
            customNetworks: {"net": {name: "Net"}}, customTokens: {"tok": {name: "Tok"}},
            enabledCurrencies: {"1": true}, preferences: {"AppSettings.Fiat": "EUR"}
        }
    }

    // The open-file dialog accepted with `path`, as the user chooses it.
    function acceptFile(path) {
        const dialog = page.fileDialogOpenFile
        dialog.selectedFile = TestSupport.fileUrl(path)
        dialog.accepted()
    }

    function boxes() {
        const names = ["pref", "tokens", "nets", "shCurs", "wallets"]
        const out = {}
        for (const name of names) {
            const box = part(page, name)
            out[name] = box.enabled && box.checked ? "on" : !box.enabled && !box.checked ? "off"
                        : (box.enabled ? "enabled" : "disabled") + (box.checked ? " checked" : " unchecked")
        }
        return out
    }

    // What the alert showed, in order.
    function alertTexts() {
        return alert.visible ? [alert.titleText, alert.bodyText] : []
    }
}
