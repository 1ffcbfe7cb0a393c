// Cardano staking through the gateway, against the fake library for the
// status words the local services cannot be made to produce: which answers
// count as a failure of the network, and a refusal of the request at once.

#include <QtTest>

#include <memory>

#include "app/core/MetaTypes.h"
#include "app/core/TSLib.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/testing/QueuedSpy.h"
#include "app/testing/fakelib/FakeLibrary.h"

using apptest::LibraryEnvironment;

namespace {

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
    void initTestCase()
    {
        registerSharedMetaTypes();
        QVERIFY(LibraryEnvironment::start());
    }

    void init()
    {
        fakelib::reset();
        lib = std::make_unique<TSLib>();
    }

    void cleanup()
    {
        lib.reset();
        fakelib::reset();
    }

    // The list operations count only an unreachable service and a damaged
    // answer as a network failure, logged with the type in decimal digits
    // and the id as the caller gave it; the list is empty on any failure.
    void listStatuses_data()
    {
        QTest::addColumn<bool>("pools");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("failed");
        QTest::addColumn<QString>("log");
        QTest::newRow("representatives, damaged answer")
            << false << 0x6602 << true << QStringLiteral("Drep Info failed for 917504 : drep1x");
        QTest::newRow("representatives, no data") << false << 0x6A83 << false << QString();
        QTest::newRow("pools, service unreachable")
            << true << 0x9789 << true << QStringLiteral("StakePool Info failed for 917504 : pool1x");
        QTest::newRow("pools, no data") << true << 0x6A83 << false << QString();
    }

    void listStatuses()
    {
        QFETCH(bool, pools);
        QFETCH(int, answer);
        QFETCH(bool, failed);
        QFETCH(QString, log);
        const char* completion = pools ? "tl_StakePoolInfo completion" : "tl_DrepInfo completion";
        fakelib::setStatuses(completion, {uint16_t(answer)});
        QueuedSpy poolsFilled(lib.get(), &TSLib::stakePoolInfoFilled);
        QueuedSpy repsFilled(lib.get(), &TSLib::dRepInfoFilled);
        QueuedSpy status(lib.get(), &TSLib::networkStatus);
        QueuedSpy logged(lib.get(), &TSLib::logIt);
        if (pools)
            lib->StakePoolInfo(TSInfo::WT_cardano, QStringLiteral("pool1x"));
        else
            lib->DrepInfo(TSInfo::WT_cardano, QStringLiteral("drep1x"));
        const QList<QVariantList>& filled = pools ? poolsFilled.calls : repsFilled.calls;
        QVERIFY(QTest::qWaitFor([&] { return !filled.isEmpty(); }, 10000));
        QVERIFY(status.wait());
        QCOMPARE(filled.size(), 1);
        QCOMPARE(int(Arg<TSInfo::ErrorCodeE>(filled.at(0), 0)), answer);
        if (pools)
            QVERIFY(Arg<QList<TSInfo::stakePoolInfoS>>(filled.at(0), 2).isEmpty());
        else
            QVERIFY(Arg<QList<TSInfo::dRepInfoS>>(filled.at(0), 2).isEmpty());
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

    // A request the library refuses at once (no ticker for the type) never
    // completes: it is answered with the refusal, once, so that the model
    // that asked is not left waiting.
    void refusedAtOnce()
    {
        for (const char* name : {"tl_StakePoolInfo", "tl_DrepInfo", "tl_WalletStakingInfo"})
            fakelib::setStatuses(name, {0x9407});
        QueuedSpy pools(lib.get(), &TSLib::stakePoolInfoFilled);
        QueuedSpy reps(lib.get(), &TSLib::dRepInfoFilled);
        QueuedSpy states(lib.get(), &TSLib::walletStakingInfoFilled);
        const auto custom = static_cast<TSInfo::WalletTypeE>(0x260E0005);
        lib->StakePoolInfo(custom, QString());
        lib->DrepInfo(custom, QString());
        lib->WalletStakingInfo(custom, {QStringLiteral("stake1u")});
        QVERIFY(pools.wait());
        QVERIFY(reps.wait());
        QVERIFY(states.wait());
        for (const auto* spy : {&pools.calls, &reps.calls, &states.calls}) {
            QCOMPARE(spy->size(), 1);
            QCOMPARE(int(spy->at(0).at(0).value<TSInfo::ErrorCodeE>()), 0x9407);
            QCOMPARE(spy->at(0).at(1).value<TSInfo::WalletTypeE>(), custom);
        }
        QCOMPARE(fakelib::callCount("tl_StakePoolInfo completion"), size_t(0));
    }
};

QTEST_MAIN(TestTSLibStakingFake)
#include "tst_tslib_staking_fake.moc"
