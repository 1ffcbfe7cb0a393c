import QtQuick

// A stand-in over a disabled button: it takes the covered item's place and
// draws nothing, so the button keeps its look and its pointer handling.
Item {
    id: root
    property Item maskSource: null
    // Kept for callers that set it; nothing is drawn either way.
    property bool invert: false

    anchors.fill: maskSource
}
