import QtQuick

// The window's content at its design size, scaled down as a whole to a
// window smaller than that (never up), centred at the top; a larger window
// gets a larger content. While scaled down it is drawn through a texture,
// which smooths the picture as it shrinks: the system's text scaled as it
// stands is sampled to the nearest pixel and loses thin strokes. At full
// size it would hold a window-sized copy (7 MB at 1920 x 900) and cost a
// pass per frame for the same pixels.
Item {
    property real ratio: 1
    property real designWidth: 1920
    property real designHeight: 900

    anchors.horizontalCenter: parent.horizontalCenter
    anchors.top: parent.top
    width: Math.max(parent.width / ratio, Math.max(designWidth, parent.width))
    height: Math.max(parent.height / ratio, Math.max(designHeight, parent.height))
    scale: ratio
    transformOrigin: Item.Top
    layer.enabled: ratio < 1
    layer.smooth: true
}
