// The pending side of a device channel: the exchange lock that keeps polls
// and commands apart, the count of calls inside, and the poller that drives
// operations the device reported as pending to their results.

#include "devicelib/device/DeviceChannel.h"

#include <mbedtls/platform_util.h>

#include <algorithm>

uint32_t DeviceChannel::ReadLittleEndian32(const uint8_t* bytes)
{
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}

std::array<uint8_t, 4> DeviceChannel::OperationBytes(uint32_t id)
{
    return {uint8_t(id), uint8_t(id >> 8), uint8_t(id >> 16), uint8_t(id >> 24)};
}

// --- exchange lock ------------------------------------------------------------

void DeviceChannel::ExchangeLock::Acquire()
{
    AcquireUntil(std::nullopt);
}

bool DeviceChannel::ExchangeLock::AcquireFor(std::chrono::milliseconds limit)
{
    return AcquireUntil(std::chrono::steady_clock::now() + limit);
}

// First come, first served: a command that follows another at once must not
// starve the poller, nor the poller a command.
bool DeviceChannel::ExchangeLock::AcquireUntil(std::optional<std::chrono::steady_clock::time_point> deadline)
{
    std::unique_lock lock(mutex);
    const auto me = std::this_thread::get_id();
    if (owner == me)
        return true;
    waiting.push_back(me);
    auto myTurn = [&] { return owner == std::thread::id() && waiting.front() == me; };
    if (deadline) {
        if (!freed.wait_until(lock, *deadline, myTurn)) {
            waiting.erase(std::find(waiting.begin(), waiting.end(), me));
            freed.notify_all(); // the next in line may be free to go now
            return false;
        }
    } else {
        freed.wait(lock, myTurn);
    }
    waiting.pop_front();
    owner = me;
    return true;
}

void DeviceChannel::ExchangeLock::Release()
{
    std::lock_guard lock(mutex);
    if (owner != std::this_thread::get_id())
        return;
    owner = std::thread::id();
    freed.notify_all();
}

// --- active calls ---------------------------------------------------------------

DeviceChannel::ActiveCall::ActiveCall(DeviceChannel& channel) : channel(channel)
{
    channel.EnterCall();
}

DeviceChannel::ActiveCall::~ActiveCall()
{
    channel.LeaveCall();
}

void DeviceChannel::EnterCall()
{
    activeCalls.fetch_add(1);
}

void DeviceChannel::LeaveCall()
{
    // Under the mutex: once the count reaches zero the destructor may free
    // the channel, so nothing of it is touched after this unlock.
    std::lock_guard lock(callsMutex);
    activeCalls.fetch_sub(1);
    callsChanged.notify_all();
}

std::vector<std::array<uint8_t, 4>> DeviceChannel::PendingOperations() const
{
    std::lock_guard lock(pendingMutex);
    std::vector<std::array<uint8_t, 4>> ids;
    for (uint32_t id : pendingOperations)
        ids.push_back(OperationBytes(id));
    return ids;
}

std::optional<commandReplyS> DeviceChannel::PendingResult(const std::array<uint8_t, 4>& id,
                                                          std::chrono::milliseconds wait) const
{
    const uint32_t operationId = ReadLittleEndian32(id.data());
    std::unique_lock lock(resultsMutex);
    resultsChanged.wait_for(lock, wait, [&] { return pendingResults.count(operationId) > 0; });
    auto found = pendingResults.find(operationId);
    if (found == pendingResults.end())
        return std::nullopt;
    return found->second;
}

commandReplyS DeviceChannel::WaitForResult(uint32_t operationId, commandReplyS collected)
{
    collected.status = kStatusPending;
    if (!StartPoller())
        return collected;
    std::unique_lock lock(resultsMutex);
    for (;;) {
        auto found = pendingResults.find(operationId);
        if (found != pendingResults.end()) {
            commandReplyS result = std::move(found->second);
            pendingResults.erase(found);
            mbedtls_platform_zeroize(collected.data.data(), collected.data.size());
            return result;
        }
        if (closing)
            return collected;
        resultsChanged.wait_for(lock, std::chrono::milliseconds(kPendingLookupMs));
    }
}

// --- poller ---------------------------------------------------------------------

bool DeviceChannel::StartPoller()
{
    bool expected = false;
    if (!pollerRunning.compare_exchange_strong(expected, true))
        return true; // one runs already
    // Counted before it starts, so that a close or the destructor cannot
    // miss a poller on its way in.
    EnterCall();
    try {
        std::thread([this] {
            Poll();
            pollerRunning = false;
            LeaveCall(); // the last touch of the channel
        }).detach();
    } catch (...) {
        pollerRunning = false;
        LeaveCall();
        return false;
    }
    return true;
}

void DeviceChannel::Poll()
{
    while (!closing) {
        {
            std::lock_guard pendingLock(pendingMutex);
            for (auto it = pendingOperations.begin(); it != pendingOperations.end() && !closing;) {
                const uint32_t operationId = *it;
                const std::array<uint8_t, 4> idBytes = OperationBytes(operationId);
                exchange.Acquire();
                SendMessages(kCla, kInsPoll, idBytes, true, 0);
                commandReplyS reply = ReceiveReply(true, kPollReplyMs, true);
                exchange.Release();
                if (reply.status != kStatusPending || abortRequested) {
                    abortRequested = false;
                    it = pendingOperations.erase(it);
                    {
                        std::lock_guard resultsLock(resultsMutex);
                        pendingResults[operationId] = std::move(reply);
                    }
                    resultsChanged.notify_all();
                } else {
                    ++it;
                }
            }
        }
        std::unique_lock lock(callsMutex);
        callsChanged.wait_for(lock, std::chrono::milliseconds(kPollerPeriodMs), [&] { return closing.load(); });
    }
}
