// Loading the wallets of the device: refresh and clear, the loader thread
// that asks the library, the hand-over of its result to the interface thread
// where the rows are made, and the entry points of the currency model.
//
// The loader talks to the library only. What it needs of the currency model
// (which types are enabled, their address forms and contract addresses) and
// of the settings is read here on the interface thread before it starts, and
// its records are checked again against the rows and the currencies when they
// arrive back, since either may have changed meanwhile.

#include <QMutexLocker>

#include <algorithm>

#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/core/TSWorkers.h"
#include "app/models/FoundationTypes.h"
#include "app/models/TSCurrencies.h"
#include "app/models/TSWallets.h"
#include "shared/tools/TSTools.h"

namespace {

// Stands for "no device" throughout the load: refresh stops after clearing when the library
// reports it, and a null library is treated the same way.
constexpr uchar kNoDevice = 255;
// The type one stored wallet carries for all user-defined EVM networks. refresh replaces it with
// the currencies the model lists under it.
constexpr auto kCustomEvmStorage = static_cast<TSInfo::WalletTypeE>(0x1020000);

walletTypeE Base(TSInfo::WalletTypeE type)
{
    return TSTools::BaseType(FoundationType(type));
}

bool IsBase(TSInfo::WalletTypeE type, TSInfo::BaseTypeE base)
{
    return Base(type) == static_cast<walletTypeE>(base);
}

TSInfo::WalletTypeE Parent(TSInfo::WalletTypeE type)
{
    return static_cast<TSInfo::WalletTypeE>(TSTools::ParentType(FoundationType(type)));
}

// Keeps the order of first appearance. Each call searches the whole list, which suits the short
// lists of types built here.
template <typename T>
void AddOnce(QList<T>& list, const T& value)
{
    if (!list.contains(value))
        list.append(value);
}

// What a load needs to know of one currency a wallet may be shown as.
struct Candidate {
    TSInfo::WalletTypeE type;
    QList<TSInfo::AddressTypeE> addressTypes;
    bool known = false;  // the currency model has a row for it
    // Handed to the library only for the Solana family; other families convert their addresses
    // with an empty string instead.
    QString currencyAddress;
};

// Everything a load needs, read on the interface thread.
struct LoadPlan {
    uchar device = kNoDevice;
    // May hold more than requestedParents covers: a disabled parent is asked for too, and RunLoad
    // then turns its wallets into backup entries instead of rows.
    QList<TSInfo::WalletTypeE> askFor;
    QList<TSInfo::WalletTypeE> requestedParents;
    // The requested parents of the user-defined EVM family, kept apart because RunLoad repeats
    // each such wallet for every one of them.
    QList<TSInfo::WalletTypeE> evmParents;
    QHash<TSInfo::WalletTypeE, QList<Candidate>> candidates;  // by requested parent
    TSInfo::AddressTypeE bitcoinDisplay = TSInfo::AT_PKH;
};

// The display name from the row's own forms; `bitcoinDisplay` is the address
// form the user chose for the Bitcoin family.
void DisplayNameOf(TSWallets::walletInfo& row, TSInfo::AddressTypeE bitcoinDisplay)
{
    // The public address is the fallback: each family below replaces it only when the form it
    // prefers is present, so a currency that lacks the chosen form still shows a name.
    row.displayName = row.publicAddress;
    if (IsBase(row.walletType, TSInfo::BT_bitcoin)) {
        if (row.allAddresses.contains(bitcoinDisplay))
            row.displayName = row.allAddresses.value(bitcoinDisplay);
    } else if (IsBase(row.walletType, TSInfo::BT_eos)) {
        if (row.extraFields.contains(QStringLiteral("account")))
            row.displayName = row.extraFields.value(QStringLiteral("account")).toString();
    } else if (IsBase(row.walletType, TSInfo::BT_cardano)) {
        if (row.allAddresses.contains(TSInfo::AT_CardanoShelley))
            row.displayName = row.allAddresses.value(TSInfo::AT_CardanoShelley);
    } else if (IsBase(row.walletType, TSInfo::BT_cryptoOrg)) {
        if (row.allAddresses.contains(TSInfo::AT_B32))
            row.displayName = row.allAddresses.value(TSInfo::AT_B32);
    }
}

bool IsBitcoinCash(TSInfo::WalletTypeE type)
{
    // One bit of the type is masked out before comparing, so the type matches with that bit set or
    // clear.
    return (static_cast<quint32>(type) & ~0x40000000u) == static_cast<quint32>(TSInfo::WT_bitCoinCash);
}

// The row's address forms, asked of the library for every form the currency
// offers; the EOS forms come from the row itself.
void AllAddressesOf(TSLib* lib, uchar device, TSWallets::walletInfo& row, const Candidate& currency)
{
    // Emptied first, so that forms of an earlier fill do not linger and the fallback at the end
    // judges this pass alone.
    row.allAddresses.clear();
    if (currency.known) {
        const bool eos = IsBase(row.walletType, TSInfo::BT_eos);
        for (const TSInfo::AddressTypeE type : currency.addressTypes) {
            if (eos) {
                // The EOS public address holds two keys parted by a semicolon. "K1;K2" gives K1 as
                // owner and K2 as active; a lone "K1" has no separator, so both sections return
                // K1.
                const QString& address = row.publicAddress;
                if (type == TSInfo::AT_EOSAccount)
                    row.allAddresses.insert(type, row.extraFields.value(QStringLiteral("account")).toString());
                else if (type == TSInfo::AT_EOSOwner)
                    row.allAddresses.insert(type, address.section(QLatin1Char(';'), 0, 0));
                else if (type == TSInfo::AT_EOSActive)
                    row.allAddresses.insert(type, address.section(QLatin1Char(';'), -1));
                // EOS never reaches the library call below; a form other than the three above is
                // left out of the row.
                continue;
            }
            if (type == TSInfo::AT_Base)
                continue;
            // Bitcoin Cash has no script-hash wallets of its own.
            if (IsBitcoinCash(row.walletType) && (type == TSInfo::AT_PSH || type == TSInfo::AT_BCHPSH))
                continue;
            const QString extra =
                IsBase(row.walletType, TSInfo::BT_solana) ? currency.currencyAddress : QString();
            const QString converted = lib->AddressToType(device, row.walletType, row.publicAddress, type, extra);
            // An empty answer means no entry for that form, so a lookup with contains, as
            // DisplayNameOf does, never finds a blank address.
            if (!converted.isEmpty())
                row.allAddresses.insert(type, converted);
        }
    }
    // Leaves no row without an address. A currency the model has no row for ends up here, and
    // balanceAddresses then still has the public address to ask about.
    if (row.allAddresses.isEmpty())
        row.allAddresses.insert(TSInfo::AT_PKH, row.publicAddress);
}

void ExtraBalancesOf(TSLib* lib, uchar device, TSWallets::walletInfo& row)
{
    // Values are inserted over the old ones and other keys stay. The names must match those
    // onWalletBalanceFinished and onWalletNftBalanceFinished write, or the starting value would
    // stay beside the real one.
    QVariantMap& extra = row.extraBalances;
    if (IsBase(row.walletType, TSInfo::BT_eos)) {
        for (const char* key : {"netLimitUsed", "netLimitTotal", "netLimitOwned", "cpuLimitUsed", "cpuLimitTotal",
                                "cpuLimitOwned", "ramLimitUsed", "ramLimitTotal"})
            extra.insert(QString::fromLatin1(key), 0);
    } else if (IsBase(row.walletType, TSInfo::BT_bnb)) {
        extra.insert(QStringLiteral("accountNumber"), 0);
    } else if (IsBase(row.walletType, TSInfo::BT_cardano)) {
        // Stored as a TSAmount because the balance reply reads it back as that type and starts the
        // Cardano totals from it before adding the address amounts.
        extra.insert(QStringLiteral("stakeReward"), QVariant::fromValue(TSAmount()));
        extra.insert(QStringLiteral("byronAmount"), QVariant::fromValue(TSAmount()));
        extra.insert(QStringLiteral("registered"), false);
        extra.insert(QStringLiteral("registeredID"),
                     lib->AddressToType(device, row.walletType, row.publicAddress,
                                        TSInfo::AT_CardanoShelleyJustStake, QString()));
        extra.insert(QStringLiteral("delegationBusy"), false);
        extra.insert(QStringLiteral("curDelegatedPoolHash"), QString());
        extra.insert(QStringLiteral("curDelegatedPoolID"), QString());
        extra.insert(QStringLiteral("curDelegatedEpoch"), 0);
        extra.insert(QStringLiteral("nextDelegatedPoolHash"), QString());
        extra.insert(QStringLiteral("nextDelegatedPoolID"), QString());
        extra.insert(QStringLiteral("nextDelegatedEpoch"), 0);
        extra.insert(QStringLiteral("delegatedRepresentative"), QByteArray(1, char(0xFF)));
        extra.insert(QStringLiteral("delegatedRepresentativeId"), QString());
        extra.insert(QStringLiteral("delegatedRepresentativeType"), QVariant::fromValue(TSInfo::DRT_None));
    } else if (IsBase(row.walletType, TSInfo::BT_ethereum) || IsBase(row.walletType, TSInfo::BT_ethereumCustom)) {
        // Since the key exists from the start, an NFT reply that counts zero items finds the same
        // value and announces no change.
        extra.insert(QStringLiteral("nftItemsCount"), 0);
    }
}

// On the loader thread: the device's wallets as records, one for every
// currency of the plan that shares the wallet.
void RunLoad(TSLib* lib, const LoadPlan& plan, TSWallets::LoadResult& result)
{
    // The slow part of a load, run on the worker. It reads the plan and writes the result, and
    // touches no model.
    const TSLib::libWalletDetailsWithErrS answer = lib->WalletsOfTypes(plan.device, plan.askFor);
    // Set even when the answer is an error, so that the error reaches walletsStatus_. A load that
    // had nothing to ask leaves it false and does not alter the status.
    result.asked = true;
    result.err = answer.err;
    if (answer.err != TSInfo::EC_NO_ERROR)
        return;
    for (const TSLib::libWalletDetailsS& wallet : answer.wallets) {
        // One stored wallet serves every user-defined EVM network.
        const QList<TSInfo::WalletTypeE> targets =
            IsBase(wallet.type, TSInfo::BT_ethereumCustom) ? plan.evmParents
                                                            : QList<TSInfo::WalletTypeE>{Parent(wallet.type)};
        // With three user-defined EVM parents requested, one stored wallet goes through this loop
        // three times; a wallet of another family goes through once, under its own parent.
        for (const TSInfo::WalletTypeE target : targets) {
            TSWallets::walletInfo record;
            record.walletType = target;
            record.publicAddress = wallet.address;
            record.userData = QString::fromUtf8(wallet.userData);
            record.extraFields = wallet.extraFields;
            // Three independent bits of the status: 5, binary 101, gives a wallet that is hidden
            // and backed up but not secure.
            record.hidden = (wallet.status & 1) != 0;
            record.secure = (wallet.status & 2) != 0;
            record.backedUp = (wallet.status & 4) != 0;
            record.passId = wallet.passId;
            if (!plan.requestedParents.contains(target)) {
                // Shown by no currency, but still owed to a backup.
                if (!record.backedUp)
                    result.unshown.append({target, wallet.address, TSWallets::BCK_Changed, QString()});
                continue;
            }
            // A parent shown as itself and as two tokens has three candidates here, so the wallet
            // becomes three records with one public address and different types.
            for (const Candidate& currency : plan.candidates.value(target)) {
                TSWallets::walletInfo shown = record;
                shown.walletType = currency.type;
                // The order matters: DisplayNameOf picks from the address forms that
                // AllAddressesOf has just filled in.
                AllAddressesOf(lib, plan.device, shown, currency);
                DisplayNameOf(shown, plan.bitcoinDisplay);
                ExtraBalancesOf(lib, plan.device, shown);
                if (!result.records.contains(shown))
                    result.records.append(shown);
            }
        }
    }
}

}  // namespace

