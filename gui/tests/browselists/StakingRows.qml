import QtQuick
import com.quennic.tessaro 1.0

// The Cardano currency the staking lists read, with its pool and DRep
// models (the real classes, filled as the node service's answers fill
// them) and the current epoch, selected as the wallet list selects it.
Item {
    id: fixture

    readonly property int ada: TSInfo.WT_cardano
    readonly property int epoch: 480
    property var pools: null
    property var reps: null

    TSValue {
        id: units
        multiplier: Globals.one.number
    }

    function amount(text) {
        units.stringMultiplied = String(text)
        return units.add64(0)
    }

    // One pool with every field; `values` overrides them.
    function pool(values) {
        const base = {id: "pool1base", name: "Base", description: "A pool", ticker: "BASE", hash: "00aa",
                      fixedCost: 340000000, margin: 1000, pledge: 5000000, retirementAnnounced: 0,
                      retirementEffective: 0, activeStake: 1000000000, saturationLevel: 50000}
        const out = {}
        for (const key in base)
            out[key] = base[key]
        for (const key in values || {})
            out[key] = values[key]
        return out
    }

    function rep(values) {
        const base = {id: "drep1base", delegatedRepresentative: "00" + "ab".repeat(28), paymentAddress: "addr1pay",
                      givenName: "Base", objectives: "objectives", motivations: "motivations",
                      qualifications: "qualifications", imageUrl: "", deposit: 500000000, power: 1000000,
                      active: true}
        const out = {}
        for (const key in base)
            out[key] = base[key]
        for (const key in values || {})
            out[key] = values[key]
        return out
    }

    // Fresh models with these rows, selected with the epoch given (null:
    // the currency's extra information names none). The models stay with
    // the fixture until the file ends.
    function select(poolRows, repRows, curEpoch) {
        pools = TestSupport.stakePools(ada, (poolRows || []).map(function (v) { return pool(v) }), fixture)
        reps = TestSupport.delegatedReps(ada, (repRows || []).map(function (v) { return rep(v) }), fixture)
        const extra = curEpoch === null ? {} : {curEpoch: curEpoch === undefined ? epoch : curEpoch}
        TSCurrencies.setRows([{type: ada, name: "Cardano", shortName: "ADA", multiplier: amount("1000000"),
                               feeType: TSInfo.FT_Normal, stakePoolData: pools, delegatedRepData: reps,
                               extraInfo: extra}])
        Globals.selectWallet(ada, true, true)
    }
}
