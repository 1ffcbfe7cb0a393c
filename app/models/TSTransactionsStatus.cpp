// Pending transactions followed until the chain's services call them final:
// the check entries that fall due on the status tick, the ids watched per
// wallet type, the status requests the model awaits, the replies turned into
// the statuses of rows and saved records (with a grace time for a
// transaction the service does not know yet), what a final status sets off,
// and the grading of the rows when the confirmation threshold changes. On the
// interface thread, like the rows.

#include "app/models/TSTransactions.h"

#include <QMutexLocker>

#include <algorithm>

#include "app/core/LegacyNftContracts.h"
#include "app/core/TSLib.h"
#include "app/models/FoundationTypes.h"
#include "app/models/TSCurrencies.h"
#include "app/models/TSWallets.h"
#include "shared/tools/TSTools.h"

namespace {

TSInfo::BaseTypeE baseOf(TSInfo::WalletTypeE type)
{
    return static_cast<TSInfo::BaseTypeE>(TSTools::BaseType(FoundationType(type)));
}

TSInfo::WalletTypeE parentOf(TSInfo::WalletTypeE type)
{
    return static_cast<TSInfo::WalletTypeE>(TSTools::ParentType(FoundationType(type)));
}

bool isFinal(TSInfo::TransactionStatusE status)
{
    return status == TSInfo::TS_Finished || status == TSInfo::TS_Rejected;
}

void appendOnce(QStringList& list, const QString& address)
{
    if (!list.contains(address))
        list.append(address);
}

}  // namespace

QString TSTransactions::statusKey(TSInfo::WalletTypeE walletType, const QString& id)
{
    return baseOf(walletType) == TSInfo::BT_solana ? id : id.toUpper();
}

QStringList TSTransactions::statusKeys(TSInfo::WalletTypeE walletType, const QStringList& ids)
{
    QStringList keys;
    keys.reserve(ids.size());
    for (const QString& id : ids)
        if (!id.isEmpty())
            keys.append(statusKey(walletType, id));
    keys.sort();
    keys.removeDuplicates();
    return keys;
}

void TSTransactions::addToTxStatusCheck(TSInfo::WalletTypeE walletType, const QStringList& ids, unsigned delay)
{
    if (ids.isEmpty())
        return;
    QMutexLocker lock(&savedMutex_);
    const QDateTime queued = now();
    statusChecks_.append({walletType, ids, queued.addMSecs(delay), queued});
}

void TSTransactions::onTxStatusAutoUpdatesTimeout()
{
    const QDateTime current = now();
    QMutexLocker lock(&savedMutex_);
    for (auto entry = statusChecks_.begin(); entry != statusChecks_.end();) {
        if (entry->due > current && entry->queued <= current) {
            ++entry;
            continue;
        }
        QStringList& watched = watchedIds_[entry->walletType];
        for (const QString& id : std::as_const(entry->ids)) {
            if (id.isEmpty())
                continue;
            const QString key = statusKey(entry->walletType, id);
            const bool known = std::any_of(watched.cbegin(), watched.cend(), [&](const QString& w) {
                return statusKey(entry->walletType, w) == key;
            });
            if (!known)
                watched.append(id);
        }
        // The gateway asks once per call and its reply names only the wallet
        // type and ids: a request equal to one still awaited would only get
        // an answer that cannot be told from the first.
        const QStringList keys = statusKeys(entry->walletType, watched);
        const bool awaited = std::any_of(awaitedStatus_.cbegin(), awaitedStatus_.cend(), [&](const auto& request) {
            return request.walletType == entry->walletType && request.ids == keys;
        });
        if (!awaited && lib_ != nullptr && !keys.isEmpty()) {
            awaitedStatus_.append({entry->walletType, keys});
            lib_->TransactionStatus(entry->walletType, watched);
            updateOutstandingRequests(1);
        }
        entry = statusChecks_.erase(entry);
    }
}

bool TSTransactions::takeAwaitedStatus(TSInfo::WalletTypeE walletType, const QStringList& replyKeys)
{
    // The request with exactly these ids first; a reply with fewer ids (a
    // failure carries none) answers the oldest request that holds them all.
    auto match = std::find_if(awaitedStatus_.begin(), awaitedStatus_.end(), [&](const awaitedStatusS& request) {
        return request.walletType == walletType && request.ids == replyKeys;
    });
    if (match == awaitedStatus_.end())
        match = std::find_if(awaitedStatus_.begin(), awaitedStatus_.end(), [&](const awaitedStatusS& request) {
            return request.walletType == walletType
                   && std::all_of(replyKeys.cbegin(), replyKeys.cend(),
                                  [&](const QString& key) { return request.ids.contains(key); });
        });
    if (match == awaitedStatus_.end())
        return false;
    awaitedStatus_.erase(match);
    return true;
}

