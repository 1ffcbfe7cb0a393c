import QtQuick
import QtQuick.Controls
import com.quennic.tessaro 1.0
import com.quennic.tessaro.media 1.0
import "TransactionRules.js" as Rules

// The full transaction screen: the selected wallet type's history as a
// sortable table of seven columns, with a search field, status and type
// filters and the export of the listed rows to a CSV file.
Item {
    id: root

    property string sortBy: "null"
    property var sortRole: TSTransactions.roleForName("time")
    property bool sortAsc: false
    // Column widths as shares of a row's room: the screen's width less the
    // scroll bar's 15, the row's margins of 25 and the gaps between the
    // cells; header and rows read the same entry. As fractions of the whole
    // width beside gaps of 10, the cells left a right-aligned fee some 4
    // pixels from the address after it at the width the program gives the
    // list, and cut its fee; the addresses and the hash, cut in their middle
    // anyway, give the amount and the fee their room.
    property var sizes: [{name: "type", size: 0.09}, {name: "amount", size: 0.11}, {name: "fee", size: 0.11},
                         {name: "from", size: 0.20}, {name: "to", size: 0.20}, {name: "hash", size: 0.19},
                         {name: "date", size: 0.10}]
    readonly property real cellGap: 20
    // How much more the rows' 13-pixel texts take than at the zoom of 1
    // (above 1 the small texts grow faster than the zoom), while the table
    // keeps the screen's width.
    readonly property real textGrowth: Math.max(1, Globals.textPixelSize(13) / 13)
    // The cells whose text is cut in its middle on purpose (the addresses
    // and the hash) give the others the room their grown text takes.
    readonly property var _middleCut: ["from", "to", "hash"]
    readonly property real _grownShare: {
        let share = 0
        for (const cell of sizes)
            if (_middleCut.indexOf(cell.name) < 0)
                share += cell.size
        return share
    }

    function cellWidth(index) {
        const cell = sizes[index]
        const grown = Math.min(textGrowth, 0.8 / _grownShare)
        const share = _middleCut.indexOf(cell.name) < 0 ? cell.size * grown
                                                         : cell.size * (1 - _grownShare * grown) / (1 - _grownShare)
        return share * (width - 15 - 2 * 25 - (sizes.length - 1) * cellGap)
    }
    // The exchange desk a held exchange's notice offers to write to.
    property string exchangeEmail: MakerConfig.exchangeKycMailbox

    readonly property var rulesEnv: ({full: true, colors: Colors, globals: Globals, app: TSApplication,
                                      cardanoBaseType: TSInfo.BT_cardano})

    function colorByType(rejected, transactionDirection, transactionType, exchangeInfo, isSymbol) {
        return Rules.colorByType(rulesEnv, rejected, transactionDirection, exchangeInfo, isSymbol)
    }
    function iconByType(transactionDirection, transactionType) {
        return Rules.iconByType(rulesEnv, transactionDirection, transactionType)
    }
    function showAmount(transactionType, amtTSV) {
        return Rules.showAmount(rulesEnv, Rules.TD.None, transactionType, amtTSV, undefined, false, false)
    }
    function textByType(status, transactionDirection, transactionType, amtTSV, exchangeInfo, isCardanoToken) {
        return Rules.textByType(rulesEnv, transactionDirection, transactionType, amtTSV, exchangeInfo, !!isCardanoToken)
    }
    function isDelegating(transactionType) { return Rules.isDelegating(transactionType) }
    function isUnregister(transactionType) { return Rules.isUnregister(transactionType) }

    // Fills the search field as if typed: both filters follow.
    function setAddressFilter(addr) {
        srch.changeValueTo(addr)
    }

    // The rows' click: the notice of a held exchange, else the details.
    function showDetails(row) {
        if (Rules.kycRequired(row.exchangeInfo)) {
            Rules.openKycNotice(rulesEnv, row.exchangeInfo, exchangeEmail)
            return
        }
        Globals.popupGeneric("transactionDetails", {query: Rules.detailsQuery(rulesEnv, row, TSFiatCurrencies)})
    }

    // The header's click: the cell's own arrow and the list's direction
    // flip; the cell becomes the sort column.
    function sortClicked(cell, key, roleName) {
        cell.asc = !cell.asc
        sortAsc = !sortAsc
        sortBy = key
        sortRole = TSTransactions.roleForName(roleName)
    }

    // The search parts of a text split at "|", each trimmed, so that a
    // wallet's addresses joined by " | " find its rows.
    function searchParts(text) {
        return String(text).split("|").map(function (part) { return part.trim() })
    }

    // The listed rows as CSV text, in the order shown.
    function exportText() {
        const roles = ["status", "transactionDirection", "transactionType", "exchangeInfo", "from", "to", "amount",
                       "totalFee", "time", "hash", "memo", "tag"]
        const format = function (amount, multiplier) {
            anyCryptoValue.multiplier = multiplier
            anyCryptoValue.number = amount === undefined || amount === null ? Globals.zero.number : amount
            return anyCryptoValue.stringMinFormatted
        }
        let text = Rules.csvHeader(rulesEnv)
        const count = filteredTransactions.rowCount()
        for (let i = 0; i < count; ++i) {
            const row = {}
            for (let r = 0; r < roles.length; ++r)
                row[roles[r]] = filteredTransactions.dataFromRow(i, roles[r])
            text += Rules.csvLine(rulesEnv, row, format)
        }
        anyCryptoValue.multiplier = Globals.selectedWalletMultiplier
        return text
    }

    function exportTo(file) {
        const target = String(file)
        if (!TSApplication.writeToFile(target, exportText())) {
            Globals.popupAlert({titleText: qsTr("Error"),
                                bodyText: qsTr("There was an error writing to ") + Globals.filterHTMLUserInput(target)})
        } else {
            Globals.popupAlert({titleText: qsTr("Success"), bodyText: qsTr("Transaction data was exported succesfully.")})
        }
    }

    onVisibleChanged: {
        if (visible)
            transactionView.onAnyFilterParameterChanged()
    }

    Item {
        id: item1
        anchors.fill: parent
        anchors.topMargin: 40

        property bool disableUpdates: !root.visible

        Connections {
            target: Globals
            function onShowTransactions(id) {
                root.setAddressFilter(id)
            }
        }

        Column {
            id: upper
            width: parent.width

            Item {
                width: parent.width
                height: 40

                Image {
                    id: drep
                    anchors.verticalCenter: parent.verticalCenter
                    source: Rules.iconSource("arrangehorizontal", Colors.white)
                    sourceSize.width: Math.trunc(40 * Globals.pixelScaleFactor)
                    sourceSize.height: Math.trunc(40 * Globals.pixelScaleFactor)
                    layer.enabled: visible
                    clip: true
                }

                MonteText {
                    id: welcome
                    anchors.left: drep.right
                    anchors.leftMargin: 5
                    anchors.verticalCenter: parent.verticalCenter
                    pixelSize: 40
                    color: Colors.white
                    text: qsTr("Transactions")
                }
            }

            Item {
                width: 1
                height: 10
            }

            Row {
                id: line1
                spacing: 10

                MonteText {
                    pixelSize: 15
                    color: Colors.white
                    text: qsTr("Selected wallet type") + ":"
                }

                MonteText {
                    objectName: "walletName"
                    pixelSize: 15
                    color: Colors.highlightText
                    text: Globals.unfilterHTMLUserInput(Globals.selectedWalletName)

                    MakeClickable {
                        onClicked: Globals.switchView("wallets")
                    }
                }
            }
        }

        Rectangle {
            id: noTransactionsBox
            objectName: "noTransactionsBox"
            width: parent.width
            anchors.top: upper.bottom
            anchors.topMargin: 25
            height: noTransactionsMessage.contentHeight + 50
            radius: 20 * Colors.radiusMultiplier
            color: Colors.disabled
            opacity: 0.20
            visible: !Globals.selectedWalletShowsTransactionHistory
        }

        MonteText {
            id: noTransactionsMessage
            z: 5
            anchors.top: noTransactionsBox.top
            anchors.bottom: noTransactionsBox.bottom
            anchors.horizontalCenter: noTransactionsBox.horizontalCenter
            width: noTransactionsBox.width / 1.5
            pixelSize: 18
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            textFormat: Text.RichText
            color: Colors.white
            visible: noTransactionsBox.visible
            text: qsTr("No transactions can be displayed for this wallet type, but sending, receiving, and balances are still available. %1")
                  .arg("<a href=\"" + MakerConfig.noTransactionsHelpPage + "\"><font color=\"" + String(Colors.white)
                       + "\">" + qsTr("Click here to learn more.") + "</font></a>")
            onLinkActivated: function (link) { Globals.openLink(link) }
        }

        TSSortMultiLayerFilterProxyModel {
            id: filteredTransactions
            objectName: "filteredTransactions"
            sourceModel: TSTransactions
            updatesDisabled: false
            filterCaseSensitivity: Qt.CaseInsensitive
            sortAscending: root.sortAsc
            dynamicSortFilter: true
            sortRole: root.sortRole
        }

        TSSearch {
            id: srch
            objectName: "search"
            anchors.left: parent.left
            anchors.top: upper.bottom
            anchors.topMargin: 30
            height: 33
            width: item1.width - 60 - statusesEnabled.width - typesEnabled.width - exportButton.width
            placeholder: qsTr("Type here to search transactions...")

            // The search filter, 200 ms after the text stops changing: the
            // wallet type's rows whose sender, recipient or hash matches,
            // whatever the boxes say.
            onSearchQuery: function (query) {
                let text = String(query)
                if (text.indexOf("0x") === 0)
                    text = text.substring(2)
                const entries = []
                const parts = text.indexOf("|") >= 0 ? root.searchParts(text) : [text]
                for (let i = 0; i < parts.length; ++i) {
                    const part = parts[i] === "" ? undefined : parts[i]
                    entries.push({from: part}, {to: part}, {hash: part})
                }
                filteredTransactions.multiFilter = {type: "AND", filter: [
                    {type: "OR", filter: [{walletType: Globals.selectedWalletType}]},
                    {type: "OR", filter: entries}]}
            }
        }

        MorePopupButton {
            id: statusesEnabled
            objectName: "statusMenu"
            anchors.left: srch.right
            anchors.leftMargin: 10
            anchors.top: srch.top
            btnText: qsTr("Status")
            opensUp: false

            MoreButtonMenuCheckbox {
                id: finishedCheckbox
                objectName: "finishedCheckbox"
                text: qsTr("Finished")
                checked: true
            }
            MoreButtonMenuCheckbox {
                id: pendingCheckbox
                objectName: "pendingCheckbox"
                text: qsTr("Pending")
                checked: true
            }
            MoreButtonMenuCheckbox {
                id: rejectedCheckbox
                objectName: "rejectedCheckbox"
                text: qsTr("Rejected")
                checked: true
            }
            MoreButtonMenuCheckbox {
                id: spamCheckbox
                objectName: "spamCheckbox"
                text: qsTr("Spam")
                checked: false
            }
        }

        MorePopupButton {
            id: typesEnabled
            objectName: "typesMenu"
            anchors.left: statusesEnabled.right
            anchors.leftMargin: 10
            anchors.top: statusesEnabled.top
            btnText: qsTr("Types")
            opensUp: false

            MoreButtonMenuCheckbox {
                id: sentCheckbox
                objectName: "sentCheckbox"
                text: qsTr("Sent")
                checked: true
            }
            MoreButtonMenuCheckbox {
                id: receivedCheckbox
                objectName: "receivedCheckbox"
                text: qsTr("Received")
                checked: true
            }
            MoreButtonMenuCheckbox {
                id: networkActionCheckbox
                objectName: "networkActionCheckbox"
                text: qsTr("Network action")
                checked: true
            }
        }

        TSButtonNew {
            id: exportButton
            objectName: "exportButton"
            anchors.left: typesEnabled.right
            anchors.leftMargin: 10
            anchors.top: typesEnabled.top
            title: qsTr("Export")
            icon: ""
            onButtonClicked: exportDialog.open()

            TSValueCrypto {
                id: anyCryptoValue
            }

            TSQuickFileDialog {
                id: exportDialog
                objectName: "exportDialog"
                title: qsTr("Select a file to export to")
                textZoom: Globals.pixelScaleFactor
                defaultSuffix: "csv"
                nameFilters: ["Comma separated values files (*.csv)", "All files (*)"]
                fileMode: TSQuickFileDialog.SaveFile
                visible: false
                onAccepted: {
                    root.exportTo(chosenFile)
                    selectedFile = ""
                }
                onRejected: Globals.popupAlert({titleText: qsTr("Cancelled"),
                                                bodyText: qsTr("Export of transaction data was cancelled.")})
            }
        }

        BigTransactionsHeader {
            id: headerArea
            objectName: "headerArea"
            anchors.top: srch.bottom
            anchors.topMargin: 35
            anchors.left: parent.left
            anchors.leftMargin: 25
            anchors.right: parent.right
            anchors.rightMargin: 25
            screen: root
        }

        ListView {
            id: transactionView
            objectName: "transactionView"
            width: item1.width - 15
            anchors.top: headerArea.bottom
            anchors.bottom: parent.bottom
            cacheBuffer: 360
            clip: true
            spacing: 5
            z: -1
            currentIndex: -1
            model: filteredTransactions
            ScrollBar.vertical: TSScrollBar {}

            property alias filter_searchField: srch.value
            property alias filter_showSent: sentCheckbox.checked
            property alias filter_showReceived: receivedCheckbox.checked
            property alias filter_networkActionCheckbox: networkActionCheckbox.checked
            property alias filter_showFinished: finishedCheckbox.checked
            property alias filter_showPending: pendingCheckbox.checked
            property alias filter_showRejected: rejectedCheckbox.checked
            property alias filter_showSpam: spamCheckbox.checked
            // The first values of the boxes set no filter.
            property bool ready: false

            onFilter_searchFieldChanged: onAnyFilterParameterChanged()
            onFilter_showSentChanged: onAnyFilterParameterChanged()
            onFilter_showReceivedChanged: onAnyFilterParameterChanged()
            onFilter_networkActionCheckboxChanged: onAnyFilterParameterChanged()
            onFilter_showFinishedChanged: onAnyFilterParameterChanged()
            onFilter_showPendingChanged: onAnyFilterParameterChanged()
            onFilter_showRejectedChanged: onAnyFilterParameterChanged()
            onFilter_showSpamChanged: onAnyFilterParameterChanged()
            Component.onCompleted: ready = true

            // The combined filter: the boxes' choices and the search text
            // in sender, recipient and description.
            function onAnyFilterParameterChanged() {
                if (!ready)
                    return
                const types = []
                if (filter_showSent)
                    types.push({transactionDirection: TSInfo.TD_Sent})
                if (filter_showReceived)
                    types.push({transactionDirection: TSInfo.TD_Received})
                if (filter_networkActionCheckbox)
                    types.push({transactionDirection: TSInfo.TD_Network})
                const spam = filter_showSpam ? [{tag: "spam"}, {tag: "ok"}, {tag: ""}] : [{tag: "!=spam"}]
                const statuses = []
                if (filter_showFinished)
                    statuses.push({status: TSInfo.TS_Finished})
                if (filter_showPending)
                    statuses.push({status: TSInfo.TS_Pending})
                if (filter_showRejected)
                    statuses.push({status: TSInfo.TS_Rejected})
                const search = []
                const parts = root.searchParts(srch.value)
                for (let i = 0; i < parts.length; ++i)
                    search.push({to: parts[i]}, {from: parts[i]}, {description: parts[i]})
                let filter = {type: "AND", filter: [{walletType: Globals.selectedWalletType},
                                                    {type: "OR", filter: search}, {type: "OR", filter: types},
                                                    {type: "OR", filter: statuses}, {type: "OR", filter: spam}]}
                if (statuses.length === 0 || types.length === 0)
                    filter = {type: "AND", filter: [{walletType: -1}]}
                filteredTransactions.multiFilter = filter
            }

            delegate: BigTransactionsRow {
                screen: root
            }
        }

        MonteText {
            id: trxProvider
            objectName: "providerLine"
            z: 5
            anchors.right: transactionView.right
            anchors.rightMargin: 5
            anchors.top: transactionView.bottom
            anchors.topMargin: 5
            // 13 pixels, as the table's text, in the lists' fee grey: 10
            // pixels of the darker grey at half its strength were drawn 7
            // high by the smallest window, at some 1.9 to 1 on the screen.
            pixelSize: 13
            color: Colors.transactionFeeText
            text: {
                const info = TSTransactions.sourceInfo
                const key = String(Globals.selectedWalletType)
                return info && info[key] !== undefined ? qsTr("Transactions list provided by %1").arg(info[key]) : ""
            }
        }
    }
}
