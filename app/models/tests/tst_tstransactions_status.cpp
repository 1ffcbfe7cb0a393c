// Pending transactions followed until final, against the real library with
// the local services playing the node service and the simulated wallet
// device current: the grace time of a transaction the service does not know
// yet, finished transactions graded by their confirmations, the staking mark
// of a Cardano delegation, the grading on a new confirmation threshold, and
// the status requests the model awaits. The status tick is the model's own
// timer, fired by the test; every time is the test's clock. A model tester
// watches every change.

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <string>
#include <vector>

#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/models/TSCurrencies.h"
#include "app/models/TSDevices.h"
#include "app/models/TSTransactions.h"
#include "app/models/TSNFTs.h"
#include "app/models/TSWallets.h"
#include "app/models/tests/LibrarySession.h"
#include "app/models/tests/NftsTestSupport.h"
#include "app/models/tests/OwnSettingsMain.h"
#include "app/models/tests/WalletsTestSupport.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/testing/QueuedSpy.h"
#include "app/testing/WorkerWaits.h"
#include "devicelib/webservice/tests/server/TestServer.h"

using namespace apptest::wallets;
using apptest::LibraryEnvironment;
using Row = TSTransactions::transactionInfo;
using Stats = QHash<QString, TSInfo::TransactionStatusE>;

struct TSTransactionsTestAccess {
    static void addRows(TSTransactions& model, const QList<Row>& rows)
    {
        const int first = static_cast<int>(model.rows_.size());
        model.beginInsertRows(QModelIndex(), first, first + static_cast<int>(rows.size()) - 1);
        model.rows_.append(rows);
        model.endInsertRows();
    }
    static Row row(TSTransactions& model, int r) { return model.rows_.at(r); }
    static QHash<QString, TSTransactions::savedTxInfo>& saved(TSTransactions& model)
    {
        return model.savedTransactions_;
    }
    static QStringList watched(TSTransactions& model, TSInfo::WalletTypeE type)
    {
        return model.watchedIds_.value(type);
    }
    // The status timer's timeout, as its 15 s would end.
    static bool tick(TSTransactions& model) { return QMetaObject::invokeMethod(&model.statusTimer_, "timeout"); }
    static void deviceChanged(TSTransactions& model) { model.resetStatusTracking(); }
};
using Access = TSTransactionsTestAccess;

namespace {

constexpr int kWait = 90000;
const std::string kBtcStatus = "/api-live/blockChain/BTC/getTransactionStatus";
const std::string kAdaStatus = "/api-live/blockChain/ADA/getTransactionStatus";
const QString kSavedRoot = QStringLiteral("curDevice.transactions");
// Two well-known Bitcoin transaction ids and two Cardano-like ones, as the
// rows hold them (upper case).
const QString kTxA = QStringLiteral("4A5E1E4BAAB89F3A32518A88C31BC87F618F76673E2CC77AB2127B7AFDEDA33B");
const QString kTxB = QStringLiteral("0E3E2357E806B6CDB1F70B54C3A3A17B6714EE1F0E68BEBB44A74B1EFD512098");
const QString kAdaTxA = QStringLiteral("8F3A0A5D1E6B2C4D7E9F0A1B2C3D4E5F60718293A4B5C6D7E8F90A1B2C3D4E5F");
const QString kAdaTxB = QStringLiteral("1C2D3E4F5A6B7C8D9E0F1A2B3C4D5E6F708192A3B4C5D6E7F8091A2B3C4D5E6F");

// An id as the service echoes it: as it was asked for.
std::string Id(const QString& id)
{
    return id.toStdString();
}

// The node service's status reply: each id with the service's state text.
std::string StatusReply(const std::vector<std::pair<std::string, std::string>>& states, int delayMs = 0)
{
    std::string body;
    for (const auto& [id, state] : states)
        body += (body.empty() ? "" : ",") + std::string(R"({"id":")") + id + R"(","txStatus":")" + state + R"("})";
    return R"({"delayMs":)" + std::to_string(delayMs) + R"(,"json":{"errorCode":null,"responseBody":[)" + body
           + R"(],"metadata":{"providedBy":"node-source"}}})";
}

std::string Route(const std::string& path, const std::string& reply)
{
    return R"({"method":"POST","path":")" + path + R"(","replies":[)" + reply + "]}";
}

// The routes replace all others (anything else is a 404) and the log starts
// anew.
bool Script(const std::vector<std::string>& routes)
{
    std::string joined;
    for (const std::string& route : routes)
        joined += (joined.empty() ? "" : ",") + route;
    return LibraryEnvironment::script(R"({"routes":[)" + joined + R"(],"default":{"status":404,"body":"no route"}})");
}

// The bodies of the status requests that reached `path`.
std::vector<std::string> StatusBodies(const std::string& path, size_t atLeast = 0)
{
    std::vector<std::string> bodies;
    for (const auto& entry : LibraryEnvironment::requests(atLeast))
        if (entry.path == path)
            bodies.push_back(entry.body);
    return bodies;
}

std::string Body(const QStringList& ids)
{
    return R"({"txHash":")" + ids.join(QLatin1Char(',')).toStdString() + R"("})";
}

}  // namespace

class TestTSTransactionsStatus : public QObject {
    Q_OBJECT

