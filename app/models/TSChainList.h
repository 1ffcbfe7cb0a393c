#pragma once
// The public EVM chains the node service knows, one row per chain in the
// service's order. The custom-network screen fills its form from a chain and
// offers the chain's RPC endpoints best first: for the chain being edited,
// every endpoint is asked for its block number (JSON-RPC eth_blockNumber)
// now and every 10 seconds, its response time measured, and the endpoints
// ranked so that the first is the most usable: up to date first, then the
// quickest.
//
// Lives on the GUI thread: the chain list arrives queued from the gateway,
// the timer's ticks queued, the probe answers from each probe's Downloader
// on this thread. A recursive mutex guards the rows and the running probes;
// the row notifications go out while it is held and views re-enter it.

#include <QList>
#include <QNetworkReply>
#include <QRecursiveMutex>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <vector>

#include "app/core/TSInfo.h"
#include "app/core/TSItemModel.h"
#include "app/models/RequestCount.h"

class Downloader;
class TSLib;

class TSChainList : public TSItemModel {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QML_UNCREATABLE("Provided by C++ backend")
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged FINAL)

public:
    enum TSChainListRoles {
        NameRole = Qt::UserRole + 1,  // 257
        ShortNameRole,
        ChainIdRole,
        ChainIdStringRole,
        DecimalsRole,
        TestnetRole,
        StatusRole,
        RpcRole,
        ExplorerRole,  // 265
    };
    Q_ENUM(TSChainListRoles)

    // How often the chosen chain's endpoints are asked again.
    static constexpr int kRpcRefreshMs = 10000;

    explicit TSChainList(TSLib* lib, QObject* parent = nullptr);
    // Stops probing; running probes are cancelled unheard.
    ~TSChainList() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // Role 0 (the form with the index alone) gives an invalid value.
    Q_INVOKABLE QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QList<int> numRoles() const override;
    QList<int> boolRoles() const override;

    bool refreshing() const { return m_refreshing.active(); }

    // Asks the node service for the chain list again.
    Q_INVOKABLE void refreshChainList();
    // Chooses the chain whose endpoints are probed (-1 keeps the one chosen
    // before) and switches probing on, probing at once, or off.
    Q_INVOKABLE void autoRefreshRpcInfo(qlonglong chainId, bool enable);

    // Ranks a chain's endpoints: each is up to date (fewer than 5 blocks
    // behind the highest), behind, or unresponsive (never answered and not
    // up to date); up to date first, then behind, then unresponsive, the
    // quickest first within each, never-measured before measured.
    static void sortRpcInfo(std::vector<TSInfo::evmRpcInfoS>& endpoints);

    // What an endpoint's answer to a probe says at `nowMs`: the chain and
    // the send time its id echoes, and the block number it gives (0 when
    // none). chainId -1 for an answer that is no probe's.
    struct probeAnswerS {
        qlonglong chainId = -1;
        qint64 latency = -1;
        quint64 height = 0;
    };
    static probeAnswerS readProbeAnswer(const QByteArray& answer, qint64 nowMs);

    // Milliseconds since 1970-01-01 UTC, for the probes' ids and response
    // times; the system clock unless a test sets another.
    void setClock(std::function<qint64()> nowMs) { m_nowMs = std::move(nowMs); }
    // The 10-second refresher, for tests to check and to speed up.
    QTimer& rpcRefresher() { return m_rpcRefresher; }
    // How long a probe may go without a byte before it ends as a failure
    // (Downloader::kIdleLimit unless a test sets another).
    void setProbeIdleLimit(std::chrono::milliseconds limit) { m_probeIdleLimit = limit; }

public slots:
    void onEvmChainListFetched(TSInfo::ErrorCodeE err, QList<TSInfo::evmChainInfoS> chainInfo);
    void onRpcRefresherTimeout();
    void onRpcRequestDone(QNetworkReply::NetworkError error, QString address);

signals:
    void refreshingChanged();

private:
    // One probe not yet answered: the endpoint it asks.
    struct probeS {
        Downloader* downloader = nullptr;
        qlonglong chainId = -1;
        QString url;
    };

    void fetchRpcInfo(const qlonglong& chainId, const QString& rpcUrl);
    void updateRefreshing(bool refreshing);

    TSLib* m_lib;  // not owned
    QList<TSInfo::evmChainInfoS> m_rows;
    QList<probeS> m_pendingProbes;  // their Downloaders are our children
    mutable QRecursiveMutex m_mutex;
    RequestCount m_refreshing;
    QTimer m_rpcRefresher;
    qlonglong m_autoRefreshChainId = -1;
    std::function<qint64()> m_nowMs;
    std::chrono::milliseconds m_probeIdleLimit;
    QMetaObject::Connection m_listConnection;
    QMetaObject::Connection m_timerConnection;
};
