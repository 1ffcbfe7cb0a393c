// The set-up of one send window. Not a library: it runs in the scope of the
// send form that imports it (as TSSendPrepareTransaction), reading the
// form's query and writing its items, `vars` and its own fields. The form
// makes a new Init each time it is opened or shown outside a transaction;
// the constructor decides the window type, resets the form and presets what
// the query carries, and throws when a step fails.

// The send form's window types (its DialogType).
var DialogType = {
    None: 0, Send: 1, Exchange: 2, Speedup: 3, Delegating: 4, WalletConnect: 5, NFT: 6, Transfer: 7, Approve: 8,
    Unregister: 9, Withdraw: 10
}

// Places %1, %2 ... in one pass, so that a value holding "%2" stays as it
// is written instead of taking the next value.
function fill(text, values) {
    return String(text).replace(/%([1-9])/g, function (match, n) {
        const i = Number(n) - 1
        return i < values.length ? String(values[i]) : match
    })
}

// `beforeOpening`: the description the form reads before its first
// opening, from the empty request.
function Init(currency, beforeOpening) {
    root.isWindowInitialized = false
    toField.visible = true
    amtField.visible = true
    const query = root.query || ({})
    const present = Functions.present
    const base = Globals.selectedWallletBaseType

    this.currency = currency
    this.walletType = Globals.selectedWalletType
    this.parentWalletType = Globals.selectedWalletParentWalletType
    this.ticker = Globals.selectedWalletTicker
    this.networkName = Globals.parentNetwork(Globals.selectedWalletParentWalletType)
    this.isExchange = false
    this.delegating = false
    this.walletConnect = query.walletConnect === true
    // A site's transaction it takes back signed and broadcasts itself.
    this.wcSignOnly = this.walletConnect && query.wcSignOnly === true
    this.isToken = Globals.isToken
    this.hasMemo = base === TSInfo.BT_stellar || base === TSInfo.BT_bnb || base === TSInfo.BT_eos || Globals.isCryptoOrg
    this.hasDestinationTag = base === TSInfo.BT_ripple
    this.hasGas = Globals.selectedWalletHasGasLimit
    this.hasGwei = Globals.isEthereumLike
    this.isSpeedup = false
    this.isNFT = query.isNFT === true
    this.transfering = false
    this.walletName = present(query.walletName) ? String(query.walletName) : undefined
    this.walletAddress = root.queryAddress
    this.walletIndex = TSWallets.findAddress(currency, root.queryAddress)
    this.delegatingAction = "None"
    this.destinationAddressUnresolved = ""
    this.isCustomToken = present(Globals.selectedWalletCustomType)
                         && Globals.selectedWalletCustomType !== TSInfo.CCT_None
    this.sendAll = query.sendAll === true
    this.sendToAddress = present(query.sendToAddress) ? String(query.sendToAddress) : ""
    this.err = ""
    this.stop = false
    this.skipAutoParameters = false
    this.ttl = 120
    this.registerAddress = ""
    this.beforeOpening = beforeOpening === true

    Functions.beginSetUp(this)
    try {
        this.setWindowType()
        this.resetVariables()
        this.setSpecialVarialbes()
        this.err = "NoError"
        this.stop = false
        this.handleWarningWindow()
        this.skipAutoParameters = this.getSkipAutoParameters()
    } finally {
        Functions.endSetUp()
    }
    root.isWindowInitialized = true
}

