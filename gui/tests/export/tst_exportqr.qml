import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The settings QR popup "exportSettingsQR" on the harness's doubles: a
// generation per showing with the page's kinds, the grid the completion
// builds (captions, addresses, rows), a failed generation after a good one,
// and Print: the pages rendered on the hidden printable page, in order,
// logged, and printed into a PDF; nothing with no images; no Print button
// without a printer.
Item {
    id: top
    width: 200
    height: 100

    PopupFrame {
        id: frame
    }

    Component {
        id: popupComponent
        PopupExportSettings {
            property int shownCount: 0
            property int hiddenCount: 0
            onFullyShown: ++shownCount
            onFullyHidden: ++hiddenCount
        }
    }

    HarnessCase {
        id: testCase
        name: "ExportQR"
        when: windowShown

        property var popup: null

        function init() {
            frame.reset()
            TSApplication.clearCalls()
            TSApplication.printToPdf = ""
            TestSupport.clearLogLines()
        }

        function cleanup() {
            if (popup && popup.state === "Shown")
                popup.hide(null, true)
            tryVerify(function () { return (!popup || !popup.visible) && !Globals.popupActive }, 90000)
            popup = null
            frame.clear()
            TSApplication.printers = false
        }

        function open(printers, dataType) {
            TSApplication.printers = printers
            popup = frame.host.add(popupComponent, "exportSettingsQR")
            frame.made = [popup]
            popup.printScreen.printRatio = 20
            show(dataType)
        }

        function show(dataType) {
            const shown = popup.shownCount
            compare(Globals.popupGeneric("exportSettingsQR", {query: {dataType: dataType}}), popup)
            tryCompare(popup, "shownCount", shown + 1, 90000)
        }

        function hide() {
            const hidden = popup.hiddenCount
            popup.actionConfirm()
            tryCompare(popup, "hiddenCount", hidden + 1, 90000)
        }

        function generations() {
            return TSApplication.callsOf("generateMobileQR").map(function (c) { return c[0] })
        }

        function finish(err, count) {
            TSApplication.setMobileQrPages(err === TSInfo.EC_NO_ERROR ? count : 0)
            TSApplication.mobileQrFinished(err, count)
        }

        function cells() {
            const grid = popup.grid
            const found = []
            for (let i = 0; i < grid.count; ++i) {
                grid.positionViewAtIndex(i, GridView.Contain)
                grid.forceLayout()
                const cell = grid.itemAtIndex(i)
                verify(cell, "no cell " + i)
                found.push({caption: findChild(cell, "caption").text, source: String(findChild(cell, "qrImage").source),
                            x: cell.x, y: cell.y})
            }
            grid.positionViewAtBeginning()
            return found
        }

        function test_grid_data() {
            return [
                {tag: "seven", count: 7, rows: 3},
                {tag: "twelve", count: 12, rows: 4},
                {tag: "thirteen", count: 13, rows: 5}
            ]
        }

        // Each tile shows its code from the store, captioned with its number
        // and the total; three to a row in the 780 px wide grid.
        function test_grid(data) {
            open(false, 31)
            compare(generations(), [31])
            compare(popup.grid.count, 0)
            finish(TSInfo.EC_NO_ERROR, data.count)
            compare(popup.numItems, data.count)
            compare(popup.grid.count, data.count)
            verify(Math.abs(popup.grid.width - (popup.grid.parent.width - 220)) <= 1, popup.grid.width)
            verify(Math.abs(popup.grid.width - 780) <= 1)
            const found = cells()
            for (let i = 0; i < data.count; ++i) {
                compare(found[i].caption, (i + 1) + " / " + data.count)
                compare(popup.imagesModel[i].povezava, "image://mobileQr/" + i)
                // The image's address as a URL, the provider's name folded.
                compare(found[i].source, "image://mobileqr/" + i)
                compare(found[i].x, (i % 3) * 245)
                compare(found[i].y, Math.floor(i / 3) * 260)
            }
            verify(popup.grid.contentHeight > popup.grid.height)
            const image = findChild(popup.grid.itemAtIndex(0), "qrImage")
            tryCompare(image, "status", Image.Ready, 90000)
            compare(image.width, 198)
        }

        // Every showing asks afresh, with the kinds of that showing; hiding
        // asks nothing.
        function test_generationPerShowing() {
            open(false, 9)
            hide()
            compare(generations(), [9])
            show(16)
            compare(generations(), [9, 16])
            hide()
            compare(generations(), [9, 16])
        }

        // A failed generation after a good one: the tiles stay, their total
        // reads 0, and Print does nothing.
        function test_failedAfterGood_data() {
            return [
                {tag: "wrong data", err: TSInfo.EC_WRONG_DATA, count: 0},
                {tag: "success without images", err: TSInfo.EC_NO_ERROR, count: 0}
            ]
        }

        function test_failedAfterGood(data) {
            open(true, 31)
            finish(TSInfo.EC_NO_ERROR, 4)
            compare(popup.grid.count, 4)
            for (let i = 0; i < 4; ++i)
                tryCompare(findChild(popup.grid.itemAtIndex(i), "qrImage"), "status", Image.Ready, 90000)
            TSApplication.mobileQrFinished(data.err, data.count)
            compare(popup.numItems, 0)
            compare(popup.grid.count, 4)
            compare(cells().map(function (c) { return c.caption }), ["1 / 0", "2 / 0", "3 / 0", "4 / 0"])
            click(popup.printButton)
            compare(popup.modelSrc.count, 0)
            compare(popup.printScreen.pageCount, 0)
            TestSupport.waitForFrame(popup)
            compare(TSApplication.callsOf("appendToImageArray").length, 0)
            compare(TSApplication.callsOf("printImageArray").length, 0)
        }

        function test_print_data() {
            return [
                {tag: "seven", count: 7, pages: 1},
                {tag: "twelve", count: 12, pages: 1},
                {tag: "thirteen", count: 13, pages: 2}
            ]
        }

        // The pages are captured in order off the hidden printable page,
        // logged, printed and the print list emptied.
        function test_print(data) {
            open(true, 31)
            finish(TSInfo.EC_NO_ERROR, data.count)
            const pdf = TestSupport.scratchFile("export-" + data.count + ".pdf")
            TSApplication.printToPdf = pdf
            click(popup.printButton)
            tryVerify(function () { return TSApplication.callsOf("printImageArray").length === 1 }, 90000)
            verify(!popup.printScreen.visible)
            compare(popup.modelSrc.count, data.count)
            compare(popup.modelSrc.get(0).imgPath, "image://mobileQr/0")
            const appended = TSApplication.callsOf("appendToImageArray")
            compare(appended.length, data.pages)
            compare(appended[0], [popup.printScreen.width, popup.printScreen.height])
            compare(TSApplication.callsOf("clearImageArray").length, 2)
            const expected = []
            for (let p = 0; p < data.pages; ++p)
                expected.push("Grabbing page " + p + "/" + (data.pages - 1))
            expected.push("Saved all " + data.pages + " pages, printing...")
            compare(TestSupport.logLines().filter(function (line) {
                return line.startsWith("Grabbing page") || line.startsWith("Saved all")
            }), expected)
            const info = TestSupport.run("pdfinfo", [pdf])
            compare(info.exitCode, 0)
            verify(info.output.indexOf("Pages:           " + data.pages + "\n") >= 0, info.output)
        }

        function test_printNothing() {
            open(true, 31)
            click(popup.printButton)
            compare(popup.printScreen.pageCount, 0)
            TestSupport.waitForFrame(popup)
            compare(TSApplication.callsOf("appendToImageArray").length, 0)
            compare(TSApplication.callsOf("printImageArray").length, 0)
        }

        function test_printer_data() {
            return [{tag: "printer", printers: true}, {tag: "no printer", printers: false}]
        }

        // The printer is asked once, when the popup is made.
        function test_printer(data) {
            open(data.printers, 31)
            compare(popup.printButton.visible, data.printers)
            verify(popup.okButton.visible)
            compare(TSApplication.callsOf("printerAvailable").length, 1)
            hide()
            show(31)
            compare(TSApplication.callsOf("printerAvailable").length, 1)
        }

        function test_ok() {
            open(false, 31)
            click(popup.okButton)
            tryCompare(popup, "hiddenCount", 1, 90000)
        }

        // OK and Print by keyboard: Tab stops from the popup in reading
        // order, each read as a button by its label with its ring; Return or
        // Space on Print prints as a click does, and on OK closes.
        function test_buttonsByKeys_data() {
            return [
                {tag: "Return", key: Qt.Key_Return},
                {tag: "Space", key: Qt.Key_Space}
            ]
        }

        function test_buttonsByKeys(data) {
            frame.activate()
            tryVerify(function () { return frame.active }, 90000)
            open(true, 31)
            finish(TSInfo.EC_NO_ERROR, 2)
            const window = popup.Window.window
            const stops = [popup.okButton, popup.printButton]
            const names = ["OK", "Print"]
            for (let i = 0; i < stops.length; ++i) {
                keyClick(Qt.Key_Tab)
                compare(window.activeFocusItem, stops[i], names[i])
                compare(stops[i].Accessible.role, Accessible.Button)
                compare(stops[i].Accessible.name, names[i])
                verify(findChild(stops[i], "focusRing").visible, "no ring on " + names[i])
                verify(!findChild(stops[1 - i], "focusRing").visible, "a ring left on " + names[1 - i])
            }
            TSApplication.printToPdf = TestSupport.scratchFile("export-keys.pdf")
            keyClick(data.key)
            tryVerify(function () { return TSApplication.callsOf("printImageArray").length === 1 }, 90000)
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            compare(window.activeFocusItem, popup.okButton)
            keyClick(data.key)
            tryCompare(popup, "hiddenCount", 1, 90000)
        }
    }
}
