#include "gui/tests/harness/RealBackEnd.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QFuture>
#include <QGuiApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QProcess>
#include <QProcessEnvironment>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlContext>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSslConfiguration>
#include <QTest>

#include <cstdio>
#include <string>
#include <vector>

#include <zlib.h>

#include "app/core/ExpandedNames.h"
#include "app/core/TSLib.h"
#include "app/core/TSSettings.h"
#include "app/main/TarvoLibData.h"
#include "app/models/TSCurrencies.h"
#include "app/models/TSDevices.h"
#include "app/shell/TSApplication.h"
#include "app/models/tests/WalletsMoreChains.h"
#include "app/testing/LibraryEnvironment.h"
#include "app/testing/WorkerWaits.h"
#include "devicelib/device/simulator/SimDevice.h"
#include "shared/hash/Hashes.h"
#include "shared/tools/TSTools.h"
#include "devicelib/webservice/tests/server/TestServer.h"

namespace realscene {
namespace {

using namespace apptest::wallets;
using apptest::LibraryEnvironment;

// How long the fixture waits for the library, and a stand-in for its scene.
constexpr int kWaitMs = 20000;
constexpr int kSceneRunMs = 240000;

bool EndsAsScene(const QString& fileName)
{
    return fileName.endsWith(QLatin1String("_real.qml"));
}

// ---------------------------------------------------------------------------
// The fixture: what the devices keep and the services answer
// ---------------------------------------------------------------------------

// The wallets device keeps one wallet of each of these chains; Ethereum's
// token 0X (a built-in ERC-20 token) is enabled beside them.
const char* const kSceneWalletTypes = R"(["BitCoin1","Ethereum","Cardano1","Ripple01","Solana_1"])";
constexpr int kSceneWalletTypeCount = 5;
constexpr auto kToken = kZrx;

std::vector<apptest::StoredWallet> SceneWallets()
{
    const auto s = [](const QString& text) { return text.toStdString(); };
    return {
        {"BitCoin1", s(kBtcKeyHash), 0, 1, 1, "Savings", ""},
        {"Ethereum", s(kEthAddress), 0, 1, 1, "Ether", ""},
        {"Cardano1", s(kAdaKey), 0, 1, 1, "Stake", ""},
        {"Ripple01", s(kXrpAddress), 0, 1, 1, "Ripple", ""},
        {"Solana_1", s(kSolAddress), 0, 1, 1, "Sol", ""},
    };
}

apptest::WalletDevice PlugSceneDevice(const std::string& uniqueId, const std::string& name, bool locked)
{
    apptest::WalletDevice plugged;
    plugged.facts->uniqueId.assign(uniqueId.begin(), uniqueId.end());
    plugged.facts->name = name;
    plugged.facts->locked = locked;
    plugged.book->wallets = SceneWallets();
    plugged.book->addressTypes = apptest::MoreChainsAddressTypes();
    plugged.id = LibraryEnvironment::plugDevice(
        [&](sim::SimDevice& d) {
            apptest::ScriptWalletDevice(d, plugged.facts, plugged.book);
            d.SetReply(0x05, sim::SimReply::Ok(std::string(R"({"walletTypes":)") + kSceneWalletTypes + "}"));
        },
        &plugged.device);
    return plugged;
}

// The locked device's global password.
constexpr char kLockedPassword[] = "scene password";

// What newer firmware receives of a password: the Base58 text of the
// SHA-256 of the password's Base58 text.
std::string PasswordHash(const std::string& password)
{
    const std::string text = TSTools::EncodeBase58(reinterpret_cast<const unsigned char*>(password.data()),
                                                   password.size(), B58_bitcoin);
    uint8_t digest[32];
    TSHash::Sha256(reinterpret_cast<const uint8_t*>(text.data()), text.size(), digest);
    return TSTools::EncodeBase58(digest, sizeof digest, B58_bitcoin);
}

// Only the locked device's own password opens it; any PIN goes with it.
void KeepGlobalPassword(apptest::WalletDevice& plugged, const std::string& password)
{
    const std::string expected = PasswordHash(password);
    const auto facts = plugged.facts;
    plugged.device->SetHandler(0x51, [facts, expected](const sim::SimRequest& request) {
        rapidjson::Document json;
        json.Parse(request.Text().c_str());
        if (!json.IsObject() || !json.HasMember("passwordHash") || !json["passwordHash"].IsString()
            || expected != json["passwordHash"].GetString())
            return sim::SimReply::Status(0x6982);
        std::lock_guard<std::mutex> guard(facts->mutex);
        facts->locked = false;
        return sim::SimReply::Ok();
    });
}

// Every wallet of the wallets device has this password; the check of a
// wallet's password and PIN (0x35) and the private-key display (0x33)
// refuse any other, as the device does.
constexpr char kWalletPassword[] = "scene wallet password";

void KeepWalletPassword(apptest::WalletDevice& plugged, const std::string& password)
{
    const std::string hashed = PasswordHash(password);
    const std::string plain =
        TSTools::EncodeBase58(reinterpret_cast<const unsigned char*>(password.data()), password.size(), B58_bitcoin);
    for (const uint8_t command : {uint8_t(0x35), uint8_t(0x33)}) {
        plugged.device->SetHandler(command, [hashed, plain](const sim::SimRequest& request) {
            rapidjson::Document json;
            json.Parse(request.Text().c_str());
            const auto member = [&json](const char* name) {
                return json.IsObject() && json.HasMember(name) && json[name].IsString()
                           ? std::string(json[name].GetString())
                           : std::string();
            };
            const bool fits =
                json.HasMember("passwordHash") ? member("passwordHash") == hashed : member("password") == plain;
            return fits ? sim::SimReply::Ok() : sim::SimReply::Status(0x6982);
        });
    }
}

// The wallets device's screen showing a wallet's addresses: each request's
// address is kept, in order, for displayedAddresses.
void KeepDisplayedAddresses(apptest::WalletDevice& plugged, const std::shared_ptr<QStringList>& displayed)
{
    plugged.device->SetHandler(0x32, [displayed](const sim::SimRequest& request) {
        static QMutex lock;
        QMutexLocker locked(&lock);
        rapidjson::Document json;
        json.Parse(request.Text().c_str());
        displayed->append(json.IsObject() && json.HasMember("address") && json["address"].IsString()
                              ? QString::fromUtf8(json["address"].GetString())
                              : QString());
        return sim::SimReply::Ok();
    });
}

// The wallets device makes and imports wallets as a device does, each at
// an address of its own: a new Bitcoin wallet at the first address below,
// an imported one at the second. The device refuses a second import of a
// key it holds already, as it refuses a second wallet of one key
// (EC_DF_NAME_ALREADY_EXISTS).
constexpr char kGeneratedAddress[] = "1JwSSubhmg6iPtRjtyqhUYYH7bZg3Lfy1T";
constexpr char kImportedAddress[] = "1GAehh7TsJAHuUAeKZcXf5CnwuGuGgyX2S";
constexpr uint16_t kKeyHeldAlready = 0x6A8A;

void KeepCreatedWallets(apptest::WalletDevice& plugged)
{
    const auto book = plugged.book;
    const auto create = [book](const std::string& address, const sim::SimRequest& request) {
        rapidjson::Document json;
        json.Parse(request.Text().c_str());
        const std::string type = apptest::WalletBook::Member(json, "type");
        std::vector<uint8_t> name;
        TSTools::DecodeBase58(apptest::WalletBook::Member(json, "userData"), &name, B58_bitcoin);
        std::lock_guard<std::mutex> lock(book->mutex);
        for (const apptest::StoredWallet& w : book->wallets) {
            if (w.type == type && w.address == address)
                return sim::SimReply::Status(kKeyHeldAlready);
        }
        book->wallets.push_back({type, address, 0, 1, 0, std::string(name.begin(), name.end()), ""});
        return sim::SimReply::Ok(R"({"wallet":")" + address + R"("})");
    };
    plugged.device->SetHandler(0x08, [create](const sim::SimRequest& r) { return create(kGeneratedAddress, r); });
    plugged.device->SetHandler(0x30, [create](const sim::SimRequest& r) { return create(kImportedAddress, r); });
}

// The node service's answer around `body`.
std::string Node(const std::string& body)
{
    return R"({"json":{"errorCode":null,"responseBody":)" + body + R"(,"metadata":{"providedBy":"scene"}}})";
}

std::string Route(const std::string& path, const std::string& reply, const std::string& bodyContains = {})
{
    std::string route = R"({"method":"*","path":")" + path + R"(",)";
    if (!bodyContains.empty())
        route += R"("bodyContains":")" + bodyContains + R"(",)";
    return route + R"("replies":[)" + reply + "]}";
}

// A price in thousandths of a US dollar.
std::string Price(const std::string& ticker, uint64_t usdMils)
{
    return R"({"from":")" + ticker + R"(","to":[{"toFiat":"USD","fiatMilUnits":)" + std::to_string(usdMils)
           + R"(}],"changes":{"milPercent1h":0},"extraInfo":{}})";
}

std::string Balance(const QString& address, const char* total)
{
    return R"({"address":")" + address.toStdString() + R"(","totalBalance":")" + total + R"("})";
}

// One transaction of a UTXO chain (Bitcoin, Cardano): `in` from `from`,
// outputs of (address, amount).
std::string UtxoElement(const std::string& id, const std::string& from, uint64_t in,
                        const std::vector<std::pair<std::string, uint64_t>>& outputs, int64_t time)
{
    std::string outs;
    for (const auto& [address, amount] : outputs)
        outs += (outs.empty() ? "" : ",") + std::string(R"({"address":")") + address + R"(","amount":")"
                + std::to_string(amount) + R"(","type":16})";
    return R"({"id":")" + id + R"(","time":")" + std::to_string(time) + R"(","size":225,"confirmations":6,)"
           + R"("inputs":[{"address":")" + from + R"(","amount":")" + std::to_string(in)
           + R"(","vOut":1,"type":16}],"outputs":[)" + outs + "]}";
}

