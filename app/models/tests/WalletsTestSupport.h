#pragma once
// The wallet models' fixture against the real library: a simulated device
// that keeps wallets of several chains (Bitcoin, Bitcoin Cash, Ethereum,
// Cardano, EOS, XRP, Crypto.org, and a Litecoin wallet whose chain stays disabled), the
// real device and currency models with a small set of enabled currencies
// stored in the settings, and a wallet model on top with a clock of the
// test's own. The device's wallet list can be held back by a gate, so that a
// load is still running while the test changes the world around it.
//
// The settings file is the run's own (OwnSettingsMain.h); the session is
// LibrarySession.h's.

#include <QAbstractItemModelTester>
#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "app/core/ExpandedNames.h"
#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/models/TSCurrencies.h"
#include "app/models/TSDevices.h"
#include "app/models/TSWallets.h"
#include "app/models/tests/LibrarySession.h"
#include "app/models/tests/SimDeviceFacts.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/testing/WorkerWaits.h"

namespace apptest {

// The wallets the scripted device keeps, and what it is asked.
namespace wallets {

constexpr auto kBtc = TSInfo::WT_bitCoin;
constexpr auto kBch = TSInfo::WT_bitCoinCash;
constexpr auto kEth = TSInfo::WT_ethereum;
constexpr auto kAda = TSInfo::WT_cardano;
constexpr auto kEos = TSInfo::WT_eos;
constexpr auto kXrp = TSInfo::WT_ripple;
constexpr auto kLtc = TSInfo::WT_liteCoin;
constexpr auto kCro = TSInfo::WT_cryptoOrg;
// Two of Ethereum's built-in tokens (0X and Cindicator), and a third left
// disabled.
constexpr auto kZrx = static_cast<TSInfo::WalletTypeE>(0x23000002);
constexpr auto kCnd = static_cast<TSInfo::WalletTypeE>(0x23000003);
constexpr auto kSalt = static_cast<TSInfo::WalletTypeE>(0x23000000);

// A key-hash address and its witness form (BIP-173's example program).
inline const QString kBtcKeyHash = QStringLiteral("1BgGZ9tcN4rm9KBzDn7KprQz87SZ26SAMH");
inline const QString kBtcWitness = QStringLiteral("bc1qw508d6qejxtdg4y5r3zarvary0c5xw7kv8f3t4");
inline const QString kBchLegacy = QStringLiteral("1BvBMSEYstWetqTFn5Au4m4GFg7xJaNVN2");
// EIP-55's first example, in its checksummed case.
inline const QString kEthAddress = QStringLiteral("5aAeb6053F3E94C9b9A09f33669435E7Ef1BeAed");
// 96 bytes of key material (bytes 0 to 95) in Base64: the device's form of a
// Cardano wallet, from which the library derives the addresses.
inline const QString kAdaKey = QStringLiteral(
    "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIjJCUmJygpKissLS4vMDEyMzQ1Njc4OTo7PD0+P0BBQkNERUZHSElKS0xNTk9QUVJTVFVWV1hZWltcXV5f");
inline const QString kEosOwner = QStringLiteral("EOS6MRyAjQq8ud7hVNYcfnVPJqcVpscN5So8BhtHuGYqET5GDW5CV");
inline const QString kEosActive = QStringLiteral("EOS7ijWCBmoXBi3CgtK7DJxentZZeTkeUnaSDvyro9dq7Sd1C3dC4");
inline const QString kEosAccount = QStringLiteral("tessaroacct1");
inline const QString kXrpAddress = QStringLiteral("rHb9CJAWyB4rj91VRWn96DkukG4bwdtyTh");
// The secp256k1 generator, compressed, in Base64: the device's form of a
// Crypto.org wallet, whose account address the library derives.
inline const QString kCroKey = QStringLiteral("Anm+Zn753LusVaBilc6HCwcCm/zbLc4o2VnygVsW+BeY");
inline const QString kLtcAddress = QStringLiteral("LM2WMpR1Rp6j3Sa59cMXMs1SPzj9eXpGc1");

}  // namespace wallets

// One wallet as the device keeps it.
struct StoredWallet {
    std::string type;         // the device's name of the storage type
    std::string address;
    int hidden = 0, secure = 1, backedUp = 1;
    std::string userData;     // plain text; Base58 on the wire
    std::string extraFields;  // compact JSON object, or empty
};

// The device's wallets, their address forms by type, and a gate that holds
// the wallet list back while closed.
struct WalletBook {
    std::mutex mutex;
    std::condition_variable opened;
    bool gateOpen = true;
    int listsWaiting = 0;  // wallet lists held at the gate
    uint16_t statusAnswer = 0x9000;  // the answer to a status change
    uint16_t listAnswer = 0x9000;    // the answer to the wallet list
    std::vector<StoredWallet> wallets;
    std::map<std::string, std::string> addressTypes;  // type name -> JSON array

