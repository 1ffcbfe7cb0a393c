#pragma once
// The user's EVM networks and the user's endpoints for built-in networks.
//
// A user network (name, RPC address, ticker, chain id, decimals, explorer and
// its API key) is registered with the device library, which gives it a wallet
// type of its own, and becomes a currency of the currency model. A built-in
// network of the Tron, Solana, EVM and XRP families has a row as soon as the
// currency model has its currency (`isInternal`); the user may give it other
// endpoints, which change only the library's web-service settings.
//
// Both kinds are stored, one settings entry per network, under
// "programSettings.customNetworks.<parent type name>.<chain id>" with the
// value "name;;rpcUrl;;ticker;;explorerUrl;;apiKey;;decimals;;type" (texts
// escaped as every settings record; type 4294967295 for a user network, whose
// type the library gives anew at each start). At start every stored network
// is registered again. The same entries, as a JSON object, travel in the
// device-data export and import.
//
// Lives on the GUI thread, like the currency model it follows. A recursive
// mutex guards the rows; the row notifications go out while it is held. An
// import called from another thread is carried out on the model's thread.

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMetaObject>
#include <QModelIndex>
#include <QRecursiveMutex>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include "app/core/TSInfo.h"
#include "app/core/TSItemModel.h"

class TSCurrencies;
class TSLib;
class TSSettings;

class TSCustomNetworks : public TSItemModel {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QML_UNCREATABLE("Provided by C++ backend")

public:
    enum TSCustomNetworksRoles {
        NameRole = Qt::UserRole + 1,  // 257
        RpcUrlRole,                   // 258
        TickerRole,                   // 259
        ChainIdRole,                  // 260
        DecimalPlacesRole,            // 261
        ExplorerUrlRole,              // 262
        ExplorerApiKeyRole,           // 263
        BaseTypeRole,                 // 264
        TypeRole,                     // 265
        IsInternalRole,               // 266
        IsCustomizedRole,             // 267
    };
    Q_ENUM(TSCustomNetworksRoles)

    struct CustomNetworkInfoS {
        // The parent given when a user network was added; a built-in
        // network's own parent type.
        TSInfo::WalletTypeE baseType = static_cast<TSInfo::WalletTypeE>(-1);
        // Given by the library for a user network; the chain's own type for
        // a built-in one.
        TSInfo::WalletTypeE type = static_cast<TSInfo::WalletTypeE>(-1);
        QString name;
        // Empty while a built-in network uses its default endpoint.
        QString rpcUrl;
        QString ticker;
        qint64 chainId = 0;
        int decimalPlaces = 18;
        QString explorerUrl;
        QString explorerApiKey;
        bool isInternal = false;
    };

    // None of the three is owned. Every stored network is registered with the
    // library again and becomes a row.
    TSCustomNetworks(TSLib* lib, TSSettings* settings, TSCurrencies* currencies, QObject* parent = nullptr);
    ~TSCustomNetworks() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    Q_INVOKABLE QVariant data(const QModelIndex& index, int role) const override;
    // Role 0: an invalid value.
    Q_INVOKABLE QVariant data(const QModelIndex& index) const { return data(index, Qt::DisplayRole); }
    QList<int> numRoles() const override;

    // 0x6A89 for a chain id already in use, 0x6F00 when the library does not
    // register the network; otherwise the result of creating its currency
    // (the network stays registered and stored even when that fails).
    Q_INVOKABLE TSInfo::ErrorCodeE addNetwork(TSInfo::WalletTypeE parentType, QString name, QString rpcUrl,
                                              QString ticker, qlonglong chainId, QString explorerUrl,
                                              QString explorerApiKey, int decimalPlaces);
    // 0x6A83 for a type without a row, 0x6A89 for a chain id of another EVM
    // row, the library's or currency model's status when a step fails;
    // 0x6F00 when the library refuses a user network's new form, which then
    // stays registered as it was, with its currency and tokens, or a built-in
    // network's new endpoints, whose earlier ones it is handed again.
    Q_INVOKABLE TSInfo::ErrorCodeE changeNetwork(TSInfo::WalletTypeE type, TSInfo::WalletTypeE parentType,
                                                 QString name, QString rpcUrl, QString ticker, qlonglong chainId,
                                                 QString explorerUrl, QString explorerApiKey, int decimalPlaces);
    // A user network's row goes; a built-in one stays with its default
    // endpoints.
    Q_INVOKABLE TSInfo::ErrorCodeE removeNetwork(TSInfo::WalletTypeE type);
    // Answered with networkInfoChecked; at once for a family the library
    // cannot probe.
    Q_INVOKABLE void checkNetworkInfo(TSInfo::BaseTypeE baseType, qlonglong chainId, QString rpcUrl,
                                      QString explorerUrl, QString apiKey);
    // Whether the network of `type` (a token answers for its network) has
    // endpoints of the user's.
    Q_INVOKABLE bool isCustomizedNetwork(TSInfo::WalletTypeE type) const;

    // The stored networks as "<parent type name>.<chain id>" -> stored value.
    QJsonObject customNetworksData();
    // Registers the networks of `json` and makes rows of them; `save` writes
    // each new one to the store. Members it cannot read or register are
    // skipped. May be called from any thread.
    void customNetworksImport(const QJsonObject& json, bool save);
    void readNetworks();
    bool writeNetwork(const CustomNetworkInfoS& network);
    // Only by chain id (260) or by type (265); -1 when none.
    int findDetails(TSCustomNetworksRoles role, const QVariant& value) const;
    static bool isCustomized(const CustomNetworkInfoS& network);

public slots:
    void onCurrenciesInserted(const QModelIndex& parent, int first, int last);
    void onCurrenciesToBeRemoved(const QModelIndex& parent, int first, int last);
    void onCurrenciesDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                 const QList<int>& roles = QList<int>());

signals:
    void networkAdded(TSInfo::WalletTypeE type);
    void networkRemoved(TSInfo::WalletTypeE type);
    void networkInfoChecked(TSInfo::ErrorCodeE err, QString rpcAddr, QString explorerAddr, QString apiKey,
                            qlonglong chainId);

private:
    QString settingsKey(const CustomNetworkInfoS& network) const;
    QString storedValue(const CustomNetworkInfoS& network) const;
    void removeStoredNetwork(const CustomNetworkInfoS& network);
    TSInfo::ErrorCodeE setBuiltInEndpoints(const CustomNetworkInfoS& network);
    QVariant currencyData(int row, int role) const;

    // The currency entries of user networks and the tokens stored for them
    // belong to the currency model's custom currencies.
    TSInfo::ErrorCodeE addNetworkCurrency(TSInfo::WalletTypeE type, const CustomNetworkInfoS& network,
                                          const QDateTime& lastUsed);
    TSInfo::ErrorCodeE removeNetworkCurrency(TSInfo::WalletTypeE type);
    void readNetworkTokens();

    TSLib* m_lib;
    TSSettings* m_settings;
    TSCurrencies* m_currencies;
    QList<CustomNetworkInfoS> m_rows;
    mutable QRecursiveMutex m_mutex;
    QList<QMetaObject::Connection> m_currencyConnections;
};
