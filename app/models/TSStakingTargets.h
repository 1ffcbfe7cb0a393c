#pragma once
// What the two lists a Cardano stake can be delegated to share, the stake
// pools (TSStakePools) and the delegated representatives (TSDelegatedReps):
// the state QML shows beside the list, and the merge of each list the node
// service answers into rows that are never removed. Each list keeps its own
// rows, roles and lookups.
//
// A recursive mutex guards the rows; the row notifications go out while it
// is held and views re-enter it on the same thread.

#include <QList>
#include <QMutexLocker>
#include <QRecursiveMutex>

#include "app/core/TSInfo.h"
#include "app/core/TSItemModel.h"
#include "app/models/RequestCount.h"
#include "app/models/RowMerge.h"

class TSStakingTargets : public TSItemModel {
    Q_OBJECT
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged FINAL)
    Q_PROPERTY(bool errorFetching READ errorFetching NOTIFY errorFetchingChanged FINAL)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY isEmptyChanged FINAL)

public:
    ~TSStakingTargets() override;

    bool refreshing() const { return m_refreshing.active(); }
    bool errorFetching() const { return m_errorFetching.value(); }
    bool isEmpty() const { return m_isEmpty.value(); }

    // A refresh started (true) or ended (false).
    void updateRefreshing(bool refreshing);
    void setError(bool error);
    // Re-evaluates isEmpty and notifies a change.
    void updatePropertyChanges();

signals:
    void refreshingChanged();
    void errorFetchingChanged();
    void isEmptyChanged();

protected:
    // How a refresh's end counts: each end lowers the count (the DReps'
    // list), or an end without its start leaves the count at 0 (the stake
    // pools' list), since below 0 `refreshing` would read true with no
    // refresh running and the next end would be lost.
    enum class RefreshEnds { Counted, StopAtZero };

    TSStakingTargets(TSInfo::WalletTypeE walletType, RefreshEnds ends, QObject* parent);

    // Merges a fresh list into `rows`: a record whose id `find` answers a
    // row for is updated in place by `update`, the others are appended in
    // their order. Only the rows held before the merge are matched, so a
    // list naming one new id twice adds two rows.
    template <typename Row, typename Find, typename Update>
    void mergeRows(QList<Row>& rows, const QList<Row>& incoming, Find find, Update update)
    {
        QMutexLocker locker(&m_mutex);
        const QList<Row> added = updateKnownRows(*this, rows, incoming, find, update);
        if (!added.isEmpty()) {
            const int count = static_cast<int>(rows.size());
            beginInsertRows(QModelIndex(), count, count + static_cast<int>(added.size()) - 1);
            rows.append(added);
            endInsertRows();
        }
        updatePropertyChanges();
    }

    // The network the list is of; only the main network's rows are updated
    // by a later list.
    const TSInfo::WalletTypeE m_walletType;
    mutable QRecursiveMutex m_mutex;

private:
    const RefreshEnds m_refreshEnds;
    RequestCount m_refreshing;
    ChangeFlag m_errorFetching{false};
    ChangeFlag m_isEmpty{true};
};
