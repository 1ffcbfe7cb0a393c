#include "app/models/TSFiatCurrencies.h"

#include <QCoreApplication>
#include <QJSEngine>
#include <QLocale>

#include <cmath>
#include <cstring>
#include <utility>

#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/models/MarketUnits.h"
#include "app/models/TSCurrencies.h"
#include "shared/tools/TSTools.h"

namespace {

const QString kFiatKey = QStringLiteral("AppSettings.Fiat");
const QString kIntervalKey = QStringLiteral("programSettings.fiatUpdateInterval");
const QString kLanguageKey = QStringLiteral("AppSettings.selectedLanguage");
constexpr int kShortestIntervalSeconds = 60;

bool SameKey(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A field of the fiat table: up to four bytes, zero-padded when shorter.
QString TableText(const char (&field)[4])
{
    return QString::fromUtf8(field, static_cast<qsizetype>(strnlen(field, sizeof field)));
}

}  // namespace

TSFiatCurrencies::TSFiatCurrencies(TSLib* lib, TSSettings* settings, TSCurrencies* currencies, QObject* parent)
    : TSItemModel(parent), lib_(lib), settings_(settings), currencies_(currencies)
{
    m_roleNames = {
        {TypeRole, "type"},         {NameRole, "name"},         {ShortNameRole, "shortName"},
        {SymbolRole, "symbol"},     {MultiplierRole, "multiplier"}, {LastUsedRole, "lastUsed"},
    };
    // A QML singleton that the engine must never delete.
    QJSEngine::setObjectOwnership(this, QJSEngine::CppOwnership);

    addFiatCurrency(QT_TR_NOOP("Euro"), TSInfo::FT_Euro);
    addFiatCurrency(QT_TR_NOOP("US dollar"), TSInfo::FT_USDollar);
    addFiatCurrency(QT_TR_NOOP("Japanese yen"), TSInfo::FT_Yen);
    addFiatCurrency(QT_TR_NOOP("Chinese yuan"), TSInfo::FT_Yuan);
    addFiatCurrency(QT_TR_NOOP("Russian ruble"), TSInfo::FT_Ruble);
    addFiatCurrency(QT_TR_NOOP("Swiss franc"), TSInfo::FT_SwissFranc);
    addFiatCurrency(QT_TR_NOOP("Australian dollar"), TSInfo::FT_AustralianDollar);
    addFiatCurrency(QT_TR_NOOP("Canadian dollar"), TSInfo::FT_CanadianDollar);
    addFiatCurrency(QT_TR_NOOP("Indian rupee"), TSInfo::FT_IndianRupee);
    addFiatCurrency(QT_TR_NOOP("Hong Kong dollar"), TSInfo::FT_HongKongDollar);
    addFiatCurrency(QT_TR_NOOP("South Korean won"), TSInfo::FT_SouthKoreanWon);
    addFiatCurrency(QT_TR_NOOP("South African rand"), TSInfo::FT_SouthAfricanRand);
    addFiatCurrency(QT_TR_NOOP("Mexican peso"), TSInfo::FT_MexicanPeso);
    addFiatCurrency(QT_TR_NOOP("Singapore dollar"), TSInfo::FT_SingaporeDollar);
    addFiatCurrency(QT_TR_NOOP("Turkish lira"), TSInfo::FT_TurkishLira);
    addFiatCurrency(QT_TR_NOOP("Brazilian real"), TSInfo::FT_BrazilianReal);
    addFiatCurrency(QT_TR_NOOP("Pound sterling"), TSInfo::FT_BritishPound);
    addFiatCurrency(QT_TR_NOOP("New Zealand dollar"), TSInfo::FT_NewZealandDollar);

    if (currencies_ != nullptr) {
        // The first rows the currency model announces are those of a device:
        // from then on its rows are tracked.
        connect(currencies_, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex& parent, int first, int last) {
                    tracking_ = true;
                    onCurrenciesInserted(parent, first, last);
                });
        connect(currencies_, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                &TSFiatCurrencies::onCurrenciesAboutToBeRemoved);
        connect(currencies_, &QAbstractItemModel::rowsRemoved, this, &TSFiatCurrencies::onCurrenciesRemoved);
        connect(currencies_, &QAbstractItemModel::dataChanged, this,
                qOverload<const QModelIndex&, const QModelIndex&, const QList<int>&>(
                    &TSFiatCurrencies::onCurrenciesDataChanged));
    }
    if (lib_ != nullptr) {
        connect(lib_, &TSLib::exchangeFiatValueFilled, this, &TSFiatCurrencies::onExchangeFiatValueFilled);
        connect(lib_, &TSLib::networkStatus, this, &TSFiatCurrencies::onNetworkStatus);
    }
    if (settings_ != nullptr)
        connect(settings_, &TSSettings::settingChanged, this, &TSFiatCurrencies::onSettingChanged);
    connect(&timer_, &QTimer::timeout, this, &TSFiatCurrencies::fiatAutoUpdate);

