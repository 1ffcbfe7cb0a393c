// The send form's fee, total and amount rules. Not a library: the functions
// run in the scope of the send form that imports them, addressing its items,
// `vars` and `init` by id; the form's Variables calls the same instance, so
// whoever calls them, they act on that one form.

// The Init being constructed: while it sets the window up, the helpers read
// it in place of the form's `init`, which is still the previous window's.
var _settingUp = null

function beginSetUp(object) {
    _settingUp = object
}

function endSetUp() {
    _settingUp = null
}

function currentInit() {
    if (_settingUp !== null)
        return _settingUp
    return init ? init : ({})
}

// Present: not undefined, null, 0, false or empty text.
function present(value) {
    return value !== undefined && value !== null && value !== 0 && value !== false && value !== ""
}

function isAmount(value) {
    return value !== undefined && value !== null && String(value).indexOf("TSAmount(") === 0
}

// An amount from what a query, a row or a setting holds: an amount as it
// is, a number or a decimal integer text as that many smallest units,
// anything absent as 0.
function toAmount(value) {
    if (isAmount(value))
        return value
    if (!present(value))
        return Globals.zero.number
    scratch().stringMultiplied = String(value)
    return TSApplication.add256(Globals.zero.number, scratch().number)
}

// Writes an amount, a number or a decimal integer text into a value
// object's number (a binding on its text stays).
function assignAmount(target, value) {
    target.number = toAmount(value)
}

function isZero(amount) {
    return TSApplication.compare256(amount, 0) === 0
}

var _scratch = null

function scratch() {
    if (_scratch === null)
        _scratch = Qt.createQmlObject("import com.quennic.tessaro 1.0; TSValue { num32: 0 }", vars, "scratch")
    return _scratch
}

// The wallet password leaves the Send button overwritten, so that no other
// holder of the same text keeps it either.
function forgetPassword() {
    TSApplication.wipe(sendButton.trx_a8_password)
    sendButton.trx_a8_password = ""
}

function speedupWindow() {
    return root.dialogType === TSSendPrepareTransaction.DialogType.Speedup
}

function exchangeWindow() {
    return root.dialogType === TSSendPrepareTransaction.DialogType.Exchange
}

// --- Fees, totals and send all -------------------------------------------

// The staking state the wallet model keeps for a Cardano wallet.
function cardanoStaking(wallet, addr) {
    const row = TSWallets.findAddress(wallet, addr)
    return row < 0 ? ({}) : (TSWallets.dataFromRow(row, "extraBalances") || {})
}

// The certificates and withdrawal of a Cardano staking action as the build
// writes them (DelegationTaskE bits), so that the fee is asked for the
// transaction that will be signed. The chain takes neither a pool nor a
// vote delegation of a stake key that is not registered: such a key is
// registered in the same transaction. A wallet that has not voted abstains
// with its pool delegation.
function cardanoDelegationTask(action, staking) {
    const register = staking.registered === true ? 0 : TSInfo.DT_Register
    switch (action) {
    case "delegating": {
        const voted = staking.delegatedRepresentativeType !== undefined
                && staking.delegatedRepresentativeType !== TSInfo.DRT_None
        return TSInfo.DT_Delegate | register | (voted ? 0 : TSInfo.DT_DelegateRep)
    }
    case "abstain":
    case "noConfidenceVote":
    case "dRep":
        return TSInfo.DT_DelegateRep | register
    case "unregister":
        return TSInfo.DT_Unregister
    case "withdraw":
        return TSInfo.DT_Withdraw
    case "fixByron":
        return TSInfo.DT_FixByron
    }
    return TSInfo.DT_None
}

