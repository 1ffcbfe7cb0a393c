import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The settings menu entry: its active look, the order of what a click
// emits, a disabled entry, the tooltips of a cut or hidden title, and its
// geometry in a group of the settings screen's width.
Item {
    id: top
    width: 800
    height: 400

    // A group's body, as wide as the settings screen's groups.
    Column {
        id: body
        width: 348
    }

    Component {
        id: entryComponent
        TSCollapsableMenuItem {
            property var order: []
            title: "Preferences"
            icon: "coin"
            onClicked: order = order.concat(["clicked"])
        }
    }

    Connections {
        target: Globals
        enabled: testCase.current !== null
        function onDeselectMenuItems(id) {
            testCase.current.order = testCase.current.order.concat(["deselect " + id])
        }
    }

    HarnessCase {
        id: testCase
        name: "CollapsableMenuItem"
        when: windowShown

        property var current: null

        function make(properties) {
            const given = properties || {}
            current = createTemporaryObject(entryComponent, body, given)
            verify(current)
            // As the settings screen does, replacing the width's binding.
            if (given.width !== undefined)
                current.width = given.width
            return current
        }

        function cleanup() {
            current = null
            mouseMove(top, top.width - 5, top.height - 5)
        }

        function hover(entry) {
            mouseMove(entry, 150, entry.height / 2)
            tryCompare(findChild(entry, "ma"), "containsMouse", true, 90000)
        }

        function test_defaults() {
            const entry = make()
            compare(entry.width, 348 - 20)
            compare(entry.height, 51)
            verify(Qt.colorEqual(entry.textColor, Colors.menuTextWhite))
            compare(entry.iconWidth, 24)
            compare(entry.showText, true)
        }

        // The settings screen's entry: the group's width and 34 high.
        function test_geometry() {
            const entry = make({width: 348, height: 34})
            const icon = findChild(entry, "ikona")
            tryCompare(icon, "status", Image.Ready, 90000)
            compare(icon.x, 20)
            compare(icon.x + icon.width, 44)
            const title = findChild(entry, "titleText")
            compare(title.x, 64)
            compare(title.width, 254.4)
            compare(title.elide, Text.ElideRight)
            const bar = findChild(entry, "hoverBar")
            compare(bar.x, 345)
            compare(bar.x + bar.width, 348)
            compare(bar.height, 34)
            compare(bar.y, 0)
            // A wider icon moves the title and narrows it by as much.
            entry.iconWidth = 32
            tryCompare(icon, "width", 32, 90000)
            compare(icon.sourceSize.width, 32)
            compare(title.x, 72)
            compare(title.width, 254.4 - 8)
        }

        function test_active() {
            const entry = make({width: 348, height: 34, textColor: "#123456"})
            const background = findChild(entry, "activeBackground")
            const icon = findChild(entry, "ikona")
            compare(background.visible, false)
            compare(String(icon.source), "image://icons/coin##123456")
            verify(Qt.colorEqual(findChild(entry, "titleText").color, "#123456"))
            entry.isActive = true
            compare(background.visible, true)
            verify(Qt.colorEqual(background.color, Colors.menuMouseHover))
            compare(background.width, 348)
            compare(String(icon.source), "image://icons/coin#" + String(Colors.black))
            verify(Qt.colorEqual(findChild(entry, "titleText").color, Colors.black))
            entry.isActive = false
            compare(background.visible, false)
            compare(String(icon.source), "image://icons/coin##123456")
        }

        function test_click_data() {
            return [
                {tag: "no randID", randID: undefined, order: ["deselect ", "clicked"]},
                {tag: "randID", randID: "X1", order: ["deselect X1", "clicked"]},
                {tag: "active stays active", randID: "X1", active: true, order: ["deselect X1", "clicked"]},
            ]
        }

        function test_click(data) {
            const properties = {width: 348, height: 34, isActive: !!data.active}
            if (data.randID !== undefined)
                properties.randID = data.randID
            const entry = make(properties)
            click(entry, 100, 17)
            compare(entry.order, data.order)
            compare(entry.isActive, !!data.active)
        }

        function test_disabled() {
            const entry = make({width: 348, height: 34, enabled: false})
            // At once: a disabled entry never takes a click, so waiting
            // for one would wait for ever.
            clickAtOnce(entry, 100, 17)
            compare(entry.order, [])
        }

        function test_tooltips_data() {
            return [
                {tag: "fits", title: "EULA", showText: true, titleTip: false, entryTip: false},
                {tag: "cut", title: "Add/Modify custom networks and custom tokens of every kind", showText: true,
                 titleTip: true, entryTip: false},
                {tag: "hidden title", title: "EULA", showText: false, titleTip: false, entryTip: true},
                {tag: "hidden bar, cut", title: "Add/Modify custom networks and custom tokens of every kind",
                 showText: true, hoverVisible: false, titleTip: true, entryTip: false},
            ]
        }

        function test_tooltips(data) {
            const entry = make({width: 348, height: 34, title: data.title, showText: data.showText,
                                hoverVisible: data.hoverVisible !== false})
            const titleTip = findChild(entry, "titleTooltip")
            const entryTip = findChild(entry, "entryTooltip")
            const bar = findChild(entry, "hoverBar")
            compare(findChild(entry, "titleText").visible, data.showText)
            compare(bar.visible, data.hoverVisible !== false)
            compare(titleTip.visible, false)
            compare(entryTip.visible, false)
            hover(entry)
            verify(Qt.colorEqual(bar.color, Colors.menuMouseHover))
            compare(findChild(entry, "ma").cursorShape, Qt.PointingHandCursor)
            tryCompare(titleTip, "visible", data.titleTip, 90000)
            tryCompare(entryTip, "visible", data.entryTip, 90000)
            if (data.titleTip)
                compare(titleTip.context, data.title)
            if (data.entryTip)
                compare(entryTip.context, data.title)
            mouseMove(top, top.width - 5, top.height - 5)
            tryCompare(titleTip, "visible", false, 90000)
            tryCompare(entryTip, "visible", false, 90000)
            verify(Qt.colorEqual(bar.color, Colors.transparent))
        }
    }
}
