// The firmware update and the five backup operations of the hardware device.
// The update and the restore of a host backup drive the channel themselves:
// an opening request, then the image or the backup through the multi-part
// sender, all under the channel's command lock and the timing-critical
// activity. The other backup operations are single command exchanges.

#include <cmath>
#include <cstring>
#include <limits>

#include <mbedtls/platform_util.h>

#include "devicelib/device/DeviceJson.h"
#include "devicelib/device/DeviceModuleHW.h"
#include "devicelib/device/TimingCritical.h"
#include "shared/hash/Hashes.h"
#include "shared/tools/TSTools.h"
#include "shared/types/Enumerations.h"

namespace {

// Backup types (the program's BackupTypeE); every value but host is sent as
// a card backup.
constexpr uint8_t kBackupHost = 0;

// Host blob: length (4, little-endian), data, check (4).
constexpr uint64_t kBlobLengthField = 4;
constexpr uint64_t kBlobCheck = 4;

enum class HostBlob {
    Incomplete, // the reply ends before the blob does
    Mismatch,   // whole, but the check bytes are not those of the data
    Whole,      // whole and checked
};

// Reads the blob at the start of a host backup reply without going past the
// reply's end. The bounds are reckoned in 64 bits so that a length field
// near 2^32 cannot wrap round to a small value.
HostBlob ReadHostBlob(const std::vector<uint8_t>& reply)
{
    if (reply.size() < kBlobLengthField + kBlobCheck)
        return HostBlob::Incomplete;
    const uint64_t n = uint64_t(reply[0]) | uint64_t(reply[1]) << 8 | uint64_t(reply[2]) << 16
        | uint64_t(reply[3]) << 24;
    if (kBlobLengthField + n + kBlobCheck > uint64_t(reply.size()))
        return HostBlob::Incomplete;
    // The check of Bitcoin's Base58Check: SHA-256 twice, first 4 bytes.
    uint8_t once[32];
    uint8_t twice[32];
    TSHash::Sha256(reply.data() + kBlobLengthField, size_t(n), once);
    TSHash::Sha256(once, sizeof once, twice);
    const bool match = std::memcmp(twice, reply.data() + kBlobLengthField + n, kBlobCheck) == 0;
    mbedtls_platform_zeroize(once, sizeof once);
    mbedtls_platform_zeroize(twice, sizeof twice);
    return match ? HostBlob::Whole : HostBlob::Mismatch;
}

// The backup data belong to the caller alone once copied.
void Wipe(std::vector<uint8_t>& bytes)
{
    if (!bytes.empty())
        mbedtls_platform_zeroize(bytes.data(), bytes.size());
    bytes.clear();
}

// A status code of an erase result: the low 8 bits of an integer; a
// fractional number counts by its integer part; none for a number that no
// 64-bit integer holds.
bool StatusBits(const rapidjson::Value& value, uint8_t* bits)
{
    if (value.IsUint64()) {
        *bits = static_cast<uint8_t>(value.GetUint64());
        return true;
    }
    if (value.IsInt64()) {
        *bits = static_cast<uint8_t>(static_cast<uint64_t>(value.GetInt64()));
        return true;
    }
    if (!value.IsNumber())
        return false;
    const double number = value.GetDouble();
    // -2^63 <= number < 2^63: the conversion below is then defined.
    if (!std::isfinite(number) || number < -9223372036854775808.0 || number >= 9223372036854775808.0)
        return false;
    *bits = static_cast<uint8_t>(static_cast<uint64_t>(static_cast<int64_t>(number)));
    return true;
}

// Holds the channel's command lock and, inside it, the timing-critical
// activity for a scope: the whole upload, from the opening request to the
// last reply.
class UploadScope {
public:
    explicit UploadScope(DeviceChannel& channel) : lock(channel) {}

private:
    class CommandLock {
    public:
        explicit CommandLock(DeviceChannel& channel) : channel(channel) { channel.LockCommands(); }
        ~CommandLock() { channel.UnlockCommands(); }
        CommandLock(const CommandLock&) = delete;
        CommandLock& operator=(const CommandLock&) = delete;

    private:
        DeviceChannel& channel;
    };
    // Members are made in this order and undone in the reverse one.
    CommandLock lock;
    TimingCriticalScope activity;
};

} // namespace

uint16_t DeviceModuleHW::UpdateFirmware(const uint8_t* data, uint32_t length)
{
    const auto channel = FindCurrentChannel();
    if (!channel || !channel->IsOpen())
        return kStatusNoChannel;
    if (data == nullptr || length == 0)
        return EC_WRONG_PARAMETER_VALUE;

    UploadScope scope(*channel);
    // An empty request announces the update; the image follows only when
    // the device agrees.
    if (!channel->SendCommand(kCla, kInsUpdateFirmware, {}, false, -1))
        return kStatusNotWritten;
    const commandReplyS opening = channel->ReceiveWithPoller(kReplyWaitMs);
    if (opening.status != kStatusOk)
        return opening.status;
    return SendMultiPart(*channel, kInsUpdateFirmware, data, length, kFirmwareFirstWaitMs, kFirmwareFinalWaitMs)
        .status;
}

