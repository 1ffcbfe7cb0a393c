import QtQuick
import com.quennic.tessaro 1.0

// One entry of a settings menu group: a tinted icon and a title on one row,
// a filled background while the entry's page is the one shown, a thin hover
// bar on the right edge and a tooltip when the title is cut off or hidden.
// The entry never decides by itself that it is active: it shows the
// `isActive` its user gives it, and on a click it only reports the click.
Rectangle {
    id: root

    property string title: ""
    property string icon: ""
    property string uid: ""
    property color textColor: Colors.menuTextWhite
    property bool isActive: false
    property string randID: ""
    property bool showText: true
    property bool hoverVisible: true
    property int iconWidth: 24
    property int iconHeight: 24
    property real moveHoverIndicator: 0

    signal clicked()

    // A Tab stop by its title, Space or Return clicking it: true while
    // clicked() tells of such a click. takeKeys() gives it the keyboard.
    property bool clickedByKeys: false
    function takeKeys() {
        ma.forceActiveFocus(Qt.TabFocusReason)
    }

    color: Colors.transparent
    width: parent ? parent.width - 20 : 0
    height: 51

    TSShadedRect {
        objectName: "activeBackground"
        width: root.width
        height: root.height
        anchors.verticalCenter: parent.verticalCenter
        radius: 0
        color: root.isActive ? Colors.menuMouseHover : Colors.transparent
        visible: root.isActive
    }

    Image {
        id: ikona
        objectName: "ikona"
        x: 20
        anchors.verticalCenter: parent.verticalCenter
        sourceSize.width: root.iconWidth
        sourceSize.height: root.iconHeight
        // The colour's text starts with "#" (alpha first when translucent),
        // so the address holds "##".
        source: root.icon === "" ? ""
                                 : "image://icons/" + root.icon + "#" + String(root.isActive ? Colors.black : root.textColor)
    }

    MonteMedium {
        id: titleText
        objectName: "titleText"
        text: root.title
        pixelSize: 14
        textFormat: Text.PlainText
        anchors.left: ikona.right
        anchors.leftMargin: 20
        anchors.verticalCenter: ikona.verticalCenter
        width: 0.8 * root.width - ikona.implicitWidth
        height: 14 * Globals.pixelScaleFactor
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: root.isActive ? Colors.black : root.textColor
        visible: root.showText
    }

    MakeClickable {
        id: ma
        objectName: "ma"
        target: root
        keyName: root.title
        // Inside the entry: its group draws its entries through a layer,
        // which cut a ring round the entry to its top edge.
        ringMargin: 1
        cursorShape: Qt.PointingHandCursor
        enabled: root.enabled
        // From the keyboard the click carries no mouse event.
        onClicked: (mouse) => {
            Globals.deselectMenuItems(root.randID)
            root.clickedByKeys = !mouse
            root.clicked()
            root.clickedByKeys = false
        }
    }

    TSTooltip {
        objectName: "titleTooltip"
        anchorTo: titleText
        direction: rightDirection
        context: titleText.text
        // A hidden title is told by the entry's own tooltip alone.
        showCondition: ma.containsMouse && root.showText && titleText.truncated
    }

    Rectangle {
        objectName: "hoverBar"
        width: 3
        height: root.height
        radius: 1
        anchors.right: parent.right
        anchors.rightMargin: 0
        anchors.verticalCenter: ikona.verticalCenter
        color: ma.containsMouse ? Colors.menuMouseHover : Colors.transparent
        visible: root.hoverVisible
    }

    TSTooltip {
        objectName: "entryTooltip"
        anchorTo: root
        direction: rightDirection
        context: root.title
        showCondition: ma.containsMouse && !root.showText
    }
}
