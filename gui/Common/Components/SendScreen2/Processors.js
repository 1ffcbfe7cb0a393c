// The destination-account checks of Solana, Solana tokens, Tron and EOS: an
// account that does not exist yet costs the currency's creation fee. Like
// every send script this runs in the scope of the send form that imports it
// (as Cproc) and hands over to the pipeline's next step (Send).

function _fee() {
    return Globals.selectedWalletAccountCreationFeeTSValue
}

function _hex(status) {
    return "0x" + (Number(status) >>> 0).toString(16)
}

// Brings the hidden form back as it was, with Send usable again.
function _reShow() {
    Send.stopCheckingTX()
    root.show(false, function () { root.forceVisible = true })
    root.forceVisible = true
    sendButton.btnDisabled = false
}

// The form moves out of sight keeping its inputs: set up anew on its
// return, it would lose the destination that confirming the creation goes
// on with.
function _hideThen(then) {
    root.forceVisible = false
    root.hide(then, true)
}

// A query that failed shows the unexpected-error alert and gives Send back.
function _queryFailed(err) {
    Send.stopCheckingTX()
    root.hide(function () {
        Globals.popupAlert({titleText: Titles.aeError, bodyText: Titles.unknownErrorTitle.arg(_hex(err))})
    })
}

function processSolana() {
    Send._guarded(27, "processSolana", function () {
        Globals.transactionGenerator.addressExists(vars.destinationWalletType, root.destinationAddress,
                                                   Send.forThisAttempt(function (err, walletType, address, exists) {
            if (err !== TSInfo.EC_NO_ERROR) {
                _queryFailed(err)
                return
            }
            vars.solanaCreateAccount = false
            if (exists || TSApplication.compare256(vars.sendAmtTSValue.number, _fee().number) > 0) {
                Send.trx_2_transactionCheck(root.destinationAddress, vars.sendAmtTSValue.number)
                return
            }
            const body = Titles.notEnoughFundsForWalletCreation.arg(_fee().string)
                             .arg(Globals.selectedWalletParentWalletTicker)
            const closed = function () {
                vars.solanaCreateAccount = false
                _reShow()
                toField.changeValueTo("")
            }
            _hideThen(function () {
                Globals.popupGeneric("alert", {titleText: Titles.errorCreatingWalletTitle, bodyText: body,
                                               okButtonText: Titles.okTitle, confirmCallback: closed,
                                               closeCallback: closed})
            })
        }))
    })
}

function processSolanaToken() {
    Send._guarded(28, "processSolanaToken", function () {
        const type = init.isNFT ? Globals.selectedWalletType : vars.destinationWalletType
        Globals.transactionGenerator.addressExists(type, root.checkAddress,
                                                   Send.forThisAttempt(function (err, walletType, address, exists) {
            if (err !== TSInfo.EC_NO_ERROR) {
                _queryFailed(err)
                return
            }
            if (exists) {
                vars.solanaCreateAccount = false
                Send.trx_2_transactionCheck(root.destinationAddress, vars.sendAmtTSValue.number)
                return
            }
            const fee = _fee().string
            const ticker = Globals.selectedWalletParentWalletTicker
            const refused = function () {
                vars.solanaCreateAccount = false
                _reShow()
                toField.changeValueTo("")
            }
            let config
            if (TSApplication.addressType(Globals.selectedDevice, vars.destinationWalletType, toField.value)
                    === TSInfo.AT_SolanaToken) {
                config = {titleText: Titles.tokenCreateWalletErrorTitle, bodyText: Titles.createTokenWrongAddressTitle,
                          okButtonText: Titles.okTitle, confirmCallback: refused, closeCallback: refused}
                _hideThen(function () { Globals.popupGeneric("alert", config) })
                return
            }
            if (!Send.checkParentWalletBalance(root.queryAddress)) {
                config = {titleText: Titles.tokenCreateWalletErrorTitle,
                          bodyText: TSSendPrepareTransaction.fill(Titles.tokenNotEnoughFunds, [fee, ticker]),
                          okButtonText: Titles.okTitle, confirmCallback: refused, closeCallback: refused}
                _hideThen(function () { Globals.popupGeneric("alert", config) })
                return
            }
            _hideThen(function () {
                Globals.popupConfirm({
                    titleText: Titles.createTokenWalletTitle,
                    bodyText: TSSendPrepareTransaction.fill(Titles.createTokenWalletNotExistsTitle, [fee, ticker]),
                    confirmCallback: function () {
                        vars.solanaCreateAccount = true
                        vars.willCreateAccount = true
                        root.willCreateAccount = true
                        root.show(false, function () { root.forceVisible = true })
                        root.forceVisible = true
                        sendButton.btnDisabled = false
                        Send.trx_2_transactionCheck(root.destinationAddress, vars.sendAmtTSValue.number)
                    },
                    closeCallback: function () {
                        vars.solanaCreateAccount = false
                        _reShow()
                    }
                })
            })
        }))
    })
}

