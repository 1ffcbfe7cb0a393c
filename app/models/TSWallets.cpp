// The wallet list: its rows and roles, the edits QML may make, the reactions
// to settings and fiat changes, construction and destruction.

#include "app/models/TSWallets.h"

#include <QJSEngine>
#include <QMutexLocker>
#include <QQmlEngine>

#include <algorithm>

#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/models/FoundationTypes.h"
#include "app/models/TSCurrencies.h"
#include "app/models/TSFiatCurrencies.h"
#include "shared/tools/TSTools.h"

// Presents the wallets as a flat Qt model, with one shared instance that QML and C++ both use. The
// constructor ties the gateway, settings, fiat and currency objects to the model's slots. The
// order of those connections matters when the device changes: the rows follow first, then awaited
// replies are dropped, then validation reacts. Reads go through data(), which works out fiat
// values on the spot. Edits go through setData(), which hands most of them to the device, and
// updateReferencedWallets() copies shared fields to related rows. Background loads reach the model
// through a mutex-guarded link that the destructor empties.
TSWallets* TSWallets::instance_ = nullptr;

namespace {

// The device id that means no device is selected; a change to it empties the list instead of
// reloading it.
constexpr uchar kNoDevice = 255;
// Both keys are compared without regard to letter case in onSettingChanged().
const QString kDisplayAddressTypeKey = QStringLiteral("programSettings.bitcoinDisplayAddressType");
const QString kRefreshIntervalKey = QStringLiteral("programSettings.transactionsUpdateInterval");

}  // namespace

