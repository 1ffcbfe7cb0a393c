import QtQuick

// The interface's drop shadow: a blurred, tinted copy of `source` shifted by
// the offsets, drawn with the source over it. `shadowBlur` keeps the scale
// of Qt5Compat's effects (0 to 1). Disabled, or under the software
// renderer, which draws no effects, it draws nothing and the source shows
// plain in its own place.
//
// A Rectangle's shadow is a picture: its rounded shape blurred once by the
// application ("image://shadows"), the straight middle stretched, instead of
// a blur chain holding textures of its size and shaders of its own. Any
// other source (a captured item) goes through the blur (TSDropShadowBlur,
// read only when the first such shadow is made). `shapeFillAlpha` is
// the rectangle's cover where its children, not its colour, fill it.
Item {
    id: root
    property var source
    property bool shadowEnabled: true
    property color shadowColor: "black"
    property real shadowBlur: 1.0
    property real shadowHorizontalOffset: 0
    property real shadowVerticalOffset: 0
    property real shapeFillAlpha: root._pictured ? root.sourceItem.color.a : 1

    readonly property Item sourceItem: root.source instanceof Item ? root.source : null
    readonly property bool software: GraphicsInfo.api === GraphicsInfo.Software
    readonly property bool _draws: root.shadowEnabled && root.sourceItem !== null && !root.software
    readonly property bool _pictured: root.sourceItem instanceof Rectangle
    readonly property int _blur: Math.round(root.shadowBlur * 32)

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
        sourceComponent: root._pictured ? picture : blurred
    }

    Component {
        id: blurred
        Loader {
            source: "TSDropShadowBlur.qml"
            onLoaded: item.shadow = root
        }
    }

    // In an item of its own: the loader sizes what it holds to the shadow's
    // own size, and the picture is larger by the blur on every side.
    Component {
        id: picture
        Item {
            BorderImage {
                id: image
                objectName: "shadowPicture"
                readonly property Rectangle shape: root.sourceItem
                // A size below a pixel (a panel opening, a layout not done)
                // has no shadow to draw.
                readonly property bool sized: root.width >= 1 && root.height >= 1
                readonly property real corner: Math.max(0, Math.min(shape.radius,
                                                                     Math.min(root.width, root.height) / 2))
                readonly property real edge: shape.border.color.a > 0 ? shape.border.width : 0
                readonly property int dx: Math.round(root.shadowHorizontalOffset)
                readonly property int dy: Math.round(root.shadowVerticalOffset)
                // How far in from the edge the shadow of a straight side no
                // longer changes: past the corner and the border, by the
                // blur and the offset.
                readonly property int inset: Math.ceil(image.corner + image.edge) + root._blur + 1
                                             + Math.max(Math.abs(image.dx), Math.abs(image.dy))
                readonly property bool stretchesAcross: root.width >= 2 * image.inset + 1
                readonly property bool stretchesDown: root.height >= 2 * image.inset + 1
                readonly property int shapeWidth: image.stretchesAcross ? 2 * image.inset + 1
                                                                        : Math.max(1, Math.round(root.width))
                readonly property int shapeHeight: image.stretchesDown ? 2 * image.inset + 1
                                                                       : Math.max(1, Math.round(root.height))
                readonly property int rim: root._blur + image.inset

                x: image.dx - root._blur
                y: image.dy - root._blur
                width: root.width + 2 * root._blur
                height: root.height + 2 * root._blur
                border.left: image.stretchesAcross ? image.rim : 0
                border.right: image.stretchesAcross ? image.rim : 0
                border.top: image.stretchesDown ? image.rim : 0
                border.bottom: image.stretchesDown ? image.rim : 0
                visible: image.sized
                source: !image.sized ? ""
                      : "image://shadows/" + [image.shapeWidth, image.shapeHeight, image.corner, image.edge,
                                              root.shapeFillAlpha, shape.border.color.a, root._blur,
                                              root.shadowColor.toString(), image.dx, image.dy].join(",")
            }
        }
    }
}
