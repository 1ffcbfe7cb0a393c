import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import com.quennic.tessaro 1.0

// The RPC URL picker of the custom networks page: a small search button
// whose panel lists a chain's endpoints, each with its state and the
// response time of its last probe, best first as the chain list ranks
// them. The list has rows only while the panel shows.
TSSortMenu {
    id: menu

    // The endpoints: a list model of "urlForRPC", "latency", "blockHeight"
    // and "status".
    property var endpoints: null
    property bool listShown: false

    signal endpointChosen(string url)

    btnText: ""
    icon: "search"
    iconSize: 14 * Globals.pixelScaleFactor
    buttonBgColor: enabled ? Colors.menuMouseHover : Colors.disabled
    opensLeft: true
    backColor: Colors.searchBarBorder
    borderColor: Colors.searchBarBorder
    showBorder: true
    spacing: 5
    onMenuOpened: menu.listShown = true
    onMenuClosed: menu.listShown = false

    Item { width: 1; height: 1 }

    RowLayout {
        width: 650

        MonteText {
            text: qsTr("Select RPC URL")
            pixelSize: 14
            color: Colors.white
            elide: Text.ElideMiddle
            Layout.fillWidth: true
            Layout.leftMargin: 34
        }

        MonteText {
            text: qsTr("Response time")
            pixelSize: 14
            color: Colors.white
            elide: Text.ElideMiddle
            Layout.rightMargin: 24
        }
    }

    ListView {
        id: evmRPCList
        objectName: "evmRPCList"
        x: 10
        width: 630
        height: Math.min(300, contentHeight)
        spacing: 1
        clip: true
        model: menu.listShown ? menu.endpoints : null
        boundsBehavior: Flickable.StopAtBounds
        T.ScrollBar.vertical: TSScrollBar {
            objectName: "rpcScrollBar"
            policy: evmRPCList.contentHeight > evmRPCList.height ? T.ScrollBar.AlwaysOn : T.ScrollBar.AlwaysOff
        }
        delegate: CustomNetworkRpcRow {
            objectName: "delRPC"
            onChosen: function (url) { menu.endpointChosen(url) }
        }
    }

    Item { width: 1; height: 1 }
}
