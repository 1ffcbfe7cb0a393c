// Shared scaffolding for the web-service tests that talk to the local HTTPS
// test double: the log capture handed to the HTTP client, a waiter for one
// balance completion, and a base fixture that owns the server for a suite.
#pragma once

#include "devicelib/webservice/HttpAsioClient.h"
#include "devicelib/webservice/HttpAsioClientTesting.h"
#include "devicelib/webservice/WebService.h"
#include "TestServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace wstest {

// What the HTTP client logged since the current test started.
inline std::mutex gLogMutex;
inline std::vector<std::string> gLog;

inline void CaptureLog(unsigned, const char* text)
{
    std::lock_guard lock(gLogMutex);
    gLog.emplace_back(text);
}

// Waits for one balance completion and keeps what it reported.
struct BalanceWaiter {
    std::mutex mutex;
    std::condition_variable cv;
    int calls = 0;
    uint16_t status = 0;
    std::unordered_map<std::string, balanceReply> map;

    WebService::BalanceCompletion Completion()
    {
        return [this](uint16_t s, const std::unordered_map<std::string, balanceReply>& m) {
            std::lock_guard lock(mutex);
            ++calls;
            status = s;
            map = m;
            cv.notify_all();
        };
    }
    bool Wait()
    {
        std::unique_lock lock(mutex);
        return cv.wait_for(lock, std::chrono::seconds(90), [&] { return calls > 0; });
    }
};

// One asynchronous answer of the node service, waited for with a generous
// guard. Make() gives the completion; a caller may name its exact type.
template <typename Result>
struct Answer {
    std::mutex mutex;
    std::condition_variable cv;
    int calls = 0;
    uint16_t status = 0;
    Result result{};
    std::thread::id thread;

    template <typename Completion = std::function<void(uint16_t, const Result&)>>
    Completion Make()
    {
        return [this](uint16_t s, const Result& r) {
            std::lock_guard lock(mutex);
            ++calls;
            status = s;
            result = r;
            thread = std::this_thread::get_id();
            cv.notify_all();
        };
    }
    bool Wait()
    {
        std::unique_lock lock(mutex);
        return cv.wait_for(lock, std::chrono::seconds(90), [&] { return calls > 0; });
    }
    int Calls()
    {
        std::lock_guard lock(mutex);
        return calls;
    }
};

// One server per suite; a fresh request log, client and log capture per test.
class ServerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        server_ = new TestServer();
        ASSERT_TRUE(server_->Start());
        HttpAsioClientTesting::SetCaFile(server_->CaFile());
    }
    static void TearDownTestSuite()
    {
        HttpAsioClient::Stop();
        HttpAsioClientTesting::SetCaFile({});
        HttpAsioClientTesting::SetRetryWaitHook({});
        delete server_;
        server_ = nullptr;
    }
    void SetUp() override
    {
        ASSERT_NE(server_, nullptr);
        ASSERT_TRUE(server_->Reset());
        ASSERT_TRUE(HttpAsioClient::Start(ClientLog()));
        // The HTTP client's own retries are tested with the client.
        if (ZeroRetryWait())
            HttpAsioClientTesting::SetRetryWaitHook([](int32_t, int64_t) { return int64_t{0}; });
        std::lock_guard lock(gLogMutex);
        gLog.clear();
    }

    // The log function the client is started with for each test.
    virtual HttpLogFunction ClientLog() const { return &CaptureLog; }
    // Whether the client's retries skip their wait.
    virtual bool ZeroRetryWait() const { return true; }

    inline static TestServer* server_ = nullptr;
};

// The same, with routes scripted as a list; a suite whose own Route or Script
// take other shapes derives from ServerTest instead, so that its free helpers
// of those names stay visible.
class RoutedServerTest : public ServerTest {
protected:
    // One scripted route; `replies` is the JSON array of replies.
    static std::string Route(const std::string& method, const std::string& path, const std::string& replies)
    {
        return R"({"method":")" + method + R"(","path":")" + path + R"(","replies":)" + replies + "}";
    }
    static void Script(const std::vector<std::string>& routes)
    {
        std::string all;
        for (const std::string& route : routes)
            all += (all.empty() ? "" : ",") + route;
        // A new script starts a new request log.
        ASSERT_TRUE(server_->Script(R"({"routes":[)" + all + "]}"));
        ASSERT_TRUE(server_->Reset());
    }
};

} // namespace wstest
