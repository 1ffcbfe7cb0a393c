#pragma once
// The transport over hidapi: open by path, 65-byte writes (report id 0 in
// front of each 64-byte report), reads with a time-out, close.

#include "devicelib/device/DevTransport.h"

#include <hidapi.h>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

// One opened HID device, shared by the transports of all channels on it. The
// transport that opened it (channel 0's) closes it; the others adopt it.
// Every hidapi call on the handle is counted as a use, and closing waits
// until no use is left before hid_close, so a read running on another thread
// never sees its handle freed under it; uses that start after the close
// began fail like calls on a vanished device.
struct sharedHandleS {
    hid_device* handle = nullptr;
    bool open = false;

    // The drain: uses in progress and whether a close has begun. The fields
    // above are read and written under this mutex.
    std::mutex useMutex;
    std::condition_variable useEnded;
    int usesInProgress = 0;
    bool closing = false;
};

// hidapi keeps one process-wide error text that hid_init, hid_enumerate and
// hid_open_path replace (free, then allocate); calls from two threads at once
// (the arrival notifier scanning while a module opens its device) would
// free it twice. Every such call runs under this lock.
std::mutex& HidApiGlobalLock();

class DevTransportHID : public DevTransport {
public:
    explicit DevTransportHID(deviceLogFunction log);
    // Leaves the device open: only Close closes it.
    ~DevTransportHID() override;

    bool Open(const std::string& path, std::shared_ptr<sharedHandleS> sharedHandle) override;
    void Close() override;
    int Write(uint32_t channelId, uint8_t command, const uint8_t* data, size_t length,
              int leadingZeros) override;
    int Read(uint32_t channelId, uint8_t* buffer, size_t capacity, int timeoutMs) override;
    std::shared_ptr<sharedHandleS> SharedHandle() override;

    // True when this transport opened its handle itself, false when it
    // adopted another transport's.
    bool OwnsHandle() const;

    // Where the reassembly takes its reports: reads one report into
    // `report` (`capacity` bytes) and answers its length, 0 when none came
    // in time, -1 when the read failed.
    using ReportSource = std::function<int(uint8_t* report, size_t capacity)>;
    // The message addressed to channelId, reassembled from the reports of
    // `readReport` into buffer, as Read answers it: the payload bytes
    // stored, or -1; `error` receives what Read leaves in lastError. Read
    // is this over the device's reports; it touches nothing else, so the
    // reassembly can be driven by any source of report bytes.
    static int ReassembleMessage(uint32_t channelId, uint8_t* buffer, size_t capacity,
                                 const ReportSource& readReport, uint8_t& error);

    // Reports of other channels that one read drops before it gives up: a
    // device that keeps talking to someone else must not hold a reader for
    // ever.
    static constexpr int kMaxDroppedReports = 256;
    // Reads that draining a message out of sequence may take.
    static constexpr int kMaxDrainReads = kMaxContinuations + 1;
    // hidapi read buffer; a report is 64 bytes.
    static constexpr size_t kReadBufferSize = 8192;

private:
    std::shared_ptr<sharedHandleS> Record() const;
    // One hidapi write or read, counted as a use of the handle; -1 when the
    // handle is closed or closing.
    int WriteReport(const std::shared_ptr<sharedHandleS>& record, const uint8_t* report, size_t length);
    int ReadReport(const std::shared_ptr<sharedHandleS>& record, uint8_t* buffer, size_t capacity, int timeoutMs);

    mutable std::mutex recordMutex; // guards the record pointer and ownsHandle
    std::shared_ptr<sharedHandleS> record;
    bool ownsHandle = true;
};
