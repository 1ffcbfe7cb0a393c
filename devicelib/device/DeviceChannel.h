#pragma once
// One logical command channel to a hardware device: obtains a channel id,
// frames requests into device messages of at most 7424 data bytes, reads
// replies with their status words, follows replies that announce more data,
// tracks operations the device reports as pending and polls them from a
// background thread, and closes in an orderly way.

#include "devicelib/device/DevTransport.h"
#include "devicelib/device/DeviceRecords.h"

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

class DeviceChannel {
public:
    static constexpr uint8_t kCla = 0x69;
    static constexpr uint8_t kInsPoll = 0x40;
    static constexpr uint8_t kInsSessionSetUp = 0x60; // travels in clear
    static constexpr uint8_t kInsClose = 0x61;
    static constexpr size_t kMaxChunk = 7424;         // plain data bytes per message
    static constexpr size_t kReplyBufferSize = 8192;
    // The marker is the big-endian number 7609, the largest payload of the
    // report framing.
    static constexpr uint8_t kMarker[2] = {0x1D, 0xB9};

    static constexpr uint16_t kStatusOk = 0x9000;
    static constexpr uint16_t kStatusMoreData = 0x6100;
    static constexpr uint16_t kStatusPending = 0x91CA;
    static constexpr uint16_t kStatusClosedWhilePending = 0x911C;
    static constexpr uint16_t kStatusNotOpen = 0x6985;
    static constexpr uint16_t kStatusTooShort = 0x6700;
    static constexpr uint16_t kStatusBadCipherLength = 0x6669;

    // Bounds on what a device can make the host do. A reply that goes on
    // with 0x6100 past either limit is refused with 0x6700.
    static constexpr size_t kMaxReplyBytes = 16u * 1024 * 1024;
    static constexpr int kMaxMoreDataReplies = 4096;
    // INIT replies for someone else that Open skips before it gives up.
    static constexpr int kMaxSkippedInitReplies = 64;

    // Time-outs and periods, in milliseconds.
    static constexpr int kInitWaitMs = 2;
    static constexpr int kInitReplyMs = 2000;
    static constexpr int kAckReplyMs = 2000;
    static constexpr int kPollReplyMs = 2000;
    static constexpr int kCloseReplyMs = 1;
    static constexpr int kBusyRetries = 50;
    static constexpr int kBusyRetryMs = 100;
    static constexpr int kPollerPeriodMs = 100;
    static constexpr int kPendingLookupMs = 100;
    static constexpr int kCloseWaitMs = 1000;          // 100 checks, 10 ms apart
    // How long Close waits for an exchange in progress before it skips its
    // own close request and closes the transport under it.
    static constexpr int kCloseExchangeWaitMs = 5000;

    explicit DeviceChannel(deviceLogFunction log);
    // Closes, then waits until no call and no poller is left inside.
    ~DeviceChannel();
    DeviceChannel(const DeviceChannel&) = delete;
    DeviceChannel& operator=(const DeviceChannel&) = delete;

    // Opens the transport (adopting sharedHandle when given) and obtains a
    // channel id from the device unless a non-zero channelId is given.
    bool Open(const std::string& path, uint32_t channelId = 0,
              std::shared_ptr<sharedHandleS> sharedHandle = nullptr);

    // Sends one request. messageCount: the count announced in P1 of the first
    // message, -1 to count the messages from the data length.
    bool Send(uint8_t cla, uint8_t ins, std::span<const uint8_t> data, bool withMarker, int messageCount);
    // Send, counted as an active call, after clearing abortRequested.
    bool SendCommand(uint8_t cla, uint8_t ins, std::span<const uint8_t> data, bool withMarker,
                     int messageCount);
    // Reads one reply. With raw set a 0x91CA reply is returned unchanged;
    // otherwise it is handled as a pending operation.
    commandReplyS Receive(bool raw, int timeoutMs);
    // Starts the poller unless it runs, then Receive with pending handling.
    commandReplyS ReceiveWithPoller(int timeoutMs);
    // Body of the poller thread.
    void Poll();
    // Orderly close; the channel cannot be opened again.
    void Close();

    void SetWaitForPending(bool wait);
    void Abort();

    // The command lock, held by callers around a whole command exchange; the
    // channel's own operations never take it.
    void LockCommands();
    void UnlockCommands();

