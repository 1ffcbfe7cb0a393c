import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// What the custom networks tables share: the page on the doubles over a
// known set of networks (predefined EVM, Tron, Solana and XRP rows, one
// changed by the user, user networks, one stored with 0 decimal places, one
// without a name) and a chain list in scrambled order, the registry's
// popups as stand-ins, and the steps a user takes: pick an entry of the
// selector, type, open the search and the picker.
HarnessCase {
    id: networksCase
    when: windowShown
    visible: true
    width: 1100
    height: 1000

    property var page: null
    property var popups: popupHost
    property alias stage: holder

    readonly property int myChain: 0x1020001
    readonly property int zeroChain: 0x1020002
    readonly property int unnamedChain: 0x1020003

    PopupHost {
        id: popupHost
    }

    Item {
        id: holder
        objectName: "holder"
        width: 1000
        height: 900
    }

    Component {
        id: pageComponent
        TSCustomNetworksSettings {}
    }

    function network(type, name, ticker, chainId, extra) {
        const row = {type: type, baseType: type, name: name, ticker: ticker, chainId: chainId, decimalPlaces: 18,
                     rpcUrl: "", explorerUrl: "", explorerApiKey: "", isInternal: true, isCustomized: false}
        for (const key in extra || {})
            row[key] = extra[key]
        return row
    }

    function networkRows() {
        return [
            network(TSInfo.WT_ethereum, "Ethereum", "ETH", 1),
            network(TSInfo.WT_polygon, "Polygon", "POL", 137,
                    {rpcUrl: "https://polygon.example/rpc", isCustomized: true}),
            network(TSInfo.WT_tron, "Tron", "TRX", 0, {decimalPlaces: 6}),
            network(TSInfo.WT_solana, "Solana", "SOL", 0, {decimalPlaces: 9}),
            network(TSInfo.WT_ripple, "XRP", "XRP", 0, {decimalPlaces: 6}),
            network(myChain, "My chain", "MYC", 31337,
                    {baseType: TSInfo.WT_ethereum, isInternal: false, rpcUrl: "https://my.example/rpc",
                     explorerUrl: "https://scan.my.example/api", explorerApiKey: "MYKEY"}),
            network(zeroChain, "Zero chain", "ZER", 4242,
                    {baseType: TSInfo.WT_ethereum, isInternal: false, rpcUrl: "https://zero.example/rpc",
                     decimalPlaces: 0}),
            network(unnamedChain, "", "NON", 777, {baseType: TSInfo.WT_ethereum, isInternal: false})
        ]
    }

    function endpoint(url, latency, status, height) {
        return {url: url, latency: latency, blockHeight: height === undefined ? 100 : height,
                status: status === undefined ? TSInfo.ERS_OK : status}
    }

    function chain(name, symbol, chainId, rpc, extra) {
        const row = {name: name, shortName: symbol, chainId: chainId, chainIdString: String(chainId), decimals: 18,
                     testnet: false, status: TSInfo.ECS_Active, rpc: rpc || [],
                     explorer: [{name: symbol + "scan", url: "https://" + symbol.toLowerCase() + "scan.example"}]}
        for (const key in extra || {})
            row[key] = extra[key]
        return row
    }

    function endpoints(count, prefix) {
        const list = []
        for (let i = 0; i < count; ++i)
            list.push(endpoint("https://" + (prefix || "rpc") + i + ".example", 20 + i))
        return list
    }

    // Not in the order of their chain IDs, and one test network.
    function chainRows() {
        return [
            chain("Polygon Mainnet", "POL", 137, endpoints(3, "polygon")),
            chain("OP Mainnet", "ETH", 10, [endpoint("https://mainnet.optimism.example", 40)]),
            chain("BNB Smart Chain", "BNB", 56, []),
            chain("Ethereum Mainnet", "ETH", 1, endpoints(2, "eth")),
            chain("Sepolia", "SEP", 11155111, [endpoint("https://rpc.sepolia.example", 50)], {testnet: true})
        ]
    }

    // A page on `networks` and `chains` (the defaults above unless given),
    // past its first reset. One page serves the tests of a file, brought
    // back to its start as a user leaving and coming back finds it, which
    // spares a second of building under the sanitizers per test; `fresh`
    // builds a new one, for what a page does when it is made.
    function build(networks, chains, fresh) {
        // Closed before the lists change under them: a list that is still
        // making its rows warns when its model is replaced.
        if (page) {
            part("popupEVM").closeMenu()
            part("popupRPC").closeMenu()
        }
        TSCustomNetworks.setRows(networks === undefined ? networkRows() : networks)
        TSChainList.setRows(chains === undefined ? chainRows() : chains)
        TSChainList.refreshing = false
        TSCustomNetworks.answers = {}
        TSCustomNetworks.clearCalls()
        TSChainList.clearCalls()
        if (page && !fresh) {
            part("testNetCheckBox").checked = false
            part("srch").value = ""
            part("sortedEVMs").multiFilter = ({})
            part("rpcList").clear()
            page.visible = true
            page.resetAll()
            part("sv").ScrollBar.vertical.position = 0
            TSChainList.clearCalls()
            return page
        }
        if (page) {
            // The old page goes at the next turn of the event loop; its
            // hand-over must not take a network meant for the new one first.
            const timers = part("startEditing").data
            for (let i = 0; i < timers.length; ++i) {
                if (typeof timers[i].stop === "function")
                    timers[i].stop()
            }
            page.destroy()
        }
        page = pageComponent.createObject(holder)
        verify(page, "no page")
        return page
    }

    function initTestCase() {
        popupHost.loadAll()
    }

    function init() {
        Globals.popupQueue = []
        Globals.currentPopup = null
        Globals.popupActive = false
        Globals.editNetwork = -1
        AppSettings.settingsNeverShowAgainConfirmPopups = []
        for (const id of ["confirm", "alert"])
            Globals.popups[id].calls = []
    }

    function cleanup() {
        Globals.editNetwork = -1
        holder.height = 900
    }

    function cleanupTestCase() {
        if (page)
            page.destroy()
        page = null
    }

    function part(name, within) {
        const found = findChild(within || page, name)
        verify(found, "no " + name)
        return found
    }

    function field(name) { return part(name) }
    function value(name) { return part(name).value }

    // The selector's entry of the network named `name`, as the user picks
    // it: by its place in the box's list.
    function pick(name) {
        const box = part("currencyList")
        const proxy = part("filteredCurrencies")
        let row = -1
        for (let i = 0; i < proxy.rowCount(); ++i) {
            if (proxy.dataFromRow(i, "name") === name)
                row = i
        }
        verify(row >= 0, "no network " + name)
        const position = box.__positionOfRow(row)
        verify(position >= 0, name + " is not listed")
        box.activated(position)
    }

    function pickAdding() {
        part("currencyList").activated(0)
    }

    // Typed into a field as the user types.
    function type(name, text) {
        const input = part("searchField", part(name))
        input.forceActiveFocus()
        for (let i = 0; i < text.length; ++i)
            keyClick(text[i])
    }

    function lastShow(id) {
        const shows = Globals.popups[id].callsOf("show")
        return shows.length ? shows[shows.length - 1].args[0] : null
    }

    function shows(id) {
        return Globals.popups[id].callsOf("show").length
    }

    function calls(name) {
        return TSCustomNetworks.callsOf(name)
    }

    // What the model is asked to check, and its answer as the model gives it.
    function lastCheck() {
        const checks = calls("checkNetworkInfo")
        verify(checks.length > 0, "no check")
        return checks[checks.length - 1]
    }

    function answer(err, chainId) {
        const check = lastCheck()
        TSCustomNetworks.networkInfoChecked(err, check[2], check[3], check[4],
                                            chainId === undefined ? check[1] : chainId)
    }

    function save() {
        const button = part("saveToken")
        verify(!button.btnDisabled, "Save is disabled")
        button.clicked()
    }

    // Fills the form of a new network by hand.
    function fillNew(values) {
        pickAdding()
        const all = {chainID: "31338", networkNameField: "New chain", rpcUrlField: "https://new.example/rpc",
                     symbolField: "NEW", decimalPlacesField: "18", explorerField: "https://scan.new.example/api",
                     apiKeyField: "NEWKEY"}
        for (const key in values || {})
            all[key] = values[key]
        for (const key in all)
            part(key).value = all[key]
    }

    function mark(name) {
        const item = part(name)
        return item.badInput ? item.badInputString : ""
    }

    function drawerSettled() {
        const drawer = part("animatedDrawer")
        tryCompare(drawer, "opacity", 1, 90000)
        tryVerify(function () { return drawer.height === part("col1").height + 10 }, 90000)
    }
}
