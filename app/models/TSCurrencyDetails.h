#pragma once
// Everything the program knows about one currency while a device is current:
// its record from the currency table, the wallet totals, the market data,
// fees and account minimums from the web services, the network status and
// the currency's offer, stake-pool and representative models. Each row of the
// currency model is one such object; QML reads the selected currency's object
// through its properties.
//
// The object stores values and fetches nothing. The currency model fills it;
// the setters notify only on a change. The values shown in fiat are computed
// on every read from the fiat model. Lives on the GUI thread and takes no
// lock.

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <climits>

#include "app/core/TSAmount.h"
#include "app/core/TSInfo.h"
#include "shared/bigint/uint256_t.h"

class TSFiatCurrencies;
class TSExchangeData;
class TSStakePools;
class TSDelegatedReps;

Q_MOC_INCLUDE("app/models/TSExchangeData.h")
Q_MOC_INCLUDE("app/models/TSStakePools.h")
Q_MOC_INCLUDE("app/models/TSDelegatedReps.h")

class TSCurrencyDetails : public QObject {
    Q_OBJECT

    Q_PROPERTY(TSInfo::WalletTypeE type READ type NOTIFY typeChanged FINAL)
    Q_PROPERTY(TSInfo::BaseTypeE baseType READ baseType NOTIFY baseTypeChanged FINAL)
    Q_PROPERTY(TSInfo::WalletTypeE parentType READ parentType NOTIFY parentTypeChanged FINAL)
    Q_PROPERTY(bool hasParent READ hasParent NOTIFY hasParentChanged FINAL)
    Q_PROPERTY(TSAmount decimalPlaces READ decimalPlaces NOTIFY decimalPlacesChanged FINAL)
    Q_PROPERTY(QString groupName READ groupName NOTIFY groupNameChanged FINAL)
    Q_PROPERTY(QString uniqueId READ uniqueId NOTIFY uniqueIdChanged FINAL)
    Q_PROPERTY(QString parentName READ parentName NOTIFY parentNameChanged FINAL)
    Q_PROPERTY(QDateTime lastUsed READ lastUsed NOTIFY lastUsedChanged FINAL)
    Q_PROPERTY(bool used READ used NOTIFY usedChanged FINAL)
    Q_PROPERTY(TSAmount totalFullAmount READ totalFullAmount NOTIFY totalFullAmountChanged FINAL)
    Q_PROPERTY(TSAmount totalAvailableAmount READ totalAvailableAmount NOTIFY totalAvailableAmountChanged FINAL)
    Q_PROPERTY(double changePercent1h READ changePercent1h NOTIFY changePercent1hChanged FINAL)
    Q_PROPERTY(double changePercent24h READ changePercent24h NOTIFY changePercent24hChanged FINAL)
    Q_PROPERTY(double changePercent7d READ changePercent7d NOTIFY changePercent7dChanged FINAL)
    Q_PROPERTY(double changePercent30d READ changePercent30d NOTIFY changePercent30dChanged FINAL)
    Q_PROPERTY(double changePercentBtc24h READ changePercentBtc24h NOTIFY changePercentBtc24hChanged FINAL)
    Q_PROPERTY(TSAmount tradingVol24h READ tradingVol24h NOTIFY tradingVol24hChanged FINAL)
    Q_PROPERTY(qulonglong totalSupply READ totalSupply NOTIFY totalSupplyChanged FINAL)
    Q_PROPERTY(qulonglong circulatingSupply READ circulatingSupply NOTIFY circulatingSupplyChanged FINAL)
    Q_PROPERTY(double btcValue READ btcValue NOTIFY btcValueChanged FINAL)
    Q_PROPERTY(qulonglong minFee READ minFee NOTIFY minFeeChanged FINAL)
    Q_PROPERTY(qulonglong avgFee READ avgFee NOTIFY avgFeeChanged FINAL)
    Q_PROPERTY(qulonglong maxFee READ maxFee NOTIFY maxFeeChanged FINAL)
    Q_PROPERTY(qulonglong baseFee READ baseFee NOTIFY baseFeeChanged FINAL)
    Q_PROPERTY(qulonglong minAccountBalance READ minAccountBalance NOTIFY minAccountBalanceChanged FINAL)
    Q_PROPERTY(qulonglong accountCreationFee READ accountCreationFee NOTIFY accountCreationFeeChanged FINAL)
    Q_PROPERTY(qulonglong minSendAmount READ minSendAmount NOTIFY minSendAmountChanged FINAL)
    Q_PROPERTY(QStringList availableWallets READ availableWallets NOTIFY availableWalletsChanged FINAL)
    Q_PROPERTY(QList<TSInfo::AddressTypeE> addressTypes READ addressTypes NOTIFY addressTypesChanged FINAL)
    Q_PROPERTY(QVariantMap extraInfo READ extraInfo NOTIFY extraInfoChanged FINAL)
    Q_PROPERTY(TSInfo::NetworkStatusE networkStatus READ networkStatus NOTIFY networkStatusChanged FINAL)
    Q_PROPERTY(QVariantList networkError READ networkError NOTIFY networkErrorChanged FINAL)
    Q_PROPERTY(bool hasCurrencyInfo READ hasCurrencyInfo NOTIFY hasCurrencyInfoChanged FINAL)
    Q_PROPERTY(TSExchangeData* exchangeData READ exchangeData NOTIFY exchangeDataChanged FINAL)
    Q_PROPERTY(TSStakePools* stakePoolData READ stakePoolData NOTIFY stakePoolDataChanged FINAL)
    Q_PROPERTY(TSDelegatedReps* delegatedRepData READ delegatedRepData NOTIFY delegatedRepsChanged FINAL)
    Q_PROPERTY(TSAmount fiatFullAmount READ fiatFullAmount NOTIFY fiatFullAmountChanged FINAL)
    Q_PROPERTY(TSAmount fiatAvailableAmount READ fiatAvailableAmount NOTIFY fiatAvailableAmountChanged FINAL)
    Q_PROPERTY(QList<QPointF> historyDay READ historyDay NOTIFY historyDayChanged FINAL)
    Q_PROPERTY(QList<QPointF> historyWeek READ historyWeek NOTIFY historyWeekChanged FINAL)
    Q_PROPERTY(QList<QPointF> historyMonth READ historyMonth NOTIFY historyMonthChanged FINAL)
    Q_PROPERTY(QList<QPointF> historyYear READ historyYear NOTIFY historyYearChanged FINAL)
    Q_PROPERTY(QDateTime lastUpdate READ lastUpdate NOTIFY lastUpdateChanged FINAL)
    Q_PROPERTY(TSAmount currentValue READ currentValue NOTIFY currentValueChanged FINAL)
    Q_PROPERTY(TSAmount min24h READ min24h NOTIFY min24hChanged FINAL)
    Q_PROPERTY(TSAmount max24h READ max24h NOTIFY max24hChanged FINAL)
    Q_PROPERTY(TSAmount marketCap READ marketCap NOTIFY marketCapChanged FINAL)
    Q_PROPERTY(TSAmount dilutedValuation READ dilutedValuation NOTIFY dilutedValuationChanged FINAL)
    Q_PROPERTY(QString name READ name NOTIFY infoNameChanged FINAL)
    Q_PROPERTY(QString shortName READ shortName NOTIFY infoShortNameChanged FINAL)
    Q_PROPERTY(QString fontTicker READ fontTicker NOTIFY infoFontTickerChanged FINAL)
    Q_PROPERTY(QString currencyAddress READ currencyAddress NOTIFY infoCurrencyAddressChanged FINAL)
    Q_PROPERTY(TSAmount multiplier READ multiplier NOTIFY infoMultiplierChanged FINAL)
    Q_PROPERTY(bool hasGasLimit READ hasGasLimit NOTIFY infoHasGasLimitChanged FINAL)
    Q_PROPERTY(bool isEnabled READ isEnabled NOTIFY infoIsEnabledChanged FINAL)
    Q_PROPERTY(bool newEnabled READ newEnabled NOTIFY infoNewEnabledChanged FINAL)
    Q_PROPERTY(bool isRemoved READ isRemoved NOTIFY infoIsRemovedChanged FINAL)
    Q_PROPERTY(TSInfo::CustomizableCurrencyTypeE customType READ customType NOTIFY infoCustomTypeChanged FINAL)
    Q_PROPERTY(TSInfo::FeeTypeE feeType READ feeType NOTIFY infoFeeTypeChanged FINAL)
    Q_PROPERTY(bool needsMinBalance READ needsMinBalance NOTIFY infoNeedsMinBalanceChanged FINAL)
    Q_PROPERTY(bool supportsStaking READ supportsStaking NOTIFY infoSupportsStakingChanged FINAL)
    Q_PROPERTY(QString extraFields READ extraFields NOTIFY infoExtraFieldsChanged FINAL)
    Q_PROPERTY(TSInfo::WalletGroupE group READ group NOTIFY infoGroupChanged FINAL)
    Q_PROPERTY(QVariantList availableCustomTypes READ availableCustomTypes NOTIFY infoAvailableCustomTypesChanged FINAL)
    Q_PROPERTY(bool childrenNewEnabled READ childrenNewEnabled NOTIFY infoChildrenNewEnabledChanged FINAL)
    Q_PROPERTY(QString networkId READ networkId NOTIFY infoNetworkIdChanged FINAL)
    Q_PROPERTY(bool favorite READ favorite NOTIFY infoFavoriteChanged FINAL)

public:
    // Why QML may not create the object itself.
    static constexpr const char* kUncreatableReason = "Created by the currency model";