// The fee map for the slider; an empty map while nothing can be asked yet.
// An empty wallet or an invalid map defers an abort to the form's showing.
function getFeeForAmount(device, wallet, addr, amt, refreshParam, wc) {
    try {
        if (!root.visible || !addr || !feeMapCalculator.hasUnspent)
            return ({})
        const current = currentInit()
        let task = cardanoDelegationTask(current.delegatingAction,
                                         current.delegating ? cardanoStaking(wallet, addr) : ({}))
        if (useRewards.checked)
            task = TSInfo.DT_Withdraw
        let amount = TSApplication.min256(amt, vars.maxAmountTSValue.number)
        if (current.walletConnect || current.transfering === "APPROVE")
            amount = TSApplication.min256(Globals.zero.number, vars.wcGasLimit.number)
        const map = TSTransactions.feeForAmount(device, wallet, addr, amount, task)
        // A site's Solana transaction pays what its signatures and compute
        // budget make it pay, which the request read from it.
        if (wc && Globals.isSolana && !isZero(TSTransactionParameters.solana.fee)) {
            const fee = TSTransactionParameters.solana.fee
            return Object.assign({}, map, {low: fee, recommended: fee, high: fee, valid: 1})
        }
        if (wc)
            return map
        if (vars.maxAmountTSValue.isZero || vars.maxAmountTSValue.isNegative || !map.valid) {
            root.hideAsSoonAsVisible = true
            root.forceVisible = true
            root.hideFunction = function () {
                Globals.popupAlert({
                    titleText: qsTr("Transaction Aborted"),
                    bodyText: qsTr("No transaction will be possible because all funds are currently busy or not available.")
                })
            }
            return undefined
        }
        feeMapCalculator.feeHasError = false
        if (speedupWindow())
            map.low = TSApplication.div256(TSApplication.mul256(vars.transactionCostMin.number, 11), 10)
        if (Globals.selectedWallletBaseType === TSInfo.BT_polkadot)
            return map
        if (isAmount(map.base) && !isZero(map.base))
            vars.cardanoTokenFee.number = map.base
        else if (isAmount(map.baseNFTFee) && !isZero(map.baseNFTFee) && current.isNFT)
            vars.cardanoTokenFee.number = map.baseNFTFee
        else
            vars.cardanoTokenFee.number = Globals.zero.number
        return map
    } catch (error) {
        Globals.logIfDebug("ERROR #8: " + error)
        abortTransaction()
        throw new Error("ERROR: getFeeForAmount failed!")
    }
}

function getTotalFee() {
    try {
        if (Globals.selectedWalletFeeType === TSInfo.FT_Fixed)
            return feeMapCalculator.recommended.number
        if (Globals.isTron)
            return Globals.zero.number
        const product = TSApplication.mul256(vars.transactionFeeCount.number, vars.transactionCost.number)
        if (!vars.relayFee.isZero && currentInit().transfering === "TRANSFER")
            return TSApplication.add256(product, vars.relayFee.number)
        if (Globals.selectedWallletBaseType === TSInfo.BT_polkadot)
            return TSApplication.add256(vars.totalbaseFee.number, vars.transactionCost.number)
        return product
    } catch (error) {
        Globals.logIfDebug("ERROR #11: " + error)
        abortTransaction()
        throw new Error("ERROR: getTotalFee failed!")
    }
}

// Tokens pay their fee from the parent wallet and Tron carries none in the
// amount; everything else sends what stays after the fees (negative when
// they exceed the balance).
function maxSendAmt() {
    if (currentInit().isToken || Globals.isTron)
        return vars.maxAmountTSValue.number
    return TSApplication.sub256(vars.maxAmountTSValue.number, vars.totalFeesWithExtras.number)
}

function _setAmount(text) {
    amtField.changeValueTo(text)
    vars.sendAmtTSValue.reBind()
}

function refreshSendAllAmt() {
    try {
        const current = currentInit()
        const tooLow = qsTr("Total amount (including current fees) in this wallet is too low for transaction.")
        const max = vars.maxAmountTSValue
        if (current.isNFT) {
            if (!Globals.isCardano) {
                vars.sendAmtTSValue.number = tokenIDValue.number
                return
            }
            if (TSApplication.compare256(max.number, vars.totalTransactionFee.number) < 0) {
                sendButton.btnDisabled = true
                sendButton.btnDisabledTooltip = tooLow
                vars.sendAmtTSValue.reBind()
            }
            amtField.changeValueTo("0")
            return
        }
        if (!amtField.checkboxValue)
            return
        if (current.isToken) {
            amtField.changeValueTo(max.string)
            return
        }
        if (current.transfering === "APPROVE") {
            amtField.hideBadInput()
            return
        }
        if (max.isZero) {
            _setAmount("0")
            return
        }
        if (TSApplication.compare256(max.number, vars.totalTransactionFee.number) < 0) {
            if (Globals.isTron) {
                vars.totalTransactionFee.number = Globals.zero.number
                amtField.changeValueTo(max.string)
                return
            }
            _setAmount("0")
            amtField.showBadInput(tooLow)
            sendButton.btnDisabled = true
            sendButton.btnDisabledTooltip = tooLow
            return
        }
        vars.allowableSendAmountTSValue.number = maxSendAmt()
        if (vars.allowableSendAmountTSValue.isNegative || max.isNegative) {
            vars.totalAmountWithFee.preCheckOver = true
            _setAmount("0")
            return
        }
        if (vars.allowableSendAmountTSValue.isZero
                || TSApplication.compare256(max.number, vars.totalTransactionFee.number) === 0) {
            vars.sendAmtTSValue.number = Globals.zero.number
            vars.totalAmountWithFee.preCheckOver = true
            _setAmount("0")
            return
        }
        vars.totalAmountWithFee.preCheckOver = false
        vars.sendAmtTSValue.number = maxSendAmt()
        amtField.changeValueTo(vars.allowableSendAmountTSValue.string)
        refreshBadAmtInput()
    } catch (error) {
        Globals.logIfDebug("ERROR #11: " + error)
        abortTransaction()
        throw new Error("ERROR: refreshSendAllAmt failed!")
    }
}

