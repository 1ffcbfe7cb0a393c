import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The settings screen's device rename through the program's input popup:
// the field counts the 32 bytes of UTF-8 the device keeps, as the name is
// kept ("<" and ">" escaped), takes no key and no paste beyond them and
// never a part of one, says why under the field, and gives no empty name;
// what it gives is what the device model is asked to keep, whole.
Item {
    id: top
    width: 200
    height: 100

    PopupFrame {
        id: frame
        width: 1400
        height: 900

        Item {
            id: stage
            parent: frame.host.screen
            anchors.fill: parent
        }
    }

    Component {
        id: screenComponent
        Settings {
            width: stage.width
            height: stage.height
        }
    }

    Component {
        id: inputComponent
        PopupInputGeneric {
            property int shownCount: 0
            transitionDelayMs: 40
            onFullyShown: ++shownCount
        }
    }

    HarnessCase {
        id: testCase
        name: "DeviceRename"
        when: windowShown

        readonly property int device: 3
        property var screen: null
        property var input: null
        property var alert: null

        function initTestCase() {
            frame.activate()
            tryVerify(function () { return frame.active }, 90000)
        }

        function init() {
            frame.reset()
            input = frame.host.add(inputComponent, "inputGeneric")
            alert = frame.make("alert", {transitionDelayMs: 40})
            frame.made = [input, alert]
            Globals.selectedDevice = device
            Globals.isLocaked = false
            TSDevices.clearCalls()
            TSDevices.setRows([{id: device, userData: "Old&lt;name&gt;", version: {major: 3, minor: 3, revision: 0}}])
            screen = createTemporaryObject(screenComponent, stage)
            verify(screen)
        }

        function cleanup() {
            for (const popup of [input, alert]) {
                popup.closable = true
                if (popup.state === "Shown")
                    popup.hide(null, true)
            }
            tryVerify(function () {
                return testCase.input.state === "Hidden" && testCase.alert.state === "Hidden"
                        && Globals.allowAnyTSButtons && !Globals.popupActive
            }, 90000)
            frame.clear()
            Globals.selectedDevice = -1
            Globals.isLocaked = true
            TSDevices.setRows([])
            screen = null
        }

        // The UTF-8 bytes of a text, counted from the encoding's definition.
        function utf8Bytes(text) {
            return unescape(encodeURIComponent(text)).length
        }

        function field() {
            return part(part(input, "inputArea"), "searchField")
        }

        function confirmButton() {
            return part(part(part(input, "confirmButton"), "actionButton"), "button")
        }

        // Opens the rename from its entry and empties the field, which
        // starts from the device's name as the user wrote it.
        function openRename() {
            part(screen, "entryRenameDevice").clicked()
            tryCompare(input, "shownCount", 1, 90000)
            tryVerify(function () { return Globals.allowAnyTSButtons && testCase.field().activeFocus }, 90000)
            compare(part(input, "inputArea").value, "Old<name>")
            keyClick(Qt.Key_Escape)
            compare(part(input, "inputArea").value, "")
        }

        function test_rename_data() {
            const savings = "\u0421\u0431\u0435\u0440\u0435\u0436\u0435\u043d\u0438\u044f \u0441\u0435\u043c\u044c\u0438 2026"
            const acute = "e\u0301"
            const cjk = "\u5bb6\u5ead\u50a8\u84c4\u8d26\u6237\u51b7\u94b1\u5305\u5907\u7528\u91d1"
            return [
                // 36 bytes in 21 characters.
                {tag: "pasted Cyrillic beyond the room", pasted: savings, kept: "", refused: 36},
                {tag: "pasted, 1,000 characters", pasted: "x".repeat(1000), kept: "", refused: 1000},
                {tag: "typed Cyrillic", typed: savings, kept: savings.substring(0, 17), refused: 33,
                 sent: savings.substring(0, 17)},
                // 31 + 1 + 2 bytes: a cut at 32 characters or bytes would
                // keep the "e" without its accent.
                {tag: "pasted, an accent past the room", pasted: "x".repeat(31) + acute, kept: "", refused: 34},
                {tag: "pasted, 32 bytes ending in an accent", pasted: "x".repeat(29) + acute,
                 kept: "x".repeat(29) + acute, sent: "x".repeat(29) + acute},
                {tag: "pasted, eight emoji", pasted: "\ud83d\udcb0".repeat(8), kept: "\ud83d\udcb0".repeat(8),
                 sent: "\ud83d\udcb0".repeat(8)},
                {tag: "pasted CJK beyond the room", pasted: cjk, kept: "", refused: 36},
                {tag: "pasted CJK within the room", pasted: cjk.substring(0, 10) + "ab",
                 kept: cjk.substring(0, 10) + "ab", sent: cjk.substring(0, 10) + "ab"},
                // Kept escaped: 28 characters of 34 bytes on the device.
                {tag: "pasted, a tag beyond the kept room", pasted: "<b>" + "n".repeat(25), kept: "", refused: 34},
                {tag: "pasted, angles filling the kept room", pasted: "<><><><>", kept: "<><><><>",
                 sent: "&lt;&gt;&lt;&gt;&lt;&gt;&lt;&gt;"},
                {tag: "left empty", kept: ""},
            ]
        }

        function test_rename(data) {
            openRename()
            const text = field()
            if (data.typed) {
                // One character after the other, each inserted as a key's
                // text is (the test's keys are ASCII only).
                for (const c of data.typed) {
                    TSApplication.clipboard = c
                    text.paste()
                }
            }
            if (data.pasted) {
                TSApplication.clipboard = data.pasted
                text.paste()
            }
            compare(part(input, "inputArea").value, data.kept)
            const line = part(input, "nameRoom")
            if (data.refused) {
                compare(line.text, "Not taken: a name holds at most 32 bytes, and that would take " + data.refused
                        + " (letters outside A to Z, \"<\" and \">\" take 2 to 4 bytes each).")
                verify(line.visible)
            } else {
                compare(line.text, "")
            }
            if (!data.sent) {
                // Neither the button nor Return gives a name.
                verify(confirmButton().btnDisabled)
                compare(confirmButton().disabledTooltip, "A name cannot be empty.")
                part(input, "confirmButton").forceClick()
                keyClick(Qt.Key_Return)
                compare(input.state, "Shown")
                compare(TSDevices.callsOf("setData"), [])
                compare(alert.shownCount, 0)
                return
            }
            click(part(part(input, "confirmButton"), "actionButton"))
            tryVerify(function () { return TSDevices.callsOf("setData").length === 1 }, 90000)
            compare(TSDevices.callsOf("setData"), [[0, data.sent, "userData"]])
            verify(utf8Bytes(data.sent) <= 32, data.sent)
        }
    }
}
