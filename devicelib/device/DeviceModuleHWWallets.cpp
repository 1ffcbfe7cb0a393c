// Wallet creation, import, removal, copy and the password member that every
// password-bearing request carries.
#include "devicelib/device/DeviceModuleHW.h"

#include <cstring>
#include <string>
#include <vector>

#include <mbedtls/platform_util.h>

#include "devicelib/device/DeviceJson.h"
#include "shared/hash/Hashes.h"
#include "shared/tools/TSTools.h"

namespace {

// Base58 (Bitcoin alphabet) of secret bytes; the shared codec wipes its
// digits, the caller wipes the text.
std::string SecretBase58(const uint8_t* data, size_t length)
{
    return TSTools::EncodeBase58(data, data ? length : 0, B58_bitcoin);
}

// "name":"value" written into one buffer sized up front (the value is
// Base58 text, which needs no escaping).
std::string SecretMember(const std::string& quotedName, const std::string& value)
{
    std::string member;
    member.reserve(quotedName.size() + value.size() + 3);
    member.append(quotedName);
    member.append(":\"");
    member.append(value);
    member.push_back('"');
    return member;
}

} // namespace

std::string DeviceModuleHW::PasswordMember(const char* name, const uint8_t* password, uint16_t length) const
{
    const std::string base = name ? name : "";
    std::string text = SecretBase58(password, password ? length : 0);
    if (protocolNumber.load() <= 100) {
        std::string member = SecretMember(JsonQuote(base), text);
        WipeString(text);
        return member;
    }
    // Newer firmware never sees the password itself, only the SHA-256 of
    // its Base58 text (taken over those ASCII characters).
    uint8_t digest[32];
    TSHash::Sha256(reinterpret_cast<const uint8_t*>(text.data()), text.size(), digest);
    WipeString(text);
    std::string digestText = SecretBase58(digest, sizeof digest);
    mbedtls_platform_zeroize(digest, sizeof digest);
    std::string member = SecretMember(JsonQuote(base + "Hash"), digestText);
    WipeString(digestText);
    return member;
}

namespace {

constexpr uint16_t kStatusOk = 0x9000;
constexpr uint16_t kWrongLength = 0x6700;
constexpr uint16_t kWrongParameter = 0x6AF0;
constexpr uint16_t kWrongData = 0x6A80;
constexpr uint16_t kNotJson = 0x6602;
constexpr uint32_t kLogError = 1;

// A caller's bytes that the length says are there.
bool Present(const uint8_t* bytes, uint16_t length)
{
    return bytes != nullptr || length == 0;
}

// The caller's extra fields as one compact JSON object; empty when none were
// given. False for anything that is not exactly one object: the text goes
// into our own request and must not be able to end it or add members.
bool ExtraFieldsText(const char* extraFields, std::string* compact)
{
    compact->clear();
    if (extraFields == nullptr || *extraFields == '\0')
        return true;
    return CompactJsonObject(extraFields, compact);
}

// An address in the device's form for a request. An address that was given
// but does not convert (a Velas id the currency cannot read) is refused
// rather than sent as an empty "wallet", which would name no wallet or
// another one.
bool DeviceAddress(const DeviceModule& module, walletTypeE walletType, const char* publicId, std::string* out)
{
    out->clear();
    if (publicId == nullptr || *publicId == '\0')
        return true;
    *out = module.PublicIdForDevice(walletType, publicId);
    return !out->empty();
}

// Why a reply was refused, for the one log line of the failure.
struct ReplyRead {
    uint16_t status = kStatusOk;
    const char* failure = nullptr;
};

// The "wallet" of a creation, import or copy reply in the caller's form.
ReplyRead ReplyPublicId(const DeviceModule& module, const commandReplyS& reply, walletTypeE walletType,
                        std::string* id)
{
    rapidjson::Document json;
    if (!DeviceModuleHW::ParseReply(reply.data, json))
        return {kNotJson, "the reply is not JSON"};
    if (!json.IsObject() || !json.HasMember("wallet") || !json["wallet"].IsString())
        return {kWrongData, "the reply names no wallet"};
    const rapidjson::Value& wallet = json["wallet"];
    const std::string deviceText(wallet.GetString(), wallet.GetStringLength());
    *id = module.PublicIdFromDevice(walletType, deviceText);
    // The caller reads the id as a zero-terminated text whose size fits a
    // 16-bit length; a device text that does not convert is no id either.
    if ((id->empty() && !deviceText.empty()) || id->find('\0') != std::string::npos || id->size() >= 0xFFFF)
        return {kWrongData, "the reply's wallet is no public id"};
    return {};
}

} // namespace

