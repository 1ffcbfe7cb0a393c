import QtQuick
import QtQuick.Window
import QtTest
import com.quennic.tessaro 1.0
import harness

// The export pictures on the dark theme: the settings export page with its
// five switches and the joined button pair, the settings QR popup with
// seven codes and Print, and the mobile export with four parts. The probes
// look at the switches, the buttons, the tiles and their codes, and zbarimg
// reads a code off each popup. With TS_SHOT_DIR set the pictures are kept.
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
        id: pageComponent
        TSExportSettings {}
    }

    PopupFrame {
        id: frame
        width: 1300
        height: 1000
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

    GalleryCase {
        id: gallery
        name: "ExportGallery"

        function initTestCase() {
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("dark"))
        }

        function grab(item) {
            TestSupport.waitForFrame(item)
            return grabImage(item)
        }

        // A popup's picture once the tile's corner shows its colour: a loaded
        // machine renders the last frames of the opening later than the
        // items report it done, so the picture is grabbed again until then.
        function settledGrab(popup, index, colour) {
            const tile = findChild(popup.grid.itemAtIndex(index), "tile")
            const edge = tile.mapToItem(frame.content, 4, 4)
            let picture = null
            tryVerify(function () {
                picture = grab(frame.content)
                return near(picture, edge.x, edge.y, colour, 0.05)
            }, 90000, "the tile drawn")
            probe(picture, edge.x, edge.y, colour, 0.05)
            return picture
        }

        function test_1_page() {
            const page = createTemporaryObject(pageComponent, pageHolder)
            findChild(page, "nets").checked = false
            TestSupport.waitForFrame(page)
            const picture = grab(pageHolder)
            keep(picture, "export-page")
            const toFile = findChild(page, "toFile")
            const saveQR = findChild(page, "saveQR")
            const a = toFile.mapToItem(pageHolder, 15, toFile.height / 2)
            probe(picture, a.x, a.y, Colors.menuMouseHover, 0.05)
            const b = saveQR.mapToItem(pageHolder, saveQR.width - 15, saveQR.height / 2)
            probe(picture, b.x, b.y, Colors.menuMouseHover, 0.05)
            // The pair reads as one: "Generate QRs" starts under "Save to file".
            verify(saveQR.x < toFile.x + toFile.width, "the buttons do not join")
            verify(areaHas(picture, pageHolder, findChild(page, "question"), Colors.white, 0.2), "no question")
        }

        function openPopup(component, id, config, count) {
            frame.reset()
            frame.activate()
            TSApplication.printers = true
            const popup = frame.host.add(component, id)
            frame.made = [popup]
            Globals.popupGeneric(id, config)
            tryCompare(popup, "shownCount", 1, 90000)
            TSApplication.setMobileQrPages(count)
            TSApplication.mobileQrFinished(TSInfo.EC_NO_ERROR, count)
            // Loaded and past the fade-in.
            for (let i = 0; i < Math.min(count, 6); ++i) {
                tryCompare(findChild(popup.grid.itemAtIndex(i), "qrImage"), "status", Image.Ready, 90000)
                tryCompare(popup.grid.itemAtIndex(i), "opacity", 1, 90000)
            }
            // And every item above the tiles past its own fade (the popup's
            // opening among them), which a loaded machine draws later.
            const last = popup.grid.itemAtIndex(Math.min(count, 6) - 1)
            tryVerify(function () {
                for (let item = last; item && item !== frame.content; item = item.parent) {
                    if (item.opacity < 1)
                        return false
                }
                return true
            }, 90000, "faded in")
            TestSupport.waitForFrame(frame.content)
            return popup
        }

        function closePopup(popup) {
            popup.hide(null, true)
            tryVerify(function () { return !popup.visible && Globals.allowAnyTSButtons }, 90000)
            frame.clear()
            TSApplication.printers = false
        }

        // A tile's code, grabbed alone, read by zbarimg.
        function tileCodes(tile) {
            let grabbed = null
            verify(tile.grabToImage(function (result) { grabbed = result.image }))
            tryVerify(function () { return grabbed !== null }, 90000)
            return TestSupport.decodeQr(grabbed, "#ffffff", false)
        }

        function test_2_qrPopup() {
            const popup = openPopup(qrComponent, "exportSettingsQR", {query: {dataType: 31}}, 7)
            const picture = settledGrab(popup, 0, Colors.black)
            keep(picture, "export-qr")
            verify(findChild(popup, "printButton").visible)
            // OK with the keyboard, in its ring.
            tryVerify(function () { return frame.active }, 90000)
            const ok = findChild(popup, "okButton")
            ok.forceActiveFocus(Qt.TabFocusReason)
            tryVerify(function () { return findChild(ok, "focusRing").visible }, 90000)
            const withRing = grab(frame.content)
            keep(withRing, "export-qr-keyboard")
            verify(areaHas(withRing, frame.content, findChild(ok, "focusRing"), Colors.white, 0.1), "the ring")
            ok.focus = false
            const tile = findChild(popup.grid.itemAtIndex(0), "tile")
            compare(tileCodes(tile), ["mobile part 0"])
            closePopup(popup)
        }

        function test_3_mobilePopup() {
            const popup = openPopup(mobileComponent, "exportWalletsMobile", {query: ""}, 4)
            const picture = settledGrab(popup, 3, "white")
            keep(picture, "export-mobile")
            const tile = findChild(popup.grid.itemAtIndex(3), "tile")
            compare(tileCodes(tile), ["mobile part 3"])
            compare(findChild(popup.grid.itemAtIndex(3), "caption").text, "Part 4/4")
            closePopup(popup)
        }
    }
}
