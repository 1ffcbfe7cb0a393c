import QtQuick

// The plain twin of MakeClickable: the same covering, without hover, without
// its own cursor and without handing clicks on.
MouseArea {
    id: mouseArea
    property Item target: parent

    anchors.fill: target
    hoverEnabled: false
    propagateComposedEvents: false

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
