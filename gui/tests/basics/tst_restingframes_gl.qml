import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// A window at rest draws no frames. A live capture that is also recursive
// is drawn anew every frame, changed or not: every gradient panel, masked
// picture and inner shadow on screen kept the window drawing without end,
// a core of the machine's (or its GPU) for nothing. A mask inside its own
// source still gets the second texture that drawing into its own input
// needs. The effects draw only with OpenGL (run this file on a display, as
// tst_qml_xvfb runs the pictures); the software renderer draws none.
Item {
    id: root
    width: 400
    height: 300

    property int frames: 0
    property real lastFrameAt: 0

    Connections {
        target: root.Window.window
        function onFrameSwapped() {
            root.frames++
            root.lastFrameAt = Date.now()
        }
    }

    Component {
        id: panelComponent
        TSRectangleLinearGradient { x: 20; y: 20; width: 200; height: 150; baseId: "resting" }
    }

    Component {
        id: maskComponent
        Item {
            width: 200
            height: 150
            Rectangle { id: picture; width: 200; height: 150; color: "#2040c0" }
            Rectangle { id: shape; width: 200; height: 150; radius: 30 }
            TSOpacityMask { anchors.fill: picture; source: picture; maskSource: shape }
        }
    }

    Component {
        id: shadowComponent
        Item {
            x: 40
            y: 40
            width: 140
            height: 100
            Rectangle { id: field; width: 140; height: 100; radius: 10; color: "#2040c0" }
            InputShadow { source: field; cached: false }
        }
    }

    // The mask drawn inside the item it captures.
    Component {
        id: loopComponent
        Rectangle {
            property alias mask: mask
            width: 200
            height: 150
            color: "#2040c0"
            Rectangle { id: shape; width: 200; height: 150; radius: 30 }
            TSOpacityMask { id: mask; anchors.fill: parent; source: parent; maskSource: shape }
        }
    }

    TestCase {
        name: "RestingFrames"
        when: windowShown

        // Frames drawn in `ms` milliseconds.
        function framesIn(ms) {
            const before = root.frames
            wait(ms)
            return root.frames - before
        }

        function test_noFramesAtRest_data() {
            return [
                {tag: "gradient panel", component: panelComponent},
                {tag: "masked picture", component: maskComponent},
                {tag: "inner shadow", component: shadowComponent},
            ]
        }

        function test_noFramesAtRest(data) {
            if (GraphicsInfo.api === GraphicsInfo.Software)
                skip("the software renderer draws no effects")
            const item = createTemporaryObject(data.component, root)
            verify(item)
            // Drawn once it shows (a frame or a few while its captures and
            // shaders are made), then at rest: a second without a frame, and
            // none in the second after. A loaded machine draws the last of
            // those frames late, after a quiet second, so the quiet is
            // looked for anew a few times; a window that draws without end
            // never gives it. The wait reads the last frame's time, a state:
            // tryVerify checks its condition once more when it ends, and a
            // count over a span of its own would be counted again there,
            // over a later span.
            tryVerify(function () { return root.frames > 0 }, 90000)
            let rested = false
            for (let attempt = 0; attempt < 5 && !rested; ++attempt) {
                tryVerify(function () { return Date.now() - root.lastFrameAt >= 1000 }, 90000,
                          "the window never came to rest")
                rested = framesIn(1000) === 0
            }
            verify(rested, "the window kept drawing at rest")
        }

        function test_maskInsideItsSource() {
            const item = createTemporaryObject(loopComponent, root)
            verify(item.mask.sourceHoldsMask)
            verify(!item.mask.maskHoldsMask)
        }
    }
}
