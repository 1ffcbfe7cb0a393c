// Tagged records as they trail an unsigned transaction: the first byte picks
// the tag to look for, the rest is the record stream.
#include <cstddef>
#include <cstdint>

#include "shared/tools/TSTools.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    const unsigned int tag = 0xFEED0000u + (data[0] & 0x07);
    const unsigned char* cursor = data + 1;
    const unsigned char* end = data + size;
    for (int i = 0; i < 8 && cursor < end; ++i) {
        const unsigned char* before = cursor;
        TSTools::BlobIfExists(&cursor, end, tag + i);
        if (cursor < before || cursor > end)
            __builtin_trap();
    }
    return 0;
}
