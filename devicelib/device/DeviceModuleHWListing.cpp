// The wallet listing: one request for every type asked for, or, when the
// device refuses a combined request, one per type. The device answers either
// with whole wallet descriptions or with bare addresses whose details are
// then read wallet by wallet. The records go to the caller packed:
//
//   offset 0  u32 wallet type       offset 8   u16 address length A
//          4  u16 status flags             10  u16 tail length (U + E)
//          6  u8  password id              12  u16 user data length U
//          7  u8  reserved (0)             14  address, user data, extra fields
//
// all little-endian, no padding, no count: the length tells where they end.
#include <algorithm>
#include <cstring>
#include <limits>

#include "devicelib/device/DeviceJson.h"
#include "devicelib/device/DeviceModuleHW.h"
#include "shared/tools/TSTools.h"

namespace {

constexpr walletTypeE kAllTypes = static_cast<walletTypeE>(0xFFFFFFFE); // -2
constexpr walletTypeE kNoType = static_cast<walletTypeE>(0xFFFFFFFF);   // -1
constexpr uint32_t kAllDetails = 0xFFFFFFFF;
constexpr uint32_t kDetailUserData = 0x1;
constexpr uint32_t kDetailExtraFields = 0x2;
constexpr uint32_t kDetailStatus = 0x4;
constexpr uint16_t kStatusUnread = 0xFFFF;
constexpr uint16_t kMaxSavedTypes = 1024;
constexpr uint16_t kUserDataBuffer = 1024;

const rapidjson::Value* FindMember(const rapidjson::Value& object, const char* name)
{
    if (!object.IsObject())
        return nullptr;
    const auto it = object.FindMember(name);
    return it == object.MemberEnd() ? nullptr : &it->value;
}

std::string Text(const rapidjson::Value& value)
{
    return std::string(value.GetString(), value.GetStringLength());
}

// Extra fields worth carrying: not null and not an empty object, array or
// string.
bool HasContent(const rapidjson::Value& value)
{
    if (value.IsNull())
        return false;
    if (value.IsObject())
        return value.MemberCount() != 0;
    if (value.IsArray())
        return !value.Empty();
    if (value.IsString())
        return value.GetStringLength() != 0;
    return true;
}

// The wallet type of a device name; a name with a zero byte inside is no
// name of the table, whatever its first eight characters say.
walletTypeE TypeOfName(const std::string& name)
{
    if (name.find('\0') != std::string::npos)
        return kNoType;
    return DeviceModule::WalletTypeFromName(name);
}

} // namespace

std::string DeviceModuleHW::ListingRequest(const std::vector<std::string>& names, uint32_t details)
{
    JsonRequest request;
    request.String("type", TSTools::JoinWithSeparator(names, ",", true));
    if (details != 0) {
        std::string words;
        if (details == kAllDetails) {
            words = "all";
        } else {
            // The device's order of the words, not the order of the bits.
            std::vector<std::string> parts;
            if (details & kDetailUserData)
                parts.emplace_back("userData");
            if (details & kDetailStatus)
                parts.emplace_back("status");
            if (details & kDetailExtraFields)
                parts.emplace_back("extraFields");
            words = TSTools::JoinWithSeparator(parts, ",", true);
        }
        request.String("details", words);
    }
    return request.Take();
}

