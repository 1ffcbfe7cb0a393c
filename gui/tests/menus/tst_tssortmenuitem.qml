import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The sort menu entry: the title's colour by hover and disabled state, the
// direction mark of the key in use, the text zoom, and the widths the
// entries take from their menu.
Item {
    id: root
    width: 400
    height: 300

    // The entry's width comes from its parent, as in a menu's column.
    Component {
        id: entryComponent
        Item {
            x: 50
            y: 50
            width: 152
            height: 100
            property alias entry: item
            property int clicks: 0
            TSSortMenuItem {
                id: item
                title: "Value"
                onClicked: ++parent.clicks
            }
        }
    }

    HarnessCase {
        name: "TSSortMenuItem"
        when: windowShown

        function cleanup() {
            mouseMove(root, root.width - 2, root.height - 2)
            Globals.pixelScaleFactor = 1
        }

        function make(props) {
            const holder = createTemporaryObject(entryComponent, root)
            for (const key in props || {})
                holder.entry[key] = props[key]
            return holder
        }

        function part(entry, name) { return findChild(entry, name) }

        function test_look_data() {
            return [
                {tag: "enabled, pointer outside", hovered: false, disabled: false,
                 fill: false, title: "listViewText", cursor: Qt.ArrowCursor},
                {tag: "enabled, pointer inside", hovered: true, disabled: false,
                 fill: true, title: "white", cursor: Qt.PointingHandCursor},
                {tag: "btnDisabled, pointer outside", hovered: false, disabled: true,
                 fill: false, title: "whiteDisabled", cursor: Qt.ArrowCursor},
                {tag: "btnDisabled, pointer inside: only the title is greyed", hovered: true, disabled: true,
                 fill: true, title: "whiteDisabled", cursor: Qt.PointingHandCursor},
            ]
        }

        function test_look(data) {
            const holder = make({btnDisabled: data.disabled})
            const entry = holder.entry
            if (data.hovered)
                mouseMove(entry, 30, 10)
            const fill = part(entry, "bgFill")
            tryCompare(fill, "visible", data.fill, 90000)
            verify(Qt.colorEqual(fill.color, Colors.portfolioItemHovered))
            compare(fill.opacity, 0.9)
            verify(Qt.colorEqual(part(entry, "titleTeext").color, Colors[data.title]),
                   "title " + part(entry, "titleTeext").color + ", wanted " + data.title)
            compare(part(entry, "ma").cursorShape, data.cursor)
            click(entry, 30, 10)
            compare(holder.clicks, 1)
        }

        function test_mark_data() {
            return [
                {tag: "inactive, ascending: no mark", active: false, asc: true, icon: "down"},
                {tag: "inactive, descending: no mark", active: false, asc: false, icon: "up"},
                {tag: "active, ascending: the upward chevron", active: true, asc: true, icon: "down"},
                {tag: "active, descending: the downward chevron", active: true, asc: false, icon: "up"},
            ]
        }

        function test_mark(data) {
            const entry = make({active: data.active, asc: data.asc}).entry
            const mark = part(entry, "mark")
            compare(mark.visible, data.active)
            compare(entry.icon, data.icon)
            compare(String(mark.source), "image://icons/" + data.icon + "#" + Colors.menuMouseHover)
            // Under the pointer too.
            mouseMove(entry, 30, 10)
            tryCompare(part(entry, "bgFill"), "visible", true, 90000)
            compare(mark.visible, data.active)
            if (data.active) {
                // At the right margin.
                waitForItemPolished(part(entry, "line1"), 90000)
                fuzzyCompare(mark.mapToItem(entry, mark.width, 0).x, entry.width - 15, 0.5)
                // The screen flips the order: the chevron follows at once.
                entry.asc = !data.asc
                const flipped = data.asc ? "up" : "down"
                compare(String(mark.source), "image://icons/" + flipped + "#" + Colors.menuMouseHover)
            }
        }

        // "down" is drawn pointing up: its ink lies at the tip, in the middle
        // column at 9 of 24, and not at 15 of 24 below it; "up" the other
        // way round. Red ink on the window's white.
        function test_chevronPointsTheSortWay() {
            // Drawn 24 x 24, the icon's own grid, in a line high enough.
            const entry = make({active: true, asc: true, iconColor: "#ff0000", fontSize: 24, height: 30}).entry
            const mark = part(entry, "mark")
            for (const asc of [true, false]) {
                entry.asc = asc
                tryCompare(mark, "status", Image.Ready, 90000)
                waitForItemPolished(part(entry, "line1"), 90000)
                // The mark's top-left in the window's picture.
                const at = mark.mapToItem(root, 0, 0)
                let image = null
                const inked = function (y) { return image.pixel(at.x + 12, at.y + y).g < 0.5 }
                // Drawn once the window has painted the new picture.
                tryVerify(function () {
                    image = grabImage(root)
                    return inked(9) !== inked(15)
                }, 90000, "the chevron drawn")
                if (asc)
                    verify(inked(9) && !inked(15), "ascending: the tip at the top")
                else
                    verify(inked(15) && !inked(9), "descending: the tip at the bottom")
            }
        }

        function test_textZoom() {
            Globals.pixelScaleFactor = 1.5
            const entry = make({fontSize: 20, active: true}).entry
            const title = part(entry, "titleTeext")
            const mark = part(entry, "mark")
            waitForItemPolished(part(entry, "line1"), 90000)
            compare(title.font.pixelSize, 30)
            compare(mark.width, 20)
            compare(mark.height, 20)
            compare(mark.sourceSize.width, 20)
            compare(mark.sourceSize.height, 20)
            compare(entry.height, 30)
            // The margins follow the zoom.
            fuzzyCompare(title.mapToItem(entry, 0, 0).x, 22.5, 0.5)
        }

        function test_defaults() {
            const entry = make().entry
            compare(entry.width, 152)
            compare(entry.height, 20)
            compare(entry.fontSize, 14)
            compare(part(entry, "titleTeext").font.pixelSize, 14)
            compare(part(entry, "mark").width, 14)
            compare(entry.active, false)
            compare(entry.asc, true)
            compare(entry.icon, "down")
            compare(entry.btnDisabled, false)
            compare(entry.disabledTooltip, "")
            verify(Qt.colorEqual(entry.iconColor, Colors.menuMouseHover))
        }

        // In a sort menu the first entry's width sets the column's, and the
        // others take it.
        function test_inSortMenu() {
            const menu = createTemporaryQmlObject(
                "import com.quennic.tessaro 1.0; TSSortMenu { x: 20; y: 20; btnText: 'Sort'; "
                + "TSSortMenuItem { width: 152; title: 'Currency'; active: true } "
                + "TSSortMenuItem { title: 'Network' } TSSortMenuItem { title: 'Value' } }", root)
            compare(menu.contents.length, 3)
            for (let i = 0; i < menu.contents.length; ++i)
                compare(menu.contents[i].width, 152)
            const popup = findChild(menu, "moreMenu")
            compare(popup.width, 152)
            // The column lays the later entries out once they have taken its
            // width, which a closed panel waits for until it shows.
            menu.open(0, 0)
            tryCompare(popup, "height", 3 * 20 + 2 * 10 + 30, 90000)
            for (let i = 0; i < menu.contents.length; ++i)
                compare(menu.contents[i].mapToItem(popup.panel, 0, 0).y, 15 + 30 * i)
        }
    }
}
