#pragma once
// What a host of the library sees, recorded: every callback with the thread
// it came on, and completions with their calls. Needs nothing but the public
// header, so both the tests that link the library's objects and the host
// program that links the built library use it.

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "devicelib/api/tarvolib.h"

namespace hostrec {

using namespace std::chrono_literals;

// One host callback as the library sent it.
struct HostEvent {
    uint32_t message = 0;
    uint8_t device = 0;   // CM_DeviceAdded, CM_DeviceRemoved
    uint32_t level = 0;   // CM_LogMessage
    std::string text;     // CM_LogMessage
    uint32_t walletType = 0;  // CM_ServiceLimited, CM_ServiceSlow, CM_ServiceAnswered
    uint32_t delayMs = 0;     // CM_ServiceLimited; the wait so far for CM_ServiceSlow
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
        if (message == CM_ServiceLimited && data != nullptr) {
            const auto* notice = static_cast<const serviceLimitS*>(data);
            event.walletType = notice->walletType;
            event.delayMs = notice->delayMs;
        }
        if (message == CM_ServiceSlow && data != nullptr) {
            const auto* notice = static_cast<const serviceSlowS*>(data);
            event.walletType = notice->walletType;
            event.delayMs = notice->waitedMs;
        }
        if (message == CM_ServiceAnswered && data != nullptr)
            event.walletType = static_cast<const serviceAnswerS*>(data)->walletType;
        std::lock_guard<std::mutex> lock(host->mutex_);
        host->events_.push_back(std::move(event));
        host->changed_.notify_all();
    }

    std::vector<HostEvent> Events() const
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return events_;
    }
    // The device notifications only (no log lines, no services' limits,
    // slow answers or answers), in order.
    std::vector<HostEvent> DeviceEvents() const
    {
        std::vector<HostEvent> out;
        for (auto& event : Events())
            if (event.message != CM_LogMessage && event.message != CM_ServiceLimited &&
                event.message != CM_ServiceSlow && event.message != CM_ServiceAnswered)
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
                 std::chrono::milliseconds limit = 90s)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, limit, [&] { return predicate(events_); });
    }

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<HostEvent> events_;
};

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
    bool WaitCalls(size_t count, std::chrono::milliseconds limit = 90s)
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

// How many notifications of the kind are among the events.
inline size_t CountOf(const std::vector<HostEvent>& events, uint32_t message)
{
    return static_cast<size_t>(
        std::count_if(events.begin(), events.end(), [&](const HostEvent& e) { return e.message == message; }));
}

// The device id of the host's last notification of the kind; 0 when none.
inline uint8_t LastDeviceId(const Host& host, uint32_t message)
{
    const auto events = host.DeviceEvents();
    for (auto it = events.rbegin(); it != events.rend(); ++it)
        if (it->message == message)
            return it->device;
    return 0;
}

// Waits, in short steps, until the condition holds or the limit passes.
inline bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = 90s)
{
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

}  // namespace hostrec
