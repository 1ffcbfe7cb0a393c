import QtQuick
import com.quennic.tessaro 1.0

// The interface's one-line prompt (a backup's or a device's name): a title,
// a rich-text message, a field of at most 32 bytes of UTF-8 (the room of a
// name on the device), a confirming button and Cancel. The request's query
// is the field's starting text, or a record {text, required,
// markupEscaped}: with `required` an empty name is never confirmed, and
// with `markupEscaped` the name is counted as the opener keeps it, "<" and
// ">" escaped. A key or a paste that would not fit is refused, and the line
// under the field says why; a name over the room, or empty where one is
// required, leaves the button off. Otherwise the confirm callback gets the
// field's text, also an empty one: the opener judges it. The field is plain
// text, so whatever is typed or handed in shows as written.
TSPopup {
    id: popup

    readonly property bool _record: popup.query !== null && typeof popup.query === "object"

    // Each showing starts from the request's text, whole (the field has
    // emptied itself on becoming visible, before this runs); a text over the
    // room is told, not cut.
    onVisibleChanged: {
        if (!popup.visible)
            return
        room.forget()
        const query = popup.query
        inputArea.value = typeof query === "string" ? query
                        : popup._record && typeof query.text === "string" ? query.text : ""
        inputArea.forceFocus()
    }

    PopupTitle {
        id: title
        objectName: "popupTitle"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        titleText: popup.titleText
        inverted: popup.inverted
    }

    MonteText {
        id: body
        objectName: "body"
        anchors.top: title.bottom
        anchors.topMargin: 25
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width / 1.2
        // Links take the accent colour: the style goes into every anchor
        // written "<a ".
        text: popup.bodyText.split("<a ").join("<a style=\"color: " + Colors.highlightText + "\" ")
        // Read as the text it is, beside the dialog's description: a reader
        // going through the popup's lines meets the message where it shows.
        Accessible.role: Accessible.StaticText
        Accessible.name: Globals.readerText(popup.bodyText)
        textFormat: Text.RichText
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        horizontalAlignment: Text.AlignHCenter
        pixelSize: 16
        color: Colors.white
        onLinkActivated: function (link) { Globals.openLink(link) }
    }

    TSSearch {
        id: inputArea
        objectName: "inputArea"
        // Named by the message that asks for it, or else by its hint.
        accessibleName: Globals.readerText(popup.bodyText)

        anchors.top: body.bottom
        anchors.topMargin: 15
        anchors.left: body.left
        anchors.right: body.right
        // Taller only for the larger text of a raised text zoom.
        height: Math.max(33, Math.ceil(inputArea.textHeight))
        placeholder: popup.queryString
        // No limit of characters before the room's: it would cut a paste
        // between a letter and its accent.
        validator: room.validator
        maximumLength: room.maximumLength
        showLupeIcon: false
        textSize: Globals.textPixelSize(16)

        // Also with the buttons hidden or the popup not closable: the
        // button's own gate (disabled, buttons held) still applies.
        onEnterDown: confirmButton.forceClick()
    }

    NameRoom {
        id: room
        objectName: "nameRoom"
        anchors.top: inputArea.bottom
        anchors.topMargin: visible ? 6 : 0
        anchors.left: body.left
        anchors.right: body.right
        name: inputArea.value
        bytes: 32
        required: popup._record && popup.query.required === true
        markupEscaped: popup._record && popup.query.markupEscaped === true
    }

    PopupFooter {
        id: formButtons
        objectName: "formButtons"
        popupRoot: popup
        anchors.top: room.bottom
        anchors.topMargin: 20

        PopupStandardButtonWithCancel {
            id: confirmButton
            objectName: "confirmButton"
            popupRoot: popup
            btnText: popup.okButtonText
            btnDisabled: !room.fits
            btnDisabledTooltip: room.reason
            visible: !popup.noButtons

            Component.onCompleted: popup.onReturn = function () { confirmButton.forceClick() }

            onClicked: popup.actionConfirm(inputArea.value)
        }
    }
}
