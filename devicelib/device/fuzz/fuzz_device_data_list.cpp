// Replies of the device data list, the device identity, the maximum inputs,
// the exchange transaction id and a new record's number, read from arbitrary
// bytes: every reader answers one of its three statuses, leaves its output
// alone on failure, and what it keeps reads back as what the reply held.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "devicelib/device/DeviceJson.h"
#include "devicelib/device/DeviceModuleHW.h"
#include "shared/tools/TSTools.h"

namespace {

void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

// Nesting is bounded by the readers, so the recursion is too.
bool HasDouble(const rapidjson::Value& value)
{
    if (value.IsDouble())
        return true;
    if (value.IsArray()) {
        for (const auto& element : value.GetArray())
            if (HasDouble(element))
                return true;
    } else if (value.IsObject()) {
        for (const auto& member : value.GetObject())
            if (HasDouble(member.value))
                return true;
    }
    return false;
}

bool ReaderStatus(uint16_t status)
{
    return status == 0x9000 || status == 0x6602 || status == 0x6A80;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<uint8_t> reply(data, data + size);

    // The list: entries before an incomplete element stay; each is a
    // certificate whose data is compact JSON.
    const deviceDataRecordS sentinel{7, 99, {'k'}};
    std::vector<deviceDataRecordS> entries = {sentinel};
    const uint16_t listed = DeviceModuleHW::ReadDeviceDataList(reply, &entries);
    Check(ReaderStatus(listed));
    const bool walked = listed == 0x9000 || !(entries.size() == 1 && entries[0].type == 7);
    if (walked) {
        for (const auto& entry : entries) {
            Check(entry.type == DDT_certificate);
            Check(!entry.data.empty());
            // The data reads as JSON again, and writing it once more changes
            // nothing unless it holds a fraction or a number beyond 64 bits,
            // which the reader keeps only to the nearest double it finds.
            const std::vector<uint8_t> copy(entry.data);
            rapidjson::Document again;
            Check(DeviceModuleHW::ParseReply(copy, again));
            if (!HasDouble(again))
                Check(CompactJson(again) == std::string(entry.data.begin(), entry.data.end()));
        }
    } else {
        Check(entries.size() == 1 && entries[0].id == 99 && entries[0].data == sentinel.data);
    }

    // The identity: on success the vector holds the decoding of the text,
    // which encodes back to it; otherwise it is untouched.
    std::vector<uint8_t> id = {0xEE, 0xEE};
    const uint16_t identified = DeviceModuleHW::ReadDeviceID(reply, &id);
    Check(ReaderStatus(identified));
    if (identified == 0x9000) {
        rapidjson::Document document;
        Check(DeviceModuleHW::ParseReply(reply, document) && document.IsObject());
        const rapidjson::Value& text = document["deviceID"];
        Check(TSTools::EncodeBase58(id, B58_bitcoin) == std::string(text.GetString(), text.GetStringLength()));
    } else {
        Check(id == std::vector<uint8_t>{0xEE, 0xEE});
    }

    // The two numbers: on success the member's own value, 32 bits wide;
    // otherwise the output is untouched.
    const auto numberMember = [&reply](const char* name, uint32_t value) {
        rapidjson::Document document;
        Check(DeviceModuleHW::ParseReply(reply, document) && document.IsObject());
        Check(document[name].IsUint() && document[name].GetUint() == value);
    };
    uint32_t count = 0xA5A5A5A5;
    const uint16_t counted = DeviceModuleHW::ReadMaxInputs(reply, &count);
    Check(ReaderStatus(counted));
    if (counted == 0x9000)
        numberMember("MaxInputs", count);
    else
        Check(count == 0xA5A5A5A5);

    uint32_t number = 0xA5A5A5A5;
    const uint16_t numbered = DeviceModuleHW::ReadDeviceDataID(reply, &number);
    Check(ReaderStatus(numbered));
    if (numbered == 0x9000)
        numberMember("ID", number);
    else
        Check(number == 0xA5A5A5A5);

    std::string transaction = "untouched";
    const uint16_t exchanged = DeviceModuleHW::ReadExchangeTransactionID(reply, &transaction);
    Check(ReaderStatus(exchanged));
    Check(exchanged == 0x9000 || transaction == "untouched");
    return 0;
}
