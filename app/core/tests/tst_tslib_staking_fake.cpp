// Cardano staking through the gateway, against the fake library for the
// status words the local services cannot be made to produce: which answers
// count as a failure of the network, and a refusal of the request at once,
// which counts as none.

#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "app/core/TSLib.h"
#include "app/core/tests/FakeGatewaySupport.h"
#include "app/testing/QueuedSpy.h"
#include "app/testing/fakelib/FakeLibrary.h"

using apptest::StartFake;
using apptest::FreshGateway;
using apptest::EndGateway;

namespace {

using StakingHash = QHash<QString, TSInfo::walletStakingInfoS>;

template <class T>
T Arg(const QVariantList& call, int i)
{
    return call.at(i).value<T>();
}

}  // namespace

class TestTSLibStakingFake : public QObject {
    Q_OBJECT

    std::unique_ptr<TSLib> lib;

private slots:
    void initTestCase() { QVERIFY(StartFake()); }

    void init() { lib = FreshGateway(); }

    void cleanup() { QVERIFY(EndGateway(lib)); }

    // Each operation counts only a failed exchange with the service (no
    // reply, an unreadable or an empty one) as a network failure, logged
    // with the operation's message; any other answer came from the service,
    // which was reached. The records are empty on any failure.
    void answers_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<QString>("log");
        const QString reps = QStringLiteral("Drep Info failed for 917504 : drep1x");
        const QString pools = QStringLiteral("StakePool Info failed for 917504 : pool1x");
        const QString states = QStringLiteral("WalletStakingInfo failed for e0000 : stake1ua,stake1ub");
        QTest::newRow("representatives, damaged answer") << "reps" << 0x6602 << true << reps;
        QTest::newRow("representatives, no data") << "reps" << 0x6A83 << false << QString();
        QTest::newRow("pools, service unreachable") << "pools" << 0x9789 << true << pools;
        QTest::newRow("pools, no reply") << "pools" << 0x6385 << true << pools;
        QTest::newRow("pools, no data") << "pools" << 0x6A83 << false << QString();
        QTest::newRow("states, no reply") << "states" << 0x6385 << true << states;
        QTest::newRow("states, damaged answer") << "states" << 0x6602 << true << states;
        QTest::newRow("states, a malformed entry") << "states" << 0x6A80 << false << QString();
        QTest::newRow("states, found") << "states" << 0x9000 << false << QString();
    }

    void answers()
    {
        QFETCH(QString, operation);
        QFETCH(int, answer);
        QFETCH(bool, failed);
        QFETCH(QString, log);
        const QByteArray completion = operation == "pools"  ? "tl_StakePoolInfo completion"
                                      : operation == "reps" ? "tl_DrepInfo completion"
                                                            : "tl_WalletStakingInfo completion";
        fakelib::setStatuses(completion.constData(), {uint16_t(answer)});
        QueuedSpy poolsFilled(lib.get(), &TSLib::stakePoolInfoFilled);
        QueuedSpy repsFilled(lib.get(), &TSLib::dRepInfoFilled);
        QueuedSpy statesFilled(lib.get(), &TSLib::walletStakingInfoFilled);
        QueuedSpy status(lib.get(), &TSLib::networkStatus);
        QueuedSpy logged(lib.get(), &TSLib::logIt);
        if (operation == "pools")
            lib->StakePoolInfo(TSInfo::WT_cardano, QStringLiteral("pool1x"));
        else if (operation == "reps")
            lib->DrepInfo(TSInfo::WT_cardano, QStringLiteral("drep1x"));
        else
            lib->WalletStakingInfo(TSInfo::WT_cardano, {QStringLiteral("stake1ua"), QStringLiteral("stake1ub")});
        const QList<QVariantList>& filled = operation == "pools"  ? poolsFilled.calls
                                            : operation == "reps" ? repsFilled.calls
                                                                  : statesFilled.calls;
        QVERIFY(QTest::qWaitFor([&] { return !filled.isEmpty(); }, 90000));
        QVERIFY(status.wait());
        QCOMPARE(filled.size(), 1);
        QCOMPARE(int(Arg<TSInfo::ErrorCodeE>(filled.at(0), 0)), answer);
        if (operation == "pools")
            QVERIFY(Arg<QList<TSInfo::stakePoolInfoS>>(filled.at(0), 2).isEmpty());
        else if (operation == "reps")
            QVERIFY(Arg<QList<TSInfo::dRepInfoS>>(filled.at(0), 2).isEmpty());
        else
            QVERIFY(Arg<StakingHash>(filled.at(0), 2).isEmpty());
        if (failed) {
            QCOMPARE(Arg<TSInfo::NetworkStatusE>(status.at(0), 0), TSInfo::NS_Failed);
            QCOMPARE(int(Arg<TSInfo::ErrorCodeE>(status.at(0), 1)), answer);
            QCOMPARE(Arg<TSInfo::WalletTypeE>(status.at(0), 3), TSInfo::WT_cardano);
            QVERIFY(logged.wait());
            QCOMPARE(Arg<QString>(logged.at(0), 1), log);
        } else {
            QCOMPARE(Arg<TSInfo::NetworkStatusE>(status.at(0), 0), TSInfo::NS_OK);
            QCOMPARE(Arg<TSInfo::WalletTypeE>(status.at(0), 3), TSInfo::WT_err_walletType);
            QCOMPARE(logged.count(), 0);
        }
    }

    // A request the library refuses at once (no ticker for the type, no
    // address) never completes: it is answered with the refusal, once, so
    // that the model that asked is not left waiting. Nothing was sent, so
    // nothing is said of the network; the refusal is logged. The fake
    // answers before the call returns.
    void refusedAtOnce_data()
    {
        QTest::addColumn<int>("refusal");
        QTest::newRow("no ticker for the type") << 0x9407;
        QTest::newRow("no address") << 0x6AF0;
        QTest::newRow("not started") << 0x6985;
    }

    void refusedAtOnce()
    {
        QFETCH(int, refusal);
        for (const char* name : {"tl_StakePoolInfo", "tl_DrepInfo", "tl_WalletStakingInfo"})
            fakelib::setStatuses(name, {uint16_t(refusal)});
        QueuedSpy pools(lib.get(), &TSLib::stakePoolInfoFilled);
        QueuedSpy reps(lib.get(), &TSLib::dRepInfoFilled);
        QueuedSpy states(lib.get(), &TSLib::walletStakingInfoFilled);
        QSignalSpy status(lib.get(), &TSLib::networkStatus);
        QSignalSpy logged(lib.get(), &TSLib::logIt);
        const auto custom = static_cast<TSInfo::WalletTypeE>(0x260E0005);
        lib->StakePoolInfo(custom, QString());
        lib->DrepInfo(custom, QString());
        lib->WalletStakingInfo(custom, {QStringLiteral("stake1u")});
        QCOMPARE(status.count(), 0);
        QCOMPARE(logged.count(), 3);
        QCOMPARE(logged.at(2).at(1).toString(), QStringLiteral("WalletStakingInfo failed for 260e0005 : stake1u"));
        QVERIFY(pools.wait());
        QVERIFY(reps.wait());
        QVERIFY(states.wait());
        for (const auto* spy : {&pools.calls, &reps.calls, &states.calls}) {
            QCOMPARE(spy->size(), 1);
            QCOMPARE(int(spy->at(0).at(0).value<TSInfo::ErrorCodeE>()), refusal);
            QCOMPARE(spy->at(0).at(1).value<TSInfo::WalletTypeE>(), custom);
        }
        QCOMPARE(fakelib::callCount("tl_StakePoolInfo completion"), size_t(0));
    }
};

QTEST_MAIN(TestTSLibStakingFake)
#include "tst_tslib_staking_fake.moc"
