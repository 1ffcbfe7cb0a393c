// The currency rows of the current device: rebuilt from the currency table
// whenever the device changes, with the first fee, information, token and
// staking requests; the selection and its per-device date; the wallet totals,
// addresses and `used` flags following the wallet model; the network status
// of each currency.

#include "app/models/TSCurrencies.h"

#include <QAbstractItemModel>
#include <QMetaObject>
#include <QThread>

#include <utility>

#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/models/FoundationTypes.h"
#include "app/models/TSDelegatedReps.h"
#include "app/models/TSDevices.h"
#include "app/models/TSExchangeData.h"
#include "app/models/TSFiatCurrencies.h"
#include "app/models/TSStakePools.h"
#include "app/models/WalletModelInterface.h"
#include "shared/tools/TSTools.h"

namespace {

constexpr uchar kNoDevice = 255;
// Below this root each key is a wallet type as a signed decimal number. selectCurrency writes the
// keys and readLastUsedDates parses them, so both must keep to the same form.
const QString kLastUsedRoot = QStringLiteral("curDevice.currencies");
// Used for writing and for reading. A changed pattern would make the dates already stored parse as
// invalid ones. It has no milliseconds, so a date read back is cut to the full second.
const QString kLastUsedFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
// A user-defined EVM network as such, without a chain: never a currency.
constexpr TSInfo::WalletTypeE kAnyCustomNetwork = static_cast<TSInfo::WalletTypeE>(0x1020000);
// A coin number or the custom-token bit: types the table may lack on purpose.
constexpr quint32 kCoinOrCustomBits = 0x20000FFF;

// The fiat totals are derived from the coin totals, so the four roles are announced together
// wherever wallets are added, removed or changed.
const QList<int> kTotalRoles = {TSCurrencies::TotalFullAmountRole, TSCurrencies::TotalAvailableAmountRole,
                                TSCurrencies::FiatFullAmountRole, TSCurrencies::FiatAvailableAmountRole};

bool IsEvm(TSInfo::WalletTypeE type)
{
    const walletTypeE base = TSTools::BaseType(FoundationType(type));
    return base == static_cast<walletTypeE>(TSInfo::BT_ethereum)
           || base == static_cast<walletTypeE>(TSInfo::BT_ethereumCustom);
}

// The value is read in 64 bits and then cut to 32, so it does not matter whether the wallet model
// hands out signed or unsigned numbers: 4294967295 and -1 both become -1.
TSInfo::WalletTypeE WalletTypeOf(const QAbstractItemModel* wallets, int row)
{
    const QVariant type = wallets->data(wallets->index(row, 0), WalletModelInterface::WalletTypeRole);
    return static_cast<TSInfo::WalletTypeE>(static_cast<qint32>(type.toLongLong()));
}

// Upper case makes spellings that differ only in case equal. Adding and removing an address both
// go through here, so a removal finds the very text that was stored.
QString AddressOf(const QAbstractItemModel* wallets, int row)
{
    return wallets->data(wallets->index(row, 0), WalletModelInterface::PublicAddressRole).toString().toUpper();
}

template <class T>
void AddOnce(QList<T>& list, const T& value)
{
    if (!list.contains(value))
        list.append(value);
}

}  // namespace

