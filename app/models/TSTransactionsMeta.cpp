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
        const int index = exchangeRecordOf(meta);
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
    for (int r = 0; r < rows_.size(); ++r)
        for (const int role : applyExchangeInfo(rows_[r], indexes))
            changes[static_cast<TSTransactionsRoles>(role)].append(r);
    updateTransactionChanges(changes);
}

int TSTransactions::exchangeRecordOf(const TSInfo::metaTransactionS& meta)
{
    // The exchange records are read from meta transactions where they are
    // kept; until then none is added.
    Q_UNUSED(meta)
    return -1;
}
