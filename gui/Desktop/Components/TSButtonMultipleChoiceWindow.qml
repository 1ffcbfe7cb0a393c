import QtQuick
import com.quennic.tessaro 1.0

// The large choice button of the multiple-choice popups: a standard button
// with a label and no icon.
StandardButton {
    iconText: ""
    bgColorGradTop: Colors.popup
    bgColorGradBottom: Colors.popup
    btnTextFont: Style.monte.name
    pointSize: 15
    widthPadding: 60
    heightPadding: 15
}
