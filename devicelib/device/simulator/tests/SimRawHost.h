#pragma once
// A minimal host for the simulator's own tests, written from the report
// layout (U2F HID: INIT report channel id, command, big-endian length, 57
// bytes; continuation report channel id, sequence, 59 bytes) so that it
// checks the device's framing rather than sharing it.

#include "devicelib/device/simulator/SimDevice.h"

#include <gtest/gtest.h>
#include <hidapi.h>

#include <memory>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace simtest {

using Bytes = std::vector<uint8_t>;

inline Bytes FromHex(std::string_view hex)
{
    Bytes out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(uint8_t(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

inline Bytes ChannelBytes(uint32_t cid)
{
    return {uint8_t(cid), uint8_t(cid >> 8), uint8_t(cid >> 16), uint8_t(cid >> 24)};
}

inline uint32_t ChannelOf(const Bytes& report)
{
    return uint32_t(report[0]) | uint32_t(report[1]) << 8 | uint32_t(report[2]) << 16 | uint32_t(report[3]) << 24;
}

inline std::vector<Bytes> Frame(uint32_t cid, uint8_t cmd, const Bytes& payload)
{
    std::vector<Bytes> reports;
    Bytes init(64, 0);
    auto id = ChannelBytes(cid);
    std::copy(id.begin(), id.end(), init.begin());
    init[4] = cmd;
    init[5] = uint8_t(payload.size() >> 8);
    init[6] = uint8_t(payload.size() & 0xFF);
    size_t at = 0;
    for (size_t i = 7; i < 64 && at < payload.size(); ++i)
        init[i] = payload[at++];
    reports.push_back(init);
    for (int seq = 0; at < payload.size(); ++seq) {
        Bytes cont(64, 0);
        std::copy(id.begin(), id.end(), cont.begin());
        cont[4] = uint8_t(seq);
        for (size_t i = 5; i < 64 && at < payload.size(); ++i)
            cont[i] = payload[at++];
        reports.push_back(cont);
    }
    return reports;
}

// A device message as the host sends it: the leading zero, CLA, INS, P1 and,
// when there is data or a marker, P2, the data length and the marker.
inline Bytes Message(uint8_t ins, uint8_t p1, const Bytes& data, bool marker, uint8_t cla = 0x69)
{
    Bytes m = {0x00, cla, ins, p1};
    if (data.empty() && !marker)
        return m;
    m.push_back(0x00);
    if (data.empty()) {
        m.insert(m.end(), {0x1D, 0xB9});
        return m;
    }
    m.push_back(uint8_t(data.size() >> 8));
    m.push_back(uint8_t(data.size() & 0xFF));
    if (marker)
        m.insert(m.end(), {0x1D, 0xB9});
    m.insert(m.end(), data.begin(), data.end());
    return m;
}

struct Reply {
    bool ok = false;
    uint16_t sw = 0;
    Bytes data;
};

struct RawHost {
    hid_device* h = nullptr;

    explicit RawHost(const std::string& path) : h(hid_open_path(path.c_str())) {}
    ~RawHost()
    {
        if (h != nullptr)
            hid_close(h);
    }
    RawHost(const RawHost&) = delete;
    RawHost& operator=(const RawHost&) = delete;

    int WriteReport(const Bytes& report)
    {
        Bytes buf(1, 0x00); // report id 0, which hidapi strips
        buf.insert(buf.end(), report.begin(), report.end());
        return hid_write(h, buf.data(), buf.size());
    }

    bool Write(uint32_t cid, uint8_t cmd, const Bytes& payload)
    {
        for (auto& r : Frame(cid, cmd, payload))
            if (WriteReport(r) != 65)
                return false;
        return true;
    }

    // One report: its bytes, or the read's result (0 time-out, -1 failure)
    // in n.
    Bytes ReadReport(int& n, int ms = 500)
    {
        Bytes buf(8192, 0);
        n = hid_read_timeout(h, buf.data(), buf.size(), ms);
        buf.resize(n > 0 ? size_t(n) : 0);
        return buf;
    }

    // One whole message on cid (reports of other channels are skipped).
    std::optional<std::pair<uint8_t, Bytes>> ReadMessage(uint32_t cid, int ms = 500)
    {
        int n = 0;
        Bytes r;
        do {
            r = ReadReport(n, ms);
            if (n < 7)
                return std::nullopt;
        } while (ChannelOf(r) != cid);
        uint8_t cmd = r[4];
        size_t len = size_t(r[5]) << 8 | r[6];
        Bytes payload(r.begin() + 7, r.begin() + 7 + std::min<size_t>(len, 57));
        for (int seq = 0; payload.size() < len; ++seq) {
            r = ReadReport(n, ms);
            if (n < 5 || ChannelOf(r) != cid || r[4] != seq)
                return std::nullopt;
            size_t take = std::min<size_t>(59, len - payload.size());
            payload.insert(payload.end(), r.begin() + 5, r.begin() + 5 + take);
        }
        return std::make_pair(cmd, payload);
    }

    // Asks for a channel; 0 when none came.
    uint32_t Init(const Bytes& nonce = {1, 2, 3, 4, 5, 6, 7, 8})
    {
        if (!Write(sim::kBroadcastChannel, 0x86, nonce))
            return 0;
        // Every handle sees every INIT answer: skip those for other nonces.
        for (;;) {
            auto m = ReadMessage(sim::kBroadcastChannel);
            if (!m)
                return 0;
            if (m->first == 0x86 && m->second.size() >= 12 && std::equal(nonce.begin(), nonce.end(), m->second.begin()))
                return ChannelOf(Bytes(m->second.begin() + 8, m->second.begin() + 12));
        }
    }

    Reply ReadReply(uint32_t cid, int ms = 500)
    {
        auto m = ReadMessage(cid, ms);
        if (!m || m->first != 0x83 || m->second.size() < 2)
            return {};
        Bytes& p = m->second;
        return {true, uint16_t(p[p.size() - 2] << 8 | p[p.size() - 1]), Bytes(p.begin(), p.end() - 2)};
    }

    Reply Exchange(uint32_t cid, uint8_t ins, const Bytes& data, bool marker = false, uint8_t p1 = 0)
    {
        if (!Write(cid, 0x83, Message(ins, p1, data, marker)))
            return {};
        return ReadReply(cid);
    }
};

inline Bytes ToBytes(std::string_view s) { return Bytes(s.begin(), s.end()); }

// One simulated device that answers without a session, fresh for each test.
class ClearTextDeviceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        sim::SimDevices::Reset();
        dev = sim::SimDevices::Plug();
        dev->SetRequireSession(false);
    }
    void TearDown() override { sim::SimDevices::Reset(); }

    std::shared_ptr<sim::SimDevice> dev;
};

// The same device with the raw host's channel already open.
class ClearTextHostTest : public ClearTextDeviceTest {
protected:
    void SetUp() override
    {
        ClearTextDeviceTest::SetUp();
        host = std::make_unique<RawHost>(dev->Path());
        cid = host->Init();
        ASSERT_NE(cid, 0u);
    }
    void TearDown() override
    {
        host.reset();
        ClearTextDeviceTest::TearDown();
    }

    std::unique_ptr<RawHost> host;
    uint32_t cid = 0;
};

} // namespace simtest
