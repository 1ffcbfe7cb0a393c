// Flat protobuf messages (exchange partners' signed deposit instructions) and
// the varints inside them.
#include <cstddef>
#include <cstdint>

#include "shared/tools/TSTools.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> message(data, data + size);
    auto fields = TSTools::ProtoDecode(message);
    (void)fields;
    const unsigned char* cursor = data;
    while (cursor < data + size)
        TSTools::VarintDecode(&cursor, data + size);
    return 0;
}
