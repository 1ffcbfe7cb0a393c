// Device commands as the program drives them: a device that wants its PIN
// before it tells anything, a wallet from its creation to its removal,
// backups to the host and to the card, channels and device data, and the
// two interruptions a user causes (a cancelled confirmation, a device pulled
// out while it waits). Each simulated device keeps its own small state, so
// what the library sent is also what later answers are made of.
//
// Secrets: passwords and PINs reach a protocol 1.2 device only as
// Base58(SHA-256(Base58(secret))); the constants below were computed with
// Python's hashlib and a from-the-definition Base58 encoder, independent of
// the library's codecs.

#include "devicelib/api/tests/host/HostHarness.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <thread>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "devicelib/api/tests/SimSigningDevice.h"
#include "shared/tools/TSTools.h"

namespace hosttest {
namespace {

using sim::SimReply;
using sim::SimRequest;

constexpr uint16_t kOk = EC_NO_ERROR;
// What the simulated device answers while it is locked or a password is wrong.
constexpr uint16_t kLocked = EC_SECURITY_CONDITION_NOT_SATISFIED;
// The device's own "wrong PIN, two tries left".
constexpr uint16_t kWrongPin = 0x63C2;
// The device's "no such wallet".
constexpr uint16_t kNoWallet = EC_REFERENCED_DATA_NOT_FOUND;

// PIN "482916": Base58 "T1DmFejF", as the device sees it:
const char* const kPin = "482916";
const char* const kPinBase58 = "T1DmFejF";
const char* const kPinHash = "7Ht69RLbk3C3nRXXL4yHsCEpm49Rs3aLrbs5LYc1UptQ";
const char* const kWrongPinText = "000000";
const char* const kWrongPinHash = "DoBXsMRVeS5pRoFt7ubM2zn4oX28CwdBmbB3FrqDE8dw";
// Wallet passwords before and after the change.
const char* const kPassword = "correct horse battery staple";
const char* const kPasswordBase58 = "22KRdjVTa2MWGwjLM9GWdnkXU1EqeBhBFNxLco6";
const char* const kPasswordHash = "HtPZw7fFWRw3cjzpLcoxHr49XGjwUbBGnTEvo8GGgT9V";
const char* const kNewPassword = "Tr0ub4dor&3";
const char* const kNewPasswordBase58 = "MwYrGabaSzPW5LE";
const char* const kNewPasswordHash = "DT5ukrADiqPfEQ2gnvsKw5xJmf5rSaeR1HsKHRKPxcu";

// The Bitcoin wiki's "Wallet import format" example key, and the Base58
// text of its 32 key bytes (0C28FCA3...9D72AA1D).
const char* const kWifKey = "5HueCGU8rMjxEXxiPuD5BDku4MkFqeZyd4dZ1jvhTVqvbTLvyTJ";
const char* const kWifKeyBase58 = "pU9CZmxPZKqcp9Y4d1kaThFkPCdTqgaXEYgJwDnnYQt";
// 64 hexadecimal digits and the Base58 text of their 32 bytes.
const char* const kHexKey = "e9873d79c6d87dc0fb6a5778633389f4453213303da61f20bd67fc233aa33262";
const char* const kHexKeyBase58 = "GibbqZhygNfhbfz4fb2vDg19Ym5v696w52iqZEQySHTw";

// Addresses the simulated device hands out for new wallets.
const char* const kBitcoinWallet = "1BvBMSEYstWetqTFn5Au4m4GFg7xJaNVN2";
const char* const kLitecoinCopy = "LVg2kJoFNg45Nbpy53h7Fe1wKyeXVRhMH9";
const char* const kImportedBitcoin = "1GAehh7TsJAHuUAeKZcXf5CnwuGuGgyX2S";
const char* const kImportedEthereum = "52908400098527886E0F7030069857D2E4169EE7"; // EIP-55's example

Bytes BytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }
const uint8_t* Raw(const char* text) { return reinterpret_cast<const uint8_t*>(text); }
uint16_t Length(const char* text) { return static_cast<uint16_t>(std::strlen(text)); }

// The decrypted JSON of a request.
rapidjson::Document Json(const SimRequest& request)
{
    rapidjson::Document json;
    json.Parse(request.Text().c_str());
    return json;
}

std::string Member(const rapidjson::Value& json, const char* name)
{
    if (!json.IsObject() || !json.HasMember(name) || !json[name].IsString())
        return "<missing>";
    return json[name].GetString();
}

bool Has(const rapidjson::Value& json, const char* name) { return json.IsObject() && json.HasMember(name); }

std::string Compact(const rapidjson::Value& value)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return buffer.GetString();
}

// The single (last) request the device received with this command byte.
rapidjson::Document LastJson(sim::SimDevice& device, uint8_t ins)
{
    const auto requests = device.RequestsFor(ins);
    if (requests.empty()) {
        rapidjson::Document none;
        none.SetNull();
        return none;
    }
    return Json(requests.back());
}

// The requests' plain data without the cipher's space padding.
Bytes Prefix(const Bytes& data, size_t length)
{
    return Bytes(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(std::min(length, data.size())));
}

// No log line the host heard since `from` carries any of the secrets: the
// library runs with log level 5, the most talkative.
void CheckNothingLogged(size_t from, const std::vector<std::string>& secrets)
{
    const auto events = Recorder().Events();
    for (size_t i = from; i < events.size(); ++i) {
        if (events[i].message != CM_LogMessage)
            continue;
        for (const auto& secret : secrets)
            if (events[i].text.find(secret) != std::string::npos)
                Fail(__FILE__, __LINE__, "a log line carries a secret: " + events[i].text);
    }
}

// A simulated device plugged for one scenario; pulled at the end of it
// whatever way the scenario leaves.
struct Plugged {
    std::shared_ptr<sim::SimDevice> device;
    uint8_t id = 0;

    explicit Plugged(const std::function<void(sim::SimDevice&)>& configure)
    {
        id = PlugAndWait(&device, [&](sim::SimDevice& d) {
            d.SetReply(0x00, SimReply::Ok(FirmwareJson(3, 4)));
            configure(d);
        });
    }
    ~Plugged()
    {
        if (device && device->Plugged())
            HT_CHECK_EQ(UnplugAndWait(*device), id);
    }
    sim::SimDevice& operator*() const { return *device; }
    sim::SimDevice* operator->() const { return device.get(); }
};

// ---------------------------------------------------------------------------
// The PIN and the device's identity
// ---------------------------------------------------------------------------

