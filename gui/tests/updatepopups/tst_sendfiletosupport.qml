import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// "upload" on the harness's main window, with the real alert beside it:
// the ticket number as it is sent, the check and the upload through
// TSApplication's answers, the Checking phase that holds the popup, each
// error and the success link, answers after the popup was closed, and
// what a new showing resets.
Item {
    id: top
    width: 200
    height: 100

    Component {
        id: popupComponent
        PopupSendFileToSupport {}
    }

    Component {
        id: alertComponent
        PopupAlertGeneric {
            transitionDelayMs: 40
        }
    }

    PopupCase {
        id: testCase
        name: "PopupSendFileToSupport"
        component: popupComponent
        popupId: "upload"

        property var alert: null

        readonly property string noTicket: "If you don't have a ticket number, contact support first."
        readonly property string notChecked: "The ticket could not be checked, so no log was sent. Please try again later."

        function initMore() {
            alert = frame.host.add(alertComponent, "alert")
            frame.made = frame.made.concat([alert])
        }

        function cleanupMore() {
            if (alert && alert.state === "Shown")
                alert.hide(null, true)
            tryVerify(function () { return !testCase.alert.visible }, 90000)
            alert = null
        }

        function ticket() { return part(popup, "ticket") }
        function desc() { return part(popup, "desc") }
        function okButton() { return part(popup, "okButton") }
        function submit() { click(part(okButton(), "actionButton")) }
        function sent() { return TSApplication.callsOf("submitDebugLog") }
        function errorLine() { return part(ticket(), "errorField").text }

        // As the preferences page opens it.
        function openForm(ticketText, description) {
            openUp({titleText: "Upload log file to support"})
            ticket().value = ticketText
            desc().value = description === undefined ? "" : description
        }

        function answer(err, ticketId, testOnly) {
            TSApplication.debugLogSubmitted(err, ticketId, testOnly)
        }

        function alertUp() {
            tryVerify(function () { return testCase.alert.visible && testCase.alert.state === "Shown"
                                           && Globals.allowAnyTSButtons }, 90000)
        }

        // One leading "#" goes, nothing else changes; markup is a ticket's
        // characters like any other.
        function test_ticketSent_data() {
            return [
                {tag: "#123", typed: "#123", sent: "123"},
                {tag: "##123", typed: "##123", sent: "#123"},
                {tag: "a space before the number sign", typed: " #123", sent: " #123"},
                {tag: "plain number", typed: "123", sent: "123"},
                {tag: "markup", typed: "<b>1</b>", sent: "<b>1</b>"},
            ]
        }

        function test_ticketSent(data) {
            openForm(data.typed, "Balance late")
            // The field shows what was typed, character for character.
            compare(part(ticket(), "searchField").text, data.typed)
            submit()
            compare(sent(), [[data.sent, "Balance late", true]])
            verify(okButton().busy)
            verify(okButton().btnDisabled)
            verify(!popup.closable)
            verify(!ticket().err)
        }

        function test_emptyTicket_data() {
            return [
                {tag: "nothing typed", typed: ""},
                {tag: "a lone number sign", typed: "#"},
            ]
        }

        function test_emptyTicket(data) {
            openForm(data.typed)
            submit()
            compare(sent(), [])
            verify(ticket().err)
            compare(errorLine(), "Error: " + noTicket)
            compare(ticket().height, 45)
            verify(!okButton().busy)
            verify(!okButton().btnDisabled)
            verify(popup.closable)
            // The next Submit clears the mark before it sends.
            ticket().value = "77"
            submit()
            verify(!ticket().err)
            compare(ticket().height, 33)
            compare(sent(), [["77", "", true]])
        }

        // While the ticket is checked nothing closes the popup and Submit
        // takes no second click.
        function test_checkingHolds() {
            openForm("42")
            submit()
            clickCancelOf(okButton())
            keyClick(Qt.Key_Escape)
            clickBeside()
            submit()
            compare(popup.state, "Shown")
            verify(!popup.hasBeenClicked)
            compare(sent().length, 1)
            answer(TSInfo.EC_BAD_CURRENCY, "42", true)
            verify(popup.closable)
            clickCancelOf(okButton())
            closed()
        }

        function test_checkAnswered_data() {
            return [
                {tag: "known ticket: the upload follows", err: TSInfo.EC_NO_ERROR, upload: true, error: ""},
                {tag: "unknown ticket", err: TSInfo.EC_BAD_CURRENCY, upload: false,
                 error: "Error: Ticket number not found."},
                {tag: "no connection", err: TSInfo.EC_SECURED_TRANSMISSION_NOT_SUPPORTED, upload: false,
                 error: "Error: " + testCase.notChecked},
                {tag: "unreadable reply", err: TSInfo.EC_WRONG_CHECKSUM, upload: false,
                 error: "Error: " + testCase.notChecked},
                // The library refuses the request before it leaves.
                {tag: "refused at once", err: TSInfo.EC_CONDITIONS_NOT_SATISFIED, upload: false,
                 error: "Error: " + testCase.notChecked},
                {tag: "no node service in the build", err: TSInfo.EC_BAD_CURRENCY, unconfigured: true, upload: false,
                 error: "Error: " + testCase.notChecked},
            ]
        }

        function test_checkAnswered(data) {
            popup.nodeServiceConfigured = !data.unconfigured
            openForm("#500", "first words")
            submit()
            // The description as the field holds it when the answer comes.
            desc().value = "later words"
            answer(data.err, "500", true)
            verify(!okButton().busy)
            verify(!okButton().btnDisabled)
            verify(popup.closable)
            compare(sent(), data.upload ? [["500", "first words", true], ["500", "later words", false]]
                                        : [["500", "first words", true]])
            compare(errorLine(), data.error)
            compare(ticket().height, data.error === "" ? 33 : 45)
            compare(popup.state, "Shown")
            verify(!alert.visible)
        }

        function test_uploadAnswered_data() {
            return [
                {tag: "stored", err: TSInfo.EC_NO_ERROR, title: "SUCCESS",
                 text: "Your log was submitted successfully.||Click here to open your ticket"},
                {tag: "log refused", err: TSInfo.EC_FILE_INVALID, title: "ERROR", text: "Corrupted log file."},
                {tag: "unreadable reply", err: TSInfo.EC_WRONG_CHECKSUM, title: "ERROR",
                 text: "Error submitting log file."},
                {tag: "too long", err: TSInfo.EC_WRONG_LENGTH, title: "ERROR",
                 text: "Error submitting log. File is too long. Please use external file hosting provider."},
                {tag: "anything else", err: TSInfo.EC_SECURED_TRANSMISSION_NOT_SUPPORTED, title: "ERROR",
                 text: "Unknown error. Please try again later."},
                {tag: "refused at once", err: TSInfo.EC_CONDITIONS_NOT_SATISFIED, title: "ERROR",
                 text: "Unknown error. Please try again later."},
            ]
        }

        function test_uploadAnswered(data) {
            openForm("123")
            submit()
            answer(TSInfo.EC_NO_ERROR, "123", true)
            answer(data.err, "123", false)
            closed()
            alertUp()
            compare(alert.titleText, data.title)
            const body = part(alert, "body")
            // Line breaks as "|".
            compare(plainOf(body.text).replace(/[\u2028\u2029\n]/g, "|"), data.text)
            compare(alert.okButtonText, "OK")
        }

        // The ticket's page, with the ticket percent-encoded: whatever was
        // typed stays inside the address and the alert shows no markup of it.
        function test_successLink_data() {
            return [
                {tag: "a number", typed: "123", path: "123"},
                {tag: "number sign inside", typed: "##7", path: "%237"},
                {tag: "markup", typed: "<b>1</b>", path: "%3Cb%3E1%3C%2Fb%3E"},
                {tag: "a quote and an attribute", typed: "1\" onclick=\"x", path: "1%22%20onclick%3D%22x"},
                {tag: "a path and a query", typed: "../../admin?x=1&y", path: "..%2F..%2Fadmin%3Fx%3D1%26y"},
            ]
        }

        function test_successLink(data) {
            openForm(data.typed)
            submit()
            const id = sent()[0][0]
            answer(TSInfo.EC_NO_ERROR, id, true)
            answer(TSInfo.EC_NO_ERROR, id, false)
            closed()
            alertUp()
            const base = MakerConfig.supportDesk + "/support/tickets/"
            const page = base + data.path
            verify(alert.bodyText.indexOf("<a href=\"" + page + "\">Click here to open your ticket</a>") >= 0,
                   alert.bodyText)
            const body = part(alert, "body")
            compare(linksIn(body).length, 1)
            verify(plainOf(body.text).indexOf("<") < 0)
            const at = linkPoint(body)
            click(body, at.x, at.y)
            // Opened as one path segment under the desk's ticket pages.
            const opened = TestSupport.openedUrls()
            compare(opened.length, 1)
            compare(opened[0].substring(0, base.length), base)
            verify(!/[/?#]/.test(opened[0].substring(base.length)), opened[0])
        }

        // An answer that comes after the popup was closed still uploads and
        // still reports.
        function test_closedDuringUpload() {
            openForm("9")
            submit()
            answer(TSInfo.EC_NO_ERROR, "9", true)
            clickCancelOf(okButton())
            closed()
            compare(sent(), [["9", "", true], ["9", "", false]])
            answer(TSInfo.EC_FILE_INVALID, "9", false)
            alertUp()
            compare(alert.titleText, "ERROR")
        }

        // A run that logged nothing sends an empty log, which the back end
        // reports as a check: with no check awaited it is the upload's
        // answer, and no second upload starts.
        function test_emptyLogUploadAnsweredOnce() {
            openForm("31")
            submit()
            answer(TSInfo.EC_NO_ERROR, "31", true)
            compare(sent().length, 2)
            answer(TSInfo.EC_NO_ERROR, "31", true)
            closed()
            alertUp()
            compare(alert.titleText, "SUCCESS")
            compare(sent().length, 2)
        }

        // Submit pressed again while an upload runs: a further check,
        // answered as a check, and its upload.
        function test_submitDuringUpload() {
            openForm("41")
            submit()
            answer(TSInfo.EC_NO_ERROR, "41", true)
            submit()
            answer(TSInfo.EC_NO_ERROR, "41", true)
            compare(sent(), [["41", "", true], ["41", "", false], ["41", "", true], ["41", "", false]])
            compare(popup.state, "Shown")
        }

        // Return and Enter submit nothing.
        function test_returnSubmitsNothing() {
            openForm("5")
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_Enter)
            compare(sent(), [])
            compare(popup.state, "Shown")
        }

        // A new showing: both fields empty, no mark, the focus in the
        // ticket field.
        function test_reopenResets() {
            openForm("#", "words")
            submit()
            verify(ticket().err)
            clickCancelOf(okButton())
            closed()
            openUp({titleText: "Upload log file to support"})
            compare(ticket().value, "")
            compare(desc().value, "")
            verify(!ticket().err)
            compare(errorLine(), "")
            verify(part(ticket(), "searchField").activeFocus)
        }

        // --- rich text probes ---

        function linksIn(text) {
            const found = []
            for (let y = 2; y < text.height; y += 3) {
                for (let x = 0; x < text.width; x += 3) {
                    const link = text.linkAt(x, y)
                    if (link !== "" && found.indexOf(link) < 0)
                        found.push(link)
                }
            }
            return found
        }

        function linkPoint(text) {
            for (let y = 2; y < text.height; y += 2) {
                for (let x = 0; x < text.width; x += 2) {
                    if (text.linkAt(x, y) !== "")
                        return {x: x + 3, y: y + 1}
                }
            }
            return null
        }

        function plainOf(richText) {
            const edit = createTemporaryQmlObject("import QtQuick; TextEdit { textFormat: TextEdit.RichText }", top)
            edit.text = richText
            return edit.getText(0, edit.length)
        }
    }
}
