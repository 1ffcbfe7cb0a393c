// Bringing the history up to date: a set of wallets becomes one history and
// one exchange-record request per wallet type, the short-lived cache shows
// rows at once while the services are asked again, and a history reply is
// merged into the rows (speed-up chains that finished, saved sent
// transactions the service does not list yet, rows already listed), after
// which the balances of the wallets it touched are refreshed.
//
// Everything here runs on the interface thread. Requests are awaited by
// name (AwaitedRequests.h): the gateway drops a request equal to one still
// in its queue without answering it, so one already awaited is not sent
// again, and an answer not awaited changes nothing.

#include <QMutexLocker>
#include <QSet>

#include <algorithm>

#include "app/core/LegacyNftContracts.h"
#include "app/core/ExpandedNames.h"
#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/models/FoundationTypes.h"
#include "app/models/TSCurrencies.h"
#include "app/models/TSNFTs.h"
#include "app/models/TSTransactions.h"
#include "app/models/TSWallets.h"
#include "shared/tools/TSTools.h"

namespace {

constexpr quint32 kCustomTokenBit = 0x20000000u;
constexpr int kDefaultCacheSecs = 3600;
// The base types of the EVM chains and of the user-defined EVM networks.
constexpr quint32 kEvmBase = 0x1000000u;
constexpr quint32 kEvmCustomBase = 0x1020000u;
constexpr quint32 kEvmCustomBit = 0x20000u;
// What a pending sent transaction waits before its status is asked.
constexpr unsigned kPendingCheckDelayMs = 10000;

TSInfo::BaseTypeE baseOf(TSInfo::WalletTypeE type)
{
    return static_cast<TSInfo::BaseTypeE>(TSTools::BaseType(FoundationType(type)));
}

bool isEvmBase(TSInfo::WalletTypeE type)
{
    const quint32 base = static_cast<quint32>(baseOf(type));
    return base == kEvmBase || base == kEvmCustomBase;
}

// Two rows are one transaction when these agree; the exchange mark of the
// type does not count.
bool sameTransaction(const TSTransactions::transactionInfo& a, const TSTransactions::transactionInfo& b)
{
    return a.walletType == b.walletType && a.direction == b.direction
           && (static_cast<quint32>(a.type) & 0x7Fu) == (static_cast<quint32>(b.type) & 0x7Fu) && a.hash == b.hash;
}

// A row that moves an NFT: Cardano with a token, or an EVM transfer call
// of an NFT contract.
bool movesNft(const TSTransactions::transactionInfo& row, bool velasCounts)
{
    if (baseOf(row.walletType) == TSInfo::BT_cardano)
        return !row.tokenAddress.isEmpty();
    if (!isEvmBase(row.walletType) || row.type != TSInfo::TT_TransferFunction)
        return false;
    if (!velasCounts
        && static_cast<TSInfo::WalletTypeE>(TSTools::ParentNonTest(FoundationType(row.walletType))) == TSInfo::WT_velas)
        return false;
    return row.function == TSInfo::ETHC_TransferFrom || row.function == TSInfo::ETHC_SafeTransferFrom
           || isLegacyNftContract(row.contract);
}

// True when createAllTransactions, given no saved record, answers the row
// alone and unchanged: no EOS actions, no Cardano certificate, no
// network-only call, no transfer between two own wallets.
bool shownOnce(const TSTransactions::transactionInfo& row)
{
    const TSInfo::BaseTypeE base = baseOf(row.walletType);
    const bool plainKind = row.type == TSInfo::TT_Transfer || row.type == TSInfo::TT_Exchange;
    return (plainKind || (base != TSInfo::BT_eos && base != TSInfo::BT_cardano)) && row.type != TSInfo::TT_Approve
           && row.type != TSInfo::TT_TransferOut && row.type != TSInfo::TT_Unknown
           && (row.direction != TSInfo::TD_Sent || row.ownReceivers.isEmpty());
}

}  // namespace

QString TSTransactions::unifiedCase(TSInfo::WalletTypeE type, const QString& address)
{
    const quint32 base = static_cast<quint32>(baseOf(type)) & ~kEvmCustomBit;
    return base == kEvmBase ? address.toLower() : address;
}

