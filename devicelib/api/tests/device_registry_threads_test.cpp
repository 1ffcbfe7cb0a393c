// The device registry under concurrent use: exports that list the devices
// and use them, view-only devices made and removed, simulated devices
// plugged and pulled (arrivals and removals on the notifier's thread) and
// tl_Init replacing the registry, all at once. Run under ThreadSanitizer in
// CI; every wait is bounded.

#include "ApiTestSupport.h"
#include "RegistryTestSupport.h"

#include <atomic>
#include <map>
#include <set>

#include "devicelib/device/DevTransportHID.h"
#include "devicelib/device/DeviceModuleSW.h"
#include "devicelib/device/USBNotificationsLinux.h"
#include "devicelib/device/simulator/SimDevice.h"

namespace {

using apitest::Host;
using apitest::HostEvent;
using namespace std::chrono_literals;

// Generous: sanitizer builds are slow.
constexpr auto kWait = 90s;

Host host;

using registrytest::RegisteredPaths;
using registrytest::Rescan;

bool WaitRegistered(const std::string& path, bool registered)
{
    return apitest::WaitUntil([&] { return (RegisteredPaths().count(path) != 0) == registered; }, kWait);
}

std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

// Lists the devices and uses each listed one until told to stop; a device
// may leave between the listing and its use. Counts answers that are wrong
// whatever the timing.
void ReadRegistry(const std::atomic<bool>& stop, std::atomic<int>& wrong, std::atomic<int>& uses)
{
    while (!stop.load()) {
        uint8_t ids[255];
        uint8_t count = 255;
        if (tl_Devices(ids, &count) != EC_NO_ERROR || count > Wallet::kLastId) {
            ++wrong;
            continue;
        }
        std::set<uint8_t> seen;
        for (uint8_t i = 0; i < count; ++i) {
            if (ids[i] < Wallet::kFirstId || ids[i] > Wallet::kLastId || !seen.insert(ids[i]).second)
                ++wrong;
            std::shared_ptr<DeviceModule> device = Wallet::Instance()->Device(ids[i]);
            if (device == nullptr)
                continue;
            const firmwareVersionS version = device->FirmwareVersion();
            if (device->Kind() == DeviceModule::kKindViewOnly) {
                if ((version.viewOnly & 1) == 0)
                    ++wrong;
            } else {
                device->AvailableSpace();
            }
            ++uses;
        }
    }
}

// Pulls every simulated device and waits until no hardware device is left.
void PullEverything()
{
    const auto devices = sim::SimDevices::All();
    sim::SimDevices::Reset();
    Rescan();
    for (const auto& device : devices)
        EXPECT_TRUE(WaitRegistered(device->Path(), false)) << device->Path();
}

TEST(DeviceRegistryThreads, ExportsAndViewOnlyDevicesWhileDevicesComeAndGo)
{
    apitest::UseTemporaryDataFolder();
    ASSERT_EQ(tl_Init(&Host::Callback, &host, 1, 0, 0), 0);

    std::atomic<bool> stop{false};
    std::atomic<int> wrong{0};
    std::atomic<int> uses{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 3; ++i)
        threads.emplace_back(ReadRegistry, std::cref(stop), std::ref(wrong), std::ref(uses));

    // Two workers make, initialise and remove view-only devices; the ids
    // that stay (added without a file) must all differ.
    std::mutex addedMutex;
    std::vector<uint8_t> added;
    constexpr int kRounds = 15;
    for (int worker = 0; worker < 2; ++worker) {
        threads.emplace_back([&, worker] {
            const auto password = Bytes("pw");
            const auto unique = Bytes("unique");
            for (int round = 0; round < kRounds; ++round) {
                const std::string name = "w" + std::to_string(worker) + "r" + std::to_string(round);
                uint8_t id = 0;
                if (tl_InitViewOnlyDevice(&name, &password, &unique, &id) != EC_NO_ERROR || id == 0)
                    ++wrong;
                if (tl_RemoveViewOnlyDevice(id) != EC_NO_ERROR)
                    ++wrong;
                const std::string kept = name + "k";
                uint8_t keptId = 0;
                if (tl_AddViewOnlyDevice(&kept, &keptId) != EC_NO_ERROR)
                    ++wrong;
                std::lock_guard<std::mutex> lock(addedMutex);
                added.push_back(keptId);
            }
        });
    }

    // Meanwhile devices arrive and leave, one kept for a while each round.
    std::shared_ptr<sim::SimDevice> kept;
    for (int round = 0; round < 6; ++round) {
        auto device = sim::SimDevices::Plug();
        auto other = sim::SimDevices::Plug();
        Rescan();
        ASSERT_TRUE(WaitRegistered(device->Path(), true));
        ASSERT_TRUE(WaitRegistered(other->Path(), true));
        device->Unplug();
        if (kept != nullptr)
            kept->Unplug();
        Rescan();
        ASSERT_TRUE(WaitRegistered(device->Path(), false));
        if (kept != nullptr) {
            ASSERT_TRUE(WaitRegistered(kept->Path(), false));
        }
        kept = other;
    }

    for (size_t i = 3; i < threads.size(); ++i)
        threads[i].join();
    stop = true;
    for (size_t i = 0; i < 3; ++i)
        threads[i].join();
    PullEverything();

    EXPECT_EQ(wrong.load(), 0);
    EXPECT_GT(uses.load(), 0);
    std::set<uint8_t> distinct(added.begin(), added.end());
    EXPECT_EQ(distinct.size(), added.size());
    EXPECT_EQ(distinct.count(0), 0u);
    // What is left is exactly the view-only devices kept.
    std::vector<uint8_t> ids(255);
    uint8_t count = 255;
    ASSERT_EQ(tl_Devices(ids.data(), &count), EC_NO_ERROR);
    ids.resize(count);
    const std::set<uint8_t> registered(ids.begin(), ids.end());
    EXPECT_EQ(registered, distinct);

    // Announcements balance: each id still registered was added once more
    // than it was removed, every other id as often. (Two threads may
    // announce the release and the reuse of one id in either order, since
    // announcements go out with no lock held; the last removals may still
    // be on their way.)
    const auto balanced = [&](const std::vector<HostEvent>& events) {
        std::map<uint8_t, int> balance;
        for (const auto& event : events) {
            if (event.message == CM_DeviceAdded)
                ++balance[event.device];
            else if (event.message == CM_DeviceRemoved)
                --balance[event.device];
        }
        std::set<uint8_t> present;
        for (const auto& [id, net] : balance) {
            if (net != 0 && net != 1)
                return false;
            if (net == 1)
                present.insert(id);
        }
        return present == registered;
    };
    EXPECT_TRUE(host.WaitFor(balanced, kWait));
}

TEST(DeviceRegistryThreads, ReInitReplacesTheRegistryWhileItIsUsed)
{
    ASSERT_TRUE(Wallet::Initialised());
    std::atomic<bool> stop{false};
    std::atomic<int> wrong{0};
    std::atomic<int> uses{0};
    std::vector<std::thread> readers;
    for (int i = 0; i < 2; ++i)
        readers.emplace_back(ReadRegistry, std::cref(stop), std::ref(wrong), std::ref(uses));
    std::atomic<int> initFailures{0};
    std::thread reInit([&] {
        for (int round = 0; round < 5 && !stop.load(); ++round)
            if (tl_Init(nullptr, nullptr, 1, 0, 0) != 0)
                ++initFailures;
    });

    // Whether the enumeration or the arrival registers a device first, it
    // ends up registered once; pulled, it leaves.
    for (int round = 0; round < 4; ++round) {
        auto device = sim::SimDevices::Plug();
        Rescan();
        ASSERT_TRUE(WaitRegistered(device->Path(), true));
        device->Unplug();
        Rescan();
        ASSERT_TRUE(WaitRegistered(device->Path(), false));
    }
    reInit.join();
    stop = true;
    for (auto& reader : readers)
        reader.join();
    PullEverything();

    EXPECT_EQ(initFailures.load(), 0);
    EXPECT_EQ(wrong.load(), 0);
    // One more tl_Init leaves the registry with no hardware and each path once.
    ASSERT_EQ(tl_Init(nullptr, nullptr, 1, 0, 0), 0);
    uint8_t ids[255];
    uint8_t count = 255;
    ASSERT_EQ(tl_Devices(ids, &count), EC_NO_ERROR);
    std::multiset<std::string> paths;
    for (uint8_t i = 0; i < count; ++i) {
        auto device = Wallet::Instance()->Device(ids[i]);
        ASSERT_NE(device, nullptr);
        EXPECT_EQ(device->Kind(), DeviceModule::kKindViewOnly);
        paths.insert(device->Path());
    }
    // The view-only devices of the first test kept no file: none comes back.
    EXPECT_TRUE(paths.empty());
}

} // namespace
