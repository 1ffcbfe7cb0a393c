import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// A scene on the real back end: the settings screen's backup page with the
// fixture's wallets device, whose backup command answers as a device does.
// A card backup ends in "Backup Successful" and leaves every wallet marked
// backed up; a paper backup saved as PNG files and one printed (into a
// PDF) read back, code by code with zbarimg, as the device's backup bytes;
// a firmware file goes to the device in chunks, and so does the build an
// update server offers (the end-to-end tests' offer), fetched by the
// library from the services; renaming the device to the
// name it has succeeds without asking it.
Item {
    id: top
    width: 1600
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

    SignalSpy {
        id: firmwareChecks
        target: TSApplication
        signalName: "updateChecked"
    }

    SignalSpy {
        id: firmwareDone
        target: TSApplication
        signalName: "firmwareUpdated"
    }

    HarnessCase {
        id: testCase
        name: "BackupReal"
        when: windowShown

        property var screen: null
        property string blob: ""
        property int device: 0

        function initTestCase() {
            compare(realScene.problem, "")
            host.loadAll()
            device = realScene.walletsDevice
            TSDevices.selectDevice(device)
            Globals.selectedDevice = device
            Globals.selectedDeviceID = String(device)
            Globals.viewOnlyDeviceID = -1
            blob = realScene.scriptBackups()
            verify(blob.length > 6000)
            screen = screenComponent.createObject(stage)
            verify(screen)
        }

        function cleanupTestCase() {
            realScene.printToPdf("")
            screen.destroy()
        }

        function init() {
            Globals.popupQueue = []
            Globals.currentPopup = null
            Globals.popupActive = false
            for (const id of host.ids)
                Globals.popups[id].calls = []
            screen.dialogType = Settings.DialogType.BackupDevice
        }

        function page() {
            verify(screen.currentPage && screen.currentPage.objectName === "backupPage")
            return screen.currentPage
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

        function waitTitle(title) {
            tryVerify(function () {
                const all = alertTitles()
                return all.length > 0 && all[all.length - 1] === title
            }, 90000, "no alert " + title + ": " + JSON.stringify(alertTitles()))
        }

        function clickTile(name) {
            const tile = findChild(page(), name)
            verify(tile)
            click(tile, 20, 20)
        }

        function walletsBackedUp() {
            const flags = []
            for (let row = 0; row < TSWallets.rowCount(); ++row)
                flags.push(TSWallets.dataFromRow(row, "backedUp"))
            return flags
        }

        function test_1_cardBackup() {
            tryVerify(function () { return TSWallets.rowCount() > 0 }, 90000, "no wallets listed")
            clickTile("sdTile")
            Globals.popups.inputGeneric.hide()
            lastShow("inputGeneric").confirmCallback("Scene card")
            compare(lastShow("alert").titleText, "DEVICE ACTION REQUIRED")
            waitTitle("Backup Successful")
            compare(alertTitles(), ["DEVICE ACTION REQUIRED", "Backup Successful"])
            const asked = realScene.backupRequests(device)
            compare(asked.length, 1)
            verify(asked[0].indexOf("\"microSD\"") > 0, asked[0])
            tryVerify(function () { return TSWallets.allBackedUp }, 90000)
            verify(walletsBackedUp().every(function (flag) { return flag === true }), JSON.stringify(walletsBackedUp()))
        }

        // Reads the pages back and finds the device's bytes, padding aside.
        function checkPages(pictures, work) {
            const read = realScene.readBackupPages(pictures, work)
            compare(read.error, "")
            const parts = Math.ceil(blob.length / 2 / 256)
            compare(read.count, parts)
            const numbers = []
            for (let i = 1; i <= parts; ++i)
                numbers.push(i)
            compare(read.numbers, numbers)
            compare(read.hex.indexOf(blob), 0)
            return read
        }

        function test_2_paperSaved() {
            const folder = TestSupport.makeFolder("scene-pages")
            verify(folder !== "")
            // The user's part in the folder dialog is played here.
            page().showFolderDialog = function (dialog) {}
            clickTile("paperTile")
            Globals.popups.saveQR.hide()
            lastShow("saveQR").confirmCallback(true, "TessaroBackup")
            page().folderDialog.currentFolder = TestSupport.fileUrl(folder)
            page().folderDialog.accepted()
            compare(page().saveToFolder, TestSupport.fileUrl(folder))
            waitTitle("Backup Successful")
            compare(alertTitles(), ["DEVICE ACTION REQUIRED", "GENERATING BACKUP", "Backup Successful"])
            compare(screen.printScreen.pageCount, 2)
            const files = [folder + "/TessaroBackup_0-2.png", folder + "/TessaroBackup_1-2.png"]
            compare(TestSupport.run("ls", [folder]).output.trim().split("\n"), ["TessaroBackup_0-2.png",
                                                                               "TessaroBackup_1-2.png"])
            const read = checkPages(files, TestSupport.makeFolder("scene-cells"))
            // Twelve codes on the first page, one on the second.
            compare(read.empty, 11)
        }

        function test_3_paperPrinted() {
            const pdf = TestSupport.scratchFile("scene-backup.pdf")
            realScene.printToPdf(pdf)
            clickTile("paperTile")
            Globals.popups.saveQR.hide()
            lastShow("saveQR").confirmCallback(false)
            waitTitle("Backup Successful")
            const rendered = TestSupport.makeFolder("scene-pdf")
            const made = TestSupport.run("pdftoppm", ["-r", "150", "-png", pdf, rendered + "/page"])
            compare(made.exitCode, 0, made.output)
            const pictures = TestSupport.run("ls", [rendered]).output.trim().split("\n").map(function (name) {
                return rendered + "/" + name
            })
            compare(pictures.length, 2)
            checkPages(pictures, TestSupport.makeFolder("scene-pdf-cells"))
        }

        // A ".bin" file chosen in the firmware dialog goes to the device.
        function test_4_firmwareFile() {
            const path = TestSupport.makeFolder("scene-firmware") + "/tessaro.bin"
            const image = realScene.writeFirmwareImage(path, 5000)
            verify(image !== "")
            const file = TestSupport.fileUrl(path)
            screen.showFileDialog = function (dialog) {}
            screen.dialogType = Settings.DialogType.UpdateFIrmware
            screen.currentPage.openFileDialog()
            const dialog = screen.fileDialogForUpdateBinary
            dialog.selectedFile = file
            dialog.accepted()
            compare(lastShow("alert").titleText, "Update in progress")
            verify(Handlers.unclosablePopup === Globals.popups.alert)
            tryCompare(firmwareDone, "count", 1, 90000)
            compare(firmwareDone.signalArguments[0][0], TSInfo.EC_NO_ERROR)
            const received = realScene.firmwareReceived(device)
            verify(received.chunks >= 1, JSON.stringify(received.chunks))
            // The image's bytes, in order, then the cipher's padding.
            compare(received.hex.substring(0, image.length), image)
            verify(/^(20)*$/.test(received.hex.substring(image.length)))
        }

        // The update server of the end-to-end tests offers a build for the
        // device's firmware; the library fetches its image from the offered
        // path and the device receives it whole.
        function test_4_firmwareOffered() {
            const offer = realScene.firmwareOffer()
            verify(realScene.addRoutes(offer.routes))
            firmwareChecks.clear()
            TSApplication.updateCheck(TSInfo.UC_firmware)
            tryCompare(firmwareChecks, "count", 1, 90000)
            const checked = firmwareChecks.signalArguments[0]
            compare(checked[0], TSInfo.EC_DATA_MUST_BE_UPDATED)
            compare(checked[2], "tarvo_fmwr_TarvoUSB")
            verify(String(checked[1]).endsWith("/firmware/tarvo-" + offer.version + ".bin"), checked[1])
            const before = realScene.deviceRequests(device, 0x20).length
            firmwareDone.clear()
            TSApplication.updateFirmware(device)
            tryCompare(firmwareDone, "count", 1, 90000)
            compare(firmwareDone.signalArguments[0][0], TSInfo.EC_NO_ERROR)
            // The opening request, then the image's bytes in order and the
            // cipher's padding.
            const requests = realScene.deviceRequests(device, 0x20).slice(before + 1)
            verify(requests.length >= 3, requests.length)
            const sent = requests.map(function (r) { return r.hex }).join("")
            compare(sent.substring(0, offer.hex.length), offer.hex)
            verify(/^(20)*$/.test(sent.substring(offer.hex.length)))
            const fetched = realScene.serviceRequests().filter(function (r) {
                return r.path === "/firmware/tarvo-" + offer.version + ".bin"
            })
            compare(fetched.length, 1)
        }

        // The name the device has: success at once, no request to it.
        function test_5_sameName() {
            const row = TSDevices.findById(device)
            const name = TSDevices.dataFromRow(row, "userData")
            verify(name !== "")
            screen.renameDevice(Settings.DialogType.RenameDevice)
            const prompt = lastShow("inputGeneric")
            compare(prompt.query.text, Globals.unfilterHTMLUserInput(name))
            Globals.popups.inputGeneric.hide()
            prompt.confirmCallback(prompt.query.text)
            compare(alertTitles(), ["Device action required", "SUCCESS"])
            compare(lastShow("alert").bodyText, "Device name successfully changed.")
            verify(screen.unclosablePopup === null)
        }
    }
}
