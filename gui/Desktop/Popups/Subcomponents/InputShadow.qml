import QtQuick
import com.quennic.tessaro 1.0

// Draws `source` again with a drop shadow and keeps the result to the
// source's own shape (or, inverted, to the rest of its bounds), in the
// source's place; the source itself is then drawn only through this item.
// Built from the interface's two effect wrappers: a shadowed copy of the
// source, masked by the source.
//
// `cached` freezes only the picture of the source, taken once by `capture`;
// the shadow's colour, blur and offsets are applied to that picture afresh,
// so they still take effect at once (freezing the masked result instead
// would freeze them too). The software renderer draws no effects, and its
// captures (Qt 6.4) have no alpha channel: there nothing is captured or
// hidden, this item draws nothing and the source shows plain in its place,
// as with the wrappers.
Item {
    id: root

    property Item source: null
    property color shadowColor: "black"
    property real radius: 8
    property real horizontalOffset: 0
    property real verticalOffset: 4
    // Captured once and drawn through a layer: cheap while nothing changes.
    property bool cached: true
    property bool inverted: false
    // The wrappers' blur runs from 0 to 1; 50 pixels and more are the most.
    property real blur: Math.min(1, radius / 50)

    anchors.fill: source
    visible: source !== null

    readonly property Item _drawn: shadow.software ? null : source

    function _holds(outer) {
        for (let item = root; outer && item; item = item.parent) {
            if (item === outer)
                return true
        }
        return false
    }

    ShaderEffectSource {
        id: capture
        objectName: "capture"
        anchors.fill: parent
        sourceItem: root._drawn
        hideSource: true
        // A second texture only for a source that holds this item: a live
        // recursive capture is drawn anew every frame, changed or not.
        recursive: root._holds(root._drawn)
        live: !root.cached
    }

    TSDropShadow {
        id: shadow
        objectName: "shadow"
        anchors.fill: parent
        // Always the capture, empty without a source: the wrapper's effect
        // warns when its source is taken away.
        source: capture
        shadowColor: root.shadowColor
        shadowBlur: root.blur
        shadowHorizontalOffset: root.horizontalOffset
        shadowVerticalOffset: root.verticalOffset
    }

    TSOpacityMask {
        id: mask
        objectName: "mask"
        anchors.fill: parent
        source: root._drawn === null ? null : shadow
        maskSource: root._drawn === null ? null : capture
        inverted: root.inverted
        layer.enabled: root.cached
    }
}
