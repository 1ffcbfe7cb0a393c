// The transaction history over the real library, with the local HTTPS
// services playing the node service: the wallet model (and a proxy of it)
// followed, one history and one exchange-record request per wallet type,
// Bitcoin, Ethereum and Cardano replies in the services' shapes merged into
// rows, the cache, a finished speed-up, saved sent transactions the service
// does not list, the wallets and the device followed, and the settings and
// custom tokens. Qt's model tester watches the model and a layered filtering
// proxy over it throughout; the model's clock is the test's.

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/core/ExpandedNames.h"
#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/models/TSCurrencies.h"
#include "app/models/TSDevices.h"
#include "app/models/TSSortFilterProxies.h"
#include "app/models/TSTransactions.h"
#include "app/models/TSWallets.h"
#include "app/models/tests/LibrarySession.h"
#include "app/models/tests/OwnSettingsMain.h"
#include "app/models/tests/WalletsTestSupport.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/testing/QueuedSpy.h"
#include "app/testing/WorkerWaits.h"
#include "devicelib/webservice/tests/server/TestServer.h"

using Row = TSTransactions::transactionInfo;
using Saved = TSTransactions::savedTxInfo;
using namespace apptest::wallets;

struct TSTransactionsTestAccess {
    static QTimer& updateTimer(TSTransactions& model) { return model.updateTimer_; }
    static QHash<QString, Saved>& saved(TSTransactions& model) { return model.savedTransactions_; }
    static void addExchange(TSTransactions& model, const TSTransactions::exchangeTransactionS& record)
    {
        model.exchangeRecords_.append(record);
    }
    static const TSTransactions::exchangeTransactionS& exchange(TSTransactions& model, int at)
    {
        return model.exchangeRecords_.at(at);
    }
    static void setExchangeIndex(TSTransactions& model, int row, int index)
    {
        model.rows_[row].exchangeIndex = index;
    }
    // The status timer's timeout, as its 15 s would end.
    static bool tick(TSTransactions& model) { return QMetaObject::invokeMethod(&model.statusTimer_, "timeout"); }
    static QStringList watched(TSTransactions& model, TSInfo::WalletTypeE type)
    {
        return model.watchedIds_.value(type);
    }
    // The send form's outputs of a wallet, and a destination check left
    // waiting for its lookup.
    static bool cachedOutputs(TSTransactions& model, const QString& address)
    {
        return model.unspentCache_.contains(address);
    }
    static void openCheck(TSTransactions& model, TSInfo::WalletTypeE type, const QString& address)
    {
        model.pendingAddressChecks_.append({0, type, address, TSAmount(1ull)});
    }
    static int openChecks(TSTransactions& model) { return static_cast<int>(model.pendingAddressChecks_.size()); }
    static int cacheEntries(TSTransactions& model)
    {
        QMutexLocker lock(&model.cacheMutex_);
        return static_cast<int>(model.cache_.size());
    }
    static int tracked(TSTransactions& model) { return static_cast<int>(model.trackedWallets_.size()); }
    // A history reply reaching the model as the gateway's answer would: the
    // request made awaited first, as sending it would.
    static void reply(TSTransactions& model, TSInfo::WalletTypeE type, const QString& address,
                      const QList<transactionDataS>& records, TSInfo::ErrorCodeE err = TSInfo::EC_NO_ERROR,
                      const QString& source = QStringLiteral("test"), bool recordsLeftOut = false)
    {
        const TSInfo::walletTypeWithAddressS currency{type, QString(), QString()};
        model.awaited_.await({TSTransactions::AK_History, currency, {address}});
        if (model.trackedWallets_.isEmpty())
            model.trackedWallets_.append({type, address, {address}});
        model.onTransactionsFilled(err, currency, {address}, records, source, recordsLeftOut);
    }
    // The rows emptied and filled again from the cache, as a forced refresh
    // does before its request goes out.
    static void refillFromCache(TSTransactions& model, TSInfo::WalletTypeE type, const QString& address)
    {
        model.beginResetModel();
        model.rows_.clear();
        model.endResetModel();
        model.fillFromCache(type, {address});
    }
    // The cached rows of one own address: their content, and whether they
    // are the very list the model shows (one copy of the rows in memory).
    static QList<TSTransactions::transactionInfo> cached(TSTransactions& model, TSInfo::WalletTypeE type,
                                                        const QString& address, bool* sharedWithRows)
    {
        QMutexLocker lock(&model.cacheMutex_);
        const QList<TSTransactions::transactionInfo> rows =
            model.cache_.value(qMakePair(static_cast<int>(type), address)).rows;
        *sharedWithRows = !rows.isEmpty() && rows.constData() == model.rows_.constData();
        return rows;
    }
};
using Access = TSTransactionsTestAccess;

// How many connections the gateway's history answer has: QObject keeps the
// count protected, and a using-declaration in a derived class names it.
struct SignalPeek : QObject {
    using QObject::receivers;
};
int HistoryReceivers(const TSLib& lib)
{
    const QByteArray signal = "2" + QMetaMethod::fromSignal(&TSLib::transactionsFilled).methodSignature();
    return (lib.*(&SignalPeek::receivers))(signal.constData());
}

namespace {

constexpr int kWait = 90000;
const std::string kBtcPath = "/api-live/blockChain/BTC/getTransactions";
const std::string kEthPath = "/api-live/blockChain/ETH/getTransactions";
const std::string kAdaPath = "/api-live/blockChain/ADA/getTransactions";
const std::string kMetaPath = "/api-live/blockChain/exchange/getMetaTransactions";
const std::string kBtcStatusPath = "/api-live/blockChain/BTC/getTransactionStatus";
const QString kSavedRoot = QStringLiteral("curDevice.transactions");
const QString kChainsRoot = QStringLiteral("curDevice.txReplacements");
// Foreign counterparts.
const char* const kForeignBtc = "1A1zP1eP5QGefi2DMPTfTL5SLmv7DivfNa";
const char* const kForeignEth = "0x52908400098527886E0F7030069857D2E4169EE7";
const char* const kForeignAda =
    "addr1qx2fxv2umyhttkxyxp8x0dlpdt3k6cwng5pxj3jhsydzer3n0d3vllmyqwsx5wktcd8cc3sq835lu7drv2xwl2wywfgse35a3x";
// Transaction ids (64 hexadecimal digits).
const QString kTx1 = QStringLiteral("A1").repeated(32);
const QString kTx2 = QStringLiteral("B2").repeated(32);
const QString kTx3 = QStringLiteral("C3").repeated(32);
const QString kTx4 = QStringLiteral("D4").repeated(32);
const QString kTx5 = QStringLiteral("E5").repeated(32);
const QString kTx6 = QStringLiteral("F6").repeated(32);

wstest::TestServer& Server() { return *apptest::LibraryEnvironment::server(); }

std::string S(const QString& text) { return text.toStdString(); }

std::string NodeReply(const std::string& body, const std::string& source)
{
    return R"({"json":{"errorCode":null,"responseBody":)" + body + R"(,"metadata":{"providedBy":")" + source
           + R"("}}})";
}

// `delayMs` holds every answer of the route back that long.
std::string Route(const std::string& path, const std::string& reply, int delayMs = 0)
{
    std::string answer = reply;
    if (delayMs > 0)
        answer = R"({"delayMs":)" + std::to_string(delayMs) + "," + reply.substr(1);
    return R"({"method":"POST","path":")" + path + R"(","replies":[)" + answer + "]}";
}

