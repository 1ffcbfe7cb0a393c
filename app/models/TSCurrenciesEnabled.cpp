// Which currencies the user sees: the applied and the staged enabled flags
// (a chain whose tokens are staged enabled cannot be hidden), the favourites,
// the custom web-service endpoints handed to the library, the reactions to a
// few program settings, and the JSON form of the enabled flags for the
// device-data export and import.
//
// Each flag lives in the row's details object and in the type's table record;
// every operation here keeps both equal.

#include "app/models/TSCurrencies.h"

#include <QJsonValue>
#include <QStringList>

#include "app/core/ExpandedNames.h"
#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/models/FoundationTypes.h"
#include "app/models/SettingsText.h"
#include "app/models/WalletModelInterface.h"
#include "shared/tools/TSTools.h"

namespace {

// Under these first three roots each key is the root, a dot and a currency's expanded name.
// onSettingChanged looks for the enabled and favourite roots inside a key, ignoring case, so
// neither text may become part of another setting's name.
const QString kEnabledRoot = QStringLiteral("programSettings.availableCurrencies");
const QString kFavoriteRoot = QStringLiteral("programSettings.favoriteCurrencies");
const QString kEndpointsRoot = QStringLiteral("programSettings.customEndpoints");
const QString kCountHidden = QStringLiteral("programSettings.countHiddenWalletBalance");
const QString kFeeInterval = QStringLiteral("programSettings.feeUpdateInterval");

constexpr auto kNoType = static_cast<TSInfo::WalletTypeE>(-1);

// A chain is its own parent. Callers rely on this: parent == type marks a chain, anything else a
// token.
TSInfo::WalletTypeE ParentOf(TSInfo::WalletTypeE type)
{
    return static_cast<TSInfo::WalletTypeE>(TSTools::ParentType(FoundationType(type)));
}

// Keeps the order of first insertion. The search is linear, which suits the short lists built
// here.
template <class T>
void AddOnce(QList<T>& list, const T& value)
{
    if (!list.contains(value))
        list.append(value);
}

// A stored name that no longer names a currency is deleted, but only when it
// is one key of its group: an empty name, or one the store would read as
// several parts, would take the whole group (or another one) with it.
bool IsSingleKeyPart(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('.')) && !name.contains(QLatin1Char('/'))
           && !name.contains(QLatin1Char('\\'));
}

}  // namespace

// This name keys both the stored flag and the exported JSON, and the import resolves it again with
// typeWithAddressFromExpandedName, so the two conversions must stay inverse to each other.
QString TSCurrencies::expandedNameOfRow(const TSCurrencyDetails* d)
{
    return expandedNameFromTypeWithAddress({d->type(), d->currencyAddress(), d->networkId()});
}

