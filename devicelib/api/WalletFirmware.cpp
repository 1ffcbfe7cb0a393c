// The firmware update, the update check and the hash dispatcher.
//
// The update check posts one JSON request to the maker's update server
// (configuration: MAKER_UPDATE_SERVER_URL) naming the component, its running
// version and this system; the answer is an array of offered builds, the
// first of which gives the version and the download path. The firmware
// update checks an image's header and checksum record before a byte of it
// reaches the device; without an image it downloads the one the update
// server offers, but only over https from the update server's own host.
//
// Every wait on the network is bounded: a reply that does not come within
// the client's time-outs, retries and a margin answers 0x6401.

#include <sys/utsname.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <mbedtls/platform_util.h>
#include <rapidjson/document.h>

#include "config/MakerConfig.h"
#include "devicelib/api/Wallet.h"
#include "devicelib/api/tarvolib.h"
#include "devicelib/currency/primitives/Blake2b.h"
#include "devicelib/currency/primitives/Groestl512.h"
#include "devicelib/currency/primitives/Ripemd256.h"
#include "devicelib/currency/primitives/Streebog.h"
#include "devicelib/webservice/HttpAsioClient.h"
#include "devicelib/webservice/HttpRetryRules.h"
#include "devicelib/webservice/HttpUrlPolicy.h"
#include "shared/hash/Hashes.h"
#include "shared/tools/JsonText.h"
#include "shared/tools/TSTools.h"

