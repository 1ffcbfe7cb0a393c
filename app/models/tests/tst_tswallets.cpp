// The wallet model against the real library with a simulated device that
// keeps wallets of several chains: the rows a load makes for the enabled
// currencies, their address forms and display names, the backup reminder, an
// empty model without a device, the edits QML may make, the lookups by
// address and the totals of a type; then loads that end after the world has
// changed. A model tester watches every change, and every signal of the model
// must arrive on the interface thread.

#include <QAbstractItemModelTester>
#include <QJSEngine>
#include <QJsonObject>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "app/core/MetaTypes.h"
#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/core/TSValue.h"
#include "app/models/TSCurrencies.h"
#include "app/models/TSCustomNetworks.h"
#include "app/models/TSDevices.h"
#include "app/models/TSWallets.h"
#include "app/models/tests/CurrenciesTestSupport.h"
#include "app/models/tests/LibrarySession.h"
#include "app/models/tests/OwnSettingsMain.h"
#include "app/models/tests/WalletsTestSupport.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/testing/QueuedSpy.h"
#include "app/testing/WorkerWaits.h"

using namespace apptest::wallets;
using apptest::WalletSignals;
using Types = QList<TSInfo::WalletTypeE>;

// Gives rows amounts of the test's own, as the balance replies would.
struct TSWalletsTestAccess {
    static void setAmounts(TSWallets& model, int row, const TSAmount& full, const TSAmount& available)
    {
        model.rows_[row].fullAmount = full;
        model.rows_[row].availableAmount = available;
    }
    static void setHidden(TSWallets& model, int row, bool hidden) { model.rows_[row].hidden = hidden; }
    static void setAddress(TSWallets& model, int row, const QString& address)
    {
        model.rows_[row].publicAddress = address;
    }
};

namespace {

constexpr int kWait = 90000;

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
        // Another device with one Bitcoin wallet of its own.
        other = apptest::PlugWalletDevice("TS-wallets-B", {{"BitCoin1", kBchLegacy.toStdString(), 0, 1, 1, "b", ""}});
        QVERIFY(device.id != 0 && other.id != 0);
        devices = std::make_unique<TSDevices>(lib.get());
        QTRY_COMPARE_WITH_TIMEOUT(devices->knownWalletTypes(device.id).size(), 9, kWait);
        QTRY_COMPARE_WITH_TIMEOUT(devices->knownWalletTypes(other.id).size(), 9, kWait);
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
        QCOMPARE(m.model.rowCount(), 3 + 3 + 1 + 1 + 1 + 1 + 1);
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
        QCOMPARE(m.model.rowCount(), 11);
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

