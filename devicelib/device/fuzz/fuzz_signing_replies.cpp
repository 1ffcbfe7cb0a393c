// Replies of the two signing commands, read from arbitrary bytes, in both
// forms a device answers in: the attachments (protocol above 1.0) and the
// Base58 "signedData" member. The first input byte picks the status and the
// form; the rest is the reply data. The reader answers the reply's own
// status when that is not 0x9000, else one of its three; it leaves the
// output alone and names the failure when it fails, and what it hands out
// is what the reply carried (an empty attachment 0 is an empty result, an
// empty "signedData" none).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "devicelib/device/DeviceModuleHW.h"
#include "shared/tools/TSTools.h"

namespace {

void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    static constexpr uint16_t kStatuses[] = {0x9000, 0x6985, 0x6A80, 0x9000};
    const uint16_t status = kStatuses[data[0] & 3];
    const bool fromAttachments = (data[0] & 4) != 0;
    const commandReplyS reply{status, std::vector<uint8_t>(data + 1, data + size)};

    const std::vector<uint8_t> sentinel = {0xA5, 0x5A};
    std::vector<uint8_t> out = sentinel;
    const char* failure = nullptr;
    const uint16_t read = DeviceModuleHW::ReadSignedResult(reply, fromAttachments, &out, &failure);
    if (status != 0x9000) {
        Check(read == status && out == sentinel && failure == nullptr);
        return 0;
    }
    Check(read == 0x9000 || read == 0x6602 || read == 0x6A80);
    if (read != 0x9000) {
        Check(out == sentinel && failure != nullptr);
        return 0;
    }
    Check(failure == nullptr);
    if (fromAttachments) {
        const deviceAttachmentsT attachments = DeviceModuleHW::ReadAttachments(reply.data);
        const auto it = attachments.find(0);
        Check(it != attachments.end() && it->second == out);
        return 0;
    }
    rapidjson::Document json;
    Check(DeviceModuleHW::ParseReply(reply.data, json) && json.IsObject() && json.HasMember("signedData")
          && json["signedData"].IsString());
    std::vector<uint8_t> decoded;
    Check(TSTools::DecodeBase58(std::string(json["signedData"].GetString(), json["signedData"].GetStringLength()),
                                &decoded, B58_bitcoin)
          && !decoded.empty() && decoded == out);
    return 0;
}
