import QtQuick
import com.quennic.tessaro 1.0
import com.quennic.tessaro.media 1.0

// The WalletConnect popup's camera area: the camera choice, the live
// picture and, without a camera, a framed message. QR codes in the frames
// are decoded off the interface thread; a pairing link read from one is
// written into the URL field, which starts the pairing, and any other code
// is passed over. The popup's loader makes the area while the popup is
// disconnected and fully shown and destroys it, which stops the camera,
// otherwise.
Item {
    id: area

    property Item popupRoot
    property Item input

    readonly property alias cameraFilter: cameraFilter
    readonly property alias backupProcessor: backupProcessor
    readonly property alias selector: cs
    readonly property var capture: captureLoader.item
    readonly property QtObject devices: area.popupRoot.mediaDevices ? area.popupRoot.mediaDevices
                                                                     : platformMediaDevices.createObject(area)
    readonly property bool disconnected: area.popupRoot.connectionStatus === "Disconnected"

    width: parent ? parent.width : 0
    height: cs.height + 5 + cameraContainer.height

    // A camera report: a camera with its format is attached and started
    // while the popup is on screen; none shows the message.
    function cameraReport(device, videoFormat) {
        if (!device || !videoFormat || !cs.__hasId(device)) {
            area.popupRoot.cameraExists = false
            return
        }
        const capture = area.capture
        capture.camera.stop()
        area.popupRoot.cameraExists = true
        capture.camera.cameraDevice = device
        capture.camera.cameraFormat = videoFormat
        capture.session.camera = null
        capture.output.enabled = false
        cameraFilter.enabled = false
        if (!area.popupRoot.visible)
            return
        capture.output.enabled = true
        cameraFilter.enabled = true
        capture.session.camera = capture.camera
        capture.camera.start()
    }

    // Reads the bytes of a decoded code as text.
    function decoded(data) {
        const text = typeof data === "string" ? data : TSApplication.arrayToString(data, TSInfo.TET_Utf8)
        if (area.popupRoot.checkURL(text))
            area.input.value = text
    }

    // Not a backup part: the collector raises only its own error, which
    // nobody reads.
    TSQRBackupProcessor {
        id: backupProcessor
        objectName: "backupProcessor"
    }

    TSQRCodeFilter {
        id: cameraFilter
        objectName: "cameraFilter"
        processor: backupProcessor
        enabled: false
    }

    Connections {
        id: qrCodeDecoder
        objectName: "qrCodeDecoder"
        target: cameraFilter
        function onCodeDetected(data) { area.decoded(data) }
    }

    Connections {
        id: cameraPermisionHandler
        objectName: "cameraPermisionHandler"
        target: TSApplication
        function onCameraPermitted(permitted) {
            if (!permitted) {
                area.popupRoot.cameraExists = false
                return
            }
            cs.refreshCamList()
            const capture = area.capture
            capture.output.enabled = false
            cameraFilter.enabled = false
            capture.output.enabled = true
            cameraFilter.enabled = true
            capture.camera.start()
        }
    }

    CameraSelector {
        id: cs
        objectName: "cs"
        width: area.width
        clip: true
        visible: area.disconnected && area.popupRoot.cameraExists
        height: visible ? 33 : 0
        isMobile: false
        cameraFilter: cameraFilter
        mediaDevices: area.devices
        onCameraChanged: function (device, videoFormat) { area.cameraReport(device, videoFormat) }
    }

    Rectangle {
        id: cameraContainer
        objectName: "cameraContainer"
        anchors.top: cs.bottom
        anchors.topMargin: 5
        width: area.width
        visible: area.disconnected
        height: area.popupRoot.cameraExists ? captureLoader.height : noCameraText.height + 50
        color: "transparent"
        border.width: 0

        MonteText {
            id: noCameraText
            objectName: "noCameraText"
            width: parent.width
            anchors.centerIn: parent
            padding: 30
            pixelSize: 14
            color: Colors.amountFiat
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            text: qsTr("Please connect a webcam to your computer or copy/paste WalletConnect URL below. Please note, you may have to restart the Tessaro Application when connecting a webcam.")
            visible: !area.popupRoot.cameraExists

            Rectangle {
                objectName: "noCameraFrame"
                anchors.fill: parent
                color: "transparent"
                border.width: 1
                border.color: Colors.textlowkey
                radius: 9
                visible: area.disconnected && !area.popupRoot.cameraExists
            }
        }

        // The picture at the area's full width, in the camera's aspect.
        Loader {
            id: captureLoader
            objectName: "captureLoader"
            anchors.top: parent.top
            width: parent.width
            height: {
                const camera = item ? item.camera : null
                const size = camera && camera.cameraFormat ? camera.cameraFormat.resolution : null
                return area.popupRoot.cameraExists && size && size.width > 0 ? width * size.height / size.width : 0
            }
            sourceComponent: area.popupRoot.captureComponent
            onLoaded: cameraFilter.selectVideoSink(item.output.videoSink)
        }

        Connections {
            target: area.capture ? area.capture.camera : null
            function onCameraDeviceChanged() {
                cameraFilter.selectVideoSink(area.capture.output.videoSink)
            }
        }
    }

    Component {
        id: platformMediaDevices
        TSQuickMediaDevices {}
    }

    Component.onCompleted: {
        const capture = area.capture
        if (area.popupRoot.cameraExists) {
            area.popupRoot.cameraExists = Qt.binding(function () { return cs.camExists })
            capture.output.enabled = true
            cameraFilter.enabled = true
            capture.session.camera = capture.camera
            capture.camera.start()
        }
    }
}
