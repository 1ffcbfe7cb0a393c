#pragma once
// Parameter objects of the two families that spend coins chosen from unspent
// outputs: the Bitcoin family (Bitcoin, Litecoin, Dash, ...) and Cardano.
//
// Like every parameter object these are plain holders for the send screens:
// they validate nothing, and each setter only compares, stores and notifies.
// Everything an object holds is also kept together in its Values, which is
// what a transaction build takes when it starts, so that the build never
// reads the object itself from its worker thread.

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstdint>

#include "app/core/TSAmount.h"
#include "app/core/TSInfo.h"
#include "shared/bigint/uint256_t.h"

class TPBitcoin : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString destination READ destination WRITE setDestination NOTIFY destinationChanged FINAL)
    Q_PROPERTY(QString changeAddress READ changeAddress WRITE setChangeAddress NOTIFY changeAddressChanged FINAL)
    Q_PROPERTY(TSAmount amount READ amount WRITE setAmount NOTIFY amountChanged FINAL)
    Q_PROPERTY(TSAmount fee READ fee WRITE setFee NOTIFY feeChanged FINAL)

public:
    // One coin the transaction spends.
    struct unspentOutputS {
        QString txId;           // the transaction that created the output
        quint32 outputIndex = 0;
        uint256_t amount;       // smallest units
        QString address;
        quint8 addressType = 0; // TSInfo::AddressTypeE of the address

        bool operator==(const unspentOutputS&) const = default;
    };

    struct Values {
        QString destination;
        QString changeAddress;
        TSAmount amount{0ULL};
        TSAmount fee{0ULL};
        // Empty: the library chooses and fetches the coins itself.
        QList<unspentOutputS> unspentOutputs;
    };

    explicit TPBitcoin(QObject* parent = nullptr);

    const Values& values() const { return m_; }

    QString destination() const { return m_.destination; }
    QString changeAddress() const { return m_.changeAddress; }
    TSAmount amount() const { return m_.amount; }
    TSAmount fee() const { return m_.fee; }
    void setDestination(const QString& value);
    void setChangeAddress(const QString& value);
    void setAmount(const TSAmount& value);
    void setFee(const TSAmount& value);

    // Back end only, without a signal: the coins of a speed-up, or those a
    // signed transaction spends.
    const QList<unspentOutputS>& unspentOutputs() const { return m_.unspentOutputs; }
    void setUnspentOutputs(const QList<unspentOutputS>& outputs) { m_.unspentOutputs = outputs; }

    Q_INVOKABLE void reset();

signals:
    void destinationChanged();
    void changeAddressChanged();
    void amountChanged();
    void feeChanged();

private:
    Values m_;
};

class TPCardano : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString destination READ destination WRITE setDestination NOTIFY destinationChanged FINAL)
    Q_PROPERTY(QString changeAddress READ changeAddress WRITE setChangeAddress NOTIFY changeAddressChanged FINAL)
    Q_PROPERTY(TSAmount amount READ amount WRITE setAmount NOTIFY amountChanged FINAL)
    Q_PROPERTY(TSAmount fee READ fee WRITE setFee NOTIFY feeChanged FINAL)
    Q_PROPERTY(quint64 ttl READ ttl WRITE setTtl NOTIFY ttlChanged FINAL)
    Q_PROPERTY(TSInfo::DelegationTaskE delegation READ delegation WRITE setDelegation NOTIFY delegationChanged FINAL)
    Q_PROPERTY(TSAmount withdrawAmount READ withdrawAmount WRITE setWithdrawAmount NOTIFY withdrawAmountChanged FINAL)
    Q_PROPERTY(QString poolHash READ poolHash WRITE setPoolHash NOTIFY poolHashChanged FINAL)
    Q_PROPERTY(QString currencyAddress READ currencyAddress WRITE setCurrencyAddress NOTIFY currencyAddressChanged FINAL)
    Q_PROPERTY(TSAmount multiplier READ multiplier WRITE setMultiplier NOTIFY multiplierChanged FINAL)
    Q_PROPERTY(QString currencyTicker READ currencyTicker WRITE setCurrencyTicker NOTIFY currencyTickerChanged FINAL)
    Q_PROPERTY(QString delegatedRep READ delegatedRep WRITE setDelegatedRep NOTIFY delegatedRepChanged FINAL)

public:
    struct Values {
        QString destination;
        QString changeAddress;
        TSAmount amount{0ULL};
        TSAmount fee{0ULL};
        quint64 ttl = UINT64_MAX; // all ones: the library's default time to live
        TSInfo::DelegationTaskE delegation = TSInfo::DT_None;
        TSAmount withdrawAmount{0ULL};
        QString poolHash;         // hexadecimal, 28 bytes at most
        QString currencyAddress;  // the token id
        TSAmount multiplier;      // no value until a token is chosen
        QString currencyTicker;
        QString delegatedRep = QStringLiteral("FF"); // hexadecimal: kind byte, then the hash
    };

    explicit TPCardano(QObject* parent = nullptr);

    const Values& values() const { return m_; }

    QString destination() const { return m_.destination; }
    QString changeAddress() const { return m_.changeAddress; }
    TSAmount amount() const { return m_.amount; }
    TSAmount fee() const { return m_.fee; }
    quint64 ttl() const { return m_.ttl; }
    TSInfo::DelegationTaskE delegation() const { return m_.delegation; }
    TSAmount withdrawAmount() const { return m_.withdrawAmount; }
    QString poolHash() const { return m_.poolHash; }
    QString currencyAddress() const { return m_.currencyAddress; }
    TSAmount multiplier() const { return m_.multiplier; }
    QString currencyTicker() const { return m_.currencyTicker; }
    QString delegatedRep() const { return m_.delegatedRep; }
    void setDestination(const QString& value);
    void setChangeAddress(const QString& value);
    void setAmount(const TSAmount& value);
    void setFee(const TSAmount& value);
    void setTtl(const quint64& value);
    void setDelegation(const TSInfo::DelegationTaskE& value);
    void setWithdrawAmount(const TSAmount& value);
    void setPoolHash(const QString& value);
    void setCurrencyAddress(const QString& value);
    void setMultiplier(const TSAmount& value);
    void setCurrencyTicker(const QString& value);
    void setDelegatedRep(const QString& value);

    // Leaves currencyTicker alone.
    Q_INVOKABLE void reset();

signals:
    void destinationChanged();
    void changeAddressChanged();
    void amountChanged();
    void feeChanged();
    void ttlChanged();
    void delegationChanged();
    void withdrawAmountChanged();
    void poolHashChanged();
    void currencyAddressChanged();
    void multiplierChanged();
    void currencyTickerChanged();
    void delegatedRepChanged();

private:
    Values m_;
};
