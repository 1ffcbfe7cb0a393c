/*
 * Holds the inputs of a transaction, one QML singleton per chain family, each a set of notifying
 * properties over one private Values struct. QML writes through the setters, the getters hand back
 * copies, and C++ code takes the whole set at once through values(). The signals carry no
 * argument, so a receiver reads the new value back through the getter, which requires a setter to
 * store before it notifies. Fields keep their contents from one transaction to the next until a
 * setter or reset() changes them. The classes share no state with one another.
 */
#pragma once
// Parameter objects of the account chains without contract calls: Stellar,
// XRP, EOS, BNB Beacon Chain, Polkadot and Kusama, and Crypto.org.
//
// An all-ones number (every bit of its width set) is the library's mark for
// a value it works out itself: a sequence number, a block reference, a
// time-out. After a build the value it used comes back into the property.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <cstdint>

#include "app/core/TSAmount.h"
#include "app/core/TSInfo.h"

// A new field has to be added at each link of the chain: the Q_PROPERTY, the member with its
// default in Values, the getter, the setter declaration, the signal, the TP_SETTER line and the
// line in reset(). A line left out of reset() compiles without complaint, and the old value then
// survives into the next transaction. The other classes here follow the same pattern.
class TPStellar : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString destination READ destination WRITE setDestination NOTIFY destinationChanged FINAL)
    Q_PROPERTY(TSAmount amount READ amount WRITE setAmount NOTIFY amountChanged FINAL)
    Q_PROPERTY(TSAmount fee READ fee WRITE setFee NOTIFY feeChanged FINAL)
    Q_PROPERTY(TSAmount nonce READ nonce WRITE setNonce NOTIFY nonceChanged FINAL)
    Q_PROPERTY(QString memo READ memo WRITE setMemo NOTIFY memoChanged FINAL)
    Q_PROPERTY(quint8 createDestination READ createDestination WRITE setCreateDestination NOTIFY createDestinationChanged FINAL)

public:
    // A plain copyable set without signals or a tie to the QObject, so a copy can be handed to
    // another thread. The initialisers give a new object the same state that reset() produces,
    // which spells the values out a second time; change both together.
    struct Values {
        QString destination;
        TSAmount amount{0ULL};
        TSAmount fee{0ULL};
        TSAmount nonce{UINT64_MAX};
        QString memo;
        quint8 createDestination = 255; // 0 pay, 1 create the account, 255 the library looks
    };

    // The default argument makes the class constructible without arguments, which QML_SINGLETON
    // needs when there is no static create().
    explicit TPStellar(QObject* parent = nullptr);

    // Refers to the live m_, not to a snapshot: a later setNonce() shows through the reference.
    // Copy the result on the object's own thread before a build goes on elsewhere, because a
    // setter running at the same time as a read on another thread is a data race.
    const Values& values() const { return m_; }

    // Returned by value. Copying a QString only shares its buffer, so a read costs a reference
    // count and not the text.
    QString destination() const { return m_.destination; }
    TSAmount amount() const { return m_.amount; }
    TSAmount fee() const { return m_.fee; }
    TSAmount nonce() const { return m_.nonce; }
    QString memo() const { return m_.memo; }
    quint8 createDestination() const { return m_.createDestination; }
    void setDestination(const QString& value);
    void setAmount(const TSAmount& value);
    void setFee(const TSAmount& value);
    void setNonce(const TSAmount& value);
    void setMemo(const QString& value);
    // Takes a reference even for a single byte, because one macro defines the setters with the
    // same const reference signature for each type.
    void setCreateDestination(const quint8& value);

    // Q_INVOKABLE lets QML call it between two transactions. The object itself stays the same, so
    // bindings to it remain intact.
    Q_INVOKABLE void reset();

signals:
    // Each signal is the NOTIFY of the property with the same stem. Without it a QML binding would
    // go on showing the old value.
    void destinationChanged();
    void amountChanged();
    void feeChanged();
    void nonceChanged();
    void memoChanged();
    void createDestinationChanged();

private:
    // The only storage behind the properties. It is private so that a change has to pass through a
    // setter, which is what announces it.
    Values m_;
};

