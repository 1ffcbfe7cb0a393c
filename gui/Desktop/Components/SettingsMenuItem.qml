import QtQuick
import com.quennic.tessaro 1.0

// A settings menu button: label and icon set by the caller, with room around
// the icon. It keeps the standard button's colours; no theme names colours
// of its own for it.
StandardButton {
    id: background
    property alias textIcon: background.iconText
    property alias textLabel: background.btnText

    btnText: ""
    iconText: ""
    widthPadding: 50
    heightPadding: 9
    pointSize: 12
    iconSpacing: 10
}