HOST_SCENARIO(20, "devices: a locked device takes its PIN, then tells what it is and can do", DevicesPinAndIdentity)
{
    const size_t logFrom = Recorder().Events().size();
    struct Lock {
        std::mutex mutex;
        bool locked = true;
    };
    auto lock = std::make_shared<Lock>();
    const auto whileUnlocked = [lock](SimReply reply) {
        return [lock, reply](const SimRequest&) {
            std::lock_guard<std::mutex> guard(lock->mutex);
            return lock->locked ? SimReply::Status(kLocked) : reply;
        };
    };

    Plugged device([&](sim::SimDevice& d) {
        d.SetHandler(0x01, whileUnlocked(SimReply::Ok(R"({"free":786432,"complete":4194304})")));
        // An unknown name among the known ones is left out, not mapped.
        d.SetHandler(0x05, whileUnlocked(SimReply::Ok(R"({"walletTypes":["BitCoin1","Ethereum","LiteCoi1","Future01"]})")));
        d.SetHandler(0x06, whileUnlocked(SimReply::Ok(R"({"savedWalletTypes":["BitCoin1"]})")));
        d.SetHandler(0x12, whileUnlocked(SimReply::Ok(R"({"addressTypes":["PubKeyHa","ScriptHa","WPubKeyH"]})")));
        d.SetHandler(0x13, whileUnlocked(SimReply::Ok(R"({"exchangeSignatures":["CHANGE01","CHGNOW01"]})")));
        d.SetHandler(0x0D, whileUnlocked(SimReply::Ok(R"({"MaxInputs":14})")));
        // "Hello World!" in Base58, the vector of the Base58 encoding draft.
        d.SetHandler(0x52, whileUnlocked(SimReply::Ok(R"({"deviceID":"2NEpo7TZRRrLZSi2U"})")));
        d.SetHandler(0x53, whileUnlocked(SimReply::Ok()));
        d.SetHandler(0x51, [lock](const SimRequest& request) {
            const auto json = Json(request);
            std::lock_guard<std::mutex> guard(lock->mutex);
            if (Member(json, "passwordHash") != kPinHash)
                return SimReply::Status(kWrongPin);
            lock->locked = false;
            return SimReply::Ok();
        });
        d.SetHandler(0x54, [lock](const SimRequest&) {
            std::lock_guard<std::mutex> guard(lock->mutex);
            lock->locked = true;
            return SimReply::Ok();
        });
    });
    HT_REQUIRE(device.id != 0);
    const uint8_t id = device.id;

    // Its firmware answer is read when it arrives: 3.4.1 of 2024-05-17, protocol 1.2.
    const firmwareVersionS version = TL(tl_FirmwareVersion, id);
    HT_CHECK_EQ(version.major, static_cast<uint8_t>(3));
    HT_CHECK_EQ(version.minor, static_cast<uint8_t>(4));
    HT_CHECK_EQ(version.revision, static_cast<uint16_t>(1));
    HT_CHECK(version.year == 2024 && version.month == 5 && version.day == 17);
    HT_CHECK(version.protoMajor == 1 && version.protoMinor == 2 && version.viewOnly == 0);

    // Locked: the device's refusal comes back as it said it.
    std::vector<uint32_t> walletTypes;
    HT_CHECK_EQ((GrowAndRetry<uint32_t, uint16_t>(walletTypes, [&](uint32_t* buffer, uint16_t* count) {
                    return TL(tl_WalletTypes, id, buffer, count);
                })),
                kLocked);
    Bytes deviceId;
    HT_CHECK_EQ(TL(tl_DeviceID, id, &deviceId), kLocked);
    availableSpaceS space = TL(tl_AvailableSpace, id);
    HT_CHECK(space.available == 0 && space.complete == 0);

    // A wrong PIN is the device's answer, and the device stays locked.
    HT_CHECK_EQ(TL(tl_EnterGlobalPin, id, Raw(kWrongPinText), Length(kWrongPinText)), kWrongPin);
    HT_CHECK_EQ(Member(LastJson(*device, 0x51), "passwordHash"), std::string(kWrongPinHash));
    HT_CHECK_EQ(TL(tl_DeviceID, id, &deviceId), kLocked);

    // The PIN opens it; the PIN itself never travels, only its hash.
    HT_CHECK_EQ(TL(tl_EnterGlobalPin, id, Raw(kPin), Length(kPin)), kOk);
    {
        const auto requests = device->RequestsFor(0x51);
        HT_REQUIRE_EQ(requests.size(), 2u);
        const auto json = Json(requests.back());
        HT_CHECK(requests.back().encrypted);
        HT_CHECK_EQ(Member(json, "passwordHash"), std::string(kPinHash));
        HT_CHECK(!Has(json, "password"));
        HT_CHECK(requests.back().Text().find(kPin) == std::string::npos);
        HT_CHECK(requests.back().Text().find(kPinBase58) == std::string::npos);
    }

    // Who it is and what it can do.
    HT_CHECK_EQ(TL(tl_DeviceID, id, &deviceId), kOk);
    HT_CHECK_EQ(std::string(deviceId.begin(), deviceId.end()), std::string("Hello World!"));
    space = TL(tl_AvailableSpace, id);
    HT_CHECK_EQ(space.available, static_cast<int64_t>(786432));
    HT_CHECK_EQ(space.complete, static_cast<int64_t>(4194304));

    HT_CHECK_EQ((GrowAndRetry<uint32_t, uint16_t>(walletTypes, [&](uint32_t* buffer, uint16_t* count) {
                    return TL(tl_WalletTypes, id, buffer, count);
                })),
                kOk);
    HT_CHECK(walletTypes == (std::vector<uint32_t>{WT_bitCoin, WT_ethereum, WT_liteCoin}));

    std::vector<uint32_t> saved;
    HT_CHECK_EQ((GrowAndRetry<uint32_t, uint16_t>(saved, [&](uint32_t* buffer, uint16_t* count) {
                    return TL(tl_SavedWalletTypes, id, buffer, count);
                })),
                kOk);
    HT_CHECK(saved == std::vector<uint32_t>{WT_bitCoin});

    std::vector<uint8_t> addressTypes;
    HT_CHECK_EQ((GrowAndRetry<uint8_t, uint16_t>(addressTypes, [&](uint8_t* buffer, uint16_t* count) {
                    return TL(tl_WalletAddressTypes, id, WT_bitCoin, buffer, count);
                })),
                kOk);
    HT_CHECK(addressTypes == (std::vector<uint8_t>{AT_PKH, AT_PSH, AT_P2WPKH}));
    HT_CHECK_EQ(Member(LastJson(*device, 0x12), "type"), std::string("BitCoin1"));

    std::vector<uint32_t> exchanges;
    HT_CHECK_EQ((GrowAndRetry<uint32_t, uint16_t>(exchanges, [&](uint32_t* buffer, uint16_t* count) {
                    return TL(tl_ExchangeSignatureTypes, id, buffer, count);
                })),
                kOk);
    HT_CHECK(exchanges == (std::vector<uint32_t>{EST_changelly, EST_changeNow}));

    uint32_t maxInputs = 0;
    HT_CHECK_EQ(TL(tl_MaxInputsForOutputs, id, WT_bitCoin, 2, &maxInputs), kOk);
    HT_CHECK_EQ(maxInputs, 14u);
    {
        const auto json = LastJson(*device, 0x0D);
        HT_CHECK_EQ(Member(json, "type"), std::string("BitCoin1"));
        HT_CHECK(Has(json, "outputs") && json["outputs"].IsUint() && json["outputs"].GetUint() == 2);
    }

    HT_CHECK_EQ(TL(tl_ResetRNGSeed, id), kOk);
    HT_CHECK_EQ(device->RequestsFor(0x53).size(), 1u);

    // Forgetting the PIN locks it again.
    HT_CHECK_EQ(TL(tl_ForgetGlobalPin, id), kOk);
    HT_CHECK_EQ(device->RequestsFor(0x54).size(), 1u);
    HT_CHECK_EQ(TL(tl_DeviceID, id, &deviceId), kLocked);

    CheckNothingLogged(logFrom, {kPin, kPinBase58, kPinHash, kWrongPinText, kWrongPinHash});
}