// The order matters: old rows go first, then the new ones are prepared outside the list, inserted
// in one step, given their wallets and stored enabled state, and only then are requests sent. With
// no device the list simply stays empty.
void TSCurrencies::onRefresh()
{
    onClear();
    const uchar device = lib_->currentDevice();
    if (device == kNoDevice)
        return;

    // The chains that take custom tokens.
    QList<TSInfo::WalletTypeE> tokenChains;
    for (auto it = currencyTable_.constBegin(); it != currencyTable_.constEnd(); ++it)
        if (!it.value().availableCustomTypes.isEmpty())
            tokenChains.append(it.key());

    // The new device's tokens are detected afresh.
    foundTokens_.clear();
    missingTokens_.clear();
    updateMissingTokens();
    const QHash<TSInfo::WalletTypeE, QDateTime> lastUsed = readLastUsedDates();

    // Without a device manager the list is empty. No rows are built then, but the favorites and
    // custom endpoints below are still read.
    QList<TSInfo::WalletTypeE> types =
        devices_ != nullptr ? devices_->knownWalletTypes(device) : QList<TSInfo::WalletTypeE>();
    QList<walletTypeE> storages;
    for (const TSInfo::WalletTypeE type : std::as_const(types))
        AddOnce(storages, TSTools::StorageType(FoundationType(type)));
    // A chain the device knows brings every token of the table with it,
    // though the device names only the chain.
    for (const TSInfo::WalletTypeE chain : std::as_const(tokenChains)) {
        // Chains are compared by storage type, since a device may know a chain through another
        // type that shares its storage. A chain the device lacks brings no tokens.
        if (!storages.contains(TSTools::StorageType(FoundationType(chain))))
            continue;
        // The scan also meets the chain itself and types the device has already named; AddOnce
        // keeps each of them to a single row.
        const walletTypeE parent = TSTools::ParentType(FoundationType(chain));
        for (auto it = currencyTable_.constBegin(); it != currencyTable_.constEnd(); ++it)
            if (TSTools::ParentType(FoundationType(it.key())) == parent)
                AddOnce(types, it.key());
    }

    if (!types.isEmpty()) {
        QList<int> noted;
        for (const TSInfo::WalletTypeE type : std::as_const(types)) {
            if (type == kAnyCustomNetwork)
                continue;
            // A chain prepared earlier in this loop already stands in preparing_, where the
            // preparation of its tokens finds it and takes the parent name from it.
            TSCurrencyDetails* details = preparedCurrency(type, &lastUsed);
            if (details->group() != TSInfo::WG_unknownGroup) {
                // The position is taken before the append. The list was cleared above and
                // preparing_ becomes rows_ unchanged, so this number is also the later row number,
                // as applyNewEnabledChildren needs it.
                noted.append(static_cast<int>(preparing_.size()));
                preparing_.append(details);
                continue;
            }
            // Only a type with neither a coin number nor the custom bit is logged. 0x01000000
            // gives 0 under the mask and is reported; 0x01000005 gives 5 and is dropped silently.
            if ((static_cast<quint32>(type) & kCoinOrCustomBits) == 0)
                emit lib_->logIt(TSInfo::DL_Warning, QStringLiteral("Unknown currency ")
                                                         + QString::number(static_cast<quint32>(type), 16));
            // An unknown type never enters a list, so nothing else refers to its object and it can
            // be deleted at once.
            delete details;
        }
        // Announced before they are in the list, so that views and proxies
        // never count rows they cannot read.
        if (!preparing_.isEmpty()) {
            // The last index is inclusive: three prepared rows are announced as 0 to 2. An empty
            // list must not get here, as it would announce a last row of -1.
            beginInsertRows(QModelIndex(), 0, static_cast<int>(preparing_.size()) - 1);
            rows_ = preparing_;
            preparing_.clear();
            endInsertRows();
        }
        applyNewEnabledChildren(noted);
        // The wallet model announced these wallets before the rows existed, so its signal cannot
        // be relied on. Replaying them as one insertion sets the used flags, the addresses and the
        // totals.
        if (wallets_ != nullptr && wallets_->rowCount() > 0)
            onWalletsInserted(QModelIndex(), 0, wallets_->rowCount() - 1);
        // Must come before the requests, because sendFirstRequests picks its chains by isEnabled
        // and would otherwise go by the table's defaults.
        loadStoredEnabled();
        sendFirstRequests();
    }

    readFavoritecurrencies();
    readCustomEndpoints();
}

// Gives an empty hash when there are no settings, so each row then starts with an invalid date.
QHash<TSInfo::WalletTypeE, QDateTime> TSCurrencies::readLastUsedDates()
{
    QHash<TSInfo::WalletTypeE, QDateTime> dates;
    if (settings_ == nullptr)
        return dates;
    const QStringList keys = settings_->enumerateKeys(kLastUsedRoot, false);
    for (const QString& key : keys) {
        const QString text =
            settings_->readSetting(kLastUsedRoot + QLatin1Char('.') + key, TSInfo::ST_String).toString();
        // A key that is no number counts as wallet type 0.
        const auto type = static_cast<TSInfo::WalletTypeE>(static_cast<qint32>(key.toLongLong()));
        // Text that does not match the format yields an invalid date, which is stored like the
        // others. If two keys convert to the same type, the one read later wins.
        dates.insert(type, QDateTime::fromString(text, kLastUsedFormat));
    }
    return dates;
}

