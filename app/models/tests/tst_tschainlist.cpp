// The EVM chain list: the list itself through the real library, with the
// local HTTPS server playing the node service, and the probing of a chain's
// RPC endpoints, played by the same server answering eth_blockNumber (the
// Ethereum JSON-RPC method) with hex quantities after set delays. The
// probes' clock is the test's, so response times are exact: an answer's id
// says when its request was sent, and "now" is fixed. Every model here is
// watched by Qt's model tester.

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QSslConfiguration>
#include <QtTest>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "app/core/Downloader.h"
#include "app/core/MetaTypes.h"
#include "app/core/TSLib.h"
#include "app/core/tests/TokenTestReplies.h"
#include "app/models/TSChainList.h"
#include "app/testing/LibraryEnvironment.h"
#include "devicelib/webservice/tests/server/TestServer.h"

using apptest::LibraryEnvironment;

namespace {

constexpr const char* kChainsPath = "/api-live/blockChain/crypto/evmChainList";
// "Now" for every probe: sent at this moment, answered at this moment.
constexpr qint64 kNow = 1700000000000;

using Rpc = TSInfo::evmRpcInfoS;

QString url(const char* path)
{
    return QString::fromStdString(LibraryEnvironment::server()->Url(path));
}

QJsonObject chain(const QString& name, const QString& shortName, qint64 chainId, const QStringList& rpc,
                  int status = 0, bool testnet = false, int decimals = 18)
{
    return QJsonObject{{"name", name},
                       {"shortName", shortName},
                       {"chainId", chainId},
                       {"decimals", decimals},
                       {"testnet", testnet},
                       {"status", status},
                       {"rpc", QJsonArray::fromStringList(rpc)},
                       {"explorer", QJsonArray{QJsonObject{{"name", shortName + "scan"},
                                                           {"url", "https://" + shortName + ".example"}}}}};
}

QJsonObject nodeReply(const QJsonArray& chains)
{
    const std::string body = QJsonDocument(chains).toJson(QJsonDocument::Compact).toStdString();
    return QJsonDocument::fromJson(QByteArray::fromStdString(tokentest::Node(body))).object();
}

QJsonObject route(const QString& path, const QJsonObject& reply)
{
    return QJsonObject{{"method", "POST"}, {"path", path}, {"replies", QJsonArray{reply}}};
}

// An endpoint's answer: block `height` for a request sent `agoMs` before now.
QJsonObject blockNumber(qint64 chainId, qint64 agoMs, const QString& height, int delayMs = 0)
{
    const QString id = QStringLiteral("%1_%2").arg(chainId).arg(kNow - agoMs);
    return QJsonObject{{"json", QJsonObject{{"jsonrpc", "2.0"}, {"id", id}, {"result", height}}}, {"delayMs", delayMs}};
}

bool script(const QJsonArray& chains, const QJsonArray& rpcRoutes = {})
{
    QJsonArray routes = rpcRoutes;
    routes.prepend(route(kChainsPath, nodeReply(chains)));
    const QJsonObject doc{{"routes", routes}, {"default", QJsonObject{{"status", 404}, {"body", "no route"}}}};
    return LibraryEnvironment::script(QJsonDocument(doc).toJson(QJsonDocument::Compact).toStdString());
}

std::vector<wstest::LoggedRequest> requestsTo(const char* path, size_t atLeast)
{
    std::vector<wstest::LoggedRequest> found;
    (void)QTest::qWaitFor(
        [&] {
            found.clear();
            for (const wstest::LoggedRequest& request : LibraryEnvironment::requests())
                if (request.path == path)
                    found.push_back(request);
            return found.size() >= atLeast;
        },
        10000);
    return found;
}

Rpc rpc(const QString& address, qint64 height, qint64 latency, TSInfo::EvmRpcStatusE status = TSInfo::ERS_Unresponsive)
{
    return Rpc{height, latency, status, address};
}

// A model under Qt's model tester, on the test's clock.
struct Watched {
    explicit Watched(TSLib* lib)
        : model(new TSChainList(lib)), tester(model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal)
    {
        model->setClock([] { return kNow; });
    }
    std::unique_ptr<TSChainList> model;
    QAbstractItemModelTester tester;

