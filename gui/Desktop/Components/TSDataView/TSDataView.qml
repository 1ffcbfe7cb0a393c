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
            return { text: "N/A", icon: "", color: Colors.disabled, known: false }
        if (value === undefined || value === null || value === "" || Number(value) === 0)
            return { text: "N/A", icon: "minus", color: Colors.disabled, known: true }
        const p = Number(value).toFixed(1)
        if (Number(p) > 0)
            return { text: "+" + p + "%", icon: "down", color: Colors.green, known: true }
        if (Number(p) < 0)
            return { text: p + "%", icon: "up", color: Colors.red, known: true }
        return { text: p + "%", icon: "minus", color: Colors.disabled, known: true }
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

                populate: Transition {
                    NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 1000 }
                }

                delegate: Item {
                    id: cell
                    required property var model
                    required property int index
                    property var itemModel: model
                    property var izberi: dataView.izberi
                    width: gridview.cellWidth
                    height: gridview.cellHeight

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
    Component { id: wallletDelegate; Item { objectName: "walletPending" } }
    Component { id: walletList; Item { objectName: "walletPending" } }
    Component { id: nftDelegate; Item { objectName: "nftPending" } }
    Component { id: nftLV; Item { objectName: "nftPending" } }
}
