#pragma once
// Shared by the tests of the library's exports: a host that records every
// callback with its thread, a private data folder for view-only devices, the
// library started once per test process, waiting with a bound, and a
// completion that counts its calls. The tests link the library's objects with
// the simulated device in place of hidapi and reach the local HTTPS test
// server for the web services.

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "devicelib/api/Wallet.h"
#include "devicelib/api/tarvolib.h"

// The test server script, seen from devicelib/api/tests (the tests' working
// directory).
#ifndef TS_TEST_SERVER_SCRIPT
#define TS_TEST_SERVER_SCRIPT "../../webservice/tests/server/testserver.py"
#endif
#include "devicelib/webservice/tests/server/TestServer.h"
#include "devicelib/webservice/HttpAsioClientTesting.h"

namespace apitest {

using namespace std::chrono_literals;

// One host callback as the library sent it.
struct HostEvent {
    uint32_t message = 0;
    uint8_t device = 0;   // CM_DeviceAdded, CM_DeviceRemoved
    uint32_t level = 0;   // CM_LogMessage
    std::string text;     // CM_LogMessage
    std::thread::id thread;
};

// A host: its callback records every notification; tests wait for them.
class Host {
public:
    static void Callback(void* user, uint32_t message, void* data)
    {
        auto* host = static_cast<Host*>(user);
        HostEvent event;
        event.message = message;
        event.thread = std::this_thread::get_id();
        if ((message == CM_DeviceAdded || message == CM_DeviceRemoved) && data != nullptr)
            event.device = *static_cast<const uint8_t*>(data);
        if (message == CM_LogMessage && data != nullptr) {
            const auto* line = static_cast<const logMessageS*>(data);
            event.level = line->level;
            event.text = line->text != nullptr ? line->text : "";
        }
        std::lock_guard<std::mutex> lock(host->mutex_);
        host->events_.push_back(std::move(event));
        host->changed_.notify_all();
    }

    std::vector<HostEvent> Events() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return events_;
    }
    // The device notifications only (no log lines), in order.
    std::vector<HostEvent> DeviceEvents() const
    {
        std::vector<HostEvent> out;
        for (auto& event : Events())
            if (event.message != CM_LogMessage)
                out.push_back(event);
        return out;
    }
    void Clear()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        events_.clear();
    }
    // Waits until the predicate holds over the recorded events, at most the
    // given time; true when it does.
    bool WaitFor(const std::function<bool(const std::vector<HostEvent>&)>& predicate,
                 std::chrono::milliseconds limit = 5s)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, limit, [&] { return predicate(events_); });
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<HostEvent> events_;
};

// A fresh, private data folder for the view-only devices of this process.
inline std::string UseTemporaryDataFolder()
{
    static const std::string folder = [] {
        char pattern[] = "/tmp/tessaro-api-test-XXXXXX";
        const char* made = mkdtemp(pattern);
        std::string path = made != nullptr ? made : "";
        if (!path.empty())
            setenv("XDG_DATA_HOME", path.c_str(), 1);
        return path;
    }();
    return folder;
}

// Waits, in short steps, until the condition holds or the limit passes.
inline bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = 5s)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

// Starts the local HTTPS server and has the library's HTTP client trust its
// authority; null when the server does not start.
inline wstest::TestServer* StartTrustedServer()
{
    auto* server = new wstest::TestServer();
    if (!server->Start()) {
        delete server;
        return nullptr;
    }
    HttpAsioClientTesting::SetCaFile(server->CaFile());
    return server;
}

// A completion that records each call's status and result and counts calls.
template <class Result>
class Completion {
public:
    std::function<void(uint16_t, const Result&)> Function()
    {
        return [this](uint16_t status, const Result& result) {
            std::lock_guard<std::mutex> lock(mutex_);
            calls_.emplace_back(status, result);
            changed_.notify_all();
        };
    }
    bool WaitCalls(size_t count, std::chrono::milliseconds limit = 10s)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, limit, [&] { return calls_.size() >= count; });
    }
    std::vector<std::pair<uint16_t, Result>> Calls() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return calls_;
    }
    size_t Count() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return calls_.size();
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::pair<uint16_t, Result>> calls_;
};

}  // namespace apitest
