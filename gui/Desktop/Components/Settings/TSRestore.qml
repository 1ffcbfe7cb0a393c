import QtQuick
import com.quennic.tessaro 1.0

// The settings page that starts a restore: two tiles, the microSD card on
// the left and the paper QR backup on the right, each opening its restore
// popup, which does the rest. The page waits for nothing and keeps nothing.
Item {
    id: root

    anchors.fill: parent

    Grid {
        id: multipleChoice
        objectName: "multipleChoice"
        anchors.centerIn: parent
        width: root.width - 2 * columnSpacing
        columns: 2
        columnSpacing: 50
        rowSpacing: 10
        horizontalItemAlignment: Grid.AlignHCenter
        verticalItemAlignment: Grid.AlignVCenter

        RestoreTile {
            id: leftButton
            objectName: "leftButton"
            picture: "qrc:/Common/Images/micro-sd.png"
            indicatorText: qsTr("SD Card")
            description: qsTr("Restores your wallet data from an SD card. Before you restore, make sure your Tessaro has an SD card inserted.")
            warning: qsTr("<b>WARNING:</b> All data on your Tessaro will be erased!")
            onClicked: Globals.popupGeneric("restoreSD", {confirmCallback: function () {}})
        }

        RestoreTile {
            id: rightButton
            objectName: "rightButton"
            picture: "qrc:/Common/Images/qrcode.png"
            indicatorText: qsTr("PaperQR")
            description: qsTr("Restores your wallet data from a series of printed QR codes. You will need access to a camera or photos of the pages.")
            warning: qsTr("<b>WARNING:</b> All data on your Tessaro will be erased!")
            onClicked: Globals.popupGeneric("restoreQR", {confirmCallback: function () {}})
        }
    }

    Rectangle {
        id: seperator
        objectName: "seperator"
        anchors.centerIn: multipleChoice
        // In the very middle of the gap, not rounded to a whole pixel.
        anchors.alignWhenCentered: false
        width: 1
        height: multipleChoice.height
        color: Colors.graphLine
        z: 1
    }

    component RestoreTile: Rectangle {
        id: tile

        property string picture: ""
        property string indicatorText: ""
        property string description: ""
        property string warning: ""
        readonly property alias hovered: clickArea.containsMouse

        signal clicked()

        width: multipleChoice.width / 2 - multipleChoice.columnSpacing / 2
        height: width * Globals.pixelScaleFactor
        radius: 20
        color: clickArea.containsMouse ? Colors.portfolioItemHovered : Colors.sideMenuBG

        MakeClickable {
            id: clickArea
            objectName: "clickArea"
            z: 500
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
                    sourceSize.width: 200
                    sourceSize.height: 200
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
}