// ---------------------------------------------------------------------------
// A wallet's life
// ---------------------------------------------------------------------------

// The device's wallets, made and changed only by what the library sends.
struct WalletBook {
    struct Wallet {
        std::string type;
        std::string passwordHash;
        std::string userData;    // Base58, as it travels
        std::string extraFields; // compact JSON object, or empty
        int hidden = 0, secure = 0, backedUp = 0;
    };
    std::mutex mutex;
    std::map<std::string, Wallet> wallets; // by address
    std::vector<std::string> displayed;

    // The device's answer to a creation or import: the id when it fits the
    // size announced, otherwise the size it needs and no wallet.
    SimReply Create(const SimRequest& request, const std::string& address)
    {
        const auto json = Json(request);
        const size_t needed = address.size() + 1;
        const std::string size = Member(json, "publicIDSize");
        if (size == "<missing>" || std::stoul(size) < needed)
            return SimReply::Status(EC_WRONG_LENGTH, R"({"neededSize":)" + std::to_string(needed) + "}");
        Wallet wallet;
        wallet.type = Member(json, "type");
        wallet.passwordHash = Member(json, "passwordHash");
        wallet.userData = Member(json, "userData");
        if (Has(json, "extraFields"))
            wallet.extraFields = Compact(json["extraFields"]);
        std::lock_guard<std::mutex> guard(mutex);
        wallets[address] = wallet;
        return SimReply::Ok(R"({"wallet":")" + address + R"("})");
    }

    // The wallet a request names, checked against its password when it
    // carries one (under `passwordMember`).
    SimReply WithWallet(const SimRequest& request, const char* passwordMember,
                        const std::function<SimReply(Wallet&, const rapidjson::Document&)>& act)
    {
        const auto json = Json(request);
        std::lock_guard<std::mutex> guard(mutex);
        const auto found = wallets.find(Member(json, "wallet"));
        if (found == wallets.end() || found->second.type != Member(json, "type"))
            return SimReply::Status(kNoWallet);
        if (passwordMember != nullptr && Member(json, passwordMember) != found->second.passwordHash)
            return SimReply::Status(kLocked);
        return act(found->second, json);
    }

    std::string Listing(const rapidjson::Document& json)
    {
        const std::string types = "," + Member(json, "type") + ",";
        std::lock_guard<std::mutex> guard(mutex);
        std::string out = "[";
        for (const auto& [address, w] : wallets) {
            if (types.find("," + w.type + ",") == std::string::npos)
                continue;
            if (out.size() > 1)
                out += ",";
            out += R"({"type":")" + w.type + R"(","address":")" + address + R"(","passId":1,"status":{"hidden":)"
                   + std::to_string(w.hidden) + R"(,"secure":)" + std::to_string(w.secure) + R"(,"backedUp":)"
                   + std::to_string(w.backedUp) + R"(},"userData":")" + w.userData + R"(","extraFields":)"
                   + (w.extraFields.empty() ? "{}" : w.extraFields) + "}";
        }
        return out + "]";
    }

    size_t Count()
    {
        std::lock_guard<std::mutex> guard(mutex);
        return wallets.size();
    }
};

void ScriptWalletDevice(sim::SimDevice& d, const std::shared_ptr<WalletBook>& book)
{
    d.SetHandler(0x08, [book](const SimRequest& r) { return book->Create(r, kBitcoinWallet); });
    d.SetHandler(0x30, [book](const SimRequest& r) {
        return book->Create(r, Member(Json(r), "type") == "Ethereum" ? kImportedEthereum : kImportedBitcoin);
    });
    d.SetHandler(0x07, [book](const SimRequest& r) { return SimReply::Ok(book->Listing(Json(r))); });
    d.SetHandler(0x0B, [book](const SimRequest& r) {
        return book->WithWallet(r, nullptr, [](WalletBook::Wallet& w, const rapidjson::Document&) {
            return SimReply::Ok(R"({"userData":")" + w.userData + R"(","extraFields":)"
                                + (w.extraFields.empty() ? "{}" : w.extraFields) + R"(,"passId":1})");
        });
    });
    d.SetHandler(0x0C, [book](const SimRequest& r) {
        return book->WithWallet(r, nullptr, [](WalletBook::Wallet& w, const rapidjson::Document& json) {
            w.userData = Member(json, "userData");
            w.extraFields = Has(json, "extraFields") ? Compact(json["extraFields"]) : std::string();
            return SimReply::Ok();
        });
    });
    d.SetHandler(0x0E, [book](const SimRequest& r) {
        return book->WithWallet(r, nullptr, [](WalletBook::Wallet& w, const rapidjson::Document&) {
            return SimReply::Ok(R"({"hidden":)" + std::to_string(w.hidden) + R"(,"secure":)"
                                + std::to_string(w.secure) + R"(,"backedUp":)" + std::to_string(w.backedUp) + "}");
        });
    });
    d.SetHandler(0x0F, [book](const SimRequest& r) {
        return book->WithWallet(r, nullptr, [](WalletBook::Wallet& w, const rapidjson::Document& json) {
            if (!Has(json, "status") || !json["status"].IsObject())
                return SimReply::Status(EC_WRONG_DATA);
            const auto& status = json["status"];
            for (auto [name, flag] : {std::pair{"hidden", &w.hidden}, {"secure", &w.secure}, {"backedUp", &w.backedUp}})
                if (status.HasMember(name))
                    *flag = status[name].GetInt();
            return SimReply::Ok();
        });
    });
    d.SetHandler(0x35, [book](const SimRequest& r) {
        return book->WithWallet(r, "passwordHash",
                                [](WalletBook::Wallet&, const rapidjson::Document&) { return SimReply::Ok(); });
    });
    d.SetHandler(0x0A, [book](const SimRequest& r) {
        return book->WithWallet(r, "oldPasswordHash", [](WalletBook::Wallet& w, const rapidjson::Document& json) {
            w.passwordHash = Member(json, "newPasswordHash");
            return SimReply::Ok();
        });
    });
    d.SetHandler(0x31, [book](const SimRequest& r) {
        WalletBook::Wallet copy;
        const SimReply checked =
            book->WithWallet(r, "passwordHash", [&](WalletBook::Wallet& w, const rapidjson::Document& json) {
                copy = w;
                copy.type = Member(json, "newType");
                return SimReply::Ok(R"({"wallet":")" + std::string(kLitecoinCopy) + R"("})");
            });
        if (checked.status == kOk) {
            std::lock_guard<std::mutex> guard(book->mutex);
            book->wallets[kLitecoinCopy] = copy;
        }
        return checked;
    });
    d.SetHandler(0x32, [book](const SimRequest& r) {
        std::lock_guard<std::mutex> guard(book->mutex);
        book->displayed.push_back(Member(Json(r), "address"));
        return SimReply::Ok();
    });
    d.SetHandler(0x33, [book](const SimRequest& r) {
        return book->WithWallet(r, "passwordHash",
                                [](WalletBook::Wallet&, const rapidjson::Document&) { return SimReply::Ok(); });
    });
    d.SetHandler(0x09, [book](const SimRequest& r) {
        const std::string address = Member(Json(r), "wallet");
        const SimReply checked = book->WithWallet(
            r, "passwordHash", [](WalletBook::Wallet&, const rapidjson::Document&) { return SimReply::Ok(); });
        if (checked.status == kOk) {
            std::lock_guard<std::mutex> guard(book->mutex);
            book->wallets.erase(address);
        }
        return checked;
    });
}

