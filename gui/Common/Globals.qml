pragma Singleton
import QtQuick
import com.quennic.tessaro.backend
import "GlobalsHelpers.js" as Helpers
import "RichTextFilter.js" as RichTextFilter

// The back end comes through a module of its own: importing
// com.quennic.tessaro here would make each of the module's singletons and
// this one depend on each other. Sibling singletons come through this
// folder.

// The state every screen, popup and component of the interface shares: the
// selected device, the selected currency (the "selected wallet": one wallet
// type with its chain data) and what derives from it, the view and window
// state, the popup registry and the one gate through which links leave the
// program. The selection is written only by selectWallet and resetWallet.
Item {
    id: globals

    // --- Device and login state -------------------------------------------

    // Device id of the unlocked device, -1 for none; every change makes it
    // the back end's current device.
    property int selectedDevice: -1
    property string selectedDeviceID: ""
    property var selectedDeviceVersion: null
    property var selectedDeviceExchangeSignatureTypes: []
    property int viewOnlyDeviceID: -1
    property bool isViewOnlyMode: false
    property bool temporaryDisableDeviceInit: false
    property bool tooOldFirmware: false
    property bool isLocaked: true
    readonly property bool capsLockState: TSApplication.capsEnabled
    readonly property int stateOfEndpoints: TSApplication.networkStatus
    readonly property bool selectedDeviceContainsNonBackedupWallets: !TSWallets.allBackedUp
    property bool wcConnected: false
    property string wcURL: "not set yet"
    property int editNetwork: -1
    property bool showUpToDateOnFirmwareUpdateCheck: false
    property bool showUpToDateOnSoftwareUpdateCheck: false
    property bool showHiddenSettings: false
    property bool showDebugInfo: false
    // Builds that carry the test networks have the test-network type.
    readonly property bool isDebugBuild: TSInfo.WT_bitCoinTest !== undefined
    readonly property bool isRelease: TSApplication.isRelease
    readonly property string version: TSApplication.versionNumber
    property var transactionGenerator: null
    property bool isWalletSelected: false
    property bool selectedWalletShowsTransactionHistory: true
    readonly property string eula: legalTexts.eula
    readonly property string licenses: legalTexts.licenses

    // --- View and window ----------------------------------------------------

    property string activeView: ""
    // The unlocked shell installs its view switch here.
    property var switchView: function () {}
    readonly property int renderWidth: 1920
    property real scaleRatio: 1
    property real pixelScaleFactor: 1
    // The text zoom is the remedy for small text: above 1 the smallest
    // texts grow faster than the large, so that at the largest zoom (1.5)
    // none is drawn under 14 pixels of the window whatever the root's
    // scale; at 1 and below a text keeps its design size times the zoom.
    readonly property real leastTextPixelSize: pixelScaleFactor <= 1 || scaleRatio <= 0 ? 0
        : Math.ceil(14 * Math.min(1, (pixelScaleFactor - 1) / 0.5) / scaleRatio)
    // The font pixel size of a text of design size `size` at the zoom.
    function textPixelSize(size) {
        return size > 0 ? Math.trunc(Math.max(size * pixelScaleFactor, leastTextPixelSize)) : 0
    }
    property Window mainWindow
    property var mainWindowScaler
    // The item that holds the screens and no popup (the main window's "fake
    // root"): popups grab it for the picture behind them.
    property Item mainWindowRoot: null
    property Item globalOverlay: null
    property int mobileScreenPadding: 20
    property real popUpBlockMargin: 14.5

    // --- Selected currency --------------------------------------------------

    property int selectedWalletType: -1
    property string selectedWalletName: ""
    property string selectedWalletTicker: ""
    property var selectedWalletMultiplier: zero.number
    property var selectedWalletParentMultiplier: zero.number
    property bool selectedWalletHasGasLimit: false
    property var selectedWalletCustomType
    property string selectedWalletCurrencyAddress: ""
    property var selectedWalletFeeType: TSInfo.FT_Normal
    property bool selectedWalletHasFee: false
    property var selectedWalletAccountCreationFee: 0
    property var selectedWalletExchangeData
    property var selectedCurencyStakePoolData
    property var selectedCurencydRepsData
    property var selectedCurencyStakePoolEpoch
    property var selectedWalletKeyDeposit: zero.number
    property bool stakingEnabled: false
    property var canTransferTo: null
    property var transferRelayFee: zero.number
    property string fontTicker: ""
    property bool currencyIsRemoved: false
    property bool favorite: false
    property var currentCurrency: TSCurrencies.currencyObject(TSInfo.WT_err_walletType)

    // Market data of the selected currency, copied from its row.
    property var changePercent1h
    property var changePercent24h
    property var changePercent7d
    property var changePercent30d
    property var networkID
    property var historyDay
    property var historyWeek
    property var historyMonth
    property var historyYear
    property var currentValue
    property var btcValue
    property var min24h
    property var max24h
    property var marketCap
    property var dilutedValuation
    property var tradingVol24h
    property var circulatingSupply
    property var totalSupply
    property var lastUpdate
    property var changePercentBtc24h

    readonly property alias selectedWalletMinimumBalanceTSValue: minimumBalance
    readonly property alias selectedWalletMimimumSendTSValue: minimumSend
    readonly property alias selectedWalletAccountCreationFeeTSValue: accountCreationFee
    readonly property alias oneCurrency: oneCoin
    readonly property alias zero: zeroValue
    readonly property alias one: oneValue
    // Its amount keeps the unset state of a never-written number.
    readonly property alias undefzero: undefZeroValue
    // One ether in wei and one gwei in wei.
    readonly property alias ethereumMultiplier: etherValue
    readonly property alias gweiMultiplier: gweiValue
    // The separators amounts are shown with; the amount inputs build their
    // validators from them.
    readonly property string localizedDecimal: separatorsValue.separator
    readonly property string localizedGroupSeperator: separatorsValue.groupSeparator

    // A change in percent, the figure as toFixed writes it ("-3.7"), with
    // the decimal separator of the amounts beside it: "+3,7%" beside
    // "73.944,90 €" in German.
    function percentText(fixed) {
        return String(fixed).replace(".", localizedDecimal) + "%"
    }

    // --- Derived from the selected type ------------------------------------

    readonly property bool _selected: selectedWalletType !== -1
    readonly property var selectedWalletParentWalletType: TSApplication.parentType(selectedWalletType)
    readonly property var selectedWallletBaseType: TSApplication.baseType(selectedWalletType)
    readonly property string selectedWalletParentWalletName: TSCurrencies.currencyName(selectedWalletParentWalletType)
    readonly property string selectedWalletParentWalletTicker: TSCurrencies.currencyShortName(selectedWalletParentWalletType)
    readonly property bool selectedWalletParentWalletEnabled:
        walletEnabled(selectedWalletParentWalletType !== selectedWalletType ? selectedWalletParentWalletType
                                                                             : selectedWalletType)
    readonly property bool isToken: selectedWalletType !== selectedWalletParentWalletType
    readonly property bool isEthereumLike: _selected && (selectedWallletBaseType === TSInfo.BT_ethereum
                                                         || selectedWallletBaseType === TSInfo.BT_ethereumCustom)
    readonly property bool isBitcoin: _selected && selectedWallletBaseType === TSInfo.BT_bitcoin
    readonly property bool isBNB: _selected && selectedWallletBaseType === TSInfo.BT_bnb
    readonly property bool isEOS: _selected && selectedWallletBaseType === TSInfo.BT_eos
    readonly property bool isCardano: _selected && selectedWallletBaseType === TSInfo.BT_cardano
    readonly property bool isRipple: _selected && selectedWallletBaseType === TSInfo.BT_ripple
    readonly property bool isStellar: _selected && selectedWallletBaseType === TSInfo.BT_stellar
    readonly property bool isPolkadot: _selected && selectedWallletBaseType === TSInfo.BT_polkadot
    readonly property bool isSolana: _selected && selectedWallletBaseType === TSInfo.BT_solana
    readonly property bool isCryptoOrg: _selected && selectedWallletBaseType === TSInfo.BT_cryptoOrg
    readonly property bool isTron: _selected && selectedWallletBaseType === TSInfo.BT_tron
    readonly property bool isDoge: selectedWalletType === TSInfo.WT_dogeCoin

    // What resetWallet restores; the minimum balance's number goes back to
    // zero beside these.
    readonly property var defaultSelectedValues: ({
        selectedWalletTicker: "",
        selectedWalletType: -1,
        selectedWalletMultiplier: zero.number,
        selectedWalletParentMultiplier: zero.number,
        selectedWalletName: "NULLCOIN",
        selectedWalletHasGasLimit: false,
        selectedWalletCustomType: null,
        selectedWalletCurrencyAddress: "",
        selectedWalletFeeType: TSInfo.FT_Normal,
        selectedWalletAccountCreationFee: 0,
        selectedWalletExchangeData: null,
        selectedCurencyStakePoolData: null,
        selectedWalletHasFee: false,
        selectedCurencyStakePoolEpoch: null,
        selectedWalletKeyDeposit: null,
        stakingEnabled: false,
        canTransferTo: null,
        transferRelayFee: zero.number,
        fontTicker: "",
        changePercent1h: undefined,
        changePercent24h: undefined,
        changePercent7d: undefined,
        changePercent30d: undefined,
        networkID: undefined,
        btcValue: undefined,
        selectedCurencydRepsData: null,
        currencyIsRemoved: false
    })

    readonly property var _marketRoles: [
        ["changePercent1h", "changePercent1h"], ["changePercent24h", "changePercent24h"],
        ["changePercent7d", "changePercent7d"], ["changePercent30d", "changePercent30d"],
        ["networkID", "networkId"], ["historyDay", "historyDay"], ["historyWeek", "historyWeek"],
        ["historyMonth", "historyMonth"], ["historyYear", "historyYear"], ["currentValue", "currentValue"],
        ["btcValue", "btcValue"], ["min24h", "min24h"], ["max24h", "max24h"], ["marketCap", "marketCap"],
        ["dilutedValuation", "dilutedValuation"], ["tradingVol24h", "tradingVol24h"],
        ["circulatingSupply", "circulatingSupply"], ["totalSupply", "totalSupply"], ["lastUpdate", "lastUpdate"],
        ["changePercentBtc24h", "changePercentBtc24h"]
    ]

    // --- Signals --------------------------------------------------------------

    signal selectedWallet()
    signal forceLoad(string id)
    signal killPopups()
    signal deselectMenuItems(string id)
    signal closeChangesMenu()
    signal showWalletConnectWindow(bool show)
    signal cancelWalletConnectAction(string tip, int err)
    signal finnishWCTransaction(int cur, var data)
    signal showTrayMessage(string title, string message)
    signal moveSliderToPosition(int position, string instance)
    signal showSettings(int what)
    signal showTransactions(string list)
    signal refreshBiometryOptions()
    signal themeChanged()
    signal setSortOrder(string what)

    // --- Popup registry -------------------------------------------------------

    // Popup id to loaded popup; a later registration replaces an earlier one.
    property var popups: ({})
    // The one request for a popup that was not loaded yet and that no loader
    // has taken on (yet): a later such request replaces it.
    property string _waitingForPopup: ""
    property var _waitingForPopupConfig
    // Requests whose popups their loaders are making, oldest first
    // ({id, config}): one popup's making can ask for another, and a popup
    // made in the background can be asked for again, or others meanwhile.
    property var _loadingRequests: []
    // The popups whose callers keep the instance from the first request (a
    // device action hides its unclosable alert when the operation ends; the
    // send pipeline drives the review): a request that makes one of them
    // returns it.
    readonly property var _popupsReturnedAtOnce: ["alert", "confirm", "sendDetails"]
    // Written by the popups themselves: waiting records {thisObj,
    // paramObject} (new ones at the front, the next from the back), the one
    // shown, and whether a popup shows or moves.
    property var popupQueue: []
    property var currentPopup: null
    property bool popupActive: false
    // Set once a popup has been on screen for two frames: from then on the
    // popups' effects (the blurred backdrop, the card's shadow) show with
    // them at once (TSPopup).
    property bool popupEffectsReady: false
    property bool allowAnyTSButtons: true

    LegalTexts {
        id: legalTexts
    }

    TSValue {
        id: zeroValue
        num32: 0
    }

    TSValue {
        id: oneValue
        num32: 1
    }

    TSValue {
        id: undefZeroValue
    }

    TSValue {
        id: etherValue
        multiplier: oneValue.number
        Component.onCompleted: stringMultiplied = "1000000000000000000"
    }

    TSValue {
        id: gweiValue
        multiplier: oneValue.number
        Component.onCompleted: stringMultiplied = "1000000000"
    }

    TSValue {
        id: separatorsValue
    }

    TSValue {
        id: minimumBalance
        multiplier: globals.selectedWalletMultiplier
        num32: 0
    }

    TSValue {
        id: minimumSend
        multiplier: globals.selectedWalletMultiplier
        num32: 0
    }

    TSValue {
        id: accountCreationFee
        multiplier: globals.selectedWalletParentMultiplier
        number: globals.selectedWalletAccountCreationFee ? globals.selectedWalletAccountCreationFee
                                                          : zeroValue.number
    }

    // Always one whole coin of the selected currency.
    TSValue {
        id: oneCoin
        multiplier: globals.selectedWalletMultiplier
        onMultiplierChanged: string = "1"
        Component.onCompleted: string = "1"
    }

    // Refreshes the theme's dated decorations once a day when started;
    // nothing starts it.
    Timer {
        id: eventsTimer
        interval: 86400000
        repeat: true
        onTriggered: TSThemes.refreshEvents()
    }

    onSelectedDeviceChanged: TSDevices.selectDevice(selectedDevice)

    // Counts the changes of the fiat prices (prices that came, another fiat
    // chosen): a figure TSFiatCurrencies.fiatValue() computes reads it to
    // follow them, as the call itself tells of no change.
    property int fiatRevision: 0
    Connections {
        target: TSFiatCurrencies
        ignoreUnknownSignals: true
        function onFiatChanged() {
            globals.fiatRevision++
        }
    }

    // The device a view-only copy is being made of, until its outcome;
    // -1 when none.
    property int _copyingDevice: -1

    // Makes the unlocked device's view-only copy; the outcome is told below.
    function createViewOnlyCopy(fileName, password) {
        globals._copyingDevice = globals.selectedDevice
        TSDevices.createViewOnly(fileName, password)
    }

    Connections {
        target: TSDevices
        function onViewOnlyDeviceCreated(err, fileName, newId) {
            const copied = globals._copyingDevice
            globals._copyingDevice = -1
            // The device gone during the copy answers what it could, not
            // why: the copy made before stays, as a failure writes none.
            if (err !== TSInfo.EC_NO_ERROR && copied >= 0 && TSDevices.findById(copied) < 0) {
                globals.tellDeviceDisconnected(qsTr("Your Tessaro was disconnected while its view-only copy was being made. The copy was not updated, and the one made before is kept; update it again once your Tessaro is connected and unlocked."))
                return
            }
            if (err !== TSInfo.EC_NO_ERROR) {
                globals.popupAlert({
                    titleText: qsTr("Error"),
                    bodyText: qsTr("Error creating View only device. Error code: %1").arg(globals._hexCode(err)),
                    inverted: false,
                    closable: true
                })
                return
            }
            globals.viewOnlyDeviceID = newId
            globals.popupAlert({
                titleText: qsTr("Success"),
                bodyText: qsTr("View only device successfully recreated."),
                inverted: false,
                closable: true
            })
        }

        function onCurrentRemoved() {
            globals._tellOpenOutcomes()
            const run = globals._settingsImport
            if (!run)
                return
            if (run.running) {
                run.left = true
                return
            }
            globals._settingsImport = null
            // Its outcome on the page, which the lock takes away unread.
            const page = globals._settingsImportPage
            if (page && page.page === 3)
                globals._tellSettingsImport(run, true)
        }

        // The unlocked device's row names the copy that belongs to it. A copy
        // that an import makes reports only through the import's result, so
        // the id follows the row rather than the creation alone.
        function onDataChanged(topLeft, bottomRight) {
            if (globals.selectedDevice < 0)
                return
            const row = TSDevices.findById(globals.selectedDevice)
            if (row < topLeft.row || row > bottomRight.row)
                return
            const linked = TSDevices.dataFromRow(row, "viewOnlyId")
            if (linked !== undefined)
                globals.viewOnlyDeviceID = Number(linked)
        }
    }

    // --- The settings import -----------------------------------------------------

    // The import page's import, and the page while it stands. The import
    // needs no device and goes on when the device is pulled out, but the
    // lock that the removal brings takes the page away, with the outcome it
    // shows or is to show: a device pulled out while the import runs, or
    // while the page shows its outcome, is told here in one note, once the
    // outcome is known. null when none.
    property var _settingsImport: null
    property Item _settingsImportPage: null

    // The ids of the view-only devices listed.
    function _viewOnlyRows() {
        const ids = []
        for (let i = 0; i < TSDevices.rowCount(); ++i) {
            if (TSDevices.dataFromRow(i, "viewOnly") === true)
                ids.push(Number(TSDevices.dataFromRow(i, "id")))
        }
        return ids.sort()
    }

    // Starts the import of the page's `data`, the kinds `kinds`, with the
    // view-only device's new `password`, unless the device went before (the
    // page gone with the lock, or `gone`), when nothing starts and, the
    // device being gone, that is told. `texts`: the page's notes (nothing,
    // done, after; the view-only device's made, notMade, unknown). Answers
    // whether it started.
    function importSettings(page, gone, data, kinds, password, texts) {
        globals._settingsImportPage = page
        if (gone || !globals._settingsImportPage) {
            globals._settingsImport = null
            if (gone || globals.selectedDevice < 0)
                globals._tellSettingsImport({kinds: kinds, texts: texts, started: false}, false)
            return false
        }
        globals._settingsImport = {kinds: kinds, texts: texts, started: true, running: true, left: false,
                                   err: TSInfo.EC_NO_ERROR, before: globals._viewOnlyRows()}
        TSApplication.importDeviceData(data, kinds, "deviceSnapShot", password)
        return true
    }

    // What became of the import, read after its outcome: the settings from
    // the outcome, the view-only device from the device list. `after`: the
    // device went once the outcome had come.
    function _tellSettingsImport(run, after) {
        const texts = run.texts
        const imported = run.started && run.err === TSInfo.EC_NO_ERROR
        let body = !imported ? texts.nothing : (after ? texts.after : texts.done)
        if ((run.kinds & TSInfo.MDDT_WalletData) !== 0) {
            const now = globals._viewOnlyRows()
            let viewOnly = texts.notMade
            if (imported)
                viewOnly = now.length > 0 ? texts.made : texts.unknown
            else if (run.started && JSON.stringify(now) !== JSON.stringify(run.before))
                viewOnly = texts.unknown
            body += " " + viewOnly
        }
        globals.tellDeviceDisconnected(body)
    }

    Connections {
        target: TSApplication
        function onDeviceDataImported(err) {
            const run = globals._settingsImport
            if (!run || !run.running)
                return
            run.running = false
            run.err = err
            if (run.left) {
                globals._settingsImport = null
                globals._tellSettingsImport(run, false)
                return
            }
            // The outcome is the page's to show, while it stands.
            if (!globals._settingsImportPage)
                globals._settingsImport = null
        }
    }

    // --- Selection --------------------------------------------------------------

    function selectWallet(type, noSwitchView, noSelectCurrenciesTSC, goingBack) {
        if (goingBack === undefined)
            goingBack = false
        if (Number(type) === -1)
            return
        const row = _rowOfType(type)
        if (row < 0) {
            // The selection stays as it was, and so does its details object:
            // every binding on currentCurrency keeps working.
            TSApplication.debugLog(TSInfo.DL_Warning, "selectWallet: no currency of wallet type " + type)
        } else {
            currentCurrency = TSCurrencies.currencyObject(type)
            _takeRow(row, type)
            if (!noSwitchView)
                selectedWallet()
        }
        if (!noSelectCurrenciesTSC)
            TSCurrencies.selectCurrency(selectedWalletType)
        if (!noSwitchView)
            switchView("wallets", {currency: selectedWalletType, viewIndex: 0}, goingBack)
    }

    function _rowOfType(type) {
        const count = TSCurrencies.rowCount()
        for (let row = 0; row < count; ++row) {
            if (Number(TSCurrencies.dataFromRow(row, "type")) === Number(type))
                return row
        }
        return -1
    }

    function _takeRow(row, type) {
        const value = function (role) { return TSCurrencies.dataFromRow(row, role) }
        // A role the row lacks reads as undefined; the typed properties take
        // it as false or empty text rather than stopping half-way.
        const amount = function (v) { return v === undefined || v === null ? zero.number : v }
        const text = function (role) { const v = value(role); return v === undefined || v === null ? "" : String(v) }
        selectedWalletTicker = filterHTMLUserInput(text("shortName"))
        selectedWalletName = filterHTMLUserInput(text("name"))
        if (value("isRemoved"))
            _alertRemoved()

        selectedWalletType = value("type")
        selectedWalletMultiplier = value("multiplier")
        selectedWalletHasGasLimit = !!value("hasGasLimit")
        selectedWalletCustomType = value("customType")
        selectedWalletCurrencyAddress = text("currencyAddress")
        selectedWalletFeeType = value("feeType")
        minimumBalance.number = amount(value("minAccountBalance"))
        selectedWalletAccountCreationFee = value("accountCreationFee")
        selectedWalletExchangeData = value("exchangeData")
        selectedCurencyStakePoolData = value("stakePoolData")
        selectedCurencydRepsData = value("delegatedRepData")
        selectedWalletHasFee = value("feeType") !== TSInfo.FT_None
        minimumSend.number = amount(value("minSendAmount"))
        fontTicker = text("fontTicker")
        selectedWalletParentMultiplier = findCurrency(TSApplication.parentType(type)).multiplier

        const extra = value("extraInfo") || {}
        if (TSApplication.baseType(type) === TSInfo.BT_cardano) {
            selectedCurencyStakePoolEpoch = extra.curEpoch
            selectedWalletKeyDeposit = extra.keyDeposit
            stakingEnabled = true
        } else {
            selectedCurencyStakePoolEpoch = null
            selectedWalletKeyDeposit = 0
            stakingEnabled = false
        }
        canTransferTo = extra.canTransferTo ? extra.canTransferTo : null
        transferRelayFee = extra.transferRelayFee ? extra.transferRelayFee : zero.number

        for (let i = 0; i < _marketRoles.length; ++i)
            globals[_marketRoles[i][0]] = value(_marketRoles[i][1])
        favorite = !!value("favorite")
        currencyIsRemoved = !!value("isRemoved")
    }

    // Shown on every selection of a withdrawn currency until the user asks
    // never to see it again for that currency (the id names it).
    function _alertRemoved() {
        let body = qsTr("Tessaro removed support for %1. You can still export your private keys to be used with other wallets.")
                       .arg(selectedWalletName)
        if (MakerConfig.removedCurrencyArticle !== "")
            body += "<br><br>" + qsTr("More details available ") + "<a href=\"" + MakerConfig.removedCurrencyArticle
                    + "\">" + qsTr("here") + "</a>"
        popupAlert({popupId: "removedCur" + selectedWalletTicker, titleText: qsTr("Warning"), bodyText: body})
    }

    function resetWallet(noSwitchView, noSelectCurrenciesTSC) {
        const values = defaultSelectedValues
        for (const name in values)
            globals[name] = values[name]
        minimumBalance.number = zero.number
        if (!noSelectCurrenciesTSC)
            TSCurrencies.selectCurrency(-1)
        if (!noSwitchView)
            switchView("wallets")
    }

    function isPreselectedCurrency() {
        return ["wallets", "transactions", "stakingPools", "addresses", "NTFs"].indexOf(activeView) >= 0
    }

    function walletEnabled(type) {
        const row = _rowOfType(type)
        return row >= 0 && TSCurrencies.dataFromRow(row, "isEnabled") === true
    }

    function findCurrency(type) {
        const row = TSCurrencies.indexOf("type", type)
        if (row < 0) {
            return {
                type: -1,
                name: qsTr("Unknown currency¸ (-1)"),
                shortName: "NON",
                currencyAddress: "",
                multiplier: "",
                decimalPlaces: "",
                ticker: ""
            }
        }
        const value = function (role) { return TSCurrencies.dataFromRow(row, role) }
        return {
            type: value("type"),
            name: value("name"),
            shortName: value("shortName"),
            currencyAddress: value("currencyAddress"),
            multiplier: value("multiplier"),
            decimalPlaces: value("decimalPlaces"),
            ticker: value("shortName"),
            availableCustomTypes: value("availableCustomTypes"),
            childrenNewEnabled: value("childrenNewEnabled"),
            customType: value("customType"),
            fontTicker: value("fontTicker"),
            favorite: value("favorite"),
            parentType: value("parentType"),
            isEnabled: value("isEnabled"),
            index: row,
            delegatedRepData: value("delegatedRepData"),
            networkStatus: value("networkStatus"),
            networkError: value("networkError")
        }
    }

    // One character that draws nothing, as a pattern: the controls that
    // reorder what follows them (U+202A to U+202E, U+2066 to U+2069 and the
    // older U+206A to U+206F) and Unicode's default ignorables (U+00AD,
    // U+034F, U+061C, U+115F, U+1160, U+17B4, U+17B5, U+180B to U+180F,
    // U+200B to U+200F, U+2060 to U+2065, U+3164, U+FEFF, U+FFA0 and the
    // tags U+E0000 to U+E007F). Qt 6.4's engine knows no \p{Cf}.
    readonly property string invisibleCharacter: "\\uDB40[\\uDC00-\\uDC7F]|[\\u00AD\\u034F\\u061C\\u115F\\u1160\\u17B4\\u17B5\\u180B-\\u180F\\u200B-\\u200F\\u202A-\\u202E\\u2060-\\u206F\\u3164\\uFEFF\\uFFA0]"

    // Whether a text holds a character that draws nothing.
    function holdsInvisible(input) {
        return new RegExp(invisibleCharacter).test(input === undefined || input === null ? "" : String(input))
    }

    // The characters a name a user gives does not take: the controls (C0
    // with the line breaks, DEL, C1), the line and paragraph separators, and
    // the marks that reorder what follows them (U+202A to U+202E, U+2066 to
    // U+2069 and the older U+206A to U+206F), which turn the words after the
    // name around wherever it stands. The joiners and the direction marks
    // stay: scripts and emoji need them, and they reorder nothing beyond
    // the name once it stands isolated (isolatedName).
    readonly property string nameControlCharacter: "[\\u0000-\\u001F\\u007F-\\u009F\\u2028\\u2029\\u202A-\\u202E\\u2066-\\u206F]"

    // Whether a name shows nothing: blanks and characters that draw nothing
    // alone.
    function nameIsBlank(input) {
        const text = input === undefined || input === null ? "" : String(input)
        return text.replace(new RegExp(invisibleCharacter, "g"), "").trim() === ""
    }

    // Why a name a user gives is not taken for its characters, or "": the
    // first control it holds, named by its code point, or `emptyText` (the
    // field's own words for an empty name) where it shows nothing.
    function nameProblem(input, emptyText) {
        const text = input === undefined || input === null ? "" : String(input)
        const control = text.match(new RegExp(nameControlCharacter))
        if (control)
            return qsTr("A name cannot hold the control character %1.")
                    .arg("U+" + control[0].codePointAt(0).toString(16).toUpperCase().padStart(4, "0"))
        return nameIsBlank(text) ? emptyText : ""
    }

    // A name that comes from outside (a contract's), shown so that what is
    // read is what it holds: as revealedSiteText shows a site's text, and
    // each control as its code point too, "[U+0007]".
    function revealedName(input) {
        return revealedSiteText(input).text.replace(new RegExp(nameControlCharacter, "g"), function (control) {
            return "[U+" + control.codePointAt(0).toString(16).toUpperCase().padStart(4, "0") + "]"
        })
    }

    // A name inside a sentence, between U+2068 (first strong isolate) and
    // U+2069 (pop directional isolate): whatever direction its letters or
    // marks give it ends with it, so that it cannot turn the words around
    // it, and a name in Arabic reads as a whole in an English sentence.
    function isolatedName(input) {
        return "\u2068" + (input === undefined || input === null ? "" : String(input)) + "\u2069"
    }

    // The first character of a typed address that no address has, as its
    // code point ("U+0443"); "" when there is none. Every address is ASCII,
    // so a look-alike (a Cyrillic у, full-width letters) is told here by
    // name rather than read as a bad checksum. A name to look up (it holds a
    // dot) may be written in any script, full-width forms aside.
    function foreignAddressCharacter(input) {
        const text = input === undefined || input === null ? "" : String(input)
        const name = text.indexOf(".") >= 0
        for (const character of text) {
            const code = character.codePointAt(0)
            if (code < 0x80 || (name && (code < 0xFF00 || code > 0xFFEF)))
                continue
            return "U+" + code.toString(16).toUpperCase().padStart(4, "0")
        }
        return ""
    }

    // A text a site sends, shown so that what is read is what it holds:
    // the characters that draw nothing (invisibleCharacter) and the blanks
    // other than the plain space and line breaks (a no-break space pads a
    // line as far as it likes) each show as their code point, "[U+202E]", a
    // run of one of them once with its count, "[U+00A0 x200]". `held` tells
    // that it held any.
    function revealedSiteText(input) {
        const text = input === undefined || input === null ? "" : String(input)
        const hidden = new RegExp("(" + invisibleCharacter
                                  + "|[\\u00A0\\u1680\\u2000-\\u200A\\u2028\\u2029\\u202F\\u205F\\u3000])\\1*", "g")
        let held = false
        const shown = text.replace(hidden, function (run, one) {
            held = true
            const code = "U+" + one.codePointAt(0).toString(16).toUpperCase().padStart(4, "0")
            const count = run.length / one.length
            return "[" + code + (count > 1 ? " x" + count : "") + "]"
        })
        return {text: shown, held: held}
    }

    // The origin of a site's address as the user is to read it, its scheme
    // and host (and port) alone, the host in its ASCII form
    // (TSApplication.siteOrigin); the whole address as revealedSiteText
    // shows it when it names no scheme and valid host.
    function siteOrigin(address) {
        const text = address === undefined || address === null ? "" : String(address)
        const origin = text !== "" ? TSApplication.siteOrigin(text) : ""
        return origin !== "" ? origin : revealedSiteText(text).text
    }

    // Names from users and models enter rich text only through here.
    function filterHTMLUserInput(input) {
        if (!input)
            return input
        return String(input).replace(/>/g, "&gt;").replace(/</g, "&lt;")
    }

    // A filtered name as it was before filterHTMLUserInput, for the plain and
    // Markdown texts that read a value kept filtered (the selected wallet's
    // name and ticker).
    function unfilterHTMLUserInput(text) {
        return text ? String(text).replace(/&lt;/g, "<").replace(/&gt;/g, ">") : ""
    }

    // What a screen reader is given of a text the user reads (rich or
    // plain): its words, without markup.
    function readerText(text) {
        return Helpers.readerText(text)
    }

    // Names from users and models enter Markdown (the tooltips) only through
    // here: every ASCII punctuation mark is escaped, so no link, picture,
    // tag, entity or automatic link can form and the text shows as written.
    function filterMarkdownUserInput(input) {
        if (!input)
            return input
        return String(input).replace(/[!-\/:-@\[-`{-~]/g, "\\$&")
    }

    // Markup from outside (release notes) enters rich text only through
    // here: formatting and links stay, nothing that loads a picture, a style
    // sheet or any other resource does (RichTextFilter.js).
    function filterOutsideRichText(markup) {
        return RichTextFilter.filterOutsideRichText(markup)
    }

    // A status word as lower-case hexadecimal without a prefix.
    function _hexCode(code) {
        return Helpers.hexCode(code)
    }

    // --- Error texts and versions -------------------------------------------

    // The user's text for a status word in the operation `context`; every
    // failure is logged once here.
    function parseError(err, context) {
        TSApplication.debugLog(TSInfo.DL_Error, "FunctionError: " + context + " - " + Helpers.hexCode(err))
        return Helpers.errorText(err, context, {
            isEthereumLike: isEthereumLike,
            linkColour: String(Colors.highlightText),
            serverStatusPage: MakerConfig.serverStatusPage,
            compromisedDevicePage: MakerConfig.compromisedDevicePage
        })
    }

    // Whether a key pressed on a control that has the keyboard presses it:
    // Space, Return or Enter, each taken; a held key's repeats are taken
    // too but press nothing more.
    function takePressKey(event) {
        if (event.key !== Qt.Key_Space && event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter)
            return false
        event.accepted = true
        return !event.isAutoRepeat
    }

    function logIfDebug(str) {
        if (!isRelease && str)
            console.log(str)
    }

    function parseVersion(a) { return Helpers.parseVersion(a) }
    function parseAppVersion(a) { return Helpers.parseAppVersion(a) }
    function versionToInt(a) { return Helpers.versionToInt(a) }
    function intToVersion(n) { return Helpers.intToVersion(n) }
    function previousVersion(a) { return Helpers.previousVersion(a) }
    function stringToVersion(s) { return Helpers.stringToVersion(s) }

    // Warns once per combination (the popup id names it, so "Never show
    // again" keeps to it) when application and firmware do not go together.
    function unsupportedCheck() {
        if (!selectedDeviceVersion)
            return
        const alert = Helpers.mismatchAlert(version, selectedDeviceVersion)
        if (alert)
            popupAlert(alert)
    }

    // A build that names no update server has no update service: the
    // settings pages say so when asked for a check, instead of asking the
    // library, whose answer (0x9789) would read as a server out of reach
    // and mark the network as failing.
    function alertNoUpdateService() {
        popupAlert({
            titleText: qsTr("No update service"),
            bodyText: qsTr("This build of Tessaro has no update service, so it cannot check for updates.")
        })
    }

    // The one way a link leaves the program: https and mailto links open in
    // the system's handler, anything else (file, javascript, plain http, a
    // program's own scheme) is refused with one log line. Returns whether
    // the link was handed on.
    //
    // A link from outside text (release notes, a service's message) is
    // `fromOutside`: only a well-formed https address, and only once the
    // user has seen the whole of it and confirmed; it is handed on from the
    // confirmation, never here, so this returns false for it.
    function openLink(url, fromOutside) {
        const text = url === undefined || url === null ? "" : String(url)
        if (fromOutside)
            return _askBeforeOutsideLink(text)
        const scheme = /^([A-Za-z][A-Za-z0-9+.-]*):/.exec(text)
        const name = scheme ? scheme[1].toLowerCase() : ""
        const wellFormed = !/[\s\u0000-\u001f\u007f]/.test(text)
                           && (name === "mailto" ? text.length > 7 : /^https:\/\/[^/?#@]+/i.test(text))
        if ((name !== "https" && name !== "mailto") || !wellFormed) {
            TSApplication.debugLog(TSInfo.DL_Warning, "openLink: refused a link" + (name ? " of scheme " + name : ""))
            return false
        }
        return Qt.openUrlExternally(text)
    }

    // An outside address must be https with a plain host name (no user part
    // before an "@" to pose as another host) and be written in the
    // characters an address is made of (RFC 3986), so nothing in it is
    // invisible, reorders the text or reads as markup in the question. No
    // popup id: "Never show again" cannot answer for the user.
    function _askBeforeOutsideLink(text) {
        if (!isOutsideLinkAcceptable(text)) {
            TSApplication.debugLog(TSInfo.DL_Warning, "openLink: refused a link from outside")
            return false
        }
        // "&" is the one character of an address that rich text would read.
        const shown = text.replace(/&/g, "&amp;")
        popupConfirm({
            titleText: qsTr("Open link"),
            bodyText: qsTr("This link leads to an address outside Tessaro:") + "<br><br>" + shown + "<br><br>"
                      + qsTr("Open it in your browser?"),
            okButtonText: qsTr("Open"),
            confirmCallback: function () { Qt.openUrlExternally(text) }
        })
        return false
    }

    // Whether openLink would offer this outside address to the user, so
    // that a screen can tell a refused one apart and say so.
    function isOutsideLinkAcceptable(url) {
        const wellFormed = /^https:\/\/[A-Za-z0-9](?:[A-Za-z0-9.-]*[A-Za-z0-9])?(?::[0-9]{1,5})?(?:[/?#][A-Za-z0-9\-._~:/?#\[\]@!$&'()*+,;=%]*)?$/i
        return wellFormed.test(url === undefined || url === null ? "" : String(url))
    }

    // The one way a folder leaves the program, beside openLink: a file URL
    // goes to the system's handler (the file manager) only when it names
    // the log folder, TSApplication.writableLocation, or a folder below it,
    // as the disk resolves it (".." and symbolic links followed); anything
    // else is refused with one log line. Returns whether it was handed on.
    function openOwnFolder(url) {
        const text = url === undefined || url === null ? "" : String(url)
        if (!/^file:/i.test(text) || !TSApplication.isOwnFolder(text)) {
            TSApplication.debugLog(TSInfo.DL_Warning, "openOwnFolder: refused a folder that is not the log folder")
            return false
        }
        return Qt.openUrlExternally(text)
    }

    // --- Popup registry -------------------------------------------------------

    function popupAvailable(id, popup) {
        popups[id] = popup
        // Served in the order asked: each request this popup's loader took
        // on, then the one waiting request when it is this popup's.
        const served = _loadingRequests.filter(function (request) { return request.id === id })
        if (served.length > 0)
            _loadingRequests = _loadingRequests.filter(function (request) { return request.id !== id })
        if (_waitingForPopup === id) {
            served.push({id: id, config: _waitingForPopupConfig})
            _waitingForPopup = ""
            _waitingForPopupConfig = null
        }
        for (let i = 0; i < served.length; ++i)
            popupGeneric(id, served[i].config)
    }

    // A loader has begun to make the popup the waiting request is for: the
    // request waits for it among those being made.
    function popupLoading(id) {
        if (_waitingForPopup !== id)
            return
        _loadingRequests = _loadingRequests.concat([{id: id, config: _waitingForPopupConfig}])
        _waitingForPopup = ""
        _waitingForPopupConfig = null
    }

    // Opens the popup registered under id; one not loaded yet is asked for
    // (forceLoad) and shown with this configuration once it registers.
    function popupGeneric(id, config) {
        const popup = Object.prototype.hasOwnProperty.call(popups, id) ? popups[id] : undefined
        if (!popup) {
            _waitingForPopup = id
            _waitingForPopupConfig = config
            forceLoad(id)
            if (_popupsReturnedAtOnce.indexOf(id) >= 0 && Object.prototype.hasOwnProperty.call(popups, id))
                return popups[id]
            return undefined
        }
        popup.show(config)
        if (typeof popup.initPopup === "function")
            popup.initPopup()
        if (typeof popup.popupInit === "function")
            popup.popupInit()
        return popup
    }

    // Whether a request for the popup registered under id is on its way up:
    // waiting for its loader, being made, or queued behind the popup on
    // screen. `matches` is asked of each such request's configuration.
    function popupRequested(id, matches) {
        if (_waitingForPopup === id && matches(_waitingForPopupConfig))
            return true
        for (let i = 0; i < _loadingRequests.length; ++i) {
            if (_loadingRequests[i].id === id && matches(_loadingRequests[i].config))
                return true
        }
        const popup = Object.prototype.hasOwnProperty.call(popups, id) ? popups[id] : undefined
        const queue = popupQueue || []
        for (let i = 0; popup && i < queue.length; ++i) {
            if (queue[i].thisObj === popup && matches(queue[i].paramObject))
                return true
        }
        return false
    }

    function popupAlert(config) {
        return popupGeneric("alert", objectAssignPolyfill({}, {okButtonText: qsTr("OK")}, config))
    }

    function popupConfirm(config) {
        return popupGeneric("confirm", objectAssignPolyfill({}, {okButtonText: qsTr("Confirm")}, config))
    }

    function popupPassword(config) {
        return popupGeneric("password", config)
    }

    function popupInput(config) {
        return popupGeneric("inputGeneric", config)
    }

    function popupNewWallet(privateKeyImport, currencySelect, otherPopupConfig) {
        const defaults = {query: {privateKeyImport: privateKeyImport, currencySelect: currencySelect}}
        return popupGeneric("newWallet", objectAssignPolyfill({}, defaults, otherPopupConfig))
    }

    // Whether `device` is still the unlocked device: an answer for a device
    // pulled out since, or for another one unlocked in its place, brings
    // nothing of the unlocked program back over the lock screen.
    function deviceStillUnlocked(device) {
        return !isLocaked && selectedDevice !== -1 && selectedDevice === Number(device)
    }

    // Tells that the device was disconnected and what became of the work it
    // was doing (`body`), once every handler of the removal has run: each
    // popup hides itself in a handler of its own, and a note asked for in
    // the middle would be taken for gone by a hide that comes after it. The
    // note survives the removal and shows over the lock screen.
    function tellDeviceDisconnected(body) {
        Helpers.later(function () {
            popupAlert({titleText: qsTr("Device disconnected"), bodyText: body, surviveDisconnect: true})
        })
    }

    // The outcomes of the device's work still to be shown, on screen or
    // waiting for their turn, not yet closed by the user.
    property var _openOutcomes: []

    // The outcome of work the device has answered, told once the alert
    // that held the device is gone: `show(config)` shows the alert. The
    // device pulled out before the user has closed it hides it with every
    // popup, drops it from the queue, or keeps it from coming at all: the
    // user would read neither the outcome nor that the device went. The
    // note of the removal then tells `whenRemoved`, which says what the
    // device did.
    function deviceOutcome(whenRemoved) {
        const outcome = {body: whenRemoved, told: false, callback: null}
        const forget = function () {
            globals._openOutcomes = globals._openOutcomes.filter(function (o) { return o !== outcome })
        }
        outcome.show = function (config) {
            if (outcome.told)
                return null
            // However it goes, read or taken away by a lock, it is told no
            // more: the removal's own hide comes after the removal's note
            // is asked for.
            const own = config.hiddenCallback
            outcome.callback = function () {
                forget()
                if (typeof own === "function")
                    own()
            }
            return popupAlert(objectAssignPolyfill({}, config, {hiddenCallback: outcome.callback}))
        }
        globals._openOutcomes = globals._openOutcomes.concat([outcome])
        return outcome
    }

    function _tellOpenOutcomes() {
        const open = globals._openOutcomes
        globals._openOutcomes = []
        const queue = globals.popupQueue || []
        for (let i = 0; i < open.length; ++i) {
            open[i].told = true
            for (let q = queue.length - 1; open[i].callback && q >= 0; --q) {
                const request = queue[q].paramObject
                if (request && request.hiddenCallback === open[i].callback)
                    queue.splice(q, 1)
            }
            tellDeviceDisconnected(open[i].body)
        }
    }

    // Whether the device's answer `err` to work of `device` is the end the
    // device's removal gave it: no answer came (a time-out, or a link that
    // failed), and the device is listed no more, its removal heard before
    // the answer of the call it broke. The status then says nothing of the
    // work: the device left during it.
    function endedByRemoval(err, device) {
        const code = Number(err)
        return (code === TSInfo.EC_COMMAND_TIMEOUT || code === TSInfo.EC_WRITE_ERROR)
                && TSDevices.findById(Number(device)) < 0
    }

    // The device-action alert a screen recorded for a device operation; when
    // the alert popup was still loading as it was asked for (popupAlert gave
    // nothing), the registry's alert while it is unclosable, which is the
    // one that came up. Null when neither.
    function heldDeviceAlert(recorded) {
        if (recorded)
            return recorded
        const alert = Object.prototype.hasOwnProperty.call(popups, "alert") ? popups["alert"] : null
        return alert && alert.closable === false ? alert : null
    }

    // The standard object-assign: own enumerable members of each source onto
    // the target, later sources winning.
    function objectAssignPolyfill(target) {
        if (target === null || target === undefined)
            throw new TypeError("Cannot convert undefined or null to object")
        const to = Object(target)
        for (let i = 1; i < arguments.length; ++i) {
            const source = arguments[i]
            if (source === null || source === undefined)
                continue
            const keys = Object.keys(Object(source))
            for (let k = 0; k < keys.length; ++k)
                to[keys[k]] = source[keys[k]]
        }
        return to
    }

    function getSeverityString(severity) {
        if (severity === 500)
            return "<font color=\"#FF0000\">" + qsTr("CRITICAL ALERT") + "</font>"
        if (severity === 501)
            return qsTr("WARNING")
        return qsTr("INFO")
    }

    function getOkayButtonTextFromSeverity(severity) {
        return severity === 500 || severity === 501 ? qsTr("I ACKNOWLEDGE") : qsTr("OK")
    }

    function getUniqueId() {
        return 0
    }

    // --- Lookups ----------------------------------------------------------------

    function indexOfWallet(walletType, address) {
        return TSWallets.findAddress(walletType, Helpers.strip0x(address))
    }

    function userOwnsAddress(address, walletType) {
        return TSWallets.walletExists(walletType, Helpers.strip0x(address))
    }

    function findUserData(address, walletType) {
        const type = walletType === undefined || walletType === null ? selectedWalletType : walletType
        const row = TSWallets.findAddress(type, Helpers.strip0x(address))
        if (row < 0)
            return ""
        const label = TSWallets.dataFromRow(row, "userData")
        return label === undefined || label === null ? "" : label
    }

    // A map of the wallet's row, or the number -1.
    function findWallet(type, address) {
        return Helpers.walletMap(TSWallets, TSWallets.findAddress(type, address))
    }

    function findWalletByType(type) {
        return Helpers.walletAddressesOfType(TSWallets, type)
    }

    function findTokenWallets(parentWallet, address) {
        return Helpers.tokenWalletRows(TSWallets, function (t) { return TSApplication.parentType(t) }, parentWallet,
                                       address)
    }

    function findCurrencyIndex(type) {
        return TSCurrencies.indexOf("type", type)
    }

    function isThisToken(ticker) {
        return Helpers.isThisToken(TSCurrencies, ticker)
    }

    function findNFTCategoryData(collectionHash) {
        return Helpers.nftCategory(TSNFTs, collectionHash)
    }

    function findNFTData(itemTokenId) {
        return Helpers.nftItem(TSNFTs, itemTokenId)
    }

    function findRowIndexByMatchingArray(model, roles, roleValues, comparators) {
        return Helpers.matchingRow(model, roles, roleValues, comparators)
    }

    function findRowIndexByMatching(model, role, roleValue) {
        return Helpers.matchingRow(model, [role], [roleValue])
    }

    // --- Formatting -------------------------------------------------------------

    // The text with `word` (an address, an ID) drawn in even lines where
    // its width `wordWidth` exceeds the line's `room`, under what stands
    // before it: a user compares such a word by the starts and ends of its
    // parts, which a wrap at whatever character the width ends on breaks.
    // A word that fits, or that the text does not hold, leaves it as it is.
    function inEvenLines(text, word, wordWidth, room) {
        const at = text.indexOf(word)
        if (at < 0 || word.length < 2 || wordWidth * 1.02 <= room)
            return text
        // Some room for the widths of a part's characters against the
        // word's mean.
        const count = Math.min(Math.max(2, Math.ceil(wordWidth * 1.05 / Math.max(1, room))), word.length)
        const parts = []
        for (let i = 0; i < count; ++i)
            parts.push(word.slice(Math.round(i * word.length / count), Math.round((i + 1) * word.length / count)))
        const before = text.slice(0, at).replace(/\s+$/, "")
        return (before === "" ? "" : before + "\n") + parts.join("\n") + text.slice(at + word.length)
    }

    // inEvenLines for a rich text that holds `word` filtered into it
    // (filterHTMLUserInput): the word is cut in the characters it draws,
    // each part filtered, the parts joined by the markup's line breaks, under
    // what the text draws before it; the rest of the text stays as it is.
    function inEvenLinesRich(text, word, wordWidth, room) {
        const plain = word === undefined || word === null ? "" : String(word)
        const filtered = filterHTMLUserInput(plain)
        const whole = text === undefined || text === null ? "" : String(text)
        const at = filtered === "" ? -1 : whole.indexOf(filtered)
        if (at < 0)
            return whole
        const parts = inEvenLines(plain, plain, wordWidth, room).split("\n")
        if (parts.length < 2)
            return whole
        let before = whole.slice(0, at).replace(/\s+$/, "")
        if (before.replace(/<[^>]*>/g, "").trim() !== "" && !/<br\s*\/?>$/i.test(before))
            before += "<br>"
        return before + parts.map(function (part) { return filterHTMLUserInput(part) }).join("<br>")
               + whole.slice(at + filtered.length)
    }

    function decorateAddress(strippedAddress, forceEthereumDecoration, otherWalletType) {
        if (!strippedAddress)
            return ""
        const address = String(strippedAddress)
        if (address.indexOf("0x") === 0)
            return address
        let target = otherWalletType
        if (otherWalletType === undefined || otherWalletType === null || forceEthereumDecoration) {
            if (selectedWalletType === -1 && !forceEthereumDecoration)
                return address
            target = forceEthereumDecoration ? TSInfo.WT_ethereum : selectedWalletType
        }
        if (TSApplication.addressType(selectedDevice, target, address) === TSInfo.AT_VelasLegacy)
            return address
        const base = TSApplication.baseType(target)
        return base === TSInfo.BT_ethereum || base === TSInfo.BT_ethereumCustom ? "0x" + address : address
    }

    function limitLength(stringIn, length, where) {
        return Helpers.limitLength(stringIn, length, where)
    }

    function getFontedString(fontFamily, iconText) {
        return Helpers.fontedString(fontFamily, iconText)
    }

    function toHex(number) {
        return Helpers.toHex(number)
    }

    function getCurrencyColor(ticker) {
        const table = Colors.currencyColor
        if (!ticker)
            return table["default"]
        if (String(ticker).indexOf("_token") >= 0)
            return TSApplication.cachedMapping(ticker, table.tokens)
        return Object.prototype.hasOwnProperty.call(table, ticker) ? table[ticker] : table["default"]
    }

    function getExchangeIconURL(exchangeID, inlinePNG, inverted) {
        return Helpers.exchangeIconURL(MakerConfig.nodeService, exchangeID, inlinePNG, inverted)
    }

    function translateAddressType(typeInt) {
        return Helpers.addressTypeName(typeInt, selectedWalletParentWalletType, {
            AT_PSH: TSInfo.AT_PSH, AT_BCHPKH: TSInfo.AT_BCHPKH, AT_PKH: TSInfo.AT_PKH, AT_P2WPKH: TSInfo.AT_P2WPKH,
            AT_CardanoByron: TSInfo.AT_CardanoByron, AT_CardanoShelley: TSInfo.AT_CardanoShelley,
            AT_XRipple: TSInfo.AT_XRipple, AT_Solana: TSInfo.AT_Solana, AT_SolanaToken: TSInfo.AT_SolanaToken,
            AT_VelasLegacy: TSInfo.AT_VelasLegacy, WT_velas: TSInfo.WT_velas, WT_bitCoin: TSInfo.WT_bitCoin,
            WT_bitCoinCash: TSInfo.WT_bitCoinCash
        })
    }

    function parentNetwork(type) {
        if (type === TSInfo.WT_kusama)
            return "AssetHub Kusama"
        if (type === TSInfo.WT_polkadot)
            return "AssetHub Polkadot"
        return TSCurrencies.currencyName(TSApplication.parentType(type))
    }

    function supportedTokenType() {
        if (selectedWalletParentWalletName === "Cronos")
            return "(CRC-721)"
        if (selectedWalletParentWalletName === "Solana")
            return ""
        return "(ERC-721)"
    }

    // Whether the selected currency has an NFT view: chains, not tokens;
    // Solana and Cardano, and the built-in EVM chains (custom networks have
    // none).
    function nftEnabled() {
        if (selectedWalletType !== selectedWalletParentWalletType)
            return false
        const base = TSApplication.baseType(selectedWalletParentWalletType)
        if (base === TSInfo.BT_solana || base === TSInfo.BT_cardano)
            return true
        return isEthereumLike && base !== TSInfo.BT_ethereumCustom
    }

    function clearEOSTransaction() {
        const eos = TSTransactionParameters.eos
        eos.reset()
        eos.destination = ""
        eos.memo = ""
        eos.destinationOwner = ""
        eos.destinationActive = ""
        eos.amount = zero.number
        eos.netStake = 0
        eos.cpuStake = 0
        eos.ramValue = 0
        eos.ramBytesValue = 0
    }
}
