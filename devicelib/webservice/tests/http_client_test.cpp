// The process-wide HTTP client against the local HTTPS test server: request
// shapes, delivery and retry rules, log lines, URL rules, cancellation.
// Retry delays longer than the real-time check of 500 ms are read through the
// client's retry-wait hook instead of being waited for.

#include "devicelib/webservice/HttpAsioClient.h"
#include "devicelib/webservice/HttpAsioClientCurl.h"
#include "devicelib/webservice/HttpAsioClientTesting.h"
#include "devicelib/webservice/HttpRetryRules.h"
#include "devicelib/webservice/HttpUrlPolicy.h"
#include "devicelib/webservice/WebServiceSubScan.h"
#include "devicelib/webservice/WebServiceTron.h"
#include "UrlRedactionCases.h"
#include "server/TestServer.h"
#include "shared/tools/tests/LocaleFromEnvironment.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Log lines of the client, as the log function receives them.
struct LogLine {
    unsigned level;
    std::string text;
};

std::mutex gLogMutex;
std::vector<LogLine> gLog;

void CaptureLog(unsigned level, const char* text)
{
    std::lock_guard lock(gLogMutex);
    gLog.push_back({level, text});
}

std::vector<LogLine> TakeLog()
{
    std::lock_guard lock(gLogMutex);
    std::vector<LogLine> out;
    out.swap(gLog);
    return out;
}

// Collects completions; Wait gives up after a generous guard.
class Completions {
public:
    AsioCompletion Make()
    {
        return [this](const AsioReplyS* reply) {
            // Notified under the lock: the waiter may destroy this object as
            // soon as it sees the reply.
            std::lock_guard lock(mutex_);
            replies_.push_back(*reply);
            threads_.push_back(std::this_thread::get_id());
            cv_.notify_all();
            return true;
        };
    }
    bool Wait(size_t n = 1, std::chrono::milliseconds guard = 120s)
    {
        std::unique_lock lock(mutex_);
        return cv_.wait_for(lock, guard, [&] { return replies_.size() >= n; });
    }
    size_t Count()
    {
        std::lock_guard lock(mutex_);
        return replies_.size();
    }
    AsioReplyS At(size_t i)
    {
        std::lock_guard lock(mutex_);
        return replies_.at(i);
    }
    std::thread::id ThreadAt(size_t i)
    {
        std::lock_guard lock(mutex_);
        return threads_.at(i);
    }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    std::vector<AsioReplyS> replies_;
    std::vector<std::thread::id> threads_;
};

// The delays the client schedules; each is waited as 0 ms.
struct RecordedWaits {
    std::mutex mutex;
    std::vector<int64_t> delays;
    std::vector<int64_t> Get()
    {
        std::lock_guard lock(mutex);
        return delays;
    }
};

std::string Text(const std::vector<uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

std::string HeaderOf(const AsioReplyS& r, const std::string& name)
{
    const std::string* v = HttpRetryRules::FindHeader(r.headers, name);
    return v ? *v : std::string();
}

class HttpClientTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        server_ = new wstest::TestServer();
        ASSERT_TRUE(server_->Start());
        HttpAsioClientTesting::SetCaFile(server_->CaFile());
    }
    static void TearDownTestSuite()
    {
        HttpAsioClient::Stop();
        HttpAsioClientTesting::SetCaFile({});
        delete server_;
        server_ = nullptr;
    }
    void SetUp() override
    {
        ASSERT_NE(server_, nullptr);
        ASSERT_TRUE(server_->Reset());
        TakeLog();
        ASSERT_TRUE(HttpAsioClient::Start(&CaptureLog));
    }
    void TearDown() override
    {
        HttpAsioClientTesting::SetRetryWaitHook({});
        HttpAsioClientTesting::SetWallClock({});
        HttpAsioClientTesting::SetReplyLimitHook({});
        HttpAsioClientTesting::SetSlowAnswerMs(0);
    }

    // Every retry wait recorded and shortened to nothing.
    void RecordWaits()
    {
        HttpAsioClientTesting::SetRetryWaitHook([this](int32_t, int64_t delay) {
            std::lock_guard lock(waits_.mutex);
            waits_.delays.push_back(delay);
            return int64_t{0};
        });
    }

    static bool Script(const std::string& json) { return server_->Script(json); }
    static std::string Url(const std::string& path) { return server_->Url(path); }

    static wstest::TestServer* server_;
    RecordedWaits waits_;
};

wstest::TestServer* HttpClientTest::server_ = nullptr;

// ---------------------------------------------------------------------------
// Request shapes

TEST_F(HttpClientTest, MethodBodyAndHeadersAsSent)
{
    ASSERT_TRUE(Script(R"({"routes":[{"path":"/shape","replies":[
        {"status":200,"body":"fine","headers":{"X-Reply":"yes"}}]}]})"));
    struct Case {
        const char* name;
        std::string body;
        std::string contentType;
        AsioHeaderList headers;
        const char* method;
        const char* sentType;  // "" when no Content-Type must be sent
        const char* extraName;
        const char* extraValue;
    };
    const Case cases[] = {
        {"empty body is a GET", "", "application/json", {}, "GET", "application/json", "", ""},
        {"one byte is a POST", "x", "application/json", {}, "POST", "application/json", "", ""},
        {"form type", "a=1&b=2", "application/x-www-form-urlencoded", {}, "POST",
         "application/x-www-form-urlencoded", "", ""},
        {"GET without a type", "", "", {}, "GET", "", "", ""},
        {"Content-Type pair replaces the argument", "{}", "application/json",
         {{"Content-Type", "text/plain"}}, "POST", "text/plain", "", ""},
        {"replacement ignores letter case", "{}", "application/json",
         {{"content-type", "text/csv"}}, "POST", "text/csv", "", ""},
        {"extra header sent", "", "application/json", {{"TRON-PRO-API-KEY", "k1"}}, "GET",
         "application/json", "TRON-PRO-API-KEY", "k1"},
        {"later pair replaces an earlier one", "", "", {{"X-A", "1"}, {"X-A", "2"}}, "GET", "",
         "X-A", "2"},
    };
    Completions done;
    size_t n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(server_->Reset());
        ASSERT_NE(HttpAsioClient::OpenUrl(Url("/shape"), c.body, done.Make(), c.contentType, 15, 3,
                                          c.headers, false),
                  nullptr);
        ASSERT_TRUE(done.Wait(++n));
        const AsioReplyS r = done.At(n - 1);
        EXPECT_EQ(r.networkError, 0);
        EXPECT_EQ(r.statusCode, 200);
        EXPECT_EQ(Text(r.data), "fine");
        EXPECT_EQ(HeaderOf(r, "x-reply"), "yes");

        const auto log = server_->Log(1);
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].method, c.method);
        EXPECT_EQ(log[0].body, c.body);
        EXPECT_EQ(log[0].Header("Content-Type"), c.sentType);
        if (*c.extraName) {
            EXPECT_EQ(log[0].Header(c.extraName), c.extraValue);
        }
        // One Content-Type field, never two.
        int types = 0;
        for (const auto& [k, v] : log[0].headers)
            types += HttpRetryRules::FindHeader({{k, v}}, "content-type") != nullptr;
        EXPECT_LE(types, 1);
    }
}

TEST_F(HttpClientTest, ReplyBytesReachTheCompletionUnchanged)
{
    // Line breaks, a NUL and UTF-8 "é": the log shows dots, the completion
    // the exact bytes.
    ASSERT_TRUE(Script(R"({"routes":[{"path":"/bytes","replies":[
        {"status":200,"bodyBase64":"YQ0KYgBjw6k="}]}]})"));
    const AsioReplyS r = HttpAsioClient::OpenUrlSync(Url("/bytes"), "", "", 15, 3, {}, false);
    EXPECT_EQ(r.networkError, 0);
    EXPECT_EQ(r.data, (std::vector<uint8_t>{'a', 0x0D, 0x0A, 'b', 0x00, 'c', 0xC3, 0xA9}));
}

// ---------------------------------------------------------------------------
// Reply limits