uint16_t DeviceModuleHW::ReadWalletList(const std::vector<uint8_t>& data, uint32_t details, walletTypeE walletType,
                                        std::vector<uint8_t>* records)
{
    if (records == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    rapidjson::Document json;
    if (!ParseReply(data, json))
        return EC_WRONG_CHECKSUM;

    if (json.IsArray()) {
        // Whole wallet descriptions.
        for (const rapidjson::Value& element : json.GetArray()) {
            const rapidjson::Value* name = FindMember(element, "type");
            const rapidjson::Value* address = FindMember(element, "address");
            if (name == nullptr || address == nullptr || !name->IsString() || !address->IsString())
                continue;
            walletListEntryS wallet;
            wallet.type = TypeOfName(Text(*name));
            if (wallet.type == kNoType)
                continue;

            if (const rapidjson::Value* status = FindMember(element, "status")) {
                wallet.status = WalletStatusFromJson(*status);
                if (wallet.status == kStatusUnread)
                    return EC_WRONG_DATA;
            }
            if (const rapidjson::Value* passId = FindMember(element, "passId")) {
                if (passId->IsUint64())
                    wallet.passId = static_cast<uint8_t>(passId->GetUint64());
            }
            if (const rapidjson::Value* extra = FindMember(element, "extraFields")) {
                if (HasContent(*extra))
                    wallet.extraFields = CompactJson(*extra);
            }
            // Checked even when the caller did not ask for user data: a
            // reply that carries a broken value is not trusted as a whole.
            if (const rapidjson::Value* userData = FindMember(element, "userData")) {
                if (!userData->IsString())
                    return EC_WRONG_DATA;
                if (userData->GetStringLength() != 0
                    && !TSTools::DecodeBase58(Text(*userData), &wallet.userData, B58_bitcoin))
                    return EC_WRONG_DATA;
            }
            wallet.address = PublicIdFromDevice(wallet.type, Text(*address));
            if (!AppendWalletListRecord(*records, wallet, details))
                return EC_WRONG_DATA;
        }
        return EC_NO_ERROR;
    }

    if (!json.IsObject())
        return EC_WRONG_DATA;
    // Bare addresses of the one type asked for; each wallet's details are a
    // read of their own, after the listing's exchange has ended.
    const rapidjson::Value* wallets = FindMember(json, "wallets");
    if (wallets == nullptr || !wallets->IsArray())
        return EC_WRONG_DATA;
    for (const rapidjson::Value& element : wallets->GetArray()) {
        if (!element.IsString())
            continue;
        walletListEntryS wallet;
        wallet.type = walletType;
        wallet.address = PublicIdFromDevice(walletType, Text(element));

        if (details & kDetailStatus) {
            // Only a complete status answer is taken: the 0xFFFF of an
            // incomplete one would read as every flag set.
            uint16_t status = 0;
            if (WalletStatus(walletType, wallet.address.c_str(), &status) == EC_NO_ERROR)
                wallet.status = status;
        }
        if (details & (kDetailUserData | kDetailExtraFields)) {
            std::vector<uint8_t> buffer(kUserDataBuffer);
            uint16_t length = kUserDataBuffer;
            uint16_t userLength = 0;
            uint8_t passId = 0;
            if (WalletUserData(walletType, wallet.address.c_str(), buffer.data(), &length, &userLength, &passId)
                    == EC_NO_ERROR
                && userLength <= length && length <= buffer.size()) {
                wallet.userData.assign(buffer.begin(), buffer.begin() + userLength);
                wallet.extraFields.assign(buffer.begin() + userLength, buffer.begin() + length);
                wallet.passId = passId;
            }
        }
        if (!AppendWalletListRecord(*records, wallet, details))
            return EC_WRONG_DATA;
    }
    return EC_NO_ERROR;
}

uint16_t DeviceModuleHW::WalletsOfTypes(const uint32_t* walletTypes, uint16_t count, uint32_t details, void* buffer,
                                        uint32_t* bufferLength)
{
    if (walletTypes == nullptr || bufferLength == nullptr || count == 0)
        return EC_WRONG_PARAMETER_VALUE;

    std::vector<std::string> names;
    bool allTypes = false;
    for (uint16_t i = 0; i < count; ++i) {
        const auto type = static_cast<walletTypeE>(walletTypes[i]);
        if (type == kAllTypes)
            allTypes = true;
        std::string name = WalletTypeName(type);
        if (!name.empty())
            names.push_back(std::move(name));
    }
    if (names.empty())
        return EC_WRONG_PARAMETER_VALUE;

    std::vector<uint8_t> records;
    uint16_t status = EC_NO_ERROR;
    const commandReplyS reply =
        ExchangeCommand(kCla, kInsWalletsOfTypes, ListingRequest(names, details), {}, true, false);
    if (reply.status == EC_NO_ERROR) {
        status = ReadWalletList(reply.data, details, static_cast<walletTypeE>(walletTypes[0]), &records);
    } else if (reply.status == EC_WRONG_DATA) {
        // The device does not take this combination at once: ask type by type.
        std::vector<uint32_t> list(walletTypes, walletTypes + count);
        if (allTypes) {
            std::vector<uint32_t> saved(kMaxSavedTypes);
            uint16_t savedCount = kMaxSavedTypes;
            const uint16_t savedStatus = SavedWalletTypes(saved.data(), &savedCount);
            if (savedStatus == EC_NO_ERROR) {
                saved.resize(std::min<size_t>(savedCount, saved.size()));
                list.swap(saved);
            } else {
                status = savedStatus;
            }
        }
        for (const uint32_t type : list) {
            const std::string name = WalletTypeName(static_cast<walletTypeE>(type));
            if (name.empty())
                return EC_WRONG_PARAMETER_VALUE;
            const commandReplyS one =
                ExchangeCommand(kCla, kInsWalletsOfTypes, ListingRequest({name}, details), {}, true, false);
            if (one.status == EC_NO_ERROR)
                status = ReadWalletList(one.data, details, static_cast<walletTypeE>(type), &records);
        }
    } else {
        return reply.status;
    }

    if (status != EC_NO_ERROR)
        return status;
    return CopyWalletListRecords(records, buffer, bufferLength);
}