// Every other path answers 404; the log starts anew.
bool Script(const std::vector<std::string>& routes)
{
    std::string joined;
    for (const std::string& route : routes)
        joined += (joined.empty() ? "" : ",") + route;
    return Server().Script(R"({"routes":[)" + joined + "]}") && Server().Reset();
}

// `logged`: the number of requests to wait for first, on any path.
std::vector<std::string> BodiesOn(const std::string& path, size_t logged = 0)
{
    std::vector<std::string> bodies;
    for (const auto& entry : Server().Log(logged, 5000))
        if (entry.path == path)
            bodies.push_back(entry.body);
    return bodies;
}

// A UTXO element (Bitcoin, Cardano): one input, outputs of (address, amount).
std::string UtxoElement(const QString& id, int confirmations, const std::string& from, quint64 in,
                        const std::vector<std::pair<std::string, quint64>>& outputs, qint64 time = 1700000000)
{
    std::string outs;
    for (const auto& [address, amount] : outputs)
        outs += (outs.empty() ? "" : ",") + std::string(R"({"address":")") + address + R"(","amount":")"
                + std::to_string(amount) + R"(","type":16})";
    return R"({"id":")" + S(id) + R"(","time":")" + std::to_string(time) + R"(","size":225,"confirmations":)"
           + std::to_string(confirmations) + R"(,"inputs":[{"address":")" + from + R"(","amount":")"
           + std::to_string(in) + R"(","vOut":1,"type":16}],"outputs":[)" + outs + "]}";
}

std::string EvmElement(const QString& id, const std::string& from, const std::string& to, const std::string& value)
{
    return R"({"txHash":"0x)" + S(id.toLower()) + R"(","from":")" + from + R"(","to":")" + to
           + R"(","gas":"21000","gasPrice":"1000000000","nonce":"7","confirmations":"12","time":"1700000100",)"
             R"("value":")" + value + R"("})";
}

// The node service's status answer: every id in the state `state`.
std::string StatusElements(const QStringList& ids, const std::string& state)
{
    std::string out;
    for (const QString& id : ids)
        out += (out.empty() ? "" : ",") + std::string(R"({"id":")") + S(id) + R"(","txStatus":")" + state + R"("})";
    return "[" + out + "]";
}

std::string List(const std::vector<std::string>& elements)
{
    std::string out;
    for (const std::string& element : elements)
        out += (out.empty() ? "" : ",") + element;
    return "[" + out + "]";
}

}  // namespace

class TestTSTransactionsHistory : public QObject {
    Q_OBJECT

    // The model under test, a layered filtering proxy over it sorted by time
    // that hides rows tagged "spam", both under Qt's model tester.
    struct Model {
        explicit Model(TestTSTransactionsHistory& t)
            : model(t.lib.get(), t.settings.get(), nullptr, t.wallets.get(), t.currencies.get(), nullptr, nullptr,
                    nullptr),
              tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal)
        {
            model.setClock(t.clock.hook());
            proxy.setSourceModel(&model);
            proxy.setSortRoles({QStringLiteral("time")});
            proxy.setMultiFilter(QVariantMap{
                {QStringLiteral("type"), QStringLiteral("AND")},
                {QStringLiteral("filter"), QVariantList{QVariantMap{{QStringLiteral("tag"), QStringLiteral("!=spam")}}}}});
            proxyTester = std::make_unique<QAbstractItemModelTester>(
                &proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
        }
        TSTransactions model;
        QAbstractItemModelTester tester;
        TSSortMultiLayerFilterProxyModel proxy;
        std::unique_ptr<QAbstractItemModelTester> proxyTester;

        QVariant at(int row, int role) const { return model.data(model.index(row, 0), role); }
        // The rows of `hash`, in model order.
        QList<int> rowsOf(const QString& hash) const
        {
            QList<int> found;
            for (int r = 0; r < model.rowCount(); ++r)
                if (at(r, TSTransactions::HashRole).toString() == hash)
                    found.append(r);
            return found;
        }
        QStringList hashes() const
        {
            QStringList all;
            for (int r = 0; r < model.rowCount(); ++r)
                all << at(r, TSTransactions::HashRole).toString();
            return all;
        }
        bool settled() const
        {
            return QTest::qWaitFor([this] { return !model.refreshingTransactions(); }, kWait)
                   && apptest::PermitsBack();
        }
    };

    // A filtering proxy of the wallet model holding the wallets whose public
    // address matches `pattern`.
    std::unique_ptr<TSSortMultiFilterProxyModel> walletsMatching(const QString& pattern)
    {
        auto proxy = std::make_unique<TSSortMultiFilterProxyModel>();
        proxy->setSourceModel(wallets.get());
        proxy->setMultiFilter(QVariantMap{{QStringLiteral("publicAddress"), pattern}});
        return proxy;
    }

    int walletRow(TSInfo::WalletTypeE type) const
    {
        for (int r = 0; r < wallets->rowCount(); ++r)
            if (wallets->data(wallets->index(r, 0), TSWallets::WalletTypeRole).toUInt() == uint(type))
                return r;
        return -1;
    }
    QStringList balanceAddresses(TSInfo::WalletTypeE type) const
    {
        return wallets->data(wallets->index(walletRow(type), 0), TSWallets::BalanceAddressesRole).toStringList();
    }
    QString nameOf(TSInfo::WalletTypeE type) const
    {
        return expandedNameFromTypeWithAddress(currencies->typeWithAddress(type));
    }
    void removeAllSaved()
    {
        for (const QString& root : {kSavedRoot, kChainsRoot})
            for (const QString& key : settings->enumerateKeys(root, false))
                settings->removeSetting(root + QLatin1Char('.') + key);
    }
    bool loadWallets()
    {
        QSignalSpy ended(wallets.get(), &TSWallets::walletsAdded);
        wallets->refresh();
        return ended.wait(kWait) && QTest::qWaitFor([&] { return !wallets->refreshingBalance(); }, kWait)
               && apptest::PermitsBack();
    }
    // Routes answering Bitcoin, Ethereum and Cardano histories and an empty
    // exchange-record list.
    std::vector<std::string> standardRoutes(int delayMs = 0) const
    {
        const std::string ada = S(balanceAddresses(kAda).value(0));
        return {
            Route(kBtcPath,
                  NodeReply(List({UtxoElement(kTx1, 6, kForeignBtc, 150000, {{S(kBtcKeyHash), 100000}})}),
                            "btc-source"),
                  delayMs),
            Route(kEthPath,
                  NodeReply(List({EvmElement(kTx2, kForeignEth, S(kEthAddress.toUpper().replace("0X", "0x")),
                                             "1000000000000000000")}),
                            "eth-source"),
                  delayMs),
            Route(kAdaPath,
                  NodeReply(List({UtxoElement(kTx3, 3, ada, 5000000, {{kForeignAda, 4000000}, {ada, 800000}})}),
                            "ada-source"),
                  delayMs),
            Route(kMetaPath, NodeReply("[]", "meta"), delayMs),
        };
    }

private slots:
    void initTestCase()
    {
        QVERIFY(apptest::StartSession(lib, settings));
        deviceA = apptest::PlugWalletDevice("TS-history-A", apptest::StandardWallets());
        deviceB = apptest::PlugWalletDevice("TS-history-B", {{"BitCoin1", kForeignBtc, 0, 1, 1, "b", ""}});
        QVERIFY(deviceA.id != 0 && deviceB.id != 0);
        devices = std::make_unique<TSDevices>(lib.get());
        QTRY_COMPARE_WITH_TIMEOUT(devices->knownWalletTypes(deviceA.id).size(), 9, kWait);
        currencies = std::make_unique<TSCurrencies>(lib.get(), settings.get(), devices.get());
        apptest::StoreEnabledSet(*settings, *currencies);
        lib->setCurrentDevice(deviceA.id);
        QVERIFY(apptest::NoWorkerLeft(*lib));
        QTRY_VERIFY_WITH_TIMEOUT(currencies->findCurrency(kEth) >= 0, kWait);
        QTRY_VERIFY_WITH_TIMEOUT(settings->writeSetting(QStringLiteral("curDevice.probe"), 1), kWait);
        wallets = std::make_unique<TSWallets>(lib.get(), nullptr, currencies.get(), nullptr, settings.get());
        wallets->setClock(clock.hook());
        QVERIFY(loadWallets());
        QVERIFY(walletRow(kAda) >= 0 && walletRow(kEth) >= 0 && walletRow(kBtc) >= 0);
    }

