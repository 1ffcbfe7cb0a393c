import QtQuick
import com.quennic.tessaro 1.0

// The styled single-line field every text entry of the interface starts
// from: the Basic style's paddings, palette colours and vertically centred
// text on the module's own field type, with a placeholder that goes as soon
// as there is text (or composition) and a plain framed background that a
// user's own background replaces before it is ever built.
TSQuickTextField {
    id: control

    // A hint longer than the field may go on over lines where the field
    // is made as high as they are; by default it is elided on one.
    property alias placeholderWrapMode: placeholder.wrapMode

    // A background with a size decides the width; an empty one lets the
    // text or the placeholder, whichever is wider, decide.
    implicitWidth: implicitBackgroundWidth + leftInset + rightInset
                   || Math.max(contentWidth, placeholder.implicitWidth) + leftPadding + rightPadding
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding,
                             placeholder.implicitHeight + topPadding + bottomPadding)

    padding: 6
    leftPadding: padding + 4

    color: control.palette.text
    selectionColor: control.palette.highlight
    selectedTextColor: control.palette.highlightedText
    placeholderTextColor: control.palette.placeholderText
    verticalAlignment: TextInput.AlignVCenter

    // The caret is an item of the field's own: Qt's draws inside a clip of
    // the field, and a clipped item is drawn by pipelines of its own, which
    // a software renderer compiles as the first field takes the focus (the
    // lock screen's password field, at start). It blinks as Qt's does:
    // half the platform's flash time on, half off, lit again at each move;
    // like Qt's, it shows while the field says its cursor is visible, which
    // a read-only field's is not.
    cursorDelegate: Rectangle {
        id: caret
        objectName: "caret"

        property bool lit: true

        width: 1
        color: control.color
        visible: control.cursorVisible && caret.lit

        Timer {
            id: blink
            interval: Qt.styleHints.cursorFlashTime / 2
            running: control.cursorVisible && interval > 0
            repeat: true
            onTriggered: caret.lit = !caret.lit
            onRunningChanged: caret.lit = true
        }

        Connections {
            target: control
            function onCursorPositionChanged() {
                caret.lit = true
                if (blink.running)
                    blink.restart()
            }
        }
    }

    TSQuickPlaceholderText {
        id: placeholder
        objectName: "placeholder"
        x: control.leftPadding
        y: control.topPadding
        width: control.width - (control.leftPadding + control.rightPadding)
        height: control.height - (control.topPadding + control.bottomPadding)

        text: control.placeholderText
        font: control.font
        color: control.placeholderTextColor
        verticalAlignment: control.verticalAlignment
        // A centred field would have its cursor sit on the hint, so it
        // hides the hint while it has the focus; the others keep it until
        // the first character (or the input method's first composition).
        visible: !control.length && !control.preeditText
                 && (!control.activeFocus || control.horizontalAlignment !== Qt.AlignHCenter)
        elide: Text.ElideRight
        renderType: control.renderType
        // A hint may name something from outside (a wallet, a network): it
        // must never become a link or fetch a picture.
        textFormat: Text.PlainText
    }

    background: Rectangle {
        implicitWidth: 200
        implicitHeight: 40
        border.width: control.activeFocus ? 2 : 1
        color: control.palette.base
        border.color: control.activeFocus ? control.palette.highlight : control.palette.mid
    }
}
