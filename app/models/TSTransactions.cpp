// The transaction list: its roles, what each role reads, the description and
// tag writes, the outstanding-request count, construction and destruction.

#include "app/models/TSTransactions.h"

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

// The first object constructed registers itself here and is the one create hands to QML; a later
// object does not replace it.
TSTransactions* TSTransactions::instance_ = nullptr;

namespace {

// The history refresh never runs more often than once a minute.
constexpr int kMinUpdateIntervalSecs = 60;
constexpr int kStatusPollMs = 15000;

// Gives the chain family, by which data chooses how to total a fee and which extra fields to show.
// The casts carry plain numbers between the two sets of enums, so both must number the types
// alike.
TSInfo::BaseTypeE baseOf(TSInfo::WalletTypeE type)
{
    return static_cast<TSInfo::BaseTypeE>(TSTools::BaseType(FoundationType(type)));
}

// Fees are paid in the chain's own coin, so the fiat value of a token transaction's fee is looked
// up under this parent type.
TSInfo::WalletTypeE parentOf(TSInfo::WalletTypeE type)
{
    return static_cast<TSInfo::WalletTypeE>(TSTools::ParentType(FoundationType(type)));
}

// Holds the exchange lock when it is free: the slots that change the records
// hold it on this same thread, and a read from inside them must not wait.
class ExchangeReadLock {
public:
    // tryLock returns at once whether or not it succeeds; held_ remembers if this object is the
    // one that took the lock.
    explicit ExchangeReadLock(QMutex& mutex) : mutex_(mutex), held_(mutex.tryLock()) {}
    ~ExchangeReadLock()
    {
        // When the lock was not obtained here it belongs to someone else, such as the slot further
        // up this thread, and releasing it would end that slot's protection halfway through.
        if (held_)
            mutex_.unlock();
    }
    // A copy would carry held_ along and unlock the mutex a second time.
    ExchangeReadLock(const ExchangeReadLock&) = delete;
    ExchangeReadLock& operator=(const ExchangeReadLock&) = delete;

private:
    QMutex& mutex_;
    bool held_;
};

}  // namespace

