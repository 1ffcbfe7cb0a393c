// Which currencies are shown, against the real library with a simulated
// device: staged and applied enabled flags (a token brings its chain), the
// wallets loaded and dropped for them, the stored choices and their JSON
// form, favourites, and the reactions to settings written by others. A model
// tester watches every change.

#include <QAbstractItemModelTester>
#include <QFile>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

#include "app/core/ExpandedNames.h"
#include "app/core/MetaTypes.h"
#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/models/TSCurrencies.h"
#include "app/models/TSDevices.h"
#include "app/models/tests/CurrenciesTestSupport.h"
#include "app/models/tests/LibrarySession.h"
#include "app/models/tests/OwnSettingsMain.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/testing/WorkerWaits.h"

using apptest::Announcements;
using apptest::LibraryEnvironment;
using apptest::Plug;
using apptest::Plugged;
using apptest::SmallWallets;
using Types = QList<TSInfo::WalletTypeE>;

namespace {

// Runs a TSCurrencies model against one simulated device that holds Bitcoin, Ethereum and BNB
// wallets. Each case stages or imports flags, or writes settings directly, and then reads the
// outcome in up to three places: the model's roles, the lists of wallets added and removed, and
// the settings store. The library, the settings and the device list are set up once and shared by
// the whole run, so stored choices must be cleared before a model is built, because a model picks
// them up at its first refresh. Role 301 is the staged flag, 300 the applied one, 303 a chain's
// flag for its staged tokens, and 318 the favourite.
constexpr int kWait = 90000;
constexpr auto kEth = TSInfo::WT_ethereum;
constexpr auto kBtc = TSInfo::WT_bitCoin;
// Two of Ethereum's built-in tokens, hidden at first.
constexpr auto kZrx = static_cast<TSInfo::WalletTypeE>(0x23000002);
// Two tokens of the same chain are needed to show that the chain's flag 303 stays set while either
// of them is staged on.
constexpr auto kCnd = static_cast<TSInfo::WalletTypeE>(0x23000003);

// Both roots end in a dot because an expanded name is appended to form the key of one currency.
// clearChoices() names the same groups without the dot to drop them whole.
const QString kEnabledRoot = QStringLiteral("programSettings.availableCurrencies.");
const QString kFavoriteRoot = QStringLiteral("programSettings.favoriteCurrencies.");

// One model for the current device, with a wallet model attached.
struct Fixture {
    // The tester is attached before the first refresh, so it watches the rows being filled as
    // well. In Fatal mode a broken model rule ends the run instead of only marking one check as
    // failed.
    explicit Fixture(TSLib* lib, TSSettings* settings, TSDevices* devices)
        : model(lib, settings, devices), tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal)
    {
        // The wallet model has to be attached before the refresh: the case about stored choices
        // expects the wallets loaded by this very refresh to be recorded.
        model.setWallets(&wallets);
        model.onRefresh();
    }
    int row(TSInfo::WalletTypeE type) const { return model.findCurrency(type); }
    // The row is looked up again at each use, so no index is held across a refresh that may move
    // rows.
    QModelIndex at(TSInfo::WalletTypeE type) const { return model.index(row(type), 0); }
    bool value(TSInfo::WalletTypeE type, int role) const { return model.data(at(type), role).toBool(); }
    // Builds the name under which the store keeps a choice. The address is taken from the model
    // because the expanded name of a custom token contains it.
    QString name(TSInfo::WalletTypeE type) const
    {
        return expandedNameFromTypeWithAddress({type, model.customAddress(type), QString()});
    }
    // Only stages the flag; role 300 follows when applyNewEnabled() runs. A failing QVERIFY leaves
    // just this helper, and the case goes on until the loop asks whether the test has failed.
    void stage(TSInfo::WalletTypeE type, bool enabled) { QVERIFY(model.setData(at(type), enabled, 301)); }
    // Empties the record of wallet calls, so that later comparisons see only what the next step
    // caused and not what the first refresh or the preparation did.
    void forget()
    {
        wallets.added.clear();
        wallets.removed.clear();
    }

