import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The two settings pages. The restore page: either tile, wherever it is
// clicked, opens its popup; the tiles' sizes at text zoom 1 and 1.25. The
// erase page on the scripted card list: newest first, the button's count,
// ticks by the box or by the row, a cancelled question that unticks all,
// each erase result, the selection after an erase that failed, the scan
// alerts, and a backup name with markup shown as written.
Item {
    id: top
    width: 200
    height: 100

    Component {
        id: restorePageComponent
        Item {
            width: 1000
            height: 650
            TSRestore {}
        }
    }

    Component {
        id: erasePageComponent
        Item {
            width: 1000
            height: 650
            TSRemoveBackup {}
        }
    }

    RestoreCase {
        id: testCase
        name: "SettingsBackupPages"

        property var holder: null

        function cleanupMore() {
            Globals.pixelScaleFactor = 1
            if (holder)
                holder.destroy()
            holder = null
        }

        function makePage(component) {
            holder = component.createObject(frame.host.screen)
            verify(holder)
            return holder.children[0]
        }

        // --- the restore page ---

        function test_tilesOpenTheirPopups_data() {
            return [
                {tag: "SD card tile", tile: "leftButton", at: "clickArea", id: "restoreSD"},
                {tag: "SD card picture", tile: "leftButton", at: "iconBox", id: "restoreSD"},
                {tag: "SD card indicator", tile: "leftButton", at: "indicator", id: "restoreSD"},
                {tag: "SD card text", tile: "leftButton", at: "description", id: "restoreSD"},
                {tag: "SD card warning", tile: "leftButton", at: "warning", id: "restoreSD"},
                {tag: "paper tile", tile: "rightButton", at: "clickArea", id: "restoreQR"},
                {tag: "paper picture", tile: "rightButton", at: "iconBox", id: "restoreQR"},
                {tag: "paper text", tile: "rightButton", at: "description", id: "restoreQR"},
            ]
        }

        function test_tilesOpenTheirPopups(data) {
            const page = makePage(restorePageComponent)
            const tile = part(page, data.tile)
            const spot = part(tile, data.at)
            TestSupport.waitForFrame(page)
            click(spot, 5, spot.height / 2)
            const popup = data.id === "restoreSD" ? sd : qr
            waitUp(popup, data.id)
            const other = data.id === "restoreSD" ? qr : sd
            verify(!other.visible)
            compare(typeof popup.confirmCallback, "function")
            popup.hide()
            waitGone(popup, data.id)
        }

        function test_hover() {
            const page = makePage(restorePageComponent)
            const tile = part(page, "leftButton")
            compare(String(tile.color), String(Colors.sideMenuBG))
            mouseMove(tile, 30, 30)
            tryCompare(tile, "hovered", true, 90000)
            compare(String(tile.color), String(Colors.portfolioItemHovered))
            compare(part(tile, "clickArea").cursorShape, Qt.PointingHandCursor)
            mouseMove(page, page.width / 2, 5)
            tryCompare(tile, "hovered", false, 90000)
            compare(String(tile.color), String(Colors.sideMenuBG))
        }

        function test_geometry_data() {
            return [
                {tag: "zoom 1", zoom: 1, height: 425},
                {tag: "zoom 1.25", zoom: 1.25, height: 531.25},
            ]
        }

        function test_geometry(data) {
            Globals.pixelScaleFactor = data.zoom
            const page = makePage(restorePageComponent)
            const grid = part(page, "multipleChoice")
            compare(grid.width, 900)
            for (const name of ["leftButton", "rightButton"]) {
                const tile = part(page, name)
                compare(tile.width, 425)
                compare(tile.height, data.height)
                compare(tile.radius, 20)
                compare(part(tile, "content").width, 385)
                compare(part(tile, "iconBox").width, 100)
                compare(part(tile, "iconBox").height, 100)
                compare(part(tile, "description").font.pixelSize, Math.trunc(12 * data.zoom))
                compare(part(tile, "indicator").text, name === "leftButton" ? "SD Card" : "PaperQR")
            }
            // The grid places its tiles when it is next polished.
            tryVerify(function () { return testCase.part(page, "rightButton").x - testCase.part(page, "leftButton").x === 475 }, 90000)
            compare(part(page, "leftButton").x, 0)
            const line = part(page, "seperator")
            compare(line.x + line.width / 2 - grid.x, 450)
            compare(line.height, grid.height)
            compare(String(line.color), String(Colors.graphLine))
            compare(part(part(page, "leftButton"), "titleMask").source, "qrc:/Common/Images/micro-sd.png")
            compare(part(part(page, "rightButton"), "titleMask").source, "qrc:/Common/Images/qrcode.png")
            tryCompare(part(part(page, "leftButton"), "titleMask"), "status", Image.Ready, 90000)
            tryCompare(part(part(page, "rightButton"), "titleMask"), "status", Image.Ready, 90000)
        }

        // --- the erase page ---

        readonly property var fiveBackups: [
            entry("Monday", new Date(2026, 5, 1, 9, 0), "monday.bkp"),
            entry("", new Date(2026, 5, 5, 9, 0), "BKP_20260605_090000.bkp"),
            entry("Wednesday", new Date(2026, 5, 3, 9, 0), "wednesday.bkp"),
            entry("<img src=x>", new Date(2026, 5, 4, 9, 0), "markup.bkp"),
            entry("Tuesday", new Date(2026, 5, 2, 9, 0), "tuesday.bkp")
        ]

        function erasePage(backups) {
            TSApplication.availableBackups = backups
            const page = makePage(erasePageComponent)
            compare(calls("rescanBackups"), [[3]])
            verify(part(page, "loadingText").visible)
            verify(!part(page, "title").visible)
            compare(button(page).btnText, "Erase 0 of 0 backups")
            TSApplication.availableBackupsDone(TSInfo.EC_NO_ERROR, 3)
            return page
        }

        function button(page) { return part(page, "eraseButton") }
        function rowOf(page, i) {
            const list = part(page, "backupList")
            tryVerify(function () { return list.itemAtIndex(i) !== null }, 90000)
            return list.itemAtIndex(i)
        }
        function labels(page) {
            const model = part(page, "backupModel")
            const list = []
            for (let i = 0; i < model.count; ++i)
                list.push(part(rowOf(page, i), "labelText").text + " | " + part(rowOf(page, i), "timeText").text)
            return list
        }
        function shortTime(date) { return date.toLocaleString(Qt.locale(), Locale.ShortFormat) }

        function test_eraseListing() {
            const page = erasePage(fiveBackups)
            verify(!part(page, "loadingText").visible)
            compare(part(page, "title").text, "Please choose which backups do you wish to erase:")
            compare(labels(page), [
                "(Unnamed Backup) | " + shortTime(fiveBackups[1].time),
                "<img src=x> | " + shortTime(fiveBackups[3].time),
                "Wednesday | " + shortTime(fiveBackups[2].time),
                "Tuesday | " + shortTime(fiveBackups[4].time),
                "Monday | " + shortTime(fiveBackups[0].time)])
            compare(part(rowOf(page, 1), "labelText").textFormat, Text.PlainText)
            compare(button(page).btnText, "Erase 0 of 5 backups")
            verify(button(page).btnDisabled)
            compare(TestSupport.networkRequests(), [])
        }

        function test_noBackups() {
            const page = erasePage([])
            compare(part(page, "title").text, "No backups found.")
            compare(button(page).btnText, "Erase 0 of 0 backups")
            verify(button(page).btnDisabled)
        }

        // A tick by the box or by the row's time text; the count, the
        // button and the file names follow.
        function test_selection() {
            const page = erasePage(fiveBackups)
            TestSupport.waitForFrame(page)
            click(part(rowOf(page, 2), "timeText"))
            click(part(rowOf(page, 0), "tick"), 10)
            compare(button(page).btnText, "Erase 2 of 5 backups")
            verify(!button(page).btnDisabled)
            compare(page.removeThisFiles, ["BKP_20260605_090000.bkp", "wednesday.bkp"])
            verify(part(rowOf(page, 2), "tick").checked)
            click(part(rowOf(page, 0), "timeText"))
            compare(button(page).btnText, "Erase 1 of 5 backups")
            compare(page.removeThisFiles, ["wednesday.bkp"])
            verify(!part(rowOf(page, 0), "tick").checked)
            click(part(page, "clearButton"), part(page, "clearButton").width - 15)
            compare(button(page).btnText, "Erase 0 of 5 backups")
            compare(page.removeThisFiles, [])
            verify(!part(rowOf(page, 2), "tick").checked)
        }

        function tickAndErase(page, rows) {
            TestSupport.waitForFrame(page)
            for (const i of rows)
                click(part(rowOf(page, i), "timeText"))
            click(part(button(page), "button"), 20)
            waitUp(confirm, "the question")
            compare(confirm.titleText, "Confirm")
            compare(confirm.bodyText, "ARE YOU ABSOLUTELY SURE YOU WANT TO CONTINUE? <br><br>This operation can not be undone!")
            verify(confirm.timedConfirm)
        }

        // However the question goes without an answer, every tick goes.
        function test_cancelledQuestion_data() {
            return [{tag: "Cancel", how: "cancel"}, {tag: "Escape", how: "escape"}, {tag: "backdrop", how: "backdrop"}]
        }

        function test_cancelledQuestion(data) {
            const page = erasePage(fiveBackups)
            tickAndErase(page, [0, 3])
            if (data.how === "cancel") {
                cancelConfirm()
            } else if (data.how === "escape") {
                frame.activate()
                confirm.forceActiveFocus()
                keyClick(Qt.Key_Escape)
            } else {
                click(frame.content, 20, 20)
            }
            waitGone(confirm, "the question")
            compare(button(page).btnText, "Erase 0 of 5 backups")
            verify(button(page).btnDisabled)
            compare(page.removeThisFiles, [])
            for (let i = 0; i < 5; ++i)
                verify(!part(rowOf(page, i), "tick").checked, "row " + i)
            compare(calls("eraseBackups"), [])
        }

        // The question's Confirm unlocks after its countdown; then the
        // notice that cannot be closed, and the erase of the ticked files.
        function test_timedQuestion() {
            const page = erasePage(fiveBackups)
            tickAndErase(page, [2, 4])
            const confirmButton = part(part(confirm, "confirmButton"), "actionButton")
            const face = part(confirmButton, "button")
            verify(face.btnDisabled)
            compare(face.btnText, "Confirm (3)")
            tryVerify(function () { return !face.btnDisabled }, 90000, "the countdown")
            click(confirmButton)
            tryVerify(function () { return testCase.isUp(testCase.alert)
                                           && testCase.alert.titleText === "Device action required" }, 90000)
            verify(alert.inverted)
            verify(!alert.closable)
            compare(alert.bodyText, "Confirm removing backup(s) on your Tessaro.")
            compare(Handlers.unclosablePopup, alert)
            compare(calls("eraseBackups"), [[3, ["wednesday.bkp", "monday.bkp"]]])
            frame.activate()
            alert.forceActiveFocus()
            keyClick(Qt.Key_Escape)
            click(frame.content, 20, 20)
            wait(delayMs * 3)
            verify(isUp(alert))
            compare(alert.titleText, "Device action required")
        }

        function test_eraseResults_data() {
            const results = {"wednesday.bkp": TSInfo.FOR_NotFound, "BKP_20260605_090000.bkp": TSInfo.FOR_WriteError,
                             "markup.bkp": TSInfo.FOR_Success}
            return [
                {tag: "erased", err: TSInfo.EC_NO_ERROR, title: "SUCCESS", body: "All selected backups erased successfully."},
                {tag: "cancelled on the device", err: TSInfo.EC_USER_CANCELLED_AUTH, title: "CANCELLED",
                 body: "Action was cancelled on your device."},
                {tag: "some not erased", err: TSInfo.EC_WRONG_DATA, results: results, title: "ERROR",
                 body: "Failed to delete the following backups:<br>(Unnamed Backup) (" + String(fiveBackups[1].time)
                       + ")<br>Wednesday (" + String(fiveBackups[2].time) + ")"},
                {tag: "markup in a failed name", err: TSInfo.EC_WRONG_DATA, results: {"markup.bkp": TSInfo.FOR_NotFound},
                 title: "ERROR", body: "Failed to delete the following backups:<br>&lt;img src=x&gt; ("
                                       + String(fiveBackups[3].time) + ")", hostile: true},
                {tag: "every one erased after all", err: TSInfo.EC_WRONG_DATA, results: {"markup.bkp": TSInfo.FOR_Success},
                 title: "ERROR", body: "Failed to delete the following backups:"},
                {tag: "other error", err: TSInfo.EC_WRITE_ERROR, title: "ERROR", body: "Failed to remove backup(s)."},
            ]
        }

        function test_eraseResults(data) {
            const page = erasePage(fiveBackups)
            tickAndErase(page, [0, 1, 2])
            confirm.actionConfirm(confirm.query)
            tryVerify(function () { return testCase.isUp(testCase.alert)
                                           && testCase.alertsShown.indexOf("Device action required") >= 0 }, 90000)
            compare(calls("eraseBackups"), [[3, ["BKP_20260605_090000.bkp", "markup.bkp", "wednesday.bkp"]]])
            TSApplication.backupsErased(data.err, 3, data.results || {})
            tryVerify(function () { return testCase.alertsShown.length === 2 }, 90000)
            waitUp(alert, "the result")
            compare(alert.titleText, data.title)
            compare(alert.bodyText, data.body)
            verify(alert.closable)
            verify(!alert.inverted)
            // Whatever the result, the selection went with the ticks.
            compare(button(page).btnText, "Erase 0 of 5 backups")
            verify(button(page).btnDisabled)
            compare(page.removeThisFiles, [])
            // The new listing that follows every erase changes nothing of it.
            TSApplication.availableBackups = fiveBackups.slice(0, 4)
            TSApplication.availableBackupsDone(TSInfo.EC_NO_ERROR, 3)
            compare(button(page).btnText, "Erase 0 of 4 backups")
            verify(button(page).btnDisabled)
            for (let i = 0; i < 4; ++i)
                verify(!part(rowOf(page, i), "tick").checked, "row " + i)
            if (data.hostile) {
                const body = part(alert, "body")
                compare(body.textFormat, Text.RichText)
                verify(body.text.indexOf("&lt;img src=x&gt;") >= 0)
                compare(TestSupport.networkRequests(), [])
            }
        }

        // The device pulled out as it is asked to erase, while it erases, or
        // right after its answer (before the user has read it, or heard after
        // the removal): one note over the lock screen says that it went and
        // what became of the backups, and no result of the vanished device
        // comes over the lock screen.
        function test_erasePulledOut_data() {
            const unknown = "Your Tessaro was disconnected while it erased the backups, so which of them were erased cannot be known. Once it is connected and unlocked, the list of backups shows which are still on the card."
            const erased = "Your Tessaro was disconnected right after it erased the backups: all selected backups were erased."
            return [
                {tag: "at its command", err: TSInfo.EC_WRITE_ERROR, removedFirst: true, body: unknown},
                {tag: "while it erased", err: TSInfo.EC_COMMAND_TIMEOUT, removedFirst: true, body: unknown},
                {tag: "right after it erased, heard after the removal", err: TSInfo.EC_NO_ERROR, removedFirst: true,
                 body: erased},
                {tag: "right after it erased", err: TSInfo.EC_NO_ERROR, removedFirst: false, body: erased},
                {tag: "right after it was cancelled there", err: TSInfo.EC_USER_CANCELLED_AUTH, removedFirst: false,
                 body: "Your Tessaro was disconnected after the erase was cancelled on it: no backup was erased."},
                {tag: "right after some were not erased", err: TSInfo.EC_WRONG_DATA, removedFirst: false,
                 results: {"markup.bkp": TSInfo.FOR_NotFound},
                 body: "Your Tessaro was disconnected right after it erased the backups.<br><br>Failed to delete the following backups:<br>&lt;img src=x&gt; ("
                       + String(fiveBackups[3].time) + ")"},
            ]
        }

        function test_erasePulledOut(data) {
            const page = erasePage(fiveBackups)
            tickAndErase(page, [0, 1, 2])
            confirm.actionConfirm(confirm.query)
            tryVerify(function () { return testCase.isUp(testCase.alert)
                                           && testCase.alertsShown.indexOf("Device action required") >= 0 }, 90000)
            const pull = function () {
                // As the main window does on the removal.
                TSDevices.setRows([])
                Globals.selectedDevice = -1
                Globals.isLocaked = true
                TSDevices.currentRemoved()
            }
            const answer = function () { TSApplication.backupsErased(data.err, 3, data.results || {}) }
            if (data.removedFirst) {
                pull()
                answer()
            } else {
                answer()
                pull()
            }
            tryVerify(function () { return testCase.alertsShown.length === 2 }, 90000)
            waitUp(alert, "the note")
            compare(alertsShown, ["Device action required", "Device disconnected"])
            compare(alert.bodyText, data.body)
            verify(alert.surviveDisconnect)
            wait(delayMs * 5)
            compare(alertsShown.length, 2, "the result came as well")
            compare(page.removeThisFiles, [])
        }

        // After a failed erase the button erases only what is ticked anew.
        function test_nextEraseAfterError() {
            const page = erasePage(fiveBackups)
            tickAndErase(page, [0, 1])
            confirm.actionConfirm(confirm.query)
            tryVerify(function () { return testCase.alertsShown.indexOf("Device action required") >= 0 }, 90000)
            TSApplication.backupsErased(TSInfo.EC_WRONG_DATA, 3, {"markup.bkp": TSInfo.FOR_NotFound})
            tryVerify(function () { return testCase.alertsShown.length === 2 }, 90000)
            click(part(alert, "confirmButton"))
            waitGone(alert, "the result")
            TSApplication.availableBackupsDone(TSInfo.EC_NO_ERROR, 3)
            click(part(button(page), "button"), 20)
            wait(delayMs * 3)
            verify(!confirm.visible)
            tickAndErase(page, [4])
            confirm.actionConfirm(confirm.query)
            tryVerify(function () { return testCase.calls("eraseBackups").length === 2 }, 90000)
            compare(calls("eraseBackups")[1], [3, ["monday.bkp"]])
        }

        function test_scanAlerts_data() {
            return [
                {tag: "no card", err: TSInfo.EC_CONDITIONS_NOT_SATISFIED, title: "Missing SD Card",
                 body: "An SD card was not detected."},
                {tag: "unreadable card", err: TSInfo.EC_FILE_INVALID, title: "Reading MicroSD failed!",
                 body: "Reading the MicroSD card was unsuccessful, this may mean the card is damaged or corrupt, or that it's inserted incorrectly."},
                {tag: "other", err: TSInfo.EC_SECURITY_CONDITION_NOT_SATISFIED},
            ]
        }

        function test_scanAlerts(data) {
            makePage(erasePageComponent)
            TSApplication.availableBackupsDone(data.err, 3)
            const page = holder.children[0]
            compare(part(page, "title").text, "No backups found.")
            if (data.title === undefined) {
                wait(delayMs * 3)
                compare(alertsShown, [])
                return
            }
            tryVerify(function () { return testCase.alertsShown.length === 1 }, 90000)
            compare(alert.titleText, data.title)
            compare(alert.bodyText, data.body)
            verify(alert.closable)
        }
    }
}
