import QtQuick
// Registers the step-indicator type that __decreaseVisual and
// __increaseVisual hold, without which they cannot be set from QML; and
// names the policies, which read as ScrollBar's would load the style's
// scroll bar and with it the whole Basic style, at start.
import QtQuick.Templates as T
import com.quennic.tessaro 1.0

// The interface's vertical scroll bar: a thin rounded handle on a rounded
// track, shown only while the content is taller than the bar. On the desktop
// it pins itself along its view's right edge, so a view's own placement of
// the bar does not apply there.
TSQuickScrollBar {
    id: control

    active: true
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: 2
    visible: policy !== T.ScrollBar.AlwaysOff
    // A parent without a content height (a plain item) compares false.
    policy: !!parent && parent.contentHeight > height ? T.ScrollBar.AlwaysOn : T.ScrollBar.AlwaysOff
    hoverEnabled: true
    orientation: Qt.Vertical
    minimumSize: 0.04
    opacity: 0.8
    position: 0
    palette.window: Colors.transparent

    contentItem: Rectangle {
        color: Colors.scrollBar
        radius: width / 2
    }

    background: Rectangle {
        color: Colors.scrollBarBGColor
        radius: width / 2
    }

    // No step arrows.
    __decreaseVisual.indicator: Item {}
    __increaseVisual.indicator: Item {}

    // A bar whose parent has gone (its view being torn down) lets go too.
    anchors.top: !TSApplication.isMobile() && parent ? parent.top : undefined
    anchors.bottom: !TSApplication.isMobile() && parent ? parent.bottom : undefined
    anchors.right: !TSApplication.isMobile() && parent ? parent.right : undefined
    width: 5
}
