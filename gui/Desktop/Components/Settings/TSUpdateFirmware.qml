import QtQuick
import com.quennic.tessaro 1.0

// The settings page that shows the selected device's firmware version and
// asks the update server for a newer one. While a check started here waits
// for its answer (the global flag, which the unlocked screen clears), every
// click is ignored. With Alt held it asks the settings screen for a firmware
// file instead (openFileDialog) and starts no check. A build without an
// update server says so and starts no check either.
Item {
    id: root

    signal openFileDialog()

    // Worked out at creation and whenever the selected device changes; a
    // change inside the device model alone does not update it.
    property string firmwareVersion: ""

    function readVersion() {
        const row = TSDevices.findById(Globals.selectedDevice)
        firmwareVersion = Globals.parseVersion(row < 0 ? null : TSDevices.dataFromRow(row, "version"))
    }

    anchors.fill: parent
    anchors.margins: 40

    Component.onCompleted: readVersion()

    Connections {
        target: Globals
        function onSelectedDeviceChanged() { root.readVersion() }
    }

    Column {
        width: root.width
        spacing: 10

        MonteText {
            objectName: "versionLine"
            width: parent.width
            color: Colors.amount
            pixelSize: 16
            // Plain: rich text keeps the line of a wider page once the page
            // narrows, as a larger text zoom's menu makes it.
            textFormat: Text.PlainText
            text: qsTr("Current device firmware: %1").arg(root.firmwareVersion)
        }

        TSButtonNew {
            objectName: "checkButton"
            title: qsTr("Check for firmware update")
            bgColor: Colors.menuMouseHover
            useFixedMinWidth: true
            onButtonClicked: {
                if (Globals.showUpToDateOnFirmwareUpdateCheck)
                    return
                if (TSApplication.keyboardModifiers() & Qt.AltModifier) {
                    root.openFileDialog()
                    return
                }
                if (!TSApplication.updateServiceConfigured) {
                    Globals.alertNoUpdateService()
                    return
                }
                Globals.showUpToDateOnFirmwareUpdateCheck = true
                Globals.logIfDebug("CHECKING UPDATE FOR: " + TSInfo.UC_firmware)
                TSApplication.updateCheck(TSInfo.UC_firmware)
            }
        }
    }
}
