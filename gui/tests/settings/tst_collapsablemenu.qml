import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The settings menu group: its height open and closed and while entries
// come and go, the 200 ms slide (also when clicked again mid-way), the
// header that does nothing with collapsing switched off, the cut title with
// its tooltip, and the icon's address with a translucent colour.
Item {
    id: top
    width: 600
    height: 700

    Component {
        id: groupComponent
        TSCollapsableMenu {
            width: 348
            title: "Application settings"
            Rectangle { objectName: "a"; width: 348; height: 34 }
            Rectangle { objectName: "b"; width: 348; height: 34 }
            Rectangle { objectName: "c"; width: 348; height: 34 }
        }
    }

    Component {
        id: emptyGroup
        TSCollapsableMenu { width: 348 }
    }

    HarnessCase {
        name: "CollapsableMenu"
        when: windowShown

        function make(properties) {
            const group = createTemporaryObject(groupComponent, top, properties || {})
            verify(group)
            return group
        }

        function header(group) { return findChild(group, "gumb") }

        function clickHeader(group) {
            click(header(group), 100, 16)
        }

        function cleanup() {
            Globals.pixelScaleFactor = 1
            mouseMove(top, top.width - 5, top.height - 5)
        }

        // Three entries of 34 with two gaps of 10, and 20 above and below.
        function test_heights_data() {
            return [
                {tag: "open", opened: true, height: 33 + 3 * 34 + 2 * 10 + 40},
                {tag: "closed", opened: false, height: 33},
            ]
        }

        function test_heights(data) {
            const group = make({opened: data.opened})
            // Made at its height at once, not slid there.
            compare(group.height, data.height)
            compare(findChild(group, "subItems").visible, data.opened)
            compare(findChild(group, "subItems").y, 53)
            compare(header(group).height, 33)
            compare(findChild(group, "a").parent, findChild(group, "subItems"))
        }

        function test_emptyOpenGroup() {
            const group = createTemporaryObject(emptyGroup, top)
            compare(group.height, 73)
            compare(group.icon, "pikice")
            compare(group.opened, true)
        }

        function test_clickSlides() {
            const group = make()
            const full = group.height
            const body = findChild(group, "subItems")
            clickHeader(group)
            compare(group.opened, false)
            // The entries go at once; the card follows in 200 ms.
            compare(body.visible, false)
            verify(group.height > 33, "jumped: " + group.height)
            tryCompare(group, "height", 33, 90000)
            clickHeader(group)
            compare(body.visible, true)
            verify(group.height < full)
            tryCompare(group, "height", full, 90000)
        }

        function test_clickMidway() {
            const group = make()
            const full = group.height
            const started = Date.now()
            clickHeader(group)
            tryVerify(function () { return group.height < full - 20 }, 90000)
            const reached = group.height
            verify(reached > 33, "already closed")
            clickHeader(group)
            // The way back starts from where the card stood and follows the
            // latest click.
            compare(group.opened, true)
            compare(findChild(group, "subItems").visible, true)
            verify(Math.abs(group.height - reached) < 25, group.height + " after " + reached)
            tryCompare(group, "height", full, 90000)
            verify(Date.now() - started >= 200)
        }

        function test_collapsingDisabled() {
            const group = make({collapsingEnabled: false, title: "A title far too long to fit into the header bar of a group"})
            const full = group.height
            mouseMove(header(group), 100, 16)
            clickHeader(group)
            compare(group.opened, true)
            compare(group.height, full)
            verify(Qt.colorEqual(header(group).color, Colors.settingsTopMenuCOlor))
            compare(findChild(group, "ma").cursorShape, Qt.ArrowCursor)
            verify(findChild(group, "titleText").truncated)
            compare(findChild(group, "titleTooltip").visible, false)
            // Code still opens and closes it, with the same slide.
            group.opened = false
            verify(group.height > 33)
            tryCompare(group, "height", 33, 90000)
        }

        // An entry that goes or comes changes the height by its own and one
        // gap, or by its own alone when it is the only one; closed, nothing.
        function test_entryVisibility_data() {
            return [
                {tag: "one of three goes", hide: ["b"], change: -(34 + 10)},
                {tag: "two of three go", hide: ["b", "c"], change: -2 * (34 + 10)},
                {tag: "all go", hide: ["a", "b", "c"], change: -(3 * 34 + 2 * 10)},
                {tag: "closed group", hide: ["b"], closed: true, change: 0},
            ]
        }

        function test_entryVisibility(data) {
            const group = make({opened: !data.closed})
            const before = group.height
            for (const name of data.hide)
                findChild(group, name).visible = false
            tryCompare(group, "height", before + data.change, 90000)
            for (const name of data.hide)
                findChild(group, name).visible = true
            tryCompare(group, "height", before, 90000)
            if (data.closed) {
                // The body kept its count while hidden: opening knows it.
                group.opened = true
                tryCompare(group, "height", 33 + 3 * 34 + 2 * 10 + 40, 90000)
            }
        }

        function test_zeroSizedEntryNotCounted() {
            const group = make()
            findChild(group, "c").height = 0
            tryCompare(group, "height", 33 + 2 * 34 + 10 + 40, 90000)
        }

        function test_titleAndTooltip_data() {
            return [
                {tag: "fits", title: "Help", truncated: false},
                {tag: "cut", title: "Application settings and many more settings besides", truncated: true},
            ]
        }

        function test_titleAndTooltip(data) {
            const group = make({title: data.title})
            const text = findChild(group, "titleText")
            tryCompare(findChild(group, "iconTitle"), "status", Image.Ready, 90000)
            // The icon 24 wide, the row's gap and the spacer.
            compare(text.width, 348 - 24 - 10 - 10)
            compare(text.leftPadding, 14)
            compare(text.truncated, data.truncated)
            const tip = findChild(group, "titleTooltip")
            compare(tip.visible, false)
            mouseMove(header(group), 100, 16)
            tryCompare(findChild(group, "ma"), "containsMouse", true, 90000)
            verify(Qt.colorEqual(header(group).color, Colors.settingsTopMenuHoveredCOlor))
            compare(findChild(group, "ma").cursorShape, Qt.PointingHandCursor)
            tryCompare(tip, "visible", data.truncated, 90000)
            if (data.truncated)
                compare(tip.context, data.title)
            mouseMove(top, top.width - 5, top.height - 5)
            tryCompare(tip, "visible", false, 90000)
            // The zoom grows the type, not the bar or the icon.
            Globals.pixelScaleFactor = 1.5
            compare(text.font.pixelSize, 24)
            compare(header(group).height, 33)
            compare(findChild(group, "iconTitle").width, 24)
        }

        function test_iconAddress_data() {
            return [
                {tag: "opaque", colour: "#12AB34", address: "image://icons/up##12ab34"},
                {tag: "translucent", colour: "#8012AB34", address: "image://icons/up##8012ab34"},
            ]
        }

        function test_iconAddress(data) {
            const group = make({icon: "up", iconColor: data.colour})
            const icon = findChild(group, "iconTitle")
            compare(String(icon.source), data.address)
            tryCompare(icon, "status", Image.Ready, 90000)
            compare(icon.sourceSize, Qt.size(24, 24))
            group.iconWidth = 30.7
            compare(icon.sourceSize.width, 30)
            // An unknown name draws nothing, and the title takes the room.
            group.iconWidth = 24
            ignoreWarning(new RegExp("Failed to get image from provider: image://icons/no such icon#"))
            group.icon = "no such icon"
            tryVerify(function () { return icon.implicitWidth === 0 }, 90000)
            compare(findChild(group, "titleText").width, 348 - 20)
        }
    }
}
