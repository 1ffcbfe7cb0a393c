import QtQuick
import com.quennic.tessaro 1.0
import "../Components/Settings/BackupEntries.js" as BackupEntries

// Restores the selected device from one of the backups on its microSD card:
// every showing scans the card, the backups found are offered newest first,
// and the chosen one's file name goes to the restore sequence. A card that
// is missing or cannot be read closes the popup with an alert saying so,
// while the popup is up; a scan that ends while it is hidden only empties
// the list. The inactivity lock waits while the popup is open.
TSPopup {
    id: root

    property bool backupsDone: false
    // The notice the restore sequence shows while the device restores.
    property alias unclosablePopup: restoreListener.unclosablePopup

    popupWidth: 800

    function initPopup() {
        root.backupsDone = false
        root.refreshbackupModel()
        TSApplication.suspendInactiveTimeout(true)
    }

    function beforeHide() {
        TSApplication.suspendInactiveTimeout(false)
        return true
    }

    function sortTimeDesc(a, b) {
        return BackupEntries.sortTimeDesc(a, b)
    }

    function refreshbackupModel() {
        backupModel.clear()
        if (!root.visible)
            return
        const entries = BackupEntries.sortedBackups(TSApplication.availableBackups)
        for (let i = 0; i < entries.length; ++i) {
            const entry = entries[i]
            const name = entry.name === undefined || entry.name === null ? "" : String(entry.name)
            backupModel.append({
                rawBackupName: name === "" ? qsTr("(Unnamed Backup)") : name,
                time: entry.time,
                fileName: String(entry.fileName)
            })
        }
        backupModel.countAsSet = entries.length
    }

    function scanFailed(title, body) {
        root.hide(function () {
            Globals.popupAlert({titleText: title, bodyText: body})
        }, true)
    }

    onVisibleChanged: {
        if (!root.visible)
            return
        TSApplication.rescanBackups(Globals.selectedDevice)
        backupModel.clear()
        restoreBox.resetHint()
        restoreBox.selectedName = ""
        restoreBox.selectedTime = undefined
        restoreBox.selectedFileName = ""
    }

    PopupTitle {
        id: title
        objectName: "title"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        titleText: qsTr("Restore your Tessaro")
        inverted: root.inverted
    }

    Item {
        id: currencyListHolder
        objectName: "currencyListHolder"
        anchors.top: title.bottom
        anchors.topMargin: 45
        anchors.horizontalCenter: parent.horizontalCenter
        width: 0.8 * root.popupWidth
        height: 33

        TSComboBoxNew {
            id: restoreBox
            objectName: "restoreBox"

            property string selectedName: ""
            property var selectedTime: undefined
            property string selectedFileName: ""

            setting: "backup"
            inputModel: backupModel
            useExistingModel: false
            showString: "rawBackupName"
            showString2: "time"
            decoratedString2: function (value) { return BackupEntries.timeText(value, Qt.locale()) }
            maxHeight: Globals.mainWindow ? Math.trunc(Globals.mainWindow.height / 4) : 200
            darker: true
            height: 33
            width: parent.width
            anchors.verticalCenter: parent.verticalCenter
            enabled: backupModel.countAsSet !== 0
            visible: backupModel.countAsSet > 0

            onSettingApplied: function (setting, value, index) {
                if (index < 0 || index >= backupModel.count)
                    return
                const row = backupModel.get(index)
                restoreBox.selectedName = row.rawBackupName
                restoreBox.selectedTime = row.time
                restoreBox.selectedFileName = row.fileName
            }
        }

        MonteText {
            objectName: "noBackupsText"
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            pixelSize: 16
            color: Colors.whiteMobile
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            text: qsTr("No backups found on MicroSD.")
            visible: !restoreBox.visible && root.backupsDone
        }

        MonteText {
            objectName: "loadingText"
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            pixelSize: 16
            color: Colors.whiteMobile
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            text: qsTr("Loading backups...")
            visible: !restoreBox.visible && !root.backupsDone
        }

        ListModel {
            id: backupModel
            objectName: "backupModel"
            // The rows of the last fill; clearing the model keeps it.
            property int countAsSet: 0
        }

        Item {
            height: 0

            RestoreSequence {
                id: restoreListener
                objectName: "restoreListener"
                popupRoot: root
                backupType: TSInfo.BT_microSD
                restoreCall: function () {
                    TSApplication.restoreFromSD(Globals.selectedDevice, restoreBox.selectedFileName)
                }
            }

            // Every scan TSApplication reports, whoever started it.
            Connections {
                id: scanListener
                target: TSApplication

                function onAvailableBackupsChanged() {
                    root.refreshbackupModel()
                }

                function onAvailableBackupsDone(err, device) {
                    root.backupsDone = true
                    root.refreshbackupModel()
                    if (!root.visible)
                        return
                    if (Number(err) === Number(TSInfo.EC_CONDITIONS_NOT_SATISFIED))
                        root.scanFailed(qsTr("Missing SD Card"), qsTr("An SD card was not detected."))
                    else if (Number(err) === Number(TSInfo.EC_FILE_INVALID))
                        root.scanFailed(qsTr("Reading MicroSD failed!"),
                                        qsTr("Reading the MicroSD card was unsuccessful, this may mean the card is damaged or corrupt, or that it's inserted incorrectly."))
                }
            }
        }
    }

    PopupFooter {
        id: footer
        objectName: "footer"
        popupRoot: root
        anchors.top: currencyListHolder.bottom
        anchors.topMargin: 20

        PopupStandardButtonWithCancel {
            id: restoreButton
            objectName: "restoreButton"
            popupRoot: root
            btnText: qsTr("Restore")
            btnDisabledTooltip: qsTr("Select backup first!")
            btnDisabled: restoreBox.selectedName === "" && restoreBox.selectedTime === undefined
            onClicked: restoreListener.start()
        }
    }
}
