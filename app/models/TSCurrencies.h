#pragma once
// Every currency the program can show. The currency table holds what the
// program knows of each wallet type before any device is connected (the
// built-in networks and tokens, later custom tokens and networks); the rows
// are the currencies of the current device, one TSCurrencyDetails each,
// rebuilt whenever the current device changes (TSCurrenciesRefresh.cpp).
// Each row's totals, wallet addresses and `used` flag follow the wallet
// model, and each row's network status follows the outcomes of the web
// requests.
//
// The model, its rows and the table belong to the interface thread and take
// no lock; only setNetworkErrors may be called from another thread.

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QModelIndex>
#include <QString>
#include <QTimer>
#include <QVariant>

#include <QMutex>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <atomic>
#include <functional>
#include <utility>
#include <vector>

#include "app/core/TSAmount.h"
#include "app/core/TSInfo.h"
#include "app/core/TSItemModel.h"
#include "app/models/TSCurrencyDetails.h"
#include "devicelib/api/TLRecords.h"
#include "shared/bigint/uint256_t.h"

class QAbstractItemModel;
class TSDevices;
class TSFiatCurrencies;
class TSLib;
class TSSettings;
class WalletModelInterface;

class TSCurrencies : public TSItemModel {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QML_UNCREATABLE("Provided by C++ backend")
    Q_PROPERTY(bool refreshingStakePools READ refreshingStakePools NOTIFY refreshingStakePoolsChanged FINAL)
    // --- Exchange offers, staking data, token search ---
    Q_PROPERTY(bool refreshingExchangeDetails READ refreshingExchangeDetails NOTIFY
                   refreshingExchangeDetailsChanged FINAL)
    Q_PROPERTY(QVariantList missingTokens READ missingTokens NOTIFY missingTokensChanged FINAL)

public:
    enum TSCurrenciesRoles {
        TypeRole = Qt::UserRole + 1,  // 257
        BaseTypeRole,                 // 258
        ParentTypeRole,               // 259
        ParentNameRole,               // 260
        HasParentRole,                // 261
        NameRole,                     // 262
        ShortNameRole,                // 263
        FontTickerRole,               // 264
        MultiplierRole,               // 265
        DecimalPlacesRole,            // 266
        LastUsedRole,                 // 267
        UsedRole,                     // 268
        TotalFullAmountRole,          // 269
        TotalAvailableAmountRole,     // 270
        FiatFullAmountRole,           // 271
        FiatAvailableAmountRole,      // 272
        ChangePercent1hRole,          // 273
        ChangePercent24hRole,         // 274
        ChangePercent7dRole,          // 275
        ChangePercent30dRole,         // 276
        ChangePercentBtc24hRole,      // 277
        HistoryDayRole,               // 278
        HistoryWeekRole,              // 279
        HistoryMonthRole,             // 280
        HistoryYearRole,              // 281
        LastUpdateRole,               // 282
        CurrentValueRole,             // 283
        Min24hRole,                   // 284
        Max24hRole,                   // 285
        TradingVol24hRole,            // 286
        TotalSupplyRole,              // 287
        CirculatingSupplyRole,        // 288
        BtcValueRole,                 // 289
        MarketCapRole,                // 290
        DilutedValuationRole,         // 291
        MinFeeRole,                   // 292
        AvgFeeRole,                   // 293
        MaxFeeRole,                   // 294
        BaseFeeRole,                  // 295
        MinAccountBalanceRole,        // 296
        AccountCreationFeeRole,       // 297
        MinSendAmountRole,            // 298
        HasGasLimitRole,              // 299
        IsEnabledRole,                // 300
        NewEnabledRole,               // 301
        IsRemovedRole,                // 302
        ChildrenNewEnabledRole,       // 303
        CustomTypeRole,               // 304
        AddressTypesRole,             // 305
        CurrencyAddressRole,          // 306
        FeeTypeRole,                  // 307
        ExtraFieldsRole,              // 308
        ExtraInfoRole,                // 309
        NetworkIdRole,                // 310
        GroupRole,                    // 311
        GroupNameRole,                // 312
        ExchangeDataRole,             // 313
        StakePoolDataRole,            // 314
        DelegatedRepDataRole,         // 315
        UniqueIdRole,                 // 316
        AvailableCustomTypesRole,     // 317
        FavoriteRole,                 // 318
        NetworkStatusRole,            // 319
        NetworkErrorRole,             // 320
    };
    Q_ENUM(TSCurrenciesRoles)

