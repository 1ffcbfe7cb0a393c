import QtQuick
import com.quennic.tessaro 1.0

// One NFT as a list row under the NFT header: its picture as a small
// circle, its name (or its token id when it has none) and its network.
// A hover is announced after a short rest, its end at once.
Item {
    id: root

    property bool active: false
    property bool isIconView: false
    property string icon: "qrc:/Common/Images/Pelko2.png"
    property string nftName: ""
    property string nftID: ""
    property var wt: -1
    property var headersModel
    property string owner: ""
    property bool busy: img.busy
    // Under the pointer or chosen.
    readonly property bool lit: ma.containsMouse || active

    signal nftClicked(string nftID, int walletType)
    signal nftHovered(string nftID, string nftName, string icon)

    width: 750
    height: 31

    // A column of the header list; a row without one keeps its cells'
    // natural size.
    function _size(i, fallback) {
        const c = headersModel && headersModel.get !== undefined ? headersModel.get(i) : undefined
        return c && c.tableSize !== undefined ? c.tableSize : fallback
    }
    function _align(i) {
        const c = headersModel && headersModel.get !== undefined ? headersModel.get(i) : undefined
        const a = c ? c.cellAlign : undefined
        if (typeof a === "number")
            return a
        return a === "right" ? Text.AlignRight : a === "center" ? Text.AlignHCenter : Text.AlignLeft
    }

    Rectangle {
        id: background
        objectName: "background"
        anchors.fill: parent
        radius: 5
        color: root.lit ? Colors.portfolioItemHovered : Colors.listViewBG

        // A Tab stop read by the NFT's name (its id without one): Space or
        // Return opens its details, as a click does.
        MakeClickable {
            id: ma
            objectName: "ma"
            keyName: root.nftName !== "" ? root.nftName : root.nftID
            accessibleRole: Accessible.ListItem
            // Inside the row: the list clips what lies beyond its rows.
            ringMargin: 2
            onContainsMouseChanged: {
                if (containsMouse)
                    sNFT.input()
                else
                    root.nftHovered("", "", "")
            }
            onClicked: root.nftClicked(root.nftID, Number(root.wt) | 0)

            Debounce {
                id: sNFT
                interval: 100
                onOutput: root.nftHovered(root.nftID, root.nftName, root.icon)
            }
        }
    }

    Row {
        id: row
        width: root.width - 40
        anchors.centerIn: parent
        spacing: 10
        clip: true

        TSImage {
            id: img
            objectName: "img"
            width: root._size(0, 20)
            height: width
            imageURL: root.icon
            errorImagePlaceholder: "qrc:/Common/Images/Pelko2.png"
            borderRadius: Math.trunc(width / 2)
        }

        MonteText {
            id: nftNameLabel
            objectName: "nftNameLabel"
            text: root.nftName !== "" ? root.nftName : root.nftID
            textFormat: Text.PlainText
            color: Colors.amount
            pixelSize: 15
            elide: Text.ElideRight
            width: root._size(1, implicitWidth)
            height: row.height
            horizontalAlignment: root._align(1)
            verticalAlignment: Text.AlignVCenter
        }

        MonteText {
            objectName: "net"
            text: Globals.parentNetwork(root.wt)
            textFormat: Text.PlainText
            // On the lit row in the lists' fee grey, as on a lit tile.
            color: root.lit ? Colors.transactionFeeText : Colors.network
            // 13 pixels, as the portfolio list's networks: 11 were drawn 8
            // high by the smallest window.
            pixelSize: 13
            elide: Text.ElideMiddle
            width: root._size(2, implicitWidth)
            height: row.height
            horizontalAlignment: root._align(2)
            verticalAlignment: Text.AlignVCenter
        }
    }
}
