import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The navigation panel: its entries for a normal and a view-only device,
// the backup and network status, the Alt-click variants, the flows it
// opens and log-out.
ShellCase {
    name: "NavigationPanel"

    SignalSpy {
        id: settingsShown
        target: Globals
        signalName: "showSettings"
    }

    readonly property var entries: ["viewOnlyEntry", "first", "second", "third", "fourth", "fifth", "sixth", "seventh",
                                    "wc", "ex", "backupStatus", "nets", "s1", "help", "logout"]

    function visibleEntries() {
        return entries.filter(function (name) { return item(name).visible })
    }

    function test_entries_data() {
        return [
            {tag: "normal device", viewOnly: false,
             shown: ["first", "second", "third", "fourth", "fifth", "sixth", "seventh", "wc", "ex", "backupStatus",
                     "nets", "s1", "help", "logout"]},
            {tag: "view-only device", viewOnly: true,
             shown: ["viewOnlyEntry", "first", "third", "fourth", "sixth", "ex", "nets", "s1", "help", "logout"]}
        ]
    }

    function test_entries(data) {
        start()
        Globals.isViewOnlyMode = data.viewOnly
        compare(visibleEntries(), data.shown)
        compare(item("viewOnlyEntry").enabled, false)
        // The gap above Portfolio stays while the label is hidden.
        tryCompare(item("first"), "y", (data.viewOnly ? 51 : 0) + 20, 90000)
        // First start: expanded, and the choice stored.
        compare(item("leftSideWindow").width, 240)
        compare(TSSettings.readSetting("AppSettings.extendLeftMenu", TSInfo.ST_Bool), true)
        compare(item("leftArrow").rotation, 0)
    }

    // In the lowest screen the window makes (900 at a wide window's
    // scale) and at the largest text zoom, the views and flows keep clear
    // of the status entries: Tab to the last of them shows it whole above
    // "Backed up", and back to the first shows that one whole.
    function test_entriesClearOfTheStatus_data() {
        return [
            {tag: "zoom 1, 980 high", zoom: 1, height: 980},
            {tag: "zoom 1.5, 980 high", zoom: 1.5, height: 980},
            {tag: "zoom 1.5, 900 high", zoom: 1.5, height: 900}
        ]
    }

    function test_entriesClearOfTheStatus(data) {
        start({fresh: true})
        wait(0)
        screen.height = data.height
        Globals.pixelScaleFactor = data.zoom
        const panel = item("leftSideWindow")
        // Laid out at the zoom before the keys go in.
        tryCompare(panel, "width", Math.round(240 * data.zoom), 90000)
        TestSupport.waitForFrame(panel)
        const window = panel.Window.window
        window.requestActivate()
        tryVerify(function () { return window.active }, 90000)
        const status = item("backupStatus")
        for (const name of ["ex", "first"]) {
            const entry = item(name)
            entry.forceActiveFocus(Qt.TabFocusReason)
            tryVerify(function () { return entry.activeFocus }, 90000)
            TestSupport.waitForFrame(panel)
            const top = entry.mapToItem(panel, 0, 0).y
            const bottom = entry.mapToItem(panel, 0, entry.height).y
            const statusTop = status.mapToItem(panel, 0, 0).y
            verify(bottom <= statusTop, name + " ends at " + bottom + ", under the status from " + statusTop)
            verify(top >= 0, name + " starts at " + top)
        }
        Globals.pixelScaleFactor = 1
        const shown = screen
        shown.height = Qt.binding(function () { return shown.parent ? shown.parent.height : 0 })
    }

    function test_backupStatus() {
        start()
        TSWallets.allBackedUp = true
        const entry = item("backupStatus")
        compare(entry.title, "Backed up")
        compare(entry.icon, "backedup")
        verify(!entry.enabled)
        settingsShown.clear()
        // At once: the disabled entry is to refuse it.
        clickAtOnce(entry)
        compare(settingsShown.count, 0)
        TSWallets.allBackedUp = false
        compare(entry.title, "Not backed up")
        compare(entry.icon, "notbackedup")
        compare(entry.textColor, Colors.red)
        click(entry)
        compare(Globals.activeView, "settings")
        compare(settingsShown.count, 1)
        compare(settingsShown.signalArguments[0][0], Settings.DialogType.BackupDevice)
        verify(item("s1").isActive)
    }

    function test_networkTitle_data() {
        return [
            {tag: "ok", status: TSInfo.NS_OK, title: "Connected", color: "green"},
            {tag: "limited", status: TSInfo.NS_Limited, title: "Delay", color: "yellow"},
            {tag: "failed", status: TSInfo.NS_Failed, title: "Disconnected", color: "red"},
            {tag: "other", status: 7, title: "Unknown", color: "red"}
        ]
    }

    function test_networkTitle(data) {
        start()
        TSApplication.networkStatus = data.status
        compare(item("nets").title, data.title)
        compare(item("nets").textColor, Colors[data.color])
    }

    // The tooltip's lines, one per network, without repeats; a token
    // counts as its network; a custom network's name stays as written.
    function test_networkTooltip_data() {
        const cert = TSInfo.EC_SECURITY_CONDITION_NOT_SATISFIED, rate = TSInfo.EC_PREVIOUS_COMMAND_NOT_COMPLETED
        const noReply = TSInfo.EC_SECURED_TRANSMISSION_NOT_SUPPORTED, late = TSInfo.EC_COMMAND_TIMEOUT
        const btc = TSInfo.WT_bitCoin, eth = TSInfo.WT_ethereum, token = TSInfo.WT_ethErc20Custom
        return [
            {tag: "none", records: [], text: ""},
            {tag: "same twice", records: [{walletType: btc, errorCode: rate}, {walletType: btc, errorCode: rate}],
             lines: ["Bitcoin - API rate limit reached"]},
            {tag: "token under its network", records: [{walletType: token, errorCode: 0x6f00}], lines: ["Ethereum"]},
            {tag: "certificate and other", records: [{walletType: eth, errorCode: cert}, {walletType: eth, errorCode: 0x6f00}],
             lines: ["Ethereum - Certificate error", "Ethereum"]},
            {tag: "no reply", records: [{walletType: btc, errorCode: noReply}, {walletType: eth, errorCode: cert}],
             lines: ["Bitcoin - Connection error", "Ethereum - Certificate error"]},
            {tag: "hostile name", records: [{walletType: TSInfo.WT_polygon, errorCode: 0x6f00}],
             lines: ["\\<img src\\=x\\>"]},
            {tag: "the price service", records: [{walletType: TSInfo.BT_fiat, errorCode: noReply},
                                                 {walletType: btc, errorCode: noReply}],
             lines: ["Prices - Connection error", "Bitcoin - Connection error"]},
            {tag: "the exchange service", records: [{walletType: TSInfo.BT_fiat + 1, errorCode: noReply},
                                                    {walletType: btc, errorCode: late}],
             lines: ["Exchange - Connection error", "Bitcoin - No answer yet"]},
            {tag: "late", records: [{walletType: btc, errorCode: late}, {walletType: TSInfo.BT_fiat, errorCode: late}],
             lines: ["Bitcoin - No answer yet", "Prices - No answer yet"]}
        ]
    }

    function test_networkTooltip(data) {
        start()
        TSCurrencies.setRows([{type: TSInfo.WT_bitCoin, name: "Bitcoin", shortName: "BTC"},
                              {type: TSInfo.WT_ethereum, name: "Ethereum", shortName: "ETH"},
                              {type: TSInfo.WT_polygon, name: "<img src=x>", shortName: "POL"}])
        TSApplication.failedCurrencies = data.records
        const expected = data.lines ? "### Networks with issues:\n\n" + data.lines.join("\n\n") : data.text
        compare(item("nets").toolTip, expected)
        TSCurrencies.setRows([])
    }

    function test_networkClicks_data() {
        return [
            {tag: "plain click", alt: false, selected: -1},
            {tag: "Alt, no currency", alt: true, selected: -1},
            {tag: "Alt, a currency", alt: true, selected: TSInfo.WT_bitCoin}
        ]
    }

    function test_networkClicks(data) {
        start()
        Globals.selectedWalletType = data.selected
        click(item("nets"), 10, 10, Qt.LeftButton, data.alt ? Qt.AltModifier : Qt.NoModifier)
        compare(TSWallets.callsOf("updateAllBalances").length, data.alt ? 1 : 0)
        compare(TSTransactions.callsOf("updateTransactionList").length, data.alt && data.selected !== -1 ? 1 : 0)
        compare(TestSupport.openedUrls(), data.alt ? [] : [MakerConfig.networkStatusArticle])
    }

    function test_networkAnimation() {
        start()
        verify(!item("nets").animated)
        TSWallets.refreshingBalance = true
        verify(item("nets").animated)
        TSWallets.refreshingBalance = false
        TSFiatCurrencies.refreshingFiats = true
        verify(item("nets").animated)
        TSFiatCurrencies.refreshingFiats = false
        verify(!item("nets").animated)
    }

    // Requests out longer than the services' time-out of one attempt wait
    // for services that hang: the icon rests, also over the requests that
    // follow, until some end within the time-out.
    function test_networkAnimationRestsPastTheTimeOut() {
        // As the timer fires: it has stopped.
        const timeOut = function (timer) {
            timer.stop()
            timer.triggered()
        }
        start()
        const entry = item("nets")
        const waited = findChild(entry, "netsWaitedPast")
        verify(!waited.running)
        TSWallets.refreshingBalance = true
        verify(entry.animated)
        verify(waited.running)
        compare(waited.interval, 15000)
        // Another kind of request meanwhile: one stretch of waiting.
        TSTransactions.refreshingTransactions = true
        verify(waited.running)
        timeOut(waited)
        verify(!entry.animated)
        TSWallets.refreshingBalance = false
        verify(!entry.animated)
        TSTransactions.refreshingTransactions = false
        verify(!entry.animated)
        // The services still hang: the next requests wait as long.
        TSWallets.refreshingBalance = true
        verify(!entry.animated)
        verify(waited.running)
        timeOut(waited)
        TSWallets.refreshingBalance = false
        TSFiatCurrencies.refreshingFiats = true
        verify(!entry.animated)
        // Answered within the time-out: the services answer again, and the
        // next requests turn the icon.
        TSFiatCurrencies.refreshingFiats = false
        verify(!waited.running)
        TSWallets.refreshingBalance = true
        verify(entry.animated)
        TSWallets.refreshingBalance = false
        verify(!entry.animated)
        verify(!waited.running)
    }

    // Settings with Alt turns the hidden items on; without, off again.
    function test_settingsAlt() {
        start()
        settingsShown.clear()
        click(item("s1"), 10, 10, Qt.LeftButton, Qt.AltModifier)
        verify(Globals.showHiddenSettings)
        compare(Globals.activeView, "settings")
        compare(settingsShown.signalArguments[0][0], Settings.DialogType.Preferences)
        click(item("ex"))
        verify(Globals.showHiddenSettings)
        compare(settingsShown.signalArguments[1][0], Settings.DialogType.Export)
        compare(Globals.activeView, "settings")
        click(item("s1"))
        verify(!Globals.showHiddenSettings)
    }

    // The currency picker, then the wallet picker with the same origin.
    function test_currencyAndWallet_data() {
        return [
            {tag: "Send", entry: "second", from: "menuSend"},
            {tag: "Receive", entry: "third", from: "menuReceive"},
            {tag: "Buy", entry: "fourth", from: "menuBuy"},
            {tag: "Exchange", entry: "fifth", from: "menuExchange"}
        ]
    }

    function test_currencyAndWallet(data) {
        start()
        TSCurrencies.setRows([currencyRow(TSInfo.WT_bitCoin, "Bitcoin", "BTC")])
        click(item(data.entry))
        compare(popup("currencySelect").config.query.from, data.from)
        const picker = popup("currencySelect").config
        popup("currencySelect").hide()
        picker.confirmCallback(TSInfo.WT_bitCoin)
        compare(Globals.selectedWalletType, TSInfo.WT_bitCoin)
        verify(popup("walletSelect").shown)
        compare(popup("walletSelect").config.query.from, data.from)
        compare(Globals.activeView, "locked", "no view switch")
        TSCurrencies.setRows([])
    }

    function test_addWallet_data() {
        return [{tag: "Bitcoin", eos: false}, {tag: "EOS", eos: true}]
    }

    function test_addWallet(data) {
        start()
        TSCurrencies.setRows([currencyRow(TSInfo.WT_bitCoin, "Bitcoin", "BTC"),
                              currencyRow(TSInfo.WT_eos, "EOS", "EOS")])
        click(item("seventh"))
        const picker = popup("currencySelect").config
        compare(picker.query, {from: "menuAddWallet", useParentWallet: true})
        popup("currencySelect").hide()
        picker.confirmCallback(data.eos ? TSInfo.WT_eos : TSInfo.WT_bitCoin)
        compare(Globals.selectedWalletType, -1, "the panel does not select it")
        if (data.eos) {
            verify(popup("alert").shown)
            compare(popup("alert").config.bodyText, "Tessaro is deprecating EOS support, and will remove it in next release!")
            verify(!popup("newWallet").shown)
        } else {
            verify(popup("newWallet").shown)
            compare(popup("newWallet").config.query.walletType, TSInfo.WT_bitCoin)
            compare(popup("newWallet").config.contextualHelpUrl, MakerConfig.passwordLengthPage)
        }
        TSCurrencies.setRows([])
    }

    function test_walletConnect_data() {
        return [{tag: "on", enabled: true}, {tag: "off", enabled: false}]
    }

    function test_walletConnect(data) {
        start()
        AppSettings.walletConnectEnabled = data.enabled
        settingsShown.clear()
        click(item("wc"))
        compare(popup("walletConnect").shown, data.enabled)
        if (data.enabled) {
            compare(popup("walletConnect").config.query.url, undefined)
            return
        }
        const question = popup("confirm").config
        compare(question.titleText, "ERROR")
        compare(question.okButtonText, "Open settings")
        compare(question.bodyText, "You must enable WalletConnect in \"Settings/Application Settings/Preferences\" first!")
        popup("confirm").hide()
        question.confirmCallback()
        compare(Globals.activeView, "settings")
        compare(settingsShown.signalArguments[0][0], Settings.DialogType.Preferences)
        verify(item("s1").isActive)
    }

    // Log-out: the device forgets its PIN, the screen asks to lock, and the
    // panel keeps the state it had.
    function test_zz_logOutKeepsState() {
        start()
        Globals.selectedDevice = 2
        click(item("leftArrowRect"))
        compare(screen.expanded, false)
        compare(TSSettings.readSetting("AppSettings.extendLeftMenu", TSInfo.ST_Bool), false)
        tryCompare(item("leftSideWindow"), "width", 90, 90000)
        compare(item("leftArrow").rotation, 180)
        verify(!item("first").showText)
        Globals.switchView("portfolio")
        verify(item("first").isActive)
        click(item("logout"))
        compare(TSDevices.callsOf("forgetGlobalPin"), [[2]])
        compare(Globals.selectedDevice, -1)
        compare(locks, 1)
        verify(Globals.isLocaked)
        verify(!item("first").isActive)
        compare(screen.expanded, false)
        // The next start takes the stored state.
        start({fresh: true, keepPanels: true})
        compare(screen.expanded, false)
        compare(item("leftSideWindow").width, 90)
    }

    // Texts from outside show as written: a device named like markup, and
    // the help link leaves through the one gate.
    function test_hostileDeviceName() {
        start()
        TestSupport.clearNetworkRequests()
        TSDevices.setRows([{id: 2, userData: "<img src=x>", viewOnly: false, viewOnlyId: -1}])
        Globals.selectedDevice = 2
        Globals.switchView("portfolio")
        wait(50)
        compare(TestSupport.networkRequests().filter(function (u) { return u.indexOf("x") === u.length - 1 }), [])
        click(item("help"))
        compare(TestSupport.openedUrls(), [MakerConfig.helpPage])
        TSDevices.setRows([])
    }
}
