import QtQuick
import com.quennic.tessaro 1.0

// A faint vertical bar that stands just right of a list view, level with its
// top, and makes itself that list's scroll bar once created. Declare it as a
// sibling of the list: its anchors refer to the list's edges.
TSQuickScrollBar {
    id: control

    // The list whose vertical scroll bar this becomes.
    property ListView target: null

    active: true
    policy: target.contentHeight > target.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
    anchors.top: target.top
    anchors.left: target.right
    opacity: 0.2

    Component.onCompleted: target.ScrollBar.vertical = control
}