    void closeGate()
    {
        std::lock_guard<std::mutex> lock(mutex);
        gateOpen = false;
    }
    void openGate()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            gateOpen = true;
        }
        opened.notify_all();
    }
    int waiting()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return listsWaiting;
    }

    static std::string Member(const rapidjson::Document& json, const char* name)
    {
        if (!json.IsObject() || !json.HasMember(name) || !json[name].IsString())
            return {};
        return json[name].GetString();
    }

    std::string Listing(const std::string& typeList)
    {
        const std::string types = "," + typeList + ",";
        // A device lists every wallet it holds for "AllTypes".
        const bool all = types.find(",AllTypes,") != std::string::npos;
        std::string out = "[";
        for (const StoredWallet& w : wallets) {
            if (!all && types.find("," + w.type + ",") == std::string::npos)
                continue;
            if (out.size() > 1)
                out += ",";
            out += R"({"type":")" + w.type + R"(","address":")" + w.address + R"(","passId":1,"status":{"hidden":)"
                   + std::to_string(w.hidden) + R"(,"secure":)" + std::to_string(w.secure) + R"(,"backedUp":)"
                   + std::to_string(w.backedUp) + R"(},"userData":")" + SimDeviceFacts::Base58(w.userData)
                   + R"(","extraFields":)" + (w.extraFields.empty() ? "{}" : w.extraFields) + "}";
        }
        return out + "]";
    }

    std::string SavedTypes()
    {
        std::vector<std::string> names;
        for (const StoredWallet& w : wallets)
            if (std::find(names.begin(), names.end(), w.type) == names.end())
                names.push_back(w.type);
        std::string out = R"({"savedWalletTypes":[)";
        for (size_t i = 0; i < names.size(); ++i)
            out += (i == 0 ? "\"" : ",\"") + names[i] + "\"";
        return out + "]}";
    }
};

inline const char* const kWalletDeviceTypes =
    R"(["BitCoin1","BcCash01","Ethereum","Cardano1","Eos____1","Ripple01","LiteCoi1","EthCusto","CrypOrg1"])";