    struct Model {
        explicit Model(TestTSTransactionsStatus& t, TSNFTs* nfts = nullptr)
            : model(t.lib.get(), t.settings.get(), nullptr, t.wallets.get(), t.currencies.get(), nullptr, nfts,
                    nullptr),
              tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal)
        {
            model.setClock(clock.hook());
        }
        apptest::TestClock clock;
        TSTransactions model;
        QAbstractItemModelTester tester;

        uint status(int r) const { return model.data(model.index(r, 0), TSTransactions::StatusRole).toUInt(); }
        bool canSpeedup(int r) const { return model.data(model.index(r, 0), TSTransactions::CanSpeedupRole).toBool(); }
        // A check entry for `ids` due 10 s on, the tick at which it is not
        // due yet, the clock moved past it and the tick that sends it.
        bool ask(TSInfo::WalletTypeE type, const QStringList& ids)
        {
            model.addToTxStatusCheck(type, ids, 10000);
            if (!Access::tick(model) || model.refreshingTransactions())
                return false;
            clock.now = clock.now.addSecs(10);
            return Access::tick(model) && model.refreshingTransactions();
        }
        bool answered() { return QTest::qWaitFor([this] { return !model.refreshingTransactions(); }, kWait); }
    };

    // A transaction this program sent at `time`, still pending.
    static Row Sent(TSInfo::WalletTypeE type, const QString& hash, const QDateTime& time, const QString& from)
    {
        Row row;
        row.walletType = type;
        row.hash = hash;
        row.setHashes({hash});
        row.type = TSInfo::TT_Transfer;
        row.direction = TSInfo::TD_Sent;
        row.status = TSInfo::TS_Pending;
        row.from = from;
        row.to = QStringLiteral("1A1zP1eP5QGefi2DMPTfTL5SLmv7DivfNa");
        row.time = time;
        row.amount = TSAmount(100000ull);
        row.fee = 225;
        row.feePrice = 12;
        return row;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(apptest::StartSession(lib, settings));
        device = apptest::PlugWalletDevice("TS-status-A", apptest::StandardWallets());
        QVERIFY(device.id != 0);
        devices = std::make_unique<TSDevices>(lib.get());
        QTRY_COMPARE_WITH_TIMEOUT(devices->knownWalletTypes(device.id).size(), 9, kWait);
        currencies = std::make_unique<TSCurrencies>(lib.get(), settings.get(), devices.get());
        apptest::StoreEnabledSet(*settings, *currencies);
        lib->setCurrentDevice(device.id);
        QVERIFY(apptest::NoWorkerLeft(*lib));
        QTRY_VERIFY_WITH_TIMEOUT(currencies->findCurrency(kAda) >= 0, kWait);
        QTRY_VERIFY_WITH_TIMEOUT(settings->writeSetting(QStringLiteral("curDevice.probe"), 1), kWait);
        QVERIFY(Script({}));
        wallets = std::make_unique<TSWallets>(lib.get(), nullptr, currencies.get(), nullptr, settings.get());
        QSignalSpy loaded(wallets.get(), &TSWallets::walletsAdded);
        wallets->refresh();
        QVERIFY(loaded.wait(kWait));
        QTRY_VERIFY_WITH_TIMEOUT(!wallets->refreshingBalance(), kWait);
        shelley = lib->AddressToType(device.id, kAda, kAdaKey, TSInfo::AT_CardanoShelley, QString());
        QVERIFY(wallets->findAddress(kAda, shelley) >= 0);
        QVERIFY(wallets->findAddress(kBtc, kBtcKeyHash) >= 0);
        QCOMPARE(settings->confirmationsForConfirmed(), 4u);
    }

