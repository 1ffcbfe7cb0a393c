#include "devicelib/device/DeviceChannel.h"

#include "devicelib/device/DevSession.h"
#include "devicelib/device/DevTransportHID.h"

#include <mbedtls/platform_util.h>
#include <sys/random.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace {

// Nonces come from the system's secure source; no bytes, no channel.
bool SystemRandom(uint8_t* out, size_t length)
{
    size_t filled = 0;
    while (filled < length) {
        ssize_t n = getrandom(out + filled, length - filled, 0);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            mbedtls_platform_zeroize(out, length);
            return false;
        }
        filled += size_t(n);
    }
    return true;
}

} // namespace

// --- construction ---------------------------------------------------------------

DeviceChannel::DeviceChannel(deviceLogFunction log)
    : log(log), transport(std::make_shared<DevTransportHID>(log))
{
}

DeviceChannel::~DeviceChannel()
{
    Close();
    {
        // The poller leaves within one poll exchange after closing is set.
        std::unique_lock lock(callsMutex);
        callsChanged.wait(lock, [&] { return activeCalls.load() == 0; });
    }
    std::lock_guard keyLock(keyMutex);
    mbedtls_platform_zeroize(sessionKey.data(), sessionKey.size());
}

std::shared_ptr<DevTransport> DeviceChannel::Transport() const
{
    std::lock_guard lock(transportMutex);
    return transport;
}

std::shared_ptr<sharedHandleS> DeviceChannel::SharedHandle() const
{
    auto t = Transport();
    return t ? t->SharedHandle() : nullptr;
}

void DeviceChannel::SetSleepFunction(std::function<void(std::chrono::milliseconds)> sleep)
{
    std::lock_guard lock(sleepMutex);
    sleepFunction = std::move(sleep);
}

