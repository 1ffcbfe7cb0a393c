import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The program's controls style: QML that takes ScrollBar and ScrollView from
// Qt's controls gets the style's thin bars and a view whose bars stand
// outside it, the module's own ScrollBar is the same, and every other control
// still comes from Qt's Basic style. The objects are made from QML that
// imports Qt's controls and not the module, as any QML of the program may.
Item {
    id: root
    width: 700
    height: 500

    TestCase {
        name: "TSStyle"
        when: windowShown

        function init() {
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("dark"))
        }

        function controls(qml) {
            return createTemporaryQmlObject("import QtQuick; import QtQuick.Controls; " + qml, root)
        }

        // A list of rows 20 high with a plain bar attached; minimumSize is
        // the bar's thickness over its length.
        function test_listBar_data() {
            return [
                {tag: "vertical: 5 wide and 200 high gives 0.025", orientation: "Vertical", rows: 1000,
                 width: 300, height: 200, x: 295, y: 0, barWidth: 5, barHeight: 200, minimumSize: 0.025,
                 handle: {width: 5, height: 5}},
                {tag: "horizontal: 400 wide and 5 high gives 0.0125", orientation: "Horizontal", rows: 2000,
                 width: 400, height: 100, x: 0, y: 95, barWidth: 400, barHeight: 5, minimumSize: 0.0125,
                 handle: {width: 5, height: 5}},
                {tag: "vertical, half the rows visible: the handle is half the bar", orientation: "Vertical",
                 rows: 20, width: 300, height: 200, x: 295, y: 0, barWidth: 5, barHeight: 200, minimumSize: 0.025,
                 handle: {width: 5, height: 100}},
            ]
        }

        function test_listBar(data) {
            const attached = data.orientation.toLowerCase()
            const list = controls(
                "ListView { width: " + data.width + "; height: " + data.height + "; " +
                "orientation: ListView." + data.orientation + "; model: " + data.rows + "; " +
                "delegate: Rectangle { width: 20; height: 20 } " +
                "ScrollBar." + attached + ": ScrollBar {} }")
            const bar = list.ScrollBar[attached]
            verify(bar)
            compare(bar.padding, 0)
            compare(bar.implicitWidth, 5)
            compare(bar.implicitHeight, 5)
            compare(bar.x, data.x)
            compare(bar.y, data.y)
            compare(bar.width, data.barWidth)
            compare(bar.height, data.barHeight)
            compare(bar.minimumSize, data.minimumSize)
            verify(bar.visible)
            const handle = bar.contentItem
            fuzzyCompare(handle.width, data.handle.width, 0.001)
            fuzzyCompare(handle.height, data.handle.height, 0.001)
            compare(handle.radius, handle.width / 2)
            compare(handle.opacity, 0.75)
            verify(Qt.colorEqual(handle.color, Colors.scrollBar))
            verify(Qt.colorEqual(bar.background.color, Colors.scrollBarBGColor))
            compare(bar.background.radius, bar.background.width / 2)
            verify(Qt.colorEqual(bar.palette.window, "transparent"))
            // The ratio follows the bar's length.
            if (attached === "vertical") {
                list.height = 100
                compare(bar.minimumSize, 0.05)
            } else {
                list.width = 200
                compare(bar.minimumSize, 0.025)
            }
        }

        // The bar does not fade: an idle bar keeps its handle.
        function test_noFade() {
            const list = controls(
                "ListView { width: 300; height: 200; model: 100; delegate: Rectangle { width: 20; height: 20 } " +
                "ScrollBar.vertical: ScrollBar {} }")
            const bar = list.ScrollBar.vertical
            list.contentY = 100
            list.contentY = 0
            compare(bar.contentItem.opacity, 0.75)
            const marker = createTemporaryQmlObject(
                "import QtQuick; Timer { interval: 800; running: true; property bool done: false; " +
                "  onTriggered: done = true }", root)
            tryCompare(marker, "done", true, 90000)
            compare(bar.contentItem.opacity, 0.75)
            verify(bar.visible)
        }

        function test_policy_data() {
            return [
                {tag: "AlwaysOff: hidden", policy: "AlwaysOff", visible: false},
                {tag: "AlwaysOn: shown", policy: "AlwaysOn", visible: true},
                {tag: "default (AsNeeded): shown", policy: "", visible: true},
            ]
        }

        function test_policy(data) {
            const bar = controls("ScrollBar { " + (data.policy ? "policy: ScrollBar." + data.policy : "") + " }")
            compare(bar.visible, data.visible)
            // Also over a list whose rows would overflow it.
            const list = controls(
                "ListView { width: 300; height: 200; model: 100; delegate: Rectangle { width: 20; height: 20 } " +
                "ScrollBar.vertical: ScrollBar { " + (data.policy ? "policy: ScrollBar." + data.policy : "") + " } }")
            compare(list.ScrollBar.vertical.visible, data.visible)
        }

        // The module's ScrollBar and ScrollView are the style's.
        function test_moduleNames() {
            const bar = createTemporaryQmlObject("import com.quennic.tessaro 1.0; ScrollBar {}", root)
            compare(bar.padding, 0)
            compare(bar.implicitWidth, 5)
            compare(bar.contentItem.opacity, 0.75)
            const view = createTemporaryQmlObject("import com.quennic.tessaro 1.0; ScrollView {}", root)
            compare(view.scrollBarOffset, 5)
        }

        // A 200 x 300 view at 50, 50; its bars stand outside it.
        function makeView(settings, blockWidth, blockHeight) {
            return controls(
                "ScrollView { x: 50; y: 50; width: 200; height: 300\n" + (settings || "") + "\n" +
                "Rectangle { implicitWidth: " + blockWidth + "; implicitHeight: " + blockHeight + " } }")
        }

        function test_viewVerticalBar_data() {
            return [
                {tag: "content as tall as the view: no bar", blockHeight: 300, on: false, x: 205},
                {tag: "content one pixel taller: the bar right of the view", blockHeight: 301, on: true, x: 205},
                {tag: "mirrored: a 5 wide bar at -10", blockHeight: 301, on: true, x: -10,
                 settings: "LayoutMirroring.enabled: true"},
                {tag: "scrollBarOffset 12", blockHeight: 301, on: true, x: 212, settings: "scrollBarOffset: 12"},
                {tag: "padded: from the top padding over the available height", blockHeight: 301, on: true,
                 x: 205, settings: "topPadding: 10; bottomPadding: 20", y: 10, height: 270},
            ]
        }

        function test_viewVerticalBar(data) {
            const view = makeView(data.settings, 100, data.blockHeight)
            const bar = view.ScrollBar.vertical
            compare(view.clip, false)
            compare(bar.parent, view)
            compare(bar.orientation, Qt.Vertical)
            compare(bar.visible, data.on)
            compare(bar.policy, data.on ? TSQuickScrollBar.AlwaysOn : TSQuickScrollBar.AlwaysOff)
            compare(bar.padding, 0)
            compare(bar.width, 5)
            compare(bar.x, data.x)
            compare(bar.y, data.y || 0)
            compare(bar.height, data.height || 300)
            verify(!view.ScrollBar.horizontal.visible)
        }

        function test_viewHorizontalBar_data() {
            return [
                {tag: "content as wide as the view: no bar", blockWidth: 200, on: false, y: 305},
                {tag: "content one pixel wider: the bar below the view", blockWidth: 201, on: true, y: 305},
                {tag: "mirrored: the same place", blockWidth: 201, on: true, y: 305,
                 settings: "LayoutMirroring.enabled: true"},
                {tag: "scrollBarOffset 12", blockWidth: 201, on: true, y: 312, settings: "scrollBarOffset: 12"},
                {tag: "padded: from the left padding over the available width", blockWidth: 201, on: true,
                 y: 305, settings: "leftPadding: 10; rightPadding: 20", x: 10, width: 170},
            ]
        }

        function test_viewHorizontalBar(data) {
            const view = makeView(data.settings, data.blockWidth, 100)
            const bar = view.ScrollBar.horizontal
            compare(bar.parent, view)
            compare(bar.orientation, Qt.Horizontal)
            compare(bar.visible, data.on)
            compare(bar.padding, 0)
            compare(bar.height, 5)
            compare(bar.x, data.x || 0)
            compare(bar.y, data.y)
            compare(bar.width, data.width || 200)
            verify(!view.ScrollBar.vertical.visible)
        }

        // Both bars of the view follow its size.
        function test_viewFollowsSize() {
            const view = makeView("", 300, 400)
            const v = view.ScrollBar.vertical
            const h = view.ScrollBar.horizontal
            verify(v.visible)
            verify(h.visible)
            view.width = 350
            view.height = 450
            verify(!v.visible)
            verify(!h.visible)
            compare(v.x, 355)
            compare(v.height, 450)
            compare(h.y, 455)
            compare(h.width, 350)
        }

        // The style provides scroll bars and views only: the other controls
        // load from Qt's Basic style.
        function test_basicFallback() {
            const button = controls("Button { text: \"Basic\" }")
            verify(button.background)
            compare(button.background.implicitWidth, 100)
            compare(button.background.implicitHeight, 40)
            compare(button.width, 100)
            const indicator = controls("ScrollIndicator {}")
            verify(indicator.contentItem)
        }
    }
}
