// The NFT model's count behind refreshing and its end, against the fake
// library, whose gate holds the holdings calls: a request the gateway turns
// away (an equal one still waits in its queue) is not counted, a new device
// forgets what was asked for the old one, and the destructor only stops its
// timer.

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "app/core/MetaTypes.h"
#include "app/core/TSLib.h"
#include "app/models/TSNFTs.h"
#include "app/models/tests/NftsTestSupport.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/testing/QueuedSpy.h"
#include "app/testing/WorkerWaits.h"
#include "app/testing/fakelib/FakeLibrary.h"

using apptest::LibraryEnvironment;
using namespace apptest::nfts;
using Access = TSNFTsTestAccess;

namespace {

constexpr const char* kHoldings = "tl_WalletNftBalance";
// The gateway serves at most this many holdings requests at once; the
// others wait in its queue.
constexpr int kServedAtOnce = 48;

QString Address(int i) { return QStringLiteral("0x%1").arg(i, 40, 16, QLatin1Char('0')); }

}  // namespace

class TestTSNFTsFake : public QObject {
    Q_OBJECT

    std::unique_ptr<TSLib> lib;

private slots:
    void initTestCase()
    {
        registerSharedMetaTypes();
        QVERIFY(LibraryEnvironment::start());
        lib = std::make_unique<TSLib>();
    }

    void cleanup()
    {
        fakelib::reset();
        QVERIFY(apptest::PermitsBack());
        QVERIFY(apptest::NoWorkerLeft(*lib));
    }

    void cleanupTestCase()
    {
        lib.reset();
        LibraryEnvironment::stop();
    }

    // While every holdings worker is busy, a request equal to one still
    // queued is turned away: it gets no reply of its own, so it must not
    // keep refreshing up once every reply has come.
    void refusedRequestIsNotCounted()
    {
        TSNFTs model(lib.get(), nullptr, nullptr);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QueuedSpy replies(lib.get(), &TSLib::walletNftBalanceFinished);
        QSignalSpy refreshing(&model, &TSNFTs::refreshingChanged);
        fakelib::hold(kHoldings);
        const int sent = kServedAtOnce + 2;
        for (int i = 0; i < sent; ++i)
            model.fetchTokens(TSInfo::WT_ethereum, {Address(i)}, false);
        QVERIFY(fakelib::waitHeld(kHoldings, kServedAtOnce));
        // The last one still waits in the queue: its twin is turned away.
        model.fetchTokens(TSInfo::WT_ethereum, {Address(sent - 1)}, false);
        QVERIFY(model.refreshing());
        fakelib::release(kHoldings);
        QVERIFY(replies.wait(sent, 20000));
        QVERIFY(QTest::qWaitFor([&] { return !model.refreshing(); }, 90000));
        QCoreApplication::processEvents();
        QCOMPARE(replies.count(), sent);
        QCOMPARE(refreshing.count(), 2);
    }

    // A new device: the replies still out for the old one are no longer
    // waited for, and lower nothing when they come.
    void deviceChangeResetsRefreshing()
    {
        TSNFTs model(lib.get(), nullptr, nullptr);
        QueuedSpy replies(lib.get(), &TSLib::walletNftBalanceFinished);
        QSignalSpy refreshing(&model, &TSNFTs::refreshingChanged);
        fakelib::hold(kHoldings);
        model.fetchTokens(TSInfo::WT_ethereum, {Address(1)}, false);
        model.fetchTokens(TSInfo::WT_polygon, {Address(2)}, false);
        QVERIFY(fakelib::waitHeld(kHoldings, 2));
        QVERIFY(model.refreshing());
        emit lib->currentDeviceChanged(7);
        QVERIFY(!model.refreshing());
        QCOMPARE(refreshing.count(), 2);

        // A request for the new device counts from 0 again.
        model.fetchTokens(TSInfo::WT_ethereum, {Address(3)}, false);
        QVERIFY(model.refreshing());
        fakelib::release(kHoldings);
        QVERIFY(replies.wait(3));
        QVERIFY(QTest::qWaitFor([&] { return !model.refreshing(); }, 90000));
        QCoreApplication::processEvents();
        QCOMPARE(refreshing.count(), 4);
    }

    // Destroying the model with rows and a running watch stops the timer
    // and nothing else: no removal is announced and no other event runs.
    void destructorOnlyStopsItsTimer()
    {
        auto model = std::make_unique<TSNFTs>(lib.get(), nullptr, nullptr);
        QVERIFY(Access::addItemDetails(*model, {Item(Address(1), "01"), Item(Address(1), "02")}));
        model->fetchTokens(TSInfo::WT_ethereum, {Address(1)}, true);
        QVERIFY(Access::watchTimer(*model).isActive());
        QSignalSpy removing(model.get(), &QAbstractItemModel::rowsAboutToBeRemoved);
        bool ran = false;
        QObject probe;
        QMetaObject::invokeMethod(&probe, [&ran] { ran = true; }, Qt::QueuedConnection);
        model.reset();
        QCOMPARE(removing.count(), 0);
        QVERIFY(!ran);
        QCoreApplication::processEvents();
        QVERIFY(ran);
    }
};

QTEST_GUILESS_MAIN(TestTSNFTsFake)
#include "tst_tsnfts_fake.moc"