// Information already received ends the matter first. After that a row needs a refresh if it asks
// for a minimum balance, whatever its chain, or if its base type is among those listed, whose
// values come only with that reply.
bool TSCurrencies::needsRefresh(const TSCurrencyDetails* details) const
{
    if (details->hasCurrencyInfo())
        return false;
    if (details->needsMinBalance())
        return true;
    // The base type comes in the library's enum and the cases in the app's, so the switch works on
    // a plain integer to compare them by number.
    switch (static_cast<qint64>(TSTools::BaseType(FoundationType(details->type())))) {
    case TSInfo::BT_bitcoin:
    case TSInfo::BT_eos:
    case TSInfo::BT_tron:
    case TSInfo::BT_cardano:
    case TSInfo::BT_solana:
    case TSInfo::BT_ethereum:
    case TSInfo::BT_ethereumCustom:
        return true;
    default:
        return false;
    }
}

// Makes one pass over the rows to gather chains and tokens, then sends the requests, so each chain
// is named once however many tokens it has. It relies on the enabled state already being loaded.
void TSCurrencies::sendFirstRequests()
{
    QList<TSInfo::WalletTypeE> fees;
    QList<TSInfo::WalletTypeE> information;
    QList<TSInfo::WalletTypeE> evm;
    QList<TSInfo::fullCustomTypeS> tokenKinds;
    QList<QStringList> tokenAddresses;
    for (const TSCurrencyDetails* d : std::as_const(rows_)) {
        const auto parent = static_cast<TSInfo::WalletTypeE>(TSTools::ParentType(FoundationType(d->type())));
        if (d->isEnabled()) {
            if (d->customType() != TSInfo::CCT_None) {
                // The address is left empty on purpose: the value then stands for the chain and
                // token kind alone, and all tokens of that kind are found as equal and share one
                // search.
                const TSInfo::fullCustomTypeS kind{parent, d->customType(), QString()};
                qsizetype at = tokenKinds.indexOf(kind);
                if (at < 0) {
                    // The two lists run in parallel, and position i of one belongs to position i
                    // of the other. Every append to tokenKinds therefore needs the matching empty
                    // list of addresses.
                    at = tokenKinds.size();
                    tokenKinds.append(kind);
                    tokenAddresses.append(QStringList());
                }
                tokenAddresses[at].append(d->currencyAddress());
            }
            AddOnce(fees, parent);
            if (needsRefresh(d))
                AddOnce(information, parent);
        } else if (IsEvm(d->type())) {
            AddOnce(evm, parent);
        }
    }
    if (!fees.isEmpty())
        lib_->MinMaxFees(fees);
    // One currency that needs information asks it for every enabled network
    // once: the others learn theirs (such as a relay fee) only this way.
    if (!information.isEmpty())
        lib_->CurrencyExtraInfo(fees, false);
    // Networks shown only through their tokens: what the library itself
    // knows of them, their chain ids.
    if (!evm.isEmpty())
        lib_->CurrencyExtraInfo(evm, true);
    for (qsizetype i = 0; i < tokenKinds.size(); ++i) {
        // Tokens of every chain are grouped above, but only the groups whose chain is BNB, once
        // the test variant is mapped away, are searched for.
        if (TSTools::ParentNonTest(FoundationType(tokenKinds.at(i).parentType)) != FoundationType(TSInfo::WT_bnb))
            continue;
        lib_->TokenSearch(tokenKinds.at(i), tokenAddresses.at(i), QStringList(), QString(), true);
        noteInternalTokenSearch();
    }
}

