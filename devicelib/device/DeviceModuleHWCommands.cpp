// PIN, identity and display commands, and the commands that carry records
// rather than wallets: the exchange transaction id and the device data list.
// Each is one command exchange without state in the library; the readers of
// their replies are static so that tests and fuzz targets reach them alone.

#include <limits>

#include "devicelib/device/DeviceJson.h"
#include "devicelib/device/DeviceModuleHW.h"
#include "shared/tools/TSTools.h"
#include "shared/types/Enumerations.h"

namespace {

// The reply as a JSON document: 0x9000, or 0x6602 when it does not read
// (a number out of range included: RFC 8259, section 6).
uint16_t ParseCommandReply(const std::vector<uint8_t>& data, rapidjson::Document& document)
{
    if (!DeviceModuleHW::ParseReply(data, document))
        return EC_WRONG_CHECKSUM;
    return EC_NO_ERROR;
}

// The member of an object, or none.
const rapidjson::Value* Member(const rapidjson::Value& object, const char* name)
{
    if (!object.IsObject())
        return nullptr;
    const auto it = object.FindMember(name);
    return it == object.MemberEnd() ? nullptr : &it->value;
}

// A non-negative integer member that fits 32 bits: the device's counts and
// record numbers; a wider or negative value would arrive changed.
bool Unsigned32Member(const rapidjson::Value& object, const char* name, uint32_t* value)
{
    const rapidjson::Value* member = Member(object, name);
    if (member == nullptr || !member->IsUint())
        return false;
    *value = member->GetUint();
    return true;
}

// The password member of a request, built without a null pointer: a missing
// password is sent as the empty one.
void AddPasswordMember(const DeviceModuleHW& module, JsonRequest& request, const uint8_t* password,
                       uint16_t length)
{
    std::string member = module.PasswordMember("password", password, password != nullptr ? length : 0);
    request.Member(member);
    WipeString(member);
}

} // namespace

// ---------------------------------------------------------------------------
// Reply readers
// ---------------------------------------------------------------------------

uint16_t DeviceModuleHW::ReadMaxInputs(const std::vector<uint8_t>& data, uint32_t* maxInputs)
{
    rapidjson::Document document;
    const uint16_t parsed = ParseCommandReply(data, document);
    if (parsed != EC_NO_ERROR)
        return parsed;
    uint32_t value = 0;
    if (maxInputs == nullptr || !Unsigned32Member(document, "MaxInputs", &value))
        return EC_WRONG_DATA;
    *maxInputs = value;
    return EC_NO_ERROR;
}

uint16_t DeviceModuleHW::ReadDeviceID(const std::vector<uint8_t>& data, std::vector<uint8_t>* id)
{
    rapidjson::Document document;
    const uint16_t parsed = ParseCommandReply(data, document);
    if (parsed != EC_NO_ERROR)
        return parsed;
    const rapidjson::Value* text = Member(document, "deviceID");
    if (id == nullptr || text == nullptr || !text->IsString())
        return EC_WRONG_DATA;
    // The decoder leaves the vector as it was when a character is outside
    // the alphabet.
    const std::string base58(text->GetString(), text->GetStringLength());
    if (!TSTools::DecodeBase58(base58, id, B58_bitcoin))
        return EC_WRONG_DATA;
    return EC_NO_ERROR;
}

uint16_t DeviceModuleHW::ReadExchangeTransactionID(const std::vector<uint8_t>& data, std::string* transactionId)
{
    rapidjson::Document document;
    const uint16_t parsed = ParseCommandReply(data, document);
    if (parsed != EC_NO_ERROR)
        return parsed;
    const rapidjson::Value* text = Member(document, "exchangeTransactionID");
    if (transactionId == nullptr || text == nullptr || !text->IsString())
        return EC_WRONG_DATA;
    transactionId->assign(text->GetString(), text->GetStringLength());
    return EC_NO_ERROR;
}