// The gateway, settings, fiat, currency and application objects may each be null: their
// connections are then left out and the model does not follow that source. Qt runs slots in the
// order they were connected, so moving a connect() call here can change what a handler finds
// already updated.
TSWallets::TSWallets(TSLib* lib, TSFiatCurrencies* fiatCurrencies, TSCurrencies* currencies, QObject* application,
                     TSSettings* settings, QObject* parent)
    : TSItemModel(parent),
      lib_(lib),
      fiat_(fiatCurrencies),
      currencies_(currencies),
      application_(application),
      settings_(settings),
      link_(std::make_shared<LoadLink>())
{
    // The names by which QML reads the roles. BalanceAddressesRole has no entry here, so data()
    // serves it to callers that pass the role number. Two names, allAddressesRole and
    // addressListRole, keep the suffix, and QML must spell them that way.
    m_roleNames = {
        {WalletTypeRole, "walletType"},
        {DisplayNameRole, "displayName"},
        {DomainNamesRole, "domainNames"},
        {PublicAddressRole, "publicAddress"},
        {UserDataRole, "userData"},
        {HiddenRole, "hidden"},
        {SecureRole, "secure"},
        {BackedUpRole, "backedUp"},
        {FullAmountRole, "fullAmount"},
        {AvailableAmountRole, "availableAmount"},
        {FullFiatRole, "fullFiat"},
        {AvailableFiatRole, "availableFiat"},
        {LastUsedRole, "lastUsed"},
        {PrevFullAmountRole, "prevFullAmount"},
        {PrevAvailableAmountRole, "prevAvailableAmount"},
        {AllAddressesRole, "allAddressesRole"},
        {AddressListRole, "addressListRole"},
        {ExtraBalancesRole, "extraBalances"},
        {ExtraFieldsRole, "extraFields"},
        {ExistsRole, "exists"},
        {ValidRole, "valid"},
        {PassIdRole, "passId"},
        {BalanceOldSinceRole, "balanceOldSince"},
    };
    // Loads find the model through this shared link rather than a plain pointer, so the destructor
    // can withdraw it while a load is still running.
    link_->model = this;
    clock_ = [] { return QDateTime::currentDateTimeUtc(); };
    validateTimer_.setSingleShot(false);
    recheckTimer_.setSingleShot(false);
    // The age timer fires once per start and is not started here, unlike the two repeating timers,
    // which start at the end of the constructor.
    balanceAgeTimer_.setSingleShot(true);
    // A QML singleton that the engine must never delete.
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
    // The first model built becomes the shared instance; a later one leaves it in place.
    if (instance_ == nullptr)
        instance_ = this;

    if (lib_ != nullptr) {
        // Direct: it only raises an atomic flag, on whichever thread reports,
        // without touching the model, which may be going meanwhile. The
        // gateway is its context, not the model: a direct call from another
        // thread reads its receiver, which must not be an object being
        // destroyed; the destructor cuts the connection instead.
        networkStatusLink_ = connect(
            lib_, &TSLib::networkStatus, lib_,
            [flag = networkOk_](TSInfo::NetworkStatusE status) {
                // The lambda holds its own copy of the flag pointer and so needs nothing from the
                // model. Other statuses are ignored: a lost network does not lower the flag here.
                if (status == TSInfo::NS_OK)
                    flag->store(true);
            },
            Qt::DirectConnection);
        // The gateway announces the device from its own thread: the rows
        // follow on this one.
        connect(lib_, &TSLib::currentDeviceChanged, this, [this](uchar newId) {
            // With no device there is nothing to load, so the rows are dropped; any other id
            // reloads them.
            if (newId == kNoDevice)
                clear();
            else
                refresh();
        });
        connect(lib_, &TSLib::dataSigned, this, &TSWallets::dataSigned);
        connect(lib_, &TSLib::addressDisplayed, this, &TSWallets::addressDisplayed);
    }
    if (settings_ != nullptr)
        connect(settings_, &TSSettings::settingChanged, this, &TSWallets::onSettingChanged);
    if (fiat_ != nullptr)
        connect(fiat_, &TSFiatCurrencies::fiatChanged, this, &TSWallets::onFiatChanged);
    // The timer raises the signal rather than calling the slot. onValidateAddresses() is connected
    // to that signal further down, so a round started by the timer and one started by emitting the
    // signal take the same path.
    connect(&validateTimer_, &QTimer::timeout, this, &TSWallets::validateAddressesSignal);

    // --- Balances and staking ---
    if (lib_ != nullptr) {
        connect(lib_, &TSLib::walletBalanceFinished, this,
                [this](TSInfo::ErrorCodeE err, TSInfo::walletTypeWithAddressS walletType, QStringList addresses,
                       QHash<QString, balanceReply> balances) {
                    onWalletBalanceFinished(err, walletType, addresses, balances);
                });
        connect(lib_, &TSLib::walletNftBalanceFinished, this,
                [this](TSInfo::ErrorCodeE err, TSInfo::walletTypeWithAddressS walletType, QStringList addresses,
                       QHash<QString, QList<TSLib::nftItemS>> balances) {
                    // The balance handler needs how many items an address holds, not the items
                    // themselves. An address with three items is passed on as 3, and one with an
                    // empty list stays in the map as 0.
                    QHash<QString, int> counts;
                    for (auto it = balances.constBegin(); it != balances.constEnd(); ++it)
                        counts.insert(it.key(), static_cast<int>(it.value().size()));
                    onWalletNftBalanceFinished(err, walletType, addresses, counts);
                });
        connect(lib_, &TSLib::walletStakingInfoFilled, this, &TSWallets::onWalletStakingInfoFilled);
        // After the rows have followed the device: replies still on their
        // way for the old one are no longer waited for.
        connect(lib_, &TSLib::currentDeviceChanged, this, [this](uchar) { forgetAwaitedReplies(); });
    }
    if (currencies_ != nullptr) {
        connect(currencies_, &TSCurrencies::stakePoolsFilled, this, &TSWallets::onStakePoolsFilled);
        connect(currencies_, &TSCurrencies::selectedCurrencyChanged, this, &TSWallets::onSelectedCurrencyChanged);
    }
    connect(&recheckTimer_, &QTimer::timeout, this, &TSWallets::onRecheckPendingTimeout);
    connect(&balanceAgeTimer_, &QTimer::timeout, this, &TSWallets::updateBalanceMarks);

    // --- Names ---
    connectNames();

    // --- Operations and validation ---
    if (lib_ != nullptr) {
        connect(lib_, &TSLib::walletCreated, this, &TSWallets::onWalletCreated);
        connect(lib_, &TSLib::walletCopied, this, &TSWallets::onWalletCopied);
        connect(lib_, &TSLib::walletRemoved, this, &TSWallets::onWalletRemoved);
        connect(lib_, &TSLib::passwordChanged, this, &TSWallets::onPasswordChanged);
        connect(lib_, &TSLib::passwordChecked, this, &TSWallets::onPasswordChecked);
        connect(lib_, &TSLib::walletUserDataset, this, &TSWallets::onWalletUserDataSet);
        connect(lib_, &TSLib::privateKeyDisplayed, this, &TSWallets::onPrivateKeyDisplayed);
        connect(lib_, &TSLib::addressVerifiedFilled, this, &TSWallets::onAddressVerifiedFilled);
        connect(lib_, &TSLib::addressExistsFilled, this, &TSWallets::onAddressExistsFilled);
        // After the settings store has taken the new device's key, which it
        // does on the same notice, connected before this model existed.
        connect(lib_, &TSLib::currentDeviceChanged, this, &TSWallets::onValidationDeviceChanged);
    }
    // The application lives in a layer above this one: its signal is found
    // by name.
    if (application_ != nullptr
        && application_->metaObject()->indexOfSignal(
               "backupDataFinished(TSInfo::ErrorCodeE,uchar,TSInfo::BackupTypeE,int)")
               >= 0)
        connect(application_, SIGNAL(backupDataFinished(TSInfo::ErrorCodeE,uchar,TSInfo::BackupTypeE,int)), this,
                SLOT(onBackupDataFinished(TSInfo::ErrorCodeE,uchar,TSInfo::BackupTypeE,int)));
    connect(this, &TSWallets::validateAddressesSignal, this, &TSWallets::onValidateAddresses);

    // 120000 ms: addresses are put up for validation every two minutes, the first time two minutes
    // after construction.
    validateTimer_.start(120000);
    // The first interval comes from nextRecheckMs() rather than from a constant.
    recheckTimer_.start(nextRecheckMs());

    // --- Validation ---
    readValidated();
}

