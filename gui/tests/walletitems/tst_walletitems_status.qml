import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The status icons of the tile and the row, one table for both: which show
// in which order, their tooltips, and which hand an action code on.
WalletItemsCase {
    name: "WalletItemsStatus"

    readonly property var poolExtra: ({nextDelegatedPoolHash: "hash1", curDelegatedPoolID: "pool1current",
                                       nextDelegatedPoolID: "pool1next",
                                       delegatedRepresentativeType: TSInfo.DRT_None})

    function extra(values) {
        const out = {}
        for (const key in poolExtra)
            out[key] = poolExtra[key]
        out.stakeReward = amount("0")
        for (const key in values || {})
            out[key] = values[key]
        return out
    }

    // Every row is run on the tile and on the row; `tile` and `row` are the
    // icons shown, left to right.
    function test_icons_data() {
        const rows = [
            {tag: "bitcoin secure", type: TSInfo.WT_bitCoin, wallet: {}, available: "1000",
             tile: ["sec"], row: []},
            {tag: "bitcoin not secure", type: TSInfo.WT_bitCoin, wallet: {secure: false}, available: "1000",
             tile: ["sec"], row: []},
            {tag: "ethereum with NFTs", type: TSInfo.WT_ethereum, wallet: {extraBalances: {nftItemsCount: 2}},
             available: "1", tile: ["sec", "nft"], row: ["nft"]},
            {tag: "cardano staked, reward, not voted", type: TSInfo.WT_cardano,
             wallet: {extraBalances: extra({stakeReward: amount("5000")})}, available: "1000000",
             tile: ["sec", "staking", "noGoverence"], row: ["staking", "noGoverence", "reward"]},
            {tag: "cardano voted with a DRep", type: TSInfo.WT_cardano,
             wallet: {extraBalances: extra({stakeReward: amount("5000"), delegatedRepresentativeType: TSInfo.DRT_KeyHash,
                                            delegatedRepresentativeId: "drep1abc"})}, available: "1000000",
             tile: ["sec", "staking", "drep"], row: ["staking", "drep", "reward"]},
            {tag: "cardano abstained", type: TSInfo.WT_cardano,
             wallet: {extraBalances: extra({stakeReward: amount("5000"), delegatedRepresentativeType: TSInfo.DRT_AlwaysAbstain})},
             available: "1000000", tile: ["sec", "staking"], row: ["staking", "reward"]},
            // A script-hash DRep counts for the row only, as its host binds.
            {tag: "cardano script DRep", type: TSInfo.WT_cardano,
             wallet: {extraBalances: extra({stakeReward: amount("5000"), delegatedRepresentativeType: TSInfo.DRT_ScriptHash})},
             available: "1000000", tile: ["sec", "staking"], row: ["staking", "drep", "reward"]},
            {tag: "cardano no reward", type: TSInfo.WT_cardano, wallet: {extraBalances: extra({})},
             available: "1000000", tile: ["sec", "staking"], row: ["staking"]},
            {tag: "cardano byron", type: TSInfo.WT_cardano,
             wallet: {extraBalances: extra({nextDelegatedPoolHash: "", byronAmount: amount("2000000")})},
             available: "3000000", tile: ["sec", "byronFix"], row: ["byronFix"]},
            {tag: "cardano byron view-only", type: TSInfo.WT_cardano, viewOnly: true,
             wallet: {extraBalances: extra({nextDelegatedPoolHash: "", byronAmount: amount("2000000")})},
             available: "3000000", tile: ["sec"], row: []},
            {tag: "hidden wallet", type: TSInfo.WT_bitCoin, wallet: {hidden: true}, available: "1000",
             tile: ["sec"], row: ["isHid"]},
            // Outside Cardano the flags of staking, DRep and governance
            // give nothing.
            {tag: "not cardano with DRep data", type: TSInfo.WT_bitCoin,
             wallet: {extraBalances: extra({stakeReward: amount("5000"), delegatedRepresentativeType: TSInfo.DRT_KeyHash})},
             available: "1000", tile: ["sec"], row: []}
        ]
        const out = []
        for (const r of rows) {
            out.push(Object.assign({}, r, {tag: r.tag + " (tile)", asRow: false, shown: r.tile}))
            out.push(Object.assign({}, r, {tag: r.tag + " (row)", asRow: true, shown: r.row}))
        }
        return out
    }

    function test_icons(data) {
        const model = walletRow(data.type, adaAddress, adaAddress, "Wallet", data.available, data.wallet)
        const item = start(data.type, model, data.asRow)
        if (data.viewOnly)
            Globals.isViewOnlyMode = true
        const names = data.asRow ? ["isHid", "staking", "drep", "noGoverence", "byronFix", "reward", "nft"]
                                 : ["sec", "nft", "staking", "drep", "noGoverence", "byronFix"]
        const container = part(data.asRow ? "statusRow" : "statusIcons")
        waitForItemPolished(container, 90000)
        const shown = names.filter(function (n) { const p = part(n); return p.visible && p.width > 0 })
        compare(shown, data.shown)
        // Left to right from the column's start, 5 apart.
        let x = 0
        for (const n of shown) {
            compare(part(n).x, x, n)
            x += part(n).width + 5
        }
    }

    function test_securedIcon_data() {
        return [
            {tag: "secure tile", secure: true, asRow: false, colour: Colors.green, tip: "This wallet is secure\\!"},
            {tag: "not secure tile", secure: false, asRow: false, colour: Colors.red, tip: "This wallet is NOT secure\\!"},
            {tag: "secure row", secure: true, asRow: true, colour: Colors.green},
            {tag: "not secure row", secure: false, asRow: true, colour: Colors.red}
        ]
    }

    function test_securedIcon(data) {
        start(TSInfo.WT_bitCoin, walletRow(TSInfo.WT_bitCoin, btcAddress, btcAddress, "Savings", "1000",
                                           {secure: data.secure}), data.asRow)
        const icon = part(data.asRow ? "securedIcon" : "sec")
        compare(colourOf(icon), String(data.colour))
        if (!data.asRow) {
            compare(hover(icon, tooltipOf("sec")), "This wallet is secure!".replace("secure", data.secure ? "secure" : "NOT secure"))
            click(icon)
            compare(host.clicks, [])
        }
        // The model's flag turns the icon without a new tile or row.
        const before = item
        const changed = Object.assign({}, host.model, {secure: !data.secure})
        host.model = changed
        compare(item, before)
        compare(colourOf(icon), String(data.secure ? Colors.red : Colors.green))
    }

    // A figure the services have not refreshed for longer than a refresh
    // takes is marked, after the status icons, with the time of its last
    // answer: "Updated" and the time of day on the tile, the time alone in
    // the row's status column, the day instead for an answer of an earlier
    // day, and the whole sentence with both in its tooltip. No time (the model's null,
    // which reaches QML as an invalid date) shows nothing and takes no room;
    // a fresh answer takes the mark away on the same tile or row.
    function test_oldBalance_data() {
        const today = new Date()
        today.setHours(18, 3, 0, 0)
        const earlier = new Date(2026, 2, 1, 9, 41)
        const rows = [
            {tag: "today", since: today, tileText: /^Updated (18:03(:00)?|6:03(:00)?\sPM)$/, rowText: /^(18:03(:00)?|6:03(:00)?\sPM)$/},
            {tag: "an earlier day", since: earlier, tileText: /^Updated [^:]*(2026|26)[^:]*$/,
             rowText: /^[^U:]*(2026|26)[^:]*$/},
            {tag: "none", since: null},
            {tag: "invalid date", since: new Date(NaN)}
        ]
        const out = []
        for (const r of rows) {
            out.push(Object.assign({}, r, {tag: r.tag + " (tile)", asRow: false, text: r.tileText}))
            out.push(Object.assign({}, r, {tag: r.tag + " (row)", asRow: true, text: r.rowText}))
        }
        return out
    }

    function test_oldBalance(data) {
        const model = walletRow(TSInfo.WT_bitCoin, btcAddress, btcAddress, "Savings", "1000",
                                {balanceOldSince: data.since})
        start(TSInfo.WT_bitCoin, model, data.asRow)
        const mark = part("balanceAge")
        const container = part(data.asRow ? "statusRow" : "statusIcons")
        waitForItemPolished(container, 90000)
        if (!data.text) {
            verify(!mark.visible)
            compare(item.Accessible.description, btcAddress)
            return
        }
        verify(mark.visible)
        // The reader hears the tooltip's sentence after the wallet's address.
        compare(item.Accessible.description, btcAddress + ". " + WalletTexts.balanceAgeTooltip(data.since))
        const text = findChild(mark, "balanceAgeText").text
        verify(data.text.test(text), text)
        // After the icons: on the tile 5 after the secured icon in its top
        // line, first in the row's status column (it has no other icon).
        if (data.asRow) {
            compare(mark.x, 0)
        } else {
            const sec = part("sec")
            compare(mark.x, sec.x + sec.width + 5)
        }
        const tip = hover(mark, findChild(mark, "balanceAgeTooltip"))
        verify(/^The balance could not be refreshed since .+: it may no longer be current\.$/.test(tip), tip)
        verify(tip.indexOf(data.since.toLocaleString(Qt.locale(), Locale.ShortFormat)) > 0, tip)
        away()
        // A fresh answer: the same tile or row loses the mark.
        const before = item
        host.model = Object.assign({}, host.model, {balanceOldSince: new Date(NaN)})
        compare(item, before)
        verify(!mark.visible)
        compare(item.Accessible.description, btcAddress)
    }

    // Tooltips of the staking and DRep icons (rules S and D), on both.
    function test_tooltips_data() {
        const rows = [
            {tag: "delegated", values: {curDelegatedPoolID: "poolA", nextDelegatedPoolID: "poolB"},
             icon: "staking", tip: "Stake delegated to pool with ID poolA"},
            {tag: "redelegated", values: {curDelegatedPoolID: "", nextDelegatedPoolID: "poolB"},
             icon: "staking", tip: "Stake redelegated to pool with ID poolB"},
            {tag: "no current id", values: {curDelegatedPoolID: undefined, nextDelegatedPoolID: "poolB"},
             icon: "staking", tip: "Stake delegated to pool with ID "},
            {tag: "DRep", values: {stakeReward: amount("1"), delegatedRepresentativeType: TSInfo.DRT_KeyHash,
                                   delegatedRepresentativeId: "drep1xyz"},
             icon: "drep", tip: "Delegated to DRep ID drep1xyz"},
            {tag: "DRep without id", values: {stakeReward: amount("1"), delegatedRepresentativeType: TSInfo.DRT_KeyHash},
             icon: "drep", tip: "Delegated to DRep ID "},
            {tag: "governance", values: {stakeReward: amount("1")}, icon: "noGoverence",
             tip: "To be able to spend rewards you must perform a Staking->Governance action!"},
            {tag: "byron", values: {nextDelegatedPoolHash: "", byronAmount: amount("1500000")}, icon: "byronFix",
             tip: "There is 1" + Globals.localizedDecimal + "5 ADA in Byron type inputs - that amount does not count toward delegation rewards. You can fix it by sending all funds to a Shelley type address."}
        ]
        const out = []
        for (const r of rows) {
            out.push(Object.assign({}, r, {tag: r.tag + " (tile)", asRow: false}))
            out.push(Object.assign({}, r, {tag: r.tag + " (row)", asRow: true}))
        }
        return out
    }

    function test_tooltips(data) {
        const model = walletRow(TSInfo.WT_cardano, adaAddress, adaAddress, "Stake", "3000000",
                                {extraBalances: extra(data.values)})
        start(TSInfo.WT_cardano, model, data.asRow)
        const icon = part(data.icon)
        verify(icon.visible)
        const shownText = hover(icon, tooltipOf(data.icon))
        // The tooltip is Markdown: what it draws is the text unescaped.
        compare(shownText.replace(/\\(.)/g, "$1"), data.tip)
        // Above its own icon, centred.
        const tip = tooltipOf(data.icon)
        const centre = tip.x + tip.width / 2
        verify(Math.abs(centre - icon.width / 2) <= 1, "centred over " + data.icon + ": " + centre)
        verify(tip.y + tip.height <= 0, "above " + data.icon)
    }

    // Without extra balances a staked wallet's tooltip has no text and does
    // not show.
    function test_stakingWithoutExtra_data() {
        return [{tag: "tile", asRow: false}, {tag: "row", asRow: true}]
    }

    function test_stakingWithoutExtra(data) {
        start(TSInfo.WT_cardano, walletRow(TSInfo.WT_cardano, adaAddress, adaAddress, "Stake", "3000000"), data.asRow)
        item.isStaked = true
        compare(hover(part("staking"), tooltipOf("staking")), "")
        compare(tooltipOf("staking").context, "")
    }

    // Which icons hand a code on; the staking icon clears the wallet
    // selection before.
    function test_clicks_data() {
        const values = {stakeReward: amount("5000"), delegatedRepresentativeType: TSInfo.DRT_KeyHash,
                        delegatedRepresentativeId: "drep1", nftItemsCount: 1, byronAmount: amount("100")}
        const rows = [
            {tag: "staking", icon: "staking", codes: ["staking"], values: values},
            {tag: "dRep", icon: "drep", codes: ["dRep"], values: values},
            {tag: "fixByron", icon: "byronFix", codes: ["fixByron"], values: values},
            {tag: "governance", icon: "noGoverence", codes: [],
             values: {stakeReward: amount("5000"), delegatedRepresentativeType: TSInfo.DRT_None}}
        ]
        const out = []
        for (const r of rows) {
            out.push(Object.assign({}, r, {tag: r.tag + " (tile)", asRow: false}))
            out.push(Object.assign({}, r, {tag: r.tag + " (row)", asRow: true}))
        }
        out.push({tag: "reward (row)", icon: "reward", codes: [], values: values, asRow: true})
        return out
    }

    function test_clicks(data) {
        const model = walletRow(TSInfo.WT_cardano, adaAddress, adaAddress, "Stake", "3000000",
                                {extraBalances: extra(data.values)})
        start(TSInfo.WT_cardano, model, data.asRow)
        let selectedWhenClicked = []
        item.walletClicked.connect(function () { selectedWhenClicked.push(Globals.isWalletSelected) })
        Globals.isWalletSelected = true
        click(part(data.icon))
        compare(host.clicks, data.codes)
        if (data.icon === "staking")
            compare(selectedWhenClicked, [false])
    }

    function test_nftClick_data() {
        return [{tag: "tile", asRow: false}, {tag: "row", asRow: true}]
    }

    function test_nftClick(data) {
        start(TSInfo.WT_ethereum, walletRow(TSInfo.WT_ethereum, ethAddress, ethAddress, "Ether", "5",
                                            {extraBalances: {nftItemsCount: 4}}), data.asRow)
        compare(hover(part("nft"), tooltipOf("nft")), "NFTs")
        click(part("nft"))
        compare(host.clicks, ["NFT"])
    }

    // The menu's hide sets the row's mark at once.
    function test_hiddenGlyph() {
        start(TSInfo.WT_bitCoin, walletRow(TSInfo.WT_bitCoin, btcAddress, btcAddress, "Savings", "1000"), true)
        compare(part("isHid").text, "")
        compare(part("isHid").width, 0)
        item.isHidden = true
        compare(part("isHid").text, "\uf070")
        compare(part("isHid").color, Colors.red)
        verify(part("isHid").width > 0)
    }

    function test_iconSizes_data() {
        return [
            {tag: "1.5", factor: 1.5, small: 24, big: 27, row: 30},
            {tag: "1.33333", factor: 1.33333, small: 21, big: 23, row: 26}
        ]
    }

    function test_iconSizes(data) {
        start(TSInfo.WT_cardano, walletRow(TSInfo.WT_cardano, adaAddress, adaAddress, "Stake", "3000000",
                                           {extraBalances: extra({})}))
        Globals.pixelScaleFactor = data.factor
        compare(part("sec").width, data.small)
        compare(part("staking").width, data.big)
        compare(Math.trunc(part("statusIcons").height), data.row)
    }
}