    // The model is given a pointer to this member, so it is declared first: members are destroyed
    // in reverse order, and the tester and the model go before the wallets do.
    SmallWallets wallets;
    TSCurrencies model;
    QAbstractItemModelTester tester;
};

}  // namespace

class TestTSCurrenciesEnabled : public QObject {
    Q_OBJECT

private slots:
    // The device is plugged in first, then the list must know its three wallet types before it
    // becomes current. The fixtures read rows straight after their refresh without waiting, so
    // this has to be settled here.
    void initTestCase()
    {
        QVERIFY(apptest::StartSession(lib, settings));
        device = Plug("TS-enabled-A", R"(["BitCoin1","Ethereum","BnbBsc_1"])");
        QVERIFY(device.id != 0);
        devices = std::make_unique<TSDevices>(lib.get());
        QTRY_COMPARE_WITH_TIMEOUT(devices->knownWalletTypes(device.id).size(), 3, kWait);
        lib->setCurrentDevice(device.id);
        QVERIFY(apptest::NoWorkerLeft(*lib));
    }

    void init() { clearChoices(); }
    // Waits out background work after every test, so that a late answer cannot reach the next
    // test's model.
    void cleanup() { QVERIFY(apptest::NoWorkerLeft(*lib)); }

    void cleanupTestCase()
    {
        apptest::StopSession(lib, settings, devices);
    }

