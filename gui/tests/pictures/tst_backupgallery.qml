import QtQuick
import QtQuick.Window
import QtTest
import com.quennic.tessaro 1.0
import harness

// The backup pictures on the dark theme: the backup page with its two
// tiles (the card one under the pointer), the "saveQR" choice with a
// printer, and an A4 page of twelve paper-backup codes as it is captured
// (at half the print ratio). The probes look at the tiles' colours and
// silhouettes, the popup's buttons, the page's white margins and black
// rules, and zbarimg reads the twelve codes off the page. With TS_SHOT_DIR
// set the pictures are kept.
Item {
    id: top
    width: 200
    height: 100

    readonly property bool effects: GraphicsInfo.api !== GraphicsInfo.Software

    Window {
        id: pageWindow
        width: 1100
        height: 700
        visible: true
        color: Colors.settingsRightPanelBG

        Item {
            id: pageHolder
            anchors.fill: parent
        }
    }

    Component {
        id: pageComponent
        TSBackup {}
    }

    PopupFrame {
        id: frame
        width: 1000
        height: 600
    }

    Component {
        id: saveComponent
        PopupSaveQR {
            property int shownCount: 0
            onFullyShown: ++shownCount
        }
    }

    ListModel { id: codes }

    Window {
        id: sheetWindow
        width: 1197
        height: 1693
        visible: true

        QRPrintableScreenManager {
            id: sheet
            printRatio: 57
            model: codes
            printTime: "19/12/2026 12:00"
        }
    }

    GalleryCase {
        id: gallery
        name: "BackupGallery"

        function initTestCase() {
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("dark"))
        }

        function grab(item) {
            TestSupport.waitForFrame(item)
            return grabImage(item)
        }

        function test_1_page() {
            const page = createTemporaryObject(pageComponent, pageHolder)
            const sd = findChild(page, "sdTile")
            const paper = findChild(page, "paperTile")
            TestSupport.waitForFrame(page)
            mouseMove(sd, sd.width / 2, sd.height - 10)
            tryCompare(sd, "color", Colors.portfolioItemHovered, 90000)
            TestSupport.waitForFrame(page)
            const picture = grab(pageHolder)
            keep(picture, "backup-page")
            const at = function (item, x, y) { return item.mapToItem(pageHolder, x, y) }
            const sdCorner = at(sd, 30, 30)
            probe(picture, sdCorner.x, sdCorner.y, Colors.portfolioItemHovered)
            const paperCorner = at(paper, 30, 30)
            probe(picture, paperCorner.x, paperCorner.y, Colors.sideMenuBG)
            // The separator down the middle of the gap.
            const line = at(findChild(page, "separator"), 0, 20)
            probe(picture, line.x, line.y, Colors.graphLine)
            // The card's silhouette in the text colour where the picture is
            // opaque (the card's body), the tile's colour beside it.
            const box = findChild(sd, "iconBox")
            if (top.effects) {
                const body = at(box, 50, 80)
                probe(picture, body.x, body.y, Colors.white, 0.1)
                const beside = at(box, 5, 50)
                probe(picture, beside.x, beside.y, Colors.portfolioItemHovered, 0.05)
            }
            // The green check of both captions.
            const check = at(findChild(paper, "indicator"), 15, 15)
            probe(picture, check.x, check.y, Colors.green, 0.1)
            parkMouse(pageHolder)
        }

        // Qt Quick's folder dialog, drawn where the platform has none, on a
        // folder of two folders with the first chosen.
        function test_4_folderDialogRow() {
            const page = createTemporaryObject(pageComponent, pageHolder)
            const folder = TestSupport.makeFolder("gallery-folders/first")
            verify(TestSupport.makeFolder("gallery-folders/second") !== "")
            const dialog = page.folderDialog
            dialog.currentFolder = TestSupport.fileUrl(folder.substring(0, folder.lastIndexOf("/")))
            dialog.open()
            checkChosenDialogRow(dialog, pageWindow, pageHolder, findChild(pageWindow, "folderDialogListView"),
                                 "first", "backup-folder-dialog")
        }

        function test_2_saveQR() {
            frame.reset()
            frame.activate()
            TSApplication.printers = true
            const popup = frame.host.add(saveComponent, "saveQR")
            frame.made = [popup]
            Globals.popupGeneric("saveQR", {confirmCallback: function () {}})
            tryCompare(popup, "shownCount", 1, 90000)
            TestSupport.waitForFrame(frame.content)
            const picture = grab(frame.content)
            keep(picture, "saveqr")
            const print = findChild(popup, "printButton")
            const cancel = findChild(popup, "cancelButton")
            const p = print.mapToItem(frame.content, 20, print.height / 2)
            probe(picture, p.x, p.y, Colors.menuMouseHover, 0.05)
            const c = cancel.mapToItem(frame.content, cancel.width - 15, cancel.height / 2)
            probe(picture, c.x, c.y, Colors.buttonGray, 0.05)
            verify(areaHas(picture, frame.content, findChild(popup, "question"), Colors.red, 0.1), "no red warning")
            popup.hide(null, true)
            tryVerify(function () { return !popup.visible && Globals.allowAnyTSButtons }, 90000)
            frame.clear()
            TSApplication.printers = false
        }

        function test_3_sheet() {
            TSApplication.setBackupPages(12)
            let complete = 0
            sheet.allImagesLoaded = function () { ++complete }
            for (let i = 0; i < 12; ++i)
                codes.append({imgPath: "image://backup/" + i})
            sheet.setPage(0)
            tryVerify(function () { return complete === 1 }, 90000)
            const picture = grab(sheet)
            keep(picture, "qr-page")
            compare(picture.width, 1197)
            // White margins at the corners and between the codes, the two
            // black rules across the page.
            probe(picture, 3, 3, "#ffffff")
            probe(picture, 1190, 1690, "#ffffff")
            probe(picture, 10, 1.05 * 57, "#000000")
            probe(picture, 1190, 28.65 * 57, "#000000")
            probe(picture, (0.3 + 5.8 + 0.75) * 57, 10 * 57, "#ffffff")
            // Each code as it is drawn on the page, read alone.
            const read = []
            for (let i = 0; i < 12; ++i) {
                const code = findChild(sheet, "qrImage" + i)
                let grabbed = null
                verify(code.grabToImage(function (result) { grabbed = result.image }))
                tryVerify(function () { return grabbed !== null }, 90000)
                read.push(TestSupport.decodeQr(grabbed, "#ffffff", false).join(""))
            }
            read.sort()
            const expected = []
            for (let i = 0; i < 12; ++i)
                expected.push("backup part " + i)
            compare(read, expected.sort())
            compare(findChild(sheet, "pageNumber").text, "Page 1/1")
        }
    }
}
