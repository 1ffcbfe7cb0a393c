import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The click and tap areas: which clicks they take or hand on, the cursor they
// show, and the rectangle they cover.
Item {
    id: root
    width: 400
    height: 300

    HarnessCase {
        name: "ClickHelpers"
        when: windowShown

        // A 100 x 100 stack: a counting mouse area beneath, the area under
        // test above it. `top` counts the upper area's clicks.
        function stack(upper) {
            return createTemporaryQmlObject(
                "import QtQuick; import com.quennic.tessaro 1.0; Item { " +
                "  id: s; x: 50; y: 50; width: 100; height: 100; " +
                "  property int upperClicks: 0; property int beneath: 0; " +
                
                "  MouseArea { anchors.fill: parent; onClicked: ++s.beneath } " +
                "  Item { id: holder; anchors.fill: parent; " + upper + " } }", root)
        }

        function test_clickPassing_data() {
            return [
                {tag: "clickable without a handler hands the click on",
                 upper: "MakeClickable {}", top: 0, beneath: 1},
                {tag: "clickable with a handler keeps it",
                 upper: "MakeClickable { onClicked: ++s.upperClicks }", top: 1, beneath: 0},
                {tag: "clickable whose handler refuses hands it on",
                 upper: "MakeClickable { onClicked: (mouse) => { ++s.upperClicks; mouse.accepted = false } }",
                 top: 1, beneath: 1},
                {tag: "disabled clickable takes nothing",
                 upper: "MakeClickable { enabled: false; onClicked: ++s.upperClicks }", top: 0, beneath: 1},
                {tag: "clickable told not to hand on",
                 upper: "MakeClickable { propagateComposedEvents: false }", top: 0, beneath: 0},
                {tag: "tap without a handler keeps it",
                 upper: "MakeTap {}", top: 0, beneath: 0},
                {tag: "tap with a handler keeps it",
                 upper: "MakeTap { onClicked: ++s.upperClicks }", top: 1, beneath: 0},
                {tag: "tap whose handler refuses keeps it",
                 upper: "MakeTap { onClicked: (mouse) => { ++s.upperClicks; mouse.accepted = false } }",
                 top: 1, beneath: 0},
                {tag: "disabled indicator takes no pointer input",
                 upper: "DisabledIndicatorMaskable { maskSource: parent; z: 5 }", top: 0, beneath: 1},
            ]
        }

        function test_clickPassing(data) {
            const s = stack(data.upper)
            click(s, 50, 50)
            compare(s.upperClicks, data.top, "upper")
            compare(s.beneath, data.beneath, "beneath")
        }

        function test_doubleClickPassing() {
            const s = stack("MakeClickable { onClicked: ++s.upperClicks }")
            const beneath = createTemporaryQmlObject(
                "import QtQuick; MouseArea { anchors.fill: parent; z: -1; property int doubles: 0; " +
                "onDoubleClicked: ++doubles }", s)
            mouseDoubleClickSequence(s, 50, 50)
            compare(s.upperClicks, 1)
            compare(beneath.doubles, 1)
        }

        function test_cursorFollowsHoverAndEnabled() {
            const s = stack("MakeClickable { objectName: 'area' }")
            const area = findChild(s, "area")
            mouseMove(s, 150, 150)
            compare(area.cursorShape, Qt.ArrowCursor)
            mouseMove(s, 50, 50)
            verify(area.containsMouse)
            compare(area.cursorShape, Qt.PointingHandCursor)
            // Disabled under a resting pointer: the arrow without a move.
            area.enabled = false
            compare(area.cursorShape, Qt.ArrowCursor)
            area.enabled = true
            mouseMove(s, 51, 51)
            compare(area.cursorShape, Qt.PointingHandCursor)
            mouseMove(s, 150, 150)
            compare(area.cursorShape, Qt.ArrowCursor)
        }

        function test_cursorWithoutHover_data() {
            return [
                {tag: "clickable with hover off", upper: "MakeClickable { objectName: 'area'; hoverEnabled: false }",
                 pressedCursor: Qt.PointingHandCursor},
                {tag: "tap", upper: "MakeTap { objectName: 'area' }", pressedCursor: Qt.ArrowCursor},
            ]
        }

        function test_cursorWithoutHover(data) {
            const s = stack(data.upper)
            const area = findChild(s, "area")
            mouseMove(s, 50, 50)
            verify(!area.containsMouse)
            compare(area.cursorShape, Qt.ArrowCursor)
            mousePress(s, 50, 50)
            verify(area.containsMouse)
            compare(area.cursorShape, data.pressedCursor)
            mouseRelease(s, 50, 50)
            verify(!area.containsMouse)
            compare(area.cursorShape, Qt.ArrowCursor)
        }

        function test_callerCursorWins() {
            const s = stack("MakeClickable { objectName: 'area'; cursorShape: Qt.ForbiddenCursor }")
            const area = findChild(s, "area")
            mouseMove(s, 50, 50)
            compare(area.cursorShape, Qt.ForbiddenCursor)
        }

        function test_geometry_data() {
            return [
                {tag: "clickable covers its parent", qml: "MakeClickable {}", margins: 0},
                {tag: "tap covers its parent", qml: "MakeTap {}", margins: 0},
                {tag: "margins -10 widen a 16-px icon to 36", qml: "MakeClickable { anchors.margins: -10 }",
                 margins: -10},
                {tag: "positive margins shrink", qml: "MakeClickable { anchors.margins: 4 }", margins: 4},
                {tag: "disabled indicator covers its source",
                 qml: "DisabledIndicatorMaskable { maskSource: parent }", margins: 0},
            ]
        }

        function test_geometry(data) {
            const icon = createTemporaryQmlObject("import QtQuick; Item { x: 100; y: 100; width: 16; height: 16 }",
                                                  root)
            const area = createTemporaryQmlObject("import com.quennic.tessaro 1.0; " + data.qml, icon)
            compare(area.x, data.margins)
            compare(area.y, data.margins)
            compare(area.width, 16 - 2 * data.margins)
            compare(area.height, 16 - 2 * data.margins)
            // It follows the covered item's size.
            icon.width = 40
            compare(area.width, 40 - 2 * data.margins)
        }

        function test_widenedAreaTakesClicksBesideTheIcon() {
            const icon = createTemporaryQmlObject(
                "import QtQuick; import com.quennic.tessaro 1.0; Item { x: 100; y: 100; width: 16; height: 16; " +
                "property int clicks: 0; MakeClickable { anchors.margins: -10; onClicked: ++parent.clicks } }", root)
            click(icon, -8, -8)
            click(icon, 16 + 8, 16 + 8)
            compare(icon.clicks, 2)
            click(icon, -12, 8)
            compare(icon.clicks, 2)
        }

        function test_target() {
            const s = createTemporaryQmlObject(
                "import QtQuick; import com.quennic.tessaro 1.0; Item { width: 300; height: 200; " +
                "  property alias area: area; property alias other: other; property int clicks: 0; " +
                "  Item { id: other; x: 150; y: 20; width: 30; height: 40 } " +
                "  MakeClickable { id: area; onClicked: ++parent.clicks } }", root)
            compare(s.area.width, 300)
            s.area.target = s.other
            compare([s.area.x, s.area.y, s.area.width, s.area.height], [150, 20, 30, 40])
            click(s, 160, 30)
            click(s, 10, 10)
            compare(s.clicks, 1)
            // No target: no anchors and no size, so nothing reaches it.
            s.area.target = null
            compare(s.area.width, 0)
            compare(s.area.height, 0)
            click(s, 160, 30)
            click(s, 0, 0)
            compare(s.clicks, 1)
        }

        function test_nullTargetFromTheStart() {
            const area = createTemporaryQmlObject(
                "import com.quennic.tessaro 1.0; MakeTap { target: null }", root)
            compare(area.width, 0)
            compare(area.height, 0)
        }

        function test_callerFillReplacesTarget() {
            const s = createTemporaryQmlObject(
                "import QtQuick; import com.quennic.tessaro 1.0; Item { width: 300; height: 200; " +
                "  property alias area: area; property alias other: other; " +
                "  Item { id: other; x: 150; y: 20; width: 30; height: 40 } " +
                "  MakeClickable { id: area; anchors.fill: parent } }", root)
            s.area.target = s.other
            compare(s.area.width, 300)
            compare(s.area.x, 0)
        }
    }
}
