import QtQuick
import QtQuick.Controls
import com.quennic.tessaro 1.0

// The stake pools of the selected Cardano currency: a search field, the
// "Status" and "Saturation" filters, five sortable columns and a row per
// pool that opens the pool's details for the wallet the screen was opened
// for (the wallet menu's "Delegate"), or for a wallet still to be chosen.
Item {
    id: root

    property string sortBy: "null"
    property var sortRole: Globals.selectedCurencyStakePoolData
                           ? Globals.selectedCurencyStakePoolData.roleForName("saturationLevel") : 0
    property bool sortAsc: false
    property string selectedWallet: ""
    property string selectedWalletDesc: ""
    property bool isWalletSelected: Globals.isWalletSelected
    property string delegatingAction: "delegating"
    // Column widths as fractions of the screen's width; header and rows
    // read the same entry. The fixed cost's holds a cost of five digits
    // with its six places and the ticker where the screen is narrowest (a
    // window 1920 wide with both side panels open); a name's line has room
    // for some fifty letters there.
    // The columns' shares of the list's width, for the header and each row:
    // "SATURATION" at the text zoom of 1.5 needs a ninth of a laptop's list,
    // and in 0.08 it ran into "MARGIN" ("MARGINSATURATION").
    property var sizes: [{name: "id", size: 0.30}, {name: "name", size: 0.29}, {name: "cost", size: 0.11},
                         {name: "margin", size: 0.10}, {name: "saturation", size: 0.12}]
    property alias filter_showAttive: activeCheckbox.checked
    property alias filter_showRetired: retiredCheckbox.checked
    property alias filter_showToBeRetired: toBeRetiredCheckbox.checked
    property alias filter_showEmptyPools: emptyPoolsCheckbox.checked
    property alias filter_showSaturatedPools: showSaturatedCheckbox.checked
    property var curEpoch: Globals.selectedCurencyStakePoolEpoch

    // The boxes' first states build no filter.
    property bool _ready: false
    Component.onCompleted: _ready = true

    onFilter_showAttiveChanged: boxChanged()
    onFilter_showRetiredChanged: boxChanged()
    onFilter_showToBeRetiredChanged: boxChanged()
    onFilter_showEmptyPoolsChanged: boxChanged()
    onFilter_showSaturatedPoolsChanged: boxChanged()

    // A box rebuilds the filter with what the search field shows, so the
    // list never hides a search the field still displays.
    function boxChanged() {
        if (_ready)
            onAnyFilterParameterChanged(withoutHexPrefix(srch.value))
    }

    // A pool id or hash pasted with the "0x" an explorer writes.
    function withoutHexPrefix(text) {
        const s = text === undefined || text === null ? "" : String(text)
        return s.indexOf("0x") === 0 ? s.substring(2) : s
    }

    function onAnyFilterParameterChanged(query) {
        const statuses = []
        const search = []
        const stake = []
        const saturation = []
        const hasEpoch = curEpoch !== null && curEpoch !== undefined
        if (filter_showAttive)
            statuses.push({retirementAnnounced: 0})
        if (filter_showRetired && hasEpoch)
            statuses.push({type: "AND", filter: [{retirementEffective: "<=" + String(curEpoch)},
                                                 {retirementEffective: "!=0"}]})
        if (filter_showToBeRetired && hasEpoch)
            statuses.push({retirementEffective: ">" + String(curEpoch)})
        if (!filter_showAttive && !filter_showRetired && !filter_showToBeRetired) {
            search.push({hash: "NO FILTER DEFINED"})
        } else {
            const parts = (query === undefined || query === null ? "" : String(query)).split("|")
            for (let i = 0; i < parts.length; ++i)
                search.push({id: parts[i]}, {name: parts[i]}, {hash: parts[i]}, {description: parts[i]})
        }
        if (!filter_showEmptyPools)
            stake.push({activeStake: "!=0"})
        if (!filter_showSaturatedPools)
            saturation.push({saturationLevel: "<=100000"})
        if (statuses.length === 0)
            statuses.push({retirementEffective: undefined})
        if (stake.length === 0)
            stake.push({activeStake: undefined})
        if (saturation.length === 0)
            saturation.push({saturationLevel: undefined})
        filteredStakePools.multiFilter = {type: "AND", filter: [{type: "OR", filter: search},
                                                                {type: "OR", filter: stake},
                                                                {type: "OR", filter: statuses},
                                                                {type: "OR", filter: saturation}]}
    }

    // The header's click: the cell's own arrow and the list's direction
    // flip; the cell becomes the sort column. Without a pool model there is
    // no role to look up, and the role stays.
    function sortClicked(cell, key, roleName) {
        cell.asc = !cell.asc
        sortAsc = !sortAsc
        sortBy = key
        if (Globals.selectedCurencyStakePoolData)
            sortRole = Globals.selectedCurencyStakePoolData.roleForName(roleName)
    }

    // Thousandths of a percent as a percentage with two places.
    function percentText(value) {
        return (Number(value) / 1000).toFixed(2) + " %"
    }

    // The colour of a saturation's warning, by the whole percent (cut, not
    // rounded): yellow past 90, red from 100, none below.
    function saturationWarning(value) {
        const percent = (Number(value) / 1000) | 0
        if (percent <= 90)
            return null
        if (percent >= 100)
            return Colors.red
        return Colors.yellow
    }

    // A row's click: the pool's details for the wallet chosen, at this
    // moment.
    function showDetails(pool) {
        Globals.popupGeneric("stakePoolDetails", {
            query: {
                walletAddress: selectedWallet,
                walletDesc: selectedWalletDesc,
                name: pool.name,
                hash: pool.hash,
                id: pool.id,
                description: pool.description,
                ticker: pool.ticker,
                fixedCost: pool.fixedCost,
                margin: pool.margin,
                pledge: pool.pledge,
                retirementAnnounced: pool.retirementAnnounced,
                retirementEffective: pool.retirementEffective,
                activeStake: pool.activeStake,
                saturationLevel: pool.saturationLevel,
                showDelaegateButton: true,
                retirementAnnouncedTime: pool.retirementAnnouncedTime,
                retirementEffectiveTime: pool.retirementEffectiveTime,
                isWalletSelected: isWalletSelected,
                delegatingAction: delegatingAction
            },
            contextualHelpUrl: MakerConfig.cardanoStakingPage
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
                    source: "image://icons/staking#" + String(Colors.blue)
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
                    text: qsTr("Stake Pools")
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
            sourceModel: Globals.selectedCurencyStakePoolData ? Globals.selectedCurencyStakePoolData : null
            updatesDisabled: !root.visible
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
            width: item1.width - 30 - statusesEnabled.width - typesEnabled.width - 20
            placeholder: qsTr("Type here to search stake pools...")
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
                id: retiredCheckbox
                objectName: "retiredCheckbox"
                text: qsTr("Retired")
                checked: true
            }
            MoreButtonMenuCheckbox {
                id: toBeRetiredCheckbox
                objectName: "toBeRetiredCheckbox"
                text: qsTr("Retiring")
                checked: true
            }
            MoreButtonMenuCheckbox {
                id: activeCheckbox
                objectName: "activeCheckbox"
                text: qsTr("Active")
                checked: true
            }
        }

        MorePopupButton {
            id: typesEnabled
            objectName: "saturationMenu"
            anchors.left: statusesEnabled.right
            anchors.leftMargin: 10
            anchors.top: srch.top
            btnText: qsTr("Saturation")
            opensUp: false
            opensLeft: true

            MoreButtonMenuCheckbox {
                id: emptyPoolsCheckbox
                objectName: "emptyPoolsCheckbox"
                text: qsTr("Show empty pools")
                checked: true
            }
            MoreButtonMenuCheckbox {
                id: showSaturatedCheckbox
                objectName: "showSaturatedCheckbox"
                text: qsTr("Show saturated pools")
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

            Row {
                spacing: 10
                height: parent.height

                Repeater {
                    model: [
                        {id: "typeItem", title: qsTr("ID/HASH"), key: "id", role: "id", align: Text.AlignLeft},
                        {id: "amountItem", title: qsTr("NAME/DESC."), key: "name", role: "name", align: Text.AlignLeft},
                        {id: "fromItem", title: qsTr("FIXED COST"), key: "cost", role: "fixedCost", align: Text.AlignRight},
                        {id: "toItem", title: qsTr("MARGIN"), key: "margin", role: "margin", align: Text.AlignRight},
                        {id: "hashItem", title: qsTr("SATURATION"), key: "saturationLevel", role: "saturationLevel",
                         align: Text.AlignRight}
                    ]

                    delegate: TSTableHeaderItem {
                        id: cell
                        required property var modelData
                        required property int index
                        objectName: modelData.id
                        title: modelData.title
                        textAlign: modelData.align
                        asc: false
                        active: root.sortBy === modelData.key
                        width: root.sizes[index].size * root.width
                        height: headerArea.height
                        onClicked: root.sortClicked(cell, modelData.key, modelData.role)
                    }
                }
            }
        }

        ListView {
            id: stakePoolsView
            objectName: "stakePoolsView"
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

            delegate: BigStakePoolRow {
                id: poolRow
                screen: root
                saturationWarning: root.saturationWarning(poolRow.saturationLevel)
            }
        }
    }
}
