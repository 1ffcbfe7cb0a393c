// The stake-pool model fed as the currency model feeds it: the gateway asks
// the real library, the local HTTPS server plays the node service, and each
// successful pool list reaches AddDetails on the GUI thread. What the service
// says arrives whole in the rows: pledges beyond 32 bits, retirement epochs
// as their start times, and a later list that changes one field announces
// that field's role only.

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <memory>
#include <string>

#include "app/core/MetaTypes.h"
#include "app/core/TSLib.h"
#include "app/models/TSStakePools.h"
#include "app/models/tests/WatchedModel.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/testing/WorkerWaits.h"

using apptest::LibraryEnvironment;

namespace {

constexpr const char* kPoolsPath = "/api-live/rates/StakePoolInfo";
constexpr int kWait = 90000;

std::string Envelope(const std::string& body) { return R"({"errorCode":null,"responseBody":)" + body + "}"; }

bool Script(const std::string& reply)
{
    return LibraryEnvironment::script(R"({"routes":[{"method":"POST","path":")" + std::string(kPoolsPath)
                                      + R"(","replies":[{"json":)" + reply + "}]}]}");
}

// One pool as the node service lists it; the amounts are decimal texts.
std::string Pool(const std::string& id, const std::string& pledge, unsigned margin, const std::string& retirement)
{
    return R"({"currency":"ADA","details":{"id":")" + id + R"(","name":"Pool )" + id
           + R"(","description":"about )" + id + R"(","ticker":"TSR","hash":"h-)" + id
           + R"(","fixedCost":"340000000","margin":)" + std::to_string(margin) + R"(,"pledge":")" + pledge
           + R"(","retirement":)" + retirement + R"(,"activeStake":"123456789012","saturationLevel":87000}})";
}

} // namespace

class TestStakePoolsGateway : public QObject {
    Q_OBJECT

    std::unique_ptr<TSLib> lib;

private slots:
    void initTestCase()
    {
        registerSharedMetaTypes();
        QVERIFY(LibraryEnvironment::start());
        lib = std::make_unique<TSLib>();
    }

    void cleanupTestCase()
    {
        QVERIFY(apptest::NoWorkerLeft(*lib));
        lib.reset();
        LibraryEnvironment::stop();
    }

    void poolsFromTheNodeService()
    {
        apptest::WatchedModel<TSStakePools> w(new TSStakePools(TSInfo::WT_cardano, nullptr));
        int offThread = 0;
        // As the currency model does: the gateway's answer is queued to the
        // GUI thread, and only a successful list is merged.
        connect(lib.get(), &TSLib::stakePoolInfoFilled, w.model.get(),
                [&](TSInfo::ErrorCodeE err, TSInfo::WalletTypeE type, QList<TSInfo::stakePoolInfoS> pools) {
                    if (QThread::currentThread() != QCoreApplication::instance()->thread())
                        ++offThread;
                    if (err == TSInfo::EC_NO_ERROR && type == TSInfo::WT_cardano)
                        w.model->AddDetails(pools);
                });
        QSignalSpy inserted(w.model.get(), &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(w.model.get(), &QAbstractItemModel::dataChanged);
        QSignalSpy empty(w.model.get(), &TSStakePools::isEmptyChanged);

        // 5,000 ADA and the largest pledge the service can name, both beyond
        // 32 bits of lovelace.
        QVERIFY(Script(Envelope("[" + Pool("pool1a", "5000000000", 2500, R"({"announced":250,"effectiveFrom":252})")
                                + "," + Pool("pool1b", "18446744073709551615", 1000, "null") + "]")));
        lib->StakePoolInfo(TSInfo::WT_cardano, QString());
        QVERIFY(inserted.wait(kWait));
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(w.model->rowCount(), 2);
        QCOMPARE(empty.count(), 1);
        QVERIFY(!w.model->isEmpty());
        QCOMPARE(w.at(0, TSStakePools::PledgeRole), QVariant::fromValue<quint64>(5000000000ull));
        QCOMPARE(w.at(1, TSStakePools::PledgeRole), QVariant::fromValue<quint64>(18446744073709551615ull));
        QCOMPARE(w.at(0, TSStakePools::MarginRole).toULongLong(), 2500ull);
        QCOMPARE(w.at(0, TSStakePools::RetirementAnnouncedRole).toUInt(), 250u);
        // Epoch 250 of the main network: date -u -d @1614203091 gives
        // 2021-02-24 21:44:51 UTC; epoch 252 is ten days later.
        QCOMPARE(w.at(0, TSStakePools::RetirementAnnouncedTimeRole).toDateTime().toSecsSinceEpoch(), 1614203091ll);
        QCOMPARE(w.at(0, TSStakePools::RetirementEffectiveTimeRole).toDateTime().toSecsSinceEpoch(), 1615067091ll);
        QCOMPARE(w.at(1, TSStakePools::RetirementEffectiveRole).toUInt(), 0u);
        QCOMPARE(w.model->findDetails(TSStakePools::HashRole, QStringLiteral("h-pool1b")), 1);

        // The same list with pool1b's margin changed: that row, {263} only.
        QVERIFY(Script(Envelope("[" + Pool("pool1a", "5000000000", 2500, R"({"announced":250,"effectiveFrom":252})")
                                + "," + Pool("pool1b", "18446744073709551615", 1250, "null") + "]")));
        lib->StakePoolInfo(TSInfo::WT_cardano, QString());
        QVERIFY(changed.wait(kWait));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).value<QModelIndex>().row(), 1);
        QCOMPARE(changed.at(0).at(1).value<QModelIndex>().row(), 1);
        QCOMPARE(changed.at(0).at(2).value<QList<int>>(), QList<int>{TSStakePools::MarginRole});
        QCOMPARE(w.at(1, TSStakePools::MarginRole).toULongLong(), 1250ull);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(offThread, 0);
        QVERIFY(apptest::NoWorkerLeft(*lib));
    }
};

QTEST_GUILESS_MAIN(TestStakePoolsGateway)
#include "tst_tsstakepools_gateway.moc"
