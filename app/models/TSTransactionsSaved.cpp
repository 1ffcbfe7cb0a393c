// Transactions this program sent or the user annotated, kept per device in
// the settings store, and the speed-up chains: their stored text forms, their
// readers and writers, and the rows a saved record is shown as.
//
// A saved value is the fields below joined by ";;" (fields 10 and on depend
// on the chain family); texts the user typed are escaped
// (escapeSettingsText), addresses and numbers are stored as they are:
//
//   0 expanded wallet-type name (older values: the type's number)
//   1 description "~~" tag      2 local time "yyyy-MM-dd HH:mm:ss"
//   3 from   4 to   5 amount   6 fee   7 fee price   8 memo   9 type "_" status
//
// Values written by earlier versions read as they always did.

#include <QMutexLocker>

#include <limits>

#include "app/core/ExpandedNames.h"
#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/models/FoundationTypes.h"
#include "app/models/SettingsText.h"
#include "app/models/TSCurrencies.h"
#include "app/models/TSTransactions.h"
#include "shared/tools/TSTools.h"

namespace {

// Readers and writers build each key as this root, a dot and the id or first hash, so changing
// either root leaves records already stored out of reach.
const QString kTransactionsRoot = QStringLiteral("curDevice.transactions");
const QString kReplacementsRoot = QStringLiteral("curDevice.txReplacements");
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
const QString kTagSeparator = QStringLiteral("~~");
const QString kInputSeparator = QStringLiteral("||");
const QString kChainSeparator = QStringLiteral(";;");
// Marks a nonce that is not known, since 0 is a valid first nonce. canSpeedup turns down an EVM
// row whose nonce has all bits set.
constexpr quint64 kAllBits = std::numeric_limits<quint64>::max();
// What an EVM record without its chain field reads as its chain id.
constexpr qint64 kNoChainId = std::numeric_limits<qint64>::max();

// Positions in the split value. The order must match the list that savedValueText builds. F_Chain
// comes to 10, and the chain family's fields are counted from there.
enum FieldIndex {
    F_Type = 0,
    F_DescriptionTag,
    F_Time,
    F_From,
    F_To,
    F_Amount,
    F_Fee,
    F_FeePrice,
    F_Memo,
    F_TypeStatus,
    F_Chain,  // the chain family's first field
};

TSInfo::BaseTypeE baseOf(TSInfo::WalletTypeE type)
{
    return static_cast<TSInfo::BaseTypeE>(TSTools::BaseType(FoundationType(type)));
}

bool isEvm(TSInfo::BaseTypeE base)
{
    return base == TSInfo::BT_ethereum || base == TSInfo::BT_ethereumCustom;
}

// Numbers that do not parse read as 0.
quint64 unsignedOf(const QString& text)
{
    bool ok = false;
    const quint64 value = text.toULongLong(&ok);
    return ok ? value : 0;
}

qint64 signedOf(const QString& text)
{
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? value : 0;
}

// A 32-bit field: a number that does not fit reads as 0.
quint32 unsigned32Of(const QString& text)
{
    // The range check comes before the cast, because a plain cast would wrap: 4294967297 reads as
    // 0 here, not as 1.
    const quint64 value = unsignedOf(text);
    return value > std::numeric_limits<quint32>::max() ? 0 : static_cast<quint32>(value);
}

uint256_t amountOf(const QString& text)
{
    return uint256_t(text.toStdString());
}

QString decimal(const uint256_t& value)
{
    return QString::fromStdString(value.str(10));
}

QString decimal(const TSAmount& amount)
{
    return decimal(amount.value());
}

// Five parts joined by "_": hash, index, amount, address, address type, for example
// "AB_1_5000_addr_2". readSavedValue takes them by position and skips an input with fewer than
// five.
QString inputText(const TSTransactions::spentInputS& input)
{
    return QStringList{input.hash, QString::number(input.index), decimal(input.amount), input.address,
                       QString::number(input.addressType)}
        .join(QLatin1Char('_'));
}

}  // namespace

