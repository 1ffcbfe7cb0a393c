import QtQuick
import QtQuick.Window
import QtTest
import com.quennic.tessaro 1.0
import harness

// The preferences page at the settings screen's page size on the dark
// theme, as opened normally and in advanced/debug mode (the log rows in
// yellow at the end, the content then taller than the view with its scroll
// bar), and the WalletConnect liability notice over it, unticked and
// ticked. Probed for the separators, the combo boxes' ground, the yellow
// labels, the notice's panel and its WalletConnect picture. With TS_SHOT_DIR
// set the pictures are kept.
Item {
    id: top
    width: 200
    height: 100

    PopupFrame {
        id: frame
        width: 1100
        height: 1000
    }

    Component {
        id: pageComponent
        Rectangle {
            anchors.fill: parent
            color: Colors.sideMenuBG
            property alias page: page
            TSPreferences {
                id: page
            }
        }
    }

    // The smallest window a laptop gives, its content scaled as the main
    // window scales it, the page at the settings screen's page size.
    Window {
        id: small
        width: 1366
        height: 768
        visible: false
        color: Colors.bg

        WindowScaler {
            id: smallScaler
            ratio: Math.min(1, small.height / 900, small.width / 1920)

            Item {
                id: smallPage
                x: 400
                y: 100
                width: 1100
                height: 700
            }
        }
    }

    Component {
        id: noticeComponent
        PopupWalletConnectLiability {}
    }

    GalleryCase {
        name: "PreferencesGallery"

        property var screen: null
        property string logFolder: ""

        function initTestCase() {
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("dark"))
            frame.reset()
            frame.activate()
            logFolder = TestSupport.makeFolder("gallery/logs")
            TSFiatCurrencies.setRows([
                {type: 1, name: "US Dollar", shortName: "USD", symbol: "$", multiplier: Globals.one.number},
                {type: 2, name: "Euro", shortName: "EUR", symbol: "€", multiplier: Globals.one.number}
            ])
            TSSettings.writeSetting("AppSettings.Fiat", "EUR")
            TSSettings.writeSetting("AppSettings.theme", "dark")
            TSSettings.writeSetting("programSettings.bitcoinDisplayAddressType", 4)
            TSSettings.writeSetting("programSettings.inactivityTimeoutMinutes", "15.00")
            AppSettings.loadSettings()
            frame.host.load("confirm")
            frame.host.load("upload")
        }

        function cleanupTestCase() {
            parkMouse(frame.contentItem)
            if (screen)
                screen.destroy()
            Globals.showHiddenSettings = false
            TSApplication.writableLocation = ""
            frame.clear()
            frame.visible = false
        }

        function build() {
            if (screen)
                screen.destroy()
            screen = pageComponent.createObject(frame.host.screen)
            const fiatRow = findChild(screen.page, "fiatRow")
            tryVerify(function () { return fiatRow.y > 0 }, 90000)
            TSPassMan.bioAvailability(TSInfo.BA_Available)
            TestSupport.waitForFrame(frame.contentItem)
            return screen.page
        }

        function part(name) {
            const found = findChild(screen.page, name)
            verify(found, "no " + name)
            return found
        }

        function yOf(item) {
            return item.mapToItem(frame.contentItem, 0, 0).y
        }

        function xOf(item) {
            return item.mapToItem(frame.contentItem, 0, 0).x
        }

        function test_a_normal() {
            build()
            const image = grabImage(frame.contentItem)
            keep(image, "preferences-normal")
            const column = part("column")
            // The separator after the theme row spans the column.
            const separator = column.children[1]
            probe(image, xOf(separator) + 5, yOf(separator), Colors.graphLine, 0.05)
            probe(image, xOf(separator) + separator.width - 5, yOf(separator), Colors.graphLine, 0.05)
            // The combo's ground, left of its text.
            const combo = part("fiatCombo")
            probe(image, xOf(combo) + 5, yOf(combo) + combo.height / 2, Colors.inputBG, 0.05)
            // Between rows: the page's ground.
            probe(image, xOf(column) + column.width / 2, yOf(separator) + 5, Colors.sideMenuBG, 0.05)
            // The page ends with the inactivity row's separator: the page's
            // ground below it.
            const end = part("inactivityRow")
            const below = yOf(end) + end.height + 20
            for (const at of [0.1, 0.3, 0.5])
                probe(image, xOf(column) + column.width * at, below, Colors.sideMenuBG, 0.05)
            // The theme in use by its name, as the list names it.
            compare(findChild(part("themeCombo"), "displayText").text, "Dark Mode")
        }

        // The first row's drop-down reached by Tab: its ring whole, its
        // top edge inside the page's clip.
        function test_a_firstRowFocused() {
            build()
            const combo = part("themeCombo")
            combo.forceActiveFocus(Qt.TabFocusReason)
            const ring = findChild(combo, "focusRing")
            tryVerify(function () { return ring.visible }, 90000)
            TestSupport.waitForFrame(frame.contentItem)
            const image = grabImage(frame.contentItem)
            keep(image, "preferences-first-row-focused")
            const topLeft = ring.mapToItem(frame.contentItem, 0, 0)
            probe(image, topLeft.x + ring.width / 2, topLeft.y + 1, Colors.white, 0.1)
            combo.focus = false
        }

        function test_b_advanced() {
            Globals.showHiddenSettings = true
            TSApplication.writableLocation = TestSupport.fileUrl(logFolder)
            TSApplication.logLevelAnswer = TSInfo.DL_Extended
            build()
            keep(grabImage(frame.contentItem), "preferences-advanced-top")
            const last = part("subLlog")
            screen.page.scrollToY(part("column").implicitHeight - part("scrollView").height)
            TestSupport.waitForFrame(frame.contentItem)
            const image = grabImage(frame.contentItem)
            keep(image, "preferences-advanced-end")
            // The four log rows are drawn with yellow labels.
            for (const name of ["debugLevelRow", "selectFolderRow", "openFolderRow", "subLlog"]) {
                const label = part(name).children[0]
                verify(areaHas(image, frame.contentItem, label, Colors.yellow, 0.08), "no yellow label in " + name)
            }
            // The scroll bar stands in the strip the content leaves.
            compare(part("column").width, screen.page.width - 20)
            TSApplication.logLevelAnswer = TSInfo.DL_Error
            Globals.showHiddenSettings = false
        }

        function test_c_notice() {
            build()
            const notice = frame.host.add(noticeComponent, "walletConnectLiability")
            frame.made = frame.made.concat([notice])
            Globals.popupGeneric("walletConnectLiability", {closable: true, contextualHelpUrl: MakerConfig.walletConnectPage})
            tryCompare(notice, "visible", true, 90000)
            tryCompare(notice, "opacity", 1, 90000)
            wait(300)
            TestSupport.waitForFrame(frame.contentItem)
            let image = grabImage(frame.contentItem)
            keep(image, "preferences-notice")
            const panel = findChild(notice, "bgWhiteRect")
            probe(image, xOf(panel) + 10, yOf(panel) + panel.height / 2, Colors.popup, 0.05)
            const picture = findChild(findChild(notice, "popupTitle"), "image")
            tryCompare(picture, "status", Image.Ready, 90000)
            verify(areaHas(image, frame.contentItem, picture, "#3b8ff6", 0.08), "no WalletConnect picture")
            // The notice's text in its low-key grey.
            verify(areaHas(image, frame.contentItem, findChild(notice, "disclamer"), Colors.textlowkey, 0.1),
                   "no notice text")
            // Ticked: the switch on.
            findChild(notice, "ck").checked = true
            // The switch slides over.
            wait(300)
            TestSupport.waitForFrame(frame.contentItem)
            image = grabImage(frame.contentItem)
            keep(image, "preferences-notice-ticked")
            verify(!findChild(notice, "connectButton").btnDisabled)
            notice.hide()
            tryCompare(notice, "visible", false, 90000)
        }

        // At 1366 x 768 the page is scaled to 0.71 with the window: the
        // sliders' ends and values are whole and read as written, the slider
        // between them still long enough to drag, and stand out from the
        // slider's field in every built-in theme (10 pixels were drawn 7
        // high, the ends in a grey at 3.8 to 1 on the dark field).
        function test_d_smallWindow() {
            // The software renderer, which the program does not draw with,
            // scales text its own way; the run on a display reads what users
            // see.
            if (GraphicsInfo.api === GraphicsInfo.Software)
                skip("the software renderer scales text its own way")
            Globals.showHiddenSettings = true
            small.visible = true
            if (screen)
                screen.destroy()
            screen = pageComponent.createObject(smallPage)
            tryVerify(function () { return findChild(screen.page, "fiatRow").y > 0 }, 90000)
            const names = ["slidepixelScale", "sliderConfirmations", "sliderFeeRatio", "sliderInactivity"]
            part(names[0])
            screen.page.scrollToY(Math.round(part("sliderFeeRatio").mapToItem(part("column"), 0, 0).y - 300))
            TestSupport.waitForFrame(small.contentItem)
            const image = grabImage(small.contentItem)
            keep(image, "preferences-sliders-1366")
            const read = []
            for (const name of names) {
                const slider = part(name)
                const texts = ["lowLabel", "highLabel", "valueText"].map(function (n) { return findChild(slider, n) })
                for (const text of texts) {
                    compare(text.font.pixelSize, 13, name + " " + text.objectName)
                    const right = text.mapToItem(slider, text.width, 0).x
                    verify(text.mapToItem(slider, 0, 0).x >= 0 && right <= slider.width, name + " " + text.text + " inside")
                }
                verify(findChild(slider, "slider").width >= 60, name + ": the slider " + findChild(slider, "slider").width)
                // Read where the page's view shows it.
                const view = part("scrollView")
                const top = slider.mapToItem(view, 0, 0).y
                if (top < 0 || top + slider.height > view.height || name === "slidepixelScale")
                    continue
                read.push(name)
                // The value a user reads; the reader takes the lone "0" of
                // an end such as "0.75" for nothing, and the zoom's "Zoom:
                // 1.00", whose point shows, for "Zcom:100"; its letters,
                // digits and points, since it takes a colon for nothing.
                const shown = findChild(slider, "valueText")
                compare(readText(image, small.contentItem, shown, "0123456789.,abcdefghijklmnopqrstuvwxyzACMZ")
                        .map(function (l) { return l.replace(/[^A-Za-z0-9.,]/g, "") }),
                        [shown.text.replace(/[^A-Za-z0-9.,]/g, "")], name)
            }
            compare(read, ["sliderConfirmations", "sliderFeeRatio", "sliderInactivity"])
            const slider = part(names[2])
            for (const theme of ["dark", "light", "classic"]) {
                verify(TSThemes.selectKey(theme))
                for (const n of ["lowLabel", "highLabel", "valueText"]) {
                    const ratio = contrast(findChild(slider, n).color, slider.color)
                    verify(ratio >= 4.5, theme + ": " + n + " " + ratio.toFixed(2) + " to 1")
                }
                TestSupport.waitForFrame(small.contentItem)
                keep(grabImage(small.contentItem), "preferences-sliders-1366-" + theme)
            }
            verify(TSThemes.selectKey("dark"))
            screen.destroy()
            screen = null
            small.visible = false
            Globals.showHiddenSettings = false
        }
    }
}