// One record of a wallet listing: 14 header bytes, little-endian, then the
// address, the user data and the extra-field text.
struct ListedWallet {
    uint32_t type = 0;
    uint16_t status = 0;
    uint8_t passId = 0;
    std::string address;
    Bytes userData;
    std::string extraFields;
};

std::vector<ListedWallet> ReadListing(const Bytes& buffer)
{
    std::vector<ListedWallet> out;
    size_t at = 0;
    const auto u16 = [&](size_t p) { return static_cast<uint16_t>(buffer[p] | buffer[p + 1] << 8); };
    while (at + 14 <= buffer.size()) {
        ListedWallet w;
        w.type = static_cast<uint32_t>(buffer[at]) | buffer[at + 1] << 8 | buffer[at + 2] << 16
                 | static_cast<uint32_t>(buffer[at + 3]) << 24;
        w.status = u16(at + 4);
        w.passId = buffer[at + 6];
        const size_t addressLength = u16(at + 8);
        const size_t tailLength = u16(at + 10);
        const size_t userLength = u16(at + 12);
        at += 14;
        if (at + addressLength + tailLength > buffer.size() || userLength > tailLength) {
            Fail(__FILE__, __LINE__, "a listing record runs past the buffer");
            break;
        }
        w.address.assign(buffer.begin() + at, buffer.begin() + at + addressLength);
        at += addressLength;
        w.userData.assign(buffer.begin() + at, buffer.begin() + at + userLength);
        w.extraFields.assign(buffer.begin() + at + userLength, buffer.begin() + at + tailLength);
        at += tailLength;
        out.push_back(std::move(w));
    }
    HT_CHECK_EQ(at, buffer.size());
    return out;
}

std::vector<ListedWallet> List(uint8_t id, const std::vector<uint32_t>& types)
{
    Bytes buffer;
    HT_CHECK_EQ((GrowAndRetry<uint8_t, uint32_t>(buffer, [&](uint8_t* data, uint32_t* length) {
                    return TL(tl_WalletsOfTypes, id, types.data(), static_cast<uint16_t>(types.size()), 0xFFFFFFFFu,
                              data, length);
                })),
                kOk);
    return ReadListing(buffer);
}

