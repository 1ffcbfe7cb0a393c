import QtQuick
import com.quennic.tessaro 1.0

// The ring drawn around a control that has the keyboard: the same on every
// control, so a user who goes by Tab always sees where the keys go. Place it
// around the control and bind `visible` to its focus.
Rectangle {
    objectName: "focusRing"
    color: Colors.transparent
    border.width: 2
    border.color: Colors.white
}
