// The view-only device exports: tl_AddViewOnlyDevice, tl_ViewOnlyDevices,
// tl_RemoveViewOnlyDevice and tl_InitViewOnlyDevice, their names, pointers
// and announcements, and a registry with every id taken. The devices live in
// a private data folder; each test starts from an empty registry.

#include "RegistryTestSupport.h"

namespace {

using apitest::HostEvent;
using namespace registrytest;

// --- View-only devices -----------------------------------------------------------------

TEST(ViewOnlyExports, RemoveViewOnlyDeviceRefusesHardwareAndUnknownIds)
{
    StartClean();
    auto device = Plug();
    const uint8_t hardware = ArriveAndWait();
    ASSERT_EQ(hardware, 1);
    host.Clear();

    EXPECT_EQ(tl_RemoveViewOnlyDevice(hardware), EC_WRONG_DATA);
    EXPECT_EQ(PathOf(hardware), device->Path());
    EXPECT_EQ(tl_RemoveViewOnlyDevice(200), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_RemoveViewOnlyDevice(0), EC_WRONG_PARAMETER_VALUE);

    // A device without a file: nothing to remove, and it stays.
    const std::string unsaved = "unsaved";
    uint8_t unsavedId = 0;
    ASSERT_EQ(tl_AddViewOnlyDevice(&unsaved, &unsavedId), EC_NO_ERROR);
    EXPECT_EQ(tl_RemoveViewOnlyDevice(unsavedId), EC_WRITE_ERROR);
    EXPECT_EQ(PathOf(unsavedId), unsaved);

    // A stored one leaves with its file and is announced.
    const std::string stored = "stored";
    const auto password = Bytes("pw");
    const auto unique = Bytes("unique");
    uint8_t storedId = 0;
    ASSERT_EQ(tl_InitViewOnlyDevice(&stored, &password, &unique, &storedId), EC_NO_ERROR);
    ASSERT_TRUE(FileExists(DeviceFile(stored)));
    host.Clear();
    EXPECT_EQ(tl_RemoveViewOnlyDevice(storedId), EC_NO_ERROR);
    EXPECT_FALSE(FileExists(DeviceFile(stored)));
    EXPECT_EQ(Wallet::Instance()->Device(storedId), nullptr);
    const auto events = host.DeviceEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].message, CM_DeviceRemoved);
    EXPECT_EQ(events[0].device, storedId);
    std::vector<std::string> names = {"left over"};
    EXPECT_EQ(tl_ViewOnlyDevices(&names), EC_NO_ERROR);
    EXPECT_TRUE(names.empty());
}

// Records, at each CM_DeviceAdded, whether the watched device's file existed.
struct FileWatch {
    std::mutex mutex;
    std::string file;
    std::vector<std::pair<uint8_t, bool>> added;

    static void Callback(void* user, uint32_t message, void* data)
    {
        auto* watch = static_cast<FileWatch*>(user);
        if (message != CM_DeviceAdded)
            return;
        std::lock_guard<std::mutex> lock(watch->mutex);
        watch->added.emplace_back(*static_cast<const uint8_t*>(data), FileExists(watch->file));
    }
};

