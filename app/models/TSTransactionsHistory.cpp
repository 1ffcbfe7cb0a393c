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
#include <optional>
#include <type_traits>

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
        return !row.chain().tokenAddress.isEmpty();
    if (!isEvmBase(row.walletType) || row.type != TSInfo::TT_TransferFunction)
        return false;
    if (!velasCounts
        && static_cast<TSInfo::WalletTypeE>(TSTools::ParentNonTest(FoundationType(row.walletType))) == TSInfo::WT_velas)
        return false;
    return row.function == TSInfo::ETHC_TransferFrom || row.function == TSInfo::ETHC_SafeTransferFrom
           || isLegacyNftContract(row.chain().contract);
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
        if (TSWallets::bountyAddresses().contains(item.address))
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
    rowIndexS index = rowIndexById();
    // The one cached list an empty model takes whole: the rows then share
    // it instead of holding a copy of every row.
    std::optional<QList<transactionInfo>> whole;
    {
        QMutexLocker cacheLock(&cacheMutex_);
        for (auto it = cache_.begin(); it != cache_.end();) {
            if (it.value().stored < cutoff) {
                it = cache_.erase(it);
                continue;
            }
            if (it.key().first == static_cast<int>(type) && addresses.contains(it.key().second)) {
                const bool first = toAdd.isEmpty() && !whole;
                // Read only: the cached list may be the one the rows hold.
                for (const transactionInfo& row : std::as_const(it.value().rows)) {
                    const QString address = addUpdateTransaction(row, &toAdd, &changes, &transferOut, &nfts, index);
                    if (!address.isEmpty() && !touched.contains(address))
                        touched.append(address);
                }
                // Every row of the list went to the rows to add, unchanged
                // and in order, or some other list added rows too.
                if (first && rows_.isEmpty() && toAdd.size() == it.value().rows.size())
                    whole = it.value().rows;
                else
                    whole.reset();
            }
            ++it;
        }
    }
    if (whole && toAdd.size() == whole->size())
        toAdd = *std::move(whole);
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
    for (auto it = perAddress.cbegin(); it != perAddress.cend(); ++it) {
        const QPair<int, QString> key = qMakePair(static_cast<int>(type), it.key());
        // A refresh that brought the rows already cached keeps the cached
        // list: the listed rows share it, and taking the reply's equal copy
        // would hold an unchanged history twice, once for the list and once
        // for the cache.
        const auto held = cache_.find(key);
        if (held != cache_.end() && held->rows == it.value()) {
            held->stored = stored;
            continue;
        }
        cache_.insert(key, cachedRowsS{stored, it.value()});
    }
}

// ---------------------------------------------------------------------------
// A history reply
// ---------------------------------------------------------------------------

