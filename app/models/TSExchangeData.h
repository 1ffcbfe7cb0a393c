#pragma once
// The exchange and buy offers of one currency. The currency model's exchange
// flow merges the offers it receives, drops pairs no longer offered and buy
// offers priced in a fiat currency no longer selected, and reports progress
// and failure here; QML reads whether buying and exchanging are offered and
// lists the offers.
//
// The rows are guarded by a plain mutex, held while the row notifications
// and property signals go out. Views read rows from inside those
// notifications on the same thread, so data() tries the mutex once and reads
// whether or not it got it: it never waits.

#include <QList>
#include <QMutex>
#include <QString>
#include <QVariant>

#include "app/core/TSAmount.h"
#include "app/core/TSInfo.h"
#include "app/core/TSItemModel.h"
#include "app/models/RequestCount.h"

class TSExchangeData : public TSItemModel {
    Q_OBJECT
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged FINAL)
    Q_PROPERTY(bool errorFetching READ errorFetching NOTIFY errorFetchingChanged FINAL)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY isEmptyChanged FINAL)
    Q_PROPERTY(bool canBuy READ canBuy NOTIFY canBuyChanged FINAL)
    Q_PROPERTY(bool canExchange READ canExchange NOTIFY canExchangeChanged FINAL)

public:
    // Why QML may not create the model itself.
    static constexpr const char* kUncreatableReason = "Created from currency";

    // One offer: an exchange of this currency into another (ED_Sell) or a
    // purchase of it with a fiat currency (ED_Buy, `to` a fiat wallet type).
    struct exchangeDetailsS {
        TSInfo::walletTypeWithAddressS to;
        QString toName;      // the other currency's name, or the fiat's ISO 4217 code
        TSAmount value;      // what the offer gives; for a buy row in valueFiatType
        TSAmount minAmount;  // smallest amount accepted on the from side
        TSAmount maxAmount;  // largest amount accepted on the from side
        QString exchangeId;
        QString exchangeName;
        TSInfo::ExchangeOfferTypeE offerType = TSInfo::EOT_Invalid;
        TSInfo::ExchangeDirectionE direction = TSInfo::ED_Buy;
        TSInfo::ExchangeSigTypeE exchangeSigType = TSInfo::EST_unknown;
        TSInfo::FiatTypeE valueFiatType = TSInfo::FT_unknown;  // buy rows only
    };

    enum TSExchangeDataRoles {
        ToTypeRole = Qt::UserRole + 1,  // 257
        ToNameRole,
        ValueRole,
        MinAmountRole,
        MaxAmountRole,
        ExchangeIdRole,
        ExchangeNameRole,
        OfferTypeRole,
        DirectionRole,
        ExchangeSigTypeRole,
        FiatTypeRole,  // 267
    };
    Q_ENUM(TSExchangeDataRoles)

    // `currency` names the currency for the reader of the code; nothing reads it.
    TSExchangeData(const QString& currency, QObject* parent);
    ~TSExchangeData() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // Role 0 (the form with the index alone) gives an invalid value.
    Q_INVOKABLE QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QList<int> numRoles() const override;

    bool refreshing() const { return m_refreshing.active(); }
    bool errorFetching() const { return m_errorFetching.value(); }
    bool isEmpty() const { return m_isEmpty.value(); }
    bool canBuy() const { return m_canBuy.value(); }
    bool canExchange() const { return m_canExchange.value(); }

    // A request for offers started (true) or its answer was handled (false).
    void updateRefreshing(bool refreshing);
    // Merges offers: a known offer is updated in place, a new one appended.
    void AddDetails(const QList<exchangeDetailsS>& details);
    void setError(bool error);
    // Drops every offer towards `target`.
    void RemoveDetails(const TSInfo::walletTypeWithAddressS& target);
    // Drops the buy offers priced in another fiat currency than `fiat`.
    void RemoveObsoleteFiats(TSInfo::FiatTypeE fiat);
    // The first row towards `to`, and when `exchangeId` is not empty with
    // that id and offer type; -1 when none. Takes no lock.
    int findDetails(const TSInfo::walletTypeWithAddressS& to, const QString& exchangeId,
                    TSInfo::ExchangeOfferTypeE offerType) const;
    // Recomputes canBuy, canExchange and isEmpty from the rows and notifies
    // the ones that changed. Takes no lock: the mutating operations call it
    // while holding the rows' mutex.
    void updatePropertyChanges();

signals:
    void refreshingChanged();
    void errorFetchingChanged();
    void isEmptyChanged();
    void canBuyChanged();
    void canExchangeChanged();

private:
    QList<exchangeDetailsS> m_rows;
    mutable QMutex m_mutex;
    RequestCount m_refreshing;
    ChangeFlag m_errorFetching{false};
    ChangeFlag m_canBuy{false};
    ChangeFlag m_canExchange{false};
    ChangeFlag m_isEmpty{true};
};
