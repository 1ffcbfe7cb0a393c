#include "gui/tests/harness/RealBackEnd.h"

#include <QCoreApplication>
#include <QMap>
#include <QtEndian>
#include <QPrinter>
#include <QPainter>
#include <QImage>
#include <QCryptographicHash>
#include <QDir>
#include <QJsonArray>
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

#include <algorithm>
#include <cstdio>
#include <cstring>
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
#include "app/walletconnect/TSWalletConnect.h"
#include "app/walletconnect/tests/WalletConnectSite.h"
#include "devicelib/api/tests/BitcoinWalletFixtures.h"
#include "devicelib/api/tests/CborWalk.h"
#include "devicelib/api/tests/SimSigningDevice.h"
#include "devicelib/currency/tests/EvmSigningFixtures.h"
#include "devicelib/device/simulator/SimDevice.h"
#include "shared/ed25519/Ed25519Point.h"
#include "shared/ed25519/Ed25519Scalar.h"
#include "shared/hash/Hashes.h"
#include "shared/tools/TSTools.h"
#include "shared/tools/tests/TestKeys.h"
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
// A scene whose text names TS_SCENE_KNOWS_POLYGON gets devices that know
// Polygon too, switched off and without a wallet: the network a wallet is
// copied to.
const char* const kSceneWalletTypesWithPolygon =
    R"(["BitCoin1","Ethereum","Cardano1","Ripple01","Solana_1","Polygon1"])";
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

apptest::WalletDevice PlugSceneDevice(const std::string& uniqueId, const std::string& name, bool locked,
                                      const char* walletTypes = kSceneWalletTypes)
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
            d.SetReply(0x05, sim::SimReply::Ok(std::string(R"({"walletTypes":)") + walletTypes + "}"));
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

// --- Signing on the fixture devices ---
//
// A device signs what it is handed once the wallet's password fits: the
// request (0x10) names the wallet type and carries the password, the data
// follows as attachment 0 of the continuation (0x41), whose reply carries
// the signed transaction. The user may reject it on the device (0x9E01), or
// keep the device waiting with the transaction on its screen until released.
struct SigningDesk {
    std::mutex mutex;
    std::string typeToSign;  // the wallet type of the request whose data comes next
    bool refused = false;
    bool held = false;
};

// Whether a request's password is the wallet password, in the form the
// firmware takes it (its hash, or its Base58 text).
bool WalletPasswordFits(const sim::SimRequest& request, const std::string& password)
{
    rapidjson::Document json;
    json.Parse(request.Text().c_str());
    const auto member = [&json](const char* name) {
        return json.IsObject() && json.HasMember(name) && json[name].IsString() ? std::string(json[name].GetString())
                                                                                : std::string();
    };
    if (json.IsObject() && json.HasMember("passwordHash"))
        return member("passwordHash") == PasswordHash(password);
    return member("password")
           == TSTools::EncodeBase58(reinterpret_cast<const unsigned char*>(password.data()), password.size(),
                                    B58_bitcoin);
}

// A Bitcoin signature in the place of each input's script: the signature
// and the public key behind it (the wallets keep key-hash coins).
btcwallet::Bytes SignBitcoin(const btcwallet::Bytes& unsignedData)
{
    btcwallet::Tx tx = btcwallet::ReadBody(unsignedData);
    for (btcwallet::TxInput& in : tx.inputs) {
        in.script.clear();
        btcwallet::PutScript(&in.script, btcwallet::DummySignature());
        btcwallet::PutScript(&in.script, btcwallet::kPublicKey);
    }
    return tx.inputs.empty() ? btcwallet::Bytes() : btcwallet::Serialize(tx, false);
}

// An EVM transaction as the device signs it, with its own key over the
// Keccak-256 of the unsigned list: the list's fields with v, r and s in
// place of EIP-155's chain id, 0, 0 (a typed transaction's y parity, r and
// s behind its fields), then the trailer records as they came, in a buffer
// of the size it was handed (the builder leaves 72 bytes of room in it for
// the signature).
btcwallet::Bytes SignEvm(const btcwallet::Bytes& unsignedData)
{
    using namespace evmsigning;
    constexpr size_t kSignatureRoom = 72;
    const auto number = [](const Bytes& item) {
        if (item.size() == 1 && item[0] < 0x80)
            return uint64_t(item[0]);
        uint64_t value = 0;
        for (size_t i = 1; i < item.size(); ++i)
            value = value << 8 | item[i];
        return value;
    };
    const bool typed = !unsignedData.empty() && unsignedData[0] == 0x02;
    size_t listEnd = 0;
    const std::vector<Bytes> items = RlpItems(unsignedData, typed ? 1 : 0, &listEnd);
    if (items.empty() || unsignedData.size() < listEnd + kSignatureRoom)
        return {};
    uint8_t digest[32];
    TSHash::Keccak256(unsignedData.data(), listEnd, digest);
    Bytes compact(64);
    int recid = 0;
    if (SignDigestWith(DeviceKey().data(), digest, compact.data(), &recid) != 1)
        return {};
    const Bytes r(compact.begin(), compact.begin() + 32);
    const Bytes s(compact.begin() + 32, compact.end());
    Bytes payload;
    if (typed) {
        for (const Bytes& item : items)
            payload = Cat({payload, item});
        payload = Cat({payload, RlpNumber(static_cast<uint64_t>(recid)), RlpString(r), RlpString(s)});
    } else {
        if (items.size() < 6)
            return {};
        const uint64_t chainId = items.size() >= 9 ? number(items[6]) : 0;
        const uint64_t v = items.size() >= 9 ? chainId * 2 + 35 + static_cast<uint64_t>(recid) : 27u + recid;
        for (size_t i = 0; i < 6; ++i)
            payload = Cat({payload, items[i]});
        payload = Cat({payload, RlpNumber(v), RlpString(r), RlpString(s)});
    }
    Bytes out = Cat({typed ? Bytes{0x02} : Bytes{}, RlpHeader(0xC0, payload.size()), payload});
    out.insert(out.end(), unsignedData.begin() + static_cast<std::ptrdiff_t>(listEnd),
               unsignedData.end() - kSignatureRoom);
    if (out.size() > unsignedData.size())
        return {};
    out.resize(unsignedData.size(), 0);
    return out;
}

