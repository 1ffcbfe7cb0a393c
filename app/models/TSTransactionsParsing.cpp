// A library history record as a row: direction, amount, counterparts, memo,
// kind of transaction, status and whether a speed-up is offered, with the
// chain-specific details. The rules are pure functions of the record and of
// what the model knows (replacement chains, tracked wallets, confirmation
// threshold), so the same record always gives the same row.

#include <QByteArray>
#include <QVarLengthArray>

#include <algorithm>

#include <string>

#include "app/core/LegacyNftContracts.h"
#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/models/FoundationTypes.h"
#include "app/models/TSTransactions.h"
#include "shared/tools/TSTools.h"

namespace {

// The token-standard bits of a custom token's type (ERC-20, ERC-721, ...).
constexpr quint32 kTokenStandardBits = 0x1E000000u;
// The test-network bit of a wallet type.
constexpr quint32 kTestNetworkBit = 0x40000000u;
// An account nonce the history does not know.
constexpr quint64 kUnknownNonce = ~quint64(0);
// How long a transaction the service does not know yet counts as pending.
constexpr qint64 kUnknownGraceSecs = 1800;

TSInfo::BaseTypeE baseOf(TSInfo::WalletTypeE type)
{
    return static_cast<TSInfo::BaseTypeE>(TSTools::BaseType(FoundationType(type)));
}

bool isEvm(TSInfo::BaseTypeE base)
{
    return base == TSInfo::BT_ethereum || base == TSInfo::BT_ethereumCustom;
}

QString textOf(const std::string& text)
{
    return QString::fromStdString(text);
}

// A transaction id in upper case. Ids are ASCII (hexadecimal, base 58):
// those are raised in the one pass that widens them; anything else goes
// through Unicode's rules.
QString upperIdOf(const std::string& text)
{
    QString id(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
    QChar* out = id.data();
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return textOf(text).toUpper();
        *out++ = QLatin1Char(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
    }
    return id;
}

// Where the address `text` stands among the own addresses, -1 when it is
// none; `made` takes the address as a row holds it when it had to be made
// for the comparison. An ASCII text outside EVM is compared as it is,
// without a string made for it: most of a long history's entries name the
// one own address.
qsizetype ownIndexOf(const QStringList& ownAddresses, const std::string& text, bool evm, QString* made)
{
    if (!evm && std::all_of(text.cbegin(), text.cend(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        const auto size = static_cast<qsizetype>(text.size());
        for (qsizetype i = 0; i < ownAddresses.size(); ++i) {
            const QString& own = ownAddresses.at(i);
            if (own.size() == size && std::equal(text.cbegin(), text.cend(), own.utf16()))
                return i;
        }
        return -1;
    }
    *made = evm ? textOf(text).toLower() : textOf(text);
    return ownAddresses.indexOf(*made);
}

// The own receivers of a row that names one: the list of it the last such
// row got, so that the rows of a long reply share one list rather than
// holding one each.
QStringList aloneList(const QString& own)
{
    thread_local QStringList last;
    if (last.size() != 1 || last.constFirst() != own)
        last = QStringList{own};
    return last;
}

quint64 low64(const uint256_t& amount)
{
    return static_cast<quint64>(amount.lower().lower());
}

// The call an EVM history names in a recipient's first text; none for a text
// that names no call.
bool evmCall(const QString& name, TSInfo::EthCallE* call)
{
    static const QHash<QString, TSInfo::EthCallE> calls{
        {QStringLiteral("APPROVE"), TSInfo::ETHC_Approve},
        {QStringLiteral("TRANSFEROUT"), TSInfo::ETHC_TransferOut},
        {QStringLiteral("UNKNOWN"), TSInfo::ETHC_Unknown},
        {QStringLiteral("SAFETRANSFERFROM"), TSInfo::ETHC_SafeTransferFrom},
        {QStringLiteral("TRANSFERFROM"), TSInfo::ETHC_TransferFrom},
        {QStringLiteral("TRANSFER"), TSInfo::ETHC_Transfer},
    };
    const auto found = calls.constFind(name);
    if (found == calls.constEnd())
        return false;
    *call = found.value();
    return true;
}

}  // namespace

QStringList TSTransactions::replacementsIn(const QList<QStringList>& chains, const QString& hash)
{
    if (hash.isEmpty())
        return {};
    for (const QStringList& chain : chains)
        if (chain.contains(hash, Qt::CaseInsensitive))
            return chain;
    return {};
}

TSTransactions::transactionInfo TSTransactions::parseRecord(const transactionDataS& record,
                                                             TSInfo::WalletTypeE walletType,
                                                             const QStringList& ownAddresses,
                                                             const QList<QStringList>& replacements,
                                                             const QList<updaterItemS>& trackedWallets,
                                                             quint64 confirmationsForConfirmed)
{
    const TSInfo::BaseTypeE base = baseOf(walletType);
    const bool evm = isEvm(base);
    const bool cardano = base == TSInfo::BT_cardano;
    const auto address = [evm](const std::string& text) {
        const QString address = textOf(text);
        return evm ? address.toLower() : address;
    };

    transactionInfo row;
    row.walletType = walletType;
    row.direction = TSInfo::TD_None;
    row.fee = record.feeUnits;
    row.feePrice = record.feePrice;
    // An instant held in UTC: a local time would look the zone up again at
    // every conversion and comparison (glibc reads the zone file's state
    // each time), which a sort of a long history does millions of times.
    // The list shows it in local time all the same.
    if (record.time >= 0)
        row.time = QDateTime::fromSecsSinceEpoch(record.time, Qt::UTC);
    row.hash = base == TSInfo::BT_solana ? textOf(record.txId) : upperIdOf(record.txId);
    // The chain fields are made only for a row that has one.
    if (!record.extraInfo.empty())
        row.chainToWrite().reference = textOf(record.extraInfo);
    row.confirmations = record.confirmations;
    row.sizeBytes = record.size;
    row.nonce = static_cast<quint64>(record.nonce);
    row.chainId = record.chainId;
    row.canSpeedup = record.outputs.size() < 3;
    row.function =
        (static_cast<quint32>(walletType) & kTokenStandardBits) != 0 ? TSInfo::ETHC_Transfer : TSInfo::ETHC_None;
    uint256_t accumulated = 0;

    row.setHashes(replacementsIn(replacements, row.hash));

    // Recipients. An own address is kept as the caller's text (equal, and
    // shared by every row of a long reply rather than copied into each); the
    // recipients' texts are kept for the amount below.
    bool foreignRecipient = false;
    bool toFromOwnRecipient = false;
    QString firstOwnRecipient;
    QVarLengthArray<QString, 4> recipients;
    recipients.reserve(static_cast<qsizetype>(record.outputs.size()));
    for (qsizetype i = 0; i < static_cast<qsizetype>(record.outputs.size()); ++i) {
        const transactionEntryS& entry = record.outputs[static_cast<size_t>(i)];
        QString made;
        const qsizetype ownAt = ownIndexOf(ownAddresses, entry.address, evm, &made);
        recipients.append(ownAt >= 0 ? ownAddresses.at(ownAt)
                                     : made.isNull() ? address(entry.address) : std::move(made));
        const QString& to = recipients.last();
        if (cardano) {
            // Certificates come as entries with a pseudo-address.
            if (to == QLatin1String("registeredAddress") || to == QLatin1String("deregisteredAddress")) {
                row.chainToWrite().delegation |= to == QLatin1String("registeredAddress") ? TSInfo::DT_Register
                                                                          : TSInfo::DT_Unregister;
                row.chainToWrite().registrationAddress = textOf(entry.memo);
                row.chainToWrite().registrationFee = low64(entry.amount);
                continue;
            }
            if (to == QLatin1String("delegatedTo")) {
                row.chainToWrite().delegation |= TSInfo::DT_Delegate;
                row.chainToWrite().delegatedTo = textOf(entry.memo);
                continue;
            }
            if (to == QLatin1String("drepDelegation")) {
                row.chainToWrite().delegation |= TSInfo::DT_DelegateRep;
                const QString rep = textOf(entry.memo);
                if (rep == QLatin1String("drep_always_no_confidence")) {
                    row.chainToWrite().delegatedRepresentativeType = TSInfo::DRT_NoConfidence;
                } else if (rep == QLatin1String("drep_always_abstain")) {
                    row.chainToWrite().delegatedRepresentativeType = TSInfo::DRT_Abstain;
                } else {
                    row.chainToWrite().delegatedRepresentativeType = TSInfo::DRT_KeyHash;
                    row.chainToWrite().delegatedRepresentativeId = rep;
                }
                continue;
            }
            // The second entry of a token transfer names the token.
            if (i == 1 && !entry.operation.empty()) {
                row.chainToWrite().tokenAddress = textOf(entry.operation);
                accumulated = entry.amount;
                continue;
            }
        }
        if (evm)
            evmCall(textOf(entry.operation), &row.function);
        if (ownAt >= 0) {
            if (i == 0)
                firstOwnRecipient = to;
            if (row.ownReceivers.isEmpty())
                row.ownReceivers = aloneList(to);
            else if (!row.ownReceivers.contains(to))
                row.ownReceivers.append(to);
            row.direction = TSInfo::TD_Received;
            if (!toFromOwnRecipient) {
                row.to = to;
                toFromOwnRecipient = true;
            }
            if (row.chain().tokenAddress.isEmpty())
                accumulated += entry.amount;
            row.ownAddress = to;
            row.setMemo(textOf(entry.memo));
            if (base == TSInfo::BT_eos)
                break;
        } else {
            foreignRecipient = true;
            if (i >= 1)
                row.canSpeedup = false;
        }
    }

    // Senders, an own one again as the caller's text.
    QString firstSender;
    if (!evm && !record.inputs.empty())
        row.inputs.reserve(static_cast<qsizetype>(record.inputs.size()));
    for (const transactionEntryS& entry : record.inputs) {
        QString made;
        const qsizetype ownAt = ownIndexOf(ownAddresses, entry.address, evm, &made);
        const QString from = ownAt >= 0 ? ownAddresses.at(ownAt)
                                        : made.isNull() ? address(entry.address) : std::move(made);
        if (&entry == &record.inputs.front())
            firstSender = from;
        if (cardano && from == QLatin1String("withdrawAmount")) {
            row.chainToWrite().delegation |= TSInfo::DT_Withdraw;
            row.chainToWrite().withdrawAmount = low64(entry.amount);
            continue;
        }
        if (cardano && !entry.memo.empty() && row.chain().tokenAddress.isEmpty()) {
            row.chainToWrite().tokenAddress = textOf(entry.operation);
            continue;
        }
        if (evm) {
            if (!entry.operation.empty() || !row.chain().contract.isEmpty())
                row.chainToWrite().contract = textOf(entry.operation);
            if (row.function == TSInfo::ETHC_Transfer && isLegacyNftContract(row.chain().contract))
                row.function = TSInfo::ETHC_SafeTransferFrom;
            if (row.function == TSInfo::ETHC_Unknown)
                row.chainToWrite().callData = QByteArray::fromHex(QByteArray::fromStdString(entry.memo));
        } else if (base == TSInfo::BT_bnb && entry.operation == "TRANSFEROUT") {
            row.chainToWrite().bnbFunction = TSInfo::BNBC_TransferOut;
            continue;
        }
        // The outputs an EVM transaction spends are no coins of its own
        // (elsewhere the address is the entry's text as it came).
        if (!evm)
            row.inputs.append({textOf(entry.operation), static_cast<quint32>(entry.reserved2), entry.amount, from,
                               entry.addressType});
        if (ownAt >= 0) {
            // The sending wallet's own change does not count as received.
            for (const updaterItemS& wallet : trackedWallets) {
                if (wallet.walletType != walletType
                    || (wallet.address != from && !wallet.balanceAddresses.contains(from)))
                    continue;
                QStringList walletAddresses = wallet.balanceAddresses;
                walletAddresses.append(wallet.address);
                for (const QString& own : walletAddresses) {
                    row.ownReceivers.removeAll(own);
                    if (own == firstOwnRecipient)
                        firstOwnRecipient.clear();
                }
                break;
            }
            row.direction = TSInfo::TD_Sent;
            row.from = from;
            if (!record.outputs.empty())
                row.setMemo(textOf(record.outputs.front().memo));
            row.ownAddress = from;
        } else {
            row.canSpeedup = false;
        }
    }
    if (row.ownReceivers.isEmpty() && !firstOwnRecipient.isEmpty())
        row.ownReceivers = aloneList(firstOwnRecipient);

    row.type = setTransactionType(row, record);

    // Amount and counterparts.
    if (row.direction == TSInfo::TD_Sent && row.type == TSInfo::TT_SellRam) {
        row.to.clear();
    } else if (row.direction == TSInfo::TD_Sent) {
        for (size_t i = 0; i < record.outputs.size(); ++i) {
            const transactionEntryS& entry = record.outputs[i];
            row.amount = TSAmount(entry.amount);
            // An EOS history stops reading recipients at the first own one.
            row.to = static_cast<qsizetype>(i) < recipients.size() ? recipients.at(static_cast<qsizetype>(i))
                                                                   : address(entry.address);
            row.setMemo(textOf(entry.memo));
            if (row.to != row.from || !foreignRecipient || row.type != TSInfo::TT_Transfer)
                break;
        }
        if (!row.chain().tokenAddress.isEmpty())
            row.amount = TSAmount(accumulated);
    } else {
        row.amount = TSAmount(accumulated);
        row.from = record.inputs.empty() ? QStringLiteral("Mining") : firstSender;
    }

    switch (record.status) {
    case 0:
    case 4: row.status = TSInfo::TS_NonExistant; break;
    case 1: row.status = txConfirmationsStatus(row, confirmationsForConfirmed); break;
    case 2: row.status = TSInfo::TS_Pending; break;
    default: row.status = TSInfo::TS_Rejected; break;
    }
    row.canSpeedup = row.canSpeedup && canSpeedup(row);
    // What a row spends is read only to replace it, which a speed-up does
    // by spending the same outputs: a row that cannot be replaced, most of
    // a long history, keeps none.
    if (!row.canSpeedup)
        row.inputs = {};
    return row;
}

TSInfo::TransactionTypeE TSTransactions::setTransactionType(const transactionInfo& row,
                                                            const transactionDataS& record)
{
    const TSInfo::BaseTypeE base = baseOf(row.walletType);
    if (base == TSInfo::BT_eos) {
        static const QHash<QString, TSInfo::TransactionTypeE> actions{
            {QStringLiteral("transfer"), TSInfo::TT_Transfer},
            {QStringLiteral("newaccount"), TSInfo::TT_CreateAccount},
            {QStringLiteral("buyram"), TSInfo::TT_BuyRam},
            {QStringLiteral("delegatebw"), TSInfo::TT_NetStake},
            {QStringLiteral("undelegatebw"), TSInfo::TT_NetUnstake},
            {QStringLiteral("buyrambytes"), TSInfo::TT_BuyRamBytes},
            {QStringLiteral("sellram"), TSInfo::TT_SellRam},
        };
        if (record.inputs.empty())
            return row.type;
        return actions.value(textOf(record.inputs.front().operation), row.type);
    }
    if (base == TSInfo::BT_bnb)
        return row.chain().bnbFunction == TSInfo::BNBC_TransferOut ? TSInfo::TT_TransferOut : TSInfo::TT_Transfer;
    if (base == TSInfo::BT_cardano)
        return fixCardanoTransactionType(row);
    if (isEvm(base))
        return typeFromFunction(row.function);
    return TSInfo::TT_Transfer;
}

TSInfo::TransactionTypeE TSTransactions::typeFromFunction(TSInfo::EthCallE call)
{
    switch (call) {
    case TSInfo::ETHC_Unknown: return TSInfo::TT_Unknown;
    case TSInfo::ETHC_Approve: return TSInfo::TT_Approve;
    case TSInfo::ETHC_TransferFrom:
    case TSInfo::ETHC_SafeTransferFrom: return TSInfo::TT_TransferFunction;
    case TSInfo::ETHC_TransferOut: return TSInfo::TT_TransferOut;
    default: return TSInfo::TT_Transfer;
    }
}

TSInfo::TransactionTypeE TSTransactions::fixCardanoTransactionType(const transactionInfo& row)
{
    TSInfo::TransactionTypeE type = TSInfo::TT_Transfer;
    if ((row.chain().delegation & TSInfo::DT_Delegate) != 0)
        type = TSInfo::TT_Delegate;
    else if ((row.chain().delegation & TSInfo::DT_Register) != 0)
        type = TSInfo::TT_Register;
    if ((row.chain().delegation & TSInfo::DT_DelegateRep) != 0)
        type = TSInfo::TT_DelegateDrep;
    else if ((row.chain().delegation & TSInfo::DT_Unregister) != 0)
        type = TSInfo::TT_Unregister;
    return type;
}

TSInfo::TransactionStatusE TSTransactions::txConfirmationsStatus(const transactionInfo& row,
                                                                 quint64 confirmationsForConfirmed)
{
    if (row.confirmations >= confirmationsForConfirmed)
        return TSInfo::TS_Finished;
    // The chains whose services list only final transactions.
    switch (baseOf(row.walletType)) {
    case TSInfo::BT_stellar:
    case TSInfo::BT_ripple:
    case TSInfo::BT_eos:
    case TSInfo::BT_bnb:
    case TSInfo::BT_tron:
    case TSInfo::BT_cardano:
    case TSInfo::BT_solana:
    case TSInfo::BT_cryptoOrg: return TSInfo::TS_Finished;
    default: return TSInfo::TS_Pending;
    }
}

bool TSTransactions::canSpeedup(const transactionInfo& row)
{
    const TSInfo::BaseTypeE base = baseOf(row.walletType);
    if (base != TSInfo::BT_bitcoin && !isEvm(base))
        return false;
    // Neither chain lets a transaction be replaced.
    const quint32 mainType = static_cast<quint32>(row.walletType) & ~kTestNetworkBit;
    if (mainType == static_cast<quint32>(TSInfo::WT_bitCoinCash) || mainType == static_cast<quint32>(TSInfo::WT_dash))
        return false;
    if (row.confirmations != 0)
        return false;
    if (isEvm(base) && row.nonce == kUnknownNonce)
        return false;
    return row.status == TSInfo::TS_Pending && row.type != TSInfo::TT_TransferOut;
}

TSInfo::TransactionStatusE TSTransactions::timedStatusAt(const TSInfo::TransactionStatusE& status,
                                                         const QDateTime& time, const QDateTime& now)
{
    if (status != TSInfo::TS_NonExistant)
        return status;
    return now < time.addSecs(kUnknownGraceSecs) ? TSInfo::TS_Pending : TSInfo::TS_Rejected;
}

TSTransactions::transactionInfo TSTransactions::parseTransaction(const transactionDataS& record,
                                                                  TSInfo::WalletTypeE walletType,
                                                                  const QStringList& ownAddresses)
{
    transactionInfo row =
        parseRecord(record, walletType, ownAddresses, replacements_, trackedWallets_, confirmationsForConfirmed());
    // The slots that change the exchange records hold their lock on this
    // same thread: the records are read without waiting for it.
    const bool held = exchangeMutex_.tryLock();
    applyExchangeInfo(row, {});
    if (held)
        exchangeMutex_.unlock();
    return row;
}

TSInfo::TransactionStatusE TSTransactions::txConfirmationsStatus(const transactionInfo& row) const
{
    return txConfirmationsStatus(row, confirmationsForConfirmed());
}

TSInfo::TransactionStatusE TSTransactions::timedStatus(const TSInfo::TransactionStatusE& status,
                                                       const QDateTime& time) const
{
    return timedStatusAt(status, time, now());
}

quint64 TSTransactions::confirmationsForConfirmed() const
{
    return settings_ != nullptr ? settings_->confirmationsForConfirmed() : 4;
}