    // The show/hide page's cases, each on a fresh model and store.
    void stagedAndStoredChoices()
    {
        // The text names the case in a failure message; the function gets a fresh fixture and the
        // shared store.
        struct Case {
            const char* what;
            std::function<void(Fixture&, TSSettings&)> run;
        };
        const QList<Case> cases = {
            {"a staged token enables its chain, loads both and stores both",
             [](Fixture& f, TSSettings& store) {
                 // Ethereum is shown at first, so it is hidden beforehand; otherwise staging the
                 // token would have no chain to bring along.
                 f.stage(kEth, false);
                 f.model.applyNewEnabled();
                 QCOMPARE(f.wallets.removed, QList<Types>{Types{kEth}});
                 QCOMPARE(store.readSetting(kEnabledRoot + f.name(kEth)), QVariant(false));
                 f.forget();
                 Announcements announced(&f.model);
                 f.stage(kZrx, true);
                 // The chain's flag is set as soon as the token is staged, before anything is
                 // applied.
                 QVERIFY(f.value(kEth, 303));
                 f.model.applyNewEnabled();
                 QVERIFY(f.value(kEth, 300) && f.value(kEth, 301) && f.value(kZrx, 300));
                 // Each inner list is one call, so this asks for a single load with the chain
                 // ahead of its token. The parentheses keep the comma between the two types from
                 // splitting the macro's arguments.
                 QCOMPARE(f.wallets.added, QList<Types>{(Types{kEth, kZrx})});
                 QVERIFY(f.wallets.removed.isEmpty());
                 QCOMPARE(store.readSetting(kEnabledRoot + f.name(kEth)), QVariant(true));
                 QCOMPARE(store.readSetting(kEnabledRoot + f.name(kZrx)), QVariant(true));
                 QVERIFY(announced.withRole(300) >= 1);
             }},
            {"a chain staged off while its token is staged on stays on",
             [](Fixture& f, TSSettings&) {
                 f.stage(kZrx, true);
                 // The chain is staged off last, and the token still wins. Ethereum was already
                 // shown, so only the token is loaded and nothing is dropped.
                 f.stage(kEth, false);
                 f.model.applyNewEnabled();
                 QVERIFY(f.value(kEth, 300) && f.value(kEth, 301));
                 QVERIFY(f.value(kZrx, 300));
                 QCOMPARE(f.wallets.added, QList<Types>{Types{kZrx}});
                 QVERIFY(f.wallets.removed.isEmpty());
             }},
            {"reset with nothing staged announces and changes nothing",
             [](Fixture& f, TSSettings&) {
                 Announcements announced(&f.model);
                 f.model.resetNewEnabled();
                 QVERIFY(announced.seen.isEmpty());
             }},
            {"reset drops what is staged, and the chain's children flag",
             [](Fixture& f, TSSettings&) {
                 f.stage(kZrx, true);
                 Announcements announced(&f.model);
                 f.model.resetNewEnabled();
                 QVERIFY(!f.value(kZrx, 301));
                 QVERIFY(!f.value(kEth, 303));
                 QCOMPARE(announced.withRole(301), 2);
                 // Applying after the reset loads nothing, which shows that the staged token is
                 // really gone and not merely hidden from the role.
                 f.model.applyNewEnabled();
                 QVERIFY(f.wallets.added.isEmpty());
             }},
            {"children all staged off clear the chain's flag; a type without a row changes nothing",
             [](Fixture& f, TSSettings&) {
                 f.stage(kZrx, true);
                 f.stage(kCnd, true);
                 // With both tokens staged on, taking ZRX's flag back leaves the other one, so 303
                 // stays true; it clears only with the second.
                 f.stage(kZrx, false);
                 QVERIFY(f.value(kEth, 303));
                 f.stage(kCnd, false);
                 QVERIFY(!f.value(kEth, 303));
                 Announcements announced(&f.model);
                 // Litecoin has no row on this device, and Bitcoin has one but nothing staged for
                 // it, so neither gives a reason to announce.
                 f.model.applyNewEnabledParents({TSInfo::WT_liteCoin, kBtc});
                 QVERIFY(announced.seen.isEmpty());
             }},
            {"an unparsable imported name removes its stored key, even without writing",
             [](Fixture& f, TSSettings& store) {
                 store.writeSetting(kEnabledRoot + QStringLiteral("nonsense~"), true);
                 store.writeSetting(kEnabledRoot + f.name(kBtc), true);
                 f.model.enabledCurrenciesImport(QJsonObject{{QStringLiteral("nonsense~"), true}}, false);
                 QVERIFY(!store.readSetting(kEnabledRoot + QStringLiteral("nonsense~")).isValid());
                 QCOMPARE(store.readSetting(kEnabledRoot + f.name(kBtc)), QVariant(true));
             }},
            {"importing a token on enables its hidden chain",
             [](Fixture& f, TSSettings& store) {
                 f.stage(kEth, false);
                 f.model.applyNewEnabled();
                 f.forget();
                 f.model.enabledCurrenciesImport(QJsonObject{{f.name(kZrx), true}}, false);
                 QVERIFY(f.value(kEth, 300) && f.value(kEth, 301));
                 QVERIFY(f.value(kZrx, 300) && f.value(kZrx, 301));
                 QCOMPARE(f.wallets.added, QList<Types>{(Types{kEth, kZrx})});
                 // The choice is in the store although the import was called with false: applying
                 // an imported flag stores it.
                 QCOMPARE(store.readSetting(kEnabledRoot + f.name(kZrx)), QVariant(true));
             }},
            {"enabled answers by table and row, or by family",
             [](Fixture& f, TSSettings&) {
                 QVERIFY(f.model.isEnabled(kBtc, false));
                 QVERIFY(!f.model.isEnabled(kZrx, false));
                 // Litecoin has a table record but no row on this device.
                 QVERIFY(!f.model.isEnabled(TSInfo::WT_liteCoin, false));
                 // Asked by family, a currency without a row still counts as enabled, unlike in
                 // the check before.
                 QVERIFY(f.model.isEnabled(TSInfo::WT_liteCoin, true));
                 f.stage(kEth, false);
                 f.model.applyNewEnabled();
                 QVERIFY(!f.model.isEnabled(kEth, true));
                 // Staging one token is enough to bring the hidden family back, because applying
                 // it enables the chain too.
                 f.stage(kCnd, true);
                 f.model.applyNewEnabled();
                 QVERIFY(f.model.isEnabled(kEth, true));
             }},
            {"a stored favourite of an unparsable name goes at the next refresh",
             [](Fixture& f, TSSettings& store) {
                 const QString litecoin = f.name(TSInfo::WT_liteCoin);
                 store.writeSetting(kFavoriteRoot + QStringLiteral("nonsense~"), true);
                 store.writeSetting(kFavoriteRoot + litecoin, true);
                 store.writeSetting(kFavoriteRoot + f.name(kBtc), true);
                 f.model.onRefresh();
                 QVERIFY(!store.readSetting(kFavoriteRoot + QStringLiteral("nonsense~")).isValid());
                 // A currency without a row here keeps its choice.
                 QCOMPARE(store.readSetting(kFavoriteRoot + litecoin), QVariant(true));
                 QVERIFY(f.value(kBtc, 318));
             }},
            {"the stored choices come back at a refresh",
             [this](Fixture& first, TSSettings& store) {
                 // The first fixture sees this write as well, but it keeps its own wallet record,
                 // so what is counted below comes from the second model's refresh alone.
                 store.writeSetting(kEnabledRoot + first.name(kCnd), true);
                 // A model made afterwards finds it in the store.
                 Fixture f(lib.get(), settings.get(), devices.get());
                 QVERIFY(f.value(kCnd, 300));
                 QCOMPARE(f.wallets.added, QList<Types>{Types{kCnd}});
                 const QJsonObject shown = f.model.enabledCurrenciesData(false);
                 QCOMPARE(shown.value(f.name(kCnd)), QJsonValue(true));
                 QCOMPARE(shown.value(f.name(kZrx)), QJsonValue(false));
                 QCOMPARE(shown.size(), f.model.rowCount());
                 // With true the answer narrows to the one choice stored here; Bitcoin and
                 // Ethereum are shown by default and are left out, whereas false lists every row.
                 QCOMPARE(f.model.enabledCurrenciesData(true), (QJsonObject{{f.name(kCnd), true}}));
             }},
            {"an enabled key written with the current value announces nothing",
             [](Fixture& f, TSSettings& store) {
                 Announcements announced(&f.model);
                 store.writeSetting(kEnabledRoot + f.name(kBtc), true);
                 QVERIFY(announced.seen.isEmpty());
             }},
            {"another writer's enabled key shows at once and loads nothing",
             [](Fixture& f, TSSettings& store) {
                 Announcements announced(&f.model);
                 store.writeSetting(kEnabledRoot + f.name(kZrx), true);
                 QVERIFY(f.value(kZrx, 300) && f.value(kZrx, 301));
                 QVERIFY(f.value(kEth, 303));
                 // The applied and the staged flag must change in one announcement, or a view
                 // could briefly show a pending change that nobody staged.
                 QCOMPARE(announced.seen.first().roles, (QList<int>{300, 301}));
                 QVERIFY(f.wallets.added.isEmpty() && f.wallets.removed.isEmpty());
             }},
            {"another writer's favourite shows at once",
             [](Fixture& f, TSSettings& store) {
                 Announcements announced(&f.model);
                 store.writeSetting(kFavoriteRoot + f.name(kBtc), true);
                 QVERIFY(f.value(kBtc, 318));
                 QCOMPARE(announced.seen.size(), 1);
                 QCOMPARE(announced.seen.first().roles, QList<int>{318});
             }},
        };
        for (const Case& c : cases) {
            // Clearing comes before the fixture is built, since its constructor already reads the
            // store; forget() then drops the wallet calls of that refresh.
            clearChoices();
            Fixture fixture(lib.get(), settings.get(), devices.get());
            fixture.forget();
            c.run(fixture, *settings);
            QVERIFY(apptest::NoWorkerLeft(*lib));
            // A failed check inside a case returns only from its lambda, so the loop has to ask
            // for the failure itself to stop and name the case.
            if (QTest::currentTestFailed())
                QFAIL(c.what);
        }
    }