void TSWallets::clear()
{
    // Without rows the range below would run from 0 to -1, which is no valid removal.
    if (rows_.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, static_cast<int>(rows_.size()) - 1);
    rows_.clear();
    endRemoveRows();
}

// Starts the model over for the current device. The old rows and queues go first, then one load is
// started for the stored types; the rows come back later through onWalletInfoToAdd.
void TSWallets::refresh()
{
    clear();
    // Whatever is still on its way belongs to what the model showed before.
    ++generation_;
    {
        // The parked requests name addresses of the rows just removed. The count is reset under
        // the same lock because the recheck relies on it to tell whether anything waits.
        QMutexLocker lock(&pendingMutex_);
        pendingBalanceRequests_.clear();
        pendingRequestCount_ = 0;
    }
    {
        QMutexLocker lock(&backupMutex_);
        // Taken before the list is emptied, as the state later checks compare against. With two
        // changes waiting it becomes false, the cleared list then reads as all backed up, and the
        // comparison at the end of refresh signals the difference.
        lastAllBackedUp_ = backupChanges_.isEmpty();
        backupChanges_.clear();
    }
    emit allBackedUpChanged();
    const uchar device = lib_ != nullptr ? lib_->currentDevice() : kNoDevice;
    if (device == kNoDevice)
        return;

    QList<TSInfo::WalletTypeE> stored = lib_->SavedWalletTypes(device);
    // The storage type is taken out of the list even without a currency model; only its
    // replacements depend on one.
    if (stored.removeOne(kCustomEvmStorage) && currencies_ != nullptr)
        stored.append(currencies_->allOfType(kCustomEvmStorage));
    if (!stored.isEmpty()) {
        QList<TSInfo::WalletTypeE> parents;
        // Several stored types can share a parent, and each parent is to be asked for once.
        for (const TSInfo::WalletTypeE type : std::as_const(stored))
            AddOnce(parents, Parent(type));
        // Raised before the load starts and lowered when its result arrives. The load ends through
        // onWalletInfoToAdd even if it had nothing to ask, so the two stay paired.
        ++refreshLoadsRunning_;
        addWalletsOfTypes(device, parents, true, true, true);
    }
    if (backupChangesEmpty() != lastAllBackedUp_)
        emit allBackedUpChanged();
}

