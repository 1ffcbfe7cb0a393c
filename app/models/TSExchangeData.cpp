#include "app/models/TSExchangeData.h"

#include <QQmlEngine>

#include "app/models/RowMerge.h"
#include "shared/tools/TSTools.h"

namespace {

bool isFiat(TSInfo::WalletTypeE type)
{
    return TSTools::BaseType(static_cast<walletTypeE>(static_cast<uint32_t>(type)))
           == static_cast<walletTypeE>(static_cast<uint32_t>(TSInfo::BT_fiat));
}

uint asUnsigned(int32_t value)
{
    return static_cast<uint>(static_cast<uint32_t>(value));
}

// The key of an offer: its target, and with an exchange id also that id and
// the offer type. An empty id matches the target's first offer.
bool matches(const TSExchangeData::exchangeDetailsS& row, const TSInfo::walletTypeWithAddressS& to,
             const QString& exchangeId, TSInfo::ExchangeOfferTypeE offerType)
{
    if (row.to != to)
        return false;
    if (exchangeId.isEmpty())
        return true;
    return row.exchangeId == exchangeId && row.offerType == offerType;
}

} // namespace

TSExchangeData::TSExchangeData(const QString& currency, QObject* parent) : TSItemModel(parent)
{
    Q_UNUSED(currency);
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    m_roleNames = {
        {ToTypeRole, "toType"},
        {ToNameRole, "toName"},
        {ValueRole, "value"},
        {MinAmountRole, "minAmount"},
        {MaxAmountRole, "maxAmount"},
        {ExchangeIdRole, "exchangeId"},
        {ExchangeNameRole, "exchangeName"},
        {OfferTypeRole, "offerType"},
        {DirectionRole, "direction"},
        {ExchangeSigTypeRole, "exchangeSigType"},
        {FiatTypeRole, "fiatType"},
    };
}

TSExchangeData::~TSExchangeData() = default;

int TSExchangeData::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return static_cast<int>(m_rows.size());
}

QVariant TSExchangeData::data(const QModelIndex& index, int role) const
{
    // One attempt only: the caller may be a view reading from inside a
    // notification this thread emits while it holds the mutex.
    const bool locked = m_mutex.tryLock();
    QVariant value;
    if (index.isValid() && index.row() >= 0 && index.row() < m_rows.size()) {
        const exchangeDetailsS& row = m_rows.at(index.row());
        switch (role) {
        case ToTypeRole:
            value = asUnsigned(row.to.type);
            break;
        case ToNameRole:
            value = row.toName;
            break;
        case ValueRole:
            value = QVariant::fromValue(row.value);
            break;
        case MinAmountRole:
            value = QVariant::fromValue(row.minAmount);
            break;
        case MaxAmountRole:
            value = QVariant::fromValue(row.maxAmount);
            break;
        case ExchangeIdRole:
            value = row.exchangeId;
            break;
        case ExchangeNameRole:
            value = row.exchangeName;
            break;
        case OfferTypeRole:
            value = asUnsigned(row.offerType);
            break;
        case DirectionRole:
            value = asUnsigned(row.direction);
            break;
        case ExchangeSigTypeRole:
            value = asUnsigned(row.exchangeSigType);
            break;
        case FiatTypeRole:
            // A fiat wallet type without its family bits is the fiat's number.
            value = isFiat(row.to.type) ? asUnsigned(row.to.type) & 0xFE01FFFFu : 0xFFFFFFFFu;
            break;
        default:
            break;
        }
    }
    if (locked)
        m_mutex.unlock();
    return value;
}

QList<int> TSExchangeData::numRoles() const
{
    return {ToTypeRole, ValueRole, MinAmountRole, ExchangeIdRole, OfferTypeRole, DirectionRole, ExchangeSigTypeRole};
}

void TSExchangeData::updateRefreshing(bool refreshing)
{
    if (m_refreshing.change(refreshing))
        emit refreshingChanged();
}

void TSExchangeData::AddDetails(const QList<exchangeDetailsS>& details)
{
    QMutexLocker locker(&m_mutex);
    const QList<exchangeDetailsS> added = updateKnownRows(
        *this, m_rows, details,
        [this](const exchangeDetailsS& offer) { return findDetails(offer.to, offer.exchangeId, offer.offerType); },
        [](const exchangeDetailsS& offer, exchangeDetailsS& row) {
            // The key fields, the service's name and the fiat the value was
            // converted into stay as first received.
            QList<int> roles;
            takeIfDifferent(offer.toName, row.toName, ToNameRole, roles);
            takeIfDifferent(offer.value, row.value, ValueRole, roles);
            takeIfDifferent(offer.minAmount, row.minAmount, MinAmountRole, roles);
            takeIfDifferent(offer.maxAmount, row.maxAmount, MaxAmountRole, roles);
            takeIfDifferent(offer.direction, row.direction, DirectionRole, roles);
            takeIfDifferent(offer.exchangeSigType, row.exchangeSigType, ExchangeSigTypeRole, roles);
            return roles;
        });
    if (!added.isEmpty()) {
        const int count = static_cast<int>(m_rows.size());
        beginInsertRows(QModelIndex(), count, count + static_cast<int>(added.size()) - 1);
        m_rows.append(added);
        endInsertRows();
    }
    updatePropertyChanges();
}

void TSExchangeData::setError(bool error)
{
    if (m_errorFetching.set(error))
        emit errorFetchingChanged();
}

void TSExchangeData::RemoveDetails(const TSInfo::walletTypeWithAddressS& target)
{
    QMutexLocker locker(&m_mutex);
    for (int at = findDetails(target, QString(), TSInfo::EOT_Invalid); at >= 0;
         at = findDetails(target, QString(), TSInfo::EOT_Invalid)) {
        beginRemoveRows(QModelIndex(), at, at);
        m_rows.removeAt(at);
        endRemoveRows();
    }
    updatePropertyChanges();
}

void TSExchangeData::RemoveObsoleteFiats(TSInfo::FiatTypeE fiat)
{
    QMutexLocker locker(&m_mutex);
    int at = 0;
    while (at < m_rows.size()) {
        const exchangeDetailsS& row = m_rows.at(at);
        if (!isFiat(row.to.type) || row.valueFiatType == fiat) {
            ++at;
            continue;
        }
        beginRemoveRows(QModelIndex(), at, at);
        m_rows.removeAt(at);
        endRemoveRows();
    }
    updatePropertyChanges();
}

int TSExchangeData::findDetails(const TSInfo::walletTypeWithAddressS& to, const QString& exchangeId,
                                TSInfo::ExchangeOfferTypeE offerType) const
{
    for (qsizetype at = 0; at < m_rows.size(); ++at) {
        if (matches(m_rows.at(at), to, exchangeId, offerType))
            return static_cast<int>(at);
    }
    return -1;
}

void TSExchangeData::updatePropertyChanges()
{
    bool canBuy = false;
    bool canExchange = false;
    for (const exchangeDetailsS& row : std::as_const(m_rows)) {
        if (row.direction == TSInfo::ED_Buy && isFiat(row.to.type))
            canBuy = true;
        if (row.direction == TSInfo::ED_Sell)
            canExchange = true;
    }
    // Every flag takes its new value before any signal goes out.
    const bool buyChanged = m_canBuy.set(canBuy);
    const bool exchangeChanged = m_canExchange.set(canExchange);
    const bool emptyChanged = m_isEmpty.set(m_rows.isEmpty());
    if (buyChanged)
        emit canBuyChanged();
    if (exchangeChanged)
        emit canExchangeChanged();
    if (emptyChanged)
        emit isEmptyChanged();
}