// ---------------------------------------------------------------------------
// Saved records
// ---------------------------------------------------------------------------

QString TSTransactions::savedValueText(const savedTxInfo& record) const
{
    const TSInfo::walletTypeWithAddressS decoded = typeWithAddressFromExpandedName(record.walletTypeName);
    // An empty text tells writeTransaction that there is nothing to store, so a record whose type
    // name does not decode is never written.
    if (decoded.type == TSInfo::WT_err_walletType)
        return {};
    // The first ten fields, in FieldIndex order. The time goes to local time because rows from the
    // history hold it in UTC while the stored text names no zone and is read back as local. An
    // invalid time becomes an empty field, which reads back as invalid.
    QStringList fields{
        expandedNameFromTypeWithAddress(decoded),
        escapeSettingsText(record.description) + kTagSeparator + escapeSettingsText(record.tag),
        record.time.isValid() ? record.time.toLocalTime().toString(kTimeFormat) : QString(),
        record.from,
        record.to,
        decimal(record.amount),
        QString::number(record.fee),
        QString::number(record.feePrice),
        escapeSettingsText(record.memo),
        QStringLiteral("%1_%2").arg(static_cast<quint32>(record.type)).arg(static_cast<quint32>(record.status)),
    };
    // Must stay in step with the switch in readSavedValue: same families, same order of fields. A
    // family without a case ends after field 9.
    switch (baseOf(decoded.type)) {
    case TSInfo::BT_bitcoin: {
        QStringList inputs;
        for (const spentInputS& input : record.inputs)
            inputs.append(inputText(input));
        // All inputs share one field. With no inputs the field is empty, and the reader then finds
        // a single part with fewer than five pieces and skips it.
        fields.append(inputs.join(kInputSeparator));
        break;
    }
    case TSInfo::BT_eos:
        // These values keep their sign: createAllTransactions reads a negative stake as an unstake
        // and negative RAM bytes as a sale.
        fields << QString::number(record.cpuStake) << QString::number(record.netStake)
               << QString::number(record.ramBytesValue) << QString::number(record.ramValue);
        break;
    case TSInfo::BT_cardano:
        fields << QString::number(static_cast<quint32>(record.delegation)) << QString::number(record.registrationFee)
               << escapeSettingsText(record.delegatedTo) << QString::number(record.withdrawAmount)
               << QString::number(static_cast<quint32>(record.delegatedRepresentativeType))
               << escapeSettingsText(record.delegatedRepresentativeId);
        break;
    case TSInfo::BT_polkadot:
        fields << QString::number(record.dotNonce) << QString::number(static_cast<quint32>(record.dotFunction))
               << decimal(record.tip);
        break;
    case TSInfo::BT_solana:
        fields << QString::number(static_cast<quint32>(record.solType)) << record.refBlockHash;
        break;
    case TSInfo::BT_cryptoOrg: fields << QString::number(record.cryptoOrgNonce); break;
    case TSInfo::BT_ethereum:
    case TSInfo::BT_ethereumCustom:
        // The four EVM values share field 10, joined by "_", for example "7_1_2_addr" for nonce 7,
        // chain id 1, call 2 and the currency address. The reader splits that field a second time.
        fields << QStringList{QString::number(record.nonce), QString::number(record.chainId),
                              QString::number(static_cast<quint32>(record.callFunction)), record.currencyAddress}
                      .join(QLatin1Char('_'));
        break;
    default: break;
    }
    return joinSettingsFields(fields);
}

