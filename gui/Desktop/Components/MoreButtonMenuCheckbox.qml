import QtQuick
import com.quennic.tessaro 1.0

// An on/off line of a drop-down menu: text on the left, a small switch on
// the right, a highlight across the whole menu under the pointer. A click
// anywhere on the line flips the switch and leaves the menu open, so that
// several filters can be changed one after another.
TSButton {
    id: root

    property string text: "A button"
    property color bgColor: Colors.transparent
    property color bgColorHover: Colors.portfolioItemHovered
    property real leftOffset: 10
    property alias checked: chkBox.checked

    implicitWidth: Math.max(buttonText.width + 2 * leftOffset + chkBox.width, 70)
    height: buttonText.height + 10
    mouseOverrideWidth: bgFill.width

    onClicked: chkBox.checked = !chkBox.checked

    MonteText {
        id: buttonText
        objectName: "buttonText"
        text: root.text
        anchors.left: parent.left
        anchors.leftMargin: root.leftOffset
        anchors.verticalCenter: parent.verticalCenter
        color: Colors.white
        pixelSize: 12
        z: 1
    }

    // The switch only shows the state. Held off here (its own look stays
    // that of an enabled switch), it never takes a click of its own: the
    // line's click area takes them all, and a disabled line's clicks do not
    // reach the switch beneath either.
    Item {
        objectName: "switchHolder"
        anchors.fill: parent
        enabled: false
        z: 1

        CustomCheckbox {
            id: chkBox
            objectName: "chkBox"
            label: ""
            labelSize: 10
            leftPadding: 5
            rightPadding: 0
            // In line with the right edge of the highlight, so that the
            // switches of one menu form a column.
            x: bgFill.width - root.leftOffset - width
            anchors.verticalCenter: parent.verticalCenter
            opacity: 0.8
        }
    }

    Rectangle {
        id: bgFill
        objectName: "bgFill"
        x: 0
        y: 0
        // As wide as the menu's background, the item that holds the column.
        width: root.parent && root.parent.parent ? root.parent.parent.width : 0
        height: root.height
        color: root.containsMouse ? root.bgColorHover : root.bgColor
    }
}
