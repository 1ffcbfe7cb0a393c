#include <charconv>
#include <string_view>

#include "devicelib/device/DeviceJson.h"
#include "devicelib/device/DeviceModuleHW.h"

namespace {

// A part of a version or date text as a decimal number; a part that is not
// one (empty, stray characters, out of range) counts 0.
int64_t NumberPart(std::string_view part)
{
    int64_t value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (error != std::errc() || end != part.data() + part.size())
        return 0;
    return value;
}

std::vector<int64_t> SplitNumbers(std::string_view text, char separator)
{
    std::vector<int64_t> parts;
    if (text.empty())
        return parts;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(NumberPart(text.substr(start)));
            break;
        }
        parts.push_back(NumberPart(text.substr(start, at - start)));
        start = at + 1;
        if (start == text.size())
            break; // a separator at the very end gives no empty last part
    }
    return parts;
}

bool IsInteger(const rapidjson::Value& value)
{
    return value.IsInt64() || value.IsUint64();
}

// The low bits of an integer member, whichever sign it has.
uint64_t IntegerBits(const rapidjson::Value& value)
{
    return value.IsInt64() ? static_cast<uint64_t>(value.GetInt64()) : value.GetUint64();
}

} // namespace

firmwareVersionS DeviceModuleHW::EmptyFirmwareRecord()
{
    firmwareVersionS record{};
    record.protoMajor = 1;
    record.protoMinor = 2;
    return record;
}

bool DeviceModuleHW::ParseReply(const std::vector<uint8_t>& data, rapidjson::Document& document)
{
    size_t start = 0;
    if (data.size() >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF)
        start = 3;
    if (start >= data.size())
        return false;
    // The reader skips the white space the cipher pads with.
    return ParseJsonText(std::string_view(reinterpret_cast<const char*>(data.data()) + start, data.size() - start),
                         document);
}

firmwareVersionS DeviceModuleHW::FirmwareVersion()
{
    std::lock_guard<std::mutex> lock(firmwareMutex);
    if (firmware.major != 0 || firmware.minor != 0 || firmware.revision != 0)
        return firmware;

    const commandReplyS reply = ExchangeCommand(kCla, kInsFirmwareVersion, std::string(), {}, true, true);
    if (reply.status != kStatusOk) {
        // Reset, so that the next call asks again.
        firmware = EmptyFirmwareRecord();
        return firmware;
    }

    rapidjson::Document json;
    if (!ParseReply(reply.data, json) || !json.IsObject())
        return EmptyFirmwareRecord();
    const auto member = [&json](const char* name) -> const rapidjson::Value* {
        const auto it = json.FindMember(name);
        return it == json.MemberEnd() ? nullptr : &it->value;
    };
    const rapidjson::Value* type = member("type");
    const rapidjson::Value* major = member("major");
    const rapidjson::Value* minor = member("minor");
    const rapidjson::Value* revision = member("revision");
    const rapidjson::Value* protoVer = member("protoVer");
    const rapidjson::Value* date = member("date");
    // A key of the wrong kind is read as a missing one: reading a text as
    // a number would be a guess.
    if (type == nullptr || !type->IsString() || major == nullptr || !IsInteger(*major) || minor == nullptr
        || !IsInteger(*minor) || revision == nullptr || !IsInteger(*revision) || protoVer == nullptr
        || !protoVer->IsString() || date == nullptr || !date->IsString())
        return EmptyFirmwareRecord();

    firmwareType.assign(type->GetString(), type->GetStringLength());
    firmware.major = static_cast<uint8_t>(IntegerBits(*major));
    firmware.minor = static_cast<uint8_t>(IntegerBits(*minor));
    firmware.revision = static_cast<uint16_t>(IntegerBits(*revision));

    const auto version = SplitNumbers(std::string_view(protoVer->GetString(), protoVer->GetStringLength()), '.');
    const int64_t versionMajor = version.size() > 0 ? (version[0] & 0xFF) : 0;
    const int64_t versionMinor = version.size() > 1 ? (version[1] & 0xFF) : 0;
    protocolNumber.store(static_cast<int32_t>(versionMajor * 100 + versionMinor));

    const auto day = SplitNumbers(std::string_view(date->GetString(), date->GetStringLength()), '-');
    firmware.year = day.size() > 0 ? static_cast<uint16_t>(day[0]) : 0;
    firmware.month = day.size() >= 2 ? static_cast<uint8_t>(day[1]) : 0;
    firmware.day = day.size() >= 3 ? static_cast<uint8_t>(day[2]) : 0;
    firmware.viewOnly = 0;
    return firmware;
}

availableSpaceS DeviceModuleHW::AvailableSpace()
{
    availableSpaceS space{0, 0};
    const commandReplyS reply = ExchangeCommand(kCla, kInsAvailableSpace, std::string(), {}, true, false);
    if (reply.status != kStatusOk)
        return space;
    rapidjson::Document json;
    if (!ParseReply(reply.data, json) || !json.IsObject())
        return space;
    const auto freeIt = json.FindMember("free");
    const auto completeIt = json.FindMember("complete");
    if (freeIt == json.MemberEnd() || completeIt == json.MemberEnd() || !freeIt->value.IsInt64()
        || !completeIt->value.IsInt64())
        return space;
    space.available = freeIt->value.GetInt64();
    space.complete = completeIt->value.GetInt64();
    return space;
}
