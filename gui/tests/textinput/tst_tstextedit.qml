import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The rich-text viewer: its defaults and emptiness, the right-click menu
// (which entries, their texts with the platform's shortcut names, the
// frame's size and scale, what each entry does), the pointer over links and
// text, links through the program's one gate (outside text asks first), and
// outside text shown as written without a request leaving.
Item {
    id: root
    width: 600
    height: 400

    PopupHost {
        id: host
    }

    HarnessCase {
        name: "TSTextEdit"
        when: windowShown

        readonly property string link: "https://tessaro.example/licence"

        // A 400 wide holder at 20, 20 with the viewer, over a mouse area that
        // counts what falls through.
        function make(settings) {
            return createTemporaryQmlObject(
                "import QtQuick; import com.quennic.tessaro 1.0; Item { " +
                "  id: s; anchors.fill: parent; property int beneath: 0; property int userLinks: 0; " +
                "  property alias edit: t; " +
                "  MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons; onClicked: ++s.beneath } " +
                "  Item { x: 20; y: 20; width: 400; height: 300; " +
                "    TSTextEdit { id: t; " + (settings || "") + " } } }", root)
        }

        // Rich text whose first word is a link to `url`.
        function withLink(url) {
            return "text: '<a href=\"" + url + "\">Licence</a> and plain words after it'; "
        }

        function menuOf(edit) { return findChild(edit, "moreMenu") }
        function frameOf(edit) { return menuOf(edit).contentItem.children[0] }
        function column(edit) { return frameOf(edit).children[0] }
        function entry(edit, name) {
            const entries = column(edit).children
            for (let i = 0; i < entries.length; ++i)
                if (entries[i].objectName === name)
                    return entries[i]
            return null
        }
        function entries(edit) {
            const list = []
            for (let i = 0; i < column(edit).children.length; ++i)
                list.push(column(edit).children[i])
            return list
        }
        function shownEntries(edit) {
            return entries(edit).filter(function (e) { return e.visible }).map(function (e) { return e.text })
        }
        function area(edit) { return findChild(edit, "menuArea") }

        // The middle of the character at `index`, in the text's coordinates.
        function pointAt(edit, index) {
            const r = edit.positionToRectangle(index)
            const next = edit.positionToRectangle(index + 1)
            // Whole pixels: the test's mouse events carry no fractions.
            return Qt.point(Math.round((r.x + next.x) / 2), Math.round(r.y + r.height / 2))
        }

        function away() {
            mouseMove(root, root.width - 2, root.height - 2)
        }

        function rightClick(edit, x, y) {
            click(edit, x, y, Qt.RightButton)
            const menu = menuOf(edit)
            tryCompare(menu, "opened", true, 90000)
            return menu
        }

        function init() {
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("dark"))
            Globals.popups = ({})
            Globals.popupQueue = []
            Globals.currentPopup = null
            Globals.popupActive = false
            away()
        }

        function cleanup() {
            Globals.pixelScaleFactor = 1
            Globals.scaleRatio = 1
            TSApplication.setShortcutName(StandardKey.Cut, "")
            TSApplication.setShortcutName(StandardKey.Copy, "")
            TSApplication.setShortcutName(StandardKey.Paste, "")
            TestSupport.clearNetworkRequests()
            TestSupport.clearOpenedUrls()
        }

        function test_defaults() {
            const t = make().edit
            compare(t.length, 0)
            compare(t.textFormat, Text.RichText)
            compare(t.readOnly, true)
            compare(t.selectByMouse, true)
            compare(t.wrapMode, Text.WrapAtWordBoundaryOrAnywhere)
            verify(Qt.colorEqual(t.color, Colors.black))
            compare(t.font.pixelSize, 18)
            compare(t.font.bold, false)
            compare(t.width, 400)
            compare(t.bold, false)
            compare(t.enableCopy, true)
            compare(t.enableCut, false)
            compare(t.enablePaste, false)
            compare(t.outsideText, false)
            compare(t.isEmpty, true)
            verify(!menuOf(t).opened)
            t.bold = true
            compare(t.font.bold, true)
            t.parent.width = 250
            compare(t.width, 250)
        }

        function test_isEmpty_data() {
            return [
                {tag: "empty", settings: "", empty: true},
                {tag: "markup alone", settings: "text: '<b></b><i></i>'", empty: true},
                {tag: "one character", settings: "text: 'x'", empty: false},
                {tag: "one character in markup", settings: "text: '<b>x</b>'", empty: false},
                {tag: "markup as plain text has characters", settings: "textFormat: Text.PlainText; text: '<b></b>'",
                 empty: false},
            ]
        }

        function test_isEmpty(data) {
            const t = make(data.settings).edit
            compare(t.isEmpty, data.empty)
            const spy = signalSpy.createObject(t, {target: t, signalName: "isEmptyChanged"})
            t.text = data.empty ? "y" : ""
            compare(t.isEmpty, !data.empty)
            compare(spy.count, 1)
        }

        Component {
            id: signalSpy
            SignalSpy {}
        }

        function test_pixelSize_data() {
            return [
                {tag: "factor 1", factor: 1, size: 18},
                {tag: "factor 1.25 truncates 22.5", factor: 1.25, size: 22},
                {tag: "factor 0.9 truncates 16.2", factor: 0.9, size: 16},
            ]
        }

        function test_pixelSize(data) {
            Globals.pixelScaleFactor = data.factor
            compare(make().edit.font.pixelSize, data.size)
        }

        function test_menu_data() {
            return [
                {tag: "defaults: Copy alone", settings: "", entries: ["Copy Ctrl+C"]},
                {tag: "all three", settings: "enableCut: true; enablePaste: true",
                 entries: ["Cut Ctrl+X", "Copy Ctrl+C", "Paste Ctrl+V"]},
                {tag: "all three off: an empty frame", settings: "enableCopy: false",
                 entries: []},
                {tag: "Paste alone", settings: "enableCopy: false; enablePaste: true", entries: ["Paste Ctrl+V"]},
            ]
        }

        function test_menu(data) {
            const t = make("text: 'Some licence text'; " + data.settings).edit
            const menu = rightClick(t, 30, 8)
            // At the click point, in the text's coordinates.
            compare(menu.x, 30)
            compare(menu.y, 8)
            compare(menu.padding, 0)
            compare(menu.scale, 1)
            compare(menu.transformOrigin, Item.TopLeft)
            compare(shownEntries(t), data.entries)
            const frame = frameOf(t)
            const col = column(t)
            compare(frame.radius, 5)
            compare(frame.border.width, 2)
            verify(Qt.colorEqual(frame.color, Colors.popup))
            verify(Qt.colorEqual(frame.border.color, Colors.inputBorder))
            // One width whichever entries show: the widest of the three.
            const widest = Math.max(entry(t, "cut").implicitWidth, entry(t, "copy").implicitWidth,
                                    entry(t, "paste").implicitWidth)
            compare(col.width, widest)
            compare(frame.width, widest + 4)
            verify(frame.width >= 104)
            compare(menu.height, frame.height)
            if (data.entries.length === 0) {
                compare(frame.height, 10)
                return
            }
            compare(frame.height, col.implicitHeight + 10)
            let lines = 0
            for (const e of entries(t)) {
                if (!e.visible)
                    continue
                lines += e.height
                compare(e.width, widest)
                compare(e.leftOffset, 15)
                verify(Qt.colorEqual(e.bgColorHover, Colors.bg))
            }
            compare(col.implicitHeight, lines + (data.entries.length - 1) * col.spacing)
            const first = entries(t).filter(function (e) { return e.visible })[0]
            compare(first.mapToItem(frame, 0, 0).y, 5)
            compare(col.x, 2)
        }

        function test_shortcutNamesOfThePlatform() {
            TSApplication.setShortcutName(StandardKey.Cut, "\u2318X")
            TSApplication.setShortcutName(StandardKey.Copy, "\u2318C")
            TSApplication.setShortcutName(StandardKey.Paste, "\u2318V")
            const t = make("enableCut: true; enablePaste: true").edit
            compare(entry(t, "cut").text, "Cut \u2318X")
            compare(entry(t, "copy").text, "Copy \u2318C")
            compare(entry(t, "paste").text, "Paste \u2318V")
        }

        function test_menuScale() {
            Globals.scaleRatio = 1.5
            const t = make("text: 'Some licence text'").edit
            const menu = rightClick(t, 40, 8)
            compare(menu.scale, 1.5)
            // The frame's corner stays at the click point.
            const corner = frameOf(t).mapToItem(t, 0, 0)
            compare(corner.x, 40)
            compare(corner.y, 8)
            // Each right click places it anew.
            menu.close()
            tryCompare(menu, "visible", false, 90000)
            rightClick(t, 90, 8)
            compare(menu.x, 90)
        }

        function test_copyKeepsTheSelection() {
            const t = make("text: 'Some licence text'").edit
            TSApplication.clipboard = "before"
            t.select(5, 12)
            const menu = rightClick(t, 30, 8)
            // The right press did not reach the text.
            compare(t.selectedText, "licence")
            const copy = entry(t, "copy")
            click(copy, 20, copy.height / 2)
            tryCompare(menu, "visible", false, 90000)
            tryCompare(TSApplication, "clipboard", "licence", 90000)
            compare(t.text.indexOf("Some licence text") >= 0, true)
        }

        function test_entriesOnText_data() {
            return [
                {tag: "cut on read-only text changes nothing", readOnly: true, name: "cut",
                 text: "Some licence text", clipboard: "before"},
                {tag: "paste on read-only text changes nothing", readOnly: true, name: "paste",
                 text: "Some licence text", clipboard: "before"},
                {tag: "copy without a selection changes nothing", readOnly: true, name: "copy", noSelection: true,
                 text: "Some licence text", clipboard: "before"},
                {tag: "cut on editable text", readOnly: false, name: "cut", text: "Some  text",
                 clipboard: "licence"},
                {tag: "paste on editable text replaces the selection", readOnly: false, name: "paste",
                 text: "Some before text", clipboard: "before"},
            ]
        }

        function test_entriesOnText(data) {
            const t = make("textFormat: Text.PlainText; text: 'Some licence text'; enableCut: true; " +
                           "enablePaste: true; readOnly: " + data.readOnly).edit
            TSApplication.clipboard = "before"
            tryCompare(TSApplication, "clipboard", "before", 90000)
            if (!data.noSelection)
                t.select(5, 12)
            const menu = rightClick(t, 30, 8)
            const e = entry(t, data.name)
            click(e, 20, e.height / 2)
            tryCompare(menu, "visible", false, 90000)
            tryCompare(TSApplication, "clipboard", data.clipboard, 90000)
            compare(t.text, data.text)
        }

        function test_cursor_data() {
            return [
                {tag: "read-only, over the link", readOnly: true, onLink: true, shape: Qt.PointingHandCursor},
                {tag: "read-only, over words", readOnly: true, onLink: false, shape: Qt.ArrowCursor},
                {tag: "editable, over the link", readOnly: false, onLink: true, shape: Qt.PointingHandCursor},
                {tag: "editable, over words", readOnly: false, onLink: false, shape: Qt.IBeamCursor},
            ]
        }

        function test_cursor(data) {
            const t = make(withLink(link) + "readOnly: " + data.readOnly).edit
            const p = pointAt(t, data.onLink ? 2 : 16)
            mouseMove(t, p.x, p.y)
            tryCompare(t, "hoveredLink", data.onLink ? link : "", 90000)
            compare(area(t).cursorShape, data.shape)
        }

        function test_links_data() {
            return [
                {tag: "program text: a left click opens the link", settings: "", url: link, opened: [link],
                 asks: false},
                {tag: "program text: a mailto link opens", settings: "", url: "mailto:legal@tessaro.example",
                 opened: ["mailto:legal@tessaro.example"], asks: false},
                {tag: "program text: http is refused", settings: "", url: "http://tessaro.example/",
                 opened: [], asks: false},
                {tag: "outside text: https asks first", settings: "outsideText: true", url: link, opened: [],
                 asks: true},
                {tag: "outside text: mailto is refused", settings: "outsideText: true",
                 url: "mailto:legal@tessaro.example", opened: [], asks: false},
                {tag: "outside text: javascript is refused", settings: "outsideText: true",
                 url: "javascript:alert(1)", opened: [], asks: false},
            ]
        }

        function test_links(data) {
            const confirm = host.load("confirm")
            const s = make(withLink(data.url) + (data.settings ? data.settings + "; " : "") + "onLinkActivated: ++s.userLinks")
            const t = s.edit
            const p = pointAt(t, 2)
            click(t, p.x, p.y)
            // The user's own handler runs beside the component's.
            compare(s.userLinks, 1)
            compare(TestSupport.openedUrls(), data.opened)
            compare(confirm.shown, data.asks)
            if (data.asks) {
                compare(confirm.config.bodyText.indexOf(data.url) >= 0, true)
                confirm.config.confirmCallback({})
                compare(TestSupport.openedUrls(), [data.url])
            }
            confirm.destroy()
        }

        function test_rightClickOnALinkOpensTheMenuOnly() {
            const confirm = host.load("confirm")
            const s = make(withLink(link) + "onLinkActivated: ++s.userLinks")
            const t = s.edit
            const p = pointAt(t, 2)
            const menu = rightClick(t, p.x, p.y)
            compare(s.userLinks, 0)
            compare(TestSupport.openedUrls(), [])
            verify(!confirm.shown)
            // Nor did the click go through to what lies beneath.
            compare(s.beneath, 0)
            compare(menu.x, p.x)
            confirm.destroy()
        }

        function test_outsideTextShownAsWritten_data() {
            return [
                {tag: "picture tag", text: "<img src=x>"},
                {tag: "link tag", text: "<a href=\"https://example.com\">x</a>"},
                {tag: "Markdown link", text: "[x](http://example.com)"},
                {tag: "all three", text: "<img src=x> <a href=\"https://example.com\">x</a> [x](http://example.com)"},
            ]
        }

        // As a screen shows outside text: plain text, or escaped before it
        // enters rich text.
        function test_outsideTextShownAsWritten(data) {
            for (const rich of [false, true]) {
                const t = make(rich ? "outsideText: true" : "outsideText: true; textFormat: Text.PlainText").edit
                t.text = rich ? Globals.filterHTMLUserInput(data.text) : data.text
                compare(t.getText(0, t.length), data.text)
                compare(t.isEmpty, false)
                mouseMove(t, 10, 8)
                compare(t.hoveredLink, "")
                click(t, 10, 8)
                click(t, t.width - 5, 8)
                wait(0)
                compare(TestSupport.networkRequests(), [])
                compare(TestSupport.openedUrls(), [])
            }
        }
    }
}
