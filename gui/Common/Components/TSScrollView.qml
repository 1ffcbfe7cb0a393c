import QtQuick
import com.quennic.tessaro 1.0

// The interface's scroll view for long pages and texts: its content gives up
// a strip on the right to the vertical bar while that bar shows, the arrow
// keys step it, and it starts at the top each time it is shown or hidden.
TSQuickScrollView {
    id: control

    // The content width given up to the vertical bar while it shows.
    readonly property int scrollBarOffset: 5

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)
    clip: false

    // On the desktop the bar's own anchors put it inside the view along the
    // right edge, over the strip the content leaves free; where it has none
    // (mobile) it stands outside the view.
    ScrollBar.vertical: TSScrollBar {
        id: scroll
        parent: control
        x: control.mirrored ? -width - control.scrollBarOffset : control.width + control.scrollBarOffset
        y: control.topPadding
        height: control.availableHeight
    }

    // Off unless a user makes the content wider than the view.
    ScrollBar.horizontal: TSScrollBarHorizontal {
        parent: control
        active: false
        policy: control.contentWidth > control.width ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
    }

    contentWidth: scroll.policy === ScrollBar.AlwaysOn ? availableWidth - scrollBarOffset : availableWidth

    Keys.onUpPressed: control.ScrollBar.vertical.decrease()
    Keys.onDownPressed: control.ScrollBar.vertical.increase()
    onVisibleChanged: control.ScrollBar.vertical.position = 0
}
