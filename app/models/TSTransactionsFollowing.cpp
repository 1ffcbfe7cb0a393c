// The history follows what the user looks at: the wallet model QML chose
// (wallets added, removed, reset or found on chain), the periodic and manual
// refresh, the device (its saved transactions loaded, the previous device's
// state dropped), the fiat currency, the settings that govern history and
// status, and the custom tokens the user adds or removes.

#include <QMutexLocker>

#include <algorithm>
#include <map>

#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/models/TSCurrencies.h"
#include "app/models/TSTransactions.h"
#include "app/models/TSWallets.h"

namespace {

// Device id that stands for no device: onCurrentDeviceChanged then only clears its state and stops
// listening for history, and followCurrentDevice does nothing.
constexpr uchar kNoDevice = 255;
// The history refresh never runs more often than once a minute.
constexpr int kMinUpdateIntervalSecs = 60;
constexpr quint32 kCustomTokenBit = 0x20000000u;
// The low twelve bits of a custom token's type, cleared in onCustomCurrencyAdded before the type
// is compared with the references the exchange records keep.
constexpr quint32 kTokenIndexBits = 0xFFFu;

const QString kConfirmationsKey = QStringLiteral("programSettings.confirmationsForConfirmed");
const QString kIntervalKey = QStringLiteral("programSettings.transactionsUpdateInterval");
const QString kRejectedTimeKey = QStringLiteral("programSettings.blockChainRejectedTime");

// The side of a row that belongs to the wallet it is shown for.
QString sideAddress(const TSTransactions::transactionInfo& row)
{
    // A sent or network row belongs to its sender, a row of any other direction to its receiver.
    // The result is in unified case (lower case on EVM chains), so it compares directly with an
    // address that went through unifiedCase.
    const bool fromSide = row.direction == TSInfo::TD_Sent || row.direction == TSInfo::TD_Network;
    return TSTransactions::unifiedCase(row.walletType, fromSide ? row.from : row.to);
}

}  // namespace

int TSTransactions::updateIntervalMs(const QVariant& seconds)
{
    // A value that is no number gives the minimum, and so does one below it: 30 and "abc" both
    // become 60000 ms, while 300 becomes 300000 ms.
    bool ok = false;
    const int value = seconds.toInt(&ok);
    return (ok ? std::max(value, kMinUpdateIntervalSecs) : kMinUpdateIntervalSecs) * 1000;
}

// ---------------------------------------------------------------------------
// The followed wallet model
// ---------------------------------------------------------------------------

void TSTransactions::selectWallets(QAbstractItemModel* model, bool forceUpdate)
{
    // Choosing the model already followed costs nothing. With forceUpdate the same model goes
    // through the whole path again: connections renewed, rows cleared, requests made.
    if (!forceUpdate && model == followed_.data())
        return;
    // The old connections go first. Otherwise a forced choice of the same model would leave two of
    // each, and every slot would run twice per signal.
    for (const QMetaObject::Connection& connection : std::as_const(followedConnections_))
        disconnect(connection);
    followedConnections_.clear();
    followed_ = model;
    if (model == nullptr)
        return;
    // The removal slot has to run while the signal is being emitted: it reads the type and
    // addresses of the leaving wallets from the model, which still holds them only until the
    // emission ends.
    followedConnections_ = {
        connect(model, &QAbstractItemModel::rowsInserted, this, &TSTransactions::onWalletsInserted,
                Qt::DirectConnection),
        connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, &TSTransactions::onWalletsAboutToBeRemoved,
                Qt::DirectConnection),
        connect(model, &QAbstractItemModel::modelReset, this, &TSTransactions::onWalletsReset),
        connect(model, &QAbstractItemModel::dataChanged, this, &TSTransactions::onWalletBalanceChanged),
    };
    // For an empty model the last row is -1 and the batch comes out empty. updateTransactions
    // still clears the rows and the tracked wallets, so nothing of the previous model stays
    // listed.
    QList<updaterItemS> batch = updaterItems(model, 0, model->rowCount() - 1);
    updateTransactions(batch, true);
}

void TSTransactions::onWalletsReset()
{
    QAbstractItemModel* model = followed_.data();
    if (model == nullptr || model->rowCount() == 0)
        return;
    QList<updaterItemS> batch = updaterItems(model, 0, model->rowCount() - 1);
    updateTransactions(batch, true);
}

void TSTransactions::onWalletsInserted(const QModelIndex& parent, int first, int last)
{
    // Wallets are top-level rows; an insertion below some row is not a wallet.
    if (parent.isValid())
        return;
    // sender() is null when the slot is called directly and not by a signal; the followed model
    // then stands in. If that is null too, updaterItems answers an empty list.
    auto* model = qobject_cast<QAbstractItemModel*>(sender());
    if (model == nullptr)
        model = followed_.data();
    QList<updaterItemS> batch = updaterItems(model, first, last);
    updateTransactions(batch, false);
}

