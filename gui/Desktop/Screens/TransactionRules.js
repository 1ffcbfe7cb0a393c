.pragma library

// The row rules of the two transaction lists: which icon, colour, type text
// and amount text a transaction gets, its flags, what its details popup is
// given, the notice of an exchange held for identity verification, and the
// CSV cells of the export. The side panel and the full screen differ in a
// few texts, icons and arguments; `env.full` says which one asks. They hold
// no state: `env` carries what they read of the interface ({full, colors:
// Colors, globals: Globals, app: TSApplication}); reading it inside a
// binding makes the binding follow it.
//
// Texts for rich text have every outside piece (tickers from the exchange,
// ids) escaped; `plain` asks for the same text without markup, as the CSV
// cells take it.

// The enumerations' values (TSInfo), as the model gives them in its roles.
var TD = { None: 0, Sent: 1, Received: 2, Network: 3 }
var TT = {
    Transfer: 0, BuyRam: 1, BuyRamBytes: 2, SellRam: 3, NetStake: 4, CpuStake: 5, NetUnstake: 6, CpuUnstake: 7,
    CreateAccount: 8, Register: 9, Unregister: 10, Delegate: 11, DelegateDrep: 12, Approve: 13, TransferOut: 14,
    TransferFunction: 15, Exchange: 128, Unknown: 129
}
var TS = { Finished: 0, Pending: 1, Rejected: 2, NonExistant: 3 }
var ETS = {
    Waiting: 0, Confirming: 1, Exchanging: 2, Sending: 3, Finished: 4, Failed: 5, Refunded: 6, Overdue: 7, Hold: 8,
    Expired: 9, Invalid: 10
}
var WT_err_walletType = -1

function _context(env) {
    return env.full ? "BigTransactionsList" : "TransactionsList"
}

function _tr(env, text) {
    return qsTranslate(_context(env), text)
}

