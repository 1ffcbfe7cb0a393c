// The USB arrival and removal notifier against the simulated device (the fake
// hidapi lists what SimDevices::Plug/Unplug and SetManufacturer make of it),
// and the timing-critical activity count.

#include "devicelib/device/TimingCritical.h"
#include "devicelib/device/USBNotificationsLinux.h"
#include "devicelib/device/simulator/SimDevice.h"

#include <gtest/gtest.h>
#include <hidapi.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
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

// The owner: records every call and the thread it came on.
class Recorder {
public:
    static void Callback(void* userData, int message, const std::string& path)
    {
        auto* self = static_cast<Recorder*>(userData);
        std::lock_guard<std::mutex> lock(self->mutex);
        self->events.emplace_back(message, path);
        self->threads.push_back(std::this_thread::get_id());
        self->changed.notify_all();
    }
    // The bound is a failure guard only: the calls come within milliseconds.
    bool WaitFor(size_t count)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, 90s, [&] { return events.size() >= count; });
    }
    std::vector<event> Events()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return events;
    }
    std::vector<std::thread::id> Threads()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return threads;
    }

private:
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<event> events;
    std::vector<std::thread::id> threads;
};

class Notifier : public ::testing::Test {
protected:
    void TearDown() override
    {
        notifier.reset();
        sim::SimDevices::Reset();
    }
    // Re-scans only: every change in these tests is announced with Rescan.
    USBNotificationsLinux& Run(Recorder& owner)
    {
        notifier = std::make_unique<USBNotificationsLinux>(USBNotificationsLinux::watchModeE::RescanOnly);
        EXPECT_TRUE(notifier->Start(&Recorder::Callback, &owner));
        notifier->StartThread();
        return *notifier;
    }
    static std::shared_ptr<sim::SimDevice> PlugWithManufacturer(const std::wstring& manufacturer)
    {
        auto device = sim::SimDevices::Plug();
        device->SetManufacturer(manufacturer);
        return device;
    }

    Recorder recorder;
    std::unique_ptr<USBNotificationsLinux> notifier;
};

TEST_F(Notifier, PluggingAndPullingReportTheSamePath)
{
    auto& n = Run(recorder);
    EXPECT_TRUE(n.IsStarted());
    EXPECT_TRUE(n.IsRunning());

    auto device = sim::SimDevices::Plug();
    const std::string path = device->Path();
    n.Rescan();
    ASSERT_TRUE(recorder.WaitFor(1));
    EXPECT_EQ(recorder.Events(), (std::vector<event>{{kAdded, path}}));

    device->Unplug();
    // The device can no longer be asked anything: the path comes from the
    // notifier's own record of the arrival.
    EXPECT_EQ(hid_open_path(path.c_str()), nullptr);
    n.Rescan();
    ASSERT_TRUE(recorder.WaitFor(2));
    EXPECT_EQ(recorder.Events(), (std::vector<event>{{kAdded, path}, {kRemoved, path}}));

    // Calls come one by one on the notifier's own thread.
    const auto threads = recorder.Threads();
    EXPECT_NE(threads[0], std::this_thread::get_id());
    EXPECT_EQ(threads[0], threads[1]);
}

TEST_F(Notifier, DevicesPresentAtStartArriveOnTheFirstScanAndLeaveOneByOne)
{
    auto first = sim::SimDevices::Plug();
    auto second = sim::SimDevices::Plug();
    std::vector<event> expected = {{kAdded, first->Path()}, {kAdded, second->Path()}};
    std::sort(expected.begin(), expected.end());

    auto& n = Run(recorder);
    ASSERT_TRUE(recorder.WaitFor(2)); // no Rescan: the first scan finds them
    auto arrivals = recorder.Events();
    std::sort(arrivals.begin(), arrivals.end());
    EXPECT_EQ(arrivals, expected);

    second->Unplug();
    n.Rescan();
    ASSERT_TRUE(recorder.WaitFor(3));
    EXPECT_EQ(recorder.Events()[2], event(kRemoved, second->Path()));

    first->Unplug();
    n.Rescan();
    ASSERT_TRUE(recorder.WaitFor(4));
    EXPECT_EQ(recorder.Events()[3], event(kRemoved, first->Path()));
    EXPECT_EQ(recorder.Events().size(), 4u);
}

TEST_F(Notifier, OtherManufacturersCauseNoCall)
{
    // The manufacturer string must be exactly "Quennic".
    const std::wstring others[] = {L"Other", L"quennic", L"QUENNIC", L"Quennic ", L" Quennic",
                                   L"Quennic Inc.", L"Quenni", L""};
    std::vector<std::shared_ptr<sim::SimDevice>> foreign;
    for (const auto& manufacturer : others)
        foreign.push_back(PlugWithManufacturer(manufacturer));

    auto& n = Run(recorder);
    auto device = sim::SimDevices::Plug();
    n.Rescan();
    ASSERT_TRUE(recorder.WaitFor(1));
    device->Unplug();
    n.Rescan();
    ASSERT_TRUE(recorder.WaitFor(2));
    // Every scan saw the other devices; a call for one of them would have
    // come no later than the removal's scan.
    EXPECT_EQ(recorder.Events(), (std::vector<event>{{kAdded, device->Path()}, {kRemoved, device->Path()}}));
}

