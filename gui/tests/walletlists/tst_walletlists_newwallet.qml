import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The new-wallet popup's openings: the refusals, the title, the fields and
// their limits, the private key's check after a pause in typing, "Advanced
// options" without advanced mode, and fields that never keep what a
// cancelled opening held.
NewWalletCase {
    id: formCase
    name: "WalletListsNewWallet"

    readonly property string eosBody: "Tessaro is deprecating EOS support, and will remove it in next release. Please migrate your private keys to another wallet. <br><br>More details available <a href=\"" + MakerConfig.eosDeprecationArticle + "\">here</a>"

    // The popup goes at once and the alert says why; nothing queued shows
    // in between.
    function test_refusals_data() {
        return [
            {tag: "view-only", type: TSInfo.WT_bitCoin, viewOnly: true, title: "ERROR",
             body: "This function is not available in View only mode!"},
            {tag: "EOS selected in the window", type: TSInfo.WT_bitCoin, selected: TSInfo.WT_eos, title: "Error",
             body: eosBody},
            {tag: "EOS asked for", type: TSInfo.WT_eos, title: "Error", body: eosBody}
        ]
    }

    function test_refusals(data) {
        if (data.selected !== undefined)
            Globals.selectWallet(data.selected, true, true)
        Globals.isViewOnlyMode = !!data.viewOnly
        // A popup waiting in the queue stays there.
        const waiting = popupFrame.make("waiting")
        Globals.popupQueue.unshift({thisObj: waiting, paramObject: {titleText: "queued"}})
        Globals.popupNewWallet(false, false, openerConfig(data.type))
        waitShown(alert, 1)
        compare(alert.titleText, data.title)
        compare(alert.bodyText, data.body)
        verify(!popup.visible)
        compare(Globals.popupQueue.length, 1)
        compare(TSWallets.callsOf("createWallet"), [])
        Globals.popupQueue = []
    }

    // The title follows the wallet type: its network's name, "Create new
    // wallet" without a known type, and the import's own.
    function test_titles_data() {
        return [
            {tag: "coin", type: TSInfo.WT_bitCoin, title: "Create new Bitcoin wallet"},
            {tag: "token", type: ercToken, title: "Create new Ethereum wallet"},
            {tag: "type not listed", type: TSInfo.WT_ripple, title: "Create new wallet"},
            {tag: "no type", type: undefined, title: "Create new wallet", form: false},
            {tag: "import", type: TSInfo.WT_bitCoin, importing: true, title: "Import Bitcoin private key"}
        ]
    }

    function test_titles(data) {
        open(data.type)
        if (data.importing)
            importMode()
        compare(part("title").titleText, data.title)
        const formShown = data.form !== false
        compare(part("grid").visible, formShown)
        compare(part("advancedRow").visible, formShown)
        compare(part("advancedStuff").visible, formShown)
        verify(part("notice").visible)
        const create = part("addNewQuorle")
        compare(create.btnDisabled, !formShown)
        if (!formShown)
            compare(create.btnDisabledTooltip, "Select currency first.")
    }

    // A key of up to 300 characters for the Cardano family, 80 otherwise;
    // typing and pasting stop there.
    function test_fieldLimits_data() {
        return [
            {tag: "cardano key", type: TSInfo.WT_cardano, field: "privateKeyField", limit: 300},
            {tag: "bitcoin key", type: TSInfo.WT_bitCoin, field: "privateKeyField", limit: 80}
        ]
    }

    function test_fieldLimits(data) {
        open(data.type)
        importMode()
        const field = part(data.field)
        compare(field.maximumLength, data.limit)
        field.changeValueTo("k".repeat(data.limit + 5))
        compare(field.value.length, data.limit)
        // Typed at the limit: no more is taken.
        click(part("searchField", field))
        keyClick(Qt.Key_End)
        keyClick("z")
        compare(field.value.length, data.limit)
    }

    // The description is the wallet's name on the device, 32 bytes of
    // UTF-8: a key or a paste beyond them, or a part of one, is refused and
    // the line under it says why; a description set longer is told and
    // Create is off. A wallet may be made without one.
    function test_descriptionBytes_data() {
        const savings = "\u0421\u0431\u0435\u0440\u0435\u0436\u0435\u043d\u0438\u044f \u0441\u0435\u043c\u044c\u0438 2026"
        return [
            {tag: "typed ASCII", typed: "k".repeat(37), kept: "k".repeat(32), refused: 33},
            {tag: "typed Cyrillic", typed: savings, kept: savings.substring(0, 17), refused: 33},
            {tag: "pasted Cyrillic", pasted: savings, kept: "", refused: 36},
            {tag: "pasted, 1,000 characters", pasted: "n".repeat(1000), kept: "", refused: 1000},
            {tag: "pasted, an accent past the room", pasted: "a".repeat(31) + "e\u0301", kept: "", refused: 34},
            {tag: "pasted emoji within the room", pasted: "\ud83d\udcb0".repeat(8), kept: "\ud83d\udcb0".repeat(8)},
            {tag: "set longer", set: savings, kept: savings, over: 36},
            {tag: "none", kept: ""}
        ]
    }

    function test_descriptionBytes(data) {
        open(TSInfo.WT_bitCoin)
        const field = part("descriptionField")
        const text = part("searchField", field)
        text.forceActiveFocus()
        for (const c of data.typed || "") {
            TSApplication.clipboard = c
            text.paste()
        }
        if (data.pasted) {
            TSApplication.clipboard = data.pasted
            text.paste()
        }
        if (data.set)
            field.changeValueTo(data.set)
        compare(field.value, data.kept)
        const line = part("descriptionRoom")
        const letters = " (letters outside A to Z take 2 to 4 bytes each)."
        compare(line.text, data.refused ? "Not taken: a name holds at most 32 bytes, and that would take "
                                          + data.refused + letters
                           : data.over ? "Too long: a name holds at most 32 bytes, and this one takes "
                                         + data.over + letters
                           : "")
        compare(line.visible, !!(data.refused || data.over))
        const create = part("addNewQuorle")
        compare(create.btnDisabled, !!data.over)
        if (data.over) {
            compare(create.btnDisabledTooltip, line.text)
            return
        }
        compare(create.btnDisabledTooltip, "")
        clickCreate()
        tryVerify(function () { return formCase.createdCalls().length === 1 }, 90000)
        compare(createdCalls()[0][2], data.kept)
    }

    // The key is looked at once typing has paused (the field's 200 ms and
    // the popup's 500 ms): an invalid one marks the field and disables
    // Create with the same words; a valid one clears both; turning the
    // switch off clears them too.
    function test_keyCheck() {
        open(TSInfo.WT_bitCoin)
        importMode()
        const create = part("addNewQuorle")
        verify(!create.btnDisabled, "enabled until the key changes")
        TSApplication.setInvalidInputs(["5Hbad"])
        const field = part("privateKeyField")
        const started = Date.now()
        field.changeValueTo("5Hbad")
        tryCompare(create, "btnDisabled", true, 90000)
        verify(Date.now() - started >= 650, "checked after the pause, not before")
        compare(caption("label1"), "Please enter a valid private key")
        compare(create.btnDisabledTooltip, "Please enter a valid private key")
        compare(create.invalidInput, true)
        const checks = TSApplication.callsOf("isInputValid")
        compare(checks, [[TSInfo.WT_bitCoin, TSInfo.IT_privateKey, "5Hbad"]])

        field.changeValueTo("5Hgood")
        tryCompare(create, "btnDisabled", false, 90000)
        compare(caption("label1"), "")
        compare(create.btnDisabledTooltip, "")

        field.changeValueTo("5Hbad")
        tryCompare(create, "btnDisabled", true, 90000)
        part("manualMode").checked = false
        compare(create.btnDisabled, false)
        compare(create.btnDisabledTooltip, "")
        compare(create.invalidInput, false)
        compare(popup.privateKeyImport, false)
        compare(part("title").titleText, "Create new Bitcoin wallet")
    }

    // "Advanced options" toggles the drawer in advanced mode; without it the
    // popup makes way for the notice, whose Cancel brings it back empty and
    // whose "Open settings" opens the preferences.
    function test_advancedOptions_data() {
        return [
            {tag: "advanced mode", advanced: true},
            {tag: "not advanced, cancel", advanced: false, answer: "cancel"},
            {tag: "not advanced, open settings", advanced: false, answer: "open"}
        ]
    }

    function test_advancedOptions(data) {
        AppSettings.advancedMode = data.advanced
        open(TSInfo.WT_bitCoin)
        const drawer = part("advancedStuff")
        const arrow = part("advancedArrow")
        verify(String(arrow.source).indexOf("image://icons/right#") === 0)
        verify(!part("manualMode").enabled)
        if (data.advanced) {
            click(part("advancedText"))
            verify(drawer.deployed)
            verify(String(arrow.source).indexOf("image://icons/up#") === 0)
            verify(part("manualMode").enabled)
            click(part("advancedText"))
            verify(!drawer.deployed)
            return
        }
        fill("Kept?", "secret")
        click(part("advancedText"))
        waitShown(confirm, 1)
        verify(!popup.visible)
        compare(confirm.titleText, "Info")
        compare(confirm.bodyText, "You must enable Advanced mode in \"Settings/Application Settings/Preferences\" first!")
        compare(confirm.okButtonText, "Open settings")
        compare(confirm.timedConfirm, false)
        let settingsShown = []
        const onShow = function (what) { settingsShown.push(what) }
        Globals.showSettings.connect(onShow)
        if (data.answer === "cancel") {
            confirm.actionCancel()
            waitShown(popup, 2)
            verify(popup.visible)
            compare(part("descriptionField").value, "")
            compare(part("passwordField").value, "")
            verify(!drawer.deployed)
            compare(switched, [])
        } else {
            confirm.actionConfirm()
            tryCompare(confirm, "state", "Hidden", 90000)
            tryVerify(function () { return formCase.switched.length === 1 }, 90000)
            compare(switched, ["settings"])
            compare(settingsShown, [Settings.DialogType.Preferences])
            verify(!popup.visible)
        }
        Globals.showSettings.disconnect(onShow)
    }

    // What a cancelled opening held is gone at the next; the opener's close
    // and any callbacks run once each.
    function test_cancelEmpties() {
        open(TSInfo.WT_bitCoin)
        fill("Travel", "pass one")
        click(part("cancelButton", part("addNewQuorle")))
        tryVerify(function () { return !formCase.popup.visible }, 90000)
        compare(events, [["close"], ["any"]])
        open(TSInfo.WT_bitCoin)
        compare(part("descriptionField").value, "")
        compare(part("passwordField").value, "")
        compare(part("passwordConfirmField").value, "")
        compare(TSWallets.callsOf("createWallet"), [])
    }

    // The form opens with the keyboard in its first field, as the user reads
    // it: the description, or the key first when importing one; a second
    // opening the same.
    function test_opensOnFirstField_data() {
        return [
            {tag: "create", extra: {}, field: "descriptionField"},
            {tag: "import", extra: {query: {privateKeyImport: true}}, field: "privateKeyField"}
        ]
    }

    function test_opensOnFirstField(data) {
        for (let round = 0; round < 2; ++round) {
            open(TSInfo.WT_bitCoin, data.extra)
            const input = part("searchField", part(data.field))
            tryVerify(function () { return input.activeFocus }, 90000,
                      "the keyboard is on " + Globals.mainWindow.activeFocusItem)
            compare(Globals.mainWindow.activeFocusItem, input)
            click(part("cancelButton", part("addNewQuorle")))
            tryVerify(function () { return !formCase.popup.visible }, 90000)
        }
    }

    // Return presses Create, in the field the form opens on, in another
    // field and with no field holding the keyboard.
    function test_keys_data() {
        return [
            {tag: "first field", take: null},
            {tag: "repeated password", take: "passwordConfirmField"},
            {tag: "no field", take: ""}
        ]
    }

    function test_keys(data) {
        open(TSInfo.WT_bitCoin)
        fill("", "", "")
        if (data.take)
            part(data.take).forceFocus()
        else if (data.take === "")
            popup.forceActiveFocus()
        keyClick(Qt.Key_Return)
        tryVerify(function () { return formCase.createdCalls().length === 1 }, 90000)
        waitShown(alert, 1)
        compare(alert.titleText, "Device action required")
    }
}