TSWallets::~TSWallets()
{
    // The connection's context is the gateway, so Qt would not remove it along with the model.
    disconnect(networkStatusLink_);
    validateTimer_.stop();
    recheckTimer_.stop();
    balanceAgeTimer_.stop();
    // A load still running keeps its result to itself from now on.
    {
        // Taking the mutex waits until whoever holds it is done with the model, and only then is
        // the pointer cleared. The link is shared, so a load with its own reference can still lock
        // it after the model is gone.
        QMutexLocker lock(&link_->mutex);
        link_->model = nullptr;
    }
    // A second model going away must not clear the pointer to the first.
    if (instance_ == this)
        instance_ = nullptr;
}

// The factory QML calls for the singleton. It builds nothing: C++ must have constructed the model
// before QML first asks, or the result is null. Ownership is set again so the engine does not
// delete an object that belongs to C++.
TSWallets* TSWallets::create(QQmlEngine*, QJSEngine*)
{
    if (instance_ != nullptr)
        QJSEngine::setObjectOwnership(instance_, QJSEngine::CppOwnership);
    return instance_;
}

// The list has no tree below it, so the parent index is ignored.
int TSWallets::rowCount(const QModelIndex&) const
{
    return static_cast<int>(rows_.size());
}

bool TSWallets::validRow(const QModelIndex& index) const
{
    // Turns away an index from another model and one kept from before the list shrank: with three
    // rows left, row 3 is refused. data() and setData() index rows_ on the strength of this check.
    return index.isValid() && index.model() == this && index.row() >= 0 && index.column() >= 0
           && index.row() < rows_.size();
}