TEST_F(HttpClientTest, RepliesPastTheirLimitAreTransportFailures)
{
    RecordWaits();
    const std::string at(1000, 'a');
    const std::string over(1001, 'o');
    const std::string filler(1000, 'h');
    ASSERT_TRUE(Script(R"({"routes":[
        {"path":"/at","replies":[{"status":200,"body":")" + at + R"("}]},
        {"path":"/over","replies":[{"status":200,"body":")" + over + R"("}]},
        {"path":"/at-chunked","replies":[{"status":200,"chunkBytes":100,"body":")" + at + R"("}]},
        {"path":"/over-chunked","replies":[{"status":200,"chunkBytes":100,"body":")" + over + R"("}]},
        {"path":"/error-over","replies":[{"status":500,"body":")" + over + R"("}]},
        {"path":"/header-over","replies":[{"status":200,"body":")" + at + R"(",
                                           "headers":{"X-Filler":")" + filler + R"("}}]}]})"));
    struct Case {
        const char* path;
        bool delivered;
    };
    const Case cases[] = {
        {"/at", true},
        {"/over", false},          // its declared length is too long
        {"/at-chunked", true},
        {"/over-chunked", false},  // too long only once it has come
        {"/error-over", false},    // a transport failure: not asked again
        {"/header-over", false},   // the header lines count as well
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        ASSERT_TRUE(server_->Reset());
        const AsioReplyS r = HttpAsioClient::OpenUrlSync(Url(c.path), "", "", 15, 3, {}, false, 1000);
        if (c.delivered) {
            EXPECT_EQ(r.networkError, 0);
            EXPECT_EQ(r.statusCode, 200);
            EXPECT_EQ(Text(r.data), at);
        } else {
            EXPECT_EQ(r.networkError, 1);
            EXPECT_EQ(r.statusCode, 0);
            EXPECT_TRUE(r.data.empty());
            EXPECT_TRUE(r.headers.empty());
        }
        EXPECT_EQ(server_->Log().size(), 1u);
    }
    EXPECT_TRUE(waits_.Get().empty());
}

TEST_F(HttpClientTest, RequestsTakeTheServicesLimitUnlessTheyAskForMore)
{
    // The hook sees each request's limit and stands a small one in for it.
    std::mutex m;
    std::vector<size_t> seen;
    HttpAsioClientTesting::SetReplyLimitHook([&](size_t limit) {
        std::lock_guard lock(m);
        seen.push_back(limit);
        return size_t{16};
    });
    ASSERT_TRUE(Script(R"({"routes":[{"path":"/json","replies":[
        {"status":200,"json":{"balance":"123456789012345678901234567890"}}]}]})"));
    EXPECT_EQ(HttpAsioClient::OpenUrlSync(Url("/json"), "", "application/json", 15, 3, {}, false).networkError, 1);
    Completions done;
    ASSERT_NE(HttpAsioClient::OpenUrl(Url("/json"), "{}", done.Make(), "application/json", 15, 3, {}, false),
              nullptr);
    ASSERT_TRUE(done.Wait());
    EXPECT_EQ(done.At(0).networkError, 1);
    HttpAsioClient::OpenUrlSync(Url("/json"), "", "", 15, 3, {}, false, size_t(64) << 20);
    std::lock_guard lock(m);
    EXPECT_EQ(seen, (std::vector<size_t>{HttpAsioClientBase::kMaxReplyBytes, HttpAsioClientBase::kMaxReplyBytes,
                                         size_t(64) << 20}));
}

// ---------------------------------------------------------------------------
// Delivery and retries

TEST(HttpRetryRulesTest, SuccessAndRetryClassification)
{
    struct Case {
        bool networkError;
        int32_t status;
        int32_t retries;
        bool success;
        bool retry;
    };
    const Case cases[] = {
        {false, 200, 3, true, false},  {false, 299, 3, true, false},
        {false, 199, 3, false, true},  {false, 300, 3, false, true},
        {false, 404, 3, false, true},  {false, 500, 3, false, true},
        {false, 500, 0, false, false}, {false, 429, 1, false, true},
        {true, 0, 3, false, false},    // transport failure: at once
        {true, 200, 3, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + (c.networkError ? " network" : ""));
        EXPECT_EQ(HttpRetryRules::IsSuccess(c.networkError, c.status), c.success);
        EXPECT_EQ(HttpRetryRules::ShouldRetry(c.networkError, c.status, c.retries), c.retry);
    }
}

TEST_F(HttpClientTest, StatusesDeliveredOrRetried)
{
    // 1xx cannot be a final HTTP/1.1 status (RFC 9110, section 15.2); its
    // classification is covered by the table above.
    RecordWaits();
    struct Case {
        int status;
        int attempts;
    };
    const Case cases[] = {{200, 1}, {299, 1}, {300, 4}, {404, 4}, {503, 4}};
    Completions done;
    size_t n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        ASSERT_TRUE(server_->Reset());
        ASSERT_TRUE(Script(R"({"routes":[{"path":"/status","replies":[
            {"status":)" + std::to_string(c.status) + R"(,"body":"first"},
            {"status":)" + std::to_string(c.status) + R"(,"body":"second"},
            {"status":)" + std::to_string(c.status) + R"(,"body":"third"},
            {"status":)" + std::to_string(c.status) + R"(,"body":"fourth"}]}]})"));
        ASSERT_NE(HttpAsioClient::OpenUrl(Url("/status"), "", done.Make(), "", 15, 3, {}, false),
                  nullptr);
        ASSERT_TRUE(done.Wait(++n));
        const AsioReplyS r = done.At(n - 1);
        EXPECT_EQ(r.statusCode, c.status);
        EXPECT_EQ(r.networkError, 0);
        EXPECT_EQ(Text(r.data), c.attempts == 1 ? "first" : "fourth");
        EXPECT_EQ(server_->Log(c.attempts).size(), static_cast<size_t>(c.attempts));
    }
    EXPECT_EQ(waits_.Get(), (std::vector<int64_t>{500, 500, 500, 500, 500, 500, 500, 500, 500}));
}

TEST_F(HttpClientTest, RetryCountZeroDeliversTheFirstReply)
{
    ASSERT_TRUE(Script(R"({"routes":[{"path":"/once","replies":[
        {"status":500,"body":"one"},{"status":200,"body":"two"}]}]})"));
    const AsioReplyS r = HttpAsioClient::OpenUrlSync(Url("/once"), "", "", 15, 0, {}, false);
    EXPECT_EQ(r.statusCode, 500);
    EXPECT_EQ(Text(r.data), "one");
    EXPECT_EQ(server_->Log(2, 700).size(), 1u);
}

TEST_F(HttpClientTest, Status500FourAttemptsHalfASecondApart)
{
    // Real time: the waits are measured between arrivals at the server.
    ASSERT_TRUE(Script(R"({"routes":[{"path":"/busy","replies":[
        {"status":500,"body":"a1"},{"status":500,"body":"a2"},
        {"status":500,"body":"a3"},{"status":500,"body":"a4"}]}]})"));
    const AsioReplyS r = HttpAsioClient::OpenUrlSync(Url("/busy"), "", "", 15, 3, {}, false);
    EXPECT_EQ(r.statusCode, 500);
    EXPECT_EQ(r.networkError, 0);
    EXPECT_EQ(Text(r.data), "a4");
    const auto log = server_->Log(4);
    ASSERT_EQ(log.size(), 4u);
    for (size_t i = 1; i < log.size(); ++i) {
        const double gap = log[i].timeMs - log[i - 1].timeMs;
        // The delay the client schedules is checked exactly through the
        // retry hook above; here only that it is really waited, and ends.
        EXPECT_GE(gap, 495.0) << "retry " << i;
        EXPECT_LE(gap, 30000.0) << "retry " << i;
    }
    EXPECT_EQ(server_->Log(5, 800).size(), 4u);  // and no fifth attempt
}

TEST_F(HttpClientTest, SyncReturnsOnlyAfterTheLastRetry)
{
    RecordWaits();
    ASSERT_TRUE(Script(R"({"routes":[{"path":"/three","replies":[
        {"status":502,"body":"r1"},{"status":502,"body":"r2"},
        {"status":502,"body":"r3"},{"status":503,"body":"last","headers":{"X-Attempt":"4"}}]}]})"));
    const AsioReplyS r = HttpAsioClient::OpenUrlSync(Url("/three"), "{}", "application/json", 15, 3,
                                                     {}, false);
    EXPECT_EQ(server_->Log().size(), 4u);
    EXPECT_EQ(r.statusCode, 503);
    EXPECT_EQ(Text(r.data), "last");
    EXPECT_EQ(HeaderOf(r, "X-Attempt"), "4");
    for (const auto& e : server_->Log())
        EXPECT_EQ(e.body, "{}");  // every attempt carries the body
}