    // Asks for the list and waits for the answer.
    bool load()
    {
        model->refreshChainList();
        return QTest::qWaitFor([&] { return !model->refreshing(); }, 90000);
    }
    int probesRunning() const { return int(model->findChildren<Downloader*>().size()); }
    bool probesAnswered() const
    {
        return QTest::qWaitFor([&] { return probesRunning() == 0; }, 90000);
    }
    QVariant at(int row, int role) const { return model->data(model->index(row, 0), role); }
    // The endpoints of a row as (url, height, latency, status), in ranked order.
    QList<Rpc> endpoints(int row) const
    {
        QList<Rpc> list;
        for (const QVariant& item : at(row, TSChainList::RpcRole).toList()) {
            const QVariantMap map = item.toMap();
            list.append(Rpc{qint64(map.value("blockHeight").toULongLong()), map.value("latency").toLongLong(),
                            map.value("status").value<TSInfo::EvmRpcStatusE>(), map.value("url").toString()});
        }
        return list;
    }
};

bool sameEndpoints(const QList<Rpc>& actual, const QList<Rpc>& expected)
{
    if (actual.size() != expected.size())
        return false;
    for (qsizetype i = 0; i < actual.size(); ++i) {
        const Rpc& a = actual[i];
        const Rpc& e = expected[i];
        if (a.url != e.url || a.blockHeight != e.blockHeight || a.latency != e.latency || a.status != e.status) {
            qWarning() << "endpoint" << i << a.url << a.blockHeight << a.latency << a.status << "expected" << e.url
                       << e.blockHeight << e.latency << e.status;
            return false;
        }
    }
    return true;
}

} // namespace

Q_DECLARE_METATYPE(std::vector<TSInfo::evmRpcInfoS>)

class TestTSChainList : public QObject {
    Q_OBJECT

    TSLib* lib = nullptr;
    QSslConfiguration systemDefault;

private slots:
    void initTestCase()
    {
        registerSharedMetaTypes();
        QVERIFY(LibraryEnvironment::start());
        // The probes trust the test server's authority the way the program
        // trusts its own: in the application's default TLS configuration.
        systemDefault = QSslConfiguration::defaultConfiguration();
        QSslConfiguration tls = systemDefault;
        QVERIFY(tls.addCaCertificates(QString::fromStdString(LibraryEnvironment::server()->CaFile())));
        QSslConfiguration::setDefaultConfiguration(tls);
        lib = new TSLib;
    }

    void cleanupTestCase()
    {
        QVERIFY(QTest::qWaitFor([&] { return lib->runningWorkerCount() == 0; }, 90000));
        delete lib;
        QSslConfiguration::setDefaultConfiguration(systemDefault);
        LibraryEnvironment::stop();
    }

    void chainListThroughLibrary();
    void refreshingCountsRequests();
    void probesRankEndpoints();
    void ignoredAnswers();
    void ranking_data();
    void ranking();
    void probeAnswers_data();
    void probeAnswers();
    void chosenChain();
    void oneProbePerEndpointAtATime();
    void silentEndpointAskedAgain();
    void onlyWebEndpointsProbed();
    void refresherTicks();
    void destroyedWithProbesPending();
};