    // What QML may write, and what it may not.
    void editingRows()
    {
        Model m(*this);
        QVERIFY(m.load());
        const int eth = m.row(kEth, kEthAddress);
        const int zrx = m.row(kZrx, kEthAddress);
        const int cnd = m.row(kCnd, kEthAddress);
        const int odd = m.row(kBtc, kEthAddress);
        QVERIFY(eth >= 0 && zrx >= 0 && cnd >= 0 && odd >= 0);
        const QModelIndex at = m.model.index(eth, 0);
        const auto statusCalls = [&] { return device.device->RequestsFor(0x0F).size(); };
        const auto userDataCalls = [&] { return device.device->RequestsFor(0x0C).size(); };

        struct Case {
            const char* what;
            std::function<bool()> edit;
            bool answer;
        };
        const QList<Case> refused = {
            {"without a role, the edit role", [&] { return m.model.setData(at, QStringLiteral("x")); }, false},
            {"a role that is read-only", [&] { return m.model.setData(at, true, TSWallets::SecureRole); }, false},
            {"an index of no row", [&] { return m.model.setData(m.model.index(99, 0), true, TSWallets::HiddenRole); },
             false},
            {"hidden as it already is", [&] { return m.model.setData(at, false, TSWallets::HiddenRole); }, true},
        };
        for (const Case& c : refused) {
            WalletSignals seen(&m.model);
            const size_t before = statusCalls();
            QVERIFY2(c.edit() == c.answer, c.what);
            QVERIFY2(seen.names.isEmpty(), c.what);
            QVERIFY2(statusCalls() == before, c.what);
        }

        // The same user data: answered at once, without the device.
        {
            QSignalSpy set(&m.model, &TSWallets::walletUserDataSet);
            const size_t before = userDataCalls();
            QVERIFY(m.model.setData(at, QStringLiteral("ether"), TSWallets::UserDataRole));
            QCOMPARE(set.count(), 1);
            QCOMPARE(set.at(0).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_NO_ERROR);
            QCOMPARE(set.at(0).at(4).toByteArray(), QByteArray("ether"));
            QVERIFY(m.model.setData(at, QVariantMap(), TSWallets::ExtraFieldsRole));
            QCOMPARE(set.count(), 2);
            QCOMPARE(userDataCalls(), before);
        }

        // A status change the device refuses: false, nothing changes.
        {
            WalletSignals seen(&m.model);
            device.book->statusAnswer = 0x6A88;
            QVERIFY(!m.model.setData(at, true, TSWallets::HiddenRole));
            device.book->statusAnswer = 0x9000;
            QVERIFY(seen.names.isEmpty());
            QVERIFY(!m.at(eth, TSWallets::HiddenRole).toBool());
        }

        // Hiding Ethereum hides its tokens, not the Bitcoin wallet whose
        // text is the same.
        {
            WalletSignals seen(&m.model);
            const size_t before = statusCalls();
            QVERIFY(m.model.setData(at, true, TSWallets::HiddenRole));
            QCOMPARE(statusCalls(), before + 1);
            QVERIFY(m.at(eth, TSWallets::HiddenRole).toBool());
            QVERIFY(m.at(zrx, TSWallets::HiddenRole).toBool());
            QVERIFY(m.at(cnd, TSWallets::HiddenRole).toBool());
            QVERIFY(!m.at(odd, TSWallets::HiddenRole).toBool());
            QCOMPARE(seen.count("dataChanged"), 3);
            QVERIFY(m.model.setData(at, false, TSWallets::HiddenRole));
            QVERIFY(!m.at(zrx, TSWallets::HiddenRole).toBool());
        }

        // The last use lives in memory only, announced when it changes.
        {
            WalletSignals seen(&m.model);
            const QDateTime when = clock.now;
            QVERIFY(m.model.setData(at, when, TSWallets::LastUsedRole));
            QVERIFY(m.model.setData(at, when, TSWallets::LastUsedRole));
            QCOMPARE(seen.count("dataChanged"), 1);
            QCOMPARE(m.at(eth, TSWallets::LastUsedRole).toDateTime(), when);
        }
        QVERIFY(!m.model.roleNames().contains(TSWallets::BalanceAddressesRole));
    }