// Reads the plan on the interface thread, then leaves the library work to a worker. Every path
// ends in a queued onWalletInfoToAdd, so a caller sees no new rows before it returns.
void TSWallets::addWalletsOfTypes(uchar device, QList<TSInfo::WalletTypeE> types, bool fanOut, bool includeDisabled,
                                  bool disconnectWhenDone)
{
    auto result = std::make_shared<LoadResult>();
    result->device = device;
    // refresh raises the generation before it loads, so a result stamped earlier no longer matches
    // on arrival and adds no rows.
    result->generation = generation_;
    result->disconnectWhenDone = disconnectWhenDone;
    // Shared with the worker, so the link and its mutex outlive the model if the model goes while
    // the library is still answering.
    std::shared_ptr<LoadLink> link = link_;
    if (types.isEmpty() || lib_ == nullptr) {
        // Nothing to ask: the load only ends, as any other, on this thread
        // after the caller has returned.
        QMetaObject::invokeMethod(
            this, [this, result] { onWalletInfoToAdd(result); }, Qt::QueuedConnection);
        // The result's counted flag is still false here, so its arrival does not lower
        // loadsRunning_, which this path never raised.
        return;
    }

    LoadPlan plan;
    plan.device = device;
    if (settings_ != nullptr)
        plan.bitcoinDisplay = static_cast<TSInfo::AddressTypeE>(settings_->bitcoinDisplayAddressType());
    for (const TSInfo::WalletTypeE type : std::as_const(types)) {
        const TSInfo::WalletTypeE parent = Parent(type);
        if (type == parent && (currencies_ == nullptr || !currencies_->isEnabled(type, true))) {
            // Asked only so that its wallets count for the backup reminder.
            if (includeDisabled)
                AddOnce(plan.askFor, type);
            continue;
        }
        AddOnce(plan.askFor, type);
        // The library is asked for the type itself, but wallets come back to be matched by parent,
        // so the parent is noted once however many of its types were given.
        if (!plan.requestedParents.contains(parent)) {
            plan.requestedParents.append(parent);
            if (IsBase(parent, TSInfo::BT_ethereumCustom))
                plan.evmParents.append(parent);
        }
    }
    for (const TSInfo::WalletTypeE parent : std::as_const(plan.requestedParents)) {
        // Fanning out offers the wallet to every currency of the parent; without it, or without a
        // currency model, the parent is the sole choice.
        const QList<TSInfo::WalletTypeE> fanned =
            fanOut && currencies_ != nullptr ? currencies_->allOfType(parent) : QList<TSInfo::WalletTypeE>{parent};
        QList<Candidate>& list = plan.candidates[parent];
        for (const TSInfo::WalletTypeE type : fanned) {
            if (currencies_ == nullptr || !currencies_->isEnabled(type, false))
                continue;
            Candidate candidate{type, {}, false, {}};
            // A currency not found stays a candidate with known false, and its row then carries
            // just the public address.
            const int at = currencies_->findCurrency(type);
            if (at >= 0) {
                const QModelIndex index = currencies_->index(at, 0);
                candidate.known = true;
                candidate.addressTypes =
                    currencies_->data(index, TSCurrencies::AddressTypesRole).value<QList<TSInfo::AddressTypeE>>();
                candidate.currencyAddress = currencies_->data(index, TSCurrencies::CurrencyAddressRole).toString();
            }
            list.append(candidate);
        }
    }

    // Set before the worker starts, since from then on the result is in the worker's hands.
    result->counted = true;
    // fetch_add returns the count before the addition: the first load sees 0 and signals, a second
    // one beside it sees 1 and stays silent.
    if (loadsRunning_.fetch_add(1) == 0)
        emit fetchingWalletsChanged();
    // Copied to a local so that the worker does not read a member of a model that may be gone by
    // then.
    TSLib* lib = lib_;
    startWorker(QStringLiteral("addWalletsOfTypes"), TSLib::workerOwner(), {},
                [lib, plan, result, link](ObjThread*) {
                    // Runs before the lock is taken, so the lock is held only for the moment of
                    // posting and not while the library answers.
                    RunLoad(lib, plan, *result);
                    // Handed over under the link's lock, so the model cannot
                    // go in between; once posted, a model that goes takes
                    // the undelivered call with it.
                    QMutexLocker lock(&link->mutex);
                    // With the model gone the pointer is null, and the result is dropped along
                    // with its last owner.
                    if (TSWallets* model = link->model)
                        QMetaObject::invokeMethod(
                            model, [model, result] { model->onWalletInfoToAdd(result); }, Qt::QueuedConnection);
                });
}