// The library, settings, fiat and currency objects may each be null: their signals are then left
// unconnected and the roles that need them fall back to empty or zero values.
TSTransactions::TSTransactions(TSLib* lib, TSSettings* settings, TSFiatCurrencies* fiatCurrencies, TSWallets* wallets,
                               TSCurrencies* currencies, TSTransactionParameters* parameters, TSNFTs* nfts,
                               TSPassMan* passMan, QObject* parent)
    : TSItemModel(parent),
      lib_(lib),
      settings_(settings),
      fiat_(fiatCurrencies),
      wallets_(wallets),
      currencies_(currencies),
      parameters_(parameters),
      nfts_(nfts),
      passMan_(passMan)
{
    m_roleNames = {
        {WalletTypeRole, "walletType"},
        {TransactionDirectionRole, "transactionDirection"},
        {TransactionTypeRole, "transactionType"},
        {FromRole, "from"},
        {ToRole, "to"},
        {FeeRole, "fee"},
        {FeePriceRole, "feePrice"},
        {FeePriceFiatRole, "feePriceFiat"},
        {TotalFeeRole, "totalFee"},
        {TotalFeeFiatRole, "totalFeeFiat"},
        {AmountRole, "amount"},
        {AmountFiatRole, "amountFiat"},
        {TimeRole, "time"},
        {HashRole, "hash"},
        {AllHashesRole, "allHashes"},
        {DescriptionRole, "description"},
        {ConfirmationsRole, "confirmations"},
        {SizeBytesRole, "sizeBytes"},
        {NonceRole, "nonce"},
        {StatusRole, "status"},
        {MemoRole, "memo"},
        {CanSpeedupRole, "canSpeedup"},
        {IsSpeedupRole, "isSpeedup"},
        {ExchangeInfoRole, "exchangeInfo"},
        {ExtraInfoRole, "extraInfo"},
        {TagRole, "tag"},
    };
    clock_ = [] { return QDateTime::currentDateTimeUtc(); };
    updateTimer_.setSingleShot(false);
    statusTimer_.setSingleShot(false);
    // A QML singleton that the engine must never delete.
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);
    // A second object leaves the registration alone, so QML keeps the one it was given.
    if (instance_ == nullptr)
        instance_ = this;

    if (lib_ != nullptr) {
        connect(lib_, &TSLib::unsignedTransactionGenerated, this, &TSTransactions::unsignedTransactionGenerated);
        connect(lib_, &TSLib::addressVerifiedFilled, this, &TSTransactions::addressVerifiedFilled);
    }
    // The history, status, exchange and send replies, the device, fiat,
    // settings and custom-currency changes and the two timers' timeouts are
    // connected below by the parts that handle them, one group each.

    // Exchange: offers, estimates and created exchanges.
    if (lib_ != nullptr) {
        connect(lib_, &TSLib::exchangeDetailsFilled, this, &TSTransactions::onExchangeDetailsFilled);
        connect(lib_, &TSLib::exchangeTransactionFilled, this, &TSTransactions::onExchangeTransactionFilled);
    }

    // --- Status tracking ---
    if (lib_ != nullptr)
        connect(lib_, &TSLib::transactionStatusFilled, this, &TSTransactions::onTransactionStatusFilled);
    connect(&statusTimer_, &QTimer::timeout, this, &TSTransactions::onTxStatusAutoUpdatesTimeout);

    // --- Check and fees: the outputs of the fee estimate and the lookups of
    // whether a destination exists.
    connectCheckAndFees();

    // --- History updates, following and meta transactions ---
    if (lib_ != nullptr) {
        connect(lib_, &TSLib::currentDeviceChanged, this, &TSTransactions::onCurrentDeviceChanged);
        connect(lib_, &TSLib::metaTransactionsFilled, this, &TSTransactions::onMetaTransactionsFilled);
    }
    if (fiat_ != nullptr)
        connect(fiat_, &TSFiatCurrencies::fiatChanged, this, &TSTransactions::onFiatChanged);
    if (settings_ != nullptr)
        connect(settings_, &TSSettings::settingChanged, this, &TSTransactions::onSettingChanged);
    if (currencies_ != nullptr) {
        connect(currencies_, &TSCurrencies::customCurrencyRemoved, this, &TSTransactions::onCustomCurrencyRemoved);
        connect(currencies_, &TSCurrencies::customCurrencyAdded, this, &TSTransactions::onCustomCurrencyAdded);
    }
    connect(&updateTimer_, &QTimer::timeout, this, &TSTransactions::updateTransactionList);
    followCurrentDevice();

    // --- Building, signing and sending: signed transactions and broadcasts.
    connectSending();

    // --- Speed-up: the replaced transaction's details (EVM chains).
    connectSpeedup();

    const int intervalSecs = settings_ != nullptr ? settings_->transactionsUpdateInterval() : 180;
    // The floor also catches a setting of 0 or less, with which the timer would fire on every pass
    // of the event loop. A setting of 20 gives 60 * 1000 = 60000 ms; the fallback of 180 gives
    // 180000 ms.
    updateTimer_.start(std::max(intervalSecs, kMinUpdateIntervalSecs) * 1000);
    statusTimer_.start(kStatusPollMs);
}

TSTransactions::~TSTransactions()
{
    updateTimer_.stop();
    statusTimer_.stop();
    // Only the registered object clears the pointer, so destroying another one does not take the
    // singleton away from QML.
    if (instance_ == this)
        instance_ = nullptr;
}

// The factory the QML engine calls for the singleton. It creates nothing: the object must have
// been constructed before QML first uses the type, otherwise the answer is null.
TSTransactions* TSTransactions::create(QQmlEngine*, QJSEngine*)
{
    // The engine takes ownership of what a singleton factory returns unless the object is marked
    // as C++ owned, and would then delete it on shutdown.
    if (instance_ != nullptr)
        QJSEngine::setObjectOwnership(instance_, QJSEngine::CppOwnership);
    return instance_;
}

int TSTransactions::rowCount(const QModelIndex&) const
{
    QMutexLocker lock(&rowsMutex_);
    return static_cast<int>(rows_.size());
}

