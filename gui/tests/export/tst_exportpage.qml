import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import com.quennic.tessaro.media 1.0
import harness

// The settings export page on the harness's doubles and stand-in popups:
// the mask the switches make, the buttons with no kind chosen, "Generate
// QRs", the results of the export (the save dialog, the error alert), and
// what the save dialog's answer writes: the file with its suffix, readable
// by the user only, a folder that cannot be written, a cancelled dialog.
Item {
    id: top
    width: 1200
    height: 800

    PopupHost {
        id: host
    }

    Item {
        id: box
        width: 1000
        height: 700
    }

    Component {
        id: pageComponent
        TSExportSettings {}
    }

    HarnessCase {
        id: testCase
        name: "ExportPage"
        when: windowShown

        property var page: null
        property var dialogs: []

        function initTestCase() {
            host.loadAll()
        }

        function init() {
            Globals.popupQueue = []
            Globals.currentPopup = null
            Globals.popupActive = false
            for (const id of host.ids)
                Globals.popups[id].calls = []
            TSApplication.clearCalls()
            page = createTemporaryObject(pageComponent, box)
            verify(page)
            dialogs = []
            page.showSaveDialog = function (dialog) { testCase.dialogs.push(dialog) }
        }

        function cleanup() {
            page = null
            box.width = 1000
            Globals.pixelScaleFactor = 1
        }

        // The question stands whole within the page: on one line where it
        // fits, on more where the page is narrower than its words.
        function test_questionWithinPage_data() {
            return [
                {tag: "wide page", zoom: 1, width: 1000, lines: 1},
                {tag: "narrow page at 1.5", zoom: 1.5, width: 500, lines: 2},
            ]
        }

        function test_questionWithinPage(data) {
            Globals.pixelScaleFactor = data.zoom
            box.width = data.width
            const question = part(page, "question")
            const right = question.mapToItem(page, question.width, 0).x
            verify(right <= page.width + 1, right + " in a page of " + page.width)
            verify(question.contentWidth <= question.width + 1, question.contentWidth + " in " + question.width)
            verify(question.lineCount >= data.lines, question.lineCount)
            if (data.lines === 1)
                compare(question.lineCount, 1)
        }

        function shows(id) {
            return Globals.popups[id].callsOf("show").map(function (call) { return call.args[0] })
        }

        function alerts() {
            return shows("alert").map(function (config) {
                return [config.titleText, config.bodyText, config.inverted, config.closable]
            })
        }

        function setKinds(on) {
            for (const name of ["pref", "tokens", "nets", "shCurs", "wallets"])
                part(page, name).checked = on.indexOf(name) >= 0
        }

        // The bytes of `text`, one byte per character.
        function bytes(text) {
            let hex = ""
            for (let i = 0; i < text.length; ++i)
                hex += (0x100 + text.charCodeAt(i)).toString(16).substring(1)
            return TSApplication.stringToArray(hex, TSInfo.TET_Hex)
        }

        function finish(err, text) {
            TSApplication.deviceDataFinished(err, bytes(text))
        }

        function test_masks_data() {
            return [
                {tag: "all five", on: ["pref", "tokens", "nets", "shCurs", "wallets"], mask: 31},
                {tag: "preferences and view only device", on: ["pref", "wallets"], mask: 9},
                {tag: "shown and hidden currencies", on: ["shCurs"], mask: 16},
                {tag: "custom networks and tokens", on: ["tokens", "nets"], mask: 6}
            ]
        }

        // Both buttons pass the same mask; "Generate QRs" opens the popup with
        // it and leaves the busy indicator of "Save to file" alone.
        function test_masks(data) {
            setKinds(data.on)
            compare(page.buttonBar.returnDataType(), data.mask)
            const saveQR = part(page, "saveQR")
            click(saveQR)
            compare(shows("exportSettingsQR").map(function (c) { return c.query.dataType }), [data.mask])
            compare(part(page, "toFile").busy, false)
            compare(TSApplication.callsOf("generateDeviceData").length, 0)
            click(part(page, "toFile"))
            compare(TSApplication.callsOf("generateDeviceData").map(function (c) { return c[0] }), [data.mask])
            compare(part(page, "toFile").busy, true)
        }

        function test_startsWithAllFive() {
            for (const name of ["pref", "tokens", "nets", "shCurs", "wallets"])
                verify(part(page, name).checked, name)
            compare(page.buttonBar.returnDataType(), 31)
            compare(part(page, "pref").label, "Preferences")
            compare(part(page, "shCurs").label, "Shown/Hidden currencies")
            compare(part(page, "wallets").label, "View only device")
        }

        // With no kind on both buttons are disabled, hovering shows the
        // tooltip and a click does nothing; one kind on again enables both.
        function test_noneChosen() {
            setKinds([])
            const toFile = part(page, "toFile")
            const saveQR = part(page, "saveQR")
            verify(toFile.btnDisabled)
            verify(saveQR.btnDisabled)
            click(toFile)
            click(saveQR)
            compare(TSApplication.callsOf("generateDeviceData").length, 0)
            compare(shows("exportSettingsQR").length, 0)
            for (const button of [toFile, saveQR]) {
                const tip = part(button, "disabledTooltipObject")
                compare(tip.context, "Select at leat one setting type to export")
                mouseMove(button, button.width / 2, button.height / 2)
                tryVerify(function () { return tip.showCondition }, 90000)
            }
            part(page, "nets").checked = true
            verify(!toFile.btnDisabled)
            verify(!saveQR.btnDisabled)
            compare(page.buttonBar.returnDataType(), 2)
        }

        // "View only device" with no device: the back end answers 0x6a80 and
        // no data; the page shows the error and opens no dialog.
        function test_exportFails() {
            setKinds(["pref", "wallets"])
            click(part(page, "toFile"))
            finish(TSInfo.EC_WRONG_DATA, "")
            compare(part(page, "toFile").busy, false)
            compare(alerts(), [["ERROR", "Error creating export data. (DD 0x6a80)", false, true]])
            compare(dialogs.length, 0)
            compare(TSApplication.callsOf("writeToFile").length, 0)
        }

        // A result opens the save dialog with nothing preselected; the dialog
        // offers only the settings filter and adds the suffix to a name typed
        // without one. The file holds the bytes, for the user only.
        function test_saveToFile() {
            const dialog = page.fileDialogSaveToFile
            compare(dialog.nameFilters, ["Tessaro Settings (*.tsrSettings)"])
            compare(dialog.defaultSuffix, "tsrSettings")
            compare(dialog.fileMode, TSQuickFileDialog.SaveFile)
            click(part(page, "toFile"))
            dialog.selectedFile = TestSupport.fileUrl(TestSupport.scratchFile("left over.tsrSettings"))
            finish(TSInfo.EC_NO_ERROR, "{\"settings\":1}\u00ff")
            compare(part(page, "toFile").busy, false)
            compare(dialogs.length, 1)
            verify(dialogs[0] === dialog)
            // Cleared: the dialog's answer is its suffix alone, no file.
            verify(String(dialog.selectedFile).indexOf("left over") < 0, dialog.selectedFile)
            const plain = TestSupport.scratchFile("my settings")
            dialog.selectedFile = TestSupport.fileUrl(plain)
            dialog.accepted()
            const saved = plain + ".tsrSettings"
            compare(TSApplication.callsOf("writeToFile"),
                    [[TestSupport.fileUrl(saved), 15]])
            compare(TestSupport.fileBytes(saved), "{\"settings\":1}\u00ff")
            compare(TestSupport.run("stat", ["-c", "%a", saved]).output.trim(), "600")
            compare(alerts(), [["SUCCESS", "Settings file has been saved.", false, true]])
        }

        // A folder that cannot be written: the error, the data kept; "Save
        // to file" works again and the next result is written.
        function test_unwritable() {
            // A file where the folder should be: nothing can be made below it.
            const folder = TestSupport.scratchFile("not-a-folder")
            compare(TestSupport.run("touch", [folder]).exitCode, 0)
            click(part(page, "toFile"))
            finish(TSInfo.EC_NO_ERROR, "first")
            const dialog = page.fileDialogSaveToFile
            dialog.selectedFile = TestSupport.fileUrl(folder + "/settings.tsrSettings")
            dialog.accepted()
            compare(alerts(), [["ERROR", "Saving settings file has failed.", false, true]])
            compare(page._byteData.byteLength, 5)
            compare(TestSupport.run("rm", [folder]).exitCode, 0)
            compare(TestSupport.run("mkdir", [folder]).exitCode, 0)

            click(part(page, "toFile"))
            compare(TSApplication.callsOf("generateDeviceData").length, 2)
            compare(part(page, "toFile").busy, true)
            finish(TSInfo.EC_NO_ERROR, "second")
            compare(dialogs.length, 2)
            dialog.selectedFile = TestSupport.fileUrl(folder + "/settings.tsrSettings")
            dialog.accepted()
            compare(TestSupport.fileBytes(folder + "/settings.tsrSettings"), "second")
            compare(alerts()[1][0], "SUCCESS")
        }

        // The device pulled out while the save dialog is up: the dialog
        // goes, the user reads that no file was saved, and an answer the
        // dialog still gives writes nothing.
        function test_removedWhileSaving() {
            click(part(page, "toFile"))
            finish(TSInfo.EC_NO_ERROR, "data")
            compare(dialogs.length, 1)
            TSDevices.currentRemoved()
            tryVerify(function () { return testCase.shows("alert").length === 1 }, 90000)
            compare(alerts(), [["Device disconnected", "Your Tessaro was disconnected during the export. No settings file was saved.",
                                undefined, undefined]])
            const dialog = page.fileDialogSaveToFile
            dialog.selectedFile = TestSupport.fileUrl(TestSupport.scratchFile("late.tsrSettings"))
            dialog.accepted()
            compare(TSApplication.callsOf("writeToFile").length, 0)
            compare(shows("alert").length, 1)
        }

        // A cancelled dialog shows nothing and writes nothing.
        function test_cancelled() {
            click(part(page, "toFile"))
            finish(TSInfo.EC_NO_ERROR, "data")
            compare(dialogs.length, 1)
            page.fileDialogSaveToFile.rejected()
            compare(shows("alert").length, 0)
            compare(TSApplication.callsOf("writeToFile").length, 0)
        }
    }
}
