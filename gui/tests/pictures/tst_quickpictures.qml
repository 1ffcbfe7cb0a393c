import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// A gallery of the program's controls and its busy indicator, probed at a few
// pixels. The controls are Qt's unstyled templates, so the gallery gives them
// plain rectangles to draw; what the pictures show is the program's part:
// the paddings, the tool tip, the ring and its lit circles. Run once more on
// Xvfb (tst_qml_xvfb); with TS_SHOT_DIR set the pictures are kept as PNGs.
Item {
    id: root
    width: 640
    height: 400

    readonly property color ink: "#2a7de1"
    readonly property color paper: "#dddddd"

    Rectangle {
        anchors.fill: parent
        color: "white"
    }

    TSQuickBusyIndicator {
        id: ring
        x: 20
        y: 20
        width: 96
        height: 96
        running: true
        pen: "#404040"
        fill: root.ink
    }

    Item {
        id: popupPlace
        x: 160
        y: 20
        TSQuickPopup {
            id: popup
            width: 200
            height: 120
            closePolicy: TSQuickPopup.NoAutoClose
            background: Rectangle { color: root.paper }
            contentItem: Rectangle { color: root.ink }
        }
    }

    TSQuickSlider {
        id: slider
        x: 160
        y: 170
        width: 200
        height: 40
        value: 0.5
        background: Rectangle { color: root.paper }
        handle: Rectangle {
            x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
            y: slider.topPadding + (slider.availableHeight - height) / 2
            width: 20
            height: 20
            radius: 10
            color: root.ink
        }
    }

    TSQuickSwitch {
        id: toggle
        x: 400
        y: 20
        width: 60
        height: 30
        checked: true
        indicator: Rectangle {
            anchors.fill: parent
            radius: 15
            color: toggle.checked ? root.ink : root.paper
            Rectangle {
                x: toggle.checked ? parent.width - width - 3 : 3
                y: 3
                width: 24
                height: 24
                radius: 12
                color: "white"
            }
        }
    }

    TSQuickTextField {
        id: field
        x: 400
        y: 80
        width: 200
        height: 36
        leftPadding: 8
        text: "Tessaro"
        font.pixelSize: 18
        color: "black"
        background: Rectangle { color: root.paper; border.color: root.ink }
    }

    Item {
        id: tipOwner
        x: 400
        y: 170
        width: 100
        height: 30
        TSQuickToolTip {
            id: tip
            text: "A tool tip"
            y: 40
            padding: 6
            // The unstyled template has no size of its own.
            implicitWidth: contentWidth + leftPadding + rightPadding
            implicitHeight: contentHeight + topPadding + bottomPadding
            background: Rectangle { color: "#333333"; radius: 3 }
            contentItem: Text { text: tip.text; color: "white"; font.pixelSize: 16 }
        }
    }

    GalleryCase {
        name: "QuickPictures"

        function same(image, x, y, colour) {
            return Qt.colorEqual(image.pixel(x, y), colour)
        }

        // Circle i's centre in the 96 x 96 ring: 48 + 40 (sin a, -cos a).
        function centre(i) {
            var a = i * 36 * Math.PI / 180
            return Qt.point(Math.round(48 + 40 * Math.sin(a)), Math.round(48 - 40 * Math.cos(a)))
        }

        function litCircles(image) {
            var lit = []
            for (var i = 0; i < 10; ++i) {
                var c = centre(i)
                if (same(image, c.x, c.y, root.ink))
                    lit.push(i)
            }
            return lit
        }

        function test_ring_data() {
            return [
                { tag: "lighting", want: function(lit) { return lit.length > 0 && lit.length < 10 && lit[0] === 0 } },
                { tag: "all lit", want: function(lit) { return lit.length === 10 } },
                { tag: "going dark", want: function(lit) { return lit.length > 0 && lit[0] !== 0 } },
            ]
        }

        function test_ring(data) {
            // tryVerify asks once more after success: keep the first match.
            var image = null
            tryVerify(function() {
                if (image === null) {
                    var grabbed = grabImage(ring)
                    if (data.want(litCircles(grabbed)))
                        image = grabbed
                }
                return image !== null
            }, 90000, "ring phase not seen")
            // Lit circles come in order: a lit run from the first or up to
            // the last circle, never gaps.
            var lit = litCircles(image)
            for (var k = 1; k < lit.length; ++k)
                compare(lit[k], lit[k - 1] + 1)
            // The ring's middle and corners stay empty.
            verify(same(image, 48, 48, "white"))
            verify(same(image, 2, 2, "white"))
            keep(image, "ring-" + data.tag.replace(" ", "-"))
        }

        function test_controls() {
            popup.open()
            tryCompare(popup, "opened", true, 90000)
            tip.open()
            tryCompare(tip, "opened", true, 90000)
            var image = grabImage(root)
            // Kept before the probes, so a failing probe can be looked at.
            keep(image, "controls")
            // Popup at (160, 20), 200 x 120: paper for 12 pixels, then ink.
            verify(same(image, 160 + 6, 20 + 6, root.paper))
            verify(same(image, 160 + 13, 20 + 13, root.ink))
            verify(same(image, 160 + 200 - 6, 20 + 60, root.paper))
            verify(same(image, 160 + 200 - 13, 20 + 60, root.ink))
            // Slider: 6 pixels of padding each side, the handle halfway
            // along the rest: x = 6 + 0.5 * (188 - 20) = 90, centre 100.
            verify(same(image, 160 + 100, 170 + 20, root.ink))
            verify(same(image, 160 + 88, 170 + 20, root.paper))
            verify(same(image, 160 + 112, 170 + 20, root.paper))
            // The switch is on.
            verify(same(image, 400 + 5, 20 + 15, root.ink))
            // The tool tip's dark box below its owner.
            verify(same(image, 400 + 2, 170 + 42, "#333333"))
        }
    }
}
