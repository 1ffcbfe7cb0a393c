import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The token form: the contract lookup, its status labels, the BEP2 form,
// editing without lookups, and which answers the form takes.
TokensCase {
    name: "CustomTokensForm"

    function addingOn(network) {
        build()
        pickNetwork(network === undefined ? "Ethereum" : network)
        pickAdding()
    }

    function test_fastTypingOneLookup() {
        addingOn()
        typeAddress("0x6b17")
        compare(lookups().length, 0)
        typeAddress("5474")
        // Each change empties the other fields and waits again.
        wait(300)
        compare(lookups().length, 0)
        tryVerify(function () { return lookups().length === 1 }, 90000)
        compare(lookups()[0], [TSInfo.WT_ethereum, TSInfo.CCT_Erc20, "0x6b175474"])
        compare(status(), TSCustomTokens.SearchStatus.Started)
        compare(label(), "Searching for contract information...")
    }

    function test_invalidAddress() {
        addingOn()
        part("contractAddressField").value = "bad address"
        tryCompare(part("contractAddressField"), "badInput", true, 90000)
        compare(mark("contractAddressField"), "That is not a valid \u2068Ethereum\u2069 Contract address.")
        verify(part("saveToken").btnDisabled)
        compare(lookups().length, 0)
        compare(status(), TSCustomTokens.SearchStatus.NotStarted)
    }

    function test_statusLabels_data() {
        return [
            {tag: "full record", err: TSInfo.EC_NO_ERROR, records: [record("Dai Stablecoin", "DAI", 18)],
             status: TSCustomTokens.SearchStatus.Success,
             label: "The following information was auto-obtained from the blockchain:",
             fields: ["18", "Dai Stablecoin", "DAI"], editable: false, save: true, alerts: 0},
            {tag: "missing name", err: TSInfo.EC_NO_ERROR, records: [record("", "DAI", 18)],
             status: TSCustomTokens.SearchStatus.MissingData,
             label: "Some fields could not be auto-obtained, please enter that information manually.",
             fields: ["18", "", "DAI"], editable: true, save: true, alerts: 0},
            // The contract's name and symbol are outside text: what they
            // hold shows, and one that shows nothing is missing.
            {tag: "controls in the contract's name and symbol", err: TSInfo.EC_NO_ERROR,
             records: [record("T\u0007k", "D\u200b", 18)], status: TSCustomTokens.SearchStatus.Success,
             label: "The following information was auto-obtained from the blockchain:",
             fields: ["18", "T[U+0007]k", "D[U+200B"], editable: false, save: true, alerts: 0},
            {tag: "an override in the contract's name", err: TSInfo.EC_NO_ERROR,
             records: [record("Dai \u202eniaC", "DAI", 18)], status: TSCustomTokens.SearchStatus.Success,
             label: "The following information was auto-obtained from the blockchain:",
             fields: ["18", "Dai [U+202E]nia", "DAI"], editable: false, save: true, alerts: 0},
            {tag: "a name of a zero-width space", err: TSInfo.EC_NO_ERROR, records: [record("\u200b", "DAI", 18)],
             status: TSCustomTokens.SearchStatus.MissingData,
             label: "Some fields could not be auto-obtained, please enter that information manually.",
             fields: ["18", "", "DAI"], editable: true, save: true, alerts: 0},
            {tag: "no record", err: TSInfo.EC_NO_ERROR, records: [],
             status: TSCustomTokens.SearchStatus.CompleteError,
             label: "Could not fetch contract data, please enter information manually.",
             fields: ["", "", ""], editable: true, save: true, alerts: 0},
            {tag: "several records", err: TSInfo.EC_NO_ERROR,
             records: [record("A", "A", 1), record("B", "B", 2)], status: TSCustomTokens.SearchStatus.CompleteError,
             label: "Could not fetch contract data, please enter information manually.",
             fields: ["", "", ""], editable: true, save: true, alerts: 0},
            {tag: "unsupported", err: TSInfo.EC_NO_ERROR, records: [record("X", "X", 1, {supported: false})],
             status: TSCustomTokens.SearchStatus.NotSupportedError, label: "Unsupported token type.",
             fields: ["", "", ""], editable: true, save: false, alerts: 1,
             alert: "This token type is not supported."},
            {tag: "no wallets", err: TSInfo.EC_REFERENCED_DATA_NOT_FOUND, records: [],
             status: TSCustomTokens.SearchStatus.CompleteError,
             label: "Could not fetch contract data, please enter information manually.",
             fields: ["", "", ""], editable: true, save: true, alerts: 1, alert: "No wallets of this type exist."},
            {tag: "other error", err: TSInfo.EC_UNKNOWN, records: [],
             status: TSCustomTokens.SearchStatus.CompleteError,
             label: "Could not fetch contract data, please enter information manually.",
             fields: ["", "", ""], editable: true, save: true, alerts: 0},
        ]
    }

    function test_statusLabels(data) {
        addingOn()
        lookUp(newAddress)
        answer(data.err, data.records)
        compare(status(), data.status)
        compare(label(), data.label)
        compare([value("decimalPlacesField"), value("fullNameField"), value("shortNameField")], data.fields)
        for (const name of ["decimalPlacesField", "fullNameField", "shortNameField"])
            compare(part(name).enabled, data.editable, name)
        compare(!part("saveToken").btnDisabled, data.save)
        compare(shows("alert"), data.alerts)
        if (data.alerts) {
            compare(lastShow("alert").titleText, "Custom token definitions")
            compare(lastShow("alert").bodyText, data.alert)
        }
        compare(shows("confirm"), 0)
    }

    function test_longValuesCut() {
        addingOn()
        lookUp(newAddress)
        answer(TSInfo.EC_NO_ERROR, [record("A name of nineteen!", "TICKERLONG", 6)])
        compare(value("fullNameField"), "A name of ninet")
        compare(value("shortNameField"), "TICKERLO")
    }

    function test_deprecatedToken() {
        addingOn()
        lookUp(newAddress)
        answer(TSInfo.EC_NO_ERROR, [record("Old token", "OLD", 8, {isDeprecated: true})])
        compare(shows("confirm"), 1)
        const question = lastShow("confirm")
        compare(question.titleText, "Token deprecated!")
        verify(question.timedConfirm)
        compare(question.contextualHelpUrl, MakerConfig.deprecatedTokenPage)
        verify(/^https:\/\/[^/]+\/tsapplink\/deprecated_erc20\.html$/.test(MakerConfig.deprecatedTokenPage))
        verify(question.bodyText.indexOf("href=\"" + MakerConfig.deprecatedTokenPage + "\">Click here</a> for more information.") > 0,
               question.bodyText)
        verify(question.bodyText.indexOf("Would you like to continue regardless?") > 0)
        // Filled while the question is open; the answers change nothing.
        compare([value("decimalPlacesField"), value("fullNameField"), value("shortNameField")], ["8", "Old token", "OLD"])
        question.confirmCallback && question.confirmCallback()
        compare(value("fullNameField"), "Old token")
        compare(status(), TSCustomTokens.SearchStatus.Success)
    }

    function test_bep2Form() {
        addingOn("BNB Beacon Chain")
        verify(!part("decimalPlacesField").visible)
        compare(part("contractAddressField").inputPrompt, "Symbol:")
        compare(part("contractAddressField").hint, "Please enter Symbol here")
        lookUp("BUSD-BD1")
        compare(label(), "Searching for symbol information...")
        compare(lookups()[0], [TSInfo.WT_bnb, TSInfo.CCT_Bep2, "BUSD-BD1"])
    }

    function test_promptsByType_data() {
        return [
            {tag: "ERC20", network: "Ethereum", prompt: "Contract address:"},
            {tag: "SPL", network: "Solana", prompt: "Token address:"},
        ]
    }

    function test_promptsByType(data) {
        addingOn(data.network)
        compare(part("contractAddressField").inputPrompt, data.prompt)
        verify(part("decimalPlacesField").visible)
        compare(part("decimalPlacesField").inputPrompt, "Decimal places:")
        compare(part("decimalPlacesField").hint, "Please enter Decimal places: here")
        compare(part("fullNameField").hint, "Please enter Full name: here")
        compare(part("shortNameField").hint, "Please enter Short name / Ticker: here")
    }

    function test_editingStartsNoLookup() {
        build()
        pickNetwork("Ethereum")
        pickToken("Beta")
        part("contractAddressField").value = "0x4444444444444444444444444444444444444444"
        verify(!part("currencyListHolder").enabled)
        // Nothing emptied, nothing looked up.
        compare(value("fullNameField"), "Beta")
        compare(value("decimalPlacesField"), "18")
        wait(700)
        compare(lookups().length, 0)
    }

    // The answer for an address the field no longer holds fills nothing.
    function test_answerForOldAddressDropped() {
        addingOn()
        lookUp(newAddress)
        part("contractAddressField").value = "0x1234"
        answer(TSInfo.EC_NO_ERROR, [record("Other token", "OTH", 4)])
        compare(value("fullNameField"), "")
        compare(value("decimalPlacesField"), "")
        compare(status(), TSCustomTokens.SearchStatus.Started)
    }

    function test_answerAfterResetDropped() {
        addingOn()
        lookUp(newAddress)
        part("resetBotton").clicked()
        answer(TSInfo.EC_NO_ERROR, [record("Dai Stablecoin", "DAI", 18)])
        compare(value("fullNameField"), "")
        verify(part("saveToken").btnDisabled)
        compare(status(), TSCustomTokens.SearchStatus.NotStarted)
        // Adding again with the same address: the earlier lookup's answer is
        // not this one's either.
        pickNetwork("Ethereum")
        pickAdding()
        part("contractAddressField").value = newAddress
        answer(TSInfo.EC_NO_ERROR, [record("Dai Stablecoin", "DAI", 18)])
        compare(value("fullNameField"), "")
    }

    function test_answerForOtherNetworkDropped() {
        addingOn()
        lookUp(newAddress)
        answer(TSInfo.EC_NO_ERROR, [record("Dai Stablecoin", "DAI", 18)], TSInfo.WT_polygon)
        compare(value("fullNameField"), "")
        answer(TSInfo.EC_NO_ERROR, [record("Dai Stablecoin", "DAI", 18)])
        compare(value("fullNameField"), "Dai Stablecoin")
    }

    function test_answerWhileHiddenDropped() {
        addingOn()
        lookUp(newAddress)
        page.visible = false
        answer(TSInfo.EC_NO_ERROR, [record("Dai Stablecoin", "DAI", 18)])
        page.visible = true
        compare(value("fullNameField"), "")
        compare(status(), TSCustomTokens.SearchStatus.NotStarted)
        compare(shows("alert"), 0)
    }

    // Choosing an existing token after the first entry changes it.
    function test_existingTokenEndsAdding() {
        build()
        pickNetwork("Ethereum")
        pickAdding()
        compare(page.addingNewCurrency, true)
        pickToken("Beta")
        compare(page.addingNewCurrency, false)
        compare(value("fullNameField"), "Beta")
        wait(700)
        compare(lookups().length, 0)
        part("fullNameField").value = "Beta two"
        part("saveToken").clicked()
        compare(TSCurrencies.callsOf("addCustomCurrency").length, 0)
        compare(TSCurrencies.callsOf("changeCustomCurrency"),
                [[ethTokenC, "Beta two", "BET", "0x3333333333333333333333333333333333333333", 18]])
    }

    // At every text zoom on a page as narrow as a laptop's screen gives it,
    // the selectors' labels and the lookup's note stand whole: a label
    // wider than its third on two lines within its row, the note on as many
    // as it takes within the drawer, the drawer holding the whole form.
    function test_formWhole_data() {
        return [
            {tag: "zoom 1", zoom: 1},
            {tag: "zoom 1.25", zoom: 1.25},
            {tag: "zoom 1.5", zoom: 1.5},
        ]
    }

    function test_formWhole(data) {
        stage.width = 660
        Globals.pixelScaleFactor = data.zoom
        try {
            addingOn()
            lookUp(newAddress)
            answer(TSInfo.EC_NO_ERROR, [])
            const drawer = part("animatedDrawer")
            tryCompare(drawer, "opacity", 1, 90000)
            // The note's lines and the rows' heights are laid out at the
            // next polish, and the drawer's height, animated to the form's
            // height as it was when the drawer opened, takes the form's own
            // once its transition ends: the form is measured after both.
            const form = part("formColumn", drawer)
            tryVerify(function () {
                return !drawer.transitions[0].running && !isPolishScheduled(form)
                        && Math.abs(drawer.height - Math.max(300, form.height)) < 0.5
            }, 90000, "the drawer's height to settle at its form's")
            for (const name of ["selectThemeItem", "selectTokenNameItem"]) {
                const text = part(name)
                verify(text.contentWidth <= text.width + 1, name + ": " + text.contentWidth + " in " + text.width)
                verify(text.y >= 0 && text.y + text.height <= text.parent.height + 1,
                       name + " from " + text.y + " to " + (text.y + text.height) + " in " + text.parent.height)
            }
            const note = part("contractInfoLabel")
            compare(note.text, "Could not fetch contract data, please enter information manually.")
            verify(note.contentWidth <= note.width + 1, note.contentWidth + " in " + note.width)
            const box = note.mapToItem(drawer, 0, 0, note.width, note.height)
            verify(box.x >= 0 && box.x + box.width <= drawer.width + 1, "note from " + box.x + " to " + (box.x + box.width))
            const last = part("shortNameField")
            const end = last.mapToItem(drawer, 0, last.height).y
            verify(end <= drawer.height + 1, "the form ends at " + end + " in a drawer of " + drawer.height)
            verify(part("decimalPlacesField").mapToItem(drawer, 0, 0).y >= box.y + box.height, "the note over the field below")
        } finally {
            Globals.pixelScaleFactor = 1
            stage.width = 1000
        }
    }

    // On a laptop's screen (the root at 0.71) the contract's address
    // stands whole at every text zoom, over two lines where one does not
    // hold it, and the drawer holds the whole form under it.
    function test_addressWholeAtZoom_data() {
        return [{tag: "zoom 1", zoom: 1}, {tag: "zoom 1.25", zoom: 1.25}, {tag: "zoom 1.5", zoom: 1.5}]
    }

    function test_addressWholeAtZoom(data) {
        Globals.scaleRatio = 1366 / 1920
        Globals.pixelScaleFactor = data.zoom
        try {
            addingOn()
            const drawer = part("animatedDrawer")
            tryCompare(drawer, "opacity", 1, 90000)
            const field = part("contractAddressField")
            field.value = "0x5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a5a"
            const input = part("searchField", field)
            const room = input.width - input.leftPadding - input.rightPadding
            verify(input.contentWidth <= room + 1, "a line of " + input.contentWidth + " in " + room)
            verify(input.contentHeight + input.topPadding + input.bottomPadding <= input.height + 1,
                   "lines of " + input.contentHeight + " in a field of " + input.height)
            const ticker = part("shortNameField")
            const bottom = ticker.mapToItem(drawer, 0, ticker.height).y
            tryVerify(function () { return ticker.mapToItem(drawer, 0, ticker.height).y <= drawer.height + 1 },
                      90000, "the last row ends at " + bottom + " in a drawer of " + drawer.height)
        } finally {
            Globals.pixelScaleFactor = 1
            Globals.scaleRatio = 1
        }
    }

    function test_drawer() {
        addingOn()
        const drawer = part("animatedDrawer")
        tryCompare(drawer, "opacity", 1, 90000)
        compare(drawer.height, 300)
        part("resetBotton").clicked()
        compare(drawer.height, 0)
        compare(drawer.opacity, 0)
    }
}