    // Flags imported with writing asked for are applied as the user's own:
    // the import's writes are not taken for another writer's, which would
    // show the currencies without loading their wallets.
    void importLoadsWallets()
    {
        Fixture f(lib.get(), settings.get(), devices.get());
        f.forget();
        // The two flags go opposite ways from the defaults: the token starts hidden and must be
        // loaded, Bitcoin starts shown and must be dropped.
        f.model.enabledCurrenciesImport(QJsonObject{{f.name(kZrx), true}, {f.name(kBtc), false}}, true);
        QCOMPARE(f.wallets.added, QList<Types>{Types{kZrx}});
        QCOMPARE(f.wallets.removed, QList<Types>{Types{kBtc}});
        QVERIFY(f.value(kZrx, 300) && !f.value(kBtc, 300));
        QCOMPARE(settings->readSetting(kEnabledRoot + f.name(kZrx)), QVariant(true));
        QCOMPARE(settings->readSetting(kEnabledRoot + f.name(kBtc)), QVariant(false));
        // Another writer afterwards is followed again.
        settings->writeSetting(kEnabledRoot + f.name(kBtc), true);
        QVERIFY(f.value(kBtc, 300));
    }

    // A name that no longer names a currency is removed from the store only
    // when it is one key of the group: "/" would make the store drop the
    // whole group of enabled choices.
    void unparsableNamesKeepTheGroup()
    {
        Fixture f(lib.get(), settings.get(), devices.get());
        // This key is the witness: it sits in the same group and must survive each of the four
        // names.
        settings->writeSetting(kEnabledRoot + f.name(kCnd), true);
        for (const QString& name : {QStringLiteral("/"), QString(), QStringLiteral("x.y"), QStringLiteral("x/")}) {
            f.model.enabledCurrenciesImport(QJsonObject{{name, true}}, false);
            // QVERIFY2 prints the name being tried, which a plain comparison inside the loop would
            // not show.
            QVERIFY2(settings->readSetting(kEnabledRoot + f.name(kCnd)) == QVariant(true), qPrintable(name));
        }
    }

