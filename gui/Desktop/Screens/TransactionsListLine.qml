import QtQuick
import com.quennic.tessaro 1.0

// One labelled line of the side panel's expanded row: the label at the
// left, the value (an address or a hash, shown as written) right-aligned
// after it, elided in the middle, in the lists' fee grey, which reads on
// the expanded row in every theme (the darker grey was 3.6 to 1).
Item {
    id: line

    property string label: ""
    property string value: ""

    width: parent ? parent.width : 0
    height: 15 * Globals.pixelScaleFactor

    MonteMedium {
        id: title
        pixelSize: 12
        color: Colors.transactionLightText
        text: line.label
    }

    MonteMedium {
        objectName: "value"
        anchors.left: title.right
        anchors.leftMargin: 5
        width: line.width - title.implicitWidth - 5
        pixelSize: 12
        color: Colors.transactionFeeText
        elide: Text.ElideMiddle
        horizontalAlignment: Text.AlignRight
        text: line.value
    }
}
