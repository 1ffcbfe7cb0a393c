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

        SettingsTile {
            id: leftButton
            objectName: "leftButton"
            tileWidth: multipleChoice.width / 2 - multipleChoice.columnSpacing / 2
            picture: "qrc:/Common/Images/micro-sd.png"
            indicatorText: qsTr("SD Card")
            description: qsTr("Restores your wallet data from an SD card. Before you restore, make sure your Tessaro has an SD card inserted.")
            warning: qsTr("<b>WARNING:</b> All data on your Tessaro will be erased!")
            onClicked: Globals.popupGeneric("restoreSD", {confirmCallback: function () {}})
        }

        SettingsTile {
            id: rightButton
            objectName: "rightButton"
            tileWidth: multipleChoice.width / 2 - multipleChoice.columnSpacing / 2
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
}
