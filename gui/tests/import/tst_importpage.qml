import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import com.quennic.tessaro.media 1.0
import harness

// The settings import page on the harness's doubles with the real alert and
// password popups: the views by `page`, the boxes the kinds found set, the
// buttons and their tooltips, the kinds and password the import is started
// with, its outcomes, and the file the open dialog names.
Item {
    id: top
    width: 200
    height: 100

    ImportCase {
        id: testCase
        name: "ImportPage"

        readonly property string markKey: "AppSettings.MarkERC20"

        function cleanupMore() {
            TSSettings.writeSetting(markKey, false)
            AppSettings.markERC20 = false
        }

        function imports() {
            return TSApplication.callsOf("importDeviceData")
        }

        // The file of `json` chosen in the open dialog.
        function chooseJson(json, name) {
            acceptFile(writeJsonFile(name || "chosen.tsrSettings", json))
        }

        function shown(name) {
            return part(page, name).visible
        }

        function buttonsShown() {
            return ["toFile", "loadImage", "cancelButton"].filter(function (name) { return testCase.shown(name) })
        }

        function typePasswords(first, second) {
            waitUp(pin, "the password popup")
            part(pin, "newPasswordField").changeValueTo(first)
            part(pin, "passwordConfirmField").changeValueTo(second)
            click(part(part(pin, "confirm"), "actionButton"))
        }

        function test_newPage() {
            compare(page.page, 0)
            verify(shown("page1"))
            verify(!shown("page2"))
            verify(!shown("page3"))
            verify(!shown("page4"))
            compare(buttonsShown(), [])
            for (const name of ["pref", "tokens", "nets", "shCurs", "wallets"])
                verify(!part(page, name).checked, name)
            compare(page.camLoader.active, false)
            compare(part(page, "leftButton").indicatorText, "File")
            compare(part(page, "rightButton").indicatorText, "PaperQR")
        }

        function test_views_data() {
            return [
                {tag: "-1", page: -1, views: ["page1"], buttons: []},
                {tag: "0", page: 0, views: ["page1"], buttons: []},
                {tag: "1", page: 1, views: ["page1"], buttons: []},
                {tag: "2", page: 2, views: ["page2"], buttons: ["toFile", "cancelButton"]},
                {tag: "3", page: 3, views: ["page3"], buttons: []},
                {tag: "4", page: 4, views: ["page4"], buttons: ["loadImage", "cancelButton"]}
            ]
        }

        function test_views(data) {
            page.page = data.page
            compare(["page1", "page2", "page3", "page4"].filter(function (name) { return testCase.shown(name) }),
                    data.views)
            compare(buttonsShown(), data.buttons)
        }

        function test_parseDataType_data() {
            const off = {pref: "off", tokens: "off", nets: "off", shCurs: "off", wallets: "off"}
            const only = function (names) {
                const out = Object.assign({}, off)
                for (const name of names)
                    out[name] = "on"
                return out
            }
            return [
                {tag: "no settings export (-1)", type: -1, boxes: off},
                {tag: "none of the kinds (0)", type: 0, boxes: off},
                {tag: "all five (31)", type: 31, boxes: only(["pref", "tokens", "nets", "shCurs", "wallets"])},
                {tag: "preferences and view only device (9)", type: 9, boxes: only(["pref", "wallets"])},
                {tag: "preferences (8)", type: 8, boxes: only(["pref"])},
                {tag: "custom tokens (4)", type: 4, boxes: only(["tokens"])},
                {tag: "custom networks (2)", type: 2, boxes: only(["nets"])},
                {tag: "shown and hidden currencies (16)", type: 16, boxes: only(["shCurs"])},
                {tag: "view only device (1)", type: 1, boxes: only(["wallets"])}
            ]
        }

        // Every box is written on every call, from a picture of all five on
        // with one of them unticked by the user.
        function test_parseDataType(data) {
            page.page = 2
            page.parseDataType(31)
            part(page, "pref").checked = false
            page.parseDataType(data.type)
            compare(boxes(), data.boxes)
        }

        // Unticked, cancelled, then new data with that kind: ticked again.
        function test_untickedThenNewData() {
            chooseJson({preferences: {a: 1}, customTokens: {b: 2}})
            compare(page.page, 2)
            click(part(page, "pref"))
            verify(!part(page, "pref").checked)
            clickCancelOf(part(page, "buttonBar"))
            compare(page.page, 0)
            chooseJson({preferences: {a: 1}}, "second.tsrSettings")
            compare(page.page, 2)
            compare(boxes(), {pref: "on", tokens: "off", nets: "off", shCurs: "off", wallets: "off"})
        }

        // The data the open dialog names are read and examined before the
        // kinds show.
        function test_fileRead_data() {
            return [
                {tag: "plain name", name: "settings.tsrSettings"},
                {tag: "spaces", name: "my exported settings.tsrSettings"},
                {tag: "non-ASCII", name: "Einstellungen Zürich ü€.tsrSettings"}
            ]
        }

        function test_fileRead(data) {
            const json = {customNetworks: {n: 1}, enabledCurrencies: {"1": true}}
            const path = writeJsonFile(data.name, json)
            acceptFile(path)
            compare(page.page, 2)
            compare(String(page._fileName), TestSupport.fileUrl(path))
            compare(page._dataType, 18)
            compare(TSApplication.arrayToString(page._data, TSInfo.TET_Utf8), JSON.stringify(json))
            compare(boxes(), {pref: "off", tokens: "off", nets: "on", shCurs: "on", wallets: "off"})
            verify(!part(page, "toFile").btnDisabled)
        }

        // Both tooltips of a disabled "Continue": nothing usable found, and
        // nothing chosen by the user.
        function test_continueTooltips() {
            const toFile = part(page, "toFile")
            // No settings export at all, and an export of none of the kinds.
            const notSettings = TestSupport.scratchFile("not settings.tsrSettings")
            verify(TSApplication.writeToFile(TestSupport.fileUrl(notSettings),
                                             TSApplication.stringToArray("just some text", TSInfo.TET_Utf8)))
            acceptFile(notSettings)
            compare(page._dataType, TSInfo.MDDT_error)
            for (const json of [null, {something: "else"}]) {
                if (json)
                    chooseJson(json, "other.tsrSettings")
                compare(page._dataType, json ? 0 : TSInfo.MDDT_error)
                compare(boxes(), {pref: "off", tokens: "off", nets: "off", shCurs: "off", wallets: "off"})
                verify(toFile.btnDisabled)
                verify(toFile.noData)
                compare(toFile.disabledTooltip, "No suitable data detected")
                click(toFile)
                compare(imports().length, 0)
            }

            chooseJson({preferences: {a: 1}, customTokens: {b: 2}}, "two.tsrSettings")
            verify(!toFile.btnDisabled)
            click(part(page, "pref"))
            click(part(page, "tokens"))
            verify(toFile.btnDisabled)
            verify(!toFile.noData)
            compare(toFile.disabledTooltip, "Select at leat one setting type to import")
            mouseMove(toFile, 20, toFile.height / 2)
            const tip = part(toFile, "disabledTooltipObject")
            tryVerify(function () { return tip.visible }, 90000)
            compare(tip.context, "Select at leat one setting type to import")
            click(toFile)
            compare(imports().length, 0)
            compare(page.page, 2)
        }

        function test_mask_data() {
            return [
                {tag: "preferences and tokens, tokens unticked", json: {preferences: {a: 1}, customTokens: {b: 2}},
                 untick: ["tokens"], mask: 8},
                {tag: "all four without the device", json: {preferences: {a: 1}, customTokens: {b: 2},
                     customNetworks: {c: 3}, enabledCurrencies: {d: 4}}, untick: [], mask: 30},
                {tag: "the device unticked", json: testCase.allKinds(), untick: ["wallets"], mask: 30},
                {tag: "networks and currencies", json: testCase.allKinds(), untick: ["wallets", "pref", "tokens"],
                 mask: 18}
            ]
        }

        // Without the view-only device: no password is asked; the import
        // gets the ticked kinds and no password, and the status says so.
        function test_mask(data) {
            chooseJson(data.json)
            for (const name of data.untick)
                click(part(page, name))
            click(part(page, "toFile"))
            const calls = imports()
            compare(calls.length, 1)
            compare(calls[0][1], data.mask)
            compare(calls[0][2], "deviceSnapShot")
            compare(calls[0][3], undefined)
            compare(calls[0][0], TSApplication.arrayToString(
                        TSApplication.stringToArray(JSON.stringify(data.json), TSInfo.TET_Utf8), TSInfo.TET_Hex))
            compare(page.page, 3)
            compare(part(page, "page3Text").text, "Importing data... please wait!")
            compare(buttonsShown(), [])
            verify(!pin.visible)
        }

        // The device ticked: its new password first; cancelling leads back
        // to the choice with nothing imported.
        function test_passwordCancelled() {
            chooseJson(allKinds())
            for (const name of ["pref", "tokens", "nets", "shCurs"])
                click(part(page, name))
            click(part(page, "toFile"))
            waitUp(pin, "the password popup")
            compare(pin.titleText, "New password")
            compare(pin.bodyText, "Enter your new password for View only device. This password will be used to unlock your View only device.")
            verify(pin.isForReadOnly)
            verify(!pin.oldPasswordShown)
            compare(page.page, 2)
            clickCancelOf(part(pin, "confirm"))
            waitGone(pin, "the password popup")
            compare(page.page, 0)
            compare(imports().length, 0)
        }

        // Two different entries stay in the popup; two equal ones import
        // the device with that password.
        function test_passwordConfirmed_data() {
            return [
                {tag: "only the device", untick: ["pref", "tokens", "nets", "shCurs"], mask: 1},
                {tag: "everything", untick: [], mask: 31}
            ]
        }

        function test_passwordConfirmed(data) {
            chooseJson(allKinds())
            for (const name of data.untick)
                click(part(page, name))
            click(part(page, "toFile"))
            typePasswords("copy secret", "copy secreT")
            verify(pin.visible)
            compare(imports().length, 0)
            typePasswords("copy secret", "copy secret")
            waitGone(pin, "the password popup")
            tryCompare(page, "page", 3, 90000)
            compare(part(page, "page3Text").text, "Importing data... please wait!")
            const calls = imports()
            compare(calls.length, 1)
            compare(calls[0].slice(1), [data.mask, "deviceSnapShot", "copy secret"])
        }

        // A failed import: the alert over the status text; OK, Escape and a
        // click beside it each lead back to the choice.
        function test_failedImport_data() {
            return [{tag: "OK", how: "ok"}, {tag: "Escape", how: "escape"}, {tag: "a click beside", how: "beside"}]
        }

        function test_failedImport(data) {
            chooseJson({preferences: {a: 1}})
            click(part(page, "toFile"))
            TSApplication.deviceDataImported(TSInfo.EC_WRONG_DATA)
            waitUp(alert, "the error alert")
            compare(alert.titleText, "ERROR")
            compare(alert.bodyText, "Error importing settings data. (File 0x6a80)")
            compare(page.page, 3)
            compare(part(page, "page3Text").text, "Importing data... please wait!")
            if (data.how === "ok") {
                click(part(alert, "confirmButton"))
            } else if (data.how === "escape") {
                frame.activate()
                alert.forceActiveFocus()
                keyClick(Qt.Key_Escape)
            } else {
                click(frame.host, 5, 5)
            }
            waitGone(alert, "the error alert")
            compare(page.page, 0)
            // The data of the failed attempt stay until the next source.
            compare(page._dataType, TSInfo.MDDT_PreferencesData)
        }

        // The status text never shows what an earlier attempt left: after a
        // failure the next attempt reads "Importing..." again.
        function test_statusTextFresh() {
            chooseJson({preferences: {a: 1}})
            click(part(page, "toFile"))
            compare(part(page, "page3Text").text, "Importing data... please wait!")
            TSApplication.deviceDataImported(0x6985)
            waitUp(alert, "the error alert")
            compare(alert.bodyText, "Error importing settings data. (File 0x6985)")
            click(part(alert, "confirmButton"))
            waitGone(alert, "the error alert")
            chooseJson({preferences: {a: 1}}, "again.tsrSettings")
            click(part(page, "toFile"))
            compare(part(page, "page3Text").text, "Importing data... please wait!")
            TSApplication.deviceDataImported(TSInfo.EC_NO_ERROR)
            compare(part(page, "page3Text").text, "Your settings were imported successfully!")
        }

        // The device pulled out while the import runs, the lock taking the
        // page away: the import goes on without the device and its end is
        // told in one note over the lock screen, whatever it was, with what
        // the device list shows of the view-only device when it was among
        // the kinds; pulled out as Continue is pressed, or as the password
        // popup goes (the page gone before its confirm comes), nothing is
        // imported and that is told; pulled out while the page shows the
        // outcome, the outcome is told.
        function test_deviceRemoved_data() {
            const nothing = "Your Tessaro was disconnected during the import. Nothing was imported."
            const done = "Your Tessaro was disconnected during the import. The import finished all the same: your settings were imported."
            const after = "Your Tessaro was disconnected once the import had finished: your settings were imported."
            const made = " The view-only device was created; the lock screen lists it."
            const notMade = " No view-only device was created."
            const unknown = " Whether the view-only device was created cannot be known: if the lock screen does not list it, import the file again once your Tessaro is connected and unlocked."
            const copy = {id: 7, viewOnly: true, userData: "Copy"}
            return [
                {tag: "imported", err: TSInfo.EC_NO_ERROR, when: "running", body: done},
                {tag: "failed", err: TSInfo.EC_WRONG_DATA, when: "running", body: nothing},
                {tag: "pulled out as Continue is pressed", when: "continue", body: nothing},
                {tag: "view-only device imported, listed", wallets: true, err: TSInfo.EC_NO_ERROR, when: "running",
                 listed: [copy], body: done + made},
                {tag: "view-only device imported, not listed", wallets: true, err: TSInfo.EC_NO_ERROR, when: "running",
                 body: done + unknown},
                {tag: "view-only device failed, none left", wallets: true, err: TSInfo.EC_WRONG_DATA, when: "running",
                 body: nothing + notMade},
                {tag: "view-only device failed, one left listed", wallets: true, err: TSInfo.EC_WRONG_DATA,
                 when: "running", listed: [copy], body: nothing + unknown},
                {tag: "pulled out as the password popup goes, the page gone", wallets: true, when: "password",
                 body: nothing + notMade},
                {tag: "pulled out as the password popup goes", wallets: true, when: "password", pageKept: true,
                 body: nothing + notMade},
                {tag: "pulled out on the outcome shown", wallets: true, err: TSInfo.EC_NO_ERROR, when: "shown",
                 listed: [copy], body: after + made}
            ]
        }

        function test_deviceRemoved(data) {
            TSDevices.setRows([])
            const json = data.wallets ? allKinds() : {preferences: {a: 1}}
            chooseJson(json)
            if (!data.wallets)
                compare(part(page, "wallets").checked, false)
            if (data.when === "continue")
                TSDevices.currentRemoved()
            click(part(page, "toFile"))
            if (data.wallets) {
                waitUp(pin, "the password popup")
                part(pin, "newPasswordField").changeValueTo("new password")
                part(pin, "passwordConfirmField").changeValueTo("new password")
                click(part(part(pin, "confirm"), "actionButton"))
                if (data.when === "password") {
                    // The removal and the lock, as the popup goes.
                    TSDevices.currentRemoved()
                    if (!data.pageKept) {
                        page.destroy()
                        page = null
                    }
                }
                tryVerify(function () { return !pin.visible }, 90000, "the password popup to go")
            }
            if (data.when === "continue" || data.when === "password") {
                compare(TSApplication.callsOf("importDeviceData").length, 0)
            } else {
                compare(TSApplication.callsOf("importDeviceData").length, 1)
                if (data.when === "running") {
                    TSDevices.currentRemoved()
                    page.destroy()
                    page = null
                }
                TSDevices.setRows(data.listed || [])
                TSApplication.deviceDataImported(data.err)
                if (data.when === "shown") {
                    compare(part(page, "page3Text").text, "Your settings were imported successfully!")
                    wait(5 * delayMs)
                    verify(!alert.visible)
                    TSDevices.currentRemoved()
                }
            }
            waitUp(alert, "the note")
            compare(alert.titleText, "Device disconnected")
            compare(alert.bodyText, data.body)
            compare(alert.surviveDisconnect, true)
            click(part(alert, "confirmButton"))
            waitGone(alert, "the note")
            // Told once: a later import's answer, or removal, is no one's.
            TSApplication.deviceDataImported(TSInfo.EC_NO_ERROR)
            TSDevices.currentRemoved()
            wait(5 * delayMs)
            verify(!alert.visible && !Globals.popupActive)
            TSDevices.setRows([])
        }

        // Success: the text, no button, and the preferences read again.
        function test_success() {
            chooseJson({preferences: {a: 1}})
            click(part(page, "toFile"))
            TSSettings.writeSetting(markKey, true)
            verify(!AppSettings.markERC20)
            TSApplication.deviceDataImported(TSInfo.EC_NO_ERROR)
            compare(page.page, 3)
            compare(part(page, "page3Text").text, "Your settings were imported successfully!")
            compare(buttonsShown(), [])
            verify(AppSettings.markERC20)
            verify(!alert.visible && !Globals.popupActive)
        }

        // Cancel on either view leads to the choice; it stands right of the
        // view's action button, tucked under its rounded end.
        function test_cancel_data() {
            return [{tag: "selection", page: 2, target: "toFile"}, {tag: "scanner", page: 4, target: "loadImage"}]
        }

        function test_cancel(data) {
            if (data.page === 2)
                chooseJson({preferences: {a: 1}})
            else
                click(part(page, "rightButton"))
            compare(page.page, data.page)
            const cancel = part(page, "cancelButton")
            const target = part(page, data.target)
            compare(cancel.underlapTarget, target)
            verify(cancel.x > target.x && cancel.x < target.x + target.width, cancel.x + " " + target.x)
            verify(target.z > cancel.z)
            clickCancelOf(part(page, "buttonBar"))
            compare(page.page, 0)
            compare(imports().length, 0)
        }

        // The tiles: the file tile opens the settings dialog and stays; the
        // QR tile leaves for the scanner at once.
        function test_tiles() {
            const dialog = page.fileDialogOpenFile
            compare(dialog.nameFilters, ["Tessaro Settings (*.tsrSettings)"])
            compare(dialog.defaultSuffix, "tsrSettings")
            compare(dialog.fileMode, TSQuickFileDialog.OpenFile)
            click(part(part(page, "leftButton"), "description"))
            compare(dialogsOpened, ["file"])
            compare(page.page, 0)
            click(part(part(page, "rightButton"), "indicator"))
            compare(page.page, 4)
            verify(!shown("page1"))
            click(part(page, "loadImage"))
            compare(dialogsOpened, ["file", "image"])
            const images = page.fileDialogOpenImage
            compare(images.currentFolder, TSApplication.picturesFolder())
            compare(images.fileMode, TSQuickFileDialog.OpenFile)
            compare(images.nameFilters, ["Image files (*.jpg *.png *.gif *.bmp *.jpeg)", "All files (*)"])
        }

        // Tile geometry on a 900-wide page: 375-wide tiles 50 apart, the
        // separator in the gap; at zoom 1.5 taller, not wider.
        function test_tileGeometry() {
            page.anchors.fill = undefined
            page.anchors.margins = 0
            page.width = 900
            page.height = 700
            const left = part(page, "leftButton")
            const right = part(page, "rightButton")
            compare(left.width, 375)
            compare(left.height, 375)
            compare(right.x - (left.x + left.width), 50)
            const sep = part(page, "seperator")
            compare(sep.mapToItem(page, 0, 0).x, 450 - 0.5 + 0)
            Globals.pixelScaleFactor = 1.5
            compare(left.width, 375)
            compare(left.height, 562.5)
            compare(sep.height, 562.5)
            Globals.pixelScaleFactor = 1
            const icon = part(left, "titleMask")
            // The provider's name is matched without regard to case.
            compare(String(icon.source).toLowerCase(), ("image://icons/file#" + String(Colors.white)).toLowerCase())
            tryCompare(icon, "status", Image.Ready, 90000)
            tryCompare(part(right, "titleMask"), "status", Image.Ready, 90000)
        }
    }
}