HOST_SCENARIO(21, "devices: a wallet from creation to removal, and imported keys", DevicesWalletLife)
{
    const size_t logFrom = Recorder().Events().size();
    auto book = std::make_shared<WalletBook>();
    Plugged device([&](sim::SimDevice& d) { ScriptWalletDevice(d, book); });
    HT_REQUIRE(device.id != 0);
    const uint8_t id = device.id;
    const std::string wallet = kBitcoinWallet;

    // Creation: extra fields that are no JSON object are refused before the
    // device is asked; then the id is read with the size protocol, and the
    // device makes the wallet only once, when the id fits.
    std::vector<char> publicId(64);
    uint16_t length = static_cast<uint16_t>(publicId.size());
    HT_CHECK_EQ(TL(tl_GenerateWallet, id, WT_bitCoin, Raw(kPassword), Length(kPassword), Raw("day-to-day"), 10,
                   publicId.data(), &length, "{}"),
                static_cast<uint16_t>(EC_WRONG_PARAMETER_VALUE));
    HT_CHECK(device->RequestsFor(0x08).empty());

    HT_REQUIRE_EQ((GrowAndRetry<char, uint16_t>(publicId, [&](char* buffer, uint16_t* capacity) {
                      return TL(tl_GenerateWallet, id, WT_bitCoin, Raw(kPassword), Length(kPassword),
                                Raw("day-to-day"), 10, buffer, capacity, R"({ "label" : "Daily" })");
                  })),
                  kOk);
    HT_CHECK_EQ(std::string(publicId.data()), wallet);
    HT_CHECK_EQ(publicId.size(), wallet.size() + 1);
    HT_CHECK_EQ(book->Count(), 1u);
    {
        const auto json = LastJson(*device, 0x08);
        HT_CHECK_EQ(Member(json, "type"), std::string("BitCoin1"));
        HT_CHECK_EQ(Member(json, "passwordHash"), std::string(kPasswordHash));
        HT_CHECK(!Has(json, "password"));
        HT_CHECK_EQ(Member(json, "userData"), std::string("6e6XPTGMhqwBPe")); // Base58 of "day-to-day"
        HT_CHECK_EQ(Member(json, "publicIDSize"), std::to_string(wallet.size() + 1));
        HT_CHECK(Has(json, "extraFields") && Compact(json["extraFields"]) == R"({"label":"Daily"})");
    }

    // Listed with everything the device keeps about it.
    auto listed = List(id, {WT_bitCoin});
    HT_REQUIRE_EQ(listed.size(), 1u);
    HT_CHECK_EQ(listed[0].type, static_cast<uint32_t>(WT_bitCoin));
    HT_CHECK_EQ(listed[0].address, wallet);
    HT_CHECK_EQ(listed[0].status, static_cast<uint16_t>(0));
    HT_CHECK_EQ(listed[0].passId, static_cast<uint8_t>(1));
    HT_CHECK(listed[0].userData == BytesOf("day-to-day"));
    HT_CHECK_EQ(listed[0].extraFields, std::string(R"({"label":"Daily"})"));
    {
        const auto json = LastJson(*device, 0x07);
        HT_CHECK_EQ(Member(json, "type"), std::string("BitCoin1"));
        HT_CHECK_EQ(Member(json, "details"), std::string("all"));
    }

    // User data written and read back: the user data, then the extra fields.
    const Bytes userData = {0x00, 0x01, 0xFE, 0xFF};
    HT_CHECK_EQ(TL(tl_SetWalletUserData, id, WT_bitCoin, wallet.c_str(), userData.data(),
                   static_cast<uint16_t>(userData.size()), R"({"label":"Cold"})"),
                kOk);
    HT_CHECK_EQ(Member(LastJson(*device, 0x0C), "userData"), std::string("1ftS")); // Base58 of 00 01 FE FF
    uint16_t userDataLength = 0;
    uint8_t passId = 0;
    Bytes readBack;
    HT_CHECK_EQ((GrowAndRetry<uint8_t, uint16_t>(readBack, [&](uint8_t* buffer, uint16_t* capacity) {
                    return TL(tl_WalletUserData, id, WT_bitCoin, wallet.c_str(), buffer, capacity, &userDataLength,
                              &passId);
                })),
                kOk);
    HT_CHECK_EQ(userDataLength, static_cast<uint16_t>(userData.size()));
    HT_CHECK_EQ(passId, static_cast<uint8_t>(1));
    HT_CHECK(Prefix(readBack, userData.size()) == userData);
    HT_CHECK_EQ(std::string(readBack.begin() + static_cast<std::ptrdiff_t>(std::min(readBack.size(), userData.size())),
                            readBack.end()),
                std::string(R"({"label":"Cold"})"));

    // Status: only the flags of the mask travel; read back as bits.
    HT_CHECK_EQ(TL(tl_SetWalletStatus, id, WT_bitCoin, wallet.c_str(), 0x1 | 0x4, 0x1 | 0x4), kOk);
    {
        const auto json = LastJson(*device, 0x0F);
        HT_CHECK(Has(json, "status") && Compact(json["status"]) == R"({"hidden":1,"backedUp":1})");
    }
    uint16_t status = 0xFFFF;
    HT_CHECK_EQ(TL(tl_WalletStatus, id, WT_bitCoin, wallet.c_str(), &status), kOk);
    HT_CHECK_EQ(status, static_cast<uint16_t>(0x1 | 0x4));

    // Password: checked, changed, and only the new one opens the wallet.
    const struct PasswordCheck {
        const char* password;
        uint16_t expected;
    } before[] = {{kPassword, kOk}, {kNewPassword, kLocked}}, after[] = {{kNewPassword, kOk}, {kPassword, kLocked}};
    for (const auto& row : before)
        HT_CHECK_EQ(TL(tl_CheckWalletPassword, id, WT_bitCoin, wallet.c_str(), Raw(row.password),
                       Length(row.password)),
                    row.expected);
    HT_CHECK_EQ(TL(tl_ChangeWalletPassword, id, WT_bitCoin, wallet.c_str(), Raw(kPassword), Length(kPassword),
                   Raw(kNewPassword), Length(kNewPassword)),
                kOk);
    {
        const auto json = LastJson(*device, 0x0A);
        HT_CHECK_EQ(Member(json, "wallet"), wallet);
        HT_CHECK_EQ(Member(json, "oldPasswordHash"), std::string(kPasswordHash));
        HT_CHECK_EQ(Member(json, "newPasswordHash"), std::string(kNewPasswordHash));
    }
    for (const auto& row : after)
        HT_CHECK_EQ(TL(tl_CheckWalletPassword, id, WT_bitCoin, wallet.c_str(), Raw(row.password),
                       Length(row.password)),
                    row.expected);

    // A copy under another type. The copy exists on the device as soon as it
    // answers, so the program gives room for any id at once rather than
    // retrying (a retry would copy again); the id comes back without a NUL.
    std::vector<char> copyId(128, '\x5A');
    uint16_t copyLength = static_cast<uint16_t>(copyId.size());
    HT_CHECK_EQ(TL(tl_CopyWalletToType, id, WT_bitCoin, WT_liteCoin, wallet.c_str(), Raw(kNewPassword),
                   Length(kNewPassword), copyId.data(), &copyLength),
                kOk);
    HT_CHECK_EQ(std::string(copyId.data(), copyLength), std::string(kLitecoinCopy));
    {
        const auto json = LastJson(*device, 0x31);
        HT_CHECK_EQ(Member(json, "type"), std::string("BitCoin1"));
        HT_CHECK_EQ(Member(json, "newType"), std::string("LiteCoi1"));
        HT_CHECK_EQ(Member(json, "passwordHash"), std::string(kNewPasswordHash));
    }
    listed = List(id, {WT_bitCoin, WT_liteCoin});
    HT_CHECK_EQ(Member(LastJson(*device, 0x07), "type"), std::string("BitCoin1,LiteCoi1"));
    HT_REQUIRE_EQ(listed.size(), 2u);
    for (const auto& entry : listed) {
        HT_CHECK(entry.type == (entry.address == wallet ? WT_bitCoin : WT_liteCoin));
        HT_CHECK_EQ(entry.status, static_cast<uint16_t>(0x1 | 0x4));
    }

    // Shown on the device's screen.
    HT_CHECK_EQ(TL(tl_DisplayAddress, id, WT_bitCoin, wallet.c_str(), nullptr), kOk);
    {
        const auto json = LastJson(*device, 0x32);
        HT_CHECK_EQ(Member(json, "type"), std::string("BitCoin1"));
        HT_CHECK_EQ(Member(json, "address"), wallet);
        HT_CHECK(!Has(json, "extraInfo"));
    }
    HT_CHECK_EQ(TL(tl_DisplayPrivateKey, id, WT_bitCoin, wallet.c_str(), Raw(kNewPassword), Length(kNewPassword)),
                kOk);
    HT_CHECK_EQ(Member(LastJson(*device, 0x33), "passwordHash"), std::string(kNewPasswordHash));
    HT_CHECK_EQ(TL(tl_DisplayPrivateKey, id, WT_bitCoin, wallet.c_str(), Raw(kPassword), Length(kPassword)),
                kLocked);

    // Imported keys: the device receives the key bytes in Base58 under the
    // chain's own wallet type.
    const struct Import {
        const char* why;
        walletTypeE type;
        const char* key;
        const char* deviceType;
        const char* keyBase58;
        const char* address;
    } imports[] = {
        {"a WIF key", WT_bitCoin, kWifKey, "BitCoin1", kWifKeyBase58, kImportedBitcoin},
        {"a token's key in hexadecimal", WT_ethErc20Custom, kHexKey, "Ethereum", kHexKeyBase58, kImportedEthereum},
    };
    for (const auto& row : imports) {
        std::vector<char> importedId;
        HT_CHECK_EQ((GrowAndRetry<char, uint16_t>(importedId, [&](char* buffer, uint16_t* capacity) {
                        return TL(tl_ImportWallet, id, row.type, Raw(kPassword), Length(kPassword), nullptr, 0,
                                  row.key, Length(row.key), buffer, capacity, nullptr);
                    })),
                    kOk);
        HT_CHECK_EQ(std::string(importedId.empty() ? "" : importedId.data()), std::string(row.address));
        const auto json = LastJson(*device, 0x30);
        HT_CHECK_EQ(Member(json, "type"), std::string(row.deviceType));
        HT_CHECK_EQ(Member(json, "privateKey"), std::string(row.keyBase58));
        HT_CHECK_EQ(Member(json, "passwordHash"), std::string(kPasswordHash));
    }
    // A key text too short to be a key never reaches the device.
    const size_t importsSent = device->RequestsFor(0x30).size();
    length = static_cast<uint16_t>(publicId.size());
    HT_CHECK_EQ(TL(tl_ImportWallet, id, WT_bitCoin, Raw(kPassword), Length(kPassword), nullptr, 0, kHexKey, 15,
                   publicId.data(), &length, nullptr),
                static_cast<uint16_t>(EC_WRONG_PARAMETER_VALUE));
    HT_CHECK_EQ(device->RequestsFor(0x30).size(), importsSent);

    // Removal wants the wallet's password; afterwards the device knows it no more.
    HT_CHECK_EQ(TL(tl_RemoveWallet, id, WT_bitCoin, wallet.c_str(), Raw(kPassword), Length(kPassword)), kLocked);
    HT_CHECK_EQ(TL(tl_RemoveWallet, id, WT_bitCoin, wallet.c_str(), Raw(kNewPassword), Length(kNewPassword)), kOk);
    HT_CHECK_EQ(Member(LastJson(*device, 0x09), "wallet"), wallet);
    HT_CHECK_EQ(TL(tl_WalletStatus, id, WT_bitCoin, wallet.c_str(), &status), kNoWallet);
    listed = List(id, {WT_bitCoin});
    HT_REQUIRE_EQ(listed.size(), 1u);
    HT_CHECK_EQ(listed[0].address, std::string(kImportedBitcoin));

    CheckNothingLogged(logFrom, {kPassword, kPasswordBase58, kPasswordHash, kNewPassword, kNewPasswordBase58,
                                 kNewPasswordHash, kWifKey, kWifKeyBase58, kHexKey, kHexKeyBase58});
}

