#include "app/models/TSChainList.h"

#include <QDateTime>
#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutexLocker>
#include <QQmlEngine>
#include <QUrl>
#include <QVariantMap>

#include <algorithm>

#include "app/core/Downloader.h"
#include "app/core/TSLib.h"
#include "shared/bigint/uint256_t.h"

namespace {

// The probe's request. The id carries the chain and the moment it was sent,
// so the answer alone tells which chain it is for and how long it took.
const QString kProbeTemplate =
    QStringLiteral(R"({"method":"eth_blockNumber", "params":[] , "id":"%1_%2", "jsonrpc":"2.0"})");

// An endpoint this many blocks or more behind the highest is behind.
constexpr quint64 kBehindBlocks = 5;

// Only https endpoints are asked: the list comes from the network, an
// address of another kind (a file, another protocol) is not ours to open,
// and a plain http answer could be changed by anyone on the way, steering
// the user to the endpoint that looks best.
bool probeable(const QString& url)
{
    const QUrl parsed = QUrl::fromEncoded(url.toLocal8Bit(), QUrl::TolerantMode);
    return parsed.isValid() && parsed.scheme() == u"https" && !parsed.host().isEmpty();
}

// The chain id and send time from an answer's id "<chain>_<ms>"; false for
// any other id.
bool readProbeId(const QJsonValue& id, qlonglong& chainId, qint64& sentMs)
{
    if (!id.isString())
        return false;
    const QStringList parts = id.toString().split(u'_');
    if (parts.size() != 2)
        return false;
    bool chainOk = false;
    bool timeOk = false;
    chainId = parts[0].toLongLong(&chainOk);
    sentMs = parts[1].toLongLong(&timeOk);
    return chainOk && timeOk;
}

QVariantList rpcList(const std::vector<TSInfo::evmRpcInfoS>& endpoints)
{
    QVariantList list;
    list.reserve(qsizetype(endpoints.size()));
    for (const TSInfo::evmRpcInfoS& rpc : endpoints) {
        list.append(QVariantMap{
            {QStringLiteral("url"), rpc.url},
            {QStringLiteral("blockHeight"), QVariant::fromValue<quint64>(static_cast<quint64>(rpc.blockHeight))},
            {QStringLiteral("latency"), QVariant::fromValue<qint64>(rpc.latency)},
            {QStringLiteral("status"), QVariant::fromValue(rpc.status)},
        });
    }
    return list;
}

QVariantList explorerList(const std::vector<std::pair<QString, QString>>& explorers)
{
    QVariantList list;
    list.reserve(qsizetype(explorers.size()));
    for (const auto& [name, url] : explorers)
        list.append(QVariantMap{{QStringLiteral("name"), name}, {QStringLiteral("url"), url}});
    return list;
}

} // namespace

TSChainList::TSChainList(TSLib* lib, QObject* parent)
    : TSItemModel(parent), m_lib(lib), m_rpcRefresher(this),
      m_nowMs([] { return QDateTime::currentMSecsSinceEpoch(); }), m_probeIdleLimit(Downloader::kIdleLimit)
{
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    m_roleNames = {
        {NameRole, "name"},
        {ShortNameRole, "shortName"},
        {ChainIdRole, "chainId"},
        {ChainIdStringRole, "chainIdString"},
        {DecimalsRole, "decimals"},
        {TestnetRole, "testnet"},
        {StatusRole, "status"},
        {RpcRole, "rpc"},
        {ExplorerRole, "explorer"},
    };
    m_rpcRefresher.setInterval(kRpcRefreshMs);
    m_rpcRefresher.setSingleShot(false);
    m_listConnection = connect(m_lib, &TSLib::evmChainListFetched, this, &TSChainList::onEvmChainListFetched,
                               Qt::QueuedConnection);
    m_timerConnection = connect(&m_rpcRefresher, &QTimer::timeout, this, &TSChainList::onRpcRefresherTimeout,
                                Qt::QueuedConnection);
}

