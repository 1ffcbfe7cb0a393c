import QtQuick
import QtQuick.Window
import QtTest
import com.quennic.tessaro 1.0
import harness

// A gallery of the top of the unlocked window on the dark theme: the header
// at 1920 and at 1280 wide, the narrower one with its drawer of the
// currencies the row cannot hold open, Bitcoin selected; the news carousel;
// the view-only marking; and, in a window of its own, the first-connection
// tutorial's welcome note. With TS_SHOT_DIR set the pictures are kept.
Item {
    id: root
    width: 1920
    height: 1000

    readonly property string picture: "qrc:/Common/Images/imagePlaceholder.png"
    readonly property var tickers: ["btc", "eth", "ada", "sol", "xrp", "dot", "ltc", "doge", "trx", "xlm",
        "avax", "bch", "bnb", "dash", "eos", "ksm", "omg", "grs", "vib", "cnd", "salt", "ht", "zrx", "poly"]

    Rectangle {
        anchors.fill: parent
        color: Colors.portfolioBG
    }

    TSValue {
        id: coin
        stringMultiplied: "100000000"
    }

    Loader {
        id: wide
        y: 0
        width: 1920
        active: false
        sourceComponent: Header { color: Colors.sideMenuBG }
    }

    Loader {
        id: narrow
        y: 140
        width: 1280
        active: false
        sourceComponent: Header { color: Colors.sideMenuBG }
    }

    Item {
        id: bannerPlace
        x: 1320; y: 140
        width: 560
        height: 200
        Banner {
            id: banner
            x: 0
            y: 0
        }
    }

    // The view-only marking over the lower right of the page.
    Grid {
        id: marking
        x: 1320; y: 400
        columns: 1
        visible: Globals.isViewOnlyMode
        Watermark {}
        Watermark {}
    }

    // The smallest window a laptop gives, its content scaled as the main
    // window scales it, the bar holding the names the currencies have.
    Window {
        id: small
        width: 1366
        height: 768
        visible: false
        color: Colors.bg

        WindowScaler {
            id: smallScaler
            ratio: Math.min(1, small.height / 900, small.width / 1920)

            Loader {
                id: smallHeader
                width: parent.width
                active: false
                sourceComponent: Header { color: Colors.sideMenuBG }
            }
        }
    }

    PopupFrame {
        id: frame
        width: 1000
        height: 640
        visible: false
    }

    Component {
        id: alertComponent
        PopupAlertGeneric {}
    }

    Component {
        id: tutorialComponent
        TutorialManager {}
    }

    GalleryCase {
        name: "HeaderGallery"

        function rows() {
            const out = []
            const base = new Date(2026, 0, 1, 12, 0, 0)
            for (let i = 0; i < root.tickers.length; ++i) {
                const ticker = root.tickers[i]
                out.push({type: 100 + i, name: ticker.toUpperCase() + " coin", shortName: ticker.toUpperCase(),
                          customType: TSInfo.CCT_None, parentType: 100 + i,
                          fontTicker: ticker === "zrx" ? "zrx_token" : ticker,
                          lastUsed: new Date(base.getTime() - i * 60000), used: true, isEnabled: true,
                          multiplier: coin.number})
            }
            return out
        }

        function initTestCase() {
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("dark"))
            AppSettings.animationSpeedMultiplier = 0
            Globals.switchView = function () {}
            Globals.activeView = "wallets"
            TSCurrencies.setRows(rows())
            Globals.selectedWalletType = 100
            wide.active = true
            narrow.active = true
            TSBanners.refresh()
            TSBanners.deliver(true, "gallery-block", [
                {name: "B0", description: "Staking is here", link: "https://e.test/0", picture: root.picture},
                {name: "B1", description: "New tokens", link: "https://e.test/1", picture: root.picture},
                {name: "B2", description: "Update", link: "https://e.test/2", picture: root.picture}])
            Globals.isViewOnlyMode = true
        }

        function cleanupTestCase() {
            parkMouse(root)
            Globals.isViewOnlyMode = false
            Globals.selectedWalletType = -1
            wide.active = false
            narrow.active = false
            TSCurrencies.setRows([])
            AppSettings.animationSpeedMultiplier = 1
            frame.clear()
        }

        function tile(header, type) {
            return findChild(findChild(header, "cryptoIcons"), "tile " + type)
        }

        function test_a_header() {
            tryVerify(() => tile(wide.item, 100) !== null && tile(narrow.item, 100) !== null, 90000)
            // The narrow header's drawer holds the currencies its row cannot.
            const button = findChild(narrow.item, "moreButton")
            verify(button.visible, "no drawer button on the 1280 header")
            verify(!findChild(wide.item, "moreButton").visible || wide.item.maxCount < root.tickers.length)
            click(button)
            tryCompare(findChild(button, "curPopup"), "opened", true, 90000)
            tryCompare(findChild(button, "drawer"), "height", 500, 90000)
            const img = findChild(banner, "pages").itemAt(0)
            tryCompare(findChild(img, "img"), "status", Image.Ready, 90000)
            TestSupport.waitForFrame(root)
            const image = grabImage(root)
            keep(image, "header-gallery")

            // The selection bar under the selected tile, in both headers.
            for (const header of [wide.item, narrow.item]) {
                const bar = findChild(tile(header, 100), "bottomSpacer")
                compare(bar.height, 2)
                const p = bar.mapToItem(root, bar.width / 2, 1)
                probe(image, p.x, p.y, Colors.menuTextWhite, 0.05)
            }
            // The banner's rounded corners let the page through; the mask
            // draws only with OpenGL (tst_qml_xvfb).
            if (GraphicsInfo.api === GraphicsInfo.Software)
                skip("the banner's mask draws only with OpenGL")
            const pic = findChild(img, "img")
            const corner = pic.mapToItem(root, 1, 1)
            probe(image, corner.x, corner.y, Colors.portfolioBG, 0.05)
        }

        // At 1366 x 768 the bar is scaled to 0.71 with the window: the
        // currencies' names under their icons are whole and read as
        // written, selected or not, and stand out from the bar in every
        // built-in theme (10 pixels were drawn 7 high, in a grey at 3.4 to
        // 1 on the dark bar).
        function test_c_smallWindow() {
            // The software renderer, which the program does not draw with,
            // scales text its own way; the run on a display reads what users
            // see.
            if (GraphicsInfo.api === GraphicsInfo.Software)
                skip("the software renderer scales text its own way")
            const names = ["Bitcoin", "Ethereum", "Cardano", "Polkadot", "Dogecoin", "Litecoin", "Avalanche"]
            TSCurrencies.setRows(rows().slice(0, names.length).map(function (row, i) {
                row.name = names[i]
                return row
            }))
            Globals.selectedWalletType = 101
            parkMouse(root)
            small.visible = true
            smallHeader.active = true
            tryVerify(function () {
                for (let i = 0; i < names.length; ++i) {
                    if (!tile(smallHeader.item, 100 + i))
                        return false
                }
                return true
            }, 90000)
            TestSupport.waitForFrame(small.contentItem)
            const image = grabImage(small.contentItem)
            keep(image, "header-1366")
            for (let i = 0; i < names.length; ++i) {
                const label = findChild(tile(smallHeader.item, 100 + i), "nameOfCurrency")
                compare(label.font.pixelSize, 12, names[i])
                verify(!label.truncated, names[i] + " whole")
                compare(readText(image, small.contentItem, label, "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"),
                        [names[i]])
            }
            const label = findChild(tile(smallHeader.item, 100), "nameOfCurrency")
            for (const theme of ["dark", "light", "classic"]) {
                verify(TSThemes.selectKey(theme))
                const ratio = contrast(label.color, smallHeader.item.color)
                verify(ratio >= 4.5, theme + ": " + ratio.toFixed(2) + " to 1")
                TestSupport.waitForFrame(small.contentItem)
                keep(grabImage(small.contentItem), "header-1366-" + theme)
            }
            verify(TSThemes.selectKey("dark"))
            smallHeader.active = false
            small.visible = false
            TSCurrencies.setRows(rows())
            Globals.selectedWalletType = 100
        }

        function test_b_welcomeNote() {
            frame.visible = true
            frame.reset()
            frame.activate()
            const alert = frame.host.add(alertComponent, "alert")
            frame.made = [alert]
            TSDevices.setIdentity(3, 123456)
            const tutorial = tutorialComponent.createObject(frame.content)
            frame.made = frame.made.concat([tutorial])
            tutorial.showTutorial(3)
            tryCompare(alert, "visible", true, 90000)
            tryCompare(Globals, "allowAnyTSButtons", true, 90000)
            TestSupport.waitForFrame(frame.contentItem)
            keep(grabImage(frame.contentItem), "header-gallery-welcome")
            alert.hide()
            tryCompare(alert, "visible", false, 90000)
            TSDevices.setIdentity(3, -1)
            frame.visible = false
        }
    }
}
