#include "devicelib/device/DeviceAttachments.h"

#include <cstddef>

namespace {

void PutU32(std::vector<uint8_t>& out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

} // namespace

std::vector<uint8_t> SerializeAttachments(const deviceAttachmentsT& attachments)
{
    size_t total = 4;
    for (const auto& [id, bytes] : attachments)
        total += 8 + bytes.size();
    // Sized once up front: the block may carry key material, and a grown
    // vector would leave copies of it in freed memory.
    std::vector<uint8_t> out;
    out.reserve(total);
    PutU32(out, static_cast<uint32_t>(attachments.size()));
    for (const auto& [id, bytes] : attachments) {
        PutU32(out, id);
        PutU32(out, static_cast<uint32_t>(bytes.size()));
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
    return out;
}