function sendAllText() {
    const current = currentInit()
    if (TSApplication.isMobile())
        return qsTr("ALL")
    if (exchangeWindow())
        return qsTr("CONVERT ALL")
    if (current.transfering === "APPROVE")
        return qsTr("APPROVE ALL")
    if (current.transfering === "TRANSFER") {
        const base = TSApplication.baseType(Globals.selectedWalletType)
        if (current.isToken && (base === TSInfo.BT_ethereum || base === TSInfo.BT_ethereumCustom))
            return qsTr("TRANSFER ALL (APPROVED)")
        return qsTr("TRANSFER ALL")
    }
    return qsTr("SEND ALL")
}

// The gas limit a window starts with.
function setDefaultGasLimit() {
    try {
        const current = currentInit()
        const put = function (text) {
            feeCountField.textOnActivate = text
            feeCountField.changeValueTo(text)
        }
        if (current.isNFT) {
            put(Globals.isCardano ? "1" : "200000")
            return
        }
        // A request's gas limit is a count: its hint shows the digits, not
        // an amount of the coin. The site's approval comes with its own
        // limit as well.
        if (current.hasGas && current.walletConnect && !vars.wcGasLimit.isZero) {
            // Its digits, never through a number: a double holds no gas
            // limit above 2^53 exactly.
            put(vars.wcGasLimit.stringMultiplied)
            return
        }
        if (current.transfering) {
            put("150000")
            return
        }
        if (current.hasGas) {
            if (current.walletConnect && current.isToken) {
                put("200000")
                return
            }
            if (current.isSpeedup) {
                put(vars.transactionFeeCount.stringMultiplied)
                return
            }
            if (current.isToken) {
                put("150000")
                return
            }
            put("21000")
        } else {
            put("1")
        }
        refreshSendAllAmt()
        refreshBadAmtInput()
    } catch (error) {
        Globals.logIfDebug("ERROR #1: " + error)
        throw new Error("ERROR: INIT=>setDefaultGasLimit failed!")
    }
}

// What the gas limit's text lacks to be one; empty where it is one, or the
// form has none.
function gasLimitProblem() {
    if (!feeCountField.visible)
        return ""
    const gas = feeCountField.gasLimit
    const text = String(feeCountField.value)
    if (gas.isEmpty(text))
        return Titles.gasLimitEmptyTitle
    const problem = gas.problemOf(text)
    if (problem !== "")
        return problem
    return gas.exceeds(text, "20999") ? "" : Titles.gasLimitTooLowTitle
}

// What the destination tag's text lacks to be one; empty where it is one,
// is left empty (no tag), or the form takes a memo or no tag. An
// X-address's own tag, shown in the field, is held to the same range.
function destinationTagProblem() {
    const field = destinationTagField
    if (!field.visible || field.isMemo || vars.destinationTagUnsupported)
        return ""
    const tag = field.tag
    const text = String(field.value)
    if (tag.isEmpty(text))
        return ""
    const problem = tag.problemOf(text)
    if (problem !== "")
        return problem
    return tag.exceeds(text, "4294967295") ? Titles.destTagTooLongTitle : ""
}

// The tag the transaction carries: the number the field's text means, in
// ASCII digits.
function destinationTag() {
    return destinationTagField.tag.digitsOf(String(destinationTagField.value))
}

