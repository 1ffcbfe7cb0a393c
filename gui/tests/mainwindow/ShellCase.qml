import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// What the unlocked screen's tables share: a fresh screen per test in an
// item of the design size, shown as the main window shows it, the
// registry's popups as stand-ins, and Globals emptied before and after.
HarnessCase {
    id: shellCase
    when: windowShown
    visible: true
    width: 1920
    height: 980

    property var screen: null
    property int locks: 0

    Item {
        id: stage
        width: 1920
        height: 980
    }

    PopupHost {
        id: popupHost
    }

    Component {
        id: screenComponent
        UnlockedScreen {
            width: parent.width
            height: parent.height
        }
    }

    function popup(id) { return Globals.popups[id] }

    TSValue {
        id: units
        multiplier: Globals.one.number
    }

    // Base units as decimal text into an amount.
    function amount(text) {
        units.stringMultiplied = String(text)
        return units.add64(0)
    }

    function currencyRow(type, name, shortName) {
        return {type: type, name: name, shortName: shortName, multiplier: amount("100000000"),
                feeType: TSInfo.FT_Normal}
    }

    function shownPopup() {
        return Globals.currentPopup ? Globals.currentPopup.thisObj : null
    }

    function resetGlobals() {
        Globals.popups = ({})
        Globals._waitingForPopup = ""
        Globals._waitingForPopupConfig = undefined
        Globals.popupQueue = []
        Globals.currentPopup = null
        Globals.popupActive = false
        Globals.allowAnyTSButtons = true
        Globals.selectedDevice = -1
        Globals.isViewOnlyMode = false
        Globals.isLocaked = true
        Globals.activeView = ""
        Globals.switchView = function () {}
        Globals.selectedWalletType = -1
        Globals.showUpToDateOnFirmwareUpdateCheck = false
        Globals.showUpToDateOnSoftwareUpdateCheck = false
        Globals.showHiddenSettings = false
        Globals.pixelScaleFactor = 1
        Handlers.unclosableSetDataPopup = null
        AppSettings.walletConnectEnabled = false
        TSApplication.openedLinkUrl = ""
        TSApplication.failedCurrencies = []
        TSApplication.networkStatus = TSInfo.NS_OK
        TSWallets.allBackedUp = true
    }

    // The screen, unlocked and shown (unless told otherwise), with the
    // stand-ins loaded. A screen costs seconds to make under the
    // sanitizers, so the one there is taken back to its start (no view,
    // both panels expanded) unless a fresh one is asked for.
    function start(options) {
        const o = options || {}
        resetGlobals()
        if (screen && o.fresh) {
            screen.destroy()
            screen = null
        }
        if (!screen && !o.keepPanels) {
            TSSettings.removeSetting("AppSettings.extendLeftMenu")
            TSSettings.removeSetting("AppSettings.extendRightMenu")
        }
        popupHost.loadAll()
        TSApplication.clearCalls()
        TSWallets.clearCalls()
        TSDevices.clearCalls()
        TSTransactions.clearCalls()
        locks = 0
        Globals.wcConnected = false
        if (!screen) {
            screen = screenComponent.createObject(stage)
            verify(screen)
            screen.lock.connect(function () { ++shellCase.locks })
        } else {
            screen.visible = false
            Globals.switchView = screen.switchView
            screen.switchView("none")
            Globals.activeView = "locked"
            screen.expanded = true
            screen.expandedRight = true
            screen.unclosablePopup = null
            screen.updateStatus = null
            screen.prevPopup = null
            screen._linkQuestion = null
            screen.linkToOpen = ""
            screen._linkWaitsForPopup = false
        }
        if (!o.locked) {
            screen.visible = true
            Globals.isLocaked = false
        }
        return screen
    }

    function cleanup() {
        TestSupport.clearOpenedUrls()
        resetGlobals()
        if (screen)
            Globals.switchView = screen.switchView
    }

    function cleanupTestCase() {
        if (screen) {
            screen.destroy()
            screen = null
        }
        resetGlobals()
    }

    function item(name) { return findChild(screen, name) }
}
