import QtQuick
import com.quennic.tessaro 1.0

// One long legal document (the licence agreement, the open-source notices)
// as scrollable, selectable rich text. A request whose query.acceptRequired
// is the boolean true asks for an answer: "I ACCEPT" confirms once, "I
// DECLINE" calls the request's closeCallback each time and leaves hiding to
// it; the start of the program keeps the popup until the agreement is
// accepted. The document is the program's own text (Globals.eula,
// Globals.licenses), given as bodyText.
TSPopup {
    id: popup

    property bool acceptRequired: false

    popupWidth: 800
    z: 1

    // Only the boolean counts: a text "true" or a 1 from a careless caller
    // must not pass for an answer the user is asked to give.
    onVisibleChanged: popup.acceptRequired = !!popup.query && popup.query.acceptRequired === true

    // The keys that scroll a document scroll it from wherever the keyboard
    // is in the popup (its answers have it): the view never takes it.
    Keys.onPressed: function (event) {
        const bar = body.ScrollBar.vertical
        if (!bar)
            return
        const last = Math.max(0, 1 - bar.size)
        switch (event.key) {
        // A line's step: a tenth of the view.
        case Qt.Key_Down: bar.position = Math.min(last, bar.position + bar.size / 10); break
        case Qt.Key_Up: bar.position = Math.max(0, bar.position - bar.size / 10); break
        case Qt.Key_PageDown: bar.position = Math.min(last, bar.position + bar.size); break
        case Qt.Key_PageUp: bar.position = Math.max(0, bar.position - bar.size); break
        case Qt.Key_End: bar.position = last; break
        case Qt.Key_Home: bar.position = 0; break
        default: return
        }
        event.accepted = true
    }

    PopupTitle {
        id: title
        objectName: "title"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        titleText: popup.titleText
        inverted: popup.inverted
    }

    TSScrollView {
        id: body
        objectName: "body"
        anchors.top: title.bottom
        anchors.topMargin: 25
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width / 1.1
        height: 600
        clip: true
        z: 2
        contentWidth: width - eulaText.textMargin
        // The laid-out text sets the range, not the text item's bound height.
        contentHeight: eulaText.implicitHeight

        // The view's own handlers step too: one press moves two steps.
        Keys.onUpPressed: body.ScrollBar.vertical.decrease()
        Keys.onDownPressed: body.ScrollBar.vertical.increase()

        TSTextEdit {
            id: eulaText
            objectName: "eulaText"

            // Gives the content width its margin; anchors nothing.
            readonly property int textMargin: 10

            width: body.contentWidth
            height: popup.contentRect.height
            text: popup.bodyText
            textFormat: Text.RichText
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            font.pixelSize: Globals.textPixelSize(12)
            color: Colors.white
            z: 1
        }
    }

    PopupFooter {
        id: formButtons
        objectName: "formButtons"
        popupRoot: popup
        anchors.top: body.bottom
        anchors.topMargin: 20
        z: 2

        PopupStandardButton {
            id: rejectButton
            objectName: "rejectButton"
            btnText: qsTr("I DECLINE")
            iconText: ""
            bgColor: Colors.red
            visible: popup.acceptRequired
            onClicked: popup.closeCallback()
        }

        PopupStandardButton {
            id: acceptButton
            objectName: "acceptButton"
            btnText: qsTr("I ACCEPT")
            iconText: ""
            visible: popup.acceptRequired
            onClicked: popup.actionConfirm()
        }
    }
}