Init.prototype.setWindowType = function () {
    const query = root.query || ({})
    const reason = query.reason
    if (reason === "speedup") {
        root.dialogType = DialogType.Speedup
        this.isSpeedup = true
        amtField.visible = true
    } else if (reason === "exchange") {
        root.dialogType = DialogType.Exchange
        this.isExchange = true
        amtField.visible = true
    } else if (reason === "NFT" || this.isNFT) {
        root.dialogType = DialogType.NFT
        this.isNFT = true
        this.isToken = true
        amtField.visible = false
        manualMode.checked = false
        if (!this.walletConnect)
            tokenIDValue.stringMultiplied = "0x" + (Functions.present(query.tokenId) ? String(query.tokenId) : "0000")
        if (Globals.isCardano)
            amtField.changeValueTo("")
    } else if (reason === "Delegating") {
        root.dialogType = DialogType.Delegating
        this.delegating = true
        const action = query.delegatingAction
        this.delegatingAction = action === "abstain" || action === "noConfidenceVote" || action === "dRep"
                                ? action : "delegating"
        toField.visible = false
        amtField.visible = false
        sendButton.btnDisabled = false
    } else if (reason === "WalletConnect") {
        root.dialogType = query.transfering === "APPROVE" ? DialogType.Approve : DialogType.WalletConnect
        this.walletConnect = true
        this.transfering = Functions.present(query.transfering) ? query.transfering : false
        this.skipAutoParameters = this.getSkipAutoParameters()
    } else if (reason === "Transfer") {
        root.dialogType = DialogType.Transfer
        this.transfering = "TRANSFER"
    } else if (reason === "Approve") {
        root.dialogType = DialogType.Approve
        this.transfering = "APPROVE"
    } else if (reason === "Unregister") {
        root.dialogType = DialogType.Unregister
        this.delegating = true
        this.delegatingAction = "unregister"
        sendButton.btnDisabled = false
    } else if (reason === "Withdraw") {
        root.dialogType = DialogType.Withdraw
        this.delegating = true
        this.delegatingAction = "withdraw"
    } else if (reason === "FixByron") {
        root.dialogType = DialogType.Send
        this.delegating = false
        this.delegatingAction = "fixByron"
    } else {
        root.dialogType = DialogType.Send
        this.delegating = false
        toField.visible = true
        amtField.visible = true
    }
}

Init.prototype.showTitle = function () {
    switch (root.dialogType) {
    case DialogType.Exchange:
        return (root.query || ({})).titleText
    case DialogType.Speedup:
        return Titles.speedUpTitle
    case DialogType.Delegating:
        return Titles.delegateTitle
    case DialogType.Unregister:
        return Titles.unregisterTitle
    case DialogType.NFT:
        return Titles.sendNFTTitle
    case DialogType.Transfer:
        return Titles.transferTitle
    case DialogType.Approve:
        return Titles.approveTitle
    case DialogType.WalletConnect:
        return this.wcSignOnly ? Titles.wcSignTransactionTitle : Titles.sendTitle
    default:
        return Titles.sendTitle
    }
}

// The warning line: a WalletConnect window names the requesting site (its
// name and address are the site's own words, escaped for the rich-text
// line), a speed-up the transaction it replaces, a delegation nothing, and
// every other window the network to send to.
Init.prototype.handleWarningWindow = function () {
    const query = root.query || ({})
    let text = ""
    if (this.walletConnect) {
        // The name and address read as the popup shows them (the address
        // its origin), nothing in them reordering or hiding the line; an
        // "&" is escaped as well, or an entity would bring back a control
        // that revealing took out.
        const name = Globals.revealedSiteText(query.wc_name)
        const url = query.wc_url === undefined || query.wc_url === null ? "" : String(query.wc_url)
        const rich = function (t) { return Globals.filterHTMLUserInput(String(t).replace(/&/g, "&amp;")) }
        let extra = vars.extraWarning ? Titles.warningTitle + vars.extraWarning : ""
        if (name.held || Globals.revealedSiteText(url).held)
            extra = Titles.wcHiddenTextTitle + (extra !== "" ? "<br>" + extra : "")
        this.siteName = rich(name.text)
        this.siteGasShown = this.siteGasText(this.siteName)
        text = fill(this.wcSignOnly ? Titles.wcSignOnlyTitle : Titles.wcTransferTitle,
                    [this.siteName, rich(Globals.siteOrigin(url)), extra, this.siteGasShown])
    } else if (this.isSpeedup) {
        text = "Tx ID: " + Globals.filterHTMLUserInput(Globals.decorateAddress(query.txHash))
    } else if (!this.delegating) {
        text = fill(Titles.defaultWarning, [this.ticker])
    }
    warning.address = !this.walletConnect && this.isSpeedup ? Globals.decorateAddress(query.txHash) : ""
    warning.message = text
    warning.visible = !this.isExchange && !this.delegating
}

