import QtQuick
import com.quennic.tessaro 1.0
import com.quennic.tessaro.media 1.0

// The camera choice of the QR-scanning views: a label and a box of the
// computer's cameras. It follows cameras being plugged in and removed, keeps
// the user's camera while it is there (the box's hint remembers it by its
// description) and falls back to the first camera while it is away, and
// reports every camera to use, with the video format the scanner's filter
// chooses for it, through cameraChanged.
Row {
    id: root

    property real preferredWidth: Globals.mainWindow ? Globals.mainWindow.width : 0
    // No behaviour depends on it; the callers state it for their own use.
    property bool isMobile: true
    property bool camExists: false
    // The scanner's TSQRCodeFilter; its optimalFormat chooses the format.
    // Without one every report stops with a script error.
    property var cameraFilter
    // The platform's cameras; a caller may hand in any object with the same
    // videoInputs, defaultVideoInput and change signal. The platform's object
    // is made only when none is handed in: making it starts the multimedia
    // back end.
    property QtObject mediaDevices: platformMediaDevices.createObject(root)

    signal cameraChanged(var device, var videoFormat)

    width: parent ? parent.width : 0
    height: 33
    spacing: 10
    visible: false

    function selectFormat(inputDevice) {
        // Thrown here so that the message names the fault the same way
        // whether or not the engine has compiled this function yet.
        if (!root.cameraFilter || typeof root.cameraFilter.optimalFormat !== "function")
            throw new TypeError("CameraSelector: no cameraFilter with optimalFormat(device, preferredWidth)")
        return root.cameraFilter.optimalFormat(inputDevice, root.preferredWidth)
    }

    function refreshCamList() {
        camList.clear()
        const inputs = root.__inputs()
        for (let i = 0; i < inputs.length; ++i)
            camList.append({ name: root.__text(inputs[i].description) })
        // Announced on every refresh, also when it stays: the scanners
        // bind their camera view to it.
        const exists = camList.count > 0
        if (root.camExists === exists)
            root.camExistsChanged()
        else
            root.camExists = exists
    }

    // The cameras, or an empty list when the platform has given none.
    function __inputs() {
        const inputs = root.mediaDevices ? root.mediaDevices.videoInputs : undefined
        return inputs === undefined || inputs === null ? [] : inputs
    }

    function __hasInputs() {
        return !!root.mediaDevices && root.mediaDevices.videoInputs !== undefined
                && root.mediaDevices.videoInputs !== null
    }

    function __text(value) {
        return value === undefined || value === null ? "" : String(value)
    }

    // A camera's id is bytes (an ArrayBuffer in QML); a stand-in may give
    // text. The platform's empty default camera has an empty buffer, whose
    // byteLength this Qt answers with a TypeError.
    function __hasId(camera) {
        const id = camera.id
        if (id === undefined || id === null)
            return false
        if (id instanceof ArrayBuffer) {
            try {
                return id.byteLength > 0
            } catch (error) {
                return false
            }
        }
        return String(id).length > 0
    }

    function __defaultCamera() {
        return root.mediaDevices ? root.mediaDevices.defaultVideoInput : undefined
    }

    Component {
        id: platformMediaDevices
        TSQuickMediaDevices {}
    }

    MonteText {
        id: label
        objectName: "label"
        // Our own text, so markup is safe here.
        text: qsTr("Select camera") + ":"
        color: Colors.scrollBar
        pixelSize: 16
        textFormat: Text.RichText
        anchors.verticalCenter: parent.verticalCenter
    }

    Connections {
        target: root.mediaDevices

        function onVideoInputsChanged() {
            const previous = cammeraList.hint
            root.refreshCamList()
            cammeraList.updateModel()
            if (!root.__hasInputs())
                return
            const inputs = root.mediaDevices.videoInputs
            for (let i = 0; i < inputs.length; ++i) {
                const camera = inputs[i]
                if (root.__text(camera.description) === previous) {
                    cammeraList.currentIndex = i
                    root.cameraChanged(root.__hasId(camera) ? camera : null, root.selectFormat(camera))
                    return
                }
            }
            if (inputs.length > 0) {
                const first = inputs[0]
                const device = root.__hasId(first) ? first : null
                cammeraList.currentIndex = 0
                root.cameraChanged(device, root.selectFormat(first))
                return
            }
            cammeraList.currentIndex = -1
            root.cameraChanged(null, null)
        }
    }

    TSComboBoxNew {
        id: cammeraList
        objectName: "CAMMERA"
        setting: "currentCammera"
        width: root.width - label.width - root.spacing
        height: 33
        inputModel: camList
        showString: "name"
        useExistingModel: false
        showStickyElement: false
        searchEnabled: false
        // Until completion only: from then on the hint names the camera the
        // user picked last.
        hint: {
            const camera = root.__defaultCamera()
            return camera ? root.__text(camera.description) : ""
        }

        onCurrentIndexChanged: {
            if (!root.__hasInputs() || cammeraList.currentIndex === -1)
                return
            const inputs = root.mediaDevices.videoInputs
            if (cammeraList.currentIndex < inputs.length) {
                const camera = inputs[cammeraList.currentIndex]
                root.cameraChanged(camera, root.selectFormat(camera))
            } else {
                cammeraList.currentIndex = 0
            }
        }

        onSettingApplied: (setting, value, idx) => {
            if (!root.__hasInputs())
                return
            const inputs = root.mediaDevices.videoInputs
            if (idx < inputs.length) {
                const camera = inputs[idx]
                root.cameraChanged(camera, root.selectFormat(camera))
                cammeraList.hint = root.__text(camera.description)
            }
        }

        // Runs after the box's own completion, which found the list empty.
        // The box takes the camera list as its model while that is still
        // empty: a box given a model with rows makes the first one current,
        // which would report the first camera and show it while the default
        // camera is the one reported last; so the box shows the hint.
        Component.onCompleted: {
            cammeraList.model = camList
            root.refreshCamList()
            cammeraList.updateModel()
            const camera = root.__defaultCamera()
            cammeraList.hint = camera ? root.__text(camera.description) : ""
            root.cameraChanged(camera, root.selectFormat(camera))
        }

        ListModel {
            id: camList
        }
    }
}
