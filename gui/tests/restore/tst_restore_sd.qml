import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The microSD restore popup on the scripted card list: "Loading backups..."
// until the scan ends, newest first, a backup without a name, a time that
// cannot be read, the two scan alerts (only while the popup is up), a scan
// that ends while it is hidden, the drop-down's height for windows 900 and
// 901 high, no choice after reopening, a chosen backup's file name handed to
// the restore, and a backup name with markup shown as written.
Item {
    id: top
    width: 200
    height: 100

    RestoreCase {
        id: testCase
        name: "PopupRestoreSD"

        function box() { return part(sd, "restoreBox") }
        function model() { return part(sd, "backupModel") }
        function restoreButton() { return part(part(sd, "restoreButton"), "actionButton") }
        function shownText() {
            if (box().visible)
                return "box"
            if (part(sd, "loadingText").visible)
                return part(sd, "loadingText").text
            if (part(sd, "noBackupsText").visible)
                return part(sd, "noBackupsText").text
            return "nothing"
        }
        function names() {
            const list = []
            for (let i = 0; i < model().count; ++i)
                list.push(model().get(i).rawBackupName)
            return list
        }

        readonly property var threeOfOneDay: [
            entry("Ten", new Date(2026, 2, 3, 10, 0), "ten.bkp"),
            entry("Twelve", new Date(2026, 2, 3, 12, 0), "twelve.bkp"),
            entry("Eleven", new Date(2026, 2, 3, 11, 0), "eleven.bkp")
        ]

        function test_listing_data() {
            return [
                {tag: "newest first", backups: threeOfOneDay, names: ["Twelve", "Eleven", "Ten"],
                 files: ["twelve.bkp", "eleven.bkp", "ten.bkp"]},
                {tag: "no name", backups: [entry("", new Date(2026, 0, 2, 9, 30), "BKP_20260102_093000.bkp")],
                 names: ["(Unnamed Backup)"], files: ["BKP_20260102_093000.bkp"]},
                {tag: "time not readable", backups: [entry("Old", new Date(NaN), "old.bkp"),
                                                     entry("New", new Date(2026, 0, 2), "new.bkp")],
                 names: ["Old", "New"], files: ["old.bkp", "new.bkp"], unreadable: "Old"},
                {tag: "markup in a name", backups: [entry("<img src=x>", new Date(2026, 0, 2), "x.bkp")],
                 names: ["<img src=x>"], files: ["x.bkp"], hostile: true},
                {tag: "none", backups: [], names: [], files: []},
            ]
        }

        function test_listing(data) {
            TSApplication.availableBackups = data.backups
            openUp("restoreSD")
            compare(calls("rescanBackups"), [[3]])
            compare(shownText(), "Loading backups...")
            verify(restoreButton().btnDisabled)
            TSApplication.availableBackupsDone(TSInfo.EC_NO_ERROR, 3)
            verify(sd.backupsDone)
            compare(names(), data.names)
            const files = []
            for (let i = 0; i < model().count; ++i)
                files.push(model().get(i).fileName)
            compare(files, data.files)
            compare(model().countAsSet, data.names.length)
            compare(shownText(), data.names.length > 0 ? "box" : "No backups found on MicroSD.")
            verify(restoreButton().btnDisabled)
            compare(alertsShown, [])
            if (data.names.length === 0)
                return
            // The drop-down's rows: the name as written and the time as the
            // locale writes it short, empty when it cannot be read.
            tryVerify(function () { return testCase.box().numberOfItems() === data.names.length }, 90000)
            box().popup.open()
            tryVerify(function () { return testCase.box().popup.opened }, 90000)
            const list = box().popup.contentItem
            for (let i = 0; i < data.names.length; ++i) {
                tryVerify(function () { return list.itemAtIndex(i) !== null }, 90000)
                const row = list.itemAtIndex(i)
                const name = part(row, "entryText")
                compare(name.text, data.names[i])
                compare(name.textFormat, Text.PlainText)
                const entry = data.backups.filter(function (b) { return b.fileName === data.files[i] })[0]
                const when = isNaN(entry.time.getTime()) ? "" : entry.time.toLocaleString(Qt.locale(), Locale.ShortFormat)
                compare(part(row, "entryText2").text, when)
            }
            box().popup.close()
            // A choice enables Restore; it goes with the chosen file name.
            box().settingApplied("backup", data.names[0], 0)
            verify(!restoreButton().btnDisabled)
            click(restoreButton())
            waitGone(sd, "the popup")
            clickConfirm()
            tryVerify(function () { return testCase.calls("restoreFromSD").length === 1 }, 90000)
            compare(calls("restoreFromSD"), [[3, data.files[0]]])
            if (data.hostile)
                compare(TestSupport.networkRequests(), [])
        }

        // The two scan failures close the popup and say why; any other
        // failure shows the empty list.
        function test_scanErrors_data() {
            return [
                {tag: "no card", err: TSInfo.EC_CONDITIONS_NOT_SATISFIED, title: "Missing SD Card",
                 body: "An SD card was not detected."},
                {tag: "unreadable card", err: TSInfo.EC_FILE_INVALID, title: "Reading MicroSD failed!",
                 body: "Reading the MicroSD card was unsuccessful, this may mean the card is damaged or corrupt, or that it's inserted incorrectly."},
                {tag: "other", err: TSInfo.EC_SECURITY_CONDITION_NOT_SATISFIED},
            ]
        }

        function test_scanErrors(data) {
            openUp("restoreSD")
            TSApplication.availableBackupsDone(data.err, 3)
            if (data.title === undefined) {
                wait(delayMs * 3)
                verify(isUp(sd))
                compare(shownText(), "No backups found on MicroSD.")
                compare(alertsShown, [])
                return
            }
            waitGone(sd, "the popup")
            tryVerify(function () { return testCase.alertsShown.length === 1 }, 90000)
            compare(alert.titleText, data.title)
            compare(alert.bodyText, data.body)
            verify(alert.closable)
            compare(Globals.popupQueue.length, 0)
        }

        // While hidden: the list is emptied and the scan counted done, the
        // count kept, and no alert.
        function test_hiddenResult() {
            TSApplication.availableBackups = threeOfOneDay
            openUp("restoreSD")
            TSApplication.availableBackupsDone(TSInfo.EC_NO_ERROR, 3)
            compare(model().countAsSet, 3)
            sd.hide()
            waitGone(sd, "the popup")
            TSApplication.availableBackups = []
            TSApplication.availableBackupsDone(TSInfo.EC_CONDITIONS_NOT_SATISFIED, 3)
            wait(delayMs * 3)
            compare(model().count, 0)
            compare(model().countAsSet, 3)
            verify(sd.backupsDone)
            compare(alertsShown, [])
        }

        // Reopened: the earlier choice is gone, the box shows nothing
        // chosen and Restore waits for a new choice.
        function test_noChoiceAfterReopening() {
            TSApplication.availableBackups = threeOfOneDay
            openUp("restoreSD")
            TSApplication.availableBackupsDone(TSInfo.EC_NO_ERROR, 3)
            box().settingApplied("backup", "Eleven", 1)
            compare(box().selectedFileName, "eleven.bkp")
            verify(!restoreButton().btnDisabled)
            sd.hide()
            waitGone(sd, "the popup")
            openUp("restoreSD")
            compare(box().selectedFileName, "")
            compare(box().selectedName, "")
            compare(box().selectedTime, undefined)
            verify(restoreButton().btnDisabled)
            compare(part(restoreButton(), "button").disabledTooltip, "Select backup first!")
            // The listing of the earlier opening keeps the box in place of
            // "Loading backups..." until the new scan ends.
            compare(shownText(), "box")
            compare(calls("rescanBackups").length, 2)
        }

        function test_dropDownHeight_data() {
            return [
                {tag: "900 high", height: 900, max: 225},
                {tag: "901 high", height: 901, max: 225},
                {tag: "1000 high", height: 1000, max: 250},
            ]
        }

        function test_dropDownHeight(data) {
            frame.height = data.height
            tryCompare(frame, "height", data.height, 90000)
            tryCompare(box(), "maxHeight", data.max, 90000)
            frame.height = 700
            tryCompare(box(), "maxHeight", 175, 90000)
        }

        // The inactivity lock waits from the opening, also while the
        // popup still waits in the queue, and runs again at every hide.
        function test_inactivityLock() {
            const other = frame.make("other")
            other.show({})
            Globals.popupGeneric("restoreSD", {confirmCallback: function () {}})
            compare(calls("suspendInactiveTimeout"), [[true]])
            compare(calls("rescanBackups"), [])
            other.hide()
            waitUp(sd, "the queued popup")
            compare(calls("rescanBackups"), [[3]])
            sd.hide()
            waitGone(sd, "the popup")
            compare(calls("suspendInactiveTimeout"), [[true], [false]])
        }
    }
}