// What of the gas a WalletConnect request's site (`name`, escaped) set, and
// only that: the rest is the program's own.
Init.prototype.siteGasText = function (name) {
    // A Solana transaction has no gas: its fee is what its signatures and
    // compute budget make the chain charge, read from the site's own
    // transaction, never the program's.
    if (Globals.isSolana)
        return ""
    const limit = !vars.wcGasLimit.isZero
    // EIP-7825 caps a transaction's gas on Ethereum at 2^24: a limit above
    // it is refused by the network or, on a chain that takes it, lets the
    // fee reach a sum the user never meant to pay.
    const cap = "16777216"
    const aboveCap = limit && TSApplication.compare256(vars.wcGasLimit.number, Functions.toAmount(cap)) > 0
    const capText = aboveCap ? " " + fill(Titles.wcGasLimitAboveCapTitle, [name, vars.wcGasLimit.stringMultiplied, cap])
                             : ""
    if (vars.wcFeeMarket)
        return this.feeMarketText(name) + " "
                + fill(limit ? Titles.wcFeeMarketLimitTitle : Titles.wcFeeMarketNoLimitTitle, [name]) + capText
    const query = root.query || ({})
    if (query.WC_feeMarketOwn === true)
        return fill(Titles.wcFeeMarketOwnTitle, [name]) + " "
                + fill(limit ? Titles.wcFeeMarketLimitTitle : Titles.wcFeeMarketNoLimitTitle, [name]) + capText
    const price = !vars.wcGasPrice.isZero
    const shown = limit && price ? Titles.wcGasBothTitle
                : limit ? Titles.wcGasLimitOnlyTitle
                : price ? Titles.wcGasPriceOnlyTitle
                        : Titles.wcGasNoneTitle
    return fill(shown, [name]) + capText
}

// An EIP-1559 request's fees as they are signed: the site's, or the max fee
// the user typed instead, and the priority fee held to it where it is less
// (no priority fee is above the max fee; the build holds it so).
Init.prototype.feeMarketText = function (name) {
    const site = [name, vars.wcGasPrice.string, vars.wcPriorityFee.string]
    const typed = vars.transactionCost.number
    if (TSApplication.compare256(typed, vars.wcGasPrice.number) === 0)
        return fill(Titles.wcFeeMarketTitle, site)
    const held = TSApplication.compare256(typed, vars.wcPriorityFee.number) < 0
    return fill(held ? Titles.wcFeeMarketPriorityHeldTitle : Titles.wcFeeMarketMaxChangedTitle,
                site.concat([vars.gweiCost.string]))
}

// The user changed the fee: the header's words on the site's fees follow,
// so that they say what is signed.
Init.prototype.refreshSiteGas = function () {
    if (!this.walletConnect || this.siteGasShown === undefined || this.siteGasShown === "")
        return
    const now = this.siteGasText(this.siteName)
    if (now === this.siteGasShown)
        return
    warning.message = warning.message.replace(this.siteGasShown, function () { return now })
    this.siteGasShown = now
}

Init.prototype.setWarningWindowText = function (t) {
    warning.message = t
    warning.visible = true
}

Init.prototype.addWarning = function (t) {
    warning.message = warning.message + t
    warning.visible = true
}