bool TSTransactions::listContainsAddress(const QList<updaterItemS>& list, TSInfo::WalletTypeE type,
                                         const QString& address) const
{
    return std::any_of(list.cbegin(), list.cend(), [&](const updaterItemS& item) {
        return item.walletType == type && (item.address == address || item.balanceAddresses.contains(address));
    });
}

QList<TSTransactions::updaterItemS> TSTransactions::updaterItems(const QAbstractItemModel* model, int first, int last)
{
    QList<updaterItemS> items;
    if (model == nullptr || last < first)
        return items;
    items.reserve(last - first + 1);
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = model->index(row, 0);
        updaterItemS item;
        item.walletType = static_cast<TSInfo::WalletTypeE>(model->data(index, TSWallets::WalletTypeRole).toUInt());
        item.address = model->data(index, TSWallets::PublicAddressRole).toString();
        item.balanceAddresses = model->data(index, TSWallets::BalanceAddressesRole).toStringList();
        items.append(item);
    }
    return items;
}

// ---------------------------------------------------------------------------
// Awaited requests
// ---------------------------------------------------------------------------

void TSTransactions::requestAwaited(awaitedKindE kind, const TSInfo::walletTypeWithAddressS& currency,
                                    const QStringList& addresses)
{
    if (lib_ == nullptr || !awaited_.await({kind, currency, addresses}))
        return;
    updateOutstandingRequests(1);
    if (kind == AK_History)
        lib_->Transactions(currency, addresses);
    else
        lib_->MetaTransactions(currency, addresses);
}

bool TSTransactions::takeAwaited(awaitedKindE kind, const TSInfo::walletTypeWithAddressS& currency,
                                 const QStringList& addresses)
{
    if (!awaited_.answered({kind, currency, addresses}))
        return false;
    updateOutstandingRequests(-1);
    return true;
}

void TSTransactions::forgetAwaited()
{
    const int forgotten = awaited_.clear();
    if (forgotten != 0)
        updateOutstandingRequests(-forgotten);
}

TSInfo::WalletTypeE TSTransactions::rowTypeOf(const TSInfo::walletTypeWithAddressS& currency) const
{
    if (currencies_ == nullptr || currency.address.isEmpty())
        return currency.type;
    const TSInfo::WalletTypeE type = currencies_->typeWithoutAddress(currency);
    return type == TSInfo::WT_err_walletType ? currency.type : type;
}

// ---------------------------------------------------------------------------
// Update requests and the cache
// ---------------------------------------------------------------------------

void TSTransactions::updateTransactions(QList<updaterItemS>& batch, bool clear)
{
    QMutexLocker lock(&rowsMutex_);
    if (clear) {
        if (!rows_.isEmpty()) {
            beginRemoveRows(QModelIndex(), 0, static_cast<int>(rows_.size()) - 1);
            rows_.clear();
            endRemoveRows();
        }
        trackedWallets_.clear();
    }

    QList<TSInfo::WalletTypeE> types;
    QHash<TSInfo::WalletTypeE, QStringList> addressesOfType;
    for (updaterItemS& item : batch) {
        if (item.address == TSWallets::bountyAddress())
            continue;
        item.address = unifiedCase(item.walletType, item.address);
        for (QString& address : item.balanceAddresses)
            address = unifiedCase(item.walletType, address);
        if (!addressesOfType.contains(item.walletType))
            types.append(item.walletType);
        addressesOfType[item.walletType].append(item.balanceAddresses);
        if (!trackedWallets_.contains(item))
            trackedWallets_.append(item);
    }

    for (const TSInfo::WalletTypeE type : types) {
        const QStringList addresses = addressesOfType.value(type);
        fillFromCache(type, addresses);
        const TSInfo::walletTypeWithAddressS currency =
            currencies_ != nullptr ? currencies_->typeWithAddress(type) : TSInfo::walletTypeWithAddressS{type, {}, {}};
        requestAwaited(AK_History, currency, addresses);
        requestAwaited(AK_Meta, currency, addresses);
    }
}