// The rows are the service's chains in its order with their roles; a new
// list replaces them (all removed, then all inserted), a failed one leaves
// them, and an empty one empties the model.
void TestTSChainList::chainListThroughLibrary()
{
    Watched w(lib);
    QCOMPARE(QQmlEngine::objectOwnership(w.model.get()), QQmlEngine::CppOwnership);
    const QHash<int, QByteArray> roles = {{257, "name"},   {258, "shortName"}, {259, "chainId"},
                                          {260, "chainIdString"}, {261, "decimals"}, {262, "testnet"},
                                          {263, "status"}, {264, "rpc"},       {265, "explorer"}};
    QCOMPARE(w.model->roleNames(), roles);
    QCOMPARE(w.model->numRoles(), (QList<int>{259, 261}));
    QCOMPARE(w.model->boolRoles(), (QList<int>{262}));
    QVERIFY(w.model->dateTimeRoles().isEmpty());

    QVERIFY(script({chain("BNB Smart Chain", "bnb", 56, {"https://bsc-dataseed.bnbchain.org", "https://bsc.drpc.org"}, 1),
                    chain("Sepolia", "sep", 11155111, {"https://rpc.sepolia.org"}, 2, true, 6)}));
    QSignalSpy inserted(w.model.get(), &QAbstractItemModel::rowsInserted);
    QVERIFY(w.load());
    QCOMPARE(w.model->rowCount(), 2);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.at(0).at(1).toInt(), 0);
    QCOMPARE(inserted.at(0).at(2).toInt(), 1);

    QCOMPARE(w.at(0, 257), QVariant(QStringLiteral("BNB Smart Chain")));
    QCOMPARE(w.at(0, 258), QVariant(QStringLiteral("bnb")));
    QCOMPARE(w.at(0, 259), QVariant(qlonglong(56)));
    QCOMPARE(w.at(0, 260), QVariant(QStringLiteral("56")));
    QCOMPARE(w.at(0, 261), QVariant(18));
    QCOMPARE(w.at(0, 262), QVariant(false));
    QCOMPARE(w.at(0, 263), QVariant(1u));
    QCOMPARE(w.at(1, 259), QVariant(qlonglong(11155111)));
    QCOMPARE(w.at(1, 261), QVariant(6));
    QCOMPARE(w.at(1, 262), QVariant(true));
    QCOMPARE(w.at(1, 263), QVariant(2u));
    QVERIFY(sameEndpoints(w.endpoints(0), {rpc("https://bsc-dataseed.bnbchain.org", 0, -1),
                                           rpc("https://bsc.drpc.org", 0, -1)}));
    const QVariantMap first = w.at(0, 264).toList().at(0).toMap();
    QCOMPARE(first.keys(), (QStringList{"blockHeight", "latency", "status", "url"}));
    QCOMPARE(first.value("blockHeight").typeId(), QMetaType::ULongLong);
    QCOMPARE(first.value("latency").typeId(), QMetaType::LongLong);
    QCOMPARE(first.value("status").value<TSInfo::EvmRpcStatusE>(), TSInfo::ERS_Unresponsive);
    const QVariantList explorers = w.at(1, 265).toList();
    QCOMPARE(explorers.size(), 1);
    QCOMPARE(explorers.at(0).toMap(), (QVariantMap{{"name", "sepscan"}, {"url", "https://sep.example"}}));
    QCOMPARE(w.model->dataFromRow(1, "shortName"), QVariant(QStringLiteral("sep")));
    QCOMPARE(w.model->indexOf("chainId", qlonglong(11155111)), 1);

    // Reads that name nothing.
    QVERIFY(!w.at(2, 257).isValid());
    QVERIFY(!w.at(0, 256).isValid());
    QVERIFY(!w.at(0, 266).isValid());
    QVERIFY(!w.model->data(w.model->index(0, 0)).isValid());
    QVERIFY(!w.model->data(QModelIndex(), 257).isValid());

    const auto asked = requestsTo(kChainsPath, 1);
    QCOMPARE(asked.size(), size_t(1));

    // A new list: every old row goes, then the new ones come.
    QVERIFY(script({chain("Polygon", "pol", 137, {"https://polygon-rpc.com"})}));
    QSignalSpy removed(w.model.get(), &QAbstractItemModel::rowsRemoved);
    inserted.clear();
    QVERIFY(w.load());
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(1).toInt(), 0);
    QCOMPARE(removed.at(0).at(2).toInt(), 1);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.at(0).at(2).toInt(), 0);
    QCOMPARE(w.model->rowCount(), 1);
    QCOMPARE(w.at(0, 257), QVariant(QStringLiteral("Polygon")));

    // A refusal keeps the rows.
    const QJsonObject doc{{"routes", QJsonArray{route(kChainsPath, QJsonDocument::fromJson(
                                                                   QByteArray::fromStdString(tokentest::NotFound()))
                                                                   .object())}}};
    QVERIFY(LibraryEnvironment::script(QJsonDocument(doc).toJson(QJsonDocument::Compact).toStdString()));
    removed.clear();
    QVERIFY(w.load());
    QCOMPARE(removed.count(), 0);
    QCOMPARE(w.model->rowCount(), 1);

    // An empty list empties the model.
    QVERIFY(script({}));
    QVERIFY(w.load());
    QCOMPARE(removed.count(), 1);
    QCOMPARE(w.model->rowCount(), 0);
}

