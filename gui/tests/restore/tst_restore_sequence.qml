import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The end both restore popups share: the warning, the notice that cannot be
// closed while the device restores, and the result alert for every status
// the device or the library can answer; the lock screen before the success
// alert; a cancelled warning that starts nothing and leaves nothing
// listening; a completion that belongs to the other popup's restore.
Item {
    id: top
    width: 200
    height: 100

    RestoreCase {
        id: testCase
        name: "RestoreSequence"

        readonly property string question: "Are you sure you want to restore your device?<br><b>THIS WILL DELETE ALL DATA ON YOUR TESSARO!</b>"
        readonly property string internal: "Internal Error. Please contact support and tell them what you were doing and give them this information: onRestoreDataFinished 0x"

        property var pages: []
        readonly property string backupHex: {
            let hex = ""
            for (let i = 0; i < 600; ++i)
                hex += ("0" + ((i * 37 + 11) & 0xFF).toString(16)).slice(-2)
            return hex
        }

        function initCaseMore() {
            pages = TSApplication.writeBackupPages(backupHex, TestSupport.makeFolder("sequence-pages"), 1)
            compare(pages.length, 3)
        }

        function card() {
            return [entry("Daily", new Date(2026, 4, 17, 12, 0), "daily.bkp")]
        }

        // The QR popup with every part imported, Restore pressed.
        function restoreFromPaper() {
            openUp("restoreQR")
            tryVerify(function () { return testCase.qr.camLoader.item !== null }, 90000)
            qr.importImages(pages.map(function (path) { return TestSupport.fileUrl(path) }))
            tryVerify(function () { return testCase.qr.backupProcessor.complete }, 90000, "all parts read")
            click(part(qr, "restoreButton"))
            waitGone(qr, "the QR popup")
        }

        function start(kind) {
            if (kind === "qr")
                restoreFromPaper()
            else
                restoreFromCard(card(), "daily.bkp")
        }

        function listener(kind) {
            return part(kind === "qr" ? qr : sd, "restoreListener")
        }

        function typeOf(kind) {
            return kind === "qr" ? TSInfo.BT_host : TSInfo.BT_microSD
        }

        // Confirms the warning and waits until the notice is fully up.
        function confirmAndWait() {
            clickConfirm()
            tryVerify(function () {
                const shown = testCase.alertsShown
                return testCase.isUp(testCase.alert) && shown[shown.length - 1] === "Device action required"
            }, 90000)
        }

        function test_results_data() {
            return [
                {tag: "success", err: 0x9000, title: "SUCCESSFUL RESTORE",
                 body: "Your Tessaro was successfully restored from the backup.<br><br>Please make sure to <b>use passwords and pins as they were at the point of the backup</b> used for this restore."},
                {tag: "success from paper", kind: "qr", err: 0x9000, title: "SUCCESSFUL RESTORE"},
                {tag: "disconnected", err: 0x6F00, title: "ERROR",
                 body: "Your Tessaro was disconnected during a sensitive operation, please immediately restore it from a backup! Wallets may be missing or corrupt."},
                {tag: "card", err: 0x6983, title: "ERROR",
                 body: "There was and error while restoring from the backup. Please check the SD card."},
                {tag: "card text from paper too", kind: "qr", err: 0x6983, title: "ERROR",
                 body: "There was and error while restoring from the backup. Please check the SD card."},
                {tag: "too slow", err: 0x6401, title: "ERROR", body: "You took too long to confirm the action on your device."},
                {tag: "no answer", err: 0x6501, title: "ERROR", body: "Device didn't respond in time."},
                {tag: "wrong PIN", err: 0x6982, title: "ERROR", body: "Wrong password or PIN. Please try again."},
                {tag: "cancelled on device", err: 0x9E01, title: "ERROR", body: "You cancelled the action on your device."},
                {tag: "no device of that id", err: 0x6AF0, title: "ERROR", body: internal + "6af0"},
                {tag: "library not started", err: 0x6985, title: "ERROR", body: internal + "6985"},
                {tag: "server", err: 0x9789, title: "ERROR", contains: "The server could not be reached."},
            ]
        }

        function test_results(data) {
            const kind = data.kind || "sd"
            start(kind)
            // The warning: two sentences, the second bold on a line of its
            // own, and no "Never show again".
            waitUp(confirm, "the warning")
            compare(confirm.titleText, "WARNING")
            compare(confirm.bodyText, question)
            verify(!part(confirm, "neverShowAgain").visible)
            verify(listener(kind).restoreDataListening)
            compare(calls("restore").length + calls("restoreFromSD").length, 0)
            confirmAndWait()
            verify(alert.inverted)
            verify(!alert.closable)
            compare(alert.bodyText, "Confirm restoration on your Tessaro.")
            verify(!part(alert, "confirmButton").visible)
            if (kind === "qr")
                compare(calls("restore"), [[3, TSInfo.BT_host, backupHex]])
            else
                compare(calls("restoreFromSD"), [[3, "daily.bkp"]])

            TSApplication.restoreDataFinished(data.err, 3, typeOf(kind))
            tryVerify(function () { return testCase.alertsShown.length === 2 }, 90000)
            waitUp(alert, "the result")
            compare(alertsShown, ["Device action required", data.title])
            if (data.body !== undefined)
                compare(alert.bodyText, data.body)
            if (data.contains !== undefined)
                verify(alert.bodyText.indexOf(data.contains) === 0, alert.bodyText)
            verify(alert.closable)
            verify(!alert.inverted)
            verify(!listener(kind).restoreDataListening)
            const success = data.err === 0x9000
            // The lock screen comes first, while no alert shows.
            compare(views, success ? ["locked / no alert"] : [])
            compare(alert.surviveDisconnect, success)
            // A second completion finds nothing listening.
            TSApplication.restoreDataFinished(data.err, 3, typeOf(kind))
            wait(0)
            compare(alertsShown.length, 2)
            compare(alert.titleText, data.title)
        }

        // The device pulled out during the restore: its removal is heard
        // before the failure it leaves, and the user reads that it went and
        // what to check, not a time-out. A device still listed that timed
        // out is a time-out.
        function test_endedByRemoval_data() {
            return [
                {tag: "from the card, timed out", err: TSInfo.EC_COMMAND_TIMEOUT},
                {tag: "from paper, the link failed", kind: "qr", err: TSInfo.EC_WRITE_ERROR}
            ]
        }

        function test_endedByRemoval(data) {
            const kind = data.kind || "sd"
            start(kind)
            waitUp(confirm, "the warning")
            confirmAndWait()
            TSDevices.setRows([])
            TSDevices.currentRemoved()
            TSApplication.restoreDataFinished(data.err, 3, typeOf(kind))
            tryVerify(function () { return testCase.alertsShown.length === 2 }, 90000)
            waitUp(alert, "the note")
            compare(alertsShown, ["Device action required", "Device disconnected"])
            compare(alert.bodyText, "Your Tessaro was disconnected during the restore, so how much of the backup was restored cannot be known. Connect and unlock your Tessaro, check your wallet list, and restore again if wallets are missing.")
            compare(alert.surviveDisconnect, true)
            verify(!listener(kind).restoreDataListening)
        }

        // Unplugging after success leaves the success alert up.
        function test_successSurvivesDisconnect() {
            start("sd")
            confirmAndWait()
            TSApplication.restoreDataFinished(TSInfo.EC_NO_ERROR, 3, TSInfo.BT_microSD)
            tryVerify(function () { return testCase.alertsShown.length === 2 }, 90000)
            waitUp(alert, "the success")
            TSDevices.currentRemoved()
            wait(delayMs * 3)
            verify(isUp(alert))
            compare(alert.titleText, "SUCCESSFUL RESTORE")
        }

        // The notice takes no key and no click; the restore's end hides it.
        function test_noticeCannotBeClosed() {
            start("sd")
            confirmAndWait()
            waitUp(alert, "the notice")
            frame.activate()
            alert.forceActiveFocus()
            for (const key of [Qt.Key_Escape, Qt.Key_Return, Qt.Key_Enter])
                keyClick(key)
            click(frame.content, 20, 20)
            wait(delayMs * 3)
            verify(isUp(alert))
            compare(alert.titleText, "Device action required")
            compare(frame.host.screenClicks, 0)
            TSApplication.restoreDataFinished(TSInfo.EC_USER_CANCELLED_AUTH, 3, TSInfo.BT_microSD)
            tryVerify(function () { return testCase.alert.titleText === "ERROR" && testCase.isUp(testCase.alert) }, 90000)
        }

        // However the warning goes without a Confirm, nothing starts and
        // nothing is left listening.
        function test_cancelledWarning_data() {
            return [
                {tag: "Cancel", how: "cancel"},
                {tag: "Escape", how: "escape"},
                {tag: "backdrop", how: "backdrop"},
                {tag: "device pulled out", how: "removed"},
                {tag: "all popups dismissed", how: "kill"},
                {tag: "from paper, Cancel", how: "cancel", kind: "qr"},
            ]
        }

        function test_cancelledWarning(data) {
            const kind = data.kind || "sd"
            start(kind)
            waitUp(confirm, "the warning")
            verify(listener(kind).restoreDataListening)
            if (data.how === "cancel") {
                cancelConfirm()
            } else if (data.how === "escape") {
                frame.activate()
                confirm.forceActiveFocus()
                keyClick(Qt.Key_Escape)
            } else if (data.how === "backdrop") {
                click(frame.content, 20, 20)
            } else if (data.how === "removed") {
                TSDevices.currentRemoved()
            } else {
                Globals.killPopups()
            }
            waitGone(confirm, "the warning")
            verify(!listener(kind).restoreDataListening)
            compare(calls("restore"), [])
            compare(calls("restoreFromSD"), [])
            compare(alertsShown, [])
            TSApplication.restoreDataFinished(TSInfo.EC_NO_ERROR, 3, typeOf(kind))
            wait(delayMs * 3)
            compare(alertsShown, [])
            compare(views, [])
        }

        // Restore pressed twice, the first warning cancelled: one result.
        function test_secondTryAnswersOnce() {
            start("sd")
            cancelConfirm()
            waitGone(confirm, "the first warning")
            start("sd")
            confirmAndWait()
            TSApplication.restoreDataFinished(TSInfo.EC_COMMAND_TIMEOUT, 3, TSInfo.BT_microSD)
            tryVerify(function () { return testCase.alertsShown.length === 2 }, 90000)
            wait(delayMs * 3)
            compare(alertsShown, ["Device action required", "ERROR"])
            compare(calls("restoreFromSD").length, 1)
        }

        // The microSD popup has restored before (it holds the shared alert),
        // then its warning was cancelled; the paper restore that follows is
        // reported once, by the QR popup alone, and the microSD popup hides
        // nothing of it. A completion of the card's kind is not the paper
        // restore's and leaves its notice up.
        function test_otherPopupsCompletion() {
            start("sd")
            confirmAndWait()
            TSApplication.restoreDataFinished(TSInfo.EC_USER_CANCELLED_AUTH, 3, TSInfo.BT_microSD)
            tryVerify(function () { return testCase.alertsShown.length === 2 }, 90000)
            waitUp(alert, "the first result")
            click(part(alert, "confirmButton"))
            waitGone(alert, "the first result")
            compare(part(sd, "restoreListener").unclosablePopup, alert)

            start("sd")
            cancelConfirm()
            waitGone(confirm, "the cancelled warning")
            verify(!listener("sd").restoreDataListening)

            start("qr")
            confirmAndWait()
            alertsShown = []
            TSApplication.restoreDataFinished(TSInfo.EC_FILE_INVALID, 3, TSInfo.BT_microSD)
            wait(delayMs * 3)
            verify(isUp(alert))
            compare(alert.titleText, "Device action required")
            verify(listener("qr").restoreDataListening)

            TSApplication.restoreDataFinished(TSInfo.EC_NO_ERROR, 3, TSInfo.BT_host)
            tryVerify(function () { return testCase.alertsShown.length === 1 }, 90000)
            wait(delayMs * 4)
            compare(alertsShown, ["SUCCESSFUL RESTORE"])
            compare(views, ["locked / no alert"])
            compare(Globals.popupQueue.length, 0)
            verify(!listener("qr").restoreDataListening)
            verify(!listener("sd").restoreDataListening)
        }

        // A completion while neither popup started anything changes nothing.
        function test_nothingStarted() {
            TSApplication.restoreDataFinished(TSInfo.EC_NO_ERROR, 3, TSInfo.BT_host)
            TSApplication.restoreDataFinished(TSInfo.EC_NO_ERROR, 3, TSInfo.BT_microSD)
            wait(delayMs * 3)
            compare(alertsShown, [])
            compare(views, [])
        }
    }
}