    // One currency's record of the currency table, kept per wallet type by
    // the table and held by each details object. A plain value: copying it
    // copies every field.
    struct currencyInfo {
        QString name;             // display name ("Bitcoin")
        QString shortName;        // ticker ("BTC")
        QString fontTicker;       // key of the icon and colour in the interface ("btc")
        QString currencyAddress;  // a token's contract address; empty for a network's own coin
        uint256_t multiplier;     // base units in one coin
        bool hasGasLimit = false; // transactions carry a gas limit (EVM chains)
        bool isEnabled = true;    // the user shows this currency
        bool newEnabled = true;   // isEnabled as staged on the show/hide page
        bool isRemoved = false;   // the network is no longer served
        TSInfo::CustomizableCurrencyTypeE customType = TSInfo::CCT_None;
        TSInfo::FeeTypeE feeType = TSInfo::FT_Normal;
        bool needsMinBalance = false;   // accounts must keep a minimum balance
        bool supportsStaking = false;   // staking and delegation are offered
        QString extraFields;            // an extra per-wallet field the interface asks for ("account")
        TSInfo::WalletGroupE group = TSInfo::WG_Base; // WG_unknownGroup: a type the table does not know
        QVariantList availableCustomTypes; // CustomizableCurrencyTypeE values users may add here
        bool childrenNewEnabled = false;   // a token of this network is staged as enabled
        QString networkId;                 // chain id in decimal (EVM networks)
        bool favorite = false;
    };