    // Outcomes of the web requests of one wallet type, oldest first.
    using NetworkOutcomes = QList<std::pair<TSInfo::NetworkStatusE, TSInfo::ErrorCodeE>>;

    // The gateway, the settings store and the device model are not owned.
    TSCurrencies(TSLib* lib, TSSettings* settings, TSDevices* devices);
    ~TSCurrencies() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    Q_INVOKABLE QVariant data(const QModelIndex& index, int role) const override;
    Q_INVOKABLE QVariant data(const QModelIndex& index) const { return data(index, Qt::DisplayRole); }
    // Only newEnabled (301) and favorite (318) can be written.
    Q_INVOKABLE bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Q_INVOKABLE bool setData(const QModelIndex& index, const QVariant& value)
    {
        return setData(index, value, Qt::EditRole);
    }
    Q_INVOKABLE void setData(int idx, const QString& role, const QVariant& value)
    {
        TSItemModel::setData(idx, role, value);
    }

    QList<int> numRoles() const override;
    QList<int> boolRoles() const override;
    QList<int> dateTimeRoles() const override;

    // Lookups on the rows (the current device's currencies).
    int findCurrency(TSInfo::WalletTypeE type) const;
    // A token by its contract address in any letter case, a network's own
    // coin by an empty address; user-defined networks also by chain id.
    int findCurrency(const TSInfo::walletTypeWithAddressS& id) const;
    Q_INVOKABLE TSInfo::WalletTypeE findCurrency(TSInfo::WalletTypeE parentType, QString contractAddress) const;
    Q_INVOKABLE int findCurrencyIdx(TSInfo::WalletTypeE parentType, QString contractAddress) const;
    TSInfo::walletTypeWithAddressS typeWithAddress(TSInfo::WalletTypeE type) const;
    TSInfo::WalletTypeE typeWithoutAddress(const TSInfo::walletTypeWithAddressS& id) const;
    QList<int> allOfParentType(TSInfo::WalletTypeE parentType) const;
    Q_INVOKABLE const TSCurrencyDetails* currencyObject(TSInfo::WalletTypeE type) const;
    // -1 when no row has the type, 0 when its chain id is not known yet.
    qint64 chainId(TSInfo::WalletTypeE type) const;
    TSInfo::WalletTypeE typeFromEthChainId(qint64 chainId) const;
    Q_INVOKABLE bool compareAddresses(TSInfo::WalletTypeE walletType, QString address1, QString address2) const;
    Q_INVOKABLE int lastUsedIndex() const;
    // The row of the currency named by the third part of a dotted settings
    // key; the value is not looked at.
    int currencyFromSetting(const QString& key, const QVariant& value) const;
    // The currency this one's funds move to; -1 when none.
    TSInfo::WalletTypeE transferOutCurrency(TSInfo::WalletTypeE type) const;

    // Lookups on the currency table, whether or not the type has a row.
    QList<TSInfo::WalletTypeE> allOfType(TSInfo::WalletTypeE type) const;
    Q_INVOKABLE QString currencyName(QVariant type) const;
    Q_INVOKABLE QString currencyShortName(QVariant type) const;
    QString customTicker(TSInfo::WalletTypeE type) const;
    QString customAddress(TSInfo::WalletTypeE type) const;
    uint256_t walletMultiplier(TSInfo::WalletTypeE type) const;
    bool hasStaking(TSInfo::WalletTypeE type) const;
    // The next free wallet type for a token of `custom`'s network and
    // standard: one above the highest in the table, the first index when
    // there is none.
    TSInfo::WalletTypeE createNewTypeOf(const TSInfo::fullCustomTypeS& custom) const;

    // Records the selection and its date for the current device.
    Q_INVOKABLE void selectCurrency(TSInfo::WalletTypeE currency);
    TSInfo::WalletTypeE selectedType() const { return selectedType_; }

    // The wallet model must implement WalletModelInterface; a model that
    // does not is not attached.
    void setWallets(QAbstractItemModel* wallets);
    void setFiatCurrencies(TSFiatCurrencies* fiat);
    // The network status of each listed wallet type's row. May be called
    // from any thread; the rows change on the model's thread, and a map
    // handed in later is never overwritten by one handed in earlier that
    // arrives there after it.
    void setNetworkErrors(const QMap<TSInfo::WalletTypeE, NetworkOutcomes>& errors);

    bool refreshingStakePools() const { return stakeRequestCount_.load() != 0; }

