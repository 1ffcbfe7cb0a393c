import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// A gallery of the text inputs on the dark theme: the search field at rest,
// with bad input, disabled with its hint and as a password with caps lock
// on; a form of prompt rows and form entries with an error line; and the
// rich-text viewer with a link and its open edit menu; each kind of field
// with the keyboard in it, its ring drawn. Probed at a few
// pixels; with TS_SHOT_DIR set the pictures are kept as PNGs.
Item {
    id: root
    width: 900
    height: 600

    Rectangle { anchors.fill: parent; color: Colors.portfolioBG }

    Column {
        x: 20; y: 20
        spacing: 16
        TSSearch { id: plain; width: 260; placeholder: "Search" }
        TSSearch { id: bad; width: 260 }
        TSSearch { id: disabled; width: 260; enabled: false; disabledToolTip: "Connect a device first" }
        TSSearch { id: password; width: 260; pass: true }
    }

    Column {
        x: 340; y: 20
        width: 520
        spacing: 12
        TSTextInputContainer { id: nameRow; width: 520; inputPrompt: "Wallet name"; hint: "Savings" }
        TSTextInputContainer { id: badRow; width: 520; inputPrompt: "Address" }
        MobileInput { id: amountEntry; width: 520; inputPrompt: "Amount" }
        MobileInput { id: badEntry; width: 520; inputPrompt: "Memo" }
    }

    TSTextEdit {
        id: notes
        x: 20; y: 330
        width: 500
        color: Colors.white
        text: "Release notes are at <a href=\"https://example.com/notes\">example.com/notes</a> for this version."
    }

    GalleryCase {
        name: "TextInputGallery"
        defaultTolerance: 0.03

        // The colour of `over` drawn at `alpha` on the page.
        function blended(over, alpha) {
            const a = Qt.color(over)
            const b = Qt.color(Colors.portfolioBG)
            return Qt.rgba(a.r * alpha + b.r * (1 - alpha), a.g * alpha + b.g * (1 - alpha),
                           a.b * alpha + b.b * (1 - alpha), 1)
        }

        function initTestCase() {
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("dark"))
            tryCompare(Style.faSolid, "status", FontLoader.Ready, 90000)
            bad.changeValueTo("not an address")
            bad.showBadInput("Not an address")
            password.changeValueTo("secret")
            TSApplication.capsEnabled = true
            badRow.value = "0x12"
            badRow.showBadInput("The address is too short")
            amountEntry.value = "1.5"
            badEntry.showBadInput("The memo is too long")
        }

        function cleanup() {
            parkMouse(root)
        }

        function cleanupTestCase() {
            TSApplication.capsEnabled = false
        }

        function grabPage(name) {
            TestSupport.waitForFrame(root)
            const image = grabImage(root.Window.contentItem)
            keep(image, name)
            return image
        }

        function test_a_gallery() {
            // The disabled field's hint follows the pointer over it.
            mouseMove(disabled, disabled.width / 2, disabled.height / 2)
            tryVerify(function () { return findChild(disabled, "dTooltip").visible }, 90000)
            const image = grabPage("textinput-gallery")

            // Borders: the bad field's is red, the plain field's is not.
            probe(image, bad.x + 20 + bad.width / 2, bad.y + 20, Colors.red, 0.1)
            verify(!near(image, 20 + plain.width / 2, plain.y + 20, Colors.red, 0.1), "a red border at rest")
            // The disabled field's fill is its colour at 30 %.
            probe(image, 20 + 6, disabled.y + 20 + 4, blended(Colors.darkInputBG, 0.3), 0.02)
            probe(image, 20 + 6, plain.y + 20 + 4, Colors.darkInputBG, 0.02)
            // The password field shows the caps-lock mark.
            verify(findChild(password, "capsLockIndicator").visible)
            compare(findChild(password, "searchField").echoMode, TextInput.Password)
            // The form's error lines are there.
            verify(badRow.isInputBad())
            verify(badEntry.isInputBad())
        }

        // A field that has the keyboard has the ring the other controls
        // have around its frame: the plain search field, the password field
        // and a form row's field, each in turn.
        function test_c_focused_data() {
            return [
                {tag: "search", name: "textinput-focused-search", field: () => plain},
                {tag: "password", name: "textinput-focused-password", field: () => password},
                {tag: "form row", name: "textinput-focused-row", field: () => findChild(nameRow, "inputArea")},
            ]
        }

        function test_c_focused(data) {
            const field = data.field()
            const at = field.mapToItem(root, 0, 0)
            TestSupport.waitForFrame(root)
            const image0 = grabImage(root.Window.contentItem)
            // Just outside the frame's top and bottom edges, at its middle:
            // the page at rest, the ring's white with the keyboard.
            verify(!near(image0, at.x + field.width / 2, at.y - 3, Colors.white, 0.1), "a ring at rest")
            field.forceFocus()
            const image = grabPage(data.name)
            probe(image, at.x + field.width / 2, at.y - 3, Colors.white, 0.1)
            probe(image, at.x + field.width / 2, at.y + field.height + 2, Colors.white, 0.1)
            probe(image, at.x - 3, at.y + field.height / 2, Colors.white, 0.1)
            field.deFocus()
            root.forceActiveFocus()
        }

        function test_b_menu() {
            click(notes, 40, 8, Qt.RightButton)
            const menu = findChild(notes, "moreMenu")
            tryCompare(menu, "visible", true, 90000)
            verify(findChild(notes, "copy").visible)
            grabPage("textinput-menu")
            menu.close()
        }
    }
}
