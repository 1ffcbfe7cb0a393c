import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The interface's scroll bars on the views that use them: when a bar shows,
// where it lies, how its handle is laid out in its track, that it still
// scrolls its view, and the bar that stands beside a list.
Item {
    id: root
    width: 600
    height: 400

    // A 300 x 200 flickable at 10, 10 with both bars attached.
    Component {
        id: flickableComponent
        Flickable {
            x: 10
            y: 10
            width: 300
            height: 200
            contentWidth: 300
            contentHeight: 200
            ScrollBar.vertical: TSScrollBar {}
            ScrollBar.horizontal: TSScrollBarHorizontal {}
        }
    }

    // A list of rows 20 high, with a bar beside it.
    Component {
        id: externalComponent
        Item {
            anchors.fill: parent
            property alias list: list
            property alias bar: bar
            ListView {
                id: list
                x: 40
                y: 30
                width: 200
                height: 100
                model: 5
                delegate: Rectangle { width: 200; height: 20 }
            }
            TSScrollBarExternal {
                id: bar
                target: list
            }
        }
    }

    TestCase {
        name: "TSScrollBar"
        when: windowShown

        function init() {
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("dark"))
        }

        function makeFlickable(props) {
            return createTemporaryObject(flickableComponent, root, props || {})
        }

        // The bar shows exactly while the content is longer than the bar.
        function test_overflow_data() {
            return [
                {tag: "vertical: content as tall as the bar: hidden", bar: "vertical",
                 contentHeight: 200, on: false},
                {tag: "vertical: one pixel taller: shown", bar: "vertical", contentHeight: 201, on: true},
                {tag: "vertical: shorter content: hidden", bar: "vertical", contentHeight: 50, on: false},
                {tag: "vertical: no content: hidden", bar: "vertical", contentHeight: 0, on: false},
                {tag: "horizontal: content as wide as the bar: hidden", bar: "horizontal",
                 contentWidth: 300, on: false},
                {tag: "horizontal: one pixel wider: shown", bar: "horizontal", contentWidth: 301, on: true},
                // Each bar measures its own direction only.
                {tag: "vertical: wide content leaves it hidden", bar: "vertical", contentWidth: 900, on: false},
                {tag: "horizontal: tall content leaves it hidden", bar: "horizontal",
                 contentHeight: 900, on: false},
            ]
        }

        function test_overflow(data) {
            const f = makeFlickable({contentWidth: data.contentWidth || 300,
                                     contentHeight: data.contentHeight !== undefined ? data.contentHeight : 200})
            const bar = data.bar === "vertical" ? f.ScrollBar.vertical : f.ScrollBar.horizontal
            compare(bar.policy, data.on ? TSQuickScrollBar.AlwaysOn : TSQuickScrollBar.AlwaysOff)
            compare(bar.visible, data.on)
        }

        // The rule follows the content and the bar's own length.
        function test_overflowFollowsChanges() {
            const f = makeFlickable()
            const v = f.ScrollBar.vertical
            const h = f.ScrollBar.horizontal
            verify(!v.visible)
            f.contentHeight = 201
            verify(v.visible)
            f.height = 201
            compare(v.height, 201)
            verify(!v.visible)
            f.height = 150
            verify(v.visible)
            verify(!h.visible)
            f.contentWidth = 301
            verify(h.visible)
            f.width = 400
            verify(!h.visible)
        }

        function test_plainItemParent() {
            const holder = createTemporaryQmlObject(
                "import QtQuick; import com.quennic.tessaro 1.0; Item { width: 100; height: 100; " +
                "property alias v: v; property alias h: h; TSScrollBar { id: v } TSScrollBarHorizontal { id: h } }",
                root)
            compare(holder.v.policy, TSQuickScrollBar.AlwaysOff)
            verify(!holder.v.visible)
            compare(holder.h.policy, TSQuickScrollBar.AlwaysOff)
            verify(!holder.h.visible)
        }

        // A user's policy replaces the rule, and visibility follows it.
        function test_userPolicy_data() {
            return [
                {tag: "AlwaysOn over content that fits: shown", contentHeight: 100, policy: "AlwaysOn", visible: true},
                {tag: "AlwaysOff over content that overflows: hidden", contentHeight: 900, policy: "AlwaysOff",
                 visible: false},
                {tag: "AsNeeded over content that overflows: shown", contentHeight: 900, policy: "AsNeeded",
                 visible: true},
            ]
        }

        function test_userPolicy(data) {
            const f = createTemporaryQmlObject(
                "import QtQuick; import com.quennic.tessaro 1.0; Flickable { width: 300; height: 200; " +
                "contentHeight: " + data.contentHeight + "; " +
                "ScrollBar.vertical: TSScrollBar { policy: ScrollBar." + data.policy + " } }", root)
            compare(f.ScrollBar.vertical.visible, data.visible)
        }

        // Both bars lie inside the view along its edges, 5 thick; the handle
        // is 1 thick in the middle of the track and 2 away from its ends.
        function test_geometry_data() {
            return [
                {tag: "vertical", bar: "vertical", contentWidth: 300, contentHeight: 400,
                 x: 295, y: 0, width: 5, height: 200, handle: {x: 2, y: 2, width: 1, height: 98}},
                {tag: "horizontal", bar: "horizontal", contentWidth: 600, contentHeight: 200,
                 x: 0, y: 195, width: 300, height: 5, handle: {x: 2, y: 2, width: 148, height: 1}},
                // 0.04 of the 196 the padding leaves.
                {tag: "vertical, huge content: the handle keeps its shortest length", bar: "vertical",
                 contentWidth: 300, contentHeight: 100000,
                 x: 295, y: 0, width: 5, height: 200, handle: {x: 2, y: 2, width: 1, height: 7.84}},
                {tag: "horizontal, huge content: the handle keeps its shortest length", bar: "horizontal",
                 contentWidth: 100000, contentHeight: 200,
                 x: 0, y: 195, width: 300, height: 5, handle: {x: 2, y: 2, width: 11.84, height: 1}},
            ]
        }

        function test_geometry(data) {
            const f = makeFlickable({contentWidth: data.contentWidth, contentHeight: data.contentHeight})
            const bar = data.bar === "vertical" ? f.ScrollBar.vertical : f.ScrollBar.horizontal
            verify(bar.visible)
            compare(bar.parent, f)
            compare(bar.x, data.x)
            compare(bar.y, data.y)
            compare(bar.width, data.width)
            compare(bar.height, data.height)
            compare(bar.padding, 2)
            const handle = bar.contentItem
            fuzzyCompare(handle.x, data.handle.x, 0.001)
            fuzzyCompare(handle.y, data.handle.y, 0.001)
            fuzzyCompare(handle.width, data.handle.width, 0.001)
            fuzzyCompare(handle.height, data.handle.height, 0.001)
            // The track fills the bar.
            compare(bar.background.x, 0)
            compare(bar.background.y, 0)
            compare(bar.background.width, bar.width)
            compare(bar.background.height, bar.height)
            compare(bar.background.radius, 2.5)
            compare(handle.radius, 0.5)

            // Anchored: the bars follow the view's size.
            f.width = 250
            f.height = 150
            if (data.bar === "vertical") {
                compare(bar.x, 245)
                compare(bar.height, 150)
            } else {
                compare(bar.y, 145)
                compare(bar.width, 250)
            }
        }

        // Handle, track and opacity do not change with the bar's state.
        function test_look_data() {
            return [
                {tag: "vertical", bar: "vertical", opacity: 0.8},
                {tag: "horizontal", bar: "horizontal", opacity: 1},
            ]
        }

        function test_look(data) {
            const f = makeFlickable({contentWidth: 900, contentHeight: 900})
            const bar = data.bar === "vertical" ? f.ScrollBar.vertical : f.ScrollBar.horizontal
            const handle = bar.contentItem
            function same() {
                verify(Qt.colorEqual(handle.color, Colors.scrollBar))
                verify(Qt.colorEqual(bar.background.color, Colors.scrollBarBGColor))
                compare(handle.opacity, 1)
                compare(bar.opacity, data.opacity)
                compare(data.bar === "vertical" ? handle.width : handle.height, 1)
            }
            same()
            compare(bar.active, true)
            verify(Qt.colorEqual(bar.palette.window, "transparent"))
            bar.active = false
            same()
            verify(bar.visible)
            const centre = bar.mapToItem(root, bar.width / 2, 3)
            mouseMove(root, centre.x, centre.y)
            tryCompare(bar, "hovered", true, 90000)
            same()
            mousePress(root, centre.x, centre.y)
            verify(bar.pressed)
            same()
            mouseRelease(root, centre.x, centre.y)
            mouseMove(root, 590, 390)
            // The colours come from the theme in force.
            verify(TSThemes.selectKey("light"))
            same()
        }

        // The bar still scrolls its view: dragging the handle, pressing the
        // track beyond it, and the view's scrolling moves the handle back.
        function test_scrolls() {
            const f = makeFlickable({contentHeight: 400})
            const bar = f.ScrollBar.vertical
            compare(bar.size, 0.5)
            const start = bar.mapToItem(root, 2, 20)
            mousePress(root, start.x, start.y)
            mouseMove(root, start.x, start.y + 30)
            mouseMove(root, start.x, start.y + 50)
            mouseRelease(root, start.x, start.y + 50)
            verify(f.contentY > 0, "dragging moved the content: " + f.contentY)
            f.contentY = 0
            compare(bar.position, 0)
            f.contentY = 200
            compare(bar.position, 0.5)
            f.contentY = 0
            bar.increase()
            verify(f.contentY > 0)
        }

        function test_external() {
            const holder = createTemporaryObject(externalComponent, root)
            const list = holder.list
            const bar = holder.bar
            compare(list.ScrollBar.vertical, bar)
            compare(bar.orientation, Qt.Vertical)
            // Just right of the list, level with its top.
            compare(bar.x, 240)
            compare(bar.y, 30)
            compare(bar.opacity, 0.2)
            compare(bar.active, true)
            // Five rows of 20 in a list 100 high: they fit.
            compare(bar.policy, TSQuickScrollBar.AlwaysOff)
            list.model = 6
            tryCompare(bar, "policy", TSQuickScrollBar.AlwaysOn, 90000)
            list.height = 120
            compare(bar.policy, TSQuickScrollBar.AlwaysOff)
            list.height = 60
            compare(bar.policy, TSQuickScrollBar.AlwaysOn)
            // The list sets the handle's share and position.
            compare(bar.size, 0.5)
            list.contentY = 60
            compare(bar.position, 0.5)
            list.x = 10
            compare(bar.x, 210)
        }

        // Without a list the bar reports each failing use of it and stays
        // the control's own, attached to nothing.
        function test_externalWithoutTarget() {
            ignoreWarning(new RegExp("TSScrollBarExternal.qml:\\d+: TypeError: Cannot read property 'contentHeight' of null"))
            ignoreWarning(new RegExp("TSScrollBarExternal.qml:\\d+: TypeError: Cannot read property 'top' of null"))
            ignoreWarning(new RegExp("TSScrollBarExternal.qml:\\d+: TypeError: Cannot read property 'right' of null"))
            ignoreWarning(new RegExp("TSScrollBarExternal.qml:\\d+: TypeError: Cannot read property 'ScrollBar' of null"))
            const bar = createTemporaryQmlObject(
                "import QtQuick; import com.quennic.tessaro 1.0; TSScrollBarExternal {}", root)
            compare(bar.policy, TSQuickScrollBar.AsNeeded)
        }
    }
}