// A token transfer goes to the token's contract, which it names, and
// carries the call (`input`).
std::string EvmElement(const std::string& id, const std::string& from, const std::string& to, const char* value,
                       int64_t time, const std::string& contract = {}, const std::string& input = {})
{
    std::string element = R"({"txHash":"0x)" + id + R"(","from":")" + from + R"(","to":")" + to
                          + R"(","gas":"60000","gasPrice":"1000000000","nonce":"7","confirmations":"12","time":")"
                          + std::to_string(time) + R"(","value":")" + value + R"(")";
    if (!contract.empty())
        element += R"(,"contractAddress":")" + contract + R"(","input":")" + input + R"(")";
    return element + "}";
}

std::string SolanaElement(const std::string& id, const std::string& from, const std::string& to, const char* value,
                          int64_t time)
{
    return R"({"txHash":")" + id + R"(","time":")" + std::to_string(time)
           + R"(","fee":"5000","txStatus":"inBlockchain","instructions":[{"instruction":"TRANSFER","parameters":[")"
           + from + R"(",")" + to + R"(",")" + value + R"("]}]})";
}

std::string List(const std::vector<std::string>& elements)
{
    std::string out;
    for (const std::string& element : elements)
        out += (out.empty() ? "" : ",") + element;
    return "[" + out + "]";
}

