import QtQuick
// Registers the step-indicator type that __decreaseVisual and
// __increaseVisual hold, without which they cannot be set from QML; and
// names the policies, which read as ScrollBar's would load the style's
// scroll bar and with it the whole Basic style, at start.
import QtQuick.Templates as T
import com.quennic.tessaro 1.0

// The horizontal twin of TSScrollBar, pinned along its view's bottom edge on
// every platform and shown only while the content is wider than the bar.
TSQuickScrollBar {
    id: control

    active: true
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: 2
    visible: policy !== T.ScrollBar.AlwaysOff
    policy: !!parent && parent.contentWidth > width ? T.ScrollBar.AlwaysOn : T.ScrollBar.AlwaysOff
    hoverEnabled: true
    orientation: Qt.Horizontal
    minimumSize: 0.04
    palette.window: Colors.transparent

    contentItem: Rectangle {
        color: Colors.scrollBar
        radius: height / 2
    }

    background: Rectangle {
        color: Colors.scrollBarBGColor
        radius: height / 2
    }

    // No step arrows.
    __decreaseVisual.indicator: Item {}
    __increaseVisual.indicator: Item {}

    // A bar whose parent has gone (its view being torn down) lets go too.
    anchors.right: parent ? parent.right : undefined
    anchors.left: parent ? parent.left : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    height: 5
}
