.pragma library

// The bodies of Globals' error-text, version and formatting helpers. They
// hold no state; what they need of the selection and the back end, Globals
// hands them with each call.

// Status words the texts name.
var EC = {
    NO_INFORMATION_GIVEN: 0x6300,
    COMMAND_TIMEOUT: 0x6401,
    WRITE_ERROR: 0x6501,
    SECURITY_CONDITION_NOT_SATISFIED: 0x6982,
    WRONG_CHECKSUM: 0x6602,
    FILE_INVALID: 0x6983,
    CONDITIONS_NOT_SATISFIED: 0x6985,
    FILE_ALREADY_EXISTS: 0x6A89,
    DF_NAME_ALREADY_EXISTS: 0x6A8A,
    WRONG_PARAMETER_VALUE: 0x6AF0,
    UNKNOWN: 0x6F00,
    INSUFFICIENT_MEMORY: 0x910E,
    COMMAND_NOT_ALLOWED: 0x911C,
    UNRECOVERABLE_ERROR_IN_FILE: 0x91F1,
    CANDIDATE_S2_INVALID: 0x9302,
    CANDIDATE_AMOUNT_TOO_LOW: 0x9403,
    SERVICE_NOT_AVAILABLE: 0x9789,
    INVALID_SIGNATURE: 0x9D1A,
    USER_CANCELLED_AUTH: 0x9E01
}

function hexCode(code) {
    return (Number(code) >>> 0).toString(16)
}

// A link around a translated text; without an address the text stays plain.
function _link(url, text, style) {
    if (!url)
        return text
    return "<a " + (style ? "style=\"" + style + "\" " : "") + "href=\"" + url + "\">" + text + "</a>"
}

function _statusPageText(env, coloured) {
    return qsTr("The server could not be reached. Please check your network connection or %1.")
               .arg(_link(env.serverStatusPage, qsTr("our server status page"),
                          coloured ? "color: " + env.linkColour : ""))
}

