import QtQuick
import com.quennic.tessaro 1.0

// One status icon of a wallet tile or row: the named icon in its colour at
// a size scaled with the text zoom, a click area that points a hand over it
// (clicked passes its clicks on) and its tooltip above it. The tooltip is
// Markdown: callers put outside text in only through
// Globals.filterMarkdownUserInput.
Image {
    id: icon

    property string iconName: ""
    property color iconColor: Colors.white
    property int size: 16
    property string tip: ""
    readonly property alias mouseArea: ma
    readonly property alias tooltip: tooltip

    signal clicked()

    source: "image://icons/" + iconName + "#" + String(iconColor)
    sourceSize.width: Math.trunc(size * Globals.pixelScaleFactor)
    sourceSize.height: Math.trunc(size * Globals.pixelScaleFactor)

    MakeClickable {
        id: ma
        objectName: "ma"
        onClicked: icon.clicked()
    }

    TSTooltip {
        id: tooltip
        objectName: "tooltip"
        anchorTo: icon
        direction: topDirection
        showCondition: ma.containsMouse
        context: icon.tip
    }
}
