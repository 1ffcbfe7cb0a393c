import QtQuick
import com.quennic.tessaro 1.0

// One line of a context menu: a rich-text label, an optional arrow for a line
// that opens a sub-menu, and a rounded fill under the pointer that spans the
// whole menu. Clicks pass the simple button's gate and come out as
// activated(); the line never opens or closes its menu, the caller does. A
// name from outside goes into `text` through Globals.filterHTMLUserInput.
//
// The disabled flag is the simple button's own `btnDisabled`, so the click
// area, the forbidden cursor, the hint and forceClick() all read one flag.
TSButton {
    id: root

    property string text: "A button"
    property real leftOffset: 0
    property bool rightIcon: false
    property bool opensToTheLeft: false
    property color iconColor: Colors.network
    property int iconHeight: 13
    property int iconWidth: 7
    property color bgColorHover: Colors.menuMouseHover
    property bool forceBackgroundColor: false
    // Kept for callers, who set them per line; the line draws with neither.
    property color bgColor: Colors.transparent
    property color fgColor: buttonText.color

    signal activated()
    signal mouseOver()
    signal mouseOut()

    // The arrow counts only while it shows, so a hidden line gives its menu
    // no width for it.
    implicitWidth: Math.max(100, buttonText.width + leftOffset + 15
                            + (rightButtonText.visible ? rightButtonText.width + leftOffset + 15 : 0))
    height: buttonText.height + 10
    // The whole row of the menu answers the pointer, not only the label.
    mouseOverrideWidth: bgFill.width
    opacity: 1

    onClicked: root.activated()

    // A line of its open menu takes the keyboard as the lines a pointer
    // reaches: Space or Return choose it, a ring shows it, and a screen
    // reader reads it as a menu entry by its text.
    activeFocusOnTab: true
    Accessible.role: Accessible.MenuItem
    Accessible.name: Globals.unfilterHTMLUserInput(root.text.replace(/<[^>]*>/g, ""))
    Accessible.focusable: true
    Accessible.onPressAction: root.forceClick()
    Keys.onPressed: function (event) {
        if (Globals.takePressKey(event))
            root.forceClick()
    }

    FocusRing {
        x: 0
        width: root.parent && root.parent.parent ? root.parent.parent.width : root.width
        height: root.height
        radius: 5
        visible: root.activeFocus
    }
    onContainsMouseChanged: {
        if (root.containsMouse)
            root.mouseOver()
        else
            root.mouseOut()
    }

    MonteText {
        id: buttonText
        objectName: "buttonText"
        text: root.text
        textFormat: Text.RichText
        pixelSize: 12
        anchors.left: parent.left
        anchors.leftMargin: root.leftOffset
        anchors.verticalCenter: parent.verticalCenter
        enabled: !root.btnDisabled
        color: root.btnDisabled ? Colors.whiteDisabled
                                : root.containsMouse ? Colors.activeMenuColor : Colors.amount
        z: 1
        opacity: 1
    }

    Image {
        id: rightButtonText
        objectName: "rightButtonText"
        // The provider reads the colour after the first "#", so the id holds
        // two in a row.
        source: "image://icons/arrow#" + String(root.iconColor)
        sourceSize.width: root.iconWidth
        sourceSize.height: root.iconHeight
        width: root.iconWidth
        height: root.iconHeight
        visible: root.rightIcon
        anchors.top: buttonText.top
        anchors.right: root.opensToTheLeft ? undefined : bgFill.right
        anchors.rightMargin: 10
        anchors.left: root.opensToTheLeft ? bgFill.left : undefined
        anchors.leftMargin: 5
        // The icon points left; a sub-menu opening to the right turns it.
        rotation: root.opensToTheLeft ? 0 : 180
        z: 1
        opacity: 1
    }

    Rectangle {
        id: bgFill
        objectName: "bgFill"
        x: 0
        y: 0
        // As wide as the item that holds the menu's column. A line outside a
        // menu has none: its fill keeps no width and the click area falls
        // back to the line's own width.
        width: root.parent && root.parent.parent ? root.parent.parent.width : 0
        height: root.height
        radius: 5
        color: root.forceBackgroundColor ? Colors.sideMenuBG : root.bgColorHover
        visible: root.containsMouse || root.forceBackgroundColor
        z: 0

        // The id stays inside this file: the line's `mouseArea` property is
        // still the simple button's click area.
        MouseArea {
            id: mouseArea
            objectName: "bgFillMouseArea"
            anchors.fill: parent
            hoverEnabled: true
            propagateComposedEvents: true
        }
    }
}
