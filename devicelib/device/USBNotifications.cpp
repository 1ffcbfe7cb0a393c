#include "devicelib/device/USBNotifications.h"

#include <system_error>
#include <utility>

USBNotifications::USBNotifications(waitFunction wait_, void* waitArgument_)
    : wait(wait_), waitArgument(waitArgument_)
{
}

USBNotifications::~USBNotifications()
{
    // The subclass has joined already; this only catches a thread that a
    // subclass without a destructor of its own left behind.
    JoinThread();
}

int USBNotifications::ReservedOperation1() { return 0; }
int USBNotifications::ReservedOperation2() { return -1; }
int USBNotifications::ReservedOperation3() { return -1; }
void USBNotifications::ReservedOperation4() {}

void USBNotifications::StartThread()
{
    std::lock_guard<std::mutex> lock(threadMutex);
    if (running.load())
        return;
    // A thread that cleared its flag is returning from its wait function;
    // joining it is brief and frees its slot.
    if (thread.joinable())
        thread.join();
    // Set before the thread exists, so that a second call right after this
    // one sees a running thread and does not wait for it to end.
    running.store(true);
    try {
        thread = std::thread([this] {
            if (wait != nullptr)
                wait(waitArgument);
            running.store(false);
        });
    } catch (const std::system_error&) {
        running.store(false);
    }
}

bool USBNotifications::IsRunning() const { return running.load(); }

bool USBNotifications::IsStarted() const { return started.load(); }

void USBNotifications::JoinThread()
{
    std::thread ending;
    {
        std::lock_guard<std::mutex> lock(threadMutex);
        ending = std::move(thread);
    }
    // Joined without the lock: an owner callback still running on that
    // thread may call StartThread (which then sees the running flag).
    if (ending.joinable())
        ending.join();
}
