// The device registry after tl_Finish: the devices are closed but stay
// registered, and arrivals and removals still change the registry without a
// word to any host. tl_Finish silences the host for the rest of the process,
// so this has a binary of its own.

#include "ApiTestSupport.h"
#include "RegistryTestSupport.h"

#include <set>

#include "devicelib/device/USBNotificationsLinux.h"
#include "devicelib/device/simulator/SimDevice.h"

namespace {

using apitest::Host;
using apitest::HostEvent;
using namespace std::chrono_literals;

constexpr auto kWait = 90s;

Host host;

using registrytest::RegisteredPaths;
using registrytest::Rescan;

TEST(DeviceRegistryFinish, DevicesAreClosedButStayAndChangesAreNoLongerAnnounced)
{
    apitest::UseTemporaryDataFolder();
    auto first = sim::SimDevices::Plug();
    ASSERT_EQ(tl_Init(&Host::Callback, &host, 1, 0, 0), 0);
    auto second = sim::SimDevices::Plug();
    Rescan();
    ASSERT_TRUE(host.WaitFor(
        [](const std::vector<HostEvent>& events) {
            for (const auto& event : events)
                if (event.message == CM_DeviceAdded && event.device == 2)
                    return true;
            return false;
        },
        kWait));
    ASSERT_EQ(RegisteredPaths(), (std::set<std::string>{first->Path(), second->Path()}));
    ASSERT_GT(first->OpenHandleCount(), 0u);

    tl_Finish();
    // Closed: the devices hold no handle any more; registered all the same.
    EXPECT_EQ(first->OpenHandleCount(), 0u);
    EXPECT_EQ(second->OpenHandleCount(), 0u);
    EXPECT_EQ(RegisteredPaths(), (std::set<std::string>{first->Path(), second->Path()}));

    // A removal and an arrival still change the registry, silently.
    host.Clear();
    first->Unplug();
    auto third = sim::SimDevices::Plug();
    Rescan();
    EXPECT_TRUE(apitest::WaitUntil(
        [&] { return RegisteredPaths() == std::set<std::string>{second->Path(), third->Path()}; }, kWait));
    EXPECT_TRUE(host.DeviceEvents().empty());

    // At exit the central object closes what is still registered; the fake
    // hidapi's tables may be gone by then, so no hardware device is left.
    sim::SimDevices::Reset();
    ASSERT_EQ(tl_Init(nullptr, nullptr, 1, 0, 0), 0);
    EXPECT_TRUE(RegisteredPaths().empty());
}

} // namespace
