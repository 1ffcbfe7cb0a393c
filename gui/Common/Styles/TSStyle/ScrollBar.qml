import QtQuick
import QtQuick.Templates as T
import com.quennic.tessaro 1.0

// The style's scroll bar: 5 thick unless its user sizes it, in theme colours,
// and never fading. The shortest handle is as long as the bar is thick, which
// the rounding turns into a dot.
T.ScrollBar {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: 0
    visible: control.policy !== T.ScrollBar.AlwaysOff
    minimumSize: orientation === Qt.Horizontal ? height / width : width / height
    palette.window: Colors.transparent

    contentItem: Rectangle {
        implicitWidth: 5
        implicitHeight: 5
        // Qt Quick caps the rounding at half the shorter side, so a
        // horizontal handle gets round ends too.
        radius: width / 2
        color: Colors.scrollBar
        opacity: 0.75
    }

    background: Rectangle {
        color: Colors.scrollBarBGColor
        radius: width / 2
    }
}
