import QtQuick
import QtQuick.Controls
import com.quennic.tessaro 1.0

// The delegated representatives of the selected currency: a search by ID
// or name, the "Active" filter, three sortable columns and a row per DRep
// that opens its details, offering the vote delegation when the screen was
// opened for a wallet (the wallet menu's "Delegate to DRep").
Item {
    id: root

    property string sortBy: "null"
    property var sortRole: Globals.selectedCurencydRepsData
                           ? Globals.selectedCurencydRepsData.roleForName("givenName") : 0
    property bool sortAsc: false
    property alias filter_showAttive: activeCheckbox.checked
    property string selectedWallet: ""
    property string selectedpublicAddress: ""
    property bool enableVoting: false

    // The box's first state builds no filter.
    property bool _ready: false
    Component.onCompleted: _ready = true

    // A change of "Active" keeps the search the field still shows.
    onFilter_showAttiveChanged: {
        if (_ready)
            onAnyFilterParameterChanged(withoutHexPrefix(srch.value))
    }

    // Shown again: the field empties itself and reports that later; the
    // list follows the boxes at once.
    onVisibleChanged: {
        if (visible)
            onAnyFilterParameterChanged()
    }

    // A DRep's id pasted with the "0x" an explorer writes.
    function withoutHexPrefix(text) {
        const s = text === undefined || text === null ? "" : String(text)
        return s.indexOf("0x") === 0 ? s.substring(2) : s
    }

    function onAnyFilterParameterChanged(query) {
        const statuses = []
        if (filter_showAttive)
            statuses.push({active: "true"})
        if (statuses.length === 0)
            statuses.push({active: undefined})
        const text = query === undefined || query === null ? undefined : String(query)
        filteredStakePools.multiFilter = {type: "AND", filter: [
            {type: "OR", filter: [{givenName: text}, {id: text}]},
            {type: "OR", filter: statuses}]}
    }

    function sortClicked(cell, key) {
        cell.asc = !cell.asc
        sortAsc = !sortAsc
        sortBy = key
        if (Globals.selectedCurencydRepsData)
            sortRole = Globals.selectedCurencydRepsData.roleForName(key)
    }

    // A row's click: the DRep's details, with the wallet the screen was
    // opened for at this moment.
    function showDetails(rep) {
        Globals.popupGeneric("dReps", {
            query: {
                reason: "Delegating",
                delegating: true,
                walletAddress: selectedpublicAddress,
                destinationAddress: selectedpublicAddress,
                queryAddress: selectedpublicAddress,
                delegatingAction: "dRep",
                id: rep.id,
                paymentAddress: rep.paymentAddress,
                givenName: rep.givenName,
                objectives: rep.objectives,
                motivations: rep.motivations,
                qualifications: rep.qualifications,
                imageUrl: rep.imageUrl,
                deposit: rep.deposit,
                power: rep.power,
                active: rep.active,
                delegatedRepresentative: rep.delegatedRepresentative,
                enableVoting: enableVoting
            },
            queryAddress: selectedpublicAddress,
            queryDisplayAddress: selectedWallet
        })
    }

    Item {
        id: item1
        anchors.fill: parent
        anchors.topMargin: 40

        Column {
            id: upper

            Item {
                width: parent.width
                height: 40

                Image {
                    id: drep
                    objectName: "titleIcon"
                    anchors.verticalCenter: parent.verticalCenter
                    source: "image://icons/dreps#" + String(Colors.yellow)
                    sourceSize.width: Math.trunc(40 * Globals.pixelScaleFactor)
                    sourceSize.height: Math.trunc(40 * Globals.pixelScaleFactor)
                    layer.enabled: visible
                    clip: true
                }

                MonteText {
                    id: welcome
                    objectName: "title"
                    anchors.left: drep.right
                    anchors.leftMargin: 5
                    anchors.verticalCenter: parent.verticalCenter
                    pixelSize: 40
                    color: Colors.white
                    text: qsTr("Delegated Representatives (DReps)")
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
                    objectName: "walletTypeName"
                    pixelSize: 15
                    color: Colors.highlightText
                    text: Globals.selectedWalletParentWalletName

                    MakeClickable {
                        objectName: "walletTypeArea"
                        onClicked: Globals.switchView("wallets")
                    }
                }
            }
        }

        TSSortMultiLayerFilterProxyModel {
            id: filteredStakePools
            objectName: "filteredStakePools"
            sourceModel: Globals.selectedCurencydRepsData ? Globals.selectedCurencydRepsData : null
            updatesDisabled: !root.visible
            filterCaseSensitivity: Qt.CaseInsensitive
            sortAscending: root.sortAsc
            dynamicSortFilter: true
            sortRole: Number(root.sortRole)
        }

        TSSearch {
            id: srch
            objectName: "search"
            anchors.left: parent.left
            anchors.top: upper.bottom
            anchors.topMargin: 30
            height: 33
            width: item1.width - statusesEnabled.width - 50
            placeholder: qsTr("Type here to search ID or name...")
            onSearchQuery: function (query) { root.onAnyFilterParameterChanged(root.withoutHexPrefix(query)) }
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
                id: activeCheckbox
                objectName: "activeCheckbox"
                text: qsTr("Active")
                checked: true
            }
        }

        Item {
            id: headerArea
            objectName: "headerArea"
            anchors.top: srch.bottom
            anchors.topMargin: 25
            anchors.left: parent.left
            anchors.leftMargin: 25
            anchors.right: parent.right
            anchors.rightMargin: 25
            height: 38

            TSTableHeaderItem {
                id: typeItem
                objectName: "typeItem"
                anchors.left: parent.left
                width: headerArea.width / 2 - 30
                height: parent.height
                title: qsTr("ID/Name")
                textAlign: Text.AlignLeft
                asc: false
                active: root.sortBy === "id"
                onClicked: root.sortClicked(typeItem, "id")
            }

            TSTableHeaderItem {
                id: fromItem
                objectName: "fromItem"
                anchors.left: typeItem.right
                anchors.leftMargin: 10
                width: headerArea.width / 2 - 30
                height: parent.height
                title: qsTr("Power")
                textAlign: Text.AlignLeft
                asc: false
                active: root.sortBy === "power"
                onClicked: root.sortClicked(fromItem, "power")
            }

            TSTableHeaderItem {
                id: toItem
                objectName: "toItem"
                anchors.right: parent.right
                anchors.rightMargin: 10
                width: 30
                height: parent.height
                title: qsTr("Active")
                textAlign: Text.AlignRight
                asc: false
                active: root.sortBy === "active"
                onClicked: root.sortClicked(toItem, "active")
            }
        }

        ListView {
            id: stakePoolsView
            objectName: "dRepsView"
            anchors.top: headerArea.bottom
            width: item1.width - 15
            height: item1.height - y
            cacheBuffer: 360
            clip: true
            spacing: 5
            z: -1
            currentIndex: -1
            model: filteredStakePools
            ScrollBar.vertical: TSScrollBar {}

            delegate: DRepsRow {
                screen: root
                cellWidth: headerArea.width / 2 - 30
            }
        }
    }
}
