import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The amount line and SEND, TRADE and RECEIVE on the tile and the row: the
// texts, which icons show, what a click hands on, and the trade rule with
// each one's tooltip.
WalletItemsCase {
    name: "WalletItemsActions"

    function both(rows) {
        const out = []
        for (const r of rows) {
            out.push(Object.assign({}, r, {tag: r.tag + " (tile)", asRow: false}))
            out.push(Object.assign({}, r, {tag: r.tag + " (row)", asRow: true}))
        }
        return out
    }

    function test_amountText_data() {
        return both([
            {tag: "one satoshi", type: TSInfo.WT_bitCoin, amount: function () { return amount("1") },
             text: "0" + Globals.localizedDecimal + "00000001 BTC"},
            // Below the eighth place shown.
            {tag: "one wei", type: TSInfo.WT_ethereum, amount: function () { return amount("1") },
             text: "<0" + Globals.localizedDecimal + "00000001 ETH"},
            {tag: "one and a half", type: TSInfo.WT_bitCoin, amount: function () { return amount("150000000") },
             text: "1" + Globals.localizedDecimal + "5 BTC"},
            {tag: "invalid", type: TSInfo.WT_bitCoin, amount: function () { return Globals.undefzero.number },
             text: "N/A"}
        ])
    }

    function test_amountText(data) {
        const value = data.amount()
        start(data.type, walletRow(data.type, btcAddress, btcAddress, "Savings", "0",
                                   {availableAmount: value, fullAmount: value}), data.asRow)
        compare(part("amountText").text, data.text)
        compare(part("amountText").textFormat, Text.PlainText)
    }

    // The reward icon: shown for a reward, its tooltip naming it; the
    // tile's amount line sits 3 higher while it shows.
    function test_reward() {
        const model = walletRow(TSInfo.WT_cardano, adaAddress, adaAddress, "Stake", "3000000",
                                {extraBalances: {stakeReward: amount("2500000"), delegatedRepresentativeType: TSInfo.DRT_None}})
        start(TSInfo.WT_cardano, model)
        const reward = part("reward")
        verify(reward.visible)
        const line = part("amountLine")
        const withReward = line.y
        const tip = part("rewardTooltip")
        compare(hover(reward, tip).replace(/\\(.)/g, "$1"), "Staking rewards amount: 2" + Globals.localizedDecimal + "5 ADA")
        click(reward)
        compare(host.clicks, [])
        const actions = part("actions")
        compare(actions.y + actions.height, line.y + line.height)

        host.model = walletRow(TSInfo.WT_cardano, adaAddress, adaAddress, "Stake", "3000000",
                               {extraBalances: {stakeReward: amount("0"), delegatedRepresentativeType: TSInfo.DRT_None}})
        verify(!reward.visible)
        compare(line.y, withReward + 3)
        compare(actions.y + actions.height, line.y + line.height)
    }

    // SEND, TRADE and RECEIVE by device and currency state.
    function test_visible_data() {
        return both([
            {tag: "normal", viewOnly: false, removed: false, shown: ["send", "trade", "receive"]},
            {tag: "view-only", viewOnly: true, removed: false, shown: ["trade", "receive"]},
            {tag: "removed", viewOnly: false, removed: true, shown: []}
        ])
    }

    function test_visible(data) {
        start(TSInfo.WT_bitCoin, walletRow(TSInfo.WT_bitCoin, btcAddress, btcAddress, "Savings", "1000"), data.asRow,
              {isRemoved: data.removed})
        Globals.isViewOnlyMode = data.viewOnly
        const all = ["send", "trade", "receive"]
        compare(all.filter(function (n) { return part(n).visible }), data.shown)
        const actions = part("actions")
        waitForItemPolished(actions, 90000)
        if (!data.asRow && data.shown.length > 0) {
            // Shifted to the right end.
            const last = part("receive")
            compare(last.x + last.width, actions.width)
            compare(actions.mapToItem(item, actions.width, 0).x, item.width - 15)
        }
        if (data.asRow)
            compare(part("walletMenu").visible, !data.removed)
    }

    // SEND greyed without funds: no code, the funds tooltip; with funds
    // "send" and "SEND".
    function test_send_data() {
        return both([
            {tag: "funds", available: "1000", enabled: true, codes: ["send"], tip: "SEND", colour: Colors.yellowAlert},
            {tag: "none", available: "0", enabled: false, codes: [],
             tip: "You do not have enough funds in this wallet to preform this action", colour: Colors.disabled}
        ])
    }

    function test_send(data) {
        start(TSInfo.WT_bitCoin, walletRow(TSInfo.WT_bitCoin, btcAddress, btcAddress, "Savings", data.available),
              data.asRow)
        compare(item.sendEnabled, data.enabled)
        const send = part("send")
        compare(colourOf(send), String(data.colour))
        compare(hover(send, findChild(send, "sendTooltip")), data.tip)
        click(send)
        compare(host.clicks, data.codes)
    }

    function test_receive_data() {
        return both([
            {tag: "funds", available: "1000"},
            {tag: "nothing", available: "0"}
        ])
    }

    function test_receive(data) {
        start(TSInfo.WT_bitCoin, walletRow(TSInfo.WT_bitCoin, btcAddress, btcAddress, "Savings", data.available),
              data.asRow)
        Globals.isViewOnlyMode = true
        const receive = part("receive")
        click(receive)
        click(receive)
        compare(host.clicks, ["receive", "receive"])
        compare(hover(receive, findChild(receive, "receivedTooltip")), data.asRow ? "" : "RECEIVE")
    }

    // The trade rule. `tile` and `row` are the tooltips each shows while
    // the pointer rests on the icon (the row's disabled area shows none,
    // so the row's text is read from the tooltip).
    function test_trade_data() {
        const fetching = "Fetching exchange data, please wait..."
        const noPairs = "No pairs are available for BTC"
        const noFiat = "No fiat exchange is available for this currency and you do not have enough to exchange it."
        return [
            {tag: "available", data: [false, false], available: "1000", enabled: true, tile: "TRADE", row: "TRADE"},
            {tag: "no exchange data", data: null, available: "1000", enabled: true, tile: "TRADE", row: "TRADE"},
            {tag: "empty while fetching", data: [false, true], fetching: true, available: "1000", enabled: false,
             tile: fetching, row: fetching},
            {tag: "no pairs", data: [false, true], available: "1000", enabled: false, tile: noPairs, row: noPairs},
            {tag: "too low without fiat purchase", data: [false, false], available: "0", enabled: false,
             tile: "TRADE", row: noFiat},
            {tag: "too low with fiat purchase", data: [true, false], available: "0", enabled: true,
             tile: "TRADE", row: "TRADE"},
            {tag: "no signature types", data: [true, false], available: "1000", types: [], enabled: false,
             tile: "TRADE", row: "TRADE"},
            {tag: "bounty address", data: [true, false], available: "1000", bounty: true, enabled: false,
             tile: "TRADE", row: "TRADE"}
        ]
    }

    function test_trade(data) {
        for (const asRow of [false, true]) {
            const address = data.bounty ? TSWallets.bountyAddress : btcAddress
            const extra = {exchangeData: data.data ? exchangeData(data.data[0], data.data[1]) : null}
            start(TSInfo.WT_bitCoin, walletRow(TSInfo.WT_bitCoin, address, address, "Savings", data.available),
                  asRow, extra, function () {
                      if (data.types)
                          Globals.selectedDeviceExchangeSignatureTypes = data.types
                      TSCurrencies.refreshingExchangeDetails = !!data.fetching
                  })
            const trade = part("trade")
            const area = findChild(trade, "exchangeButtonMA")
            const tip = findChild(trade, "exchangeTooltip")
            const which = asRow ? "row" : "tile"
            if (asRow) {
                compare(area.enabled, data.enabled, which)
                compare(tip.context, data.row, which)
                compare(hover(trade, tip), data.enabled ? data.row : "", which)
            } else {
                compare(area.canClick, data.enabled, which)
                // The tile's area takes the pointer, so its tooltip shows.
                verify(area.enabled)
                compare(hover(trade, tip), data.tile, which)
            }
            click(trade)
            compare(host.clicks, data.enabled ? ["exchange"] : [], which)
        }
    }

    // Fetching ends without pairs: the tile's tooltip follows, the row's
    // keeps what it took when its state last changed; pairs arriving make
    // TRADE available on both.
    function test_tradeFollows() {
        const exchange = exchangeData(false, true)
        const tile = start(TSInfo.WT_bitCoin, walletRow(TSInfo.WT_bitCoin, btcAddress, btcAddress, "Savings", "1000"),
                           false, {exchangeData: exchange}, function () { TSCurrencies.refreshingExchangeDetails = true })
        const tileTip = findChild(part("trade"), "exchangeTooltip")
        compare(tileTip.context, "Fetching exchange data, please wait...")
        TSCurrencies.refreshingExchangeDetails = false
        compare(tileTip.context, "No pairs are available for BTC")
        exchange.isEmpty = false
        compare(tileTip.context, "TRADE")
        verify(findChild(part("trade"), "exchangeButtonMA").canClick)

        exchange.isEmpty = true
        start(TSInfo.WT_bitCoin, walletRow(TSInfo.WT_bitCoin, btcAddress, btcAddress, "Savings", "1000"), true,
              {exchangeData: exchange}, function () { TSCurrencies.refreshingExchangeDetails = true })
        const rowTip = findChild(part("trade"), "exchangeTooltip")
        compare(rowTip.context, "Fetching exchange data, please wait...")
        TSCurrencies.refreshingExchangeDetails = false
        compare(rowTip.context, "Fetching exchange data, please wait...")
        exchange.isEmpty = false
        verify(findChild(part("trade"), "exchangeButtonMA").enabled)
        // Available again: the untranslated text.
        compare(rowTip.context, "TRADE")
    }

    // Without the delegate's spendable amount TRADE stays refused.
    function test_tradeWithoutDelegate() {
        start(TSInfo.WT_bitCoin, walletRow(TSInfo.WT_bitCoin, btcAddress, btcAddress, "Savings", "1000"))
        compare(WalletTexts.tradingEnabled(null, btcAddress), false)
        compare(WalletTexts.tradingEnabled(host.allowedAmountTSValue, btcAddress), true)
    }
}
