// The Cardano wallet's staking state against the real library with the
// simulated wallet device: the staking reply fills the delegation keys of the
// row's extras and moves its amounts by the change of the reward, whichever
// of the staking and balance replies comes first; an unregistered stake
// address clears the delegation; the busy mark of a delegation under way.
// Replies of the test's own reach the model through the gateway's signals.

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
#include "app/testing/QueuedSpy.h"
#include "app/testing/WorkerWaits.h"

using namespace apptest::wallets;
using Balances = QHash<QString, balanceReply>;
using Staking = QHash<QString, TSInfo::walletStakingInfoS>;

namespace {

constexpr int kWait = 90000;

using apptest::Text;

TSInfo::walletStakingInfoS Registered(uint64_t reward, const QByteArray& representative = {})
{
    TSInfo::walletStakingInfoS info;
    info.registered = true;
    info.curDelegatedPoolHash = QStringLiteral("aa11");
    info.curDelegatedEpoch = 250;
    info.nextDelegatedPoolHash = QStringLiteral("bb22");
    info.nextDelegatedEpoch = 251;
    info.stakeReward = uint256_t(reward);
    info.delegatedRepresentative = representative;
    info.delegatedRepresentativeId = representative.isEmpty() ? QString() : QStringLiteral("drep1test");
    return info;
}

}  // namespace

class TestTSWalletsStaking : public QObject, public apptest::WalletTestCase {
    Q_OBJECT

    // On the model's own clock.
    struct Model : apptest::TestedWallets {
        explicit Model(TestTSWalletsStaking& t) : TestedWallets(t, nullptr, nullptr) {}
        QVariantMap extra(int row) const { return at(row, TSWallets::ExtraBalancesRole).toMap(); }
    };

    void staking(const Staking& replies) { emit lib->walletStakingInfoFilled(TSInfo::EC_NO_ERROR, kAda, replies); }
    void balance(const QString& address, uint64_t amount)
    {
        balanceReply reply{};
        reply.words[0] = amount;
        emit lib->walletBalanceFinished(TSInfo::EC_NO_ERROR, currencies->typeWithAddress(kAda), {address},
                                        Balances{{address.toLower(), reply}});
    }

private slots:
    void initTestCase()
    {
        openSession([] { return apptest::PlugWalletDevice("TS-staking-A", apptest::StandardWallets()); }, 9,
                    apptest::StoreEnabledSet, kAda);
        if (QTest::currentTestFailed())
            return;
        shelley = lib->AddressToType(device.id, kAda, kAdaKey, TSInfo::AT_CardanoShelley, QString());
        byron = lib->AddressToType(device.id, kAda, kAdaKey, TSInfo::AT_CardanoByron, QString());
        QVERIFY(!shelley.isEmpty() && !byron.isEmpty());
    }

    void cleanup() { checkSettled(); }

    void cleanupTestCase() { closeSession(); }