// The inverse of savedValueText, tolerant of short values: a field that is absent leaves its
// default, so values with fewer fields still read. The wallet type found is also handed out
// through `familyType` when that is not null; readTransactions needs it to choose the form of the
// id.
TSTransactions::savedTxInfo TSTransactions::readSavedValue(const QString& value, TSInfo::WalletTypeE* familyType) const
{
    savedTxInfo record;
    const QStringList fields = splitSettingsFields(value);
    const auto has = [&fields](int index) { return index < fields.size(); };

    // Field 0: an expanded name, or the type's number in older values.
    TSInfo::WalletTypeE type = TSInfo::WT_err_walletType;
    const QString typeField = fields.value(F_Type);
    bool numeric = false;
    const qlonglong number = typeField.toLongLong(&numeric);
    // A number of 0 counts only when the field is exactly "0". Any other text that yields 0, such
    // as "00" or an empty field, is treated as a name.
    if (numeric && (number != 0 || typeField == QLatin1String("0"))) {
        type = static_cast<TSInfo::WalletTypeE>(number);
        // The number is turned into an expanded name because savedValueText accepts only a name; a
        // record read from an older value is therefore written back in the newer form.
        const TSInfo::walletTypeWithAddressS withAddress =
            currencies_ != nullptr ? currencies_->typeWithAddress(type) : TSInfo::walletTypeWithAddressS{type, {}, {}};
        record.walletTypeName = expandedNameFromTypeWithAddress(withAddress);
    } else {
        record.walletTypeName = typeField;
        const TSInfo::walletTypeWithAddressS decoded = typeWithAddressFromExpandedName(typeField);
        // The currency list is asked first for the program's own type. Without a list, or when it
        // does not know the name, the type decoded from the name itself stands.
        type = currencies_ != nullptr ? currencies_->typeWithoutAddress(decoded) : TSInfo::WT_err_walletType;
        if (type == TSInfo::WT_err_walletType)
            type = decoded.type;
    }
    if (familyType != nullptr)
        *familyType = type;

    if (has(F_DescriptionTag)) {
        // The tag follows the last "~~": a description may hold "~~" itself,
        // the tags this program writes never do.
        const QString& both = fields.at(F_DescriptionTag);
        // Cut before unescaping, on the stored text: "a~~b~~tag" gives the description "a~~b" and
        // the tag "tag". Without a separator the whole field is the description and the tag is
        // empty.
        const qsizetype cut = both.lastIndexOf(kTagSeparator);
        record.description = unescapeSettingsText(cut < 0 ? both : both.left(cut));
        record.tag = cut < 0 ? QString() : unescapeSettingsText(both.mid(cut + kTagSeparator.size()));
    }
    if (has(F_Time))
        record.time = QDateTime::fromString(fields.at(F_Time), kTimeFormat);
    if (has(F_From))
        record.from = fields.at(F_From);
    if (has(F_To))
        record.to = fields.at(F_To);
    if (has(F_Amount))
        record.amount = TSAmount(amountOf(fields.at(F_Amount)));
    if (has(F_Fee))
        record.fee = unsignedOf(fields.at(F_Fee));
    if (has(F_FeePrice))
        record.feePrice = unsignedOf(fields.at(F_FeePrice));
    if (has(F_Memo))
        record.memo = unescapeSettingsText(fields.at(F_Memo));
    // Defaults for a value that stops before field 9. The pending status also stays when that
    // field holds a type with no "_" after it.
    record.type = TSInfo::TT_Transfer;
    record.status = TSInfo::TS_Pending;
    if (has(F_TypeStatus)) {
        const QStringList parts = fields.at(F_TypeStatus).split(QLatin1Char('_'));
        const auto part = [](const QString& text) {
            const quint64 n = unsignedOf(text);
            // Each half is judged alone: "70000_2" gives type 0 and status 2.
            return n >= 65536 ? 0 : static_cast<int>(n);
        };
        record.type = static_cast<TSInfo::TransactionTypeE>(part(parts.value(0)));
        if (parts.size() > 1)
            record.status = static_cast<TSInfo::TransactionStatusE>(part(parts.at(1)));
    }

    // A missing field comes back as an empty text, which the number readers turn into 0. hasChain
    // is asked where a missing field must read as something other than 0.
    const auto chainField = [&fields](int offset) { return fields.value(F_Chain + offset); };
    const auto hasChain = [&has](int offset) { return has(F_Chain + offset); };
    switch (baseOf(type)) {
    case TSInfo::BT_bitcoin:
        if (hasChain(0)) {
            for (const QString& text : chainField(0).split(kInputSeparator)) {
                const QStringList parts = text.split(QLatin1Char('_'));
                if (parts.size() < 5)
                    continue;
                const qint64 addressType = signedOf(parts.at(4));
                // The address type is read as a signed number. One outside the 32-bit range
                // becomes 0; one inside it keeps its low eight bits, so -1 is held as 255.
                const bool fits = addressType >= std::numeric_limits<qint32>::min()
                                  && addressType <= std::numeric_limits<qint32>::max();
                record.inputs.append({parts.at(0), unsigned32Of(parts.at(1)), amountOf(parts.at(2)), parts.at(3),
                                      static_cast<quint8>(fits ? addressType : 0)});
            }
        }
        break;
    case TSInfo::BT_eos:
        record.cpuStake = signedOf(chainField(0));
        record.netStake = signedOf(chainField(1));
        record.ramBytesValue = signedOf(chainField(2));
        record.ramValue = signedOf(chainField(3));
        break;
    case TSInfo::BT_cardano:
        record.delegation = static_cast<int>(unsigned32Of(chainField(0)));
        record.registrationFee = unsignedOf(chainField(1));
        record.delegatedTo = unescapeSettingsText(chainField(2));
        record.withdrawAmount = unsignedOf(chainField(3));
        record.delegatedRepresentativeType =
            hasChain(4) ? static_cast<TSInfo::DRepTypeE>(unsigned32Of(chainField(4))) : TSInfo::DRT_None;
        record.delegatedRepresentativeId = unescapeSettingsText(chainField(5));
        break;
    case TSInfo::BT_polkadot:
        // Only an absent field gives the unknown nonce. A field that is present but empty or
        // unreadable gives 0.
        record.dotNonce = hasChain(0) ? unsignedOf(chainField(0)) : kAllBits;
        record.dotFunction = hasChain(1) ? static_cast<TSInfo::DotFunctionE>(unsigned32Of(chainField(1)))
                                         : TSInfo::DF_BalanceSendKeepAlive;
        record.tip = TSAmount(hasChain(2) ? amountOf(chainField(2)) : uint256_t(0));
        break;
    case TSInfo::BT_solana:
        record.solType = static_cast<TSInfo::SolFunctionE>(unsigned32Of(chainField(0)));
        record.refBlockHash = chainField(1);
        break;
    case TSInfo::BT_cryptoOrg: record.cryptoOrgNonce = hasChain(0) ? unsignedOf(chainField(0)) : kAllBits; break;
    case TSInfo::BT_ethereum:
    case TSInfo::BT_ethereumCustom: {
        // Defaults first, then whatever parts the field has: "7_1" sets nonce 7 and chain id 1,
        // and leaves the call a transfer with no currency address.
        record.nonce = kAllBits;
        record.chainId = kNoChainId;
        record.callFunction = TSInfo::ETHC_Transfer;
        if (hasChain(0)) {
            const QStringList parts = chainField(0).split(QLatin1Char('_'));
            record.nonce = unsignedOf(parts.value(0));
            if (parts.size() > 1)
                record.chainId = signedOf(parts.at(1));
            if (parts.size() > 2)
                record.callFunction = static_cast<TSInfo::EthCallE>(unsigned32Of(parts.at(2)));
            if (parts.size() > 3)
                record.currencyAddress = parts.at(3);
        }
        // parseRecord holds EVM addresses in lower case too, and transactionFromSaved compares
        // them with the own addresses case by case, so a mixed-case text would not be recognised
        // as own.
        record.from = WithoutHexPrefix(record.from.toLower());
        record.to = WithoutHexPrefix(record.to.toLower());
        break;
    }
    default: break;
    }
    return record;
}

