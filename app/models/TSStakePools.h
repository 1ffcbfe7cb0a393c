#pragma once
// The stake pools of one staking currency, one row per pool as the node
// service reports them. The currency model merges each pool list it receives
// and finds a pool's id from its hash; the stake-pool screens read the rows
// through the filtering and sorting proxies.
//
// Rows are never removed: a pool missing from a later list keeps its row.

#include <QDateTime>
#include <QList>
#include <QVariant>

#include "app/core/TSInfo.h"
#include "app/models/TSStakingTargets.h"

class TSStakePools : public TSStakingTargets {
    Q_OBJECT

public:
    // Why QML may not create the model itself.
    static constexpr const char* kUncreatableReason = "Use the deafult instance";

    enum TSStakePoolsRoles {
        NameRole = Qt::UserRole + 1,  // 257
        DescriptionRole,
        TickerRole,
        IdRole,
        HashRole,
        FixedCostRole,
        MarginRole,
        PledgeRole,
        RetirementAnnouncedRole,
        RetirementAnnouncedTimeRole,
        RetirementEffectiveRole,
        RetirementEffectiveTimeRole,
        ActiveStakeRole,
        SaturationLevelRole,  // 270
    };
    Q_ENUM(TSStakePoolsRoles)

    TSStakePools(TSInfo::WalletTypeE walletType, QObject* parent);
    ~TSStakePools() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    Q_INVOKABLE QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QList<int> numRoles() const override;

    // Merges a pool list: a known id is updated in place, a new one appended.
    void AddDetails(const QList<TSInfo::stakePoolInfoS>& pools);
    // The first row whose id (260) or hash (261) equals `value`'s text; -1
    // otherwise and for any other role.
    int findDetails(TSStakePoolsRoles role, const QVariant& value) const;
    // Copies the fields of `fresh` that differ into `stored` and answers their
    // roles; the id and hash stay. Only a Cardano main-network model updates
    // known pools.
    QList<int> updateStakePoolData(const TSInfo::stakePoolInfoS& fresh, TSInfo::stakePoolInfoS& stored) const;

private:
    // The local start time of a Cardano epoch on this model's network.
    QDateTime epochStart(quint32 epoch) const;

    QList<TSInfo::stakePoolInfoS> m_rows;
};
