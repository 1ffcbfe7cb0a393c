// The update check and the firmware update as the program runs them: the
// local test server plays the maker's update server (its built-in address in
// this build is https://127.0.0.1, so the check posts to "/" and the alerts
// to "/alerts"); a simulated device receives the firmware.
//
// The firmware images are ../data/firmware_image.bin, made with Python's
// hashlib alone by ../data/make_firmware_images.py: a length record, a
// 20000-byte payload record and the checksum record (the first four bytes of
// the double SHA-256 of everything before it).

#include "devicelib/api/tests/host/HostHarness.h"

#include <ctime>
#include <fstream>
#include <iterator>
#include <thread>

#include <rapidjson/document.h>

#include "shared/tools/TSTools.h"

namespace hosttest {
namespace {

constexpr const char* kCheckPath = "/";
constexpr const char* kAlertsPath = "/alerts";
constexpr const char* kImagePath = "/firmware/tarvo-3.2.5.bin";
constexpr uint8_t kInsUpdateFirmware = 0x20;
// The device's upload parts; the last one carries the cipher's padding.
constexpr size_t kUploadPart = 7424;
// 2023-11-14 22:13:20 UTC.
constexpr int64_t kReleaseDate = 1700000000;

Bytes ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::string UpdateRoutes(const std::string& checkReply, const std::string& extraRoutes = "")
{
    return R"({"routes":[{"method":"POST","path":")" + std::string(kCheckPath) + R"(","replies":[)" + checkReply + "]}"
           + extraRoutes + "]}";
}

firmwareVersionS Running(uint8_t major, uint8_t minor, uint16_t revision)
{
    firmwareVersionS version{};
    version.major = major;
    version.minor = minor;
    version.revision = revision;
    version.protoMajor = 1;
    version.protoMinor = 2;
    return version;
}

// The image as the device received it: the data of the upload requests
// after the empty opening one, joined, without the cipher's padding.
Bytes Uploaded(const sim::SimDevice& device, size_t length)
{
    Bytes image;
    size_t left = length;
    const auto requests = device.RequestsFor(kInsUpdateFirmware);
    for (size_t i = 1; i < requests.size() && left > 0; ++i) {
        const size_t take = std::min(left, std::min(requests[i].data.size(), kUploadPart));
        image.insert(image.end(), requests[i].data.begin(), requests[i].data.begin() + static_cast<long>(take));
        left -= take;
    }
    return image;
}

}  // namespace

HOST_SCENARIO(90, "update: check offers a build with notes, then nothing; alerts", UpdateCheckFlow)
{
    const std::string offered =
        R"({"json":[{"major":3,"minor":2,"revision":5,"date":1700000000,"path":"https://127.0.0.1/firmware/tarvo-3.2.5.bin",)"
        R"("releaseNotesHtml":"<p>Faster signing</p>"},)"
        R"({"major":3,"minor":2,"revision":4,"date":1690000000,"path":"https://127.0.0.1/firmware/tarvo-3.2.4.bin",)"
        R"("releaseNotesHtml":"<p>Cardano governance</p>"}]})";
    HT_REQUIRE(Script(UpdateRoutes(offered)));

    // The program checks the device's firmware and reads the release notes
    // with the size protocol. An offer answers 0x6996, which the reading
    // takes as its success.
    char* path = nullptr;
    firmwareVersionS version = Running(3, 1, 1);
    std::vector<uint16_t> statuses;
    std::vector<char> notes;
    const uint16_t grown1 = GrowAndRetry<char, uint32_t>(notes,
                                             [&](char* buffer, uint32_t* length) {
                                                 version = Running(3, 1, 1);
                                                 const uint16_t status = TL(tl_UpdateCheck, &path, nullptr, &version,
                                                                            buffer, length, nullptr, false);
                                                 statuses.push_back(status);
                                                 return status == EC_DATA_MUST_BE_UPDATED
                                                            ? static_cast<uint16_t>(EC_NO_ERROR)
                                                            : status;
                                             });
    HT_CHECK_EQ(grown1, static_cast<uint16_t>(EC_NO_ERROR));
    HT_REQUIRE(!statuses.empty());
    HT_CHECK_EQ(statuses.back(), static_cast<uint16_t>(EC_DATA_MUST_BE_UPDATED));
    HT_CHECK_EQ(std::string(notes.begin(), notes.end()),
                std::string("<p>Faster signing</p>\n<p>Cardano governance</p>\n\0", 49));
    HT_CHECK(version.major == 3 && version.minor == 2 && version.revision == 5);
    std::tm local{};
    const std::time_t date = kReleaseDate;
    localtime_r(&date, &local);
    HT_CHECK_EQ(static_cast<int>(version.day), local.tm_mday);
    HT_CHECK_EQ(static_cast<int>(version.month), local.tm_mon + 1);
    HT_CHECK_EQ(static_cast<int>(version.year), local.tm_year + 1900);
    HT_CHECK(version.protoMajor == 1 && version.protoMinor == 2 && version.viewOnly == 0);
    HT_REQUIRE(path != nullptr);
    HT_CHECK_EQ(std::string(path), std::string("https://127.0.0.1/firmware/tarvo-3.2.5.bin"));

    // Each check is one POST of the documented request.
    const auto log = Server().Log(statuses.size(), 3000);
    HT_CHECK_EQ(log.size(), statuses.size());
    for (const auto& request : log) {
        HT_CHECK_EQ(request.method + " " + request.path, std::string("POST /"));
        HT_CHECK_EQ(request.Header("Content-Type"), std::string("application/json"));
        rapidjson::Document body;
        body.Parse(request.body.c_str());
        HT_REQUIRE(body.IsObject());
        std::vector<std::string> members;
        for (rapidjson::SizeType i = 0; i < body.MemberCount(); ++i) {
            const auto& member = *(body.MemberBegin() + i);
            members.emplace_back(member.name.GetString());
            HT_CHECK(member.value.IsString());
        }
        HT_CHECK(members
                 == (std::vector<std::string>{"component", "version", "os", "osVersion", "platform", "type", "channel"}));
        HT_CHECK_EQ(std::string(body["component"].GetString()), std::string("tarvo_fmwr_TarvoUSB"));
        HT_CHECK_EQ(std::string(body["version"].GetString()), std::string("3.1.1"));
        HT_CHECK_EQ(std::string(body["platform"].GetString()), std::string("x64"));
        HT_CHECK_EQ(std::string(body["type"].GetString()), std::string("since"));
        HT_CHECK_EQ(std::string(body["channel"].GetString()), std::string("release"));
    }

    // The application's own check when it is the latest: nothing to offer.
    HT_REQUIRE(Script(UpdateRoutes(R"({"json":[]})")));
    path = reinterpret_cast<char*>(&version);
    firmwareVersionS application = Running(2, 7, 0);
    char none[16];
    uint32_t noneLength = sizeof none;
    HT_CHECK_EQ(TL(tl_UpdateCheck, &path, "tarvo_appl_TarvoUSB", &application, none, &noneLength, nullptr, false),
                static_cast<uint16_t>(EC_NO_ERROR));
    HT_CHECK(path == nullptr);
    HT_CHECK_EQ(noneLength, 0u);
    HT_CHECK(application.major == 2 && application.minor == 7 && application.revision == 0);
    const auto appLog = Server().Log(1, 3000);
    HT_REQUIRE_EQ(appLog.size(), 1u);
    rapidjson::Document appBody;
    appBody.Parse(appLog[0].body.c_str());
    HT_REQUIRE(appBody.IsObject());
    HT_CHECK_EQ(std::string(appBody["component"].GetString()), std::string("tarvo_appl_TarvoUSB"));
    HT_CHECK_EQ(std::string(appBody["version"].GetString()), std::string("2.7.0"));

    // Alerts: the server's document handed over unchanged.
    const std::string alert = R"({"alerts":[{"id":7,"text":"Update before 2025-01-01"}]})";
    HT_REQUIRE(Script(R"({"routes":[{"method":"POST","path":")" + std::string(kAlertsPath) + R"(","replies":[{"json":)"
                      + alert + "}]}]}"));
    std::vector<char> document;
    const uint16_t grown2 = GrowAndRetry<char, uint32_t>(document,
                                             [&](char* buffer, uint32_t* length) {
                                                 return TL(tl_UpdateCheck, &path, nullptr, nullptr, buffer, length,
                                                           nullptr, true);
                                             });
    HT_CHECK_EQ(grown2, static_cast<uint16_t>(EC_NO_ERROR));
    HT_CHECK_EQ(std::string(document.begin(), document.end()), alert);
    for (const auto& request : Server().Log(1, 3000))
        HT_CHECK_EQ(request.method + " " + request.path, std::string("POST /alerts"));
}

HOST_SCENARIO(91, "update: firmware upload: given image, downloaded image, bad image", UpdateFirmwareFlow)
{
    const Bytes image = ReadFile("../data/firmware_image.bin");
    HT_REQUIRE_EQ(image.size(), 20032u);

    std::shared_ptr<sim::SimDevice> device;
    const uint8_t id = PlugAndWait(&device, [](sim::SimDevice& d) {
        d.SetReply(0x00, sim::SimReply::Ok(FirmwareJson(3, 1)));
    });
    HT_REQUIRE(id != 0);

    // A bad image (one payload byte changed after the checksum was made):
    // refused before any upload request reaches the device.
    Bytes bad = image;
    bad[100] ^= 0x80;
    HT_CHECK_EQ(TL(tl_UpdateFirmware, id, bad.data(), static_cast<uint32_t>(bad.size())),
                static_cast<uint16_t>(EC_WRONG_CHECKSUM));
    HT_CHECK(device->RequestsFor(kInsUpdateFirmware).empty());

    // The image the user chose: uploaded whole, the opening request and
    // three parts.
    HT_CHECK_EQ(TL(tl_UpdateFirmware, id, image.data(), static_cast<uint32_t>(image.size())),
                static_cast<uint16_t>(EC_NO_ERROR));
    HT_CHECK_EQ(device->RequestsFor(kInsUpdateFirmware).size(), 4u);
    HT_CHECK(Uploaded(*device, image.size()) == image);

    // Without an image: the update server offers a build for the device's
    // firmware, the library downloads it from the server and uploads it.
    device->ClearRequests();
    const std::string offer =
        R"({"json":[{"major":3,"minor":2,"revision":5,"date":1700000000,"path":"https://127.0.0.1)"
        + std::string(kImagePath) + R"("}]})";
    HT_REQUIRE(Script(UpdateRoutes(offer, R"(,{"method":"GET","path":")" + std::string(kImagePath)
                                              + R"(","replies":[{"bodyBase64":")" + TSTools::Base64Encode(image)
                                              + R"("}]})")));
    HT_CHECK_EQ(TL(tl_UpdateFirmware, id, nullptr, 0u), static_cast<uint16_t>(EC_NO_ERROR));
    HT_CHECK(Uploaded(*device, image.size()) == image);
    const auto log = Server().Log(2, 3000);
    HT_REQUIRE_EQ(log.size(), 2u);
    HT_CHECK_EQ(log[0].method + " " + log[0].path, std::string("POST /"));
    rapidjson::Document body;
    body.Parse(log[0].body.c_str());
    HT_REQUIRE(body.IsObject() && body.HasMember("version") && body["version"].IsString());
    // The device's own version (the simulated firmware is 3.1, revision 1).
    HT_CHECK_EQ(std::string(body["version"].GetString()), std::string("3.1.1"));
    HT_CHECK_EQ(log[1].method + " " + log[1].path, std::string("GET ") + kImagePath);
    HT_CHECK(log[1].body.empty());

    HT_CHECK_EQ(UnplugAndWait(*device), id);
}

}  // namespace hosttest
