import QtQuick

// The interface's one masking element: shows `source` only where
// `maskSource` is opaque (or, inverted, only where it is transparent). Both
// items are captured off screen and left out of normal drawing. The
// software renderer, which draws no shaders, gets the source plain. Without
// both a source item and a mask item nothing is drawn.
//
// The mask is a shader of the program's own, built ahead: Qt5Compat's
// OpacityMask does the same sum, but importing its module loads the shader
// compiler its blurs need (8 MB resident), and every panel with rounded
// corners has a mask.
Item {
    id: root
    property var source
    property var maskSource
    property bool inverted: false
    property bool cached: false

    readonly property Item sourceItem: root.source instanceof Item ? root.source : null
    readonly property Item maskItem: root.maskSource instanceof Item ? root.maskSource : null
    readonly property bool software: GraphicsInfo.api === GraphicsInfo.Software
    readonly property bool drawing: sourceItem !== null && maskItem !== null
    // A capture needs its second texture only when the captured item holds
    // this mask, so that the mask draws into its own input. A live capture
    // that is recursive is drawn anew every frame, changed or not: every
    // gradient panel on screen then kept the whole window redrawing while
    // nothing moved (a core of the machine's, or its GPU, for nothing). The
    // software renderer's capture, shown plain, follows a picture that
    // loads after it only when drawn anew each frame, so it stays so there.
    readonly property bool sourceHoldsMask: root._holds(root.sourceItem)
    readonly property bool maskHoldsMask: root._holds(root.maskItem)

    function _holds(outer) {
        for (let item = root; outer && item; item = item.parent) {
            if (item === outer)
                return true
        }
        return false
    }

    // The captures and the mask are made the first time the mask shows, and
    // kept: one in a view or a popup not shown yet would hold two layers
    // for nothing. Until then its items stay where they are, in a subtree
    // nobody sees.
    onVisibleChanged: _make()
    Component.onCompleted: _make()
    function _make() {
        if (root.visible)
            masking.active = true
    }

    Loader {
        id: masking
        anchors.fill: parent
        active: false
        sourceComponent: Item {
            ShaderEffectSource {
                id: srcTex
                sourceItem: root.sourceItem
                hideSource: true
                recursive: root.software || root.sourceHoldsMask
                live: !root.cached
                // Only the software renderer shows the capture itself.
                width: root.software ? root.width : 0
                height: root.software ? root.height : 0
                visible: root.software && root.drawing
            }

            ShaderEffectSource {
                id: maskTex
                sourceItem: root.maskItem
                hideSource: true
                recursive: root.maskHoldsMask
                live: !root.cached
                width: 0
                height: 0
            }

            ShaderEffect {
                objectName: "maskEffect"
                anchors.fill: parent
                visible: root.drawing && !root.software
                readonly property Item source: srcTex
                readonly property Item maskSource: maskTex
                readonly property real inversion: root.inverted ? 1 : 0
                fragmentShader: "qrc:/com/quennic/tessaro/gui/Common/Shaders/opacitymask.frag.qsb"
            }
        }
    }
}
