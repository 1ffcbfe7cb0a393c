import QtQuick
import QtTest
import Qt5Compat.GraphicalEffects
import com.quennic.tessaro 1.0

// TSOpacityMask draws with a shader of the program's own; Qt5Compat's
// OpacityMask, which the interface used before, is the reference: each row
// masks the same picture (a gradient with a translucent band) by the same
// soft-edged shape with the effect and with TSOpacityMask side by side, kept
// and inverted, at full and at half opacity, and the two pictures must be
// the same to a level in any channel. Masks draw only with OpenGL:
// offscreen the rows skip, tst_qml_xvfb runs them.
Item {
    id: root
    width: 600
    height: 300

    Component {
        id: pairComponent
        Row {
            id: pair
            property var row
            property alias reference: reference
            property alias ours: ours
            spacing: 20

            Rectangle {
                id: reference
                width: 160
                height: 160
                color: "white"
                Item {
                    anchors.fill: parent
                    opacity: pair.row.opacity
                    Rectangle {
                        id: refPicture
                        anchors.fill: parent
                        visible: false
                        gradient: Gradient {
                            GradientStop { position: 0; color: "#ff2040c0" }
                            GradientStop { position: 0.5; color: "#8000c000" }
                            GradientStop { position: 1; color: "#ffc02040" }
                        }
                    }
                    Rectangle {
                        id: refShape
                        anchors.fill: parent
                        anchors.margins: 12
                        visible: false
                        radius: 50
                        antialiasing: true
                        color: "#c0ff0000"
                    }
                    ShaderEffectSource { id: refPictureTex; sourceItem: refPicture; hideSource: true; width: 0; height: 0 }
                    ShaderEffectSource { id: refShapeTex; sourceItem: refShape; hideSource: true; width: 0; height: 0 }
                    OpacityMask {
                        anchors.fill: parent
                        source: refPictureTex
                        maskSource: refShapeTex
                        invert: pair.row.inverted
                    }
                }
            }

            Rectangle {
                id: ours
                width: 160
                height: 160
                color: "white"
                Item {
                    anchors.fill: parent
                    opacity: pair.row.opacity
                    Rectangle {
                        id: ourPicture
                        anchors.fill: parent
                        gradient: Gradient {
                            GradientStop { position: 0; color: "#ff2040c0" }
                            GradientStop { position: 0.5; color: "#8000c000" }
                            GradientStop { position: 1; color: "#ffc02040" }
                        }
                    }
                    Rectangle {
                        id: ourShape
                        anchors.fill: parent
                        anchors.margins: 12
                        radius: 50
                        antialiasing: true
                        color: "#c0ff0000"
                    }
                    TSOpacityMask {
                        anchors.fill: parent
                        source: ourPicture
                        maskSource: ourShape
                        inverted: pair.row.inverted
                    }
                }
            }
        }
    }

    TestCase {
        name: "OpacityMask"
        when: windowShown

        function test_looksAsTheEffect_data() {
            return [
                {tag: "kept", inverted: false, opacity: 1},
                {tag: "inverted", inverted: true, opacity: 1},
                {tag: "kept, half opacity", inverted: false, opacity: 0.5},
                {tag: "inverted, half opacity", inverted: true, opacity: 0.5},
            ]
        }

        function test_looksAsTheEffect(data) {
            if (GraphicsInfo.api === GraphicsInfo.Software)
                skip("the software renderer draws no masks")
            const pair = createTemporaryObject(pairComponent, root, {row: data})
            verify(pair)
            verify(TestSupport.waitForFrame(pair.ours))
            const reference = grabImage(pair.reference)
            const ours = grabImage(pair.ours)
            compare(ours.width, reference.width)
            let worst = 0, at = "", drawn = 0
            for (let y = 0; y < reference.height; y += 1) {
                for (let x = 0; x < reference.width; x += 1) {
                    const p = reference.pixel(x, y), q = ours.pixel(x, y)
                    const d = Math.max(Math.abs(p.r - q.r), Math.abs(p.g - q.g), Math.abs(p.b - q.b)) * 255
                    if (d > worst) {
                        worst = d
                        at = x + "," + y
                    }
                    if (p.r < 0.99 || p.g < 0.99 || p.b < 0.99)
                        drawn += 1
                }
            }
            // The reference drew, and masked: its corner (outside the
            // shape) and its middle (inside) differ.
            verify(drawn > 500, "the reference drew " + drawn + " pixels")
            const corner = reference.pixel(3, 3), middle = reference.pixel(80, 80)
            verify(Math.abs(corner.r - middle.r) + Math.abs(corner.g - middle.g) + Math.abs(corner.b - middle.b) > 0.2,
                   "the reference masked nothing")
            verify(worst <= 1, "differs by " + worst + " at " + at)
        }
    }
}