uint16_t DeviceModuleHW::ReadDeviceDataID(const std::vector<uint8_t>& data, uint32_t* id)
{
    rapidjson::Document document;
    const uint16_t parsed = ParseCommandReply(data, document);
    if (parsed != EC_NO_ERROR)
        return parsed;
    uint32_t value = 0;
    if (!Unsigned32Member(document, "ID", &value))
        return EC_WRONG_DATA;
    if (id != nullptr)
        *id = value;
    return EC_NO_ERROR;
}

uint16_t DeviceModuleHW::ReadDeviceDataList(const std::vector<uint8_t>& data, std::vector<deviceDataRecordS>* entries)
{
    if (entries == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    rapidjson::Document document;
    const uint16_t parsed = ParseCommandReply(data, document);
    if (parsed != EC_NO_ERROR)
        return parsed;
    if (!document.IsArray())
        return EC_WRONG_DATA;

    entries->clear();
    for (const rapidjson::Value& element : document.GetArray()) {
        uint32_t id = 0;
        const rapidjson::Value* type = Member(element, "type");
        const rapidjson::Value* value = Member(element, "data");
        // An incomplete element ends the walk; what was read before it stays.
        if (!Unsigned32Member(element, "ID", &id) || type == nullptr || !type->IsString() || value == nullptr)
            return EC_WRONG_DATA;
        const deviceDataTypeE dataType =
            TSTools::DeviceDataType(std::string(type->GetString(), type->GetStringLength()));
        if (dataType == DDT_unknown)
            continue;
        // The data is the value as compact JSON text: a text keeps its
        // quotation marks, so "abc" gives five bytes.
        const std::string compact = CompactJson(*value);
        entries->push_back(deviceDataRecordS{static_cast<uint32_t>(dataType), id,
                                             std::vector<uint8_t>(compact.begin(), compact.end())});
    }
    return EC_NO_ERROR;
}

// ---------------------------------------------------------------------------
// PIN, identity and display
// ---------------------------------------------------------------------------

uint16_t DeviceModuleHW::MaxInputsForOutputs(walletTypeE walletType, uint32_t outputs, uint32_t* maxInputs)
{
    const std::string name = WalletTypeName(walletType);
    if (name.empty() || outputs == 0 || maxInputs == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    const commandReplyS reply = ExchangeCommand(
        kCla, kInsMaxInputsForOutputs, JsonRequest().String("type", name).Number("outputs", outputs).Take(), {},
        false, false);
    if (reply.status != EC_NO_ERROR)
        return reply.status;
    return ReadMaxInputs(reply.data, maxInputs);
}

uint16_t DeviceModuleHW::EnterGlobalPin(const uint8_t* pin, uint16_t length)
{
    if (pin == nullptr)
        return EC_WRONG_DATA;
    JsonRequest request;
    AddPasswordMember(*this, request, pin, length);
    // The exchange wipes the request it is given.
    return ExchangeCommand(kCla, kInsEnterGlobalPin, request.Take(), {}, false, false).status;
}

uint16_t DeviceModuleHW::DisplayPrivateKey(walletTypeE walletType, const char* sourcePublicID,
                                           const uint8_t* password, uint16_t passwordLength)
{
    const std::string name = WalletTypeName(walletType);
    if (name.empty() || sourcePublicID == nullptr || sourcePublicID[0] == '\0')
        return EC_WRONG_PARAMETER_VALUE;
    JsonRequest request;
    request.String("type", name).String("wallet", PublicIdForDevice(walletType, sourcePublicID));
    AddPasswordMember(*this, request, password, passwordLength);
    return ExchangeCommand(kCla, kInsDisplayPrivateKey, request.Take(), {}, false, false).status;
}

uint16_t DeviceModuleHW::DeviceID(std::vector<uint8_t>* id)
{
    if (id == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    const commandReplyS reply = ExchangeCommand(kCla, kInsDeviceID, std::string(), {}, true, false);
    if (reply.status != EC_NO_ERROR)
        return reply.status;
    return ReadDeviceID(reply.data, id);
}

uint16_t DeviceModuleHW::ResetRNGSeed()
{
    return ExchangeCommand(kCla, kInsResetRNGSeed, std::string(), {}, false, false).status;
}

uint16_t DeviceModuleHW::ForgetGlobalPin()
{
    return ExchangeCommand(kCla, kInsForgetGlobalPin, std::string(), {}, false, false).status;
}

uint16_t DeviceModuleHW::DisplayAddress(walletTypeE walletType, const char* sourcePublicID, const char* extraInfo)
{
    const std::string name = WalletTypeName(walletType);
    if (name.empty() || sourcePublicID == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    JsonRequest request;
    request.String("type", name).String("address", PublicIdForDevice(walletType, sourcePublicID));
    if (extraInfo != nullptr && extraInfo[0] != '\0')
        request.String("extraInfo", extraInfo);
    return ExchangeCommand(kCla, kInsDisplayAddress, request.Take(), {}, false, false).status;
}

// ---------------------------------------------------------------------------
// Exchange transaction id and device data
// ---------------------------------------------------------------------------

uint16_t DeviceModuleHW::CreateExchangeTransactionID(uint64_t exchangeId, const std::string& fromCurrency,
                                                     const std::string& toCurrency, const uint256_t& fromAmount,
                                                     const std::string& fromAddress, const std::string& toAddress,
                                                     const std::string& refundAddress, char* transactionId,
                                                     uint32_t* transactionIdLength)
{
    if (transactionIdLength == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    JsonRequest request;
    request.String("exchangeID", TSTools::ExchangeIDToString(exchangeId))
        .String("fromCurrency", fromCurrency)
        .String("toCurrency", toCurrency)
        .String("fromAmount", fromAmount.str(10))
        .String("fromAddress", fromAddress)
        .String("toAddress", toAddress)
        .String("refundAddress", refundAddress);
    const commandReplyS reply =
        ExchangeCommand(kCla, kInsCreateExchangeTransactionID, request.Take(), {}, true, false);
    if (reply.status != EC_NO_ERROR)
        return reply.status;

    std::string id;
    const uint16_t read = ReadExchangeTransactionID(reply.data, &id);
    if (read != EC_NO_ERROR)
        return read;
    if (id.size() > std::numeric_limits<uint32_t>::max())
        return EC_WRONG_DATA;
    const uint32_t capacity = *transactionIdLength;
    *transactionIdLength = static_cast<uint32_t>(id.size());
    if (capacity < id.size())
        return EC_WRONG_LENGTH;
    if (transactionId == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    id.copy(transactionId, id.size());
    return EC_NO_ERROR;
}

uint16_t DeviceModuleHW::DeviceDataAdd(deviceDataTypeE dataType, const uint8_t* data, uint32_t length, uint32_t* id)
{
    const char* name = TSTools::DeviceDataName(dataType);
    if (name == nullptr || data == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    constexpr uint32_t kDataKey = 0;
    deviceAttachmentsT attachments;
    attachments[kDataKey].assign(data, data + length);
    JsonRequest request;
    request.String("type", name).Member(BinaryMember("data", attachments[kDataKey], kDataKey));
    // Up to protocol 100 the exchange leaves the attachments unsent; above
    // it, the reply read below is the one to the attachment block.
    const commandReplyS reply = ExchangeCommand(kCla, kInsDeviceDataAdd, request.Take(), attachments, true, false);
    if (reply.status != EC_NO_ERROR)
        return reply.status;
    return ReadDeviceDataID(reply.data, id);
}

uint16_t DeviceModuleHW::DeviceDataRemove(deviceDataTypeE dataType, uint32_t id)
{
    const char* name = TSTools::DeviceDataName(dataType);
    if (name == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    return ExchangeCommand(kCla, kInsDeviceDataRemove, JsonRequest().String("type", name).Number("ID", id).Take(), {},
                           false, false)
        .status;
}

uint16_t DeviceModuleHW::DeviceDataList(deviceDataTypeE dataType, std::vector<deviceDataRecordS>* entries)
{
    const char* name = TSTools::DeviceDataName(dataType);
    if (name == nullptr || entries == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    const commandReplyS reply =
        ExchangeCommand(kCla, kInsDeviceDataList, JsonRequest().String("type", name).Take(), {}, true, false);
    if (reply.status != EC_NO_ERROR)
        return reply.status;
    return ReadDeviceDataList(reply.data, entries);
}