namespace {

using namespace std::chrono_literals;

// The update request.
constexpr const char* kFirmwareComponent = "tarvo_fmwr_TarvoUSB";
constexpr size_t kComponentMaximum = 128;
constexpr const char* kOperatingSystem = MAKER_UPDATE_OS_NAME;
constexpr const char* kPlatform = "x64";
constexpr const char* kAlertsPath = "/alerts";
constexpr const char* kContentType = "application/json";
constexpr int32_t kTimeoutSeconds = 15;
constexpr int32_t kRetryCount = 3;

// Bounds of the waits: every attempt's idle time-out and the longest delay
// between attempts that a waiting caller sits out, plus a margin. The
// client's idle time-out alone lets a server that sends a byte now and then
// hold a request for ever.
constexpr auto kCheckLimit = std::chrono::seconds((kRetryCount + 1) * kTimeoutSeconds)
                             + std::chrono::milliseconds(kRetryCount * HttpAsioClientBase::kWaitedRetryLimitMs)
                             + 30s;
// A firmware image of a few megabytes over a slow line.
constexpr auto kDownloadLimit = std::chrono::minutes(15);
// Far above any image of the device; a larger download is no image of it,
// and the client gives it up at this length rather than hold it whole.
constexpr size_t kImageMaximum = size_t(64) << 20;

// The log level of the refusals and give-ups below.
constexpr uint32_t kLogWarning = 2;

// The firmware image's records: tag and length, 32-bit little-endian each.
constexpr uint32_t kLengthTag = 0;
constexpr uint32_t kChecksumTag = 0xF001;
constexpr size_t kRecordHead = 8;
constexpr size_t kWordRecord = kRecordHead + 4;

// Wallet::Hash's algorithm numbers.
enum HashAlgorithm : uint32_t {
    kSha256 = 0,
    kRipemd160 = 1,
    kRipemd256 = 2,
    kKeccak256 = 3,
    kStreebog256 = 4,
    kSha3_256 = 5,
    kSha512 = 6,
    kGroestl512 = 7,
    kBlake2b = 8,
};

// A JSON string's inner text: a caller's component must not end the
// request's string or add members to it.
std::string JsonInner(const std::string& text)
{
    const std::string quoted = JsonQuote(text);
    return quoted.substr(1, quoted.size() - 2);
}

// This system's version as "major.minor.patch": the kernel release, whose
// leading numbers are that; 0.0.0 when fewer than two can be read.
std::string SystemVersion()
{
    utsname name{};
    if (uname(&name) != 0)
        return "0.0.0";
    unsigned parts[3] = {0, 0, 0};
    if (std::sscanf(name.release, "%u.%u.%u", &parts[0], &parts[1], &parts[2]) < 2)
        return "0.0.0";
    return std::to_string(parts[0]) + "." + std::to_string(parts[1]) + "." + std::to_string(parts[2]);
}

uint32_t ReadLe32(const uint8_t* bytes)
{
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}

// An integer member's value; 0 when it is missing or no integer.
uint64_t IntegerMember(const rapidjson::Value& object, const char* name)
{
    if (!object.IsObject())
        return 0;
    const auto member = object.FindMember(name);
    if (member == object.MemberEnd())
        return 0;
    if (member->value.IsUint64())
        return member->value.GetUint64();
    if (member->value.IsInt64())
        return static_cast<uint64_t>(member->value.GetInt64());
    return 0;
}

std::string TextMember(const rapidjson::Value& object, const char* name)
{
    if (!object.IsObject())
        return {};
    const auto member = object.FindMember(name);
    if (member == object.MemberEnd() || !member->value.IsString())
        return {};
    return std::string(member->value.GetString(), member->value.GetStringLength());
}

// Day, month and year of the local time of "date" (seconds since 1970);
// all 0 when it is missing, no non-negative integer, or beyond the record.
void ReadDate(const rapidjson::Value& element, firmwareVersionS* version)
{
    version->day = 0;
    version->month = 0;
    version->year = 0;
    if (!element.IsObject())
        return;
    const auto member = element.FindMember("date");
    if (member == element.MemberEnd() || !member->value.IsUint64())
        return;
    const uint64_t seconds = member->value.GetUint64();
    if (seconds > uint64_t(std::numeric_limits<time_t>::max()))
        return;
    const time_t when = static_cast<time_t>(seconds);
    tm local{};
    if (localtime_r(&when, &local) == nullptr)
        return;
    const int64_t year = int64_t(local.tm_year) + 1900;
    if (year < 0 || year > std::numeric_limits<uint16_t>::max())
        return;
    version->day = static_cast<uint8_t>(local.tm_mday);
    version->month = static_cast<uint8_t>(local.tm_mon + 1);
    version->year = static_cast<uint16_t>(year);
}

// A download path the update server handed out: https, on the update
// server's own host and port. Anything else could bring an image from
// anywhere.
bool IsOwnDownload(const std::string& path, const std::string& server)
{
    return HttpUrlPolicy::Check(path) == HttpUrlPolicy::Access::Https && HttpUrlPolicy::SameOrigin(path, server);
}

// One request whose wait is bounded. The client keeps a request that is
// given up on; its reply is then dropped.
struct BoundedReply {
    bool timedOut = false;
    AsioReplyS reply;
};

BoundedReply BoundedRequest(const std::string& url, const std::string& body, const std::string& contentType,
                            std::chrono::milliseconds limit, size_t replyLimit = HttpAsioClientBase::kMaxReplyBytes)
{
    struct Waiter {
        std::mutex mutex;
        std::condition_variable done;
        bool finished = false;
        AsioReplyS reply;
        void Finish(const AsioReplyS* reply)
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (finished)
                return;
            finished = true;
            if (reply != nullptr)
                this->reply = *reply;
            else
                this->reply.networkError = 1;
            done.notify_all();
        }
    };
    // Runs the waiter's Finish when the client drops the completion without
    // calling it (a request cancelled by the client's Stop).
    struct Guard {
        explicit Guard(std::shared_ptr<Waiter> w) : waiter(std::move(w)) {}
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;
        ~Guard() { waiter->Finish(nullptr); }
        std::shared_ptr<Waiter> waiter;
    };