    // --- Enabled, favourite and hidden currencies ---
    // Applies every flag staged on the show/hide page: a staged token enables
    // its chain too; wallets are loaded or dropped and the choice stored.
    Q_INVOKABLE void applyNewEnabled();
    // Drops every staged flag.
    Q_INVOKABLE void resetNewEnabled();
    // Recomputes childrenNewEnabled of the rows of these types.
    void applyNewEnabledParents(const QList<TSInfo::WalletTypeE>& parents);
    // Reloads the enabled flags from the settings store.
    void readEnabledcurrencies();
    // Expanded name -> enabled, from the store or from the rows.
    QJsonObject enabledCurrenciesData(bool fromSettings) const;
    // Applies enabled flags of that form (from the store or an import); the
    // store is written only when asked.
    void enabledCurrenciesImport(const QJsonObject& enabled, bool writeSettings);
    // With `family`, whether the type or any of its tokens is enabled.
    bool isEnabled(TSInfo::WalletTypeE type, bool family) const;

    // --- Custom tokens ---
    // Each answers EC_NO_ERROR, or why the token was refused.
    Q_INVOKABLE TSInfo::ErrorCodeE addCustomCurrency(TSInfo::WalletTypeE parentType,
                                                     TSInfo::CustomizableCurrencyTypeE customType, QString name,
                                                     QString shortName, QString address, int decimalPlaces);
    Q_INVOKABLE TSInfo::ErrorCodeE changeCustomCurrency(TSInfo::WalletTypeE walletType, QString name,
                                                        QString shortName, QString address, int decimalPlaces);
    Q_INVOKABLE TSInfo::ErrorCodeE removeCustomCurrency(TSInfo::WalletTypeE walletType);
    // `type` is the parent, or with `typeGiven` the complete type of a
    // user-defined network's own row. With `updateExisting` a token of the
    // same address is changed instead of refused.
    TSInfo::ErrorCodeE addCustomCurrencyInt(TSInfo::WalletTypeE type, TSInfo::CustomizableCurrencyTypeE customType,
                                            QString name, QString shortName, QString address, int decimalPlaces,
                                            bool typeGiven, const QString& networkId, const QDateTime& lastUsed,
                                            bool updateExisting);
    TSInfo::ErrorCodeE changeCustomCurrencyInt(TSInfo::WalletTypeE type, QString name, QString shortName,
                                               QString address, int decimalPlaces);
    // `force` skips the checks (a user-defined network and its tokens) and
    // also takes a currency that has a record but no row.
    TSInfo::ErrorCodeE removeCustomCurrencyInt(TSInfo::WalletTypeE type, bool force);
    void writeCustomCurrency(TSInfo::WalletTypeE parentType, const TSCurrencyDetails::currencyInfo& info);
    void readCustomCurrencies();
    // Stored entry name ("ETH~ERC20.<name>") -> stored value.
    QJsonObject customCurrencyData() const;
    void customCurrencyImport(const QJsonObject& tokens, bool flag);
    // What a user-defined network's currency and tokens carry across the
    // network's registration under a new type: each one's record, last use
    // and stored enabled and favourite choices (invalid when none stored).
    struct keptCurrencyS {
        TSCurrencyDetails::currencyInfo info;
        QDateTime lastUsed;
        QVariant enabled;
        QVariant favorite;
    };
    QList<keptCurrencyS> keptNetworkCurrencies(TSInfo::WalletTypeE network) const;
    // After the network's own currency is back under `network`: its tokens
    // return under it with their entries, and every kept choice is stored
    // under the name it now has.
    void restoreNetworkCurrencies(TSInfo::WalletTypeE network, const QList<keptCurrencyS>& kept);

    // --- Exchange offers (TSCurrenciesExchange.cpp) ---
    // A request the exchange service answered as not complete yet: asked
    // again from `currency` into `targets`.
    struct pendingExchangeS {
        TSInfo::walletTypeWithAddressS currency;
        QList<TSInfo::walletTypeWithAddressS> targets;
        bool operator==(const pendingExchangeS&) const = default;
    };
    // What the fiat model answers for the offers: the selected fiat, whether
    // a fiat is listed, its ISO 4217 code and a currency's current price in
    // it (0 when unknown). Set by tests; without it nothing fiat is known.
    struct FiatLookup {
        std::function<TSInfo::FiatTypeE()> selected;
        std::function<bool(TSInfo::FiatTypeE)> listed;
        std::function<QString(TSInfo::FiatTypeE)> code;
        std::function<TSAmount(TSInfo::WalletTypeE, TSInfo::FiatTypeE)> price;
    };
    void setFiatLookup(FiatLookup lookup) { fiatLookup_ = std::move(lookup); }
    // Offers of every enabled currency for the currency's first row, and the
    // offers to buy the selected currency.
    Q_INVOKABLE void refreshExchangeInfo(TSInfo::WalletTypeE walletType);
    void getExchangeDetails(int row, const QList<TSInfo::walletTypeWithAddressS>& targets);
    // Drops every offer towards `currency` from every row.
    void removeFromExchangePairs(const TSInfo::walletTypeWithAddressS& currency);
    bool refreshingExchangeDetails() const { return exchangeRequestCount_.load() != 0; }

