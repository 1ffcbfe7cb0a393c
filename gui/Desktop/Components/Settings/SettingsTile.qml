import QtQuick
import com.quennic.tessaro 1.0

// One of the large square tiles of the settings pages that offer a choice
// of source (restore, import): the picture drawn as a white silhouette, a
// green-ticked label, a description and, when given, a red warning. The
// whole tile is one click target; it lights up under the pointer.
Rectangle {
    id: tile

    // The width the tiles of one row share: set by the page.
    property real tileWidth: 0
    property string picture: ""
    // The size the picture is asked for at; 0 leaves it at its own size.
    property int pictureSourceSize: 200
    property string indicatorText: ""
    property string description: ""
    property string warning: ""
    readonly property alias hovered: clickArea.containsMouse

    signal clicked()

    width: tileWidth
    height: width * Globals.pixelScaleFactor
    radius: 20
    color: clickArea.containsMouse ? Colors.portfolioItemHovered : Colors.sideMenuBG

    MakeClickable {
        id: clickArea
        objectName: "clickArea"
        z: 500
        // A Tab stop by its label; Space or Return chooses it.
        keyName: tile.indicatorText
        onClicked: tile.clicked()
    }

    Column {
        id: content
        objectName: "content"
        anchors.centerIn: parent
        width: tile.width - 2 * spacing
        spacing: 20

        Item {
            objectName: "iconBox"
            width: 100
            height: 100
            anchors.horizontalCenter: parent.horizontalCenter

            Image {
                id: mask
                objectName: "titleMask"
                anchors.fill: parent
                fillMode: Image.Stretch
                source: tile.picture
                sourceSize.width: tile.pictureSourceSize
                sourceSize.height: tile.pictureSourceSize
                smooth: true
            }

            Rectangle {
                id: fill
                objectName: "titleFill"
                anchors.fill: mask
                color: Colors.white
                visible: false
            }

            TSOpacityMask {
                objectName: "iconMask"
                anchors.fill: mask
                source: fill
                maskSource: mask
            }
        }

        SecurityIndicator {
            objectName: "indicator"
            anchors.horizontalCenter: parent.horizontalCenter
            secure: true
            text: tile.indicatorText
        }

        MonteText {
            objectName: "description"
            width: parent.width
            color: Colors.white
            pixelSize: 12
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.RichText
            padding: 10
            text: tile.description
        }

        MonteText {
            objectName: "warning"
            width: parent.width
            visible: tile.warning !== ""
            color: Colors.red
            pixelSize: 12
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.RichText
            padding: 10
            text: tile.warning
        }
    }
}