// What the services answer (tests/README.md lists it): the balances in the
// chains' smallest units, the histories of the Bitcoin, Ethereum (with the
// token), Cardano and Solana wallets, the prices in US dollars and two fee
// ranges. `adaAddress` is the
// Shelley address the library derives from the Cardano wallet's key.
std::string ServicesScript(const QString& adaAddress)
{
    const std::string node = "/api-live/blockChain/";
    const std::string btc = kBtcKeyHash.toStdString(), eth = kEthAddress.toStdString(),
                      ada = adaAddress.toStdString(), sol = kSolAddress.toStdString();
    // Counterparts: the genesis reward address, EIP-55's second example, a
    // Cardano address of CIP-19 and the Solana system program's id.
    const std::string otherBtc = "1A1zP1eP5QGefi2DMPTfTL5SLmv7DivfNa";
    const std::string otherEth = "0xfB6916095ca1df60bB79Ce92cE3Ea74c37c5d359";
    const std::string otherAda =
        "addr1qx2fxv2umyhttkxyxp8x0dlpdt3k6cwng5pxj3jhsydzer3n0d3vllmyqwsx5wktcd8cc3sq835lu7drv2xwl2wywfgse35a3x";
    const std::string otherSol = "11111111111111111111111111111111";
    const std::string zrx = "0xe41d2489571d322189246dafa5ebde1f4699f498";
    const int64_t t = 1767225600;  // 2026-01-01
    const std::vector<std::string> routes = {
        Route(node + "BTC/getBalances", Node("[" + Balance(kBtcKeyHash, "150000000") + "]")),
        // The token's requests name its contract; the chain's do not.
        Route(node + "ETH/getBalances", Node("[" + Balance(kEthAddress, "42000000000000000000") + "]"),
              "contractAddress"),
        Route(node + "ETH/getBalances", Node("[" + Balance(kEthAddress, "2500000000000000000") + "]")),
        Route(node + "ADA/getBalances", Node("[" + Balance(adaAddress, "12345678") + "]")),
        Route(node + "XRP/getBalances", Node("[" + Balance(kXrpAddress, "250000000") + "]")),
        Route(node + "SOL/getBalances", Node("[" + Balance(kSolAddress, "3500000000") + "]")),

        Route(node + "BTC/getTransactions",
              Node(List({UtxoElement(std::string(64, 'a'), otherBtc, 200000000, {{btc, 150000000}, {otherBtc, 49990000}},
                                     t),
                         UtxoElement(std::string(64, 'b'), btc, 150000000, {{otherBtc, 10000000}, {btc, 139990000}},
                                     t + 86400),
                         UtxoElement(std::string(64, 'c'), otherBtc, 30000000, {{btc, 10010000}, {otherBtc, 19980000}},
                                     t + 2 * 86400)}))),
        // The Bitcoin wallet's two unspent outputs, the change of its
        // second transaction and the receipt of its third (150000000 sat).
        Route(node + "BTC/getUnspent",
              Node(List({R"({"address":")" + btc + R"(","txHash":")" + std::string(64, 'b')
                             + R"(","amount":"139990000","vOut":1,"type":16})",
                         R"({"address":")" + btc + R"(","txHash":")" + std::string(64, 'c')
                             + R"(","amount":"10010000","vOut":0,"type":16})"}))),
        Route(node + "ETH/getTransactions",
              // transfer(own address, 42 tokens of 18 decimals) on the 0X contract.
              Node(List({EvmElement(std::string(64, '4'), otherEth, zrx, "0", t + 5400, zrx,
                                    "0xa9059cbb000000000000000000000000" + QString(kEthAddress).toLower().toStdString()
                                        + "00000000000000000000000000000000000000000000000246ddf97976680000")})),
              "contractAddress"),
        Route(node + "ETH/getTransactions",
              Node(List({EvmElement(std::string(64, '1'), otherEth, eth, "3000000000000000000", t + 3600),
                         EvmElement(std::string(64, '2'), eth, otherEth, "500000000000000000", t + 90000)}))),
        Route(node + "ADA/getTransactions",
              Node(List({UtxoElement(std::string(64, 'd'), otherAda, 20000000, {{ada, 12345678}, {otherAda, 7480000}},
                                     t + 7200),
                         UtxoElement(std::string(64, 'e'), otherAda, 5000000, {{ada, 1000000}, {otherAda, 3800000}},
                                     t + 93600)}))),
        Route(node + "SOL/getTransactions",
              Node(List({SolanaElement(std::string(43, '2') + "A", otherSol, sol, "4000000000", t + 10800),
                         SolanaElement(std::string(43, '3') + "B", sol, otherSol, "500000000", t + 97200)}))),
        // Prices; the token's request names it by its chain and contract, and
        // a reply may hold only the tickers asked for.
        Route("/api-live/rates/SupportedCrypto", R"({"json":{"currencies":["btc","eth","zrx","ada","xrp","sol"]}})"),
        Route("/api-live/rates/SupportedFiat", R"({"json":{"currencies":["usd","eur"]}})"),
        Route("/api-live/rates/CryptoFiatValueBatch",
              "{\"json\":[" + Price("ETH~ERC20~E41D2489571D322189246DAFA5EBDE1F4699F498", 500) + "]}", "ERC20"),
        Route("/api-live/rates/CryptoFiatValueBatch",
              "{\"json\":[" + Price("BTC", 60000000) + "," + Price("ETH", 3000000) + "," + Price("ADA", 400) + ","
                  + Price("XRP", 2000) + "," + Price("SOL", 150000) + "]}"),
        // Fee ranges of the two chains that have them.
        Route("/api-live/rates/feeRecommendation",
              Node(R"([{"tag":"BTC","fees":{"min":"2","avg":"5","max":"20"}},)"
                   R"({"tag":"ETH","fees":{"min":"1000000000","avg":"2000000000","max":"5000000000"}}])")),
    };
    std::string joined;
    for (const std::string& route : routes)
        joined += (joined.empty() ? "" : ",") + route;
    return R"({"routes":[)" + joined + R"(],"default":{"status":404,"body":"no route"}})";
}

}  // namespace

