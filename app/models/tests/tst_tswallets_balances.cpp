// The wallet model's balances against the real library with the simulated
// wallet device: the requests a load sends, how each family's reply words
// become the two amounts (expectations made by tests/data/make_balance_words.py
// with Python's integers), what a reply announces, the count behind
// refreshingBalance, and asking again for a failed request once the network
// answers again. Replies of the test's own are handed to the model through
// the gateway's signals, on the interface thread as the queued ones arrive.

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/models/TSCurrencies.h"
#include "app/models/TSDevices.h"
#include "app/models/TSWallets.h"
#include "app/models/tests/LibrarySession.h"
#include "app/models/tests/OwnSettingsMain.h"
#include "app/models/tests/WalletsTestSupport.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/testing/QueuedSpy.h"
#include "app/testing/WorkerWaits.h"

using namespace apptest::wallets;
using Balances = QHash<QString, balanceReply>;

// Reaches what a reply or the network leaves behind, and the recheck tick.
struct TSWalletsTestAccess {
    static TSWallets::walletInfo& row(TSWallets& model, int at) { return model.rows_[at]; }
    static void tick(TSWallets& model) { model.onRecheckPendingTimeout(); }
    static int parked(TSWallets& model)
    {
        QMutexLocker lock(&model.pendingMutex_);
        return static_cast<int>(model.pendingBalanceRequests_.size());
    }
    static void dropParked(TSWallets& model)
    {
        QMutexLocker lock(&model.pendingMutex_);
        model.pendingBalanceRequests_.clear();
        model.pendingRequestCount_ = 0;
    }
    static QList<std::pair<TSInfo::WalletTypeE, QStringList>> parkedRequests(TSWallets& model)
    {
        QMutexLocker lock(&model.pendingMutex_);
        QList<std::pair<TSInfo::WalletTypeE, QStringList>> list;
        for (const auto& [walletType, addresses] : std::as_const(model.pendingBalanceRequests_))
            list.append({walletType.type, addresses});
        return list;
    }
    static int outstanding(TSWallets& model) { return model.outstandingRequests_.load(); }
    static void setNetworkOk(TSWallets& model, bool ok) { model.networkOk_->store(ok); }
    static int recheckInterval(TSWallets& model) { return model.recheckTimer_.interval(); }
    // The wake-up for the next figure to come of age: its delay, or -1
    // while none is due.
    static int ageWakeUp(TSWallets& model)
    {
        return model.balanceAgeTimer_.isActive() ? model.balanceAgeTimer_.interval() : -1;
    }
    static void ageTick(TSWallets& model) { model.updateBalanceMarks(); }
};
using Access = TSWalletsTestAccess;

namespace {

constexpr int kWait = 90000;

using apptest::Text;
using apptest::Words;
using Parked = QList<std::pair<TSInfo::WalletTypeE, QStringList>>;

// What a balance-queue case does, in order: a failed reply of the type
// (the addresses given), or a request sent for it (updateBalance).
struct QueueStep {
    enum Kind { Failed, Sent } kind;
    TSInfo::WalletTypeE type;
    QStringList addresses;
};

// The node service answering the Bitcoin balances of `asked`: `total` on
// `holder`, nothing on the others; every other request refused.
std::string BtcBalancesScript(const QStringList& asked, const QString& holder, const char* total)
{
    std::string entries;
    for (const QString& address : asked) {
        const std::string amount = address == holder ? total : "0";
        entries += std::string(entries.empty() ? "" : ",") + "{\"address\":\"" + address.toStdString()
                   + "\",\"totalBalance\":\"" + amount + "\",\"availableBalance\":\"" + amount + "\"}";
    }
    return "{\"routes\":[{\"method\":\"POST\",\"path\":\"/api-live/blockChain/BTC/getBalances\",\"replies\":["
           "{\"status\":200,\"json\":{\"errorCode\":null,\"responseBody\":[" + entries
           + "],\"metadata\":{\"providedBy\":\"node-source\"}}}]}],"
             "\"default\":{\"status\":404,\"body\":\"no route\"}}";
}

}  // namespace

class TestTSWalletsBalances : public QObject, public apptest::WalletTestCase {
    Q_OBJECT

    struct Model : apptest::TestedWallets {
        explicit Model(TestTSWalletsBalances& t) : TestedWallets(t, nullptr, &t.clock) {}
    };

    // The gateway's reply, as it reaches the model on the interface thread.
    void reply(TSInfo::WalletTypeE type, const QStringList& asked, const Balances& balances,
               TSInfo::ErrorCodeE err = TSInfo::EC_NO_ERROR)
    {
        emit lib->walletBalanceFinished(err, currencies->typeWithAddress(type), asked, balances);
    }

private slots:
    void initTestCase()
    {
        openSession([] { return apptest::PlugWalletDevice("TS-balances-A", apptest::StandardWallets()); }, 9,
                    apptest::StoreEnabledSet, kEth);
    }

    void cleanup() { checkSettled(); }

    void cleanupTestCase() { closeSession(); }