// Stores one record under the id exactly as given. False means the type name did not decode, there
// is no settings store, or the store refused the write. The list in memory, savedTransactions_, is
// not touched here.
bool TSTransactions::writeTransaction(const QString& id, const savedTxInfo& record)
{
    const QString value = savedValueText(record);
    if (value.isEmpty() || settings_ == nullptr)
        return false;
    return settings_->writeSetting(kTransactionsRoot + QLatin1Char('.') + id, value);
}

bool TSTransactions::writeTransactions(const QHash<QString, savedTxInfo>& records)
{
    bool all = true;
    // The call stands left of `&&`, so one failed write does not keep the remaining records from
    // being tried. An empty set of records counts as success.
    for (auto it = records.constBegin(); it != records.constEnd(); ++it)
        all = writeTransaction(it.key(), it.value()) && all;
    return all;
}

void TSTransactions::readTransactions(QHash<QString, savedTxInfo>& records)
{
    // Cleared before the check for a store, so the caller never keeps old entries when there is
    // nothing to read from.
    records.clear();
    if (settings_ == nullptr)
        return;
    for (const QString& key : settings_->enumerateKeys(kTransactionsRoot, false)) {
        const QVariant value = settings_->readSetting(kTransactionsRoot + QLatin1Char('.') + key);
        if (!value.isValid())
            continue;
        TSInfo::WalletTypeE type = TSInfo::WT_err_walletType;
        const savedTxInfo record = readSavedValue(value.toString(), &type);
        // Solana ids are base 58, where case matters, so they stay as stored. Other ids go to
        // upper case, the form parseRecord gives a row's hash; without that a lookup by hash would
        // miss.
        records.insert(baseOf(type) == TSInfo::BT_solana ? key : key.toUpper(), record);
    }
}