    // Finding wallets by address.
    void lookups()
    {
        Model m(*this);
        QVERIFY(m.load());
        const int key = m.row(kBtc, kBtcKeyHash);
        const int witness = m.model.findAddresses(kBtc, {kBtcWitness, QStringLiteral("nothing")}).value(1, -1);
        QVERIFY(key >= 0 && witness > key);

        struct Case {
            const char* what;
            TSInfo::WalletTypeE type;
            QString address;
            int expected;
        };
        const int eos = m.row(kEos, kEosAccount);
        const int ada = m.row(kAda, kAdaKey);
        const int cro = m.row(kCro, kCroKey);
        const QString croAccount = lib->AddressToType(device.id, kCro, kCroKey, TSInfo::AT_B32, QString());
        QVERIFY(cro >= 0 && croAccount.startsWith(QLatin1String("cro1")));
        QCOMPARE(m.at(cro, TSWallets::DisplayNameRole).toString(), croAccount);
        QVERIFY(!m.at(cro, TSWallets::AddressListRole).toStringList().contains(kCroKey));
        const QList<Case> cases = {
            {"upper case finds the lower-case form", kBtc, kBtcWitness.toUpper(), key},
            {"lower case finds the mixed-case address", kEth, kEthAddress.toLower(), m.row(kEth, kEthAddress)},
            {"a shared address: the first row", kBtc, kBtcWitness, key},
            {"EOS by its two keys", kEos, kEosOwner + QLatin1Char(';') + kEosActive, eos},
            {"EOS by its owner key", kEos, kEosOwner, eos},
            {"Cardano by its key material", kAda, kAdaKey, ada},
            {"Crypto.org by its key", kCro, kCroKey, cro},
            {"Crypto.org by its account address", kCro, croAccount.toUpper(), cro},
            {"an empty address", kBtc, QString(), -1},
            {"another type", kBch, kBtcKeyHash, -1},
        };
        for (const Case& c : cases)
            QVERIFY2(m.model.findAddress(c.type, c.address) == c.expected, c.what);
        QVERIFY(eos >= 0 && ada >= 0);
        QVERIFY(!m.at(ada, TSWallets::AddressListRole).toStringList().contains(kAdaKey));
        QVERIFY(!m.at(eos, TSWallets::AddressListRole).toStringList().contains(kEosOwner + QLatin1Char(';') + kEosActive));

        QCOMPARE(Sorted(m.model.findAddresses(kBtc, {kBtcKeyHash, kEthAddress})),
                 Sorted({key, witness, m.row(kBtc, kEthAddress)}));
        QVERIFY(m.model.findAddresses(kBtc, {}).isEmpty());
        QVERIFY(m.model.walletExists(kXrp, kXrpAddress.toLower()));
        QVERIFY(!m.model.walletExists(kXrp, QString()));

        const QStringList btc = m.model.AddressesOfType(kBtc);
        QCOMPARE(btc.count(kBtcWitness), 1);
        QVERIFY(btc.contains(kEthAddress) && !btc.contains(QString()));

        QCOMPARE(m.model.convertAddressToRole(kEos, kEosOwner, "publicAddress"),
                 kEosOwner + QLatin1Char(';') + kEosActive);
        QCOMPARE(m.model.convertAddressToRole(kEos, kEosOwner, "displayName"), kEosAccount);
        QCOMPARE(m.model.convertAddressToRole(kEth, kEthAddress.toLower(), "displayName"), kEthAddress.toLower());
        QCOMPARE(m.model.convertAddressToRole(kEos, kEosOwner, "no such role"), kEosOwner);
        QCOMPARE(m.model.addressToType(kBtc, kBtcKeyHash, TSInfo::AT_P2WPKH), kBtcWitness);
        QVERIFY(m.model.addressToType(kEth, kEthAddress, TSInfo::AT_CardanoShelley).isEmpty());

        TSValue full;
        TSValue available;
        QVERIFY(!m.model.getBalance(kBtc, kBtcKeyHash, nullptr, &available));
        QVERIFY(m.model.getBalance(kBtc, kBtcKeyHash, &full, &available));
        QCOMPARE(full.number().state(), TSAmount::BS_Unset);
        QVERIFY(!m.model.getBalance(kBtc, QStringLiteral("nothing"), &full, &available));
    }

    // Selecting a currency looks up the names of its wallets' addresses, one
    // request per wallet type; nothing for "none".
    void namesLookedUpOnSelection()
    {
        Model m(*this);
        QVERIFY(m.load());
        QueuedSpy<TSLib, TSInfo::ErrorCodeE, TSInfo::walletTypeWithAddressS, QStringList,
                  QHash<QString, QList<TSLib::resolvedAddressS>>, bool>
            resolved(lib.get(), &TSLib::resolveAddressFilled);
        QStringList expected;
        for (int r = 0; r < m.model.rowCount(); ++r)
            if (m.at(r, TSWallets::WalletTypeRole).toUInt() == uint(kBtc))
                expected.append(m.at(r, TSWallets::BalanceAddressesRole).toStringList());
        expected.removeDuplicates();
        QVERIFY(!expected.isEmpty());

        emit currencies->selectedCurrencyChanged(static_cast<TSInfo::WalletTypeE>(-1));
        emit currencies->selectedCurrencyChanged(kBtc);
        QVERIFY(resolved.wait(1));
        QVERIFY(apptest::NoWorkerLeft(*lib));
        QCOMPARE(resolved.count(), 1);
        QCOMPARE(resolved.at(0).at(1).value<TSInfo::walletTypeWithAddressS>().type, kBtc);
        QStringList asked = resolved.at(0).at(2).toStringList();
        asked.sort();
        expected.sort();
        QCOMPARE(asked, expected);
        QVERIFY(resolved.at(0).at(4).toBool());

        // Another currency's wallets are asked for under their own type.
        emit currencies->selectedCurrencyChanged(kXrp);
        QVERIFY(resolved.wait(2));
        QCOMPARE(resolved.at(1).at(1).value<TSInfo::walletTypeWithAddressS>().type, kXrp);
        QCOMPARE(resolved.at(1).at(2).toStringList(), QStringList{kXrpAddress});
    }

