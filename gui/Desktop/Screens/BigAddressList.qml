import QtQuick
import com.quennic.tessaro 1.0

// Every wallet of the selected currency, hidden ones too, as a table that
// sorts by its column captions and searches addresses and names. The
// unlocked window's view "addresses"; the rows are the data view's wallet
// rows, whose renames, erasures and reveals end in the wallet list panel.
Item {
    id: bigAddressList

    property string sortRole: "publicAddress"
    property bool sortAsc: false
    // The wallet list panel, given by the unlocked window; the panel
    // resolves renames chosen here through this list's own proxy.
    property var parentList
    readonly property alias filteredWallets: filteredWallets

    signal viewTransactionsForWalletClicked(string wallet)

    onParentListChanged: {
        if (parentList && parentList.fullList !== undefined)
            parentList.fullList = bigAddressList
    }

    TSSortMultiLayerFilterProxyModel {
        id: filteredWallets
        objectName: "filteredWallets"
        sourceModel: TSWallets
        updatesDisabled: !bigAddressList.visible
        dynamicSortFilter: true
        filterCaseSensitivity: Qt.CaseInsensitive
        sortOrders: [Qt.AscendingOrder]
        sortRoles: []
    }

    function _typeGroup() {
        return {"type": "OR", "filter": [{"walletType": Globals.selectedWalletType}]}
    }

    // Writes a wallet's new name at a row of this table; the panel has shown
    // and recorded the device-action alert, and its handler takes the answer.
    // False, writing nothing, when the row no longer holds the wallet of
    // `expectedAddress` (when one is named).
    function setUserData(index, value, expectedAddress) {
        if (expectedAddress !== undefined && expectedAddress !== null
                && (index < 0 || index >= filteredWallets.rowCount()
                    || String(filteredWallets.dataFromRow(index, "publicAddress")) !== String(expectedAddress)))
            return false
        filteredWallets.setDataInRow(index, "userData", value)
        return true
    }

    function sortDataBy(what) {
        const roles = {"sortByDescription": "userData", "sortByAddress": "publicAddress",
                       "sortByAmount": "fullAmount", "sortByAmountFiat": "fullFiat"}
        const role = roles[what]
        if (role !== undefined) {
            if (bigAddressList.sortRole === role)
                bigAddressList.sortAsc = !bigAddressList.sortAsc
            else
                bigAddressList.sortRole = role
        }
        filteredWallets.sortRoles = [bigAddressList.sortRole]
    }

    function _search(query) {
        // An address pasted with its prefix, in either letter case, is still
        // found: the wallet model keeps EVM addresses without it.
        let text = query === undefined || query === null ? "" : String(query)
        if (/^0x/i.test(text))
            text = text.substring(2)
        const filter = [_typeGroup()]
        if (text !== "")
            filter.push({"type": "OR", "filter": [{"publicAddress": text}, {"displayName": text}, {"userData": text}]})
        filteredWallets.multiFilter = {"type": "AND", "filter": filter}
        filteredWallets.sortRoles = ["publicAddress", "userData"]
    }

    onSortAscChanged: filteredWallets.sortOrders = [sortAsc ? Qt.AscendingOrder : Qt.DescendingOrder]
    onVisibleChanged: filteredWallets.multiFilter = {"type": "AND", "filter": [_typeGroup()]}
    Component.onCompleted: filteredWallets.multiFilter = {"type": "AND", "filter": [_typeGroup()]}

    Column {
        id: titleBlock
        objectName: "titleBlock"
        anchors.top: parent.top
        anchors.topMargin: 40
        anchors.left: parent.left
        spacing: 10

        Row {
            height: 40
            spacing: 5

            Image {
                objectName: "walletsIcon"
                anchors.verticalCenter: parent.verticalCenter
                source: "image://icons/wallets#" + String(Colors.white)
                sourceSize.width: 40 * Globals.pixelScaleFactor
                sourceSize.height: 40 * Globals.pixelScaleFactor
            }

            MonteText {
                objectName: "title"
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Wallets")
                color: Colors.white
                pixelSize: 40
            }
        }

        Row {
            spacing: 10

            MonteText {
                objectName: "typeLabel"
                text: qsTr("Selected wallet type") + ":"
                color: Colors.white
                pixelSize: 15
            }

            MonteText {
                id: typeName
                objectName: "typeName"
                // The selected name is kept filtered for rich text; shown
                // here as written.
                text: Globals.unfilterHTMLUserInput(Globals.selectedWalletName)
                textFormat: Text.PlainText
                color: Colors.highlightText
                pixelSize: 15

                MakeClickable {
                    objectName: "typeNameArea"
                    onClicked: Globals.switchView("wallets")
                }
            }
        }
    }

    TSSearch {
        id: search
        objectName: "search"
        anchors.top: titleBlock.bottom
        anchors.topMargin: 30
        anchors.left: parent.left
        width: parent.width - 15
        height: 33
        placeholder: qsTr("Type here to search wallets...")
        onSearchQuery: (query) => bigAddressList._search(query)
    }

    // The columns in the order the wallet rows take their cell widths from;
    // filled once made, so that the captions are translated.
    ListModel {
        id: headerModel
        objectName: "headerModel"
        Component.onCompleted: {
            const left = Text.AlignLeft, right = Text.AlignRight
            append({name: "Icon", translation: "", tableSize: 20, sort: "sortBySecured", cellAlign: left})
            append({name: "Address", translation: qsTr("Address"), tableSize: 310, sort: "sortByAddress", cellAlign: left})
            append({name: "Description", translation: qsTr("Wallet name"), tableSize: 200, sort: "sortByDescription", cellAlign: left})
            append({name: "Staked", translation: qsTr("More"), tableSize: 150, sort: "sortByStake", cellAlign: left})
            append({name: "Amount", translation: qsTr("Amount"), tableSize: 150, sort: "sortByAmount", cellAlign: right})
            append({name: "AmountFiat", translation: qsTr("Amount fiat"), tableSize: 120, sort: "sortByAmountFiat",
                    cellAlign: right})
            append({name: "additional", translation: qsTr("Actions"), tableSize: 400, sort: "", cellAlign: right})
        }
    }

    TSDataView {
        id: dataView
        objectName: "dataView"
        anchors.top: search.bottom
        anchors.topMargin: 20
        anchors.left: parent.left
        width: parent.width
        height: parent.height
        windowType: TSDataView.DisplayWindowType.TSListView
        delegateType: TSDataView.UseDelegateType.WalletsListView
        inputModel: filteredWallets
        tableHeaders: headerModel
        onSortSignal: (sort, asc) => bigAddressList.sortDataBy(sort)
    }
}
