import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// A scene on the real back end with the fixture's wallets device: the
// export page saves every kind to a settings file, whose kinds the
// application reads back; the QR popup's parts of the same export, saved
// as PNG files and read with zbarimg, join to the file's data; the popup's
// print makes a PDF whose pages read back as the same parts; and the
// mobile export reads back as the device's wallets.
Item {
    id: top
    width: 1200
    height: 900

    PopupFrame {
        id: frame
    }

    Item {
        id: stage
        width: 1000
        height: 700
    }

    Component {
        id: pageComponent
        TSExportSettings {}
    }

    Component {
        id: qrComponent
        PopupExportSettings {
            property int shownCount: 0
            onFullyShown: ++shownCount
        }
    }

    Component {
        id: mobileComponent
        PopupExportWalletsMobile {
            property int shownCount: 0
            onFullyShown: ++shownCount
        }
    }

    // One QR part at a size zbarimg reads, on white with a quiet zone.
    Rectangle {
        id: codeFrame
        x: 0
        y: 0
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

    HarnessCase {
        id: testCase
        name: "ExportReal"
        when: windowShown

        property var dialogs: []
        property string fileHex: ""
        property string partsHex: ""
        property int partCount: 0

        function initTestCase() {
            compare(realScene.problem, "")
            frame.reset()
            frame.host.loadAll()
            TSDevices.selectDevice(realScene.walletsDevice)
            Globals.selectedDevice = realScene.walletsDevice
            Globals.selectedDeviceID = String(realScene.walletsDevice)
            tryVerify(function () { return TSWallets.rowCount() > 0 }, 90000, "no wallets listed")
        }

        function cleanupTestCase() {
            realScene.printToPdf("")
            frame.clear()
        }

        function shows(id) {
            return Globals.popups[id].callsOf("show").map(function (call) { return call.args[0] })
        }

        // The QR parts now in the store, each saved as a PNG file and read
        // back with zbarimg.
        function readParts(count, name) {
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
            const read = realScene.readQrPictures(files)
            compare(read.error, "")
            return read
        }

        function numbersTo(count) {
            const numbers = []
            for (let i = 1; i <= count; ++i)
                numbers.push(i)
            return numbers
        }

        // Every kind to a file through the page: the file's kinds read back.
        function test_1_file() {
            const page = createTemporaryObject(pageComponent, stage)
            page.showSaveDialog = function (dialog) { testCase.dialogs.push(dialog) }
            compare(page.buttonBar.returnDataType(), 31)
            click(findChild(page, "toFile"))
            tryVerify(function () { return testCase.dialogs.length === 1 }, 90000, "no export data")
            const file = TestSupport.scratchFile("scene export")
            page.fileDialogSaveToFile.selectedFile = TestSupport.fileUrl(file)
            page.fileDialogSaveToFile.accepted()
            compare(shows("alert").map(function (c) { return c.titleText }), ["SUCCESS"])
            const bytes = TSApplication.readFromFile(TestSupport.fileUrl(file + ".tsrSettings"))
            verify(bytes.byteLength > 28)
            Globals.popups.alert.hide()
            // The kinds the file holds, read from its JSON here: the scene's
            // store has no custom networks or tokens, so those two come back
            // only once there are some.
            const data = JSON.parse(TSApplication.arrayToString(bytes, TSInfo.TET_Utf8).substring(28))
            let held = 0
            if (Object.keys(data.preferences || {}).length > 0)
                held |= TSInfo.MDDT_PreferencesData
            if (Object.keys(data.enabledCurrencies || {}).length > 0)
                held |= TSInfo.MDDT_EnabledCurrenciesData
            if (Object.keys(data.customTokens || {}).length > 0)
                held |= TSInfo.MDDT_CustomTokensData
            if (Object.keys(data.customNetworks || {}).length > 0)
                held |= TSInfo.MDDT_CustomNetworksData
            if ((data.walletData || []).length > 0)
                held |= TSInfo.MDDT_WalletData
            compare(TSApplication.deviceDataType(bytes), held)
            compare(data.id, "TS-scene-wallets")
            verify(data.enabledCurrencies.BTC)
            verify("customNetworks" in data && "customTokens" in data && "walletData" in data)
            fileHex = TSApplication.arrayToString(bytes, TSInfo.TET_Hex)
            // One part of type 2, 1 of 1.
            compare(fileHex.substring(0, 40), "5445535341524f000200000001000000" + "01000000")
        }

        // The popup's parts of the same export join to the file's data.
        function test_2_qrParts() {
            verify(fileHex !== "")
            const popup = frame.host.add(qrComponent, "exportSettingsQR")
            frame.made = frame.made.concat([popup])
            qrDone.clear()
            compare(Globals.popupGeneric("exportSettingsQR", {query: {dataType: 31}}), popup)
            tryCompare(qrDone, "count", 1, 90000)
            compare(qrDone.signalArguments[0][0], TSInfo.EC_NO_ERROR)
            partCount = popup.numItems
            console.log("The settings export makes " + partCount + " QR parts")
            verify(partCount > 1, partCount)
            compare(popup.grid.count, partCount)
            const read = readParts(partCount, "settings-part")
            compare(read.count, partCount)
            compare(read.numbers, numbersTo(partCount))
            compare(read.types, Array(partCount).fill(2))
            compare(read.hex, fileHex.substring(56))
            partsHex = read.hex
            popup.actionConfirm()
            tryVerify(function () { return !popup.visible && !Globals.popupActive }, 90000)
        }

        // Printing makes a PDF whose pages read back as the same parts.
        function test_3_print() {
            verify(partsHex !== "")
            const popup = Globals.popups["exportSettingsQR"]
            const pdf = TestSupport.scratchFile("scene-export.pdf")
            realScene.printToPdf(pdf)
            // The scene's machine has no printer, so the button stays hidden:
            // its handler runs as a click would run it.
            popup.printImages()
            tryVerify(function () { return TestSupport.fileBytes(pdf).length > 0 }, 90000, "nothing printed")
            const pages = Math.ceil(partCount / 12)
            const info = TestSupport.run("pdfinfo", [pdf])
            verify(info.output.indexOf("Pages:           " + pages + "\n") >= 0, info.output)
            const folder = TestSupport.makeFolder("printed-export")
            compare(TestSupport.run("pdftoppm", ["-r", "150", "-png", pdf, folder + "/page"]).exitCode, 0)
            const pictures = TestSupport.run("ls", [folder]).output.trim().split("\n").map(function (name) {
                return folder + "/" + name
            })
            compare(pictures.length, pages)
            const read = realScene.readBackupPages(pictures, TestSupport.makeFolder("printed-export-cells"))
            compare(read.error, "")
            compare(read.numbers, numbersTo(partCount))
            compare(read.hex, partsHex)
        }

        // The mobile export reads back as the device's wallets.
        function test_4_mobile() {
            const popup = frame.host.add(mobileComponent, "exportWalletsMobile")
            frame.made = frame.made.concat([popup])
            qrDone.clear()
            compare(Globals.popupGeneric("exportWalletsMobile", {query: ""}), popup)
            tryCompare(qrDone, "count", 1, 90000)
            compare(qrDone.signalArguments[0][0], TSInfo.EC_NO_ERROR)
            verify(popup.numItems > 0)
            compare(popup.grid.count, popup.numItems)
            const read = readParts(popup.numItems, "mobile-part")
            compare(read.numbers, numbersTo(popup.numItems))
            const data = JSON.parse(read.text)
            compare(data.userData, "Scene wallets")
            compare(data.id, "TS-scene-wallets")
            compare(data.walletData.length, 5)
            const names = data.walletData.map(function (w) { return w.userData }).sort()
            compare(names, ["Ether", "Ripple", "Savings", "Sol", "Stake"])
            const text = JSON.stringify(data.walletData)
            for (const address of ["1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH", "rHb9CJAWyB4rj91VRWn96DkukG4bwdtyTh",
                                   "6x5SYnLroiN7WYq8NQYU9KHcH4YjpBbwpUfVu3EB7ieH"])
                verify(text.indexOf(address) >= 0, address)
            compare(data.walletData.map(function (w) { return w.type }).sort(),
                    [TSInfo.WT_bitCoin, TSInfo.WT_ethereum, TSInfo.WT_cardano, TSInfo.WT_solana, TSInfo.WT_ripple].sort())
            popup.actionConfirm()
            tryVerify(function () { return !popup.visible && !Globals.popupActive }, 90000)
        }
    }
}