void TSTransactions::fillFromCache(TSInfo::WalletTypeE type, const QStringList& addresses)
{
    QMutexLocker lock(&rowsMutex_);
    const int cacheSecs = settings_ != nullptr ? settings_->transactionsCacheSecs() : kDefaultCacheSecs;
    const QDateTime cutoff = now().addSecs(-cacheSecs);
    QList<transactionInfo> toAdd;
    QHash<TSTransactionsRoles, QList<int>> changes;
    QStringList transferOut;
    QStringList nfts;
    QStringList touched;
    QHash<QString, QList<int>> index = rowIndexById();
    {
        QMutexLocker cacheLock(&cacheMutex_);
        for (auto it = cache_.begin(); it != cache_.end();) {
            if (it.value().stored < cutoff) {
                it = cache_.erase(it);
                continue;
            }
            if (it.key().first == static_cast<int>(type) && addresses.contains(it.key().second)) {
                for (const transactionInfo& row : it.value().rows) {
                    const QString address = addUpdateTransaction(row, &toAdd, &changes, &transferOut, &nfts, &index);
                    if (!address.isEmpty() && !touched.contains(address))
                        touched.append(address);
                }
            }
            ++it;
        }
    }
    addTransactions(std::move(toAdd), false);
    updateTransactionChanges(changes);
    applyMetaTransactions(true, {});

    refreshSingleWalletBalance(type, touched, FBT_Balance, false);
    if (currencies_ != nullptr)
        refreshSingleWalletBalance(currencies_->transferOutCurrency(type), transferOut, FBT_Balance, false);
    refreshSingleWalletBalance(type, nfts, FBT_Nfts, false);
}

void TSTransactions::updateCachedTransactions(TSInfo::WalletTypeE type,
                                              QHash<QString, QList<transactionInfo>>& perAddress)
{
    const QDateTime stored = now();
    QMutexLocker cacheLock(&cacheMutex_);
    for (auto it = perAddress.cbegin(); it != perAddress.cend(); ++it)
        cache_.insert(qMakePair(static_cast<int>(type), it.key()), cachedRowsS{stored, it.value()});
}

// ---------------------------------------------------------------------------
// A history reply
// ---------------------------------------------------------------------------

