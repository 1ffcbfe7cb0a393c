import QtQuick
import com.quennic.tessaro 1.0

// The interface's scroll view for long pages and texts: its content gives up
// a strip on the right to the vertical bar while that bar shows, the arrow
// keys step it, it starts at the top each time it is shown or hidden, and a
// control inside that takes the keyboard is scrolled into view.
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

    // A control inside that takes the keyboard (Tab going down a settings
    // page) is scrolled into view, with a little room around it; keys typed
    // into a control below the view's edge would go where no one sees.
    readonly property int _revealMargin: 20

    function _reveal(item) {
        const flick = control.contentItem as Flickable
        if (!item || !flick || !flick.contentItem)
            return
        let inside = false
        for (let up = item; up && !inside; up = up.parent)
            inside = up === flick.contentItem
        if (!inside)
            return
        control._revealing = true
        const top = item.mapToItem(flick.contentItem, 0, 0).y
        const bottom = top + item.height
        const lowest = Math.max(0, flick.contentHeight - flick.height)
        // A text taller than the view is read by scrolling it: taking the
        // keyboard moves it only when none of it shows.
        if (bottom - top > flick.height) {
            if (bottom <= flick.contentY || top >= flick.contentY + flick.height)
                flick.contentY = Math.min(lowest, Math.max(0, top))
            control._revealing = false
            return
        }
        if (top < flick.contentY)
            flick.contentY = Math.max(0, top - control._revealMargin)
        else if (bottom > flick.contentY + flick.height)
            flick.contentY = Math.min(lowest, Math.max(0, bottom - flick.height + control._revealMargin))
        control._revealing = false
    }

    // The control the keyboard went to by Tab (or a shortcut), until the
    // view is scrolled otherwise (the wheel, the bar, a page showing its
    // error); one the pointer put the keyboard in is not followed.
    property Item _followed: null
    property bool _revealing: false

    function _revealFocused() {
        const window = control.Window.window
        const item = window ? window.activeFocusItem : null
        control._reveal(item)
        control._followed = item && control._cameByKeys(item) ? item : null
    }

    // A control (and a text field) tells how it got the keyboard; a plain
    // item tells nothing.
    function _cameByKeys(taker) {
        const reason = taker.focusReason
        return reason === Qt.TabFocusReason || reason === Qt.BacktabFocusReason || reason === Qt.ShortcutFocusReason
    }

    function _refollow() {
        const window = control.Window.window
        if (window && control._followed && window.activeFocusItem === control._followed)
            control._reveal(control._followed)
    }

    // Held by a property: a child would join the content, and a view with
    // more than one child no longer takes its content's size.
    readonly property Connections _focusFollower: Connections {
        target: control.Window.window
        enabled: control.visible
        function onActiveFocusItemChanged() { control._revealFocused() }
    }
    // The page laid out again (a new text zoom, a row that comes or goes,
    // a resized view) moves the control that has the keyboard with it: the
    // one the view followed stays in view, where the keys that still reach
    // it are seen to act. A view the user or the page scrolled elsewhere
    // stays where it was put.
    readonly property Connections _layoutFollower: Connections {
        target: control.contentItem
        enabled: control.visible
        function onContentHeightChanged() { control._refollow() }
        function onHeightChanged() { control._refollow() }
        function onContentYChanged() {
            if (!control._revealing)
                control._followed = null
        }
    }
}
