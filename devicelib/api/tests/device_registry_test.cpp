// The device registry seen through the exports: ids handed out and reused,
// USB arrivals and removals (simulated devices, with the notifier woken by
// Rescan) and what the host hears of them, and the replacement at tl_Init.
// The tests run in order in one process: the first one sees the library
// before any tl_Init, every later one starts from an empty registry
// (StartClean).

#include "RegistryTestSupport.h"

#include <array>
#include <cctype>

#include "devicelib/device/DeviceModuleHW.h"

namespace {

using apitest::HostEvent;
using namespace registrytest;

// --- Before and at the first tl_Init -------------------------------------------------------

std::shared_ptr<sim::SimDevice> presentAtStart;

TEST(DeviceRegistry, BeforeInitTheRegistryExportsAnswerConditionsNotSatisfied)
{
    ASSERT_FALSE(Wallet::Initialised());
    apitest::UseTemporaryDataFolder();
    presentAtStart = Plug();

    uint8_t ids[4] = {kUntouched};
    uint8_t count = 4;
    EXPECT_EQ(tl_Devices(ids, &count), EC_CONDITIONS_NOT_SATISFIED);
    EXPECT_EQ(count, 4);
    const std::string name = "early";
    uint8_t newId = kUntouched;
    EXPECT_EQ(tl_AddViewOnlyDevice(&name, &newId), EC_CONDITIONS_NOT_SATISFIED);
    EXPECT_EQ(newId, kUntouched);
    std::vector<std::string> names;
    EXPECT_EQ(tl_ViewOnlyDevices(&names), EC_CONDITIONS_NOT_SATISFIED);
    EXPECT_EQ(tl_RemoveViewOnlyDevice(1), EC_CONDITIONS_NOT_SATISFIED);
    const auto password = Bytes("pw");
    const auto unique = Bytes("id");
    EXPECT_EQ(tl_InitViewOnlyDevice(&name, &password, &unique, &newId), EC_CONDITIONS_NOT_SATISFIED);
    EXPECT_FALSE(FileExists(DeviceFile(name)));
}

TEST(DeviceRegistry, InitRegistersThePresentDevicesWithoutAnnouncingThem)
{
    ASSERT_EQ(tl_Init(HostCallbackOnce(), &host, 1, 0, 0), 0);
    EXPECT_EQ(RegisteredIds(), std::vector<uint8_t>{1});
    EXPECT_EQ(PathOf(1), presentAtStart->Path());
    EXPECT_EQ(Wallet::Instance()->Device(1)->Kind(), DeviceModule::kKindHardware);

    // The notifier reports the devices it finds at its start as arrivals,
    // possibly before the enumeration ran; none of them is announced. A
    // later arrival is, with the next id, on the notifier's thread.
    auto later = Plug();
    EXPECT_EQ(ArriveAndWait(), 2);
    const auto events = host.DeviceEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].message, CM_DeviceAdded);
    EXPECT_NE(events[0].thread, std::this_thread::get_id());
    EXPECT_EQ(PathOf(2), later->Path());
}

// --- tl_Devices ----------------------------------------------------------------------

TEST(DeviceRegistry, DevicesFollowsTheSizeProtocol)
{
    StartClean();
    uint8_t ids[4] = {kUntouched, kUntouched, kUntouched, kUntouched};
    uint8_t count = 0;
    EXPECT_EQ(tl_Devices(ids, &count), EC_NO_ERROR);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(tl_Devices(nullptr, nullptr), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_Devices(ids, nullptr), EC_WRONG_PARAMETER_VALUE);

    const std::string name = "sizes";
    uint8_t id = 0;
    ASSERT_EQ(tl_AddViewOnlyDevice(&name, &id), EC_NO_ERROR);
    ASSERT_EQ(id, 1);

    struct Case {
        const char* what;
        bool withIds;
        uint8_t capacity;
        uint16_t status;
        bool copied;
    };
    const Case cases[] = {
        {"capacity 0 below the one device", true, 0, EC_WRONG_LENGTH, false},
        {"no array and too small a capacity: the length comes first", false, 0, EC_WRONG_LENGTH, false},
        {"no array with a sufficient capacity", false, 1, EC_WRONG_PARAMETER_VALUE, false},
        {"exact capacity", true, 1, EC_NO_ERROR, true},
        {"the program's capacity of 255", true, 255, EC_NO_ERROR, true},
    };
    for (const auto& c : cases) {
        std::fill(std::begin(ids), std::end(ids), kUntouched);
        count = c.capacity;
        EXPECT_EQ(tl_Devices(c.withIds ? ids : nullptr, &count), c.status) << c.what;
        EXPECT_EQ(count, 1) << c.what;
        EXPECT_EQ(ids[0], c.copied ? 1 : kUntouched) << c.what;
        EXPECT_EQ(ids[1], kUntouched) << c.what;
    }
}

