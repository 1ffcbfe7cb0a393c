import QtQuick
import com.quennic.tessaro 1.0

// What the user works in once a device is unlocked: the header, the
// navigation panel at the left, the transaction panel at the right (wallets
// view only) and one of eight views between them, switched by name for the
// whole interface through switchView (published as Globals.switchView).
// The screen lives from start to exit under the lock screen, so its
// handlers of inactivity, update results and links from outside work while
// locked too; what it draws is made at the first unlock, its views when
// first shown (the portfolio at the first unlock), and kept.
Rectangle {
    id: unlockedScreen

    signal lock()

    // The panels' states, which the user switches (the navigation panel
    // by its tab, the transaction panel by its arrow), each read from the
    // stored choice as the panel itself reads it.
    property bool expanded: AppSettings.loadSettingOrDefault("AppSettings.extendLeftMenu", true)
    property bool expandedRight: AppSettings.loadSettingOrDefault("AppSettings.extendRightMenu", true)
    // The width a view may take between the panels, and the views' offset
    // from the centre; 0 until the frame is made.
    readonly property real allowedWidth: frame.item ? frame.item.allowedWidth : 0
    readonly property real horizontalPositionOffset: frame.item ? frame.item.horizontalPositionOffset : 0
    property var updateStatus: null
    property var unclosablePopup: null
    property string linkToOpen: ""
    property var prevPopup: null
    // The answer of the question on screen about a link over other work,
    // which tells that question apart from every other confirmation.
    property var _linkQuestion: null
    // A link put off while an unclosable popup (a device at work) is shown,
    // or while a site is connected; it is tried again when that popup has
    // gone, or that session has ended.
    property bool _linkWaitsForPopup: false
    // The decline of the question on screen about a second site's link
    // while a site is connected, which tells that question apart.
    property var _secondSiteQuestion: null

    // The views other components reach by these names (the wallet view and
    // menus, the navigation panel); null until first shown, so a caller
    // switches to the view before it hands the view anything.
    readonly property Item nftList: frame.item ? frame.item.views["NTFs"].item : null
    readonly property Item stakeList: frame.item ? frame.item.views["stakingPools"].item : null
    readonly property Item stakedRepsList: frame.item ? frame.item.views["stakedRepsList"].item : null
    readonly property var _viewNames: ["wallets", "transactions", "addresses", "portfolio", "settings",
                                       "stakingPools", "stakedRepsList", "NTFs"]

    readonly property string firmwareComponent: "tarvo_fmwr_TarvoUSB"
    readonly property string applicationComponent: "tarvo_appl_TarvoUSB"

    color: Colors.bg
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    visible: false
    width: Globals.renderWidth
    height: 980

    // --- Views ---

    function switchView(view, query) {
        if (Globals.activeView === view)
            return
        // Only a view needs the frame; before it is made no view shows.
        const f = _viewNames.indexOf(view) >= 0 ? _frame() : frame.item
        if (f) {
            for (const name of _viewNames)
                f.views[name].visible = false
        }
        Globals.activeView = view
        switch (view) {
        case "wallets":
            _show(f.views["wallets"])
            return
        case "locked":
            unlockedScreen.lock()
            Globals.isLocaked = true
            return
        case "transactions":
            _show(f.views["transactions"])
            return
        case "addresses":
            _show(f.views["addresses"])
            return
        case "portfolio":
            Globals.resetWallet(true, true)
            _show(f.views["portfolio"])
            return
        case "settings":
            Globals.resetWallet(true, true)
            _show(f.views["settings"])
            return
        case "stakingPools":
            _show(f.views["stakingPools"])
            return
        case "stakedRepsList":
            _show(f.views["stakedRepsList"])
            return
        case "NTFs":
            _show(f.views["NTFs"])
            return
        default:
            return
        }
    }

    // The frame, made now if it is not yet.
    function _frame() {
        if (!frame.active)
            frame.setSource(Qt.resolvedUrl("UnlockedFrame.qml"), {unlockedScreen: unlockedScreen})
        frame.active = true
        return frame.item
    }

    // A view is made at its first showing, within the switch, and kept.
    function _show(view) {
        view.active = true
        view.visible = true
    }

    onVisibleChanged: {
        if (visible)
            _frame()
    }

    Component.onCompleted: {
        Globals.switchView = unlockedScreen.switchView
        // The lock screen counts as the view at start, so the first real
        // switch always runs.
        switchView("none")
        Globals.activeView = "locked"
    }

    // --- Inactivity, update results, links from outside ---

    Connections {
        target: TSApplication

        function onAppInactiveTimeout() {
            Globals.killPopups()
            unlockedScreen.lock()
        }

        function onUpdateChecked(err, updatePath, component, version, releaseNotes) {
            if (component === unlockedScreen.firmwareComponent)
                unlockedScreen._firmwareChecked(err, releaseNotes)
            else if (component === unlockedScreen.applicationComponent)
                unlockedScreen._applicationChecked(err, updatePath, releaseNotes)
        }

        function onFirmwareUpdated(err, device) {
            Globals.logIfDebug("FWUPDATE RETURNED: " + err)
            if (unlockedScreen._dropFirmwareAnswer) {
                unlockedScreen._dropFirmwareAnswer = false
                return
            }
            unlockedScreen._firmwareAsked = false
            const done = function () { unlockedScreen.firmwareUpdateDone(err) }
            if (unlockedScreen.unclosablePopup) {
                const held = unlockedScreen.unclosablePopup
                unlockedScreen.unclosablePopup = null
                held.hide(done, true)
            } else if (Handlers.unclosableSetDataPopup) {
                const held = Handlers.unclosableSetDataPopup
                Handlers.unclosableSetDataPopup = null
                held.hide(done, true)
            } else if (unlockedScreen.updateStatus) {
                const held = unlockedScreen.updateStatus
                unlockedScreen.updateStatus = null
                held.hide(done, true)
            } else {
                // Nothing on screen waits for this result: the outcome alone.
                done()
            }
        }

        function onUpdateError(err) {
            Globals.logIfDebug("UPDATE_ERROR: " + err)
            if (err === TSInfo.EC_NO_ERROR)
                return
            const show = function () {
                Globals.popupAlert({titleText: qsTr("Update failed"), bodyText: Globals.parseError(err, "onUpdateError")})
            }
            if (unlockedScreen.updateStatus)
                unlockedScreen.updateStatus.hide(show, true)
            else
                show()
        }

        function onOpenedLinkUrlChanged() {
            if (!Globals.isLocaked)
                unlockedScreen.openExternalLink(TSApplication.openedLinkUrl)
        }
    }

    // A link put off for an unclosable popup goes on once no popup holds
    // the screen any more.
    Connections {
        target: Globals
        enabled: unlockedScreen._linkWaitsForPopup
        // Tried once the change is through: a popup that has just gone
        // runs its hide's callback right after these change, and a
        // callback that shows the next popup (the question about this very
        // link) would otherwise find the link's popup in front of it and
        // wait in the queue, to come back after the user had answered.
        function onPopupActiveChanged() { Qt.callLater(unlockedScreen._retryWaitingLink) }
        function onCurrentPopupChanged() { Qt.callLater(unlockedScreen._retryWaitingLink) }
        function onWcConnectedChanged() { Qt.callLater(unlockedScreen._retryWaitingLink) }
    }

    function _retryWaitingLink() {
        if (!_linkWaitsForPopup || Globals.isLocaked)
            return
        if (_popupHoldsScreen())
            return
        _linkWaitsForPopup = false
        openExternalLink(TSApplication.openedLinkUrl)
    }

    // True while a popup the user cannot close is shown, or while one is on
    // its way out and none is current yet.
    function _popupHoldsScreen() {
        // The connected site's prompts step the WalletConnect popup aside
        // and queue behind it: a second site's link opening it then would
        // hold the first site's prompt in the queue for good, and its
        // request would never be answered. One site at a time.
        if (Globals.wcConnected)
            return true
        if (!Globals.popupActive)
            return false
        const current = Globals.currentPopup
        if (!current || !current.thisObj)
            return true
        return current.thisObj.closable === false
    }

    function _askBackup(onConfirmed) {
        Globals.popupConfirm({
            sequenced: true,
            titleText: qsTr("Backed up?"),
            bodyText: qsTr("Before proceeding you should confirm that your backup is recent."),
            confirmCallback: onConfirmed
        })
    }

    function _firmwareChecked(err, releaseNotes) {
        Globals.logIfDebug("Update check returned: " + err)
        if (err === TSInfo.EC_NO_ERROR) {
            if (Globals.showUpToDateOnFirmwareUpdateCheck)
                Globals.popupAlert({titleText: qsTr("Up to date"), bodyText: qsTr("Your firmware is up to date.")})
            Globals.showUpToDateOnFirmwareUpdateCheck = false
            return
        }
        Globals.showUpToDateOnFirmwareUpdateCheck = false
        if (err === TSInfo.EC_DATA_MUST_BE_UPDATED) {
            Globals.popupGeneric("updateAvailable", {
                query: {notes: releaseNotes},
                sequenced: true,
                confirmCallback: function () {
                    unlockedScreen._askBackup(function () {
                        unlockedScreen._firmwareAsked = true
                        TSApplication.updateFirmware(Globals.selectedDevice)
                        unlockedScreen.unclosablePopup = Globals.popupAlert({
                            inverted: true,
                            closable: false,
                            titleText: qsTr("Update in progress"),
                            bodyText: qsTr("Check your device for further instructions.")
                        })
                    })
                },
                closeCallback: function () { Globals.unsupportedCheck() }
            })
            return
        }
        Globals.popupAlert({
            titleText: qsTr("Update check failed"),
            bodyText: qsTr("Update status: %1").arg(Globals.parseError(err, "onUpdateChecked"))
        })
        Globals.unsupportedCheck()
    }

    function _applicationChecked(err, updatePath, releaseNotes) {
        Globals.logIfDebug("Update check returned: " + err)
        if (err === TSInfo.EC_NO_ERROR) {
            if (Globals.showUpToDateOnSoftwareUpdateCheck)
                Globals.popupAlert({titleText: qsTr("Up to date"), bodyText: qsTr("Your software is up to date.")})
            Globals.showUpToDateOnSoftwareUpdateCheck = false
            return
        }
        Globals.showUpToDateOnSoftwareUpdateCheck = false
        if (err === TSInfo.EC_DATA_MUST_BE_UPDATED) {
            Globals.popupGeneric("updateAvailable", {
                query: {notes: releaseNotes},
                sequenced: true,
                confirmCallback: function () {
                    unlockedScreen._askBackup(function () {
                        TSApplication.downloadUpdate(updatePath)
                        unlockedScreen.updateStatus = Globals.popupGeneric("updateStatus", {
                            closable: false,
                            noButtons: false,
                            confirmCallback: function () {
                                Globals.logIfDebug("Mainwindow closing...")
                                if (Globals.mainWindow)
                                    Globals.mainWindow.close()
                            }
                        })
                    })
                }
            })
            return
        }
        Globals.popupAlert({
            titleText: qsTr("Update Check Failed"),
            bodyText: qsTr("Update Status: %1").arg(Globals.parseError(err, "onUpdateChecked"))
        })
    }

    // The firmware update asked of the device and not answered yet; the
    // answer of one the device's removal ended, still to come and to be
    // dropped; its failure on screen.
    property bool _firmwareAsked: false
    property bool _dropFirmwareAnswer: false
    property bool _firmwareFailureShown: false

    // The device was pulled out. An update it was asked for ends here, told
    // once, and the answer the vanished device still gives is dropped; a
    // failure it answered before its removal was heard goes with the
    // removal (which hides every popup) and is told the same way.
    Connections {
        target: TSDevices
        function onCurrentRemoved() {
            if (!unlockedScreen._firmwareAsked && !unlockedScreen._firmwareFailureShown)
                return
            unlockedScreen._dropFirmwareAnswer = unlockedScreen._firmwareAsked
            unlockedScreen._firmwareAsked = false
            unlockedScreen._firmwareFailureShown = false
            unlockedScreen.unclosablePopup = null
            Globals.tellDeviceDisconnected(qsTr("Your Tessaro was disconnected during the firmware update, so the update did not finish. Connect and unlock your Tessaro, then start the update again."))
        }
    }

    function firmwareUpdateDone(err) {
        if (err === TSInfo.EC_NO_ERROR) {
            Globals.popupAlert({
                titleText: qsTr("Firmware updated"),
                bodyText: qsTr("Your device is now updated."),
                inverted: true,
                closable: true
            })
            return
        }
        unlockedScreen._firmwareFailureShown = true
        Globals.popupAlert({
            titleText: qsTr("Update failed"),
            bodyText: qsTr("Update status: %1").arg(Globals.parseError(err, "onFirmwareUpdated")),
            anyCallback: function () { unlockedScreen._firmwareFailureShown = false }
        })
    }

    function unlocked() {
        if (TSApplication.openedLinkUrl !== "")
            openExternalLink(TSApplication.openedLinkUrl)
    }

    function _openWalletConnect() {
        Globals.popupGeneric("walletConnect", {
            closable: true,
            query: {url: unlockedScreen.linkToOpen},
            contextualHelpUrl: MakerConfig.walletConnectPage
        })
    }

    function openExternalLink(link) {
        const text = link === undefined || link === null ? "" : String(link)
        if (!text.startsWith("wc"))
            return
        const uri = text.replace(/^wc\/?\?uri=/, "")
        if (!TSWalletConnect.addressValid(uri))
            return
        linkToOpen = uri
        if (AppSettings.walletConnectEnabled !== true)
            return
        // A device at work (signing, a restore, a backup, a firmware update)
        // keeps its popup: the link waits, unconsumed, until that is gone.
        if (_popupHoldsScreen()) {
            _linkWaitsForPopup = true
            if (Globals.wcConnected)
                _askAboutSecondSite(uri)
            return
        }
        _linkWaitsForPopup = false
        TSApplication.openedLinkUrl = ""
        // The popup that pairs this very link may still be on its way up
        // (made at its first showing, or queued behind one going), when no
        // popup is active yet: the link is asked for once.
        if (Globals.popupRequested("walletConnect", function (config) {
            return !!config && !!config.query && config.query.url === uri
        }))
            return
        if (!Globals.popupActive) {
            _openWalletConnect()
            return
        }
        const shown = Globals.currentPopup
        // A page that hands the link over again and again asks once: the
        // question on screen takes the newest link, and the WalletConnect
        // popup that pairs this very link stays as it is. Asking anew would
        // put each question behind the next, to come back one after the
        // other once the user had answered.
        if (_linkQuestion !== null && shown.paramObject && shown.paramObject.confirmCallback === _linkQuestion)
            return
        if (shown.thisObj === Globals.popups.walletConnect && shown.paramObject && shown.paramObject.query
                && shown.paramObject.query.url === uri)
            return
        prevPopup = shown.thisObj
        const previousConfig = shown.paramObject
        _linkQuestion = function () {
            if (unlockedScreen.prevPopup)
                unlockedScreen.prevPopup.hide(function () {}, true)
            unlockedScreen._openWalletConnect()
        }
        prevPopup.hide(function () {
            Globals.popupConfirm({
                titleText: qsTr("Info"),
                bodyText: qsTr("You are trying to open WalletConnect link from a web page, but you have unfinished work open. Do you want to close active windows and start WalletConnect?"),
                okButtonText: qsTr("Yes"),
                timedConfirm: false,
                confirmCallback: unlockedScreen._linkQuestion,
                closeCallback: function () {
                    if (unlockedScreen.prevPopup)
                        unlockedScreen.prevPopup.show(previousConfig, function () { Globals.allowAnyTSButtons = true })
                }
            })
        }, true)
    }

    // A second site's link while a site is connected: the user hears at
    // once that another site asks, and may decline it, when its site hears
    // the user's refusal, or let it wait for the session's end, when the
    // question about the work open comes as for any link. Over a prompt
    // or the device's work the question would stand in their way: a tray
    // message tells of the link then, and it waits.
    function _askAboutSecondSite(uri) {
        const shown = Globals.popupActive ? Globals.currentPopup : null
        if (_secondSiteQuestion !== null && shown && shown.paramObject
                && shown.paramObject.confirmCallback === _secondSiteQuestion)
            return
        const body = qsTr("Another site asks to connect. One site is connected at a time: decline it, or let its link wait until the session with the connected site ends.")
        if (shown && shown.thisObj !== Globals.popups.walletConnect) {
            Globals.showTrayMessage(qsTr("WalletConnect"), body)
            _expireSecondSite(uri)
            return
        }
        _expireSecondSite(uri)
        const previous = shown ? shown.thisObj : null
        const previousConfig = shown ? shown.paramObject : null
        const back = function () {
            if (previous)
                previous.show(previousConfig, function () { Globals.allowAnyTSButtons = true })
        }
        _secondSiteQuestion = function () {
            // The newest link the page handed over is the one declined.
            const declined = unlockedScreen.linkToOpen
            unlockedScreen._linkWaitsForPopup = false
            if (TSApplication.openedLinkUrl !== "")
                TSApplication.openedLinkUrl = ""
            TSWalletConnect.declineLink(declined)
            back()
        }
        const ask = function () {
            Globals.popupConfirm({
                titleText: qsTr("Info"),
                bodyText: body,
                okButtonText: qsTr("Decline"),
                cancelButtonText: qsTr("Let it wait"),
                timedConfirm: false,
                confirmCallback: unlockedScreen._secondSiteQuestion,
                closeCallback: back
            })
        }
        if (previous)
            previous.hide(ask, true)
        else
            ask()
    }

    // A second site's link that waits past the expiry its link names: its
    // site's proposal was not taken in its time, and the site hears the
    // user's refusal (5000) rather than nothing; a question about it still
    // on screen goes.
    function _expireSecondSite(uri) {
        const found = /[?&]expiryTimestamp=(\d+)/.exec(uri)
        if (!found)
            return
        secondSiteExpiry.link = uri
        secondSiteExpiry.interval = Math.max(0, Number(found[1]) * 1000 - Date.now())
        secondSiteExpiry.restart()
    }

    function _secondSiteExpired(uri) {
        if (!_linkWaitsForPopup || linkToOpen !== uri || !Globals.wcConnected)
            return
        _linkWaitsForPopup = false
        if (TSApplication.openedLinkUrl !== "")
            TSApplication.openedLinkUrl = ""
        TSWalletConnect.declineLink(uri)
        const shown = Globals.popupActive ? Globals.currentPopup : null
        if (_secondSiteQuestion !== null && shown && shown.paramObject
                && shown.paramObject.confirmCallback === _secondSiteQuestion)
            shown.thisObj.actionCancel()
    }

    // Here, not on the settings page, which is made only at its first
    // showing: the key works from the first unlock on.
    Shortcut {
        objectName: "mobileExportShortcut"
        sequence: "Alt+F8"
        enabled: !Globals.isLocaked
        onActivated: Globals.popupGeneric("exportWalletsMobile", {query: ""})
    }

    Timer {
        id: secondSiteExpiry
        property string link: ""
        onTriggered: unlockedScreen._secondSiteExpired(link)
    }

    // --- Layout ---
    // Made at the first unlock (the first switch to a view, or the screen
    // shown), not at start: until then the lock screen covers it, and the
    // handlers above are all the screen needs. Kept from then on. Named by
    // its file (_frame), so that its types too are read only then.

    Loader {
        id: frame
        objectName: "frame"
        anchors.fill: parent
        active: false
    }
}
