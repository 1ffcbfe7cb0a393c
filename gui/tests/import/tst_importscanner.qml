import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The import page's QR scanner and its missing-parts column, on pictures of
// settings export parts that the real QR part writer drew, read by the real
// filter into the real collector: parts in any order, one-part exports,
// parts of another export, a new visit, no camera, the "Load from image"
// dialog, the inactivity lock, and the column's count, hint, border and
// cells.
Item {
    id: top
    width: 200
    height: 100

    ImportCase {
        id: testCase
        name: "ImportScanner"

        // Five parts, twelve parts, one part, and another export of two.
        property var five: []
        property var twelve: []
        property var single: []
        property var other: []
        property string fiveJson: ""
        property string singleJson: ""

        // A settings export of about `bytes` bytes: preferences only.
        function exportJson(bytes, seed) {
            let filler = ""
            for (let i = 0; filler.length < bytes; ++i)
                filler += String.fromCharCode(97 + (i * 7 + seed) % 26)
            return JSON.stringify({preferences: {"AppSettings.Note": filler}})
        }

        function hexOf(text) {
            return TSApplication.arrayToString(TSApplication.stringToArray(text, TSInfo.TET_Utf8), TSInfo.TET_Hex)
        }

        function pagesOf(json, folder) {
            return TSApplication.writeBackupPages(hexOf(json), TestSupport.makeFolder(folder), 1, 2)
        }

        function initCaseMore() {
            fiveJson = exportJson(1150, 1)
            five = pagesOf(fiveJson, "import-five")
            compare(five.length, 5)
            twelve = pagesOf(exportJson(2900, 3), "import-twelve")
            compare(twelve.length, 12)
            singleJson = JSON.stringify({customTokens: {t: {name: "Tok"}}, preferences: {a: 1}})
            single = pagesOf(singleJson, "import-single")
            compare(single.length, 1)
            other = pagesOf(exportJson(400, 5), "import-other")
            compare(other.length, 2)
        }

        function camera(name) {
            return {id: "id-" + name, description: name, videoFormats: []}
        }

        function plug(cameras) {
            devices.videoInputs = cameras
            devices.defaultVideoInput = cameras.length > 0 ? cameras[0] : {id: "", description: "", videoFormats: []}
        }

        function processor() { return page.backupProcessor }

        function enterScanner() {
            click(part(page, "rightButton"))
            compare(page.page, 4)
            tryVerify(function () { return testCase.page.camLoader.item !== null }, 90000, "the camera view")
        }

        // Hands the pictures (indexes into `list`) to the camera view's
        // filter as "Load from image" does and waits until it has read them.
        function importPages(list, indexes) {
            const filter = part(page.camLoader.item, "cameraFilter")
            let added = 0
            const count = function () { ++added }
            filter.imagesAdded.connect(count)
            page.importImages(indexes.map(function (i) { return TestSupport.fileUrl(list[i]) }))
            // A last part ends the scanner, and the filter with it.
            tryVerify(function () { return added === indexes.length || testCase.page.camLoader.item === null },
                      90000, "pages read")
            if (testCase.page.camLoader.item)
                filter.imagesAdded.disconnect(count)
            wait(0)
        }

        // The part numbers of the cells shown, in the grid's order. The grid
        // places a change of its model at its next layout, and its count
        // follows the model at once: laid out now, so that no cell of a
        // part read since stands in.
        function cells() {
            const grid = part(page, "gridView")
            grid.forceLayout()
            const numbers = []
            for (let i = 0; i < grid.count; ++i)
                numbers.push(grid.itemAtIndex(i).partNumber)
            return numbers
        }

        function countLine() {
            const line = part(page, "importCount")
            return line.visible ? line.text : ""
        }

        function suspends() {
            return TSApplication.callsOf("suspendInactiveTimeout").map(function (call) { return call[0] })
        }

        function test_nothingRead() {
            plug([camera("Desk camera")])
            enterScanner()
            verify(page.cameraExists)
            verify(part(page, "desna").visible)
            verify(!part(page, "noCameraBox").visible)
            const hint = part(page, "hintText")
            verify(hint.visible)
            compare(hint.text, "Scan or import at least one image to view missing parts.")
            compare(String(hint.color), String(Colors.white))
            compare(String(part(page, "missingSegments").border.color), String(Colors.popupSeperatorColor))
            compare(countLine(), "")
            compare(cells(), [])
            // The column follows the drawn picture.
            compare(page._camWidth, 480)
            compare(page._camHeight, 270)
            compare(part(page, "missingSegments").height, 270)
            compare(part(page, "desna").x, 480 + 40)
        }

        // Part 3 of 5, then 5, then the rest in any order: the cells and the
        // count follow, and the last part leads to the kinds with the data
        // joined in part order.
        function test_partsAnyOrder() {
            plug([camera("Desk camera")])
            enterScanner()
            importPages(five, [2])
            compare(processor().size, 5)
            compare(cells(), [1, 2, 4, 5])
            compare(countLine(), "IMPORTED 1/5")
            verify(!part(page, "hintText").visible)
            // One row, left to right.
            const grid = part(page, "gridView")
            for (let i = 0; i < 4; ++i) {
                compare(grid.itemAtIndex(i).y, 0)
                compare(grid.itemAtIndex(i).x, i * grid.cellWidth)
            }
            importPages(five, [4])
            compare(cells(), [1, 2, 4])
            compare(countLine(), "IMPORTED 2/5")
            // Read again: nothing changes.
            importPages(five, [4])
            compare(cells(), [1, 2, 4])
            importPages(five, [3, 0])
            compare(cells(), [2])
            compare(page.page, 4)
            importPages(five, [1])
            tryCompare(page, "page", 2, 90000)
            compare(TSApplication.arrayToString(page._data, TSInfo.TET_Hex), hexOf(fiveJson))
            compare(page._dataType, TSInfo.MDDT_PreferencesData)
            compare(boxes(), {pref: "on", tokens: "off", nets: "off", shCurs: "off", wallets: "off"})
            // The camera went with the scanner.
            compare(page.camLoader.item, null)
            verify(!page.cameraExists)
            // The page's start hides an empty scanner (a harmless resume);
            // then one hold per part stored (none for the part read twice),
            // and the resume as the scanner goes.
            compare(suspends(), [false, true, true, true, true, true, false])
        }

        function test_onePart() {
            plug([camera("Desk camera")])
            enterScanner()
            importPages(single, [0])
            tryCompare(page, "page", 2, 90000)
            compare(TSApplication.arrayToString(page._data, TSInfo.TET_Hex), hexOf(singleJson))
            compare(boxes(), {pref: "on", tokens: "on", nets: "off", shCurs: "off", wallets: "off"})
        }

        // A part of another export while one is collected changes nothing;
        // a new visit starts empty.
        function test_otherExportAndNewVisit() {
            plug([camera("Desk camera")])
            enterScanner()
            importPages(five, [0])
            importPages(other, [0])
            compare(processor().size, 5)
            compare(cells(), [2, 3, 4, 5])
            TSApplication.clearCalls()
            clickCancelOf(part(page, "buttonBar"))
            compare(page.page, 0)
            compare(page.camLoader.item, null)
            compare(suspends(), [false])
            // The parts stay until the scanner shows again.
            compare(processor().size, 5)
            TSApplication.clearCalls()
            enterScanner()
            compare(processor().size, 0)
            // The drop of the parts holds the lock at once.
            compare(suspends(), [true])
            verify(part(page, "hintText").visible)
            compare(cells(), [])
            importPages(other, [1])
            compare(processor().size, 2)
            compare(cells(), [1])
        }

        // No camera: the note, no column, and pictures still count.
        function test_noCamera() {
            enterScanner()
            verify(!page.cameraExists)
            verify(part(page, "noCameraBox").visible)
            compare(part(page, "noCameraText").text, "Please connect a webcam to your computer. Please note, you may have to restart the Tessaro Application when connecting a webcam.")
            verify(!part(page, "desna").visible)
            verify(!part(page.camLoader.item, "selectCamera").visible)
            importPages(five, [0, 1])
            compare(processor().size, 5)
            verify(!part(page, "desna").visible)
            importPages(five, [2, 3, 4])
            tryCompare(page, "page", 2, 90000)
            compare(TSApplication.arrayToString(page._data, TSInfo.TET_Hex), hexOf(fiveJson))
        }

        // Twelve parts: the missing ones in numeric order, four a row, each
        // cell with its tooltip.
        function test_twelveParts() {
            plug([camera("Desk camera")])
            enterScanner()
            importPages(twelve, [6])
            compare(cells(), [1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12])
            compare(countLine(), "IMPORTED 1/12")
            const grid = part(page, "gridView")
            compare(grid.cellWidth, grid.width / 4)
            compare(grid.cellHeight, grid.cellWidth)
            for (let i = 0; i < grid.count; ++i) {
                const cell = grid.itemAtIndex(i)
                if (!cell)
                    continue
                compare(cell.x, (i % 4) * grid.cellWidth, "cell " + i)
                compare(cell.y, Math.floor(i / 4) * grid.cellHeight, "cell " + i)
                const body = part(cell, "partBox" + cell.partNumber)
                compare(body.width, grid.cellWidth - 18)
                compare(part(body, "partNumber").text, String(cell.partNumber))
            }
            const first = part(grid.itemAtIndex(0), "partBox1")
            const tip = part(first, "partTooltip")
            verify(!tip.visible)
            mouseMove(first, first.width / 2, first.height / 2)
            tryVerify(function () { return tip.visible }, 90000)
            compare(tip.context, "You will need to scan all the parts. This one is still missing.")
            mouseMove(part(page, "page4"), 1, 1)
            tryVerify(function () { return !tip.visible }, 90000)
            const second = part(grid.itemAtIndex(1), "partBox2")
            mouseMove(second, second.width / 2, second.height / 2)
            tryVerify(function () { return part(second, "partTooltip").visible }, 90000)
        }

        // "Load from image": each chosen picture's one path to the filter.
        function test_loadFromImage() {
            plug([camera("Desk camera")])
            enterScanner()
            const dialog = page.fileDialogOpenImage
            const filter = part(page.camLoader.item, "cameraFilter")
            let totals = []
            const note = function (current, total, detected) { totals.push(total) }
            filter.imagesAdded.connect(note)
            dialog.selectedFile = TestSupport.fileUrl(five[3])
            dialog.accepted()
            tryVerify(function () { return totals.length === 1 }, 90000)
            filter.imagesAdded.disconnect(note)
            compare(totals, [1])
            wait(0)
            compare(cells(), [1, 2, 3, 5])
            // Without the camera view there is nothing to hand them to.
            clickCancelOf(part(page, "buttonBar"))
            page.importImages([TestSupport.fileUrl(five[0])])
            compare(processor().size, 5)
        }

        // Hiding the whole page stops the camera and lets the lock run;
        // showing it again starts the scanner afresh.
        function test_pageHidden() {
            plug([camera("Desk camera")])
            enterScanner()
            importPages(five, [0])
            TSApplication.clearCalls()
            page.visible = false
            compare(page.camLoader.item, null)
            verify(!page.cameraExists)
            compare(suspends(), [false])
            page.visible = true
            tryVerify(function () { return testCase.page.camLoader.item !== null }, 90000)
            compare(processor().size, 0)
            verify(part(page, "hintText").visible)
            compare(cells(), [])
        }
    }
}
