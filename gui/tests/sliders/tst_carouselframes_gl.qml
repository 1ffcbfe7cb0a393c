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

        function test_aFrameAStep() {
            const slider = createTemporaryObject(carouselComponent, root)
            verify(slider)
            const clock = findChild(slider, "stevec")
            const turn = findChild(slider, "turn")
            // Turned by hand only.
            clock.stop()
            verify(TestSupport.waitForFrame(slider))
            for (const page of [1, 2, 0]) {
                count(turn)
                clock.triggered()
                compare(findChild(slider, "pageIndicator").currentIndex, page)
                tryVerify(() => root.ended, 90000, "the turn to page " + page + " never ended")
                verify(root.frames <= turn.steps,
                       root.frames + " frames for a turn of " + turn.steps + " steps to page " + page)
            }
        }
    }
}
