// The message side of the simulated device: device messages with their
// acknowledgements and 0x6100 parts, the session set-up, pending operations
// and polls, and the dispatch of commands to scripted handlers.

#include "devicelib/device/simulator/SimDeviceState.h"

#include "devicelib/device/simulator/SimConfig.h"
#include "devicelib/device/simulator/SimFraming.h"
#include "devicelib/device/simulator/SimTestKeys.h"

#include <algorithm>
#include <cstring>

namespace sim {

namespace {

constexpr uint8_t kCla = 0x69;
constexpr uint8_t kInsPoll = 0x40;
constexpr uint8_t kInsSession = 0x60;
constexpr uint8_t kInsClose = 0x61;
constexpr size_t kRequestChunk = 7424;

constexpr uint16_t kSwOk = 0x9000;
constexpr uint16_t kSwMore = 0x6100;
constexpr uint16_t kSwPending = 0x91CA;
constexpr uint16_t kSwWrongLength = 0x6700;
constexpr uint16_t kSwSecurity = 0x6982;
constexpr uint16_t kSwWrongData = 0x6A80;
constexpr uint16_t kSwNotFound = 0x6A88;
constexpr uint16_t kSwClass = 0x6E00;
constexpr uint16_t kSwIns = 0x6D00;

// Commands whose every message is a request of its own: the multi-part
// uploads announce the chunks still to come in P1 but want a verdict on each.
bool IsUpload(uint8_t ins) { return ins == 0x20 || ins == 0x22 || ins == 0x41; }

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

} // namespace

SimDevice::State::State(std::string p) : path(std::move(p))
{
    std::copy(std::begin(kTestDevicePrivateKey), std::end(kTestDevicePrivateKey), deviceKey.begin());
    challenge = ConfiguredChallengeText();
    answer = ConfiguredAnswerText();
    handlers[0x00] = [](const SimRequest&) {
        return SimReply::Ok(R"({"type":"SIM","major":3,"minor":1,"revision":260,"protoVer":"1.2","date":"2024-05-17"})");
    };
    handlers[0x01] = [](const SimRequest&) { return SimReply::Ok(R"({"free":1048576,"complete":4194304})"); };
    handlers[0x50] = [](const SimRequest&) { return SimReply::Ok(); };
    for (uint8_t ins : {0x20, 0x22, 0x41})
        handlers[ins] = [](const SimRequest&) { return SimReply::Ok(); };
}

// ---- messages ----

void SimDevice::State::ProcessMessage(uint32_t cid, const std::vector<uint8_t>& payload)
{
    ReplyContext ctx;
    auto refuse = [&](const std::string& why) {
        {
            std::lock_guard l(m);
            ViolationLocked(why);
        }
        Reply(cid, kSwWrongLength, {}, false, ctx);
    };
    // The host puts one zero byte in front of every message.
    if (payload.size() < 4 || payload[0] != 0)
        return refuse("message without its leading zero byte or shorter than CLA, INS, P1");
    const uint8_t* msg = payload.data() + 1;
    size_t n = payload.size() - 1;
    uint8_t cla = msg[0], ins = msg[1], p1 = msg[2], p2 = 0;
    ctx.ins = ins;
    bool marker = false;
    std::vector<uint8_t> data;
    if (n != 3) {
        if (n < 6)
            return refuse("message of " + std::to_string(n) + " bytes");
        p2 = msg[3];
        size_t len = size_t(msg[4]) << 8 | msg[5];
        if (n == 6 && len == kMaxPayload)
            marker = true; // the marker stands where the length would be
        else if (n == 6 + len)
            data.assign(msg + 6, msg + n);
        else if (n == 8 + len && msg[6] == 0x1D && msg[7] == 0xB9) {
            marker = true;
            data.assign(msg + 8, msg + n);
        } else
            return refuse("message of " + std::to_string(n) + " bytes announcing " + std::to_string(len) +
                          " data bytes");
    }

    std::unique_lock l(m);
    auto it = channels.find(cid);
    if (it == channels.end())
        return;
    Channel& ch = it->second;
    bool encrypted = ch.key.has_value() && ins != kInsSession;
    if (encrypted && !data.empty()) {
        if (!SimDecrypt(*ch.key, data)) {
            l.unlock();
            return refuse("encrypted data of " + std::to_string(data.size()) + " bytes");
        }
    }
    bool intermediate = p1 > 0 && !IsUpload(ins);
    if (ch.collecting && ch.partial.ins != ins) {
        ViolationLocked("request for INS " + std::to_string(ch.partial.ins) + " cut short by INS " +
                        std::to_string(ins));
        ch.collecting = false;
    }
    if (ch.collecting) {
        uint8_t prev = ch.partial.p1.back();
        if (!(p1 + 1 == prev || (prev == 255 && p1 == 255)))
            ViolationLocked("P1 " + std::to_string(p1) + " after " + std::to_string(prev));
    } else {
        ch.partial = SimRequest{};
        ch.partial.channelId = cid;
        ch.partial.cla = cla;
        ch.partial.ins = ins;
        ch.partial.encrypted = encrypted;
    }
    ch.partial.p1.push_back(p1);
    ch.partial.p2 = p2;
    ch.partial.marker = marker;
    ch.partial.data.insert(ch.partial.data.end(), data.begin(), data.end());
    if (intermediate) {
        if (marker)
            ViolationLocked("marker in an intermediate message");
        if (data.size() != kRequestChunk)
            ViolationLocked("intermediate message with " + std::to_string(data.size()) + " data bytes");
        ch.collecting = true;
        l.unlock();
        ctx.acknowledgement = true;
        Reply(cid, kSwOk, {}, false, ctx);
        return;
    }
    ch.collecting = false;
    SimRequest request = std::move(ch.partial);
    ch.partial = SimRequest{};
    requests.push_back(request);
    cv.notify_all();
    l.unlock();
    Dispatch(cid, std::move(request));
}

void SimDevice::State::Dispatch(uint32_t cid, SimRequest request)
{
    ReplyContext ctx{request.ins, false, false};
    if (request.cla != kCla) {
        Reply(cid, kSwClass, {}, false, ctx);
        return;
    }
    if (request.ins == kInsSession) {
        SimReply r = SessionSetUp(cid, request);
        Reply(cid, r.status, Bytes(r.data), r.raw, ctx);
        return;
    }
    if (request.ins == kInsClose) {
        Reply(cid, kSwOk, {}, false, ctx);
        std::lock_guard l(m);
        channels[cid].closed = true;
        std::erase_if(pending, [&](const PendingOp& op) { return op.channelId == cid; });
        return;
    }
    if (request.ins == kInsPoll) {
        Poll(cid, request);
        return;
    }
    SimReply reply;
    {
        std::unique_lock l(m);
        if (requireSession && !channels[cid].key) {
            l.unlock();
            Reply(cid, kSwSecurity, {}, false, ctx);
            return;
        }
        auto& queue = pushed[request.ins];
        if (!queue.empty()) {
            reply = std::move(queue.front());
            queue.pop_front();
        } else {
            auto h = handlers.find(request.ins);
            SimHandler handler = h != handlers.end() ? h->second : SimHandler{};
            l.unlock();
            reply = handler ? handler(request) : SimReply::Status(kSwIns);
        }
    }
    if (reply.pendingPolls <= 0 && !reply.holdPending) {
        Reply(cid, reply.status, Bytes(reply.data), reply.raw, ctx);
        return;
    }
    std::vector<uint8_t> wire;
    {
        std::lock_guard l(m);
        uint32_t number = 0xA5000000u + ++operationsIssued;
        std::vector<uint8_t> plain = {uint8_t(number >> 24), uint8_t(number >> 16), uint8_t(number >> 8),
                                      uint8_t(number)};
        auto& ch = channels[cid];
        wire = ch.key ? SimEncrypt(*ch.key, plain) : plain;
        PendingOp op;
        op.channelId = cid;
        // The host keeps the first four bytes of the data field as they
        // arrive (before decryption) and polls with them.
        std::copy_n(wire.begin(), 4, op.wireId.begin());
        op.pendingData = wire;
        op.pollsLeft = std::max(reply.pendingPolls, 1);
        op.held = reply.holdPending;
        op.ins = request.ins;
        op.result = std::move(reply);
        pending.push_back(std::move(op));
    }
    Reply(cid, kSwPending, wire, true, ctx);
}

void SimDevice::State::Poll(uint32_t cid, const SimRequest& request)
{
    ReplyContext ctx{kInsPoll, false, false};
    if (request.data.size() < 4) {
        Reply(cid, kSwWrongData, {}, false, ctx);
        return;
    }
    std::unique_lock l(m);
    auto op = std::find_if(pending.begin(), pending.end(), [&](const PendingOp& p) {
        return p.channelId == cid && std::equal(p.wireId.begin(), p.wireId.end(), request.data.begin());
    });
    if (op == pending.end()) {
        l.unlock();
        Reply(cid, kSwNotFound, {}, false, ctx);
        return;
    }
    if (op->held || --op->pollsLeft > 0) {
        auto data = op->pendingData;
        l.unlock();
        Reply(cid, kSwPending, data, true, ctx);
        return;
    }
    SimReply result = std::move(op->result);
    pending.erase(op);
    l.unlock();
    Reply(cid, result.status, Bytes(result.data), result.raw, ctx);
}

SimReply SimDevice::State::SessionSetUp(uint32_t cid, const SimRequest& request)
{
    std::lock_guard l(m);
    const auto& d = request.data;
    if (d.size() != 50 || d[0] != 0x01)
        return SimReply::Status(kSwWrongData);
    auto key = SimSessionKey(deviceKey, std::span(d).subspan(1, 33));
    if (!key)
        return SimReply::Status(kSwWrongData);
    std::vector<uint8_t> block(d.begin() + 34, d.end());
    SimDecrypt(*key, block);
    std::vector<uint8_t> expected(challenge.begin(), challenge.end());
    expected.resize(16, 0x20);
    if (block != expected)
        return SimReply::Status(kSwSecurity);
    channels[cid].key = *key;
    return SimReply::Ok(answer);
}

void SimDevice::State::Reply(uint32_t cid, uint16_t status, const std::vector<uint8_t>& data, bool raw,
                             ReplyContext context)
{
    std::lock_guard l(m);
    auto fault = TakeFaultLocked(context);
    std::vector<uint8_t> body = data;
    if (fault && fault->kind == SimFaultKind::ReplaceStatus) {
        status = fault->status;
        body.clear();
    }
    std::optional<SimKey> key;
    auto it = channels.find(cid);
    if (it != channels.end() && !raw)
        key = it->second.key;
    // Each reply message holds at most the largest framed payload, status
    // word included; encrypted parts stay whole cipher blocks.
    size_t chunk = std::min(replyChunk, kMaxPayload - 2);
    if (key)
        chunk = std::max<size_t>(16, chunk / 16 * 16);
    chunk = std::max<size_t>(chunk, 1);
    size_t at = 0;
    bool first = true;
    do {
        size_t take = std::min(chunk, body.size() - at);
        std::span<const uint8_t> part(body.data() + at, take);
        at += take;
        bool last = at >= body.size();
        std::vector<uint8_t> payload = key ? SimEncrypt(*key, part) : std::vector<uint8_t>(part.begin(), part.end());
        uint16_t sw = last ? status : kSwMore;
        payload.push_back(uint8_t(sw >> 8));
        payload.push_back(uint8_t(sw));
        EmitReportsLocked(cid, FrameMessage(cid, kCmdMsg, payload), first ? fault : std::nullopt);
        first = false;
    } while (at < body.size());
}

} // namespace sim
