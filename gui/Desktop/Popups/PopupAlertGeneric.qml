import QtQuick
import com.quennic.tessaro 1.0

// The interface's message: a title, a rich-text message and one button.
// Without buttons and not closable it is the notice that stays up while the
// user acts on the device, until its opener hides it.
//
// Given a popupId it offers "Never show again"; an id the user confirmed
// with it ticked is answered at once, unseen, from then on (the list is
// shared with the confirm popup). The switch starts off at every showing: a
// tick left from one message must not silence the next one. The message is
// the opener's rich text; outside names in it pass Globals.filterHTMLUserInput
// there, and its links leave through Globals.openLink.
TSPopup {
    id: popup

    // Return or Space answers the message as soon as it shows.
    defaultFocusItem: confirmButton
    // A reader tells an alert as it comes, its title and message with it,
    // where a dialog is read only once the keyboard lands in it.
    Accessible.role: Accessible.AlertMessage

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
        rich: true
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
    }

    PopupFooter {
        id: formButtons
        objectName: "formButtons"
        popupRoot: popup
        anchors.top: popup.popupId !== "" ? neverShowAgain.bottom : body.bottom

        PopupStandardButton {
            id: confirmButton
            objectName: "confirmButton"
            btnText: popup.okButtonText
            iconText: popup.okButtonIconText
            visible: !popup.noButtons

            Component.onCompleted: popup.onReturn = function () { confirmButton.forceClick() }

            onVisibleChanged: {
                if (visible && popup.timedConfirm)
                    startTimer(3)
            }

            onClicked: {
                if (neverShowAgain.checked && popup.popupId !== "")
                    AppSettings.setNeverShowAgain(popup.popupId)
                popup.actionConfirm()
            }
        }
    }
}
