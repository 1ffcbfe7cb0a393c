import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The combo box's search field on its own: every text change reported,
// emptied on show and hide, the focus taken on show unless told not to,
// and the error and disabled looks.
Item {
    id: root
    width: 400
    height: 200

    Component {
        id: fieldComponent
        TSComboBoxSearch {
            x: 10
            y: 10
            width: 200
            height: 33
        }
    }

    TestCase {
        name: "TSComboBoxSearch"
        when: windowShown

        SignalSpy {
            id: querySpy
            signalName: "searchQuery"
        }

        function cleanup() {
            querySpy.clear()
            querySpy.target = null
            Globals.pixelScaleFactor = 1
        }

        function make(props) {
            const field = createTemporaryObject(fieldComponent, root, props || {})
            querySpy.target = field
            return field
        }

        function textOf(field) {
            return findChild(field, "searchText")
        }

        function test_typingReportsEveryChange() {
            const field = make()
            const input = textOf(field)
            input.forceActiveFocus()
            keyClick("e")
            keyClick("t")
            compare(querySpy.count, 2)
            compare(Array.from(querySpy.signalArguments[0]), ["e"])
            compare(Array.from(querySpy.signalArguments[1]), ["et"])
        }

        function test_showAndHide_data() {
            return [
                { tag: "takes the focus when shown", autoFocus: true },
                { tag: "autoFocus off: emptied, focus left alone", autoFocus: false },
            ]
        }

        function test_showAndHide(data) {
            const field = make({ visible: false, autoFocus: data.autoFocus })
            const input = textOf(field)
            field.visible = true
            compare(input.activeFocus, data.autoFocus)
            compare(querySpy.count, 0)
            input.text = "abc"
            querySpy.clear()
            field.visible = false
            compare(input.text, "")
            compare(querySpy.count, 1)
            compare(Array.from(querySpy.signalArguments[0]), [""])
            // Empty already: nothing to report.
            field.visible = true
            compare(querySpy.count, 1)
            compare(input.text, "")
        }

        function test_look_data() {
            return [
                { tag: "at rest", err: false, enabled: true },
                { tag: "error border", err: true, enabled: true },
                { tag: "disabled fill", err: false, enabled: false },
            ]
        }

        function test_look(data) {
            const field = make({ err: data.err, enabled: data.enabled })
            verify(Qt.colorEqual(field.border.color, data.err ? Colors.red : Colors.searchBarBorder))
            verify(Qt.colorEqual(field.color, data.enabled ? Colors.inputBG : Qt.alpha(Colors.inputBG, 0.3)))
            compare(field.radius, 10)
            compare(textOf(field).placeholderText, "Type here to search")
        }

        function test_fontSize() {
            const field = make()
            compare(textOf(field).font.pixelSize, 14)
            Globals.pixelScaleFactor = 1.25
            compare(textOf(field).font.pixelSize, 17)
        }
    }
}
