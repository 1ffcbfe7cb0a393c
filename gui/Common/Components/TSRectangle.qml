import QtQuick
import com.quennic.tessaro 1.0

// A Rectangle that can also draw its outline with a gradient: a ring of
// borderWidth pixels along the rounded edge, above the fill and the ordinary
// border, below the children of an instance. No gradient, no ring objects.
Rectangle {
    id: root
    property Gradient borderGradient: null
    property int borderWidth: 0

    Loader {
        id: loader
        objectName: "ring"
        anchors.fill: parent
        active: root.borderGradient !== null
        sourceComponent: border
    }

    Component {
        id: border
        Item {
            Rectangle {
                id: borderFill
                anchors.fill: parent
                radius: root.radius
                gradient: root.borderGradient
                visible: false
            }
            Rectangle {
                id: mask
                anchors.fill: parent
                radius: root.radius
                border.width: root.borderWidth
                color: "transparent"
                visible: false
            }
            TSOpacityMask {
                id: opM
                anchors.fill: parent
                source: borderFill
                maskSource: mask
                // Adds nothing without a width; spares the software
                // renderer, which would draw the whole gradient plain.
                visible: root.borderWidth > 0
            }
        }
    }
}
