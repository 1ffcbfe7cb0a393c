// The send form's unspent outputs and fee table against the real library
// with the simulated wallet device and its wallet model: a wallet's outputs
// are asked for by its whole address list and kept under its public address,
// and a fee table asked before the outputs are known refreshes the wallet's
// balance.

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/models/TSCurrencies.h"
#include "app/models/TSDevices.h"
#include "app/models/TSTransactions.h"
#include "app/models/TSWallets.h"
#include "app/models/tests/LibrarySession.h"
#include "app/models/tests/OwnSettingsMain.h"
#include "app/models/tests/WalletsTestSupport.h"
#include "app/testing/QueuedSpy.h"
#include "app/testing/WorkerWaits.h"

using namespace apptest::wallets;

namespace {

constexpr int kWait = 90000;

}  // namespace

class TestTSTransactionsCheck : public QObject {
    Q_OBJECT

    struct Models {
        explicit Models(TestTSTransactionsCheck& t)
            : wallets(t.lib.get(), nullptr, t.currencies.get(), nullptr, t.settings.get()),
              model(t.lib.get(), t.settings.get(), nullptr, &wallets, t.currencies.get(), nullptr, nullptr, nullptr),
              tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal)
        {
        }
        // Loads the device's wallets and waits until their balance requests
        // are answered (the local services know no balances: they fail).
        bool load()
        {
            QSignalSpy ended(&wallets, &TSWallets::walletsAdded);
            wallets.refresh();
            if (!ended.wait(kWait))
                return false;
            return QTest::qWaitFor([&] { return !wallets.refreshingBalance(); }, kWait) && apptest::PermitsBack();
        }
        QVariant wallet(int row, int role) const { return wallets.data(wallets.index(row, 0), role); }

        TSWallets wallets;
        TSTransactions model;
        QAbstractItemModelTester tester;
    };

