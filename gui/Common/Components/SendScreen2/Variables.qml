import QtQuick
import com.quennic.tessaro 1.0

// The send form's one state object (its `vars`): the amounts, fees, totals
// and flags of the window that is open, computed from the form's fields and
// the selected wallet as they change. The form hands in its own objects
// (the js* properties) and its script libraries, whose functions the
// bindings below call on the form. Every window of the form reuses this
// object; resetAll() and the window's Init write what belongs to a window.
Item {
    id: vars

    property var query
    required property var jsInit
    required property var jsfeeMapCalculator
    required property var jstotalAmountContainer
    required property var jsfeeCountField
    required property var jsqueryAmount
    required property var jsamtField
    required property var jstoField
    required property bool jsisWindowInitialized
    // The form's Functions and SendFunctions (imported there as Send).
    required property var jsFunctions
    required property var jsSend

    // A present value: not undefined, null, 0, false or empty text.
    function _present(value) {
        return value !== undefined && value !== null && value !== 0 && value !== false && value !== ""
    }
    function _amount(value) {
        return jsFunctions ? jsFunctions.toAmount(value) : Globals.zero.number
    }
    function _flag(name) {
        return !!(jsInit && jsInit[name])
    }
    function _queryValue(name) {
        return query ? query[name] : undefined
    }

    property bool initialInit: false
    property var currentMultiplier: _present(_queryValue("currentMultiplier")) ? query.currentMultiplier
                                                                                : Globals.selectedWalletMultiplier
    property var currentFeeMultiplier: Globals.selectedWalletParentMultiplier
    property var destinationWalletType: Globals.selectedWalletType
    property bool memoDisabledByAddressType: false
    // The tag the settled X-address put in the tag field; null while the
    // field holds what the user typed.
    property var addressTag: null
    property int refreshParam: 0
    property int currencyIndex: 0
    // Firmware older than 1.2.6 takes no destination tag, older than 1.5.0
    // no Bitcoin Cash P2SH destination; no known version counts as older.
    property bool destinationTagUnsupported: {
        try {
            return Globals.versionToInt(Globals.selectedDeviceVersion) < 1002006
        } catch (error) {
            return false
        }
    }
    property bool pTypeUnsupported: {
        try {
            return Globals.versionToInt(Globals.selectedDeviceVersion) < 1005000
        } catch (error) {
            return false
        }
    }
    property bool willCreateAccount: false
    property string destinationAddress: jstoField && jstoField.value ? String(jstoField.value).trim() : ""
    property string extraWarning: ""
    property string egWalletName: ""
    property string solanaTokenAddress: ""
    property bool solanaCreateAccount: false
    property var txData

    onExtraWarningChanged: {
        if (jsInit)
            jsInit.addWarning(extraWarning)
    }

    // --- Source amount, send amount and balances ------------------------------
    readonly property alias queryAmountConvert: queryAmountConvert
    readonly property alias maxAmountTSValue: maxAmountTSValue
    readonly property alias allowableSendAmountTSValue: allowableSendAmountTSValue
    readonly property alias sendAmtTSValue: sendAmtTSValue
    readonly property alias sendAmountSubtract: sendAmountSubtract
    readonly property alias sendAmtSubtracted: sendAmtSubtracted
    readonly property alias balance: balance
    readonly property alias tokenBalance: tokenBalance
    readonly property alias parentWalletAmount: parentWalletAmount
    readonly property alias rewardAmt: rewardAmt
    readonly property alias balanceAfterTransactionTSValue: balanceAfterTransactionTSValue
    readonly property alias cardanoMinCheck: cardanoMinCheck
    // --- Fees -----------------------------------------------------------------
    readonly property alias transactionCost: transactionCost
    readonly property alias transactionFeeCount: transactionFeeCount
    readonly property alias feeCount128: feeCount128
    readonly property alias transactionCostMin: transactionCostMin
    readonly property alias actualFeeRate: actualFeeRate
    readonly property alias gweiMulConst: gweiMulConst
    readonly property alias gweiCost: gweiCost
    readonly property alias baseFee: baseFee
    readonly property alias baseFee2: baseFee2
    readonly property alias totalbaseFee: totalbaseFee
    readonly property alias cardanoTokenFee: cardanoTokenFee
    readonly property alias relayFee: relayFee
    readonly property alias totalTransactionFee: totalTransactionFee
    readonly property alias totalFeesWithExtras: totalFeesWithExtras
    readonly property alias accountCreationFee: accountCreationFee
    readonly property alias sendAmountAfterWalletCreationFee: sendAmountAfterWalletCreationFee
    // --- Totals and Cardano staking -------------------------------------------
    readonly property alias totalAmountWithFee: totalAmountWithFee
    readonly property alias totalDelegationTransactionPrice: totalDelegationTransactionPrice
    readonly property alias totalDeregisterTransactionPrice: totalDeregisterTransactionPrice
    readonly property alias keyDeposit: keyDeposit
    readonly property alias selectedWalletKeyDeposit: selectedWalletKeyDeposit
    // --- WalletConnect request ------------------------------------------------
    readonly property alias wcGasPrice: wcGasPrice
    readonly property alias wcGasLimit: wcGasLimit
    // An EIP-1559 request's priority fee per gas (its max fee is
    // wcGasPrice); a request without one is a legacy transaction.
    readonly property alias wcPriorityFee: wcPriorityFee
    readonly property bool wcFeeMarket: { const fee = _queryValue("WC_priorityFee"); return fee !== undefined && fee !== null }
    readonly property alias wcAmount: wcAmount
    // One transfer of a site's Solana transaction, as its list shows it.
    readonly property alias siteTransferAmount: siteTransferAmount
    // --- Fiat -----------------------------------------------------------------
    readonly property alias totalFeeAmountActualFiatTSValue: totalFeeAmountActualFiatTSValue
    readonly property alias totalAmtActualFiatTSValue: totalAmtActualFiatTSValue
    readonly property alias totalAmtDelegatingActualFiatTSValue: totalAmtDelegatingActualFiatTSValue

    // Resets what belongs to the window that was just set up; the request's
    // values follow the query again, so that the next window's set-up reads
    // its own request rather than the one before.
    function resetAll() {
        if (!jsisWindowInitialized)
            return
        try {
            currentMultiplier = Qt.binding(function () {
                return _present(_queryValue("currentMultiplier")) ? query.currentMultiplier
                                                                   : Globals.selectedWalletMultiplier
            })
            wcGasPrice.number = Qt.binding(function () { return _amount(_queryValue("WC_gasPrice")) })
            wcGasLimit.number = Qt.binding(function () { return _amount(_queryValue("WC_gasLimit")) })
            wcPriorityFee.number = Qt.binding(function () { return _amount(_queryValue("WC_priorityFee")) })
            wcAmount.number = Qt.binding(function () { return _amount(_queryValue("WC_amount")) })
            selectedWalletKeyDeposit.number = Qt.binding(function () { return _amount(Globals.selectedWalletKeyDeposit) })
            solanaTokenAddress = ""
            jsSend.checkParentWalletBalance(jsInit.walletAddress)
            totalAmountWithFee.preCheckOver = false
        } catch (error) {
            throw new Error("ERROR reseting variables: " + error)
        }
    }

    // An amount of the selected currency's kind whose text shows every place.
    component AllPlaces: TSValueCrypto {
        decimals: multPlaces
    }

    AllPlaces {
        id: queryAmountConvert
        multiplier: vars.currentMultiplier
        stringMultiplied: jsqueryAmount ? jsqueryAmount : "0"
    }
    AllPlaces {
        id: maxAmountTSValue
        number: queryAmountConvert.number
        // A maximum below zero (rewards or a subtraction above the amount)
        // falls back on the amount; a Cardano coin's on the amount without
        // its rewards, which may stay below zero.
        onNumberChanged: {
            if (isNegative) {
                if (Globals.isCardano && !vars._flag("isToken"))
                    number = queryAmountConvert.sub(rewardAmt.number)
                else
                    number = queryAmountConvert.number
            }
            sendAmtTSValue.reBind()
        }
    }
    AllPlaces {
        id: allowableSendAmountTSValue
    }
    TSValueCrypto {
        id: sendAmtTSValue
        property bool tooMuchForExchange: false
        multiplier: Globals.selectedWalletMultiplier
        string: jsamtField ? jsamtField.amountValue : ""
        function reBind() {
            string = Qt.binding(function () { return jsamtField ? jsamtField.amountValue : "" })
        }
        function unBind() {
            string = jsamtField ? jsamtField.amountValue : ""
        }
        onStringChanged: {
            if (vars.jsFunctions)
                vars.jsFunctions.refreshBadAmtInput()
        }
        onTooMuchForExchangeChanged: {
            if (vars.jsFunctions)
                vars.jsFunctions.refreshBadAmtInput()
        }
    }
    TSValueCrypto {
        id: sendAmountSubtract
        num32: 0
    }
    TSValueCrypto {
        id: sendAmtSubtracted
        multiplier: vars.currentMultiplier
        number: TSApplication.sub256(sendAmtTSValue.number, sendAmountSubtract.number)
    }
    TSValueCrypto {
        id: balance
        num32: 0
    }
    TSValueCrypto {
        id: tokenBalance
        num32: 0
    }
    TSValueCrypto {
        id: parentWalletAmount
        multiplier: vars.currentFeeMultiplier
    }
    TSValueCrypto {
        id: rewardAmt
        multiplier: vars.currentMultiplier
    }
    TSValueCrypto {
        id: balanceAfterTransactionTSValue
        number: TSApplication.sub256(maxAmountTSValue.number, totalAmountWithFee.number)
    }
    TSValueCrypto {
        id: cardanoMinCheck
        // Whether a Cardano send leaves too little to spend the rewards later.
        function stop() {
            number = TSApplication.sub256(TSApplication.sub256(queryAmountConvert.number, totalAmountWithFee.number),
                                          rewardAmt.number)
            if (isNegative)
                return true
            number = TSApplication.sub256(number, cardanoTokenFee.number)
            if (isNegative)
                return true
            return TSApplication.compare256(number, Globals.selectedWalletMimimumSendTSValue.number) < 0
        }
    }

    TSValueCrypto {
        id: transactionCost
        multiplier: vars.currentFeeMultiplier
    }
    // The gas limit as its field reads it: digits of any script, grouping
    // left out; none while the text is no whole number.
    TSValue {
        id: transactionFeeCount
        stringMultiplied: jsfeeCountField ? jsfeeCountField.gasLimit.digitsOf(jsfeeCountField.value) : ""
    }
    // The gas limit the build takes, from the field's digits as they are: a
    // number on the way (a double) would sign another limit above 2^53.
    TSValue {
        id: feeCount128
        stringMultiplied: {
            if (!vars._flag("hasGas"))
                return "1"
            const digits = jsfeeCountField ? jsfeeCountField.gasLimit.digitsOf(jsfeeCountField.value) : ""
            return digits !== "" ? digits : "0"
        }
    }
    TSValueCrypto {
        id: transactionCostMin
        multiplier: vars.currentMultiplier
    }
    TSValueCrypto {
        id: actualFeeRate
        property bool isSet: false
    }
    TSValue {
        id: gweiMulConst
        Component.onCompleted: number64 = 1000000000
    }
    TSValueCrypto {
        id: gweiCost
        multiplier: vars._flag("hasGwei") ? Globals.ethereumMultiplier.number : Globals.selectedWalletMultiplier
        decimals: 9
        number: {
            const target = actualFeeRate.isSet ? actualFeeRate.number : transactionCost.number
            return vars._flag("hasGwei") ? TSApplication.mul256(target, 1000000000) : target
        }
    }
    TSValueCrypto {
        id: baseFee
        multiplier: vars.currentMultiplier
        number: jsfeeMapCalculator ? jsfeeMapCalculator.base.number : Globals.zero.number
    }
    TSValueCrypto {
        id: baseFee2
        multiplier: vars.currentMultiplier
        number: TSApplication.div256(TSApplication.mul256(baseFee.number, 9), 8)
    }
    TSValueCrypto {
        id: totalbaseFee
        multiplier: vars.currentMultiplier
        number: TSApplication.add256(baseFee2.number, transactionFeeCount.number)
    }
    TSValueCrypto {
        id: cardanoTokenFee
        multiplier: Globals.selectedWalletParentMultiplier
        num32: 0
    }
    TSValueCrypto {
        id: relayFee
        multiplier: vars._flag("isToken") ? Globals.selectedWalletParentMultiplier : Globals.selectedWalletMultiplier
        number: vars._amount(Globals.transferRelayFee)
    }
    TSValueCrypto {
        id: totalTransactionFee
        multiplier: vars.currentFeeMultiplier
        number: vars.jsFunctions ? vars.jsFunctions.getTotalFee() : Globals.zero.number
    }
    // A Bitcoin-family, Cardano or XRP fee is the service's rate (times the
    // size): a total fee of zero means the rates never came. Such a fee is
    // told as not known, never as 0, and nothing may be built on it.
    readonly property bool feeUnknown: {
        const base = Globals.selectedWallletBaseType
        if (!Globals.selectedWalletHasFee || vars._flag("walletConnect")
                || (base !== TSInfo.BT_bitcoin && base !== TSInfo.BT_cardano && base !== TSInfo.BT_ripple))
            return false
        return TSApplication.compare256(totalTransactionFee.number, Globals.zero.number) !== 1
    }
    TSValue {
        id: totalFeesWithExtras
        multiplier: maxAmountTSValue.multiplier
        number: {
            if (Globals.isCardano)
                return TSApplication.add256(totalTransactionFee.number, cardanoTokenFee.number)
            if (vars.jsInit && vars.jsInit.transfering === "TRANSFER")
                return TSApplication.add256(totalTransactionFee.number, relayFee.number)
            return totalTransactionFee.number
        }
        onNumberChanged: {
            if (jsamtField && jsamtField.checkboxValue && vars.jsFunctions)
                vars.jsFunctions.refreshSendAllAmt()
        }
    }
    TSValueCrypto {
        id: accountCreationFee
        number: vars._amount(Globals.selectedWalletAccountCreationFee)
    }
    TSValueCrypto {
        id: sendAmountAfterWalletCreationFee
        number: TSApplication.sub256(sendAmtTSValue.number, Globals.selectedWalletAccountCreationFeeTSValue.number)
    }

    TSValueCrypto {
        id: totalAmountWithFee
        property bool preCheckOver: false
        // Until the form is first set up the flags rest at false.
        property bool totalOver: vars.initialInit && TSApplication.compare256(maxAmountTSValue.number, number) < 0
        property bool feeOver: vars.initialInit && vars._flag("isToken")
                               && TSApplication.compare256(parentWalletAmount.number, totalFeesWithExtras.number) < 0
        property bool tooMuch: vars.initialInit && (totalOver || feeOver || preCheckOver)
        property bool notEnough: {
            if (vars._flag("isNFT") || !vars.initialInit)
                return false
            return TSApplication.compare256(Globals.selectedWalletMimimumSendTSValue.number, sendAmtTSValue.number) > 0
        }
        multiplier: vars.currentMultiplier
        // A site's amount is shown with every place, and so is what it
        // comes to with the fee.
        decimals: vars._flag("walletConnect") ? multPlaces : Math.min(8, multPlaces)
        number: reset()
        function reset() {
            if (!vars.initialInit)
                return Globals.zero.number
            // An NFT leaves as a token, not as an amount of the currency:
            // what the wallet pays for it is the fee.
            if (vars._flag("isNFT"))
                return totalTransactionFee.number
            if (vars._flag("isToken") || !Globals.selectedWalletHasFee)
                return sendAmtTSValue.number
            return TSApplication.add256(sendAmtTSValue.number, totalTransactionFee.number)
        }
        onNumberChanged: totalAmtActualFiatTSValue.update()
        onNotEnoughChanged: {
            if (vars.jsFunctions)
                vars.jsFunctions.refreshBadAmtInput()
        }
        // A site's amount is fixed, so its fee, which comes later, is what
        // takes the total beyond the balance.
        onTotalOverChanged: {
            if (vars.jsFunctions && vars._flag("walletConnect"))
                vars.jsFunctions.refreshBadAmtInput()
        }
    }
    TSValueCrypto {
        id: totalDelegationTransactionPrice
        number: reset()
        function reset() {
            if (vars._flag("isToken") || !Globals.selectedWalletHasFee)
                return sendAmtTSValue.number
            const action = vars.jsInit ? vars.jsInit.delegatingAction : undefined
            // A delegation or vote of a stake key not yet registered registers
            // it in the same transaction and pays its deposit (keyDeposit, 0
            // for a registered key): that leaves the wallet too.
            if (["delegating", "abstain", "noConfidenceVote", "dRep"].indexOf(action) >= 0)
                return TSApplication.add256(keyDeposit.number, totalTransactionFee.number)
            if (action === "unregister")
                return TSApplication.add256(Globals.zero.number, totalTransactionFee.number)
            return TSApplication.add256(selectedWalletKeyDeposit.number, totalTransactionFee.number)
        }
    }
    TSValueCrypto {
        id: totalDeregisterTransactionPrice
        number: {
            if (vars._flag("isToken") || !Globals.selectedWalletHasFee)
                return sendAmtTSValue.number
            const back = TSApplication.sub256(selectedWalletKeyDeposit.number, totalTransactionFee.number)
            return TSApplication.isNegative256(back) ? selectedWalletKeyDeposit.number : back
        }
    }
    TSValueCrypto {
        id: keyDeposit
        multiplier: Globals.selectedWalletMultiplier
        num32: 0
    }
    AllPlaces {
        id: selectedWalletKeyDeposit
        multiplier: vars.currentMultiplier
        number: vars._amount(Globals.selectedWalletKeyDeposit)
    }

    // Every place of a Gwei: the field takes the site's price from its text.
    TSValueCrypto {
        id: wcGasPrice
        multiplier: gweiMulConst.number
        decimals: 9
        number: vars._amount(vars._queryValue("WC_gasPrice"))
    }
    TSValueCrypto {
        id: wcGasLimit
        number: vars._amount(vars._queryValue("WC_gasLimit"))
    }
    TSValueCrypto {
        id: wcPriorityFee
        multiplier: gweiMulConst.number
        decimals: 9
        number: vars._amount(vars._queryValue("WC_priorityFee"))
    }
    // Shown with every place: what the site asks for is shown as it is.
    AllPlaces {
        id: wcAmount
        multiplier: vars.currentMultiplier
        number: vars._amount(vars._queryValue("WC_amount"))
    }
    AllPlaces {
        id: siteTransferAmount
        multiplier: vars.currentMultiplier
    }

    TSValueFiat {
        id: totalFeeAmountActualFiatTSValue
        // Each fiat figure follows the prices (Globals.fiatRevision): one
        // computed before the price came stayed "N/A" while the form was open.
        number: {
            Globals.fiatRevision
            return TSFiatCurrencies.fiatValue(vars._flag("isToken") ? Globals.selectedWalletParentWalletType
                                                                    : Globals.selectedWalletType,
                                              totalTransactionFee.number)
        }
    }
    TSValueFiat {
        id: totalAmtActualFiatTSValue
        number: {
            Globals.fiatRevision
            return TSFiatCurrencies.fiatValue(Globals.selectedWalletType, totalAmountWithFee.number)
        }
        function update() {
            if (Globals.selectedWalletType === -1)
                return
            number = TSFiatCurrencies.fiatValue(Globals.selectedWalletType, totalAmountWithFee.number)
            if (vars.jstotalAmountContainer)
                vars.jstotalAmountContainer.totalAmountFiat = stringNullFiatFormatted
        }
    }
    TSValueFiat {
        id: totalAmtDelegatingActualFiatTSValue
        number: {
            Globals.fiatRevision
            return TSFiatCurrencies.fiatValue(Globals.selectedWalletType, totalDelegationTransactionPrice.number)
        }
    }
}
