import QtQuick
import com.quennic.tessaro 1.0

// The details query as the two transaction lists build it from one row of
// TSTransactions: the side panel's expanded row (sidePanel) and the
// transaction screen's row (screen). Both read the row's roles by name, take
// the parties from the exchange record when there is one, write amounts as
// decimal base units and fiat values as the fiat model's texts.
QtObject {
    id: builder

    property TSValue _scratch: TSValue {}
    property TSValue _confirmations: TSValue {}

    // A 256-bit amount from its decimal text in base units; a copy, since
    // an amount read from a value object stays tied to that object.
    function amount(text) {
        _scratch.stringMultiplied = String(text)
        return _scratch.add64(0)
    }

    // The row's values by role name, as a delegate's model object holds
    // them; `model` is the list's model, TSTransactions when not given.
    function rowValues(row, model) {
        const source = model ? model : TSTransactions
        const names = ["walletType", "transactionDirection", "transactionType", "from", "to", "fee", "feePrice",
            "feePriceFiat", "totalFee", "totalFeeFiat", "amount", "amountFiat", "time", "hash", "description",
            "confirmations", "sizeBytes", "status", "memo", "canSpeedup", "exchangeInfo", "extraInfo", "tag"]
        const values = {}
        for (let i = 0; i < names.length; ++i)
            values[names[i]] = source.dataFromRow(row, names[i])
        return values
    }

    function _isAmount(value) {
        return String(value).startsWith("TSAmount(")
    }

    function _digits(value) {
        return TSApplication.amountToString(_isAmount(value) ? value : Globals.zero.number, 10)
    }

    function _fiat(value) {
        return TSFiatCurrencies.valueNAWithSymbolFromAmount(_isAmount(value) ? value : Globals.undefzero.number, 2)
    }

    function _flags(m) {
        const type = m.transactionType
        const extra = m.extraInfo
        return {
            delegating: type === TSInfo.TT_Register || type === TSInfo.TT_Unregister || type === TSInfo.TT_Delegate
                        || type === TSInfo.TT_DelegateDrep,
            unregister: type === TSInfo.TT_Register || type === TSInfo.TT_Unregister,
            hasContract: !!extra && (type === TSInfo.TT_TransferFunction
                                     || (typeof extra.contract === "string" && extra.contract !== ""))
        }
    }

    function _common(m) {
        const exchange = m.exchangeInfo
        const typeFrom = exchange ? exchange.fromType : Globals.selectedWalletType
        const typeTo = exchange ? exchange.toType : Globals.selectedWalletType
        const addrFrom = exchange ? exchange.fromAddress : m.from
        const addrTo = exchange ? exchange.toAddress : m.to
        const flags = _flags(m)
        return {
            walletType: m.walletType,
            transactionType: m.transactionType,
            transactionDirection: m.transactionDirection,
            from: Globals.decorateAddress(addrFrom, false, typeFrom),
            to: Globals.decorateAddress(addrTo, false, typeTo),
            fee: _digits(m.fee),
            feePrice: _digits(m.feePrice),
            feePriceFiat: _fiat(m.feePriceFiat),
            totalFee: _digits(m.totalFee),
            totalFeeFiat: _fiat(m.totalFeeFiat),
            amount: _digits(m.amount),
            amountFiat: _fiat(m.amountFiat),
            memo: m.memo,
            canSpeedup: m.canSpeedup,
            time: m.time,
            hash: m.hash,
            description: m.description,
            sizeBytes: m.sizeBytes,
            status: m.status,
            fromUserData: Globals.findUserData(addrFrom, typeFrom),
            toUserData: Globals.findUserData(addrTo, typeTo),
            fromType: typeFrom,
            toType: typeTo,
            exchangeInfo: exchange,
            delegating: flags.delegating,
            unregister: flags.unregister,
            hasContract: flags.hasContract,
            contract: flags.hasContract && m.extraInfo.contract !== undefined ? m.extraInfo.contract : "",
            extraInfo: m.extraInfo ? m.extraInfo : null
        }
    }

    function _firstText(extra, keys) {
        for (let i = 0; i < keys.length; ++i) {
            const value = extra[keys[i]]
            if (value !== undefined && value !== null && String(value) !== "")
                return String(value)
        }
        return ""
    }

    // The side panel: the pool only on Cardano, the token address given.
    function sidePanel(m) {
        const query = _common(m)
        query.confirmations = _digits(m.confirmations)
        query.poolInfo = Globals.selectedWallletBaseType === TSInfo.BT_cardano && m.extraInfo
                ? _firstText(m.extraInfo, ["delegatedTo", "delegatedRepresentativeId", "registrationAddress"]) : ""
        query.tokenAddress = m.extraInfo ? m.extraInfo.tokenAddress : ""
        return query
    }

    // The transaction screen: the pool on every chain, no token address.
    function screen(m) {
        const query = _common(m)
        _confirmations.number = _isAmount(m.confirmations) ? m.confirmations : Globals.zero.number
        query.confirmations = _confirmations.stringMultiplied
        const extra = m.extraInfo
        query.poolInfo = !extra ? "" : extra.delegatedTo !== undefined ? extra.delegatedTo
                       : extra.registrationAddress !== undefined ? extra.registrationAddress : ""
        return query
    }

    function fromRow(row, flavour, model) {
        const m = rowValues(row, model)
        return flavour === "screen" ? screen(m) : sidePanel(m)
    }
}