// Follows the pattern of TPStellar, with a text tag in place of the memo and no choice about
// creating the destination account.
class TPRipple : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString destination READ destination WRITE setDestination NOTIFY destinationChanged FINAL)
    Q_PROPERTY(TSAmount amount READ amount WRITE setAmount NOTIFY amountChanged FINAL)
    Q_PROPERTY(TSAmount fee READ fee WRITE setFee NOTIFY feeChanged FINAL)
    Q_PROPERTY(TSAmount nonce READ nonce WRITE setNonce NOTIFY nonceChanged FINAL)
    Q_PROPERTY(QString destinationTag READ destinationTag WRITE setDestinationTag NOTIFY destinationTagChanged FINAL)

public:
    struct Values {
        QString destination;
        TSAmount amount{0ULL};
        TSAmount fee{0ULL};
        TSAmount nonce{UINT64_MAX};
        // Being text, it can tell an empty field from the tag 0, which is a valid tag on the XRP
        // Ledger. Nothing in this class checks that the text is a number or that it fits 32 bits.
        QString destinationTag; // decimal, as the user typed it
    };

    explicit TPRipple(QObject* parent = nullptr);

    const Values& values() const { return m_; }

    QString destination() const { return m_.destination; }
    TSAmount amount() const { return m_.amount; }
    TSAmount fee() const { return m_.fee; }
    TSAmount nonce() const { return m_.nonce; }
    QString destinationTag() const { return m_.destinationTag; }
    void setDestination(const QString& value);
    void setAmount(const TSAmount& value);
    void setFee(const TSAmount& value);
    void setNonce(const TSAmount& value);
    void setDestinationTag(const QString& value);

    // Leaves destinationTag empty and not "0", so a tag meant for one recipient does not reach the
    // next.
    Q_INVOKABLE void reset();

signals:
    void destinationChanged();
    void amountChanged();
    void feeChanged();
    void nonceChanged();
    void destinationTagChanged();

private:
    Values m_;
};

// No field names the operation, so Values alone cannot show whether a key or a stake was set for
// this transaction or left from an earlier one. Call reset() between unrelated transactions.
class TPEos : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString destination READ destination WRITE setDestination NOTIFY destinationChanged FINAL)
    Q_PROPERTY(TSAmount amount READ amount WRITE setAmount NOTIFY amountChanged FINAL)
    Q_PROPERTY(QString destinationOwner READ destinationOwner WRITE setDestinationOwner NOTIFY destinationOwnerChanged FINAL)
    Q_PROPERTY(QString destinationActive READ destinationActive WRITE setDestinationActive NOTIFY destinationActiveChanged FINAL)
    Q_PROPERTY(qint64 netStake READ netStake WRITE setNetStake NOTIFY netStakeChanged FINAL)
    Q_PROPERTY(qint64 cpuStake READ cpuStake WRITE setCpuStake NOTIFY cpuStakeChanged FINAL)
    Q_PROPERTY(qint64 ramBytesValue READ ramBytesValue WRITE setRamBytesValue NOTIFY ramBytesValueChanged FINAL)
    Q_PROPERTY(qint64 ramValue READ ramValue WRITE setRamValue NOTIFY ramValueChanged FINAL)
    Q_PROPERTY(TSAmount expiration READ expiration WRITE setExpiration NOTIFY expirationChanged FINAL)
    Q_PROPERTY(quint32 refBlockNum READ refBlockNum WRITE setRefBlockNum NOTIFY refBlockNumChanged FINAL)
    Q_PROPERTY(TSAmount refBlockPrefix READ refBlockPrefix WRITE setRefBlockPrefix NOTIFY refBlockPrefixChanged FINAL)
    Q_PROPERTY(QString memo READ memo WRITE setMemo NOTIFY memoChanged FINAL)

