/*
 * Keeps the data of one currency and works out the figures shown for it when they are asked for.
 * Setters pass through one helper, which stores a value that differs and then signals it; getters
 * for prices, worth and times compute from the stored fields at each call, so there is no second
 * copy to keep in step. Prices and fiat amounts come from the fiat model given at construction,
 * for this currency's type and the fiat currency selected there. The same selection picks which of
 * the stored histories is read. Unknown counts are held as marker values and must be caught before
 * any arithmetic.
 */
#include "app/models/TSCurrencyDetails.h"

#include <QChar>

#include <cmath>
#include <limits>

#include "app/core/ExpandedNames.h"
#include "app/models/FoundationTypes.h"
#include "app/models/TSFiatCurrencies.h"
#include "shared/tools/TSTools.h"

namespace {

// Stores `value` and emits `signal` only when it differs from `field`; true
// when it did.
template <typename T, typename Signal>
bool assign(TSCurrencyDetails* object, T& field, const T& value, Signal signal)
{
    // Ending here on an equal value keeps bindings from being evaluated again for nothing, and
    // stops a loop in which a slot sets the same value once more.
    if (field == value)
        return false;
    // Stored before the signal, so that a slot reading the property gets the new value. The result
    // tells a setter whether to signal figures that depend on the field.
    field = value;
    emit(object->*signal)();
    return true;
}

} // namespace

// The fiat model may be null; the getters that need it then answer with unset values. It is
// separate from the parent, which is the usual QObject owner.
TSCurrencyDetails::TSCurrencyDetails(TSFiatCurrencies* fiat, QObject* parent) : QObject(parent), m_fiat(fiat) {}

TSCurrencyDetails::~TSCurrencyDetails() = default;

TSAmount TSCurrencyDetails::valueOfCoins(const TSAmount& price, unsigned long long coins)
{
    // An unknown supply is no number of coins: multiplying by the marker
    // would show an absurd market value as if it were known.
    if (coins == kUnknownCount)
        return TSAmount();
    return price * coins;
}

// The count is in millionths of a coin, in contrast to valueOfCoins, which takes whole coins.
TSAmount TSCurrencyDetails::valueOfMilCoins(const TSAmount& price, unsigned long long milCoins)
{
    if (milCoins == kUnknownCount)
        return TSAmount();
    // Multiplying first keeps parts of a coin: at a price of 2, a count of 1500000 gives 3000000
    // and then 3. Dividing the count first would cut it to 1 coin and give 2.
    return (price * milCoins) / 1000000ull;
}

// Unpacks an amount that the fiat model hands over as a variant. An invalid variant, as fiatValue
// gives without a model, ends as an unset amount and not as a settled zero.
TSAmount TSCurrencyDetails::amountFromVariant(const QVariant& answer)
{
    if (answer.metaType() == QMetaType::fromType<TSAmount>())
        return answer.value<TSAmount>();
    TSAmount amount; // 0, unset: what a failed conversion leaves
    // Other types are converted through whatever conversion is registered with Qt. An invalid
    // variant has no data to convert, hence the check before it.
    if (answer.isValid())
        QMetaType::convert(answer.metaType(), answer.constData(), QMetaType::fromType<TSAmount>(), &amount);
    return amount;
}

// The x of a history point is its time in seconds since the epoch, and the last point of the list
// is taken as the newest. An x of 1700000000.9 is read as 1700000000. An empty list gives a null
// time.
QDateTime TSCurrencyDetails::lastPointTime(const QList<QPointF>& day)
{
    if (day.isEmpty())
        return {};
    // Whole seconds, truncated toward zero, as a 32-bit count. An x no
    // integer can hold names no time.
    const double x = std::trunc(day.last().x());
    // The check must precede the cast, because converting NaN, an infinity or a number outside the
    // 64-bit range to an integer is undefined in C++. The limit lies just below 2^63, about
    // 9.22e18.
    if (!std::isfinite(x) || std::fabs(x) >= 9.2e18)
        return {};
    const auto seconds = static_cast<qint32>(static_cast<qint64>(x));
    return QDateTime::fromSecsSinceEpoch(seconds);
}

double TSCurrencyDetails::percent(long long milPercent)
{
    // An unknown change reads as 0, so a caller cannot tell it from a price that did not move.
    if (milPercent == kUnknownPercent)
        return 0.0;
    // One percent is a count of 1000000: 2500000 gives 2.5, and -500000 gives -0.5.
    return static_cast<double>(milPercent) / 1000000.0;
}

