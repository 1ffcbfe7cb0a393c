/*
 * Keeps the refreshing, error and empty state shown beside a staking list, and signals each of
 * them only when its value changes.
 */
#include "app/models/TSStakingTargets.h"

#include <QQmlEngine>

TSStakingTargets::TSStakingTargets(TSInfo::WalletTypeE walletType, RefreshEnds ends, QObject* parent)
    : TSItemModel(parent), m_walletType(walletType), m_refreshEnds(ends)
{
    // Without this, the QML engine could take ownership of a parentless list and garbage-collect
    // it.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

TSStakingTargets::~TSStakingTargets() = default;

void TSStakingTargets::updateRefreshing(bool refreshing)
{
    const bool changed = refreshing || m_refreshEnds == RefreshEnds::Counted ? m_refreshing.change(refreshing)
                                                                             : m_refreshing.settle();
    if (changed)
        emit refreshingChanged();
}

void TSStakingTargets::setError(bool error)
{
    if (m_errorFetching.set(error))
        emit errorFetchingChanged();
}

void TSStakingTargets::updatePropertyChanges()
{
    // The rowCount of TSStakePools locks m_mutex again, which works only because the mutex is
    // recursive.
    QMutexLocker locker(&m_mutex);
    if (m_isEmpty.set(rowCount() == 0))
        emit isEmptyChanged();
}