public:
    struct Values {
        QString destination;
        TSAmount amount{0ULL};
        QString destinationOwner;  // a new account's owner key
        QString destinationActive; // and its active key
        // Signed fields rest at 0 and have no all-ones mark, which would read as -1 in this type.
        // The same goes for cpuStake, ramBytesValue and ramValue.
        qint64 netStake = 0;
        qint64 cpuStake = 0;
        qint64 ramBytesValue = 0;
        qint64 ramValue = 0;
        // This mark is independent of the next two. refBlockNum and refBlockPrefix describe one
        // and the same block on EOS, so they should be given as a pair or both left at their
        // marks.
        TSAmount expiration{UINT64_MAX};
        // EOS transactions store 16 bits of the block number, at most 65535, so 4294967295 cannot
        // be a real reference.
        quint32 refBlockNum = UINT32_MAX;
        TSAmount refBlockPrefix{UINT64_MAX};
        QString memo;
    };

    explicit TPEos(QObject* parent = nullptr);

    const Values& values() const { return m_; }

    QString destination() const { return m_.destination; }
    TSAmount amount() const { return m_.amount; }
    QString destinationOwner() const { return m_.destinationOwner; }
    QString destinationActive() const { return m_.destinationActive; }
    qint64 netStake() const { return m_.netStake; }
    qint64 cpuStake() const { return m_.cpuStake; }
    qint64 ramBytesValue() const { return m_.ramBytesValue; }
    qint64 ramValue() const { return m_.ramValue; }
    TSAmount expiration() const { return m_.expiration; }
    quint32 refBlockNum() const { return m_.refBlockNum; }
    TSAmount refBlockPrefix() const { return m_.refBlockPrefix; }
    QString memo() const { return m_.memo; }
    void setDestination(const QString& value);
    void setAmount(const TSAmount& value);
    void setDestinationOwner(const QString& value);
    void setDestinationActive(const QString& value);
    void setNetStake(const qint64& value);
    void setCpuStake(const qint64& value);
    void setRamBytesValue(const qint64& value);
    void setRamValue(const qint64& value);
    void setExpiration(const TSAmount& value);
    // UINT64_MAX passed here narrows to 4294967295, which is still this field's mark.
    void setRefBlockNum(const quint32& value);
    void setRefBlockPrefix(const TSAmount& value);
    void setMemo(const QString& value);

    // Also clears both keys and the four stake and RAM fields, so a plain transfer after an
    // account creation starts without them.
    Q_INVOKABLE void reset();

signals:
    void destinationChanged();
    void amountChanged();
    void destinationOwnerChanged();
    void destinationActiveChanged();
    void netStakeChanged();
    void cpuStakeChanged();
    void ramBytesValueChanged();
    void ramValueChanged();
    void expirationChanged();
    void refBlockNumChanged();
    void refBlockPrefixChanged();
    void memoChanged();

private:
    Values m_;
};

// On this Cosmos-derived chain the signature covers the account number, the sequence number and
// the chain id. A value left from another account or network therefore makes the signature
// invalid, and reset() puts accountNumber, nonce and networkId back together.
class TPBnb : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString destination READ destination WRITE setDestination NOTIFY destinationChanged FINAL)
    Q_PROPERTY(TSAmount amount READ amount WRITE setAmount NOTIFY amountChanged FINAL)
    Q_PROPERTY(TSAmount accountNumber READ accountNumber WRITE setAccountNumber NOTIFY accountNumberChanged FINAL)
    Q_PROPERTY(TSAmount nonce READ nonce WRITE setNonce NOTIFY nonceChanged FINAL)
    Q_PROPERTY(QString memo READ memo WRITE setMemo NOTIFY memoChanged FINAL)
    Q_PROPERTY(QString currencyAddress READ currencyAddress WRITE setCurrencyAddress NOTIFY currencyAddressChanged FINAL)
    Q_PROPERTY(QString networkId READ networkId WRITE setNetworkId NOTIFY networkIdChanged FINAL)
    Q_PROPERTY(TSInfo::BnbCallE callFunction READ callFunction WRITE setCallFunction NOTIFY callFunctionChanged FINAL)
    Q_PROPERTY(quint64 sourceNum READ sourceNum WRITE setSourceNum NOTIFY sourceNumChanged FINAL)