// The end of every load. A stale result adds no rows and leaves the status alone, but still passes
// through the counters and signals at the bottom, or the fetching state would never end.
void TSWallets::onWalletInfoToAdd(const std::shared_ptr<LoadResult>& result)
{
    const uchar device = lib_ != nullptr ? lib_->currentDevice() : kNoDevice;
    // Both are needed: the device tells a switch, the generation tells a refresh of the same
    // device.
    const bool current = result->device == device && result->generation == generation_;

    if (current && result->asked && result->err != walletsStatus_.load()) {
        walletsStatus_.store(result->err);
        emit walletsStatusChanged();
    }
    if (current) {
        for (const BackupChange& change : std::as_const(result->unshown))
            appendBackupChange(change);

        // The rows and the currencies as they are now: a row that appeared
        // meanwhile is not added twice, a currency disabled meanwhile not at
        // all.
        QList<walletInfo> added;
        // Grouped by type, so each type gets a single balance request and a single verification
        // for all its new addresses.
        QHash<TSInfo::WalletTypeE, QStringList> toCheckBalance;
        QHash<TSInfo::WalletTypeE, QStringList> toCheckValid;
        for (walletInfo record : std::as_const(result->records)) {
            if (currencies_ == nullptr || !currencies_->isEnabled(record.walletType, false))
                continue;
            // The first test looks at rows already in the model, the second at records accepted
            // earlier from this same result.
            if (findAddress(record.walletType, record.publicAddress) >= 0 || added.contains(record))
                continue;
            record.valid = savedAddressValid(record.walletType, record.publicAddress);
            added.append(record);
            toCheckBalance[record.walletType].append(record.publicAddress);
            if (!record.valid)
                toCheckValid[record.walletType].append(record.publicAddress);
        }
        if (!added.isEmpty()) {
            const int first = static_cast<int>(rows_.size());
            // The range is announced before the append: with 3 rows present and 2 to add it is 3
            // to 4.
            beginInsertRows(QModelIndex(), first, first + static_cast<int>(added.size()) - 1);
            rows_.append(added);
            // Has to follow the append, because for EOS checkWalletExists looks the row up in
            // rows_ to learn its account name.
            for (const walletInfo& row : std::as_const(added))
                if (!row.exists)
                    checkWalletExists(row.walletType, row.publicAddress);
            endInsertRows();
        }
        // Also depends on the rows being in place: updateBalance drops an address for which it
        // finds no row.
        for (auto it = toCheckBalance.constBegin(); it != toCheckBalance.constEnd(); ++it)
            requestBalances(it.key(), it.value());
        for (auto it = toCheckValid.constBegin(); it != toCheckValid.constEnd(); ++it) {
            QStringList addresses = it.value();
            addresses.removeDuplicates();
            addresses.removeOne(QString());
            adressesVerify(it.key(), addresses);
        }
    }

    // fetch_sub returns the count before the subtraction, so 1 means that this was the last load
    // running.
    if (result->counted && loadsRunning_.fetch_sub(1) == 1)
        emit fetchingWalletsChanged();
    emit walletsAdded(result->disconnectWhenDone);
    // Each load of refresh ends its own reminder check; the loads of newly
    // enabled currencies join in while one of refresh's still runs.
    if (result->disconnectWhenDone) {
        refreshLoadsRunning_ = std::max(0, refreshLoadsRunning_ - 1);
        onWalletsAdded(true);
    } else if (refreshLoadsRunning_ > 0) {
        onWalletsAdded(false);
    }
}