TEST_F(Notifier, AnotherManufacturerUnderAKnownPathIsARemoval)
{
    // hidraw hands a freed node to the next device: the same path can name
    // another manufacturer's device at the next scan.
    auto device = sim::SimDevices::Plug();
    const std::string path = device->Path();
    auto& n = Run(recorder);
    ASSERT_TRUE(recorder.WaitFor(1));

    device->SetManufacturer(L"Other");
    n.Rescan();
    ASSERT_TRUE(recorder.WaitFor(2));
    device->SetManufacturer(L"Quennic");
    n.Rescan();
    ASSERT_TRUE(recorder.WaitFor(3));
    EXPECT_EQ(recorder.Events(), (std::vector<event>{{kAdded, path}, {kRemoved, path}, {kAdded, path}}));
}

TEST_F(Notifier, StopEndsTheThreadWithoutWaitingForTheRescanPeriod)
{
    auto present = sim::SimDevices::Plug();
    auto& n = Run(recorder);
    ASSERT_TRUE(recorder.WaitFor(1));

    // The thread has just gone back to waiting up to a whole re-scan
    // period; Stop alone must wake it.
    const auto begin = std::chrono::steady_clock::now();
    n.Stop();
    notifier.reset(); // waits for the thread
    const auto took = std::chrono::steady_clock::now() - begin;
    EXPECT_LT(took, std::chrono::milliseconds(USBNotificationsLinux::kRescanIntervalMs / 2));
}

TEST_F(Notifier, NothingIsReportedAfterStop)
{
    auto present = sim::SimDevices::Plug();
    auto& n = Run(recorder);
    ASSERT_TRUE(recorder.WaitFor(1));

    n.Stop();
    auto late = sim::SimDevices::Plug();
    present->Unplug();
    n.Rescan();
    n.StartThread(); // a stopped notifier stays stopped
    notifier.reset();
    EXPECT_EQ(recorder.Events(), (std::vector<event>{{kAdded, present->Path()}}));
}

TEST_F(Notifier, StartingTwiceKeepsTheFirstOwnerAndOneThread)
{
    Recorder second;
    auto& n = Run(recorder);
    EXPECT_TRUE(n.Start(&Recorder::Callback, &second));
    n.StartThread();
    EXPECT_TRUE(n.IsRunning());

    auto device = sim::SimDevices::Plug();
    n.Rescan();
    ASSERT_TRUE(recorder.WaitFor(1));
    device->Unplug();
    n.Rescan();
    ASSERT_TRUE(recorder.WaitFor(2));
    EXPECT_EQ(recorder.Events(), (std::vector<event>{{kAdded, device->Path()}, {kRemoved, device->Path()}}));
    EXPECT_TRUE(second.Events().empty());
}

TEST_F(Notifier, ThreadStartedBeforeStartWaitsForIt)
{
    auto device = sim::SimDevices::Plug();
    notifier = std::make_unique<USBNotificationsLinux>(USBNotificationsLinux::watchModeE::RescanOnly);
    EXPECT_FALSE(notifier->IsStarted());
    notifier->StartThread();
    EXPECT_TRUE(notifier->IsRunning());
    EXPECT_TRUE(notifier->Start(&Recorder::Callback, &recorder));
    ASSERT_TRUE(recorder.WaitFor(1));
    EXPECT_EQ(recorder.Events(), (std::vector<event>{{kAdded, device->Path()}}));
}

TEST_F(Notifier, DefaultModeReportsWithOrWithoutUdev)
{
    // With udevd the monitor wakes the scan, without it (containers) the
    // notifier re-scans; Rescan wakes it either way.
    notifier = std::make_unique<USBNotificationsLinux>();
    ASSERT_TRUE(notifier->Start(&Recorder::Callback, &recorder));
    notifier->StartThread();
    auto device = sim::SimDevices::Plug();
    notifier->Rescan();
    ASSERT_TRUE(recorder.WaitFor(1));
    EXPECT_EQ(recorder.Events(), (std::vector<event>{{kAdded, device->Path()}}));
}

TEST_F(Notifier, FurtherOperationsKeepTheirBaseResults)
{
    USBNotificationsLinux n(USBNotificationsLinux::watchModeE::RescanOnly);
    EXPECT_EQ(n.ReservedOperation1(), 0);
    EXPECT_EQ(n.ReservedOperation2(), -1);
    EXPECT_EQ(n.ReservedOperation3(), -1);
    n.ReservedOperation4();
    EXPECT_FALSE(n.IsRunning());
    EXPECT_FALSE(n.IsStarted());
}

TEST(TimingCriticalActivity, NestedBeginsAndUnmatchedEnds)
{
    ASSERT_EQ(TimingCriticalActivityCount(), 0);
    // An end without a begin is ignored and does not owe a later begin.
    EndTimingCriticalActivity();
    EXPECT_EQ(TimingCriticalActivityCount(), 0);

    BeginTimingCriticalActivity();
    BeginTimingCriticalActivity();
    EndTimingCriticalActivity();
    EXPECT_EQ(TimingCriticalActivityCount(), 1) << "two nested begins and one end keep the activity";
    EndTimingCriticalActivity();
    EXPECT_EQ(TimingCriticalActivityCount(), 0) << "the second end ends it";
    EndTimingCriticalActivity();
    EXPECT_EQ(TimingCriticalActivityCount(), 0) << "a third end does nothing";

    BeginTimingCriticalActivity();
    EXPECT_EQ(TimingCriticalActivityCount(), 1);
    {
        TimingCriticalScope scope;
        EXPECT_EQ(TimingCriticalActivityCount(), 2);
    }
    EndTimingCriticalActivity();
    EXPECT_EQ(TimingCriticalActivityCount(), 0);
}

} // namespace