    if (settings_ != nullptr) {
        const int row = findFiat(settings_->fiat());
        if (row >= 0)
            selected_ = rows_.at(row).type;
        else
            // Selects the euro through the setting's change notice.
            settings_->writeSetting(kFiatKey, QStringLiteral("EUR"));
    }
    const uint interval = settings_ != nullptr ? settings_->fiatUpdateInterval() : 180;
    timer_.start(static_cast<int>(interval) * 1000);
}

TSFiatCurrencies::~TSFiatCurrencies()
{
    timer_.stop();
    disconnect(&timer_, nullptr, this, nullptr);
    if (currencies_ != nullptr)
        disconnect(currencies_, nullptr, this, nullptr);
    if (lib_ != nullptr)
        disconnect(lib_, nullptr, this, nullptr);
    if (settings_ != nullptr)
        disconnect(settings_, nullptr, this, nullptr);
}

void TSFiatCurrencies::addFiatCurrency(const char* name, TSInfo::FiatTypeE type)
{
    const int index = TSTools::FiatIndex(static_cast<fiatTypeE>(type));
    if (index < 0)
        return;
    fiatInfoS row;
    row.type = type;
    row.sourceName = QString::fromUtf8(name);
    row.name = tr(name);
    row.shortName = TableText(TSTools::fiats[index].code);
    row.symbol = TableText(TSTools::fiats[index].symbol);
    rows_.append(row);
}

int TSFiatCurrencies::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant TSFiatCurrencies::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rows_.size())
        return {};
    const fiatInfoS& row = rows_.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case NameRole: return row.name;
    case TypeRole: return static_cast<uint>(row.type);
    case ShortNameRole: return row.shortName;
    case SymbolRole: return row.symbol;
    case MultiplierRole: return QVariant::fromValue(TSAmount(static_cast<unsigned long long>(row.multiplier)));
    case LastUsedRole: return row.lastUsed;
    default: return {};
    }
}

QList<int> TSFiatCurrencies::numRoles() const
{
    return {TypeRole, MultiplierRole};
}

QList<int> TSFiatCurrencies::boolRoles() const
{
    return {};
}

QList<int> TSFiatCurrencies::dateTimeRoles() const
{
    return {LastUsedRole};
}

int TSFiatCurrencies::lastUsedIndex() const
{
    int result = -1;
    QDateTime latest;
    for (int row = 0; row < rows_.size(); ++row) {
        const QDateTime used = rows_.at(row).lastUsed;
        if (used.isValid() && (!latest.isValid() || latest < used)) {
            latest = used;
            result = row;
        }
    }
    return result;
}

int TSFiatCurrencies::findFiat(const QString& code) const
{
    for (int row = 0; row < rows_.size(); ++row)
        if (SameKey(rows_.at(row).shortName, code))
            return row;
    return -1;
}

int TSFiatCurrencies::findFiat(TSInfo::FiatTypeE fiat) const
{
    for (int row = 0; row < rows_.size(); ++row)
        if (rows_.at(row).type == fiat)
            return row;
    return -1;
}

TSInfo::FiatTypeE TSFiatCurrencies::fiatCurrency() const
{
    return selected_;
}

QDateTime TSFiatCurrencies::now() const
{
    return clock_ ? clock_() : QDateTime::currentDateTime();
}

