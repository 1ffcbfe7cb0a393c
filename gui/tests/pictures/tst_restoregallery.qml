import QtQuick
import QtQuick.Window
import QtTest
import com.quennic.tessaro 1.0
import harness

// The restore screens on the dark theme: the paper backup popup with two of
// eleven parts read (a camera present, the missing parts in two rows, the
// second cut off by the strip),
// the microSD popup with its list of backups open, the restore page's two
// tiles with their pictures, and the erase page with two backups ticked.
// The probes look at the strip's border and a missing part's box, the
// list's rows, the tiles' colours and the silhouettes their masks draw
// (OpenGL only), and a ticked row. With TS_SHOT_DIR set the pictures are
// kept.
Item {
    id: top
    width: 200
    height: 100

    readonly property bool effects: GraphicsInfo.api !== GraphicsInfo.Software

    // As high as the paper popup with a camera picture 16:9.
    PopupFrame {
        id: frame
        width: 1000
        height: 1080
    }

    Component {
        id: qrComponent
        PopupRestoreQR {
            property int fullyShownCount: 0
            onFullyShown: ++fullyShownCount
        }
    }

    Component {
        id: sdComponent
        PopupRestoreSD {
            property int fullyShownCount: 0
            onFullyShown: ++fullyShownCount
        }
    }

    Component {
        id: devicesComponent
        QtObject {
            property var videoInputs: [{id: "desk", description: "Desk camera", videoFormats: []}]
            property var defaultVideoInput: videoInputs[0]
        }
    }

    // A camera whose picture is a dark frame 16:9.
    Component {
        id: captureStandIn
        Item {
            property QtObject camera: QtObject {
                property var cameraDevice: null
                property var cameraFormat: ({resolution: {width: 1280, height: 720}})
                function start() {}
                function stop() {}
            }
            property QtObject session: QtObject { property var camera: null }
            property Item output: picture
            Rectangle {
                id: picture
                anchors.fill: parent
                color: "#0c0f14"
                property var videoSink: null
            }
        }
    }

    Window {
        id: pageWindow
        width: 1000
        height: 700
        visible: true
        color: Colors.settingsRightPanelBG

        Item {
            id: pageArea
            anchors.fill: parent
        }
    }

    Component {
        id: restorePageComponent
        TSRestore {}
    }

    Component {
        id: erasePageComponent
        TSRemoveBackup {}
    }

    GalleryCase {
        id: gallery
        name: "RestoreGallery"

        property var qr: null
        property var sd: null
        property var devices: null

        function hexOf(count) {
            let hex = ""
            for (let i = 0; i < count; ++i)
                hex += ("0" + ((i * 131 + 7) & 0xFF).toString(16)).slice(-2)
            return hex
        }

        function initTestCase() {
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("dark"))
            frame.reset()
            frame.activate()
            devices = devicesComponent.createObject(gallery)
            qr = frame.host.add(qrComponent, "restoreQR", {mediaDevices: devices, captureComponent: captureStandIn})
            sd = frame.host.add(sdComponent, "restoreSD")
            frame.made = [qr, sd]
            Globals.selectedDevice = 3
        }

        function cleanupTestCase() {
            parkMouse(frame.contentItem)
            frame.clear()
            frame.visible = false
            pageWindow.visible = false
        }

        // Also after a skip: a list or popup left open would follow what
        // the later cases change.
        function cleanup() {
            const box = findChild(sd, "restoreBox")
            if (box && box.popup.visible) {
                box.popup.close()
                tryVerify(function () { return !box.popup.visible }, 90000)
            }
            close(qr)
            close(sd)
        }

        function close(popup) {
            if (popup.state === "Shown") {
                popup.hide(null, true)
                tryVerify(function () { return !popup.visible && !Globals.popupActive }, 90000)
            }
        }

        function shot(item, name) {
            TestSupport.waitForFrame(item)
            const image = grabImage(item)
            keep(image, name)
            return image
        }

        function test_1_paperPartsMissing() {
            const pages = TSApplication.writeBackupPages(hexOf(2600), TestSupport.makeFolder("gallery-pages"), 1)
            compare(pages.length, 11)
            Globals.popupGeneric("restoreQR", {confirmCallback: function () {}})
            tryCompare(qr, "fullyShownCount", 1, 90000)
            tryVerify(function () { return qr.camLoader.item !== null && qr.cameraExists }, 90000)
            // The camera's format, as the filter chooses one for a real camera.
            part(qr.camLoader.item, "captureLoader").item.camera.cameraFormat = {resolution: {width: 1280, height: 720}}
            qr.importImages([pages[1], pages[4]].map(function (p) { return TestSupport.fileUrl(p) }))
            tryCompare(qr.backupProcessor, "size", 11, 90000)
            tryVerify(function () { return part(qr, "gridView").count === 9 }, 90000)
            tryVerify(function () { return findChild(qr, "partBox11") !== null }, 90000)
            const image = shot(frame.contentItem, "restore-paper-missing")
            if (!effects)
                skip("the popup's layer is probed with OpenGL only")
            const strip = part(qr, "missingSegments")
            const at = strip.mapToItem(frame.contentItem, 0, 0)
            // The strip's border on its left edge, mid-height.
            verify(rowHas(image, at.y + strip.height / 2, at.x - 1, at.x + 3, Colors.missingSegmentBorder, 0.1),
                   "the strip's border")
            const box = part(qr, "partBox1")
            const b = box.mapToItem(frame.contentItem, 0, 0)
            verify(rowHas(image, b.y + box.height / 2, b.x - 1, b.x + 3, Colors.missingSegmentBorder, 0.1),
                   "a missing part's border")
            probe(image, b.x + box.width / 4, b.y + box.height / 4, Colors.popup, 0.05)
            verify(areaHas(image, frame.contentItem, part(qr, "importedLabel"), Colors.white, 0.2), "the counter")
        }

        // No camera: pictures imported all the same, and the count and the
        // parts still missing show beneath the note.
        function test_1b_paperWithoutCamera() {
            const pages = TSApplication.writeBackupPages(hexOf(2600), TestSupport.makeFolder("gallery-pages-nocam"), 1)
            const cameras = devices.videoInputs
            devices.videoInputs = []
            devices.defaultVideoInput = {id: "", description: "", videoFormats: []}
            Globals.popupGeneric("restoreQR", {confirmCallback: function () {}})
            tryVerify(function () { return qr.fullyShownCount === 2 && qr.camLoader.item !== null }, 90000)
            verify(!qr.cameraExists)
            qr.importImages([pages[1], pages[4]].map(function (p) { return TestSupport.fileUrl(p) }))
            tryCompare(qr.backupProcessor, "size", 11, 90000)
            tryVerify(function () { return part(qr, "gridView").count === 9 }, 90000)
            tryVerify(function () { return findChild(qr, "partBox11") !== null }, 90000)
            verify(part(qr.camLoader.item, "noCameraText").visible)
            verify(part(qr, "textRow").visible)
            compare(part(qr, "importedLabel").text, "SUCCESSFULLY IMPORTED 2/11")
            compare(part(qr, "missingSegments").height, 150)
            const image = shot(frame.contentItem, "restore-paper-nocamera")
            devices.videoInputs = cameras
            devices.defaultVideoInput = cameras[0]
            if (!effects)
                skip("the popup's layer is probed with OpenGL only")
            const strip = part(qr, "missingSegments")
            const at = strip.mapToItem(frame.contentItem, 0, 0)
            verify(rowHas(image, at.y + strip.height / 2, at.x - 1, at.x + 3, Colors.missingSegmentBorder, 0.1),
                   "the strip's border")
        }

        function test_2_cardList() {
            TSApplication.availableBackups = [
                {name: "Zürich 2024", time: new Date(2026, 4, 17, 12, 0), fileName: "a.bkp"},
                {name: "", time: new Date(2026, 5, 1, 9, 30), fileName: "b.bkp"},
                {name: "Before the trip", time: new Date(2026, 4, 22, 10, 10), fileName: "c.bkp"},
                {name: "Spring", time: new Date(2026, 3, 10, 8, 0), fileName: "d.bkp"}
            ]
            Globals.popupGeneric("restoreSD", {confirmCallback: function () {}})
            tryCompare(sd, "fullyShownCount", 1, 90000)
            TSApplication.availableBackupsDone(TSInfo.EC_NO_ERROR, 3)
            const box = part(sd, "restoreBox")
            tryVerify(function () { return box.visible && box.numberOfItems() === 4 }, 90000)
            box.popup.open()
            tryVerify(function () { return box.popup.opened }, 90000)
            const list = box.popup.contentItem
            tryVerify(function () { return list.itemAtIndex(3) !== null }, 90000)
            const image = shot(frame.contentItem, "restore-card-list")
            if (!effects)
                skip("the popup's layer is probed with OpenGL only")
            const row = list.itemAtIndex(0)
            verify(areaHas(image, frame.contentItem, part(row, "entryText"), Colors.amount, 0.2), "the first name")
            verify(areaHas(image, frame.contentItem, part(row, "entryText2"), Colors.amount, 0.2), "its time")
        }

        function test_3_restorePage() {
            const page = restorePageComponent.createObject(pageArea)
            const left = part(page, "leftButton")
            const right = part(page, "rightButton")
            tryVerify(function () { return right.x - left.x === 475 }, 90000)
            tryCompare(part(left, "titleMask"), "status", Image.Ready, 90000)
            tryCompare(part(right, "titleMask"), "status", Image.Ready, 90000)
            const image = shot(pageWindow.contentItem, "restore-page")
            const l = left.mapToItem(pageWindow.contentItem, 0, 0)
            probe(image, l.x + 30, l.y + 30, Colors.sideMenuBG)
            const line = part(page, "seperator")
            const s = line.mapToItem(pageWindow.contentItem, 0, 0)
            verify(rowHas(image, s.y + line.height / 2, s.x - 1, s.x + 2, Colors.graphLine, 0.05), "the separator")
            if (!effects)
                skip("the masks draw with OpenGL only")
            // The card's body and the QR code's first finder, in the text
            // colour; a contact of the card cut out.
            for (const tile of [left, right]) {
                const icon = part(tile, "iconBox")
                const i = icon.mapToItem(pageWindow.contentItem, 0, 0)
                if (tile === left) {
                    probe(image, i.x + 50, i.y + 80, Colors.white, 0.1)
                    probe(image, i.x + 6, i.y + 50, Colors.sideMenuBG, 0.1)
                } else {
                    probe(image, i.x + 22, i.y + 22, Colors.white, 0.1)
                    probe(image, i.x + 3, i.y + 3, Colors.sideMenuBG, 0.1)
                }
            }
            page.destroy()
        }

        function test_4_erasePage() {
            TSApplication.availableBackups = [
                {name: "Zürich 2024", time: new Date(2026, 4, 17, 12, 0), fileName: "a.bkp"},
                {name: "", time: new Date(2026, 5, 1, 9, 30), fileName: "b.bkp"},
                {name: "Before the trip", time: new Date(2026, 4, 22, 10, 10), fileName: "c.bkp"},
                {name: "Spring", time: new Date(2026, 3, 10, 8, 0), fileName: "d.bkp"},
                {name: "Winter", time: new Date(2026, 2, 1, 17, 5), fileName: "e.bkp"}
            ]
            const page = erasePageComponent.createObject(pageArea)
            TSApplication.availableBackupsDone(TSInfo.EC_NO_ERROR, 3)
            const list = part(page, "backupList")
            tryVerify(function () { return list.itemAtIndex(4) !== null }, 90000)
            page.setTicked(1, true)
            page.setTicked(3, true)
            compare(part(page, "eraseButton").btnText, "Erase 2 of 5 backups")
            // The switches' handles slide over before the picture.
            for (const i of [1, 3]) {
                const handle = part(list.itemAtIndex(i), "handle")
                tryVerify(function () { return handle.x === handle.rightPos }, 90000, "row " + i + " switched")
            }
            const image = shot(pageWindow.contentItem, "restore-erase-page")
            const ticked = list.itemAtIndex(1)
            const t = ticked.mapToItem(pageWindow.contentItem, 0, 0)
            probe(image, t.x + ticked.width * 0.75, t.y + 3, Qt.lighter(Colors.portfolioItemHovered, 1.2), 0.03)
            const plain = list.itemAtIndex(0)
            const p = plain.mapToItem(pageWindow.contentItem, 0, 0)
            probe(image, p.x + plain.width * 0.75, p.y + 3, Colors.portfolioItemHovered, 0.03)
            const button = part(page, "eraseButton")
            verify(areaHas(image, pageWindow.contentItem, button, Colors.red, 0.05), "the red button")
            page.destroy()
        }
    }
}
