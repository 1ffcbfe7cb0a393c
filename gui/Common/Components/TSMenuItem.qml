import QtQuick
import com.quennic.tessaro 1.0

// The bare root of the top bar's tiles: transparent, 100 wide until the tile
// says otherwise, as high as its parent (or a fixed base height) and centred
// in it, with a one-unit spacer on its left edge. Sizes are not scaled by the
// text zoom here; the tiles scale what they need.
Rectangle {
    id: menuItem

    property bool useBaseHeight: false
    property real baseHeight: 125

    color: Colors.transparent
    width: 100
    height: useBaseHeight ? baseHeight : (parent ? parent.height : 0)
    // Without a parent there is nothing to centre on, and an anchor to a
    // missing item would only warn.
    anchors.verticalCenter: parent ? parent.verticalCenter : undefined

    Rectangle {
        id: spacer
        objectName: "spacer"
        width: 1
        height: menuItem.height
        color: Colors.transparent
        anchors.left: menuItem.left
        anchors.leftMargin: 0
    }
}