uint16_t DeviceModuleHW::Backup(uint8_t backupType, uint8_t* buffer, uint32_t* length)
{
    const bool host = backupType == kBackupHost;
    if (host && (buffer == nullptr || length == nullptr))
        return EC_WRONG_PARAMETER_VALUE;

    std::string name;
    if (!host && buffer != nullptr && length != nullptr)
        name = TSTools::EncodeBase58(buffer, *length, B58_bitcoin);
    std::string request = JsonRequest().String("type", host ? "host" : "microSD").String("name", name).Take();
    commandReplyS reply = ExchangeCommand(kCla, kInsBackup, std::move(request), {}, true, false);

    if (!host || (reply.status != kStatusOk && reply.status != EC_WRONG_LENGTH)) {
        Wipe(reply.data);
        return reply.status;
    }

    uint16_t answer = kStatusOk;
    switch (ReadHostBlob(reply.data)) {
    case HostBlob::Incomplete:
        // A reply that ends inside the blob: a device that said 0x9000 sent
        // wrong data; with 0x6700 the read itself failed (a time-out gives
        // no data at all), and that status tells the caller so. length is
        // left alone: no size is known.
        answer = reply.status == kStatusOk ? uint16_t(EC_WRONG_DATA) : reply.status;
        break;
    case HostBlob::Mismatch:
        answer = EC_WRONG_DATA;
        break;
    case HostBlob::Whole: {
        // The channel caps a reply far below 4 GiB; refuse rather than
        // truncate should that ever change.
        if (reply.data.size() > std::numeric_limits<uint32_t>::max()) {
            answer = EC_WRONG_DATA;
            break;
        }
        const uint32_t capacity = *length;
        *length = static_cast<uint32_t>(reply.data.size());
        if (capacity < reply.data.size()) {
            answer = EC_WRONG_LENGTH;
            break;
        }
        std::memcpy(buffer, reply.data.data(), reply.data.size());
        break;
    }
    }
    Wipe(reply.data);
    return answer;
}

uint16_t DeviceModuleHW::AvailableBackups(std::vector<std::string>* names)
{
    if (names == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    const commandReplyS reply = ExchangeCommand(kCla, kInsAvailableBackups, std::string(), {}, true, false);
    if (reply.status != kStatusOk)
        return reply.status;
    return ReadBackupNames(reply.data, names);
}

uint16_t DeviceModuleHW::Restore(uint8_t backupType, const uint8_t* data, uint32_t length)
{
    if (data == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    const bool host = backupType == kBackupHost;

    // The type byte; a card backup's name follows it, ended by a zero byte.
    std::vector<uint8_t> opening{backupType};
    if (!host) {
        opening.insert(opening.end(), data, data + length);
        opening.push_back(0);
    }

    const auto channel = FindCurrentChannel();
    if (!channel || !channel->IsOpen())
        return kStatusNoChannel;

    UploadScope scope(*channel);
    if (!channel->SendCommand(kCla, kInsRestore, opening, false, -1))
        return kStatusNotWritten;
    const commandReplyS reply = channel->ReceiveWithPoller(kReplyWaitMs);
    if (!host || reply.status != kStatusOk)
        return reply.status;
    return SendMultiPart(*channel, kInsRestore, data, length, kRestoreFirstWaitMs, kRestoreFinalWaitMs).status;
}

uint16_t DeviceModuleHW::FormatSDCard()
{
    return ExchangeCommand(kCla, kInsFormatSDCard, std::string(), {}, false, false).status;
}

uint16_t DeviceModuleHW::EraseBackups(const std::vector<std::string>* names,
                                      std::vector<backupEraseResultS>* results)
{
    if (names == nullptr || results == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    if (names->empty())
        return kStatusOk;

    std::string list = "[";
    for (const auto& name : *names) {
        if (name.empty())
            continue;
        if (list.size() > 1)
            list += ',';
        list += JsonQuote(name);
    }
    // Nothing but empty names still asks the device, with one empty name.
    if (list.size() == 1)
        list += "\"\"";
    list += ']';

    std::string request = JsonRequest().Raw("backups", list).Take();
    const commandReplyS reply = ExchangeCommand(kCla, kInsEraseBackups, std::move(request), {}, true, false);
    if (reply.status != kStatusOk && reply.status != EC_WRONG_DATA)
        return reply.status;
    // 0x6A80 comes with the per-name codes too: the names that failed.
    const uint16_t read = ReadEraseResults(reply.data, results);
    return read != kStatusOk ? read : reply.status;
}

bool DeviceModuleHW::CheckHostBackup(const std::vector<uint8_t>& reply)
{
    return ReadHostBlob(reply) == HostBlob::Whole;
}

uint16_t DeviceModuleHW::ReadBackupNames(const std::vector<uint8_t>& data, std::vector<std::string>* names)
{
    if (names == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    names->clear();
    rapidjson::Document json;
    if (!ParseReply(data, json))
        return EC_WRONG_CHECKSUM;
    if (!json.IsObject())
        return EC_WRONG_DATA;
    if (!json.HasMember("backups") || !json["backups"].IsArray())
        return EC_WRONG_DATA;
    for (const auto& element : json["backups"].GetArray()) {
        if (element.IsString())
            names->emplace_back(element.GetString(), element.GetStringLength());
    }
    return kStatusOk;
}

uint16_t DeviceModuleHW::ReadEraseResults(const std::vector<uint8_t>& data, std::vector<backupEraseResultS>* results)
{
    if (results == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    rapidjson::Document json;
    if (!ParseReply(data, json))
        return EC_WRONG_CHECKSUM;
    if (!json.IsArray())
        return EC_WRONG_DATA;
    results->clear();
    for (const auto& element : json.GetArray()) {
        if (!element.IsObject() || !element.HasMember("name") || !element.HasMember("status"))
            continue;
        const rapidjson::Value& name = element["name"];
        backupEraseResultS result;
        if (!name.IsString() || !StatusBits(element["status"], &result.result))
            continue;
        result.name.assign(name.GetString(), name.GetStringLength());
        results->push_back(std::move(result));
    }
    return kStatusOk;
}
