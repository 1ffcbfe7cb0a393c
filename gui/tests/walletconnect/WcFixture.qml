import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The WalletConnect popup on the harness: made once, as the main window
// makes it, registered as "walletConnect" in a popup frame whose other
// popups are the host's stand-ins; a device with an Ethereum, a Polygon, a
// Tron and a Solana wallet; the recording TSWalletConnect double.
Item {
    id: fx

    property alias frame: frame
    property var popup: null
    readonly property int eth: TSInfo.WT_ethereum
    readonly property int polygon: TSInfo.WT_polygon
    readonly property int tron: TSInfo.WT_tron
    readonly property int solana: TSInfo.WT_solana
    readonly property string ethA: "aa00000000000000000000000000000000000001"
    readonly property string ethB: "bb00000000000000000000000000000000000002"
    readonly property string polyA: "cc00000000000000000000000000000000000003"
    readonly property string link: "wc:7f6e504bfad60b485450578e05678ed3e8e8c4751d3c6160be17160d63ec90f9@2?relay-protocol=irn&symKey=587d5484ce2a2a6ee3ba1962fdd7e8588e06200c46823bd18fbd67def96ad303"
    readonly property string link1: "wc:8a5e5bdc-a0e4-4702-ba63-8f1a5655744f@1?bridge=https%3A%2F%2Fbridge.example&key=41791102999c339c844880b23950704cc43aa840f3739e365323cda4dfa89e7a"

    width: 1000
    height: 700

    PopupFrame {
        id: frame
    }

    Component {
        id: popupComponent
        PopupWalletConnect2 {
            transitionDelayMs: 20
            mediaDevices: devices
            captureComponent: captureStandIn
        }
    }

    // No camera unless a test plugs one in.
    property QtObject devices: QtObject {
        property var videoInputs: []
        property var defaultVideoInput: ({id: "", description: "", videoFormats: []})
    }

    // The camera, capture session and video output, recording what the
    // popup does with them.
    Component {
        id: captureStandIn
        Item {
            id: capture
            property var log: []
            property QtObject camera: QtObject {
                property var cameraDevice: null
                property var cameraFormat: null
                property bool active: false
                function start() { active = true; capture.log = capture.log.concat(["start"]) }
                function stop() { active = false; capture.log = capture.log.concat(["stop"]) }
            }
            property QtObject session: QtObject {
                property var camera: null
            }
            property Item output: Item {
                property var videoSink: null
            }
        }
    }

    function setUp() {
        frame.reset()
        frame.transitionDelayMs = 20
        TSWalletConnect.clearCalls()
        TSWalletConnect.connectAnswer = true
        TSWalletConnect.withheldReason = ""
        TSWalletConnect.closedRequests = []
        TSWalletConnect.version = 2
        TSApplication.clearCalls()
        TSWallets.clearCalls()
        trays = []
        TestSupport.clearNetworkRequests()
        Globals.isViewOnlyMode = false
        Globals.wcURL = "not set yet"
        Globals.wcConnected = false
        Globals.selectedDevice = 3
        // The popup serves the unlocked program.
        Globals.isLocaked = false
        const currency = function (type, name, ticker, multiplier) {
            return {type: type, parentType: type, name: name, shortName: ticker, multiplier: amount(multiplier),
                    feeType: TSInfo.FT_Normal, isEnabled: true, minSendAmount: amount("0"),
                    minAccountBalance: amount("0"), hasGasLimit: false, customType: TSInfo.CCT_None, extraInfo: {}}
        }
        TSCurrencies.setRows([
            currency(eth, "Ethereum", "ETH", "1000000000000000000"),
            currency(polygon, "Polygon", "POL", "1000000000000000000"),
            currency(tron, "Tron", "TRX", "1000000"),
            currency(solana, "Solana", "SOL", "1000000000")
        ])
        TSWallets.setRows([
            {walletType: eth, publicAddress: ethA, userData: "Main ether", availableAmount: amount("2500000000000000000")},
            {walletType: eth, publicAddress: ethB, userData: "Second", availableAmount: amount("1")},
            {walletType: polygon, publicAddress: polyA, userData: "Poly", availableAmount: amount("7")},
            {walletType: tron, publicAddress: "TXYZtron", userData: "Tronny", availableAmount: amount("5")},
            {walletType: solana, publicAddress: "So1ana", userData: "Sunny", availableAmount: amount("9")}
        ])
        TSTransactionParameters.resetAll()
        if (!popup)
            popup = popupComponent.createObject(frame.host)
        Globals.popupAvailable("walletConnect", popup)
    }

    function tearDown() {
        // Back to "Disconnected" for the next test: the popup is kept.
        TSWalletConnect.connectionStateChanged(TSInfo.WC_Disconnected)
        if (popup.state === "Shown")
            popup.hide(null, true)
        const ids = ["alert", "confirm", "send2", "sendPassword"]
        for (let i = 0; i < ids.length; ++i) {
            const other = Globals.popups[ids[i]]
            if (other && other.shown)
                other.hide(null, true)
        }
        popup.forceVisible = true
        popup.visible = false
        popup.activeRequest = null
        popup.waitingRequests = []
        popup.broadcastDuringSigning = null
        popup.unclosablePopup = null
        popup.globalError = ""
        popup.connectButton.faze = ""
        Globals.isLocaked = true
        frame.clear()
    }

    // Opens the popup as the menu opens it, and waits for it.
    function open(config) {
        Globals.popupGeneric("walletConnect", config || {closable: true})
    }

    Component {
        id: valueComponent
        TSValue {}
    }

    function amount(digits) {
        return valueComponent.createObject(fx, {stringMultiplied: String(digits)}).number
    }

    function digits(value) {
        return valueComponent.createObject(fx, {number: value}).stringMultiplied
    }

    // The tray messages raised since the last setUp, as [title, message].
    property var trays: []

    Connections {
        target: Globals
        function onShowTrayMessage(title, message) {
            fx.trays = fx.trays.concat([[title, message]])
        }
    }

    // Brings the popup to a live session, shown as it is after approving.
    function connectShown(tc) {
        open({closable: true})
        tc.tryVerify(function () { return popup.state === "Shown" && popup.visible && Globals.allowAnyTSButtons })
        propose(ns([eth]), {})
        TSWalletConnect.connectionStateChanged(TSInfo.WC_Connected)
        trays = []
    }

    function standIn(id) {
        return Globals.popups[id] || null
    }

    function shows(id) {
        const shown = standIn(id)
        return shown && shown.calls ? shown.callsOf("show").map(function (call) { return call.args[0] }) : []
    }

    function lastShow(id) {
        const all = shows(id)
        return all.length > 0 ? all[all.length - 1] : null
    }

    function calls(name) {
        return TSWalletConnect.callsOf(name)
    }

    // A v2 proposal after the approving state, as the back end sends them.
    function propose(requiredNS, optionalNS, name, url, icons) {
        TSWalletConnect.connectionStateChanged(TSInfo.WC_StartConnecting)
        TSWalletConnect.connectionStateChanged(TSInfo.WC_ApproveConnecting)
        TSWalletConnect.sessionProposeRequest(17, "topic-1", name === undefined ? "Example dapp" : name,
                                              url === undefined ? "https://dapp.example" : url, icons || [],
                                              requiredNS, optionalNS)
    }

    function ns(currencies) {
        return {eip155: {wallets: currencies.map(function (c) { return {currency: c, wallets: []} }),
                         methods: ["personal_sign", "eth_sendTransaction"], events: ["chainChanged"]}}
    }
}