// Makes the staged flags the applied ones. Chains are staged first, then every differing row is
// switched and stored, and only then are the library and the wallets asked to follow, so they act
// on finished flags. Rows whose two flags agree are skipped, so a second call in a row does
// nothing.
void TSCurrencies::applyNewEnabled()
{
    // A staged token always brings its chain with it.
    QList<int> parentsStaged;
    // Must finish before the switching loop below, which then treats the chain as an ordinary
    // change. Example: a token is staged on while its applied chain is staged off; the chain is
    // staged on again here, its flags agree, and it is not hidden.
    for (int row = 0; row < rows_.size(); ++row) {
        const TSCurrencyDetails* d = rows_.at(row);
        const TSInfo::WalletTypeE parent = ParentOf(d->type());
        if (parent == d->type() || !d->newEnabled())
            continue;
        const int parentRow = findCurrency(parent);
        // Without a row for the chain the token is still applied, alone.
        if (parentRow < 0 || rows_.at(parentRow)->newEnabled())
            continue;
        rows_.at(parentRow)->setInfoNewEnabled(true);
        currencyTable_[parent].newEnabled = true;
        AddOnce(parentsStaged, parentRow);
    }
    emitChanges(parentsStaged, {NewEnabledRole});

    QList<TSInfo::WalletTypeE> enabledTypes;
    QList<TSInfo::WalletTypeE> disabledTypes;
    QList<TSInfo::walletTypeWithAddressS> enabledIds;
    QList<TSInfo::walletTypeWithAddressS> disabledIds;
    QList<TSInfo::WalletTypeE> fees;
    QList<TSInfo::WalletTypeE> information;
    QList<int> changed;
    for (int row = 0; row < rows_.size(); ++row) {
        TSCurrencyDetails* d = rows_.at(row);
        if (d->newEnabled() == d->isEnabled())
            continue;
        const bool enabled = d->newEnabled();
        const TSInfo::walletTypeWithAddressS id{d->type(), d->currencyAddress(), d->networkId()};
        (enabled ? enabledTypes : disabledTypes).append(d->type());
        (enabled ? enabledIds : disabledIds).append(id);
        // Record and row are both set before the store is written, because the write comes back
        // through onSettingChanged, which does nothing once the row already holds the value.
        Info& record = currencyTable_[d->type()];
        record.newEnabled = enabled;
        record.isEnabled = enabled;
        d->setInfoIsEnabled(enabled);
        // The store announces this write at once; the row already agrees.
        if (settings_ != nullptr)
            settings_->writeSetting(kEnabledRoot + QLatin1Char('.') + expandedNameOfRow(d), enabled);
        changed.append(row);
        if (enabled) {
            // Fees and information are requested per chain: three tokens of one chain enabled
            // together give a single entry in each list.
            const TSInfo::WalletTypeE parent = ParentOf(d->type());
            AddOnce(fees, parent);
            if (needsRefresh(d))
                AddOnce(information, parent);
        }
    }
    emitChanges(changed, {IsEnabledRole});

    if (!fees.isEmpty())
        lib_->MinMaxFees(fees);
    if (!information.isEmpty())
        lib_->CurrencyExtraInfo(information, false);
    // Wallets are dropped by type, while exchange offers are dropped by full identity, from every
    // row's offer model.
    if (!disabledTypes.isEmpty()) {
        if (walletApi_ != nullptr)
            walletApi_->removeWalletsOfTypes(disabledTypes);
        for (const TSInfo::walletTypeWithAddressS& id : std::as_const(disabledIds))
            removeFromExchangePairs(id);
    }
    if (!enabledTypes.isEmpty()) {
        if (walletApi_ != nullptr)
            walletApi_->addWalletsOfTypesEx(enabledTypes);
        // Asks for offers from the selected currency into the newly enabled ones. With no selected
        // row the call returns at once. If the selected currency is itself the only new one, the
        // crypto request is skipped and just the fiat request can follow.
        getExchangeDetails(findCurrency(selectedType_), enabledIds);
    }
}

// Drops the staged choices by copying the applied flags back. Nothing is stored and no wallet is
// touched.
void TSCurrencies::resetNewEnabled()
{
    QList<int> reset;
    for (int row = 0; row < rows_.size(); ++row) {
        TSCurrencyDetails* d = rows_.at(row);
        if (d->newEnabled() == d->isEnabled())
            continue;
        d->setInfoNewEnabled(d->isEnabled());
        currencyTable_[d->type()].newEnabled = d->isEnabled();
        reset.append(row);
    }
    emitChanges(reset, {NewEnabledRole});
    // Comes after the loop because it reads the staged flags of all rows, which must be back in
    // place by then.
    applyNewEnabledChildren(reset);
}

// Takes the rows whose staged flag changed and refreshes their chains. Chain rows add nothing,
// since the children flag depends on tokens alone, and rows out of range are skipped.
void TSCurrencies::applyNewEnabledChildren(const QList<int>& rows)
{
    QList<TSInfo::WalletTypeE> parents;
    for (const int row : rows) {
        if (row < 0 || row >= rows_.size())
            continue;
        const TSInfo::WalletTypeE type = rows_.at(row)->type();
        const TSInfo::WalletTypeE parent = ParentOf(type);
        if (parent != type)
            AddOnce(parents, parent);
    }
    applyNewEnabledParents(parents);
}

