import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The search field's trailing icons: which show for each state of the field,
// the clipboard and caps lock; what their clicks do (paste and clear start
// the same search as typing); the clipboard seen by every field at once; the
// eye's lasting choice; the marks' signal; the hints; pictures and sizes; and
// how the row meets the text's reserved room.
Item {
    id: root
    width: 700
    height: 500

    readonly property var icons: ["xcopy", "xpaste", "xChar", "showPasswordButton", "capsLockIndicator",
                                  "warningItem", "lupa"]

    HarnessCase {
        name: "TSSearchIcons"
        when: windowShown

        // A 300 x 33 field at 50, 100 in a holder that records its queries
        // and mark clicks; `holder` goes into the holder (enabled: false).
        function make(settings, holder) {
            return createTemporaryQmlObject(
                "import QtQuick; import com.quennic.tessaro 1.0; Item { " +
                "  id: h; anchors.fill: parent; property alias search: s; " +
                "  property var queries: []; property int marks: 0; " +
                (holder ? holder + "\n" : "") +
                "  TSSearch { id: s; x: 50; y: 100; width: 300; height: 33; " +
                "    onSearchQuery: q => { h.queries = h.queries.concat([{q: q, t: Date.now()}]) } " +
                "    onExlemationMarkClicked: ++h.marks; " +
                (settings || "") + " } }", root)
        }

        function icon(h, name) {
            return findChild(h.search, name)
        }

        function tipOf(h, name) {
            return findChild(h.search, name + "Tip")
        }

        function queriesOf(h) {
            return h.queries.map(e => e.q)
        }

        function setClipboard(text) {
            TSApplication.clipboard = text
            tryCompare(TSApplication, "clipboard", text, 90000)
        }

        // Lets every search already started arrive (a longer timer started
        // later fires after it, however late the machine runs).
        function settle() {
            const marker = createTemporaryQmlObject(
                "import QtQuick; Timer { interval: 320; running: true; property bool done: false; " +
                "  onTriggered: done = true }", root)
            tryCompare(marker, "done", true, 90000)
        }

        function clickIcon(h, name) {
            const item = icon(h, name)
            click(item)
        }

        function init() {
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("dark"))
            mouseMove(root, root.width - 2, root.height - 2)
            setClipboard("")
        }

        function cleanup() {
            Globals.pixelScaleFactor = 1
            TSApplication.capsEnabled = false
            TSThemes.selectKey("dark")
        }

        function test_visibility_data() {
            const rows = []
            for (const enabled of [true, false])
                for (const text of ["", "abc"])
                    for (const clip of ["", "clip"])
                        for (const pass of [false, true])
                            for (const caps of [false, true])
                                for (const warning of [false, true])
                                    rows.push({
                                        tag: (enabled ? "enabled" : "disabled") +
                                             (text ? ", text" : ", empty") +
                                             (clip ? ", clipboard" : ", no clipboard") +
                                             (pass ? ", password" : "") + (caps ? ", caps lock" : "") +
                                             (warning ? ", warning" : ""),
                                        enabled: enabled, text: text, clip: clip, pass: pass, caps: caps,
                                        warning: warning,
                                        shown: {xcopy: false, xpaste: enabled && clip !== "",
                                                xChar: enabled && text !== "", showPasswordButton: pass,
                                                capsLockIndicator: pass && caps, warningItem: warning,
                                                lupa: true}})
            return rows
        }

        function test_visibility(data) {
            setClipboard(data.clip)
            TSApplication.capsEnabled = data.caps
            const h = make("pass: " + data.pass + "; showWarning: " + data.warning + "; value: '" + data.text +
                           "'; enabled: " + data.enabled)
            for (const name of root.icons)
                compare(icon(h, name).visible, data.shown[name], name)
            // The shown ones packed against the right margin, in order.
            const row = findChild(h.search, "iconRow")
            tryCompare(icon(h, "lupa"), "status", Image.Ready, 90000)
            compare(row.x + row.width, 300 - 15)
            let x = 0
            for (const name of root.icons) {
                const item = icon(h, name)
                if (!item.visible)
                    continue
                compare(item.x, x, name)
                x += item.width + 7
            }
            compare(row.width, x - 7)
        }

        function test_switches_data() {
            return [
                {tag: "showPasteIcon false", settings: "showPasteIcon: false", hidden: ["xpaste"]},
                {tag: "showX false", settings: "showX: false", hidden: ["xChar"]},
                {tag: "showLupeIcon false", settings: "showLupeIcon: false", hidden: ["lupa"]},
                {tag: "showCopyIcon true", settings: "showCopyIcon: true", shown: ["xcopy"]},
                {tag: "inside a disabled item", settings: "", holder: "enabled: false",
                 hidden: ["xpaste", "xChar"]},
                // The switches touch their own icon only.
                {tag: "all switched off", settings: "showPasteIcon: false; showX: false; showLupeIcon: false",
                 hidden: ["xpaste", "xChar", "lupa"]},
            ]
        }

        function test_switches(data) {
            setClipboard("clip")
            const h = make("value: 'abc'; pass: true; " + data.settings, data.holder)
            const base = {xcopy: false, xpaste: true, xChar: true, showPasswordButton: true,
                          capsLockIndicator: false, warningItem: false, lupa: true}
            for (const name of data.hidden || [])
                base[name] = false
            for (const name of data.shown || [])
                base[name] = true
            for (const name of root.icons)
                compare(icon(h, name).visible, base[name], name)
        }

        function test_programTextShowsTheClearIcon() {
            const h = make()
            verify(!icon(h, "xChar").visible)
            h.search.value = "a"
            verify(icon(h, "xChar").visible)
            h.search.changeValueTo("")
            verify(!icon(h, "xChar").visible)
            h.search.changeValueTo("b")
            verify(icon(h, "xChar").visible)
        }

        function test_pasteAndClearSearch_data() {
            const text600 = "abcdefghij".repeat(60)
            return [
                {tag: "paste replaces the whole text", text: "abc", clip: "pasted", icon: "xpaste",
                 value: "pasted", queries: ["pasted"]},
                {tag: "paste of the text already there is no change", text: "same", clip: "same",
                 icon: "xpaste", value: "same", queries: []},
                {tag: "a long paste is cut at the limit", text: "", clip: text600, icon: "xpaste",
                 value: text600.slice(0, 512), queries: [text600.slice(0, 512)]},
                {tag: "a paste is cut at a caller's limit", text: "", clip: text600, icon: "xpaste",
                 settings: "maxLength: 32", value: text600.slice(0, 32), queries: [text600.slice(0, 32)]},
                {tag: "clear", text: "abc", clip: "", icon: "xChar", value: "", queries: [""]},
                {tag: "paste while not searching", text: "abc", clip: "pasted", icon: "xpaste",
                 settings: "isRealySearch: false", value: "pasted", queries: []},
                {tag: "clear while not searching", text: "abc", clip: "", icon: "xChar",
                 settings: "isRealySearch: false", value: "", queries: []},
            ]
        }

        function test_pasteAndClearSearch(data) {
            setClipboard(data.clip)
            const h = make(data.settings || "")
            h.search.changeValueTo(data.text)
            settle()
            h.queries = []
            const f = findChild(h.search, "searchField")
            // A selection and a cursor in the middle change nothing.
            f.select(0, 1)
            const before = Date.now()
            clickIcon(h, data.icon)
            compare(h.search.value, data.value)
            compare(h.queries.length, 0)
            settle()
            compare(queriesOf(h), data.queries)
            if (data.queries.length)
                verify(h.queries[0].t - before >= 190)
        }

        function test_outsideClipboardChangeReachesEveryField() {
            const fields = [make("value: 'a'"), make("pass: true"), make("showPasteIcon: false"),
                            make("enabled: false")]
            const expected = [true, true, false, false]
            const pasteShown = () => fields.map(h => icon(h, "xpaste").visible)
            compare(pasteShown(), [false, false, false, false])
            // Another program copies a text.
            TSApplication.clipboard = "from elsewhere"
            tryCompare(TSApplication, "clipboard", "from elsewhere", 90000)
            compare(pasteShown(), expected)
            // ...and empties the clipboard again.
            TSApplication.clipboard = ""
            tryCompare(TSApplication, "clipboard", "", 90000)
            compare(pasteShown(), [false, false, false, false])
        }

        function test_copy_data() {
            return [
                {tag: "plain text", settings: "", text: "copied", clipboard: "copied"},
                {tag: "a masked password, whole", settings: "pass: true", text: "secret", clipboard: "secret"},
                // An empty field empties the clipboard, and every paste icon goes.
                {tag: "empty field", settings: "", text: "", clipboard: ""},
            ]
        }

        function test_copy(data) {
            setClipboard("before")
            const other = make("")
            const h = make("showCopyIcon: true; " + data.settings)
            h.search.changeValueTo(data.text)
            settle()
            h.queries = []
            verify(icon(other, "xpaste").visible)
            clickIcon(h, "xcopy")
            tryCompare(TSApplication, "clipboard", data.clipboard, 90000)
            compare(h.search.value, data.text)
            compare(icon(other, "xpaste").visible, data.clipboard !== "")
            settle()
            compare(h.queries, [])
        }

        function test_eyeKeepsItsChoice() {
            const h = make("pass: true; value: 'secret'")
            const f = findChild(h.search, "searchField")
            const eye = icon(h, "showPasswordButton")
            const tip = tipOf(h, "showPasswordButton")
            const state = () => [f.echoMode, eye.source.toString().indexOf("/visible#") >= 0, tip.context]
            compare(state(), [TextInput.Password, false, "Show password"])
            verify(eye.source.toString().indexOf("image://icons/hidden#") === 0)
            clickIcon(h, "showPasswordButton")
            compare(eye.isActive, true)
            compare(state(), [TextInput.Normal, true, "Hide password"])
            // Off and on again: still shown in clear.
            h.search.pass = false
            verify(!eye.visible)
            compare(f.echoMode, TextInput.Normal)
            h.search.pass = true
            compare(state(), [TextInput.Normal, true, "Hide password"])
            // Neither a new text nor being shown again brings the mask back.
            h.search.changeValueTo("other")
            h.search.visible = false
            h.search.visible = true
            compare(state(), [TextInput.Normal, true, "Hide password"])
            clickIcon(h, "showPasswordButton")
            compare(state(), [TextInput.Password, false, "Show password"])
        }

        function test_marks_data() {
            return [
                {tag: "caps-lock mark", settings: "pass: true", caps: true, mark: "capsLockIndicator",
                 area: "capsLockIndicatorMouse", tip: "Caps lock is on", arrow: true},
                {tag: "warning mark with a hint", settings: "showWarning: true; " +
                 "warningToolTip: 'Click here to remove whitespaces!'", mark: "warningItem",
                 area: "warningMouse", tip: "Click here to remove whitespaces!", arrow: false},
                {tag: "warning mark without a hint", settings: "showWarning: true", mark: "warningItem",
                 area: "warningMouse", tip: "", arrow: false},
            ]
        }

        function test_marks(data) {
            TSApplication.capsEnabled = !!data.caps
            const h = make(data.settings)
            const mark = icon(h, data.mark)
            verify(mark.visible)
            compare(mark.text, "\uf071")
            compare(mark.font.family, Style.faSolid.name)
            verify(Qt.colorEqual(mark.color, Colors.yellow))
            const tip = tipOf(h, data.mark)
            mouseMove(mark, mark.width / 2, mark.height / 2)
            if (data.tip !== "")
                tryCompare(tip, "visible", true, 90000)
            compare(tip.context, data.tip)
            compare(tip.visible, data.tip !== "")
            const area = findChild(h.search, data.area)
            verify(area.containsMouse)
            compare(area.cursorShape, data.arrow ? Qt.ArrowCursor : Qt.PointingHandCursor)
            click(mark)
            compare(h.marks, 1)
            compare(h.search.value, "")
        }

        function test_hints_data() {
            return [
                {tag: "copy", settings: "showCopyIcon: true", icon: "xcopy", text: "Copy"},
                {tag: "paste", settings: "", icon: "xpaste", text: "Paste"},
                {tag: "clear", settings: "value: 'abc'", icon: "xChar", text: "Clear"},
                {tag: "eye", settings: "pass: true", icon: "showPasswordButton", text: "Show password"},
            ]
        }

        function test_hints(data) {
            setClipboard("clip")
            const h = make(data.settings)
            const tip = tipOf(h, data.icon)
            const item = icon(h, data.icon)
            verify(!tip.visible)
            mouseMove(item, item.width / 2, item.height / 2)
            tryCompare(tip, "visible", true, 90000)
            compare(tip.context, data.text)
            // Centred above the icon.
            compare(tip.direction, tip.topDirection)
            tryVerify(() => tip.y === Math.round(-tip.height - 10), 90000)
            mouseMove(root, root.width - 2, root.height - 2)
            tryCompare(tip, "visible", false, 90000)
        }

        // --- by keys ------------------------------------------------------

        function focusedItem() {
            return root.Window.window.activeFocusItem
        }

        // Each icon that acts is a Tab stop after the text, in the row's
        // order, read as a button by its hint with its ring; Shift+Tab goes
        // back. A warning without a hint says nothing and is no stop.
        function test_tabStops_data() {
            const hint = "warningToolTip: 'Click here to remove whitespaces!'; "
            return [
                {tag: "every icon", settings: "showCopyIcon: true; pass: true; showWarning: true; " + hint,
                 areas: ["copyMouse", "pasteMouse", "xCharMouse", "visMouse", "warningMouse"],
                 names: ["Copy", "Paste", "Clear", "Show password", "Click here to remove whitespaces!"]},
                {tag: "a warning without a hint", settings: "showWarning: true",
                 areas: ["pasteMouse", "xCharMouse"], names: ["Paste", "Clear"]},
            ]
        }

        function test_tabStops(data) {
            setClipboard("clip")
            const h = make("value: 'abc'; " + data.settings)
            const field = findChild(h.search, "searchField")
            const stops = [field].concat(data.areas.map(name => findChild(h.search, name)))
            field.forceActiveFocus(Qt.TabFocusReason)
            for (let i = 1; i < stops.length; ++i) {
                keyClick(Qt.Key_Tab)
                compare(focusedItem(), stops[i], "stop " + i)
                compare(stops[i].Accessible.role, Accessible.Button)
                compare(stops[i].Accessible.name, data.names[i - 1])
                verify(findChild(stops[i], "focusRing").visible, "no ring on " + data.names[i - 1])
            }
            for (let i = stops.length - 2; i >= 0; --i) {
                keyClick(Qt.Key_Tab, Qt.ShiftModifier)
                compare(focusedItem(), stops[i], "back to stop " + i)
            }
            compare(findChild(h.search, "warningMouse").activeFocusOnTab, data.areas.indexOf("warningMouse") >= 0)
        }

        // Space or Return on an icon does what its click does. Clear takes
        // its icon away with the text: the keyboard goes on in the field,
        // where it would have been left on nothing.
        function test_iconByKeys_data() {
            const warning = "showWarning: true; warningToolTip: 'Click here to remove whitespaces!'"
            return [
                {tag: "copy by Return", area: "copyMouse", key: Qt.Key_Return, settings: "showCopyIcon: true",
                 text: "copied", clip: "before", value: "copied", clipboard: "copied", stays: true},
                {tag: "paste by Space", area: "pasteMouse", key: Qt.Key_Space, text: "abc", clip: "pasted",
                 value: "pasted", clipboard: "pasted", stays: true},
                {tag: "paste by Return", area: "pasteMouse", key: Qt.Key_Return, text: "", clip: "pasted",
                 value: "pasted", clipboard: "pasted", stays: true},
                {tag: "clear by Return", area: "xCharMouse", key: Qt.Key_Return, text: "abc", clip: "",
                 value: "", clipboard: "", stays: false},
                {tag: "clear by Space", area: "xCharMouse", key: Qt.Key_Space, text: "abc", clip: "kept",
                 value: "", clipboard: "kept", stays: false},
                {tag: "the warning by Return", area: "warningMouse", key: Qt.Key_Return, settings: warning,
                 text: "a b", clip: "", value: "a b", clipboard: "", marks: 1, stays: true},
                // The send form's address takes the whitespace and the mark away.
                {tag: "the warning answered by its going", area: "warningMouse", key: Qt.Key_Space,
                 settings: warning, text: "a b", clip: "", value: "ab", clipboard: "", marks: 1, stays: false,
                 holder: "Connections { target: s; function onExlemationMarkClicked() { " +
                         "s.changeValueTo(s.value.replace(/\\s/g, '')); s.showWarning = false } }"},
            ]
        }

        function test_iconByKeys(data) {
            setClipboard(data.clip)
            const h = make(data.settings || "", data.holder)
            h.search.changeValueTo(data.text)
            const area = findChild(h.search, data.area)
            area.forceActiveFocus(Qt.TabFocusReason)
            compare(focusedItem(), area)
            keyClick(data.key)
            tryCompare(TSApplication, "clipboard", data.clipboard, 90000)
            compare(h.search.value, data.value)
            compare(h.marks, data.marks || 0)
            compare(focusedItem(), data.stays ? area : findChild(h.search, "searchField"))
        }

        function test_disabledIconsTakeNoClick() {
            setClipboard("clip")
            const h = make("enabled: false; pass: true; showCopyIcon: true; showWarning: true; value: 'x'")
            TSApplication.capsEnabled = true
            // At once: disabled, the icons are to refuse these clicks.
            for (const name of ["showPasswordButton", "capsLockIndicator", "warningItem", "xcopy"])
                clickAtOnce(icon(h, name))
            compare(icon(h, "showPasswordButton").isActive, false)
            compare(h.marks, 0)
            compare(TSApplication.clipboard, "clip")
        }

        function test_sizes_data() {
            return [
                {tag: "scale 1", scale: 1, side: 18, picture: 18, eye: 25, eyePicture: 25, eyeHeightPicture: 18},
                {tag: "scale 1.25", scale: 1.25, side: 22.5, picture: 22, eye: 31.25, eyePicture: 31,
                 eyeHeightPicture: 22},
            ]
        }

        function test_sizes(data) {
            Globals.pixelScaleFactor = data.scale
            const h = make("pass: true; showWarning: true")
            for (const name of ["xcopy", "xpaste", "xChar", "capsLockIndicator", "warningItem"]) {
                compare(icon(h, name).width, data.side, name)
                compare(icon(h, name).height, data.side, name)
            }
            for (const name of ["xcopy", "xpaste", "xChar", "lupa"]) {
                compare(icon(h, name).sourceSize.width, data.picture, name)
                compare(icon(h, name).sourceSize.height, data.picture, name)
            }
            for (const name of ["capsLockIndicator", "warningItem"])
                compare(icon(h, name).font.pixelSize, data.picture, name)
            const eye = icon(h, "showPasswordButton")
            compare(eye.width, data.eye)
            compare(eye.height, data.side)
            compare(eye.sourceSize.width, data.eyePicture)
            compare(eye.sourceSize.height, data.eyeHeightPicture)
            tryCompare(icon(h, "lupa"), "status", Image.Ready, 90000)
            compare(icon(h, "lupa").width, data.picture)
        }

        function test_picturesFollowTheTheme() {
            const h = make("pass: true; showCopyIcon: true")
            const pictures = {xcopy: "copy", xpaste: "paste", xChar: "x", showPasswordButton: "hidden",
                              lupa: "search"}
            for (const name in pictures) {
                compare(icon(h, name).source.toString(),
                        "image://icons/" + pictures[name] + "#" + String(Colors.searchBarText), name)
                tryCompare(icon(h, name), "status", Image.Ready, 90000)
            }
            // Two "#" in a row: the picture name, then the colour's own.
            verify(icon(h, "xcopy").source.toString().indexOf("copy##") > 0)
            verify(TSThemes.selectKey("light"))
            compare(icon(h, "lupa").source.toString(), "image://icons/search#" + String(Colors.searchBarText))
            verify(Qt.colorEqual(Colors.searchBarText, "#424868"))
        }

        function test_rowAgainstTheTextRoom_data() {
            return [
                // The text's room ends where the row starts.
                {tag: "paste, clear and eye", caps: false, rowWidth: 75, overlap: 0},
                {tag: "caps-lock mark added", caps: true, rowWidth: 100, overlap: 25},
            ]
        }

        function test_rowAgainstTheTextRoom(data) {
            setClipboard("clip")
            TSApplication.capsEnabled = data.caps
            const h = make("pass: true; value: 'secret'; showLupeIcon: false")
            const row = findChild(h.search, "iconRow")
            const f = findChild(h.search, "searchField")
            tryCompare(icon(h, "lupa"), "status", Image.Ready, 90000)
            compare(row.width, data.rowWidth)
            compare(f.x + f.width - row.x, data.overlap)
        }
    }
}
