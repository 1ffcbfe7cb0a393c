import QtQuick
import QtQuick.Window
import QtTest
import com.quennic.tessaro 1.0
import harness

// The import and view-only pictures on the dark theme: the source choice
// with its two tiles, the kinds found in a file (one of them absent), the
// scanner with three of five parts read and a stand-in camera picture, and
// the view-only page without and with a view-only device. The probes look
// at the tiles, the separator, the switches, the grid's cells and the
// buttons. With TS_SHOT_DIR set the pictures are kept.
Item {
    id: top
    width: 200
    height: 100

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
        id: importComponent
        TSImportSettings {}
    }

    Component {
        id: viewOnlyComponent
        TSViewOnly {}
    }

    QtObject {
        id: oneCamera
        property var videoInputs: [{id: "id-desk", description: "Desk camera", videoFormats: []}]
        property var defaultVideoInput: videoInputs[0]
    }

    // A camera that draws a dark 16:9 picture.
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
                property rect contentRect: Qt.rect(0, 0, 560, 315)
            }
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 560
                height: 315
                color: "#2a2f3a"
            }
        }
    }

    GalleryCase {
        id: gallery
        name: "ImportGallery"

        function initTestCase() {
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("dark"))
            Globals.viewOnlyDeviceID = -1
            Globals.isViewOnlyMode = false
        }

        function cleanupTestCase() {
            Globals.viewOnlyDeviceID = -1
        }

        function grab(item) {
            TestSupport.waitForFrame(item)
            return grabImage(item)
        }

        function makeImport() {
            return createTemporaryObject(importComponent, pageHolder, {mediaDevices: oneCamera,
                                                                       captureComponent: captureStandIn,
                                                                       showFileDialog: function () {},
                                                                       showImageDialog: function () {}})
        }

        function test_1_sourceChoice() {
            const page = makeImport()
            const left = findChild(page, "leftButton")
            tryCompare(findChild(left, "titleMask"), "status", Image.Ready, 90000)
            tryCompare(findChild(findChild(page, "rightButton"), "titleMask"), "status", Image.Ready, 90000)
            parkMouse(pageHolder)
            const picture = grab(pageHolder)
            keep(picture, "import-source")
            const a = left.mapToItem(pageHolder, 30, 30)
            probe(picture, a.x, a.y, Colors.sideMenuBG, 0.05)
            const sep = findChild(page, "seperator").mapToItem(pageHolder, 0, findChild(page, "seperator").height / 2)
            verify(near(picture, Math.floor(sep.x), sep.y, Colors.graphLine, 0.08)
                   || near(picture, Math.ceil(sep.x), sep.y, Colors.graphLine, 0.08), "no separator")
            verify(areaHas(picture, pageHolder, findChild(left, "indicator"), Colors.green, 0.1), "no green tick")
            verify(areaHas(picture, pageHolder, findChild(left, "iconBox"), Colors.white, 0.1), "no file icon")
        }

        function test_2_selection() {
            const page = makeImport()
            const path = TestSupport.scratchFile("gallery.tsrSettings")
            const json = {preferences: {a: 1}, customTokens: {b: 2}, enabledCurrencies: {c: 3},
                          id: "x", userData: "Desk", walletData: [{type: 0}]}
            verify(TSApplication.writeToFile(TestSupport.fileUrl(path),
                                             TSApplication.stringToArray(JSON.stringify(json), TSInfo.TET_Utf8)))
            page.fileDialogOpenFile.selectedFile = TestSupport.fileUrl(path)
            page.fileDialogOpenFile.accepted()
            compare(page.page, 2)
            findChild(page, "tokens").checked = false
            // The switches past their slide and fade.
            for (const name of ["pref", "tokens", "nets", "shCurs", "wallets"]) {
                const box = findChild(page, name)
                const handle = findChild(box, "handle")
                const track = findChild(box, "track")
                const colour = !box.enabled ? Colors.disabled : box.checked ? Colors.switchEnabledColor
                                                                            : Colors.switchDisabledColor
                tryCompare(handle, "x", box.checked ? handle.rightPos : handle.leftPos, 90000)
                tryVerify(function () { return String(track.color) === String(colour) }, 90000, name)
            }
            parkMouse(pageHolder)
            const picture = grab(pageHolder)
            keep(picture, "import-selection")
            const toFile = findChild(page, "toFile")
            const a = toFile.mapToItem(pageHolder, 15, toFile.height / 2)
            probe(picture, a.x, a.y, Colors.menuMouseHover, 0.05)
            const cancel = findChild(page, "cancelButton")
            const b = cancel.mapToItem(pageHolder, cancel.width - 15, cancel.height / 2)
            probe(picture, b.x, b.y, Colors.buttonGray, 0.05)
            verify(areaHas(picture, pageHolder, findChild(page, "question"), Colors.white, 0.2), "no question")
            const on = findChild(findChild(page, "pref"), "track")
            const c = on.mapToItem(pageHolder, 4, on.height / 2)
            probe(picture, c.x, c.y, Colors.switchEnabledColor, 0.08)
        }

        function test_3_scanner() {
            const page = makeImport()
            let filler = ""
            for (let i = 0; filler.length < 1150; ++i)
                filler += String.fromCharCode(97 + i % 26)
            const hex = TSApplication.arrayToString(
                          TSApplication.stringToArray(JSON.stringify({preferences: {n: filler}}), TSInfo.TET_Utf8),
                          TSInfo.TET_Hex)
            const pages = TSApplication.writeBackupPages(hex, TestSupport.makeFolder("gallery-import"), 1, 2)
            compare(pages.length, 5)
            page.page = 4
            tryVerify(function () { return page.camLoader.item !== null && page.cameraExists }, 90000)
            const filter = findChild(page.camLoader.item, "cameraFilter")
            let added = 0
            const count = function () { ++added }
            filter.imagesAdded.connect(count)
            page.importImages([TestSupport.fileUrl(pages[2]), TestSupport.fileUrl(pages[0])])
            tryVerify(function () { return added === 2 }, 90000)
            filter.imagesAdded.disconnect(count)
            const grid = findChild(page, "gridView")
            tryCompare(grid, "count", 3, 90000)
            parkMouse(pageHolder)
            const picture = grab(pageHolder)
            keep(picture, "import-scanner")
            compare(findChild(page, "importCount").text, "IMPORTED 2/5")
            const body = findChild(grid.itemAtIndex(0), "partBox2")
            const edge = body.mapToItem(pageHolder, body.width / 2, 0.5)
            probe(picture, edge.x, edge.y, Colors.popupSeperatorColor, 0.12)
            verify(areaHas(picture, pageHolder, findChild(body, "partNumber"), Colors.white, 0.2), "no number")
            verify(areaHas(picture, pageHolder, findChild(page, "importCount"), Colors.white, 0.2), "no count")
        }

        // Qt Quick's file dialog, drawn where the platform has none, on a
        // folder of two settings files with the first chosen.
        function test_5_fileDialogRow() {
            const page = makeImport()
            const folder = TestSupport.makeFolder("gallery-dialog")
            for (const name of ["first.tsrSettings", "second.tsrSettings"])
                verify(TSApplication.writeToFile(TestSupport.fileUrl(folder + "/" + name),
                                                 TSApplication.stringToArray("{}", TSInfo.TET_Utf8)))
            const dialog = page.fileDialogOpenFile
            dialog.currentFolder = TestSupport.fileUrl(folder)
            dialog.open()
            checkChosenDialogRow(dialog, pageWindow, pageHolder, findChild(pageWindow, "fileDialogListView"),
                                 "first.tsrSettings", "import-file-dialog")
        }

        function test_4_viewOnly_data() {
            return [{tag: "none", id: -1, name: "viewonly-none"}, {tag: "a copy", id: 4, name: "viewonly-copy"}]
        }

        function test_4_viewOnly(data) {
            Globals.viewOnlyDeviceID = data.id
            const page = createTemporaryObject(viewOnlyComponent, pageHolder)
            tryVerify(function () { return findChild(page, "itm7").y > 0 }, 90000)
            tryCompare(findChild(findChild(page, "itm1"), "icon"), "status", Image.Ready, 90000)
            parkMouse(pageHolder)
            const picture = grab(pageHolder)
            keep(picture, data.name)
            const create = findChild(page, "crateSnapshot")
            const a = create.mapToItem(pageHolder, 15, create.height / 2)
            probe(picture, a.x, a.y, Colors.menuMouseHover, 0.05)
            const remove = findChild(page, "deleteSnapshot")
            if (data.id !== -1) {
                const b = remove.mapToItem(pageHolder, remove.width - 15, remove.height / 2)
                probe(picture, b.x, b.y, Colors.red, 0.05)
            } else {
                verify(!remove.visible)
            }
            verify(areaHas(picture, pageHolder, findChild(findChild(page, "itm1"), "icon"), Colors.green, 0.2),
                   "no green mark")
            verify(areaHas(picture, pageHolder, findChild(findChild(page, "itm2"), "icon"), Colors.red, 0.2),
                   "no red mark")
        }
    }
}
