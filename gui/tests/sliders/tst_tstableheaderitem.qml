import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The sortable column heading: where the title and the arrow sit for each
// alignment, active or not; the click areas around the title and the
// arrow; the chevron that each direction shows, as the icon provider draws
// it; and the text zoom, which the title follows and the arrow does not.
Item {
    id: root
    width: 400
    height: 200

    Component {
        id: cellComponent
        TSTableHeaderItem {
            x: 100
            y: 50
            width: 200
            height: 40
            title: "AMOUNT"
        }
    }

    SignalSpy {
        id: clickSpy
        signalName: "clicked"
    }

    HarnessCase {
        name: "TSTableHeaderItem"
        when: windowShown

        function cleanup() {
            Globals.pixelScaleFactor = 1
            clickSpy.clear()
            clickSpy.target = null
        }

        function make(props) {
            const cell = createTemporaryObject(cellComponent, root, props || {})
            clickSpy.target = cell
            waitForItemPolished(cell, 90000)
            return cell
        }

        function part(cell, name) {
            return findChild(cell, name)
        }

        // --- placement --------------------------------------------------

        // W is the cell's width, t the title's; the expected left edges of
        // the title and the arrow are functions of them.
        function test_placement_data() {
            const left = Text.AlignLeft, centre = Text.AlignHCenter, right = Text.AlignRight
            return [
                { tag: "left, inactive", align: left, active: false, title: (W, t) => 0 },
                { tag: "left, active: arrow 5 after the title", align: left, active: true,
                  title: (W, t) => 0, arrow: (W, t) => t + 5 },
                { tag: "centre, inactive: 2.5 right of the middle", align: centre, active: false,
                  title: (W, t) => (W - t + 5) / 2 },
                { tag: "centre, active: title and arrow 5 right of the middle", align: centre, active: true,
                  title: (W, t) => (W - t - 8) / 2, arrow: (W, t) => (W - t - 8) / 2 + t + 5 },
                { tag: "right, inactive: title ends at the edge", align: right, active: false,
                  title: (W, t) => W - t },
                { tag: "right, active: title 13 earlier, arrow 5 past the edge", align: right, active: true,
                  title: (W, t) => W - 13 - t, arrow: (W, t) => W - 8 },
                { tag: "right, title wider than the cell: still ends at the edge", align: right, active: false,
                  width: 40, text: "DATE & TIME OF THE TRANSACTION", title: (W, t) => W - t, negativeSpacer: true },
                { tag: "right, active, title wider than the cell", align: right, active: true,
                  width: 40, text: "DATE & TIME OF THE TRANSACTION",
                  title: (W, t) => W - 13 - t, arrow: (W, t) => W - 8, negativeSpacer: true },
                { tag: "an alignment of none of the three places as left", align: Text.AlignJustify, active: true,
                  title: (W, t) => 0, arrow: (W, t) => t + 5 },
            ]
        }

        function test_placement(data) {
            const props = { textAlign: data.align, active: data.active }
            if (data.width !== undefined)
                props.width = data.width
            if (data.text !== undefined)
                props.title = data.text
            const cell = make(props)
            const title = part(cell, "title")
            const arrow = part(cell, "arrow")
            const W = cell.width
            const t = title.width
            verify(t > 0)
            if (data.negativeSpacer) {
                verify(t > W, "the title is wider than the cell")
                verify(part(cell, "spacer").width < 0)
            }
            fuzzyCompare(title.x, data.title(W, t), 0.001)
            compare(title.y, 0)
            compare(arrow.visible, data.active)
            if (data.active) {
                fuzzyCompare(arrow.x, data.arrow(W, t), 0.001)
                compare(arrow.y, 0)
                compare(arrow.width, 13)
                compare(arrow.height, 13)
            } else {
                compare(arrow.width, 0)
            }
            verify(Qt.colorEqual(title.color, data.active ? Colors.amount : Colors.listViewText))
            compare(title.horizontalAlignment, data.align)
        }

        // The spacer is skipped with its spacing once its width is exactly 0.
        function test_centredWithoutFreeWidth() {
            const cell = make({ textAlign: Text.AlignHCenter })
            const title = part(cell, "title")
            cell.width = title.width + 5
            waitForItemPolished(cell, 90000)
            compare(part(cell, "spacer").neededWidth(), 0)
            compare(title.x, 0)
        }

        function test_activeMovesTheTitle_data() {
            return [
                { tag: "right: 13 left", align: Text.AlignRight, shift: -13 },
                { tag: "centre: 6.5 left", align: Text.AlignHCenter, shift: -6.5 },
                { tag: "left: stays", align: Text.AlignLeft, shift: 0 },
            ]
        }

        function test_activeMovesTheTitle(data) {
            const cell = make({ textAlign: data.align })
            const title = part(cell, "title")
            const before = title.x
            cell.active = true
            waitForItemPolished(cell, 90000)
            fuzzyCompare(title.x - before, data.shift, 0.001)
            cell.active = false
            waitForItemPolished(cell, 90000)
            fuzzyCompare(title.x, before, 0.001)
        }

        // --- clicks -----------------------------------------------------

        // Points relative to the title's box (t wide, h high), and whether a
        // click there reaches clicked().
        function test_clicks_data() {
            return [
                { tag: "on the title", at: (t, h) => [t / 2, h / 2], clicks: 1 },
                { tag: "4 left of the title", at: (t, h) => [-4, h / 2], clicks: 1 },
                { tag: "4 right of the title", at: (t, h) => [t + 4, h / 2], clicks: 1 },
                { tag: "4 above the title, outside the cell", at: (t, h) => [t / 2, -4], clicks: 1 },
                { tag: "4 below the title", at: (t, h) => [t / 2, h + 4], clicks: 1 },
                { tag: "6 right of the title", at: (t, h) => [t + 6, h / 2], clicks: 0 },
                { tag: "6 below the title, inside the cell", at: (t, h) => [t / 2, h + 6], clicks: 0 },
                { tag: "far right in the cell", at: (t, h) => [190, 5], clicks: 0 },
                { tag: "where the arrow would be, inactive", at: (t, h) => [t + 11, 6], clicks: 0 },
                { tag: "on the arrow", active: true, at: (t, h) => [t + 11, 6], clicks: 1 },
                { tag: "4 right of the arrow", active: true, at: (t, h) => [t + 22, 6], clicks: 1 },
                { tag: "6 right of the arrow", active: true, at: (t, h) => [t + 24, 6], clicks: 0 },
                { tag: "where both areas overlap: one click", active: true, at: (t, h) => [t + 2, 6], clicks: 1 },
            ]
        }

        function test_clicks(data) {
            const cell = make({ active: data.active === true })
            const title = part(cell, "title")
            verify(title.height + 6 < cell.height)
            const at = data.at(title.width, title.height)
            click(cell, at[0], at[1])
            compare(clickSpy.count, data.clicks)
        }

        function test_spacerTakesNoClicks() {
            const cell = make({ textAlign: Text.AlignRight })
            const title = part(cell, "title")
            click(cell, title.x - 10, title.height / 2)
            click(cell, 2, 2)
            compare(clickSpy.count, 0)
            click(cell, title.x + 2, title.height / 2)
            compare(clickSpy.count, 1)
        }

        // --- the keyboard -----------------------------------------------

        // Given a name, the heading is a Tab stop read as a column header,
        // its ring about the title and the arrow where it shows, and Space,
        // Return or Enter sort as a click does; without one Tab passes it.
        function test_keys_data() {
            return [
                { tag: "Return, inactive", key: Qt.Key_Return, active: false },
                { tag: "Space, active: the ring takes in the arrow", key: Qt.Key_Space, active: true },
                { tag: "Enter, right-aligned and active", key: Qt.Key_Enter, active: true,
                  align: Text.AlignRight },
                { tag: "no name: not a stop", key: Qt.Key_Return, active: true, keyName: "" },
            ]
        }

        function test_keys(data) {
            const before = createTemporaryQmlObject(
                "import QtQuick; Item { activeFocusOnTab: true; width: 1; height: 1 }", root)
            const after = createTemporaryQmlObject(
                "import QtQuick; Item { activeFocusOnTab: true; width: 1; height: 1 }", root)
            const named = data.keyName === undefined
            const cell = make({ keyName: named ? "AMOUNT" : data.keyName, active: data.active,
                                textAlign: data.align === undefined ? Text.AlignLeft : data.align })
            // The cell is made last: it goes before `after` in the round.
            cell.parent = null
            cell.parent = root
            after.parent = null
            after.parent = root
            before.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab)
            const focused = cell.Window.window.activeFocusItem
            if (!named) {
                compare(focused, after, "Tab went to a heading without a name")
                compare(cell.Accessible.ignored, true)
                return
            }
            compare(focused, cell)
            compare(cell.Accessible.role, Accessible.ColumnHeader)
            compare(cell.Accessible.name, "AMOUNT")
            const ring = findChild(cell, "focusRing")
            verify(ring.visible)
            const r = ring.mapToItem(cell, 0, 0, ring.width, ring.height)
            const title = part(cell, "title")
            verify(r.x < title.x && r.x + r.width > title.x + title.width, "the ring misses the title")
            verify(r.y < title.y && r.y + r.height > title.y + title.height)
            if (data.active) {
                const arrow = part(cell, "arrow")
                verify(r.x + r.width > arrow.x + arrow.width, "the ring misses the arrow")
            }
            keyClick(data.key)
            compare(clickSpy.count, 1)
            keyClick(Qt.Key_Tab)
            compare(cell.Window.window.activeFocusItem, after)
            verify(!ring.visible)
        }

        // --- the arrow --------------------------------------------------

        function test_defaults() {
            const cell = createTemporaryQmlObject("import com.quennic.tessaro 1.0; TSTableHeaderItem {}", root)
            compare(cell.title, "")
            compare(cell.asc, true)
            compare(cell.active, false)
            compare(cell.textAlign, Text.AlignLeft)
            compare(cell.spacing, 5)
            verify(Qt.colorEqual(cell.iconColor, Colors.white))
            compare(cell.icon, "down")
        }

        function test_source_data() {
            return [
                { tag: "ascending: icon down", asc: true, props: {}, source: "image://icons/down##ffffff" },
                { tag: "descending: icon up", asc: false, props: {}, source: "image://icons/up##ffffff" },
                { tag: "colour given", asc: true, props: { iconColor: "#12ab34" },
                  source: "image://icons/down##12ab34" },
                { tag: "translucent colour: eight digits, alpha first", asc: false,
                  props: { iconColor: "#80ff0000" }, source: "image://icons/up##80ff0000" },
            ]
        }

        function test_source(data) {
            const cell = make(Object.assign({ active: true, asc: data.asc }, data.props))
            const arrow = part(cell, "arrow")
            compare(String(arrow.source), data.source)
            compare(arrow.sourceSize.width, 13)
            compare(arrow.sourceSize.height, 13)
            tryCompare(arrow, "status", Image.Ready, 90000)
        }

        // "down" is drawn pointing up. Red ink on the window's white: in the
        // arrow's middle column the ink lies near the top (the tip, 9 of 24)
        // for an upward chevron and near 15 of 24 for a downward one.
        function test_chevronPointsTheSortWay() {
            const cell = make({ active: true, iconColor: "#ff0000" })
            const arrow = part(cell, "arrow")
            const inkAt = {}
            for (const asc of [true, false]) {
                cell.asc = asc
                tryCompare(arrow, "status", Image.Ready, 90000)
                const at = arrow.mapToItem(root, 0, 0)
                let inkY = -1
                tryVerify(function () {
                    const image = grabImage(root)
                    let ink = 0, moment = 0
                    for (let y = 0; y < 13; ++y) {
                        const amount = 1 - image.pixel(at.x + 6, at.y + y).g
                        ink += amount
                        moment += amount * (y + 0.5)
                    }
                    if (ink < 0.5)
                        return false
                    inkY = moment / ink
                    return asc ? inkY < 6.5 : inkY > 6.5
                }, 90000, (asc ? "ascending: the tip at the top" : "descending: the tip at the bottom"))
                inkAt[asc] = inkY
            }
            // The tips lie 6 of 24 apart; the stroke, a px wide at this size,
            // brings the weighted rows closer.
            verify(inkAt[false] - inkAt[true] > 1, JSON.stringify(inkAt))
        }

        function test_iconFollowsAsc() {
            const cell = make({ active: true })
            cell.asc = false
            compare(cell.icon, "up")
            cell.asc = true
            compare(cell.icon, "down")
        }

        // --- text zoom --------------------------------------------------

        function test_textZoom() {
            const cell = make({ active: true })
            const title = part(cell, "title")
            const arrow = part(cell, "arrow")
            compare(title.font.pixelSize, 13)
            const height = title.height
            const width = title.width
            Globals.pixelScaleFactor = 2
            waitForItemPolished(cell, 90000)
            compare(title.font.pixelSize, 26)
            verify(title.height > height * 1.5)
            verify(title.width > width * 1.5)
            compare(arrow.width, 13)
            compare(arrow.height, 13)
            compare(arrow.sourceSize.width, 13)
            compare(arrow.sourceSize.height, 13)
            compare(cell.spacing, 5)
            fuzzyCompare(arrow.x - (title.x + title.width), 5, 0.001)
        }
    }
}