// The device of the fixture: the facts of SimDeviceFacts, its wallet types
// and the wallet commands answered from `book`.
inline void ScriptWalletDevice(sim::SimDevice& d, const std::shared_ptr<SimDeviceFacts>& facts,
                               const std::shared_ptr<WalletBook>& book)
{
    SimDeviceFacts::Script(d, facts);
    d.SetReply(0x05, sim::SimReply::Ok(std::string(R"({"walletTypes":)") + kWalletDeviceTypes + "}"));
    d.SetHandler(0x06, [book](const sim::SimRequest&) {
        std::lock_guard<std::mutex> lock(book->mutex);
        return sim::SimReply::Ok(book->SavedTypes());
    });
    d.SetHandler(0x07, [book](const sim::SimRequest& r) {
        rapidjson::Document json;
        json.Parse(r.Text().c_str());
        std::unique_lock<std::mutex> lock(book->mutex);
        ++book->listsWaiting;
        book->opened.wait(lock, [&] { return book->gateOpen; });
        --book->listsWaiting;
        if (book->listAnswer != 0x9000)
            return sim::SimReply::Status(book->listAnswer);
        return sim::SimReply::Ok(book->Listing(WalletBook::Member(json, "type")));
    });
    d.SetHandler(0x12, [book](const sim::SimRequest& r) {
        rapidjson::Document json;
        json.Parse(r.Text().c_str());
        std::lock_guard<std::mutex> lock(book->mutex);
        const auto found = book->addressTypes.find(WalletBook::Member(json, "type"));
        return sim::SimReply::Ok(R"({"addressTypes":)" + (found != book->addressTypes.end() ? found->second : "[]")
                                 + "}");
    });
    d.SetHandler(0x0F, [book](const sim::SimRequest& r) {
        rapidjson::Document json;
        json.Parse(r.Text().c_str());
        std::lock_guard<std::mutex> lock(book->mutex);
        if (book->statusAnswer != 0x9000)
            return sim::SimReply::Status(book->statusAnswer);
        const std::string address = WalletBook::Member(json, "wallet");
        for (StoredWallet& w : book->wallets)
            if (w.address == address && json.HasMember("status") && json["status"].IsObject()
                && json["status"].HasMember("hidden"))
                w.hidden = json["status"]["hidden"].GetInt();
        return sim::SimReply::Ok();
    });
    d.SetReply(0x0C, sim::SimReply::Ok());
}

// The fixture's wallets: two Bitcoin wallets whose forms overlap (the second
// is the witness form of the first's key), a third Bitcoin wallet whose text
// is the Ethereum wallet's address, Bitcoin Cash, one Ethereum wallet for the
// chain and its tokens, Cardano, EOS with its account, XRP, Crypto.org, and Litecoin not
// backed up.
inline std::vector<StoredWallet> StandardWallets()
{
    using namespace wallets;
    const auto s = [](const QString& text) { return text.toStdString(); };
    return {
        {"BitCoin1", s(kBtcKeyHash), 0, 1, 1, "savings", ""},
        {"BitCoin1", s(kBtcWitness), 0, 1, 1, "witness", ""},
        {"BitCoin1", s(kEthAddress), 0, 1, 1, "odd one", ""},
        {"BcCash01", s(kBchLegacy), 0, 1, 1, "cash", ""},
        {"Ethereum", s(kEthAddress), 0, 1, 1, "ether", ""},
        {"Cardano1", s(kAdaKey), 0, 1, 1, "ada", ""},
        {"Eos____1", s(kEosOwner + QLatin1Char(';') + kEosActive), 0, 1, 1, "eos",
         R"({"account":")" + s(kEosAccount) + R"("})"},
        {"Ripple01", s(kXrpAddress), 0, 1, 1, "xrp", ""},
        {"CrypOrg1", s(kCroKey), 0, 1, 1, "cro", ""},
        {"LiteCoi1", s(kLtcAddress), 0, 1, 0, "unsaved", ""},
    };
}

inline std::map<std::string, std::string> StandardAddressTypes()
{
    return {
        {"BitCoin1", R"(["PubKeyHa","ScriptHa","WPubKeyH"])"},
        {"BcCash01", R"(["PubKeyHa","ScriptHa","Bch1____","BchPsh1_"])"},
        {"Ethereum", R"(["AddrBase"])"},
        {"EthCusto", R"(["AddrBase"])"},
        {"Cardano1", R"(["AddrBase","AdaShell","AdaByron"])"},
        {"Ripple01", R"(["AddrBase"])"},
        {"CrypOrg1", R"(["AddrBase","Bech32__"])"},
        {"LiteCoi1", R"(["PubKeyHa"])"},
    };
}

// A plugged wallet device.
struct WalletDevice {
    std::shared_ptr<SimDeviceFacts> facts = std::make_shared<SimDeviceFacts>();
    std::shared_ptr<WalletBook> book = std::make_shared<WalletBook>();
    std::shared_ptr<sim::SimDevice> device;
    uchar id = 0;
};

