#include "devicelib/device/TimingCritical.h"

#include <mutex>

namespace {

// Exchanges with different devices run on different threads.
std::mutex activityMutex;
int activityCount = 0;

} // namespace

void BeginTimingCriticalActivity()
{
    std::lock_guard<std::mutex> lock(activityMutex);
    ++activityCount;
}

void EndTimingCriticalActivity()
{
    std::lock_guard<std::mutex> lock(activityMutex);
    if (activityCount >= 1)
        --activityCount;
}

int TimingCriticalActivityCount()
{
    std::lock_guard<std::mutex> lock(activityMutex);
    return activityCount;
}
