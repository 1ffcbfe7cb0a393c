import QtQuick
import QtQuick.Window
import QtTest
import com.quennic.tessaro 1.0
import harness

// The receive popup on the dark theme: a Bitcoin wallet with its type box
// and its list of names open, a Cardano wallet at its Shelley address, the
// bounty wallet with its warning, and the printable sheet as it is captured
// for printing and saving (shown at a quarter of its size). The probes look
// at the margin around each QR code (white, on screen as on the sheet, the
// popup's panel beyond the screen's) and at a finder pattern's corner module. With TS_SHOT_DIR set
// the pictures are kept.
Item {
    id: top
    width: 200
    height: 100

    readonly property bool effects: GraphicsInfo.api !== GraphicsInfo.Software

    PopupFrame {
        id: frame
        width: 1000
        height: 900
    }

    Component {
        id: receiveComponent
        PopupReceive {
            property int fullyShownCount: 0
            onFullyShown: ++fullyShownCount
        }
    }

    Window {
        id: sheetWindow
        width: 560
        height: 900
        visible: true
        color: "#808080"

        Image {
            id: sheetPicture
            x: 5
            y: 5
            width: sourceSize.width / 4
            height: sourceSize.height / 4
            cache: false
            smooth: true
        }
    }

    GalleryCase {
        id: gallery
        name: "ReceiveGallery"

        property var receive: null
        readonly property string btc1: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH"

        function form(address, type) {
            return {address: address, type: type}
        }

        function currencyRow(type, name, ticker) {
            return {type: type, name: name, shortName: ticker, parentType: type, multiplier: Globals.one.number,
                    fontTicker: ticker}
        }

        function initTestCase() {
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("dark"))
            frame.reset()
            frame.activate()
            receive = frame.host.add(receiveComponent, "receive")
            frame.made = [receive]
            TSCurrencies.setRows([currencyRow(TSInfo.WT_bitCoin, "Bitcoin", "BTC"),
                                  currencyRow(TSInfo.WT_cardano, "Cardano", "ADA")])
            const names = [{provider: "ENS", name: "savings.eth"}, {provider: "Unstoppable", name: "savings.crypto"},
                           {provider: "ENS", name: "a-rather-long-name-for-savings-of-mine.eth"},
                           {provider: "SNS", name: "savings.sol"}, {provider: "UD", name: "savings.nft"}]
            TSWallets.setRows([
                {walletType: TSInfo.WT_bitCoin, publicAddress: btc1, userData: "Savings", domainNames: names,
                 allAddressesRole: [form(btc1, TSInfo.AT_PKH)]},
                {walletType: TSInfo.WT_cardano, publicAddress: "ada-key", userData: "Stake", domainNames: [],
                 allAddressesRole: []}
            ])
            AppSettings.addressDomainLookup = true
        }

        function cleanupTestCase() {
            parkMouse(frame.contentItem)
            frame.clear()
            frame.visible = false
            sheetWindow.visible = false
        }

        function part(name) {
            const found = findChild(receive, name)
            verify(found, "no " + name)
            return found
        }

        function open(type, forms) {
            if (receive.state === "Shown") {
                receive.hide(null, true)
                tryVerify(function () { return !receive.visible && !Globals.popupActive }, 90000)
            }
            Globals.selectWallet(type, true, true)
            const count = receive.fullyShownCount
            Globals.popupGeneric("receive", {query: {originalAddress: forms[0].address, allAddresses: forms}})
            tryCompare(receive, "fullyShownCount", count + 1, 90000)
            tryCompare(part("qrcode"), "status", Image.Ready, 90000)
        }

        // Taken once the code is drawn: the image loads on its own thread.
        function shot(name) {
            const qr = part("qrcode")
            const at = qr.mapToItem(frame.contentItem, 0, 0)
            let image = null
            TestSupport.waitForFrame(frame.contentItem)
            let drawn = false
            // Drawn once the image's thread has delivered it, however long
            // that takes; the software back end, skipped below, may never.
            const until = Date.now() + (effects ? 90000 : 2000)
            for (let tries = 0; !drawn && (tries === 0 || Date.now() < until); ++tries) {
                if (tries > 0)
                    wait(50)
                image = grabImage(frame.contentItem)
                drawn = near(image, at.x + 2, at.y + 2, "#000000")
            }
            keep(image, name)
            // The software back end does not always draw the popup's layer
            // anew for a grab; the pictures to look at come from OpenGL.
            if (!effects)
                skip("the popup's layer is probed with OpenGL only")
            verify(drawn, "the code is drawn")
            return image
        }

        // Black ink at the code's top-left corner module, its white quiet
        // zone around it, the panel's colour outside that.
        function probeScreenCode(image) {
            const qr = part("qrcode")
            const at = qr.mapToItem(frame.contentItem, 0, 0)
            const ground = part("qrPlate").mapToItem(frame.contentItem, 0, 0)
            const quiet = at.x - ground.x
            verify(quiet >= 4 * qr.width / qr.sourceSize.width, "a quiet zone of " + quiet + " pixels")
            probe(image, at.x - quiet / 2, at.y + qr.height / 2, "#ffffff")
            probe(image, at.x + qr.width / 2, at.y - quiet / 2, "#ffffff")
            probe(image, at.x + qr.width + quiet / 2, at.y + qr.height / 2, "#ffffff")
            probe(image, ground.x - 6, at.y + qr.height / 2, Colors.popup)
            probe(image, at.x + qr.width / 2, ground.y - 6, Colors.popup)
            probe(image, at.x + 2, at.y + 2, "#000000")
        }

        function test_1_bitcoinWithTypesAndNames() {
            open(TSInfo.WT_bitCoin, [form(btc1, TSInfo.AT_PKH),
                                     form("3J98t1WpEZ73CNmQviecrnyiWrnqRhWNLy", TSInfo.AT_PSH),
                                     form("bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq", TSInfo.AT_P2WPKH)])
            click(part("domainNameTitle"))
            tryCompare(part("sv"), "height", 100, 90000)
            verify(part("currencyList").visible)
            const image = shot("receive-bitcoin")
            probeScreenCode(image)
        }

        function test_2_cardano() {
            open(TSInfo.WT_cardano, [form("Ae2tdPwUPEZ4YjgvykNpoFeYUxoyhNj2kg8KfKWN2FizsSpLUPv68MpTVDo", TSInfo.AT_CardanoByron),
                                     form("addr1q9d6sgc9rrlswjsxzl2f4qazhz38jeeqkzj6x0jrfu3m56tgsu2ta2q8uqt6z6w9lhgqxhh5ay7a7a8x6fq2x7s2ykgqm7jgxa", TSInfo.AT_CardanoShelley)])
            tryVerify(function () { return receive.queryAddressFormatted.indexOf("addr1") === 0 }, 90000)
            tryCompare(part("qrcode"), "status", Image.Ready, 90000)
            probeScreenCode(shot("receive-cardano"))
        }

        function test_3_bounty() {
            open(TSInfo.WT_bitCoin, [form(MakerConfig.bountyWalletAddresses[0], TSInfo.AT_PKH)])
            verify(part("verifyButton").btnDisabled)
            probeScreenCode(shot("receive-bounty"))
        }

        function test_4_sheet() {
            open(TSInfo.WT_bitCoin, [form(btc1, TSInfo.AT_PKH),
                                     form("bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq", TSInfo.AT_P2WPKH)])
            tryCompare(part("sheet").qrImage, "status", Image.Ready, 90000)
            const folder = TestSupport.run("mktemp", ["-d"]).output.trim()
            const file = folder + "/sheet.png"
            let saved = false
            receive.screenshot(function (result) { saved = result.saveToFile(file) })
            tryVerify(function () { return saved }, 90000)
            sheetPicture.source = "file://" + file
            tryCompare(sheetPicture, "status", Image.Ready, 90000)
            compare(sheetPicture.sourceSize.width, 2190)
            TestSupport.waitForFrame(sheetWindow.contentItem)
            const image = grabImage(sheetWindow.contentItem)
            keep(image, "receive-sheet")
            const qr = part("sheet").qrImage
            const x = 5 + qr.x / 4
            const y = 5 + qr.y / 4
            // White around the code, black in its first finder's corner.
            probe(image, x - 6, y + qr.height / 8, "#ffffff")
            probe(image, x + qr.width / 4 + 6, y + qr.height / 8, "#ffffff")
            probe(image, x + 2, y + 2, "#000000")
            probe(image, 8, 8, "#ffffff")
            TestSupport.run("rm", ["-rf", folder])
        }
    }
}