TSChainList::~TSChainList()
{
    m_rpcRefresher.stop();
    disconnect(m_listConnection);
    disconnect(m_timerConnection);
    QMutexLocker locker(&m_mutex);
    while (!m_pendingProbes.isEmpty()) {
        Downloader* probe = m_pendingProbes.takeLast().downloader;
        probe->disconnect(this);
        probe->cancel();
        probe->deleteLater();
    }
}

int TSChainList::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    QMutexLocker locker(&m_mutex);
    return static_cast<int>(m_rows.size());
}

QVariant TSChainList::data(const QModelIndex& index, int role) const
{
    QMutexLocker locker(&m_mutex);
    if (!index.isValid() || index.row() < 0 || index.row() >= m_rows.size())
        return {};
    const TSInfo::evmChainInfoS& chain = m_rows.at(index.row());
    switch (role) {
    case NameRole:
        return chain.name;
    case ShortNameRole:
        return chain.shortName;
    case ChainIdRole:
        return QVariant::fromValue<qlonglong>(chain.chainId);
    case ChainIdStringRole:
        return chain.chainIdString;
    case DecimalsRole:
        return QVariant::fromValue<int>(chain.decimals);
    case TestnetRole:
        return chain.testnet;
    case StatusRole:
        return QVariant::fromValue<uint>(static_cast<uint>(chain.status));
    case RpcRole:
        return rpcList(chain.rpc);
    case ExplorerRole:
        return explorerList(chain.explorer);
    default:
        return {};
    }
}

QList<int> TSChainList::numRoles() const
{
    return {ChainIdRole, DecimalsRole};
}

QList<int> TSChainList::boolRoles() const
{
    return {TestnetRole};
}

void TSChainList::refreshChainList()
{
    updateRefreshing(true);
    m_lib->EvmChainList(QString());
}

void TSChainList::onEvmChainListFetched(TSInfo::ErrorCodeE err, QList<TSInfo::evmChainInfoS> chainInfo)
{
    if (err == TSInfo::EC_NO_ERROR) {
        // The new records start unprobed; what the old ones measured goes.
        QMutexLocker locker(&m_mutex);
        if (!m_rows.isEmpty()) {
            beginRemoveRows(QModelIndex(), 0, int(m_rows.size()) - 1);
            m_rows.clear();
            endRemoveRows();
        }
        if (!chainInfo.isEmpty()) {
            beginInsertRows(QModelIndex(), 0, int(chainInfo.size()) - 1);
            m_rows = std::move(chainInfo);
            endInsertRows();
        }
    }
    updateRefreshing(false);
}

void TSChainList::autoRefreshRpcInfo(qlonglong chainId, bool enable)
{
    if (chainId != -1)
        m_autoRefreshChainId = chainId;
    m_rpcRefresher.stop();
    if (!enable)
        return;
    onRpcRefresherTimeout();
    m_rpcRefresher.start();
}

void TSChainList::onRpcRefresherTimeout()
{
    QMutexLocker locker(&m_mutex);
    for (const TSInfo::evmChainInfoS& chain : std::as_const(m_rows)) {
        if (chain.chainId != m_autoRefreshChainId)
            continue;
        // fetchRpcInfo leaves the rows alone, so the chain stays as it is.
        for (const TSInfo::evmRpcInfoS& rpc : chain.rpc)
            fetchRpcInfo(chain.chainId, rpc.url);
        return;
    }
}

void TSChainList::fetchRpcInfo(const qlonglong& chainId, const QString& rpcUrl)
{
    QMutexLocker locker(&m_mutex);
    if (!probeable(rpcUrl))
        return;
    // An endpoint slower than the refresher still has one probe out: a
    // second would measure nothing new and pile up requests on it.
    for (const probeS& pending : std::as_const(m_pendingProbes)) {
        if (pending.chainId == chainId && pending.url == rpcUrl)
            return;
    }
    auto* probe = new Downloader(this);
    // An endpoint that never answers ends its probe as a failure in time,
    // so that it is asked again.
    probe->setIdleLimit(m_probeIdleLimit);
    connect(probe, &Downloader::downloadDone, this, &TSChainList::onRpcRequestDone);
    m_pendingProbes.append({probe, chainId, rpcUrl});

    const QString body = kProbeTemplate.arg(QString::number(chainId), QString::number(m_nowMs()));
    const QHash<QString, QString> headers{{QStringLiteral("Content-Type"), QStringLiteral("application/json")}};
    probe->download(rpcUrl, headers, body.toLatin1());
}