    BoundedReply result;
    // Its own completion would have to run on this very thread.
    if (HttpAsioClientBase::OnCompletionThread()) {
        result.reply.networkError = 1;
        return result;
    }
    auto waiter = std::make_shared<Waiter>();
    AsioCompletion completion;
    {
        auto guard = std::make_shared<Guard>(waiter);
        completion = [guard](const AsioReplyS* reply) {
            guard->waiter->Finish(reply);
            return true;
        };
    }
    {
        // A service that asks for a longer delay than this wait allows is
        // answered with its refusal, not waited for until the bound.
        const HttpAsioClientBase::RetryWaitLimit retryLimit(HttpAsioClientBase::kWaitedRetryLimitMs);
        if (HttpAsioClient::OpenUrl(url, body, std::move(completion), contentType, kTimeoutSeconds, kRetryCount,
                                    {}, false, replyLimit)
            == nullptr) {
            result.reply.networkError = 1;
            return result;
        }
    }
    std::unique_lock<std::mutex> lock(waiter->mutex);
    if (!waiter->done.wait_for(lock, limit, [&] { return waiter->finished; })) {
        result.timedOut = true;
        return result;
    }
    result.reply = std::move(waiter->reply);
    return result;
}

} // namespace

// The readers of what the update server hands out, reached by the fuzz
// targets (devicelib/api/fuzz) as well.
namespace WalletFirmwareReaders {

// The image's header and checksum record: 0x9000, 0x6A80 for a malformed
// image, 0x6602 for a checksum that does not match.
uint16_t CheckImage(const uint8_t* image, size_t length)
{
    if (image == nullptr || length < kWordRecord || length > std::numeric_limits<uint32_t>::max())
        return EC_WRONG_DATA;
    if (ReadLe32(image) != kLengthTag || ReadLe32(image + 4) != 4 || ReadLe32(image + 8) != length)
        return EC_WRONG_DATA;

    // Walk the records to the checksum record, or to the last place where a
    // 12-byte record still fits. Every offset is checked before it is read.
    size_t at = 0;
    uint32_t tag = 0;
    uint32_t size = 0;
    for (;;) {
        tag = ReadLe32(image + at);
        size = ReadLe32(image + at + 4);
        if (tag == kChecksumTag || at >= length - kWordRecord)
            break;
        const uint64_t next = uint64_t(at) + kRecordHead + size;
        if (next + kRecordHead > length)
            return EC_WRONG_DATA;
        at = static_cast<size_t>(next);
    }
    if (tag != kChecksumTag || size != 4 || at + kWordRecord > length)
        return EC_WRONG_DATA;

    uint8_t digest[32];
    TSHash::Sha256(image, at, digest);
    TSHash::Sha256(digest, sizeof digest, digest);
    return std::memcmp(digest, image + at + kRecordHead, 4) == 0 ? uint16_t(EC_NO_ERROR)
                                                                  : uint16_t(EC_WRONG_CHECKSUM);
}

// The update server's answer to a check: an array of offered builds, the
// first of which gives the version, its date and the download path; each
// build's release notes make one line of *notes. An answer that is no array
// or an empty one offers nothing (*offered false, the rest untouched).
// 0x6602 for an answer that is not JSON.
uint16_t ReadUpdateOffer(std::string_view answer, bool* offered, firmwareVersionS* version, std::string* path,
                         std::string* notes)
{
    rapidjson::Document document;
    if (!ParseJsonText(answer, document))
        return EC_WRONG_CHECKSUM;
    *offered = document.IsArray() && !document.Empty();
    if (!*offered)
        return EC_NO_ERROR;
    const rapidjson::Value& first = document[0];
    notes->clear();
    for (const rapidjson::Value& element : document.GetArray())
        *notes += TextMember(element, "releaseNotesHtml") + "\n";
    version->major = static_cast<uint8_t>(IntegerMember(first, "major"));
    version->minor = static_cast<uint8_t>(IntegerMember(first, "minor"));
    version->revision = static_cast<uint16_t>(IntegerMember(first, "revision"));
    ReadDate(first, version);
    *path = TextMember(first, "path");
    return EC_NO_ERROR;
}

} // namespace WalletFirmwareReaders

// ---------------------------------------------------------------------------
// The update state: the download cache, the server address and the bounds
// ---------------------------------------------------------------------------

struct Wallet::UpdateState {
    // (component, operating system, platform), each in lower case: the keys
    // compare without regard to letter case, field by field.
    using Key = std::tuple<std::string, std::string, std::string>;