// Builds a row object but puts it in no list; the caller keeps it or deletes it. For a type that
// supports staking it also sends two requests, so a call is more than a construction. A null
// lastUsed gives an invalid date.
TSCurrencyDetails* TSCurrencies::preparedCurrency(TSInfo::WalletTypeE type,
                                                  const QHash<TSInfo::WalletTypeE, QDateTime>* lastUsed)
{
    auto* details = new TSCurrencyDetails(fiat_, this);
    Info info;
    const auto found = currencyTable_.constFind(type);
    if (found != currencyTable_.constEnd()) {
        info = *found;
    } else {
        info.name = tr("Unknown ID: 0x") + QString::number(static_cast<quint32>(type), 16);
        info.multiplier = uint256_t(1);
        info.isEnabled = false;
        info.newEnabled = false;
        // This group is the mark by which onRefresh recognizes a type missing from the table, so
        // no other sign is returned.
        info.group = TSInfo::WG_unknownGroup;
    }
    details->m_type = type;
    details->m_info = info;
    // A type without a stored date gets an invalid QDateTime, the same as when no dates are
    // passed.
    details->m_lastUsed = lastUsed != nullptr ? lastUsed->value(type) : QDateTime();
    details->m_used = false;
    // Zero stands until the first replies. The reply handlers compare before they set, so a reply
    // that really is zero causes no notice.
    details->m_minFee = details->m_avgFee = details->m_maxFee = details->m_baseFee = 0;
    details->m_minAccountBalance = details->m_accountCreationFee = details->m_minSendAmount = 0;

    // Stays empty for every type but the Beacon Chain, so readers find the entry in each row and
    // need not test whether it exists.
    QVariantList canTransferTo;
    if (type == TSInfo::WT_bnb) {
        // The BNB Beacon Chain's funds move to BNB Smart Chain.
        canTransferTo.append(QVariantMap{
            {QStringLiteral("type"), static_cast<quint32>(TSInfo::WT_bsc)},
            {QStringLiteral("parentType"), static_cast<quint32>(TSInfo::WT_bsc)},
            {QStringLiteral("customType"), 0},
            {QStringLiteral("address"), currencyTable_.value(TSInfo::WT_bsc).currencyAddress},
        });
    }
    // Every key is present from the start, for each chain. keyDeposit and transferRelayFee are
    // seeded as amounts because the reply handler reads and writes them as such; the rest are
    // plain numbers.
    details->m_extraInfo = QVariantMap{
        {QStringLiteral("eosNetPriceKB"), 0},
        {QStringLiteral("eosCpuPriceMS"), 0},
        {QStringLiteral("eosRamPriceKB"), 0},
        {QStringLiteral("recommendedRAM"), 0},
        {QStringLiteral("recommendedCPU"), 0},
        {QStringLiteral("recommendedNetwork"), 0},
        {QStringLiteral("keyDeposit"), QVariant::fromValue(TSAmount())},
        {QStringLiteral("poolDeposit"), 0},
        {QStringLiteral("minPoolCost"), 0},
        {QStringLiteral("curEpoch"), 0},
        {QStringLiteral("transferRelayFee"), QVariant::fromValue(TSAmount())},
        {QStringLiteral("canTransferTo"), canTransferTo},
    };

    const auto parent = static_cast<TSInfo::WalletTypeE>(TSTools::ParentType(FoundationType(type)));
    // During a rebuild rows_ is empty and the parent is found in preparing_; later, for a single
    // added currency, it is found in rows_. If the parent is in neither list, the name stays
    // empty.
    for (const QList<TSCurrencyDetails*>* list : {&rows_, &preparing_}) {
        for (const TSCurrencyDetails* row : *list) {
            if (row->type() == parent) {
                details->m_parentName = row->name();
                break;
            }
        }
        if (!details->m_parentName.isEmpty())
            break;
    }

    const uchar device = lib_->currentDevice();
    const walletTypeE base = TSTools::BaseType(FoundationType(type));
    // The Solana chain itself and all EOS types have fixed address types. Everything else, Solana
    // tokens included, takes what the device knows for the parent chain, and without a device
    // manager the list keeps its initial state.
    if (base == static_cast<walletTypeE>(TSInfo::BT_solana) && info.currencyAddress.isEmpty())
        details->m_addressTypes = {TSInfo::AT_Solana};
    else if (base == static_cast<walletTypeE>(TSInfo::BT_eos))
        details->m_addressTypes = {TSInfo::AT_EOSAccount, TSInfo::AT_EOSOwner, TSInfo::AT_EOSActive};
    else if (devices_ != nullptr)
        details->m_addressTypes = devices_->knownAddressTypes(device, parent);

    // The helper objects get the row object as their parent, so deleting the row frees them too.
    details->m_exchangeData = new TSExchangeData(info.shortName, details);
    if (info.supportsStaking) {
        details->m_stakePoolData = new TSStakePools(type, details);
        details->m_delegatedReps = new TSDelegatedReps(type, details);
        lib_->StakePoolInfo(type, QString());
        // Counts the staking requests under way and gives notice only when the count leaves zero.
        // Starting from 0, the pool request makes it 1 and emits, and the representative request
        // makes it 2 and stays silent.
        if (++stakeRequestCount_ == 1)
            emit refreshingStakePoolsChanged();
        lib_->DrepInfo(type, QString());
        if (++stakeRequestCount_ == 1)
            emit refreshingStakePoolsChanged();
    } else {
        details->m_stakePoolData = nullptr;
    }
    return details;
}

