#pragma once
// Parameter objects of the chains whose transactions may call contracts or
// programs: every EVM chain, Tron, and Solana with Velas native. Besides the
// send screens, the WalletConnect request handlers fill them for the
// requests of decentralised applications.
//
// Contract selectors above 2^31 (ETHC_Transfer, ETHC_TransferOut) are
// negative in the 32-bit enumeration: QML compares them by name.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <cstdint>
#include <vector>

#include "app/core/TSAmount.h"
#include "app/core/TSInfo.h"
#include "devicelib/api/TLRecords.h"

class TPEthereum : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString destination READ destination WRITE setDestination NOTIFY destinationChanged FINAL)
    Q_PROPERTY(TSAmount amount READ amount WRITE setAmount NOTIFY amountChanged FINAL)
    Q_PROPERTY(TSAmount gasPrice READ gasPrice WRITE setGasPrice NOTIFY gasPriceChanged FINAL)
    Q_PROPERTY(TSAmount gasLimit READ gasLimit WRITE setGasLimit NOTIFY gasLimitChanged FINAL)
    Q_PROPERTY(TSAmount maxPriorityFee READ maxPriorityFee WRITE setMaxPriorityFee NOTIFY maxPriorityFeeChanged FINAL)
    Q_PROPERTY(TSAmount nonce READ nonce WRITE setNonce NOTIFY nonceChanged FINAL)
    Q_PROPERTY(QByteArray* customData READ customData WRITE setCustomData NOTIFY customDataChanged FINAL)
    Q_PROPERTY(qint64 chainId READ chainId WRITE setChainId NOTIFY chainIdChanged FINAL)
    Q_PROPERTY(TSAmount multiplier READ multiplier WRITE setMultiplier NOTIFY multiplierChanged FINAL)
    Q_PROPERTY(QString currencyTicker READ currencyTicker WRITE setCurrencyTicker NOTIFY currencyTickerChanged FINAL)
    Q_PROPERTY(TSInfo::EthCallE callFunction READ callFunction WRITE setCallFunction NOTIFY callFunctionChanged FINAL)
    Q_PROPERTY(QString currencyAddress READ currencyAddress WRITE setCurrencyAddress NOTIFY currencyAddressChanged FINAL)
    Q_PROPERTY(TSInfo::CustomizableCurrencyTypeE currencyType READ currencyType WRITE setCurrencyType NOTIFY currencyTypeChanged FINAL)

