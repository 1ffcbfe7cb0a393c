import QtQuick
import Qt5Compat.GraphicalEffects

// The interface's one blur: a blurred copy of `source` over this item's
// area, as a popup draws the picture of the window behind it. Until the
// program moves to a Qt with Qt Quick Effects this is one of the files
// naming an effect; `blur` (0 to 1) and `blurMax` keep that module's scale,
// so the radius is blur x blurMax (0.6 of 48 is about 29). With
// `blurEnabled` false the source shows sharp. The software renderer draws
// no effects: there it draws nothing, and whatever lies beneath shows.
Item {
    id: root
    property var source
    property bool blurEnabled: true
    property real blur: 0
    property real blurMax: 32
    // Off: the edges keep the source's own pixels, which suits a picture
    // that fills its area; on: the blur fades out past the edges.
    property bool transparentBorder: false

    readonly property Item sourceItem: root.source instanceof Item ? root.source : null
    readonly property bool software: GraphicsInfo.api === GraphicsInfo.Software
    readonly property real radius: root.blurEnabled ? Math.round(Math.max(0, Math.min(1, root.blur)) * root.blurMax) : 0

    // Made while it shows and dropped when it hides: the popups' backdrop
    // is a picture of the whole window, and its layers would keep several
    // window-sized textures for every popup that has been shown once.
    Loader {
        id: blurring
        anchors.fill: parent
        active: root.visible && root.sourceItem !== null && !root.software
        sourceComponent: Item {
            // FastBlur reads an Image's own texture badly: a grabbed picture
            // in a plain Image makes it warn and can crash the renderer.
            // Through a texture source of its own it gets a texture it can
            // sample.
            ShaderEffectSource {
                id: texture
                sourceItem: root.sourceItem
                hideSource: false
                visible: false
                width: 0
                height: 0
            }

            FastBlur {
                anchors.fill: parent
                source: texture
                radius: root.radius
                transparentBorder: root.transparentBorder
            }
        }
    }
}