TSInfo::BaseTypeE TSCurrencyDetails::baseType() const
{
    return static_cast<TSInfo::BaseTypeE>(TSTools::BaseType(FoundationType(m_type)));
}

TSInfo::WalletTypeE TSCurrencyDetails::parentType() const
{
    return static_cast<TSInfo::WalletTypeE>(TSTools::ParentType(FoundationType(m_type)));
}

// A type that is its own parent is a chain's main currency; for a token the two differ.
bool TSCurrencyDetails::hasParent() const
{
    return parentType() != m_type;
}

// Derived from the multiplier at each call and not stored, so setInfoMultiplier is the place to
// change it.
TSAmount TSCurrencyDetails::decimalPlaces() const
{
    return TSAmount(TSTools::MultiplierToDecimalPlaces(m_info.multiplier));
}

QString TSCurrencyDetails::groupName() const
{
    // "A", the group as one Latin-1 character, the name: sorting by this text
    // orders by group number (an unknown group last) and then by name.
    const auto groupByte = static_cast<unsigned char>(static_cast<uint32_t>(m_info.group) & 0xFF);
    return QStringLiteral("A") + QChar(groupByte) + m_info.name;
}

// Type, address and network id together make the identity. Setting one of them changes the id, so
// a caller that keeps it as a key has to fetch it again.
QString TSCurrencyDetails::uniqueId() const
{
    return expandedNameFromTypeWithAddress({m_type, m_info.currencyAddress, m_info.networkId});
}

// The volume is stored in coins and becomes money here at the current price, so it moves with the
// price as well as with the volume.
TSAmount TSCurrencyDetails::tradingVol24h() const
{
    return valueOfMilCoins(currentValue(), m_milTradingVol24h);
}

double TSCurrencyDetails::btcValue() const
{
    // NaN marks the unknown value, since 0 could be a real one. It compares unequal to everything,
    // itself included, so callers must test for it with isnan.
    if (m_milBtcValue == kUnknownCount)
        return std::numeric_limits<double>::quiet_NaN();
    return static_cast<double>(m_milBtcValue) / 1000000.0;
}

QVariantList TSCurrencyDetails::networkError() const
{
    QVariantList codes;
    codes.reserve(m_networkErrors.size());
    // The codes go out as unsigned numbers, which the interface can compare without knowing the
    // enum. Their order is kept.
    for (TSInfo::ErrorCodeE code : m_networkErrors)
        codes.append(static_cast<uint>(static_cast<uint32_t>(code)));
    return codes;
}

// The worth is asked for anew at each call and follows balance, price and selected fiat currency.
// Without a fiat model it is unset.
TSAmount TSCurrencyDetails::fiatFullAmount() const
{
    return amountFromVariant(fiatValue(m_totalFullAmount));
}

TSAmount TSCurrencyDetails::fiatAvailableAmount() const
{
    return amountFromVariant(fiatValue(m_totalAvailableAmount));
}

// This and the three getters after it return a list of the selected fiat currency's history, or an
// empty list when none is stored for it. No conversion from another currency takes place.
QList<QPointF> TSCurrencyDetails::historyDay() const
{
    const historyS* lists = selectedHistory();
    return lists ? lists->day : QList<QPointF>();
}

QList<QPointF> TSCurrencyDetails::historyWeek() const
{
    const historyS* lists = selectedHistory();
    return lists ? lists->week : QList<QPointF>();
}

QList<QPointF> TSCurrencyDetails::historyMonth() const
{
    const historyS* lists = selectedHistory();
    return lists ? lists->month : QList<QPointF>();
}

QList<QPointF> TSCurrencyDetails::historyYear() const
{
    const historyS* lists = selectedHistory();
    return lists ? lists->year : QList<QPointF>();
}

// Taken from the newest point of the day's history and not from a clock of its own. It therefore
// depends on the selected fiat currency, and is null while that one has no day list.
QDateTime TSCurrencyDetails::lastUpdate() const
{
    return lastPointTime(historyDay());
}

TSAmount TSCurrencyDetails::currentValue() const
{
    return price(PK_Current);
}

TSAmount TSCurrencyDetails::min24h() const
{
    return price(PK_Min24h);
}

TSAmount TSCurrencyDetails::max24h() const
{
    return price(PK_Max24h);
}