// Recomputes each chain's flag from all its tokens instead of adjusting it, so the order of
// changes does not matter. With two tokens staged on, unstaging one leaves the flag true;
// unstaging the second turns it false and signals once.
void TSCurrencies::applyNewEnabledParents(const QList<TSInfo::WalletTypeE>& parents)
{
    QList<int> changed;
    for (const TSInfo::WalletTypeE parent : parents) {
        // One pass finds both the chain's row and its tokens, as a token may stand before its
        // chain.
        int parentRow = -1;
        bool childStaged = false;
        for (int row = 0; row < rows_.size(); ++row) {
            const TSCurrencyDetails* d = rows_.at(row);
            if (d->type() == parent)
                parentRow = row;
            else if (ParentOf(d->type()) == parent)
                childStaged = childStaged || d->newEnabled();
        }
        if (parentRow < 0 || rows_.at(parentRow)->childrenNewEnabled() == childStaged)
            continue;
        rows_.at(parentRow)->setInfoChildrenNewEnabled(childStaged);
        AddOnce(changed, parentRow);
    }
    // The page greys a chain's checkbox by this flag, read with newEnabled.
    emitChanges(changed, {NewEnabledRole, ChildrenNewEnabledRole});
}

void TSCurrencies::readEnabledcurrencies()
{
    // The false only spares the import's own write. applyNewEnabled still stores every row it
    // switches, including a chain that is enabled because of its token.
    enabledCurrenciesImport(enabledCurrenciesData(true), false);
}

void TSCurrencies::loadStoredEnabled()
{
    // A refresh's rows start from the table; the user's choices are the store's.
    readEnabledcurrencies();
}

// From the store, the result also holds names that have no row now. From the rows, it holds the
// applied flags, not the staged ones. Without a store it is empty.
QJsonObject TSCurrencies::enabledCurrenciesData(bool fromSettings) const
{
    QJsonObject enabled;
    if (fromSettings) {
        if (settings_ == nullptr)
            return enabled;
        const QStringList keys = settings_->enumerateKeys(kEnabledRoot, false);
        for (const QString& key : keys)
            enabled.insert(key, settings_->readSetting(kEnabledRoot + QLatin1Char('.') + key).toBool());
        return enabled;
    }
    for (const TSCurrencyDetails* d : rows_)
        enabled.insert(expandedNameOfRow(d), d->isEnabled());
    return enabled;
}

// Stages the wanted flags and lets applyNewEnabled do the switching, so wallets, fees and offers
// follow as for a user's choice. That call commits everything staged, also rows the object does
// not name.
void TSCurrencies::enabledCurrenciesImport(const QJsonObject& enabled, bool writeSettings)
{
    // Makes onSettingChanged ignore the writes below. Otherwise the write of a wanted flag would
    // switch the row at once, applyNewEnabled would find both flags equal, and the wallets would
    // not be added or removed.
    importingEnabled_ = true;
    QList<int> collected;
    for (auto it = enabled.constBegin(); it != enabled.constEnd(); ++it) {
        const QString name = it.key();
        // A value that is not a JSON boolean, such as the text "true", counts as false.
        const bool wanted = it.value().toBool(false);
        const TSInfo::walletTypeWithAddressS id = typeWithAddressFromExpandedName(name);
        if (id.type == kNoType) {
            if (settings_ != nullptr && IsSingleKeyPart(name))
                settings_->removeSetting(kEnabledRoot + QLatin1Char('.') + name);
            continue;
        }
        const int row = findCurrency(id);
        // A known currency without a row is passed over, and its stored choice stays.
        if (row < 0)
            continue;
        TSCurrencyDetails* d = rows_.at(row);
        Info& record = currencyTable_[d->type()];
        // The table takes the wanted value even when the row already has it; the row's applied
        // flag changes only in applyNewEnabled.
        record.isEnabled = wanted;
        record.newEnabled = wanted;
        if (wanted != d->isEnabled()) {
            if (writeSettings && settings_ != nullptr)
                settings_->writeSetting(kEnabledRoot + QLatin1Char('.') + name, wanted);
            AddOnce(collected, row);
            d->setInfoNewEnabled(wanted);
        }
        const TSInfo::WalletTypeE parent = ParentOf(d->type());
        if (!wanted || parent == d->type())
            continue;
        // An enabled token brings its chain along even if the object says false for the chain. If
        // the chain's name comes later, its false equals the row's applied flag, the staged true
        // survives, and applyNewEnabled sets the table record back to true.
        const int parentRow = findCurrency(parent);
        if (parentRow < 0 || rows_.at(parentRow)->isEnabled())
            continue;
        AddOnce(collected, parentRow);
        Info& parentRecord = currencyTable_[parent];
        parentRecord.isEnabled = true;
        parentRecord.newEnabled = true;
        rows_.at(parentRow)->setInfoNewEnabled(true);
    }
    applyNewEnabled();
    emitChanges(collected, {IsEnabledRole, NewEnabledRole});
    applyNewEnabledChildren(collected);
    importingEnabled_ = false;
}