    // The price history of one fiat currency: x in seconds since the epoch
    // (UTC), y the price.
    struct historyS {
        QList<QPointF> day;
        QList<QPointF> week;
        QList<QPointF> month;
        QList<QPointF> year;
    };

    // The market values' marker for "unknown".
    static constexpr long long kUnknownPercent = LLONG_MAX;
    static constexpr unsigned long long kUnknownCount = ULLONG_MAX;

    // The fiat model is not owned.
    explicit TSCurrencyDetails(TSFiatCurrencies* fiat, QObject* parent = nullptr);
    ~TSCurrencyDetails() override;

    // `price` times a number of coins (a supply); unset when the number is
    // the unknown marker, rather than a product with it.
    static TSAmount valueOfCoins(const TSAmount& price, unsigned long long coins);
    // `price` times a volume in millionths of a coin; unset when the volume
    // is the unknown marker.
    static TSAmount valueOfMilCoins(const TSAmount& price, unsigned long long milCoins);
    // The fiat model's answer as an amount: the amount it holds, else what
    // the meta-type system converts it to, else no value (0, unset).
    static TSAmount amountFromVariant(const QVariant& answer);
    // The time of the last point of a day's history (local time); invalid
    // for an empty or unreadable history.
    static QDateTime lastPointTime(const QList<QPointF>& day);

