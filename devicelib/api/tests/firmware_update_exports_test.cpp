// The firmware update export against a simulated hardware device and the
// local HTTPS test server playing the update server: the image's header and
// checksum record are checked before any upload request (INS 0x20) reaches
// the device; a checked image reaches it whole; without an image the offered
// firmware is downloaded, but only over https from the update server's own
// host, and checked like any other; the device's own status is passed on;
// the download's wait is bounded.
//
// The images are fixtures made once by data/make_firmware_images.py with
// Python's hashlib.

#include <array>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "devicelib/api/tests/ApiTestSupport.h"
#include "devicelib/device/simulator/SimDevice.h"
#include "devicelib/webservice/HttpAsioClientBase.h"
#include "devicelib/webservice/HttpAsioClientTesting.h"
#include "shared/tools/TSTools.h"

// The library's test hooks (WalletFirmware.cpp).
namespace WalletFirmwareTesting {
void SetUpdateServer(const std::string& address);
void SetWaitLimits(std::chrono::milliseconds check, std::chrono::milliseconds download);
} // namespace WalletFirmwareTesting

namespace {

using namespace std::chrono_literals;
using sim::SimReply;

constexpr uint8_t kUnknownId = 200;
constexpr uint8_t kInsUpdateFirmware = 0x20;
constexpr const char* kUpdatePath = "/update";
constexpr const char* kImagePath = "/firmware/image.bin";
// The simulated device's default firmware is 3.1.260.
constexpr const char* kRunning = R"("version":"3.1.260")";

using Bytes = std::vector<uint8_t>;

Bytes Fixture(const std::string& name)
{
    std::ifstream file("data/" + name, std::ios::binary);
    EXPECT_TRUE(file.good()) << "missing fixture data/" << name;
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void PutLe32(Bytes& bytes, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + size_t(i)] = uint8_t(value >> (8 * i));
}

// The library of this process: a simulated device with the default firmware,
// plugged in before tl_Init; the test server in the update server's place.
struct Library {
    std::shared_ptr<sim::SimDevice> device;
    uint8_t deviceId = 0;
    int initResult = -1;
    wstest::TestServer server;
    bool serverStarted = false;
};

Library& Lib()
{
    static Library* library = [] {
        auto* lib = new Library;
        apitest::UseTemporaryDataFolder();
        lib->serverStarted = lib->server.Start();
        if (lib->serverStarted)
            HttpAsioClientTesting::SetCaFile(lib->server.CaFile());
        // Error pages are asked again; no test waits for the delays between.
        HttpAsioClientTesting::SetRetryWaitHook([](int32_t, int64_t) { return int64_t{0}; });
        lib->device = sim::SimDevices::Plug();
        lib->initResult = tl_Init(nullptr, nullptr, 1, 0, 0);
        std::array<uint8_t, 255> ids{};
        uint8_t count = static_cast<uint8_t>(ids.size());
        if (lib->initResult == 0 && tl_Devices(ids.data(), &count) == EC_NO_ERROR) {
            for (uint8_t i = 0; i < count; ++i) {
                const auto module = Wallet::Instance()->Device(ids[i]);
                if (module && module->Path() == lib->device->Path())
                    lib->deviceId = ids[i];
            }
        }
        return lib;
    }();
    return *library;
}

class FirmwareUpdate : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(Lib().initResult, 0);
        ASSERT_TRUE(Lib().serverStarted);
        ASSERT_NE(Lib().deviceId, 0);
        device = Lib().device;
        id = Lib().deviceId;
        device->ClearRequests();
        WalletFirmwareTesting::SetUpdateServer(Server().Url(kUpdatePath));
        WalletFirmwareTesting::SetWaitLimits(60s, 60s);
        ASSERT_TRUE(Server().Reset());
    }
    void TearDown() override { HttpAsioClientTesting::SetReplyLimitHook({}); }

    static wstest::TestServer& Server() { return Lib().server; }

    // The update server offers `path` as version 3.1.261; the path serves
    // `download` (a reply object of the test server).
    static bool Offer(const std::string& path, const std::string& download)
    {
        const std::string offer = R"({"json":[{"major":3,"minor":1,"revision":261,"date":1700000000,"path":)"
                                  + JsonText(path) + "}]}";
        return Script(offer, download);
    }
    static bool Script(const std::string& offer, const std::string& download)
    {
        return Server().Script(R"({"routes":[{"method":"POST","path":")" + std::string(kUpdatePath)
                               + R"(","replies":[)" + offer + R"(]},{"method":"GET","path":")" + kImagePath
                               + R"(","replies":[)" + download + "]}]}");
    }
    static std::string ImageReply(const Bytes& image)
    {
        return R"({"bodyBase64":")" + TSTools::Base64Encode(image) + R"("})";
    }
    static std::string JsonText(const std::string& text) { return "\"" + text + "\""; }

    // The image as the device received it: the data of the upload requests
    // after the empty opening one, joined, without the cipher's padding.
    Bytes Uploaded(size_t length) const
    {
        const auto requests = device->RequestsFor(kInsUpdateFirmware);
        // Parts of 7424 bytes; the last one carries the cipher's padding.
        Bytes image;
        size_t left = length;
        for (size_t i = 1; i < requests.size() && left > 0; ++i) {
            const size_t take = std::min(left, std::min(requests[i].data.size(), size_t(7424)));
            image.insert(image.end(), requests[i].data.begin(), requests[i].data.begin() + long(take));
            left -= take;
        }
        return image;
    }

    size_t UploadRequests() const { return device->RequestsFor(kInsUpdateFirmware).size(); }

    std::vector<std::string> Paths() const
    {
        std::vector<std::string> paths;
        for (const auto& request : Server().Log())
            paths.push_back(request.method + " " + request.path);
        return paths;
    }

    std::shared_ptr<sim::SimDevice> device;
    uint8_t id = 0;
};

