import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The scanners' camera, capture session and video output on the platform's
// objects go at any time, also while the camera runs and the output has
// shown a frame: on a machine without a camera the platform's empty default
// camera is a test picture, whose frames reach the output. Qt 6.4's video
// item is written to after its members are gone when it goes while a session
// still feeds it, which damages the heap (the program aborts in a release
// build). (Named to run after tst_quickmultimedia, which expects the sound
// client's one warning of the process.)
Item {
    id: top
    width: 320
    height: 240

    Component {
        id: captureComponent
        CameraCapture {
            anchors.fill: parent
        }
    }

    Component {
        id: scratchComponent
        Item {}
    }

    Component {
        id: loaderComponent
        Loader {
            anchors.fill: parent
            sourceComponent: captureComponent
        }
    }

    TestCase {
        name: "ScannerCapture"
        when: windowShown

        function test_goesWhileShowing_data() {
            return [
                { tag: "destroyed" },
                { tag: "unloaded", loader: true },
                { tag: "camera stopped first", stop: true },
            ]
        }

        function test_goesWhileShowing(data) {
            const loader = data.loader ? createTemporaryObject(loaderComponent, top) : null
            const capture = loader ? loader.item : createTemporaryObject(captureComponent, top)
            verify(capture)
            capture.session.camera = capture.camera
            capture.camera.start()
            tryVerify(function () { return capture.output.sourceRect.width > 0 }, 90000,
                      "a frame reaches the output")
            if (data.stop)
                capture.camera.stop()
            if (loader)
                loader.active = false
            else
                capture.destroy()
            // The capture's destruction, deferred, and work on the heap after it.
            tryVerify(function () { return loader ? loader.item === null : true }, 90000)
            wait(0)
            for (let i = 0; i < 100; ++i)
                scratchComponent.createObject(top).destroy()
            wait(0)
        }
    }
}
