import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The context menu line: its click gate, the label's colours, the fill under
// the pointer, the width rule, the arrow, the hover signals, and a name from
// outside shown as written.
Item {
    id: root
    width: 600
    height: 400

    Component {
        id: bareComponent
        MoreButtonMenuButton {}
    }

    HarnessCase {
        name: "MoreButtonMenuButton"
        when: windowShown

        // A line in a column inside a 240 wide menu body at 40, 60, as a menu
        // holds its lines, over a mouse area that counts what falls through.
        function make(settings) {
            return createTemporaryQmlObject(
                "import QtQuick; import com.quennic.tessaro 1.0; Item { " +
                "  id: s; anchors.fill: parent; property int beneath: 0; property int activations: 0; " +
                "  property var events: []; property alias entry: e; property alias holder: h; " +
                "  MouseArea { anchors.fill: parent; onClicked: ++s.beneath } " +
                "  Item { id: h; x: 40; y: 60; width: 240; height: 200; Column { " +
                "    MoreButtonMenuButton { id: e; onActivated: ++s.activations; " +
                "      onMouseOver: s.events = s.events.concat(['over']); " +
                "      onMouseOut: s.events = s.events.concat(['out']); " +
                (settings || "") + " } } } }", root)
        }

        function part(entry, name) {
            return findChild(entry, name)
        }

        function away() {
            mouseMove(root, root.width - 2, root.height - 2)
        }

        function init() {
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("dark"))
            away()
        }

        function cleanup() {
            Globals.allowAnyTSButtons = true
            Globals.pixelScaleFactor = 1
            TestSupport.clearNetworkRequests()
            TestSupport.clearOpenedUrls()
        }

        function test_defaults() {
            const s = make()
            const e = s.entry
            compare(e.text, "A button")
            compare(e.leftOffset, 0)
            compare(e.rightIcon, false)
            compare(e.opensToTheLeft, false)
            verify(Qt.colorEqual(e.iconColor, Colors.network))
            compare(e.iconWidth, 7)
            compare(e.iconHeight, 13)
            verify(Qt.colorEqual(e.bgColorHover, Colors.menuMouseHover))
            compare(e.forceBackgroundColor, false)
            compare(e.btnDisabled, false)
            verify(Qt.colorEqual(e.bgColor, Colors.transparent))
            compare(e.opacity, 1)
            const label = part(e, "buttonText")
            compare(label.text, "A button")
            compare(label.textFormat, Text.RichText)
            compare(label.pixelSize, 12)
            compare(label.x, 0)
            verify(Qt.colorEqual(e.fgColor, label.color))
            compare(e.height, label.height + 10)
            compare(label.y, (e.height - label.height) / 2)
            // The fill and the click area span the menu body, not the line.
            const fill = part(e, "bgFill")
            compare(fill.width, 240)
            compare(fill.height, e.height)
            compare(fill.radius, 5)
            compare(e.mouseArea.width, 240)
            compare(e.mouseArea.height, e.height)
            verify(!part(e, "rightButtonText").visible)
            s.holder.width = 300
            compare(e.mouseArea.width, 300)
        }

        function test_lineOutsideAMenu() {
            // No item holds a column: the fill has no width and the click
            // area falls back to the line's own.
            const e = createTemporaryObject(bareComponent, null)
            compare(part(e, "bgFill").width, 0)
            compare(e.mouseArea.width, e.width)
        }

        function test_gate_data() {
            // beneath: whether the click falls through to what lies under the
            // line (a disabled line without a hint takes no input at all).
            return [
                {tag: "enabled, mouse on the label", settings: "", how: "mouse", x: 20, activations: 1,
                 beneath: 0},
                {tag: "enabled, mouse far right in the row", settings: "", how: "mouse", x: 230,
                 activations: 1, beneath: 0},
                {tag: "enabled, forceClick", settings: "", how: "force", activations: 1, beneath: 0},
                {tag: "btnDisabled, mouse", settings: "btnDisabled: true", how: "mouse", x: 20,
                 activations: 0, beneath: 1},
                {tag: "btnDisabled, forceClick", settings: "btnDisabled: true", how: "force", activations: 0,
                 beneath: 0},
                {tag: "btnDisabled with a hint, mouse",
                 settings: "btnDisabled: true; disabledTooltip: 'You must withdraw rewards first.'",
                 how: "mouse", x: 20, activations: 0, beneath: 0},
                // The fill's own area takes the press but has no click action,
                // so the click goes on beneath it.
                {tag: "btnDisabled with a forced fill, mouse",
                 settings: "btnDisabled: true; forceBackgroundColor: true",
                 how: "mouse", x: 20, activations: 0, beneath: 1},
                {tag: "enabled false, mouse", settings: "enabled: false", how: "mouse", x: 20, activations: 0,
                 beneath: 1},
                {tag: "buttons held, mouse", settings: "", held: true, how: "mouse", x: 20, activations: 0,
                 beneath: 0},
                {tag: "buttons held, forceClick", settings: "", held: true, how: "force", activations: 0,
                 beneath: 0},
                // The gate reads btnDisabled and the global switch only.
                {tag: "enabled false, forceClick passes the gate", settings: "enabled: false", how: "force",
                 activations: 1, beneath: 0},
            ]
        }

        function test_gate(data) {
            const s = make("text: 'Copy'; leftOffset: 18; " + data.settings)
            if (data.held)
                Globals.allowAnyTSButtons = false
            // At once: the gate under test decides whether it is taken.
            if (data.how === "mouse")
                clickAtOnce(s.entry, data.x, s.entry.height / 2)
            else
                s.entry.forceClick()
            compare(s.activations, data.activations)
            compare(s.beneath, data.beneath)
        }

        function test_disabledShowsNoHover() {
            const s = make("text: 'Copy'; btnDisabled: true")
            mouseMove(s.entry, 20, s.entry.height / 2)
            verify(!s.entry.containsMouse)
            verify(!part(s.entry, "bgFill").visible)
            compare(s.events, [])
            compare(s.entry.mouseArea.cursorShape, Qt.ForbiddenCursor)
            verify(!part(s.entry, "buttonText").enabled)
        }

        function test_labelColour_data() {
            return [
                {tag: "rest", settings: "", hover: false, colour: "amount"},
                {tag: "hovered", settings: "", hover: true, colour: "activeMenuColor"},
                {tag: "btnDisabled", settings: "btnDisabled: true", hover: false, colour: "whiteDisabled"},
                {tag: "btnDisabled under the pointer", settings: "btnDisabled: true", hover: true,
                 colour: "whiteDisabled"},
                {tag: "enabled false keeps the normal colour", settings: "enabled: false", hover: false,
                 colour: "amount"},
                {tag: "fgColor takes no part at rest", settings: "fgColor: 'red'", hover: false,
                 colour: "amount"},
                {tag: "fgColor takes no part hovered", settings: "fgColor: 'red'", hover: true,
                 colour: "activeMenuColor"},
                {tag: "forced fill, hovered", settings: "forceBackgroundColor: true", hover: true,
                 colour: "activeMenuColor"},
            ]
        }

        function test_labelColour(data) {
            // The three colours differ in the theme, so the rows tell them apart.
            verify(!Qt.colorEqual(Colors.amount, Colors.activeMenuColor))
            verify(!Qt.colorEqual(Colors.amount, Colors.whiteDisabled))
            verify(!Qt.colorEqual(Colors.activeMenuColor, Colors.whiteDisabled))
            const s = make("text: 'Copy'; " + data.settings)
            if (data.hover)
                mouseMove(s.entry, 20, s.entry.height / 2)
            verify(Qt.colorEqual(part(s.entry, "buttonText").color, Colors[data.colour]),
                   String(part(s.entry, "buttonText").color))
        }

        function test_fill_data() {
            return [
                {tag: "rest", settings: "", hover: false, shown: false},
                {tag: "hovered", settings: "", hover: true, shown: true, colour: "menuMouseHover"},
                {tag: "hovered, caller's hover colour", settings: "bgColorHover: '#123456'", hover: true,
                 shown: true, colour: "#123456"},
                {tag: "forced", settings: "forceBackgroundColor: true", hover: false, shown: true,
                 colour: "sideMenuBG"},
                {tag: "forced and hovered", settings: "forceBackgroundColor: true; bgColorHover: '#123456'",
                 hover: true, shown: true, colour: "sideMenuBG"},
                {tag: "bgColor draws nothing", settings: "bgColor: '#ff0000'", hover: false, shown: false},
            ]
        }

        function test_fill(data) {
            verify(!Qt.colorEqual(Colors.sideMenuBG, Colors.menuMouseHover))
            const s = make("text: 'Copy'; " + data.settings)
            if (data.hover)
                mouseMove(s.entry, 200, s.entry.height / 2)
            const fill = part(s.entry, "bgFill")
            compare(fill.visible, data.shown)
            if (data.shown) {
                const want = Colors[data.colour] !== undefined ? Colors[data.colour] : data.colour
                verify(Qt.colorEqual(fill.color, want), String(fill.color))
            }
            // Under the fill the simple button keeps its own colour rule.
            verify(Qt.colorEqual(s.entry.color, data.hover ? Colors.portfolioItemHovered : Colors.transparent))
        }

        function test_callerColoursChangeNothing() {
            const s = make("text: 'Copy'")
            const label = part(s.entry, "buttonText")
            const fill = part(s.entry, "bgFill")
            mouseMove(s.entry, 20, s.entry.height / 2)
            const labelColour = String(label.color), fillColour = String(fill.color)
            s.entry.fgColor = "#00ff00"
            s.entry.bgColor = "#0000ff"
            compare(String(label.color), labelColour)
            compare(String(fill.color), fillColour)
            verify(Qt.colorEqual(s.entry.color, Colors.portfolioItemHovered))
        }

        function test_width_data() {
            // For example, a label 80 wide with leftOffset 18 gives
            // 80 + 18 + 15 = 113, and with the 7 wide arrow 113 + 7 + 18 + 15
            // = 153; a label 30 wide with leftOffset 0 and no arrow gives 100.
            const wide = "Delegate to a pool"
            return [
                {tag: "label and leftOffset", text: wide, leftOffset: 18, arrow: false, extra: 18 + 15},
                {tag: "with the arrow", text: wide, leftOffset: 18, arrow: true, extra: 18 + 15 + 7 + 18 + 15},
                {tag: "with a wider arrow", text: wide, leftOffset: 18, arrow: true, iconWidth: 12,
                 extra: 18 + 15 + 12 + 18 + 15},
                {tag: "short label keeps 100", text: "Cut", leftOffset: 0, arrow: false, minimum: true},
                {tag: "empty label keeps 100", text: "", leftOffset: 0, arrow: false, minimum: true},
            ]
        }

        function test_width(data) {
            const s = make("leftOffset: " + data.leftOffset + "; rightIcon: " + data.arrow +
                           (data.iconWidth ? "; iconWidth: " + data.iconWidth : ""))
            s.entry.text = data.text
            const label = part(s.entry, "buttonText")
            if (data.minimum) {
                verify(label.width + data.leftOffset + 15 < 100)
                compare(s.entry.implicitWidth, 100)
            } else {
                // Wide enough that the sum, not the minimum, decides.
                verify(label.width + data.leftOffset + 15 > 100)
                compare(s.entry.implicitWidth, label.width + data.extra)
            }
            compare(s.entry.width, s.entry.implicitWidth)
            compare(s.entry.height, label.height + 10)
            verify(label.height > 0)
        }

        function test_hiddenLineLeavesTheArrowOut_data() {
            return [
                {tag: "the line itself hidden", hide: "entry"},
                {tag: "the menu body hidden", hide: "holder"},
            ]
        }

        function test_hiddenLineLeavesTheArrowOut(data) {
            const s = make("text: 'Delegate to a pool'; leftOffset: 18; rightIcon: true")
            const L = part(s.entry, "buttonText").width
            compare(s.entry.implicitWidth, L + 73)
            s[data.hide].visible = false
            compare(s.entry.implicitWidth, L + 33)
            s[data.hide].visible = true
            compare(s.entry.implicitWidth, L + 73)
        }

        function test_arrowPlacement_data() {
            return [
                {tag: "opening to the right", left: false, rotation: 180},
                {tag: "opening to the left", left: true, rotation: 0},
                {tag: "to the left, a larger arrow", left: true, rotation: 0, w: 10, h: 20},
            ]
        }

        function test_arrowPlacement(data) {
            const s = make("text: 'Send to'; leftOffset: 18; rightIcon: true; opensToTheLeft: " + data.left +
                           (data.w ? "; iconWidth: " + data.w + "; iconHeight: " + data.h : ""))
            const arrow = part(s.entry, "rightButtonText")
            const label = part(s.entry, "buttonText")
            verify(arrow.visible)
            compare(arrow.width, data.w || 7)
            compare(arrow.height, data.h || 13)
            compare(arrow.sourceSize.width, data.w || 7)
            compare(arrow.sourceSize.height, data.h || 13)
            compare(arrow.rotation, data.rotation)
            compare(arrow.y, label.y)
            compare(arrow.z, 1)
            if (data.left)
                compare(arrow.x, 5)
            else
                compare(arrow.x + arrow.width, 240 - 10)
            // It follows the menu's width.
            s.holder.width = 300
            if (data.left)
                compare(arrow.x, 5)
            else
                compare(arrow.x + arrow.width, 300 - 10)
            tryCompare(arrow, "status", Image.Ready, 90000)
        }

        function test_arrowSource_data() {
            return [
                {tag: "opaque", colour: "#ABCDEF", id: "arrow##abcdef"},
                {tag: "half transparent, alpha first", colour: "#80FF0000", id: "arrow##80ff0000"},
                {tag: "named colour", colour: "white", id: "arrow##ffffff"},
            ]
        }

        function test_arrowSource(data) {
            const s = make("text: 'Send to'; rightIcon: true")
            const arrow = part(s.entry, "rightButtonText")
            compare(String(arrow.source), "image://icons/arrow#" + String(Colors.network))
            verify(/^image:\/\/icons\/arrow##[0-9a-f]{6}$/.test(String(arrow.source)), String(arrow.source))
            // Rebuilt on every change of the colour.
            s.entry.iconColor = data.colour
            compare(String(arrow.source), "image://icons/" + data.id)
            tryCompare(arrow, "status", Image.Ready, 90000)
        }

        function test_hoverSignals() {
            const s = make("text: 'Copy'")
            const e = s.entry
            mouseMove(e, 20, e.height / 2)
            compare(s.events, ["over"])
            verify(part(e, "bgFill").visible)
            // Moving within the row, onto the fill beyond the label, is no new
            // entry.
            mouseMove(e, 200, e.height / 2)
            mouseMove(e, 100, e.height / 2)
            compare(s.events, ["over"])
            away()
            compare(s.events, ["over", "out"])
            verify(!part(e, "bgFill").visible)
        }

        // --- names from outside ---

        function linksIn(text) {
            const found = []
            for (let x = 0; x < text.width; x += 2) {
                const link = text.linkAt(x, text.height / 2)
                if (link !== "" && found.indexOf(link) < 0)
                    found.push(link)
            }
            return found
        }

        function hostile_data() {
            return [
                {tag: "picture tag", name: "<img src=x>"},
                {tag: "link tag", name: "<a href=\"https://example.com\">x</a>"},
                {tag: "Markdown link", name: "[x](http://example.com)"},
                {tag: "remote picture", name: "<img src=\"http://127.0.0.1:9/tag.png\">"},
            ]
        }

        function test_hostileNameShownLiterally_data() {
            return hostile_data()
        }

        function test_hostileNameShownLiterally(data) {
            const s = make("leftOffset: 18")
            s.entry.text = Globals.filterHTMLUserInput(data.name)
            const label = part(s.entry, "buttonText")
            compare(label.textFormat, Text.RichText)
            // The rich text engine's own reading of the label, as plain text.
            const reader = createTemporaryQmlObject("import QtQuick; TextEdit { textFormat: TextEdit.RichText }",
                                                    root)
            reader.text = label.text
            compare(reader.getText(0, reader.length), data.name)
            // And what is drawn is as wide as the name set as plain text.
            const plain = createTemporaryQmlObject(
                "import QtQuick; import com.quennic.tessaro 1.0; MonteText { pixelSize: 12 }", root)
            plain.text = data.name
            verify(Math.abs(label.contentWidth - plain.contentWidth) < 1,
                   label.contentWidth + " drawn for " + plain.contentWidth)
            compare(label.lineCount, 1)
            compare(linksIn(label), [])
            click(label)
            compare(s.activations, 1)
            compare(TestSupport.openedUrls(), [])
        }

        function test_hostileNameFetchesNothing() {
            TestSupport.clearNetworkRequests()
            for (const entry of hostile_data())
                make("leftOffset: 18").entry.text = Globals.filterHTMLUserInput(entry.name)
            // The same picture unescaped is fetched, so the record is known to
            // see the labels' requests by the time it is read. The server
            // refuses it, and the warning is awaited so that it falls in this
            // test.
            const refused = /: QML MonteText: Connection refused$/
            const refusals = () => TestSupport.warnings().filter(w => refused.test(w)).length
            const earlier = refusals()
            ignoreWarning(refused)
            make("leftOffset: 18").entry.text = "<img src=\"http://127.0.0.1:9/raw-tag.png\">"
            tryVerify(function() {
                return TestSupport.networkRequests().filter(u => u.indexOf("raw-") >= 0).length === 1
            }, 90000)
            compare(TestSupport.networkRequests().filter(u => u.indexOf("raw-") < 0), [])
            tryVerify(() => refusals() > earlier, 90000)
            compare(TestSupport.openedUrls(), [])
        }
    }
}