QVariant TSWallets::data(const QModelIndex& index, int role) const
{
    if (!validRow(index))
        return {};
    const walletInfo& row = rows_.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case DisplayNameRole: return row.displayName;
    case WalletTypeRole: return static_cast<uint>(row.walletType);
    case DomainNamesRole: return row.domainNames;
    case PublicAddressRole: return row.publicAddress;
    case UserDataRole: return row.userData;
    case HiddenRole: return row.hidden;
    case SecureRole: return row.secure;
    case BackedUpRole: return row.backedUp;
    case FullAmountRole: return QVariant::fromValue(row.fullAmount);
    case AvailableAmountRole: return QVariant::fromValue(row.availableAmount);
    // Fiat values are not stored in the row but computed at each read, which is why
    // onFiatChanged() only has to announce them. Without a fiat model the result is an empty
    // variant.
    case FullFiatRole:
        return fiat_ != nullptr ? fiat_->variantFiatValue(row.walletType, row.fullAmount) : QVariant();
    case AvailableFiatRole:
        return fiat_ != nullptr ? fiat_->variantFiatValue(row.walletType, row.availableAmount) : QVariant();
    case LastUsedRole: return row.lastUsed;
    case PrevFullAmountRole: return QVariant::fromValue(row.prevFullAmount);
    case PrevAvailableAmountRole: return QVariant::fromValue(row.prevAvailableAmount);
    case AllAddressesRole: {
        QVariantList list;
        for (auto it = row.allAddresses.constBegin(); it != row.allAddresses.constEnd(); ++it)
            list.append(QVariantMap{{QStringLiteral("address"), it.value()},
                                    {QStringLiteral("type"), static_cast<int>(it.key())}});
        return list;
    }
    case BalanceAddressesRole: return balanceAddresses(row);
    case AddressListRole: return QStringList(row.allAddresses.values());
    case ExtraBalancesRole: return row.extraBalances;
    case ExtraFieldsRole: return row.extraFields;
    case ExistsRole: return row.exists;
    case ValidRole: return row.valid;
    case PassIdRole: return static_cast<int>(row.passId);
    // A time is given only for a row marked as having an old balance; otherwise the date is
    // invalid, which tells the view there is nothing to show.
    case BalanceOldSinceRole: return row.balanceMarked ? row.balanceTime : QDateTime();
    default: return {};
    }
}

// What true means depends on the role. For user data and extra fields the request was handed on or
// nothing differed, and the row itself is not changed here. For the hidden flag and the last use
// the row already holds the value. Other roles are refused.
bool TSWallets::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!validRow(index))
        return false;
    const int at = index.row();
    walletInfo& row = rows_[at];
    const uchar device = lib_ != nullptr ? lib_->currentDevice() : kNoDevice;
    switch (role) {
    case UserDataRole: {
        const QString text = value.toString();
        // An unchanged text needs no device call, but the caller may be waiting for
        // walletUserDataSet, so the signal is sent at once with the row's present values.
        if (text != row.userData)
            lib_->SetWalletUserData(device, row.walletType, row.publicAddress, text.toUtf8(), row.extraFields);
        else
            emit walletUserDataSet(TSInfo::EC_NO_ERROR, device, row.walletType, row.publicAddress,
                                   row.userData.toUtf8(), row.extraFields);
        return true;
    }
    case HiddenRole: {
        const bool hidden = value.toBool();
        if (hidden == row.hidden)
            return true;
        // The hidden flag travels as bit 0, the bit setStatusBits() reads it from. The result is
        // known on return, so a failure leaves the row as it was and reports false.
        const TSInfo::ErrorCodeE err =
            lib_->SetWalletStatus(device, row.walletType, row.publicAddress, hidden ? 1 : 0, 1);
        if (err != TSInfo::EC_NO_ERROR)
            return false;
        // The device call ran on this thread; the rows are as they were.
        rows_[at].hidden = hidden;
        emit dataChanged(index, index, {HiddenRole});
        updateReferencedWallets(at, HiddenRole);
        return true;
    }
    // The last use is kept in the row alone: no device call is made and related wallets are not
    // updated.
    case LastUsedRole: {
        const QDateTime when = value.toDateTime();
        if (when != row.lastUsed) {
            row.lastUsed = when;
            emit dataChanged(index, index, {LastUsedRole});
        }
        return true;
    }
    case ExtraFieldsRole: {
        const QVariantMap fields = value.toMap();
        // The device call takes the text and the fields together, so the row's current text goes
        // along with the new fields, just as a text edit sends the current fields.
        if (fields != row.extraFields)
            lib_->SetWalletUserData(device, row.walletType, row.publicAddress, row.userData.toUtf8(), fields);
        else
            emit walletUserDataSet(TSInfo::EC_NO_ERROR, device, row.walletType, row.publicAddress,
                                   row.userData.toUtf8(), row.extraFields);
        return true;
    }
    default: return false;
    }
}

QList<int> TSWallets::numRoles() const
{
    return {WalletTypeRole,     FullAmountRole, AvailableAmountRole, PrevFullAmountRole, PrevAvailableAmountRole,
            FullFiatRole,       AvailableFiatRole};
}

QList<int> TSWallets::boolRoles() const
{
    return {HiddenRole, SecureRole, BackedUpRole};
}

QList<int> TSWallets::dateTimeRoles() const
{
    return {LastUsedRole};
}

