// Compact-size length-prefixed lists and the compact-size integers they use.
#include <cstddef>
#include <cstdint>

#include "shared/tools/TSTools.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    auto items = TSTools::RLPDecode(bytes);
    (void)items;
    const unsigned char* cursor = data;
    unsigned long long value = 0;
    while (TSTools::GetVarInt(&cursor, &value, data + size)) {
    }
    return 0;
}