// Uses the coins in circulation, where dilutedValuation uses the total supply: at a price of 2,
// with 100 coins circulating out of 150, they give 200 and 300. Either is unset when its own count
// is unknown.
TSAmount TSCurrencyDetails::marketCap() const
{
    return valueOfCoins(currentValue(), m_circulatingSupply);
}

TSAmount TSCurrencyDetails::dilutedValuation() const
{
    return valueOfCoins(currentValue(), m_totalSupply);
}

// The one place that reads the fiat model; without one no price, fiat value,
// selected fiat currency or history is known and these read as unset.
QVariant TSCurrencyDetails::fiatValue(const TSAmount& amount) const
{
    if (m_fiat == nullptr)
        return {};
    return m_fiat->variantFiatValue(m_type, amount);
}

TSAmount TSCurrencyDetails::price(PriceKind kind) const
{
    if (m_fiat == nullptr)
        return TSAmount();
    // The kind is cast by number, so PriceKind and the fiat model's FiatValueType must keep the
    // same values for the same meaning. A change to one enum alone would silently fetch another
    // price.
    return m_fiat->cryptoFiatValue(m_type, m_fiat->fiatCurrency(), static_cast<TSFiatCurrencies::FiatValueType>(kind));
}

TSInfo::FiatTypeE TSCurrencyDetails::selectedFiat() const
{
    return m_fiat != nullptr ? m_fiat->fiatCurrency() : TSInfo::FT_unknown;
}

const TSCurrencyDetails::historyS* TSCurrencyDetails::selectedHistory() const
{
    // constFind looks without inserting, so asking for a currency that has no history does not
    // create an empty entry.
    const auto found = m_history.constFind(selectedFiat());
    // The pointer leads into m_history and is good only until that container changes. The getters
    // copy the list from it at once; it should not be kept.
    return found == m_history.constEnd() ? nullptr : &found.value();
}

// Parent, base type, unique id, prices and worth are all derived from the type, yet the signal
// sent here is typeChanged alone.
void TSCurrencyDetails::setType(TSInfo::WalletTypeE type)
{
    assign(this, m_type, type, &TSCurrencyDetails::typeChanged);
}

void TSCurrencyDetails::setLastUsed(const QDateTime& lastUsed)
{
    assign(this, m_lastUsed, lastUsed, &TSCurrencyDetails::lastUsedChanged);
}

void TSCurrencyDetails::setUsed(bool used)
{
    assign(this, m_used, used, &TSCurrencyDetails::usedChanged);
}

void TSCurrencyDetails::setParentName(const QString& parentName)
{
    assign(this, m_parentName, parentName, &TSCurrencyDetails::parentNameChanged);
}

void TSCurrencyDetails::setTotalFullAmount(const TSAmount& amount)
{
    // Amount equality includes the state: an unset 0 differs from a settled 0.
    // The worth is read from the total: a balance that comes after the
    // prices changes it as much as a price does.
    if (assign(this, m_totalFullAmount, amount, &TSCurrencyDetails::totalFullAmountChanged))
        emit fiatFullAmountChanged();
}

// Works like the full amount: the fiat worth is signalled second, and only when the balance really
// changed.
void TSCurrencyDetails::setTotalAvailableAmount(const TSAmount& amount)
{
    if (assign(this, m_totalAvailableAmount, amount, &TSCurrencyDetails::totalAvailableAmountChanged))
        emit fiatAvailableAmountChanged();
}

// The percent setters store the count in millionths of a percent as it comes, kUnknownPercent
// included; percent() is what turns such a count into a figure.
void TSCurrencyDetails::setMilChangePercent1h(long long value)
{
    assign(this, m_milChangePercent1h, value, &TSCurrencyDetails::changePercent1hChanged);
}

void TSCurrencyDetails::setMilChangePercent24h(long long value)
{
    assign(this, m_milChangePercent24h, value, &TSCurrencyDetails::changePercent24hChanged);
}

void TSCurrencyDetails::setMilChangePercent7d(long long value)
{
    assign(this, m_milChangePercent7d, value, &TSCurrencyDetails::changePercent7dChanged);
}

void TSCurrencyDetails::setMilChangePercent30d(long long value)
{
    assign(this, m_milChangePercent30d, value, &TSCurrencyDetails::changePercent30dChanged);
}

