import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// AppSettings on the real settings store (this run's own) and the real theme
// and language models: what a first load writes into an empty store, typing
// by the default, the theme checks, the one-way animation switch, the
// never-show-again list, the text zoom and the language switch signals.
TestCase {
    id: testCase
    name: "AppSettings"

    PopupHost {
        id: host
    }

    // Nothing here names AppSettings before the first test: the singleton
    // is made on first use, after initTestCase emptied the store.
    readonly property var appKeys: ["AdvancedMode", "Animations", "Biometry", "FeeWarningRatio", "Fiat", "MarkERC20",
        "ScreenDimensions", "ShowBanner", "ShowEmptyCurrencies", "ShowHiddenWallets", "ShowSpam", "UpdateCheckOnStart",
        "lastVersion", "portfolioShowList", "textZoomRatio", "theme", "walletConnectEnabled", "warnNoDaemon2"]
    readonly property var programKeys: ["addressDomainLookup", "confirmationsForConfirmed", "countHiddenWalletBalance",
        "debugLevel"]

    function clearGroup(group) {
        const keys = TSSettings.enumerateKeys(group)
        for (let i = 0; i < keys.length; ++i)
            TSSettings.removeSetting(group + "." + keys[i])
    }

    function sorted(list) {
        return list.slice().sort()
    }

    function alertShows() {
        return Globals.popups["alert"].callsOf("show")
    }

    function initTestCase() {
        // The store of the run may hold other tests' keys; AppSettings is not
        // made yet in this engine.
        clearGroup("AppSettings")
        clearGroup("programSettings")
        TSFiatCurrencies.setRows([
            {type: 1, shortName: "USD", symbol: "$", multiplier: Globals.one.number},
            {type: 2, shortName: "EUR", symbol: "€", multiplier: Globals.one.number}
        ])
        host.loadAll()
    }

    function init() {
        Globals.popups["alert"].calls = []
        Globals.currentPopup = null
        Globals.popupActive = false
        Globals.popupQueue = []
        TSApplication.clearCalls()
    }

    // First in name order: the store is still empty.
    function test_a_emptyStore() {
        compare(TSSettings.readSetting("programSettings.debugLevel"), undefined)
        compare(AppSettings.selectedFiatTicker, "EUR")
        // Creation writes the error log level for the next start.
        compare(Number(TSSettings.readSetting("programSettings.debugLevel")), TSInfo.DL_Error)
        AppSettings.loadSettings()
        let expected = appKeys.slice()
        if (TSLanguages.selectedLanguage() !== "")
            expected.push("selectedLanguage")
        compare(sorted(TSSettings.enumerateKeys("AppSettings")), sorted(expected))
        compare(sorted(TSSettings.enumerateKeys("programSettings")), sorted(programKeys))
        compare(TSSettings.readSetting("AppSettings.lastVersion"), "3.303.2026.0720")
        compare(Number(TSSettings.readSetting("programSettings.confirmationsForConfirmed")), 5)
        compare(AppSettings.confirmationsForConfirmed, 5)
        compare(AppSettings.selectedTheme, "dark")
        compare(TSSettings.readSetting("AppSettings.theme"), "dark")
        compare(AppSettings.feeWarningRatio, 0.5)
        compare(AppSettings.feeWarningAmt.stringMultiplied, "500000")
        compare(AppSettings.countHiddenWalletBalance, true)
        compare(AppSettings.addressDomainLookup, true)
        compare(AppSettings.selectedFiatSymbol, "€")
        compare(TSFiatCurrencies.callsOf("selectFiat"), [[2]])
        compare(alertShows().length, 0)
    }

    SignalSpy {
        id: writes
        target: TSSettings
        signalName: "settingChanged"
    }

    // The next start finds everything the first one stored: it writes no
    // key (the version, the theme, the language and the rest stay as they
    // are), so a store that cannot write meets no failure the user did not
    // cause. A start's AppSettings holds no language yet, and takes the one
    // the language model selected from the store.
    function test_b_storedStartWritesNothing() {
        const language = TSLanguages.selectedLanguage()
        verify(language !== "", "the language model selected no language")
        compare(TSSettings.readSetting("AppSettings.selectedLanguage"), language)
        AppSettings.selectedLanguage = ""
        writes.clear()
        AppSettings.loadSettings()
        compare(writes.count, 0)
        compare(AppSettings.selectedLanguage, language)
        compare(TSSettings.readSetting("AppSettings.lastVersion"), "3.303.2026.0720")
        compare(TSSettings.readSetting("AppSettings.theme"), "dark")
    }

    function test_fiat() {
        TSSettings.writeSetting("AppSettings.Fiat", "USD")
        AppSettings.loadSettings()
        compare(AppSettings.selectedFiatTicker, "USD")
        compare(AppSettings.selectedFiatSymbol, "$")
        // A ticker no row has keeps the fiat in use and logs one line.
        TSSettings.writeSetting("AppSettings.Fiat", "XXX")
        TSFiatCurrencies.clearCalls()
        TSApplication.clearCalls()
        AppSettings.loadSettings()
        compare(AppSettings.selectedFiatTicker, "USD")
        compare(AppSettings.selectedFiatSymbol, "$")
        compare(TSFiatCurrencies.callsOf("selectFiat").length, 0)
        compare(TSApplication.callsOf("debugLog").length, 1)
        TSSettings.writeSetting("AppSettings.Fiat", "EUR")
        AppSettings.loadSettings()
    }

    function test_loadSettingOrDefault_data() {
        return [
            {tag: "text default on a stored 1", stored: 1, def: "x", result: "1"},
            {tag: "number default on a stored 1", stored: 1, def: 7, result: 1},
            {tag: "bool default on a stored text", stored: "true", def: false, result: true},
            {tag: "missing: default returned and written", def: "d", result: "d", written: "d"},
        ]
    }

    function test_loadSettingOrDefault(data) {
        TSSettings.removeSetting("testGroupless.key")
        const key = "AppSettings.testKey"
        TSSettings.removeSetting(key)
        if (data.stored !== undefined)
            TSSettings.writeSetting(key, data.stored)
        compare(AppSettings.loadSettingOrDefault(key, data.def), data.result)
        compare(typeof AppSettings.loadSettingOrDefault(key, data.def), typeof data.result)
        if (data.written !== undefined)
            compare(TSSettings.readSetting(key), data.written)
        TSSettings.removeSetting(key)
    }

    function test_unknownTheme() {
        TSSettings.writeSetting("AppSettings.theme", "nosuchtheme")
        AppSettings.loadSettings()
        const message = "The selected theme: 'nosuchtheme' was not found. Reverting to default theme."
        compare(alertShows().length, 1)
        compare(alertShows()[0].args[0].titleText, "ERROR")
        compare(alertShows()[0].args[0].bodyText, message)
        verify(TSApplication.callsOf("debugLog").some(function (c) { return c[0] === TSInfo.DL_Error && c[1] === message }))
        compare(AppSettings.selectedTheme, "classic")
        compare(TSSettings.readSetting("AppSettings.theme"), "classic")
        compare(TSThemes.selectedKey(), "classic")
    }

    function test_themeErrors() {
        verify(TestSupport.writeUserTheme("wrongtype.json", JSON.stringify({
            themeName: "Wrong", appVersion: 1, author: "test", themeBaseId: "", themeId: "wrongtype",
            style: {white: 5}
        })))
        verify(TestSupport.writeUserTheme("broken.json", "{ not json"))
        tryVerify(function () { return TSThemes.indexOfKey("wrongtype") >= 0 && TSThemes.indexOfKey("") >= 0 }, 90000)
        compare(TSThemes.dataFromRow(TSThemes.indexOfKey("wrongtype"), "error"), TSInfo.THE_WrongMemberType)
        compare(TSThemes.dataFromRow(TSThemes.indexOfKey(""), "error"), TSInfo.THE_ParseError)

        // Code 101: rejected.
        TSSettings.writeSetting("AppSettings.theme", "wrongtype")
        AppSettings.loadSettings()
        compare(alertShows().length, 1)
        compare(alertShows()[0].args[0].titleText, "THEME ERROR")
        compare(alertShows()[0].args[0].bodyText,
                "Theme 'wrongtype' contains an error of type WrongMemberType on property "
                + TSThemes.dataFromRow(TSThemes.indexOfKey("wrongtype"), "errorInfo") + ". Reverting theme.")
        compare(AppSettings.selectedTheme, "classic")
        compare(TSSettings.readSetting("AppSettings.theme"), "classic")

        // Code 100: kept, logged as a warning.
        init()
        TSSettings.writeSetting("AppSettings.theme", "")
        AppSettings.loadSettings()
        compare(alertShows().length, 0)
        compare(AppSettings.selectedTheme, "")
        verify(TSApplication.callsOf("debugLog").some(function (c) {
            return c[0] === TSInfo.DL_Warning && c[1].indexOf("contains an error of type ParseError") >= 0
        }))

        verify(TestSupport.removeUserTheme("wrongtype.json"))
        verify(TestSupport.removeUserTheme("broken.json"))
        TSSettings.writeSetting("AppSettings.theme", "dark")
        AppSettings.loadSettings()
        compare(AppSettings.selectedTheme, "dark")
    }

    function test_parseThemeError() {
        compare(AppSettings.parseThemeError(TSInfo.THE_BaseClassLoop), "BaseClassLoop")
        compare(AppSettings.parseThemeError(TSInfo.THE_MissingBaseClass), "MissingBaseClass")
        compare(AppSettings.parseThemeError(TSInfo.THE_DuplicateThemeID), undefined)
    }

    function test_setThemeToDefault() {
        AppSettings.setThemeToDefault()
        compare(TSThemes.selectedKey(), "classic")
        compare(TSSettings.readSetting("AppSettings.theme"), "classic")
        TSSettings.writeSetting("AppSettings.theme", "dark")
        AppSettings.loadSettings()
    }

    function test_z_animationsOneWay() {
        compare(AppSettings.animationSpeedMultiplier, 1)
        TSSettings.writeSetting("AppSettings.Animations", 0)
        AppSettings.loadSettings()
        compare(AppSettings.animationSpeedMultiplier, 0)
        TSSettings.writeSetting("AppSettings.Animations", 1)
        AppSettings.loadSettings()
        compare(AppSettings.animationSpeedMultiplier, 0)
    }

    function test_neverShowAgain() {
        AppSettings.resetNeverShowAgain()
        compare(TSSettings.readSetting("AppSettings.HiddenConfirmPopups"), "[]")
        AppSettings.setNeverShowAgain("a")
        AppSettings.setNeverShowAgain2("b", true)
        AppSettings.setNeverShowAgain("c")
        compare(JSON.parse(TSSettings.readSetting("AppSettings.HiddenConfirmPopups")), ["a", "b", "c"])
        // A duplicate stores nothing.
        TSSettings.writeSetting("AppSettings.HiddenConfirmPopups", "marker")
        AppSettings.setNeverShowAgain("b")
        compare(TSSettings.readSetting("AppSettings.HiddenConfirmPopups"), "marker")
        AppSettings.setNeverShowAgain2("a", false)
        compare(AppSettings.settingsNeverShowAgainConfirmPopups, ["b", "c"])
        compare(JSON.parse(TSSettings.readSetting("AppSettings.HiddenConfirmPopups")), ["b", "c"])
        // Removing an id not in the list stores nothing.
        TSSettings.writeSetting("AppSettings.HiddenConfirmPopups", "marker")
        AppSettings.setNeverShowAgain2("zz", false)
        compare(TSSettings.readSetting("AppSettings.HiddenConfirmPopups"), "marker")
        AppSettings.resetNeverShowAgain()
        compare(AppSettings.settingsNeverShowAgainConfirmPopups, [])
        compare(TSSettings.readSetting("AppSettings.HiddenConfirmPopups"), "[]")
    }

    function test_textZoom() {
        TSSettings.writeSetting("AppSettings.textZoomRatio", 1.25)
        AppSettings.loadSettings()
        compare(AppSettings.textZoomRatio, 1.25)
        compare(Globals.pixelScaleFactor, 1.25)
        TSSettings.writeSetting("AppSettings.textZoomRatio", 1)
        AppSettings.loadSettings()
        compare(Globals.pixelScaleFactor, 1)
    }

    function test_languageSwitch() {
        if (TSLanguages.rowCount() === 0)
            skip("no language catalogue built in")
        let other = ""
        for (let row = 0; row < TSLanguages.rowCount(); ++row) {
            const path = TSLanguages.dataFromRow(row, "path")
            if (path !== AppSettings.selectedLanguage) {
                other = path
                break
            }
        }
        if (other === "")
            skip("only one language catalogue")
        const events = []
        const onBefore = function () { events.push("before:" + AppSettings.selectedLanguage) }
        const onAfter = function () { events.push("after:" + AppSettings.selectedLanguage) }
        AppSettings.beforeLanguageSwitch.connect(onBefore)
        AppSettings.afterLanguageSwitch.connect(onAfter)
        const before = AppSettings.selectedLanguage
        try {
            TSSettings.writeSetting("AppSettings.selectedLanguage", other)
            AppSettings.reloadLanguage()
            compare(events, ["before:" + before, "after:" + other])
            compare(AppSettings.selectedLanguage, other)
            compare(TSLanguages.selectedLanguage(), other)
            compare(TSSettings.readSetting("AppSettings.selectedLanguage"), other)
            // The same language again: nothing switches.
            AppSettings.reloadLanguage()
            compare(events.length, 2)
        } finally {
            AppSettings.beforeLanguageSwitch.disconnect(onBefore)
            AppSettings.afterLanguageSwitch.disconnect(onAfter)
            // The next tests read the interface's English texts.
            TSSettings.writeSetting("AppSettings.selectedLanguage", before)
            AppSettings.reloadLanguage()
        }
    }
}
