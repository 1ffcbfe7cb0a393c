import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// A gallery of the WalletConnect popup on the dark theme: disconnected
// without a camera (the framed message and the URL field), approving a
// proposal with the device's wallets in their sections, and connected to
// a site whose check found a domain mismatch, a refused proposal's reason
// and the next link without it, a site's name and address that would
// reorder or hide what is read, and a 420-character address. With
// TS_SHOT_DIR set the pictures are kept.
Item {
    id: top
    width: 200
    height: 100

    PopupFrame {
        id: frame
        width: 1000
        height: 900
    }

    QtObject {
        id: noCameras
        property var videoInputs: []
        property var defaultVideoInput: ({id: "", description: "", videoFormats: []})
    }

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
            }
        }
    }

    Component {
        id: popupComponent
        PopupWalletConnect2 {
            mediaDevices: noCameras
            captureComponent: captureStandIn
        }
    }

    Component {
        id: valueComponent
        TSValue {}
    }

    GalleryCase {
        name: "WalletConnectGallery"

        property var popup: null
        readonly property int eth: TSInfo.WT_ethereum
        readonly property int polygon: TSInfo.WT_polygon

        function amount(digits) {
            return valueComponent.createObject(top, {stringMultiplied: String(digits)}).number
        }

        function initTestCase() {
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("dark"))
            AppSettings.animationSpeedMultiplier = 0
            frame.reset()
            frame.activate()
            TSCurrencies.setRows([
                {type: eth, parentType: eth, name: "Ethereum", shortName: "ETH", isEnabled: true},
                {type: polygon, parentType: polygon, name: "Polygon", shortName: "POL", isEnabled: true}
            ])
            TSWallets.setRows([
                {walletType: eth, publicAddress: "5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed", userData: "Ether",
                 availableAmount: amount("1")},
                {walletType: eth, publicAddress: "fB6916095ca1df60bB79Ce92cE3Ea74c37c5d359",
                 userData: "Savings for the house by the lake and the boat beside it",
                 availableAmount: amount("1")},
                {walletType: polygon, publicAddress: "dbF03B407c01E7cD3CBea99509d93f8DDDC8C6FB", userData: "Polygon play",
                 availableAmount: amount("1")}
            ])
            popup = frame.host.add(popupComponent, "walletConnect")
            frame.made = [popup]
        }

        function cleanupTestCase() {
            parkMouse(frame.contentItem)
            TSWalletConnect.connectionStateChanged(TSInfo.WC_Disconnected)
            AppSettings.animationSpeedMultiplier = 1
            frame.clear()
            frame.visible = false
        }

        function shown() {
            tryCompare(popup, "visible", true, 90000)
            tryCompare(popup, "opacity", 1, 90000)
            tryVerify(function () { return Globals.allowAnyTSButtons }, 90000)
        }

        function grabbed(name) {
            TestSupport.waitForFrame(frame.contentItem)
            const image = grabImage(frame.contentItem)
            keep(image, name)
            return image
        }

        function test_a_disconnectedWithoutCamera() {
            Globals.popupGeneric("walletConnect", {closable: true})
            shown()
            tryVerify(function () { return popup.camLoader.item !== null }, 90000)
            const image = grabbed("walletconnect-disconnected")
            const message = findChild(popup, "noCameraText")
            verify(message.visible)
            verify(areaHas(image, frame.contentItem, message, Colors.amountFiat, 0.1), "no camera message")
            const field = findChild(popup, "walletconnectInput")
            verify(field.visible)
            const status = findChild(popup, "connStatus")
            verify(areaHas(image, frame.contentItem, status, "#3b98fc", 0.1), "no status in its blue")
        }

        function test_b_approvingWithWallets() {
            TSWalletConnect.connectionStateChanged(TSInfo.WC_StartConnecting)
            TSWalletConnect.connectionStateChanged(TSInfo.WC_ApproveConnecting)
            const ns = function (types) {
                return {eip155: {wallets: types.map(function (t) { return {currency: t, wallets: []} }),
                                 methods: ["personal_sign"], events: []}}
            }
            TSWalletConnect.sessionProposeRequest(5, "topic", "Uniswap Interface", "https://app.uniswap.org", [],
                                                  ns([eth]), ns([polygon]))
            TSWalletConnect.siteCheckState(TSInfo.WCSS_DomainMatched, "https://app.uniswap.org")
            const list = findChild(popup, "walletList")
            tryCompare(list, "count", 3, 90000)
            const first = list.itemAtIndex(1)
            first.cb.checked = true
            const image = grabbed("walletconnect-approving")
            verify(areaHas(image, frame.contentItem, findChild(popup, "siteStatusLine"), Colors.green, 0.1),
                   "no verdict in green")
            verify(areaHas(image, frame.contentItem, list, Colors.white, 0.1), "no section header")
            compare(findChild(popup, "connectButton").btnText, "Continue")
        }

        function test_c_connectedWithWarning() {
            TSWalletConnect.siteCheckState(TSInfo.WCSS_DomainMismatched, "https://app.uniswap.org")
            TSWalletConnect.connectionStateChanged(TSInfo.WC_Connected)
            popup.connectButton.faze = "D"
            const image = grabbed("walletconnect-connected-warning")
            const verdict = findChild(popup, "siteStatusLine")
            verify(verdict.visible)
            verify(areaHas(image, frame.contentItem, verdict, Colors.red, 0.1), "no verdict in red")
            verify(!findChild(popup, "cancelButton").visible)
            // No room is left where the camera area was.
            const footer = findChild(popup, "footerContainer")
            const column = findChild(popup, "col1")
            verify(footer.y - (column.y + column.height) <= 11, "gap " + (footer.y - column.y - column.height))
            compare(findChild(popup, "connectButton").btnText, "Disconnect")
        }

        // A refused proposal's reason in red on the field; the next link
        // starts without it.
        function test_d_refusedThenNextLink() {
            TSWalletConnect.connectionStateChanged(TSInfo.WC_Disconnected)
            TSWalletConnect.sessionError("Connection request asks for a method this wallet does not support")
            const warning = findChild(popup, "warning")
            tryVerify(function () { return warning.visible }, 90000)
            let image = grabbed("walletconnect-refused")
            verify(areaHas(image, frame.contentItem, warning, Colors.red, 0.05), "no reason in red")
            popup.walletconnectInput.value = "wc:7f6e504bfad60b485450578e05678ed3e8e8c4751d3c6160be17160d63ec90f9@2"
                                             + "?relay-protocol=irn&symKey="
                                             + "587d5484ce2a2a6ee3ba1962fdd7e8588e06200c46823bd18fbd67def96ad303"
            TSWalletConnect.connectionStateChanged(TSInfo.WC_StartConnecting)
            image = grabbed("walletconnect-next-link")
            verify(!warning.visible, "the earlier reason is still shown")
        }

        // A site whose name reorders itself and whose address hides its
        // host behind padding: the controls show as code points, the line
        // the origin. Then an address of 420 characters whose host is no
        // name, shown whole: elided in the middle, kept to the panel.
        function test_e_hostileSiteText() {
            TSWalletConnect.connectionStateChanged(TSInfo.WC_ApproveConnecting)
            TSWalletConnect.sessionProposeRequest(6, "topic", "Uniswap\u202Eppa.paws",
                                                  "https://evil.example/" + "\u00A0".repeat(200)
                                                  + "https://app.uniswap.org", [],
                                                  {eip155: {wallets: [{currency: eth, wallets: []}],
                                                            methods: ["personal_sign"], events: []}}, {})
            const note = findChild(popup, "hiddenTextNote")
            tryVerify(function () { return note.visible }, 90000)
            let image = grabbed("walletconnect-hostile-site")
            verify(areaHas(image, frame.contentItem, note, Colors.yellow, 0.05), "no note in yellow")
            // The line is one more of the panel: the wallets start below it.
            const label = findChild(popup, "statusLabel")
            const selector = findChild(popup, "selectorTitle")
            const labelBottom = label.mapToItem(frame.contentItem, 0, label.height).y
            verify(labelBottom <= selector.mapToItem(frame.contentItem, 0, 0).y, labelBottom + " over the wallets")
            TSWalletConnect.sessionProposeRequest(7, "topic", "Long Address",
                                                  "https://" + "a".repeat(400) + ".example/path", [],
                                                  {eip155: {wallets: [{currency: eth, wallets: []}],
                                                            methods: ["personal_sign"], events: []}}, {})
            const line = findChild(popup, "siteUrl")
            tryCompare(line, "text", "https://" + "a".repeat(400) + ".example/path", 90000)
            image = grabbed("walletconnect-long-address")
            verify(line.paintedWidth <= line.width + 1, line.paintedWidth + " drawn in " + line.width)
        }
    }
}
