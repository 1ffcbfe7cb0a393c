#include "devicelib/device/simulator/SimFraming.h"

#include "devicelib/device/simulator/SimDevice.h"

#include <algorithm>

namespace sim {

uint32_t ReadChannelId(const uint8_t* bytes)
{
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}

void WriteChannelId(uint8_t* bytes, uint32_t channelId)
{
    for (int i = 0; i < 4; ++i)
        bytes[i] = uint8_t(channelId >> (8 * i));
}

std::vector<std::vector<uint8_t>> FrameMessage(uint32_t channelId, uint8_t command, std::span<const uint8_t> payload)
{
    std::vector<std::vector<uint8_t>> reports;
    if (payload.size() > kMaxPayload)
        return reports;
    std::vector<uint8_t> init(kReportSize, 0);
    WriteChannelId(init.data(), channelId);
    init[4] = command;
    init[5] = uint8_t(payload.size() >> 8);
    init[6] = uint8_t(payload.size());
    size_t n = std::min(payload.size(), kInitData);
    std::copy_n(payload.begin(), n, init.begin() + 7);
    reports.push_back(std::move(init));
    size_t at = n;
    for (uint8_t seq = 0; at < payload.size(); ++seq) {
        std::vector<uint8_t> cont(kReportSize, 0);
        WriteChannelId(cont.data(), channelId);
        cont[4] = seq;
        size_t m = std::min(payload.size() - at, kContData);
        std::copy_n(payload.begin() + at, m, cont.begin() + 5);
        at += m;
        reports.push_back(std::move(cont));
    }
    return reports;
}

std::vector<uint8_t> ErrorReport(uint32_t channelId, uint8_t code)
{
    std::vector<uint8_t> r(kReportSize, 0);
    WriteChannelId(r.data(), channelId);
    r[4] = kCmdError;
    r[6] = 1;
    r[7] = code;
    return r;
}

} // namespace sim