    // --- Staking data (TSCurrenciesStaking.cpp) ---
    // The id of the pool with that hash; empty when none is known.
    QString poolIdFromHash(TSInfo::WalletTypeE walletType, const QString& hash) const;

    // --- Token search and missing tokens (TSCurrenciesTokenSearch.cpp) ---
    Q_INVOKABLE void tokenSearch(TSInfo::WalletTypeE parentType, TSInfo::CustomizableCurrencyTypeE customType,
                                 QString contractAddress, QStringList addresses, QString nameContains);
    Q_INVOKABLE void tokenSearch(TSInfo::WalletTypeE parentType, TSInfo::CustomizableCurrencyTypeE customType,
                                 QString contractAddress, QStringList addresses)
    {
        tokenSearch(parentType, customType, contractAddress, addresses, QString());
    }
    Q_INVOKABLE void tokenSearch(TSInfo::WalletTypeE parentType, TSInfo::CustomizableCurrencyTypeE customType,
                                 QString contractAddress)
    {
        tokenSearch(parentType, customType, contractAddress, QStringList(), QString());
    }
    Q_INVOKABLE void tokenSearch(TSInfo::WalletTypeE parentType, TSInfo::CustomizableCurrencyTypeE customType)
    {
        tokenSearch(parentType, customType, QString(), QStringList(), QString());
    }
    Q_INVOKABLE void tokenSearchInt(TSInfo::WalletTypeE parentType, TSInfo::CustomizableCurrencyTypeE customType,
                                    QStringList contractAddress, QStringList addresses, QString nameContains,
                                    bool internal);
    Q_INVOKABLE void tokenSearchInt(TSInfo::WalletTypeE parentType, TSInfo::CustomizableCurrencyTypeE customType,
                                    QStringList contractAddress, QStringList addresses, QString nameContains)
    {
        tokenSearchInt(parentType, customType, contractAddress, addresses, nameContains, false);
    }
    Q_INVOKABLE void tokenSearchInt(TSInfo::WalletTypeE parentType, TSInfo::CustomizableCurrencyTypeE customType,
                                    QStringList contractAddress, QStringList addresses)
    {
        tokenSearchInt(parentType, customType, contractAddress, addresses, QString(), false);
    }
    Q_INVOKABLE void tokenSearchInt(TSInfo::WalletTypeE parentType, TSInfo::CustomizableCurrencyTypeE customType,
                                    QStringList contractAddress)
    {
        tokenSearchInt(parentType, customType, contractAddress, QStringList(), QString(), false);
    }
    Q_INVOKABLE void tokenSearchInt(TSInfo::WalletTypeE parentType, TSInfo::CustomizableCurrencyTypeE customType)
    {
        tokenSearchInt(parentType, customType, QStringList(), QStringList(), QString(), false);
    }
    Q_INVOKABLE void tokenSearch2(TSInfo::walletTypeWithAddressS type);
    // Looks for tokens held by the given addresses, or by every wallet of
    // the chain, that are no currency yet.
    Q_INVOKABLE void findMissingTokens(TSInfo::WalletTypeE searchType, QStringList walletAdresses);
    Q_INVOKABLE void findMissingTokens(TSInfo::WalletTypeE searchType)
    {
        findMissingTokens(searchType, QStringList());
    }
    // {"err": status, "added": names of the tokens added}.
    Q_INVOKABLE QVariant addMissingTokens(QVariantList tokenList);
    Q_INVOKABLE QVariant addMissingTokens() { return addMissingTokens(missingTokens()); }
    Q_INVOKABLE void clearMissingTokens();
    QVariantList missingTokens() const;