uint16_t DeviceModuleHW::ReadNewWallet(const commandReplyS& reply, walletTypeE walletType, char* publicID,
                                       uint16_t* publicIDLength) const
{
    if (reply.status != kStatusOk && reply.status != kWrongLength)
        return reply.status;
    if (publicIDLength == nullptr)
        return kWrongParameter;
    ReplyRead read;
    if (reply.status == kWrongLength) {
        // The id would not fit the size we announced, and the device made
        // nothing. A read time-out also ends here, with no data.
        rapidjson::Document json;
        if (!ParseReply(reply.data, json)) {
            read = {kNotJson, "the reply is not JSON"};
        } else {
            if (!json.IsObject() || !json.HasMember("neededSize")
                || !(json["neededSize"].IsUint64() || json["neededSize"].IsInt64())) {
                read = {kWrongData, "a length reply without \"neededSize\""};
            } else {
                const rapidjson::Value& size = json["neededSize"];
                const uint64_t needed = size.IsUint64() ? size.GetUint64() : static_cast<uint64_t>(size.GetInt64());
                *publicIDLength = static_cast<uint16_t>(needed & 0xFFFF);
                read = {kWrongLength, nullptr};
            }
        }
    } else {
        std::string id;
        read = ReplyPublicId(*this, reply, walletType, &id);
        if (read.status == kStatusOk) {
            const uint16_t capacity = *publicIDLength;
            const size_t needed = id.size() + 1;
            *publicIDLength = static_cast<uint16_t>(needed);
            // The wallet exists on the device now: a caller that gets 0x6700
            // here must list the wallets to find it, not create it again.
            if (capacity < needed) {
                read = {kWrongLength, "the new wallet's id does not fit the buffer"};
            } else if (publicID == nullptr) {
                read = {kWrongParameter, nullptr};
            } else {
                std::memcpy(publicID, id.data(), id.size());
                publicID[id.size()] = '\0';
            }
        }
    }
    if (read.failure)
        Log(kLogError, std::string("device: new wallet: ") + read.failure);
    return read.status;
}

uint16_t DeviceModuleHW::ReadCopiedWallet(const commandReplyS& reply, walletTypeE newWalletType, char* publicID,
                                          uint16_t* publicIDLength) const
{
    if (reply.status != kStatusOk)
        return reply.status;
    if (publicIDLength == nullptr)
        return kWrongParameter;
    std::string id;
    ReplyRead read = ReplyPublicId(*this, reply, newWalletType, &id);
    if (read.status == kStatusOk) {
        const uint16_t capacity = *publicIDLength;
        *publicIDLength = static_cast<uint16_t>(id.size());
        // The copy exists on the device now; as after a creation, a caller
        // that gets 0x6700 lists the wallets rather than copying again.
        if (capacity < id.size())
            read = {kWrongLength, "the copy's id does not fit the buffer"};
        else if (publicID == nullptr)
            read = {kWrongParameter, nullptr};
        else
            std::memcpy(publicID, id.data(), id.size());
    }
    if (read.failure)
        Log(kLogError, std::string("device: copied wallet: ") + read.failure);
    return read.status;
}

uint16_t DeviceModuleHW::GenerateWallet(walletTypeE walletType, const uint8_t* password, uint16_t passwordLength,
                                        const uint8_t* userData, uint16_t userDataLength, char* publicID,
                                        uint16_t* publicIDLength, const char* extraFields)
{
    const std::string type = WalletTypeName(walletType);
    std::string extra;
    // The buffer is checked before the device makes a key: a wallet made for
    // a caller who cannot receive its id would be made again on the retry.
    if (type.empty() || publicID == nullptr || publicIDLength == nullptr || !Present(password, passwordLength)
        || !ExtraFieldsText(extraFields, &extra))
        return kWrongParameter;

    JsonRequest request;
    std::string member = PasswordMember("password", password, passwordLength);
    request.String("type", type).Member(member);
    WipeString(member);
    request.String("userData", TSTools::EncodeBase58(userData, userData ? userDataLength : 0, B58_bitcoin))
        .String("publicIDSize", std::to_string(*publicIDLength));
    if (!extra.empty())
        request.Raw("extraFields", extra);

    const commandReplyS reply = ExchangeCommand(kCla, kInsGenerateWallet, request.Take(), {}, true, false);
    return ReadNewWallet(reply, walletType, publicID, publicIDLength);
}

