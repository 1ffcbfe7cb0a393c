import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// What the text inputs' tests script through the application double: the
// clipboard as another program would write it, with its change signal, and
// the platform's shortcut texts.
Item {
    id: root

    TextInput { id: field }

    SignalSpy { id: clipboardSpy; target: TSApplication; signalName: "clipboardChanged" }

    TestCase {
        name: "HarnessApplication"

        function cleanup() {
            TSApplication.setShortcutName(StandardKey.Copy, "")
        }

        function test_clipboardIsTheProcesssOwn() {
            TSApplication.clipboard = "first"
            tryCompare(clipboardSpy, "count", 1, 90000)
            compare(TSApplication.clipboard, "first")
            // A field's own paste reads the same clipboard.
            field.text = ""
            field.paste()
            compare(field.text, "first")
            // A field's copy is seen as a change from outside.
            field.text = "second"
            field.selectAll()
            field.copy()
            tryCompare(clipboardSpy, "count", 2, 90000)
            compare(TSApplication.clipboard, "second")
            // Writing the same text again is no change.
            TSApplication.clipboard = "second"
            wait(0)
            compare(clipboardSpy.count, 2)
        }

        function test_shortcutNames() {
            compare(TSApplication.shortcutName(StandardKey.Copy), "Ctrl+C")
            TSApplication.setShortcutName(StandardKey.Copy, "Cmd+C")
            compare(TSApplication.shortcutName(StandardKey.Copy), "Cmd+C")
            compare(TSApplication.shortcutName(StandardKey.Paste), "Ctrl+V")
        }
    }
}