    // A reward falling from 5 to 3 lowers both amounts by 2, and the amounts
    // hold the reward once whichever reply came first.
    void rewardChangeMovesTheAmounts()
    {
        Model m(*this);
        QVERIFY(m.load());
        const int r = m.model.findAddress(kAda, kAdaKey);
        QVERIFY(r >= 0);
        balance(shelley, 100);
        QCOMPARE(Text(m.amount(r, TSWallets::FullAmountRole)), QStringLiteral("100"));

        QSignalSpy changed(&m.model, &QAbstractItemModel::dataChanged);
        staking({{shelley, Registered(5)}});
        QCOMPARE(Text(m.amount(r, TSWallets::FullAmountRole)), QStringLiteral("105"));
        QCOMPARE(Text(m.amount(r, TSWallets::AvailableAmountRole)), QStringLiteral("105"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(2).value<QList<int>>(), (QList<int>{275, 265, 270, 267, 266, 271, 268}));

        staking({{shelley, Registered(3)}});
        QCOMPARE(Text(m.amount(r, TSWallets::FullAmountRole)), QStringLiteral("103"));
        QCOMPARE(Text(m.amount(r, TSWallets::AvailableAmountRole)), QStringLiteral("103"));
        QCOMPARE(Text(m.amount(r, TSWallets::PrevFullAmountRole)), QStringLiteral("105"));
        QCOMPARE(m.amount(r, TSWallets::FullAmountRole).state(), TSAmount::BS_Normal);

        // The next balance reply starts from the reward: still 103.
        balance(shelley, 100);
        QCOMPARE(Text(m.amount(r, TSWallets::FullAmountRole)), QStringLiteral("103"));

        // The same state again announces nothing and keeps the previous
        // amounts.
        changed.clear();
        staking({{shelley, Registered(3)}});
        QCOMPARE(changed.count(), 0);
        QCOMPARE(Text(m.amount(r, TSWallets::PrevFullAmountRole)), QStringLiteral("103"));
    }

    // A first reward on unset amounts gives mixed amounts; the balance reply
    // that follows makes them normal.
    void firstRewardGivesMixedAmounts()
    {
        Model m(*this);
        QVERIFY(m.load());
        const int r = m.model.findAddress(kAda, kAdaKey);
        QCOMPARE(m.amount(r, TSWallets::FullAmountRole).state(), TSAmount::BS_Unset);
        staking({{shelley, Registered(7)}});
        QCOMPARE(Text(m.amount(r, TSWallets::FullAmountRole)), QStringLiteral("7"));
        QCOMPARE(m.amount(r, TSWallets::FullAmountRole).state(), TSAmount::BS_Partial);
        QCOMPARE(m.amount(r, TSWallets::AvailableAmountRole).state(), TSAmount::BS_Partial);
        balance(shelley, 10);
        QCOMPARE(Text(m.amount(r, TSWallets::FullAmountRole)), QStringLiteral("17"));
        QCOMPARE(m.amount(r, TSWallets::FullAmountRole).state(), TSAmount::BS_Normal);
    }

    // The delegation keys of a registered address with a representative,
    // one without, and an unregistered address.
    void delegationKeys()
    {
        Model m(*this);
        QVERIFY(m.load());
        const int r = m.model.findAddress(kAda, kAdaKey);
        const QByteArray representative = QByteArray(1, char(TSInfo::DRT_ScriptHash)) + QByteArray(28, '\x42');
        staking({{shelley, Registered(9, representative)}});
        QVariantMap extra = m.extra(r);
        QCOMPARE(extra.value("registered").toBool(), true);
        QCOMPARE(extra.value("curDelegatedPoolHash").toString(), QStringLiteral("aa11"));
        QCOMPARE(extra.value("curDelegatedEpoch").toLongLong(), 250);
        QCOMPARE(extra.value("nextDelegatedPoolHash").toString(), QStringLiteral("bb22"));
        QCOMPARE(extra.value("nextDelegatedEpoch").toLongLong(), 251);
        QCOMPARE(extra.value("delegatedRepresentative").toByteArray(), representative);
        QCOMPARE(extra.value("delegatedRepresentativeId").toString(), QStringLiteral("drep1test"));
        QCOMPARE(extra.value("delegatedRepresentativeType").value<TSInfo::DRepTypeE>(), TSInfo::DRT_ScriptHash);
        QCOMPARE(Text(extra.value("stakeReward").value<TSAmount>()), QStringLiteral("9"));

        staking({{shelley, Registered(9)}});
        extra = m.extra(r);
        QVERIFY(extra.value("delegatedRepresentative").toByteArray().isEmpty());
        QCOMPARE(extra.value("delegatedRepresentativeType").value<TSInfo::DRepTypeE>(), TSInfo::DRT_None);

        TSInfo::walletStakingInfoS unregistered = Registered(0, representative);
        unregistered.registered = false;
        staking({{shelley, unregistered}});
        extra = m.extra(r);
        QCOMPARE(extra.value("registered").toBool(), false);
        for (const char* key : {"curDelegatedPoolHash", "curDelegatedPoolID", "nextDelegatedPoolHash",
                                "nextDelegatedPoolID", "delegatedRepresentativeId"})
            QVERIFY2(extra.value(key).toString().isEmpty(), key);
        QCOMPARE(extra.value("curDelegatedEpoch").toLongLong(), 0);
        QCOMPARE(extra.value("nextDelegatedEpoch").toLongLong(), 0);
        QCOMPARE(extra.value("delegatedRepresentative").toByteArray(), QByteArray(1, char(0xFF)));
        QCOMPARE(extra.value("delegatedRepresentativeType").value<TSInfo::DRepTypeE>(), TSInfo::DRT_None);
        QCOMPARE(Text(extra.value("stakeReward").value<TSAmount>()), QStringLiteral("0"));
    }

    // A pool unknown when the staking reply came gets its id once the stake
    // pool list has loaded; a failed list changes nothing.
    void poolIdsAfterThePoolList()
    {
        Model m(*this);
        QVERIFY(m.load());
        const int r = m.model.findAddress(kAda, kAdaKey);
        TSInfo::walletStakingInfoS info = Registered(1);
        info.curDelegatedPoolHash = QStringLiteral("c0ffee01");
        staking({{shelley, info}});
        QVERIFY(m.extra(r).value("curDelegatedPoolID").toString().isEmpty());

        TSInfo::stakePoolInfoS pool;
        pool.id = QStringLiteral("pool1testpoolid");
        pool.hash = QStringLiteral("c0ffee01");
        QSignalSpy changed(&m.model, &QAbstractItemModel::dataChanged);
        emit lib->stakePoolInfoFilled(TSInfo::EC_SERVICE_NOT_AVAILABLE, kAda, {pool});
        QCOMPARE(changed.count(), 0);
        emit lib->stakePoolInfoFilled(TSInfo::EC_NO_ERROR, kAda, {pool});
        QCOMPARE(m.extra(r).value("curDelegatedPoolID").toString(), QStringLiteral("pool1testpoolid"));
        QVERIFY(m.extra(r).value("nextDelegatedPoolID").toString().isEmpty());
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(2).value<QList<int>>(), QList<int>{275});
        // Loaded again, the same ids: nothing to announce.
        emit lib->stakePoolInfoFilled(TSInfo::EC_NO_ERROR, kAda, {pool});
        QCOMPARE(changed.count(), 1);
    }

