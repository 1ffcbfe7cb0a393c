#pragma once
// Attachments of a device command: binary values that travel after the JSON
// request (device protocol above 1.0) instead of as Base58 text inside it.

#include <cstdint>
#include <unordered_map>
#include <vector>

// Attachment id -> bytes. A request names an attachment by its id.
using deviceAttachmentsT = std::unordered_map<uint32_t, std::vector<uint8_t>>;

// The attachment block, all integers little-endian: the entry count (u32),
// then per entry, in the map's iteration order, its id (u32), its byte count
// (u32) and its bytes. The caller wipes the block when the attachments were
// secret.
std::vector<uint8_t> SerializeAttachments(const deviceAttachmentsT& attachments);