void TSTransactions::onTransactionsFilled(TSInfo::ErrorCodeE err, TSInfo::walletTypeWithAddressS walletType,
                                          QStringList addresses, QList<transactionDataS> filledTransactions,
                                          QString sourceInfo)
{
    // An answer to a request of another device, or of someone else, is not
    // this model's to merge.
    if (!takeAwaited(AK_History, walletType, addresses))
        return;
    const TSInfo::WalletTypeE type = rowTypeOf(walletType);
    QStringList ids = savedTxIDsOfType(type);
    updateSourceInfo(type, sourceInfo);

    QStringList addrs;
    for (const QString& address : addresses) {
        const QString unified = unifiedCase(type, address);
        if (!addrs.contains(unified))
            addrs.append(unified);
    }

    QList<transactionInfo> batch;
    batch.reserve(filledTransactions.size() + ids.size());
    QStringList handled;
    QStringList statusCheck;
    QHash<QString, QList<transactionInfo>> perAddress;
    QHash<QString, qint64> latestActivity;
    const bool merges = err == TSInfo::EC_NO_ERROR || err == TSInfo::EC_PREVIOUS_COMMAND_NOT_COMPLETED;

    if (merges && filledTransactions.isEmpty() && (static_cast<quint32>(type) & kCustomTokenBit) != 0) {
        // A token without history: only its balances may have moved.
        refreshSingleWalletBalance(type, addrs, FBT_Balance, false);
        return;
    }

    if (merges) {
        const bool eos = baseOf(type) == TSInfo::BT_eos;
        for (const transactionDataS& record : filledTransactions) {
            if (eos && record.inputs.empty() && record.outputs.empty()) {
                // The end of the history the service keeps.
                emit transactionsCutoff(type);
                continue;
            }
            if (eos ? record.inputs.empty() : record.outputs.empty())
                continue;
            transactionInfo row = parseTransaction(record, type, addrs);
            if (handled.contains(row.hash))
                continue;

            if (row.allHashes.size() >= 2 && row.status == TSInfo::TS_Finished) {
                // A speed-up chain ended: its last transaction made it.
                removeReplacement(row.allHashes.first());
                replacements_.removeAll(row.allHashes);
                QStringList replaced = row.allHashes;
                replaced.removeOne(row.hash);
                removeSavedTransactions(replaced);
                handled.append(replaced);
                row.allHashes = QStringList{row.hash};
                const bool merged = updateListedTransaction(batch, replaced, row, false);
                const auto cached = perAddress.find(row.ownAddress);
                if (cached != perAddress.end())
                    updateListedTransaction(cached.value(), replaced, row, false);
                {
                    QMutexLocker lock(&rowsMutex_);
                    updateListedTransaction(rows_, replaced, row, true);
                }
                if (merged)
                    continue;
            }

            {
                QMutexLocker savedLock(&savedMutex_);
                const auto saved = savedTransactions_.constFind(row.hash);
                if (saved != savedTransactions_.cend()) {
                    row.description = saved.value().description;
                    row.tag = saved.value().tag;
                    ids.removeAll(row.hash);
                    if (row.direction == TSInfo::TD_Sent && row.status == TSInfo::TS_Pending
                        && !statusCheck.contains(row.hash))
                        statusCheck.append(row.hash);
                }
            }

            const auto latest = latestActivity.constFind(row.ownAddress);
            if ((latest == latestActivity.cend() && record.time != 0)
                || (latest != latestActivity.cend() && record.time > latest.value()))
                latestActivity.insert(row.ownAddress, record.time);

            const quint64 second =
                record.outputs.size() >= 2 ? static_cast<quint64>(record.outputs[1].amount.lower().lower()) : 0;
            const QString ownAddress = row.ownAddress;
            // A row shown once (most of a long reply) is moved into its
            // list; the others are made by createAllTransactions.
            QList<transactionInfo> rows;
            if (shownOnce(row)) {
                rows.reserve(1);
                rows.append(std::move(row));
            } else {
                rows = createAllTransactions(row, nullptr, second);
            }
            QList<transactionInfo>& cached = perAddress[ownAddress];
            if (listContainsAddress(trackedWallets_, type, ownAddress)) {
                cached.append(rows);
                batch.append(std::move(rows));
            } else {
                cached.append(std::move(rows));
            }
        }
    }

    {
        // Sent transactions the service does not list (yet) stay listed from
        // their saved records while their wallets are shown.
        QMutexLocker savedLock(&savedMutex_);
        for (const QString& id : std::as_const(ids)) {
            const auto saved = savedTransactions_.constFind(id);
            if (saved == savedTransactions_.cend())
                continue;
            const transactionInfo row = transactionFromSaved(saved.value(), id, addrs);
            if (!listContainsAddress(trackedWallets_, type, row.ownAddress))
                continue;
            const QList<transactionInfo> rows = createAllTransactions(row, &saved.value(), 0);
            batch.append(rows);
            if (saved.value().status != TSInfo::TS_Finished && row.status == TSInfo::TS_Pending)
                statusCheck.append(id);
            perAddress[row.ownAddress].append(rows);
        }
    }

    addToTxStatusCheck(type, statusCheck, kPendingCheckDelayMs);
    updateCachedTransactions(type, perAddress);

    QStringList touched;
    QStringList transferOut;
    QStringList nfts;
    {
        QMutexLocker lock(&rowsMutex_);
        QHash<TSTransactionsRoles, QList<int>> changes;
        QHash<QString, QList<int>> index = rowIndexById();
        // A long reply's rows are large: the new ones are gathered at the
        // front of the batch itself (the add list), and the batch's memory
        // becomes the rows' when the list is empty, rather than every row
        // being copied into fresh lists twice.
        qsizetype added = 0;
        for (qsizetype r = 0; r < batch.size(); ++r) {
            QString address;
            const transactionInfo& row = batch.at(r);
            if (mergeListedTransaction(row, {batch.constData(), static_cast<size_t>(added)}, &changes,
                                       &transferOut, &nfts, &index, &address)) {
                if (!address.isEmpty() && !touched.contains(address))
                    touched.append(address);
                continue;
            }
            noteNewTransaction(row, static_cast<int>(added), &nfts, &index);
            if (added != r)
                batch[added] = std::move(batch[r]);
            ++added;
        }
        batch.resize(added);
        for (const QString& address : addTransactions(std::move(batch), true))
            if (!touched.contains(address))
                touched.append(address);
        updateTransactionChanges(changes);
        applyMetaTransactions(true, {});
    }

    refreshSingleWalletBalance(type, touched, FBT_Balance, false);
    const auto parent = static_cast<TSInfo::WalletTypeE>(TSTools::ParentType(FoundationType(type)));
    if (parent != type)
        refreshSingleWalletBalance(parent, touched, FBT_Balance, false);
    if (currencies_ != nullptr)
        refreshSingleWalletBalance(currencies_->transferOutCurrency(type), transferOut, FBT_Balance, false);
    refreshSingleWalletBalance(type, nfts, FBT_Nfts, false);

    // The wallets' last activity, as the history shows it.
    QAbstractItemModel* followed = followed_.data();
    if (followed != nullptr && !latestActivity.isEmpty()) {
        for (int r = 0; r < followed->rowCount(); ++r) {
            const QModelIndex at = followed->index(r, 0);
            if (static_cast<TSInfo::WalletTypeE>(followed->data(at, TSWallets::WalletTypeRole).toUInt()) != type)
                continue;
            const auto found = latestActivity.constFind(followed->data(at, TSWallets::PublicAddressRole).toString());
            if (found != latestActivity.cend())
                followed->setData(at, QDateTime::fromSecsSinceEpoch(found.value()), TSWallets::LastUsedRole);
        }
    }
}

