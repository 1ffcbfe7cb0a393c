import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The preferences page of one test: built on a known store (the defaults
// AppSettings would write, two fiat currencies), with a spy on every write
// of the settings store, and torn down after the test.
Item {
    id: fixture

    property var page: null
    readonly property alias writes: writes

    width: 1000
    height: 1100

    readonly property var fiats: [
        {type: 1, name: "US Dollar", shortName: "USD", symbol: "$", multiplier: Globals.one.number},
        {type: 2, name: "Euro", shortName: "EUR", symbol: "€", multiplier: Globals.one.number},
        {type: 3, name: "Swiss Franc", shortName: "CHF", symbol: "Fr.", multiplier: Globals.one.number}
    ]

    Component {
        id: pageComponent
        TSPreferences {}
    }

    SignalSpy {
        id: writes
        target: TSSettings
        signalName: "settingChanged"
    }

    function clearGroup(group) {
        const keys = TSSettings.enumerateKeys(group)
        for (let i = 0; i < keys.length; ++i)
            TSSettings.removeSetting(group + "." + keys[i])
    }

    // An empty store that AppSettings fills with its defaults, as the
    // settings screen's load does before it shows the page; `stored` is
    // written on top before the load.
    function prepare(stored) {
        clearGroup("AppSettings")
        clearGroup("programSettings")
        TSFiatCurrencies.setRows(fiats)
        TSSettings.writeSetting("AppSettings.theme", "dark")
        const keys = Object.keys(stored || {})
        for (let i = 0; i < keys.length; ++i)
            TSSettings.writeSetting(keys[i], stored[keys[i]])
        AppSettings.selectedTheme = ""
        AppSettings.loadSettings()
    }

    // Builds the page and waits for its rows to be laid out. With `settle`
    // it also waits for the zoom row's one write of the zoom it was built
    // with (300 ms on), for the tests that follow that key. An older
    // version is then stored (see reloaded) and the spy emptied.
    function build(testCase, settle) {
        writes.clear()
        page = pageComponent.createObject(fixture)
        testCase.verify(page, "the page is not built")
        // The column places its rows when the scene is next polished.
        const fiatRow = testCase.findChild(page, "fiatRow")
        testCase.tryVerify(function () { return fiatRow.y > 0 }, 90000, "the rows are not laid out")
        // What the page wrote while it was built (the switches that are on
        // write and reload once) is not the test's.
        if (settle) {
            testCase.tryVerify(function () { return fixture.writesOf("AppSettings.textZoomRatio").length === 1 },
                               90000, "the zoom row's first write")
            const zoomDebounce = testCase.findChild(page, "changeTextSize").resources[0]
            testCase.tryVerify(function () { return !zoomDebounce.running })
        }
        TSSettings.writeSetting("AppSettings.lastVersion", "earlier")
        writes.clear()
        return page
    }

    function destroyPage() {
        if (page)
            page.destroy()
        page = null
    }

    // The values written under `key` since the spy was last emptied.
    function writesOf(key) {
        const out = []
        for (let i = 0; i < writes.count; ++i) {
            if (writes.signalArguments[i][0] === key)
                out.push(writes.signalArguments[i][1])
        }
        return out
    }

    // Whether AppSettings loaded again since the page was built: a load
    // stores the program's version over the older one build left (and
    // writes nothing over its own, so a second load is not seen).
    function reloaded() {
        return writesOf("AppSettings.lastVersion").indexOf(Globals.version) >= 0
    }
}