bool TSWallets::allBackedUp() const
{
    return backupChangesEmpty();
}

void TSWallets::changeCompleteModel(int oldCount, int newCount)
{
    // The rows are already in place: the views learn the new count, then
    // reread every row.
    if (newCount < oldCount) {
        // From five rows to three, rows 3 to 4 are reported as removed and rows 0 to 2 as changed.
        // From three to five, rows 3 to 4 are reported as inserted and rows 0 to 4 as changed.
        beginRemoveRows(QModelIndex(), newCount, oldCount - 1);
        endRemoveRows();
    } else if (newCount > oldCount) {
        beginInsertRows(QModelIndex(), oldCount, newCount - 1);
        endInsertRows();
    }
    // An emptied list has no last row to name, so no change is announced for it.
    if (newCount != 0)
        emit dataChanged(index(0, 0), index(newCount - 1, 0));
}

// Unpacks the status word into the row's three flags. A status of 5 (binary 101) gives hidden and
// backed up but not secure; higher bits are ignored.
void TSWallets::setStatusBits(walletInfo& row, quint16 status) const
{
    row.hidden = (status & 1) != 0;
    row.secure = (status & 2) != 0;
    row.backedUp = (status & 4) != 0;
}

// Carries one field of the row at the given position over to its related rows and announces each
// of them. The source row is not announced here, so the caller does that itself, as setData() does
// for the hidden flag.
void TSWallets::updateReferencedWallets(int at, int role)
{
    // A copy, so the values handed out stay fixed while rows_ is being written and dataChanged
    // runs the slots of views.
    const walletInfo source = rows_.at(at);
    const walletTypeE parent = TSTools::ParentType(FoundationType(source.walletType));
    for (int r = 0; r < rows_.size(); ++r) {
        walletInfo& other = rows_[r];
        // Related means the same address and the same parent type under a different wallet type,
        // such as a coin and a token of its network. A wallet with the same address but another
        // parent is left alone.
        if (r == at || other.publicAddress != source.publicAddress || other.walletType == source.walletType
            || TSTools::ParentType(FoundationType(other.walletType)) != parent)
            continue;
        QList<int> roles{role};
        switch (role) {
        case HiddenRole: other.hidden = source.hidden; break;
        case SecureRole: other.secure = source.secure; break;
        case BackedUpRole: other.backedUp = source.backedUp; break;
        case UserDataRole:
            other.userData = source.userData;
            // Text and extra fields are written to the device together, so they spread together;
            // the second role is announced only when the fields really differed.
            if (other.extraFields != source.extraFields) {
                other.extraFields = source.extraFields;
                roles.append(ExtraFieldsRole);
            }
            break;
        default: break;
        }
        emit dataChanged(index(r, 0), index(r, 0), roles);
    }
}

void TSWallets::onSettingChanged(QString key, QVariant)
{
    // The refreshes' interval is how long a figure lasts.
    if (key.compare(kRefreshIntervalKey, Qt::CaseInsensitive) == 0) {
        // A new interval changes when a balance counts as old, so the marks are worked out again
        // at once.
        updateBalanceMarks();
        return;
    }
    if (key.compare(kDisplayAddressTypeKey, Qt::CaseInsensitive) != 0)
        return;
    QList<int> changed;
    for (int r = 0; r < rows_.size(); ++r) {
        // The setting affects the display names of Bitcoin-based wallets alone; the other rows
        // keep theirs and are not announced.
        if (TSTools::BaseType(FoundationType(rows_.at(r).walletType)) != static_cast<walletTypeE>(TSInfo::BT_bitcoin))
            continue;
        setDisplayName(rows_[r]);
        changed.append(r);
    }
    emitChanges(changed, {DisplayNameRole});
}

void TSWallets::onFiatChanged()
{
    // The amounts stay the same and only their fiat values move, so just the two fiat roles are
    // announced. The check keeps an empty list from naming row -1.
    if (!rows_.isEmpty())
        emit dataChanged(index(0, 0), index(static_cast<int>(rows_.size()) - 1, 0), {FullFiatRole, AvailableFiatRole});
}

void TSWallets::onNetworkStatus(TSInfo::NetworkStatusE status)
{
    // The same rule as the direct connection in the constructor: a good status raises the flag,
    // and nothing here lowers it.
    if (status == TSInfo::NS_OK)
        networkOk_->store(true);
}
