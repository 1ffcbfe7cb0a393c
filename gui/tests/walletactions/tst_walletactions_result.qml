import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The signature popup and the import choice: what each shows, what its
// buttons hand back and what they do not.
ActionsCase {
    id: resultCase
    name: "WalletActionsResult"

    function openResult(query) {
        const before = resultPopup.shownCount
        Globals.popupGeneric("signMessageResult", {query: query, confirmCallback: resultCase.record("confirm"),
                                                   closeCallback: resultCase.record("close"),
                                                   anyCallback: resultCase.record("any")})
        waitShown(resultPopup, before + 1)
    }

    function test_keyRow_data() {
        return [
            {tag: "Cardano, with a key", query: {signature: "ab01", pubKey: "0011ff"}, key: true},
            {tag: "Bitcoin, Base64", query: {signature: "SGVsbG8=", pubKey: undefined}, key: false},
            {tag: "an empty key", query: {signature: "ab01", pubKey: ""}, key: false},
        ]
    }

    function test_keyRow(data) {
        openResult(data.query)
        compare(part("keyField", resultPopup).visible, data.key)
        compare(part("keyCopyRow", resultPopup).visible, data.key)
        compare(part("signatureText", resultPopup).text, data.query.signature)
        compare(part("signatureText", resultPopup).textFormat, TextEdit.PlainText)
        if (!data.key)
            compare(part("signatureCopyRow", resultPopup).y, 0)
    }

    // The signature and the public key are values the user copies: each
    // reads at full contrast on its box or field, drawn over the popup's
    // panel, in every theme. The field's text, or its hint where it is
    // empty, is what shows.
    function test_valuesContrast_data() {
        const rows = []
        for (const theme of ["dark", "light", "classic"]) {
            rows.push({tag: theme + ": signature", theme: theme, text: ["signatureText"], on: ["signatureBox"],
                       shown: "SGVsbG8="})
            rows.push({tag: theme + ": public key", theme: theme, text: ["keyField", "searchField"],
                       on: ["keyField", "inputField"], shown: "0011ff"})
        }
        return rows
    }

    function test_valuesContrast(data) {
        function item(names) {
            let found = resultPopup
            for (const name of names)
                found = part(name, found)
            return found
        }
        verify(TSThemes.selectKey(data.theme))
        try {
            openResult({signature: "SGVsbG8=", pubKey: "0011ff"})
            const text = item(data.text)
            const hint = text.length === 0 ? findChild(text, "placeholder") : null
            compare(hint ? hint.text : text.text, data.shown)
            const box = item(data.on).color
            const panel = part("bgWhiteRect", resultPopup).color
            const under = Contrast.blend(Qt.rgba(box.r, box.g, box.b, 1), box.a, panel)
            const got = Contrast.ratio(hint ? hint.color : text.color, under)
            verify(got >= 4.5, data.tag + " is " + got.toFixed(2) + ":1 on what it is drawn on")
        } finally {
            verify(TSThemes.selectKey("dark"))
        }
    }

    function test_copyTooltips_data() {
        return [
            {tag: "signature", icon: "signatureCopyClick", tip: "signatureTooltip", plain: "Copy signature",
             copied: "SGVsbG8="},
            {tag: "public key", icon: "keyCopyClick", tip: "keyTooltip", plain: "Copy public key",
             copied: "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff"},
        ]
    }

    function test_copyTooltips(data) {
        openResult({signature: "SGVsbG8=",
                    pubKey: "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff"})
        const area = part(data.icon, resultPopup)
        const tip = part(data.tip, resultPopup)
        mouseMove(area, area.width / 2, area.height / 2)
        tryCompare(area, "containsMouse", true, 90000)
        compare(tip.context, data.plain)
        click(area)
        compare(TSApplication.clipboard, data.copied)
        compare(tip.context, "Copied!")
        mouseMove(resultPopup, 5, 5)
        tryCompare(area, "containsMouse", false, 90000)
        compare(tip.context, data.plain)
    }

    function test_buttonsRunNoCallback_data() {
        return [{tag: "OK", button: "actionButton"}, {tag: "Cancel", button: "cancelButton"}]
    }

    function test_buttonsRunNoCallback(data) {
        openResult({signature: "ab"})
        // The handler opens the result with its query alone.
        resultPopup.confirmCallback = undefined
        resultPopup.closeCallback = function () {}
        resultPopup.anyCallback = function () {}
        click(part(data.button, part("okButton", resultPopup)))
        tryCompare(resultPopup, "state", "Hidden", 90000)
        tryVerify(function () { return !Globals.popupActive }, 90000)
        compare(events, [])
    }

    // --- the import choice ---

    function openChoice(extra) {
        const config = {confirmCallback: resultCase.record("confirm"), closeCallback: resultCase.record("close"),
                        anyCallback: resultCase.record("any")}
        for (const key in extra || {})
            config[key] = extra[key]
        const before = choicePopup.shownCount
        Globals.popupGeneric("importChoice", config)
        waitShown(choicePopup, before + 1)
    }

    function test_choice_data() {
        return [
            {tag: "IMPORT", first: "importButton", second: "transferButton", answer: 0},
            {tag: "TRANSFER", first: "transferButton", second: "importButton", answer: 1},
        ]
    }

    function test_choice(data) {
        openChoice()
        click(part(data.first, choicePopup))
        part(data.second, choicePopup).clicked()
        tryCompare(choicePopup, "state", "Hidden", 90000)
        tryVerify(function () { return !Globals.popupActive }, 90000)
        compare(events, [["confirm", data.answer, undefined, undefined, undefined, undefined, undefined, undefined],
                         ["any"]])
    }

    function test_notClosable() {
        openChoice({closable: false})
        click(part("cancelButton", choicePopup))
        keyClick(Qt.Key_Escape)
        click(popupFrame.host, 5, 5)
        compare(choicePopup.state, "Shown")
        compare(events, [])
        click(part("transferButton", choicePopup))
        tryCompare(choicePopup, "state", "Hidden", 90000)
        tryVerify(function () { return events.length === 2 }, 90000)
        compare(events[0][1], 1)
    }

    function test_choiceCancel() {
        openChoice()
        click(part("cancelButton", choicePopup))
        tryCompare(choicePopup, "state", "Hidden", 90000)
        tryVerify(function () { return !Globals.popupActive }, 90000)
        compare(events, [["close", undefined], ["any"]])
        compare(part("rawIndicator", choicePopup).secure, false)
        compare(part("transferIndicator", choicePopup).secure, true)
    }
}
