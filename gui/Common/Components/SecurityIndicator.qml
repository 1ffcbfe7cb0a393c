import QtQuick
import com.quennic.tessaro 1.0

// A title with a verdict: a green circle with a check mark (secure) or a red
// one with a warning triangle, followed by a bold caption as wide as its text.
Item {
    id: indicator

    property alias text: caption.text
    property bool secure: false

    height: circle.height
    width: circle.width + 10 + caption.width

    Rectangle {
        id: circle
        width: 30
        height: 30
        radius: height / 2
        color: indicator.secure ? Colors.green : Colors.red

        Text {
            anchors.centerIn: parent
            font.family: Style.faSolid.font.family
            font.weight: Style.faSolid.font.weight
            font.styleName: Style.faSolid.font.styleName
            font.pixelSize: Globals.textPixelSize(15)
            color: "#ffffff"
            text: indicator.secure ? "\uf058" : "\uf071"
        }
    }

    MonteText {
        id: caption
        pixelSize: 18
        bold: true
        color: Colors.white
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignVCenter
        height: 30
        anchors.right: parent.right
        anchors.top: circle.top
        anchors.verticalCenter: circle.verticalCenter
    }
}
