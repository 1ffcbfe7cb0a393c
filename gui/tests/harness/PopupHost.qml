import QtQuick
import com.quennic.tessaro 1.0

// Plays the main window's popup loaders: one stand-in per popup id, made
// when the registry asks for it (forceLoad), or all at once with loadAll().
// An id the main window has no loader for stays unloaded.
//
// It also plays the window's frame for real popups (stage()): the screens'
// root that a popup grabs for its backdrop, the scaler whose scale the popup
// panel follows, and a screen under the popups that counts the clicks that
// reach it. Real popups made with add() are drawn above the screens, as the
// window's loaders are; placed in a window-sized item, the host covers it.
Item {
    id: host
    anchors.fill: parent

    property alias fakeRoot: fakeRoot
    property alias scaler: scaler
    property alias screen: screen
    property int screenClicks: 0
    // While true the picture a popup asks for never comes, as in a window
    // that is not exposed (Qt starts the grab and waits for a frame).
    property bool holdGrabs: false
    property int grabsAsked: 0
    // The frame shows and takes clicks only while staged, so that a host
    // kept for its stand-ins covers nothing of the test's own items.
    property bool staged: false

    readonly property var ids: ["saveQR", "signMessage", "signMessageResult", "upload", "send2",
        "exportSettingsQR", "receive", "showLicenses", "sendPassword", "editWalletUserData", "newWallet", "alert",
        "confirm", "password", "newPassword", "importChoice", "newGlobalPin", "restoreQR", "restoreSD",
        "updateStatus", "inputGeneric", "transactionDetails", "updateAvailable", "exchangeSelect", "sendDetails",
        "stakePoolDetails", "copyToType", "fixByron", "walletConnect", "walletConnectLiability", "walletSelect",
        "currencySelect", "nft", "exportWalletsMobile", "addMissingTokens", "dReps"]
    // The ids forceLoad asked for, in order.
    property var forceLoads: []

    // Points Globals at this frame; unstage() takes it back.
    function stage() {
        Globals.mainWindow = host.Window.window
        Globals.mainWindowScaler = scaler
        Globals.mainWindowRoot = fakeRoot
        host.staged = true
    }

    function unstage() {
        Globals.mainWindow = null
        Globals.mainWindowScaler = null
        Globals.mainWindowRoot = null
        host.staged = false
    }

    // A real popup of `component`, registered under `id` when one is given.
    function add(component, id, properties) {
        const popup = component.createObject(host, properties || {})
        if (id)
            Globals.popupAvailable(id, popup)
        return popup
    }

    function load(id) {
        if (id === "send2" && host.realSendForm)
            return loadRealSendForm()
        if (id === "sendPassword" && host.realPasswordPrompt)
            return loadRealPasswordPrompt()
        const popup = standIn.createObject(host, {popupId: id})
        Globals.popupAvailable(id, popup)
        return popup
    }

    // --- The real send form ---
    // With realSendForm set, "send2" is the program's send form (made with
    // realSendFormProperties) instead of a stand-in; sendForm holds it.
    property bool realSendForm: false
    property var realSendFormProperties: ({})
    property var sendForm: null

    function loadRealSendForm() {
        sendForm = realSendFormComponent.createObject(host, host.realSendFormProperties)
        Globals.popupAvailable("send2", sendForm)
        return sendForm
    }

    Component {
        id: realSendFormComponent
        PopupSend3 {}
    }

    // --- The real password prompt ---
    // With realPasswordPrompt set, "sendPassword" is the program's prompt
    // (made with realPasswordPromptProperties) instead of a stand-in;
    // passwordPrompt holds it.
    property bool realPasswordPrompt: false
    property var realPasswordPromptProperties: ({})
    property var passwordPrompt: null

    function loadRealPasswordPrompt() {
        passwordPrompt = realPasswordPromptComponent.createObject(host, host.realPasswordPromptProperties)
        Globals.popupAvailable("sendPassword", passwordPrompt)
        return passwordPrompt
    }

    Component {
        id: realPasswordPromptComponent
        PopupSendPasswordPrompt {}
    }

    function loadAll() {
        for (let i = 0; i < ids.length; ++i)
            load(ids[i])
    }

    Item {
        id: fakeRoot
        anchors.fill: parent
        visible: host.staged

        // The screens' own capture at half the window's size, where the
        // program reads its window back (the popups' own behaviour is under
        // test here, not the window's picture).
        function grabBackdrop(done, radius) {
            ++host.grabsAsked
            if (host.holdGrabs)
                return true
            return screens.grabToImage(function (result) {
                done(result && result.image ? TSApplication.makeBackdrop(result.image, radius) : "")
            }, Qt.size(Math.ceil(Globals.mainWindow.width / 2), Math.ceil(Globals.mainWindow.height / 2)))
        }

        Item {
            id: screens
            anchors.fill: parent

            Item {
                id: scaler
                anchors.fill: parent

                Rectangle {
                    id: screen
                    anchors.fill: parent
                    color: "#204060"

                    MouseArea {
                        anchors.fill: parent
                        onClicked: ++host.screenClicks
                    }
                }
            }
        }
    }

    Component {
        id: standIn
        StandInPopup {}
    }

    Connections {
        target: Globals
        function onForceLoad(id) {
            host.forceLoads = host.forceLoads.concat([id])
            if (host.ids.indexOf(id) >= 0)
                host.load(id)
        }
    }
}