    void init() { removeAllSaved(); }

    void cleanup()
    {
        QVERIFY(apptest::PermitsBack());
        QVERIFY(apptest::NoWorkerLeft(*lib));
    }

    void cleanupTestCase()
    {
        removeAllSaved();
        wallets.reset();
        currencies.reset();
        apptest::StopSession(lib, settings, devices);
    }

    void historiesOfTheWalletModel();
    void historiesOfAWalletProxy();
    void awaitedRequests();
    void cacheShowsRowsUntilItExpires();
    void unchangedRefreshKeepsOneCopy();
    void finishedSpeedUp();
    void savedPendingAbsentFromTheReply();
    void exchangeRecordsLinkTheirTransfers();
    void exchangeRecordsFailing();
    void replacedModelKeepsNoConnection();
    void destroyedProxyCountsAsNone();
    void removingAWalletRemovesOnlyItsRows();
    void updateIntervalSetting();
    void customTokenRemovedAndAddedBack();
    void deviceChanges();
    void deviceChangeEndsStatusAndChecks_data();
    void deviceChangeEndsStatusAndChecks();
    void sourceLineFollowsTheLanguage_data();
    void sourceLineFollowsTheLanguage();

private:
    std::unique_ptr<TSLib> lib;
    std::unique_ptr<TSSettings> settings;
    std::unique_ptr<TSDevices> devices;
    std::unique_ptr<TSCurrencies> currencies;
    std::unique_ptr<TSWallets> wallets;
    apptest::TestClock clock;
    apptest::WalletDevice deviceA;
    apptest::WalletDevice deviceB;
};

// Following the whole wallet model: one history and one exchange-record
// request per wallet type, every one answered; the Bitcoin, Ethereum and
// Cardano histories become rows, the Ethereum addresses in lower case.
void TestTSTransactionsHistory::historiesOfTheWalletModel()
{
    QVERIFY(Script(standardRoutes()));
    QHash<uint, int> histories;
    QHash<uint, int> metas;
    QObject replies;
    connect(lib.get(), &TSLib::transactionsFilled, &replies,
            [&](TSInfo::ErrorCodeE, TSInfo::walletTypeWithAddressS type) { ++histories[uint(type.type)]; });
    connect(lib.get(), &TSLib::metaTransactionsFilled, &replies,
            [&](TSInfo::ErrorCodeE, TSInfo::walletTypeWithAddressS type) { ++metas[uint(type.type)]; });
    Model m(*this);
    QSignalSpy refreshing(&m.model, &TSTransactions::refreshingTransactionsChanged);
    m.model.selectWallets(wallets.get());
    QVERIFY(m.model.refreshingTransactions());
    QVERIFY(m.settled());
    QCOMPARE(refreshing.size(), 2);

    QSet<uint> types;
    for (int r = 0; r < wallets->rowCount(); ++r)
        types.insert(currencies->typeWithAddress(static_cast<TSInfo::WalletTypeE>(
                                                     wallets->data(wallets->index(r, 0), TSWallets::WalletTypeRole)
                                                         .toUInt()))
                         .type);
    QCOMPARE(QSet<uint>(histories.keyBegin(), histories.keyEnd()), types);
    QCOMPARE(QSet<uint>(metas.keyBegin(), metas.keyEnd()), types);
    for (const uint type : types) {
        QCOMPARE(histories.value(type), 1);
        QCOMPARE(metas.value(type), 1);
    }

    // Bitcoin: received by the key-hash wallet.
    const QList<int> btc = m.rowsOf(kTx1);
    QCOMPARE(btc.size(), 1);
    QCOMPARE(m.at(btc[0], TSTransactions::WalletTypeRole).toUInt(), uint(kBtc));
    QCOMPARE(m.at(btc[0], TSTransactions::TransactionDirectionRole).toUInt(), uint(TSInfo::TD_Received));
    QCOMPARE(m.at(btc[0], TSTransactions::AmountRole).value<TSAmount>().value(), uint256_t(100000));
    QCOMPARE(m.at(btc[0], TSTransactions::ToRole).toString(), kBtcKeyHash);
    // Ethereum: the service's checksummed case is the wallet's lower case.
    int eth = -1;
    for (int r = 0; r < m.model.rowCount(); ++r)
        if (m.at(r, TSTransactions::WalletTypeRole).toUInt() == uint(kEth))
            eth = r;
    QVERIFY(eth >= 0);
    QCOMPARE(m.at(eth, TSTransactions::ToRole).toString(), kEthAddress.toLower());
    QCOMPARE(m.at(eth, TSTransactions::FromRole).toString(), QString::fromLatin1(kForeignEth).toLower());
    QCOMPARE(m.at(eth, TSTransactions::TransactionDirectionRole).toUInt(), uint(TSInfo::TD_Received));
    bool lowerAsked = false;
    for (const std::string& body : BodiesOn(kEthPath))
        lowerAsked = lowerAsked || body.find(S(kEthAddress.toLower())) != std::string::npos;
    QVERIFY(lowerAsked);
    for (const std::string& body : BodiesOn(kEthPath))
        QVERIFY(body.find(S(kEthAddress)) == std::string::npos);
    // Cardano: sent by the wallet, its change back to it.
    const QList<int> ada = m.rowsOf(kTx3);
    QCOMPARE(ada.size(), 1);
    QCOMPARE(m.at(ada[0], TSTransactions::TransactionDirectionRole).toUInt(), uint(TSInfo::TD_Sent));
    QCOMPARE(m.at(ada[0], TSTransactions::ToRole).toString(), QString::fromLatin1(kForeignAda));
    QCOMPARE(m.model.sourceInfo().value(QString::number(uint(kBtc))).toString(), QStringLiteral("btc-source"));
    QCOMPARE(m.model.sourceInfo().value(QString::number(uint(kAda))).toString(), QStringLiteral("ada-source"));
    // The proxy shows every row, oldest first.
    QCOMPARE(m.proxy.rowCount(), m.model.rowCount());
}

