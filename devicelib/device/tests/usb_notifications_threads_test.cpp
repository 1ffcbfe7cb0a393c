// The notifier with other threads at work (run under ThreadSanitizer too):
// devices plugged and pulled while it scans, Stop and destruction racing with
// a scan or an owner call, diffs asked for and waited for from several
// threads, and the timing-critical count from many threads.

#include "devicelib/device/TimingCritical.h"
#include "devicelib/device/USBNotificationsLinux.h"
#include "devicelib/device/simulator/SimDevice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;
using event = std::pair<int, std::string>;
constexpr int kAdded = USBNotifications::kDeviceAdded;
constexpr int kRemoved = USBNotifications::kDeviceRemoved;
constexpr auto kGuard = 90s;  // failure guard only

USBNotificationsLinux::watchModeE RescanOnly() { return USBNotificationsLinux::watchModeE::RescanOnly; }

class Recorder {
public:
    static void Callback(void* userData, int message, const std::string& path)
    {
        auto* self = static_cast<Recorder*>(userData);
        std::lock_guard<std::mutex> lock(self->mutex);
        self->events.emplace_back(message, path);
        self->changed.notify_all();
    }
    // Waits for a call with this message and path.
    bool WaitFor(const event& wanted)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, kGuard, [&] {
            for (const auto& e : events)
                if (e == wanted)
                    return true;
            return false;
        });
    }
    std::vector<event> Events()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return events;
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<event> events;
};

class NotifierThreads : public ::testing::Test {
protected:
    void TearDown() override { sim::SimDevices::Reset(); }
};

TEST_F(NotifierThreads, PlugAndPullWhileTheNotifierScans)
{
    Recorder recorder;
    auto notifier = std::make_unique<USBNotificationsLinux>(RescanOnly());
    ASSERT_TRUE(notifier->Start(&Recorder::Callback, &recorder));
    notifier->StartThread();

    // Devices come and go on two threads while a third keeps asking for
    // scans; some changes fall between two scans and are never seen.
    std::atomic<bool> storming{true};
    std::thread rescans([&] {
        while (storming.load())
            notifier->Rescan();
    });
    auto churn = [] {
        for (int i = 0; i < 40; ++i) {
            auto device = sim::SimDevices::Plug();
            std::this_thread::yield();
            device->Unplug();
        }
    };
    std::thread a(churn), b(churn);
    a.join();
    b.join();
    storming.store(false);
    rescans.join();

    // The scan that reports this arrival saw every other device gone, so
    // each removal is in by then.
    auto sentinel = sim::SimDevices::Plug();
    notifier->Rescan();
    ASSERT_TRUE(recorder.WaitFor({kAdded, sentinel->Path()}));
    notifier.reset();

    // Per path: arrival, removal, nothing else.
    std::map<std::string, std::vector<int>> perPath;
    for (const auto& [message, path] : recorder.Events())
        perPath[path].push_back(message);
    for (const auto& [path, messages] : perPath) {
        EXPECT_TRUE(sim::SimDevices::Find(path)) << path;
        if (path == sentinel->Path())
            EXPECT_EQ(messages, (std::vector<int>{kAdded}));
        else
            EXPECT_EQ(messages, (std::vector<int>{kAdded, kRemoved})) << path;
    }
}

TEST_F(NotifierThreads, StopAndDestructionRaceWithScans)
{
    for (int i = 0; i < 3; ++i)
        sim::SimDevices::Plug();
    for (int round = 0; round < 30; ++round) {
        Recorder recorder;
        auto notifier = std::make_unique<USBNotificationsLinux>(RescanOnly());
        std::thread starter([&] { notifier->StartThread(); });
        ASSERT_TRUE(notifier->Start(&Recorder::Callback, &recorder));
        notifier->StartThread(); // with the other call: one thread runs
        std::thread rescans([&] {
            for (int i = 0; i < 20; ++i)
                notifier->Rescan();
        });
        // Pulling one device while the first scan may be running.
        auto extra = sim::SimDevices::Plug();
        std::thread stopper([&] {
            extra->Unplug();
            notifier->Stop();
        });
        starter.join();
        rescans.join();
        stopper.join();
        notifier.reset(); // waits for a scan in progress
        for (const auto& [message, path] : recorder.Events())
            EXPECT_TRUE(message == kAdded || message == kRemoved);
    }
}

