import QtQuick
import QtQuick.Templates as T
import com.quennic.tessaro 1.0

// The custom tokens page: the user picks a network the device holds wallets
// of, its token type where it has several, and then a token of their own to
// change or remove, or the first entry to add a new one. A new token is
// looked up on the chain by its contract address 500 ms after the last
// change, and the answer fills the form; only the answer for the address
// the field still holds is taken. Auto detect asks the model for the
// tokens the wallets hold but the program does not know. Every finished
// action, Cancel, and a moment after opening bring the page back to
// nothing selected.
//
// Token names and symbols come from the user and from the chain: plain
// text everywhere, and through Globals.filterHTMLUserInput wherever a
// popup or the selector shows them as rich text.
Item {
    id: root

    enum SearchStatus {
        NotStarted = 0,
        Started = 1,
        MissingData = 2,
        CompleteError = 3,
        Success = 4,
        NotSupportedError = 5
    }

    property var selectedParentType: null
    property var selectedParentName: null
    property string tokenType: "CCT_Erc20"
    property int tokenTypeEnum: TSInfo.CCT_Trc10
    property string tokenTypeName: "ERC20"
    property bool addingNewCurrency: false
    property bool readyToApply: false
    property var selectedCurrencyType
    property string selectedCurrencyName
    property bool searchingForTokens: false
    // The lookup whose answer the form waits for: the network, type and
    // address it was started with; null while none.
    property var pendingLookup: null
    readonly property bool isBep2: Number(tokenType) === TSInfo.CCT_Bep2

    anchors.fill: parent
    anchors.margins: 40

    function textOf(value) {
        return value === undefined || value === null ? "" : String(value)
    }

    function findTokenName(type, parentType) {
        const t = Number(type)
        tokenTypeEnum = t
        if (t === TSInfo.CCT_Trc10)
            tokenTypeName = "TRC10"
        else if (t === TSInfo.CCT_Native)
            tokenTypeName = "Native"
        else if (t === TSInfo.CCT_Spl)
            tokenTypeName = "SPL"
        else if (t === TSInfo.CCT_Bep2)
            tokenTypeName = "BEP2"
        else if (parentType === TSInfo.WT_cronos)
            tokenTypeName = "CRC20"
        else if (parentType === TSInfo.WT_huobi)
            tokenTypeName = "HRC20"
        else if (parentType === TSInfo.WT_bsc)
            tokenTypeName = "BEP20"
        else if (parentType === TSInfo.WT_tron)
            tokenTypeName = "TRC20"
        else
            tokenTypeName = "ERC20"
    }

    // Only Tron offers several types; its CCT_Erc20 is the TRC20 standard.
    function niceTokenType(type) {
        const t = Number(type)
        if (t === TSInfo.CCT_Erc20)
            return "TRC20"
        if (t === TSInfo.CCT_Native)
            return "Native"
        if (t === TSInfo.CCT_Spl)
            return "SPL"
        if (t === TSInfo.CCT_Trc10)
            return "TRC10"
        return "ERC20"
    }

    function findContractDescription(type, returnUppercase) {
        const t = Number(type)
        if (t === TSInfo.CCT_Bep2)
            return qsTr("Symbol")
        if (t === TSInfo.CCT_Erc20)
            return qsTr("Contract address")
        return qsTr("Token address")
    }

    function isAutoDetectEnabled(parentType) {
        return [TSInfo.WT_solana, TSInfo.WT_ethereum, TSInfo.WT_bnb, TSInfo.WT_cardano, TSInfo.WT_cronos,
                TSInfo.WT_velas, TSInfo.WT_velasNative, TSInfo.WT_tron].indexOf(parentType) >= 0
    }

    function invalidAddressText() {
        return qsTr("That is not a valid %1 %2.").arg(Globals.isolatedName(textOf(selectedParentName)))
                .arg(findContractDescription(tokenTypeEnum, false))
    }

    function resetAll() {
        saveToken.btnDisabled = true
        buttonBar.visible = false
        currencyListHolder.enabled = false
        currencyListHolder.visible = false
        readyToApply = false
        addingNewCurrency = false
        tokenListHolder.visible = false
        contractAddressField.hideBadInput()
        decimalPlacesField.hideBadInput()
        fullNameField.hideBadInput()
        shortNameField.hideBadInput()
        contractLoader.searching = TSCustomTokens.SearchStatus.NotStarted
        // An answer still to come belongs to a form that is gone.
        pendingLookup = null
        contractAddressField.enabled = false
        decimalPlacesField.enabled = true
        fullNameField.enabled = true
        shortNameField.enabled = true
        networkList.resetHint()
        currencyList.resetHint()
        tokenTypeList.resetHint()
        selectedParentType = null
        searchingForTokens = false
        contractAddressField.value = ""
        editingNote.visible = false
        networkList.enabled = true
        tokenTypeList.enabled = true
        customNetworksList.refreshNetworks()
        networkList.updateModel()
        removeCustomToken.visible = false
        currencyList.enabled = true
        if (networkList.itemCount === 0) {
            networkList.setHint(qsTr("No wallets detected"))
            networkList.enabled = false
        }
    }

    function tokenFilter(parentType) {
        return {"parentType": parentType, "customType": tokenTypeEnum, "group": "!=" + TSInfo.WG_Token}
    }

    function networkChosen(idx) {
        const entry = customNetworksList.get(idx)
        if (!entry)
            return
        const types = Object.keys(entry.customTypes || {}).map(Number).sort(function (a, b) { return a - b })
        buttonBar.visible = true
        selectedParentType = entry.type
        selectedParentName = entry.name
        customTokenTypeList.clear()
        if (types.length > 1) {
            tokenListHolder.visible = true
            tokenTypeList.enabled = true
            for (let i = 0; i < types.length; ++i)
                customTokenTypeList.append({name: niceTokenType(types[i]), type: entry.type, tokenType: String(types[i])})
            currencyListHolder.enabled = false
            currencyListHolder.visible = false
        } else {
            tokenListHolder.visible = false
            tokenTypeList.resetHint()
            tokenType = String(types[0])
            findTokenName(types[0], entry.type)
            filteredCurrencies.multiFilter = tokenFilter(entry.type)
            currencyListHolder.enabled = true
            currencyListHolder.visible = true
            currencyList.enabled = true
        }
        tokenTypeList.updateModel()
        tokenTypeList.resetHint()
        currencyList.updateModel()
    }

    function tokenTypeChosen(idx) {
        const entry = customTokenTypeList.get(idx)
        if (!entry)
            return
        networkList.enabled = false
        tokenType = entry.tokenType
        findTokenName(entry.tokenType, entry.type)
        currencyListHolder.enabled = true
        filteredCurrencies.multiFilter = tokenFilter(entry.type)
        currencyList.enabled = true
        currencyListHolder.visible = true
        currencyList.updateModel()
    }

    function tokenChosen(idx) {
        networkList.enabled = false
        tokenTypeList.enabled = false
        if (idx === -2) {
            readyToApply = true
            editingNote.text = qsTr("Adding new token")
            editingNote.visible = true
            addingNewCurrency = true
            contractAddressField.enabled = true
            fullNameField.value = ""
            decimalPlacesField.value = ""
            shortNameField.value = ""
            return
        }
        currencyList.enabled = false
        const name = textOf(filteredCurrencies.dataFromRow(idx, "name"))
        const shortName = textOf(filteredCurrencies.dataFromRow(idx, "shortName"))
        const type = filteredCurrencies.dataFromRow(idx, "type")
        const decimals = filteredCurrencies.dataFromRow(idx, "decimalPlaces")
        const address = textOf(filteredCurrencies.dataFromRow(idx, "currencyAddress"))
        selectedCurrencyName = name
        selectedCurrencyType = type
        // An existing token is changed, not added again, even when the
        // first entry was chosen before it.
        addingNewCurrency = false
        pendingLookup = null
        contractLoader.searching = TSCustomTokens.SearchStatus.NotStarted
        editingNote.text = qsTr("Editing: %1").arg(Globals.isolatedName(name))
        editingNote.visible = true
        contractAddressField.value = Globals.decorateAddress(address, false, type)
        decimalPlacesTSValue.num32 = Number(decimals) || 0
        decimalPlacesField.value = decimalPlacesTSValue.stringMultiplied
        shortNameField.value = shortName
        fullNameField.value = name
        readyToApply = true
        removeCustomToken.visible = true
        contractAddressField.enabled = true
    }

    // --- the contract lookup ---

    function addressChanged() {
        currencyListHolder.enabled = false
        if (!addingNewCurrency)
            return
        if (contractAddressField.value !== "") {
            contractAddressField.hideBadInput()
            saveToken.btnDisabled = false
        }
        fullNameField.value = ""
        decimalPlacesField.value = ""
        shortNameField.value = ""
        // The answer to an earlier address is not this one's.
        pendingLookup = null
        searchDebouncer.input()
    }

    function startLookup() {
        if (!addingNewCurrency)
            return
        const address = contractAddressField.value
        if (!TSApplication.isInputValid(selectedParentType, TSInfo.IT_contractAddress, address)) {
            contractAddressField.showBadInput(invalidAddressText())
            saveToken.btnDisabled = true
            return
        }
        contractLoader.searching = TSCustomTokens.SearchStatus.Started
        pendingLookup = {parentType: selectedParentType, customType: tokenTypeEnum, address: address}
        TSCurrencies.tokenSearch(selectedParentType, tokenTypeEnum, address)
    }

    function lookupAnswered(err, parentType, customType, tokenData) {
        if (!root.visible)
            return
        const code = Number(err)
        const lookup = pendingLookup
        if (!lookup || Number(parentType) !== Number(lookup.parentType) || Number(customType) !== lookup.customType
                || contractAddressField.value !== lookup.address || !addingNewCurrency) {
            // A detection the model could not start answers here.
            if (searchingForTokens && code === TSInfo.EC_REFERENCED_DATA_NOT_FOUND)
                noWalletsAlert()
            return
        }
        pendingLookup = null
        if (code === TSInfo.EC_NO_ERROR) {
            const records = tokenData || []
            if (records.length !== 1) {
                contractLoader.searching = TSCustomTokens.SearchStatus.CompleteError
                return
            }
            const info = records[0] || {}
            if (info.supported !== true) {
                contractLoader.searching = TSCustomTokens.SearchStatus.NotSupportedError
                saveToken.btnDisabled = true
                Globals.popupAlert({titleText: qsTr("Custom token definitions"),
                                    bodyText: qsTr("This token type is not supported.")})
                return
            }
            saveToken.btnDisabled = false
            contractLoader.tokenInfo = info
            // The contract's own name and symbol are outside text: a
            // control in them shows as its code point, and one that shows
            // nothing is missing.
            const fullName = textOf(info.name)
            const shortName = textOf(info.shortName)
            fullNameField.value = Globals.nameIsBlank(fullName) ? "" : Globals.revealedName(fullName)
            Globals.logIfDebug(JSON.stringify(info))
            if (Globals.nameIsBlank(fullName))
                contractLoader.searching = TSCustomTokens.SearchStatus.MissingData
            shortNameField.value = Globals.nameIsBlank(shortName) ? "" : Globals.revealedName(shortName)
            if (Globals.nameIsBlank(shortName))
                contractLoader.searching = TSCustomTokens.SearchStatus.MissingData
            if (contractLoader.searching === TSCustomTokens.SearchStatus.Started)
                contractLoader.searching = TSCustomTokens.SearchStatus.Success
            if (info.isDeprecated === true)
                deprecatedWarning()
            decimalPlacesField.value = info.decimals === undefined || info.decimals === null ? "" : String(info.decimals)
            return
        }
        contractLoader.searching = TSCustomTokens.SearchStatus.CompleteError
        if (code === TSInfo.EC_REFERENCED_DATA_NOT_FOUND)
            noWalletsAlert()
    }

    function noWalletsAlert() {
        Globals.popupAlert({titleText: qsTr("Custom token definitions"), bodyText: qsTr("No wallets of this type exist.")})
    }

    function deprecatedWarning() {
        const link = "<a style=\"color:" + Colors.highlightText + "\" href=\"" + MakerConfig.deprecatedTokenPage
                + "\">" + qsTr("Click here") + "</a>"
        Globals.popupConfirm({
            titleText: qsTr("Token deprecated!"),
            bodyText: qsTr("It seems this token is deprecated and no longer in use or it has moved to it's own blockchain!")
                      + "<br><br>" + link + " " + qsTr("for more information.") + "<br><br>"
                      + qsTr("Would you like to continue regardless?"),
            contextualHelpUrl: MakerConfig.deprecatedTokenPage,
            timedConfirm: true
        })
    }

    function lowerFieldChanged(field) {
        if (field.value === "")
            return
        field.hideBadInput()
        const problem = field.number ? field.number.problemOf(field.value) : ""
        if (problem !== "")
            field.showBadInput(problem)
        saveToken.btnDisabled = problem !== ""
    }

    // Decimal places typed that are no whole number: nothing is saved
    // while they stand, whichever field woke the button.
    function refusedNumber() {
        return decimalPlacesField.visible && decimalPlacesField.enabled
               && decimalPlacesField.number.problemOf(decimalPlacesField.value) !== ""
    }

    // --- saving, removal and detection ---

    function failCheck(field, text, scroll) {
        if (field === networkList)
            networkList.showBadInput()
        else
            field.showBadInput(text)
        if (scroll)
            sv.scrollToEnd()
        if (addingNewCurrency)
            saveToken.btnDisabled = true
    }

    function save() {
        if (saveToken.btnDisabled)
            return
        if (!TSApplication.isInputValid(selectedParentType, TSInfo.IT_contractAddress, contractAddressField.value))
            return failCheck(contractAddressField, invalidAddressText(), false)
        const places = decimalPlacesField.number
        const placesText = decimalPlacesField.value
        if (places.isEmpty(placesText) && !isBep2)
            return failCheck(decimalPlacesField, qsTr("Please enter the number of decimal places"), false)
        if (places.problemOf(placesText) !== "" && !isBep2)
            return failCheck(decimalPlacesField, places.problemOf(placesText), false)
        if (Number(places.digitsOf(placesText)) >= 77)
            return failCheck(decimalPlacesField, qsTr("Invalid number of decimal places"), false)
        // The names stand in sentences: no control, and one that shows
        // nothing is an empty one, as a wallet's name.
        const fullNameProblem = Globals.nameProblem(fullNameField.value, qsTr("Please enter the full name"))
        if (fullNameProblem !== "")
            return failCheck(fullNameField, fullNameProblem, true)
        const shortNameProblem = Globals.nameProblem(shortNameField.value, qsTr("Please enter the short name"))
        if (shortNameProblem !== "")
            return failCheck(shortNameField, shortNameProblem, true)
        if (selectedParentType === null)
            return failCheck(networkList, "", false)
        const decimals = Number(places.digitsOf(placesText)) || 0
        let result
        if (addingNewCurrency) {
            Globals.logIfDebug("addCustomCurrency " + selectedParentType + " " + tokenTypeEnum + " "
                               + fullNameField.value + " " + shortNameField.value + " "
                               + contractAddressField.value + " " + decimals)
            result = TSCurrencies.addCustomCurrency(selectedParentType, tokenTypeEnum, fullNameField.value,
                                                    shortNameField.value, contractAddressField.value, decimals)
            formButtons.handleErrorCodes(qsTr("Custom token created successfully."), result)
        } else {
            result = TSCurrencies.changeCustomCurrency(selectedCurrencyType, fullNameField.value, shortNameField.value,
                                                       contractAddressField.value, decimals)
            formButtons.handleErrorCodes(qsTr("Custom token saved successfully."), result)
        }
    }

    function remove() {
        const type = selectedCurrencyType
        Globals.popupConfirm({
            popupId: "confirmERC20Remove",
            // The confirmation's title is plain text.
            titleText: qsTr("Remove %1").arg(Globals.isolatedName(selectedCurrencyName)),
            bodyText: qsTr("Are you sure you want to remove this token? This will not affect the token balance and you can always re-add it later."),
            confirmCallback: function () {
                formButtons.handleErrorCodes(qsTr("Token successfully removed."), TSCurrencies.removeCustomCurrency(type))
            }
        })
    }

    function autoDetect() {
        autoDetectTokens.busy = true
        searchingForTokens = true
        Handlers.internalUnclosablePopup = Globals.popupAlert({
            inverted: false,
            closable: true,
            okButtonText: qsTr("Cancel"),
            titleText: qsTr("Auto detect"),
            bodyText: qsTr("Searching for new token definitions... please wait!"),
            confirmCallback: function () {
                root.searchingForTokens = false
                autoDetectTokens.busy = false
            }
        })
        TSCurrencies.findMissingTokens(selectedParentType)
    }

    function detectionAnswered() {
        const popup = Handlers.internalUnclosablePopup
        if (popup === null || popup === undefined)
            return
        popup.hide(function () {
            if (!root.searchingForTokens || !root.visible)
                return
            root.searchingForTokens = false
            const found = TSCurrencies.missingTokens || []
            if (found.length === 0) {
                autoDetectTokens.busy = false
                Globals.popupAlert({
                    titleText: qsTr("Custom token definitions"),
                    bodyText: qsTr("No new custom token definitions were found."),
                    confirmCallback: function () {
                        root.resetAll()
                        Handlers.internalUnclosablePopup = null
                    }
                })
                return
            }
            const tokenNames = []
            const unsuportedTokenNames = []
            for (let i = 0; i < found.length; ++i) {
                if (found[i] && found[i].supported === true)
                    tokenNames.push(found[i])
                else
                    unsuportedTokenNames.push(found[i])
            }
            Globals.popupGeneric("addMissingTokens", {
                sequenced: false,
                query: {tokenNames: tokenNames, unsuportedTokenNames: unsuportedTokenNames},
                anyCallback: function () { root.resetAll() }
            })
            autoDetectTokens.busy = false
            Handlers.internalUnclosablePopup = null
        })
    }

    onVisibleChanged: {
        contractLoader.searching = TSCustomTokens.SearchStatus.NotStarted
        pendingLookup = null
    }

    Component.onCompleted: {
        lateNetworks.input()
        resetAll()
    }

    Connections {
        target: TSCurrencies
        function onTokenSearchFilled(err, parentType, customType, tokenData) {
            root.lookupAnswered(err, parentType, customType, tokenData)
        }
    }

    Debounce {
        id: lateNetworks
        objectName: "lateNetworks"
        interval: 500
        onOutput: root.resetAll()
    }

    Debounce {
        id: searchDebouncer
        objectName: "searchDebouncer"
        interval: 500
        onOutput: root.startLookup()
    }

    TSSortMultiFilterProxyModel {
        id: filteredNewtworks
        objectName: "filteredNewtworks"
        sourceModel: TSCurrencies
        sortRole: TSCurrencies.roleForName("name")
        sortAscending: true
        updatesDisabled: false
        multiFilter: {"isEnabled": true, "used": true}
    }

    ListModel {
        id: customNetworksList
        objectName: "customNetworksList"

        function refreshNetworks() {
            clear()
            for (let row = 0; row < filteredNewtworks.rowCount(); ++row) {
                const types = filteredNewtworks.dataFromRow(row, "availableCustomTypes") || []
                if (types.length === 0)
                    continue
                const map = {}
                for (let i = 0; i < types.length; ++i)
                    map[String(Number(types[i]))] = Number(types[i])
                append({type: filteredNewtworks.dataFromRow(row, "type"),
                        name: root.textOf(filteredNewtworks.dataFromRow(row, "name")), customTypes: map})
            }
        }
    }

    ListModel {
        id: customTokenTypeList
        objectName: "customTokenTypeList"
    }

    TSSortMultiFilterProxyModel {
        id: filteredCurrencies
        objectName: "filteredCurrencies"
        sourceModel: TSCurrencies
        sortRole: TSCurrencies.roleForName("name")
        sortAscending: true
        updatesDisabled: false
        filterCaseSensitivity: Qt.CaseInsensitive
    }

    TSValue {
        id: decimalPlacesTSValue
        multiplier: Globals.one.number
    }

    TSScrollView {
        id: sv
        objectName: "sv"
        width: root.width
        anchors.top: root.top
        anchors.bottom: buttonBar.top
        anchors.bottomMargin: 25
        clip: true
        contentHeight: stolpec.height
        contentWidth: contentHeight > height ? root.width - 20 : root.width

        Keys.onUpPressed: T.ScrollBar.vertical.decrease()
        Keys.onDownPressed: T.ScrollBar.vertical.increase()

        function scrollToEnd() {
            const bar = T.ScrollBar.vertical
            bar.position = 1 - bar.size
        }

        Column {
            id: stolpec
            objectName: "stolpec"
            width: sv.contentWidth
            spacing: 15

            // Each label wider than its third takes a second line, and its
            // row that height.
            Row {
                id: networkListHolder
                objectName: "networkListHolder"
                width: stolpec.width
                height: Math.max(33, selectThemeItem.implicitHeight)

                MonteText {
                    id: selectThemeItem
                    objectName: "selectThemeItem"
                    width: parent.width / 3
                    anchors.verticalCenter: parent.verticalCenter
                    color: Colors.amount
                    pixelSize: 16
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    text: (networkList.enabled && networkListHolder.enabled ? qsTr("Select network")
                                                                             : qsTr("Selected network")) + ":"
                }

                TSComboBoxNew {
                    id: networkList
                    objectName: "TYPEOFNETWORK"
                    // Read by its label, the entry shown being its value.
                    accessibleName: Globals.readerText(selectThemeItem.text)
                    width: parent.width * 2 / 3
                    height: 33
                    anchors.verticalCenter: parent.verticalCenter
                    setting: "typeOfNetwork"
                    inputModel: customNetworksList
                    useExistingModel: false
                    showStickyElement: false
                    searchEnabled: true
                    showString: "name"
                    onSettingApplied: function (setting, value, idx) { root.networkChosen(idx) }
                }
            }

            Row {
                id: tokenListHolder
                objectName: "tokenListHolder"
                width: stolpec.width
                height: Math.max(33, selectTokenTypeeItem.implicitHeight)
                visible: false

                MonteText {
                    id: selectTokenTypeeItem
                    objectName: "selectTokenTypeeItem"
                    width: parent.width / 3
                    anchors.verticalCenter: parent.verticalCenter
                    color: Colors.amount
                    pixelSize: 16
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    text: (tokenTypeList.enabled && tokenListHolder.enabled ? qsTr("Select token type")
                                                                             : qsTr("Selected token type")) + ":"
                }

                TSComboBoxNew {
                    id: tokenTypeList
                    objectName: "TYPEOFTOKEN"
                    // Read by its label, the entry shown being its value.
                    accessibleName: Globals.readerText(selectTokenTypeeItem.text)
                    width: parent.width * 2 / 3
                    height: 33
                    anchors.verticalCenter: parent.verticalCenter
                    setting: "typeOfToken"
                    inputModel: customTokenTypeList
                    useExistingModel: false
                    showStickyElement: false
                    showString: "name"
                    onSettingApplied: function (setting, value, idx) { root.tokenTypeChosen(idx) }
                }
            }

            Row {
                id: currencyListHolder
                objectName: "currencyListHolder"
                width: stolpec.width
                height: Math.max(33, selectTokenNameItem.implicitHeight, currencyList.height)
                visible: false

                MonteText {
                    id: selectTokenNameItem
                    objectName: "selectTokenNameItem"
                    width: parent.width / 3
                    anchors.verticalCenter: parent.verticalCenter
                    color: Colors.amount
                    pixelSize: 16
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    text: (currencyList.enabled && currencyListHolder.enabled ? qsTr("Select token")
                                                                               : qsTr("Selected token")) + ":"
                }

                TSComboBoxNew {
                    id: currencyList
                    objectName: "CURRENTTOKEN"
                    // Read by its label, the entry shown being its value.
                    accessibleName: Globals.readerText(selectTokenNameItem.text)

                    property string addNewTokenString: qsTr("Add new custom %1 token").arg(root.tokenTypeName)

                    width: parent.width * 2 / 3
                    // Its "Add new custom …" over two lines where one does not hold it.
                    displayOverLines: true
                    height: displayHeight
                    anchors.verticalCenter: parent.verticalCenter
                    setting: "currentToken"
                    inputModel: filteredCurrencies
                    useExistingModel: true
                    showStickyElement: true
                    showString: "name"
                    stickyText: addNewTokenString
                    stickyIcon: Globals.getFontedString(Style.faSolid.name, "\uF0FE")
                    // The sticky entry is the page's own markup; a token's
                    // name is the user's or the chain's.
                    richText: true
                    decoratedString: function (value, index) {
                        return index < 0 ? value : Globals.filterHTMLUserInput(value)
                    }
                    onSettingApplied: function (setting, value, idx) { root.tokenChosen(idx) }
                }
            }

            Item { width: 1; height: 10 }

            MonteText {
                id: editingNote
                objectName: "editingNote"
                width: stolpec.width
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
                color: Colors.highlightText
                textFormat: Text.PlainText
                text: ""
                visible: false
            }

            Item { width: 1; height: 1 }

            Item {
                id: animatedDrawer
                objectName: "animatedDrawer"
                width: stolpec.width
                clip: true
                state: root.readyToApply ? "deployed" : "retracted"

                states: [
                    State {
                        name: "retracted"
                        PropertyChanges { target: animatedDrawer; height: 0; opacity: 0 }
                    },
                    State {
                        name: "deployed"
                        // The form's height where its texts wrap to more.
                        PropertyChanges { target: animatedDrawer; height: Math.max(300, formColumn.height); opacity: 1 }
                    }
                ]

                transitions: Transition {
                    to: "deployed"
                    SequentialAnimation {
                        NumberAnimation { target: animatedDrawer; property: "height"; duration: 500; easing.type: Easing.InOutQuad }
                        NumberAnimation { target: animatedDrawer; property: "opacity"; duration: 500; easing.type: Easing.InOutQuad }
                    }
                }

                Column {
                    id: formColumn
                    objectName: "formColumn"
                    width: animatedDrawer.width
                    spacing: 15

                    TSTextInputContainer {
                        id: contractAddressField
                        objectName: "contractAddressField"
                        width: formColumn.width
                        inputPrompt: root.findContractDescription(root.tokenTypeEnum, false) + ":"
                        hint: qsTr("Please enter %1 here").arg(root.findContractDescription(root.tokenTypeEnum, false))
                        maxLength: 120
                        // A user checks a contract's address from its start
                        // and its end, which a scrolled field hides.
                        minimumTextSize: 13 * Globals.pixelScaleFactor
                        enabled: false
                        onValueChanged: root.addressChanged()
                    }

                    Item {
                        id: contractLoader
                        objectName: "contractLoader"

                        property var searching
                        property var tokenInfo: ({})

                        anchors.right: formColumn.right
                        width: formColumn.width * 2 / 3 - 10
                        height: contractInfoLabel.text !== "" ? Math.max(15, contractInfoLabel.implicitHeight) : 0

                        onSearchingChanged: {
                            if (searching === TSCustomTokens.SearchStatus.Started) {
                                decimalPlacesField.enabled = true
                                fullNameField.enabled = true
                                shortNameField.enabled = true
                            } else if (searching === TSCustomTokens.SearchStatus.Success) {
                                decimalPlacesField.enabled = false
                                fullNameField.enabled = false
                                shortNameField.enabled = false
                            }
                        }

                        MonteText {
                            id: contractInfoLabel
                            objectName: "contractInfoLabel"
                            width: parent.width
                            pixelSize: 12
                            color: Colors.white
                            horizontalAlignment: Text.AlignLeft
                            textFormat: Text.PlainText
                            wrapMode: Text.WordWrap
                            text: {
                                switch (contractLoader.searching) {
                                case TSCustomTokens.SearchStatus.Started:
                                    return root.isBep2 ? qsTr("Searching for symbol information...")
                                                       : qsTr("Searching for contract information...")
                                case TSCustomTokens.SearchStatus.MissingData:
                                    return qsTr("Some fields could not be auto-obtained, please enter that information manually.")
                                case TSCustomTokens.SearchStatus.CompleteError:
                                    return qsTr("Could not fetch contract data, please enter information manually.")
                                case TSCustomTokens.SearchStatus.Success:
                                    return qsTr("The following information was auto-obtained from the blockchain:")
                                case TSCustomTokens.SearchStatus.NotSupportedError:
                                    return qsTr("Unsupported token type.")
                                default:
                                    return ""
                                }
                            }
                        }
                    }

                    Separator {}

                    TSTextInputContainer {
                        id: decimalPlacesField
                        objectName: "decimalPlacesField"
                        width: formColumn.width
                        visible: !root.isBep2
                        inputPrompt: qsTr("Decimal places:")
                        hint: qsTr("Please enter %1 here").arg(qsTr("Decimal places:"))
                        readonly property WholeNumber number: WholeNumber {}
                        validator: number.validator
                        onValueChanged: root.lowerFieldChanged(decimalPlacesField)
                    }

                    Separator { visible: decimalPlacesField.visible }

                    TSTextInputContainer {
                        id: fullNameField
                        objectName: "fullNameField"
                        width: formColumn.width
                        inputPrompt: qsTr("Full name:")
                        hint: qsTr("Please enter %1 here").arg(qsTr("Full name:"))
                        maxLength: 15
                        onValueChanged: root.lowerFieldChanged(fullNameField)
                    }

                    Separator {}

                    TSTextInputContainer {
                        id: shortNameField
                        objectName: "shortNameField"
                        width: formColumn.width
                        inputPrompt: qsTr("Short name / Ticker:")
                        hint: qsTr("Please enter %1 here").arg(qsTr("Short name / Ticker:"))
                        maxLength: 8
                        onValueChanged: root.lowerFieldChanged(shortNameField)
                    }

                    Separator {}
                }
            }

            Item {
                id: formButtons
                objectName: "formButtons"
                width: 1
                height: 1

                function handleErrorCodes(successMessageString, errorCode) {
                    const code = Number(errorCode)
                    if (code === TSInfo.EC_DF_NAME_ALREADY_EXISTS) {
                        let address = contractAddressField.value
                        if (address.indexOf("0x") === 0)
                            address = address.substring(2)
                        const row = TSCurrencies.findCurrencyIdx(root.selectedParentType, address)
                        if (row === -1) {
                            Globals.popupAlert({titleText: qsTr("Error"), bodyText: qsTr("internal error TZVR -1")})
                            return
                        }
                        const name = Globals.isolatedName(
                                Globals.filterHTMLUserInput(root.textOf(TSCurrencies.dataFromRow(row, "name"))))
                        TSCurrencies.setData(TSCurrencies.index(row, 0), true, TSCurrencies.roleForName("newEnabled"))
                        Globals.popupConfirm({
                            titleText: qsTr("Already exists!"),
                            bodyText: qsTr("A token with this contract address already exists named '%1'.\n\n Would you like to enable it instead?").arg(name),
                            confirmCallback: function () {
                                TSCurrencies.applyNewEnabled()
                                Globals.popupAlert({titleText: qsTr("Success"), bodyText: qsTr("Token %1 was enabled").arg(name)})
                                root.resetAll()
                            },
                            closeCallback: function () {
                                contractAddressField.showBadInput(qsTr("A token with this contract address already exists!"))
                                saveToken.btnDisabled = true
                                TSCurrencies.resetNewEnabled()
                                Globals.popupAlert({titleText: qsTr("Info"), bodyText: qsTr("Token %1 was not enabled").arg(name)})
                            }
                        })
                        return
                    }
                    if (code === TSInfo.EC_FILE_ALREADY_EXISTS) {
                        fullNameField.showBadInput(qsTr("A token with that name already exists."))
                        saveToken.btnDisabled = true
                        return
                    }
                    if (code === TSInfo.EC_NO_ERROR)
                        Globals.popupAlert({titleText: qsTr("Success"), bodyText: successMessageString})
                    else
                        Globals.popupAlert({titleText: qsTr("Error"),
                                            bodyText: qsTr("An unknown error has occured, please contact support and give them this information: 0x%1").arg(code.toString(16))})
                    root.resetAll()
                }
            }
        }
    }

    Item {
        id: buttonBar
        objectName: "buttonBar"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 0
        anchors.left: parent.left
        height: removeCustomToken.height
        width: (autoDetectTokens.visible ? autoDetectTokens.width - 2 * autoDetectTokens.radius : 0)
               + saveToken.width - saveToken.radius + resetBotton.width - resetBotton.radius
               + (removeCustomToken.visible ? removeCustomToken.width - 2 * removeCustomToken.radius : 0)
        visible: false

        Connections {
            target: TSCurrencies
            function onMissingTokensChanged() { root.detectionAnswered() }
        }

        PopupStandardButton {
            id: autoDetectTokens
            objectName: "autoDetectTokens"

            property bool autoDetectExists: root.isAutoDetectEnabled(root.selectedParentType)

            btnText: qsTr("Auto detect")
            radius: 30
            z: 4
            visible: !root.addingNewCurrency
            btnDisabled: !autoDetectExists || root.selectedParentType === null
            bgColor: btnDisabled ? Colors.buttonGray : Colors.menuMouseHover
            color: btnDisabled ? Colors.buttonGrayColor : Colors.black
            disabledTooltip: root.selectedParentType === null ? qsTr("Select network first")
                             : !autoDetectExists ? qsTr("Automatic detection not available on %1 network").arg(Globals.parentNetwork(root.selectedParentType))
                             : ""
            onVisibleChanged: x = visible ? 0 : 2 * radius - width
            onClicked: root.autoDetect()
        }

        PopupStandardButton {
            id: saveToken
            objectName: "saveToken"
            btnText: qsTr("Save Token")
            radius: 30
            z: 3
            btnDisabled: true
            onBtnDisabledChanged: {
                if (!btnDisabled && root.refusedNumber())
                    btnDisabled = true
            }
            bgColor: btnDisabled ? Colors.buttonGray : Colors.menuMouseHover
            color: btnDisabled ? Colors.buttonGrayColor : Colors.black
            underlapTarget: autoDetectTokens.visible ? autoDetectTokens : undefined
            onClicked: root.save()
        }

        PopupStandardButton {
            id: removeCustomToken
            objectName: "removeCustomToken"
            btnText: qsTr("Remove")
            radius: 30
            z: 2
            visible: false
            bgColor: Colors.red
            btnDisabled: !root.readyToApply && !root.addingNewCurrency
            underlapTarget: saveToken
            onClicked: root.remove()
        }

        PopupStandardButton {
            id: resetBotton
            objectName: "resetBotton"
            btnText: qsTr("Cancel")
            radius: 30
            z: 0
            bgColor: Colors.buttonGray
            color: Colors.buttonGrayColor
            underlapTarget: removeCustomToken.visible ? removeCustomToken : saveToken
            onClicked: root.resetAll()
        }
    }

    component Separator: Rectangle {
        objectName: "separator"
        width: parent ? parent.width : 0
        height: visible ? 1 : 0
        color: Colors.graphLine
    }
}