// --- Arrivals and removals ---------------------------------------------------------

TEST(DeviceRegistry, ArrivalsTakeTheSmallestFreeIdAndAFreedIdIsUsedAgain)
{
    StartClean();
    std::vector<std::shared_ptr<sim::SimDevice>> devices = {Plug(), Plug(), Plug()};
    Rescan();
    ASSERT_TRUE(WaitForCount(CM_DeviceAdded, 3));
    EXPECT_EQ(RegisteredIds(), (std::vector<uint8_t>{1, 2, 3}));
    std::set<std::string> paths;
    for (uint8_t id : {1, 2, 3})
        paths.insert(PathOf(id));
    EXPECT_EQ(paths, (std::set<std::string>{devices[0]->Path(), devices[1]->Path(), devices[2]->Path()}));

    const std::string second = PathOf(2);
    auto pulled = sim::SimDevices::Find(second);
    ASSERT_NE(pulled, nullptr);
    EXPECT_EQ(LeaveAndWait(*pulled), 2);
    EXPECT_EQ(RegisteredIds(), (std::vector<uint8_t>{1, 3}));

    auto next = Plug();
    EXPECT_EQ(ArriveAndWait(), 2);
    EXPECT_EQ(PathOf(2), next->Path());
    EXPECT_EQ(RegisteredIds(), (std::vector<uint8_t>{1, 2, 3}));
}

TEST(DeviceRegistry, TheSamePathInAnyLetterCaseIsOneDevice)
{
    StartClean();
    auto device = Plug();
    ASSERT_EQ(ArriveAndWait(), 1);
    const size_t sessions = device->RequestsFor(0x60).size();
    host.Clear();

    // The simulator's paths are lower case; the handler is called directly
    // with the other spelling, as another platform's notifier could report
    // it (nothing is plugged or pulled meanwhile, so the notifier's thread
    // makes no call of its own).
    std::string upper = device->Path();
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
    ASSERT_NE(upper, device->Path());
    Wallet::Instance()->OnDeviceNotification(0, device->Path());
    Wallet::Instance()->OnDeviceNotification(0, upper);
    EXPECT_EQ(RegisteredIds(), std::vector<uint8_t>{1});
    EXPECT_TRUE(host.DeviceEvents().empty());
    // No second object was made for it: the device saw no new session.
    EXPECT_EQ(device->RequestsFor(0x60).size(), sessions);

    // A removal matches in any letter case too.
    Wallet::Instance()->OnDeviceNotification(1, upper);
    EXPECT_TRUE(RegisteredIds().empty());
    const auto events = host.DeviceEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].message, CM_DeviceRemoved);
    EXPECT_EQ(events[0].device, 1);
}

TEST(DeviceRegistry, ARemovalOfAnUnregisteredPathAnnouncesNothing)
{
    StartClean();
    Wallet::Instance()->OnDeviceNotification(1, "sim:never-plugged");
    EXPECT_TRUE(host.DeviceEvents().empty());

    // A device the registry refused (firmware 0.0) arrives and leaves
    // without a word; a sentinel device plugged after each step shows that
    // the notifier has handled it.
    auto refused = PlugWithFirmware(0, 0);
    Rescan();
    ASSERT_TRUE(refused->WaitForRequests(0x00, 1, kWait));
    auto sentinel = Plug();
    EXPECT_EQ(ArriveAndWait(), 1);
    refused->Unplug();
    auto second = Plug();
    EXPECT_EQ(ArriveAndWait(), 2);

    const auto events = host.DeviceEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].message, CM_DeviceAdded);
    EXPECT_EQ(events[1].message, CM_DeviceAdded);
    EXPECT_EQ(RegisteredIds(), (std::vector<uint8_t>{1, 2}));
}

