/*
 * Defines the setters and reset() of the Bitcoin and Cardano parameter objects. Values reach m_
 * through the setters, and reset() sends its values the same way so that QML follows. The
 * exception is Bitcoin's coin list, which has no signal and is cleared in place.
 */
#include "app/core/TransactionParameterClassesCoins.h"

#include "app/core/TransactionParameterSetter.h"

TPBitcoin::TPBitcoin(QObject* parent) : QObject(parent) {}

TP_SETTER(TPBitcoin, QString, destination, Destination)
TP_SETTER(TPBitcoin, QString, changeAddress, ChangeAddress)
TP_SETTER(TPBitcoin, TSAmount, amount, Amount)
TP_SETTER(TPBitcoin, TSAmount, fee, Fee)

void TPBitcoin::reset()
{
    setDestination(QString());
    setChangeAddress(QString());
    setAmount(TSAmount(0ULL));
    setFee(TSAmount(0ULL));
    // Coins left in the list would be handed to the next build as its inputs, since only an empty
    // list leaves the choice to the library.
    m_.unspentOutputs.clear();
}

TPCardano::TPCardano(QObject* parent) : QObject(parent) {}

TP_SETTER(TPCardano, QString, destination, Destination)
TP_SETTER(TPCardano, QString, changeAddress, ChangeAddress)
TP_SETTER(TPCardano, TSAmount, amount, Amount)
TP_SETTER(TPCardano, TSAmount, fee, Fee)
TP_SETTER(TPCardano, quint64, ttl, Ttl)
TP_SETTER(TPCardano, TSInfo::DelegationTaskE, delegation, Delegation)
TP_SETTER(TPCardano, TSAmount, withdrawAmount, WithdrawAmount)
TP_SETTER(TPCardano, QString, poolHash, PoolHash)
TP_SETTER(TPCardano, QString, currencyAddress, CurrencyAddress)
TP_SETTER(TPCardano, TSAmount, multiplier, Multiplier)
TP_SETTER(TPCardano, QString, currencyTicker, CurrencyTicker)
TP_SETTER(TPCardano, QString, delegatedRep, DelegatedRep)

// The multiplier comes back right behind the fee, and the ticker is not
// reset at all: the signals follow in that order.
void TPCardano::reset()
{
    setDestination(QString());
    setChangeAddress(QString());
    setAmount(TSAmount(0ULL));
    setFee(TSAmount(0ULL));
    setMultiplier(TSAmount(1ULL));
    // 0 would be a number like any other here, so the neutral value is all ones.
    setTtl(UINT64_MAX);
    setDelegation(TSInfo::DT_None);
    setWithdrawAmount(TSAmount(0ULL));
    setPoolHash(QString());
    setCurrencyAddress(QString());
    setDelegatedRep(QString());
}