// --- Cardano signing on the fixture devices ---
//
// The device signs the BLAKE2b-256 of the transaction body with Ed25519
// (RFC 8032, 5.1.6): a vkey witness of its payment key, and of its stake key
// as well when the body carries certificates or a withdrawal, which the
// stake key must authorise. The keys are the fixture device's own, from
// fixed seeds: the scene wallet's key material is bytes 0 to 95, whose
// private keys nobody holds. The reply is [body, witnesses, true, null] in
// the buffer the library handed over. Byron inputs are refused.
struct CardanoSigningKey {
    uint8_t expanded[64];  // the clamped scalar, then the nonce prefix
    uint8_t publicKey[32];
};

CardanoSigningKey CardanoKeyFromSeed(const char* seedText)
{
    uint8_t seed[32];
    TSHash::Sha256(reinterpret_cast<const uint8_t*>(seedText), std::strlen(seedText), seed);
    CardanoSigningKey key{};
    TSHash::Sha512(seed, sizeof seed, key.expanded);
    key.expanded[0] &= 248;
    key.expanded[31] &= 127;
    key.expanded[31] |= 64;
    ge_p3 a;
    ge_scalarmult_base(&a, key.expanded);
    ge_p3_tobytes(key.publicKey, &a);
    return key;
}

const CardanoSigningKey& CardanoPaymentKey()
{
    static const CardanoSigningKey key = CardanoKeyFromSeed("Tessaro scene device Cardano payment key");
    return key;
}

const CardanoSigningKey& CardanoStakeKey()
{
    static const CardanoSigningKey key = CardanoKeyFromSeed("Tessaro scene device Cardano stake key");
    return key;
}

btcwallet::Bytes Ed25519Signature(const CardanoSigningKey& key, const uint8_t* message, size_t length)
{
    uint8_t r[64];
    TSHash::Sha512Context nonce;
    nonce.update(key.expanded + 32, 32);
    nonce.update(message, length);
    nonce.finish(r);
    sc_reduce(r);
    ge_p3 rPoint;
    ge_scalarmult_base(&rPoint, r);
    btcwallet::Bytes signature(64);
    ge_p3_tobytes(signature.data(), &rPoint);
    uint8_t k[64];
    TSHash::Sha512Context challenge;
    challenge.update(signature.data(), 32);
    challenge.update(key.publicKey, 32);
    challenge.update(message, length);
    challenge.finish(k);
    sc_reduce(k);
    sc_muladd(signature.data() + 32, k, key.expanded, r);
    return signature;
}

