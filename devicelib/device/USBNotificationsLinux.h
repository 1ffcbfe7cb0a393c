#pragma once
// The Linux notifier. Linux has no HID manager that calls back on arrival and
// removal, so the notification thread keeps the list itself: it diffs the
// hid_enumerate results (path -> manufacturer string) against the devices it
// has reported and tells the owner of every change for the maker's devices
// (manufacturer string exactly "Quennic"). A libudev monitor on the "hidraw"
// subsystem wakes the diff when something is plugged or pulled; where no
// monitor can be opened (no udevd, as in containers) the thread re-scans
// every second instead.
//
// Owner calls: one at a time, on the notification thread, not on the thread
// that called Start. A Linux library has no run loop of its caller to
// deliver on; an owner that needs its calls on a thread of its own posts
// them there itself. The thread's first scan, once both Start and
// StartThread were called (in either order), reports every device already
// present as an arrival. A removal reports the path stored at the
// arrival, since a pulled device can no longer be asked for anything.
//
// Stop wakes the thread at once; destruction stops it and waits until it has
// ended, including an owner call in progress.

#include "devicelib/device/USBNotifications.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>

struct udev;
struct udev_monitor;

class USBNotificationsLinux : public USBNotifications {
public:
    enum class watchModeE {
        UdevMonitor, // a udev monitor when one can be opened, else re-scans
        RescanOnly,  // re-scans only (tests, where events come from Rescan)
    };
    // The re-scan period without a monitor.
    static constexpr int kRescanIntervalMs = 1000;

    explicit USBNotificationsLinux(watchModeE mode = watchModeE::UdevMonitor);
    ~USBNotificationsLinux() override;

    // Keeps the owner callback and user data and opens the udev monitor
    // (falling back to re-scans). False only when the thread could not be
    // given a way to be woken; the started flag then stays clear.
    bool Start(ownerCallback callback, void* userData) override;
    // Sets the stop flag and wakes the thread, which ends without further
    // owner calls. A stopped notifier stays stopped.
    void Stop() override;

    // Wakes the notification thread to diff now.
    void Rescan();
    // Has the notification thread diff once more and waits until that diff's
    // owner calls have returned: a removal the diff finds has been reported
    // by then. Returns at once on the notification thread itself, before
    // Start, and once the thread stops or has ended.
    void ScanNow();

private:
    static void Wait(void* argument);
    void Run();
    // One hid_enumerate, diffed against deviceMap; reports each change.
    void ScanAndReport();
    void Wake();
    bool OpenMonitor();
    void CloseMonitor();

    const watchModeE mode;
    // eventfd that Stop and Rescan write to wake the thread; made once in
    // the constructor and closed in the destructor.
    int wakeFd = -1;
    std::atomic<bool> stop{false};

    // Written by Start before the started flag is set; read by the thread
    // only after it saw the flag.
    std::mutex startMutex;
    ownerCallback callback = nullptr;
    void* userData = nullptr;
    udev* udevContext = nullptr;
    udev_monitor* monitor = nullptr;

    // ScanNow's requests: every diff that begins takes the requests made
    // before it, and once its owner calls have returned it marks them done.
    // The thread's id lets ScanNow tell when it is called from an owner call.
    std::mutex scanMutex;
    std::condition_variable scanEnded;
    uint64_t scansAsked = 0;   // under scanMutex
    uint64_t scansDone = 0;    // under scanMutex
    bool threadEnded = false;  // under scanMutex
    std::atomic<std::thread::id> scanner{};

    // Enumeration path -> path reported at the arrival, one entry per
    // present device of the maker. Only the notification thread uses it
    // (and the destructor after the thread has ended).
    std::map<std::string, std::string> deviceMap;
};
