import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import com.quennic.tessaro.media 1.0
import harness

// The settings screen's device actions on the harness's doubles and
// stand-in popups: the rename and the results it takes (and those it
// leaves), the SD card's format question for each listing answer and the
// format's outcome, the firmware file, the two debug shortcuts, and
// capturePage over a few pages, with an image that fails.
Item {
    id: top
    width: 1500
    height: 1000

    PopupHost {
        id: host
    }

    Item {
        id: stage
        anchors.fill: parent
    }

    Component {
        id: screenComponent
        Settings {
            width: stage.width
            height: stage.height
        }
    }

    TestCase {
        id: testCase
        name: "DeviceActions"
        when: windowShown

        property var screen: null
        property var fileDialogs: []
        readonly property int device: 3

        function initTestCase() {
            host.loadAll()
        }

        function init() {
            Globals.popupQueue = []
            Globals.currentPopup = null
            Globals.popupActive = false
            for (const id of host.ids)
                Globals.popups[id].calls = []
            Handlers.unclosablePopup = null
            Globals.selectedDevice = device
            Globals.isLocaked = false
            TSApplication.clearCalls()
            TSApplication.availableBackups = []
            TSDevices.clearCalls()
            TSDevices.setRows([{id: device, userData: "Old&lt;name&gt;", version: {major: 3, minor: 3, revision: 0}},
                               {id: 4, userData: "Other"}])
            screen = createTemporaryObject(screenComponent, stage)
            verify(screen)
            screen.printScreen.printRatio = 20
            fileDialogs = []
            screen.showFileDialog = function (dialog) { testCase.fileDialogs = testCase.fileDialogs.concat([dialog]) }
        }

        function cleanup() {
            Globals.selectedDevice = -1
            Globals.isLocaked = true
            Handlers.unclosablePopup = null
            TSDevices.setRows([])
            screen = null
        }

        function part(name) {
            const found = findChild(screen, name)
            verify(found, "no " + name)
            return found
        }

        function shows(id) {
            return Globals.popups[id].callsOf("show").map(function (call) { return call.args[0] })
        }

        function lastShow(id) {
            const all = shows(id)
            return all.length ? all[all.length - 1] : null
        }

        function alertTitles() {
            return shows("alert").map(function (config) { return config.titleText })
        }

        function current() {
            return Globals.currentPopup ? Globals.currentPopup.thisObj : null
        }

        // --- rename ---

        function startRename(newName) {
            part("entryRenameDevice").clicked()
            compare(screen.dialogType, Settings.DialogType.RenameDevice)
            const prompt = lastShow("inputGeneric")
            Globals.popups.inputGeneric.hide()
            prompt.confirmCallback(newName)
            return prompt
        }

        function test_renamePrompt() {
            const prompt = startRename("New <b>name</b>")
            compare(prompt.titleText, "Change device name")
            compare(prompt.queryString, "Device name")
            // The field starts from the name as the user wrote it, counts it
            // as it is kept, escaped, and gives no empty one.
            compare(prompt.query, {text: "Old<name>", required: true, markupEscaped: true})
            const alert = lastShow("alert")
            compare(alert.titleText, "Device action required")
            compare(alert.bodyText, "Confirm the new device name on your Tessaro")
            compare(alert.closable, false)
            compare(alert.inverted, true)
            verify(screen.unclosablePopup === Globals.popups.alert)
            compare(TSDevices.callsOf("setData"), [[0, "New &lt;b&gt;name&lt;/b&gt;", "userData"]])
        }

        // The answers the rename takes and those it leaves to others: a
        // device and a failure, another device, a wallet's name.
        function test_renameResults_data() {
            return [
                {tag: "success", err: 0x9000, title: "SUCCESS", text: "Device name successfully changed."},
                {tag: "failure", err: 0x6982, title: "ERROR", context: "onWalletUserDataSet"},
                {tag: "other device", err: 0x9000, device: 4},
                {tag: "wallet name", err: 0x9000, address: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH", walletType: 0},
                // Its removal, heard first, has locked: the selection is gone.
                {tag: "the device pulled out", err: 0x6401, gone: true, title: "Device disconnected",
                 text: "Your Tessaro was disconnected as it was being renamed, so whether it took the new name cannot be known. Once it is connected and unlocked, the device list shows its name; rename it again if it shows the old one."},
            ]
        }

        function test_renameResults(data) {
            startRename("New")
            if (data.gone) {
                TSDevices.setRows([{id: 4, userData: "Other"}])
                Globals.selectedDevice = -1
            }
            TSDevices.deviceUserDataSet(data.err, data.device === undefined ? device : data.device,
                                        data.walletType === undefined ? -1 : data.walletType,
                                        data.address === undefined ? "" : data.address, "New")
            if (!data.title) {
                compare(alertTitles(), ["Device action required"])
                verify(current() === Globals.popups.alert)
                verify(screen.unclosablePopup === Globals.popups.alert)
                return
            }
            tryVerify(function () { return testCase.alertTitles().length === 2 }, 90000)
            compare(alertTitles(), ["Device action required", data.title])
            compare(lastShow("alert").bodyText,
                    data.text !== undefined ? data.text : Globals.parseError(data.err, data.context))
            verify(screen.unclosablePopup === null)
            // The alert went first: the outcome is the one shown.
            verify(current() === Globals.popups.alert)
            compare(Globals.popups.alert.callsOf("hide")[0].args[1], true)
        }

        // After a format the held alert is let go: a later name result (a
        // wallet renamed elsewhere, or a device result this screen did not
        // ask for) hides nothing and reports nothing.
        function test_renameAfterFormat_data() {
            return [
                {tag: "wallet", walletType: 0, address: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH"},
                {tag: "device", walletType: -1, address: ""},
            ]
        }

        function test_renameAfterFormat(data) {
            part("entryFormatSDCard").clicked()
            TSApplication.availableBackupsDone(0x9000, device)
            Globals.popups.confirm.hide()
            lastShow("confirm").confirmCallback()
            TSApplication.formatSDCardFinished(0x9000, device)
            compare(alertTitles(), ["Device working", "Device action required", "Success"])
            verify(screen.unclosablePopup === null)
            const hides = Globals.popups.alert.callsOf("hide").length
            TSDevices.deviceUserDataSet(0x9000, device, data.walletType, data.address, "Name")
            compare(alertTitles(), ["Device working", "Device action required", "Success"])
            compare(Globals.popups.alert.callsOf("hide").length, hides)
            verify(current() === Globals.popups.alert)
        }

        // --- SD card format ---

        // The listing's answer: the question it asks, or the error shown.
        function test_formatQuestion_data() {
            const three = [{name: "a", fileName: "BKP_1.bkp"}, {name: "b", fileName: "BKP_2.bkp"},
                           {name: "", fileName: "BKP_3.bkp"}]
            return [
                {tag: "three backups", err: 0x9000, backups: three,
                 question: "WARNING: This SD card contains 3 backups, are you sure you want to format (erase) it?"},
                {tag: "no backups", err: 0x9000, backups: [],
                 question: "Are you sure you want to format (erase) this SD card?"},
                {tag: "unformatted card", err: 0x6983, backups: three,
                 question: "Are you sure you want to format (erase) this SD card?"},
                {tag: "no card", err: 0x6985, backups: three, title: "Error", text: "An SD card was not detected"},
                {tag: "other", err: 0x6a82, backups: [], title: "Error",
                 text: "An unspecified error occured when fetching backups, please contact support and give them this information: 0x6a82"},
            ]
        }

        function test_formatQuestion(data) {
            TSApplication.availableBackups = data.backups
            part("entryFormatSDCard").clicked()
            compare(screen.dialogType, Settings.DialogType.FormatSDCard)
            compare(lastShow("alert").titleText, "Device working")
            compare(lastShow("alert").bodyText, "Reading SD card...")
            compare(lastShow("alert").closable, false)
            compare(TSApplication.callsOf("rescanBackups"), [[device]])
            TSApplication.availableBackupsDone(data.err, 9)
            if (data.question === undefined) {
                compare(alertTitles(), ["Device working", data.title])
                compare(lastShow("alert").bodyText, data.text)
                compare(shows("confirm"), [])
                return
            }
            compare(alertTitles(), ["Device working"])
            const question = lastShow("confirm")
            compare(question.titleText, "Confirm")
            compare(question.timedConfirm, true)
            compare(question.bodyText, data.question)
            Globals.popups.confirm.hide()
            question.confirmCallback()
            compare(lastShow("alert").titleText, "Device action required")
            compare(lastShow("alert").bodyText, "Please confirm the formatting on your Tessaro.")
            compare(TSApplication.callsOf("formatSDCard"), [[device]])
            // A second listing answer is not this screen's.
            TSApplication.availableBackupsDone(0x9000, device)
            compare(shows("confirm").length, 1)
        }

        function test_formatCancelled() {
            part("entryFormatSDCard").clicked()
            TSApplication.availableBackupsDone(0x9000, device)
            Globals.popups.confirm.hide()
            compare(TSApplication.callsOf("formatSDCard"), [])
            compare(alertTitles(), ["Device working"])
        }

        // A listing another page asked for shows nothing here.
        function test_otherListing() {
            TSApplication.availableBackupsDone(0x9000, device)
            TSApplication.availableBackupsDone(0x6985, device)
            compare(shows("alert"), [])
            compare(shows("confirm"), [])
        }

        function test_formatOutcome_data() {
            return [
                {tag: "formatted", err: 0x9000, title: "Success",
                 text: "The SD card was formatted successfully, you may now use it for backups."},
                {tag: "refused", err: 0x9E01, title: "Error"},
                {tag: "timed out, the device still there", err: 0x6401, title: "Error"},
                // Its removal is heard before the failure it leaves.
                {tag: "the device pulled out", err: 0x6401, gone: true, title: "Device disconnected",
                 text: "Your Tessaro was disconnected while it formatted the SD card, so whether the card was formatted cannot be known. Connect and unlock your Tessaro, then format the card again before you back up to it."},
            ]
        }

        function test_formatOutcome(data) {
            part("entryFormatSDCard").clicked()
            TSApplication.availableBackupsDone(0x9000, device)
            Globals.popups.confirm.hide()
            lastShow("confirm").confirmCallback()
            if (data.gone)
                TSDevices.setRows([{id: 4, userData: "Other"}])
            TSApplication.formatSDCardFinished(data.err, device)
            tryVerify(function () { return testCase.alertTitles().length === 3 }, 90000)
            compare(alertTitles(), ["Device working", "Device action required", data.title])
            compare(lastShow("alert").bodyText,
                    data.text !== undefined ? data.text : Globals.parseError(data.err, "onFormatSDCardFinished"))
        }

        // --- firmware file ---

        function test_firmwareFile() {
            const dialog = screen.fileDialogForUpdateBinary
            compare(dialog.title, "Please choose a file")
            compare(dialog.fileMode, TSQuickFileDialog.OpenFile)
            compare(dialog.nameFilters, ["Tessaro firmware (*.bin)"])
            // The firmware page asks for it with Alt held.
            screen.dialogType = Settings.DialogType.UpdateFIrmware
            screen.currentPage.openFileDialog()
            compare(fileDialogs, [dialog])
            const file = TestSupport.fileUrl(TestSupport.makeFolder("firmware") + "/tessaro-3.4.0.bin")
            verify(TSApplication.writeToFile(file, "firmware bytes"))
            dialog.selectedFile = file
            dialog.accepted()
            const alert = lastShow("alert")
            compare(alert.titleText, "Update in progress")
            compare(alert.bodyText, "Check your device for further instructions.")
            compare(alert.closable, false)
            verify(Handlers.unclosablePopup === Globals.popups.alert)
            verify(screen.unclosablePopup === null)
            compare(TSApplication.callsOf("updateFirmware"), [[device, file]])
        }

        function test_firmwareFileCancelled() {
            screen.fileDialogForUpdateBinary.rejected()
            compare(shows("alert"), [])
            compare(TSApplication.callsOf("updateFirmware"), [])
        }

        // --- shortcuts ---

        // keys, the state they need, and whether they acted.
        function test_shortcuts_data() {
            return [
                {tag: "Alt+F1 debug", key: Qt.Key_F1, locked: false, debug: true, acts: true},
                {tag: "Alt+F1 release", key: Qt.Key_F1, locked: false, debug: false, acts: false},
                {tag: "Alt+F3 debug", key: Qt.Key_F3, locked: false, debug: true, acts: true},
                {tag: "Alt+F3 release", key: Qt.Key_F3, locked: false, debug: false, acts: false},
            ]
        }

        function test_shortcuts(data) {
            Globals.isLocaked = data.locked
            screen.debugShortcuts = data.debug
            const theme = Colors.selectedTheme
            keyClick(data.key, Qt.AltModifier)
            compare(Colors.selectedTheme !== theme, data.key === Qt.Key_F1 && data.acts)
            compare(fileDialogs.length, data.key === Qt.Key_F3 && data.acts ? 1 : 0)
            // F1 without Alt is no shortcut.
            keyClick(data.key)
            compare(Colors.selectedTheme !== theme, data.key === Qt.Key_F1 && data.acts)
        }

        function test_debugShortcutsFollowBuild() {
            compare(screen.debugShortcuts, Globals.isDebugBuild)
        }

        // --- capturePage ---

        function fill(count) {
            TSApplication.setBackupPages(count)
            screen.modelSrc.clear()
            for (let i = 0; i < count; ++i)
                screen.modelSrc.append({imgPath: "image://backup/" + i})
        }

        // Thirteen images: two pages, twelve ready on the first and one on
        // the second, both on the print list, then doneCallback once.
        function test_captureThirteen() {
            fill(13)
            const outcomes = []
            const pages = []
            const printScreen = screen.printScreen
            TSApplication.clearImageArray()
            screen.capturePage(0, printScreen.pageCount, true, false, "", "", function (outcome) {
                outcomes.push(outcome)
                pages.push(printScreen.page)
            })
            tryCompare(outcomes, "length", 1, 90000)
            wait(100)
            compare(outcomes.length, 1)
            compare(outcomes[0].error, "")
            compare(outcomes[0].failedFiles, [])
            compare(pages, [1])
            const appended = TSApplication.callsOf("appendToImageArray")
            compare(appended.length, 2)
            compare(appended[0], [420, 594])
            verify(printScreen.printTime !== "")
        }

        // With toEnd false only the page asked for is captured.
        function test_captureOnePage() {
            fill(30)
            let done = 0
            screen.capturePage(1, 3, false, false, "", "", function () { ++done })
            tryVerify(function () { return TSApplication.callsOf("appendToImageArray").length === 1 }, 90000)
            wait(200)
            compare(done, 0)
            compare(screen.printScreen.page, 1)
        }

        // A grab refused (a screen in no window) ends the capture with the
        // reason, once.
        function test_captureRefused() {
            const loose = createTemporaryObject(screenComponent, null)
            verify(loose)
            loose.printScreen.printRatio = 20
            TSApplication.setBackupPages(3)
            loose.modelSrc.clear()
            for (let i = 0; i < 3; ++i)
                loose.modelSrc.append({imgPath: "image://backup/" + i})
            ignoreWarning(new RegExp("grabToImage: item is not attached to a window"))
            const outcomes = []
            loose.capturePage(0, 1, true, false, "", "", function (outcome) { outcomes.push(outcome) })
            tryCompare(outcomes, "length", 1, 90000)
            wait(100)
            compare(outcomes.length, 1)
            compare(outcomes[0].error, "A backup page could not be captured. Please start the backup again.")
        }

        // An image that fails ends the capture once, with the reason; so
        // does a model without pages.
        function test_captureFails_data() {
            return [{tag: "image fails", rows: 13, drop: 12}, {tag: "no pages", rows: 0}]
        }

        function test_captureFails(data) {
            fill(data.rows)
            if (data.drop !== undefined) {
                TSApplication.dropBackupPage(data.drop)
                ignoreWarning(new RegExp("Failed to get image from provider: image://backup/" + data.drop + "$"))
            }
            const outcomes = []
            screen.capturePage(0, screen.printScreen.pageCount, true, false, "", "", function (outcome) {
                outcomes.push(outcome)
            })
            tryCompare(outcomes, "length", 1, 90000)
            wait(100)
            compare(outcomes.length, 1)
            verify(outcomes[0].error !== "")
            compare(TSApplication.callsOf("appendToImageArray").length, data.drop === undefined ? 0 : 1)
        }
    }
}
