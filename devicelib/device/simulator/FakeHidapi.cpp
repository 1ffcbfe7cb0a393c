// hidapi 0.13's C functions over the simulated devices. A handle belongs to
// one device; a read blocks on the device's condition variable for at most
// its time-out. Closing a handle while another thread still reads it is what
// frees memory under that read in the real library: here the handle is kept
// until the read returns and the misuse is recorded instead.

#include "devicelib/device/simulator/SimDeviceState.h"

#include <hidapi.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <set>

#define SIM_EXPORT extern "C" __attribute__((visibility("default")))

struct hid_device_ {
    std::shared_ptr<sim::SimDevice> device;
    uint64_t id = 0;
    int readers = 0;      // guarded by the handle set's lock
    bool closed = false;  // guarded by the handle set's lock
    bool nonblocking = false;
    hid_device_info* info = nullptr;
    std::atomic<const wchar_t*> lastError{L"Success"};
};

namespace {

struct HandleSet {
    std::mutex m;
    std::set<hid_device*> live;
};

HandleSet& Handles()
{
    // Never destroyed, like the device registry: devices still open at
    // process exit are closed after the tests' own statics are gone.
    static HandleSet* const s = new HandleSet;
    return *s;
}

wchar_t* WideCopy(const std::wstring& s)
{
    auto* out = static_cast<wchar_t*>(std::calloc(s.size() + 1, sizeof(wchar_t)));
    if (out != nullptr)
        std::wmemcpy(out, s.c_str(), s.size());
    return out;
}

hid_device_info* InfoOf(const sim::SimDevice& d)
{
    auto* info = static_cast<hid_device_info*>(std::calloc(1, sizeof(hid_device_info)));
    if (info == nullptr)
        return nullptr;
    info->path = strdup(d.Path().c_str());
    info->vendor_id = d.VendorId();
    info->product_id = d.ProductId();
    info->serial_number = WideCopy(d.Serial());
    info->release_number = 0x0100;
    info->manufacturer_string = WideCopy(d.Manufacturer());
    info->product_string = WideCopy(d.Product());
    info->usage_page = 0xF1D0; // FIDO alliance page, as U2F HID devices use
    info->usage = 0x01;
    info->interface_number = 0;
    info->next = nullptr;
    info->bus_type = HID_API_BUS_USB;
    return info;
}

void FreeInfo(hid_device_info* info)
{
    while (info != nullptr) {
        hid_device_info* next = info->next;
        std::free(info->path);
        std::free(info->serial_number);
        std::free(info->manufacturer_string);
        std::free(info->product_string);
        std::free(info);
        info = next;
    }
}

// Takes the handle for a call, or answers false for a handle that is not
// (or no longer) open.
bool Enter(hid_device* dev, const char* what)
{
    auto& s = Handles();
    std::lock_guard l(s.m);
    if (dev == nullptr || !s.live.count(dev) || dev->closed) {
        if (dev != nullptr)
            sim::AddHandleViolation(std::string(what) + " on a closed handle");
        return false;
    }
    ++dev->readers;
    return true;
}

void Leave(hid_device* dev)
{
    auto& s = Handles();
    bool free = false;
    {
        std::lock_guard l(s.m);
        --dev->readers;
        if (dev->closed && dev->readers == 0) {
            s.live.erase(dev);
            free = true;
        }
    }
    if (free) {
        FreeInfo(dev->info);
        delete dev;
    }
}

int StringOut(const std::wstring& text, wchar_t* out, size_t maxlen)
{
    if (out == nullptr || maxlen == 0)
        return -1;
    size_t n = std::min(text.size(), maxlen - 1);
    std::wmemcpy(out, text.c_str(), n);
    out[n] = L'\0';
    return 0;
}

} // namespace

SIM_EXPORT int hid_init(void) { return 0; }
SIM_EXPORT int hid_exit(void) { return 0; }

SIM_EXPORT struct hid_device_info* hid_enumerate(unsigned short vendor_id, unsigned short product_id)
{
    hid_device_info* head = nullptr;
    hid_device_info** tail = &head;
    for (auto& d : sim::SimDevices::All()) {
        if (!d->Plugged())
            continue;
        if ((vendor_id != 0 && vendor_id != d->VendorId()) || (product_id != 0 && product_id != d->ProductId()))
            continue;
        hid_device_info* info = InfoOf(*d);
        if (info == nullptr)
            break;
        *tail = info;
        tail = &info->next;
    }
    return head;
}

SIM_EXPORT void hid_free_enumeration(struct hid_device_info* devs) { FreeInfo(devs); }

SIM_EXPORT hid_device* hid_open_path(const char* path)
{
    if (path == nullptr)
        return nullptr;
    auto d = sim::SimDevices::Find(path);
    if (!d)
        return nullptr;
    uint64_t id = d->state().OpenHandle();
    if (id == 0)
        return nullptr;
    auto* dev = new hid_device_;
    dev->device = d;
    dev->id = id;
    auto& s = Handles();
    std::lock_guard l(s.m);
    s.live.insert(dev);
    return dev;
}

