import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// A scene on the real back end (tests/README.md lists the fixture), the
// local node service scripted with three stake pools and two DReps of
// Cardano, the Ethereum explorer and the Solana node with an NFT each,
// and their pictures: the Cardano currency's pools and DReps are listed
// with their values, searched and sorted; the NFT screen shows both
// wallets' NFTs with their pictures from the local services.
Item {
    id: root
    width: 1400
    height: 900

    PopupHost { id: host }

    BigStakePoolList {
        id: pools
        width: 1400
        height: 900
        visible: false
    }

    DReps {
        id: reps
        width: 1400
        height: 900
        visible: false
    }

    BigNFTlist {
        id: nftScreen
        width: 1400
        height: 900
        visible: false
    }

    SignalSpy {
        id: queries
        signalName: "searchQuery"
    }

    HarnessCase {
        id: sceneCase
        name: "BrowseListsReal"
        when: windowShown

        // A 4 x 4 picture.
        readonly property string smallPng:
            "iVBORw0KGgoAAAANSUhEUgAAAAQAAAAECAIAAAAmkwkpAAAAEElEQVR42mM4YWMDRwzEcQAREhQBhrsuHAAAAABJRU5ErkJggg=="
        readonly property string ethAddress: "9d8A62f656a8d1615C1294fd71e9CFb3E4855A4F"
        readonly property string solAddress: "6x5SYnLroiN7WYq8NQYU9KHcH4YjpBbwpUfVu3EB7ieH"
        readonly property string contract: "2953399124f0cbb46d2cbacd8a89cf0599974963"
        readonly property string mint: "So1NftMint1111111111111111111111111111111111"

        function node(body) {
            return {json: {errorCode: null, responseBody: body, metadata: {providedBy: "scene"}}}
        }

        function route(method, path, reply, bodyContains) {
            const r = {method: method, path: path, replies: [reply]}
            if (bodyContains)
                r.bodyContains = bodyContains
            return r
        }

        function poolDetails(id, name, hash, fixedCost, margin, stake, saturation) {
            return {currency: "ADA", details: {name: name, description: name + " pool", ticker: name.toUpperCase(),
                    id: id, hash: hash, fixedCost: fixedCost, pledge: "1000000000", margin: margin,
                    retirement: {announced: 0, effectiveFrom: 0}, activeStake: stake, saturationLevel: saturation}}
        }

        function repDetails(id, name, amount, active) {
            return {id: id, hash: "ab".repeat(28), isScript: 0, active: active ? 1 : 0, deposit: 500000000,
                    amount: amount, paymentAddress: "", givenName: name, objectives: "", motivations: "",
                    qualifications: "", imageUrl: ""}
        }

        function routes() {
            return [
                route("POST", "/api-live/rates/StakePoolInfo", node([
                    poolDetails("pool1alpha", "alpha", "aa01", "340000000", 2500, "50000000000000", 95000),
                    poolDetails("pool1bravo", "Bravo", "bb02", "170500000", 1000, "20000000000000", 40000),
                    poolDetails("pool1empty", "charlie", "cc03", "340000000", 0, "0", 0)])),
                route("POST", "/api-live/rates/DrepInfo", node([{currency: "ADA", details: [
                    repDetails("drep1alice", "alice", 3000000, true),
                    repDetails("drep1bob", "Bob", 12500000, true),
                    repDetails("drep1carol", "carol", 2000000, false)]}])),
                // The Ethereum wallet's NFT from the explorer's transfers,
                // the Solana wallet's from its token accounts; then their
                // collections from the node service, and the pictures.
                route("GET", "/v2/api", {status: 200, json: {status: "1", message: "OK", result: [{
                    blockNumber: "50000000", timeStamp: "1700000000", hash: "0x" + "1".repeat(64), nonce: "1",
                    from: "0x" + "0".repeat(40), contractAddress: "0x" + contract, to: "0x" + ethAddress.toLowerCase(),
                    tokenID: "7", tokenName: "Cats", tokenSymbol: "CAT", gas: "90000", gasPrice: "30000000000",
                    gasUsed: "60000", confirmations: "300"}]}}),
                route("POST", "/", {json: {jsonrpc: "2.0", id: 1, result: {context: {slot: 1}, value: [{
                    pubkey: "acct1", account: {data: {parsed: {info: {mint: mint, owner: solAddress,
                                                                      tokenAmount: {amount: "1", decimals: 0}}}}}}]}}},
                      "getTokenAccountsByOwner"),
                // Solana's NFTs are filed under one collection without an
                // address; the mint is the token.
                route("POST", "/api-live/blockChain/token/tokenDetailsInfo", node([{
                    contract: "", name: "Suns", description: "Solana suns",
                    imageUrl: realScene.serviceUrl("/nft/suns.png"), projectUrl: "https://suns.test",
                    sourceInfo: "scene", items: [{id: mint, name: "Sun 1", description: "one",
                                                  imageUrl: realScene.serviceUrl("/nft/sun1.png"), sourceInfo: "scene"}]}]),
                      mint),
                route("POST", "/api-live/blockChain/token/tokenDetailsInfo", node([{
                    contract: "0x" + contract.toUpperCase(), name: "Cats", description: "A collection",
                    imageUrl: realScene.serviceUrl("/nft/cats.png"), projectUrl: "https://cats.test",
                    sourceInfo: "scene", items: [{id: "0007", name: "Cat 7", description: "seven",
                                                  imageUrl: realScene.serviceUrl("/nft/cat7.png"), sourceInfo: "scene"}]}])),
                route("GET", "/nft/cat7.png", picture()),
                route("GET", "/nft/sun1.png", picture())
            ]
        }

        function picture() {
            return {bodyBase64: smallPng, headers: {"Content-Type": "image/png"}}
        }

        function initTestCase() {
            compare(realScene.problem, "")
            verify(realScene.addRoutes(JSON.stringify(routes())))
            TSDevices.selectDevice(realScene.walletsDevice)
            Globals.selectedDevice = realScene.walletsDevice
            host.loadAll()
            Globals.switchView = function () {}
            tryVerify(function () { return TSCurrencies.indexOf("type", TSInfo.WT_cardano) >= 0 }, 90000)
            Globals.selectWallet(TSInfo.WT_cardano, true)
            tryVerify(function () {
                return Globals.selectedCurencyStakePoolData && Globals.selectedCurencyStakePoolData.rowCount() === 3
                       && Globals.selectedCurencydRepsData && Globals.selectedCurencydRepsData.rowCount() === 3
            }, 90000, "the pools and DReps listed")
        }

        function listed(proxy) {
            const out = []
            for (let i = 0; i < proxy.rowCount(); ++i)
                out.push(proxy.dataFromRow(i, "id"))
            return out
        }

        function rows(view) {
            const out = []
            for (let i = 0; i < view.count; ++i) {
                view.positionViewAtIndex(i, ListView.Contain)
                out.push(view.itemAtIndex(i))
            }
            return out
        }

        function search(screen, text) {
            queries.target = findChild(screen, "search")
            queries.clear()
            findChild(screen, "search").changeValueTo(text)
            tryCompare(queries, "count", 1, 90000)
        }

        function test_1_pools() {
            pools.visible = true
            const proxy = findChild(pools, "filteredStakePools")
            const view = findChild(pools, "stakePoolsView")
            // By saturation, highest first.
            compare(listed(proxy), ["pool1alpha", "pool1bravo", "pool1empty"])
            tryCompare(view, "count", 3, 90000)
            const first = rows(view)[0]
            compare(findChild(first, "nameText").text, "alpha")
            compare(findChild(first, "hashText").text, "aa01")
            compare(findChild(first, "fixedCostText").text, "340 ADA")
            compare(findChild(first, "marginText").text, "2.50 %")
            compare(findChild(first, "saturationText").text, "95.00 %")
            compare(findChild(first, "saturationBadge").visible, true)
            compare(String(findChild(first, "saturationBadge").color), String(Colors.yellow))
            compare(findChild(rows(view)[1], "fixedCostText").text, "170.5 ADA")
            // Hiding the empty pool, then a search.
            findChild(pools, "emptyPoolsCheckbox").checked = false
            compare(listed(proxy), ["pool1alpha", "pool1bravo"])
            search(pools, "BRAVO")
            compare(listed(proxy), ["pool1bravo"])
            search(pools, "")
            findChild(pools, "emptyPoolsCheckbox").checked = true
            // By name, ascending: upper case first.
            click(findChild(findChild(pools, "amountItem"), "titleArea"))
            compare(listed(proxy), ["pool1bravo", "pool1alpha", "pool1empty"])
            click(findChild(rows(view)[0], "rowArea"))
            const q = Globals.popups["stakePoolDetails"].callsOf("show")[0].args[0].query
            compare(q.id, "pool1bravo")
            compare(Number(q.fixedCost), 170500000)
            compare(Number(q.activeStake), 20000000000000)
            pools.visible = false
        }

        function test_3_nfts() {
            // The program's downloads trust the local services from here on.
            verify(realScene.takeInstallers())
            tryVerify(function () { return TSNFTs.rowCount() === 2 }, 90000, "the two NFTs")
            nftScreen.initDisplay(-1, "")
            nftScreen.visible = true
            const proxy = findChild(nftScreen, "nfts")
            compare(nftScreen.itemsFound, 2)
            const names = []
            for (let i = 0; i < proxy.rowCount(); ++i)
                names.push(proxy.dataFromRow(i, "itemName"))
            tryVerify(function () {
                const out = []
                for (let i = 0; i < proxy.rowCount(); ++i)
                    out.push(proxy.dataFromRow(i, "itemName"))
                return JSON.stringify(out.sort()) === JSON.stringify(["Cat 7", "Sun 1"])
            }, 90000, "the NFTs described: " + JSON.stringify(names))
            // Sorted by network: Solana's type number is the smaller.
            compare(proxy.dataFromRow(0, "walletType"), TSInfo.WT_solana)
            compare(proxy.dataFromRow(1, "walletType"), TSInfo.WT_ethereum)
            const grid = findChild(nftScreen, "dataView")
            tryVerify(function () {
                const tiles = []
                collect(grid, "nftItem", tiles)
                if (tiles.length !== 2)
                    return false
                return tiles.every(function (tile) {
                    const inner = findChild(findChild(tile, "img"), "inner")
                    return inner && inner.status === Image.Ready && /\/nft\/(cat7|sun1)\.png$/.test(String(inner.source))
                })
            }, 90000, "both pictures from the local services")
            // One network, then one wallet.
            nftScreen.initDisplay(TSInfo.WT_ethereum, "")
            compare(nftScreen.itemsFound, 1)
            compare(proxy.dataFromRow(0, "itemName"), "Cat 7")
            nftScreen.initDisplay(TSInfo.WT_solana, solAddress)
            compare(nftScreen.itemsFound, 1)
            compare(proxy.dataFromRow(0, "itemName"), "Sun 1")
            nftScreen.visible = false
        }

        function collect(item, name, out) {
            if (!item)
                return
            if (item.objectName === name)
                out.push(item)
            const kids = item.children || []
            for (let i = 0; i < kids.length; ++i)
                collect(kids[i], name, out)
        }

        function test_2_dReps() {
            reps.visible = true
            const proxy = findChild(reps, "filteredStakePools")
            const view = findChild(reps, "dRepsView")
            // The active ones by name, descending.
            compare(listed(proxy), ["drep1alice", "drep1bob"])
            tryCompare(view, "count", 2, 90000)
            compare(findChild(rows(view)[0], "nameText").text, "alice")
            compare(findChild(rows(view)[1], "powerText").text, "12.5 ADA")
            findChild(reps, "activeCheckbox").checked = false
            compare(listed(proxy), ["drep1carol", "drep1alice", "drep1bob"])
            click(findChild(findChild(reps, "fromItem"), "titleArea"))
            compare(listed(proxy), ["drep1carol", "drep1alice", "drep1bob"])
            search(reps, "0xBo")
            compare(listed(proxy), ["drep1bob"])
            reps.visible = false
        }
    }
}
