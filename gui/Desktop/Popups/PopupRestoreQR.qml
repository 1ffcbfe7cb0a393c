import QtQuick
import com.quennic.tessaro 1.0
import com.quennic.tessaro.media 1.0

// Restores the selected device from its paper backup: the printed QR codes
// are shown to a webcam or imported as pictures, the parts still missing are
// listed by number, and once every part is in, Restore hands the assembled
// backup to the restore sequence. Parts of another backup, other codes and a
// part read twice change nothing. The collected parts go whenever the popup
// shows or hides, except across the hide that starts the restore, which
// still reads them. The camera runs only while the popup is fully shown; the
// inactivity lock waits while it is open and starts over with every part
// read.
TSPopup {
    id: root

    property bool resetOnClose: true
    property bool cameraExists: false
    // The parts and the count show with a camera to scan with, and without
    // one as soon as a picture has brought a part: imported pictures make
    // progress too.
    readonly property bool showsParts: cameraExists || backupProcessor.size > 0
    // Read off the collector, not the grid: a view tells its count only when
    // it next lays out, so a binding on it can keep a count one read behind.
    readonly property bool allBackupParts: backupProcessor.complete
    // The notice the restore sequence shows while the device restores.
    property alias unclosablePopup: restoreListener.unclosablePopup
    // The computer's cameras: the platform's unless an object with the same
    // videoInputs, defaultVideoInput and change signal is handed in.
    property QtObject mediaDevices: null
    // Makes the camera, its capture session and the video output (an item
    // with camera, session and output): the platform's unless a stand-in
    // with the same members is handed in.
    property Component captureComponent: platformCapture

    readonly property alias backupProcessor: backupProcessor
    readonly property alias camLoader: camLoader

    popupWidth: 800

    function initPopup() {
        TSApplication.suspendInactiveTimeout(true)
    }

    function beforeHide() {
        root.cameraExists = false
        TSApplication.suspendInactiveTimeout(false)
        camLoader.active = false
        return true
    }

    onVisibleChanged: {
        if (root.resetOnClose)
            backupProcessor.reset()
        root.resetOnClose = true
    }

    onFullyShown: {
        TSApplication.requestCameraPermision()
        camLoader.active = true
    }

    // Outlives the camera part, so the parts read stay while the camera goes.
    TSQRBackupProcessor {
        id: backupProcessor
        objectName: "backupProcessor"
        onAvailableChanged: TSApplication.suspendInactiveTimeout(false)
    }

    TSSortMultiFilterProxyModel {
        id: modelFiltered
        objectName: "modelFiltered"
        sourceModel: backupProcessor.model
        multiFilter: ({available: false})
        sortRole: backupProcessor.model.roleForName("partNumber")
        updatesDisabled: !root.visible
        // The proxy sorts only once told which column.
        Component.onCompleted: modelFiltered.sort(0, Qt.AscendingOrder)
    }

    PopupTitle {
        id: title
        objectName: "title"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        titleText: qsTr("Restore your TESSARO")
        inverted: root.inverted
    }

    Loader {
        id: camLoader
        objectName: "camLoader"
        anchors.top: title.bottom
        anchors.topMargin: 30
        anchors.horizontalCenter: parent.horizontalCenter
        width: missingSegments.width
        active: false
        sourceComponent: cameraPart
    }

    Item {
        id: textRow
        objectName: "textRow"
        anchors.top: camLoader.bottom
        anchors.topMargin: 20
        anchors.left: missingSegments.left
        width: missingSegments.width
        height: Math.max(missingLabel.height, importedLabel.height)
        visible: root.showsParts

        MonteText {
            id: missingLabel
            objectName: "missingLabel"
            anchors.left: parent.left
            anchors.leftMargin: 20
            color: Colors.white
            text: qsTr("MISSING PARTS:")
        }

        MonteText {
            id: importedLabel
            objectName: "importedLabel"
            anchors.right: parent.right
            anchors.rightMargin: 20
            horizontalAlignment: Text.AlignRight
            color: Colors.white
            text: qsTr("SUCCESSFULLY IMPORTED %1/%2").arg(backupProcessor.available.length)
                  .arg(backupProcessor.size)
        }
    }

    Rectangle {
        id: missingSegments
        objectName: "missingSegments"
        anchors.top: textRow.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        height: visible ? 150 : 0
        visible: root.showsParts
        color: "transparent"
        radius: 10 * Colors.radiusMultiplier
        border.width: 1
        border.color: backupProcessor.size === 0 ? Colors.popupSeperatorColor
                      : root.allBackupParts ? Colors.coolgreen : Colors.missingSegmentBorder
        clip: true

        // The strip's texts wrap within it: it clips.
        MonteText {
            objectName: "firstScanText"
            z: 1
            anchors.centerIn: parent
            width: gridView.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: Colors.textlowkey
            text: qsTr("Scan or import at least one image to view missing parts.")
            visible: backupProcessor.size === 0
        }

        MonteText {
            objectName: "allPartsText"
            z: 1
            anchors.centerIn: parent
            width: gridView.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: Colors.green
            text: qsTr("You have scanned all backup parts. You can now click restore!")
            visible: root.allBackupParts
        }

        GridView {
            id: gridView
            objectName: "gridView"

            property real cellSpacing: 18

            anchors.centerIn: parent
            width: parent.width - 2 * parent.radius
            height: parent.height
            contentHeight: parent.height
            cellWidth: width / 8
            cellHeight: width / 8
            interactive: false
            model: modelFiltered

            delegate: Item {
                id: cell
                required property int partNumber
                width: gridView.cellWidth
                height: gridView.cellHeight

                Rectangle {
                    id: box
                    objectName: "partBox" + cell.partNumber
                    anchors.centerIn: parent
                    width: parent.width - gridView.cellSpacing
                    height: parent.height - gridView.cellSpacing
                    radius: 10 * Colors.radiusMultiplier
                    border.width: missingSegments.border.width
                    border.color: Colors.missingSegmentBorder
                    color: missingSegments.color

                    MonteText {
                        anchors.centerIn: parent
                        pixelSize: 20
                        color: Colors.missingSegmentBorder
                        text: cell.partNumber
                    }

                    MouseArea {
                        id: boxHover
                        anchors.fill: parent
                        hoverEnabled: true
                    }

                    TSTooltip {
                        anchorTo: box
                        direction: topDirection
                        showCondition: boxHover.containsMouse
                        context: qsTr("You will need to scan all the parts. This one is still missing.")
                    }
                }
            }
        }
    }

    PopupFooter {
        id: footer
        objectName: "footer"
        popupRoot: root
        bottomCancelButton: false
        anchors.top: missingSegments.bottom
        anchors.topMargin: 20

        Item {
            objectName: "buttons"
            width: cancel.x + cancel.width
            height: close.height

            PopupStandardButton {
                id: close
                objectName: "restoreButton"
                z: 2
                iconText: ""
                btnText: qsTr("Restore")
                btnDisabled: !backupProcessor.complete
                onClicked: restoreListener.start()
            }

            PopupStandardButton {
                id: importImageButton
                objectName: "importImageButton"
                z: 1
                iconText: ""
                btnText: qsTr("Import Image")
                btnDisabled: root.allBackupParts
                underlapTarget: close
                onClicked: imageImportFileDialog.visible = true
            }

            PopupStandardButton {
                id: cancel
                objectName: "cancelButton"
                z: 0
                iconText: ""
                btnText: qsTr("Cancel")
                bgColor: Colors.buttonGray
                color: Colors.buttonGrayColor
                underlapTarget: importImageButton
                onClicked: root.actionCancel()
            }
        }
    }

    TSQuickFileDialog {
        id: imageImportFileDialog
        objectName: "imageImportFileDialog"
        fileMode: TSQuickFileDialog.OpenFiles
        title: qsTr("Please choose a file containing QR Codes")
        textZoom: Globals.pixelScaleFactor
        currentFolder: TSApplication.picturesFolder()
        nameFilters: [qsTr("Image files (*.jpg *.png *.gif *.bmp *.jpeg)"), qsTr("All files (*)")]
        onAccepted: root.importImages(imageImportFileDialog.selectedFiles)
    }

    // The chosen files go to the camera part's filter, which reads them off
    // the interface thread; with the camera part gone (the popup hidden)
    // there is nothing to collect for.
    function importImages(files) {
        const part = camLoader.item
        if (!part)
            return
        const paths = []
        for (let i = 0; i < files.length; ++i)
            paths.push(String(files[i]))
        part.cameraFilter.addImagesFromPath(paths)
    }

    RestoreSequence {
        id: restoreListener
        objectName: "restoreListener"
        popupRoot: root
        backupType: TSInfo.BT_host
        beforeStart: function () { root.resetOnClose = false }
        restoreCall: function () {
            TSApplication.restore(Globals.selectedDevice, TSInfo.BT_host, backupProcessor.backupData())
        }
    }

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
        id: cameraPart

        Item {
            id: part
            objectName: "cameraPart"

            readonly property alias cameraFilter: cameraFilter
            readonly property alias selector: selectCamera
            readonly property var capture: captureLoader.item
            readonly property QtObject devices: root.mediaDevices ? root.mediaDevices
                                                                  : platformMediaDevices.createObject(part)

            width: camLoader.width
            height: cameraContainer.y + cameraContainer.height

            // The selector's first report may come before or after the
            // part's own start; a choice it reported is kept then.
            property bool cameraChosen: false
            property var pendingChoice: null

            // A report without a camera (none, or the platform's empty
            // default) leaves the camera as it is.
            function restartCamera(device, videoFormat) {
                if (!device || !videoFormat || !selectCamera.__hasId(device))
                    return
                part.cameraChosen = true
                if (!part.capture) {
                    part.pendingChoice = {device: device, videoFormat: videoFormat}
                    return
                }
                const camera = part.capture.camera
                camera.stop()
                camera.cameraDevice = device
                camera.cameraFormat = videoFormat
                part.capture.session.camera = null
                part.capture.output.enabled = false
                cameraFilter.enabled = false
                if (!root.visible)
                    return
                part.capture.output.enabled = true
                cameraFilter.enabled = true
                part.capture.session.camera = camera
                camera.start()
            }

            // Made before the selector: it reports its first choice while
            // the part is being made.
            TSQRCodeFilter {
                id: cameraFilter
                objectName: "cameraFilter"
                processor: backupProcessor
                enabled: false
            }

            CameraSelector {
                id: selectCamera
                objectName: "selectCamera"
                width: part.width
                height: visible ? implicitHeight : 0
                visible: root.cameraExists
                isMobile: false
                cameraFilter: cameraFilter
                mediaDevices: part.devices
                onCameraChanged: function (device, videoFormat) { part.restartCamera(device, videoFormat) }
            }

            Rectangle {
                id: cameraContainer
                objectName: "cameraContainer"
                anchors.top: selectCamera.bottom
                anchors.topMargin: 30
                width: part.width
                height: root.cameraExists ? captureLoader.height + 2 * border.width : noCameraText.contentHeight + 50
                color: "transparent"
                border.width: 1
                border.color: Colors.popupSeperatorColor

                MonteText {
                    id: noCameraText
                    objectName: "noCameraText"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    leftPadding: 30
                    rightPadding: 30
                    topPadding: 15
                    bottomPadding: 15
                    anchors.verticalCenter: parent.verticalCenter
                    color: Colors.amountFiat
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                    text: qsTr("Please connect a webcam to your computer. Please note, you may have to restart the Tessaro Application when connecting a webcam.")
                    visible: !root.cameraExists

                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: 5
                        color: "transparent"
                        border.width: 1
                        border.color: Colors.textlowkey
                        radius: 9
                    }
                }

                // The video output, as wide as the frame inside its border
                // and as high as the camera's format makes it.
                Loader {
                    id: captureLoader
                    objectName: "captureLoader"
                    anchors.centerIn: parent
                    width: parent.width - 2 * parent.border.width
                    height: {
                        const camera = item ? item.camera : null
                        const size = camera && camera.cameraFormat ? camera.cameraFormat.resolution : null
                        return root.cameraExists && size && size.width > 0 ? width * size.height / size.width : 0
                    }
                    sourceComponent: root.captureComponent
                    onLoaded: cameraFilter.selectVideoSink(item.output.videoSink)
                }

                Connections {
                    target: part.capture ? part.capture.camera : null
                    function onCameraDeviceChanged() {
                        cameraFilter.selectVideoSink(part.capture.output.videoSink)
                    }
                }
            }

            Component.onCompleted: {
                root.cameraExists = Qt.binding(function () { return selectCamera.camExists })
                const capture = part.capture
                if (!part.cameraChosen && part.devices)
                    capture.camera.cameraDevice = part.devices.defaultVideoInput
                capture.output.enabled = true
                cameraFilter.enabled = true
                capture.session.camera = capture.camera
                capture.camera.start()
                const pending = part.pendingChoice
                part.pendingChoice = null
                if (pending)
                    part.restartCamera(pending.device, pending.videoFormat)
            }
        }
    }
}
