import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The main window on the real back end: the lock screen lists the
// fixture's devices; unlocking the wallets device shows the portfolio, the
// wallets view with the wallet's balance and its history rows, and the
// panel's backup status as the wallet model reports it; every view shows.
Item {
    id: root
    width: 400
    height: 300

    Component {
        id: mainComponent
        Main {}
    }

    property var win: null

    SignalSpy { id: typedSpy; signalName: "searchQuery" }

    TestCase {
        name: "MainWindowReal"
        when: windowShown

        function part(name) { return findChild(root.win.contentItem, name) }

        function positionOf(list, id) {
            for (let p = 0; p < list.model.count; ++p) {
                if (TSDevices.dataFromRow(list.model.get(p).originalIndex, "id") === id)
                    return p
            }
            return -1
        }

        function initTestCase() {
            compare(realScene.problem, "")
            // Accepted before, and no update check: this scene is about the
            // screens.
            TSSettings.writeSetting("AppSettings.IsEULAAccepted", true)
            TSSettings.writeSetting("AppSettings.UpdateCheckOnStart", false)
            root.win = mainComponent.createObject(null)
            verify(root.win)
            root.win.width = 1920
            root.win.height = 900
            root.win.showNormal()
        }

        function cleanupTestCase() {
            if (root.win) {
                const ids = Object.keys(root.win.popupLoaders)
                for (let i = 0; i < ids.length; ++i)
                    root.win.popupLoaders[ids[i]].asynchronous = false
                root.win.destroy()
                root.win = null
            }
            wait(0)
        }

        function test_unlockAndViews() {
            const lockScreen = part("lockScreen")
            const list = findChild(lockScreen, "deviceList")
            tryCompare(list, "itemCount", 3, 90000)
            compare(list.model.get(positionOf(list, realScene.walletsDevice)).userData, "Scene wallets")
            const chosen = positionOf(list, realScene.lockedDevice)
            verify(chosen >= 0)
            list.activated(chosen)

            const field = findChild(lockScreen, "passField")
            field.forceFocus()
            typedSpy.target = field
            typedSpy.clear()
            field.value = "scene password"
            typedSpy.wait(90000)
            // The test's pointer reaches only the test's own window: the
            // button's action, as its click runs it.
            lockScreen.doClick()

            const unlocked = part("unlockedScreen")
            tryVerify(function () { return unlocked.visible && !Globals.isLocaked }, 90000,
                      "pin requests " + realScene.pinRequests(realScene.lockedDevice) + " popup "
                      + (Globals.currentPopup ? Globals.currentPopup.thisObj.titleText : "none")
                      + " locked " + lockScreen.locked + " selected " + lockScreen.inputArea.selectedDevice)
            tryCompare(Globals, "selectedDevice", realScene.lockedDevice, 90000)
            // The device's first-run notes came up with the unlock (the
            // scene's devices report a hardware id); the user of this
            // scene is past them.
            wait(1000)
            Globals.popupQueue = []
            if (Globals.currentPopup)
                Globals.currentPopup.thisObj.hide(undefined, true)
            tryVerify(function () { return !Globals.popupActive }, 90000)
            compare(Globals.activeView, "portfolio")
            verify(shown("portfolio"))
            tryVerify(function () { return !lockScreen.visible }, 90000)
            verify(!part("mouseAreaCapture").enabled)

            // The backup status follows the wallet model.
            const backup = part("backupStatus")
            tryCompare(backup, "title", TSWallets.allBackedUp ? "Backed up" : "Not backed up", 90000)

            // The Bitcoin wallet: its balance and its three history rows.
            tryVerify(function () { return TSWallets.rowCount() >= 5 }, 90000)
            Globals.selectWallet(TSInfo.WT_bitCoin)
            if (Globals.activeView !== "wallets")
                Globals.switchView("wallets")
            verify(shown("mainView"))
            tryVerify(function () {
                for (let row = 0; row < TSWallets.rowCount(); ++row) {
                    if (TSWallets.dataFromRow(row, "walletType") === TSInfo.WT_bitCoin
                            && TSWallets.dataFromRow(row, "userData") === "Savings")
                        return true
                }
                return false
            }, 90000)
            tryVerify(function () { return TSTransactions.rowCount() >= 3 }, 90000, "history rows")
            const currencyAmount = part("currencyAmount")
            tryVerify(function () { return textsOf(currencyAmount).join(" ").indexOf("1.5") >= 0 }, 90000,
                      "balance: " + textsOf(currencyAmount).join(" | "))

            // Every view shows, one at a time, made at its first showing.
            const views = {transactions: "bigtrxList", addresses: "bigadrList", portfolio: "portfolio",
                           settings: "settingsView", stakingPools: "stakeList", stakedRepsList: "stakedRepsList",
                           NTFs: "nftList", wallets: "mainView"}
            for (const view in views) {
                Globals.switchView(view)
                verify(shown(views[view]), view)
                for (const other in views)
                    if (other !== view)
                        verify(!part(views[other]).visible, view + " hides " + other)
            }

            // Log out: the lock screen is back.
            part("logout").clicked()
            tryVerify(function () { return lockScreen.visible && lockScreen.locked }, 90000)
            verify(Globals.isLocaked)
        }

        // A view is shown when its loader and what it made are visible.
        function shown(name) {
            const view = part(name)
            return view.visible && view.item !== null && view.item.visible
        }

        function textsOf(item) {
            const found = []
            const walk = function (node) {
                if (!node)
                    return
                if (node.visible && typeof node.text === "string" && node.text !== "")
                    found.push(node.text)
                const kids = node.children || []
                for (let i = 0; i < kids.length; ++i)
                    walk(kids[i])
            }
            walk(item)
            return found
        }
    }
}
