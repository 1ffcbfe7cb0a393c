import QtQuick
import Qt5Compat.GraphicalEffects

// The interface's drop shadow: a blurred, tinted copy of `source` shifted by
// the offsets, drawn with the source over it. Until the program moves to a
// Qt with Qt Quick Effects this is one of the two files naming an effect;
// `shadowBlur` keeps that module's scale (0 to 1). Disabled, or under the
// software renderer, which draws no effects, it draws nothing and the source
// shows plain in its own place.
Item {
    id: root
    property var source
    property bool shadowEnabled: true
    property color shadowColor: "black"
    property real shadowBlur: 1.0
    property real shadowHorizontalOffset: 0
    property real shadowVerticalOffset: 0

    readonly property Item sourceItem: root.source instanceof Item ? root.source : null
    readonly property bool software: GraphicsInfo.api === GraphicsInfo.Software
    readonly property bool _draws: root.shadowEnabled && root.sourceItem !== null && !root.software

    // The shadow is made the first time it would draw, and kept: one in a
    // closed menu, a view or a popup not shown yet would build its blur's
    // shaders and hold its layers for nothing.
    onVisibleChanged: _make()
    on_DrawsChanged: _make()
    Component.onCompleted: _make()
    function _make() {
        if (root.visible && root._draws)
            effect.active = true
    }

    Loader {
        id: effect
        anchors.fill: parent
        active: false
        visible: root._draws
        sourceComponent: DropShadow {
            source: root.sourceItem
            radius: Math.round(root.shadowBlur * 32)
            samples: 2 * radius + 1
            color: root.shadowColor
            horizontalOffset: root.shadowHorizontalOffset
            verticalOffset: root.shadowVerticalOffset
            transparentBorder: true
        }
    }
}