QList<TSInfo::FiatTypeE> TSFiatCurrencies::requestedFiats() const
{
    // The US dollar always: the exchange pages price in it whatever the
    // user's choice.
    QList<TSInfo::FiatTypeE> fiats{selected_};
    if (selected_ != TSInfo::FT_USDollar)
        fiats.append(TSInfo::FT_USDollar);
    return fiats;
}

void TSFiatCurrencies::raisePending()
{
    if (pending_.change(true))
        emit refreshingFiatsChanged();
}

void TSFiatCurrencies::selectFiat(TSInfo::FiatTypeE fiat, bool force)
{
    if (!force && fiat == selected_)
        return;
    // A fiat currency without a row has no name the service knows.
    if (findFiat(fiat) < 0)
        return;
    changeSelection(fiat);
}

void TSFiatCurrencies::changeSelection(TSInfo::FiatTypeE fiat)
{
    selected_ = fiat;
    changed_.storeRelease(1);
    trackAllCurrencies();
    announceIfSettled();
}

void TSFiatCurrencies::announceIfSettled()
{
    // Every price of the new choice was asked a moment ago and nothing is
    // on its way: no answer would bring the change to the screen until the
    // timer's next round.
    if (pending_.count() == 0 && changed_.testAndSetOrdered(1, 0))
        emit fiatChanged(selected_);
}

void TSFiatCurrencies::trackAllCurrencies()
{
    if (currencies_ != nullptr && currencies_->rowCount() > 0)
        onCurrenciesInserted(QModelIndex(), 0, currencies_->rowCount() - 1);
}

void TSFiatCurrencies::onCurrenciesInserted(const QModelIndex&, int first, int last)
{
    if (!tracking_ || currencies_ == nullptr)
        return;
    QList<TSInfo::walletTypeWithAddressS> collected;
    for (int row = first; row <= last; ++row) {
        const QModelIndex at = currencies_->index(row, 0);
        if (!currencies_->data(at, TSCurrencies::IsEnabledRole).toBool())
            continue;
        TSInfo::walletTypeWithAddressS entry;
        entry.type = static_cast<TSInfo::WalletTypeE>(
            static_cast<qint32>(currencies_->data(at, TSCurrencies::TypeRole).toLongLong()));
        entry.address = currencies_->data(at, TSCurrencies::CurrencyAddressRole).toString();
        entry.chainId = currencies_->data(at, TSCurrencies::NetworkIdRole).toString();
        if (!collected.contains(entry))
            collected.append(entry);
    }
    if (!collected.isEmpty())
        updateFiatValues(collected, {});
}

void TSFiatCurrencies::onCurrenciesDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                               const QList<int>& roles)
{
    if (roles.isEmpty() || roles.contains(TSCurrencies::IsEnabledRole))
        onCurrenciesInserted(topLeft.parent(), topLeft.row(), bottomRight.row());
}

void TSFiatCurrencies::onCurrenciesAboutToBeRemoved(const QModelIndex&, int first, int last)
{
    if (currencies_ == nullptr)
        return;
    for (int row = first; row <= last; ++row) {
        const auto type = static_cast<TSInfo::WalletTypeE>(
            static_cast<qint32>(currencies_->data(currencies_->index(row, 0), TSCurrencies::TypeRole).toLongLong()));
        if (!removedTypes_.contains(type))
            removedTypes_.append(type);
    }
}

void TSFiatCurrencies::onCurrenciesRemoved(const QModelIndex&, int, int)
{
    {
        QMutexLocker lock(&priceLock_);
        for (const TSInfo::WalletTypeE type : std::as_const(removedTypes_))
            prices_.remove(key(type, selected_));
    }
    removedTypes_.clear();
}

