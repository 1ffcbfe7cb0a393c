import QtQuick
import com.quennic.tessaro 1.0

// A pill-shaped badge sized to its content: an optional icon-font glyph and a
// short text, drawn as rich text. Text from outside goes through
// Globals.filterHTMLUserInput first.
Rectangle {
    id: label

    property real heightPadding: 7.5
    property real widthPadding: 50
    property string labelText: ""
    property string iconText: ""
    property color bgColor: "black"
    property color fgColor: Colors.white
    property string iconFont: Style.faSolid.font.family
    property string btnTextFont: Style.monte.font.family
    property int pointSize: 9

    // Never raised here: a badge that should react raises it from a mouse
    // area of its own.
    signal clicked()

    width: container.width + widthPadding
    height: container.height + heightPadding
    radius: height / 2
    color: bgColor

    Item {
        id: container
        anchors.centerIn: parent
        width: content.width + 10
        height: content.height

        Text {
            id: content
            anchors.centerIn: parent
            verticalAlignment: Text.AlignVCenter
            textFormat: Text.RichText
            color: label.fgColor
            font.family: label.btnTextFont
            font.pixelSize: Globals.textPixelSize(label.pointSize)
            text: Globals.getFontedString(label.iconFont, label.iconText) + label.labelText
        }
    }
}
