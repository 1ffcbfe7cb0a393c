// The device registry: ids 1 to 254 for the hardware devices on USB and the
// view-only devices kept in files, the replacement of the registry at
// tl_Init, USB arrivals and removals, and the five exports that list the
// devices and create, initialise and remove view-only devices.
//
// Locks: devicesMutex_ guards the map alone. Everything that talks to a
// device (construction, FirmwareVersion, Close through the destructor) and
// every host notification happens with it released; a device is reached
// through its shared_ptr, so one removed while an export still uses it is
// released when that export ends. Every change of the registry runs with
// its announcement under the frame's deviceChangeMutex_: one HID path never
// gets two objects, and the host hears of an id's release before its reuse.

#include "devicelib/api/Wallet.h"
#include "devicelib/api/tarvolib.h"

#include <hidapi.h>

#include <algorithm>
#include <atomic>
#include <cwchar>

#include "devicelib/device/DevTransportHID.h"
#include "devicelib/device/DeviceModuleHW.h"
#include "devicelib/device/DeviceModuleSW.h"
#include "devicelib/device/USBNotificationsLinux.h"
#include "shared/tools/TSTools.h"

namespace {

using Registry = std::map<uint8_t, std::shared_ptr<DeviceModule>>;

constexpr wchar_t kManufacturerWide[] = L"Quennic";
// The wallet type that names a device's global password.
constexpr walletTypeE kGlobalPassword = static_cast<walletTypeE>(0xFFFFFFFF);

// Set by the first enumeration. The Linux notifier reports every device
// already present as an arrival on its own thread as soon as it starts,
// which may be before tl_Init's first enumeration has run; that enumeration
// registers those devices itself and must not have them announced, so
// notifications before it are dropped.
std::atomic<bool> enumerated{false};

// How often this thread holds deviceChangeMutex_ (it is recursive).
thread_local int deviceChangesHeld = 0;

uint8_t SmallestFreeIdIn(const Registry& registry)
{
    // The map walks its ids in order: the first gap is the answer.
    unsigned expected = Wallet::kFirstId;
    for (const auto& [id, device] : registry) {
        if (id > expected)
            break;
        if (id == expected)
            ++expected;
    }
    return expected <= Wallet::kLastId ? static_cast<uint8_t>(expected) : Wallet::kNoFreeId;
}

bool IsViewOnly(DeviceModule& device) { return (device.FirmwareVersion().viewOnly & 1) != 0; }

// Registered only when the device started and reports a real firmware.
bool IsUsable(DeviceModule& device)
{
    if (!device.IsReady())
        return false;
    const firmwareVersionS version = device.FirmwareVersion();
    return version.major != 0 || version.minor != 0;
}

// The HID paths of the maker's devices present now, in hidapi's order.
std::vector<std::string> MakersDevicePaths()
{
    std::vector<std::string> paths;
    std::lock_guard<std::mutex> global(HidApiGlobalLock());
    if (hid_init() != 0)
        return paths;
    hid_device_info* list = hid_enumerate(0, 0);
    for (const hid_device_info* info = list; info != nullptr; info = info->next) {
        if (info->path != nullptr && info->manufacturer_string != nullptr
            && std::wcscmp(info->manufacturer_string, kManufacturerWide) == 0)
            paths.emplace_back(info->path);
    }
    hid_free_enumeration(list);
    return paths;
}

} // namespace

// --- Registry ----------------------------------------------------------------------

std::shared_ptr<DeviceModule> Wallet::Device(uint8_t id) const
{
    std::lock_guard<std::mutex> lock(devicesMutex_);
    const auto it = deviceRegistry.find(id);
    return it == deviceRegistry.end() ? nullptr : it->second;
}

uint8_t Wallet::SmallestFreeId() const
{
    std::lock_guard<std::mutex> lock(devicesMutex_);
    return SmallestFreeIdIn(deviceRegistry);
}

uint8_t Wallet::RegisterLocked(std::shared_ptr<DeviceModule> device)
{
    const uint8_t id = SmallestFreeIdIn(deviceRegistry);
    if (id != kNoFreeId)
        deviceRegistry.emplace(id, std::move(device));
    return id;
}

std::shared_ptr<DeviceModule> Wallet::MakeHardwareDevice(const std::string& path)
{
    return std::make_shared<DeviceModuleHW>(this, UsbNotifier(), path, WaitForPending() != 0, &Wallet::LibraryLog);
}

void Wallet::EnumerateDevices()
{
    Registry previous;
    {
        std::lock_guard<std::mutex> lock(devicesMutex_);
        previous.swap(deviceRegistry);
    }
    // Released here, outside the lock: a hardware device closes its channels
    // on destruction (or later, when an export still holds it).
    previous.clear();

    // RegisterLocked gets a copy everywhere: a device that finds no free id
    // is released by its local owner once the lock is gone.
    for (const std::string& name : DeviceModuleSW::ViewOnlyDevices()) {
        auto device = std::make_shared<DeviceModuleSW>(this, name, &Wallet::LibraryLog);
        std::lock_guard<std::mutex> lock(devicesMutex_);
        RegisterLocked(device);
    }

    for (const std::string& path : MakersDevicePaths()) {
        std::shared_ptr<DeviceModule> device = MakeHardwareDevice(path);
        if (!IsUsable(*device))
            continue;
        std::lock_guard<std::mutex> lock(devicesMutex_);
        RegisterLocked(device);
    }
    enumerated = true;
}

