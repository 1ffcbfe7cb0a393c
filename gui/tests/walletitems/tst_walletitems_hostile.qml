import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// Text from outside on the tile and the row: wallet and domain names, the
// address, pool and DRep ids and a token's ticker show as written in the
// cells and, drawn as the tooltips draw them (Markdown), in the tooltips;
// nothing is fetched from the network.
WalletItemsCase {
    name: "WalletItemsHostile"

    readonly property var hostile: ["<img src=x>", "<a href=x>n</a>", "[x](http://x)",
                                    "<img src=\"https://example.invalid/p.png\">"]

    function init() {
        TestSupport.clearNetworkRequests()
    }

    function cleanup() {
        compare(TestSupport.networkRequests(), [])
    }

    function test_cells_data() {
        const out = []
        for (const name of hostile) {
            out.push({tag: name + " tile", name: name, asRow: false})
            out.push({tag: name + " row", name: name, asRow: true})
        }
        return out
    }

    function test_cells(data) {
        const extra = {nextDelegatedPoolHash: "h", curDelegatedPoolID: data.name, nextDelegatedPoolID: "",
                       stakeReward: amount("1000"), delegatedRepresentativeType: TSInfo.DRT_KeyHash,
                       delegatedRepresentativeId: data.name}
        start(TSInfo.WT_cardano, walletRow(TSInfo.WT_cardano, data.name, data.name, data.name, "3000000",
                                           {extraBalances: extra, domainNames: [{name: data.name}]}), data.asRow)
        // Cells: plain text, shown as typed.
        for (const cell of ["name", "addressText"]) {
            compare(part(cell).textFormat, Text.PlainText, cell)
            compare(part(cell).text, data.name, cell)
        }
        if (!data.asRow) {
            compare(part("domain").text, data.name)
            compare(part("domain").textFormat, Text.PlainText)
        }
        // Tooltips: the id drawn as written.
        compare(shownMarkdown(tooltipOf("staking").context), "Stake delegated to pool with ID " + data.name)
        compare(shownMarkdown(tooltipOf("drep").context), "Delegated to DRep ID " + data.name)
        if (data.asRow) {
            item.displayName = data.name.repeat(12)
            verify(part("addressText").truncated)
            compare(shownMarkdown(findChild(part("addressText"), "maAddrTooltip").context), data.name.repeat(12))
        }
    }

    // A token's ticker (a name of the token's maker) in the reward and
    // amount texts.
    function test_ticker_data() {
        return hostile.map(function (name) { return {tag: name, name: name} })
    }

    function test_ticker(data) {
        const model = walletRow(TSInfo.WT_cardano, adaAddress, adaAddress, "Stake", "3000000",
                                {extraBalances: {stakeReward: amount("2500000"), delegatedRepresentativeType: TSInfo.DRT_None}})
        start(TSInfo.WT_cardano, model, false, {shortName: data.name})
        compare(part("amountText").text, "3 " + data.name)
        compare(shownMarkdown(part("rewardTooltip").context), "Staking rewards amount: 2" + Globals.localizedDecimal
                + "5 " + data.name)
        const exchange = exchangeData(false, true)
        start(TSInfo.WT_cardano, model, true, {shortName: data.name, exchangeData: exchange})
        compare(shownMarkdown(findChild(part("trade"), "exchangeTooltip").context), "No pairs are available for " + data.name)
        compare(shownMarkdown(tooltipOf("reward").context), "Staking rewards amount: 2" + Globals.localizedDecimal
                + "5 " + data.name)
    }
}