// ---------------------------------------------------------------------------
// Backups
// ---------------------------------------------------------------------------

// A host backup as the device hands it out: a little-endian length, the
// data, then the first four bytes of SHA-256(SHA-256(data)) (made with
// Python's hashlib for the 46 bytes of text below).
const char* const kHostBackupHex =
    "2e0000005465737361726f20686f7374206261636b75703a2074687265652077616c6c6574732c206f6e6520646576696365be9f1894";

HOST_SCENARIO(22, "devices: backups to the host and to the card, restore, format, erase", DevicesBackups)
{
    const Bytes hostBackup = FromHex(kHostBackupHex);
    HT_REQUIRE_EQ(hostBackup.size(), 54u);
    Bytes corrupted = hostBackup;
    corrupted.back() ^= 0x01;
    const std::string backupData(hostBackup.begin() + 4, hostBackup.end() - 4);

    Plugged device([&](sim::SimDevice& d) {
        d.SetHandler(0x21, [hostBackup](const SimRequest& r) {
            if (Member(Json(r), "type") == "host")
                return SimReply::Ok(std::string(hostBackup.begin(), hostBackup.end()));
            return SimReply::Ok();
        });
        d.SetReply(0x22, SimReply::Ok());
        d.SetReply(0x23, SimReply::Ok(R"({"backups":["tessaro_20240517_1200.bkp","tessaro_20240601_0930.bkp"]})"));
        d.SetReply(0x24, SimReply::Pending(2, SimReply::Ok()));
        d.SetReply(0x25, SimReply::Ok(R"([{"name":"tessaro_20240517_1200.bkp","status":0},)"
                                      R"({"name":"gone.bkp","status":1}])"));
    });
    HT_REQUIRE(device.id != 0);
    const uint8_t id = device.id;

    // To the host: the backup comes back whole, checked, by the size protocol.
    Bytes backup;
    HT_CHECK_EQ((GrowAndRetry<uint8_t, uint32_t>(backup, [&](uint8_t* buffer, uint32_t* capacity) {
                    return TL(tl_Backup, id, static_cast<uint8_t>(0), buffer, capacity);
                })),
                kOk);
    // The host keeps the reply data as they came: the device's blob, then
    // the session cipher's space padding up to a whole block.
    HT_CHECK(Prefix(backup, hostBackup.size()) == hostBackup);
    HT_CHECK_EQ(backup.size() % 16, 0u);
    HT_CHECK(std::all_of(backup.begin() + static_cast<std::ptrdiff_t>(std::min(backup.size(), hostBackup.size())),
                         backup.end(), [](uint8_t b) { return b == 0x20; }));
    HT_CHECK_EQ(Member(LastJson(*device, 0x21), "type"), std::string("host"));

    // A backup whose check bytes do not match is refused, not handed over.
    device->SetReply(0x21, SimReply::Ok(std::string(corrupted.begin(), corrupted.end())));
    Bytes refused(64, 0xA5);
    uint32_t refusedLength = static_cast<uint32_t>(refused.size());
    HT_CHECK_EQ(TL(tl_Backup, id, static_cast<uint8_t>(0), refused.data(), &refusedLength),
                static_cast<uint16_t>(EC_WRONG_DATA));
    HT_CHECK(refused == Bytes(64, 0xA5));

    // Back from the host: the type byte alone, then the backup in one part.
    device->ClearRequests();
    HT_CHECK_EQ(TL(tl_Restore, id, static_cast<uint8_t>(0), backup.data(), static_cast<uint32_t>(backup.size())), kOk);
    {
        const auto requests = device->RequestsFor(0x22);
        HT_REQUIRE_EQ(requests.size(), 2u);
        HT_CHECK(Prefix(requests[0].data, 1) == Bytes{0x00});
        HT_CHECK(requests[1].p1 == std::vector<uint8_t>{0});
        HT_CHECK(Prefix(requests[1].data, backup.size()) == backup);
    }

    // To the card, under a name that travels in Base58.
    Bytes name = BytesOf("wallets-2024");
    uint32_t nameLength = static_cast<uint32_t>(name.size());
    HT_CHECK_EQ(TL(tl_Backup, id, static_cast<uint8_t>(1), name.data(), &nameLength), kOk);
    {
        const auto json = LastJson(*device, 0x21);
        HT_CHECK_EQ(Member(json, "type"), std::string("microSD"));
        HT_CHECK_EQ(Member(json, "name"), std::string("3FfU3aMCpGt8CxE35"));
    }

    std::vector<std::string> names{"left over"};
    HT_CHECK_EQ(TL(tl_AvailableBackups, id, &names), kOk);
    HT_CHECK(names == (std::vector<std::string>{"tessaro_20240517_1200.bkp", "tessaro_20240601_0930.bkp"}));

    // Back from the card: the type byte, the name and a zero, in one request.
    device->ClearRequests();
    const std::string chosen = names.front();
    HT_CHECK_EQ(TL(tl_Restore, id, static_cast<uint8_t>(1), Raw(chosen.c_str()), static_cast<uint32_t>(chosen.size())),
                kOk);
    {
        const auto requests = device->RequestsFor(0x22);
        HT_REQUIRE_EQ(requests.size(), 1u);
        Bytes expected{0x01};
        expected.insert(expected.end(), chosen.begin(), chosen.end());
        expected.push_back(0x00);
        HT_CHECK(Prefix(requests[0].data, expected.size()) == expected);
    }

    // Erasing: one result per name, as the device reports it.
    const std::vector<std::string> erase{"tessaro_20240517_1200.bkp", "gone.bkp"};
    std::vector<backupEraseResultS> results;
    HT_CHECK_EQ(TL(tl_EraseBackups, id, &erase, &results), kOk);
    HT_CHECK(Has(LastJson(*device, 0x25), "backups")
             && Compact(LastJson(*device, 0x25)["backups"]) == R"(["tessaro_20240517_1200.bkp","gone.bkp"])");
    HT_REQUIRE_EQ(results.size(), 2u);
    HT_CHECK(results[0].name == erase[0] && results[0].result == 0);
    HT_CHECK(results[1].name == erase[1] && results[1].result == 1);

    // Formatting takes a while on the device: its pending answer is polled.
    HT_CHECK_EQ(TL(tl_FormatSDCard, id), kOk);
    HT_CHECK_EQ(device->RequestsFor(0x24).size(), 1u);
    HT_CHECK(device->RequestsFor(0x40).size() >= 2u);

    CheckNothingLogged(0, {backupData});
}