// The back end of one scene and the world around it, in the order they
// must start and end.
class Fixture {
public:
    ~Fixture() { stop(); }

    // Empty when all is in place; otherwise what is missing.
    QString start(QQmlEngine* engine, TSInfo::DebugLevelE level = TSInfo::DL_None)
    {
        if (!LibraryEnvironment::start())
            return QStringLiteral("the library or the local services did not start");
        // The program's composition root, handed the runner's engine. The
        // runner's application is a QGuiApplication: nothing takes the
        // program's input filter.
        root_ = std::make_unique<TarvoLibData>(nullptr, engine, level);
        if (root_->initResult != 0)
            return QStringLiteral("tl_Init answered %1").arg(root_->initResult);
        TSDevices* devices = root_->devices();
        auto* settings = qobject_cast<TSSettings*>(root_->backEnd().value(1));
        auto* currencies = qobject_cast<TSCurrencies*>(root_->backEnd().value(3));
        if (settings == nullptr || currencies == nullptr)
            return QStringLiteral("the root built no settings or currencies");

        // The chains a user of these wallets has switched on.
        for (const auto type : {kBtc, kEth, kToken, kAda, kXrp, kSol}) {
            const QString name = expandedNameFromTypeWithAddress({type, currencies->customAddress(type), QString()});
            settings->writeSetting(QStringLiteral("programSettings.availableCurrencies.") + name, true);
        }

        wallets_ = PlugSceneDevice("TS-scene-wallets", "Scene wallets", false);
        locked_ = PlugSceneDevice("TS-scene-locked", "Scene locked", true);
        if (wallets_.id == 0 || locked_.id == 0 || !locked_.device)
            return QStringLiteral("a simulated device was not announced");
        KeepGlobalPassword(locked_, kLockedPassword);
        KeepWalletPassword(wallets_, kWalletPassword);
        KeepDisplayedAddresses(wallets_, displayed_);
        KeepCreatedWallets(wallets_);
        const bool known = QTest::qWaitFor(
            [&] {
                return devices->knownWalletTypes(wallets_.id).size() == kSceneWalletTypeCount
                       && devices->findById(locked_.id) >= 0;
            },
            kWaitMs);
        if (!known)
            return QStringLiteral("the device model did not read the devices");

        // The view-only copy of the wallets device, made from what the
        // device lists, as the settings import makes one.
        TSLib* lib = root_->lib();
        const TSLib::libWalletDetailsWithErrS listed = lib->WalletsOfTypes(wallets_.id, {TSInfo::WT_any_walletType});
        if (listed.err != TSInfo::EC_NO_ERROR)
            return QStringLiteral("the wallets device listed nothing");
        TSDevices::devFullDetailsS details;
        details.name = QByteArrayLiteral("Scene copy");
        details.deviceId = QByteArray::fromStdString(std::string(wallets_.facts->uniqueId.begin(),
                                                                 wallets_.facts->uniqueId.end()));
        for (const TSLib::libWalletDetailsS& wallet : listed.wallets)
            details.wallets.append({wallet.type, wallet.address, wallet.userData,
                                    lib->extraFieldsToJson(wallet.extraFields).toUtf8(), wallet.status});
        QFuture<TSInfo::ErrorCodeE> copy =
            devices->createViewOnly(QStringLiteral("scene-copy"), QStringLiteral("view only password"), details);
        if (!QTest::qWaitFor([&] { return copy.isFinished(); }, kWaitMs) || copy.result() != TSInfo::EC_NO_ERROR)
            return QStringLiteral("the view-only copy was not made");
        const bool copied = QTest::qWaitFor(
            [&] {
                for (int row = 0; row < devices->rowCount(); ++row) {
                    const QModelIndex index = devices->index(row, 0);
                    if (devices->data(index, TSDevices::ViewOnlyRole).toBool())
                        viewOnly_ = devices->data(index, TSDevices::IdRole).toInt();
                }
                return viewOnly_ != 0;
            },
            kWaitMs);
        if (!copied)
            return QStringLiteral("the device model did not see the view-only copy");

        const QString ada = lib->AddressToType(wallets_.id, kAda, kAdaKey, TSInfo::AT_CardanoShelley, QString());
        servicesScript_ = ServicesScript(ada);
        if (!LibraryEnvironment::script(servicesScript_))
            return QStringLiteral("the local services took no script");
        return {};
    }