TEST(DeviceRegistry, DevicesThatAreNotReadyOrReportNoFirmwareAreNotRegistered)
{
    StartClean();
    // A device whose session fails (another device key) and one that
    // reports firmware 0.0, each followed by a sentinel.
    const std::array<uint8_t, 32> otherKey = [] {
        std::array<uint8_t, 32> key{};
        key.fill(0x11);
        return key;
    }();
    auto foreign = Plug([&](sim::SimDevice& d) { d.SetDeviceKey(otherKey); });
    Rescan();
    ASSERT_TRUE(foreign->WaitForRequests(0x60, 1, kWait));
    auto first = Plug();
    EXPECT_EQ(ArriveAndWait(), 1);
    EXPECT_EQ(PathOf(1), first->Path());

    auto empty = PlugWithFirmware(0, 0);
    Rescan();
    ASSERT_TRUE(empty->WaitForRequests(0x00, 1, kWait));
    auto second = Plug();
    EXPECT_EQ(ArriveAndWait(), 2);
    EXPECT_EQ(PathOf(2), second->Path());
    EXPECT_EQ(host.DeviceEvents().size(), 2u);
}

TEST(DeviceRegistry, ARegisteredOldFirmwareDoesNotBlockLaterArrivals)
{
    StartClean();
    auto old = PlugWithFirmware(2, 5);
    ASSERT_EQ(ArriveAndWait(), 1);
    ASSERT_EQ(Wallet::Instance()->Device(1)->FirmwareVersion().major, 2);

    // Another device joins while the major-2 device stays registered.
    auto current = Plug();
    EXPECT_EQ(ArriveAndWait(), 2);
    EXPECT_EQ(PathOf(2), current->Path());
    EXPECT_EQ(RegisteredIds(), (std::vector<uint8_t>{1, 2}));
}

TEST(DeviceRegistry, EnumerationKeepsTheMakersReadyDevicesWithAFirmware)
{
    StartClean();
    struct Case {
        const char* what;
        std::wstring manufacturer;
        int major;
        int minor;
        bool registered;
    };
    const Case cases[] = {
        {"current firmware", L"Quennic", 3, 1, true},
        {"major 2", L"Quennic", 2, 0, true},
        {"major 0 with a minor", L"Quennic", 0, 7, true},
        {"firmware 0.0", L"Quennic", 0, 0, false},
        {"manufacturer in lower case", L"quennic", 3, 1, false},
        {"manufacturer with more text", L"Quennic Ltd", 3, 1, false},
        {"no manufacturer", L"", 3, 1, false},
    };
    std::vector<std::shared_ptr<sim::SimDevice>> devices;
    for (const auto& c : cases)
        devices.push_back(Plug([&](sim::SimDevice& d) {
            d.SetManufacturer(c.manufacturer);
            d.SetReply(0x00, sim::SimReply::Ok(FirmwareJson(c.major, c.minor)));
        }));
    ASSERT_EQ(tl_Init(nullptr, nullptr, 1, 0, 0), 0);

    std::set<std::string> registered;
    for (uint8_t id : RegisteredIds())
        registered.insert(PathOf(id));
    EXPECT_EQ(RegisteredIds(), (std::vector<uint8_t>{1, 2, 3}));
    for (size_t i = 0; i < devices.size(); ++i)
        EXPECT_EQ(registered.count(devices[i]->Path()), cases[i].registered ? 1u : 0u) << cases[i].what;
}

