import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The framed input's core: the debounced search and its timing, Enter and
// Escape, the emptying on show, the length limit under both names, the
// frame's look (error, disabled, disabled hint), focus, user bindings that
// its own writes replace, the text's reserved room, and outside text shown
// as written.
Item {
    id: root
    width: 600
    height: 400

    HarnessCase {
        name: "TSSearch"
        when: windowShown

        // A TSSearch at 20, 20 (300 wide) inside a holder that records what
        // the field emits with the time it came, and the keys that reach it.
        function make(settings, holderSettings) {
            return createTemporaryQmlObject(
                "import QtQuick; import com.quennic.tessaro 1.0; Item { " +
                "  id: h; anchors.fill: parent; focus: true; " +
                "  property alias search: s; property alias inner: inner; " +
                "  property var queries: []; property var keysAround: []; property var escs: []; " +
                "  property int enters: 0; property int valueChanges: 0; " +
                "  Keys.onPressed: e => { h.keysAround = h.keysAround.concat([e.key]) } " +
                (holderSettings ? holderSettings + "\n" : "") +
                "  Item { id: inner; anchors.fill: parent; " +
                "    TSSearch { id: s; x: 20; y: 20; width: 300; " +
                "      onSearchQuery: q => { h.queries = h.queries.concat([{q: q, t: Date.now()}]) } " +
                "      onEscDown: h.escs = h.escs.concat([s.value]); " +
                "      onEnterDown: ++h.enters; onValueChanged: ++h.valueChanges; " +
                (settings || "") + " } } }", root)
        }

        function field(h) {
            return findChild(h.search, "searchField")
        }

        function queriesOf(h) {
            return h.queries.map(e => e.q)
        }

        // Lets every search already started arrive: a timer started now
        // with a longer interval fires after any 200 ms countdown running,
        // however late the machine runs.
        function settle() {
            const marker = createTemporaryQmlObject(
                "import QtQuick; Timer { interval: 320; running: true; property bool done: false; " +
                "  onTriggered: done = true }", root)
            tryCompare(marker, "done", true, 90000)
        }

        // Fresh text, with the search it started already through.
        function start(h, text) {
            h.search.changeValueTo(text)
            settle()
            h.queries = []
            h.valueChanges = 0
        }

        function init() {
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("dark"))
            mouseMove(root, root.width - 2, root.height - 2)
            TestSupport.clearNetworkRequests()
            TestSupport.clearOpenedUrls()
        }

        function cleanup() {
            Globals.pixelScaleFactor = 1
            Globals.scaleRatio = 1
            TSApplication.capsEnabled = false
        }

        // Reached by Tab or Shift+Tab the caret stands at the text's end;
        // the field given the keyboard otherwise leaves it where it was.
        function test_caretOnTab_data() {
            return [
                {tag: "Tab", reason: Qt.TabFocusReason, at: 7},
                {tag: "Shift+Tab", reason: Qt.BacktabFocusReason, at: 7},
                {tag: "other", reason: Qt.OtherFocusReason, at: 0},
            ]
        }

        function test_caretOnTab(data) {
            const h = make()
            h.search.changeValueTo("1A1zP1e")
            field(h).forceActiveFocus(Qt.TabFocusReason)
            h.forceActiveFocus()
            compare(field(h).cursorPosition, 0)
            field(h).forceActiveFocus(data.reason)
            compare(field(h).cursorPosition, data.at)
        }

        function test_frameDefaults() {
            const h = make()
            const s = h.search
            compare(s.radius, 10)
            compare(s.border.width, 1)
            verify(Qt.colorEqual(s.border.color, Colors.searchBarBorder))
            verify(Qt.colorEqual(s.color, Colors.darkInputBG))
            compare(s.value, "")
            compare(s.placeholder, "")
            compare(s.maximumLength, 512)
            compare(s.textSize, 15)
            compare(s.err, false)
            compare(s.badInput, false)
            compare(s.badInputString, "")
            compare(s.isRealySearch, true)
            compare(s.pass, false)
            compare(s.showLupeIcon, true)
            compare(s.showX, true)
            compare(s.showPasteIcon, true)
            compare(s.showCopyIcon, false)
            compare(s.showWarning, false)
            compare(s.disabledToolTip, "")
            compare(s.text, undefined)
            const f = field(h)
            verify(Qt.colorEqual(f.color, Colors.white))
            verify(Qt.colorEqual(f.placeholderTextColor, Colors.disabled))
            compare(f.selectByMouse, true)
            compare(f.readOnly, false)
            compare(f.font.bold, false)
            compare(f.font.pixelSize, 15)
            compare(f.echoMode, TextInput.Normal)
            // Without a size of its own, 50 by 33.
            const bare = createTemporaryQmlObject("import com.quennic.tessaro 1.0; TSSearch {}", root)
            compare(bare.width, 50)
            compare(bare.height, 33)
        }

        // The text is clipped to the field once it is wider than the field,
        // whether typed or shown as dots, and not before.
        function test_clippedOnlyWhenWider_data() {
            return [
                {tag: "plain", settings: ""},
                {tag: "password", settings: "pass: true"},
            ]
        }

        function test_clippedOnlyWhenWider(data) {
            const h = make(data.settings)
            const f = field(h)
            compare(f.clip, false)
            h.search.changeValueTo("short")
            compare(f.clip, false)
            h.search.changeValueTo("a text far wider than the three hundred pixels of the field, and more")
            verify(f.contentWidth > f.width)
            compare(f.clip, true)
            h.search.changeValueTo("")
            compare(f.clip, false)
        }

        function test_typingGivesOneQuery() {
            const h = make()
            h.search.forceFocus()
            const before = []
            for (const key of ["a", "b", "c"]) {
                if (before.length)
                    wait(100)
                before.push(Date.now())
                keyClick(key)
            }
            const afterC = Date.now()
            compare(h.valueChanges, 3)
            compare(h.search.value, "abc")
            tryVerify(() => h.queries.length > 0, 90000)
            settle()
            // Only a machine that stalled longer than the debounce between
            // two keys could have let a query out in between.
            if (before[1] - before[0] < 190 && before[2] - before[1] < 190)
                compare(queriesOf(h), ["abc"])
            compare(h.queries[h.queries.length - 1].q, "abc")
            // A coarse timer may fire up to 5 % early, never more.
            verify(h.queries[h.queries.length - 1].t - before[2] >= 190,
                   "query came " + (h.queries[0].t - before[2]) + " ms after the last key")
            // It comes, at its debounce; the bound only keeps a stalled timer
            // from passing for one that waits for more keys.
            verify(h.queries[h.queries.length - 1].t - afterC < 10000)
        }

        function test_secondChangeMovesTheQuery() {
            const h = make()
            const first = Date.now()
            h.search.changeValueTo("x")
            wait(150)
            const second = Date.now()
            h.search.value = "xy"
            tryVerify(() => h.queries.length > 0, 90000)
            settle()
            if (second - first < 190)
                compare(queriesOf(h), ["xy"])
            verify(h.queries[h.queries.length - 1].t - second >= 190)
            compare(h.valueChanges, 2)
        }

        function test_escape_data() {
            return [
                {tag: "with text: emptied, escDown at once, empty query later", text: "x", queries: [""], around: []},
                // With nothing to take back, the key goes on to what holds
                // the field (a popup that closes on it).
                {tag: "empty field: escDown, and the key goes on", text: "", queries: [], around: [Qt.Key_Escape]},
            ]
        }

        function test_escape(data) {
            const h = make()
            start(h, data.text)
            h.search.forceFocus()
            const before = Date.now()
            keyClick(Qt.Key_Escape)
            // escDown came during the key press, the text already empty.
            compare(h.escs, [""])
            compare(h.search.value, "")
            compare(h.valueChanges, data.text === "" ? 0 : 1)
            compare(h.queries.length, 0)
            settle()
            compare(queriesOf(h), data.queries)
            if (data.queries.length)
                verify(h.queries[0].t - before >= 190)
            compare(h.keysAround, data.around)
        }

        function test_keys_data() {
            return [
                {tag: "Return", key: Qt.Key_Return, enters: 1, escs: 0, text: "abc"},
                {tag: "Enter on the keypad", key: Qt.Key_Enter, modifiers: Qt.KeypadModifier, enters: 1,
                 escs: 0, text: "abc"},
                {tag: "Escape", key: Qt.Key_Escape, enters: 0, escs: 1, text: ""},
                // The menu takes no focus, so Escape stays the field's.
                {tag: "Escape with the edit menu open", key: Qt.Key_Escape, menu: true, enters: 0, escs: 1,
                 text: ""},
                {tag: "Return with the edit menu open", key: Qt.Key_Return, menu: true, enters: 1, escs: 0,
                 text: "abc"},
            ]
        }

        function test_keys(data) {
            const h = make()
            h.search.changeValueTo("abc")
            h.search.forceFocus()
            const f = field(h)
            if (data.menu) {
                click(f, 10, 10, Qt.RightButton)
                tryCompare(findChild(f, "moreMenu"), "opened", true, 90000)
            }
            keyClick(data.key, data.modifiers || Qt.NoModifier)
            compare(h.enters, data.enters)
            compare(h.escs.length, data.escs)
            compare(h.search.value, data.text)
            // None of the three reaches an item around the field.
            compare(h.keysAround, [])
        }

        function test_resetOnShow_data() {
            return [
                {tag: "holding text, shown again", text: "abc", hide: "search", value: "", changes: 1,
                 queries: [""]},
                {tag: "already empty, shown again", text: "", hide: "search", value: "", changes: 0,
                 queries: []},
                {tag: "holding text, its holder shown again", text: "abc", hide: "inner", value: "",
                 changes: 1, queries: [""]},
                // The holder hears of being shown after the field, so the
                // text it gives then stays.
                {tag: "holder fills in a text when shown", text: "abc", hide: "inner",
                 holder: "Connections { target: inner; function onVisibleChanged() { " +
                         "if (inner.visible) s.value = 'from holder' } }",
                 value: "from holder", changes: 2, queries: ["from holder"]},
                {tag: "not searching", text: "abc", hide: "search", settings: "isRealySearch: false",
                 value: "", changes: 1, queries: []},
            ]
        }

        function test_resetOnShow(data) {
            const h = make(data.settings, data.holder)
            start(h, data.text)
            const item = data.hide === "search" ? h.search : h.inner
            item.visible = false
            // Hiding keeps the text.
            compare(h.search.value, data.text)
            compare(h.valueChanges, 0)
            item.visible = true
            compare(h.search.value, data.value)
            compare(h.valueChanges, data.changes)
            settle()
            compare(queriesOf(h), data.queries)
        }

        function test_fieldCreatedVisibleKeepsItsText() {
            const h = make("value: 'given'")
            compare(h.search.value, "given")
        }

        function test_notSearching() {
            const h = make()
            // A query started while searching still arrives.
            h.search.changeValueTo("a")
            h.search.isRealySearch = false
            tryVerify(() => h.queries.length === 1, 90000)
            compare(queriesOf(h), ["a"])
            h.queries = []
            h.search.forceFocus()
            keyClick("b")
            h.search.changeValueTo("abc")
            keyClick(Qt.Key_Escape)
            settle()
            compare(h.queries, [])
            // The value still notifies every change.
            compare(h.search.value, "")
        }

        function test_limits_data() {
            const text600 = "0123456789".repeat(60)
            return [
                {tag: "512 by default", settings: "", limit: 512},
                {tag: "maxLength 32", settings: "maxLength: 32", limit: 32},
                {tag: "maximumLength 40 reads under both names", settings: "maximumLength: 40", limit: 40},
                {tag: "600 characters through changeValueTo keep 512", settings: "", limit: 512,
                 set: text600, value: text600.slice(0, 512)},
                {tag: "600 characters through value keep 512", settings: "", limit: 512, assign: text600,
                 value: text600.slice(0, 512)},
                {tag: "typing stops at the limit", settings: "maxLength: 3", limit: 3, type: "abcd",
                 value: "abc"},
                {tag: "a text600 paste is cut at the limit", settings: "", limit: 512, paste: text600,
                 value: text600.slice(0, 512)},
                {tag: "a paste is cut at a caller's limit", settings: "maxLength: 32", limit: 32, paste: text600,
                 value: text600.slice(0, 32)},
            ]
        }

        function test_limits(data) {
            const h = make(data.settings)
            const s = h.search
            compare(s.maximumLength, data.limit)
            compare(s.maxLength, data.limit)
            if (data.set !== undefined)
                s.changeValueTo(data.set)
            if (data.assign !== undefined)
                s.value = data.assign
            if (data.type !== undefined) {
                s.forceFocus()
                for (const c of data.type)
                    keyClick(c)
            }
            if (data.paste !== undefined) {
                TSApplication.clipboard = data.paste
                tryCompare(TSApplication, "clipboard", data.paste, 90000)
                s.forceFocus()
                keyClick(Qt.Key_V, Qt.ControlModifier)
            }
            if (data.value !== undefined) {
                compare(s.value, data.value)
                compare(s.length(), data.value.length)
            }
        }

        function test_limitNotifiesUnderBothNames() {
            const h = make("value: 'abcdef'")
            const s = h.search
            const spies = ["maximumLengthChanged", "maxLengthChanged"].map(name => {
                const spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: '" + name + "' }",
                                                     root)
                spy.target = s
                return spy
            })
            s.maxLength = 32
            compare(s.maximumLength, 32)
            compare(spies[0].count, 1)
            compare(spies[1].count, 1)
            s.maximumLength = 32
            compare(spies[0].count, 1)
            // Lowering the limit below the text cuts the text.
            s.maximumLength = 3
            compare(spies[1].count, 2)
            compare(s.value, "abc")
        }

        function test_textSize_data() {
            return [
                {tag: "scale 1", scale: 1, textSize: 15, pixel: 15},
                {tag: "scale 1.25 truncates 18.75", scale: 1.25, textSize: 18.75, pixel: 18},
                {tag: "scale 0.75", scale: 0.75, textSize: 11.25, pixel: 11},
                {tag: "own size 30", scale: 1.25, own: 30, textSize: 30, pixel: 30},
            ]
        }

        function test_textSize(data) {
            Globals.pixelScaleFactor = data.scale
            const h = make(data.own ? "textSize: " + data.own : "")
            compare(h.search.textSize, data.textSize)
            compare(field(h).font.pixelSize, data.pixel)
        }

        function test_echoMode() {
            const h = make("value: 'secret'")
            compare(field(h).echoMode, TextInput.Normal)
            compare(field(h).displayText, "secret")
            h.search.pass = true
            compare(field(h).echoMode, TextInput.Password)
            verify(field(h).displayText !== "secret")
            // The real text underneath.
            compare(h.search.value, "secret")
            compare(h.search.getValue(), "secret")
            compare(h.search.length(), 6)
        }

        function test_look_data() {
            return [
                {tag: "enabled", settings: "", enabled: true, err: false},
                {tag: "enabled with an error", settings: "err: true", enabled: true, err: true},
                {tag: "disabled itself", settings: "enabled: false", enabled: false, err: false},
                {tag: "disabled with an error keeps the red border", settings: "enabled: false; err: true",
                 enabled: false, err: true},
                {tag: "inside a disabled item", settings: "", holder: "enabled: false", enabled: false,
                 err: false},
            ]
        }

        function test_look(data) {
            const h = make("value: 'abc'; " + data.settings, data.holder)
            const s = h.search
            const overlay = findChild(s, "disabledMA")
            verify(Qt.colorEqual(s.border.color, data.err ? Colors.red : Colors.searchBarBorder))
            verify(Qt.colorEqual(s.color, data.enabled ? Colors.darkInputBG : Qt.alpha(Colors.darkInputBG, 0.3)))
            verify(Qt.colorEqual(field(h).color, data.enabled ? Colors.white : Colors.amount))
            compare(overlay.visible, !data.enabled)
            compare(overlay.z, 5000)
            if (data.enabled)
                return
            compare(overlay.width, s.width)
            compare(overlay.height, s.height)
            // No input reaches the field: sent at once, as a disabled field
            // never takes it.
            clickAtOnce(s, 30, 15)
            verify(!field(h).activeFocus)
            // Without a hint, hovering shows nothing.
            mouseMove(s, 50, 15)
            wait(0)
            verify(!findChild(s, "dTooltip").visible)
        }

        function test_disabledHintFollowsThePointer_data() {
            return [
                {tag: "disabled itself", settings: "enabled: false"},
                {tag: "inside a disabled item", settings: "", holder: "enabled: false"},
            ]
        }

        function test_disabledHintFollowsThePointer(data) {
            const h = make("height: 33; disabledToolTip: \"Can't change value on predefined network\"; " +
                           data.settings, data.holder)
            const s = h.search
            const tip = findChild(s, "dTooltip")
            compare(tip.context, "Can't change value on predefined network")
            verify(!tip.visible)
            mouseMove(s, 150, 15)
            tryCompare(tip, "visible", true, 90000)
            // Centred above the pointer.
            tryVerify(() => tip.x === 150 - Math.round(tip.width / 2), 90000)
            mouseMove(root, root.width - 2, root.height - 2)
            tryCompare(tip, "visible", false, 90000)
            // Enabled again, no hint.
            if (data.holder)
                h.enabled = true
            else
                s.enabled = true
            mouseMove(s, 100, 15)
            wait(0)
            verify(!tip.visible)
        }

        function test_focus() {
            const h = make()
            const s = h.search
            // The frame is no focus scope: its focus puts no cursor in.
            s.forceActiveFocus()
            verify(!field(h).activeFocus)
            s.forceFocus()
            verify(field(h).activeFocus)
            s.deFocus()
            verify(!field(h).activeFocus)
            h.forceActiveFocus()
            click(field(h), 20, 10)
            verify(field(h).activeFocus)
        }

        // The ring stands around the frame while the text has the keyboard,
        // however it came there, a password's as a text's, and goes with it.
        function test_focusRing_data() {
            return [
                {tag: "Tab", settings: "", take: (h, f) => f.forceActiveFocus(Qt.TabFocusReason)},
                {tag: "Shift+Tab, a password", settings: "pass: true",
                 take: (h, f) => f.forceActiveFocus(Qt.BacktabFocusReason)},
                {tag: "a click", settings: "", take: (h, f) => click(f, 20, 10)},
                {tag: "forceFocus", settings: "pass: true", take: (h, f) => h.search.forceFocus()},
            ]
        }

        function test_focusRing(data) {
            const h = make(data.settings)
            const ring = findChild(h.search, "fieldRing")
            verify(ring)
            h.forceActiveFocus()
            verify(!ring.visible, "a ring at rest")
            data.take(h, field(h))
            verify(field(h).activeFocus)
            verify(ring.visible, "no ring with the keyboard in the field")
            // Around the frame, outside it.
            const at = ring.mapToItem(h.search, 0, 0)
            compare(at.x, -4)
            compare(at.y, -4)
            compare(ring.width, h.search.width + 8)
            compare(ring.height, h.search.height + 8)
            h.forceActiveFocus()
            verify(!ring.visible, "the ring stayed after the field lost the keyboard")
            // A disabled field takes no keyboard and shows no ring.
            h.search.enabled = false
            field(h).forceActiveFocus(Qt.TabFocusReason)
            verify(!ring.visible)
        }

        function test_ownWritesReplaceUserBindings_data() {
            return [
                {tag: "changeValueTo", how: s => s.changeValueTo("own")},
                {tag: "Escape", how: s => { s.forceFocus(); keyClick(Qt.Key_Escape) }},
                {tag: "shown again", how: s => { s.visible = false; s.visible = true }},
            ]
        }

        function test_ownWritesReplaceUserBindings(data) {
            const h = createTemporaryQmlObject(
                "import QtQuick; import com.quennic.tessaro 1.0; Item { anchors.fill: parent; " +
                "  property string source: 'bound'; property alias search: s; " +
                "  TSSearch { id: s; width: 300; height: 33; value: parent.source } }", root)
            compare(h.search.value, "bound")
            h.source = "followed"
            compare(h.search.value, "followed")
            data.how(h.search)
            const now = h.search.value
            h.source = "no longer followed"
            compare(h.search.value, now)
        }

        function test_textRoom_data() {
            return [
                // The paste icon comes with the clipboard: its room is kept.
                {tag: "scale 1, no icons shown", scale: 1, settings: "showLupeIcon: false; showX: false",
                 room: 15 + 18},
                {tag: "scale 1, password with text", scale: 1, settings: "pass: true; value: 'x'", room: 94},
                // No room for an icon the field never shows, the row's
                // spacing kept: a password prompt's field has no magnifier.
                {tag: "scale 1.5, a password prompt's field", scale: 1.5,
                 settings: "pass: true; value: 'x'; showLupeIcon: false",
                 room: 1.5 * (15 + 25 + 18 + 18) + 2 * 7},
                {tag: "scale 1, a field with no icons at all", scale: 1,
                 settings: "showLupeIcon: false; showX: false; showPasteIcon: false", room: 15},
                // 22.5 + 22.5 + 22 (the picture is whole pixels) + 2 * 7 + 18.75:
                // no eye outside a password field.
                {tag: "scale 1.25", scale: 1.25, settings: "", room: 99.75},
                // A text shown whole keeps room for the icons shown only.
                {tag: "shown whole, no icons shown", scale: 1,
                 settings: "minimumTextSize: 13; showLupeIcon: false; showX: false; showPasteIcon: false", room: 15},
                {tag: "shown whole, the magnifier and the warning sign", scale: 1,
                 settings: "minimumTextSize: 13; showX: false; showPasteIcon: false; showWarning: true",
                 room: 15 + 18 + 7 + 18},
            ]
        }

        function test_textRoom(data) {
            Globals.pixelScaleFactor = data.scale
            const h = make(data.settings)
            const f = field(h)
            tryCompare(findChild(h.search, "lupa"), "status", Image.Ready, 90000)
            fuzzyCompare(h.search.width - (f.x + f.width), data.room, 0.001)
            fuzzyCompare(f.x, 5 * data.scale, 0.001)
        }

        function test_hostileText_data() {
            return [
                {tag: "image tag", text: "<img src=x>"},
                {tag: "link", text: "<a href=\"https://example.com\">x</a>"},
                {tag: "Markdown link", text: "[x](http://example.com)"},
                {tag: "remote picture", text: "<img src=\"https://example.com/x.png\">"},
            ]
        }

        function test_hostileText(data) {
            const h = make("placeholder: 'Search'")
            const s = h.search
            s.changeValueTo(data.text)
            compare(s.value, data.text)
            compare(s.length(), data.text.length)
            compare(field(h).displayText, data.text)
            verify(!findChild(field(h), "placeholder").visible)
            settle()
            compare(queriesOf(h), [data.text])
            // Shown through the eye too.
            s.pass = true
            compare(s.value, data.text)
            compare(TestSupport.networkRequests(), [])
            compare(TestSupport.openedUrls(), [])
        }

        function test_hostilePlaceholder_data() {
            return test_hostileText_data()
        }

        function test_hostilePlaceholder(data) {
            const h = make()
            h.search.placeholder = data.text
            const p = findChild(field(h), "placeholder")
            verify(p.visible)
            compare(p.text, data.text)
            wait(50)
            compare(TestSupport.networkRequests(), [])
            compare(TestSupport.openedUrls(), [])
        }
    }
}
