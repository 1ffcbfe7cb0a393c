import QtQuick
import com.quennic.tessaro 1.0

// The interface's pager: one page at a time, flush with the leading edge,
// reached by a short scroll whether the index changes or the user drags.
TSQuickSwipeView {
    id: control

    // How long a new index takes to scroll into place; 0 jumps there, for a
    // holder that moves its pages itself.
    property int moveDuration: 250
    // How far beyond its edges the list still draws pages, for a holder
    // that shifts them into the view itself.
    property real displayMargin: 0

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    // The pages are the list's items themselves. The strict range with both
    // highlight edges at 0 keeps the current page at the leading edge, so
    // a drag always settles on a page, and a new index is one highlight
    // move that passes over the pages between instead of stopping on them.
    contentItem: ListView {
        model: control.contentModel
        interactive: control.interactive
        currentIndex: control.currentIndex
        focus: control.focus

        spacing: control.spacing
        orientation: control.orientation
        snapMode: ListView.SnapOneItem
        boundsBehavior: Flickable.StopAtBounds

        highlightRangeMode: ListView.StrictlyEnforceRange
        preferredHighlightBegin: 0
        preferredHighlightEnd: 0
        highlightMoveDuration: control.moveDuration
        // A jump places the highlight, which the list follows, on the
        // current page itself: the list's move of it, even one that ends at
        // once, runs some 30 ms longer before it stops, and every frame of
        // that time redraws the whole window, unchanged.
        highlightFollowsCurrentItem: control.moveDuration > 0
        onCurrentItemChanged: {
            if (!highlightFollowsCurrentItem && highlightItem && currentItem) {
                highlightItem.x = currentItem.x
                highlightItem.y = currentItem.y
            }
        }
        displayMarginBeginning: control.displayMargin
        displayMarginEnd: control.displayMargin
        // Four view lengths a second: a flick reads as a turn of one page.
        maximumFlickVelocity: 4 * (control.orientation === Qt.Horizontal ? width : height)
        // The pages exist whether or not the list places them, as children
        // of its content: a page beyond the cache would stay unplaced at the
        // origin and draw over the current one. The list places them all.
        cacheBuffer: Math.max(0, control.count - 1) * (control.orientation === Qt.Horizontal ? width : height)
    }
}
