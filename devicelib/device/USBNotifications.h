#pragma once
// The USB arrival and removal notifier: tells its owner, the wallet facade,
// that one of the maker's devices (HID manufacturer string "Quennic") was
// plugged in or pulled out, with the path that hidapi opens. One platform
// subclass does the watching (USBNotificationsLinux on Linux); this base holds
// what every platform shares: the started and running flags and the
// notification thread.
//
// Lifetime: the thread is joinable and owned by the notifier. A subclass's
// destructor stops its watching and calls JoinThread() before its own members
// go, so the notifier's storage is never released while the thread still
// runs. The notifier must not be destroyed from inside its own owner
// callback (the thread cannot wait for itself).

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

class USBNotifications {
public:
    // Owner callback: (user data, message, path). Message kDeviceAdded or
    // kDeviceRemoved; the path is the text hidapi opens. A removal reports
    // the path of the matching arrival.
    using ownerCallback = void (*)(void* userData, int message, const std::string& path);
    static constexpr int kDeviceAdded = 0;
    static constexpr int kDeviceRemoved = 1;

    virtual ~USBNotifications();
    USBNotifications(const USBNotifications&) = delete;
    USBNotifications& operator=(const USBNotifications&) = delete;

    // --- Virtual operations, in slot order --------------------------------
    // Starts watching; true when started. A notifier that is already started
    // answers true and keeps its first owner.
    virtual bool Start(ownerCallback callback, void* userData) = 0;
    // Asks the notification thread to end; does not wait for it.
    virtual void Stop() = 0;
    // Four further operations that the platform notifiers keep as they are
    // and nothing in the library calls; their slots stay for subclasses.
    virtual int ReservedOperation1();  // 0
    virtual int ReservedOperation2();  // -1
    virtual int ReservedOperation3();  // -1
    virtual void ReservedOperation4(); // nothing

    // Starts the notification thread unless it runs. The thread sets the
    // running flag, runs the subclass's wait function and clears the flag.
    void StartThread();
    // The running flag.
    bool IsRunning() const;
    // The started flag: set by a successful Start.
    bool IsStarted() const;

protected:
    // The wait function of the notification thread and its argument (the
    // notifier itself).
    using waitFunction = void (*)(void* argument);
    USBNotifications(waitFunction wait, void* waitArgument);

    // Waits until the notification thread has ended. The subclass makes its
    // wait function return first (Stop) and calls this in its destructor.
    void JoinThread();

    std::atomic<bool> started{false};

private:
    const waitFunction wait;
    void* const waitArgument;
    std::atomic<bool> running{false};
    std::mutex threadMutex; // guards thread
    std::thread thread;
};
