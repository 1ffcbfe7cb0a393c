import QtQuick
import QtQuick.Templates as T
import com.quennic.tessaro 1.0

// The style's scroll view: its bars stand outside its rectangle, a gap away
// from its right (left when mirrored) and bottom edges, and show only while
// the content overflows; the view does not clip, or it would hide them.
T.ScrollView {
    id: control

    // Gap between the view's edge and each of its bars.
    property int scrollBarOffset: 5

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)
    clip: false

    ScrollBar.vertical: ScrollBar {
        parent: control
        x: control.mirrored ? -width - control.scrollBarOffset : control.width + control.scrollBarOffset
        y: control.topPadding
        height: control.availableHeight
        policy: control.contentHeight > control.height ? T.ScrollBar.AlwaysOn : T.ScrollBar.AlwaysOff
    }

    ScrollBar.horizontal: ScrollBar {
        parent: control
        x: control.leftPadding
        y: control.height + control.scrollBarOffset
        width: control.availableWidth
        policy: control.contentWidth > control.width ? T.ScrollBar.AlwaysOn : T.ScrollBar.AlwaysOff
    }
}
