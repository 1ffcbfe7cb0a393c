import QtQuick
import com.quennic.tessaro 1.0

// The click area every clickable item of the interface places inside
// itself: it covers the target, follows the pointer, points a hand while
// it can act, and hands a click it does not take to the area beneath.
//
// Given a `keyName`, the area is a control of its own for the keyboard and
// for a screen reader (a link, an icon that acts): a Tab stop with a ring,
// Space or Return clicking it (the click then carries no mouse event), read
// as a button of that name, or as `accessibleRole`.
MouseArea {
    id: mouseArea
    property Item target: parent
    property string keyName: ""
    property int accessibleRole: Accessible.Button
    // The ring's margin about the target: outside it by default, inside
    // it (a positive margin) where what holds the target clips.
    property real ringMargin: -3
    // False where the target's holder draws the ring itself (outside a
    // clipping column, say).
    property bool drawsRing: true

    activeFocusOnTab: mouseArea.keyName !== ""
    Accessible.role: mouseArea.keyName !== "" ? mouseArea.accessibleRole : Accessible.NoRole
    Accessible.name: mouseArea.keyName
    Accessible.ignored: mouseArea.keyName === ""
    Accessible.focusable: mouseArea.keyName !== ""
    Accessible.onPressAction: {
        if (mouseArea.keyName !== "" && mouseArea.enabled)
            mouseArea.clicked(null)
    }
    Keys.onPressed: function (event) {
        if (mouseArea.keyName !== "" && Globals.takePressKey(event) && mouseArea.enabled)
            mouseArea.clicked(null)
    }

    FocusRing {
        anchors.fill: parent
        anchors.margins: mouseArea.ringMargin
        radius: 4
        visible: mouseArea.drawsRing && mouseArea.activeFocus && mouseArea.keyName !== ""
    }

    anchors.fill: target
    hoverEnabled: true
    propagateComposedEvents: true
    cursorShape: containsMouse && enabled ? Qt.PointingHandCursor : Qt.ArrowCursor

    // Losing its anchors leaves an item at its last size; an area without
    // a target must not go on taking clicks over the place it covered.
    Connections {
        target: mouseArea.anchors
        function onFillChanged() {
            if (!mouseArea.anchors.fill) {
                mouseArea.width = 0
                mouseArea.height = 0
            }
        }
    }
}
