import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The paper backup's output choice "saveQR" with the real name prompt,
// opened through the registry as the backup page opens it: Print answers
// once after the hide delay, Image(s) hands on the name (an empty one as
// "TessaroBackup"), Cancel and a cancelled name prompt tell the opener
// nothing, the inactivity timer stops while the popup is up, and the
// buttons without a printer.
Item {
    id: top
    width: 200
    height: 100

    PopupFrame {
        id: frame
    }

    Component {
        id: saveComponent
        PopupSaveQR {
            property int shownCount: 0
            property int hiddenCount: 0
            onFullyShown: ++shownCount
            onFullyHidden: ++hiddenCount
        }
    }

    Component {
        id: inputComponent
        PopupInputGeneric {
            property int shownCount: 0
            property int hiddenCount: 0
            transitionDelayMs: 40
            onFullyShown: ++shownCount
            onFullyHidden: ++hiddenCount
        }
    }

    HarnessCase {
        id: testCase
        name: "SaveQR"
        when: windowShown

        property var popup: null
        property var input: null
        property var events: []

        function initTestCase() {
            frame.activate()
            tryVerify(function () { return frame.active }, 90000)
        }

        function init() {
            frame.reset()
            TSApplication.clearCalls()
            events = []
        }

        function cleanup() {
            for (const shown of [popup, input]) {
                if (shown && shown.state === "Shown")
                    shown.hide(null, true)
            }
            tryVerify(function () {
                return (!popup || !popup.visible) && (!input || !input.visible) && Globals.allowAnyTSButtons
                       && !Globals.popupActive
            }, 90000)
            popup = null
            input = null
            frame.clear()
            TSApplication.printers = false
        }

        // Builds the popups (the printer is asked then) and opens "saveQR"
        // as the backup page does.
        function openWith(printers) {
            TSApplication.printers = printers
            popup = frame.host.add(saveComponent, "saveQR")
            input = frame.host.add(inputComponent, "inputGeneric")
            frame.made = [popup, input]
            compare(Globals.popupGeneric("saveQR", {
                confirmCallback: function (toImage, name) {
                    testCase.events = testCase.events.concat([{toImage: toImage, name: name, at: Date.now()}])
                },
                closeCallback: function () { testCase.events = testCase.events.concat(["close"]) }
            }), popup)
            tryCompare(popup, "shownCount", 1, 90000)
            verify(Globals.allowAnyTSButtons)
        }

        // Its right end, which a pair's action button does not cover.
        function clickEnd(item) {
            click(item, item.width - 20, item.height / 2)
        }

        function button(name) {
            return part(part(popup, name), "button")
        }

        function suspends() {
            return TSApplication.callsOf("suspendInactiveTimeout").map(function (call) { return call[0] })
        }

        function test_print() {
            openWith(true)
            compare(suspends(), [true])
            const clickedAt = Date.now()
            clickEnd(button("printButton"))
            // A second click in the hide delay is not taken: sent at once,
            // as the popup is already going.
            const print = button("printButton")
            clickAtOnce(print, print.width - 20, print.height / 2)
            tryCompare(testCase, "events", [], 90000)
            tryVerify(function () { return testCase.events.length === 1 }, 90000)
            const answer = events[0]
            compare(answer.toImage, false)
            compare(answer.name, undefined)
            verify(answer.at - clickedAt >= 270, "after " + (answer.at - clickedAt) + " ms")
            wait(400)
            compare(events.length, 1)
            verify(!popup.visible)
            compare(suspends()[suspends().length - 1], false)
            compare(TSApplication.callsOf("printerAvailable").length, 1)
        }

        // typed: what goes into the name field; name: what the opener gets.
        function test_imageName_data() {
            return [
                {tag: "empty", typed: "", name: "TessaroBackup"},
                {tag: "typed", typed: "Home safe", name: "Home safe"},
                {tag: "spaces only", typed: "   ", name: "   "},
            ]
        }

        function test_imageName(data) {
            openWith(true)
            clickEnd(button("imageButton"))
            tryCompare(input, "shownCount", 1, 90000)
            compare(part(input, "popupTitle").titleText, "Backup name")
            compare(part(input, "inputArea").placeholder, "TessaroBackup")
            compare(part(input, "inputArea").value, "")
            compare(events, [])
            for (const c of data.typed)
                keyClick(c)
            keyClick(Qt.Key_Enter)
            tryVerify(function () { return testCase.events.length === 1 }, 90000)
            compare(events[0].toImage, true)
            compare(events[0].name, data.name)
            tryVerify(function () { return !input.visible && !popup.visible }, 90000)
            compare(suspends()[suspends().length - 1], false)
        }

        // The name prompt cancelled: the opener hears nothing, and the
        // inactivity timer runs again.
        function test_nameCancelled() {
            openWith(false)
            clickEnd(button("imageButton"))
            tryCompare(input, "shownCount", 1, 90000)
            clickCancelOf(part(input, "confirmButton"))
            tryCompare(input, "hiddenCount", 1, 90000)
            wait(100)
            compare(events, [])
            const calls = suspends()
            compare(calls[0], true)
            compare(calls[calls.length - 1], false)
        }

        // Cancel, Escape or a click beside the panel: no confirmation, only
        // the close notice the framework gives.
        function test_cancel_data() {
            return [{tag: "button"}, {tag: "escape"}, {tag: "beside"}]
        }

        function test_cancel(data) {
            openWith(true)
            if (data.tag === "button")
                clickEnd(button("cancelButton"))
            else if (data.tag === "escape")
                keyClick(Qt.Key_Escape)
            else
                click(frame.content, 5, 5)
            tryCompare(popup, "hiddenCount", 1, 90000)
            compare(events, ["close"])
            compare(suspends()[suspends().length - 1], false)
        }

        // Return does nothing here.
        function test_returnIgnored() {
            openWith(true)
            keyClick(Qt.Key_Return)
            wait(350)
            verify(popup.visible)
            compare(events, [])
        }

        // Print, Image(s) and Cancel side by side, each under the right end
        // of the one before; without a printer Image(s) starts the row.
        function test_buttons_data() {
            return [{tag: "printer", printers: true}, {tag: "no printer", printers: false}]
        }

        function test_buttons(data) {
            openWith(data.printers)
            const print = part(popup, "printButton")
            const image = part(popup, "imageButton")
            const cancel = part(popup, "cancelButton")
            compare(print.visible, data.printers)
            compare(button("printButton").btnText, "Print")
            compare(button("imageButton").btnText, "Image(s)")
            compare(button("cancelButton").btnText, "Cancel")
            if (data.printers) {
                compare(image.x, print.x + print.width - 60)
                compare(button("imageButton").widthPadding, 120)
            } else {
                compare(image.x, 0)
                compare(button("imageButton").widthPadding, 60)
            }
            compare(cancel.x, image.x + image.width - 60)
            verify(print.z > image.z && image.z > cancel.z)
            compare(popup.popupWidth, 800)
            const text = part(popup, "question")
            verify(text.text.indexOf("Where do you want to store generated QR codes?") === 0)
            verify(text.text.indexOf("<font color=\"" + Colors.red + "\">Warning: any existing files will be overwritten!") > 0)
        }
    }
}
