import QtQuick
import com.quennic.tessaro 1.0

// The steps of the WalletConnect popup's URL field and buttons: a pairing
// link written into the field starts the pairing, the action button moves
// a proposal to its approval (after the site warning where the site check
// found a mismatch or a malicious site) or ends the session, and Close
// rejects a pending proposal, ends the session and hides the popup. It
// draws nothing.
Item {
    id: stages

    property Item popupRoot
    property Item input
    property Item handlers

    visible: false
    width: 0
    height: 0

    // Every change of the field's text, whoever made it.
    function urlChanged(text) {
        const root = stages.popupRoot
        if (!root || !root.visible || root.connectionStatus !== "Disconnected")
            return
        if (text === Globals.wcURL) {
            root.globalError = qsTr("ERROR: This URL is expired or invalid! ") + "\n"
                               + qsTr("Refresh your client app, to get new URL (QR code)!")
            stages.input.value = ""
            return
        }
        if (!root.checkURL(text))
            return
        // The reason an earlier link was refused is not this link's.
        root.globalError = ""
        if (!TSWalletConnect.connectTo(text)) {
            root.globalError = qsTr("Can't connect to WalletConnect, wrong or expired URL!")
            Globals.wcURL = text
            stages.input.value = ""
        }
    }

    function stage1_checkSite() {
        const root = stages.popupRoot
        if (root.connectButton.faze === "D") {
            stages.stage3_disconnect()
            return
        }
        if (root.siteStatusEnum === TSInfo.WCSS_KnownMalicious || root.siteStatusEnum === TSInfo.WCSS_DomainMismatched) {
            root.hide(function () {
                Globals.popupConfirm({
                    titleText: qsTr("Warning"),
                    timedConfirm: true,
                    bodyText: qsTr("Site check returned %1<br>Are you sure you want to proceed?").arg(root.siteStatus),
                    okButtonText: qsTr("Confirm"),
                    cancelButtonText: qsTr("Cancel"),
                    confirmCallback: function () {
                        root.showAgain()
                        stages.stage2_exposeWallets()
                    },
                    closeCallback: function () {
                        root.showAgain()
                        TSWalletConnect.sessionProposeReply(root.sessionId, root.topic, false, root.requiredNS || {},
                                                            root.optionalNS || {})
                        stages.stage3_disconnect()
                    }
                })
            }, false)
            return
        }
        stages.stage2_exposeWallets()
    }

    function stage2_exposeWallets() {
        const root = stages.popupRoot
        if (root.connectButton.faze === "C") {
            if (!stages.handlers.checkRequiredWallets(root.permitedWallets))
                return
            stages.handlers.prepareAndSendReply()
            root.connectButton.faze = "D"
            return
        }
        stages.stage3_disconnect()
    }

    function stage3_disconnect() {
        const root = stages.popupRoot
        root.connectionStatus = "Disconnected"
        TSWalletConnect.endSession()
        stages.input.value = ""
        root.globalError = ""
        root.closable = true
    }

    function closeClicked() {
        const root = stages.popupRoot
        if (root.connectionStatus === "Approving")
            TSWalletConnect.sessionProposeReply(root.sessionId, root.topic, false, root.requiredNS || {},
                                                root.optionalNS || {})
        TSWalletConnect.endSession()
        root.hide(undefined, true)
        root.actionCancel()
    }

    // A wallet row's switch, ticked or unticked.
    function walletToggled(checked, walletType, publicAddress) {
        const root = stages.popupRoot
        if (TSWalletConnect.protocolVersion() === 1) {
            if (checked) {
                root.selectedCurrencyWC1 = walletType
                root.selectedWalletsWC1 = root.selectedWalletsWC1.concat([publicAddress])
            } else {
                const chosen = root.selectedWalletsWC1.slice()
                const at = chosen.indexOf(publicAddress)
                if (at >= 0)
                    chosen.splice(at, 1)
                root.selectedWalletsWC1 = chosen
                if (chosen.length === 0)
                    root.selectedCurrencyWC1 = -1
            }
        }
        const list = root.permitedWallets
        if (checked) {
            if (!stages.handlers.checkIfCurrencyIsonAllowList(walletType)) {
                list.push({currency: walletType, wallets: [publicAddress]})
            } else {
                for (let i = 0; i < list.length; ++i) {
                    if (list[i].currency == walletType)
                        list[i].wallets.push(publicAddress)
                }
            }
        } else {
            stages.handlers.removeWalletFromAllowList(publicAddress, walletType, root.providerURL)
        }
        root.permitedWallets = list
    }
}
