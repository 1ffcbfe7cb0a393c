import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The bare field of the framed input: the caps-lock state it publishes and
// its right-click menu: where it opens and when it does not, the entries'
// texts from the platform's shortcut names, what each entry does in the
// echo modes and selections that matter, and the menu's frame and scale.
Item {
    id: root
    width: 600
    height: 400

    SignalSpy { id: clipboardSpy; target: TSApplication; signalName: "clipboardChanged" }

    HarnessCase {
        name: "TSTextInput"
        when: windowShown

        // A 300 x 40 field at 50, 60 inside a holder that a row can disable.
        function make(settings, holderSettings) {
            const s = createTemporaryQmlObject(
                "import QtQuick; import com.quennic.tessaro 1.0; Item { " +
                "  anchors.fill: parent; property alias field: f; " + (holderSettings ? holderSettings + "; " : "") +
                "  TSTextInput { id: f; x: 50; y: 60; width: 300; height: 40; " +
                (settings || "") + " } }", root)
            return s.field
        }

        function menuOf(field) {
            return findChild(field, "moreMenu")
        }

        function entry(field, name) {
            return findChild(field, name)
        }

        // A right click where the user would make one, the pointer brought
        // there first. `refused`: the field is disabled and is to refuse
        // it, so it goes at once instead of waiting for a click to be taken.
        function rightClick(field, x, y, refused) {
            if (refused)
                clickAtOnce(field, x, y, Qt.RightButton)
            else
                click(field, x, y, Qt.RightButton)
        }

        function choose(field, name) {
            const e = entry(field, name)
            click(e, 30, e.height / 2)
        }

        // The clipboard as another program leaves it, waited for.
        function setClipboard(text) {
            TSApplication.clipboard = text
            tryCompare(TSApplication, "clipboard", text, 90000)
        }

        function init() {
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("dark"))
            mouseMove(root, root.width - 2, root.height - 2)
        }

        function cleanup() {
            TSApplication.setShortcutName(StandardKey.Cut, "")
            TSApplication.setShortcutName(StandardKey.Copy, "")
            TSApplication.setShortcutName(StandardKey.Paste, "")
            TSApplication.capsEnabled = false
            Globals.scaleRatio = 1
            Globals.pixelScaleFactor = 1
        }

        function test_fieldSettings() {
            const field = make()
            compare(field.focus, true)
            compare(field.hoverEnabled, true)
            // No frame of its own: the empty background has no size.
            compare(field.background.implicitWidth, 0)
            compare(field.background.implicitHeight, 0)
            compare(field.background.border, undefined)
            verify(!menuOf(field).visible)
            const area = findChild(field, "msarea")
            compare(area.acceptedButtons, Qt.RightButton)
            compare(area.z, 1)
            compare(area.width, 300)
            compare(area.height, 40)
            compare(area.cursorShape, Qt.IBeamCursor)
            field.readOnly = true
            compare(area.cursorShape, Qt.ArrowCursor)
        }

        function test_capsLockFollowsTheApplication() {
            const field = make()
            compare(field.capsLock, false)
            const spy = createTemporaryQmlObject(
                "import QtTest; SignalSpy { signalName: 'capsLockChanged' }", root)
            spy.target = field
            TSApplication.capsEnabled = true
            compare(Globals.capsLockState, true)
            compare(field.capsLock, true)
            TSApplication.capsEnabled = false
            compare(field.capsLock, false)
            compare(spy.count, 2)
            // An assignment replaces the binding for good.
            field.capsLock = true
            TSApplication.capsEnabled = true
            TSApplication.capsEnabled = false
            compare(field.capsLock, true)
        }

        function test_entryTexts_data() {
            return [
                {tag: "the platform's names", names: [], texts: ["Cut Ctrl+X", "Copy Ctrl+C", "Paste Ctrl+V"]},
                {tag: "macOS-like names", names: ["⌘X", "⌘C", "⌘V"], texts: ["Cut ⌘X", "Copy ⌘C", "Paste ⌘V"]},
                // The column follows the longest text; the others are laid
                // out at its width.
                {tag: "one long name widens the column",
                 names: ["", "Ctrl+Shift+Alt+Meta+Insert, Ctrl+C", ""],
                 texts: ["Cut Ctrl+X", "Copy Ctrl+Shift+Alt+Meta+Insert, Ctrl+C", "Paste Ctrl+V"]},
            ]
        }

        function test_entryTexts(data) {
            const keys = [StandardKey.Cut, StandardKey.Copy, StandardKey.Paste]
            for (let i = 0; i < data.names.length; ++i)
                TSApplication.setShortcutName(keys[i], data.names[i])
            const field = make()
            rightClick(field, 20, 20)
            tryCompare(menuOf(field), "opened", true, 90000)
            const names = ["cut", "copy", "paste"]
            const column = findChild(field, "columnLayout")
            const frame = findChild(field, "rectangleMoreButtonBg")
            let widest = 0
            for (let i = 0; i < 3; ++i) {
                const e = entry(field, names[i])
                compare(e.text, data.texts[i])
                compare(e.leftOffset, 15)
                verify(e.visible)
                verify(Qt.colorEqual(e.bgColorHover, Colors.menuMouseHover))
                widest = Math.max(widest, e.implicitWidth)
            }
            verify(widest >= 100)
            compare(column.width, widest)
            for (let i = 0; i < 3; ++i)
                compare(entry(field, names[i]).width, widest)
            compare(frame.width, widest + 4)
            compare(frame.height, column.implicitHeight + 10)
            compare(frame.radius, 5)
            compare(frame.border.width, 2)
            verify(Qt.colorEqual(frame.color, Colors.bg))
            verify(Qt.colorEqual(frame.border.color, Colors.searchBarBorder))
            compare(column.x, 2)
            compare(column.y, 5)
            compare(menuOf(field).height, frame.height)
            compare(menuOf(field).padding, 0)
        }

        function test_whereTheMenuOpens_data() {
            return [
                {tag: "editable field, opens at the click", settings: "text: 'abc'", opens: true},
                {tag: "empty field showing its placeholder", settings: "placeholderText: 'Search'", opens: true},
                {tag: "password field", settings: "echoMode: TextInput.Password; text: 'secret'", opens: true},
                {tag: "read-only field", settings: "readOnly: true; text: 'abc'", opens: false},
                {tag: "disabled field", settings: "enabled: false; text: 'abc'", opens: false},
                {tag: "field in a disabled item", settings: "text: 'abc'", holder: "enabled: false", opens: false},
            ]
        }

        function test_whereTheMenuOpens(data) {
            const field = make(data.settings, data.holder)
            rightClick(field, 120, 25, !field.enabled)
            const menu = menuOf(field)
            if (data.opens) {
                tryCompare(menu, "opened", true, 90000)
                compare(menu.x, 120)
                compare(menu.y, 25)
                // A press outside closes it; a second right click elsewhere
                // opens it anew where that click was.
                click(root, 580, 380)
                tryCompare(menu, "visible", false, 90000)
                rightClick(field, 40, 10)
                tryCompare(menu, "opened", true, 90000)
                compare(menu.x, 40)
                compare(menu.y, 10)
            } else {
                wait(0)
                verify(!menu.visible)
            }
        }

        function test_operations_data() {
            // sel: the selection made before the right click ([start, end]),
            // none for just a cursor at the end.
            return [
                {tag: "cut in normal echo", text: "hello world", sel: [0, 5], op: "cut",
                 after: " world", clipboard: "hello"},
                {tag: "copy in normal echo", text: "hello world", sel: [6, 11], op: "copy",
                 after: "hello world", clipboard: "world"},
                {tag: "paste over a selection", text: "hello world", sel: [0, 5], op: "paste", clip: "bye",
                 after: "bye world", clipboard: "bye"},
                {tag: "paste at the cursor", text: "hello", op: "paste", clip: " there",
                 after: "hello there", clipboard: " there"},
                {tag: "copy with nothing selected leaves the clipboard", text: "hello", op: "copy",
                 after: "hello", clipboard: "before"},
                {tag: "cut in password echo changes nothing", text: "secret", sel: [0, 6], op: "cut",
                 echo: TextInput.Password, after: "secret", clipboard: "before"},
                {tag: "copy in password echo changes nothing", text: "secret", sel: [0, 6], op: "copy",
                 echo: TextInput.Password, after: "secret", clipboard: "before"},
                {tag: "cut in password-while-editing echo changes nothing", text: "secret", sel: [0, 6],
                 op: "cut", echo: TextInput.PasswordEchoOnEdit, after: "secret", clipboard: "before"},
                {tag: "paste in password echo inserts", text: "sec", op: "paste", clip: "ret",
                 echo: TextInput.Password, after: "secret", clipboard: "ret"},
                {tag: "paste longer than the room left is cut", text: "abc", op: "paste",
                 clip: "0123456789", maximumLength: 8, after: "abc01234", clipboard: "0123456789"},
                {tag: "paste into a full field adds nothing", text: "abcdefgh", op: "paste",
                 clip: "0123", maximumLength: 8, after: "abcdefgh", clipboard: "0123"},
                {tag: "paste of an empty clipboard with no selection", text: "abc", op: "paste", clip: "",
                 after: "abc", clipboard: ""},
            ]
        }

        function test_operations(data) {
            setClipboard(data.clip !== undefined ? data.clip : "before")
            const field = make("text: '" + data.text + "'" +
                               (data.maximumLength ? "; maximumLength: " + data.maximumLength : ""))
            if (data.echo !== undefined)
                field.echoMode = data.echo
            field.forceActiveFocus()
            if (data.sel)
                field.select(data.sel[0], data.sel[1])
            else
                field.cursorPosition = field.length
            const cursorBefore = field.cursorPosition
            const selectionBefore = [field.selectionStart, field.selectionEnd]
            rightClick(field, 280, 20)
            const menu = menuOf(field)
            tryCompare(menu, "opened", true, 90000)
            // The right press reached neither the cursor nor the selection.
            compare(field.cursorPosition, cursorBefore)
            compare([field.selectionStart, field.selectionEnd], selectionBefore)
            // The keyboard stayed in the field.
            verify(field.activeFocus)
            choose(field, data.op)
            tryCompare(menu, "visible", false, 90000)
            compare(field.text, data.after)
            tryCompare(TSApplication, "clipboard", data.clipboard, 90000)
        }

        function test_menuScalesAboutTheClickPoint() {
            Globals.scaleRatio = 0.5
            const field = make()
            rightClick(field, 100, 30)
            const menu = menuOf(field)
            tryCompare(menu, "opened", true, 90000)
            compare(menu.scale, 0.5)
            compare(menu.transformOrigin, Item.TopLeft)
            const frame = findChild(field, "rectangleMoreButtonBg")
            const clickPoint = field.mapToItem(root, 100, 30)
            const topLeft = frame.mapToItem(root, 0, 0)
            fuzzyCompare(topLeft.x, clickPoint.x, 0.01)
            fuzzyCompare(topLeft.y, clickPoint.y, 0.01)
            const bottomRight = frame.mapToItem(root, frame.width, frame.height)
            fuzzyCompare(bottomRight.x - topLeft.x, frame.width / 2, 0.01)
            fuzzyCompare(bottomRight.y - topLeft.y, frame.height / 2, 0.01)
            // The sizes inside stay unscaled.
            compare(frame.width, findChild(field, "columnLayout").width + 4)
            // Chosen at that scale, an entry still acts.
            field.text = "abc"
            field.selectAll()
            choose(field, "copy")
            tryCompare(TSApplication, "clipboard", "abc", 90000)
        }

        function test_leftButtonStillEdits() {
            const field = make("text: 'hello world'; selectByMouse: true")
            mouseMove(field, 20, 20)
            mouseDoubleClickSequence(field, 20, 20)
            verify(field.activeFocus)
            compare(field.selectedText, "hello")
            verify(!menuOf(field).visible)
        }
    }
}
