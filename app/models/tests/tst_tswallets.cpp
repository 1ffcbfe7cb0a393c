// The wallet model against the real library with a simulated device that
// keeps wallets of several chains: the rows a load makes for the enabled
// currencies, their address forms and display names, the backup reminder, an
// empty model without a device, the edits QML may make, the lookups by
// address and the totals of a type; then loads that end after the world has
// changed. A model tester watches every change, and every signal of the model
// must arrive on the interface thread.

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "app/core/MetaTypes.h"
#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/core/TSValue.h"
#include "app/models/TSCurrencies.h"
#include "app/models/TSDevices.h"
#include "app/models/TSWallets.h"
#include "app/models/tests/CurrenciesTestSupport.h"
#include "app/models/tests/LibrarySession.h"
#include "app/models/tests/OwnSettingsMain.h"
#include "app/models/tests/WalletsTestSupport.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/testing/WorkerWaits.h"

using namespace apptest::wallets;
using apptest::WalletSignals;
using Types = QList<TSInfo::WalletTypeE>;

namespace {

constexpr int kWait = 20000;

QList<int> Sorted(QList<int> list)
{
    std::sort(list.begin(), list.end());
    return list;
}

}  // namespace

class TestTSWallets : public QObject {
    Q_OBJECT

    // A wallet model over the fixture's currency model, under the tester.
    struct Model {
        explicit Model(TestTSWallets& t)
            : model(t.lib.get(), nullptr, t.currencies.get(), nullptr, t.settings.get()),
              tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal)
        {
            model.setClock(t.clock.hook());
        }
        TSWallets model;
        QAbstractItemModelTester tester;

        int row(TSInfo::WalletTypeE type, const QString& address) const { return model.findAddress(type, address); }
        QVariant at(int row, int role) const { return model.data(model.index(row, 0), role); }
        Types types() const
        {
            Types list;
            for (int r = 0; r < model.rowCount(); ++r)
                list.append(static_cast<TSInfo::WalletTypeE>(at(r, TSWallets::WalletTypeRole).toUInt()));
            return list;
        }
        // Runs a refresh and waits for its load to end.
        bool load()
        {
            QSignalSpy ended(&model, &TSWallets::walletsAdded);
            model.refresh();
            return ended.wait(kWait) && apptest::PermitsBack();
        }
    };