inline WalletDevice PlugWalletDevice(const std::string& uniqueId, std::vector<StoredWallet> stored)
{
    WalletDevice plugged;
    plugged.facts->uniqueId.assign(uniqueId.begin(), uniqueId.end());
    plugged.facts->name = uniqueId;
    plugged.book->wallets = std::move(stored);
    plugged.book->addressTypes = StandardAddressTypes();
    plugged.id = LibraryEnvironment::plugDevice(
        [&](sim::SimDevice& d) { ScriptWalletDevice(d, plugged.facts, plugged.book); }, &plugged.device);
    return plugged;
}

// Stores the enabled flags the currency model reads when a device becomes
// current: the fixture's chains and two of Ethereum's tokens on, Litecoin
// and the other tokens off.
inline void StoreEnabledSet(TSSettings& settings, const TSCurrencies& currencies)
{
    using namespace wallets;
    const auto store = [&](TSInfo::WalletTypeE type, bool enabled) {
        const QString name = expandedNameFromTypeWithAddress({type, currencies.customAddress(type), QString()});
        settings.writeSetting(QStringLiteral("programSettings.availableCurrencies.") + name, enabled);
    };
    for (const auto type : {kBtc, kBch, kEth, kZrx, kCnd, kAda, kEos, kXrp, kCro})
        store(type, true);
    store(kLtc, false);
    store(kSalt, false);
}

// Records every signal of the wallet model with the thread that emitted it
// (direct connections: a signal from another thread is seen there).
struct WalletSignals {
    explicit WalletSignals(TSWallets* model)
    {
        const auto note = [this](const char* name) {
            return [this, name] {
                std::lock_guard<std::mutex> lock(mutex);
                names.append(QString::fromLatin1(name));
                threads.append(QThread::currentThread());
            };
        };
        connections = {
            QObject::connect(model, &TSWallets::fetchingWalletsChanged, model, note("fetchingWalletsChanged"), Qt::DirectConnection),
            QObject::connect(model, &TSWallets::walletsStatusChanged, model, note("walletsStatusChanged"), Qt::DirectConnection),
            QObject::connect(model, &TSWallets::allBackedUpChanged, model, note("allBackedUpChanged"), Qt::DirectConnection),
            QObject::connect(model, &TSWallets::walletsAdded, model, note("walletsAdded"), Qt::DirectConnection),
            QObject::connect(model, &QAbstractItemModel::rowsInserted, model, note("rowsInserted"), Qt::DirectConnection),
            QObject::connect(model, &QAbstractItemModel::rowsRemoved, model, note("rowsRemoved"), Qt::DirectConnection),
            QObject::connect(model, &QAbstractItemModel::dataChanged, model, note("dataChanged"), Qt::DirectConnection),
            QObject::connect(model, &TSWallets::walletUserDataSet, model, note("walletUserDataSet"), Qt::DirectConnection),
        };
    }
    ~WalletSignals()
    {
        for (const auto& c : connections)
            QObject::disconnect(c);
    }
    WalletSignals(const WalletSignals&) = delete;
    WalletSignals& operator=(const WalletSignals&) = delete;

    int count(const QString& name) const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return static_cast<int>(names.count(name));
    }
    bool allOnThread(const QThread* thread) const
    {
        std::lock_guard<std::mutex> lock(mutex);
        return std::all_of(threads.cbegin(), threads.cend(), [thread](const QThread* t) { return t == thread; });
    }

    mutable std::mutex mutex;
    QStringList names;
    QList<QThread*> threads;
    QList<QMetaObject::Connection> connections;
};

// The test's clock: starts at a fixed time and moves only when told.
struct TestClock {
    QDateTime now = QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
    std::function<QDateTime()> hook()
    {
        return [this] { return now; };
    }
};

// How long a wallet test waits for the library.
inline constexpr int kWalletWait = 90000;