    // --- Fees and market data ---
    // How often fees and missing currency information are asked again.
    int feeUpdateIntervalMs() const { return feeTimer_.interval(); }

public slots:
    void onClear();
    void onRefresh();
    // --- Enabled, favourite and hidden currencies ---
    void onSettingChanged(const QString& key, const QVariant& value);

signals:
    void selectedCurrencyChanged(TSInfo::WalletTypeE currency);
    void refreshingStakePoolsChanged();
    // --- Custom tokens ---
    void customCurrencyAdded(TSInfo::walletTypeWithAddressS walletType);
    void customCurrencyRemoved(TSInfo::WalletTypeE walletType);

    // --- Exchange offers, staking data, token search ---
    void refreshingExchangeDetailsChanged();
    void stakePoolsFilled(TSInfo::ErrorCodeE err, TSInfo::WalletTypeE walletType);
    void tokenSearchFilled(TSInfo::ErrorCodeE err, TSInfo::WalletTypeE parentType,
                           TSInfo::CustomizableCurrencyTypeE customType, QVariantList tokenData);
    void missingTokensChanged();

    // --- Fees and market data ---
    // After every fee or information reply, successful or not: the wallet
    // types it holds (none after a failure).
    void minMaxFeesFilled(TSInfo::ErrorCodeE err, QVariantList walletTypes);
    void currencyInfoRefreshed(TSInfo::ErrorCodeE err, QVariantList walletTypes);

private slots:
    void onWalletsInserted(const QModelIndex& parent, int first, int last);
    void onWalletsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void onWalletsRemoved(const QModelIndex& parent, int first, int last);
    void onWalletDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                             const QList<int>& walletRoles);
    void onWalletDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
    {
        onWalletDataChanged(topLeft, bottomRight, {});
    }
    void onFiatChanged(TSInfo::FiatTypeE fiat);
    // --- Exchange offers, staking data, token search ---
    void onExchangePairsFilled(TSInfo::ErrorCodeE err,
                               QHash<TSInfo::walletTypeWithAddressS, QList<TSInfo::walletTypeWithAddressS>> pairs);
    void onExchangeDetailsFilled(TSInfo::ErrorCodeE err, QList<TSInfo::walletTypeWithAddressS> from,
                                 QList<TSInfo::walletTypeWithAddressS> to, TSAmount fromAmount, QString exchangeID,
                                 bool isOffer, QList<TSInfo::fullExchangeDetailsS> offers);
    void onPendingExchangesTimeout();
    void onStakePoolInfoFilled(TSInfo::ErrorCodeE err, TSInfo::WalletTypeE walletType,
                               QList<TSInfo::stakePoolInfoS> pools);
    void onDrepInfoFilled(TSInfo::ErrorCodeE err, TSInfo::WalletTypeE walletType, QList<TSInfo::dRepInfoS> reps);
    void onTokenSearchFilled(TSInfo::ErrorCodeE err, TSInfo::fullCustomTypeS type, QVariantList tokenData,
                             bool internalCall);

    // --- Fees and market data ---
    void onExchangeCurrencyInfoFilled(TSInfo::ErrorCodeE err,
                                      QHash<TSInfo::walletTypeWithAddressS, cryptoFiatDetailS> data);
    void onMinMaxFeesFilled(TSInfo::ErrorCodeE err, QHash<TSInfo::WalletTypeE, minMaxFeesS> fees);
    void onCurrencyExtraInfoFilled(TSInfo::ErrorCodeE err, QHash<TSInfo::WalletTypeE, currencyExtraInfoS> info);
    void onFeeUpdaterTimeout();