    // A load asks once per wallet type: Ethereum and its two enabled tokens
    // are three requests of the one address; every counted request is
    // answered, so refreshingBalance falls back.
    void loadRequestsOnePerType()
    {
        QueuedSpy finished(lib.get(), &TSLib::walletBalanceFinished);
        Model m(*this);
        QSignalSpy refreshing(&m.model, &TSWallets::refreshingBalanceChanged);
        apptest::WalletSignals seen(&m.model);
        QList<QThread*> announced;
        QObject::connect(&m.model, &TSWallets::refreshingBalanceChanged, &m.model,
                         [&announced] { announced.append(QThread::currentThread()); }, Qt::DirectConnection);
        QVERIFY(m.load());
        QVERIFY(!m.model.refreshingBalance());
        QVERIFY(seen.allOnThread(QThread::currentThread()));
        for (QThread* thread : std::as_const(announced))
            QCOMPARE(thread, QThread::currentThread());
        QVERIFY(refreshing.count() >= 2);

        QHash<TSInfo::WalletTypeE, QStringList> asked;
        for (const QVariantList& call : std::as_const(finished.calls)) {
            const auto type = call.at(1).value<TSInfo::walletTypeWithAddressS>().type;
            QVERIFY2(!asked.contains(type), "one request per wallet type");
            asked.insert(type, call.at(2).toStringList());
        }
        for (const auto type : {kEth, kZrx, kCnd})
            QCOMPARE(asked.value(type), QStringList{kEthAddress});
        QVERIFY(asked.contains(kBtc) && asked.contains(kAda) && asked.contains(kEos) && asked.contains(kCro));
        // The three Bitcoin wallets' forms in one request, none twice.
        QStringList btc = asked.value(kBtc);
        QCOMPARE(btc.size(), QSet<QString>(btc.cbegin(), btc.cend()).size());
        QVERIFY(btc.contains(kBtcKeyHash) && btc.contains(kBtcWitness));
        // EOS asks for its account.
        QCOMPARE(asked.value(kEos), QStringList{kEosAccount});
    }