    // --- The update and support popups' scenes ---

    // The scene's routes answer first; the fixture's stay behind them.
    bool addRoutes(const std::string& routes)
    {
        const std::string head = R"({"routes":[)";
        if (servicesScript_.compare(0, head.size(), head) != 0 || routes.size() < 2 || routes.front() != '['
            || routes.back() != ']')
            return false;
        const std::string inner = routes.substr(1, routes.size() - 2);
        if (inner.find_first_not_of(" \t\r\n") == std::string::npos)
            return LibraryEnvironment::script(servicesScript_);
        return LibraryEnvironment::script(head + inner + "," + servicesScript_.substr(head.size()));
    }

    bool takeInstallers()
    {
        if (!root_ || root_->application() == nullptr || LibraryEnvironment::server() == nullptr)
            return false;
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        if (!tls.addCaCertificates(QString::fromStdString(LibraryEnvironment::server()->CaFile())))
            return false;
        QSslConfiguration::setDefaultConfiguration(tls);
        root_->application()->setInstallerOpener([this](const QUrl& file) {
            QFile opened(file.toLocalFile());
            const QByteArray bytes = opened.open(QIODevice::ReadOnly) ? opened.readAll() : QByteArray();
            installers_.append(QVariantMap{{QStringLiteral("file"), file.toString()},
                                           {QStringLiteral("bytes"), QString::fromLatin1(bytes.toBase64())}});
            return true;
        });
        return true;
    }

