// The exchange records the maker's node service keeps for the wallets'
// addresses, asked for with every history update, and their attachment to
// the rows that paid or received an exchange.

#include <QMutexLocker>

#include <optional>

#include "app/core/TSLib.h"
#include "app/models/TSTransactions.h"

void TSTransactions::onMetaTransactionsFilled(TSInfo::ErrorCodeE err, TSInfo::walletTypeWithAddressS walletType,
                                              QStringList address, QList<TSInfo::metaTransactionS> filledTransactions)
{
    if (!takeAwaited(AK_Meta, walletType, address))
        return;
    if (err != TSInfo::EC_NO_ERROR)
        return;
    QMutexLocker exchangeLock(&exchangeMutex_);
    QList<int> indexes;
    for (const TSInfo::metaTransactionS& meta : std::as_const(filledTransactions)) {
        if (meta.kind != 0)
            continue;
        const int index = addExchangeMetaTransactions(meta);
        if (index != -1)
            indexes.append(index);
    }
    if (!indexes.isEmpty())
        applyMetaTransactions(false, indexes);
}

void TSTransactions::applyMetaTransactions(bool locked, const QList<int>& indexes)
{
    // The model lock is recursive: a caller holding it passes `locked` and
    // is not held up here either way.
    std::optional<QMutexLocker<QRecursiveMutex>> lock;
    if (!locked)
        lock.emplace(&rowsMutex_);
    QHash<TSTransactionsRoles, QList<int>> changes;
    for (int r = 0; r < rows_.size(); ++r) {
        // Read first: the rows may share their memory with the cache, and
        // a row is written (the list copied) only when it changes.
        const transactionInfo& seen = rows_.at(r);
        const exchangeLinkS link = exchangeLinkOf(seen, indexes);
        if (link.type != seen.type || link.exchangeIndex != seen.exchangeIndex
            || link.exchangeStatus != seen.exchangeStatus) {
            transactionInfo& row = rows_[r];
            row.type = link.type;
            row.exchangeIndex = link.exchangeIndex;
            row.exchangeStatus = link.exchangeStatus;
        }
        for (const int role : link.roles)
            changes[static_cast<TSTransactionsRoles>(role)].append(r);
    }
    updateTransactionChanges(changes);
}
