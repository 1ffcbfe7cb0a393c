import QtQuick
import com.quennic.tessaro 1.0
import com.quennic.tessaro.media 1.0

// The settings page that backs the unlocked device up: to the microSD card
// in the device ("SD Card", under a name), or as pages of QR codes of the
// encrypted data the device hands over ("PaperQR"), printed or saved as
// PNG files into a folder. While the device works an alert that cannot be
// closed covers the window; the result (backupDataFinished) closes it and
// is reported here. A host backup's pages are laid out on the hosting
// screen's printable page and captured with its capturePage; the result is
// reported as a success only when every page reached the printer or its
// file. After a success the page offers to refresh the device's view-only
// copy.
Item {
    id: root

    // The target of the tile last chosen (TSInfo.BT_microSD or BT_host).
    property int backupType: TSInfo.BT_host
    // A host backup's output: page files (true) or the printer (false).
    property bool saveToImage: false
    // The page files' base name and folder (a file URL text).
    property string imageFileName: ""
    property string saveToFolder: ""
    // The settings screen hosting the page: its printable page
    // (`printScreen`), the page's model (`modelSrc`) and `capturePage`.
    property Item screen: null
    // Opens the folder dialog; a test answers in its place.
    property var showFolderDialog: function (dialog) { dialog.open() }

    anchors.fill: parent

    // A backup asked of the device and not answered yet; the answer of one
    // that the device's removal ended, still to come and to be dropped; a
    // failure on screen; whether the device went since the backup began.
    property bool _asked: false
    property bool _dropAnswer: false
    property bool _failureShown: false
    property bool _deviceLeft: false
    // A card backup the device answered as written, its success not yet
    // read (the removal hides it unread).
    property var _written: null
    // The device was pulled out and none is unlocked since.
    property bool _deviceGone: false
    readonly property string _disconnectedText:
        qsTr("Your Tessaro was disconnected during the backup. The backup was not completed; back up again once your Tessaro is connected and unlocked.")

    // Whether a backup may be asked of the device: not when it was asked
    // for as the device went, the lock screen still sliding in over the
    // page, which is told instead.
    function _deviceThere() {
        if (root._deviceGone)
            Globals.tellDeviceDisconnected(root._disconnectedText)
        return !root._deviceGone
    }

    // Shown right before every backup is asked of the device.
    function _deviceActionAlert() {
        root._asked = true
        root._deviceLeft = false
        Handlers.internalUnclosablePopup = Globals.popupAlert({
            inverted: true,
            closable: false,
            titleText: qsTr("DEVICE ACTION REQUIRED"),
            bodyText: qsTr("Please follow the instructions on your device to continue the backup.")
        })
    }

    function startCardBackup() {
        root.backupType = TSInfo.BT_microSD
        Globals.popupInput({
            titleText: qsTr("Backup name"),
            bodyText: qsTr("Please pick a name for your backup"),
            confirmCallback: function (name) {
                if (!root._deviceThere())
                    return
                root._deviceActionAlert()
                TSApplication.backup(Globals.selectedDevice, root.backupType, name)
            }
        })
    }

    function startPaperBackup() {
        root.backupType = TSInfo.BT_host
        root.saveToImage = false
        Globals.popupGeneric("saveQR", {
            confirmCallback: function (toImage, name) {
                if (toImage) {
                    root.saveToImage = true
                    root.imageFileName = name
                    root.showFolderDialog(folderDialog)
                    return
                }
                if (!root._deviceThere())
                    return
                root._deviceActionAlert()
                TSApplication.backup(Globals.selectedDevice, root.backupType)
            }
        })
    }

    // The folder the user picked in the dialog; the folder it shows (a
    // picked folder's parent) only when none is picked.
    function folderAccepted() {
        const picked = String(folderDialog.selectedFolder)
        root.saveToFolder = picked !== "" ? picked : String(folderDialog.currentFolder)
        if (!root._deviceThere())
            return
        root._deviceActionAlert()
        TSApplication.backup(Globals.selectedDevice, TSInfo.BT_host)
    }

    // --- completion ---

    // Hides the alert the page holds and goes on once it is hidden (at once
    // when none is held); the queue waits, so that what follows comes next.
    function _closeHeldAlert(next) {
        const held = Handlers.internalUnclosablePopup
        Handlers.internalUnclosablePopup = null
        if (held)
            held.hide(next, true)
        else
            next()
    }

    function _failed(text) {
        root._failureShown = true
        Globals.popupAlert({
            titleText: qsTr("Backup Failed"),
            bodyText: text,
            anyCallback: function () { root._failureShown = false }
        })
    }

    // The device was pulled out. A backup it was asked for ends here, told
    // once, and its answer, which the vanished device still gives, is
    // dropped; a failure the vanished device answered before its removal
    // was heard goes with the removal (which hides every popup) and is told
    // the same way. A host backup whose data came goes on to its pages.
    function deviceRemoved() {
        root._deviceLeft = true
        root._deviceGone = true
        if (!root._asked && !root._failureShown)
            return
        root._dropAnswer = root._asked
        root._asked = false
        root._failureShown = false
        Handlers.internalUnclosablePopup = null
        Globals.tellDeviceDisconnected(root._disconnectedText)
    }

    function _failedWith(err) {
        root._failed(qsTr("Your backup failed with an error: %1").arg(Globals.parseError(err, "onBackupDataFinished")))
    }

    function backupFinished(err, numImages) {
        if (root._dropAnswer) {
            root._dropAnswer = false
            return
        }
        root._asked = false
        // Told from the answer on: the device pulled out as the alert
        // that held it goes still tells that the card holds the backup.
        if (err === TSInfo.EC_NO_ERROR && root.backupType === TSInfo.BT_microSD)
            root._written = Globals.deviceOutcome(qsTr("Your Tessaro was disconnected right after the backup: the backup was written to the MicroSD card. Please remove the card from the Tessaro and store it someplace safe."))
        root._closeHeldAlert(function () {
            if (err !== TSInfo.EC_NO_ERROR) {
                root._failedWith(err)
                return
            }
            if (root.backupType === TSInfo.BT_microSD) {
                const written = root._written
                root._written = null
                if (!written.show({
                    titleText: qsTr("Backup Successful"),
                    bodyText: qsTr("Your backup completed successfully. Please remove the MicroSD card from the Tessaro and store it someplace safe. Remember that the encryption on the MicroSD is only as strong as your password/PIN combination!")
                }))
                    return
                if (Globals.viewOnlyDeviceID !== -1)
                    root._offerViewOnlyUpdate()
                return
            }
            root._makePages(numImages)
        })
    }

    // The host backup's parts as QR pages, captured one after another on
    // the screen's printable page, then printed or left in their files.
    function _makePages(count) {
        // Nothing to put on paper is no backup: the capture would wait for
        // a page that never completes.
        if (!(count > 0) || !root.screen) {
            root._failedWith(TSInfo.EC_WRONG_DATA)
            return
        }
        Handlers.internalUnclosablePopup = Globals.popupAlert({
            inverted: true,
            closable: false,
            titleText: qsTr("GENERATING BACKUP"),
            bodyText: qsTr("Please wait ... ")
        })
        const screen = root.screen
        screen.modelSrc.clear()
        for (let i = 0; i < count; ++i)
            screen.modelSrc.append({imgPath: "image://backup/" + i})
        screen.printScreen.visible = false
        TSApplication.clearImageArray()
        const toImage = root.saveToImage
        screen.capturePage(0, screen.printScreen.pageCount, true, toImage, root.imageFileName, root.saveToFolder,
                           function (outcome) { root._pagesDone(outcome, toImage) })
    }

    function _shownPath(url) {
        const text = String(url)
        let path = text.replace(/^file:\/\//i, "")
        try {
            path = decodeURIComponent(path)
        } catch (error) {
        }
        return Globals.filterHTMLUserInput(path)
    }

    function _pagesDone(outcome, toImage) {
        Globals.logIfDebug("Saved all " + root.screen.printScreen.pageCount + " pages...")
        let problem = outcome && outcome.error ? outcome.error : ""
        const unwritten = outcome && outcome.failedFiles ? outcome.failedFiles : []
        if (problem === "" && toImage && unwritten.length > 0)
            problem = qsTr("These backup pages could not be saved: %1").arg(unwritten.map(root._shownPath).join("<br>"))
        let printed = true
        if (!toImage) {
            printed = problem === "" && TSApplication.printImageArray()
            TSApplication.clearImageArray()
        }
        root._closeHeldAlert(function () {
            if (problem !== "") {
                root._failed(problem)
                return
            }
            if (!printed) {
                Globals.popupAlert({
                    titleText: qsTr("Backup not printed"),
                    bodyText: qsTr("The backup pages were not printed, so this backup is not on paper. Start the backup again to print it.")
                })
                return
            }
            if (Globals.viewOnlyDeviceID !== -1)
                root._offerViewOnlyUpdate()
            Globals.popupAlert({
                titleText: qsTr("Backup Successful"),
                bodyText: qsTr("Your backup completed successfully.")
            })
        })
    }

    // Not for a device that went since the backup began: the offer and its
    // password prompt would come up over the lock screen.
    function _offerViewOnlyUpdate() {
        if (root._deviceLeft)
            return
        Globals.popupConfirm({
            sequenced: false,
            titleText: qsTr("Update View only device?"),
            bodyText: qsTr("View only device was detected. Do you want to update it to reflect current backup?"),
            confirmCallback: function () {
                Globals.popupGeneric("newGlobalPin", {
                    closable: true,
                    sequenced: false,
                    titleText: qsTr("New password"),
                    bodyText: qsTr("Enter your new password for View only mode. This password will be used to unlock your device in View only mode."),
                    query: {oldPasswordEmpty: true, deviceId: Globals.selectedDeviceID, isForReadOnly: true},
                    confirmCallback: function (password, query) {
                        Globals.createViewOnlyCopy("deviceSnapShot", password)
                    }
                })
            }
        })
    }

    Connections {
        target: TSApplication
        function onBackupDataFinished(err, device, type, numImages) {
            root.backupFinished(err, numImages)
        }
    }

    Connections {
        target: TSDevices
        function onCurrentRemoved() { root.deviceRemoved() }
    }

    Connections {
        target: Globals
        function onIsLocakedChanged() {
            if (!Globals.isLocaked)
                root._deviceGone = false
        }
    }

    readonly property alias folderDialog: folderDialog

    TSQuickFolderDialog {
        id: folderDialog
        objectName: "folderDialog"
        title: qsTr("Please choose a folder")
        textZoom: Globals.pixelScaleFactor
        Component.onCompleted: {
            const pictures = TSApplication.picturesFolder()
            if (pictures !== "")
                folderDialog.currentFolder = pictures
        }
        onAccepted: root.folderAccepted()
    }

    // Two columns 50 apart, the tiles centred in their cells.
    Item {
        id: grid
        objectName: "grid"
        readonly property real columnSpacing: 50
        anchors.centerIn: parent
        width: parent.width - 2 * columnSpacing
        height: Math.max(sdTile.height, paperTile.height)

        BackupTile {
            id: sdTile
            objectName: "sdTile"
            anchors.verticalCenter: parent.verticalCenter
            x: (grid.width / 2 - grid.columnSpacing / 2 - width) / 2
            picture: "qrc:/Common/Images/micro-sd.png"
            label: "SD Card"
            description: qsTr("Backs up your ENCRYPTED wallet data to an <b>SD card</b>. Before you backup, make sure your Tessaro has an SD card inserted.")
            note: qsTr("This <b>WILL</b> mark your wallets as backed up.")
            noteFormat: Text.RichText
            onActivated: root.startCardBackup()
        }

        BackupTile {
            id: paperTile
            objectName: "paperTile"
            anchors.verticalCenter: parent.verticalCenter
            x: grid.width / 2 + grid.columnSpacing / 2 + (grid.width / 2 - grid.columnSpacing / 2 - width) / 2
            picture: "qrc:/Common/Images/qrcode.png"
            label: "PaperQR"
            description: qsTr("Backs up your ENCRYPTED wallet data to a series of <b>QR codes</b>. Once printed these can be stored in a secure location.")
            note: qsTr("This <b>WILL NOT</b> mark your wallets as backed up. ") + "<a href=\"" + MakerConfig.qrBackupStatusPage
                  + "\">" + qsTr("Read more") + "</a>"
            noteFormat: Text.StyledText
            onActivated: root.startPaperBackup()
        }
    }

    Rectangle {
        id: separator
        objectName: "separator"
        width: 1
        height: grid.height
        anchors.centerIn: grid
        color: Colors.graphLine
    }

    // One target: its picture as a silhouette in the text colour, the
    // target's name with a green check, what it does and what it means for
    // the backed-up mark. The whole tile takes the click, except a link in
    // its note.
    component BackupTile: Rectangle {
        id: tile

        property string picture
        property string label
        property string description
        property string note
        property int noteFormat: Text.RichText
        signal activated()

        width: grid.width / 2 - 25
        height: width * Globals.pixelScaleFactor
        radius: 20
        color: clickArea.containsMouse ? Colors.portfolioItemHovered : Colors.sideMenuBG

        Column {
            id: content
            anchors.centerIn: parent
            width: parent.width - 40
            spacing: 20

            Item {
                objectName: "iconBox"
                width: 100
                height: 100
                anchors.horizontalCenter: parent.horizontalCenter

                Image {
                    id: mask
                    anchors.fill: parent
                    source: tile.picture
                    fillMode: Image.Stretch
                    visible: false
                }
                Rectangle {
                    id: paint
                    anchors.fill: parent
                    color: Colors.white
                    visible: false
                }
                TSOpacityMask {
                    objectName: "iconMask"
                    anchors.fill: parent
                    source: paint
                    maskSource: mask
                }
            }

            SecurityIndicator {
                objectName: "indicator"
                anchors.horizontalCenter: parent.horizontalCenter
                secure: true
                text: tile.label
            }

            MonteText {
                objectName: "description"
                width: parent.width
                padding: 10
                pixelSize: 12
                color: Colors.white
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                textFormat: Text.RichText
                text: tile.description
            }

            MonteText {
                id: noteText
                objectName: "note"
                width: parent.width
                padding: 10
                pixelSize: 12
                color: Colors.white
                linkColor: Colors.white
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                textFormat: tile.noteFormat
                text: tile.note
                onLinkActivated: function (link) { Globals.openLink(link) }
            }
        }

        MakeClickable {
            id: clickArea
            objectName: "clickArea"
            z: 500
            // A Tab stop by its label; Space or Return, which carry no
            // pointer, choose it.
            keyName: tile.label
            onClicked: function (mouse) {
                // A click on the link opens the help and starts nothing.
                const at = mouse ? mapToItem(noteText, mouse.x, mouse.y) : null
                const link = at ? noteText.linkAt(at.x, at.y) : ""
                if (link !== "") {
                    noteText.linkActivated(link)
                    return
                }
                tile.activated()
            }
        }
    }
}
