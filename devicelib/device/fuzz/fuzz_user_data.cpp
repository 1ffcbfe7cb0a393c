// User data and status replies read from arbitrary bytes.
//
// Input: the reply data as it is.
// Invariants: the user data reader answers one of its statuses, touches its
// outputs only on success, and then gives bytes that Base58 carries back
// unchanged and extra fields that read as JSON again; the status flags
// of any JSON value are some of the three flags or 0xFFFF.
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
    const std::vector<uint8_t> reply(data, data + size);

    std::vector<uint8_t> userData = {0xA5};
    std::string extraFields = "guard";
    uint8_t passId = 0xA5;
    const uint16_t status = DeviceModuleHW::ReadUserDataReply(reply, &userData, &extraFields, &passId);
    Check(status == 0x9000 || status == 0x6602 || status == 0x6A80);
    if (status != 0x9000) {
        Check(userData == std::vector<uint8_t>{0xA5} && extraFields == "guard" && passId == 0xA5);
    } else {
        std::vector<uint8_t> again;
        Check(TSTools::DecodeBase58(TSTools::EncodeBase58(userData, B58_bitcoin), &again, B58_bitcoin));
        Check(again == userData);
        if (!extraFields.empty()) {
            rapidjson::Document fields;
            fields.Parse(extraFields.data(), extraFields.size());
            // Parsed again, not compared: numbers beyond 64 bits come back
            // as doubles, whose digits need not survive a second reading.
            Check(!fields.HasParseError());
        }
    }

    rapidjson::Document document;
    if (DeviceModuleHW::ParseReply(reply, document)) {
        const uint16_t flags = DeviceModuleHW::WalletStatusFromJson(document);
        Check(flags == 0xFFFF || flags <= 7);
    } else {
        Check(status == 0x6602);
    }
    return 0;
}
