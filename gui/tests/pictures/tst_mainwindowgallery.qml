import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness
import "../transactions"

// A gallery of the unlocked screen on the dark theme, in the root scaler of
// the main window: at the design size 1920 x 900 with the
// portfolio, then the wallets view with both panels open and both closed,
// then in a window of 1280 x 900 (two thirds, a logical 1920 x 1350), and
// the side menu at the text zoom 1.5 in the design size. With
// TS_SHOT_DIR set the pictures are kept.
Item {
    id: root
    width: 1920
    height: 900

    HistoryRows {
        id: fixture
    }

    PopupHost {
        id: popupHost
    }

    Item {
        id: fakeRoot
        width: root.width
        height: root.height
        clip: true

        WindowScaler {
            id: scaler
            ratio: Math.min(1, fakeRoot.height / 900, fakeRoot.width / 1920)

            UnlockedScreen {
                id: screen
                width: parent.width
                height: parent.height
            }
        }
    }

    GalleryCase {
        name: "MainWindowGallery"

        function initTestCase() {
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("dark"))
            popupHost.loadAll()
            TSSettings.removeSetting("AppSettings.extendLeftMenu")
            TSCurrencies.setRows(fixture.currencies())
            Globals.isLocaked = false
            screen.visible = true
            Globals.switchView("portfolio")
            parkMouse(root)
        }

        function cleanupTestCase() {
            Globals.switchView("none")
            Globals.switchView = function () {}
            Globals.activeView = ""
            TSCurrencies.setRows([])
        }

        function settle() {
            wait(200)
            tryVerify(function () { return screen.allowedWidth > 0 }, 90000)
        }

        function test_1_portfolioOpen() {
            settle()
            const image = grabImage(root)
            keep(image, "mainwindow-portfolio-open")
            // The navigation panel on the panel colour, the page around it.
            probe(image, 120, 300, Colors.sideMenuBG)
            probe(image, 1900, 890, Colors.bg)
            verify(!findChild(screen, "rightSideWindow").visible)
        }

        function test_2_walletsOpen() {
            fixture.select(TSInfo.WT_bitCoin)
            Globals.switchView("wallets")
            tryCompare(findChild(screen, "rightSideWindow"), "width", 328, 90000)
            settle()
            const image = grabImage(root)
            keep(image, "mainwindow-wallets-open")
            probe(image, 120, 300, Colors.sideMenuBG)
            probe(image, 1920 - 150, 400, Colors.sideMenuBG)
        }

        function test_3_walletsClosed() {
            screen.expanded = false
            screen.expandedRight = false
            tryCompare(findChild(screen, "leftSideWindow"), "width", 90, 90000)
            tryCompare(findChild(screen, "rightSideWindow"), "width", 89, 90000)
            settle()
            const image = grabImage(root)
            keep(image, "mainwindow-wallets-closed")
            probe(image, 40, 300, Colors.sideMenuBG)
            probe(image, 1920 - 40, 400, Colors.sideMenuBG)
            probe(image, 1920 - 150, 400, Colors.bg)
        }

        function test_4_smallWindow() {
            screen.expanded = true
            screen.expandedRight = true
            // The panels open with an animation, which a loaded machine
            // may not have ended within the settling time.
            tryCompare(findChild(screen, "leftSideWindow"), "width", 240, 90000)
            tryCompare(findChild(screen, "rightSideWindow"), "width", 328, 90000)
            fakeRoot.width = 1280
            fuzzyCompare(scaler.ratio, 2 / 3, 1e-9)
            compare(scaler.height, 1350)
            settle()
            const image = grabImage(fakeRoot)
            keep(image, "mainwindow-1280")
            compare(image.width, 1280)
            // The panel, scaled to two thirds: 240 wide less the 10 outside
            // the screen, about 153 pixels here.
            probe(image, 80, 300, Colors.sideMenuBG)
            probe(image, 1280 - 60, 300, Colors.sideMenuBG)
            fakeRoot.width = 1920
        }

        // The largest text zoom in the design's lowest screen: the views
        // and flows scroll above the status entries, "Export to mobile"
        // clear of "Backed up".
        function test_5_zoomedPanel() {
            Globals.switchView("portfolio")
            Globals.pixelScaleFactor = 1.5
            const panel = findChild(screen, "leftSideWindow")
            tryCompare(panel, "width", 360, 90000)
            settle()
            const image = grabImage(root)
            keep(image, "mainwindow-zoom-1.5")
            const status = findChild(screen, "backupStatus")
            const view = findChild(screen, "upperView")
            const gap = panel.mapToItem(root, 0, (view.y + view.height + status.mapToItem(panel, 0, 0).y) / 2)
            // Between the two columns, right of the icons: the panel's colour.
            probe(image, 120, Math.round(gap.y), Colors.sideMenuBG)
            Globals.pixelScaleFactor = 1
        }
    }
}