void PutCborHead(btcwallet::Bytes* out, uint8_t major, uint64_t value)
{
    const uint8_t type = static_cast<uint8_t>(major << 5);
    if (value < 24) {
        out->push_back(static_cast<uint8_t>(type | value));
        return;
    }
    const int size = value <= 0xff ? 1 : value <= 0xffff ? 2 : value <= 0xffffffffULL ? 4 : 8;
    out->push_back(static_cast<uint8_t>(type | (size == 1 ? 24 : size == 2 ? 25 : size == 4 ? 26 : 27)));
    for (int i = size - 1; i >= 0; --i)
        out->push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void PutCborBytes(btcwallet::Bytes* out, const uint8_t* data, size_t length)
{
    PutCborHead(out, 2, length);
    out->insert(out->end(), data, data + length);
}

btcwallet::Bytes SignCardano(const btcwallet::Bytes& unsignedData)
{
    constexpr uint8_t kInputTypesMarker[] = {0x01, 0x00, 0xED, 0xFE};
    constexpr uint8_t kByronInput = 15;
    cborwalk::Cbor cbor{unsignedData};
    uint8_t major = 0;
    uint64_t entries = 0;
    if (!cbor.Head(&major, &entries) || major != 5)
        return {};
    uint64_t inputs = 0;
    bool stakeWitness = false;
    for (uint64_t i = 0; i < entries; ++i) {
        uint64_t key = 0;
        if (!cbor.Head(&major, &key) || major != 0)
            return {};
        if (key == 0) {
            const size_t at = cbor.at;
            if (!cbor.Head(&major, &inputs) || major != 4)
                return {};
            cbor.at = at;
        }
        if (key == 4 || key == 5)
            stakeWitness = true;
        if (!cbor.Skip())
            return {};
    }
    const size_t bodyEnd = cbor.at;
    if (inputs == 0 || unsignedData.size() < bodyEnd + sizeof kInputTypesMarker + inputs
        || !std::equal(std::begin(kInputTypesMarker), std::end(kInputTypesMarker), unsignedData.begin() + bodyEnd))
        return {};
    for (uint64_t i = 0; i < inputs; ++i) {
        if (unsignedData[bodyEnd + sizeof kInputTypesMarker + i] == kByronInput)
            return {};
    }
    // Qt's BLAKE2b, not the library's: the device hashes with its own code.
    const QByteArray hash = QCryptographicHash::hash(
        QByteArrayView(reinterpret_cast<const char*>(unsignedData.data()), static_cast<qsizetype>(bodyEnd)),
        QCryptographicHash::Blake2b_256);
    if (hash.size() != 32)
        return {};
    const auto* digest = reinterpret_cast<const uint8_t*>(hash.constData());
    constexpr size_t kDigestLength = 32;
    btcwallet::Bytes out{0x84};
    out.insert(out.end(), unsignedData.begin(), unsignedData.begin() + static_cast<std::ptrdiff_t>(bodyEnd));
    PutCborHead(&out, 5, 1);
    PutCborHead(&out, 0, 0);
    PutCborHead(&out, 4, stakeWitness ? 2 : 1);
    for (const CardanoSigningKey* key : {&CardanoPaymentKey(), &CardanoStakeKey()}) {
        if (key == &CardanoStakeKey() && !stakeWitness)
            break;
        const btcwallet::Bytes signature = Ed25519Signature(*key, digest, kDigestLength);
        PutCborHead(&out, 4, 2);
        PutCborBytes(&out, key->publicKey, sizeof key->publicKey);
        PutCborBytes(&out, signature.data(), signature.size());
    }
    out.push_back(0xF5);  // valid
    out.push_back(0xF6);  // no auxiliary data
    if (out.size() < unsignedData.size())
        out.resize(unsignedData.size(), 0);
    return out;
}

void KeepSigning(apptest::WalletDevice& plugged, const std::string& password, const std::shared_ptr<SigningDesk>& desk)
{
    plugged.device->SetHandler(signtest::kInsSignTransaction, [desk, password](const sim::SimRequest& request) {
        if (!WalletPasswordFits(request, password))
            return sim::SimReply::Status(0x6982);
        rapidjson::Document json;
        json.Parse(request.Text().c_str());
        std::lock_guard<std::mutex> guard(desk->mutex);
        if (desk->refused)
            return sim::SimReply::Status(TSInfo::EC_USER_CANCELLED_AUTH);
        desk->typeToSign = json.IsObject() && json.HasMember("type") && json["type"].IsString()
                               ? json["type"].GetString()
                               : "";
        return sim::SimReply::Ok();
    });
    plugged.device->SetHandler(signtest::kInsAttachments, [desk](const sim::SimRequest& request) {
        std::string type;
        bool held = false;
        {
            std::lock_guard<std::mutex> guard(desk->mutex);
            type.swap(desk->typeToSign);
            held = desk->held;
        }
        // An upload of another command: taken, as the device takes it.
        if (type.empty())
            return sim::SimReply::Ok();
        const btcwallet::Bytes data = signtest::FirstAttachment(request.data);
        const btcwallet::Bytes result = type == "BitCoin1"   ? SignBitcoin(data)
                                        : type == "Cardano1" ? SignCardano(data)
                                                             : SignEvm(data);
        if (result.empty())
            return sim::SimReply::Status(0x6A80);
        std::string block;
        signtest::PutU32(&block, 1);
        signtest::PutU32(&block, 0);
        signtest::PutU32(&block, static_cast<uint32_t>(result.size()));
        block.append(result.begin(), result.end());
        return held ? sim::SimReply::Held(sim::SimReply::Ok(block)) : sim::SimReply::Ok(block);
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

// The wallets device copies a wallet to another network of its family
// (0x31) as a device does: the same key, so the same address, under the
// new type, with the source's name; once the wallet's password fits. It
// refuses a source it does not hold (0x6A88) and a copy it holds already.
void KeepWalletCopies(apptest::WalletDevice& plugged, const std::string& password)
{
    const auto book = plugged.book;
    plugged.device->SetHandler(0x31, [book, password](const sim::SimRequest& request) {
        if (!WalletPasswordFits(request, password))
            return sim::SimReply::Status(0x6982);
        rapidjson::Document json;
        json.Parse(request.Text().c_str());
        const std::string type = apptest::WalletBook::Member(json, "type");
        const std::string newType = apptest::WalletBook::Member(json, "newType");
        const std::string address = apptest::WalletBook::Member(json, "wallet");
        std::lock_guard<std::mutex> lock(book->mutex);
        const apptest::StoredWallet* source = nullptr;
        for (const apptest::StoredWallet& w : book->wallets) {
            if (w.type == newType && w.address == address)
                return sim::SimReply::Status(kKeyHeldAlready);
            if (w.type == type && w.address == address)
                source = &w;
        }
        if (newType.empty() || source == nullptr)
            return sim::SimReply::Status(0x6A88);
        apptest::StoredWallet copy = *source;
        copy.type = newType;
        book->wallets.push_back(copy);
        return sim::SimReply::Ok(R"({"wallet":")" + address + R"("})");
    });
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

// The key hash of a key-hash address (Base58Check: version, 20 bytes, check).
btcwallet::Bytes KeyHashOf(const std::string& address)
{
    std::vector<uint8_t> decoded;
    if (!TSTools::DecodeBase58(address, &decoded, B58_bitcoin) || decoded.size() != 25)
        return {};
    return btcwallet::Bytes(decoded.begin() + 1, decoded.begin() + 21);
}

// The Bitcoin wallet's three transactions as serialised transactions, so
// that each id is the double SHA-256 of what the node service hands out
// for it: a receipt, a payment from it with the change back (output 1),
// and a second receipt (output 0). The two unspent outputs are that change
// and that receipt.
struct BitcoinHistory {
    btcwallet::Tx received, spent, receivedAgain;
};

BitcoinHistory SceneBitcoinHistory(const std::string& own, const std::string& other)
{
    const btcwallet::Bytes ownScript = btcwallet::P2pkh(KeyHashOf(own));
    const btcwallet::Bytes otherScript = btcwallet::P2pkh(KeyHashOf(other));
    btcwallet::Bytes signedScript;
    btcwallet::PutScript(&signedScript, btcwallet::DummySignature());
    btcwallet::PutScript(&signedScript, btcwallet::kPublicKey);
    BitcoinHistory history;
    history.received.inputs.push_back({btcwallet::Bytes(32, 0xA0), 1, signedScript, 0xFFFFFFFF, {}});
    history.received.outputs = {{150000000, ownScript}, {49990000, otherScript}};
    history.spent.inputs.push_back(
        {TSHash::Sha256(TSHash::Sha256(btcwallet::Serialize(history.received, false))), 0, signedScript, 0xFFFFFFFF,
         {}});
    history.spent.outputs = {{10000000, otherScript}, {139990000, ownScript}};
    history.receivedAgain.inputs.push_back({btcwallet::Bytes(32, 0xC0), 0, signedScript, 0xFFFFFFFF, {}});
    history.receivedAgain.outputs = {{10010000, ownScript}, {19980000, otherScript}};
    return history;
}

std::string TxId(const btcwallet::Tx& tx) { return btcwallet::Lower(btcwallet::DisplayId(tx)); }

std::string RawElement(const btcwallet::Tx& tx)
{
    return R"({"txHash":")" + TxId(tx) + R"(","hexStr":")" + TSTools::MakeHex(btcwallet::Serialize(tx, false), true)
           + R"("})";
}

// The maker's signed information about a token, as the token search hands
// it out: a CBOR map (RFC 8949) {0: payload, 1: signature} whose payload
// {8: contract, 9: name, 10: decimals, 12: kind} is signed over its
// Keccak-256 with the test builds' blob key.
std::string SignedTokenBlob(const btcwallet::Bytes& contract, const std::string& name, uint64_t decimals)
{
    using evmsigning::Bytes;
    using evmsigning::Cat;
    const auto head = [](uint8_t major, uint64_t value) {
        const uint8_t type = static_cast<uint8_t>(major << 5);
        if (value < 24)
            return Bytes{static_cast<uint8_t>(type | value)};
        Bytes out{static_cast<uint8_t>(type | 24)};
        out.push_back(static_cast<uint8_t>(value));
        return out;
    };
    const auto bytes = [&head](const Bytes& b) { return Cat({head(2, b.size()), b}); };
    const Bytes payload = Cat({head(5, 4), head(0, 8), bytes(contract), head(0, 9), head(3, name.size()),
                               Bytes(name.begin(), name.end()), head(0, 10), head(0, decimals), head(0, 12),
                               head(0, 0)});
    uint8_t digest[32];
    TSHash::Keccak256(payload.data(), payload.size(), digest);
    Bytes signature(64);
    int recid = 0;
    if (evmsigning::SignDigestWith(TestKeys::kBlobSigningPrivateKey, digest, signature.data(), &recid) != 1)
        return {};
    signature.push_back(static_cast<uint8_t>(27 + recid));
    return TSTools::MakeHex(Cat({head(5, 2), head(0, 0), bytes(payload), head(0, 1), bytes(signature)}), true);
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
    const BitcoinHistory history = SceneBitcoinHistory(btc, otherBtc);
    const bool changeFirst = TxId(history.spent) < TxId(history.receivedAgain);
    const btcwallet::Tx& firstCoin = changeFirst ? history.spent : history.receivedAgain;
    const btcwallet::Tx& secondCoin = changeFirst ? history.receivedAgain : history.spent;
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
              Node(List({UtxoElement(TxId(history.received), otherBtc, 200000000,
                                     {{btc, 150000000}, {otherBtc, 49990000}}, t),
                         UtxoElement(TxId(history.spent), btc, 150000000, {{otherBtc, 10000000}, {btc, 139990000}},
                                     t + 86400),
                         UtxoElement(TxId(history.receivedAgain), otherBtc, 30000000,
                                     {{btc, 10010000}, {otherBtc, 19980000}}, t + 2 * 86400)}))),
        // The Bitcoin wallet's two unspent outputs, the change of its
        // second transaction and the receipt of its third (150000000 sat).
        Route(node + "BTC/getUnspent",
              Node(List({R"({"address":")" + btc + R"(","txHash":")" + TxId(history.spent)
                             + R"(","amount":"139990000","vOut":1,"type":16})",
                         R"({"address":")" + btc + R"(","txHash":")" + TxId(history.receivedAgain)
                             + R"(","amount":"10010000","vOut":0,"type":16})"}))),
        // The previous transactions of the coins a build spends, asked for
        // in the order of their ids and answered in it.
        Route(node + "BTC/getRawTransaction", Node(List({RawElement(firstCoin), RawElement(secondCoin)})),
              TxId(firstCoin) + "," + TxId(secondCoin)),
        Route(node + "BTC/getRawTransaction", Node(List({RawElement(history.spent)})), TxId(history.spent)),
        Route(node + "BTC/getRawTransaction", Node(List({RawElement(history.receivedAgain)})),
              TxId(history.receivedAgain)),
        // Broadcasts are taken; the next nonce of the Ethereum wallet
        // follows its sent transaction's (7).
        Route(node + "BTC/sendTransaction", Node(R"("accepted")")),
        Route(node + "ETH/sendTransaction", Node(R"("accepted")")),
        Route(node + "ETH/getNonce", Node(R"([{"from":")" + eth + R"(","nonce":"8"}])")),
        // The token's record with its signed information, which a transfer
        // hands to the device.
        Route(node + "token/search",
              Node(R"([{"contractAddress":")" + zrx.substr(2) + R"(","name":"0x Protocol Token","shortName":"ZRX",)"
                   R"("decimals":18,"signedBlob":")"
                   + SignedTokenBlob(TSTools::DecodeHex(zrx.substr(2)), "0x Protocol Token", 18) + R"("}])"),
              zrx.substr(2)),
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

