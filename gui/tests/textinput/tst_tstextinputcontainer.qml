import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The form row of prompt and field: what it passes to the field, the widths
// of its parts (also narrowed and in the bare-field layout), the bad-input
// protocol with the field's border, Enter passed on, read-only and disabled
// rows, focus, and outside text shown as written.
Item {
    id: root
    width: 700
    height: 400

    HarnessCase {
        name: "TSTextInputContainer"
        when: windowShown

        // A 600 wide row at 20, 20, with what it emits counted.
        function make(settings, holderSettings) {
            return createTemporaryQmlObject(
                "import QtQuick; import com.quennic.tessaro 1.0; Item { " +
                "  id: h; anchors.fill: parent; property alias row: c; " +
                "  property int enters: 0; property var values: []; " +
                (holderSettings ? holderSettings + "\n" : "") +
                "  TSTextInputContainer { id: c; x: 20; y: 20; width: 600; " +
                "    onEnterDown: ++h.enters; onValueChanged: h.values = h.values.concat([c.value]); " +
                (settings || "") + " } }", root)
        }

        function part(h, name) { return findChild(h.row, name) }
        function field(h) { return part(h, "inputArea") }
        function input(h) { return findChild(field(h), "searchField") }

        function init() {
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("dark"))
            mouseMove(root, root.width - 2, root.height - 2)
            TestSupport.clearNetworkRequests()
            TestSupport.clearOpenedUrls()
        }

        function cleanup() {
            Globals.pixelScaleFactor = 1
        }

        function test_defaults() {
            const h = make()
            const c = h.row
            const f = field(h)
            compare(c.height, 35)
            compare(c.value, "")
            compare(c.hint, "")
            compare(c.inputPrompt, "")
            compare(c.maxLength, 512)
            compare(c.password, false)
            compare(c.readOnly, false)
            compare(c.forceWidth, false)
            compare(c.reduceWidth, 0)
            compare(c.badInput, false)
            compare(c.badInputString, "")
            compare(c.next, null)
            verify(Qt.colorEqual(c.fgColorInput, Colors.white))
            compare(c.hasFocus, false)
            compare(c.disabledToolTip, "")
            compare(f.height, 33)
            compare(f.y, 0)
            compare(f.showLupeIcon, false)
            compare(f.showX, true)
            compare(f.showPasteIcon, true)
            compare(f.showCopyIcon, false)
            compare(f.showWarning, false)
            compare(f.pass, false)
            compare(f.enabled, true)
            compare(f.err, false)
            const prompt = part(h, "prompt")
            compare(prompt.pixelSize, 16)
            verify(Qt.colorEqual(prompt.color, Colors.white))
            compare(prompt.textFormat, Text.PlainText)
            const caption = part(h, "caption")
            compare(caption.pixelSize, 13)
            verify(Qt.colorEqual(caption.color, Colors.red))
            verify(!caption.visible)
        }

        function test_passedToTheField() {
            const h = make("hint: 'Decimal places'; password: true; maxLength: 2; disabledToolTip: 'Fixed'; " +
                           "placeholderTextColor: 'green'; validator: IntValidator { bottom: 0; top: 18 }")
            const f = field(h)
            compare(f.placeholder, "Decimal places")
            compare(f.pass, true)
            compare(f.maximumLength, 2)
            compare(f.disabledToolTip, "Fixed")
            verify(Qt.colorEqual(f.placeholderTextColor, "green"))
            verify(f.validator !== null)
            // The validator is the field's: letters do not go in.
            f.forceFocus()
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_1)
            keyClick(Qt.Key_2)
            keyClick(Qt.Key_3)
            compare(h.row.value, "12")
            h.row.hint = "Later"
            compare(f.placeholder, "Later")
        }

        // Worked widths for a 600 wide row: prompt column, field position
        // and width, and where the field ends.
        function test_widths_data() {
            return [
                {tag: "plain row: the parts fill it exactly", settings: "", column: 195, x: 205, width: 395},
                {tag: "narrowed by 5: the field ends 2 past the edge", settings: "reduceWidth: 5",
                 column: 205.333, x: 215.333, width: 386.667},
                {tag: "narrowed by a negative amount adds nothing to the column", settings: "reduceWidth: -30",
                 column: 205, x: 215, width: 445},
                {tag: "bare field takes the whole row", settings: "forceWidth: true", column: 0, x: 0, width: 600},
                {tag: "bare field narrowed by 5", settings: "forceWidth: true; reduceWidth: 5", column: 0, x: 0,
                 width: 595},
            ]
        }

        function test_widths(data) {
            const h = make(data.settings)
            const f = field(h)
            fuzzyCompare(part(h, "stolpec").width, data.column, 0.001)
            fuzzyCompare(f.x, data.x, 0.001)
            fuzzyCompare(f.width, data.width, 0.001)
            compare(part(h, "stolpec").x, 0)
            compare(f.y, 0)
        }

        // A hint wider than the field goes on over lines, where the row asks
        // for it, in a field as high as they are, at every text zoom on a
        // laptop's screen (the row as wide as the custom networks' at 1366 x
        // 768), and stays so as the user types; a hint that fits leaves the
        // row as it is.
        function test_hintWhole_data() {
            const wide = "Please enter API key here, if you have it"
            return [
                {tag: "short hint, zoom 1", zoom: 1, hint: "Please enter explorer URL here", lines: 1},
                {tag: "short hint, zoom 1.5", zoom: 1.5, hint: "Symbol", lines: 1},
                {tag: "long hint, zoom 1", zoom: 1, hint: wide, lines: 1},
                {tag: "long hint, zoom 1.25", zoom: 1.25, hint: wide, lines: 2},
                {tag: "long hint, zoom 1.5", zoom: 1.5, hint: wide, lines: 2},
                {tag: "long password hint, zoom 1.5", zoom: 1.5, hint: wide, lines: 2, settings: "password: true"},
                {tag: "German hint, zoom 1.25", zoom: 1.25, lines: 2,
                 hint: "Bitte geben Sie hier Ihren API-Schlüssel ein, falls vorhanden"},
            ]
        }

        function test_hintWhole(data) {
            Globals.pixelScaleFactor = data.zoom
            const h = make("hintOverLines: true; hint: '" + data.hint + "'; " + (data.settings || ""))
            const c = h.row
            c.width = 640
            const f = field(h)
            const hint = findChild(input(h), "placeholder")
            verify(hint.visible)
            tryVerify(function () { return !hint.truncated }, 90000, "the hint is elided: " + hint.width)
            compare(hint.lineCount, data.lines)
            // Centred in the field, its lines within the field's frame.
            const top = hint.y + (hint.height - hint.contentHeight) / 2
            verify(top >= -0.5 && top + hint.contentHeight <= input(h).height + 0.5,
                   "the hint's lines run from " + top + " to " + (top + hint.contentHeight) + " in " + input(h).height)
            verify(f.y + f.height <= c.height, "the field ends at " + (f.y + f.height) + " in " + c.height)
            if (data.lines === 1) {
                compare(f.height, 33)
                compare(c.height, 35)
            }
            const high = f.height
            f.forceFocus()
            keyClick(Qt.Key_A)
            compare(c.value, "a")
            compare(f.height, high)
        }

        function test_heightOfTheWalletConnectRow() {
            const h = make("height: 33")
            compare(field(h).height, h.row.height)
            compare(part(h, "stolpec").height, 33)
        }

        // A prompt wider than its column goes on over lines within it, the
        // row as high as they are, so that the field beside it covers none
        // of it: words, and one word longer than the column (German's
        // "Nachkommastellen:" at the largest zoom); one that fits keeps
        // its line and the row its height. A bare field draws no prompt,
        // which would lie under the field.
        function test_longPrompt_data() {
            return [
                {tag: "fits", prompt: "Symbol:", lines: 1},
                {tag: "words", prompt: "A prompt far longer than the third of the row it is given", lines: 2},
                {tag: "one long word", prompt: "Nachkommastellenangabe:", lines: 2},
                {tag: "bare field", prompt: "WalletConnect URL: ", lines: 1, settings: "; forceWidth: true"},
            ]
        }

        function test_longPrompt(data) {
            Globals.pixelScaleFactor = 1.5
            const h = make("inputPrompt: '" + data.prompt + "'" + (data.settings || ""))
            h.row.width = 450
            const prompt = part(h, "prompt")
            const column = part(h, "stolpec")
            compare(prompt.elide, Text.ElideNone)
            if (data.settings) {
                verify(!column.visible && !prompt.visible, "a bare field draws its prompt")
                return
            }
            tryVerify(function () { return data.lines === 1 ? prompt.lineCount === 1 : prompt.lineCount > 1 }, 90000,
                      "lines: " + prompt.lineCount)
            verify(prompt.contentWidth <= column.width + 1, prompt.contentWidth + " in a column of " + column.width)
            const top = prompt.mapToItem(h.row, 0, 0).y
            verify(top >= -0.5 && top + prompt.height <= h.row.height + 0.5,
                   "the prompt from " + top + " to " + (top + prompt.height) + " in a row of " + h.row.height)
            if (data.lines === 1)
                compare(h.row.height, 35)
        }

        // Each row plays what a form does and names the edge case; then the
        // state, the caption and the field's border.
        function test_badInput_data() {
            return [
                {tag: "showBadInput with a message", steps: c => c.showBadInput("Invalid chain ID"),
                 bad: true, text: "Invalid chain ID", border: true},
                {tag: "showBadInput with an empty message", steps: c => c.showBadInput(""),
                 bad: true, text: "", border: true},
                {tag: "a second showBadInput replaces the caption only",
                 steps: c => { c.showBadInput("First"); c.showBadInput("Second") },
                 bad: true, text: "Second", border: true},
                {tag: "hideTooltip keeps the border and the state",
                 steps: c => { c.showBadInput("Invalid"); c.hideTooltip() },
                 bad: true, text: "", border: true},
                {tag: "showTooltip without bad input shows nothing", steps: c => c.showTooltip("Invalid"),
                 bad: false, text: "Invalid", border: false},
                {tag: "hideBadInput", steps: c => { c.showBadInput("Invalid"); c.hideBadInput() },
                 bad: false, text: "", border: false},
                {tag: "hideBadInput in the normal state", steps: c => c.hideBadInput(),
                 bad: false, text: "", border: false},
                {tag: "badInput written directly leaves the border",
                 steps: c => { c.badInputString = "Invalid"; c.badInput = true },
                 bad: true, text: "Invalid", border: false},
                {tag: "markup in the message is shown as written",
                 steps: c => c.showBadInput("<img src=x> [x](http://example.com)"),
                 bad: true, text: "<img src=x> [x](http://example.com)", border: true},
            ]
        }

        function test_badInput(data) {
            const h = make("value: 'abc'")
            const c = h.row
            const f = field(h)
            data.steps(c)
            compare(c.badInput, data.bad)
            compare(c.isInputBad(), data.bad)
            compare(c.badInputString, data.text)
            const caption = part(h, "caption")
            compare(caption.visible, data.bad)
            compare(caption.text, data.text)
            compare(part(h, "prompt").verticalAlignment, data.bad ? Text.AlignTop : Text.AlignVCenter)
            compare(f.err, data.border)
            verify(Qt.colorEqual(f.border.color, data.border ? Colors.red : Colors.searchBarBorder))
            compare(f.errMessage, data.text)
            // The field's own bad-input state and the value stay as they were.
            compare(f.badInput, false)
            compare(f.badInputString, "")
            compare(c.value, "abc")
        }

        function test_badInputLayout() {
            const h = make("inputPrompt: 'Chain ID'")
            const prompt = part(h, "prompt")
            const caption = part(h, "caption")
            tryVerify(() => Math.abs(prompt.y + prompt.height / 2 - 35 / 2) <= 1, 90000)
            h.row.showBadInput("Invalid")
            tryCompare(prompt, "y", 0, 90000)
            // Both lines need more than the row's 35: the row grows to hold
            // them, the caption under the prompt and within the row.
            const spacing = part(h, "stolpec").spacing
            tryVerify(() => h.row.height >= prompt.height + spacing + caption.height, 90000)
            tryVerify(() => caption.y >= prompt.height + spacing && caption.y + caption.height <= h.row.height, 90000)
        }

        // A message longer than its column goes on over lines within it, and
        // the row holds them all, where it ran on under the field.
        function test_longBadInputWraps() {
            const h = make("inputPrompt: 'Network name (required):'")
            const caption = part(h, "caption")
            const column = part(h, "stolpec")
            h.row.showBadInput("A name cannot hold the control character U+202E, nor any other control.")
            tryVerify(() => caption.lineCount > 1, 90000)
            verify(caption.x + caption.contentWidth <= column.width + 1, caption.contentWidth + " in " + column.width)
            tryVerify(() => caption.y + caption.height <= h.row.height, 90000)
            tryVerify(() => part(h, "prompt").y + part(h, "prompt").height <= caption.y, 90000)
        }

        function test_keys_data() {
            return [
                {tag: "Enter", key: Qt.Key_Enter, enters: 1, value: "abc"},
                {tag: "Return", key: Qt.Key_Return, enters: 1, value: "abc"},
                {tag: "Escape clears and is not passed on", key: Qt.Key_Escape, enters: 0, value: ""},
            ]
        }

        function test_keys(data) {
            const h = make("inputPrompt: 'Chain ID'")
            h.row.value = "abc"
            h.values = []
            field(h).forceFocus()
            keyClick(data.key)
            compare(h.enters, data.enters)
            compare(h.row.value, data.value)
            compare(h.values, data.value === "abc" ? [] : [""])
        }

        function test_valueFollowsTyping() {
            const h = make()
            field(h).forceFocus()
            keyClick(Qt.Key_4)
            keyClick(Qt.Key_2)
            compare(h.row.value, "42")
            compare(h.values, ["4", "42"])
            h.row.value = "7"
            compare(input(h).text, "7")
        }

        function test_disabled_data() {
            return [
                {tag: "read-only row", settings: "readOnly: true"},
                {tag: "row itself disabled", settings: "enabled: false"},
                {tag: "inside a disabled item", settings: "", holder: "enabled: false"},
            ]
        }

        function test_disabled(data) {
            const h = make("value: 'abc'; " + data.settings, data.holder)
            const f = field(h)
            compare(f.enabled, false)
            verify(Qt.colorEqual(input(h).color, Colors.amount))
            verify(Qt.colorEqual(f.color, Qt.alpha(Colors.darkInputBG, 0.3)))
            verify(!findChild(f, "xChar").visible)
            verify(!findChild(f, "xpaste").visible)
            // The prompt keeps its colour.
            verify(Qt.colorEqual(part(h, "prompt").color, Colors.white))
        }

        function test_focus() {
            const h = make()
            // A plain item: its focus does not reach the field.
            h.row.forceActiveFocus()
            verify(!input(h).activeFocus)
            click(field(h), 30, 15)
            verify(input(h).activeFocus)
        }

        function test_hiddenAndShownComesBackEmpty() {
            const h = make("value: 'abc'")
            h.row.visible = false
            h.row.visible = true
            compare(h.row.value, "")
        }

        function test_outsideText_data() {
            return [
                {tag: "picture tag", text: "<img src=x>"},
                {tag: "link tag", text: "<a href=\"https://example.com\">x</a>"},
                {tag: "Markdown link", text: "[x](http://example.com)"},
            ]
        }

        function test_outsideText(data) {
            const h = make()
            h.row.inputPrompt = data.text
            h.row.value = data.text
            h.row.showBadInput(data.text)
            compare(part(h, "prompt").textFormat, Text.PlainText)
            compare(part(h, "caption").textFormat, Text.PlainText)
            compare(input(h).displayText, data.text)
            wait(0)
            compare(TestSupport.networkRequests(), [])
            compare(TestSupport.openedUrls(), [])
        }
    }
}
