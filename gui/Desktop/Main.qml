import QtQuick
import QtQuick.Window
import com.quennic.tessaro

// The program's one window. It holds the unlocked screen under the lock
// screen in a root scaled as a whole to the window, one loader for every
// popup, the tray icon, the saved geometry, the licence question at start
// and the alerts of a settings store in trouble. Its title never shows a
// link: any X client can read a window title, and a WalletConnect link
// carries the session's key.
Window {
    id: mainWindow

    readonly property real defaultWidth: 1920
    readonly property real defaultHeight: 900
    // Whether the window was maximised the last time it was shown: closing
    // hides the window before it is destroyed, and the geometry written on
    // destruction must keep what the user left.
    property bool wasMaximized: false
    // Wayland tells a client neither the desktop's panels nor the room its
    // title bar takes: a screen's available area there is the whole output.
    property bool roomUntold: Qt.platform.pluginName.startsWith("wayland")
    // The tray icon, made at the first tray message where the platform
    // module for it is installed and the desktop has a tray; null before and
    // otherwise (and then tray messages only raise the window).
    property var trayIcon: null
    property bool _trayTried: false
    // The popup id to its loader, for the registry's forced loads.
    property var popupLoaders: ({})
    // The settings store's problems told so far, by kind: each once a run.
    property var _toldStoreProblems: ({})
    // The popups made in the background at their first request, the busy
    // ring showing meanwhile: the send form, the receive and the
    // WalletConnect popups take the interface thread for up to a second to
    // make, which a click would otherwise wait out with nothing moving.
    // Every other popup is made within its request.
    readonly property var _madeInBackground: ["send2", "receive", "walletConnect"]
    readonly property bool popupInTheMaking: popupS2Loader.status === Loader.Loading
                                             || popupRLoader.status === Loader.Loading
                                             || popupWalletConnectLoader.status === Loader.Loading

    title: qsTr("Tessaro")
    visible: false
    // The closed lock screen's left half, where nothing is under it: the
    // window's fill costs no more for it.
    color: locked.windowColor
    width: defaultWidth
    height: defaultHeight
    minimumWidth: 683
    minimumHeight: 384

    // --- Wallet and theme status ---

    Connections {
        target: TSWallets
        function onWalletsStatusChanged() {
            const status = TSWallets.walletsStatus
            if (status === TSInfo.EC_NO_ERROR)
                return
            const text = status === TSInfo.EC_MEMORY_FAILURE
                    ? qsTr("The device has detected a corrupted wallet. This is a serious issue that will require you to restore from a backup. Please contact support.")
                    : qsTr("There was an issue reading the wallets, please contact support with this message: %1").arg(Number(status).toString(10))
            Globals.logIfDebug("Error:" + text)
            Globals.popupAlert({inverted: true, timedConfirm: true, titleText: qsTr("ERROR"), bodyText: text})
        }
    }

    Connections {
        target: TSThemes
        function onCurrentThemeModified() {
            const key = AppSettings.selectedTheme
            const idx = TSThemes.indexOfKey(key)
            Globals.logIfDebug("CurrentThemeModified: " + key + " _ " + idx)
            if (idx < 0) {
                Globals.popupAlert({
                    titleText: qsTr("THEME ERROR"),
                    bodyText: qsTr("The selected theme: '%1' was not found. Reverting to default theme.").arg(key)
                })
                AppSettings.setThemeToDefault()
                return
            }
            const error = TSThemes.dataFromRow(idx, "error")
            const info = TSThemes.dataFromRow(idx, "errorInfo")
            if (error > 0) {
                Globals.popupAlert({
                    titleText: qsTr("THEME ERROR"),
                    bodyText: qsTr("Theme '%1' contains an error of type %2 on property %3. Reverting to default theme")
                              .arg(key).arg(AppSettings.parseThemeError(error)).arg(info)
                })
                AppSettings.setThemeToDefault()
                return
            }
            TSThemes.selectKey(key)
        }
    }

    // --- The settings store ---

    // A damaged settings file is copied aside and rewritten with what could
    // be read before anything starts, and a store that cannot write goes on
    // in memory: either way the user learns it here, or believes settings
    // kept that are not. Every store of the run announces the same damage,
    // so each kind is told once.
    Connections {
        target: TSSettings
        function onStoreProblem(kind, path, unread) {
            if (mainWindow._toldStoreProblems[kind] === true)
                return
            mainWindow._toldStoreProblems[kind] = true
            Globals.popupAlert(mainWindow.storeProblemAlert(kind, path, unread))
        }
    }

    // The settings a damaged file lost, named as the user knows them: by
    // the preferences' labels, or by what they keep for settings of no
    // preferences row; one entry for a group's keys and one count for the
    // rest (stored keys, and names that only the damaged file holds, mean
    // nothing to a user and are not shown).
    function storedSettingNames(unread) {
        const exact = {
            "appsettings.theme": qsTr("Select theme"),
            "appsettings.fiat": qsTr("Comparison fiat"),
            "appsettings.selectedlanguage": qsTr("Language"),
            "appsettings.language": qsTr("Language"),
            "appsettings.storepasswordsmode": qsTr("Use biometry"),
            "appsettings.biometry": qsTr("Use biometry"),
            "appsettings.advancedmode": qsTr("Advanced mode"),
            "programsettings.bitcoindisplayaddresstype": qsTr("Bitcoin address type used"),
            "appsettings.showemptycurrencies": qsTr("Show currencies with no funds in portfolio"),
            "programsettings.counthiddenwalletbalance": qsTr("Count in the balance of hidden wallets"),
            "appsettings.updatecheckonstart": qsTr("Automatic update check"),
            "appsettings.walletconnectenabled": qsTr("Enable WalletConnect"),
            "programsettings.addressdomainlookup": qsTr("Enable wallet name lookups"),
            "appsettings.showbanner": qsTr("Show banners on main screen"),
            "appsettings.textzoomratio": qsTr("Text zoom factor"),
            "programsettings.confirmationsforconfirmed": qsTr("Confirmations until accepted"),
            "appsettings.feewarningratio": qsTr("Warn me if fee exceeds"),
            "programsettings.inactivitytimeoutminutes": qsTr("Inactivity auto log out after"),
            "programsettings.debuglevel": qsTr("Log events on next application start"),
            "appsettings.showhiddenwallets": qsTr("Show hidden wallets"),
            "appsettings.showspam": qsTr("Show spam transactions"),
            "appsettings.markerc20": qsTr("Mark ERC-20 tokens"),
            "appsettings.hiddenconfirmpopups": qsTr("Messages not to show again"),
            "appsettings.screendimensions": qsTr("Window size and position"),
            "appsettings.graphduration": qsTr("Price chart period"),
            "appsettings.extendleftmenu": qsTr("Side panels"),
            "appsettings.extendrightmenu": qsTr("Side panels"),
            "appsettings.sortcurrencyby": qsTr("Portfolio view"),
            "appsettings.portfoliosortasc": qsTr("Portfolio view"),
            "appsettings.showlistview": qsTr("Portfolio view"),
            "appsettings.showfiatvalues": qsTr("Portfolio view"),
            "appsettings.showonlyfavoritesportfolio": qsTr("Portfolio view"),
            "appsettings.groupnetworks": qsTr("Portfolio view"),
            "appsettings.portfolioshowlist": qsTr("Portfolio view"),
            "appsettings.sortnftby": qsTr("NFT view"),
            "appsettings.nftsortasc": qsTr("NFT view"),
            "appsettings.showlistviewnfts": qsTr("NFT view"),
            "appsettings.groupnftcollections": qsTr("NFT view")
        }
        const groups = [
            {prefix: "programsettings.customnetworks", name: qsTr("Custom networks")},
            {prefix: "programsettings.customendpoints", name: qsTr("Custom networks")},
            {prefix: "programsettings.customcurrencies", name: qsTr("Custom tokens")},
            {prefix: "programsettings.availablecurrencies", name: qsTr("Shown/Hidden currencies")},
            {prefix: "programsettings.favoritecurrencies", name: qsTr("Favourite currencies")}
        ]
        const names = []
        let others = 0
        for (const key of unread || []) {
            const text = String(key)
            const lower = text.toLowerCase()
            let name = text === "curDevice" ? qsTr("settings of a device") : exact[lower]
            for (let i = 0; name === undefined && i < groups.length; ++i) {
                if (lower === groups[i].prefix || lower.startsWith(groups[i].prefix + "."))
                    name = groups[i].name
            }
            if (name === undefined)
                ++others
            else if (names.indexOf(name) < 0)
                names.push(name)
        }
        if (others > 0)
            names.push(others === 1 ? qsTr("one other setting") : qsTr("%n other settings", "", others))
        return names
    }

    // The alert of a settings-store problem: the names and the path come
    // from the file system and the damaged file, and are shown as text.
    function storeProblemAlert(kind, path, unread) {
        const shown = function (text) { return Globals.filterHTMLUserInput(String(text)) }
        if (kind === TSSettings.SP_NotWritable) {
            const cut = String(path).lastIndexOf("/")
            const folder = cut > 0 ? String(path).substring(0, cut) : String(path)
            return {
                titleText: qsTr("Settings cannot be saved"),
                bodyText: qsTr("Tessaro cannot write its settings file %1. Nothing you change will be saved until the folder %2 is writable.")
                          .arg(shown(path)).arg(shown(folder))
            }
        }
        const names = mainWindow.storedSettingNames(unread)
        const listed = 10
        let lost = qsTr("Your settings file could not be read whole. What could not be read back was left out; every setting that could be read was kept.")
        if (names.length > 0) {
            const list = names.length > listed
                    ? qsTr("%1 and %n more", "", names.length - listed).arg(names.slice(0, listed).join(", "))
                    : names.join(", ")
            lost = qsTr("Your settings file could not be read whole. These settings could not be read back and may be missing or wrong: %1.").arg(list)
        }
        return {
            titleText: qsTr("Settings file damaged"),
            bodyText: lost + "<br><br>" + qsTr("The damaged file is kept unchanged at %1.").arg(shown(path))
        }
    }

    // A site's requests while the lock screen is up are refused as the
    // wallet's being locked; the unlock tells the user of them once the
    // lock screen has gone, so that what is told is drawn over the
    // unlocked screen.
    Binding {
        target: TSWalletConnect
        property: "locked"
        value: Globals.isLocaked || locked.visible
    }

    // The selected device was unplugged: locked at once.
    Connections {
        target: TSDevices
        function onCurrentRemoved() {
            Globals.selectedDevice = -1
            Globals.isLocaked = true
            locked.lock()
        }
    }

    // --- The popup registry's forced loads ---

    Connections {
        target: Globals
        function onForceLoad(id) {
            const loader = Object.prototype.hasOwnProperty.call(mainWindow.popupLoaders, id)
                    ? mainWindow.popupLoaders[id] : null
            if (!loader) {
                if (!Globals.isRelease)
                    Globals.logIfDebug("Unknown popup: " + id)
                return
            }
            // The request waits for this popup among those being made, so
            // that one asked for while another is made is not lost.
            Globals.popupLoading(id)
            // Made at its first request and kept: within the request, where
            // a loader at work then completes at once, or in the background.
            loader.asynchronous = mainWindow._madeInBackground.indexOf(id) >= 0
            loader.active = true
        }
        function onShowTrayMessage(title, message) {
            mainWindow.tsrMessage(title, message)
        }
    }

    // --- Tray ---

    function raiseWindow() {
        mainWindow.raise()
        mainWindow.requestActivate()
    }

    // The icon shows from the first message on and stays.
    function tsrMessage(title, message) {
        mainWindow.requestActivate()
        // The icon stays hidden until the first message, so it is made then:
        // the tray module and the platform's tray are not loaded at start.
        if (!trayIcon && !_trayTried) {
            _trayTried = true
            trayIcon = _makeTrayIcon()
        }
        if (!trayIcon)
            return
        trayIcon.visible = true
        trayIcon.showPlainMessage(title, message)
    }

    // The tray is Qt.labs.platform's; on a system without that module or
    // without a tray the window goes without one rather than failing to load.
    function _makeTrayIcon() {
        try {
            const icon = Qt.createQmlObject('import Qt.labs.platform as P
                P.SystemTrayIcon {
                    visible: false
                    icon.source: "qrc:/Desktop/Images/Tessaro.svg"
                    function showPlainMessage(title, message) { showMessage(title, message, P.SystemTrayIcon.NoIcon, 5000) }
                }', mainWindow, "TrayIcon")
            // Without a tray on the desktop (a bare X server, or no desktop at
            // all: Qt's X11 tray code answers "available" there too) showing
            // the icon would only bring Qt's warnings: the window does without.
            const platform = Qt.platform.pluginName
            if (!icon.available || platform === "offscreen" || platform === "minimal") {
                icon.destroy()
                return null
            }
            icon.messageClicked.connect(mainWindow.raiseWindow)
            icon.activated.connect(mainWindow.raiseWindow)
            return icon
        } catch (error) {
            return null
        }
    }

    // --- Start-up, shut-down, licence ---

    // True when the window's edges come within 10 pixels of the screen's
    // area at each side; a record that lacks a member fails.
    function windowInScreen(window, screen) {
        if (!window || !screen)
            return false
        const members = ["x", "y", "width", "height"]
        for (let i = 0; i < members.length; ++i)
            if (typeof window[members[i]] !== "number" || !isFinite(window[members[i]]))
                return false
        return window.x + window.width >= screen.virtualX + 10
                && window.x + 10 <= screen.virtualX + screen.width
                && window.y + window.height >= screen.virtualY + 10
                && window.y + 10 <= screen.virtualY + screen.height
    }

    // The saved window on the screen that holds the most of it, as large as
    // it was where that screen holds it: one saved on a larger screen, or at
    // a smaller scale, fits, its edges and its close button on the screen,
    // and moves in where it stood past an edge.
    function _placeWindow(record, screens) {
        const r = record && typeof record === "object" ? record : {}
        let screen = null
        let shared = -1
        for (let i = 0; i < screens.length; ++i) {
            const s = screens[i]
            if (!windowInScreen(r, s))
                continue
            const area = Math.max(0, Math.min(r.x + r.width, s.virtualX + s.width) - Math.max(r.x, s.virtualX))
                    * Math.max(0, Math.min(r.y + r.height, s.virtualY + s.height) - Math.max(r.y, s.virtualY))
            if (area > shared) {
                screen = s
                shared = area
            }
        }
        if (!(r.width > 0) || !(r.height > 0) || !screen) {
            mainWindow.showMaximized()
            return
        }
        // A single screen's room less the desktop's panels, where the
        // desktop tells them.
        const room = function (whole, available) {
            return typeof available === "number" && available > 0 ? Math.min(whole, available) : whole
        }
        const width = Math.min(r.width, room(screen.width, screen.desktopAvailableWidth))
        const height = Math.min(r.height, room(screen.height, screen.desktopAvailableHeight))
        // One larger than the room, where the room is not told, is given
        // what the compositor holds for a maximised window: the output less
        // its panels and the window's title bar, which the whole output's
        // size would push the window's bottom past.
        const larger = width < r.width || height < r.height
        if (width < mainWindow.minimumWidth || height < mainWindow.minimumHeight
                || (larger && mainWindow.roomUntold)) {
            mainWindow.showMaximized()
            return
        }
        mainWindow.width = width
        mainWindow.height = height
        mainWindow.x = Math.max(screen.virtualX, Math.min(r.x, screen.virtualX + screen.width - width))
        mainWindow.y = Math.max(screen.virtualY, Math.min(r.y, screen.virtualY + screen.height - height))
        if (r.maximized === true)
            mainWindow.showMaximized()
    }

    function saveGeometry() {
        const maximized = mainWindow.visible ? mainWindow.visibility === Window.Maximized : mainWindow.wasMaximized
        TSSettings.writeSetting("AppSettings.ScreenDimensions", JSON.stringify({
            x: mainWindow.x, y: mainWindow.y, width: mainWindow.width, height: mainWindow.height,
            maximized: maximized
        }))
    }

    // The licence is asked once until answered: the window shown again
    // meanwhile (a second start handing a link over raises it) would queue
    // a second request, and the licence would come back after the user had
    // accepted it.
    property bool _licenceAsked: false

    function showEula() {
        if (mainWindow._licenceAsked)
            return
        if (AppSettings.loadSettingOrDefault("AppSettings.IsEULAAccepted", false) === true) {
            afterEULA()
            return
        }
        mainWindow._licenceAsked = true
        Globals.popupGeneric("showLicenses", {
            closable: false,
            query: {acceptRequired: true},
            titleText: qsTr("EULA"),
            bodyText: Globals.eula,
            confirmCallback: function () {
                mainWindow._licenceAsked = false
                TSSettings.writeSetting("AppSettings.IsEULAAccepted", true)
                mainWindow.afterEULA()
            },
            closeCallback: function () {
                mainWindow._licenceAsked = false
                Globals.mainWindow.close()
            }
        })
    }

    // A build without an update server checks nothing on its own: the
    // library's answer would only tell the user of a server that is not
    // there.
    function afterEULA() {
        if (TSApplication.updateServiceConfigured
                && TSSettings.readSetting("AppSettings.UpdateCheckOnStart", TSInfo.ST_Bool) === true)
            TSApplication.updateCheck(TSInfo.UC_app)
    }

    Component.onCompleted: {
        Globals.mainWindowScaler = fakeRootScaler
        Globals.mainWindowRoot = fakeRoot
        Globals.mainWindow = mainWindow
        mainWindow.popupLoaders = mainWindow._loaderTable()
        if (TSApplication.updateServiceConfigured)
            TSApplication.alertsCheck(TSInfo.UC_app)
        // The preferences, the saved geometry among them, before the window
        // places itself: the settings screen, which loads them again
        // whenever it shows, is made only when the user first goes there.
        AppSettings.loadSettings()
        mainWindow._placeWindow(AppSettings.screenDimensions, Qt.application.screens)
        TSApplication.refreshCaps()
    }

    Component.onDestruction: saveGeometry()
    onClosing: {
        saveGeometry()
        _finishLoading()
    }

    // A window closed while a popup is still being made in the background
    // would leave the engine to end with its creation half done: each
    // loader at work completes at once instead.
    function _finishLoading() {
        const ids = Object.keys(mainWindow.popupLoaders || {})
        for (let i = 0; i < ids.length; ++i) {
            const loader = mainWindow.popupLoaders[ids[i]]
            if (loader && loader.status === Loader.Loading)
                loader.asynchronous = false
        }
    }
    onVisibilityChanged: function (state) {
        if (state !== Window.Hidden)
            wasMaximized = state === Window.Maximized
    }
    onWidthChanged: _updateScale()
    onHeightChanged: _updateScale()
    onVisibleChanged: if (visible) showLicences.input()

    function _updateScale() {
        Globals.scaleRatio = Math.min(1, mainWindow.height / mainWindow.defaultHeight,
                                      mainWindow.width / mainWindow.defaultWidth)
    }

    Shortcut {
        id: resetToMaximized
        objectName: "resetToMaximized"
        sequence: "F11"
        context: Qt.WindowShortcut
        onActivated: mainWindow.showMaximized()
    }

    Debounce {
        id: showLicences
        interval: 200
        onOutput: mainWindow.showEula()
    }

    // --- The scaled root ---

    // While a popup is up (each is modal), a screen reader reads the popup
    // alone: the screens behind it, which the keyboard cannot reach, leave
    // the tree until it goes.
    TSQuickAccessibleLayer {
        id: fakeRoot
        objectName: "fakeRoot"
        width: mainWindow.width
        height: mainWindow.height
        focus: true
        hiddenFromReaders: Globals.currentPopup !== null

        // A popup's backdrop: what the window shows as the popup is asked
        // for (the popup itself not yet in it), blurred by `radius`; `done`
        // gets its address, or an empty one. A note asked as the lock's
        // halves close (a device pulled out) waits until they have closed
        // and the unlocked screen has gone from under them: taken at once,
        // it lay over a picture of the program the user no longer has.
        function grabBackdrop(done, radius) {
            const closing = function () { return locked._closing || (locked.locked && locked.winPosition !== 0) }
            const take = function () { done(TSApplication.makeWindowBackdrop(mainWindow, radius)) }
            if (!closing()) {
                take()
                return true
            }
            const closed = function () {
                if (closing())
                    return
                locked._closingChanged.disconnect(closed)
                locked.winPositionChanged.disconnect(closed)
                // After every other handler of the close has run.
                Qt.callLater(take)
            }
            locked._closingChanged.connect(closed)
            locked.winPositionChanged.connect(closed)
            return true
        }

        WindowScaler {
            id: fakeRootScaler
            objectName: "fakeRootScaler"
            ratio: Globals.scaleRatio
            designWidth: mainWindow.defaultWidth
            designHeight: mainWindow.defaultHeight

            UnlockedScreen {
                id: unlocked
                objectName: "unlockedScreen"
                z: 1
                width: parent.width
                height: parent.height
                onLock: {
                    Globals.isLocaked = true
                    locked.lock()
                }
            }

            LockedScreenClassic {
                id: locked
                objectName: "lockScreen"
                z: 5
                width: parent.width
                height: parent.height
                onUnlock: {
                    mouseAreaCapture.enabled = false
                    unlocked.visible = true
                }
                onTotallyHidden: {
                    mouseAreaCapture.enabled = false
                    unlocked.unlocked()
                }
                onTotallyOpaque: unlocked.visible = false
                nothingUnder: !unlocked.visible
            }

            Item {
                id: zero
                width: 0
                height: 0
            }

            // Keeps the pointer from the unlocked screen until the first
            // unlock, while the lock screen lets presses through.
            MouseArea {
                id: mouseAreaCapture
                objectName: "mouseAreaCapture"
                z: 3
                anchors.fill: enabled ? parent : zero
                hoverEnabled: true
                cursorShape: Qt.ArrowCursor
            }

            // Shows a clipped text in full; OverflowHandler places it.
            Item {
                id: globalOverlay
                objectName: "globalOverlay"

                property color fgColor: Colors.scrollBar
                property color bgColor: Colors.transactionBGExtended
                property real pixelSize: 12
                property alias textOffset: offsetter.text
                property string text: ""
                property bool shown: false
                property real paddingY: 2
                property real paddingX: 5

                z: 1000
                width: overlayBox.width
                height: overlayBox.height
                opacity: shown ? 1 : 0
                Behavior on opacity {
                    NumberAnimation {
                        duration: Math.trunc(200 * AppSettings.animationSpeedMultiplier)
                        easing.type: Easing.Linear
                    }
                }

                Component.onCompleted: Globals.globalOverlay = globalOverlay

                Rectangle {
                    id: overlayBox
                    color: globalOverlay.bgColor
                    border.width: 1
                    border.color: Qt.darker(globalOverlay.fgColor)
                    radius: 5 * Colors.radiusMultiplier
                    width: offsetter.width + textArea.width + 2 * globalOverlay.paddingX
                    height: textArea.height + 2 * globalOverlay.paddingY

                    MonteText {
                        id: offsetter
                        x: globalOverlay.paddingX
                        y: globalOverlay.paddingY
                        font.family: Style.monteLight.font.family
                        font.weight: Style.monteLight.font.weight
                        font.styleName: Style.monteLight.font.styleName
                        pixelSize: globalOverlay.pixelSize
                        color: globalOverlay.bgColor
                        textFormat: Text.PlainText
                    }

                    MonteText {
                        id: textArea
                        anchors.left: offsetter.right
                        y: 2
                        font.family: Style.monteLight.font.family
                        font.weight: Style.monteLight.font.weight
                        font.styleName: Style.monteLight.font.styleName
                        pixelSize: globalOverlay.pixelSize
                        color: globalOverlay.fgColor
                        textFormat: Text.PlainText
                        text: globalOverlay.text
                    }
                }
            }

            TransactionGenerator {
                id: trxGen
                Component.onCompleted: Globals.transactionGenerator = trxGen
            }
        }
    }

    // While a popup is made in the background: the busy ring over the
    // window, which takes the pointer so that nothing else is started
    // before the popup shows.
    MouseArea {
        id: popupMaking
        objectName: "popupMaking"
        anchors.fill: parent
        z: 10000
        visible: mainWindow.popupInTheMaking
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        preventStealing: true
        onWheel: function (wheel) { wheel.accepted = true }

        TSBusyIndicator {
            objectName: "popupMakingRing"
            anchors.centerIn: parent
            size: 64
            busyColor: Colors.menuMouseHover
            isBusy: popupMaking.visible
        }
    }

    // --- The popups: one instance each, registered under its id ---
    // Each is made at its first request (the registry's forced load) and
    // kept for the window's life: start-up makes none of them. A popup
    // registers, and so is handed the requests that wait for it, once its
    // loader has it whole: a part of it may take its value as it completes
    // (the send form's gwei unit does), later than the popup's own
    // completion, and a request served before would read it unset.
    // Each loader names its popup's file rather than holding its type, so
    // that a popup's types are read at its first request too: held by the
    // window, all 36 and every part of them were read and linked at start,
    // which cost the lock screen's first frame about 0.2 s.

    function _loaderTable() {
        const table = {
            "saveQR": popupSaveQRLoader, "signMessage": popupSignMessageLoader,
            "signMessageResult": popupSignMessageResultLoader, "upload": popupUploadLoader, "send2": popupS2Loader,
            "exportSettingsQR": exportSettingsLoader, "receive": popupRLoader, "showLicenses": popupSLLoader,
            "editWalletUserData": popupUDLoader, "newWallet": popupANWLoader, "alert": popupAGLoader,
            "confirm": popupCGLoader, "password": popupPGLoader, "newPassword": popupNPLoader,
            "importChoice": popupICLoader, "newGlobalPin": popupNGPLoader, "restoreQR": popupQRLoader,
            "restoreSD": popupRSLoader, "updateStatus": popupUSLoader, "inputGeneric": popupIGLoader,
            "transactionDetails": popupTDLoader, "updateAvailable": popupUALoader,
            "copyToType": popupCopyToTypeLoader, "walletConnectLiability": popupWalletConnectLiabilityLoader,
            "exportWalletsMobile": popupExportWalletsMobileLoader, "addMissingTokens": popupMissingTokensLoader,
            "sendPassword": popupSendPasswordLoader, "exchangeSelect": popupExchangeSelectLoader,
            "sendDetails": popupSendDetailsLoader, "stakePoolDetails": popupStakePoolDetailsLoader,
            "fixByron": popupFixByronLoader, "walletConnect": popupWalletConnectLoader,
            "walletSelect": popupWalletSelectLoader, "currencySelect": popupCurrencySelectLoader,
            "nft": popupNFTLoader, "dReps": popupDRepsLoader
        }
        return table
    }

    Loader {
        id: popupSaveQRLoader
        active: false
        source: "Popups/PopupSaveQR.qml"
        onLoaded: Globals.popupAvailable("saveQR", item)
    }
    Loader {
        id: popupSignMessageLoader
        active: false
        source: "Popups/PopupSignMessage.qml"
        onLoaded: Globals.popupAvailable("signMessage", item)
    }
    Loader {
        id: popupSignMessageResultLoader
        active: false
        source: "Popups/PopupSignMessageResult.qml"
        onLoaded: Globals.popupAvailable("signMessageResult", item)
    }
    Loader {
        id: popupUploadLoader
        active: false
        source: "Popups/PopupSendFileToSupport.qml"
        onLoaded: Globals.popupAvailable("upload", item)
    }
    Loader {
        id: popupS2Loader
        active: false
        source: "Popups/PopupSend3.qml"
        onLoaded: Globals.popupAvailable("send2", item)
    }
    Loader {
        id: exportSettingsLoader
        active: false
        source: "Popups/PopupExportSettings.qml"
        onLoaded: Globals.popupAvailable("exportSettingsQR", item)
    }
    Loader {
        id: popupRLoader
        active: false
        source: "Popups/PopupReceive.qml"
        onLoaded: Globals.popupAvailable("receive", item)
    }
    Loader {
        id: popupSLLoader
        active: false
        source: "Popups/PopupShowLicenses.qml"
        onLoaded: Globals.popupAvailable("showLicenses", item)
    }
    Loader {
        id: popupUDLoader
        active: false
        source: "Popups/PopupEditWalletUserData.qml"
        onLoaded: Globals.popupAvailable("editWalletUserData", item)
    }
    Loader {
        id: popupANWLoader
        active: false
        source: "Popups/PopupNewWallet.qml"
        onLoaded: Globals.popupAvailable("newWallet", item)
    }
    Loader {
        id: popupAGLoader
        active: false
        source: "Popups/PopupAlertGeneric.qml"
        onLoaded: Globals.popupAvailable("alert", item)
    }
    Loader {
        id: popupCGLoader
        active: false
        source: "Popups/PopupConfirmGeneric.qml"
        onLoaded: Globals.popupAvailable("confirm", item)
    }
    Loader {
        id: popupPGLoader
        active: false
        source: "Popups/PopupPasswordGeneric.qml"
        onLoaded: Globals.popupAvailable("password", item)
    }
    Loader {
        id: popupNPLoader
        active: false
        source: "Popups/PopupNewPassword.qml"
        onLoaded: Globals.popupAvailable("newPassword", item)
    }
    Loader {
        id: popupICLoader
        active: false
        source: "Popups/PopupImportChoice.qml"
        onLoaded: Globals.popupAvailable("importChoice", item)
    }
    Loader {
        id: popupNGPLoader
        active: false
        source: "Popups/PopupNewGlobalPin.qml"
        onLoaded: Globals.popupAvailable("newGlobalPin", item)
    }
    Loader {
        id: popupQRLoader
        active: false
        source: "Popups/PopupRestoreQR.qml"
        onLoaded: Globals.popupAvailable("restoreQR", item)
    }
    Loader {
        id: popupRSLoader
        active: false
        source: "Popups/PopupRestoreSD.qml"
        onLoaded: Globals.popupAvailable("restoreSD", item)
    }
    Loader {
        id: popupUSLoader
        active: false
        source: "Popups/PopupUpdateStatus.qml"
        onLoaded: Globals.popupAvailable("updateStatus", item)
    }
    Loader {
        id: popupIGLoader
        active: false
        source: "Popups/PopupInputGeneric.qml"
        onLoaded: Globals.popupAvailable("inputGeneric", item)
    }
    Loader {
        id: popupTDLoader
        active: false
        source: "Popups/PopupTransactionDetails.qml"
        onLoaded: Globals.popupAvailable("transactionDetails", item)
    }
    Loader {
        id: popupUALoader
        active: false
        source: "Popups/PopupUpdateAvailable.qml"
        onLoaded: Globals.popupAvailable("updateAvailable", item)
    }
    Loader {
        id: popupCopyToTypeLoader
        active: false
        source: "Popups/PopupCopyToType.qml"
        onLoaded: Globals.popupAvailable("copyToType", item)
    }
    Loader {
        id: popupWalletConnectLiabilityLoader
        active: false
        source: "Popups/PopupWalletConnectLiability.qml"
        onLoaded: Globals.popupAvailable("walletConnectLiability", item)
    }
    Loader {
        id: popupExportWalletsMobileLoader
        active: false
        source: "Popups/PopupExportWalletsMobile.qml"
        onLoaded: Globals.popupAvailable("exportWalletsMobile", item)
    }
    Loader {
        id: popupMissingTokensLoader
        active: false
        source: "Popups/PopupAddMissingTokens.qml"
        onLoaded: Globals.popupAvailable("addMissingTokens", item)
    }

    Loader {
        id: popupSendPasswordLoader
        active: false
        source: "Popups/PopupSendPasswordPrompt.qml"
        onLoaded: Globals.popupAvailable("sendPassword", item)
    }
    Loader {
        id: popupExchangeSelectLoader
        active: false
        source: "Popups/PopupExchangeSelect.qml"
        onLoaded: Globals.popupAvailable("exchangeSelect", item)
    }
    Loader {
        id: popupSendDetailsLoader
        active: false
        source: "Popups/PopupSendTransactionDetails.qml"
        onLoaded: Globals.popupAvailable("sendDetails", item)
    }
    Loader {
        id: popupStakePoolDetailsLoader
        active: false
        source: "Popups/PopupStakePoolDetails.qml"
        onLoaded: Globals.popupAvailable("stakePoolDetails", item)
    }
    Loader {
        id: popupFixByronLoader
        active: false
        source: "Popups/PopupFixByron.qml"
        onLoaded: Globals.popupAvailable("fixByron", item)
    }
    Loader {
        id: popupWalletConnectLoader
        active: false
        source: "Popups/PopupWalletConnect2.qml"
        onLoaded: Globals.popupAvailable("walletConnect", item)
    }
    Loader {
        id: popupWalletSelectLoader
        active: false
        source: "Popups/PopupWalletSelect.qml"
        onLoaded: Globals.popupAvailable("walletSelect", item)
    }
    Loader {
        id: popupCurrencySelectLoader
        active: false
        source: "Popups/PopupCurrencySelect.qml"
        onLoaded: Globals.popupAvailable("currencySelect", item)
    }
    Loader {
        id: popupNFTLoader
        active: false
        source: "Popups/PopupNFT.qml"
        onLoaded: Globals.popupAvailable("nft", item)
    }
    Loader {
        id: popupDRepsLoader
        active: false
        source: "Popups/PopupDReps.qml"
        onLoaded: Globals.popupAvailable("dReps", item)
    }
}
