import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// What the restore tables share: the main window with the two restore
// popups and the real "alert" and "confirm" registered (the other ids are
// the host's stand-ins), a scripted camera list and a stand-in camera for
// the QR popup (no camera back end starts), the view switches the sequence
// asks for, and the steps a user takes.
HarnessCase {
    id: restoreCase
    when: windowShown

    // The popup base's 250 ms are tested there; these tables need the order
    // of events only.
    property real delayMs: 40

    property var qr: null
    property var sd: null
    property var alert: null
    property var confirm: null
    // The platform's cameras as the QR popup reads them.
    property var devices: null
    // Every Globals.switchView, by view name.
    property var views: []

    // The title of every showing of the alert, in order.
    property var alertsShown: []

    readonly property alias frame: mainFrame

    PopupFrame {
        id: mainFrame
    }

    function noteAlert() {
        restoreCase.alertsShown = restoreCase.alertsShown.concat([restoreCase.alert.titleText])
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
        id: qrComponent
        PopupRestoreQR {}
    }

    Component {
        id: sdComponent
        PopupRestoreSD {}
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
    // popup does with them.
    Component {
        id: captureStandIn
        Item {
            id: capture
            property var log: []
            property QtObject camera: QtObject {
                property var cameraDevice: null
                property var cameraFormat: null
                property bool active: false
                function start() { active = true; capture.note("start " + capture.describe(cameraDevice)) }
                function stop() { active = false; capture.note("stop") }
            }
            property QtObject session: QtObject {
                property var camera: null
                onCameraChanged: capture.note(camera ? "session camera" : "session none")
            }
            property Item output: Item {
                property var videoSink: null
            }
            function describe(device) {
                return device && device.description !== undefined ? String(device.description) : "none"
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

    function init() {
        frame.reset()
        devices = devicesComponent.createObject(restoreCase)
        alert = frame.host.add(alertComponent, "alert", {transitionDelayMs: delayMs})
        alert.fullyShown.connect(restoreCase.noteAlert)
        confirm = frame.host.add(confirmComponent, "confirm", {transitionDelayMs: delayMs})
        qr = frame.host.add(qrComponent, "restoreQR", {transitionDelayMs: delayMs, mediaDevices: devices,
                                                     captureComponent: captureStandIn})
        sd = frame.host.add(sdComponent, "restoreSD", {transitionDelayMs: delayMs})
        frame.made = [alert, confirm, qr, sd]
        views = []
        alertsShown = []
        // With what the alert shows at that moment.
        Globals.switchView = function (view) {
            restoreCase.views = restoreCase.views.concat([view + " / " + (restoreCase.alert.state === "Shown"
                                                                           ? restoreCase.alert.titleText : "no alert")])
        }
        // The pages serve the unlocked device.
        Globals.selectedDevice = 3
        Globals.isLocaked = false
        TSDevices.setRows([{id: 3}])
        TSApplication.availableBackups = []
        TSApplication.clearCalls()
        TestSupport.clearNetworkRequests()
        initMore()
    }

    function initMore() {}
    function cleanupMore() {}

    function cleanup() {
        cleanupMore()
        for (const popup of [alert, confirm, qr, sd]) {
            if (popup && popup.state === "Shown")
                popup.hide(null, true)
        }
        tryVerify(function () {
            return [restoreCase.alert, restoreCase.confirm, restoreCase.qr, restoreCase.sd]
                    .every(function (popup) { return !popup.visible }) && Globals.allowAnyTSButtons
        }, 90000)
        frame.clear()
        devices.destroy()
        devices = null
        Globals.switchView = function () {}
        Globals.selectedDevice = -1
        Globals.isLocaked = true
        TSDevices.setRows([])
        Handlers.unclosablePopup = null
    }

    function isUp(popup) {
        return popup.visible && popup.state === "Shown" && Globals.allowAnyTSButtons
    }

    // Opens a popup through the registry, as the restore page does, and
    // waits until it is up and its buttons answer.
    function openUp(id) {
        const popup = Globals.popupGeneric(id, {confirmCallback: function () {}})
        verify(popup, id)
        tryVerify(function () { return restoreCase.isUp(popup) }, 90000, id + " up")
        return popup
    }

    function waitUp(popup, what) {
        tryVerify(function () { return restoreCase.isUp(popup) }, 90000, what)
    }

    function waitGone(popup, what) {
        tryVerify(function () { return !popup.visible && Globals.allowAnyTSButtons }, 90000, what)
    }

    function clickConfirm() {
        waitUp(confirm, "the warning")
        click(part(part(confirm, "confirmButton"), "actionButton"))
    }

    function cancelConfirm() {
        waitUp(confirm, "the warning")
        clickCancelOf(part(confirm, "confirmButton"))
    }

    function calls(name) {
        return TSApplication.callsOf(name)
    }

    // Opens the microSD popup with the backups given listed, chooses the one
    // of `fileName` as the combo box reports a choice, and presses Restore.
    function restoreFromCard(backups, fileName) {
        TSApplication.availableBackups = backups
        openUp("restoreSD")
        TSApplication.availableBackupsDone(TSInfo.EC_NO_ERROR, 3)
        const box = part(sd, "restoreBox")
        tryCompare(box, "visible", true, 90000)
        const model = part(sd, "backupModel")
        let row = -1
        for (let i = 0; i < model.count; ++i) {
            if (model.get(i).fileName === fileName)
                row = i
        }
        verify(row >= 0, fileName)
        box.settingApplied("backup", model.get(row).rawBackupName, row)
        const button = part(part(sd, "restoreButton"), "actionButton")
        verify(!button.btnDisabled)
        click(button)
        waitGone(sd, "the microSD popup")
    }

    // What an outside reader (zbarimg, and Python's own SHA-256 for the
    // checks) makes of paper backup pages: {ok, parts, data (hex)}.
    function readPages(files) {
        const script = String(Qt.resolvedUrl("data/read_backup_pages.py")).replace(/^file:\/\//, "")
        const result = TestSupport.run("python3", [script].concat(files))
        compare(result.exitCode, 0)
        return JSON.parse(result.output)
    }

    // A backup entry as TSApplication lists it.
    function entry(name, time, fileName) {
        return {name: name, time: time, fileName: fileName}
    }
}
