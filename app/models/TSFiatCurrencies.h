#pragma once
// The 18 fiat currencies in which the program shows values, the user's
// choice among them, and the prices of the crypto currencies. The prices of
// every enabled currency of the currency model are asked in the chosen fiat
// currency (and in US dollars) when currencies appear, when the choice
// changes, after a failed answer once the network is back, and on a timer;
// crypto amounts convert to fiat amounts and fiat amounts to text.
//
// The model, its slots and its timer live on the GUI thread; the gateway's
// answers arrive queued. The price table and the request list each have a
// recursive mutex so that conversions may also be read from other threads.

#include <QAtomicInt>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QRecursiveMutex>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <utility>

#include "app/core/TSAmount.h"
#include "app/core/TSInfo.h"
#include "app/core/TSItemModel.h"
#include "app/models/RequestCount.h"

class TSCurrencies;
class TSLib;
class TSSettings;

class TSFiatCurrencies : public TSItemModel {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QML_UNCREATABLE("Provided by C++ backend")
    Q_PROPERTY(bool refreshingFiats READ refreshingFiats NOTIFY refreshingFiatsChanged FINAL)

public:
    enum TSFiatCurrenciesRoles {
        TypeRole = Qt::UserRole + 1,  // 257
        NameRole,                     // 258
        ShortNameRole,                // 259
        SymbolRole,                   // 260
        MultiplierRole,               // 261
        LastUsedRole,                 // 262
    };
    Q_ENUM(TSFiatCurrenciesRoles)

    // Which of a currency's three prices.
    enum FiatValueType { FVT_Current = 0, FVT_Min24h = 1, FVT_Max24h = 2 };

    struct fiatInfoS {
        TSInfo::FiatTypeE type = TSInfo::FT_unknown;
        QString name;        // sourceName translated
        QString sourceName;  // English, kept for a later change of language
        QString shortName;   // ISO 4217 code
        QString symbol;
        quint64 multiplier = 1000000;  // fiat amounts count millionths
        QDateTime lastUsed;
    };

    // A price is asked again for the same currency and fiat only after this
    // long through the tracking path.
    static constexpr qint64 kRequestSpacingSeconds = 6;

    // The gateway, the settings store and the currency model are not owned.
    TSFiatCurrencies(TSLib* lib, TSSettings* settings, TSCurrencies* currencies, QObject* parent = nullptr);
    ~TSFiatCurrencies() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    Q_INVOKABLE QVariant data(const QModelIndex& index, int role) const override;
    Q_INVOKABLE QVariant data(const QModelIndex& index) const { return data(index, Qt::DisplayRole); }
    Q_INVOKABLE QVariant data(int idx, const QString& role) const { return dataFromRow(idx, role); }
    QList<int> numRoles() const override;
    QList<int> boolRoles() const override;
    QList<int> dateTimeRoles() const override;

    Q_INVOKABLE int lastUsedIndex() const;
    Q_INVOKABLE void selectFiat(TSInfo::FiatTypeE fiat, bool force = false);
    // `amount` of `type`'s smallest units in millionths of the chosen fiat
    // currency; unset when the price or the currency is not known.
    Q_INVOKABLE TSAmount fiatValue(TSInfo::WalletTypeE type, TSAmount amount) const;
    Q_INVOKABLE QVariant variantFiatValue(TSInfo::WalletTypeE type, TSAmount amount) const;
    Q_INVOKABLE TSInfo::FiatTypeE fiatCurrency() const;
    Q_INVOKABLE QString valueWithSymbol(TSInfo::FiatTypeE type, double value) const;
    Q_INVOKABLE QString valueWithSymbol(double value) const { return valueWithSymbol(fiatCurrency(), value); }
    // Millionths of the chosen fiat currency as text, cut (not rounded) to
    // `numDecimals` decimals; "N/A" for an amount that is not settled.
    Q_INVOKABLE QString valueNAWithSymbolFromAmount(TSAmount amount, int numDecimals) const;

    // One price of one whole coin in millionths of `fiat`; unset when not
    // known.
    TSAmount cryptoFiatValue(TSInfo::WalletTypeE type, TSInfo::FiatTypeE fiat, FiatValueType kind) const;
    int findFiat(const QString& code) const;
    int findFiat(TSInfo::FiatTypeE fiat) const;
    // Tracks `added` (asking their prices unless asked within the spacing)
    // and stops tracking `removed`.
    void updateFiatValues(const QList<TSInfo::walletTypeWithAddressS>& added,
                          const QList<TSInfo::walletTypeWithAddressS>& removed);

    bool refreshingFiats() const { return pending_.active(); }

    // The time the spacing of requests is measured with; the wall clock when
    // empty. For tests.
    void setClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }

public slots:
    // Names every row in the catalogue installed now: the composition root
    // calls it once the language in use has changed.
    void retranslate();

signals:
    void fiatChanged(TSInfo::FiatTypeE fiat);
    void refreshingFiatsChanged();

private slots:
    void onExchangeFiatValueFilled(
        TSInfo::ErrorCodeE err,
        QList<std::pair<std::pair<TSInfo::WalletTypeE, TSInfo::FiatTypeE>, TSInfo::CurrencyValuesS>> values);
    void onCurrenciesInserted(const QModelIndex& parent, int first, int last);
    void onCurrenciesAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void onCurrenciesRemoved(const QModelIndex& parent, int first, int last);
    void onCurrenciesDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                 const QList<int>& roles);
    void onCurrenciesDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
    {
        onCurrenciesDataChanged(topLeft, bottomRight, {});
    }
    void onNetworkStatus(TSInfo::NetworkStatusE status);
    void onSettingChanged(const QString& key, const QVariant& value);
    void fiatAutoUpdate();

private:
    // A wallet type and a fiat currency in one number.
    using PriceKey = quint64;
    static PriceKey key(TSInfo::WalletTypeE type, TSInfo::FiatTypeE fiat)
    {
        return (quint64(quint32(type)) << 32) | quint32(fiat);
    }

    void addFiatCurrency(const char* name, TSInfo::FiatTypeE type);
    QList<TSInfo::FiatTypeE> requestedFiats() const;
    QDateTime now() const;
    // Chooses `fiat` and asks the prices of every currency row again.
    void changeSelection(TSInfo::FiatTypeE fiat);
    void trackAllCurrencies();
    // A change is waiting to be shown and no answer will bring it: shown now.
    void announceIfSettled();
    void raisePending();

    TSLib* lib_;
    TSSettings* settings_;
    TSCurrencies* currencies_;
    QList<fiatInfoS> rows_;
    TSInfo::FiatTypeE selected_ = TSInfo::FT_USDollar;
    // The currency model has announced rows of a device: from then on its
    // rows are tracked.
    bool tracking_ = false;
    mutable QRecursiveMutex requestLock_;
    QList<TSInfo::walletTypeWithAddressS> requestList_;
    QList<TSInfo::WalletTypeE> removedTypes_;
    mutable QRecursiveMutex priceLock_;
    QHash<PriceKey, TSInfo::CurrencyValuesS> prices_;
    QHash<PriceKey, QDateTime> requestTimes_;
    RequestCount pending_;
    // Tracked entries whose prices were asked while a request was on its
    // way: asked once its answer has come.
    QList<TSInfo::walletTypeWithAddressS> deferred_;
    bool failed_ = false;
    // Asked again on another service's good answer since the last good one
    // of the prices.
    bool askedOnNews_ = false;
    QAtomicInt changed_{0};
    QTimer timer_;
    std::function<QDateTime()> clock_;
};
