import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// A scene on the real back end: the header over the composition root's
// currency model once the wallets device is picked. Every currency the
// device has wallets of, and that the settings switch on, gets a tile,
// the ERC-20 token with its dot; a click on a tile selects that currency.
Item {
    id: root
    width: 1280
    height: 200

    Header {
        id: header
        color: Colors.sideMenuBG
    }

    HarnessCase {
        name: "HeaderReal"
        when: windowShown

        readonly property var tickers: ["BTC", "ETH", "ZRX", "ADA", "SOL", "XRP"]

        function typeOf(ticker) {
            const row = TSCurrencies.indexOf("shortName", ticker)
            return row < 0 ? undefined : TSCurrencies.dataFromRow(row, "type")
        }

        function tileOf(ticker) {
            const type = typeOf(ticker)
            return type === undefined ? null : findChild(header, "tile " + type)
        }

        function initTestCase() {
            compare(realScene.problem, "")
            verify(realScene.walletsDevice > 0)
            Globals.switchView = function () {}
            TSDevices.selectDevice(realScene.walletsDevice)
            tryVerify(function () {
                return tickers.every(function (t) { return tileOf(t) !== null })
            }, 90000, "a tile for each currency of the device")
        }

        function test_tiles_data() {
            return [
                {tag: "bitcoin", ticker: "BTC", token: false},
                {tag: "ethereum", ticker: "ETH", token: false},
                {tag: "erc-20 token", ticker: "ZRX", token: true},
                {tag: "cardano", ticker: "ADA", token: false},
                {tag: "solana", ticker: "SOL", token: false},
                {tag: "xrp", ticker: "XRP", token: false},
            ]
        }

        function test_tiles(data) {
            const tile = tileOf(data.ticker)
            verify(tile !== null)
            const row = TSCurrencies.indexOf("shortName", data.ticker)
            compare(tile.text, Globals.filterHTMLUserInput(TSCurrencies.dataFromRow(row, "name")))
            compare(tile.ticker, TSCurrencies.dataFromRow(row, "fontTicker"))
            compare(findChild(tile, "erc20Icon").visible, data.token)
            compare(tile.isToken, data.token)
        }

        // Six tiles and nothing beyond them: no drawer button.
        function test_onlyTheDevicesCurrencies() {
            const view = findChild(header, "cryptoIcons")
            tryCompare(view, "count", 6, 90000)
            tryCompare(findChild(header, "moreButton"), "visible", false, 90000)
            compare(view.width, 6 * 70)
        }

        function test_clickSelects() {
            const tile = tileOf("ADA")
            click(tile)
            compare(Globals.selectedWalletType, typeOf("ADA"))
            compare(Globals.selectedWalletTicker, "ADA")
            // Stamped by the currency model: now the first tile (the row
            // may make its tiles anew as they move).
            tryVerify(function () {
                const view = findChild(header, "cryptoIcons")
                const now = tileOf("ADA")
                return now !== null && now.mapToItem(header, 0, 0).x === view.mapToItem(header, 0, 0).x
            }, 90000, "the clicked tile first")
            tryCompare(findChild(tileOf("ADA"), "bottomSpacer"), "height", 2, 90000)
            click(tileOf("SOL"))
            compare(Globals.selectedWalletType, typeOf("SOL"))
        }
    }
}
