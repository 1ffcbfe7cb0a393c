import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// A scene on the real back end: the preferences page over the composition
// root's fiat, theme and language models and its password manager. The
// fiat combo lists the fiat model's names with the stored fiat as its hint,
// the theme combo the built-in themes, the language combo the built-in
// catalogues by name; picking a fiat makes the fiat model select it. On
// Linux the password manager answers that biometry is not available.
Item {
    id: root
    width: 1100
    height: 1150

    PopupHost {
        id: host
    }

    Item {
        id: pageHost
        width: 1000
        height: 1100
    }

    Component {
        id: pageComponent
        TSPreferences {}
    }

    property var page: null

    HarnessCase {
        name: "PreferencesReal"
        when: windowShown

        function part(name) {
            const found = findChild(page, name)
            verify(found, "no " + name)
            return found
        }

        function entries(box) {
            const out = []
            for (let i = 0; i < box.numberOfItems(); ++i)
                out.push(box.model.get(i)[box.textRole])
            return out
        }

        function rolesOf(model, role, count) {
            const out = []
            for (let row = 0; row < count; ++row)
                out.push(model.data(model.index(row, 0), model.roleForName(role)))
            return out
        }

        function initTestCase() {
            compare(realScene.problem, "")
            host.loadAll()
            // As the settings screen does before it shows the page.
            AppSettings.loadSettings()
            page = pageComponent.createObject(pageHost)
            tryVerify(function () { return part("fiatRow").y > 0 }, 90000)
        }

        function test_fiats() {
            const box = part("fiatCombo")
            const names = []
            for (let row = 0; row < TSFiatCurrencies.rowCount(); ++row)
                names.push(TSFiatCurrencies.dataFromRow(row, "name"))
            verify(names.length >= 18, "fiats: " + names.length)
            tryCompare(box, "itemCount", names.length, 90000)
            compare(entries(box), names)
            const stored = TSSettings.readSetting("AppSettings.Fiat")
            let expected = ""
            for (let row = 0; row < TSFiatCurrencies.rowCount(); ++row) {
                if (TSFiatCurrencies.dataFromRow(row, "shortName") === stored)
                    expected = TSFiatCurrencies.dataFromRow(row, "name")
            }
            verify(expected !== "", "stored fiat " + stored)
            compare(box.hint, expected)
            compare(findChild(box, "displayText").text, expected)
        }

        // The themes are listed by their names, not their keys.
        function test_themes() {
            const names = entries(part("themeCombo"))
            for (const name of ["Classic Mode", "Dark Mode", "Light Mode"])
                verify(names.indexOf(name) >= 0, name + " in " + names)
            compare(names, rolesOf(TSThemes, "name", TSThemes.rowCount()))
            compare(part("themeCombo").hint,
                    TSThemes.dataFromRow(TSThemes.indexOfKey(AppSettings.selectedTheme), "name"))
        }

        function test_languages() {
            const names = rolesOf(TSLanguages, "name", TSLanguages.rowCount())
            verify(names.length >= 8, "catalogues: " + names.length)
            const sorted = names.slice().sort()
            compare(entries(part("languageCombo")), sorted)
        }

        function test_biometryNotAvailable() {
            const box = part("biometrija")
            tryCompare(findChild(box, "displayText"), "text", "Not available", 90000)
            verify(!box.enabled)
        }

        // Picking a fiat other than the current one: the fiat model selects it.
        function test_pickFiat() {
            const box = part("fiatCombo")
            const current = TSFiatCurrencies.fiatCurrency()
            let row = 0
            while (TSFiatCurrencies.dataFromRow(row, "type") === current)
                ++row
            const name = TSFiatCurrencies.dataFromRow(row, "name")
            const position = entries(box).indexOf(name)
            verify(position >= 0)
            box.popup.open()
            tryCompare(box.popup, "opened", true, 90000)
            const list = findChild(box.popup.contentItem, "list") || box.popup.contentItem
            list.positionViewAtIndex(position, ListView.Contain)
            let entry = null
            tryVerify(function () { return (entry = list.itemAtIndex(position)) !== null }, 90000)
            TestSupport.waitForFrame(list)
            click(entry)
            tryCompare(box.popup, "visible", false, 90000)
            compare(TSSettings.readSetting("AppSettings.Fiat"), TSFiatCurrencies.dataFromRow(row, "shortName"))
            const type = TSFiatCurrencies.dataFromRow(row, "type")
            tryVerify(function () { return TSFiatCurrencies.fiatCurrency() === type }, 90000,
                      "the fiat model selected " + TSFiatCurrencies.fiatCurrency())
            compare(AppSettings.selectedFiatTicker, TSFiatCurrencies.dataFromRow(row, "shortName"))
        }
    }
}