    // The totals of a type the currency model shows.
    void totalsOfAType()
    {
        Model m(*this);
        QVERIFY(m.load());
        using Access = TSWalletsTestAccess;

        // Nothing settled yet: both unset, 0; no row at all: the same.
        for (const auto type : {kBtc, kLtc}) {
            const auto [total, spare] = m.model.TotalAmountOfType(type, 0);
            QCOMPARE(total.state(), TSAmount::BS_Unset);
            QCOMPARE(spare.state(), TSAmount::BS_Unset);
            QVERIFY(total.value() == uint256_t(0) && spare.value() == uint256_t(0));
        }

        const int a = m.row(kBtc, kBtcKeyHash);
        const int b = m.model.findAddresses(kBtc, {kBtcWitness, QStringLiteral("x")}).value(1, -1);
        const int c = m.row(kBtc, kEthAddress);
        Access::setAmounts(m.model, a, TSAmount(quint64(500)), TSAmount(quint64(400)));
        Access::setAmounts(m.model, b, TSAmount(quint64(300)), TSAmount(quint64(300)));
        Access::setHidden(m.model, c, true);
        Access::setAmounts(m.model, c, TSAmount(quint64(7000)), TSAmount(quint64(7000)));

        struct Case {
            const char* what;
            quint64 reserve;
            bool countHidden;
            quint64 total, spare;
        };
        const QList<Case> cases = {
            {"no reserve, hidden counted", 0, true, 7800, 7700},
            {"a reserve of 350", 350, true, 7800, 50 + 6650},
            {"a reserve above every balance", 10000, true, 7800, 0},
            {"hidden left out", 0, false, 800, 700},
        };
        for (const Case& t : cases) {
            settings->writeSetting(QStringLiteral("programSettings.countHiddenWalletBalance"), t.countHidden);
            const auto [total, spare] = m.model.TotalAmountOfType(kBtc, t.reserve);
            QVERIFY2(total.value() == uint256_t(t.total) && spare.value() == uint256_t(t.spare), t.what);
            QVERIFY2(total.state() == TSAmount::BS_Normal && spare.state() == TSAmount::BS_Normal, t.what);
        }
        settings->writeSetting(QStringLiteral("programSettings.countHiddenWalletBalance"), true);

        // The bounty wallet counts in no total.
        Access::setAddress(m.model, c, TSWallets::bountyAddress());
        const auto [total, spare] = m.model.TotalAmountOfType(kBtc, 0);
        QVERIFY(total.value() == uint256_t(800) && spare.value() == uint256_t(700));
        // The wallet views read the same address as a property.
        QCOMPARE(m.model.property("bountyAddress").toString(), TSWallets::bountyAddress());
        // It is the configured bounty wallet (the test builds' three forms,
        // config/test-maker.cmake) that the interface's warnings compare with.
        QCOMPARE(TSWallets::bountyAddress(), QStringLiteral("1G2vu8EG2oFe2WUW6VMu3PgjUzp7jxymDD"));
        QCOMPARE(TSWallets::bountyAddresses(),
                 QStringList({QStringLiteral("1G2vu8EG2oFe2WUW6VMu3PgjUzp7jxymDD"),
                              QStringLiteral("37ufKEdsVcfWewpHfFjHrLFuLJiEDebMEr"),
                              QStringLiteral("bc1qvw66u6exwawasxwan8m08l5q5zesawfetzd0mv")}));
    }