void TSTransactions::onTransactionStatusFilled(TSInfo::ErrorCodeE err, TSInfo::WalletTypeE walletType,
                                               QHash<QString, TSInfo::TransactionStatusE> stats)
{
    // The reply's statuses under the ids as the rows and saved records hold
    // them.
    QHash<QString, TSInfo::TransactionStatusE> byKey;
    for (auto it = stats.constBegin(); it != stats.constEnd(); ++it)
        byKey.insert(statusKey(walletType, it.key()), it.value());
    {
        QMutexLocker savedLock(&savedMutex_);
        // A reply the model does not await (asked for a device no longer in
        // use, or never asked) says nothing about the rows shown now.
        if (!takeAwaitedStatus(walletType, statusKeys(walletType, byKey.keys())))
            return;
    }
    if (err != TSInfo::EC_NO_ERROR) {
        // The ids stay watched and are asked again with the next entry due.
        updateOutstandingRequests(-1);
        return;
    }

    QHash<TSInfo::WalletTypeE, QStringList> balanceLists;
    QHash<TSInfo::WalletTypeE, QStringList> tokenLists;
    QHash<TSInfo::WalletTypeE, QStringList> nftLists;
    QStringList movedBySend;
    bool finalSeen = false;
    {
        QMutexLocker rowsLock(&rowsMutex_);
        QMutexLocker savedLock(&savedMutex_);
        QStringList watched = watchedIds_.value(walletType);
        for (auto it = byKey.constBegin(); it != byKey.constEnd(); ++it)
            for (const QString& address : balancesAfterSend_.take(it.key()))
                appendOnce(movedBySend, address);

        for (auto saved = savedTransactions_.begin(); saved != savedTransactions_.end(); ++saved) {
            const auto found = byKey.constFind(statusKey(walletType, saved.key()));
            if (found != byKey.constEnd())
                saved->status = timedStatus(found.value(), saved->time);
        }

        QList<int> statusRows;
        QList<int> speedupRows;
        for (int r = 0; r < rows_.size(); ++r) {
            transactionInfo& row = rows_[r];
            const QString key = statusKey(walletType, row.hash);
            const auto found = byKey.constFind(key);
            // Only what the reply says about this very id moves its status.
            if (found == byKey.constEnd())
                continue;
            TSInfo::TransactionStatusE status = timedStatus(found.value(), row.time);
            if (isFinal(status)) {
                watched.removeIf([&](const QString& id) { return statusKey(walletType, id) == key; });
                const auto saved = savedTransactions_.constFind(key);
                if (saved != savedTransactions_.constEnd())
                    writeTransaction(saved.key(), saved.value());
                const bool rejected = status == TSInfo::TS_Rejected;
                // In the chain, but counted as confirmed only from the
                // threshold on where the chain's services count them.
                if (!rejected)
                    status = txConfirmationsStatus(row);
                finalSeen = true;

                if (wallets_ != nullptr) {
                    const TSInfo::WalletTypeE parent = parentOf(walletType);
                    const TSInfo::BaseTypeE base = baseOf(walletType);
                    for (const QString& address : {row.from, row.to}) {
                        if (wallets_->findAddress(walletType, address) < 0
                            || balanceLists.value(walletType).contains(address))
                            continue;
                        balanceLists[walletType].append(address);
                        if (parent != walletType)
                            appendOnce(balanceLists[parent], address);
                        const bool evm = base == TSInfo::BT_ethereum || base == TSInfo::BT_ethereumCustom;
                        const bool nftMoved =
                            (base == TSInfo::BT_cardano && !row.chain().tokenAddress.isEmpty())
                            || (evm && row.type == TSInfo::TT_TransferFunction
                                && (row.function == TSInfo::ETHC_TransferFrom
                                    || row.function == TSInfo::ETHC_SafeTransferFrom
                                    || isLegacyNftContract(row.chain().contract)));
                        if (!rejected && row.from.toLower() != row.to.toLower() && nftMoved)
                            appendOnce(nftLists[walletType], address);
                        if (row.type == TSInfo::TT_Approve || row.type == TSInfo::TT_TransferOut)
                            appendOnce(tokenLists[walletType], address);
                        if (row.type == TSInfo::TT_TransferOut && currencies_ != nullptr) {
                            const TSInfo::WalletTypeE out = currencies_->transferOutCurrency(walletType);
                            if (out != static_cast<TSInfo::WalletTypeE>(-1) && wallets_->findAddress(out, row.to) >= 0
                                && !balanceLists.value(out).contains(row.to)) {
                                balanceLists[out].append(row.to);
                                if (parent != walletType)
                                    appendOnce(balanceLists[parent], row.to);
                            }
                        }
                    }
                }
            }
            if (row.status == status)
                continue;
            row.status = status;
            if (status != TSInfo::TS_Pending) {
                if (status == TSInfo::TS_Rejected && row.canSpeedup) {
                    row.canSpeedup = false;
                    speedupRows.append(r);
                } else if (baseOf(row.walletType) == TSInfo::BT_cardano
                           && (row.chain().delegation
                               & (TSInfo::DT_Register | TSInfo::DT_Unregister | TSInfo::DT_Delegate
                                  | TSInfo::DT_DelegateRep))
                                  != 0
                           && wallets_ != nullptr) {
                    // The delegation is no longer under way.
                    wallets_->setWalletBusyStaking(walletType, row.from, false);
                }
            }
            statusRows.append(r);
        }
        if (watched.isEmpty())
            watchedIds_.remove(walletType);
        else
            watchedIds_.insert(walletType, watched);
        savedLock.unlock();
        emitChanges(statusRows, {StatusRole});
        emitChanges(speedupRows, {CanSpeedupRole});
    }

    if (finalSeen)
        refreshAfterFinalStatus();
    refreshBalancesAfterSend(walletType, movedBySend);
    if (wallets_ != nullptr) {
        for (auto it = balanceLists.constBegin(); it != balanceLists.constEnd(); ++it)
            refreshSingleWalletBalance(it.key(), it.value(), FBT_Balance, false);
        for (auto it = tokenLists.constBegin(); it != tokenLists.constEnd(); ++it)
            refreshSingleWalletBalance(it.key(), it.value(), FBT_TokenBalance, false);
        // The NFT model keeps asking until the holdings show the change.
        for (auto it = nftLists.constBegin(); it != nftLists.constEnd(); ++it)
            refreshSingleWalletBalance(it.key(), it.value(), FBT_Nfts, true);
    }
    updateOutstandingRequests(-1);
}