// ---------------------------------------------------------------------------
// Before tl_Init (runs first)
// ---------------------------------------------------------------------------

TEST(FirmwareUpdateGate, BeforeInit)
{
    ASSERT_FALSE(Wallet::Initialised());
    const Bytes image = Fixture("firmware_image.bin");
    EXPECT_EQ(tl_UpdateFirmware(1, image.data(), uint32_t(image.size())), EC_CONDITIONS_NOT_SATISFIED);
    EXPECT_EQ(tl_UpdateFirmware(1, nullptr, 0), EC_CONDITIONS_NOT_SATISFIED);
}

// ---------------------------------------------------------------------------
// A given image
// ---------------------------------------------------------------------------

TEST_F(FirmwareUpdate, CheckedImagesReachTheDeviceWhole)
{
    for (const char* name : {"firmware_image.bin", "firmware_image_trailing.bin"}) {
        SCOPED_TRACE(name);
        device->ClearRequests();
        const Bytes image = Fixture(name);
        ASSERT_FALSE(image.empty());
        EXPECT_EQ(tl_UpdateFirmware(id, image.data(), uint32_t(image.size())), EC_NO_ERROR);
        EXPECT_EQ(Uploaded(image.size()), image);
    }
    // 48 bytes: the opening request and one part; 20032 bytes: three parts.
    EXPECT_EQ(UploadRequests(), 2u);
    device->ClearRequests();
    const Bytes image = Fixture("firmware_image.bin");
    ASSERT_EQ(tl_UpdateFirmware(id, image.data(), uint32_t(image.size())), EC_NO_ERROR);
    EXPECT_EQ(UploadRequests(), 4u);
}

TEST_F(FirmwareUpdate, ImagesThatFailTheirCheckAreNeverUploaded)
{
    const Bytes good = Fixture("firmware_image.bin");
    ASSERT_EQ(good.size(), 20032u);
    const size_t checksumAt = good.size() - 12;

    struct Row {
        const char* why;
        Bytes image;
        uint16_t answer;
    };
    std::vector<Row> rows;
    const auto changed = [&](const char* why, const std::function<void(Bytes&)>& change, uint16_t answer) {
        Bytes image = good;
        change(image);
        rows.push_back({why, image, answer});
    };
    rows.push_back({"11 bytes", Bytes(good.begin(), good.begin() + 11), EC_WRONG_DATA});
    rows.push_back({"only the length record", {0, 0, 0, 0, 4, 0, 0, 0, 12, 0, 0, 0}, EC_WRONG_DATA});
    changed("the first tag is not 0", [](Bytes& b) { b[0] = 1; }, EC_WRONG_DATA);
    changed("the first record is not 4 bytes", [](Bytes& b) { PutLe32(b, 4, 8); }, EC_WRONG_DATA);
    changed("the length record names another length", [&](Bytes& b) { PutLe32(b, 8, uint32_t(b.size() + 1)); },
            EC_WRONG_DATA);
    changed("the image is cut short", [&](Bytes& b) { b.pop_back(); }, EC_WRONG_DATA);
    changed("a record runs past the end", [](Bytes& b) { PutLe32(b, 16, 0xFFFFFFF0); }, EC_WRONG_DATA);
    changed("no checksum record", [&](Bytes& b) { PutLe32(b, checksumAt, 0xF002); }, EC_WRONG_DATA);
    changed("a checksum record of 5 bytes", [&](Bytes& b) { PutLe32(b, checksumAt + 4, 5); }, EC_WRONG_DATA);
    changed("one byte before the checksum record", [&](Bytes& b) { b[checksumAt - 1] ^= 1; }, EC_WRONG_CHECKSUM);
    changed("one payload byte", [](Bytes& b) { b[100] ^= 0x80; }, EC_WRONG_CHECKSUM);
    changed("the checksum itself", [&](Bytes& b) { b[checksumAt + 8] ^= 1; }, EC_WRONG_CHECKSUM);

    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(tl_UpdateFirmware(id, row.image.data(), uint32_t(row.image.size())), row.answer);
        EXPECT_EQ(UploadRequests(), 0u) << "no upload request reached the device";
    }
    EXPECT_EQ(tl_UpdateFirmware(id, good.data(), 0), EC_WRONG_DATA);
    EXPECT_EQ(UploadRequests(), 0u);
    EXPECT_TRUE(Server().Log().empty()) << "a given image is never downloaded";
}

