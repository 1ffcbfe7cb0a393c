import QtQuick
import QtQuick.Layouts
import com.quennic.tessaro 1.0

// One RPC endpoint of the picker: a dot for its state (green up to date,
// yellow behind, red unresponsive), its URL, shortened in the middle, and
// the response time of its last probe. The URL comes from the chain list,
// so it is plain text; a click hands it on whole.
Rectangle {
    id: row

    required property int index
    required property var urlForRPC
    required property var latency
    required property var status

    signal chosen(string url)

    readonly property string url: urlForRPC === undefined || urlForRPC === null ? "" : String(urlForRPC)
    // An entry gone while the list is refilled counts as unresponsive.
    readonly property int rpcState: status === undefined || status === null ? TSInfo.ERS_Unresponsive : Number(status)

    width: 620
    height: 26
    radius: 5
    color: ma2.containsMouse ? Colors.menuMouseHover : Colors.listViewBG

    MakeClickable {
        id: ma2
        objectName: "ma2"
        onClicked: row.chosen(row.url)
    }

    RowLayout {
        width: 630
        height: 26
        spacing: 5

        Item {
            Layout.preferredWidth: 20
            Layout.preferredHeight: 26

            Rectangle {
                id: statusIcon
                objectName: "statusIcon"
                x: 5
                anchors.verticalCenter: parent.verticalCenter
                width: 14
                height: 14
                radius: 7
                color: row.rpcState === TSInfo.ERS_Unresponsive ? Colors.red
                     : row.rpcState === TSInfo.ERS_Behind ? Colors.yellow : Colors.green
            }
        }

        MonteText {
            id: rpcLine
            objectName: "rpcLine"
            text: row.url
            pixelSize: 14
            color: Colors.white
            elide: Text.ElideMiddle
            Layout.preferredWidth: 300
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
        }

        MonteText {
            id: rpcPing
            objectName: "rpcPing"
            text: row.latency === undefined || row.latency === null ? ""
                : Number(row.latency) === -1 ? qsTr("Unreachable") : Number(row.latency) + " ms"
            pixelSize: 14
            color: Colors.white
            horizontalAlignment: Text.AlignRight
            elide: Text.ElideRight
            Layout.preferredWidth: 120
            Layout.rightMargin: 15
            Layout.alignment: Qt.AlignVCenter
        }
    }

    TSTooltip {
        objectName: "behindTooltip"
        anchorTo: row
        direction: onTheMouse
        myMouse: ma2
        showCondition: ma2.containsMouse && row.rpcState === TSInfo.ERS_Behind
        context: qsTr("RPC blockheight not up to date.")
    }
}