TEST_F(HttpClientTest, TooManyRequestsDelays)
{
    RecordWaits();
    struct Case {
        const char* name;
        std::string reply;  // the 429 reply's extra members
        std::vector<int64_t> expected;  // exact delays; empty: see range
        int64_t lo = 0, hi = 0;         // else every delay within [lo, hi]
    };
    const Case cases[] = {
        {"Retry-After seconds", R"("headers":{"Retry-After":"2"})", {2000, 2000, 2000}},
        {"Retry-After 30 s", R"("headers":{"Retry-After":"30"})", {30000, 30000, 30000}},
        {"name in lower case", R"("headers":{"retry-after":"7"})", {7000, 7000, 7000}},
        // As long as the service asks: an earlier attempt is only refused.
        {"an hour", R"("headers":{"Retry-After":"3600"})", {3600000, 3600000, 3600000}},
        {"a day", R"("headers":{"Retry-After":"86400"})", {86400000, 86400000, 86400000}},
        {"value 0 doubles", R"("headers":{"Retry-After":"0"})", {500, 1000, 2000}},
        {"past date doubles", R"("headers":{"Retry-After":"Sun, 06 Nov 1994 08:49:37 GMT"})",
         {500, 1000, 2000}},
        {"text doubles", R"("headers":{"Retry-After":"soon"})", {500, 1000, 2000}},
        {"no header doubles", R"("body":"x")", {500, 1000, 2000}},
        // The date has whole seconds and is made when the reply is sent.
        {"HTTP date 3 s ahead", R"("retryAfterDateSeconds":3)", {}, 1900, 3000},
        {"HTTP date 30 s ahead", R"("retryAfterDateSeconds":30)", {}, 28900, 30000},
        {"HTTP date a day ahead", R"("retryAfterDateSeconds":86400)", {}, 86398900, 86400000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            std::lock_guard lock(waits_.mutex);
            waits_.delays.clear();
        }
        ASSERT_TRUE(server_->Reset());
        ASSERT_TRUE(Script(R"({"routes":[{"path":"/limited","replies":[
            {"status":429,)" + c.reply + R"(},{"status":429,)" + c.reply + R"(},
            {"status":429,)" + c.reply + R"(},{"status":200,"body":"through"}]}]})"));
        // Not waited for on this thread: such a caller sits out a minute at
        // most (SyncGivesUpOnALongRetryAfter).
        Completions replies;
        ASSERT_NE(HttpAsioClient::OpenUrl(Url("/limited"), "", replies.Make(), "", 15, 3, {}, false), nullptr);
        ASSERT_TRUE(replies.Wait(1));
        EXPECT_EQ(replies.At(0).statusCode, 200);
        EXPECT_EQ(Text(replies.At(0).data), "through");
        const auto delays = waits_.Get();
        if (!c.expected.empty()) {
            EXPECT_EQ(delays, c.expected);
        } else {
            ASSERT_EQ(delays.size(), 3u);
            for (int64_t d : delays) {
                EXPECT_GE(d, c.lo);
                EXPECT_LE(d, c.hi);
            }
        }
    }
}

// A service's limit is told when it is met, while the request waits out the
// delay, with the tag of the thread that made the request; other failures
// and the retries' replies are not limits.
TEST_F(HttpClientTest, TooManyRequestsToldWhileTheRequestWaits)
{
    struct Notice {
        uint32_t tag;
        int64_t delayMs;
        size_t repliesBefore;  // completions run when the notice came
        bool operator==(const Notice&) const = default;
    };
    static std::mutex mutex;
    static std::vector<Notice> notices;
    static Completions* collector = nullptr;
    const HttpLimitFunction note = [](uint32_t tag, int64_t delayMs) {
        std::lock_guard lock(mutex);
        notices.push_back({tag, delayMs, collector->Count()});
    };
    struct Case {
        const char* name;
        std::optional<uint32_t> tag;
        const char* firstReply;
        std::vector<Notice> expected;
    };
    const Case cases[] = {
        {"limited, tagged", 0x1234u, R"({"status":429,"headers":{"Retry-After":"1"}})", {{0x1234u, 1000, 0}}},
        {"limited, untagged", std::nullopt, R"({"status":429,"headers":{"Retry-After":"1"}})",
         {{kNoRequestTag, 1000, 0}}},
        {"limited, no usable Retry-After", 7u, R"({"status":429})", {{7u, 500, 0}}},
        {"busy", 0x1234u, R"({"status":500})", {}},
    };
    ASSERT_TRUE(HttpAsioClient::Start(&CaptureLog, note));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(server_->Reset());
        ASSERT_TRUE(Script(std::string(R"({"routes":[{"path":"/limit","replies":[)") + c.firstReply +
                           R"(,{"status":200,"body":"through"}]}]})"));
        Completions replies;
        {
            std::lock_guard lock(mutex);
            notices.clear();
            collector = &replies;
        }
        {
            std::optional<HttpAsioClientBase::RequestTag> tag;
            if (c.tag)
                tag.emplace(*c.tag);
            ASSERT_NE(HttpAsioClient::OpenUrl(Url("/limit"), "", replies.Make(), "", 15, 3, {}, false),
                      nullptr);
        }
        ASSERT_TRUE(replies.Wait(1));
        EXPECT_EQ(replies.At(0).statusCode, 200);
        std::lock_guard lock(mutex);
        EXPECT_EQ(notices, c.expected);
        collector = nullptr;
    }
    // The tag is the thread's only while it lives.
    EXPECT_EQ(HttpAsioClientBase::RequestTag::Current(), kNoRequestTag);
}

// A service that asks for a day is asked again in a day, not a minute later:
// the request waits without holding a thread, the host is told the delay at
// once, and a Stop meanwhile ends it at once, without its completion.
TEST_F(HttpClientTest, ADaysRetryAfterIsWaitedOutAndEndsWithStop)
{
    static std::mutex mutex;
    static std::condition_variable told;
    static std::vector<int64_t> notices;
    {
        std::lock_guard lock(mutex);
        notices.clear();
    }
    const HttpLimitFunction note = [](uint32_t, int64_t delayMs) {
        std::lock_guard lock(mutex);
        notices.push_back(delayMs);
        told.notify_all();
    };
    ASSERT_TRUE(HttpAsioClient::Start(&CaptureLog, note));
    // The scheduled delay is seen and kept as it is.
    HttpAsioClientTesting::SetRetryWaitHook([this](int32_t, int64_t delay) {
        std::lock_guard lock(waits_.mutex);
        waits_.delays.push_back(delay);
        return delay;
    });
    ASSERT_TRUE(Script(R"({"routes":[{"path":"/day","replies":[
        {"status":429,"headers":{"Retry-After":"86400"}},{"status":200,"body":"tomorrow"}]}]})"));
    Completions replies;
    const auto opened = std::chrono::steady_clock::now();
    ASSERT_NE(HttpAsioClient::OpenUrl(Url("/day"), "", replies.Make(), "", 15, 3, {}, false), nullptr);
    EXPECT_LT(std::chrono::steady_clock::now() - opened, 5s);
    {
        std::unique_lock lock(mutex);
        ASSERT_TRUE(told.wait_for(lock, 60s, [] { return !notices.empty(); }));
        EXPECT_EQ(notices, std::vector<int64_t>{86400000});
    }
    // Told on the completion thread just before the retry is scheduled:
    // another request's completion, later on that thread, comes after it.
    ASSERT_TRUE(Script(R"({"routes":[{"path":"/day","replies":[{"status":200}]},
        {"path":"/other","replies":[{"status":200,"body":"now"}]}]})"));
    Completions other;
    ASSERT_NE(HttpAsioClient::OpenUrl(Url("/other"), "", other.Make(), "", 15, 0, {}, false), nullptr);
    ASSERT_TRUE(other.Wait(1));
    EXPECT_EQ(waits_.Get(), std::vector<int64_t>{86400000});
    EXPECT_EQ(replies.Count(), 0u);
    auto& client = static_cast<HttpAsioClientCurl&>(HttpAsioClient::Instance());
    EXPECT_EQ(client.PendingRequests(), 1u);

    const auto stopping = std::chrono::steady_clock::now();
    HttpAsioClient::Stop();
    EXPECT_LT(std::chrono::steady_clock::now() - stopping, 5s);
    EXPECT_EQ(client.PendingRequests(), 0u);
    EXPECT_EQ(replies.Count(), 0u);
    // One attempt of the limited request, and the other one.
    EXPECT_EQ(server_->Log().size(), 2u);
}