void TSCurrencyDetails::setMilChangePercentBtc24h(long long value)
{
    assign(this, m_milChangePercentBtc24h, value, &TSCurrencyDetails::changePercentBtc24hChanged);
}

// In millionths of a coin, with kUnknownCount for an unknown volume; tradingVol24h() checks for
// that marker, so it may be stored as it is.
void TSCurrencyDetails::setMilTradingVol24h(unsigned long long value)
{
    assign(this, m_milTradingVol24h, value, &TSCurrencyDetails::tradingVol24hChanged);
}

// Whole coins, not millionths: this count and the circulating supply go into valueOfCoins, which
// does not divide.
void TSCurrencyDetails::setTotalSupply(unsigned long long value)
{
    assign(this, m_totalSupply, value, &TSCurrencyDetails::totalSupplyChanged);
}

void TSCurrencyDetails::setCirculatingSupply(unsigned long long value)
{
    assign(this, m_circulatingSupply, value, &TSCurrencyDetails::circulatingSupplyChanged);
}

// Stored in millionths, so 1500000 is read back as 1.5 by btcValue().
void TSCurrencyDetails::setMilBtcValue(unsigned long long value)
{
    assign(this, m_milBtcValue, value, &TSCurrencyDetails::btcValueChanged);
}

void TSCurrencyDetails::setMinFee(unsigned long long value)
{
    assign(this, m_minFee, value, &TSCurrencyDetails::minFeeChanged);
}

void TSCurrencyDetails::setAvgFee(unsigned long long value)
{
    assign(this, m_avgFee, value, &TSCurrencyDetails::avgFeeChanged);
}

void TSCurrencyDetails::setMaxFee(unsigned long long value)
{
    assign(this, m_maxFee, value, &TSCurrencyDetails::maxFeeChanged);
}

void TSCurrencyDetails::setBaseFee(unsigned long long value)
{
    assign(this, m_baseFee, value, &TSCurrencyDetails::baseFeeChanged);
}

void TSCurrencyDetails::setMinAccountBalance(unsigned long long value)
{
    assign(this, m_minAccountBalance, value, &TSCurrencyDetails::minAccountBalanceChanged);
}

void TSCurrencyDetails::setAccountCreationFee(unsigned long long value)
{
    assign(this, m_accountCreationFee, value, &TSCurrencyDetails::accountCreationFeeChanged);
}

void TSCurrencyDetails::setMinSendAmount(unsigned long long value)
{
    assign(this, m_minSendAmount, value, &TSCurrencyDetails::minSendAmountChanged);
}

void TSCurrencyDetails::setAvailableWallets(const QStringList& wallets)
{
    assign(this, m_availableWallets, wallets, &TSCurrencyDetails::availableWalletsChanged);
}

void TSCurrencyDetails::setAddressTypes(const QList<TSInfo::AddressTypeE>& types)
{
    assign(this, m_addressTypes, types, &TSCurrencyDetails::addressTypesChanged);
}

// Replaces the whole map. To change one entry, copy the present map, alter the copy and set that,
// or the other entries are lost.
void TSCurrencyDetails::setExtraInfo(const QVariantMap& extraInfo)
{
    assign(this, m_extraInfo, extraInfo, &TSCurrencyDetails::extraInfoChanged);
}

void TSCurrencyDetails::setNetworkStatus(TSInfo::NetworkStatusE status)
{
    assign(this, m_networkStatus, status, &TSCurrencyDetails::networkStatusChanged);
}

// Lists are compared element by element in order, so the same codes in another order count as a
// change and are signalled.
void TSCurrencyDetails::setNetworkErrors(const QList<TSInfo::ErrorCodeE>& errors)
{
    assign(this, m_networkErrors, errors, &TSCurrencyDetails::networkErrorChanged);
}

void TSCurrencyDetails::setHasCurrencyInfo(bool has)
{
    assign(this, m_hasCurrencyInfo, has, &TSCurrencyDetails::hasCurrencyInfoChanged);
}

// Compares and stores the pointer only. The former model is not deleted here, and changes within a
// model do not pass through this setter; the same holds for the two setters that follow.
void TSCurrencyDetails::setExchangeData(TSExchangeData* model)
{
    assign(this, m_exchangeData, model, &TSCurrencyDetails::exchangeDataChanged);
}

void TSCurrencyDetails::setStakePoolData(TSStakePools* model)
{
    assign(this, m_stakePoolData, model, &TSCurrencyDetails::stakePoolDataChanged);
}

