// The custom-network model against the real library, a simulated device
// whose currencies bring the built-in networks, the local HTTPS server as an
// RPC node, and the settings store of the test's own data folder: user
// networks added, changed and removed, endpoints of built-in networks,
// the stored form, export and import, and the probe of an endpoint. A model
// tester watches every change.

#include <QAbstractItemModelTester>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>
#include <QtTest>

#include <memory>

#include "app/core/ExpandedNames.h"
#include "app/core/MetaTypes.h"
#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/core/tests/ProviderTestReplies.h"
#include "app/models/TSCurrencies.h"
#include "app/models/TSCustomNetworks.h"
#include "app/models/TSDevices.h"
#include "app/models/tests/LibrarySession.h"
#include "app/models/tests/OwnSettingsMain.h"
#include "app/models/tests/SimDeviceFacts.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/testing/QueuedSpy.h"
#include "app/testing/WorkerWaits.h"
#include "devicelib/webservice/tests/server/TestServer.h"
#include "shared/tools/TSTools.h"

using apptest::LibraryEnvironment;
using apptest::SimDeviceFacts;
using Roles = QList<int>;
using T = TSInfo::WalletTypeE;

namespace {

constexpr int kWait = 90000;
const QString kGroup = QStringLiteral("programSettings.customNetworks");
const QString kTokens = QStringLiteral("programSettings.customCurrencies");
const QString kEnabled = QStringLiteral("programSettings.availableCurrencies");
const QString kFavorites = QStringLiteral("programSettings.favoriteCurrencies");
const QString kRpc = QStringLiteral("https://rpc.example/v1");
const QString kExplorer = QStringLiteral("https://scan.example");
const QString kApiKey = QStringLiteral("SECRET-KEY");
constexpr T kNone = static_cast<T>(-1);

struct Plugged {
    std::shared_ptr<SimDeviceFacts> facts = std::make_shared<SimDeviceFacts>();
    std::shared_ptr<sim::SimDevice> device;
    uchar id = 0;
};

Plugged Plug(const std::string& uniqueId, const std::string& walletTypes)
{
    Plugged plugged;
    plugged.facts->uniqueId.assign(uniqueId.begin(), uniqueId.end());
    plugged.facts->name = uniqueId;
    plugged.id = LibraryEnvironment::plugDevice(
        [&](sim::SimDevice& d) {
            SimDeviceFacts::Script(d, plugged.facts);
            d.SetReply(0x05, sim::SimReply::Ok(R"({"walletTypes":)" + walletTypes + "}"));
        },
        &plugged.device);
    return plugged;
}

QVariant Value(const TSCustomNetworks& model, T type, int role)
{
    return model.data(model.index(model.findDetails(TSCustomNetworks::TypeRole, static_cast<qlonglong>(type)), 0),
                      role);
}

T TypeAt(const TSCustomNetworks& model, int row)
{
    return static_cast<T>(model.data(model.index(row, 0), 265).toUInt());
}

// Every row as "type name ticker chainId decimals isInternal", for whole-model
// comparisons.
QStringList Rows(const TSCustomNetworks& model)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex i = model.index(row, 0);
        rows.append(QStringLiteral("%1 %2 %3 %4 %5 %6")
                        .arg(QString::number(model.data(i, 265).toUInt(), 16), model.data(i, 257).toString(),
                             model.data(i, 259).toString())
                        .arg(model.data(i, 260).toLongLong())
                        .arg(model.data(i, 261).toInt())
                        .arg(model.data(i, 266).toBool() ? "true" : "false"));
    }
    return rows;
}

// The announcements of one model: first row, last row, roles.
struct Changes {
    explicit Changes(QAbstractItemModel* model)
    {
        connection = QObject::connect(model, &QAbstractItemModel::dataChanged, model,
                                      [this](const QModelIndex& a, const QModelIndex& b, const QList<int>& roles) {
                                          seen.append({a.row(), b.row(), roles});
                                      });
    }
    ~Changes() { QObject::disconnect(connection); }
    Changes(const Changes&) = delete;
    Changes& operator=(const Changes&) = delete;
    struct One {
        int first;
        int last;
        QList<int> roles;
    };
    QList<One> seen;
    QMetaObject::Connection connection;
};

QString Url(const char* path) { return QString::fromStdString(LibraryEnvironment::server()->Url(path)); }

}  // namespace