void TSTransactions::removeSavedTransactions(const QStringList& ids)
{
    // Held over the whole loop, so that the list in memory and the store change together for other
    // code that takes this lock.
    QMutexLocker lock(&savedMutex_);
    for (const QString& id : ids) {
        // An id not held in memory leaves the store alone as well, and a repeated id does nothing
        // the second time.
        if (savedTransactions_.remove(id) == 0)
            continue;
        if (settings_ != nullptr)
            settings_->removeSetting(kTransactionsRoot + QLatin1Char('.') + id);
    }
}

// ---------------------------------------------------------------------------
// Replacement chains
// ---------------------------------------------------------------------------

void TSTransactions::readReplacements()
{
    replacements_.clear();
    if (settings_ == nullptr)
        return;
    for (const QString& key : settings_->enumerateKeys(kReplacementsRoot, false)) {
        const QString value = settings_->readSetting(kReplacementsRoot + QLatin1Char('.') + key).toString();
        if (value.isEmpty())
            continue;
        // The key is the chain's first hash and the value holds the rest: key "A" with value
        // "B;;C" gives A, B, C. Unescaping comes before the split because writeReplacement joins
        // the hashes before it escapes them.
        QStringList chain{unescapeSettingsText(key)};
        chain.append(unescapeSettingsText(value).split(kChainSeparator, Qt::KeepEmptyParts));
        replacements_.append(chain);
    }
}

bool TSTransactions::writeReplacement(QStringList chain)
{
    // A single hash replaces nothing, and readReplacements would skip the empty value it leaves.
    if (chain.size() < 2 || settings_ == nullptr)
        return false;
    // The chain is passed by value because taking its first hash off shortens it; the caller's
    // list stays whole.
    const QString first = chain.takeFirst();
    return settings_->writeSetting(kReplacementsRoot + QLatin1Char('.') + escapeSettingsText(first),
                                   escapeSettingsText(chain.join(kChainSeparator)));
}