    // The transport's shared handle record; none without a transport.
    std::shared_ptr<sharedHandleS> SharedHandle() const;

    // The session cipher. Data is transformed only in secure mode with a key.
    void SetSessionKey(bool secure, const std::array<uint8_t, 32>& key);
    std::vector<uint8_t> Encrypt(std::span<const uint8_t> data) const;
    bool Decrypt(std::vector<uint8_t>& data) const;

    bool IsOpen() const;
    uint32_t ChannelId() const;
    bool WaitForPending() const;
    bool PollerRunning() const;
    // The operation ids still waiting for a result, in order, as their bytes.
    std::vector<std::array<uint8_t, 4>> PendingOperations() const;
    // The result stored for an operation id (by the poller or by a close),
    // waiting up to `wait` for it to arrive; the entry stays where it is.
    std::optional<commandReplyS> PendingResult(const std::array<uint8_t, 4>& id,
                                               std::chrono::milliseconds wait = {}) const;

    // Test seam for the channel's fixed waits (2 ms before INIT, 100 ms
    // between busy retries); the default sleeps.
    void SetSleepFunction(std::function<void(std::chrono::milliseconds)> sleep);

private:
    // The exchange lock: one request with its reply (and its acknowledgements
    // and 0x6100 parts) at a time, whoever sends it: a command, a poll or the
    // close request. Owned by a thread, re-entrant for that thread, and never
    // held across the wait for a pending result.
    class ExchangeLock {
    public:
        void Acquire();
        bool AcquireFor(std::chrono::milliseconds limit);
        void Release();   // no-op unless the calling thread holds it
    private:
        bool AcquireUntil(std::optional<std::chrono::steady_clock::time_point> deadline);
        mutable std::mutex mutex;
        std::condition_variable freed;
        std::thread::id owner;
        std::deque<std::thread::id> waiting; // in order of arrival
    };

    // Counts a call in activeCalls for its lifetime.
    class ActiveCall {
    public:
        explicit ActiveCall(DeviceChannel& channel);
        ~ActiveCall();
    private:
        DeviceChannel& channel;
    };

    // Channel ids and operation ids are opaque 4-byte values, held as their
    // bytes read little-endian so that they go back on the wire unchanged.
    static uint32_t ReadLittleEndian32(const uint8_t* bytes);
    static std::array<uint8_t, 4> OperationBytes(uint32_t id);

    std::shared_ptr<DevTransport> Transport() const;
    void EnterCall();
    void LeaveCall();
    bool SendMessages(uint8_t cla, uint8_t ins, std::span<const uint8_t> data, bool withMarker,
                      int messageCount);
    commandReplyS ReceiveReply(bool raw, int timeoutMs, bool keepExchange);
    commandReplyS WaitForResult(uint32_t operationId, commandReplyS collected);
    bool StartPoller();
    void Sleep(int ms);

    deviceLogFunction log;

    std::atomic<bool> open{false};
    std::atomic<bool> closed{false};
    std::atomic<uint32_t> channelId{0xFFFFFFFF};

    mutable std::mutex keyMutex;
    bool secureMode = true;
    bool keySet = false;
    std::array<uint8_t, 32> sessionKey{};

    std::atomic<bool> pollerRunning{false};
    std::atomic<bool> closing{false};
    std::atomic<bool> waitForPending{true};
    std::atomic<bool> abortRequested{false};
    std::atomic<int32_t> activeCalls{0};

    // activeCalls reaching zero and closing being set are signalled here.
    std::mutex callsMutex;
    std::condition_variable callsChanged;

    mutable std::mutex pendingMutex;   // the pending-list lock; taken before resultsMutex
    mutable std::mutex resultsMutex;   // the results lock
    mutable std::condition_variable resultsChanged;
    std::mutex commandMutex;           // the command lock
    std::mutex closeMutex;             // one Close at a time
    ExchangeLock exchange;

    std::list<uint32_t> pendingOperations;                 // ids as their bytes read little-endian
    std::unordered_map<uint32_t, commandReplyS> pendingResults;

    mutable std::mutex transportMutex; // guards the pointer, not the transport
    std::shared_ptr<DevTransport> transport;

    std::mutex sleepMutex;
    std::function<void(std::chrono::milliseconds)> sleepFunction;
};