TEST(DeviceRegistry, ADeviceRemovedWhileHeldStaysUsableByItsHolder)
{
    StartClean();
    auto device = Plug();
    const uint8_t id = ArriveAndWait();
    ASSERT_EQ(id, 1);
    std::shared_ptr<DeviceModule> held = Wallet::Instance()->Device(id);
    ASSERT_NE(held, nullptr);
    std::weak_ptr<DeviceModule> watch = held;

    EXPECT_EQ(LeaveAndWait(*device), id);
    EXPECT_EQ(Wallet::Instance()->Device(id), nullptr);
    // The export that holds it goes on with a live object: the device is
    // gone, so its answers are failures, never a crash.
    EXPECT_EQ(held->Path(), device->Path());
    EXPECT_EQ(held->FirmwareVersion().major, 3); // read at the arrival, kept
    const availableSpaceS space = held->AvailableSpace();
    EXPECT_EQ(space.complete, 0);
    EXPECT_FALSE(watch.expired());
    held.reset();
    EXPECT_TRUE(watch.expired());
}

TEST(DeviceRegistry, ADevicePulledOutIsAnnouncedBeforeTheExportItFailsReturns)
{
    StartClean();
    auto device = Plug();
    const uint8_t id = ArriveAndWait();
    ASSERT_EQ(id, 1);
    // Nothing wakes the notifier here; its own re-scan would come up to a
    // second later. The failing export has it diff at once, and the host has
    // heard of the removal when the export's failure reaches it.
    host.Clear();
    device->Unplug();
    const uint16_t status = tl_ForgetGlobalPin(id);
    EXPECT_TRUE(status == EC_WRITE_ERROR || status == EC_COMMAND_TIMEOUT) << std::hex << status;
    const auto events = host.DeviceEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].message, CM_DeviceRemoved);
    EXPECT_EQ(events[0].device, id);
    EXPECT_EQ(Wallet::Instance()->Device(id), nullptr);

    // A failure of a device that is still there makes no announcement.
    auto stays = Plug([](sim::SimDevice& d) {
        d.SetReply(DeviceModuleHW::kInsForgetGlobalPin, sim::SimReply::Status(EC_COMMAND_TIMEOUT));
    });
    const uint8_t staying = ArriveAndWait();
    ASSERT_NE(staying, 0);
    host.Clear();
    EXPECT_EQ(tl_ForgetGlobalPin(staying), EC_COMMAND_TIMEOUT);
    EXPECT_TRUE(host.DeviceEvents().empty());
    EXPECT_EQ(RegisteredIds(), std::vector<uint8_t>{staying});
}

TEST(DeviceRegistry, ReInitReplacesTheRegistryWithoutAnnouncements)
{
    StartClean();
    auto a = Plug();
    auto b = Plug();
    Rescan();
    ASSERT_TRUE(WaitForCount(CM_DeviceAdded, 2));
    const std::string name = "stored";
    const auto password = Bytes("pw");
    const auto unique = Bytes("unique");
    uint8_t viewOnlyId = 0;
    ASSERT_EQ(tl_InitViewOnlyDevice(&name, &password, &unique, &viewOnlyId), EC_NO_ERROR);
    EXPECT_EQ(viewOnlyId, 3);
    std::vector<std::weak_ptr<DeviceModule>> before;
    for (uint8_t id : RegisteredIds())
        before.push_back(Wallet::Instance()->Device(id));
    host.Clear();

    ASSERT_EQ(tl_Init(nullptr, nullptr, 1, 0, 0), 0);
    EXPECT_TRUE(host.DeviceEvents().empty());
    // The stored view-only devices come first, then the hardware.
    EXPECT_EQ(RegisteredIds(), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(PathOf(1), name);
    EXPECT_EQ(Wallet::Instance()->Device(1)->Kind(), DeviceModule::kKindViewOnly);
    EXPECT_EQ((std::set<std::string>{PathOf(2), PathOf(3)}), (std::set<std::string>{a->Path(), b->Path()}));
    // The earlier objects are gone (their channels closed), not kept beside.
    for (const auto& old : before)
        EXPECT_TRUE(old.expired());

    // After the replacement, a removal names the device's new id.
    const uint8_t aId = PathOf(2) == a->Path() ? 2 : 3;
    EXPECT_EQ(LeaveAndWait(*a), aId);
}

} // namespace
