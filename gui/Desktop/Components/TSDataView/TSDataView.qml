import QtQuick
import QtQuick.Controls
import com.quennic.tessaro 1.0

// One presenter for currencies, wallets and NFTs: a grid of tiles or a
// list under a sortable header (optionally in sections), the delegate of
// every row chosen by delegateType. The hosting screen sorts and filters
// its model; the view reports sort requests and hovers back to it.
Item {
    id: dataView

    enum DisplayWindowType {
        NoneView = 0,
        TSIconView = 1,
        TSListView = 2
    }

    enum UseDelegateType {
        None = 0,
        PortfolioIconView = 1,
        WalletsView = 2,
        PortfolioListView = 3,
        Test = 4,
        WalletsListView = 5,
        NFTGridView = 6,
        NFTListView = 7
    }

    property var inputModel
    property int windowType: TSDataView.DisplayWindowType.NoneView
    property int delegateType: TSDataView.UseDelegateType.None
    property alias elementWidth: gridview.elementWidth
    property alias elementHight: gridview.elementHeight
    property bool sectionVisible: false
    property string sectionField: ""
    property var tableHeaders
    readonly property int cellPadding: 20
    property string sortBy: "null"

    signal selectGraph(int type)
    signal deSelectGraph()
    signal sortSignal(string sort, bool a)
    signal selectNFT(string id, string nftName, string icon, string nftCat, bool busy)

    readonly property string nftHelpUrl: MakerConfig.nftSupportPage

    function handleView() {
        tsIconView.visible = false
        tsListView.visible = false
        if (windowType === TSDataView.DisplayWindowType.TSIconView) {
            tsIconView.visible = true
        } else {
            tsListView.visible = true
            tsList.forceLayout()
        }
    }

    onWindowTypeChanged: handleView()
    onDelegateTypeChanged: handleView()
    onVisibleChanged: handleView()

    // The 24-hour change as the portfolio shows it. The icon set names its
    // chevrons the other way round: a rise takes "down", a fall "up".
    function changeInfo(value, hasRow) {
        if (!hasRow)
            return { text: qsTr("N/A"), icon: "", color: Colors.disabled, known: false }
        if (value === undefined || value === null || value === "" || Number(value) === 0)
            return { text: qsTr("N/A"), icon: "minus", color: Colors.disabled, known: true }
        const p = Number(value).toFixed(1)
        if (Number(p) > 0)
            return { text: "+" + Globals.percentText(p), icon: "down", color: Colors.green, known: true }
        if (Number(p) < 0)
            return { text: Globals.percentText(p), icon: "up", color: Colors.red, known: true }
        return { text: Globals.percentText(p), icon: "minus", color: Colors.disabled, known: true }
    }

    // A header entry's alignment: a Text alignment, or "right" / "center"
    // as the header models in list elements write it; left otherwise.
    function alignOf(cellAlign) {
        if (typeof cellAlign === "number")
            return cellAlign
        if (cellAlign === "right")
            return Text.AlignRight
        if (cellAlign === "center")
            return Text.AlignHCenter
        return Text.AlignLeft
    }

    function _hasRole(row, role) {
        return row !== undefined && row !== null && row[role] !== undefined && row[role] !== null && row[role] !== ""
    }

    // The component of a grid cell; the list's chooser is izberiListModel.
    function izberi(windowType, delegateType) {
        if (windowType !== TSDataView.DisplayWindowType.TSIconView)
            return defaultDelegate
        switch (delegateType) {
        case TSDataView.UseDelegateType.PortfolioIconView: return portfolioIconItemDelegate
        case TSDataView.UseDelegateType.WalletsView: return wallletDelegate
        case TSDataView.UseDelegateType.NFTGridView: return nftDelegate
        case TSDataView.UseDelegateType.Test: return testDelegate
        default: return defaultDelegate
        }
    }

    function izberiListModel(windowType, delegateType) {
        if (windowType !== TSDataView.DisplayWindowType.TSListView)
            return defaultDelegateListView
        switch (delegateType) {
        case TSDataView.UseDelegateType.PortfolioListView: return portfolioListViewItem
        case TSDataView.UseDelegateType.WalletsListView: return walletList
        case TSDataView.UseDelegateType.NFTListView: return nftLV
        case TSDataView.UseDelegateType.Test: return testDelegate
        default: return defaultDelegateListView
        }
    }

    // --- Icon mode -------------------------------------------------------------

    Item {
        id: tsIconView
        objectName: "tsIconView"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        width: dataView.width

        TSScrollView {
            id: sv
            objectName: "sv"
            height: parent.height
            width: Math.floor(tsIconView.width / gridview.cellWidth) * gridview.cellWidth
            clip: true

            GridView {
                id: gridview
                objectName: "gridview"
                property real elementWidth: 234 * Globals.pixelScaleFactor
                property real elementHeight: 112 * Globals.pixelScaleFactor
                readonly property real maxPossibleHeight: parent ? parent.height - y : 0
                model: dataView.inputModel
                interactive: true
                snapMode: ListView.SnapToItem
                width: sv.width
                height: Math.min(cellHeight * count, maxPossibleHeight)
                cellWidth: elementWidth + dataView.cellPadding
                cellHeight: elementHeight + dataView.cellPadding



                delegate: Item {
                    id: cell
                    required property var model
                    required property int index
                    property var itemModel: model
                    property var izberi: dataView.izberi
                    width: gridview.cellWidth
                    height: gridview.cellHeight

                    // Each cell fades in at its place as it is made; the
                    // grid's populate transition would hold every cell at
                    // the corner until it ended.
                    NumberAnimation on opacity { from: 0; to: 1; duration: 1000 }

                    Loader {
                        id: delegateLoader
                        objectName: "delegateLoader"
                        property var model: cell.itemModel
                        property var delegateItem: cell.izberi(dataView.windowType, dataView.delegateType)
                        active: dataView.windowType === TSDataView.DisplayWindowType.TSIconView
                        sourceComponent: delegateItem
                    }
                }
            }
        }
    }

    // --- List mode -------------------------------------------------------------

    // The row the keyboard goes to, or one of its controls, is brought into
    // the list's view, where Tab went on past the rows shown out of sight.
    function _showFocusedRow() {
        const window = dataView.Window.window
        for (let item = window ? window.activeFocusItem : null; item; item = item.parent) {
            if (item.parent === tsList.contentItem) {
                // A section's title has no index of its own.
                if (typeof item.index === "number")
                    tsList.positionViewAtIndex(item.index, ListView.Contain)
                return
            }
            if (item === dataView)
                return
        }
    }

    Connections {
        target: dataView.Window.window
        enabled: tsListView.visible
        function onActiveFocusItemChanged() { dataView._showFocusedRow() }
    }

    Item {
        id: tsListView
        objectName: "tsListView"
        anchors.fill: parent

        Row {
            id: buca
            objectName: "buca"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top
            anchors.topMargin: height > 0 ? 12 : 0
            width: dataView.width - 40
            height: headerItem.count > 0 ? 23 : 0
            spacing: 10

            Repeater {
                id: headerItem
                model: dataView.tableHeaders

                delegate: TSTableHeaderItem {
                    id: hhCurrency
                    required property var model
                    required property int index
                    readonly property string sortKey: model.sort !== undefined && model.sort !== null ? model.sort : ""
                    objectName: "header_" + index
                    title: model.translation || ""
                    asc: typeof dw !== "undefined" && dw && dw.sortAsc !== undefined ? dw.sortAsc : true
                    active: dataView.sortBy === sortKey
                    width: model.tableSize
                    height: buca.height
                    textAlign: dataView.alignOf(model.cellAlign)
                    // A column that sorts is a Tab stop by its title.
                    keyName: sortKey !== "" ? title : ""

                    onClicked: {
                        asc = !asc
                        dataView.sortBy = sortKey
                        sendSignal.input()
                    }

                    Debounce {
                        id: sendSignal
                        interval: 200
                        onOutput: dataView.sortSignal(hhCurrency.sortKey, hhCurrency.asc)
                    }

                    Connections {
                        target: Globals
                        function onSetSortOrder(what) { dataView.sortBy = what }
                    }
                }
            }
        }

        Item {
            id: svLv
            objectName: "svLv"
            anchors.top: buca.bottom
            width: dataView.width
            height: dataView.height - buca.height

            ListView {
                id: tsList
                objectName: "tsList"
                anchors.fill: parent
                model: dataView.inputModel
                interactive: true
                clip: true
                spacing: 5
                snapMode: ListView.SnapToItem
                section.property: dataView.sectionVisible ? dataView.sectionField : ""
                section.delegate: seperatorComponent

                ScrollBar.vertical: TSScrollBar { id: listScroll }
                ScrollBar.horizontal: TSScrollBarHorizontal { active: false; policy: ScrollBar.AlwaysOff }
                Keys.onUpPressed: listScroll.decrease()
                Keys.onDownPressed: listScroll.increase()
                onVisibleChanged: listScroll.position = 0

                delegate: Item {
                    id: listDelegate
                    required property var model
                    required property int index
                    property var itemModel: model
                    property var izberiListModel: dataView.izberiListModel
                    objectName: "listDelegate"
                    width: tsList.width - 40
                    height: 31

                    Loader {
                        id: delegateLoaderListView
                        objectName: "delegateLoaderListView"
                        property var model: listDelegate.itemModel
                        property var delegateItem: listDelegate.izberiListModel(dataView.windowType, dataView.delegateType)
                        active: dataView.windowType === TSDataView.DisplayWindowType.TSListView
                        // The delegate keeps its own size and may stand
                        // out of the row.
                        sourceComponent: delegateItem
                    }
                }
            }
        }
    }

    Component {
        id: seperatorComponent
        Item {
            id: seperator
            required property string section
            objectName: "seperator"
            readonly property bool byNetwork: dataView.sectionField === "parentType"
            readonly property var record: byNetwork ? null : Globals.findNFTCategoryData(section)
            width: tsList.width
            height: 40
            visible: dataView.sectionVisible

            function sectionText() {
                if (byNetwork)
                    return Globals.parentNetwork(Number(section)) + " " + qsTr("network")
                if (record && record.collectionName)
                    return qsTr("Collection name: ") + record.collectionName
                return qsTr("Collection ID: ") + (record ? record.collectionHash : "")
            }

            MonteText {
                id: delegateText
                objectName: "delegateText"
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                color: Colors.network
                pixelSize: 14
                textFormat: Text.PlainText
                text: seperator.sectionText()
            }

            Rectangle {
                anchors.top: delegateText.bottom
                width: svLv.width - 20
                height: dataView.sectionVisible ? 1 : 0
                color: Colors.graphLine
            }

            Debounce {
                id: sNFT
                interval: 100
                onOutput: {
                    const r = seperator.record || Globals.findNFTCategoryData(seperator.section)
                    dataView.selectNFT(r.collectionHash, r.collectionName, r.collectionImageUrl, "", false)
                }
            }

            MakeClickable {
                id: ma
                objectName: "sectionArea"
                anchors.fill: parent
                hoverEnabled: true
                onContainsMouseChanged: {
                    if (containsMouse)
                        sNFT.input()
                    else
                        dataView.selectNFT("", "", "", "", false)
                }
                onClicked: {
                    if (seperator.byNetwork)
                        return
                    const r = seperator.record
                    Globals.popupGeneric("nft", {
                        query: { categoryHash: r.collectionHash, categoryShow: true,
                                 collectionSourceInfo: r.collectionSourceInfo },
                        contextualHelpUrl: dataView.nftHelpUrl
                    })
                }
            }
        }
    }

    // --- Wrappers --------------------------------------------------------------

    Component { id: defaultDelegate; Item {} }

    Component {
        id: defaultDelegateListView
        Rectangle {
            objectName: "defaultDelegateListView"
            width: tsList.width - 40
            height: 31
            color: Colors.red
            MonteText {
                color: Colors.white
                pixelSize: 15
                text: qsTr("You haven't selected a delegate type for this TSListView or it doesn't exists!")
            }
        }
    }

    Component { id: testDelegate; Test { title: "" } }

    // The fiat switch of the portfolio screen, when the view stands in it.
    function _showFiat() {
        return typeof g6 !== "undefined" && g6 && g6.showFiat !== undefined ? g6.showFiat : true
    }

    Component {
        id: portfolioIconItemDelegate
        PortfolioItem {
            id: portfolioIconItem
            readonly property var row: model
            readonly property bool hasRow: row !== undefined && row !== null
            readonly property var changeData: dataView.changeInfo(hasRow ? row.changePercent24h : undefined, hasRow)
            objectName: "portfolioIconItem"
            height: gridview.elementHeight
            width: gridview.elementWidth
            isIconView: true
            ticker: hasRow && row.shortName ? row.shortName : ""
            icon: hasRow && row.fontTicker ? row.fontTicker : ""
            currencyName: hasRow && row.name ? row.name : ""
            currencyType: hasRow && row.type !== undefined ? row.type : -1
            network: hasRow ? Globals.parentNetwork(row.type) : ""
            textColor: hasRow ? Globals.getCurrencyColor(row.fontTicker) : ""
            amountFiat: fiatAmtTSR.stringNullFiatFormatted
            totalAmount: fullAmt.string + " " + ticker
            showFiat: dataView._showFiat()
            change: changeData.text
            changeIcon: changeData.known ? changeData.icon : changeIcon
            changeColor: changeData.known ? changeData.color : Colors.disabled

            TSValueFiat {
                id: fiatAmtTSR
                number: dataView._hasRole(portfolioIconItem.row, "fiatFullAmount")
                        ? portfolioIconItem.row.fiatFullAmount : Globals.zero.number
            }
            TSValueCrypto {
                id: fullAmt
                decimals: 4
                multiplier: dataView._hasRole(portfolioIconItem.row, "multiplier")
                            ? portfolioIconItem.row.multiplier : Globals.one.number
                number: dataView._hasRole(portfolioIconItem.row, "totalFullAmount")
                        ? portfolioIconItem.row.totalFullAmount : Globals.zero.number
            }

            onCurrencyHovered: dataView.selectGraph(hasRow ? row.type : -1)
            onCurrencyNotHovered: dataView.deSelectGraph()
            onCurrencyClicked: if (hasRow) Globals.selectWallet(row.type)
        }
    }

    Component {
        id: portfolioListViewItem
        PortfolioListView {
            id: portfolioListView
            readonly property var row: model
            readonly property bool hasRow: row !== undefined && row !== null
            readonly property var changeData: dataView.changeInfo(hasRow ? row.changePercent24h : undefined, hasRow)
            objectName: "portfolioListView"
            headersModel: dataView.tableHeaders
            headerWidth: buca.width
            ticker: hasRow && row.shortName ? row.shortName : ""
            icon: hasRow && row.fontTicker ? row.fontTicker : ""
            currencyName: hasRow && row.name ? row.name : ""
            currencyType: hasRow && row.type !== undefined ? row.type : -1
            network: hasRow ? Globals.parentNetwork(row.type) : ""
            textColor: hasRow ? Globals.getCurrencyColor(row.fontTicker) : ""
            amountFiat: fiatAmtTSR.stringNullFiatFormatted
            totalAmount: fullAmt.string + " " + ticker
            showFiat: dataView._showFiat()
            change: hasRow ? changeData.text : ""
            changeIcon: changeData.known ? changeData.icon : changeIcon
            changeColor: changeData.known ? changeData.color : Colors.disabled

            TSValueFiat {
                id: fiatAmtTSR
                number: dataView._hasRole(portfolioListView.row, "fiatFullAmount")
                        ? portfolioListView.row.fiatFullAmount : Globals.zero.number
            }
            TSValueCrypto {
                id: fullAmt
                decimals: 8
                multiplier: dataView._hasRole(portfolioListView.row, "multiplier")
                            ? portfolioListView.row.multiplier : Globals.one.number
                number: dataView._hasRole(portfolioListView.row, "totalFullAmount")
                        ? portfolioListView.row.totalFullAmount : Globals.zero.number
            }

            onCurrencyHovered: dataView.selectGraph(hasRow ? row.type : -1)
            onCurrencyNotHovered: dataView.deSelectGraph()
            onCurrencyClicked: if (hasRow) Globals.selectWallet(row.type)
            onVisibleChanged: tsList.forceLayout()
        }
    }
    // --- Wallet wrappers and their action dispatcher ------------------------

    function _text(value) {
        return value === undefined || value === null ? "" : String(value)
    }

    function _amountOf(value) {
        return value === undefined || value === null || value === "" ? Globals.zero.number : value
    }

    // The wallet's first domain name, when names are looked up.
    function _domain(row) {
        const names = row ? row.domainNames : undefined
        return names && names.length > 0 && AppSettings.addressDomainLookup ? _text(names[0].name) : ""
    }

    function _extraOf(row) {
        return row && row.extraBalances !== undefined && row.extraBalances !== null ? row.extraBalances : null
    }

    function _hasDrep(extra) {
        return !!extra && (extra.delegatedRepresentativeType === TSInfo.DRT_KeyHash
                           || extra.delegatedRepresentativeType === TSInfo.DRT_ScriptHash)
    }

    function _voted(extra) {
        return Globals.isCardano && !!extra && extra.delegatedRepresentativeType !== TSInfo.DRT_None
    }

    // The action of a wallet tile (`tile` true) or row `w`, whose wrapper
    // keeps the row (`row`) and the amount objects.
    function _proccess(what, w, tile) {
        const row = w.row || ({})
        const extra = dataView._extraOf(w.row)
        const userData = _text(row.userData)
        const displayName = _text(row.displayName)
        const publicAddress = _text(row.publicAddress)
        switch (what) {
        case "send": {
            const parentType = Globals.selectedWalletParentWalletType
            if (parentType !== Globals.selectedWalletType) {
                const parentRow = Globals.findRowIndexByMatchingArray(TSWallets, ["walletType", "publicAddress"],
                                                                      [parentType, publicAddress])
                const funds = parentRow === undefined ? undefined : TSWallets.dataFromRow(parentRow, "availableAmount")
                // A parent wallet that is not there holds nothing either.
                if (funds === undefined || funds === null || TSApplication.compare256(funds, Globals.zero.number) === 0) {
                    const parentName = "<b>" + Globals.filterHTMLUserInput(Globals.selectedWalletParentWalletName) + "</b>"
                    const page = MakerConfig.unfundedParentPage
                    const link = "<a href=\"" + page + "\">" + qsTr("this article") + "</a>"
                    const parentWalletName = tile && parentRow !== undefined
                                             ? _text(TSWallets.dataFromRow(parentRow, "userData")) : userData
                    const parentCurrency = Globals.findCurrency(parentType)
                    const body = (tile
                        ? qsTr("This wallet's parent wallet type %1 does not contain enough funds to send this token. Please send some %2 to the wallet:")
                              .arg(parentName)
                              .arg(Globals.filterHTMLUserInput(parentCurrency ? _text(parentCurrency.shortName) : ""))
                        : qsTr("This wallet's parent wallet type %1 does not contain enough funds to send this token. Please send some %1 to the wallet:")
                              .arg(parentName))
                        + "<br><br>" + (Globals.filterHTMLUserInput(parentWalletName) || "")
                        + "<br>(" + Globals.filterHTMLUserInput(Globals.decorateAddress(displayName)) + ")"
                        + "<br><br>"
                        + (tile ? qsTr("For more information please consult ") + link
                                : qsTr("For more information please consult %1").arg(link)) + "."
                    Globals.popupAlert({titleText: qsTr("Error"), bodyText: body, contextualHelpUrl: page})
                    return
                }
            }
            const query = {reason: "Send", userData: userData, delegating: false, walletName: userData,
                           rewardAmt: w.rewardAmountTSValue.number, sendAll: false}
            if (!tile)
                query.currentMultiplier = Globals.selectedWalletMultiplier
            Globals.popupGeneric("send2", {query: query, queryAddress: publicAddress,
                                           queryAmount: w.allowedAmount.stringMultiplied,
                                           contextualHelpUrl: MakerConfig.sendingPage})
            return
        }
        case "exchange": {
            const query = {userData: userData}
            if (tile)
                query.resetAll = true
            else
                query.currentMultiplier = Globals.selectedWalletMultiplier
            Globals.popupGeneric("exchangeSelect", {
                query: query, queryAddress: publicAddress, queryDisplayAddress: displayName,
                queryAmount: w.allowedAmount.tooLowAmount ? "0" : w.allowedAmount.stringMultiplied,
                contextualHelpUrl: MakerConfig.exchangePage
            })
            return
        }
        case "staking": {
            if (tile)
                Globals.isWalletSelected = false
            const pools = Globals.selectedCurencyStakePoolData
            if (!pools || pools.isEmpty) {
                Globals.popupAlert({titleText: qsTr("ERROR"),
                                    bodyText: qsTr("No stake pools available! Please try again later.")})
                return
            }
            const poolRow = Globals.findRowIndexByMatching(pools, "hash", extra ? extra.nextDelegatedPoolHash : undefined)
            const query = {walletType: Globals.selectedWalletParentWalletType}
            for (const key of ["nextDelegatedPoolHash", "curDelegatedPoolHash", "curDelegatedPoolID", "nextDelegatedPoolID"])
                query[key] = extra ? extra[key] : undefined
            query.stakeReward = extra ? extra.stakeReward : Globals.zero.number
            for (const key of ["registered", "curDelegatedEpoch", "nextDelegatedEpoch"])
                query[key] = extra ? extra[key] : undefined
            for (const key of ["name", "hash", "id", "description", "ticker", "fixedCost", "margin", "pledge",
                               "retirementAnnounced", "retirementEffective", "activeStake", "saturationLevel",
                               "retirementAnnouncedTime", "retirementEffectiveTime"])
                query[key] = poolRow === undefined ? undefined : pools.dataFromRow(poolRow, key)
            query.showDelaegateButton = false
            query.walletID = displayName
            query.delegate = false
            query.walletName = userData
            if (tile)
                query.isWalletSelected = Globals.isWalletSelected
            Globals.popupGeneric("stakePoolDetails", {query: query, contextualHelpUrl: MakerConfig.cardanoStakingPage})
            return
        }
        case "dRep": {
            const found = TSWallets.findAddress(Globals.selectedWalletType, displayName)
            const a = found >= 0 ? _text(TSWallets.dataFromRow(found, "publicAddress")) : publicAddress
            const d = found >= 0 ? _text(TSWallets.dataFromRow(found, "displayName")) : displayName
            const query = WalletTexts.dRepDetailsQuery(extra ? extra.delegatedRepresentativeId : undefined, d)
            Globals.popupGeneric("dReps", {query: query, queryAddress: a, queryDisplayAddress: d})
            return
        }
        case "fixByron": {
            function returnShellyAddress() {
                const all = row.allAddressesRole || []
                for (let i = 0; i < all.length; ++i) {
                    if (Globals.translateAddressType(all[i].type) === "Shelley")
                        return all[i].address
                }
                return undefined
            }
            Globals.popupGeneric("fixByron", {
                query: {balance: w.byronAmount.stringMinFormatted, userData: Globals.filterHTMLUserInput(userData),
                        sendTo: returnShellyAddress()},
                queryAddress: publicAddress, queryAmount: w.allowedAmount.stringMultiplied,
                contextualHelpUrl: MakerConfig.sendingPage
            })
            return
        }
        case "userData": {
            const index = row.index !== undefined ? row.index : w.rowIndex
            Globals.popupGeneric("editWalletUserData", {
                queryAddress: displayName, queryString: userData,
                confirmCallback: function (name) {
                    // In the unlocked window the wallet list panel writes
                    // the name and takes the device's answer; a tile's row
                    // is in the panel's proxy, a row's in the full list's.
                    // The address lets the panel refuse a row that holds
                    // another wallet by now.
                    if (typeof addressList !== "undefined" && addressList
                            && typeof addressList.setUserData === "function") {
                        addressList.setUserData(index, name, !tile, publicAddress)
                        return
                    }
                    Handlers.unclosableSetDataPopup = Globals.popupAlert({
                        inverted: true, closable: false, titleText: qsTr("Device action required"),
                        bodyText: qsTr("Confirm the new wallet name on your Tessaro")
                    })
                    dataView.inputModel.setDataInRow(index, "userData", name)
                }
            })
            return
        }
        case "NFT": {
            if (typeof nftList === "undefined")
                return
            // The view is made at its first showing: shown first, then told.
            Globals.switchView("NTFs")
            if (!nftList)
                return
            nftList.avilableFunds = w.allowedAmount.number
            nftList.initDisplay(Globals.selectedWalletParentWalletType, displayName)
            return
        }
        case "receive": {
            let all
            if (Globals.isEOS) {
                all = [{address: displayName, type: 0}]
            } else {
                const source = row.allAddressesRole || []
                all = []
                for (let i = 0; i < source.length; ++i)
                    all.push({address: source[i].address, type: source[i].type})
                all.sort(function (x, y) { return x.type - y.type })
            }
            Globals.popupGeneric("receive", {query: {originalAddress: tile ? displayName : publicAddress,
                                                     allAddresses: all}})
            return
        }
        default:
            return
        }
    }

    Component {
        id: wallletDelegate
        Wallet {
            id: wallets
            objectName: "wallets"
            readonly property var row: model
            readonly property var rowIndex: typeof index !== "undefined" ? index : -1
            readonly property var _extra: dataView._extraOf(row)
            // allowedAmountTSValue and the other amount objects below are
            // found by name by the tile and its menu.
            readonly property alias allowedAmount: allowedAmountTSValue
            function proccess(what) { dataView._proccess(what, wallets, true) }

            secured: !!(row && row.secure)
            domains: dataView._domain(row)
            addressFull: row ? dataView._text(row.displayName) : ""
            displayName: row ? dataView._text(row.displayName) : ""
            publicAddress: row ? dataView._text(row.publicAddress) : ""
            walletDescription: row ? dataView._text(row.userData) : ""
            amount: amountTSValue
            amountFiat: fiatTSValue.stringNullFiatFormatted
            sendEnabled: !allowedAmountTSValue.zero && amountTSValue.string !== "0"
            voted: dataView._voted(_extra)
            hasNFT: !!_extra && Globals.nftEnabled() && _extra.nftItemsCount > 0 && !amountTSValue.isZero
            isStaked: Globals.stakingEnabled && !!_extra && dataView._text(_extra.nextDelegatedPoolHash) !== ""
            hasDrep: dataView._hasDrep(_extra)
            shouldFixByron: !byronAmountValue.isZero && !Globals.isToken
            byronAmount: byronAmountValue
            rewardAmountTSValue: rewardAmountValue
            hasRewards: !Globals.isToken && !rewardAmountValue.isZero
            extraBalances: _extra
            availableAmountTSValue: availableAmountValue
            balanceOldSince: row ? row.balanceOldSince : null

            onWalletClicked: (what) => proccess(what)

            TSValueCrypto { id: amountTSValue; number: dataView._amountOf(wallets.row ? wallets.row.fullAmount : undefined) }
            TSValueCrypto {
                id: rewardAmountValue
                number: Globals.isCardano && wallets._extra ? dataView._amountOf(wallets._extra.stakeReward) : Globals.zero.number
            }
            TSValueCrypto {
                id: availableAmountValue
                number: dataView._amountOf(wallets.row ? wallets.row.availableAmount : undefined)
            }
            TSValueCrypto {
                id: allowedAmountTSValue
                property bool zero: true
                readonly property bool tooLowAmount:
                    TSApplication.compare256(amountTSValue.number, Globals.selectedWalletMinimumBalanceTSValue.number) < 1
                number: TSApplication.sub256(availableAmountValue.number, Globals.selectedWalletMinimumBalanceTSValue.number)
                onNumberChanged: zero = isZero || availableAmountValue.isNegative
            }
            TSValueFiat { id: fiatTSValue; number: dataView._amountOf(wallets.row ? wallets.row.fullFiat : undefined) }
            TSValueCrypto {
                id: byronAmountValue
                number: wallets._extra ? dataView._amountOf(wallets._extra.byronAmount) : Globals.zero.number
            }
        }
    }

    Component {
        id: walletList
        WalletsListView {
            id: walletListView
            objectName: "walletListView"
            readonly property var row: model
            readonly property var rowIndex: typeof index !== "undefined" ? index : -1
            readonly property var _extra: dataView._extraOf(row)
            readonly property alias allowedAmount: allowedAmountTSValue
            function proccess(what) { dataView._proccess(what, walletListView, false) }

            headersModel: dataView.tableHeaders
            headerWidth: buca.width
            isHidden: !!(row && row.hidden)
            secured: !!(row && row.secure)
            addressFull: row ? dataView._text(row.displayName) : ""
            displayName: row ? dataView._text(row.displayName) : ""
            publicAddress: row ? dataView._text(row.publicAddress) : ""
            walletDescription: row ? dataView._text(row.userData) : ""
            amount: amt
            amountFiat: fiatTSValue.stringNullFiatFormatted
            sendEnabled: !allowedAmountTSValue.zero && amt.string !== "0"
            voted: dataView._voted(_extra)
            hasNFT: !!_extra && Globals.nftEnabled() && _extra.nftItemsCount > 0
            isStaked: Globals.stakingEnabled && !!_extra && dataView._text(_extra.nextDelegatedPoolHash) !== ""
            hasDrep: dataView._hasDrep(_extra)
            shouldFixByron: !byronAmountValue.isZero && !Globals.isToken
            byronAmount: byronAmountValue
            rewardAmountTSValue: rewardAmountValue
            hasRewards: !Globals.isToken && !rewardAmountValue.isZero
            extraBalances: _extra
            availableAmountTSValue: availableAmountValue
            balanceOldSince: row ? row.balanceOldSince : null

            onWalletClicked: (what) => proccess(what)

            TSValueCrypto { id: amountTSValue; number: dataView._amountOf(walletListView.row ? walletListView.row.fullAmount : undefined) }
            TSValueCrypto { id: amt; number: dataView._amountOf(walletListView.row ? walletListView.row.availableAmount : undefined) }
            TSValueCrypto {
                id: rewardAmountValue
                number: Globals.isCardano && walletListView._extra
                        ? dataView._amountOf(walletListView._extra.stakeReward) : Globals.zero.number
            }
            TSValueCrypto {
                id: availableAmountValue
                number: dataView._amountOf(walletListView.row ? walletListView.row.availableAmount : undefined)
            }
            TSValueCrypto {
                id: allowedAmountTSValue
                property bool zero: true
                readonly property bool tooLowAmount:
                    TSApplication.compare256(amountTSValue.number, Globals.selectedWalletMinimumBalanceTSValue.number) < 1
                number: TSApplication.sub256(availableAmountValue.number, Globals.selectedWalletMinimumBalanceTSValue.number)
                onNumberChanged: zero = isZero
            }
            TSValueFiat { id: fiatTSValue; number: dataView._amountOf(walletListView.row ? walletListView.row.fullFiat : undefined) }
            TSValueCrypto {
                id: byronAmountValue
                number: walletListView._extra ? dataView._amountOf(walletListView._extra.byronAmount) : Globals.zero.number
            }
        }
    }
    // --- NFT wrappers ----------------------------------------------------------

    function _nftCat(row) {
        const name = row ? _text(row.collectionName) : ""
        return name !== "" ? qsTr("Collection: %1").arg(name) : ""
    }

    function _openNft(tokenId, wt) {
        const currency = Globals.findCurrency(wt)
        Globals.popupGeneric("nft", {
            query: {categoryHash: tokenId, categoryShow: false,
                    currencyName: currency ? currency.name : undefined, ticker: currency ? currency.ticker : undefined},
            contextualHelpUrl: dataView.nftHelpUrl
        })
    }

    Component {
        id: nftDelegate
        NFTItem {
            id: nftItem
            readonly property var row: model
            objectName: "nftItem"
            height: gridview.elementHeight
            width: gridview.elementWidth
            icon: row && dataView._text(row.itemImageUrl) !== "" ? row.itemImageUrl : "qrc:/Common/Images/Pelko2.png"
            nftName: row ? dataView._text(row.itemName) : ""
            nftID: row && dataView._text(row.itemTokenId) !== "" ? row.itemTokenId : "N/A"
            wt: row && row.walletType !== undefined ? row.walletType : -1
            onNftHovered: (id, name, picture, busy) => dataView.selectNFT(id, name, picture, dataView._nftCat(row), busy)
            onNftClicked: (id, walletType) => dataView._openNft(row ? row.itemTokenId : id, walletType)
        }
    }

    Component {
        id: nftLV
        NFTListView {
            id: nftLVItem
            readonly property var row: model
            objectName: "nftLVItem"
            headersModel: dataView.tableHeaders
            icon: row && dataView._text(row.itemImageUrl) !== "" ? row.itemImageUrl : "qrc:/Common/Images/Pelko2.png"
            nftName: row ? dataView._text(row.itemName) : ""
            nftID: row && dataView._text(row.itemTokenId) !== "" ? row.itemTokenId : "N/A"
            wt: row && row.walletType !== undefined ? row.walletType : -1
            owner: row ? dataView._text(row.itemOwner) : ""
            onNftHovered: (id, name, picture) => dataView.selectNFT(id, name, picture, dataView._nftCat(row), nftLVItem.busy)
            onNftClicked: (id, walletType) => dataView._openNft(row ? row.itemTokenId : id, walletType)
        }
    }
}