QString SceneFile();

// Whether the scene's text names `mark` (a scene asks for a variant of the
// fixture so).
bool SceneNames(const char* mark)
{
    QFile file(SceneFile());
    return file.open(QIODevice::ReadOnly) && file.readAll().contains(mark);
}


// --- The WalletConnect scene: the relay and the site ---

// The relay on 127.0.0.1 and the site (app/walletconnect/tests/
// WalletConnectSite.h) as the program's own WalletConnect meets them, in a
// scene whose text names TS_SCENE_WALLETCONNECT: started after the local
// services (whose per-run authority signs the relay's certificate) and
// before the composition root, and handed to the root's TSWalletConnect as
// the relay and, with the local services, the attestation service its
// sessions use.
class WalletConnectSite : public apptest::WalletConnectSite {
public:
    // Before the composition root: the root's WalletConnect takes the TLS
    // trust of its connection when it is made.
    QString start()
    {
        if (LibraryEnvironment::server() == nullptr)
            return QStringLiteral("no local services for the relay");
        return apptest::WalletConnectSite::start(QString::fromStdString(LibraryEnvironment::server()->CaFile()));
    }

    // The root's TSWalletConnect goes to this relay and attestation service.
    bool use(TSWalletConnect* walletConnect)
    {
        if (walletConnect == nullptr)
            return false;
        walletConnect->setVersion2Settings(settings(QString::fromStdString(LibraryEnvironment::server()->Url(""))));
        return true;
    }
};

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
        if (SceneNames("TS_SCENE_WALLETCONNECT")) {
            wcSite_ = std::make_unique<WalletConnectSite>();
            if (const QString problem = wcSite_->start(); !problem.isEmpty())
                return problem;
        }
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
        if (wcSite_ && !wcSite_->use(qobject_cast<TSWalletConnect*>(root_->backEnd().value(13))))
            return QStringLiteral("the root built no TSWalletConnect");

        // The chains a user of these wallets has switched on.
        for (const auto type : {kBtc, kEth, kToken, kAda, kXrp, kSol}) {
            const QString name = expandedNameFromTypeWithAddress({type, currencies->customAddress(type), QString()});
            settings->writeSetting(QStringLiteral("programSettings.availableCurrencies.") + name, true);
        }

        const bool polygon = SceneNames("TS_SCENE_KNOWS_POLYGON");
        const char* const types = polygon ? kSceneWalletTypesWithPolygon : kSceneWalletTypes;
        wallets_ = PlugSceneDevice("TS-scene-wallets", "Scene wallets", false, types);
        locked_ = PlugSceneDevice("TS-scene-locked", "Scene locked", true, types);
        if (wallets_.id == 0 || locked_.id == 0 || !locked_.device)
            return QStringLiteral("a simulated device was not announced");
        KeepGlobalPassword(locked_, kLockedPassword);
        KeepWalletPassword(wallets_, kWalletPassword);
        KeepDisplayedAddresses(wallets_, displayed_);
        KeepSigning(wallets_, kWalletPassword, walletsSigning_);
        KeepSigning(locked_, kWalletPassword, lockedSigning_);
        KeepCreatedWallets(wallets_);
        KeepWalletCopies(wallets_, kWalletPassword);
        const bool known = QTest::qWaitFor(
            [&] {
                return devices->knownWalletTypes(wallets_.id).size() == kSceneWalletTypeCount + (polygon ? 1 : 0)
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

    // The WalletConnect scene's relay and site; null in other scenes.
    WalletConnectSite* walletConnectSite() const { return wcSite_.get(); }
    QString debugLog() const { return root_ ? QString::fromUtf8(root_->currentLog()) : QString(); }

    QStringList customTokensAfterRestart() const
    {
        QStringList names;
        if (!root_)
            return names;
        auto* settings = qobject_cast<TSSettings*>(root_->backEnd().value(1));
        TSCurrencies fresh(root_->lib(), settings, root_->devices());
        fresh.readCustomCurrencies();
        for (int row = 0; row < fresh.rowCount(); ++row) {
            const QVariant customType = fresh.dataFromRow(row, QStringLiteral("customType"));
            if (customType.toLongLong() != 0
                && fresh.dataFromRow(row, QStringLiteral("group")).toInt() != int(TSInfo::WG_Token))
                names.append(fresh.dataFromRow(row, QStringLiteral("name")).toString());
        }
        return names;
    }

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

    // --- The send pipeline's scene: the devices' signing ---

    const std::shared_ptr<SigningDesk>* deskOf(int id) const
    {
        if (id != 0 && id == wallets_.id && wallets_.device)
            return &walletsSigning_;
        if (id != 0 && id == locked_.id && locked_.device)
            return &lockedSigning_;
        return nullptr;
    }

    int signRequests(int id) const
    {
        if (deskOf(id) == nullptr)
            return -1;
        const apptest::WalletDevice& plugged = id == wallets_.id ? wallets_ : locked_;
        return static_cast<int>(plugged.device->RequestsFor(signtest::kInsSignTransaction).size());
    }

    bool setSigningRefused(int id, bool refused)
    {
        const std::shared_ptr<SigningDesk>* desk = deskOf(id);
        if (desk == nullptr)
            return false;
        std::lock_guard<std::mutex> guard((*desk)->mutex);
        (*desk)->refused = refused;
        return true;
    }

    bool setSigningHeld(int id, bool held)
    {
        const std::shared_ptr<SigningDesk>* desk = deskOf(id);
        if (desk == nullptr)
            return false;
        {
            std::lock_guard<std::mutex> guard((*desk)->mutex);
            (*desk)->held = held;
        }
        if (!held)
            (id == wallets_.id ? wallets_ : locked_).device->ReleasePending();
        return true;
    }

    int heldSignatures(int id) const
    {
        if (deskOf(id) == nullptr)
            return -1;
        return static_cast<int>((id == wallets_.id ? wallets_ : locked_).device->PendingCount());
    }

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

    // --- The backup and restore scenes ---

    sim::SimDevice* simDevice(int id) const
    {
        for (const apptest::WalletDevice* plugged : {&wallets_, &locked_}) {
            if (plugged->id != 0 && plugged->id == id && plugged->device)
                return plugged->device.get();
        }
        return nullptr;
    }

    bool scriptReply(int id, int command, int status, const QByteArray& data)
    {
        sim::SimDevice* device = simDevice(id);
        if (device == nullptr || command < 0 || command > 0xFF || status < 0 || status > 0xFFFF)
            return false;
        device->SetReply(static_cast<uint8_t>(command),
                         sim::SimReply::Status(static_cast<uint16_t>(status), data.toStdString()));
        return true;
    }

    QVariantList requestsOf(int id, int command) const
    {
        QVariantList requests;
        sim::SimDevice* device = simDevice(id);
        if (device == nullptr || command < 0 || command > 0xFF)
            return requests;
        for (const sim::SimRequest& request : device->RequestsFor(static_cast<uint8_t>(command))) {
            const QByteArray data(reinterpret_cast<const char*>(request.data.data()),
                                  static_cast<qsizetype>(request.data.size()));
            requests.append(QVariantMap{{QStringLiteral("text"), QString::fromStdString(request.Text())},
                                        {QStringLiteral("hex"), QString::fromLatin1(data.toHex())}});
        }
        return requests;
    }

    // The wallets device answers a card backup with 0x9000 and a host backup
    // with the blob a device hands out: a little-endian length, 3200 bytes
    // of data, then the first four bytes of SHA-256(SHA-256(data)). Answers
    // the blob in hexadecimal, empty without the device.
    QString scriptBackups()
    {
        if (!wallets_.device)
            return {};
        QByteArray data(3200, '\0');
        for (qsizetype i = 0; i < data.size(); ++i)
            data[i] = char((i * 131 + 7) & 0xff);
        QByteArray blob(4, '\0');
        qToLittleEndian(static_cast<quint32>(data.size()), blob.data());
        const QByteArray check = QCryptographicHash::hash(QCryptographicHash::hash(data, QCryptographicHash::Sha256),
                                                          QCryptographicHash::Sha256);
        blob += data + check.left(4);
        const std::string bytes = blob.toStdString();
        wallets_.device->SetHandler(0x21, [bytes](const sim::SimRequest& request) {
            return request.Text().find("\"host\"") != std::string::npos ? sim::SimReply::Ok(bytes)
                                                                       : sim::SimReply::Ok();
        });
        return QString::fromLatin1(blob.toHex());
    }

    // A fixture device's requests of one command as texts, in order.
    QStringList requestTexts(int id, uint8_t command) const
    {
        QStringList texts;
        for (const QVariant& request : requestsOf(id, command))
            texts.append(request.toMap().value(QStringLiteral("text")).toString());
        return texts;
    }

    // The firmware the wallets device received: the data of its update
    // requests after the opening one, joined, in hexadecimal (the session's
    // padding included), and the number of those requests.
    QVariantMap firmwareReceived(int id) const
    {
        QByteArray sent;
        int chunks = 0;
        if (sim::SimDevice* device = simDevice(id)) {
            const auto requests = device->RequestsFor(0x20);
            for (size_t i = 1; i < requests.size(); ++i) {
                sent.append(reinterpret_cast<const char*>(requests[i].data.data()),
                            static_cast<qsizetype>(requests[i].data.size()));
                ++chunks;
            }
        }
        return {{QStringLiteral("chunks"), chunks}, {QStringLiteral("hex"), QString::fromLatin1(sent.toHex())}};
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
        wcSite_.reset();
        LibraryEnvironment::stop();
    }

    std::unique_ptr<TarvoLibData> root_;
    std::unique_ptr<WalletConnectSite> wcSite_;
    std::string servicesScript_;
    QVariantList installers_;
    apptest::WalletDevice wallets_;
    apptest::WalletDevice locked_;
    int viewOnly_ = 0;
    std::shared_ptr<QStringList> displayed_ = std::make_shared<QStringList>();
    std::shared_ptr<SigningDesk> walletsSigning_ = std::make_shared<SigningDesk>();
    std::shared_ptr<SigningDesk> lockedSigning_ = std::make_shared<SigningDesk>();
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
int RealScene::signRequests(int id) const { return fixture_ ? fixture_->signRequests(id) : -1; }
bool RealScene::setSigningRefused(int id, bool refused) { return fixture_ && fixture_->setSigningRefused(id, refused); }
bool RealScene::setSigningHeld(int id, bool held) { return fixture_ && fixture_->setSigningHeld(id, held); }
int RealScene::heldSignatures(int id) const { return fixture_ ? fixture_->heldSignatures(id) : -1; }

// The backup scene.
QString RealScene::scriptBackups() { return fixture_ ? fixture_->scriptBackups() : QString(); }
QStringList RealScene::backupRequests(int id) const
{
    return fixture_ ? fixture_->requestTexts(id, 0x21) : QStringList();
}
QVariantMap RealScene::firmwareReceived(int id) const
{
    return fixture_ ? fixture_->firmwareReceived(id) : QVariantMap();
}

QString RealScene::writeFirmwareImage(const QString& path, int payloadSize) const
{
    // Records of a little-endian tag and size: the image's length first,
    // the payload, then the first four bytes of SHA-256(SHA-256) of all
    // before the checksum record.
    const auto word = [](quint32 value) {
        QByteArray bytes(4, '\0');
        qToLittleEndian(value, bytes.data());
        return bytes;
    };
    QByteArray payload(payloadSize, '\0');
    for (int i = 0; i < payloadSize; ++i)
        payload[i] = char((i * 29 + 3) & 0xff);
    const quint32 length = quint32(12 + 8 + payload.size() + 12);
    QByteArray image = word(0) + word(4) + word(length) + word(1) + word(quint32(payload.size())) + payload;
    const QByteArray check = QCryptographicHash::hash(QCryptographicHash::hash(image, QCryptographicHash::Sha256),
                                                      QCryptographicHash::Sha256);
    image += word(0xF001) + word(4) + check.left(4);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(image) != image.size())
        return {};
    return QString::fromLatin1(image.toHex());
}

void RealScene::printToPdf(const QString& path)
{
    if (path.isEmpty()) {
        TSApplication::setPrintDialog([](QPrinter&, int, int) { return TSApplication::PrintChoice(); });
        return;
    }
    TSApplication::setPrintDialog([path](QPrinter& printer, int, int) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        TSApplication::PrintChoice choice;
        choice.accepted = true;
        return choice;
    });
}

