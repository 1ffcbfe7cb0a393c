#pragma once
// The byte transport between the library and one hardware device: framed
// messages in 64-byte reports, in the report layout of the FIDO U2F HID
// protocol (CTAPHID). The transport knows nothing of the device's commands;
// the device channel builds the messages and reads the replies.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// The library's log function: (level, text). Device modules, their channels
// and transports receive it; the transports themselves write no lines.
using deviceLogFunction = std::function<void(uint32_t level, const char* text)>;

// The HID transport's handle record, shared by every transport that talks
// through one opened device (DevTransportHID.h).
struct sharedHandleS;

class DevTransport {
public:
    // Transport error codes: the values of the U2F HID ERROR report. The
    // transport reuses 3, 4, 5 and 127 for its own read failures.
    static constexpr uint8_t kErrNone = 0;
    static constexpr uint8_t kErrInvalidCommand = 1;
    static constexpr uint8_t kErrInvalidParameter = 2;
    static constexpr uint8_t kErrInvalidLength = 3;   // also: short read, read time-out
    static constexpr uint8_t kErrInvalidSequence = 4; // also: continuation out of order
    static constexpr uint8_t kErrMessageTimeout = 5;  // also: the HID read failed
    static constexpr uint8_t kErrChannelBusy = 6;
    static constexpr uint8_t kErrLockRequired = 10;
    static constexpr uint8_t kErrInvalidChannel = 11;
    static constexpr uint8_t kErrOther = 127;         // also: unknown command byte, ERROR without a code or with 0

    static constexpr uint32_t kBroadcastChannelId = 0xFFFFFFFF;
    static constexpr uint8_t kCommandMessage = 0x83; // MSG
    static constexpr uint8_t kCommandInit = 0x86;    // INIT
    static constexpr uint8_t kCommandError = 0xBF;   // ERROR, from the device only
    static constexpr size_t kReportSize = 64;
    static constexpr size_t kInitPayload = 57;        // payload bytes in an initialisation report
    static constexpr size_t kContPayload = 59;        // payload bytes in a continuation report
    static constexpr size_t kMaxContinuations = 128;  // sequence numbers 0..127
    static constexpr size_t kMaxPayload = kInitPayload + kMaxContinuations * kContPayload; // 7609

    explicit DevTransport(deviceLogFunction log);
    virtual ~DevTransport();
    DevTransport(const DevTransport&) = delete;
    DevTransport& operator=(const DevTransport&) = delete;

    // Opens the device at path, or adopts the handle of sharedHandle when one
    // is given. An empty path fails.
    virtual bool Open(const std::string& path, std::shared_ptr<sharedHandleS> sharedHandle) = 0;
    virtual void Close() = 0;
    // Sends one message: leadingZeros (0 or 1) zero bytes, then length bytes
    // of data. Answers the data bytes written (leading zeros not counted), or
    // -1 when the initialisation report could not be written.
    virtual int Write(uint32_t channelId, uint8_t command, const uint8_t* data, size_t length,
                      int leadingZeros) = 0;
    // Receives one message addressed to channelId into buffer: the payload
    // bytes stored, or -1 with lastError set. A message that arrived damaged
    // (out of sequence, cut short) answers the bytes collected with lastError
    // set, so callers look at lastError as well as the count.
    virtual int Read(uint32_t channelId, uint8_t* buffer, size_t capacity, int timeoutMs) = 0;
    // The record through which a second transport can use the same opened
    // device; none in the base.
    virtual std::shared_ptr<sharedHandleS> SharedHandle();

    // The status word the device channel returns for a transport error code.
    static uint16_t StatusFromError(uint8_t code);

    // Error code of the last read; every read clears it before it looks at
    // what came in.
    std::atomic<uint8_t> lastError{0};

protected:
    deviceLogFunction log;
};