public:
    struct Values {
        QString destination;
        TSAmount amount{0ULL};
        TSAmount gasPrice{0ULL};
        TSAmount gasLimit{0ULL};
        // The priority fee per gas of an EIP-1559 transaction, whose max fee
        // per gas is gasPrice; all ones for a legacy transaction.
        TSAmount maxPriorityFee{UINT64_MAX};
        TSAmount nonce{UINT64_MAX};
        QByteArray customData;   // raw call data of ETHC_Unknown
        qint64 chainId = 2147483647; // the library's mark for the network's own chain id
        TSAmount multiplier{1ULL};
        QString currencyTicker;
        TSInfo::EthCallE callFunction = TSInfo::ETHC_None;
        QString currencyAddress; // the token or NFT contract
        TSInfo::CustomizableCurrencyTypeE currencyType = TSInfo::CCT_None;
        // While set, the transaction model fills the currency's details before
        // a build; a decentralised application's request brings its own.
        bool autoParameters = true;
    };

    explicit TPEthereum(QObject* parent = nullptr);

    const Values& values() const { return m_; }

    QString destination() const { return m_.destination; }
    TSAmount amount() const { return m_.amount; }
    TSAmount gasPrice() const { return m_.gasPrice; }
    TSAmount gasLimit() const { return m_.gasLimit; }
    TSAmount maxPriorityFee() const { return m_.maxPriorityFee; }
    // Whether it is an EIP-1559 transaction: a priority fee is set.
    Q_INVOKABLE bool feeMarket() const { return m_.maxPriorityFee.value() != uint256_t(UINT64_MAX); }
    // A priority fee of the whole max fee, which the build holds to the max
    // fee: an EIP-1559 transaction at one price per gas, paying what a legacy
    // one at that price pays. It stands for a site that asked for an EIP-1559
    // transaction and set no fees; a site's own priority fee of this size
    // comes with a max fee at least as large, never with none.
    static constexpr uint64_t kWholeMaxFee = UINT64_MAX - 1;
    Q_INVOKABLE bool ownFeeMarket() const
    {
        return m_.maxPriorityFee.value() == uint256_t(kWholeMaxFee) && m_.gasPrice.value() == uint256_t(0u);
    }
    TSAmount nonce() const { return m_.nonce; }
    // The object's own bytes, for QML; the back end reads values().customData.
    QByteArray* customData() { return &m_.customData; }
    qint64 chainId() const { return m_.chainId; }
    TSAmount multiplier() const { return m_.multiplier; }
    QString currencyTicker() const { return m_.currencyTicker; }
    TSInfo::EthCallE callFunction() const { return m_.callFunction; }
    QString currencyAddress() const { return m_.currencyAddress; }
    TSInfo::CustomizableCurrencyTypeE currencyType() const { return m_.currencyType; }
    void setDestination(const QString& value);
    void setAmount(const TSAmount& value);
    void setGasPrice(const TSAmount& value);
    void setGasLimit(const TSAmount& value);
    void setMaxPriorityFee(const TSAmount& value);
    void setNonce(const TSAmount& value);
    void setCustomData(const QByteArray& value);
    // Copies the bytes `value` points to; none for a null pointer.
    void setCustomData(QByteArray* value);
    void setChainId(const qint64& value);
    void setMultiplier(const TSAmount& value);
    void setCurrencyTicker(const QString& value);
    void setCallFunction(const TSInfo::EthCallE& value);
    void setCurrencyAddress(const QString& value);
    void setCurrencyType(const TSInfo::CustomizableCurrencyTypeE& value);

    bool autoParameters() const { return m_.autoParameters; }
    void setAutoParameters(bool value) { m_.autoParameters = value; }

    Q_INVOKABLE void reset();

signals:
    void destinationChanged();
    void amountChanged();
    void gasPriceChanged();
    void gasLimitChanged();
    void maxPriorityFeeChanged();
    void nonceChanged();
    void customDataChanged();
    void chainIdChanged();
    void multiplierChanged();
    void currencyTickerChanged();
    void callFunctionChanged();
    void currencyAddressChanged();
    void currencyTypeChanged();

private:
    Values m_;
};

class TPTron : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString destination READ destination WRITE setDestination NOTIFY destinationChanged FINAL)
    Q_PROPERTY(TSAmount amount READ amount WRITE setAmount NOTIFY amountChanged FINAL)
    Q_PROPERTY(TSAmount timeStamp READ timeStamp WRITE setTimeStamp NOTIFY timeStampChanged FINAL)
    Q_PROPERTY(TSAmount expiration READ expiration WRITE setExpiration NOTIFY expirationChanged FINAL)
    Q_PROPERTY(quint32 refBlockBytes READ refBlockBytes WRITE setRefBlockBytes NOTIFY refBlockBytesChanged FINAL)
    Q_PROPERTY(TSAmount refBlockHash READ refBlockHash WRITE setRefBlockHash NOTIFY refBlockHashChanged FINAL)
    Q_PROPERTY(QByteArray* customData READ customData WRITE setCustomData NOTIFY customDataChanged FINAL)
    Q_PROPERTY(TSAmount multiplier READ multiplier WRITE setMultiplier NOTIFY multiplierChanged FINAL)
    Q_PROPERTY(QString currencyTicker READ currencyTicker WRITE setCurrencyTicker NOTIFY currencyTickerChanged FINAL)
    Q_PROPERTY(TSInfo::EthCallE callFunction READ callFunction WRITE setCallFunction NOTIFY callFunctionChanged FINAL)
    Q_PROPERTY(QString currencyAddress READ currencyAddress WRITE setCurrencyAddress NOTIFY currencyAddressChanged FINAL)
    Q_PROPERTY(TSInfo::CustomizableCurrencyTypeE currencyType READ currencyType WRITE setCurrencyType NOTIFY currencyTypeChanged FINAL)