    QVariantList openedInstallers() const { return installers_; }
    QString debugLog() const { return root_ ? QString::fromUtf8(root_->currentLog()) : QString(); }

    int walletsDevice() const { return wallets_.id; }
    int lockedDevice() const { return locked_.id; }
    int viewOnlyDevice() const { return viewOnly_; }

    int pinRequests(int id) const
    {
        for (const apptest::WalletDevice* plugged : {&wallets_, &locked_}) {
            if (plugged->id != 0 && plugged->id == id && plugged->device)
                return static_cast<int>(plugged->device->RequestsFor(0x51).size());
        }
        return -1;
    }

    // The wallets, as "<type> <wallet>", of the wallets device's requests of
    // one command, in order; empty for any other id.
    QStringList walletsAsked(int id, uint8_t command) const
    {
        QStringList wallets;
        if (wallets_.id == 0 || wallets_.id != id || !wallets_.device)
            return wallets;
        for (const sim::SimRequest& request : wallets_.device->RequestsFor(command)) {
            rapidjson::Document json;
            json.Parse(request.Text().c_str());
            if (json.IsObject() && json.HasMember("wallet") && json["wallet"].IsString() && json.HasMember("type")
                && json["type"].IsString())
                wallets.append(QString::fromStdString(std::string(json["type"].GetString()) + ' '
                                                      + json["wallet"].GetString()));
        }
        return wallets;
    }

    QStringList walletChecks(int id) const { return walletsAsked(id, 0x35); }

    QStringList displayedAddresses(int id) const
    {
        return id != 0 && id == wallets_.id ? *displayed_ : QStringList();
    }

    QStringList walletReveals(int id) const { return walletsAsked(id, 0x33); }

