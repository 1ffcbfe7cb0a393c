import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The backup page on the settings screen, on the harness's doubles and
// stand-in popups: how each tile starts a backup (the name prompt, the
// output choice, the folder), what a cancelled prompt leaves, "Read more",
// the tiles' geometry and hover; then what each result shows: the status
// texts, the card's success and the view-only offer after it, the host
// backup's pages printed (to PDF) or saved as PNG files, and the outcomes
// that are no success: a print dialog left, a folder that cannot be
// written, a page image that fails, a backup without images.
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

    Item {
        id: box
        width: 1000
        height: 900
    }

    Component {
        id: pageComponent
        TSBackup {}
    }

    HarnessCase {
        id: testCase
        name: "BackupPage"
        when: windowShown

        property var screen: null
        property var page: null
        property int folderDialogs: 0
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
            Handlers.internalUnclosablePopup = null
            Globals.selectedDevice = device
            Globals.selectedDeviceID = String(device)
            Globals.viewOnlyDeviceID = -1
            Globals.pixelScaleFactor = 1
            TSApplication.clearCalls()
            TSApplication.printToPdf = ""
            TSDevices.clearCalls()
            TestSupport.clearOpenedUrls()
            screen = createTemporaryObject(screenComponent, stage)
            verify(screen)
            screen.printScreen.printRatio = 20
            screen.dialogType = Settings.DialogType.BackupDevice
            page = screen.currentPage
            compare(page.objectName, "backupPage")
            folderDialogs = 0
            page.showFolderDialog = function (dialog) { ++testCase.folderDialogs }
        }

        function cleanup() {
            Globals.selectedDevice = -1
            Globals.selectedDeviceID = ""
            Globals.viewOnlyDeviceID = -1
            Globals.pixelScaleFactor = 1
            TestSupport.translateContext("TSBackup", "")
            Handlers.internalUnclosablePopup = null
            page = null
            screen = null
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

        // The popup on screen, and the next one after it goes.
        function current() {
            return Globals.currentPopup ? Globals.currentPopup.thisObj : null
        }

        function dismiss() {
            const shown = current()
            verify(shown, "no popup shown")
            shown.hide()
        }

        function clickTile(name) {
            const tile = part(page, name)
            click(tile, 20, 20)
        }

        function backups() {
            return TSApplication.callsOf("backup")
        }

        // --- start ---

        // The card tile: the name prompt, then the alert and the backup with
        // that name (also an empty one); a cancelled prompt starts nothing.
        function test_cardStart_data() {
            return [
                {tag: "named", name: "Home safe"},
                {tag: "empty name", name: ""},
                {tag: "cancelled", cancel: true},
            ]
        }

        function test_cardStart(data) {
            clickTile("sdTile")
            compare(page.backupType, TSInfo.BT_microSD)
            const prompt = lastShow("inputGeneric")
            verify(prompt)
            compare(prompt.titleText, "Backup name")
            compare(prompt.bodyText, "Please pick a name for your backup")
            compare(prompt.query, undefined)
            compare(prompt.queryString, undefined)
            compare(shows("alert"), [])
            if (data.cancel) {
                Globals.popups.inputGeneric.hide()
                compare(shows("alert"), [])
                compare(backups(), [])
                compare(page.backupType, TSInfo.BT_microSD)
                return
            }
            Globals.popups.inputGeneric.hide()
            prompt.confirmCallback(data.name)
            const alert = lastShow("alert")
            compare(alert.titleText, "DEVICE ACTION REQUIRED")
            compare(alert.bodyText, "Please follow the instructions on your device to continue the backup.")
            compare(alert.closable, false)
            compare(alert.inverted, true)
            verify(Handlers.internalUnclosablePopup === Globals.popups.alert)
            compare(backups(), [[device, TSInfo.BT_microSD, data.name]])
        }

        // Tab reaches both tiles, read by their labels; Space or Return,
        // which carry no pointer, start as a click does.
        function test_tilesByKeys_data() {
            return [
                {tag: "card by Return", tile: "sdTile", name: "SD Card", key: Qt.Key_Return, popup: "inputGeneric",
                 type: TSInfo.BT_microSD},
                {tag: "paper by Space", tile: "paperTile", name: "PaperQR", key: Qt.Key_Space, popup: "saveQR",
                 type: TSInfo.BT_host}
            ]
        }

        function test_tilesByKeys(data) {
            const area = findChild(part(page, data.tile), "clickArea")
            compare(area.Accessible.name, data.name)
            verify(area.activeFocusOnTab)
            area.forceActiveFocus(Qt.TabFocusReason)
            keyClick(data.key)
            compare(page.backupType, data.type)
            verify(lastShow(data.popup), "no " + data.popup)
        }

        // The paper tile: "saveQR" with a confirm callback only; Print
        // starts the host backup without a name.
        function test_paperPrint() {
            clickTile("paperTile")
            compare(page.backupType, TSInfo.BT_host)
            const choice = lastShow("saveQR")
            compare(Object.keys(choice), ["confirmCallback"])
            compare(Globals.popups.saveQR.callsOf("initPopup").length, 1)
            Globals.popups.saveQR.hide()
            choice.confirmCallback(false)
            compare(page.saveToImage, false)
            compare(lastShow("alert").titleText, "DEVICE ACTION REQUIRED")
            compare(backups(), [[device, TSInfo.BT_host]])
        }

        // Image(s): the name is kept and the folder asked for; the backup
        // starts only once a folder is accepted, into the folder shown.
        function test_paperImages() {
            const folder = TestSupport.fileUrl(TestSupport.makeFolder("pages-picked"))
            clickTile("paperTile")
            Globals.popups.saveQR.hide()
            lastShow("saveQR").confirmCallback(true, "Home safe")
            compare(page.saveToImage, true)
            compare(page.imageFileName, "Home safe")
            compare(folderDialogs, 1)
            compare(backups(), [])
            compare(shows("alert"), [])
            const dialog = page.folderDialog
            compare(dialog.title, "Please choose a folder")
            compare(String(dialog.currentFolder), TSApplication.picturesFolder())
            dialog.currentFolder = folder
            dialog.accepted()
            compare(page.saveToFolder, folder)
            compare(lastShow("alert").titleText, "DEVICE ACTION REQUIRED")
            compare(backups(), [[device, TSInfo.BT_host]])
        }

        // The folder dialog asks in the user's language and draws its texts
        // at the user's text zoom.
        function test_folderDialogSpeaksAndZooms() {
            const dialog = page.folderDialog
            compare(dialog.textZoom, 1)
            Globals.pixelScaleFactor = 1.5
            compare(dialog.textZoom, 1.5)
            TestSupport.translateContext("TSBackup", "[x] ")
            compare(dialog.title, "[x] Please choose a folder")
            TestSupport.translateContext("TSBackup", "")
            compare(dialog.title, "Please choose a folder")
        }

        // The folder picked in the dialog while it shows the folder's parent
        // is where the pages go, not the parent beside it.
        function test_paperImagesIntoPickedFolder() {
            const parent = TestSupport.makeFolder("pages-parent")
            verify(TestSupport.makeFolder("pages-parent/picked") !== "")
            const picked = TestSupport.fileUrl(parent + "/picked")
            clickTile("paperTile")
            Globals.popups.saveQR.hide()
            const dialog = page.folderDialog
            dialog.currentFolder = TestSupport.fileUrl(parent)
            page.showFolderDialog = function (shown) { shown.open() }
            lastShow("saveQR").confirmCallback(true, "Home safe")
            tryCompare(dialog, "visible", true, 90000)
            // The user's click on the folder in the list.
            dialog.selectedFolder = picked
            compare(String(dialog.selectedFolder), picked)
            dialog.accept()
            compare(page.saveToFolder, picked)
            compare(backups(), [[device, TSInfo.BT_host]])
        }

        // A folder dialog left starts nothing; the next click on the tile
        // goes back to printing.
        function test_folderCancelledThenPrint() {
            clickTile("paperTile")
            Globals.popups.saveQR.hide()
            lastShow("saveQR").confirmCallback(true, "TessaroBackup")
            page.folderDialog.rejected()
            compare(backups(), [])
            compare(shows("alert"), [])
            clickTile("paperTile")
            compare(page.saveToImage, false)
            compare(page.imageFileName, "TessaroBackup")
            Globals.popups.saveQR.hide()
            lastShow("saveQR").confirmCallback(false)
            compare(backups(), [[device, TSInfo.BT_host]])
        }

        // "Read more" opens the help page and starts nothing; a click beside
        // it on the tile opens the choice.
        function test_readMore() {
            const note = part(part(page, "paperTile"), "note")
            let at = null
            for (let y = 2; y < note.height && !at; y += 3) {
                for (let x = 2; x < note.width && !at; x += 4) {
                    if (note.linkAt(x, y) !== "")
                        at = {x: x, y: y}
                }
            }
            verify(at, "no link in the note")
            compare(note.linkAt(at.x, at.y), MakerConfig.qrBackupStatusPage)
            click(note, at.x, at.y)
            compare(TestSupport.openedUrls(), [MakerConfig.qrBackupStatusPage])
            compare(shows("saveQR"), [])
            verify(/^https:\/\/[^/]+\/tsapplink\/qrcodebackupstatus\.html$/.test(MakerConfig.qrBackupStatusPage))
            click(note, 2, 2)
            compare(shows("saveQR").length, 1)
            compare(TestSupport.openedUrls().length, 1)
        }

        // Two square tiles (taller by the text zoom) on a grid 100 narrower
        // than the page, the separator down the middle; a tile lights up
        // under the pointer.
        function test_tiles_data() {
            return [{tag: "zoom 1", zoom: 1}, {tag: "zoom 1.25", zoom: 1.25}]
        }

        function test_tiles(data) {
            Globals.pixelScaleFactor = data.zoom
            const own = createTemporaryObject(pageComponent, box)
            const grid = part(own, "grid")
            const sd = part(own, "sdTile")
            const paper = part(own, "paperTile")
            compare(grid.width, 900)
            compare(sd.width, 425)
            compare(paper.width, 425)
            compare(sd.height, 425 * data.zoom)
            compare(paper.x - sd.x, 475)
            const separator = part(own, "separator")
            fuzzyCompare(separator.mapToItem(grid, 0, 0).x + separator.width / 2, 450, 1)
            compare(separator.height, grid.height)
            compare(separator.color, Colors.graphLine)
            compare(part(sd, "indicator").text, "SD Card")
            compare(part(paper, "indicator").text, "PaperQR")
            verify(part(sd, "indicator").secure)
            compare(sd.color, Colors.sideMenuBG)
            mouseMove(sd, 50, 50)
            tryCompare(sd, "color", Colors.portfolioItemHovered, 90000)
            compare(part(sd, "clickArea").cursorShape, Qt.PointingHandCursor)
            mouseMove(box, 995, 5)
            tryCompare(sd, "color", Colors.sideMenuBG, 90000)
        }

        // --- completion ---

        // Starts a card backup and answers it.
        function cardResult(err) {
            clickTile("sdTile")
            Globals.popups.inputGeneric.hide()
            lastShow("inputGeneric").confirmCallback("Home")
            TSApplication.backupDataFinished(err, device, TSInfo.BT_microSD, 0)
        }

        // Starts a host backup of `count` images, printed or saved into
        // `folder`, and answers it.
        function hostResult(err, count, folder) {
            TSApplication.setBackupPages(count)
            clickTile("paperTile")
            Globals.popups.saveQR.hide()
            if (folder === undefined) {
                lastShow("saveQR").confirmCallback(false)
            } else {
                lastShow("saveQR").confirmCallback(true, "TessaroBackup")
                page.folderDialog.currentFolder = folder
                page.folderDialog.accepted()
            }
            TSApplication.backupDataFinished(err, device, TSInfo.BT_host, err === TSInfo.EC_NO_ERROR ? count : 0)
        }

        function test_failureTexts_data() {
            const internal = "Internal Error. Please contact support and tell them what you were doing and give them this information: onBackupDataFinished 0x"
            return [
                {tag: "no card", err: 0x6985, text: "The SD card could not be found. Please check that the SD card is properly inserted."},
                {tag: "damaged", err: 0x91F1, text: "Error creating backup. Your SD card might be damaged or corrupted."},
                {tag: "format", err: 0x6983, text: "Error creating backup. Tessaro cannot write to the SD card because it is improperly formatted, please try a different SD card or reformat in FAT32."},
                {tag: "time-out", err: 0x6401, text: "You took too long to confirm the action on your device."},
                {tag: "no answer", err: 0x6501, text: "Device didn't respond in time."},
                {tag: "password", err: 0x6982, text: "Wrong password or PIN. Please try again."},
                {tag: "cancelled", err: 0x9E01, text: "You cancelled the action on your device."},
                {tag: "server", err: 0x9789, starts: "The server could not be reached. Please check your network connection or "},
                {tag: "other", err: 0x6a80, text: internal + "6a80"},
                {tag: "host failure", err: 0x6a80, host: true, text: internal + "6a80"},
            ]
        }

        function test_failureTexts(data) {
            Globals.viewOnlyDeviceID = 7
            if (data.host)
                hostResult(data.err, 0)
            else
                cardResult(data.err)
            compare(alertTitles(), ["DEVICE ACTION REQUIRED", "Backup Failed"])
            const body = lastShow("alert").bodyText
            const prefix = "Your backup failed with an error: "
            compare(body.indexOf(prefix), 0)
            if (data.text !== undefined)
                compare(body.substring(prefix.length), data.text)
            else
                compare(body.substring(prefix.length, prefix.length + data.starts.length), data.starts)
            verify(current() === Globals.popups.alert)
            // No offer, no pages.
            compare(shows("confirm"), [])
            compare(TSApplication.callsOf("clearImageArray"), [])
        }

        // The card's success, then the offer when the device has a view-only
        // copy; confirmed with a new password, the copy is made anew.
        function test_cardSuccess_data() {
            return [{tag: "no copy", copy: -1}, {tag: "view-only copy", copy: 9}]
        }

        function test_cardSuccess(data) {
            Globals.viewOnlyDeviceID = data.copy
            cardResult(TSInfo.EC_NO_ERROR)
            compare(alertTitles(), ["DEVICE ACTION REQUIRED", "Backup Successful"])
            compare(lastShow("alert").bodyText, "Your backup completed successfully. Please remove the MicroSD card from the Tessaro and store it someplace safe. Remember that the encryption on the MicroSD is only as strong as your password/PIN combination!")
            verify(current() === Globals.popups.alert)
            if (data.copy === -1) {
                dismiss()
                compare(shows("confirm"), [])
                return
            }
            // Waits behind the alert.
            compare(Globals.popups.confirm.shown, false)
            dismiss()
            verify(current() === Globals.popups.confirm)
            const offer = lastShow("confirm")
            compare(offer.titleText, "Update View only device?")
            compare(offer.bodyText, "View only device was detected. Do you want to update it to reflect current backup?")
            compare(offer.sequenced, false)
            Globals.popups.confirm.hide()
            offer.confirmCallback()
            const pin = lastShow("newGlobalPin")
            compare(pin.titleText, "New password")
            compare(pin.bodyText, "Enter your new password for View only mode. This password will be used to unlock your device in View only mode.")
            compare(pin.closable, true)
            compare(pin.sequenced, false)
            compare(pin.query, {oldPasswordEmpty: true, deviceId: String(device), isForReadOnly: true})
            pin.confirmCallback("copy password", pin.query)
            compare(TSDevices.callsOf("createViewOnly"), [["deviceSnapShot", "copy password"]])
        }

        // The device pulled out right after it answered that the card holds
        // the backup, the success not yet read: the removal hides every
        // popup, and one note over the lock screen says that the backup was
        // written; no offer for the view-only copy comes over the lock.
        function test_cardWrittenThenPulledOut_data() {
            return [{tag: "no copy", copy: -1}, {tag: "view-only copy", copy: 9}]
        }

        function test_cardWrittenThenPulledOut(data) {
            // The stand-ins hide with no hidden callback: an earlier test's
            // success is no outcome of this one.
            Globals._openOutcomes = []
            Globals.viewOnlyDeviceID = data.copy
            cardResult(TSInfo.EC_NO_ERROR)
            // As the main window does on the removal.
            TSDevices.setRows([])
            Globals.selectedDevice = -1
            Globals.isLocaked = true
            TSDevices.currentRemoved()
            tryVerify(function () { return testCase.alertTitles().length === 3 }, 90000)
            compare(alertTitles(), ["DEVICE ACTION REQUIRED", "Backup Successful", "Device disconnected"])
            compare(lastShow("alert").bodyText, "Your Tessaro was disconnected right after the backup: the backup was written to the MicroSD card. Please remove the card from the Tessaro and store it someplace safe.")
            verify(lastShow("alert").surviveDisconnect)
            wait(50)
            compare(alertTitles().length, 3)
            verify(!Globals.popups.confirm.shown, "the view-only offer came over the lock screen")
        }

        function pdfPages(file) {
            const info = TestSupport.run("pdfinfo", [file])
            compare(info.exitCode, 0, info.output)
            const found = /Pages:\s+(\d+)/.exec(info.output)
            return found ? Number(found[1]) : -1
        }

        // Printed: one page image per twelve parts, then the print dialog
        // (played into a PDF), then "Backup Successful".
        function test_printedPages_data() {
            return [
                {tag: "12 images", images: 12, pages: 1},
                {tag: "13 images", images: 13, pages: 2},
                {tag: "30 images", images: 30, pages: 3},
            ]
        }

        function test_printedPages(data) {
            const pdf = TestSupport.scratchFile("printed-" + data.images + ".pdf")
            TSApplication.printToPdf = pdf
            hostResult(TSInfo.EC_NO_ERROR, data.images)
            compare(lastShow("alert").titleText, "GENERATING BACKUP")
            compare(lastShow("alert").bodyText, "Please wait ... ")
            compare(lastShow("alert").closable, false)
            waitTitle("Backup Successful")
            compare(lastShow("alert").bodyText, "Your backup completed successfully.")
            compare(alertTitles(), ["DEVICE ACTION REQUIRED", "GENERATING BACKUP", "Backup Successful"])
            compare(screen.modelSrc.count, data.images)
            compare(screen.modelSrc.get(data.images - 1).imgPath, "image://backup/" + (data.images - 1))
            compare(screen.printScreen.visible, false)
            compare(TSApplication.callsOf("appendToImageArray").length, data.pages)
            compare(TSApplication.callsOf("printImageArray").length, 1)
            // Emptied before the capture and after printing.
            compare(TSApplication.callsOf("clearImageArray").length, 2)
            compare(pdfPages(pdf), data.pages)
            verify(Handlers.internalUnclosablePopup === null)
        }

        // Waits until the alert last asked for carries `title`.
        function waitTitle(title) {
            tryVerify(function () {
                const all = alertTitles()
                return all.length > 0 && all[all.length - 1] === title
            }, 90000, "no alert " + title + ": " + JSON.stringify(alertTitles()))
        }

        // Saved: one PNG per page, named from the name, the page and the
        // count, each holding its twelve codes as zbarimg reads them.
        function test_savedPages() {
            const folder = TestSupport.makeFolder("saved-30")
            hostResult(TSInfo.EC_NO_ERROR, 30, TestSupport.fileUrl(folder))
            waitTitle("Backup Successful")
            compare(TSApplication.callsOf("printImageArray"), [])
            const read = []
            for (let p = 0; p < 3; ++p) {
                const file = folder + "/TessaroBackup_" + p + "-3.png"
                compare(TestSupport.fileBytes(file).substring(1, 4), "PNG", file)
                const decoded = TestSupport.run("zbarimg", ["--raw", "-q", file])
                compare(decoded.exitCode, 0, file)
                const texts = decoded.output.trim().split("\n").sort()
                read.push(texts.length)
            }
            compare(read, [12, 12, 6])
            compare(TestSupport.run("ls", [folder]).output.trim().split("\n"),
                    ["TessaroBackup_0-3.png", "TessaroBackup_1-3.png", "TessaroBackup_2-3.png"])
        }

        // The page files carry the name as typed, also with characters an
        // address reads otherwise.
        function test_savedName() {
            const folder = TestSupport.makeFolder("saved-name")
            TSApplication.setBackupPages(5)
            clickTile("paperTile")
            Globals.popups.saveQR.hide()
            lastShow("saveQR").confirmCallback(true, "Ada's #1 at 50%?")
            page.folderDialog.currentFolder = TestSupport.fileUrl(folder)
            page.folderDialog.accepted()
            TSApplication.backupDataFinished(TSInfo.EC_NO_ERROR, device, TSInfo.BT_host, 5)
            waitTitle("Backup Successful")
            compare(TestSupport.run("ls", [folder]).output.trim().split("\n"), ["Ada's #1 at 50%?_0-1.png"])
        }

        // With a view-only copy the offer comes before "Backup Successful".
        function test_hostOfferFirst() {
            Globals.viewOnlyDeviceID = 4
            TSApplication.printToPdf = TestSupport.scratchFile("offer.pdf")
            hostResult(TSInfo.EC_NO_ERROR, 5)
            tryVerify(function () { return shows("confirm").length === 1 }, 90000)
            verify(current() === Globals.popups.confirm)
            compare(lastShow("confirm").titleText, "Update View only device?")
            compare(alertTitles(), ["DEVICE ACTION REQUIRED", "GENERATING BACKUP", "Backup Successful"])
            compare(Globals.popups.alert.shown, false)
            dismiss()
            verify(current() === Globals.popups.alert)
            compare(lastShow("alert").titleText, "Backup Successful")
        }

        // A print dialog left is no backup on paper: said so, no offer.
        function test_printCancelled() {
            Globals.viewOnlyDeviceID = 4
            hostResult(TSInfo.EC_NO_ERROR, 13)
            waitTitle("Backup not printed")
            compare(lastShow("alert").bodyText, "The backup pages were not printed, so this backup is not on paper. Start the backup again to print it.")
            compare(TSApplication.callsOf("printImageArray").length, 1)
            compare(shows("confirm"), [])
            compare(alertTitles().indexOf("Backup Successful"), -1)
        }

        // Page files that cannot be written are named; no success, no offer.
        function test_unwritableFolder() {
            Globals.viewOnlyDeviceID = 4
            const folder = TestSupport.makeFolder("vanished") + "/gone"
            hostResult(TSInfo.EC_NO_ERROR, 13, TestSupport.fileUrl(folder))
            waitTitle("Backup Failed")
            const body = lastShow("alert").bodyText
            compare(body, "These backup pages could not be saved: " + folder + "/TessaroBackup_0-2.png<br>" + folder
                    + "/TessaroBackup_1-2.png")
            compare(shows("confirm"), [])
        }

        // A page image that fails ends the capture with a message and closes
        // the unclosable alert; nothing is printed.
        function test_failedImage() {
            TSApplication.printToPdf = TestSupport.scratchFile("failed.pdf")
            TSApplication.setBackupPages(13)
            TSApplication.dropBackupPage(5)
            ignoreWarning(new RegExp("Failed to get image from provider: image://backup/5$"))
            clickTile("paperTile")
            Globals.popups.saveQR.hide()
            lastShow("saveQR").confirmCallback(false)
            TSApplication.backupDataFinished(TSInfo.EC_NO_ERROR, device, TSInfo.BT_host, 13)
            waitTitle("Backup Failed")
            compare(lastShow("alert").bodyText, "A backup page could not be drawn. Please start the backup again.")
            compare(TSApplication.callsOf("printImageArray"), [])
            verify(Handlers.internalUnclosablePopup === null)
            verify(current() === Globals.popups.alert)
            compare(lastShow("alert").closable, undefined)
        }

        // A success without images makes no pages: a failure, at once.
        function test_noImages() {
            TSApplication.setBackupPages(0)
            clickTile("paperTile")
            Globals.popups.saveQR.hide()
            lastShow("saveQR").confirmCallback(false)
            TSApplication.backupDataFinished(TSInfo.EC_NO_ERROR, device, TSInfo.BT_host, 0)
            compare(alertTitles(), ["DEVICE ACTION REQUIRED", "Backup Failed"])
            verify(lastShow("alert").bodyText.indexOf("onBackupDataFinished 0x6a80") > 0)
            compare(TSApplication.callsOf("clearImageArray"), [])
        }

        // A second backup on the same page replaces the rows and the print
        // list of the first.
        function test_secondBackup() {
            TSApplication.printToPdf = TestSupport.scratchFile("first.pdf")
            hostResult(TSInfo.EC_NO_ERROR, 30)
            waitTitle("Backup Successful")
            dismiss()
            TSApplication.clearCalls()
            Globals.popups.alert.calls = []
            const pdf = TestSupport.scratchFile("second.pdf")
            TSApplication.printToPdf = pdf
            hostResult(TSInfo.EC_NO_ERROR, 13)
            waitTitle("Backup Successful")
            compare(screen.modelSrc.count, 13)
            compare(TSApplication.callsOf("appendToImageArray").length, 2)
            compare(pdfPages(pdf), 2)
        }
    }
}