void TSTransactions::onTransactionsFilled(TSInfo::ErrorCodeE err, TSInfo::walletTypeWithAddressS walletType,
                                          QStringList addresses, QList<transactionDataS> filledTransactions,
                                          QString sourceInfo, bool recordsLeftOut)
{
    // An answer to a request of another device, or of someone else, is not
    // this model's to merge.
    if (!takeAwaited(AK_History, walletType, addresses))
        return;
    const TSInfo::WalletTypeE type = rowTypeOf(walletType);
    const QStringList ids = savedTxIDsOfType(type);
    // The saved ids the reply lists: the others are listed from their saved
    // records. A set, since a long annotated history names thousands.
    QSet<QString> replied;
    updateSourceInfo(type, sourceInfo, err, recordsLeftOut);

    QStringList addrs;
    for (const QString& address : addresses) {
        const QString unified = unifiedCase(type, address);
        if (!addrs.contains(unified))
            addrs.append(unified);
    }

    // The rows of the tracked wallets go to the batch, in the reply's order;
    // every row is also cached under the own address it was read for (the
    // rows of other wallets only there). A tracked wallet's cached rows are
    // taken from the batch at the end rather than copied as they come, so
    // that a reply of one wallet gives the cache and the list one shared
    // list of rows. `stretches` notes whose rows each stretch of the batch
    // holds (address, end); once a speed-up chain has ended, the two are
    // kept apart as the rows come.
    QList<transactionInfo> batch;
    // The saved transactions the reply does not list are few: room is made
    // for those that are left once the reply is read.
    batch.reserve(filledTransactions.size());
    QList<QPair<QString, qsizetype>> stretches;
    bool cacheApart = false;
    QStringList handled;
    QStringList statusCheck;
    QHash<QString, QList<transactionInfo>> perAddress;
    QHash<QString, qint64> latestActivity;
    // The entry of the address last read, found once per run of its rows.
    auto latest = latestActivity.end();
    QString latestAddress;
    // Whether rows read for an own address are listed, asked once per run
    // of rows of one address.
    std::optional<QString> lastAddress;
    bool lastTracked = false;
    const auto tracked = [&](const QString& ownAddress) {
        if (!lastAddress || *lastAddress != ownAddress) {
            lastTracked = listContainsAddress(trackedWallets_, type, ownAddress);
            lastAddress = ownAddress;
        }
        return lastTracked;
    };
    // Per own address, the rows the cache holds for it and how many rows
    // were read for it so far. A row equal to the cached one at its place
    // (a refresh that brought nothing new) is taken from the cache and
    // shares its texts: the reply's own copies go at once, instead of
    // living on as a second history until the merge ends, and the cache's
    // comparison with the reply finds the same texts.
    struct placeS {
        QString address;
        QList<transactionInfo> cached;
        qsizetype count = 0;
    };
    QHash<QString, placeS> places;
    placeS* lastPlace = nullptr;
    const auto placeOf = [&](const QString& ownAddress) -> placeS& {
        if (lastPlace != nullptr && lastPlace->address == ownAddress)
            return *lastPlace;
        auto it = places.find(ownAddress);
        if (it == places.end()) {
            placeS place{ownAddress, {}, 0};
            {
                QMutexLocker cacheLock(&cacheMutex_);
                const auto held = cache_.constFind(qMakePair(static_cast<int>(type), ownAddress));
                if (held != cache_.cend())
                    place.cached = held->rows;
            }
            it = places.insert(ownAddress, place);
        }
        lastPlace = &it.value();
        return *lastPlace;
    };
    // While the listed rows read so far are, from the first, the rows the
    // cache holds for one address, they are only counted (`deferred`): a
    // refresh that brought nothing new then takes the cached list itself
    // and writes no list of its own.
    bool deferring = true;
    QString deferredAddress;
    QList<transactionInfo> deferredRows;
    qsizetype deferred = 0;
    const auto takeDeferred = [&]() {
        deferring = false;
        if (deferred == 0)
            return;
        for (qsizetype r = 0; r < deferred; ++r)
            batch.append(std::as_const(deferredRows).at(r));
        stretches.append({deferredAddress, batch.size()});
        deferred = 0;
    };
    // One row or a list of them, read for `ownAddress`.
    const auto keep = [&](const QString& ownAddress, bool listed, auto&& rows) {
        placeS& place = placeOf(ownAddress);
        if constexpr (std::is_same_v<std::decay_t<decltype(rows)>, transactionInfo>) {
            const bool asCached =
                place.count < place.cached.size() && std::as_const(place.cached).at(place.count) == rows;
            if (asCached && deferring && listed && !cacheApart && (deferred == 0 || deferredAddress == ownAddress)) {
                if (deferred == 0) {
                    deferredAddress = ownAddress;
                    deferredRows = place.cached;
                }
                ++deferred;
                ++place.count;
                return;
            }
            if (asCached)
                rows = std::as_const(place.cached).at(place.count);
            ++place.count;
        } else {
            place.count += rows.size();
        }
        if (listed)
            takeDeferred();
        if (!listed) {
            perAddress[ownAddress].append(std::move(rows));
            return;
        }
        if (cacheApart)
            perAddress[ownAddress].append(rows);
        batch.append(std::move(rows));
        if (cacheApart)
            return;
        if (stretches.isEmpty() || stretches.last().first != ownAddress)
            stretches.append({ownAddress, batch.size()});
        else
            stretches.last().second = batch.size();
    };
    const auto cacheBatch = [&]() {
        if (deferred != 0 && deferred == deferredRows.size()) {
            batch = deferredRows;
            stretches.append({deferredAddress, batch.size()});
            deferred = 0;
        }
        takeDeferred();
        if (stretches.size() == 1) {
            perAddress.insert(stretches.first().first, batch);
        } else {
            qsizetype begin = 0;
            for (const auto& [ownAddress, end] : std::as_const(stretches)) {
                QList<transactionInfo>& cached = perAddress[ownAddress];
                for (qsizetype r = begin; r < end; ++r)
                    cached.append(batch.at(r));
                begin = end;
            }
        }
        stretches.clear();
    };
    const bool merges = err == TSInfo::EC_NO_ERROR || err == TSInfo::EC_PREVIOUS_COMMAND_NOT_COMPLETED;

    if (merges && filledTransactions.isEmpty() && (static_cast<quint32>(type) & kCustomTokenBit) != 0) {
        // A token without history: only its balances may have moved.
        refreshSingleWalletBalance(type, addrs, FBT_Balance, false);
        return;
    }

    // The saved ids by their hash: most rows of a long history have no saved
    // record, and are told so without a look into the records under their
    // lock (the records only lose entries while the reply is read).
    QSet<size_t> savedKeys;
    if (merges) {
        QMutexLocker savedLock(&savedMutex_);
        savedKeys.reserve(savedTransactions_.size());
        for (auto it = savedTransactions_.cbegin(); it != savedTransactions_.cend(); ++it)
            savedKeys.insert(rowIndexS::keyOf(it.key()));
    }

    if (merges) {
        const bool eos = baseOf(type) == TSInfo::BT_eos;
        for (const transactionDataS& record : std::as_const(filledTransactions)) {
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

            if (row.isSpeedup() && row.status == TSInfo::TS_Finished) {
                // A speed-up chain ended: its last transaction made it.
                const QStringList chain = row.hashes();
                removeReplacement(chain.first());
                replacements_.removeAll(chain);
                QStringList replaced = chain;
                replaced.removeOne(row.hash);
                removeSavedTransactions(replaced);
                handled.append(replaced);
                row.setHashes({});
                if (!cacheApart) {
                    cacheBatch();
                    cacheApart = true;
                }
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

            if (savedKeys.contains(rowIndexS::keyOf(row.hash))) {
                QMutexLocker savedLock(&savedMutex_);
                const auto saved = savedTransactions_.constFind(row.hash);
                if (saved != savedTransactions_.cend()) {
                    row.setDescription(saved.value().description);
                    row.setTag(saved.value().tag);
                    if (!ids.isEmpty())
                        replied.insert(row.hash);
                    if (row.direction == TSInfo::TD_Sent && row.status == TSInfo::TS_Pending
                        && !statusCheck.contains(row.hash))
                        statusCheck.append(row.hash);
                }
            }

            if (latest == latestActivity.end() || latestAddress != row.ownAddress) {
                latestAddress = row.ownAddress;
                latest = latestActivity.find(row.ownAddress);
            }
            if (latest == latestActivity.end()) {
                if (record.time != 0)
                    latest = latestActivity.insert(row.ownAddress, record.time);
            } else if (record.time > latest.value()) {
                latest.value() = record.time;
            }

            const quint64 second =
                record.outputs.size() >= 2 ? static_cast<quint64>(record.outputs[1].amount.lower().lower()) : 0;
            const QString ownAddress = row.ownAddress;
            const bool listed = tracked(ownAddress);
            // A row shown once (most of a long reply) is moved on as it is;
            // the others are made by createAllTransactions.
            if (shownOnce(row))
                keep(ownAddress, listed, std::move(row));
            else
                keep(ownAddress, listed, createAllTransactions(row, nullptr, second));
        }
    }

    {
        // Sent transactions the service does not list (yet) stay listed from
        // their saved records while their wallets are shown.
        QMutexLocker savedLock(&savedMutex_);
        if (ids.size() > replied.size())
            batch.reserve(batch.size() + deferred + ids.size() - replied.size());
        for (const QString& id : ids) {
            if (replied.contains(id))
                continue;
            const auto saved = savedTransactions_.constFind(id);
            if (saved == savedTransactions_.cend())
                continue;
            const transactionInfo row = transactionFromSaved(saved.value(), id, addrs);
            if (!tracked(row.ownAddress))
                continue;
            if (saved.value().status != TSInfo::TS_Finished && row.status == TSInfo::TS_Pending)
                statusCheck.append(id);
            keep(row.ownAddress, true, createAllTransactions(row, &saved.value(), 0));
        }
    }
    if (!cacheApart)
        cacheBatch();

    addToTxStatusCheck(type, statusCheck, kPendingCheckDelayMs);
    updateCachedTransactions(type, perAddress);

    QStringList touched;
    QStringList transferOut;
    QStringList nfts;
    {
        QMutexLocker lock(&rowsMutex_);
        QHash<TSTransactionsRoles, QList<int>> changes;
        rowIndexS index = rowIndexById(batch.size());
        // The batch is read, not written, while it is merged: it may be the
        // cache's list. A new row is named in the index by its place in the
        // batch. When every row is new (a first reply), the batch itself
        // becomes the rows; otherwise the new ones are gathered.
        QList<qsizetype> fresh;
        for (qsizetype r = 0; r < batch.size(); ++r) {
            QString address;
            const transactionInfo& row = batch.at(r);
            if (mergeListedTransaction(row, {batch.constData(), static_cast<size_t>(r)}, &changes, &transferOut,
                                       &nfts, index, &address)) {
                if (!address.isEmpty() && !touched.contains(address))
                    touched.append(address);
                continue;
            }
            noteNewTransaction(row, static_cast<int>(r), &nfts, index);
            fresh.append(r);
        }
        if (fresh.size() != batch.size()) {
            QList<transactionInfo> rows;
            rows.reserve(fresh.size());
            if (batch.isDetached()) {
                for (const qsizetype r : std::as_const(fresh))
                    rows.append(std::move(batch[r]));
            } else {
                for (const qsizetype r : std::as_const(fresh))
                    rows.append(batch.at(r));
            }
            batch = std::move(rows);
        }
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

size_t TSTransactions::rowIndexS::keyOf(const QString& id)
{
    return qHash(id, QHashSeed::globalSeed());
}

int TSTransactions::rowIndexS::first(const QString& id) const
{
    const auto named = ids.constFind(keyOf(id));
    return named != ids.cend() ? named->first : -1;
}

void TSTransactions::rowIndexS::add(const QString& id, int entry)
{
    if (entry >= next.size())
        next.resize(entry + 1);
    next[entry] = -1;
    entriesS& named = ids[keyOf(id)];
    if (named.first < 0)
        named.first = entry;
    else
        next[named.last] = entry;
    named.last = entry;
}

TSTransactions::rowIndexS TSTransactions::rowIndexById(qsizetype more) const
{
    QMutexLocker lock(&rowsMutex_);
    rowIndexS index;
    index.listed = static_cast<int>(rows_.size());
    index.ids.reserve(rows_.size() + more);
    index.next.reserve(rows_.size() + more);
    for (int r = 0; r < rows_.size(); ++r)
        index.add(rows_.at(r).hash, r);
    return index;
}

QString TSTransactions::addUpdateTransaction(const transactionInfo& row, QList<transactionInfo>* toAdd,
                                             QHash<TSTransactionsRoles, QList<int>>* changes,
                                             QStringList* transferOutAddresses, QStringList* nftAddresses,
                                             rowIndexS& index)
{
    QString address;
    if (mergeListedTransaction(row, {toAdd->constData(), static_cast<size_t>(toAdd->size())}, changes,
                               transferOutAddresses, nftAddresses, index, &address))
        return address;
    noteNewTransaction(row, static_cast<int>(toAdd->size()), nftAddresses, index);
    toAdd->append(row);
    return {};
}

void TSTransactions::noteNewTransaction(const transactionInfo& row, int place, QStringList* nftAddresses,
                                        rowIndexS& index) const
{
    index.add(row.hash, index.listed + place);
    if (movesNft(row, true) && !nftAddresses->contains(row.ownAddress))
        nftAddresses->append(row.ownAddress);
}

bool TSTransactions::mergeListedTransaction(const transactionInfo& row, std::span<const transactionInfo> toAdd,
                                            QHash<TSTransactionsRoles, QList<int>>* changes,
                                            QStringList* transferOutAddresses, QStringList* nftAddresses,
                                            const rowIndexS& index, QString* address)
{
    QMutexLocker lock(&rowsMutex_);
    const int first = index.first(row.hash);
    for (int e = first; e >= 0; e = index.next.at(e))
        if (e >= index.listed && sameTransaction(toAdd[static_cast<size_t>(e - index.listed)], row))
            return true;  // already to be added
    if (!row.hash.isEmpty() && !replacements_.isEmpty()) {
        const QStringList chain = replacementsOf(row.hash);
        if (!chain.isEmpty() && chain.last().compare(row.hash, Qt::CaseInsensitive) != 0)
            return true;  // replaced by a later transaction of its chain
    }

    bool matched = false;
    for (int r = first; r >= 0 && r < index.listed; r = index.next.at(r)) {
        if (r >= rows_.size() || !sameTransaction(rows_.at(r), row))
            continue;
        matched = true;
        // Read first: the rows may share their memory with the cache, and
        // are written (the list copied) only for a change.
        const transactionInfo& seen = rows_.at(r);
        const bool statusChanged = seen.status != row.status;
        if (!statusChanged && seen.confirmations == row.confirmations && seen.type == row.type
            && seen.exchangeStatus == row.exchangeStatus && seen.canSpeedup == row.canSpeedup
            && seen.description() == row.description() && seen.tag() == row.tag() && seen.fee == row.fee)
            continue;
        transactionInfo& listed = rows_[r];
        const auto note = [changes, r](TSTransactionsRoles role) { (*changes)[role].append(r); };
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
        if (listed.description() != row.description()) {
            listed.setDescription(row.description());
            note(DescriptionRole);
        }
        if (listed.tag() != row.tag()) {
            listed.setTag(row.tag());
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
            && (row.chain().delegation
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
    // A long reply's rows are large: taken over (shared with the cache, if
    // it holds them too) or moved, copied only out of a shared list.
    if (rows_.isEmpty()) {
        rows_ = std::move(rows);
    } else if (rows.isDetached()) {
        rows_.reserve(rows_.size() + rows.size());
        for (transactionInfo& row : rows)
            rows_.append(std::move(row));
    } else {
        rows_.append(std::as_const(rows));
    }
    rows.clear();
    endInsertRows();

    QStringList result;
    if (!collectAddresses || wallets_ == nullptr)
        return result;
    QSet<QString> seen;
    // A long reply's rows share a handful of own addresses: the wallets are
    // asked once for each, not once for each row.
    QSet<QPair<int, QString>> asked;
    for (qsizetype r = first; r < rows_.size(); ++r) {
        const transactionInfo& row = rows_.at(r);
        const QPair<int, QString> wallet{row.walletType, row.ownAddress};
        if (asked.contains(wallet))
            continue;
        asked.insert(wallet);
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
        // Read before the id changes: a row's lone id is its list.
        const QStringList entryHashes = entry.hashes();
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
        if (entryHashes != row.hashes()) {
            if (entry.isSpeedup() != row.isSpeedup())
                roles << IsSpeedupRole;
            roles << AllHashesRole;
        }
        entry.setHashes(row.hashes());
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

void TSTransactions::updateSourceInfo(TSInfo::WalletTypeE type, const QString& source, TSInfo::ErrorCodeE err,
                                      bool recordsLeftOut)
{
    const QString key = QString::number(static_cast<quint32>(type));
    const historySourceS told{source, err, recordsLeftOut};
    const auto found = historySources_.constFind(key);
    if (found != historySources_.cend() && found.value() == told)
        return;
    historySources_.insert(key, told);
    emit sourceInfoChanged();
}

QVariantMap TSTransactions::sourceInfo() const
{
    QVariantMap lines;
    for (auto it = historySources_.cbegin(); it != historySources_.cend(); ++it)
        lines.insert(it.key(), TSLib::historySourceText(it->source, it->err, it->recordsLeftOut));
    return lines;
}

void TSTransactions::retranslate()
{
    if (!historySources_.isEmpty())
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
