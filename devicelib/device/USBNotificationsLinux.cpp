#include "devicelib/device/USBNotificationsLinux.h"
#include "devicelib/device/DevTransportHID.h"

#include <hidapi.h>
#include <libudev.h>

#include <cerrno>
#include <cstdint>
#include <cwchar>
#include <fcntl.h>
#include <poll.h>
#include <set>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {

// The maker's HID manufacturer string; compared exactly.
constexpr wchar_t kManufacturer[] = L"Quennic";

// systemd's libudev hands out a monitor that never receives anything when
// udevd is not running (its control socket is missing), so the monitor would
// silently hear nothing; re-scans are the only source then.
constexpr char kUdevControl[] = "/run/udev/control";

bool IsMakersDevice(const hid_device_info& info)
{
    return info.path != nullptr && info.manufacturer_string != nullptr
        && std::wcscmp(info.manufacturer_string, kManufacturer) == 0;
}

} // namespace

USBNotificationsLinux::USBNotificationsLinux(watchModeE mode_)
    : USBNotifications(&USBNotificationsLinux::Wait, this), mode(mode_),
      wakeFd(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
}

USBNotificationsLinux::~USBNotificationsLinux()
{
    Stop();
    JoinThread();
    deviceMap.clear();
    CloseMonitor();
    if (wakeFd >= 0)
        close(wakeFd);
}

bool USBNotificationsLinux::Start(ownerCallback callback_, void* userData_)
{
    std::lock_guard<std::mutex> lock(startMutex);
    if (started.load())
        return true;
    if (wakeFd < 0)
        return false;
    callback = callback_;
    userData = userData_;
    if (mode == watchModeE::UdevMonitor)
        OpenMonitor();
    started.store(true);
    Wake(); // a thread started before us is waiting for this
    return true;
}

void USBNotificationsLinux::Stop()
{
    stop.store(true);
    {
        // Under the lock, so that a ScanNow about to wait sees the flag or
        // hears this.
        std::lock_guard<std::mutex> lock(scanMutex);
    }
    scanEnded.notify_all();
    Wake();
}

void USBNotificationsLinux::Rescan() { Wake(); }

void USBNotificationsLinux::ScanNow()
{
    if (std::this_thread::get_id() == scanner.load())
        return;  // an owner call: the thread cannot wait for itself
    std::unique_lock<std::mutex> lock(scanMutex);
    if (!started.load() || !IsRunning() || stop.load() || threadEnded)
        return;
    const uint64_t asked = ++scansAsked;
    Wake();
    scanEnded.wait(lock, [&] { return scansDone >= asked || stop.load() || threadEnded; });
}

void USBNotificationsLinux::Wake()
{
    if (wakeFd < 0)
        return;
    const uint64_t one = 1;
    // EAGAIN means the counter is already far from zero: the thread is
    // awake anyway.
    [[maybe_unused]] ssize_t written = write(wakeFd, &one, sizeof one);
}

void USBNotificationsLinux::Wait(void* argument) { static_cast<USBNotificationsLinux*>(argument)->Run(); }

void USBNotificationsLinux::Run()
{
    // Without its eventfd nothing could wake the thread for Stop: it does
    // not wait at all then (Start has answered false).
    if (wakeFd < 0)
        return;
    scanner.store(std::this_thread::get_id());
    while (!stop.load()) {
        // Before Start there is nothing to watch and nobody to tell: the
        // thread only waits for Start's or Stop's wake.
        const bool watching = started.load();
        if (watching) {
            uint64_t taken = 0;
            {
                std::lock_guard<std::mutex> lock(scanMutex);
                taken = scansAsked;
            }
            ScanAndReport();
            {
                std::lock_guard<std::mutex> lock(scanMutex);
                scansDone = taken;
            }
            scanEnded.notify_all();
        }
        if (stop.load())
            break;

        const bool withMonitor = watching && monitor != nullptr;
        pollfd fds[2] = {{wakeFd, POLLIN, 0}, {-1, POLLIN, 0}};
        const nfds_t count = withMonitor ? 2 : 1;
        if (withMonitor)
            fds[1].fd = udev_monitor_get_fd(monitor);
        const int ready = poll(fds, count, watching && !withMonitor ? kRescanIntervalMs : -1);
        if (ready < 0)
            continue; // EINTR, or ENOMEM that the next round may not meet: scan again

        if (fds[0].revents & POLLIN) {
            uint64_t wakes = 0;
            [[maybe_unused]] ssize_t got = read(wakeFd, &wakes, sizeof wakes);
        }
        if (withMonitor) {
            if (fds[1].revents & (POLLIN | POLLERR)) {
                // The events only say that something changed; the scan
                // finds out what. Receiving also clears an overrun error,
                // after which the scan still sees the whole state.
                while (udev_device* event = udev_monitor_receive_device(monitor))
                    udev_device_unref(event);
            }
            if (fds[1].revents & (POLLHUP | POLLNVAL))
                CloseMonitor(); // from now on the thread re-scans every second
        }
    }
    {
        std::lock_guard<std::mutex> lock(scanMutex);
        threadEnded = true;
    }
    scanEnded.notify_all();
    scanner.store(std::thread::id());
}

void USBNotificationsLinux::ScanAndReport()
{
    std::set<std::string> present;
    {
        std::lock_guard global(HidApiGlobalLock());
        hid_device_info* list = hid_enumerate(0, 0);
        for (const hid_device_info* info = list; info != nullptr; info = info->next) {
            if (IsMakersDevice(*info))
                present.insert(info->path);
        }
        hid_free_enumeration(list);
    }

    // The map changes only with a report, so a stop between two reports
    // leaves the rest for a later scan, never half-recorded.
    for (auto it = deviceMap.begin(); it != deviceMap.end();) {
        if (present.count(it->first) != 0) {
            ++it;
            continue;
        }
        if (stop.load())
            return;
        const std::string path = it->second;
        it = deviceMap.erase(it);
        if (callback != nullptr)
            callback(userData, kDeviceRemoved, path);
    }
    for (const std::string& path : present) {
        if (deviceMap.count(path) != 0)
            continue;
        if (stop.load())
            return;
        deviceMap.emplace(path, path);
        if (callback != nullptr)
            callback(userData, kDeviceAdded, path);
    }
}

bool USBNotificationsLinux::OpenMonitor()
{
    if (access(kUdevControl, F_OK) != 0)
        return false;
    udevContext = udev_new();
    if (udevContext == nullptr)
        return false;
    monitor = udev_monitor_new_from_netlink(udevContext, "udev");
    if (monitor == nullptr || udev_monitor_filter_add_match_subsystem_devtype(monitor, "hidraw", nullptr) < 0
        || udev_monitor_enable_receiving(monitor) < 0) {
        CloseMonitor();
        return false;
    }
    // Draining must never block the thread, whatever the library version
    // makes of the socket.
    const int fd = udev_monitor_get_fd(monitor);
    const int flags = fd >= 0 ? fcntl(fd, F_GETFL) : -1;
    if (flags < 0 || fcntl(fd, F_SETFL, flags | O_NONBLOCK) < 0) {
        CloseMonitor();
        return false;
    }
    return true;
}

void USBNotificationsLinux::CloseMonitor()
{
    if (monitor != nullptr)
        udev_monitor_unref(monitor);
    monitor = nullptr;
    if (udevContext != nullptr)
        udev_unref(udevContext);
    udevContext = nullptr;
}
