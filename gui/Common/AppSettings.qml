pragma Singleton
import QtQuick
import com.quennic.tessaro.backend

// The back end comes through a module of its own: importing
// com.quennic.tessaro here would make each of the module's singletons and
// this one depend on each other. Sibling singletons come through this
// folder.

// The user's interface preferences, held for every screen to bind to. The
// values live in the settings store; loadSettings reads them and writes the
// default of every key that is missing. Screens write a changed value into
// the store themselves and load again; this object writes only defaults, the
// normalised theme and language, the version marker and the list of popups
// the user chose never to see again.
Item {
    id: appSettings

    property string selectedFiatTicker: "EUR"
    property string selectedFiatSymbol: "€"
    property var selectedFiatMultiplier
    property string selectedLanguage: ""
    // 1, or 0 once the user switched animations off (until the next start).
    property real animationSpeedMultiplier: 1
    property var screenDimensions: ({width: 0, height: 0, x: 0, y: 0})
    property bool advancedMode: false
    property int biometry: 0
    property bool markERC20: false
    property bool showEmptyCurrenciesInPortfolio: true
    property bool showHiddenWallets: false
    property bool updateCheckOnStart: true
    property bool portfolioShowList: false
    property real feeWarningRatio: 0
    property bool warnNoDaemon2: false
    property bool walletConnectEnabled: false
    property bool countHiddenWalletBalance: false
    property real textZoomRatio: 1
    property bool addressDomainLookup: false
    property bool showBanners: true
    property bool showSpam: false
    property string selectedTheme: ""
    property var confirmationsForConfirmed: 1

    // Popup ids the user chose "Never show again" for.
    property var settingsNeverShowAgainConfirmPopups: []
    // Kept by the WalletConnect popup; neither loaded nor stored here.
    property var walletConnectAllowdWallets: []
    // The fee warning ratio as an amount with six decimals (0.5 is 500000).
    readonly property alias feeWarningAmt: feeWarningValue

    signal beforeLanguageSwitch()
    signal afterLanguageSwitch()

    TSValue {
        id: millionValue
        multiplier: Globals.one.number
        Component.onCompleted: stringMultiplied = "1000000"
    }

    TSValue {
        id: feeWarningValue
        multiplier: millionValue.number
    }

    Component.onCompleted: {
        selectedFiatMultiplier = Globals.one.number
        // The next start runs with the error log level unless something
        // changes it in between.
        storeChanged("programSettings.debugLevel", TSInfo.DL_Error, TSInfo.ST_Int)
        if (TSSettings.enumerateKeys("AppSettings").indexOf("HiddenConfirmPopups") >= 0) {
            const text = TSSettings.readSetting("AppSettings.HiddenConfirmPopups", TSInfo.ST_String)
            try {
                const list = text ? JSON.parse(text) : []
                settingsNeverShowAgainConfirmPopups = Array.isArray(list) ? list : []
            } catch (e) {
                settingsNeverShowAgainConfirmPopups = []
            }
        }
    }

    // Stores what the start sets only where the store holds something
    // else: a start that changes nothing writes no file, and so meets no
    // full disk with a write the user never made.
    function storeChanged(key, value, type) {
        if (TSSettings.readSetting(key, type) !== value)
            TSSettings.writeSetting(key, value)
    }

    // The stored value of `key`, read as the default's type implies; a key
    // the store lacks receives the default, which is returned.
    function loadSettingOrDefault(key, defaultValue) {
        let type = TSInfo.ST_Default
        if (typeof defaultValue === "string")
            type = TSInfo.ST_String
        else if (typeof defaultValue === "boolean")
            type = TSInfo.ST_Bool
        else if (typeof defaultValue === "number")
            type = TSInfo.ST_Double
        const value = TSSettings.readSetting(key, type)
        if (value === undefined) {
            TSSettings.writeSetting(key, defaultValue)
            return defaultValue
        }
        return value
    }

    // The saved window geometry into screenDimensions. The main window asks
    // for it before it places itself, which is earlier than the settings
    // screen loads the rest.
    function loadScreenDimensions() {
        try {
            screenDimensions = JSON.parse(loadSettingOrDefault("AppSettings.ScreenDimensions",
                                                               JSON.stringify(screenDimensions)))
        } catch (e) {
            // A damaged geometry keeps the one in use; the main window
            // writes a whole one when it closes.
            TSApplication.debugLog(TSInfo.DL_Warning, "loadSettings: the stored screen dimensions are no JSON")
        }
    }

    function loadSettings() {
        storeChanged("AppSettings.lastVersion", Globals.version, TSInfo.ST_String)
        _loadFiat()

        const language = TSLanguages.selectedLanguage()
        if (language !== selectedLanguage)
            _switchLanguage(language)

        const animations = loadSettingOrDefault("AppSettings.Animations", 1)
        if (animations === 0 || animations === false)
            animationSpeedMultiplier = 0

        loadScreenDimensions()

        advancedMode = loadSettingOrDefault("AppSettings.AdvancedMode", false)
        biometry = loadSettingOrDefault("AppSettings.Biometry", 0)
        markERC20 = loadSettingOrDefault("AppSettings.MarkERC20", false)
        showEmptyCurrenciesInPortfolio = loadSettingOrDefault("AppSettings.ShowEmptyCurrencies", true)
        showHiddenWallets = loadSettingOrDefault("AppSettings.ShowHiddenWallets", false)
        updateCheckOnStart = loadSettingOrDefault("AppSettings.UpdateCheckOnStart", true)
        portfolioShowList = loadSettingOrDefault("AppSettings.portfolioShowList", false)
        feeWarningRatio = loadSettingOrDefault("AppSettings.FeeWarningRatio", 0.5)
        feeWarningValue.stringMultiplied = String(Math.round(feeWarningRatio * 1000000))
        // Writes 5 into an empty store; the value is taken at the end.
        loadSettingOrDefault("programSettings.confirmationsForConfirmed", 5)
        warnNoDaemon2 = loadSettingOrDefault("AppSettings.warnNoDaemon2", false)
        walletConnectEnabled = loadSettingOrDefault("AppSettings.walletConnectEnabled", false)
        countHiddenWalletBalance = loadSettingOrDefault("programSettings.countHiddenWalletBalance", true)
        textZoomRatio = loadSettingOrDefault("AppSettings.textZoomRatio", 1.0)
        Globals.pixelScaleFactor = textZoomRatio
        addressDomainLookup = loadSettingOrDefault("programSettings.addressDomainLookup", true)
        showBanners = !!loadSettingOrDefault("AppSettings.ShowBanner", true)
        showSpam = !!loadSettingOrDefault("AppSettings.ShowSpam", false)

        TSThemes.setStyleObject(Colors)
        _loadTheme()

        confirmationsForConfirmed = loadSettingOrDefault("programSettings.confirmationsForConfirmed", 1)
    }

    // A ticker that no fiat row has keeps the fiat in use.
    function _loadFiat() {
        const ticker = loadSettingOrDefault("AppSettings.Fiat", "EUR")
        const count = TSFiatCurrencies.rowCount()
        for (let row = 0; row < count; ++row) {
            if (TSFiatCurrencies.dataFromRow(row, "shortName") !== ticker)
                continue
            selectedFiatSymbol = TSFiatCurrencies.dataFromRow(row, "symbol")
            selectedFiatTicker = TSFiatCurrencies.dataFromRow(row, "shortName")
            selectedFiatMultiplier = TSFiatCurrencies.dataFromRow(row, "multiplier")
            TSFiatCurrencies.selectFiat(TSFiatCurrencies.dataFromRow(row, "type"))
            return
        }
        TSApplication.debugLog(TSInfo.DL_Warning, "loadSettings: no fiat currency " + ticker + ", keeping "
                               + selectedFiatTicker)
    }

    function _switchLanguage(language) {
        beforeLanguageSwitch()
        TSLanguages.selectLanguage(language)
        selectedLanguage = TSLanguages.selectedLanguage()
        // Every start comes here (this object holds no language before its
        // first load), mostly with the language the model took from the
        // store.
        storeChanged("AppSettings.selectedLanguage", selectedLanguage, TSInfo.ST_String)
        afterLanguageSwitch()
    }

    function _loadTheme() {
        selectedTheme = loadSettingOrDefault("AppSettings.theme", "dark")
        if (TSThemes.indexOfKey(selectedTheme) < 0) {
            const message = qsTr("The selected theme: '%1' was not found. Reverting to default theme.").arg(selectedTheme)
            selectedTheme = "classic"
            TSApplication.debugLog(TSInfo.DL_Error, message)
            Globals.popupAlert({titleText: qsTr("ERROR"), bodyText: message})
        }
        const row = TSThemes.indexOfKey(selectedTheme)
        const error = row < 0 ? TSInfo.THE_NoError : TSThemes.dataFromRow(row, "error")
        if (error !== undefined && error !== TSInfo.THE_NoError) {
            const message = qsTr("Theme '%1' contains an error of type %2 on property %3")
                                .arg(TSThemes.dataFromRow(row, "key")).arg(parseThemeError(error))
                                .arg(TSThemes.dataFromRow(row, "errorInfo"))
            TSApplication.debugLog(error > 100 ? TSInfo.DL_Error : TSInfo.DL_Warning, message)
            if (error > 100) {
                selectedTheme = "classic"
                Globals.popupAlert({titleText: qsTr("THEME ERROR"), bodyText: qsTr("%1. Reverting theme.").arg(message)})
            }
        }
        TSThemes.selectKey(selectedTheme)
        storeChanged("AppSettings.theme", selectedTheme, TSInfo.ST_String)
    }

    function reloadLanguage() {
        const language = loadSettingOrDefault("AppSettings.selectedLanguage", "default")
        if (language !== selectedLanguage)
            _switchLanguage(language)
    }

    function setNeverShowAgain(targetId) {
        setNeverShowAgain2(targetId, true)
    }

    function setNeverShowAgain2(targetId, enable) {
        try {
            const list = settingsNeverShowAgainConfirmPopups.slice()
            const at = list.indexOf(targetId)
            if (enable) {
                if (at >= 0)
                    return
                list.push(targetId)
            } else {
                if (at < 0)
                    return
                list.splice(at, 1)
            }
            settingsNeverShowAgainConfirmPopups = list
            TSSettings.writeSetting("AppSettings.HiddenConfirmPopups", JSON.stringify(list))
        } catch (e) {
            // The popup goes on whatever happens to the list.
        }
    }

    function resetNeverShowAgain() {
        settingsNeverShowAgainConfirmPopups = []
        TSSettings.writeSetting("AppSettings.HiddenConfirmPopups", "[]")
    }

    function setThemeToDefault() {
        TSThemes.selectKey("classic")
        TSSettings.writeSetting("AppSettings.theme", "classic")
    }

    function parseThemeError(err) {
        switch (err) {
        case TSInfo.THE_NoError: return "NoError"
        case TSInfo.THE_MissingBaseClass: return "MissingBaseClass"
        case TSInfo.THE_BaseClassLoop: return "BaseClassLoop"
        case TSInfo.THE_ParseError: return "ParseError"
        case TSInfo.THE_WrongMemberType: return "WrongMemberType"
        }
        return undefined
    }
}