// With family set, the answer is true if the chain or one of its tokens is enabled, so the type
// must be a chain; rows are not consulted. Without it, the currency needs both an enabled record
// and a row.
bool TSCurrencies::isEnabled(TSInfo::WalletTypeE type, bool family) const
{
    if (!family) {
        const auto found = currencyTable_.constFind(type);
        return found != currencyTable_.constEnd() && findCurrency(type) >= 0 && found->isEnabled;
    }
    for (auto it = currencyTable_.constBegin(); it != currencyTable_.constEnd(); ++it)
        if (ParentOf(it.key()) == type && it.value().isEnabled)
            return true;
    return false;
}

// Favourites have no staged form, so each stored value goes straight into the table and the row.
void TSCurrencies::readFavoritecurrencies()
{
    if (settings_ == nullptr)
        return;
    QList<int> collected;
    const QStringList keys = settings_->enumerateKeys(kFavoriteRoot, false);
    for (const QString& key : keys) {
        const QString stored = kFavoriteRoot + QLatin1Char('.') + key;
        const bool favorite = settings_->readSetting(stored).toBool();
        const TSInfo::walletTypeWithAddressS id = typeWithAddressFromExpandedName(key);
        if (id.type == kNoType) {
            if (IsSingleKeyPart(key))
                settings_->removeSetting(stored);
            continue;
        }
        // A currency without a row keeps its choice for another device.
        const int row = findCurrency(id);
        if (row < 0)
            continue;
        TSCurrencyDetails* d = rows_.at(row);
        AddOnce(collected, row);
        currencyTable_[d->type()].favorite = favorite;
        if (d->favorite() != favorite)
            d->setInfoFavorite(favorite);
    }
    emitChanges(collected, {FavoriteRole});
}

// Hands each stored entry to the library, whether or not the currency has a row.
void TSCurrencies::readCustomEndpoints()
{
    if (settings_ == nullptr)
        return;
    const QStringList keys = settings_->enumerateKeys(kEndpointsRoot, false);
    for (const QString& key : keys) {
        const TSInfo::walletTypeWithAddressS id = typeWithAddressFromExpandedName(key);
        if (id.type == kNoType)
            continue;
        const QString value =
            settings_->readSetting(kEndpointsRoot + QLatin1Char('.') + key, TSInfo::ST_String).toString();
        // Service type, then the explorer's and the RPC's address, name and
        // API key; missing fields are empty and further ones ignored.
        const QStringList parts = splitSettingsFields(value);
        if (parts.isEmpty())
            continue;
        bool isNumber = false;
        // Text that is not a decimal number gives service type 0, and the addresses are still
        // passed on.
        const int service = parts.at(0).toInt(&isNumber, 10);
        QStringList explorer;
        QStringList rpc;
        // Both lists end up with exactly three entries. A value with five fields fills the
        // service, the whole explorer list and the RPC address; the RPC name and key become empty
        // strings. Fields are unescaped only after the split.
        for (int i = 1; i <= 3; ++i)
            explorer.append(i < parts.size() ? unescapeSettingsText(parts.at(i)) : QString());
        for (int i = 4; i <= 6; ++i)
            rpc.append(i < parts.size() ? unescapeSettingsText(parts.at(i)) : QString());
        lib_->SetWebServiceInfo(id.type, static_cast<TSInfo::WebServiceTypeE>(isNumber ? service : 0), explorer,
                                rpc);
    }
}

