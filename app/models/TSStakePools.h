#pragma once
// The stake pools of one staking currency, one row per pool as the node
// service reports them. The currency model merges each pool list it receives
// and finds a pool's id from its hash; the stake-pool screens read the rows
// through the filtering and sorting proxies.
//
// Rows are never removed: a pool missing from a later list keeps its row. A
// recursive mutex guards the rows; the row notifications go out while it is
// held and views re-enter it on the same thread.

#include <QDateTime>
#include <QList>
#include <QRecursiveMutex>
#include <QVariant>

#include "app/core/TSInfo.h"
#include "app/core/TSItemModel.h"
#include "app/models/RequestCount.h"

class TSStakePools : public TSItemModel {
    Q_OBJECT
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged FINAL)
    Q_PROPERTY(bool errorFetching READ errorFetching NOTIFY errorFetchingChanged FINAL)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY isEmptyChanged FINAL)

public:
    // Why QML may not create the model itself; the interface shows this text.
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

    bool refreshing() const { return m_refreshing.active(); }
    bool errorFetching() const { return m_errorFetching.value(); }
    bool isEmpty() const { return m_isEmpty.value(); }

    // Merges a pool list: a known id is updated in place, a new one appended.
    void AddDetails(const QList<TSInfo::stakePoolInfoS>& pools);
    // The first row whose id (260) or hash (261) equals `value`'s text; -1
    // otherwise and for any other role.
    int findDetails(TSStakePoolsRoles role, const QVariant& value) const;
    // Copies the fields of `fresh` that differ into `stored` and answers their
    // roles; the id and hash stay. Only a Cardano main-network model updates
    // known pools.
    QList<int> updateStakePoolData(const TSInfo::stakePoolInfoS& fresh, TSInfo::stakePoolInfoS& stored) const;
    // A refresh started (true) or ended (false); the count never goes below 0.
    void updateRefreshing(bool refreshing);
    void setError(bool error);
    // Re-evaluates isEmpty and notifies a change.
    void updatePropertyChanges();

signals:
    void refreshingChanged();
    void errorFetchingChanged();
    void isEmptyChanged();

private:
    // The local start time of a Cardano epoch on this model's network.
    QDateTime epochStart(quint32 epoch) const;

    TSInfo::WalletTypeE m_walletType;
    QList<TSInfo::stakePoolInfoS> m_rows;
    mutable QRecursiveMutex m_mutex;
    RequestCount m_refreshing;
    ChangeFlag m_errorFetching{false};
    ChangeFlag m_isEmpty{true};
};
