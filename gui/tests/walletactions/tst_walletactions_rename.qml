import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The wallet name popup: the field of 32 bytes of UTF-8 and the line that
// says why a key or a paste was refused, no empty name given, one name per
// opening whatever is pressed, the guard of the opening transition, the
// keys of the field, and a device removal. The name goes to the opener's
// callback.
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

    function nameRoom() {
        return part("nameRoom", editPopup)
    }

    function updateButton() {
        return part("actionButton", part("updateButton", editPopup))
    }

    // The UTF-8 bytes of a text, counted from the encoding's definition.
    function utf8Bytes(text) {
        return unescape(encodeURIComponent(text)).length
    }

    // What the line under the field says of a key or a paste refused, or of
    // a name that came in longer.
    function refusedLine(bytes) {
        return "Not taken: a name holds at most 32 bytes, and that would take " + bytes
                + " (letters outside A to Z take 2 to 4 bytes each)."
    }

    function overLine(bytes) {
        return "Too long: a name holds at most 32 bytes, and this one takes " + bytes
                + " (letters outside A to Z take 2 to 4 bytes each)."
    }

    // One character after the other, each inserted as a key's text is (the
    // test's keys are ASCII only), or a paste, or the paste icon, which sets
    // the text whole.
    function enter(data) {
        const field = input()
        field.forceActiveFocus()
        field.cursorPosition = field.length
        if (data.typed) {
            for (const c of data.typed) {
                TSApplication.clipboard = c
                field.paste()
            }
        }
        if (data.pasted) {
            TSApplication.clipboard = data.pasted
            field.paste()
        }
        if (data.icon) {
            TSApplication.clipboard = data.icon
            click(part("pasteMouse", part("nameField", editPopup)))
        }
    }

    // The device keeps 32 bytes of UTF-8: the field takes no key and no
    // paste beyond them, and never a part of one (a letter without its
    // accent, half a pair), and the line under it says why; a name that
    // came in longer is told and cannot be given. Only a name that fits is
    // confirmed, so the name confirmed is the name kept.
    function test_fieldBytes_data() {
        const forty = "abcdefghij".repeat(4)
        const savings = "\u0421\u0431\u0435\u0440\u0435\u0436\u0435\u043d\u0438\u044f \u0441\u0435\u043c\u044c\u0438 2026"
        const acute = "e\u0301"
        const cjk = "\u5bb6\u5ead\u50a8\u84c4\u8d26\u6237\u51b7\u94b1\u5305\u5907\u7528\u91d1"
        return [
            {tag: "typed ASCII", typed: forty, kept: forty.substring(0, 32), refused: 33},
            {tag: "pasted ASCII beyond the room", pasted: forty, kept: "", refused: 40},
            // Counted whole: a limit of characters cut the paste at 512
            // before it was counted.
            {tag: "pasted, 1,000 characters", pasted: "n".repeat(1000), kept: "", refused: 1000},
            {tag: "pasted, 1,000 Cyrillic letters", pasted: "\u0436".repeat(1000), kept: "", refused: 2000},
            {tag: "a longer starting name", initial: forty, kept: forty, over: 40},
            {tag: "typed euro signs", typed: "\u20ac".repeat(12), kept: "\u20ac".repeat(10), refused: 33},
            // "Сбережения семьи 2026" is 36 bytes: typing stops after the
            // blank, at 32.
            {tag: "typed Cyrillic", typed: savings, kept: savings.substring(0, 17), refused: 33},
            {tag: "typed, a character of four bytes last", typed: "a".repeat(29) + "\ud83d\ude00",
             kept: "a".repeat(29), refused: 33},
            {tag: "pasted Cyrillic beyond the room", initial: "Cold", pasted: savings, kept: "Cold", refused: 40},
            {tag: "pasted Cyrillic within the room", pasted: savings.substring(0, 16), kept: savings.substring(0, 16)},
            // 31 + 1 + 2 bytes: a cut at 32 would keep the "e" alone.
            {tag: "pasted, an accent past the room", pasted: "a".repeat(31) + acute, kept: "", refused: 34},
            {tag: "pasted, 32 bytes ending in an accent", pasted: "a".repeat(29) + acute,
             kept: "a".repeat(29) + acute},
            {tag: "pasted, eight emoji", pasted: "\ud83d\udcb0".repeat(8), kept: "\ud83d\udcb0".repeat(8)},
            {tag: "pasted, nine emoji", pasted: "\ud83d\udcb0".repeat(9), kept: "", refused: 36},
            {tag: "pasted CJK beyond the room", pasted: cjk, kept: "", refused: 36},
            {tag: "pasted CJK within the room", pasted: cjk.substring(0, 10) + "ab", kept: cjk.substring(0, 10) + "ab"},
            {tag: "the paste icon beyond the room", icon: savings, kept: savings, over: 36}
        ]
    }

    function test_fieldBytes(data) {
        open(data.initial || "")
        enter(data)
        const value = part("nameField", editPopup).value
        compare(value, data.kept)
        const line = nameRoom()
        if (data.refused) {
            compare(line.text, refusedLine(data.refused))
            verify(line.visible)
        } else if (data.over) {
            compare(line.text, overLine(data.over))
            verify(line.visible)
        } else {
            compare(line.text, "")
            verify(!line.visible)
        }
        if (data.over || value === "") {
            // Neither Update nor Return gives the name.
            verify(updateButton().btnDisabled)
            compare(updateButton().disabledTooltip, data.over ? overLine(data.over) : "A name cannot be empty.")
            updateButton().forceClick()
            keyClick(Qt.Key_Return)
            compare(editPopup.state, "Shown")
            compare(events, [])
            return
        }
        verify(utf8Bytes(value) <= 32, value)
        update()
        waitHidden()
        compare(events, [["confirm", data.kept]])
    }

    // A name that does not fit, pasted into the cleared field, is refused
    // with its reason, and the empty field gives no name; a key that then
    // fits, or a paste, clears the line, and what fits is given.
    function test_emptyNameNeverGiven_data() {
        return [
            {tag: "cleared with Escape", clear: function (field) { keyClick(Qt.Key_Escape) }},
            {tag: "cleared with the cross", clear: function (field) { click(part("xCharMouse", part("nameField", editPopup))) }},
            {tag: "blanks left", clear: function (field) { field.selectAll(); TSApplication.clipboard = "   "; field.paste() }}
        ]
    }

    function test_emptyNameNeverGiven(data) {
        open("Savings")
        const field = input()
        field.forceActiveFocus()
        data.clear(field)
        verify(part("nameField", editPopup).value.trim() === "", part("nameField", editPopup).value)
        verify(updateButton().btnDisabled)
        compare(updateButton().disabledTooltip, "A name cannot be empty.")
        field.selectAll()
        TSApplication.clipboard = "\u0421\u0431\u0435\u0440\u0435\u0436\u0435\u043d\u0438\u044f \u0441\u0435\u043c\u044c\u0438 2026!"
        field.paste()
        verify(part("nameField", editPopup).value.trim() === "")
        compare(nameRoom().text, refusedLine(37))
        verify(nameRoom().visible)
        verify(updateButton().btnDisabled)
        updateButton().forceClick()
        keyClick(Qt.Key_Return)
        compare(editPopup.state, "Shown")
        compare(events, [])
        field.selectAll()
        TSApplication.clipboard = "Cold storage"
        field.paste()
        compare(nameRoom().text, "")
        verify(!updateButton().btnDisabled)
        update()
        waitHidden()
        compare(events, [["confirm", "Cold storage"]])
    }

    // A name goes to the device and into the program's sentences: a
    // control or a mark that turns what follows it around is refused and
    // named, a name that shows nothing is an empty one, and the joiners
    // and marks that scripts and emoji need are taken.
    function test_namesCharacters_data() {
        const control = function (code) { return "A name cannot hold the control character " + code + "." }
        return [
            {tag: "a bell and a start of heading", pasted: "a\u0007b\u0001c", refused: control("U+0007")},
            {tag: "a line break", pasted: "top\nbottom", refused: control("U+000A")},
            {tag: "a right-to-left override", pasted: "\ud83d\ude80 \u0634\u0628\u0643\u0629 \u202eKROWTEN",
             refused: control("U+202E")},
            {tag: "an isolate left open", pasted: "Savings \u2067", refused: control("U+2067")},
            {tag: "a C1 control", pasted: "Sav\u0085ings", refused: control("U+0085")},
            {tag: "a zero-width space alone", pasted: "\u200b", empty: true},
            {tag: "invisible characters and blanks alone", pasted: "\u200b \u00a0\u2060\ufeff", empty: true},
            {tag: "an emoji family joined", pasted: "Familie \ud83d\udc68\u200d\ud83d\udc69\u200d\ud83d\udc67"},
            {tag: "Hebrew with a mark", pasted: "\u05d7\u05e1\u05db\u05d5\u05df\u200f 2026"},
            {tag: "Persian with a non-joiner", pasted: "\u0645\u06cc\u200c\u062e\u0648\u0627\u0647\u0645"}
        ]
    }

    function test_namesCharacters(data) {
        open("")
        enter(data)
        compare(part("nameField", editPopup).value, data.pasted)
        const line = nameRoom()
        if (data.refused || data.empty) {
            compare(line.text, data.refused || "")
            compare(line.visible, !!data.refused)
            verify(updateButton().btnDisabled)
            compare(updateButton().disabledTooltip, data.refused || "A name cannot be empty.")
            updateButton().forceClick()
            keyClick(Qt.Key_Return)
            compare(editPopup.state, "Shown")
            compare(events, [])
            return
        }
        compare(line.text, "")
        verify(!updateButton().btnDisabled)
        update()
        waitHidden()
        compare(events, [["confirm", data.pasted]])
    }

    // The refusal of one opening is not shown at the next.
    function test_lineGoesWithTheOpening() {
        open("")
        TSApplication.clipboard = "x".repeat(40)
        input().forceActiveFocus()
        input().paste()
        verify(nameRoom().visible)
        click(part("cancelButton", part("updateButton", editPopup)))
        waitHidden()
        open("")
        compare(nameRoom().text, "")
        verify(!nameRoom().visible)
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
        // Shown whole, as written; longer than the room, it is told.
        compare(part("nameField", editPopup).value, hostile)
        verify(nameRoom().visible)
        compare(TestSupport.networkRequests(), [])
    }
}