void TSFiatCurrencies::updateFiatValues(const QList<TSInfo::walletTypeWithAddressS>& added,
                                        const QList<TSInfo::walletTypeWithAddressS>& removed)
{
    {
        QMutexLocker lock(&requestLock_);
        for (const TSInfo::walletTypeWithAddressS& entry : removed) {
            requestList_.removeAll(entry);
            deferred_.removeAll(entry);
        }
        for (const TSInfo::walletTypeWithAddressS& entry : added)
            if (!requestList_.contains(entry))
                requestList_.append(entry);
    }
    if (added.isEmpty())
        return;
    // One price request at a time: while one is on its way (a service that
    // hangs keeps it there for the length of its time-outs) the new entries
    // wait for its answer, where each went out beside it and the requests
    // piled up against the service.
    if (pending_.count() > 0) {
        for (const TSInfo::walletTypeWithAddressS& entry : added)
            if (!deferred_.contains(entry))
                deferred_.append(entry);
        return;
    }
    const QList<TSInfo::FiatTypeE> fiats = requestedFiats();
    QList<TSInfo::walletTypeWithAddressS> requests;
    {
        QMutexLocker lock(&priceLock_);
        const QDateTime at = now();
        for (const TSInfo::walletTypeWithAddressS& entry : added) {
            bool recent = true;
            for (const TSInfo::FiatTypeE fiat : fiats) {
                const auto asked = requestTimes_.constFind(key(entry.type, fiat));
                // Asked "later" than now means the clock went back: asked
                // again rather than once the clock has caught up.
                const qint64 since = asked == requestTimes_.constEnd() ? -1 : asked->secsTo(at);
                if (since < 0 || since >= kRequestSpacingSeconds) {
                    recent = false;
                    break;
                }
            }
            if (recent)
                continue;
            requests.append(entry);
            for (const TSInfo::FiatTypeE fiat : fiats)
                requestTimes_.insert(key(entry.type, fiat), at);
        }
    }
    if (requests.isEmpty() || lib_ == nullptr)
        return;
    raisePending();
    lib_->ExchangeFiatValue(requests, fiats);
}

void TSFiatCurrencies::fiatAutoUpdate()
{
    if (lib_ == nullptr)
        return;
    // The request on its way answers for this round too.
    if (pending_.count() > 0)
        return;
    const QList<TSInfo::FiatTypeE> fiats = requestedFiats();
    QMutexLocker lock(&requestLock_);
    if (requestList_.isEmpty())
        return;
    lib_->ExchangeFiatValue(requestList_, fiats);
    raisePending();
}

void TSFiatCurrencies::onExchangeFiatValueFilled(
    TSInfo::ErrorCodeE err,
    QList<std::pair<std::pair<TSInfo::WalletTypeE, TSInfo::FiatTypeE>, TSInfo::CurrencyValuesS>> values)
{
    // Every answer of the gateway comes here, also those of requests made
    // by others: the count never goes below nothing pending.
    const bool settled = pending_.settle();

    if (err == TSInfo::EC_NO_ERROR) {
        {
            QMutexLocker lock(&priceLock_);
            for (const auto& [pair, quoted] : values) {
                if (quoted.fiatValue == uint256_t(0))
                    continue;
                // The table, like every fiat amount, counts millionths.
                const TSInfo::CurrencyValuesS value{marketunits::Millionths(quoted.fiatValue),
                                                    marketunits::Millionths(quoted.fiatMin24h),
                                                    marketunits::Millionths(quoted.fiatMax24h)};
                const PriceKey k = key(pair.first, pair.second);
                const auto stored = prices_.constFind(k);
                if (stored != prices_.constEnd() && stored->fiatValue == value.fiatValue
                    && stored->fiatMin24h == value.fiatMin24h && stored->fiatMax24h == value.fiatMax24h)
                    continue;
                prices_.insert(k, value);
                changed_.storeRelease(1);
            }
        }
        if (pending_.count() == 0 && changed_.testAndSetOrdered(1, 0))
            emit fiatChanged(selected_);
        failed_ = false;
        askedOnNews_ = false;
    } else {
        failed_ = true;
    }
    if (settled)
        emit refreshingFiatsChanged();
    // What waited for this answer goes now, unless the service failed it:
    // then the timer's next round asks for it (they are tracked), never a
    // new request at once against a service that has just timed out.
    if (pending_.count() == 0 && !deferred_.isEmpty()) {
        const QList<TSInfo::walletTypeWithAddressS> waiting = std::exchange(deferred_, {});
        if (err == TSInfo::EC_NO_ERROR)
            updateFiatValues(waiting, {});
    }
}

