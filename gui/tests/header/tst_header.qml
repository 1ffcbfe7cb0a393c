import QtQuick
import QtTest
import com.quennic.tessaro 1.0
import harness

// The header over currency rows of the harness's model, through the real
// sorting and limiting proxies: how many tiles the width holds, when the
// drawer button shows, the order by last use, which currencies get a tile,
// the token dot, names with markup, the logo.
Item {
    id: root
    width: 1400
    height: 300

    Item {
        id: host
        width: 1280
        height: 200
    }

    Component {
        id: headerComponent
        Header {
            property int homeCount: 0
            color: Colors.sideMenuBG
            onHomeClicked: ++homeCount
        }
    }

    Component {
        id: plainComponent
        MonteMedium {
            pixelSize: 12
            textFormat: Text.PlainText
        }
    }

    // One whole coin: the amount Globals.selectWallet takes from a row.
    TSValue {
        id: coin
        stringMultiplied: "100000000"
    }

    HarnessCase {
        name: "Header"
        when: windowShown

        readonly property var base: new Date(2026, 0, 1, 12, 0, 0)

        // Currency rows, used and enabled, the first the latest used; each
        // a minute older than the one before it. `changes` maps a row index
        // to the values that differ.
        function rows(count, changes) {
            const out = []
            for (let i = 0; i < count; ++i) {
                const row = {type: 100 + i, name: "Coin " + i, shortName: "C" + i, customType: TSInfo.CCT_None,
                             parentType: 100 + i, fontTicker: "btc",
                             lastUsed: new Date(base.getTime() - i * 60000), used: true, isEnabled: true,
                             multiplier: coin.number}
                const change = (changes || {})[i] || {}
                for (const key in change)
                    row[key] = change[key]
                out.push(row)
            }
            return out
        }

        // The rows arrive as on the device: the currency list first, then
        // `used` as the wallets come in, so the proxies insert rows.
        function make(rowList, width) {
            host.width = width || 1280
            TSCurrencies.setRows(rowList.map(function (row) {
                const copy = Object.assign({}, row)
                copy.used = false
                return copy
            }))
            const header = createTemporaryObject(headerComponent, host)
            for (let i = 0; i < rowList.length; ++i) {
                if (rowList[i].used)
                    TSCurrencies.setRow(i, rowList[i])
            }
            return header
        }

        function list(header) { return findChild(header, "cryptoIcons") }
        function drawerButton(header) { return findChild(header, "moreButton") }

        // The tiles from left to right, as their wallet types.
        function tileTypes(header) {
            const view = list(header)
            const tiles = []
            for (let i = 0; i < view.count; ++i) {
                const tile = view.itemAtIndex(i)
                if (tile)
                    tiles.push(tile)
            }
            tiles.sort(function (a, b) { return a.x - b.x })
            return tiles.map(function (t) { return t.itemWalletType })
        }

        // Waits until the row has drawn its tiles.
        function tilesShown(header, count) {
            tryVerify(function () { return tileTypes(header).length === count }, 90000,
                      count + " tiles drawn: " + JSON.stringify(tileTypes(header)))
        }

        function tileOf(header, type) {
            return findChild(list(header), "tile " + type)
        }

        function initTestCase() {
            Globals.switchView = function () {}
        }

        function cleanup() {
            Globals.pixelScaleFactor = 1
            Globals.selectedWalletType = -1
            Colors.invertedLogo = false
            host.width = 1280
        }

        function test_maxCount_data() {
            return [
                {tag: "1280 wide: 14.8 tiles, 10", width: 1280, scale: 1, maxCount: 10},
                {tag: "1000 wide: 10.8 tiles, 6", width: 1000, scale: 1, maxCount: 6},
                {tag: "524 wide: one tile, 0", width: 524, scale: 1, maxCount: 0},
                {tag: "523 wide: none, -1", width: 523, scale: 1, maxCount: -1},
                // (1280 - 62.5 - 174 - 25) / 87.5 = 11.64.
                {tag: "1280 wide at 1.25", width: 1280, scale: 1.25, maxCount: 7},
            ]
        }

        function test_maxCount(data) {
            Globals.pixelScaleFactor = data.scale
            const header = make(rows(14), data.width)
            compare(findChild(header, "logoText").width, 174)
            compare(header.maxCount, data.maxCount)
            compare(drawerButton(header).startPos, data.maxCount + 1)
            const shown = Math.max(0, Math.min(14, data.maxCount + 1))
            tryCompare(list(header), "count", shown, 90000)
            tilesShown(header, shown)
            tryCompare(list(header), "width", shown * 70 * data.scale, 90000)
            // The rest is the drawer's: always some of the fourteen here.
            verify(drawerButton(header).visible)
        }

        // The width is live: a narrower window holds fewer tiles.
        function test_maxCountFollowsTheWidth() {
            const header = make(rows(14), 1280)
            compare(header.maxCount, 10)
            host.width = 1000
            compare(header.maxCount, 6)
            tryCompare(list(header), "count", 7, 90000)
            tilesShown(header, 7)
            compare(tileTypes(header), [100, 101, 102, 103, 104, 105, 106])
        }

        // At 1000 wide the row holds seven tiles (maxCount 6).
        function test_drawerButton_data() {
            return [
                {tag: "7 rows: all in the row, no button", count: 7, button: false},
                {tag: "8 rows: the button, the row moved 50 left", count: 8, button: true},
                {tag: "no rows", count: 0, button: false},
            ]
        }

        function test_drawerButton(data) {
            const header = make(rows(data.count), 1000)
            const view = list(header)
            tryCompare(view, "count", Math.min(data.count, 7), 90000)
            tryCompare(drawerButton(header), "visible", data.button, 90000)
            const right = view.mapToItem(header, view.width, 0).x
            compare(right, data.button ? header.width - 50 : header.width)
            compare(drawerButton(header).width, 50)
            compare(drawerButton(header).mapToItem(header, drawerButton(header).width, 0).x, header.width)
        }

        // A row more or less in the list, and a width that changes how many
        // tiles show, turn the button on and off.
        function test_drawerButtonFollows() {
            const header = make(rows(7), 1000)
            const button = drawerButton(header)
            tryCompare(list(header), "count", 7, 90000)
            tilesShown(header, 7)
            verify(!button.visible)
            TSCurrencies.insertRow(7, rows(8)[7])
            tryCompare(button, "visible", true, 90000)
            compare(list(header).mapToItem(header, list(header).width, 0).x, header.width - 50)
            // The new row stops being used: out of the list again.
            const gone = rows(8)[7]
            gone.used = false
            TSCurrencies.setRow(7, gone)
            tryCompare(button, "visible", false, 90000)
            TSCurrencies.setRow(7, rows(8)[7])
            tryCompare(button, "visible", true, 90000)
            host.width = 1280
            tryCompare(list(header), "count", 8, 90000)
            tilesShown(header, 8)
            tryCompare(button, "visible", false, 90000)
            host.width = 1000
            tryCompare(button, "visible", true, 90000)
        }

        // The clicked tile goes first; the others keep their order. The
        // row's stamp comes from the currency model, as the real one sets it.
        function test_selectThird() {
            const header = make(rows(5), 1280)
            tryCompare(list(header), "count", 5, 90000)
            tilesShown(header, 5)
            compare(tileTypes(header), [100, 101, 102, 103, 104])
            click(tileOf(header, 102))
            compare(Globals.selectedWalletType, 102)
            compare(TSCurrencies.callsOf("selectCurrency").slice(-1), [[102]])
            tryVerify(function () { return JSON.stringify(tileTypes(header)) === "[102,100,101,103,104]" },
                      90000, "the picked tile first: " + JSON.stringify(tileTypes(header)))
            tryCompare(findChild(tileOf(header, 102), "bottomSpacer"), "height", 2, 90000)
            compare(findChild(tileOf(header, 100), "bottomSpacer").height, 0)
            const first = tileOf(header, 102)
            compare(first.mapToItem(header, 0, 0).x, list(header).mapToItem(header, 0, 0).x)
        }

        // A currency picked from beyond the row enters it at the left end;
        // the row's last tile passes to the drawer.
        function test_selectFromBeyondTheRow() {
            const header = make(rows(8), 1000)
            tryCompare(list(header), "count", 7, 90000)
            tilesShown(header, 7)
            compare(tileTypes(header).indexOf(107), -1)
            Globals.selectWallet(107)
            tryVerify(function () { return tileTypes(header)[0] === 107 }, 90000)
            compare(tileTypes(header), [107, 100, 101, 102, 103, 104, 105])
            verify(drawerButton(header).visible)
        }

        function test_equalLastUsedKeepTheModelsOrder() {
            const same = new Date(base.getTime() - 3600000)
            const header = make(rows(5, {0: {lastUsed: same}, 1: {lastUsed: same}, 3: {lastUsed: same},
                                         4: {lastUsed: same}}), 1280)
            tryCompare(list(header), "count", 5, 90000)
            tilesShown(header, 5)
            compare(tileTypes(header), [102, 100, 101, 103, 104])
        }

        function test_whoGetsATile_data() {
            return [
                {tag: "used and enabled", used: true, enabled: true, tile: true},
                {tag: "switched off in the settings", used: true, enabled: false, tile: false},
                {tag: "switched on, no wallet", used: false, enabled: true, tile: false},
                {tag: "neither", used: false, enabled: false, tile: false},
            ]
        }

        function test_whoGetsATile(data) {
            const header = make(rows(4, {2: {used: data.used, isEnabled: data.enabled}}), 1280)
            tryCompare(list(header), "count", data.tile ? 4 : 3, 90000)
            tilesShown(header, data.tile ? 4 : 3)
            compare(tileTypes(header).indexOf(102) >= 0, data.tile)
        }

        function test_tokenDot_data() {
            return [
                {tag: "token", type: 0x23000001, parentType: 100, customType: TSInfo.CCT_Erc20, dot: true},
                {tag: "chain's own coin", type: 100, parentType: 100, customType: TSInfo.CCT_None, dot: false},
                {tag: "other chain, no token standard", type: 0x23000001, parentType: 100,
                 customType: TSInfo.CCT_None, dot: false},
                {tag: "token standard on its own chain", type: 100, parentType: 100,
                 customType: TSInfo.CCT_Erc20, dot: false},
            ]
        }

        function test_tokenDot(data) {
            const header = make(rows(1, {0: {type: data.type, parentType: data.parentType,
                                             customType: data.customType, fontTicker: "eth_token"}}), 1280)
            tryCompare(list(header), "count", 1, 90000)
            tilesShown(header, 1)
            const tile = tileOf(header, data.type)
            compare(findChild(tile, "erc20Icon").visible, data.dot)
            compare(tile.isToken, data.dot)
            compare(tile.ticker, "eth_token")
            compare(tile.iconNumber, data.type)
            compare(tile.customToken, data.customType)
        }

        function test_hostileName() {
            TestSupport.clearNetworkRequests()
            const name = "<b>x</b><img src=http://127.0.0.1:9/header.png>"
            const header = make(rows(2, {1: {name: name}}), 1280)
            tryCompare(list(header), "count", 2, 90000)
            tilesShown(header, 2)
            const tile = tileOf(header, 101)
            compare(tile.text, "&lt;b&gt;x&lt;/b&gt;&lt;img src=http://127.0.0.1:9/header.png&gt;")
            const shown = findChild(tile, "nameOfCurrency")
            const plain = createTemporaryObject(plainComponent, root, {text: name})
            // A pixel or two apart, as the wrapping label measures words;
            // markup taken as such would take away most of the width.
            verify(Math.abs(shown.implicitWidth - plain.implicitWidth) < 3,
                   shown.implicitWidth + " drawn for " + plain.implicitWidth)
            wait(50)
            compare(TestSupport.networkRequests(), [])
        }

        function test_logo_data() {
            return [
                {tag: "dark themes", inverted: false, source: "qrc:/Common/Images/logoVazi.png"},
                {tag: "light theme", inverted: true, source: "qrc:/Common/Images/logoVazi_inverted.png"},
            ]
        }

        function test_logo(data) {
            Colors.invertedLogo = data.inverted
            const header = make(rows(3), 1280)
            const logo = findChild(header, "logoText")
            compare(String(logo.source), data.source)
            tryCompare(logo, "status", Image.Ready, 90000)
            compare(logo.width, 174)
            compare(logo.height, 22)
            compare(logo.x, 20)
            // Centred to the whole pixel.
            fuzzyCompare(logo.y, (83 - 22) / 2, 0.51)
            compare(header.height, 83)
            compare(header.width, host.width)
        }

        // Home, once per click, and nothing else moves.
        function test_logoClick() {
            const header = make(rows(3), 1280)
            tryCompare(list(header), "count", 3, 90000)
            tilesShown(header, 3)
            const before = JSON.stringify(tileTypes(header))
            click(findChild(header, "logoText"))
            compare(header.homeCount, 1)
            click(findChild(header, "logoText"))
            compare(header.homeCount, 2)
            compare(JSON.stringify(tileTypes(header)), before)
            compare(Globals.selectedWalletType, -1)
            compare(header.maxCount, 10)
        }
    }
}
