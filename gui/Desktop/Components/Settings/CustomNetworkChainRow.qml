import QtQuick
import com.quennic.tessaro 1.0

// One chain of the EVM network search: its name, a "T" for a test network,
// a warning sign for a chain that is deprecated or still incubating, and
// its chain ID in full. Names come from the node service's chain list, so
// every text is plain. A click anywhere on the row, markers included,
// chooses the chain.
Rectangle {
    id: row

    required property int index
    required property var name
    required property var chainIdString
    required property var testnet
    required property var status

    signal chosen(int index)

    width: 370 * Globals.pixelScaleFactor
    height: 25 * Globals.pixelScaleFactor
    radius: 5
    color: ma.containsMouse ? Colors.menuMouseHover : Colors.listViewBG

    MakeClickable {
        id: ma
        objectName: "ma"
        onClicked: row.chosen(row.index)
    }

    Row {
        height: parent.height

        MonteText {
            objectName: "chainName"
            width: 200 * Globals.pixelScaleFactor
            height: parent.height
            text: row.name === undefined || row.name === null ? "" : String(row.name)
            pixelSize: 14
            color: Colors.white
            leftPadding: 15
            elide: Text.ElideMiddle
            verticalAlignment: Text.AlignVCenter
        }

        Item {
            width: 30 * Globals.pixelScaleFactor
            height: parent.height

            Row {
                anchors.centerIn: parent
                spacing: 5

                MonteText {
                    id: testIndicator
                    objectName: "testIndicator"
                    text: "T"
                    bold: true
                    pixelSize: 14
                    color: Colors.yellow
                    visible: row.testnet === true

                    MakeClickable {
                        id: tma
                        acceptedButtons: Qt.NoButton
                    }

                    TSTooltip {
                        objectName: "testTooltip"
                        anchorTo: testIndicator
                        direction: topDirection
                        showCondition: tma.containsMouse
                        context: qsTr("Test network")
                    }
                }

                Text {
                    id: partialIndicator
                    objectName: "partialIndicator"
                    text: "\uF071"
                    textFormat: Text.PlainText
                    font.family: Style.faSolid.name
                    color: row.status === TSInfo.ECS_Deprecated ? Colors.red
                         : row.status === TSInfo.ECS_Incubating ? Colors.capslockWarningIndicator : Colors.green
                    visible: row.status !== undefined && row.status !== TSInfo.ECS_Active

                    MakeClickable {
                        id: wma
                        acceptedButtons: Qt.NoButton
                    }

                    TSTooltip {
                        objectName: "statusTooltip"
                        anchorTo: partialIndicator
                        direction: topDirection
                        showCondition: wma.containsMouse
                        context: row.status === TSInfo.ECS_Deprecated ? qsTr("Deprecated network")
                               : row.status === TSInfo.ECS_Incubating ? qsTr("Incubating network") : ""
                    }
                }
            }
        }

        MonteText {
            objectName: "chainIdText"
            width: 140 * Globals.pixelScaleFactor
            height: parent.height
            text: row.chainIdString === undefined || row.chainIdString === null ? "" : String(row.chainIdString)
            pixelSize: 14
            color: Colors.white
            horizontalAlignment: Text.AlignRight
            rightPadding: 17
            elide: Text.ElideMiddle
            verticalAlignment: Text.AlignVCenter
        }
    }
}
