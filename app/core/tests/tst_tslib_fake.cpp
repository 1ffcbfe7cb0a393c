// The gateway's mechanics, against the fake library where a call must be
// held, answered with a chosen status or a chosen size: the worker limit, the
// one buffer retry, the thread a result comes on, the current device and the
// shut-down with workers still in the library.

#include <QPointer>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>

#include "app/core/TSLib.h"
#include "app/core/tests/FakeGatewaySupport.h"
#include "app/testing/WorkerWaits.h"
#include "app/testing/QueuedSpy.h"
#include "app/testing/fakelib/FakeLibrary.h"
#include "devicelib/api/tarvolib.h"

using apptest::PermitsBack;
using apptest::StartFake;
using apptest::FreshGateway;
using apptest::EndGateway;

namespace {

const std::string kWalletTypes = "tl_WalletTypes";

// Other operations, blocked in the library, hold every permit still free.
const std::string kOtherWork = "tl_TerminateCurrentAction";
bool HoldEveryFreePermit()
{
    fakelib::hold(kOtherWork);
    const int free = threadLimiter().available();
    for (int i = 0; i < free; ++i)
        startWorker(QStringLiteral("other"), TSLib::workerOwner(), {}, [](ObjThread*) { tl_TerminateCurrentAction(9); });
    return fakelib::waitHeld(kOtherWork, size_t(free), 90000) && threadLimiter().available() == 0;
}

}  // namespace

// Connected by the signature of a short form of a signal.
class Receiver : public QObject {
    Q_OBJECT
public slots:
    void status(TSInfo::NetworkStatusE value) { seen.append(value); }

public:
    QList<TSInfo::NetworkStatusE> seen;
};

// A gateway with one queued operation, drained the way the gateway's
// request queues are: the device's wallet types, one request per device.
class QueueGateway : public TSLib {
public:
    void queuedWalletTypes(uchar device)
    {
        enqueue(queue, device, true, QStringLiteral("QueuedWalletTypes"), [this, life = life_](const uchar& id) {
            uint32_t types[4] = {};
            uint16_t count = 4;
            const uint16_t status = tl_WalletTypes(id, types, &count);
            if (Access access{life})
                emit walletTypesFilled(static_cast<TSInfo::ErrorCodeE>(status), id, {});
        });
    }

    std::shared_ptr<RequestQueue<uchar>> queue = std::make_shared<RequestQueue<uchar>>();
};

