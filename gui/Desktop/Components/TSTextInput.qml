import QtQuick
import QtQuick.Layouts
import com.quennic.tessaro 1.0

// The bare field a framed input holds: no background of its own, the
// keyboard's caps-lock state for the password warning, and an edit menu on a
// right click whose entries only repeat the field's own cut, copy and paste
// (so a password echo mode or a read-only field refuses them just as the
// keyboard shortcuts are refused).
TSTextField {
    id: control

    property bool capsLock: Globals.capsLockState

    focus: true
    hoverEnabled: true
    background: Item {}

    // Over the text but taking the right button only: left presses, drags
    // and double clicks reach the field, and a right press never moves the
    // cursor, so the entries act on the selection made before it.
    MouseArea {
        id: msarea
        objectName: "msarea"
        anchors.fill: parent
        z: 1
        acceptedButtons: Qt.RightButton
        propagateComposedEvents: true
        preventStealing: false
        hoverEnabled: true
        cursorShape: control.readOnly ? Qt.ArrowCursor : Qt.IBeamCursor

        onClicked: mouse => {
            if (control.readOnly)
                return
            moreMenu.x = mouse.x
            moreMenu.y = mouse.y
            moreMenu.open()
        }
    }

    // Keeps the Popup's focus and close rules: the keyboard stays in the
    // field, and a press elsewhere or Escape closes the menu.
    TSQuickPopup {
        id: moreMenu
        objectName: "moreMenu"
        parent: control
        background: Item {}
        padding: 0
        scale: Globals.scaleRatio
        transformOrigin: Item.TopLeft
        implicitWidth: 100
        height: rectangleMoreButtonBg.height

        Rectangle {
            id: rectangleMoreButtonBg
            objectName: "rectangleMoreButtonBg"
            // Scaled down with the window, the menu is drawn through a
            // smoothed texture: the system's text, scaled as it stands, is
            // sampled to the nearest pixel and loses thin strokes.
            layer.enabled: moreMenu.scale < 1
            layer.smooth: true
            radius: 5
            color: Colors.bg
            border.width: 2
            border.color: Colors.searchBarBorder
            width: columnLayout.width + 4
            height: columnLayout.implicitHeight + 2 * radius

            ColumnLayout {
                id: columnLayout
                objectName: "columnLayout"
                width: Math.max(cut.implicitWidth, copy.implicitWidth, paste.implicitWidth)
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                anchors.topMargin: rectangleMoreButtonBg.radius
                anchors.bottom: parent.bottom
                anchors.bottomMargin: rectangleMoreButtonBg.radius

                MoreButtonMenuButton {
                    id: cut
                    objectName: "cut"
                    text: qsTr("Cut %1").arg(TSApplication.shortcutName(StandardKey.Cut))
                    bgColorHover: Colors.menuMouseHover
                    leftOffset: rectangleMoreButtonBg.radius * 3
                    Layout.preferredWidth: columnLayout.width
                    onActivated: {
                        moreMenu.close()
                        control.cut()
                    }
                }

                MoreButtonMenuButton {
                    id: copy
                    objectName: "copy"
                    text: qsTr("Copy %1").arg(TSApplication.shortcutName(StandardKey.Copy))
                    bgColorHover: Colors.menuMouseHover
                    leftOffset: rectangleMoreButtonBg.radius * 3
                    Layout.preferredWidth: columnLayout.width
                    onActivated: {
                        moreMenu.close()
                        control.copy()
                    }
                }

                MoreButtonMenuButton {
                    id: paste
                    objectName: "paste"
                    text: qsTr("Paste %1").arg(TSApplication.shortcutName(StandardKey.Paste))
                    bgColorHover: Colors.menuMouseHover
                    leftOffset: rectangleMoreButtonBg.radius * 3
                    Layout.preferredWidth: columnLayout.width
                    onActivated: {
                        moreMenu.close()
                        control.paste()
                    }
                }
            }
        }
    }
}