void TSChainList::onRpcRequestDone(QNetworkReply::NetworkError error, QString address)
{
    auto* probe = qobject_cast<Downloader*>(sender());
    probeAnswerS answer;
    if (error == QNetworkReply::NoError && probe != nullptr)
        answer = readProbeAnswer(probe->downloadData(), m_nowMs());
    const qlonglong chainId = answer.chainId;
    const qint64 latency = answer.latency;
    const quint64 height = answer.height;

    QMutexLocker locker(&m_mutex);
    if (chainId != -1) {
        for (qsizetype row = 0; row < m_rows.size(); ++row) {
            TSInfo::evmChainInfoS& chain = m_rows[row];
            if (chain.chainId != chainId)
                continue;
            const auto endpoint = std::find_if(chain.rpc.begin(), chain.rpc.end(),
                                               [&](const TSInfo::evmRpcInfoS& rpc) { return rpc.url == address; });
            if (endpoint != chain.rpc.end()) {
                endpoint->latency = latency;
                endpoint->blockHeight = static_cast<qint64>(height);
                sortRpcInfo(chain.rpc);
                emitChanges({int(row)}, {RpcRole});
            }
            break;
        }
    }
    for (qsizetype i = 0; i < m_pendingProbes.size(); ++i) {
        if (m_pendingProbes[i].downloader == probe) {
            m_pendingProbes.removeAt(i);
            break;
        }
    }
    locker.unlock();
    if (probe != nullptr)
        probe->deleteLater();
}

TSChainList::probeAnswerS TSChainList::readProbeAnswer(const QByteArray& answer, qint64 nowMs)
{
    probeAnswerS read;
    const QJsonDocument doc = QJsonDocument::fromJson(answer);
    if (!doc.isObject())
        return read;
    const QJsonObject object = doc.object();
    // The id is the endpoint's to echo: a send time still to come, or
    // before the clock began, is none of the probes', whose response time
    // would be one that never passed.
    qint64 sentMs = 0;
    if (readProbeId(object.value(QStringLiteral("id")), read.chainId, sentMs) && sentMs >= 0 && sentMs <= nowMs)
        read.latency = nowMs - sentMs;
    else
        read.chainId = -1;
    const QJsonValue result = object.value(QStringLiteral("result"));
    if (result.isString())
        read.height = static_cast<quint64>(uint256_t(result.toString().toStdString()));
    return read;
}

void TSChainList::sortRpcInfo(std::vector<TSInfo::evmRpcInfoS>& endpoints)
{
    if (endpoints.empty())
        return;
    quint64 best = 0;
    for (const TSInfo::evmRpcInfoS& rpc : endpoints)
        best = std::max(best, static_cast<quint64>(rpc.blockHeight));
    for (TSInfo::evmRpcInfoS& rpc : endpoints) {
        if (best - static_cast<quint64>(rpc.blockHeight) < kBehindBlocks)
            rpc.status = TSInfo::ERS_OK;
        else
            rpc.status = rpc.latency == -1 ? TSInfo::ERS_Unresponsive : TSInfo::ERS_Behind;
    }
    std::stable_sort(endpoints.begin(), endpoints.end(),
                     [](const TSInfo::evmRpcInfoS& a, const TSInfo::evmRpcInfoS& b) {
                         if (a.status != b.status)
                             return static_cast<uint32_t>(a.status) < static_cast<uint32_t>(b.status);
                         return a.latency < b.latency;
                     });
}

void TSChainList::updateRefreshing(bool refreshing)
{
    if (m_refreshing.change(refreshing))
        emit refreshingChanged();
}