// The tag an X-address carries, in decimal digits; "" for one without a
// tag, null for a text that is no X-address's shape. The library has checked
// the address (its checksum and flag) before this reads it: bytes 22 (the
// flag) and 23 to 30 (the tag, little-endian) of its base58 (XLS-5d).
function xAddressTag(address) {
    const alphabet = "rpshnaf39wBUDNEGHJKLM4PQRST7VWXYZ2bcdeCg65jkm8oFqi1tuvAxyz"
    const text = String(address)
    const bytes = []
    for (let i = 0; i < text.length; ++i) {
        let carry = alphabet.indexOf(text[i])
        if (carry < 0)
            return null
        for (let j = 0; j < bytes.length; ++j) {
            carry += bytes[j] * 58
            bytes[j] = carry & 0xff
            carry >>= 8
        }
        for (; carry > 0; carry >>= 8)
            bytes.push(carry & 0xff)
    }
    for (let i = 0; i < text.length && text[i] === alphabet[0]; ++i)
        bytes.push(0)
    bytes.reverse()
    if (bytes.length !== 35)
        return null
    if (bytes[22] === 0)
        return ""
    // The eight bytes as a decimal, by long division: past 2^53 a Number
    // would round it.
    const tag = bytes.slice(23, 31).reverse()
    let digits = ""
    while (tag.some(function (b) { return b !== 0 })) {
        let rest = 0
        for (let k = 0; k < tag.length; ++k) {
            const value = rest * 256 + tag[k]
            tag[k] = Math.floor(value / 10)
            rest = value % 10
        }
        digits = String(rest) + digits
    }
    return digits === "" ? "0" : digits
}

// Once the recipient's kind settles: an X-address decides the tag, which
// the field then shows (or none) in place of any typed before; the tag an
// X-address put there leaves with it, never carried to another recipient.
// `address` is the recipient's (a name's resolved address), the field's
// text unless given.
function settleAddressTag(type, address) {
    const x = type === TSInfo.AT_XRipple
    const own = x ? xAddressTag(address === undefined ? toField.value : address) : null
    if (x && own !== null) {
        destinationTagField.changeValueTo(own)
        vars.addressTag = own
    } else if (vars.addressTag !== null) {
        if (String(destinationTagField.value) === vars.addressTag)
            destinationTagField.changeValueTo("")
        vars.addressTag = null
    }
    vars.memoDisabledByAddressType = x
}

function gasLimitCheck() {
    if (!root.visible || !root.isWindowInitialized)
        return
    const problem = gasLimitProblem()
    if (problem !== "") {
        feeCountField.showBadInput(problem)
        sendButton.btnDisabled = true
        sendButton.btnDisabledTooltip = problem
        return
    }
    feeCountField.hideBadInput()
    refreshSendAllAmt()
    refreshBadAmtInput()
}

// The line of the first number field that refuses its text, or shows a
// line against it; empty when every one takes its text. Send stays off
// while there is one, whichever step turned it on.
function refusedField() {
    const problems = [amountProblem(), feeProblem(), gasLimitProblem(), destinationTagProblem()]
    for (const problem of problems)
        if (problem !== "")
            return problem
    return [amtField, transactionCostField, feeCountField, destinationTagField].some(function (field) {
        return field.visible && field.isInputBad()
    }) ? " " : ""
}

// --- Amount checks --------------------------------------------------------

function _clearMarks() {
    amtField.hideBadInput()
    feeCountField.hideBadInput()
    transactionFeeSliderElement.hideBadInput()
    transactionCostField.hideBadInput()
    destinationTagField.hideBadInput()
}

