// The report side of the simulated device: the fake hidapi's entry points,
// reassembly of the host's reports, the device's reports with their
// injected faults, and the INIT exchange.

#include "devicelib/device/simulator/SimDeviceState.h"

#include "devicelib/device/simulator/SimFraming.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace sim {

namespace {

// U2F HID error codes the device sends.
constexpr uint8_t kErrInvalidCommand = 1;
constexpr uint8_t kErrInvalidLength = 3;
constexpr uint8_t kErrInvalidSequence = 4;
constexpr uint8_t kErrBusy = 6;
constexpr uint8_t kErrInvalidChannel = 11;

std::string Hex(uint32_t v)
{
    char b[16];
    std::snprintf(b, sizeof b, "%08X", v);
    return b;
}

} // namespace

// ---- fake hidapi entry points ----

uint64_t SimDevice::State::OpenHandle()
{
    std::lock_guard l(m);
    if (!plugged)
        return 0;
    uint64_t id = ++handlesIssued;
    handles[id] = Handle{};
    return id;
}

void SimDevice::State::CloseHandle(uint64_t id)
{
    std::lock_guard l(m);
    handles.erase(id);
    cv.notify_all();
}

int SimDevice::State::Write(uint64_t id, const uint8_t* data, size_t length)
{
    std::lock_guard p(processing);
    std::vector<std::pair<uint32_t, std::vector<uint8_t>>> done;
    {
        std::lock_guard l(m);
        auto h = handles.find(id);
        if (!plugged || h == handles.end() || data == nullptr || length == 0)
            return -1;
        // hidapi takes the report id first; the device has no numbered reports.
        if (data[0] != 0)
            ViolationLocked("report written with report id " + std::to_string(data[0]));
        std::vector<uint8_t> report(data + 1, data + length);
        if (report.size() != kReportSize)
            ViolationLocked("report of " + std::to_string(report.size()) + " bytes written");
        report.resize(kReportSize, 0);
        hostReports.push_back(report);
        HandleReportLocked(report, done);
    }
    for (auto& [channelId, payload] : done)
        ProcessMessage(channelId, payload);
    return int(length);
}

int SimDevice::State::Read(uint64_t id, uint8_t* data, size_t length, int milliseconds)
{
    if (data == nullptr)
        return -1;
    std::unique_lock l(m);
    auto wait = std::chrono::milliseconds(milliseconds);
    auto limit = SimDevices::ReadWaitLimit();
    if (milliseconds > 0 && limit.count() > 0 && limit < wait)
        wait = limit;
    auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        auto h = handles.find(id);
        if (!plugged || h == handles.end())
            return -1;
        auto& q = h->second.queue;
        if (!q.empty()) {
            Entry e = std::move(q.front());
            q.pop_front();
            if (e.unplug) {
                UnplugLocked();
                return -1;
            }
            size_t n = std::min(length, e.report.size());
            std::memcpy(data, e.report.data(), n);
            return int(n);
        }
        if (milliseconds == 0)
            return 0;
        ++waitingReads;
        readsCv.notify_all();
        bool timedOut = false;
        if (milliseconds < 0)
            cv.wait(l);
        else
            timedOut = cv.wait_until(l, deadline) == std::cv_status::timeout;
        --waitingReads;
        if (timedOut) {
            h = handles.find(id);
            if (plugged && h != handles.end() && h->second.queue.empty())
                return 0;
        }
    }
}

// ---- reports ----

void SimDevice::State::UnplugLocked()
{
    plugged = false;
    cv.notify_all();
}

void SimDevice::State::ViolationLocked(std::string text)
{
    violations.push_back(std::move(text));
}

void SimDevice::State::QueueLocked(std::vector<uint8_t> report)
{
    deviceReports.push_back(report);
    for (auto& [id, h] : handles)
        h.queue.push_back(Entry{report, false});
    cv.notify_all();
}

void SimDevice::State::QueueUnplugMarkLocked()
{
    for (auto& [id, h] : handles)
        h.queue.push_back(Entry{{}, true});
    cv.notify_all();
}

std::optional<SimFault> SimDevice::State::TakeFaultLocked(const ReplyContext& context)
{
    for (auto it = faults.begin(); it != faults.end(); ++it) {
        const SimFault& f = *it;
        bool initKind = f.kind == SimFaultKind::InitShortReply || f.kind == SimFaultKind::InitWrongNonceFirst;
        bool match;
        if (context.init)
            match = !f.acknowledgement && (initKind || f.ins == kAnyReply || f.ins == kInitReply);
        else
            match = !initKind && f.ins != kInitReply && f.acknowledgement == context.acknowledgement &&
                    (f.ins == kAnyReply || f.ins == context.ins);
        if (match) {
            SimFault taken = f;
            faults.erase(it);
            return taken;
        }
    }
    return std::nullopt;
}