// Stores the date, marks the row, asks for market data and then announces the selection, in this
// order, so a listener already sees the new state.
void TSCurrencies::selectCurrency(TSInfo::WalletTypeE currency)
{
    // The value -1 means no currency: the change is announced, but no date is written and no
    // market data is asked for.
    if (currency == static_cast<TSInfo::WalletTypeE>(-1)) {
        emit selectedCurrencyChanged(currency);
        return;
    }
    const QDateTime now = QDateTime::currentDateTime();
    // The date is stored before the row is looked up, so it is kept even for a currency that has
    // no row at the moment. The key is the signed number that readLastUsedDates expects.
    if (settings_ != nullptr)
        settings_->writeSetting(kLastUsedRoot + QLatin1Char('.') + QString::number(static_cast<qint32>(currency)),
                                now.toString(kLastUsedFormat));
    const int row = findCurrency(currency);
    if (row >= 0) {
        // selectedType_ moves only when the row exists, so it does not point to a currency missing
        // from the list.
        selectedType_ = currency;
        TSCurrencyDetails* d = rows_.at(row);
        if (d->lastUsed() != now) {
            d->setLastUsed(now);
            emitChanges({row}, {LastUsedRole});
        }
    }
    refreshExchangeInfo(currency);
    emit selectedCurrencyChanged(currency);
}

// The model must offer the wallet interface as well. The cast also fails for a null pointer, and
// in both cases the model attached before stays in use.
void TSCurrencies::setWallets(QAbstractItemModel* wallets)
{
    auto* api = dynamic_cast<WalletModelInterface*>(wallets);
    if (api == nullptr) {
        qWarning("TSCurrencies: the wallet model gives no totals; not attached");
        return;
    }
    // Drops every connection from the old model to this object; otherwise its later changes would
    // be read from the new model's rows.
    if (wallets_ != nullptr)
        disconnect(wallets_, nullptr, this, nullptr);
    // Two views of the same object: one for rows and signals, one for the totals. They must be
    // replaced together.
    wallets_ = wallets;
    walletApi_ = api;
    // Direct: the addresses and totals must follow each change before the
    // wallet model's next one.
    connect(wallets_, &QAbstractItemModel::rowsInserted, this, &TSCurrencies::onWalletsInserted,
            Qt::DirectConnection);
    // The type and address of a wallet can be read only while its row still exists, so they are
    // collected here and used once the removal is complete.
    connect(wallets_, &QAbstractItemModel::rowsAboutToBeRemoved, this, &TSCurrencies::onWalletsAboutToBeRemoved,
            Qt::DirectConnection);
    connect(wallets_, &QAbstractItemModel::rowsRemoved, this, &TSCurrencies::onWalletsRemoved, Qt::DirectConnection);
    connect(wallets_, &QAbstractItemModel::dataChanged, this,
            qOverload<const QModelIndex&, const QModelIndex&, const QList<int>&>(&TSCurrencies::onWalletDataChanged));
}

// Asks the wallet model for the full sums instead of adding differences, so repeated calls cannot
// drift. It sends no model notice; each caller does that for its rows. The minimum account balance
// goes along because the available amount depends on it.
void TSCurrencies::recomputeTotals(const QList<int>& rows)
{
    if (walletApi_ == nullptr)
        return;
    for (const int row : rows) {
        TSCurrencyDetails* d = rows_.at(row);
        const auto [full, available] = walletApi_->TotalAmountOfType(d->type(), d->minAccountBalance());
        d->setTotalFullAmount(full);
        d->setTotalAvailableAmount(available);
    }
}

// Also called by onRefresh for wallets that were there before the rows. Flags and addresses are
// set for each wallet first, then each currency is totalled once, even if ten of its wallets
// arrived together.
void TSCurrencies::onWalletsInserted(const QModelIndex&, int first, int last)
{
    if (wallets_ == nullptr)
        return;
    QList<int> usedRows;
    QList<int> totalRows;
    for (int wallet = first; wallet <= last; ++wallet) {
        const int row = findCurrency(WalletTypeOf(wallets_, wallet));
        if (row < 0)
            continue;
        TSCurrencyDetails* d = rows_.at(row);
        // Only a currency's first wallet changes the flag, so later ones add no notice for it.
        if (!d->used()) {
            d->setUsed(true);
            AddOnce(usedRows, row);
        }
        const QString address = AddressOf(wallets_, wallet);
        if (!d->m_availableWallets.contains(address))
            d->m_availableWallets.append(address);
        AddOnce(totalRows, row);
    }
    recomputeTotals(totalRows);
    emitChanges(totalRows, kTotalRoles);
    emitChanges(usedRows, {UsedRole});
}

