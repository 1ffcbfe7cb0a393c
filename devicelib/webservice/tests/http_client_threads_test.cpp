// The HTTP client under concurrent use: first use racing, requests opened
// from many threads and from completions, Stop while requests are in flight
// and completions run, Stop from inside a completion, blocking waiters
// released by Stop. Runs under ThreadSanitizer in CI.

#include "devicelib/webservice/HttpAsioClient.h"
#include "devicelib/webservice/HttpAsioClientCurl.h"
#include "devicelib/webservice/HttpAsioClientTesting.h"
#include "server/TestServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <latch>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

namespace {

std::mutex gLogMutex;
std::vector<std::string> gLog;

void CaptureLog(unsigned, const char* text)
{
    std::lock_guard lock(gLogMutex);
    gLog.emplace_back(text);
}

std::vector<std::string> TakeLog()
{
    std::lock_guard lock(gLogMutex);
    std::vector<std::string> out;
    out.swap(gLog);
    return out;
}

// A counter that can be waited on.
class Counter {
public:
    void Add()
    {
        // Notified under the lock: the waiter may destroy the counter as soon
        // as it sees the count.
        std::lock_guard lock(mutex_);
        ++n_;
        cv_.notify_all();
    }
    bool WaitFor(int n, std::chrono::milliseconds guard = 120s)
    {
        std::unique_lock lock(mutex_);
        return cv_.wait_for(lock, guard, [&] { return n_ >= n; });
    }
    int Get()
    {
        std::lock_guard lock(mutex_);
        return n_;
    }

private:
    std::mutex mutex_;
    std::condition_variable cv_;
    int n_ = 0;
};

class HttpClientThreadsTest : public ::testing::Test {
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
        ASSERT_TRUE(server_->Script(R"({"routes":[
            {"path":"/fast","replies":[{"status":200,"body":"f"}]},
            {"path":"/slow","replies":[{"status":200,"body":"s","delayMs":300}]},
            {"path":"/hang","replies":[{"status":200,"body":"h","delayMs":600000}]},
            {"path":"/busy","replies":[{"status":500,"body":"b"}]}]})"));
        // Requests an earlier test left held at the server are not counted
        // as in flight.
        ASSERT_TRUE(server_->Reset());
        TakeLog();
    }
    static std::string Url(const char* path) { return server_->Url(path); }

    static wstest::TestServer* server_;
};

wstest::TestServer* HttpClientThreadsTest::server_ = nullptr;

// Declared first so that it is the first use of the process-wide client.
TEST_F(HttpClientThreadsTest, ConcurrentFirstUseCreatesOneInstance)
{
    constexpr int kThreads = 16;
    std::latch go(kThreads);
    std::vector<HttpAsioClientBase*> seen(kThreads, nullptr);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            go.arrive_and_wait();
            seen[i] = &HttpAsioClient::Instance();
        });
    }
    for (auto& t : threads)
        t.join();
    for (auto* p : seen) {
        EXPECT_NE(p, nullptr);
        EXPECT_EQ(p, seen[0]);
    }
    ASSERT_TRUE(HttpAsioClient::Start(&CaptureLog));
    EXPECT_EQ(&HttpAsioClient::Instance(), seen[0]);
}

TEST_F(HttpClientThreadsTest, ConcurrentOpenUrlTakesDistinctIds)
{
    HttpAsioClientCurl client;
    client.logFunction = &CaptureLog;
    ASSERT_TRUE(client.Start());
    constexpr int kThreads = 8;
    constexpr int kEach = 8;
    Counter done;
    std::latch go(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&] {
            go.arrive_and_wait();
            for (int j = 0; j < kEach; ++j) {
                EXPECT_NE(client.OpenUrl(Url("/fast"), j % 2 ? "{}" : "",
                                         [&](const AsioReplyS* r) {
                                             EXPECT_EQ(r->statusCode, 200);
                                             done.Add();
                                             return true;
                                         },
                                         "application/json", 15, 3, {}, false),
                          nullptr);
            }
        });
    }
    for (auto& t : threads)
        t.join();
    ASSERT_TRUE(done.WaitFor(kThreads * kEach));
    std::set<std::string> ids;
    for (const auto& l : TakeLog())
        if (l.rfind("OPEN URL", 0) == 0)
            ids.insert(l.substr(l.rfind(" (")));
    EXPECT_EQ(ids.size(), static_cast<size_t>(kThreads * kEach));
    EXPECT_EQ(ids.count(" (1)"), 1u);
    EXPECT_EQ(ids.count(" (64)"), 1u);
    client.Stop();
    EXPECT_EQ(client.PendingRequests(), 0u);
}

TEST_F(HttpClientThreadsTest, OpenUrlFromCompletions)
{
    HttpAsioClientCurl client;
    ASSERT_TRUE(client.Start());
    constexpr int kChains = 4;
    constexpr int kDepth = 10;
    Counter finished;
    std::atomic<int> requests{0};
    // Each completion opens the next request of its chain on the client's
    // own completion thread.
    std::function<void(int)> open = [&](int depth) {
        ++requests;
        HttpAsioClientBase* h = client.OpenUrl(
            Url(depth % 3 ? "/fast" : "/slow"), depth % 2 ? "x" : "",
            [&, depth](const AsioReplyS* r) {
                EXPECT_EQ(r->statusCode, 200);
                EXPECT_TRUE(HttpAsioClientBase::OnCompletionThread());
                if (depth + 1 < kDepth)
                    open(depth + 1);
                else
                    finished.Add();
                return true;
            },
            "", 15, 3, {}, false);
        EXPECT_NE(h, nullptr);
    };
    for (int i = 0; i < kChains; ++i)
        open(0);
    ASSERT_TRUE(finished.WaitFor(kChains));
    EXPECT_EQ(requests.load(), kChains * kDepth);
    client.Stop();
}

