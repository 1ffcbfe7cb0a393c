#pragma once
// Shared by the tests of the device registry and of the view-only device
// exports: a recording host, the private data folder's device files,
// simulated devices plugged with their configuration in place before
// anything sees them, arrivals and removals woken with Rescan and waited
// for, and a clean start for each test.

#include "ApiTestSupport.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <set>

#include "devicelib/device/DevTransportHID.h"
#include "devicelib/device/DeviceModuleSW.h"
#include "devicelib/device/USBNotificationsLinux.h"
#include "devicelib/device/simulator/SimDevice.h"

namespace registrytest {

using apitest::Host;
using apitest::HostEvent;
using namespace std::chrono_literals;

constexpr auto kWait = 90s;
constexpr uint8_t kUntouched = 0xEE;

inline Host host;

// The recording host's callback for the first tl_Init of the process, none
// for the later ones (a callback given twice would hear everything twice).
inline libraryCallback HostCallbackOnce()
{
    static bool given = false;
    const bool first = !given;
    given = true;
    return first ? &Host::Callback : nullptr;
}

inline std::string DevicesFolder() { return DeviceModuleSW::DataFolder() + DeviceModuleSW::kDevicesFolder; }

inline std::string DeviceFile(const std::string& name) { return DevicesFolder() + "/" + name + ".ini"; }

inline bool FileExists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

inline std::set<std::string> FolderEntries()
{
    std::set<std::string> entries;
    if (DIR* dir = opendir(DevicesFolder().c_str())) {
        while (const dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..")
                entries.insert(name);
        }
        closedir(dir);
    }
    return entries;
}

inline void ClearViewOnlyFiles()
{
    for (const auto& name : FolderEntries())
        unlink((DevicesFolder() + "/" + name).c_str());
}

inline std::vector<uint8_t> RegisteredIds()
{
    uint8_t ids[255];
    uint8_t count = 255;
    EXPECT_EQ(tl_Devices(ids, &count), EC_NO_ERROR);
    return std::vector<uint8_t>(ids, ids + count);
}

inline std::string PathOf(uint8_t id)
{
    auto device = Wallet::Instance()->Device(id);
    return device != nullptr ? device->Path() : std::string();
}

inline void Rescan() { static_cast<USBNotificationsLinux*>(Wallet::Instance()->UsbNotifier())->Rescan(); }

// The paths of the registered devices; empty while tl_Devices refuses.
inline std::set<std::string> RegisteredPaths()
{
    std::set<std::string> paths;
    uint8_t ids[255];
    uint8_t count = 255;
    if (tl_Devices(ids, &count) != EC_NO_ERROR)
        return paths;
    for (uint8_t i = 0; i < count; ++i)
        if (auto device = Wallet::Instance()->Device(ids[i]))
            paths.insert(device->Path());
    return paths;
}

inline std::string FirmwareJson(int major, int minor)
{
    return R"({"type":"SIM","major":)" + std::to_string(major) + R"(,"minor":)" + std::to_string(minor)
           + R"(,"revision":1,"protoVer":"1.2","date":"2024-05-17"})";
}

// Plugs a simulated device and configures it before anything can see it: the
// notifier's scans and every open take the hidapi lock held here.
inline std::shared_ptr<sim::SimDevice> Plug(const std::function<void(sim::SimDevice&)>& configure = {})
{
    std::lock_guard<std::mutex> hold(HidApiGlobalLock());
    auto device = sim::SimDevices::Plug();
    if (configure)
        configure(*device);
    return device;
}

inline std::shared_ptr<sim::SimDevice> PlugWithFirmware(int major, int minor)
{
    return Plug([&](sim::SimDevice& d) { d.SetReply(0x00, sim::SimReply::Ok(FirmwareJson(major, minor))); });
}

using hostrec::CountOf;

// Waits until the host has heard `count` notifications of the kind in all.
inline bool WaitForCount(uint32_t message, size_t count)
{
    return host.WaitFor([&](const std::vector<HostEvent>& events) { return CountOf(events, message) >= count; },
                        std::chrono::duration_cast<std::chrono::milliseconds>(kWait));
}

inline uint8_t LastIdOf(uint32_t message) { return hostrec::LastDeviceId(host, message); }

// The id announced by the next CM_DeviceAdded, after Rescan made the
// plugged device arrive; 0 when none came.
inline uint8_t ArriveAndWait()
{
    const size_t before = CountOf(host.Events(), CM_DeviceAdded);
    Rescan();
    return WaitForCount(CM_DeviceAdded, before + 1) ? LastIdOf(CM_DeviceAdded) : 0;
}

// The id announced by the CM_DeviceRemoved that pulling the device causes.
inline uint8_t LeaveAndWait(sim::SimDevice& device)
{
    const size_t before = CountOf(host.Events(), CM_DeviceRemoved);
    device.Unplug();
    Rescan();
    return WaitForCount(CM_DeviceRemoved, before + 1) ? LastIdOf(CM_DeviceRemoved) : 0;
}

// Every test after the first starts here: no simulated device, no stored
// view-only device, the registry replaced by what is present (nothing), no
// recorded notification. Removals of the devices just pulled may still come
// from the notifier; their paths are no longer registered, so they announce
// nothing.
inline void StartClean()
{
    apitest::UseTemporaryDataFolder();
    sim::SimDevices::Reset();
    ClearViewOnlyFiles();
    ASSERT_EQ(tl_Init(HostCallbackOnce(), &host, 1, 0, 0), 0);
    ASSERT_TRUE(RegisteredIds().empty());
    host.Clear();
}

inline std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

} // namespace registrytest
