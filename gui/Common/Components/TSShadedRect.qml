import QtQuick
import com.quennic.tessaro 1.0

// The interface's card: a rectangle with a soft shadow below it.
Item {
    id: root
    property alias color: rect.color
    property alias radius: rect.radius
    readonly property alias border: rect.border
    property alias shadowColor: shadow.shadowColor
    property alias shadowVerticalOffset: shadow.shadowVerticalOffset
    property bool shadowEnabled: true

    Rectangle {
        id: rect
        width: root.width
        height: root.height
    }

    TSDropShadow {
        id: shadow
        anchors.fill: rect
        source: rect
        shadowEnabled: root.shadowEnabled
        shadowColor: Colors.shadowColor10
        shadowBlur: 0.5
        shadowHorizontalOffset: 0
        shadowVerticalOffset: 4
    }
}