void TSTransactions::refreshBalancesAfterSend(TSInfo::WalletTypeE walletType, const QStringList& addresses) const
{
    refreshSingleWalletBalance(walletType, addresses, FBT_Balance, false);
    // A token's fee is paid in its network's coin.
    const TSInfo::WalletTypeE parent = parentOf(walletType);
    if (parent != walletType)
        refreshSingleWalletBalance(parent, addresses, FBT_Balance, false);
}

void TSTransactions::resetStatusTracking()
{
    int forgotten = 0;
    {
        QMutexLocker lock(&savedMutex_);
        watchedIds_.clear();
        balancesAfterSend_.clear();
        forgotten = static_cast<int>(awaitedStatus_.size());
        awaitedStatus_.clear();
    }
    if (forgotten != 0)
        updateOutstandingRequests(-forgotten);
}

void TSTransactions::regradeConfirmations(quint64 confirmationsForConfirmed)
{
    QMutexLocker lock(&rowsMutex_);
    QList<int> changed;
    for (int r = 0; r < rows_.size(); ++r) {
        transactionInfo& row = rows_[r];
        const bool confirmed = row.confirmations >= confirmationsForConfirmed;
        if (row.status == TSInfo::TS_Finished && !confirmed)
            row.status = TSInfo::TS_Pending;
        else if (row.status == TSInfo::TS_Pending && confirmed)
            row.status = TSInfo::TS_Finished;
        else
            continue;
        changed.append(r);
    }
    emitChanges(changed, {StatusRole});
}

void TSTransactions::refreshAfterFinalStatus()
{
    // The refresh of the followed wallets' histories, which falls back to
    // every balance when no wallet is followed.
    updateTransactionList();
}
