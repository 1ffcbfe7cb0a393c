// The HID transport's reassembly of a reply from the device's reports, over
// report bytes from the input instead of hidapi.
//
// Byte 0 picks the form, bytes 1-2 (little-endian) the capacity of the
// reader's buffer (bit 0 of byte 0 set: no buffer at all).
//
//   Form "reports" (bit 1 clear): the rest is the reports as the device sends
//   them, each one header byte and its bytes: 255 a failed read, 254 a read
//   that times out, any other value the length of the report that follows
//   (cut short where the input ends). Once the input is used up every read
//   times out. Whatever comes, the reader stays within its buffer, within
//   what the reports carry, within a bounded number of reads, and a failure
//   says why.
//
//   Form "message" (bit 1 set): the rest is a message's payload, which the
//   fuzzer frames itself in the report layout, 64-byte reports of the
//   channel; bit 2 puts another channel's report in front of each of ours.
//   The reader must give back the payload, cut to its buffer, unharmed.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "devicelib/device/DevTransportHID.h"

namespace {

void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

constexpr uint32_t kChannel = 0x78563412; // wire bytes 12 34 56 78
constexpr uint32_t kOther = 0x01020304;
constexpr uint8_t kCanary = 0xA5;
constexpr uint8_t kFailedRead = 255;
constexpr uint8_t kTimedOut = 254;

void PutId(std::vector<uint8_t>& report, uint32_t id)
{
    for (int i = 0; i < 4; ++i)
        report[size_t(i)] = uint8_t(id >> (8 * i));
}

// The reports of `payload` as a device frames it: an initialisation report
// (channel id, command, big-endian length, 57 data bytes), then continuation
// reports (channel id, sequence number from 0, 59 data bytes), zero-padded
// to 64 bytes.
std::vector<std::vector<uint8_t>> Frame(uint32_t id, const uint8_t* payload, size_t length)
{
    std::vector<std::vector<uint8_t>> reports;
    std::vector<uint8_t> report(64, 0);
    PutId(report, id);
    report[4] = DevTransport::kCommandMessage;
    report[5] = uint8_t(length >> 8);
    report[6] = uint8_t(length);
    size_t at = std::min<size_t>(length, 57);
    std::copy(payload, payload + at, report.begin() + 7);
    reports.push_back(report);
    for (uint8_t sequence = 0; at < length; ++sequence) {
        std::fill(report.begin(), report.end(), 0);
        PutId(report, id);
        report[4] = sequence;
        const size_t part = std::min<size_t>(length - at, 59);
        std::copy(payload + at, payload + at + part, report.begin() + 5);
        reports.push_back(report);
        at += part;
    }
    return reports;
}

struct Reassembled {
    int result = 0;
    uint8_t error = 0;
    size_t reads = 0;
    std::vector<uint8_t> buffer;
};

Reassembled Run(const std::vector<std::vector<uint8_t>>& reports, const std::vector<int>& outcomes, bool noBuffer,
                size_t capacity)
{
    Reassembled out;
    out.buffer.assign(noBuffer ? 0 : capacity, kCanary);
    size_t next = 0;
    auto source = [&](uint8_t* report, size_t size) -> int {
        ++out.reads;
        if (next >= outcomes.size())
            return 0;
        const size_t at = next++;
        if (outcomes[at] <= 0)
            return outcomes[at];
        const std::vector<uint8_t>& bytes = reports[at];
        // hidapi stores at most the buffer's size.
        const size_t n = std::min(bytes.size(), size);
        std::memcpy(report, bytes.data(), n);
        return int(n);
    };
    out.result = DevTransportHID::ReassembleMessage(kChannel, noBuffer ? nullptr : out.buffer.data(), capacity, source,
                                                    out.error);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    const uint8_t form = data[0];
    const bool noBuffer = form & 1;
    const size_t capacity = size_t(data[1]) | size_t(data[2]) << 8;
    const uint8_t* rest = data + 3;
    const size_t restSize = size - 3;

    std::vector<std::vector<uint8_t>> reports;
    std::vector<int> outcomes; // per read: -1 failed, 0 timed out, 1 the report
    if (form & 2) {
        const size_t length = std::min(restSize, DevTransport::kMaxPayload);
        for (const auto& report : Frame(kChannel, rest, length)) {
            if (form & 4) {
                std::vector<uint8_t> other(64, 0x11);
                PutId(other, kOther);
                reports.push_back(other);
                outcomes.push_back(1);
            }
            reports.push_back(report);
            outcomes.push_back(1);
        }
        const Reassembled r = Run(reports, outcomes, noBuffer, capacity);
        const size_t wanted = std::min(length, noBuffer ? 0 : capacity);
        Check(r.error == DevTransport::kErrNone);
        Check(r.result == int(wanted));
        Check(std::equal(rest, rest + wanted, r.buffer.begin()));
        Check(std::all_of(r.buffer.begin() + wanted, r.buffer.end(), [](uint8_t b) { return b == kCanary; }));
        return 0;
    }

    for (size_t at = 0; at < restSize;) {
        const uint8_t header = rest[at++];
        if (header == kFailedRead || header == kTimedOut) {
            reports.emplace_back();
            outcomes.push_back(header == kFailedRead ? -1 : 0);
            continue;
        }
        const size_t n = std::min<size_t>(header, restSize - at);
        reports.emplace_back(rest + at, rest + at + n);
        outcomes.push_back(n == 0 ? 0 : 1);
        at += n;
    }
    const Reassembled r = Run(reports, outcomes, noBuffer, capacity);
    const size_t room = noBuffer ? 0 : capacity;

    // A failure says why; a success says nothing.
    if (r.result < 0) {
        Check(r.result == -1);
        Check(r.error != DevTransport::kErrNone);
    }
    if (r.result >= 0) {
        const size_t stored = size_t(r.result);
        Check(stored <= room && stored <= DevTransport::kMaxPayload);
        // Each report adds at most its frame's data: 57 bytes the first, 59
        // each continuation.
        Check(r.reads > 0 && stored <= DevTransport::kInitPayload + (r.reads - 1) * DevTransport::kContPayload);
        // Nothing is written past what is answered.
        Check(std::all_of(r.buffer.begin() + ptrdiff_t(stored), r.buffer.end(),
                          [](uint8_t b) { return b == kCanary; }));
    }
    // A reader never waits on more reads than one message, a flood of other
    // channels' reports and a drain can take.
    Check(r.reads <= 1 + size_t(DevTransportHID::kMaxDroppedReports) + 1 + DevTransport::kMaxContinuations
                         + size_t(DevTransportHID::kMaxDrainReads));
    return 0;
}
