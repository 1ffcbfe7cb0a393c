import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The sign-message popup: its type rows per chain, the hex check, Sign
// enabled again after a failed check, the reset at every opening, the
// shortened addresses of the type list, and the message field by keyboard
// and for a screen reader.
ActionsCase {
    id: signCase
    name: "WalletActionsSign"

    function open(type, address) {
        select(type)
        const before = signPopup.shownCount
        Globals.popupGeneric("signMessage", {queryAddress: address === undefined ? "addr1" : address,
                                             confirmCallback: signCase.record("confirm")})
        waitShown(signPopup, before + 1)
    }

    function message() {
        return part("messageField", signPopup)
    }

    function sign() {
        click(part("actionButton", part("signButton", signPopup)))
    }

    function setHex(on) {
        Globals.moveSliderToPosition(on ? 1 : 0, "stringInputSelector")
        signPopup.setView(on ? 1 : 0)
    }

    function rows() {
        const model = part("signatureTypes", signPopup)
        const out = []
        for (let i = 0; i < model.count; ++i)
            out.push([model.get(i).name, model.get(i).addr, model.get(i).type])
        return out
    }

    function forms() {
        TSWallets.setAddressForm(TSInfo.AT_PKH, "1Legacy")
        TSWallets.setAddressForm(TSInfo.AT_PSH, "3Compat")
        TSWallets.setAddressForm(TSInfo.AT_P2WPKH, "bc1native")
        TSWallets.setAddressForm(TSInfo.AT_CardanoShelley, "addr1shelley")
        TSWallets.setAddressForm(TSInfo.AT_CardanoShelleyJustStake, "stake1key")
    }

    function test_typeRows_data() {
        return [
            {tag: "Bitcoin", type: TSInfo.WT_bitCoin, label: "Select address type:", selector: true,
             rows: [["Legacy (P2PKH)", "1Legacy", TSInfo.SDT_BtcPKH],
                    ["Compatibility Segwit (P2SH/P2WPKH)", "3Compat", TSInfo.SDT_BtcPSH],
                    ["Native Segwit Pubkey Hash (P2WPKH)", "bc1native", TSInfo.SDT_BtcWPKH]]},
            {tag: "Cardano", type: TSInfo.WT_cardano, label: "Select address type:", selector: true,
             rows: [["Cardano Shelly", "addr1shelley", TSInfo.SDT_CardanoShelley],
                    ["Cardano Staking", "stake1key", TSInfo.SDT_CardanoStaking]]},
            {tag: "EVM", type: TSInfo.WT_polygon, label: "Select signature type:", selector: true,
             rows: [["Default", "", TSInfo.SDT_Default], ["EIP712", "", TSInfo.SDT_Eip712]]},
            {tag: "Solana", type: TSInfo.WT_solana, label: "", selector: false,
             rows: [["Default", "", TSInfo.SDT_Default]]},
        ]
    }

    function test_typeRows(data) {
        forms()
        // A Bitcoin opening with another type picked comes first: nothing
        // of it may reach the next opening.
        open(TSInfo.WT_bitCoin)
        signPopup.sigType = TSInfo.SDT_BtcWPKH
        signPopup.actionCancel()
        tryVerify(function () { return !Globals.popupActive && Globals.allowAnyTSButtons }, 90000)

        open(data.type)
        compare(rows(), data.rows)
        compare(signPopup.sigType, data.rows[0][2])
        compare(part("typeSelector", signPopup).visible, data.selector)
        compare(part("typeLabel", signPopup).visible, data.selector)
        if (data.selector) {
            compare(part("typeLabel", signPopup).text, data.label)
            const combo = part("typeSelector", signPopup)
            tryCompare(combo, "displayText", data.rows[0][0], 90000)
            tryVerify(function () { return signCase.entries(combo).length === data.rows.length }, 90000)
            combo.activated(data.rows.length - 1)
            compare(signPopup.sigType, data.rows[data.rows.length - 1][2])
        }
        message().text = "hello"
        sign()
        tryVerify(function () { return events.length === 1 }, 90000)
        compare(events[0], ["confirm", "", "hello", data.selector ? data.rows[data.rows.length - 1][2]
                                                                 : TSInfo.SDT_Default, false])
    }

    function test_hex_data() {
        return [
            {tag: "mixed case after 0x", text: "0xaBcD12eF", valid: true},
            {tag: "no prefix", text: "ABCD", valid: true},
            {tag: "spaced pairs", text: "ab cd ef", valid: true},
            {tag: "two lines, blanks around", text: "  abcd\n1234  ", valid: true},
            {tag: "empty", text: "", valid: false},
            {tag: "prefix alone", text: "0x", valid: false},
            {tag: "odd digits", text: "abc", valid: false},
            {tag: "capital X", text: "0XABCD", valid: false},
            {tag: "space after the prefix", text: "0x abcd", valid: false},
            {tag: "groups of three", text: "ab cde f12", valid: false},
            {tag: "a letter beyond F", text: "abcg", valid: false},
        ]
    }

    function test_hex(data) {
        compare(signPopup.isValidHex(data.text), data.valid)
        open(TSInfo.WT_ethereum)
        setHex(true)
        message().text = data.text
        sign()
        const button = part("signButton", signPopup)
        if (!data.valid) {
            compare(button.btnDisabled, true)
            compare(button.btnDisabledTooltip, "This is not valid hex data!")
            compare(signPopup.state, "Shown")
            // Any edit gives Sign back; the check runs at the next press.
            message().insert(0, " ")
            compare(button.btnDisabled, false)
            compare(events, [])
            return
        }
        tryVerify(function () { return events.length === 1 }, 90000)
        // Handed over exactly as typed, with the hex flag of the press.
        compare(events[0], ["confirm", "", data.text, TSInfo.SDT_Default, true])
    }

    function test_switchGivesSignBack() {
        open(TSInfo.WT_ethereum)
        setHex(true)
        message().text = "xyz"
        sign()
        compare(part("signButton", signPopup).btnDisabled, true)
        setHex(false)
        compare(part("signButton", signPopup).btnDisabled, false)
        sign()
        tryVerify(function () { return events.length === 1 }, 90000)
        compare(events[0], ["confirm", "", "xyz", TSInfo.SDT_Default, false])
    }

    function test_reopeningResets() {
        open(TSInfo.WT_bitCoin)
        setHex(true)
        message().text = "zz"
        sign()
        signPopup.actionCancel()
        tryVerify(function () { return !Globals.popupActive && Globals.allowAnyTSButtons }, 90000)
        open(TSInfo.WT_bitCoin)
        compare(message().text, "")
        compare(signPopup.isHex, false)
        compare(part("signButton", signPopup).btnDisabled, false)
        compare(part("modeSwitch", signPopup).sliderPos, 0)
        compare(signPopup.sigType, TSInfo.SDT_BtcPKH)
        compare(events, [])
    }

    function test_addressShortening_data() {
        const a64 = "a".repeat(32) + "b".repeat(32)
        const a65 = "c".repeat(32) + "d" + "e".repeat(32)
        return [
            {tag: "64 whole", address: a64, shown: a64},
            {tag: "65 shortened", address: a65, shown: "c".repeat(32) + "..." + "e".repeat(32)},
        ]
    }

    function test_addressShortening(data) {
        TSWallets.setAddressForm(TSInfo.AT_PKH, data.address)
        open(TSInfo.WT_bitCoin)
        const combo = part("typeSelector", signPopup)
        compare(combo.decoratedString2(rows()[0][1]), data.shown)
    }

    function test_hostileMessage() {
        const hostile = "<img src=x><a href=\"http://evil.example/\">x</a>[x](http://evil.example/)"
        open(TSInfo.WT_ethereum, hostile)
        compare(message().textFormat, TextEdit.PlainText)
        message().text = hostile
        compare(message().text, hostile)
        sign()
        tryVerify(function () { return events.length === 1 }, 90000)
        compare(events[0][2], hostile)
        compare(TestSupport.networkRequests(), [])
    }

    // Tab leaves the message, typing no tab into it, and goes on round the
    // popup to Sign; Shift+Tab comes back. The field reads as a named
    // multi-line field.
    function test_tabLeavesTheMessage() {
        open(TSInfo.WT_bitCoin)
        const field = message()
        compare(field.Accessible.role, Accessible.EditableText)
        compare(field.Accessible.name, part("messageLabel", signPopup).text)
        field.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_H)
        keyClick(Qt.Key_I)
        const button = part("actionButton", part("signButton", signPopup))
        let reached = false
        for (let n = 0; n < 10 && !reached; ++n) {
            keyClick(Qt.Key_Tab)
            verify(!field.activeFocus || n > 0, "Tab stayed in the message")
            reached = signPopup.Window.activeFocusItem === button
        }
        verify(reached, "Tab never reached Sign")
        compare(field.text, "hi")
        field.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
        verify(!field.activeFocus, "Shift+Tab stayed in the message")
        compare(field.text, "hi")
    }

    // The paste icon over the empty message is the stop after it, read as
    // the button "Paste" with its ring; Return or Space pastes, and as the
    // icon goes with the empty field the keyboard goes on in the message.
    function test_pasteByKeys_data() {
        return [{tag: "Return", key: Qt.Key_Return}, {tag: "Space", key: Qt.Key_Space}]
    }

    function test_pasteByKeys(data) {
        TSApplication.clipboard = "to be signed"
        tryCompare(TSApplication, "clipboard", "to be signed", 90000)
        open(TSInfo.WT_bitCoin)
        const field = message()
        const area = part("pasteClick", signPopup)
        tryVerify(function () { return part("pasteIcon", signPopup).visible }, 90000)
        field.forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Tab)
        compare(signPopup.Window.activeFocusItem, area)
        compare(area.Accessible.role, Accessible.Button)
        compare(area.Accessible.name, "Paste")
        verify(part("focusRing", area).visible)
        keyClick(data.key)
        compare(field.text, "to be signed")
        verify(!part("pasteIcon", signPopup).visible)
        compare(signPopup.Window.activeFocusItem, field)
        TSApplication.clipboard = ""
        tryCompare(TSApplication, "clipboard", "", 90000)
    }
}
