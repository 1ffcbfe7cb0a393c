/*
 * Defines the setters and reset() of the six account-chain parameter objects. A value enters
 * through a setter, lands in the object's Values m_ and is read back from there. Each reset() here
 * goes through the setters and never straight to m_, so QML bindings follow. It works field by
 * field: a slot connected directly to an early signal still reads old values in the fields not yet
 * reached.
 */
#include "app/core/TransactionParameterClassesAccounts.h"

#include "app/core/TransactionParameterSetter.h"

namespace {

const TSAmount kZero(0ULL);
const TSAmount kOne(1ULL);
// The mark for TSAmount properties only; narrower fields need the all-ones value of their own
// width. The anonymous namespace keeps these names apart from the same three in
// TransactionParameterClassesContracts.cpp.
const TSAmount kAllOnes(UINT64_MAX);

} // namespace

TPStellar::TPStellar(QObject* parent) : QObject(parent) {}

// Each line defines a setter that the header declares. The name is passed twice because the
// preprocessor cannot turn destination into Destination. The type must be the declared one, or the
// definition matches no member.
TP_SETTER(TPStellar, QString, destination, Destination)
TP_SETTER(TPStellar, TSAmount, amount, Amount)
TP_SETTER(TPStellar, TSAmount, fee, Fee)
TP_SETTER(TPStellar, TSAmount, nonce, Nonce)
TP_SETTER(TPStellar, QString, memo, Memo)
TP_SETTER(TPStellar, quint8, createDestination, CreateDestination)

void TPStellar::reset()
{
    setDestination(QString());
    setAmount(kZero);
    setFee(kZero);
    // Restoring the mark matters for the next transaction: if a build left 41 here, 41 would
    // otherwise stand as a number chosen by the caller.
    setNonce(kAllOnes);
    setMemo(QString());
    // All ones for a quint8. 0 is already a real choice, so it cannot serve as the neutral value.
    setCreateDestination(255);
}

TPRipple::TPRipple(QObject* parent) : QObject(parent) {}

TP_SETTER(TPRipple, QString, destination, Destination)
TP_SETTER(TPRipple, TSAmount, amount, Amount)
TP_SETTER(TPRipple, TSAmount, fee, Fee)
TP_SETTER(TPRipple, TSAmount, nonce, Nonce)
TP_SETTER(TPRipple, QString, destinationTag, DestinationTag)

void TPRipple::reset()
{
    setDestination(QString());
    setAmount(kZero);
    setFee(kZero);
    setNonce(kAllOnes);
    setDestinationTag(QString());
}

TPEos::TPEos(QObject* parent) : QObject(parent) {}

TP_SETTER(TPEos, QString, destination, Destination)
TP_SETTER(TPEos, TSAmount, amount, Amount)
TP_SETTER(TPEos, QString, destinationOwner, DestinationOwner)
TP_SETTER(TPEos, QString, destinationActive, DestinationActive)
TP_SETTER(TPEos, qint64, netStake, NetStake)
TP_SETTER(TPEos, qint64, cpuStake, CpuStake)
TP_SETTER(TPEos, qint64, ramBytesValue, RamBytesValue)
TP_SETTER(TPEos, qint64, ramValue, RamValue)
TP_SETTER(TPEos, TSAmount, expiration, Expiration)
TP_SETTER(TPEos, quint32, refBlockNum, RefBlockNum)
TP_SETTER(TPEos, TSAmount, refBlockPrefix, RefBlockPrefix)
TP_SETTER(TPEos, QString, memo, Memo)

void TPEos::reset()
{
    setDestination(QString());
    setAmount(kZero);
    setDestinationOwner(QString());
    setDestinationActive(QString());
    setNetStake(0);
    setCpuStake(0);
    setRamBytesValue(0);
    setRamValue(0);
    setExpiration(kAllOnes);
    setRefBlockNum(UINT32_MAX);
    // 64 bits of ones lie above any 32-bit number, so a block prefix of 4294967295 is not taken
    // for the mark.
    setRefBlockPrefix(kAllOnes);
    setMemo(QString());
}

TPBnb::TPBnb(QObject* parent) : QObject(parent) {}

TP_SETTER(TPBnb, QString, destination, Destination)
TP_SETTER(TPBnb, TSAmount, amount, Amount)
TP_SETTER(TPBnb, TSAmount, accountNumber, AccountNumber)
TP_SETTER(TPBnb, TSAmount, nonce, Nonce)
TP_SETTER(TPBnb, QString, memo, Memo)
TP_SETTER(TPBnb, QString, currencyAddress, CurrencyAddress)
TP_SETTER(TPBnb, QString, networkId, NetworkId)
TP_SETTER(TPBnb, TSInfo::BnbCallE, callFunction, CallFunction)
TP_SETTER(TPBnb, quint64, sourceNum, SourceNum)

void TPBnb::reset()
{
    setDestination(QString());
    setAmount(kZero);
    setAccountNumber(kAllOnes);
    setNonce(kAllOnes);
    setMemo(QString());
    setCurrencyAddress(QString());
    setNetworkId(QString());
    // The enum goes back to the transfer so that an earlier call type does not carry over.
    setCallFunction(TSInfo::BNBC_Transfer);
    setSourceNum(0);
}

TPPolkadot::TPPolkadot(QObject* parent) : QObject(parent) {}

TP_SETTER(TPPolkadot, QString, destination, Destination)
TP_SETTER(TPPolkadot, TSAmount, amount, Amount)
TP_SETTER(TPPolkadot, TSAmount, tip, Tip)
TP_SETTER(TPPolkadot, TSAmount, nonce, Nonce)
TP_SETTER(TPPolkadot, quint32, era, Era)
TP_SETTER(TPPolkadot, TSInfo::DotFunctionE, type, Type)

void TPPolkadot::reset()
{
    setDestination(QString());
    setAmount(kZero);
    setTip(kZero);
    setNonce(kAllOnes);
    // An ordinary default, not a mark. Values holds the same number as its initial value, so
    // change both together.
    setEra(128);
    setType(TSInfo::DF_BalanceSendKeepAlive);
}

TPCryptoOrg::TPCryptoOrg(QObject* parent) : QObject(parent) {}

TP_SETTER(TPCryptoOrg, QString, destination, Destination)
TP_SETTER(TPCryptoOrg, TSAmount, amount, Amount)
TP_SETTER(TPCryptoOrg, TSAmount, gasPrice, GasPrice)
TP_SETTER(TPCryptoOrg, TSAmount, gasLimit, GasLimit)
TP_SETTER(TPCryptoOrg, QString, memo, Memo)
TP_SETTER(TPCryptoOrg, QString, currencyAddress, CurrencyAddress)
TP_SETTER(TPCryptoOrg, TSAmount, nonce, Nonce)
TP_SETTER(TPCryptoOrg, TSAmount, timeOutBlock, TimeOutBlock)
TP_SETTER(TPCryptoOrg, TSAmount, multiplier, Multiplier)
TP_SETTER(TPCryptoOrg, QString, currencyTicker, CurrencyTicker)

void TPCryptoOrg::reset()
{
    setDestination(QString());
    setAmount(kZero);
    setGasPrice(kZero);
    setGasLimit(TSAmount(500000ULL));
    setMemo(QString());
    setCurrencyAddress(QString());
    setNonce(kAllOnes);
    setTimeOutBlock(kAllOnes);
    setMultiplier(kOne);
    setCurrencyTicker(QString());
}
