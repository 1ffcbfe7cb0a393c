import QtQuick
import QtQuick.Layouts
import com.quennic.tessaro 1.0

// The read-only rich-text viewer of the licence, EULA, release-note and NFT
// texts: selectable with the mouse, with a right-click menu of Cut, Copy and
// Paste (Copy alone unless a user asks for the others), and links that
// leave only through Globals.openLink. A viewer that shows text from outside
// the program sets `outsideText`, so its links open only as https and only
// after the user has seen the whole address and confirmed. Outside text
// itself comes in as Text.PlainText, or escaped before it enters rich text.
TextEdit {
    id: root

    property bool bold: false
    property bool enableCopy: true
    property bool enableCut: false
    property bool enablePaste: false
    property bool outsideText: false
    // length counts characters, so markup alone is empty.
    readonly property bool isEmpty: length === 0

    text: ""
    textFormat: Text.RichText
    readOnly: true
    selectByMouse: true
    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
    color: Colors.black
    font.pixelSize: Globals.textPixelSize(18)
    font.bold: bold
    // Every user sets its own width; one made without a parent keeps its
    // implicit width rather than a warning.
    width: parent ? parent.width : implicitWidth

    onLinkActivated: link => Globals.openLink(link, root.outsideText)

    // Only the right button stops here: presses, drags and clicks of the
    // left one go on to the text for selection and links, and a selection
    // made before the right click stays for the Copy entry.
    MouseArea {
        id: menuArea
        objectName: "menuArea"
        anchors.fill: root
        z: 1
        acceptedButtons: Qt.RightButton
        hoverEnabled: true
        propagateComposedEvents: true
        preventStealing: false
        cursorShape: root.hoveredLink !== "" ? Qt.PointingHandCursor
                                             : root.readOnly ? Qt.ArrowCursor : Qt.IBeamCursor
        onClicked: mouse => {
            moreMenu.x = mouse.x
            moreMenu.y = mouse.y
            moreMenu.open()
        }
    }

    TSQuickPopup {
        id: moreMenu
        objectName: "moreMenu"
        parent: root
        background: Item {}
        padding: 0
        implicitWidth: 100
        height: rectangleMoreButtonBg.height
        // Scaled about the click point, so the menu's corner stays under
        // the pointer; the sizes inside are unscaled.
        scale: Globals.scaleRatio
        transformOrigin: Item.TopLeft

        Rectangle {
            id: rectangleMoreButtonBg
            objectName: "rectangleMoreButtonBg"
            // Scaled down with the window, the menu is drawn through a
            // smoothed texture: the system's text, scaled as it stands, is
            // sampled to the nearest pixel and loses thin strokes.
            layer.enabled: moreMenu.scale < 1
            layer.smooth: true
            radius: 5
            color: Colors.popup
            border.width: 2
            border.color: Colors.inputBorder
            width: columnLayout.width + 4
            height: columnLayout.implicitHeight + 2 * radius

            ColumnLayout {
                id: columnLayout
                objectName: "columnLayout"
                // Hidden entries count too, so the menu keeps one width
                // whichever entries a user turns on.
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
                    visible: root.enableCut
                    bgColorHover: Colors.bg
                    leftOffset: 3 * rectangleMoreButtonBg.radius
                    Layout.preferredWidth: columnLayout.width
                    onActivated: {
                        moreMenu.close()
                        root.cut()
                    }
                }

                MoreButtonMenuButton {
                    id: copy
                    objectName: "copy"
                    text: qsTr("Copy %1").arg(TSApplication.shortcutName(StandardKey.Copy))
                    visible: root.enableCopy
                    bgColorHover: Colors.bg
                    leftOffset: 3 * rectangleMoreButtonBg.radius
                    Layout.preferredWidth: columnLayout.width
                    onActivated: {
                        moreMenu.close()
                        root.copy()
                    }
                }

                MoreButtonMenuButton {
                    id: paste
                    objectName: "paste"
                    text: qsTr("Paste %1").arg(TSApplication.shortcutName(StandardKey.Paste))
                    visible: root.enablePaste
                    bgColorHover: Colors.bg
                    leftOffset: 3 * rectangleMoreButtonBg.radius
                    Layout.preferredWidth: columnLayout.width
                    onActivated: {
                        moreMenu.close()
                        root.paste()
                    }
                }
            }
        }
    }
}
