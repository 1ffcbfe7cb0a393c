import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness
import "../browsedetails"

// A gallery of the browse screens' details popups on the dark theme: an
// active, a retiring and a retired stake pool, a DRep with its picture from
// a local picture server, and an NFT with its picture. Probed for the title
// colours, the retiring date, the picture's own colours and the Send
// button; with TS_SHOT_DIR set the pictures are kept.
Item {
    id: top
    width: 200
    height: 100

    BrowseDetailsHost {
        id: host
        delayMs: 250
        keepPopups: false
    }

    GalleryCase {
        id: gallery
        name: "BrowseDetailsGallery"

        property string pictureUrl: ""
        readonly property color disc: "#1fb5a8"
        readonly property color ring: "#f28c28"

        // The picture server ends by itself if the page never gets to stop it.
        function startPictureServer() {
            const portFile = TestSupport.scratchFile("picture-port")
            const script = Qt.resolvedUrl("../data/picture_server.py").toString().replace(/^file:\/\//, "")
            const started = TestSupport.run("sh", ["-c", "python3 '" + script + "' '" + portFile
                                                   + "' 120 > /dev/null 2>&1 &"])
            compare(started.exitCode, 0)
            tryVerify(function () { return TestSupport.fileBytes(portFile) !== "" }, 90000)
            pictureUrl = "http://127.0.0.1:" + TestSupport.fileBytes(portFile).trim() + "/picture.png"
        }

        function stopPictureServer() {
            if (pictureUrl === "")
                return
            const request = new XMLHttpRequest()
            request.open("GET", pictureUrl.replace("/picture.png", "/quit"))
            request.send()
        }

        function initTestCase() {
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("dark"))
            AppSettings.animationSpeedMultiplier = 0
            host.frame.activate()
            startPictureServer()
        }

        function init() {
            host.setUp()
        }

        function cleanup() {
            parkMouse(host.frame.contentItem)
            host.hideAll()
            tryVerify(function () { return host.settled() }, 90000)
            host.tearDown()
            tryVerify(function () { return !Globals.popupActive }, 90000)
        }

        function cleanupTestCase() {
            stopPictureServer()
            AppSettings.animationSpeedMultiplier = 1
            host.frame.visible = false
        }

        function grabShown(popup, name) {
            tryCompare(popup, "shownCount", 1, 90000)
            tryCompare(popup, "opacity", 1, 90000)
            wait(300)
            TestSupport.waitForFrame(host.frame.contentItem)
            const image = grabImage(host.frame.contentItem)
            keep(image, name)
            const corner = popup.contentRect.mapToItem(host.frame.contentItem, 30, 30)
            probe(image, corner.x, corner.y, Colors.popup)
            return image
        }

        function pool(values, name, colour) {
            Globals.popupGeneric("stakePoolDetails", {query: host.poolQuery(values)})
            const image = grabShown(host.pool, name)
            const title = findChild(host.pool, "title")
            verify(areaHas(image, host.frame.contentItem, title, colour, 0.1), "the title in its status colour")
            return image
        }

        // A stop with the keyboard in its ring, kept as a picture.
        function keyboardShot(popup, stop, name, ringName) {
            host.frame.requestActivate()
            tryVerify(function () { return host.frame.active }, 90000)
            stop.forceActiveFocus(Qt.TabFocusReason)
            const ring = findChild(ringName ? popup : stop, ringName || "focusRing")
            tryVerify(function () { return ring.visible }, 90000)
            wait(300)
            TestSupport.waitForFrame(host.frame.contentItem)
            const image = grabImage(host.frame.contentItem)
            keep(image, name)
            verify(areaHas(image, host.frame.contentItem, ring, Colors.white, 0.1), "the ring")
            stop.focus = false
        }

        function test_a_activePool() {
            const image = pool({}, "browsedetails-pool-active", Colors.highlightText)
            verify(!findChild(host.pool, "retDate").visible)
            verify(areaHas(image, host.frame.contentItem, findChild(host.pool, "delegateButton"), Colors.menuMouseHover,
                           0.1), "Delegate in the accent colour")
            // The pool's ID with the keyboard, its copy offered above it.
            keyboardShot(host.pool, findChild(host.pool, "copyText"), "browsedetails-pool-keyboard")
        }

        function test_b_retiringPool() {
            const image = pool({retirementAnnounced: 470, retirementEffective: 481,
                                retirementAnnouncedTime: new Date(2026, 10, 2, 9, 30),
                                retirementEffectiveTime: new Date(2026, 11, 28, 21, 45)},
                               "browsedetails-pool-retiring", Colors.yellow)
            const date = findChild(host.pool, "retDate")
            verify(date.visible)
            verify(areaHas(image, host.frame.contentItem, date, Colors.white, 0.1), "the retiring date")
        }

        function test_c_retiredPool() {
            pool({retirementAnnounced: 300, retirementEffective: 470, walletID: "stake1" + "u".repeat(40),
                  delegate: false, stakeReward: host.amount("2500000"), nextDelegatedPoolID: "pool1next"},
                 "browsedetails-pool-retired", Colors.red)
            verify(findChild(host.pool, "walletTab").visible)
        }

        function test_d_drepWithPicture() {
            Globals.popupGeneric("dReps", {query: host.drepQuery({imageUrl: gallery.pictureUrl,
                                                                  objectives: "Open books and plain answers."})})
            const picture = findChild(host.dreps, "imageField")
            tryCompare(findChild(picture, "inner"), "status", Image.Ready, 90000)
            const image = grabShown(host.dreps, "browsedetails-drep")
            verify(areaHas(image, host.frame.contentItem, picture, gallery.disc, 0.1), "the picture's disc")
            verify(areaHas(image, host.frame.contentItem, picture, gallery.ring, 0.1), "the picture's ring")
        }

        function test_e_nft() {
            TSNFTs.setRows([host.nftRow({itemImageUrl: gallery.pictureUrl,
                                         itemDescription: "A harbour cat, watching the boats come in."})])
            Globals.popupGeneric("nft", {query: {categoryHash: "1f", categoryShow: false}})
            const picture = findChild(host.nft, "imageField")
            tryCompare(findChild(picture, "inner"), "status", Image.Ready, 90000)
            tryVerify(function () { return host.nft.readyToSend }, 90000)
            const image = grabShown(host.nft, "browsedetails-nft")
            verify(areaHas(image, host.frame.contentItem, picture, gallery.disc, 0.1), "the NFT picture")
            const send = findChild(findChild(host.nft, "okButton"), "actionButton")
            verify(areaHas(image, host.frame.contentItem, send, Colors.menuMouseHover, 0.1), "Send usable")
            // The id with the keyboard, selected, and the project's link.
            keyboardShot(host.nft, findChild(host.nft, "tokenIdField"), "browsedetails-nft-keyboard-id", "idRing")
            keyboardShot(host.nft, findChild(host.nft, "projectClick"), "browsedetails-nft-keyboard-link", "linkRing")
        }

        // At 1366 x 768 the popup is scaled to 0.71 with the window: the
        // line naming who provided the details reads as written and stands
        // out from the card in every built-in theme (10 pixels were drawn 7
        // high, in the scroll bar's ground at 1.2 to 1 on the card).
        function test_f_nftSmallWindow() {
            // The software renderer, which the program does not draw with,
            // scales text its own way; the run on a display reads what users
            // see.
            if (GraphicsInfo.api === GraphicsInfo.Software)
                skip("the software renderer scales text its own way")
            host.frame.width = 1366
            host.frame.height = 768
            host.frame.host.scaler.scale = Math.min(1, 768 / 900, 1366 / 1920)
            TSNFTs.setRows([host.nftRow({itemSourceInfo: "Etherscan"})])
            Globals.popupGeneric("nft", {query: {categoryHash: "1f", categoryShow: false}})
            tryVerify(function () { return host.nft.readyToSend }, 90000)
            const image = grabShown(host.nft, "browsedetails-nft-1366")
            const line = findChild(host.nft, "providedBy")
            compare(line.text, "Details provided by Etherscan")
            compare(line.font.pixelSize, 12)
            compare(readText(image, host.frame.contentItem, line, "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"),
                    ["DetailsprovidedbyEtherscan"])
            for (const theme of ["dark", "light", "classic"]) {
                verify(TSThemes.selectKey(theme))
                const ratio = contrast(line.color, Colors.popup)
                verify(ratio >= 4.5, theme + ": " + ratio.toFixed(2) + " to 1")
                TestSupport.waitForFrame(host.frame.contentItem)
                keep(grabImage(host.frame.contentItem), "browsedetails-nft-1366-" + theme)
            }
            verify(TSThemes.selectKey("dark"))
            host.frame.host.scaler.scale = 1
            host.frame.width = 1300
            host.frame.height = 1000
        }
    }
}