    TSInfo::WalletTypeE type() const { return m_type; }
    TSInfo::BaseTypeE baseType() const;
    TSInfo::WalletTypeE parentType() const;
    bool hasParent() const;
    TSAmount decimalPlaces() const;
    QString groupName() const;
    QString uniqueId() const;
    QString parentName() const { return m_parentName; }
    QDateTime lastUsed() const { return m_lastUsed; }
    bool used() const { return m_used; }
    TSAmount totalFullAmount() const { return m_totalFullAmount; }
    TSAmount totalAvailableAmount() const { return m_totalAvailableAmount; }
    double changePercent1h() const { return percent(m_milChangePercent1h); }
    double changePercent24h() const { return percent(m_milChangePercent24h); }
    double changePercent7d() const { return percent(m_milChangePercent7d); }
    double changePercent30d() const { return percent(m_milChangePercent30d); }
    double changePercentBtc24h() const { return percent(m_milChangePercentBtc24h); }
    TSAmount tradingVol24h() const;
    qulonglong totalSupply() const { return m_totalSupply; }
    qulonglong circulatingSupply() const { return m_circulatingSupply; }
    double btcValue() const;
    qulonglong minFee() const { return m_minFee; }
    qulonglong avgFee() const { return m_avgFee; }
    qulonglong maxFee() const { return m_maxFee; }
    qulonglong baseFee() const { return m_baseFee; }
    qulonglong minAccountBalance() const { return m_minAccountBalance; }
    qulonglong accountCreationFee() const { return m_accountCreationFee; }
    qulonglong minSendAmount() const { return m_minSendAmount; }
    QStringList availableWallets() const { return m_availableWallets; }
    QList<TSInfo::AddressTypeE> addressTypes() const { return m_addressTypes; }
    QVariantMap extraInfo() const { return m_extraInfo; }
    TSInfo::NetworkStatusE networkStatus() const { return m_networkStatus; }
    QVariantList networkError() const;
    bool hasCurrencyInfo() const { return m_hasCurrencyInfo; }
    TSExchangeData* exchangeData() const { return m_exchangeData; }
    TSStakePools* stakePoolData() const { return m_stakePoolData; }
    TSDelegatedReps* delegatedRepData() const { return m_delegatedReps; }
    TSAmount fiatFullAmount() const;
    TSAmount fiatAvailableAmount() const;
    QList<QPointF> historyDay() const;
    QList<QPointF> historyWeek() const;
    QList<QPointF> historyMonth() const;
    QList<QPointF> historyYear() const;
    QDateTime lastUpdate() const;
    TSAmount currentValue() const;
    TSAmount min24h() const;
    TSAmount max24h() const;
    TSAmount marketCap() const;
    TSAmount dilutedValuation() const;
    QString name() const { return m_info.name; }
    QString shortName() const { return m_info.shortName; }
    QString fontTicker() const { return m_info.fontTicker; }
    QString currencyAddress() const { return m_info.currencyAddress; }
    TSAmount multiplier() const { return TSAmount(m_info.multiplier); }
    bool hasGasLimit() const { return m_info.hasGasLimit; }
    bool isEnabled() const { return m_info.isEnabled; }
    bool newEnabled() const { return m_info.newEnabled; }
    bool isRemoved() const { return m_info.isRemoved; }
    TSInfo::CustomizableCurrencyTypeE customType() const { return m_info.customType; }
    TSInfo::FeeTypeE feeType() const { return m_info.feeType; }
    bool needsMinBalance() const { return m_info.needsMinBalance; }
    bool supportsStaking() const { return m_info.supportsStaking; }
    QString extraFields() const { return m_info.extraFields; }
    TSInfo::WalletGroupE group() const { return m_info.group; }
    QVariantList availableCustomTypes() const { return m_info.availableCustomTypes; }
    bool childrenNewEnabled() const { return m_info.childrenNewEnabled; }
    QString networkId() const { return m_info.networkId; }
    bool favorite() const { return m_info.favorite; }

