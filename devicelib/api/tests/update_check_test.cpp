// The update check against the local HTTPS test server playing the maker's
// update server: the request (its exact text, this system's name and version,
// a caller's component kept inside its JSON string), the server's answers
// (nothing offered, the same or another version, dates, release notes with
// the size protocol, alerts), the failures (no reply, an empty body, an error
// page, no JSON), the download cache, and the bound on the wait.
//
// The update server's address is configuration; the tests put the test
// server's address with its per-run port in its place.

#include <sys/utsname.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include "devicelib/api/tests/ApiTestSupport.h"
#include "devicelib/webservice/HttpAsioClientTesting.h"
#include "shared/tools/JsonText.h"

// The library's test hooks (WalletFirmware.cpp).
namespace WalletFirmwareTesting {
void SetUpdateServer(const std::string& address);
void SetWaitLimits(std::chrono::milliseconds check, std::chrono::milliseconds download);
} // namespace WalletFirmwareTesting

namespace {

using namespace std::chrono_literals;

constexpr const char* kUpdatePath = "/update";
constexpr const char* kAlertsPath = "/update/alerts";
// 2023-11-14 22:13:20 UTC.
constexpr int64_t kDate = 1700000000;

firmwareVersionS Version(uint8_t major, uint8_t minor, uint16_t revision)
{
    firmwareVersionS version{};
    version.major = major;
    version.minor = minor;
    version.revision = revision;
    version.protoMajor = 7;
    version.protoMinor = 8;
    version.viewOnly = 1;
    return version;
}

std::string Route(const std::string& path, const std::string& reply, const std::string& method = "POST")
{
    return R"({"method":")" + method + R"(","path":")" + path + R"(","replies":[)" + reply + "]}";
}

std::string Json(const std::string& json)
{
    return R"({"json":)" + json + "}";
}

// This system's version as the kernel release's leading numbers.
std::string KernelVersion()
{
    utsname name{};
    EXPECT_EQ(uname(&name), 0);
    unsigned a = 0, b = 0, c = 0;
    const int read = std::sscanf(name.release, "%u.%u.%u", &a, &b, &c);
    return read < 2 ? "0.0.0" : std::to_string(a) + "." + std::to_string(b) + "." + std::to_string(c);
}

class UpdateCheck : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The answer's date is read in local time.
        setenv("TZ", "UTC", 1);
        tzset();
        apitest::UseTemporaryDataFolder();
        server_ = apitest::StartTrustedServer();
        ASSERT_NE(server_, nullptr);
        // Error pages are asked again; no test waits for the delays between.
        HttpAsioClientTesting::SetRetryWaitHook([](int32_t, int64_t) { return int64_t{0}; });
        ASSERT_EQ(tl_Init(nullptr, nullptr, 1, 0, 0), 0);
    }
    static void TearDownTestSuite()
    {
        HttpAsioClientTesting::SetRetryWaitHook({});
        delete server_;
        server_ = nullptr;
    }
    void SetUp() override
    {
        ASSERT_NE(server_, nullptr);
        WalletFirmwareTesting::SetUpdateServer(server_->Url(kUpdatePath));
        WalletFirmwareTesting::SetWaitLimits(60s, 60s);
        ASSERT_TRUE(server_->Reset());
    }

    static bool Script(const std::vector<std::string>& routes)
    {
        std::string joined;
        for (const std::string& route : routes)
            joined += (joined.empty() ? "" : ",") + route;
        return server_->Script(R"({"routes":[)" + joined + "]}");
    }
    static bool Answer(const std::string& reply) { return Script({Route(kUpdatePath, reply)}); }

    static wstest::TestServer* server_;
};

wstest::TestServer* UpdateCheck::server_ = nullptr;

// ---------------------------------------------------------------------------
// Before tl_Init (runs first)
// ---------------------------------------------------------------------------

TEST(UpdateCheckGate, BeforeInit)
{
    ASSERT_FALSE(Wallet::Initialised());
    char* path = nullptr;
    EXPECT_EQ(tl_UpdateCheck(&path, nullptr, nullptr, nullptr, nullptr, nullptr, false), EC_CONDITIONS_NOT_SATISFIED);
}

// ---------------------------------------------------------------------------
// The request
// ---------------------------------------------------------------------------

