import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The settings import page's scanner on the platform's camera objects, on a
// machine without a camera: the camera view starts with the platform's
// empty default camera, which counts as no camera, the note about
// connecting a webcam shows, and the view goes with the scanner. (Named to
// run after tst_quickmultimedia, which expects the sound client's one
// warning of the process.)
Item {
    id: top
    width: 1000
    height: 700

    Component {
        id: importComponent
        TSImportSettings {}
    }

    TestCase {
        name: "ImportCamera"
        when: windowShown

        function test_noCameraOnThePlatform() {
            // The runner's sound client finds no server (tst_qml.cpp); the
            // multimedia back end says so once a process.
            const pulse = /^PulseAudioService: pa_context_connect\(\) failed$/
            if (!TestSupport.warnings().some(function (w) { return pulse.test(w) }))
                ignoreWarning(pulse)
            const page = createTemporaryObject(importComponent, top)
            page.page = 4
            tryVerify(function () { return page.camLoader.item !== null }, 90000)
            const view = page.camLoader.item
            verify(!page.cameraExists)
            verify(findChild(page, "noCameraText").visible)
            verify(!findChild(page, "desna").visible)
            verify(!view.cameraChosen)
            verify(view.capture.camera !== null)
            // Closed once the test picture shows: closed while its first frame is
            // on its way, Qt 6.4's video sink waits a second for the interface
            // thread, which waits for the stopping pipeline, and warns.
            tryVerify(function () { return view.capture.output.sourceRect.width > 0 }, 90000)
            page.page = 0
            compare(page.camLoader.item, null)
        }
    }
}