void SimDevice::State::EmitReportsLocked(uint32_t channelId, std::vector<std::vector<uint8_t>> reports,
                                         const std::optional<SimFault>& fault)
{
    auto queueAll = [&] {
        for (auto& r : reports)
            QueueLocked(r);
    };
    if (!fault || reports.empty()) {
        queueAll();
        return;
    }
    const SimFault& f = *fault;
    // Another channel: every byte of the id differs.
    uint32_t other = channelId ^ 0x80808080u;
    size_t count = size_t(std::max(f.count, 0));
    switch (f.kind) {
    case SimFaultKind::StrayReportFirst: {
        auto stray = reports[0];
        WriteChannelId(stray.data(), other);
        for (size_t i = 0; i < count; ++i)
            QueueLocked(stray);
        queueAll();
        break;
    }
    case SimFaultKind::OtherChannel:
        for (auto& r : reports)
            WriteChannelId(r.data(), other);
        queueAll();
        break;
    case SimFaultKind::BadSequence:
        if (count + 1 < reports.size())
            reports[count + 1][4] = uint8_t(count + 1);
        queueAll();
        break;
    case SimFaultKind::ErrorReport:
        QueueLocked(ErrorReport(channelId, f.code));
        break;
    case SimFaultKind::ShortErrorReport: {
        auto e = ErrorReport(channelId, 0);
        e.resize(7);
        QueueLocked(e);
        break;
    }
    case SimFaultKind::Busy:
        for (size_t i = 0; i < count; ++i)
            QueueLocked(ErrorReport(channelId, kErrBusy));
        queueAll();
        break;
    case SimFaultKind::NoReply:
        break;
    case SimFaultKind::UnplugBeforeReply:
        UnplugLocked();
        break;
    case SimFaultKind::UnplugMidReply:
        for (size_t i = 0; i < count && i < reports.size(); ++i)
            QueueLocked(reports[i]);
        QueueUnplugMarkLocked();
        break;
    case SimFaultKind::TruncateReply:
        for (size_t i = 0; i < count && i < reports.size(); ++i)
            QueueLocked(reports[i]);
        break;
    case SimFaultKind::ShortReport:
        if (count < reports.size())
            reports[count].resize(std::min(f.length, reports[count].size()));
        queueAll();
        break;
    case SimFaultKind::CommandByte:
        reports[0][4] = f.code;
        queueAll();
        break;
    case SimFaultKind::ReplaceStatus:
        queueAll();
        break;
    case SimFaultKind::InitShortReply: {
        auto& r = reports[0];
        size_t keep = std::min(f.length, kInitData);
        r[5] = uint8_t(keep >> 8);
        r[6] = uint8_t(keep);
        std::fill(r.begin() + 7 + keep, r.end(), 0);
        queueAll();
        break;
    }
    case SimFaultKind::InitWrongNonceFirst: {
        auto wrong = reports[0];
        wrong[7] ^= 0xFF;
        QueueLocked(wrong);
        queueAll();
        break;
    }
    }
}

void SimDevice::State::AnswerInitLocked(uint32_t channelId, const uint8_t* nonce)
{
    // Channel ids start with 0x5A so that a host that turns the bytes round
    // addresses a channel that does not exist.
    ++channelsIssued;
    uint8_t idBytes[4] = {0x5A, uint8_t(channelsIssued >> 16), uint8_t(channelsIssued >> 8), uint8_t(channelsIssued)};
    uint32_t newId = ReadChannelId(idBytes);
    channels[newId] = Channel{};
    // CTAPHID's INIT answer: nonce, channel id, protocol version 2, device
    // version 1.0.0, no capability flags.
    std::vector<uint8_t> payload(nonce, nonce + 8);
    payload.insert(payload.end(), idBytes, idBytes + 4);
    payload.insert(payload.end(), {2, 1, 0, 0, 0});
    auto fault = TakeFaultLocked(ReplyContext{kAnyReply, true, false});
    EmitReportsLocked(channelId, FrameMessage(channelId, kCmdInit, payload), fault);
}

void SimDevice::State::HandleReportLocked(const std::vector<uint8_t>& r,
                                          std::vector<std::pair<uint32_t, std::vector<uint8_t>>>& done)
{
    uint32_t cid = ReadChannelId(r.data());
    uint8_t b = r[4];
    Channel* ch = nullptr;
    auto it = channels.find(cid);
    if (it != channels.end() && !it->second.closed)
        ch = &it->second;
    if (b & 0x80) {
        size_t len = size_t(r[5]) << 8 | r[6];
        if (b == kCmdInit) {
            if (len != 8) {
                ViolationLocked("INIT with " + std::to_string(len) + " payload bytes");
                QueueLocked(ErrorReport(cid, kErrInvalidLength));
                return;
            }
            AnswerInitLocked(cid, r.data() + 7);
            return;
        }
        if (b != kCmdMsg) {
            ViolationLocked("report with command byte " + std::to_string(b));
            QueueLocked(ErrorReport(cid, kErrInvalidCommand));
            return;
        }
        if (cid == kBroadcastChannel || ch == nullptr) {
            ViolationLocked("message on channel " + Hex(cid) + ", which is not open");
            QueueLocked(ErrorReport(cid, kErrInvalidChannel));
            return;
        }
        if (len > kMaxPayload) {
            ViolationLocked("message of " + std::to_string(len) + " payload bytes");
            ch->assembling = false;
            QueueLocked(ErrorReport(cid, kErrInvalidLength));
            return;
        }
        if (ch->assembling)
            ViolationLocked("a message on channel " + Hex(cid) + " began before the previous one was complete");
        ch->assembling = true;
        ch->expected = len;
        ch->nextSequence = 0;
        ch->payload.assign(r.begin() + 7, r.begin() + 7 + std::min(len, kInitData));
    } else {
        if (ch == nullptr || !ch->assembling) {
            ViolationLocked("continuation report on channel " + Hex(cid) + " without a message");
            return;
        }
        if (b != ch->nextSequence) {
            ViolationLocked("continuation " + std::to_string(b) + " where " + std::to_string(ch->nextSequence) +
                            " was due");
            ch->assembling = false;
            QueueLocked(ErrorReport(cid, kErrInvalidSequence));
            return;
        }
        size_t take = std::min(kContData, ch->expected - ch->payload.size());
        ch->payload.insert(ch->payload.end(), r.begin() + 5, r.begin() + 5 + take);
        ++ch->nextSequence;
    }
    if (ch->payload.size() == ch->expected) {
        ch->assembling = false;
        done.emplace_back(cid, std::move(ch->payload));
        ch->payload.clear();
    }
}

} // namespace sim