    // Counting hidden wallets or not recomputes every total and announces
    // every row.
    void countHiddenRecomputes()
    {
        Fixture f(lib.get(), settings.get(), devices.get());
        f.wallets.add(kBtc, QStringLiteral("bc1q"), 5);
        Announcements announced(&f.model);
        const int before = f.wallets.totalCalls;
        // The wallet was added to Bitcoin, yet Ethereum's own object has to announce too, since
        // views may be bound to the object and not to the row.
        QSignalSpy ownNotice(f.model.currencyObject(kEth), &TSCurrencyDetails::fiatAvailableAmountChanged);
        const bool counted = settings->countHiddenWalletBalance();
        // The opposite of the current value is written so that the setting changes whatever its
        // default is; an equal value might go unnoticed.
        settings->writeSetting(QStringLiteral("programSettings.countHiddenWalletBalance"), !counted);
        // One call to the wallet model has to serve the whole table, not one call for each row.
        QCOMPARE(f.wallets.totalCalls, before + 1);
        QCOMPARE(announced.seen.size(), 1);
        QCOMPARE(announced.seen.at(0).first, 0);
        QCOMPARE(announced.seen.at(0).last, f.model.rowCount() - 1);
        QCOMPARE(announced.seen.at(0).roles, (QList<int>{269, 270, 271, 272}));
        QCOMPARE(ownNotice.count(), 1);
        // The settings are shared by all tests and clearChoices() does not touch this key, so the
        // old value is put back here.
        settings->writeSetting(QStringLiteral("programSettings.countHiddenWalletBalance"), counted);
    }

private:
    void clearChoices()
    {
        settings->removeSetting(QStringLiteral("programSettings.availableCurrencies"));
        settings->removeSetting(QStringLiteral("programSettings.favoriteCurrencies"));
    }

    // Declared first and so destroyed last, because the device list and the models are built on a
    // plain pointer to it.
    std::unique_ptr<TSLib> lib;
    std::unique_ptr<TSSettings> settings;
    std::unique_ptr<TSDevices> devices;
    Plugged device;
};

int main(int argc, char** argv)
{
    return apptest::RunWithOwnSettings<TestTSCurrenciesEnabled>(argc, argv);
}
#include "tst_tscurrenciesenabled.moc"
