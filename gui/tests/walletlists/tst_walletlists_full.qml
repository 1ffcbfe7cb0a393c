import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The full wallet list: every wallet of the selected currency, hidden ones
// too; the caption clicks and their directions, the search (a pattern on
// address, display name and name), the search dropped on leaving, and a
// rename from a row that reaches that row's wallet.
WalletListsCase {
    id: fullCase
    name: "WalletListsFull"

    // Bitcoin wallets whose orders by address, by name and by amount differ.
    readonly property var bitcoin: [
        {address: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH", name: "Savings", amount: "300", hidden: false},
        {address: "1JwSSubhmg6iPtRjtyqhUYYH7bZg3Lfy1T", name: "Cold", amount: "1000", hidden: true},
        {address: "1BoatSLRHtKNngkdXEeobR76b53LETtpyT", name: "daily", amount: "20", hidden: false},
        {address: "3J98t1WpEZ73CNmQviecrnyiWrnqRhWNLy", name: "Apex.1", amount: "5", hidden: false}
    ]

    function wallets() {
        const rows = bitcoin.map(function (w) {
            return walletRow(TSInfo.WT_bitCoin, w.address, w.name, w.amount, {hidden: w.hidden})
        })
        rows.splice(1, 0, walletRow(TSInfo.WT_ethereum, "5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed", "Ether", "7"))
        return rows
    }

    function addressesSortedBy(key, ascending) {
        const sorted = bitcoin.slice().sort(function (a, b) {
            const x = key === "amount" ? Number(a.amount) : a[key], y = key === "amount" ? Number(b.amount) : b[key]
            return x < y ? -1 : x > y ? 1 : 0
        })
        if (!ascending)
            sorted.reverse()
        return sorted.map(function (w) { return w.address })
    }

    // The list as the user opens it; `proxyOnly`: left hidden, for the
    // tables that read the proxy alone (it keeps its rows while silent).
    function openList(proxyOnly) {
        make(TSInfo.WT_bitCoin, wallets(), undefined, true, "list", !!proxyOnly)
        if (!proxyOnly)
            fullList.visible = true
        return fullList.filteredWallets
    }

    function test_firstShowing() {
        const proxy = openList()
        // Hidden ones too; the order by display name is the real scene's.
        compare(column(proxy, "publicAddress").sort(), addressesSortedBy("address", true).sort())
        compare(fullList.sortRole, "publicAddress")
        compare(fullList.sortAsc, false)
        const shown = rows(4)
        compare(shown.map(function (r) { return r.walletDescription + (r.isHidden ? " (hidden)" : "") }).sort(),
                ["Apex.1", "Cold (hidden)", "Savings", "daily"])
        compare(findChild(fullList, "typeName").text, "Bitcoin")
        click(findChild(fullList, "typeName"))
        compare(switched, ["wallets"])
    }

    // Clicks on captions, as sort keys: the current key's caption turns the
    // direction, another caption takes its key in the current direction,
    // and the direction reaches the proxy only when it changes.
    function test_headerClicks_data() {
        return [
            {tag: "address", clicks: ["sortByAddress"], key: "address", asc: true},
            {tag: "address twice", clicks: ["sortByAddress", "sortByAddress"], key: "address", asc: false},
            {tag: "name", clicks: ["sortByDescription"], key: "name", asc: true, sortAsc: false},
            {tag: "name twice", clicks: ["sortByDescription", "sortByDescription"], key: "name", asc: true,
             sortAsc: true},
            {tag: "name three times", clicks: ["sortByDescription", "sortByDescription", "sortByDescription"],
             key: "name", asc: false},
            {tag: "amount", clicks: ["sortByAmount"], key: "amount", asc: true},
            {tag: "address, then amount", clicks: ["sortByAddress", "sortByAmount"], key: "amount", asc: true},
            {tag: "icon", clicks: ["sortBySecured"], key: "address", asc: true},
            {tag: "more and actions", clicks: ["sortByDescription", "sortByStake", ""], key: "name", asc: true}
        ]
    }

    function test_headerClicks(data) {
        const proxy = openList(true)
        for (const key of data.clicks)
            fullList.sortDataBy(key)
        compare(column(proxy, "publicAddress"), addressesSortedBy(data.key, data.asc))
        if (data.sortAsc !== undefined)
            compare(fullList.sortAsc, data.sortAsc)
    }

    // The header's columns, and its sort requests reaching the sort (the
    // request's own direction is not used).
    function test_headerSignal() {
        const proxy = openList()
        rows(4)
        const view = findChild(fullList, "dataView")
        const model = view.tableHeaders
        const captions = []
        for (let i = 0; i < model.count; ++i)
            captions.push([model.get(i).name, model.get(i).translation, model.get(i).tableSize, model.get(i).sort])
        compare(captions, [["Icon", "", 20, "sortBySecured"], ["Address", "Address", 310, "sortByAddress"],
                           ["Description", "Wallet name", 200, "sortByDescription"], ["Staked", "More", 150, "sortByStake"],
                           ["Amount", "Amount", 150, "sortByAmount"], ["AmountFiat", "Amount fiat", 120, "sortByAmountFiat"],
                           ["additional", "Actions", 400, ""]])
        compare(model.get(4).cellAlign, Text.AlignRight)
        view.sortSignal("sortByDescription", false)
        compare(fullList.sortRole, "userData")
        compare(column(proxy, "publicAddress"), addressesSortedBy("name", true))
        view.sortSignal("sortByDescription", false)
        compare(fullList.sortAsc, true)
        view.sortSignal("sortByDescription", true)
        compare(column(proxy, "publicAddress"), addressesSortedBy("name", false))
    }

    // The search, on address, display name and name; the query is a
    // pattern, in any letter case.
    function test_search_data() {
        return [
            {tag: "name", query: "sav", found: ["1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH"]},
            {tag: "0x and an address, upper case", query: "0X1BOAT", found: ["1BoatSLRHtKNngkdXEeobR76b53LETtpyT"]},
            {tag: "0x and an address", query: "0x1JwS", found: ["1JwSSubhmg6iPtRjtyqhUYYH7bZg3Lfy1T"]},
            {tag: "a hidden wallet by name", query: "cold", found: ["1JwSSubhmg6iPtRjtyqhUYYH7bZg3Lfy1T"]},
            {tag: "dot matches any character", query: "x.1", found: ["3J98t1WpEZ73CNmQviecrnyiWrnqRhWNLy"]},
            // Listed when one of its three texts lacks the rest: every text
            // of the last holds a 1.
            {tag: "negated", query: "!=1", found: ["1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH", "1JwSSubhmg6iPtRjtyqhUYYH7bZg3Lfy1T",
                                                   "1BoatSLRHtKNngkdXEeobR76b53LETtpyT"]},
            {tag: "negated, every text holds it", query: "!=B", found: ["1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH",
                "1JwSSubhmg6iPtRjtyqhUYYH7bZg3Lfy1T", "1BoatSLRHtKNngkdXEeobR76b53LETtpyT", "3J98t1WpEZ73CNmQviecrnyiWrnqRhWNLy"]},
            {tag: "invalid pattern", query: "Sav(", found: []},
            {tag: "another currency's wallet", query: "Ether", found: []},
            {tag: "empty", query: "", found: ["1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH", "1JwSSubhmg6iPtRjtyqhUYYH7bZg3Lfy1T",
                                              "1BoatSLRHtKNngkdXEeobR76b53LETtpyT", "3J98t1WpEZ73CNmQviecrnyiWrnqRhWNLy"]}
        ]
    }

    function test_search(data) {
        const proxy = openList(true)
        fullList._search(data.query)
        compare(column(proxy, "publicAddress").sort(), data.found.slice().sort())
        // Any search sorts by address, then name, until the next caption.
        compare(proxy.sortRoles, ["publicAddress", "userData"])
    }

    // Typed into the field, the search follows; leaving and coming back
    // empties the field and lists every wallet again.
    function test_searchClearedOnLeaving() {
        const proxy = openList()
        const field = findChild(findChild(fullList, "search"), "searchField")
        click(field)
        keyClick("d")
        keyClick("a")
        tryVerify(function () { return proxy.rowCount() === 1 }, 90000)
        compare(proxy.dataFromRow(0, "userData"), "daily")
        showPanel()
        showList()
        compare(findChild(fullList, "search").value, "")
        compare(proxy.rowCount(), 4)
    }

    // A rename chosen on a row, with a hidden wallet in the list and the
    // list sorted unlike the model: the row's own wallet gets the name, and
    // the panel takes the device's answer.
    function test_renameFromRow() {
        const proxy = openList()
        fullList.sortDataBy("sortByAmount")
        fullList.sortDataBy("sortByAmount")
        const shown = rows(4)
        compare(shown.map(function (r) { return r.walletDescription }), ["Apex.1", "daily", "Savings", "Cold"])
        const row = shown[1]
        row.walletClicked("userData")
        const edit = lastShown("editWalletUserData")
        compare(edit.queryString, "daily")
        Globals.popups.editWalletUserData.hide(undefined, true)
        edit.confirmCallback("Groceries")
        // The panel took it, through this list's own proxy.
        verify(panel._renamePending)
        compare(lastShown("alert").titleText, "Device action required")
        const written = TSWallets.callsOf("setData")
        compare(written.length, 1)
        compare(TSWallets.dataFromRow(written[0][0], "publicAddress"), "1BoatSLRHtKNngkdXEeobR76b53LETtpyT")
        compare(written[0].slice(1), ["Groceries", "userData"])
        TSWallets.answerUserDataSet(TSInfo.EC_NO_ERROR, device, TSInfo.WT_bitCoin,
                                    "1BoatSLRHtKNngkdXEeobR76b53LETtpyT", "Groceries")
        compare(lastShown("alert").titleText, "SUCCESS")
    }
}