// ---------------------------------------------------------------------------
// Merging rows
// ---------------------------------------------------------------------------

QHash<QString, QList<int>> TSTransactions::rowIndexById() const
{
    QMutexLocker lock(&rowsMutex_);
    QHash<QString, QList<int>> index;
    index.reserve(rows_.size());
    for (int r = 0; r < rows_.size(); ++r)
        index[rows_.at(r).hash].append(r);
    return index;
}

QString TSTransactions::addUpdateTransaction(const transactionInfo& row, QList<transactionInfo>* toAdd,
                                             QHash<TSTransactionsRoles, QList<int>>* changes,
                                             QStringList* transferOutAddresses, QStringList* nftAddresses,
                                             QHash<QString, QList<int>>* index)
{
    QString address;
    if (mergeListedTransaction(row, {toAdd->constData(), static_cast<size_t>(toAdd->size())}, changes,
                               transferOutAddresses, nftAddresses, index, &address))
        return address;
    noteNewTransaction(row, static_cast<int>(toAdd->size()), nftAddresses, index);
    toAdd->append(row);
    return {};
}

QString TSTransactions::addUpdateTransaction(transactionInfo&& row, QList<transactionInfo>* toAdd,
                                             QHash<TSTransactionsRoles, QList<int>>* changes,
                                             QStringList* transferOutAddresses, QStringList* nftAddresses,
                                             QHash<QString, QList<int>>* index)
{
    QString address;
    if (mergeListedTransaction(row, {toAdd->constData(), static_cast<size_t>(toAdd->size())}, changes,
                               transferOutAddresses, nftAddresses, index, &address))
        return address;
    noteNewTransaction(row, static_cast<int>(toAdd->size()), nftAddresses, index);
    toAdd->append(std::move(row));
    return {};
}

void TSTransactions::noteNewTransaction(const transactionInfo& row, int place, QStringList* nftAddresses,
                                        QHash<QString, QList<int>>* index) const
{
    if (index != nullptr)
        (*index)[row.hash].append(-1 - place);
    if (movesNft(row, true) && !nftAddresses->contains(row.ownAddress))
        nftAddresses->append(row.ownAddress);
}