uint16_t DeviceModuleHW::ImportWallet(walletTypeE walletType, const uint8_t* password, uint16_t passwordLength,
                                      const uint8_t* userData, uint16_t userDataLength, const uint8_t* privateKey,
                                      uint16_t privateKeyLength, char* publicID, uint16_t* publicIDLength,
                                      const char* extraFields)
{
    const std::string type = WalletTypeName(walletType);
    std::string extra;
    if (type.empty() || publicID == nullptr || publicIDLength == nullptr || privateKey == nullptr
        || privateKeyLength == 0 || !Present(password, passwordLength) || !ExtraFieldsText(extraFields, &extra))
        return kWrongParameter;

    JsonRequest request;
    std::string member = PasswordMember("password", password, passwordLength);
    request.String("type", type).Member(member);
    WipeString(member);
    request.String("userData", TSTools::EncodeBase58(userData, userData ? userDataLength : 0, B58_bitcoin));
    std::string key = SecretBase58(privateKey, privateKeyLength);
    request.String("privateKey", key);
    WipeString(key);
    request.String("publicIDSize", std::to_string(*publicIDLength));
    if (!extra.empty())
        request.Raw("extraFields", extra);

    const commandReplyS reply = ExchangeCommand(kCla, kInsImportWallet, request.Take(), {}, true, false);
    return ReadNewWallet(reply, walletType, publicID, publicIDLength);
}

uint16_t DeviceModuleHW::RemoveWallet(walletTypeE walletType, const char* sourcePublicID, const uint8_t* password,
                                      uint16_t passwordLength)
{
    const std::string type = WalletTypeName(walletType);
    std::string wallet;
    if (type.empty() || sourcePublicID == nullptr || *sourcePublicID == '\0' || !Present(password, passwordLength)
        || !DeviceAddress(*this, walletType, sourcePublicID, &wallet))
        return kWrongParameter;

    JsonRequest request;
    request.String("type", type).String("wallet", wallet);
    std::string member = PasswordMember("password", password, passwordLength);
    request.Member(member);
    WipeString(member);
    return ExchangeCommand(kCla, kInsRemoveWallet, request.Take(), {}, false, false).status;
}

uint16_t DeviceModuleHW::ChangeWalletPassword(walletTypeE walletType, const char* sourcePublicID,
                                              const uint8_t* oldPassword, uint16_t oldPasswordLength,
                                              const uint8_t* newPassword, uint16_t newPasswordLength)
{
    const std::string type = WalletTypeName(walletType);
    std::string wallet;
    if (type.empty() || !Present(oldPassword, oldPasswordLength) || !Present(newPassword, newPasswordLength)
        || !DeviceAddress(*this, walletType, sourcePublicID, &wallet))
        return kWrongParameter;

    JsonRequest request;
    request.String("type", type).String("wallet", wallet);
    std::string member = PasswordMember("oldPassword", oldPassword, oldPasswordLength);
    request.Member(member);
    WipeString(member);
    member = PasswordMember("newPassword", newPassword, newPasswordLength);
    request.Member(member);
    WipeString(member);
    return ExchangeCommand(kCla, kInsChangeWalletPassword, request.Take(), {}, false, false).status;
}

uint16_t DeviceModuleHW::CheckWalletPassword(walletTypeE walletType, const char* sourcePublicID,
                                             const uint8_t* password, uint16_t passwordLength)
{
    const std::string type = WalletTypeName(walletType);
    std::string wallet;
    if (type.empty() || !Present(password, passwordLength)
        || !DeviceAddress(*this, walletType, sourcePublicID, &wallet))
        return kWrongParameter;

    JsonRequest request;
    request.String("type", type).String("wallet", wallet);
    std::string member = PasswordMember("password", password, passwordLength);
    request.Member(member);
    WipeString(member);
    return ExchangeCommand(kCla, kInsCheckWalletPassword, request.Take(), {}, false, false).status;
}

uint16_t DeviceModuleHW::CopyWalletToType(walletTypeE walletType, walletTypeE newWalletType,
                                          const char* sourcePublicID, const uint8_t* password,
                                          uint16_t passwordLength, char* newPublicID, uint16_t* newPublicIDLength)
{
    const std::string type = WalletTypeName(walletType);
    const std::string newType = WalletTypeName(newWalletType);
    std::string wallet;
    // As for a creation, the buffer is checked first: the copy is a new
    // wallet on the device whose id the caller must be able to receive.
    if (type.empty() || newType.empty() || sourcePublicID == nullptr || *sourcePublicID == '\0'
        || newPublicID == nullptr || newPublicIDLength == nullptr || !Present(password, passwordLength)
        || !DeviceAddress(*this, walletType, sourcePublicID, &wallet))
        return kWrongParameter;

    JsonRequest request;
    request.String("type", type).String("newType", newType).String("wallet", wallet);
    std::string member = PasswordMember("password", password, passwordLength);
    request.Member(member);
    WipeString(member);

    const commandReplyS reply = ExchangeCommand(kCla, kInsCopyWalletToType, request.Take(), {}, true, false);
    return ReadCopiedWallet(reply, newWalletType, newPublicID, newPublicIDLength);
}