// Whether the build takes the transaction parameters as they stand (a
// WalletConnect request's approval or NFT transfer) rather than filling the
// currency's fields in from the wallet type.
Init.prototype.getSkipAutoParameters = function () {
    const query = root.query || ({})
    const preset = Functions.present(query.sendToAddress) ? String(query.sendToAddress) : ""
    if (Globals.isEthereumLike || Globals.isTron) {
        const params = Globals.isTron ? TSTransactionParameters.tron : TSTransactionParameters.ethereum
        if (params.callFunction === TSInfo.ETHC_Approve) {
            toField.changeValueTo(preset)
            toField.visible = true
            return true
        }
        if (params.callFunction === TSInfo.ETHC_Unknown) {
            this.addWarning(Titles.unknownDataTitle)
            if (Globals.isTron) {
                toField.visible = false
                amtField.visible = false
            }
            return false
        }
        if (this.isNFT) {
            params.callFunction = TSInfo.ETHC_SafeTransferFrom
            return true
        }
        return false
    }
    // A site's Solana transaction that only pays from the wallet shows its
    // recipient and amount, as the site's request sets them; several
    // recipients, which no one To field holds, are listed each with its
    // amount (the amount field shows their sum), and a memo beside them is
    // named.
    if (Globals.isSolana && this.walletConnect
            && TSTransactionParameters.solana.type === TSInfo.SF_CustomInstructions) {
        if (!TSTransactionParameters.solana.siteTransfer) {
            this.addWarning(Titles.customInstructions)
            toField.visible = false
            amtField.visible = false
            return false
        }
        const transfers = Functions.siteTransfers()
        if (transfers.length > 0)
            toField.visible = false
        for (const transfer of transfers)
            this.addWarning("<br>" + fill(Titles.siteTransferLine,
                                          [Globals.filterHTMLUserInput(transfer.amount), this.siteTicker(),
                                           Globals.filterHTMLUserInput(transfer.recipient)]))
        const memo = Functions.siteMemo()
        if (memo !== "")
            this.addWarning("<br>" + fill(Titles.siteMemoLine, [Globals.filterHTMLUserInput(memo)]))
    }
    return false
}

// The ticker of a site's Solana transfer, filtered for rich text: its
// token's, or the chain's (which the selected wallet's is kept as).
Init.prototype.siteTicker = function () {
    const ticker = String(TSTransactionParameters.solana.currencyTicker)
    return ticker !== "" ? Globals.filterHTMLUserInput(ticker) : Globals.selectedWalletTicker
}

Init.prototype.handleAddressFromText = function () {
    const label = this.isNFT ? Titles.walletTitle : Titles.fromTitle
    const address = Globals.decorateAddress(root.queryDisplayAddress)
    if (this.walletName)
        return fill("%3: %1\n(%2)", [address, this.walletName, label])
    return fill("%2: %1", [address, label])
}

Init.prototype.handleStakePoolDisplay = function () {
    if (!root.visible)
        return
    const query = root.query || ({})
    const action = this.delegatingAction
    if (action === "abstain")
        addressPool.text = qsTr("Abstain from voting")
    else if (action === "noConfidenceVote")
        addressPool.text = qsTr("No confidence vote")
    else if (action === "dRep")
        addressPool.text = fill(qsTr("Vote for dRep\n%1"), [query.delegatedRepresentativeName])
    else if (action === "unregister" || action === "withdraw")
        addressPool.text = fill(Titles.fromPoolIDTitle, [query.poolID])
    else if (Functions.present(query.poolName) && query.poolName !== "N/A")
        addressPool.text = fill(Titles.toPoolNameTitle, [query.poolName])
    else
        addressPool.text = fill(Titles.toPoolIDTitle, [query.poolID])
}

Init.prototype.displayInfo = function () {
    const query = root.query || ({})
    const line = function (text) { return text + "\n" }
    return line("***********************INIT***********************")
        + line("Currency: " + this.currency)
        + line("Wallet type: " + this.walletType)
        + line("Parrent wallet type: " + this.parentWalletType)
        + line("Ticker: " + this.ticker)
        + line("Network: " + this.networkName)
        + line("Is this token? " + this.isToken)
        + line("Special settings: hasMemo=" + this.hasMemo + ", hasGas=" + this.hasGas + ", hasDestinationTag="
               + this.hasDestinationTag)
        + line("Wallet: " + this.walletAddress + " (" + this.walletName + ")")
        + line("Amount: " + vars.maxAmountTSValue.string + " " + this.ticker)
        + line("currencyIndex; " + vars.currencyIndex)
        + line("query.reason=" + query.reason)
        + line("Multiplier: set=" + vars.currentMultiplier + ", globals=" + Globals.selectedWalletMultiplier)
        + line("Exchange to: " + query.toCurrency + " (" + vars.destinationWalletType + ") = "
               + Globals.findCurrency(query.toCurrency).name)
        + line("query.reason: " + query.reason)
        + line("query.transfering: " + query.transfering)
        + line("**************************************************")
}

Init.prototype._fail = function (prefix, error) {
    this.err = prefix + error
    this.stop = true
    Globals.logIfDebug(this.err)
}

