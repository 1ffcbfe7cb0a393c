import QtQuick
import com.quennic.tessaro 1.0

// Shows the whole text of a label too narrow for it: while the condition
// holds, the main window's one shared overlay (Globals.globalOverlay) is moved
// over the label and carries the text there, unclipped. The overlay keeps its
// own colours and size; the style properties here are accepted only.
MouseArea {
    id: handler

    property MonteText target: null
    property color fgColor: target ? target.color : "transparent"
    property color bgColor
    property real pixelSize: target ? target.font.pixelSize : 0
    property string textOffset: ""
    property string text: ""
    property bool showCondition: containsMouse && text !== ""

    hoverEnabled: true
    anchors.fill: target

    onShowConditionChanged: showHandler()

    // Where this handler put the overlay while it shows there; null otherwise.
    QtObject {
        id: placed
        property var at: null
    }

    function showHandler() {
        const overlay = Globals.globalOverlay
        if (!overlay)
            return
        if (showCondition) {
            if (!target)
                return
            // Moved first and then faded in; the position is written once.
            const at = target.mapToItem(Globals.mainWindowScaler, 0, 0)
            overlay.text = Qt.binding(function() { return handler.text })
            overlay.x = at.x - overlay.paddingX
            overlay.y = at.y - overlay.paddingY
            placed.at = Qt.point(overlay.x, overlay.y)
        } else {
            // The pointer entering the next label is reported before it
            // leaves this one: once another handler has moved the overlay,
            // it is that handler's to hide.
            const mine = placed.at !== null && overlay.x === placed.at.x && overlay.y === placed.at.y
            placed.at = null
            if (!mine)
                return
            // Parked outside the window before it fades, so the text goes at once.
            overlay.x = -5000
        }
        overlay.shown = showCondition
    }

    // A label that goes while hovered (a popup closing, a row removed) must
    // not leave its text on screen.
    Component.onDestruction: showCondition = false
}