bool TSTransactions::removeReplacement(const QString& id)
{
    if (settings_ == nullptr)
        return false;
    // Only the first hash of a chain is a key, so `id` has to be that one. The chain in
    // replacements_ stays until it is read again or changed elsewhere.
    return settings_->removeSetting(kReplacementsRoot + QLatin1Char('.') + escapeSettingsText(id));
}

QStringList TSTransactions::replacementsOf(const QString& hash) const
{
    // The search ignores case and returns the whole chain, the given hash included, or an empty
    // list when no chain holds it.
    return replacementsIn(replacements_, hash);
}

// ---------------------------------------------------------------------------
// Records and rows
// ---------------------------------------------------------------------------

TSTransactions::savedTxInfo TSTransactions::savedFromTx(const transactionInfo& row) const
{
    savedTxInfo record;
    const TSInfo::walletTypeWithAddressS withAddress = currencies_ != nullptr
                                                           ? currencies_->typeWithAddress(row.walletType)
                                                           : TSInfo::walletTypeWithAddressS{row.walletType, {}, {}};
    record.walletTypeName = expandedNameFromTypeWithAddress(withAddress);
    record.description = row.description();
    record.time = row.time;
    record.from = row.from;
    record.to = row.to;
    record.amount = row.amount;
    record.fee = row.fee;
    record.feePrice = row.feePrice;
    record.memo = row.memo();
    record.type = row.type;
    record.status = row.status;
    record.tag = row.tag();
    // A row has one nonce, while the record has one for each of three chain families. All three
    // are filled, and savedValueText writes only the one its family uses.
    record.nonce = row.nonce;
    record.dotNonce = row.nonce;
    record.cryptoOrgNonce = row.nonce;
    record.chainId = row.chainId;
    record.callFunction = row.function;
    record.currencyAddress = row.chain().contract;
    // parseRecord empties the inputs of a row that cannot be sped up, so a record made from such a
    // row has none either.
    record.inputs = row.inputs;
    record.delegation = row.chain().delegation;
    record.registrationFee = row.chain().registrationFee;
    record.registrationAddress = row.chain().registrationAddress;
    record.delegatedTo = row.chain().delegatedTo;
    record.delegatedRepresentativeId = row.chain().delegatedRepresentativeId;
    record.delegatedRepresentativeType = row.chain().delegatedRepresentativeType;
    record.withdrawAmount = row.chain().withdrawAmount;
    record.tip = row.chain().tip;
    record.dotFunction = row.chain().dotFunction;
    return record;
}