TEST_F(FirmwareUpdate, TheDevicesStatusIsPassedOn)
{
    const Bytes image = Fixture("firmware_image.bin");
    device->PushReply(kInsUpdateFirmware, SimReply::Status(0x6985));
    EXPECT_EQ(tl_UpdateFirmware(id, image.data(), uint32_t(image.size())), 0x6985);
    EXPECT_EQ(UploadRequests(), 1u) << "refused at the opening request";
}

TEST_F(FirmwareUpdate, UnknownDevice)
{
    const Bytes image = Fixture("firmware_image.bin");
    EXPECT_EQ(tl_UpdateFirmware(kUnknownId, image.data(), uint32_t(image.size())), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_UpdateFirmware(kUnknownId, nullptr, 0), EC_WRONG_PARAMETER_VALUE);
    EXPECT_TRUE(Server().Log().empty());
}

// ---------------------------------------------------------------------------
// The offered image
// ---------------------------------------------------------------------------

TEST_F(FirmwareUpdate, DownloadsAndUploadsTheOfferedImage)
{
    const Bytes image = Fixture("firmware_image.bin");
    ASSERT_TRUE(Offer(Server().Url(kImagePath), ImageReply(image)));
    EXPECT_EQ(tl_UpdateFirmware(id, nullptr, 0), EC_NO_ERROR);
    EXPECT_EQ(Uploaded(image.size()), image);

    const auto log = Server().Log(2);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].method + " " + log[0].path, std::string("POST ") + kUpdatePath);
    EXPECT_NE(log[0].body.find(R"("component":"tarvo_fmwr_TarvoUSB")"), std::string::npos) << log[0].body;
    EXPECT_NE(log[0].body.find(kRunning), std::string::npos) << "the device's own version";
    EXPECT_EQ(log[1].method + " " + log[1].path, std::string("GET ") + kImagePath);
    EXPECT_TRUE(log[1].body.empty());
}

TEST_F(FirmwareUpdate, OnlyTheUpdateServersOwnHttpsAddressesAreFetched)
{
    const Bytes image = Fixture("firmware_image.bin");
    const std::string port = std::to_string(Server().Port());
    const std::string rows[] = {
        "http://127.0.0.1:" + port + kImagePath,          // not https
        "https://localhost:" + port + kImagePath,         // another host name
        Server().UntrustedUrl(kImagePath),                // another port
        "https://127.0.0.1" + std::string(kImagePath),    // the default port is another port
        std::string("ftp://127.0.0.1:") + port + kImagePath,
        kImagePath,                                       // no address at all
        "",
    };
    for (const std::string& path : rows) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(Server().Reset());
        ASSERT_TRUE(Offer(path, ImageReply(image)));
        EXPECT_EQ(tl_UpdateFirmware(id, nullptr, 0), EC_SECURITY_CONDITION_NOT_SATISFIED);
        EXPECT_EQ(Paths(), std::vector<std::string>{std::string("POST ") + kUpdatePath}) << "nothing downloaded";
        EXPECT_EQ(UploadRequests(), 0u);
    }
    // The same refusal when no path member came.
    ASSERT_TRUE(Script(R"({"json":[{"major":4}]})", ImageReply(image)));
    EXPECT_EQ(tl_UpdateFirmware(id, nullptr, 0), EC_SECURITY_CONDITION_NOT_SATISFIED);
    EXPECT_EQ(UploadRequests(), 0u);
}