void TSFiatCurrencies::onNetworkStatus(TSInfo::NetworkStatusE status)
{
    // Once until the prices are answered again, and only with no request on
    // its way: every other service's good answer would otherwise start the
    // prices again while theirs still hangs or times out. After that the
    // timer's rounds ask.
    if (!failed_ || askedOnNews_ || status != TSInfo::NS_OK || pending_.count() > 0)
        return;
    askedOnNews_ = true;
    changed_.storeRelease(1);
    trackAllCurrencies();
}

void TSFiatCurrencies::onSettingChanged(const QString& key, const QVariant& value)
{
    if (SameKey(key, kIntervalKey)) {
        int seconds = value.toInt();
        if (seconds <= 0)
            seconds = kShortestIntervalSeconds;
        timer_.start(seconds * 1000);
    } else if (SameKey(key, kFiatKey)) {
        const int row = findFiat(settings_ != nullptr ? settings_->fiat() : value.toString());
        if (row >= 0 && rows_.at(row).type != selected_)
            changeSelection(rows_.at(row).type);
    } else if (SameKey(key, kLanguageKey)) {
        // The preferences store the choice before the catalogue is
        // installed: the names are made again, in the language then in use,
        // when the language has changed (retranslate).
        retranslate();
    }
}

void TSFiatCurrencies::retranslate()
{
    for (fiatInfoS& row : rows_)
        row.name = tr(row.sourceName.toUtf8().constData());
    QList<int> all;
    for (int row = 0; row < rows_.size(); ++row)
        all.append(row);
    emitChanges(all, {NameRole});
}

TSAmount TSFiatCurrencies::fiatValue(TSInfo::WalletTypeE type, TSAmount amount) const
{
    TSAmount result;
    if (currencies_ == nullptr)
        return result;
    QMutexLocker lock(&priceLock_);
    const auto price = prices_.constFind(key(type, selected_));
    // A type the currency table does not hold has no multiplier.
    const uint256_t multiplier = currencies_->walletMultiplier(type);
    if (price == prices_.constEnd() || multiplier == uint256_t(0))
        return result;
    result = (amount * price->fiatValue) / multiplier;
    // A non-zero amount at a non-zero price never shows as nothing.
    if (price->fiatValue != uint256_t(0) && amount.value() != uint256_t(0) && result.value() == uint256_t(0))
        result = TSAmount(uint256_t(1));
    result.setState(amount.state());
    return result;
}

QVariant TSFiatCurrencies::variantFiatValue(TSInfo::WalletTypeE type, TSAmount amount) const
{
    return QVariant::fromValue(fiatValue(type, amount));
}

TSAmount TSFiatCurrencies::cryptoFiatValue(TSInfo::WalletTypeE type, TSInfo::FiatTypeE fiat,
                                           FiatValueType kind) const
{
    QMutexLocker lock(&priceLock_);
    const auto price = prices_.constFind(key(type, fiat));
    if (price == prices_.constEnd())
        return TSAmount();
    switch (kind) {
    case FVT_Current: return TSAmount(price->fiatValue);
    case FVT_Min24h: return TSAmount(price->fiatMin24h);
    case FVT_Max24h: return TSAmount(price->fiatMax24h);
    }
    return TSAmount();
}

QString TSFiatCurrencies::valueWithSymbol(TSInfo::FiatTypeE type, double value) const
{
    const int row = findFiat(type);
    if (row < 0)
        return QString();
    return QLocale().toCurrencyString(value, rows_.at(row).symbol);
}

QString TSFiatCurrencies::valueNAWithSymbolFromAmount(TSAmount amount, int numDecimals) const
{
    if (amount.state() != TSAmount::BS_Normal)
        return tr("N/A");
    const int decimals = numDecimals < 0 ? 0 : numDecimals;
    // Cut, not rounded, to the decimals shown.
    const uint256_t scaled = amount.value() * TSTools::DecimalPlacesToMultiplier(static_cast<uint64_t>(decimals))
                             / uint256_t(1000000);
    const double shown = static_cast<double>(scaled.lower().lower()) / std::pow(10.0, decimals);
    return valueWithSymbol(selected_, shown);
}
