import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// A turn of the carousel draws a frame for each of its steps and no more:
// every frame redraws the whole window, and a frame that shows nothing new
// (a pager's move of no length still running, or a step that leaves the
// pages where they were) only costs a software renderer its time. Counted
// here on the display with OpenGL, as tst_qml_xvfb runs it, and in the
// offscreen run.
Item {
    id: root
    width: 500
    height: 400

    // The frames since `count` began, up to the first one drawn once the
    // turn `watched` has taken its last step.
    property int frames: 0
    property QtObject watched: null
    property bool ended: false

    function count(turn) {
        root.frames = 0
        root.ended = false
        root.watched = turn
    }

    Connections {
        target: root.Window.window
        function onFrameSwapped() {
            if (!root.watched || root.ended)
                return
            root.frames++
            root.ended = root.watched.step === root.watched.steps
        }
    }

    Component {
        id: carouselComponent
        TSImageSlider {
            width: 400
            height: 300
            qoutes: [0, 1, 2].map(i => ({qoute: "Quote " + i, signature: "Author " + i,
                                        image: "qrc:/Common/Images/imagePlaceholder.png"}))
        }
    }

    TestCase {
        name: "CarouselFrames"
        when: windowShown

        // The processor draws the window in both runs (offscreen, Qt's
        // software adaptation; on the display, Mesa's llvmpipe): a turn takes
        // four steps there, once the window has drawn with the carousel in it.
        function test_stepsFollowTheRenderer() {
            const slider = createTemporaryObject(carouselComponent, root)
            verify(slider)
            tryCompare(findChild(slider, "rendererInfo"), "software", true, 90000)
            compare(findChild(slider, "turn").steps, 4)
            // A quarter of a second: the three steps after the first, 83 ms apart.
            compare(findChild(slider, "turning").interval, 83)
        }

        // Each count a turn may take, the renderer's and the other. Counted
        // from the second round, as at rest: the first shows each page for
        // the first time, and what its picture and text make then may take
        // a frame of its own.
        function test_aFrameAStep_data() {
            return [{tag: "eight steps", steps: 8}, {tag: "four steps", steps: 4}]
        }

        function test_aFrameAStep(data) {
            const slider = createTemporaryObject(carouselComponent, root)
            verify(slider)
            const clock = findChild(slider, "stevec")
            const turn = findChild(slider, "turn")
            // Turned by hand only.
            clock.stop()
            verify(TestSupport.waitForFrame(slider))
            turn.steps = data.steps
            for (const page of [1, 2, 0]) {
                clock.triggered()
                tryVerify(() => turn.step === data.steps, 90000, "the first turn to page " + page + " never ended")
            }
            verify(TestSupport.waitForFrame(slider))
            for (const page of [1, 2, 0]) {
                count(turn)
                clock.triggered()
                compare(findChild(slider, "pageIndicator").currentIndex, page)
                tryVerify(() => root.ended, 90000, "the turn to page " + page + " never ended")
                verify(root.frames <= data.steps,
                       root.frames + " frames for a turn of " + data.steps + " steps to page " + page)
            }
        }
    }
}
