// What the device keeps about one wallet besides its key: the user data (a
// few bytes the program chooses, Base58 on the wire), the extra fields (a
// small JSON object), the password id, and the status flags.
#include <cstring>
#include <limits>

#include "devicelib/device/DeviceJson.h"
#include "devicelib/device/DeviceModuleHW.h"
#include "shared/tools/TSTools.h"

namespace {

constexpr uint16_t kFlagHidden = 0x1;
constexpr uint16_t kFlagSecure = 0x2;
constexpr uint16_t kFlagBackedUp = 0x4;
constexpr uint16_t kStatusUnread = 0xFFFF;

const rapidjson::Value* FindMember(const rapidjson::Value& object, const char* name)
{
    if (!object.IsObject())
        return nullptr;
    const auto it = object.FindMember(name);
    return it == object.MemberEnd() ? nullptr : &it->value;
}

// A flag counts as set only for the integer 1; "1", 1.0 or true are not the
// device's spelling and read as clear.
bool FlagSet(const rapidjson::Value& value)
{
    return (value.IsInt64() && value.GetInt64() == 1) || (value.IsUint64() && value.GetUint64() == 1);
}

// The "type" and "wallet" members that every request of this file opens with.
void WalletMembers(JsonRequest& request, walletTypeE walletType, const std::string& deviceAddress)
{
    request.String("type", DeviceModule::WalletTypeName(walletType)).String("wallet", deviceAddress);
}

} // namespace

uint16_t DeviceModuleHW::WalletStatusFromJson(const rapidjson::Value& object)
{
    const rapidjson::Value* hidden = FindMember(object, "hidden");
    const rapidjson::Value* backedUp = FindMember(object, "backedUp");
    const rapidjson::Value* secure = FindMember(object, "secure");
    if (hidden == nullptr || backedUp == nullptr || secure == nullptr)
        return kStatusUnread;
    uint16_t flags = 0;
    if (FlagSet(*hidden))
        flags |= kFlagHidden;
    if (FlagSet(*secure))
        flags |= kFlagSecure;
    if (FlagSet(*backedUp))
        flags |= kFlagBackedUp;
    return flags;
}

uint16_t DeviceModuleHW::ReadUserDataReply(const std::vector<uint8_t>& data, std::vector<uint8_t>* userData,
                                           std::string* extraFields, uint8_t* passId)
{
    rapidjson::Document json;
    if (!ParseReply(data, json))
        return EC_WRONG_CHECKSUM;
    const rapidjson::Value* encoded = FindMember(json, "userData");
    if (encoded == nullptr || !encoded->IsString())
        return EC_WRONG_DATA;
    std::vector<uint8_t> bytes;
    if (encoded->GetStringLength() != 0
        && !TSTools::DecodeBase58(std::string(encoded->GetString(), encoded->GetStringLength()), &bytes,
                                  B58_bitcoin))
        return EC_WRONG_DATA;

    std::string extra;
    if (const rapidjson::Value* fields = FindMember(json, "extraFields"))
        extra = CompactJson(*fields);

    uint8_t id = 0;
    if (const rapidjson::Value* pass = FindMember(json, "passId")) {
        if (pass->IsUint64())
            id = static_cast<uint8_t>(pass->GetUint64());
    }

    if (userData)
        userData->swap(bytes);
    if (extraFields)
        extraFields->swap(extra);
    if (passId)
        *passId = id;
    return EC_NO_ERROR;
}