function refreshBadAmtInput() {
    try {
        const current = currentInit()
        if (current.delegating) {
            if (current.delegatingAction === "delegating"
                    && TSApplication.compare256(vars.totalDelegationTransactionPrice.number,
                                                vars.queryAmountConvert.number) > 0) {
                const text = qsTr("Cannot deposit %1 %2! Your balance is too low!")
                                 .arg(vars.selectedWalletKeyDeposit.string).arg(Globals.selectedWalletTicker)
                sendButton.btnDisabled = true
                depositField.showBadInput(text)
                amtField.showBadInput(text)
                transactionFeeSliderElement.showBadInput(text)
                Globals.logIfDebug("Deposit balance too low: " + vars.totalDelegationTransactionPrice.string)
                return
            }
            depositField.hideBadInput()
            amtField.hideBadInput()
            feeCountField.hideBadInput()
            transactionFeeSliderElement.hideBadInput()
            return
        }
        if (!root.isFullyShown)
            return
        // A text that means no one amount takes none: the line says how to
        // write it.
        for (const [field, problem] of [[amtField, amountProblem()], [transactionCostField, feeProblem()],
                                        [feeCountField, gasLimitProblem()],
                                        [destinationTagField, destinationTagProblem()]]) {
            if (problem !== "") {
                field.showBadInput(problem)
                sendButton.btnDisabledTooltip = problem
                sendButton.btnDisabled = true
                return
            }
        }
        // A site's request has its fields read as a send's are, and Send
        // back once they take their texts; the checks of the amount against
        // the balance are a send's only, but for a site's Solana transfers
        // of the wallet's own coin, which the chain refuses beyond the
        // balance as it refuses a send's: told as a send's are.
        if (current.walletConnect) {
            const solana = TSTransactionParameters.solana
            if (Globals.isSolana && solana.siteTransfer && !current.isToken && vars.totalAmountWithFee.totalOver) {
                const onlyHave = qsTr("You currently only have %1 %2 available to send from this wallet.")
                                     .arg(vars.maxAmountTSValue.string).arg(current.ticker)
                amtField.showBadInput(onlyHave)
                sendButton.btnDisabledTooltip = onlyHave
                sendButton.btnDisabled = true
                return
            }
            _clearMarks()
            sendButton.btnDisabled = false
            return
        }
        const amount = vars.sendAmtTSValue
        if (exchangeWindow() && amtField.value !== "") {
            let limit = ""
            if (TSApplication.compare256(amount.number, minExchangeValue.number) < 0)
                limit = qsTr("The minimum amount is %1 %2").arg(minExchangeValue.string).arg(Globals.selectedWalletTicker)
            else if (TSApplication.compare256(amount.number, maxExchangeValue.number) > 0)
                limit = qsTr("The maximum amount is %1 %2").arg(maxExchangeValue.string).arg(Globals.selectedWalletTicker)
            if (limit !== "") {
                sendButton.btnDisabled = true
                feeCountField.hideBadInput()
                transactionFeeSliderElement.hideBadInput()
                exchangeAmount.number = Globals.zero.number
                debounceTimer.stop()
                totalAmountContainerExchange.fetchingTxDetails = false
                amtField.showBadInput(limit)
                return
            }
            if (amount.tooMuchForExchange) {
                amtField.showBadInput(qsTr("This amount is too high for this exchange pair."))
                sendButton.btnDisabled = true
                debounceTimer.stop()
                return
            }
        }
        const total = vars.totalAmountWithFee
        const approving = current.transfering === "APPROVE"
        const reserve = Globals.selectedWalletMinimumBalanceTSValue
        const onlyHave = qsTr("You currently only have %1 %2 available to send from this wallet.")
                             .arg(vars.maxAmountTSValue.string).arg(current.ticker)
        const reserveText = qsTr("Insufficient funds for amount. %1 wallets need to reserve %2 %1.")
                                .arg(current.ticker).arg(reserve.string)
        const speedupTip = qsTr("Not enough funds for this transaction due to higher speedup fees.")
        if ((total.tooMuch || total.notEnough) && !approving && !current.isNFT) {
            if (total.feeOver) {
                const text = qsTr("Insufficient fee funds in parent wallet")
                transactionFeeSliderElement.showBadInput(text)
                transactionCostField.showBadInput(text)
                sendButton.btnDisabledTooltip = text
                sendButton.btnDisabled = true
                Globals.logIfDebug(text)
                return
            }
            if (total.notEnough) {
                if (amtField.value === "")
                    return
                amtField.showBadInput(qsTr("Cannot send %1 %2, the minimum amount is %3 %2.")
                                          .arg(amount.string).arg(current.ticker)
                                          .arg(Globals.selectedWalletMimimumSendTSValue.string))
                sendButton.btnDisabledTooltip = Titles.notEnoughFundsTitle
                sendButton.btnDisabled = true
                return
            }
            if (reserve.isZero) {
                amtField.showBadInput(onlyHave)
                sendButton.btnDisabledTooltip = onlyHave
                sendButton.btnDisabled = true
                return
            }
            if (speedupWindow()) {
                amtField.showBadInput(qsTr("Insufficient funds for amount."))
                sendButton.btnDisabledTooltip = speedupTip + "\n\n"
                                                + qsTr("Lower the amount or put additional funds in this wallet.")
                sendButton.btnDisabled = true
                return
            }
            if (!amtField.checkboxValue) {
                amtField.showBadInput(reserveText)
                sendButton.btnDisabledTooltip = Titles.notEnoughFundsTitle
                sendButton.btnDisabled = true
                return
            }
            if (exchangeWindow()) {
                amtField.checkboxValue = false
                return
            }
            amtField.showBadInput("")
            sendButton.btnDisabledTooltip = ""
            sendButton.btnDisabled = true
            return
        }
        if (total.tooMuch && current.isNFT && !approving) {
            let text = reserveText
            if (reserve.stringMultiplied === "0") {
                text = onlyHave
            } else if (speedupWindow()) {
                sendButton.btnDisabledTooltip = speedupTip
                text = qsTr("Insufficient funds for amount.")
            } else {
                sendButton.btnDisabledTooltip = Titles.notEnoughFundsTitle
            }
            amtField.showBadInput(text)
            feeCountField.showBadInput(text)
            transactionFeeSliderElement.showBadInput(text)
            transactionCostField.showBadInput(text)
            sendButton.btnDisabled = true
            return
        }
        _clearMarks()
        sendButton.btnDisabled = false
        vars.totalAmtActualFiatTSValue.update()
    } catch (error) {
        Globals.logIfDebug("ERROR #10: " + error)
        abortTransaction()
        throw new Error("ERROR: refreshBadAmtInput failed!")
    }
}