public:
    struct Values {
        QString destination;
        TSAmount amount{0ULL};
        TSAmount timeStamp{UINT64_MAX};
        TSAmount expiration{UINT64_MAX};
        quint32 refBlockBytes = UINT32_MAX;
        TSAmount refBlockHash{UINT64_MAX};
        QByteArray customData;
        TSAmount multiplier{1ULL};
        QString currencyTicker;
        TSInfo::EthCallE callFunction = TSInfo::ETHC_None;
        QString currencyAddress;
        TSInfo::CustomizableCurrencyTypeE currencyType = TSInfo::CCT_None;
        bool autoParameters = true;
        qint64 feeLimit = -1; // of a contract call, in sun; -1: the library's default
    };

    explicit TPTron(QObject* parent = nullptr);

    const Values& values() const { return m_; }

    QString destination() const { return m_.destination; }
    TSAmount amount() const { return m_.amount; }
    TSAmount timeStamp() const { return m_.timeStamp; }
    TSAmount expiration() const { return m_.expiration; }
    quint32 refBlockBytes() const { return m_.refBlockBytes; }
    TSAmount refBlockHash() const { return m_.refBlockHash; }
    QByteArray* customData() { return &m_.customData; }
    TSAmount multiplier() const { return m_.multiplier; }
    QString currencyTicker() const { return m_.currencyTicker; }
    TSInfo::EthCallE callFunction() const { return m_.callFunction; }
    QString currencyAddress() const { return m_.currencyAddress; }
    TSInfo::CustomizableCurrencyTypeE currencyType() const { return m_.currencyType; }
    void setDestination(const QString& value);
    void setAmount(const TSAmount& value);
    void setTimeStamp(const TSAmount& value);
    void setExpiration(const TSAmount& value);
    void setRefBlockBytes(const quint32& value);
    void setRefBlockHash(const TSAmount& value);
    void setCustomData(const QByteArray& value);
    void setCustomData(QByteArray* value);
    void setMultiplier(const TSAmount& value);
    void setCurrencyTicker(const QString& value);
    void setCallFunction(const TSInfo::EthCallE& value);
    void setCurrencyAddress(const QString& value);
    void setCurrencyType(const TSInfo::CustomizableCurrencyTypeE& value);

    bool autoParameters() const { return m_.autoParameters; }
    void setAutoParameters(bool value) { m_.autoParameters = value; }
    qint64 feeLimit() const { return m_.feeLimit; }
    void setFeeLimit(qint64 value) { m_.feeLimit = value; }

    Q_INVOKABLE void reset();

signals:
    void destinationChanged();
    void amountChanged();
    void timeStampChanged();
    void expirationChanged();
    void refBlockBytesChanged();
    void refBlockHashChanged();
    void customDataChanged();
    void multiplierChanged();
    void currencyTickerChanged();
    void callFunctionChanged();
    void currencyAddressChanged();
    void currencyTypeChanged();

private:
    Values m_;
};

class TPSolana : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString destination READ destination WRITE setDestination NOTIFY destinationChanged FINAL)
    Q_PROPERTY(TSAmount amount READ amount WRITE setAmount NOTIFY amountChanged FINAL)
    Q_PROPERTY(TSInfo::SolFunctionE type READ type WRITE setType NOTIFY typeChanged FINAL)
    Q_PROPERTY(QString refBlockHash READ refBlockHash WRITE setRefBlockHash NOTIFY refBlockHashChanged FINAL)
    Q_PROPERTY(bool createAccount READ createAccount WRITE setCreateAccount NOTIFY createAccountChanged FINAL)
    Q_PROPERTY(QString currencyAddress READ currencyAddress WRITE setCurrencyAddress NOTIFY currencyAddressChanged FINAL)
    Q_PROPERTY(TSAmount multiplier READ multiplier WRITE setMultiplier NOTIFY multiplierChanged FINAL)
    Q_PROPERTY(QString currencyTicker READ currencyTicker WRITE setCurrencyTicker NOTIFY currencyTickerChanged FINAL)
    // A site's transaction (custom instructions): the fee the chain charges
    // for it, in lamports, and whether it is one transfer of the wallet's,
    // whose recipient and amount are destination and amount.
    Q_PROPERTY(TSAmount fee READ fee WRITE setFee NOTIFY feeChanged FINAL)
    Q_PROPERTY(bool siteTransfer READ siteTransfer WRITE setSiteTransfer NOTIFY siteTransferChanged FINAL)
    // What such a transaction does, where it is shown: each transfer in the
    // site's order, a map of its "recipient" (Base58) and "amount" (base
    // units; the amount above is their sum), and the text of the memo it
    // carries (empty: none).
    Q_PROPERTY(QVariantList siteTransfers READ siteTransfers WRITE setSiteTransfers NOTIFY siteTransfersChanged FINAL)
    Q_PROPERTY(QString siteMemo READ siteMemo WRITE setSiteMemo NOTIFY siteMemoChanged FINAL)