// The list is flat: a valid parent, another column or a row outside the list gives an invalid
// index, which data and setData then turn away through validRow.
QModelIndex TSTransactions::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || column != 0 || row < 0 || row >= rows_.size())
        return {};
    return createIndex(row, column);
}

// An index of a proxy is refused by the model check, because its row number counts in the proxy's
// order: its row 0 may be row 7 here. data and setData call this with rowsMutex_ held, so the
// range just checked still holds when they use the row.
bool TSTransactions::validRow(const QModelIndex& index) const
{
    return index.isValid() && index.model() == this && index.row() >= 0 && index.column() >= 0
           && index.row() < rows_.size();
}

QList<int> TSTransactions::numRoles() const
{
    // The filtering proxies read a comparison operator and a number for these roles. A role left
    // out, such as ConfirmationsRole, is matched as text against a regular expression instead.
    return {WalletTypeRole, TransactionDirectionRole, FeeRole,   FeePriceRole,
            FeePriceFiatRole, AmountRole,             AmountFiatRole, StatusRole};
}

QList<int> TSTransactions::dateTimeRoles() const
{
    // Makes the proxies compare the time as a date-time and not as text.
    return {TimeRole};
}

QVariant TSTransactions::data(const QModelIndex& index, int role) const
{
    // Held until the value is returned, because row below is a reference into rows_ that a change
    // to the list could invalidate.
    QMutexLocker lock(&rowsMutex_);
    if (!validRow(index))
        return {};
    const transactionInfo& row = rows_.at(index.row());
    const TSInfo::BaseTypeE base = baseOf(row.walletType);
    // For BT_cryptoOrg feePrice already is the whole fee; for the other families it is the price
    // of one unit and fee is the number of units. With fee 21000 and feePrice 5 the total is
    // 105000, but 5 for BT_cryptoOrg. The product is formed in 256 bits.
    const auto totalFee = [&row, base] {
        if (base == TSInfo::BT_cryptoOrg)
            return TSAmount(row.feePrice);
        return TSAmount(uint256_t(row.fee) * uint256_t(row.feePrice));
    };
    switch (role) {
    // A view that asks for no particular role shows the transaction hash.
    case Qt::DisplayRole:
    case Qt::EditRole:
    case HashRole: return row.hash;
    // This and the next three enums go out as plain unsigned numbers, so QML and the filters
    // compare them by value.
    case WalletTypeRole: return static_cast<uint>(row.walletType);
    case TransactionDirectionRole: return static_cast<uint>(row.direction);
    case TransactionTypeRole: return static_cast<uint>(row.type);
    case StatusRole: return static_cast<uint>(row.status);
    case FromRole: return row.from;
    case ToRole: return row.to;
    case DescriptionRole: return row.description();
    case MemoRole: return row.memo();
    case TagRole: return row.tag();
    case FeeRole: return QVariant::fromValue(TSAmount(row.fee));
    case FeePriceRole: return QVariant::fromValue(TSAmount(row.feePrice));
    case ConfirmationsRole: return QVariant::fromValue(TSAmount(row.confirmations));
    case SizeBytesRole: return QVariant::fromValue(TSAmount(row.sizeBytes));
    case NonceRole: return QVariant::fromValue(TSAmount(row.nonce));
    // Valued in the parent chain's coin. Without a fiat source the answer is an invalid QVariant,
    // which differs from a value of zero.
    case FeePriceFiatRole:
        return fiat_ != nullptr ? fiat_->variantFiatValue(parentOf(row.walletType), TSAmount(row.feePrice))
                                : QVariant();
    case TotalFeeRole: return QVariant::fromValue(totalFee());
    case TotalFeeFiatRole:
        return fiat_ != nullptr ? fiat_->variantFiatValue(parentOf(row.walletType), totalFee()) : QVariant();
    case AmountRole: return QVariant::fromValue(row.amount);
    // A token is valued as the token, not as its chain's coin.
    case AmountFiatRole: return fiat_ != nullptr ? fiat_->variantFiatValue(row.walletType, row.amount) : QVariant();
    case TimeRole: return row.time;
    case AllHashesRole: return row.hashes();
    case CanSpeedupRole: return row.canSpeedup;
    case IsSpeedupRole: return row.isSpeedup();
    case ExchangeInfoRole: {
        // A negative index marks a transaction that has no exchange record; the role then reads as
        // an invalid value, not as an empty map.
        if (row.exchangeIndex < 0)
            return {};
        ExchangeReadLock exchangeLock(exchangeMutex_);
        // The upper bound is tested only after the lock attempt, since the number of records may
        // change until then.
        if (row.exchangeIndex >= exchangeRecords_.size())
            return {};
        const exchangeTransactionS& record = exchangeRecords_.at(row.exchangeIndex);
        // Without the currency model the tickers are empty and the multipliers below are 0, so a
        // reader that divides by a multiplier has to test it first.
        const auto ticker = [this](TSInfo::WalletTypeE type) {
            return currencies_ != nullptr ? currencies_->customTicker(type) : QString();
        };
        const auto multiplier = [this](TSInfo::WalletTypeE type) {
            return QVariant::fromValue(TSAmount(currencies_ != nullptr ? currencies_->walletMultiplier(type)
                                                                       : uint256_t(0)));
        };
        return QVariantMap{
            {QStringLiteral("status"), static_cast<uint>(record.status)},
            {QStringLiteral("timeStamp"), record.timeStamp},
            {QStringLiteral("fromType"), QVariant::fromValue(record.fromType)},
            {QStringLiteral("toType"), QVariant::fromValue(record.toType)},
            {QStringLiteral("fromTicker"), ticker(record.fromType)},
            {QStringLiteral("toTicker"), ticker(record.toType)},
            {QStringLiteral("fromMultiplier"), multiplier(record.fromType)},
            {QStringLiteral("toMultiplier"), multiplier(record.toType)},
            {QStringLiteral("amountFrom"), QVariant::fromValue(record.amountFrom)},
            {QStringLiteral("amountTo"), QVariant::fromValue(record.amountTo)},
            {QStringLiteral("payinTxId"), record.payinTxId},
            {QStringLiteral("payoutTxId"), record.payoutTxId},
            {QStringLiteral("fromAddress"), record.fromAddress},
            {QStringLiteral("fromID"), record.fromID},
            {QStringLiteral("toAddress"), record.toAddress},
            {QStringLiteral("toID"), record.toID},
            {QStringLiteral("refundAddress"), record.refundAddress},
            {QStringLiteral("refundID"), record.refundID},
            {QStringLiteral("exchangeTxId"), record.exchangeTxId},
            {QStringLiteral("exchangeId"), record.exchangeId},
            {QStringLiteral("offerType"), static_cast<uint>(record.offerType)},
            {QStringLiteral("toTypeFull"), QVariant::fromValue(record.toTypeFull)},
            {QStringLiteral("fromTypeFull"), QVariant::fromValue(record.fromTypeFull)},
            {QStringLiteral("kycAddress"), record.kycAddress},
        };
    }
    case ExtraInfoRole: {
        // delegation is a set of flags, since one transaction can do several of these things at
        // once. Each flag adds only its own keys, so a reader must test the flag or the key first.
        // Register together with Delegate yields registrationFee, registrationAddress and
        // delegatedTo beside delegation and tokenAddress, which are present in every case.
        if (base == TSInfo::BT_cardano) {
            QVariantMap info{{QStringLiteral("delegation"), static_cast<uint>(row.chain().delegation)}};
            // Registering and unregistering share the same two keys; the delegation flags tell
            // which of them it was.
            if ((row.chain().delegation & (TSInfo::DT_Register | TSInfo::DT_Unregister)) != 0) {
                info.insert(QStringLiteral("registrationFee"), QVariant::fromValue(row.chain().registrationFee));
                info.insert(QStringLiteral("registrationAddress"), row.chain().registrationAddress);
            }
            if ((row.chain().delegation & TSInfo::DT_Delegate) != 0)
                info.insert(QStringLiteral("delegatedTo"), row.chain().delegatedTo);
            if ((row.chain().delegation & TSInfo::DT_Withdraw) != 0)
                info.insert(QStringLiteral("withdrawAmount"), QVariant::fromValue(row.chain().withdrawAmount));
            if ((row.chain().delegation & TSInfo::DT_DelegateRep) != 0) {
                info.insert(QStringLiteral("delegatedRepresentativeId"), row.chain().delegatedRepresentativeId);
                info.insert(QStringLiteral("delegatedRepresentativeType"),
                            static_cast<uint>(row.chain().delegatedRepresentativeType));
            }
            info.insert(QStringLiteral("tokenAddress"), row.chain().tokenAddress);
            return info;
        }
        if (base == TSInfo::BT_polkadot)
            return QVariantMap{{QStringLiteral("tip"), QVariant::fromValue(row.chain().tip)},
                               {QStringLiteral("type"), QVariant::fromValue(row.chain().dotFunction)}};
        // Custom Ethereum networks read the same fields as the built-in ones.
        if (base == TSInfo::BT_ethereum || base == TSInfo::BT_ethereumCustom)
            return QVariantMap{{QStringLiteral("contract"), row.chain().contract},
                               {QStringLiteral("function"), QVariant::fromValue(row.function)}};
        return {};
    }
    default: return {};
    }
}