TSTransactions::transactionInfo TSTransactions::transactionFromSaved(const savedTxInfo& record, const QString& id,
                                                                      const QStringList& ownAddresses)
{
    // Builds the row in an order that matters: the wallet type decides the form of the hash and
    // the chain fields, and canSpeedup reads the type, status, nonce and confirmations set before
    // it.
    transactionInfo row;
    const TSInfo::walletTypeWithAddressS decoded = typeWithAddressFromExpandedName(record.walletTypeName);
    row.walletType = currencies_ != nullptr ? currencies_->typeWithoutAddress(decoded) : decoded.type;
    const TSInfo::BaseTypeE base = baseOf(row.walletType);
    row.hash = base == TSInfo::BT_solana ? id : id.toUpper();
    row.setHashes(replacementsOf(row.hash));
    row.fee = record.fee;
    row.feePrice = record.feePrice;
    row.time = record.time;
    row.from = record.from;
    row.to = record.to;
    row.amount = record.amount;
    row.status = record.status;
    row.type = record.type;
    row.setMemo(record.memo);
    // The user's own words belong to the transaction wherever it is shown
    // from.
    row.setDescription(record.description);
    row.setTag(record.tag);
    // A saved record knows of no confirmations. canSpeedup requires exactly 0, so a pending
    // Bitcoin or EVM row can still be offered for replacement.
    row.confirmations = 0;
    row.sizeBytes = 0;
    if (isEvm(base)) {
        row.nonce = record.nonce;
        row.chainId = record.chainId;
        row.function = record.callFunction;
        row.chainToWrite().contract = record.currencyAddress;
    } else if (base == TSInfo::BT_bitcoin) {
        row.inputs = record.inputs;
    } else if (base == TSInfo::BT_cardano) {
        row.chainToWrite().delegation = record.delegation;
        row.chainToWrite().registrationFee = record.registrationFee;
        row.chainToWrite().registrationAddress = record.registrationAddress;
        row.chainToWrite().delegatedTo = record.delegatedTo;
        row.chainToWrite().delegatedRepresentativeId = record.delegatedRepresentativeId;
        row.chainToWrite().delegatedRepresentativeType = record.delegatedRepresentativeType;
        row.chainToWrite().withdrawAmount = record.withdrawAmount;
        // The type is worked out anew from the delegation bits and overrides the saved one: with
        // both the register and delegate bits set the row becomes a delegation, and with no bit
        // set a transfer.
        row.type = fixCardanoTransactionType(row);
    } else if (base == TSInfo::BT_polkadot) {
        row.nonce = record.dotNonce;
        row.chainToWrite().dotFunction = record.dotFunction;
        row.chainToWrite().tip = record.tip;
    } else if (base == TSInfo::BT_cryptoOrg) {
        row.nonce = record.cryptoOrgNonce;
    }
    // The sender decides. When it is not an own address the row counts as received and the
    // receiver is taken as the own address, without checking that it is one.
    const bool sent = ownAddresses.contains(row.from);
    row.direction = sent ? TSInfo::TD_Sent : TSInfo::TD_Received;
    row.ownAddress = sent ? row.from : row.to;
    // A receiver that is also own makes createAllTransactions add a second, received row. A
    // transfer to the very same address is left out and stays one row.
    if (ownAddresses.contains(row.to) && row.from != row.to)
        row.ownReceivers = QStringList{row.to};
    row.canSpeedup = canSpeedup(row);
    // tryLock does not wait, so a caller on this thread that already holds the lock is not
    // blocked. The unlock depends on `held`, as otherwise it would release the caller's lock.
    const bool held = exchangeMutex_.tryLock();
    applyExchangeInfo(row, {});
    if (held)
        exchangeMutex_.unlock();
    return row;
}

