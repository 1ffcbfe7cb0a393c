import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The on/off line of a drop-down menu: one toggle per accepted click wherever
// it lands on the line, the menu left open, the gate, the state set from
// outside, the width rule and the lines of one menu in one column.
Item {
    id: root
    width: 600
    height: 400

    HarnessCase {
        name: "MoreButtonMenuCheckbox"
        when: windowShown

        // Two lines of different widths in the one menu frame, opened, as
        // the popup menu button holds them: its panel is as wide as the
        // widest line. Each line records "<name>:<checked>" on every change.
        function make(settings) {
            const s = createTemporaryQmlObject(
                "import QtQuick; import com.quennic.tessaro 1.0; Item { " +
                "  id: s; anchors.fill: parent; property int beneath: 0; property var events: []; " +
                "  property alias menu: m; property alias shortLine: a; property alias longLine: b; " +
                "  MouseArea { anchors.fill: parent; onClicked: ++s.beneath } " +
                "  TSMenuPopup { id: m; x: 40; y: 40; panel.color: Colors.portfolioBG; " +
                "    panel.width: column.width; panel.height: column.height; " +
                "    Column { id: column; " +
                "      MoreButtonMenuCheckbox { id: a; text: 'Pending'; " +
                "        onCheckedChanged: s.events = s.events.concat(['short:' + checked]); " +
                (settings || "") + " } " +
                "      MoreButtonMenuCheckbox { id: b; text: 'Sent to an outside address'; " +
                "        onCheckedChanged: s.events = s.events.concat(['long:' + checked]) } " +
                "    } } }", root)
            s.menu.open()
            tryCompare(s.menu, "opened", true, 90000)
            return s
        }

        function part(line, name) {
            return findChild(line, name)
        }

        function away() {
            mouseMove(root, root.width - 2, root.height - 2)
        }

        function init() {
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("dark"))
            AppSettings.animationSpeedMultiplier = 0
            away()
        }

        function cleanup() {
            Globals.allowAnyTSButtons = true
            Globals.pixelScaleFactor = 1
            AppSettings.animationSpeedMultiplier = 1
        }

        // Where on the short line a click lands, in the line's coordinates.
        function spot(s, where) {
            const line = s.shortLine
            const text = part(line, "buttonText")
            const box = part(line, "chkBox")
            const sw = part(box, "control")
            const y = line.height / 2
            if (where === "text")
                return {x: text.x + text.width / 2, y: y}
            if (where === "switch") {
                const c = sw.mapToItem(line, sw.width / 2, sw.height / 2)
                return {x: c.x, y: c.y}
            }
            if (where === "between")
                return {x: (text.x + text.width + box.x) / 2, y: y}
            // Past the line's own width, still on the highlight across the menu.
            return {x: part(line, "bgFill").width - 3, y: y}
        }

        function test_clickTogglesOnce_data() {
            return [
                {tag: "on the text", where: "text"},
                {tag: "on the empty part", where: "between"},
                {tag: "on the switch itself", where: "switch"},
                {tag: "at the far end of the highlight", where: "end"},
            ]
        }

        function test_clickTogglesOnce(data) {
            const s = make()
            const line = s.shortLine
            const announced = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: 'clickedCheckbox' }",
                                                       root)
            announced.target = part(line, "chkBox")
            const p = spot(s, data.where)
            verify(p.x > line.width || data.where !== "end", "the far end lies on the line itself")
            click(line, p.x, p.y)
            compare(line.checked, true)
            compare(s.events, ["short:true"])
            click(line, p.x, p.y)
            compare(line.checked, false)
            compare(s.events, ["short:true", "short:false"])
            // The line's own click area took them: the switch announced nothing.
            compare(announced.count, 0)
            compare(s.beneath, 0)
            // And the menu stayed open.
            verify(s.menu.opened)
            compare(s.longLine.checked, false)
        }

        function test_clickChangesNothing_data() {
            const rows = []
            for (const where of ["text", "between", "switch"]) {
                rows.push({tag: "buttons held, on the " + where, where: where, held: true})
                rows.push({tag: "btnDisabled, on the " + where, where: where, settings: "btnDisabled: true"})
                rows.push({tag: "btnDisabled with a hint, on the " + where, where: where,
                           settings: "btnDisabled: true; disabledTooltip: 'Not now'"})
            }
            return rows
        }

        function test_clickChangesNothing(data) {
            const s = make(data.settings)
            if (data.held)
                Globals.allowAnyTSButtons = false
            const p = spot(s, data.where)
            // At once: the disabled or held line is to refuse it.
            clickAtOnce(s.shortLine, p.x, p.y)
            s.shortLine.forceClick()
            compare(s.shortLine.checked, false)
            compare(s.events, [])
            verify(s.menu.opened)
            // Once allowed, the same click counts.
            Globals.allowAnyTSButtons = true
            s.shortLine.btnDisabled = false
            click(s.shortLine, p.x, p.y)
            compare(s.events, ["short:true"])
        }

        function test_checkedFromOutside() {
            const s = make("checked: true")
            s.events = []
            const line = s.shortLine
            const box = part(line, "chkBox")
            const handle = part(box, "handle")
            compare(line.checked, true)
            compare(box.checked, true)
            compare(handle.x, handle.rightPos)
            line.checked = false
            compare(s.events, ["short:false"])
            compare(box.checked, false)
            compare(handle.x, handle.leftPos)
            verify(Qt.colorEqual(part(box, "track").color, Colors.switchDisabledColor))
            line.checked = false
            compare(s.events, ["short:false"])
            // The switch's state is the line's.
            box.checked = true
            compare(line.checked, true)
            compare(s.events, ["short:false", "short:true"])
            verify(Qt.colorEqual(part(box, "track").color, Colors.switchEnabledColor))
        }

        function test_looks() {
            const s = make()
            const line = s.shortLine
            compare(line.text, "Pending")
            compare(line.leftOffset, 10)
            const text = part(line, "buttonText")
            compare(text.x, 10)
            compare(text.pixelSize, 12)
            verify(Qt.colorEqual(text.color, Colors.white))
            compare(line.height, text.height + 10)
            compare(text.y, (line.height - text.height) / 2)
            const box = part(line, "chkBox")
            compare(box.label, "")
            compare(box.labelSize, 10)
            compare(box.leftPadding, 5)
            compare(box.rightPadding, 0)
            compare(box.opacity, 0.8)
            // No label: 5 + 32 + 5 wide, the switch 5 in from its left edge.
            compare(box.width, 42)
            compare(part(box, "control").x, 5)
            // Centred, to the whole pixel.
            verify(Math.abs(box.y - (line.height - box.height) / 2) <= 0.5)
            // The switch looks enabled, though it takes no clicks itself.
            compare(box.enabled, true)
            verify(Qt.colorEqual(part(box, "track").color, Colors.switchDisabledColor))
            // Highlight under the pointer.
            const fill = part(line, "bgFill")
            verify(Qt.colorEqual(fill.color, Colors.transparent))
            mouseMove(line, 5, line.height / 2)
            verify(Qt.colorEqual(fill.color, Colors.portfolioItemHovered))
            line.bgColorHover = "#123456"
            verify(Qt.colorEqual(fill.color, "#123456"))
            away()
            line.bgColor = "#654321"
            verify(Qt.colorEqual(fill.color, "#654321"))
        }

        function test_width_data() {
            return [
                {tag: "empty text keeps 70", text: "", factor: 1, minimum: true},
                {tag: "one narrow letter keeps 70", text: "I", factor: 1, minimum: true},
                {tag: "longer text", text: "Outgoing", factor: 1, minimum: false},
                {tag: "longer text, zoomed", text: "Outgoing", factor: 1.5, minimum: false},
            ]
        }

        function test_width(data) {
            const s = make()
            Globals.pixelScaleFactor = data.factor
            const line = s.shortLine
            line.text = data.text
            const text = part(line, "buttonText")
            const natural = text.width + 30 + 32 * data.factor
            compare(part(line, "chkBox").width, 10 + 32 * data.factor)
            if (data.minimum) {
                verify(natural < 70)
                compare(line.implicitWidth, 70)
            } else {
                verify(natural > 70)
                compare(line.implicitWidth, natural)
            }
            compare(line.height, text.height + 10)
        }

        function test_linesShareOneColumn() {
            const s = make()
            const a = s.shortLine, b = s.longLine
            verify(b.implicitWidth > a.implicitWidth + 20)
            const panel = s.menu.panel
            compare(panel.width, b.width)
            for (const line of [a, b]) {
                const fill = part(line, "bgFill")
                compare(fill.width, panel.width)
                compare(line.mouseArea.width, panel.width)
                const box = part(line, "chkBox")
                const right = box.mapToItem(panel, box.width, 0).x
                compare(right, panel.width - 10)
                compare(part(line, "buttonText").mapToItem(panel, 0, 0).x, 10)
            }
            // The visible switches, too, stand one above the other.
            const swA = part(part(a, "chkBox"), "control"), swB = part(part(b, "chkBox"), "control")
            compare(swA.mapToItem(panel, 0, 0).x, swB.mapToItem(panel, 0, 0).x)
            // The short line highlights across the whole menu.
            mouseMove(a, panel.width - 3, a.height / 2)
            verify(a.containsMouse)
            verify(!b.containsMouse)
            verify(Qt.colorEqual(part(a, "bgFill").color, Colors.portfolioItemHovered))
            verify(Qt.colorEqual(part(b, "bgFill").color, Colors.transparent))
        }
    }
}