private:
    using Info = TSCurrencyDetails::currencyInfo;

    void addNetworks();
    void addBuiltInTokens();
    // A new details object for `type` from its table record, with its child
    // models; sends the staking requests of a staking currency. The caller
    // keeps or deletes it.
    TSCurrencyDetails* preparedCurrency(TSInfo::WalletTypeE type,
                                        const QHash<TSInfo::WalletTypeE, QDateTime>* lastUsed);
    bool needsRefresh(const TSCurrencyDetails* details) const;
    QHash<TSInfo::WalletTypeE, QDateTime> readLastUsedDates();
    void sendFirstRequests();
    void recomputeTotals(const QList<int>& rows);
    void applyNetworkErrors(const QMap<TSInfo::WalletTypeE, NetworkOutcomes>& errors, quint64 sequence);
    // Order of the maps handed to setNetworkErrors, and the latest applied.
    std::atomic<quint64> networkErrorsHanded_{0};
    quint64 networkErrorsApplied_ = 0;
    TSCurrencyDetails* rowOfType(TSInfo::WalletTypeE type) const;
    // --- Fees and market data ---
    // The tests put a currency of a kind the built-in table lacks (a Solana
    // token) into the table.
    friend class TestTSCurrenciesMarket;
    // Price points as chart points: x the time in seconds, y the price in
    // whole fiat units.
    void rewriteHistory(const std::vector<historyPointS>& points, QList<QPointF>& out) const;

    // The enabled, favourite and hidden choices (TSCurrenciesEnabled.cpp).
    void applyNewEnabledChildren(const QList<int>& rows);
    void loadStoredEnabled();
    void readFavoritecurrencies();
    void readCustomEndpoints();
    // Token searches and missing tokens (TSCurrenciesTokenSearch.cpp).
    void updateMissingTokens();
    void noteInternalTokenSearch();

    TSLib* lib_;
    TSSettings* settings_;
    TSDevices* devices_;
    QAbstractItemModel* wallets_ = nullptr;
    WalletModelInterface* walletApi_ = nullptr;
    TSFiatCurrencies* fiat_ = nullptr;
    TSInfo::WalletTypeE selectedType_ = static_cast<TSInfo::WalletTypeE>(-1);
    QList<TSCurrencyDetails*> rows_;
    // Rows being prepared by a refresh, not announced yet: a token finds its
    // network's name among them.
    QList<TSCurrencyDetails*> preparing_;
    // Ordered by wallet type, so the next free token index is one above the
    // last of a network's tokens.
    QMap<TSInfo::WalletTypeE, Info> currencyTable_;
    QTimer feeTimer_;
    QTimer pendingTimer_;
    TSCurrencyDetails* placeholderDetails_ = nullptr;
    QList<TSInfo::WalletTypeE> removedWalletTypes_;
    QList<int> removedWalletRows_;
    std::atomic<int> stakeRequestCount_{0};

    // --- Enabled, favourite and hidden currencies ---
    // Set while enabled flags are imported: the import's own writes to the
    // store must not be taken for the user's.
    bool importingEnabled_ = false;
    // The name a row's choices are stored under.
    static QString expandedNameOfRow(const TSCurrencyDetails* d);

    // --- Custom tokens ---
    // The record a new token or a changed one gets its icon key from.
    QString tokenFontTicker(TSInfo::WalletTypeE parentType, const QString& address) const;

    // --- Exchange offers, staking data, token search ---
    struct foundTokenS {
        TSInfo::WalletTypeE parentType = TSInfo::WT_err_walletType;
        TSInfo::CustomizableCurrencyTypeE customType = TSInfo::CCT_None;
        QString name;
        QString shortName;
        QString address;
        int decimalPlaces = 0;
        bool supported = false;
        // The same token: same chain and standard, address in any case.
        bool sameToken(const foundTokenS& other) const;
    };
    // Raises (true) or lowers the count of offer requests not yet answered.
    void countExchangeRequest(bool started);
    // Asks the offers of `from` for `to` unless the same request is still on
    // its way; true when asked.
    bool askExchangeDetails(const QList<TSInfo::walletTypeWithAddressS>& from,
                            const QList<TSInfo::walletTypeWithAddressS>& to);
    // The fiat model's answers for the offers (the selected fiat, whether a
    // fiat is listed, its code, a price); nothing is known without it.
    bool fiatAttached() const;
    TSInfo::FiatTypeE exchangeFiat() const;
    bool fiatListed(TSInfo::FiatTypeE fiat) const;
    QString fiatCode(TSInfo::FiatTypeE fiat) const;
    TSAmount fiatPrice(TSInfo::WalletTypeE type, TSInfo::FiatTypeE fiat) const;
    // Adds a detected token as a custom token.
    TSInfo::ErrorCodeE addFoundToken(const foundTokenS& token);
    void startTokenSearch(const TSInfo::fullCustomTypeS& type, const QStringList& contractAddresses,
                          const QStringList& addresses, const QString& nameContains, bool internal);

    std::atomic<int> exchangeRequestCount_{0};
    // The offer requests on their way, by their sources and targets.
    QList<std::pair<QList<TSInfo::walletTypeWithAddressS>, QList<TSInfo::walletTypeWithAddressS>>> exchangeAsked_;
    QMutex pendingExchangesLock_;
    QList<pendingExchangeS> pendingExchanges_;
    FiatLookup fiatLookup_;
    std::atomic<int> tokenSearchCount_{0};
    QList<foundTokenS> foundTokens_;
    QList<foundTokenS> missingTokens_;
};