// Turns one transaction into the rows the list shows. `record` is passed for a saved transaction
// and carries the EOS amounts; without it, `secondStake` gives the CPU part of a stake. The result
// is empty when a saved EOS record has no amount in it.
QList<TSTransactions::transactionInfo> TSTransactions::createAllTransactions(const transactionInfo& row,
                                                                              const savedTxInfo* record,
                                                                              quint64 secondStake) const
{
    QList<transactionInfo> rows{row};
    const TSInfo::BaseTypeE base = baseOf(row.walletType);
    const bool plainKind = row.type == TSInfo::TT_Transfer || row.type == TSInfo::TT_Exchange;

    if (base == TSInfo::BT_eos && !plainKind) {
        rows.first().direction = TSInfo::TD_Network;
        // A copy, taken after the direction is set, so each part starts as a network row. A
        // reference would not do: `add` appends to the list and some branches clear it first.
        const transactionInfo given = rows.first();
        const auto add = [&rows, &given](TSInfo::TransactionTypeE type, const uint256_t& amount) {
            transactionInfo part = given;
            part.type = type;
            part.amount = TSAmount(amount);
            rows.append(part);
        };
        const auto magnitude = [](qint64 value) {
            // Negating after the cast to unsigned also holds for the lowest 64-bit value, whose
            // magnitude does not fit a signed number: -5 gives 5, and the lowest gives
            // 9223372036854775808.
            return uint256_t(value < 0 ? 0 - static_cast<quint64>(value) : static_cast<quint64>(value));
        };
        if (record != nullptr) {
            // The account creation keeps its own row. One RAM purchase follows, by bytes if given
            // and otherwise by price, and then the NET stake, even when it is 0.
            if (row.type == TSInfo::TT_CreateAccount) {
                if (record->ramBytesValue != 0)
                    add(TSInfo::TT_BuyRamBytes, magnitude(record->ramBytesValue));
                else
                    add(TSInfo::TT_BuyRam, magnitude(record->ramValue));
                add(TSInfo::TT_NetStake, magnitude(record->netStake));
            } else {
                // One EOS transaction of several actions: a row per action.
                rows.clear();
                // The sign picks the kind of row and 0 adds none: a NET stake of 200 with a CPU
                // stake of -300 gives a NetStake row of 200 and a CpuUnstake row of 300.
                if (record->ramBytesValue > 0)
                    add(TSInfo::TT_BuyRamBytes, magnitude(record->ramBytesValue));
                else if (record->ramBytesValue < 0)
                    add(TSInfo::TT_SellRam, magnitude(record->ramBytesValue));
                if (record->ramValue != 0)
                    add(TSInfo::TT_BuyRam, magnitude(record->ramValue));
                if (record->netStake > 0)
                    add(TSInfo::TT_NetStake, magnitude(record->netStake));
                else if (record->netStake < 0)
                    add(TSInfo::TT_NetUnstake, magnitude(record->netStake));
                if (record->cpuStake > 0)
                    add(TSInfo::TT_CpuStake, magnitude(record->cpuStake));
                else if (record->cpuStake < 0)
                    add(TSInfo::TT_CpuUnstake, magnitude(record->cpuStake));
                // Added last on purpose: the code below looks only at the last row, so a transfer
                // to an own wallet can still get its received counterpart.
                if (record->amount.value() != uint256_t(0)) {
                    add(TSInfo::TT_Transfer, record->amount.value());
                    rows.last().direction = TSInfo::TD_Sent;
                }
            }
        } else if (secondStake != 0 && (row.type == TSInfo::TT_NetStake || row.type == TSInfo::TT_NetUnstake)) {
            // The row's own amount is the NET part. When it is 0 that row is dropped: an unstake
            // with amount 0 and a second stake of 500 shows as one CpuUnstake row of 500.
            if (row.amount.value() == uint256_t(0))
                rows.clear();
            add(row.type == TSInfo::TT_NetStake ? TSInfo::TT_CpuStake : TSInfo::TT_CpuUnstake, uint256_t(secondStake));
        }
    }
    // last() below needs at least one row.
    if (rows.isEmpty())
        return rows;

    transactionInfo& last = rows.last();
    if (base == TSInfo::BT_cardano && !plainKind) {
        last.direction = TSInfo::TD_Network;
        return rows;
    }
    if (last.type == TSInfo::TT_Approve || last.type == TSInfo::TT_TransferOut || last.type == TSInfo::TT_Unknown) {
        last.direction = TSInfo::TD_Network;
        return rows;
    }
    // ownReceivers decides, and parseRecord has already taken the sending wallet's addresses out
    // of it, so change coming back does not produce a second row.
    if (last.direction == TSInfo::TD_Sent && !last.ownReceivers.isEmpty()) {
        // A transfer between two own wallets shows once as sent and once,
        // a second later, as received.
        transactionInfo received = last;
        received.direction = TSInfo::TD_Received;
        received.time = last.time.addSecs(1);
        // The speed-up stays with the sent row, so one transaction is not offered for replacement
        // twice.
        received.canSpeedup = false;
        received.ownAddress = last.to;
        // The XRP wallets are known by their key-hash form.
        if (base == TSInfo::BT_ripple && lib_ != nullptr) {
            const QString converted =
                lib_->AddressToType(lib_->currentDevice(), row.walletType, last.to, TSInfo::AT_PKH, QString());
            // When the conversion yields nothing, the plain receiver address set above stays.
            if (!converted.isEmpty())
                received.ownAddress = converted;
        }
        // Appending may move the list's storage, so `last` must not be used after this point.
        rows.append(received);
    }
    return rows;
}