// A caller that waits on its own thread sits out a minute at most: a longer
// delay returns the refusal at once, told to the host, rather than holding
// the thread for a day; a delay within the minute is retried as ever.
TEST_F(HttpClientTest, SyncGivesUpOnALongRetryAfter)
{
    static std::mutex mutex;
    static std::vector<int64_t> notices;
    const HttpLimitFunction note = [](uint32_t, int64_t delayMs) {
        std::lock_guard lock(mutex);
        notices.push_back(delayMs);
    };
    ASSERT_TRUE(HttpAsioClient::Start(&CaptureLog, note));
    RecordWaits();
    struct Case {
        const char* name;
        std::string limit;  // the 429 reply's extra members
        int32_t status;     // what the caller gets
        size_t attempts;
        int64_t told;       // the delay the host is told
    };
    const Case cases[] = {
        {"a day", R"("headers":{"Retry-After":"86400"})", 429, 1, 86400000},
        {"a date a day ahead", R"("retryAfterDateSeconds":86400)", 429, 1, -1},
        {"61 s", R"("headers":{"Retry-After":"61"})", 429, 1, 61000},
        {"a minute", R"("headers":{"Retry-After":"60"})", 200, 2, 60000},
        {"no header", R"("body":"x")", 200, 2, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(server_->Reset());
        ASSERT_TRUE(Script(R"({"routes":[{"path":"/limited","replies":[{"status":429,)" + c.limit +
                           R"(},{"status":200,"body":"through"}]}]})"));
        {
            std::lock_guard lock(mutex);
            notices.clear();
        }
        const AsioReplyS r = HttpAsioClient::OpenUrlSync(Url("/limited"), "", "", 15, 3, {}, false);
        EXPECT_EQ(r.networkError, 0);
        EXPECT_EQ(r.statusCode, c.status);
        EXPECT_EQ(server_->Log().size(), c.attempts);
        std::lock_guard lock(mutex);
        ASSERT_EQ(notices.size(), 1u);
        if (c.told >= 0)
            EXPECT_EQ(notices[0], c.told);
        else
            EXPECT_GT(notices[0], 86300000);
    }
}

// A request whose attempt has waited past the slow-answer threshold with no
// answer is told once, while it waits, with its tag; its reply still comes
// as ever. An answer in time, or a fast failure retried, tells nothing.
TEST_F(HttpClientTest, SlowAnswerToldOnceWhileTheRequestWaits)
{
    struct Notice {
        uint32_t tag;
        int64_t waitedMs;
        size_t repliesBefore;  // completions run when the notice came
        bool operator==(const Notice&) const = default;
    };
    static std::mutex mutex;
    static std::vector<Notice> notices;
    static Completions* collector = nullptr;
    const HttpSlowFunction note = [](uint32_t tag, int64_t waitedMs) {
        std::lock_guard lock(mutex);
        notices.push_back({tag, waitedMs, collector->Count()});
    };
    struct Case {
        const char* name;
        std::optional<uint32_t> tag;
        const char* replies;
        int status;
        std::vector<Notice> expected;
    };
    const Case cases[] = {
        {"hangs, then answers", 0x1234u, R"({"delayMs":1600,"body":"late"})", 200, {{0x1234u, 1000, 0}}},
        {"untagged", std::nullopt, R"({"delayMs":1600,"body":"late"})", 200, {{kNoRequestTag, 1000, 0}}},
        {"trickles", 5u, R"({"body":"abcdef","chunkBytes":1,"chunkDelayMs":400})", 200, {{5u, 1000, 0}}},
        {"answers in time", 5u, R"({"body":"soon"})", 200, {}},
        {"fails fast, retried in time", 5u, R"({"status":500},{"body":"soon"})", 200, {}},
        // Once a request, however many of its attempts are slow.
        {"slow twice", 5u, R"({"status":500,"delayMs":1600},{"delayMs":1600,"body":"late"})", 200,
         {{5u, 1000, 0}}},
        {"hangs, then fails", 5u, R"({"status":404,"delayMs":1600})", 404, {{5u, 1000, 0}}},
    };
    RecordWaits();
    // A second's margin over a local answer, so that a loaded machine does
    // not make an answer in time look slow.
    HttpAsioClientTesting::SetSlowAnswerMs(1000);
    ASSERT_TRUE(HttpAsioClient::Start(&CaptureLog, nullptr, note));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(server_->Reset());
        ASSERT_TRUE(Script(std::string(R"({"routes":[{"path":"/slow","replies":[)") + c.replies + "]}]}"));
        Completions replies;
        {
            std::lock_guard lock(mutex);
            notices.clear();
            collector = &replies;
        }
        {
            std::optional<HttpAsioClientBase::RequestTag> tag;
            if (c.tag)
                tag.emplace(*c.tag);
            ASSERT_NE(HttpAsioClient::OpenUrl(Url("/slow"), "", replies.Make(), "", 15, 3, {}, false), nullptr);
        }
        ASSERT_TRUE(replies.Wait(1));
        EXPECT_EQ(replies.At(0).statusCode, c.status);
        // An answer in time: past the threshold of its attempt, a notice
        // still to come would have come. A slow attempt's notice came before
        // its answer.
        if (c.expected.empty())
            std::this_thread::sleep_for(1200ms);
        std::lock_guard lock(mutex);
        EXPECT_EQ(notices, c.expected);
        collector = nullptr;
    }
    HttpAsioClientTesting::SetSlowAnswerMs(0);
}

// A tagged request whose service answers with a success is told once, with
// its tag, before its completion runs, so that what the completion reports
// comes after it; a reply outside 200..299 (its retries spent), a dropped
// connection and an untagged request tell nothing.
TEST_F(HttpClientTest, ServiceAnswerToldBeforeTheCompletion)
{
    struct Notice {
        uint32_t tag;
        size_t repliesBefore;  // completions run when the notice came
        bool operator==(const Notice&) const = default;
    };
    static std::mutex mutex;
    static std::vector<Notice> notices;
    static Completions* collector = nullptr;
    const HttpAnswerFunction note = [](uint32_t tag) {
        std::lock_guard lock(mutex);
        notices.push_back({tag, collector->Count()});
    };
    struct Case {
        const char* name;
        std::optional<uint32_t> tag;
        const char* replies;
        int status;
        std::vector<Notice> expected;
    };
    const Case cases[] = {
        {"answers", 0x1234u, R"({"body":"fine"})", 200, {{0x1234u, 0}}},
        {"answers with no content", 5u, R"({"status":204})", 204, {{5u, 0}}},
        {"untagged", std::nullopt, R"({"body":"fine"})", 200, {}},
        {"busy, then answers", 5u, R"({"status":503},{"body":"fine"})", 200, {{5u, 0}}},
        {"limited, then answers", 5u, R"({"status":429,"headers":{"Retry-After":"1"}},{"body":"fine"})", 200,
         {{5u, 0}}},
        {"unavailable to the last retry", 5u, R"({"status":503})", 503, {}},
        {"no such path", 5u, R"({"status":404})", 404, {}},
        {"connection dropped", 5u, R"({"close":true})", 0, {}},
    };
    RecordWaits();
    ASSERT_TRUE(HttpAsioClient::Start(&CaptureLog, nullptr, nullptr, note));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(server_->Reset());
        ASSERT_TRUE(Script(std::string(R"({"routes":[{"path":"/answer","replies":[)") + c.replies + "]}]}"));
        Completions replies;
        {
            std::lock_guard lock(mutex);
            notices.clear();
            collector = &replies;
        }
        {
            std::optional<HttpAsioClientBase::RequestTag> tag;
            if (c.tag)
                tag.emplace(*c.tag);
            ASSERT_NE(HttpAsioClient::OpenUrl(Url("/answer"), "", replies.Make(), "", 15, 3, {}, false),
                      nullptr);
        }
        ASSERT_TRUE(replies.Wait(1));
        EXPECT_EQ(replies.At(0).statusCode, c.status);
        std::lock_guard lock(mutex);
        EXPECT_EQ(notices, c.expected);
        collector = nullptr;
    }
}

TEST(HttpRetryRulesTest, HttpDates)
{
    // Seconds since 1970 from Python's email.utils (tests/data/http_dates.py).
    const std::pair<const char*, int64_t> valid[] = {
        {"Sun, 06 Nov 1994 08:49:37 GMT", 784111777},
        {"Thu, 01 Jan 1970 00:00:00 GMT", 0},
        {"Thu, 29 Feb 2024 23:59:59 GMT", 1709251199},
        {"Wed, 01 Mar 2100 12:00:00 GMT", 4107585600},
        {"Fri, 31 Dec 1999 23:59:59 GMT", 946684799},
    };
    for (const auto& [text, secs] : valid) {
        SCOPED_TRACE(text);
        auto t = HttpRetryRules::ParseHttpDate(text);
        ASSERT_TRUE(t.has_value());
        EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(t->time_since_epoch()).count(),
                  secs);
    }
    const char* invalid[] = {
        "Sunday, 06-Nov-94 08:49:37 GMT",  // RFC 850 form: not the fixed pattern
        "Sun Nov  6 08:49:37 1994",        // asctime form
        "Sun, 06 Nov 1994 08:49:37 +0000",
        "Sun, 6 Nov 1994 08:49:37 GMT",
        "Thu, 30 Feb 2024 00:00:00 GMT",
        "Fri, 29 Feb 2023 00:00:00 GMT",
        "Sun, 06 Nov 1994 24:00:00 GMT",
        "Sun, 06 Foo 1994 08:49:37 GMT",
        "Sun, 06 Nov 1994 08:49:37 GMT trailing",
        "Sun, 06 Nov 1994 08:49:37",
        "",
        "2",
    };
    for (const char* text : invalid)
        EXPECT_FALSE(HttpRetryRules::ParseHttpDate(text).has_value()) << text;
}