SIM_EXPORT hid_device* hid_open(unsigned short vendor_id, unsigned short product_id, const wchar_t* serial_number)
{
    for (auto& d : sim::SimDevices::All()) {
        if (!d->Plugged() || d->VendorId() != vendor_id || d->ProductId() != product_id)
            continue;
        if (serial_number != nullptr && d->Serial() != serial_number)
            continue;
        return hid_open_path(d->Path().c_str());
    }
    return nullptr;
}

SIM_EXPORT int hid_write(hid_device* dev, const unsigned char* data, size_t length)
{
    if (!Enter(dev, "hid_write"))
        return -1;
    int n = dev->device->state().Write(dev->id, data, length);
    if (n < 0)
        dev->lastError = L"Device disconnected or write failed";
    Leave(dev);
    return n;
}

SIM_EXPORT int hid_read_timeout(hid_device* dev, unsigned char* data, size_t length, int milliseconds)
{
    if (!Enter(dev, "hid_read"))
        return -1;
    int n = dev->device->state().Read(dev->id, data, length, milliseconds);
    if (n < 0)
        dev->lastError = L"Device disconnected or read failed";
    Leave(dev);
    return n;
}

SIM_EXPORT int hid_read(hid_device* dev, unsigned char* data, size_t length)
{
    bool nonblocking;
    {
        auto& s = Handles();
        std::lock_guard l(s.m);
        nonblocking = dev != nullptr && s.live.count(dev) && dev->nonblocking;
    }
    return hid_read_timeout(dev, data, length, nonblocking ? 0 : -1);
}

SIM_EXPORT int hid_set_nonblocking(hid_device* dev, int nonblock)
{
    auto& s = Handles();
    std::lock_guard l(s.m);
    if (dev == nullptr || !s.live.count(dev) || dev->closed)
        return -1;
    dev->nonblocking = nonblock != 0;
    return 0;
}

SIM_EXPORT int hid_send_feature_report(hid_device*, const unsigned char*, size_t) { return -1; }
SIM_EXPORT int hid_get_feature_report(hid_device*, unsigned char*, size_t) { return -1; }
SIM_EXPORT int hid_get_input_report(hid_device*, unsigned char*, size_t) { return -1; }

SIM_EXPORT void hid_close(hid_device* dev)
{
    if (dev == nullptr)
        return;
    auto& s = Handles();
    bool free = false;
    {
        std::lock_guard l(s.m);
        if (!s.live.count(dev) || dev->closed) {
            sim::AddHandleViolation("hid_close on a closed handle");
            return;
        }
        dev->closed = true;
        if (dev->readers > 0)
            sim::AddHandleViolation("hid_close while " + std::to_string(dev->readers) +
                                    " call(s) still use the handle on " + dev->device->Path());
        else {
            s.live.erase(dev);
            free = true;
        }
    }
    // Wakes a read still waiting on the handle; it answers -1.
    dev->device->state().CloseHandle(dev->id);
    if (free) {
        FreeInfo(dev->info);
        delete dev;
    }
}

SIM_EXPORT int hid_get_manufacturer_string(hid_device* dev, wchar_t* string, size_t maxlen)
{
    if (!Enter(dev, "hid_get_manufacturer_string"))
        return -1;
    int r = StringOut(dev->device->Manufacturer(), string, maxlen);
    Leave(dev);
    return r;
}

SIM_EXPORT int hid_get_product_string(hid_device* dev, wchar_t* string, size_t maxlen)
{
    if (!Enter(dev, "hid_get_product_string"))
        return -1;
    int r = StringOut(dev->device->Product(), string, maxlen);
    Leave(dev);
    return r;
}

SIM_EXPORT int hid_get_serial_number_string(hid_device* dev, wchar_t* string, size_t maxlen)
{
    if (!Enter(dev, "hid_get_serial_number_string"))
        return -1;
    int r = StringOut(dev->device->Serial(), string, maxlen);
    Leave(dev);
    return r;
}

SIM_EXPORT struct hid_device_info* hid_get_device_info(hid_device* dev)
{
    auto& s = Handles();
    std::lock_guard l(s.m);
    if (dev == nullptr || !s.live.count(dev) || dev->closed)
        return nullptr;
    if (dev->info == nullptr)
        dev->info = InfoOf(*dev->device);
    return dev->info;
}

SIM_EXPORT int hid_get_indexed_string(hid_device*, int, wchar_t*, size_t) { return -1; }

SIM_EXPORT const wchar_t* hid_error(hid_device* dev)
{
    if (dev == nullptr)
        return L"Success";
    auto& s = Handles();
    std::lock_guard l(s.m);
    if (!s.live.count(dev))
        return L"Invalid handle";
    return dev->lastError;
}

SIM_EXPORT const struct hid_api_version* hid_version(void)
{
    static const hid_api_version v = {HID_API_VERSION_MAJOR, HID_API_VERSION_MINOR, HID_API_VERSION_PATCH};
    return &v;
}

SIM_EXPORT const char* hid_version_str(void) { return HID_API_VERSION_STR; }