    void cleanup()
    {
        // What a final status set off (balance requests) ends before the
        // next test.
        QTRY_VERIFY_WITH_TIMEOUT(!wallets->refreshingBalance(), kWait);
        QVERIFY(apptest::NoWorkerLeft(*lib));
        for (const QString& key : settings->enumerateKeys(kSavedRoot, false))
            settings->removeSetting(kSavedRoot + QLatin1Char('.') + key);
    }

    void cleanupTestCase()
    {
        wallets.reset();
        currencies.reset();
        apptest::StopSession(lib, settings, devices);
    }

    // A transaction the service does not know yet counts as pending for
    // 30 minutes after it was sent, then as rejected: it loses its speed-up,
    // is no longer asked for, and its saved record is written rejected.
    void unknownTransactionGraceTime_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<uint>("status");
        QTest::newRow("10 minutes") << 10 << uint(TSInfo::TS_Pending);
        QTest::newRow("31 minutes") << 31 << uint(TSInfo::TS_Rejected);
    }
    void unknownTransactionGraceTime()
    {
        QFETCH(int, minutes);
        QFETCH(uint, status);
        const bool rejected = status == TSInfo::TS_Rejected;
        QVERIFY(Script({Route(kBtcStatus, StatusReply({{Id(kTxA), "nonExistant"}}))}));
        Model m(*this);
        const QDateTime sentAt = m.clock.now;
        Row row = Sent(kBtc, kTxA, sentAt, kBtcKeyHash);
        row.canSpeedup = true;
        Access::addRows(m.model, {row});
        TSTransactions::savedTxInfo record = m.model.savedFromTx(row);
        record.status = TSInfo::TS_Pending;
        Access::saved(m.model).insert(kTxA, record);
        m.clock.now = sentAt.addSecs(minutes * 60 - 10);

        QSignalSpy changed(&m.model, &QAbstractItemModel::dataChanged);
        QSignalSpy refreshing(&m.model, &TSTransactions::refreshingTransactionsChanged);
        QVERIFY(m.ask(kBtc, {kTxA}));
        QVERIFY(m.answered());
        QCOMPARE(refreshing.count(), 2);
        QCOMPARE(StatusBodies(kBtcStatus), std::vector<std::string>{Body({kTxA})});

        QCOMPARE(m.status(0), status);
        QCOMPARE(m.canSpeedup(0), !rejected);
        QCOMPARE(Access::watched(m.model, kBtc), rejected ? QStringList() : QStringList{kTxA});
        QCOMPARE(Access::saved(m.model).value(kTxA).status, TSInfo::TransactionStatusE(status));
        const QString stored = settings->readSetting(kSavedRoot + QLatin1Char('.') + kTxA).toString();
        if (rejected) {
            QCOMPARE(m.model.readSavedValue(stored).status, TSInfo::TS_Rejected);
            QCOMPARE(changed.count(), 2);
            QCOMPARE(changed.at(0).at(2).value<QList<int>>(), QList<int>{TSTransactions::StatusRole});
            QCOMPARE(changed.at(1).at(2).value<QList<int>>(), QList<int>{TSTransactions::CanSpeedupRole});
        } else {
            QVERIFY(stored.isEmpty());
            QCOMPARE(changed.count(), 0);
        }
    }

    // An id without a row only moves its saved record in memory; nothing is
    // written until a row of it is final.
    void savedRecordWithoutRowStaysInMemory()
    {
        QVERIFY(Script({Route(kBtcStatus, StatusReply({{Id(kTxB), "inBlockchain"}}))}));
        Model m(*this);
        TSTransactions::savedTxInfo record = m.model.savedFromTx(Sent(kBtc, kTxB, m.clock.now, kBtcKeyHash));
        record.status = TSInfo::TS_Pending;
        Access::saved(m.model).insert(kTxB, record);
        QVERIFY(m.ask(kBtc, {kTxB}));
        QVERIFY(m.answered());
        QCOMPARE(Access::saved(m.model).value(kTxB).status, TSInfo::TS_Finished);
        QVERIFY(!settings->readSetting(kSavedRoot + QLatin1Char('.') + kTxB).isValid());
        QCOMPARE(Access::watched(m.model, kBtc), QStringList{kTxB});
    }

    // In the chain, a transaction counts as confirmed from the threshold on
    // where the chain's services count confirmations; either way it is no
    // longer asked for.
    void finishedGradedByConfirmations_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<quint64>("confirmations");
        QTest::addColumn<uint>("status");
        QTest::newRow("Bitcoin below the threshold") << int(kBtc) << quint64(2) << uint(TSInfo::TS_Pending);
        QTest::newRow("Bitcoin at the threshold") << int(kBtc) << quint64(4) << uint(TSInfo::TS_Finished);
        QTest::newRow("Cardano without confirmations") << int(kAda) << quint64(0) << uint(TSInfo::TS_Finished);
    }
    void finishedGradedByConfirmations()
    {
        QFETCH(int, type);
        QFETCH(quint64, confirmations);
        QFETCH(uint, status);
        const auto walletType = static_cast<TSInfo::WalletTypeE>(type);
        const QString id = walletType == kAda ? kAdaTxA : kTxA;
        QVERIFY(Script({Route(walletType == kAda ? kAdaStatus : kBtcStatus,
                              StatusReply({{Id(id), "inBlockchain"}}))}));
        Model m(*this);
        Row row = Sent(walletType, id, m.clock.now, walletType == kAda ? shelley : kBtcKeyHash);
        row.confirmations = confirmations;
        Access::addRows(m.model, {row});
        QVERIFY(m.ask(walletType, {id}));
        QVERIFY(m.answered());
        QCOMPARE(m.status(0), status);
        QVERIFY(Access::watched(m.model, walletType).isEmpty());
    }

    // A delegation in the chain is no longer under way: its wallet's busy
    // mark goes. A rejected transaction that could be sped up only loses its
    // speed-up.
    void cardanoDelegationClearsTheBusyMark()
    {
        const int r = wallets->findAddress(kAda, shelley);
        const auto busy = [&] {
            return wallets->data(wallets->index(r, 0), TSWallets::ExtraBalancesRole)
                .toMap()
                .value(QStringLiteral("delegationBusy"))
                .toBool();
        };
        QVERIFY(Script({Route(kAdaStatus,
                              StatusReply({{Id(kAdaTxA), "inBlockchain"}, {Id(kAdaTxB), "nonExistant"}}))}));
        Model m(*this);
        Row delegation = Sent(kAda, kAdaTxA, m.clock.now, shelley);
        delegation.type = TSInfo::TT_Delegate;
        delegation.chainToWrite().delegation = TSInfo::DT_Delegate;
        // Sent long before: unknown to the service, it is rejected.
        Row stale = delegation;
        stale.hash = kAdaTxB;
        stale.setHashes({kAdaTxB});
        stale.time = m.clock.now.addSecs(-3600);
        stale.canSpeedup = true;

        Access::addRows(m.model, {stale});
        wallets->setWalletBusyStaking(kAda, shelley, true);
        QVERIFY(m.ask(kAda, {kAdaTxB}));
        QVERIFY(m.answered());
        QCOMPARE(m.status(0), uint(TSInfo::TS_Rejected));
        QVERIFY(!m.canSpeedup(0));
        QVERIFY(busy());

        Access::addRows(m.model, {delegation});
        QVERIFY(m.ask(kAda, {kAdaTxA}));
        QVERIFY(m.answered());
        QCOMPARE(m.status(1), uint(TSInfo::TS_Finished));
        QVERIFY(!busy());
    }

    // The reply names ids in the gateway's form; a row is found by its id in
    // upper case, except on Solana, whose ids must match exactly. The
    // model's request is sent, and the reply of the test's own answers it
    // before the library's.
    void replyIdsMatchedByCase_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("hash");
        QTest::addColumn<QString>("replied");
        QTest::addColumn<uint>("status");
        const QString evm = QStringLiteral("0X5C504ED432CB51138BCF09AA5E8A410DD4A1E204EF84BFED1BE16DFBA1B22060");
        const QString sol =
            QStringLiteral("5VfYmGC4sXDpVDhWKDnwYyBwEQcz2bTXkrzsBTjrqqgbhpZs5u4EKHhBnGBFVbZ81bqbcqJ8nkdUK7B4ErBnd7ng");
        QTest::newRow("EVM in lower case") << int(kEth) << evm << evm.toLower() << uint(TSInfo::TS_Rejected);
        QTest::newRow("Solana exactly") << int(TSInfo::WT_solana) << sol << sol << uint(TSInfo::TS_Rejected);
        QTest::newRow("Solana in upper case")
            << int(TSInfo::WT_solana) << sol << sol.toUpper() << uint(TSInfo::TS_Pending);
    }
    void replyIdsMatchedByCase()
    {
        QFETCH(int, type);
        QFETCH(QString, hash);
        QFETCH(QString, replied);
        QFETCH(uint, status);
        const auto walletType = static_cast<TSInfo::WalletTypeE>(type);
        QVERIFY(Script({}));
        Model m(*this);
        Access::addRows(m.model, {Sent(walletType, hash, m.clock.now, QString())});
        QueuedSpy replies(lib.get(), &TSLib::transactionStatusFilled);
        QVERIFY(m.ask(walletType, {hash}));
        emit lib->transactionStatusFilled(TSInfo::EC_NO_ERROR, walletType, Stats{{replied, TSInfo::TS_Rejected}});
        QCOMPARE(m.status(0), status);
        QCOMPARE(Access::watched(m.model, walletType).isEmpty(), status == TSInfo::TS_Rejected);
        // A reply naming an id the model did not ask for answers nothing: the
        // library's own reply still counts.
        QCOMPARE(m.model.refreshingTransactions(), status != TSInfo::TS_Rejected);
        QVERIFY(replies.wait(2, kWait));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(m.status(0), status);
        QVERIFY(!m.model.refreshingTransactions());
    }

    // A failed request changes nothing but the count: its ids stay watched.
    void failedRequestKeepsTheIdsWatched()
    {
        QVERIFY(Script({Route(kBtcStatus, R"({"status":200,"json":{"errorCode":"E500","responseBody":null}})")}));
        Model m(*this);
        Access::addRows(m.model, {Sent(kBtc, kTxA, m.clock.now.addSecs(-3600), kBtcKeyHash)});
        QSignalSpy changed(&m.model, &QAbstractItemModel::dataChanged);
        QVERIFY(m.ask(kBtc, {kTxA}));
        QVERIFY(m.answered());
        QCOMPARE(StatusBodies(kBtcStatus).size(), size_t(1));
        QCOMPARE(m.status(0), uint(TSInfo::TS_Pending));
        QCOMPARE(Access::watched(m.model, kBtc), QStringList{kTxA});
        QCOMPARE(changed.count(), 0);
    }

    // A final status asks for the balances of the own wallets the
    // transaction touched; a pending one asks for nothing.
    void finalStatusRefreshesBalances()
    {
        const std::string balances = "/api-live/blockChain/BTC/getBalances";
        QVERIFY(Script({Route(kBtcStatus, StatusReply({{Id(kTxA), "inMempool"}})),
                        Route(kBtcStatus, StatusReply({{Id(kTxA), "inMempool"}}))}));
        Model m(*this);
        Row row = Sent(kBtc, kTxA, m.clock.now, kBtcKeyHash);
        row.confirmations = 6;
        Access::addRows(m.model, {row});
        QVERIFY(m.ask(kBtc, {kTxA}));
        QVERIFY(m.answered());
        QVERIFY(!wallets->refreshingBalance());
        QVERIFY(StatusBodies(balances).empty());

        QVERIFY(Script({Route(kBtcStatus, StatusReply({{Id(kTxA), "inBlockchain"}}))}));
        QVERIFY(m.ask(kBtc, {kTxA}));
        QVERIFY(m.answered());
        QCOMPARE(m.status(0), uint(TSInfo::TS_Finished));
        const auto askedFor = [&] {
            const std::vector<std::string> asked = StatusBodies(balances);
            return std::any_of(asked.cbegin(), asked.cend(), [](const std::string& body) {
                return body.find(kBtcKeyHash.toStdString()) != std::string::npos;
            });
        };
        QTRY_VERIFY_WITH_TIMEOUT(askedFor(), kWait);
    }

    // A new threshold grades the rows again: finished rows below it become
    // pending and pending rows at or above it finished; rejected and unknown
    // rows stay.
    void thresholdChangeRegrades()
    {
        Model m(*this);
        QList<Row> rows;
        const QList<std::pair<quint64, TSInfo::TransactionStatusE>> start = {
            {3, TSInfo::TS_Pending},  {4, TSInfo::TS_Finished},  {9, TSInfo::TS_Finished},
            {10, TSInfo::TS_Finished}, {5, TSInfo::TS_Rejected}, {12, TSInfo::TS_NonExistant},
        };
        for (const auto& [confirmations, status] : start) {
            Row row = Sent(kBtc, QStringLiteral("%1").arg(rows.size()), m.clock.now, kBtcKeyHash);
            row.confirmations = confirmations;
            row.status = status;
            rows.append(row);
        }
        Access::addRows(m.model, rows);
        const auto statuses = [&] {
            QList<uint> all;
            for (int r = 0; r < m.model.rowCount(); ++r)
                all.append(m.status(r));
            return all;
        };

        // The threshold as the user changes it: through the setting.
        const QString key = QStringLiteral("programSettings.confirmationsForConfirmed");
        QSignalSpy changed(&m.model, &QAbstractItemModel::dataChanged);
        QVERIFY(settings->writeSetting(key, 10));
        QCOMPARE(statuses(), (QList<uint>{1, 1, 1, 0, 2, 3}));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
        QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 2);
        QCOMPARE(changed.at(0).at(2).value<QList<int>>(), QList<int>{TSTransactions::StatusRole});

        QVERIFY(settings->writeSetting(key, 4));
        QCOMPARE(settings->confirmationsForConfirmed(), 4u);
        QCOMPARE(statuses(), (QList<uint>{1, 0, 0, 0, 2, 3}));
    }

    // A final transfer of an NFT from an own wallet has the NFT model ask
    // for that wallet's holdings until they show the change.
    void finalNftTransferFetchesTheHoldings()
    {
        QVERIFY(Script({}));
        TSNFTs nfts(lib.get(), settings.get(), wallets.get());
        QTRY_VERIFY_WITH_TIMEOUT(!nfts.refreshing(), kWait);
        QVERIFY(apptest::NoWorkerLeft(*lib));
        QCOMPARE(TSNFTsTestAccess::watches(nfts), 0);
        Model m(*this, &nfts);
        const int wallet = wallets->findAddress(kEth, kEthAddress);
        QVERIFY(wallet >= 0);
        const QString own = wallets->data(wallets->index(wallet, 0), TSWallets::PublicAddressRole).toString();
        const QString hash = QStringLiteral("0X5C504ED432CB51138BCF09AA5E8A410DD4A1E204EF84BFED1BE16DFBA1B22060");
        Row transfer = Sent(kEth, hash, m.clock.now, own);
        transfer.type = TSInfo::TT_TransferFunction;
        transfer.function = TSInfo::ETHC_TransferFrom;
        transfer.to = QStringLiteral("0x52908400098527886e0f7030069857d2e4169ee7");
        transfer.confirmations = 12;
        Access::addRows(m.model, {transfer});
        QueuedSpy replies(lib.get(), &TSLib::transactionStatusFilled);
        QVERIFY(m.ask(kEth, {hash}));
        emit lib->transactionStatusFilled(TSInfo::EC_NO_ERROR, kEth, Stats{{hash, TSInfo::TS_Finished}});
        QCOMPARE(m.status(0), uint(TSInfo::TS_Finished));
        QCOMPARE(TSNFTsTestAccess::watches(nfts), 1);
        // The library's own answer to the request is no longer awaited.
        QVERIFY(replies.wait(2, kWait));
        QCoreApplication::sendPostedEvents();
        QTRY_VERIFY_WITH_TIMEOUT(!nfts.refreshing(), kWait);
        QVERIFY(apptest::NoWorkerLeft(*lib));
    }

    // Two entries of one wallet type due at one tick send two requests, the
    // second with the ids of both; a request equal to one still awaited is
    // not sent again.
    void awaitedRequestNotSentAgain_data()
    {
        QTest::addColumn<QStringList>("second");
        QTest::addColumn<int>("requests");
        QTest::newRow("other ids") << QStringList{kTxB} << 2;
        QTest::newRow("same ids") << QStringList{kTxA.toLower()} << 1;
    }
    void awaitedRequestNotSentAgain()
    {
        QFETCH(QStringList, second);
        QFETCH(int, requests);
        QVERIFY(Script({Route(kBtcStatus, StatusReply({{Id(kTxA), "inMempool"}, {Id(kTxB), "inMempool"}}))}));
        Model m(*this);
        Access::addRows(m.model,
                        {Sent(kBtc, kTxA, m.clock.now, kBtcKeyHash), Sent(kBtc, kTxB, m.clock.now, kBtcKeyHash)});
        m.model.addToTxStatusCheck(kBtc, {kTxA}, 5000);
        QVERIFY(m.ask(kBtc, second));
        QVERIFY(m.answered());
        std::vector<std::string> bodies = StatusBodies(kBtcStatus, size_t(requests));
        std::sort(bodies.begin(), bodies.end());
        if (requests == 2)
            QCOMPARE(bodies, (std::vector<std::string>{Body({kTxA}), Body({kTxA, kTxB})}));
        else
            QCOMPARE(bodies, std::vector<std::string>{Body({kTxA})});
        QCOMPARE(m.status(0), uint(TSInfo::TS_Pending));
    }

    // The clock set back a day after a check was queued: the check goes out
    // at the next tick, not a day on.
    void clockSetBackSendsTheCheck()
    {
        QVERIFY(Script({Route(kBtcStatus, StatusReply({{Id(kTxA), "inMempool"}}))}));
        Model m(*this);
        Access::addRows(m.model, {Sent(kBtc, kTxA, m.clock.now, kBtcKeyHash)});
        m.model.addToTxStatusCheck(kBtc, {kTxA}, 10000);
        QVERIFY(Access::tick(m.model));
        QVERIFY(!m.model.refreshingTransactions());
        m.clock.now = m.clock.now.addDays(-1);
        QVERIFY(Access::tick(m.model));
        QVERIFY(m.model.refreshingTransactions());
        QVERIFY(m.answered());
        QCOMPARE(StatusBodies(kBtcStatus, 1), std::vector<std::string>{Body({kTxA})});
    }

    // A reply that says nothing of a row's id, once its ids are in upper
    // case, leaves the row as it was; a reply the model no longer awaits
    // changes nothing.
    void replyWithoutTheRowsId()
    {
        // The service answers late, after the reply of the test's own.
        QVERIFY(Script({Route(kAdaStatus,
                              StatusReply({{Id(kAdaTxA), "inBlockchain"}, {Id(kAdaTxB), "inBlockchain"}}, 300))}));
        Model m(*this);
        Access::addRows(m.model,
                        {Sent(kAda, kAdaTxA, m.clock.now, shelley), Sent(kAda, kAdaTxB, m.clock.now, shelley)});
        QueuedSpy replies(lib.get(), &TSLib::transactionStatusFilled);
        QVERIFY(m.ask(kAda, {kAdaTxA, kAdaTxB}));
        QSignalSpy changed(&m.model, &QAbstractItemModel::dataChanged);
        emit lib->transactionStatusFilled(TSInfo::EC_NO_ERROR, kAda, Stats{{kAdaTxA.toLower(), TSInfo::TS_Pending}});
        QVERIFY(!m.model.refreshingTransactions());
        QCOMPARE(m.status(0), uint(TSInfo::TS_Pending));
        QCOMPARE(m.status(1), uint(TSInfo::TS_Pending));
        QCOMPARE(Access::watched(m.model, kAda), (QStringList{kAdaTxA, kAdaTxB}));

        // The service's own answer: both in the chain, but no longer awaited.
        QVERIFY(replies.wait(2, kWait));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(m.status(0), uint(TSInfo::TS_Pending));
        QCOMPARE(m.status(1), uint(TSInfo::TS_Pending));
        QCOMPARE(changed.count(), 0);
        QVERIFY(!m.model.refreshingTransactions());
    }

    // A reply to no request of the model's: no status moves, and the count
    // behind refreshingTransactions stays.
    void replyNotAwaitedChangesNothing()
    {
        Model m(*this);
        Access::addRows(m.model, {Sent(kBtc, kTxA, m.clock.now.addSecs(-3600), kBtcKeyHash)});
        QSignalSpy changed(&m.model, &QAbstractItemModel::dataChanged);
        QSignalSpy refreshing(&m.model, &TSTransactions::refreshingTransactionsChanged);
        emit lib->transactionStatusFilled(TSInfo::EC_NO_ERROR, kBtc, Stats{{kTxA, TSInfo::TS_Rejected}});
        emit lib->transactionStatusFilled(TSInfo::EC_SERVICE_NOT_AVAILABLE, kBtc, Stats{});
        QCOMPARE(m.status(0), uint(TSInfo::TS_Pending));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(refreshing.count(), 0);
        QVERIFY(!m.model.refreshingTransactions());
    }

    // A new device: the requests sent for the old one no longer count and
    // their replies change nothing; the ids are no longer watched.
    void deviceChangeForgetsAwaitedRequests()
    {
        QVERIFY(Script({Route(kAdaStatus, StatusReply({{Id(kAdaTxA), "inBlockchain"}}, 300))}));
        Model m(*this);
        Access::addRows(m.model, {Sent(kAda, kAdaTxA, m.clock.now, shelley)});
        QueuedSpy replies(lib.get(), &TSLib::transactionStatusFilled);
        QVERIFY(m.ask(kAda, {kAdaTxA}));
        QSignalSpy refreshing(&m.model, &TSTransactions::refreshingTransactionsChanged);
        Access::deviceChanged(m.model);
        QVERIFY(!m.model.refreshingTransactions());
        QCOMPARE(refreshing.count(), 1);
        QVERIFY(Access::watched(m.model, kAda).isEmpty());

        QVERIFY(replies.wait(1, kWait));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(m.status(0), uint(TSInfo::TS_Pending));
        QVERIFY(!m.model.refreshingTransactions());
        QCOMPARE(refreshing.count(), 1);
    }

private:
    std::unique_ptr<TSLib> lib;
    std::unique_ptr<TSSettings> settings;
    std::unique_ptr<TSDevices> devices;
    std::unique_ptr<TSCurrencies> currencies;
    std::unique_ptr<TSWallets> wallets;
    apptest::WalletDevice device;
    QString shelley;
};

int main(int argc, char** argv)
{
    return apptest::RunWithOwnSettings<TestTSTransactionsStatus>(argc, argv);
}

#include "tst_tstransactions_status.moc"
