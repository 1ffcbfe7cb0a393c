import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// A scene on the real back end: the settings screen with the fixture's
// unlocked device selected shows the running application's version and
// the device's firmware as the device model has it, in the header and on
// the firmware page; with the local services as update server, a check
// from the software page is answered with no newer version while its
// "up to date" flag is set, and an automatic check leaves the flag down.
Item {
    id: top
    width: 1600
    height: 1000

    PopupHost {
        id: host
    }

    Item {
        id: stage
        anchors.fill: parent
    }

    Component {
        id: screenComponent
        Settings {
            width: stage.width
            height: stage.height
        }
    }

    SignalSpy {
        id: checked
        target: TSApplication
        signalName: "updateChecked"
    }

    HarnessCase {
        id: testCase
        name: "SettingsReal"
        when: windowShown

        property var screen: null

        function initTestCase() {
            compare(realScene.problem, "")
            host.loadAll()
            TSDevices.selectDevice(realScene.walletsDevice)
            Globals.selectedDevice = realScene.walletsDevice
            screen = screenComponent.createObject(stage)
            verify(screen)
        }

        function cleanupTestCase() {
            screen.destroy()
        }

        function part(name) {
            const found = findChild(screen, name)
            verify(found, "no " + name)
            return found
        }

        function deviceFirmware() {
            const row = TSDevices.findById(realScene.walletsDevice)
            verify(row >= 0)
            return Globals.parseVersion(TSDevices.dataFromRow(row, "version"))
        }

        function clickCheck() {
            const button = findChild(screen.currentPage, "checkButton")
            verify(button)
            click(button)
        }

        function test_1_header() {
            compare(part("applicationVersion").text, "3.3.3")
            compare(Globals.parseAppVersion(TSApplication.versionNumber), "3.3.3")
            // The scene device's firmware, 3.3 revision 513, as the device
            // model has it.
            tryCompare(part("firmwareVersion"), "text", "3.3.513", 90000)
            compare(deviceFirmware(), "3.3.513")
            screen.dialogType = Settings.DialogType.UpdateFIrmware
            compare(findChild(screen.currentPage, "versionLine").text, "Current device firmware: 3.3.513")
        }

        function test_2_manualSoftwareCheck() {
            // The test builds name an update server (the local services).
            compare(TSApplication.updateServiceConfigured, true)
            verify(realScene.addRoutes(JSON.stringify([{method: "POST", path: "/", replies: [{json: []}]}])))
            checked.clear()
            screen.dialogType = Settings.DialogType.UpdateSoftware
            compare(Globals.showUpToDateOnSoftwareUpdateCheck, false)
            clickCheck()
            compare(Globals.showUpToDateOnSoftwareUpdateCheck, true)
            tryCompare(checked, "count", 1, 90000)
            compare(checked.signalArguments[0][0], TSInfo.EC_NO_ERROR)
            compare(checked.signalArguments[0][2], "tarvo_appl_TarvoUSB")
            // Nothing cleared it before the answer: the unlocked screen does.
            compare(Globals.showUpToDateOnSoftwareUpdateCheck, true)
            // One question about the application; other update questions
            // may come in meanwhile and are not this page's.
            const asked = realScene.serviceRequests().filter(function (r) {
                return r.method === "POST" && r.path === "/" && JSON.parse(r.body).component === "tarvo_appl_TarvoUSB"
            })
            compare(asked.length, 1)
        }

        function test_3_automaticCheck() {
            Globals.showUpToDateOnSoftwareUpdateCheck = false
            verify(realScene.addRoutes(JSON.stringify([{method: "POST", path: "/", replies: [{json: []}]}])))
            checked.clear()
            // As the window asks after its start.
            TSApplication.updateCheck(TSInfo.UC_app)
            tryCompare(checked, "count", 1, 90000)
            compare(checked.signalArguments[0][0], TSInfo.EC_NO_ERROR)
            compare(Globals.showUpToDateOnSoftwareUpdateCheck, false)
        }
    }
}
