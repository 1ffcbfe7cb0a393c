import QtQuick
import com.quennic.tessaro 1.0

// The history the transaction tests list: currency rows to select (Bitcoin,
// Ethereum, its token 0X, Cardano, EOS) and transaction rows with every role
// of the real model, amounts as the model gives them (TSAmount values).
Item {
    id: fixture

    readonly property int btc: TSInfo.WT_bitCoin
    readonly property int eth: TSInfo.WT_ethereum
    // The ERC-20 token 0X of the Ethereum chain, given six places here, so
    // that its amounts and its chain's fees scale differently.
    readonly property int zrx: 0x23000002
    readonly property int ada: TSInfo.WT_cardano
    readonly property int eos: TSInfo.WT_eos

    // Base units as decimal text into an amount (a copy, not the object's
    // live value).
    TSValue {
        id: units
        multiplier: Globals.one.number
    }

    function amount(text) {
        units.stringMultiplied = String(text)
        return units.add64(0)
    }

    // A fiat amount in millionths.
    function fiat(millionths) {
        return amount(String(millionths))
    }

    // An amount whose balance state is not normal: no rate known.
    function noFiat() {
        return Globals.undefzero.number
    }

    function currencies() {
        return [
            {type: btc, name: "Bitcoin", shortName: "BTC", multiplier: amount("100000000"), feeType: TSInfo.FT_Normal},
            {type: eth, name: "Ethereum", shortName: "ETH", multiplier: amount("1000000000000000000"),
             feeType: TSInfo.FT_Normal},
            {type: zrx, name: "0X", shortName: "ZRX", multiplier: amount("1000000"),
             feeType: TSInfo.FT_Normal},
            {type: ada, name: "Cardano", shortName: "ADA", multiplier: amount("1000000"), feeType: TSInfo.FT_Normal},
            {type: eos, name: "EOS", shortName: "EOS", multiplier: amount("10000"), feeType: TSInfo.FT_Normal}
        ]
    }

    // Selects `type` as the wallet list would, without switching views.
    function select(type) {
        if (TSCurrencies.rowCount() === 0)
            TSCurrencies.setRows(currencies())
        Globals.selectWallet(type, true, true)
    }

    // One transaction with every role; `values` overrides them.
    function row(values) {
        const base = {
            walletType: btc, transactionDirection: TSInfo.TD_Received, transactionType: TSInfo.TT_Transfer,
            from: "1From", to: "1To", fee: amount("250"), feePrice: amount("1"), feePriceFiat: fiat(0),
            totalFee: amount("250"), totalFeeFiat: fiat(150000), amount: amount("50000000"),
            amountFiat: fiat(30000000000), time: new Date(2026, 4, 1, 10, 30), hash: "hash-a",
            allHashes: [], description: "", confirmations: amount("6"), sizeBytes: amount("225"), nonce: amount("0"),
            status: TSInfo.TS_Finished, memo: "", canSpeedup: false, isSpeedup: false, exchangeInfo: undefined,
            extraInfo: undefined, tag: ""
        }
        const out = {}
        for (const key in base)
            out[key] = base[key]
        for (const key in values || {})
            out[key] = values[key]
        return out
    }

    // An exchange record with every key of the real model's.
    function exchange(values) {
        const base = {
            status: TSInfo.ETS_Finished, timeStamp: 0, fromType: eth, fromTicker: "ETH",
            fromMultiplier: amount("1000000000000000000"), toType: btc, toTicker: "BTC",
            toMultiplier: amount("100000000"), amountFrom: amount("500000000000000000"),
            amountTo: amount("1000000"), payinTxId: "", payoutTxId: "", fromAddress: "5aAeb6053F3E94C9b9A0",
            fromID: "", toAddress: "1BgGZ9tcN4rm9KBzDn7K", toID: "", refundAddress: "", refundID: "",
            exchangeTxId: "ex-123", exchangeId: "changelly", offerType: 0, toTypeFull: 0, fromTypeFull: 0,
            kycAddress: ""
        }
        const out = {}
        for (const key in base)
            out[key] = base[key]
        for (const key in values || {})
            out[key] = values[key]
        return out
    }

    // Sets the history; each entry a row() override map.
    function setHistory(list) {
        TSTransactions.setRows(list.map(function (values) { return row(values) }))
    }
}