    bool unplug(int id)
    {
        for (apptest::WalletDevice* plugged : {&wallets_, &locked_}) {
            if (plugged->id != 0 && plugged->id == id && plugged->device) {
                plugged->device->Unplug();
                return true;
            }
        }
        return false;
    }

private:
    // No device current and every worker ended before the back end goes; the
    // devices go before the gateway, which stops the library; then the
    // services and the data folder.
    void stop()
    {
        if (root_ && root_->lib() != nullptr) {
            root_->lib()->setCurrentDevice(255);
            apptest::NoWorkerLeft(*root_->lib());
        }
        if (qEnvironmentVariableIsSet("TS_SCENE_REQUESTS")) {
            for (const wstest::LoggedRequest& request : LibraryEnvironment::requests())
                std::fprintf(stderr, "scene request: %s %s %s -> %d\n", request.method.c_str(), request.path.c_str(),
                             request.body.c_str(), request.status);
        }
        for (const auto& device : sim::SimDevices::All())
            device->Unplug();
        root_.reset();
        LibraryEnvironment::stop();
    }

    std::unique_ptr<TarvoLibData> root_;
    std::string servicesScript_;
    QVariantList installers_;
    apptest::WalletDevice wallets_;
    apptest::WalletDevice locked_;
    int viewOnly_ = 0;
    std::shared_ptr<QStringList> displayed_ = std::make_shared<QStringList>();
};

namespace {

// Swaps each scene file a folder run meets for the stand-in, telling the
// stand-in which file it stands for. The type loader may ask from its own
// thread.
class SceneInterceptor : public QQmlAbstractUrlInterceptor {
public:
    explicit SceneInterceptor(RealScene* scene) : scene_(scene) {}

    QUrl intercept(const QUrl& url, DataType type) override
    {
        const QString name = url.fileName();
        if (type != QmlFile || !name.startsWith(QLatin1String("tst_")) || !EndsAsScene(name))
            return url;
        scene_->setScene(url);
        return QUrl::fromLocalFile(QStringLiteral(QUICK_TEST_SOURCE_DIR "/harness/RealSceneAlone.qml"));
    }

private:
    RealScene* scene_;
};

QMutex sceneLock;

}  // namespace

namespace {

// The scene file run alone.
QString SceneFile()
{
    const QStringList args = QCoreApplication::arguments();
    const qsizetype at = args.indexOf(QStringLiteral("-input"));
    return at < 0 || at + 1 >= args.size() ? QString() : args.at(at + 1);
}

// A scene that needs the debug log names the level its run logs at in its
// text, as "TS_SCENE_DEBUG_LEVEL=<digit>"; the others run without a log, as
// the program does by default.
TSInfo::DebugLevelE SceneDebugLevel()
{
    QFile file(SceneFile());
    if (!file.open(QIODevice::ReadOnly))
        return TSInfo::DL_None;
    const QRegularExpressionMatch named =
        QRegularExpression(QStringLiteral("TS_SCENE_DEBUG_LEVEL=([0-5])")).match(QString::fromUtf8(file.readAll()));
    return named.hasMatch() ? static_cast<TSInfo::DebugLevelE>(named.captured(1).toInt()) : TSInfo::DL_None;
}

}  // namespace

bool RunsAlone()
{
    static const bool alone = [] {
        const QStringList args = QCoreApplication::arguments();
        const qsizetype at = args.indexOf(QStringLiteral("-input"));
        if (at < 0 || at + 1 >= args.size())
            return false;
        const QFileInfo file(args.at(at + 1));
        return file.isFile() && EndsAsScene(file.fileName());
    }();
    return alone;
}

void Install(QQmlEngine* engine)
{
    auto* scene = new RealScene(engine);
    engine->rootContext()->setContextProperty(QStringLiteral("realScene"), scene);
    if (!RunsAlone()) {
        auto* interceptor = new SceneInterceptor(scene);
        engine->addUrlInterceptor(interceptor);
        // The engine keeps asking it until it is gone.
        QObject::connect(engine, &QObject::destroyed, [interceptor] { delete interceptor; });
        return;
    }
    auto fixture = std::make_unique<Fixture>();
    const QString problem = fixture->start(engine, SceneDebugLevel());
    scene->setFixture(std::move(fixture));
    scene->setProblem(problem);
    if (!problem.isEmpty())
        qCritical("The scene's fixture is incomplete: %s", qPrintable(problem));
}

RealScene::RealScene(QObject* parent) : QObject(parent) {}

// The back end goes with the engine, after the engine's own end.
RealScene::~RealScene() = default;

