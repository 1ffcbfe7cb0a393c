import QtQuick
import QtQuick.Controls
import com.quennic.tessaro 1.0
import "BackupEntries.js" as BackupEntries

// The settings page that erases backups from the selected device's microSD
// card: the card's backups newest first, each with a tick, and a button that
// erases the ticked ones after a timed question here and a confirmation on
// the device. Backups are named to the device by file name only.
//
// The ticks, the count on the button and the file names handed to the erase
// are one selection: whatever rebuilds the list (a cancelled question, an
// erase that ended in any way, a new listing) clears all three together, so
// the button never erases backups the list no longer shows ticked.
Item {
    id: root

    property bool backupsDone: false
    property int numRemoved: 0
    property var removeThisFiles: []
    // The device asked to erase, until its answer; -1 when none.
    property int _erasingOn: -1

    anchors.fill: parent
    anchors.margins: 40

    function sortTimeDesc(a, b) {
        return BackupEntries.sortTimeDesc(a, b)
    }

    function refreshbackupModel() {
        backupModel.clear()
        const entries = BackupEntries.sortedBackups(TSApplication.availableBackups)
        for (let i = 0; i < entries.length; ++i) {
            const entry = entries[i]
            backupModel.append({
                rawBackupName: entry.name === undefined || entry.name === null ? "" : String(entry.name),
                time: BackupEntries.timeText(entry.time, Qt.locale()),
                toBeRemoved: false,
                fileName: String(entry.fileName)
            })
        }
        backupModel.countAsSet = entries.length
        // The rows are rebuilt unticked: so is the selection.
        root.countToBeRemoved()
    }

    function countToBeRemoved() {
        let count = 0
        const files = []
        for (let i = 0; i < backupModel.count; ++i) {
            const row = backupModel.get(i)
            if (row.toBeRemoved) {
                files.push(row.fileName)
                ++count
            }
        }
        root.removeThisFiles = files
        root.numRemoved = count
    }

    function resetAll() {
        for (let i = 0; i < backupModel.count; ++i)
            backupModel.setProperty(i, "toBeRemoved", false)
        root.numRemoved = 0
        root.refreshbackupModel()
    }

    function setTicked(index, ticked) {
        if (index < 0 || index >= backupModel.count)
            return
        backupModel.setProperty(index, "toBeRemoved", ticked)
        root.countToBeRemoved()
    }

    function displayName(name) {
        return name === "" ? qsTr("(Unnamed Backup)") : name
    }

    function eraseChosen() {
        Globals.popupConfirm({
            query: {},
            titleText: qsTr("Confirm"),
            timedConfirm: true,
            bodyText: qsTr("ARE YOU ABSOLUTELY SURE YOU WANT TO CONTINUE? <br><br>This operation can not be undone!"),
            confirmCallback: function () {
                Handlers.unclosablePopup = Globals.popupAlert({
                    inverted: true,
                    closable: false,
                    titleText: qsTr("Device action required"),
                    bodyText: qsTr("Confirm removing backup(s) on your Tessaro.")
                })
                root._erasingOn = Globals.selectedDevice
                TSApplication.eraseBackups(Globals.selectedDevice, root.removeThisFiles)
            },
            closeCallback: function () { root.resetAll() }
        })
    }

    // The result alert's text for the backups the device did not erase,
    // each by its name (outside text, escaped for the alert's rich text)
    // and time.
    function failedText(results) {
        let body = qsTr("Failed to delete the following backups:")
        const files = Object.keys(results || {}).sort()
        for (let i = 0; i < files.length; ++i) {
            if (Number(results[files[i]]) === Number(TSInfo.FOR_Success))
                continue
            const info = TSApplication.backupNameToInfo(files[i])
            const name = info.name === undefined || info.name === null ? "" : String(info.name)
            body += "<br>" + Globals.filterHTMLUserInput(root.displayName(name)) + " ("
                    + Globals.filterHTMLUserInput(String(info.time)) + ")"
        }
        return body
    }

    // The result's title and text, and what the note of the device pulled
    // out before it was read says.
    function result(err, results) {
        const code = Number(err)
        if (code === Number(TSInfo.EC_NO_ERROR))
            return {title: qsTr("SUCCESS"), body: qsTr("All selected backups erased successfully."),
                    removed: qsTr("Your Tessaro was disconnected right after it erased the backups: all selected backups were erased.")}
        if (code === Number(TSInfo.EC_USER_CANCELLED_AUTH))
            return {title: qsTr("CANCELLED"), body: qsTr("Action was cancelled on your device."),
                    removed: qsTr("Your Tessaro was disconnected after the erase was cancelled on it: no backup was erased.")}
        if (code === Number(TSInfo.EC_WRONG_DATA))
            return {title: qsTr("ERROR"), body: root.failedText(results),
                    removed: qsTr("Your Tessaro was disconnected right after it erased the backups.") + "<br><br>"
                             + root.failedText(results)}
        return {title: qsTr("ERROR"), body: qsTr("Failed to remove backup(s)."),
                removed: qsTr("Your Tessaro was disconnected after it failed to erase the backups. Once it is connected and unlocked, the list of backups shows which are still on the card.")}
    }

    function showResult(err, results, outcome) {
        // Whatever the device did, the list is rebuilt unticked.
        root.resetAll()
        const shown = root.result(err, results)
        const config = {inverted: false, closable: true, titleText: shown.title, bodyText: shown.body}
        if (outcome)
            outcome.show(config)
        else
            Globals.popupAlert(config)
    }

    Component.onCompleted: {
        root.backupsDone = false
        TSApplication.rescanBackups(Globals.selectedDevice)
        backupModel.clear()
    }

    ListModel {
        id: backupModel
        objectName: "backupModel"
        // The backups placed by the last rebuild.
        property int countAsSet: 0
    }

    Connections {
        target: TSApplication

        function onAvailableBackupsChanged() {
            root.refreshbackupModel()
        }

        function onAvailableBackupsDone(err, device) {
            root.backupsDone = true
            root.refreshbackupModel()
            if (Number(err) === Number(TSInfo.EC_CONDITIONS_NOT_SATISFIED))
                Globals.popupAlert({titleText: qsTr("Missing SD Card"), bodyText: qsTr("An SD card was not detected.")})
            if (Number(err) === Number(TSInfo.EC_FILE_INVALID))
                Globals.popupAlert({titleText: qsTr("Reading MicroSD failed!"),
                                    bodyText: qsTr("Reading the MicroSD card was unsuccessful, this may mean the card is damaged or corrupt, or that it's inserted incorrectly.")})
        }

        function onBackupsErased(err, device, results) {
            const ours = root._erasingOn !== -1 && root._erasingOn === Number(device)
            if (ours)
                root._erasingOn = -1
            if (ours && !Globals.deviceStillUnlocked(device)) {
                // Its alert went with the device, heard before this answer.
                Handlers.unclosablePopup = null
                root.resetAll()
                Globals.tellDeviceDisconnected(Globals.endedByRemoval(err, device)
                    ? qsTr("Your Tessaro was disconnected while it erased the backups, so which of them were erased cannot be known. Once it is connected and unlocked, the list of backups shows which are still on the card.")
                    : root.result(err, results).removed)
                return
            }
            // Rebuilt unticked now: a removal that comes as the alert goes
            // keeps its callback from running.
            root.resetAll()
            const outcome = ours ? Globals.deviceOutcome(root.result(err, results).removed) : null
            const notice = Handlers.unclosablePopup
            Handlers.unclosablePopup = null
            if (notice)
                notice.hide(function () { root.showResult(err, results, outcome) }, true)
            else
                root.showResult(err, results, outcome)
        }
    }

    MonteText {
        id: title
        objectName: "title"
        anchors.top: parent.top
        anchors.left: parent.left
        width: root.width - 40
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        text: backupModel.countAsSet > 0 ? qsTr("Please choose which backups do you wish to erase:")
                                         : qsTr("No backups found.")
        visible: root.backupsDone
    }

    MonteText {
        objectName: "loadingText"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        pixelSize: 16
        color: Colors.whiteMobile
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        text: qsTr("Loading backups...")
        visible: !root.backupsDone
    }

    TSScrollView {
        id: scrollView
        objectName: "scrollView"
        anchors.top: title.bottom
        anchors.topMargin: 9
        anchors.bottom: buttonBar.top
        anchors.bottomMargin: 25
        width: root.width
        clip: true
        contentWidth: column.implicitHeight > scrollView.height ? scrollView.width - 20 : scrollView.width

        Keys.onUpPressed: scrollView.ScrollBar.vertical.decrease()
        Keys.onDownPressed: scrollView.ScrollBar.vertical.increase()

        Column {
            id: column
            objectName: "column"
            width: scrollView.contentWidth
            spacing: 9

            ListView {
                id: backupList
                objectName: "backupList"
                width: scrollView.contentWidth
                height: contentHeight
                spacing: 5
                snapMode: ListView.SnapToItem
                clip: true
                interactive: true
                model: backupModel.count > 0 ? backupModel : null

                ScrollBar.vertical: TSScrollBar { active: false }
                ScrollBar.horizontal: TSScrollBarHorizontal { active: false; policy: ScrollBar.AlwaysOff }

                delegate: Item {
                    id: row
                    required property int index
                    required property string rawBackupName
                    required property string time
                    required property bool toBeRemoved
                    objectName: "backupRow" + index
                    width: backupList.width
                    height: 33

                    onToBeRemovedChanged: tick.checked = row.toBeRemoved

                    Rectangle {
                        objectName: "rowBackground"
                        anchors.fill: parent
                        radius: 5
                        color: rowArea.containsMouse || row.toBeRemoved ? Qt.lighter(Colors.portfolioItemHovered, 1.2)
                                                                       : Colors.portfolioItemHovered

                        MakeClickable {
                            id: rowArea
                            objectName: "rowArea"
                            onClicked: root.setTicked(row.index, !row.toBeRemoved)
                        }
                    }

                    Row {
                        height: 33
                        spacing: 10

                        CustomCheckbox {
                            id: tick
                            objectName: "tick"
                            width: row.width / 2
                            anchors.verticalCenter: parent.verticalCenter
                            label: root.displayName(row.rawBackupName)
                            richText: false
                            checked: row.toBeRemoved
                            // The box and the row's tick follow each other,
                            // whichever was clicked.
                            onCheckedChanged: {
                                if (tick.checked !== row.toBeRemoved)
                                    root.setTicked(row.index, tick.checked)
                            }
                        }

                        MonteText {
                            objectName: "timeText"
                            width: row.width / 2 - 10
                            anchors.verticalCenter: parent.verticalCenter
                            pixelSize: 15
                            horizontalAlignment: Text.AlignRight
                            rightPadding: 9
                            elide: Text.ElideRight
                            text: row.time
                        }
                    }
                }
            }
        }
    }

    Item {
        id: buttonBar
        objectName: "buttonBar"
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        height: eraseButton.height
        width: clearButton.x + clearButton.width

        PopupStandardButton {
            id: eraseButton
            objectName: "eraseButton"
            z: 2
            bgColor: Colors.red
            btnText: qsTr("Erase %1 of %n backup(s)", "", backupModel.countAsSet).arg(root.numRemoved)
            btnDisabled: root.numRemoved === 0
            onClicked: root.eraseChosen()
        }

        PopupStandardButton {
            id: clearButton
            objectName: "clearButton"
            z: 0
            iconText: ""
            bgColor: Colors.buttonGray
            color: Colors.buttonGrayColor
            btnText: qsTr("Clear selection")
            underlapTarget: eraseButton
            onClicked: root.resetAll()
        }
    }
}