// First half of a removal. It takes the addresses off the rows and remembers types and rows, but
// leaves totals and flags alone, since the wallet model still counts the departing wallets.
void TSCurrencies::onWalletsAboutToBeRemoved(const QModelIndex&, int first, int last)
{
    if (wallets_ == nullptr)
        return;
    QList<int> rows;
    for (int wallet = first; wallet <= last; ++wallet) {
        const TSInfo::WalletTypeE type = WalletTypeOf(wallets_, wallet);
        // Noted before the row lookup, so the type is remembered even if it has no row now.
        AddOnce(removedWalletTypes_, type);
        const int row = findCurrency(type);
        if (row < 0)
            continue;
        AddOnce(rows, row);
        rows_.at(row)->m_availableWallets.removeOne(AddressOf(wallets_, wallet));
    }
    // Row numbers, not types, are kept, so the currency rows must not be reordered or rebuilt
    // before onWalletsRemoved has used them.
    removedWalletRows_ = rows;
}

// Second half of a removal: the wallets are gone, so the model's totals and typeExists now
// describe what is left.
void TSCurrencies::onWalletsRemoved(const QModelIndex&, int, int)
{
    QList<int> unused;
    for (const TSInfo::WalletTypeE type : std::as_const(removedWalletTypes_)) {
        // Another wallet of the same type keeps the currency in use, so its flag stays set.
        if (walletApi_ != nullptr && walletApi_->typeExists(type))
            continue;
        const int row = findCurrency(type);
        if (row < 0 || !rows_.at(row)->used())
            continue;
        rows_.at(row)->setUsed(false);
        AddOnce(unused, row);
    }
    recomputeTotals(removedWalletRows_);
    removedWalletTypes_.clear();
    emitChanges(unused, {UsedRole});
    // The list is moved out and the member emptied before the notice goes out, so a removal set
    // off by a receiver starts from an empty list.
    const QList<int> totals = std::exchange(removedWalletRows_, {});
    emitChanges(totals, kTotalRoles);
}

// An empty role list means by Qt's convention that everything may have changed, so it passes the
// filter. Hiding a wallet counts as well, because the totals can depend on it.
void TSCurrencies::onWalletDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                       const QList<int>& walletRoles)
{
    if (wallets_ == nullptr)
        return;
    if (!walletRoles.isEmpty() && !walletRoles.contains(WalletModelInterface::FullAmountRole)
        && !walletRoles.contains(WalletModelInterface::AvailableAmountRole)
        && !walletRoles.contains(WalletModelInterface::HiddenRole))
        return;
    QList<int> rows;
    for (int wallet = topLeft.row(); wallet <= bottomRight.row(); ++wallet) {
        const int row = findCurrency(WalletTypeOf(wallets_, wallet));
        if (row >= 0)
            AddOnce(rows, row);
    }
    recomputeTotals(rows);
    emitChanges(rows, kTotalRoles);
}

// The new fiat model has to be in place before the placeholder is built, because preparedCurrency
// passes it to the object it creates. The placeholder stands apart from the list and has no
// last-used date.
void TSCurrencies::setFiatCurrencies(TSFiatCurrencies* fiat)
{
    if (fiat_ != nullptr)
        disconnect(fiat_, &TSFiatCurrencies::fiatChanged, this, &TSCurrencies::onFiatChanged);
    fiat_ = fiat;
    if (fiat_ != nullptr)
        connect(fiat_, &TSFiatCurrencies::fiatChanged, this, &TSCurrencies::onFiatChanged);
    // Deleted only when control returns to the event loop, so a view still bound to the old
    // placeholder does not lose it in the middle of a call.
    if (placeholderDetails_ != nullptr)
        placeholderDetails_->deleteLater();
    placeholderDetails_ = preparedCurrency(TSInfo::WT_bitCoin, nullptr);
}

