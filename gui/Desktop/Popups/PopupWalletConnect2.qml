import QtQuick
import QtQuick.Controls
import com.quennic.tessaro 1.0

// The application's one window for WalletConnect: a site is paired with the
// unlocked device by its pairing link (typed, pasted, copied, scanned or
// handed in by the opener), its session proposal is approved with the
// wallets the user ticks, and every request of the live session goes
// through the send form ("send2") or the password prompt ("sendPassword")
// to the device and is answered to the site.
//
// The popup is made once and kept, so its handlers run whether it is shown
// or not. Requests are answered one at a time: each form and prompt carries
// the request it was opened for, and a request that comes while another is
// being answered, or while the popup is away for one, waits until the
// popup is back and is taken then. The handlers are in WalletConnectRequests,
// the URL field's and the buttons' steps in WalletConnectStages, the site
// panel, the camera area and a wallet's row in files of their own beside.
TSPopup {
    id: root

    // The phase key ("Disconnected", "Connecting", "Approving", "Connected"
    // or "Unknown"), never translated; and the phase as the user reads it.
    property string connectionStatus: "Disconnected"
    property string connectionStatusTranslated: qsTr("Disconnected")
    // The proposal or request being answered, handed back unchanged.
    property var sessionId
    property var topic
    property var requiredNS
    property var optionalNS
    // The device-action alert of a running data signing.
    property Item unclosablePopup: null
    // The device asked for that signing, whose answer is still to come: the
    // device's removal takes the alert, and the late failure of the device
    // that went is still to be told. -1 when none.
    property int signingDevice: -1
    property var wc_name
    property var wc_icons
    property var url
    property string providerURL: ""
    // {currency, wallets} per namespace entry of the proposal; every entry
    // of one currency holds the same addresses.
    property var permitedWallets: []
    property var requiredCurrencies: []
    property string globalError: ""
    property bool sendAfter: false
    property var selectedCurrencyWC1: -1
    property var selectedWalletsWC1: []
    // Counts the resets of the permitted wallets (every showing, every
    // proposal): the list's switches, which outlive them, untick then.
    property int permitGeneration: 0
    property bool cameraExists: false
    property string siteStatus: ""
    property color siteStatusColor: Colors.textlowkey
    property int siteStatusEnum: -1

    // The request whose form, prompt or device signing is open, and those
    // that came meanwhile, oldest first. A request is a map: kind "tx" or
    // "sign", sessionId, topic, currency, walletId and the kind's own keys.
    property var activeRequest: null
    property var waitingRequests: []
    // A broadcast result that came during a data signing; shown once the
    // signing has been answered and the popup is back.
    property var broadcastDuringSigning: null

    // The computer's cameras and the camera, capture session and video
    // output: the platform's unless stand-ins with the same members are
    // handed in.
    property QtObject mediaDevices: null
    property Component captureComponent: platformCapture

    readonly property alias signalHandlerContainer: signalHandlerContainer
    readonly property alias stages: stages
    readonly property alias filteredWallets: signalHandlerContainer.filteredWallets
    readonly property alias camLoader: camLoader
    readonly property alias walletconnectInput: walletconnectInput
    readonly property alias permitWalletSelectArea: permitWalletSelectArea
    readonly property alias connectButton: connectButton
    readonly property alias cancelButton: cancelButton
    readonly property string helpPage: MakerConfig.walletConnectPage

    popupWidth: 650
    margin: 40

    function checkURL(link) {
        return TSWalletConnect.addressValid(link)
    }

    // This show answers every other request for the popup still in the
    // queue: each prompt's and result's return asks for it, and a request
    // that came while it was away (behind a question about another site's
    // link, say) asks once more. Left there, they would bring it back after
    // the user had closed it, or after its session had ended with that
    // session's configuration, unclosable, over which a link let wait for
    // that end would wait for good. A request that hands it a link keeps
    // its place. With no session it holds nothing, whatever a
    // configuration made during one said.
    function beforeShow() {
        const queue = Globals.popupQueue || []
        for (let i = queue.length - 1; i >= 0; --i) {
            const config = queue[i].paramObject
            if (queue[i].thisObj === root && !(config && config.query && config.query.url))
                queue.splice(i, 1)
        }
        if (root.connectionStatus === "Disconnected")
            root.closable = true
        // Parked off the screen (behind a form), the popup is visible
        // already: the link this show brings is read now, as a show that
        // makes it visible reads it.
        if (root.visible && root.query && root.query.url)
            signalHandlerContainer.openExistingURL.input()
        return true
    }

    function beforeHide() {
        root.cameraExists = false
        TSApplication.suspendInactiveTimeout(false)
        camLoader.active = false
        return true
    }

    // Shows the popup again with the configuration it holds; the completion
    // brings the panel back on screen and gives the buttons back.
    function showAgain() {
        root.show(false, function () {
            root.forceVisible = true
            Globals.allowAnyTSButtons = true
        })
    }

    // The popup as it is opened again after a request's result. The form is
    // done by then: a broadcast answered before the popup's own return had
    // ended would otherwise leave it shown for hiding off the screen only.
    // Nothing of the unlocked program comes over the lock screen: a result
    // told there (a broadcast that ended after the device went) leaves the
    // popup closed.
    function reopen(error) {
        if (Globals.isLocaked)
            return
        root.forceVisible = true
        Globals.popupGeneric("walletConnect", {
            closable: false,
            query: {error: error},
            contextualHelpUrl: root.helpPage
        })
    }

    function signData(currency, toSign, returnedPassword, dataType, walletID) {
        root.hide(function () {
            // An alert still loading as it is asked for comes up later; the
            // registry's unclosable alert is then the one.
            root.unclosablePopup = Globals.heldDeviceAlert(Globals.popupAlert({
                inverted: true,
                closable: false,
                titleText: qsTr("DEVICE ACTION REQUIRED"),
                bodyText: qsTr("Please enter your PIN to sign the data.")
            }) || null)
            root.signingDevice = Globals.selectedDevice
            TSWallets.signData(currency, toSign, walletID, returnedPassword, dataType)
        }, true)
    }

    onVisibleChanged: {
        if (!root.visible)
            return
        if (Globals.isViewOnlyMode) {
            root.hide(function () {
                Globals.popupAlert({
                    titleText: qsTr("ERROR"),
                    bodyText: qsTr("This function is not available in View only mode!")
                })
            }, true)
            return
        }
        root.permitedWallets = []
        root.selectedCurrencyWC1 = -1
        root.selectedWalletsWC1 = []
        ++root.permitGeneration
        if (root.query && root.query.error)
            root.globalError = String(root.query.error)
        if (root.connectionStatus === "Connected")
            root.closable = false
        if (root.query && root.query.url)
            signalHandlerContainer.openExistingURL.input()
    }

    onFullyShown: {
        TSApplication.suspendInactiveTimeout(true)
        TSApplication.requestCameraPermision()
        // The camera scans pairing links: shown again during a session (after
        // each request) the popup would start it and keep an empty frame's
        // room for it.
        camLoader.active = root.connectionStatus === "Disconnected"
        signalHandlerContainer.afterShown()
    }

    PopupTitle {
        id: title
        objectName: "title"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        height: 67
        imageSource: "qrc:/Common/Images/WalletConnect.png"
        accessibleTitle: qsTr("WalletConnect")
        imageWidth: 275
        imageHeight: 47
        inverted: root.inverted
    }

    Column {
        id: col1
        objectName: "col1"
        anchors.top: title.bottom
        anchors.topMargin: 20
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        spacing: 10

        WalletConnectSiteInfo {
            id: siteInfo
            objectName: "siteInfo"
            width: col1.width
            popupRoot: root
            siteStatus: root.siteStatus
            siteStatusColor: root.siteStatusColor
        }

        MonteText {
            id: addressFrom
            objectName: "addressFrom"
            readonly property string address: root.query && root.query.publicAddress
                                              ? String(root.query.publicAddress) : ""
            width: col1.width
            visible: address !== ""
            pixelSize: 14
            color: Colors.textlowkey
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            clip: true
            textFormat: Text.StyledText
            text: qsTr("Wallet: %1").arg(Globals.filterHTMLUserInput(Globals.decorateAddress(address)))
        }

        Loader {
            id: camLoader
            objectName: "camLoader"
            width: col1.width
            // Nothing once the area is gone: a loader keeps its last size.
            height: item ? item.height : 0
            active: false
            sourceComponent: WalletConnectCamera {
                popupRoot: root
                input: walletconnectInput
            }
        }

        TSTextInputContainer {
            id: walletconnectInput
            objectName: "walletconnectInput"
            width: col1.width
            height: visible ? fieldHeight : 0
            inputPrompt: qsTr("WalletConnect URL: ")
            hint: qsTr("Please enter WalletConnect URL here")
            hintOverLines: true
            maxLength: 512
            forceWidth: true
            visible: root.connectionStatus === "Disconnected"
            onValueChanged: stages.urlChanged(walletconnectInput.value)
        }
    }

    Column {
        id: permitWalletSelectArea
        objectName: "permitWalletSelectArea"
        // Below the site panel, however many lines it takes (a line about
        // hidden characters is one more).
        anchors.top: col1.bottom
        anchors.topMargin: 16
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        height: visible ? implicitHeight : 0
        spacing: 20
        visible: root.connectionStatus === "Approving"

        MonteText {
            id: selectorTitle
            objectName: "selectorTitle"
            pixelSize: 14
            color: Colors.amount
            text: qsTr("Please select wallet(s) to be used with WalletConnect:")
        }

        ListView {
            id: walletList
            objectName: "walletList"
            width: parent.width
            // Sized by the phase, not by being seen: a list squeezed to
            // nothing while the popup is away would scroll its rows off.
            height: root.connectionStatus === "Approving" ? Math.min(contentHeight, 250) : 0
            currentIndex: -1
            clip: true
            interactive: true
            boundsBehavior: Flickable.StopAtBounds
            // Rows only while a proposal waits: none are made or kept for a
            // list nobody sees.
            model: root.connectionStatus === "Approving" ? signalHandlerContainer.filteredWallets : null
            section.property: "walletType"
            section.criteria: ViewSection.FullString
            section.delegate: Item {
                id: seperator
                objectName: "seperator"
                required property string section
                width: walletList.width
                height: 34

                MonteText {
                    id: delegateText
                    objectName: "delegateText"
                    anchors.verticalCenter: parent.verticalCenter
                    pixelSize: 14
                    bold: true
                    color: Colors.white
                    textFormat: Text.PlainText
                    text: qsTr("Currency: ") + Globals.findCurrency(Number(seperator.section)).name + " - "
                          + (signalHandlerContainer.contains(root.requiredCurrencies, seperator.section)
                             ? qsTr("REQUIRED") : qsTr("OPTIONAL"))
                }
            }
            delegate: WalletConnectWalletRow {
                width: walletList.width
                popupRoot: root
            }
            ScrollBar.vertical: TSScrollBar {
                objectName: "walletListScroll"
            }
        }

        // The chains the site asked for that the session leaves out: the
        // site reads only what it gets.
        MonteText {
            id: unservedChains
            objectName: "unservedChains"
            readonly property var chains: {
                const found = []
                for (const set of [root.requiredNS, root.optionalNS]) {
                    for (const key in (set || {})) {
                        for (const chain of (set[key].unserved || [])) {
                            if (found.indexOf(chain) < 0)
                                found.push(chain)
                        }
                    }
                }
                return found
            }
            width: parent.width
            visible: chains.length > 0
            pixelSize: 14
            color: Colors.amount
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            textFormat: Text.PlainText
            text: qsTr("Not served by this wallet, left out: %1").arg(chains.join(", "))
        }
    }

    MonteText {
        id: warning
        objectName: "warning"
        anchors.top: permitWalletSelectArea.visible ? permitWalletSelectArea.bottom : col1.bottom
        anchors.topMargin: visible ? 20 : 0
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        pixelSize: 15
        color: Colors.red
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WrapAtWordBoundaryOrAnywhere
        clip: true
        textFormat: Text.PlainText
        text: root.globalError
        visible: root.globalError !== ""
    }

    WalletConnectStages {
        id: stages
        objectName: "stages"
        popupRoot: root
        input: walletconnectInput
        handlers: signalHandlerContainer
    }

    PopupFooter {
        id: footerContainer
        objectName: "footerContainer"
        popupRoot: root
        anchors.top: warning.visible ? warning.bottom
                                     : (permitWalletSelectArea.visible ? permitWalletSelectArea.bottom : col1.bottom)
        anchors.topMargin: 10
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width

        Item {
            id: buttonBar
            objectName: "buttonBar"
            width: cancelButton.visible ? cancelButton.x + cancelButton.width : cancelButton.x + 40
            height: cancelButton.height

            PopupStandardButton {
                id: connectButton
                objectName: "connectButton"
                // The stage marker: "A" disconnected, "C" a proposal waits,
                // "D" the approval was sent.
                property string faze: ""
                z: 3
                iconText: ""
                btnText: faze === "C" ? qsTr("Continue")
                                      : (root.connectionStatus === "Disconnected" ? qsTr("Connect") : qsTr("Disconnect"))
                btnDisabled: root.connectionStatus === "Disconnected"
                disabledTooltip: qsTr("Please scan or paste WalletConnect URL before proceeding.")
                onClicked: stages.stage1_checkSite()
            }

            PopupStandardButton {
                id: cancelButton
                objectName: "cancelButton"
                z: 1
                btnText: qsTr("Close")
                iconText: ""
                underlapTarget: connectButton
                bgColor: Colors.buttonGray
                color: Colors.buttonGrayColor
                visible: root.connectionStatus !== "Connected"
                btnDisabled: root.connectionStatus === "Connected"
                disabledTooltip: qsTr("Disconnect first!")
                onClicked: stages.closeClicked()
            }
        }
    }

    WalletConnectRequests {
        id: signalHandlerContainer
        objectName: "signalHandlerContainer"
        popupRoot: root
        siteName: root.wc_name
        siteUrl: root.url
        input: walletconnectInput
        connectButton: connectButton
        permitWalletSelectArea: permitWalletSelectArea
        camLoader: camLoader
    }

    // The platform's camera, capture session and video output.
    Component {
        id: platformCapture
        CameraCapture {}
    }
}
