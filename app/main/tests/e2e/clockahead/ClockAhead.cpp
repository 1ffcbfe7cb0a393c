// For the end-to-end tests only (libtsclockahead.so, built with the tests,
// never part of the program): preloaded into the real program, it sets the
// computer's wall clock TS_CLOCK_AHEAD_S seconds ahead of the world's (behind
// when negative), as a user's clock that runs a few minutes fast. Every
// reading of the real-time clock (clock_gettime with CLOCK_REALTIME or its
// coarse form, gettimeofday, time) is moved; the clocks that only run
// forward (CLOCK_MONOTONIC, CLOCK_BOOTTIME) are left as they are, as setting
// a clock leaves them.

#include <dlfcn.h>
#include <sys/time.h>
#include <time.h>

#include <cstdlib>

namespace {

long AheadSeconds()
{
    static const long ahead = [] {
        const char* value = std::getenv("TS_CLOCK_AHEAD_S");
        return value != nullptr ? std::strtol(value, nullptr, 10) : 0L;
    }();
    return ahead;
}

template <typename Function>
Function Next(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

int clock_gettime(clockid_t clock, struct timespec* when) noexcept
{
    static const auto real = Next<int (*)(clockid_t, struct timespec*)>("clock_gettime");
    const int result = real(clock, when);
    if (result == 0 && when != nullptr && (clock == CLOCK_REALTIME || clock == CLOCK_REALTIME_COARSE))
        when->tv_sec += AheadSeconds();
    return result;
}

int gettimeofday(struct timeval* when, void* zone) noexcept
{
    static const auto real = Next<int (*)(struct timeval*, void*)>("gettimeofday");
    const int result = real(when, zone);
    if (result == 0 && when != nullptr)
        when->tv_sec += AheadSeconds();
    return result;
}

time_t time(time_t* out) noexcept
{
    struct timespec now {};
    clock_gettime(CLOCK_REALTIME, &now);
    if (out != nullptr)
        *out = now.tv_sec;
    return now.tv_sec;
}

}  // extern "C"