class TestTSLibFake : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(StartFake()); }

    void init() { lib = FreshGateway(); }

    void cleanup() { QVERIFY(EndGateway(lib)); }

    void currentDevice()
    {
        QueuedSpy changed(lib.get(), &TSLib::currentDeviceChanged);
        QCOMPARE(lib->currentDevice(), uchar(255));
        lib->setCurrentDevice(255);
        lib->setCurrentDevice(3);
        QCOMPARE(lib->currentDevice(), uchar(3));
        QVERIFY(changed.wait());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<uchar>(), uchar(3));
        lib->setCurrentDevice(3);
        lib->setCurrentDevice(255);
        QTRY_COMPARE_WITH_TIMEOUT(changed.count(), 2, 90000);
        QCOMPARE(changed.at(1).at(0).value<uchar>(), uchar(255));
        QVERIFY(PermitsBack());
        QCOMPARE(changed.count(), 2);
    }

    // The status words with which the library answers the list reach the
    // signal unchanged; the list is what the library wrote back.
    void walletTypes_data()
    {
        QTest::addColumn<QList<int>>("statuses");
        QTest::addColumn<int>("needed");
        QTest::addColumn<QList<int>>("capacities");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("count");
        QTest::newRow("no wallets") << QList<int>{0x9000} << 0 << QList<int>{2048} << 0x9000 << 0;
        QTest::newRow("fits") << QList<int>{0x9000} << 0 << QList<int>{2048} << 0x9000 << 3;
        QTest::newRow("needs 3000: one second call") << QList<int>{0x6700, 0x9000} << 3000 << QList<int>{2048, 3000}
                                                     << 0x9000 << 3000;
        QTest::newRow("too small twice: no third call") << QList<int>{0x6700, 0x6700, 0x9000} << 3000
                                                        << QList<int>{2048, 3000} << 0x6700 << 0;
        QTest::newRow("a status outside the enumeration") << QList<int>{0x6F42} << 0 << QList<int>{2048} << 0x6F42
                                                          << 0;
        QTest::newRow("unknown device") << QList<int>{0x6AF0} << 0 << QList<int>{2048} << 0x6AF0 << 0;
    }
    void walletTypes()
    {
        QFETCH(QList<int>, statuses);
        QFETCH(int, needed);
        QFETCH(QList<int>, capacities);
        QFETCH(int, status);
        QFETCH(int, count);
        std::vector<uint16_t> words(statuses.begin(), statuses.end());
        fakelib::setStatuses(kWalletTypes, words);
        fakelib::setNeededSize(kWalletTypes, static_cast<uint32_t>(needed));
        std::vector<uint32_t> types;
        for (int i = 0; i < count; ++i)
            types.push_back(i % 2 ? uint32_t(TSInfo::WT_ethereum) : uint32_t(TSInfo::WT_bitCoin));
        fakelib::setWalletTypes(types);

        QueuedSpy filled(lib.get(), &TSLib::walletTypesFilled);
        lib->WalletTypes(7);
        QVERIFY(filled.wait());
        QCOMPARE(filled.at(0).at(0).value<TSInfo::ErrorCodeE>(), static_cast<TSInfo::ErrorCodeE>(status));
        QCOMPARE(filled.at(0).at(1).value<uchar>(), uchar(7));
        const auto list = filled.at(0).at(2).value<QList<TSInfo::WalletTypeE>>();
        QCOMPARE(list.size(), count);
        if (count > 0)
            QCOMPARE(list.first(), TSInfo::WT_bitCoin);
        const auto given = fakelib::capacities(kWalletTypes);
        QCOMPARE(QList<int>(given.begin(), given.end()), capacities);
    }

    // The result is emitted on the worker's thread and reaches a receiver
    // on the interface thread queued, on that thread.
    void resultThreads()
    {
        fakelib::setWalletTypes({uint32_t(TSInfo::WT_bitCoin)});
        QThread* emittedOn = nullptr;
        QThread* receivedOn = nullptr;
        connect(lib.get(), &TSLib::walletTypesFilled, lib.get(),
                [&] { emittedOn = QThread::currentThread(); }, Qt::DirectConnection);
        QObject receiver;
        connect(lib.get(), &TSLib::walletTypesFilled, &receiver, [&] { receivedOn = QThread::currentThread(); });
        QThread* callThread = nullptr;
        QString callThreadName;
        fakelib::setHook(kWalletTypes, [&] {
            callThread = QThread::currentThread();
            callThreadName = callThread->objectName();
        });
        lib->WalletTypes(1);
        QTRY_VERIFY_WITH_TIMEOUT(receivedOn != nullptr, 90000);
        QCOMPARE(receivedOn, QThread::currentThread());
        QVERIFY(emittedOn != QThread::currentThread() && emittedOn != lib->thread());
        QCOMPARE(emittedOn, callThread);
        QCOMPARE(callThreadName, QStringLiteral("WalletTypes"));
    }

    // With every permit held by a worker blocked in the library, one more
    // launcher waits until a worker ends; nothing is dropped.
    void workerLimit()
    {
        fakelib::hold(kWalletTypes);
        QueuedSpy filled(lib.get(), &TSLib::walletTypesFilled);
        for (int i = 0; i < kWorkerPermits; ++i)
            lib->WalletTypes(1);
        QVERIFY(fakelib::waitHeld(kWalletTypes, kWorkerPermits, 20000));
        QCOMPARE(threadLimiter().available(), 0);

        std::atomic<bool> launched{false};
        std::thread extra([&] {
            lib->WalletTypes(2);
            launched = true;
        });
        // The extra launcher is still waiting for a permit a while later.
        QTest::qWait(300);
        QVERIFY(!launched);
        QCOMPARE(fakelib::callCount(kWalletTypes), size_t(kWorkerPermits));

        fakelib::release(kWalletTypes);
        extra.join();
        QVERIFY(launched);
        QTRY_COMPARE_WITH_TIMEOUT(filled.count(), kWorkerPermits + 1, 90000);
        QCOMPARE(fakelib::callCount(kWalletTypes), size_t(kWorkerPermits + 1));
    }

    // A worker launched from another worker's thread: its thread object is
    // deleted when it ends, although the launching thread is long gone.
    void workersLaunchedByWorkers()
    {
        QList<QPointer<QThread>> threads;
        std::mutex mutex;
        fakelib::setHook(kWalletTypes, [&] {
            std::lock_guard<std::mutex> lock(mutex);
            threads.append(QPointer<QThread>(QThread::currentThread()));
        });
        std::atomic<int> nested{0};
        connect(lib.get(), &TSLib::walletTypesFilled, lib.get(),
                [&](TSInfo::ErrorCodeE, uchar device) {
                    if (device == 1 && nested++ == 0)
                        lib->WalletTypes(2);
                },
                Qt::DirectConnection);
        QueuedSpy filled(lib.get(), &TSLib::walletTypesFilled);
        lib->WalletTypes(1);
        QTRY_COMPARE_WITH_TIMEOUT(filled.count(), 2, 90000);
        QVERIFY(PermitsBack());
        std::lock_guard<std::mutex> lock(mutex);
        QCOMPARE(threads.size(), 2);
        for (const auto& thread : threads)
            QTRY_VERIFY_WITH_TIMEOUT(thread.isNull(), 90000);
    }

    // Shut-down while a worker is blocked on a device: closing the devices
    // lets the export return, the worker reports, and the destructor ends as
    // soon as it has.
    void shutDownWithBlockedWorker()
    {
        fakelib::hold(kWalletTypes);
        fakelib::setHook("tl_Finish", [] { fakelib::release("tl_WalletTypes"); });
        std::atomic<int> results{0};
        connect(lib.get(), &TSLib::walletTypesFilled, lib.get(), [&] { ++results; }, Qt::DirectConnection);
        lib->WalletTypes(1);
        QVERIFY(fakelib::waitHeld(kWalletTypes, 1));
        QElapsedTimer timer;
        timer.start();
        lib.reset();
        // Short of the destructor's five-second limit, which it would have
        // sat out had it not seen the worker end.
        QVERIFY2(timer.elapsed() < 4500, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(results.load(), 1);
        QCOMPARE(fakelib::callCount("tl_Finish"), size_t(1));
    }

    // A worker that never returns within the wait: the destructor gives up
    // on it without ending its thread; when the export finally returns, the
    // worker finds the gateway gone and drops its result.
    void shutDownWithWorkerThatNeverCooperates()
    {
        fakelib::hold(kWalletTypes);
        std::atomic<int> results{0};
        connect(lib.get(), &TSLib::walletTypesFilled, lib.get(), [&] { ++results; }, Qt::DirectConnection);
        lib->WalletTypes(1);
        QVERIFY(fakelib::waitHeld(kWalletTypes, 1));
        QElapsedTimer timer;
        timer.start();
        lib.reset();
        QVERIFY(timer.elapsed() >= 4999);
        // It gives up: the worker is still held, however slow the machine.
        QVERIFY2(timer.elapsed() < 60000, qPrintable(QString::number(timer.elapsed())));

        fakelib::release(kWalletTypes);
        QVERIFY(PermitsBack());
        QCOMPARE(results.load(), 0);
    }

    // Requests that arrive while the queue's drainer waits for its permit
    // queue up behind the first; an equal one still waiting is dropped, and
    // the one drainer serves the rest in order.
    void requestQueueDropsEqualWaitingRequests()
    {
        QueueGateway gateway;
        QueuedSpy filled(&gateway, &TSLib::walletTypesFilled);
        QVERIFY(HoldEveryFreePermit());

        std::atomic<bool> firstLaunched{false};
        std::thread first([&] {
            gateway.queuedWalletTypes(1);
            firstLaunched = true;
        });
        QVERIFY(QTest::qWaitFor([&] {
            std::lock_guard<std::mutex> lock(gateway.queue->mutex);
            return gateway.queue->pending.size() == 1;
        }, 90000));
        std::atomic<bool> queued{false};
        std::thread more([&] {
            for (uchar device : {2, 2, 3, 1, 2})
                gateway.queuedWalletTypes(device);
            queued = true;
        });
        const bool added = QTest::qWaitFor([&] { return queued.load(); }, 90000);
        fakelib::release(kOtherWork);
        first.join();
        more.join();
        QVERIFY2(added, "requests waited for the queue while its launcher waited for a permit");
        QVERIFY(filled.wait(3));
        QVERIFY(PermitsBack());
        QList<uchar> served;
        for (const auto& call : filled.calls)
            served.append(call.at(1).value<uchar>());
        QCOMPARE(served, (QList<uchar>{1, 2, 3}));
        QCOMPARE(fakelib::callCount(kWalletTypes), size_t(3));
    }

    // A launcher that finds every permit taken must not hold the queue's
    // lock while it waits: the running drainer needs that lock to end and
    // give its permit back.
    void requestQueueLauncherWaitsWithoutTheLock()
    {
        QueueGateway gateway;
        QueuedSpy filled(&gateway, &TSLib::walletTypesFilled);
        // The drainer blocks in the library with request 1 taken.
        fakelib::hold(kWalletTypes);
        gateway.queuedWalletTypes(1);
        QVERIFY(fakelib::waitHeld(kWalletTypes, 1));
        // Every other permit is held by other operations, blocked too.
        QVERIFY(HoldEveryFreePermit());
        QCOMPARE(threadLimiter().available(), 0);

        // Request 2 finds the queue empty and needs a new drainer: its
        // launcher waits for a permit.
        std::atomic<bool> launched{false};
        std::thread launcher([&] {
            gateway.queuedWalletTypes(2);
            launched = true;
        });
        QTest::qWait(200);
        QVERIFY(!launched);
        // The first drainer ends and its permit goes to the launcher.
        fakelib::release(kWalletTypes);
        const bool ended = QTest::qWaitFor([&] { return launched.load() && filled.count() == 2; }, 90000);
        fakelib::release(kOtherWork);
        launcher.join();
        QVERIFY2(ended, "the launcher and the drainer waited for each other");
        QVERIFY(PermitsBack());
    }

    // The shorter forms of networkStatus are the same signal.
    void networkStatusShortForms()
    {
        Receiver receiver;
        QVERIFY(connect(lib.get(), SIGNAL(networkStatus(TSInfo::NetworkStatusE)), &receiver,
                        SLOT(status(TSInfo::NetworkStatusE)), Qt::DirectConnection));
        emit lib->networkStatus(TSInfo::NS_Failed, TSInfo::EC_WRONG_DATA, QStringLiteral("x"), TSInfo::WT_bitCoin);
        emit lib->networkStatus(TSInfo::NS_OK);
        QCOMPARE(receiver.seen, (QList<TSInfo::NetworkStatusE>{TSInfo::NS_Failed, TSInfo::NS_OK}));
    }

    void outerLocksExcludeNothing()
    {
        lib->outerLock(TSLib::LK_Both, QString());
        bool answer = false;
        std::thread other([&] { answer = lib->outerTryLock(TSLib::LK_Wallets, QString()); });
        other.join();
        QVERIFY(answer);
        lib->outerUnlock(TSLib::LK_Both, QString());
    }

    void terminateReachesTheLibrary()
    {
        lib->TerminateCurrentAction(4);
        const auto calls = fakelib::calls();
        QCOMPARE(calls.size(), size_t(1));
        QCOMPARE(calls[0].name, std::string("tl_TerminateCurrentAction"));
        QCOMPARE(calls[0].device, uint8_t(4));
        QVERIFY(calls[0].thread == std::this_thread::get_id());
    }

private:
    std::unique_ptr<TSLib> lib;
};

QTEST_MAIN(TestTSLibFake)
#include "tst_tslib_fake.moc"
