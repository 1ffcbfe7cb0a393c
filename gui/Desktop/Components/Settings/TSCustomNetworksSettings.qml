import QtQuick
import QtQuick.Templates as T
import com.quennic.tessaro 1.0

// The custom networks page: the user adds an EVM network of their own,
// changes or removes it, and changes or resets the connection settings of
// the predefined EVM, Tron, Solana and Ripple networks. A network is picked
// in the selector (or handed over through Globals.editNetwork) and shown in
// a form that slides open; a new one can be filled from the public list of
// EVM chains, and its RPC URL taken from that chain's endpoints ranked by
// their last probe. Nothing is stored before the model has probed the
// network at its RPC node and explorer; one probe runs at a time, the form
// stays read-only meanwhile, and its answer is applied to the values it was
// started with. Every action that ends, Cancel and every change of the
// page's visibility bring the page back to nothing selected.
//
// Names, symbols and URLs come from the user and the chain list: they are
// plain text everywhere, and pass Globals.filterHTMLUserInput where the
// selector shows them as rich text.
Item {
    id: root

    property var selectedType: null
    property var selectedParentType: null
    property bool editing: false
    property string selectedNetworkName: ""
    property bool isInternal: false
    readonly property int selectedBaseType: TSApplication.baseType(selectedType === null ? 0 : selectedType)
    readonly property bool isTron: selectedBaseType === TSInfo.BT_tron
    readonly property bool isSolana: selectedBaseType === TSInfo.BT_solana
    readonly property bool isRipple: selectedBaseType === TSInfo.BT_ripple
    readonly property bool isOtherFamily: isTron || isSolana || isRipple
    property bool readyToApply: false
    // The probe under way: the values it was started with and the network
    // they belong to; null while none runs.
    property var pendingCheck: null
    readonly property bool checking: pendingCheck !== null
    // Chain IDs travel as JavaScript numbers: above this one they would
    // reach the model changed.
    readonly property real largestChainId: Number.MAX_SAFE_INTEGER

    anchors.fill: parent
    anchors.margins: 40

    // --- the selector's texts ---

    // A predefined network says whether the user changed it; a user network
    // shows its name alone.
    function decorated(value, index) {
        const internal = filteredCurrencies.dataFromRow(index, "isInternal") === true
        const customized = filteredCurrencies.dataFromRow(index, "isCustomized") === true
        if (internal && customized)
            return value + " " + qsTr("(modified)")
        if (internal)
            return value + " " + qsTr("(predefined)")
        return value
    }

    function textOf(value) {
        return value === undefined || value === null ? "" : String(value)
    }

    // A stored count of 0 decimal places is kept as it is; only a missing
    // one starts at 18.
    function decimalsText(value) {
        if (value === undefined || value === null || value === "" || isNaN(Number(value)))
            return "18"
        return String(Math.trunc(Number(value)))
    }

    // --- opening a network ---

    function fillForm(model, row) {
        const chainId = model.dataFromRow(row, "chainId")
        const values = {
            name: textOf(model.dataFromRow(row, "name")),
            rpcUrl: textOf(model.dataFromRow(row, "rpcUrl")),
            ticker: textOf(model.dataFromRow(row, "ticker")),
            chainId: textOf(chainId),
            explorerUrl: textOf(model.dataFromRow(row, "explorerUrl")),
            apiKey: textOf(model.dataFromRow(row, "explorerApiKey")),
            decimals: decimalsText(model.dataFromRow(row, "decimalPlaces"))
        }
        // The network first: it decides which fields show, and a field
        // empties itself when it is shown again.
        selectedParentType = model.dataFromRow(row, "baseType")
        isInternal = model.dataFromRow(row, "isInternal") === true
        selectedType = model.dataFromRow(row, "type")
        return values
    }

    function assignFields(values) {
        chainID.value = values.chainId
        if (values.chainId !== "")
            TSChainList.autoRefreshRpcInfo(Number(values.chainId), true)
        networkNameField.value = values.name
        selectedNetworkName = values.name
        rpcUrlField.value = values.rpcUrl
        symbolField.value = values.ticker
        explorerField.value = values.explorerUrl
        apiKeyField.value = values.apiKey
        decimalPlacesField.value = values.decimals
        readyToApply = true
        sortedEVMs.refreshRPCs()
    }

    function networkPicked(idx) {
        currencyList.enabled = false
        if (idx >= 0) {
            editing = true
            const values = fillForm(filteredCurrencies, idx)
            editingNote.text = qsTr("Editing %1").arg(Globals.isolatedName(decorated(values.name, idx)))
            editingNote.visible = true
            assignFields(values)
        } else {
            editing = false
            readyToApply = true
            editingNote.text = qsTr("Adding new custom network")
            editingNote.visible = true
            col1.updateFilter()
            rpcList.clear()
        }
        buttonBar.visible = true
    }

    // Opens the network of wallet type `wt`; false (and nothing opened)
    // when the model does not list it.
    function editExisting(wt) {
        const row = TSCustomNetworks.indexOf("type", wt)
        if (row < 0)
            return false
        editing = true
        currencyList.enabled = false
        const values = fillForm(TSCustomNetworks, row)
        editingNote.text = qsTr("Editing %1").arg(Globals.isolatedName(values.name))
        assignFields(values)
        currencyList.setHint(values.name)
        // Not listed (yet): the hint shows the name as it is.
        if (currencyList.currentIndex < 0)
            currencyList.hint = Globals.filterHTMLUserInput(values.name)
        return true
    }

    function handOver() {
        const wt = Globals.editNetwork
        if (wt !== -1) {
            if (root.editExisting(wt)) {
                editingNote.visible = true
                buttonBar.visible = true
            }
        }
        Globals.editNetwork = -1
    }

    function resetAll() {
        buttonBar.visible = false
        readyToApply = false
        isInternal = false
        currencyList.currentIndex = -1
        currencyList.enabled = true
        selectedParentType = null
        selectedType = null
        editing = false
        selectedNetworkName = ""
        // An answer still to come belongs to a form that is gone.
        pendingCheck = null
        saveToken.btnDisabled = true
        chainID.value = ""
        networkNameField.value = ""
        rpcUrlField.value = ""
        symbolField.value = ""
        explorerField.value = ""
        apiKeyField.value = ""
        rpcUrlField.hideBadInput()
        chainID.hideBadInput()
        explorerField.hideBadInput()
        apiKeyField.hideBadInput()
        networkNameField.hideBadInput()
        symbolField.hideBadInput()
        decimalPlacesField.value = "18"
        decimalPlacesField.hideBadInput()
        editingNote.visible = false
        editingNote.text = ""
        currencyList.updateModel()
        currencyList.resetHint()
        startEditing.input()
    }

    // --- saving ---

    function scrollToEnd() {
        sv.scrollToEnd()
    }

    function checkFields() {
        if (root.checking)
            return
        const chainText = chainID.value
        if (chainID.number.isEmpty(chainText)) {
            chainID.showBadInput(qsTr("Chain ID shouldn't be empty!"))
            return
        }
        const chainProblem = chainID.number.problemOf(chainText)
        if (chainProblem !== "") {
            chainID.showBadInput(chainProblem)
            return
        }
        const chainNumber = Number(chainID.number.digitsOf(chainText))
        if (chainNumber > root.largestChainId) {
            chainID.showBadInput(qsTr("Chain ID is too large!"))
            return
        }
        // A name and a symbol stand in sentences: no control, and one that
        // shows nothing is an empty one, as a wallet's name.
        const nameProblem = Globals.nameProblem(networkNameField.value, qsTr("Network name shouldn't be empty!"))
        if (nameProblem !== "") {
            networkNameField.showBadInput(nameProblem)
            return
        }
        if (rpcUrlField.value === "" && !isInternal) {
            rpcUrlField.showBadInput(qsTr("RPC URL shouldn't be empty!"))
            return
        }
        const symbolProblem = Globals.nameProblem(symbolField.value, qsTr("Symbol shouldn't be empty!"))
        if (symbolProblem !== "") {
            symbolField.showBadInput(symbolProblem)
            return
        }
        const placesText = decimalPlacesField.value
        if (decimalPlacesField.number.isEmpty(placesText) && !isInternal) {
            decimalPlacesField.showBadInput(qsTr("Decimal places shouldn't be empty!"))
            scrollToEnd()
            return
        }
        const placesProblem = decimalPlacesField.number.problemOf(placesText)
        if (placesProblem !== "" && !isInternal) {
            decimalPlacesField.showBadInput(placesProblem)
            scrollToEnd()
            return
        }
        const places = Number(decimalPlacesField.number.digitsOf(placesText))
        if (places > 77 && !isInternal) {
            decimalPlacesField.showBadInput(qsTr("Decimal places shouldn't be more than 77!"))
            scrollToEnd()
            return
        }
        chainID.hideBadInput()
        networkNameField.hideBadInput()
        rpcUrlField.hideBadInput()
        symbolField.hideBadInput()
        apiKeyField.hideBadInput()
        decimalPlacesField.hideBadInput()

        const baseType = editing ? TSApplication.baseType(selectedType) : TSApplication.baseType(TSInfo.WT_ethereum)
        const check = {
            editing: editing,
            type: selectedType,
            parentType: selectedParentType,
            name: networkNameField.value,
            rpcUrl: rpcUrlField.value,
            ticker: symbolField.value,
            chainId: chainNumber,
            explorerUrl: explorerField.value,
            apiKey: apiKeyField.value,
            decimals: places
        }
        // Set before the call: a family the model does not probe is
        // answered inside it.
        pendingCheck = check
        TSCustomNetworks.checkNetworkInfo(baseType, check.chainId, check.rpcUrl, check.explorerUrl, check.apiKey)
    }

    function errorText(errorCode) {
        return qsTr("An error has occured, please contact support and give them this information: 0x%1")
                .arg(Number(errorCode).toString(16))
    }

    function handleErrorCodes(errorCode, successMessageString, warrning) {
        if (Number(errorCode) === TSInfo.EC_FILE_ALREADY_EXISTS) {
            chainID.showBadInput(qsTr("Network with this chain ID already exists!"))
            saveToken.btnDisabled = true
            return
        }
        const ok = Number(errorCode) === TSInfo.EC_NO_ERROR
        Globals.popupAlert({
            titleText: ok ? qsTr("SUCCESS") : qsTr("ERROR"),
            bodyText: ok ? successMessageString + "<br><br>" + warrning : errorText(errorCode)
        })
    }

    // The answer of the probe this page started, for the values it was
    // started with; any other answer is not this form's.
    function networkInfoChecked(err, rpcAddr, explorerAddr, apiKey, chainId) {
        const check = pendingCheck
        if (!check || rpcAddr !== check.rpcUrl || explorerAddr !== check.explorerUrl || apiKey !== check.apiKey)
            return
        const code = Number(err)
        if (code !== TSInfo.EC_CANDIDATE_S2_INVALID && Number(chainId) !== check.chainId)
            return
        pendingCheck = null
        if (code === TSInfo.EC_WRONG_PARAMETER_VALUE || code === TSInfo.EC_WRONG_CHECKSUM) {
            rpcUrlField.showBadInput(qsTr("RPC URL is invalid!"))
            return
        }
        // The node's host name did not resolve: the name or the network is
        // at fault, not the URL's form.
        if (code === TSInfo.EC_REFERENCED_DATA_NOT_FOUND) {
            rpcUrlField.showBadInput(qsTr("RPC host cannot be found!"))
            return
        }
        if (code === TSInfo.EC_CANDIDATE_S2_INVALID) {
            chainID.showBadInput(qsTr("Chain ID is invalid! RPC returned ID %1.").arg(String(chainId)))
            return
        }
        if (code === TSInfo.EC_COMMAND_NOT_ALLOWED) {
            apiKeyField.showBadInput(qsTr("API key is invalid!"))
            scrollToEnd()
            return
        }
        if (code !== TSInfo.EC_NO_ERROR && code !== TSInfo.EC_SERVICE_NOT_AVAILABLE) {
            // Nothing is stored, and the form stays as the user filled it.
            Globals.popupAlert({titleText: qsTr("ERROR"), bodyText: errorText(code)})
            return
        }
        rpcUrlField.hideBadInput()
        chainID.hideBadInput()
        explorerField.hideBadInput()
        apiKeyField.hideBadInput()
        const warning = code === TSInfo.EC_SERVICE_NOT_AVAILABLE
                ? qsTr("Warning: explorer URL is invalid! Only basic wallet info will be available.") : ""
        let q
        if (!check.editing) {
            q = TSCustomNetworks.addNetwork(TSInfo.WT_ethereum, check.name, check.rpcUrl, check.ticker, check.chainId,
                                            check.explorerUrl, check.apiKey, check.decimals)
            handleErrorCodes(q, qsTr("Network successfully added."), warning)
        } else {
            q = TSCustomNetworks.changeNetwork(check.type, check.parentType, check.name, check.rpcUrl, check.ticker,
                                               check.chainId, check.explorerUrl, check.apiKey, check.decimals)
            handleErrorCodes(q, qsTr("Network successfully updated."), warning)
        }
        if (Number(q) !== TSInfo.EC_NO_ERROR)
            return
        resetAll()
    }

    // A user network goes after a question; a predefined one gets its
    // default endpoints back at once. Either way the page closes the form.
    function removeOrReset() {
        const type = selectedType
        if (type === null || root.checking)
            return
        if (!isInternal) {
            Globals.popupConfirm({
                popupId: "cunfirmCustomNetworkRemove",
                titleText: qsTr("Remove %1 Network").arg(Globals.isolatedName(selectedNetworkName)),
                bodyText: qsTr("Are you sure you want to remove this network? This will also remove all custom token definitions on this network."),
                confirmCallback: function () {
                    // Only the network the question was asked for.
                    if (root.selectedType === null || root.selectedType !== type)
                        return
                    root.handleErrorCodes(TSCustomNetworks.removeNetwork(type), qsTr("Network successfully removed."), "")
                    root.resetAll()
                }
            })
            return
        }
        handleErrorCodes(TSCustomNetworks.removeNetwork(type), qsTr("Network settings successfully reset."), "")
        resetAll()
    }

    // --- the EVM network search ---

    function chooseChain(row) {
        const name = textOf(sortedEVMs.dataFromRow(row, "name"))
        const chainIdText = textOf(sortedEVMs.dataFromRow(row, "chainIdString"))
        const chainId = sortedEVMs.dataFromRow(row, "chainId")
        const symbol = textOf(sortedEVMs.dataFromRow(row, "shortName"))
        const decimals = textOf(sortedEVMs.dataFromRow(row, "decimals"))
        const rpc = sortedEVMs.dataFromRow(row, "rpc") || []
        const explorers = sortedEVMs.dataFromRow(row, "explorer") || []
        // The chain list is outside text: what it holds is shown.
        networkNameField.value = Globals.revealedName(name)
        chainID.value = chainIdText
        TSChainList.autoRefreshRpcInfo(chainId, true)
        sortedEVMs.refreshRPCs()
        symbolField.value = Globals.revealedName(symbol)
        decimalPlacesField.value = decimals
        explorerField.value = firstHttpsExplorer(explorers)
        rpcUrlField.value = ""
        if (rpc.length > 1)
            popupRPC.open(popupRPC.x, popupRPC.y)
        else if (rpc.length === 1)
            rpcUrlField.value = textOf(rpc[0].url)
        popupEVM.closeMenu()
    }

    // The panel's rows go as it closes: the pick runs here, not in the
    // row that asked for it.
    function pickEndpoint(url) {
        popupRPC.closeMenu()
        rpcUrlField.value = url
    }

    // The field holds one URL: the first explorer reached over https, none
    // when the chain has no such explorer.
    function firstHttpsExplorer(explorers) {
        for (let i = 0; i < explorers.length; ++i) {
            const url = explorers[i] ? textOf(explorers[i].url) : ""
            if (url.toLowerCase().indexOf("https://") === 0)
                return url
        }
        return ""
    }

    onVisibleChanged: resetAll()

    Component.onCompleted: {
        if (TSChainList.rowCount() < 1)
            TSChainList.refreshChainList()
        resetAll()
    }

    Component.onDestruction: {
        const text = chainID.number.digitsOf(chainID.value)
        TSChainList.autoRefreshRpcInfo(text === "" ? -1 : Number(text), false)
    }

    Connections {
        target: TSCustomNetworks
        function onNetworkInfoChecked(err, rpcAddr, explorerAddr, apiKey, chainId) {
            root.networkInfoChecked(err, rpcAddr, explorerAddr, apiKey, chainId)
        }
    }

    Debounce {
        id: startEditing
        objectName: "startEditing"
        interval: 200
        onOutput: root.handOver()
    }

    TSSortMultiFilterProxyModel {
        id: filteredCurrencies
        objectName: "filteredCurrencies"
        sourceModel: TSCustomNetworks
        sortRole: TSCustomNetworks.roleForName("name")
        sortAscending: true
        updatesDisabled: false
    }

    // --- the selector ---

    Item {
        id: networkListHolder
        objectName: "networkListHolder"
        width: root.width
        // A label wider than its third takes a second line, and the row
        // its height.
        height: Math.max(33, selectThemeItem.implicitHeight, currencyList.height)

        MonteText {
            id: selectThemeItem
            objectName: "selectThemeItem"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width / 3
            text: qsTr("Select network") + ":"
            color: Colors.amount
            pixelSize: 16
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
        }

        TSComboBoxNew {
            id: currencyList
            objectName: "currencyList"
            // Read by its label, the entry shown being its value.
            accessibleName: Globals.readerText(selectThemeItem.text)
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width * 2 / 3
            // Its "Add new custom …" over two lines where one does not hold it.
            displayOverLines: true
            height: displayHeight
            inputModel: filteredCurrencies
            useExistingModel: true
            showString: "name"
            hint: ""
            searchEnabled: true
            showStickyElement: true
            stickyText: qsTr("Add new custom network")
            stickyIcon: Globals.getFontedString(Style.faSolid.name, "\uF0FE")
            // The sticky entry is the page's own markup; a network's name is
            // the user's or the chain list's.
            richText: true
            decoratedString: function (value, index) {
                if (index < 0)
                    return value
                return Globals.filterHTMLUserInput(root.decorated(value, index))
            }
            onSettingApplied: function (setting, value, idx) { root.networkPicked(idx) }
        }
    }

    MonteText {
        id: editingNote
        objectName: "editingNote"
        anchors.top: networkListHolder.bottom
        anchors.topMargin: 30
        width: root.width
        text: ""
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        color: Colors.highlightText
        z: 10
        visible: false
    }

    // --- the form ---

    TSScrollView {
        id: sv
        objectName: "sv"
        width: root.width
        clip: true
        anchors.top: editingNote.bottom
        anchors.topMargin: 15
        anchors.bottom: buttonBar.top
        anchors.bottomMargin: 25
        contentHeight: animatedDrawer.height
        contentWidth: contentHeight > height ? root.width - 20 : root.width

        function scrollToEnd() {
            const bar = T.ScrollBar.vertical
            bar.position = 1 - bar.size
        }

        Item {
            id: animatedDrawer
            objectName: "animatedDrawer"
            width: sv.contentWidth
            implicitHeight: 0
            clip: true
            state: root.readyToApply ? "deployed" : "retracted"

            states: [
                State {
                    name: "retracted"
                    PropertyChanges { target: animatedDrawer; height: 0; opacity: 0 }
                },
                State {
                    name: "deployed"
                    PropertyChanges { target: animatedDrawer; height: col1.height + 10; opacity: 1 }
                }
            ]

            transitions: Transition {
                to: "deployed"
                SequentialAnimation {
                    NumberAnimation { target: animatedDrawer; property: "height"; duration: 500; easing.type: Easing.InOutQuad }
                    NumberAnimation { target: animatedDrawer; property: "opacity"; duration: 500; easing.type: Easing.InOutQuad }
                }
            }

            TSSortMultiLayerFilterProxyModel {
                id: sortedEVMs
                objectName: "sortedEVMs"
                sourceModel: TSChainList
                sortRole: TSChainList.roleForName("chainId")
                sortAscending: true
                dynamicSortFilter: true
                filterCaseSensitivity: Qt.CaseInsensitive
                updatesDisabled: false

                // The endpoints of the chain whose ID the form holds, as
                // the chain list ranks them; none when it lists no such
                // chain, so that no other chain's endpoint can be picked.
                function refreshRPCs() {
                    let found = false
                    for (let row = 0; row < rowCount(); ++row) {
                        if (root.textOf(dataFromRow(row, "chainIdString")) !== chainID.value)
                            continue
                        const rpc = dataFromRow(row, "rpc") || []
                        rpcList.clear()
                        for (let i = 0; i < rpc.length; ++i) {
                            const entry = rpc[i] || {}
                            rpcList.append({
                                urlForRPC: root.textOf(entry.url),
                                latency: entry.latency === undefined ? -1 : Number(entry.latency),
                                blockHeight: entry.blockHeight === undefined ? 0 : Number(entry.blockHeight),
                                status: entry.status === undefined ? TSInfo.ERS_Unresponsive : Number(entry.status)
                            })
                        }
                        found = true
                    }
                    if (!found)
                        rpcList.clear()
                }
            }

            Column {
                id: col1
                objectName: "col1"
                width: animatedDrawer.width
                spacing: 15

                ListModel {
                    id: rpcList
                    objectName: "rpcList"
                }

                function updateFilter() {
                    const typeFilter = []
                    const text = popupEVM.searchText()
                    let searchFilter = [{"name": text}, {"chainIdString": text}]
                    if (!root.editing) {
                        typeFilter.push({"testnet": popupEVM.includeTestnets ? undefined : false})
                    } else {
                        typeFilter.push({"testnet": undefined})
                        searchFilter = [{"chainId": chainID.value}]
                    }
                    sortedEVMs.multiFilter = {"type": "AND", "filter": [{"type": "OR", "filter": typeFilter},
                                                                       {"type": "OR", "filter": searchFilter}]}
                }

                Item {
                    id: chainIDRow
                    objectName: "chainIDRow"
                    width: col1.width
                    // As high as its field's row: a prompt over two lines ran
                    // through the line under the row.
                    height: visible ? chainID.height : 0
                    visible: !root.isOtherFamily

                    TSTextInputContainer {
                        id: chainID
                        objectName: "chainID"
                        width: col1.width - 35
                        reduceWidth: 5
                        inputPrompt: qsTr("Chain ID (required):")
                        hint: qsTr("Please enter Chain ID here, only numbers, no white spaces!")
                        readonly property WholeNumber number: WholeNumber {}
                        validator: number.validator
                        readOnly: root.editing || root.checking
                        disabledToolTip: root.checking ? "" : qsTr("Can't change value on predefined network")
                        onValueChanged: {
                            if (value === "")
                                return
                            root.fieldChanged(chainID)
                            root.numberChanged(chainID)
                            col1.updateFilter()
                        }
                    }

                    CustomNetworkSearchMenu {
                        id: popupEVM
                        objectName: "popupEVM"
                        chains: sortedEVMs
                        editing: root.editing
                        editingText: chainID.value
                        enabled: !TSChainList.refreshing && !root.checking
                        anchors.left: chainID.right
                        anchors.leftMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        onMenuOpened: {
                            if (root.editing)
                                sortedEVMs.refreshRPCs()
                        }
                        onSearched: {
                            col1.updateFilter()
                            if (!root.editing)
                                rpcList.clear()
                            else
                                sortedEVMs.refreshRPCs()
                        }
                        onTestnetsSwitched: col1.updateFilter()
                        onChainChosen: function (row) { root.chooseChain(row) }
                    }
                }

                Separator { visible: chainIDRow.visible }

                TSTextInputContainer {
                    id: networkNameField
                    objectName: "networkNameField"
                    width: col1.width
                    inputPrompt: qsTr("Network name (required):")
                    hint: qsTr("Please enter network name here")
                    maxLength: 30
                    readOnly: root.isInternal || root.checking
                    disabledToolTip: root.checking ? "" : qsTr("Can't change value on predefined network")
                    onValueChanged: root.fieldChanged(networkNameField)
                }

                Separator {}

                Item {
                    objectName: "rpcRow"
                    width: col1.width
                    height: visible ? rpcUrlField.height : 0
                    visible: !root.isTron

                    TSTextInputContainer {
                        id: rpcUrlField
                        objectName: "rpcUrlField"
                        width: popupRPC.visible ? col1.width - 35 : col1.width
                        reduceWidth: popupRPC.visible ? 5 : 0
                        inputPrompt: qsTr("RPC URL (required):")
                        hint: root.isInternal ? qsTr("Leave empty to use default RPC URL") : qsTr("Please enter RPC URL here")
                        maxLength: 150
                        readOnly: root.checking
                        onValueChanged: root.fieldChanged(rpcUrlField)
                    }

                    // The probe answers of the watched chain come in a
                    // burst: one refresh 200 ms after the last.
                    Connections {
                        target: TSChainList
                        function onDataChanged() { refreshDelay.input() }
                    }

                    Debounce {
                        id: refreshDelay
                        objectName: "refreshDelay"
                        interval: 200
                        onOutput: sortedEVMs.refreshRPCs()
                    }

                    CustomNetworkRpcMenu {
                        id: popupRPC
                        objectName: "popupRPC"
                        endpoints: rpcList
                        visible: !root.isOtherFamily
                        width: visible ? 25 : 0
                        height: 25
                        anchors.left: rpcUrlField.right
                        anchors.leftMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        enabled: !TSChainList.refreshing && rpcList.count > 0 && !root.checking
                        onEndpointChosen: function (url) { root.pickEndpoint(url) }
                    }
                }

                Separator { visible: !root.isTron }

                TSTextInputContainer {
                    id: symbolField
                    objectName: "symbolField"
                    width: col1.width
                    inputPrompt: qsTr("Symbol (required):")
                    hint: qsTr("Please enter symbol here")
                    maxLength: 10
                    readOnly: root.isInternal || root.checking
                    disabledToolTip: root.checking ? "" : qsTr("Can't change value on predefined network")
                    onValueChanged: root.fieldChanged(symbolField)
                }

                Separator {}

                TSTextInputContainer {
                    id: decimalPlacesField
                    objectName: "decimalPlacesField"
                    width: col1.width
                    inputPrompt: qsTr("Decimal places:")
                    hint: qsTr("Please enter decimal places here")
                    value: "18"
                    readonly property WholeNumber number: WholeNumber {}
                    validator: number.validator
                    readOnly: root.isInternal || root.checking
                    disabledToolTip: root.checking ? "" : qsTr("Can't change value on predefined network")
                    onValueChanged: root.numberChanged(decimalPlacesField)
                }

                Separator { visible: decimalPlacesField.visible }

                TSTextInputContainer {
                    id: explorerField
                    objectName: "explorerField"
                    width: col1.width
                    visible: !root.isOtherFamily
                    inputPrompt: qsTr("Explorer URL (optional):")
                    hint: root.isInternal ? qsTr("Leave empty to use default explorer URL")
                                          : qsTr("Please enter explorer URL here")
                    maxLength: 200
                    readOnly: root.checking
                    onValueChanged: root.fieldChanged(explorerField)
                }

                Separator { visible: !root.isOtherFamily }

                TSTextInputContainer {
                    id: apiKeyField
                    objectName: "apiKeyField"

                    property string tronAPI: root.isTron ? "TronGrid " : ""

                    width: col1.width
                    visible: !root.isSolana && !root.isRipple
                    inputPrompt: qsTr("API key (optional):")
                    hint: qsTr("Please enter %1API key here, if you have it").arg(tronAPI)
                    hintOverLines: true
                    maxLength: 128
                    // A key is a secret: masked until the user asks to see it.
                    password: true
                    readOnly: root.checking
                    onValueChanged: root.fieldChanged(apiKeyField)
                }
            }
        }
    }

    // A field's own mark goes, and the save button wakes, on a change to a
    // non-empty value, typed or assigned.
    function fieldChanged(field) {
        if (field.value === "")
            return
        field.hideBadInput()
        saveToken.btnDisabled = false
    }

    // A chain id or decimal places that are no whole number say so as they
    // are typed; once mended, what was said goes, and a mark of the last
    // save stays until the next.
    function numberChanged(field) {
        const problem = field.number.problemOf(field.value)
        if (problem !== "") {
            field.showBadInput(problem)
            saveToken.btnDisabled = true
        } else if (field.number.told !== "" && field.badInputString === field.number.told)
            field.hideBadInput()
        field.number.told = problem
    }

    // A chain id or decimal places typed that are no whole number; the
    // form saves nothing while one stands, whichever field woke the button.
    function refusedNumber() {
        for (const field of [chainID, decimalPlacesField]) {
            if (field && field.visible && !field.readOnly && field.number.problemOf(field.value) !== "")
                return true
        }
        return false
    }

    // --- the button bar ---

    Item {
        id: buttonBar
        objectName: "buttonBar"
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        height: removeCustomNetwork.height
        width: childrenRect.width
        visible: false

        PopupStandardButton {
            id: saveToken
            objectName: "saveToken"
            btnText: root.editing ? qsTr("Update network") : qsTr("Save network")
            btnDisabled: true
            busy: root.checking
            z: 2
            onBtnDisabledChanged: {
                if (!btnDisabled && root.refusedNumber())
                    btnDisabled = true
            }
            onClicked: root.checkFields()
        }

        PopupStandardButton {
            id: removeCustomNetwork
            objectName: "removeCustomNetwork"
            btnText: root.isInternal ? qsTr("Reset to defaults") : qsTr("Remove")
            btnDisabled: !root.editing || root.checking
            visible: root.editing
            bgColor: root.isInternal ? Colors.menuMouseHover : Colors.red
            underlapTarget: saveToken
            z: 1
            onClicked: root.removeOrReset()
        }

        PopupStandardButton {
            id: cancelButton
            objectName: "cancelButton"
            btnText: qsTr("Cancel")
            bgColor: Colors.buttonGray
            color: Colors.buttonGrayColor
            underlapTarget: removeCustomNetwork.visible ? removeCustomNetwork : saveToken
            z: 0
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
