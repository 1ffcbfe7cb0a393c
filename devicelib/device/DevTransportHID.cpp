#include "devicelib/device/DevTransportHID.h"

#include <mbedtls/platform_util.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

std::mutex& HidApiGlobalLock()
{
    static std::mutex lock;
    return lock;
}

namespace {

// The channel id is an opaque 4-byte value: read little-endian from the
// device's bytes and written back little-endian, so the bytes on the wire are
// those the device assigned.
uint32_t ReadChannelId(const uint8_t* bytes)
{
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}

void WriteChannelId(uint8_t* bytes, uint32_t channelId)
{
    bytes[0] = uint8_t(channelId);
    bytes[1] = uint8_t(channelId >> 8);
    bytes[2] = uint8_t(channelId >> 16);
    bytes[3] = uint8_t(channelId >> 24);
}

// Closes the record's handle once every use in progress has ended.
void CloseRecord(sharedHandleS& record)
{
    hid_device* handle = nullptr;
    {
        std::unique_lock lock(record.useMutex);
        record.closing = true;
        record.open = false;
        record.useEnded.wait(lock, [&] { return record.usesInProgress == 0; });
        handle = std::exchange(record.handle, nullptr);
    }
    if (handle)
        hid_close(handle);
}

} // namespace

DevTransportHID::DevTransportHID(deviceLogFunction log)
    : DevTransport(std::move(log)), record(std::make_shared<sharedHandleS>())
{
}

DevTransportHID::~DevTransportHID() = default;

std::shared_ptr<sharedHandleS> DevTransportHID::Record() const
{
    std::lock_guard lock(recordMutex);
    return record;
}

bool DevTransportHID::OwnsHandle() const
{
    std::lock_guard lock(recordMutex);
    return ownsHandle;
}

std::shared_ptr<sharedHandleS> DevTransportHID::SharedHandle()
{
    return Record();
}

bool DevTransportHID::Open(const std::string& path, std::shared_ptr<sharedHandleS> sharedHandle)
{
    if (path.empty())
        return false;
    // A second open must not leak the handle of the first.
    Close();
    if (sharedHandle) {
        bool adoptedOpen;
        {
            std::lock_guard use(sharedHandle->useMutex);
            adoptedOpen = sharedHandle->open && !sharedHandle->closing;
        }
        std::lock_guard lock(recordMutex);
        record = std::move(sharedHandle);
        ownsHandle = false;
        return adoptedOpen;
    }
    hid_device* handle = nullptr;
    {
        std::lock_guard global(HidApiGlobalLock());
        handle = hid_open_path(path.c_str());
    }
    if (!handle)
        return false;
    auto opened = std::make_shared<sharedHandleS>();
    opened->handle = handle;
    opened->open = true;
    std::lock_guard lock(recordMutex);
    record = std::move(opened);
    ownsHandle = true;
    return true;
}

void DevTransportHID::Close()
{
    std::shared_ptr<sharedHandleS> closing;
    bool owner;
    {
        std::lock_guard lock(recordMutex);
        closing = std::exchange(record, std::make_shared<sharedHandleS>());
        owner = std::exchange(ownsHandle, true);
    }
    // An adopted handle belongs to the transport that opened it; this
    // transport only lets go of it.
    if (owner && closing)
        CloseRecord(*closing);
}

int DevTransportHID::WriteReport(const std::shared_ptr<sharedHandleS>& handleRecord, const uint8_t* report,
                                 size_t length)
{
    hid_device* handle;
    {
        std::lock_guard lock(handleRecord->useMutex);
        if (handleRecord->closing || !handleRecord->open || !handleRecord->handle)
            return -1;
        handle = handleRecord->handle;
        ++handleRecord->usesInProgress;
    }
    int result = hid_write(handle, report, length);
    {
        std::lock_guard lock(handleRecord->useMutex);
        if (--handleRecord->usesInProgress == 0)
            handleRecord->useEnded.notify_all();
    }
    return result;
}

int DevTransportHID::ReadReport(const std::shared_ptr<sharedHandleS>& handleRecord, uint8_t* buffer,
                                size_t capacity, int timeoutMs)
{
    hid_device* handle;
    {
        std::lock_guard lock(handleRecord->useMutex);
        if (handleRecord->closing || !handleRecord->open || !handleRecord->handle)
            return -1;
        handle = handleRecord->handle;
        ++handleRecord->usesInProgress;
    }
    int result = hid_read_timeout(handle, buffer, capacity, timeoutMs);
    {
        std::lock_guard lock(handleRecord->useMutex);
        if (--handleRecord->usesInProgress == 0)
            handleRecord->useEnded.notify_all();
    }
    return result;
}

