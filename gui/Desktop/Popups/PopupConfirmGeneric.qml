import QtQuick
import com.quennic.tessaro 1.0

// The interface's yes-or-no question: a title, a rich-text message, a
// confirming button and Cancel; the confirm callback gets the request's
// query back.
//
// Given a popupId it offers "Never show again"; an id the user confirmed
// with it ticked is answered at once, unseen, from then on (the list is
// shared with the alert). With neverShowWithoutConfirm the switch is stored
// as soon as it changes. The switch starts off at every showing: a tick
// left from one question must not answer the next one, nor store an empty
// id for a request without one. The message is the opener's rich text;
// outside names in it pass Globals.filterHTMLUserInput there, and its links
// leave through Globals.openLink.
TSPopup {
    id: popup

    defaultFocusItem: confirmButton.actionItem

    function beforeShow() {
        // Cleared while the switch is hidden, so that nothing is stored.
        neverShowAgain.checked = false
        if (popup.popupId === "")
            return true
        if (AppSettings.settingsNeverShowAgainConfirmPopups.indexOf(popup.popupId) < 0)
            return true
        popup.actionConfirm()
        return false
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
        pixelSize: 20
        color: Colors.white
        onLinkActivated: function (link) { Globals.openLink(link) }

        // Takes no button, so clicks reach the links; only the pointer.
        MouseArea {
            objectName: "linkCursor"
            anchors.fill: parent
            acceptedButtons: Qt.NoButton
            cursorShape: body.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
        }
    }

    CustomCheckbox {
        id: neverShowAgain
        objectName: "neverShowAgain"
        anchors.top: body.bottom
        anchors.topMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter
        label: qsTr("Never show again")
        labelColor: Colors.white
        visible: popup.popupId !== ""

        // Only the user's changes on screen count, not the reset at a show
        // (which may come while the last showing is still fading out).
        onCheckedChanged: {
            if (visible && popup.state === "Shown" && popup.neverShowWithoutConfirm)
                AppSettings.setNeverShowAgain2(popup.popupId, checked)
        }
    }

    PopupFooter {
        id: formButtons
        objectName: "formButtons"
        popupRoot: popup
        anchors.top: popup.popupId !== "" ? neverShowAgain.bottom : body.bottom

        PopupStandardButtonWithCancel {
            id: confirmButton
            objectName: "confirmButton"
            popupRoot: popup
            btnText: popup.okButtonText
            btnCancelText: popup.cancelButtonText
            visible: !popup.noButtons

            // Return waits for the first showing with buttons; from then on
            // it stays, also for showings without them.
            onVisibleChanged: {
                if (!visible)
                    return
                if (popup.timedConfirm)
                    startTimer(3)
                popup.onReturn = function () { confirmButton.forceClick() }
            }

            onClicked: {
                if (neverShowAgain.checked && popup.popupId !== "")
                    AppSettings.setNeverShowAgain(popup.popupId)
                popup.actionConfirm(popup.query)
            }
        }
    }
}