// The texts _tr looks up, in both of its contexts, for Qt's lupdate, which
// cannot follow a context chosen as the program runs: without these the
// catalogues held none of them and every language showed them in English.
// Never called.
function _catalogueTexts() {
    return [
        QT_TRANSLATE_NOOP("TransactionsList", "EXCHANGE IN PROGRESS"),
        QT_TRANSLATE_NOOP("TransactionsList", "EXCHANGE OF %1 IN PROGRESS"),
        QT_TRANSLATE_NOOP("TransactionsList", "EXCHANGED %1 TO %2"),
        QT_TRANSLATE_NOOP("TransactionsList", "EXCHANGE REFUNDED"),
        QT_TRANSLATE_NOOP("TransactionsList", "EXCHANGE OF %1 REFUNDED"),
        QT_TRANSLATE_NOOP("TransactionsList", "CLICK HERE - EXCHANGE VERIFICATION REQUIRED"),
        QT_TRANSLATE_NOOP("TransactionsList", "SENT TOKEN"),
        QT_TRANSLATE_NOOP("TransactionsList", "RECEIVED TOKEN"),
        QT_TRANSLATE_NOOP("TransactionsList", "SENT"),
        QT_TRANSLATE_NOOP("TransactionsList", "RECEIVED"),
        QT_TRANSLATE_NOOP("TransactionsList", "CREATE ACCOUNT"),
        QT_TRANSLATE_NOOP("TransactionsList", "REGISTER"),
        QT_TRANSLATE_NOOP("TransactionsList", "REGISTER ADDRESS"),
        QT_TRANSLATE_NOOP("TransactionsList", "UNREGISTER"),
        QT_TRANSLATE_NOOP("TransactionsList", "UNREGISTER ADDRESS"),
        QT_TRANSLATE_NOOP("TransactionsList", "DELEGATE"),
        QT_TRANSLATE_NOOP("TransactionsList", "DELEGATE TO POOL"),
        QT_TRANSLATE_NOOP("TransactionsList", "DRep ACTION"),
        QT_TRANSLATE_NOOP("TransactionsList", "APPROVE"),
        QT_TRANSLATE_NOOP("TransactionsList", "APPROVED FOR TRANSFER"),
        QT_TRANSLATE_NOOP("TransactionsList", "TRANSFER OUT"),
        QT_TRANSLATE_NOOP("TransactionsList", "SENT NFT"),
        QT_TRANSLATE_NOOP("TransactionsList", "RECEIVED NFT"),
        QT_TRANSLATE_NOOP("TransactionsList", "EXCHANGE"),
        QT_TRANSLATE_NOOP("TransactionsList", "UNKNOWN"),
        QT_TRANSLATE_NOOP("TransactionsList", "This transaction is held by the exchange. They require you to submit personal information to verify your identity."),
        QT_TRANSLATE_NOOP("TransactionsList", "<b>Transaction ID</b>: %1"),
        QT_TRANSLATE_NOOP("TransactionsList", "KYC Required"),
        QT_TRANSLATE_NOOP("TransactionsList", "Please send an email with the following information:"),
        QT_TRANSLATE_NOOP("TransactionsList", "<b>To</b>: %1"),
        QT_TRANSLATE_NOOP("TransactionsList", "and you will be contacted by the exchange staff."),
        QT_TRANSLATE_NOOP("TransactionsList", "Email"),
        QT_TRANSLATE_NOOP("TransactionsList", "Finished"),
        QT_TRANSLATE_NOOP("TransactionsList", "Pending"),
        QT_TRANSLATE_NOOP("TransactionsList", "Rejected"),
        QT_TRANSLATE_NOOP("TransactionsList", "Missing custom token definition"),
        QT_TRANSLATE_NOOP("BigTransactionsList", "EXCHANGE IN PROGRESS"),
        QT_TRANSLATE_NOOP("BigTransactionsList", "EXCHANGE OF %1 IN PROGRESS"),
        QT_TRANSLATE_NOOP("BigTransactionsList", "EXCHANGED %1 TO %2"),
        QT_TRANSLATE_NOOP("BigTransactionsList", "EXCHANGE REFUNDED"),
        QT_TRANSLATE_NOOP("BigTransactionsList", "EXCHANGE OF %1 REFUNDED"),
        QT_TRANSLATE_NOOP("BigTransactionsList", "CLICK HERE - EXCHANGE VERIFICATION REQUIRED"),
        QT_TRANSLATE_NOOP("BigTransactionsList", "SENT TOKEN"),
        QT_TRANSLATE_NOOP("BigTransactionsList", "RECEIVED TOKEN"),
        QT_TRANSLATE_NOOP("BigTransactionsList", "SENT"),
        QT_TRANSLATE_NOOP("BigTransactionsList", "RECEIVED"),
        QT_TRANSLATE_NOOP("BigTransactionsList", "CREATE ACCOUNT"),
        QT_TRANSLATE_NOOP("BigTransactionsList", "REGISTER"),
        QT_TRANSLATE_NOOP("BigTransactionsList", "REGISTER ADDRESS"),
        QT_TRANSLATE_NOOP("BigTransactionsList", "UNREGISTER"),
        QT_TRANSLATE_NOOP("BigTransactionsList", "UNREGISTER ADDRESS"),
        QT_TRANSLATE_NOOP("BigTransactionsList", "DELEGATE"),
        QT_TRANSLATE_NOOP("BigTransactionsList", "DELEGATE TO POOL"),
        QT_TRANSLATE_NOOP("BigTransactionsList", "DRep ACTION"),
        QT_TRANSLATE_NOOP("BigTransactionsList", "APPROVE"),
        QT_TRANSLATE_NOOP("BigTransactionsList", "APPROVED FOR TRANSFER"),
        QT_TRANSLATE_NOOP("BigTransactionsList", "TRANSFER OUT"),
        QT_TRANSLATE_NOOP("BigTransactionsList", "SENT NFT"),
        QT_TRANSLATE_NOOP("BigTransactionsList", "RECEIVED NFT"),
        QT_TRANSLATE_NOOP("BigTransactionsList", "EXCHANGE"),
        QT_TRANSLATE_NOOP("BigTransactionsList", "UNKNOWN"),
        QT_TRANSLATE_NOOP("BigTransactionsList", "This transaction is held by the exchange. They require you to submit personal information to verify your identity."),
        QT_TRANSLATE_NOOP("BigTransactionsList", "<b>Transaction ID</b>: %1"),
        QT_TRANSLATE_NOOP("BigTransactionsList", "KYC Required"),
        QT_TRANSLATE_NOOP("BigTransactionsList", "Please send an email with the following information:"),
        QT_TRANSLATE_NOOP("BigTransactionsList", "<b>To</b>: %1"),
        QT_TRANSLATE_NOOP("BigTransactionsList", "and you will be contacted by the exchange staff."),
        QT_TRANSLATE_NOOP("BigTransactionsList", "Email"),
        QT_TRANSLATE_NOOP("BigTransactionsList", "Finished"),
        QT_TRANSLATE_NOOP("BigTransactionsList", "Pending"),
        QT_TRANSLATE_NOOP("BigTransactionsList", "Rejected"),
        QT_TRANSLATE_NOOP("BigTransactionsList", "Missing custom token definition")
    ]
}