// Context rules, tried from the top; a rule answers when it lists the
// context and has a text for the status word (or for any). A context may sit
// in several rules, so the order decides.
function _rules(env) {
    var e = EC
    var any = "any"
    return [
        {contexts: ["onUpdateError"], texts: [[e.USER_CANCELLED_AUTH, function () { return qsTr("You cancelled the action.") }]]},
        {contexts: ["onUpdateChecked"], texts: [[any, function () { return _statusPageText(env, true) }]]},
        {contexts: ["onTransactionSentEOS"], texts: [
            [e.CANDIDATE_S2_INVALID, function () { return qsTr("The submitted transaction would put you over your final CPU limit and has been rejected. Please adjust it.") }],
            [e.INSUFFICIENT_MEMORY, function () { return qsTr("The submitted transaction would put you over your final RAM limit and has been rejected. Please adjust it.") }],
            [e.CONDITIONS_NOT_SATISFIED, function () { return qsTr("The submitted transaction would put you over your final Network limit and has been rejected. Please adjust it.") }],
            [e.UNKNOWN, function () { return qsTr("The EOS node is overloaded, please try this transaction again later.") }]]},
        {contexts: ["onPasswordChangedGLOBAL", "onRestoreDataFinished"], texts: [
            [e.UNKNOWN, function () { return qsTr("Your Tessaro was disconnected during a sensitive operation, please immediately restore it from a backup! Wallets may be missing or corrupt.") }]]},
        {contexts: ["onUpdateError"], texts: [
            [e.FILE_INVALID, function () { return qsTr("Something went wrong while preparing the update. Please check your internet connection and try again or contact support if this persists") }]]},
        {contexts: ["onFirmwareUpdated"], texts: [
            [e.USER_CANCELLED_AUTH, function () { return qsTr("You cancelled the update download.") }],
            [e.FILE_INVALID, function () { return qsTr("Something went wrong while downloading the update. Please try again later or contact support if this persists.") }]]},
        {contexts: ["onRestoreDataFinished"], texts: [
            [e.FILE_INVALID, function () { return qsTr("There was and error while restoring from the backup. Please check the SD card.") }]]},
        {contexts: ["onTransactionGenerated"], texts: [
            [e.INVALID_SIGNATURE, function () {
                return qsTr("Your device is behaving maliciously, please do not continue using it and follow the instructions on ")
                        + _link(env.compromisedDevicePage, qsTr(" this webpage")) + "."
            }]]},
        {contexts: ["onTransactionSent", "onTransactionSentEOS"], texts: [
            [e.FILE_ALREADY_EXISTS, function () { return qsTr("The transaction was rejected for double-spend. You will have to wait for the previous transaction to complete.") }],
            [e.CANDIDATE_S2_INVALID, function () {
                return env.isEthereumLike
                        ? qsTr("Gas limit and/or Gas price is too low, your transaction was rejected and your funds are untouched.")
                        : qsTr("The transaction fee is too low, your transaction was rejected and your funds are untouched.")
            }],
            [e.CANDIDATE_AMOUNT_TOO_LOW, function () { return qsTr("The transaction was rejected for insufficient funds, your funds are untouched.") }],
            [e.INSUFFICIENT_MEMORY, function () { return qsTr("You are sending more than is available.") }],
            [e.NO_INFORMATION_GIVEN, function () { return qsTr("Destination tag is required.") }],
            // The node service's refusal, or an answer of it that says no
            // acceptance.
            [e.WRONG_CHECKSUM, function () { return qsTr("The node service did not accept the transaction: it was not sent, and your funds are untouched. Please try again later.") }]]},
        {contexts: ["onWalletCreated"], texts: [
            [e.DF_NAME_ALREADY_EXISTS, function () { return qsTr("A wallet with that private key already exists!") }]]},
        {contexts: ["onBackupDataFinished"], texts: [
            [e.CONDITIONS_NOT_SATISFIED, function () { return qsTr("The SD card could not be found. Please check that the SD card is properly inserted.") }],
            [e.UNRECOVERABLE_ERROR_IN_FILE, function () { return qsTr("Error creating backup. Your SD card might be damaged or corrupted.") }],
            [e.FILE_INVALID, function () { return qsTr("Error creating backup. Tessaro cannot write to the SD card because it is improperly formatted, please try a different SD card or reformat in FAT32.") }]]},
        {contexts: ["trx_exchangeCreateTransaction"], texts: [
            [e.CANDIDATE_AMOUNT_TOO_LOW, function () { return qsTr("This amount is too high for this exchange pair, please try again with a lower amount or contact the exchange support.") }],
            [e.UNKNOWN, function () { return qsTr("The exchange could could not be reached, please try again later.") }]]},
        {contexts: ["onPasswordChecked"], texts: [
            [e.SECURITY_CONDITION_NOT_SATISFIED, function () { return qsTr("The wallet password or PIN was incorrect.") }]]},
        {contexts: ["onFormatSDCardFinished"], texts: [
            [e.CONDITIONS_NOT_SATISFIED, function () { return qsTr("The SD card was removed during the operation.") }]]},
        {contexts: ["onUnsignedTransactionGenerated"], texts: [
            [e.COMMAND_NOT_ALLOWED, function () { return qsTr("Can't create speed up transaction because the original transaction has already successfully completed.") }],
            [e.NO_INFORMATION_GIVEN, function () { return qsTr("Can't create speed up transaction because of missing data. Try again in a couple of minutes.") }],
            [e.CANDIDATE_AMOUNT_TOO_LOW, function () { return qsTr("This amount is too high for this transaction, please try again with a lower amount.") }]]},
        {contexts: ["onWalletCopied"], texts: [
            [e.WRONG_PARAMETER_VALUE, function () { return qsTr("Wrong parameters!") }],
            [e.USER_CANCELLED_AUTH, function () { return qsTr("You cancelled the action on your device.") }],
            // The device's time-out is told as everywhere else.
            [e.COMMAND_TIMEOUT, function () { return _generalText(e.COMMAND_TIMEOUT, "onWalletCopied", env) }],
            [any, function (err) { return qsTr("There was an error when copying your wallet (id: %1)").arg(Number(err).toString(10)) }]]}
    ]
}

function _generalText(err, context, env) {
    switch (Number(err)) {
    case EC.COMMAND_TIMEOUT: return qsTr("You took too long to confirm the action on your device.")
    case EC.WRITE_ERROR: return qsTr("Device didn't respond in time.")
    case EC.SECURITY_CONDITION_NOT_SATISFIED: return qsTr("Wrong password or PIN. Please try again.")
    case EC.USER_CANCELLED_AUTH: return qsTr("You cancelled the action on your device.")
    case EC.SERVICE_NOT_AVAILABLE: return _statusPageText(env, false)
    }
    return qsTr("Internal Error. Please contact support and tell them what you were doing and give them this information: %1 0x%2")
               .arg(context).arg(hexCode(err))
}

// env: {isEthereumLike, linkColour, serverStatusPage, compromisedDevicePage}
function errorText(err, context, env) {
    var rules = _rules(env)
    var code = Number(err)
    for (var i = 0; i < rules.length; ++i) {
        if (rules[i].contexts.indexOf(context) < 0)
            continue
        var texts = rules[i].texts
        for (var j = 0; j < texts.length; ++j) {
            if (texts[j][0] === "any" || texts[j][0] === code)
                return texts[j][1](code)
        }
    }
    return _generalText(code, context, env)
}

// --- Versions -------------------------------------------------------------

function parseVersion(a) {
    if (a === undefined || a === null)
        return "0.0.0"
    return a.major + "." + a.minor + "." + a.revision
}