void TSTransactions::onWalletBalanceChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                            const QList<int>& balanceRoles)
{
    QAbstractItemModel* model = followed_.data();
    // Other changes of wallet data ask for no history: the signal must name ExistsRole, and an
    // empty role list is passed over as well.
    if (model == nullptr || !balanceRoles.contains(TSWallets::ExistsRole))
        return;
    QList<updaterItemS> batch = updaterItems(model, topLeft.row(), bottomRight.row());
    updateTransactions(batch, false);
}

void TSTransactions::onWalletsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
        return;
    auto* model = qobject_cast<QAbstractItemModel*>(sender());
    if (model == nullptr)
        model = followed_.data();
    QList<updaterItemS> items = updaterItems(model, first, last);

    QMutexLocker lock(&rowsMutex_);
    for (updaterItemS& item : items) {
        // updateTransactions stored the tracked address in unified case, so this one is brought to
        // the same form before it is looked up.
        item.address = unifiedCase(item.walletType, item.address);
        trackedWallets_.removeOne(item);
    }
    QList<int> going;
    for (int r = 0; r < rows_.size(); ++r) {
        const transactionInfo& row = rows_.at(r);
        const QString side = sideAddress(row);
        // The type must match as well as the address: a token and its parent chain can share one
        // address, and removing one wallet must leave the other's rows.
        const bool goes = std::any_of(items.cbegin(), items.cend(), [&](const updaterItemS& item) {
            return item.walletType == row.walletType
                   && (item.address == side || item.balanceAddresses.contains(side));
        });
        if (goes)
            going.append(r);
    }
    // Runs of consecutive rows, removed from the last to the first.
    for (qsizetype end = going.size(); end > 0;) {
        // With going = 2, 3, 4, 7 the first pass removes row 7 alone, the second walks start back
        // to 0 and removes rows 2 to 4 in one step. Working from the end keeps the smaller row
        // numbers valid.
        qsizetype start = end - 1;
        while (start > 0 && going.at(start - 1) == going.at(start) - 1)
            --start;
        const int firstRow = going.at(start);
        const int lastRow = going.at(end - 1);
        beginRemoveRows(QModelIndex(), firstRow, lastRow);
        rows_.remove(firstRow, lastRow - firstRow + 1);
        endRemoveRows();
        end = start;
    }
}

void TSTransactions::updateTransactionList()
{
    // The listed rows stay while the services are asked again. With no model followed, or an empty
    // one, there are no wallets to ask history for, and the balances of all wallets are refreshed
    // instead.
    QAbstractItemModel* model = followed_.data();
    if (model != nullptr && model->rowCount() > 0) {
        QList<updaterItemS> batch = updaterItems(model, 0, model->rowCount() - 1);
        updateTransactions(batch, false);
        return;
    }
    if (wallets_ != nullptr)
        wallets_->updateAllBalances();
}

void TSTransactions::addressExists(TSInfo::WalletTypeE walletType, QString sourcePublicID)
{
    if (lib_ != nullptr)
        lib_->AddressExists(walletType, sourcePublicID, true, false);
}

// ---------------------------------------------------------------------------
// Device, fiat and settings
// ---------------------------------------------------------------------------

void TSTransactions::onCurrentDeviceChanged(uchar id)
{
    // Whatever device comes, nothing of the previous one stays: its rows,
    // the wallets followed, the cache, the requests it awaits and its saved
    // transactions.
    forgetAwaited();
    {
        // Each mutex is taken in a scope of its own, so none is held while the next is waited for.
        // The check for rows matters because an empty list would announce the range 0 to -1.
        QMutexLocker lock(&rowsMutex_);
        if (!rows_.isEmpty()) {
            beginRemoveRows(QModelIndex(), 0, static_cast<int>(rows_.size()) - 1);
            rows_.clear();
            endRemoveRows();
        }
        trackedWallets_.clear();
    }
    {
        QMutexLocker cacheLock(&cacheMutex_);
        cache_.clear();
    }
    {
        QMutexLocker savedLock(&savedMutex_);
        savedTransactions_.clear();
        statusHandOver_.clear();
    }

    // Emptying the handle lets the test below connect again for the next device. Going from one
    // device straight to another keeps the existing connection and adds no second one.
    if (id == kNoDevice) {
        disconnect(historyConnection_);
        historyConnection_ = {};
        return;
    }
    if (!historyConnection_ && lib_ != nullptr)
        historyConnection_ = connect(lib_, &TSLib::transactionsFilled, this, &TSTransactions::onTransactionsFilled);
    readReplacements();
    QMutexLocker savedLock(&savedMutex_);
    readTransactions(savedTransactions_);
}

void TSTransactions::onFiatChanged(TSInfo::FiatTypeE newType)
{
    Q_UNUSED(newType)
    QMutexLocker lock(&rowsMutex_);
    // Without rows there is no valid index to report. Otherwise only the fiat roles are announced,
    // since the amounts and fees themselves do not depend on the currency.
    if (rows_.isEmpty())
        return;
    emit dataChanged(index(0, 0), index(static_cast<int>(rows_.size()) - 1, 0),
                     {TotalFeeFiatRole, FeePriceFiatRole, AmountFiatRole});
}