void TSCurrencyDetails::setDelegatedReps(TSDelegatedReps* model)
{
    assign(this, m_delegatedReps, model, &TSCurrencyDetails::delegatedRepsChanged);
}

// The name is also the last part of groupName(), so a new name can move the row in an order sorted
// by that text.
void TSCurrencyDetails::setInfoName(const QString& value)
{
    assign(this, m_info.name, value, &TSCurrencyDetails::infoNameChanged);
}

void TSCurrencyDetails::setInfoShortName(const QString& value)
{
    assign(this, m_info.shortName, value, &TSCurrencyDetails::infoShortNameChanged);
}

void TSCurrencyDetails::setInfoFontTicker(const QString& value)
{
    assign(this, m_info.fontTicker, value, &TSCurrencyDetails::infoFontTickerChanged);
}

// Address and network id are parts of uniqueId(), which is built from the new text at the next
// call.
void TSCurrencyDetails::setInfoCurrencyAddress(const QString& value)
{
    assign(this, m_info.currencyAddress, value, &TSCurrencyDetails::infoCurrencyAddressChanged);
}

void TSCurrencyDetails::setInfoExtraFields(const QString& value)
{
    assign(this, m_info.extraFields, value, &TSCurrencyDetails::infoExtraFieldsChanged);
}

void TSCurrencyDetails::setInfoNetworkId(const QString& value)
{
    assign(this, m_info.networkId, value, &TSCurrencyDetails::infoNetworkIdChanged);
}

// decimalPlaces() is computed from this value, which makes it the one setting for the currency's
// precision.
void TSCurrencyDetails::setInfoMultiplier(const uint256_t& value)
{
    assign(this, m_info.multiplier, value, &TSCurrencyDetails::infoMultiplierChanged);
}

void TSCurrencyDetails::setInfoHasGasLimit(bool value)
{
    assign(this, m_info.hasGasLimit, value, &TSCurrencyDetails::infoHasGasLimitChanged);
}

void TSCurrencyDetails::setInfoIsEnabled(bool value)
{
    assign(this, m_info.isEnabled, value, &TSCurrencyDetails::infoIsEnabledChanged);
}

void TSCurrencyDetails::setInfoNewEnabled(bool value)
{
    assign(this, m_info.newEnabled, value, &TSCurrencyDetails::infoNewEnabledChanged);
}

void TSCurrencyDetails::setInfoIsRemoved(bool value)
{
    assign(this, m_info.isRemoved, value, &TSCurrencyDetails::infoIsRemovedChanged);
}

void TSCurrencyDetails::setInfoNeedsMinBalance(bool value)
{
    assign(this, m_info.needsMinBalance, value, &TSCurrencyDetails::infoNeedsMinBalanceChanged);
}

void TSCurrencyDetails::setInfoSupportsStaking(bool value)
{
    assign(this, m_info.supportsStaking, value, &TSCurrencyDetails::infoSupportsStakingChanged);
}

void TSCurrencyDetails::setInfoChildrenNewEnabled(bool value)
{
    assign(this, m_info.childrenNewEnabled, value, &TSCurrencyDetails::infoChildrenNewEnabledChanged);
}

void TSCurrencyDetails::setInfoFavorite(bool value)
{
    assign(this, m_info.favorite, value, &TSCurrencyDetails::infoFavoriteChanged);
}

void TSCurrencyDetails::setInfoCustomType(TSInfo::CustomizableCurrencyTypeE value)
{
    assign(this, m_info.customType, value, &TSCurrencyDetails::infoCustomTypeChanged);
}

void TSCurrencyDetails::setInfoFeeType(TSInfo::FeeTypeE value)
{
    assign(this, m_info.feeType, value, &TSCurrencyDetails::infoFeeTypeChanged);
}

// The group decides the second character of groupName() and with it the row's place ahead of the
// name.
void TSCurrencyDetails::setInfoGroup(TSInfo::WalletGroupE value)
{
    assign(this, m_info.group, value, &TSCurrencyDetails::infoGroupChanged);
}

// These are the token standards TSCurrencies::findMissingTokens searches for; with an empty list
// it reports an error and starts no search.
void TSCurrencyDetails::setInfoAvailableCustomTypes(const QVariantList& value)
{
    assign(this, m_info.availableCustomTypes, value, &TSCurrencyDetails::infoAvailableCustomTypesChanged);
}
