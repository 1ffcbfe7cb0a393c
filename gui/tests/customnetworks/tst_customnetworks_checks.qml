import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// Checking, saving, removing and resetting on the doubles: the form's own
// tests, each answer of the probe, the outcome of adding and updating, the
// removal of a user network and the reset of a predefined one; one probe
// at a time, on a read-only form, whose answer is applied to the values it
// was started with.
NetworksCase {
    name: "CustomNetworksChecks"

    readonly property string noExplorer: "Warning: explorer URL is invalid! Only basic wallet info will be available."

    function errorBody(hex) {
        return "An error has occured, please contact support and give them this information: 0x" + hex
    }

    function scrollBar() {
        return part("sv").ScrollBar.vertical
    }

    // The form's own tests, first failure only; nothing is sent.
    function test_formTests_data() {
        return [
            {tag: "chain ID and name empty", values: {chainID: "", networkNameField: ""}, field: "chainID",
             text: "Chain ID shouldn't be empty!"},
            {tag: "name empty", values: {networkNameField: ""}, field: "networkNameField",
             text: "Network name shouldn't be empty!"},
            {tag: "RPC URL empty", values: {rpcUrlField: ""}, field: "rpcUrlField",
             text: "RPC URL shouldn't be empty!"},
            {tag: "symbol empty", values: {symbolField: ""}, field: "symbolField", text: "Symbol shouldn't be empty!"},
            // A name and a symbol stand in the program's sentences: a
            // control or a mark that turns what follows around is refused,
            // and one that shows nothing is empty, as a wallet's name.
            {tag: "name with a right-to-left override",
             values: {networkNameField: "\ud83d\ude80 \u0634\u0628\u0643\u0629 \u202eKROWTEN"},
             field: "networkNameField", text: "A name cannot hold the control character U+202E."},
            {tag: "name with a bell", values: {networkNameField: "My\u0007chain"}, field: "networkNameField",
             text: "A name cannot hold the control character U+0007."},
            {tag: "name of blanks", values: {networkNameField: "   "}, field: "networkNameField",
             text: "Network name shouldn't be empty!"},
            {tag: "name of a zero-width space", values: {networkNameField: "\u200b"}, field: "networkNameField",
             text: "Network name shouldn't be empty!"},
            {tag: "symbol with a line break", values: {symbolField: "NE\nW"}, field: "symbolField",
             text: "A name cannot hold the control character U+000A."},
            {tag: "symbol of blanks", values: {symbolField: " \u00a0"}, field: "symbolField",
             text: "Symbol shouldn't be empty!"},
            {tag: "decimals empty", values: {decimalPlacesField: ""}, field: "decimalPlacesField",
             text: "Decimal places shouldn't be empty!", scrolls: true},
            {tag: "decimals 78", values: {decimalPlacesField: "78"}, field: "decimalPlacesField",
             text: "Decimal places shouldn't be more than 77!", scrolls: true},
            {tag: "chain ID beyond exact numbers", values: {chainID: "9007199254740993"}, field: "chainID",
             text: "Chain ID is too large!"},
        ]
    }

    function test_formTests(data) {
        stage.height = 420
        build()
        fillNew(data.values)
        drawerSettled()
        verify(part("sv").contentHeight > part("sv").height)
        scrollBar().position = 0
        save()
        compare(mark(data.field), data.text)
        for (const other of ["chainID", "networkNameField", "rpcUrlField", "symbolField", "decimalPlacesField"]) {
            if (other !== data.field)
                compare(mark(other), "", other)
        }
        compare(calls("checkNetworkInfo").length, 0)
        if (data.scrolls)
            compare(scrollBar().position, 1 - scrollBar().size)
        else
            compare(scrollBar().position, 0)
    }

    // 77 passes; a predefined network skips the decimals and RPC URL tests.
    function test_formTestsPass_data() {
        return [
            {tag: "decimals 77", open: "", values: {decimalPlacesField: "77"}},
            {tag: "predefined, decimals 99, no RPC URL", open: "Polygon",
             values: {decimalPlacesField: "99", rpcUrlField: ""}},
            {tag: "largest exact chain ID", open: "", values: {chainID: "9007199254740991"}},
        ]
    }

    function test_formTestsPass(data) {
        build()
        if (data.open === "")
            fillNew(data.values)
        else {
            pick(data.open)
            for (const key in data.values)
                part(key).value = data.values[key]
        }
        save()
        compare(calls("checkNetworkInfo").length, 1)
    }

    // A chain id and decimal places typed key by key or committed by an
    // input method, per locale: digits of every script and the grouping of
    // the locale are read, and the network probed and added with the
    // number meant; a text that is no whole number stays as typed, says so
    // under the field, and Save stays off, whatever other field changes.
    function test_typedNumbers_data() {
        return [
            {tag: "ja_JP, chain id in full-width digits", locale: "ja_JP", field: "chainID",
             ime: "\uff13\uff11\uff13\uff13\uff18", chainId: 31338},
            {tag: "ar_EG, chain id in Arabic-Indic digits", locale: "ar_EG", field: "chainID",
             keys: "\u0663\u0661\u0663\u0663\u0668", chainId: 31338},
            {tag: "hi_IN, chain id in Devanagari digits grouped", locale: "hi_IN", field: "chainID",
             keys: "\u0969\u0967,\u0969\u0969\u096e", chainId: 31338},
            {tag: "ru_RU, chain id grouped with a no-break space", locale: "ru_RU", field: "chainID",
             keys: "31\u00a0338", chainId: 31338},
            {tag: "de_CH, chain id grouped", locale: "de_CH", field: "chainID", keys: "31\u2019338", chainId: 31338},
            {tag: "de_CH, chain id with a fraction", locale: "de_CH", field: "chainID", keys: "31338.5",
             line: "Whole numbers only."},
            {tag: "ja_JP, chain id with a full-width minus", locale: "ja_JP", field: "chainID", ime: "\uff0d5",
             line: "Not an amount."},
            {tag: "ar_EG, chain id with a letter", locale: "ar_EG", field: "chainID", keys: "31x38",
             line: "Not an amount."},
            {tag: "ja_JP, decimals in full-width digits", locale: "ja_JP", field: "decimalPlacesField",
             ime: "\uff11\uff12", decimals: 12},
            {tag: "hi_IN, decimals in Devanagari digits", locale: "hi_IN", field: "decimalPlacesField",
             keys: "\u0969\u0966", decimals: 30},
            {tag: "ru_RU, decimals with a decimal comma", locale: "ru_RU", field: "decimalPlacesField", keys: "6,5",
             line: "Whole numbers only."},
            {tag: "de_CH, three digits of decimals, told on saving", locale: "de_CH", field: "decimalPlacesField",
             keys: "100", saveLine: "Decimal places shouldn't be more than 77!"}
        ]
    }

    function test_typedNumbers(data) {
        build()
        fillNew({[data.field]: ""})
        const field = part(data.field)
        const locale = Qt.locale(data.locale)
        field.validator.decimalSeparator = locale.decimalPoint
        field.validator.groupSeparator = locale.groupSeparator
        field.validator.localeName = data.locale
        const input = part("searchField", field)
        input.forceActiveFocus()
        tryVerify(function () { return input.activeFocus }, 90000, "the field takes the keys")
        if (data.ime !== undefined)
            TestSupport.commitText(input, data.ime)
        else
            TestSupport.typeText(input, data.keys)
        compare(field.value, data.ime !== undefined ? data.ime : data.keys)
        if (data.line) {
            verify(mark(data.field).indexOf(data.line) === 0, mark(data.field))
            verify(part("saveToken").btnDisabled, "Save stays off")
            part("networkNameField").value = "Another name"
            verify(part("saveToken").btnDisabled, "Save stays off after another field changed")
            return
        }
        compare(mark(data.field), "")
        save()
        if (data.saveLine) {
            compare(mark(data.field), data.saveLine)
            compare(calls("checkNetworkInfo").length, 0)
            return
        }
        const chainId = data.chainId === undefined ? 31338 : data.chainId
        compare(lastCheck()[1], chainId)
        answer(TSInfo.EC_NO_ERROR)
        compare(calls("addNetwork"), [[TSInfo.WT_ethereum, "New chain", "https://new.example/rpc", "NEW", chainId,
                                       "https://scan.new.example/api", "NEWKEY",
                                       data.decimals === undefined ? 18 : data.decimals]])
    }

    // A new network is probed as an EVM network whatever was open before,
    // and added under Ethereum; an open one is probed by its family.
    function test_probeFamily_data() {
        return [
            {tag: "new after Solana", before: "Solana", open: "", base: TSInfo.BT_ethereum},
            {tag: "Polygon", open: "Polygon", base: TSInfo.BT_ethereum},
            {tag: "user network", open: "My chain", base: TSInfo.BT_ethereumCustom},
            {tag: "XRP", open: "XRP", base: TSInfo.BT_ripple},
        ]
    }

    function test_probeFamily(data) {
        build()
        if (data.before) {
            pick(data.before)
            part("cancelButton").clicked()
        }
        if (data.open === "")
            fillNew()
        else
            pick(data.open)
        save()
        compare(lastCheck()[0], data.base)
        if (data.open === "") {
            compare(lastCheck(), [TSInfo.BT_ethereum, 31338, "https://new.example/rpc", "https://scan.new.example/api",
                                  "NEWKEY"])
            answer(TSInfo.EC_NO_ERROR)
            compare(calls("addNetwork"), [[TSInfo.WT_ethereum, "New chain", "https://new.example/rpc", "NEW", 31338,
                                           "https://scan.new.example/api", "NEWKEY", 18]])
        }
    }

    // Answers that mark a field and keep the form.
    function test_probeFailures_data() {
        return [
            {tag: "no RPC URL to probe", err: TSInfo.EC_WRONG_PARAMETER_VALUE, field: "rpcUrlField",
             text: "RPC URL is invalid!"},
            {tag: "node unreadable", err: TSInfo.EC_WRONG_CHECKSUM, field: "rpcUrlField", text: "RPC URL is invalid!"},
            {tag: "node's host not found", err: TSInfo.EC_REFERENCED_DATA_NOT_FOUND, field: "rpcUrlField",
             text: "RPC host cannot be found!"},
            {tag: "node on chain 1", err: TSInfo.EC_CANDIDATE_S2_INVALID, chainId: 1, field: "chainID",
             text: "Chain ID is invalid! RPC returned ID 1."},
            {tag: "API key refused", err: TSInfo.EC_COMMAND_NOT_ALLOWED, field: "apiKeyField",
             text: "API key is invalid!", scrolls: true},
        ]
    }

    function test_probeFailures(data) {
        stage.height = 420
        build()
        fillNew({chainID: "5"})
        drawerSettled()
        scrollBar().position = 0
        save()
        answer(data.err, data.chainId)
        compare(mark(data.field), data.text)
        compare(calls("addNetwork").length, 0)
        compare(shows("alert"), 0)
        verify(part("buttonBar").visible)
        compare(value("networkNameField"), "New chain")
        if (data.scrolls)
            compare(scrollBar().position, 1 - scrollBar().size)
    }

    // The chain ID's mark also shows while the field is locked for editing.
    function test_chainMismatchWhileEditing() {
        build()
        pick("My chain")
        save()
        answer(TSInfo.EC_CANDIDATE_S2_INVALID, 56)
        compare(mark("chainID"), "Chain ID is invalid! RPC returned ID 56.")
        verify(part("chainID").readOnly)
        compare(calls("changeNetwork").length, 0)
    }

    // Saved: the popup, then the form closes.
    function test_saved_data() {
        return [
            {tag: "added without explorer", open: "", err: TSInfo.EC_SERVICE_NOT_AVAILABLE, call: "addNetwork",
             body: "Network successfully added.<br><br>" + noExplorer},
            {tag: "added", open: "", err: TSInfo.EC_NO_ERROR, call: "addNetwork",
             body: "Network successfully added.<br><br>"},
            {tag: "updated", open: "My chain", err: TSInfo.EC_NO_ERROR, call: "changeNetwork",
             body: "Network successfully updated.<br><br>"},
        ]
    }

    function test_saved(data) {
        build()
        if (data.open === "")
            fillNew()
        else
            pick(data.open)
        save()
        answer(data.err)
        compare(calls(data.call).length, 1)
        const shown = lastShow("alert")
        compare(shown.titleText, "SUCCESS")
        compare(shown.bodyText, data.body)
        compare(page.readyToApply, false)
        verify(!part("buttonBar").visible)
        compare(part("saveToken").btnDisabled, true)
    }

    function test_updateArguments() {
        build()
        pick("Polygon")
        part("rpcUrlField").value = ""
        part("explorerField").value = "https://polygonscan.example/api"
        save()
        answer(TSInfo.EC_NO_ERROR)
        compare(calls("changeNetwork"), [[TSInfo.WT_polygon, TSInfo.WT_polygon, "Polygon", "", "POL", 137,
                                          "https://polygonscan.example/api", "", 18]])
    }

    // Adding or updating refused: the form stays open.
    function test_saveRefused_data() {
        return [
            {tag: "duplicate chain ID", answer: TSInfo.EC_FILE_ALREADY_EXISTS, mark: true},
            {tag: "unknown failure", answer: TSInfo.EC_UNKNOWN, hex: "6f00"},
            {tag: "record not found", answer: TSInfo.EC_RECORD_NOT_FOUND, hex: "6a83"},
        ]
    }

    function test_saveRefused(data) {
        build()
        fillNew()
        TSCustomNetworks.answers = {addNetwork: data.answer}
        save()
        answer(TSInfo.EC_NO_ERROR)
        compare(calls("addNetwork").length, 1)
        verify(part("buttonBar").visible)
        compare(value("networkNameField"), "New chain")
        if (data.mark) {
            compare(mark("chainID"), "Network with this chain ID already exists!")
            compare(part("saveToken").btnDisabled, true)
            compare(shows("alert"), 0)
            part("symbolField").value = "NEW2"
            compare(part("saveToken").btnDisabled, false)
        } else {
            compare(lastShow("alert").titleText, "ERROR")
            compare(lastShow("alert").bodyText, errorBody(data.hex))
        }
    }

    // Any other answer of the probe says so with its code, stores nothing
    // and keeps the form (a predefined XRP network whose node does not
    // answer, or with no RPC URL at all).
    function test_otherProbeAnswers_data() {
        return [
            {tag: "XRP node silent", open: "XRP", rpc: "https://xrp.example", err: TSInfo.EC_SECURED_TRANSMISSION_NOT_SUPPORTED,
             hex: "6385"},
            {tag: "Solana without RPC URL", open: "Solana", rpc: "", err: TSInfo.EC_BAD_CURRENCY, hex: "9407"},
            {tag: "library not started", open: "", err: TSInfo.EC_CONDITIONS_NOT_SATISFIED, hex: "6985"},
        ]
    }

    function test_otherProbeAnswers(data) {
        build()
        if (data.open === "") {
            fillNew()
        } else {
            pick(data.open)
            part("rpcUrlField").value = data.rpc
        }
        save()
        answer(data.err)
        compare(calls("addNetwork").length + calls("changeNetwork").length, 0)
        compare(lastShow("alert").titleText, "ERROR")
        compare(lastShow("alert").bodyText, errorBody(data.hex))
        verify(part("buttonBar").visible)
        compare(page.checking, false)
        compare(value("rpcUrlField"), data.open === "" ? "https://new.example/rpc" : data.rpc)
    }

    // Tron is not probed: the update, its popup and the reset all happen
    // within the click.
    function test_tronWithoutProbe() {
        build()
        pick("Tron")
        part("apiKeyField").value = "TRONKEY"
        save()
        compare(lastCheck(), [TSInfo.BT_tron, 0, "", "", "TRONKEY"])
        compare(calls("changeNetwork"), [[TSInfo.WT_tron, TSInfo.WT_tron, "Tron", "", "TRX", 0, "", "TRONKEY", 6]])
        compare(lastShow("alert").bodyText, "Network successfully updated.<br><br>")
        compare(page.readyToApply, false)
        compare(page.checking, false)
    }

    // One check at a time, the form read-only while it runs.
    function test_oneCheckAtATime() {
        build()
        fillNew()
        save()
        verify(page.checking)
        verify(part("saveToken").busy)
        for (const name of ["chainID", "networkNameField", "rpcUrlField", "symbolField", "decimalPlacesField",
                            "explorerField", "apiKeyField"])
            verify(part(name).readOnly, name)
        verify(!part("popupEVM").enabled)
        verify(part("removeCustomNetwork").btnDisabled)
        part("saveToken").clicked()
        compare(calls("checkNetworkInfo").length, 1)
        answer(TSInfo.EC_NO_ERROR)
        compare(calls("addNetwork").length, 1)
    }

    // The answer is applied to what was probed, not to what the fields
    // hold when it comes.
    function test_answerUsesProbedValues() {
        build()
        fillNew()
        save()
        part("explorerField").value = "https://other.example/api"
        part("networkNameField").value = "Renamed"
        answer(TSInfo.EC_NO_ERROR)
        compare(calls("addNetwork")[0], [TSInfo.WT_ethereum, "New chain", "https://new.example/rpc", "NEW", 31338,
                                         "https://scan.new.example/api", "NEWKEY", 18])
    }

    // An answer that comes after the form was closed or another network
    // opened, or that was asked for other texts, is not this form's.
    function test_answerForAnotherForm_data() {
        return [
            {tag: "after Cancel", then: "cancel"},
            {tag: "after another network opened", then: "open"},
            {tag: "after hiding and showing", then: "hide"},
            {tag: "another check's texts", then: "other"},
        ]
    }

    function test_answerForAnotherForm(data) {
        build()
        fillNew()
        save()
        const check = lastCheck()
        if (data.then === "cancel") {
            part("cancelButton").clicked()
        } else if (data.then === "open") {
            part("cancelButton").clicked()
            pick("My chain")
        } else if (data.then === "hide") {
            page.visible = false
            page.visible = true
        }
        const rpc = data.then === "other" ? "https://someone.else/rpc" : check[2]
        TSCustomNetworks.networkInfoChecked(TSInfo.EC_NO_ERROR, rpc, check[3], check[4], check[1])
        compare(calls("addNetwork").length + calls("changeNetwork").length, 0)
        compare(shows("alert"), 0)
        compare(page.checking, data.then === "other")
    }

    // A user network goes after a question whose title names it as it was
    // opened; Cancel in the question leaves everything.
    function test_removeUserNetwork() {
        build()
        pick("My chain")
        part("networkNameField").value = "Edited name"
        part("removeCustomNetwork").clicked()
        const question = lastShow("confirm")
        compare(question.popupId, "cunfirmCustomNetworkRemove")
        compare(question.titleText, "Remove \u2068My chain\u2069 Network")
        compare(question.bodyText, "Are you sure you want to remove this network? This will also remove all custom token definitions on this network.")
        compare(calls("removeNetwork").length, 0)
        verify(part("buttonBar").visible)
        question.confirmCallback()
        compare(calls("removeNetwork"), [[myChain]])
        compare(lastShow("alert").titleText, "SUCCESS")
        compare(lastShow("alert").bodyText, "Network successfully removed.<br><br>")
        compare(page.readyToApply, false)
        compare(TSCustomNetworks.indexOf("type", myChain), -1)
    }

    function test_removeFails() {
        build()
        pick("My chain")
        TSCustomNetworks.answers = {removeNetwork: TSInfo.EC_RECORD_NOT_FOUND}
        part("removeCustomNetwork").clicked()
        lastShow("confirm").confirmCallback()
        compare(lastShow("alert").titleText, "ERROR")
        compare(lastShow("alert").bodyText, errorBody("6a83"))
        compare(page.readyToApply, false)
    }

    // A predefined network gets its defaults back at once, stays listed
    // and is no longer marked as changed.
    function test_resetPredefined() {
        build()
        pick("Polygon")
        compare(part("removeCustomNetwork").btnText, "Reset to defaults")
        part("removeCustomNetwork").clicked()
        compare(shows("confirm"), 0)
        compare(calls("removeNetwork"), [[TSInfo.WT_polygon]])
        compare(lastShow("alert").titleText, "SUCCESS")
        compare(lastShow("alert").bodyText, "Network settings successfully reset.<br><br>")
        compare(page.readyToApply, false)
        const box = part("currencyList")
        tryVerify(function () {
            for (let i = 0; i < box.itemCount; ++i) {
                if (box.model.get(i).name === "Polygon")
                    return box.decoratedString("Polygon", box.model.get(i).originalIndex) === "Polygon (predefined)"
            }
            return false
        }, 90000)
    }

    function test_cancelSavesNothing() {
        build()
        pick("My chain")
        part("networkNameField").value = "Other"
        part("cancelButton").clicked()
        compare(calls("checkNetworkInfo").length + calls("changeNetwork").length, 0)
        compare(page.readyToApply, false)
        verify(!part("buttonBar").visible)
    }

    // The buttons of the bar while adding and while editing.
    function test_buttonBar_data() {
        return [
            {tag: "adding", open: "", buttons: ["saveToken", "cancelButton"], remove: ""},
            {tag: "user network", open: "My chain", buttons: ["saveToken", "removeCustomNetwork", "cancelButton"],
             remove: "Remove"},
            {tag: "predefined", open: "Ethereum", buttons: ["saveToken", "removeCustomNetwork", "cancelButton"],
             remove: "Reset to defaults"},
        ]
    }

    function test_buttonBar(data) {
        build()
        if (data.open === "")
            pickAdding()
        else
            pick(data.open)
        const shown = ["saveToken", "removeCustomNetwork", "cancelButton"].filter(function (name) {
            return part(name).visible
        })
        compare(shown, data.buttons)
        if (data.remove !== "") {
            compare(part("removeCustomNetwork").btnText, data.remove)
            compare(part("removeCustomNetwork").bgColor,
                    data.remove === "Remove" ? Colors.red : Colors.menuMouseHover)
            compare(part("cancelButton").underlapTarget, part("removeCustomNetwork"))
        } else {
            compare(part("cancelButton").underlapTarget, part("saveToken"))
        }
        verify(part("saveToken").z > part("removeCustomNetwork").z)
        verify(part("removeCustomNetwork").z > part("cancelButton").z)
    }
}
