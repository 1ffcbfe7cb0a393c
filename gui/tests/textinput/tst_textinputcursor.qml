import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The I-beam area: where it lies with and without a target, that it follows
// its target, and that it tracks the pointer with and without a button held.
Item {
    id: root
    width: 400
    height: 300

    HarnessCase {
        name: "TextInputCursor"
        when: windowShown

        // Two sibling targets and the area beside them, over a mouse area
        // that counts what falls through.
        function make(settings) {
            return createTemporaryQmlObject(
                "import QtQuick; import com.quennic.tessaro 1.0; Item { " +
                "  id: s; anchors.fill: parent; property int beneath: 0; " +
                "  property alias first: a; property alias second: b; property alias cursor: c; " +
                "  MouseArea { anchors.fill: parent; onClicked: ++s.beneath } " +
                "  Rectangle { id: a; x: 20; y: 30; width: 100; height: 40 } " +
                "  Rectangle { id: b; x: 200; y: 150; width: 60; height: 20 } " +
                "  TextInputCursor { id: c; " + (settings || "") + " } }", root)
        }

        function geometry(item) {
            return [item.x, item.y, item.width, item.height]
        }

        function init() {
            mouseMove(root, root.width - 2, root.height - 2)
        }

        function test_fixedSettings() {
            const c = make().cursor
            compare(c.target, null)
            compare(c.cursorShape, Qt.IBeamCursor)
            compare(c.hoverEnabled, true)
            compare(c.acceptedButtons, Qt.LeftButton)
        }

        function test_withoutTarget_data() {
            return [
                {tag: "unsized: covers nothing", settings: "", geometry: [0, 0, 0, 0]},
                {tag: "sized by the user: keeps its own geometry", settings: "x: 5; y: 6; width: 50; height: 20",
                 geometry: [5, 6, 50, 20]},
            ]
        }

        function test_withoutTarget(data) {
            const s = make(data.settings)
            compare(geometry(s.cursor), data.geometry)
            mouseMove(s.first, 50, 20)
            verify(!s.cursor.containsMouse)
        }

        function test_followsItsTarget() {
            const s = make("target: first")
            compare(geometry(s.cursor), [20, 30, 100, 40])
            s.first.x = 40
            s.first.height = 60
            compare(geometry(s.cursor), [40, 30, 100, 60])
            const spy = signalSpy.createObject(s, {target: s.cursor, signalName: "targetChanged"})
            s.cursor.target = s.second
            compare(spy.count, 1)
            compare(geometry(s.cursor), [200, 150, 60, 20])
            s.cursor.target = null
            // Released, it keeps the last geometry the anchors gave it.
            compare(geometry(s.cursor), [200, 150, 60, 20])
        }

        Component {
            id: signalSpy
            SignalSpy {}
        }

        function test_pointer_data() {
            return [
                {tag: "over the target", x: 50, y: 20, inside: true, held: false},
                {tag: "over the target, a button held", x: 50, y: 20, inside: true, held: true},
                {tag: "beside the target", x: 150, y: 20, inside: false, held: false},
            ]
        }

        function test_pointer(data) {
            const s = make("target: first")
            if (data.held) {
                mousePress(s.first, 5, 5)
                verify(s.cursor.pressed)
            }
            mouseMove(s.first, data.x, data.y)
            compare(s.cursor.containsMouse, data.inside)
            compare(s.cursor.cursorShape, Qt.IBeamCursor)
            if (data.held)
                mouseRelease(s.first, data.x, data.y)
            else
                click(s.first, data.x, data.y)
            // Like any mouse area, it takes the left button over its target.
            compare(s.beneath, data.inside ? 0 : 1)
        }
    }
}