bool TSTransactions::mergeListedTransaction(const transactionInfo& row, std::span<const transactionInfo> toAdd,
                                            QHash<TSTransactionsRoles, QList<int>>* changes,
                                            QStringList* transferOutAddresses, QStringList* nftAddresses,
                                            QHash<QString, QList<int>>* index, QString* address)
{
    QMutexLocker lock(&rowsMutex_);
    // Rows of the add list are named in the index as -1 - their place.
    const QList<int> named = index != nullptr ? index->value(row.hash) : QList<int>();
    const bool pending =
        index != nullptr
            ? std::any_of(named.cbegin(), named.cend(),
                          [&](int at) { return at < 0 && sameTransaction(toAdd[size_t(-1 - at)], row); })
            : std::any_of(toAdd.begin(), toAdd.end(),
                          [&row](const transactionInfo& held) { return sameTransaction(held, row); });
    if (pending)
        return true;
    if (!row.hash.isEmpty()) {
        const QStringList chain = replacementsOf(row.hash);
        if (!chain.isEmpty() && chain.last().compare(row.hash, Qt::CaseInsensitive) != 0)
            return true;  // replaced by a later transaction of its chain
    }

    // The listed rows the index names (the rows of the add list are
    // negative), or every listed row without an index; no list of them is
    // made per merged row.
    const qsizetype candidates = index != nullptr ? named.size() : rows_.size();
    bool matched = false;
    for (qsizetype c = 0; c < candidates; ++c) {
        const int r = index != nullptr ? named.at(c) : static_cast<int>(c);
        if (r < 0 || r >= rows_.size() || !sameTransaction(rows_.at(r), row))
            continue;
        matched = true;
        transactionInfo& listed = rows_[r];
        const auto note = [changes, r](TSTransactionsRoles role) { (*changes)[role].append(r); };
        const bool statusChanged = listed.status != row.status;
        if (listed.confirmations != row.confirmations) {
            listed.confirmations = row.confirmations;
            note(ConfirmationsRole);
        }
        if (statusChanged) {
            listed.status = row.status;
            note(StatusRole);
        }
        if (listed.type != row.type) {
            listed.type = row.type;
            note(TransactionTypeRole);
        }
        if (listed.exchangeStatus != row.exchangeStatus) {
            listed.exchangeStatus = row.exchangeStatus;
            note(ExchangeInfoRole);
        }
        if (listed.canSpeedup != row.canSpeedup) {
            listed.canSpeedup = row.canSpeedup;
            note(CanSpeedupRole);
        }
        if (listed.description != row.description) {
            listed.description = row.description;
            note(DescriptionRole);
        }
        if (listed.tag != row.tag) {
            listed.tag = row.tag;
            note(TagRole);
        }
        if (listed.fee != row.fee) {
            listed.fee = row.fee;
            note(FeeRole);
            note(TotalFeeRole);
            note(TotalFeeFiatRole);
        }
        if (!statusChanged)
            continue;
        *address = row.ownAddress;
        if (movesNft(row, false) && !nftAddresses->contains(row.ownAddress))
            nftAddresses->append(row.ownAddress);
        if (row.status == TSInfo::TS_Pending)
            continue;
        if (baseOf(row.walletType) == TSInfo::BT_cardano
            && (row.delegation
                & (TSInfo::DT_Register | TSInfo::DT_Unregister | TSInfo::DT_Delegate | TSInfo::DT_DelegateRep))
                   != 0
            && wallets_ != nullptr)
            wallets_->setWalletBusyStaking(row.walletType, row.from, false);
        if (row.type == TSInfo::TT_TransferOut && currencies_ != nullptr && wallets_ != nullptr) {
            const TSInfo::WalletTypeE target = currencies_->transferOutCurrency(row.walletType);
            if (target != static_cast<TSInfo::WalletTypeE>(-1) && wallets_->findAddress(target, row.to) >= 0
                && !transferOutAddresses->contains(row.to))
                transferOutAddresses->append(row.to);
        }
    }
    return matched;
}

QStringList TSTransactions::addTransactions(const QList<transactionInfo>& rows, bool collectAddresses)
{
    QList<transactionInfo> copy = rows;
    copy.detach();
    return addTransactions(std::move(copy), collectAddresses);
}

QStringList TSTransactions::addTransactions(QList<transactionInfo>&& rows, bool collectAddresses)
{
    if (rows.isEmpty())
        return {};
    QMutexLocker lock(&rowsMutex_);
    const int first = static_cast<int>(rows_.size());
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(rows.size()) - 1);
    // A long reply's rows are large: taken over or moved, not copied once
    // more.
    if (rows_.isEmpty()) {
        rows_ = std::move(rows);
    } else {
        rows_.reserve(rows_.size() + rows.size());
        for (transactionInfo& row : rows)
            rows_.append(std::move(row));
    }
    rows.clear();
    endInsertRows();

    QStringList result;
    if (!collectAddresses || wallets_ == nullptr)
        return result;
    QSet<QString> seen;
    for (qsizetype r = first; r < rows_.size(); ++r) {
        const transactionInfo& row = rows_.at(r);
        const int walletRow = wallets_->findAddress(row.walletType, row.ownAddress);
        if (walletRow < 0)
            continue;
        const QStringList list =
            wallets_->data(wallets_->index(walletRow, 0), TSWallets::AddressListRole).toStringList();
        if (list.isEmpty() || seen.contains(list.first()))
            continue;
        for (const QString& address : list)
            seen.insert(address);
        result.append(row.ownAddress);
    }
    return result;
}

