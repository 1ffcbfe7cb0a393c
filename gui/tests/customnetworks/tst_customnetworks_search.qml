import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The EVM network search and the RPC URL picker on the doubles: the chains
// in numeric order, test networks only with the switch, the text search,
// the marks of deprecated and incubating chains, what choosing a chain
// fills in, the search while a network is edited, the button while the list
// is fetched; the picker's endpoints with their state and response time,
// and one refresh per burst of probe answers.
NetworksCase {
    name: "CustomNetworksSearch"

    SignalSpy {
        id: refreshes
        signalName: "output"
    }

    // The user clicks the button once the form has slid open.
    function openSearch() {
        drawerSettled()
        const button = part("popupEVM")
        click(button)
        tryCompare(part("moreMenu", button), "opened", true, 90000)
        return part("evmList")
    }

    function openPicker() {
        drawerSettled()
        const button = part("popupRPC")
        click(button)
        tryCompare(part("moreMenu", button), "opened", true, 90000)
        return part("evmRPCList")
    }

    // The listed chains as the proxy orders them, with their rows in the
    // list, once the list has laid them out.
    function listed(list) {
        const proxy = part("sortedEVMs")
        const ids = []
        for (let i = 0; i < proxy.rowCount(); ++i)
            ids.push(String(proxy.dataFromRow(i, "chainIdString")))
        tryCompare(list, "count", ids.length, 90000)
        return ids
    }

    // A row of the list as it is now: rows of an earlier filling linger
    // unindexed until they are gone.
    function rowOf(list, i) {
        let row = null
        tryVerify(function () { row = list.itemAtIndex(i); return row !== null && row.index === i }, 90000)
        return row
    }

    function search(text) {
        const field = part("srch")
        field.value = text
        const proxy = part("sortedEVMs")
        tryVerify(function () { return proxy.multiFilter.filter[1].filter[0].name === text }, 90000)
    }

    function moreChains() {
        return chainRows().concat([
            chain("Old chain", "OLD", 61, [], {status: TSInfo.ECS_Deprecated}),
            chain("New chain", "NEW", 8453, [], {status: TSInfo.ECS_Incubating}),
            chain("Wide chain", "WID", 4294967297123, [endpoint("https://wide.example", 10)])
        ])
    }

    // Adding, switch off: the main networks by chain ID as numbers, no "T".
    function test_numericOrder() {
        build()
        pickAdding()
        const list = openSearch()
        compare(listed(list), ["1", "10", "56", "137"])
        for (let i = 0; i < 4; ++i)
            verify(!part("testIndicator", rowOf(list, i)).visible)
        compare(part("srch").enabled, true)
        verify(part("testNetCheckBox").visible)
    }

    function test_testNetworksWithSwitch() {
        build()
        pickAdding()
        const list = openSearch()
        const box = part("testNetCheckBox")
        click(box)
        compare(box.checked, true)
        compare(listed(list), ["1", "10", "56", "137", "11155111"])
        const marker = part("testIndicator", rowOf(list, 4))
        verify(marker.visible)
        compare(marker.color, Colors.yellow)
        mouseMove(marker, 2, 2)
        const tip = part("testTooltip", rowOf(list, 4))
        tryCompare(tip, "visible", true, 90000)
        compare(tip.context, "Test network")
        click(box)
        compare(listed(list), ["1", "10", "56", "137"])
    }

    // The search text against name and chain ID, ignoring case.
    function test_searchText_data() {
        return [
            {tag: "part of a name", text: "MAIN", ids: ["1", "10", "137"]},
            {tag: "digits of a chain ID", text: "56", ids: ["56"]},
            {tag: "digits also in names", text: "1", ids: ["1", "10", "137"]},
            // Inverted, a chain drops out only when neither its name nor its
            // chain ID lacks the text.
            {tag: "inverted", text: "!=56", ids: ["10", "137"],
             chains: [chain("Chain 56", "C", 56, []), chain("Other", "O", 10, []), chain("Chain 137", "D", 137, [])]},
            {tag: "inverted, name only", text: "!=main", ids: ["1", "10", "56", "137"]},
            {tag: "not an expression", text: "(", ids: []},
        ]
    }

    function test_searchText(data) {
        build(undefined, data.chains)
        pickAdding()
        const list = openSearch()
        search(data.text)
        compare(listed(list), data.ids)
        compare(list.height, Math.min(300, list.contentHeight))
    }

    // A search while adding empties the picker's list.
    function test_searchEmptiesPicker() {
        build()
        pickAdding()
        part("chainID").value = "137"
        part("sortedEVMs").refreshRPCs()
        compare(part("rpcList").count, 3)
        openSearch()
        search("poly")
        tryCompare(part("rpcList"), "count", 0, 90000)
        verify(!part("popupRPC").enabled)
    }

    function test_statusMarks_data() {
        return [
            {tag: "deprecated", id: "61", shown: true, color: Colors.red, tip: "Deprecated network"},
            {tag: "incubating", id: "8453", shown: true, color: Colors.capslockWarningIndicator,
             tip: "Incubating network"},
            {tag: "active", id: "56", shown: false},
        ]
    }

    function test_statusMarks(data) {
        build(undefined, moreChains())
        pickAdding()
        const list = openSearch()
        const ids = listed(list)
        const row = rowOf(list, ids.indexOf(data.id))
        const sign = part("partialIndicator", row)
        compare(sign.visible, data.shown)
        if (!data.shown)
            return
        compare(sign.color, data.color)
        compare(sign.text, "\uF071")
        compare(sign.font.family, Style.faSolid.name)
        mouseMove(sign, 2, 2)
        const tip = part("statusTooltip", row)
        tryCompare(tip, "visible", true, 90000)
        compare(tip.context, data.tip)
    }

    // Choosing a chain fills the form; its endpoints decide the RPC URL.
    function test_chooseChain_data() {
        return [
            {tag: "no endpoint", id: "56", name: "BNB Smart Chain", symbol: "BNB", rpc: "", picker: false},
            {tag: "one endpoint", id: "10", name: "OP Mainnet", symbol: "ETH",
             rpc: "https://mainnet.optimism.example", picker: false},
            {tag: "three endpoints", id: "137", name: "Polygon Mainnet", symbol: "POL", rpc: "", picker: true},
            {tag: "chain ID above 32 bits", id: "4294967297123", name: "Wide chain", symbol: "WID",
             rpc: "https://wide.example", picker: false},
        ]
    }

    function test_chooseChain(data) {
        build(undefined, moreChains())
        pickAdding()
        const list = openSearch()
        const ids = listed(list)
        const row = rowOf(list, ids.indexOf(data.id))
        compare(part("chainIdText", row).text, data.id)
        click(row)
        compare(value("networkNameField"), data.name)
        compare(value("chainID"), data.id)
        compare(value("symbolField"), data.symbol)
        compare(value("decimalPlacesField"), "18")
        compare(value("explorerField"), "https://" + data.symbol.toLowerCase() + "scan.example")
        compare(value("rpcUrlField"), data.rpc)
        compare(part("saveToken").btnDisabled, false)
        const probes = TSChainList.callsOf("autoRefreshRpcInfo")
        compare(probes[probes.length - 1][1], true)
        compare(String(probes[probes.length - 1][0]), data.id)
        tryCompare(part("moreMenu", part("popupEVM")), "opened", false, 90000)
        tryCompare(part("moreMenu", part("popupRPC")), "opened", data.picker, 90000)
        if (data.picker) {
            compare(part("rpcList").count, 3)
            compare(part("rpcList").get(0).urlForRPC, "https://polygon0.example")
        }
        // The adding filter does not follow the chain ID.
        compare(part("sortedEVMs").rowCount(), ids.length)
    }

    // A click on the test marker chooses the chain too.
    function test_markerClickChooses() {
        build()
        pickAdding()
        const list = openSearch()
        click(part("testNetCheckBox"))
        const ids = listed(list)
        click(part("testIndicator", rowOf(list, ids.indexOf("11155111"))))
        compare(value("chainID"), "11155111")
        compare(value("rpcUrlField"), "https://rpc.sepolia.example")
    }

    // The explorer field takes the first explorer reached over https.
    function test_explorerChoice_data() {
        return [
            {tag: "first https", explorers: [{name: "plain", url: "http://plain.example"},
                                             {name: "a", url: "https://a.example"},
                                             {name: "b", url: "https://b.example"}], url: "https://a.example"},
            {tag: "none over https", explorers: [{name: "plain", url: "http://plain.example"}], url: ""},
            {tag: "no explorer", explorers: [], url: ""},
        ]
    }

    function test_explorerChoice(data) {
        build(undefined, [chain("Only chain", "ONE", 5, [], {explorer: data.explorers})])
        pickAdding()
        part("explorerField").value = "https://typed.example"
        const list = openSearch()
        listed(list)
        click(rowOf(list, 0))
        compare(value("explorerField"), data.url)
    }

    // Editing: only the open network's chain, test networks included; the
    // field disabled and empty once open, no switch, and opening reloads
    // the picker's list.
    function test_editingShowsOwnChain_data() {
        return [
            {tag: "Polygon", open: "Polygon", ids: ["137"], endpoints: 3},
            {tag: "a test network", open: "My chain", ids: ["11155111"], endpoints: 1},
            {tag: "a chain the list lacks", open: "Zero chain", ids: [], endpoints: 0},
        ]
    }

    function test_editingShowsOwnChain(data) {
        const networks = networkRows()
        networks[5].chainId = 11155111
        build(networks)
        pick(data.open)
        part("rpcList").clear()
        const list = openSearch()
        compare(listed(list), data.ids)
        compare(part("srch").enabled, false)
        compare(part("srch").value, "")
        verify(!part("testNetCheckBox").visible)
        compare(part("rpcList").count, data.endpoints)
    }

    // A network whose chain the list does not hold opens with no endpoints,
    // not with those of the chain opened before.
    function test_noEndpointsOfAnotherChain() {
        build()
        pick("Polygon")
        compare(part("rpcList").count, 3)
        part("cancelButton").clicked()
        pick("Zero chain")
        compare(part("rpcList").count, 0)
        verify(!part("popupRPC").enabled)
    }

    // While the chain list is fetched the button is grey and opens nothing.
    function test_buttonWhileFetching() {
        build()
        pickAdding()
        drawerSettled()
        const button = part("popupEVM")
        TSChainList.refreshing = true
        compare(button.enabled, false)
        compare(button.buttonBgColor, Colors.disabled)
        // At once: the disabled button is to refuse it.
        clickAtOnce(button)
        compare(part("moreMenu", button).opened, false)
        compare(part("popupRPC").enabled, false)
        TSChainList.refreshing = false
        compare(button.buttonBgColor, Colors.menuMouseHover)
        openSearch()
    }

    // More chains than 300 px hold: the list stops there and scrolls.
    function test_listHeight_data() {
        return [
            {tag: "few", count: 4, scrolls: false},
            {tag: "many", count: 20, scrolls: true},
        ]
    }

    function test_listHeight(data) {
        const chains = []
        for (let i = 0; i < data.count; ++i)
            chains.push(chain("Chain " + i, "C" + i, 100 + i, []))
        build(undefined, chains)
        pickAdding()
        const list = openSearch()
        listed(list)
        compare(list.height, data.scrolls ? 300 : list.contentHeight)
        compare(part("evmScrollBar").visible, data.scrolls)
        // The rows the list makes ahead of the fold in the background go
        // with their page: Qt warns when one is cancelled after its model
        // was replaced, as the next test would replace it.
        page.destroy()
        page = null
    }

    // --- the picker ---

    // Eleven endpoints fit (296 px); twelve make the list scroll.
    function test_pickerHeight_data() {
        return [
            {tag: "eleven", count: 11, height: 296, scrolls: false},
            {tag: "twelve", count: 12, height: 300, scrolls: true},
        ]
    }

    function test_pickerHeight(data) {
        build(undefined, [chain("Many", "MNY", 137, endpoints(data.count))])
        pick("Polygon")
        const list = openPicker()
        tryCompare(list, "count", data.count, 90000)
        tryCompare(list, "height", data.height, 90000)
        compare(part("rpcScrollBar").visible, data.scrolls)
    }

    // Each endpoint's dot, time and hint.
    function test_pickerRows_data() {
        return [
            {tag: "up to date", latency: 87, status: TSInfo.ERS_OK, time: "87 ms", color: Colors.green, tip: false},
            {tag: "behind", latency: 120, status: TSInfo.ERS_Behind, time: "120 ms", color: Colors.yellow, tip: true},
            {tag: "unresponsive", latency: -1, status: TSInfo.ERS_Unresponsive, time: "Unreachable",
             color: Colors.red, tip: false},
            {tag: "no answer yet, up to date", latency: -1, status: TSInfo.ERS_OK, time: "Unreachable",
             color: Colors.green, tip: false},
        ]
    }

    function test_pickerRows(data) {
        build(undefined, [chain("One", "ONE", 137, [endpoint("https://one.example", data.latency, data.status)])])
        pick("Polygon")
        const list = openPicker()
        const row = rowOf(list, 0)
        compare(part("rpcLine", row).text, "https://one.example")
        compare(part("rpcPing", row).text, data.time)
        compare(part("statusIcon", row).color, data.color)
        mouseMove(row, 100, 10)
        const tip = part("behindTooltip", row)
        if (data.tip) {
            tryCompare(tip, "visible", true, 90000)
            compare(tip.context, "RPC blockheight not up to date.")
        } else {
            compare(tip.visible, false)
        }
    }

    // A pick puts the whole URL into the field, however it is shortened.
    function test_pickWholeUrl() {
        const longUrl = "https://a-very-long-endpoint-name-that-the-row-shows-shortened.example/v1/" + "k".repeat(60)
        build(undefined, [chain("One", "ONE", 137, [endpoint(longUrl, 30), endpoint("https://b.example", 40)])])
        pick("Polygon")
        part("rpcUrlField").showBadInput("bad")
        const list = openPicker()
        const row = rowOf(list, 0)
        tryCompare(part("rpcLine", row), "truncated", true, 90000)
        click(row, 300, 10)
        compare(value("rpcUrlField"), longUrl)
        compare(mark("rpcUrlField"), "")
        tryCompare(part("moreMenu", part("popupRPC")), "opened", false, 90000)
    }

    // Four probe answers 100 ms apart: one refresh, 200 ms after the last.
    function test_refreshDebounced() {
        build()
        pick("Polygon")
        refreshes.clear()
        refreshes.target = part("refreshDelay")
        const proxyRow = TSChainList.indexOf("chainId", 137)
        let last = 0
        for (let i = 0; i < 4; ++i) {
            if (i > 0)
                wait(100)
            const row = chainRows()[0]
            row.rpc = endpoints(3, "answer" + i)
            TSChainList.setRow(proxyRow, row)
            last = Date.now()
        }
        compare(part("rpcList").get(0).urlForRPC, "https://polygon0.example")
        refreshes.wait(90000)
        verify(Date.now() - last >= 180, "refreshed " + (Date.now() - last) + " ms after the last answer")
        compare(refreshes.count, 1)
        compare(part("rpcList").get(0).urlForRPC, "https://answer30.example")
        wait(250)
        compare(refreshes.count, 1)
    }

    // The picker belongs to EVM networks, and is idle without endpoints.
    function test_pickerShown_data() {
        return [
            {tag: "Tron", open: "Tron", shown: false},
            {tag: "Solana", open: "Solana", shown: false},
            {tag: "XRP", open: "XRP", shown: false},
            {tag: "adding", open: "", shown: true, enabled: false},
            {tag: "Polygon", open: "Polygon", shown: true, enabled: true},
        ]
    }

    function test_pickerShown(data) {
        build()
        if (data.open === "")
            pickAdding()
        else
            pick(data.open)
        const button = part("popupRPC")
        compare(button.visible, data.shown)
        compare(button.width, data.shown ? 25 : 0)
        if (!data.shown)
            return
        compare(button.enabled, data.enabled)
        compare(button.buttonBgColor, data.enabled ? Colors.menuMouseHover : Colors.disabled)
    }
}