TEST_F(FirmwareUpdate, DownloadFailures)
{
    Bytes broken = Fixture("firmware_image.bin");
    broken[200] ^= 1;
    struct Row {
        const char* why;
        std::string offer;    // empty: the offer of the image path
        std::string download;
        uint16_t answer;
        size_t requests;      // that reached the server; 0: not counted
    } rows[] = {
        {"nothing newer is offered", R"({"json":[{"major":3,"minor":1,"revision":260,"path":"x"}]})",
         ImageReply(broken), EC_NO_ERROR, 1},
        {"nothing is offered", R"({"json":[]})", ImageReply(broken), EC_NO_ERROR, 1},
        {"the update answer is no JSON", R"({"body":"<html>oops</html>"})", ImageReply(broken), EC_WRONG_CHECKSUM, 1},
        {"an empty update answer", R"({"body":""})", ImageReply(broken), EC_SERVICE_NOT_AVAILABLE, 1},
        // An error page is asked again (three retries), then fails the check.
        {"an error page", "", R"({"status":404,"body":"<html>not found</html>"})", EC_WRONG_DATA, 5},
        {"an image with a wrong checksum", "", ImageReply(broken), EC_WRONG_CHECKSUM, 2},
        {"an empty download", "", R"({"body":""})", EC_WRONG_DATA, 2},
        // The transport may send again once on a kept-alive connection
        // that was dropped.
        {"the download dropped", "", R"({"close":true})", EC_SECURED_TRANSMISSION_NOT_SUPPORTED, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        ASSERT_TRUE(Server().Reset());
        if (row.offer.empty())
            ASSERT_TRUE(Offer(Server().Url(kImagePath), row.download));
        else
            ASSERT_TRUE(Script(row.offer, row.download));
        EXPECT_EQ(tl_UpdateFirmware(id, nullptr, 0), row.answer);
        if (row.requests != 0) {
            EXPECT_EQ(Server().Log().size(), row.requests);
        }
        EXPECT_EQ(UploadRequests(), 0u);
    }
}

TEST_F(FirmwareUpdate, TheDownloadIsGivenUpPastTheImageLimit)
{
    // The client's hook sees the limit of each request; it stands the
    // image's length, one byte short at first, in for the download's limit.
    const Bytes image = Fixture("firmware_image.bin");
    std::mutex mutex;
    std::vector<size_t> seen;
    size_t downloadLimit = image.size() - 1;
    HttpAsioClientTesting::SetReplyLimitHook([&](size_t limit) {
        std::lock_guard<std::mutex> lock(mutex);
        seen.push_back(limit);
        return limit > HttpAsioClientBase::kMaxReplyBytes ? downloadLimit : limit;
    });
    ASSERT_TRUE(Offer(Server().Url(kImagePath), ImageReply(image)));
    EXPECT_EQ(tl_UpdateFirmware(id, nullptr, 0), EC_SECURED_TRANSMISSION_NOT_SUPPORTED);
    EXPECT_EQ(UploadRequests(), 0u);
    EXPECT_EQ(Paths(), (std::vector<std::string>{std::string("POST ") + kUpdatePath, std::string("GET ") + kImagePath}))
        << "given up, not asked again";
    {
        // The update check is a service's JSON answer; the image may be
        // far longer, up to 64 MiB.
        std::lock_guard<std::mutex> lock(mutex);
        EXPECT_EQ(seen, (std::vector<size_t>{HttpAsioClientBase::kMaxReplyBytes, size_t(64) << 20}));
        downloadLimit = image.size();
    }
    EXPECT_EQ(tl_UpdateFirmware(id, nullptr, 0), EC_NO_ERROR);
    EXPECT_EQ(Uploaded(image.size()), image);
}

TEST_F(FirmwareUpdate, UpdateServerUnreachable)
{
    WalletFirmwareTesting::SetUpdateServer(Server().ClosedUrl(kUpdatePath));
    EXPECT_EQ(tl_UpdateFirmware(id, nullptr, 0), EC_SECURED_TRANSMISSION_NOT_SUPPORTED);
    EXPECT_EQ(UploadRequests(), 0u);
}

TEST_F(FirmwareUpdate, TheDownloadsWaitIsBounded)
{
    WalletFirmwareTesting::SetWaitLimits(60s, 300ms);
    const Bytes image = Fixture("firmware_image.bin");
    // The image comes ten minutes late: only the bound ends the wait.
    ASSERT_TRUE(Offer(Server().Url(kImagePath), R"({"delayMs":600000,"bodyBase64":")" + TSTools::Base64Encode(image)
                                                    + R"("})"));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(tl_UpdateFirmware(id, nullptr, 0), EC_COMMAND_TIMEOUT);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 60s);
    EXPECT_EQ(UploadRequests(), 0u);
}

} // namespace
