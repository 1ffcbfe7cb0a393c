#pragma once
// Inside of the simulated device: the state behind SimDevice and the entry
// points of the fake hidapi. Only the simulator's own sources include it.

#include "devicelib/device/simulator/SimCrypto.h"
#include "devicelib/device/simulator/SimDevice.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>

namespace sim {

struct SimDevice::State {
    // One report waiting for the host; an unplug mark makes the device go
    // away when a read reaches it.
    struct Entry {
        std::vector<uint8_t> report;
        bool unplug = false;
    };
    struct Handle {
        std::deque<Entry> queue;
    };
    struct Channel {
        bool closed = false;
        // reassembly of the host's message in progress
        bool assembling = false;
        std::vector<uint8_t> payload;
        size_t expected = 0;
        uint8_t nextSequence = 0;
        // a request spread over several messages
        bool collecting = false;
        SimRequest partial;
        std::optional<SimKey> key;
    };
    struct PendingOp {
        uint32_t channelId = 0;
        std::array<uint8_t, 4> wireId{};
        std::vector<uint8_t> pendingData; // the data field of the 0x91CA replies, as sent
        SimReply result;
        int pollsLeft = 0;
        bool held = false;
        uint8_t ins = 0;
    };
    // Where a reply comes from, for matching faults.
    struct ReplyContext {
        int ins = kAnyReply;
        bool init = false;
        bool acknowledgement = false;
    };

    explicit State(std::string p);

    std::string path;
    mutable std::mutex m;
    mutable std::condition_variable cv;
    mutable std::condition_variable readsCv; // waitingReads changed
    std::mutex processing; // one host message is handled at a time

    std::wstring manufacturer = L"Quennic";
    std::wstring product = L"Tessaro Simulated";
    std::wstring serial;
    uint16_t vendorId = 0x1209;
    uint16_t productId = 0x7E55;
    bool plugged = true;

    SimKey deviceKey{};
    std::string challenge;
    std::string answer;
    bool requireSession = true;

    std::map<uint32_t, Channel> channels;
    uint32_t channelsIssued = 0;
    std::map<uint8_t, SimHandler> handlers;
    std::map<uint8_t, std::deque<SimReply>> pushed;
    size_t replyChunk = 7424;
    std::vector<PendingOp> pending;
    uint32_t operationsIssued = 0;

    std::vector<SimRequest> requests;
    std::deque<SimFault> faults;
    std::vector<std::vector<uint8_t>> hostReports;
    std::vector<std::vector<uint8_t>> deviceReports;
    std::vector<std::string> violations;

    std::map<uint64_t, Handle> handles;
    uint64_t handlesIssued = 0;
    size_t waitingReads = 0;

    // Entry points of the fake hidapi.
    uint64_t OpenHandle();          // 0 when the device is gone
    void CloseHandle(uint64_t id);
    int Write(uint64_t id, const uint8_t* data, size_t length);
    int Read(uint64_t id, uint8_t* data, size_t length, int milliseconds);

    // Everything below runs with `processing` held; the ones named Locked
    // also need `m`.
    void UnplugLocked();
    void ViolationLocked(std::string text);
    void QueueLocked(std::vector<uint8_t> report);
    void QueueUnplugMarkLocked();
    std::optional<SimFault> TakeFaultLocked(const ReplyContext& context);
    void EmitReportsLocked(uint32_t channelId, std::vector<std::vector<uint8_t>> reports,
                           const std::optional<SimFault>& fault);
    void HandleReportLocked(const std::vector<uint8_t>& report, std::vector<std::pair<uint32_t, std::vector<uint8_t>>>& done);
    void AnswerInitLocked(uint32_t channelId, const uint8_t* nonce);

    void ProcessMessage(uint32_t channelId, const std::vector<uint8_t>& payload);
    void Reply(uint32_t channelId, uint16_t status, const std::vector<uint8_t>& data, bool raw, ReplyContext context);
    void Dispatch(uint32_t channelId, SimRequest request);
    SimReply SessionSetUp(uint32_t channelId, const SimRequest& request);
    void Poll(uint32_t channelId, const SimRequest& request);
};

// Misuse of hid handles, kept process-wide (FakeHidapi.cpp).
void AddHandleViolation(std::string text);

} // namespace sim