TEST_F(UpdateCheck, RequestNamesThisSystem)
{
    ASSERT_TRUE(Answer(Json("[]")));
    char* path = nullptr;
    firmwareVersionS version = Version(3, 1, 260);
    ASSERT_EQ(tl_UpdateCheck(&path, nullptr, &version, nullptr, nullptr, nullptr, false), EC_NO_ERROR);

    const auto log = server_->Log(1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].method, "POST");
    EXPECT_EQ(log[0].path, kUpdatePath);
    EXPECT_EQ(log[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(log[0].body, "{ \"component\":\"tarvo_fmwr_TarvoUSB\", \"version\":\"3.1.260\", \"os\":\"linux\", "
                           "\"osVersion\":\""
                               + KernelVersion()
                               + "\", \"platform\":\"x64\", \"type\" : \"since\", \"channel\" : \"release\" }");
    // Another system's name would have the server offer that system's
    // installer.
    for (const char* other : {"os_X", "osx", "macos", "darwin", "win"})
        EXPECT_EQ(log[0].body.find(std::string("\"") + other), std::string::npos) << other;

    rapidjson::Document json;
    json.Parse(log[0].body.c_str());
    ASSERT_TRUE(json.IsObject());
    EXPECT_STREQ(json["os"].GetString(), "linux");
}

TEST_F(UpdateCheck, ComponentAndVersionTexts)
{
    ASSERT_TRUE(Answer(Json("[]")));
    char* path = nullptr;
    // The application's component; no version: 0.0.0.
    ASSERT_EQ(tl_UpdateCheck(&path, "tarvo_appl_TarvoUSB", nullptr, nullptr, nullptr, nullptr, false), EC_NO_ERROR);
    // A component with a quotation mark and a backslash stays one JSON text:
    // it can neither end the string nor add members to the request.
    const std::string odd = "a\"b\\c\", \"os\":\"os_X";
    ASSERT_EQ(tl_UpdateCheck(&path, odd.c_str(), nullptr, nullptr, nullptr, nullptr, false), EC_NO_ERROR);

    const auto log = server_->Log(2);
    ASSERT_EQ(log.size(), 2u);
    rapidjson::Document first;
    first.Parse(log[0].body.c_str());
    ASSERT_TRUE(first.IsObject());
    EXPECT_STREQ(first["component"].GetString(), "tarvo_appl_TarvoUSB");
    EXPECT_STREQ(first["version"].GetString(), "0.0.0");
    rapidjson::Document second;
    second.Parse(log[1].body.c_str());
    ASSERT_TRUE(second.IsObject()) << log[1].body;
    EXPECT_EQ(std::string(second["component"].GetString()), odd);
    EXPECT_STREQ(second["os"].GetString(), "linux");
    EXPECT_EQ(second.MemberCount(), 7u);
}

TEST_F(UpdateCheck, ArgumentsAreCheckedBeforeAnyRequest)
{
    ASSERT_TRUE(Answer(Json("[]")));
    char* path = nullptr;
    const std::string longest(128, 'c');
    const std::string tooLong(129, 'c');
    char notes[8];
    EXPECT_EQ(tl_UpdateCheck(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, false), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_UpdateCheck(&path, tooLong.c_str(), nullptr, nullptr, nullptr, nullptr, false),
              EC_WRONG_PARAMETER_VALUE);
    EXPECT_TRUE(server_->Log().empty());
    EXPECT_EQ(tl_UpdateCheck(&path, longest.c_str(), nullptr, nullptr, nullptr, nullptr, false), EC_NO_ERROR);
    // Notes without their length.
    ASSERT_TRUE(Answer(Json(R"([{"major":1,"releaseNotesHtml":"n"}])")));
    EXPECT_EQ(tl_UpdateCheck(&path, nullptr, nullptr, notes, nullptr, nullptr, false), EC_WRONG_PARAMETER_VALUE);
}

// ---------------------------------------------------------------------------
// The answers
// ---------------------------------------------------------------------------

TEST_F(UpdateCheck, Answers)
{
    struct Row {
        const char* why;
        std::string reply;
        bool withVersion;
        uint16_t answer;
        firmwareVersionS expected; // major, minor, revision, day, month, year
        const char* path;          // nullptr: *path set to null
    } rows[] = {
        {"nothing offered: an empty array", Json("[]"), true, EC_NO_ERROR, Version(3, 1, 260), nullptr},
        {"nothing offered: no array", Json(R"({"major":9})"), true, EC_NO_ERROR, Version(3, 1, 260), nullptr},
        {"the same version on another date",
         Json(R"([{"major":3,"minor":1,"revision":260,"date":1700000000,"path":"p1"}])"), true, EC_NO_ERROR,
         {3, 1, 260, 14, 11, 2023, 7, 8, 1}, "p1"},
        {"another version", Json(R"([{"major":3,"minor":2,"revision":1,"date":1700000000,"path":"p2"}])"), true,
         EC_DATA_MUST_BE_UPDATED, {3, 2, 1, 14, 11, 2023, 7, 8, 1}, "p2"},
        {"low byte and low 16 bits: the running version", Json(R"([{"major":259,"minor":257,"revision":65796,"path":"p3"}])"),
         true, EC_NO_ERROR, {3, 1, 260, 0, 0, 0, 7, 8, 1}, "p3"},
        {"missing members are 0, no path is the empty text", Json(R"([{}])"), true, EC_DATA_MUST_BE_UPDATED,
         {0, 0, 0, 0, 0, 0, 7, 8, 1}, ""},
        {"a date that is a text", Json(R"([{"major":3,"minor":1,"revision":260,"date":"1700000000"}])"), true,
         EC_NO_ERROR, {3, 1, 260, 0, 0, 0, 7, 8, 1}, ""},
        {"a negative date", Json(R"([{"major":3,"minor":1,"revision":260,"date":-5}])"), true, EC_NO_ERROR,
         {3, 1, 260, 0, 0, 0, 7, 8, 1}, ""},
        {"without a version every answer is an update", Json(R"([{"major":3,"minor":1,"revision":260}])"), false,
         EC_DATA_MUST_BE_UPDATED, {}, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        ASSERT_TRUE(Answer(row.reply));
        firmwareVersionS version = Version(3, 1, 260);
        version.day = 1;
        version.month = 2;
        version.year = 2000;
        const firmwareVersionS before = version;
        char* path = reinterpret_cast<char*>(&version);
        uint32_t notesLength = 99;
        EXPECT_EQ(tl_UpdateCheck(&path, nullptr, row.withVersion ? &version : nullptr, nullptr, &notesLength,
                                 nullptr, false),
                  row.answer);
        if (row.path == nullptr) {
            EXPECT_EQ(path, nullptr);
            EXPECT_EQ(notesLength, 0u);
            EXPECT_EQ(std::memcmp(&version, &before, sizeof version), 0) << "the version is left alone";
        } else {
            ASSERT_NE(path, nullptr);
            EXPECT_STREQ(path, row.path);
        }
        if (row.withVersion && row.path != nullptr) {
            EXPECT_EQ(version.major, row.expected.major);
            EXPECT_EQ(version.minor, row.expected.minor);
            EXPECT_EQ(version.revision, row.expected.revision);
            EXPECT_EQ(version.day, row.expected.day);
            EXPECT_EQ(version.month, row.expected.month);
            EXPECT_EQ(version.year, row.expected.year);
            // The protocol and view-only members are not the check's.
            EXPECT_EQ(version.protoMajor, 7);
            EXPECT_EQ(version.protoMinor, 8);
            EXPECT_EQ(version.viewOnly, 1);
        }
    }
}

TEST_F(UpdateCheck, Failures)
{
    struct Row {
        const char* why;
        std::string route; // empty: the update server cannot be reached
        uint16_t answer;
    } rows[] = {
        {"no reply", "", EC_SECURED_TRANSMISSION_NOT_SUPPORTED},
        {"the connection dropped", Route(kUpdatePath, R"({"close":true})"), EC_SECURED_TRANSMISSION_NOT_SUPPORTED},
        {"an empty body", Route(kUpdatePath, R"({"body":""})"), EC_SERVICE_NOT_AVAILABLE},
        {"no JSON", Route(kUpdatePath, R"({"body":"<html>maintenance</html>"})"), EC_WRONG_CHECKSUM},
        // An error status is no "nothing to offer", whatever its body.
        {"an error status with an empty array", Route(kUpdatePath, R"({"status":503,"json":[]})"),
         EC_SERVICE_NOT_AVAILABLE},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        if (row.route.empty())
            WalletFirmwareTesting::SetUpdateServer(server_->ClosedUrl(kUpdatePath));
        else
            ASSERT_TRUE(Script({row.route}));
        firmwareVersionS version = Version(3, 1, 260);
        const firmwareVersionS before = version;
        char* path = reinterpret_cast<char*>(&version);
        char notes[16] = "untouched";
        uint32_t notesLength = sizeof notes;
        EXPECT_EQ(tl_UpdateCheck(&path, nullptr, &version, notes, &notesLength, nullptr, false), row.answer);
        EXPECT_EQ(path, reinterpret_cast<char*>(&version));
        EXPECT_EQ(std::memcmp(&version, &before, sizeof version), 0);
        EXPECT_STREQ(notes, "untouched");
        EXPECT_EQ(notesLength, sizeof notes);
        WalletFirmwareTesting::SetUpdateServer(server_->Url(kUpdatePath));
    }
}

TEST_F(UpdateCheck, NotConfigured)
{
    // A build without an update server asks nobody; a caller's address
    // still works.
    WalletFirmwareTesting::SetUpdateServer("");
    ASSERT_TRUE(Script({Route("/elsewhere", Json("[]"))}));
    char* path = nullptr;
    EXPECT_EQ(tl_UpdateCheck(&path, nullptr, nullptr, nullptr, nullptr, nullptr, false), EC_SERVICE_NOT_AVAILABLE);
    EXPECT_TRUE(server_->Log().empty());
    const std::string url = server_->Url("/elsewhere");
    EXPECT_EQ(tl_UpdateCheck(&path, nullptr, nullptr, nullptr, nullptr, url.c_str(), false), EC_NO_ERROR);
    const auto log = server_->Log(1);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].path, "/elsewhere");
}