// Following a proxy of the wallet model: only the types of its rows are
// asked for, once each.
void TestTSTransactionsHistory::historiesOfAWalletProxy()
{
    QVERIFY(Script(standardRoutes()));
    QHash<uint, int> histories;
    QHash<uint, int> metas;
    QObject replies;
    connect(lib.get(), &TSLib::transactionsFilled, &replies,
            [&](TSInfo::ErrorCodeE, TSInfo::walletTypeWithAddressS type) { ++histories[uint(type.type)]; });
    connect(lib.get(), &TSLib::metaTransactionsFilled, &replies,
            [&](TSInfo::ErrorCodeE, TSInfo::walletTypeWithAddressS type) { ++metas[uint(type.type)]; });
    const auto proxy = walletsMatching(QStringLiteral("^") + kBtcKeyHash + QStringLiteral("$|^") + kAdaKey.left(8));
    QCOMPARE(proxy->rowCount(), 2);
    Model m(*this);
    m.model.selectWallets(proxy.get());
    QVERIFY(m.settled());
    QCOMPARE(histories, (QHash<uint, int>{{uint(kBtc), 1}, {uint(kAda), 1}}));
    QCOMPARE(metas, (QHash<uint, int>{{uint(kBtc), 1}, {uint(kAda), 1}}));
    QCOMPARE(BodiesOn(kBtcPath).size(), size_t(1));
    // Both Bitcoin forms of the one key are asked for in the one request.
    QVERIFY(BodiesOn(kBtcPath)[0].find(S(kBtcKeyHash)) != std::string::npos);
    QCOMPARE(m.rowsOf(kTx1).size(), 1);
    QCOMPARE(m.rowsOf(kTx3).size(), 1);
    QVERIFY(m.rowsOf(kTx2).isEmpty());
}

// A request already awaited is not sent again (the gateway would drop it
// unanswered and the model wait for ever); an answer not awaited changes
// nothing; refreshingTransactions holds while any request is awaited.
void TestTSTransactionsHistory::awaitedRequests()
{
    QVERIFY(Script(standardRoutes(1500)));
    // The library keeps a history for some seconds by its addresses: a set
    // of wallets no other test follows reaches the service.
    const auto proxy = walletsMatching(QStringLiteral("^") + kBtcKeyHash + QStringLiteral("$|^") + kEthAddress);
    int btcReplies = 0;
    QObject replies;
    connect(lib.get(), &TSLib::transactionsFilled, &replies,
            [&](TSInfo::ErrorCodeE, TSInfo::walletTypeWithAddressS type) { btcReplies += type.type == kBtc; });
    Model m(*this);
    QSignalSpy refreshing(&m.model, &TSTransactions::refreshingTransactionsChanged);
    m.model.selectWallets(proxy.get());
    m.model.updateTransactionList();
    m.model.updateTransactionList();
    QVERIFY(m.model.refreshingTransactions());
    QVERIFY(m.settled());
    QCOMPARE(refreshing.size(), 2);
    QCOMPARE(btcReplies, 1);
    QCOMPARE(BodiesOn(kBtcPath, 1).size(), size_t(1));
    QCOMPARE(m.rowsOf(kTx1).size(), 1);

    // Once answered, the same request goes out again.
    m.model.updateTransactionList();
    QVERIFY(m.model.refreshingTransactions());
    QVERIFY(m.settled());
    QCOMPARE(btcReplies, 2);

    // An answer no request of the model's asked for.
    const int rows = m.model.rowCount();
    const QVariantMap sources = m.model.sourceInfo();
    transactionDataS record;
    record.txId = S(kTx4);
    record.time = 1700000000;
    record.confirmations = 9;
    record.inputs.push_back({kForeignBtc, uint256_t(5), {}, {}});
    record.outputs.push_back({S(kBtcKeyHash), uint256_t(4), {}, {}});
    emit lib->transactionsFilled(TSInfo::EC_NO_ERROR, currencies->typeWithAddress(kBtc),
                                 {kBtcKeyHash, QStringLiteral("unasked")}, {record}, QStringLiteral("stray"), false);
    emit lib->metaTransactionsFilled(TSInfo::EC_NO_ERROR, currencies->typeWithAddress(kBtc), {kBtcKeyHash}, {});
    QCOMPARE(m.model.rowCount(), rows);
    QVERIFY(m.rowsOf(kTx4).isEmpty());
    QCOMPARE(m.model.sourceInfo(), sources);
    QCOMPARE(btcReplies, 3);
    QVERIFY(!m.model.refreshingTransactions());
    QCOMPARE(refreshing.size(), 4);
}

// The cache shows the rows of a wallet at once, before the services
// answer, until "programSettings.transactionsCacheSecs" have passed.
void TestTSTransactionsHistory::cacheShowsRowsUntilItExpires()
{
    QVERIFY(Script(standardRoutes()));
    const auto proxy = walletsMatching(QStringLiteral("^") + kBtcKeyHash + QStringLiteral("$"));
    Model m(*this);
    m.model.selectWallets(proxy.get());
    QVERIFY(m.settled());
    QCOMPARE(m.rowsOf(kTx1).size(), 1);
    QCOMPARE(Access::cacheEntries(m.model), 1);

    // The services now hold the answers back: what shows comes from the
    // cache.
    QVERIFY(Script(standardRoutes(1000)));
    clock.now = clock.now.addSecs(3599);
    m.model.selectWallets(proxy.get(), true);
    QCOMPARE(m.rowsOf(kTx1).size(), 1);
    QVERIFY(m.settled());

    clock.now = clock.now.addSecs(3601);
    m.model.selectWallets(proxy.get(), true);
    QCOMPARE(m.model.rowCount(), 0);
    QCOMPARE(Access::cacheEntries(m.model), 0);
    QVERIFY(m.settled());
    QCOMPARE(m.rowsOf(kTx1).size(), 1);
}