void TSWallets::onWalletsAdded(bool)
{
    {
        // The inner scope releases the mutex before backupChangesEmpty takes it again, and before
        // the signal, whose receivers may ask for the same list.
        QMutexLocker lock(&backupMutex_);
        for (const walletInfo& row : std::as_const(rows_))
            if (!row.backedUp)
                backupChanges_.append({row.walletType, row.publicAddress, BCK_Changed, QString()});
    }
    // Compared with the state noted by refresh; that value is not updated here.
    if (backupChangesEmpty() != lastAllBackedUp_)
        emit allBackedUpChanged();
}

void TSWallets::appendBackupChange(const BackupChange& change)
{
    QMutexLocker lock(&backupMutex_);
    backupChanges_.append(change);
}

// Takes backupMutex_ itself, so a caller must not already hold it.
bool TSWallets::backupChangesEmpty() const
{
    QMutexLocker lock(&backupMutex_);
    return backupChanges_.isEmpty();
}

// Gives a single row what the loader gives its records, through the same helper but with the
// currency read at the time of the call. The row's type, public address and extra fields must be
// set beforehand, and a library is expected.
void TSWallets::fillAllAddresses(uchar device, walletInfo& row) const
{
    Candidate currency{row.walletType, {}, false, {}};
    if (currencies_ != nullptr) {
        const int at = currencies_->findCurrency(row.walletType);
        if (at >= 0) {
            const QModelIndex index = currencies_->index(at, 0);
            currency.known = true;
            currency.addressTypes =
                currencies_->data(index, TSCurrencies::AddressTypesRole).value<QList<TSInfo::AddressTypeE>>();
            currency.currencyAddress = currencies_->data(index, TSCurrencies::CurrencyAddressRole).toString();
        }
    }
    AllAddressesOf(lib_, device, row, currency);
    // Comes last because the name is chosen among the forms just filled in.
    setDisplayName(row);
}