public:
    struct Values {
        QString destination;
        TSAmount amount{0ULL};
        // 0 is a possible account number, so it could not double as the mark.
        TSAmount accountNumber{UINT64_MAX};
        TSAmount nonce{UINT64_MAX};
        QString memo;
        QString currencyAddress; // the token's symbol
        // Text has no all-ones form, so emptiness takes over the role of the mark here.
        QString networkId;       // empty: the library asks the chain
        TSInfo::BnbCallE callFunction = TSInfo::BNBC_Transfer;
        // Rests at 0, so a 0 set on purpose looks the same as an untouched field.
        quint64 sourceNum = 0;
    };

    explicit TPBnb(QObject* parent = nullptr);

    const Values& values() const { return m_; }

    QString destination() const { return m_.destination; }
    TSAmount amount() const { return m_.amount; }
    TSAmount accountNumber() const { return m_.accountNumber; }
    TSAmount nonce() const { return m_.nonce; }
    QString memo() const { return m_.memo; }
    QString currencyAddress() const { return m_.currencyAddress; }
    QString networkId() const { return m_.networkId; }
    TSInfo::BnbCallE callFunction() const { return m_.callFunction; }
    quint64 sourceNum() const { return m_.sourceNum; }
    void setDestination(const QString& value);
    void setAmount(const TSAmount& value);
    void setAccountNumber(const TSAmount& value);
    void setNonce(const TSAmount& value);
    void setMemo(const QString& value);
    void setCurrencyAddress(const QString& value);
    void setNetworkId(const QString& value);
    // Stores the choice alone. The other fields are not adjusted to it, so a caller that switches
    // the call has to set or clear them itself.
    void setCallFunction(const TSInfo::BnbCallE& value);
    void setSourceNum(const quint64& value);

    Q_INVOKABLE void reset();

signals:
    void destinationChanged();
    void amountChanged();
    void accountNumberChanged();
    void nonceChanged();
    void memoChanged();
    void currencyAddressChanged();
    void networkIdChanged();
    void callFunctionChanged();
    void sourceNumChanged();

private:
    Values m_;
};

// Serves two networks but has no field that tells which one is meant; that choice is made outside
// this object.
class TPPolkadot : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString destination READ destination WRITE setDestination NOTIFY destinationChanged FINAL)
    Q_PROPERTY(TSAmount amount READ amount WRITE setAmount NOTIFY amountChanged FINAL)
    Q_PROPERTY(TSAmount tip READ tip WRITE setTip NOTIFY tipChanged FINAL)
    Q_PROPERTY(TSAmount nonce READ nonce WRITE setNonce NOTIFY nonceChanged FINAL)
    Q_PROPERTY(quint32 era READ era WRITE setEra NOTIFY eraChanged FINAL)
    Q_PROPERTY(TSInfo::DotFunctionE type READ type WRITE setType NOTIFY typeChanged FINAL)

public:
    struct Values {
        QString destination;
        TSAmount amount{0ULL};
        // An extra for the block author on top of the network fee, which has no field of its own
        // here. 0 is a complete value, not a mark.
        TSAmount tip{0ULL};
        // Nonces start at 0 on Polkadot, so 0 is the valid number of an account's first
        // transaction.
        TSAmount nonce{UINT64_MAX};
        // 128 is 2 to the power of 7, and mortal eras have power-of-two lengths. With six-second
        // blocks it gives 128 * 6 = 768 seconds, just under 13 minutes, for the transaction to be
        // included.
        quint32 era = 128; // blocks of a mortal era
        TSInfo::DotFunctionE type = TSInfo::DF_BalanceSendKeepAlive;
    };

    explicit TPPolkadot(QObject* parent = nullptr);

    const Values& values() const { return m_; }

    QString destination() const { return m_.destination; }
    TSAmount amount() const { return m_.amount; }
    TSAmount tip() const { return m_.tip; }
    TSAmount nonce() const { return m_.nonce; }
    quint32 era() const { return m_.era; }
    TSInfo::DotFunctionE type() const { return m_.type; }
    void setDestination(const QString& value);
    void setAmount(const TSAmount& value);
    void setTip(const TSAmount& value);
    void setNonce(const TSAmount& value);
    // A number such as 100 is stored as given, without rounding to a power of two.
    void setEra(const quint32& value);
    void setType(const TSInfo::DotFunctionE& value);

    // The era returns to 128, so a longer validity chosen for one transaction does not carry over.
    Q_INVOKABLE void reset();