TEST_F(UpdateCheck, ReleaseNotesWithTheSizeProtocol)
{
    ASSERT_TRUE(Answer(Json(R"([{"major":3,"minor":2,"revision":0,"releaseNotesHtml":"<p>first</p>","path":"a"},)"
                            R"({"major":3,"minor":1,"revision":9,"releaseNotesHtml":"second"}])")));
    const std::string expected = "<p>first</p>\nsecond\n";

    // Too small: only the needed length is written; the version stays the
    // caller's, so that the call asked again compares the running version.
    firmwareVersionS version = Version(3, 1, 260);
    const firmwareVersionS before = version;
    char* path = nullptr;
    std::vector<char> notes(expected.size(), '#');
    uint32_t notesLength = uint32_t(expected.size());
    EXPECT_EQ(tl_UpdateCheck(&path, nullptr, &version, notes.data(), &notesLength, nullptr, false), EC_WRONG_LENGTH);
    EXPECT_EQ(notesLength, expected.size() + 1);
    EXPECT_EQ(notes[0], '#');
    EXPECT_EQ(path, nullptr);
    EXPECT_EQ(std::memcmp(&version, &before, sizeof version), 0);

    // Only the length asked.
    notesLength = 0;
    EXPECT_EQ(tl_UpdateCheck(&path, nullptr, &version, nullptr, &notesLength, nullptr, false),
              EC_DATA_MUST_BE_UPDATED);
    EXPECT_EQ(notesLength, expected.size() + 1);

    notes.assign(expected.size() + 1, '#');
    notesLength = uint32_t(notes.size());
    version = before;
    EXPECT_EQ(tl_UpdateCheck(&path, nullptr, &version, notes.data(), &notesLength, nullptr, false),
              EC_DATA_MUST_BE_UPDATED);
    EXPECT_EQ(notesLength, expected.size() + 1);
    EXPECT_STREQ(notes.data(), expected.c_str());
    EXPECT_EQ(version.minor, 2) << "the first element's version";
}

