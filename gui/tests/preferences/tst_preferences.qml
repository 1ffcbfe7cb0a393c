import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The preferences page on the harness's real settings store: what each row
// writes (key, type, value, read back from the store) and whether it reloads
// AppSettings; the theme, fiat and language choices with their hints, the
// second text of the languages and a hostile theme key; the address type's
// enabling and hint; the zoom's delayed rescale; the diagnostic rows'
// visibility and what "Open" and "Submit" hand on.
Item {
    id: top
    width: 1100
    height: 1150

    PopupHost {
        id: host
    }

    PrefsFixture {
        id: fixture
    }

    SignalSpy {
        id: themeSpy
        target: Globals
        signalName: "themeChanged"
    }

    SignalSpy {
        id: languageSpy
        target: AppSettings
        signalName: "beforeLanguageSwitch"
    }

    HarnessCase {
        id: testCase
        name: "Preferences"
        when: windowShown

        property string logFolder: ""

        function initTestCase() {
            host.loadAll()
            logFolder = TestSupport.makeFolder("preferences/logs #1")
            verify(logFolder !== "")
        }

        function init() {
            Globals.popupQueue = []
            Globals.currentPopup = null
            Globals.popupActive = false
            for (const id of ["upload", "confirm", "alert", "walletConnectLiability"])
                Globals.popups[id].calls = []
            Globals.showHiddenSettings = false
            Globals.pixelScaleFactor = 1
            TSApplication.writableLocation = ""
            TSApplication.nextWritableLocation = ""
            TSApplication.logLevelAnswer = TSInfo.DL_Error
            TSApplication.clearCalls()
            TestSupport.clearOpenedUrls()
            TestSupport.clearNetworkRequests()
            themeSpy.clear()
            languageSpy.clear()
        }

        function cleanup() {
            fixture.destroyPage()
            fixture.height = 1100
            fixture.width = 1000
            Globals.showHiddenSettings = false
            Globals.pixelScaleFactor = 1
        }

        // --- helpers ---

        function part(name) {
            const found = findChild(fixture.page, name)
            verify(found, "no " + name)
            return found
        }

        function build(stored, settle) {
            fixture.prepare(stored)
            return fixture.build(testCase, settle)
        }

        // Brings an item of the page into the view before a click.
        function reveal(item) {
            const y = item.mapToItem(part("column"), 0, 0).y
            fixture.page.scrollToY(Math.max(0, y - 100))
            TestSupport.waitForFrame(fixture.page)
        }

        function listOf(box) {
            return findChild(box.popup.contentItem, "list") || box.popup.contentItem
        }

        function open(box) {
            click(box)
            tryCompare(box.popup, "opened", true, 90000)
        }

        // The drop-down's entries as shown: main and second text.
        function shownEntries(box) {
            open(box)
            const list = listOf(box)
            const out = []
            for (let i = 0; i < box.numberOfItems(); ++i) {
                list.positionViewAtIndex(i, ListView.Contain)
                let entry = null
                tryVerify(function () { return (entry = list.itemAtIndex(i)) !== null }, 90000)
                out.push({text: findChild(entry, "entryText").text, second: findChild(entry, "entryText2").text,
                          format: findChild(entry, "entryText").textFormat})
            }
            box.popup.close()
            tryCompare(box.popup, "visible", false, 90000)
            return out
        }

        // Chooses the entry whose text is `text` with the pointer.
        function choose(box, text) {
            open(box)
            const list = listOf(box)
            let position = -1
            for (let i = 0; i < box.numberOfItems(); ++i) {
                if (box.model.get(i)[box.textRole] === text)
                    position = i
            }
            verify(position >= 0, "no entry " + text)
            list.positionViewAtIndex(position, ListView.Contain)
            let entry = null
            tryVerify(function () { return (entry = list.itemAtIndex(position)) !== null }, 90000)
            TestSupport.waitForFrame(list)
            click(entry)
            tryCompare(box.popup, "visible", false, 90000)
        }

        function shown(box) {
            return findChild(box, "displayText").text
        }

        function switchOf(name) {
            return findChild(part(name), "mouseArea")
        }

        // --- every row: key, type, value, reload ---

        // `act` changes the row as the user would; `value` is what the store
        // then holds, compared with its type; `reload` whether AppSettings
        // was loaded again.
        function test_rows_data() {
            const flip = function (name) { return function (t) { t.click(t.switchOf(name)) } }
            const slide = function (name, v) { return function (t) { t.part(name).value = v } }
            return [
                {tag: "advanced mode on", act: flip("advancedSwitch"), key: "AppSettings.AdvancedMode",
                 value: true, reload: true, property: "advancedMode"},
                {tag: "empty currencies off", act: flip("emptyCurrenciesSwitch"), key: "AppSettings.ShowEmptyCurrencies",
                 value: false, reload: true, property: "showEmptyCurrenciesInPortfolio"},
                {tag: "hidden wallets off", act: flip("hiddenWalletsSwitch"),
                 key: "programSettings.countHiddenWalletBalance", value: false, reload: true,
                 property: "countHiddenWalletBalance"},
                {tag: "update check off", act: flip("updateCheckSwitch"), key: "AppSettings.UpdateCheckOnStart",
                 value: false, reload: true, property: "updateCheckOnStart"},
                {tag: "name lookups off", act: flip("nameLookupsSwitch"), key: "programSettings.addressDomainLookup",
                 value: false, reload: true, property: "addressDomainLookup"},
                {tag: "banners off", act: flip("bannersSwitch"), key: "AppSettings.ShowBanner", value: false,
                 reload: false, property: "showBanners"},
                {tag: "address type", stored: {"AppSettings.AdvancedMode": true},
                 act: function (t) { t.choose(t.part("btcAddressUses"), "Native Segwit Pubkey Hash (P2WPKH)") },
                 key: "programSettings.bitcoinDisplayAddressType", value: 4, reload: false},
                {tag: "confirmations", act: slide("sliderConfirmations", 6),
                 key: "programSettings.confirmationsForConfirmed", value: 6, reload: false},
                {tag: "fee warning", act: slide("sliderFeeRatio", 0.5), stored: {"AppSettings.FeeWarningRatio": 2},
                 key: "AppSettings.FeeWarningRatio", value: "0.50", reload: false, feeAmount: "500000"},
                {tag: "fee warning 0.7", act: slide("sliderFeeRatio", 0.7), key: "AppSettings.FeeWarningRatio",
                 value: "0.70", reload: false, feeAmount: "700000"},
                {tag: "inactivity 15", act: slide("sliderInactivity", 15),
                 key: "programSettings.inactivityTimeoutMinutes", value: "15.00", reload: false},
                {tag: "inactivity 0", act: slide("sliderInactivity", 0),
                 stored: {"programSettings.inactivityTimeoutMinutes": "10.00"},
                 key: "programSettings.inactivityTimeoutMinutes", value: "0.00", reload: false},
                {tag: "debug level on", hidden: true, act: flip("debugLevelSwitch"), key: "programSettings.debugLevel",
                 value: TSInfo.DL_Extended, reload: false},
                {tag: "debug level on and off", hidden: true,
                 act: function (t) { t.click(t.switchOf("debugLevelSwitch")); t.click(t.switchOf("debugLevelSwitch")) },
                 key: "programSettings.debugLevel", value: TSInfo.DL_Error, reload: false},
            ]
        }

        function test_rows(data) {
            if (data.hidden) {
                Globals.showHiddenSettings = true
                TSApplication.writableLocation = TestSupport.fileUrl(logFolder)
            }
            build(data.stored)
            const before = data.property ? AppSettings[data.property] : undefined
            data.act(testCase)
            // The store announces some keys only when the back end's copy
            // changes, so the store itself is read.
            const stored = TSSettings.readSetting(data.key)
            compare(typeof stored, typeof data.value, "stored as " + JSON.stringify(stored))
            compare(stored, data.value)
            compare(fixture.reloaded(), data.reload)
            if (data.property)
                compare(AppSettings[data.property], !before)
            if (data.feeAmount !== undefined)
                compare(AppSettings.feeWarningAmt.stringMultiplied, data.feeAmount)
        }

        // --- what a screen reader reads ---

        // Each switch, slider and drop-down reads by the prompt of its row,
        // a drop-down's shown entry being its value.
        function test_readByTheirPrompts_data() {
            return [
                {tag: "theme", name: "themeCombo", prompt: "Select theme:"},
                {tag: "fiat", name: "fiatCombo", prompt: "Comparison fiat:"},
                {tag: "language", name: "languageCombo", prompt: "Language:"},
                {tag: "biometry", name: "biometrija", prompt: "Use biometry:"},
                {tag: "advanced mode", name: "advancedSwitch", inner: "control", prompt: "Advanced mode:"},
                {tag: "address type", name: "btcAddressUses", prompt: "Bitcoin address type used:"},
                {tag: "empty currencies", name: "emptyCurrenciesSwitch", inner: "control",
                 prompt: "Show currencies with no funds in portfolio:"},
                {tag: "hidden wallets", name: "hiddenWalletsSwitch", inner: "control",
                 prompt: "Count in the balance of hidden wallets:"},
                {tag: "update check", name: "updateCheckSwitch", inner: "control", prompt: "Automatic update check:"},
                {tag: "WalletConnect", name: "walletConnectSwitch", inner: "control", prompt: "Enable WalletConnect:"},
                {tag: "name lookups", name: "nameLookupsSwitch", inner: "control", prompt: "Enable wallet name lookups:"},
                {tag: "banners", name: "bannersSwitch", inner: "control", prompt: "Show banners on main screen:"},
                {tag: "text zoom", name: "slidepixelScale", inner: "slider", prompt: "Text zoom factor:"},
                {tag: "confirmations", name: "sliderConfirmations", inner: "slider",
                 prompt: "Confirmations until accepted:"},
                {tag: "fee warning", name: "sliderFeeRatio", inner: "slider", prompt: "Warn me if fee exceeds:"},
                {tag: "inactivity", name: "sliderInactivity", inner: "slider", prompt: "Inactivity auto log out after:"},
                {tag: "debug level", name: "debugLevelSwitch", inner: "control", hidden: true,
                 prompt: "Log events on next application start:"},
            ]
        }

        function test_readByTheirPrompts(data) {
            if (data.hidden) {
                Globals.showHiddenSettings = true
                TSApplication.writableLocation = TestSupport.fileUrl(logFolder)
            }
            build()
            const control = data.inner ? findChild(part(data.name), data.inner) : part(data.name)
            verify(control, "no " + data.inner)
            compare(control.Accessible.name, data.prompt)
            if (control.Accessible.role === Accessible.ComboBox)
                compare(control.Accessible.description, shown(control))
        }

        // Switching back writes false, the boolean, never 0 or "false".
        function test_switchBackWritesFalse() {
            build()
            click(switchOf("advancedSwitch"))
            click(switchOf("advancedSwitch"))
            compare(fixture.writesOf("AppSettings.AdvancedMode"), [true, false])
            compare(TSSettings.readSetting("AppSettings.AdvancedMode"), false)
            compare(AppSettings.advancedMode, false)
        }

        // Another screen closing the banners while the page is hidden: the
        // page writes nothing of it back; shown, it follows and writes.
        function test_bannersWhileHidden() {
            build()
            fixture.page.visible = false
            AppSettings.showBanners = false
            compare(part("bannersSwitch").checked, false)
            compare(fixture.writesOf("AppSettings.ShowBanner"), [])
            compare(TSSettings.readSetting("AppSettings.ShowBanner"), true)
            fixture.page.visible = true
            AppSettings.showBanners = true
            compare(fixture.writesOf("AppSettings.ShowBanner"), [true])
        }

        // The confirmations are a number of the store; the row shows them
        // with two decimals.
        function test_confirmationsShown() {
            build({"programSettings.confirmationsForConfirmed": 5})
            compare(findChild(part("sliderConfirmations"), "valueText").text, "Confirmations: 5.00")
            compare(AppSettings.confirmationsForConfirmed, 5)
            part("sliderConfirmations").value = 7
            // Taken into AppSettings only at its next load.
            compare(AppSettings.confirmationsForConfirmed, 5)
            compare(TSSettings.readSetting("programSettings.confirmationsForConfirmed"), 7)
        }

        // With nothing stored the time-out starts at 0 and the page writes
        // nothing of its own accord; "Minutes: " shows whole minutes.
        function test_inactivityUnset() {
            build()
            compare(TSSettings.readSetting("programSettings.inactivityTimeoutMinutes"), undefined)
            compare(part("sliderInactivity").value, 0)
            compare(findChild(part("sliderInactivity"), "valueText").text, "Minutes: 0")
            part("sliderInactivity").value = 15
            compare(findChild(part("sliderInactivity"), "valueText").text, "Minutes: 15")
            compare(TSSettings.readSetting("programSettings.inactivityTimeoutMinutes"), "15.00")
        }

        // Built before anything is stored (AppSettings not loaded yet), the
        // number rows start at AppSettings' defaults, without a warning.
        function test_buildOnAnEmptyStore() {
            fixture.prepare()
            for (const key of ["programSettings.confirmationsForConfirmed", "AppSettings.FeeWarningRatio",
                               "programSettings.inactivityTimeoutMinutes"])
                TSSettings.removeSetting(key)
            fixture.build(testCase)
            compare(part("sliderConfirmations").value, 5)
            compare(part("sliderFeeRatio").value, 0.5)
            compare(part("sliderInactivity").value, 0)
        }

        // The page built on stored values writes nothing back for its number
        // rows, not even the steps their sliders pass while their ranges
        // are set up.
        function test_buildWritesNoNumbers() {
            fixture.prepare({"programSettings.inactivityTimeoutMinutes": "12.00",
                             "programSettings.confirmationsForConfirmed": 44, "AppSettings.FeeWarningRatio": 40})
            fixture.writes.clear()
            fixture.build(testCase)
            // build() emptied the spy after the zoom's write; what came
            // before it is gone too, so look at the store.
            compare(TSSettings.readSetting("programSettings.inactivityTimeoutMinutes"), "12.00")
            compare(TSSettings.readSetting("programSettings.confirmationsForConfirmed"), 44)
            compare(part("sliderInactivity").value, 12)
            compare(part("sliderConfirmations").value, 44)
            compare(part("sliderFeeRatio").value, 40)
        }

        // --- theme, fiat, language ---

        function test_hints_data() {
            return [
                {tag: "fiat stored", stored: {"AppSettings.Fiat": "CHF"}, box: "fiatCombo", hint: "Swiss Franc"},
                {tag: "fiat 'default'", stored: {"AppSettings.Fiat": "default"}, box: "fiatCombo", hint: ""},
                {tag: "fiat unknown", stored: {"AppSettings.Fiat": "XYZ"}, box: "fiatCombo", hint: ""},
                {tag: "fiat in lower case", stored: {"AppSettings.Fiat": "usd"}, box: "fiatCombo", hint: ""},
                {tag: "theme in use", stored: {"AppSettings.theme": "light"}, box: "themeCombo", hint: "Light Mode"},
                // AppSettings falls back to the classic theme before the
                // page reads it.
                {tag: "theme gone", stored: {"AppSettings.theme": "gone"}, box: "themeCombo", hint: "Classic Mode"},
            ]
        }

        function test_hints(data) {
            build(data.stored)
            const box = part(data.box)
            compare(box.hint, data.hint)
            compare(shown(box), data.hint)
            // The current entry is the one of the hint, none for no hint.
            compare(box.currentIndex >= 0, data.hint !== "")
        }

        function test_languageHint() {
            fixture.prepare()
            let path = ""
            for (let row = 0; row < TSLanguages.rowCount(); ++row) {
                if (TSLanguages.data(TSLanguages.index(row, 0), TSLanguages.roleForName("locale")) === "de")
                    path = TSLanguages.data(TSLanguages.index(row, 0), TSLanguages.roleForName("path"))
            }
            verify(path !== "")
            TSLanguages.selectLanguage(path)
            fixture.build(testCase)
            compare(shown(part("languageCombo")), "Deutsch")
            compare(part("languageCombo").currentIndex >= 0, true)
            TSLanguages.selectLanguage("default")
        }

        // The translation in use is a user catalogue that has since been
        // removed: the list has no entry of it, so no hint.
        function test_languageHintForAGoneCatalogue() {
            fixture.prepare()
            const rowOf = function (locale) {
                for (let row = 0; row < TSLanguages.rowCount(); ++row) {
                    if (TSLanguages.data(TSLanguages.index(row, 0), TSLanguages.roleForName("locale")) === locale)
                        return row
                }
                return -1
            }
            verify(TestSupport.writeUserCatalogue("Tessaro_pt.qm", ":/Translations/i18n/Tessaro_es.qm"))
            tryVerify(function () { return rowOf("pt") >= 0 }, 90000, "the user catalogue is not read")
            const path = TSLanguages.data(TSLanguages.index(rowOf("pt"), 0), TSLanguages.roleForName("path"))
            TSLanguages.selectLanguage(path)
            compare(TSLanguages.selectedLanguage(), path)
            verify(TestSupport.removeUserCatalogue("Tessaro_pt.qm"))
            tryVerify(function () { return rowOf("pt") < 0 }, 90000, "the removed catalogue stays listed")
            compare(TSLanguages.selectedLanguage(), path)
            fixture.build(testCase)
            compare(part("languageCombo").hint, "")
            compare(shown(part("languageCombo")), "")
            compare(part("languageCombo").currentIndex, -1)
            TSLanguages.selectLanguage("default")
        }

        // Sorted by name; "AI Translated" beside exactly the catalogues no
        // person translated (German, English, Slovenian and Chinese are).
        function test_languageList() {
            build()
            const box = part("languageCombo")
            const entries = shownEntries(box)
            verify(entries.length >= 8, "languages: " + entries.length)
            const human = ["de", "en", "sl", "zh"]
            let auto = 0
            for (let i = 0; i < entries.length; ++i) {
                if (i > 0)
                    verify(entries[i - 1].text < entries[i].text, "not sorted: " + entries[i - 1].text + ", " + entries[i].text)
                const row = box.model.get(i).originalIndex
                const path = findChild(fixture.page, "sortedLanguages").dataFromRow(row, "path")
                const code = /Tessaro_([a-z]+)/.exec(path)[1]
                compare(entries[i].second, human.indexOf(code) >= 0 ? "" : "AI Translated", entries[i].text)
                if (entries[i].second !== "")
                    ++auto
            }
            verify(auto > 0 && auto < entries.length)
            // The closed box shows the name alone.
            verify(shown(box).indexOf("AI Translated") < 0)
        }

        function test_chooseLanguage() {
            build()
            languageSpy.clear()
            const box = part("languageCombo")
            choose(box, "Deutsch")
            const path = TSSettings.readSetting("AppSettings.selectedLanguage")
            verify(/Tessaro_de/.test(path), path)
            compare(TSLanguages.selectedLanguage(), path)
            compare(AppSettings.selectedLanguage, path)
            compare(languageSpy.count, 1)
            // The same again: written again, nothing switched.
            fixture.writes.clear()
            choose(box, "Deutsch")
            compare(fixture.writesOf("AppSettings.selectedLanguage"), [path])
            compare(languageSpy.count, 1)
            TSLanguages.selectLanguage("default")
            TSSettings.writeSetting("AppSettings.selectedLanguage", "default")
            AppSettings.selectedLanguage = ""
        }

        // Whatever fiat was current, the one picked is written, and
        // AppSettings takes it in.
        function test_chooseFiat_data() {
            return [
                {tag: "from EUR to US Dollar", stored: "EUR", pick: "US Dollar", written: "USD"},
                {tag: "from EUR to Swiss Franc", stored: "EUR", pick: "Swiss Franc", written: "CHF"},
                {tag: "from an unknown one", stored: "default", pick: "Euro", written: "EUR"},
                {tag: "the current one again", stored: "USD", pick: "US Dollar", written: "USD"},
            ]
        }

        function test_chooseFiat(data) {
            build({"AppSettings.Fiat": data.stored})
            choose(part("fiatCombo"), data.pick)
            // The store announces a fiat only when it changes.
            compare(TSSettings.readSetting("AppSettings.Fiat"), data.written)
            verify(fixture.reloaded())
            compare(AppSettings.selectedFiatTicker, data.written)
            compare(shown(part("fiatCombo")), data.pick)
        }

        function test_chooseTheme() {
            build()
            // Listed by name, stored by key.
            choose(part("themeCombo"), "Light Mode")
            compare(fixture.writesOf("AppSettings.theme"), ["light"])
            compare(AppSettings.selectedTheme, "light")
            compare(TSThemes.selectedKey(), "light")
            compare(themeSpy.count, 1)
            compare(fixture.reloaded(), false)
            choose(part("themeCombo"), "Dark Mode")
            compare(TSThemes.selectedKey(), "dark")
            compare(shown(part("themeCombo")), "Dark Mode")
        }

        // A user theme named as markup is listed and shown as written and
        // fetches nothing.
        function test_hostileThemeKey() {
            const key = "<img src=x>"
            verify(TestSupport.writeUserTheme("hostile.json", JSON.stringify({
                themeName: key, appVersion: 1, author: "test", themeBaseId: "", themeId: key,
                style: {white: "#FFFFFF"}
            })))
            tryVerify(function () { return TSThemes.indexOfKey(key) >= 0 }, 90000, "the user theme is not read")
            build()
            const box = part("themeCombo")
            const entries = shownEntries(box)
            const hostile = entries.filter(function (e) { return e.text === key })
            compare(hostile.length, 1)
            compare(hostile[0].format, Text.PlainText)
            choose(box, key)
            compare(shown(box), key)
            compare(findChild(box, "displayText").textFormat, Text.PlainText)
            compare(TSSettings.readSetting("AppSettings.theme"), key)
            compare(TestSupport.networkRequests(), [])
            verify(TestSupport.removeUserTheme("hostile.json"))
            tryVerify(function () { return TSThemes.indexOfKey(key) < 0 }, 90000)
            TSThemes.selectKey("dark")
        }

        // --- address type ---

        function test_addressTypeHint_data() {
            return [
                {tag: "number 3", stored: 3, shown: "Compatibility Segwit (P2SH/P2WPKH)"},
                {tag: "text 3", stored: "3", shown: "Compatibility Segwit (P2SH/P2WPKH)"},
                {tag: "number 2", stored: 2, shown: "Legacy (P2PKH)"},
                {tag: "text 4", stored: "4", shown: "Native Segwit Pubkey Hash (P2WPKH)"},
                {tag: "7", stored: 7, shown: "default"},
                {tag: "missing", shown: "default"},
            ]
        }

        function test_addressTypeHint(data) {
            const stored = {}
            if (data.stored !== undefined)
                stored["programSettings.bitcoinDisplayAddressType"] = data.stored
            build(stored)
            compare(shown(part("btcAddressUses")), data.shown)
        }

        // Off while advanced mode is off; the advanced switch enables it on
        // the same page.
        function test_addressTypeFollowsAdvancedMode() {
            build()
            const box = part("btcAddressUses")
            verify(!box.enabled)
            clickAtOnce(box)
            wait(0)
            verify(!box.popup.opened)
            click(switchOf("advancedSwitch"))
            verify(box.enabled)
            choose(box, "Legacy (P2PKH)")
            compare(TSSettings.readSetting("programSettings.bitcoinDisplayAddressType"), TSInfo.AT_PKH)
            click(switchOf("advancedSwitch"))
            verify(!box.enabled)
        }

        // --- zoom ---

        // A drag without a rest writes once, when it ends, and the interface
        // rescales about 400 ms after the value's last change, not during
        // the drag.
        function test_zoomDrag() {
            build(undefined, true)
            const slider = findChild(part("slidepixelScale"), "slider")
            const handle = findChild(slider, "handle")
            const from = handle.mapToItem(slider, handle.width / 2, handle.height / 2)
            const steps = 8
            const span = slider.availableWidth * (1.25 - 1.0) / (1.5 - 0.75)
            // The rest counts from the value's last change, which a move
            // within the same step of 0.05 does not make.
            let lastChange = 0
            let rescaled = 0
            const changed = function () { lastChange = Date.now() }
            const rescale = function () { rescaled = Date.now() }
            slider.valueChanged.connect(changed)
            Globals.pixelScaleFactorChanged.connect(rescale)
            mousePress(slider, from.x, from.y)
            for (let i = 1; i <= steps; ++i)
                mouseMove(slider, from.x + span * i / steps, from.y, 60)
            mouseRelease(slider, from.x + span, from.y)
            slider.valueChanged.disconnect(changed)
            compare(fixture.writesOf("AppSettings.textZoomRatio"), [])
            compare(Globals.pixelScaleFactor, 1)
            const value = part("slidepixelScale").value
            verify(Math.abs(value - 1.25) < 0.05, "dragged to " + value)
            tryVerify(function () { return rescaled !== 0 }, 90000)
            Globals.pixelScaleFactorChanged.disconnect(rescale)
            // 300 ms and 100 ms of coarse timers, which may fire up to 5 %
            // early.
            verify(rescaled - lastChange >= 375, "rescaled after " + (rescaled - lastChange) + " ms")
            compare(fixture.writesOf("AppSettings.textZoomRatio"), [value])
            compare(TSSettings.readSetting("AppSettings.textZoomRatio"), value)
            compare(AppSettings.textZoomRatio, value)
            compare(Globals.pixelScaleFactor, value)
        }

        // "Zoom: " and the value, clicked, go back to 1.0.
        function test_zoomReset() {
            Globals.pixelScaleFactor = 1.25
            build({"AppSettings.textZoomRatio": 1.25}, true)
            Globals.pixelScaleFactor = 1.25
            const text = findChild(part("slidepixelScale"), "valueText")
            compare(text.text, "Zoom: 1.25")
            click(findChild(text, "valueClick"))
            compare(part("slidepixelScale").value, 1.0)
            tryCompare(Globals, "pixelScaleFactor", 1.0, 90000)
            compare(fixture.writesOf("AppSettings.textZoomRatio"), [1])
            compare(AppSettings.textZoomRatio, 1)
        }

        // --- by keyboard ---

        // The item's rectangle in the scroll view's coordinates.
        function inView(item) {
            const view = part("scrollView")
            const topLeft = item.mapToItem(view, 0, 0)
            const bottomRight = item.mapToItem(view, item.width, item.height)
            return {top: topLeft.y, left: topLeft.x, bottom: bottomRight.y, right: bottomRight.x,
                    height: view.height, width: view.width}
        }

        function within(box, what) {
            verify(box.top >= 0 && box.bottom <= box.height && box.left >= 0 && box.right <= box.width,
                   what + " at " + JSON.stringify(box))
        }

        function shownRing(item) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.objectName === "focusRing" && child.visible)
                    return child
                const inner = shownRing(child)
                if (inner)
                    return inner
            }
            return null
        }

        // Tab down the page: every control's ring is whole inside the
        // view's clip, the first row's, the last's and those at the right
        // edge too, whether the rows scroll or fit.
        function test_ringsInsideTheView_data() {
            return [{tag: "zoom 1", zoom: 1, height: 568}, {tag: "zoom 1.5", zoom: 1.5, height: 568},
                    {tag: "rows that fit", zoom: 1, height: 1020}]
        }

        function test_ringsInsideTheView(data) {
            Globals.pixelScaleFactor = data.zoom
            build({"AppSettings.textZoomRatio": data.zoom}, true)
            fixture.height = data.height + 2 * 40
            const window = fixture.page.Window.window
            window.requestActivate()
            tryVerify(function () { return window.active }, 90000)
            part("themeCombo").forceActiveFocus(Qt.TabFocusReason)
            const seen = []
            for (let n = 0; n < 40; ++n) {
                const item = window.activeFocusItem
                let inside = false
                for (let up = item; up && !inside; up = up.parent)
                    inside = up === part("column")
                if (!inside || seen.indexOf(item) >= 0)
                    break
                seen.push(item)
                // The nearest ring that shows, around the control or beside it.
                let control = item
                let ring = null
                for (; control && !(ring = shownRing(control)); control = control.parent) {}
                verify(ring, "no ring shows on " + item.objectName)
                TestSupport.waitForFrame(fixture.page)
                within(inView(ring), "the ring of " + control.objectName)
                keyClick(Qt.Key_Tab)
            }
            verify(seen.length >= 10, "Tab went through " + seen.length + " controls")
        }

        // The zoom moved by keys lays the page out again, its labels over
        // more lines on a narrow page: the slider, which keeps the keyboard,
        // stays in view.
        function test_zoomByKeysStaysInView() {
            build(undefined, true)
            fixture.height = 568 + 2 * 40
            fixture.width = 640 + 2 * 40
            const window = fixture.page.Window.window
            window.requestActivate()
            tryVerify(function () { return window.active }, 90000)
            const slider = findChild(part("slidepixelScale"), "slider")
            slider.forceActiveFocus(Qt.TabFocusReason)
            within(inView(slider), "the slider as it took the keyboard")
            for (let n = 0; n < 10; ++n)
                keyClick(Qt.Key_Right)
            compare(part("slidepixelScale").value, 1.5)
            tryCompare(Globals, "pixelScaleFactor", 1.5, 90000)
            TestSupport.waitForFrame(fixture.page)
            verify(slider.activeFocus)
            within(inView(slider), "the slider at zoom 1.5")
        }

        // --- layout ---

        // Taller content leaves the scroll bar a strip of 20; content that
        // fits leaves 4 for a focus ring at its right edge.
        function test_contentWidth() {
            fixture.height = 1200
            build()
            const view = part("scrollView")
            verify(part("column").implicitHeight < view.height)
            compare(part("column").width, fixture.page.width - 4)
            fixture.destroyPage()
            fixture.height = 1100
            Globals.showHiddenSettings = true
            TSApplication.writableLocation = TestSupport.fileUrl(logFolder)
            TSApplication.logLevelAnswer = TSInfo.DL_Extended
            fixture.build(testCase)
            verify(part("column").implicitHeight > part("scrollView").height)
            compare(part("column").width, fixture.page.width - 20)
        }

        // A narrow page wraps a long label to two lines: that row alone grows.
        function test_wrappedLabelGrowsItsRow() {
            build()
            const fee = part("feeItemLabel").implicitWidth
            const inactivity = part("inactivityLabel").implicitWidth
            verify(fee < inactivity - 10)
            // The label gets half the row less the spacing of 20.
            const width = 2 * ((fee + inactivity) / 2 + 20)
            fixture.page.anchors.fill = undefined
            fixture.page.anchors.margins = 0
            fixture.page.width = width
            fixture.page.height = 1020
            // Laid out at the next polish; the labels pass through narrower
            // widths on the way.
            tryVerify(function () {
                return part("feeItemLabel").width > fee && part("inactivityRow").height > 33
                        && part("feeRow").height === 33
            }, 90000, "fee row " + part("feeRow").height)
            verify(part("inactivityRow").height > 33)
            compare(part("inactivityRow").height, part("inactivityLabel").implicitHeight)
        }

        // --- diagnostic and support rows ---

        function test_diagnosticRows_data() {
            return [
                {tag: "normal, error level", hidden: false, folder: true, level: TSInfo.DL_Error,
                 rows: [false, false, false, false]},
                {tag: "normal, extended level", hidden: false, folder: true, level: TSInfo.DL_Extended,
                 rows: [false, false, false, true]},
                {tag: "debug mode, folder known", hidden: true, folder: true, level: TSInfo.DL_Error,
                 rows: [true, true, true, false]},
                {tag: "debug mode, folder known, warning level", hidden: true, folder: true, level: TSInfo.DL_Warning,
                 rows: [true, true, true, true]},
                {tag: "debug mode, no folder", hidden: true, folder: false, level: TSInfo.DL_Error,
                 rows: [false, true, false, false]},
            ]
        }

        function test_diagnosticRows(data) {
            Globals.showHiddenSettings = data.hidden
            if (data.folder)
                TSApplication.writableLocation = TestSupport.fileUrl(logFolder)
            TSApplication.logLevelAnswer = data.level
            TSApplication.writableLocationReads = 0
            build()
            const names = ["debugLevelRow", "selectFolderRow", "openFolderRow", "subLlog"]
            const column = part("column")
            for (let i = 0; i < names.length; ++i) {
                const row = part(names[i])
                compare(row.visible, data.rows[i], names[i])
                // The separator after the row goes with it.
                const separator = column.children[Array.prototype.indexOf.call(column.children, row) + 1]
                compare(separator.visible, data.rows[i], names[i] + "'s separator")
                verify(separator.height === 1)
            }
            // The page ends with the inactivity row's separator when none shows.
            if (data.rows.every(function (r) { return !r })) {
                const last = part("inactivityRow")
                verify(column.implicitHeight <= last.y + last.height + 9 + 1 + column.bottomPadding + 0.5)
            }
            // Normally the log folder is never read.
            if (!data.hidden)
                compare(TSApplication.writableLocationReads, 0)
        }

        // Choosing a folder makes the rows that need one appear at once.
        function test_selectFolder() {
            Globals.showHiddenSettings = true
            build()
            verify(!part("openFolderRow").visible)
            TSApplication.nextWritableLocation = TestSupport.fileUrl(logFolder)
            click(part("logFolderNew"))
            compare(TSApplication.callsOf("getNewWritableLocation").length, 1)
            verify(part("openFolderRow").visible)
            verify(part("debugLevelRow").visible)
        }

        // "Open" hands the log folder's address to the desktop exactly as the
        // application gives it, "#" and blank encoded.
        function test_openFolder() {
            Globals.showHiddenSettings = true
            const location = TestSupport.fileUrl(logFolder)
            verify(location.indexOf("%23") > 0, location)
            TSApplication.writableLocation = location
            build()
            click(part("logFolder"))
            compare(TestSupport.openedUrls(), [location])
            compare(TSApplication.callsOf("getNewWritableLocation").length, 0)
        }

        // With no folder known, "Open" asks for one and opens nothing.
        function test_openWithoutFolder() {
            Globals.showHiddenSettings = true
            build()
            part("logFolder").buttonClicked()
            compare(TSApplication.callsOf("getNewWritableLocation").length, 1)
            compare(TestSupport.openedUrls(), [])
        }

        // The debug switch starts off whatever level is stored.
        function test_debugSwitchStartsOff() {
            Globals.showHiddenSettings = true
            TSApplication.writableLocation = TestSupport.fileUrl(logFolder)
            build({"programSettings.debugLevel": TSInfo.DL_Extended})
            verify(!part("debugLevelSwitch").checked)
            compare(fixture.writesOf("programSettings.debugLevel"), [])
        }

        function test_support() {
            TSApplication.logLevelAnswer = TSInfo.DL_Extended
            build()
            click(part("logSender"))
            const shows = Globals.popups["upload"].callsOf("show")
            compare(shows.length, 1)
            compare(JSON.stringify(shows[0].args[0]), JSON.stringify({titleText: "Upload log file to support"}))
        }
    }
}