namespace {

// The bytes zbarimg reads in a picture file holding one QR code, without
// the line break it ends them with; empty when it reads none.
QByteArray ZbarFile(const QString& file)
{
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), QStringLiteral("-Sbinary"), file});
    if (!zbar.waitForFinished(30000) || zbar.exitCode() != 0)
        return {};
    QByteArray bytes = zbar.readAllStandardOutput();
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    return bytes;
}

QByteArray ZbarBytes(const QImage& image, const QString& folder, int n)
{
    const QString file = folder + QStringLiteral("/cell-%1.png").arg(n);
    return image.save(file) ? ZbarFile(file) : QByteArray();
}

// Backup and export parts as read back: "TESSARO\0", the part's type, number
// and count (32-bit little-endian at bytes 8, 12 and 16), and from byte 28
// its payload; joined in part-number order.
struct ReadParts {
    QMap<quint32, QByteArray> payloads;
    QVariantList types;
    quint32 count = 0;

    bool add(const QByteArray& part)
    {
        if (part.size() < 28 || !part.startsWith(QByteArray("TESSARO\0", 8)))
            return false;
        types.append(qFromLittleEndian<quint32>(part.constData() + 8));
        count = qFromLittleEndian<quint32>(part.constData() + 16);
        payloads.insert(qFromLittleEndian<quint32>(part.constData() + 12), part.mid(28));
        return true;
    }

