import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The tile's frame and the delegate's amount flags it relies on, the right
// click, and the row's cells under the header columns.
WalletItemsCase {
    name: "WalletItemsLayout"

    function test_tileSize_data() {
        return [
            {tag: "scale 1", factor: 1, width: 266, height: 146},
            {tag: "scale 1.5", factor: 1.5, width: 399, height: 219}
        ]
    }

    function test_tileSize(data) {
        const tile = start(TSInfo.WT_bitCoin, walletRow(TSInfo.WT_bitCoin, btcAddress, btcAddress, "Savings", "1000"))
        Globals.pixelScaleFactor = data.factor
        compare(tile.width, data.width)
        compare(tile.height, data.height)
        compare(tile.radius, 20)
        // The menu hangs 10 fixed pixels under the content's top, which is
        // 5 scaled under the tile's.
        const menu = part("walletMenu")
        compare(menu.mapToItem(tile, 0, 0).y, 5 * data.factor + 10)
        compare(menu.mapToItem(tile, menu.width, 0).x, tile.width - 15 * data.factor)
    }

    // The delegate's spendable amount: too low while the full amount does
    // not exceed the minimum balance (XRP keeps 10 XRP), whatever is
    // available.
    function test_tooLowAmount_data() {
        return [
            {tag: "full equals the minimum", full: "10000000", available: "10000000", tooLow: true},
            {tag: "full below the minimum", full: "9999999", available: "9999999", tooLow: true},
            {tag: "full above, available below", full: "10000001", available: "5", tooLow: false},
            {tag: "full and available above", full: "20000000", available: "20000000", tooLow: false}
        ]
    }

    function test_tooLowAmount(data) {
        const tile = start(TSInfo.WT_ripple, walletRow(TSInfo.WT_ripple, "rAddr", "rAddr", "Ripple", data.available,
                                                       {fullAmount: amount(data.full)}))
        compare(host.allowedAmountTSValue.tooLowAmount, data.tooLow)
    }

    function test_nftNeedsAmount_data() {
        return [
            {tag: "amount 0", full: "0", hasNFT: false},
            {tag: "amount 1", full: "1", hasNFT: true}
        ]
    }

    function test_nftNeedsAmount(data) {
        const tile = start(TSInfo.WT_ethereum, walletRow(TSInfo.WT_ethereum, ethAddress, ethAddress, "Ether", data.full,
                                                         {extraBalances: {nftItemsCount: 3}}))
        compare(tile.hasNFT, data.hasNFT)
        compare(part("nft").visible, data.hasNFT)
    }

    // A right click anywhere opens the reduced menu where the tile shows
    // it, under its icon; for any other wallet it opens nothing.
    function test_rightClick_data() {
        return [
            {tag: "bitcoin", type: TSInfo.WT_bitCoin, extra: {}, reduced: false},
            {tag: "removed bitcoin", type: TSInfo.WT_bitCoin, extra: {isRemoved: true}, reduced: true},
            {tag: "eos", type: TSInfo.WT_eos, extra: {}, reduced: true}
        ]
    }

    function test_rightClick(data) {
        const tile = start(data.type, walletRow(data.type, "account1", "account1", "Wallet", "1000"), false,
                           data.extra)
        const reduced = part("reducedMenu")
        const full = part("walletMenu")
        compare(reduced.visible, data.reduced)
        compare(full.visible, !data.reduced)
        const reducedPopup = findChild(reduced, "moreMenu")
        const fullPopup = findChild(full, "moreMenu")
        // Wherever the click is, the menu opens at the same place by its
        // icon.
        let place
        for (const at of [[20, 120], [tile.width - 30, tile.height - 10]]) {
            click(tile, at[0], at[1], Qt.RightButton)
            if (data.reduced) {
                tryCompare(reducedPopup, "opened", true, 90000)
                const here = reducedPopup.contentItem.mapToItem(reduced, 0, 0)
                if (place === undefined)
                    place = here
                compare(here.x, place.x)
                compare(here.y, place.y)
                reduced.closeMenu()
                tryCompare(reducedPopup, "visible", false, 90000)
            } else {
                wait(0)
                verify(!reducedPopup.visible)
                verify(!fullPopup.visible)
            }
        }
        compare(host.clicks, [])
    }

    // The row's cells follow the header columns; the last three align
    // their text right.
    function test_rowCells() {
        const row = start(TSInfo.WT_bitCoin, walletRow(TSInfo.WT_bitCoin, btcAddress, btcAddress, "Savings", "1000"),
                          true)
        compare(row.width, 1290)
        compare(row.height, 33)
        const copyItem = part("copyItem")
        const img = part("securedIcon")
        compare(img.x, 10)
        compare(copyItem.x, img.x + img.width + 20)
        compare(copyItem.width, 310)
        compare(part("addressText").width, 310 - 12 - 20)
        const name = part("name")
        compare(name.x, copyItem.x + 310 + 10)
        compare(name.width, 200)
        const status = part("statusRow")
        compare(status.x, name.x + 200 + 10)
        compare(status.width, 150)
        const amountCell = part("amountText")
        compare(amountCell.x, status.x + 150 + 10)
        compare(amountCell.width, 150)
        compare(amountCell.horizontalAlignment, Text.AlignRight)
        const fiat = part("fiatText")
        compare(fiat.x, amountCell.x + 150 + 10)
        compare(fiat.width, 120)
        const actions = part("actions")
        compare(actions.x + actions.width, part("cells").width - 10)
        // Wider columns move the cells after them.
        host.tableHeaders.setProperty(1, "tableSize", 400)
        compare(part("copyItem").width, 400)
        compare(part("name").x, copyItem.x + 400 + 10)
    }

    function test_rowHover() {
        const row = start(TSInfo.WT_bitCoin, walletRow(TSInfo.WT_bitCoin, btcAddress, btcAddress, "Savings", "1000"),
                          true)
        const background = part("background")
        compare(background.color, Colors.listViewBG)
        mouseMove(row, 700, row.height / 2)
        tryCompare(background, "color", Colors.portfolioItemHovered, 90000)
        click(row, 700, row.height / 2)
        compare(host.clicks, [])
        away()
        tryCompare(background, "color", Colors.listViewBG, 90000)
        row.active = true
        compare(background.color, Colors.portfolioItemHovered)
    }

    // The amount cell elides a long amount at its end and then shows it
    // whole above; the fiat text is never cut.
    function test_rowAmountElided() {
        const row = start(TSInfo.WT_ethereum, walletRow(TSInfo.WT_ethereum, ethAddress, ethAddress, "Ether",
                                                        "123456789012345678901234567890123"), true)
        row.amountFiat = "$123,456,789,012,345,678,901,234.00"
        const cell = part("amountText")
        verify(cell.truncated, "elided: " + cell.text)
        const tip = findChild(cell, "amtAddrTooltip")
        compare(hover(cell, tip), Globals.filterMarkdownUserInput(row.amount.stringMinFormatted + " ETH"))
        verify(cell.text.length > 0)
        const fiat = part("fiatText")
        verify(!fiat.truncated)
        verify(fiat.implicitWidth > fiat.width, "overflows: " + fiat.text)

        // One that fits: no hand, no tooltip.
        TSWallets.setRows([])
        host.model = walletRow(TSInfo.WT_ethereum, ethAddress, ethAddress, "Ether", "1000000000000000000")
        verify(!part("amountText").truncated)
        compare(hover(part("amountText"), tip), "")
        verify(!findChild(part("amountText"), "amtAddr").enabled)
    }

    // The row's wallet menu opens to the left of its icon.
    function test_rowMenuOpensLeft() {
        const row = start(TSInfo.WT_bitCoin, walletRow(TSInfo.WT_bitCoin, btcAddress, btcAddress, "Savings", "1000"),
                          true)
        const menu = part("walletMenu")
        verify(menu.opensLeft)
        click(menu)
        const popup = findChild(menu, "moreMenu")
        tryCompare(popup, "opened", true, 90000)
        const right = popup.contentItem.mapToItem(menu, popup.contentItem.width, 0).x
        verify(Math.abs(right - menu.width) <= 12, "right edge at the icon's: " + right)
        menu.closeMenu()
    }
}