function _has(value) {
    return value !== undefined && value !== null
}

function _text(value) {
    return _has(value) ? String(value) : ""
}

// Outside text for rich text; unchanged for plain.
function _outside(env, value, plain) {
    const text = _text(value)
    return plain ? text : env.globals.filterHTMLUserInput(text)
}

// --- Flags ---------------------------------------------------------------------

function isDelegating(transactionType) {
    const type = Number(transactionType)
    return type === TT.Register || type === TT.Unregister || type === TT.Delegate || type === TT.DelegateDrep
}

// Registrations count as well as unregistrations.
function isUnregister(transactionType) {
    const type = Number(transactionType)
    return type === TT.Register || type === TT.Unregister
}

function isExchange(exchangeInfo) {
    return _has(exchangeInfo) && typeof exchangeInfo === "object"
}

function kycRequired(exchangeInfo) {
    return isExchange(exchangeInfo) && Number(exchangeInfo.status) === ETS.Hold
}

// An exchange fails by its own status, whatever its transaction did.
function failed(status, exchangeInfo) {
    if (isExchange(exchangeInfo)) {
        const state = Number(exchangeInfo.status)
        return state === ETS.Failed || state === ETS.Expired
    }
    return Number(status) === TS.Rejected
}

function hasContract(transactionType, extraInfo) {
    if (!_has(extraInfo) || typeof extraInfo !== "object")
        return false
    return Number(transactionType) === TT.TransferFunction || _text(extraInfo.contract) !== ""
}

function isCardanoToken(env, extraInfo) {
    return _has(extraInfo) && typeof extraInfo === "object" && _text(extraInfo.tokenAddress) !== ""
           && env.globals.isCardano
}

function isSpam(tag) {
    return tag === "spam"
}

// --- Colours and icons -----------------------------------------------------------

function colorByType(env, rejected, transactionDirection, exchangeInfo, isSymbol) {
    const colors = env.colors
    if (rejected)
        return colors.disabled
    if (kycRequired(exchangeInfo))
        return colors.red
    switch (Number(transactionDirection)) {
    case TD.Sent:
        return colors.transactionOut
    case TD.Received:
        return colors.transactionIn
    case TD.Network:
        return colors.white
    }
    return isSymbol ? colors.red : colors.white
}

function iconSource(name, color) {
    return "image://icons/" + name + "#" + String(color)
}

function failedIcon(env) {
    return iconSource("failed", env.colors.red)
}

function iconByType(env, transactionDirection, transactionType) {
    const colors = env.colors
    const type = Number(transactionType)
    switch (type) {
    case TT.TransferOut:
        return iconSource("transferout", colors.ttIcon)
    case TT.Approve:
        return iconSource("approve", colors.ttIcon)
    case TT.Transfer:
    case TT.TransferFunction:
        if (Number(transactionDirection) === TD.Sent)
            return iconSource("uparrow", env.full ? colors.yellowAlert : colors.transactionOut)
        return iconSource("arrowdown", colors.transactionIn)
    case TT.CreateAccount:
        return iconSource("createaccount", colors.ttIcon)
    case TT.Exchange:
        return iconSource("arrangehorizontal", colors.ttIcon)
    case TT.Register:
        return iconSource("register", colors.ttIcon)
    case TT.Unregister:
        return iconSource("unregister", colors.ttIcon)
    case TT.Delegate:
    case TT.DelegateDrep:
        return iconSource("delegate", colors.ttIcon)
    case TT.Unknown:
        return iconSource("unknown", colors.ttIcon)
    }
    if (!env.full && (type === TT.NetStake || type === TT.NetUnstake))
        return iconSource("network", colors.ttIcon)
    if (env.full)
        env.globals.logIfDebug("invalid TT" + type)
    return iconSource("unknown", colors.ttIcon)
}

// --- Texts ---------------------------------------------------------------------

