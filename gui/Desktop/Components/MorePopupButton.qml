import QtQuick
import com.quennic.tessaro 1.0

// A main button that opens a small floating menu of the items declared
// inside it: above the button, below it, or laid over it, aligned with its
// left or right edge. The entries keep their own state; the screen reads it.
TSButtonNew {
    id: moreButton

    // The label, in place of the main button's alias of its text.
    property string btnText: ""
    property bool opensUp: true
    property bool opensLeft: false
    // With opensUp: the menu's top edge level with the button's top edge.
    property bool loadOwer: false
    // Room inside the panel above the first entry and below the last.
    property int padding: 10
    // Report the panel's look; setting them changes nothing on screen.
    property color backColor: moreMenu.panel.color
    property color backColorHover: Colors.moreButtonHover
    default property alias contents: columnLayout.children

    signal imIn()

    function closeMenu() {
        moreMenu.close()
    }

    title: btnText
    iconColor: "#FFFFFF"
    onButtonClicked: moreMenu.open()

    TSMenuPopup {
        id: moreMenu
        objectName: "moreMenu"
        parent: moreButton
        x: moreButton.opensLeft ? -width + moreButton.width : 0
        // The panel hangs the button's height above the popup's bottom edge
        // when opening upward (see the panel's y).
        y: moreButton.opensUp ? (moreButton.loadOwer ? moreButton.height : -height + moreButton.height)
                              : moreButton.height

        panel.objectName: "rectangleMoreButtonBg"
        panel.radius: 7
        panel.color: Colors.portfolioBG
        panel.border.color: Colors.network
        panel.border.width: 0
        panel.opacity: 0.9
        panel.width: columnLayout.width + 2 * moreMenu.panel.border.width
        panel.height: columnLayout.childrenRect.height + 2 * moreButton.padding
        // opensUp: the bottom edge the button's height above the content's
        // bottom; otherwise level with the content's top. Placed by y: two
        // anchors, swapped one binding at a time while it shows, left the
        // panel stretched between both edges and no longer sized by its
        // entries.
        panel.y: moreButton.opensUp ? moreMenu.contentItem.height - moreMenu.panel.height - moreButton.height : 0

        Column {
            id: columnLayout
            objectName: "columnLayout"
            width: childrenRect.width
            anchors.top: parent.top
            anchors.topMargin: moreButton.padding
            anchors.left: parent.left
            anchors.leftMargin: moreMenu.panel.border.width
            anchors.bottom: parent.bottom
            anchors.bottomMargin: moreButton.padding
            spacing: 0
            layer.enabled: visible
        }
    }
}