private slots:
    void initTestCase()
    {
        QVERIFY(apptest::StartSession(lib, settings));
        device = apptest::PlugWalletDevice("TS-wallets-A", apptest::StandardWallets());
        QVERIFY(device.id != 0);
        devices = std::make_unique<TSDevices>(lib.get());
        QTRY_COMPARE_WITH_TIMEOUT(devices->knownWalletTypes(device.id).size(), 7, kWait);
        currencies = std::make_unique<TSCurrencies>(lib.get(), settings.get(), devices.get());
        apptest::StoreEnabledSet(*settings, *currencies);
        lib->setCurrentDevice(device.id);
        QVERIFY(apptest::NoWorkerLeft(*lib));
        QTRY_VERIFY_WITH_TIMEOUT(currencies->findCurrency(kEth) >= 0, kWait);
        QVERIFY(currencies->isEnabled(kZrx, false) && currencies->isEnabled(kCnd, false));
        QVERIFY(!currencies->isEnabled(kLtc, false) && !currencies->isEnabled(kSalt, false));
    }

    void cleanup()
    {
        device.book->openGate();
        QVERIFY(apptest::PermitsBack());
        QVERIFY(apptest::NoWorkerLeft(*lib));
    }

    void cleanupTestCase()
    {
        currencies.reset();
        apptest::StopSession(lib, settings, devices);
    }

    // One load of the device: a row for every enabled currency that shares a
    // stored wallet, the address forms of each family, and the reminder of
    // the wallet no row shows.
    void loadsTheDevicesWallets()
    {
        Model m(*this);
        WalletSignals seen(&m.model);
        QSignalSpy backup(&m.model, &TSWallets::allBackedUpChanged);
        QVERIFY(m.load());
        QVERIFY(seen.allOnThread(QThread::currentThread()));
        QCOMPARE(seen.count("fetchingWalletsChanged"), 2);
        QVERIFY(!m.model.fetchingWallets());
        QCOMPARE(m.model.walletsStatus(), TSInfo::EC_NO_ERROR);

        // Ethereum and its two enabled tokens share the one wallet; the
        // disabled token and the disabled chain have no row.
        Types types = m.types();
        QCOMPARE(types.count(kEth), 1);
        QCOMPARE(types.count(kZrx), 1);
        QCOMPARE(types.count(kCnd), 1);
        QCOMPARE(types.count(kSalt), 0);
        QCOMPARE(types.count(kLtc), 0);
        QCOMPARE(types.count(kBtc), 3);
        QCOMPARE(m.model.rowCount(), 3 + 3 + 1 + 1 + 1 + 1);
        for (const auto type : {kEth, kZrx, kCnd}) {
            const int r = m.row(type, kEthAddress);
            QVERIFY(r >= 0);
            QCOMPARE(m.at(r, TSWallets::PublicAddressRole).toString(), kEthAddress);
            QCOMPARE(m.at(r, TSWallets::UserDataRole).toString(), QStringLiteral("ether"));
            QCOMPARE(m.at(r, TSWallets::ExtraBalancesRole).toMap().value("nftItemsCount"), QVariant(0));
        }

        // Every shown wallet is backed up; the Litecoin one, whose chain is
        // disabled, is not, and the reminder says so.
        for (int r = 0; r < m.model.rowCount(); ++r)
            QVERIFY(m.at(r, TSWallets::BackedUpRole).toBool());
        QVERIFY(!m.model.allBackedUp());
        QVERIFY(backup.count() >= 2);

        // Bitcoin: the three forms of the key, the key-hash form shown.
        const int btc = m.row(kBtc, kBtcKeyHash);
        QVERIFY(btc >= 0);
        QCOMPARE(m.at(btc, TSWallets::DisplayNameRole).toString(), kBtcKeyHash);
        QStringList forms = m.at(btc, TSWallets::AddressListRole).toStringList();
        QCOMPARE(forms.size(), 3);
        QVERIFY(forms.contains(kBtcWitness));

        // Bitcoin Cash: never a script-hash form, though the currency lists
        // both and the library would give them.
        const int bch = m.row(kBch, kBchLegacy);
        QVERIFY(bch >= 0);
        QVERIFY(!lib->AddressToType(device.id, kBch, kBchLegacy, TSInfo::AT_PSH, QString()).isEmpty());
        QSet<int> bchTypes;
        for (const QVariant& entry : m.at(bch, TSWallets::AllAddressesRole).toList())
            bchTypes.insert(entry.toMap().value("type").toInt());
        QVERIFY(bchTypes.contains(TSInfo::AT_PKH));
        QVERIFY(!bchTypes.contains(TSInfo::AT_PSH));
        QVERIFY(!bchTypes.contains(TSInfo::AT_BCHPSH));

        // EOS: the account, owner and active forms; the account is shown.
        const int eos = m.row(kEos, kEosAccount);
        QVERIFY(eos >= 0);
        QMap<int, QString> eosForms;
        for (const QVariant& entry : m.at(eos, TSWallets::AllAddressesRole).toList())
            eosForms.insert(entry.toMap().value("type").toInt(), entry.toMap().value("address").toString());
        QCOMPARE(eosForms.value(TSInfo::AT_EOSAccount), kEosAccount);
        QCOMPARE(eosForms.value(TSInfo::AT_EOSOwner), kEosOwner);
        QCOMPARE(eosForms.value(TSInfo::AT_EOSActive), kEosActive);
        QCOMPARE(m.at(eos, TSWallets::DisplayNameRole).toString(), kEosAccount);
        QCOMPARE(m.at(eos, TSWallets::ExtraBalancesRole).toMap().value("ramLimitTotal"), QVariant(0));

        // Cardano: the Shelley form shown, the staking defaults in place.
        const int ada = m.row(kAda, kAdaKey);
        QVERIFY(ada >= 0);
        const QString shelley = lib->AddressToType(device.id, kAda, kAdaKey, TSInfo::AT_CardanoShelley, QString());
        QVERIFY(shelley.startsWith(QLatin1String("addr1")));
        QCOMPARE(m.at(ada, TSWallets::DisplayNameRole).toString(), shelley);
        const QVariantMap staking = m.at(ada, TSWallets::ExtraBalancesRole).toMap();
        QVERIFY(staking.value("registeredID").toString().startsWith(QLatin1String("stake1")));
        QCOMPARE(staking.value("delegatedRepresentative").toByteArray(), QByteArray(1, char(0xFF)));
        QCOMPARE(staking.value("delegatedRepresentativeType").value<TSInfo::DRepTypeE>(), TSInfo::DRT_None);
        QCOMPARE(staking.value("stakeReward").value<TSAmount>().state(), TSAmount::BS_Unset);

        // A second load of the same device adds each row once.
        QVERIFY(m.load());
        QCOMPARE(m.model.rowCount(), 10);
    }

    // The currency model follows the wallet model: disabling a token drops
    // only its row, enabling it again brings it back.
    void enablingAndDisablingCurrencies()
    {
        Model m(*this);
        QVERIFY(m.load());
        currencies->setWallets(&m.model);
        const int before = m.model.rowCount();
        QVERIFY(currencies->setData(currencies->index(currencies->findCurrency(kCnd), 0), false, 301));
        currencies->applyNewEnabled();
        QCOMPARE(m.model.rowCount(), before - 1);
        QVERIFY(!m.model.typeExists(kCnd));
        QVERIFY(m.model.typeExists(kZrx) && m.model.typeExists(kEth));

        QSignalSpy ended(&m.model, &TSWallets::walletsAdded);
        QVERIFY(currencies->setData(currencies->index(currencies->findCurrency(kCnd), 0), true, 301));
        currencies->applyNewEnabled();
        QVERIFY(ended.wait(kWait));
        QCOMPARE(ended.first().first().toBool(), false);
        QCOMPARE(m.model.rowCount(), before);
        QVERIFY(m.row(kCnd, kEthAddress) >= 0);
        // The currency model keeps the last wallet model it was given.
        currencies->setWallets(&idleWallets);
    }

    // No device: the model empties, and a refresh then loads nothing.
    void noDeviceEmptiesTheModel()
    {
        Model m(*this);
        QVERIFY(m.load());
        QVERIFY(m.model.rowCount() > 0);
        QSignalSpy removed(&m.model, &QAbstractItemModel::rowsRemoved);
        lib->setCurrentDevice(255);
        QTRY_COMPARE_WITH_TIMEOUT(m.model.rowCount(), 0, kWait);
        QCOMPARE(removed.count(), 1);
        QSignalSpy backup(&m.model, &TSWallets::allBackedUpChanged);
        m.model.refresh();
        QCOMPARE(backup.count(), 1);
        QVERIFY(!m.model.fetchingWallets());
        QCOMPARE(m.model.rowCount(), 0);
        restoreDevice();
    }

private:
    void restoreDevice()
    {
        lib->setCurrentDevice(device.id);
        QVERIFY(apptest::NoWorkerLeft(*lib));
        QTRY_VERIFY_WITH_TIMEOUT(lib->currentDevice() == device.id && currencies->findCurrency(kEth) >= 0, kWait);
        QVERIFY(apptest::PermitsBack());
        QCoreApplication::processEvents();
    }

    std::unique_ptr<TSLib> lib;
    std::unique_ptr<TSSettings> settings;
    std::unique_ptr<TSDevices> devices;
    std::unique_ptr<TSCurrencies> currencies;
    apptest::WalletDevice device;
    apptest::TestClock clock;
    apptest::SmallWallets idleWallets;
};

int main(int argc, char** argv)
{
    return apptest::RunWithOwnSettings<TestTSWallets>(argc, argv);
}

#include "tst_tswallets.moc"
