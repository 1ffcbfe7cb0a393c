import QtQuick
import com.quennic.tessaro 1.0

// The column header of the full transaction screen: seven sortable cells,
// as wide as the screen's row cells. A click makes its cell the sort
// column and flips the list's direction and the cell's own arrow.
Item {
    id: headerArea

    // The screen: its sizes and sort state.
    property Item screen

    height: 38

    Row {
        spacing: headerArea.screen.cellGap
        height: parent.height

        Repeater {
            model: [
                {id: "typeItem", title: qsTr("TYPE"), key: "type", role: "transactionType", align: Text.AlignLeft},
                {id: "amountItem", title: qsTr("AMOUNT"), key: "amount", role: "amount", align: Text.AlignRight},
                {id: "feeItem", title: qsTr("FEE"), key: "fee", role: "fee", align: Text.AlignRight},
                {id: "fromItem", title: qsTr("FROM"), key: "from", role: "from", align: Text.AlignLeft},
                {id: "toItem", title: qsTr("TO"), key: "to", role: "to", align: Text.AlignLeft},
                {id: "hashItem", title: qsTr("TX HASH"), key: "hash", role: "hash", align: Text.AlignLeft},
                {id: "dateItem", title: qsTr("DATE & TIME"), key: "date", role: "time", align: Text.AlignLeft}
            ]

            delegate: TSTableHeaderItem {
                id: cell
                required property var modelData
                required property int index
                objectName: modelData.id
                title: modelData.title
                textAlign: modelData.align
                asc: false
                active: headerArea.screen.sortBy === modelData.key
                width: headerArea.screen.cellWidth(index)
                height: headerArea.height
                onClicked: headerArea.screen.sortClicked(cell, modelData.key, modelData.role)
            }
        }
    }
}