signals:
    void destinationChanged();
    void amountChanged();
    void tipChanged();
    void nonceChanged();
    void eraChanged();
    void typeChanged();

private:
    Values m_;
};

// The fee is held as two factors, a gas price and a gas limit, where TPStellar has a single fee. A
// screen that shows the cost has to follow the signals of both.
class TPCryptoOrg : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString destination READ destination WRITE setDestination NOTIFY destinationChanged FINAL)
    Q_PROPERTY(TSAmount amount READ amount WRITE setAmount NOTIFY amountChanged FINAL)
    Q_PROPERTY(TSAmount gasPrice READ gasPrice WRITE setGasPrice NOTIFY gasPriceChanged FINAL)
    Q_PROPERTY(TSAmount gasLimit READ gasLimit WRITE setGasLimit NOTIFY gasLimitChanged FINAL)
    Q_PROPERTY(QString memo READ memo WRITE setMemo NOTIFY memoChanged FINAL)
    Q_PROPERTY(QString currencyAddress READ currencyAddress WRITE setCurrencyAddress NOTIFY currencyAddressChanged FINAL)
    Q_PROPERTY(TSAmount nonce READ nonce WRITE setNonce NOTIFY nonceChanged FINAL)
    Q_PROPERTY(TSAmount timeOutBlock READ timeOutBlock WRITE setTimeOutBlock NOTIFY timeOutBlockChanged FINAL)
    Q_PROPERTY(TSAmount multiplier READ multiplier WRITE setMultiplier NOTIFY multiplierChanged FINAL)
    Q_PROPERTY(QString currencyTicker READ currencyTicker WRITE setCurrencyTicker NOTIFY currencyTickerChanged FINAL)

public:
    struct Values {
        QString destination;
        TSAmount amount{0ULL};
        TSAmount gasPrice{0ULL};
        // A usable default from the start, unlike gasPrice, which begins at 0. reset() repeats the
        // number 500000, so a new default belongs in both places.
        TSAmount gasLimit{500000ULL};
        QString memo;
        QString currencyAddress; // the denomination
        TSAmount nonce{UINT64_MAX};
        // Separate from the mark in nonce: giving a nonce leaves the time-out for the library to
        // work out.
        TSAmount timeOutBlock{UINT64_MAX};
        TSAmount multiplier{UINT64_MAX};
        QString currencyTicker;
    };

    explicit TPCryptoOrg(QObject* parent = nullptr);

    // Covers all the properties above in one call. The reference is valid only as long as the
    // object lives, so a build that may outlast it needs a copy.
    const Values& values() const { return m_; }

    QString destination() const { return m_.destination; }
    TSAmount amount() const { return m_.amount; }
    TSAmount gasPrice() const { return m_.gasPrice; }
    TSAmount gasLimit() const { return m_.gasLimit; }
    QString memo() const { return m_.memo; }
    QString currencyAddress() const { return m_.currencyAddress; }
    TSAmount nonce() const { return m_.nonce; }
    TSAmount timeOutBlock() const { return m_.timeOutBlock; }
    TSAmount multiplier() const { return m_.multiplier; }
    QString currencyTicker() const { return m_.currencyTicker; }
    void setDestination(const QString& value);
    void setAmount(const TSAmount& value);
    void setGasPrice(const TSAmount& value);
    void setGasLimit(const TSAmount& value);
    void setMemo(const QString& value);
    // Does not touch currencyTicker or multiplier. Choosing another token takes a call for each of
    // the three, and between those calls a listener sees a mix of the old and the new token.
    void setCurrencyAddress(const QString& value);
    void setNonce(const TSAmount& value);
    void setTimeOutBlock(const TSAmount& value);
    void setMultiplier(const TSAmount& value);
    void setCurrencyTicker(const QString& value);

    Q_INVOKABLE void reset();

signals:
    void destinationChanged();
    void amountChanged();
    void gasPriceChanged();
    void gasLimitChanged();
    void memoChanged();
    void currencyAddressChanged();
    void nonceChanged();
    void timeOutBlockChanged();
    void multiplierChanged();
    void currencyTickerChanged();

private:
    // No lock guards m_, so the getters, the setters and reset() belong on the thread the object
    // lives in.
    Values m_;
};