// A refresh that brings the history already shown leaves the listed rows
// and the cache one list (a long history is held once), also when the rows
// were filled from the cache first, and restarts the cache's hour; one that
// changes a row shows the change and caches it.
void TestTSTransactionsHistory::unchangedRefreshKeepsOneCopy()
{
    const auto record = [](const QString& id, uint64_t confirmations) {
        transactionDataS r;
        r.txId = id.toStdString();
        r.time = 1700000000;
        r.confirmations = confirmations;
        r.size = 225;
        r.inputs.push_back({kForeignBtc, uint256_t(uint64_t{150000}), {}, {}});
        r.outputs.push_back({kBtcKeyHash.toStdString(), uint256_t(uint64_t{100000}), {}, {}});
        return r;
    };
    TSTransactions model(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    QDateTime now = clock.now;
    model.setClock([&now] { return now; });
    bool shared = false;
    const auto cachedConfirmations = [&](const QString& id) {
        const QList<TSTransactions::transactionInfo> cached = Access::cached(model, kBtc, kBtcKeyHash, &shared);
        const auto it = std::find_if(cached.cbegin(), cached.cend(),
                                     [&](const TSTransactions::transactionInfo& row) { return row.hash == id; });
        return it != cached.cend() ? it->confirmations : ~0ull;
    };

    Access::reply(model, kBtc, kBtcKeyHash, {record(kTx1, 6), record(kTx4, 2)});
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(cachedConfirmations(kTx1), 6ull);
    QVERIFY(shared);

    now = now.addSecs(3000);
    Access::reply(model, kBtc, kBtcKeyHash, {record(kTx1, 6), record(kTx4, 2)});
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(cachedConfirmations(kTx1), 6ull);
    QVERIFY(shared);

    // An hour after the first reply, not after the refresh: the cache still
    // fills the rows, and they take its list as it is.
    now = now.addSecs(1000);
    Access::refillFromCache(model, kBtc, kBtcKeyHash);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(cachedConfirmations(kTx4), 2ull);
    QVERIFY(shared);
    Access::reply(model, kBtc, kBtcKeyHash, {record(kTx1, 6), record(kTx4, 2)});
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(cachedConfirmations(kTx4), 2ull);
    QVERIFY(shared);

    // A new confirmation: listed and cached alike.
    Access::reply(model, kBtc, kBtcKeyHash, {record(kTx1, 7), record(kTx4, 2)});
    QCOMPARE(model.rowCount(), 2);
    QList<int> rows;
    for (int r = 0; r < model.rowCount(); ++r)
        if (model.data(model.index(r, 0), TSTransactions::HashRole).toString() == kTx1)
            rows.append(r);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(model.data(model.index(rows[0], 0), TSTransactions::ConfirmationsRole).value<TSAmount>(), TSAmount(7ull));
    QCOMPARE(cachedConfirmations(kTx1), 7ull);

    // Changes after rows as cached: a later row's confirmation, a new row
    // at the end, a reply that ends before the cached rows do. The cache
    // holds each reply's rows, in its order, and the list each change.
    const auto cachedIds = [&]() {
        QStringList ids;
        for (const TSTransactions::transactionInfo& row : Access::cached(model, kBtc, kBtcKeyHash, &shared))
            ids.append(row.hash);
        return ids;
    };
    const auto listedConfirmations = [&](const QString& id) {
        for (int r = 0; r < model.rowCount(); ++r)
            if (model.data(model.index(r, 0), TSTransactions::HashRole).toString() == id)
                return model.data(model.index(r, 0), TSTransactions::ConfirmationsRole).value<TSAmount>();
        return TSAmount();
    };
    Access::reply(model, kBtc, kBtcKeyHash, {record(kTx1, 7), record(kTx4, 3)});
    QCOMPARE(cachedIds(), (QStringList{kTx1, kTx4}));
    QCOMPARE(cachedConfirmations(kTx4), 3ull);
    QCOMPARE(listedConfirmations(kTx4), TSAmount(3ull));
    Access::reply(model, kBtc, kBtcKeyHash, {record(kTx1, 7), record(kTx4, 3), record(kTx5, 1)});
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(cachedIds(), (QStringList{kTx1, kTx4, kTx5}));
    QCOMPARE(listedConfirmations(kTx5), TSAmount(1ull));
    Access::reply(model, kBtc, kBtcKeyHash, {record(kTx1, 7)});
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(cachedIds(), QStringList{kTx1});
    QCOMPARE(cachedConfirmations(kTx1), 7ull);
}

// A speed-up [A, B] that finished: the listed row of A becomes B with B's
// amount and fee, A's saved record and the chain are dropped, and a later
// record of A in the same reply is ignored.
void TestTSTransactionsHistory::finishedSpeedUp()
{
    // The sending wallet is the witness one; the library keeps a history
    // for some seconds by its addresses, so the second answer comes for a
    // wider set of wallets.
    const std::string own = S(kBtcWitness);
    const std::string change = S(kBtcKeyHash);
    const auto replacedAnswer = [&](int confirmations) {
        return UtxoElement(kTx5, confirmations, own, 150000, {{kForeignBtc, 100000}, {change, 45000}});
    };
    QVERIFY(Script({Route(kBtcPath, NodeReply(List({replacedAnswer(0)}), "btc-source")),
                    Route(kMetaPath, NodeReply("[]", "meta"))}));
    const auto proxy = walletsMatching(QStringLiteral("^") + kBtcWitness + QStringLiteral("$"));
    Model m(*this);
    Saved sent;
    sent.walletTypeName = nameOf(kBtc);
    sent.from = kBtcWitness;
    sent.to = QString::fromLatin1(kForeignBtc);
    sent.status = TSInfo::TS_Pending;
    sent.type = TSInfo::TT_Transfer;
    sent.time = clock.now;
    sent.description = QStringLiteral("rent");
    QVERIFY(m.model.writeTransaction(kTx5, sent));
    m.model.readTransactions(Access::saved(m.model));
    m.model.selectWallets(proxy.get());
    QVERIFY(m.settled());
    // A is listed, the service's record with the saved description.
    QCOMPARE(m.rowsOf(kTx5).size(), 1);
    QCOMPARE(m.at(m.rowsOf(kTx5)[0], TSTransactions::DescriptionRole).toString(), QStringLiteral("rent"));
    QCOMPARE(m.at(m.rowsOf(kTx5)[0], TSTransactions::StatusRole).toUInt(), uint(TSInfo::TS_Pending));

    // Then A was sped up by B, which the chain took.
    QVERIFY(m.model.writeReplacement({kTx5, kTx6}));
    m.model.readReplacements();
    QVERIFY(Script({Route(kBtcPath, NodeReply(List({UtxoElement(kTx6, 6, own, 150000,
                                                                {{kForeignBtc, 100000}, {change, 40000}}),
                                                    replacedAnswer(0)}),
                                              "btc-source")),
                    Route(kMetaPath, NodeReply("[]", "meta"))}));
    proxy->setMultiFilter(QVariantMap{{QStringLiteral("publicAddress"),
                                       QStringLiteral("^") + kBtcWitness + QStringLiteral("$|^") + kBtcKeyHash}});
    m.model.updateTransactionList();
    QVERIFY(m.settled());
    QVERIFY(m.rowsOf(kTx5).isEmpty());
    const QList<int> b = m.rowsOf(kTx6);
    QCOMPARE(b.size(), 1);
    QCOMPARE(m.at(b[0], TSTransactions::AllHashesRole).toStringList(), QStringList{kTx6});
    QCOMPARE(m.at(b[0], TSTransactions::IsSpeedupRole).toBool(), false);
    QCOMPARE(m.at(b[0], TSTransactions::StatusRole).toUInt(), uint(TSInfo::TS_Finished));
    QCOMPARE(m.at(b[0], TSTransactions::FeeRole).value<TSAmount>().value(), uint256_t(10000));
    QCOMPARE(m.at(b[0], TSTransactions::DescriptionRole).toString(), QString());
    QVERIFY(!Access::saved(m.model).contains(kTx5));
    QVERIFY(settings->readSetting(kSavedRoot + QLatin1Char('.') + kTx5).toString().isEmpty());
    QVERIFY(settings->readSetting(kChainsRoot + QLatin1Char('.') + kTx5).toString().isEmpty());
    QVERIFY(m.model.replacementsOf(kTx5).isEmpty());
}

// A saved pending transaction the service does not list stays listed from
// its record while its wallet is shown, and is handed to the status
// tracker to be asked about 10 s later.
void TestTSTransactionsHistory::savedPendingAbsentFromTheReply()
{
    QVERIFY(Script(standardRoutes()));
    const auto proxy = walletsMatching(QStringLiteral("^") + kBtcKeyHash + QStringLiteral("$"));
    Model m(*this);
    Saved sent;
    sent.walletTypeName = nameOf(kBtc);
    sent.from = kBtcKeyHash;
    sent.to = QString::fromLatin1(kForeignBtc);
    sent.amount = TSAmount(7000ull);
    sent.status = TSInfo::TS_Pending;
    sent.type = TSInfo::TT_Transfer;
    sent.time = clock.now;
    QVERIFY(m.model.writeTransaction(kTx4, sent));
    m.model.readTransactions(Access::saved(m.model));
    m.model.selectWallets(proxy.get());
    QVERIFY(m.settled());
    const QList<int> listed = m.rowsOf(kTx4);
    QCOMPARE(listed.size(), 1);
    QCOMPARE(m.at(listed[0], TSTransactions::StatusRole).toUInt(), uint(TSInfo::TS_Pending));
    QCOMPARE(m.at(listed[0], TSTransactions::TransactionDirectionRole).toUInt(), uint(TSInfo::TD_Sent));
    QCOMPARE(m.at(listed[0], TSTransactions::AmountRole).value<TSAmount>().value(), uint256_t(7000));
    QCOMPARE(m.rowsOf(kTx1).size(), 1);

    // Its status is asked 10 s after the reply on the model's clock: not at
    // a tick before, at the first tick after.
    QVERIFY(Script({Route(kBtcStatusPath, NodeReply(StatusElements({kTx4}, "inMempool"), "node"))}));
    QVERIFY(Access::tick(m.model));
    QVERIFY(!m.model.refreshingTransactions());
    clock.now = clock.now.addSecs(10);
    QVERIFY(Access::tick(m.model));
    QVERIFY(m.model.refreshingTransactions());
    QVERIFY(m.settled());
    const std::vector<std::string> asked = BodiesOn(kBtcStatusPath, 1);
    QCOMPARE(asked.size(), size_t(1));
    QVERIFY(asked[0].find(S(kTx4)) != std::string::npos);
    QCOMPARE(Access::watched(m.model, kBtc), QStringList{kTx4});
    QCOMPARE(m.at(m.rowsOf(kTx4)[0], TSTransactions::StatusRole).toUInt(), uint(TSInfo::TS_Pending));
}

// The node service's exchange history links the transfer that paid out an
// exchange to the wallet: its row becomes an exchange row.
void TestTSTransactionsHistory::exchangeRecordsLinkTheirTransfers()
{
    const std::string entry =
        R"({"txType":"Exchange","txDetails":{"timestamp":1700000500,"status":)"
        + std::to_string(int(TSInfo::ETS_Finished)) + R"(,"txType":1,"exchangeTxString":"ex-1",)"
        R"("exchangeId":"CHGNOW01","fromCurrency":")" + S(nameOf(kEth)) + R"(","toCurrency":")" + S(nameOf(kBtc))
        + R"(","fromAmount":"1000000000000000","toAmount":"100000","kycAddress":"","payinTxId":"0xaa11",)"
          R"("payoutTxId":")" + S(kTx1.toLower()) + R"(","fromAddress":{"publicAddress":")" + kForeignEth
        + R"(","extraId":""},"toAddress":{"publicAddress":")" + S(kBtcKeyHash)
        + R"(","extraId":""},"refundAddress":{"publicAddress":")" + kForeignEth + R"("}}})";
    std::vector<std::string> routes = standardRoutes();
    routes.back() = Route(kMetaPath, NodeReply("[" + entry + "]", "meta"));
    QVERIFY(Script(routes));
    const auto proxy = walletsMatching(QStringLiteral("^") + kBtcKeyHash + QStringLiteral("$"));
    Model m(*this);
    m.model.selectWallets(proxy.get());
    QVERIFY(m.settled());
    const QList<int> paidOut = m.rowsOf(kTx1);
    QCOMPARE(paidOut.size(), 1);
    QCOMPARE(m.at(paidOut[0], TSTransactions::TransactionTypeRole).toUInt(), uint(TSInfo::TT_Exchange));
    const QVariantMap info = m.at(paidOut[0], TSTransactions::ExchangeInfoRole).toMap();
    QCOMPARE(info.value(QStringLiteral("status")).toUInt(), uint(TSInfo::ETS_Finished));
    QCOMPARE(info.value(QStringLiteral("fromType")).value<TSInfo::WalletTypeE>(), kEth);
    QCOMPARE(info.value(QStringLiteral("toType")).value<TSInfo::WalletTypeE>(), kBtc);
    QCOMPARE(info.value(QStringLiteral("payoutTxId")).toString(), kTx1);
    QCOMPARE(info.value(QStringLiteral("exchangeTxId")).toString(), QStringLiteral("ex-1"));
}