void TSCurrencies::onSettingChanged(const QString& key, const QVariant& value)
{
    if (key.compare(kCountHidden, Qt::CaseInsensitive) == 0) {
        if (wallets_ == nullptr)
            return;
        QList<int> rows;
        for (int wallet = 0; wallet < wallets_->rowCount(); ++wallet) {
            const QVariant type = wallets_->data(wallets_->index(wallet, 0), WalletModelInterface::WalletTypeRole);
            // Narrowing to 32 bits first maps a type delivered as a large unsigned number to its
            // signed value: 4294967295 becomes -1.
            const int row = findCurrency(static_cast<TSInfo::WalletTypeE>(static_cast<qint32>(type.toLongLong())));
            if (row >= 0)
                AddOnce(rows, row);
        }
        recomputeTotals(rows);
        // With no rows the last index below would be row -1.
        if (rows_.isEmpty())
            return;
        emit dataChanged(index(0, 0), index(static_cast<int>(rows_.size()) - 1, 0),
                         {TotalFullAmountRole, TotalAvailableAmountRole, FiatFullAmountRole, FiatAvailableAmountRole});
        for (TSCurrencyDetails* d : std::as_const(rows_)) {
            emit d->totalFullAmountChanged();
            emit d->totalAvailableAmountChanged();
            emit d->fiatFullAmountChanged();
            emit d->fiatAvailableAmountChanged();
        }
        return;
    }
    if (key.contains(kEnabledRoot, Qt::CaseInsensitive)) {
        if (importingEnabled_)
            return;
        const int row = currencyFromSetting(key, value);
        if (row < 0)
            return;
        TSCurrencyDetails* d = rows_.at(row);
        const bool enabled = value.toBool();
        // Also ends the echo of applyNewEnabled's own writes. A staged choice that differs is left
        // alone when the applied flag already agrees.
        if (d->isEnabled() == enabled)
            return;
        // Another writer's choice: shown at once, without loading wallets.
        d->setInfoIsEnabled(enabled);
        // The staged flag follows, so a pending choice for this currency is replaced by the
        // incoming one.
        d->setInfoNewEnabled(enabled);
        Info& record = currencyTable_[d->type()];
        record.isEnabled = enabled;
        record.newEnabled = enabled;
        emitChanges({row}, {IsEnabledRole, NewEnabledRole});
        applyNewEnabledChildren({row});
        return;
    }
    if (key.contains(kFavoriteRoot, Qt::CaseInsensitive)) {
        const int row = currencyFromSetting(key, value);
        if (row < 0)
            return;
        TSCurrencyDetails* d = rows_.at(row);
        const bool favorite = value.toBool();
        if (d->favorite() == favorite)
            return;
        d->setInfoFavorite(favorite);
        currencyTable_[d->type()].favorite = favorite;
        emitChanges({row}, {FavoriteRole});
        return;
    }
    // The setting is in minutes and the timer in milliseconds: 5 gives 300000. Zero, negative or
    // non-numeric values give one minute, so the timer never runs at interval zero. Each change
    // restarts the countdown.
    if (key.compare(kFeeInterval, Qt::CaseInsensitive) == 0)
        feeTimer_.start(qMax(1, value.toInt()) * 60000);
}
