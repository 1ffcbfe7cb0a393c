import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The labelled form entry: its defaults and aliases, the bad-input protocol
// with its error line and signals, the switch that follows its default until
// the user flips it, the field's signals passed on, the height rule, the
// layout of prompt, switch and error line, and outside text shown as
// written.
Item {
    id: root
    width: 700
    height: 500

    HarnessCase {
        name: "MobileInput"
        when: windowShown

        // A 500 wide entry at 20, 20, recording what it emits.
        function make(settings, holderSettings) {
            return createTemporaryQmlObject(
                "import QtQuick; import com.quennic.tessaro 1.0; Item { " +
                "  id: h; anchors.fill: parent; property alias entry: m; " +
                "  property var shown: []; property int hidden: 0; property var boxes: []; " +
                "  property var queries: []; property int enters: 0; property int escapes: 0; " +
                "  property int warnings: 0; property var values: []; " +
                (holderSettings ? holderSettings + "\n" : "") +
                "  MobileInput { id: m; x: 20; y: 20; width: 500; " +
                "    onBadInputShown: e => { h.shown = h.shown.concat([e]) } " +
                "    onBadInputHidden: ++h.hidden; " +
                "    onCheckBoxChanged: what => { h.boxes = h.boxes.concat([what]) } " +
                "    onEnteredText: q => { h.queries = h.queries.concat([q]) } " +
                "    onEnterDownPressed: ++h.enters; onEscapeDownPressed: ++h.escapes; " +
                "    onWarningSignShown: ++h.warnings; " +
                "    onValueChanged: h.values = h.values.concat([m.value]); " +
                (settings || "") + " } }", root)
        }

        function part(h, name) { return findChild(h.entry, name) }
        function field(h) { return part(h, "inputField") }
        function input(h) { return findChild(field(h), "searchField") }

        // Lets every search already started arrive: a timer started now
        // with a longer interval fires after any 200 ms countdown running.
        function settle() {
            const marker = createTemporaryQmlObject(
                "import QtQuick; Timer { interval: 320; running: true; property bool done: false; " +
                "  onTriggered: done = true }", root)
            tryCompare(marker, "done", true, 90000)
        }

        // What the entry emitted so far forgotten, with a search it started
        // already through.
        function fresh(h) {
            settle()
            h.shown = []
            h.hidden = 0
            h.boxes = []
            h.queries = []
            h.values = []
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
        }

        function test_defaults() {
            const h = make()
            const m = h.entry
            const f = field(h)
            compare(m.placeholder, "")
            compare(m.inputPrompt, "")
            compare(m.value, "")
            compare(m.showLupeIcon, true)
            compare(m.pass, false)
            compare(m.err, false)
            compare(m.maximumLength, 512)
            compare(m.maxLength, 512)
            compare(m.badInput, false)
            compare(m.badInputString, "")
            compare(m.errMessage, "")
            compare(m.textSize, 15)
            verify(Qt.colorEqual(m.fgColorInput, Colors.network))
            compare(m.next, null)
            compare(m.readOnly, false)
            compare(m.isRealySearch, true)
            compare(m.pointSize, 0)
            compare(m.hasFocus, false)
            compare(m.auxillaryString, "")
            compare(m.checkboxActive, false)
            compare(m.checkboxLabel, "")
            compare(m.checkboxValue, false)
            compare(m.defaultCheckboxValue, false)
            compare(m.password, false)
            compare(m.showWarning, false)
            compare(m.showPasteIcon, true)
            compare(m.showCopyIcon, false)
            compare(m.spacing, 1)
            compare(f.width, 500)
            compare(f.height, 40)
            compare(f.showLupeIcon, false)
            compare(f.showX, false)
            compare(f.enabled, true)
            verify(!part(h, "control").visible)
            verify(!part(h, "chkBoxLabel").visible)
            verify(!part(h, "errorField").visible)
            verify(!part(h, "aux").visible)
        }

        // The completion runs hideBadInput once, which reports itself.
        function test_startsNormal() {
            const h = make()
            compare(h.hidden, 1)
            compare(h.shown, [])
            compare(part(h, "errorField").text, "")
            compare(field(h).badInput, false)
        }

        // Each row plays what a form does and names the edge case; then the
        // state, the error line, the field's own bad-input state and the
        // signals the entry gave.
        function test_badInput_data() {
            return [
                {tag: "showBadInput with a description", steps: m => m.showBadInput("Insufficient funds"),
                 bad: true, line: "Error: Insufficient funds", shown: ["Insufficient funds"], hidden: 0},
                {tag: "showBadInput with an empty description shows the prefix alone",
                 steps: m => m.showBadInput(""), bad: true, line: "Error: ", shown: [""], hidden: 0},
                {tag: "a second showBadInput replaces the description",
                 steps: m => { m.showBadInput("First"); m.showBadInput("Second") },
                 bad: true, line: "Error: Second", shown: ["First", "Second"], hidden: 0},
                {tag: "hideBadInput after showBadInput",
                 steps: m => { m.showBadInput("Insufficient funds"); m.hideBadInput() },
                 bad: false, line: "", shown: ["Insufficient funds"], hidden: 1},
                {tag: "hideBadInput in the normal state changes nothing visible", steps: m => m.hideBadInput(),
                 bad: false, line: "", shown: [], hidden: 1},
                {tag: "changeValueTo returns to normal before writing",
                 steps: m => { m.showBadInput("Invalid address"); m.changeValueTo("bc1q") },
                 bad: false, line: "", shown: ["Invalid address"], hidden: 1, value: "bc1q"},
                {tag: "markup in the description is shown as written",
                 steps: m => m.showBadInput("<img src=x> <a href=\"https://example.com\">x</a>"), bad: true,
                 line: "Error: <img src=x> <a href=\"https://example.com\">x</a>",
                 shown: ["<img src=x> <a href=\"https://example.com\">x</a>"], hidden: 0},
            ]
        }

        function test_badInput(data) {
            const h = make("value: 'abc'")
            fresh(h)
            const m = h.entry
            data.steps(m)
            compare(m.err, data.bad)
            compare(m.badInput, data.bad)
            compare(m.isInputBad(), data.bad)
            const line = part(h, "errorField")
            compare(line.visible, data.bad)
            compare(line.text, data.line)
            compare(line.textFormat, Text.PlainText)
            compare(field(h).badInput, data.bad)
            compare(field(h).err, data.bad)
            verify(Qt.colorEqual(field(h).border.color, data.bad ? Colors.red : Colors.searchBarBorder))
            compare(h.shown, data.shown)
            compare(h.hidden, data.hidden)
            // The entry's own string is never written by the protocol.
            compare(m.badInputString, "")
            compare(m.value, data.value || "abc")
        }

        // A check run on the value's change may raise the error again
        // within changeValueTo, and it stays.
        function test_checkOnTheValuesChangeKeepsItsError() {
            const h = make("", "Connections { target: m; function onValueChanged() { " +
                           "  if (m.value === 'bad') m.showBadInput('Invalid address') } }")
            h.entry.changeValueTo("bad")
            verify(h.entry.isInputBad())
            compare(part(h, "errorField").text, "Error: Invalid address")
        }

        function test_changeValueToTheSameText() {
            const h = make("value: 'bc1q'")
            fresh(h)
            h.entry.showBadInput("Invalid address")
            h.entry.changeValueTo("bc1q")
            verify(!h.entry.isInputBad())
            settle()
            compare(h.values, [])
            compare(h.queries, [])
        }

        // Each row flips or writes the switch in its own way; then the state
        // and the checkBoxChanged reports, oldest first.
        function test_checkbox_data() {
            return [
                {tag: "follows defaultCheckboxValue while untouched", settings: "",
                 play: (h, t) => { h.entry.defaultCheckboxValue = true }, state: true, reports: [true]},
                {tag: "a default of true at creation reports nothing afterwards",
                 settings: "defaultCheckboxValue: true", play: (h, t) => {}, state: true, reports: []},
                {tag: "a click on the label flips it and ends following the default",
                 settings: "defaultCheckboxValue: true",
                 play: (h, t) => { t.clickLabel(h); h.entry.defaultCheckboxValue = false;
                                   h.entry.defaultCheckboxValue = true },
                 state: false, reports: [false]},
                {tag: "a click on the switch flips it and ends following the default", settings: "",
                 play: (h, t) => { t.clickSwitch(h); h.entry.defaultCheckboxValue = true },
                 state: true, reports: [true]},
                {tag: "from true, writes of false then true report both", settings: "defaultCheckboxValue: true",
                 play: (h, t) => { h.entry.checkboxValue = false; h.entry.checkboxValue = true },
                 state: true, reports: [false, true]},
                {tag: "from false, writes of false then true report only true", settings: "",
                 play: (h, t) => { h.entry.checkboxValue = false; h.entry.checkboxValue = true },
                 state: true, reports: [true]},
                {tag: "a read-only entry's switch and label still flip", settings: "readOnly: true",
                 play: (h, t) => { t.clickLabel(h); t.clickSwitch(h); t.clickLabel(h) },
                 state: true, reports: [true, false, true]},
                {tag: "a disabled entry's switch and label do nothing", settings: "enabled: false",
                 play: (h, t) => { t.clickLabel(h, true); t.clickSwitch(h, true) }, state: false, reports: []},
            ]
        }

        // `refused`: the entry is disabled and the click is to be refused,
        // so it goes at once instead of waiting for a click to be taken.
        function clickLabel(h, refused) {
            const label = part(h, "chkBoxLabel")
            if (refused)
                clickAtOnce(label)
            else
                click(label)
        }

        function clickSwitch(h, refused) {
            const control = part(h, "control")
            if (refused)
                clickAtOnce(control)
            else
                click(control)
        }

        function test_checkbox(data) {
            const h = make("checkboxActive: true; checkboxLabel: 'Max'; " + data.settings)
            fresh(h)
            data.play(h, this)
            compare(h.entry.checkboxValue, data.state)
            compare(part(h, "control").checked, data.state)
            compare(h.boxes, data.reports)
        }

        function test_checkboxLook() {
            const h = make("checkboxActive: true; checkboxLabel: 'Max'")
            const label = part(h, "chkBoxLabel")
            const control = part(h, "control")
            compare(control.width, 32)
            compare(control.height, 18)
            verify(Qt.colorEqual(control.borderColor, Colors.searchBarBorder))
            verify(Qt.colorEqual(label.color, Colors.network))
            compare(label.pixelSize, 14)
        }

        // The switch and its caption end at the field's right end, over the
        // field where they leave it two thirds, else over the prompt's row;
        // either way the text typed into the field ends before them and a
        // click into the field's middle types there. A long caption at the
        // largest zoom (German's) took the field's right half and its middle.
        function test_checkboxLayout_data() {
            return [
                {tag: "a short caption at 1 over the field", label: "Max", zoom: 1, inField: true},
                {tag: "English at 1 over the field", label: "SEND ALL", zoom: 1, inField: true},
                {tag: "English at 1.5 over the field", label: "SEND ALL", zoom: 1.5, inField: true},
                {tag: "German at 1 over the field", label: "ALLES SENDEN", zoom: 1, inField: true},
                {tag: "German at 1.5 over the prompt's row", label: "ALLES SENDEN", zoom: 1.5, inField: false},
                {tag: "German's longest at 1.5 over the prompt's row", label: "ALLES UMWANDELN", zoom: 1.5,
                 inField: false},
            ]
        }

        function test_checkboxLayout(data) {
            Globals.pixelScaleFactor = data.zoom
            const h = make("inputPrompt: 'Betrag'; auxillaryString: 'BTC'; checkboxActive: true; " +
                           "checkboxLabel: '" + data.label + "'")
            const m = h.entry
            const label = part(h, "chkBoxLabel")
            const control = part(h, "control")
            const f = field(h)
            const typed = input(h)
            const promptRow = part(h, "promptRow")
            const at = item => item.mapToItem(m, 0, 0, item.width, item.height)
            const switchBox = at(control)
            const labelBox = at(label)
            const fieldBox = at(f)
            const typedBox = at(typed)
            const rowBox = at(promptRow)
            compare(f.width, 500)
            fuzzyCompare(labelBox.x + labelBox.width, 500 - 15, 0.001)
            fuzzyCompare(switchBox.x + switchBox.width, labelBox.x - 5, 0.001)
            const middle = box => box.y + box.height / 2
            const over = data.inField ? fieldBox : rowBox
            fuzzyCompare(middle(labelBox), middle(over), 0.5)
            fuzzyCompare(middle(switchBox), middle(over), 0.5)
            verify(labelBox.y >= over.y - 0.5 && labelBox.y + labelBox.height <= over.y + over.height + 0.5,
                   "the caption within its row")
            verify(switchBox.y >= over.y - 0.5 && switchBox.y + switchBox.height <= over.y + over.height + 0.5,
                   "the switch within its row")
            // The typed text ends before the switch.
            verify(!data.inField || typedBox.x + typedBox.width <= switchBox.x,
                   "the text's room ends at " + (typedBox.x + typedBox.width) + ", the switch starts at " + switchBox.x)
            if (!data.inField) {
                verify(switchBox.y + switchBox.height <= fieldBox.y, "the switch above the field")
                const aux = at(part(h, "aux"))
                verify(aux.x + aux.width < switchBox.x, "the prompt clear of the switch")
                // The text takes the field as it does with no switch.
                Globals.pixelScaleFactor = data.zoom
                const plain = make("inputPrompt: 'Betrag'")
                compare(typedBox.width, at(input(plain)).width)
            }
            clickAtOnce(f, f.width / 2, f.height / 2)
            compare(m.checkboxValue, false)
            compare(h.boxes, [])
            clickAtOnce(control)
            compare(m.checkboxValue, true)
            compare(m.switchInField, data.inField)
        }

        function test_height_data() {
            return [
                {tag: "normal", settings: "", err: false},
                {tag: "with the error line", settings: "", err: true},
                {tag: "switch shown", settings: "checkboxActive: true; checkboxLabel: 'Max'", err: false},
                {tag: "an empty prompt still takes a line", settings: "inputPrompt: ''", err: false},
                {tag: "bigger zoom", settings: "", err: true, zoom: 1.5},
            ]
        }

        function test_height(data) {
            if (data.zoom)
                Globals.pixelScaleFactor = data.zoom
            const h = make(data.settings.indexOf("inputPrompt") >= 0 ? data.settings
                                                                     : "inputPrompt: 'Amount'; " + data.settings)
            const m = h.entry
            if (data.err)
                m.showBadInput("Insufficient funds")
            const promptRow = part(h, "promptRow")
            const area = part(h, "fieldArea")
            verify(promptRow.height > 0)
            // The field's 40, or the switch and label centred on it, times 1.2.
            fuzzyCompare(area.height, 48, 0.001)
            const expected = promptRow.height + 1 + 48 + (data.err ? 1 + part(h, "errorField").height : 0)
            tryVerify(() => Math.abs(m.height - expected) < 0.001, 90000, "height " + m.height + ", not " + expected)
            m.visible = false
            compare(m.height, 0)
            // Its parts keep their sizes.
            fuzzyCompare(area.height, 48, 0.001)
            m.visible = true
            tryVerify(() => Math.abs(m.height - expected) < 0.001, 90000)
        }

        function test_usersOwnHeight() {
            const h = make("height: err ? 45 : 33")
            compare(h.entry.height, 33)
            h.entry.showBadInput("x")
            compare(h.entry.height, 45)
        }

        function test_promptLine_data() {
            return [
                {tag: "no auxiliary text: no parentheses", aux: "", shows: false},
                {tag: "a ticker in parentheses after a gap of 5", aux: "BTC", shows: true},
            ]
        }

        function test_promptLine(data) {
            const h = make("inputPrompt: 'Amount'; auxillaryString: '" + data.aux + "'")
            const desc = part(h, "desc")
            const aux = part(h, "aux")
            compare(desc.leftPadding, 10)
            compare(desc.pixelSize, 14)
            verify(Qt.colorEqual(desc.color, Colors.network))
            compare(aux.visible, data.shows)
            if (!data.shows)
                return
            compare(aux.text, "(BTC)")
            compare(aux.x, desc.x + desc.width + 5)
        }

        function test_longPromptIsNotCut() {
            const h = make("inputPrompt: '" + "Destination ".repeat(10) + "'")
            const desc = part(h, "desc")
            compare(desc.wrapMode, Text.NoWrap)
            compare(desc.elide, Text.ElideNone)
            compare(desc.clip, false)
            verify(desc.width > 500)
        }

        function test_errorLine() {
            const h = make()
            h.entry.showBadInput("word ".repeat(40) + "x".repeat(200))
            const line = part(h, "errorField")
            compare(line.leftPadding, 10)
            compare(line.width, 480)
            compare(line.wrapMode, Text.WrapAtWordBoundaryOrAnywhere)
            compare(line.pixelSize, 14)
            verify(Qt.colorEqual(line.color, Colors.red))
            verify(line.lineCount > 2)
            verify(line.contentWidth <= 480)
        }

        function test_aliases() {
            const h = make()
            const m = h.entry
            const f = field(h)
            m.hint = "Address"
            compare(m.placeholder, "Address")
            m.textOnActivate = "Gas limit"
            compare(f.placeholder, "Gas limit")
            compare(m.hint, "Gas limit")
            compare(m.placeholder, "Gas limit")
            m.maxLength = 8
            compare(m.maximumLength, 8)
            compare(f.maximumLength, 8)
            m.password = true
            compare(f.pass, true)
            m.showWarning = true
            m.warningToolTip = "Whitespace in the address"
            compare(f.showWarning, true)
            compare(f.warningToolTip, "Whitespace in the address")
            m.showPasteIcon = false
            m.showCopyIcon = true
            compare(f.showPasteIcon, false)
            compare(f.showCopyIcon, true)
            m.isRealySearch = false
            compare(f.isRealySearch, false)
            m.fgColorInput = "green"
            verify(Qt.colorEqual(part(h, "desc").color, "green"))
            // Stored only: the field keeps its own.
            m.pass = true
            m.showLupeIcon = true
            m.textSize = 30
            compare(f.showLupeIcon, false)
            compare(input(h).font.pixelSize, 15)
        }

        function test_valueHelpers() {
            const h = make("value: 'bc1qxyz'")
            const m = h.entry
            compare(m.getValue(), "bc1qxyz")
            compare(m.getLength(), 7)
            m.copyToClipboard()
            tryCompare(TSApplication, "clipboard", "bc1qxyz", 90000)
            m.forceFocus()
            verify(input(h).activeFocus)
        }

        function test_keys_data() {
            return [
                {tag: "Enter", key: Qt.Key_Enter, value: "abc", enters: 1, escapes: 0, queries: []},
                {tag: "Return", key: Qt.Key_Return, value: "abc", enters: 1, escapes: 0, queries: []},
                {tag: "Escape empties the value, then the search follows", key: Qt.Key_Escape, value: "abc",
                 enters: 0, escapes: 1, queries: [""], values: [""]},
                {tag: "Escape in an empty field only reports itself", key: Qt.Key_Escape, value: "", enters: 0,
                 escapes: 1, queries: []},
            ]
        }

        function test_keys(data) {
            const h = make("value: '" + data.value + "'")
            fresh(h)
            h.entry.forceFocus()
            keyClick(data.key)
            compare(h.enters, data.enters)
            compare(h.escapes, data.escapes)
            compare(h.values, data.values || [])
            settle()
            compare(h.queries, data.queries)
        }

        function test_search_data() {
            return [
                {tag: "searching: one query after the typing", search: true, queries: ["abc"]},
                {tag: "not searching: none", search: false, queries: []},
            ]
        }

        function test_search(data) {
            const h = make("isRealySearch: " + data.search)
            fresh(h)
            h.entry.forceFocus()
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_B)
            keyClick(Qt.Key_C)
            compare(h.values, ["a", "ab", "abc"])
            settle()
            compare(h.queries, data.queries)
        }

        function test_warningMark() {
            const h = make("showWarning: true; warningToolTip: 'Whitespace'")
            const mark = findChild(field(h), "warningItem")
            verify(mark.visible)
            click(mark)
            compare(h.warnings, 1)
        }

        function test_readOnly() {
            TSApplication.clipboard = "something"
            tryCompare(TSApplication, "clipboard", "something", 90000)
            const h = make("readOnly: true; value: 'abc'")
            const f = field(h)
            compare(f.enabled, false)
            verify(Qt.colorEqual(input(h).color, Colors.amount))
            verify(!findChild(f, "xpaste").visible)
            h.entry.readOnly = false
            verify(findChild(f, "xpaste").visible)
        }

        function test_shownAgainComesBackEmpty() {
            const h = make("value: 'abc'")
            fresh(h)
            h.entry.visible = false
            h.entry.visible = true
            compare(h.entry.value, "")
            compare(h.values, [""])
            settle()
            compare(h.queries, [""])
        }

        function test_outsideText_data() {
            return [
                {tag: "picture tag", text: "<img src=x>"},
                {tag: "link tag", text: "<a href=\"https://example.com\">x</a>"},
                {tag: "Markdown link", text: "[x](http://example.com)"},
            ]
        }

        function test_outsideText(data) {
            const h = make("checkboxActive: true")
            const m = h.entry
            m.inputPrompt = data.text
            m.auxillaryString = data.text
            m.checkboxLabel = data.text
            m.value = data.text
            m.showBadInput(data.text)
            for (const name of ["desc", "aux", "chkBoxLabel", "errorField"])
                compare(part(h, name).textFormat, Text.PlainText)
            compare(part(h, "aux").text, "(" + data.text + ")")
            compare(input(h).displayText, data.text)
            wait(0)
            compare(TestSupport.networkRequests(), [])
            compare(TestSupport.openedUrls(), [])
        }
    }
}
