import QtQuick
import com.quennic.tessaro 1.0

// A layout aid: a thin outline laid over another item to show its bounds.
Rectangle {
    property Item target: parent
    property alias lineColor: marker.border.color

    id: marker
    anchors.fill: target
    color: Colors.transparent
    border.width: 1
    border.color: "red"
}