uint16_t DeviceModuleHW::WalletUserData(walletTypeE walletType, const char* sourcePublicID, uint8_t* buffer,
                                        uint16_t* bufferLength, uint16_t* userDataLength, uint8_t* passId)
{
    if (bufferLength == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    const std::string address =
        sourcePublicID != nullptr ? PublicIdForDevice(walletType, sourcePublicID) : std::string();
    if (!address.empty() && WalletTypeName(walletType).empty())
        return EC_WRONG_DATA;

    JsonRequest request;
    WalletMembers(request, walletType, address);
    const commandReplyS reply = ExchangeCommand(kCla, kInsWalletUserData, request.Take(), {}, true, false);
    if (reply.status != EC_NO_ERROR)
        return reply.status;

    std::vector<uint8_t> userData;
    std::string extraFields;
    uint8_t id = 0;
    const uint16_t read = ReadUserDataReply(reply.data, &userData, &extraFields, &id);
    if (read != EC_NO_ERROR)
        return read;

    // The size goes back in 16 bits: a reply whose data would not fit is
    // refused rather than answered with a wrapped size.
    const size_t total = userData.size() + extraFields.size();
    if (total > std::numeric_limits<uint16_t>::max())
        return EC_WRONG_DATA;
    const uint16_t capacity = *bufferLength;
    *bufferLength = static_cast<uint16_t>(total);
    if (capacity < total)
        return EC_WRONG_LENGTH;
    if (buffer == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    if (!userData.empty())
        std::memcpy(buffer, userData.data(), userData.size());
    if (!extraFields.empty())
        std::memcpy(buffer + userData.size(), extraFields.data(), extraFields.size());
    if (userDataLength)
        *userDataLength = static_cast<uint16_t>(userData.size());
    if (passId)
        *passId = id;
    return EC_NO_ERROR;
}

uint16_t DeviceModuleHW::SetWalletUserData(walletTypeE walletType, const char* sourcePublicID,
                                           const uint8_t* userData, uint16_t userDataLength,
                                           const char* extraFields)
{
    // A length without its bytes would make us read from nowhere.
    if (userData == nullptr && userDataLength != 0)
        return EC_WRONG_PARAMETER_VALUE;
    // The caller's extra fields become one member of our object: only a
    // single JSON object, written back compact, may go in; anything else
    // could close our object or add members of its own.
    std::string fields;
    if (extraFields != nullptr && extraFields[0] != '\0' && !CompactJsonObject(extraFields, &fields))
        return EC_WRONG_PARAMETER_VALUE;

    const std::string address =
        sourcePublicID != nullptr ? PublicIdForDevice(walletType, sourcePublicID) : std::string();
    JsonRequest request;
    WalletMembers(request, walletType, address);
    request.String("userData", userDataLength != 0 ? TSTools::EncodeBase58(userData, userDataLength, B58_bitcoin)
                                                   : std::string());
    if (!fields.empty())
        request.Raw("extraFields", fields);
    return ExchangeCommand(kCla, kInsSetWalletUserData, request.Take(), {}, false, false).status;
}

uint16_t DeviceModuleHW::WalletStatus(walletTypeE walletType, const char* sourcePublicID, uint16_t* status)
{
    if (status == nullptr || sourcePublicID == nullptr || sourcePublicID[0] == '\0'
        || WalletTypeName(walletType).empty())
        return EC_WRONG_PARAMETER_VALUE;

    JsonRequest request;
    WalletMembers(request, walletType, PublicIdForDevice(walletType, sourcePublicID));
    const commandReplyS reply = ExchangeCommand(kCla, kInsWalletStatus, request.Take(), {}, true, false);
    if (reply.status != EC_NO_ERROR)
        return reply.status;

    rapidjson::Document json;
    if (!ParseReply(reply.data, json))
        return EC_WRONG_CHECKSUM;
    *status = WalletStatusFromJson(json);
    return *status == kStatusUnread ? EC_WRONG_DATA : EC_NO_ERROR;
}

uint16_t DeviceModuleHW::SetWalletStatus(walletTypeE walletType, const char* sourcePublicID, uint16_t status,
                                         uint16_t mask)
{
    if (sourcePublicID == nullptr || sourcePublicID[0] == '\0' || WalletTypeName(walletType).empty())
        return EC_WRONG_PARAMETER_VALUE;
    if ((mask & (kFlagHidden | kFlagSecure | kFlagBackedUp)) == 0)
        return EC_NO_ERROR;

    // The device reads the flags in this order: hidden, backedUp, secure.
    JsonRequest flags;
    if (mask & kFlagHidden)
        flags.Number("hidden", (status & kFlagHidden) ? 1 : 0);
    if (mask & kFlagBackedUp)
        flags.Number("backedUp", (status & kFlagBackedUp) ? 1 : 0);
    if (mask & kFlagSecure)
        flags.Number("secure", (status & kFlagSecure) ? 1 : 0);

    JsonRequest request;
    WalletMembers(request, walletType, PublicIdForDevice(walletType, sourcePublicID));
    request.Raw("status", flags.Take());
    return ExchangeCommand(kCla, kInsSetWalletStatus, request.Take(), {}, false, false).status;
}