// The stored values stay as they are; what changes is the fiat in which they are read. Hence every
// row is announced, without comparing.
void TSCurrencies::onFiatChanged(TSInfo::FiatTypeE fiat)
{
    if (rows_.isEmpty())
        return;
    // Obsolete fiats are removed before the notices, so that views reading in response already
    // find the reduced data.
    for (TSCurrencyDetails* d : std::as_const(rows_))
        if (d->exchangeData() != nullptr)
            d->exchangeData()->RemoveObsoleteFiats(fiat);
    emit dataChanged(index(0, 0), index(static_cast<int>(rows_.size()) - 1, 0),
                     {FiatFullAmountRole, FiatAvailableAmountRole, HistoryDayRole, HistoryWeekRole, HistoryMonthRole,
                      HistoryYearRole, CurrentValueRole, Min24hRole, Max24hRole, TradingVol24hRole,
                      DilutedValuationRole, MarketCapRole});
    // dataChanged reaches only users of the model. Code bound to a currency object itself, such as
    // the selected one, depends on these signals.
    for (TSCurrencyDetails* d : std::as_const(rows_)) {
        emit d->fiatFullAmountChanged();
        emit d->fiatAvailableAmountChanged();
        emit d->historyDayChanged();
        emit d->historyWeekChanged();
        emit d->historyMonthChanged();
        emit d->historyYearChanged();
        emit d->currentValueChanged();
        emit d->min24hChanged();
        emit d->max24hChanged();
        emit d->tradingVol24hChanged();
        emit d->dilutedValuationChanged();
        emit d->marketCapChanged();
    }
}

void TSCurrencies::setNetworkErrors(const QMap<TSInfo::WalletTypeE, NetworkOutcomes>& errors)
{
    // The outcomes come on the thread that met them; the rows and their
    // notices belong to the model's thread. Each map holds the whole recent
    // window of the types it names, so a map older than one already shown
    // is stale: one handed in on this thread is shown at once, while maps
    // handed in earlier on others may still be on their way here.
    const quint64 sequence = ++networkErrorsHanded_;
    if (QThread::currentThread() != thread()) {
        // The lambda holds its own copy of the map, since the caller's may be gone by the time it
        // runs. The sequence number was taken before queueing and so reflects the order of handing
        // in, not of arrival.
        QMetaObject::invokeMethod(
            this, [this, errors, sequence] { applyNetworkErrors(errors, sequence); }, Qt::QueuedConnection);
        return;
    }
    applyNetworkErrors(errors, sequence);
}

// Runs on the model's thread. If map 5 waits in the queue while map 6 is handed in on this thread,
// 6 is shown at once, and 5 is dropped when it arrives because 5 is less than 6.
void TSCurrencies::applyNetworkErrors(const QMap<TSInfo::WalletTypeE, NetworkOutcomes>& errors, quint64 sequence)
{
    if (sequence < networkErrorsApplied_)
        return;
    networkErrorsApplied_ = sequence;
    QList<int> changed;
    for (auto it = errors.constBegin(); it != errors.constEnd(); ++it) {
        QList<TSInfo::ErrorCodeE> codes;
        bool failed = false;
        bool late = false;
        bool ok = false;
        for (const auto& [status, code] : it.value()) {
            if (status == TSInfo::NS_OK) {
                ok = true;
                continue;
            }
            // A delay: the request still waits, it has not failed.
            (status == TSInfo::NS_Limited ? late : failed) = true;
            // Delays contribute their codes too, each code once and in order of first appearance,
            // so a limited network can still show its reason.
            AddOnce(codes, code);
        }
        // Failures without a success give NS_Failed, even with delays among them. One failure and
        // one success give NS_Limited, as does a delay without failures. Successes alone, or an
        // empty list of outcomes, give NS_OK.
        const TSInfo::NetworkStatusE status = failed && !ok ? TSInfo::NS_Failed
            : (failed || late ? TSInfo::NS_Limited : TSInfo::NS_OK);
        const int row = findCurrency(it.key());
        if (row < 0)
            continue;
        TSCurrencyDetails* d = rows_.at(row);
        // The code lists are compared with their order, so the same codes in another order count
        // as a change.
        if (d->networkStatus() == status && d->networkErrors() == codes)
            continue;
        d->setNetworkStatus(status);
        d->setNetworkErrors(codes);
        AddOnce(changed, row);
    }
    emitChanges(changed, {NetworkStatusRole, NetworkErrorRole});
}
