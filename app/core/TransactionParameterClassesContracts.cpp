/*
 * Defines the setters and reset() of the Ethereum, Tron and Solana parameter objects, which can
 * carry call data or custom instructions besides a plain transfer. Properties pass through the
 * generated setters and notify, while back-end fields such as autoParameters and the Solana
 * signature entries are written straight to m_ and stay silent. setInstructionList() links two
 * fields: it stores the list and derives the Solana type from it.
 */
#include "app/core/TransactionParameterClassesContracts.h"

#include "app/core/TransactionParameterSetter.h"

namespace {

const TSAmount kZero(0ULL);
const TSAmount kOne(1ULL);
const TSAmount kAllOnes(UINT64_MAX);

} // namespace

TPEthereum::TPEthereum(QObject* parent) : QObject(parent) {}

TP_SETTER(TPEthereum, QString, destination, Destination)
TP_SETTER(TPEthereum, TSAmount, amount, Amount)
TP_SETTER(TPEthereum, TSAmount, gasPrice, GasPrice)
TP_SETTER(TPEthereum, TSAmount, gasLimit, GasLimit)
TP_SETTER(TPEthereum, TSAmount, maxPriorityFee, MaxPriorityFee)
TP_SETTER(TPEthereum, TSAmount, nonce, Nonce)
TP_SETTER(TPEthereum, QByteArray, customData, CustomData)
TP_SETTER(TPEthereum, qint64, chainId, ChainId)
TP_SETTER(TPEthereum, TSAmount, multiplier, Multiplier)
TP_SETTER(TPEthereum, QString, currencyTicker, CurrencyTicker)
TP_SETTER(TPEthereum, TSInfo::EthCallE, callFunction, CallFunction)
TP_SETTER(TPEthereum, QString, currencyAddress, CurrencyAddress)
TP_SETTER(TPEthereum, TSInfo::CustomizableCurrencyTypeE, currencyType, CurrencyType)

void TPEthereum::setCustomData(QByteArray* value)
{
    // The conditional yields a QByteArray by value, so this calls the generated overload with the
    // const reference and not itself. Null gives an empty array. The pointer is not kept, and the
    // caller still owns the array.
    setCustomData(value != nullptr ? *value : QByteArray());
}

void TPEthereum::reset()
{
    setDestination(QString());
    setAmount(kZero);
    setGasPrice(kZero);
    setGasLimit(kZero);
    // 0 is a legitimate priority fee, so this field rests at all ones, while gasPrice and gasLimit
    // above rest at 0.
    setMaxPriorityFee(kAllOnes);
    setNonce(kAllOnes);
    setCustomData(QByteArray());
    // The property is a qint64, yet its reset value is this 31-bit number, so a test for the reset
    // state must compare with it and not with all ones.
    setChainId(2147483647);
    setMultiplier(kOne);
    setCurrencyTicker(QString());
    setCallFunction(TSInfo::ETHC_None);
    setCurrencyAddress(QString());
    // Assigned before the last setter, so a slot on currencyTypeChanged already finds it true.
    m_.autoParameters = true;
    setCurrencyType(TSInfo::CCT_None);
}

TPTron::TPTron(QObject* parent) : QObject(parent) {}

TP_SETTER(TPTron, QString, destination, Destination)
TP_SETTER(TPTron, TSAmount, amount, Amount)
TP_SETTER(TPTron, TSAmount, timeStamp, TimeStamp)
TP_SETTER(TPTron, TSAmount, expiration, Expiration)
TP_SETTER(TPTron, quint32, refBlockBytes, RefBlockBytes)
TP_SETTER(TPTron, TSAmount, refBlockHash, RefBlockHash)
TP_SETTER(TPTron, QByteArray, customData, CustomData)
TP_SETTER(TPTron, TSAmount, multiplier, Multiplier)
TP_SETTER(TPTron, QString, currencyTicker, CurrencyTicker)
TP_SETTER(TPTron, TSInfo::EthCallE, callFunction, CallFunction)
TP_SETTER(TPTron, QString, currencyAddress, CurrencyAddress)
TP_SETTER(TPTron, TSInfo::CustomizableCurrencyTypeE, currencyType, CurrencyType)

void TPTron::setCustomData(QByteArray* value)
{
    // Null clears the data, as in TPEthereum.
    setCustomData(value != nullptr ? *value : QByteArray());
}

void TPTron::reset()
{
    setDestination(QString());
    setAmount(kZero);
    setTimeStamp(kAllOnes);
    setExpiration(kAllOnes);
    // A Tron block reference uses two bytes, at most 65535, so this value cannot be a real one.
    setRefBlockBytes(UINT32_MAX);
    setRefBlockHash(kAllOnes);
    setCustomData(QByteArray());
    setMultiplier(kOne);
    setCurrencyTicker(QString());
    setCallFunction(TSInfo::ETHC_None);
    setCurrencyAddress(QString());
    m_.autoParameters = true;
    // Silent like autoParameters; both are in place before setCurrencyType() can notify.
    m_.feeLimit = -1;
    setCurrencyType(TSInfo::CCT_None);
}

TPSolana::TPSolana(QObject* parent) : QObject(parent) {}

TP_SETTER(TPSolana, QString, destination, Destination)
TP_SETTER(TPSolana, TSAmount, amount, Amount)
TP_SETTER(TPSolana, TSInfo::SolFunctionE, type, Type)
TP_SETTER(TPSolana, QString, refBlockHash, RefBlockHash)
TP_SETTER(TPSolana, bool, createAccount, CreateAccount)
TP_SETTER(TPSolana, QString, currencyAddress, CurrencyAddress)
TP_SETTER(TPSolana, TSAmount, multiplier, Multiplier)
TP_SETTER(TPSolana, QString, currencyTicker, CurrencyTicker)
TP_SETTER(TPSolana, TSAmount, fee, Fee)
TP_SETTER(TPSolana, bool, siteTransfer, SiteTransfer)
TP_SETTER(TPSolana, QVariantList, siteTransfers, SiteTransfers)
TP_SETTER(TPSolana, QString, siteMemo, SiteMemo)

void TPSolana::setInstructionList(const InstructionList& instructions)
{
    // Stored before setType(), so a slot on typeChanged already finds the new list. Two
    // instructions give SF_CustomInstructions and none gives SF_Transfer, whatever type was set
    // before. No signal is sent for the list itself: replacing one non-empty list with another
    // leaves the type as it is and goes unnoticed in QML.
    m_.instructionList = instructions;
    setType(m_.instructionList.empty() ? TSInfo::SF_Transfer : TSInfo::SF_CustomInstructions);
}

// The type is back at SF_Transfer before the instructions go, so emptying
// them changes it no more.
void TPSolana::reset()
{
    setDestination(QString());
    setAmount(kZero);
    setMultiplier(kOne);
    setType(TSInfo::SF_Transfer);
    setRefBlockHash(QString());
    setCreateAccount(false);
    setCurrencyAddress(QString());
    setFee(kZero);
    setSiteTransfer(false);
    setSiteTransfers({});
    setSiteMemo(QString());
    setInstructionList({});
    // From here on these are plain assignments without a signal, made after the last property has
    // settled.
    m_.signatureEntries.clear();
    m_.messageAccountKeys.clear();
    m_.headerBytes = {1, 0, 1};
    m_.additionalData.clear();
}