    std::mutex mutex;
    // The download path of the last successful check per key; the text
    // handed to a caller stays valid until a new answer for its key.
    std::map<Key, std::unique_ptr<std::string>> downloads;
    std::string serverAddress = MAKER_UPDATE_SERVER_URL;
    std::chrono::milliseconds checkLimit = kCheckLimit;
    std::chrono::milliseconds downloadLimit = kDownloadLimit;

    std::string Server()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return serverAddress;
    }
};

Wallet::UpdateState& Wallet::Updates()
{
    std::call_once(updateOnce_, [this] { updateState_ = std::make_shared<UpdateState>(); });
    return *updateState_;
}

// Test hooks, declared by the tests that use them: the local test server in
// place of the update server, and shorter bounds.
namespace WalletFirmwareTesting {

void SetUpdateServer(const std::string& address)
{
    Wallet::UpdateState& state = Wallet::Instance()->Updates();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.serverAddress = address;
}

void SetWaitLimits(std::chrono::milliseconds check, std::chrono::milliseconds download)
{
    Wallet::UpdateState& state = Wallet::Instance()->Updates();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.checkLimit = check;
    state.downloadLimit = download;
}

} // namespace WalletFirmwareTesting

namespace {

// The update check. `download`, when given, receives a copy of the path
// that *path points to, taken under the cache's lock.
uint16_t UpdateCheck(Wallet& wallet, char** path, const char* component, firmwareVersionS* version, char* notes,
                     uint32_t* notesLength, const char* url, bool checkAlerts, std::string* download = nullptr)
{
    Wallet::UpdateState& state = wallet.Updates();
    std::string address;
    if (url != nullptr && url[0] != '\0') {
        address = url;
    } else {
        address = state.Server();
        if (!address.empty() && checkAlerts)
            address += kAlertsPath;
    }

    const std::string name = component != nullptr && component[0] != '\0' ? component : kFirmwareComponent;
    if (path == nullptr || name.size() > kComponentMaximum)
        return EC_WRONG_PARAMETER_VALUE;
    // A build without an update server asks nobody.
    if (address.empty())
        return EC_SERVICE_NOT_AVAILABLE;

    const std::string running = version == nullptr
                                    ? std::string("0.0.0")
                                    : std::to_string(version->major) + "." + std::to_string(version->minor) + "."
                                          + std::to_string(version->revision);
    const std::string body = "{ \"component\":\"" + JsonInner(name) + "\", \"version\":\"" + running
                             + "\", \"os\":\"" + JsonInner(kOperatingSystem) + "\", \"osVersion\":\""
                             + SystemVersion() + "\", \"platform\":\"" + kPlatform
                             + "\", \"type\" : \"since\", \"channel\" : \"release\" }";

    std::chrono::milliseconds limit;
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        limit = state.checkLimit;
    }
    const BoundedReply answer = BoundedRequest(address, body, kContentType, limit);
    if (answer.timedOut) {
        Wallet::LibraryLog(kLogWarning, "Update check gave up: no complete reply in time");
        return EC_COMMAND_TIMEOUT;
    }
    const AsioReplyS& reply = answer.reply;
    if (reply.networkError != 0)
        return EC_SECURED_TRANSMISSION_NOT_SUPPORTED;
    if (reply.data.empty())
        return EC_SERVICE_NOT_AVAILABLE;
    // An error page is no answer of the server, neither an alert document
    // nor "nothing to offer".
    if (!HttpRetryRules::IsSuccess(false, reply.statusCode))
        return EC_SERVICE_NOT_AVAILABLE;

    if (checkAlerts) {
        if (notesLength == nullptr)
            return EC_WRONG_PARAMETER_VALUE;
        if (reply.data.size() > std::numeric_limits<uint32_t>::max())
            return EC_WRONG_DATA;
        const uint32_t capacity = *notesLength;
        *notesLength = static_cast<uint32_t>(reply.data.size());
        if (capacity < reply.data.size())
            return EC_WRONG_LENGTH;
        if (notes == nullptr)
            return EC_WRONG_PARAMETER_VALUE;
        std::memcpy(notes, reply.data.data(), reply.data.size());
        return EC_NO_ERROR;
    }