// ---------------------------------------------------------------------------
// Channels, device data, the exchange transaction id
// ---------------------------------------------------------------------------

struct DataStore {
    std::mutex mutex;
    std::map<uint32_t, Bytes> records;
    uint32_t next = 9;
};

HOST_SCENARIO(23, "devices: channels, device data and the exchange transaction id", DevicesChannelsAndData)
{
    auto store = std::make_shared<DataStore>();
    Plugged device([&](sim::SimDevice& d) {
        d.SetReply(0x53, SimReply::Ok());
        // A record arrives as attachment 0 behind the command; the device's
        // answer to the continuation names it.
        d.SetReply(0x71, SimReply::Ok());
        d.SetHandler(0x41, [store](const SimRequest& r) {
            const Bytes record = signtest::FirstAttachment(r.data);
            std::lock_guard<std::mutex> guard(store->mutex);
            const uint32_t number = store->next++;
            store->records[number] = record;
            return SimReply::Ok(R"({"ID":)" + std::to_string(number) + "}");
        });
        d.SetHandler(0x70, [store](const SimRequest&) {
            std::lock_guard<std::mutex> guard(store->mutex);
            std::string out = "[";
            for (const auto& [number, record] : store->records)
                out += (out.size() > 1 ? "," : "") + std::string(R"({"ID":)") + std::to_string(number)
                       + R"(,"type":"CERT0000","data":")" + Hex(record) + R"("})";
            return SimReply::Ok(out + "]");
        });
        d.SetHandler(0x72, [store](const SimRequest& r) {
            const auto json = Json(r);
            std::lock_guard<std::mutex> guard(store->mutex);
            if (!Has(json, "ID") || store->records.erase(json["ID"].GetUint()) == 0)
                return SimReply::Status(EC_RECORD_NOT_FOUND);
            return SimReply::Ok();
        });
        d.SetReply(0x34, SimReply::Ok(R"({"exchangeTransactionID":"cn-5f2e9a41d7"})"));
    });
    HT_REQUIRE(device.id != 0);
    const uint8_t id = device.id;

    // A second channel: its own session, selected explicitly, closed at the end.
    HT_CHECK_EQ(TL(tl_CurrentChannel, id), 0u);
    const size_t sessionsBefore = device->RequestsFor(0x60).size();
    uint32_t channel = 0;
    HT_REQUIRE_EQ(TL(tl_GenerateChannel, id, &channel), kOk);
    HT_CHECK_EQ(channel, 1u);
    HT_CHECK_EQ(TL(tl_CurrentChannel, id), 0u);
    const auto sessions = device->RequestsFor(0x60);
    HT_REQUIRE_EQ(sessions.size(), sessionsBefore + 1);
    const uint32_t newHidChannel = sessions.back().channelId;
    HT_CHECK(device->SessionEstablished(newHidChannel));

    HT_CHECK_EQ(TL(tl_SelectChannel, id, channel), kOk);
    HT_CHECK_EQ(TL(tl_CurrentChannel, id), channel);
    HT_CHECK_EQ(TL(tl_ResetRNGSeed, id), kOk);
    HT_REQUIRE_EQ(device->RequestsFor(0x53).size(), 1u);
    HT_CHECK_EQ(device->RequestsFor(0x53)[0].channelId, newHidChannel);

    HT_CHECK_EQ(TL(tl_TerminateChannel, id, channel), kOk);
    HT_CHECK_EQ(TL(tl_CurrentChannel, id), 0u);
    HT_CHECK(device->ChannelClosed(newHidChannel));
    HT_CHECK_EQ(TL(tl_SelectChannel, id, channel), static_cast<uint16_t>(0x6881)); // gone
    // Channel 0 still carries the commands.
    HT_CHECK_EQ(TL(tl_ResetRNGSeed, id), kOk);
    HT_CHECK(device->RequestsFor(0x53).back().channelId != newHidChannel);

    // Device data: a certificate record added, listed, removed.
    const Bytes certificate = {0x30, 0x82, 0x01, 0x0A, 0x02, 0x82, 0x01, 0x01, 0x00};
    uint32_t recordId = 0;
    HT_CHECK_EQ(TL(tl_DeviceDataAdd, id, static_cast<uint8_t>(DDT_certificate), certificate.data(),
                   static_cast<uint32_t>(certificate.size()), &recordId),
                kOk);
    HT_CHECK_EQ(recordId, 9u);
    HT_CHECK_EQ(Member(LastJson(*device, 0x71), "type"), std::string("CERT0000"));
    {
        std::lock_guard<std::mutex> guard(store->mutex);
        HT_CHECK(store->records.count(9) == 1 && store->records[9] == certificate);
    }

    const auto listData = [&] {
        Bytes buffer;
        HT_CHECK_EQ((GrowAndRetry<uint8_t, uint64_t>(buffer, [&](uint8_t* data, uint64_t* length) {
                        return TL(tl_DeviceDataList, id, static_cast<uint8_t>(DDT_certificate), data, length);
                    })),
                    kOk);
        return buffer;
    };
    Bytes list = listData();
    // The entry's data is the device's JSON value as text: the quoted hex.
    const std::string expectedData = "\"" + Hex(certificate) + "\"";
    HT_REQUIRE_EQ(list.size(), 16u + 24u + expectedData.size());
    {
        deviceDataListS header;
        std::memcpy(&header, list.data(), sizeof header);
        HT_CHECK_EQ(header.count, 1u);
        HT_CHECK(reinterpret_cast<uint8_t*>(header.entries) == list.data() + 16);
        deviceDataEntryS entry;
        std::memcpy(&entry, list.data() + 16, sizeof entry);
        HT_CHECK_EQ(entry.type, static_cast<uint8_t>(DDT_certificate));
        HT_CHECK_EQ(entry.id, 9u);
        HT_CHECK_EQ(entry.length, static_cast<uint32_t>(expectedData.size()));
        HT_CHECK(entry.data == list.data() + 40);
        HT_CHECK_EQ(std::string(list.begin() + 40, list.end()), expectedData);
    }
    HT_CHECK_EQ(Member(LastJson(*device, 0x70), "type"), std::string("CERT0000"));

    HT_CHECK_EQ(TL(tl_DeviceDataRemove, id, static_cast<uint8_t>(DDT_certificate), 9u), kOk);
    {
        const auto json = LastJson(*device, 0x72);
        HT_CHECK_EQ(Member(json, "type"), std::string("CERT0000"));
        HT_CHECK(Has(json, "ID") && json["ID"].GetUint() == 9u);
    }
    HT_CHECK_EQ(TL(tl_DeviceDataRemove, id, static_cast<uint8_t>(DDT_certificate), 9u),
                static_cast<uint16_t>(EC_RECORD_NOT_FOUND));
    list = listData();
    HT_REQUIRE_EQ(list.size(), 16u); // the header alone
    {
        deviceDataListS header;
        std::memcpy(&header, list.data(), sizeof header);
        HT_CHECK_EQ(header.count, 0u);
    }

    // The exchange transaction id: the exchange's name packed as the program
    // packs it (first character in the lowest byte), the amount 2^64 + 5 as
    // four words, least significant first, a missing refund address empty.
    const char exchangeName[] = "ChangeNO";
    uint64_t exchangeId = 0;
    for (int i = 7; i >= 0; --i)
        exchangeId = exchangeId << 8 | static_cast<uint8_t>(exchangeName[i]);
    const uint64_t amount[4] = {5, 1, 0, 0};
    const std::string from = TSTools::WalletExpandedNameFromType(WT_bitCoin, "", "");
    const std::string to = TSTools::WalletExpandedNameFromType(WT_ethereum, "", "");
    std::vector<char> transactionId;
    HT_CHECK_EQ((GrowAndRetry<char, uint32_t>(transactionId, [&](char* buffer, uint32_t* capacity) {
                    return TL(tl_CreateExchangeTransactionID, id, exchangeId, from.c_str(), to.c_str(), amount,
                              kBitcoinWallet, kImportedEthereum, nullptr, buffer, capacity);
                })),
                kOk);
    HT_CHECK_EQ(std::string(transactionId.begin(), transactionId.end()), std::string("cn-5f2e9a41d7"));
    {
        const auto json = LastJson(*device, 0x34);
        HT_CHECK_EQ(Member(json, "exchangeID"), std::string("ChangeNO"));
        HT_CHECK_EQ(Member(json, "fromCurrency"), from);
        HT_CHECK_EQ(Member(json, "toCurrency"), to);
        HT_CHECK_EQ(Member(json, "fromAmount"), std::string("18446744073709551621")); // 2^64 + 5
        HT_CHECK_EQ(Member(json, "fromAddress"), std::string(kBitcoinWallet));
        HT_CHECK_EQ(Member(json, "toAddress"), std::string(kImportedEthereum));
        HT_CHECK_EQ(Member(json, "refundAddress"), std::string(""));
    }
}