    // A load that ends after the current device changed adds nothing to the
    // new device's rows.
    void loadForAnotherDeviceIsDropped()
    {
        Model m(*this);
        QVERIFY(m.load());
        WalletSignals seen(&m.model);
        QSignalSpy ended(&m.model, &TSWallets::walletsAdded);
        device.book->closeGate();
        m.model.refresh();
        QTRY_COMPARE_WITH_TIMEOUT(device.book->waiting(), 1, kWait);
        lib->setCurrentDevice(other.id);
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, kWait);
        QTRY_VERIFY_WITH_TIMEOUT(m.row(kBtc, kBchLegacy) >= 0, kWait);
        const int rows = m.model.rowCount();
        device.book->openGate();
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 2, kWait);
        QVERIFY(apptest::PermitsBack());
        QCoreApplication::processEvents();
        QCOMPARE(m.model.rowCount(), rows);
        QCOMPARE(m.row(kBtc, kBtcKeyHash), -1);
        QVERIFY(!m.model.fetchingWallets());
        QVERIFY(seen.allOnThread(QThread::currentThread()));
        restoreDevice();
    }

    // Two refreshes whose loads overlap: the first is superseded and adds
    // nothing, the second's end still records the wallet not backed up.
    void overlappingRefreshesEachEnd()
    {
        setBackedUp("Ripple01", 0);
        setBackedUp("LiteCoi1", 1);
        Model m(*this);
        WalletSignals seen(&m.model);
        QSignalSpy ended(&m.model, &TSWallets::walletsAdded);
        QSignalSpy inserted(&m.model, &QAbstractItemModel::rowsInserted);
        device.book->closeGate();
        m.model.refresh();
        m.model.refresh();
        QVERIFY(m.model.fetchingWallets());
        device.book->openGate();
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 2, kWait);
        QVERIFY(apptest::PermitsBack());
        QCoreApplication::processEvents();
        setBackedUp("Ripple01", 1);
        setBackedUp("LiteCoi1", 0);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(m.model.rowCount(), 11);
        QVERIFY(!m.at(m.row(kXrp, kXrpAddress), TSWallets::BackedUpRole).toBool());
        QVERIFY(!m.model.allBackedUp());
        QCOMPARE(seen.count("fetchingWalletsChanged"), 2);
        QVERIFY(!m.model.fetchingWallets());
        QVERIFY(seen.allOnThread(QThread::currentThread()));
    }

    // A model that goes while its load runs is never touched by it.
    void modelGoneBeforeItsLoadEnds()
    {
        auto m = std::make_unique<Model>(*this);
        device.book->closeGate();
        m->model.refresh();
        QTRY_COMPARE_WITH_TIMEOUT(device.book->waiting(), 1, kWait);
        m.reset();
        device.book->openGate();
        QVERIFY(apptest::PermitsBack());
        QCoreApplication::processEvents();
    }

    // The currency model's entry points: types that have rows load nothing
    // and only end; removing types drops exactly their rows, one by one.
    void addingAndRemovingTypes()
    {
        Model m(*this);
        QVERIFY(m.load());
        WalletSignals seen(&m.model);
        QSignalSpy ended(&m.model, &TSWallets::walletsAdded);
        m.model.addWalletsOfTypesEx({kBtc, kEth});
        QCOMPARE(ended.count(), 0);
        QVERIFY(ended.wait(kWait));
        QCOMPARE(ended.first().first().toBool(), false);
        QCOMPARE(seen.count("fetchingWalletsChanged"), 0);
        QCOMPARE(seen.count("rowsInserted"), 0);

        QSignalSpy removed(&m.model, &QAbstractItemModel::rowsRemoved);
        m.model.removeWalletsOfTypes({kBtc, kZrx});
        QCOMPARE(removed.count(), 4);
        QCOMPARE(m.model.rowCount(), 11 - 4);
        QVERIFY(!m.model.typeExists(kBtc) && !m.model.typeExists(kZrx) && m.model.typeExists(kEth));

        // Loaded again, the Bitcoin rows come back once each.
        m.model.addWalletsOfTypesEx({kBtc, kEth});
        QVERIFY(ended.wait(kWait));
        QVERIFY(apptest::PermitsBack());
        QCOMPARE(m.types().count(kBtc), 3);
        QCOMPARE(m.types().count(kEth), 1);
        QVERIFY(seen.allOnThread(QThread::currentThread()));
    }

    // A wallet list the device refuses: its status is kept and announced,
    // no row is made; the next good list clears it.
    void refusedWalletList()
    {
        Model m(*this);
        QSignalSpy status(&m.model, &TSWallets::walletsStatusChanged);
        device.book->listAnswer = 0x6A88;
        QVERIFY(m.load());
        device.book->listAnswer = 0x9000;
        QCOMPARE(m.model.rowCount(), 0);
        QVERIFY(m.model.walletsStatus() != TSInfo::EC_NO_ERROR);
        QCOMPARE(status.count(), 1);
        QVERIFY(m.load());
        QCOMPARE(m.model.walletsStatus(), TSInfo::EC_NO_ERROR);
        QCOMPARE(status.count(), 2);
        QCOMPARE(m.model.rowCount(), 11);
        QVERIFY(m.load());
        QCOMPARE(status.count(), 2);
    }

    // The Bitcoin display form follows the setting, whatever its key's case;
    // a form the currency does not offer leaves the address.
    void bitcoinDisplayForm()
    {
        Model m(*this);
        QVERIFY(m.load());
        const int btc = m.row(kBtc, kBtcKeyHash);
        QSignalSpy changed(&m.model, &QAbstractItemModel::dataChanged);
        settings->writeSetting(QStringLiteral("programSettings.bitcoinDisplayAddressType"), uint(TSInfo::AT_P2WPKH));
        QCOMPARE(m.at(btc, TSWallets::DisplayNameRole).toString(), kBtcWitness);
        QVERIFY(changed.count() >= 1);
        QCOMPARE(changed.last().at(2).value<QList<int>>(), QList<int>{TSWallets::DisplayNameRole});
        const int before = changed.count();
        emit settings->settingChanged(QStringLiteral("PROGRAMSETTINGS.BITCOINDISPLAYADDRESSTYPE"), QVariant());
        QVERIFY(changed.count() > before);
        const int afterKey = changed.count();
        emit settings->settingChanged(QStringLiteral("programSettings.countHiddenWalletBalance"), QVariant());
        QCOMPARE(changed.count(), afterKey);
        settings->writeSetting(QStringLiteral("programSettings.bitcoinDisplayAddressType"), uint(TSInfo::AT_B32));
        QCOMPARE(m.at(btc, TSWallets::DisplayNameRole).toString(), kBtcKeyHash);
        settings->writeSetting(QStringLiteral("programSettings.bitcoinDisplayAddressType"), uint(TSInfo::AT_PKH));
    }

    // The QML singleton is the composition root's model, kept by C++.
    void singleton()
    {
        Model m(*this);
        QCOMPARE(TSWallets::create(nullptr, nullptr), &m.model);
        QCOMPARE(QJSEngine::objectOwnership(&m.model), QJSEngine::CppOwnership);
    }

    // One wallet kept under the user-defined EVM storage type: a row for
    // every enabled user-defined network, at the same address. Last, since
    // the networks stay in the currency table.
    void customEvmFanOut()
    {
        {
            std::lock_guard<std::mutex> lock(device.book->mutex);
            device.book->wallets.push_back({"EthCusto", kEthAddress.toStdString(), 0, 1, 1, "custom", ""});
        }
        TSCustomNetworks networks(lib.get(), settings.get(), currencies.get());
        QSignalSpy added(&networks, &TSCustomNetworks::networkAdded);
        const QString rpc = QStringLiteral("https://rpc.example/v1");
        QCOMPARE(networks.addNetwork(kEth, "Net A", rpc, "NTA", 31337, QString(), QString(), 18), TSInfo::EC_NO_ERROR);
        QCOMPARE(networks.addNetwork(kEth, "Net B", rpc, "NTB", 31338, QString(), QString(), 18), TSInfo::EC_NO_ERROR);
        QCOMPARE(added.count(), 2);
        const auto netA = added.at(0).at(0).value<TSInfo::WalletTypeE>();
        const auto netB = added.at(1).at(0).value<TSInfo::WalletTypeE>();
        QJsonObject enabled;
        for (const auto type : {netA, netB})
            enabled.insert(expandedNameFromTypeWithAddress({type, currencies->customAddress(type), QString()}), true);
        currencies->enabledCurrenciesImport(enabled, false);
        QVERIFY(currencies->isEnabled(netA, false) && currencies->isEnabled(netB, false));

        Model m(*this);
        QVERIFY(m.load());
        QVERIFY(m.row(netA, kEthAddress) >= 0);
        QVERIFY(m.row(netB, kEthAddress) >= 0);
        QCOMPARE(m.types().count(netA), 1);
        QCOMPARE(m.types().count(netB), 1);
        QCOMPARE(m.at(m.row(netA, kEthAddress), TSWallets::UserDataRole).toString(), QStringLiteral("custom"));
        QCOMPARE(m.row(kEth, kEthAddress) >= 0, true);
        {
            std::lock_guard<std::mutex> lock(device.book->mutex);
            device.book->wallets.pop_back();
        }
    }

private:
    void setBackedUp(const std::string& type, int backedUp)
    {
        std::lock_guard<std::mutex> lock(device.book->mutex);
        for (apptest::StoredWallet& w : device.book->wallets)
            if (w.type == type)
                w.backedUp = backedUp;
    }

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
    apptest::WalletDevice other;
    apptest::TestClock clock;
    apptest::SmallWallets idleWallets;
};

int main(int argc, char** argv)
{
    return apptest::RunWithOwnSettings<TestTSWallets>(argc, argv);
}

#include "tst_tswallets.moc"
