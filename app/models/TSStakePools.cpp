/*
 * Presents the stake pools of one Cardano network as a flat list whose fields, and two times
 * derived from them, are read by role. Pool lists enter through AddDetails, which hands them to
 * the base class's mergeRows; known pools are found by id through findDetails and refreshed
 * through updateStakePoolData, and the rest are appended. Reads and merges share the base class's
 * recursive mutex, so a lookup made during a merge may lock it again. The wallet type given at
 * construction decides both how epochs turn into dates and whether known pools are refreshed.
 */
#include "app/models/TSStakePools.h"

#include <QMutexLocker>

namespace {

// Epochs last five days; these are the starts of epoch 0 of the main network
// (2017-09-23 21:44:51 UTC) and of the test network (2019-07-24 20:20:16 UTC).
constexpr qint64 kEpochSeconds = 432000;
constexpr qint64 kMainNetworkStart = 1506203091;
constexpr qint64 kTestNetworkStart = 1563999616;

} // namespace

TSStakePools::TSStakePools(TSInfo::WalletTypeE walletType, QObject* parent)
    : TSStakingTargets(walletType, RefreshEnds::StopAtZero, parent)
{
    m_roleNames = {
        {NameRole, "name"},
        {DescriptionRole, "description"},
        {TickerRole, "ticker"},
        {IdRole, "id"},
        {HashRole, "hash"},
        {FixedCostRole, "fixedCost"},
        {MarginRole, "margin"},
        {PledgeRole, "pledge"},
        {RetirementAnnouncedRole, "retirementAnnounced"},
        {RetirementAnnouncedTimeRole, "retirementAnnouncedTime"},
        {RetirementEffectiveRole, "retirementEffective"},
        {RetirementEffectiveTimeRole, "retirementEffectiveTime"},
        {ActiveStakeRole, "activeStake"},
        {SaturationLevelRole, "saturationLevel"},
    };
}

TSStakePools::~TSStakePools() = default;

int TSStakePools::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    QMutexLocker locker(&m_mutex);
    return static_cast<int>(m_rows.size());
}

QDateTime TSStakePools::epochStart(quint32 epoch) const
{
    // Any type other than WT_cardano counts from the test network's start. Epoch 208 of the main
    // network gives 208 * 432000 + 1506203091 = 1596059091, which is 2020-07-29 21:44:51 UTC; the
    // QDateTime expresses it in local time.
    const qint64 start = m_walletType == TSInfo::WT_cardano ? kMainNetworkStart : kTestNetworkStart;
    return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(epoch) * kEpochSeconds + start);
}

QVariant TSStakePools::data(const QModelIndex& index, int role) const
{
    QMutexLocker locker(&m_mutex);
    // The row is checked under the lock because a merge on another thread may append meanwhile,
    // and the reference taken below has to stay valid until the value is copied out.
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.row() >= m_rows.size())
        return {};
    const TSInfo::stakePoolInfoS& pool = m_rows.at(index.row());
    switch (role) {
    case NameRole:
        return pool.name;
    case DescriptionRole:
        return pool.description;
    case TickerRole:
        return pool.ticker;
    case IdRole:
        return pool.id;
    case HashRole:
        return pool.hash;
    case FixedCostRole:
        return QVariant::fromValue<quint64>(pool.fixedCost);
    case MarginRole:
        return QVariant::fromValue<quint64>(pool.margin);
    case PledgeRole:
        return QVariant::fromValue<quint64>(pool.pledge);
    case RetirementAnnouncedRole:
        return QVariant::fromValue<quint32>(pool.retirementAnnounced);
    // Worked out from the epoch number on each read, so no time is stored; epoch 0 reads as the
    // network's start, not as an invalid time.
    case RetirementAnnouncedTimeRole:
        return epochStart(pool.retirementAnnounced);
    case RetirementEffectiveRole:
        return QVariant::fromValue<quint32>(pool.retirementEffective);
    case RetirementEffectiveTimeRole:
        return epochStart(pool.retirementEffective);
    case ActiveStakeRole:
        return QVariant::fromValue<quint64>(pool.activeStake);
    case SaturationLevelRole:
        return QVariant::fromValue<quint64>(pool.saturationLevel);
    default:
        return {};
    }
}

QList<int> TSStakePools::numRoles() const
{
    // The proxies compare these roles as numbers; the two retirement time roles yield QDateTime
    // values and are not among them.
    return {FixedCostRole,           MarginRole,      PledgeRole,         RetirementAnnouncedRole,
            RetirementEffectiveRole, ActiveStakeRole, SaturationLevelRole};
}

void TSStakePools::AddDetails(const QList<TSInfo::stakePoolInfoS>& pools)
{
    // With pools A and B held, a list of B and C refreshes row 1 and appends C as row 2.
    mergeRows(
        m_rows, pools, [this](const TSInfo::stakePoolInfoS& pool) { return findDetails(IdRole, pool.id); },
        [this](const TSInfo::stakePoolInfoS& pool, TSInfo::stakePoolInfoS& row) {
            return updateStakePoolData(pool, row);
        });
}

int TSStakePools::findDetails(TSStakePoolsRoles role, const QVariant& value) const
{
    if (role != IdRole && role != HashRole)
        return -1;
    QMutexLocker locker(&m_mutex);
    const QString text = value.toString();
    // The first match wins, so if two rows share an id, merges refresh only the earlier one.
    for (qsizetype at = 0; at < m_rows.size(); ++at) {
        const TSInfo::stakePoolInfoS& pool = m_rows.at(at);
        if ((role == IdRole ? pool.id : pool.hash) == text)
            return static_cast<int>(at);
    }
    return -1;
}

QList<int> TSStakePools::updateStakePoolData(const TSInfo::stakePoolInfoS& fresh,
                                             TSInfo::stakePoolInfoS& stored) const
{
    QList<int> roles;
    // Only the main network's pools are kept up to date.
    if (m_walletType != TSInfo::WT_cardano)
        return roles;
    // The hash is not compared, so a lookup by hash keeps matching the one first received with the
    // pool.
    takeIfDifferent(fresh.name, stored.name, NameRole, roles);
    takeIfDifferent(fresh.description, stored.description, DescriptionRole, roles);
    takeIfDifferent(fresh.ticker, stored.ticker, TickerRole, roles);
    takeIfDifferent(fresh.fixedCost, stored.fixedCost, FixedCostRole, roles);
    takeIfDifferent(fresh.margin, stored.margin, MarginRole, roles);
    takeIfDifferent(fresh.pledge, stored.pledge, PledgeRole, roles);
    takeIfDifferent(fresh.retirementAnnounced, stored.retirementAnnounced, RetirementAnnouncedRole, roles);
    takeIfDifferent(fresh.retirementEffective, stored.retirementEffective, RetirementEffectiveRole, roles);
    takeIfDifferent(fresh.activeStake, stored.activeStake, ActiveStakeRole, roles);
    takeIfDifferent(fresh.saturationLevel, stored.saturationLevel, SaturationLevelRole, roles);
    return roles;
}
