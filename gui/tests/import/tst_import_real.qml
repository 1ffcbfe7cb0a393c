import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// A scene on the real back end with the fixture's wallets device: a
// settings file written by the export page and the QR pages of the settings
// export and of the mobile wallet export, saved as PNG pictures, are
// imported through the import page; each chosen kind reads back as it was
// exported, a kind left unticked stays as the store had it, and the mobile
// pages make the view-only device, which the devices model lists and which
// unlocks with the password given. The view-only page then updates that
// device under the same id and removes it.
Item {
    id: top
    width: 1400
    height: 900

    PopupFrame {
        id: frame
        width: 1400
        height: 900
    }

    Component {
        id: exportPageComponent
        TSExportSettings {}
    }

    Component {
        id: importPageComponent
        TSImportSettings {}
    }

    Component {
        id: viewOnlyComponent
        TSViewOnly {}
    }

    Component {
        id: alertComponent
        PopupAlertGeneric {}
    }

    Component {
        id: confirmComponent
        PopupConfirmGeneric {}
    }

    Component {
        id: pinComponent
        PopupNewGlobalPin {}
    }

    Component {
        id: qrComponent
        PopupExportSettings {}
    }

    Component {
        id: mobileComponent
        PopupExportWalletsMobile {}
    }

    // No camera on the scene's machine: the page reads pictures only.
    QtObject {
        id: noCameras
        property var videoInputs: []
        property var defaultVideoInput: ({id: "", description: "", videoFormats: []})
    }

    Component {
        id: captureStandIn
        Item {
            property QtObject camera: QtObject {
                property var cameraDevice: null
                property var cameraFormat: null
                function start() {}
                function stop() {}
            }
            property QtObject session: QtObject {
                property var camera: null
            }
            property Item output: Item {
                property var videoSink: null
                property rect contentRect: Qt.rect(0, 0, 480, 270)
            }
        }
    }

    // One QR part at a size zbarimg and the scanner read, on white with a
    // quiet zone.
    Rectangle {
        id: codeFrame
        z: -1
        width: 480
        height: 480
        color: "white"
        Image {
            id: codeImage
            anchors.centerIn: parent
            width: 400
            height: 400
            smooth: false
            cache: false
            fillMode: Image.PreserveAspectFit
        }
    }

    SignalSpy {
        id: qrDone
        target: TSApplication
        signalName: "mobileQrFinished"
    }

    SignalSpy {
        id: exported
        target: TSApplication
        signalName: "deviceDataFinished"
    }

    SignalSpy {
        id: imported
        target: TSApplication
        signalName: "deviceDataImported"
    }

    SignalSpy {
        id: created
        target: TSDevices
        signalName: "viewOnlyDeviceCreated"
    }

    SignalSpy {
        id: pinEntered
        target: TSDevices
        signalName: "globalPinEntered"
    }

    HarnessCase {
        id: testCase
        name: "ImportReal"
        when: windowShown

        readonly property string markKey: "AppSettings.MarkERC20"
        readonly property string viewOnlyPassword: "imported copy password"
        property var alert: null
        property var confirm: null
        property var pin: null
        property var page: null
        // The export every kind as the file holds it.
        property var exportedJson: null
        property int viewOnlyId: -1

        function initTestCase() {
            compare(realScene.problem, "")
            frame.reset()
            frame.host.loadAll()
            alert = frame.host.add(alertComponent, "alert", {transitionDelayMs: 40})
            confirm = frame.host.add(confirmComponent, "confirm", {transitionDelayMs: 40})
            pin = frame.host.add(pinComponent, "newGlobalPin", {transitionDelayMs: 40})
            frame.made = [alert, confirm, pin]
            frame.activate()
            TSDevices.selectDevice(realScene.walletsDevice)
            Globals.selectedDevice = realScene.walletsDevice
            Globals.selectedDeviceID = String(realScene.walletsDevice)
            tryVerify(function () { return TSWallets.rowCount() > 0 }, 90000, "no wallets listed")
            TSSettings.writeSetting(markKey, true)
        }

        function cleanupTestCase() {
            frame.clear()
        }

        function cleanup() {
            if (alert.state === "Shown")
                alert.hide(null, true)
            tryVerify(function () { return !testCase.alert.visible && Globals.allowAnyTSButtons }, 90000)
            if (page)
                page.destroy()
            page = null
        }

        function isUp(popup) {
            return popup.visible && popup.state === "Shown" && Globals.allowAnyTSButtons
        }

        // The JSON of a settings file or part: what follows its 28-byte
        // header.
        function partJson(bytes) {
            const hex = TSApplication.arrayToString(bytes, TSInfo.TET_Hex)
            return JSON.parse(TSApplication.arrayToString(TSApplication.stringToArray(hex.substring(56), TSInfo.TET_Hex),
                                                          TSInfo.TET_Utf8))
        }

        function exportNow(mask) {
            exported.clear()
            TSApplication.generateDeviceData(mask)
            tryCompare(exported, "count", 1, 90000)
            compare(exported.signalArguments[0][0], TSInfo.EC_NO_ERROR)
            return partJson(exported.signalArguments[0][1])
        }

        // Every setting of `expected` ({group: {key: value}}) in `actual`.
        function keptAll(actual, expected) {
            for (const group of Object.keys(expected)) {
                for (const key of Object.keys(expected[group]))
                    compare(JSON.stringify(actual[group][key]), JSON.stringify(expected[group][key]), group + "." + key)
            }
        }

        function viewOnlyIds() {
            const ids = []
            for (let row = 0; row < TSDevices.rowCount(); ++row) {
                if (TSDevices.dataFromRow(row, "viewOnly"))
                    ids.push(TSDevices.dataFromRow(row, "id"))
            }
            return ids
        }

        function openImportPage() {
            page = importPageComponent.createObject(frame.host.screen, {mediaDevices: noCameras,
                                                                        captureComponent: captureStandIn,
                                                                        showFileDialog: function () {},
                                                                        showImageDialog: function () {}})
            verify(page)
        }

        function untickAllBut(kinds) {
            for (const name of ["pref", "tokens", "nets", "shCurs", "wallets"]) {
                const box = part(page, name)
                if (box.checked && kinds.indexOf(name) < 0)
                    click(box)
            }
        }

        function importChecked(password) {
            tryVerify(function () { return Globals.allowAnyTSButtons && !Globals.popupActive }, 90000)
            imported.clear()
            click(part(page, "toFile"))
            if (password !== undefined) {
                tryVerify(function () { return testCase.isUp(testCase.pin) }, 90000, "the password popup")
                part(pin, "newPasswordField").changeValueTo(password)
                part(pin, "passwordConfirmField").changeValueTo(password)
                click(part(part(pin, "confirm"), "actionButton"))
            }
            tryCompare(imported, "count", 1, 90000)
            compare(imported.signalArguments[0][0], TSInfo.EC_NO_ERROR)
            compare(part(page, "page3Text").text, "Your settings were imported successfully!")
        }

        // The QR images now in the store, saved as PNG pictures.
        function saveParts(count, name) {
            const files = []
            for (let i = 0; i < count; ++i) {
                codeImage.source = ""
                codeImage.source = "image://mobileQr/" + i
                tryCompare(codeImage, "status", Image.Ready, 90000)
                TestSupport.waitForFrame(codeFrame)
                const file = TestSupport.scratchFile(name + "-" + i + ".png")
                grabImage(codeFrame).save(file)
                files.push(file)
            }
            return files
        }

        // The pictures handed to the scanner, last first; it moves on to the
        // kinds once every part is in.
        function scan(files) {
            click(part(page, "rightButton"))
            tryVerify(function () { return testCase.page.camLoader.item !== null }, 90000, "the camera view")
            page.importImages(files.slice().reverse().map(function (f) { return TestSupport.fileUrl(f) }))
            tryCompare(page, "page", 2, 90000)
        }

        // The export page's file, imported without the view-only device:
        // the kinds come back as exported; the preference changed since
        // then is restored.
        function test_1_file() {
            const exportPage = exportPageComponent.createObject(frame.host.screen)
            let dialogs = []
            exportPage.showSaveDialog = function (dialog) { dialogs.push(dialog) }
            click(part(exportPage, "toFile"))
            tryVerify(function () { return dialogs.length === 1 }, 90000, "no export data")
            const file = TestSupport.scratchFile("scene settings ü")
            exportPage.fileDialogSaveToFile.selectedFile = TestSupport.fileUrl(file)
            exportPage.fileDialogSaveToFile.accepted()
            tryVerify(function () { return testCase.isUp(testCase.alert) }, 90000)
            compare(alert.titleText, "SUCCESS")
            alert.hide(null, true)
            tryVerify(function () { return !testCase.alert.visible && Globals.allowAnyTSButtons }, 90000)
            exportPage.destroy()
            const bytes = TSApplication.readFromFile(TestSupport.fileUrl(file + ".tsrSettings"))
            verify(bytes.byteLength > 28)
            exportedJson = partJson(bytes)
            compare(String(exportedJson.preferences.AppSettings.MarkERC20), "true")
            compare(exportedJson.walletData.length, 5)

            TSSettings.writeSetting(markKey, false)
            openImportPage()
            page.fileDialogOpenFile.selectedFile = TestSupport.fileUrl(file + ".tsrSettings")
            page.fileDialogOpenFile.accepted()
            compare(page.page, 2)
            compare(page._dataType, TSApplication.deviceDataType(bytes))
            verify(part(page, "pref").checked && part(page, "wallets").checked && part(page, "shCurs").checked)
            untickAllBut(["pref", "tokens", "nets", "shCurs"])
            importChecked()
            compare(TSSettings.readSetting(markKey, TSInfo.ST_Bool), true)
            verify(AppSettings.markERC20)
            const now = exportNow(TSInfo.MDDT_PreferencesData | TSInfo.MDDT_EnabledCurrenciesData
                                  | TSInfo.MDDT_CustomTokensData | TSInfo.MDDT_CustomNetworksData)
            // Reading the preferences again stores the defaults of what the
            // file did not hold; everything the file held is back.
            keptAll(now.preferences, exportedJson.preferences)
            compare(now.enabledCurrencies, exportedJson.enabledCurrencies)
            compare(now.customTokens, exportedJson.customTokens)
            compare(now.customNetworks, exportedJson.customNetworks)
            compare(created.count, 0)
        }

        // The settings QR pages, preferences only: the other kinds are left
        // as the store has them.
        function test_2_settingsPages() {
            verify(exportedJson)
            const popup = frame.host.add(qrComponent, "exportSettingsQR")
            frame.made = frame.made.concat([popup])
            qrDone.clear()
            Globals.popupGeneric("exportSettingsQR", {query: {dataType: 31}})
            tryCompare(qrDone, "count", 1, 90000)
            compare(qrDone.signalArguments[0][0], TSInfo.EC_NO_ERROR)
            const files = saveParts(popup.numItems, "settings-page")
            verify(files.length > 1, files.length)
            popup.actionConfirm()
            tryVerify(function () { return !popup.visible && !Globals.popupActive }, 90000)

            const expected = exportNow(31)
            TSSettings.writeSetting(markKey, false)
            openImportPage()
            scan(files)
            compare(TSApplication.arrayToString(page._data, TSInfo.TET_Utf8), JSON.stringify(expected))
            untickAllBut(["pref"])
            importChecked()
            compare(TSSettings.readSetting(markKey, TSInfo.ST_Bool), true)
            keptAll(exportNow(TSInfo.MDDT_PreferencesData).preferences, expected.preferences)
            compare(created.count, 0)
        }

        // The mobile wallet export's pages make the view-only device of the
        // wallets device, protected by the password asked for.
        function test_3_mobilePages() {
            const popup = frame.host.add(mobileComponent, "exportWalletsMobile")
            frame.made = frame.made.concat([popup])
            qrDone.clear()
            Globals.popupGeneric("exportWalletsMobile", {query: ""})
            tryCompare(qrDone, "count", 1, 90000)
            const files = saveParts(popup.numItems, "mobile-page")
            popup.actionConfirm()
            tryVerify(function () { return !popup.visible && !Globals.popupActive }, 90000)

            openImportPage()
            scan(files)
            compare(page._dataType, TSInfo.MDDT_WalletData)
            const before = viewOnlyIds()
            created.clear()
            importChecked(viewOnlyPassword)
            // The import reports through its own result; the devices model
            // lists the new copy (beside the fixture's own), named as the
            // device.
            tryVerify(function () { return testCase.viewOnlyIds().length === before.length + 1 }, 90000, "no copy listed")
            const added = viewOnlyIds().filter(function (id) { return before.indexOf(id) < 0 })
            compare(added.length, 1)
            viewOnlyId = added[0]
            compare(created.count, 0)
            const row = TSDevices.findById(viewOnlyId)
            verify(TSDevices.dataFromRow(row, "viewOnly"))
            tryVerify(function () { return TSDevices.dataFromRow(TSDevices.findById(testCase.viewOnlyId), "userData")
                                           === "Scene wallets" }, 90000, "the copy's name")
            // As the lock screen sets it when this copy is the one unlocked.
            Globals.viewOnlyDeviceID = viewOnlyId
            // Unlocked with its password, and with no other.
            pinEntered.clear()
            TSDevices.enterGlobalPin(viewOnlyId, "not the password")
            tryCompare(pinEntered, "count", 1, 90000)
            verify(pinEntered.signalArguments[0][0] !== TSInfo.EC_NO_ERROR)
            pinEntered.clear()
            TSDevices.enterGlobalPin(viewOnlyId, viewOnlyPassword)
            tryCompare(pinEntered, "count", 1, 90000)
            compare(pinEntered.signalArguments[0][0], TSInfo.EC_NO_ERROR)
        }

        // The view-only page updates that device under its id and removes
        // it.
        function test_4_viewOnlyPage() {
            verify(viewOnlyId > 0)
            page = viewOnlyComponent.createObject(frame.host.screen)
            const create = part(page, "crateSnapshot")
            compare(create.btnText, "Update View only device")
            created.clear()
            click(create)
            tryVerify(function () { return testCase.isUp(testCase.pin) }, 90000, "the password popup")
            part(pin, "newPasswordField").changeValueTo("updated password")
            part(pin, "passwordConfirmField").changeValueTo("updated password")
            click(part(part(pin, "confirm"), "actionButton"))
            tryCompare(created, "count", 1, 90000)
            compare(created.signalArguments[0][0], TSInfo.EC_NO_ERROR)
            compare(created.signalArguments[0][2], viewOnlyId)
            compare(Globals.viewOnlyDeviceID, viewOnlyId)
            tryVerify(function () { return testCase.isUp(testCase.alert) }, 90000)
            alert.hide(null, true)
            tryVerify(function () { return !testCase.alert.visible && Globals.allowAnyTSButtons }, 90000)
            pinEntered.clear()
            TSDevices.enterGlobalPin(viewOnlyId, "updated password")
            tryCompare(pinEntered, "count", 1, 90000)
            compare(pinEntered.signalArguments[0][0], TSInfo.EC_NO_ERROR)

            const remove = part(page, "deleteSnapshot")
            click(remove, remove.width - 20, remove.height / 2)
            tryVerify(function () { return testCase.isUp(testCase.confirm) }, 90000, "the question")
            click(part(part(confirm, "confirmButton"), "actionButton"))
            tryVerify(function () { return TSDevices.findById(testCase.viewOnlyId) < 0 }, 90000, "still listed")
            verify(Globals.temporaryDisableDeviceInit)
            tryVerify(function () { return testCase.isUp(testCase.alert) }, 90000, "the report")
            compare(alert.titleText, "Device removed")
            compare(Globals.viewOnlyDeviceID, -1)
            verify(!Globals.temporaryDisableDeviceInit)
            verify(!remove.visible)
            compare(create.btnText, "Create View only device")
            // The wallets device is still the current one.
            verify(TSDevices.findById(realScene.walletsDevice) >= 0)
        }
    }
}
