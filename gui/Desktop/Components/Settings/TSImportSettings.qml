import QtQuick
import QtQuick.Controls
import com.quennic.tessaro 1.0
import com.quennic.tessaro.media 1.0

// The settings page that brings exported settings back: from a settings
// file or from the printed QR pages of an export (a camera, or pictures of
// the pages). It shows which kinds the data hold, imports the kinds the user
// leaves ticked (asking first for the new password of the view-only device
// when that is among them) and reports the outcome. One view at a time, by
// `page`: 0 the source choice, 2 the kinds, 3 the status text, 4 the
// scanner. Every way back leads to 0; the page keeps nothing between visits.
Item {
    id: root

    property int page: 0
    // The data being imported (a byte array), the kinds found in them, and
    // the file they came from.
    property var _data: undefined
    property var _dataType: undefined
    property var _fileName: undefined
    property string page3Text: qsTr("Your settings were imported successfully!")
    property bool cameraExists: false
    // The size of the camera picture as drawn.
    property real _camHeight: 0
    property real _camWidth: 0

    // The computer's cameras: the platform's unless an object with the same
    // videoInputs, defaultVideoInput and change signal is handed in.
    property QtObject mediaDevices: null
    // Makes the camera, its capture session and the video output (an item
    // with camera, session and output): the platform's unless a stand-in
    // with the same members is handed in.
    property Component captureComponent: platformCapture
    // Open the two dialogs; a test answers in their place.
    property var showFileDialog: function (dialog) { dialog.open() }
    property var showImageDialog: function (dialog) { dialog.open() }

    readonly property alias backupProcessor: backupProcessor
    readonly property alias camLoader: camLoader
    readonly property alias fileDialogOpenFile: fileDialogOpenFile
    readonly property alias fileDialogOpenImage: fileDialogOpenImage

    // A part was read: the camera view may show it.
    signal _blink()

    anchors.fill: parent
    anchors.margins: 40

    // Every box is set on every call, so the view shows the kinds of the
    // latest data alone. -1 (no settings export) has every bit set and is
    // tested first.
    function parseDataType(dataType) {
        const boxes = [[pref, TSInfo.MDDT_PreferencesData], [tokens, TSInfo.MDDT_CustomTokensData],
                       [nets, TSInfo.MDDT_CustomNetworksData], [shCurs, TSInfo.MDDT_EnabledCurrenciesData],
                       [wallets, TSInfo.MDDT_WalletData]]
        const failed = Number(dataType) === TSInfo.MDDT_error
        for (let i = 0; i < boxes.length; ++i) {
            const present = !failed && (Number(dataType) & boxes[i][1]) !== 0
            boxes[i][0].enabled = present
            boxes[i][0].checked = present
        }
    }

    // Data read and examined: the kinds they hold are offered.
    function _enterSelection(data) {
        root.page = 2
        root._data = data
        root._dataType = TSApplication.deviceDataType(root._data)
        root.parseDataType(root._dataType)
    }

    // --- Source choice ---------------------------------------------------------

    Item {
        id: page1
        objectName: "page1"
        width: root.width
        anchors.centerIn: parent
        visible: root.page < 2

        // Two tiles in one row, 50 apart. Placed by hand: Qt 6.4's Grid kept
        // the tiles where it first put them, before their width was known.
        Item {
            id: multipleChoice
            objectName: "multipleChoice"

            readonly property real columnSpacing: 50

            anchors.centerIn: parent
            width: page1.width - 2 * columnSpacing
            height: Math.max(leftButton.height, rightButton.height)

            SettingsTile {
                id: leftButton
                objectName: "leftButton"
                tileWidth: multipleChoice.width / 2 - multipleChoice.columnSpacing / 2
                picture: "image://Icons/file#" + String(Colors.white)
                pictureSourceSize: 100
                indicatorText: qsTr("File")
                description: qsTr("Restores your exported settings from a file.")
                onClicked: root.showFileDialog(fileDialogOpenFile)
            }

            SettingsTile {
                id: rightButton
                objectName: "rightButton"
                x: multipleChoice.width - width
                tileWidth: multipleChoice.width / 2 - multipleChoice.columnSpacing / 2
                picture: "qrc:/Common/Images/qrcode.png"
                pictureSourceSize: 0
                indicatorText: qsTr("PaperQR")
                description: qsTr("Restores your settings from a series of printed QR codes. You will need access to a camera or photos of the pages.")
                onClicked: root.page = 4
            }
        }

        Rectangle {
            id: seperator
            objectName: "seperator"
            anchors.centerIn: multipleChoice
            anchors.alignWhenCentered: false
            width: 1
            height: multipleChoice.height
            color: Colors.graphLine
        }
    }

    // --- The kinds found -------------------------------------------------------

    Column {
        id: page2
        objectName: "page2"
        spacing: 15
        visible: root.page === 2

        MonteText {
            objectName: "question"
            text: qsTr("The following settings can be imported:")
        }
        ImportKind { id: pref; objectName: "pref"; label: qsTr("Preferences") }
        ImportKind { id: tokens; objectName: "tokens"; label: qsTr("Custom tokens") }
        ImportKind { id: nets; objectName: "nets"; label: qsTr("Custom networks") }
        ImportKind { id: shCurs; objectName: "shCurs"; label: qsTr("Shown/Hidden currencies") }
        ImportKind { id: wallets; objectName: "wallets"; label: qsTr("View only device") }
    }

    component ImportKind: CustomCheckbox {
        disabledTooltip: qsTr("Import file doesn't contain data of this setting type")
    }

    // --- Status ----------------------------------------------------------------

    Item {
        id: page3
        objectName: "page3"
        visible: root.page === 3

        MonteText {
            objectName: "page3Text"
            text: root.page3Text
        }
    }

    // --- Scanner ---------------------------------------------------------------

    Item {
        id: page4
        objectName: "page4"
        visible: root.page === 4
        width: parent.width
        anchors.top: parent.top
        anchors.bottom: buttonBar.top
        anchors.bottomMargin: 20

        onVisibleChanged: {
            if (page4.visible) {
                backupProcessor.reset()
                camLoader.active = true
            } else {
                root.cameraExists = false
                camLoader.active = false
                TSApplication.suspendInactiveTimeout(false)
            }
        }

        Item {
            id: frameItem
            width: page4.width
            height: page4.height

            Rectangle {
                objectName: "noCameraBox"
                anchors.fill: parent
                visible: !root.cameraExists
                color: Colors.transparent
                border.width: 1
                border.color: Colors.textlowkey
                radius: 9

                MonteText {
                    id: noCameraText
                    objectName: "noCameraText"
                    anchors.centerIn: parent
                    width: parent.width
                    padding: 30
                    pixelSize: 14
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                    color: Colors.amountFiat
                    text: qsTr("Please connect a webcam to your computer. Please note, you may have to restart the Tessaro Application when connecting a webcam.")
                }
            }

            Item {
                id: leva
                objectName: "leva"
                width: root._camWidth
                height: page4.height

                // Outlives the camera view, so the parts read stay while the
                // camera goes.
                TSMobileQRProcessor {
                    id: backupProcessor
                    objectName: "backupProcessor"
                    onCompleteChanged: {
                        if (!backupProcessor.complete)
                            return
                        // Hides the scanner first, which lets the camera go;
                        // the processor still holds every part.
                        root.page = 2
                        root._data = backupProcessor.backupData()
                        root._dataType = TSApplication.deviceDataType(root._data)
                        root.parseDataType(root._dataType)
                    }
                    onAvailableChanged: {
                        TSApplication.suspendInactiveTimeout(true)
                        root._blink()
                    }
                }

                Loader {
                    id: camLoader
                    objectName: "camLoader"
                    property real camHeight: item ? item.height : 0
                    width: leva.width
                    active: false
                    sourceComponent: cameraView
                }
            }

            // --- Missing parts ---

            Item {
                id: desna
                objectName: "desna"
                anchors.left: leva.right
                anchors.leftMargin: 40
                anchors.right: parent.right
                y: 4
                height: camLoader.camHeight - 8
                visible: root.cameraExists

                MonteText {
                    id: importCount
                    objectName: "importCount"
                    width: desna.width
                    color: Colors.white
                    // Read off the collector, not the grid, whose count is
                    // told only when it next lays out.
                    visible: backupProcessor.size > 0 && !backupProcessor.complete
                    horizontalAlignment: Text.AlignRight
                    elide: Text.ElideLeft
                    text: qsTr("IMPORTED %1/%2").arg(String(backupProcessor.available.length))
                          .arg(String(backupProcessor.size))
                }

                Rectangle {
                    id: missingSegments
                    objectName: "missingSegments"
                    anchors.top: importCount.bottom
                    anchors.topMargin: 20
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width
                    height: root._camHeight
                    color: Colors.transparent
                    radius: 10 * Colors.radiusMultiplier
                    border.width: 1
                    border.color: backupProcessor.complete ? Colors.green
                                                                                 : Colors.popupSeperatorColor
                    clip: true

                    MonteText {
                        objectName: "hintText"
                        z: 1
                        anchors.fill: parent
                        anchors.margins: 5
                        color: Colors.white
                        visible: backupProcessor.size === 0
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                        text: qsTr("Scan or import at least one image to view missing parts.")
                    }

                    TSSortMultiFilterProxyModel {
                        id: modelFiltered
                        objectName: "modelFiltered"
                        sourceModel: backupProcessor.model
                        multiFilter: ({available: false})
                        updatesDisabled: !root.visible
                        sortRole: backupProcessor.model.roleForName("partNumber")
                        // The proxy sorts only once told which column.
                        Component.onCompleted: modelFiltered.sort(0, Qt.AscendingOrder)
                    }

                    GridView {
                        id: gridView
                        objectName: "gridView"

                        property real cellSpacing: 18

                        height: parent.height - 20
                        width: parent.width - 2 * parent.radius
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.horizontalCenter: parent.horizontalCenter
                        clip: false
                        model: modelFiltered
                        cellWidth: width / 4
                        cellHeight: cellWidth
                        delegate: MissingPart {}
                        ScrollBar.vertical: TSScrollBar {}
                    }
                }
            }
        }
    }

    component MissingPart: Item {
        id: del
        required property int partNumber
        width: gridView.cellWidth
        height: gridView.cellHeight

        Rectangle {
            id: delegateBody
            objectName: "partBox" + del.partNumber
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - gridView.cellSpacing
            height: parent.height - gridView.cellSpacing
            radius: 10 * Colors.radiusMultiplier
            border.color: Colors.popupSeperatorColor
            border.width: missingSegments.border.width
            color: missingSegments.color

            MouseArea {
                id: mouseAreaDelegate
                anchors.fill: parent
                hoverEnabled: true
            }

            TSTooltip {
                objectName: "partTooltip"
                showCondition: mouseAreaDelegate.containsMouse
                context: qsTr("You will need to scan all the parts. This one is still missing.")
                anchorTo: delegateBody
                direction: topDirection
            }

            MonteText {
                objectName: "partNumber"
                anchors.fill: parent
                color: Colors.white
                pixelSize: 20
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: String(del.partNumber)
            }
        }
    }

    // --- Buttons and dialogs ---------------------------------------------------

    Item {
        id: buttonBar
        objectName: "buttonBar"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20

        // The kinds ticked when the import starts.
        function checkedMask() {
            let mask = 0
            if (pref.checked)
                mask |= TSInfo.MDDT_PreferencesData
            if (tokens.checked)
                mask |= TSInfo.MDDT_CustomTokensData
            if (nets.checked)
                mask |= TSInfo.MDDT_CustomNetworksData
            if (shCurs.checked)
                mask |= TSInfo.MDDT_EnabledCurrenciesData
            if (wallets.checked)
                mask |= TSInfo.MDDT_WalletData
            return mask
        }

        // An import under way; whether the device was pulled out meanwhile;
        // whether it was pulled out and none is unlocked since.
        property bool importing: false
        property bool deviceLeft: false
        property bool deviceGone: false

        // Starts the import of the kinds ticked now, with the view-only
        // device's new password when it is among them: made as Continue is
        // pressed, and called then or once the password popup has gone, when
        // the page may have gone too (the device pulled out meanwhile, the
        // lock taking the page away). It reaches the page only through
        // Globals, which tells, once the import's outcome is known, what
        // became of it when the device goes before the user has seen it.
        function starter() {
            const page = root
            const bar = buttonBar
            const data = root._data
            const kinds = buttonBar.checkedMask()
            const texts = {
                nothing: qsTr("Your Tessaro was disconnected during the import. Nothing was imported."),
                done: qsTr("Your Tessaro was disconnected during the import. The import finished all the same: your settings were imported."),
                after: qsTr("Your Tessaro was disconnected once the import had finished: your settings were imported."),
                made: qsTr("The view-only device was created; the lock screen lists it."),
                notMade: qsTr("No view-only device was created."),
                unknown: qsTr("Whether the view-only device was created cannot be known: if the lock screen does not list it, import the file again once your Tessaro is connected and unlocked.")
            }
            return function (password) {
                // Asked for as the device went, the lock screen still
                // sliding in over the page: nothing of the unlocked program
                // starts.
                if (!Globals.importSettings(page, bar.deviceGone === true, data, kinds, password, texts)) {
                    if (Globals._settingsImportPage)
                        page.page = 0
                    return
                }
                bar.importing = true
                bar.deviceLeft = false
                page.page3Text = qsTr("Importing data... please wait!")
                page.page = 3
            }
        }

        PopupStandardButton {
            id: toFile
            objectName: "toFile"
            property bool noData: !(pref.enabled || tokens.enabled || nets.enabled || wallets.enabled || shCurs.enabled)
            z: 4
            visible: root.page === 2
            btnText: qsTr("Continue")
            iconText: ""
            btnDisabled: !(pref.checked || tokens.checked || nets.checked || wallets.checked || shCurs.checked)
            disabledTooltip: noData ? qsTr("No suitable data detected") : qsTr("Select at leat one setting type to import")
            onClicked: {
                const start = buttonBar.starter()
                if (!wallets.checked) {
                    start(null)
                    return
                }
                Globals.popupGeneric("newGlobalPin", {
                    closable: true,
                    sequenced: false,
                    query: {oldPasswordEmpty: true, isForReadOnly: true},
                    titleText: qsTr("New password"),
                    bodyText: qsTr("Enter your new password for View only device. This password will be used to unlock your View only device."),
                    confirmCallback: function (password, passedQuery) { start(password) },
                    closeCallback: function () { root.page = 0 }
                })
            }
        }

        Connections {
            target: TSApplication
            function onDeviceDataImported(err) {
                const left = buttonBar.importing && buttonBar.deviceLeft
                buttonBar.importing = false
                buttonBar.deviceLeft = false
                if (err === TSInfo.EC_NO_ERROR) {
                    root.page3Text = qsTr("Your settings were imported successfully!")
                    root.page = 3
                    AppSettings.loadSettings()
                    return
                }
                if (left) {
                    root.page = 0
                    return
                }
                Globals.popupAlert({
                    inverted: false,
                    closable: true,
                    titleText: qsTr("ERROR"),
                    bodyText: qsTr("Error importing settings data. (File %1)").arg(Globals.toHex(err)),
                    anyCallback: function () { root.page = 0 }
                })
            }
        }

        // The device was pulled out while the import runs: the import goes
        // on without it, and its end is told over the lock screen, which
        // takes this page away (Globals.importSettings).
        Connections {
            target: TSDevices
            function onCurrentRemoved() {
                buttonBar.deviceGone = true
                buttonBar.deviceLeft = buttonBar.importing
            }
        }

        Connections {
            target: Globals
            function onIsLocakedChanged() {
                if (!Globals.isLocaked)
                    buttonBar.deviceGone = false
            }
        }

        PopupStandardButton {
            id: loadImage
            objectName: "loadImage"
            z: 2
            visible: root.page === 4
            btnText: qsTr("Load from image")
            onClicked: root.showImageDialog(fileDialogOpenImage)
        }

        PopupStandardButton {
            id: cancelButton
            objectName: "cancelButton"
            z: 0
            visible: root.page === 2 || root.page === 4
            iconText: ""
            btnText: qsTr("Cancel")
            bgColor: Colors.buttonGray
            color: Colors.buttonGrayColor
            underlapTarget: loadImage.visible ? loadImage : toFile
            onClicked: root.page = 0
        }

        TSQuickFileDialog {
            id: fileDialogOpenFile
            objectName: "fileDialogOpenFile"
            title: qsTr("Please choose a file")
            textZoom: Globals.pixelScaleFactor
            fileMode: TSQuickFileDialog.OpenFile
            defaultSuffix: "tsrSettings"
            nameFilters: ["Tessaro Settings (*.tsrSettings)"]
            onAccepted: {
                root.page = 2
                root._fileName = fileDialogOpenFile.selectedFiles[0]
                root._data = TSApplication.readFromFile(String(root._fileName))
                root._dataType = TSApplication.deviceDataType(root._data)
                root.parseDataType(root._dataType)
            }
        }

        TSQuickFileDialog {
            id: fileDialogOpenImage
            objectName: "fileDialogOpenImage"
            title: qsTr("Please choose a file containing QR Codes")
            textZoom: Globals.pixelScaleFactor
            fileMode: TSQuickFileDialog.OpenFile
            currentFolder: TSApplication.picturesFolder()
            nameFilters: [qsTr("Image files (*.jpg *.png *.gif *.bmp *.jpeg)"), qsTr("All files (*)")]
            onAccepted: root.importImages(fileDialogOpenImage.selectedFiles)
        }
    }

    // The chosen pictures go to the camera view's filter, which reads them
    // off the interface thread; with the camera view gone there is nothing to
    // collect for.
    function importImages(files) {
        const view = camLoader.item
        if (!view)
            return
        const paths = []
        for (let i = 0; i < files.length; ++i)
            paths.push(String(files[i]))
        view.cameraFilter.addImagesFromPath(paths)
    }

    // --- The camera ------------------------------------------------------------

    Component {
        id: platformMediaDevices
        TSQuickMediaDevices {}
    }

    // The platform's camera, capture session and video output.
    Component {
        id: platformCapture
        CameraCapture {}
    }

    Component {
        id: cameraView

        Item {
            id: view
            objectName: "cameraView"

            readonly property alias cameraFilter: cameraFilter
            readonly property alias selector: selectCamera
            readonly property var capture: captureLoader.item
            readonly property QtObject devices: root.mediaDevices ? root.mediaDevices
                                                                  : platformMediaDevices.createObject(view)

            width: leva.width
            height: leva.height

            // The selector's first report may come before or after the
            // view's own start; a choice it reported is kept then.
            property bool cameraChosen: false
            property var pendingChoice: null

            // A report without a camera (none, or the platform's empty
            // default) leaves the camera as it is.
            function restartCamera(device, videoFormat) {
                if (!device || !videoFormat || !selectCamera.__hasId(device))
                    return
                view.cameraChosen = true
                if (!view.capture) {
                    view.pendingChoice = {device: device, videoFormat: videoFormat}
                    return
                }
                const camera = view.capture.camera
                camera.stop()
                camera.cameraDevice = device
                camera.cameraFormat = videoFormat
                view.capture.session.camera = null
                cameraFilter.enabled = false
                if (!page4.visible)
                    return
                cameraFilter.enabled = true
                view.capture.session.camera = camera
                camera.start()
            }

            function noteContentRect() {
                const rect = view.capture && view.capture.output ? view.capture.output.contentRect : undefined
                if (!rect)
                    return
                root._camHeight = rect.height
                root._camWidth = rect.width
            }

            Connections {
                target: root
                function on_Blink() { blink.restart() }
            }

            // Made before the selector: it reports its first choice while
            // the view is being made.
            TSQRCodeFilter {
                id: cameraFilter
                objectName: "cameraFilter"
                processor: backupProcessor
                enabled: false
            }

            CameraSelector {
                id: selectCamera
                objectName: "selectCamera"
                width: view.width
                height: visible ? implicitHeight : 0
                visible: root.cameraExists
                isMobile: false
                preferredWidth: (page4.width / 3) * 2
                cameraFilter: cameraFilter
                mediaDevices: view.devices
                onCameraChanged: function (device, videoFormat) { view.restartCamera(device, videoFormat) }
            }

            Rectangle {
                id: cameraContainer
                objectName: "cameraContainer"
                anchors.top: selectCamera.bottom
                anchors.topMargin: 10
                anchors.bottom: parent.bottom
                width: parent.width
                color: Colors.transparent
                border.width: 2
                border.color: Colors.transparent
                clip: true

                // A short green flash of the frame for every part read.
                SequentialAnimation {
                    id: blink
                    PropertyAnimation {
                        target: cameraContainer
                        property: "border.color"
                        to: Colors.green
                        easing.type: Easing.OutCubic
                        duration: 200
                    }
                    PropertyAnimation {
                        target: cameraContainer
                        property: "border.color"
                        to: Colors.transparent
                        easing.type: Easing.InCubic
                        duration: 200
                    }
                }

                Item {
                    id: pictureArea
                    anchors.fill: parent
                    anchors.margins: 5

                    Loader {
                        id: captureLoader
                        objectName: "captureLoader"
                        width: (page4.width / 3) * 2
                        height: parent.height
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: item && item.output && item.output.contentRect ? -item.output.contentRect.y : 0
                        sourceComponent: root.captureComponent
                        onLoaded: {
                            cameraFilter.selectVideoSink(item.output.videoSink)
                            view.noteContentRect()
                        }
                    }
                }

                Connections {
                    target: view.capture ? view.capture.camera : null
                    function onCameraDeviceChanged() {
                        cameraFilter.selectVideoSink(view.capture.output.videoSink)
                    }
                }

                Connections {
                    target: view.capture ? view.capture.output : null
                    function onContentRectChanged() { view.noteContentRect() }
                }
            }

            Component.onCompleted: {
                root.cameraExists = Qt.binding(function () { return selectCamera.camExists })
                const capture = view.capture
                if (!view.cameraChosen && view.devices)
                    capture.camera.cameraDevice = view.devices.defaultVideoInput
                cameraFilter.enabled = true
                capture.session.camera = capture.camera
                capture.camera.start()
                const pending = view.pendingChoice
                view.pendingChoice = null
                if (pending)
                    view.restartCamera(pending.device, pending.videoFormat)
            }
        }
    }
}