// Reads the setting on every call, so calling it again after the user picks another Bitcoin form
// is enough to rename a row; the address forms stay as they are.
void TSWallets::setDisplayName(walletInfo& row) const
{
    DisplayNameOf(row, settings_ != nullptr ? static_cast<TSInfo::AddressTypeE>(settings_->bitcoinDisplayAddressType())
                                            : TSInfo::AT_PKH);
}

// Puts the family's extras back to their starting values, so on a row that already has replies
// those figures are lost until the next ones.
void TSWallets::initExtraBalances(uchar device, walletInfo& row) const
{
    ExtraBalancesOf(lib_, device, row);
}

// Only sends the question. Families not named below are left unasked.
void TSWallets::checkWalletExists(TSInfo::WalletTypeE walletType, const QString& address)
{
    if (lib_ == nullptr)
        return;
    // A Solana type counts as a token when at least one of these four bits is set; with none of
    // them set nothing is asked.
    const bool solanaToken =
        IsBase(walletType, TSInfo::BT_solana) && (static_cast<quint32>(walletType) & 0x1e000000u) != 0;
    if (IsBase(walletType, TSInfo::BT_stellar) || IsBase(walletType, TSInfo::BT_ripple)
        || IsBase(walletType, TSInfo::BT_bnb) || solanaToken) {
        lib_->AddressExists(walletType, address, true, true);
    } else if (IsBase(walletType, TSInfo::BT_eos)) {
        // EOS is asked by display name, which is the account when the row has one, not by the pair
        // of keys in the public address. Without a row there is no name to ask for.
        const int row = findAddress(walletType, address);
        if (row >= 0)
            lib_->AddressExists(walletType, rows_.at(row).displayName, true, true);
    }
}

