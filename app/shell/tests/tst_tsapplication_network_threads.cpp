// The header's network status: the outcomes of the last 60 seconds on an
// injected monotonic clock decide the status and the failed currencies, and
// each currency's row follows its outcomes, expired ones included. The
// outcomes come from several threads at once, as the gateway's workers and
// the library's thread report them. Built into the threaded set, so that it
// also runs under ThreadSanitizer.

#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/models/TSCurrencies.h"
#include "app/models/TSCustomNetworks.h"
#include "app/models/TSDevices.h"
#include "app/models/tests/CurrenciesTestSupport.h"
#include "app/models/tests/LibrarySession.h"
#include "app/shell/TSApplication.h"
#include "app/shell/tests/ApplicationTestMain.h"
#include "app/testing/PlantedRace.h"
#include "app/testing/QueuedSpy.h"
#include "app/testing/WorkerWaits.h"

using apptest::Plug;
using apptest::Plugged;

namespace {

constexpr auto OK = TSInfo::NS_OK;
constexpr auto LIMITED = TSInfo::NS_Limited;
constexpr auto FAILED = TSInfo::NS_Failed;
constexpr auto BTC = TSInfo::WT_bitCoin;
constexpr auto ETH = TSInfo::WT_ethereum;
constexpr auto ANY = TSInfo::WT_err_walletType;
constexpr auto UNAVAILABLE = TSInfo::EC_SERVICE_NOT_AVAILABLE;
constexpr auto WRONG = TSInfo::EC_WRONG_DATA;
constexpr auto NONE = TSInfo::EC_NO_ERROR;
constexpr auto LATE = TSInfo::EC_COMMAND_TIMEOUT;
constexpr auto PRICES = TSLib::kPriceServiceType;

struct Outcome {
    TSInfo::NetworkStatusE status;
    TSInfo::ErrorCodeE code;
    TSInfo::WalletTypeE type;
    qint64 atMs = 0;  // on the injected clock
    bool answer = false;  // the library's word that the service of `type` answered
};

// The service of `type` answered well: the library tells it before the
// request's own outcome (an untyped success, as the gateway reports it).
Outcome Answered(TSInfo::WalletTypeE type)
{
    return {OK, NONE, type, 0, true};
}

QVariantList Failed(const QList<std::pair<TSInfo::WalletTypeE, TSInfo::ErrorCodeE>>& entries)
{
    QVariantList list;
    for (const auto& [type, code] : entries)
        list.append(QVariantMap{{"walletType", static_cast<quint32>(type)}, {"errorCode", static_cast<quint32>(code)}});
    return list;
}

}  // namespace

Q_DECLARE_METATYPE(Outcome)

// Reaches the window's expiry: its timer and its timeout, on the injected
// clock.
struct TSApplicationTestAccess {
    static QTimer* expiry(TSApplication& app) { return app.networkExpiry_; }
    // As the timer's timeout: it has stopped.
    static void expire(TSApplication& app)
    {
        app.networkExpiry_->stop();
        app.expireNetworkOutcomes();
    }
};
using Access = TSApplicationTestAccess;