    QVariantMap result() const
    {
        QByteArray joined;
        QVariantList numbers;
        for (auto it = payloads.cbegin(); it != payloads.cend(); ++it) {
            joined += it.value();
            numbers.append(it.key());
        }
        return {{QStringLiteral("error"), QString()},
                {QStringLiteral("count"), count},
                {QStringLiteral("numbers"), numbers},
                {QStringLiteral("types"), types},
                {QStringLiteral("hex"), QString::fromLatin1(joined.toHex())},
                {QStringLiteral("text"), QString::fromUtf8(joined)}};
    }
};

}  // namespace

QVariantMap RealScene::readBackupPages(const QStringList& pictures, const QString& workFolder) const
{
    // Found on the page by its upper rule, the first row with a dark run
    // longer than half the picture: the page is 21 cm wide, its rule 1 cm
    // below its top; the codes stand 5.8 cm square on a grid 0.3 cm from the
    // page's left and 1.6 cm from its top, 1.5 cm apart across and 1 cm
    // down. Each cell, cut out with white around it, goes to zbarimg alone,
    // so that binary codes are read whole.
    ReadParts parts;
    int cells = 0;
    int unreadable = 0;
    for (const QString& picture : pictures) {
        const QImage page = QImage(picture).convertToFormat(QImage::Format_Grayscale8);
        if (page.isNull())
            return {{QStringLiteral("error"), QStringLiteral("no picture ") + picture}};
        int ruleTop = -1, left = 0, right = 0;
        for (int y = 0; y < page.height() && ruleTop < 0; ++y) {
            const uchar* line = page.constScanLine(y);
            int run = 0, start = 0;
            for (int x = 0; x < page.width(); ++x) {
                if (line[x] < 128) {
                    if (run == 0)
                        start = x;
                    if (++run > page.width() / 2) {
                        ruleTop = y;
                        left = start;
                        right = x;
                        while (right + 1 < page.width() && line[right + 1] < 128)
                            ++right;
                        break;
                    }
                } else {
                    run = 0;
                }
            }
        }
        if (ruleTop < 0)
            return {{QStringLiteral("error"), QStringLiteral("no rule on ") + picture}};
        const double cm = (right - left + 1) / 21.0;
        const double top = ruleTop - 1.0 * cm;
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 3; ++column) {
                const double x = left + (0.3 + column * 7.3) * cm;
                const double y = top + (1.6 + row * 6.8) * cm;
                const QRect cell(qRound(x - 0.3 * cm), qRound(y - 0.3 * cm), qRound(6.4 * cm), qRound(6.2 * cm));
                QImage cut(cell.size(), QImage::Format_Grayscale8);
                cut.fill(255);
                QPainter painter(&cut);
                painter.drawImage(QPoint(0, 0), page.copy(cell));
                painter.end();
                const QByteArray part = ZbarBytes(cut, workFolder, cells++);
                if (part.isEmpty()) {
                    ++unreadable;
                    continue;
                }
                if (!parts.add(part))
                    return {{QStringLiteral("error"), QStringLiteral("no backup part on ") + picture}};
            }
        }
    }
    QVariantMap read = parts.result();
    read.insert(QStringLiteral("empty"), unreadable);
    return read;
}