    // A reply for the Byron address, or a failed reply, changes nothing.
    void skippedReplies()
    {
        Model m(*this);
        QVERIFY(m.load());
        const int r = m.model.findAddress(kAda, kAdaKey);
        const QVariantMap before = m.extra(r);
        QSignalSpy changed(&m.model, &QAbstractItemModel::dataChanged);
        staking({{byron, Registered(4)}});
        emit lib->walletStakingInfoFilled(TSInfo::EC_SERVICE_NOT_AVAILABLE, kAda, {{shelley, Registered(4)}});
        QCOMPARE(changed.count(), 0);
        QCOMPARE(m.extra(r), before);
    }

    // A staking request counts like a balance request: both answered,
    // refreshingBalance falls back.
    void stakingRequestIsCounted()
    {
        Model m(*this);
        QVERIFY(m.load());
        QVERIFY(currencies->hasStaking(kAda));
        QueuedSpy answered(lib.get(), &TSLib::walletStakingInfoFilled);
        m.model.updateBalance(kAda, {kAdaKey}, false);
        QVERIFY(m.model.refreshingBalance());
        QVERIFY(answered.wait(1, kWait));
        QTRY_VERIFY_WITH_TIMEOUT(!m.model.refreshingBalance(), kWait);
    }

    // The busy mark: announced when it changes, only on Cardano wallets.
    void busyMark()
    {
        Model m(*this);
        QVERIFY(m.load());
        const int r = m.model.findAddress(kAda, kAdaKey);
        QSignalSpy changed(&m.model, &QAbstractItemModel::dataChanged);
        m.model.setWalletBusyStaking(kAda, shelley, true);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(2).value<QList<int>>(), QList<int>{275});
        QVERIFY(m.extra(r).value("delegationBusy").toBool());
        m.model.setWalletBusyStaking(kAda, shelley, true);
        m.model.setWalletBusyStaking(kBtc, kBtcKeyHash, true);
        QCOMPARE(changed.count(), 1);
        m.model.setWalletBusyStaking(kAda, kAdaKey, false);
        QCOMPARE(changed.count(), 2);
        QVERIFY(!m.extra(r).value("delegationBusy").toBool());
    }

private:
    QString shelley;
    QString byron;
};

int main(int argc, char** argv)
{
    return apptest::RunWithOwnSettings<TestTSWalletsStaking>(argc, argv);
}

#include "tst_tswallets_staking.moc"