TEST_F(NotifierThreads, DestructionWaitsForAnOwnerCallInProgress)
{
    struct BlockingOwner {
        std::mutex mutex;
        std::condition_variable cv;
        bool entered = false;
        bool released = false;
        std::atomic<bool> finished{false};
        int calls = 0;
        static void Callback(void* userData, int, const std::string&)
        {
            auto* self = static_cast<BlockingOwner*>(userData);
            std::unique_lock<std::mutex> lock(self->mutex);
            ++self->calls;
            self->entered = true;
            self->cv.notify_all();
            self->cv.wait_for(lock, kGuard, [&] { return self->released; });
            self->finished.store(true);
        }
    } owner;

    // Two arrivals for the first scan; the owner holds the first one.
    sim::SimDevices::Plug();
    sim::SimDevices::Plug();
    auto notifier = std::make_unique<USBNotificationsLinux>(RescanOnly());
    ASSERT_TRUE(notifier->Start(&BlockingOwner::Callback, &owner));
    notifier->StartThread();
    {
        std::unique_lock<std::mutex> lock(owner.mutex);
        ASSERT_TRUE(owner.cv.wait_for(lock, kGuard, [&] { return owner.entered; }));
    }

    notifier->Stop();
    auto destroyed = std::async(std::launch::async, [&] { notifier.reset(); });
    // The owner call is still blocked: destruction must not have finished.
    EXPECT_EQ(destroyed.wait_for(100ms), std::future_status::timeout);
    {
        std::lock_guard<std::mutex> lock(owner.mutex);
        owner.released = true;
    }
    owner.cv.notify_all();
    ASSERT_EQ(destroyed.wait_for(kGuard), std::future_status::ready);
    EXPECT_TRUE(owner.finished.load());
    // The stop came during the scan: the second arrival is not reported.
    std::lock_guard<std::mutex> lock(owner.mutex);
    EXPECT_EQ(owner.calls, 1);
}

TEST_F(NotifierThreads, ScanNowReturnsOnceItsDiffIsReported)
{
    Recorder recorder;
    auto notifier = std::make_unique<USBNotificationsLinux>(RescanOnly());
    notifier->ScanNow(); // before Start: nothing to wait for
    ASSERT_TRUE(notifier->Start(&Recorder::Callback, &recorder));
    notifier->StartThread();
    std::vector<std::shared_ptr<sim::SimDevice>> devices;
    for (int i = 0; i < 4; ++i)
        devices.push_back(sim::SimDevices::Plug());
    notifier->ScanNow();
    for (const auto& device : devices)
        EXPECT_TRUE(recorder.WaitFor({kAdded, device->Path()}));

    // Each thread pulls its device and asks for a diff: the removal has been
    // reported when the call returns, whatever the other threads ask.
    std::atomic<int> unheard{0};
    std::vector<std::thread> pullers;
    for (const auto& device : devices) {
        pullers.emplace_back([&, device] {
            device->Unplug();
            notifier->ScanNow();
            const auto events = recorder.Events();
            if (std::find(events.begin(), events.end(), event{kRemoved, device->Path()}) == events.end())
                ++unheard;
        });
    }
    for (auto& puller : pullers)
        puller.join();
    EXPECT_EQ(unheard.load(), 0);
}

TEST_F(NotifierThreads, ScanNowNeitherWaitsForItselfNorOutlivesStop)
{
    struct Owner {
        USBNotificationsLinux* notifier = nullptr;
        std::mutex mutex;
        std::condition_variable cv;
        bool entered = false;
        bool released = false;
        static void Callback(void* userData, int, const std::string&)
        {
            auto* self = static_cast<Owner*>(userData);
            self->notifier->ScanNow(); // an owner call: returns at once
            std::unique_lock<std::mutex> lock(self->mutex);
            self->entered = true;
            self->cv.notify_all();
            self->cv.wait_for(lock, kGuard, [&] { return self->released; });
        }
    } owner;

    auto notifier = std::make_unique<USBNotificationsLinux>(RescanOnly());
    owner.notifier = notifier.get();
    ASSERT_TRUE(notifier->Start(&Owner::Callback, &owner));
    notifier->StartThread();
    sim::SimDevices::Plug();
    notifier->Rescan();
    {
        std::unique_lock<std::mutex> lock(owner.mutex);
        ASSERT_TRUE(owner.cv.wait_for(lock, kGuard, [&] { return owner.entered; }));
    }
    // The owner holds the diff: a request waits for it until Stop.
    auto waiting = std::async(std::launch::async, [&] { notifier->ScanNow(); });
    EXPECT_EQ(waiting.wait_for(100ms), std::future_status::timeout);
    notifier->Stop();
    EXPECT_EQ(waiting.wait_for(kGuard), std::future_status::ready);
    {
        std::lock_guard<std::mutex> lock(owner.mutex);
        owner.released = true;
    }
    owner.cv.notify_all();
    notifier.reset();
}

TEST(TimingCriticalThreads, BeginsAndEndsFromManyThreadsBalance)
{
    ASSERT_EQ(TimingCriticalActivityCount(), 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < 2000; ++i) {
                BeginTimingCriticalActivity();
                EndTimingCriticalActivity();
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(TimingCriticalActivityCount(), 0);
}

} // namespace
