// A firmware image as the update server or a user's file hands it over,
// whatever its bytes: the check ends, reads nothing beyond the image, and
// passes only an image whose length record gives its length and whose
// checksum record holds the first four bytes of the double SHA-256 of what
// precedes it, found by a walk written apart from the library's.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "devicelib/api/tarvolib.h"
#include "shared/hash/Hashes.h"

// The library's readers (WalletFirmware.cpp).
namespace WalletFirmwareReaders {
uint16_t CheckImage(const uint8_t* image, size_t length);
} // namespace WalletFirmwareReaders

namespace {

uint32_t Le32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Where the checksum record starts, or -1: records of tag, length and body
// from the start, to the first tag 0xF001.
long long ChecksumAt(const uint8_t* image, size_t length)
{
    size_t at = 0;
    while (length - at >= 12) {
        if (Le32(image + at) == 0xF001)
            return Le32(image + at + 4) == 4 ? static_cast<long long>(at) : -1;
        const uint64_t next = uint64_t(at) + 8 + Le32(image + at + 4);
        if (next + 8 > length)
            return -1;
        at = static_cast<size_t>(next);
    }
    return -1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // An exact copy, so that a read past the end is one past the heap block.
    const std::vector<uint8_t> image(data, data + size);
    const uint16_t status = WalletFirmwareReaders::CheckImage(image.data(), image.size());
    if (status != EC_NO_ERROR && status != EC_WRONG_DATA && status != EC_WRONG_CHECKSUM)
        __builtin_trap();
    if (status == EC_WRONG_DATA)
        return 0;
    if (size < 12 || Le32(data) != 0 || Le32(data + 4) != 4 || Le32(data + 8) != size)
        __builtin_trap();
    const long long at = ChecksumAt(data, size);
    if (at < 0)
        __builtin_trap();
    uint8_t digest[32];
    TSHash::Sha256(data, static_cast<size_t>(at), digest);
    TSHash::Sha256(digest, sizeof digest, digest);
    if ((std::memcmp(digest, data + at + 8, 4) == 0) != (status == EC_NO_ERROR))
        __builtin_trap();
    return 0;
}
