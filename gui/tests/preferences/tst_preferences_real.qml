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
            themeAtStart = AppSettings.selectedTheme
            tryVerify(function () { return part("fiatRow").y > 0 }, 90000)
        }

        // Each row's prompt stands whole beside or over what it sets, at a
        // laptop's page width and every zoom: at 1.5 the address type's
        // drop-down lay over "Bitcoin address type used:" and a long prompt
        // ran on under its switch.
        function test_rowsKeepTheirPromptsClear_data() {
            return [{tag: "zoom 1", zoom: 1}, {tag: "zoom 1.25", zoom: 1.25}, {tag: "zoom 1.5", zoom: 1.5}]
        }

        function test_rowsKeepTheirPromptsClear(data) {
            pageHost.width = 480
            Globals.pixelScaleFactor = data.zoom
            try {
                const column = part("column")
                const box = item => item.mapToItem(column, 0, 0, item.width, item.height)
                const apart = (a, b) => a.x + a.width <= b.x + 0.5 || b.x + b.width <= a.x + 0.5
                                        || a.y + a.height <= b.y + 0.5 || b.y + b.height <= a.y + 0.5
                const check = () => {
                    const faults = []
                    let rows = 0
                    for (let r = 0; r < column.children.length; ++r) {
                        const row = column.children[r]
                        // A row: its prompt first, then what it sets.
                        if (!row.visible || !/Row$/.test(row.objectName) || row.children.length < 2
                                || row.children[0].textFormat === undefined)
                            continue
                        ++rows
                        const label = row.children[0]
                        const at = box(label)
                        const glyphs = {x: at.x, y: at.y + (label.height - label.contentHeight) / 2,
                                        width: label.contentWidth, height: label.contentHeight}
                        const room = box(row)
                        if (glyphs.x < room.x - 0.5 || glyphs.x + glyphs.width > room.x + room.width + 0.5
                                || glyphs.y < room.y - 0.5 || glyphs.y + glyphs.height > room.y + room.height + 0.5)
                            faults.push(row.objectName + ": the prompt beyond its row")
                        for (let c = 0; c < row.children.length; ++c) {
                            const other = row.children[c]
                            if (other !== label && other.visible && other.width > 0 && !apart(glyphs, box(other)))
                                faults.push(row.objectName + ": " + (other.objectName || "a control")
                                            + " over the prompt")
                        }
                    }
                    return rows > 5 ? faults : ["only " + rows + " rows"]
                }
                tryVerify(() => check().length === 0, 90000, check().join("; "))
            } finally {
                Globals.pixelScaleFactor = 1
                pageHost.width = 1000
            }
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

        // The built-in themes' names speak the interface's language, at once
        // when it is switched, while what is stored stays the theme's key:
        // a switch writes nothing, and a theme picked by its German name is
        // stored by its key as in English.
        function test_themeNamesFollowTheLanguage() {
            const box = part("themeCombo")
            const shown = findChild(box, "displayText")
            const before = TSSettings.readSetting("AppSettings.theme")
            const current = AppSettings.selectedTheme
            const german = {classic: "Klassisches Design", dark: "Dunkles Design", light: "Helles Design"}
            const english = {classic: "Classic Mode", dark: "Dark Mode", light: "Light Mode"}
            verify(german[current] !== undefined, "the current theme " + current)
            compare(shown.text, english[current])
            let path = ""
            for (let row = 0; row < TSLanguages.rowCount(); ++row) {
                if (TSLanguages.data(TSLanguages.index(row, 0), TSLanguages.roleForName("locale")) === "de")
                    path = TSLanguages.data(TSLanguages.index(row, 0), TSLanguages.roleForName("path"))
            }
            verify(path !== "")
            TSLanguages.selectLanguage(path)
            const named = function (names) {
                return Object.keys(names).map(key => names[key]).sort()
            }
            tryVerify(function () { return entries(box).slice().sort().join("|") === named(german).join("|") }, 90000,
                      "the listed themes " + entries(box))
            tryCompare(shown, "text", german[current], 90000)
            compare(TSSettings.readSetting("AppSettings.theme"), before)
            compare(AppSettings.selectedTheme, current)

            const other = current === "light" ? "dark" : "light"
            pick(box, german[other])
            compare(TSSettings.readSetting("AppSettings.theme"), other)
            compare(AppSettings.selectedTheme, other)
            compare(shown.text, german[other])

            TSLanguages.selectLanguage("default")
            tryCompare(shown, "text", english[other], 90000)
            compare(TSSettings.readSetting("AppSettings.theme"), other)
            pick(box, english[current])
            compare(TSSettings.readSetting("AppSettings.theme"), current)
        }

        function pick(box, name) {
            const position = entries(box).indexOf(name)
            verify(position >= 0, name + " in " + entries(box))
            box.popup.open()
            tryCompare(box.popup, "opened", true, 90000)
            const list = findChild(box.popup.contentItem, "list") || box.popup.contentItem
            list.positionViewAtIndex(position, ListView.Contain)
            let entry = null
            tryVerify(function () { return (entry = list.itemAtIndex(position)) !== null }, 90000)
            TestSupport.waitForFrame(list)
            click(entry)
            tryCompare(box.popup, "visible", false, 90000)
        }

        // The theme the tests started with, taken back after a test that
        // picks another.
        property string themeAtStart: ""

        function cleanup() {
            TSLanguages.selectLanguage("default")
            if (AppSettings.selectedTheme !== themeAtStart) {
                AppSettings.selectedTheme = themeAtStart
                TSThemes.selectKey(themeAtStart)
                TSSettings.writeSetting("AppSettings.theme", themeAtStart)
            }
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
            pick(box, name)
            compare(TSSettings.readSetting("AppSettings.Fiat"), TSFiatCurrencies.dataFromRow(row, "shortName"))
            const type = TSFiatCurrencies.dataFromRow(row, "type")
            tryVerify(function () { return TSFiatCurrencies.fiatCurrency() === type }, 90000,
                      "the fiat model selected " + TSFiatCurrencies.fiatCurrency())
            compare(AppSettings.selectedFiatTicker, TSFiatCurrencies.dataFromRow(row, "shortName"))
        }
    }
}
