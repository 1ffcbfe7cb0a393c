#pragma once
// Pieces of TSTools that are not part of its interface but that the fuzz
// targets reach directly: the payload reader of a signed blob is otherwise only
// reachable behind a valid signature.
#include <cstdint>
#include <vector>

struct signedBlobS;

namespace TSToolsInternal {
// Reads a verified payload (a CBOR map with keys 8 to 12) into *out.
bool DecodeBlobPayload(const std::vector<uint8_t>& payload, signedBlobS* out);
} // namespace TSToolsInternal