function _rebindExchangeRate() {
    exchangeCrypto.stringMultiplied = "0"
    exchangeCrypto.stringMultiplied = Qt.binding(function () {
        const rate = (root.query || ({})).exchangeRateStringMultiplied
        return Functions.present(rate) ? String(rate) : "0"
    })
}

// The wallet's unspent outputs, for the fees. The description read before
// the first opening has no wallet address yet and asks nothing: there is no
// wallet to ask for.
Init.prototype.askUnspentOutputs = function () {
    if (root.queryAddress)
        TSTransactions.fillUnspentTransactions(Globals.selectedWalletType, root.queryAddress, this.isSpeedup)
}

Init.prototype.resetVariables = function () {
    const query = root.query || ({})
    const present = Functions.present
    try {
        vars.resetAll()
    } catch (error) {
        this._fail("ERROR #2: ", error)
    }
    try {
        if (root.queryAddress === "")
            return
        feeMapCalculator.hasUnspent = false
        const given = root.queryAddress
        root.queryDisplayAddress = TSWallets.convertAddressToRole(this.walletType, given, "displayName")
        root.queryAddress = TSWallets.convertAddressToRole(this.walletType, given, "publicAddress")
        this.sendAll = query.sendAll === true
        toField.visible = true
        amtField.visible = true
        vars.currencyIndex = this.isExchange ? query.currencyIndex
                                             : Globals.indexOfWallet(this.walletType, root.queryAddress)

        toField.visible = true
        toField.changeValueTo("")
        amtField.hideBadInput()
        fromField.hideBadInput()
        amtField.changeValueTo("")
        depositField.visible = false
        root.hideAsSoonAsVisible = false
        manualMode.checked = false
        changeAmt.checked = false
        exchangeAmount.number = Globals.zero.number
        amtField.checkboxValue = false
        amtField.visible = !this.isNFT
        sendButton.btnDisabledTooltip = ""
        changeReturnAddress.checked = false
        returnField.changeValueTo("")
        debounceTimer.stop()
        totalAmountContainerExchange.fetchingTxDetails = false
        _rebindExchangeRate()
        sendButton.checkingTX = false
        sendButton.preparingTransaction = false
        useRewards.checked = false

        if (query.withdrawRewards === true) {
            useRewarsTimer.input()
            toField.changeValueTo(present(query.sendRewardsTo) ? String(query.sendRewardsTo) : "")
        }

        setTTLCheckBox.checked = false
        setTTLCheckBox.label = "120"
        this.ttl = 120
        amtField.enabled = true

        vars.sendAmtTSValue.reBind()
        root.destinationAddress = Qt.binding(function () { return toField.value ? toField.value : "" })
        root.returnAddress = Qt.binding(function () { return returnField.value })
        changeReturnAddress.checked = false

        amtField.checkboxValue = this.sendAll
        if (this.sendToAddress !== "")
            toField.changeValueTo(this.sendToAddress)

        vars.currentFeeMultiplier = Globals.selectedWalletParentMultiplier
        vars.currentMultiplier = present(query.currentMultiplier) ? query.currentMultiplier
                                                                  : Globals.selectedWalletMultiplier

        vars.destinationWalletType = present(query.targetWalletType) ? query.targetWalletType
                                                                     : Globals.selectedWalletType
        if (Globals.isSolana && this.isNFT)
            vars.destinationWalletType = TSInfo.WT_solanaSplCustom
        if (this.isExchange)
            vars.destinationWalletType = query.toCurrency

        if (!this.isExchange)
            toField.forceFocus()
        if (this.isExchange)
            toField.inputPrompt = fill(Titles.toSomethingTitle,
                                       [Globals.filterHTMLUserInput(TSCurrencies.dataFromRow(vars.currencyIndex, "shortName"))])
        else
            toField.inputPrompt = this.delegating ? Titles.toTitle : Titles.sendToTitle

        debounceTimer.stop()
        totalAmountContainerExchange.fetchingTxDetails = false
        vars.sendAmtTSValue.number = Globals.zero.number
        vars.sendAmtTSValue.tooMuchForExchange = false
        _rebindExchangeRate()
        sendButton.checkingTX = false
        sendButton.preparingTransaction = false

        if (Globals.isCardano) {
            this.handleStakePoolDisplay()
            vars.selectedWalletKeyDeposit.number = Functions.toAmount(Globals.selectedWalletKeyDeposit)
        }

        if (Globals.isCardano && !this.isToken) {
            Globals.logIfDebug("Searching REWARDS for " + root.queryAddress)
            const row = TSWallets.findAddress(Globals.selectedWalletType, root.queryAddress)
            const balances = row >= 0 ? TSWallets.dataFromRow(row, "extraBalances") : undefined
            if (balances && present(balances.stakeReward))
                Functions.assignAmount(vars.rewardAmt, balances.stakeReward)
            else
                Functions.assignAmount(vars.rewardAmt, query.rewardAmt)
            vars.maxAmountTSValue.number = TSApplication.sub256(vars.queryAmountConvert.number, vars.rewardAmt.number)
        } else {
            vars.maxAmountTSValue.number = vars.queryAmountConvert.number
        }

        this.askUnspentOutputs()
        // Every reset starts on the middle fee, a speed-up on the lowest.
        Globals.moveSliderToPosition(1, "sendScreen")

        if (this.isSpeedup) {
            vars.currentMultiplier = Globals.selectedWalletMultiplier
            vars.sendAmtTSValue.multiplier = Globals.selectedWalletMultiplier
            toField.changeValueTo(present(query.destination) ? String(query.destination) : "")
            vars.allowableSendAmountTSValue.stringMultiplied = root.queryAmount
            amtField.changeValueTo(present(query.sendAmount) ? String(query.sendAmount) : "")
            Functions.assignAmount(vars.transactionCostMin, query.minFee)
            try {
                Functions.assignAmount(vars.transactionFeeCount,
                                       Globals.isEthereumLike ? query.speedUpFee : query.minFeeCount)
            } catch (error) {
                Globals.logIfDebug("SPEEDUP ERROR #1: " + error)
            }
            Globals.moveSliderToPosition(0, "sendScreen")
        }

        this.getSkipAutoParameters()
    } catch (error) {
        this._fail("ERROR #3: ", error)
    }
    if (this.stop) {
        Functions.abortTransaction()
        throw new Error("ERROR: INIT=>ResetVariables failed!")
    }
}