// Two requests before any answer: refreshing rises once and falls once,
// after the second answer.
void TestTSChainList::refreshingCountsRequests()
{
    Watched w(lib);
    QVERIFY(script({chain("BNB Smart Chain", "bnb", 56, {"https://bsc.drpc.org"})}));
    QSignalSpy changed(w.model.get(), &TSChainList::refreshingChanged);
    QSignalSpy inserted(w.model.get(), &QAbstractItemModel::rowsInserted);
    w.model->refreshChainList();
    w.model->refreshChainList();
    QVERIFY(w.model->refreshing());
    QCOMPARE(changed.count(), 1);
    // Both answers may land within one pass of the event loop.
    QVERIFY(QTest::qWaitFor([&] { return !w.model->refreshing(); }, 90000));
    QCOMPARE(inserted.count(), 2);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(requestsTo(kChainsPath, 2).size(), size_t(2));
}

// Heights 100, 97 and 90 answered after 50, 20 and 30 ms: the two within
// four blocks of the best are up to date, the quicker first, the third is
// behind. Each request is the exact JSON-RPC text with the chain and the
// moment it was sent as its id; each answer re-ranks the row and announces
// the endpoints' role alone, readable from inside the announcement.
void TestTSChainList::probesRankEndpoints()
{
    Watched w(lib);
    const QString a = url("/rpc/a");
    const QString b = url("/rpc/b");
    const QString c = url("/rpc/c");
    QVERIFY(script({chain("Other", "oth", 1, {url("/rpc/other")}), chain("BNB Smart Chain", "bnb", 56, {a, b, c})},
                   {route("/rpc/a", blockNumber(56, 50, "0x64", 50)), route("/rpc/b", blockNumber(56, 20, "0x61", 20)),
                    route("/rpc/c", blockNumber(56, 30, "0x5a", 30))}));
    QVERIFY(w.load());

    QSignalSpy changed(w.model.get(), &QAbstractItemModel::dataChanged);
    QList<int> readInside;
    connect(w.model.get(), &QAbstractItemModel::dataChanged, this,
            [&](const QModelIndex& topLeft) { readInside.append(int(w.endpoints(topLeft.row()).size())); });
    w.model->autoRefreshRpcInfo(56, true);
    QCOMPARE(w.probesRunning(), 3);
    QVERIFY(w.model->rpcRefresher().isActive());
    QCOMPARE(w.model->rpcRefresher().interval(), 10000);
    QVERIFY(!w.model->rpcRefresher().isSingleShot());
    QVERIFY(w.probesAnswered());

    QVERIFY(sameEndpoints(w.endpoints(1), {rpc(b, 97, 20, TSInfo::ERS_OK), rpc(a, 100, 50, TSInfo::ERS_OK),
                                           rpc(c, 90, 30, TSInfo::ERS_Behind)}));
    // The other chain is not probed.
    QVERIFY(sameEndpoints(w.endpoints(0), {rpc(url("/rpc/other"), 0, -1)}));

    QCOMPARE(changed.count(), 3);
    for (const auto& signal : changed) {
        QCOMPARE(signal.at(0).toModelIndex().row(), 1);
        QCOMPARE(signal.at(1).toModelIndex().row(), 1);
        QCOMPARE(signal.at(2).value<QList<int>>(), QList<int>{264});
    }
    QCOMPARE(readInside, (QList<int>{3, 3, 3}));

    const QByteArray body = R"({"method":"eth_blockNumber", "params":[] , "id":"56_1700000000000", "jsonrpc":"2.0"})";
    for (const char* path : {"/rpc/a", "/rpc/b", "/rpc/c"}) {
        const auto sent = requestsTo(path, 1);
        QCOMPARE(sent.size(), size_t(1));
        QCOMPARE(QString::fromStdString(sent[0].method), QStringLiteral("POST"));
        QCOMPARE(QByteArray::fromStdString(sent[0].body), body);
        QCOMPARE(QString::fromStdString(sent[0].Header("Content-Type")), QStringLiteral("application/json"));
    }
    QVERIFY(requestsTo("/rpc/other", 0).empty());
    w.model->autoRefreshRpcInfo(-1, false);

    // A new list starts unprobed again, in the service's order.
    QVERIFY(w.load());
    QVERIFY(sameEndpoints(w.endpoints(1), {rpc(a, 0, -1), rpc(b, 0, -1), rpc(c, 0, -1)}));
}

