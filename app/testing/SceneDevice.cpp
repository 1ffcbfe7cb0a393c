// The wallets device of the real scenes (SceneDevice.h); test builds only.

#include "app/testing/SceneDevice.h"

#include <QByteArrayView>
#include <QCryptographicHash>

#include <algorithm>
#include <cstring>
#include <utility>

#include <rapidjson/document.h>

#include "app/core/TSInfo.h"
#include "devicelib/api/tests/BitcoinWalletFixtures.h"
#include "devicelib/api/tests/CborWalk.h"
#include "devicelib/api/tests/SimSigningDevice.h"
#include "devicelib/currency/tests/EvmSigningFixtures.h"
#include "shared/ed25519/Ed25519Point.h"
#include "shared/ed25519/Ed25519Scalar.h"
#include "shared/hash/Hashes.h"
#include "shared/tools/TSTools.h"

namespace scenefixture {

using namespace apptest::wallets;

// The wallets device keeps one wallet of each of these chains.
const char* const kSceneWalletTypes = R"(["BitCoin1","Ethereum","Cardano1","Ripple01","Solana_1"])";
const char* const kSceneWalletTypesWithPolygon =
    R"(["BitCoin1","Ethereum","Cardano1","Ripple01","Solana_1","Polygon1"])";

std::vector<apptest::StoredWallet> SceneWallets()
{
    const auto s = [](const QString& text) { return text.toStdString(); };
    return {
        {"BitCoin1", s(kBtcKeyHash), 0, 1, 1, "Savings", ""},
        {"Ethereum", kEthereumAddress, 0, 1, 1, "Ether", ""},
        {"Cardano1", s(kAdaKey), 0, 1, 1, "Stake", ""},
        {"Ripple01", s(kXrpAddress), 0, 1, 1, "Ripple", ""},
        {"Solana_1", s(kSolAddress), 0, 1, 1, "Sol", ""},
    };
}

apptest::WalletDevice SceneDeviceFacts(const std::string& uniqueId, const std::string& name, bool locked)
{
    apptest::WalletDevice plugged;
    plugged.facts->uniqueId.assign(uniqueId.begin(), uniqueId.end());
    plugged.facts->name = name;
    plugged.facts->locked = locked;
    plugged.book->wallets = SceneWallets();
    plugged.book->addressTypes = apptest::MoreChainsAddressTypes();
    return plugged;
}

void ScriptSceneDevice(sim::SimDevice& device, const apptest::WalletDevice& plugged, const char* walletTypes)
{
    apptest::ScriptWalletDevice(device, plugged.facts, plugged.book);
    // The scenes show what a user of a supported device sees: the firmware
    // goes with this program (3.3), so no unlock warns of an unsupported
    // configuration, which would ask for an update the update check then
    // says there is none of.
    device.SetReply(0x00, sim::SimReply::Ok(R"({"type":"SIM","major":3,"minor":3,"revision":513,)"
                                            R"("protoVer":"1.2","date":"2024-05-17"})"));
    device.SetReply(0x05, sim::SimReply::Ok(std::string(R"({"walletTypes":)") + walletTypes + "}"));
}

std::string PasswordHash(const std::string& password)
{
    const std::string text = TSTools::EncodeBase58(reinterpret_cast<const unsigned char*>(password.data()),
                                                   password.size(), B58_bitcoin);
    uint8_t digest[32];
    TSHash::Sha256(reinterpret_cast<const uint8_t*>(text.data()), text.size(), digest);
    return TSTools::EncodeBase58(digest, sizeof digest, B58_bitcoin);
}

void KeepGlobalPassword(sim::SimDevice& device, const std::shared_ptr<apptest::SimDeviceFacts>& facts,
                        const std::string& password)
{
    const std::string expected = PasswordHash(password);
    device.SetHandler(0x51, [facts, expected](const sim::SimRequest& request) {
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

void KeepWalletPassword(sim::SimDevice& device, const std::string& password)
{
    const std::string hashed = PasswordHash(password);
    const std::string plain =
        TSTools::EncodeBase58(reinterpret_cast<const unsigned char*>(password.data()), password.size(), B58_bitcoin);
    for (const uint8_t command : {uint8_t(0x35), uint8_t(0x33)}) {
        device.SetHandler(command, [hashed, plain](const sim::SimRequest& request) {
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

void DisplayedAddresses::add(std::string address)
{
    std::lock_guard<std::mutex> guard(mutex_);
    addresses_.push_back(std::move(address));
}

std::vector<std::string> DisplayedAddresses::list() const
{
    std::lock_guard<std::mutex> guard(mutex_);
    return addresses_;
}

// The device's screen showing a wallet's addresses: each request's address
// is kept, in order.
void KeepDisplayedAddresses(sim::SimDevice& device, const std::shared_ptr<DisplayedAddresses>& displayed)
{
    device.SetHandler(0x32, [displayed](const sim::SimRequest& request) {
        rapidjson::Document json;
        json.Parse(request.Text().c_str());
        displayed->add(json.IsObject() && json.HasMember("address") && json["address"].IsString()
                           ? std::string(json["address"].GetString())
                           : std::string());
        return sim::SimReply::Ok();
    });
}

namespace {

// --- Signing on the fixture devices ---
//
// A device signs what it is handed once the wallet's password fits: the
// request (0x10) names the wallet type and carries the password, the data
// follows as attachment 0 of the continuation (0x41), whose reply carries
// the signed transaction. The user may reject it on the device (0x9E01), or
// keep the device waiting with the transaction on its screen until released.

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

}  // namespace

std::vector<uint8_t> MessageSignature(const std::string& walletType, const std::string& kind,
                                      const std::vector<uint8_t>& message)
{
    uint8_t digest[32];
    const uint8_t* key = nullptr;
    uint8_t header = 27;
    if (walletType == "BitCoin1") {
        // The address kind's first header byte; the recovery id is added.
        if (kind == "SDTBTPKH")
            header = 31;
        else if (kind == "SDTBTPSH")
            header = 35;
        else if (kind == "SDTBWPKH")
            header = 39;
        else
            return {};
        const auto lengthOf = [](size_t length) {
            btcwallet::Bytes out;
            if (length < 0xFD) {
                out.push_back(static_cast<uint8_t>(length));
            } else {
                out = {0xFD, static_cast<uint8_t>(length), static_cast<uint8_t>(length >> 8)};
            }
            return out;
        };
        static constexpr char kPrefix[] = "Bitcoin Signed Message:\n";
        btcwallet::Bytes text = lengthOf(sizeof kPrefix - 1);
        text.insert(text.end(), kPrefix, kPrefix + sizeof kPrefix - 1);
        const btcwallet::Bytes length = lengthOf(message.size());
        text.insert(text.end(), length.begin(), length.end());
        text.insert(text.end(), message.begin(), message.end());
        const btcwallet::Bytes once = TSHash::Sha256(text);
        TSHash::Sha256(once.data(), once.size(), digest);
        key = kBitcoinMessageKey;
    } else if (walletType == "Ethereum" && kind == "SDTDefau") {
        const std::string length = std::to_string(message.size());
        btcwallet::Bytes text{0x19};
        static constexpr char kPrefix[] = "Ethereum Signed Message:\n";
        text.insert(text.end(), kPrefix, kPrefix + sizeof kPrefix - 1);
        text.insert(text.end(), length.begin(), length.end());
        text.insert(text.end(), message.begin(), message.end());
        TSHash::Keccak256(text.data(), text.size(), digest);
        key = evmsigning::DeviceKey().data();
    } else {
        return {};
    }
    std::vector<uint8_t> compact(64);
    int recid = 0;
    if (evmsigning::SignDigestWith(key, digest, compact.data(), &recid) != 1)
        return {};
    if (walletType == "BitCoin1") {
        compact.insert(compact.begin(), static_cast<uint8_t>(header + recid));
    } else {
        compact.push_back(static_cast<uint8_t>(header + recid));
    }
    return compact;
}

void KeepSigning(sim::SimDevice& device, const std::string& password, const std::shared_ptr<SigningDesk>& desk)
{
    // A request names the wallet type and, for a message, the signature
    // kind of the data that follows.
    const auto take = [desk, password](const sim::SimRequest& request, bool message) {
        if (!WalletPasswordFits(request, password))
            return sim::SimReply::Status(0x6982);
        rapidjson::Document json;
        json.Parse(request.Text().c_str());
        const auto member = [&json](const char* name) {
            return json.IsObject() && json.HasMember(name) && json[name].IsString() ? std::string(json[name].GetString())
                                                                                    : std::string();
        };
        std::lock_guard<std::mutex> guard(desk->mutex);
        if (desk->refused)
            return sim::SimReply::Status(TSInfo::EC_USER_CANCELLED_AUTH);
        desk->typeToSign = member("type");
        desk->messageKind = message ? member("signatureType") : std::string();
        return sim::SimReply::Ok();
    };
    device.SetHandler(signtest::kInsSignTransaction,
                      [take](const sim::SimRequest& request) { return take(request, false); });
    device.SetHandler(signtest::kInsSignData, [take](const sim::SimRequest& request) { return take(request, true); });
    device.SetHandler(signtest::kInsAttachments, [desk](const sim::SimRequest& request) {
        std::string type;
        std::string messageKind;
        bool held = false;
        {
            std::lock_guard<std::mutex> guard(desk->mutex);
            type.swap(desk->typeToSign);
            messageKind.swap(desk->messageKind);
            held = desk->held;
        }
        // An upload of another command: taken, as the device takes it.
        if (type.empty())
            return sim::SimReply::Ok();
        const btcwallet::Bytes data = signtest::FirstAttachment(request.data);
        const btcwallet::Bytes result = !messageKind.empty() ? MessageSignature(type, messageKind, data)
                                        : type == "BitCoin1" ? SignBitcoin(data)
                                        : type == "Cardano1" ? SignCardano(data)
                                                             : SignEvm(data);
        // What it cannot sign (an XRP Payment, say) it refuses once
        // released too, so that what it was handed can be read meanwhile.
        if (result.empty())
            return held ? sim::SimReply::Held(sim::SimReply::Status(0x6A80)) : sim::SimReply::Status(0x6A80);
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
namespace {
constexpr uint16_t kKeyHeldAlready = 0x6A8A;
}  // namespace

void KeepCreatedWallets(sim::SimDevice& device, const std::shared_ptr<apptest::WalletBook>& book)
{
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
    device.SetHandler(0x08, [create](const sim::SimRequest& r) { return create(kGeneratedAddress, r); });
    device.SetHandler(0x30, [create](const sim::SimRequest& r) { return create(kImportedAddress, r); });
}

// The wallets device copies a wallet to another network of its family
// (0x31) as a device does: the same key, so the same address, under the
// new type, with the source's name; once the wallet's password fits. It
// refuses a source it does not hold (0x6A88) and a copy it holds already.
void KeepWalletCopies(sim::SimDevice& device, const std::shared_ptr<apptest::WalletBook>& book,
                      const std::string& password)
{
    device.SetHandler(0x31, [book, password](const sim::SimRequest& request) {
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
}  // namespace scenefixture
