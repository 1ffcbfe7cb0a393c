import QtQuick
import com.quennic.tessaro.media 1.0

// The platform's camera, capture session and video output of the QR-scanning
// views (an item with camera, session and output).
//
// Qt 6.4's video item takes its sink's frames through a connection that lasts
// as long as the sink, the item's own child, and not only as long as the item:
// an item destroyed while a session still feeds its sink is written to after
// its members are gone, when the session lets the sink go and the sink hands
// on its last, empty frame. That write drops a frame already freed and damages
// the heap. So the session lets go of the output and the camera here, before
// any of the three is destroyed, whatever order the engine destroys them in.
Item {
    readonly property alias camera: camera1
    readonly property alias session: captureSession
    readonly property alias output: cameraOutput

    TSQuickVideoOutput {
        id: cameraOutput
        anchors.fill: parent
    }

    TSQuickCaptureSession {
        id: captureSession
        videoOutput: cameraOutput
    }

    TSQuickCamera {
        id: camera1
        focusMode: TSQuickCamera.FocusModeAutoNear
    }

    Component.onDestruction: {
        captureSession.videoOutput = null
        captureSession.camera = null
    }
}
