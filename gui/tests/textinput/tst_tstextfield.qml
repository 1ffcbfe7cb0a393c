import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The styled field: when its placeholder shows, what the placeholder copies
// from the field, the implicit size with the default and with an empty
// background, and the default background's focus frame.
Item {
    id: root
    width: 500
    height: 300

    // Takes the focus away from the field under test.
    TextInput {
        id: elsewhere
        x: 400
        y: 250
        width: 50
        height: 20
    }

    TestCase {
        name: "TSTextField"
        when: windowShown

        function make(settings) {
            return createTemporaryQmlObject(
                "import QtQuick; import com.quennic.tessaro 1.0; TSTextField { x: 20; y: 20; " +
                (settings || "") + " }", root)
        }

        function placeholderOf(field) {
            return findChild(field, "placeholder")
        }

        function test_placeholderRule_data() {
            return [
                {tag: "empty, unfocused", settings: "", focus: false, text: "", shown: true},
                {tag: "empty, left-aligned, focused keeps the hint", settings: "", focus: true, text: "",
                 shown: true},
                {tag: "empty, right-aligned, focused keeps the hint",
                 settings: "horizontalAlignment: TextInput.AlignRight", focus: true, text: "", shown: true},
                {tag: "empty, centred, unfocused", settings: "horizontalAlignment: TextInput.AlignHCenter",
                 focus: false, text: "", shown: true},
                {tag: "empty, centred, focused hides the hint",
                 settings: "horizontalAlignment: TextInput.AlignHCenter", focus: true, text: "", shown: false},
                {tag: "one character typed", settings: "", focus: true, type: "a", shown: false},
                {tag: "text set, unfocused", settings: "", focus: false, text: "x", shown: false},
                // A masked field still has a length.
                {tag: "password text", settings: "echoMode: TextInput.Password", focus: false, text: "pw",
                 shown: false},
            ]
        }

        function test_placeholderRule(data) {
            const field = make("placeholderText: 'Search'; width: 200; " + data.settings)
            if (data.focus)
                field.forceActiveFocus()
            else
                elsewhere.forceActiveFocus()
            if (data.type)
                keyClick(data.type)
            else
                field.text = data.text
            compare(field.activeFocus, data.focus)
            compare(placeholderOf(field).visible, data.shown)
        }

        function test_deletingTheLastCharacterBringsTheHintBack() {
            const field = make("placeholderText: 'Search'; width: 200")
            field.forceActiveFocus()
            keyClick("a")
            verify(!placeholderOf(field).visible)
            keyClick(Qt.Key_Backspace)
            compare(field.text, "")
            verify(placeholderOf(field).visible)
        }

        function test_placeholderFollowsTheField() {
            const field = make("placeholderText: 'A hint far too long for a field this narrow to show whole'; " +
                               "width: 120; height: 50; placeholderTextColor: '#123456'; " +
                               "font.pixelSize: 17")
            const p = placeholderOf(field)
            compare(p.text, field.placeholderText)
            verify(Qt.colorEqual(p.color, "#123456"))
            compare(p.font.pixelSize, 17)
            compare(p.elide, Text.ElideRight)
            verify(p.truncated)
            compare(p.verticalAlignment, Text.AlignVCenter)
            compare(field.verticalAlignment, TextInput.AlignVCenter)
            compare(p.x, 10)
            compare(p.y, 6)
            compare(p.width, 120 - 16)
            compare(p.height, 50 - 12)
            // Later changes of the field reach the placeholder at once.
            field.font.pixelSize = 11
            compare(p.font.pixelSize, 11)
            field.renderType = Text.NativeRendering
            compare(p.renderType, Text.NativeRendering)
            field.renderType = Text.QtRendering
            compare(p.renderType, Text.QtRendering)
            field.verticalAlignment = TextInput.AlignTop
            compare(p.verticalAlignment, Text.AlignTop)
        }

        function test_paddings_data() {
            return [
                {tag: "default", settings: "", left: 10, top: 6, right: 6, bottom: 6},
                {tag: "padding 8 moves the left padding along", settings: "padding: 8", left: 12, top: 8,
                 right: 8, bottom: 8},
                {tag: "left padding set itself", settings: "padding: 8; leftPadding: 3", left: 3, top: 8,
                 right: 8, bottom: 8},
            ]
        }

        function test_paddings(data) {
            const field = make("placeholderText: 'x'; " + data.settings)
            compare(field.leftPadding, data.left)
            compare(field.topPadding, data.top)
            compare(field.rightPadding, data.right)
            compare(field.bottomPadding, data.bottom)
            compare(placeholderOf(field).x, data.left)
            compare(placeholderOf(field).y, data.top)
            // A later change of padding still moves the left one along.
            if (data.settings === "") {
                field.padding = 8
                compare(field.leftPadding, 12)
                compare(placeholderOf(field).x, 12)
            }
        }

        function test_paletteColours() {
            const field = make()
            verify(Qt.colorEqual(field.color, field.palette.text))
            verify(Qt.colorEqual(field.selectionColor, field.palette.highlight))
            verify(Qt.colorEqual(field.selectedTextColor, field.palette.highlightedText))
            verify(Qt.colorEqual(field.placeholderTextColor, field.palette.placeholderText))
            // Assigned colours replace the palette's.
            const own = make("color: '#ff0000'; placeholderTextColor: '#00ff00'")
            verify(Qt.colorEqual(own.color, "#ff0000"))
            verify(Qt.colorEqual(own.placeholderTextColor, "#00ff00"))
        }

        function test_defaultBackground() {
            const field = make("width: 200")
            const bg = field.background
            verify(bg)
            compare(bg.implicitWidth, 200)
            compare(bg.implicitHeight, 40)
            compare(bg.radius, 0)
            verify(Qt.colorEqual(bg.color, field.palette.base))
            elsewhere.forceActiveFocus()
            compare(bg.border.width, 1)
            verify(Qt.colorEqual(bg.border.color, field.palette.mid))
            field.forceActiveFocus()
            compare(bg.border.width, 2)
            verify(Qt.colorEqual(bg.border.color, field.palette.highlight))
            elsewhere.forceActiveFocus()
            compare(bg.border.width, 1)
            verify(Qt.colorEqual(bg.border.color, field.palette.mid))
            // Its implicit size is the field's whatever the text.
            compare(field.implicitWidth, 200)
            compare(field.implicitHeight, 40)
            field.text = "a text much wider than two hundred pixels would ever be in this font, surely"
            compare(field.implicitWidth, 200)
        }

        // The caret, an item of the field's: where Qt puts its own, in the
        // text's colour, shown only with the focus; it blinks at half the
        // flash time, lights again at each move, and goes with the focus and
        // while the field is read-only, as Qt's cursor does.
        function test_caret() {
            const field = make("width: 200; text: 'abc'; color: '#123456'")
            field.forceActiveFocus()
            const caret = findChild(field, "caret")
            verify(caret)
            tryCompare(caret, "visible", true, 90000)
            compare(caret.width, 1)
            verify(Qt.colorEqual(caret.color, "#123456"))
            compare(caret.x, field.cursorRectangle.x)
            compare(caret.height, field.cursorRectangle.height)
            field.cursorPosition = 1
            compare(caret.x, field.cursorRectangle.x)

            const half = Qt.styleHints.cursorFlashTime / 2
            verify(half > 0)
            tryCompare(caret, "visible", false, half * 3)
            tryCompare(caret, "visible", true, half * 3)
            tryCompare(caret, "visible", false, half * 3)
            field.cursorPosition = 3
            compare(caret.visible, true, "a move lights it at once")

            field.readOnly = true
            compare(field.cursorVisible, false)
            compare(caret.visible, false)
            field.readOnly = false
            compare(caret.visible, true)

            elsewhere.forceActiveFocus()
            compare(caret.visible, false)
        }

        function test_implicitHeightIsTheLargestOfThree() {
            const field = make("placeholderText: 'hint'; font.pixelSize: 60")
            const p = placeholderOf(field)
            compare(field.implicitHeight, Math.max(40, field.contentHeight + 12, p.implicitHeight + 12))
            verify(field.implicitHeight > 40)
        }

        function test_emptyBackgroundFollowsTheText() {
            const field = make("placeholderText: 'A placeholder'; background: Item {}")
            const p = placeholderOf(field)
            compare(field.implicitWidth, p.implicitWidth + 16)
            // Shorter text than the placeholder: the placeholder decides.
            field.text = "a"
            compare(field.implicitWidth, p.implicitWidth + 16)
            field.text = "A text that is clearly wider than the placeholder beside it"
            const wide = field.implicitWidth
            compare(wide, field.contentWidth + 16)
            verify(wide > p.implicitWidth + 16)
            field.text = "A text that is clearly wider than the placeholder beside it, and more"
            verify(field.implicitWidth > wide)
            field.text = "A text that is clearly wider than the placeholder"
            verify(field.implicitWidth < wide)
            compare(field.implicitWidth, field.contentWidth + 16)
        }

        function test_ownBackgroundMeansTheDefaultIsNeverBuilt() {
            const field = make("background: Item { objectName: 'mine' }")
            compare(field.background.objectName, "mine")
            for (let i = 0; i < field.children.length; ++i)
                verify(field.children[i].border === undefined, "a default frame was built")
            compare(field.implicitWidth, placeholderOf(field).implicitWidth + 16)
        }

        // Seen fetching the picture while the hint was read as rich text.
        function test_placeholderShowsOutsideTextAsWritten_data() {
            return [
                {tag: "image tag", text: "<img src=x>"},
                {tag: "remote picture", text: "<img src=\"https://example.com/x.png\">"},
                {tag: "link", text: "<a href=\"https://example.com\">x</a>"},
                {tag: "Markdown link", text: "[x](http://example.com)"},
            ]
        }

        function test_placeholderShowsOutsideTextAsWritten(data) {
            TestSupport.clearNetworkRequests()
            const field = make("width: 400")
            field.placeholderText = data.text
            const p = placeholderOf(field)
            compare(p.text, data.text)
            compare(p.textFormat, Text.PlainText)
            verify(p.visible)
            wait(50)
            compare(TestSupport.networkRequests(), [])
        }
    }
}