TEST(ViewOnlyExports, InitViewOnlyDeviceAnnouncesANewDeviceBeforeWritingItAndReusesAKnownOne)
{
    StartClean();
    static FileWatch watch;
    const std::string name = "alpha";
    watch.file = DeviceFile(name);
    ASSERT_EQ(tl_Init(&FileWatch::Callback, &watch, 1, 0, 0), 0);

    const auto password = Bytes("first password");
    const auto unique = Bytes("identity of the source device");
    uint8_t id = kUntouched;
    ASSERT_EQ(tl_InitViewOnlyDevice(&name, &password, &unique, &id), EC_NO_ERROR);
    EXPECT_EQ(id, 1);
    {
        std::lock_guard<std::mutex> lock(watch.mutex);
        ASSERT_EQ(watch.added.size(), 1u);
        EXPECT_EQ(watch.added[0], std::make_pair(uint8_t{1}, false)); // announced, not yet written
    }
    EXPECT_TRUE(FileExists(watch.file));
    std::vector<std::string> names;
    ASSERT_EQ(tl_ViewOnlyDevices(&names), EC_NO_ERROR);
    EXPECT_EQ(names, std::vector<std::string>{name});

    // The device opens with the new password and carries the identity.
    auto device = Wallet::Instance()->Device(id);
    const auto wrong = Bytes("other");
    EXPECT_NE(device->EnterGlobalPin(wrong.data(), static_cast<uint16_t>(wrong.size())), EC_NO_ERROR);
    ASSERT_EQ(device->EnterGlobalPin(password.data(), static_cast<uint16_t>(password.size())), EC_NO_ERROR);
    std::vector<uint8_t> identity;
    ASSERT_EQ(device->DeviceID(&identity), EC_NO_ERROR);
    EXPECT_EQ(identity, unique);

    // The same name again: the same device and id, no announcement, the
    // new password in force; newId may be left out.
    const auto second = Bytes("second password");
    uint8_t again = kUntouched;
    ASSERT_EQ(tl_InitViewOnlyDevice(&name, &second, &unique, &again), EC_NO_ERROR);
    EXPECT_EQ(again, id);
    ASSERT_EQ(tl_InitViewOnlyDevice(&name, &second, &unique, nullptr), EC_NO_ERROR);
    EXPECT_EQ(Wallet::Instance()->Device(id), device);
    EXPECT_EQ(RegisteredIds(), std::vector<uint8_t>{1});
    EXPECT_EQ(CountOf(host.Events(), CM_DeviceAdded), 1u);
    EXPECT_NE(device->EnterGlobalPin(password.data(), static_cast<uint16_t>(password.size())), EC_NO_ERROR);
    EXPECT_EQ(device->EnterGlobalPin(second.data(), static_cast<uint16_t>(second.size())), EC_NO_ERROR);

    // Names match exactly: another letter case is another device.
    const std::string other = "Alpha";
    uint8_t otherId = 0;
    ASSERT_EQ(tl_InitViewOnlyDevice(&other, &second, &unique, &otherId), EC_NO_ERROR);
    EXPECT_EQ(otherId, 2);

    // A later tl_Init finds the stored device again, still locked by its password.
    ASSERT_EQ(tl_Init(nullptr, nullptr, 1, 0, 0), 0);
    const auto ids = RegisteredIds();
    ASSERT_EQ(ids.size(), 2u);
    const uint8_t reloaded = PathOf(1) == name ? 1 : 2;
    ASSERT_EQ(PathOf(reloaded), name);
    auto stored = Wallet::Instance()->Device(reloaded);
    EXPECT_EQ(stored->EnterGlobalPin(second.data(), static_cast<uint16_t>(second.size())), EC_NO_ERROR);
    std::lock_guard<std::mutex> lock(watch.mutex);
    watch.file.clear();
}

TEST(ViewOnlyExports, AddViewOnlyDeviceTwiceWithOneNameGivesTwoDevices)
{
    StartClean();
    const std::string name = "twin";
    uint8_t first = 0;
    uint8_t second = 0;
    ASSERT_EQ(tl_AddViewOnlyDevice(&name, &first), EC_NO_ERROR);
    ASSERT_EQ(tl_AddViewOnlyDevice(&name, &second), EC_NO_ERROR);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    EXPECT_NE(Wallet::Instance()->Device(first), Wallet::Instance()->Device(second));
    for (uint8_t id : {first, second}) {
        auto device = Wallet::Instance()->Device(id);
        EXPECT_EQ(device->Kind(), DeviceModule::kKindViewOnly);
        EXPECT_EQ(device->FirmwareVersion().viewOnly & 1, 1);
    }
    const auto events = host.DeviceEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].device, 1);
    EXPECT_EQ(events[1].device, 2);
    // Announced on the caller's thread, before the export returned.
    EXPECT_EQ(events[0].thread, std::this_thread::get_id());
}