// `amountText` is a text already (for rich text: escaped, as the value
// objects write it).
function textByType(env, transactionDirection, transactionType, amountText, exchangeInfo, cardanoToken, plain) {
    const amount = _text(amountText)
    const sent = Number(transactionDirection) === TD.Sent
    if (isExchange(exchangeInfo) && (env.full || !cardanoToken)) {
        const state = Number(exchangeInfo.status)
        switch (state) {
        case ETS.Waiting:
        case ETS.Confirming:
        case ETS.Exchanging:
        case ETS.Sending:
        case ETS.Overdue:
            return env.full ? _tr(env, "EXCHANGE IN PROGRESS") : _tr(env, "EXCHANGE OF %1 IN PROGRESS").arg(amount)
        case ETS.Finished:
        case ETS.Failed:
        case ETS.Expired: {
            const target = Number(exchangeInfo.toType) === WT_err_walletType
                    ? "UNDEFINED" : _outside(env, exchangeInfo.toTicker, plain)
            if (sent)
                return _tr(env, "EXCHANGED %1 TO %2").arg(amount).arg(target)
            return _tr(env, "EXCHANGED %1 TO %2").arg(_outside(env, exchangeInfo.fromTicker, plain)).arg(amount)
        }
        case ETS.Refunded:
            return env.full ? _tr(env, "EXCHANGE REFUNDED") : _tr(env, "EXCHANGE OF %1 REFUNDED").arg(amount)
        case ETS.Hold: {
            const notice = _tr(env, "CLICK HERE - EXCHANGE VERIFICATION REQUIRED")
            return plain ? notice : "<b>" + notice + "</b>"
        }
        }
        env.globals.logIfDebug("Invalid EStatus: " + state)
        return ""
    }
    const type = Number(transactionType)
    switch (type) {
    case TT.Transfer:
        if (cardanoToken)
            return sent ? _tr(env, "SENT TOKEN") : _tr(env, "RECEIVED TOKEN")
        return sent ? _tr(env, "SENT") : _tr(env, "RECEIVED")
    case TT.CreateAccount:
        return _tr(env, "CREATE ACCOUNT")
    case TT.Register:
        return env.full ? _tr(env, "REGISTER") : _tr(env, "REGISTER ADDRESS")
    case TT.Unregister:
        return env.full ? _tr(env, "UNREGISTER") : _tr(env, "UNREGISTER ADDRESS")
    case TT.Delegate:
        return env.full ? _tr(env, "DELEGATE") : _tr(env, "DELEGATE TO POOL")
    case TT.DelegateDrep:
        return _tr(env, "DRep ACTION")
    case TT.Approve:
        return env.full ? _tr(env, "APPROVE") : _tr(env, "APPROVED FOR TRANSFER")
    case TT.TransferOut:
        return _tr(env, "TRANSFER OUT")
    case TT.TransferFunction:
        return sent ? _tr(env, "SENT NFT") : _tr(env, "RECEIVED NFT")
    case TT.Exchange:
        return _tr(env, "EXCHANGE")
    case TT.Unknown:
        return _tr(env, "UNKNOWN")
    }
    return "INVALID TT: " + type
}

// The NFT's token id: its hexadecimal digits, "0x" on EVM chains, at most
// 18 characters (the middle cut out).
function nftId(env, amount) {
    const hex = env.app.amountToString(amount, 16)
    return env.globals.limitLength(env.globals.decorateAddress(hex), 18, "middle")
}

// The amount text of a row: `value` is a TSValueCrypto holding the amount.
// The side panel's Cardano tokens and delegations read otherwise.
function showAmount(env, transactionDirection, transactionType, value, exchangeInfo, isExpanded, cardanoToken) {
    if (!env.full) {
        if (cardanoToken)
            return "TOKEN"
        if (isDelegating(transactionType)) {
            if (isExpanded)
                return ""
            return textByType(env, transactionDirection, transactionType, value.stringMinFormatted, exchangeInfo,
                              cardanoToken)
        }
    }
    if (Number(transactionType) !== TT.TransferFunction)
        return value.string + " " + env.globals.selectedWalletTicker
    return (env.full ? "NFT ID: " : "NFT id: ") + nftId(env, value.number)
}

// The status glyph of the side panel's rows (rich text). It ends at the
// glyph: a blank after it was room the row's amount, cut short beside it,
// could not use; the marks keep their own gaps.
function statusGlyph(env, status, faRegularName) {
    const state = Number(status)
    if (state === TS.Finished)
        return ""
    const rejected = state === TS.Rejected
    return "<font color=" + String(rejected ? env.colors.disabled : env.colors.red) + ">"
           + env.globals.getFontedString(faRegularName, rejected ? "\uf00d" : "\uf2f1") + "</font>"
}