void Wallet::OnDeviceNotification(int kind, const std::string& path)
{
    if (!enumerated)
        return;
    // Devices are released here with no lock held: an arrival that was not
    // registered, or a removed one (unless an export still holds it).
    std::shared_ptr<DeviceModule> device;
    uint8_t id = kNoFreeId;

    if (kind == 0) {
        // Only the same device (its path in any letter case) makes an arrival
        // a repeat; the firmware of the devices already registered has no
        // say in whether another device may join.
        {
            std::lock_guard<std::mutex> lock(devicesMutex_);
            for (const auto& entry : deviceRegistry)
                if (TSTools::CaseInsensitiveEquals(entry.second->Path(), path))
                    return;
        }
        device = MakeHardwareDevice(path);
        if (!IsUsable(*device))
            return;
        {
            std::lock_guard<std::mutex> lock(devicesMutex_);
            id = RegisterLocked(device);
        }
        if (id != kNoFreeId)
            Notify(CM_DeviceAdded, &id);
        return;
    }

    if (kind == 1) {
        {
            std::lock_guard<std::mutex> lock(devicesMutex_);
            for (auto it = deviceRegistry.begin(); it != deviceRegistry.end(); ++it) {
                if (TSTools::CaseInsensitiveEquals(it->second->Path(), path)) {
                    id = it->first;
                    device = std::move(it->second);
                    deviceRegistry.erase(it);
                    break;
                }
            }
        }
        if (device == nullptr)
            return;
        // Let go before the host hears of it: from then on only an export
        // that still holds the device keeps it.
        device.reset();
        Notify(CM_DeviceRemoved, &id);
    }
}

Wallet::DeviceChangeLock::DeviceChangeLock(Wallet& wallet) : lock(wallet.deviceChangeMutex_)
{
    ++deviceChangesHeld;
}

Wallet::DeviceChangeLock::~DeviceChangeLock()
{
    --deviceChangesHeld;
}

void Wallet::AnnounceRemovalsBefore(uint16_t status) noexcept
{
    if ((status != EC_COMMAND_TIMEOUT && status != EC_WRITE_ERROR) || deviceChangesHeld > 0 || !usbNotifier)
        return;
    try {
        std::vector<std::string> registered;
        {
            std::lock_guard<std::mutex> lock(devicesMutex_);
            for (const auto& entry : deviceRegistry)
                if (entry.second->Kind() == DeviceModule::kKindHardware)
                    registered.push_back(entry.second->Path());
        }
        if (registered.empty())
            return;
        const std::vector<std::string> present = MakersDevicePaths();
        const bool gone = std::any_of(registered.begin(), registered.end(), [&](const std::string& path) {
            return std::none_of(present.begin(), present.end(), [&](const std::string& now) {
                return TSTools::CaseInsensitiveEquals(now, path);
            });
        });
        if (gone)
            usbNotifier->ScanNow();
    } catch (...) {
        // The export's own status stands; the notifier reports the removal
        // in its own time.
    }
}

// --- Exports' bodies -----------------------------------------------------------------