private slots:
    void initTestCase()
    {
        QVERIFY(apptest::StartSession(lib, settings));
        device = apptest::PlugWalletDevice("TS-check-A", apptest::StandardWallets());
        QVERIFY(device.id != 0);
        devices = std::make_unique<TSDevices>(lib.get());
        QTRY_COMPARE_WITH_TIMEOUT(devices->knownWalletTypes(device.id).size(), 9, kWait);
        currencies = std::make_unique<TSCurrencies>(lib.get(), settings.get(), devices.get());
        apptest::StoreEnabledSet(*settings, *currencies);
        lib->setCurrentDevice(device.id);
        QVERIFY(apptest::NoWorkerLeft(*lib));
        QTRY_VERIFY_WITH_TIMEOUT(currencies->findCurrency(kBtc) >= 0, kWait);
    }

    void cleanup()
    {
        QVERIFY(apptest::PermitsBack());
        QVERIFY(apptest::NoWorkerLeft(*lib));
    }

    void cleanupTestCase()
    {
        currencies.reset();
        apptest::StopSession(lib, settings, devices);
    }

    // The request names every address of the wallet; the reply, which comes
    // back under that list, is kept and announced under the public address.
    void outputsAskedByTheAddressList()
    {
        Models m(*this);
        QVERIFY(m.load());
        const int row = m.wallets.findAddress(kBtc, kBtcKeyHash);
        QVERIFY(row >= 0);
        const QString publicAddress = m.wallet(row, TSWallets::PublicAddressRole).toString();
        const QStringList list = m.wallet(row, TSWallets::AddressListRole).toStringList();
        QVERIFY(list.size() >= 2);

        QueuedSpy asked(lib.get(), &TSLib::unspentTransactionsFilled);
        QSignalSpy filled(&m.model, &TSTransactions::unspentTransactionsFilled);
        m.model.fillUnspentTransactions(kBtc, publicAddress, false);
        QVERIFY(filled.wait(kWait));
        QVERIFY(asked.wait());
        QCOMPARE(asked.at(0).at(2).toString(), list.join(QLatin1Char(',')));
        QCOMPARE(filled.at(0).at(2).toString(), publicAddress);
        QCOMPARE(filled.at(0).at(3).toInt(), asked.at(0).at(3).value<QList<TSLib::unspentTxS>>().size());
    }

    // Two wallets of one key (the second is the witness form of the first)
    // ask with the same addresses: the reply is kept and announced for each
    // of them, so that neither form waits for outputs that went to the other.
    void walletsOfOneKeyShareTheReply()
    {
        Models m(*this);
        QVERIFY(m.load());
        const int first = m.wallets.findAddress(kBtc, kBtcKeyHash);
        int second = -1;
        for (int r = 0; r < m.wallets.rowCount(); ++r)
            if (r != first && m.wallet(r, TSWallets::PublicAddressRole).toString() == kBtcWitness)
                second = r;
        QVERIFY(first >= 0 && second >= 0);
        const QStringList firstList = m.wallet(first, TSWallets::AddressListRole).toStringList();
        const QStringList secondList = m.wallet(second, TSWallets::AddressListRole).toStringList();
        QCOMPARE(QSet<QString>(secondList.cbegin(), secondList.cend()),
                 QSet<QString>(firstList.cbegin(), firstList.cend()));

        QSignalSpy filled(&m.model, &TSTransactions::unspentTransactionsFilled);
        m.model.fillUnspentTransactions(kBtc, kBtcWitness, false);
        QVERIFY(QTest::qWaitFor([&] { return filled.size() >= 2; }, kWait));
        QVERIFY(apptest::NoWorkerLeft(*lib));
        QCOMPARE(filled.size(), 2);
        QSet<QString> announced;
        for (const QVariantList& call : std::as_const(filled))
            announced.insert(call.at(2).toString());
        QCOMPARE(announced, (QSet<QString>{kBtcKeyHash, kBtcWitness}));

        // A reply for a list that is no wallet's whole list goes to the
        // first wallet holding one of its addresses.
        filled.clear();
        emit lib->unspentTransactionsFilled(TSInfo::EC_NO_ERROR, kBtc, kBtcWitness, {}, QString());
        QCOMPARE(filled.size(), 1);
        QCOMPARE(filled.at(0).at(2).toString(), kBtcKeyHash);
    }

    // A fee table before the outputs are known: not valid, and the wallet's
    // balance is asked for, which brings its outputs to the form; an address
    // of no wallet asks nothing.
    void feeBeforeTheOutputsRefreshesTheBalance()
    {
        Models m(*this);
        QVERIFY(m.load());
        const int row = m.wallets.findAddress(kBtc, kBtcKeyHash);
        QVERIFY(row >= 0);
        const QString publicAddress = m.wallet(row, TSWallets::PublicAddressRole).toString();

        QueuedSpy balances(lib.get(), &TSLib::walletBalanceFinished);
        const QVariantMap table =
            m.model.feeForAmount(device.id, kBtc, publicAddress, TSAmount(1000ull), TSInfo::DT_None);
        QCOMPARE(table.value(QStringLiteral("valid")).toInt(), 0);
        QVERIFY(balances.wait(1, kWait));
        QCOMPARE(balances.at(0).at(1).value<TSInfo::walletTypeWithAddressS>().type, kBtc);
        QVERIFY(balances.at(0).at(2).toStringList().contains(publicAddress));
        QVERIFY(apptest::NoWorkerLeft(*lib));

        const qsizetype before = balances.count();
        const QVariantMap foreign = m.model.feeForAmount(device.id, kBtc, QStringLiteral("1NotOurs"),
                                                         TSAmount(1000ull), TSInfo::DT_None);
        QCOMPARE(foreign.value(QStringLiteral("valid")).toInt(), 0);
        QVERIFY(apptest::PermitsBack());
        QVERIFY(apptest::NoWorkerLeft(*lib));
        QCOMPARE(balances.count(), before);
    }

private:
    std::unique_ptr<TSLib> lib;
    std::unique_ptr<TSSettings> settings;
    std::unique_ptr<TSDevices> devices;
    std::unique_ptr<TSCurrencies> currencies;
    apptest::WalletDevice device;
};

int main(int argc, char** argv)
{
    return apptest::RunWithOwnSettings<TestTSTransactionsCheck>(argc, argv);
}

#include "tst_tstransactions_check.moc"
