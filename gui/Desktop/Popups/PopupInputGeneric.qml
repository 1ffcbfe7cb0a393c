import QtQuick
import com.quennic.tessaro 1.0

// The interface's one-line prompt (a backup's or a device's name): a title,
// a rich-text message, a field of at most 32 characters filled with the
// request's query when that is a text, a confirming button and Cancel. The
// confirm callback gets the field's text, also an empty one: the opener
// judges it. The field is plain text, so whatever is typed or handed in
// shows as written.
TSPopup {
    id: popup

    // Each showing starts from the request's text (the field has emptied
    // itself on becoming visible, before this runs).
    onVisibleChanged: {
        if (!popup.visible)
            return
        inputArea.value = typeof popup.query === "string" ? popup.query : ""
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
        text: popup.bodyText.split("<a ").join("<a style=\"color: " + Colors.menuMouseHover + "\" ")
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

        anchors.top: body.bottom
        anchors.topMargin: 15
        anchors.left: body.left
        anchors.right: body.right
        height: 33
        placeholder: popup.queryString
        maxLength: 32
        showLupeIcon: false
        textSize: 16

        // Also with the buttons hidden or the popup not closable: the
        // button's own gate (disabled, buttons held) still applies.
        onEnterDown: confirmButton.forceClick()
    }

    PopupFooter {
        id: formButtons
        objectName: "formButtons"
        popupRoot: popup
        anchors.top: inputArea.bottom
        anchors.topMargin: 20

        PopupStandardButtonWithCancel {
            id: confirmButton
            objectName: "confirmButton"
            popupRoot: popup
            btnText: popup.okButtonText
            visible: !popup.noButtons

            Component.onCompleted: popup.onReturn = function () { confirmButton.forceClick() }

            onClicked: popup.actionConfirm(inputArea.value)
        }
    }
}