function processTronOrEos(nextStep, nextStepChanged, destType, destAddr) {
    Send._guarded(97, "processTronOrEos", function () {
        Globals.transactionGenerator.addressExists(destType, destAddr,
                                                   Send.forThisAttempt(function (err, walletType, address, exists) {
            if (err !== TSInfo.EC_NO_ERROR) {
                _queryFailed(err)
                return
            }
            if (exists) {
                nextStep()
                return
            }
            const fee = _fee()
            const ticker = Globals.selectedWalletTicker
            const creating = function () {
                vars.willCreateAccount = true
                root.willCreateAccount = true
            }
            const fill = TSSendPrepareTransaction.fill
            let config
            if (Functions.isZero(fee.number)) {
                // Nothing to pay: creating the account is part of this send.
                config = {popup: "confirm", titleText: Titles.createAccountTitle, bodyText: Titles.bodyNoFeeTitle,
                          confirmCallback: function () { creating(); nextStep() }}
            } else if (amtField.checkboxValue) {
                if (TSApplication.compare256(vars.totalAmountWithFee.number, fee.number) >= 0) {
                    config = {popup: "confirm", timedConfirm: true, titleText: Titles.createAccountTitle,
                              bodyText: fill(Titles.bodySubtractTitle,
                                             [fee.string, ticker, vars.sendAmountAfterWalletCreationFee.string, ticker]),
                              confirmCallback: function () {
                                  creating()
                                  // Follows send all until the next press of
                                  // Send sets it back to zero.
                                  vars.sendAmountSubtract.number = Qt.binding(function () {
                                      return amtField.checkboxValue ? _fee().number : Globals.zero.number
                                  })
                                  nextStepChanged()
                              }}
                } else {
                    config = {popup: "alert", titleText: Titles.createAccountFailed,
                              bodyText: fill(Titles.bodyTooMuchTitle,
                                             [vars.balanceAfterTransactionTSValue.string, ticker, fee.string])}
                }
            } else if (TSApplication.compare256(vars.balanceAfterTransactionTSValue.number, fee.number) >= 0) {
                config = {popup: "confirm", titleText: Titles.createAccountTitle,
                          bodyText: fill(Titles.bodyGenericTitle, [fee.string, ticker]),
                          confirmCallback: function () { creating(); nextStep() }}
            } else {
                config = {popup: "alert", titleText: Titles.createAccountFailed,
                          bodyText: fill(Titles.bodyTooMuchTitle,
                                         [vars.balanceAfterTransactionTSValue.string, ticker, fee.string])}
            }
            if (config.popup === "alert")
                config.confirmCallback = _reShow
            config.closeCallback = _reShow
            const id = config.popup
            delete config.popup
            root.forceVisible = false
            _hideThen(function () {
                if (id === "alert")
                    Globals.popupAlert(config)
                else
                    Globals.popupConfirm(config)
            })
        }))
    })
}
