// Part of libtssimdevice.so alone: when the library is preloaded into the
// real program (LD_PRELOAD), the devices that TESSARO_SIM_DEVICES names (a
// count, 1 to 8) are plugged as the program loads, so that a whole-program
// run finds them as a user's machine finds a plugged device.
//
// TESSARO_SIM_REPLIES, when set, is a JSON object from command codes ("0x05"
// or "5") to the reply the plugged devices give that command, every time:
// a JSON object is sent as it stands, a string as its text ("" for no data),
// and an array holds one such reply per device in plugging order (the last
// one for any device beyond it), so that devices can differ in name, e.g.
//   {"0x05": {"walletTypes": ["BitCoin1"]}, "0x51": "", "0x0B": [{...}, {...}]}
// scripts/bench.sh gives its devices wallet types and names that way. Text
// that is no such object plugs no device at all, so that a mistyped script
// is not taken for plain devices.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "devicelib/device/simulator/SimDevice.h"

namespace {

// Per command, the reply of each device in plugging order.
using Replies = std::vector<std::pair<uint8_t, std::vector<std::string>>>;

bool ReplyText(const rapidjson::Value& value, std::string* text)
{
    if (value.IsString()) {
        text->assign(value.GetString(), value.GetStringLength());
        return true;
    }
    if (!value.IsObject())
        return false;
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    text->assign(buffer.GetString(), buffer.GetSize());
    return true;
}

bool ReadReplies(const char* text, Replies* replies)
{
    rapidjson::Document json;
    json.Parse(text);
    if (json.HasParseError() || !json.IsObject())
        return false;
    for (auto it = json.MemberBegin(); it != json.MemberEnd(); ++it) {
        const std::string name(it->name.GetString(), it->name.GetStringLength());
        char* end = nullptr;
        const long code = std::strtol(name.c_str(), &end, 0);
        if (name.empty() || *end != '\0' || code < 0 || code > 0xFF)
            return false;
        std::vector<std::string> perDevice;
        if (it->value.IsArray()) {
            for (const rapidjson::Value& one : it->value.GetArray()) {
                if (!ReplyText(one, &perDevice.emplace_back()))
                    return false;
            }
            if (perDevice.empty())
                return false;
        } else if (!ReplyText(it->value, &perDevice.emplace_back())) {
            return false;
        }
        replies->emplace_back(static_cast<uint8_t>(code), std::move(perDevice));
    }
    return true;
}

__attribute__((constructor)) void PlugNamedDevices()
{
    const char* named = std::getenv("TESSARO_SIM_DEVICES");
    if (named == nullptr)
        return;
    char* end = nullptr;
    const long count = std::strtol(named, &end, 10);
    if (end == named || *end != '\0' || count < 1 || count > 8)
        return;
    Replies replies;
    const char* scripted = std::getenv("TESSARO_SIM_REPLIES");
    if (scripted != nullptr && !ReadReplies(scripted, &replies))
        return;
    for (long i = 0; i < count; ++i) {
        sim::SimDevices::Plug([&](sim::SimDevice& device) {
            for (const auto& [code, perDevice] : replies) {
                const size_t at = std::min(static_cast<size_t>(i), perDevice.size() - 1);
                device.SetReply(code, sim::SimReply::Ok(perDevice[at]));
            }
        });
    }
}

}  // namespace
