import QtQuick
import com.quennic.tessaro 1.0

// A context-menu line that opens a nested menu beside itself: once the
// pointer has rested on it for 300 ms, or at once on a click. The items
// declared inside it are the nested menu's lines. One timer decides both
// ways: 300 ms after the line's hover last changed (or after closeSubMenu())
// it opens the menu under a resting pointer and closes it once the pointer is
// neither on the line nor in the menu; so the pointer may cross from the line
// into the menu and back without the menu flickering. Hiding the line (its
// own menu closing) closes the nested menu at once, and with it any menu
// nested further in.
MoreButtonMenuButton {
    id: osnova

    property bool opensLeft: false
    property bool opensUp: false
    default property alias contents: columnLayout.children
    // Kept for callers; nothing here reads them.
    property int leftMargin: 18
    property color backColor: popup.panel.color
    property color backColorHover: Colors.menuMouseHover
    property bool loadOwer: false

    // Counts 300 ms anew, after which the timer decides whether to close (or,
    // with the pointer on a closed line, to open).
    function closeSubMenu() {
        debounceTimer.restart()
    }

    function _decide() {
        if (!popup.visible && osnova.containsMouse && osnova.enabled)
            popup.open()
        else if (!osnova.containsMouse && !popUPmouseArea.containsMouse)
            popup.close()
    }

    leftOffset: 9
    rightIcon: true
    text: ""
    bgColor: popup.panel.color
    bgColorHover: Colors.menuMouseHover
    opensToTheLeft: opensLeft

    // These run after the line's own reactions: activated() and
    // mouseOver() / mouseOut() come first.
    // Chosen by the keyboard, the nested menu takes it on its first line,
    // and gives it back to this line when it closes; Right opens it too.
    onClicked: {
        if (osnova.enabled) {
            popup.takeKeys = osnova.activeFocus
            popup.open()
        }
    }
    Keys.onRightPressed: function (event) {
        if (osnova.enabled && !popup.visible) {
            popup.takeKeys = true
            popup.open()
        }
    }
    onContainsMouseChanged: {
        if (popup.visible && (popUPmouseArea.containsMouse || osnova.containsMouse))
            debounceTimer.stop()
        else
            debounceTimer.restart()
    }
    onVisibleChanged: {
        if (!osnova.visible && popup.visible)
            popup.close()
    }

    TSMenuPopup {
        id: popup
        objectName: "popup"
        entryArrows: true

        // W: the line's own extent, in practice its fill across the menu, so
        // a menu opening to the right overlaps the last 5 % of the outer one.
        x: (osnova.opensLeft ? -0.95 : 0.95) * osnova.childrenRect.width
        y: -osnova.height - panel.radius

        panel.objectName: "rectangleMoreButtonBg"
        panel.radius: 5
        panel.color: Colors.transaprentMenu
        panel.opacity: 1
        // No border is drawn, but its default width of 1 still counts.
        panel.width: columnLayout.width + 2 * panel.border.width
        panel.height: columnLayout.childrenRect.height + 2 * panel.radius
        // The box hangs below the popup's own top: at scale 1 its top edge
        // is 1 unit above the line. Opening upwards, its bottom edge sits
        // the line's height above the bottom of the popup instead.
        panel.y: osnova.opensUp ? popup.height - osnova.height - panel.height : osnova.height + 4

        Timer {
            id: debounceTimer
            objectName: "debounceTimer"
            interval: 300
            repeat: false
            running: false
            onTriggered: osnova._decide()
        }

        // Only read: the pointer anywhere over the box, its lines included,
        // counts as in the nested menu.
        MouseArea {
            id: popUPmouseArea
            objectName: "popUPmouseArea"
            anchors.fill: parent
            anchors.margins: 0
            hoverEnabled: true

            Column {
                id: columnLayout
                objectName: "columnLayout"
                spacing: 0
                padding: 0
                opacity: 1
                // Hidden lines count too: a hidden wider line still widens
                // the box.
                width: childrenRect.width
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                anchors.margins: 2
            }
        }
    }
}