class TestTSCustomNetworks : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(apptest::StartSession(lib, settings));
        evm = Plug("TS-networks-A", R"(["BitCoin1","Ethereum","Polygon1","Tron___1","Solana_1","Ripple01"])");
        QVERIFY(evm.id != 0);
        devices = std::make_unique<TSDevices>(lib.get());
        QTRY_COMPARE_WITH_TIMEOUT(devices->knownWalletTypes(evm.id).size(), 6, kWait);
        currencies = std::make_unique<TSCurrencies>(lib.get(), settings.get(), devices.get());
    }

    void init()
    {
        for (const QString& group : {kGroup, kTokens, kEnabled, kFavorites}) {
            settings->removeSetting(group);
            QVERIFY(settings->enumerateKeys(group, true).isEmpty());
        }
    }

    void cleanup()
    {
        showDevice(false);
        QVERIFY(apptest::NoWorkerLeft(*lib));
    }

    void cleanupTestCase()
    {
        QVERIFY(apptest::NoWorkerLeft(*lib));
        currencies.reset();
        devices.reset();
        settings.reset();
        for (const auto& device : sim::SimDevices::All())
            device->Unplug();
        lib.reset();
        LibraryEnvironment::stop();
    }

    // The currency model's networks of the Tron, Solana, EVM and XRP
    // families each bring a built-in row with the currency's name, ticker
    // and decimals; other currencies and tokens bring none. Rows go with
    // their currencies, user rows stay. Roles and invalid reads.
    void builtInRowsFollowTheCurrencies()
    {
        TSCustomNetworks model(lib.get(), settings.get(), currencies.get());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QCOMPARE(model.rowCount(), 0);
        showDevice(true);
        QStringList rows = Rows(model);
        rows.sort();
        // Ethereum's chain id is what the library itself knows of it; the
        // others' come with the node service's answer, not scripted here.
        QCOMPARE(rows, (QStringList{"1000000 Ethereum ETH 1 18 true", "1002000 Polygon POL 0 18 true",
                                    "120000 Solana SOL 0 9 true", "6 Ripple XRP 0 6 true",
                                    "a0000 Tron TRX 0 6 true"}));
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex i = model.index(row, 0);
            QCOMPARE(model.data(i, 264).toUInt(), model.data(i, 265).toUInt());
            QCOMPARE(model.data(i, 258).toString(), QString());
            QCOMPARE(model.data(i, 267).toBool(), false);
        }

        const QHash<int, QByteArray> roles = model.roleNames();
        const QList<QByteArray> names = {"name",        "rpcUrl",         "ticker",   "chainId",
                                         "decimalPlaces", "explorerUrl",  "explorerApiKey", "baseType",
                                         "type",        "isInternal",     "isCustomized"};
        QCOMPARE(roles.size(), names.size());
        for (int i = 0; i < names.size(); ++i) {
            QCOMPARE(roles.value(257 + i), names.at(i));
            QCOMPARE(model.dataFromRow(0, QString::fromLatin1(names.at(i))), model.data(model.index(0, 0), 257 + i));
        }
        QVERIFY(!model.data(model.index(0, 0)).isValid());
        QVERIFY(!model.data(model.index(0, 0), 256).isValid());
        QVERIFY(!model.data(model.index(0, 0), 268).isValid());
        QVERIFY(!model.data(model.index(model.rowCount(), 0), 257).isValid());
        QCOMPARE(model.numRoles(), Roles{260});
        QVERIFY(model.boolRoles().isEmpty() && model.dateTimeRoles().isEmpty());
        QCOMPARE(model.findDetails(TSCustomNetworks::NameRole, QStringLiteral("Tron")), -1);
        QCOMPARE(model.indexOf(QStringLiteral("name"), QStringLiteral("Tron")),
                 model.findDetails(TSCustomNetworks::TypeRole, QVariant::fromValue(TSInfo::WT_tron)));

        // A user row stays when the currencies go.
        QCOMPARE(model.addNetwork(TSInfo::WT_ethereum, "Kept", kRpc, "KPT", 7001, QString(), QString(), 18),
                 TSInfo::EC_NO_ERROR);
        const T kept = TypeAt(model, model.rowCount() - 1);
        showDevice(false);
        QCOMPARE(Rows(model), QStringList{QStringLiteral("%1 Kept KPT 7001 18 false").arg(uint(kept), 0, 16)});
        // Removed while no device shows its currency: the currency goes as
        // well, and no later device brings it back.
        QCOMPARE(model.removeNetwork(kept), TSInfo::EC_NO_ERROR);
        QCOMPARE(currencies->currencyName(QVariant::fromValue(kept)), QString());

        // A model made while the currencies are shown has their rows at once.
        showDevice(true);
        QCOMPARE(currencies->findCurrency(kept), -1);
        TSCustomNetworks late(lib.get(), settings.get(), currencies.get());
        QStringList lateRows = Rows(late);
        lateRows.sort();
        // Joined, so that a failure shows the rows themselves.
        QCOMPARE(lateRows.join(QStringLiteral("; ")), rows.join(QStringLiteral("; ")));
    }

    // The chain ids of built-in EVM rows follow the currency model's
    // networkId, and only when that role (or every role) changed.
    void chainIdsFollowTheCurrencies()
    {
        TSCustomNetworks model(lib.get(), settings.get(), currencies.get());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        showDevice(true);
        const int polygon = currencies->findCurrency(TSInfo::WT_polygon);
        QVERIFY(polygon >= 0);
        const QModelIndex currency = currencies->index(polygon, 0);
        setNetworkId(TSInfo::WT_polygon, "137");
        Changes changes(&model);
        emit currencies->dataChanged(currency, currency, {TSCurrencies::NameRole});
        QCOMPARE(Value(model, TSInfo::WT_polygon, 260).toLongLong(), 0LL);
        QVERIFY(changes.seen.isEmpty());
        emit currencies->dataChanged(currency, currency, {TSCurrencies::NetworkIdRole});
        QCOMPARE(Value(model, TSInfo::WT_polygon, 260).toLongLong(), 137LL);
        QCOMPARE(changes.seen.size(), 1);
        QCOMPARE(changes.seen.at(0).roles, Roles{260});
        setNetworkId(TSInfo::WT_ethereum, "1");
        const QModelIndex all0 = currencies->index(0, 0);
        const QModelIndex all1 = currencies->index(currencies->rowCount() - 1, 0);
        emit currencies->dataChanged(all0, all1, {});
        QCOMPARE(Value(model, TSInfo::WT_ethereum, 260).toLongLong(), 1LL);
        // Ethereum and Polygon; the tokens, Tron, Solana and XRP are not EVM
        // networks with a row.
        QCOMPARE(changes.seen.size(), 3);
        setNetworkId(TSInfo::WT_ethereum, QString());
        setNetworkId(TSInfo::WT_polygon, QString());
    }

    // A user network: added with its stored value and log line, refused for
    // a chain id in use, changed and removed; the results of each refusal.
    void userNetworkAddChangeRemove()
    {
        TSCustomNetworks model(lib.get(), settings.get(), currencies.get());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QSignalSpy added(&model, &TSCustomNetworks::networkAdded);
        QSignalSpy removed(&model, &TSCustomNetworks::networkRemoved);
        // The library's threads log too (the late answers to earlier fee
        // requests among them): QSignalSpy would record those on their threads.
        QueuedSpy logs(lib.get(), &TSLib::logIt);

        QCOMPARE(model.addNetwork(TSInfo::WT_ethereum, "My;Net.work", kRpc, "MYT", 31337, kExplorer, kApiKey, 18),
                 TSInfo::EC_NO_ERROR);
        QCOMPARE(added.count(), 1);
        const T type = added.at(0).at(0).value<T>();
        QVERIFY(uint(type) >= uint(TSInfo::WT_ethCustom) && uint(type) < uint(TSInfo::WT_ethCustom) + 0x20000);
        QCOMPARE(Rows(model), QStringList{QStringLiteral("%1 My;Net.work MYT 31337 18 false").arg(uint(type), 0, 16)});
        QCOMPARE(Value(model, type, 264).toUInt(), uint(TSInfo::WT_ethereum));
        QCOMPARE(Value(model, type, 258).toString(), kRpc);
        QCOMPARE(Value(model, type, 262).toString(), kExplorer);
        QCOMPARE(Value(model, type, 263).toString(), kApiKey);
        QCOMPARE(Value(model, type, 267).toBool(), true);
        const QString stored = QStringLiteral(
            R"(My\;Net\2ework;;https:\2f\2frpc\2eexample\2fv1;;MYT;;https:\2f\2fscan\2eexample;;)"
            R"(SECRET-KEY;;18;;4294967295)");
        QCOMPARE(settings->readSetting(kGroup + ".ETH.31337").toString(), stored);
        // The write is logged with the parent and the value, the key left out.
        // What the add logged on this thread has arrived once an event posted
        // after it has; of the library's lines none is the store's.
        bool posted = false;
        QMetaObject::invokeMethod(
            this, [&] { posted = true; }, Qt::QueuedConnection);
        QTRY_VERIFY_WITH_TIMEOUT(posted, kWait);
        QList<QVariantList> writes;
        for (const QVariantList& log : std::as_const(logs.calls)) {
            QVERIFY(!log.at(1).toString().contains(kApiKey));
            if (log.at(1).toString().startsWith(QStringLiteral("Custom network ")))
                writes.append(log);
        }
        QCOMPARE(writes.size(), 1);
        QCOMPARE(writes.at(0).at(0).value<TSInfo::DebugLevelE>(), TSInfo::DL_Verbose);
        const QString line = writes.at(0).at(1).toString();
        // Its URLs as given, words of their own for the log's redaction.
        QCOMPARE(line, QStringLiteral("Custom network ETH stored: \"My;Net.work\", chain 31337, ticker MYT, 18 decimals, "
                                      "RPC ") + kRpc + QStringLiteral(" , explorer https://scan.example , type 4294967295"));

        // Chain ids in use, and what the library refuses.
        QCOMPARE(model.addNetwork(TSInfo::WT_ethereum, "Again", kRpc, "AGN", 31337, QString(), QString(), 18),
                 TSInfo::EC_FILE_ALREADY_EXISTS);
        QCOMPARE(model.addNetwork(TSInfo::WT_bitCoin, "Not EVM", kRpc, "NOT", 31338, QString(), QString(), 18),
                 TSInfo::EC_UNKNOWN);
        QCOMPARE(model.addNetwork(TSInfo::WT_ethereum, "Negative", kRpc, "NEG", -5, QString(), QString(), 18),
                 TSInfo::EC_UNKNOWN);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(added.count(), 1);
        QCOMPARE(settings->enumerateKeys(kGroup + ".ETH"), QStringList{"31337"});

        // A change: the old entry goes, the new one is written, and the
        // announcement names the roles that changed.
        Changes changes(&model);
        QCOMPARE(model.changeNetwork(kNone, TSInfo::WT_ethereum, "X", kRpc, "X", 1, QString(), QString(), 18),
                 TSInfo::EC_RECORD_NOT_FOUND);
        QCOMPARE(model.changeNetwork(type, TSInfo::WT_ethereum, "Renamed", kRpc, "MYT", 31339, kExplorer, QString(), 8),
                 TSInfo::EC_NO_ERROR);
        QCOMPARE(changes.seen.size(), 1);
        QCOMPARE(changes.seen.at(0).first, 0);
        QCOMPARE(changes.seen.at(0).roles, (Roles{257, 260, 261, 263, 267}));
        QCOMPARE(Rows(model), QStringList{QStringLiteral("%1 Renamed MYT 31339 8 false").arg(uint(type), 0, 16)});
        QCOMPARE(settings->enumerateKeys(kGroup + ".ETH"), QStringList{"31339"});
        QVERIFY(settings->readSetting(kGroup + ".ETH.31339").toString().endsWith(";;;;8;;4294967295"));

        // A second network may not take the first one's chain id in a change.
        QCOMPARE(model.addNetwork(TSInfo::WT_ethereum, "Second", kRpc, "SEC", 31340, QString(), QString(), 18),
                 TSInfo::EC_NO_ERROR);
        const T second = added.at(1).at(0).value<T>();
        QCOMPARE(model.changeNetwork(second, TSInfo::WT_ethereum, "Second", kRpc, "SEC", 31339, QString(), QString(),
                                     18),
                 TSInfo::EC_FILE_ALREADY_EXISTS);

        // Removal: the row, its entry and the library's network go.
        QCOMPARE(model.removeNetwork(type), TSInfo::EC_NO_ERROR);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.at(0).at(0).value<T>(), type);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(settings->enumerateKeys(kGroup + ".ETH"), QStringList{"31340"});
        QCOMPARE(lib->RemoveProvider(type), TSInfo::EC_BAD_CURRENCY);
        QCOMPARE(model.removeNetwork(type), TSInfo::EC_RECORD_NOT_FOUND);
        QCOMPARE(model.removeNetwork(second), TSInfo::EC_NO_ERROR);
        QVERIFY(settings->enumerateKeys(kGroup + ".ETH").isEmpty());
    }

    // A user network added while a device is current has its currency row
    // at once, and a token of it its stored entry. The network's removal
    // takes the token (first) and the network's own currency: rows, records,
    // entries and choices, whether a device shows them at that moment or not.
    void userNetworkCurrencyGoesWithTheNetwork_data()
    {
        QTest::addColumn<bool>("shownAtRemoval");
        QTest::newRow("device current") << true;
        QTest::newRow("no device") << false;
    }

    void userNetworkCurrencyGoesWithTheNetwork()
    {
        QFETCH(bool, shownAtRemoval);
        TSCustomNetworks model(lib.get(), settings.get(), currencies.get());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        showDevice(true);
        QSignalSpy added(&model, &TSCustomNetworks::networkAdded);
        QSignalSpy tokenAdded(currencies.get(), &TSCurrencies::customCurrencyAdded);
        QSignalSpy gone(currencies.get(), &TSCurrencies::customCurrencyRemoved);
        QCOMPARE(model.addNetwork(TSInfo::WT_ethereum, "Own", kRpc, "OWN", 7101, QString(), QString(), 12),
                 TSInfo::EC_NO_ERROR);
        const T type = added.at(0).at(0).value<T>();
        const int row = currencies->findCurrency(type);
        QVERIFY(row >= 0);
        const TSCurrencyDetails* own = currencies->currencyObject(type);
        QCOMPARE(own->name(), QStringLiteral("Own"));
        QCOMPARE(own->shortName(), QStringLiteral("OWN"));
        QCOMPARE(own->networkId(), QStringLiteral("7101"));
        QCOMPARE(own->customType(), TSInfo::CCT_None);
        QCOMPARE(currencies->currencyName(QVariant::fromValue(type)), QStringLiteral("Own"));

        QCOMPARE(currencies->addCustomCurrency(type, TSInfo::CCT_Erc20, "Own token", "OTK",
                                               "0x00000000000000000000000000000000000000aa", 6),
                 TSInfo::EC_NO_ERROR);
        QCOMPARE(tokenAdded.count(), 2);
        const T token = tokenAdded.at(1).at(0).value<TSInfo::walletTypeWithAddressS>().type;
        QCOMPARE(TSTools::ParentType(static_cast<walletTypeE>(token)), static_cast<walletTypeE>(type));
        QVERIFY(currencies->findCurrency(token) >= 0);
        const QJsonObject entries = currencies->customCurrencyData();
        QCOMPARE(entries.size(), 1);
        QVERIFY2(entries.keys().at(0).endsWith(".Own token"), qPrintable(entries.keys().at(0)));
        QCOMPARE(entries.begin().value().toString(),
                 QStringLiteral("OTK;;00000000000000000000000000000000000000aa;;1000000"));
        const QString tokenName = expandedNameFromTypeWithAddress(
            {token, QStringLiteral("00000000000000000000000000000000000000aa"), QStringLiteral("7101")});
        QVERIFY(settings->writeSetting(kFavorites + "." + tokenName, true));

        showDevice(shownAtRemoval);
        QCOMPARE(model.removeNetwork(type), TSInfo::EC_NO_ERROR);
        QCOMPARE(gone.count(), 2);
        QCOMPARE(gone.at(0).at(0).value<T>(), token);
        QCOMPARE(gone.at(1).at(0).value<T>(), type);
        QCOMPARE(currencies->findCurrency(type), -1);
        QCOMPARE(currencies->findCurrency(token), -1);
        QCOMPARE(currencies->currencyName(QVariant::fromValue(type)), QString());
        QCOMPARE(currencies->currencyName(QVariant::fromValue(token)), QString());
        QVERIFY(currencies->customCurrencyData().isEmpty());
        QVERIFY(!settings->readSetting(kFavorites + "." + tokenName).isValid());
        showDevice(true);
        QCOMPARE(currencies->findCurrency(type), -1);
        QCOMPARE(currencies->findCurrency(token), -1);
        QCOMPARE(model.rowCount(), 5);
    }

    // Editing a user network registers it anew, and the library may hand
    // back another type: the network's token returns under that type with
    // its stored entry and its enabled and favourite choices, announced as
    // removed under the old type and added under the new one.
    void editedNetworkKeepsItsTokens()
    {
        TSCustomNetworks model(lib.get(), settings.get(), currencies.get());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        showDevice(true);
        QSignalSpy added(&model, &TSCustomNetworks::networkAdded);
        QCOMPARE(model.addNetwork(TSInfo::WT_ethereum, "First", kRpc, "ONE", 51, QString(), QString(), 18),
                 TSInfo::EC_NO_ERROR);
        QCOMPARE(model.addNetwork(TSInfo::WT_ethereum, "Second", kRpc, "TWO", 52, QString(), QString(), 18),
                 TSInfo::EC_NO_ERROR);
        const T first = added.at(0).at(0).value<T>();
        const T second = added.at(1).at(0).value<T>();
        const QString address = QStringLiteral("00000000000000000000000000000000000000bb");
        QCOMPARE(currencies->addCustomCurrency(second, TSInfo::CCT_Erc20, "Kept token", "KTK", "0x" + address, 8),
                 TSInfo::EC_NO_ERROR);
        const T oldToken =
            static_cast<T>(uint(currencies->createNewTypeOf({second, TSInfo::CCT_Erc20, QString()})) - 1);
        QCOMPARE(currencies->customAddress(oldToken), address);
        const QString tokenName = expandedNameFromTypeWithAddress({oldToken, address, QStringLiteral("52")});
        const QString networkName = expandedNameFromTypeWithAddress({second, QString(), QStringLiteral("52")});
        // The choices as the show/hide page makes them.
        const auto set = [&](T type, int role, bool value) {
            QVERIFY(currencies->setData(currencies->index(currencies->findCurrency(type), 0), value, role));
        };
        set(oldToken, TSCurrencies::NewEnabledRole, false);
        currencies->applyNewEnabled();
        set(oldToken, TSCurrencies::FavoriteRole, true);
        set(second, TSCurrencies::FavoriteRole, true);
        QCOMPARE(settings->readSetting(kEnabled + "." + tokenName).toBool(), false);
        QCOMPARE(settings->readSetting(kFavorites + "." + tokenName).toBool(), true);
        QVERIFY(!currencies->currencyObject(oldToken)->isEnabled());
        QVERIFY(currencies->currencyObject(oldToken)->favorite());
        const QJsonObject entries = currencies->customCurrencyData();
        QCOMPARE(entries.size(), 1);
        QCOMPARE(model.removeNetwork(first), TSInfo::EC_NO_ERROR);

        QSignalSpy tokenAdded(currencies.get(), &TSCurrencies::customCurrencyAdded);
        QSignalSpy gone(currencies.get(), &TSCurrencies::customCurrencyRemoved);
        QCOMPARE(model.changeNetwork(second, TSInfo::WT_ethereum, "Second edited", kRpc, "TWO", 52, QString(),
                                     QString(), 18),
                 TSInfo::EC_NO_ERROR);
        QCOMPARE(TypeAt(model, model.rowCount() - 1), first);
        QCOMPARE(gone.count(), 2);
        QCOMPARE(gone.at(0).at(0).value<T>(), oldToken);
        QCOMPARE(gone.at(1).at(0).value<T>(), second);
        QCOMPARE(tokenAdded.count(), 2);
        QCOMPARE(tokenAdded.at(0).at(0).value<TSInfo::walletTypeWithAddressS>().type, first);
        const TSInfo::walletTypeWithAddressS token = tokenAdded.at(1).at(0).value<TSInfo::walletTypeWithAddressS>();
        QCOMPARE(TSTools::ParentType(static_cast<walletTypeE>(token.type)), static_cast<walletTypeE>(first));
        QCOMPARE(token.address, address);
        QCOMPARE(token.chainId, QStringLiteral("52"));
        QCOMPARE(currencies->findCurrency(oldToken), -1);
        const TSCurrencyDetails* kept = currencies->currencyObject(token.type);
        QVERIFY(kept != nullptr && currencies->findCurrency(token.type) >= 0);
        QCOMPARE(kept->name(), QStringLiteral("Kept token"));
        QCOMPARE(kept->shortName(), QStringLiteral("KTK"));
        QCOMPARE(kept->currencyAddress(), address);
        QVERIFY(!kept->isEnabled());
        QVERIFY(kept->favorite());
        QVERIFY(currencies->currencyObject(first)->favorite());
        QCOMPARE(currencies->customCurrencyData(), entries);
        QCOMPARE(settings->readSetting(kEnabled + "." + tokenName).toBool(), false);
        QCOMPARE(settings->readSetting(kFavorites + "." + tokenName).toBool(), true);
        QCOMPARE(settings->readSetting(kFavorites + "." + networkName).toBool(), true);

        QCOMPARE(model.removeNetwork(first), TSInfo::EC_NO_ERROR);
        QVERIFY(currencies->customCurrencyData().isEmpty());
    }

    // An edit the library refuses (a node address it will not fetch: plain
    // http to another host) leaves the network as it was and answers the
    // refusal: its row and stored entry, its currency and its token with the
    // user's choices, and the library still knows it, under the type it
    // hands back when the network is registered again, so that it can be
    // edited and removed.
    void refusedEditKeepsTheNetwork()
    {
        TSCustomNetworks model(lib.get(), settings.get(), currencies.get());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        showDevice(true);
        QSignalSpy added(&model, &TSCustomNetworks::networkAdded);
        QSignalSpy removed(&model, &TSCustomNetworks::networkRemoved);
        QCOMPARE(model.addNetwork(TSInfo::WT_ethereum, "First", kRpc, "ONE", 61, QString(), QString(), 18),
                 TSInfo::EC_NO_ERROR);
        QCOMPARE(model.addNetwork(TSInfo::WT_ethereum, "Second", kRpc, "TWO", 62, kExplorer, kApiKey, 8),
                 TSInfo::EC_NO_ERROR);
        const T first = added.at(0).at(0).value<T>();
        const T second = added.at(1).at(0).value<T>();
        const QString address = QStringLiteral("00000000000000000000000000000000000000cc");
        QCOMPARE(currencies->addCustomCurrency(second, TSInfo::CCT_Erc20, "Kept token", "KTK", "0x" + address, 6),
                 TSInfo::EC_NO_ERROR);
        const T oldToken =
            static_cast<T>(uint(currencies->createNewTypeOf({second, TSInfo::CCT_Erc20, QString()})) - 1);
        QVERIFY(currencies->setData(currencies->index(currencies->findCurrency(oldToken), 0), true,
                                    TSCurrencies::FavoriteRole));
        QCOMPARE(model.removeNetwork(first), TSInfo::EC_NO_ERROR);
        const QString stored = settings->readSetting(kGroup + ".ETH.62").toString();
        const QJsonObject tokens = currencies->customCurrencyData();
        const QString tokenName = expandedNameFromTypeWithAddress({oldToken, address, QStringLiteral("62")});
        const int row = model.findDetails(TSCustomNetworks::ChainIdRole, 62);
        QStringList rows = Rows(model);
        added.clear();
        removed.clear();

        QCOMPARE(model.changeNetwork(second, TSInfo::WT_ethereum, "Second edited", "http://rpc.example/v1", "TWO",
                                     62, kExplorer, kApiKey, 8),
                 TSInfo::EC_UNKNOWN);
        // Under the smallest free type, as for an edit the library takes.
        QCOMPARE(TypeAt(model, row), first);
        rows[row].replace(QString::number(uint(second), 16), QString::number(uint(first), 16));
        QCOMPARE(Rows(model), rows);
        QCOMPARE(Value(model, first, TSCustomNetworks::RpcUrlRole).toString(), kRpc);
        QCOMPARE(Value(model, first, TSCustomNetworks::ExplorerApiKeyRole).toString(), kApiKey);
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.at(0).at(0).value<T>(), second);
        QCOMPARE(added.count(), 1);
        QCOMPARE(added.at(0).at(0).value<T>(), first);
        QCOMPARE(settings->readSetting(kGroup + ".ETH.62").toString(), stored);

        QVERIFY(currencies->findCurrency(first) >= 0);
        QCOMPARE(currencies->currencyObject(first)->name(), QStringLiteral("Second"));
        QCOMPARE(currencies->customCurrencyData(), tokens);
        const T token = static_cast<T>(uint(currencies->createNewTypeOf({first, TSInfo::CCT_Erc20, QString()})) - 1);
        const TSCurrencyDetails* kept = currencies->currencyObject(token);
        QVERIFY(kept != nullptr);
        QCOMPARE(kept->name(), QStringLiteral("Kept token"));
        QCOMPARE(kept->currencyAddress(), address);
        QVERIFY(kept->favorite());
        QCOMPARE(settings->readSetting(kFavorites + "." + tokenName).toBool(), true);

        // The library knows the network by that type.
        QCOMPARE(model.changeNetwork(first, TSInfo::WT_ethereum, "Second edited", kRpc, "TWO", 62, kExplorer, kApiKey,
                                     8),
                 TSInfo::EC_NO_ERROR);
        QCOMPARE(Value(model, first, TSCustomNetworks::NameRole).toString(), QStringLiteral("Second edited"));
        QCOMPARE(model.removeNetwork(first), TSInfo::EC_NO_ERROR);
        QCOMPARE(lib->RemoveProvider(first), TSInfo::EC_BAD_CURRENCY);
        QVERIFY(currencies->customCurrencyData().isEmpty());
    }

    // The library gives a re-registered network the smallest free type. The
    // row then goes on under that type: its value, its announcement and the
    // signals say so, and the network can still be changed and removed.
    void changedNetworkTakesTheTypeTheLibraryGives()
    {
        TSCustomNetworks model(lib.get(), settings.get(), currencies.get());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QSignalSpy added(&model, &TSCustomNetworks::networkAdded);
        QSignalSpy removed(&model, &TSCustomNetworks::networkRemoved);
        QCOMPARE(model.addNetwork(TSInfo::WT_ethereum, "First", kRpc, "ONE", 41, QString(), QString(), 18),
                 TSInfo::EC_NO_ERROR);
        QCOMPARE(model.addNetwork(TSInfo::WT_ethereum, "Second", kRpc, "TWO", 42, QString(), QString(), 18),
                 TSInfo::EC_NO_ERROR);
        const T first = added.at(0).at(0).value<T>();
        const T second = added.at(1).at(0).value<T>();
        QCOMPARE(model.removeNetwork(first), TSInfo::EC_NO_ERROR);

        Changes changes(&model);
        QCOMPARE(model.changeNetwork(second, TSInfo::WT_ethereum, "Second", kRpc, "TWO", 42, kExplorer, QString(), 18),
                 TSInfo::EC_NO_ERROR);
        QCOMPARE(TypeAt(model, 0), first);
        QCOMPARE(changes.seen.size(), 1);
        QCOMPARE(changes.seen.at(0).roles, (Roles{262, 265, 267}));
        QCOMPARE(removed.count(), 2);
        QCOMPARE(removed.at(1).at(0).value<T>(), second);
        QCOMPARE(added.count(), 3);
        QCOMPARE(added.at(2).at(0).value<T>(), first);
        QVERIFY(settings->readSetting(kGroup + ".ETH.42").toString().endsWith(";;18;;4294967295"));
        QCOMPARE(model.findDetails(TSCustomNetworks::TypeRole, static_cast<qlonglong>(second)), -1);
        QCOMPARE(lib->RemoveProvider(second), TSInfo::EC_BAD_CURRENCY);

        QCOMPARE(model.changeNetwork(first, TSInfo::WT_ethereum, "Second", kRpc, "TWO", 42, QString(), QString(), 18),
                 TSInfo::EC_NO_ERROR);
        QCOMPARE(model.removeNetwork(first), TSInfo::EC_NO_ERROR);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(lib->RemoveProvider(first), TSInfo::EC_BAD_CURRENCY);
    }

    // Endpoints of a built-in network: stored under the chain's parent with
    // its own type, a token of it counts as customised, and a removal keeps
    // the row with its default endpoints. Chain ids already known to the
    // currency model are refused for new networks.
    void builtInEndpoints()
    {
        TSCustomNetworks model(lib.get(), settings.get(), currencies.get());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        showDevice(true);
        QSignalSpy removed(&model, &TSCustomNetworks::networkRemoved);
        Changes changes(&model);
        QCOMPARE(model.changeNetwork(TSInfo::WT_polygon, TSInfo::WT_polygon, "Polygon", kRpc, "POL", 137, kExplorer,
                                     kApiKey, 18),
                 TSInfo::EC_NO_ERROR);
        QCOMPARE(changes.seen.size(), 1);
        QCOMPARE(changes.seen.at(0).roles, (Roles{258, 260, 262, 263, 267}));
        QCOMPARE(settings->readSetting(kGroup + ".MATIC.137").toString(),
                 QStringLiteral(R"(Polygon;;https:\2f\2frpc\2eexample\2fv1;;POL;;https:\2f\2fscan\2eexample;;)"
                                R"(SECRET-KEY;;18;;16785408)"));
        QCOMPARE(Value(model, TSInfo::WT_polygon, 266).toBool(), true);
        QVERIFY(model.isCustomizedNetwork(TSInfo::WT_polygon));
        QVERIFY(model.isCustomizedNetwork(static_cast<T>(0x23002005)));
        QVERIFY(!model.isCustomizedNetwork(TSInfo::WT_ethereum));
        QVERIFY(!model.isCustomizedNetwork(TSInfo::WT_bitCoin));

        // Chain ids in use: a row's, and one the currency model knows.
        QCOMPARE(model.addNetwork(TSInfo::WT_ethereum, "Polygon again", kRpc, "POL", 137, QString(), QString(), 18),
                 TSInfo::EC_FILE_ALREADY_EXISTS);
        setNetworkId(TSInfo::WT_ethereum, "1");
        QCOMPARE(Value(model, TSInfo::WT_ethereum, 260).toLongLong(), 1LL);
        QCOMPARE(model.addNetwork(TSInfo::WT_ethereum, "Mainnet", kRpc, "ETH", 1, QString(), QString(), 18),
                 TSInfo::EC_FILE_ALREADY_EXISTS);
        setNetworkId(TSInfo::WT_ethereum, QString());

        const int rows = model.rowCount();
        changes.seen.clear();
        QCOMPARE(model.removeNetwork(TSInfo::WT_polygon), TSInfo::EC_NO_ERROR);
        QCOMPARE(model.rowCount(), rows);
        QCOMPARE(removed.count(), 0);
        QCOMPARE(changes.seen.size(), 1);
        QCOMPARE(changes.seen.at(0).roles, (Roles{258, 262, 263}));
        QCOMPARE(Value(model, TSInfo::WT_polygon, 258).toString(), QString());
        QCOMPARE(Value(model, TSInfo::WT_polygon, 267).toBool(), false);
        QCOMPARE(Value(model, TSInfo::WT_polygon, 257).toString(), QStringLiteral("Polygon"));
        QVERIFY(!model.isCustomizedNetwork(static_cast<T>(0x23002005)));
        QVERIFY(settings->enumerateKeys(kGroup + ".MATIC").isEmpty());
    }

    // Import from the device-data form: the members the model can read
    // become rows (user networks registered anew, built-in ones matched by
    // type), the others change nothing. Export gives back what was stored,
    // and a model started on that store has the same rows.
    void importAndExport()
    {
        auto model = std::make_unique<TSCustomNetworks>(lib.get(), settings.get(), currencies.get());
        auto tester = std::make_unique<QAbstractItemModelTester>(
            model.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        QSignalSpy added(model.get(), &TSCustomNetworks::networkAdded);
        QSignalSpy inserted(model.get(), &QAbstractItemModel::rowsInserted);
        const QJsonObject json = QJsonDocument::fromJson(R"({
            "ETH.5005": "Three;;https:\\2f\\2frpc\\2eexample;;THR",
            "ETH.5006": "Semi\\;colon\\2e;;;;SEM;;https:\\2f\\2fscan\\2eexample;;K;;12;;4294967295;;extra",
            "ETH.5.6": "Two dots;;;;TWO",
            "ETH.5007": 5007,
            "NOPE.5008": "Unknown parent;;;;UNK",
            ".5009": "No parent;;;;NOP",
            "TRX.0": "Tron;;https:\\2f\\2ftron\\2eexample;;TRX;;;;;;6;;655360"
        })").object();
        QCOMPARE(json.size(), 7);
        model->customNetworksImport(json, true);
        QCOMPARE(added.count(), 0);
        QCOMPARE(inserted.count(), 1);
        const QStringList rows = Rows(*model);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0).section(' ', 1), QStringLiteral("Three THR 5005 18 false"));
        QCOMPARE(rows.at(1).section(' ', 1), QStringLiteral("Semi;colon. SEM 5006 12 false"));
        QCOMPARE(rows.at(2), QStringLiteral("a0000 Tron TRX 0 6 true"));
        QCOMPARE(model->data(model->index(0, 0), 262).toString(), QString());
        QCOMPARE(model->data(model->index(0, 0), 263).toString(), QString());
        QCOMPARE(model->data(model->index(0, 0), 258).toString(), QStringLiteral("https://rpc.example"));
        QCOMPARE(model->data(model->index(1, 0), 262).toString(), kExplorer);
        QCOMPARE(model->data(model->index(2, 0), 264).toUInt(), uint(TSInfo::WT_tron));

        const QJsonObject stored = model->customNetworksData();
        QCOMPARE(stored.keys(), (QStringList{"ETH.5005", "ETH.5006", "TRX.0"}));
        QCOMPARE(stored.value("ETH.5005").toString(),
                 QStringLiteral(R"(Three;;https:\2f\2frpc\2eexample;;THR;;;;;;18;;4294967295)"));
        QCOMPARE(stored.value("ETH.5006").toString(),
                 QStringLiteral(R"(Semi\;colon\2e;;;;SEM;;https:\2f\2fscan\2eexample;;K;;12;;4294967295)"));
        QCOMPARE(stored.value("TRX.0").toString(),
                 QStringLiteral(R"(Tron;;https:\2f\2ftron\2eexample;;TRX;;;;;;6;;655360)"));

        // The same import again changes the rows it matches, adds none.
        model->customNetworksImport(json, true);
        QCOMPARE(model->rowCount(), 3);
        QCOMPARE(model->customNetworksData(), stored);

        // A model started on the store registers the user networks again.
        const QStringList before = Rows(*model);
        const T three = TypeAt(*model, 0);
        const T semi = TypeAt(*model, 1);
        tester.reset();
        model.reset();
        QCOMPARE(lib->RemoveProvider(three), TSInfo::EC_NO_ERROR);
        QCOMPARE(lib->RemoveProvider(semi), TSInfo::EC_NO_ERROR);
        TSCustomNetworks restarted(lib.get(), settings.get(), currencies.get());
        QAbstractItemModelTester restartedTester(&restarted, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QCOMPARE(Rows(restarted), before);
        QCOMPARE(restarted.customNetworksData(), stored);

        // The currency model's networks join the stored Tron row, which
        // keeps its endpoint.
        showDevice(true);
        QCOMPARE(restarted.rowCount(), 7);
        QCOMPARE(Value(restarted, TSInfo::WT_tron, 258).toString(), QStringLiteral("https://tron.example"));
        QCOMPARE(TypeAt(restarted, 2), TSInfo::WT_tron);
        // Two currencies next to each other whose rows here are not: exactly
        // those two rows go, the higher first.
        const int tron = currencies->findCurrency(TSInfo::WT_tron);
        QCOMPARE(currencies->findCurrency(TSInfo::WT_solana), tron + 1);
        const int solana = restarted.findDetails(TSCustomNetworks::TypeRole, qlonglong(TSInfo::WT_solana));
        QVERIFY(solana > 3);
        QSignalSpy gone(&restarted, &QAbstractItemModel::rowsRemoved);
        restarted.onCurrenciesToBeRemoved(QModelIndex(), tron, tron + 1);
        QCOMPARE(gone.count(), 2);
        QCOMPARE(gone.at(0).at(1).toInt(), solana);
        QCOMPARE(gone.at(1).at(1).toInt(), 2);
        QCOMPARE(restarted.rowCount(), 5);
        QCOMPARE(restarted.findDetails(TSCustomNetworks::TypeRole, qlonglong(TSInfo::WT_tron)), -1);
        QCOMPARE(restarted.findDetails(TSCustomNetworks::TypeRole, qlonglong(TSInfo::WT_solana)), -1);
        // The rest go with the device's currencies; the user rows stay.
        showDevice(false);
        QCOMPARE(Rows(restarted), before.mid(0, 2));
        QCOMPARE(restarted.removeNetwork(TypeAt(restarted, 0)), TSInfo::EC_NO_ERROR);
        QCOMPARE(restarted.removeNetwork(TypeAt(restarted, 0)), TSInfo::EC_NO_ERROR);
    }

    // Names that do not name a network: the store is left as it was, and an
    // import never removes more than one entry of its own. An empty parent
    // name must not reach the whole group.
    void unreadableNamesKeepTheStore()
    {
        QVERIFY(settings->writeSetting(kGroup + ".NOPE.1", "Unknown;;;;UNK"));
        QVERIFY(settings->writeSetting(kGroup + ".ETH.77", "Seventy;;;;SVN"));
        TSCustomNetworks model(lib.get(), settings.get(), currencies.get());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.customNetworksData().keys(), QStringList{"ETH.77"});
        model.customNetworksImport(QJsonDocument::fromJson(R"({".1": "X;;;;X", "NOPE.": "Y;;;;Y", "a/b.2": "Z",
                                                               "\\.3": "W"})")
                                       .object(),
                                   true);
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(settings->readSetting(kGroup + ".NOPE.1").toString(), QStringLiteral("Unknown;;;;UNK"));
        QCOMPARE(settings->readSetting(kGroup + ".ETH.77").toString(), QStringLiteral("Seventy;;;;SVN"));
        QCOMPARE(model.removeNetwork(TypeAt(model, 0)), TSInfo::EC_NO_ERROR);
        QCOMPARE(settings->enumerateKeys(kGroup, true), QStringList{"NOPE"});
    }

    // The device-data import runs on the thread pool; the rows still change
    // on the model's thread.
    void importFromAnotherThread()
    {
        TSCustomNetworks model(lib.get(), settings.get(), currencies.get());
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QList<QThread*> threads;
        connect(&model, &QAbstractItemModel::rowsAboutToBeInserted, this,
                [&] { threads.append(QThread::currentThread()); });
        const QJsonObject json{{"ETH.6001", "Pooled;;;;POO"}};
        QFuture<void> done = QtConcurrent::run([&] { model.customNetworksImport(json, true); });
        QTRY_VERIFY_WITH_TIMEOUT(done.isFinished(), kWait);
        QCOMPARE(threads, QList<QThread*>{QThread::currentThread()});
        QCOMPARE(model.rowCount(), 1);
        QVERIFY(settings->readSetting(kGroup + ".ETH.6001").isValid());
        QCOMPARE(model.removeNetwork(TypeAt(model, 0)), TSInfo::EC_NO_ERROR);
    }

    // The probe: the families the library can check go to the endpoint (the
    // local server plays a node of another chain), the others are answered
    // at once with the given texts.
    void checkNetworkInfo()
    {
        TSCustomNetworks model(lib.get(), settings.get(), currencies.get());
        QSignalSpy checked(&model, &TSCustomNetworks::networkInfoChecked);
        model.checkNetworkInfo(TSInfo::BT_tron, 728126428, "https://tron.example", "https://scan.example", "K");
        QCOMPARE(checked.count(), 1);
        QCOMPARE(checked.at(0),
                 (QVariantList{QVariant::fromValue(TSInfo::EC_NO_ERROR), "https://tron.example",
                               "https://scan.example", "K", QVariant::fromValue(qlonglong(728126428))}));

        QVERIFY(LibraryEnvironment::script(R"({"routes":[{"method":"POST","path":"/net-rpc","replies":[)"
                                           + providertest::kChain56 + "]}]}"));
        model.checkNetworkInfo(TSInfo::BT_ethereum, 31337, Url("/net-rpc"), Url("/net/api"), "KEY");
        QVERIFY(checked.wait(kWait));
        QCOMPARE(checked.count(), 2);
        QCOMPARE(checked.at(1).at(0).value<TSInfo::ErrorCodeE>(), TSInfo::EC_CANDIDATE_S2_INVALID);
        QCOMPARE(checked.at(1).at(1).toString(), Url("/net-rpc"));
        QCOMPARE(checked.at(1).at(3).toString(), QStringLiteral("KEY"));
        QCOMPARE(checked.at(1).at(4).toLongLong(), 56LL);
        int probes = 0;
        for (const wstest::LoggedRequest& request : LibraryEnvironment::requests(1, 5000))
            probes += request.path == "/net-rpc" ? 1 : 0;
        QCOMPARE(probes, 1);
    }