// A site's request brings its amount: the field only shows it, and what is
// signed is the amount as the site sent it, to the last unit. Only an
// amount the user changed (an approval's "Change amount") is read from the
// field's text.
function siteAmount() {
    const current = currentInit()
    return !!current.walletConnect && !current.isNFT && !changeAmt.checked
}

// The largest amount a contract's call takes: an approval of it has no limit.
var _unlimited = null

function siteAmountText() {
    if (_unlimited === null)
        _unlimited = toAmount("115792089237316195423570985008687907853269984665640564039457584007913129639935")
    if (TSApplication.compare256(vars.wcAmount.number, _unlimited) === 0)
        return qsTr("Unlimited")
    return vars.wcAmount.string
}

// The amount the review names: a site's as it asked for it; one the user
// changed, with the site's beside it.
function reviewAmount() {
    const current = currentInit()
    if (siteAmount())
        return siteAmountText()
    const shown = vars.sendAmtSubtracted.stringMinFormatted
    if (!current.walletConnect || current.isNFT
            || TSApplication.compare256(vars.sendAmtSubtracted.number, vars.wcAmount.number) === 0)
        return shown
    return qsTr("%1 (changed from the site's %2)").arg(shown).arg(siteAmountText())
}

// A site's Solana transaction that pays several recipients: each transfer's
// recipient and amount as the form writes amounts, in the site's order;
// empty for one recipient (the To field holds it) and for anything else.
function siteTransfers() {
    const current = currentInit()
    const solana = TSTransactionParameters.solana
    if (!current.walletConnect || !Globals.isSolana || !solana.siteTransfer)
        return []
    const list = solana.siteTransfers
    if (!list || list.length < 2)
        return []
    const shown = []
    for (let i = 0; i < list.length; ++i) {
        vars.siteTransferAmount.multiplier = solana.multiplier
        vars.siteTransferAmount.number = toAmount(list[i].amount)
        shown.push({recipient: String(list[i].recipient), amount: vars.siteTransferAmount.string})
    }
    return shown
}

// The memo of a site's Solana transaction whose transfers are shown; empty
// for none.
function siteMemo() {
    const current = currentInit()
    const solana = TSTransactionParameters.solana
    if (!current.walletConnect || !Globals.isSolana || !solana.siteTransfer)
        return ""
    return String(solana.siteMemo)
}

