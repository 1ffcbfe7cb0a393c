// Replies of the backup commands read from arbitrary bytes: the host blob's
// check never reads past the reply and agrees with a bounds computation of
// its own (in 64 bits, so a length field near 2^32 cannot wrap); the list
// and erase readers answer one of their three statuses, and what they keep
// is exactly what the reply held.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "devicelib/device/DeviceModuleHW.h"
#include "shared/hash/Hashes.h"

namespace {

void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

bool ReaderStatus(uint16_t status)
{
    return status == 0x9000 || status == 0x6602 || status == 0x6A80;
}

uint32_t LengthField(const std::vector<uint8_t>& reply)
{
    return uint32_t(reply[0]) | uint32_t(reply[1]) << 8 | uint32_t(reply[2]) << 16 | uint32_t(reply[3]) << 24;
}

// The first 4 bytes of SHA-256(SHA-256(data)).
std::vector<uint8_t> CheckBytes(const uint8_t* data, size_t size)
{
    uint8_t once[32];
    uint8_t twice[32];
    TSHash::Sha256(data, size, once);
    TSHash::Sha256(once, sizeof once, twice);
    return std::vector<uint8_t>(twice, twice + 4);
}

bool ExpectedWhole(const std::vector<uint8_t>& reply)
{
    if (reply.size() < 8)
        return false;
    const uint64_t n = LengthField(reply);
    if (n > reply.size() - 8)
        return false;
    return CheckBytes(reply.data() + 4, size_t(n)) == std::vector<uint8_t>(reply.begin() + 4 + n, reply.begin() + 8 + n);
}

void HostBlob(const std::vector<uint8_t>& reply)
{
    Check(DeviceModuleHW::CheckHostBackup(reply) == ExpectedWhole(reply));

    // The input as backup data in a well-formed blob: whole, and no longer
    // whole one byte short.
    std::vector<uint8_t> blob(4);
    const uint32_t n = uint32_t(reply.size());
    std::memcpy(blob.data(), &n, 4); // little-endian host
    blob.insert(blob.end(), reply.begin(), reply.end());
    const auto check = CheckBytes(reply.data(), reply.size());
    blob.insert(blob.end(), check.begin(), check.end());
    Check(DeviceModuleHW::CheckHostBackup(blob));
    blob.pop_back();
    Check(!DeviceModuleHW::CheckHostBackup(blob));

    // A length field for which 8 + N wraps in 32 bits to at most the size.
    if (reply.size() >= 8) {
        std::vector<uint8_t> wrapping = reply;
        const uint32_t wrap = 0xFFFFFFF8u + uint32_t(reply.size() % 8);
        std::memcpy(wrapping.data(), &wrap, 4);
        Check(!DeviceModuleHW::CheckHostBackup(wrapping));
    }
}

void BackupNames(const std::vector<uint8_t>& reply)
{
    std::vector<std::string> names = {"left over"};
    const uint16_t status = DeviceModuleHW::ReadBackupNames(reply, &names);
    Check(ReaderStatus(status));
    if (status != 0x9000) {
        Check(names.empty());
        return;
    }
    rapidjson::Document document;
    Check(DeviceModuleHW::ParseReply(reply, document) && document.IsObject());
    Check(document.HasMember("backups") && document["backups"].IsArray());
    size_t at = 0;
    for (const auto& element : document["backups"].GetArray()) {
        if (!element.IsString())
            continue;
        Check(at < names.size());
        Check(names[at++] == std::string(element.GetString(), element.GetStringLength()));
    }
    Check(at == names.size());
}

void EraseResults(const std::vector<uint8_t>& reply)
{
    std::vector<backupEraseResultS> results = {{"untouched", 9}};
    const uint16_t status = DeviceModuleHW::ReadEraseResults(reply, &results);
    Check(ReaderStatus(status));
    if (status != 0x9000) {
        Check(results.size() == 1 && results[0].name == "untouched" && results[0].result == 9);
        return;
    }
    rapidjson::Document document;
    Check(DeviceModuleHW::ParseReply(reply, document) && document.IsArray());
    // Every element with a text name and a status that holds an integer
    // (a number beyond 64 bits does not) is one result, in the reply's order,
    // its status cut to 8 bits. Names may repeat, so the elements are matched
    // by position, never by name.
    size_t at = 0;
    for (const auto& element : document.GetArray()) {
        if (!element.IsObject() || !element.HasMember("name") || !element.HasMember("status"))
            continue;
        const rapidjson::Value& name = element["name"];
        const rapidjson::Value& code = element["status"];
        if (!name.IsString() || !code.IsNumber())
            continue;
        uint8_t expected = 0;
        if (code.IsUint64()) {
            expected = uint8_t(code.GetUint64());
        } else if (code.IsInt64()) {
            expected = uint8_t(uint64_t(code.GetInt64()));
        } else {
            const double number = code.GetDouble();
            if (!std::isfinite(number) || number < -9223372036854775808.0 || number >= 9223372036854775808.0)
                continue;
            expected = uint8_t(uint64_t(int64_t(number)));
        }
        Check(at < results.size());
        Check(results[at].name == std::string(name.GetString(), name.GetStringLength()));
        Check(results[at].result == expected);
        ++at;
    }
    Check(at == results.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<uint8_t> reply(data, data + size);
    HostBlob(reply);
    BackupNames(reply);
    EraseResults(reply);
    return 0;
}
