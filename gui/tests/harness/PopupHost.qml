import QtQuick
import com.quennic.tessaro 1.0

// Plays the main window's popup loaders: one stand-in per popup id, made
// when the registry asks for it (forceLoad), or all at once with loadAll().
// An id the main window has no loader for stays unloaded.
Item {
    id: host

    readonly property var ids: ["saveQR", "signMessage", "signMessageResult", "upload", "send2",
        "exportSettingsQR", "receive", "showLicenses", "sendPassword", "editWalletUserData", "newWallet", "alert",
        "confirm", "password", "newPassword", "importChoice", "newGlobalPin", "restoreQR", "restoreSD",
        "updateStatus", "inputGeneric", "transactionDetails", "updateAvailable", "exchangeSelect", "sendDetails",
        "stakePoolDetails", "copyToType", "fixByron", "walletConnect", "walletConnectLiability", "walletSelect",
        "currencySelect", "nft", "exportWalletsMobile", "addMissingTokens", "dReps"]
    // The ids forceLoad asked for, in order.
    property var forceLoads: []

    function load(id) {
        const popup = standIn.createObject(host, {popupId: id})
        Globals.popupAvailable(id, popup)
        return popup
    }

    function loadAll() {
        for (let i = 0; i < ids.length; ++i)
            load(ids[i])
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