uint16_t Wallet::Devices(uint8_t* ids, uint8_t* count) const
{
    if (count == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    std::vector<uint8_t> registered;
    {
        std::lock_guard<std::mutex> lock(devicesMutex_);
        registered.reserve(deviceRegistry.size());
        for (const auto& entry : deviceRegistry)
            registered.push_back(entry.first);
    }
    const uint8_t capacity = *count;
    // At most 254 ids are ever registered: the number fits the byte.
    *count = static_cast<uint8_t>(registered.size());
    if (capacity < registered.size())
        return EC_WRONG_LENGTH;
    if (ids == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    std::copy(registered.begin(), registered.end(), ids);
    return EC_NO_ERROR;
}

uint16_t Wallet::AddViewOnlyDevice(const std::string& name, uint8_t* newId)
{
    if (newId == nullptr || !DeviceModuleSW::IsFileNameComponent(name))
        return EC_WRONG_PARAMETER_VALUE;
    // A full registry refuses before anything is made: id 0 is no device.
    if (SmallestFreeId() == kNoFreeId)
        return EC_INSUFFICIENT_MEMORY;
    auto device = std::make_shared<DeviceModuleSW>(this, name, &Wallet::LibraryLog);
    uint8_t id = kNoFreeId;
    DeviceChangeLock change(*this);
    {
        std::lock_guard<std::mutex> lock(devicesMutex_);
        id = RegisterLocked(device);
    }
    if (id == kNoFreeId)
        return EC_INSUFFICIENT_MEMORY; // the last id went to another caller meanwhile
    *newId = id;
    Notify(CM_DeviceAdded, &id);
    return EC_NO_ERROR;
}

uint16_t Wallet::ViewOnlyDevices(std::vector<std::string>* names) const
{
    if (names == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    *names = DeviceModuleSW::ViewOnlyDevices();
    return EC_NO_ERROR;
}

uint16_t Wallet::RemoveViewOnlyDevice(uint8_t id)
{
    std::shared_ptr<DeviceModule> device = Device(id);
    if (device == nullptr)
        return EC_WRONG_PARAMETER_VALUE;
    if (!IsViewOnly(*device))
        return EC_WRONG_DATA;
    {
        auto serial = SerialiseViewOnly(*device);
        if (!DeviceModuleSW::RemoveViewOnlyDevice(device->Path()))
            return EC_WRITE_ERROR;
    }
    bool taken = false;
    DeviceChangeLock change(*this);
    {
        std::lock_guard<std::mutex> lock(devicesMutex_);
        // Only this very device leaves: the id may have been given to another
        // one since (a re-enumeration on another thread).
        const auto it = deviceRegistry.find(id);
        if (it != deviceRegistry.end() && it->second == device) {
            deviceRegistry.erase(it);
            taken = true;
        }
    }
    if (taken)
        Notify(CM_DeviceRemoved, &id);
    return EC_NO_ERROR;
}

uint16_t Wallet::InitViewOnlyDevice(const std::string& name, const std::vector<uint8_t>& newPassword,
                                    const std::vector<uint8_t>& uniqueId, uint8_t* newId)
{
    if (!DeviceModuleSW::IsFileNameComponent(name))
        return EC_WRONG_PARAMETER_VALUE;
    // The password travels with a 16-bit length; a longer one would be cut
    // and the device locked with a password nobody typed.
    if (newPassword.size() > 0xFFFF)
        return EC_WRONG_PARAMETER_VALUE;

    std::vector<std::pair<uint8_t, std::shared_ptr<DeviceModule>>> candidates;
    {
        std::lock_guard<std::mutex> lock(devicesMutex_);
        for (const auto& entry : deviceRegistry)
            if (entry.second->Path() == name)
                candidates.push_back(entry);
    }
    std::shared_ptr<DeviceModule> device;
    uint8_t id = kNoFreeId;
    for (auto& [candidateId, candidate] : candidates) {
        if (IsViewOnly(*candidate)) {
            id = candidateId;
            device = std::move(candidate);
            break;
        }
    }

    if (device == nullptr) {
        if (SmallestFreeId() == kNoFreeId)
            return EC_INSUFFICIENT_MEMORY;
        device = std::make_shared<DeviceModuleSW>(this, name, &Wallet::LibraryLog);
        DeviceChangeLock change(*this);
        {
            std::lock_guard<std::mutex> lock(devicesMutex_);
            id = RegisterLocked(device);
        }
        if (id == kNoFreeId)
            return EC_INSUFFICIENT_MEMORY;
        Notify(CM_DeviceAdded, &id);
    }
    if (newId != nullptr)
        *newId = id;

    auto* viewOnly = dynamic_cast<DeviceModuleSW*>(device.get());
    if (viewOnly == nullptr)
        return EC_WRONG_DATA;
    auto serial = SerialiseViewOnly(*device);
    uint16_t status = viewOnly->InitViewOnlyDevice(uniqueId);
    if (status != EC_NO_ERROR)
        return status;
    status = device->EnterGlobalPin(nullptr, 0);
    if (status != EC_NO_ERROR)
        return status;
    return device->ChangeWalletPassword(kGlobalPassword, "", nullptr, 0, newPassword.data(),
                                        static_cast<uint16_t>(newPassword.size()));
}

// --- Exports -----------------------------------------------------------------------

TL_EXPORT uint16_t tl_Devices(uint8_t* ids, uint8_t* count)
{
    return RunExport([&](Wallet& w) -> uint16_t { return w.Devices(ids, count); });
}

TL_EXPORT uint16_t tl_AddViewOnlyDevice(const std::string* name, uint8_t* newId)
{
    return RunExport([&](Wallet& w) -> uint16_t {
        if (name == nullptr)
            return EC_WRONG_PARAMETER_VALUE;
        return w.AddViewOnlyDevice(*name, newId);
    });
}

TL_EXPORT uint16_t tl_ViewOnlyDevices(std::vector<std::string>* names)
{
    return RunExport([&](Wallet& w) -> uint16_t { return w.ViewOnlyDevices(names); });
}

TL_EXPORT uint16_t tl_RemoveViewOnlyDevice(uint8_t device)
{
    return RunExport([&](Wallet& w) -> uint16_t { return w.RemoveViewOnlyDevice(device); });
}

TL_EXPORT uint16_t tl_InitViewOnlyDevice(const std::string* name, const std::vector<uint8_t>* newPassword,
                                         const std::vector<uint8_t>* uniqueId, uint8_t* newId)
{
    return RunExport([&](Wallet& w) -> uint16_t {
        if (name == nullptr || newPassword == nullptr || uniqueId == nullptr)
            return EC_WRONG_PARAMETER_VALUE;
        return w.InitViewOnlyDevice(*name, *newPassword, *uniqueId, newId);
    });
}
