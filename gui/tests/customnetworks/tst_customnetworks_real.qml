import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The custom networks page on the real back end, with the local HTTPS
// services as the node service (the EVM chain list) and as the chain's RPC
// nodes and explorer: the page fetches the chain list, a chain chosen in
// the search fills the form and has its four endpoints probed and ranked
// (one up to date, one four blocks behind and still up to date, one five
// behind, one that never answers), a node of another chain is refused, the
// network is added and reads back in TSCustomNetworks and TSCurrencies, the
// same chain ID again is refused, and the predefined Ethereum network is
// given an RPC node of the user's and then reset to its defaults.
Item {
    id: top
    width: 1100
    height: 1000

    PopupHost {
        id: host
    }

    Item {
        id: holder
        width: 1000
        height: 900
    }

    Component {
        id: pageComponent
        TSCustomNetworksSettings {}
    }

    HarnessCase {
        id: testCase
        name: "CustomNetworksReal"
        when: windowShown

        readonly property string chainsPath: "/api-live/blockChain/crypto/evmChainList"
        readonly property int sceneChainId: 31337
        property var page: null

        function route(path, reply, bodyContains, method) {
            const entry = {method: method || "POST", path: path, replies: [reply]}
            if (bodyContains)
                entry.bodyContains = bodyContains
            return entry
        }

        function rpcAnswer(result, id) {
            return {json: {jsonrpc: "2.0", id: id === undefined ? 1 : id, result: result}}
        }

        // The endpoints' block numbers; a probe's id carries when it was
        // sent, which these answers put a little in the past.
        function blockAnswer(height) {
            return rpcAnswer(height, sceneChainId + "_" + (Date.now() - 40))
        }

        function sceneChain() {
            return {name: "Scene chain", shortName: "SCN", chainId: sceneChainId, decimals: 18, testnet: false,
                    status: 0,
                    rpc: [realScene.serviceUrl("/rpc/a"), realScene.serviceUrl("/rpc/b"),
                          realScene.serviceUrl("/rpc/c"), realScene.serviceUrl("/rpc/d")],
                    explorer: [{name: "Scene scan", url: realScene.serviceUrl("/scan/api")}]}
        }

        function initTestCase() {
            compare(realScene.problem, "")
            TSDevices.selectDevice(realScene.walletsDevice)
            // The application's own downloads (the endpoint probes) trust
            // the local services.
            verify(realScene.takeInstallers())
            host.loadAll()
            const routes = [
                route(chainsPath, {json: {errorCode: null, responseBody: [sceneChain()],
                                          metadata: {providedBy: "node-test"}}}),
                route("/rpc/a", rpcAnswer("0x7a69"), "eth_chainId"),
                route("/rpc/a", blockAnswer("0x64"), "eth_blockNumber"),
                route("/rpc/b", blockAnswer("0x60"), "eth_blockNumber"),
                route("/rpc/c", blockAnswer("0x5f"), "eth_blockNumber"),
                route("/rpc/other", rpcAnswer("0x1"), "eth_chainId"),
                route("/rpc/eth", rpcAnswer("0x1"), "eth_chainId"),
                route("/scan/api", {json: {status: "1", message: "OK",
                                           result: [{account: "0x0000000000000000000000000000000000000000",
                                                     balance: "0"}]}}, "", "GET")
            ]
            verify(realScene.addRoutes(JSON.stringify(routes)))
            tryVerify(function () { return TSCustomNetworks.indexOf("type", TSInfo.WT_ethereum) >= 0 }, 90000,
                      "the predefined Ethereum network")
            page = pageComponent.createObject(holder)
            verify(page)
        }

        function cleanupTestCase() {
            if (page)
                page.destroy()
        }

        function part(name, within) {
            const found = findChild(within || page, name)
            verify(found, "no " + name)
            return found
        }

        function value(name) { return part(name).value }

        function lastAlert() {
            const shows = Globals.popups["alert"].callsOf("show")
            return shows.length ? shows[shows.length - 1].args[0] : null
        }

        function closeAlert() {
            Globals.popups["alert"].hide()
        }

        function pick(name) {
            const box = part("currencyList")
            const proxy = part("filteredCurrencies")
            let row = -1
            tryVerify(function () {
                for (let i = 0; i < proxy.rowCount(); ++i) {
                    if (proxy.dataFromRow(i, "name") === name)
                        row = i
                }
                return row >= 0 && box.__positionOfRow(row) >= 0
            }, 90000, "no network " + name)
            box.activated(box.__positionOfRow(row))
        }

        function settled() {
            tryCompare(part("animatedDrawer"), "opacity", 1, 90000)
        }

        function save() {
            verify(!part("saveToken").btnDisabled)
            part("saveToken").clicked()
        }

        // The page found the list empty and fetched it.
        function test_1_chainListFetched() {
            tryVerify(function () { return TSChainList.rowCount() === 1 }, 90000, "the chain list")
            compare(TSChainList.dataFromRow(0, "name"), "Scene chain")
        }

        // A chain chosen in the search fills the form; its endpoints are
        // probed and ranked by what they answered.
        function test_2_chooseChainAndProbe() {
            tryVerify(function () { return TSChainList.rowCount() === 1 }, 90000, "the chain list")
            part("currencyList").activated(0)
            settled()
            click(part("popupEVM"))
            const list = part("evmList")
            tryCompare(list, "count", 1, 90000)
            let row = null
            tryVerify(function () { row = list.itemAtIndex(0); return row !== null && row.index === 0 }, 90000)
            click(row)
            compare(value("networkNameField"), "Scene chain")
            compare(value("chainID"), "31337")
            compare(value("symbolField"), "SCN")
            compare(value("decimalPlacesField"), "18")
            compare(value("explorerField"), realScene.serviceUrl("/scan/api"))
            compare(value("rpcUrlField"), "")
            const rpc = part("rpcList")
            tryVerify(function () {
                return rpc.count === 4 && rpc.get(2).status === TSInfo.ERS_Behind
                        && rpc.get(3).status === TSInfo.ERS_Unresponsive
            }, 90000, "the probes ranked the endpoints")
            const ranked = []
            for (let i = 0; i < rpc.count; ++i)
                ranked.push(rpc.get(i).urlForRPC.replace(realScene.serviceUrl(""), "") + " " + rpc.get(i).status)
            compare(ranked.slice(2), ["/rpc/c " + TSInfo.ERS_Behind, "/rpc/d " + TSInfo.ERS_Unresponsive])
            compare(ranked.slice(0, 2).sort(), ["/rpc/a " + TSInfo.ERS_OK, "/rpc/b " + TSInfo.ERS_OK])
            compare(rpc.get(3).latency, -1)
            verify(rpc.get(0).latency >= 0)
            // The picker shows them with their dots.
            const picker = part("evmRPCList")
            tryCompare(picker, "count", 4, 90000)
            let last = null
            tryVerify(function () { last = picker.itemAtIndex(3); return last !== null && last.index === 3 }, 90000)
            compare(part("statusIcon", last).color, Colors.red)
            compare(part("rpcPing", last).text, "Unreachable")
            part("popupRPC").closeMenu()
        }

        // A node of another chain is refused, with the chain it serves.
        function test_3_otherChainRefused() {
            part("rpcUrlField").value = realScene.serviceUrl("/rpc/other")
            save()
            tryVerify(function () { return !page.checking }, 90000)
            compare(part("chainID").badInputString, "Chain ID is invalid! RPC returned ID 1.")
            compare(TSCustomNetworks.indexOf("chainId", sceneChainId), -1)
        }

        // The right node: the network is added and reads back in both models.
        function test_4_added() {
            part("rpcUrlField").value = realScene.serviceUrl("/rpc/a")
            save()
            tryVerify(function () { return !page.checking }, 90000)
            compare(lastAlert().titleText, "SUCCESS")
            compare(lastAlert().bodyText, "Network successfully added.<br><br>")
            closeAlert()
            const row = TSCustomNetworks.indexOf("chainId", sceneChainId)
            verify(row >= 0)
            compare(TSCustomNetworks.dataFromRow(row, "name"), "Scene chain")
            compare(TSCustomNetworks.dataFromRow(row, "ticker"), "SCN")
            compare(TSCustomNetworks.dataFromRow(row, "rpcUrl"), realScene.serviceUrl("/rpc/a"))
            compare(TSCustomNetworks.dataFromRow(row, "explorerUrl"), realScene.serviceUrl("/scan/api"))
            compare(TSCustomNetworks.dataFromRow(row, "isInternal"), false)
            const type = TSCustomNetworks.dataFromRow(row, "type")
            tryVerify(function () { return TSCurrencies.indexOf("type", type) >= 0 }, 90000)
            const currency = TSCurrencies.indexOf("type", type)
            compare(TSCurrencies.dataFromRow(currency, "name"), "Scene chain")
            compare(TSCurrencies.dataFromRow(currency, "shortName"), "SCN")
            compare(page.readyToApply, false)
        }

        // The same chain ID again: refused under the chain ID field.
        function test_5_duplicateRefused() {
            part("currencyList").activated(0)
            settled()
            part("chainID").value = String(sceneChainId)
            part("networkNameField").value = "Scene again"
            part("rpcUrlField").value = realScene.serviceUrl("/rpc/a")
            part("symbolField").value = "SC2"
            part("explorerField").value = realScene.serviceUrl("/scan/api")
            save()
            tryVerify(function () { return !page.checking }, 90000)
            compare(part("chainID").badInputString, "Network with this chain ID already exists!")
            compare(part("saveToken").btnDisabled, true)
            compare(TSCustomNetworks.allIndexesOf("chainId", sceneChainId).length, 1)
            part("cancelButton").clicked()
        }

        // Ethereum takes a node of the user's, shows as changed, and goes
        // back to its defaults.
        function test_6_predefinedCustomisedAndReset() {
            pick("Ethereum")
            compare(part("editingNote").text, "Editing \u2068Ethereum (predefined)\u2069")
            settled()
            part("rpcUrlField").value = realScene.serviceUrl("/rpc/eth")
            save()
            tryVerify(function () { return !page.checking }, 90000)
            compare(lastAlert().titleText, "SUCCESS")
            verify(lastAlert().bodyText.indexOf("Network successfully updated.<br><br>") === 0, lastAlert().bodyText)
            closeAlert()
            const row = TSCustomNetworks.indexOf("type", TSInfo.WT_ethereum)
            compare(TSCustomNetworks.dataFromRow(row, "rpcUrl"), realScene.serviceUrl("/rpc/eth"))
            verify(TSCustomNetworks.isCustomizedNetwork(TSInfo.WT_ethereum))

            pick("Ethereum")
            compare(part("editingNote").text, "Editing \u2068Ethereum (modified)\u2069")
            compare(part("removeCustomNetwork").btnText, "Reset to defaults")
            part("removeCustomNetwork").clicked()
            compare(lastAlert().titleText, "SUCCESS")
            compare(lastAlert().bodyText, "Network settings successfully reset.<br><br>")
            closeAlert()
            compare(TSCustomNetworks.dataFromRow(row, "rpcUrl"), "")
            verify(!TSCustomNetworks.isCustomizedNetwork(TSInfo.WT_ethereum))
            pick("Ethereum")
            compare(part("editingNote").text, "Editing \u2068Ethereum (predefined)\u2069")
        }
    }
}