TEST_F(UpdateCheck, Alerts)
{
    const std::string document = R"({"alerts":[{"id":1,"text":"plain bytes"}]})";
    ASSERT_TRUE(Script({Route(kAlertsPath, R"({"body":)" + JsonQuote(document) + "}")}));
    char* path = reinterpret_cast<char*>(1);
    std::vector<char> notes(document.size(), '#');

    // Too small: the length of the document (no terminator counted).
    uint32_t notesLength = uint32_t(document.size() - 1);
    EXPECT_EQ(tl_UpdateCheck(&path, nullptr, nullptr, notes.data(), &notesLength, nullptr, true), EC_WRONG_LENGTH);
    EXPECT_EQ(notesLength, document.size());
    EXPECT_EQ(notes[0], '#');

    // Exactly the document, byte for byte, without a terminator.
    notes.assign(document.size() + 1, '#');
    notesLength = uint32_t(document.size());
    EXPECT_EQ(tl_UpdateCheck(&path, nullptr, nullptr, notes.data(), &notesLength, nullptr, true), EC_NO_ERROR);
    EXPECT_EQ(notesLength, document.size());
    EXPECT_EQ(std::string(notes.data(), document.size()), document);
    EXPECT_EQ(notes[document.size()], '#');
    EXPECT_EQ(path, reinterpret_cast<char*>(1)) << "alerts give no download path";

    // The length is required, the buffer when the document fits.
    EXPECT_EQ(tl_UpdateCheck(&path, nullptr, nullptr, notes.data(), nullptr, nullptr, true), EC_WRONG_PARAMETER_VALUE);
    notesLength = uint32_t(document.size());
    EXPECT_EQ(tl_UpdateCheck(&path, nullptr, nullptr, nullptr, &notesLength, nullptr, true), EC_WRONG_PARAMETER_VALUE);

    for (const auto& request : server_->Log())
        EXPECT_EQ(request.path, kAlertsPath);
}