    bool offered = false;
    firmwareVersionS offer{};
    std::string offerPath;
    std::string text;
    const uint16_t read = WalletFirmwareReaders::ReadUpdateOffer(
        std::string_view(reinterpret_cast<const char*>(reply.data.data()), reply.data.size()), &offered, &offer,
        &offerPath, &text);
    if (read != EC_NO_ERROR)
        return read;
    if (!offered) {
        *path = nullptr;
        if (notesLength != nullptr)
            *notesLength = 0;
        return EC_NO_ERROR;
    }

    if (notes != nullptr && notesLength == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    if (text.size() >= std::numeric_limits<uint32_t>::max())
        return EC_WRONG_DATA;
    // Nothing but the needed length is written before the notes are known
    // to fit: a caller that grows its buffer and asks again must still pass
    // its own running version, not the server's.
    if (notesLength != nullptr) {
        const uint32_t capacity = *notesLength;
        *notesLength = static_cast<uint32_t>(text.size() + 1);
        if (notes != nullptr) {
            if (capacity < text.size() + 1)
                return EC_WRONG_LENGTH;
            std::memcpy(notes, text.c_str(), text.size() + 1);
        }
    }

    bool same = false;
    if (version != nullptr) {
        same = offer.major == version->major && offer.minor == version->minor && offer.revision == version->revision;
        version->major = offer.major;
        version->minor = offer.minor;
        version->revision = offer.revision;
        version->day = offer.day;
        version->month = offer.month;
        version->year = offer.year;
    }

    {
        std::lock_guard<std::mutex> lock(state.mutex);
        auto& entry = state.downloads[{TSTools::AsciiLower(name), TSTools::AsciiLower(kOperatingSystem), TSTools::AsciiLower(kPlatform)}];
        entry = std::make_unique<std::string>(std::move(offerPath));
        *path = entry->data();
        if (download != nullptr)
            *download = *entry;
    }
    return same ? uint16_t(EC_NO_ERROR) : uint16_t(EC_DATA_MUST_BE_UPDATED);
}

// The device's upload with the device held; a view-only device's operations
// run one at a time.
uint16_t Upload(Wallet& wallet, DeviceModule& device, const uint8_t* image, uint32_t length)
{
    auto serial = wallet.SerialiseViewOnly(device);
    return device.UpdateFirmware(image, length);
}

uint16_t UpdateFirmware(Wallet& wallet, uint8_t id, const uint8_t* image, uint32_t length)
{
    const std::shared_ptr<DeviceModule> device = wallet.Device(id);
    if (!device)
        return EC_WRONG_PARAMETER_VALUE;
    if (image != nullptr) {
        const uint16_t checked = WalletFirmwareReaders::CheckImage(image, length);
        return checked == EC_NO_ERROR ? Upload(wallet, *device, image, length) : checked;
    }

    firmwareVersionS version;
    {
        auto serial = wallet.SerialiseViewOnly(*device);
        version = device->FirmwareVersion();
    }
    if (version.major == 0 && version.minor == 0 && version.revision == 0)
        return EC_WRONG_CHECKSUM;

    // The check and the download's host test name one server.
    const std::string server = wallet.Updates().Server();
    char* path = nullptr;
    std::string download;
    const uint16_t offered = UpdateCheck(wallet, &path, kFirmwareComponent, &version, nullptr, nullptr,
                                         server.c_str(), false, &download);
    if (offered != EC_DATA_MUST_BE_UPDATED)
        return offered;
    if (!IsOwnDownload(download, server)) {
        Wallet::LibraryLog(kLogWarning, "Firmware download refused: not an https address of the update server");
        return EC_SECURITY_CONDITION_NOT_SATISFIED;
    }

    std::chrono::milliseconds limit;
    {
        Wallet::UpdateState& state = wallet.Updates();
        std::lock_guard<std::mutex> lock(state.mutex);
        limit = state.downloadLimit;
    }
    const BoundedReply answer = BoundedRequest(download, {}, {}, limit, kImageMaximum);
    if (answer.timedOut) {
        Wallet::LibraryLog(kLogWarning, "Firmware download gave up: no complete reply in time");
        return EC_COMMAND_TIMEOUT;
    }
    if (answer.reply.networkError != 0)
        return EC_SECURED_TRANSMISSION_NOT_SUPPORTED;
    const std::vector<uint8_t>& downloaded = answer.reply.data;
    if (downloaded.size() > kImageMaximum)
        return EC_WRONG_DATA;
    const uint16_t checked = WalletFirmwareReaders::CheckImage(downloaded.data(), downloaded.size());
    if (checked != EC_NO_ERROR)
        return checked;
    return Upload(wallet, *device, downloaded.data(), static_cast<uint32_t>(downloaded.size()));
}

} // namespace

