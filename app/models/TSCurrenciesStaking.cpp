// The currency model's staking data: the stake pools and delegated
// representatives of each staking currency, asked for when its row is
// prepared and filled into its models as they arrive.

#include "app/models/TSCurrencies.h"
#include "app/models/TSDelegatedReps.h"
#include "app/models/TSStakePools.h"

void TSCurrencies::onStakePoolInfoFilled(TSInfo::ErrorCodeE err, TSInfo::WalletTypeE walletType,
                                         QList<TSInfo::stakePoolInfoS> pools)
{
    // An answer to an earlier refresh's request fills the row of the same
    // type now, if there is one.
    TSCurrencyDetails* d = rowOfType(walletType);
    if (err == TSInfo::EC_NO_ERROR && d != nullptr && d->stakePoolData() != nullptr)
        d->stakePoolData()->AddDetails(pools);
    if (--stakeRequestCount_ == 0)
        emit refreshingStakePoolsChanged();
    emit stakePoolsFilled(err, walletType);
}

void TSCurrencies::onDrepInfoFilled(TSInfo::ErrorCodeE err, TSInfo::WalletTypeE walletType,
                                    QList<TSInfo::dRepInfoS> reps)
{
    TSCurrencyDetails* d = rowOfType(walletType);
    if (err == TSInfo::EC_NO_ERROR && d != nullptr && d->delegatedRepData() != nullptr)
        d->delegatedRepData()->AddDetails(reps);
    if (--stakeRequestCount_ == 0)
        emit refreshingStakePoolsChanged();
}

QString TSCurrencies::poolIdFromHash(TSInfo::WalletTypeE walletType, const QString& hash) const
{
    if (hash.isEmpty())
        return QString();
    const TSCurrencyDetails* d = rowOfType(walletType);
    if (d == nullptr || d->stakePoolData() == nullptr)
        return QString();
    const TSStakePools* pools = d->stakePoolData();
    const int row = pools->findDetails(TSStakePools::HashRole, hash);
    if (row < 0)
        return QString();
    return pools->data(pools->index(row, 0), TSStakePools::IdRole).toString();
}
