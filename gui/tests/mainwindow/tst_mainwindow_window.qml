import QtQuick
import QtQuick.Window
import QtTest
import com.quennic.tessaro 1.0

// The main window on the harness's doubles: its scaled root, the saved
// geometry, the licence at start, the wallet-status and theme alerts, the
// lock on unplugging, and its popup loaders.
TestCase {
    id: testCase
    name: "MainWindow"
    when: windowShown

    Component {
        id: mainComponent
        Main {}
    }

    property var win: null

    function resetGlobals() {
        Globals.popups = ({})
        Globals._waitingForPopup = ""
        Globals._waitingForPopupConfig = undefined
        Globals.popupQueue = []
        Globals.currentPopup = null
        Globals.popupActive = false
        Globals.allowAnyTSButtons = true
        Globals.selectedDevice = -1
        Globals.isLocaked = true
        Globals.scaleRatio = 1
        Globals.activeView = ""
        AppSettings.screenDimensions = {width: 0, height: 0, x: 0, y: 0}
    }

    function storedGeometry() {
        const text = TSSettings.readSetting("AppSettings.ScreenDimensions", TSInfo.ST_String)
        return text ? JSON.parse(text) : null
    }

    // A main window started on a saved geometry (none when undefined).
    function start(record) {
        resetGlobals()
        if (record === undefined)
            TSSettings.removeSetting("AppSettings.ScreenDimensions")
        else
            TSSettings.writeSetting("AppSettings.ScreenDimensions", JSON.stringify(record))
        TSApplication.clearCalls()
        win = mainComponent.createObject(null)
        verify(win)
        return win
    }

    function finish() {
        if (win) {
            // Loaders still at work would be cut off with the engine.
            const ids = Object.keys(win.popupLoaders)
            for (let i = 0; i < ids.length; ++i)
                win.popupLoaders[ids[i]].asynchronous = false
            win.destroy()
            win = null
        }
        wait(0)
        resetGlobals()
    }

    function cleanup() {
        finish()
        TSApplication.updateServiceConfigured = true
    }

    function scaler() { return findChild(win.contentItem, "fakeRootScaler") }

    function popupsLoaded() {
        const ids = Object.keys(win.popupLoaders)
        // A popup registers while its loader is still finishing: the loader
        // counts once it is ready too.
        for (let i = 0; i < ids.length; ++i)
            if (!Globals.popups[ids[i]] || win.popupLoaders[ids[i]].status !== Loader.Ready)
                return false
        return true
    }

    function alertShown(title) {
        const alert = Globals.popups["alert"]
        return alert && alert.state === "Shown" && alert.titleText === title
    }

    // One window serves the checks that do not depend on how it started:
    // creating one costs seconds under the sanitizers.
    function test_a_runningWindow() {
        start({x: 12, y: 14, width: 700, height: 500, maximized: false})
        // The saved geometry, read before the window placed itself.
        compare(win.width, 700)
        compare(win.height, 500)
        compare(win.x, 12)
        compare(win.y, 14)
        verify(win.visibility !== Window.Maximized)
        // Start-up makes no popup: each loader waits for its popup's first
        // request.
        const ids = Object.keys(win.popupLoaders)
        compare(ids.length, 36)
        for (let j = 0; j < ids.length; ++j) {
            verify(!win.popupLoaders[ids[j]].active, ids[j])
            verify(!Globals.popups[ids[j]], ids[j])
        }
        // The first request makes the popup and is served within it, once
        // the popup is whole: its loader is ready when it shows.
        const readyWhenShown = {}
        const recordShown = function () {
            const shown = Globals.currentPopup ? Globals.currentPopup.thisObj : null
            const made = Object.keys(Globals.popups)
            for (let k = 0; k < made.length; ++k) {
                if (Globals.popups[made[k]] === shown && !(made[k] in readyWhenShown))
                    readyWhenShown[made[k]] = win.popupLoaders[made[k]].status === Loader.Ready
            }
        }
        Globals.currentPopupChanged.connect(recordShown)
        // The send form, the receive and the WalletConnect popups are made in
        // the background: the request waits, the busy ring shows over the
        // window and takes the pointer, and the popup shows with the request
        // once it is whole. The others are made within their request.
        const making = findChild(win.contentItem, "popupMaking")
        verify(making)
        verify(!making.visible)
        for (const id of ["send2", "receive", "walletConnect"]) {
            compare(Globals.popupGeneric(id, {titleText: "asked early " + id}), undefined, id)
            compare(win.popupLoaders[id].status, Loader.Loading, id)
            verify(!Globals.popups[id], id)
            compare(Globals._waitingForPopup, "", id)
            verify(making.visible, id)
            compare(making.parent, win.contentItem, id)
            compare(making.width, win.contentItem.width, id)
            compare(making.height, win.contentItem.height, id)
            tryVerify(function () { return Globals.popups[id] && Globals.popups[id].state === "Shown" }, 90000, id)
            compare(Globals.popups[id], win.popupLoaders[id].item, id)
            compare(Globals.popups[id].titleText, "asked early " + id, id)
            verify(!making.visible, id)
            Globals.popups[id].hide()
            tryVerify(function () { return Globals.currentPopup === null && !Globals.popupActive }, 90000, id)
        }

        // The alert, the question and the review come back from the
        // request that makes them: their callers keep the instance.
        const firstAlert = Globals.popupAlert({titleText: "first"})
        verify(firstAlert !== undefined)
        compare(firstAlert, Globals.popups["alert"])
        compare(firstAlert, win.popupLoaders["alert"].item)
        const firstConfirm = Globals.popupConfirm({titleText: "first"})
        verify(firstConfirm !== undefined)
        compare(firstConfirm, Globals.popups["confirm"])
        tryVerify(function () { return firstAlert.state === "Shown" }, 90000)
        firstAlert.hide()
        tryVerify(function () { return firstConfirm.state === "Shown" }, 90000)
        firstConfirm.hide()
        tryVerify(function () { return Globals.currentPopup === null && !Globals.popupActive }, 90000)
        const review = Globals.popupGeneric("sendDetails", {titleText: "review"})
        verify(review !== undefined)
        compare(review, Globals.popups["sendDetails"])
        compare(review, win.popupLoaders["sendDetails"].item)
        tryVerify(function () { return review.state === "Shown" }, 90000)
        review.hide()
        tryVerify(function () { return Globals.currentPopup === null && !Globals.popupActive }, 90000)
        Globals.currentPopupChanged.disconnect(recordShown)
        compare(JSON.stringify(readyWhenShown), JSON.stringify({send2: true, receive: true, walletConnect: true, alert: true, confirm: true,
                                                        sendDetails: true}))
        // Asked again, each is the instance made first: nothing is made twice.
        compare(Globals.popupAlert({titleText: "second"}), firstAlert)
        tryVerify(function () { return firstAlert.state === "Shown" }, 90000)
        firstAlert.hide()
        tryVerify(function () { return Globals.currentPopup === null && !Globals.popupActive }, 90000)

        // Scale: the root stays at least 1920 x 900 and is scaled as one.
        const sizes = [[1920, 900, 1, 1920, 900], [1280, 900, 2 / 3, 1920, 1350], [2560, 1440, 1, 2560, 1440],
                       [1920, 600, 2 / 3, 2880, 900]]
        for (let i = 0; i < sizes.length; ++i) {
            win.width = sizes[i][0]
            win.height = sizes[i][1]
            fuzzyCompare(Globals.scaleRatio, sizes[i][2], 1e-9, "scale at " + sizes[i][0] + " x " + sizes[i][1])
            fuzzyCompare(scaler().width, sizes[i][3], 1e-6)
            fuzzyCompare(scaler().height, sizes[i][4], 1e-6)
            compare(scaler().scale, Globals.scaleRatio)
            // A window-sized texture only while scaled down.
            compare(scaler().layer.enabled, sizes[i][2] < 1, "layer at " + sizes[i][0] + " x " + sizes[i][1])
        }

        // Published through Globals.
        compare(Globals.mainWindow, win)
        compare(Globals.mainWindowScaler, scaler())
        compare(Globals.mainWindowRoot, findChild(win.contentItem, "fakeRoot"))
        compare(Globals.globalOverlay, findChild(win.contentItem, "globalOverlay"))
        verify(Globals.transactionGenerator)
        compare(TSApplication.callsOf("alertsCheck").length, 1)
        compare(TSApplication.callsOf("refreshCaps").length, 1)

        // Every popup whose file is in the module is made at its loader's
        // forced load and registers its loader's one instance; an id
        // without a loader is logged and stays pending.
        for (let j = 0; j < ids.length; ++j) {
            if (!Globals.popups[ids[j]])
                Globals.forceLoad(ids[j])
        }
        verify(popupsLoaded())
        for (let j = 0; j < ids.length; ++j)
            compare(Globals.popups[ids[j]], win.popupLoaders[ids[j]].item, ids[j])
        TestSupport.clearLogLines()
        compare(Globals.popupGeneric("noSuchPopup", {titleText: "x"}), undefined)
        compare(Globals._waitingForPopup, "noSuchPopup")
        verify(TestSupport.logLines().join("\n").indexOf("Unknown popup: noSuchPopup") >= 0,
               TestSupport.logLines().join("\n"))

        // Wallet status.
        TSWallets.walletsStatus = TSInfo.EC_NO_ERROR
        TSWallets.walletsStatus = 0x6581
        tryVerify(function () { return alertShown("ERROR") }, 90000,
                  "alert " + Globals.popups["alert"].state + " " + Globals.popups["alert"].titleText + " active "
                  + Globals.popupActive + " queue " + Globals.popupQueue.length)
        compare(Globals.popups["alert"].bodyText, "The device has detected a corrupted wallet. This is a serious issue that will require you to restore from a backup. Please contact support.")
        verify(Globals.popups["alert"].inverted)
        verify(Globals.popups["alert"].timedConfirm)
        Globals.popups["alert"].hide()
        tryVerify(function () { return !Globals.popupActive }, 90000)
        TSWallets.walletsStatus = 27013
        tryVerify(function () { return alertShown("ERROR") }, 90000)
        compare(Globals.popups["alert"].bodyText, "There was an issue reading the wallets, please contact support with this message: 27013")
        Globals.popups["alert"].hide()
        tryVerify(function () { return !Globals.popupActive }, 90000)
        TSWallets.walletsStatus = TSInfo.EC_NO_ERROR
        wait(50)
        verify(!Globals.popupActive, "0x9000 shows nothing")

        // A selected theme that is gone: told, and "classic" again.
        AppSettings.selectedTheme = "noSuchTheme"
        TSThemes.currentThemeModified()
        tryVerify(function () { return alertShown("THEME ERROR") }, 90000)
        compare(Globals.popups["alert"].bodyText, "The selected theme: 'noSuchTheme' was not found. Reverting to default theme.")
        compare(TSThemes.selectedKey(), "classic")
        compare(TSSettings.readSetting("AppSettings.theme", TSInfo.ST_String), "classic")
        Globals.popups["alert"].hide()
        tryVerify(function () { return !Globals.popupActive }, 90000)

        // Unplugging the selected device locks at once.
        const lockScreen = findChild(win.contentItem, "lockScreen")
        Globals.isLocaked = false
        lockScreen.locked = false
        Globals.selectedDevice = 3
        TSDevices.currentRemoved()
        compare(Globals.selectedDevice, -1)
        verify(Globals.isLocaked)
        verify(lockScreen.locked)
        verify(lockScreen.visible)

        // The 10-pixel rule at each edge, at a screen at the origin and at
        // one to the right of it.
        const rows = windowInScreen_data()
        for (let k = 0; k < rows.length; ++k) {
            compare(win.windowInScreen(rows[k].win, {virtualX: 0, virtualY: 0, width: 1000, height: 800}),
                    rows[k].inside, rows[k].tag)
            const moved = Object.assign({}, rows[k].win, {x: rows[k].win.x + 1000})
            compare(win.windowInScreen(moved, {virtualX: 1000, virtualY: 0, width: 1000, height: 800}),
                    rows[k].inside, rows[k].tag + ", second screen")
        }
        // Records that cannot be placed maximise.
        const unplaceable = [{x: 0, y: 0, width: 0, height: 0}, {x: 10, y: 10, width: 700}, null,
                             {x: 100000, y: 10, width: 700, height: 500}]
        for (let m = 0; m < unplaceable.length; ++m) {
            win.showNormal()
            win._placeWindow(unplaceable[m], Qt.application.screens)
            compare(win.visibility, Window.Maximized, JSON.stringify(unplaceable[m]))
        }
        win.visible = false
        // A saved window fits the screen it opens on.
        const restored = restoredWindow_data()
        for (let n = 0; n < restored.length; ++n) {
            win.showNormal()
            win.visible = false
            win.roomUntold = restored[n].roomUntold === true
            win._placeWindow(restored[n].saved, restored[n].screens)
            if (restored[n].maximized) {
                compare(win.visibility, Window.Maximized, restored[n].tag)
                continue
            }
            compare([win.x, win.y, win.width, win.height], restored[n].placed, restored[n].tag)
            verify(win.visibility !== Window.Maximized, restored[n].tag)
        }
        win.showNormal()
        win.roomUntold = false
        win.visible = false

        // No update check after the licence while it is turned off.
        TSSettings.writeSetting("AppSettings.UpdateCheckOnStart", false)
        win.afterEULA()
        compare(TSApplication.callsOf("updateCheck").length, 0)

        // F11 maximises.
        win.showNormal()
        findChild(win, "resetToMaximized").activated()
        compare(win.visibility, Window.Maximized)
        win.visible = false

        // A tray message without a tray (none here) only raises the window.
        Globals.showTrayMessage("title", "message")
        compare(win.trayIcon, null)
    }

    function windowInScreen_data() {
        const w = 100, h = 100
        return [
            {tag: "right edge 10 inside the left", win: {x: -90, y: 0, width: w, height: h}, inside: true},
            {tag: "right edge 5 inside the left", win: {x: -95, y: 0, width: w, height: h}, inside: false},
            {tag: "left edge 10 inside the right", win: {x: 990, y: 0, width: w, height: h}, inside: true},
            {tag: "left edge 5 inside the right", win: {x: 995, y: 0, width: w, height: h}, inside: false},
            {tag: "bottom edge 10 below the top", win: {x: 0, y: -90, width: w, height: h}, inside: true},
            {tag: "bottom edge 5 below the top", win: {x: 0, y: -95, width: w, height: h}, inside: false},
            {tag: "top edge 10 above the bottom", win: {x: 0, y: 790, width: w, height: h}, inside: true},
            {tag: "top edge 5 above the bottom", win: {x: 0, y: 795, width: w, height: h}, inside: false},
            {tag: "no height", win: {x: 0, y: 0, width: w}, inside: false}
        ]
    }

    // Saved windows and the screens of the next start: [x, y, width, height]
    // as placed. The desktop lies 100 to the right and 60 down from the
    // origin: the offscreen platform moves a window that has been shown
    // clear of the origin by its frame.
    function restoredWindow_data() {
        const dx = 100, dy = 60
        const screen = function (x, width, height, more) {
            return Object.assign({virtualX: dx + x, virtualY: dy, width: width, height: height}, more || {})
        }
        const saved = function (x, y, width, height) {
            return {x: dx + x, y: dy + y, width: width, height: height, maximized: false}
        }
        const placed = function (x, y, width, height) { return [dx + x, dy + y, width, height] }
        const laptop = screen(0, 1280, 720)
        const wide = screen(0, 1920, 1080)
        const right = screen(1920, 1280, 720)
        return [
            {tag: "larger than the screen (scale 2 of a 2560 x 1440 one)", saved: saved(0, 0, 1300, 850),
             screens: [laptop], placed: placed(0, 0, 1280, 720)},
            {tag: "larger, placed down and to the right", saved: saved(300, 200, 1300, 850), screens: [laptop],
             placed: placed(0, 0, 1280, 720)},
            {tag: "wider only", saved: saved(40, 30, 1400, 600), screens: [laptop], placed: placed(0, 30, 1280, 600)},
            {tag: "fits, past the right and bottom edges", saved: saved(1000, 500, 700, 500), screens: [laptop],
             placed: placed(580, 220, 700, 500)},
            {tag: "fits, past the left and top edges", saved: saved(-300, -100, 700, 500), screens: [laptop],
             placed: placed(0, 0, 700, 500)},
            {tag: "fits where it stood", saved: saved(12, 14, 700, 500), screens: [laptop],
             placed: placed(12, 14, 700, 500)},
            {tag: "on the smaller screen to the right", saved: saved(2000, 50, 1300, 850), screens: [wide, right],
             placed: placed(1920, 0, 1280, 720)},
            {tag: "mostly on the larger screen", saved: saved(1000, 50, 1300, 850), screens: [wide, right],
             placed: placed(620, 50, 1300, 850)},
            {tag: "the desktop's panels left out", saved: saved(0, 0, 1300, 850),
             screens: [screen(0, 1280, 720, {desktopAvailableWidth: 1280, desktopAvailableHeight: 680})],
             placed: placed(0, 0, 1280, 680)},
            // Wayland's available area is the whole output: the compositor's
            // panel and the title bar would push the bottom off.
            {tag: "larger than the output, its room untold (Wayland)", saved: saved(0, 0, 1300, 850),
             screens: [screen(0, 1280, 720, {desktopAvailableWidth: 1280, desktopAvailableHeight: 720})],
             roomUntold: true, maximized: true},
            {tag: "taller only, its room untold", saved: saved(0, 0, 1000, 850), screens: [laptop],
             roomUntold: true, maximized: true},
            {tag: "fits, its room untold", saved: saved(12, 14, 700, 500), screens: [laptop], roomUntold: true,
             placed: placed(12, 14, 700, 500)}
        ]
    }

    function cleanupTestCase() { finish() }

    // What the settings store met is told: the damaged file with the
    // settings that were not read back, named as the preferences and the
    // screens name them, never by their stored keys (a group's keys once,
    // the rest counted), and where the copy is; a store that cannot write
    // with the folder that must become writable. The paths come from the
    // disk and are shown as text.
    function storeProblemTexts_data() {
        const copy = "/home/u/.config/QUENNIC/Tessaro.conf.damaged-20260720T101500Z"
        const kept = "The damaged file is kept unchanged at " + copy + "."
        const lost = "Your settings file could not be read whole. These settings could not be read back and may be missing or wrong: "
        const many = ["AppSettings.theme", "AppSettings.Fiat", "AppSettings.selectedLanguage", "AppSettings.storePasswordsMode",
                      "AppSettings.AdvancedMode", "programSettings.bitcoinDisplayAddressType",
                      "AppSettings.ShowEmptyCurrencies", "programSettings.countHiddenWalletBalance",
                      "AppSettings.UpdateCheckOnStart", "AppSettings.walletConnectEnabled",
                      "programSettings.addressDomainLookup", "AppSettings.ShowBanner"]
        return [
            {tag: "damaged, settings named", kind: TSSettings.SP_Damaged, path: copy,
             unread: ["AppSettings.ShowHiddenWallets", "AppSettings.Theme", "programSettings.customNetworks.ETH.137",
                      "programSettings.customNetworks.MATIC.137", "AppSettings.sortCurrencyBy", "AppSettings.groupNetworks",
                      "programSettings.entry1"],
             title: "Settings file damaged",
             body: lost + "Show hidden wallets, Select theme, Custom networks, Portfolio view, one other setting.<br><br>" + kept},
            {tag: "damaged, a device's settings", kind: TSSettings.SP_Damaged, path: copy,
             unread: ["curDevice", "AppSettings.Language"],
             title: "Settings file damaged",
             body: lost + "settings of a device, Language.<br><br>" + kept},
            {tag: "damaged, nothing named", kind: TSSettings.SP_Damaged, path: copy, unread: [],
             title: "Settings file damaged",
             body: "Your settings file could not be read whole. What could not be read back was left out; every setting that could be read was kept.<br><br>" + kept},
            {tag: "damaged, more than ten", kind: TSSettings.SP_Damaged, path: copy, unread: many,
             title: "Settings file damaged",
             body: lost + "Select theme, Comparison fiat, Language, Use biometry, Advanced mode, Bitcoin address type used, Show currencies with no funds in portfolio, Count in the balance of hidden wallets, Automatic update check, Enable WalletConnect and 2 more.<br><br>" + kept},
            {tag: "damaged, markup in the names and the path", kind: TSSettings.SP_Damaged,
             path: "/home/<b>u</b>/Tessaro.conf.damaged-1",
             unread: ["<img src=x>.Theme", "<a href=\"https://x.test\">y</a>.z"],
             title: "Settings file damaged",
             body: lost + "2 other settings.<br><br>The damaged file is kept unchanged at /home/&lt;b&gt;u&lt;/b&gt;/Tessaro.conf.damaged-1."},
            {tag: "not writable", kind: TSSettings.SP_NotWritable, path: "/home/u/.config/QUENNIC/Tessaro.conf",
             unread: [], title: "Settings cannot be saved",
             body: "Tessaro cannot write its settings file /home/u/.config/QUENNIC/Tessaro.conf. Nothing you change will be saved until the folder /home/u/.config/QUENNIC is writable."},
            {tag: "not writable, markup in the path", kind: TSSettings.SP_NotWritable, path: "/x/<i>y</i>/T.conf",
             unread: [], title: "Settings cannot be saved",
             body: "Tessaro cannot write its settings file /x/&lt;i&gt;y&lt;/i&gt;/T.conf. Nothing you change will be saved until the folder /x/&lt;i&gt;y&lt;/i&gt; is writable."}
        ]
    }

    // Each kind is told once a run: every settings store of the run
    // announces the damage it found, and one that cannot write says so at
    // its first failed write.
    function test_c_storeProblems() {
        // Not shown: the licence stays away.
        start({x: 12, y: 14, width: 700, height: 500, maximized: false})
        const rows = storeProblemTexts_data()
        for (let i = 0; i < rows.length; ++i) {
            const alert = win.storeProblemAlert(rows[i].kind, rows[i].path, rows[i].unread)
            compare(alert.titleText, rows[i].title, rows[i].tag)
            compare(alert.bodyText, rows[i].body, rows[i].tag)
        }
        tryVerify(function () { return !Globals.popupActive }, 90000)

        const kinds = [rows[0], rows[5]]
        for (let k = 0; k < kinds.length; ++k) {
            const row = kinds[k]
            TSSettings.storeProblem(row.kind, row.path, row.unread)
            tryVerify(function () { return alertShown(row.title) }, 90000, row.tag)
            const alert = Globals.popups["alert"]
            compare(alert.bodyText, row.body)
            // An alert to acknowledge, not a question the user may silence.
            compare(alert.popupId, "")
            alert.hide()
            tryVerify(function () { return !Globals.popupActive }, 90000)
            // Heard within the emission, as the first one was.
            TSSettings.storeProblem(row.kind, row.path, row.unread)
            verify(!Globals.popupActive, "told a second time: " + row.tag)
            compare(Globals.popupQueue.length, 0)
        }
    }

    // The unlocked screen's views are made at the first unlock, yet what
    // comes while the lock screen shows is answered all the same: the
    // inactivity time-out closes the popup left open, update results and a
    // finished firmware update are told, a link from outside waits for the
    // unlock, and the selected device's removal locks; none of it makes a
    // view.
    function lockedEvents_data() {
        const failed = TSInfo.EC_PREVIOUS_COMMAND_NOT_COMPLETED
        return [
            {tag: "inactivity", raise: function () { TSApplication.appInactiveTimeout() }, closesOpen: true},
            {tag: "firmware check failed", raise: function () {
                TSApplication.updateChecked(failed, "", "tarvo_fmwr_TarvoUSB", {}, []) }, told: "Update check failed"},
            {tag: "application check failed", raise: function () {
                TSApplication.updateChecked(failed, "", "tarvo_appl_TarvoUSB", {}, []) }, told: "Update Check Failed"},
            {tag: "firmware updated", raise: function () { TSApplication.firmwareUpdated(TSInfo.EC_NO_ERROR, 3) },
             told: "Firmware updated"},
            {tag: "application update failed", raise: function () { TSApplication.updateError(failed) },
             told: "Update failed"},
            {tag: "device removed", raise: function () { TSDevices.currentRemoved() }, closesOpen: true}
        ]
    }

    function test_d_lockedEvents() {
        start({x: 12, y: 14, width: 700, height: 500, maximized: false})
        // While locked the screen draws nothing: its frame, and with it every
        // view, is made at the first unlock.
        const screen = findChild(win.contentItem, "unlockedScreen")
        const noViewMade = function (when) {
            verify(!findChild(screen, "frame").active, "the unlocked screen made " + when)
        }
        noViewMade("at start")
        verify(Globals.isLocaked)
        // A site's requests meanwhile are refused as the lock's.
        verify(TSWalletConnect.locked, "WalletConnect is told of the lock")
        const rows = lockedEvents_data()
        for (let i = 0; i < rows.length; ++i) {
            const row = rows[i]
            Globals.selectedDevice = 3
            if (row.closesOpen) {
                Globals.popupGeneric("receive", {titleText: "left open"})
                tryVerify(function () { return Globals.popups["receive"] && Globals.popups["receive"].state === "Shown" },
                          90000, row.tag)
            }
            row.raise()
            if (row.closesOpen) {
                compare(Globals.popups["receive"].state, "Hidden", row.tag)
                verify(Globals.isLocaked, row.tag)
                verify(findChild(win.contentItem, "lockScreen").locked, row.tag)
            } else {
                tryVerify(function () { return alertShown(row.told) }, 90000, row.tag)
                Globals.popups["alert"].hide()
            }
            tryVerify(function () { return !Globals.popupActive && Globals.allowAnyTSButtons }, 90000, row.tag)
            noViewMade("by " + row.tag)
        }

        // A link from outside waits for the unlock, which hands it to the
        // WalletConnect popup, made then.
        const pairing = "wc:7f6e504bfad60b485450578e05678ed3e8e8c4751d3c6160be17160d63ec90f9@2?relay-protocol=irn&symKey=587d5484ce2a2a6ee3ba1962fdd7e8588e06200c46823bd18fbd67def96ad303"
        AppSettings.walletConnectEnabled = true
        TSApplication.openedLinkUrl = "wc?uri=" + pairing
        wait(0)
        verify(!Globals.popups["walletConnect"], "made while locked")
        compare(TSApplication.openedLinkUrl, "wc?uri=" + pairing)
        noViewMade("by the link")
        Globals.isLocaked = false
        const lockScreen = findChild(win.contentItem, "lockScreen")
        verify(TSWalletConnect.locked, "told of the unlock only once the lock screen has gone")
        lockScreen.visible = false
        verify(!TSWalletConnect.locked, "WalletConnect is told of the unlock")
        screen.unlocked()
        // Made in the background at this first request.
        tryVerify(function () { return Globals.popups["walletConnect"] }, 90000)
        const wc = Globals.popups["walletConnect"]
        tryVerify(function () { return wc.state === "Shown" }, 90000)
        compare(wc.query.url, pairing)
        compare(screen.linkToOpen, pairing)
        compare(TSApplication.openedLinkUrl, "")
        wc.hide()
        tryVerify(function () { return !Globals.popupActive && Globals.allowAnyTSButtons }, 90000)
        AppSettings.walletConnectEnabled = false
    }

    // A note asked while the lock's halves close over the unlocked program
    // (a device pulled out) takes its backdrop once they have closed, with
    // the unlocked screen gone from under them: taken at once, the note lay
    // over a picture of the program the user no longer has.
    function test_g_backdropAtTheLock() {
        start({x: 12, y: 14, width: 700, height: 500, maximized: false})
        const root = findChild(win.contentItem, "fakeRoot")
        const lockScreen = findChild(win.contentItem, "lockScreen")
        const screen = findChild(win.contentItem, "unlockedScreen")
        const taken = []
        const backdrops = function () { return TSApplication.callsOf("makeWindowBackdrop").length }

        verify(root.grabBackdrop(function (url) { taken.push(url) }, 8))
        compare(taken.length, 1, "taken at once while the lock is not closing")

        TSApplication.clearCalls()
        screen.visible = true
        lockScreen._closing = true
        let unlockedShown = null
        verify(root.grabBackdrop(function (url) {
            unlockedShown = screen.visible
            taken.push(url)
        }, 8))
        compare(backdrops(), 0, "taken while the halves still close")
        compare(taken.length, 1)
        lockScreen.totallyOpaque()
        tryVerify(function () { return taken.length === 2 }, 5000)
        compare(backdrops(), 1)
        compare(unlockedShown, false, "the unlocked screen was still under the halves")
        verify(!lockScreen._closing)
        // Once only: a later close of the halves takes no backdrop for it.
        lockScreen.totallyOpaque()
        wait(50)
        compare(backdrops(), 1)
    }

    // The closed lock screen's left half is the window's own fill while
    // nothing lies under the halves; whenever the unlocked screen is shown
    // under them (parting, closing, closed before it is hidden) the half
    // draws its colour again, or the unlocked screen would show through it.
    function test_f_leftHalfColour() {
        start({x: 12, y: 14, width: 700, height: 500, maximized: false})
        const lockScreen = findChild(win.contentItem, "lockScreen")
        const left = findChild(lockScreen, "leva")
        const unlocked = findChild(win.contentItem, "unlockedScreen")
        const onWindow = function (when) {
            verify(Qt.colorEqual(win.color, Colors.bg), when + ": the window is " + win.color)
            compare(left.color.a, 0, when)
        }
        const ownColour = function (when) {
            verify(Qt.colorEqual(left.color, Colors.bg), when + ": the half is " + left.color)
            compare(win.color.a, 0, when)
        }
        verify(!unlocked.visible)
        onWindow("at start")

        lockScreen.unlock()
        lockScreen.locked = false
        verify(unlocked.visible)
        ownColour("as the halves part")
        tryVerify(() => lockScreen.winPosition > 0 && lockScreen.winPosition < lockScreen.width, 90000)
        ownColour("parting")
        tryCompare(lockScreen, "winPosition", lockScreen.width, 90000)
        ownColour("parted")

        lockScreen.lock()
        verify(unlocked.visible)
        ownColour("closing over the unlocked screen")
        tryVerify(() => !unlocked.visible, 90000)
        tryCompare(lockScreen, "winPosition", 0, 90000)
        onWindow("closed again")
    }

    // Pulled out as the halves part, before the unlock has finished or
    // after it while they still move: the window's unlocked screen is
    // hidden in the turn the removal is heard, the lock screen closed whole
    // over it, no frame draws the unlocked program again, and the user is
    // told once.
    function test_h_pulledAsTheHalvesPart_data() {
        return [
            {tag: "before the unlock finishes", finished: false},
            {tag: "the unlock finished, the halves still parting", finished: true}
        ]
    }

    function test_h_pulledAsTheHalvesPart(data) {
        TSDevices.setRows([{id: 3, userData: "Alpha", version: {major: 3, minor: 3, revision: 0},
                            exchangeSignatureTypes: ["sig"], viewOnly: false, viewOnlyId: -1}])
        start({x: 12, y: 14, width: 700, height: 500, maximized: false})
        win.showNormal()
        const lockScreen = findChild(win.contentItem, "lockScreen")
        const unlocked = findChild(win.contentItem, "unlockedScreen")
        tryCompare(lockScreen.inputArea, "selectedDevice", 3, 90000)
        const titles = []
        const note = function () {
            if (Globals.currentPopup)
                titles.push(Globals.currentPopup.paramObject.titleText)
        }
        Globals.currentPopupChanged.connect(note)
        // The device's acceptance, as its answer is handled.
        lockScreen._unlocking = true
        lockScreen._pinAnswered(TSInfo.EC_NO_ERROR, 3)
        verify(unlocked.visible)
        compare(lockScreen.locked, false)
        const finishing = findChild(lockScreen, "totallyHiddenTimed")
        finishing.stop()
        if (data.finished) {
            lockScreen.totallyHidden()
            verify(!lockScreen.visible)
        }
        verify(lockScreen.winPosition < lockScreen.width)
        const seen = []
        const look = function () {
            seen.push({unlocked: unlocked.visible, lock: lockScreen.visible, at: lockScreen.winPosition})
        }
        win.afterAnimating.connect(look)
        TSDevices.currentRemoved()
        TSDevices.setRows([])
        TSDevices.deviceConnectionChange(TSInfo.DCC_Removed, 3)
        verify(!unlocked.visible, "the unlocked screen still shows as the removal is heard")
        verify(lockScreen.visible)
        compare(lockScreen.winPosition, 0)
        tryVerify(function () { return titles.indexOf("Device disconnected") >= 0 }, 90000,
                  "the removal was not told: " + JSON.stringify(titles))
        wait(1000)
        win.afterAnimating.disconnect(look)
        Globals.currentPopupChanged.disconnect(note)
        compare(titles.filter(function (t) { return t === "Device disconnected" }).length, 1, JSON.stringify(titles))
        verify(seen.length > 0, "no frame was drawn")
        for (let i = 0; i < seen.length; ++i) {
            verify(!seen[i].unlocked && seen[i].lock && seen[i].at === 0,
                   "frame " + i + " after the removal: " + JSON.stringify(seen[i]))
        }
        Globals.popups["alert"].hide()
        tryVerify(function () { return !Globals.popupActive }, 90000)
    }

    // The licence 200 ms after the window shows: it cannot be dismissed;
    // declining closes the window and is not stored; accepting stores and
    // checks for updates when that is enabled.
    // A build that names no update server checks nothing on its own and
    // says nothing about it.
    function test_e_licence_data() {
        return [
            {tag: "no geometry, declined", accept: false, updateOnStart: true, service: true, record: undefined},
            {tag: "maximized, accepted", accept: true, updateOnStart: true, service: true,
             record: {x: 12, y: 14, width: 700, height: 500, maximized: true}},
            {tag: "accepted, no update server", accept: true, updateOnStart: true, service: false,
             record: {x: 12, y: 14, width: 700, height: 500, maximized: true}}
        ]
    }
    function test_e_licence(data) {
        TSSettings.removeSetting("AppSettings.IsEULAAccepted")
        TSSettings.writeSetting("AppSettings.UpdateCheckOnStart", data.updateOnStart)
        TSApplication.updateServiceConfigured = data.service
        start(data.record)
        compare(TSApplication.callsOf("alertsCheck"), data.service ? [[TSInfo.UC_app]] : [])
        // No record, or one saying so: maximised.
        compare(win.visibility, Window.Maximized)
        win.visible = true
        compare(TSSettings.readSetting("AppSettings.IsEULAAccepted", TSInfo.ST_Bool), undefined)
        tryVerify(function () {
            const p = Globals.popups["showLicenses"]
            return p && p.state === "Shown"
        }, 90000)
        const popup = Globals.popups["showLicenses"]
        compare(TSSettings.readSetting("AppSettings.IsEULAAccepted", TSInfo.ST_Bool), false)
        compare(popup.titleText, "EULA")
        // A screen reader reads the licence alone: the lock screen behind
        // it, which the keyboard cannot reach, is out of the tree.
        const screens = findChild(win.contentItem, "fakeRoot")
        compare(screens.hiddenFromReaders, true, "the screens behind the licence are read")
        verify(!popup.closable)
        compare(popup.query.acceptRequired, true)
        popup.actionCancel()
        wait(50)
        compare(popup.state, "Shown", "Escape and clicks beside it do nothing")
        if (!data.accept) {
            const closing = signalSpy.createObject(testCase, {target: win, signalName: "closing"})
            popup.closeCallback()
            compare(closing.count, 1)
            verify(!win.visible)
            compare(TSSettings.readSetting("AppSettings.IsEULAAccepted", TSInfo.ST_Bool), false)
            verify(storedGeometry() !== null)
            closing.destroy()
            return
        }
        // The window shown again while the licence waits for an answer
        // asks nothing more: the licence does not come back once accepted.
        win.visible = false
        win.showMaximized()
        wait(400)
        compare(Globals.popupQueue.filter(function (q) { return q.thisObj === popup }).length, 0)
        compare(popup.state, "Shown")
        popup.actionConfirm()
        tryVerify(function () { return TSSettings.readSetting("AppSettings.IsEULAAccepted", TSInfo.ST_Bool) === true }, 90000)
        tryVerify(function () { return !Globals.popupActive }, 90000)
        wait(300)
        verify(!Globals.currentPopup, "nothing comes back after the licence")
        compare(screens.hiddenFromReaders, false, "the screens stay out of the tree after the licence")
        compare(Globals.popupQueue.length, 0)
        compare(TSApplication.callsOf("updateCheck").length, data.updateOnStart && data.service ? 1 : 0)
        tryVerify(function () { return !Globals.popupActive }, 90000)
        // Shown again: no licence, the update check again.
        win.visible = false
        win.showMaximized()
        if (data.service) {
            tryVerify(function () { return TSApplication.callsOf("updateCheck").length === 2 }, 90000)
        } else {
            win.afterEULA()
            compare(TSApplication.callsOf("updateCheck").length, 0)
            compare(TSApplication.callsOf("alertsCheck").length, 0)
        }
        verify(!Globals.popupActive)
        // Closing writes the geometry; the window then goes, and the record
        // written last still says maximised.
        win.close()
        verify(storedGeometry().maximized, "closing")
        finish()
        verify(storedGeometry().maximized, "destruction")
        verify(storedGeometry().width > 0)
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }

}
