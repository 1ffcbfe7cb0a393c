import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The frame the top bar's tiles build on: its height follows the parent or a
// fixed base height, it stays centred in the parent, and a tile's own sizes
// replace its defaults.
Item {
    id: root
    width: 600
    height: 400

    Item {
        id: holder
        x: 20
        y: 10
        width: 300
        height: 80
    }

    Component {
        id: frameComponent
        TSMenuItem {}
    }

    TestCase {
        name: "TSMenuItem"
        when: windowShown

        function make(properties, parentItem) {
            return createTemporaryObject(frameComponent, parentItem === undefined ? holder : parentItem,
                                         properties || {})
        }

        // Centred to the whole pixel, as centring anchors place items.
        function verifyCentred(frame, what) {
            const exact = (frame.parent.height - frame.height) / 2
            verify(Math.abs(frame.y - exact) <= 0.5, (what || "") + " y " + frame.y + " for " + exact)
        }

        function cleanup() {
            holder.height = 80
            Globals.pixelScaleFactor = 1
        }

        function test_defaults() {
            const frame = make()
            compare(frame.width, 100)
            compare(frame.height, 80)
            compare(frame.useBaseHeight, false)
            compare(frame.baseHeight, 125)
            verify(Qt.colorEqual(frame.color, Colors.transparent))
            const spacer = findChild(frame, "spacer")
            compare(spacer.x, 0)
            compare(spacer.width, 1)
            compare(spacer.height, frame.height)
            verify(Qt.colorEqual(spacer.color, Colors.transparent))
            // Text zoom does not reach the frame.
            Globals.pixelScaleFactor = 1.5
            compare(frame.width, 100)
            compare(frame.height, 80)
        }

        // Each row starts from a parent 80 high, applies its steps in order
        // (p: parent's height, use: useBaseHeight, base: baseHeight) and
        // expects the height after each.
        function test_height_data() {
            return [
                {tag: "follows every change of the parent",
                 props: {}, steps: [{p: 120, h: 120}, {p: 30, h: 30}, {p: 0, h: 0}]},
                {tag: "base height whatever the parent",
                 props: {useBaseHeight: true}, start: 125, steps: [{p: 300, h: 125}, {p: 10, h: 125}]},
                {tag: "base height follows its later changes",
                 props: {useBaseHeight: true}, start: 125, steps: [{base: 60, h: 60}, {base: 200.5, h: 200.5}]},
                {tag: "base height ignored while not used",
                 props: {}, steps: [{base: 60, h: 80}, {base: 300, h: 80}]},
                {tag: "switched back, follows the parent at once",
                 props: {useBaseHeight: true, baseHeight: 40}, start: 40,
                 steps: [{use: false, h: 80}, {p: 150, h: 150}, {use: true, h: 40}]},
            ]
        }

        function test_height(data) {
            const frame = make(data.props)
            compare(frame.height, data.start === undefined ? 80 : data.start)
            for (const step of data.steps) {
                if (step.p !== undefined)
                    holder.height = step.p
                if (step.use !== undefined)
                    frame.useBaseHeight = step.use
                if (step.base !== undefined)
                    frame.baseHeight = step.base
                compare(frame.height, step.h, JSON.stringify(step))
                // Centred in the parent, whatever the two heights.
                verifyCentred(frame, JSON.stringify(step))
                compare(findChild(frame, "spacer").height, step.h)
            }
        }

        function test_withoutParent_data() {
            return [
                {tag: "parent's height", props: {}, alone: 0, placed: 80},
                {tag: "base height", props: {useBaseHeight: true}, alone: 125, placed: 125},
            ]
        }

        function test_withoutParent(data) {
            const frame = make(Object.assign({y: 7}, data.props), null)
            compare(frame.parent, null)
            compare(frame.height, data.alone)
            // No anchor: its own position stands.
            compare(frame.y, 7)
            frame.parent = holder
            compare(frame.height, data.placed)
            verifyCentred(frame)
            holder.height = 200
            verifyCentred(frame)
        }

        function test_derivedSizes_data() {
            return [
                {tag: "width", qml: "TSMenuItem { width: 70 }", width: 70, height: 80},
                {tag: "width from the zoom", qml: "TSMenuItem { width: 50 * Globals.pixelScaleFactor }",
                 zoom: 1.2, width: 60, height: 80},
                {tag: "height binding", qml: "TSMenuItem { height: parent ? parent.height / 2 : 0 }",
                 width: 100, height: 40, ownHeight: true},
                {tag: "fixed height", qml: "TSMenuItem { height: 33; useBaseHeight: true }", width: 100, height: 33,
                 ownHeight: true},
            ]
        }

        function test_derivedSizes(data) {
            if (data.zoom)
                Globals.pixelScaleFactor = data.zoom
            const frame = createTemporaryQmlObject("import QtQuick; import com.quennic.tessaro 1.0; " + data.qml,
                                                   holder)
            fuzzyCompare(frame.width, data.width, 1e-9)
            compare(frame.height, data.height)
            verifyCentred(frame)
            // A derived height rule keeps holding where the frame's own
            // would switch; without one, the frame's own rule still works.
            frame.useBaseHeight = !frame.useBaseHeight
            compare(frame.height, data.ownHeight ? data.height : 125)
            verifyCentred(frame)
        }

        function test_derivedLooks() {
            const frame = createTemporaryQmlObject(
                "import QtQuick; import com.quennic.tessaro 1.0; TSMenuItem { radius: 10; color: 'red' }", holder)
            compare(frame.radius, 10)
            verify(Qt.colorEqual(frame.color, "red"))
            verify(Qt.colorEqual(findChild(frame, "spacer").color, Colors.transparent))
        }

        function test_inRow() {
            // As in the top bar's currency list: centred in a row taller
            // than the tile.
            const row = createTemporaryQmlObject(
                "import QtQuick; import com.quennic.tessaro 1.0; Row { height: 90; " +
                "TSMenuItem { width: 70; height: 50 } TSMenuItem { width: 50 } }", root)
            compare(row.children[0].y, 20)
            compare(row.children[0].height, 50)
            compare(row.children[1].x, 70)
            compare(row.children[1].height, 90)
            compare(row.children[1].y, 0)
        }
    }
}