public:
    // The lists of a decentralised application's transaction, in the forms
    // the library's request points to.
    using InstructionList = std::vector<SolanaInstruction>;
    using ByteLists = std::vector<std::vector<uint8_t>>;

    struct Values {
        QString destination;
        TSAmount amount{0ULL};
        TSInfo::SolFunctionE type = TSInfo::SF_Transfer;
        QString refBlockHash;    // Base58 (or 64 hexadecimal digits); empty: the library fetches one
        bool createAccount = false;
        QString currencyAddress; // the token's mint, Base58
        TSAmount multiplier;     // no value until a token is chosen
        QString currencyTicker;
        InstructionList instructionList;
        ByteLists signatureEntries;
        ByteLists messageAccountKeys;
        std::array<uint8_t, 3> headerBytes{1, 0, 1}; // read only with messageAccountKeys
        std::vector<uint8_t> additionalData;
        TSAmount fee{0ULL};
        bool siteTransfer = false;
        QVariantList siteTransfers;
        QString siteMemo;
    };

    explicit TPSolana(QObject* parent = nullptr);

    const Values& values() const { return m_; }

    QString destination() const { return m_.destination; }
    TSAmount amount() const { return m_.amount; }
    TSInfo::SolFunctionE type() const { return m_.type; }
    QString refBlockHash() const { return m_.refBlockHash; }
    bool createAccount() const { return m_.createAccount; }
    QString currencyAddress() const { return m_.currencyAddress; }
    TSAmount multiplier() const { return m_.multiplier; }
    QString currencyTicker() const { return m_.currencyTicker; }
    TSAmount fee() const { return m_.fee; }
    bool siteTransfer() const { return m_.siteTransfer; }
    QVariantList siteTransfers() const { return m_.siteTransfers; }
    QString siteMemo() const { return m_.siteMemo; }
    void setDestination(const QString& value);
    void setAmount(const TSAmount& value);
    void setType(const TSInfo::SolFunctionE& value);
    void setRefBlockHash(const QString& value);
    void setCreateAccount(const bool& value);
    void setCurrencyAddress(const QString& value);
    void setMultiplier(const TSAmount& value);
    void setCurrencyTicker(const QString& value);
    void setFee(const TSAmount& value);
    void setSiteTransfer(const bool& value);
    void setSiteTransfers(const QVariantList& value);
    void setSiteMemo(const QString& value);

    // Back end only. The type follows the list: SF_Transfer for none,
    // SF_CustomInstructions otherwise.
    const InstructionList& instructionList() const { return m_.instructionList; }
    void setInstructionList(const InstructionList& instructions);
    const ByteLists& signatureEntries() const { return m_.signatureEntries; }
    void setSignatureEntries(const ByteLists& value) { m_.signatureEntries = value; }
    const ByteLists& messageAccountKeys() const { return m_.messageAccountKeys; }
    void setMessageAccountKeys(const ByteLists& value) { m_.messageAccountKeys = value; }
    const std::array<uint8_t, 3>& headerBytes() const { return m_.headerBytes; }
    void setHeaderBytes(const std::array<uint8_t, 3>& value) { m_.headerBytes = value; }
    const std::vector<uint8_t>& additionalData() const { return m_.additionalData; }
    void setAdditionalData(const std::vector<uint8_t>& value) { m_.additionalData = value; }

    // Leaves currencyTicker alone.
    Q_INVOKABLE void reset();

signals:
    void destinationChanged();
    void amountChanged();
    void typeChanged();
    void refBlockHashChanged();
    void createAccountChanged();
    void currencyAddressChanged();
    void multiplierChanged();
    void currencyTickerChanged();
    void feeChanged();
    void siteTransferChanged();
    void siteTransfersChanged();
    void siteMemoChanged();

private:
    Values m_;
};