    // The whole record and the stored values behind the derived properties.
    const currencyInfo& info() const { return m_info; }
    long long milChangePercent24h() const { return m_milChangePercent24h; }
    unsigned long long milTradingVol24h() const { return m_milTradingVol24h; }
    unsigned long long milBtcValue() const { return m_milBtcValue; }
    const QList<TSInfo::ErrorCodeE>& networkErrors() const { return m_networkErrors; }
    const QHash<TSInfo::FiatTypeE, historyS>& history() const { return m_history; }
    TSFiatCurrencies* fiat() const { return m_fiat; }

    // Each setter stores and notifies only when the value differs.
    void setType(TSInfo::WalletTypeE type);
    void setLastUsed(const QDateTime& lastUsed);
    void setUsed(bool used);
    void setParentName(const QString& parentName);
    // A total that changes also notifies the fiat worth read from it.
    void setTotalFullAmount(const TSAmount& amount);
    void setTotalAvailableAmount(const TSAmount& amount);
    void setMilChangePercent1h(long long value);
    void setMilChangePercent24h(long long value);
    void setMilChangePercent7d(long long value);
    void setMilChangePercent30d(long long value);
    void setMilChangePercentBtc24h(long long value);
    void setMilTradingVol24h(unsigned long long value);
    void setTotalSupply(unsigned long long value);
    void setCirculatingSupply(unsigned long long value);
    void setMilBtcValue(unsigned long long value);
    void setMinFee(unsigned long long value);
    void setAvgFee(unsigned long long value);
    void setMaxFee(unsigned long long value);
    void setBaseFee(unsigned long long value);
    void setMinAccountBalance(unsigned long long value);
    void setAccountCreationFee(unsigned long long value);
    void setMinSendAmount(unsigned long long value);
    void setAvailableWallets(const QStringList& wallets);
    void setAddressTypes(const QList<TSInfo::AddressTypeE>& types);
    void setExtraInfo(const QVariantMap& extraInfo);
    void setNetworkStatus(TSInfo::NetworkStatusE status);
    void setNetworkErrors(const QList<TSInfo::ErrorCodeE>& errors);
    void setHasCurrencyInfo(bool has);
    // The old model is not deleted.
    void setExchangeData(TSExchangeData* model);
    void setStakePoolData(TSStakePools* model);
    void setDelegatedReps(TSDelegatedReps* model);
    void setInfoName(const QString& value);
    void setInfoShortName(const QString& value);
    void setInfoFontTicker(const QString& value);
    void setInfoCurrencyAddress(const QString& value);
    void setInfoExtraFields(const QString& value);
    void setInfoNetworkId(const QString& value);
    void setInfoMultiplier(const uint256_t& value);
    void setInfoHasGasLimit(bool value);
    void setInfoIsEnabled(bool value);
    void setInfoNewEnabled(bool value);
    void setInfoIsRemoved(bool value);
    void setInfoNeedsMinBalance(bool value);
    void setInfoSupportsStaking(bool value);
    void setInfoChildrenNewEnabled(bool value);
    void setInfoFavorite(bool value);
    void setInfoCustomType(TSInfo::CustomizableCurrencyTypeE value);
    void setInfoFeeType(TSInfo::FeeTypeE value);
    void setInfoGroup(TSInfo::WalletGroupE value);
    void setInfoAvailableCustomTypes(const QVariantList& value);

signals:
    void typeChanged();
    void lastUsedChanged();
    void usedChanged();
    void baseTypeChanged();
    void parentTypeChanged();
    void hasParentChanged();
    void decimalPlacesChanged();
    void groupNameChanged();
    void uniqueIdChanged();
    void parentNameChanged();
    void totalFullAmountChanged();
    void totalAvailableAmountChanged();
    void changePercent1hChanged();
    void changePercent24hChanged();
    void changePercent7dChanged();
    void changePercent30dChanged();
    void changePercentBtc24hChanged();
    void tradingVol24hChanged();
    void totalSupplyChanged();
    void circulatingSupplyChanged();
    void btcValueChanged();
    void minFeeChanged();
    void avgFeeChanged();
    void maxFeeChanged();
    void baseFeeChanged();
    void minAccountBalanceChanged();
    void accountCreationFeeChanged();
    void minSendAmountChanged();
    void availableWalletsChanged();
    void addressTypesChanged();
    void extraInfoChanged();
    void networkStatusChanged();
    void networkErrorChanged();
    void hasCurrencyInfoChanged();
    void exchangeDataChanged();
    void stakePoolDataChanged();
    void delegatedRepsChanged();
    void fiatFullAmountChanged();
    void fiatAvailableAmountChanged();
    void historyDayChanged();
    void historyWeekChanged();
    void historyMonthChanged();
    void historyYearChanged();
    void lastUpdateChanged();
    void currentValueChanged();
    void min24hChanged();
    void max24hChanged();
    void marketCapChanged();
    void dilutedValuationChanged();
    void infoNameChanged();
    void infoShortNameChanged();
    void infoFontTickerChanged();
    void infoCurrencyAddressChanged();
    void infoMultiplierChanged();
    void infoHasGasLimitChanged();
    void infoIsEnabledChanged();
    void infoNewEnabledChanged();
    void infoIsRemovedChanged();
    void infoCustomTypeChanged();
    void infoFeeTypeChanged();
    void infoNeedsMinBalanceChanged();
    void infoSupportsStakingChanged();
    void infoExtraFieldsChanged();
    void infoGroupChanged();
    void infoAvailableCustomTypesChanged();
    void infoChildrenNewEnabledChanged();
    void infoNetworkIdChanged();
    void infoFavoriteChanged();

private:
    // The currency model prepares a row by writing the fields directly (the
    // whole record, the history, the extra values, the addresses), which
    // notifies nothing by itself.
    friend class TSCurrencies;