Init.prototype.setSpecialVarialbes = function () {
    const query = root.query || ({})
    const present = Functions.present
    vars.currentMultiplier = Globals.selectedWalletMultiplier
    vars.sendAmtTSValue.multiplier = Globals.selectedWalletMultiplier
    // Its failure leaves the constructor as it is, without an abort.
    Functions.setDefaultGasLimit()

    try {
        if (this.transfering === "APPROVE") {
            toField.visible = false
        } else if (this.transfering === "TRANSFER") {
            toField.visible = true
            vars.egWalletName = ""
        }
    } catch (error) {
        Globals.logIfDebug("ERROR INIT tranfering: " + error)
        this._fail("ERROR #5: ", error)
    }

    if (this.walletConnect) {
        try {
            amtField.visible = !this.isNFT
            amtField.checkboxValue = false
            amtField.enabled = false
            toField.changeValueTo(present(query.sendToAddress) ? String(query.sendToAddress) : "")
            if (!vars.wcGasLimit.isZero)
                Globals.logIfDebug("WC GAS LIMIT RECIEVED: " + vars.wcGasLimit.string)
            else
                Globals.logIfDebug("WC GAS LIMIT NOT RECIEVED, SET TO default")
            // An EIP-1559 request's max fee is the site's even at 0: taken
            // for none, the program's would be signed under the site's name.
            if (!vars.wcGasPrice.isZero || vars.wcFeeMarket) {
                manualMode.checked = true
                vars.transactionCost.number = vars.wcGasPrice.number
                transactionCostField.changeValueTo(vars.wcGasPrice.string)
                Globals.logIfDebug("WC GAS PRICE RECIEVED: " + vars.wcGasPrice.string)
            } else {
                Globals.logIfDebug("WC GAS PRICE NOT RECIEVED")
            }
            const multiplier = present(query.currentMultiplier) ? query.currentMultiplier
                                                                : Globals.selectedWalletMultiplier
            vars.wcAmount.multiplier = multiplier
            vars.currentMultiplier = multiplier
            vars.sendAmtTSValue.multiplier = multiplier
            Functions.assignAmount(vars.wcAmount, query.WC_amount)
            amtField.changeValueTo(Functions.siteAmountText())
            if (this.transfering === "APPROVE")
                toField.visible = true
            if (TSTransactionParameters.ethereum.currencyType === TSInfo.CCT_Erc721) {
                this.isNFT = true
                tokenIDValueWC.number = TSTransactionParameters.ethereum.amount
                amtField.changeValueTo("")
            } else {
                this.isNFT = false
            }
            const params = Globals.isTron ? TSTransactionParameters.tron
                                          : Globals.isEthereumLike ? TSTransactionParameters.ethereum : null
            const solana = TSTransactionParameters.solana
            if (params) {
                const ticker = String(params.currencyTicker)
                this.ticker = Globals.filterHTMLUserInput(ticker)
                this.isToken = Globals.isThisToken(ticker) ? params.callFunction !== TSInfo.ETHC_None : Globals.isToken
            } else if (Globals.isSolana && solana.siteTransfer && String(solana.currencyTicker) !== "") {
                // A site's transfer of a token the program lists: its amount
                // is in the token's units, its fee in SOL.
                this.ticker = Globals.filterHTMLUserInput(String(solana.currencyTicker))
                this.isToken = true
            } else {
                this.ticker = Globals.selectedWalletTicker
            }
            sendButton.btnDisabled = false
            if (Globals.isTron && TSTransactionParameters.tron.callFunction === TSInfo.ETHC_Unknown) {
                toField.visible = false
                amtField.visible = false
                return
            }
        } catch (error) {
            Globals.logIfDebug("ERROR init WalletConnect: " + error)
            this._fail("ERROR #6: ", error)
        }
    } else if (!this.beforeOpening) {
        // What a WalletConnect request left is not this send's. The form
        // made for a request describes itself before that request opens it:
        // the parameters the request has just set are left to it.
        TSTransactionParameters.resetAll()
    }

    if (Globals.isCardano && this.delegating) {
        try {
            amtField.visible = false
            const shown = present(query.queryDisplayAddress) ? String(query.queryDisplayAddress) : ""
            toField.changeValueTo(shown)
            fromField.changeValueTo(shown)
            amtField.checkboxValue = true
            const balances = TSWallets.dataFromRow(this.walletIndex, "extraBalances")
            this.registerAddress = balances.registeredID
            let noFunds = false
            if (vars.maxAmountTSValue.isZero) {
                sendButton.btnDisabled = true
                sendButton.btnDisabledTooltip = Titles.notEnoughFundsTitle
                noFunds = true
            }
            const row = Globals.findRowIndexByMatching(TSCurrencies, "shortName",
                                                       Globals.unfilterHTMLUserInput(this.ticker))
            const info = row === undefined ? undefined : TSCurrencies.dataFromRow(row, "extraInfo")
            Functions.assignAmount(vars.keyDeposit, info ? info.keyDeposit : undefined)
            const action = this.delegatingAction
            if (action === "delegating" || action === "abstain" || action === "noConfidenceVote" || action === "dRep") {
                toField.visible = false
                if (balances.registered) {
                    depositField.visible = false
                    vars.keyDeposit.number = Globals.zero.number
                } else {
                    depositField.visible = true
                }
            } else if (action === "unregister") {
                toField.visible = false
                depositField.visible = true
                if (!vars.rewardAmt.isZero) {
                    sendButton.btnDisabled = true
                    sendButton.btnDisabledTooltip = Titles.withdrawWarningTitle
                    return
                }
            }
            if (!noFunds)
                sendButton.btnDisabled = false
        } catch (error) {
            Globals.logIfDebug("ERROR seting up cardano staking: " + error)
            this._fail("ERROR #7: ", error)
        }
    }

    this.askUnspentOutputs()
    if (this.stop) {
        Functions.abortTransaction()
        throw new Error("ERROR: INIT=>setSpecialVarialbes failed! E: " + this.err)
    }
}