// The exchange-record service failing changes no row and still ends the
// refresh.
void TestTSTransactionsHistory::exchangeRecordsFailing()
{
    std::vector<std::string> routes = standardRoutes();
    routes.pop_back();
    QVERIFY(Script(routes));
    int failed = 0;
    QObject replies;
    connect(lib.get(), &TSLib::metaTransactionsFilled, &replies,
            [&](TSInfo::ErrorCodeE err) { failed += err != TSInfo::EC_NO_ERROR; });
    const auto proxy = walletsMatching(QStringLiteral("^") + kBtcKeyHash + QStringLiteral("$"));
    Model m(*this);
    m.model.selectWallets(proxy.get());
    QVERIFY(m.settled());
    QCOMPARE(failed, 1);
    QCOMPARE(m.rowsOf(kTx1).size(), 1);
    QCOMPARE(m.at(m.rowsOf(kTx1)[0], TSTransactions::TransactionTypeRole).toUInt(), uint(TSInfo::TT_Transfer));
}

// Another model followed: the first one's changes request nothing.
void TestTSTransactionsHistory::replacedModelKeepsNoConnection()
{
    QVERIFY(Script(standardRoutes()));
    const auto first = walletsMatching(QStringLiteral("^") + kBtcKeyHash + QStringLiteral("$"));
    const auto second = walletsMatching(QStringLiteral("^") + kAdaKey.left(8));
    Model m(*this);
    m.model.selectWallets(first.get());
    QVERIFY(m.settled());
    m.model.selectWallets(second.get());
    QVERIFY(m.settled());
    QCOMPARE(m.model.followedWallets(), second.get());
    QVERIFY(m.rowsOf(kTx1).isEmpty());
    QCOMPARE(m.rowsOf(kTx3).size(), 1);
    // The same model again without forceUpdate: nothing asked, rows kept.
    const int rows = m.model.rowCount();
    m.model.selectWallets(second.get());
    QVERIFY(!m.model.refreshingTransactions());

    QSignalSpy refreshing(&m.model, &TSTransactions::refreshingTransactionsChanged);
    first->setMultiFilter(QVariantMap{{QStringLiteral("publicAddress"), kBtcWitness}});
    first->setMultiFilter(QVariantMap{{QStringLiteral("publicAddress"), QString()}});
    QVERIFY(first->rowCount() > 2);
    QCOMPARE(refreshing.size(), 0);
    QCOMPARE(m.model.rowCount(), rows);
}

// The followed proxy destroyed is followed no more: a refresh asks for the
// balances instead of reading a proxy that is gone.
void TestTSTransactionsHistory::destroyedProxyCountsAsNone()
{
    QVERIFY(Script(standardRoutes()));
    auto proxy = walletsMatching(QStringLiteral("^") + kBtcKeyHash + QStringLiteral("$"));
    Model m(*this);
    m.model.selectWallets(proxy.get());
    QVERIFY(m.settled());
    proxy.reset();
    QCOMPARE(m.model.followedWallets(), nullptr);
    m.model.updateTransactionList();
    QVERIFY(!m.model.refreshingTransactions());
    QVERIFY(QTest::qWaitFor([&] { return !wallets->refreshingBalance(); }, kWait));
    // Choosing none then is no change.
    m.model.selectWallets(nullptr);
    QCOMPARE(m.model.followedWallets(), nullptr);
}

// A wallet leaving the followed model takes its rows, and only its rows,
// with it.
void TestTSTransactionsHistory::removingAWalletRemovesOnlyItsRows()
{
    QVERIFY(Script(standardRoutes()));
    const QString both = QStringLiteral("^") + kBtcKeyHash + QStringLiteral("$|^") + kAdaKey.left(8);
    const auto proxy = walletsMatching(both);
    Model m(*this);
    m.model.selectWallets(proxy.get());
    QVERIFY(m.settled());
    QCOMPARE(m.rowsOf(kTx1).size(), 1);
    QCOMPARE(m.rowsOf(kTx3).size(), 1);
    QCOMPARE(Access::tracked(m.model), 2);
    QSignalSpy removed(&m.model, &QAbstractItemModel::rowsRemoved);
    proxy->setMultiFilter(QVariantMap{{QStringLiteral("publicAddress"), QStringLiteral("^") + kAdaKey.left(8)}});
    QCOMPARE(proxy->rowCount(), 1);
    QVERIFY(m.rowsOf(kTx1).isEmpty());
    QCOMPARE(m.rowsOf(kTx3).size(), 1);
    QCOMPARE(removed.size(), 1);
    QCOMPARE(Access::tracked(m.model), 1);
    QVERIFY(!m.model.refreshingTransactions());
}

