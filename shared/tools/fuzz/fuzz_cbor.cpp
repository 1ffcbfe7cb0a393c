// Walks a byte string as a sequence of CBOR heads and strings, the way the
// Cardano reader and the signed-blob reader do.
#include <cstddef>
#include <cstdint>

#include "shared/tools/TSTools.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const unsigned char* cursor = data;
    const unsigned char* end = data + size;
    while (cursor < end) {
        const unsigned char* before = cursor;
        if ((*cursor & 0xe0) == 0x40 || (*cursor & 0xe0) == 0x60) {
            std::vector<uint8_t> out;
            if (TSTools::CborDataArray(&cursor, end, &out))
                continue;
        } else {
            cbPairS head = TSTools::ParseCbor(&cursor, end);
            if (head.type != 0xff) {
                std::vector<uint8_t> again;
                TSTools::AppendCborType(head, &again);
            }
        }
        if (cursor == before)
            ++cursor;
    }
    return 0;
}
