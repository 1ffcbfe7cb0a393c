// The token-information payload of a signed blob, read as if its signature had
// verified: the map reader must hold on any bytes the service could sign.
#include <cstddef>
#include <cstdint>

#include "shared/tools/TSTools.h"
#include "shared/tools/TSToolsInternal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> payload(data, data + size);
    signedBlobS record{};
    TSToolsInternal::DecodeBlobPayload(payload, &record);
    return 0;
}
