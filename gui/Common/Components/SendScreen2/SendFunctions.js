// The send pipeline's reset and balance helpers. Not a library: like every
// send script it runs in the scope of the send form that imports it (as
// Send), addressing the form's items, `vars` and `init` by id, so whichever
// object calls these helpers acts on that one form.

// Ends an attempt: the form closes, the password and the exchange order go,
// and no chain keeps parameters of this attempt. A WalletConnect request's
// parameters belong to the WalletConnect layer until `force`.
function clearTxParams(force) {
    // The password goes in every case, a WalletConnect request's too.
    Functions.forgetPassword()
    if (Functions.currentInit().walletConnect && force !== true) {
        Globals.logIfDebug("clear tx params - SKIPPING - WalletConnect is active.")
        return
    }
    root.forceVisible = false
    root.visible = false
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
    releaseAttempt()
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

// --- The send pipeline --------------------------------------------------
// Every attempt passes these steps in order, each calling the next directly
// or from a popup's or the bridge's callback.

// Set by the exchange's subtract road: the deposit account was asked about
// already in this attempt.
var SkipExistCheck = false

// One attempt at a time: the token is taken when step 0 starts and given
// back by every ending (refusal, cancel, abort, error, success). A press of
// Send while it is held (button, Enter, Return) does nothing, so one
// transaction cannot be sent twice.
var _attemptHeld = false

var _attemptNumber = 0

// Set once the attempt has the device's signature: from then on it no
// longer needs the device, and the broadcast goes on without it.
var _signed = false

// Wraps a back-end answer's callback: an answer that arrives after its
// attempt ended (the user cancelled the form, a newer attempt runs) does
// not carry that attempt on.
function forThisAttempt(callback) {
    const mine = _attemptNumber
    return function () {
        if (!_attemptHeld || mine !== _attemptNumber) {
            Globals.logIfDebug("An answer of an ended attempt is dropped.")
            return
        }
        return callback.apply(null, arguments)
    }
}

// The name step 0 asked the lookup for and waits on ({name, recipient,
// walletType, attempt}), null when it waits for none. The lookup's answer
// names only the name and the wallet type: an answer is this attempt's
// when both are the ones asked, so that a late answer of an ended attempt
// for another chain is not taken for this one.
var _awaitedName = null

// Fee rates or unspent outputs that came while an attempt ran
// ({init, unspent}), null when none did: the fee the checks passed and the
// fee questions asked about (and the amount send-all derived from it) is
// the one built, and what came meanwhile is taken once the attempt ends.
var _waitingFees = null

function attemptHeld() {
    return _attemptHeld
}

function releaseAttempt() {
    _attemptHeld = false
    _awaitedName = null
    const waiting = _waitingFees
    _waitingFees = null
    // Only for the opening it came in: the next one asks anew.
    if (waiting !== null && waiting.init === root.init)
        refreshFees(waiting.unspent)
}

// The fee map follows new fee rates (and, with `unspent`, the wallet's
// unspent outputs, which it waits for) through vars.refreshParam; while an
// attempt runs they wait for its end.
function refreshFees(unspent) {
    if (_attemptHeld) {
        _waitingFees = {init: root.init, unspent: !!unspent || (_waitingFees !== null && _waitingFees.unspent)}
        return
    }
    if (unspent)
        feeMapCalculator.hasUnspent = true
    vars.refreshParam += 1
}

// The form went without its answer (Cancel, a click beside it, Escape): its
// attempt ends with it. A name's look-up, the back end's check or a build
// still to answer is an answer of an ended attempt then, and carries
// nothing on; no question or prompt of it comes up later.
function formGone() {
    if (_attemptHeld)
        Globals.logIfDebug("The form went during its attempt; the attempt ends.")
    releaseAttempt()
    Functions.forgetPassword()
    sendButton.checkingTX = false
    sendButton.preparingTransaction = false
    root.inTheMidleOfTransaction = false
}

// The program locked (its inactivity time-out hides every popup): an
// attempt that has not reached the device ends with its form, or an answer
// still to come would bring its prompt up over the lock screen. One the
// device holds goes on to its answer.
function programLocked() {
    if (!_attemptHeld || _signed || formButtons.unclosablePopup !== null)
        return
    formGone()
}

// The description (init) of the WalletConnect request that closed: its form
// starts no attempt again, even shown by mistake; a new request's opening
// makes a new one.
var _closedRequestInit = null

// Set while a closed request waits for a popup on its way out (the prompt or
// a question just answered, the form going for the prompt): the popup's
// answer, an ended attempt's, is dropped as it lands, and this runs once
// nothing is moving, or what it brings back would wait behind a hide that
// serves no queue.
var _afterSettled = null

// Told by the form whenever the registry's "a popup is moving" changes.
function popupsSettled() {
    if (_afterSettled !== null && !Globals.popupActive)
        Qt.callLater(_runAfterSettled)
}

// From the event loop: the hide that settled runs its own callbacks first.
// One that brought another popup up holds it until that one goes.
function _runAfterSettled() {
    if (_afterSettled === null || Globals.popupActive)
        return
    const then = _afterSettled
    _afterSettled = null
    then()
}

// The device in use was pulled out (TSDevices reports the current device
// removed before the failure the vanished device causes reaches the
// attempt) while the attempt still needed it: the attempt ends, so that
// the device's answer still to come is dropped and the form is not brought
// back for a device that is gone, and one note says why nothing was sent.
// The note survives the removal, which hides every other popup, and shows
// over the lock screen. It is asked for once every handler of the removal
// has run: each popup hides itself in a handler of its own, in the order
// the popups were made, and one already hidden clears the registry's
// "a popup is up" at once, so a note asked for in the middle would come up
// over the review still on screen, whose hide, a handler later, would then
// take the note for gone.
function deviceRemoved() {
    if (!_attemptHeld || _signed)
        return
    Globals.logIfDebug("The device went away during the attempt; nothing was sent.")
    formButtons.unclosablePopup = null
    Functions.abortTransaction()
    Qt.callLater(_tellDeviceRemoved)
}

// The WalletConnect request this form serves was closed without the
// form's answer (its session ended, or its time ran out). Answers true
// while the device holds the transaction: the device's answer, still to
// come, ends the attempt there, and the WalletConnect layer keeps it from
// the site. Before that, the attempt ends where it stands: what it shows
// (the form, a question about the fee, the password prompt) goes without
// its answers, a build under way is dropped, and `then` runs once that is
// off the screen (or, where a popup of it is on its way out after a click,
// once that has gone). A confirm or cancel given just before or after cannot
// carry the attempt on nor bring the form back: every later step of it is
// an answer of an ended attempt, and the form starts no attempt for the
// closed request again.
function siteRequestClosed(then) {
    const done = typeof then === "function" ? then : function () {}
    if (!init.walletConnect) {
        done()
        return false
    }
    if (_attemptHeld && !_signed && formButtons.unclosablePopup !== null)
        return true
    _closedRequestInit = init
    releaseAttempt()
    Functions.forgetPassword()
    sendButton.checkingTX = false
    sendButton.preparingTransaction = false
    const shown = Globals.currentPopup ? Globals.currentPopup.thisObj : null
    const asking = shown !== null
                   && (shown === Globals.popups["sendPassword"] || shown === Globals.popups["confirm"])
    // A show of the form that waits in the queue belongs to the request
    // too.
    const queue = Globals.popupQueue || []
    for (let i = queue.length - 1; i >= 0; --i) {
        if (queue[i].thisObj === root)
            queue.splice(i, 1)
    }
    const park = function () {
        root.inTheMidleOfTransaction = false
        root.forceVisible = true
        root.visible = false
    }
    if (shown === root && root.state === "Shown") {
        root.forceVisible = true
        root.hide(function () {
            park()
            done()
        }, true)
    } else if (asking && root.inTheMidleOfTransaction) {
        shown.hide(function () {
            park()
            done()
        }, true)
    } else if (Globals.popupActive && Globals.currentPopup === null) {
        _afterSettled = function () {
            park()
            done()
        }
    } else {
        park()
        done()
    }
    return false
}

function _tellDeviceRemoved() {
    Globals.popupAlert({titleText: Titles.deviceDisconnectedTitle, bodyText: Titles.deviceDisconnectedBody,
                        surviveDisconnect: true})
}

// The exchange's keys, which the exchange confirmation and the review read
// alike, from the form as it stands.
function _exchangeQueryKeys(hasFee) {
    return {
        exchangeReceiveAddress: sendButton.trx_5_exchangeDestinationAddr,
        exchangeKYCRequired: sendButton.trx_5_exchangeKYCRequired,
        exchangeExpirationTime: sendButton.trx_5_exchangeValidUntil,
        exchangeHumanName: root.query.exchangeNameReadable,
        exchangeTargetCurrencyTicker: TSCurrencies.dataFromRow(vars.currencyIndex, "shortName"),
        exchangeIsFixed: root.query.exchangeOfferType === TSInfo.EOT_Fixed,
        exchangeToAmountStringFormatted: sendButton.trx_5_exchangeToAmountTSValue.string,
        exchangeID: root.query.exchangeId,
        destinationUserData: Globals.findUserData(root.destinationAddress, vars.destinationWalletType),
        exchangeKYCAddress: sendButton.trx_5_exchangeKYCAddress,
        exchangeFeeTotal: hasFee ? vars.totalTransactionFee.string + " " + Globals.selectedWalletParentWalletTicker : "",
        exchangeFeeTotalFiat: hasFee ? vars.totalFeeAmountActualFiatTSValue.stringNullFiatFormatted : "",
        destinationAddress: Globals.decorateAddress(root.destinationAddress, false, vars.destinationWalletType)
    }
}

// A step's own failure ends only its attempt: logged, aborted, raised.
function _guarded(number, name, work) {
    let failed = false
    try {
        work()
    } catch (error) {
        Globals.logIfDebug("ERROR #" + number + ": " + error)
        root.stop = true
        failed = true
    }
    if (failed) {
        Functions.abortTransaction()
        throw new Error("ERROR: " + name + " failed!")
    }
}

function _isTron() {
    return Globals.selectedWalletType === TSInfo.WT_tron
            || (typeof TSInfo.WT_tronTest !== "undefined" && Globals.selectedWalletType === TSInfo.WT_tronTest)
}

function _isEos() {
    return String(Globals.selectedWalletTicker).indexOf("EOS") === 0
}

function _isExchange() {
    return root.dialogType === TSSendPrepareTransaction.DialogType.Exchange
}

function _hex(status) {
    return "0x" + (Number(status) >>> 0).toString(16)
}

function _expired() {
    const until = sendButton.trx_5_exchangeValidUntil
    if (!Functions.present(until))
        return false
    return Date.now() > new Date(until).getTime()
}

// Moves the form out of sight, keeping its state, and then runs `then`,
// unless the attempt ended while the form went.
function _outOfSight(then) {
    root.forceVisible = false
    root.hide(forThisAttempt(then), true)
}

// The common cancel reaction: the form comes back as it was, Send usable.
// Only for an attempt that still holds: a closed form, or a site's request
// that ended, is not brought back (each question and prompt hands it over
// through forThisAttempt).
function giveFormBack() {
    sendButton.checkingTX = false
    root.inTheMidleOfTransaction = false
    releaseAttempt()
    root.show(false, function () {
        root.inTheMidleOfTransaction = false
        root.forceVisible = true
    })
    sendButton.btnDisabled = false
    root.forceVisible = true
}

// Closes the form and then shows an alert; the attempt has ended.
function _closeWithAlert(title, body) {
    stopCheckingTX()
    root.forceVisible = true
    root.hide(function () {
        Globals.popupAlert({titleText: title, bodyText: body})
    })
}

function _refuseOn(field, text) {
    field.showBadInput(text)
    field.forceFocus()
    sendButton.btnDisabledTooltip = text
    sendButton.btnDisabled = true
    stopCheckingTX()
}

function _parentRow() {
    return Globals.findRowIndexByMatchingArray(TSWallets, ["walletType", "publicAddress"],
                                               [Globals.selectedWalletParentWalletType, root.queryAddress])
}

function _parentAvailable() {
    const row = _parentRow()
    return Functions.toAmount(row < 0 ? undefined : TSWallets.dataFromRow(row, "availableAmount"))
}

function _destinationType() {
    if (Globals.isSolana && init.isNFT) {
        Globals.logIfDebug("Solana TOKEN changing wallet type to " + TSInfo.WT_solanaSplCustom)
        return TSInfo.WT_solanaSplCustom
    }
    return vars.destinationWalletType
}

// Checks an address field; answers true when the step goes on here.
function _checkAddress(field, text, type, label) {
    if (field.linkProblem) {
        _refuseOn(field, field.linkProblem)
        return false
    }
    // The library would call it not valid, and the user sees no reason.
    if (Globals.holdsInvisible(text)) {
        _refuseOn(field, Titles.addressInvisibleTitle)
        return false
    }
    const foreign = Globals.foreignAddressCharacter(text)
    if (foreign !== "") {
        _refuseOn(field, Titles.addressForeignTitle.arg(foreign))
        return false
    }
    if (TSApplication.isInputValid(type, TSInfo.IT_address, text))
        return true
    if (AppSettings.addressDomainLookup) {
        // The form's name-resolution handler ends or continues the attempt.
        _awaitedName = {name: String(text), recipient: field === toField, walletType: Number(type),
                        attempt: _attemptNumber}
        TSWallets.resolveName(type, text)
        return false
    }
    const name = _isExchange() ? TSCurrencies.dataFromRow(vars.currencyIndex, "shortName") : Globals.selectedWalletName
    let message = Titles.addressNotVaildTitle.arg(name)
    if (init.transfering === "TRANSFER")
        message = Titles.addressNotVaildTitle.arg(root.query.sendToNwtworkName)
    Globals.logIfDebug(label + " That is not a valid address. " + text)
    _refuseOn(field, message)
    return false
}

// Step 0: the form's inputs, in order; the first refusal ends the attempt.
function trx_0_verifyInputs() {
    if (_attemptHeld)
        return
    if (init.walletConnect && _closedRequestInit === init) {
        Globals.logIfDebug("The site's request closed; its form sends nothing.")
        stopCheckingTX()
        return
    }
    _attemptHeld = true
    _attemptNumber += 1
    _signed = false
    _awaitedName = null
    _guarded(13, "trx_0_verifyInputs", function () {
        Globals.logIfDebug("trx_0 reached")
        SkipExistCheck = false
        if (Globals.isSolana && init.walletConnect) {
            trx_1_addressExists()
            return
        }
        if (Globals.isTron && TSTransactionParameters.tron.callFunction === TSInfo.ETHC_Unknown) {
            trx_2_transactionCheck(root.destinationAddress, vars.sendAmtTSValue.number)
            return
        }
        if (!init.delegating) {
            if (!_fieldChecks(toField.value, returnField.value))
                return
        } else if (!_delegationChecks()) {
            return
        }
        _lastChecks()
    })
}

// A name lookup's answer, while the form waits for it. Only the answer for
// the name and wallet type step 0 asked about goes on (one for the other
// field's name, asked by an earlier attempt, would skip the check of the
// field still waiting; one for another chain's form would send there an
// address of that chain); the field takes it (the form's takeResolvedName).
// A resolved recipient then passes every check a typed address passes, in
// the same order (an XRP wallet's own address, an X-address's tag, a
// Bitcoin Cash script address on older firmware), a resolved return
// address the checks from its own on. The recipient's answer is the
// return address's too when both fields hold the name: it goes on once.
// An answer naming no wallet type is taken: the model names none where it
// knows no currency for the type asked, and an address in it must still be
// one of this form's chain.
function trx_0_nameAnswered(err, walletType, domainName, address) {
    const awaited = _attemptHeld ? _awaitedName : null
    if (awaited === null || awaited.attempt !== _attemptNumber || awaited.name !== domainName)
        return
    const answered = Number(walletType)
    if (answered !== awaited.walletType && answered !== TSInfo.WT_err_walletType)
        return
    _awaitedName = null
    const first = root.takeResolvedName(awaited.recipient ? toField : returnField, awaited.recipient, err,
                                        domainName, address)
    if (first === "ignored")
        stopCheckingTX()
    if (first !== "accepted")
        return
    let returnTaken = !awaited.recipient
    if (awaited.recipient) {
        const back = root.takeResolvedName(returnField, false, err, domainName, address)
        if (back === "refused")
            return
        returnTaken = back === "accepted"
    }
    _guarded(13, "trx_0_verifyInputs", function () {
        let passed
        if (awaited.recipient)
            passed = _fieldChecks(address, returnTaken ? root.returnAddress : returnField.value)
        else
            passed = _returnAndParentChecks(_destinationType(), address)
        if (passed)
            _lastChecks()
    })
}

// What step 0 checks after the fields, then step 1.
function _lastChecks() {
    if (!_feeKnown())
        return
    Globals.logIfDebug("calling trx_1_addressExists")
    sendButton.btnDisabled = false
    if (!root.stop)
        trx_1_addressExists()
}

// A fee the rates never came for (vars.feeUnknown): nothing may be built
// on it.
function _feeKnown() {
    return !vars.feeUnknown || _refuseOnFee(Titles.feeUnknownTitle)
}

// Shows `text` on the fee's own field, keeps Send off with it as the
// reason, and ends the check.
function _refuseOnFee(text) {
    if (transactionFeeSliderElement.visible)
        transactionFeeSliderElement.showBadInput(text)
    else
        transactionCostField.showBadInput(text)
    sendButton.btnDisabledTooltip = text
    sendButton.btnDisabled = true
    stopCheckingTX()
    return false
}

// The field checks on `recipient` and `back`: the fields' texts, or the
// addresses a name in them resolved to.
function _fieldChecks(recipient, back) {
    if (String(vars.destinationAddress) === "") {
        _refuseOn(toField, Titles.destAddressMissingTitle)
        return false
    }
    if (vars.pTypeUnsupported && Globals.selectedWalletType === TSInfo.WT_bitCoinCash) {
        const dst = String(recipient)
        if (dst.indexOf("bitcoincash:p") >= 0 || dst.indexOf("p") === 0) {
            _refuseOn(toField, Titles.addressTypeNotSupportedTitle)
            return false
        }
    }
    const tagProblem = Functions.destinationTagProblem()
    if (tagProblem !== "") {
        _refuseOn(destinationTagField, tagProblem)
        return false
    }
    if (Globals.isRipple) {
        // Send may come before the recipient's kind settled: an X-address
        // settles here, and one whose tag is not the one typed is refused
        // naming both.
        const type = TSApplication.addressType(Globals.selectedDevice, root.selectedWalletType, recipient)
        const own = type === TSInfo.AT_XRipple ? Functions.xAddressTag(recipient) : null
        const typed = Functions.destinationTag()
        if (own !== null && own !== typed)
            Functions.settleAddressTag(type, recipient)
        if (own !== null && own !== typed && typed !== "") {
            _refuseOn(destinationTagField, own === "" ? Titles.xAddressNoTagTitle.arg(typed)
                                                      : Titles.xAddressTagTitle.arg(own).arg(typed))
            return false
        }
        if (String(recipient) === root.queryAddress) {
            _refuseOn(toField, Titles.rippleErrorTitle)
            return false
        }
    }
    if (!init.isNFT && root.query.reason !== "FixByron" && !Functions.siteAmount()
            && String(amtField.value).length === 0) {
        _refuseOn(amtField, Titles.amountMissingTitle)
        return false
    }
    const unclear = init.isNFT ? "" : Functions.amountProblem()
    if (unclear !== "") {
        _refuseOn(amtField, unclear)
        return false
    }
    const unclearFee = Functions.feeProblem()
    if (unclearFee !== "") {
        _refuseOn(transactionCostField, unclearFee)
        return false
    }
    if (init.hasGas) {
        if (!root.isWindowInitialized) {
            // Not set up yet: nothing to say, but Send is given back.
            stopCheckingTX()
            return false
        }
        const gasProblem = Functions.gasLimitProblem()
        if (gasProblem !== "") {
            _refuseOn(feeCountField, gasProblem)
            return false
        }
    }
    Functions.refreshBadAmtInput()
    if (amtField.isInputBad()) {
        stopCheckingTX()
        sendButton.btnDisabled = true
        return false
    }
    const type = _destinationType()
    if (!_checkAddress(toField, recipient, type, "toField"))
        return false
    return _returnAndParentChecks(type, back)
}

// The return address (a name goes to the lookup, whose answer the form puts
// in root.returnAddress, which the build takes), then the parent's funds
// for the fee.
function _returnAndParentChecks(type, back) {
    if (String(back) !== "" && !_checkAddress(returnField, back, type, "returnField"))
        return false
    return _parentFeeCheck()
}

function _parentFeeCheck() {
    if (Globals.selectedWalletParentWalletType !== Globals.selectedWalletType) {
        vars.parentWalletAmount.number = _parentAvailable()
        if (TSApplication.compare256(vars.parentWalletAmount.number, vars.totalTransactionFee.number) !== 1) {
            return _refuseOnFee(Titles.notEnoughForFeeTitle.arg(Globals.selectedWalletParentWalletName)
                                .arg(vars.parentWalletAmount.string).arg(Globals.selectedWalletParentWalletTicker))
        }
    }
    return true
}

function _delegationChecks() {
    vars.balance.number = _parentAvailable()
    const b = vars.balance.number
    const f = vars.totalTransactionFee.number
    const k = vars.cardanoTokenFee.number
    const ticker = Globals.selectedWalletParentWalletTicker
    let text = ""
    if (TSApplication.compare256(b, f) !== 1
            || TSApplication.compare256(TSApplication.add256(b, f), k) !== 1)
        text = Titles.notEnoughForTransactionTitle.arg(ticker)
    else if (TSApplication.compare256(b, TSApplication.add256(vars.transactionCost.number, k)) !== 1)
        text = Titles.notEnoughCurrencyForTransaction.arg(ticker)
    if (text === "")
        return true
    sendButton.btnDisabledTooltip = text
    sendButton.btnDisabled = true
    stopCheckingTX()
    return false
}

// Step 1: the destination account, per chain.
function trx_1_addressExists() {
    _guarded(14, "trx_1_addressExists", function () {
        Globals.logIfDebug("trx_1 reached")
        if (!_isExchange() && !init.walletConnect) {
            if (_isTron() || _isEos()) {
                Cproc.processTronOrEos(trx_2_transactionCheck, trx_2_transactionCheck, vars.destinationWalletType,
                                       root.destinationAddress)
                return
            }
            if (Globals.isSolana && init.isToken) {
                Cproc.processSolanaToken()
                return
            }
            if (Globals.isSolana) {
                Cproc.processSolana()
                return
            }
        }
        trx_2_transactionCheck(root.destinationAddress, vars.sendAmtTSValue.number)
    })
}

// Step 2: the back end's check of the draft transaction.
function trx_2_transactionCheck(dst, num) {
    const destination = dst === undefined ? "null" : dst
    const given = num !== undefined
    _guarded(15, "trx_2_transactionCheck", function () {
        Globals.logIfDebug("trx_2 reached")
        if (init.walletConnect) {
            trx_3_fiatFee()
            return
        }
        if (init.isToken && Globals.isSolana && destination !== "null")
            root.destinationAddress = destination
        if (Globals.isSolana && given)
            vars.sendAmtTSValue.number = num
        if ((Globals.isSolana && init.isNFT) || _isExchange()) {
            trx_3_fiatFee()
            return
        }
        Globals.transactionGenerator.transactionCheck(
                    Globals.selectedDevice, Globals.selectedWalletType, root.queryAddress, vars.sendAmtTSValue.number,
                    root.destinationAddress, vars.feeCount128.number, vars.transactionCost.number, "",
                    forThisAttempt(function (status) {
                        if (status === TSInfo.TE_noError) {
                            trx_3_fiatFee()
                        } else if (status === TSInfo.TE_amountTooLow) {
                            stopCheckingTX()
                            amtField.showBadInput(Titles.emptyAccountSendMoreFundsTtitle.arg(init.ticker)
                                                  .arg(Globals.selectedWalletMinimumBalanceTSValue.string))
                        } else if (status === TSInfo.TE_errorFetchingData) {
                            _closeWithAlert(Titles.errorTitle, Titles.webserviceErrorTitle)
                        } else {
                            _closeWithAlert(Titles.errorTitle, Titles.unexpectedError.arg(_hex(status)))
                        }
                    }))
    })
}

// Step 3: a fee above the user's warning amount in fiat.
function trx_3_fiatFee() {
    _guarded(16, "trx_3_fiatFee", function () {
        Globals.logIfDebug("trx_3 reached")
        if (Globals.isTron) {
            trx_4_lowhighfee()
            return
        }
        root.inTheMidleOfTransaction = true
        if (TSApplication.compare256(vars.totalFeeAmountActualFiatTSValue.number, AppSettings.feeWarningAmt.number) === 1) {
            // The figure as the form's fee line shows it, in the same words.
            const body = Titles.feeProceedTitle.arg(
                        Globals.filterHTMLUserInput(vars.totalFeeAmountActualFiatTSValue.stringNullFiatFormatted))
            _outOfSight(function () {
                Globals.popupConfirm({
                    titleText: Titles.highFeeTitle,
                    bodyText: body,
                    confirmCallback: forThisAttempt(function () {
                        root.inTheMidleOfTransaction = true
                        trx_4_lowhighfee()
                    }),
                    closeCallback: forThisAttempt(giveFormBack)
                })
            })
            return
        }
        trx_4_lowhighfee()
    })
}

// Step 4: a fee price outside the fee map's low-high range.
function trx_4_lowhighfee() {
    _guarded(17, "trx_4_lowhighfee", function () {
        Globals.logIfDebug("trx_4 reached")
        if (Globals.isTron) {
            trx_5_exchangeCreateTransaction()
            return
        }
        root.inTheMidleOfTransaction = true
        const price = vars.transactionCost.number
        const low = TSApplication.compare256(price, feeMapCalculator.low.number) < 0
        const high = TSApplication.compare256(price, feeMapCalculator.high.number) > 0
        if (low || high) {
            _outOfSight(function () {
                Globals.popupConfirm({
                    popupId: low ? "lowfee" : "highfee",
                    titleText: Titles.unUsualFeeTitle,
                    bodyText: low ? Titles.tooLowFeeTitle : Titles.tooHighFeeTitle,
                    confirmCallback: forThisAttempt(function () { trx_5_exchangeCreateTransaction() }),
                    closeCallback: forThisAttempt(giveFormBack)
                })
            })
            return
        }
        trx_5_exchangeCreateTransaction()
    })
}

// Step 5: the exchange order; every other kind passes with order 0.
function trx_5_exchangeCreateTransaction() {
    _guarded(18, "trx_5_exchangeCreateTransaction", function () {
        Globals.logIfDebug("trx_5 reached")
        root.inTheMidleOfTransaction = true
        if (!_isExchange()) {
            sendButton.trx_5_exchangeTXID = Globals.zero.number
            trx_a6_exchangeVerify()
            return
        }
        Globals.transactionGenerator.getExchangeDetails(
                    Globals.selectedDevice, root.query.exchangeId, Globals.selectedWalletType, root.queryAddress,
                    vars.destinationWalletType, root.destinationAddress, vars.sendAmtSubtracted.number,
                    root.query.exchangeOfferType, true, root.queryDisplayAddress,
                    forThisAttempt(function (err, exchangeID, fromType, fromPublicID, toType, toPublicID, refundPublicID, fromAmount,
                              isOffer, xDstAddr, xDstId, toAmount, exchangeTransactionID, exchangeTxIdString,
                              validUntil, kycRequired, fromTypeExchange, toTypeExchange, kycAddress) {
                        Globals.logIfDebug("trx_5cb reached")
                        if (err !== TSInfo.EC_NO_ERROR) {
                            root.hide(function () {
                                root.inTheMidleOfTransaction = false
                                stopCheckingTX()
                                Globals.popupAlert({titleText: Titles.errorTitle,
                                                    bodyText: Globals.parseError(err, "trx_exchangeCreateTransaction")})
                                Functions.abortTransaction()
                            }, true)
                            return
                        }
                        sendButton.trx_5_exchangeTXID = exchangeTransactionID
                        sendButton.trx_5_exchangeDestinationAddr = xDstAddr
                        sendButton.trx_5_exchangeDestinationId = xDstId
                        sendButton.trx_5_xDstId = xDstId
                        sendButton.trx_5_exchangeKYCRequired = kycRequired
                        sendButton.trx_5_exchangeKYCAddress = kycAddress
                        sendButton.trx_5_exchangeValidUntil = validUntil
                        sendButton.trx_5_exchangeTxIdString = exchangeTxIdString === undefined
                                || exchangeTxIdString === null ? "" : String(exchangeTxIdString)
                        sendButton.trx_5_exchangefromTypeExchange = fromTypeExchange
                        sendButton.trx_5_exchangetoTypeExchange = toTypeExchange
                        sendButton.trx_5_exchangeToAmountTSValue.number = toAmount
                        trx_a6_exchangeVerify()
                        exchangeAmount.number = toAmount
                    }))
    })
}

function trx_5_exchangeCreateTransactionSkipCheck() {
    SkipExistCheck = true
    trx_5_exchangeCreateTransaction()
}

// Step 6: the exchange's deposit account on Tron and EOS.
function trx_a6_exchangeVerify() {
    _guarded(19, "trx_a6_exchangeVerify", function () {
        Globals.logIfDebug("trx_a6 reached")
        root.inTheMidleOfTransaction = true
        if (_isExchange() && !SkipExistCheck && (_isTron() || _isEos())) {
            Cproc.processTronOrEos(trx_a7_exchangeVerify2, trx_5_exchangeCreateTransactionSkipCheck,
                                   Globals.selectedWalletType, sendButton.trx_5_exchangeDestinationAddr)
            return
        }
        trx_a7_exchangeVerify2()
    })
}

// Step 7: the back end's check against the exchange's deposit address.
function trx_a7_exchangeVerify2() {
    _guarded(20, "trx_a7_exchangeVerify2", function () {
        Globals.logIfDebug("trx_a7 reached")
        root.inTheMidleOfTransaction = true
        if (!_isExchange()) {
            trx_a8_getPassword()
            return
        }
        const deposit = sendButton.trx_5_exchangeDestinationAddr
        Globals.transactionGenerator.transactionCheck(
                    Globals.selectedDevice, Globals.selectedWalletType, root.queryAddress, vars.sendAmtTSValue.number,
                    deposit, vars.feeCount128.number, vars.transactionCost.number, "",
                    forThisAttempt(function (status) {
                        if (status === TSInfo.TE_noError) {
                            trx_a8_getPassword()
                            return
                        }
                        let body
                        if (status === TSInfo.TE_amountTooLow)
                            body = Titles.exchangeError.arg(Globals.selectedWalletTicker).arg(deposit)
                                       .arg(minExchangeValue.string)
                        else if (status === TSInfo.TE_errorFetchingData)
                            body = Titles.webserviceErrorTitle
                        else
                            body = Titles.unexpectedError.arg(_hex(status))
                        stopCheckingTX()
                        root.inTheMidleOfTransaction = false
                        root.hide(function () {
                            Globals.popupAlert({titleText: Titles.errorTitle, bodyText: body})
                        })
                    }))
    })
}

// Step 8: the wallet password.
function trx_a8_getPassword() {
    _guarded(20, "trx_a8_getPassword", function () {
        Globals.logIfDebug("trx_a8 reached")
        root.inTheMidleOfTransaction = true
        root.forceVisible = false
        // Ended while the form went (its site's request closed): no prompt.
        root.hide(forThisAttempt(function () {
            Globals.popupGeneric("sendPassword", {
                query: {delegatingAction: init.delegatingAction, transfering: init.transfering, isNFT: init.isNFT,
                        publicAddress: root.queryAddress, signOnly: init.wcSignOnly === true},
                queryAddress: root.queryAddress,
                queryDisplayAddress: root.queryDisplayAddress,
                // Ended while the prompt went (its site's request closed):
                // nothing is built with the password, and the form does not
                // come back.
                confirmCallback: forThisAttempt(function (password, bioPassword) {
                    const typed = password === undefined || password === null ? "" : String(password)
                    const stored = bioPassword === undefined || bioPassword === null ? "" : String(bioPassword)
                    sendButton.updateBiometryStoredPass = false
                    if (typed !== stored)
                        sendButton.updateBiometryStoredPass = true
                    sendButton.trx_a8_password = typed
                    trx_b8_checkForTokens()
                }),
                closeCallback: forThisAttempt(giveFormBack)
            })
        }), true)
    })
}

// Step 9: sending all of a coin whose token wallets still hold tokens.
function trx_b8_checkForTokens() {
    _guarded("21a", "trx_b8_checkForTokens", function () {
        Globals.logIfDebug("trx_b8 reached")
        root.inTheMidleOfTransaction = true
        if (Globals.isToken) {
            trx_b9_generateTransaction()
            return
        }
        const rows = Globals.findTokenWallets(Globals.selectedWalletParentWalletType, root.queryAddress)
        let holding = false
        for (let i = 0; i < rows.length; ++i) {
            if (TSWallets.dataFromRow(rows[i], "publicAddress") !== root.queryAddress)
                continue
            vars.tokenBalance.number = Functions.toAmount(TSWallets.dataFromRow(rows[i], "fullAmount"))
            if (!Functions.isZero(vars.tokenBalance.number))
                holding = true
        }
        if (holding && TSApplication.compare256(vars.totalAmountWithFee.number, vars.queryAmountConvert.number) === 0) {
            _outOfSight(function () {
                Globals.popupConfirm({
                    titleText: Titles.warningTitle,
                    bodyText: Titles.containsTokensWarning,
                    confirmCallback: forThisAttempt(function () { trx_b9_generateTransaction() }),
                    closeCallback: forThisAttempt(giveFormBack)
                })
            })
            return
        }
        trx_b9_generateTransaction()
    })
}

function _present(value) {
    return Functions.present(value)
}

// Step 10: the chain's transaction parameters, then the unsigned build.
function trx_b9_generateTransaction() {
    _guarded("21b", "trx_b9_generateTransaction", function () {
        Globals.clearEOSTransaction()
        const p = TSTransactionParameters
        const dst = _present(sendButton.trx_5_exchangeDestinationAddr) ? sendButton.trx_5_exchangeDestinationAddr
                                                                      : root.destinationAddress
        const memo = _present(sendButton.trx_5_xDstId) ? sendButton.trx_5_xDstId : destinationTagField.value
        const amount = Functions.siteAmount() ? vars.wcAmount.number : vars.sendAmtSubtracted.number
        const fee = vars.transactionCost.number
        // The return address the checks passed: a name typed there stands
        // resolved in root.returnAddress.
        const change = root.returnAddress
        if (Globals.isBitcoin) {
            p.bitcoin.destination = dst
            p.bitcoin.amount = amount
            p.bitcoin.fee = fee
            p.bitcoin.changeAddress = change
        } else if (Globals.isEthereumLike) {
            p.ethereum.destination = dst
            p.ethereum.amount = amount
            p.ethereum.gasPrice = fee
            p.ethereum.gasLimit = vars.feeCount128.number
            if (init.transfering !== false)
                p.ethereum.callFunction = init.transfering === "APPROVE" ? TSInfo.ETHC_Approve
                                        : init.transfering === "TRANSFER" ? TSInfo.ETHC_TransferOut
                                                                          : TSInfo.ETHC_None
            if (init.isNFT) {
                p.ethereum.amount = init.walletConnect ? tokenIDValueWC.number : tokenIDValue.number
                p.ethereum.callFunction = TSInfo.ETHC_SafeTransferFrom
                if (!init.walletConnect)
                    p.ethereum.currencyAddress = root.query.contractAddress
            }
        } else if (Globals.isRipple) {
            p.ripple.destination = dst
            p.ripple.amount = amount
            p.ripple.fee = fee
            p.ripple.destinationTag = _present(sendButton.trx_5_exchangeDestinationId)
                    ? sendButton.trx_5_exchangeDestinationId : Functions.destinationTag()
        } else if (Globals.isStellar) {
            p.stellar.destination = dst
            p.stellar.amount = amount
            p.stellar.fee = fee
            p.stellar.memo = memo
        } else if (Globals.isBNB) {
            p.bnb.destination = dst
            p.bnb.amount = amount
            p.bnb.memo = memo
            if (init.transfering !== false)
                p.bnb.callFunction = init.transfering === "TRANSFER" ? TSInfo.BNBC_TransferOut : TSInfo.BNBC_Unknown
        } else if (Globals.isTron) {
            p.tron.destination = dst
            p.tron.amount = amount
        } else if (Globals.isEOS) {
            p.eos.destination = dst
            p.eos.amount = amount
            p.eos.memo = memo
        } else if (Globals.isPolkadot) {
            p.polkadot.destination = dst
            p.polkadot.amount = amount
            p.polkadot.tip = fee
        } else if (Globals.isSolana) {
            p.solana.destination = dst
            p.solana.amount = init.isNFT ? Globals.one.number : amount
            p.solana.createAccount = vars.solanaCreateAccount
            if (init.isNFT) {
                p.solana.multiplier = Globals.one.number
                p.solana.currencyAddress = root.query.tokenId
                p.solana.currencyTicker = ""
                sendButton.skipAutoParameters = true
            }
        } else if (Globals.isCryptoOrg) {
            p.cryptoOrg.destination = dst
            p.cryptoOrg.amount = amount
            p.cryptoOrg.gasPrice = fee
            p.cryptoOrg.memo = memo
        } else if (Globals.isCardano) {
            if (!_cardano(p, dst, amount, fee, change))
                return
        }
        trx_b9a_generateTransaction()
    })
}

// Answers whether the build goes on now.
function _cardano(p, dst, amount, fee, change) {
    p.cardano.destination = dst
    p.cardano.amount = Globals.zero.number
    p.cardano.fee = fee
    p.cardano.ttl = init.ttl * 60
    p.cardano.changeAddress = change
    if (init.isNFT) {
        p.cardano.multiplier = Globals.one.number
        p.cardano.currencyAddress = String(root.query.contractAddress) + String(root.query.tokenId)
        p.cardano.currencyTicker = ""
        sendButton.skipAutoParameters = true
    }
    const stop = function () {
        if (!init.walletConnect)
            Functions.abortTransaction()
        return false
    }
    if (init.delegating) {
        p.cardano.destination = root.queryAddress
        const row = TSWallets.findAddress(Globals.selectedWalletType, root.queryAddress)
        const available = Functions.toAmount(row < 0 ? undefined : TSWallets.dataFromRow(row, "availableAmount"))
        const staking = Functions.cardanoStaking(Globals.selectedWalletType, root.queryAddress)
        const reps = Globals.findCurrency(Globals.selectedWalletType).delegatedRepData
        const placeholder = function (kind) {
            return reps && typeof reps.delegatedRepresentative === "function" ? reps.delegatedRepresentative(kind) : ""
        }
        const action = init.delegatingAction
        const vote = action === "abstain" || action === "noConfidenceVote" || action === "dRep"
        if (!vote && action !== "delegating" && action !== "unregister")
            return stop()
        if (action === "unregister" && staking.registered !== true)
            return stop()
        // The fee was asked for these same certificates (Functions.getFeeForAmount).
        const task = Functions.cardanoDelegationTask(action, staking)
        if ((task & TSInfo.DT_Register) !== 0
                && TSApplication.compare256(available, Functions.toAmount(Globals.selectedWalletKeyDeposit)) < 0) {
            Globals.popupAlert({titleText: Titles.errorTitle, bodyText: Titles.amountTooLowTitle})
            Functions.abortTransaction()
            return false
        }
        p.cardano.delegation = task
        if (action === "unregister") {
            amtField.changeValueTo(vars.selectedWalletKeyDeposit.string)
            return true
        }
        depositField.visible = (task & TSInfo.DT_Register) !== 0
        if (action === "delegating")
            p.cardano.poolHash = root.query.PoolHash
        if ((task & TSInfo.DT_DelegateRep) !== 0) {
            p.cardano.delegatedRep = action === "dRep" ? root.query.delegatedRepresentative
                                   : placeholder(action === "noConfidenceVote" ? TSInfo.DRT_NoConfidence
                                                                              : TSInfo.DRT_Abstain)
        }
        return true
    }
    p.cardano.destination = dst
    p.cardano.amount = init.isNFT ? Globals.one.number : amount
    p.cardano.fee = fee
    p.cardano.ttl = init.ttl * 60
    if (init.delegatingAction === "fixByron")
        p.cardano.delegation = TSInfo.DT_FixByron
    if (useRewards.checked || init.delegatingAction === "withdraw") {
        p.cardano.withdrawAmount = vars.rewardAmt.number
        p.cardano.delegation = TSInfo.DT_Withdraw
        return true
    }
    if (vars.cardanoMinCheck.stop()) {
        Globals.popupConfirm({
            titleText: Titles.rewardNotice,
            bodyText: Titles.rewardNoticeText,
            contextualHelpUrl: MakerConfig.cardanoStakingPage,
            confirmCallback: function () { trx_b9a_generateTransaction() },
            closeCallback: function () { Functions.abortTransaction() }
        })
        return false
    }
    return true
}

function _feeRateOf(walletType) {
    const p = TSTransactionParameters
    switch (TSApplication.baseType(walletType)) {
    case TSInfo.BT_bitcoin: return p.bitcoin.fee
    case TSInfo.BT_ethereum:
    case TSInfo.BT_ethereumCustom: return p.ethereum.gasPrice
    case TSInfo.BT_ripple: return p.ripple.fee
    case TSInfo.BT_stellar: return p.stellar.fee
    case TSInfo.BT_cardano: return p.cardano.fee
    case TSInfo.BT_polkadot: return vars.transactionCost.number
    case TSInfo.BT_cryptoOrg: return p.cryptoOrg.gasPrice
    }
    return undefined
}

// Opens a status alert in place of what is on screen: the held popup, or
// the form itself.
function _replaceWithAlert(config, wc) {
    const held = formButtons.unclosablePopup
    if (held) {
        held.hide(function () { Globals.popupAlert(config) }, true)
        formButtons.unclosablePopup = null
        return
    }
    if (!wc) {
        stopCheckingTX()
        root.hide(function () { Globals.popupAlert(config) })
        return
    }
    Globals.popupAlert(config)
}

function _statusConfig(body, critical, onConfirm) {
    if (critical)
        return {titleText: Titles.errorTitle, bodyText: body, inverted: true, noButtons: true, closable: false}
    return {titleText: Titles.errorTitle, bodyText: body, confirmCallback: onConfirm}
}

function trx_b9a_generateTransaction() {
    _guarded("21c", "trx_b9a_generateTransaction", function () {
        Globals.logIfDebug("build: device " + Globals.selectedDevice + ", wallet type " + Globals.selectedWalletType
                           + ", source " + root.queryAddress)
        const hash = root.dialogType === TSSendPrepareTransaction.DialogType.Speedup ? root.query.txHash : ""
        Globals.transactionGenerator.generateUnsignedTransaction(
                    Globals.selectedDevice, Globals.selectedWalletType, root.queryAddress, hash,
                    forThisAttempt(function (err, device, walletType, data, sourcePublicID) {
                        if (_expired()) {
                            stopCheckingTX()
                            clearTxParams()
                            root.inTheMidleOfTransaction = false
                            Functions.abortTransaction()
                            return
                        }
                        if (err === TSInfo.EC_NO_ERROR) {
                            if (walletType !== Globals.selectedWalletType || sourcePublicID !== root.queryAddress)
                                return
                            const rate = _feeRateOf(walletType)
                            if (rate !== undefined) {
                                vars.actualFeeRate.number = rate
                                vars.actualFeeRate.isSet = true
                            }
                            trx_c10_confirmExchangeDetails(data)
                            return
                        }
                        const wc = init.walletConnect
                        const critical = err === TSInfo.EC_INVALID_SIGNATURE
                        _replaceWithAlert(_statusConfig(Globals.parseError(err, "onUnsignedTransactionGenerated"),
                                                        critical, function () {
                                                            root.show(false, function () { root.forceVisible = true })
                                                        }), wc)
                        if (!wc) {
                            stopCheckingTX()
                            clearTxParams()
                            Functions.abortTransaction()
                        }
                    }), sendButton.skipAutoParameters)
    })
}

// Step 11: an exchange order is confirmed before anything reaches the device.
function trx_c10_confirmExchangeDetails(txData) {
    _guarded(22, "trx_c10_confirmExchangeDetails", function () {
        vars.txData = txData
        if (!_isExchange()) {
            trx_d11_showDetails(txData)
            return
        }
        root.forceVisible = false
        const hasFee = Globals.selectedWalletHasFee
        Globals.popupGeneric("sendDetails", {
            titleImage: title.imageSource ? title.imageSource : "",
            titleText: Titles.exchangeTransactionTitle,
            bodyText: Titles.exchangeConfirmInfoTitle,
            noButtons: false,
            confirmCallback: function () { trx_d11_showDetails(vars.txData) },
            closeCallback: function () {
                root.inTheMidleOfTransaction = false
                if (_expired()) {
                    releaseAttempt()
                    root.forceVisible = true
                    root.visible = true
                    Globals.popupAlert({titleText: Titles.errorTitle, bodyText: Titles.transactionTimedOutTitle})
                    return
                }
                releaseAttempt()
                sendButton.checkingTX = false
                sendButton.btnDisabled = false
                root.show(false, function () { root.forceVisible = true })
            },
            query: Object.assign(_exchangeQueryKeys(hasFee), {
                queryDisplayAddress: root.queryDisplayAddress,
                fromUserData: root.query.userData,
                isExchange: init.isExchange,
                hasMemo: init.hasMemo,
                destinationTag: init.hasMemo ? destinationTagField.value : Functions.destinationTag(),
                hasDestinationTag: init.hasDestinationTag,
                sendAmtSubtractedMinFormattted: vars.sendAmtSubtracted.stringMinFormatted,
                isEthereum: TSApplication.baseType(Globals.selectedWalletType) === TSInfo.BT_ethereum
                            || TSApplication.baseType(Globals.selectedWalletType) === TSInfo.BT_ethereumCustom,
                isToken: init.isToken,
                gweiCostString: vars.gweiCost.string,
                hasGas: init.hasGas,
                feeIsZero: !hasFee,
                willCreateAccount: root.willCreateAccount,
                isCustomToken: Functions.present(Globals.selectedWalletCustomType)
                               && Globals.selectedWalletCustomType !== TSInfo.CCT_None,
                transactionFeeCountString: vars.transactionFeeCount.stringMultiplied,
                actionRequired: true,
                toTypeExchange: sendButton.trx_5_exchangetoTypeExchange,
                fromTypeExchange: sendButton.trx_5_exchangefromTypeExchange,
                relayFee: vars.relayFee.stringMinFormatted
            })
        })
    })
}

// Step 12a: the review stays on screen, without buttons, while the device
// shows the transaction.
function trx_d11_showDetails(txData) {
    _guarded(23, "trx_d11_showDetails", function () {
        if (useRewards.checked) {
            init.delegating = "delegating"
            init.delegatingAction = "withdraw"
        }
        const hasFee = Globals.selectedWalletHasFee
        const wc = init.walletConnect
        const siteGas = Functions.reviewSiteGas()
        const siteMemo = Functions.siteMemo()
        const review = Globals.popupGeneric("sendDetails", {
            inverted: true,
            closable: false,
            noButtons: true,
            closeCallback: function () {
                root.inTheMidleOfTransaction = false
                root.forceVisible = true
                root.visible = false
                releaseAttempt()
                TSDevices.terminateCurrentAction(Globals.selectedDevice)
                Globals.popupAlert({titleText: Titles.errorTitle, bodyText: Titles.transactionTimedOutTitle})
            },
            query: Object.assign(_exchangeQueryKeys(hasFee), {
                queryDisplayAddress: root.queryDisplayAddress,
                fromUserData: Globals.findUserData(root.queryDisplayAddress, root.selectedWalletType),
                isExchange: init.isExchange,
                generateTokenFor: vars.solanaCreateAccount ? root.destinationAddress : "",
                solanaCreateAccount: vars.solanaCreateAccount,
                // A site's Solana memo is named as a memo field's is.
                hasMemo: init.hasMemo || siteMemo !== "",
                destinationTag: siteMemo !== "" ? siteMemo
                                                : init.hasMemo ? destinationTagField.value : Functions.destinationTag(),
                hasDestinationTag: init.hasDestinationTag,
                siteTransfers: Functions.siteTransfers(),
                sendAmtSubtractedMinFormattted: Functions.reviewAmount(),
                isEthereum: Globals.isEthereumLike,
                isToken: init.isToken,
                gweiCostString: init.hasGas ? vars.gweiCost.string : vars.transactionCost.stringMultiplied,
                hasGas: init.hasGas,
                feeIsZero: !hasFee,
                willCreateAccount: vars.willCreateAccount,
                isCustomToken: init.isCustomToken,
                transactionFeeCountString: vars.transactionFeeCount.stringMultiplied,
                gasPriceChanged: siteGas.gasPrice,
                gasLimitChanged: siteGas.gasLimit,
                actionRequired: _isExchange(),
                delegating: init.delegating,
                poolInfo: _present(root.query.poolID) ? root.query.poolID : "",
                registerAddress: init.registerAddress,
                keyDeposit: vars.keyDeposit.isZero ? "" : vars.keyDeposit.stringMinFormatted,
                delegatingAction: init.delegatingAction,
                rewardAmt: vars.rewardAmt.string,
                transfering: init.transfering,
                transferingToNetworkName: root.query.sendToNwtworkName,
                targetWalletTicker: Globals.selectedWalletParentWalletTicker,
                walletConnect: wc,
                hasFixedFee: Globals.selectedWalletFeeType === TSInfo.FT_Fixed,
                totalTransactionFee: vars.totalTransactionFee.stringMinFormatted,
                ticker: init.ticker,
                extraWarning: vars.extraWarning,
                relayFee: vars.relayFee.stringMinFormatted,
                cardanoTokenFee: vars.cardanoTokenFee.stringMinFormatted,
                toTypeExchange: sendButton.trx_5_exchangetoTypeExchange,
                fromTypeExchange: sendButton.trx_5_exchangefromTypeExchange,
                isNFT: init.isNFT,
                nftTokenAddress: wc ? tokenIDValueWC.hexString : tokenIDValue.hexString,
                nftContractAddress: TSTransactionParameters.ethereum.currencyAddress,
                destinationAddressUnresolved: init.destinationAddressUnresolved,
                delegatedRepresentative: _present(root.query.delegatedRepresentative)
                                         ? root.query.delegatedRepresentative : "",
                drepId: _present(root.query.drepId) ? root.query.drepId : ""
            })
        })
        formButtons.unclosablePopup = review ? review : Globals.popups["sendDetails"]
        trx_e12_signTransaction(txData)
    })
}

// Step 12b: the device signs.
function trx_e12_signTransaction(txData) {
    _guarded(24, "trx_e12_signTransaction", function () {
        Globals.logIfDebug("sign: device " + Globals.selectedDevice + ", wallet type " + Globals.selectedWalletType
                           + ", source " + sendButton.queryAddress + ", exchange " + sendButton.trx_5_exchangeTxIdString)
        Globals.transactionGenerator.signTransaction(
                    Globals.selectedDevice, Globals.selectedWalletType, txData, sendButton.queryAddress,
                    sendButton.trx_a8_password, Functions.present(sendButton.trx_5_exchangeTXID)
                            ? sendButton.trx_5_exchangeTXID : Globals.zero.number,
                    forThisAttempt(function (err, device, walletType, signedTxData, sourcePublicID) {
                        if (_expired())
                            return
                        const wc = init.walletConnect
                        if (err === TSInfo.EC_NO_ERROR) {
                            if (walletType !== Globals.selectedWalletType || sourcePublicID !== root.queryAddress)
                                return
                            _signed = true
                            if (sendButton.updateBiometryStoredPass && Handlers.availabilityBio)
                                Handlers.biometrySavePassword(Globals.selectedDevice, Globals.selectedWalletType,
                                                              root.queryAddress, sendButton.trx_a8_password, true)
                            if (wc) {
                                const held = formButtons.unclosablePopup
                                if (held)
                                    held.hide(undefined, true)
                                formButtons.unclosablePopup = null
                                Globals.finnishWCTransaction(root.selectedWalletType, signedTxData)
                                stopCheckingTX()
                                Functions.abortTransaction()
                                root.actionConfirm()
                                return
                            }
                            trx_f13_sendTransaction(signedTxData)
                            return
                        }
                        if (wc)
                            Globals.cancelWalletConnectAction("send", err)
                        const critical = err === TSInfo.EC_INVALID_SIGNATURE
                        const config = _statusConfig(Globals.parseError(err, "onTransactionGenerated"), critical,
                                                     function () {
                                                         if (wc) {
                                                             Globals.showWalletConnectWindow(true)
                                                             sendButton.btnDisabled = true
                                                             return
                                                         }
                                                         _formBack()
                                                     })
                        // The form waits out of sight, its entries kept, until
                        // the alert is closed (by OK, Escape or beside it).
                        // Only the critical alert, which stays, ends it.
                        if (!critical && !wc && formButtons.unclosablePopup) {
                            const back = _formBack(_entries())
                            config.confirmCallback = back
                            config.closeCallback = back
                            _replaceWithAlert(config, wc)
                            stopCheckingTX()
                            clearTxParams()
                            return
                        }
                        _replaceWithAlert(config, wc)
                        Functions.abortTransaction()
                    }))
    })
}

// What the user typed into the form's fields.
function _entries() {
    return {to: toField.value, amount: amtField.value, tag: destinationTagField.value, back: returnField.value}
}

// After the alert of a signature the device refused or failed: the form
// comes back as the user left it, ready for the next press. It went out
// of sight for the review, and its fields empty themselves on becoming
// visible, so what was typed is put back; while a transaction counts as
// under way the form sets nothing up anew, so the rest stays as it was.
function _formBack(entries) {
    return function () {
        if (root.state === "Shown")
            return
        root.inTheMidleOfTransaction = true
        root.forceVisible = true
        root.show(false, function () {
            toField.changeValueTo(entries.to)
            amtField.changeValueTo(entries.amount)
            destinationTagField.changeValueTo(entries.tag)
            returnField.changeValueTo(entries.back)
            root.inTheMidleOfTransaction = false
            sendButton.btnDisabled = false
            Globals.allowAnyTSButtons = true
        })
    }
}

// Step 12c: the broadcast, whose answer is taken for the pending wallet type
// only (the bridge passes nothing else to this callback).
function trx_f13_sendTransaction(signedTxData) {
    _guarded(25, "trx_f13_sendTransaction", function () {
        if (init.walletConnect) {
            root.inTheMidleOfTransaction = false
            return
        }
        const speedup = !!init.isSpeedup
        const broadcast = function () {
            formButtons.unclosablePopup = Globals.popupGeneric("alert", {
                closable: false,
                inverted: true,
                noButtons: true,
                titleText: Titles.sendingTitle,
                bodyText: Titles.sendingToBlockchainTitle
            }) || Globals.popups["alert"]
            Globals.transactionGenerator.sendTransaction(
                        Globals.selectedWalletType, signedTxData,
                        Functions.present(sendButton.trx_5_exchangeTXID) ? sendButton.trx_5_exchangeTXID
                                                                        : Globals.zero.number,
                        false, speedup ? String(root.query.txHash) : "",
                        forThisAttempt(function (err, walletType, data, testOnly) {
                            const context = walletType === TSInfo.WT_eos
                                    || (typeof TSInfo.WT_eosTest !== "undefined" && walletType === TSInfo.WT_eosTest)
                                    ? "onTransactionSentEOS" : "onTransactionSent"
                            let followUp
                            if (err === TSInfo.EC_NO_ERROR) {
                                followUp = function () { trx_g14_kyc() }
                            } else {
                                let title = Titles.errorTitle
                                let body = Globals.parseError(err, context)
                                if (speedup && err === TSInfo.EC_FILE_ALREADY_EXISTS) {
                                    title = Titles.infoTitle
                                    body = Titles.speedUpNotPossibleTitle
                                } else if (speedup && err === TSInfo.EC_CANDIDATE_S2_INVALID) {
                                    body = Titles.sppedUpFeeTooLowTitle
                                }
                                followUp = function () {
                                    Globals.popupAlert({titleText: title, bodyText: body})
                                    Functions.abortTransaction()
                                }
                            }
                            const notice = formButtons.unclosablePopup
                            if (notice) {
                                formButtons.unclosablePopup = null
                                notice.hide(followUp, true)
                            } else {
                                stopCheckingTX()
                                root.hide(followUp, true)
                            }
                        }))
        }
        const held = formButtons.unclosablePopup
        if (held) {
            formButtons.unclosablePopup = null
            held.hide(broadcast, true)
        } else {
            broadcast()
        }
    })
}

// The identity-check mail to the exchange: the id is encoded in both parts.
function kycMailLink(address, id) {
    const encoded = encodeURIComponent(id === undefined || id === null ? "" : String(id))
    return "mailto:" + address + "?subject=Exchange%20ID:%20" + encoded
            + "&body=Hello,%0A%0AI%20would%20like%20to%20verify%20my%20identity%20for%20the%20transaction:%20"
            + encoded
}

// Step 13: the success ending, after the identity-check notice when the
// exchange holds the order.
function trx_g14_kyc() {
    _guarded(26, "trx_g14_kyc", function () {
        if (init.walletConnect) {
            root.inTheMidleOfTransaction = false
            releaseAttempt()
            return
        }
        const success = function () {
            Globals.popupAlert({titleText: Titles.successTitle, bodyText: Titles.sendSuccessTitle})
            root.forceVisible = false
            root.visible = false
            clearTxParams(true)
            releaseAttempt()
            sendButton.checkingTX = false
            sendButton.preparingTransaction = false
            // A send from one wallet picked for it (the stake pool list's
            // delegation) drops that pick and shows the currency's wallets
            // again; the currency stays selected, or the wallets view would
            // stand for no currency at all.
            if (Globals.isWalletSelected) {
                Globals.isWalletSelected = false
                Globals.switchView("wallets")
            }
        }
        if (_isExchange() && sendButton.trx_5_exchangeKYCRequired === true) {
            const id = sendButton.trx_5_exchangeTxIdString
            const address = sendButton.trx_5_exchangeKYCAddress === undefined
                    || sendButton.trx_5_exchangeKYCAddress === null ? "" : String(sendButton.trx_5_exchangeKYCAddress)
            const link = kycMailLink(address, id)
            root.hide(function () {
                Globals.popupConfirm({
                    titleText: Titles.kycRequiredTitle,
                    bodyText: TSSendPrepareTransaction.fill(Titles.heldByExchangeTitle, [Globals.filterHTMLUserInput(id),
                                                                     Globals.filterHTMLUserInput(address)]),
                    okButtonText: Titles.emailTitle,
                    confirmCallback: function () {
                        Globals.openLink(link)
                        success()
                    },
                    closeCallback: success
                })
            }, true)
            return
        }
        success()
    })
}
