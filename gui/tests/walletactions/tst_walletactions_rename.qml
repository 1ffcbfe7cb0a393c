import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The wallet name popup: the 32-character field, one name per opening
// whatever is pressed, the guard of the opening transition, the keys of the
// field, and a device removal. The name goes to the opener's callback.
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