TEST(HttpRetryRulesTest, DelaysAgainstAFixedClock)
{
    using std::chrono::milliseconds;
    using std::chrono::system_clock;
    const system_clock::time_point date(std::chrono::seconds(784111777));
    const std::string text = "Sun, 06 Nov 1994 08:49:37 GMT";
    auto delay = [&](int32_t status, std::unordered_map<std::string, std::string> headers,
                     int32_t full, int32_t left, system_clock::time_point now) {
        return HttpRetryRules::RetryDelayMs(status, headers, full, left, now);
    };
    // Whole milliseconds until the date, the fraction cut off.
    EXPECT_EQ(delay(429, {{"Retry-After", text}}, 3, 3, date - milliseconds(2999) - std::chrono::microseconds(900)), 2999);
    EXPECT_EQ(delay(429, {{"Retry-After", text}}, 3, 3, date - milliseconds(1)), 1);
    // Less than a millisecond ahead, now, or past: the doubling applies.
    EXPECT_EQ(delay(429, {{"Retry-After", text}}, 3, 2, date - std::chrono::microseconds(999)), 1000);
    EXPECT_EQ(delay(429, {{"Retry-After", text}}, 3, 1, date), 2000);
    EXPECT_EQ(delay(429, {{"Retry-After", text}}, 3, 3, date + milliseconds(5)), 500);
    EXPECT_EQ(delay(429, {{"Retry-After", text}}, 3, 3, date - std::chrono::hours(1)), 3600000);
    // Every other status waits 500 ms whatever Retry-After says.
    EXPECT_EQ(delay(503, {{"Retry-After", "9"}}, 3, 1, date), 500);
    EXPECT_EQ(delay(500, {}, 3, 1, date), 500);
    // Long retry counts: the doubling stops at the cap.
    EXPECT_EQ(delay(429, {}, 40, 1, date), 60000);
    EXPECT_EQ(delay(429, {}, 7, 1, date), 32000);
    // Retry-After's integer value as Foundation reads it.
    EXPECT_EQ(delay(429, {{"Retry-After", " 4"}}, 3, 3, date), 4000);
    EXPECT_EQ(delay(429, {{"Retry-After", "5s"}}, 3, 3, date), 5000);
    EXPECT_EQ(delay(429, {{"Retry-After", "-5"}}, 3, 3, date), 500);
    EXPECT_EQ(delay(429, {{"Retry-After", "99999999999999999999999"}}, 3, 3, date),
              HttpRetryRules::kMaxRetryAfterMs);
}

// A service's delay is waited out however long it is: the seconds it names,
// or the time until its date; only what is no delay (0, a past date, text)
// falls back to the doubling.
TEST(HttpRetryRulesTest, LongDelaysAsTheServiceAsks)
{
    using std::chrono::system_clock;
    // Sun, 06 Nov 1994 08:49:37 GMT.
    const system_clock::time_point now(std::chrono::seconds(784111777));
    constexpr int64_t kDayMs = int64_t{86400} * 1000;
    constexpr int64_t kYearMs = int64_t{365} * kDayMs;
    const std::pair<const char*, int64_t> cases[] = {
        {"86400", kDayMs},
        {"172800", 2 * kDayMs},
        {"61", 61000},
        {"Mon, 07 Nov 1994 08:49:37 GMT", kDayMs},       // a day ahead
        {"Mon, 07 Nov 1994 08:49:38 GMT", kDayMs + 1000},
        {"Tue, 06 Nov 2007 08:49:37 GMT", kYearMs},      // thirteen years: a year
        {"Fri, 31 Dec 9999 23:59:59 GMT", kYearMs},      // past the clock's range
        {"31536001", kYearMs},
        {"Sat, 05 Nov 1994 08:49:37 GMT", 500},          // a day past
        {"0", 500},
        {"soon", 500},
        {"", 500},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(HttpRetryRules::RetryDelayMs(429, {{"Retry-After", text}}, 3, 3, now), expected) << text;
}

TEST(HttpRetryRulesTest, IntegerValue)
{
    const std::pair<const char*, int64_t> cases[] = {
        {"2", 2}, {"  17", 17}, {"+3", 3}, {"-4", -4}, {"12abc", 12}, {"abc", 0},
        {"", 0}, {"Wed, 21 Oct 2015 07:28:00 GMT", 0}, {"99999999999999999999", INT64_MAX},
    };
    for (const auto& [text, v] : cases)
        EXPECT_EQ(HttpRetryRules::IntegerValue(text), v) << text;
}

// ---------------------------------------------------------------------------
// Transport failures: delivered at once, never retried

TEST_F(HttpClientTest, TransportFailuresDeliveredAtOnce)
{
    RecordWaits();
    ASSERT_TRUE(Script(R"({"routes":[
        {"path":"/slow","replies":[{"status":200,"body":"late","delayMs":600000}]},
        {"path":"/dropped","replies":[{"close":true}]},
        {"path":"/ok","replies":[{"status":200,"body":"ok"}]}]})"));
    // Only the refused certificate is told as such; the others are a
    // connection that carried no reply.
    struct Case {
        const char* name;
        std::string url;
        int timeout;
        bool certificate;
    };
    const Case cases[] = {
        {"refused connection", server_->ClosedUrl("/ok"), 15, false},
        {"untrusted certificate", server_->UntrustedUrl("/ok"), 15, true},
        {"idle time-out", Url("/slow"), 1, false},
        {"connection dropped", Url("/dropped"), 15, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto start = std::chrono::steady_clock::now();
        const AsioReplyS r = HttpAsioClient::OpenUrlSync(c.url, "", "", c.timeout, 3, {}, false);
        EXPECT_EQ(r.networkError, 1);
        EXPECT_EQ(r.certificateRefused, c.certificate);
        EXPECT_EQ(TransportFailureStatus(r), c.certificate ? 0x6982 : 0x6385);
        EXPECT_EQ(r.statusCode, 0);
        EXPECT_TRUE(r.data.empty());
        // Well short of the 15-second time-outs: none of them was waited.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
    }
    EXPECT_TRUE(waits_.Get().empty());  // no retry was scheduled
    // Peer verification is on: nothing got through the untrusted twin.
    for (const auto& e : server_->Log())
        EXPECT_NE(e.listener, "untrusted");
    const auto log = TakeLog();
    int failedReplies = 0;
    for (const auto& l : log)
        failedReplies += l.text.rfind("REPLY - Data:  (", 0) == 0 &&
                         l.text.size() > 4 && l.text.substr(l.text.size() - 4) == " - 0";
    EXPECT_EQ(failedReplies, 4);
}

// ---------------------------------------------------------------------------
// Log lines

TEST_F(HttpClientTest, LogLinesExactly)
{
    ASSERT_TRUE(Script(R"({"routes":[{"path":"/logged","replies":[
        {"status":201,"bodyBase64":"b2sNCsOp"}]}]})"));  // "ok\r\n" + UTF-8 "é"
    HttpAsioClientCurl client;
    client.logFunction = &CaptureLog;
    ASSERT_TRUE(client.Start());
    Completions done;
    const std::string url = Url("/logged?x=1");
    ASSERT_EQ(client.OpenUrl(url, "{\"a\":\"b\u00e9\"}\n", done.Make(), "application/json", 15, 3,
                             {}, false),
              &client);
    ASSERT_TRUE(done.Wait());
    EXPECT_EQ(Text(done.At(0).data), "ok\r\n\xC3\xA9");
    const auto log = TakeLog();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].level, 5u);
    EXPECT_EQ(log[0].text, "OPEN URL - Data: " + url + " (1)");
    EXPECT_EQ(log[1].level, 4u);
    EXPECT_EQ(log[1].text, "POST DATA - Data: {\"a\":\"b..\"}. (1)");
    EXPECT_EQ(log[2].level, 4u);
    EXPECT_EQ(log[2].text, "REPLY - Data: ok.... (1) - 201");

    // A GET writes no "POST DATA"; a failure without response ends in " - 0".
    ASSERT_NE(client.OpenUrl(server_->ClosedUrl("/x"), "", done.Make(), "", 15, 3, {}, false),
              nullptr);
    ASSERT_TRUE(done.Wait(2));
    const auto failed = TakeLog();
    ASSERT_EQ(failed.size(), 2u);
    EXPECT_EQ(failed[0].text, "OPEN URL - Data: " + server_->ClosedUrl("/x") + " (2)");
    EXPECT_EQ(failed[1].text, "REPLY - Data:  (2) - 0");
}

