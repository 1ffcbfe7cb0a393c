import QtQuick
import com.quennic.tessaro 1.0

// A small pill that shows only the standard button's icon.
StandardButton {
    btnText: ""
    widthPadding: 25
    heightPadding: 9
    pointSize: 9
}