int DevTransportHID::Write(uint32_t channelId, uint8_t command, const uint8_t* data, size_t length,
                           int leadingZeros)
{
    if (leadingZeros < 0 || leadingZeros > 1 || (length > 0 && !data))
        return -1;
    // The length field is 16 bits and sequence numbers end at 127: a longer
    // payload cannot be framed, and wrapping either would send another
    // message than the one asked for.
    const size_t payload = length + size_t(leadingZeros);
    if (payload > kMaxPayload)
        return -1;
    std::shared_ptr<sharedHandleS> handleRecord = Record();

    // hidapi takes the report id in front: 0, which it strips.
    std::array<uint8_t, 1 + kReportSize> report{};
    uint8_t* frame = report.data() + 1;
    WriteChannelId(frame, channelId);
    frame[4] = command;
    frame[5] = uint8_t(payload >> 8);
    frame[6] = uint8_t(payload);
    size_t first = std::min(length, kInitPayload - size_t(leadingZeros));
    if (first > 0)
        std::memcpy(frame + 7 + leadingZeros, data, first);
    int written = WriteReport(handleRecord, report.data(), report.size());
    if (written < 0) {
        mbedtls_platform_zeroize(report.data(), report.size());
        return -1;
    }
    size_t sent = first;
    uint8_t sequence = 0;
    while (sent < length) {
        report.fill(0);
        WriteChannelId(frame, channelId);
        frame[4] = sequence++;
        size_t part = std::min(length - sent, kContPayload);
        std::memcpy(frame + 5, data + sent, part);
        if (WriteReport(handleRecord, report.data(), report.size()) < 0)
            break; // visible to the caller only as a short count
        sent += part;
    }
    mbedtls_platform_zeroize(report.data(), report.size());
    return int(sent);
}

int DevTransportHID::Read(uint32_t channelId, uint8_t* buffer, size_t capacity, int timeoutMs)
{
    std::shared_ptr<sharedHandleS> handleRecord = Record();
    lastError = kErrNone;
    uint8_t error = kErrNone;
    const int result = ReassembleMessage(
        channelId, buffer, capacity,
        [&](uint8_t* report, size_t size) { return ReadReport(handleRecord, report, size, timeoutMs); }, error);
    lastError = error;
    return result;
}

int DevTransportHID::ReassembleMessage(uint32_t channelId, uint8_t* buffer, size_t capacity,
                                       const ReportSource& readReport, uint8_t& error)
{
    std::array<uint8_t, kReadBufferSize> report;
    int dropped = 0;
    // Reads the next report addressed to this channel: its length, -1 when
    // the hidapi read failed, 0..4 (or 0..6 for the first) when it was short,
    // -2 when too many reports of other channels came instead.
    auto nextReport = [&](int minimum) -> int {
        for (;;) {
            int n = readReport(report.data(), report.size());
            if (n < minimum)
                return n;
            if (ReadChannelId(report.data()) == channelId)
                return n;
            if (++dropped > kMaxDroppedReports)
                return -2;
        }
    };
    auto finish = [&](int result) {
        mbedtls_platform_zeroize(report.data(), report.size());
        return result;
    };
    // Drops whatever of a message refused half-way is still queued, so that
    // the next read starts at the next message.
    auto drain = [&] {
        for (int i = 0; i < kMaxDrainReads; ++i)
            if (readReport(report.data(), report.size()) <= 0)
                break;
    };

    error = kErrNone;
    int n = nextReport(7);
    if (n == -1) {
        error = kErrMessageTimeout;
        return finish(-1);
    }
    if (n < 7) { // a time-out reads 0 bytes; -2: only other channels' reports came
        error = kErrInvalidLength;
        return finish(-1);
    }
    const uint8_t command = report[4];
    if (command == kCommandError) {
        // A failed read must say it failed: an ERROR report without a
        // code, or with code 0 (which names no error), is some other error.
        error = n == 7 || report[7] == kErrNone ? kErrOther : report[7];
        return finish(-1);
    }
    if (command != kCommandMessage && command != kCommandInit) {
        error = kErrOther;
        return finish(-1);
    }

    const size_t announced = size_t(report[5]) << 8 | report[6];
    if (announced > kMaxPayload) {
        // Sequence numbers end at 127, so no device frames a longer
        // message; reading on would take reports numbered past 127, whose
        // high bit marks a report that starts a message, for its rest.
        drain();
        error = kErrInvalidLength;
        return finish(-1);
    }
    const size_t expected = std::min(announced, buffer ? capacity : 0);
    // A report longer than the 64 bytes of the layout carries no more data
    // than its frame: what lies past it is no part of the message.
    size_t copied = std::min({size_t(n) - 7, kInitPayload, expected});
    if (copied > 0)
        std::memcpy(buffer, report.data() + 7, copied);
    uint8_t sequence = 0;
    while (copied < expected) {
        n = nextReport(5);
        if (n < 5) {
            // The message ended early: the bytes are incomplete, and a
            // reader must not take their last two for a status word. A
            // failed read is a vanished device; a time-out, a short report
            // or a flood of other channels' reports is a short message.
            error = n == -1 ? kErrMessageTimeout : kErrInvalidLength;
            return finish(int(copied));
        }
        if (report[4] != sequence) {
            drain(); // out of sequence
            error = kErrInvalidSequence;
            return finish(int(copied));
        }
        size_t part = std::min({size_t(n) - 5, kContPayload, expected - copied});
        std::memcpy(buffer + copied, report.data() + 5, part);
        copied += part;
        ++sequence;
    }
    return finish(int(copied));
}
