import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The portfolio screen's options and currency list: the first start, the
// sort menu's directions, the order of names and ties, grouping by network,
// favourites and the search, the stored choices, changes while hidden, and
// the button that adds a wallet.
PortfolioCase {
    id: portfolioTest
    name: "Portfolio"

    function item(name) {
        return findChild(screen, name)
    }

    function entry(key) {
        return item(key)
    }

    function stored(key) {
        return TSSettings.readSetting(key)
    }

    // Sorting by text compares code units; the "0X" token sorts first.
    readonly property var byName: ["0X", "Bitcoin", "Cardano", "Ethereum", "Ripple", "Solana"]

    function test_firstStart() {
        clearChoices()
        make()
        const V = TSDataView.DisplayWindowType, D = TSDataView.UseDelegateType
        compare(dataView().windowType, V.TSIconView)
        compare(dataView().delegateType, D.PortfolioIconView)
        verify(item("g4").visible)
        verify(!item("g5").visible)
        compare(item("g6").showFiat, true)
        verify(listed().every(function (tile) { return tile.showFiat }))
        compare(listed()[1].amountFiat, TSFiatCurrencies.valueWithSymbol(90000))
        compare(names(), byName)
        compare(screen.sortAsc, true)
        verify(entry("sortByCurrency").active)
        verify(!entry("sortByNetwork").active && !entry("sortByChange").active && !entry("sortByValue").active)
        compare(item("g5").isSelected, false)
        compare(dataView().sectionVisible, false)
        compare(stored("AppSettings.showFiatValues"), true)
        compare(stored("AppSettings.sortCurrencyBy"), "sortByCurrency")
        compare(stored("AppSettings.portfolioSortASC"), true)
        // Every currency the device uses and the settings enable is listed.
        compare(listed().length, 6)
        compare(item("totalValueNumber").text, TSFiatCurrencies.valueWithSymbol(90000 + 7500 + 21 + 4.938271 + 500 + 525))
    }

    function test_sortMenu_data() {
        return [
            {tag: "the active entry twice", clicks: ["sortByCurrency", "sortByCurrency"],
             asc: [false, true], order: byName},
            {tag: "another entry keeps the direction", clicks: ["sortByNetwork"], asc: [true],
             // Ties on the network keep the model's order: Ethereum before its token.
             order: ["Bitcoin", "Cardano", "Ethereum", "0X", "Ripple", "Solana"]},
            {tag: "descending, then by value", clicks: ["sortByCurrency", "sortByValue"], asc: [false, false],
             // As amounts, not as text: 21 fiat units before 4.9.
             order: ["Bitcoin", "Ethereum", "Solana", "Ripple", "0X", "Cardano"]},
            {tag: "by change", clicks: ["sortByChange"], asc: [true],
             order: ["Ethereum", "Cardano", "Bitcoin", "Ripple", "Solana", "0X"]}
        ]
    }

    function test_sortMenu(data) {
        make()
        for (let i = 0; i < data.clicks.length; ++i) {
            entry(data.clicks[i]).clicked()
            compare(screen.sortAsc, data.asc[i], "after click " + i)
            verify(entry(data.clicks[i]).active)
            compare(entry(data.clicks[i]).asc, data.asc[i])
            compare(stored("AppSettings.sortCurrencyBy"), data.clicks[i])
            compare(stored("AppSettings.portfolioSortASC"), data.asc[i])
        }
        compare(names(), data.order)
        const active = ["sortByCurrency", "sortByNetwork", "sortByChange", "sortByValue"].filter(function (k) {
            return entry(k).active
        })
        compare(active, [data.clicks[data.clicks.length - 1]])
    }

    function test_characterCodeOrder() {
        const rows = [currency(TSInfo.WT_bitCoin, "beta", "B1", "1000000"),
                      currency(TSInfo.WT_ethereum, "Zeta", "Z", "1000000"),
                      currency(TSInfo.WT_cardano, "Alpha", "A", "1000000"),
                      currency(TSInfo.WT_solana, "Zeta", "Z2", "1000000"),
                      currency(TSInfo.WT_ripple, "alpha", "a", "1000000")]
        make(rows)
        // Capitals before small letters; the two "Zeta" rows in the model's order.
        compare(names(), ["Alpha", "Zeta", "Zeta", "alpha", "beta"])
        compare(proxy().dataFromRow(1, "type"), TSInfo.WT_ethereum)
        compare(proxy().dataFromRow(2, "type"), TSInfo.WT_solana)
    }

    // A token's name too long for its tile (or the list's column) is cut
    // inside it, and the tooltip over the tile or row holds the whole name
    // as written; the names that fit have none.
    function test_longName_data() {
        return [{tag: "tiles", list: false, text: "name"}, {tag: "list", list: true, text: "cur"}]
    }

    function test_longName(data) {
        const longName = "Tokens *of* [the house](http://x) " + "and more ".repeat(10) + "end"
        const rows = sixRows()
        rows[2].name = longName
        make(rows)
        if (data.list) {
            Globals.moveSliderToPosition(1, "listViewSlider")
            tryCompare(dataView(), "windowType", TSDataView.DisplayWindowType.TSListView, 90000)
            tryVerify(function () { return listed().length === 6 }, 90000)
        }
        const cells = listed()
        const cut = cells.filter(function (c) { return c.currencyName === longName })[0]
        const fits = cells.filter(function (c) { return c.currencyName === "Bitcoin" })[0]
        verify(cut && fits)
        // The row lays its cells out before it draws.
        verify(TestSupport.waitForFrame(cut))
        const text = findChild(cut, data.text)
        verify(text.truncated)
        verify(text.contentWidth <= text.width + 0.5, text.contentWidth + " in " + text.width)
        const right = text.mapToItem(cut, text.width, 0).x
        if (data.list)
            verify(right <= findChild(cut, "net").mapToItem(cut, 0, 0).x, right)
        else
            verify(text.mapToItem(cut, 0, 0).x >= 15 && right <= cut.width - 15, right + " in " + cut.width)
        const tip = findChild(cut, "nameTooltip")
        mouseMove(text, text.width / 2, text.height / 2)
        tryCompare(tip, "visible", true, 90000)
        compare(shownMarkdown(tip.context), longName)
        verify(!findChild(fits, data.text).truncated)
        mouseMove(fits, fits.width / 2, fits.height / 2)
        tryCompare(tip, "visible", false, 90000)
        verify(!findChild(fits, "nameTooltip").visible)
    }

    function test_groupingDescending() {
        make()
        entry("sortByCurrency").clicked()
        compare(screen.sortAsc, false)
        Globals.moveSliderToPosition(1, "listViewSlider")
        compare(dataView().windowType, TSDataView.DisplayWindowType.TSListView)
        compare(stored("AppSettings.showListView"), 1)
        verify(item("g5").visible)
        verify(!item("g4").visible)
        click(item("g5"))
        compare(item("g5").isSelected, true)
        compare(dataView().sectionVisible, true)
        compare(dataView().sectionField, "parentType")
        compare(stored("AppSettings.groupNetworks"), true)
        // The direction carries over to the networks too.
        compare(proxy().sortRoles, ["parentName", "name"])
        compare(proxy().sortOrders.length, 1)
        compare(names(), ["Solana", "Ripple", "Ethereum", "0X", "Cardano", "Bitcoin"])
        verify(entry("sortByCurrency").active)
        // A sort request from the header puts the networks back in ascending order.
        dataView().sortSignal("sortByCurrency", false)
        compare(names(), ["Bitcoin", "Cardano", "Ethereum", "0X", "Ripple", "Solana"])
        dataView().sortSignal("sortByValue", true)
        compare(names(), ["Bitcoin", "Cardano", "0X", "Ethereum", "Ripple", "Solana"])
        // Grouping off: one criterion again, no sections.
        click(item("g5"))
        compare(dataView().sectionVisible, false)
        compare(stored("AppSettings.groupNetworks"), false)
        compare(proxy().sortRoles, ["fiatFullAmount"])
    }

    function keysOf(map) {
        return Object.keys(map).sort()
    }

    function test_favouritesAfterSearch() {
        const rows = sixRows()
        rows[1].favorite = true
        rows[5].favorite = true
        make(rows)
        const search = item("search")
        search.changeValueTo("e")
        tryVerify(function () { return proxy().multiFilter.name === "e" }, 90000)
        compare(keysOf(proxy().multiFilter), ["isEnabled", "name", "used"])
        compare(names(), ["Ethereum", "Ripple"])
        click(item("g1"))
        compare(item("g1").fav, true)
        compare(screen.favorite, true)
        compare(stored("AppSettings.showOnlyFavoritesPortfolio"), true)
        // The name condition goes; the field keeps its text.
        compare(keysOf(proxy().multiFilter), ["favorite", "used"])
        compare(search.value, "e")
        compare(names(), ["Ethereum", "Solana"])
        search.changeValueTo("sol")
        tryVerify(function () { return proxy().multiFilter.name === "sol" }, 90000)
        compare(keysOf(proxy().multiFilter), ["favorite", "isEnabled", "name", "used"])
        compare(names(), ["Solana"])
        // Favourites off again: every used currency, disabled ones too.
        click(item("g1"))
        compare(keysOf(proxy().multiFilter), ["used"])
        compare(names().length, 6)
    }

    function test_search_data() {
        return [
            {tag: "a part of a name, any case", query: "COIN", names: ["Bitcoin"]},
            {tag: "!= lists the names without it", query: "!=bit", names: ["(Old) Wrapped", "0X", "Cardano", "Ethereum",
                                                                              "Ripple", "Solana"]},
            {tag: "a pattern", query: "^s", names: ["Solana"]},
            {tag: "capitals with a Turkish dotted I", query: "BİTCOİN", names: ["Bitcoin"]},
            {tag: "small letters with a Turkish dotless i", query: "rıpple", names: ["Ripple"]},
            {tag: "( is taken as written", query: "(", names: ["(Old) Wrapped"]},
            {tag: "!= alone lists none", query: "!=", names: []},
            {tag: "nothing lists all", query: "", names: ["(Old) Wrapped", "0X", "Bitcoin", "Cardano", "Ethereum",
                                                         "Ripple", "Solana"]}
        ]
    }

    function test_search(data) {
        const rows = sixRows()
        rows.push(currency(TSInfo.WT_tron, "(Old) Wrapped", "OLD", "3000000", {fontTicker: "trx"}))
        make(rows)
        const search = item("search")
        search.changeValueTo(data.query === "" ? "x" : "")
        search.changeValueTo(data.query)
        tryVerify(function () { return proxy().multiFilter.name === data.query }, 90000)
        compare(names(), data.names)
        // The chart and the total follow the list at once.
        const sum = slices().reduce(function (s, slice) { return s + slice.value }, 0)
        compare(screen.totalRowsinPieaChart, data.names.length)
        if (data.names.length === 0) {
            compare(slices().length, 0)
            compare(item("totalValueNumber").text, "N/A")
        } else {
            verify(sum > 0)
        }
    }

    // With "show empty" off a currency goes when it holds nothing, not when
    // its fiat value is nothing or unknown (no price yet, a fiat the
    // services do not quote).
    function test_emptyCurrenciesHidden_data() {
        return [
            {tag: "no funds", balance: "0", fiat: "0", names: ["0X", "Bitcoin", "Ethereum", "Solana"]},
            {tag: "funds without a price", balance: "150000000", fiat: undefined,
             names: ["0X", "Bitcoin", "Cardano", "Ethereum", "Solana"]},
            {tag: "funds worth less than a fiat unit's millionth", balance: "1", fiat: "0",
             names: ["0X", "Bitcoin", "Cardano", "Ethereum", "Solana"]}
        ]
    }

    function test_emptyCurrenciesHidden(data) {
        AppSettings.showEmptyCurrenciesInPortfolio = false
        const rows = sixRows()
        rows[3].totalFullAmount = amount(data.balance)
        rows[3].fiatFullAmount = data.fiat === undefined ? Globals.undefzero.number : amount(data.fiat)
        rows[4].isEnabled = false
        make(rows)
        compare(names(), data.names)
    }

    function test_storedChoices() {
        make()
        Globals.moveSliderToPosition(1, "fiatSlider")
        compare(item("g6").showFiat, false)
        Globals.moveSliderToPosition(1, "listViewSlider")
        click(item("g1"))
        click(item("g5"))
        compare(stored("AppSettings.showFiatValues"), false)
        compare(stored("AppSettings.showListView"), 1)
        compare(stored("AppSettings.showOnlyFavoritesPortfolio"), true)
        compare(stored("AppSettings.groupNetworks"), true)
        // Gone before the next one moves the switches it listens to as well.
        const old = screen
        old.visible = false
        old.destroy()
        screen = null
        wait(0)
        // A new screen, as at the next start: made hidden, then shown.
        make(undefined, true)
        compare(item("g6").showFiat, false)
        compare(item("g1").fav, true)
        compare(screen.favorite, true)
        compare(item("g5").isSelected, true)
        compare(item("g2").showListView, true)
        compare(proxy().multiFilter.favorite, "true")
        show()
        compare(dataView().windowType, TSDataView.DisplayWindowType.TSListView)
        compare(dataView().sectionVisible, true)
        // Grouping at creation made "Currency" the criterion.
        compare(stored("AppSettings.sortCurrencyBy"), "sortByCurrency")
        verify(entry("sortByCurrency").active)
        verify(listed().every(function (row) { return !row.showFiat }))
    }

    function test_changesWhileHidden() {
        make()
        const before = names().length
        screen.visible = false
        compare(proxy().updatesDisabled, true)
        TSCurrencies.insertRow(0, currency(TSInfo.WT_tron, "Tron", "TRX", "300000000000"))
        const btc = TSCurrencies.indexOf("type", TSInfo.WT_bitCoin)
        const row = currency(TSInfo.WT_bitCoin, "Bitcoin", "BTC", "100000000000")
        TSCurrencies.setRow(btc, row)
        screen.visible = true
        // Charted at the showing, not a second later.
        const labels = slices().map(function (s) { return s.label })
        verify(labels.indexOf("TRX: 73%") >= 0, JSON.stringify(labels))
        verify(labels.indexOf("BTC: 24%") >= 0, JSON.stringify(labels))
        compare(names().length, before + 1)
        tryVerify(function () { return listed().some(function (t) { return t.currencyName === "Tron" }) }, 90000)
    }

    function test_viewOnly() {
        make()
        verify(item("addNewCurrencyButton").visible)
        Globals.isViewOnlyMode = true
        verify(!item("addNewCurrencyButton").visible)
    }

    function test_addWallet_data() {
        return [{tag: "EOS", type: TSInfo.WT_eos, alert: true},
                {tag: "Solana", type: TSInfo.WT_solana, alert: false}]
    }

    function test_addWallet(data) {
        const rows = sixRows()
        rows.push(currency(TSInfo.WT_eos, "EOS", "EOS", "0"))
        make(rows)
        click(item("addNewCurrencyButton"))
        const asked = shownConfigs("currencySelect")
        compare(asked.length, 1)
        compare(asked[0].query, {useParentWallet: true, from: "menuAddWallet"})
        asked[0].confirmCallback(data.type)
        if (data.alert) {
            const alerts = shownConfigs("alert")
            compare(alerts.length, 1)
            compare(alerts[0].titleText, "Error")
            compare(alerts[0].bodyText, "Tessaro is deprecating EOS support, and will remove it in next release!")
            compare(shownConfigs("newWallet").length, 0)
        } else {
            compare(shownConfigs("alert").length, 0)
            const shown = shownConfigs("newWallet")
            compare(shown.length, 1)
            compare(shown[0].query, {walletType: data.type})
            compare(shown[0].contextualHelpUrl, MakerConfig.passwordLengthPage)
            verify(/^https:\/\/.*\/tsapplink\/passwordlength\.html$/.test(shown[0].contextualHelpUrl))
        }
    }
}