bool RealScene::scriptDeviceReply(int id, int command, int status, const QString& data)
{
    return fixture_ && fixture_->scriptReply(id, command, status, data.toUtf8());
}

bool RealScene::scriptDeviceReplyHex(int id, int command, int status, const QString& hex)
{
    return fixture_ && fixture_->scriptReply(id, command, status, QByteArray::fromHex(hex.toLatin1()));
}

QVariantList RealScene::deviceRequests(int id, int command) const
{
    return fixture_ ? fixture_->requestsOf(id, command) : QVariantList();
}

QVariantMap RealScene::readQrPictures(const QStringList& pictures) const
{
    ReadParts parts;
    for (const QString& picture : pictures) {
        const QByteArray part = ZbarFile(picture);
        if (part.isEmpty())
            return {{QStringLiteral("error"), QStringLiteral("no code read in ") + picture}};
        if (!parts.add(part))
            return {{QStringLiteral("error"), QStringLiteral("no part in ") + picture}};
    }
    return parts.result();
}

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

QStringList RealScene::customTokensAfterRestart() const
{
    return fixture_ ? fixture_->customTokensAfterRestart() : QStringList();
}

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

QString RealScene::wcStart()
{
    return fixture_ && fixture_->walletConnectSite() ? QString()
                                                     : QStringLiteral("the scene names no TS_SCENE_WALLETCONNECT");
}