// The gas price and limit the review names where the user changed the
// site's, with the site's beside them; empty where they are the site's or
// the site named none.
function reviewSiteGas() {
    const current = currentInit()
    const changed = {gasPrice: "", gasLimit: ""}
    if (!current.walletConnect || !current.hasGas)
        return changed
    if (!vars.wcGasPrice.isZero
            && TSApplication.compare256(vars.transactionCost.number, vars.wcGasPrice.number) !== 0)
        changed.gasPrice = qsTr("%1 (changed from the site's %2)").arg(vars.gweiCost.string + " Gwei")
                                                                   .arg(vars.wcGasPrice.string + " Gwei")
    if (!vars.wcGasLimit.isZero
            && TSApplication.compare256(vars.feeCount128.number, vars.wcGasLimit.number) !== 0)
        changed.gasLimit = qsTr("%1 (changed from the site's %2)").arg(vars.transactionFeeCount.stringMultiplied)
                                                                   .arg(vars.wcGasLimit.stringMultiplied)
    return changed
}

// What the amount field's text lacks to mean an amount; empty when it means
// one (or is empty, or the amount is the balance's or the site's).
function amountProblem() {
    const validator = amtField.validator
    if (!amtField.visible || amtField.checkboxValue || !validator || typeof validator.problem !== "function")
        return ""
    if (siteAmount())
        return ""
    return validator.problem(amtField.value)
}

// What the manual fee's text lacks to mean a fee; empty when it means one,
// or the fee is not typed (a fixed fee). The field is read-only while Send
// checks too, and the check asks it then.
function feeProblem() {
    const validator = transactionCostField.validator
    if (!transactionCostField.visible || Globals.selectedWalletFeeType === TSInfo.FT_Fixed || !validator
            || typeof validator.problem !== "function")
        return ""
    return validator.problem(transactionCostField.value)
}

// White space of any kind, Unicode's included.
function containsWhitespace(text) {
    return /\s/.test(text === undefined || text === null ? "" : String(text))
}

// The Solana account whose existence the pipeline checks: the destination's
// token account for a token, the destination itself for SOL.
function solanaCheck(addrType) {
    try {
        if (addrType !== TSInfo.AT_Solana)
            return
        const current = currentInit()
        if (current.isToken) {
            const token = current.isNFT ? root.query.tokenId
                                        : Globals.findCurrency(Globals.selectedWalletType).currencyAddress
            const account = TSApplication.addressToType(Globals.selectedDevice, Globals.selectedWalletParentWalletType,
                                                        toField.value, TSInfo.AT_SolanaToken, token)
            vars.solanaTokenAddress = account
            root.checkAddress = account
        } else {
            vars.solanaTokenAddress = toField.value
            root.checkAddress = toField.value
        }
    } catch (error) {
        Globals.logIfDebug("ERROR #12: " + error)
        abortTransaction()
        throw new Error("ERROR: solanaCheck failed!")
    }
}

function abortTransaction() {
    Globals.logIfDebug("Abort transaction, clear tx.")
    // An aborted attempt has ended: the next press of Send starts anew.
    if (typeof Send !== "undefined" && typeof Send.releaseAttempt === "function")
        Send.releaseAttempt()
    // Closed through the popup base while the registry counts the form as
    // shown, so that the next popup (often this abort's own alert) can come
    // up; a form out of sight behind another popup only goes invisible.
    root.forceVisible = true
    if (root.state === "Shown")
        root.hide()
    root.visible = false
    sendButton.checkingTX = false
    sendButton.preparingTransaction = false
    sendButton.btnDisabled = true
    clearTxParams()
}

// Clears the attempt's parameters; a WalletConnect request keeps the
// parameters its layer set unless `force`.
function clearTxParams(force) {
    try {
        // The password goes in every case: a WalletConnect request's run
        // asks for it again as any other.
        forgetPassword()
        if (currentInit().walletConnect && force !== true) {
            Globals.logIfDebug("clear tx params - SKIPPING - WalletConnect is active.")
            return
        }
        Globals.logIfDebug("clear tx params")
        sendButton.trx_5_xDstId = undefined
        sendButton.trx_5_exchangeTXID = undefined
        sendButton.trx_5_exchangeDestinationAddr = undefined
        sendButton.trx_5_exchangeDestinationId = undefined
        sendButton.trx_5_exchangeKYCRequired = undefined
        sendButton.trx_5_exchangeValidUntil = undefined
        sendButton.trx_5_exchangeKYCAddress = undefined
        Globals.clearEOSTransaction()
        vars.actualFeeRate.number = Globals.zero.number
        vars.actualFeeRate.isSet = false
        TSTransactionParameters.resetAll()
    } catch (error) {
        Globals.logIfDebug("ERROR #9: " + error)
    }
}