// Answers that measure nothing leave their endpoint as it was: an id of
// three parts, an id that is a number, a reply that is no JSON object (even
// an array holding a good answer), an HTTP error, and an id whose parts are
// no numbers. An answer without a result counts as height 0. Of a URL listed
// twice only the first entry is measured.
void TestTSChainList::ignoredAnswers()
{
    Watched w(lib);
    const QJsonObject good = blockNumber(56, 40, "0x3e8");
    QJsonObject threeParts = blockNumber(56, 10, "0x3e8");
    QJsonObject inner = threeParts["json"].toObject();
    inner["id"] = QStringLiteral("56_1_%1").arg(kNow - 10);
    threeParts["json"] = inner;
    QJsonObject numberId = threeParts;
    inner["id"] = 56;
    numberId["json"] = inner;
    QJsonObject notNumbers = threeParts;
    inner["id"] = "56_soon";
    notNumbers["json"] = inner;
    const QJsonObject array{{"json", QJsonArray{good["json"]}}};
    QJsonObject failed = good;
    failed["status"] = 500;
    QJsonObject noResult = blockNumber(56, 70, "");
    inner = noResult["json"].toObject();
    inner.remove("result");
    noResult["json"] = inner;

    const QStringList urls{url("/rpc/three"), url("/rpc/number"), url("/rpc/words"), url("/rpc/array"),
                           url("/rpc/failed"), url("/rpc/noresult"), url("/rpc/good"), url("/rpc/good")};
    QVERIFY(script({chain("BNB Smart Chain", "bnb", 56, urls)},
                   {route("/rpc/three", threeParts), route("/rpc/number", numberId), route("/rpc/words", notNumbers),
                    route("/rpc/array", array), route("/rpc/failed", failed), route("/rpc/noresult", noResult),
                    route("/rpc/good", good)}));
    QVERIFY(w.load());
    w.model->autoRefreshRpcInfo(56, false);
    w.model->onRpcRefresherTimeout();
    QVERIFY(w.probesAnswered());

    const QList<Rpc> endpoints = w.endpoints(0);
    QCOMPARE(endpoints.size(), 8);
    QCOMPARE(endpoints[0].url, url("/rpc/good"));
    QCOMPARE(endpoints[0].blockHeight, qint64(1000));
    QCOMPARE(endpoints[0].latency, qint64(40));
    QCOMPARE(endpoints[0].status, TSInfo::ERS_OK);
    QCOMPARE(endpoints[1].url, url("/rpc/noresult"));
    QCOMPARE(endpoints[1].blockHeight, qint64(0));
    QCOMPARE(endpoints[1].latency, qint64(70));
    QCOMPARE(endpoints[1].status, TSInfo::ERS_Behind);
    QStringList untouched;
    for (qsizetype i = 2; i < endpoints.size(); ++i) {
        QCOMPARE(endpoints[i].blockHeight, qint64(0));
        QCOMPARE(endpoints[i].latency, qint64(-1));
        QCOMPARE(endpoints[i].status, TSInfo::ERS_Unresponsive);
        untouched.append(endpoints[i].url);
    }
    QCOMPARE(untouched.count(url("/rpc/good")), 1);
    for (const char* path : {"/rpc/three", "/rpc/number", "/rpc/words", "/rpc/array", "/rpc/failed"})
        QVERIFY(untouched.contains(url(path)));
}