TEST_F(HttpClientThreadsTest, StopWhileRequestsAreInFlightAndCompletionsRun)
{
    HttpAsioClientCurl client;
    ASSERT_TRUE(client.Start());
    std::atomic<int> inside{0};
    std::atomic<int> completions{0};
    std::atomic<bool> stopping{false};
    std::atomic<bool> stopped{false};
    std::atomic<int> afterStop{0};
    Counter entered;
    auto completion = [&](const AsioReplyS*) {
        ++inside;
        if (stopped)
            ++afterStop;
        const bool first = entered.Get() == 0;
        entered.Add();
        if (first) {
            // Still running when Stop comes, however slow the machine; the
            // bound only ends a test that failed before it stopped.
            const auto until = std::chrono::steady_clock::now() + 120s;
            while (!stopping && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(1ms);
            std::this_thread::sleep_for(20ms);  // Stop is entered meanwhile
        } else {
            std::this_thread::sleep_for(2ms);
        }
        ++completions;
        --inside;
        return true;
    };
    // A request the server holds is in flight when Stop comes.
    ASSERT_NE(client.OpenUrl(Url("/hang"), "", completion, "", 15, 3, {}, false), nullptr);
    ASSERT_GE(server_->InFlight(1), 1);
    std::atomic<bool> quit{false};
    std::vector<std::thread> openers;
    const char* paths[] = {"/fast", "/slow", "/busy", "/fast"};
    for (int i = 0; i < 4; ++i) {
        openers.emplace_back([&, i] {
            while (!quit) {
                // A few requests at a time keep opening and completing racing
                // Stop without burying a slow server in handshakes.
                if (client.PendingRequests() < 12)
                    client.OpenUrl(Url(paths[i]), i % 2 ? "{}" : "", completion, "", 15, 3, {}, false);
                std::this_thread::sleep_for(3ms);
            }
        });
    }
    EXPECT_TRUE(entered.WaitFor(1));
    stopping = true;
    client.Stop();
    stopped = true;
    EXPECT_EQ(inside.load(), 0);  // Stop returned with no completion running
    EXPECT_EQ(client.PendingRequests(), 0u);
    const int atStop = completions.load();
    // Openers go on for a while against the stopped client: refused.
    std::this_thread::sleep_for(50ms);
    quit = true;
    for (auto& t : openers)
        t.join();
    // The slow replies still arrive at the transport's sockets: give them time.
    server_->Log(100000, 700);
    EXPECT_EQ(completions.load(), atStop);
    EXPECT_EQ(afterStop.load(), 0);
    EXPECT_EQ(client.PendingRequests(), 0u);

    // Started again, the client works.
    Counter again;
    ASSERT_TRUE(client.Start());
    ASSERT_NE(client.OpenUrl(Url("/fast"), "", [&](const AsioReplyS* r) {
        EXPECT_EQ(r->statusCode, 200);
        again.Add();
        return true;
    }, "", 15, 3, {}, false), nullptr);
    EXPECT_TRUE(again.WaitFor(1));
}

TEST_F(HttpClientThreadsTest, StopFromInsideACompletion)
{
    HttpAsioClientCurl client;
    ASSERT_TRUE(client.Start());
    Counter stopped;
    std::atomic<int> others{0};
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(client.OpenUrl(Url("/hang"), "", [&](const AsioReplyS*) {
            ++others;
            return true;
        }, "", 15, 3, {}, false), nullptr);
    }
    ASSERT_NE(client.OpenUrl(Url("/fast"), "", [&](const AsioReplyS*) {
        client.Stop();
        stopped.Add();
        return true;
    }, "", 15, 3, {}, false), nullptr);
    ASSERT_TRUE(stopped.WaitFor(1));
    EXPECT_EQ(client.PendingRequests(), 0u);
    EXPECT_EQ(others.load(), 0);

    Counter again;
    ASSERT_TRUE(client.Start());
    ASSERT_NE(client.OpenUrl(Url("/fast"), "", [&](const AsioReplyS*) {
        again.Add();
        return true;
    }, "", 15, 3, {}, false), nullptr);
    EXPECT_TRUE(again.WaitFor(1));
}

TEST_F(HttpClientThreadsTest, StopReleasesEveryBlockingWaiter)
{
    ASSERT_TRUE(HttpAsioClient::Start(&CaptureLog));
    // A refused request waits for its retry until Stop ends the wait.
    HttpAsioClientTesting::SetRetryWaitHook([](int32_t, int64_t) { return int64_t{600000}; });
    constexpr int kWaiters = 6;
    std::vector<AsioReplyS> replies(kWaiters);
    std::vector<std::thread> waiters;
    for (int i = 0; i < kWaiters; ++i) {
        waiters.emplace_back([&, i] {
            replies[i] = HttpAsioClient::OpenUrlSync(Url(i % 2 ? "/hang" : "/busy"), "", "", 15, 3,
                                                     {}, false);
        });
    }
    // Every request has reached the server before Stop: the held ones wait
    // for their answer, the refused ones for their retry.
    EXPECT_GE(server_->InFlight(kWaiters / 2), kWaiters / 2);
    EXPECT_GE(server_->Log(kWaiters / 2).size(), size_t{kWaiters / 2});
    HttpAsioClient::Stop();
    HttpAsioClientTesting::SetRetryWaitHook({});
    for (auto& t : waiters)
        t.join();
    for (const auto& r : replies) {
        EXPECT_EQ(r.networkError, 1);
        EXPECT_EQ(r.statusCode, 0);
    }
}

}  // namespace