bool TSTransactions::updateListedTransaction(QList<transactionInfo>& list, const QStringList& replacedHashes,
                                             const transactionInfo& row, bool notify)
{
    bool anyChanged = false;
    for (int r = 0; r < list.size(); ++r) {
        transactionInfo& entry = list[r];
        if (!replacedHashes.contains(entry.hash))
            continue;
        QList<int> roles;
        if (entry.hash != row.hash) {
            entry.hash = row.hash;
            roles << HashRole;
        }
        // What the replacement spends, shown by no role: a further speed-up
        // of this row must spend these, not those of the replaced one.
        if (!row.inputs.isEmpty())
            entry.inputs = row.inputs;
        if (entry.amount.value() != row.amount.value()) {
            entry.amount = row.amount;
            roles << AmountRole << AmountFiatRole;
        }
        if (entry.fee != row.fee) {
            entry.fee = row.fee;
            roles << FeeRole << TotalFeeRole << TotalFeeFiatRole;
        }
        if (entry.feePrice != row.feePrice) {
            entry.feePrice = row.feePrice;
            roles << FeePriceRole << FeePriceFiatRole;
            if (!roles.contains(TotalFeeRole))
                roles << TotalFeeRole << TotalFeeFiatRole;
        }
        if (entry.allHashes != row.allHashes) {
            if ((entry.allHashes.size() < 2) != (row.allHashes.size() < 2))
                roles << IsSpeedupRole;
            entry.allHashes = row.allHashes;
            roles << AllHashesRole;
        }
        if (roles.isEmpty())
            continue;
        anyChanged = true;
        if (notify) {
            const QModelIndex changed = index(r, 0);
            emit dataChanged(changed, changed, roles);
        }
    }
    return anyChanged;
}

void TSTransactions::updateTransactionChanges(QHash<TSTransactionsRoles, QList<int>>& changes)
{
    for (auto it = changes.cbegin(); it != changes.cend(); ++it)
        emitChanges(it.value(), {static_cast<int>(it.key())});
}

// ---------------------------------------------------------------------------
// Balances, sources and saved ids
// ---------------------------------------------------------------------------

void TSTransactions::refreshSingleWalletBalance(TSInfo::WalletTypeE type, QStringList addresses,
                                                fetchBalanceTypeE kind, bool force) const
{
    if (wallets_ == nullptr || addresses.isEmpty() || type == static_cast<TSInfo::WalletTypeE>(-1))
        return;
    QList<int> walletRows;
    QStringList taken;
    for (const QString& address : std::as_const(addresses)) {
        const int walletRow = wallets_->findAddress(type, address);
        if (walletRow < 0 || walletRows.contains(walletRow))
            continue;
        walletRows.append(walletRow);
        taken.append(address);
    }
    if (taken.isEmpty())
        return;
    if (kind == FBT_Nfts) {
        if (nfts_ != nullptr)
            nfts_->fetchTokens(type, taken, force);
        return;
    }
    wallets_->updateBalance(type, taken, false);
}

void TSTransactions::updateSourceInfo(TSInfo::WalletTypeE type, const QString& source)
{
    const QString key = QString::number(static_cast<quint32>(type));
    const auto found = sourceInfo_.constFind(key);
    if (found != sourceInfo_.cend() && found.value().toString() == source)
        return;
    sourceInfo_.insert(key, source);
    emit sourceInfoChanged();
}

QStringList TSTransactions::savedTxIDsOfType(TSInfo::WalletTypeE type)
{
    const TSInfo::walletTypeWithAddressS currency =
        currencies_ != nullptr ? currencies_->typeWithAddress(type) : TSInfo::walletTypeWithAddressS{type, {}, {}};
    const QString name = expandedNameFromTypeWithAddress(currency);
    QMutexLocker savedLock(&savedMutex_);
    QStringList ids;
    for (auto it = savedTransactions_.cbegin(); it != savedTransactions_.cend(); ++it)
        if (it.value().walletTypeName == name)
            ids.append(it.key());
    return ids;
}