    // One table per family: the reply words of the row's addresses and the
    // two amounts they make.
    void familyTables_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("address");
        QTest::newRow("bitcoin") << "bitcoin" << int(kBtc) << kBtcKeyHash;
        QTest::newRow("ripple") << "ripple" << int(kXrp) << kXrpAddress;
        QTest::newRow("eos") << "eos" << int(kEos) << kEosAccount;
        QTest::newRow("cardano") << "cardano" << int(kAda) << kAdaKey;
        QTest::newRow("ethereum") << "ethereum" << int(kEth) << kEthAddress;
        QTest::newRow("ethereum token") << "ethereum" << int(kZrx) << kEthAddress;
        QTest::newRow("crypto.org") << "cryptoOrg" << int(kCro) << kCroKey;
    }
    void familyTables()
    {
        QFETCH(QString, family);
        QFETCH(int, type);
        QFETCH(QString, address);
        const QJsonArray cases = apptest::BalanceCases(family);
        QVERIFY(!cases.isEmpty());

        Model m(*this);
        QVERIFY(m.load());
        const auto walletType = static_cast<TSInfo::WalletTypeE>(type);
        const int r = m.row(walletType, address);
        QVERIFY(r >= 0);
        const QStringList addresses = m.balanceAddresses(r);
        for (const QJsonValue& entry : cases) {
            const QJsonObject c = entry.toObject();
            const QJsonArray words = c.value("words").toArray();
            QVERIFY(words.size() <= addresses.size());
            Balances balances;
            for (int i = 0; i < words.size(); ++i)
                balances.insert(addresses.at(i).toLower(), Words(words.at(i).toArray()));
            reply(walletType, addresses, balances);
            const TSAmount full = m.amount(r, TSWallets::FullAmountRole);
            const TSAmount available = m.amount(r, TSWallets::AvailableAmountRole);
            QCOMPARE(Text(full), c.value("full").toString());
            QCOMPARE(Text(available), c.value("available").toString());
            QCOMPARE(full.state(), TSAmount::BS_Normal);
            QCOMPARE(available.state(), TSAmount::BS_Normal);
        }
    }

    // The first reply makes unset amounts a normal 0 and announces them; the
    // same reply again announces nothing, yet the previous amounts follow.
    void firstAndRepeatedReply()
    {
        Model m(*this);
        QVERIFY(m.load());
        const int r = m.row(kXrp, kXrpAddress);
        QCOMPARE(m.amount(r, TSWallets::FullAmountRole).state(), TSAmount::BS_Unset);
        const QStringList asked = m.balanceAddresses(r);
        const Balances zero{{asked.first().toLower(), Words({0, 0})}};

        QSignalSpy changed(&m.model, &QAbstractItemModel::dataChanged);
        reply(kXrp, asked, zero);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<QModelIndex>().row(), r);
        const QList<int> roles = changed.at(0).at(2).value<QList<int>>();
        for (const int role : {265, 270, 267, 266, 271, 268})
            QVERIFY2(roles.contains(role), qPrintable(QString::number(role)));
        QCOMPARE(m.amount(r, TSWallets::FullAmountRole), TSAmount(uint256_t(0)));
        QCOMPARE(m.amount(r, TSWallets::PrevFullAmountRole).state(), TSAmount::BS_Unset);

        changed.clear();
        reply(kXrp, asked, zero);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(m.amount(r, TSWallets::PrevFullAmountRole), TSAmount(uint256_t(0)));
        QCOMPARE(m.amount(r, TSWallets::PrevAvailableAmountRole), TSAmount(uint256_t(0)));
    }

    // An XRP wallet without a key-hash form has no balance address: nothing
    // is sent and refreshingBalance never moves.
    void xrpWithoutKeyHashSendsNothing()
    {
        Model m(*this);
        QVERIFY(m.load());
        const int r = m.row(kXrp, kXrpAddress);
        TSWallets::walletInfo& row = Access::row(m.model, r);
        row.allAddresses = {{TSInfo::AT_Base, kXrpAddress}};
        QCOMPARE(m.balanceAddresses(r), QStringList{QString()});

        QSignalSpy refreshing(&m.model, &TSWallets::refreshingBalanceChanged);
        m.model.updateBalance(kXrp, {kXrpAddress}, false);
        m.model.updateBalance(kXrp, {QStringLiteral("rNoSuchWalletOfTheDevice")}, false);
        QCOMPARE(refreshing.count(), 0);
        QVERIFY(!m.model.refreshingBalance());
    }

    // Cardano's amounts hold the staking reward besides its addresses'
    // balances: reward + a + b, past 64 bits.
    void cardanoAddsTheReward()
    {
        Model m(*this);
        QVERIFY(m.load());
        const int r = m.row(kAda, kAdaKey);
        Access::row(m.model, r).extraBalances.insert("stakeReward", QVariant::fromValue(TSAmount(uint256_t(5))));
        const QStringList asked = m.balanceAddresses(r);
        QVERIFY(asked.size() >= 2);
        const uint64_t max = ~uint64_t(0);
        reply(kAda, asked, {{asked.at(0).toLower(), Words({max})}, {asked.at(1).toLower(), Words({max})}});
        // 5 + 2 * (2**64 - 1)
        QCOMPARE(Text(m.amount(r, TSWallets::FullAmountRole)), QStringLiteral("36893488147419103235"));
        QCOMPARE(Text(m.amount(r, TSWallets::AvailableAmountRole)), QStringLiteral("36893488147419103235"));
    }

    // The chain's extras: EOS resources announce only when one changed;
    // Cardano's Byron amount announces while it is not 0; a shared address
    // goes to the first row that holds it; the NFT count of the chain's row.
    void extrasAndSharedAddresses()
    {
        Model m(*this);
        QVERIFY(m.load());
        QSignalSpy changed(&m.model, &QAbstractItemModel::dataChanged);
        const auto roles = [&](int i) { return changed.at(i).at(2).value<QList<int>>(); };

        const int eos = m.row(kEos, kEosAccount);
        const QString account = kEosAccount.toLower();
        reply(kEos, {kEosAccount}, {{account, Words({10, 9, 1, 2, 3, 4, 5, 6, 7, 8})}});
        QCOMPARE(changed.count(), 1);
        QVERIFY(roles(0).contains(TSWallets::ExtraBalancesRole));
        const QVariantMap extra = m.at(eos, TSWallets::ExtraBalancesRole).toMap();
        QCOMPARE(extra.value("netLimitTotal").toULongLong(), 1u);
        QCOMPARE(extra.value("netLimitUsed").toULongLong(), 2u);
        QCOMPARE(extra.value("netLimitOwned").toULongLong(), 3u);
        QCOMPARE(extra.value("cpuLimitTotal").toULongLong(), 4u);
        QCOMPARE(extra.value("cpuLimitUsed").toULongLong(), 5u);
        QCOMPARE(extra.value("cpuLimitOwned").toULongLong(), 6u);
        QCOMPARE(extra.value("ramLimitTotal").toULongLong(), 7u);
        QCOMPARE(extra.value("ramLimitUsed").toULongLong(), 8u);
        changed.clear();
        reply(kEos, {kEosAccount}, {{account, Words({10, 9, 1, 2, 3, 4, 5, 6, 7, 8})}});
        QCOMPARE(changed.count(), 0);
        reply(kEos, {kEosAccount}, {{account, Words({10, 9, 1, 2, 3, 4, 5, 6, 7, 80})}});
        QCOMPARE(changed.count(), 1);
        QCOMPARE(roles(0), QList<int>{TSWallets::ExtraBalancesRole});

        const int ada = m.row(kAda, kAdaKey);
        const QString byron = m.model.addressToType(kAda, kAdaKey, TSInfo::AT_CardanoByron).toLower();
        QVERIFY(!byron.isEmpty());
        changed.clear();
        reply(kAda, {byron}, {{byron, Words({40})}});
        reply(kAda, {byron}, {{byron, Words({40})}});
        QCOMPARE(changed.count(), 2);
        QCOMPARE(roles(1), QList<int>{TSWallets::ExtraBalancesRole});
        QCOMPARE(Text(m.at(ada, TSWallets::ExtraBalancesRole).toMap().value("byronAmount").value<TSAmount>()),
                 QStringLiteral("40"));
        changed.clear();
        reply(kAda, {byron}, {{byron, Words({0})}});
        QCOMPARE(changed.count(), 1);
        QVERIFY(!roles(0).contains(TSWallets::ExtraBalancesRole));

        // The witness form is also the first Bitcoin wallet's: it takes it.
        const int first = m.row(kBtc, kBtcKeyHash);
        int second = -1;
        for (int r = 0; r < m.model.rowCount(); ++r)
            if (m.at(r, TSWallets::PublicAddressRole).toString() == kBtcWitness)
                second = r;
        QVERIFY(first >= 0 && second >= 0 && first != second);
        reply(kBtc, {kBtcWitness}, {{kBtcWitness.toLower(), Words({77, 70})}});
        QCOMPARE(Text(m.amount(first, TSWallets::FullAmountRole)), QStringLiteral("77"));
        QCOMPARE(m.amount(second, TSWallets::FullAmountRole).state(), TSAmount::BS_Unset);

        // Two NFTs of Ethereum's ERC-721 type count on the chain's row only.
        const auto nftType = static_cast<TSInfo::WalletTypeE>(quint32(kEth) | quint32(TSInfo::CCT_Erc721));
        const int eth = m.row(kEth, kEthAddress);
        const int zrx = m.row(kZrx, kEthAddress);
        TSInfo::walletTypeWithAddressS nft;
        nft.type = nftType;
        const QHash<QString, QList<TSLib::nftItemS>> held{
            {kEthAddress.toLower(), {TSLib::nftItemS{}, TSLib::nftItemS{}}}};
        changed.clear();
        emit lib->walletNftBalanceFinished(TSInfo::EC_NO_ERROR, nft, {kEthAddress}, held);
        QCOMPARE(m.at(eth, TSWallets::ExtraBalancesRole).toMap().value("nftItemsCount").toInt(), 2);
        QCOMPARE(m.at(zrx, TSWallets::ExtraBalancesRole).toMap().value("nftItemsCount").toInt(), 0);
        QCOMPARE(changed.count(), 1);
        emit lib->walletNftBalanceFinished(TSInfo::EC_NO_ERROR, nft, {kEthAddress}, held);
        QCOMPARE(changed.count(), 1);
        QVERIFY(!m.model.refreshingBalance());
    }

    // Two requests in flight: the first reply leaves refreshingBalance up,
    // the second brings it down with the one announcement of the fall. A
    // reply whose request was answered already (the gateway's own, late) no
    // longer moves the count: it never goes below 0.
    void countsEachRequestOnce()
    {
        Model m(*this);
        QVERIFY(m.load());
        QueuedSpy finished(lib.get(), &TSLib::walletBalanceFinished);
        QSignalSpy refreshing(&m.model, &TSWallets::refreshingBalanceChanged);
        m.model.updateBalance(kBtc, {kBtcKeyHash}, false);
        m.model.updateBalance(kEth, {kEthAddress}, false);
        QCOMPARE(refreshing.count(), 1);
        QVERIFY(m.model.refreshingBalance());

        const QStringList btc = m.balanceAddresses(m.row(kBtc, kBtcKeyHash));
        const QStringList eth{kEthAddress};
        reply(kBtc, btc, {});
        QVERIFY(m.model.refreshingBalance());
        QCOMPARE(refreshing.count(), 1);
        reply(kEth, eth, {});
        QVERIFY(!m.model.refreshingBalance());
        QCOMPARE(refreshing.count(), 2);

        // The gateway's own replies to the two requests come after.
        QVERIFY(finished.wait(4, kWait));
        QTest::qWait(0);
        QCoreApplication::processEvents();
        QVERIFY(!m.model.refreshingBalance());
        QCOMPARE(refreshing.count(), 2);
    }

    // A device change forgets the requests of the old device.
    void deviceChangeResetsTheCount()
    {
        Model m(*this);
        QVERIFY(m.load());
        Access::dropParked(m.model);
        m.model.updateBalance(kBtc, {kBtcKeyHash}, false);
        QVERIFY(m.model.refreshingBalance());
        QSignalSpy refreshing(&m.model, &TSWallets::refreshingBalanceChanged);
        lib->setCurrentDevice(255);
        QTRY_COMPARE_WITH_TIMEOUT(m.model.rowCount(), 0, kWait);
        QVERIFY(!m.model.refreshingBalance());
        QCOMPARE(refreshing.count(), 1);
        // Its late reply does not move the count below 0.
        QTRY_COMPARE_WITH_TIMEOUT(Access::parked(m.model), 1, kWait);
        QVERIFY(!m.model.refreshingBalance());
        QCOMPARE(refreshing.count(), 1);

        // The device back for the tests that follow.
        lib->setCurrentDevice(device.id);
        QTRY_VERIFY_WITH_TIMEOUT(currencies->isEnabled(kBtc, false) && currencies->isEnabled(kEth, false), kWait);
        // The model reloads with it: its requests are answered before it goes,
        // so that no reply of theirs reaches the next test.
        QTRY_VERIFY_WITH_TIMEOUT(m.model.rowCount() > 0 && !m.model.refreshingBalance(), kWait);
        QVERIFY(apptest::NoWorkerLeft(*lib));
    }

    // A failed reply is parked; the 60-second tick sends it again once the
    // network has answered again, and only once.
    void failedRequestIsSentAgainAfterNetworkOk()
    {
        Model m(*this);
        QVERIFY(m.load());
        Access::dropParked(m.model);
        // No good news from the network since the last tick.
        Access::setNetworkOk(m.model, false);
        QVERIFY(m.row(kBtc, kBtcKeyHash) >= 0);
        const QStringList btc = m.balanceAddresses(m.row(kBtc, kBtcKeyHash));
        reply(kBtc, btc, {}, TSInfo::EC_SERVICE_NOT_AVAILABLE);
        QCOMPARE(Access::parked(m.model), 1);

        QueuedSpy finished(lib.get(), &TSLib::walletBalanceFinished);
        // Sending raises refreshingBalance at once: nothing goes out yet.
        Access::tick(m.model);
        QVERIFY(!m.model.refreshingBalance());
        QCOMPARE(Access::parked(m.model), 1);

        emit lib->networkStatus(TSInfo::NS_OK);
        Access::tick(m.model);
        QVERIFY(m.model.refreshingBalance());
        QCOMPARE(Access::parked(m.model), 0);
        // The next tick has nothing new to send.
        Access::tick(m.model);
        QVERIFY(finished.wait(1, kWait));
        QTRY_VERIFY_WITH_TIMEOUT(!m.model.refreshingBalance(), kWait);
        QCOMPARE(finished.count(), 1);
        const QVariantList& sent = finished.at(0);
        QCOMPARE(sent.at(1).value<TSInfo::walletTypeWithAddressS>().type, kBtc);
        QCOMPARE(sent.at(2).toStringList(), btc);
    }

    // Four minutes without the services, as a user's machine has them: the
    // history's refresh asks for the balance every third minute, the recheck
    // every minute (another service answering meanwhile), and every request
    // fails (the local services have no route for it). One request waits for
    // the wallet type and the recheck sends it alone, minute after minute,
    // where the waiting requests grew by one a refresh (1, 1, 1, 2, 2, 2, 3,
    // ... a minute), all sent at once when the services came back.
    void aRequestWaitsOnceWhileTheServicesAreGone()
    {
        Model m(*this);
        QVERIFY(m.load());
        Access::dropParked(m.model);
        Access::setNetworkOk(m.model, false);
        QueuedSpy finished(lib.get(), &TSLib::walletBalanceFinished);
        QList<int> sentByMinute;
        QList<int> waitingByMinute;
        for (int minute = 0; minute < 4; ++minute) {
            if (minute % 3 == 0) {
                m.model.updateBalance(kBtc, {kBtcKeyHash}, false);
                QTRY_VERIFY_WITH_TIMEOUT(!m.model.refreshingBalance(), kWait);
            }
            emit lib->networkStatus(TSInfo::NS_OK);
            const int before = Access::outstanding(m.model);
            Access::tick(m.model);
            sentByMinute.append(Access::outstanding(m.model) - before);
            QTRY_VERIFY_WITH_TIMEOUT(!m.model.refreshingBalance(), kWait);
            waitingByMinute.append(Access::parked(m.model));
        }
        QCOMPARE(sentByMinute, QList<int>(4, 1));
        QCOMPARE(waitingByMinute, QList<int>(4, 1));
        QCOMPARE(finished.count(), 6);
        for (const QVariantList& call : std::as_const(finished.calls)) {
            QVERIFY(call.at(0).value<TSInfo::ErrorCodeE>() != TSInfo::EC_NO_ERROR);
            QCOMPARE(call.at(2).toStringList(), m.balanceAddresses(m.row(kBtc, kBtcKeyHash)));
        }
    }

    // The recheck comes after a random part of the minute: on the minute,
    // a network that dropped for half of every minute met each recheck in
    // its down half, and no balance came back for as long as it flapped.
    void rechecksAreSpreadOverTheMinute()
    {
        Model m(*this);
        QVERIFY(m.load());
        Access::dropParked(m.model);
        QSet<int> intervals{Access::recheckInterval(m.model)};
        for (int tick = 0; tick < 20; ++tick) {
            Access::tick(m.model);
            intervals.insert(Access::recheckInterval(m.model));
        }
        for (const int interval : std::as_const(intervals))
            QVERIFY2(interval >= 30000 && interval <= 60000, qPrintable(QString::number(interval)));
        QVERIFY2(intervals.size() > 10, "the intervals differ from one recheck to the next");
    }

    // A service that limits its callers (429 with Retry-After) holds each
    // request through its retries; the library tells the limit for the
    // request's wallet type while it waits. Meanwhile a refresh, the recheck
    // with the network answering and a wallet's own update find the type's
    // request waiting and send nothing: each wallet type is answered once,
    // where each of them sent one more that waited out the same Retry-After
    // beside it.
    void aRequestWaitingOutARateLimitIsTheOneOfItsType()
    {
        Model m(*this);
        QVERIFY(m.load());
        Access::dropParked(m.model);
        QVERIFY(apptest::LibraryEnvironment::script(
            R"({"routes":[],"default":{"status":429,"headers":{"Retry-After":"1"},"body":"slow down"}})"));
        QueuedSpy finished(lib.get(), &TSLib::walletBalanceFinished);
        m.model.updateAllBalances();
        QVERIFY(m.model.refreshingBalance());
        const int sent = Access::outstanding(m.model);
        QVERIFY(sent > 1);

        m.model.updateAllBalances();
        Access::setNetworkOk(m.model, true);
        Access::tick(m.model);
        m.model.updateBalance(kBtc, {kBtcKeyHash}, false);
        QCOMPARE(Access::outstanding(m.model), sent);
        QVERIFY(apptest::LibraryEnvironment::host().WaitFor([](const std::vector<hostrec::HostEvent>& events) {
            return std::any_of(events.cbegin(), events.cend(), [](const hostrec::HostEvent& event) {
                return event.message == CM_ServiceLimited && event.walletType == uint32_t(kBtc)
                       && event.delayMs == 1000;
            });
        }));

        QTRY_VERIFY_WITH_TIMEOUT(!m.model.refreshingBalance(), kWait);
        QSet<TSInfo::WalletTypeE> answered;
        for (const QVariantList& call : std::as_const(finished.calls)) {
            QCOMPARE(call.at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_PREVIOUS_COMMAND_NOT_COMPLETED);
            const auto type = call.at(1).value<TSInfo::walletTypeWithAddressS>().type;
            QVERIFY2(!answered.contains(type), "one request of a wallet type at a time");
            answered.insert(type);
        }
        // Once answered, the next refresh asks again.
        QVERIFY(apptest::LibraryEnvironment::script(R"({"routes":[]})"));
        m.model.updateBalance(kBtc, {kBtcKeyHash}, false);
        QVERIFY(m.model.refreshingBalance());
        QTRY_VERIFY_WITH_TIMEOUT(!m.model.refreshingBalance(), kWait);
        Access::dropParked(m.model);
    }

    // A figure the services gave and whose refresh failed since is marked
    // old, with the time of that answer, once it is older than a refresh
    // (180 s) and the recheck's longest wait (60 s) should leave it: on the
    // first failure that finds it so, or when it comes of age between two
    // failures; a fresh answer clears the mark. Nothing is marked for a
    // wallet whose balance nobody asked again, nor for one never answered
    // (it reads N/A: there is no old figure). Where before a flapping
    // network kept the Bitcoin figure at its old value for 19 minutes with
    // nothing to say it was old.
    void anOldFigureIsMarkedUntilAFreshAnswer()
    {
        Model m(*this);
        QVERIFY(m.load());
        Access::dropParked(m.model);
        const int btc = m.row(kBtc, kBtcKeyHash);
        const int eth = m.row(kEth, kEthAddress);
        QVERIFY(btc >= 0 && eth >= 0);
        const auto since = [&](int r) { return m.at(r, TSWallets::BalanceOldSinceRole).toDateTime(); };
        QList<int> announced;
        connect(&m.model, &QAbstractItemModel::dataChanged, &m.model,
                [&](const QModelIndex& first, const QModelIndex& last, const QList<int>& roles) {
                    if (roles.contains(TSWallets::BalanceOldSinceRole))
                        for (int r = first.row(); r <= last.row(); ++r)
                            announced.append(r);
                });
        const QStringList asked = m.balanceAddresses(btc);

        // The load's failures found no figure: a day on, nothing is old.
        clock.now = clock.now.addDays(1);
        Access::ageTick(m.model);
        for (int r = 0; r < m.model.rowCount(); ++r)
            QVERIFY2(since(r).isNull(), qPrintable(QString::number(r)));
        QCOMPARE(Access::ageWakeUp(m.model), -1);

        const QDateTime answered = clock.now;
        reply(kBtc, asked, {{kBtcKeyHash.toLower(), Words({5000, 5000})}});
        emit lib->walletBalanceFinished(TSInfo::EC_NO_ERROR, currencies->typeWithAddress(kEth), {kEthAddress},
                                        {{kEthAddress.toLower(), Words({7})}});
        QVERIFY(since(btc).isNull());

        // An hour on a good network, nothing asked again: not old.
        clock.now = answered.addSecs(3600);
        Access::ageTick(m.model);
        QVERIFY(since(btc).isNull() && since(eth).isNull());

        // A failure an hour after the answer: marked at once, with the
        // answer's time; Ethereum, not asked, stays as it was.
        reply(kBtc, asked, {}, TSInfo::EC_SERVICE_NOT_AVAILABLE);
        QCOMPARE(since(btc), answered);
        QVERIFY(since(eth).isNull());
        QCOMPARE(announced, QList<int>{btc});
        // More failures tell nothing new; the figure stays as it was.
        reply(kBtc, asked, {}, TSInfo::EC_SERVICE_NOT_AVAILABLE);
        QCOMPARE(announced.size(), 1);
        QCOMPARE(Text(m.amount(btc, TSWallets::FullAmountRole)), QStringLiteral("5000"));

        // A fresh answer, even of the same amount, clears it.
        reply(kBtc, asked, {{kBtcKeyHash.toLower(), Words({5000, 5000})}});
        QVERIFY(since(btc).isNull());
        QCOMPARE(announced, (QList<int>{btc, btc}));
        QCOMPARE(Access::ageWakeUp(m.model), -1);

        // A failure 30 s after the answer: not old yet, and the model wakes
        // up when the figure comes of age, 240 s after the answer.
        const QDateTime fresh = clock.now;
        clock.now = fresh.addSecs(30);
        reply(kBtc, asked, {}, TSInfo::EC_SERVICE_NOT_AVAILABLE);
        QVERIFY(since(btc).isNull());
        QCOMPARE(Access::ageWakeUp(m.model), 211000);
        clock.now = fresh.addSecs(240);
        Access::ageTick(m.model);
        QVERIFY(since(btc).isNull());
        QCOMPARE(Access::ageWakeUp(m.model), 1000);
        clock.now = fresh.addSecs(241);
        Access::ageTick(m.model);
        QCOMPARE(since(btc), fresh);
        QCOMPARE(Access::ageWakeUp(m.model), -1);

        // A longer refresh interval lets the figure last longer: the mark
        // goes at once, and comes back when the longer age is reached.
        QVERIFY(settings->writeSetting(QStringLiteral("programSettings.transactionsUpdateInterval"), 600));
        QVERIFY(since(btc).isNull());
        QCOMPARE(Access::ageWakeUp(m.model), (600 + 60 + 1 - 241) * 1000);
        clock.now = fresh.addSecs(661);
        Access::ageTick(m.model);
        QCOMPARE(since(btc), fresh);
        QVERIFY(settings->writeSetting(QStringLiteral("programSettings.transactionsUpdateInterval"), 180));

        // A new load starts afresh: its rows have no figure to be old.
        QVERIFY(m.load());
        Access::dropParked(m.model);
        for (int r = 0; r < m.model.rowCount(); ++r)
            QVERIFY(since(r).isNull());
    }

    // The real library against the local services, their Bitcoin balances
    // flapping: answered, then refused for a refresh five minutes later
    // (the figure stays and is marked old with the first answer's time),
    // then answered again (the mark goes with the new figure).
    void aFlappingServiceMarksTheFigureUntilItAnswers()
    {
        Model m(*this);
        QVERIFY(m.load());
        Access::dropParked(m.model);
        const int btc = m.row(kBtc, kBtcKeyHash);
        QVERIFY(btc >= 0);
        const QStringList asked = m.balanceAddresses(btc);
        const auto answer = [&](const char* total) {
            return apptest::LibraryEnvironment::script(BtcBalancesScript(asked, kBtcKeyHash, total));
        };
        const auto refresh = [&] {
            m.model.updateBalance(kBtc, {kBtcKeyHash}, false);
            return QTest::qWaitFor([&] { return !m.model.refreshingBalance(); }, kWait);
        };
        const auto since = [&] { return m.at(btc, TSWallets::BalanceOldSinceRole).toDateTime(); };

        QVERIFY(answer("150000"));
        const QDateTime answered = clock.now;
        QVERIFY(refresh());
        QCOMPARE(Text(m.amount(btc, TSWallets::FullAmountRole)), QStringLiteral("150000"));
        QVERIFY(since().isNull());

        QVERIFY(apptest::LibraryEnvironment::script(R"({"routes":[],"default":{"status":404,"body":"no route"}})"));
        clock.now = answered.addSecs(300);
        QVERIFY(refresh());
        QCOMPARE(Text(m.amount(btc, TSWallets::FullAmountRole)), QStringLiteral("150000"));
        QCOMPARE(since(), answered);

        QVERIFY(answer("90000"));
        clock.now = answered.addSecs(330);
        QVERIFY(refresh());
        QCOMPARE(Text(m.amount(btc, TSWallets::FullAmountRole)), QStringLiteral("90000"));
        QVERIFY(since().isNull());
        QVERIFY(apptest::LibraryEnvironment::script(R"({"routes":[]})"));
        Access::dropParked(m.model);
    }

    // A service that holds its answer past five seconds: the library tells
    // the request slow for its wallet type while it still waits, and the
    // answer, when it comes, is the request's outcome as ever.
    void aHangingServiceIsToldSlowForItsType()
    {
        Model m(*this);
        QVERIFY(m.load());
        Access::dropParked(m.model);
        QVERIFY(apptest::LibraryEnvironment::script(R"({"routes":[],"default":{"delayMs":7000,"status":200}})"));
        const size_t from = apptest::LibraryEnvironment::host().Events().size();
        QElapsedTimer waited;
        waited.start();
        m.model.updateBalance(kBtc, {kBtcKeyHash}, false);
        QVERIFY(m.model.refreshingBalance());
        QVERIFY(apptest::LibraryEnvironment::host().WaitFor([from](const std::vector<hostrec::HostEvent>& events) {
            return std::any_of(events.cbegin() + qsizetype(from), events.cend(), [](const hostrec::HostEvent& event) {
                return event.message == CM_ServiceSlow && event.walletType == uint32_t(kBtc);
            });
        }));
        // Told before the answer, not at it.
        QVERIFY(waited.elapsed() < 7000);
        QVERIFY(m.model.refreshingBalance());
        QVERIFY(apptest::LibraryEnvironment::script(R"({"routes":[]})"));
        QTRY_VERIFY_WITH_TIMEOUT(!m.model.refreshingBalance(), kWait);
        Access::dropParked(m.model);
    }

    // What waits after failed replies and newer requests: one entry per
    // wallet type, holding every address asked for and failed, the newer
    // request's first; a request sent takes the place of what waits for the
    // addresses it asks for. "savings" stands for the balance addresses of
    // the Bitcoin wallet of kBtcKeyHash (its forms), "other" for an address
    // of another wallet of the type. The cases share one model.
    void balanceQueue()
    {
        struct Case {
            const char* name;
            QList<QueueStep> steps;
            Parked parked;
        };
        const QStringList savings{QStringLiteral("savings")};
        const QStringList other{QStringLiteral("other")};
        const QStringList eth{kEthAddress};
        const QueueStep::Kind failed = QueueStep::Failed;
        const QueueStep::Kind sent = QueueStep::Sent;
        const QList<Case> cases{
            {"the same request failing again", {{failed, kBtc, savings}, {failed, kBtc, savings}}, {{kBtc, savings}}},
            {"two wallet types side by side",
             {{failed, kBtc, savings}, {failed, kEth, eth}, {failed, kBtc, savings}},
             {{kBtc, savings}, {kEth, eth}}},
            {"a token waits apart from its chain", {{failed, kEth, eth}, {failed, kZrx, eth}}, {{kEth, eth}, {kZrx, eth}}},
            {"another wallet of the type joins the one waiting",
             {{failed, kBtc, other}, {failed, kBtc, savings}},
             {{kBtc, savings + other}}},
            {"a request for part of what waits",
             {{failed, kBtc, savings + other}, {failed, kBtc, other}},
             {{kBtc, other + savings}}},
            {"a newer request sent takes the place of the one waiting",
             {{failed, kBtc, savings}, {sent, kBtc, {kBtcKeyHash}}},
             {}},
            {"a request sent for one wallet leaves the others waiting",
             {{failed, kBtc, other + savings}, {failed, kEth, eth}, {sent, kBtc, {kBtcKeyHash}}},
             {{kBtc, other}, {kEth, eth}}},
            {"a request sent for another type leaves what waits",
             {{failed, kZrx, eth}, {sent, kEth, eth}},
             {{kZrx, eth}}},
        };

        Model m(*this);
        QVERIFY(m.load());
        const QStringList forms = m.balanceAddresses(m.row(kBtc, kBtcKeyHash));
        QVERIFY(forms.size() > 1);
        const auto expand = [&forms](const QStringList& names) {
            QStringList list;
            for (const QString& name : names) {
                if (name == QLatin1String("savings"))
                    list += forms;
                else if (name == QLatin1String("other"))
                    list += QStringLiteral("1OtherWalletOfTheType");
                else
                    list += name;
            }
            return list;
        };
        const auto describe = [](const Parked& list) {
            QStringList parts;
            for (const auto& [type, addresses] : list)
                parts.append(QString::number(static_cast<quint32>(type), 16) + QLatin1Char(':')
                             + addresses.join(QLatin1Char(',')));
            return parts.join(QLatin1String(" | "));
        };
        Access::setNetworkOk(m.model, false);
        for (const Case& c : cases) {
            Access::dropParked(m.model);
            for (const QueueStep& step : std::as_const(c.steps)) {
                if (step.kind == failed)
                    reply(step.type, expand(step.addresses), {}, TSInfo::EC_SERVICE_NOT_AVAILABLE);
                else
                    m.model.updateBalance(step.type, step.addresses, false);
            }
            Parked expected;
            for (const auto& [type, names] : std::as_const(c.parked))
                expected.append({type, expand(names)});
            const Parked actual = Access::parkedRequests(m.model);
            QVERIFY2(actual == expected,
                     qPrintable(QStringLiteral("%1: %2, not %3").arg(c.name, describe(actual), describe(expected))));
            // The requests sent are answered (the local services fail them)
            // before the next case.
            QTRY_VERIFY_WITH_TIMEOUT(!m.model.refreshingBalance(), kWait);
        }
    }

    // A service that limits its callers for a day is asked again in a day,
    // not a minute later: the library tells the limit with the day's delay
    // while the requests wait it out, and meanwhile refreshes, rechecks and
    // a wallet's own update find each type's request waiting and send
    // nothing more. Last of the tests: the requests still wait when the
    // session closes, which ends them without waiting for them.
    void aRequestWaitingOutADaysLimitIsTheOneOfItsType()
    {
        Model m(*this);
        QVERIFY(m.load());
        Access::dropParked(m.model);
        const size_t from = apptest::LibraryEnvironment::host().Events().size();
        QVERIFY(apptest::LibraryEnvironment::script(
            R"({"routes":[],"default":{"status":429,"headers":{"Retry-After":"86400"},"body":"tomorrow"}})"));
        m.model.updateAllBalances();
        const int sent = Access::outstanding(m.model);
        QVERIFY(sent > 1);
        QVERIFY(apptest::LibraryEnvironment::host().WaitFor([from](const std::vector<hostrec::HostEvent>& events) {
            return std::any_of(events.cbegin() + qsizetype(from), events.cend(), [](const hostrec::HostEvent& event) {
                return event.message == CM_ServiceLimited && event.walletType == uint32_t(kBtc);
            });
        }));
        const std::vector<hostrec::HostEvent> events = apptest::LibraryEnvironment::host().Events();
        for (auto event = events.cbegin() + qsizetype(from); event != events.cend(); ++event)
            if (event->message == CM_ServiceLimited && event->walletType == uint32_t(kBtc))
                QCOMPARE(event->delayMs, 86400000u);
        for (int minute = 0; minute < 3; ++minute) {
            m.model.updateAllBalances();
            Access::setNetworkOk(m.model, true);
            Access::tick(m.model);
            m.model.updateBalance(kBtc, {kBtcKeyHash}, false);
        }
        QCOMPARE(Access::outstanding(m.model), sent);
        QVERIFY(m.model.refreshingBalance());
    }
};

int main(int argc, char** argv)
{
    return apptest::RunWithOwnSettings<TestTSWalletsBalances>(argc, argv);
}

#include "tst_tswallets_balances.moc"
