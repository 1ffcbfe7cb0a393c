import QtQuick
import QtTest
import harness
import com.quennic.tessaro 1.0

// The transaction review's frame on the harness's main window: the defaults
// of a configuration without keys, nothing of one showing left in the next,
// the English suffix of the titles, the keys of the two reviews, the offer's
// countdown on the review's own clock with the abandon request at its end,
// and the terms agreement in front of Confirm.
Item {
    id: top
    width: 200
    height: 100

    ReviewFixture {
        id: fx
    }

    HarnessCase {
        id: testCase
        name: "SendReviewFrame"
        when: windowShown

        readonly property real t0: 1800000000000

        function initTestCase() {
            fx.frame.activate()
            tryVerify(function () { return fx.frame.active }, 90000)
        }

        function init() {
            fx.reset()
            TestSupport.clearOpenedUrls()
            TestSupport.clearNetworkRequests()
            fx.frame.activate()
        }

        function cleanup() {
            fx.clear(testCase)
        }

        // --- helpers ---

        function confirmButton() {
            return fx.find(fx.part("confirmButton"), "actionButton")
        }

        function clickCancel() {
            const cancel = fx.find(fx.part("confirmButton"), "cancelButton")
            click(cancel, cancel.width - 20, cancel.height / 2)
        }

        // The title line as shown, with its colon.
        function titleOf(n) {
            return fx.find(fx.row(n), "titleText").text
        }

        function terminations() {
            return TSApplication.callsOf("terminateCurrentAction").length
        }

        // A point over the link of the agreement text, and one over its
        // plain words.
        function linkPoint(text) {
            for (let y = 1; y < text.height; y += 1) {
                for (let x = 0; x < text.width; x += 1) {
                    if (text.linkAt(x, y) !== "" && text.linkAt(x + 4, y + 1) !== "")
                        return {x: x + 4, y: y + 1}
                }
            }
            return null
        }

        // The addresses handed to the desktop; the recorder writes them
        // decoded where a character may stand as it is (a blank).
        function opened() {
            return TestSupport.openedUrls().map(function (url) { return url.replace(/ /g, "%20") })
        }

        function stillUp(review) {
            // Whatever was pressed had its chance to act.
            wait(0)
            tryVerify(function () { return Globals.allowAnyTSButtons }, 90000)
            compare(review.state, "Shown")
            verify(review.visible)
            compare(fx.events, [])
        }

        // --- the frame ---

        function test_defaults() {
            const review = fx.openShown(testCase, fx.deviceConfig({}))
            compare(fx.part("title").titleText, "Device action required")
            compare(fx.part("description").text,
                    "Please confirm or reject the transaction on your Tessaro.<br> Here is the transaction data for reference:")
            compare(fx.part("description").textFormat, Text.RichText)
            compare(review.delegatingAction, "None")
            compare(review.cardanoTokenFeeVal, "0")
            compare(review.exchangeHumanName, "Unknown exchange")
            compare(fx.shownRows(), [4, 11, 20, 27])
            compare(fx.row(4).value, "N/A")
            compare(fx.row(11).value, "/")
            verify(!fx.part("agreeRow").visible)
            verify(!fx.part("formButtons").visible)
        }

        // An exchange without its name: "Unknown exchange" everywhere it is
        // named.
        function test_unknownExchange() {
            const config = fx.exchangeConfig({exchangeKYCRequired: true})
            delete config.query.exchangeHumanName
            fx.openShown(testCase, config)
            compare(fx.part("title").titleText, "Exchange transaction")
            compare(fx.row(0).value, "Unknown exchange")
            compare(fx.row(31).value, "You might be required to submit additional information to Unknown exchange.")
            verify(fx.part("agreeText").text.indexOf("understood the Unknown exchange ") >= 0)
            // No fee total given: row 33 stays hidden.
            verify(fx.shownRows().indexOf(33) < 0)
        }

        function test_noLeakIntoTheNextShowing() {
            const review = fx.openShown(testCase, fx.exchangeConfig({
                fromUserData: "Savings", destinationUserData: "Friend", hasMemo: true, destinationTag: "memo 1",
                exchangeKYCRequired: true, exchangeKYCAddress: "kyc@swapper.example", exchangeFeeTotal: "0.1 BTC",
                exchangeFeeTotalFiat: "6 USD", willCreateAccount: true, isCustomToken: true,
                transactionFeeCountString: "21000", isEthereum: true}))
            compare(fx.row(4).subtext, "(Savings)")
            verify(fx.shownRows().indexOf(33) >= 0)
            clickCancel()
            tryCompare(review, "visible", false, 90000)
            fx.events = []
            fx.openShown(testCase, fx.deviceConfig({queryDisplayAddress: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH",
                                                    hasDestinationTag: true}))
            compare(review.fromUserData, "")
            compare(review.destinationUserData, "")
            compare(review.exchangeHumanName, "Unknown exchange")
            compare(review.isExchange, false)
            compare(review.destinationTag, "")
            compare(review.exchangeKYCAddress, "")
            compare(fx.row(4).subtext, "")
            compare(titleOf(4), "From:")
            compare(fx.shownRows(), [4, 11, 20, 27])
            compare(fx.part("title").titleText, "Device action required")
        }

        function test_engStr_data() {
            return [
                {tag: "English", language: "tessaro_en.qm", suffix: ""},
                {tag: "German", language: "tessaro_de.qm", suffix: "/Amount"},
                {tag: "no catalogue yet", language: "", suffix: "/Amount"},
                {tag: "English in the middle", language: "tessaro_en.qm.bak", suffix: "/Amount"}
            ]
        }

        function test_engStr(data) {
            AppSettings.selectedLanguage = data.language
            const review = fx.openShown(testCase, fx.deviceConfig({hasMemo: true, destinationTag: "7"}))
            compare(review.engStr("/Amount"), data.suffix)
            compare(titleOf(20), "Amount" + data.suffix + ":")
            // The memo row has no English part in any language.
            compare(titleOf(19), "Memo:")
            // The titles follow a change of language while shown.
            AppSettings.selectedLanguage = data.suffix === "" ? "tessaro_fr.qm" : "tessaro_en.qm"
            compare(titleOf(20), data.suffix === "" ? "Amount/Amount:" : "Amount:")
        }

        function test_escape_data() {
            return [
                {tag: "exchange review", exchange: true},
                {tag: "device review", exchange: false}
            ]
        }

        function test_escape(data) {
            const review = fx.openShown(testCase, data.exchange ? fx.exchangeConfig() : fx.deviceConfig({}))
            keyClick(Qt.Key_Escape)
            if (data.exchange) {
                tryCompare(review, "visible", false, 90000)
                compare(fx.events, ["close"])
            } else {
                stillUp(review)
            }
            compare(terminations(), 0)
        }

        // --- the countdown ---

        function test_countdownFormat_data() {
            return [
                {tag: "754 s", ms: 754000, shown: "12:34 left"},
                {tag: "65 s", ms: 65000, shown: "1:05 left"},
                {tag: "9 s", ms: 9000, shown: "0:09 left"},
                {tag: "now", ms: 0, shown: "0:00 left"},
                {tag: "3725 s", ms: 3725000, shown: "62:05 left"},
                {tag: "90.5 s", ms: 90500, shown: "1:30 left"}
            ]
        }

        function test_countdownFormat(data) {
            const review = fx.openShown(testCase, fx.exchangeConfig({exchangeExpirationTime: new Date(t0 + data.ms)}))
            compare(fx.row(34).value, data.shown)
            compare(titleOf(34), "Offer valid until:")
        }

        // 90.5 s left: 1:30, a tick later 1:29; at the end the device lets
        // go and the close callback runs, once, also for the device review,
        // which the user cannot close.
        function test_countdownRunsOut_data() {
            return [
                {tag: "exchange review", device: false},
                {tag: "device review of an exchange", device: true}
            ]
        }

        function test_countdownRunsOut(data) {
            const query = {isExchange: true, exchangeExpirationTime: new Date(t0 + 90500), exchangeHumanName: "Swapper"}
            const review = fx.openShown(testCase, data.device ? fx.deviceConfig(query) : fx.exchangeConfig(query))
            const hidden = review.hiddenCount
            compare(fx.row(34).value, "1:30 left")
            fx.now = t0 + 1000
            tryCompare(fx.row(34), "value", "1:29 left", 90000)
            compare(fx.events, [])
            compare(terminations(), 0)
            fx.now = t0 + 90501
            tryCompare(review, "visible", false, 90000)
            compare(fx.events, ["close"])
            compare(terminations(), 1)
            compare(review.hiddenCount, hidden + 1)
            compare(fx.row(34).value, "0:00 left")
            verify(!testCase.findChild(review, "validUntilTimer").running)
        }

        function test_expiredAlready() {
            const shown = fx.review.shownCount
            const review = fx.open(fx.exchangeConfig({exchangeExpirationTime: new Date(t0 - 1)}))
            tryCompare(review, "shownCount", shown + 1, 90000)
            tryCompare(review, "visible", false, 90000)
            compare(fx.events, ["close"])
            compare(terminations(), 1)
        }

        // No expiry given: the offer ends as the configuration comes, so the
        // review closes through the expiry within a second on a real clock.
        function test_missingExpiry() {
            fx.fakeClock = false
            const config = fx.exchangeConfig()
            delete config.query.exchangeExpirationTime
            const shown = fx.review.shownCount
            const review = fx.open(config)
            tryCompare(review, "shownCount", shown + 1, 90000)
            tryCompare(review, "visible", false, 90000)
            compare(fx.events, ["close"])
            compare(terminations(), 1)
        }

        // Any other review has no countdown and never closes by itself.
        function test_noCountdownWithoutExchange() {
            const review = fx.openShown(testCase, fx.deviceConfig({exchangeExpirationTime: new Date(t0 - 1000)}))
            verify(!testCase.findChild(review, "validUntilTimer").running)
            verify(!fx.row(34).visible)
            fx.now = t0 + 5000
            stillUp(review)
            compare(terminations(), 0)
        }

        // --- the agreement ---

        function test_confirmNeedsTheAgreement() {
            const review = fx.openShown(testCase, fx.exchangeConfig())
            const button = confirmButton()
            verify(fx.part("agreeRow").visible)
            compare(fx.part("agreed").checked, false)
            verify(fx.part("confirmButton").btnDisabled)
            click(button)
            keyClick(Qt.Key_Return)
            stillUp(review)
            click(fx.part("agreed"))
            compare(fx.part("agreed").checked, true)
            verify(!fx.part("confirmButton").btnDisabled)
            click(fx.part("agreed"))
            verify(fx.part("confirmButton").btnDisabled)
            click(fx.part("agreed"))
            click(button)
            clickAtOnce(button)
            tryCompare(review, "visible", false, 90000)
            compare(fx.events, ["confirm"])
            compare(terminations(), 0)
        }

        function test_returnConfirmsOnceAgreed_data() {
            return [{tag: "Return", key: Qt.Key_Return}, {tag: "Enter", key: Qt.Key_Enter}]
        }

        function test_returnConfirmsOnceAgreed(data) {
            const review = fx.openShown(testCase, fx.exchangeConfig())
            click(fx.part("agreed"))
            keyClick(data.key)
            keyClick(data.key)
            tryCompare(review, "visible", false, 90000)
            compare(fx.events, ["confirm"])
        }

        // The words toggle the box; the link opens the terms page, the
        // exchange id percent-encoded, and leaves the box as it was.
        function test_termsLink_data() {
            return [
                {tag: "plain id", id: "swapper", page: "TOS_swapper.html"},
                {tag: "id with reserved characters", id: "a b/../c?d#e&f\"g", page: "TOS_a%20b%2F..%2Fc%3Fd%23e%26f%22g.html"}
            ]
        }

        function test_termsLink(data) {
            const review = fx.openShown(testCase, fx.exchangeConfig({exchangeID: data.id}))
            const text = fx.part("agreeText")
            const area = fx.part("agreeArea")
            const expected = MakerConfig.makerSite + "/tsapplink/" + data.page
            const link = linkPoint(text)
            verify(link, "no link in the agreement")
            compare(text.linkAt(link.x, link.y), expected)
            click(area, link.x, link.y)
            compare(opened(), [expected])
            compare(fx.part("agreed").checked, false)
            // The first words carry no link.
            click(area, 3, text.height / 4)
            compare(fx.part("agreed").checked, true)
            click(area, 3, text.height / 4)
            compare(fx.part("agreed").checked, false)
            compare(opened(), [expected])
            compare(review.state, "Shown")
        }

        function test_uncheckedOnReopening() {
            const review = fx.openShown(testCase, fx.exchangeConfig())
            click(fx.part("agreed"))
            compare(fx.part("agreed").checked, true)
            clickCancel()
            tryCompare(review, "visible", false, 90000)
            compare(fx.events, ["close"])
            fx.openShown(testCase, fx.exchangeConfig())
            compare(fx.part("agreed").checked, false)
            verify(fx.part("confirmButton").btnDisabled)
        }

        // The device review: no agreement, no buttons, and nothing the user
        // does closes it.
        function test_unclosableIgnoresTheUser() {
            const review = fx.openShown(testCase, fx.deviceConfig({isExchange: true, exchangeHumanName: "Swapper",
                                                                   exchangeExpirationTime: new Date(t0 + 600000)}))
            verify(!fx.part("agreeRow").visible)
            verify(!fx.part("formButtons").visible)
            compare(review.inverted, true)
            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_Enter)
            keyClick(Qt.Key_Escape)
            click(fx.frame.content, 20, 20)
            stillUp(review)
            compare(terminations(), 0)
        }

        // Without buttons but closable: no agreement and no Return, while
        // Escape still cancels.
        function test_noButtonsButClosable() {
            const review = fx.openShown(testCase, fx.exchangeConfig({}, {noButtons: true}))
            verify(!fx.part("agreeRow").visible)
            verify(!fx.part("formButtons").visible)
            keyClick(Qt.Key_Return)
            stillUp(review)
            keyClick(Qt.Key_Escape)
            tryCompare(review, "visible", false, 90000)
            compare(fx.events, ["close"])
        }
    }
}