TEST_F(HttpClientTest, SkipLogAndNoLogFunction)
{
    ASSERT_TRUE(Script(R"({"routes":[{"path":"/quiet","replies":[{"status":200,"body":"q"}]}]})"));
    HttpAsioClientCurl client;
    ASSERT_TRUE(client.Start());
    Completions done;
    // No log function: the request runs, nothing is written.
    ASSERT_NE(client.OpenUrl(Url("/quiet"), "body", done.Make(), "", 15, 3, {}, false), nullptr);
    ASSERT_TRUE(done.Wait(1));
    EXPECT_EQ(Text(done.At(0).data), "q");
    // skipLog: none of the three lines.
    client.logFunction = &CaptureLog;
    ASSERT_NE(client.OpenUrl(Url("/quiet"), "body", done.Make(), "", 15, 3, {}, true), nullptr);
    ASSERT_TRUE(done.Wait(2));
    EXPECT_EQ(Text(done.At(1).data), "q");
    EXPECT_TRUE(TakeLog().empty());
}

TEST(HttpLogTest, LineFormat)
{
    HttpAsioClientCurl client;
    client.logFunction = &CaptureLog;
    TakeLog();
    client.Log(3, "TAG", std::string("a\x01\x7F~ z", 6), -1, 7);
    client.Log(3, "TAG", "", 0x10000 - 2, 8);  // -2 as a 16-bit value: left out
    client.Log(3, "TAG", "", 0x8000, 9);       // negative as a 16-bit value
    client.Log(3, "TAG", "", 32767, 10);
    const auto log = TakeLog();
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0].text, "TAG - Data: a..~ z (7)");
    EXPECT_EQ(log[1].text, "TAG - Data:  (8)");
    EXPECT_EQ(log[2].text, "TAG - Data:  (9)");
    EXPECT_EQ(log[3].text, "TAG - Data:  (10) - 32767");

    // A long text is cut, and its length told.
    const size_t most = HttpAsioClientBase::kMaxLogDataBytes;
    client.Log(3, "TAG", std::string(most, 'y'), -1, 11);
    client.Log(3, "TAG", std::string(most - 1, 'x') + "\ntail", 200, 12);
    const auto cut = TakeLog();
    ASSERT_EQ(cut.size(), 2u);
    EXPECT_EQ(cut[0].text, "TAG - Data: " + std::string(most, 'y') + " (11)");
    EXPECT_EQ(cut[1].text, "TAG - Data: " + std::string(most - 1, 'x') + "....[" + std::to_string(most + 4) +
                               " bytes] (12) - 200");
}

TEST_F(HttpClientTest, OnlyTheStartOfALongBodyIsLogged)
{
    std::string body;
    for (int i = 0; i < 20000; ++i)
        body.push_back(static_cast<char>('a' + i % 26));
    ASSERT_TRUE(Script(R"({"routes":[{"path":"/long","replies":[{"status":200,"body":")" + body + R"("}]}]})"));
    HttpAsioClientCurl client;
    client.logFunction = &CaptureLog;
    ASSERT_TRUE(client.Start());
    Completions done;
    const std::string posted(10000, 'p');
    ASSERT_NE(client.OpenUrl(Url("/long"), posted, done.Make(), "text/plain", 15, 3, {}, false), nullptr);
    ASSERT_TRUE(done.Wait());
    EXPECT_EQ(Text(done.At(0).data), body);  // the completion gets it whole
    EXPECT_EQ(server_->Log(1).at(0).body, posted);
    const size_t most = HttpAsioClientBase::kMaxLogDataBytes;
    const auto log = TakeLog();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[1].text, "POST DATA - Data: " + posted.substr(0, most) + "...[10000 bytes] (1)");
    EXPECT_EQ(log[2].text, "REPLY - Data: " + body.substr(0, most) + "...[20000 bytes] (1) - 200");
}

TEST_F(HttpClientTest, KeysAndTokensNeverReachTheLog)
{
    ASSERT_TRUE(Script(R"({"routes":[{"path":"/keyed","replies":[{"status":200,"body":"k"}]}]})"));
    const std::string query =
        "apikey=S1&x=1&API_KEY=S2&Token=S3&access_token=S4&key=S5&page=2&secret=S6";
    const AsioReplyS r = HttpAsioClient::OpenUrlSync(Url("/keyed?" + query), "", "", 15, 3,
                                                     {{"X-Api-Key", "S7"}}, false);
    EXPECT_EQ(r.statusCode, 200);
    // The server got the real values.
    const auto served = server_->Log(1);
    ASSERT_EQ(served.size(), 1u);
    EXPECT_EQ(served[0].query, query);
    bool opened = false;
    for (const auto& l : TakeLog()) {
        for (const char* secret : {"S1", "S2", "S3", "S4", "S5", "S6", "S7"})
            EXPECT_EQ(l.text.find(secret), std::string::npos) << l.text;
        if (l.text.rfind("OPEN URL", 0) == 0) {
            opened = true;
            EXPECT_NE(l.text.find("/keyed?apikey=***&x=1&API_KEY=***&Token=***&access_token=***"
                                  "&key=***&page=2&secret=***"),
                      std::string::npos)
                << l.text;
        }
    }
    EXPECT_TRUE(opened);
}

TEST_F(HttpClientTest, PathTokensNeverReachTheLog)
{
    // A node provider's URL with its access token in the path, and a signed
    // query.
    const std::string token = "7c1e9a3f5b2d4e6a8c0f1b3d5e7a9c2e4f6b8d0a";
    const std::string path = "/" + token + "/rpc";
    ASSERT_TRUE(Script(R"({"routes":[{"path":")" + path + R"(","replies":[{"status":200,"body":"k"}]}]})"));
    const AsioReplyS r =
        HttpAsioClient::OpenUrlSync(Url(path + "?auth=S1&sig=S2&signature=S3&n=4"), "", "", 15, 3, {}, false);
    EXPECT_EQ(r.statusCode, 200);
    ASSERT_EQ(server_->Log(1).size(), 1u);
    bool opened = false;
    for (const auto& l : TakeLog()) {
        for (const std::string& secret : {token, std::string("S1"), std::string("S2"), std::string("S3")})
            EXPECT_EQ(l.text.find(secret), std::string::npos) << l.text;
        if (l.text.rfind("OPEN URL", 0) == 0) {
            opened = true;
            EXPECT_NE(l.text.find("/***/rpc?auth=***&sig=***&signature=***&n=4"), std::string::npos) << l.text;
        }
    }
    EXPECT_TRUE(opened);
}