QString RealScene::wcPairingLink()
{
    WalletConnectSite* site = fixture_ ? fixture_->walletConnectSite() : nullptr;
    return site ? site->pairingLink() : QString();
}

bool RealScene::wcPropose(double id, const QString& name, const QString& url, const QString& icon)
{
    WalletConnectSite* site = fixture_ ? fixture_->walletConnectSite() : nullptr;
    return site && site->propose(qint64(id), name, url, icon);
}

QVariantMap RealScene::wcSettle()
{
    WalletConnectSite* site = fixture_ ? fixture_->walletConnectSite() : nullptr;
    return site ? site->settle() : QVariantMap();
}

bool RealScene::wcRequest(double id, const QString& method, const QString& paramsJson)
{
    WalletConnectSite* site = fixture_ ? fixture_->walletConnectSite() : nullptr;
    return site && site->request(qint64(id), method, paramsJson);
}

QVariantMap RealScene::wcNextAnswer(int timeoutMs)
{
    WalletConnectSite* site = fixture_ ? fixture_->walletConnectSite() : nullptr;
    return site ? site->next(timeoutMs) : QVariantMap();
}

QString RealScene::wcSessionTopic()
{
    WalletConnectSite* site = fixture_ ? fixture_->walletConnectSite() : nullptr;
    return site ? site->sessionTopic() : QString();
}

QVariantList RealScene::wcSiteEvents(const QString& event, int count, int timeoutMs)
{
    WalletConnectSite* site = fixture_ ? fixture_->walletConnectSite() : nullptr;
    return site ? site->events(event, count, timeoutMs) : QVariantList();
}

QStringList RealScene::wcSiteComplaints()
{
    WalletConnectSite* site = fixture_ ? fixture_->walletConnectSite() : nullptr;
    return site ? site->complaints() : QStringList();
}

QString RealScene::wcKeccak(const QString& hex)
{
    WalletConnectSite* site = fixture_ ? fixture_->walletConnectSite() : nullptr;
    return site ? site->keccak(hex) : QString();
}

QString RealScene::recoverPersonalSigner(const QString& message, const QString& signatureHex) const
{
    return apptest::WalletConnectSite::recoverPersonalSigner(message, signatureHex);
}

QString RealScene::personalSignatureHex(const QString& message) const
{
    const QByteArray text = message.toUtf8();
    const QByteArray prefixed = QByteArray("\x19" "Ethereum Signed Message:\n") + QByteArray::number(text.size()) + text;
    uint8_t digest[32];
    TSHash::Keccak256(reinterpret_cast<const uint8_t*>(prefixed.constData()), size_t(prefixed.size()), digest);
    uint8_t compact[64];
    int recid = 0;
    if (evmsigning::SignDigestWith(evmsigning::DeviceKey().data(), digest, compact, &recid) != 1)
        return {};
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(compact), 64).toHex())
           + QStringLiteral("%1").arg(27 + recid, 2, 16, QLatin1Char('0'));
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
