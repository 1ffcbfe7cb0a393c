/*
 * Holds process-wide overrides that the client reads while it opens, sends, times and retries
 * requests. In a test build each value sits in a function-local static, and setters and getters
 * reach it under one shared mutex, since tests and the client's threads may touch it at once.
 * Getters that take a default return it unchanged when nothing is set. Otherwise the getters are
 * constants or pass-throughs, so callers need no conditional code.
 */
#include "devicelib/webservice/HttpAsioClientTesting.h"

#include <mutex>

#include "config/MakerConfig.h"

namespace HttpAsioClientTesting {
#if MAKER_TEST_ENVIRONMENT
namespace {

// Built on first use, so a setter called during static initialisation still finds it ready. The
// accessors below return bare references, to be used only while this mutex is held.
std::mutex& HookMutex()
{
    static std::mutex m;
    return m;
}
std::string& CaFileValue()
{
    static std::string v;
    return v;
}
int& LoopbackPortValue()
{
    static int v = 0;
    return v;
}
RetryWaitHook& RetryWaitValue()
{
    static RetryWaitHook v;
    return v;
}
ReplyLimitHook& ReplyLimitValue()
{
    static ReplyLimitHook v;
    return v;
}
int64_t& SlowAnswerValue()
{
    static int64_t v = 0;
    return v;
}
WallClock& WallClockValue()
{
    static WallClock v;
    return v;
}

}  // namespace

void SetCaFile(const std::string& pemFile)
{
    std::lock_guard lock(HookMutex());
    CaFileValue() = pemFile;
}

std::string CaFile()
{
    std::lock_guard lock(HookMutex());
    return CaFileValue();
}

void SetLoopbackPort(int port)
{
    std::lock_guard lock(HookMutex());
    LoopbackPortValue() = port;
}

int LoopbackPort()
{
    std::lock_guard lock(HookMutex());
    return LoopbackPortValue();
}

void SetRetryWaitHook(RetryWaitHook hook)
{
    std::lock_guard lock(HookMutex());
    RetryWaitValue() = std::move(hook);
}

int64_t RetryWait(int32_t requestId, int64_t delayMs)
{
    // The hook is copied under the lock and called after its release: the mutex is not recursive,
    // so a hook that called a setter here would otherwise deadlock.
    RetryWaitHook hook;
    {
        std::lock_guard lock(HookMutex());
        hook = RetryWaitValue();
    }
    // AttemptFinished has already compared the computed delay with its wait limit, so a hook
    // turning 30000 into 0 shortens the wait without changing that decision.
    return hook ? hook(requestId, delayMs) : delayMs;
}

void SetReplyLimitHook(ReplyLimitHook hook)
{
    std::lock_guard lock(HookMutex());
    ReplyLimitValue() = std::move(hook);
}

size_t ReplyLimit(size_t limit)
{
    ReplyLimitHook hook;
    {
        std::lock_guard lock(HookMutex());
        hook = ReplyLimitValue();
    }
    return hook ? hook(limit) : limit;
}

void SetSlowAnswerMs(int64_t ms)
{
    std::lock_guard lock(HookMutex());
    SlowAnswerValue() = ms;
}

int64_t SlowAnswerMs(int64_t threshold)
{
    std::lock_guard lock(HookMutex());
    // With a threshold of 5000, a stored 200 gives 200, while 0 or a negative value gives 5000.
    return SlowAnswerValue() > 0 ? SlowAnswerValue() : threshold;
}

void SetWallClock(WallClock clock)
{
    std::lock_guard lock(HookMutex());
    WallClockValue() = std::move(clock);
}

std::chrono::system_clock::time_point WallNow()
{
    WallClock clock;
    {
        std::lock_guard lock(HookMutex());
        clock = WallClockValue();
    }
    return clock ? clock() : std::chrono::system_clock::now();
}

#else
// A library built for users has no hooks to set: every request trusts the
// system's authorities, connects where its address says and waits as long
// as it was told.
std::string CaFile()
{
    return {};
}

int LoopbackPort()
{
    // Zero fails the port > 0 test in HttpCurlTask::Create, so no CURLOPT_CONNECT_TO rule is set.
    return 0;
}

int64_t RetryWait(int32_t, int64_t delayMs)
{
    return delayMs;
}

size_t ReplyLimit(size_t limit)
{
    return limit;
}

int64_t SlowAnswerMs(int64_t threshold)
{
    return threshold;
}

std::chrono::system_clock::time_point WallNow()
{
    return std::chrono::system_clock::now();
}
#endif

}  // namespace HttpAsioClientTesting
