import QtQuick
import com.quennic.tessaro 1.0

// The background of the large content panels: a rounded rectangle filled
// with a two-colour gradient at an angle, with a drop shadow. The
// application keeps the request under `baseId`, and the "gradients" provider
// draws it, its corners already rounded, on the image loader's thread as the
// panel shows it, with no mask to draw through.
Item {
    id: root
    property alias radius: k.radius
    property string baseId: "5"
    property int direction: 45
    property bool dropShaddow: true
    property color gradientStartColor: Colors.gradientStartColor
    property color gradientStopColor: Colors.gradientStopColor

    // The picture is asked for while the panel shows: a hidden panel (a view
    // not shown, or left) draws nothing, and is drawn afresh when it shows.
    function draw(width, height) {
        if (!root.visible || !(width > 0) || !(height > 0))
            return
        TSApplication.makeGradient(Math.trunc(width), Math.trunc(height), direction,
                                   gradientStartColor.toString(), gradientStopColor.toString(), true, baseId, k.radius)
        bgFill.source = ""
        bgFill.source = "image://gradients/" + baseId
    }

    function reDraw() {
        draw(root.width, root.height)
    }

    onGradientStartColorChanged: reDraw()
    onGradientStopColorChanged: reDraw()
    onVisibleChanged: reDraw()
    onRadiusChanged: reDraw()

    Rectangle {
        id: k
        anchors.fill: parent
        color: Colors.transparent
        clip: false
        radius: 20
        visible: true

        Connections {
            target: Globals
            function onThemeChanged() { root.draw(k.width, k.height) }
        }

        Image {
            id: bgFill
            objectName: "bgFill"
            anchors.fill: parent
            visible: true
            cache: false
            Component.onCompleted: root.draw(k.width, k.height)
        }
    }

    // false leaves the shadow out altogether.
    TSDropShadow {
        anchors.fill: k
        source: k
        shadowEnabled: root.dropShaddow
        // The gradient picture fills the panel, not its own colour.
        shapeFillAlpha: (root.gradientStartColor.a + root.gradientStopColor.a) / 2
        shadowColor: Colors.shadowColor25
        shadowBlur: 0.25
        shadowHorizontalOffset: 0
        shadowVerticalOffset: 6
    }
}
