import QtQuick
import com.quennic.tessaro 1.0

// Sends the current run's debug log to the support desk under a ticket the
// user already holds: "Submit" first has the ticket checked (no log sent),
// and only a known ticket gets the log. The upload's outcome comes in an
// alert once the popup has gone, with a link to the ticket on success.
//
// The answers belong to TSApplication, not to a showing: an answer that
// comes after the popup was closed still starts the upload or opens the
// alert. The ticket is the user's text: it enters the ticket page's address
// percent-encoded, so nothing typed can change the address or the alert's
// markup around it.
TSPopup {
    id: popup

    popupWidth: 600

    // Ticket checks sent and not answered yet. The back end reports an
    // upload of an empty log (a run that logged nothing) as a check; an
    // answer marked as a check that no check awaits is that upload's, and
    // taking it for a check would start the upload again, and again.
    property int checksAwaited: 0

    // A build that names no node service has every request refused with
    // EC_BAD_CURRENCY before it leaves, the status the service gives an
    // unknown ticket: there it means no ticket was looked at.
    property bool nodeServiceConfigured: MakerConfig.nodeService !== ""

    // The ticket number as the desk knows it: one leading "#" is how users
    // write it and is left out; nothing else is changed.
    function ticketNumber(typed) {
        const text = typed === undefined || typed === null ? "" : String(typed)
        return text.charAt(0) === "#" ? text.substring(1) : text
    }

    function ticketPage(ticketId) {
        return MakerConfig.supportDesk + "/support/tickets/" + encodeURIComponent(ticketId)
    }

    function uploadAnswer(err) {
        if (err === TSInfo.EC_NO_ERROR)
            return {
                titleText: qsTr("SUCCESS"),
                bodyText: qsTr("Your log was submitted successfully.<br><br>%1")
            }
        let text = qsTr("Unknown error. Please try again later.")
        if (err === TSInfo.EC_FILE_INVALID)
            text = qsTr("Corrupted log file.")
        else if (err === TSInfo.EC_WRONG_CHECKSUM)
            text = qsTr("Error submitting log file.")
        else if (err === TSInfo.EC_WRONG_LENGTH)
            text = qsTr("Error submitting log. File is too long. Please use external file hosting provider.")
        return {titleText: qsTr("ERROR"), bodyText: text}
    }

    function popupInit() {
        ticket.hideBadInput()
        ticket.forceFocus()
    }

    function submit() {
        okButton.busy = true
        okButton.btnDisabled = true
        popup.closable = false
        const number = ticketNumber(ticket.value)
        if (number === "") {
            ticket.showBadInput(qsTr("If you don't have a ticket number, contact support first."))
            okButton.busy = false
            okButton.btnDisabled = false
            popup.closable = true
            return
        }
        ticket.hideBadInput()
        ++popup.checksAwaited
        TSApplication.submitDebugLog(number, desc.value, true)
    }

    PopupTitle {
        id: title
        objectName: "title"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        titleText: qsTr("Submit log file")
        inverted: popup.inverted
    }

    Column {
        id: mainWin
        objectName: "mainWin"
        anchors.top: title.bottom
        anchors.topMargin: 45
        anchors.horizontalCenter: parent.horizontalCenter
        width: popup.popupWidth * 0.8
        spacing: 20

        MonteText {
            objectName: "notice"
            width: parent.width
            text: qsTr("This form will submit your debug logs to the Tessaro support. Only do this if requested by the support team!")
            pixelSize: 15
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        }

        Item {
            width: parent.width
            height: 1
        }

        MobileInput {
            id: ticket
            objectName: "ticket"
            width: parent.width
            inputPrompt: qsTr("Ticket number:")
            placeholder: qsTr("Enter your ticket number here")
            height: err ? 45 : 33
        }

        Item {
            width: parent.width
            height: 1
        }

        MobileInput {
            id: desc
            objectName: "desc"
            width: parent.width
            inputPrompt: qsTr("Description (optional):")
            placeholder: qsTr("Enter problem description here")
            height: err ? 45 : 33
        }
    }

    PopupFooter {
        id: formButtons
        objectName: "formButtons"
        popupRoot: popup
        anchors.top: mainWin.bottom
        anchors.topMargin: 45

        PopupStandardButtonWithCancel {
            id: okButton
            objectName: "okButton"
            popupRoot: popup
            btnText: qsTr("Submit")
            btnCancelText: qsTr("Close")
            busy: false
            onClicked: popup.submit()

            Connections {
                target: TSApplication
                function onDebugLogSubmitted(err, ticketId, testOnly) {
                    okButton.busy = false
                    okButton.btnDisabled = false
                    popup.closable = true
                    if (testOnly && popup.checksAwaited > 0) {
                        --popup.checksAwaited
                        if (err === TSInfo.EC_NO_ERROR)
                            TSApplication.submitDebugLog(ticketId, desc.value, false)
                        else if (err === TSInfo.EC_BAD_CURRENCY && popup.nodeServiceConfigured)
                            ticket.showBadInput(qsTr("Ticket number not found."))
                        else
                            // No connection, a reply it could not read, a
                            // request refused before it left: Submit is
                            // usable again, and says why nothing was sent.
                            ticket.showBadInput(qsTr("The ticket could not be checked, so no log was sent. Please try again later."))
                        return
                    }
                    ticket.hideBadInput()
                    const alert = popup.uploadAnswer(err)
                    if (err === TSInfo.EC_NO_ERROR) {
                        const link = "<a href=\"" + popup.ticketPage(ticketId) + "\">"
                                     + qsTr("Click here to open your ticket") + "</a>"
                        alert.bodyText = alert.bodyText.arg(link)
                    }
                    popup.hide(function () { Globals.popupAlert(alert) })
                }
            }
        }
    }
}
