import QtQuick

// Shows the text cursor over another item: the area follows `target`
// wherever it moves or whatever it becomes, and touches nothing else of the
// mouse's behaviour.
MouseArea {
    property Item target: null

    anchors.fill: target
    cursorShape: Qt.IBeamCursor
    hoverEnabled: true
}
