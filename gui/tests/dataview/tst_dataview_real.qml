import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// A scene on the real back end (tests/README.md lists the fixture): the
// data view over proxies of the real currency and wallet models shows the
// portfolio's six currencies with their fiat values and the Bitcoin wallet
// as a tile; "receive" hands on the wallet's real addresses sorted by type;
// NFT pictures from the local services load, and one too large to be a
// picture ends as the placeholder.
DataViewCase {
    id: sceneCase
    name: "DataViewReal"

    // A 4 x 4 picture, padded with zero bytes after its end to whole base64
    // groups, so that more zero bytes can follow it.
    readonly property string smallPng:
        "iVBORw0KGgoAAAANSUhEUgAAAAQAAAAECAIAAAAmkwkpAAAAEElEQVR42mM4YWMDRwzEcQAREhQBhrsuHAAAAABJRU5ErkJgggAA"

    Component {
        id: currencyProxy
        TSSortMultiFilterProxyModel {
            sourceModel: TSCurrencies
            dynamicSortFilter: true
            updatesDisabled: false
            multiFilter: ({"isEnabled": true})
        }
    }

    Component {
        id: walletProxy
        TSSortMultiFilterProxyModel {
            sourceModel: TSWallets
            dynamicSortFilter: true
            updatesDisabled: false
            multiFilter: ({"walletType": TSInfo.WT_bitCoin})
        }
    }

    Component {
        id: tileComponent
        NFTItem {}
    }

    function initTestCase() {
        compare(realScene.problem, "")
        TSDevices.selectDevice(realScene.walletsDevice)
        Globals.selectedDevice = realScene.walletsDevice
        popups.loadAll()
        // Downloads of the program trust the local services from here on
        // (the pictures of the last test come from them).
        verify(realScene.takeInstallers())
        tryVerify(function () { return TSFiatCurrencies.indexOf("shortName", "USD") >= 0 }, 90000, "the fiat listed")
        // The fiat a new settings store chose, as AppSettings takes it.
        const fiatRow = TSFiatCurrencies.indexOf("shortName", "USD")
        TSFiatCurrencies.selectFiat(TSFiatCurrencies.dataFromRow(fiatRow, "type"))
        AppSettings.selectedFiatMultiplier = TSFiatCurrencies.dataFromRow(fiatRow, "multiplier")
        Globals.switchView = function (view, query) {}
    }

    function test_1_portfolio() {
        const proxy = proxyFor(currencyProxy)
        make(proxy, TSDataView.DisplayWindowType.TSListView, TSDataView.UseDelegateType.PortfolioListView,
             {tableHeaders: portfolioHeaders, height: 500})
        // The fiat's digits: the locale decides the separators and the sign.
        const expected = {"Bitcoin": "9000000", "Ethereum": "750000", "Cardano": "494", "Solana": "52500", "Ripple": "50000"}
        tryVerify(function () {
            const rows = delegates().filter(function (d) { return !!d })
            for (const name in expected) {
                const row = rows.find(function (r) { return r.currencyName === name })
                if (!row || row.amountFiat.replace(/[^0-9]/g, "") !== expected[name])
                    return false
            }
            return rows.some(function (r) { return r.ticker === "ZRX" && r.amountFiat.replace(/[^0-9]/g, "") === "2100" })
        }, 90000, "the six currencies with their fiat values")
        
        const bitcoin = delegates().find(function (r) { return r && r.currencyName === "Bitcoin" })
        compare(bitcoin.currencyType, TSInfo.WT_bitCoin)
        compare(bitcoin.totalAmount, "1.5 BTC")
        const token = delegates().find(function (r) { return r && r.ticker === "ZRX" })
        compare(token.network, Globals.parentNetwork(token.currencyType))
        proxy.destroy()
    }

    function proxyFor(component) {
        return component.createObject(sceneCase)
    }

    function test_2_walletTile() {
        tryVerify(function () { return TSCurrencies.indexOf("type", TSInfo.WT_bitCoin) >= 0 }, 90000)
        Globals.selectWallet(TSInfo.WT_bitCoin, true)
        const proxy = proxyFor(walletProxy)
        tryVerify(function () { return proxy.rowCount() > 0 }, 90000, "the Bitcoin wallet listed")
        make(proxy, TSDataView.DisplayWindowType.TSIconView, TSDataView.UseDelegateType.WalletsView,
             {elementWidth: 265, elementHight: 145})
        tryVerify(function () { return delegates()[0] }, 90000)
        const tile = delegates()[0]
        tryCompare(tile, "walletDescription", "Savings", 90000)
        tryVerify(function () { return tile.amount && tile.amount.string === "1.5" }, 90000, "the balance came")
        compare(tile.publicAddress, "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH")
        tile.walletClicked("receive")
        const config = shownConfigs("receive")[0]
        const row = TSWallets.findAddress(TSInfo.WT_bitCoin, "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH")
        const real = TSWallets.dataFromRow(row, "allAddressesRole")
        verify(real.length > 0)
        const sorted = []
        for (let i = 0; i < real.length; ++i)
            sorted.push({address: real[i].address, type: real[i].type})
        sorted.sort(function (a, b) { return a.type - b.type })
        compare(config.query.allAddresses, sorted)
        for (let i = 1; i < sorted.length; ++i)
            verify(config.query.allAddresses[i - 1].type <= config.query.allAddresses[i].type)
        compare(config.query.originalAddress, tile.displayName)
        proxy.destroy()
    }

    function route(path, reply) {
        return {method: "GET", path: path, replies: [reply]}
    }

    // A picture that would load whole (a valid picture followed by zero
    // bytes) is cut off past the download bound, whether its length is
    // announced or it comes in chunks; a small one loads.
    function test_3_oversizedPicture_data() {
        return [
            {tag: "small", path: "/nft/small.png", padding: 0, chunk: 0, loads: true},
            {tag: "announced length", path: "/nft/large.png", padding: 9 * 1024 * 1024, chunk: 0, loads: false},
            {tag: "chunked", path: "/nft/chunked.png", padding: 9 * 1024 * 1024, chunk: 262144, loads: false}
        ]
    }

    function test_3_oversizedPicture(data) {
        const reply = {bodyBase64: smallPng + "AAAA".repeat(data.padding / 3 | 0),
                       headers: {"Content-Type": "image/png"}}
        if (data.chunk > 0)
            reply.chunkBytes = data.chunk
        verify(realScene.addRoutes(JSON.stringify([route(data.path, reply)])))
        const url = realScene.serviceUrl(data.path)
        const tile = createTemporaryObject(tileComponent, sceneCase, {icon: url, nftName: "Big", nftID: "1"})
        const inner = findChild(findChild(tile, "img"), "inner")
        if (data.loads) {
            tryCompare(inner, "status", Image.Ready, 90000)
            compare(inner.source, url)
        } else {
            // The cut download is what the picture element reports.
            ignoreWarning(new RegExp("Operation canceled"))
            tryVerify(function () { return inner.source.toString() === "qrc:/Common/Images/Pelko2.png" }, 90000,
                      "the placeholder (status " + inner.status + ")")
        }
    }
}