int RealScene::walletsDevice() const { return fixture_ ? fixture_->walletsDevice() : 0; }
int RealScene::lockedDevice() const { return fixture_ ? fixture_->lockedDevice() : 0; }
int RealScene::viewOnlyDevice() const { return fixture_ ? fixture_->viewOnlyDevice() : 0; }
int RealScene::pinRequests(int id) const { return fixture_ ? fixture_->pinRequests(id) : -1; }
QStringList RealScene::displayedAddresses(int id) const
{
    return fixture_ ? fixture_->displayedAddresses(id) : QStringList();
}
bool RealScene::unplug(int id) { return fixture_ && fixture_->unplug(id); }
QStringList RealScene::walletChecks(int id) const { return fixture_ ? fixture_->walletChecks(id) : QStringList(); }
QStringList RealScene::walletReveals(int id) const { return fixture_ ? fixture_->walletReveals(id) : QStringList(); }

QString RealScene::serviceUrl(const QString& path) const
{
    wstest::TestServer* server = LibraryEnvironment::server();
    return server ? QString::fromStdString(server->Url(path.toStdString())) : QString();
}

bool RealScene::addRoutes(const QString& routesJson)
{
    return fixture_ && fixture_->addRoutes(routesJson.toStdString());
}

QVariantList RealScene::serviceRequests() const
{
    QVariantList out;
    for (const wstest::LoggedRequest& request : LibraryEnvironment::requests(0, 0))
        out.append(QVariantMap{{QStringLiteral("method"), QString::fromStdString(request.method)},
                               {QStringLiteral("path"), QString::fromStdString(request.path)},
                               {QStringLiteral("body"), QString::fromStdString(request.body)},
                               {QStringLiteral("status"), request.status}});
    return out;
}

QVariantMap RealScene::installerFixture() const
{
    QFile file(QStringLiteral(QUICK_TEST_SOURCE_DIR "/../../app/shell/tests/data/updates/installer_fixture.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object().toVariantMap();
}

bool RealScene::takeInstallers() { return fixture_ && fixture_->takeInstallers(); }

QVariantList RealScene::openedInstallers() const { return fixture_ ? fixture_->openedInstallers() : QVariantList(); }

QString RealScene::debugLog() const { return fixture_ ? fixture_->debugLog() : QString(); }

QVariant RealScene::gunzipBase64(const QString& text) const
{
    const QByteArray packed = QByteArray::fromBase64(text.toLatin1());
    z_stream stream{};
    // 16 + 15: a gzip header (RFC 1952) around a deflate stream of any window.
    if (packed.isEmpty() || inflateInit2(&stream, 16 + 15) != Z_OK)
        return QVariant();
    QByteArray out;
    char chunk[16384];
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.constData()));
    stream.avail_in = static_cast<uInt>(packed.size());
    int result = Z_OK;
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        result = inflate(&stream, Z_NO_FLUSH);
        out.append(chunk, static_cast<qsizetype>(sizeof chunk - stream.avail_out));
    }
    const bool whole = result == Z_STREAM_END && stream.avail_in == 0;
    inflateEnd(&stream);
    return whole ? QVariant(QString::fromUtf8(out)) : QVariant();
}

QString RealScene::sceneName() const
{
    QMutexLocker lock(&sceneLock);
    return QFileInfo(scene_.fileName()).completeBaseName();
}

void RealScene::setScene(const QUrl& file)
{
    {
        QMutexLocker lock(&sceneLock);
        scene_ = file;
    }
    QMetaObject::invokeMethod(this, [this] { emit sceneChanged(); }, Qt::QueuedConnection);
}

void RealScene::setFixture(std::unique_ptr<Fixture> fixture) { fixture_ = std::move(fixture); }

void RealScene::setProblem(const QString& problem) { problem_ = problem; }

int RealScene::runAlone()
{
    QUrl file;
    {
        QMutexLocker lock(&sceneLock);
        file = scene_;
    }
    if (!file.isLocalFile())
        return -1;
    // The child's lines follow this run's.
    std::fflush(stdout);
    std::fflush(stderr);
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QGuiApplication::platformName());
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("-input"), file.toLocalFile()});
    if (!child.waitForStarted(kWaitMs))
        return -1;
    if (!child.waitForFinished(kSceneRunMs)) {
        child.kill();
        child.waitForFinished();
        return -1;
    }
    return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
}

}  // namespace realscene
