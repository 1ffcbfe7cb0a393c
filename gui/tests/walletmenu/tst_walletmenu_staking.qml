import QtQuick
import QtTest
import com.quennic.tessaro 1.0

// The Cardano staking and governance sub-menus: the header's label and
// enabling over the wallet's staking data, the eight entries' rules and
// check marks, and what each entry opens or switches to, with the checks
// it makes first (no pools, nothing available, a token's empty parent).
WalletMenuCase {
    id: testCase
    name: "WalletMenuStaking"

    readonly property int adaToken: 0x260E0001
    readonly property string poolHash: "pool-hash-1"
    readonly property string poolId: "pool1idofthepool"

    // The DRep model of the selected currency: rows of roles.
    Component {
        id: repsComponent
        QtObject {
            property var rows: []
            function rowCount() { return rows.length }
            function dataFromRow(row, role) { return rows[row] ? rows[row][role] : undefined }
        }
    }

    function rep(id, name) {
        return {id: id, paymentAddress: "pay-" + id, givenName: name, objectives: "obj " + name,
                motivations: "mot " + name, qualifications: "qual " + name, imageUrl: "https://x/" + id + ".png",
                deposit: "500", power: "1000", active: true, delegatedRepresentative: "drep-" + id}
    }

    // A staking record; `extra` overrides keys.
    function staking(extra) {
        const record = {delegationBusy: false, stakeReward: amount("0"), byronAmount: amount("0"), registered: true,
                        nextDelegatedPoolHash: poolHash, nextDelegatedPoolID: poolId,
                        delegatedRepresentativeType: TSInfo.DRT_None, delegatedRepresentativeId: ""}
        for (const key in extra || {})
            record[key] = extra[key]
        return record
    }

    // A Cardano wallet of `whole` lovelace, its row holding `available`.
    function startCardano(record, whole, available, members, rows) {
        const m = {displayName: adaAddress, addressFull: adaAddress, publicAddress: adaKey, walletDescription: "Stake",
                   extraBalances: record}
        for (const key in members || {})
            m[key] = members[key]
        start(TSInfo.WT_cardano, m, rows)
        host.amount.stringMultiplied = whole === undefined ? "5000000" : whole
        host.allowedAmountTSValue.stringMultiplied = "4000000"
        host.rewardAmountTSValue.stringMultiplied = "700000"
        TSWallets.setRows([walletRow(TSInfo.WT_cardano, adaKey, adaAddress, "Stake",
                                     available === undefined ? "4500000" : available,
                                     {allAddressesRole: [{address: adaAddress, type: TSInfo.AT_CardanoShelley}]})])
        return menu
    }

    function header() {
        openMenu()
        const h = entry("staking")
        return {text: h.text, enabled: h.enabled && !h.btnDisabled}
    }

    function test_header_data() {
        return [
            {tag: "no staking data", record: null, text: "", enabled: false},
            {tag: "busy key missing", record: {stakeReward: amount("0")}, text: "Staking (busy)", enabled: false},
            {tag: "busy null", record: {delegationBusy: null, stakeReward: amount("0")}, text: "Staking (busy)",
             enabled: false},
            {tag: "delegation pending", extra: {delegationBusy: true}, text: "Staking", enabled: false},
            {tag: "ready", text: "Staking", enabled: true},
            {tag: "nothing held", whole: "0", text: "Staking", enabled: false},
            {tag: "amount equal to the reward", extra: {stakeReward: amount("5000000")}, text: "Staking",
             enabled: false},
            {tag: "reward above the amount", extra: {stakeReward: amount("6000000")}, text: "Staking",
             enabled: false},
            {tag: "reward below the amount", extra: {stakeReward: amount("4999999")}, text: "Staking",
             enabled: true},
            {tag: "all on Byron inputs, unregistered", extra: {byronAmount: amount("5000000"), registered: false},
             text: "Staking (no Shelley funds available)", enabled: false},
            {tag: "all on Byron inputs, registered", extra: {byronAmount: amount("5000000")}, text: "Staking",
             enabled: true},
            {tag: "part on Byron inputs, unregistered", extra: {byronAmount: amount("4000000"), registered: false},
             text: "Staking", enabled: true},
            {tag: "hidden wallet", members: {isHidden: true}, text: "Staking", enabled: false},
        ]
    }

    function test_header(data) {
        startCardano(data.record !== undefined ? data.record : staking(data.extra), data.whole, undefined,
                     data.members)
        const got = header()
        compare(got.text, data.text)
        compare(got.enabled, data.enabled)
        // A disabled header opens nothing, resting or clicked.
        const h = entry("staking")
        mouseMove(h, 20, h.height / 2)
        // A disabled header is to refuse the click: that one goes at once.
        if (data.enabled)
            click(h, 20, h.height / 2)
        else
            clickAtOnce(h, 20, h.height / 2)
        if (!data.enabled) {
            // The rest under the pointer has run out without opening it.
            const popup = findChild(h, "popup")
            tryCompare(findChild(popup.panel, "debounceTimer"), "running", false, 90000)
            verify(!popup.visible)
        } else {
            tryCompare(findChild(h, "popup"), "visible", true, 90000)
        }
    }

    // The header follows the wallet's data; the word that no Shelley funds
    // are available stays once said.
    function test_headerFollowsTheWallet() {
        startCardano(staking({delegationBusy: true}))
        compare(header(), {text: "Staking", enabled: false})
        host.extraBalances = staking()
        compare(header(), {text: "Staking", enabled: true})
        host.amount.stringMultiplied = "0"
        compare(header().enabled, false)
        host.amount.stringMultiplied = "5000000"
        host.extraBalances = staking({byronAmount: amount("5000000"), registered: false})
        compare(header(), {text: "Staking (no Shelley funds available)", enabled: false})
        host.extraBalances = staking({byronAmount: amount("5000000"), registered: true})
        compare(header(), {text: "Staking (no Shelley funds available)", enabled: true})
    }

    // Another currency with stake pools keeps the reward in the balance.
    function test_rewardCountsOutsideCardano() {
        const rows = currencies()
        rows[1].stakePoolData = pools(1)
        start(TSInfo.WT_ethereum, {extraBalances: staking({stakeReward: amount("5000000")})}, rows)
        host.amount.stringMultiplied = "5000000"
        compare(header(), {text: "Staking", enabled: true})
        // No stake pool data: no header.
        start(TSInfo.WT_ethereum, {extraBalances: staking()})
        verify(!shown("staking"))
    }

    function test_entries_data() {
        return [
            {tag: "delegated, no reward", extra: {}, want: {poolDetails: true, delegate: true, unregister: true,
             withdrawRewards: false}},
            {tag: "voted", extra: {}, members: {voted: true}, want: {withdrawRewards: true}},
            {tag: "reward left", extra: {stakeReward: amount("1")}, want: {unregister: false, delegate: true}},
            {tag: "not registered", extra: {registered: false}, want: {unregister: false, poolDetails: true}},
            {tag: "not delegated", extra: {nextDelegatedPoolHash: ""}, want: {poolDetails: false, delegate: true}},
            {tag: "delegation pending", extra: {delegationBusy: true}, members: {voted: true},
             want: {poolDetails: true, delegate: false, unregister: false, withdrawRewards: true}},
            {tag: "hidden", extra: {}, members: {isHidden: true, voted: true},
             want: {poolDetails: false, delegate: false, unregister: true, withdrawRewards: true}},
            {tag: "nothing held", extra: {}, whole: "0", members: {voted: true},
             want: {poolDetails: false, delegate: false, unregister: false, withdrawRewards: true}},
            {tag: "no staking data", record: null, members: {voted: true},
             want: {poolDetails: false, delegate: false, unregister: false, withdrawRewards: false}},
        ]
    }

    function test_entries(data) {
        startCardano(data.record !== undefined ? data.record : staking(data.extra), data.whole, undefined,
                     data.members)
        for (const name in data.want)
            compare(state(name).enabled, data.want[name], name)
        // The header is highlighted while its popup shows, and not after.
        const h = entry("staking")
        verify(h.forceBackgroundColor)
        findChild(h, "popup").close()
        tryCompare(h, "forceBackgroundColor", false, 90000)
    }

    function test_votes_data() {
        return [
            {tag: "no choice", type: TSInfo.DRT_None, abstain: "Abstain from voting", noConfidence: "No confidence vote",
             toDRep: "Delegate to DRep", details: false},
            {tag: "abstains", type: TSInfo.DRT_Abstain, abstain: "✔ Abstain from voting",
             noConfidence: "No confidence vote", toDRep: "Delegate to DRep", details: false},
            {tag: "no confidence", type: TSInfo.DRT_NoConfidence, abstain: "Abstain from voting",
             noConfidence: "✔ No confidence vote", toDRep: "Delegate to DRep", details: false},
            {tag: "DRep by key hash", type: TSInfo.DRT_KeyHash, abstain: "Abstain from voting",
             noConfidence: "No confidence vote", toDRep: "✔ Delegate to DRep", details: true},
            {tag: "DRep by script hash", type: TSInfo.DRT_ScriptHash, abstain: "Abstain from voting",
             noConfidence: "No confidence vote", toDRep: "✔ Delegate to DRep", details: true},
            {tag: "hidden wallet", type: TSInfo.DRT_None, members: {isHidden: true}, abstain: "✔ Abstain from voting",
             noConfidence: "✔ No confidence vote", toDRep: "Delegate to DRep", details: false},
            {tag: "no staking data", record: null, abstain: "✔ Abstain from voting",
             noConfidence: "✔ No confidence vote", toDRep: "Delegate to DRep", details: false},
        ]
    }

    // The vote entries carry the check mark exactly while they take no input.
    function test_votes(data) {
        startCardano(data.record !== undefined ? data.record : staking({delegatedRepresentativeType: data.type}),
                     undefined, undefined, data.members)
        for (const [name, text] of [["abstain", data.abstain], ["noConfidence", data.noConfidence]]) {
            const s = state(name)
            compare(s.text, text, name)
            compare(s.enabled, text.indexOf("✔") !== 0, name)
        }
        compare(state("delegateToDRep"), {visible: true, enabled: true, text: data.toDRep})
        compare(shown("dRepDetails"), data.details)
    }

    function test_viewOnly() {
        startCardano(staking({delegatedRepresentativeType: TSInfo.DRT_KeyHash}))
        Globals.isViewOnlyMode = true
        verify(shown("poolDetails"))
        for (const name of ["delegate", "unregister", "withdrawRewards", "abstain", "noConfidence",
                            "delegateToDRep", "dRepDetails"])
            verify(!shown(name), name)
        verify(shown("governance"))
    }

    function test_poolDetails() {
        startCardano(staking())
        activate("poolDetails")
        compare(host.clicks, ["staking"])
        compare(allShown(), [])
    }

    function test_delegate() {
        startCardano(staking())
        activate("delegate")
        compare(views.map(function (v) { return v.view }), ["stakingPools"])
        compare(host.stakeList.selectedWallet, adaAddress)
        compare(host.stakeList.selectedWalletDesc, "Stake")
        compare(host.stakeList.delegatingAction, "delegating")
        verify(Globals.isWalletSelected)
        compare(allShown(), [])
    }

    function test_delegateWithoutPools() {
        const rows = currencies(pools(0))
        startCardano(staking(), undefined, undefined, {}, rows)
        activate("delegate")
        compare(allShown(), ["alert"])
        compare(lastShown("alert").titleText, "ERROR")
        compare(lastShown("alert").bodyText, "No stake pools available! Please try again later.")
        compare(views, [])
        compare(host.stakeList.delegatingAction, "")
        verify(!Globals.isWalletSelected)
    }

    function test_certificates_data() {
        return [
            {tag: "unregister", entry: "unregister", reason: "Unregister", action: "unregister"},
            {tag: "abstain", entry: "abstain", reason: "Delegating", action: "abstain"},
            {tag: "no confidence", entry: "noConfidence", reason: "Delegating", action: "noConfidenceVote"},
        ]
    }

    // The send form's query of a certificate: the wallet by its display
    // address, the pool id as its name, the row's available amount.
    function test_certificates(data) {
        startCardano(staking())
        activate(data.entry)
        compare(allShown(), ["send2"])
        const config = lastShown("send2")
        compare(config.queryAddress, adaAddress)
        compare(config.queryAmount, "4500000")
        compare(config.queryDisplayAddress, adaKey)
        const q = config.query
        compare(Object.keys(q), ["reason", "delegating", "walletAddress", "destinationAddress", "queryAddress",
                                 "poolID", "poolName", "toCurrency", "delegatingAction", "userData", "walletName",
                                 "rewardAmt", "queryDisplayAddress"])
        compare(q.reason, data.reason)
        compare(q.delegatingAction, data.action)
        compare(q.delegating, true)
        compare(q.toCurrency, true)
        for (const key of ["walletAddress", "destinationAddress", "queryAddress", "queryDisplayAddress"])
            compare(q[key], adaAddress, key)
        compare(q.poolID, poolId)
        compare(q.poolName, poolId)
        compare(q.userData, "Stake")
        compare(q.walletName, "Stake")
        compare(digits(q.rewardAmt), "0")
    }

    function test_nothingAvailable_data() {
        return [
            {tag: "unregister", entry: "unregister"},
            {tag: "abstain", entry: "abstain"},
            {tag: "no confidence", entry: "noConfidence"},
            {tag: "delegate to DRep", entry: "delegateToDRep"},
        ]
    }

    // Available exactly 0: the menu closes and nothing else happens.
    function test_nothingAvailable(data) {
        startCardano(staking(), "5000000", "0")
        activate(data.entry)
        compare(allShown(), [])
        compare(views, [])
        compare(host.stakedRepsList.selectedWallet, "")
    }

    function test_delegateToDRep() {
        startCardano(staking())
        activate("delegateToDRep")
        compare(host.stakedRepsList.selectedWallet, adaAddress)
        compare(host.stakedRepsList.selectedpublicAddress, adaKey)
        compare(host.stakedRepsList.enableVoting, true)
        compare(views.map(function (v) { return v.view }), ["stakedRepsList"])
        compare(allShown(), [])
    }

    function test_withdrawRewards() {
        startCardano(staking(), undefined, undefined, {voted: true})
        activate("withdrawRewards")
        compare(allShown(), ["send2"])
        const config = lastShown("send2")
        compare(config.queryAddress, adaKey)
        compare(config.queryAmount, "4000000")
        compare(config.contextualHelpUrl, "https://www.quennic.com/tsapplink/cardano_staking.html")
        const q = config.query
        compare(q.reason, "Send")
        compare(q.withdrawRewards, true)
        compare(q.sendAll, true)
        compare(q.delegating, true)
        compare(q.sendRewardsTo, adaAddress)
        compare(q.userData, "Stake")
        compare(q.walletName, "Stake")
        compare(digits(q.rewardAmt), "700000")
        compare(digits(q.currentMultiplier), "1000000")
    }

    function tokenRows() {
        const rows = currencies()
        rows.push({type: adaToken, name: "Hosky", shortName: "HOSKY", multiplier: amount("1"), isEnabled: true,
                   availableCustomTypes: [], stakePoolData: pools(1)})
        return rows
    }

    function startToken(parentAvailable) {
        start(adaToken, {displayName: adaAddress, addressFull: adaAddress, publicAddress: adaKey,
                         walletDescription: "Stake", extraBalances: staking(), voted: true}, tokenRows())
        host.amount.stringMultiplied = "5"
        TSWallets.setRows([
            walletRow(TSInfo.WT_cardano, adaKey, adaAddress, "Stake", parentAvailable),
            walletRow(adaToken, adaKey, adaAddress, "Stake", "5")
        ])
    }

    // A token whose parent wallet holds nothing cannot pay the fee.
    function test_withdrawTokenWithoutParentFunds() {
        startToken("0")
        activate("withdrawRewards")
        compare(allShown(), ["alert"])
        const alert = lastShown("alert")
        compare(alert.titleText, "Error")
        const page = "https://www.quennic.com/tsapplink/unfundedparent.html"
        compare(alert.contextualHelpUrl, page)
        compare(alert.bodyText, "This wallet's parent wallet type <b>Cardano</b> does not contain enough funds to "
                + "send this token. Please send some <b>Cardano</b> to the wallet:<br><br>Stake<br>(" + adaAddress
                + ")<br><br>For more information please consult <a href=\"" + page + "\">this article</a>.")

        startToken("1")
        activate("withdrawRewards")
        compare(allShown(), ["send2"])
    }

    function reps() {
        const model = repsComponent.createObject(testCase)
        model.rows = [rep("drep-a", "Alice"), rep("drep-b", "Bob")]
        return model
    }

    function test_dRepDetails() {
        startCardano(staking({delegatedRepresentativeType: TSInfo.DRT_KeyHash, delegatedRepresentativeId: "drep-b"}),
                     "5000000", "0", {}, currencies(undefined, reps()))
        // No amount check: a wallet with nothing available sees the details.
        activate("dRepDetails")
        compare(allShown(), ["dReps"])
        const config = lastShown("dReps")
        compare(config.queryAddress, adaKey)
        compare(config.queryDisplayAddress, adaAddress)
        const q = config.query
        compare(q.id, "drep-b")
        compare(q.givenName, "Bob")
        compare(q.paymentAddress, "pay-drep-b")
        compare(q.delegatedRepresentative, "drep-drep-b")
        compare(q.imageUrl, "https://x/drep-b.png")
        compare(q.power, "1000")
        compare(q.enableVoting, false)
        compare(q.notFound, false)
        compare(q.delegatingAction, "dRep")
        compare(q.walletAddress, adaAddress)
    }

    // A DRep the model does not hold: the popup learns that it was not
    // found and gets no other DRep's details under the wallet's id.
    function test_dRepDetailsNotFound() {
        startCardano(staking({delegatedRepresentativeType: TSInfo.DRT_ScriptHash,
                              delegatedRepresentativeId: "drep-z"}), undefined, undefined, {},
                     currencies(undefined, reps()))
        activate("dRepDetails")
        const q = lastShown("dReps").query
        compare(q.id, "drep-z")
        compare(q.notFound, true)
        for (const role of ["paymentAddress", "givenName", "objectives", "motivations", "qualifications",
                            "imageUrl", "deposit", "power", "active", "delegatedRepresentative"])
            compare(q[role], undefined, role)
    }
}
