import QtQuick
import QtQuick.Window
import QtTest
import com.quennic.tessaro 1.0
import harness
import "../walletitems"

// A gallery of the wallet tile and the wallet row on the dark theme: the
// tile of a secure Bitcoin wallet, of a Cardano wallet with its staking,
// DRep and reward icons, of a token wallet and of a wallet of a removed
// currency; then three Bitcoin rows (secure, not secure, hidden) under the
// wallets screen's header. With TS_SHOT_DIR set the pictures are kept.
Item {
    id: top
    width: 200
    height: 100

    Window {
        id: window
        width: 1340
        height: 420
        visible: true
        color: "#1b1e2b"

        WalletItemHost {
            id: tileHost
            x: 30
            y: 60
        }

        Row {
            id: header
            x: 20
            y: 20
            spacing: 10
            visible: false
            Repeater {
                model: rowHosts.count > 0 ? rowA.tableHeaders : null
                MonteText {
                    width: model.tableSize
                    text: model.translation
                    pixelSize: 12
                    color: Colors.walletNameText
                    horizontalAlignment: model.cellAlign === "right" ? Text.AlignRight : Text.AlignLeft
                }
            }
        }

        Column {
            id: rowHosts
            readonly property int count: 3
            x: 20
            y: 55
            spacing: 5
            visible: false
            WalletItemHost { id: rowA; asRow: true }
            WalletItemHost { id: rowB; asRow: true }
            WalletItemHost { id: rowC; asRow: true }
        }
    }

    // The smallest window a laptop gives, its content scaled as the main
    // window scales it.
    Window {
        id: small
        width: 1366
        height: 768
        visible: false
        color: "#1b1e2b"

        WindowScaler {
            id: smallScaler
            ratio: Math.min(1, small.height / 900, small.width / 1920)

            WalletItemHost {
                id: smallTile
                x: 30
                y: 60
            }
        }
    }

    Component {
        id: valueComponent
        TSValue {}
    }

    GalleryCase {
        id: gallery
        name: "WalletItemsGallery"

        readonly property int ercToken: 0x23000001
        readonly property string btcAddress: "1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH"

        function amount(text) {
            return valueComponent.createObject(gallery, {stringMultiplied: text}).number
        }

        function placeOf(item) {
            const p = item.mapToItem(window.contentItem, 0, 0)
            return {x: p.x, y: p.y, right: p.x + item.width, bottom: p.y + item.height}
        }

        function wallet(type, address, name, available, extra) {
            const row = {walletType: type, publicAddress: address, displayName: address, userData: name,
                         hidden: false, secure: true, availableAmount: amount(available),
                         fullAmount: amount(available), fullFiat: amount("0"),
                         allAddressesRole: [{address: address, type: 0}], extraBalances: null,
                         domainNames: []}
            for (const key in extra || {})
                row[key] = extra[key]
            return row
        }

        function initTestCase() {
            TSThemes.setStyleObject(Colors)
            verify(TSThemes.selectKey("dark"))
            Globals.mainWindow = window
            Globals.selectedDeviceExchangeSignatureTypes = [1]
            AppSettings.addressDomainLookup = true
            TSCurrencies.setRows([
                {type: TSInfo.WT_bitCoin, name: "Bitcoin", shortName: "BTC", multiplier: amount("100000000"),
                 isEnabled: true},
                {type: TSInfo.WT_ethereum, name: "Ethereum", shortName: "ETH",
                 multiplier: amount("1000000000000000000"), isEnabled: true, availableCustomTypes: [0x23000000]},
                {type: ercToken, name: "Tether", shortName: "USDT", multiplier: amount("1000000"), isEnabled: true},
                {type: TSInfo.WT_cardano, name: "Cardano", shortName: "ADA", multiplier: amount("1000000"),
                 isEnabled: true, extraInfo: {curEpoch: 450}},
                {type: TSInfo.WT_ripple, name: "XRP", shortName: "XRP", multiplier: amount("1000000"),
                 isEnabled: true, isRemoved: true}
            ])
        }

        function cleanupTestCase() {
            parkMouse(window.contentItem)
            window.visible = false
            small.visible = false
            Globals.mainWindow = null
            Globals.selectedDeviceExchangeSignatureTypes = []
            AppSettings.addressDomainLookup = false
            Globals.resetWallet(true, true)
        }

        function shoot(name) {
            parkMouse(window.contentItem)
            TestSupport.waitForFrame(window.contentItem)
            const image = grabImage(window.contentItem)
            keep(image, name)
            return image
        }

        function tilePart(name) {
            const found = findChild(tileHost.item, name)
            verify(found, name)
            return found
        }

        function test_a_bitcoinTile() {
            Globals.selectWallet(TSInfo.WT_bitCoin, true, true)
            tileHost.model = wallet(TSInfo.WT_bitCoin, btcAddress, "Savings", "150000000")
            // The fiat text as the delegate passes it.
            tileHost.item.amountFiat = "$90,000.00"
            const image = shoot("walletitems-bitcoin")
            const tile = placeOf(tileHost.item)
            // The tile's face inside its rounded corner, the green secured
            // icon, the amount's colour.
            probe(image, (tile.x + tile.right) / 2, tile.bottom - 6, Colors.sideMenuBG, 0.05)
            verify(areaHas(image, window.contentItem, tilePart("sec"), Colors.green, 0.1), "green secured icon")
            verify(areaHas(image, window.contentItem, tilePart("amountText"), Colors.amount, 0.15), "amount drawn")
            verify(areaHas(image, window.contentItem, tilePart("send"), Colors.yellowAlert, 0.1), "SEND drawn")
            verify(areaHas(image, window.contentItem, tilePart("fiatText"), Colors.transactionFeeText, 0.15), "fiat drawn")
            verify(areaHas(image, window.contentItem, tilePart("name"), tilePart("name").color, 0.15), "name drawn")
            // The name reads on the tile in every built-in theme (it was
            // 3.4 to 1 on the dark theme, 2.6 to 1 on the classic one).
            const themes = ["dark", "light", "classic"]
            for (let i = 0; i < themes.length; ++i) {
                verify(TSThemes.selectKey(themes[i]))
                const ratio = contrast(tilePart("name").color, tileHost.item.color)
                verify(ratio >= 4.5, themes[i] + ": " + ratio.toFixed(2) + " to 1")
            }
            verify(TSThemes.selectKey("dark"))
        }

        function test_b_cardanoTile() {
            Globals.selectWallet(TSInfo.WT_cardano, true, true)
            tileHost.model = wallet(TSInfo.WT_cardano, "addr1qxwalletshelleyaddressforthegallery", "Stake", "12345678",
                                    {secure: false, extraBalances: {
                                         nextDelegatedPoolHash: "hash", curDelegatedPoolID: "pool1", nextDelegatedPoolID: "pool1",
                                         stakeReward: amount("700000"), delegatedRepresentativeType: TSInfo.DRT_KeyHash,
                                         delegatedRepresentativeId: "drep1", delegationBusy: false}})
            const image = shoot("walletitems-cardano")
            verify(areaHas(image, window.contentItem, tilePart("sec"), Colors.red, 0.1), "red secured icon")
            verify(areaHas(image, window.contentItem, tilePart("staking"), Colors.blue, 0.1), "staking icon")
            verify(areaHas(image, window.contentItem, tilePart("drep"), Colors.yellow, 0.1), "DRep icon")
            verify(areaHas(image, window.contentItem, tilePart("reward"), Colors.yellowBright, 0.1), "reward icon")
        }

        function test_c_tokenTile() {
            Globals.selectWallet(ercToken, true, true)
            tileHost.model = wallet(ercToken, "5aaeb6053f3e94c9b9a09f33669435e7ef1beaed", "Ether", "42000000",
                                    {domainNames: [{name: "ether.eth"}]})
            const image = shoot("walletitems-token")
            verify(areaHas(image, window.contentItem, tilePart("domain"), Colors.transactionIn, 0.15), "domain drawn")
            verify(areaHas(image, window.contentItem, tilePart("receive"), Colors.neoBlue, 0.1), "RECEIVE drawn")
        }

        function test_d_removedTile() {
            Globals.selectWallet(TSInfo.WT_ripple, true, true)
            // The selection's removal alert is the registry's; none here.
            Globals.popupQueue = []
            tileHost.model = wallet(TSInfo.WT_ripple, "rHb9CJAWyB4rj91VRWn96DkukG4bwdtyTh", "Ripple", "250000000")
            const reduced = tilePart("reducedMenu")
            verify(reduced.visible)
            click(tileHost.item, 40, tileHost.item.height - 20, Qt.RightButton)
            const popup = findChild(reduced, "moreMenu")
            tryCompare(popup, "opened", true, 90000)
            waitForItemPolished(findChild(popup.contentItem, "columnLayout"), 90000)
            TestSupport.waitForFrame(window.contentItem)
            const image = grabImage(window.contentItem)
            keep(image, "walletitems-removed")
            verify(!tilePart("send").visible && !tilePart("trade").visible && !tilePart("receive").visible)
            const panel = placeOf(findChild(reduced, "rectangleMoreButtonBg"))
            probe(image, panel.x + 3, panel.y + 3, Colors.pikiceMenuBG, 0.05)
            reduced.closeMenu()
        }

        function test_e_rows() {
            Globals.selectWallet(TSInfo.WT_bitCoin, true, true)
            tileHost.visible = false
            header.visible = true
            rowHosts.visible = true
            rowA.model = wallet(TSInfo.WT_bitCoin, btcAddress, "Savings", "150000000")
            rowB.model = wallet(TSInfo.WT_bitCoin, "bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq", "Not secured",
                                "1", {secure: false})
            rowC.model = wallet(TSInfo.WT_bitCoin, "3J98t1WpEZ73CNmQviecrnyiWrnqRhWNLy", "Hidden", "0",
                                {hidden: true})
            // The middle row under the pointer.
            mouseMove(rowB.item, 700, 15)
            tryCompare(findChild(rowB.item, "background"), "color", Colors.portfolioItemHovered, 90000)
            TestSupport.waitForFrame(window.contentItem)
            const image = grabImage(window.contentItem)
            keep(image, "walletitems-rows")
            verify(areaHas(image, window.contentItem, findChild(rowA.item, "securedIcon"), Colors.green, 0.1), "green")
            verify(areaHas(image, window.contentItem, findChild(rowB.item, "securedIcon"), Colors.red, 0.1), "red")
            verify(areaHas(image, window.contentItem, findChild(rowC.item, "isHid"), Colors.red, 0.1), "hidden mark")
            const a = placeOf(findChild(rowA.item, "background"))
            probe(image, a.x + 3 + 300, (a.y + a.bottom) / 2 - 10, Colors.listViewBG, 0.05)
            const b = placeOf(findChild(rowB.item, "background"))
            probe(image, b.x + 3 + 300, (b.y + b.bottom) / 2 - 10, Colors.portfolioItemHovered, 0.05)
            // The first row with the keyboard, its ring inside the row,
            // then its menu's icon with the keyboard, at the row's end.
            parkMouse(window.contentItem)
            window.requestActivate()
            tryVerify(function () { return window.active }, 90000)
            rowA.item.forceActiveFocus(Qt.TabFocusReason)
            tryVerify(function () { return findChild(findChild(rowA.item, "background"), "focusRing").visible }, 90000)
            shoot("walletitems-rows-keyboard")
            const menuArea = findChild(findChild(rowA.item, "walletMenu"), "backMa")
            menuArea.forceActiveFocus(Qt.TabFocusReason)
            tryVerify(function () { return findChild(menuArea, "focusRing").visible }, 90000)
            shoot("walletitems-rows-keyboard-menu")
            menuArea.focus = false
        }

        // A wallet name longer than the tile and than the row's column: cut
        // at the tile's content edge (nothing of it beyond) and at the
        // column's end, the tile's tooltip holding the whole name over the
        // hint to edit it.
        function test_f_longNames() {
            const longName = "Savings for the house by the lake and the boat beside it"
            Globals.selectWallet(TSInfo.WT_bitCoin, true, true)
            rowA.model = wallet(TSInfo.WT_bitCoin, btcAddress, longName, "150000000")
            rowB.model = wallet(TSInfo.WT_bitCoin, "bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq", "Daily", "1")
            rowC.model = wallet(TSInfo.WT_bitCoin, "3J98t1WpEZ73CNmQviecrnyiWrnqRhWNLy", "Hidden", "0",
                                {hidden: true})
            rowHosts.y = 262
            header.y = 230
            tileHost.visible = true
            tileHost.model = wallet(TSInfo.WT_bitCoin, btcAddress, longName, "150000000")
            const name = tilePart("name")
            verify(name.truncated)
            verify(findChild(rowA.item, "name").truncated)
            const image = shoot("walletitems-longnames")
            const tile = placeOf(tileHost.item)
            const line = placeOf(name)
            // The name drawn, and none of it between the content's edge and
            // the tile's.
            verify(areaHas(image, window.contentItem, name, name.color, 0.1), "the name drawn")
            verify(!rowHas(image, (line.y + line.bottom) / 2, tile.right - 14, tile.right + 40, name.color,
                           0.05), "nothing of the name past the tile's content")
            mouseMove(name, name.width / 2, name.height / 2)
            const tip = tilePart("userDataTooltip")
            tryCompare(tip, "visible", true, 90000)
            TestSupport.waitForFrame(window.contentItem)
            const hovered = grabImage(window.contentItem)
            keep(hovered, "walletitems-longname-tooltip")
            verify(areaHas(hovered, window.contentItem, tip.background, Colors.toolTipBG, 0.05), "the tooltip drawn")
            // The row's cut name, under the pointer.
            const rowName = findChild(rowA.item, "name")
            mouseMove(rowName, rowName.width / 2, rowName.height / 2)
            const rowTip = findChild(rowA.item, "nameTooltip")
            tryCompare(rowTip, "visible", true, 90000)
            TestSupport.waitForFrame(window.contentItem)
            const rowHovered = grabImage(window.contentItem)
            keep(rowHovered, "walletitems-longname-rowtooltip")
            verify(areaHas(rowHovered, window.contentItem, rowTip.background, Colors.toolTipBG, 0.05), "the row's tooltip")
            parkMouse(window.contentItem)
            rowHosts.y = 55
            header.y = 20
        }

        // At 1366 x 768 the tile is scaled to 0.71 with the window: an
        // eight-digit amount and its fiat value read as written and keep
        // clear of the tile's actions and its edge, the fiat value standing
        // out from the tile in every built-in theme (11 and 12 pixels were
        // drawn 8 high, the fiat grey at 3.7 to 1 on the dark tile).
        function test_g_smallWindow() {
            // The software renderer, which the program does not draw with,
            // scales text its own way; the run on a display reads what users
            // see.
            if (GraphicsInfo.api === GraphicsInfo.Software)
                skip("the software renderer scales text its own way")
            Globals.selectWallet(TSInfo.WT_bitCoin, true, true)
            small.visible = true
            smallTile.model = wallet(TSInfo.WT_bitCoin, btcAddress, "Savings", "1234567812345678")
            smallTile.item.amountFiat = "$987,654,249.87"
            const amount = findChild(smallTile.item, "amountText")
            const fiat = findChild(smallTile.item, "fiatText")
            compare(amount.text, "12,345,678.12345678 BTC")
            parkMouse(small.contentItem)
            TestSupport.waitForFrame(small.contentItem)
            const image = grabImage(small.contentItem)
            keep(image, "walletitems-bitcoin-1366")
            for (const text of [amount, fiat]) {
                compare(text.font.pixelSize, 13, text.objectName)
                compare(readText(image, small.contentItem, text, "0123456789,.$BTC"), [text.text.replace(/\s/g, "")])
            }
            // Clear of the actions beside them and of the tile's edge.
            const actions = findChild(smallTile.item, "actions")
            const right = function (item) { return item.mapToItem(smallTile.item, item.width, 0).x }
            const left = actions.mapToItem(smallTile.item, 0, 0).x
            verify(right(amount) < left, "the amount ends at " + right(amount) + ", the actions begin at " + left)
            verify(right(fiat) < left, "the fiat value ends at " + right(fiat) + ", the actions begin at " + left)
            verify(fiat.mapToItem(smallTile.item, 0, fiat.height).y < smallTile.item.height - 5, "above the edge")
            for (const theme of ["dark", "light", "classic"]) {
                verify(TSThemes.selectKey(theme))
                for (const text of [amount, fiat]) {
                    const ratio = contrast(text.color, smallTile.item.color)
                    verify(ratio >= 4.5, theme + ": " + text.objectName + " " + ratio.toFixed(2) + " to 1")
                }
                TestSupport.waitForFrame(small.contentItem)
                keep(grabImage(small.contentItem), "walletitems-bitcoin-1366-" + theme)
            }
            verify(TSThemes.selectKey("dark"))
            small.visible = false
        }

        // A figure the services have not refreshed for longer than a
        // refresh takes: its time after the status icons, in the warning
        // yellow, on a Cardano tile with its most icons and on a Bitcoin
        // one answered on an earlier day, at the default and a large text
        // zoom, clear of the tile's menu; and in the rows' status column,
        // the time (or the day) alone, inside the column.
        function test_h_oldFigure_data() {
            return [{tag: "zoom 1", zoom: 1}, {tag: "zoom 1.5", zoom: 1.5}]
        }

        function test_h_oldFigure(data) {
            const since = new Date()
            since.setHours(18, 3, 0, 0)
            Globals.pixelScaleFactor = data.zoom
            header.visible = false
            rowHosts.visible = false
            tileHost.visible = true
            Globals.selectWallet(TSInfo.WT_cardano, true, true)
            tileHost.model = wallet(TSInfo.WT_cardano, "addr1qxwalletshelleyaddressforthegallery", "Stake", "12345678",
                                    {secure: false, balanceOldSince: since, extraBalances: {
                                         nextDelegatedPoolHash: "hash", curDelegatedPoolID: "pool1", nextDelegatedPoolID: "pool1",
                                         stakeReward: amount("700000"), delegatedRepresentativeType: TSInfo.DRT_None,
                                         byronAmount: amount("100"), delegationBusy: false}})
            const mark = tilePart("balanceAge")
            verify(mark.visible)
            waitForItemPolished(tilePart("statusIcons"), 90000)
            const image = shoot("walletitems-oldfigure-cardano-" + data.zoom)
            verify(areaHas(image, window.contentItem, findChild(mark, "balanceAgeText"), Colors.yellow, 0.1),
                   "the time drawn")
            // The small text reads on the tile in every built-in theme.
            for (const theme of ["dark", "light", "classic"]) {
                verify(TSThemes.selectKey(theme))
                const ratio = contrast(findChild(mark, "balanceAgeText").color, tileHost.item.color)
                verify(ratio >= 4.5, theme + ": " + ratio.toFixed(2) + " to 1")
            }
            verify(TSThemes.selectKey("dark"))
            const menuLeft = tilePart("walletMenu").mapToItem(tileHost.item, 0, 0).x
            const markRight = mark.mapToItem(tileHost.item, mark.width, 0).x
            verify(markRight < menuLeft, "the mark ends at " + markRight + ", the menu begins at " + menuLeft)

            Globals.selectWallet(TSInfo.WT_bitCoin, true, true)
            // An answer of an earlier day: the day, not the time.
            tileHost.model = wallet(TSInfo.WT_bitCoin, btcAddress, "Savings", "150000000",
                                    {balanceOldSince: new Date(2026, 11, 31, 23, 59)})
            tileHost.item.amountFiat = "$90,000.00"
            waitForItemPolished(tilePart("statusIcons"), 90000)
            shoot("walletitems-oldfigure-bitcoin-" + data.zoom)
            const dayRight = mark.mapToItem(tileHost.item, mark.width, 0).x
            verify(dayRight < menuLeft, "the day's mark ends at " + dayRight + ", the menu begins at " + menuLeft)

            tileHost.visible = false
            header.visible = true
            rowHosts.visible = true
            rowA.model = wallet(TSInfo.WT_bitCoin, btcAddress, "Savings", "150000000", {balanceOldSince: since})
            rowB.model = wallet(TSInfo.WT_bitCoin, "bc1qar0srrr7xfkvy5l643lydnw9re59gtzzwf5mdq", "Fresh", "1")
            rowC.model = wallet(TSInfo.WT_bitCoin, "3J98t1WpEZ73CNmQviecrnyiWrnqRhWNLy", "Hidden", "0",
                                {hidden: true, balanceOldSince: new Date(2026, 2, 1, 9, 41)})
            waitForItemPolished(findChild(rowA.item, "statusRow"), 90000)
            const rows = shoot("walletitems-oldfigure-rows-" + data.zoom)
            verify(areaHas(rows, window.contentItem, findChild(findChild(rowA.item, "balanceAge"), "balanceAgeText"),
                           Colors.yellow, 0.1), "the row's time drawn")
            verify(!findChild(rowB.item, "balanceAge").visible)
            for (const theme of ["dark", "light", "classic"]) {
                verify(TSThemes.selectKey(theme))
                const ratio = contrast(findChild(findChild(rowA.item, "balanceAge"), "balanceAgeText").color,
                                       findChild(rowA.item, "background").color)
                verify(ratio >= 4.5, "row, " + theme + ": " + ratio.toFixed(2) + " to 1")
            }
            verify(TSThemes.selectKey("dark"))
            // The mark stays inside its column, clear of the amount.
            for (const host of [rowA, rowC]) {
                const m = findChild(host.item, "balanceAge")
                const amountLeft = findChild(host.item, "amountText").mapToItem(host.item, 0, 0).x
                const right = m.mapToItem(host.item, m.width, 0).x
                verify(right <= findChild(host.item, "statusRow").mapToItem(host.item, 0, 0).x
                       + findChild(host.item, "statusRow").width, "inside the column: " + right)
                verify(right < amountLeft, "clear of the amount")
            }
            Globals.pixelScaleFactor = 1
            header.visible = false
            rowHosts.visible = false
            tileHost.visible = true
        }
    }
}