// The refresh period follows its setting, whatever the key's case, never
// below a minute.
void TestTSTransactionsHistory::updateIntervalSetting()
{
    Model m(*this);
    QTimer& timer = Access::updateTimer(m.model);
    QCOMPARE(timer.interval(), 180000);
    const struct {
        const char* key;
        QVariant value;
        int interval;
    } cases[] = {
        {"PROGRAMSETTINGS.TRANSACTIONSUPDATEINTERVAL", 120, 120000},
        {"programSettings.transactionsUpdateInterval", 0, 60000},
        {"programSettings.transactionsUpdateInterval", 300, 300000},
        {"programSettings.transactionsUpdateInterval", QStringLiteral("often"), 60000},
        {"programSettings.transactionsUpdateInterval", 59, 60000},
        {"programSettings.transactionsUpdateInterval", 180, 180000},
    };
    for (const auto& c : cases) {
        QVERIFY(settings->writeSetting(QString::fromLatin1(c.key), c.value));
        QVERIFY2(timer.interval() == c.interval, qPrintable(c.value.toString()));
        QVERIFY(timer.isActive());
    }
}

// A custom token removed takes its rows and cache entries and clears the
// exchange records' side of it; added back, the records have their type
// again and the next refresh brings its rows back.
void TestTSTransactionsHistory::customTokenRemovedAndAddedBack()
{
    QVERIFY(Script(standardRoutes()));
    const auto proxy = walletsMatching(QStringLiteral("^") + kEthAddress);
    Model m(*this);
    m.model.selectWallets(proxy.get());
    QVERIFY(m.settled());
    const auto rowsOfType = [&](TSInfo::WalletTypeE type) {
        int count = 0;
        for (int r = 0; r < m.model.rowCount(); ++r)
            count += m.at(r, TSTransactions::WalletTypeRole).toUInt() == uint(type);
        return count;
    };
    QCOMPARE(rowsOfType(kZrx), 1);
    QCOMPARE(rowsOfType(kEth), 1);
    const int cached = Access::cacheEntries(m.model);

    TSTransactions::exchangeTransactionS record;
    record.walletType = kEth;
    record.fromType = kZrx;
    // An exchange record names a token by its kind (the type without its
    // index), contract and chain.
    record.fromTypeFull = currencies->typeWithAddress(kZrx);
    record.fromTypeFull.type = static_cast<TSInfo::WalletTypeE>(uint(kZrx) & ~0xFFFu);
    record.toType = kBtc;
    record.toTypeFull = currencies->typeWithAddress(kBtc);
    Access::addExchange(m.model, record);
    int eth = -1;
    for (int r = 0; r < m.model.rowCount(); ++r)
        if (m.at(r, TSTransactions::WalletTypeRole).toUInt() == uint(kEth))
            eth = r;
    Access::setExchangeIndex(m.model, eth, 0);

    QSignalSpy changed(&m.model, &QAbstractItemModel::dataChanged);
    emit currencies->customCurrencyRemoved(kZrx);
    QCOMPARE(rowsOfType(kZrx), 0);
    QCOMPARE(rowsOfType(kEth), 1);
    QCOMPARE(Access::cacheEntries(m.model), cached - 1);
    QCOMPARE(Access::exchange(m.model, 0).fromType, static_cast<TSInfo::WalletTypeE>(-1));
    QCOMPARE(Access::exchange(m.model, 0).toType, kBtc);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(2).value<QList<int>>(), QList<int>{TSTransactions::ExchangeInfoRole});

    emit currencies->customCurrencyAdded(currencies->typeWithAddress(kZrx));
    QCOMPARE(Access::exchange(m.model, 0).fromType, kZrx);
    QCOMPARE(changed.size(), 2);
    m.model.updateTransactionList();
    QVERIFY(m.settled());
    QCOMPARE(rowsOfType(kZrx), 1);
}

// Every device change drops the rows, the wallets followed, the cache and
// the requests awaited, A to B as well as A to none; the history answer is
// connected once however often the device changes; after no device and
// then device B, no row of device A shows.
void TestTSTransactionsHistory::deviceChanges()
{
    QVERIFY(Script(standardRoutes()));
    const int before = HistoryReceivers(*lib);
    auto proxy = walletsMatching(QStringLiteral("^") + kBtcKeyHash + QStringLiteral("$"));
    Model m(*this);
    QCOMPARE(HistoryReceivers(*lib), before + 1);
    m.model.selectWallets(proxy.get());
    QVERIFY(m.settled());
    QVERIFY(m.model.rowCount() > 0);
    QVERIFY(Access::cacheEntries(m.model) > 0);
    QCOMPARE(Access::tracked(m.model), 1);

    // A request still awaited when the device changes.
    QVERIFY(Script(standardRoutes(1500)));
    proxy->setMultiFilter(QVariantMap{{QStringLiteral("publicAddress"), QStringLiteral("^") + kBtcWitness}});
    QVERIFY(m.model.refreshingTransactions());
    // Emitted on a worker thread, possibly before a wait() could begin:
    // the spy's count is what to wait on, then the model's queued handling
    // (posted before the spy heard it) is delivered.
    QSignalSpy changed(lib.get(), &TSLib::currentDeviceChanged);
    const qsizetype seen1 = changed.count();
    lib->setCurrentDevice(deviceB.id);
    QVERIFY(QTest::qWaitFor([&] { return changed.count() > seen1; }, kWait));
    QCoreApplication::processEvents(); // the model's own, queued, handling
    QCOMPARE(m.model.rowCount(), 0);
    QCOMPARE(Access::cacheEntries(m.model), 0);
    QCOMPARE(Access::tracked(m.model), 0);
    QVERIFY(!m.model.refreshingTransactions());
    QCOMPARE(HistoryReceivers(*lib), before + 1);
    // Its late answer is not merged.
    QVERIFY(apptest::NoWorkerLeft(*lib));
    QCoreApplication::processEvents();
    QCOMPARE(m.model.rowCount(), 0);

    const qsizetype seen2 = changed.count();
    lib->setCurrentDevice(255);
    QVERIFY(QTest::qWaitFor([&] { return changed.count() > seen2; }, kWait));
    QCoreApplication::processEvents(); // the model's own, queued, handling
    QCOMPARE(HistoryReceivers(*lib), before);
    proxy.reset();
    QVERIFY(Script(standardRoutes()));
    const qsizetype seen3 = changed.count();
    lib->setCurrentDevice(deviceB.id);
    QVERIFY(QTest::qWaitFor([&] { return changed.count() > seen3; }, kWait));
    QCoreApplication::processEvents(); // the model's own, queued, handling
    QCOMPARE(HistoryReceivers(*lib), before + 1);
    QVERIFY(apptest::NoWorkerLeft(*lib));
    QVERIFY(loadWallets());
    // The wallet model reloads by itself on the device change, on its own
    // queued handling: on a loaded machine that reload can start after the
    // test's own and empty the rows until it ends.
    QTRY_COMPARE_WITH_TIMEOUT(wallets->rowCount(), 1, kWait);
    QVERIFY(QTest::qWaitFor([&] { return !wallets->refreshingBalance(); }, kWait));
    m.model.selectWallets(wallets.get(), true);
    QVERIFY(m.settled());
    // Device B's wallet sent the Bitcoin history's transaction.
    QVERIFY(m.model.rowCount() > 0);
    for (int r = 0; r < m.model.rowCount(); ++r) {
        QCOMPARE(m.at(r, TSTransactions::WalletTypeRole).toUInt(), uint(kBtc));
        QCOMPARE(m.at(r, TSTransactions::FromRole).toString(), QString::fromLatin1(kForeignBtc));
        QCOMPARE(m.at(r, TSTransactions::TransactionDirectionRole).toUInt(), uint(TSInfo::TD_Sent));
    }

    // Back to device A for whatever follows.
    lib->setCurrentDevice(deviceA.id);
    QVERIFY(apptest::NoWorkerLeft(*lib));
    QVERIFY(loadWallets());
}

