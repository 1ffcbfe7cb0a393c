import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness
import "../sendform"

// The send form's amount and address fields lay their text out from the
// left, clear of the switch and icons over the field's right end, whatever
// the direction of the user's language: in Hebrew, Arabic or Persian a
// field that followed the input direction put an amount under SEND ALL,
// where it could not be read. Runs once more under Xvfb with LANG=he_IL
// (the input method's direction is the language's there), and the
// pictures are kept with TS_SHOT_DIR.
Item {
    id: top
    width: 800
    height: 1000

    FormFixture {
        id: fx
        pictures: true
    }

    GalleryCase {
        id: testCase
        name: "SendFormRightToLeft"

        function initTestCase() {
            fx.reset()
        }

        function cleanupTestCase() {
            fx.clear()
            fx.frame.visible = false
        }

        function cleanup() {
            if (fx.form && fx.form.visible)
                fx.close(testCase)
        }

        function test_inputDirection() {
            // In the Hebrew run the input method is right to left, or this
            // test would show nothing of what it is for.
            if (Qt.locale().name === "he_IL" && Qt.platform.pluginName === "xcb")
                compare(Qt.inputMethod.inputDirection, Qt.RightToLeft)
        }

        // Each field's text: from the field's left end, and ending before
        // whatever sits over its right end.
        function test_fieldsFromTheLeft_data() {
            return [
                {tag: "amount", field: "amtField", text: "0.1", over: "control"},
                {tag: "amount in Arabic digits", field: "amtField", text: "\u0660\u066b\u0661", over: "control"},
                {tag: "amount in Persian digits", field: "amtField", text: "\u06f0\u066b\u06f1", over: "control"},
                {tag: "recipient", field: "toField", text: "1A1zP1eP5QGefi2DMPTfTL5SLmv7DivfNa"},
                {tag: "return address", field: "returnField", text: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH"}
            ]
        }

        function test_fieldsFromTheLeft(data) {
            fx.openShown(testCase, TSInfo.WT_bitCoin, {reason: "Send", walletName: "Savings"})
            const field = fx.part(data.field)
            if (data.field === "returnField")
                fx.part("changeReturnAddress").checked = true
            tryCompare(field, "visible", true, 90000)
            field.changeValueTo(data.text)
            const input = findChild(field, "searchField")
            compare(input.text, data.text)
            tryCompare(fx.form, "opacity", 1, 90000)
            TestSupport.waitForFrame(fx.frame.contentItem)
            const image = grabImage(fx.frame.contentItem)
            keep(image, "sendform_rtl_" + data.field + "_" + (Qt.locale().name === "he_IL" ? "he" : "c")
                 + (data.tag.indexOf("digits") >= 0 ? "_digits" + data.text.charCodeAt(0).toString(16) : ""))
            // The text's first character at the field's own left padding.
            const first = input.positionToRectangle(0)
            verify(first.x <= input.leftPadding + 1, "the text begins at " + first.x)
            const end = input.positionToRectangle(data.text.length)
            const endAt = input.mapToItem(field, end.x, 0).x
            if (data.over) {
                const cover = findChild(field, data.over)
                const coverAt = cover.mapToItem(field, 0, 0).x
                verify(endAt < coverAt, "the text ends at " + endAt + ", under the switch at " + coverAt)
            }
            // Drawn there: the field's left fifth shows the text's colour.
            const at = input.mapToItem(fx.frame.contentItem, input.leftPadding, 0)
            let drawn = false
            for (let y = Math.ceil(at.y); y < at.y + input.height && !drawn; ++y)
                drawn = rowHas(image, y, Math.ceil(at.x), Math.floor(at.x + input.width / 5), Colors.white, 0.25)
            verify(drawn, "the text drawn at the field's left")
        }
    }
}