// The ranking alone.
void TestTSChainList::ranking_data()
{
    QTest::addColumn<std::vector<Rpc>>("endpoints");
    QTest::addColumn<std::vector<Rpc>>("ranked");

    QTest::newRow("heights 100, 97, 90 at 50, 20, 30 ms")
        << std::vector<Rpc>{rpc("a", 100, 50), rpc("b", 97, 20), rpc("c", 90, 30)}
        << std::vector<Rpc>{rpc("b", 97, 20, TSInfo::ERS_OK), rpc("a", 100, 50, TSInfo::ERS_OK),
                            rpc("c", 90, 30, TSInfo::ERS_Behind)};
    QTest::newRow("never answered next to height 1000")
        << std::vector<Rpc>{rpc("never", 0, -1), rpc("good", 1000, 300)}
        << std::vector<Rpc>{rpc("good", 1000, 300, TSInfo::ERS_OK), rpc("never", 0, -1, TSInfo::ERS_Unresponsive)};
    QTest::newRow("best below 5: never answered is up to date and first")
        << std::vector<Rpc>{rpc("good", 4, 300), rpc("never", 0, -1)}
        << std::vector<Rpc>{rpc("never", 0, -1, TSInfo::ERS_OK), rpc("good", 4, 300, TSInfo::ERS_OK)};
    QTest::newRow("exactly 4 behind is up to date, 5 behind is not")
        << std::vector<Rpc>{rpc("five", 95, 1), rpc("four", 96, 2), rpc("best", 100, 3)}
        << std::vector<Rpc>{rpc("four", 96, 2, TSInfo::ERS_OK), rpc("best", 100, 3, TSInfo::ERS_OK),
                            rpc("five", 95, 1, TSInfo::ERS_Behind)};
    QTest::newRow("heights above 2^63 compare unsigned")
        << std::vector<Rpc>{rpc("low", 100, 1), rpc("high", qint64(0x8000000000000000ull), 9)}
        << std::vector<Rpc>{rpc("high", qint64(0x8000000000000000ull), 9, TSInfo::ERS_OK),
                            rpc("low", 100, 1, TSInfo::ERS_Behind)};
    QTest::newRow("empty") << std::vector<Rpc>{} << std::vector<Rpc>{};
}

void TestTSChainList::ranking()
{
    QFETCH(std::vector<Rpc>, endpoints);
    QFETCH(std::vector<Rpc>, ranked);
    TSChainList::sortRpcInfo(endpoints);
    QVERIFY(sameEndpoints(QList<Rpc>(endpoints.begin(), endpoints.end()), QList<Rpc>(ranked.begin(), ranked.end())));
}

// An answer's id echoes the chain and the send time: a time still to come
// or before the clock began is no probe's, so that no endpoint can make
// itself the quickest; the block number is the result's.
void TestTSChainList::probeAnswers_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<qlonglong>("chainId");
    QTest::addColumn<qint64>("latency");
    QTest::addColumn<quint64>("height");
    const auto answer = [](const QString& id, const QString& result) {
        return QJsonDocument(QJsonObject{{"jsonrpc", "2.0"}, {"id", id}, {"result", result}})
            .toJson(QJsonDocument::Compact);
    };
    QTest::newRow("sent 40 ms ago") << answer(QStringLiteral("56_%1").arg(kNow - 40), "0x3e8") << 56LL
                                    << qint64(40) << quint64(1000);
    QTest::newRow("sent now") << answer(QStringLiteral("56_%1").arg(kNow), "0x1") << 56LL << qint64(0) << quint64(1);
    QTest::newRow("sent at the clock's start") << answer("1_0", "0x2") << 1LL << kNow << quint64(2);
    QTest::newRow("sent 1 ms from now") << answer(QStringLiteral("56_%1").arg(kNow + 1), "0x3e8") << -1LL
                                        << qint64(-1) << quint64(1000);
    QTest::newRow("sent far in the future") << answer("7_51699999999960", "0x3e8") << -1LL << qint64(-1)
                                            << quint64(1000);
    QTest::newRow("sent before 1970") << answer("7_-9223372036854775808", "0x3e8") << -1LL << qint64(-1)
                                      << quint64(1000);
    QTest::newRow("no result") << QByteArray(R"({"id":"56_0"})") << 56LL << kNow << quint64(0);
    QTest::newRow("not an object") << QByteArray("[1]") << -1LL << qint64(-1) << quint64(0);
}

void TestTSChainList::probeAnswers()
{
    QFETCH(QByteArray, answer);
    const TSChainList::probeAnswerS read = TSChainList::readProbeAnswer(answer, kNow);
    QTEST(read.chainId, "chainId");
    QTEST(read.latency, "latency");
    QTEST(read.height, "height");
}