// The second field packs minor and revision as minor * 100 + revision.
function parseAppVersion(a) {
    var fields = String(a).split(".")
    var packed = parseInt(fields[1], 10)
    return fields[0] + "." + Math.floor(packed / 100) + "." + (packed % 100)
}

function versionToInt(a) {
    if (a === undefined || a === null)
        return 0
    return Number(a.major) * 1000000 + Number(a.minor) * 1000 + Number(a.revision)
}

function intToVersion(n) {
    return {
        major: Math.floor(n / 1000000),
        minor: Math.floor(n / 1000) % 1000,
        revision: Math.floor(n % 1000000) % 1000
    }
}

function previousVersion(a) {
    return intToVersion(versionToInt(a) - 1)
}

function stringToVersion(s) {
    var fields = String(s).split(".")
    return {major: fields[0], minor: fields[1], revision: fields[2]}
}

// The alert for a combination of application and firmware that is not
// supported, or null. The pair application 3.3 with firmware 3.2 is a
// supported one; otherwise major and minor must agree.
function mismatchAlert(appVersionText, firmware) {
    var app = parseAppVersion(appVersionText).split(".")
    var appMajor = Number(app[0]), appMinor = Number(app[1])
    var fwMajor = Number(firmware.major), fwMinor = Number(firmware.minor)
    if (appMajor === 3 && appMinor === 3 && fwMajor === 3 && fwMinor === 2)
        return null
    if (appMajor === fwMajor && appMinor === fwMinor)
        return null
    var firmwareOlder = appMajor > fwMajor || (appMajor === fwMajor && appMinor > fwMinor)
    return {
        titleText: qsTr("Alert"),
        bodyText: qsTr("You are using an unsupported configuration and may encounter issues, please resolve this by updating your %1 to the latest version.")
                      .arg(firmwareOlder ? qsTr("firmware") : qsTr("application")),
        popupId: "Mismatch_" + app.join(",") + "_" + parseVersion(firmware)
    }
}

// --- Lookups over the back end's list models --------------------------------

// An address's one leading "0x" goes before the wallet model compares it.
function strip0x(address) {
    var text = address === undefined || address === null ? "" : String(address)
    return text.indexOf("0x") === 0 ? text.substring(2) : text
}

function walletMap(wallets, row) {
    if (row < 0)
        return -1
    var value = function (role) { return wallets.dataFromRow(row, role) }
    return {
        type: value("walletType"),
        address: value("publicAddress"),
        displayName: value("displayName"),
        availableAmount: value("availableAmount"),
        fullAmount: value("fullAmount"),
        name: value("userData"),
        domainName: value("domainNames"),
        allAddresses: value("allAddressesRole"),
        extraBalances: value("extraBalances")
    }
}

function walletAddressesOfType(wallets, type) {
    var found = []
    for (var row = 0; row < wallets.rowCount(); ++row) {
        if (Number(wallets.dataFromRow(row, "walletType")) === Number(type))
            found.push(wallets.dataFromRow(row, "publicAddress"))
    }
    return found.length > 0 ? found : -1
}

// parentTypeOf: the application's parentType.
function tokenWalletRows(wallets, parentTypeOf, parentWallet, address) {
    var found = []
    for (var row = 0; row < wallets.rowCount(); ++row) {
        var type = wallets.dataFromRow(row, "walletType")
        var parent = parentTypeOf(type)
        if (Number(parent) !== Number(type) && Number(parent) === Number(parentWallet)
                && wallets.dataFromRow(row, "publicAddress") === address)
            found.push(row)
    }
    return found
}

function isThisToken(currencies, ticker) {
    for (var row = 0; row < currencies.rowCount(); ++row) {
        if (currencies.dataFromRow(row, "shortName") !== ticker)
            continue
        var type = currencies.dataFromRow(row, "type")
        if (Number(type) === 0)
            return false
        if (Number(type) !== Number(currencies.dataFromRow(row, "parentType")))
            return true
    }
    return false
}

function _firstRow(model, role, value) {
    for (var row = 0; row < model.rowCount(); ++row) {
        if (model.dataFromRow(row, role) === value)
            return row
    }
    return -1
}

function _rowMap(model, row, roles) {
    var map = {}
    for (var i = 0; i < roles.length; ++i)
        map[roles[i]] = model.dataFromRow(row, roles[i])
    return map
}

function nftCategory(nfts, collectionHash) {
    var row = _firstRow(nfts, "collectionHash", collectionHash)
    if (row < 0) {
        return {walletType: -1, collectionHash: collectionHash, collectionName: "Unknown NFT category, (-1)",
                collectionDescription: "N/A", collectionImageUrl: "", collectionProjectUrl: "", collectionSourceInfo: ""}
    }
    return _rowMap(nfts, row, ["walletType", "collectionHash", "collectionName", "collectionDescription",
                               "collectionImageUrl", "collectionProjectUrl", "collectionSourceInfo"])
}