// ---------------------------------------------------------------------------
// The hash dispatcher
// ---------------------------------------------------------------------------

bool Wallet::Hash(uint32_t algorithm, const uint8_t* data, size_t length, uint8_t* output, size_t outputLength)
{
    if (output == nullptr || (data == nullptr && length != 0))
        return false;
    // The primitives read nothing through a null pointer of an empty input.
    static const uint8_t kNothing = 0;
    if (data == nullptr)
        data = &kNothing;

    switch (algorithm) {
    case kSha256:
        if (outputLength < 32)
            return false;
        TSHash::Sha256(data, length, output);
        return true;
    case kRipemd160:
        if (outputLength < 20)
            return false;
        TSHash::Ripemd160(data, length, output);
        return true;
    case kRipemd256: {
        if (outputLength < 32)
            return false;
        Ripemd256Context context;
        Ripemd256Init(&context);
        Ripemd256Starts(&context);
        Ripemd256Update(&context, data, length);
        Ripemd256Finish(&context, output);
        Ripemd256Free(&context);
        return true;
    }
    case kKeccak256:
        if (outputLength < 32)
            return false;
        TSHash::Keccak256(data, length, output);
        return true;
    case kStreebog256: {
        if (outputLength < 32)
            return false;
        StreebogContext context;
        if (StreebogInit(&context, 32) != 1)
            return false;
        StreebogUpdate(&context, data, length);
        StreebogFinal(output, &context);
        return true;
    }
    case kSha3_256:
        if (outputLength < 32)
            return false;
        TSHash::Sha3_256(data, length, output);
        return true;
    case kSha512:
        if (outputLength < 64)
            return false;
        TSHash::Sha512(data, length, output);
        return true;
    case kGroestl512: {
        if (outputLength < 64)
            return false;
        Groestl512Context context;
        Groestl512Init(&context);
        Groestl512Update(&context, data, length);
        Groestl512Close(&context, output);
        mbedtls_platform_zeroize(&context, sizeof context);
        return true;
    }
    case kBlake2b: {
        Blake2bState state;
        const bool done = Blake2bInit(&state, outputLength) == 0 && Blake2bUpdate(&state, data, length) == 0
                          && Blake2bFinal(&state, output, outputLength) == 0;
        mbedtls_platform_zeroize(&state, sizeof state);
        return done;
    }
    default:
        return false;
    }
}

// ---------------------------------------------------------------------------
// Exports
// ---------------------------------------------------------------------------

TL_EXPORT uint16_t tl_UpdateFirmware(uint8_t device, const uint8_t* image, uint32_t length)
{
    return RunExport([&](Wallet& wallet) { return UpdateFirmware(wallet, device, image, length); });
}

TL_EXPORT uint16_t tl_UpdateCheck(char** path, const char* component, firmwareVersionS* version, char* notes,
                                  uint32_t* notesLength, const char* url, bool checkAlerts)
{
    return RunExport([&](Wallet& wallet) {
        return UpdateCheck(wallet, path, component, version, notes, notesLength, url, checkAlerts);
    });
}
