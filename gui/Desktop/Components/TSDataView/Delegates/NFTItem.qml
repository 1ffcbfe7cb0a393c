import QtQuick
import com.quennic.tessaro 1.0

// One NFT as a tile: its picture in a circle, its name, token id and
// network. It opens nothing: a click and, once the pointer rests on it,
// the NFT's values go to its owner.
TSShadedRect {
    id: root

    property bool active: false
    property bool isIconView: true
    property string icon: "qrc:/Common/Images/Pelko2.png"
    property string nftName: ""
    property string nftID: ""
    property var wt: -1
    property bool busy: img.busy

    // The id as the NFT's details write it: hexadecimal with "0x" on the
    // Ethereum family's chains.
    readonly property string shownID: {
        const base = TSApplication.baseType(Number(root.wt) | 0)
        const evm = base === TSInfo.BT_ethereum || base === TSInfo.BT_ethereumCustom
        const bare = root.nftID !== "" && root.nftID !== "N/A" && !root.nftID.startsWith("0x")
        return evm && bare ? "0x" + root.nftID : root.nftID
    }

    signal nftClicked(string nftID, int walletType)
    signal nftHovered(string nftID, string nftName, string icon, bool busy)

    width: 234 * Globals.pixelScaleFactor
    height: 112 * Globals.pixelScaleFactor
    radius: 20
    // Under the pointer or chosen.
    readonly property bool lit: ma.containsMouse || active

    color: lit ? Colors.portfolioItemHovered : Colors.sideMenuBG

    // A Tab stop read by the NFT's name (its id without one): Space or
    // Return opens its details, as a click does.
    MakeClickable {
        id: ma
        objectName: "ma"
        keyName: root.nftName !== "" ? root.nftName : root.shownID
        accessibleRole: Accessible.ListItem
        // Inside the tile, clear of its rounded corners: the grid clips a
        // ring drawn about a tile at its edge.
        ringMargin: 6
        z: root.z + 2
        onContainsMouseChanged: {
            if (containsMouse)
                sNFT.input()
            else
                sNFTreset.input()
        }
        onClicked: root.nftClicked(root.nftID, Number(root.wt) | 0)

        Debounce {
            id: sNFT
            interval: 200
            onOutput: root.nftHovered(root.nftID, root.nftName, root.icon, img.busy)
        }
        Debounce {
            id: sNFTreset
            interval: 100
            onOutput: root.nftHovered("", "", "", false)
        }
    }

    TSImage {
        id: img
        objectName: "img"
        width: 64 * Globals.pixelScaleFactor
        height: 64 * Globals.pixelScaleFactor
        anchors.left: parent.left
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        imageURL: root.icon
        errorImagePlaceholder: "qrc:/Common/Images/Pelko2.png"
        borderRadius: Math.trunc(width / 2)
    }

    Column {
        id: stolpec
        anchors.left: img.right
        anchors.leftMargin: 10
        anchors.right: parent.right
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 0

        MonteText {
            objectName: "name"
            width: parent.width
            text: root.nftName
            textFormat: Text.PlainText
            color: Colors.amount
            pixelSize: 15
            elide: Text.ElideRight
            visible: root.nftName !== ""
            // By the name, not by visible: a tile shown again with its view
            // would otherwise lay its column out twice in a loop.
            height: root.nftName !== "" ? implicitHeight : 0
        }

        MonteText {
            id: nid
            objectName: "nid"
            width: parent.width
            text: root.shownID
            textFormat: Text.PlainText
            color: Colors.amount
            // 13 pixels, as the portfolio tiles' networks: 11 were drawn 8
            // high by the smallest window.
            pixelSize: 13
            elide: Text.ElideMiddle
        }

        MonteText {
            id: net
            objectName: "net"
            width: parent.width
            text: Globals.parentNetwork(root.wt) + " " + qsTr("network")
            textFormat: Text.PlainText
            // On the lit tile in the lists' fee grey: the network colour was
            // 3.8 to 1 on the dark theme's lit ground and 4.2 to 1 on the
            // light theme's.
            color: root.lit ? Colors.transactionFeeText : Colors.network
            pixelSize: 13
            elide: Text.ElideRight
        }
    }
}
