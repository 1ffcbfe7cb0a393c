// The send pipeline's reset and balance helpers. Not a library: like every
// send script it runs in the scope of the send form that imports it (as
// Send), addressing the form's items, `vars` and `init` by id, so whichever
// object calls these helpers acts on that one form.

// Ends an attempt: the form closes, the password and the exchange order go,
// and no chain keeps parameters of this attempt. A WalletConnect request's
// parameters belong to the WalletConnect layer until `force`.
function clearTxParams(force) {
    if (Functions.currentInit().walletConnect && force !== true) {
        Globals.logIfDebug("clear tx params - SKIPPING - WalletConnect is active.")
        return
    }
    root.forceVisible = false
    root.visible = false
    Functions.forgetPassword()
    sendButton.trx_5_exchangeTXID = undefined
    sendButton.trx_5_exchangeDestinationAddr = undefined
    sendButton.trx_5_exchangeDestinationId = undefined
    sendButton.trx_5_exchangeKYCRequired = undefined
    sendButton.trx_5_exchangeValidUntil = undefined
    sendButton.trx_5_exchangeKYCAddress = undefined
    Globals.clearEOSTransaction()
    vars.actualFeeRate.number = Globals.zero.number
    vars.actualFeeRate.isSet = false
    root.inTheMidleOfTransaction = false
    TSTransactionParameters.resetAll()
}

// The Send button leaves its busy state and stays disabled until the user
// changes an input (the form enables it again then).
function stopCheckingTX() {
    sendButton.checkingTX = false
    sendButton.preparingTransaction = false
    sendButton.btnDisabled = true
}

// For a token: keeps the parent (fee) wallet's available amount at the same
// address in vars and answers whether it exceeds the account creation fee.
// A parent wallet the device does not hold has nothing to pay with.
function checkParentWalletBalance(address) {
    if (!Functions.currentInit().isToken)
        return false
    const parent = Globals.findWallet(Globals.selectedWalletParentWalletType, address)
    const available = parent === -1 ? undefined : parent.availableAmount
    vars.parentWalletAmount.number = Functions.toAmount(available)
    return TSApplication.compare256(vars.parentWalletAmount.number, vars.accountCreationFee.number) > 0
}