TEST(HttpUrlPolicyTest, Redaction)
{
    const std::pair<const char*, const char*> cases[] = {
        {"https://h/p", "https://h/p"},
        {"https://h/p?a=1&b=2", "https://h/p?a=1&b=2"},
        {"https://h/p?apiKey=abc", "https://h/p?apiKey=***"},
        {"https://h/p?x=1&api-key=abc&y=2", "https://h/p?x=1&api-key=***&y=2"},
        {"https://h/p?api%5Fkey=abc", "https://h/p?api%5Fkey=***"},
        {"https://h/p?refresh_token=t&client_secret=s&password=p",
         "https://h/p?refresh_token=***&client_secret=***&password=***"},
        {"https://h/p?token=&key", "https://h/p?token=***&key"},
        {"https://h/p?key=abc#frag?token=x", "https://h/p?key=***#frag?token=x"},
        {"https://h/p#key=abc", "https://h/p#key=abc"},
        {"https://h/p?", "https://h/p?"},
        {"https://user:pw@h/p?key=1", "https://user:***@h/p?key=***"},
        {"https://user@h/p", "https://user@h/p"},
        {"https://h/p?a=b=c&token=x=y", "https://h/p?a=b=c&token=***"},
        // Access tokens in the path of node providers' URLs.
        {"https://mainnet.example/v3/0123456789abcdef0123456789abcdef",
         "https://mainnet.example/v3/***"},
        {"https://h/v1/0123456789abcdef0123456789abcdef/?key=1", "https://h/v1/***/?key=***"},
        {"https://h/v2/Abc_DEF-ghi_123456", "https://h/v2/***"},
        // Ordinary paths keep their segments.
        {"https://h/v1/btc/main/txs/0123456789abcdef0123456789abcdef",
         "https://h/v1/btc/main/txs/0123456789abcdef0123456789abcdef"},
        {"https://h/api/v2/tx/0123456789abcdef", "https://h/api/v2/tx/0123456789abcdef"},
        {"https://h/v1/short", "https://h/v1/short"},
        {"https://h/version/0123456789abcdef0123", "https://h/version/0123456789abcdef0123"},
        {"https://h", "https://h"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(HttpUrlPolicy::RedactForLog(in), out) << in;
}

TEST(HttpUrlPolicyTest, TokensAnywhereInThePathAndCredentialQueryNames)
{
    for (const wstest::UrlRedactionCase& c : wstest::UrlRedactionCases())
        EXPECT_EQ(HttpUrlPolicy::RedactForLog(c.url), c.redacted) << c.form;
}

// ---------------------------------------------------------------------------
// URL rules

TEST(HttpUrlPolicyTest, WhichUrlsAreFetched)
{
    using A = HttpUrlPolicy::Access;
    const std::pair<const char*, A> cases[] = {
        {"https://example.com/x", A::Https},
        {"HTTPS://example.com/x", A::Https},
        {"http://example.com/x", A::Refused},
        {"http://127.0.0.1:8545/", A::LoopbackHttp},
        {"http://localhost:8545/", A::LoopbackHttp},
        {"http://LOCALHOST/", A::LoopbackHttp},
        {"http://[::1]:8545/", A::LoopbackHttp},
        {"http://127.0.0.2/", A::Refused},
        {"http://localhost.example.com/", A::Refused},
        {"http://127.0.0.1@example.com/", A::Refused},
        {"ftp://127.0.0.1/", A::Refused},
        {"file:///etc/passwd", A::Refused},
        {"example.com/x", A::Refused},
        {"https://exa mple.com/", A::Refused},
        {"", A::Refused},
    };
    for (const auto& [url, access] : cases)
        EXPECT_EQ(HttpUrlPolicy::Check(url), access) << url;
}

TEST_F(HttpClientTest, RefusedRequests)
{
    Completions done;
    const char* urls[] = {"http://example.com/", "ftp://127.0.0.1/", "no url"};
    for (const char* url : urls) {
        SCOPED_TRACE(url);
        EXPECT_EQ(HttpAsioClient::OpenUrl(url, "", done.Make(), "", 15, 3, {}, false), nullptr);
        EXPECT_EQ(HttpAsioClient::OpenUrlSync(url, "", "", 15, 3, {}, false).networkError, 1);
    }
    // A line break in a header would let the text add fields of its own.
    EXPECT_EQ(HttpAsioClient::OpenUrl(Url("/ok"), "", done.Make(), "", 15, 3,
                                      {{"X-A", "1\r\nX-Injected: 2"}}, false),
              nullptr);
    EXPECT_EQ(HttpAsioClient::OpenUrl(Url("/ok"), "", done.Make(), "text/plain\r\nX-B: 1", 15, 3,
                                      {}, false),
              nullptr);
    EXPECT_TRUE(TakeLog().empty());
    EXPECT_TRUE(server_->Log().empty());
    EXPECT_EQ(done.Count(), 0u);
}

TEST_F(HttpClientTest, PlainHttpOnlyToTheLoopbackHost)
{
    // The control listener of the test server speaks plain HTTP on 127.0.0.1.
    const std::string info = "http://127.0.0.1:" + std::to_string(server_->ControlPort()) + "/info";
    const AsioReplyS r = HttpAsioClient::OpenUrlSync(info, "", "", 15, 0, {}, false);
    EXPECT_EQ(r.networkError, 0);
    EXPECT_EQ(r.statusCode, 200);
    EXPECT_NE(Text(r.data).find("\"controlPort\""), std::string::npos);
}

TEST_F(HttpClientTest, RedirectsOnlyToHttps)
{
    // A request with header fields of its caller follows its redirects
    // itself: the same rules hold on both paths.
    const AsioHeaderList keyed = {{WebServiceSubScan::kApiKeyHeader, "k"}};
    const std::string plain = "http://127.0.0.1:" + std::to_string(server_->ControlPort()) + "/info";
    ASSERT_TRUE(Script(R"({"routes":[
        {"path":"/moved","replies":[{"status":302,"headers":{"Location":")" + Url("/final") + R"("}}]},
        {"path":"/relative","replies":[{"status":301,"headers":{"Location":"final"}}]},
        {"path":"/final","replies":[{"status":200,"body":"arrived"}]},
        {"path":"/to-http","replies":[{"status":302,"headers":{"Location":")" + plain + R"("}}]},
        {"path":"/to-untrusted","replies":[{"status":302,"headers":{"Location":")" +
                       server_->UntrustedUrl("/final") + R"("}}]},
        {"path":"/loop","replies":[{"status":302,"headers":{"Location":"/loop"}}]}]})"));
    for (const AsioHeaderList& headers : {AsioHeaderList{}, keyed}) {
        SCOPED_TRACE(headers.empty() ? "followed by libcurl" : "followed by the client");
        ASSERT_TRUE(server_->Reset());
        for (const char* path : {"/moved", "/relative"}) {
            const AsioReplyS moved = HttpAsioClient::OpenUrlSync(Url(path), "", "", 15, 3, headers, false);
            EXPECT_EQ(moved.statusCode, 200) << path;
            EXPECT_EQ(Text(moved.data), "arrived") << path;
        }

        const AsioReplyS toHttp = HttpAsioClient::OpenUrlSync(Url("/to-http"), "", "", 15, 3, headers, false);
        EXPECT_EQ(toHttp.networkError, 1);
        const AsioReplyS toUntrusted =
            HttpAsioClient::OpenUrlSync(Url("/to-untrusted"), "", "", 15, 3, headers, false);
        EXPECT_EQ(toUntrusted.networkError, 1);
        // Ten redirects are followed, the eleventh is a failure.
        const AsioReplyS loop = HttpAsioClient::OpenUrlSync(Url("/loop"), "", "", 15, 3, headers, false);
        EXPECT_EQ(loop.networkError, 1);
        int loops = 0;
        for (const auto& e : server_->Log()) {
            EXPECT_NE(e.listener, "untrusted");
            EXPECT_NE(e.path, "/info");
            loops += e.path == "/loop";
        }
        EXPECT_EQ(loops, 11);
    }
}

TEST_F(HttpClientTest, KeysGoOnlyToTheirOwnOrigin)
{
    // "localhost" is another host than "127.0.0.1", though the same server
    // answers: a key header must not follow a redirect there.
    const std::string elsewhere = "https://localhost:" + std::to_string(server_->Port()) + "/final";
    ASSERT_TRUE(Script(R"({"routes":[
        {"path":"/same","replies":[{"status":302,"headers":{"Location":"/final"}}]},
        {"path":"/other-host","replies":[{"status":302,"headers":{"Location":")" + elsewhere + R"("}}]},
        {"path":"/other-host-307","replies":[{"status":307,"headers":{"Location":")" + elsewhere + R"("}}]},
        {"path":"/final","replies":[{"status":200,"body":"arrived"}]}]})"));
    const AsioHeaderList keys = {{WebServiceSubScan::kApiKeyHeader, "subscan-key"},
                                 {WebServiceTron::kApiKeyHeader, "trongrid-key"}};
    struct Case {
        const char* name;
        const char* path;
        std::string body;
        bool keysFollow;
        const char* method;  // of the second request
        std::string body2;   // of the second request
    };
    const Case cases[] = {
        {"same origin", "/same", "", true, "GET", ""},
        {"another host", "/other-host", "", false, "GET", ""},
        {"POST to the same origin goes on as a GET", "/same", "{\"a\":1}", true, "GET", ""},
        {"POST sent again to another host", "/other-host-307", "{\"a\":1}", false, "POST", "{\"a\":1}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(server_->Reset());
        const AsioReplyS r =
            HttpAsioClient::OpenUrlSync(Url(c.path), c.body, "application/json", 15, 3, keys, false);
        EXPECT_EQ(r.statusCode, 200);
        EXPECT_EQ(Text(r.data), "arrived");
        const auto log = server_->Log(2);
        ASSERT_EQ(log.size(), 2u);
        EXPECT_EQ(log[0].Header(WebServiceSubScan::kApiKeyHeader), "subscan-key");
        EXPECT_EQ(log[0].Header(WebServiceTron::kApiKeyHeader), "trongrid-key");
        EXPECT_EQ(log[1].path, "/final");
        EXPECT_EQ(log[1].Header("Host").rfind(c.keysFollow ? "127.0.0.1:" : "localhost:", 0), 0u)
            << log[1].Header("Host");
        EXPECT_EQ(log[1].Header(WebServiceSubScan::kApiKeyHeader), c.keysFollow ? "subscan-key" : "");
        EXPECT_EQ(log[1].Header(WebServiceTron::kApiKeyHeader), c.keysFollow ? "trongrid-key" : "");
        bool keyed = false;
        for (const auto& [name, value] : log[1].headers)
            keyed = keyed || value.find("-key") != std::string::npos;
        EXPECT_EQ(keyed, c.keysFollow) << "no key under any name";
        EXPECT_EQ(log[1].Header("Content-Type"), "application/json");
        EXPECT_EQ(log[1].method, c.method);
        EXPECT_EQ(log[1].body, c.body2);
    }
}

TEST(HttpUrlPolicyTest, SameOrigin)
{
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    const Case cases[] = {
        {"https://a.example/x", "https://a.example/y?z=1#f", true},
        {"https://A.Example/x", "HTTPS://a.example", true},
        {"https://API.MINING.EXAMPLE/x", "https://api.mining.example/", true},
        {"https://a.example/", "https://a.example:443/", true},
        {"https://user:pw@a.example/", "https://a.example/", true},
        {"https://a.example:8443/", "https://a.example/", false},
        {"https://a.example/", "http://a.example/", false},
        {"http://a.example/", "http://a.example:80/", true},
        {"https://a.example/", "https://b.example/", false},
        {"https://a.example/", "https://a.example.evil.example/", false},
        {"https://a.example/", "https://sub.a.example/", false},
        {"https://127.0.0.1:5000/", "https://localhost:5000/", false},
        {"https://[::1]:5000/", "https://[::1]:5000/p", true},
        {"not a url", "not a url", false},
        {"", "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HttpUrlPolicy::SameOrigin(c.a, c.b), c.same) << c.a << " / " << c.b;
        EXPECT_EQ(HttpUrlPolicy::SameOrigin(c.b, c.a), c.same) << c.b << " / " << c.a;
    }
}

TEST_F(HttpClientTest, TrustAnchorIsOnlyReplaced)
{
    // With the system store in place of the run's authority, the trusted
    // listener is no longer trusted either: no switch lets it through.
    ASSERT_TRUE(Script(R"({"routes":[{"path":"/ok","replies":[{"status":200}]}]})"));
    HttpAsioClientTesting::SetCaFile({});
    const AsioReplyS r = HttpAsioClient::OpenUrlSync(Url("/ok"), "", "", 15, 3, {}, false);
    HttpAsioClientTesting::SetCaFile(server_->CaFile());
    EXPECT_EQ(r.networkError, 1);
    EXPECT_TRUE(r.certificateRefused);
    // No request got through; an entry left by an earlier test's connection
    // on a loaded machine is no request of this one.
    for (const auto& e : server_->Log())
        EXPECT_NE(e.path, "/ok");
}

// ---------------------------------------------------------------------------
// Start, Stop, numbering

TEST_F(HttpClientTest, RequestIdsRiseAcrossStopAndStart)
{
    ASSERT_TRUE(Script(R"({"routes":[{"path":"/id","replies":[{"status":200}]}]})"));
    HttpAsioClientCurl client;
    client.logFunction = &CaptureLog;
    Completions done;
    // Not started: refused, no id taken.
    EXPECT_EQ(client.OpenUrl(Url("/id"), "", done.Make(), "", 15, 3, {}, false), nullptr);
    ASSERT_TRUE(client.Start());
    ASSERT_NE(client.OpenUrl(Url("/id"), "", done.Make(), "", 15, 3, {}, false), nullptr);
    ASSERT_TRUE(done.Wait(1));
    client.Stop();
    EXPECT_EQ(client.OpenUrl(Url("/id"), "", done.Make(), "", 15, 3, {}, false), nullptr);
    ASSERT_TRUE(client.Start());
    ASSERT_TRUE(client.Start());  // a second Start replaces the session
    ASSERT_NE(client.OpenUrl(Url("/id"), "", done.Make(), "", 15, 3, {}, false), nullptr);
    ASSERT_NE(client.OpenUrl(Url("/id"), "", done.Make(), "", 15, 3, {}, false), nullptr);
    ASSERT_TRUE(done.Wait(3));
    std::vector<std::string> opened;
    for (const auto& l : TakeLog())
        if (l.text.rfind("OPEN URL", 0) == 0)
            opened.push_back(l.text.substr(l.text.rfind(' ') + 1));
    EXPECT_EQ(opened, (std::vector<std::string>{"(1)", "(2)", "(3)"}));
}

TEST_F(HttpClientTest, StopCancelsPendingRequestsWithoutCompletion)
{
    // The slow ones are answered long after the test: they are at the
    // server, unanswered, when Stop comes, however slow the machine.
    ASSERT_TRUE(Script(R"({"routes":[
        {"path":"/pending","replies":[{"status":200,"body":"late","delayMs":600000}]},
        {"path":"/again","replies":[{"status":500}]}]})"));
    HttpAsioClientCurl client;
    ASSERT_TRUE(client.Start());
    Completions done;
    for (int i = 0; i < 3; ++i)
        ASSERT_NE(client.OpenUrl(Url("/pending"), "", done.Make(), "", 15, 3, {}, false), nullptr);
    // All three at the server, waiting for their answer.
    ASSERT_EQ(server_->InFlight(3), 3);
    // One request waiting for a retry, with a long wait.
    std::mutex m;
    std::condition_variable cv;
    bool retryScheduled = false;
    HttpAsioClientTesting::SetRetryWaitHook([&](int32_t, int64_t) {
        std::lock_guard lock(m);
        retryScheduled = true;
        cv.notify_all();
        return int64_t{60000};
    });
    ASSERT_NE(client.OpenUrl(Url("/again"), "", done.Make(), "", 15, 3, {}, false), nullptr);
    {
        std::unique_lock lock(m);
        ASSERT_TRUE(cv.wait_for(lock, 90s, [&] { return retryScheduled; }));
    }
    EXPECT_EQ(client.PendingRequests(), 4u);

    client.Stop();
    EXPECT_EQ(client.PendingRequests(), 0u);
    // Stop ended the completion thread: no completion runs, now or later.
    EXPECT_EQ(done.Count(), 0u);
    // Nothing was sent again: the answered first attempt of the retried
    // one, and the three slow ones still waiting at the server.
    const auto log = server_->Log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].path, "/again");
    EXPECT_EQ(server_->InFlight(0), 3);
    client.Stop();  // a second Stop does nothing
    EXPECT_EQ(client.OpenUrl(Url("/pending"), "", done.Make(), "", 15, 3, {}, false), nullptr);
}