void DeviceChannel::Sleep(int ms)
{
    std::function<void(std::chrono::milliseconds)> sleep;
    {
        std::lock_guard lock(sleepMutex);
        sleep = sleepFunction;
    }
    if (sleep)
        sleep(std::chrono::milliseconds(ms));
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

bool DeviceChannel::IsOpen() const { return open.load(); }
uint32_t DeviceChannel::ChannelId() const { return channelId.load(); }
bool DeviceChannel::WaitForPending() const { return waitForPending.load(); }
bool DeviceChannel::PollerRunning() const { return pollerRunning.load(); }

void DeviceChannel::SetWaitForPending(bool wait) { waitForPending = wait; }
void DeviceChannel::Abort() { abortRequested = true; }

void DeviceChannel::LockCommands()
{
    commandMutex.lock();
}

void DeviceChannel::UnlockCommands()
{
    // A caller that sent a request and never read its reply must not leave
    // the channel's exchanges blocked behind it.
    exchange.Release();
    commandMutex.unlock();
}

// --- session cipher -----------------------------------------------------------

void DeviceChannel::SetSessionKey(bool secure, const std::array<uint8_t, 32>& key)
{
    std::lock_guard lock(keyMutex);
    secureMode = secure;
    sessionKey = key;
    keySet = true;
}

std::vector<uint8_t> DeviceChannel::Encrypt(std::span<const uint8_t> data) const
{
    std::vector<uint8_t> out(data.begin(), data.end());
    std::array<uint8_t, 32> key;
    {
        std::lock_guard lock(keyMutex);
        if (!secureMode || !keySet)
            return out;
        key = sessionKey;
    }
    SessionEncrypt(key.data(), out);
    mbedtls_platform_zeroize(key.data(), key.size());
    return out;
}

bool DeviceChannel::Decrypt(std::vector<uint8_t>& data) const
{
    std::array<uint8_t, 32> key;
    {
        std::lock_guard lock(keyMutex);
        if (!secureMode || !keySet)
            return true;
        key = sessionKey;
    }
    bool ok = SessionDecrypt(key.data(), data);
    mbedtls_platform_zeroize(key.data(), key.size());
    return ok;
}

// --- open -----------------------------------------------------------------------

bool DeviceChannel::Open(const std::string& path, uint32_t givenChannelId,
                         std::shared_ptr<sharedHandleS> sharedHandle)
{
    if (path.empty() || closed)
        return false;
    auto t = Transport();
    if (!t || !t->Open(path, std::move(sharedHandle)))
        return false;
    if (givenChannelId != 0) {
        channelId = givenChannelId;
        open = true;
        return true;
    }

    Sleep(kInitWaitMs);
    std::array<uint8_t, 8> nonce;
    if (!SystemRandom(nonce.data(), nonce.size())
        || t->Write(DevTransport::kBroadcastChannelId, DevTransport::kCommandInit, nonce.data(), nonce.size(), 0) < 0) {
        t->Close();
        return false;
    }
    std::array<uint8_t, kReplyBufferSize> reply;
    bool assigned = false;
    for (int skipped = 0; !assigned && skipped <= kMaxSkippedInitReplies;) {
        int n = t->Read(DevTransport::kBroadcastChannelId, reply.data(), reply.size(), kInitReplyMs);
        if (n < 0 || t->lastError != DevTransport::kErrNone)
            break;
        if (n >= 8 && std::memcmp(reply.data(), nonce.data(), nonce.size()) == 0) {
            // Our answer: nonce, then the 4 channel id bytes. Without them
            // there is no channel to take.
            if (n < 12)
                break;
            channelId = ReadLittleEndian32(reply.data() + 8);
            assigned = true;
        } else {
            ++skipped; // another host's INIT answer on the broadcast id
        }
    }
    if (!assigned) {
        // The transport stays closed, so a second attempt starts afresh.
        t->Close();
        return false;
    }
    open = true;
    return true;
}

// --- send -----------------------------------------------------------------------

bool DeviceChannel::Send(uint8_t cla, uint8_t ins, std::span<const uint8_t> data, bool withMarker, int messageCount)
{
    exchange.Acquire();
    bool sent = SendMessages(cla, ins, data, withMarker, messageCount);
    // On success the reply is part of the same exchange: Receive ends it.
    if (!sent)
        exchange.Release();
    return sent;
}

bool DeviceChannel::SendCommand(uint8_t cla, uint8_t ins, std::span<const uint8_t> data, bool withMarker,
                                int messageCount)
{
    abortRequested = false;
    ActiveCall call(*this);
    return Send(cla, ins, data, withMarker, messageCount);
}

bool DeviceChannel::SendMessages(uint8_t cla, uint8_t ins, std::span<const uint8_t> data, bool withMarker,
                                 int messageCount)
{
    if (!open || messageCount < -1)
        return false;
    auto t = Transport();
    if (!t)
        return false;
    const size_t messages = data.empty() ? 1 : (data.size() - 1) / kMaxChunk + 1;
    const size_t announced = messageCount == -1 ? messages - 1 : size_t(messageCount);
    // Fewer announced messages than the data needs would cut the request
    // short while the device believes it complete.
    if (announced < messages - 1)
        return false;

    std::array<uint8_t, kReplyBufferSize> message;
    size_t offset = 0;
    for (size_t index = 0; index < messages; ++index) {
        const bool last = index == messages - 1;
        const size_t chunkLength = std::min(kMaxChunk, data.size() - offset);
        std::span<const uint8_t> chunk = data.subspan(offset, chunkLength);
        // The session set-up travels in clear: it carries what makes the key.
        std::vector<uint8_t> body = ins == kInsSessionSetUp ? std::vector<uint8_t>(chunk.begin(), chunk.end())
                                                            : Encrypt(chunk);
        // P1 counts the messages still to follow; a byte holds at most 255.
        message[0] = cla;
        message[1] = ins;
        message[2] = uint8_t(std::min<size_t>(announced - index, 255));
        size_t length = 3;
        const bool marker = last && withMarker;
        if (!body.empty() || marker)
            message[length++] = 0x00; // P2
        if (!body.empty()) {
            message[length++] = uint8_t(body.size() >> 8);
            message[length++] = uint8_t(body.size());
        }
        if (marker) {
            message[length++] = kMarker[0];
            message[length++] = kMarker[1];
        }
        if (!body.empty())
            std::memcpy(message.data() + length, body.data(), body.size());
        length += body.size();
        mbedtls_platform_zeroize(body.data(), body.size());
        int written = t->Write(channelId, DevTransport::kCommandMessage, message.data(), length, 1);
        mbedtls_platform_zeroize(message.data(), length);
        if (written < 0)
            return false;
        offset += chunkLength;
        if (!last) {
            commandReplyS ack = ReceiveReply(false, kAckReplyMs, true);
            mbedtls_platform_zeroize(ack.data.data(), ack.data.size());
            if (ack.status != kStatusOk)
                return false;
        }
    }
    return true;
}

// --- receive --------------------------------------------------------------------

commandReplyS DeviceChannel::Receive(bool raw, int timeoutMs)
{
    return ReceiveReply(raw, timeoutMs, false);
}

commandReplyS DeviceChannel::ReceiveWithPoller(int timeoutMs)
{
    if (open)
        StartPoller();
    return ReceiveReply(false, timeoutMs, false);
}

commandReplyS DeviceChannel::ReceiveReply(bool raw, int timeoutMs, bool keepExchange)
{
    if (!open) {
        if (!keepExchange)
            exchange.Release();
        return {kStatusNotOpen, {}};
    }
    ActiveCall call(*this);
    exchange.Acquire();
    std::array<uint8_t, kReplyBufferSize> buffer;
    commandReplyS collected{0, {}};
    auto answer = [&](uint16_t status, bool keepData) {
        mbedtls_platform_zeroize(buffer.data(), buffer.size());
        if (!keepExchange)
            exchange.Release();
        if (!keepData) {
            mbedtls_platform_zeroize(collected.data.data(), collected.data.size());
            collected.data.clear();
        }
        collected.status = status;
        return std::move(collected);
    };

    auto t = Transport();
    if (!t)
        return answer(kStatusNotOpen, false);

    for (int moreData = 0;; ++moreData) {
        int n = -1;
        for (int attempt = 0;; ++attempt) {
            n = t->Read(channelId, buffer.data(), buffer.size(), timeoutMs);
            uint8_t error = t->lastError;
            if (n >= 0 && error == DevTransport::kErrNone)
                break;
            if (error == DevTransport::kErrChannelBusy && attempt < kBusyRetries) {
                Sleep(kBusyRetryMs);
                continue;
            }
            // A message that came damaged (out of sequence, cut short)
            // is a failed read too, whatever bytes arrived.
            return answer(DevTransport::StatusFromError(error == DevTransport::kErrNone ? DevTransport::kErrInvalidLength
                                                                                         : error),
                          false);
        }
        if (n < 2)
            return answer(kStatusTooShort, false);

        const uint16_t status = uint16_t(buffer[size_t(n) - 2] << 8 | buffer[size_t(n) - 1]);
        const size_t dataLength = size_t(n) - 2;
        // The operation id of a pending reply is taken as it arrived, before
        // decryption.
        std::array<uint8_t, 4> operationBytes{};
        const bool hasOperation = dataLength >= operationBytes.size();
        if (hasOperation)
            std::memcpy(operationBytes.data(), buffer.data(), operationBytes.size());
        std::vector<uint8_t> data(buffer.begin(), buffer.begin() + dataLength);
        if (!Decrypt(data)) {
            mbedtls_platform_zeroize(data.data(), data.size());
            return answer(kStatusBadCipherLength, false);
        }
        if (collected.data.size() + data.size() > kMaxReplyBytes) {
            mbedtls_platform_zeroize(data.data(), data.size());
            return answer(kStatusTooShort, false);
        }
        collected.data.insert(collected.data.end(), data.begin(), data.end());
        mbedtls_platform_zeroize(data.data(), data.size());

        if (status == kStatusMoreData) {
            if (abortRequested)
                return answer(kStatusMoreData, true);
            if (moreData + 1 > kMaxMoreDataReplies)
                return answer(kStatusTooShort, false);
            continue;
        }
        if (raw || status != kStatusPending)
            return answer(status, true);

        // Pending: the device took the request and will finish it later.
        if (!hasOperation)
            return answer(kStatusTooShort, false);
        const uint32_t operationId = ReadLittleEndian32(operationBytes.data());
        mbedtls_platform_zeroize(buffer.data(), buffer.size());
        // The wait is no exchange: the poller needs the lock to poll.
        exchange.Release();
        {
            std::lock_guard lock(pendingMutex);
            pendingOperations.push_back(operationId);
        }
        commandReplyS result;
        if (waitForPending && !closing) {
            result = WaitForResult(operationId, std::move(collected));
        } else {
            collected.status = kStatusPending;
            result = std::move(collected);
        }
        if (keepExchange)
            exchange.Acquire();
        return result;
    }
}

// --- close ----------------------------------------------------------------------

void DeviceChannel::Close()
{
    std::lock_guard closeLock(closeMutex);
    // A request of this thread whose reply was never read is abandoned: the
    // poller must not wait for it while the close waits for the poller.
    exchange.Release();
    if (open) {
        {
            std::lock_guard lock(callsMutex);
            closing = true;
        }
        callsChanged.notify_all();
        {
            std::lock_guard lock(resultsMutex);
        }
        resultsChanged.notify_all();
        {
            std::unique_lock lock(callsMutex);
            callsChanged.wait_for(lock, std::chrono::milliseconds(kCloseWaitMs),
                                  [&] { return activeCalls.load() == 0; });
        }
        {
            std::lock_guard pendingLock(pendingMutex);
            std::lock_guard resultsLock(resultsMutex);
            for (uint32_t operationId : pendingOperations)
                pendingResults[operationId] = {kStatusClosedWhilePending, {}};
            pendingOperations.clear();
        }
        resultsChanged.notify_all();

        abortRequested = false;
        {
            ActiveCall call(*this);
            // An exchange still running keeps its lock; wait for it (reads
            // end with their time-outs), and if it will not end, close the
            // transport under it: the transport drains the read first.
            if (exchange.AcquireFor(std::chrono::milliseconds(kCloseExchangeWaitMs))) {
                if (SendMessages(kCla, kInsClose, {}, false, -1)) {
                    commandReplyS ignored = ReceiveReply(true, kCloseReplyMs, true);
                    mbedtls_platform_zeroize(ignored.data.data(), ignored.data.size());
                }
                exchange.Release();
            }
        }
        if (auto t = Transport())
            t->Close();
    }
    // Readers still inside hold their own reference: the transport object
    // goes when the last of them leaves.
    {
        std::lock_guard lock(transportMutex);
        transport.reset();
    }
    open = false;
    closed = true;
}