// --- Parties and details ------------------------------------------------------------

// The two sides of a row: an exchange's own addresses and types, else the
// row's addresses on the selected wallet type.
function parties(env, row) {
    const exchange = isExchange(row.exchangeInfo)
    const selected = env.globals.selectedWalletType
    const info = row.exchangeInfo
    const typeFrom = exchange ? info.fromType : selected
    const typeTo = exchange ? info.toType : selected
    const addrFrom = exchange ? info.fromAddress : row.from
    const addrTo = exchange ? info.toAddress : row.to
    return {
        typeFrom: typeFrom, typeTo: typeTo, addrFrom: addrFrom, addrTo: addrTo,
        fromAddress: env.globals.decorateAddress(addrFrom, false, typeFrom),
        toAddress: env.globals.decorateAddress(addrTo, false, typeTo)
    }
}

// What the details popup shows as the pool: the side panel only on Cardano
// and with the representative's id second; the full list on every chain,
// without the representative.
function poolInfo(env, extraInfo) {
    if (!_has(extraInfo) || typeof extraInfo !== "object")
        return ""
    if (!env.full) {
        if (env.globals.selectedWallletBaseType !== env.cardanoBaseType)
            return ""
        const keys = ["delegatedTo", "delegatedRepresentativeId", "registrationAddress"]
        for (let i = 0; i < keys.length; ++i) {
            if (_text(extraInfo[keys[i]]) !== "")
                return _text(extraInfo[keys[i]])
        }
        return ""
    }
    if (_has(extraInfo.delegatedTo))
        return _text(extraInfo.delegatedTo)
    if (_has(extraInfo.registrationAddress))
        return _text(extraInfo.registrationAddress)
    return ""
}

// The query of the "transactionDetails" popup for one row (`row` holds the
// model's roles by name).
function detailsQuery(env, row, fiats) {
    const app = env.app
    const side = parties(env, row)
    const contract = hasContract(row.transactionType, row.extraInfo)
    const extra = _has(row.extraInfo) ? row.extraInfo : null
    const fiat = function (amount) { return fiats.valueNAWithSymbolFromAmount(amount, 2) }
    const decimal = function (amount) { return _has(amount) ? app.amountToString(amount, 10) : "" }
    return {
        walletType: row.walletType,
        transactionType: row.transactionType,
        transactionDirection: row.transactionDirection,
        from: side.fromAddress,
        to: side.toAddress,
        fee: decimal(row.fee),
        feePrice: decimal(row.feePrice),
        feePriceFiat: fiat(row.feePriceFiat),
        totalFee: decimal(row.totalFee),
        totalFeeFiat: fiat(row.totalFeeFiat),
        amount: decimal(row.amount),
        amountFiat: fiat(row.amountFiat),
        memo: row.memo,
        canSpeedup: row.canSpeedup,
        time: row.time,
        hash: row.hash,
        description: row.description,
        confirmations: decimal(row.confirmations),
        sizeBytes: row.sizeBytes,
        status: row.status,
        fromUserData: env.globals.findUserData(side.addrFrom, side.typeFrom),
        toUserData: env.globals.findUserData(side.addrTo, side.typeTo),
        fromType: side.typeFrom,
        toType: side.typeTo,
        exchangeInfo: row.exchangeInfo,
        delegating: isDelegating(row.transactionType),
        poolInfo: poolInfo(env, row.extraInfo),
        unregister: isUnregister(row.transactionType),
        hasContract: contract,
        contract: contract ? _text(extra.contract) : "",
        tokenAddress: extra ? _text(extra.tokenAddress) : "",
        extraInfo: extra
    }
}

// --- The notice of a held exchange -----------------------------------------------------

// The mail to the exchange desk: subject and body name the exchange's id.
function kycMailLink(mailbox, exchangeTxId) {
    const id = encodeURIComponent(_text(exchangeTxId))
    return "mailto:" + mailbox + "?subject=Transaction%20ID:%20" + id
           + "&body=Hello,%0A%0AI%20would%20like%20to%20verify%20my%20identity%20for%20the%20transaction:%20" + id
}