// Probing follows the chain chosen last: -1 keeps it, switching off stores a
// new one without probing, and a chain with no row probes nothing.
void TestTSChainList::chosenChain()
{
    Watched w(lib);
    QVERIFY(script({chain("BNB Smart Chain", "bnb", 56, {url("/rpc/bsc")}),
                    chain("Goerli", "gor", 5, {url("/rpc/g1"), url("/rpc/g2")})},
                   {route("/rpc/bsc", blockNumber(56, 1, "0x1")), route("/rpc/g1", blockNumber(5, 1, "0x1")),
                    route("/rpc/g2", blockNumber(5, 1, "0x1"))}));
    QVERIFY(w.load());

    w.model->autoRefreshRpcInfo(56, true);
    QCOMPARE(w.probesRunning(), 1);
    QVERIFY(w.probesAnswered());

    w.model->autoRefreshRpcInfo(5, false);
    QCOMPARE(w.probesRunning(), 0);
    QVERIFY(!w.model->rpcRefresher().isActive());

    w.model->autoRefreshRpcInfo(-1, true);
    QCOMPARE(w.probesRunning(), 2);
    QVERIFY(w.model->rpcRefresher().isActive());
    QVERIFY(w.probesAnswered());
    QCOMPARE(w.endpoints(1).at(0).latency, qint64(1));
    QCOMPARE(w.endpoints(1).at(1).latency, qint64(1));

    w.model->autoRefreshRpcInfo(777, true);
    QCOMPARE(w.probesRunning(), 0);
    w.model->onRpcRefresherTimeout();
    QCOMPARE(w.probesRunning(), 0);
    w.model->autoRefreshRpcInfo(-1, false);

    QCOMPARE(requestsTo("/rpc/bsc", 1).size(), size_t(1));
    QCOMPARE(requestsTo("/rpc/g1", 1).size(), size_t(1));
    QCOMPARE(requestsTo("/rpc/g2", 1).size(), size_t(1));
}

// An endpoint slower than the refresher has at most one probe out: a tick
// while it is pending asks only the endpoints that have answered.
void TestTSChainList::oneProbePerEndpointAtATime()
{
    Watched w(lib);
    QVERIFY(script({chain("BNB Smart Chain", "bnb", 56, {url("/rpc/slow"), url("/rpc/fast")})},
                   {route("/rpc/slow", blockNumber(56, 5, "0x10", 2000)), route("/rpc/fast", blockNumber(56, 3, "0x10"))}));
    QVERIFY(w.load());

    w.model->autoRefreshRpcInfo(56, false);
    w.model->onRpcRefresherTimeout();
    QCOMPARE(w.probesRunning(), 2);
    w.model->onRpcRefresherTimeout();
    QCOMPARE(w.probesRunning(), 2);

    // The quick one answers; the slow one is still out.
    QVERIFY(QTest::qWaitFor([&] { return w.probesRunning() == 1; }, 90000));
    w.model->onRpcRefresherTimeout();
    QCOMPARE(w.probesRunning(), 2);
    QVERIFY(w.probesAnswered());
    QCOMPARE(requestsTo("/rpc/fast", 2).size(), size_t(2));
    QCOMPARE(requestsTo("/rpc/slow", 1).size(), size_t(1));

    // Answered, it is asked again.
    w.model->onRpcRefresherTimeout();
    QCOMPARE(w.probesRunning(), 2);
    QVERIFY(w.probesAnswered());
    QCOMPARE(requestsTo("/rpc/slow", 2).size(), size_t(2));
}

// An endpoint that never answers holds its probe only for the probe's idle
// limit: the probe ends unmeasured, and the next tick asks again.
void TestTSChainList::silentEndpointAskedAgain()
{
    Watched w(lib);
    // Room for a loaded machine to connect and be answered in time.
    w.model->setProbeIdleLimit(std::chrono::milliseconds(3000));
    const QJsonObject silent = blockNumber(56, 9, "0x20", 30000);
    const QJsonObject answered = blockNumber(56, 4, "0x21");
    QVERIFY(script({chain("BNB Smart Chain", "bnb", 56, {url("/rpc/silent")})},
                   {QJsonObject{{"method", "POST"}, {"path", "/rpc/silent"}, {"replies", QJsonArray{silent, answered}}}}));
    QVERIFY(w.load());

    w.model->autoRefreshRpcInfo(56, false);
    w.model->onRpcRefresherTimeout();
    QCOMPARE(w.probesRunning(), 1);
    // Well before the downloader's own limit: the model's holds.
    QVERIFY(QTest::qWaitFor([&] { return w.probesRunning() == 0; }, 90000));
    QCOMPARE(w.endpoints(0).at(0).latency, qint64(-1));

    w.model->onRpcRefresherTimeout();
    QCOMPARE(w.probesRunning(), 1);
    QVERIFY(w.probesAnswered());
    QCOMPARE(w.endpoints(0).at(0).latency, qint64(4));
    QCOMPARE(w.endpoints(0).at(0).blockHeight, qint64(0x21));
}

