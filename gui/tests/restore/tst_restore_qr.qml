import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The paper backup popup fed with pages the program's QR part writer drew
// (read by the real filter and collector): the counter, the missing parts
// in ascending order and rows of 8, the strip's border and texts, when
// Restore and Import Image answer, several parts in one picture, parts read
// twice or of another backup, the parts dropped on hide and show, cameras
// plugged in and pulled out, and the inactivity lock.
Item {
    id: top
    width: 200
    height: 100

    RestoreCase {
        id: testCase
        name: "PopupRestoreQR"

        // Eleven parts (2600 bytes), one a page; the same backup three parts
        // to a page; another backup of two parts.
        property var pages: []
        property var groupedPages: []
        property var otherPages: []

        function bytesHex(count, seed) {
            let hex = ""
            for (let i = 0; i < count; ++i)
                hex += ("0" + ((i * 131 + seed) & 0xFF).toString(16)).slice(-2)
            return hex
        }

        function initCaseMore() {
            const data = bytesHex(2600, 7)
            pages = TSApplication.writeBackupPages(data, TestSupport.makeFolder("qr-single"), 1)
            compare(pages.length, 11)
            groupedPages = TSApplication.writeBackupPages(data, TestSupport.makeFolder("qr-grouped"), 3)
            compare(groupedPages.length, 4)
            otherPages = TSApplication.writeBackupPages(bytesHex(400, 99), TestSupport.makeFolder("qr-other"), 1)
            compare(otherPages.length, 2)
            // The pages hold what an outside reader finds in them.
            compare(readPages(pages), {ok: true, parts: 11, data: data})
            compare(readPages(groupedPages), {ok: true, parts: 11, data: data})
            compare(readPages(otherPages).parts, 2)
        }

        function camera(name) {
            return {id: "id-" + name, description: name, videoFormats: []}
        }

        function plug(cameras) {
            devices.videoInputs = cameras
            devices.defaultVideoInput = cameras.length > 0 ? cameras[0] : {id: "", description: "", videoFormats: []}
        }

        function processor() { return qr.backupProcessor }
        function strip() { return part(qr, "missingSegments") }
        function counter() { return part(qr, "importedLabel").text }
        function restoreButton() { return part(qr, "restoreButton") }
        function importButton() { return part(qr, "importImageButton") }
        function capture() { return part(qr.camLoader.item, "captureLoader").item }

        function open() {
            openUp("restoreQR")
            tryVerify(function () { return testCase.qr.camLoader.item !== null }, 90000, "the camera part")
        }

        // Imports the pages (indexes into `list`) and waits until the
        // filter has read them all.
        function importPages(list, indexes) {
            const filter = part(qr.camLoader.item, "cameraFilter")
            let added = 0
            const count = function () { ++added }
            filter.imagesAdded.connect(count)
            qr.importImages(indexes.map(function (i) { return TestSupport.fileUrl(list[i]) }))
            tryVerify(function () { return added === indexes.length }, 90000, "pages read")
            filter.imagesAdded.disconnect(count)
            wait(0)
        }

        function missing() {
            const proxy = part(qr, "modelFiltered")
            const numbers = []
            for (let i = 0; i < proxy.rowCount(); ++i)
                numbers.push(proxy.itemObject(i).partNumber)
            return numbers
        }

        function test_nothingRead() {
            plug([camera("Desk camera")])
            open()
            verify(qr.cameraExists)
            verify(part(qr, "textRow").visible)
            compare(strip().height, 150)
            compare(counter(), "SUCCESSFULLY IMPORTED 0/0")
            compare(String(strip().border.color), String(Colors.popupSeperatorColor))
            verify(part(qr, "firstScanText").visible)
            verify(!part(qr, "allPartsText").visible)
            verify(restoreButton().btnDisabled)
            verify(!importButton().btnDisabled)
            compare(missing(), [])
            compare(part(qr, "imageImportFileDialog").currentFolder, TSApplication.picturesFolder())
        }

        // Parts read in any order: what is still missing, in ascending
        // order, eight boxes a row; all of them: Restore.
        function test_parts() {
            plug([camera("Desk camera")])
            open()
            importPages(pages, [4])
            compare(processor().size, 11)
            compare(counter(), "SUCCESSFULLY IMPORTED 1/11")
            compare(missing(), [1, 2, 3, 4, 6, 7, 8, 9, 10, 11])
            compare(String(strip().border.color), String(Colors.missingSegmentBorder))
            verify(!part(qr, "firstScanText").visible)
            verify(!part(qr, "allPartsText").visible)
            verify(restoreButton().btnDisabled)
            const grid = part(qr, "gridView")
            compare(grid.cellWidth, grid.width / 8)
            compare(grid.width, strip().width - 2 * strip().radius)
            // The ninth box missing (part 10) opens the second row.
            const placed = function (number) {
                const cell = part(grid, "partBox" + number).parent
                return [Math.round(cell.x / grid.cellWidth), Math.round(cell.y / grid.cellHeight)]
            }
            tryVerify(function () { return findChild(grid, "partBox11") !== null }, 90000)
            compare(placed(1), [0, 0])
            compare(placed(9), [7, 0])
            compare(placed(10), [0, 1])
            compare(placed(11), [1, 1])
            const box = part(grid, "partBox3")
            compare(box.width, grid.cellWidth - 18)
            compare(String(box.border.color), String(Colors.missingSegmentBorder))

            importPages(pages, [10, 0, 2, 1])
            compare(counter(), "SUCCESSFULLY IMPORTED 5/11")
            compare(missing(), [4, 6, 7, 8, 9, 10])
            importPages(pages, [3, 5, 6, 7, 8, 9])
            compare(counter(), "SUCCESSFULLY IMPORTED 11/11")
            compare(missing(), [])
            verify(processor().complete)
            compare(String(strip().border.color), String(Colors.coolgreen))
            verify(part(qr, "allPartsText").visible)
            compare(part(qr, "allPartsText").text, "You have scanned all backup parts. You can now click restore!")
            verify(!part(qr, "firstScanText").visible)
            verify(!restoreButton().btnDisabled)
            verify(importButton().btnDisabled)
        }

        // The strip's texts stay within the strip, which clips: a sentence
        // wider than it (a translation's) wraps, centred.
        function test_stripTextsWrap_data() {
            return [{tag: "firstScanText"}, {tag: "allPartsText"}]
        }

        function test_stripTextsWrap(data) {
            plug([camera("Desk camera")])
            open()
            const label = part(qr, data.tag)
            label.text = "Sie haben alle Backup-Teile gescannt. Sie können jetzt auf Wiederherstellen klicken, "
                         + "sobald Sie bereit sind, und das Gerät übernimmt die Wallets."
            const inStrip = label.mapToItem(strip(), 0, 0)
            verify(inStrip.x >= 0 && inStrip.x + label.width <= strip().width, inStrip.x + " + " + label.width)
            verify(label.contentWidth <= label.width, label.contentWidth + " in " + label.width)
            verify(label.lineCount > 1)
            verify(label.contentHeight <= strip().height, label.contentHeight + " in " + strip().height)
            compare(label.horizontalAlignment, Text.AlignHCenter)
        }

        // One picture with three codes gives three parts.
        function test_severalInOnePicture() {
            plug([camera("Desk camera")])
            open()
            importPages(groupedPages, [1])
            compare(counter(), "SUCCESSFULLY IMPORTED 3/11")
            compare(missing(), [1, 2, 3, 7, 8, 9, 10, 11])
            importPages(groupedPages, [0, 2, 3])
            verify(processor().complete)
        }

        // A part read again and the parts of another backup change nothing.
        function test_ignoredParts() {
            plug([camera("Desk camera")])
            open()
            importPages(pages, [0, 1])
            const before = processor().backupData()
            importPages(pages, [1, 0, 1])
            importPages(otherPages, [0, 1])
            compare(counter(), "SUCCESSFULLY IMPORTED 2/11")
            compare(missing(), [3, 4, 5, 6, 7, 8, 9, 10, 11])
            compare(processor().backupData(), before)
            verify(restoreButton().btnDisabled)
        }

        // Cancel drops the parts, and a new showing starts empty.
        function test_clearedOnHideAndShow() {
            plug([camera("Desk camera")])
            open()
            importPages(pages, [0, 1, 2])
            compare(processor().size, 11)
            click(part(qr, "cancelButton"), part(qr, "cancelButton").width - 20)
            waitGone(qr, "the popup")
            compare(processor().size, 0)
            compare(qr.camLoader.item, null)
            open()
            compare(counter(), "SUCCESSFULLY IMPORTED 0/0")
            compare(missing(), [])
        }

        // No camera: the note in the frame, no counter and no strip until
        // a picture brings a part, then the counter and the strip of the
        // parts still missing. A camera plugged in starts; pulled out, the
        // note comes back and the parts stay, shown.
        function test_cameras() {
            open()
            verify(!qr.cameraExists)
            const noCamera = part(qr.camLoader.item, "noCameraText")
            verify(noCamera.visible)
            compare(noCamera.text, "Please connect a webcam to your computer. Please note, you may have to restart the Tessaro Application when connecting a webcam.")
            verify(!part(qr, "textRow").visible)
            compare(strip().height, 0)
            verify(!part(qr.camLoader.item, "selectCamera").visible)
            compare(capture().log, ["session camera", "start "])
            importPages(pages, [0])
            compare(processor().size, 11)
            tryVerify(function () { return part(testCase.qr, "textRow").visible }, 90000)
            compare(strip().height, 150)
            compare(counter(), "SUCCESSFULLY IMPORTED 1/11")
            compare(missing().length, 10)
            verify(noCamera.visible)

            plug([camera("Desk camera")])
            tryVerify(function () { return testCase.qr.cameraExists }, 90000)
            verify(part(qr, "textRow").visible)
            compare(strip().height, 150)
            verify(!noCamera.visible)
            // Stopped, switched and started again (the selector may report
            // the new camera more than once).
            const log = capture().log
            verify(log.length >= 6, JSON.stringify(log))
            compare(log.slice(log.length - 4), ["stop", "session none", "session camera", "start Desk camera"])
            compare(capture().camera.cameraDevice.description, "Desk camera")
            verify(capture().camera.active)
            const restarts = log.length
            compare(counter(), "SUCCESSFULLY IMPORTED 1/11")

            plug([])
            tryVerify(function () { return !testCase.qr.cameraExists }, 90000)
            verify(noCamera.visible)
            compare(strip().height, 150)
            // The report without a camera leaves it as it was.
            compare(capture().log.length, restarts)
            verify(capture().camera.active)
            compare(processor().size, 11)
            compare(missing().length, 10)
        }

        // The lock waits from the opening; each part read and each drop of
        // the parts starts it over, and so does the hide.
        function test_inactivityLock() {
            plug([camera("Desk camera")])
            open()
            compare(calls("suspendInactiveTimeout")[0], [true])
            compare(calls("requestCameraPermision").length, 1)
            TSApplication.clearCalls()
            importPages(pages, [0, 1])
            compare(calls("suspendInactiveTimeout"), [[false], [false]])
            TSApplication.clearCalls()
            qr.hide()
            waitGone(qr, "the popup")
            // The hide, then the drop of the parts.
            compare(calls("suspendInactiveTimeout"), [[false], [false]])
        }
    }
}
