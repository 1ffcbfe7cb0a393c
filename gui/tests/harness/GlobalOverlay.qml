import QtQuick
import com.quennic.tessaro 1.0

// Plays the main window's shared overlay for full texts: put it in the item
// that stands for the scaled root (Globals.mainWindowScaler); it stores
// itself into Globals.globalOverlay when it completes.
Item {
    id: overlay

    property color fgColor: Colors.scrollBar
    property color bgColor: Colors.transactionBGExtended
    property real pixelSize: 12
    property alias textOffset: prefix.text
    property string text: ""
    property bool shown: false
    property real paddingY: 2
    property real paddingX: 5

    z: 1000
    opacity: shown ? 1 : 0
    Behavior on opacity {
        NumberAnimation { duration: 200 * AppSettings.animationSpeedMultiplier; easing.type: Easing.Linear }
    }

    Component.onCompleted: Globals.globalOverlay = overlay

    Rectangle {
        color: overlay.bgColor
        border.width: 1
        border.color: Qt.darker(overlay.fgColor)
        radius: 5 * Colors.radiusMultiplier
        width: prefix.width + label.width + 2 * overlay.paddingX
        height: label.height + 2 * overlay.paddingY

        MonteText {
            id: prefix
            x: overlay.paddingX
            y: overlay.paddingY
            font.family: Style.monteLight.font.family
            font.weight: Style.monteLight.font.weight
            font.styleName: Style.monteLight.font.styleName
            pixelSize: overlay.pixelSize
            color: overlay.bgColor
        }

        MonteText {
            id: label
            anchors.left: prefix.right
            y: 2
            font.family: Style.monteLight.font.family
            font.weight: Style.monteLight.font.weight
            font.styleName: Style.monteLight.font.styleName
            pixelSize: overlay.pixelSize
            color: overlay.fgColor
            text: overlay.text
        }
    }
}