// Changes the description or tag in every row of the transaction, then in the saved record, then
// notifies the views. False means either that nothing was changed, for another role or a bad
// index, or that the rows changed but the record could not be written.
bool TSTransactions::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != DescriptionRole && role != TagRole)
        return false;
    const QString text = value.toString();
    // rowsMutex_ is taken before savedMutex_; code that needs both has to keep this order, or two
    // threads could each wait for the other.
    QMutexLocker lock(&rowsMutex_);
    if (!validRow(index))
        return false;
    const auto field = [role](const transactionInfo& row) -> const QString& {
        return role == DescriptionRole ? row.description() : row.tag();
    };
    const auto setField = [role](transactionInfo& row, const QString& text) {
        if (role == DescriptionRole)
            row.setDescription(text);
        else
            row.setTag(text);
    };
    transactionInfo& edited = rows_[index.row()];
    // Unchanged text counts as success without a write or a notification, so an editor that
    // commits the same text again costs nothing.
    if (field(edited) == text)
        return true;

    // One transaction shows as a row per own wallet involved: all of them
    // change.
    const QString id = edited.hash;
    // The edited row matches its own hash and so is collected here too. If rows 2 and 5 share the
    // hash, an edit of row 5 changes and announces both.
    QList<int> allTxIdx;
    for (int r = 0; r < rows_.size(); ++r) {
        if (rows_.at(r).hash != id)
            continue;
        setField(rows_[r], text);
        allTxIdx.append(r);
    }

    bool written = false;
    {
        QMutexLocker savedLock(&savedMutex_);
        auto found = savedTransactions_.find(id);
        // Starting from the saved record keeps the field not being edited: a new tag leaves a
        // saved description in place. With no record yet, one is built from the row, which already
        // holds the new text.
        savedTxInfo record = found != savedTransactions_.end() ? found.value() : savedFromTx(rows_.at(index.row()));
        if (role == DescriptionRole)
            record.description = text;
        else
            record.tag = text;
        // The record in memory is replaced before the write and stays replaced if the write fails,
        // so it agrees with the rows.
        savedTransactions_.insert(id, record);
        written = writeTransaction(id, record);
    }
    // The inner block has ended by now, so the views are notified without savedMutex_ being held.
    emitChanges(allTxIdx, {role});
    // The rows show the text for this run either way; whether it lasts
    // beyond it is what the caller learns.
    return written;
}

// Adds delta to the number of requests in flight, positive when requests start and negative when
// they end, and signals only when the count leaves or reaches 0.
void TSTransactions::updateOutstandingRequests(int delta)
{
    // fetch_add answers the count before the addition. Working from that answer gives each caller
    // the result of its own step, where a second read could already include another thread's
    // change.
    const int after = outstandingRequests_.fetch_add(delta) + delta;
    // after == delta means the count was 0 before. With steps of one, 0 to 1 signals, 1 to 2 and 2
    // to 1 stay silent, and 1 to 0 signals again.
    if (after == 0 || after == delta)
        emit refreshingTransactionsChanged();
}