TEST_F(HttpClientTest, SyncRequestCancelledByStopReturnsNetworkError)
{
    // Held at the server until long after the test, however slow the machine.
    ASSERT_TRUE(Script(R"({"routes":[{"path":"/hang","replies":[
        {"status":200,"body":"late","delayMs":600000}]}]})"));
    AsioReplyS result;
    result.statusCode = -1;
    std::atomic<bool> returned{false};
    std::thread waiter([&] {
        result = HttpAsioClient::OpenUrlSync(Url("/hang"), "", "", 15, 3, {}, false);
        returned = true;
    });
    // The request is in flight: at the server, waiting for its answer.
    EXPECT_EQ(server_->InFlight(1), 1);
    const auto start = std::chrono::steady_clock::now();
    HttpAsioClient::Stop();
    waiter.join();
    // Stop ended the wait instead of the answer, ten minutes away.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 60s);
    EXPECT_TRUE(returned);
    EXPECT_EQ(result.networkError, 1);
    EXPECT_EQ(result.statusCode, 0);
    // Stopped: a blocking request returns at once.
    EXPECT_EQ(HttpAsioClient::OpenUrlSync(Url("/hang"), "", "", 15, 3, {}, false).networkError, 1);
}

TEST_F(HttpClientTest, SyncRequestOnTheCompletionThreadFailsAtOnce)
{
    ASSERT_TRUE(Script(R"({"routes":[{"path":"/outer","replies":[{"status":200,"body":"o"}]},
                                   {"path":"/inner","replies":[{"status":200,"body":"i"}]}]})"));
    std::mutex m;
    std::condition_variable cv;
    bool finished = false;
    AsioReplyS inner;
    inner.statusCode = -1;
    const std::string innerUrl = Url("/inner");
    ASSERT_NE(HttpAsioClient::OpenUrl(
                  Url("/outer"), "",
                  [&, innerUrl](const AsioReplyS*) {
                      AsioReplyS r = HttpAsioClient::OpenUrlSync(innerUrl, "", "", 15, 3, {}, false);
                      std::lock_guard lock(m);
                      inner = r;
                      finished = true;
                      cv.notify_all();
                      return true;
                  },
                  "", 15, 3, {}, false),
              nullptr);
    std::unique_lock lock(m);
    ASSERT_TRUE(cv.wait_for(lock, 90s, [&] { return finished; }));
    EXPECT_EQ(inner.networkError, 1);
    EXPECT_EQ(inner.statusCode, 0);
    for (const auto& e : server_->Log())
        EXPECT_NE(e.path, "/inner");
}

TEST_F(HttpClientTest, CompletionsRunOnOneThreadOfTheClient)
{
    ASSERT_TRUE(Script(R"({"routes":[{"path":"/c","replies":[{"status":200}]}]})"));
    Completions done;
    for (int i = 0; i < 5; ++i)
        ASSERT_NE(HttpAsioClient::OpenUrl(Url("/c"), "", done.Make(), "", 15, 3, {}, false), nullptr);
    ASSERT_TRUE(done.Wait(5));
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(done.ThreadAt(i), done.ThreadAt(0));
        EXPECT_NE(done.ThreadAt(i), std::this_thread::get_id());
    }
    EXPECT_FALSE(HttpAsioClientBase::OnCompletionThread());
}

}  // namespace