void TSTransactions::onSettingChanged(QString key, QVariant value)
{
    // Setting keys are compared without regard to case. Starting the timer again begins a new
    // countdown with the new interval.
    if (key.compare(kIntervalKey, Qt::CaseInsensitive) == 0) {
        updateTimer_.start(updateIntervalMs(value));
    } else if (key.compare(kRejectedTimeKey, Qt::CaseInsensitive) == 0) {
        // One refresh now; the timer keeps its schedule.
        updateTransactionList();
    } else if (key.compare(kConfirmationsKey, Qt::CaseInsensitive) == 0) {
        // The rows are graded again by the status tracker.
    }
}

// ---------------------------------------------------------------------------
// Custom currencies
// ---------------------------------------------------------------------------

void TSTransactions::onCustomCurrencyRemoved(TSInfo::WalletTypeE walletType)
{
    // The added type is only a filler here: customCurrencyChange does not read it when removing,
    // just as it does not read the removed type when adding.
    customCurrencyChange(walletType, {static_cast<TSInfo::WalletTypeE>(-1), QString(), QString()}, true);
}

void TSTransactions::onCustomCurrencyAdded(TSInfo::walletTypeWithAddressS walletType)
{
    // The token's index is dropped, so 0x21000005 becomes 0x21000000 and the token is recognised
    // by base type, address and chain id whatever index it gets. WT_any_walletType is left as it
    // is.
    const quint32 type = static_cast<quint32>(walletType.type);
    if ((type & kCustomTokenBit) != 0 && walletType.type != TSInfo::WT_any_walletType)
        walletType.type = static_cast<TSInfo::WalletTypeE>(type & ~kTokenIndexBits);
    customCurrencyChange(static_cast<TSInfo::WalletTypeE>(-1), walletType, false);
}

void TSTransactions::customCurrencyChange(const TSInfo::WalletTypeE& removedType,
                                          const TSInfo::walletTypeWithAddressS& addedType, bool removed)
{
    {
        QMutexLocker lock(&rowsMutex_);
        // The exchange slots hold their lock on this same thread: it is
        // taken only when free.
        const bool exchangeHeld = exchangeMutex_.tryLock();
        QList<int> going;
        QHash<TSTransactionsRoles, QList<int>> changes;
        for (int r = 0; r < rows_.size(); ++r) {
            const transactionInfo& row = rows_.at(r);
            if (removed && row.walletType == removedType)
                going.append(r);
            // A row without an exchange record, or with an index outside the list, has no sides to
            // adjust; it may still be among the rows to remove.
            if (row.exchangeIndex < 0 || row.exchangeIndex >= exchangeRecords_.size())
                continue;
            exchangeTransactionS& record = exchangeRecords_[row.exchangeIndex];
            bool changed = false;
            const auto apply = [&](TSInfo::WalletTypeE& sideType, TSInfo::walletTypeWithAddressS& reference) {
                if (removed) {
                    if (sideType != removedType)
                        return;
                    // The reference stays: it is how the side finds its
                    // currency again when the token is added back.
                    sideType = static_cast<TSInfo::WalletTypeE>(-1);
                    changed = true;
                    return;
                }
                if (reference.type != addedType.type
                    || reference.address.compare(addedType.address, Qt::CaseInsensitive) != 0
                    || reference.chainId.compare(addedType.chainId, Qt::CaseInsensitive) != 0)
                    return;
                // The type is looked up anew because the token may have another index than before
                // its removal. A side that already has this type is not reported as changed.
                const TSInfo::WalletTypeE type =
                    currencies_ != nullptr ? currencies_->typeWithoutAddress(addedType) : addedType.type;
                if (sideType != type) {
                    sideType = type;
                    changed = true;
                }
            };
            apply(record.fromType, record.fromTypeFull);
            apply(record.toType, record.toTypeFull);
            if (changed)
                changes[ExchangeInfoRole].append(r);
        }
        // The changes go out before any row is removed: their row numbers were taken from the full
        // list and would point at other rows afterwards.
        updateTransactionChanges(changes);
        // going is in ascending order, so walking it backwards removes the highest row first and
        // leaves the remaining numbers right.
        for (auto it = going.crbegin(); it != going.crend(); ++it) {
            beginRemoveRows(QModelIndex(), *it, *it);
            rows_.removeAt(*it);
            endRemoveRows();
        }
        // Released only if tryLock took it here; otherwise the lock belongs to the exchange slot
        // further up the call stack.
        if (exchangeHeld)
            exchangeMutex_.unlock();
    }
    if (!removed)
        return;
    QMutexLocker cacheLock(&cacheMutex_);
    // The cached lists of the removed type go for every address. Left in place, fillFromCache
    // could list the token's old rows again until they expire.
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (it.key().first == static_cast<int>(removedType))
            it = cache_.erase(it);
        else
            ++it;
    }
}

void TSTransactions::followCurrentDevice()
{
    // Takes up a device that is already current by the same path as a device change, including the
    // clearing of all earlier state.
    if (lib_ != nullptr && lib_->currentDevice() != kNoDevice)
        onCurrentDeviceChanged(lib_->currentDevice());
}