// Only https endpoints are asked, in either letter case; plain http, other
// schemes, addresses without a scheme or a host, and empty ones are left
// alone.
void TestTSChainList::onlyWebEndpointsProbed()
{
    Watched w(lib);
    const int port = LibraryEnvironment::server()->Port();
    const QString upper = QStringLiteral("HTTPS://127.0.0.1:%1/rpc/upper").arg(port);
    const QString plain = QStringLiteral("http://127.0.0.1:%1/rpc").arg(LibraryEnvironment::server()->ClosedPort());
    const QStringList urls{QStringLiteral("wss://127.0.0.1:%1/rpc/ws").arg(port),
                           QStringLiteral("ftp://127.0.0.1:%1/rpc/ftp").arg(port),
                           QStringLiteral("file:///etc/hostname"),
                           QStringLiteral("127.0.0.1:%1/rpc/bare").arg(port),
                           QStringLiteral("https:///rpc/nohost"),
                           QStringLiteral("mailto:a@b.c"),
                           upper,
                           plain};
    QVERIFY(script({chain("BNB Smart Chain", "bnb", 56, urls)}, {route("/rpc/upper", blockNumber(56, 8, "0x3e8"))}));
    QVERIFY(w.load());
    QCOMPARE(w.endpoints(0).size(), urls.size());

    w.model->autoRefreshRpcInfo(56, true);
    QCOMPARE(w.probesRunning(), 1);
    w.model->autoRefreshRpcInfo(-1, false);
    QVERIFY(w.probesAnswered());
    const QList<Rpc> endpoints = w.endpoints(0);
    QCOMPARE(endpoints.at(0).url, upper);
    QCOMPARE(endpoints.at(0).latency, qint64(8));
    for (qsizetype i = 1; i < endpoints.size(); ++i)
        QCOMPARE(endpoints.at(i).latency, qint64(-1));
    QCOMPARE(requestsTo("/rpc/upper", 1).size(), size_t(1));
}

// The refresher repeats the probes on its own until switched off.
void TestTSChainList::refresherTicks()
{
    Watched w(lib);
    QVERIFY(script({chain("BNB Smart Chain", "bnb", 56, {url("/rpc/tick")})},
                   {route("/rpc/tick", blockNumber(56, 2, "0x1"))}));
    QVERIFY(w.load());
    w.model->autoRefreshRpcInfo(56, true);
    QCOMPARE(w.model->rpcRefresher().interval(), TSChainList::kRpcRefreshMs);
    w.model->rpcRefresher().setInterval(10);
    QVERIFY(requestsTo("/rpc/tick", 3).size() >= 3);
    w.model->autoRefreshRpcInfo(-1, false);
    QVERIFY(!w.model->rpcRefresher().isActive());
    QVERIFY(w.probesAnswered());
}

// Going away with a probe out: the probe is cancelled unheard and goes too.
void TestTSChainList::destroyedWithProbesPending()
{
    auto model = std::make_unique<TSChainList>(lib);
    model->setClock([] { return kNow; });
    QVERIFY(script({chain("BNB Smart Chain", "bnb", 56, {url("/rpc/late")})},
                   {route("/rpc/late", blockNumber(56, 2, "0x1", 1500))}));
    model->refreshChainList();
    QVERIFY(QTest::qWaitFor([&] { return !model->refreshing(); }, 90000));
    model->autoRefreshRpcInfo(56, true);
    QPointer<Downloader> probe = model->findChild<Downloader*>();
    QVERIFY(probe);
    QVERIFY(probe->isRunning());
    model.reset();
    QVERIFY(!probe);
    QCoreApplication::processEvents();
}

QTEST_GUILESS_MAIN(TestTSChainList)
#include "tst_tschainlist.moc"
