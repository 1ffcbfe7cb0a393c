// The attachments of a device reply (protocol above 1.0): the signed result
// of a signing command comes back in them, so the reader sees whatever the
// device, or anything on the USB line before the session check, sends.
//
// Input: the reply bytes as they are.
// Invariants: every attachment read is a run of the input's bytes behind
// its own 8-byte header, so the attachments and their headers together
// never exceed the input; the reader agrees with a plain second reading;
// what it reads is what the request side's writer writes back.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "devicelib/device/DeviceAttachments.h"
#include "devicelib/device/DeviceModuleHW.h"

namespace {

void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

uint32_t U32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// A second reading, written apart from the module's: the same layout, with
// the remaining byte count carried down instead of an offset.
deviceAttachmentsT Reference(const uint8_t* data, size_t size)
{
    if (size < 4 || U32(data) == 0)
        return {};
    const uint64_t count = U32(data);
    const uint8_t* at = data + 4;
    size_t left = size - 4;
    deviceAttachmentsT out;
    for (uint64_t i = 0; i < count; ++i) {
        if (left < 8)
            return {};
        const uint32_t key = U32(at);
        const uint32_t length = U32(at + 4);
        at += 8;
        left -= 8;
        size_t n;
        if (length == 0xFFFFFFFFu && i == count - 1)
            n = left;
        else if (length == 0xFFFFFFFFu || length > left)
            return {};
        else
            n = length;
        out[key] = std::vector<uint8_t>(at, at + n);
        at += n;
        left -= n;
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::vector<uint8_t> reply(data, data + size);
    const deviceAttachmentsT attachments = DeviceModuleHW::ReadAttachments(reply);

    uint64_t total = 0;
    for (const auto& [key, bytes] : attachments) {
        total += bytes.size();
        Check(bytes.size() <= size);
        Check(bytes.empty() || std::search(reply.begin(), reply.end(), bytes.begin(), bytes.end()) != reply.end());
    }
    if (!attachments.empty())
        Check(4 + 8 * uint64_t(attachments.size()) + total <= size);

    Check(attachments == Reference(data, size));
    if (!attachments.empty())
        Check(DeviceModuleHW::ReadAttachments(SerializeAttachments(attachments)) == attachments);
    return 0;
}