// ---------------------------------------------------------------------------
// Interruptions
// ---------------------------------------------------------------------------

// Runs an export on a worker thread, as the program runs the ones that wait
// for the user.
class Worker {
public:
    explicit Worker(std::function<uint16_t()> run)
        : thread_([this, run = std::move(run)] {
              status_ = run();
              done_ = true;
          })
    {
    }
    ~Worker()
    {
        if (thread_.joinable()) {
            if (done_)
                thread_.join();
            else
                thread_.detach(); // already reported by Finish; never wait forever
        }
    }
    // The status, once the export returned within the limit.
    bool Finish(std::chrono::milliseconds limit, uint16_t* status)
    {
        if (!WaitUntil([this] { return done_.load(); }, limit))
            return false;
        thread_.join();
        *status = status_;
        return true;
    }

private:
    std::atomic<bool> done_{false};
    uint16_t status_ = 0;
    std::thread thread_;
};

HOST_SCENARIO(24, "devices: a confirmation cancelled from the interface thread, a device pulled mid-command",
              DevicesInterruptions)
{
    const size_t logFrom = Recorder().Events().size();
    Plugged device([&](sim::SimDevice& d) {
        // The device waits for the user until told otherwise.
        d.SetReply(0x33, SimReply::Held(SimReply::Ok()));
        d.SetReply(0x0A, SimReply::Held(SimReply::Ok()));
        d.SetReply(0x53, SimReply::Ok());
    });
    HT_REQUIRE(device.id != 0);
    const uint8_t id = device.id;

    // Cancelled: the waiting export ends with the pending status, never success.
    {
        Worker worker([&] {
            return TL(tl_DisplayPrivateKey, id, WT_bitCoin, kBitcoinWallet, Raw(kPassword), Length(kPassword));
        });
        HT_CHECK(device->WaitForRequests(0x40, 1, 90s));
        TL(tl_TerminateCurrentAction, id);
        uint16_t status = 0;
        HT_REQUIRE(worker.Finish(10s, &status));
        HT_CHECK_EQ(status, static_cast<uint16_t>(EC_PREVIOUS_COMMAND_NOT_COMPLETED));
        device->ReleasePending();
    }
    // The device serves the next command.
    HT_CHECK_EQ(TL(tl_ResetRNGSeed, id), kOk);

    // Pulled while the user is asked: the export answers a failure, the host
    // hears the removal, and the id names no device any more.
    device->ClearRequests();
    const size_t removalsBefore = Recorder().DeviceEvents().size();
    {
        Worker worker([&] {
            return TL(tl_ChangeWalletPassword, id, WT_bitCoin, kBitcoinWallet, Raw(kPassword), Length(kPassword),
                      Raw(kNewPassword), Length(kNewPassword));
        });
        HT_CHECK(device->WaitForRequests(0x40, 1, 90s));
        HT_CHECK_EQ(UnplugAndWait(*device), id);
        uint16_t status = kOk;
        HT_REQUIRE(worker.Finish(20s, &status));
        HT_CHECK(status != kOk);
    }
    const auto events = Recorder().DeviceEvents();
    HT_REQUIRE(events.size() > removalsBefore);
    HT_CHECK(events.back().message == CM_DeviceRemoved && events.back().device == id);

    const firmwareVersionS gone = TL(tl_FirmwareVersion, id);
    HT_CHECK(gone.major == 0 && gone.minor == 0 && gone.viewOnly == 1);
    uint32_t types[4];
    uint16_t count = 4;
    HT_CHECK_EQ(TL(tl_WalletTypes, id, types, &count), static_cast<uint16_t>(EC_WRONG_PARAMETER_VALUE));

    CheckNothingLogged(logFrom, {kPassword, kPasswordBase58, kPasswordHash, kNewPassword, kNewPasswordBase58,
                                 kNewPasswordHash});
}

}  // namespace
}  // namespace hosttest