// What the balance tests share: the table tests/data/balance_words.json
// holds (made by tests/data/make_balance_words.py with Python's integers),
// one family's cases of reply words and the two amounts they make; empty
// when the file cannot be read.
inline QJsonArray BalanceCases(const QString& family)
{
    QFile file(QStringLiteral("tests/data/balance_words.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object().value(family).toArray();
}

// A balance reply's ten words from their decimal texts, or from the first
// few of them (the rest 0).
inline balanceReply Words(const QJsonArray& texts)
{
    balanceReply reply{};
    for (int i = 0; i < 10; ++i)
        reply.words[i] = texts.at(i).toString().toULongLong();
    return reply;
}
inline balanceReply Words(std::initializer_list<uint64_t> head)
{
    balanceReply reply{};
    int i = 0;
    for (const uint64_t w : head)
        reply.words[i++] = w;
    return reply;
}

// An amount's value in decimal.
inline QString Text(const TSAmount& amount) { return QString::fromStdString(amount.value().str()); }

// The session every wallet-model test program runs in: the library with
// one plugged device, made current once the device model knows its wallet
// types and the enabled set is stored, and the currency model. A test class
// derives from it after QObject and calls these from its initTestCase,
// cleanup and cleanupTestCase; a failure is reported through QtTest.
struct WalletTestCase {
    void openSession(const std::function<WalletDevice()>& plug, int typeCount,
                     const std::function<void(TSSettings&, const TSCurrencies&)>& storeEnabled,
                     TSInfo::WalletTypeE listed)
    {
        QVERIFY(StartSession(lib, settings));
        device = plug();
        QVERIFY(device.id != 0);
        devices = std::make_unique<TSDevices>(lib.get());
        QTRY_COMPARE_WITH_TIMEOUT(devices->knownWalletTypes(device.id).size(), typeCount, kWalletWait);
        currencies = std::make_unique<TSCurrencies>(lib.get(), settings.get(), devices.get());
        storeEnabled(*settings, *currencies);
        lib->setCurrentDevice(device.id);
        QVERIFY(NoWorkerLeft(*lib));
        QTRY_VERIFY_WITH_TIMEOUT(currencies->findCurrency(listed) >= 0, kWalletWait);
    }
    // After each test: every permit back and no worker busy.
    void checkSettled()
    {
        QVERIFY(PermitsBack());
        QVERIFY(NoWorkerLeft(*lib));
    }
    void closeSession()
    {
        currencies.reset();
        StopSession(lib, settings, devices);
    }

    std::unique_ptr<TSLib> lib;
    std::unique_ptr<TSSettings> settings;
    std::unique_ptr<TSDevices> devices;
    std::unique_ptr<TSCurrencies> currencies;
    WalletDevice device;
    TestClock clock;
};

// A wallet model over a test case's currencies under a fatal model tester,
// on the test's clock when given one, and the reads the tests share.
struct TestedWallets {
    TestedWallets(WalletTestCase& t, TSFiatCurrencies* fiat, TestClock* clock)
        : model(t.lib.get(), fiat, t.currencies.get(), nullptr, t.settings.get()),
          tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal)
    {
        if (clock != nullptr)
            model.setClock(clock->hook());
    }
    TSWallets model;
    QAbstractItemModelTester tester;

    int row(TSInfo::WalletTypeE type, const QString& address) const { return model.findAddress(type, address); }
    QVariant at(int row, int role) const { return model.data(model.index(row, 0), role); }
    TSAmount amount(int row, int role) const { return at(row, role).value<TSAmount>(); }
    QStringList balanceAddresses(int row) const { return at(row, TSWallets::BalanceAddressesRole).toStringList(); }
    // Loads the device and waits until every balance request it sent has
    // been answered (the local services know no balances: they fail).
    bool load()
    {
        QSignalSpy ended(&model, &TSWallets::walletsAdded);
        model.refresh();
        if (!ended.wait(kWalletWait))
            return false;
        return QTest::qWaitFor([&] { return !model.refreshingBalance(); }, kWalletWait) && PermitsBack();
    }
};

}  // namespace apptest
