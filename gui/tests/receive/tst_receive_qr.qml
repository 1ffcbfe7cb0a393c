import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The receive popup's QR codes and printable sheet, read back by an outside
// decoder: what both codes hold, their size, a code that cannot be made,
// printing to PDF, saving a PNG, and the popup held while a capture runs;
// the sheet is drawn only while captured.
Item {
    id: top
    width: 200
    height: 100

    PopupFrame {
        id: frame
    }

    Component {
        id: receiveComponent
        PopupReceive {
            captureTimeoutMs: 300
            property int fullyShownCount: 0
            onFullyShown: ++fullyShownCount
        }
    }

    Component {
        id: alertComponent
        PopupAlertGeneric {}
    }

    Component {
        id: passwordComponent
        PopupPasswordGeneric {}
    }

    Image {
        id: saved
        cache: false
    }

    ReceiveCase {
        id: testCase
        name: "ReceiveQr"
        frame: frame
        receiveComponent: receiveComponent
        alertComponent: alertComponent
        passwordComponent: passwordComponent

        property string folder: ""

        function init() {
            TSApplication.printers = true
            TSApplication.printToPdf = ""
            setUpPopups()
            const made = TestSupport.run("mktemp", ["-d"])
            folder = made.output.trim()
            verify(folder !== "")
        }

        function cleanup() {
            tearDownPopups()
            TestSupport.run("rm", ["-rf", folder])
            TSApplication.printers = false
        }

        // The code as shown, dark on its light plate.
        function screenCodes() {
            const qr = part(receive, "qrcode")
            tryCompare(qr, "status", Image.Ready, 90000)
            return TestSupport.decodeQr(grabOf(part(receive, "qrPlate")), "white", false)
        }

        // The sheet as printing and saving capture it, with whether each
        // named part of it was shown when the capture began. At rest, before
        // and after, nothing of the sheet is shown.
        function capture(names) {
            const holder = part(receive, "sheetHolder")
            verify(!holder.visible)
            const seen = {}
            const grab = receive.grabSheet
            receive.grabSheet = function (item, done) {
                for (const name of names || [])
                    seen[name] = part(item, name).visible
                return grab(item, done)
            }
            let image = null
            receive.screenshot(function (result) { image = result.image })
            receive.grabSheet = grab
            tryVerify(function () { return image !== null }, 90000)
            verify(!holder.visible)
            return {image: image, seen: seen}
        }

        function sheetCodes() {
            const image = part(receive, "sheet").qrImage
            tryCompare(image, "status", Image.Ready, 90000)
            return TestSupport.decodeQr(capture().image, "white", false)
        }

        // Both codes hold exactly the text shown (the bounty address the
        // warning with it); a 34-character address is version 3.
        function test_codes_data() {
            const bounty = MakerConfig.bountyWalletAddresses[1]
            return [
                {tag: "bitcoin", type: TSInfo.WT_bitCoin, forms: [form(btc1, TSInfo.AT_PKH)], text: btc1, modules: 29},
                {tag: "ethereum", type: TSInfo.WT_ethereum, forms: [form(eth, TSInfo.AT_PKH)],
                 text: "0x" + eth.toLowerCase(), modules: 29},
                {tag: "bounty", type: TSInfo.WT_bitCoin, forms: [form(bounty, TSInfo.AT_PKH)],
                 text: "THIS IS THE TESSARO BOUNTY WALLET. DO NOT SEND FUNDS TO THIS ADDRESS: " + bounty}
            ]
        }

        function test_codes(data) {
            openFor(data.type, data.forms)
            compare(screenCodes(), [data.text])
            compare(sheetCodes(), [data.text])
            if (data.modules !== undefined) {
                compare(part(receive, "qrcode").sourceSize.width, data.modules)
                compare(part(receive, "sheet").qrImage.sourceSize.width, data.modules)
            }
            const sheet = part(receive, "sheet")
            compare(sheet.width, 2190)
            compare(part(sheet, "fakeTitle").titleText, "Receive on \u2068" + Globals.findCurrency(data.type).name + "\u2069 network")
            compare(part(sheet, "fakeAddressFromLabel").text, "To this address:")
            // One address: no type label and no type name on the sheet.
            const shown = capture(["fakeTitle", "fakeAddressTypeLabel", "hintText"]).seen
            compare(shown, {fakeTitle: true, fakeAddressTypeLabel: false, hintText: false})
        }

        function test_typeChangeMakesBothCodes() {
            openFor(TSInfo.WT_bitCoin, bitcoinForms())
            compare(screenCodes(), [btc1])
            part(receive, "currencyList").activated(2)
            compare(screenCodes(), [btcBech])
            compare(sheetCodes(), [btcBech])
            const sheet = part(receive, "sheet")
            compare(capture(["fakeAddressTypeLabel", "hintText"]).seen, {fakeAddressTypeLabel: true, hintText: true})
            compare(part(sheet, "hintText").text, "Native Segwit Pubkey Hash (P2WPKH)")
        }

        // A text no code can hold leaves the slots with the code before:
        // neither image may show it, and a line says why.
        function test_codeThatCannotBeMade() {
            openFor(TSInfo.WT_bitCoin, [form(btc1, TSInfo.AT_PKH)])
            compare(screenCodes(), [btc1])
            verify(!part(receive, "qrError").visible)
            receive.queryAddressFormatted = new Array(3001).join("A")
            compare(part(receive, "qrcode").source.toString(), "")
            compare(part(receive, "sheet").qrImage.source.toString(), "")
            verify(part(receive, "qrError").visible)
            compare(TestSupport.decodeQr(capture().image, "white", false), [])
            // A good address afterwards clears the line.
            receive.queryAddressFormatted = btc3
            verify(!part(receive, "qrError").visible)
            compare(screenCodes(), [btc3])
        }

        function test_printer_data() {
            return [{tag: "no printer", printers: false}, {tag: "printer", printers: true}]
        }

        // The printer is asked once, when the popup is made.
        function test_printer(data) {
            TSApplication.printers = data.printers
            const other = frame.host.add(receiveComponent, "", {transitionDelayMs: delayMs})
            frame.made = frame.made.concat([other])
            compare(other.printerFound, data.printers)
            TSApplication.printers = !data.printers
            compare(other.printerFound, data.printers)
            compare(part(other, "downloadButton").underlapTarget, part(other, data.printers ? "printButton" : "mailButton"))
        }

        function test_printsOnePage() {
            openFor(TSInfo.WT_bitCoin, [form(btc1, TSInfo.AT_PKH)])
            tryCompare(part(receive, "sheet").qrImage, "status", Image.Ready, 90000)
            const pdf = folder + "/sheet.pdf"
            TSApplication.printToPdf = pdf
            click(part(receive, "printButton"))
            tryCompare(receive, "closable", true, 90000)
            tryVerify(function () { return TSApplication.callsOf("print").length === 1 }, 90000)
            compare(TSApplication.callsOf("print")[0][0], 2190)
            const info = TestSupport.run("pdfinfo", [pdf])
            compare(info.exitCode, 0)
            verify(/Pages:\s+1\n/.test(info.output), info.output)
            compare(TestSupport.run("pdftoppm", ["-png", "-r", "100", pdf, folder + "/page"]).exitCode, 0)
            const read = TestSupport.run("zbarimg", ["--raw", "-q", folder + "/page-1.png"])
            compare(read.output.trim(), btc1)
        }

        // The dialog as the user answers it: the file chosen, or cancelled.
        function choose(file) {
            const dialog = receive.saveDialog
            let opened = 0
            receive.showSaveDialog = function (d) { verify(d === dialog); ++opened }
            click(part(receive, "downloadButton"))
            compare(opened, 1)
            verify(dialog.selectedFile.toString().indexOf("receive") < 0, dialog.selectedFile)
            // In the pictures folder, as the backup, import and restore
            // dialogs open.
            verify(TSApplication.picturesFolder() !== "")
            compare(String(dialog.currentFolder), TSApplication.picturesFolder())
            if (file === "") {
                dialog.rejected()
            } else {
                dialog.selectedFile = file
                dialog.accepted()
            }
            verify(dialog.selectedFile.toString().indexOf("receive") < 0, dialog.selectedFile)
        }

        function test_savesPng() {
            openFor(TSInfo.WT_bitCoin, [form(btc1, TSInfo.AT_PKH)])
            tryCompare(part(receive, "sheet").qrImage, "status", Image.Ready, 90000)
            choose("file://" + folder + "/receive.png")
            tryVerify(function () { return TSApplication.callsOf("writeToFile").length === 1 }, 90000)
            tryCompare(receive, "closable", true, 90000)
            verify(receive.visible)
            saved.source = "file://" + folder + "/receive.png"
            tryCompare(saved, "status", Image.Ready, 90000)
            compare(saved.sourceSize.width, 2190)
            const read = TestSupport.run("zbarimg", ["--raw", "-q", folder + "/receive.png"])
            compare(read.output.trim(), btc1)
            // Black on white: a white page, and zbarimg reads only dark codes
            // on a light ground unless told otherwise.
            compare(String(grabImage(saved).pixel(2, 2)), "#ffffff")
        }

        function test_saveCancelled() {
            openFor(TSInfo.WT_bitCoin, [form(btc1, TSInfo.AT_PKH)])
            choose("")
            wait(0)
            compare(TSApplication.callsOf("writeToFile").length, 0)
            verify(receive.visible)
            verify(receive.closable)
            verify(!alert.visible)
        }

        function test_saveToUnwritableFolder() {
            openFor(TSInfo.WT_bitCoin, [form(btc1, TSInfo.AT_PKH)])
            tryCompare(part(receive, "sheet").qrImage, "status", Image.Ready, 90000)
            choose("file://" + folder + "/missing/receive.png")
            tryVerify(function () { return alert.visible && alert.state === "Shown" }, 90000)
            verify(!receive.visible)
            compare(alert.titleText, "Error")
            compare(alert.bodyText, "Couldn't write to file: " + folder + "/missing/receive.png")
        }

        // Close, Escape, Return and the backdrop wait for a capture; one that
        // never delivers gives them back after the time-out.
        function test_heldWhileCapturing() {
            openFor(TSInfo.WT_bitCoin, [form(btc1, TSInfo.AT_PKH)])
            receive.grabSheet = function (item, done) { return true }
            frame.activate()
            click(part(receive, "printButton"))
            verify(!receive.closable)
            verify(part(receive, "sheetHolder").visible)
            click(part(receive, "cancel"))
            receive.forceActiveFocus()
            keyClick(Qt.Key_Escape)
            keyClick(Qt.Key_Return)
            click(frame.content, 5, 5)
            verify(receive.visible)
            compare(receive.state, "Shown")
            tryCompare(receive, "closable", true, 90000)
            verify(!part(receive, "sheetHolder").visible)
            compare(TSApplication.callsOf("print").length, 0)
            receive.forceActiveFocus()
            keyClick(Qt.Key_Escape)
            tryVerify(function () { return !receive.visible }, 90000)
        }
    }
}
