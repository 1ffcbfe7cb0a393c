import QtQuick

// The click area every clickable item of the interface places inside
// itself: it covers the target, follows the pointer, points a hand while
// it can act, and hands a click it does not take to the area beneath.
MouseArea {
    id: mouseArea
    property Item target: parent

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