TEST_F(UpdateCheck, DownloadPathsStayUntilTheirKeyIsAnsweredAgain)
{
    char* first = nullptr;
    char* second = nullptr;
    ASSERT_TRUE(Answer(Json(R"([{"path":"https://host/a"}])")));
    ASSERT_EQ(tl_UpdateCheck(&first, "component_a", nullptr, nullptr, nullptr, nullptr, false),
              EC_DATA_MUST_BE_UPDATED);
    ASSERT_TRUE(Answer(Json(R"([{"path":"https://host/b"}])")));
    ASSERT_EQ(tl_UpdateCheck(&second, "component_b", nullptr, nullptr, nullptr, nullptr, false),
              EC_DATA_MUST_BE_UPDATED);
    EXPECT_STREQ(first, "https://host/a") << "another component's answer leaves it";
    EXPECT_STREQ(second, "https://host/b");

    // The key compares without regard to letter case: the new answer is
    // the one handed out for either spelling.
    ASSERT_TRUE(Answer(Json(R"([{"path":"https://host/c"}])")));
    ASSERT_EQ(tl_UpdateCheck(&first, "COMPONENT_A", nullptr, nullptr, nullptr, nullptr, false),
              EC_DATA_MUST_BE_UPDATED);
    EXPECT_STREQ(first, "https://host/c");
    EXPECT_STREQ(second, "https://host/b");
}

TEST_F(UpdateCheck, TheWaitIsBounded)
{
    // A server that answers later than the bound: the check gives up.
    WalletFirmwareTesting::SetWaitLimits(300ms, 300ms);
    // Ten minutes later: only the bound ends the wait.
    ASSERT_TRUE(Answer(R"({"delayMs":600000,"json":[]})"));
    char* path = nullptr;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(tl_UpdateCheck(&path, nullptr, nullptr, nullptr, nullptr, nullptr, false), EC_COMMAND_TIMEOUT);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 60s);
}

// A server that limits its callers for longer than the check waits out (a
// day) is answered as not available at once, with its one attempt, rather
// than holding the caller until the bound; a delay within a minute is sat out
// and asked again.
TEST_F(UpdateCheck, ALongRetryAfterEndsTheCheckAtOnce)
{
    struct Row {
        const char* why;
        const char* limit;
        size_t attempts;
        uint16_t answer;
    } rows[] = {
        {"a day", R"({"status":429,"headers":{"Retry-After":"86400"}})", 1, EC_SERVICE_NOT_AVAILABLE},
        {"a date a day ahead", R"({"status":429,"retryAfterDateSeconds":86400})", 1, EC_SERVICE_NOT_AVAILABLE},
        {"a minute", R"({"status":429,"headers":{"Retry-After":"60"}})", 2, EC_NO_ERROR},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.why);
        ASSERT_TRUE(server_->Reset());
        ASSERT_TRUE(Answer(std::string(row.limit) + "," + Json("[]")));
        firmwareVersionS version = Version(3, 1, 260);
        char* path = reinterpret_cast<char*>(&version);
        EXPECT_EQ(tl_UpdateCheck(&path, nullptr, &version, nullptr, nullptr, nullptr, false), row.answer);
        EXPECT_EQ(server_->Log().size(), row.attempts);
    }
}

} // namespace
