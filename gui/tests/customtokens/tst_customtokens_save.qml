import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// Saving, removing and detecting custom tokens: the checks and their
// order, the model's answers, the offer to enable an existing token, the
// removal question and the automatic detection.
TokensCase {
    name: "CustomTokensSave"

    function fillNew(values, network) {
        build()
        pickNetwork(network === undefined ? "Ethereum" : network)
        pickAdding()
        const all = {contractAddressField: newAddress, decimalPlacesField: "18", fullNameField: "Dai Stablecoin",
                     shortNameField: "DAI"}
        for (const key in values || {})
            all[key] = values[key]
        part("contractAddressField").value = all.contractAddressField
        for (const key of ["decimalPlacesField", "fullNameField", "shortNameField"])
            part(key).value = all[key]
    }

    function test_checks_data() {
        return [
            {tag: "invalid address", values: {contractAddressField: "bad address"}, field: "contractAddressField",
             text: "That is not a valid \u2068Ethereum\u2069 Contract address."},
            {tag: "no decimals", values: {decimalPlacesField: ""}, field: "decimalPlacesField",
             text: "Please enter the number of decimal places"},
            {tag: "77 decimals", values: {decimalPlacesField: "77"}, field: "decimalPlacesField",
             text: "Invalid number of decimal places"},
            {tag: "empty name", values: {fullNameField: ""}, field: "fullNameField", text: "Please enter the full name"},
            {tag: "empty ticker", values: {shortNameField: ""}, field: "shortNameField",
             text: "Please enter the short name"},
            // The names stand in the program's sentences: a control is
            // refused, and a name that shows nothing is an empty one.
            {tag: "name with a bell and a zero-width space", values: {fullNameField: "Tok\u0007en \ud83d\udc8e\u200b"},
             field: "fullNameField", text: "A name cannot hold the control character U+0007."},
            {tag: "name with a right-to-left override", values: {fullNameField: "Dai \u202eniaC"},
             field: "fullNameField", text: "A name cannot hold the control character U+202E."},
            {tag: "name of blanks", values: {fullNameField: "   "}, field: "fullNameField",
             text: "Please enter the full name"},
            {tag: "name of a zero-width space", values: {fullNameField: "\u200b"}, field: "fullNameField",
             text: "Please enter the full name"},
            {tag: "ticker with a line break", values: {shortNameField: "DA\nI"}, field: "shortNameField",
             text: "A name cannot hold the control character U+000A."},
            {tag: "ticker of blanks", values: {shortNameField: " "}, field: "shortNameField",
             text: "Please enter the short name"},
            {tag: "the first failing check only", values: {decimalPlacesField: "", fullNameField: ""},
             field: "decimalPlacesField", text: "Please enter the number of decimal places"},
        ]
    }

    function test_checks(data) {
        fillNew(data.values)
        part("saveToken").clicked()
        compare(mark(data.field), data.text)
        for (const other of ["contractAddressField", "decimalPlacesField", "fullNameField", "shortNameField"]) {
            if (other !== data.field)
                compare(mark(other), "", other)
        }
        // Adding: Save goes off until a field changes.
        verify(part("saveToken").btnDisabled)
        compare(TSCurrencies.callsOf("addCustomCurrency").length, 0)
    }

    // Decimal places typed key by key or committed by an input method, per
    // locale: digits of every script are read and the token saved with
    // them; a text that is no whole number stays as typed, says so under
    // the field, and Save stays off, whatever other field changes.
    function test_typedDecimals_data() {
        return [
            {tag: "ja_JP, full-width digits", locale: "ja_JP", ime: "\uff11\uff18", decimals: 18},
            {tag: "ar_EG, Arabic-Indic digits", locale: "ar_EG", keys: "\u0666", decimals: 6},
            {tag: "hi_IN, Devanagari digits", locale: "hi_IN", keys: "\u0967\u0968", decimals: 12},
            {tag: "ru_RU, plain digits", locale: "ru_RU", keys: "8", decimals: 8},
            {tag: "de_CH, a leading zero", locale: "de_CH", keys: "06", decimals: 6},
            {tag: "ru_RU, a decimal comma", locale: "ru_RU", keys: "6,5", line: "Whole numbers only."},
            {tag: "de_CH, a letter", locale: "de_CH", keys: "1e", line: "Not an amount."},
            {tag: "ja_JP, a full-width minus", locale: "ja_JP", ime: "\uff0d6", line: "Not an amount."},
            {tag: "de_CH, three digits, told on saving", locale: "de_CH", keys: "100",
             saveLine: "Invalid number of decimal places"}
        ]
    }

    function test_typedDecimals(data) {
        fillNew({decimalPlacesField: ""})
        const field = part("decimalPlacesField")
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
            verify(mark("decimalPlacesField").indexOf(data.line) === 0, mark("decimalPlacesField"))
            verify(part("saveToken").btnDisabled, "Save stays off")
            part("fullNameField").value = "Dai Stablecoin 2"
            verify(part("saveToken").btnDisabled, "Save stays off after another field changed")
            compare(TSCurrencies.callsOf("addCustomCurrency").length, 0)
            return
        }
        compare(mark("decimalPlacesField"), "")
        part("saveToken").clicked()
        if (data.saveLine) {
            compare(mark("decimalPlacesField"), data.saveLine)
            compare(TSCurrencies.callsOf("addCustomCurrency").length, 0)
            return
        }
        compare(TSCurrencies.callsOf("addCustomCurrency"),
                [[TSInfo.WT_ethereum, TSInfo.CCT_Erc20, "Dai Stablecoin", "DAI", newAddress, data.decimals]])
    }

    function test_savedNew_data() {
        return [
            {tag: "76 decimals", values: {decimalPlacesField: "76"}, decimals: 76, network: "Ethereum",
             parent: TSInfo.WT_ethereum, type: TSInfo.CCT_Erc20},
            {tag: "0 decimals", values: {decimalPlacesField: "0"}, decimals: 0, network: "Ethereum",
             parent: TSInfo.WT_ethereum, type: TSInfo.CCT_Erc20},
            {tag: "BEP2 without decimals", values: {contractAddressField: "BUSD-BD1", decimalPlacesField: ""},
             decimals: 0, network: "BNB Beacon Chain", parent: TSInfo.WT_bnb, type: TSInfo.CCT_Bep2},
        ]
    }

    function test_savedNew(data) {
        fillNew(data.values, data.network)
        part("saveToken").clicked()
        const address = data.values.contractAddressField || newAddress
        compare(TSCurrencies.callsOf("addCustomCurrency"),
                [[data.parent, data.type, "Dai Stablecoin", "DAI", address, data.decimals]])
        compare(lastShow("alert").titleText, "Success")
        compare(lastShow("alert").bodyText, "Custom token created successfully.")
        verify(!part("buttonBar").visible)
        compare(page.readyToApply, false)
    }

    function test_editedEmptyNameKeepsSave() {
        build()
        pickNetwork("Ethereum")
        pickToken("Alpha")
        part("fullNameField").value = ""
        part("saveToken").clicked()
        compare(mark("fullNameField"), "Please enter the full name")
        verify(!part("saveToken").btnDisabled)
        // Scrolled to its end.
        const bar = part("sv").ScrollBar.vertical
        compare(bar.position, Math.max(0, 1 - bar.size))
        part("fullNameField").value = "Alpha 2"
        part("saveToken").clicked()
        compare(TSCurrencies.callsOf("changeCustomCurrency"),
                [[ethTokenB, "Alpha 2", "ALP", "0x2222222222222222222222222222222222222222", 6]])
        compare(lastShow("alert").bodyText, "Custom token saved successfully.")
    }

    function test_emptyNameWhileAdding() {
        fillNew({fullNameField: ""})
        part("saveToken").clicked()
        compare(mark("fullNameField"), "Please enter the full name")
        verify(part("saveToken").btnDisabled)
    }

    function test_existingAddressOffered_data() {
        return [
            {tag: "confirm", confirm: true},
            {tag: "decline", confirm: false},
        ]
    }

    function test_existingAddressOffered(data) {
        const rows = currencyRows()
        // A custom token of that address, switched off.
        rows.push(ethToken(0x23000019, "Dai", "6b175474e89094c44da98b954eedeac495271d0f",
                           {isEnabled: false, newEnabled: false}))
        build(rows)
        pickNetwork("Ethereum")
        pickAdding()
        part("contractAddressField").value = newAddress
        for (const key of ["decimalPlacesField", "fullNameField", "shortNameField"])
            part(key).value = key === "decimalPlacesField" ? "18" : "Dai"
        TSCurrencies.answers = {addCustomCurrency: TSInfo.EC_DF_NAME_ALREADY_EXISTS}
        part("saveToken").clicked()
        const question = lastShow("confirm")
        compare(question.titleText, "Already exists!")
        compare(question.bodyText,
                "A token with this contract address already exists named '\u2068Dai\u2069'.\n\n Would you like to enable it instead?")
        const row = TSCurrencies.indexOf("type", 0x23000019)
        compare(TSCurrencies.dataFromRow(row, "newEnabled"), true)
        if (data.confirm) {
            question.confirmCallback()
            compare(TSCurrencies.dataFromRow(row, "isEnabled"), true)
            compare(lastShow("alert").titleText, "Success")
            compare(lastShow("alert").bodyText, "Token \u2068Dai\u2069 was enabled")
            verify(!part("buttonBar").visible)
        } else {
            question.closeCallback()
            compare(TSCurrencies.dataFromRow(row, "isEnabled"), false)
            compare(TSCurrencies.dataFromRow(row, "newEnabled"), false)
            compare(mark("contractAddressField"), "A token with this contract address already exists!")
            verify(part("saveToken").btnDisabled)
            compare(lastShow("alert").titleText, "Info")
            compare(lastShow("alert").bodyText, "Token \u2068Dai\u2069 was not enabled")
            verify(part("buttonBar").visible)
        }
    }

    function test_existingAddressNotFound() {
        fillNew()
        TSCurrencies.answers = {addCustomCurrency: TSInfo.EC_DF_NAME_ALREADY_EXISTS}
        part("saveToken").clicked()
        compare(lastShow("alert").titleText, "Error")
        compare(lastShow("alert").bodyText, "internal error TZVR -1")
        compare(value("fullNameField"), "Dai Stablecoin")
        verify(part("buttonBar").visible)
    }

    function test_duplicateName() {
        fillNew()
        TSCurrencies.answers = {addCustomCurrency: TSInfo.EC_FILE_ALREADY_EXISTS}
        part("saveToken").clicked()
        compare(mark("fullNameField"), "A token with that name already exists.")
        verify(part("saveToken").btnDisabled)
        compare(shows("alert"), 0)
    }

    function test_unknownCode() {
        fillNew()
        TSCurrencies.answers = {addCustomCurrency: TSInfo.EC_RECORD_NOT_FOUND}
        part("saveToken").clicked()
        compare(lastShow("alert").titleText, "Error")
        compare(lastShow("alert").bodyText,
                "An unknown error has occured, please contact support and give them this information: 0x6a83")
        verify(!part("buttonBar").visible)
        compare(page.readyToApply, false)
        compare(value("contractAddressField"), "")
    }

    function test_remove() {
        build()
        pickNetwork("Ethereum")
        pickToken("Beta")
        part("removeCustomToken").clicked()
        const question = lastShow("confirm")
        compare(question.popupId, "confirmERC20Remove")
        compare(question.titleText, "Remove \u2068Beta\u2069")
        compare(question.bodyText, "Are you sure you want to remove this token? This will not affect the token balance and you can always re-add it later.")
        question.confirmCallback()
        compare(TSCurrencies.callsOf("removeCustomCurrency"), [[ethTokenC]])
        compare(lastShow("alert").bodyText, "Token successfully removed.")
        verify(!part("buttonBar").visible)
    }

    function test_buttons() {
        build()
        pickNetwork("Ethereum")
        const auto = part("autoDetectTokens")
        verify(auto.visible)
        verify(!part("removeCustomToken").visible)
        compare(part("saveToken").underlapTarget, auto)
        compare(part("resetBotton").underlapTarget, part("saveToken"))
        pickAdding()
        verify(!auto.visible)
        compare(part("saveToken").underlapTarget, undefined)
        pickNetwork("Ethereum")
        build()
        pickNetwork("Ethereum")
        pickToken("Beta")
        verify(part("removeCustomToken").visible)
        compare(part("resetBotton").underlapTarget, part("removeCustomToken"))
    }

    function test_autoDetectTooltips_data() {
        return [
            {tag: "no network", network: "", disabled: true, tip: "Select network first"},
            {tag: "Ethereum", network: "Ethereum", disabled: false, tip: ""},
            {tag: "Avalanche", network: "Avalanche C-Chain", disabled: true,
             tip: "Automatic detection not available on Avalanche C-Chain network"},
        ]
    }

    function test_autoDetectTooltips(data) {
        const rows = currencyRows()
        rows.push(currency(TSInfo.WT_avalanche, TSInfo.WT_avalanche, "Avalanche C-Chain",
                           {availableCustomTypes: [TSInfo.CCT_Erc20]}))
        build(rows)
        if (data.network !== "")
            pickNetwork(data.network)
        const auto = part("autoDetectTokens")
        compare(auto.btnDisabled, data.disabled)
        compare(auto.disabledTooltip, data.tip)
    }

    function startDetection() {
        build()
        pickNetwork("Ethereum")
        part("autoDetectTokens").clicked()
        compare(TSCurrencies.callsOf("findMissingTokens"), [[TSInfo.WT_ethereum, []]])
        const searching = lastShow("alert")
        compare(searching.titleText, "Auto detect")
        compare(searching.bodyText, "Searching for new token definitions... please wait!")
        compare(searching.okButtonText, "Cancel")
        verify(part("autoDetectTokens").busy)
        verify(Handlers.internalUnclosablePopup)
        return searching
    }

    function test_detectionFindsNothing() {
        startDetection()
        TSCurrencies.missingTokens = []
        TSCurrencies.missingTokensChanged()
        tryVerify(function () { return lastShow("alert").bodyText === "No new custom token definitions were found." }, 90000)
        compare(lastShow("alert").titleText, "Custom token definitions")
        verify(!part("autoDetectTokens").busy)
        verify(part("buttonBar").visible)
        lastShow("alert").confirmCallback()
        verify(!part("buttonBar").visible)
        compare(Handlers.internalUnclosablePopup, null)
    }

    function test_detectionFound_data() {
        return [
            {tag: "mixed", tokens: [{name: "A", supported: true}, {name: "B", supported: false}],
             supported: ["A"], unsupported: ["B"]},
            {tag: "all unsupported", tokens: [{name: "B", supported: false}, {name: "C"}],
             supported: [], unsupported: ["B", "C"]},
        ]
    }

    function test_detectionFound(data) {
        startDetection()
        TSCurrencies.missingTokens = data.tokens
        tryVerify(function () { return shows("addMissingTokens") === 1 }, 90000)
        const config = lastShow("addMissingTokens")
        compare(config.sequenced, false)
        compare(config.query.tokenNames.map(function (t) { return t.name }), data.supported)
        compare(config.query.unsuportedTokenNames.map(function (t) { return t.name }), data.unsupported)
        verify(!part("autoDetectTokens").busy)
        compare(Handlers.internalUnclosablePopup, null)
        config.anyCallback()
        verify(!part("buttonBar").visible)
    }

    function test_detectionAfterCancel() {
        const searching = startDetection()
        searching.confirmCallback()
        verify(!part("autoDetectTokens").busy)
        TSCurrencies.missingTokens = [{name: "A", supported: true}]
        wait(50)
        compare(shows("addMissingTokens"), 0)
        compare(shows("alert"), 1)
    }

    function test_detectionWhileHidden() {
        startDetection()
        page.visible = false
        TSCurrencies.missingTokens = [{name: "A", supported: true}]
        wait(50)
        page.visible = true
        compare(shows("addMissingTokens"), 0)
        compare(shows("alert"), 1)
    }
}