void TestTSTransactionsHistory::deviceChangeEndsStatusAndChecks_data()
{
    QTest::addColumn<bool>("toNone");
    QTest::newRow("device A to device B") << false;
    QTest::newRow("device A to none") << true;
}

// A device change, to another device or to none, ends the status tracking of
// the old device's transactions (the request it awaits no longer counts, its
// late answer moves nothing, no id stays watched) and drops the send form's
// outputs and open destination checks.
void TestTSTransactionsHistory::deviceChangeEndsStatusAndChecks()
{
    QFETCH(bool, toNone);
    std::vector<std::string> routes = standardRoutes();
    routes.push_back(Route(kBtcStatusPath, NodeReply(StatusElements({kTx1}, "inMempool"), "node"), 3000));
    QVERIFY(Script(routes));
    const auto proxy = walletsMatching(QStringLiteral("^") + kBtcKeyHash + QStringLiteral("$"));
    Model m(*this);
    m.model.selectWallets(proxy.get());
    QVERIFY(m.settled());
    QSignalSpy outputs(&m.model, &TSTransactions::unspentTransactionsFilled);
    m.model.fillUnspentTransactions(kBtc, kBtcKeyHash, false);
    QVERIFY(outputs.wait(kWait));
    QVERIFY(apptest::NoWorkerLeft(*lib));
    QCoreApplication::processEvents();
    QVERIFY(Access::cachedOutputs(m.model, kBtcKeyHash));
    Access::openCheck(m.model, TSInfo::WT_ripple, QStringLiteral("rHb9CJAWyB4rj91VRWn96DkukG4bwdtyTh"));
    m.model.addToTxStatusCheck(kBtc, {kTx1}, 0);
    QVERIFY(Access::tick(m.model));
    QVERIFY(m.model.refreshingTransactions());
    QCOMPARE(Access::watched(m.model, kBtc), QStringList{kTx1});

    QueuedSpy statusReplies(lib.get(), &TSLib::transactionStatusFilled);
    QSignalSpy refreshing(&m.model, &TSTransactions::refreshingTransactionsChanged);
    // Emitted on a worker thread, possibly before a wait() could begin:
    // the spy's count is what to wait on, then the model's queued handling
    // (posted before the spy heard it) is delivered.
    QSignalSpy changed(lib.get(), &TSLib::currentDeviceChanged);
    const qsizetype seen4 = changed.count();
    lib->setCurrentDevice(toNone ? 255 : deviceB.id);
    QVERIFY(QTest::qWaitFor([&] { return changed.count() > seen4; }, kWait));
    QCoreApplication::processEvents(); // the model's own, queued, handling
    QVERIFY(statusReplies.count() == 0);
    QVERIFY(!m.model.refreshingTransactions());
    QCOMPARE(refreshing.count(), 1);
    QVERIFY(Access::watched(m.model, kBtc).isEmpty());
    QVERIFY(!Access::cachedOutputs(m.model, kBtcKeyHash));
    QCOMPARE(Access::openChecks(m.model), 0);
    // The old device's status answer comes late and is not awaited.
    QVERIFY(statusReplies.wait(1, kWait));
    QCoreApplication::sendPostedEvents();
    QVERIFY(!m.model.refreshingTransactions());
    QCOMPARE(refreshing.count(), 1);

    // Back to device A for whatever follows.
    const qsizetype seen5 = changed.count();
    lib->setCurrentDevice(deviceA.id);
    QVERIFY(QTest::qWaitFor([&] { return changed.count() > seen5; }, kWait));
    QCoreApplication::processEvents(); // the model's own, queued, handling
    QVERIFY(apptest::NoWorkerLeft(*lib));
    QVERIFY(loadWallets());
}

namespace {

// A catalogue that marks every text of the library's context it is asked
// for, so that a line shows which of its pieces were translated and when.
class MarkingTranslator : public QTranslator {
public:
    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override
    {
        return qstrcmp(context, "TSLib") == 0 ? QStringLiteral("<%1>").arg(QString::fromUtf8(source)) : QString();
    }
    bool isEmpty() const override { return false; }
};

}  // namespace

// The line naming a history's service follows a language switch at once:
// the reply's service and its troubles are kept, the words read when the
// line is, in the language then installed.
void TestTSTransactionsHistory::sourceLineFollowsTheLanguage_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("err");
    QTest::addColumn<bool>("leftOut");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("translated");
    QTest::newRow("rate limit") << "explorer" << int(TSInfo::EC_PREVIOUS_COMMAND_NOT_COMPLETED) << false
                                << "explorer - rate limit reached!" << "explorer< - rate limit reached!>";
    QTest::newRow("records left out before a rate limit")
        << "explorer" << int(TSInfo::EC_PREVIOUS_COMMAND_NOT_COMPLETED) << true
        << "explorer, but some records could not be read - rate limit reached!"
        << "explorer<, but some records could not be read>< - rate limit reached!>";
    QTest::newRow("records left out by an unnamed service")
        << "" << int(TSInfo::EC_NO_ERROR) << true << "the service, but some records could not be read"
        << "<the service><, but some records could not be read>";
    QTest::newRow("too large") << "" << int(TSInfo::EC_MEMORY_FAILURE) << false
                               << "the service, but it is too large to show"
                               << "<the service><, but it is too large to show>";
    QTest::newRow("a plain answer") << "explorer" << int(TSInfo::EC_NO_ERROR) << false << "explorer" << "explorer";
}

void TestTSTransactionsHistory::sourceLineFollowsTheLanguage()
{
    QFETCH(QString, source);
    QFETCH(int, err);
    QFETCH(bool, leftOut);
    QFETCH(QString, english);
    QFETCH(QString, translated);
    Model m(*this);
    const QString key = QString::number(uint(kBtc));
    Access::reply(m.model, kBtc, kBtcKeyHash, {}, TSInfo::ErrorCodeE(err), source, leftOut);
    QCOMPARE(m.model.sourceInfo().value(key).toString(), english);

    QSignalSpy changed(&m.model, &TSTransactions::sourceInfoChanged);
    MarkingTranslator catalogue;
    QVERIFY(QCoreApplication::installTranslator(&catalogue));
    m.model.retranslate();
    QCOMPARE(changed.size(), 1);
    QCOMPARE(m.model.sourceInfo().value(key).toString(), translated);

    QVERIFY(QCoreApplication::removeTranslator(&catalogue));
    m.model.retranslate();
    QCOMPARE(changed.size(), 2);
    QCOMPARE(m.model.sourceInfo().value(key).toString(), english);
}

int main(int argc, char** argv)
{
    return apptest::RunWithOwnSettings<TestTSTransactionsHistory>(argc, argv);
}

#include "tst_tstransactions_history.moc"
