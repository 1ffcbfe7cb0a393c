import QtQuick
import QtQuick.Controls
import com.quennic.tessaro 1.0

// The show/hide page: one switch per currency, token and custom network,
// in sections by group, narrowed by a search on the name. A switch takes
// effect at once for the whole program. Each time the page shows, what
// another screen left pending is dropped and the list is made anew, so the
// switches show the model as it is.
//
// Names are the user's and the chain's: the switches' labels are plain
// text.
Item {
    id: root

    anchors.fill: parent

    function onAnyFilterParameterChanged(query) {
        filteredCurrencies.multiFilter = {"name": query === "" ? undefined : query}
    }

    function sectionTitle(section) {
        const titles = [
            qsTr("Core Currencies"), qsTr("Core Ethereum Tokens"), qsTr("Ethereum Custom Tokens"),
            qsTr("Ethereum Test Custom Tokens"), qsTr("Polygon Custom Tokens"), qsTr("Polygon Test Custom Tokens"),
            qsTr("BNB Smart Chain Custom Tokens"), qsTr("BNB Smart Chain Test Custom Tokens"),
            qsTr("Huobi Custom Tokens"), qsTr("Huobi Test Custom Tokens"), qsTr("Fantom Custom Tokens"),
            qsTr("Fantom Test Custom Tokens"), qsTr("Cronos Custom Tokens"), qsTr("Cronos Test Custom Tokens"),
            qsTr("Avalanche C-Chain Custom Tokens"), qsTr("Avalanche C-Chain Test Custom Tokens"),
            qsTr("BNB Beacon Chain Custom Tokens"), qsTr("BNB Beacon Chain Test Custom Tokens"),
            qsTr("Cardano Custom Tokens"), qsTr("Cardano Test Custom Tokens"), qsTr("Solana Custom Tokens"),
            qsTr("Solana Test Custom Tokens"), qsTr("Velas Custom Tokens"), qsTr("Velas Test Custom Tokens"),
            qsTr("Velas Native Custom Tokens"), qsTr("Velas Native Test Custom Tokens"),
            qsTr("Tron Custom Tokens"), qsTr("Tron Test Custom Tokens"), qsTr("Custom Networks"),
            qsTr("Custom Networks Tokens")
        ]
        const text = String(section)
        const value = Number(text)
        if (text !== "" && Number.isInteger(value) && value >= TSInfo.WG_Base && value <= TSInfo.WG_CustomNetworkCustom)
            return titles[value - TSInfo.WG_Base]
        return "UNKNOWN (" + text + ")"
    }

    onVisibleChanged: {
        if (!visible)
            return
        TSCurrencies.resetNewEnabled()
        searchField.forceFocus()
    }

    TSSearch {
        id: searchField
        objectName: "searchField"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 20
        height: 35
        placeholder: qsTr("Type here to search currencies...")
        onSearchQuery: function (query) { searchDebouncer.input() }
    }

    Debounce {
        id: searchDebouncer
        objectName: "searchDebouncer"
        interval: 350
        onOutput: root.onAnyFilterParameterChanged(searchField.value)
    }

    Item {
        id: currencyList
        objectName: "currencyList"
        anchors.top: searchField.bottom
        anchors.topMargin: 25
        anchors.horizontalCenter: parent.horizontalCenter
        height: root.height - searchField.height - 60
        width: root.width * 0.95

        Item {
            objectName: "listHolder"
            anchors.fill: parent
            anchors.margins: 2.5

            // The rows are made anew each time the page shows or hides, so
            // every switch is built on the model as it stands.
            onVisibleChanged: {
                list.model = empty
                list.model = filteredCurrencies
            }

            ListModel {
                id: empty
            }

            TSSortMultiFilterProxyModel {
                id: filteredCurrencies
                objectName: "filteredCurrencies"
                sourceModel: TSCurrencies
                sortRole: TSCurrencies.roleForName("groupName")
                sortOrders: [Qt.AscendingOrder]
                updatesDisabled: !root.visible
                filterCaseSensitivity: Qt.CaseInsensitive
            }

            ListView {
                id: list
                objectName: "list"
                anchors.fill: parent
                clip: true
                model: filteredCurrencies
                ScrollBar.vertical: TSScrollBar {}
                section.property: "group"
                section.delegate: Item {
                    id: delSection
                    objectName: "delSection"

                    required property string section

                    width: list.width
                    height: 45

                    MonteText {
                        id: delegateText
                        objectName: "delegateText"
                        anchors.left: parent.left
                        anchors.verticalCenter: parent.verticalCenter
                        pixelSize: 14
                        color: Colors.network
                        textFormat: Text.PlainText
                        text: root.sectionTitle(delSection.section)
                    }

                    Rectangle {
                        anchors.top: delegateText.bottom
                        anchors.left: parent.left
                        width: list.width - 20
                        height: 1
                        color: Colors.graphLine
                    }
                }

                delegate: Item {
                    id: del
                    objectName: "del"

                    required property int index
                    required property string parentName
                    required property string name
                    required property int parentType
                    required property int type
                    required property bool newEnabled
                    required property int group

                    width: list.width
                    height: 38

                    Item {
                        id: rowArea
                        width: del.width
                        height: 20

                        CustomCheckbox {
                            id: elementCheckbox
                            objectName: "elementCheckbox"

                            property int curIdx: TSCurrencies.indexOf("type", del.parentType)

                            height: 20
                            labelSize: 16
                            maxWidth: rowArea.width
                            label: del.group === TSInfo.WG_CustomNetworkCustom || del.group === TSInfo.WG_CustomNetwork
                                   ? del.name + " (" + del.parentName + " Network)" : del.name
                            checked: del.newEnabled
                            enabled: !TSCurrencies.dataFromRow(curIdx, "childrenNewEnabled") || del.type !== del.parentType
                            disabledTooltip: qsTr("You must disable %1 tokens first!").arg(del.parentName)
                            onCheckedChanged: {
                                const originalIdx = TSCurrencies.indexOf("type", del.type)
                                // A state that came from the model is the
                                // model's already; writing it back would
                                // only come round again.
                                if (originalIdx >= 0 && TSCurrencies.dataFromRow(originalIdx, "newEnabled") === checked)
                                    return
                                TSCurrencies.setData(TSCurrencies.index(originalIdx, 0), checked,
                                                     TSCurrencies.roleForName("newEnabled"))
                                TSCurrencies.applyNewEnabled()
                            }
                        }

                        MakeClickable {
                            id: ma
                            objectName: "ma"
                            target: rowArea
                            cursorShape: !elementCheckbox.enabled ? Qt.ForbiddenCursor : Qt.PointingHandCursor
                            onClicked: {
                                if (elementCheckbox.enabled)
                                    elementCheckbox.checked = !elementCheckbox.checked
                            }
                        }

                        TSTooltip {
                            objectName: "disabledTip"
                            z: 200
                            anchorTo: elementCheckbox
                            direction: rightDirection
                            context: elementCheckbox.disabledTooltip
                            showCondition: ma.containsMouse && !elementCheckbox.enabled && context !== ""
                        }
                    }
                }
            }
        }
    }
}
