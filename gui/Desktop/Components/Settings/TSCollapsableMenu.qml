import QtQuick
import com.quennic.tessaro 1.0

// One group of the settings menu: a rounded card whose header bar carries
// the title and an icon, and whose body stacks the entries declared inside
// the group. A click on the header opens or closes the body; the card's
// height follows with a short animation, so whatever stands below the group
// slides with it. The group knows nothing of the other groups: keeping one
// open at a time is its user's business.
TSShadedRect {
    id: root

    property string icon: "pikice"
    property color iconColor: Colors.white
    property alias title: titleText.text
    property real iconHeight: 24
    property real iconWidth: 24
    property bool opened: true
    property bool collapsingEnabled: true
    // The entries: items declared inside a group land in its body.
    default property alias contents: subItems.children

    // The height is set at once until the group's entries have been placed
    // after its creation; only later changes slide.
    property bool _animated: false

    color: Colors.settingsSubMenuCOlor
    shadowColor: Colors.shadowColor25
    radius: 20
    // The body's margins (20 above, 20 below) count only while it shows.
    height: opened ? gumb.height + subItems.implicitHeight + 2 * subItems.margin : gumb.height

    Behavior on height {
        enabled: root._animated
        NumberAnimation {
            duration: 200
            easing.type: Easing.OutCubic
        }
    }

    Component.onCompleted: {
        subItems.forceLayout()
        _animated = true
    }

    TSShadedRect {
        id: gumb
        objectName: "gumb"
        width: root.width
        height: 33
        radius: root.radius
        color: ma.containsMouse ? Colors.settingsTopMenuHoveredCOlor : Colors.settingsTopMenuCOlor

        Row {
            id: titleRow
            objectName: "titleRow"
            width: gumb.width
            height: 33
            spacing: 10

            MonteMedium {
                id: titleText
                objectName: "titleText"
                width: titleRow.width - iconTitle.implicitWidth - titleRow.spacing - spacer.width
                anchors.verticalCenter: parent.verticalCenter
                color: Colors.white
                pixelSize: 16
                leftPadding: 14
                elide: Text.ElideRight
                textFormat: Text.PlainText
            }

            Image {
                id: iconTitle
                objectName: "iconTitle"
                width: root.iconWidth
                height: root.iconHeight
                anchors.verticalCenter: parent.verticalCenter
                sourceSize.width: Math.trunc(root.iconWidth)
                sourceSize.height: Math.trunc(root.iconHeight)
                // The colour's text starts with "#" (alpha first when it is
                // translucent), so the address holds "##": the provider
                // takes what follows the first "#" as the colour.
                source: "image://icons/" + root.icon + "#" + String(root.iconColor)
            }

            Item {
                id: spacer
                width: 10
                height: 33
            }
        }
    }

    MakeClickable {
        id: ma
        objectName: "ma"
        target: gumb
        // A Tab stop by the group's title; Space or Return opens or closes it.
        keyName: root.title
        enabled: root.collapsingEnabled
        onClicked: root.opened = !root.opened
    }

    TSTooltip {
        objectName: "titleTooltip"
        anchorTo: titleText
        direction: rightDirection
        context: root.title
        showCondition: ma.containsMouse && titleText.truncated
    }

    Column {
        id: subItems
        objectName: "subItems"

        readonly property int margin: 20

        width: root.width
        x: 0
        y: gumb.height + margin
        spacing: 10
        visible: root.opened
        layer.enabled: visible
    }
}
