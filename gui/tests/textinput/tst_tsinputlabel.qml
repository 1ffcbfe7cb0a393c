import QtQuick
import QtQuick.Layouts
import QtTest
import com.quennic.tessaro 1.0

// The label cell of a form row: the bad-input protocol a form drives from
// its field's signals, what each state shows and where, and the reset on
// every change of visibility, the label's own or its form's.
Item {
    id: root
    width: 400
    height: 300

    TestCase {
        name: "TSInputLabel"
        when: windowShown

        // A form holding one label in a 100 high cell, as the password
        // popups' grids hold theirs.
        function make(settings) {
            return createTemporaryQmlObject(
                "import QtQuick; import com.quennic.tessaro 1.0; Item { " +
                "  id: form; width: 300; height: 100; property alias label: l; " +
                "  TSInputLabel { id: l; width: 300; height: 100; inputPrompt: 'Password'; " +
                (settings || "") + " } }", root)
        }

        function prompt(label) { return findChild(label, "prompt") }
        function caption(label) { return findChild(label, "caption") }

        function init() {
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("dark"))
        }

        function cleanup() {
            Globals.pixelScaleFactor = 1
        }

        function test_defaults() {
            const l = make().label
            compare(l.inputPrompt, "Password")
            compare(l.badInputString, "")
            compare(l.badInput, false)
            compare(l.isInputBad(), false)
            compare(prompt(l).text, "Password")
            compare(prompt(l).pixelSize, 16)
            compare(prompt(l).horizontalAlignment, Text.AlignLeft)
            verify(Qt.colorEqual(prompt(l).color, Colors.white))
            compare(caption(l).pixelSize, 13)
            compare(caption(l).horizontalAlignment, Text.AlignLeft)
            verify(Qt.colorEqual(caption(l).color, Colors.red))
            verify(!caption(l).visible)
            compare(l.spacing, 5)
        }

        // Each row plays what a form does and names the edge case; then the
        // state, the stored text and what the caption shows.
        function test_protocol_data() {
            return [
                {tag: "showBadInput with a description",
                 steps: function (l) { l.showBadInput("Passwords do not match") },
                 bad: true, text: "Passwords do not match", shown: true},
                {tag: "showBadInput with an empty description still moves the prompt up",
                 steps: function (l) { l.showBadInput("") },
                 bad: true, text: "", shown: true},
                {tag: "hideTooltip keeps the state and an empty caption",
                 steps: function (l) { l.showBadInput("Too short"); l.hideTooltip() },
                 bad: true, text: "", shown: true},
                {tag: "showTooltip in the normal state stores without showing",
                 steps: function (l) { l.showTooltip("Too short") },
                 bad: false, text: "Too short", shown: false},
                {tag: "badInput assigned after showTooltip shows the stored text",
                 steps: function (l) { l.showTooltip("Too short"); l.badInput = true },
                 bad: true, text: "Too short", shown: true},
                {tag: "showTooltip in the bad state changes only the text",
                 steps: function (l) { l.showBadInput("Too short"); l.showTooltip("Too long") },
                 bad: true, text: "Too long", shown: true},
                {tag: "hideBadInput after showBadInput",
                 steps: function (l) { l.showBadInput("Too short"); l.hideBadInput() },
                 bad: false, text: "", shown: false},
                {tag: "hideBadInput in the normal state empties the text",
                 steps: function (l) { l.showTooltip("Too short"); l.hideBadInput() },
                 bad: false, text: "", shown: false},
                {tag: "badInput assigned false keeps the text",
                 steps: function (l) { l.showBadInput("Too short"); l.badInput = false },
                 bad: false, text: "Too short", shown: false},
                {tag: "a second showBadInput replaces the text",
                 steps: function (l) { l.showBadInput("Too short"); l.showBadInput("Mismatch") },
                 bad: true, text: "Mismatch", shown: true},
                {tag: "markup in the description is shown as written",
                 steps: function (l) { l.showBadInput("<img src=x> <a href=\"https://example.com\">x</a>") },
                 bad: true, text: "<img src=x> <a href=\"https://example.com\">x</a>", shown: true},
            ]
        }

        function test_protocol(data) {
            const l = make().label
            data.steps(l)
            compare(l.badInput, data.bad)
            compare(l.isInputBad(), data.bad)
            compare(l.badInputString, data.text)
            compare(caption(l).visible, data.shown)
            compare(caption(l).text, data.text)
            compare(caption(l).textFormat, Text.PlainText)
        }

        function test_layout_data() {
            return [
                {tag: "normal: the prompt alone, centred in its cell", bad: false},
                {tag: "bad input: prompt at the top, caption at the bottom", bad: true},
            ]
        }

        function test_layout(data) {
            const l = make().label
            if (data.bad)
                l.showBadInput("Passwords do not match")
            const p = prompt(l)
            const c = caption(l)
            if (!data.bad) {
                compare(p.verticalAlignment, Text.AlignVCenter)
                // The hidden caption takes no room.
                tryCompare(l, "implicitHeight", p.implicitHeight, 90000)
                tryVerify(function () { return Math.abs(p.y + p.height / 2 - 50) <= 1 }, 90000)
                return
            }
            compare(p.verticalAlignment, Text.AlignTop)
            // The layout settles at its next polish.
            tryCompare(l, "implicitHeight", p.implicitHeight + l.spacing + c.implicitHeight, 90000)
            tryCompare(p, "y", 0, 90000)
            tryVerify(function () { return Math.abs(c.y + c.height - 100) <= 1 }, 90000)
            verify(c.y >= p.y + p.height)
        }

        function test_sizesFollowTheZoom() {
            Globals.pixelScaleFactor = 1.25
            const l = make().label
            compare(prompt(l).font.pixelSize, 20)
            compare(caption(l).font.pixelSize, 16)
        }

        function test_visibility_data() {
            return [
                {tag: "error set while hidden is cleared when the label shows",
                 play: function (form, l) { l.visible = false; l.showBadInput("Mismatch"); l.visible = true }},
                {tag: "hiding the label clears it",
                 play: function (form, l) { l.showBadInput("Mismatch"); l.visible = false }},
                {tag: "hiding the enclosing form clears it",
                 play: function (form, l) { l.showBadInput("Mismatch"); form.visible = false }},
                {tag: "showing the enclosing form again clears what was set while hidden",
                 play: function (form, l) { form.visible = false; l.showBadInput("Mismatch"); form.visible = true }},
            ]
        }

        function test_visibility(data) {
            const form = make()
            const l = form.label
            data.play(form, l)
            compare(l.isInputBad(), false)
            compare(l.badInputString, "")
            compare(caption(l).text, "")
        }

        // Wired as the password popups wire a label to its field: the
        // field's signals drive the label, the label's state the field's
        // border.
        function test_besideAField() {
            const form = createTemporaryQmlObject(
                "import QtQuick; import QtQuick.Layouts; import com.quennic.tessaro 1.0; GridLayout { " +
                "  columns: 2; width: 400; property alias label: l; property alias field: f; " +
                "  TSInputLabel { id: l; inputPrompt: 'Password' } " +
                "  TSSearch { id: f; Layout.preferredWidth: 250; err: l.badInput; " +
                "    onBadInputShown: e => l.showBadInput(e); onBadInputHidden: l.hideBadInput() } }", root)
            // The form's own check reaches the field's border through the
            // binding.
            form.label.showBadInput("Passwords do not match")
            verify(Qt.colorEqual(form.field.border.color, Colors.red))
            form.label.hideBadInput()
            verify(Qt.colorEqual(form.field.border.color, Colors.searchBarBorder))
            // The field's own message reaches the label.
            form.field.showBadInput("Too short")
            verify(form.label.isInputBad())
            compare(caption(form.label).text, "Too short")
            verify(Qt.colorEqual(form.field.border.color, Colors.red))
            form.field.hideBadInput()
            verify(!form.label.isInputBad())
            verify(Qt.colorEqual(form.field.border.color, Colors.searchBarBorder))
            // Hidden and shown again, the form starts clean.
            form.field.showBadInput("Too short")
            form.visible = false
            form.visible = true
            verify(!form.label.isInputBad())
            compare(caption(form.label).text, "")
        }

        function test_changesNotify() {
            const l = make().label
            const spies = {}
            for (const name of ["inputPromptChanged", "badInputChanged", "badInputStringChanged"])
                spies[name] = createTemporaryQmlObject("import QtQuick; import QtTest; SignalSpy {}", root,
                                                       "spy")
            for (const name in spies) {
                spies[name].target = l
                spies[name].signalName = name
            }
            l.inputPrompt = "PIN"
            l.showBadInput("Wrong PIN")
            compare(spies.inputPromptChanged.count, 1)
            compare(spies.badInputChanged.count, 1)
            compare(spies.badInputStringChanged.count, 1)
            compare(prompt(l).text, "PIN")
        }
    }
}