// Opens the notice. With a desk's mailbox it offers to write to it; with
// none there is nobody to write to, and it only informs.
function openKycNotice(env, exchangeInfo, mailbox) {
    const globals = env.globals
    const id = globals.filterHTMLUserInput(_text(exchangeInfo.exchangeTxId))
    const held = _tr(env, "This transaction is held by the exchange. They require you to submit personal information to verify your identity.")
    const idLine = _tr(env, "<b>Transaction ID</b>: %1").arg(id)
    if (!mailbox) {
        return globals.popupAlert({titleText: _tr(env, "KYC Required"), bodyText: held + "<br><br>" + idLine})
    }
    const body = [held, _tr(env, "Please send an email with the following information:"), idLine,
                  _tr(env, "<b>To</b>: %1").arg(globals.filterHTMLUserInput(mailbox)),
                  _tr(env, "and you will be contacted by the exchange staff.")].join("<br><br>")
    const link = kycMailLink(mailbox, exchangeInfo.exchangeTxId)
    return globals.popupConfirm({
        titleText: _tr(env, "KYC Required"),
        bodyText: body,
        okButtonText: _tr(env, "Email"),
        confirmCallback: function () { globals.openLink(link) }
    })
}

// --- CSV ------------------------------------------------------------------------------

// One quoted field (RFC 4180: quotes doubled, line breaks kept inside the
// quotes). A text that a spreadsheet would run as a formula gets a leading
// apostrophe, which spreadsheets show as text and do not compute.
function csvField(value, isText) {
    let text = _text(value)
    if (isText && /^[=+\-@\t\r]/.test(text))
        text = "'" + text
    return "\"" + text.replace(/"/g, "\"\"") + "\""
}

// An amount text of the value objects as a plain cell ("<" for the entity
// of the smallest step).
function plainAmount(text) {
    return _text(text).replace(/&lt;/g, "<")
}

// The header of the export, not translated, with the tickers as the user
// sees them.
function csvHeader(env) {
    const globals = env.globals
    const ticker = globals.unfilterHTMLUserInput(globals.selectedWalletTicker)
    // The chain's ticker comes as the currency model names it, unescaped.
    const feeTicker = globals.isToken ? _text(globals.selectedWalletParentWalletTicker) : ticker
    const names = ["Type", "From", "To", "Amount " + ticker, "Fee " + feeTicker, "Time", "Transaction ID", "Memo",
                   "Status", "Exchange From Type", "Exchange To Type", "Exchange From Address",
                   "Exchange To Address", "Exchange Amount From", "Exchange Amount To", "Exchange ID", "Tag"]
    return names.map(function (name) { return csvField(name, true) }).join(",") + "\n"
}

// One line of the export. `format(amount, multiplier)` writes an amount as
// the screen's value object does; the amount cells are the program's own
// digits, every other cell is text.
function csvLine(env, row, format) {
    const globals = env.globals
    const amountText = plainAmount(format(row.amount, globals.selectedWalletMultiplier))
    const feeMultiplier = globals.isToken ? globals.selectedWalletParentMultiplier : globals.selectedWalletMultiplier
    const state = Number(row.status)
    const status = state === TS.Finished ? _tr(env, "Finished")
                 : state === TS.Pending ? _tr(env, "Pending") : _tr(env, "Rejected")
    const time = row.time instanceof Date ? row.time.toLocaleString(Qt.locale(), 1 /* Locale.ShortFormat */) : ""
    const fields = [
        [textByType(env, row.transactionDirection, row.transactionType, amountText, row.exchangeInfo, false, true),
         true],
        [row.from, true], [row.to, true], [amountText, false],
        [plainAmount(format(row.totalFee, feeMultiplier)), false],
        [time, true], [row.hash, true], [row.memo, true], [status, true]
    ]
    const info = row.exchangeInfo
    if (isExchange(info)) {
        const amountTo = Number(info.toType) === WT_err_walletType
                ? _tr(env, "Missing custom token definition") : plainAmount(format(info.amountTo, info.toMultiplier))
        fields.push([info.fromTicker, true], [info.toTicker, true], [info.fromAddress, true], [info.toAddress, true],
                    [plainAmount(format(info.amountFrom, info.fromMultiplier)), false], [amountTo, true],
                    [info.exchangeTxId, true])
    } else {
        for (let i = 0; i < 7; ++i)
            fields.push(["", false])
    }
    fields.push([row.tag, true])
    return fields.map(function (field) { return csvField(field[0], field[1]) }).join(",") + "\n"
}