private:
    // The currency rows of the device with the built-in networks, or none.
    void showDevice(bool shown)
    {
        // A user network's currency has its row while no device is current.
        if (shown == (lib->currentDevice() != 255))
            return;
        lib->setCurrentDevice(shown ? evm.id : 255);
        if (shown)
            QTRY_VERIFY_WITH_TIMEOUT(currencies->findCurrency(TSInfo::WT_ripple) >= 0, kWait);
        else
            QTRY_COMPARE_WITH_TIMEOUT(currencies->rowCount(), 0, kWait);
    }

    // What the currency information sets on a network's row.
    void setNetworkId(T type, const QString& id)
    {
        const_cast<TSCurrencyDetails*>(currencies->currencyObject(type))->setInfoNetworkId(id);
    }

    std::unique_ptr<TSLib> lib;
    std::unique_ptr<TSSettings> settings;
    std::unique_ptr<TSDevices> devices;
    std::unique_ptr<TSCurrencies> currencies;
    Plugged evm;
};

// A settings file of this run's own: the store of the account's
// configuration folder is shared by every run of this program on the machine,
// and another run's networks would show here.
int main(int argc, char** argv)
{
    return apptest::RunWithOwnSettings<TestTSCustomNetworks>(argc, argv);
}

#include "tst_tscustomnetworks.moc"