TEST(ViewOnlyExports, ViewOnlyExportsRefuseBadNamesAndMissingPointers)
{
    StartClean();
    const auto password = Bytes("pw");
    const auto unique = Bytes("unique");
    const std::string good = "good";
    uint8_t id = kUntouched;

    // A name is one file-name component.
    const std::string badNames[] = {"", ".", "..", "a/b", "../escape", "/absolute", std::string("nul\0byte", 8)};
    for (const auto& name : badNames) {
        EXPECT_EQ(tl_AddViewOnlyDevice(&name, &id), EC_WRONG_PARAMETER_VALUE) << name;
        EXPECT_EQ(tl_InitViewOnlyDevice(&name, &password, &unique, &id), EC_WRONG_PARAMETER_VALUE) << name;
    }

    // Required pointers.
    EXPECT_EQ(tl_AddViewOnlyDevice(nullptr, &id), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_AddViewOnlyDevice(&good, nullptr), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_InitViewOnlyDevice(nullptr, &password, &unique, &id), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_InitViewOnlyDevice(&good, nullptr, &unique, &id), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_InitViewOnlyDevice(&good, &password, nullptr, &id), EC_WRONG_PARAMETER_VALUE);
    EXPECT_EQ(tl_ViewOnlyDevices(nullptr), EC_WRONG_PARAMETER_VALUE);

    // A password longer than its 16-bit length can carry is refused, not cut.
    const std::vector<uint8_t> longPassword(0x10000, 'p');
    EXPECT_EQ(tl_InitViewOnlyDevice(&good, &longPassword, &unique, &id), EC_WRONG_PARAMETER_VALUE);

    EXPECT_EQ(id, kUntouched);
    EXPECT_TRUE(RegisteredIds().empty());
    EXPECT_TRUE(host.DeviceEvents().empty());
    EXPECT_TRUE(FolderEntries().empty());
    // Nothing was made outside the devices' folder either.
    EXPECT_FALSE(FileExists(DeviceModuleSW::DataFolder() + "escape.ini"));
}

TEST(ViewOnlyExports, AFullRegistryRefusesNewDevicesAndNeverUsesIdZero)
{
    StartClean();
    const auto password = Bytes("pw");
    const auto unique = Bytes("unique");
    const std::string stored = "stored";
    uint8_t storedId = 0;
    ASSERT_EQ(tl_InitViewOnlyDevice(&stored, &password, &unique, &storedId), EC_NO_ERROR);
    ASSERT_EQ(storedId, 1);
    for (unsigned expected = 2; expected <= 254; ++expected) {
        const std::string name = "fill" + std::to_string(expected);
        uint8_t id = 0;
        ASSERT_EQ(tl_AddViewOnlyDevice(&name, &id), EC_NO_ERROR);
        ASSERT_EQ(id, expected);
    }
    uint8_t count = 0;
    EXPECT_EQ(tl_Devices(nullptr, &count), EC_WRONG_LENGTH);
    EXPECT_EQ(count, 254);
    host.Clear();

    const std::string extra = "extra";
    uint8_t id = kUntouched;
    EXPECT_EQ(tl_AddViewOnlyDevice(&extra, &id), EC_INSUFFICIENT_MEMORY);
    EXPECT_EQ(tl_InitViewOnlyDevice(&extra, &password, &unique, &id), EC_INSUFFICIENT_MEMORY);
    EXPECT_EQ(id, kUntouched);
    EXPECT_FALSE(FileExists(DeviceFile(extra)));
    EXPECT_EQ(Wallet::Instance()->Device(0), nullptr);
    // A device already registered is still initialised in place.
    EXPECT_EQ(tl_InitViewOnlyDevice(&stored, &password, &unique, &id), EC_NO_ERROR);
    EXPECT_EQ(id, 1);

    // A hardware arrival finds no id: it is not registered, nor announced.
    auto device = Plug();
    Rescan();
    ASSERT_TRUE(device->WaitForRequests(0x00, 1, kWait));
    // tl_Init waits for the arrival in progress, then replaces the registry:
    // the stored device and the hardware device.
    ASSERT_EQ(tl_Init(nullptr, nullptr, 1, 0, 0), 0);
    EXPECT_TRUE(host.DeviceEvents().empty());
    EXPECT_EQ(RegisteredIds(), (std::vector<uint8_t>{1, 2}));
    EXPECT_EQ(PathOf(1), stored);
    EXPECT_EQ(PathOf(2), device->Path());
}

} // namespace
