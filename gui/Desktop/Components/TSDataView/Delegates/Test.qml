import QtQuick
import com.quennic.tessaro 1.0

// A marker for a data view row or tile whose delegate type shows nothing
// real: a red bar with a title.
Item {
    id: root
    property string title: ""

    width: 400
    height: 40

    Rectangle {
        objectName: "testBar"
        width: 400
        height: 40
        color: Colors.red

        MonteText {
            objectName: "testTitle"
            anchors.fill: parent
            pixelSize: 20
            color: "white"
            text: root.title
            textFormat: Text.PlainText
        }
    }
}
