import QtQuick
import com.quennic.tessaro 1.0

// "used / total" after a glyph, in thousands with one decimal once either
// count passes 1000; the exact counts show in the shared overlay while the
// pointer is over the figures.
Item {
    id: root

    property int amtUsed: 0
    property int amtTotal: 0
    property string icon: ""
    property string unit: ""
    property string unitKilo: ""

    signal clicked()

    // The 9 px gap is left out (5, not 9): the figures run 4 px past the edge.
    width: cpuInfo.contentWidth + iconObject.contentWidth + 5
    height: cpuInfo.contentHeight

    MonteText {
        id: iconObject
        objectName: "iconObject"
        text: root.icon
        color: cpuInfo.color
        pixelSize: cpuInfo.pixelSize
    }

    MonteText {
        id: cpuInfo
        objectName: "cpuInfo"

        // toFixed takes the nearer one-decimal value and the larger on a tie
        // (1250 gives 1.3).
        property string textGenerated: root.amtUsed > 1000 || root.amtTotal > 1000
                                       ? (root.amtUsed / 1000).toFixed(1) + " " + root.unitKilo + "  /  "
                                         + (root.amtTotal / 1000).toFixed(1) + " " + root.unitKilo
                                       : root.amtUsed + " " + root.unit + "  /  " + root.amtTotal + " " + root.unit

        anchors.left: iconObject.right
        anchors.leftMargin: 9
        pixelSize: 14
        textFormat: Text.PlainText
        color: Colors.amount
        text: textGenerated
    }

    OverflowHandler {
        id: cpuInfoOverflow
        objectName: "cpuInfoOverflow"
        target: cpuInfo
        z: 1500
        cursorShape: Qt.PointingHandCursor
        text: root.amtUsed + " " + root.unit + "  /  " + root.amtTotal + " " + root.unit + "  " + qsTr("USED / TOTAL")
        showCondition: containsMouse
        pixelSize: 14
        onClicked: root.clicked()
    }
}
