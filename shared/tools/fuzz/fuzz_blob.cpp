// Signed blobs as the node service hands them out: the envelope is read before
// any signature check, so its reader sees attacker-chosen bytes.
#include <cstddef>
#include <cstdint>

#include "shared/tools/TSTools.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> blob(data, data + size);
    signedBlobS record{};
    TSTools::DecodeBlob(blob, &record);
    return 0;
}