class TestNetworkStatusThreads : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(apptest::StartSession(lib, settings));
        device = Plug("TS-network-A", R"(["BitCoin1","Ethereum"])");
        QVERIFY(device.id != 0);
        devices = std::make_unique<TSDevices>(lib.get());
        // The device's facts are in and their workers gone before anything
        // reads them: the threads of interest are the reporting ones below.
        QTRY_COMPARE_WITH_TIMEOUT(devices->knownWalletTypes(device.id).size(), 2, 90000);
        lib->setCurrentDevice(device.id);
        QVERIFY(apptest::NoWorkerLeft(*lib));
        currencies = std::make_unique<TSCurrencies>(lib.get(), settings.get(), devices.get());
        currencies->onRefresh();
        QVERIFY(currencies->findCurrency(BTC) >= 0 && currencies->findCurrency(ETH) >= 0);
    }

    // The rows outlive each case's application object: they start fine.
    void init()
    {
        currencies->setNetworkErrors({{BTC, {}}, {ETH, {}}});
        QCOMPARE(rowStatus(BTC), OK);
        QCOMPARE(rowStatus(ETH), OK);
    }

    void cleanup() { QVERIFY(apptest::NoWorkerLeft(*lib)); }

    void cleanupTestCase()
    {
        currencies.reset();
        apptest::StopSession(lib, settings, devices);
    }

    // The window's cases, each on a fresh application object, every outcome
    // reported as the gateway reports it.
    void window_data()
    {
        QTest::addColumn<QList<Outcome>>("outcomes");
        QTest::addColumn<TSInfo::NetworkStatusE>("status");
        QTest::addColumn<QVariantList>("failed");
        QTest::addColumn<int>("statusSignals");
        QTest::addColumn<int>("failedSignals");

        QTest::newRow("one failure, one success")
            << QList<Outcome>{{FAILED, UNAVAILABLE, BTC}, {OK, NONE, BTC}} << LIMITED
            << Failed({{BTC, UNAVAILABLE}}) << 2 << 1;
        QTest::newRow("two failures, one success")
            << QList<Outcome>{{OK, NONE, ETH}, {FAILED, UNAVAILABLE, BTC}, {FAILED, WRONG, ETH}} << FAILED
            << Failed({{BTC, UNAVAILABLE}, {ETH, WRONG}}) << 2 << 2;
        QTest::newRow("two failures, two successes")
            << QList<Outcome>{{FAILED, UNAVAILABLE, BTC}, {OK, NONE, BTC}, {FAILED, UNAVAILABLE, BTC}, {OK, NONE, ETH}}
            << LIMITED << Failed({{BTC, UNAVAILABLE}}) << 4 << 1;
        QTest::newRow("only successes")
            << QList<Outcome>{{OK, NONE, BTC}, {OK, NONE, ANY}, {OK, NONE, ETH}} << OK << QVariantList() << 0 << 0;
        QTest::newRow("a failure of no currency")
            << QList<Outcome>{{FAILED, UNAVAILABLE, ANY}, {OK, NONE, BTC}} << LIMITED << QVariantList() << 2 << 0;
        // A request still waiting past its usual answer: late, not failed,
        // with the services it is for named.
        QTest::newRow("a delay alone")
            << QList<Outcome>{{LIMITED, LATE, ETH}} << LIMITED << Failed({{ETH, LATE}}) << 1 << 1;
        QTest::newRow("every service late")
            << QList<Outcome>{{LIMITED, LATE, PRICES}, {LIMITED, LATE, BTC}, {LIMITED, LATE, ETH}} << LIMITED
            << Failed({{BTC, LATE}, {ETH, LATE}, {PRICES, LATE}}) << 1 << 3;
        // The late request's own outcome counts as ever; a failure's reason
        // stands before the delay's.
        QTest::newRow("late, then failed")
            << QList<Outcome>{{LIMITED, LATE, BTC}, {FAILED, UNAVAILABLE, BTC}} << FAILED
            << Failed({{BTC, UNAVAILABLE}}) << 2 << 2;
        QTest::newRow("late, then answered")
            << QList<Outcome>{{LIMITED, LATE, BTC}, {OK, NONE, ANY}} << LIMITED << Failed({{BTC, LATE}}) << 1 << 1;
        // Delays weigh nothing against the successes: only failures do.
        QTest::newRow("delays, a failure and a success")
            << QList<Outcome>{{LIMITED, LATE, BTC}, {LIMITED, LATE, ETH}, {FAILED, UNAVAILABLE, ETH}, {OK, NONE, ANY}}
            << LIMITED << Failed({{BTC, LATE}, {ETH, UNAVAILABLE}}) << 3 << 3;
        QTest::newRow("the earliest code names the failure")
            << QList<Outcome>{{FAILED, UNAVAILABLE, BTC}, {FAILED, WRONG, BTC}} << FAILED
            << Failed({{BTC, UNAVAILABLE}}) << 1 << 1;
        QTest::newRow("the same failure again announces nothing")
            << QList<Outcome>{{FAILED, UNAVAILABLE, BTC}, {FAILED, UNAVAILABLE, BTC}, {FAILED, UNAVAILABLE, BTC}}
            << FAILED << Failed({{BTC, UNAVAILABLE}}) << 1 << 1;
        // Listed by the wallet type as an unsigned number: a custom token
        // (bit 29) after the networks.
        QTest::newRow("ordered by wallet type")
            << QList<Outcome>{{FAILED, WRONG, TSInfo::WalletTypeE(0x23000001)}, {FAILED, UNAVAILABLE, ETH},
                              {FAILED, UNAVAILABLE, BTC}}
            << FAILED
            << Failed({{BTC, UNAVAILABLE}, {ETH, UNAVAILABLE}, {TSInfo::WalletTypeE(0x23000001), WRONG}}) << 1 << 3;
        // 60 seconds old is still in the window; older is not.
        QTest::newRow("at the window's edge")
            << QList<Outcome>{{FAILED, UNAVAILABLE, BTC, 0}, {OK, NONE, ETH, 60000}} << LIMITED
            << Failed({{BTC, UNAVAILABLE}}) << 2 << 1;
        QTest::newRow("past the window's edge")
            << QList<Outcome>{{FAILED, UNAVAILABLE, BTC, 0}, {OK, NONE, ETH, 60001}} << OK << QVariantList() << 2
            << 2;
        QTest::newRow("an old failure and two new ones")
            << QList<Outcome>{{FAILED, WRONG, BTC, 0}, {OK, NONE, BTC, 30000}, {FAILED, UNAVAILABLE, BTC, 70000},
                              {FAILED, UNAVAILABLE, ETH, 70000}}
            << FAILED << Failed({{BTC, UNAVAILABLE}, {ETH, UNAVAILABLE}}) << 3 << 3;
    }

    void window()
    {
        QFETCH(QList<Outcome>, outcomes);
        QFETCH(TSInfo::NetworkStatusE, status);
        QFETCH(QVariantList, failed);
        QFETCH(int, statusSignals);
        QFETCH(int, failedSignals);

        std::atomic<qint64> now{1000000};
        const auto app = makeApplication(now);
        QSignalSpy statusChanged(app.get(), &TSApplication::networkStatusChanged);
        QSignalSpy failedChanged(app.get(), &TSApplication::failedCurrenciesChanged);
        const qint64 start = now.load();
        for (const Outcome& o : outcomes) {
            now = start + o.atMs;
            emit lib->networkStatus(o.status, o.code, QStringLiteral("ignored"), o.type);
        }
        QCOMPARE(app->networkStatus(), status);
        QCOMPARE(app->property("networkStatus").value<TSInfo::NetworkStatusE>(), status);
        QCOMPARE(app->failedCurrencies(), failed);
        QCOMPARE(statusChanged.count(), statusSignals);
        QCOMPARE(failedChanged.count(), failedSignals);
    }

    // A service's good answer takes its failures and delays before it out of
    // the status, the list and its row at once, where they stayed for the
    // rest of the minute; another service's answer, a failure after the
    // answer and a failure of no service count as ever. Each answer is
    // followed by the request's untyped success, as the gateway reports it.
    void answers_data()
    {
        QTest::addColumn<QList<Outcome>>("outcomes");
        QTest::addColumn<TSInfo::NetworkStatusE>("status");
        QTest::addColumn<QVariantList>("failed");
        QTest::addColumn<TSInfo::NetworkStatusE>("bitcoinRow");

        const Outcome success{OK, NONE, ANY};
        QTest::newRow("a failure, then its service's answer")
            << QList<Outcome>{{FAILED, UNAVAILABLE, BTC}, Answered(BTC), success} << OK << QVariantList() << OK;
        QTest::newRow("a failure, then another service's answer")
            << QList<Outcome>{{FAILED, UNAVAILABLE, BTC}, Answered(ETH), success} << LIMITED
            << Failed({{BTC, UNAVAILABLE}}) << FAILED;
        QTest::newRow("two services failing, one answers")
            << QList<Outcome>{{FAILED, UNAVAILABLE, BTC}, {FAILED, WRONG, ETH}, Answered(BTC), success} << LIMITED
            << Failed({{ETH, WRONG}}) << OK;
        QTest::newRow("failing again after its answer")
            << QList<Outcome>{{FAILED, UNAVAILABLE, BTC}, Answered(BTC), success, {FAILED, WRONG, BTC}} << LIMITED
            << Failed({{BTC, WRONG}}) << FAILED;
        QTest::newRow("failing between answers")
            << QList<Outcome>{{FAILED, UNAVAILABLE, BTC}, Answered(BTC), success, {FAILED, WRONG, BTC},
                              {FAILED, WRONG, BTC}, Answered(BTC), success}
            << OK << QVariantList() << OK;
        QTest::newRow("late, then its answer")
            << QList<Outcome>{{LIMITED, LATE, BTC}, {LIMITED, LATE, PRICES}, Answered(BTC), success} << LIMITED
            << Failed({{PRICES, LATE}}) << OK;
        QTest::newRow("late and failed, then its answer")
            << QList<Outcome>{{LIMITED, LATE, PRICES}, {FAILED, UNAVAILABLE, PRICES}, Answered(PRICES), success}
            << OK << QVariantList() << OK;
        QTest::newRow("a failure of no service stays")
            << QList<Outcome>{{FAILED, UNAVAILABLE, ANY}, {FAILED, UNAVAILABLE, BTC}, Answered(BTC), success}
            << LIMITED << QVariantList() << OK;
    }

    void answers()
    {
        QFETCH(QList<Outcome>, outcomes);
        QFETCH(TSInfo::NetworkStatusE, status);
        QFETCH(QVariantList, failed);
        QFETCH(TSInfo::NetworkStatusE, bitcoinRow);

        std::atomic<qint64> now{1000000};
        const auto app = makeApplication(now);
        for (const Outcome& o : outcomes) {
            now += 1000;
            if (o.answer)
                emit lib->serviceAnswered(o.type);
            else
                emit lib->networkStatus(o.status, o.code, QString(), o.type);
        }
        QCOMPARE(app->networkStatus(), status);
        QCOMPARE(app->failedCurrencies(), failed);
        QCOMPARE(rowStatus(BTC), bitcoinRow);
    }

    // With nothing new the status stays past the window; the next outcome
    // alone decides it, and the currencies whose outcomes expired hear so.
    void expiry()
    {
        std::atomic<qint64> now{500};
        const auto app = makeApplication(now);
        QList<QByteArray> order;
        connect(app.get(), &TSApplication::networkStatusChanged, this, [&] { order.append("status"); });
        connect(app.get(), &TSApplication::failedCurrenciesChanged, this, [&] { order.append("failed"); });

        emit lib->networkStatus(FAILED, UNAVAILABLE, QString(), BTC);
        emit lib->networkStatus(FAILED, UNAVAILABLE, QString(), ANY);
        QCOMPARE(order, (QList<QByteArray>{"status", "failed"}));
        QCOMPARE(rowStatus(BTC), FAILED);
        QCOMPARE(rowStatus(ETH), OK);

        now += 3600 * 1000;
        QCOMPARE(app->networkStatus(), FAILED);
        QCOMPARE(app->failedCurrencies(), Failed({{BTC, UNAVAILABLE}}));

        order.clear();
        emit lib->networkStatus(OK, NONE, QString(), ETH);
        QCOMPARE(order, (QList<QByteArray>{"status", "failed"}));
        QCOMPARE(app->networkStatus(), OK);
        QVERIFY(app->failedCurrencies().isEmpty());
        QCOMPARE(rowStatus(BTC), OK);
        QCOMPARE(rowStatus(ETH), OK);
    }

    // An outcome leaves the window at the end of its minute while a newer
    // one is still in it, with no new outcome needed: a refresh after the
    // services came back tells them back once the failures before it are a
    // minute old, where "Delay" stayed until some later outcome. The last
    // outcomes stand once all are past their minute. Each row: the outcomes
    // (the injected clock's milliseconds), then the status and the failed
    // currencies at 60001 and at 90001, the expiry's timer run at each.
    void expiryOnTime_data()
    {
        QTest::addColumn<QList<Outcome>>("outcomes");
        QTest::addColumn<TSInfo::NetworkStatusE>("statusAtMinute");
        QTest::addColumn<QVariantList>("failedAtMinute");
        QTest::addColumn<TSInfo::NetworkStatusE>("bitcoinRowAtMinute");
        QTest::addColumn<TSInfo::NetworkStatusE>("statusLater");
        QTest::addColumn<QVariantList>("failedLater");

        QTest::newRow("the services back")
            << QList<Outcome>{{FAILED, UNAVAILABLE, BTC, 0}, {FAILED, UNAVAILABLE, ETH, 0}, {OK, NONE, BTC, 30000}}
            << OK << QVariantList() << OK << OK << QVariantList();
        QTest::newRow("the services still gone")
            << QList<Outcome>{{FAILED, UNAVAILABLE, BTC, 0}, {OK, NONE, ETH, 0}, {FAILED, WRONG, BTC, 30000}}
            << FAILED << Failed({{BTC, WRONG}}) << FAILED << FAILED << Failed({{BTC, WRONG}});
        QTest::newRow("the services gone after an answer")
            << QList<Outcome>{{OK, NONE, BTC, 0}, {FAILED, UNAVAILABLE, BTC, 30000}, {OK, NONE, ETH, 30000}}
            << LIMITED << Failed({{BTC, UNAVAILABLE}}) << FAILED << LIMITED << Failed({{BTC, UNAVAILABLE}});
        QTest::newRow("a failure of no currency ages as the others")
            << QList<Outcome>{{FAILED, UNAVAILABLE, ANY, 0}, {OK, NONE, ANY, 30000}} << OK << QVariantList() << OK
            << OK << QVariantList();
        QTest::newRow("all of one moment")
            << QList<Outcome>{{FAILED, UNAVAILABLE, BTC, 0}, {OK, NONE, ETH, 0}} << LIMITED
            << Failed({{BTC, UNAVAILABLE}}) << FAILED << LIMITED << Failed({{BTC, UNAVAILABLE}});
    }

    void expiryOnTime()
    {
        QFETCH(QList<Outcome>, outcomes);
        QFETCH(TSInfo::NetworkStatusE, statusAtMinute);
        QFETCH(QVariantList, failedAtMinute);
        QFETCH(TSInfo::NetworkStatusE, bitcoinRowAtMinute);
        QFETCH(TSInfo::NetworkStatusE, statusLater);
        QFETCH(QVariantList, failedLater);

        std::atomic<qint64> now{0};
        const auto app = makeApplication(now);
        for (const Outcome& o : outcomes) {
            now = o.atMs;
            emit lib->networkStatus(o.status, o.code, QString(), o.type);
        }
        QCoreApplication::processEvents();
        // Timed for the first outcome's end: a millisecond past its minute.
        QTimer* expiry = Access::expiry(*app);
        QVERIFY(expiry->isActive());
        QCOMPARE(expiry->interval(), 60001 - static_cast<int>(now.load()));

        const TSInfo::NetworkStatusE before = app->networkStatus();
        QSignalSpy statusChanged(app.get(), &TSApplication::networkStatusChanged);
        now = 60001;
        Access::expire(*app);
        QCOMPARE(app->networkStatus(), statusAtMinute);
        QCOMPARE(app->failedCurrencies(), failedAtMinute);
        QCOMPARE(rowStatus(BTC), bitcoinRowAtMinute);
        // What is left of the 30th second is timed for its end.
        const bool later = outcomes.last().atMs > 0;
        QCOMPARE(expiry->isActive(), later);
        if (later)
            QCOMPARE(expiry->interval(), 30000);

        now = 90001;
        Access::expire(*app);
        QCOMPARE(app->networkStatus(), statusLater);
        QCOMPARE(app->failedCurrencies(), failedLater);
        QVERIFY(!expiry->isActive());
        QCOMPARE(statusChanged.count(), int(before != statusAtMinute) + int(statusAtMinute != statusLater));
    }

    // Several threads report at once: every outcome counts, the signals come
    // on the reporting threads, and the rows follow on the interface thread.
    void fromSeveralThreads()
    {
        std::atomic<qint64> now{0};
        const auto app = makeApplication(now);
        QueuedSpy<TSApplication> statusChanged(app.get(), &TSApplication::networkStatusChanged);
        QueuedSpy<TSApplication> failedChanged(app.get(), &TSApplication::failedCurrenciesChanged);
        constexpr int kThreads = 8;
        constexpr int kEach = 200;
        std::atomic<int> ready{0};
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&, t] {
                ++ready;
                while (ready.load() < kThreads)
                    std::this_thread::yield();
                for (int i = 0; i < kEach; ++i) {
                    // Threads 0 and 1 fail (each with its own type and code),
                    // the others succeed; everybody reads the list meanwhile.
                    if (t == 0)
                        emit lib->networkStatus(FAILED, UNAVAILABLE, QString(), BTC);
                    else if (t == 1)
                        emit lib->networkStatus(FAILED, WRONG, QString(), ETH);
                    else
                        emit lib->networkStatus(OK, NONE, QString(), t % 2 ? BTC : ANY);
                    app->failedCurrencies();
                    app->networkStatus();
                }
            });
        }
        for (std::thread& thread : threads)
            thread.join();
        // 400 failures against 1200 successes.
        QCOMPARE(app->networkStatus(), LIMITED);
        QCOMPARE(app->failedCurrencies(), Failed({{BTC, UNAVAILABLE}, {ETH, WRONG}}));
        QVERIFY(statusChanged.wait(1));
        QVERIFY(failedChanged.wait(1));
        QTRY_COMPARE_WITH_TIMEOUT(rowStatus(ETH), FAILED, 90000);
        QTRY_COMPARE_WITH_TIMEOUT(rowStatus(BTC), LIMITED, 90000);

        // One more failure on top, 60 seconds later: the window holds it
        // alone.
        now += 60001;
        std::thread last([&] { emit lib->networkStatus(FAILED, WRONG, QString(), ETH); });
        last.join();
        QCOMPARE(app->networkStatus(), FAILED);
        QCOMPARE(app->failedCurrencies(), Failed({{ETH, WRONG}}));
        QTRY_COMPARE_WITH_TIMEOUT(rowStatus(BTC), OK, 90000);
        QCOMPARE(rowStatus(ETH), FAILED);
    }

    // Two reports race: the first one's thread is held up after it has
    // counted, before it is done; the second one comes and goes meanwhile.
    // The rows end with the later window (one failure and one success:
    // limited), never with the earlier one the held thread saw.
    void rowsFollowTheLaterReport()
    {
        std::atomic<qint64> now{0};
        auto app = makeApplication(now);
        std::atomic<bool> firstHeld{false};
        std::atomic<bool> secondDone{false};
        std::atomic<std::thread::id> firstThread;
        // Direct: runs on the reporting thread, after the report's counting.
        connect(
            app.get(), &TSApplication::networkStatusChanged, this,
            [&] {
                if (std::this_thread::get_id() != firstThread)
                    return;
                firstHeld = true;
                while (!secondDone.load())
                    std::this_thread::yield();
            },
            Qt::DirectConnection);
        std::thread first([&] {
            firstThread = std::this_thread::get_id();
            emit lib->networkStatus(FAILED, UNAVAILABLE, QString(), BTC);
        });
        QVERIFY(QTest::qWaitFor([&] { return firstHeld.load(); }, 90000));
        std::thread second([&] { emit lib->networkStatus(OK, NONE, QString(), BTC); });
        second.join();
        secondDone = true;
        first.join();
        QCOMPARE(app->networkStatus(), LIMITED);
        QTRY_COMPARE_WITH_TIMEOUT(rowStatus(BTC), LIMITED, 90000);
        // Nothing else is on its way.
        QCoreApplication::processEvents();
        QCOMPARE(rowStatus(BTC), LIMITED);
    }

    // The application object goes while threads are reporting: a report
    // already inside it finishes before it goes, later ones do not reach it.
    void goneWhileReporting()
    {
        for (int round = 0; round < 20; ++round) {
            std::atomic<qint64> now{0};
            auto app = makeApplication(now);
            std::atomic<bool> stop{false};
            std::atomic<int> reported{0};
            std::vector<std::thread> threads;
            for (int t = 0; t < 4; ++t) {
                threads.emplace_back([&, t] {
                    while (!stop.load()) {
                        emit lib->networkStatus(t % 2 ? FAILED : OK, UNAVAILABLE, QString(), BTC);
                        ++reported;
                    }
                });
            }
            while (reported.load() < 50)
                std::this_thread::yield();
            app.reset();
            stop = true;
            for (std::thread& thread : threads)
                thread.join();
        }
        QCoreApplication::processEvents();
    }

    // The race every threaded test plays on request alone
    // (app/testing/PlantedRace.h).
    void plantedRace()
    {
        if (!apptest::PlantedRaceAsked())
            QSKIP("Played on request only");
        QVERIFY(apptest::RunPlantedRace());
    }

private:
    // An application object whose network clock reads `now`.
    std::unique_ptr<TSApplication> makeApplication(std::atomic<qint64>& now)
    {
        auto app = std::make_unique<TSApplication>(lib.get(), qApp, nullptr, settings.get(), devices.get(),
                                                   currencies.get(), nullptr, nullptr);
        app->setNetworkClock([&now] { return now.load(); });
        return app;
    }

    TSInfo::NetworkStatusE rowStatus(TSInfo::WalletTypeE type) const
    {
        QCoreApplication::processEvents();
        return currencies->data(currencies->index(currencies->findCurrency(type), 0), TSCurrencies::NetworkStatusRole)
            .value<TSInfo::NetworkStatusE>();
    }

    std::unique_ptr<TSLib> lib;
    std::unique_ptr<TSSettings> settings;
    std::unique_ptr<TSDevices> devices;
    std::unique_ptr<TSCurrencies> currencies;
    Plugged device;
};

int main(int argc, char** argv)
{
    return apptest::RunApplicationTest<TestNetworkStatusThreads>(argc, argv);
}
#include "tst_tsapplication_network_threads.moc"
