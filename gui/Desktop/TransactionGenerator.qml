import QtQuick
import com.quennic.tessaro 1.0

// The one way the send flow, the exchange-rate refresh and the offer picker
// ask TSTransactions to check, build, sign and broadcast a transaction, to
// ask whether an address exists and to fetch exchange offers. Each kind of
// answer has one slot for the callback of the request that waits for it:
// the answer goes to that callback and the slot is free again once it has
// returned. Everything passes through unchanged; the bridge shows and logs
// nothing. The main window makes the one instance and publishes it as
// Globals.transactionGenerator.
Item {
    id: generator

    // A slot's idle content: a callable without the active flag.
    function _idle() {
        return function () {}
    }

    readonly property QtObject listener: QtObject {
        property var unsignedTransactionCallback: generator._idle()
        property var transactionGeneratedCallback: generator._idle()
        property var transactionSentCallback: generator._idle()
        property var addressExistsCallback: generator._idle()
        property var transactionCheckCallback: generator._idle()
        property var exchangeDetailsCallback: generator._idle()
        // The wallet type whose broadcast is awaited: an answer for another
        // type is not this broadcast's outcome and leaves the slot waiting.
        property int sentWalletType: -1
    }

    function _pending(slot) {
        const held = listener[slot]
        return !!(held && held.isActive)
    }

    // Refusing kinds fail while their slot waits; dropping kinds forget the
    // waiting callback (it is never called) and go ahead.
    function _take(slot, callback, refusal) {
        if (_pending(slot)) {
            if (refusal)
                throw new Error(refusal)
            listener[slot].isActive = false
        }
        if (typeof callback === "function") {
            callback.isActive = true
            listener[slot] = callback
        }
    }

    // The slot is free once its callback has returned; a callback that
    // raised leaves it waiting. A request the callback made of its own
    // dropping kind holds the slot by then and keeps it.
    function _answer(slot, args) {
        const held = listener[slot]
        if (!held || !held.isActive)
            return
        held.apply(null, args)
        if (listener[slot] === held) {
            held.isActive = false
            listener[slot] = _idle()
        }
    }

    function getExchangeDetails(device, exchangeID, fromType, fromPublicID, toType, toPublicID, fromAmount, offerType,
                                getOffer, refundPublicID, callback) {
        _take("exchangeDetailsCallback", callback, "")
        TSTransactions.getExchangeDetails(device, exchangeID, fromType, fromPublicID, toType, toPublicID, fromAmount,
                                          offerType, getOffer, refundPublicID)
    }

    function generateUnsignedTransaction(device, walletType, sourcePublicID, txHash, callback, skipAutoParameters) {
        _take("unsignedTransactionCallback", callback, "GenerateUnsignedTransaction already in progress, wait!")
        if (txHash === "")
            TSTransactions.generateUnsignedTransaction(device, walletType, sourcePublicID, !!skipAutoParameters)
        else
            TSTransactions.generateUnsignedSpeedupTransaction(device, walletType, String(txHash), !!skipAutoParameters)
    }

    function signTransaction(device, walletType, data, sourcePublicID, password, exchangeTransactionID, callback) {
        _take("transactionGeneratedCallback", callback, "")
        TSTransactions.signTransactionData(device, walletType, data, sourcePublicID, password, exchangeTransactionID)
    }

    function generateTransaction(device, walletType, sourcePublicID, password, exchangeTransactionID, callback,
                                 skipAutoParameters) {
        _take("transactionGeneratedCallback", callback, "GenerateTransaction already in progress, wait!")
        TSTransactions.generateTransaction(device, walletType, sourcePublicID, password,
                                           exchangeTransactionID ? exchangeTransactionID : Globals.zero.number,
                                           !!skipAutoParameters)
    }

    function sendTransaction(walletType, data, exchangeTransactionID, testOnly, replacingTxHash, callback) {
        _take("transactionSentCallback", callback, "SendTransaction already in progress, wait!")
        listener.sentWalletType = Number(walletType)
        TSTransactions.sendTransaction(walletType, data, exchangeTransactionID, testOnly, replacingTxHash)
    }

    function addressExists(walletType, addr, callback) {
        _take("addressExistsCallback", callback, "AddressExists already in progress, wait!")
        TSTransactions.addressExists(walletType, addr)
    }

    function transactionCheck(device, walletType, sourcePublicID, amount, destinationPublicID, fee, feePrice,
                              changePublicID, callback) {
        _take("transactionCheckCallback", callback, "TransactionCheck already in progress, wait!")
        TSTransactions.checkTransaction(device, walletType, sourcePublicID, amount, destinationPublicID, fee, feePrice,
                                        changePublicID)
    }

    Connections {
        target: TSTransactions
        function onUnsignedTransactionGenerated(err, device, walletType, data, sourcePublicID) {
            generator._answer("unsignedTransactionCallback", [err, device, walletType, data, sourcePublicID])
        }
        function onTransactionGenerated(err, device, walletType, data, sourcePublicID) {
            generator._answer("transactionGeneratedCallback", [err, device, walletType, data, sourcePublicID])
        }
        function onTransactionSent(err, walletType, data, testOnly) {
            if (Number(walletType) !== generator.listener.sentWalletType)
                return
            generator._answer("transactionSentCallback", [err, walletType, data, testOnly])
        }
        function onAddressExistsFilled(err, walletType, address, exists) {
            generator._answer("addressExistsCallback", [err, walletType, address, exists])
        }
        function onTransactionCheckStatus(status) {
            generator._answer("transactionCheckCallback", [status])
        }
        function onExchangeDetailsFilled(err, exchangeID, fromType, fromTypeExchange, fromPublicID, toType,
                                         toTypeExchange, toPublicID, refundPublicID, fromAmount, isOffer, xDstAddr,
                                         xDstId, toAmount, exchangeTransactionID, exchangeTxIdString, validUntil,
                                         kycRequired, kycAddress) {
            generator._answer("exchangeDetailsCallback", [err, exchangeID, fromType, fromPublicID, toType, toPublicID,
                                                          refundPublicID, fromAmount, isOffer, xDstAddr, xDstId,
                                                          toAmount, exchangeTransactionID, exchangeTxIdString,
                                                          validUntil, kycRequired, fromTypeExchange, toTypeExchange,
                                                          kycAddress])
        }
    }
}
