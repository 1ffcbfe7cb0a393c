import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The paper backup popup on the platform's camera objects, on a machine
// without a camera: the camera part starts with the platform's empty
// default camera, which counts as no camera (nothing is restarted, no
// script error), the note about connecting a webcam shows, and the part
// goes with the hide.
Item {
    id: top
    width: 200
    height: 100

    PopupFrame {
        id: frame
    }

    Component {
        id: qrComponent
        PopupRestoreQR {}
    }

    TestCase {
        name: "RestoreCamera"
        when: windowShown

        function test_noCameraOnThePlatform() {
            frame.reset()
            // The runner's sound client finds no server (tst_qml.cpp); the
            // multimedia back end says so once a process.
            const pulse = /^PulseAudioService: pa_context_connect\(\) failed$/
            if (!TestSupport.warnings().some(function (w) { return pulse.test(w) }))
                ignoreWarning(pulse)
            const qr = frame.host.add(qrComponent, "restoreQR", {transitionDelayMs: 40})
            frame.made = [qr]
            Globals.popupGeneric("restoreQR", {confirmCallback: function () {}})
            tryVerify(function () { return qr.camLoader.item !== null }, 90000)
            const part = qr.camLoader.item
            verify(!qr.cameraExists)
            verify(findChild(part, "noCameraText").visible)
            verify(!part.cameraChosen)
            verify(part.capture.camera !== null)
            // Closed once the test picture shows: closed while its first frame is
            // on its way, Qt 6.4's video sink waits a second for the interface
            // thread, which waits for the stopping pipeline, and warns.
            tryVerify(function () { return part.capture.output.sourceRect.width > 0 }, 90000)
            qr.hide()
            tryVerify(function () { return !qr.visible }, 90000)
            compare(qr.camLoader.item, null)
            frame.clear()
        }
    }
}