function nftItem(nfts, itemTokenId) {
    var row = _firstRow(nfts, "itemTokenId", itemTokenId)
    if (row < 0)
        return {itemTokenId: itemTokenId, collectionName: "Unknown NFT token, (-1)"}
    return _rowMap(nfts, row, ["itemTokenId", "walletType", "itemOwner", "itemName", "itemDescription", "itemImageUrl",
                               "itemSourceInfo", "collectionProjectUrl", "collectionSourceInfo", "collectionHash",
                               "collectionName"])
}

// The first row where every role matches its value: strictly equal, or as
// the role's comparator says. Undefined when no row matches.
function matchingRow(model, roles, roleValues, comparators) {
    for (var row = 0; row < model.rowCount(); ++row) {
        var all = true
        for (var j = 0; j < roles.length && all; ++j) {
            var value = model.dataFromRow(row, roles[j])
            var compare = comparators ? comparators[j] : undefined
            all = typeof compare === "function" ? !!compare(value, roleValues[j]) : value === roleValues[j]
        }
        if (all)
            return row
    }
    return undefined
}

// --- Formatting -------------------------------------------------------------

function limitLength(stringIn, length, where) {
    var text = stringIn === undefined || stringIn === null ? "" : String(stringIn)
    var limit = length ? Number(length) : 30
    if (where === undefined)
        where = "middle"
    if (text.length <= limit)
        return text
    if (where === "middle") {
        var half = Math.trunc(limit / 2)
        return text.substring(0, half) + "..." + text.substring(Math.trunc(text.length - limit / 2))
    }
    return text.substring(0, limit) + "..."
}

// A text as a screen reader reads it: markup gone, a line break read as a
// space, the entities the interface writes (and numeric ones) as their
// characters, and runs of white space as one, so that a rich value reads as
// its words and never as "&lt;br&gt;".
function readerText(text) {
    if (text === undefined || text === null)
        return ""
    return String(text)
        .replace(/<br\s*\/?>|<\/(p|div|li|tr|h[1-6])>/gi, " ")
        .replace(/<[^>]*>/g, "")
        .replace(/&nbsp;/g, " ")
        .replace(/&lt;/g, "<")
        .replace(/&gt;/g, ">")
        .replace(/&quot;/g, "\"")
        .replace(/&#39;|&apos;/g, "'")
        .replace(/&#(\d+);/g, function (whole, n) { return _codePoint(Number(n), whole) })
        .replace(/&#x([0-9a-f]+);/gi, function (whole, n) { return _codePoint(parseInt(n, 16), whole) })
        .replace(/&amp;/g, "&")
        .replace(/[\s\u2028\u2029]+/g, " ")
        .trim()
}

function _codePoint(code, whole) {
    return code > 0 && code <= 0x10ffff ? String.fromCodePoint(code) : whole
}

function toHex(number) {
    return "0x" + Number(number).toString(16)
}

function fontedString(fontFamily, iconText) {
    return "<span style=\"font-family: '" + fontFamily + "'\">" + iconText + "</span>"
}

function exchangeIconURL(base, exchangeID, inlinePNG, inverted) {
    return base + "/assets/exchange/" + exchangeID + (inverted ? "_i" : "") + (inlinePNG ? "_inline.png" : "_title.png")
}

// parentWalletType: the selected currency's chain; codes: the enumerations
// the names depend on.
function addressTypeName(typeInt, parentWalletType, codes) {
    switch (Number(typeInt)) {
    case codes.AT_PSH: return qsTr("Compatibility Segwit (P2SH/P2WPKH)")
    case codes.AT_BCHPKH: return qsTr("Bitcoin Cash New format")
    case codes.AT_PKH:
        if (parentWalletType === codes.WT_velas)
            return "Velas EVM"
        if (parentWalletType === codes.WT_bitCoin || parentWalletType === codes.WT_bitCoinCash)
            return qsTr("Legacy (P2PKH)")
        return "Legacy (P2PKH)"
    case codes.AT_P2WPKH: return qsTr("Native Segwit Pubkey Hash (P2WPKH)")
    case codes.AT_CardanoByron: return qsTr("Byron")
    case codes.AT_CardanoShelley: return qsTr("Shelley")
    case codes.AT_XRipple: return qsTr("XAddress")
    case codes.AT_Solana: return qsTr("Solana")
    case codes.AT_SolanaToken: return qsTr("Solana Token")
    case codes.AT_VelasLegacy: return qsTr("Velas Legacy")
    }
    return qsTr("Unknown Type(%1)").arg(toHex(typeInt))
}

// Runs `work` once the event loop comes round again, after every handler
// of the signal being handled now.
function later(work) {
    Qt.callLater(work)
}