// Types that already have rows are skipped. If none remain, the load still runs its empty course
// and walletsAdded is emitted.
void TSWallets::addWalletsOfTypesEx(QList<TSInfo::WalletTypeE> types)
{
    QList<TSInfo::WalletTypeE> missing;
    for (const TSInfo::WalletTypeE type : std::as_const(types))
        if (!typeExists(type))
            missing.append(type);
    // The load fans out, so one missing type can bring in other enabled currencies of its parent;
    // wallets already shown are sorted out on arrival.
    addWalletsOfTypes(lib_ != nullptr ? lib_->currentDevice() : kNoDevice, missing, true, false, false);
}

void TSWallets::removeWalletsOfTypes(QList<TSInfo::WalletTypeE> types)
{
    // Goes from the last row to the first: removing row 3 of 0 to 4 moves row 4 down to 3, and
    // that one has been looked at already. Matches may lie apart, so each is announced as a range
    // of its own.
    for (int r = static_cast<int>(rows_.size()) - 1; r >= 0; --r) {
        if (!types.contains(rows_.at(r).walletType))
            continue;
        beginRemoveRows(QModelIndex(), r, r);
        rows_.removeAt(r);
        endRemoveRows();
    }
}

bool TSWallets::typeExists(TSInfo::WalletTypeE walletType) const
{
    return std::any_of(rows_.cbegin(), rows_.cend(),
                       [walletType](const walletInfo& row) { return row.walletType == walletType; });
}
