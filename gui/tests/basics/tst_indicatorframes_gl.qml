import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The indicators of work going on draw only when their picture changes: the
// busy ring a step every 100 ms, the navigation entry's refresh icon a frame
// every 300 ms, the loading animation its four frames once. An animation
// running without end asks the window for a frame at every vsync instead:
// the window animates, polishes and synchronises each time (its
// afterAnimating), and draws it whole when anything is dirty, as a busy
// machine's renderer found it. Both are counted: the frames drawn and the
// rounds the window went through for them. Offscreen (the software
// renderer) and once more on a display with OpenGL, where the program draws.
Item {
    id: root
    width: 300
    height: 200

    property int frames: 0
    property int rounds: 0

    Connections {
        target: root.Window.window
        function onFrameSwapped() { root.frames++ }
        function onAfterAnimating() { root.rounds++ }
    }

    Component {
        id: ringComponent
        TSBusyIndicator { x: 20; y: 20; size: 48; isBusy: true; busyColor: "#ff8000" }
    }

    Component {
        id: entryComponent
        MenuItem {
            width: 200
            title: "Network"
            icon: "wifi4"
            animatedIcons: ["wifi1", "wifi2", "wifi3", "wifi4"]
            animated: true
        }
    }

    Component {
        id: loadingComponent
        TSLoadingAnimation { iconColor: "#40c0ff" }
    }

    TestCase {
        name: "IndicatorFrames"
        when: windowShown

        // Frames allowed beyond one a step: a step whose frame began just
        // before the count started, and one the window draws for itself.
        readonly property int allowance: 2

        // Counts the frames over at least a second of the indicator running,
        // the interval measured as it went: a loaded machine lengthens the
        // interval and with it the steps it may draw, never the other way.
        function countOverASecond() {
            const before = root.frames
            const roundsBefore = root.rounds
            const from = Date.now()
            tryVerify(function () { return Date.now() - from >= 1000 && root.frames > before }, 90000,
                      "no frame while the indicator ran")
            return {frames: root.frames - before, rounds: root.rounds - roundsBefore, ms: Date.now() - from}
        }

        function verifyStepsOnly(counted, stepMs, what) {
            const steps = Math.ceil(counted.ms / stepMs)
            const told = counted.frames + " frames and " + counted.rounds + " rounds in " + counted.ms + " ms, "
                       + steps + " steps"
            verify(counted.frames <= steps + allowance, what + ": " + told)
            verify(counted.rounds <= steps + allowance, what + ": " + told)
        }

        function test_busyRing() {
            const ring = createTemporaryObject(ringComponent, root)
            // Once faded in: the fade is a transition, drawn at every frame.
            tryCompare(ring, "opacity", 1, 90000)
            verifyStepsOnly(countOverASecond(), 100, "the busy ring")
            // Stopped, it hides; once its fade has ended it draws nothing more.
            ring.isBusy = false
            tryCompare(ring, "visible", false, 90000)
            tryCompare(ring, "opacity", 0, 90000)
            const rested = root.frames
            const roundsRested = root.rounds
            const from = Date.now()
            tryVerify(function () { return Date.now() - from >= 500 }, 90000)
            verify(root.frames - rested <= allowance, (root.frames - rested) + " frames after it stopped")
            verify(root.rounds - roundsRested <= allowance, (root.rounds - roundsRested) + " rounds after it stopped")
        }

        function test_refreshIcon() {
            const made = root.frames
            const entry = createTemporaryObject(entryComponent, root)
            const icon = findChild(entry, "ikona")
            // Counted from its first frame on: the entry's own first picture
            // is no step.
            tryVerify(function () { return root.frames > made }, 90000, "the entry was not drawn")
            let changes = 0
            icon.sourceChanged.connect(function () { changes++ })
            const counted = countOverASecond()
            verify(changes >= 1, "the icon did not change")
            verifyStepsOnly(counted, 300, "the refresh icon")
            // Off: the cycle is played out, then the plain icon stays.
            entry.animated = false
            tryCompare(findChild(entry, "ani"), "running", false, 90000)
            compare(String(icon.source).split("#")[0], "image://icons/wifi4")
        }

        function test_loadingAnimation() {
            const before = root.frames
            const roundsBefore = root.rounds
            const from = Date.now()
            const item = createTemporaryObject(loadingComponent, root)
            const logo = findChild(item, "logo")
            tryVerify(function () {
                return Date.now() - from >= 1000 && String(logo.source).indexOf("wifi4") >= 0
            }, 90000, "the loading animation did not reach its last frame")
            // Its first picture and three more, once.
            const drawn = root.frames - before
            const rounds = root.rounds - roundsBefore
            verify(drawn <= 4 + allowance, drawn + " frames for four pictures")
            verify(rounds <= 4 + allowance, rounds + " rounds for four pictures")
        }
    }
}