    // The kinds of price the fiat model gives for a currency.
    enum PriceKind { PK_Current = 0, PK_Min24h = 1, PK_Max24h = 2 };

    static double percent(long long milPercent);

    // The one place that reads the fiat model.
    QVariant fiatValue(const TSAmount& amount) const;
    TSAmount price(PriceKind kind) const;
    TSInfo::FiatTypeE selectedFiat() const;
    const historyS* selectedHistory() const;

    TSInfo::WalletTypeE m_type = TSInfo::WT_err_walletType;
    QDateTime m_lastUsed;
    bool m_used = false;
    QString m_parentName;
    TSAmount m_totalFullAmount{uint256_t(0)};
    TSAmount m_totalAvailableAmount{uint256_t(0)};
    long long m_milChangePercent1h = kUnknownPercent;
    long long m_milChangePercent24h = kUnknownPercent;
    long long m_milChangePercent7d = kUnknownPercent;
    long long m_milChangePercent30d = kUnknownPercent;
    long long m_milChangePercentBtc24h = kUnknownPercent;
    unsigned long long m_milTradingVol24h = kUnknownCount;
    unsigned long long m_totalSupply = kUnknownCount;
    unsigned long long m_circulatingSupply = kUnknownCount;
    unsigned long long m_milBtcValue = kUnknownCount;
    unsigned long long m_minFee = 0;
    unsigned long long m_avgFee = 0;
    unsigned long long m_maxFee = 0;
    unsigned long long m_baseFee = 0;
    unsigned long long m_minAccountBalance = 0;
    unsigned long long m_accountCreationFee = 0;
    unsigned long long m_minSendAmount = 0;
    QStringList m_availableWallets;
    QList<TSInfo::AddressTypeE> m_addressTypes;
    currencyInfo m_info;
    QVariantMap m_extraInfo;
    QHash<TSInfo::FiatTypeE, historyS> m_history;
    TSInfo::NetworkStatusE m_networkStatus = TSInfo::NS_OK;
    QList<TSInfo::ErrorCodeE> m_networkErrors;
    bool m_hasCurrencyInfo = false;
    TSExchangeData* m_exchangeData = nullptr;
    TSStakePools* m_stakePoolData = nullptr;
    TSDelegatedReps* m_delegatedReps = nullptr;
    TSFiatCurrencies* m_fiat = nullptr;
};
