import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The wallet name popup: the field of 32 characters and 32 bytes of UTF-8,
// one name per opening whatever is pressed, the guard of the opening
// transition, the keys of the field, and a device removal. The name goes to the opener's callback.
ActionsCase {
    id: renameCase
    name: "WalletActionsRename"

    function open(name, address) {
        const before = editPopup.shownCount
        Globals.popupGeneric("editWalletUserData", {
            queryAddress: address === undefined ? "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH" : address,
            queryString: name,
            confirmCallback: renameCase.record("confirm"),
            anyCallback: renameCase.record("any")
        })
        waitShown(editPopup, before + 1)
    }

    function input() {
        return part("searchField", part("nameField", editPopup))
    }

    function update() {
        click(part("actionButton", part("updateButton", editPopup)))
    }

    function waitHidden() {
        tryCompare(editPopup, "state", "Hidden", 90000)
        tryVerify(function () { return Globals.allowAnyTSButtons && !Globals.popupActive }, 90000)
    }

    function test_fieldLimit_data() {
        const forty = "abcdefghij".repeat(4)
        return [
            {tag: "initial name", initial: forty, typed: "", pasted: ""},
            {tag: "typed", initial: "", typed: forty, pasted: ""},
            {tag: "pasted", initial: "", typed: "", pasted: forty},
        ]
    }

    function test_fieldLimit(data) {
        open(data.initial)
        const field = input()
        field.forceActiveFocus()
        for (let i = 0; i < data.typed.length; ++i)
            keyClick(data.typed[i])
        if (data.pasted !== "") {
            TSApplication.clipboard = data.pasted
            field.paste()
        }
        compare(part("nameField", editPopup).value, "abcdefghij".repeat(4).substring(0, 32))
        update()
        waitHidden()
        compare(events, [["confirm", "abcdefghij".repeat(4).substring(0, 32)]])
    }

    // The device keeps 32 bytes of UTF-8: the field takes no key and no
    // paste beyond them, so the name confirmed is the name kept.
    function test_fieldBytes_data() {
        const savings = "\u0421\u0431\u0435\u0440\u0435\u0436\u0435\u043d\u0438\u044f \u0441\u0435\u043c\u044c\u0438 2026"
        return [
            {tag: "typed euro signs", typed: "\u20ac".repeat(12), kept: "\u20ac".repeat(10)},
            {tag: "typed Cyrillic", typed: savings, kept: savings.substring(0, 17)},
            {tag: "typed, a character of four bytes last", typed: "a".repeat(29) + "\ud83d\ude00",
             kept: "a".repeat(29)},
            {tag: "pasted Cyrillic beyond the room", initial: "Cold", pasted: savings, kept: "Cold"},
            {tag: "pasted Cyrillic within the room", pasted: savings.substring(0, 16), kept: savings.substring(0, 16)}
        ]
    }

    function test_fieldBytes(data) {
        open(data.initial || "")
        const field = input()
        field.forceActiveFocus()
        field.cursorPosition = field.length
        if (data.typed) {
            // One character after the other, each inserted as a key's text
            // is (the test's keys are ASCII only).
            for (const c of data.typed) {
                TSApplication.clipboard = c
                field.paste()
            }
        }
        if (data.pasted) {
            TSApplication.clipboard = data.pasted
            field.paste()
        }
        const value = part("nameField", editPopup).value
        compare(value, data.kept)
        verify(unescape(encodeURIComponent(value)).length <= 32, value)
        update()
        waitHidden()
        compare(events, [["confirm", data.kept]])
    }

    function test_oneNamePerOpening_data() {
        return [
            {tag: "two quick Updates", second: "update"},
            {tag: "Update then Return", second: "return"},
        ]
    }

    function test_oneNamePerOpening(data) {
        open("Savings")
        part("nameField", editPopup).value = "Cold"
        update()
        if (data.second === "update")
            part("updateButton", editPopup).forceClick()
        else
            keyClick(Qt.Key_Return)
        waitHidden()
        compare(events, [["confirm", "Cold"]])
        compare(editPopup.walletName, "Cold")
    }

    function test_updateDuringOpeningDoesNothing() {
        Globals.popupGeneric("editWalletUserData", {queryAddress: "a", queryString: "Savings",
                                                    confirmCallback: renameCase.record("confirm")})
        // The opening transition holds every button for 275 ms.
        verify(!Globals.allowAnyTSButtons)
        part("updateButton", editPopup).forceClick()
        tryVerify(function () { return Globals.allowAnyTSButtons }, 90000)
        compare(editPopup.state, "Shown")
        compare(events, [])
    }

    function test_fieldKeys() {
        open("Savings")
        const field = input()
        field.forceActiveFocus()
        keyClick(Qt.Key_Return)
        compare(editPopup.state, "Shown")
        keyClick(Qt.Key_Escape)
        compare(part("nameField", editPopup).value, "")
        compare(editPopup.state, "Shown")
        compare(events, [])
    }

    function test_cancelAndReopen() {
        open("Savings")
        part("nameField", editPopup).value = "Typed then dropped"
        click(part("cancelButton", part("updateButton", editPopup)))
        waitHidden()
        compare(events, [["any"]])
        open("Savings")
        compare(part("nameField", editPopup).value, "Savings")
        compare(part("addressLine", editPopup).text, "Address: 1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH")
    }

    function test_deviceRemoved() {
        open("Savings")
        part("nameField", editPopup).value = "Never"
        TSDevices.currentRemoved()
        waitHidden()
        compare(events, [])
    }

    function test_hostileAddress() {
        const hostile = "<img src=x><a href=\"http://evil.example/\">x</a>[x](http://evil.example/)"
        open(hostile, hostile)
        compare(part("addressLine", editPopup).textFormat, Text.PlainText)
        compare(part("addressLine", editPopup).text, "Address: " + hostile)
        compare(part("nameField", editPopup).value, hostile.substring(0, 32))
        compare(TestSupport.networkRequests(), [])
    }
}
