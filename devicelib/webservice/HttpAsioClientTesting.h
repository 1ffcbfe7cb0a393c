#pragma once
// Test-only hooks of the HTTP client. Not part of the library's interface:
// nothing outside the tests sets them, and only a build of the test
// configuration has the setters (elsewhere the getters answer what no hook
// would change). None of them can turn peer verification off: the CA file
// only replaces the trust anchors.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace HttpAsioClientTesting {

// Trust exactly the certificate authorities in this PEM file instead of the
// system store, for attempts started afterwards; empty restores the system
// store.
void SetCaFile(const std::string& pemFile);
std::string CaFile();

// Connections to 127.0.0.1, on whatever port, go to this port of 127.0.0.1
// instead (the address and its certificate check stay as they are), so that
// the built-in loopback addresses of a test build reach one test server.
// 0: connect where the address says.
void SetLoopbackPort(int port);
int LoopbackPort();

// Sees every retry delay the client schedules and answers the delay to wait
// instead, so a test of a 30-second Retry-After need not wait 30 seconds.
// Runs on the completion thread. Empty: wait the computed delay.
using RetryWaitHook = std::function<int64_t(int32_t requestId, int64_t delayMs)>;
void SetRetryWaitHook(RetryWaitHook hook);
int64_t RetryWait(int32_t requestId, int64_t delayMs);

// Sees the reply limit of every request as it is opened and answers the
// limit to apply instead, so a test need not send megabytes to reach it.
// Runs on the thread that opens the request. Empty: the request's own limit.
using ReplyLimitHook = std::function<size_t(size_t limit)>;
void SetReplyLimitHook(ReplyLimitHook hook);
size_t ReplyLimit(size_t limit);

// How long an attempt may wait for its answer before the request is told
// slow (HttpSlowFunction), so a test need not wait the full time. 0: the
// client's own threshold.
void SetSlowAnswerMs(int64_t ms);
int64_t SlowAnswerMs(int64_t threshold);

// The wall clock against which a Retry-After date is read. Empty: the
// system clock.
using WallClock = std::function<std::chrono::system_clock::time_point()>;
void SetWallClock(WallClock clock);
std::chrono::system_clock::time_point WallNow();

}  // namespace HttpAsioClientTesting
